#pragma once
#include "reports/saida/seamrelatorio.h"
#include "core/dados/dataset.h"
#include "core/base/datahora.h"
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

// Records previews like the recording seam and keeps the rows an in-memory table
// held while the report was shown: the method empties it afterwards.
class SeamLinhas : public rk::SeamRelatorioGravada {
public:
    explicit SeamLinhas(TDataSet* ATabela) : tabela(ATabela) {}

    void Visualiza(const rk::PedidoVisualizacao& p) override
    {
        linhas.clear();
        if (tabela->Active())
            for (tabela->First(); !tabela->Eof(); tabela->Next()) {
                QMap<QString, QVariant> l;
                for (int i = 0; i < tabela->FieldCount(); ++i) {
                    const TField* f = tabela->Fields(i);
                    if (f->IsNull()) l[f->FieldName()] = QVariant();
                    else if (f->DataType() == ftFloat) l[f->FieldName()] = f->AsFloat();
                    else if (f->DataType() == ftDate || f->DataType() == ftDateTime)
                        l[f->FieldName()] = DateToStr(f->AsDateTime());
                    else l[f->FieldName()] = f->AsString();
                }
                linhas.push_back(l);
            }
        rk::SeamRelatorioGravada::Visualiza(p);
    }

    // A field of the first row: amounts as numbers, dates dd/MM/yyyy, texts as stored.
    QVariant operator[](const char* campo) const
    {
        return linhas.empty() ? QVariant() : linhas.front().value(QString::fromLatin1(campo));
    }
    double V(const char* campo) const { return (*this)[campo].toDouble(); }
    // The first row `gera` shows of `ATabela` when it previews it; empty when it shows none.
    QMap<QString, QVariant> Mostra(TDataSet* ATabela, const std::function<void()>& gera)
    {
        tabela = ATabela;
        linhas.clear();
        gera();
        return linhas.empty() ? QMap<QString, QVariant>() : linhas.front();
    }
    QString T(const char* campo) const { return (*this)[campo].toString(); }

    TDataSet* tabela;
    std::vector<QMap<QString, QVariant>> linhas;
};
