/*
 * Works out an employee's vacation receipt, from the start date and the days granted to the net
 * amount. Calcula reads the employee's data, then CalculaFerias runs the steps in a fixed order,
 * each leaving its result in members that later steps read: end date, salary, averages, the extra
 * third, sold days, doubling, INSS, alimony, income tax and FGTS. The functions in the ferias
 * namespace do the day and date arithmetic and touch no object state. Amounts are rounded to cents
 * step by step, so moving a rounding can change the result.
 */
#include "vacation_termination/ferias/calculoferias.h"
#include "core/calculo/calculodatas.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/base/preferenciasoperacionais.h"
#include "core/dac/udac.h"
#include "payroll/processamento/linhascontracheque.h"
#include "registers/dados/mediashoras_banco.h"
#include <QDate>
#include <algorithm>
#include <cmath>

namespace {

const QString kPadrao = QStringLiteral("Default");

double R2(double v) { return ArredondaValor(v, 2); }

// Dated rules of the vacation.
// Vacations from this day are paid on a 30-day month when eSocial is observed.
TDateTime InicioESocial() { return EncodeDate(2015, 10, 1); }
// From this day the allowance's third is taxable income.
TDateTime InicioTercoAbonoTributavel() { return EncodeDate(2022, 5, 1); }
// From this day the tax withheld is the lower of the normal and simplified forms.
TDateTime InicioImpostoSimplificado() { return EncodeDate(2023, 5, 1); }

constexpr double kAliquotaFGTS = 8;

int DiasDoMes(TDateTime d) { return ParaQDate(d).daysInMonth(); }

// Everything but a trimmed capital S becomes N, the empty text included, so later tests need only
// compare with S.
QString Flag(const QString& valor) { return valor.trimmed() == u"S" ? QStringLiteral("S") : QStringLiteral("N"); }

// Only the mode is trimmed and upper-cased; the value it is compared with must already be in
// capitals.
bool Modo(const QString& modo, const QString& valor) { return modo.trimmed().toUpper() == valor; }

// Returns 0 for an empty or unreadable date, which the callers take as no date, and drops the time
// of day.
TDateTime DataLida(const QString& texto)
{
    TDateTime d = 0;
    return TryStrToDate(texto.trimmed(), d) ? std::trunc(d) : 0;
}

// A contribution against the month's maximum for its origin: none when the table
// gives no maximum, the maximum when it is exceeded.
double LimitaContribuicao(double valor, double maximo)
{
    if (maximo <= 0) return 0;
    return std::min(valor, maximo);
}

} // namespace

// ---------------------------------------------------------------- dates and days

namespace ferias {

TDateTime CalculaFimPeriodoAquisitivo(TDateTime inicio)
{
    // The period ends on the day before the anniversary: a start on 10 March 2023 gives 9 March
    // 2024.
    return calculo::IncrementaMes(inicio, 12) - 1;
}

int CalculaDiasAbono(int diasFracionados, bool abonoPecuniario)
{
    if (!abonoPecuniario || diasFracionados <= 0) return 0;
    // Adding 2 before the integer division rounds the third up: 30 days give 10, 20 days give 22 /
    // 3 = 7.
    return (diasFracionados + 2) / 3;
}

TDateTime CalculaDataFimFerias(TDateTime inicio, int diasFracionados, int diasAbono)
{
    const int descanso = diasFracionados - diasAbono;
    // The end never falls before the start, even with no rest days. With 30 days granted and 10
    // sold, a start on the 1st ends on the 20th.
    if (descanso < 1) return DiaInteiro(inicio);
    return DiaInteiro(inicio) + descanso - 1;
}

// The order of the tests is the precedence: with eSocial observed, the start date alone picks the
// mode and both salary flags are ignored; otherwise salarioFerias wins over salarioBase.
QString ModoAbono(bool abonoPecuniario, const QString& observarESocial, TDateTime inicioFerias,
                  bool salarioFerias, bool salarioBase)
{
    if (!abonoPecuniario) return kAbonoNulo;
    if (observarESocial == u"S")
        return DiaInteiro(inicioFerias) >= DiaInteiro(InicioESocial()) ? kAbonoESocial : kAbonoDias;
    if (salarioFerias) return kAbonoSalarioFerias;
    if (salarioBase) return kAbonoSalarioBase;
    return kAbonoDias;
}

// Splits the days, both ends included, at the end of the first month: 20 January to 8 February
// gives 12 and 8. The second count takes everything after the first month, even if the range
// reaches a third one. The first is at least 1, also when the end precedes the start.
void ApuraDiasPorMes(TDateTime inicio, TDateTime fim, int& diasInicio, int& diasFim)
{
    const int ini = DiaInteiro(inicio), f = DiaInteiro(fim);
    const int fimMes = DiaInteiro(UltimoDiaMes(inicio));
    diasInicio = std::max(1, std::min(f, fimMes) - ini + 1);
    diasFim = std::max(0, f - fimMes);
}

double ValorDiasCalendario(double base, TDateTime inicio, TDateTime fim)
{
    const int ini = DiaInteiro(inicio), f = DiaInteiro(fim);
    double valor = 0;
    // Each turn handles one month at that month's own daily rate, then jumps to the next month's
    // first day. With a base of 3100, 20 January to 8 February of a 28-day year gives 1200.00 +
    // 885.71 = 2085.71. An end before the start gives 0.
    for (int dia = ini; dia <= f;) {
        const int fimMes = DiaInteiro(UltimoDiaMes(dia));
        valor += R2(base / DiasDoMes(dia) * (std::min(f, fimMes) - dia + 1));
        dia = fimMes + 1;
    }
    return R2(valor);
}

} // namespace ferias

// ---------------------------------------------------------------- employee

void TCalculoFerias::LimpaVariaveis()
{
    TCalculoProcessamento::LimpaVariaveis();
    // Assigning a fresh value through each base resets all of its fields at once, so a field added
    // to either struct needs no line here. The inputs are cleared too, so they have to be filled
    // in after this call.
    static_cast<TEntradasFerias&>(*this) = TEntradasFerias{};
    static_cast<TResultadosFerias&>(*this) = TResultadosFerias{};
    prvObservarESocial = true;
    prvFracao = 0;
}

// Takes one year and month from the start and another from the end; CalculaINSS compares the two
// pairs to see whether the vacation crosses a month. It must run again whenever either date
// changes.
void TCalculoFerias::DefineReferencias()
{
    prvAnoRef = QString::number(RetornaAno(prvDtIniFerias));
    prvMesRef = QString::number(RetornaMes(prvDtIniFerias));
    prvAnoSeg = QString::number(RetornaAno(prvDtFimFerias));
    prvMesSeg = QString::number(RetornaMes(prvDtFimFerias));
}

void TCalculoFerias::RecuperaDadosEmpregado()
{
    LePagamentosEmpregado();
    // Without a start date the references, the salary and the other lookups below have nothing to
    // go by, so only the payments are read.
    if (DiaInteiro(prvDtIniFerias) <= 0) return;
    DefineReferencias();

    const auto empregado = [&](const char* coluna) {
        return fdm.RecuperaEmpregado(prvMatricula, QLatin1String(coluna), kPadrao).trimmed();
    };
    // A name that is already filled in is kept.
    if (prvNoEmpregado.isEmpty()) prvNoEmpregado = empregado("NOME");
    prvUF = QStringLiteral("BR");

    prvQtDependentes = fdm.RecuperaQtDependentesIR(prvMatricula, prvAnoRef, prvMesRef, kPadrao);

    prvDtAdmissao = DataLida(empregado("DT_ADMISSAO"));
    prvDtRescisao = DataLida(empregado("DT_DEMISSAO"));
    prvDtOpcaoFGTS = DataLida(empregado("DT_OPCAO_FGTS"));
    prvTempoServico = prvDtAdmissao > 0 ? TempoServico(prvDtAdmissao, prvDtIniFerias) : 0;

    prvSalarioAtual = NumeroLido(empregado("SALARIO"));
    // The salary is the one in force on the day the vacation starts; when none is found, the
    // register's current salary takes its place.
    prvSalarioMes = fdm.RecuperaSalario(prvMatricula, DateToStr(prvDtIniFerias), kPadrao);
    if (prvSalarioMes == 0) prvSalarioMes = prvSalarioAtual;
    prvDiaRepouso = empregado("DIA_REPOUSO_REMUNERADO");

    prvIcReposicaoINSSFerias =
        Flag(fdm.RecuperaParametroEmpregado(prvMatricula, QStringLiteral("IC_REPOSICAO_INSS_FERIAS"), kPadrao));
    prvIcCargaHorariaPadrao =
        Flag(fdm.RecuperaParametroEmpregado(prvMatricula, QStringLiteral("IC_CARGA_HORARIA_PADRAO"), kPadrao));
    prvCargaHoraria = fdm.RecuperaCargaHoraria(prvMatricula, kPadrao);
    prvMsgEmpregado = fdm.RecuperaParametroEmpregado(prvMatricula, QStringLiteral("MENSAGEM"), kPadrao);

    const QString empregador = empregado("ID_EMPREGADOR");
    prvMsgEmpregador = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("MENSAGEM"), kPadrao);
    prvDadosIR = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("IC_DADOS_IR"), kPadrao).trimmed();
    prvMunicipio = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), kPadrao).trimmed();
}

void TCalculoFerias::Calcula()
{
    RecuperaDadosEmpregado();
    CalculaFerias();
}

// Reads what the two average steps last stored, so it may be used only after both have run for the
// current employee.
double TCalculoFerias::Medias() const { return R2(prvVrMediaHorasExtras + prvVrMediaAdicionalNoturno); }

// ---------------------------------------------------------------- calculation

void TCalculoFerias::CalculaFerias()
{
    Linhas.Limpa();
    prvBaseCalculoSF = 0;
    prvTotalCreditos = prvTotalDebitos = prvValorLiquido = 0;
    // A second run for the same employee starts from nothing too.
    prvReposicaoINSSFerias = 0;
    // Both conditions are needed: with the preference on, a vacation that starts on 30 September
    // 2015 is still paid by calendar days.
    prvObservarESocial = PreferenciaObservarEsocial() == u"S" &&
                         DiaInteiro(prvDtIniFerias) >= DiaInteiro(InicioESocial());

    // The order matters: the salary needs the end date, the third needs the averages, the doubling
    // needs the sold days, and INSS needs the day counts that CalculaAbonoPecuniario restores at
    // its end.
    CalculaDataFimFerias();
    CalculaSalarioFerias();
    ApuraMediaHorasExtras();
    ApuraMediaAdicionalNoturno();
    CalculaAdicionalFerias();
    CalculaAbonoPecuniario();
    CalculaDobraFerias();
    CalculaINSS();

    // Has to follow CalculaINSS, which sets the INSS given back as a credit, and precede the
    // alimony and the tax, which both start from this total.
    prvTotalCreditos = R2(prvSalarioFerias + prvAdicionalFerias + prvAbonoPecuniario + prvAdicionalFeriasAbono +
                          Medias() + prvReposicaoINSSFerias + prvVrDobraFerias + prvVrTercoDobraFerias);
    // The alimony comes first because the tax base deducts it. If the limit below reports a
    // change, the tax is computed again for the alimony that remains.
    ApuraPensaoAlimenticia();
    CalculaImpostoRenda();
    // The alimony takes at most what the receipt leaves once its INSS and income
    // tax are deducted.
    if (LimitaPensoesAoPagamento(prvRegArrayPensao, prvPensaoAlimenticia, prvTotalCreditos - prvINSSFeriasEmpregado,
                                 [this](double pensao) { return ImpostoRendaComPensao(pensao); }))
        CalculaImpostoRenda();
    CalculaFGTS();

    // No family allowance is paid on vacation.
    prvQtCotasSF = 0;
    prvVrSalarioFamilia = 0;
    // Only what the employee bears is deducted; FGTS and the employer's INSS stay out of the net
    // amount.
    prvTotalDebitos = R2(prvINSSFeriasEmpregado + prvImpostoRenda + prvPensaoAlimenticia);
    prvValorLiquido = R2(prvTotalCreditos - prvTotalDebitos);
}

void TCalculoFerias::CalculaDataFimFerias()
{
    // An empty mode counts as no sale, just like kAbonoNulo.
    const bool abono = !prvPagarAbono.trimmed().isEmpty() && !Modo(prvPagarAbono, ferias::kAbonoNulo);
    prvQtDiasAbono = ferias::CalculaDiasAbono(prvDiasFracionados, abono);
    prvDtFimFerias = ferias::CalculaDataFimFerias(prvDtIniFerias, prvDiasFracionados, prvQtDiasAbono);
    // The end date has just changed, so the second month has to be derived again before INSS reads
    // it.
    DefineReferencias();
}

void TCalculoFerias::CalculaSalarioFerias()
{
    prvSalarioFerias = 0;
    // Only the days granted are paid: none granted, nothing paid.
    if (prvDiasFracionados <= 0) return;
    ferias::ApuraDiasPorMes(prvDtIniFerias, prvDtFimFerias, prvDiasInicio, prvDiasFim);
    // Under eSocial a day is always a thirtieth: 3000 for 20 days gives 2000.00 in whatever month.
    // Otherwise 12 days of January and 8 of a 28-day February give 1161.29 + 857.14 = 2018.43.
    if (prvObservarESocial)
        prvSalarioFerias = R2(prvSalarioMes / 30 * (prvDiasInicio + prvDiasFim));
    else
        prvSalarioFerias = ferias::ValorDiasCalendario(prvSalarioMes, prvDtIniFerias,
                                                       std::max(DiaInteiro(prvDtIniFerias), DiaInteiro(prvDtFimFerias)));
}

namespace {

// The twelve months the averages of an acquisition period are taken over.
void PeriodoMedias(TDateTime inicioPeriodo, TDateTime& inicio, TDateTime& fim)
{
    // Whole months are taken, starting with the one in which the period begins: a period from 10
    // March 2023 is averaged from 1 March 2023 to 29 February 2024.
    inicio = PrimeiroDiaMes(inicioPeriodo);
    fim = DiaInteiro(UltimoDiaMes(calculo::IncrementaMes(inicio, 11)));
}

} // namespace

void TCalculoFerias::ApuraMediaHorasExtras()
{
    // Everything is cleared before the early return, so an employee with no twelfths earned gets
    // zeros and not the figures of an earlier run.
    prvRegArrayMediaHoraExtras = {};
    prvQtHorasExtrasDiurnas = prvVrHorasExtrasDiurnas = prvVrDSRHorasExtrasDiurnas = 0;
    prvQtHorasExtrasNoturnas = prvVrHorasExtrasNoturnas = prvVrDSRHorasExtrasNoturnas = 0;
    prvVrMediaHorasExtras = 0;
    if (fdm.CalculaAvosFerias(prvMatricula, prvDtIniPeriodo, prvDtFimPeriodo) == 0) return;

    TDateTime inicio = 0, fim = 0;
    PeriodoMedias(prvDtIniPeriodo, inicio, fim);
    const int divisor = DivisorMediasMeses(inicio, fim);
    // The hourly wage is that of the vacation's start, not of the months being averaged.
    const double salarioHora = fdm.CalculaSalarioHora(prvMatricula, DateToStr(prvDtIniFerias), kPadrao);
    CalculaMediaHorasExtras(prvMatricula, DateToStr(inicio), DateToStr(fim), prvRegArrayMediaHoraExtras,
                            DateToStr(prvDtIniFerias), salarioHora, QString::number(divisor));

    const TSomaHorasExtras s =
        SomaHorasExtras(prvRegArrayMediaHoraExtras.Quantidade(), prvRegArrayMediaHoraExtras);
    prvQtHorasExtrasDiurnas = s.QtDiurnas;
    prvVrHorasExtrasDiurnas = s.VrDiurnas;
    prvVrDSRHorasExtrasDiurnas = s.VrDSRDiurnas;
    prvQtHorasExtrasNoturnas = s.QtNoturnas;
    prvVrHorasExtrasNoturnas = s.VrNoturnas;
    prvVrDSRHorasExtrasNoturnas = s.VrDSRNoturnas;
    prvVrMediaHorasExtras = s.VrTotal;
}

void TCalculoFerias::ApuraMediaAdicionalNoturno()
{
    prvQtHorasAdNoturno = prvVrAdNoturno = prvVrDSRAdNoturno = prvVrMediaAdicionalNoturno = 0;
    if (fdm.CalculaAvosFerias(prvMatricula, prvDtIniPeriodo, prvDtFimPeriodo) == 0) return;

    TDateTime inicio = 0, fim = 0;
    PeriodoMedias(prvDtIniPeriodo, inicio, fim);
    const int divisor = DivisorMediasMeses(inicio, fim);
    const double salarioHora = fdm.CalculaSalarioHora(prvMatricula, DateToStr(prvDtIniFerias), kPadrao);
    TRegMediaAdicionalNoturno m;
    CalculaMediaAdicionalNoturno(prvMatricula, DateToStr(inicio), DateToStr(fim), m, DateToStr(prvDtIniFerias),
                                 salarioHora, QString::number(divisor));
    prvQtHorasAdNoturno = m.QtHoras;
    prvVrAdNoturno = R2(m.VrAdicional);
    prvVrDSRAdNoturno = R2(m.VrDSR);
    // Adds the parts already rounded, so that the total agrees with them to the cent.
    prvVrMediaAdicionalNoturno = R2(prvVrAdNoturno + prvVrDSRAdNoturno);
}

void TCalculoFerias::CalculaAdicionalFerias()
{
    // In the two salary modes the whole third is paid here and prvAdicionalFeriasAbono stays zero;
    // in the others this third covers only the rest days. For 3000, 30 days and no averages, the
    // first gives 1000.00, while a 30-day month in the second gives 666.67 here and 333.33 with
    // the sold days.
    if (Modo(prvPagarAbono, ferias::kAbonoSalarioFerias) || Modo(prvPagarAbono, ferias::kAbonoSalarioBase)) {
        // On the salary of the granted days, sold days included.
        prvAdicionalFerias = R2((R2(prvSalarioMes / 30 * prvDiasFracionados) + Medias()) / 3);
    } else {
        prvAdicionalFerias = R2((prvSalarioFerias + Medias()) / 3);
    }
}

void TCalculoFerias::CalculaAbonoPecuniario()
{
    prvAbonoPecuniario = prvAdicionalFeriasAbono = 0;
    // Extends the end by the sold days, so that the range covers all the days granted: 20 rest
    // days and 10 sold count as 30.
    const TDateTime fimAbono = DiaInteiro(prvDtFimFerias) + prvQtDiasAbono;
    if (prvQtDiasAbono > 0) {
        if (Modo(prvPagarAbono, ferias::kAbonoSalarioFerias) || Modo(prvPagarAbono, ferias::kAbonoSalarioBase)) {
            ferias::ApuraDiasPorMes(prvDtIniFerias, fimAbono, prvDiasInicio, prvDiasFim);
            const double h = R2(prvSalarioMes / 30 * prvDiasInicio) + R2(prvSalarioMes / 30 * prvDiasFim) + Medias();
            // Both modes take a third, but kAbonoSalarioBase first adds the vacation third to the
            // base: with h = 3000 the results are 1000.00 and (3000 + 1000) / 3 = 1333.33.
            if (Modo(prvPagarAbono, ferias::kAbonoSalarioFerias))
                prvAbonoPecuniario = R2(h / 3);
            else
                prvAbonoPecuniario = R2((h + R2(h / 3)) / 3);
        } else if (Modo(prvPagarAbono, ferias::kAbonoDias) || Modo(prvPagarAbono, ferias::kAbonoESocial)) {
            ferias::ApuraDiasPorMes(prvDtIniFerias, fimAbono, prvDiasInicio, prvDiasFim);
            // Here the averages join the monthly base and are prorated by days with the salary,
            // whereas the salary modes add them whole after the proration.
            const double g = prvSalarioMes + Medias();
            if (prvObservarESocial)
                prvAbonoPecuniario = R2(R2(g / 30 * prvDiasFracionados) / 3);
            else
                prvAbonoPecuniario = R2(ferias::ValorDiasCalendario(g, prvDtIniFerias, fimAbono) / 3);
            prvAdicionalFeriasAbono = R2(prvAbonoPecuniario / 3);
        }
    }
    // The later steps count the vacation's own days.
    ferias::ApuraDiasPorMes(prvDtIniFerias, prvDtFimFerias, prvDiasInicio, prvDiasFim);
}

void TCalculoFerias::CalculaDobraFerias()
{
    prvVrDobraFerias = prvVrTercoDobraFerias = 0;
    if (prvDobraFerias.trimmed() != u"S") return;
    // Repeats amounts that earlier steps left, sold days included, so it must follow them. The
    // thirds are doubled apart, in their own field.
    prvVrDobraFerias = R2(prvSalarioFerias + Medias() + prvAbonoPecuniario);
    prvVrTercoDobraFerias = R2(prvAdicionalFerias + prvAdicionalFeriasAbono);
}

void TCalculoFerias::CalculaINSS()
{
    // The allowance, its third and the doubling pay no INSS.
    prvBaseCalculoINSS = R2(prvSalarioFerias + prvAdicionalFerias + Medias());
    prvBaseCalculoINSSMesSeguinte = 0;
    prvAliqINSSEmpregado = prvAliqINSSEmpregador = 0;
    prvINSSFeriasEmpregado = prvINSSFeriasEmpregadoMesSeguinte = prvINSSFeriasEmpregador = 0;
    prvINSSFeriasEmpregadorMesSeguinte = 0;

    // Year and month are both compared, so a vacation from December into January counts as two
    // months.
    const bool mesmoMes = prvAnoRef == prvAnoSeg && prvMesRef == prvMesSeg;
    const int dias = prvDiasInicio + prvDiasFim;
    // The shares keep all their decimals; each contribution is rounded.
    const double baseInicio = mesmoMes || dias <= 0 ? prvBaseCalculoINSS : prvBaseCalculoINSS / dias * prvDiasInicio;
    // The base is shared by days: 2000 over 12 and 8 days gives 1200 and 800. With no days counted
    // the whole base stays in the first month.
    if (!mesmoMes && dias > 0) prvBaseCalculoINSSMesSeguinte = prvBaseCalculoINSS / dias * prvDiasFim;

    TRegINSS r = fdm.CalculaContribuicaoINSSEmpregador(baseInicio, prvAnoRef, prvMesRef, false, true, prvUF, kPadrao);
    prvAliqINSSEmpregador = r.Aliquota;
    prvINSSFeriasEmpregador = R2(r.Valor);
    if (!mesmoMes) {
        r = fdm.CalculaContribuicaoINSSEmpregador(prvBaseCalculoINSSMesSeguinte, prvAnoSeg, prvMesSeg, false, true,
                                                  prvUF, kPadrao);
        // Overwrites the first month's rate, so a vacation over two months keeps the rate of the
        // second.
        prvAliqINSSEmpregador = r.Aliquota;
        prvINSSFeriasEmpregadorMesSeguinte = std::max(0.0, R2(r.Valor));
        prvINSSFeriasEmpregador = R2(prvINSSFeriasEmpregador + R2(r.Valor));
    }
    prvINSSFeriasEmpregador = std::max(0.0, prvINSSFeriasEmpregador);

    r = fdm.CalculaContribuicaoINSSEmpregado(baseInicio, prvAnoRef, prvMesRef, false, true, prvUF, kPadrao);
    prvAliqINSSEmpregado = r.Aliquota;
    prvINSSFeriasEmpregado = R2(r.Valor);
    if (!mesmoMes) {
        // With prvIgualarAliquotas the second share is computed with the first month's table, so a
        // change of table between the months has no effect on the employee's part.
        const QString ano = prvIgualarAliquotas ? prvAnoRef : prvAnoSeg;
        const QString mes = prvIgualarAliquotas ? prvMesRef : prvMesSeg;
        r = fdm.CalculaContribuicaoINSSEmpregado(prvBaseCalculoINSSMesSeguinte, ano, mes, false, true, prvUF, kPadrao);
        prvAliqINSSEmpregado = r.Aliquota;
        prvINSSFeriasEmpregadoMesSeguinte = R2(r.Valor);
        prvINSSFeriasEmpregado = R2(prvINSSFeriasEmpregado + prvINSSFeriasEmpregadoMesSeguinte);
    }
    prvINSSFeriasEmpregado = std::max(0.0, prvINSSFeriasEmpregado);
    prvINSSFeriasEmpregadoMesSeguinte = std::max(0.0, prvINSSFeriasEmpregadoMesSeguinte);

    // The limit falls on the sum of both months, against the maximum of the month of the start, so
    // it has to come after the second month is added.
    prvINSSFeriasEmpregador = LimitaContribuicao(
        prvINSSFeriasEmpregador,
        fdm.RecuperaContribuicaoMaximaINSS(prvAnoRef, prvMesRef, QStringLiteral("empregador"), kPadrao));
    prvINSSFeriasEmpregado = LimitaContribuicao(
        prvINSSFeriasEmpregado,
        fdm.RecuperaContribuicaoMaximaINSS(prvAnoRef, prvMesRef, QStringLiteral("empregado"), kPadrao));

    // Taken after the limit, so the credit equals the INSS deducted from the employee and the two
    // cancel out in the net amount.
    prvReposicaoINSSFerias = prvIcReposicaoINSSFerias == u"S" ? prvINSSFeriasEmpregado : 0;
    prvValorGPS = R2(prvINSSFeriasEmpregado + prvINSSFeriasEmpregador);
}

void TCalculoFerias::ApuraPensaoAlimenticia()
{
    prvBaseCalculoPensao = prvPensaoAlimenticia = 0;
    prvRegArrayPensao = {};

    prvBaseCalculoPensao = R2(prvSalarioFerias + Medias() + prvAdicionalFerias);
    prvRegArrayPensao = fdm.RecuperaRegArrayPensao(prvMatricula, prvAnoRef, prvMesRef, QStringLiteral("IC_FERIAS"),
                                                   kPadrao);
    // With no alimony registered for vacations the amount stays at the zero set above; the base
    // remains available.
    if (prvRegArrayPensao.Quantidade == 0) return;
    calculo::TBasesPensao bases;
    bases.RendaBruta = prvTotalCreditos;
    bases.RendaLiquida = prvBaseCalculoPensao - prvINSSFeriasEmpregado;
    // A fraction of the same month already processed withheld the month's fixed amount.
    bases.FixoDescontadoEmOutroPagamento = fdm.RecuperaPensoesFixasFerias(prvMatricula, prvAnoRef, prvMesRef, kPadrao);
    // The tax depends on the alimony, and the alimony may depend on income after tax, so the
    // calculation receives a function that gives the tax for whatever alimony it tries.
    prvPensaoAlimenticia =
        fdm.CalculaPensoes(prvRegArrayPensao, prvAnoRef, prvMesRef, prvUF, bases,
                           [this](double pensao) { return ImpostoRendaComPensao(pensao); }, kPadrao);
}

// Gives the tax for a trial alimony and assigns no member itself, so it can be called repeatedly
// while the alimony is being settled. The base is handed out only when a pointer is passed.
double TCalculoFerias::ImpostoRendaComPensao(double pensao, double* baseIRRF)
{
    // The sold days are never taxable income; their third is from May 2022.
    double base = prvTotalCreditos - prvAbonoPecuniario - prvINSSFeriasEmpregado - pensao;
    if (DiaInteiro(prvDtIniFerias) < DiaInteiro(InicioTercoAbonoTributavel())) base -= prvAdicionalFeriasAbono;
    base = std::max(0.0, R2(base));
    if (baseIRRF) *baseIRRF = base;
    double imposto = R2(fdm.CalculaImpostoRenda(base, prvQtDependentes, prvAnoRef, prvMesRef, kPadrao));

    // The simplified discount replaces every deduction, so it is on the gross
    // taxable income.
    const double rendimento = std::max(0.0, R2(prvTotalCreditos - prvAbonoPecuniario));
    if (DiaInteiro(prvDtIniFerias) >= DiaInteiro(InicioImpostoSimplificado())) {
        const double simplificado =
            R2(fdm.CalculaImpostoRendaSimplificado(rendimento, prvAnoRef, prvMesRef, kPadrao));
        // A zero from the simplified form is a valid result and means no tax, even when the normal
        // form gives some.
        if (simplificado == 0)
            imposto = 0;
        else if (simplificado < imposto)
            imposto = simplificado;
    }
    // The reduction applies to whichever form was chosen, and is looked up by gross taxable
    // income, not by the base after deductions.
    imposto = R2(fdm.CalculaImpostoRendaReduzido(prvAnoRef, prvMesRef, rendimento, imposto));
    // A tax equal to the minimum is dropped as well; only a higher one is withheld.
    return imposto > ValorMinimoIR() ? imposto : 0;
}

void TCalculoFerias::CalculaImpostoRenda()
{
    // The base is stored only here, for the alimony finally settled, so trial calls leave
    // prvBaseCalculoIRRF alone.
    prvImpostoRenda = ImpostoRendaComPensao(prvPensaoAlimenticia, &prvBaseCalculoIRRF);
}

void TCalculoFerias::CalculaFGTS()
{
    prvBaseCalculoFGTS = prvAliqFGTS = prvVrFGTS = 0;
    // No option date, or a vacation that starts before it, leaves base, rate and amount at zero.
    if (DiaInteiro(prvDtOpcaoFGTS) <= 0 || DiaInteiro(prvDtIniFerias) < DiaInteiro(prvDtOpcaoFGTS)) return;
    prvBaseCalculoFGTS = R2(prvSalarioFerias + prvAdicionalFerias + Medias());
    prvAliqFGTS = kAliquotaFGTS;
    // The rate is a percentage: a base of 2666.67 gives 213.33.
    prvVrFGTS = R2(kAliquotaFGTS / 100 * prvBaseCalculoFGTS);
}
