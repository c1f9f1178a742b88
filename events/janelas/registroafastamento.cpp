/*
 * Adds to the common save cycle what a leave with a start and an end date needs. The inherited
 * save first runs VerificaRegistro, which passes through the contract's checks, the member's own
 * and the overlap question, and a false from one of them ends the save. CalculaColunas then
 * derives the year and month columns, and PeriodoRegistro gives the dates used for the notice
 * about processed payments. These steps work on the fields of the current row, not on the text of
 * the edits.
 */
#include "events/janelas/registroafastamento.h"
#include "shell/controles/bsedit.h"
#include "core/base/datas.h"
#include "core/base/dialogos.h"
#include "core/dados/dataset.h"
#include "registers/dados/afastamentos_banco.h"

TfRegistroAfastamento::TfRegistroAfastamento(const TDefinicaoEvento& definicao, QWidget* parent)
    : TfRegistroEvento(definicao, parent)
{
    edDtInicio = CriaData("edDtInicio", "DT_INICIO", QStringLiteral("Data Início"), -1);
    // As second key, the start date is locked and freed together with the employee's number by
    // LiberaChaves.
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

bool TfRegistroAfastamento::VerificaRegistro()
{
    // The order matters: a null or reversed period is refused before the overlap search, and the
    // user is asked only about dates that passed.
    return VerificaDatasContrato() && VerificaPeriodo() && ConfirmaSobreposicao();
}

bool TfRegistroAfastamento::ConfirmaSobreposicao()
{
    const QString& tabela = Definicao().Tabela;
    TAfastamentoRegistrado este;
    // A table other than the two named counts as Licenca, and only then is TIPO read.
    este.Tipo = tabela == u"AUXILIO_DOENCA"        ? TAfastamentoRegistrado::TTipo::AuxilioDoenca
                : tabela == u"LICENCA_MATERNIDADE" ? TAfastamentoRegistrado::TTipo::LicencaMaternidade
                                                   : TAfastamentoRegistrado::TTipo::Licenca;
    if (este.Tipo == TAfastamentoRegistrado::TTipo::Licenca)
        este.TipoLicenca = Campo(QStringLiteral("TIPO"))->AsString().trimmed();
    const TField* inicio = Campo(QStringLiteral("DT_INICIO"));
    const TField* fim = Campo(QStringLiteral("DT_FIM"));
    if (inicio->IsNull()) return true;
    este.Inicio = DiaInteiro(inicio->AsDateTime());
    // An open leave reaches to 31/12/9999, so it meets whatever is registered from its start on.
    este.Fim = fim->IsNull() ? EncodeDate(9999, 12, 31) : TDateTime(DiaInteiro(fim->AsDateTime()));

    // The row being changed is not something else it meets.
    std::vector<TAfastamentoRegistrado> encontrados;
    for (const TAfastamentoRegistrado& a :
         AfastamentosRegistrados(*fdm, Campo(QStringLiteral("MATRICULA"))->AsString(), este.Inicio, este.Fim, true))
        if (!a.Mesmo(este.Tipo, este.TipoLicenca, este.Inicio)) encontrados.push_back(a);
    if (encontrados.empty()) return true;
    QString entrada = este.Descricao();
    entrada[0] = entrada[0].toUpper();
    return Confirma(PerguntaSobreposicao(entrada, encontrados, QStringLiteral("Salvar assim mesmo?")),
                    QStringLiteral("No"));
}

void TfRegistroAfastamento::CalculaColunas()
{
    // For example, a DT_INICIO of 15/03/2024 stores 2024 and 3.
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

TfRegistroEvento::TPeriodoRegistro TfRegistroAfastamento::PeriodoRegistro() const
{
    TPeriodoRegistro p = PeriodoInicioFim();
    p.FeriasDoPeriodoAquisitivo = true;
    return p;
}
