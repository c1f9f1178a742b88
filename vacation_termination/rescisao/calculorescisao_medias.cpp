/*
 * Fills the termination's fields step by step: averages, indemnities, the month's hours,
 * registered movements, family allowance and alimony. Each step first clears the results it owns,
 * so a repeated calculation or an early return leaves no amounts from the run before. Later steps
 * read what earlier ones left: the 13th's averages need its avos, the fixed-term indemnity wipes
 * the notice amounts already computed, and the alimony adds up the salary balance, the hours and
 * the credits. The steps that add statement lines share Linhas and the running number in
 * prvIndice, so their order decides how the lines are numbered.
 */
#include "vacation_termination/rescisao/calculorescisao.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/base/preferenciasoperacionais.h"
#include "core/calculo/calculosmensais.h"
#include "core/dac/udac.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
#include "registers/calculos/acordosemergenciais.h"
#include "registers/dados/bancohoras_banco.h"
#include "registers/calculos/basesmes.h"
#include "registers/dados/calculohoras_banco.h"
#include "registers/dados/mediashoras_banco.h"
#include <QDebug>
#include <algorithm>
#include <cmath>
#include <memory>

// The feeding steps of the termination: averages of the notice and of the 13th
// salary, the month's overtime and night premium, the hour bank, the registered
// credits, debits and salary advances, family allowance, alimony and the
// indemnities.

namespace {

// Names passed to the data access calls: wage, dependant and hour lookups run under the first, the
// movement queries under the second, which is also the name gravarescisao.cpp passes to its
// writes.
const QString kPadrao = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");
const QString kSeparador = QStringLiteral(";");

// Rounds to cents. Parts are rounded before they are summed, and the sum is rounded again to drop
// the residue of binary fractions.
double Arredonda(double v) { return ArredondaValor(v, 2); }

// Family allowance is paid by the household employer from this day.
TDateTime InicioSalarioFamilia() { return EncodeDate(2015, 6, 1); }

// Compares the whole text, so a code must keep its leading zero: "1" does not match "01".
bool Em(const QString& codigo, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

// Just cause, the employee's initiative, retirement and death break no stability.
bool SemEstabilidade(const QString& codigo) { return Em(codigo, {"01", "04", "07", "08", "09", "10"}); }

// Both ends count, hence the plus one: in June the two day numbers differ by 29, which gives 30.
int DiasDoMes(TDateTime data) { return DiaInteiro(UltimoDiaMes(data)) - DiaInteiro(PrimeiroDiaMes(data)) + 1; }

// Returns zero for blank or unreadable text, so callers test for zero to mean "no date". The time
// of day is cut off, which keeps later comparisons on whole days.
TDateTime DataLida(const QString& texto)
{
    TDateTime d = 0;
    if (texto.trimmed().isEmpty() || !TryStrToDate(texto.trimmed(), d)) return 0;
    return std::trunc(d);
}

} // namespace

// ---------------------------------------------------------------- windows

TJanelaMedias JanelaMedias(TDateTime inicio, TDateTime fim)
{
    // Widens any pair of dates to whole calendar months before counting: 15 March to 10 June
    // becomes 1 March to 30 June. The divisor is taken from the widened bounds, so it matches the
    // period the averaging reads. Meses serves the callers' check for an empty window, Divisor is
    // the same number as text for the averaging calls.
    TJanelaMedias j;
    const TDateTime primeiro = PrimeiroDiaMes(inicio);
    const TDateTime ultimo = std::trunc(UltimoDiaMes(fim));
    j.DtInicio = DateToStr(primeiro);
    j.DtFim = DateToStr(ultimo);
    j.Meses = DivisorMediasMeses(primeiro, ultimo);
    j.Divisor = QString::number(j.Meses);
    return j;
}

// The window is the calendar year up to the termination, cut at the admission. Terminated on 20
// September after an admission on 5 April of that year, it starts on 5 April and JanelaMedias
// widens it to 1 April to 30 September. A termination in January uses the whole previous year
// instead, as the new year has no finished month to average. Callers must still check Meses,
// because an admission in that same January puts the start after the end.
TJanelaMedias JanelaMediasDecimo(TDateTime rescisao, TDateTime admissao)
{
    const int ano = RetornaAno(rescisao);
    TDateTime inicio = PrimeiroDiaAno(ano), fim = std::trunc(rescisao);
    if (RetornaMes(rescisao) == 1) {
        inicio = PrimeiroDiaAno(ano - 1);
        fim = EncodeDate(ano - 1, 12, 31);
    }
    if (DiaInteiro(admissao) > DiaInteiro(inicio)) inicio = std::trunc(admissao);
    return JanelaMedias(inicio, fim);
}

// Eleven months back plus the termination's own month make twelve: 20 September 2023 goes back to
// 20 October 2022, and widening gives 1 October 2022 to 30 September 2023. Where the day does not
// exist, addMonths takes the last one of the month (31 March goes back to 30 April), which changes
// nothing since only the month counts. A later admission shortens the window.
TJanelaMedias JanelaMediasAviso(TDateTime rescisao, TDateTime admissao)
{
    TDateTime inicio = DeQDate(ParaQDate(rescisao).addMonths(-11));
    if (DiaInteiro(admissao) > DiaInteiro(inicio)) inicio = std::trunc(admissao);
    return JanelaMedias(inicio, rescisao);
}

// ---------------------------------------------------------------- averages

void TCalculoRescisao::CalculaMediaHorasExtrasAviso()
{
    // Cleared before the returns below, so a motive changed to "01" or a window without months
    // leaves zeros instead of the averages of the previous calculation.
    prvRegArrayMediaHoraExtrasAviso = {};
    prvQtMediaHEDiurnasAviso = prvVrMediaHEDiurnasAviso = prvVrDSRMediaHEDiurnasAviso = 0;
    prvQtMediaHENoturnasAviso = prvVrMediaHENoturnasAviso = prvVrDSRMediaHENoturnasAviso = 0;
    prvVrMediaHEAviso = 0;
    // Motive "01" gets no average over the notice; the night premium and both averages of the 13th
    // stop on the same code.
    if (CodigoMotivo() == u"01") return;

    const TJanelaMedias j = JanelaMediasAviso(DataRescisao(), DataAdmissao());
    if (j.Meses <= 0) return;
    const QString data = DateToStr(DataRescisao());
    // The date and hourly wage of the termination are handed in here, while the 13th's averages
    // pass neither and leave the wage to the averaging. Keep the two calls different when changing
    // either.
    CalculaMediaHorasExtras(prvMatricula, j.DtInicio, j.DtFim, prvRegArrayMediaHoraExtrasAviso, data,
                            fdm.CalculaSalarioHora(prvMatricula, data, kPadrao), j.Divisor);
    // Monthly averages: the notice prorates them over its days.
    const TSomaHorasExtras s =
        SomaHorasExtras(prvRegArrayMediaHoraExtrasAviso.Quantidade(), prvRegArrayMediaHoraExtrasAviso);
    prvQtMediaHEDiurnasAviso = s.QtDiurnas;
    prvVrMediaHEDiurnasAviso = s.VrDiurnas;
    prvVrDSRMediaHEDiurnasAviso = s.VrDSRDiurnas;
    prvQtMediaHENoturnasAviso = s.QtNoturnas;
    prvVrMediaHENoturnasAviso = s.VrNoturnas;
    prvVrDSRMediaHENoturnasAviso = s.VrDSRNoturnas;
    prvVrMediaHEAviso = s.VrTotal;
}

void TCalculoRescisao::CalculaMediaAdicionalNoturnoAviso()
{
    // Uses the same window and wage date as the overtime average, so both cover the same months.
    // The result is one record rather than an array, and the total is therefore built here instead
    // of by SomaHorasExtras.
    prvQtMediaAdNoturnoAviso = prvVrMediaAdNoturnoAviso = prvVrDSRMediaAdNoturnoAviso = 0;
    prvVrMediaAdicionalNoturnoAviso = 0;
    if (CodigoMotivo() == u"01") return;

    const TJanelaMedias j = JanelaMediasAviso(DataRescisao(), DataAdmissao());
    if (j.Meses <= 0) return;
    const QString data = DateToStr(DataRescisao());
    TRegMediaAdicionalNoturno m;
    CalculaMediaAdicionalNoturno(prvMatricula, j.DtInicio, j.DtFim, m, data,
                                 fdm.CalculaSalarioHora(prvMatricula, data, kPadrao), j.Divisor);
    prvQtMediaAdNoturnoAviso = m.QtHoras;
    prvVrMediaAdNoturnoAviso = Arredonda(m.VrAdicional);
    prvVrDSRMediaAdNoturnoAviso = Arredonda(m.VrDSR);
    // Adds the parts already rounded, so the total agrees with the two amounts kept beside it:
    // 10.004 and 5.004 are stored as 10.00 and 5.00 and give 15.00, where the raw sum would round
    // to 15.01.
    prvVrMediaAdicionalNoturnoAviso = Arredonda(prvVrMediaAdNoturnoAviso + prvVrDSRMediaAdNoturnoAviso);
}

void TCalculoRescisao::CalculaMediaHorasExtrasDecimo()
{
    prvRegArrayMediaHoraExtrasDecimo = {};
    prvQtMediaHEDiurnasDecimo = prvVrMediaHEDiurnasDecimo = prvVrDSRMediaHEDiurnasDecimo = 0;
    prvQtMediaHENoturnasDecimo = prvVrMediaHENoturnasDecimo = prvVrDSRMediaHENoturnasDecimo = 0;
    prvVrMediaHEDecimo = 0;
    // The avos must be computed before this step: with zero avos there is no proportional 13th to
    // add averages to, and everything stays at zero.
    if (CodigoMotivo() == u"01" || prvAvosDecimoProporcional == 0) return;

    const TJanelaMedias j = JanelaMediasDecimo(DataRescisao(), DataAdmissao());
    if (j.Meses <= 0) return;
    // No wage given: the averaging takes the wage of the window's last month.
    TRegArrayMediaHorasExtras& s = prvRegArrayMediaHoraExtrasDecimo;
    CalculaMediaHorasExtras(prvMatricula, j.DtInicio, j.DtFim, s, QString(), 0, j.Divisor);
    // The 13th pays its avos of each average; the hours stay whole.
    const double avos = prvAvosDecimoProporcional;
    for (int i = 0; i < s.Quantidade(); ++i) {
        // A monthly average of 240.00 with 7 avos becomes 240.00 / 12 * 7 = 140.00. The array
        // itself is changed, so it holds the prorated amounts from here on, and the sums below are
        // taken from rounded entries.
        s.VrHoras[i] = Arredonda(s.VrHoras[i] / 12 * avos);
        s.VrDSR[i] = Arredonda(s.VrDSR[i] / 12 * avos);
    }
    const TSomaHorasExtras soma = SomaHorasExtras(s.Quantidade(), s);
    prvQtMediaHEDiurnasDecimo = soma.QtDiurnas;
    prvVrMediaHEDiurnasDecimo = soma.VrDiurnas;
    prvVrDSRMediaHEDiurnasDecimo = soma.VrDSRDiurnas;
    prvQtMediaHENoturnasDecimo = soma.QtNoturnas;
    prvVrMediaHENoturnasDecimo = soma.VrNoturnas;
    prvVrDSRMediaHENoturnasDecimo = soma.VrDSRNoturnas;
    prvVrMediaHEDecimo = soma.VrTotal;
}

void TCalculoRescisao::CalculaMediaAdicionalNoturnoDecimo()
{
    prvQtMediaAdNoturnoDecimo = prvVrMediaAdNoturnoDecimo = prvVrDSRMediaAdNoturnoDecimo = 0;
    prvVrMediaAdicionalNoturnoDecimo = 0;
    // Same conditions as the overtime average of the 13th, so the two are present or absent
    // together apart from what was worked.
    if (CodigoMotivo() == u"01" || prvAvosDecimoProporcional == 0) return;

    const TJanelaMedias j = JanelaMediasDecimo(DataRescisao(), DataAdmissao());
    if (j.Meses <= 0) return;
    TRegMediaAdicionalNoturno m;
    CalculaMediaAdicionalNoturno(prvMatricula, j.DtInicio, j.DtFim, m, QString(), 0, j.Divisor);
    const double avos = prvAvosDecimoProporcional;
    // Only the amounts are prorated, not the hours: a premium average of 96.00 with 5 avos is
    // stored as 40.00 beside the full average of hours.
    prvQtMediaAdNoturnoDecimo = m.QtHoras;
    prvVrMediaAdNoturnoDecimo = Arredonda(m.VrAdicional / 12 * avos);
    prvVrDSRMediaAdNoturnoDecimo = Arredonda(m.VrDSR / 12 * avos);
    prvVrMediaAdicionalNoturnoDecimo = Arredonda(prvVrMediaAdNoturnoDecimo + prvVrDSRMediaAdNoturnoDecimo);
}

// ---------------------------------------------------------------- indemnities

void TCalculoRescisao::CalculaIndenizacaoContrato()
{
    // Has to run after the notice and its averages are computed, because it sets them to zero;
    // computing them afterwards would bring back a notice that a contract ended early does not
    // owe.
    prvQtDiasExperiencia = 0;
    prvContratoIndenizadoEmpregador = prvContratoIndenizadoEmpregado = 0;
    const TDateTime fim = DataLida(prvDtFimContrato);
    const TDateTime dtRescisao = DataRescisao();
    // Without a readable end date, or with a termination on the last day or later, the contract
    // was not cut short: the method leaves the notice amounts untouched and the indemnity at zero.
    if (fim == 0 || DiaInteiro(dtRescisao) >= DiaInteiro(fim)) return;

    // A fixed-term contract ended before its term owes no notice, nor the
    // averages over it.
    prvVrAvisoPrevioEmpregador = prvVrAvisoPrevioEmpregado = 0;
    ZeraMediasAviso();

    // The option governs only the indemnity. The notice and its averages are already cleared at
    // this point, even when the answer is not "S".
    if (prvIndenizarContrato != u"S") return;
    // The helper decides from the motive which side owes and returns an amount for each, together
    // with the days; both are copied as they come, from the base salary and the month convention
    // chosen for the termination.
    const rescisao::TIndenizacaoPrazo i = rescisao::IndenizacaoPrazoDeterminado(
        CodigoMotivo(), prvSalarioBaseRescisao, dtRescisao, fim, prvIcMesComercial == u"S");
    prvQtDiasExperiencia = i.Dias;
    prvContratoIndenizadoEmpregador = i.Empregador;
    prvContratoIndenizadoEmpregado = i.Empregado;
}

void TCalculoRescisao::CalculaQuebraEstabilidade()
{
    prvDiasQuebraEstabilidade = 0;
    prvVrQuebraEstabilidade = 0;
    // The codes listed in SemEstabilidade leave days and amount at zero, and the stability dates
    // are not looked up at all.
    if (SemEstabilidade(CodigoMotivo())) return;

    const TDateTime rescisao = DataRescisao();
    const QString data = DateToStr(rescisao);
    // Every guarantee left runs from the day after the termination: the balance of
    // salary already pays the termination day.
    int dias = CalculaDiasEstabilidadeAcidente(prvMatricula, data);
    if (dias == 0) {
        // The pregnancy stability counts only without an accident one.
        const TDateTime fim = DataLida(fdm.RecuperaDtFimEstabilidadeGestante(prvMatricula, data, kPadrao));
        // A pregnancy stability ending on the termination day or before gives nothing. Terminated
        // on 10 May with an end on 25 May, 15 days are left.
        if (fim != 0 && DiaInteiro(fim) > DiaInteiro(rescisao)) dias = DiaInteiro(fim) - DiaInteiro(rescisao);
    }
    // The days are turned back into a date range that starts the day after the termination and
    // includes its last day: 15 days after 10 May cover 11 to 25 May. The plus one on the start
    // and none on the end keep the range exactly as long as the count.
    prvDiasQuebraEstabilidade = dias;
    // What the months of the stability left would have paid: a whole month its
    // salary, not 31 or 28 thirtieths of it.
    if (dias > 0)
        prvVrQuebraEstabilidade = Arredonda(calculo::ValorMesAMes(prvSalarioBaseRescisao, DiaInteiro(rescisao) + 1,
                                                                  DiaInteiro(rescisao) + dias,
                                                                  prvIcMesComercial == u"S"));
}

// Works on its arguments alone and touches no field of the termination, so it can be called with
// any pair of agreements. A term of zero means that there is no such agreement. Suspension and
// reduction are judged separately, and both may pay.
TIndenizacaoCovid CalculaGarantiaCovid(const TRegSuspensaoContrato& suspensao, const TRegReducaoSalarial& reducao,
                                       TDateTime fimGestante, TDateTime rescisao, bool mesComercial)
{
    TIndenizacaoCovid r;
    if (suspensao.Prazo == 0 && reducao.Prazo == 0) return r;
    // The guarantee runs for the agreements' total term after the last one ends,
    // or after a pregnancy stability that ends later.
    auto fimGarantia = [&](TDateTime fimAcordo, int prazo) -> int {
        // Zero lies before any termination date, so a missing agreement fails the comparisons
        // below without a test of its own.
        if (prazo == 0) return 0;
        int fim = DiaInteiro(fimAcordo) + prazo;
        // The pregnancy end is compared with the extended end, not with the end of the agreement.
        // An agreement ending on day 100 with a term of 60 reaches day 160; a pregnancy stability
        // ending on day 150 changes nothing, one ending on day 170 moves the end to 170 + 60 =
        // 230.
        if (fimGestante != 0 && DiaInteiro(fimGestante) > fim) fim = DiaInteiro(fimGestante) + prazo;
        return fim;
    };
    const int hoje = DiaInteiro(rescisao);
    const int fimSuspensao = fimGarantia(suspensao.DtFim, suspensao.Prazo);
    const int fimReducao = fimGarantia(reducao.DtFim, reducao.Prazo);
    // A guarantee whose last day is the termination day has no day left to pay, hence the
    // comparison with equality.
    if (fimSuspensao <= hoje && fimReducao <= hoje) return r;

    // From the day after the termination to the guarantee's last day.
    const auto restante = [&](double mensal, int fim) {
        // Takes a monthly amount and pays the days still guaranteed, month by month, under the
        // same month convention as the stability indemnity.
        return ArredondaValor(calculo::ValorMesAMes(mensal, hoje + 1, fim, mesComercial), 2);
    };
    if (fimSuspensao > hoje) {
        r.Suspensao = true;
        // A suspension pays on the whole current salary; only the reduction is scaled by its
        // percentage.
        r.VrSuspensao = restante(suspensao.SalarioAtual, fimSuspensao);
    }
    if (fimReducao > hoje) {
        r.Reducao = true;
        const double pc = reducao.PcReducao;
        double mensal = 0;
        // The brackets are tested from the highest down, so each one needs only its lower limit.
        // On a salary of 2,000.00, a reduction of 70 pays on 2,000.00, one of 50 or 69 on 1,500.00
        // and one of 25 on 1,000.00. Below 25 the monthly amount stays at zero although the flag
        // is set.
        if (pc >= 70) mensal = reducao.SalarioAtual;
        else if (pc >= 50) mensal = ArredondaValor(reducao.SalarioAtual * 0.75, 2);
        else if (pc >= 25) mensal = ArredondaValor(reducao.SalarioAtual * 0.5, 2);
        r.VrReducao = restante(mensal, fimReducao);
    }
    return r;
}

void TCalculoRescisao::CalculaIndenizacaoCovid()
{
    // Gathers the inputs, leaves the arithmetic to CalculaGarantiaCovid and copies the outcome.
    // Each text is filled only together with its amount, and both are cleared first so that
    // neither outlives a change of motive or date.
    prvMotivoIndenizacaoCOVIDSuspensao.clear();
    prvMotivoIndenizacaoCOVIDReducao.clear();
    prvVrIndenizacaoCOVIDSuspensao = prvVrIndenizacaoCOVIDReducao = 0;
    if (SemEstabilidade(CodigoMotivo())) return;

    const TDateTime rescisao = DataRescisao();
    // DataLida turns a missing pregnancy stability into zero, the value that CalculaGarantiaCovid
    // reads as none.
    const TDateTime gestante =
        DataLida(fdm.RecuperaDtFimEstabilidadeGestante(prvMatricula, DateToStr(rescisao), kPadrao));
    TRegSuspensaoContrato suspensao;
    TRegReducaoSalarial reducao;
    RecuperaUltimaSuspensaoContrato(prvMatricula, kPadrao, suspensao);
    RecuperaUltimaReducaoJornada(prvMatricula, kPadrao, reducao);

    const TIndenizacaoCovid r = CalculaGarantiaCovid(suspensao, reducao, gestante, rescisao, prvIcMesComercial == u"S");
    if (r.Suspensao) {
        prvMotivoIndenizacaoCOVIDSuspensao = QStringLiteral("Indenização Quebra Estabilidade COVID-19 - Suspensão Contrato");
        prvVrIndenizacaoCOVIDSuspensao = r.VrSuspensao;
    }
    if (r.Reducao) {
        prvMotivoIndenizacaoCOVIDReducao = QStringLiteral("Indenização Quebra Estabilidade COVID-19 - Redução Salarial");
        prvVrIndenizacaoCOVIDReducao = r.VrReducao;
    }
}

// ---------------------------------------------------------------- the month's hours

void TCalculoRescisao::ApuraBancoHoras()
{
    // With the option set to "S" the record stays in its cleared state. CalculaPensaoSalario adds
    // the overtime and paid rest of this record to its base, so the hour bank must be settled
    // before it.
    prvRegBanco = {};
    if (prvNaoProcessarBancoHoras == u"S") return;
    const QString data = DateToStr(DataRescisao());
    CalculaBancoHorasRescisao(prvMatricula, data, prvRegBanco, fdm.CalculaSalarioHora(prvMatricula, data, kPadrao));
}

void TCalculoRescisao::CalculaHorasExtrasRescisao()
{
    // Takes the overtime stored for the termination's month. The lookup is given only the year and
    // the month, so the day of the termination does not limit what it returns.
    prvRegArrayHoraExtra = {};
    prvQtHEDiurnasRescisao = prvVrHEDiurnasRescisao = prvVrDSRHEDiurnasRescisao = 0;
    prvQtHENoturnasRescisao = prvVrHENoturnasRescisao = prvVrDSRHENoturnasRescisao = 0;
    prvVrHERescisao = 0;

    const TDateTime rescisao = DataRescisao();
    prvRegArrayHoraExtra = fdm.RecuperaRegArrayHoraExtra(prvMatricula, QString::number(RetornaAno(rescisao)),
                                                         QString::number(RetornaMes(rescisao)), kPadrao);
    // In this record Quantidade is a field, in the record of the averages it is a method; the same
    // helper sums both into day, night and paid-rest parts.
    const TSomaHorasExtras s = SomaHorasExtras(prvRegArrayHoraExtra.Quantidade, prvRegArrayHoraExtra);
    prvQtHEDiurnasRescisao = s.QtDiurnas;
    prvVrHEDiurnasRescisao = s.VrDiurnas;
    prvVrDSRHEDiurnasRescisao = s.VrDSRDiurnas;
    prvQtHENoturnasRescisao = s.QtNoturnas;
    prvVrHENoturnasRescisao = s.VrNoturnas;
    prvVrDSRHENoturnasRescisao = s.VrDSRNoturnas;
    prvVrHERescisao = s.VrTotal;
}

void TCalculoRescisao::CalculaAdicionalNoturnoRescisao()
{
    // The premium comes from one of two sources and never from their sum: the weekly schedule when
    // the option asks for it and it yields something, otherwise the recorded night work.
    prvQtHRAdNoturnoRescisao = prvVrAdNoturnoRescisao = prvVrDSRAdNoturnoRescisao = 0;
    prvVrAdicionalNoturnoRescisao = 0;

    const TDateTime rescisao = DataRescisao();
    const TDateTime primeiro = PrimeiroDiaMes(rescisao);
    bool daJornada = false;
    if (prvCalcularAdicionalNoturno == u"S") {
        // "hours;value" from the weekly schedule; no paid-rest part.
        QString resposta;
        CalculaAdicionalNoturnoJornadaPeriodo(prvMatricula, resposta, rescisao, primeiro);
        const double horas = NumeroLido(ExtraiCampo(resposta, 1, kSeparador));
        const double valor = NumeroLido(ExtraiCampo(resposta, 2, kSeparador));
        // One number other than zero is enough to accept the schedule. The paid-rest amount then
        // stays at the zero set above, while the recorded night work brings its own.
        if (horas != 0 || valor != 0) {
            prvQtHRAdNoturnoRescisao = horas;
            prvVrAdNoturnoRescisao = Arredonda(valor);
            daJornada = true;
        }
    }
    // Without the option, or a schedule without night hours: the night work
    // recorded for the month.
    if (!daJornada) {
        const TRegAdNoturno r =
            fdm.RecuperaRegAdNoturno2(prvMatricula, DateToStr(primeiro), DateToStr(rescisao), kPadrao);
        prvQtHRAdNoturnoRescisao = r.QtHorasNoturnas;
        prvVrAdNoturnoRescisao = Arredonda(r.VrAdicional);
        prvVrDSRAdNoturnoRescisao = Arredonda(r.VrReflexoDSR);
    }
    prvVrAdicionalNoturnoRescisao = Arredonda(prvVrAdNoturnoRescisao + prvVrDSRAdNoturnoRescisao);
}

// ---------------------------------------------------------------- registered items

namespace {

// The month's movements up to the termination: group "3" credits and "4" debits
// flagged for terminations, or the salary advances (2.101) whatever their flag.
QString ConsultaMovimentos(const QString& matricula, const QString& inicio, const QString& fim,
                           const QString& condicao, bool porData)
{
    // When asked for, the date enters the select, the grouping and the ordering alike, as a
    // selected column must also be grouped. Two advances of 300.00 on days 5 and 20 then stay two
    // lines; without the date, and with equal texts, they merge into one of 600.00.
    const QString data = porData ? QStringLiteral("A.DATA, ") : QString();
    // The caller's condition is pasted after the date limits, so it has to begin with its own
    // "and". History and description are grouped too, which keeps movements of one item with
    // different texts apart.
    return QStringLiteral(" select ") + data +
           QStringLiteral("A.ID_RUBRICA,         A.DESCRICAO,         A.HISTORICO,         B.IC_INSS, "
                          "        B.IC_IRRF,         B.IC_FGTS,         sum(A.VALOR) as VR_MOVIMENTO "
                          "   from ANALITICO A    join RUBRICA   B on B.ID_RUBRICA = A.ID_RUBRICA "
                          "  where A.MATRICULA = ") +
           ChaveSQL(matricula) + QStringLiteral("    and A.DATA     >= ") + DataTextoSQL2(inicio) +
           QStringLiteral("    and A.DATA     <= ") + DataTextoSQL2(fim) + condicao +
           QStringLiteral("  group by ") + data +
           QStringLiteral("A.ID_RUBRICA, A.DESCRICAO, A.HISTORICO, B.IC_INSS, B.IC_IRRF, B.IC_FGTS "
                          "  order by ") +
           data + QStringLiteral("A.ID_RUBRICA, A.HISTORICO ");
}

// Trimming lets a padded column still compare equal to "S" and makes a history of blanks count as
// empty in DescricaoMovimento.
QString Campo(const TDataSet& q, const char* nome) { return q.FieldByName(QLatin1String(nome))->AsString().trimmed(); }

// The history describes the line when there is one.
QString DescricaoMovimento(const TDataSet& q)
{
    const QString historico = Campo(q, "HISTORICO");
    return historico.isEmpty() ? Campo(q, "DESCRICAO") : historico;
}

} // namespace

void TCalculoRescisao::RecuperaCreditosMes()
{
    // Collects the credits as statement lines and as totals in one pass. The total with INSS feeds
    // the alimony base later, so this step comes before CalculaPensaoSalario.
    prvCreditosApuradosRescisao = 0;
    prvCreditosComINSSRescisao = prvCreditosComIRRFRescisao = prvCreditosComFGTSRescisao = 0;
    try {
        const TDateTime rescisao = DataRescisao();
        std::unique_ptr<TADQuery> q;
        fdm.InstanciaQuery(q, kUpdate, true);
        q->SetSQLText(ConsultaMovimentos(prvMatricula, DateToStr(PrimeiroDiaMes(rescisao)), DateToStr(rescisao),
                                         QStringLiteral("    and substring(A.ID_RUBRICA from 1 for 1) = 3 "
                                                        "    and B.IC_RESCISAO = 'S' "),
                                         false));
        q->Open();
        // Numbering goes on after the last line of the steps before. prvIndice moves only once a
        // line has been added, so a month without credits leaves no gap.
        Linhas.IniciaNumeracao(prvIndice + 1);
        for (q->First(); !q->Eof(); q->Next()) {
            const double valor = Arredonda(q->FieldByName(QStringLiteral("VR_MOVIMENTO"))->AsFloat());
            const QString inss = Campo(*q, "IC_INSS"), irrf = Campo(*q, "IC_IRRF"), fgts = Campo(*q, "IC_FGTS");
            // One credit may count in several bases. An amount of 200.00 flagged S, S and N enters
            // the total, the INSS base and the IRRF base but not the FGTS base, and its line
            // carries "SSN", in the order INSS, IRRF, FGTS.
            prvCreditosApuradosRescisao += valor;
            if (inss == u"S") prvCreditosComINSSRescisao += valor;
            if (irrf == u"S") prvCreditosComIRRFRescisao += valor;
            if (fgts == u"S") prvCreditosComFGTSRescisao += valor;
            Linhas.AdicionaTexto(Campo(*q, "ID_RUBRICA"), DescricaoMovimento(*q), valor, 0, QStringLiteral("C"),
                                 inss + irrf + fgts);
            prvIndice = Linhas.Contador();
        }
    } catch (const std::exception& e) {
        // The log keeps the cause; the caller gets only the general message, in a new exception
        // that no longer has the original type.
        qWarning("Créditos da rescisão: %s", e.what());
        throw Exception(QStringLiteral("Erro ao recuperar créditos rescisão!"));
    }
    // The loop adds amounts in cents as binary fractions, so the sums are rounded once more before
    // other steps use them.
    prvCreditosApuradosRescisao = Arredonda(prvCreditosApuradosRescisao);
    prvCreditosComINSSRescisao = Arredonda(prvCreditosComINSSRescisao);
    prvCreditosComIRRFRescisao = Arredonda(prvCreditosComIRRFRescisao);
    prvCreditosComFGTSRescisao = Arredonda(prvCreditosComFGTSRescisao);
}

void TCalculoRescisao::RecuperaDebitosMes()
{
    // Works like the credits but keeps a single total, the tax flags going only to the line. The
    // query is split by date, so equal debits on different days appear separately.
    prvDebitosApuradosRescisao = 0;
    try {
        const TDateTime rescisao = DataRescisao();
        std::unique_ptr<TADQuery> q;
        fdm.InstanciaQuery(q, kUpdate, true);
        q->SetSQLText(ConsultaMovimentos(prvMatricula, DateToStr(PrimeiroDiaMes(rescisao)), DateToStr(rescisao),
                                         QStringLiteral("    and substring(A.ID_RUBRICA from 1 for 1) = 4 "
                                                        "    and B.IC_RESCISAO = 'S' "),
                                         true));
        q->Open();
        Linhas.IniciaNumeracao(prvIndice + 1);
        for (q->First(); !q->Eof(); q->Next()) {
            const double valor = Arredonda(q->FieldByName(QStringLiteral("VR_MOVIMENTO"))->AsFloat());
            prvDebitosApuradosRescisao += valor;
            Linhas.AdicionaTexto(Campo(*q, "ID_RUBRICA"), DescricaoMovimento(*q), valor, 0, QStringLiteral("D"),
                                 Campo(*q, "IC_INSS") + Campo(*q, "IC_IRRF") + Campo(*q, "IC_FGTS"));
            prvIndice = Linhas.Contador();
        }
    } catch (const std::exception& e) {
        qWarning("Débitos da rescisão: %s", e.what());
        throw Exception(QStringLiteral("Erro ao recuperar débitos rescisão!"));
    }
    prvDebitosApuradosRescisao = Arredonda(prvDebitosApuradosRescisao);
}

void TCalculoRescisao::RecuperaDebitosSalarioMes()
{
    prvDebitosSalarioMes = {};
    try {
        // The month's salary is never processed beside its termination: what it
        // would have deducted up to the termination comes off here.
        const TDateTime rescisao = DataRescisao();
        // The numbering is set before the call and read back after it, so lines added inside
        // RecuperaDebitosSalario get numbers that the following steps do not use again.
        Linhas.IniciaNumeracao(prvIndice + 1);
        prvDebitosSalarioMes = RecuperaDebitosSalario(PrimeiroDiaMes(rescisao), rescisao);
        prvIndice = Linhas.Contador();
    } catch (const std::exception& e) {
        qWarning("Débitos do salário na rescisão: %s", e.what());
        throw Exception(QStringLiteral("Erro ao recuperar débitos rescisão!"));
    }
}

void TCalculoRescisao::RecuperaAdiantamentoSalarial()
{
    prvVrAdiantSalarialMesRescisao = 0;
    // Starts a block of its own: the first advance is numbered 600 whatever the number reached
    // before, and a step that runs afterwards continues from this block.
    prvIndice = 599;
    try {
        const TDateTime rescisao = DataRescisao();
        std::unique_ptr<TADQuery> q;
        fdm.InstanciaQuery(q, kUpdate, true);
        q->SetSQLText(ConsultaMovimentos(prvMatricula, DateToStr(PrimeiroDiaMes(rescisao)), DateToStr(rescisao),
                                         QStringLiteral("    and A.ID_RUBRICA = '2.101' "), true));
        q->Open();
        Linhas.IniciaNumeracao(prvIndice + 1);
        for (q->First(); !q->Eof(); q->Next()) {
            const double valor = Arredonda(q->FieldByName(QStringLiteral("VR_MOVIMENTO"))->AsFloat());
            prvVrAdiantSalarialMesRescisao += valor;
            // The dashes take the place of the three tax flags; the query reads the flags of the
            // item, but an advance is shown without them.
            Linhas.AdicionaTexto(Campo(*q, "ID_RUBRICA"), DescricaoMovimento(*q), valor, 0, QStringLiteral("D"),
                                 QStringLiteral("---"));
            prvIndice = Linhas.Contador();
        }
    } catch (const std::exception& e) {
        qWarning("Adiantamento salarial da rescisão: %s", e.what());
        throw Exception(QStringLiteral("Erro ao recuperar adiantamento salarial!"));
    }
    prvVrAdiantSalarialMesRescisao = Arredonda(prvVrAdiantSalarialMesRescisao);
}

// ---------------------------------------------------------------- family allowance and alimony

void TCalculoRescisao::CalculaSalarioFamiliaRescisao()
{
    prvQtCotasSF = 0;
    prvVrSalarioFamilia = 0;
    const TDateTime rescisao = DataRescisao();
    // A termination before the starting day leaves quotas and amount at zero, and neither the
    // dependants nor the table of values is read.
    if (DiaInteiro(rescisao) < DiaInteiro(InicioSalarioFamilia())) return;

    const QString ano = QString::number(RetornaAno(rescisao)), mes = QString::number(RetornaMes(rescisao));
    // The typed number stands in only for an employee whose children are not
    // registered: a registered child past the limit date gives no quota.
    prvQtCotasSF = fdm.RecuperaDependentesSF(prvMatricula, ano, mes, kPadrao);
    if (prvQtCotasSF == 0 &&
        fdm.ComandoSelectInt(QStringLiteral(" select count(*)   from DEPENDENTE  where MATRICULA = ") +
                                 ChaveSQL(prvMatricula) + QStringLiteral("    and IC_SF = 'S' "),
                             kPadrao) == 0)
        prvQtCotasSF = InteiroLido(fdm.RecuperaEmpregado(prvMatricula, QStringLiteral("DEPENDENTES_SF"), kPadrao));

    // The quota is looked up for the wage base in prvBaseCalculoSF, which must be filled before
    // this step, and for the termination's own year and month.
    const double cota = fdm.RecuperaSalarioFamilia(prvBaseCalculoSF, ano, mes, kPadrao);
    // The days paid are those of salary plus those of vacation in the month. With 10 and 5 of them
    // in a month of 31 days, 15 days go against a divisor of 30 when the preference is "S", and
    // against 31 otherwise.
    const int divisor = PreferenciaDivisor30SF() == u"S" ? 30 : DiasDoMes(rescisao);
    prvVrSalarioFamilia = Arredonda(
        calculo::SalarioFamiliaProporcional(cota, prvQtCotasSF, prvQtDiasMesRescisao + prvQtDiasFerias, divisor));
}

void TCalculoRescisao::CalculaPensaoSalario()
{
    // Comes after the salary balance, the hours, the hour bank, the credits, the absences and the
    // INSS, since it reads the results of all of them.
    prvRegArrayPensao = {};
    prvBasePensaoAlimenticia = prvPensaoAlimenticia = 0;
    const TDateTime rescisao = DataRescisao();
    const QString ano = QString::number(RetornaAno(rescisao)), mes = QString::number(RetornaMes(rescisao));
    // Credits count only as far as INSS falls on them. A balance of 1,500.00 with 200.00 of
    // overtime, 50.00 of night premium, 100.00 of such credits and 80.00 of absences gives a base
    // of 1,770.00. The base is kept even when no alimony is registered.
    prvBasePensaoAlimenticia =
        Arredonda(prvVrSalarioMesRescisao + prvVrHERescisao + prvVrAdicionalNoturnoRescisao + prvRegBanco.VrHorasExtras +
                  prvRegBanco.VrDSRHorasExtras + prvCreditosComINSSRescisao - prvVrFaltas - prvVrAtrasos);
    prvRegArrayPensao = fdm.RecuperaRegArrayPensao(prvMatricula, ano, mes, QStringLiteral("IC_SALARIO"), kPadrao);
    if (prvRegArrayPensao.Quantidade == 0) return;
    // The balance less the INSS the statement withholds on it: the vacation paid in
    // the month withheld its own, and its own alimony.
    calculo::TBasesPensao bases;
    bases.RendaBruta = prvBasePensaoAlimenticia;
    // With 250.00 of INSS in all and 100.00 withheld on the vacation, 150.00 comes off here. Where
    // the vacation withheld more than the total, the difference would be negative and raise the
    // net income above the gross, so it stops at zero.
    bases.RendaLiquida =
        prvBasePensaoAlimenticia - std::max(0.0, Arredonda(prvVrINSSEmpregadoSalario - prvINSSEmpregadoFerias));
    bases.FixoDescontadoEmOutroPagamento = fdm.RecuperaPensoesFixasFerias(prvMatricula, ano, mes, kPadrao);
    // Alimony and income tax depend on each other: the tax deducts the alimony, and the net income
    // may deduct the tax. The calculation therefore receives a function that gives the tax for a
    // supposed alimony instead of one fixed amount.
    prvPensaoAlimenticia =
        fdm.CalculaPensoes(prvRegArrayPensao, ano, mes, prvUF, bases,
                           [this](double pensao) { return ImpostoSalarioComPensao(pensao); }, kPadrao);
}

void TCalculoRescisao::CalculaPensaoDecimo()
{
    // Needs the proportional 13th, its averages and the employee's INSS on it to be ready, as the
    // base and the net income are built from them.
    prvRegArrayPensaoDecimo = {};
    prvBasePensaoAlimenticiaDecimo = prvPensaoAlimenticiaDecimo = prvPensaoPagaDecimo = 0;
    const TDateTime rescisao = DataRescisao();
    const QString ano = QString::number(RetornaAno(rescisao)), mes = QString::number(RetornaMes(rescisao));
    // The 13th the statement pays, the avo projected over the notice included.
    prvBasePensaoAlimenticiaDecimo = Arredonda(prvVrDecimoProporcional + prvVrMediaHEDecimo +
                                               prvVrMediaAdicionalNoturnoDecimo + prvVrDecimoIndenizadoProjecao);
    // What the 13th payroll of the year withheld: the statement withholds the rest
    // (an advance withholds none, a second instalment its own share, a fixed amount
    // once per 13th), and the 13th's income tax deducts both.
    const std::map<int, double> pagas = fdm.RecuperaPensoesDecimoPagas(prvMatricula, ano, kPadrao);
    for (const auto& [beneficiario, valor] : pagas) prvPensaoPagaDecimo += valor;
    prvPensaoPagaDecimo = Arredonda(prvPensaoPagaDecimo);
    // The amounts already withheld are summed before this lookup, so prvPensaoPagaDecimo is right
    // even when no beneficiary is registered for the 13th and the method returns early.
    prvRegArrayPensaoDecimo = fdm.RecuperaRegArrayPensao(prvMatricula, ano, mes, QStringLiteral("IC_DECIMO"), kPadrao);
    if (prvRegArrayPensaoDecimo.Quantidade == 0) return;
    // The alimony of the whole 13th, less the whole contribution on it, as its
    // income tax deducts it; the tax is all the 13th bears, what the 13th payroll
    // withheld included.
    calculo::TBasesPensao bases;
    bases.RendaBruta = prvBasePensaoAlimenticiaDecimo;
    bases.RendaLiquida = prvBasePensaoAlimenticiaDecimo - std::max(0.0, Arredonda(prvRegINSSEmpregado.Valor));
    // The returned total is not used. The call works out the share of each beneficiary on the
    // whole 13th inside the array, which the next step needs in order to deduct person by person.
    fdm.CalculaPensoes(prvRegArrayPensaoDecimo, ano, mes, prvUF, bases,
                       [this](double pensao) { return prvVrIRRFPagoDecimo + ImpostoDecimoComPensao(pensao); },
                       kPadrao);
    // Deducts what each beneficiary has already received: with 400.00 due and 150.00 withheld by
    // the 13th payroll, 250.00 is left for the statement.
    prvPensaoAlimenticiaDecimo = calculo::DescontaPensoesPagas(prvRegArrayPensaoDecimo, pagas);
}
