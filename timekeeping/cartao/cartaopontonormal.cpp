/*
 * Keeps one employee's month in a memory grid, one row per day, and carries days in and out of it
 * as TDiaPonto values. CarregaMes looks for the month saved in PONTO first and builds it from the
 * registers and the weekly schedule only when no row came back. Both routes pass their days
 * through virtual methods, which lets derived cards change occurrence, state and percentages
 * without repeating the loops. VerificaEmpregado belongs before either route, because it sets the
 * municipality whose holidays FatosDia looks up. Typing and the hour-bank toggle then change
 * single rows.
 */
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/cartao/gradeponto.h"
#include "timekeeping/cartao/gradeapuracao.h"
#include "registers/dados/bancohoras_banco.h"
#include "registers/calculos/calculohoras.h"
#include "core/base/datas.h"
#include "core/base/formata.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <memory>

namespace {

// Names of the transaction a data module call runs in: register lookups that take a name get this
// one, the query on PONTO the next.
const QString kLeitura = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");

// Suspends the grid's notifications while it is walked or filled.
class TGradeSuspensa {
public:
    explicit TGradeSuspensa(TDataSet* g) : prvGrade(g) { prvGrade->DisableControls(); }
    // Runs on every way out of the block, an exception included, so a failed query cannot leave
    // the grid silent.
    ~TGradeSuspensa() { prvGrade->EnableControls(); }
    TGradeSuspensa(const TGradeSuspensa&) = delete;
    TGradeSuspensa& operator=(const TGradeSuspensa&) = delete;

private:
    TDataSet* prvGrade;
};

QString SituacaoBanco(const QString& matricula, TDateTime dia)
{
    QString s;   // stays empty when the bank has no row for the day
    RecuperaSituacaoBancoHoras(matricula, DateToStr(dia), s);
    return s.trimmed();
}

} // namespace

// Both grids are children of the card, so Qt deletes them with it. The data module is held by
// reference and must outlive the card.
TCartaoPontoNormal::TCartaoPontoNormal(TfDAC& dac, QObject* dono)
    : QObject(dono), cdsData(new TADMemTable(this)), cdsData2(new TADMemTable(this)), fdm(dac)
{
    cdsData->setObjectName(QStringLiteral("cdsData"));
    CriaGradePonto(cdsData);
    cdsData2->setObjectName(QStringLiteral("cdsData2"));
    CriaGradeApuracao(cdsData2);
}

// The order of the checks decides which message the user gets. prvIdMunicipio is replaced only
// once every refusal is passed, so a refused number leaves the earlier municipality in place.
TCartaoPontoNormal::TVerificacaoEmpregado TCartaoPontoNormal::VerificaEmpregado(const QString& matricula)
{
    TVerificacaoEmpregado v;
    const QString m = matricula.trimmed();
    if (m.isEmpty()) return v;
    v.Situacao = TSituacaoEmpregado::Recusado;
    const QString demissao = fdm.RecuperaEmpregado(m, QStringLiteral("DT_DEMISSAO"), kLeitura);
    if (!demissao.isEmpty()) {
        v.Mensagem = Formata(QStringLiteral("Contrato rescindido em \"%s\"! Operação não permitida."), {demissao});
        return v;
    }
    v.Nome = fdm.RecuperaEmpregado(m, QStringLiteral("NOME"), kLeitura);
    v.NomeLido = true;
    if (v.Nome.isEmpty()) {
        v.Mensagem = Formata(QStringLiteral("Empregado \"%s\" não registrado!"), {m});
        return v;
    }
    v.Mensagem = JornadaIncompativel(m);
    if (!v.Mensagem.isEmpty()) return v;
    const QString empregador = fdm.RecuperaEmpregado(m, QStringLiteral("ID_EMPREGADOR"), kLeitura);
    prvIdMunicipio = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), kLeitura).trimmed();
    v.Situacao = fdm.VerificaJornada(m) ? TSituacaoEmpregado::Aceito : TSituacaoEmpregado::SemJornada;
    return v;
}

QString TCartaoPontoNormal::JornadaIncompativel(const QString& matricula)
{
    return fdm.VerificaJornada1236(matricula)
               ? QStringLiteral("Apuração incompatível: a jornada registrada para o empregado é de 12x36!")
               : QString();
}

QString TCartaoPontoNormal::RetornaOcorrenciaDia(const QString& matricula, TDateTime dia)
{
    return OcorrenciaDia(FatosDia(matricula, dia));
}

// Gathers the facts without ranking them: RetornaOcorrenciaDia hands them to the rule that picks
// one occurrence, and the lateness card hands them to a different rule.
TFatosDia TCartaoPontoNormal::FatosDia(const QString& matricula, TDateTime dia)
{
    TFatosDia f;
    // Vacation is looked up by fraction number, 1 to 3; the first fraction that covers the day
    // ends the loop.
    for (qint16 fracao = 1; fracao <= 3 && !f.Ferias; ++fracao)
        f.Ferias = !fdm.ChecaDiaFerias(matricula, dia, fracao, kLeitura).isEmpty();
    f.Auxilio = fdm.VerificaAuxilioDoenca(matricula, dia, dia, kLeitura, QStringLiteral("N")) > 0;
    f.Licenca = fdm.VerificaLicencaMaternidade(matricula, dia, dia, kLeitura, QStringLiteral("N")) > 0;
    // Key "0" is asked first, then the employer's municipality; while none is set, the second
    // lookup is skipped.
    f.Feriado = fdm.VerificaFeriado(QStringLiteral("0"), dia, kLeitura) ||
                (!prvIdMunicipio.isEmpty() && fdm.VerificaFeriado(prvIdMunicipio, dia, kLeitura));
    const QString entrada = fdm.RecuperaJornada(matricula, DiaSemana(dia), QStringLiteral("ENT_1"), kLeitura).trimmed();
    f.SemJornada = entrada.isEmpty() || entrada.startsWith(u';');
    f.Falta = fdm.VerificaDiasFaltas(matricula, dia, dia, kLeitura) > 0;
    return f;
}

// Blank columns keep their place, so times can be picked by position: a morning-only day gives
// "08:00;12:00;;" and a weekday without times gives ";;;".
QString TCartaoPontoNormal::RetornaJornadaDia(const QString& matricula, TDateTime dia)
{
    const QString semana = DiaSemana(dia);
    QStringList partes;
    for (const char* coluna : {"ENT_1", "SAI_1", "ENT_2", "SAI_2"})
        partes << fdm.RecuperaJornada(matricula, semana, QLatin1String(coluna), kLeitura).trimmed();
    return partes.join(u';');
}

void TCartaoPontoNormal::GeraGradeMes(const QString& matricula, int mes, int ano)
{
    const QString m = matricula.trimmed();
    TGradeSuspensa suspensa(cdsData);
    cdsData->EmptyDataSet();
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    const TDateTime ultimo = UltimoDiaMes(primeiro);
    for (TDateTime d = primeiro; d <= ultimo; d += 1) {
        TDiaPonto dia;
        dia.Matricula = m.toInt();
        dia.Data = d;
        dia.DiaSemana = DiaSemana(d);
        dia.Ocorrencia = RetornaOcorrenciaDia(m, d);
        dia.Situacao = SituacaoDiaGerado(m, d);
        const QString jornada = RetornaJornadaDia(m, d);
        // Any occurrence leaves the four times empty; only a plain day takes the schedule, fields
        // 1 to 4 in the order RetornaJornadaDia joins them.
        if (dia.Ocorrencia.isEmpty()) {
            dia.EntNor1 = ExtraiCampo(jornada, 1, QStringLiteral(";"));
            dia.SaiNor1 = ExtraiCampo(jornada, 2, QStringLiteral(";"));
            dia.EntNor2 = ExtraiCampo(jornada, 3, QStringLiteral(";"));
            dia.SaiNor2 = ExtraiCampo(jornada, 4, QStringLiteral(";"));
        }
        // A day not yet typed counts as worked exactly as planned.
        dia.HoPrevistas1 = dia.HoRealizadas1 = ArredondaValor(CalculaMinutosEntreHoras(dia.EntNor1, dia.SaiNor1), 2);
        dia.HoPrevistas2 = dia.HoRealizadas2 = ArredondaValor(CalculaMinutosEntreHoras(dia.EntNor2, dia.SaiNor2), 2);
        dia.PcHoNormal = Percentuais.Normal;
        dia.PcHoDobrada = Percentuais.Dobrada;
        dia.PcHoNoturna = Percentuais.Noturna;
        AcrescentaDiaPonto(*cdsData, dia);
    }
    cdsData->First();
}

void TCartaoPontoNormal::RecuperaApuracaoGravada(const QString& matricula, int mes, int ano)
{
    const QString m = matricula.trimmed();
    if (m.isEmpty()) return;
    TGradeSuspensa suspensa(cdsData);
    cdsData->EmptyDataSet();
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    // Noted before the query is set up: a transaction already active belongs to the caller, and
    // committing it here would also commit the caller's pending writes.
    const bool iniciada = fdm.ADUpdateTransaction->Active();
    std::unique_ptr<TADQuery> q;
    fdm.InstanciaQuery(q, kUpdate, true);
    // Date order matters beyond display: AjustaDiaGravado carries percentages from one day to the
    // next.
    q->SetSQLText(QStringLiteral("select * from PONTO where MATRICULA = ") + ChaveSQL(m) +
                  QStringLiteral(" and DATA between ") + DataSQL(primeiro) + QStringLiteral(" and ") +
                  DataSQL(UltimoDiaMes(primeiro)) + QStringLiteral(" order by DATA"));
    q->Open();
    // A read opened no transaction of the card's own to keep.
    if (!iniciada) fdm.CommitUpdateTransaction();
    for (q->First(); !q->Eof(); q->Next()) {
        TDiaPonto dia = LeDiaPonto(*q);
        AjustaDiaGravado(m, dia);
        AcrescentaDiaPonto(*cdsData, dia);
    }
    cdsData->First();
}

QString TCartaoPontoNormal::SituacaoDiaGerado(const QString& matricula, TDateTime dia)
{
    const QString banco = SituacaoBanco(matricula, dia);
    return banco == SituacaoDia::Compensado || banco == SituacaoDia::Lancado ? banco : QString();
}

bool TCartaoPontoNormal::FaltaRegistrada(const QString& matricula, TDateTime dia)
{
    return fdm.VerificaDiasFaltas(matricula, dia, dia, kLeitura) > 0;
}

// The bank's state wins over the one stored with the day, which counts only when the bank has
// none. A pending state from either source becomes empty.
void TCartaoPontoNormal::AjustaDiaGravado(const QString& m, TDiaPonto& dia)
{
    QString situacao = SituacaoBanco(m, dia.Data);
    if (situacao.isEmpty()) situacao = dia.Situacao;
    dia.Situacao = situacao == SituacaoDia::Pendente ? QString() : situacao;
    // An absence registered after the month was saved closes the day.
    if (FaltaRegistrada(m, dia.Data)) TornaDiaFalta(dia);
    // A stored percentage goes to its box and the day's field stays empty; a day
    // stored without one takes the box's.
    auto percentual = [](QVariant& campo, double& caixa) {
        // Null and 0 both count as no percentage. With the box at 50, a day stored with 60 sets
        // the box to 60 and empties its own field; a later day stored without one then gets 60.
        const double v = campo.isNull() ? 0 : campo.toDouble();
        if (v != 0) {
            caixa = v;
            campo = QVariant();
        } else {
            campo = caixa;
        }
    };
    percentual(dia.PcHoNormal, Percentuais.Normal);
    percentual(dia.PcHoDobrada, Percentuais.Dobrada);
    percentual(dia.PcHoNoturna, Percentuais.Noturna);
}

void TCartaoPontoNormal::EsvaziaMes()
{
    cdsData->EmptyDataSet();
    cdsData2->EmptyDataSet();
    Quadro = TQuadroApuracao{};
}

// An empty grid is the sign that nothing was saved, so rows of an earlier month must be gone
// before this test.
void TCartaoPontoNormal::CarregaMes(const QString& matricula, int mes, int ano)
{
    RecuperaApuracaoGravada(matricula, mes, ano);
    if (cdsData->IsEmpty()) GeraGradeMes(matricula, mes, ano);
}

TDiaPonto TCartaoPontoNormal::DiaAtual() const { return LeDiaPonto(*cdsData); }

bool TCartaoPontoNormal::DiaAtualEditavel() const { return !cdsData->IsEmpty() && DiaEditavel(DiaAtual()); }

bool TCartaoPontoNormal::RegistraDia(int matricula, TDateTime data, const TPainelDia& painel)
{
    if (!cdsData->Locate(QStringLiteral("MATRICULA;DATA"), QVariantList{matricula, data})) return false;
    TDiaPonto dia = DiaAtual();
    // Period 1 is computed before period 2, and both are given prvPeriodo, which outlives this
    // call.
    ApuraPeriodo1(painel, dia, prvPeriodo);
    ApuraPeriodo2(painel, dia, prvPeriodo);
    cdsData->Edit();
    EscreveDiaPonto(*cdsData, dia);
    cdsData->Post();
    cdsData->Locate(QStringLiteral("MATRICULA;DATA"), QVariantList{matricula, data});
    return true;
}

// The answer is empty after a successful toggle and also when the day takes no bank hours. The
// bank is changed first, and the grid's flag follows only if no message came back.
QString TCartaoPontoNormal::AlternaBancoHorasDiaAtual()
{
    if (cdsData->IsEmpty()) return {};
    const TDiaPonto dia = DiaAtual();
    if (!DiaAceitaBancoHoras(dia)) return {};
    const TAlternanciaBanco r = AlternaBancoHoras(dia);
    if (!r.Mensagem.isEmpty()) return r.Mensagem;
    cdsData->Edit();
    cdsData->FieldByName(QStringLiteral("SITUACAO"))->SetAsString(r.Situacao);
    cdsData->Post();
    return {};
}

// Summing walks the grid, so the cursor is bookmarked and put back; the validity test covers a
// bookmark that points to no row.
TTotaisRegistro TCartaoPontoNormal::Totais() const
{
    const TBookmark b = cdsData->GetBookmark();
    const TTotaisRegistro t = CalculaTotaisRegistro(DiasGradePonto(*cdsData));
    if (cdsData->BookmarkValid(b)) cdsData->GotoBookmark(b);
    return t;
}
