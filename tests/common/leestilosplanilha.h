#pragma once
// Header-only, beside leplanilha.h: the cell formats and column widths of the first
// sheet of an .xlsx the program wrote, as far as the program sets them.
#include "leplanilha.h"
#include <QMap>

struct TEstiloCelula {
    double Fonte = 0;       // points
    QString Fundo;          // solid fill as RGB ("BFBFBF"), empty for none
    QString FormatoNumero;  // "@", "#,##0.00"...; empty for General
    bool Borda = false;     // a line on any side
};

struct TEstilosPlanilha {
    QHash<QString, TEstiloCelula> Celulas;  // "A4" -> its format (cells written with one)
    QMap<int, double> Larguras;             // column from 1 -> width as stored
    TEstiloCelula operator()(const QString& ref) const { return Celulas.value(ref); }
};

inline TEstilosPlanilha LeEstilosPlanilha(const QString& arquivo)
{
    QList<double> fontes;
    QStringList fundos;
    QList<bool> bordas;
    QHash<int, QString> formatos{{49, QStringLiteral("@")}, {2, QStringLiteral("0.00")},
                                 {4, QStringLiteral("#,##0.00")}};
    struct Xf {
        int fonte = 0, fundo = 0, borda = 0, numero = 0;
    };
    QList<Xf> xfs;
    {
        QXmlStreamReader x(MembroZip(arquivo, "xl/styles.xml"));
        QString secao;
        while (!x.atEnd()) {
            x.readNext();
            const auto nome = x.name();
            if (x.isStartElement()) {
                const auto a = x.attributes();
                if (nome == QLatin1String("fonts") || nome == QLatin1String("fills") ||
                    nome == QLatin1String("borders") || nome == QLatin1String("cellXfs") ||
                    nome == QLatin1String("cellStyleXfs"))
                    secao = nome.toString();
                else if (nome == QLatin1String("numFmt"))
                    formatos[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
                else if (secao == QLatin1String("fonts") && nome == QLatin1String("font"))
                    fontes << 0;
                else if (secao == QLatin1String("fonts") && nome == QLatin1String("sz") && !fontes.isEmpty())
                    fontes.last() = a.value(QLatin1String("val")).toDouble();
                else if (secao == QLatin1String("fills") && nome == QLatin1String("fill"))
                    fundos << QString();
                else if (secao == QLatin1String("fills") && nome == QLatin1String("fgColor") && !fundos.isEmpty())
                    fundos.last() = a.value(QLatin1String("rgb")).toString().right(6).toUpper();
                else if (secao == QLatin1String("borders") && nome == QLatin1String("border"))
                    bordas << false;
                else if (secao == QLatin1String("borders") && !bordas.isEmpty() && a.hasAttribute(QLatin1String("style")))
                    bordas.last() = true;
                else if (secao == QLatin1String("cellXfs") && nome == QLatin1String("xf"))
                    xfs << Xf{a.value(QLatin1String("fontId")).toInt(), a.value(QLatin1String("fillId")).toInt(),
                              a.value(QLatin1String("borderId")).toInt(), a.value(QLatin1String("numFmtId")).toInt()};
            } else if (x.isEndElement() && nome.toString() == secao) {
                secao.clear();
            }
        }
    }
    TEstilosPlanilha e;
    QXmlStreamReader x(MembroZip(arquivo, "xl/worksheets/sheet1.xml"));
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        const auto a = x.attributes();
        if (x.name() == QLatin1String("col")) {
            for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                e.Larguras[c] = a.value(QLatin1String("width")).toDouble();
        } else if (x.name() == QLatin1String("c") && a.hasAttribute(QLatin1String("s"))) {
            const Xf xf = xfs.value(a.value(QLatin1String("s")).toInt());
            e.Celulas[a.value(QLatin1String("r")).toString()] = {fontes.value(xf.fonte), fundos.value(xf.fundo),
                                                                 formatos.value(xf.numero), bordas.value(xf.borda)};
        }
    }
    return e;
}

// The dates the sheet holds as dates: number cells shown "dd/mm/yyyy", as
// dd/MM/yyyy, sorted, each once.
inline QStringList DatasDaPlanilha(const QString& arquivo)
{
    const TPlanilhaLida p = LePlanilha(arquivo);
    const TEstilosPlanilha e = LeEstilosPlanilha(arquivo);
    QStringList r;
    for (const QString& ref : p.Numeros)
        if (e(ref).FormatoNumero == QLatin1String("dd/mm/yyyy") && !r.contains(DataPlanilha(p, ref)))
            r << DataPlanilha(p, ref);
    r.sort();
    return r;
}
