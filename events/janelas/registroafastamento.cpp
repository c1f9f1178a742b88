#include "events/janelas/registroafastamento.h"
#include "shell/controles/bsedit.h"
#include "core/base/datas.h"

TfRegistroAfastamento::TfRegistroAfastamento(const TDefinicaoEvento& definicao, QWidget* parent)
    : TfRegistroEvento(definicao, parent)
{
    edDtInicio = CriaData("edDtInicio", "DT_INICIO", QStringLiteral("Data Início"), -1);
    edSegundaChave = edDtInicio;
}

void TfRegistroAfastamento::FormCreate()
{
    TfRegistroEvento::FormCreate();
    DefineRotulos({{"DT_INICIO", "Dt Início"},
                   {"DT_FIM", "Dt Fim"},
                   {"ANO_INICIO", "Ano Início"},
                   {"MES_INICIO", "Mês Início"},
                   {"ANO_FIM", "Ano Fim"},
                   {"MES_FIM", "Mês Fim"}});
}

bool TfRegistroAfastamento::VerificaRegistro() { return VerificaDatasContrato(); }

void TfRegistroAfastamento::CalculaColunas()
{
    auto anoMes = [this](const char* data, const char* ano, const char* mes) {
        const TField* d = Campo(QString::fromLatin1(data));
        TField* a = Campo(QString::fromLatin1(ano));
        TField* m = Campo(QString::fromLatin1(mes));
        // A period still open has no end month: nothing rather than the zero date's.
        if (d->IsNull()) {
            a->Clear();
            m->Clear();
        } else {
            a->SetAsInteger(RetornaAno(d->AsDateTime()));
            m->SetAsInteger(RetornaMes(d->AsDateTime()));
        }
    };
    anoMes("DT_INICIO", "ANO_INICIO", "MES_INICIO");
    anoMes("DT_FIM", "ANO_FIM", "MES_FIM");
}
