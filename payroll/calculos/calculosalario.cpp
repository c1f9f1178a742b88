/*
 * Works out one employee's monthly salary: the days it pays, the cost of absences, overtime and
 * night premium, contributions, alimony, income tax, family allowance, FGTS and totals.
 * CarregaEmpregado reads the register, then CalculaMes runs the steps, which leave their results
 * in fields for CalculaEncargos to bring together. Rules that changed over time are chosen by
 * comparing the first day of the reference month with the month a rule starts. The payslip lines
 * made here are those of the month's recorded credits and debits. The one direct change to the
 * database is the deletion of old vacation adjustments.
 */
#include "payroll/calculos/calculosalario.h"
#include "core/base/datas.h"
#include "core/calculo/calculosmensais.h"
#include "core/base/numeros.h"
#include "core/base/preferenciasoperacionais.h"
#include "core/dac/udac.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
#include "registers/calculos/acordosemergenciais.h"
#include "registers/calculos/basesmes.h"
#include "registers/dados/afastamentos_banco.h"
#include "registers/dados/calculohoras_banco.h"
#include "registers/dados/diferencasferias_banco.h"
#include "registers/calculos/mediashoras.h"
#include "registers/dados/mediashoras_banco.h"
#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {

const QString kPadrao = QStringLiteral("Default");

// Dated rules of the month's salary.
// From this month an absence costs the salary of the month over its calendar days.
TDateTime InicioFaltasDiasCalendario() { return EncodeDate(2015, 10, 1); }
// Vacations before this month are valued by each month's length whatever the
// "Observar eSocial" preference says.
TDateTime InicioESocial() { return EncodeDate(2015, 10, 1); }

double Arredonda(double v) { return ArredondaValor(v, 2); }

// An empty parameter counts as "N", so the calculation only has to test for "S".
QString Flag(const QString& valor) { return valor.trimmed() == u"S" ? QStringLiteral("S") : QStringLiteral("N"); }

} // namespace

// Has to run before any step: they take the month, the year and the first and last day from
// Referencia.
void TCalculoSalario::DefineReferencia(int mes, int ano) { Referencia = PeriodoReferencia(mes, ano, false); }

// Touches neither the reference month nor the calculation options. The two groups of differences
// have clearing methods of their own because the steps that fill them also start by clearing them
// and may then return without a result.
void TCalculoSalario::LimpaVariaveis()
{
    TCalculoProcessamento::LimpaVariaveis();
    prvDtAdmissao.clear();
    prvDtRescisao.clear();
    SalarioAtual = SalarioMes = 0;
    prvMsgEmpregado.clear();
    prvMsgEmpregador.clear();
    prvTempoServico = 0;
    prvUF.clear();
    prvMunicipio.clear();
    prvQtDependentes = 0;
    prvIcObservaPisoSalarial.clear();
    prvIcReposicaoINSSSalario.clear();
    prvAliqValeTrans = prvAliqMoradia = 0;
    prvDadosIR.clear();

    prvQtDiasMes = prvQtDiasFerias = prvQtDiasLicencaMaternidade = prvQtDiasLicencaNaoRemunerada = 0;
    prvQtDiasAuxilioDoenca = prvQtDiasAuxilioAcidentario = prvQtDiasSuspensao = prvQtDiasReducao = 0;
    prvQtDiasSalario = 0;
    prvMesAdmissao = prvMesRescisao = false;
    prvTsSuspensaoContrato.clear();
    prvTsReducaoSalarial.clear();
    prvVrAjudaSuspensao = prvSalarioReduzido = prvVrAjudaReducao = 0;
    prvINSSEmpregadoFerias = prvINSSEmpregadorFerias = 0;
    prvVrFeriasGozadasMes = prvVrAdicionalFeriasGozadasMes = prvBaseINSSFerias = 0;
    prvPeriodosAfastamento.clear();

    prvQtDiasFaltas = prvQtDSR = 0;
    prvFaltas = prvQtHorasAtraso = prvAtrasos = prvDSR = 0;

    LimpaDiferencasFerias();
    LimpaDiferencasMediasDecimo();

    prvRegArrayHoraExtra = {};
    prvVrHorasExtras = 0;
    prvQtHorasExtrasDiurnas = prvVrHorasExtrasDiurnas = prvVrDSRHorasExtrasDiurnas = 0;
    prvQtHorasExtrasNoturnas = prvVrHorasExtrasNoturnas = prvVrDSRHorasExtrasNoturnas = 0;
    prvVrAdicionalNoturno = prvQtHorasAdNoturno = prvVrAdNoturno = prvVrDSRAdNoturno = 0;

    prvSalario = prvSalarioBase = 0;
    prvQtDiasSalarioReduzido = 0;
    prvValeTransporte = prvMoradia = prvSalarioMaternidade = prvAuxilioAcidentario = 0;
    prvCreditosComINSS = prvCreditosComIRRF = prvCreditosComFGTS = 0;
    prvRegINSS = {};
    prvAliqINSSEmpregador = prvAliqINSSEmpregado = 0;
    prvBaseCalculoINSSEmpregador = prvBaseCalculoINSSEmpregado = 0;
    prvINSSEmpregador = prvINSSEmpregado = prvReposicaoINSSSalario = prvValorGPS = 0;
    prvRegArrayPensao = {};
    prvBaseCalculoPensao = prvPensaoAlimenticia = 0;
    prvBaseCalculoIRRF = prvImpostoRenda = 0;
    prvQtCotasSF = 0;
    prvBaseCalculoSF = prvBaseCalculoSFFerias = prvVrSalarioFamilia = 0;
    prvDtOpcaoFGTS = prvDtRefFGTS = 0;
    prvAliqFGTS = prvBaseCalculoFGTS = prvFGTS = prvIcFGTS = 0;
    prvBaseCalculoSAT = prvSAT = 0;
    prvTotalCreditos = prvTotalDebitos = prvValorLiquido = 0;
    prvAdiantamentoSalarial = 0;
    prvDebitosSalario = {};
}

void TCalculoSalario::LimpaDiferencasFerias()
{
    prvDifSalarioFerias = prvDifTercoFerias = prvDifAbonoPecuniario = 0;
    prvDifTercoAbono = prvDifDobraFerias = prvDifTercoDobraFerias = 0;
}

void TCalculoSalario::LimpaDiferencasMediasDecimo()
{
    prvDifQtHorasExtrasDiurnas = prvDifVrHorasExtrasDiurnas = prvDifVrDSRHorasExtrasDiurnas = 0;
    prvDifQtHorasExtrasNoturnas = prvDifVrHorasExtrasNoturnas = prvDifVrDSRHorasExtrasNoturnas = 0;
    prvDifQtHorasAdNoturno = prvDifVrAdNoturno = prvDifVrDSRAdNoturno = 0;
}

// Raises an exception instead of answering with a zero date, from which the time of service would
// come out as that of a very old contract and a month of admission would be paid whole.
TDateTime TCalculoSalario::DataAdmissao() const
{
    TDateTime d;
    if (!TryStrToDate(prvDtAdmissao, d))
        throw Exception(QStringLiteral("A data de admissão do empregado %1 (%2) não está informada ou não é "
                                       "válida: corrija o cadastro do empregado.")
                            .arg(prvMatricula, prvNoEmpregado));
    return std::trunc(d);
}

// Both ends count: 1 to 31 March gives 31 - 1 + 1 = 31. This is not prvQtDiasMes, the divisor of
// the salary, which stays at 30 for an ordinary month.
int TCalculoSalario::DiasCalendario() const
{
    return DiaInteiro(UltimoDiaMes(Referencia.Inicio)) - DiaInteiro(Referencia.Inicio) + 1;
}

// ---------------------------------------------------------------- employee

void TCalculoSalario::CarregaEmpregado()
{
    LePagamentosEmpregado();
    GuardaLeiturasEmpregado();
    prvDtAdmissao.clear();
    prvDtRescisao.clear();
    SalarioAtual = SalarioMes = 0;
    prvMsgEmpregado.clear();
    prvMsgEmpregador.clear();
    prvTempoServico = 0;
    prvAliqValeTrans = prvAliqMoradia = 0;

    const auto empregado = [&](const char* coluna) {
        return fdm.RecuperaEmpregado(prvMatricula, QLatin1String(coluna), kPadrao).trimmed();
    };
    prvDtAdmissao = empregado("DT_ADMISSAO");
    prvDtRescisao = empregado("DT_DEMISSAO");
    prvAliqValeTrans = NumeroLido(empregado("PC_VALE_TRANSPORTE"));
    prvAliqMoradia = NumeroLido(empregado("PC_MORADIA"));
    // A name the caller has set is kept. This comes before DataAdmissao, whose error message shows
    // the name.
    if (prvNoEmpregado.isEmpty()) prvNoEmpregado = empregado("NOME");
    // Counted up to the end of the reference month. CalculaEncargos compares it with 30, or 28 in
    // February, before it applies the wage floor.
    prvTempoServico = TempoServico(DataAdmissao(), Referencia.Fim);

    prvQtDependentes = fdm.RecuperaQtDependentesIR(prvMatricula, Ano(), Mes(), kPadrao);

    // SalarioAtual is the salary in the register; SalarioMes is the one on the last day of the
    // reference month, so a past month can be worked out on the salary it had then. When that
    // lookup gives 0, the register's salary takes its place.
    SalarioAtual = NumeroLido(empregado("SALARIO"));
    SalarioMes = fdm.RecuperaSalario(prvMatricula, DateToStr(Referencia.Fim), kPadrao);
    if (SalarioMes == 0) SalarioMes = SalarioAtual;

    prvIcObservaPisoSalarial =
        Flag(fdm.RecuperaParametroEmpregado(prvMatricula, QStringLiteral("IC_OBSERVA_PISO_SALARIAL"), kPadrao));
    prvIcReposicaoINSSSalario =
        Flag(fdm.RecuperaParametroEmpregado(prvMatricula, QStringLiteral("IC_REPOSICAO_INSS_SALARIO"), kPadrao));
    prvMsgEmpregado = fdm.RecuperaParametroEmpregado(prvMatricula, QStringLiteral("MENSAGEM"), kPadrao);

    // The employer's parameters are found through the employee's own record, so the employer's
    // number is read first.
    const QString empregador = empregado("ID_EMPREGADOR");
    prvMsgEmpregador = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("MENSAGEM"), kPadrao);
    prvDadosIR = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("IC_DADOS_IR"), kPadrao).trimmed();
    prvMunicipio = fdm.RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), kPadrao).trimmed();
    prvUF = fdm.RecuperaUFSalarioMinimo(prvMatricula, kPadrao);
}

// ---------------------------------------------------------------- differences

void TCalculoSalario::VerificaDiferencasFerias()
{
    // Cleared before the option is tested, so that switching the differences off also removes
    // those of an earlier calculation.
    LimpaDiferencasFerias();
    if (NaoCalcularDiferencasFerias) return;

    const QString observar =
        Referencia.Inicio < InicioESocial() ? QStringLiteral("N") : PreferenciaObservarEsocial();
    TRegDiferencasFerias d;
    CalculaDiferencasFerias(fdm, prvMatricula, Ano(), Mes(), d, observar);
    prvDifSalarioFerias = d.VrDifFerias;
    prvDifTercoFerias = d.VrDifTerco;
    prvDifAbonoPecuniario = d.VrDifAbono;
    prvDifTercoAbono = d.VrDifTercoAbono;
    prvDifDobraFerias = d.VrDifDobra;
    prvDifTercoDobraFerias = d.VrDifTercoDobra;

    // The differences are paid on this payslip; adjustments an earlier processing
    // left among the recurring credits would pay them twice.
    if (prvDifSalarioFerias != 0) ExcluiAcertosFerias(d.Ano, d.Mes);
}

// Finds the rows by the beginning of their text: for the vacation of March 2024 it starts with
// "Férias 3/2024 - ", the month without a leading zero. The wording here therefore has to stay
// equal to the one the rows were written with. Two pay items by two wordings make four deletions,
// all in one transaction, so either all of them take effect or none.
void TCalculoSalario::ExcluiAcertosFerias(int ano, int mes)
{
    const QString referencia = QStringLiteral("Férias %1/%2 - ").arg(mes).arg(ano);
    const QString historicos[] = {referencia + QStringLiteral("Acerto automático reajuste salarial ("),
                                  referencia + QStringLiteral("Acerto reajuste salarial (")};
    const QString rubricas[] = {QStringLiteral("3.099"), QStringLiteral("3.090")};
    try {
        fdm.StartUpdateTransaction();
        for (const QString& rubrica : rubricas)
            for (const QString& historico : historicos)
                fdm.ComandoExecute(QStringLiteral(" delete from MOVIMENTO   where MATRICULA  = ") +
                                       ChaveSQL(prvMatricula) + QStringLiteral("    and HISTORICO  like ") +
                                       TextoSQL(historico + u'%') + QStringLiteral("    and ID_RUBRICA = ") +
                                       TextoSQL(rubrica),
                                   QStringLiteral("Update"));
        fdm.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        // A rollback that fails too is passed over, so that the message below still tells the
        // error that stopped the deletion.
        try {
            fdm.RollbackUpdateTransaction();
        } catch (const std::exception&) {
        }
        throw Exception(QStringLiteral("Erro ao excluir os acertos de reajuste salarial das férias %1/%2 do "
                                       "empregado %3: %4")
                            .arg(mes)
                            .arg(ano)
                            .arg(prvMatricula, QString::fromUtf8(e.what())));
    }
}

// Acts in December only, when the whole year is known; the 13th's second instalment averages no
// further than 30 November. In other months, or with the option off, the differences stay at zero
// and DiferencasMediasDecimo adds nothing to the payslip.
void TCalculoSalario::VerificaDiferencasMediasDecimo()
{
    LimpaDiferencasMediasDecimo();
    if (NaoRecalcularMediasDecimo || Referencia.Mes != 12) return;

    // The year's averages over the months of the year the contract covers: a
    // fixed twelve would underpay the year of the admission.
    TDateTime inicio, fim;
    PeriodoMediasDecimo(Referencia.Ano, DataAdmissao(), inicio, fim);
    const int divisor = DivisorMediasMeses(inicio, fim);
    // No month of the year to average: the differences stay at zero and nothing is divided by
    // zero.
    if (divisor <= 0) return;
    TRegMediasDecimo m;
    CalculaDiferencaMediasDecimo(prvMatricula, Mes(), Ano(), m, QString(), 0, QString::number(divisor));
    prvDifQtHorasExtrasDiurnas = m.QtHorasDiurnas;
    prvDifVrHorasExtrasDiurnas = m.VrHorasDiurnas;
    prvDifVrDSRHorasExtrasDiurnas = m.VrDSRDiurnas;
    prvDifQtHorasExtrasNoturnas = m.QtHorasNoturnas;
    prvDifVrHorasExtrasNoturnas = m.VrHorasNoturnas;
    prvDifVrDSRHorasExtrasNoturnas = m.VrDSRNoturnas;
    prvDifQtHorasAdNoturno = m.QtHoras;
    prvDifVrAdNoturno = m.VrAdicional;
    prvDifVrDSRAdNoturno = m.VrDSR;
}

// ---------------------------------------------------------------- month situation

void TCalculoSalario::ApuraSituacaoMes()
{
    // Everything is reset first because the agreements below are added up with += and other fields
    // are filled only under a condition: a second calculation would otherwise add to the first.
    prvMesAdmissao = prvMesRescisao = false;
    prvQtDiasSuspensao = prvQtDiasReducao = 0;
    prvVrAjudaSuspensao = prvVrAjudaReducao = prvSalarioReduzido = 0;
    prvQtDiasFerias = prvQtDiasLicencaMaternidade = prvQtDiasLicencaNaoRemunerada = 0;
    prvQtDiasAuxilioDoenca = prvQtDiasAuxilioAcidentario = prvQtDiasSalario = 0;
    prvINSSEmpregadoFerias = prvINSSEmpregadorFerias = 0;
    prvVrFeriasGozadasMes = prvVrAdicionalFeriasGozadasMes = prvBaseINSSFerias = 0;
    prvTsSuspensaoContrato.clear();
    prvTsReducaoSalarial.clear();
    prvPeriodosAfastamento.clear();

    const TDateTime primeiro = std::trunc(Referencia.Inicio);
    const TDateTime ultimo = std::trunc(Referencia.Fim);
    const int diasCalendario = DiasCalendario();
    TDateTime inicio = primeiro, fim = ultimo;
    // The divisor starts at 30 and changes to the calendar days as soon as vacation, leave,
    // suspension, reduction, admission or termination breaks the month. A whole month thus pays
    // 30/30 whatever its length. With 10 days of vacation in a 31-day month, a salary of 3.100,00
    // pays 3.100 / 31 x 21 = 2.100,00.
    prvQtDiasMes = 30;

    // Vacation days of the month, as the vacation rows share them out.
    prvQtDiasFerias = InteiroLido(ExtraiCampo(fdm.VerificaFeriasMes(prvMatricula, Ano(), Mes(), kPadrao, false), 1,
                                          QStringLiteral(";")));
    if (prvQtDiasFerias > 0) prvQtDiasMes = diasCalendario;

    // Days before the admission and after the termination are not paid; when both
    // fall in the month, both are left out.
    int diasAntes = 0, diasDepois = 0;
    TDateTime rescisao;
    if (TryStrToDate(prvDtRescisao, rescisao) && RetornaAno(rescisao) == Referencia.Ano &&
        RetornaMes(rescisao) == Referencia.Mes) {
        prvMesRescisao = true;
        fim = std::trunc(rescisao);
        // A termination on 20 March leaves 31 - 20 = 11 days unpaid. One on the 31st leaves none,
        // and by itself does not change the divisor.
        diasDepois = DiaInteiro(ultimo) - DiaInteiro(fim);
        if (diasDepois > 0) prvQtDiasMes = diasCalendario;
    }
    const TDateTime admissao = DataAdmissao();
    // An admission on the first day is an ordinary month, as no day is lost; one on 10 April
    // leaves 9 days out. The upper limit is `fim`, already moved back to the termination, so this
    // test has to follow that one.
    if (DiaInteiro(admissao) > DiaInteiro(primeiro) && DiaInteiro(admissao) <= DiaInteiro(fim)) {
        prvMesAdmissao = true;
        prvQtDiasMes = diasCalendario;
        diasAntes = DiaInteiro(admissao) - DiaInteiro(primeiro);
        inicio = admissao;
    }
    const int diasFora = diasAntes + diasDepois;

    // The days the salary does not pay, counted as the termination's balance counts
    // them: a day of vacation, leave or suspension comes off once.
    const TDiasSemSalario semSalario = DiasSemSalario(fdm, prvMatricula, inicio, fim, prvQtDiasFerias);
    prvQtDiasLicencaMaternidade = semSalario.LicencaMaternidade;
    prvQtDiasLicencaNaoRemunerada = semSalario.LicencaNaoRemunerada;
    prvQtDiasAuxilioDoenca = semSalario.AuxilioDoenca;
    prvQtDiasAuxilioAcidentario = semSalario.AuxilioAcidentario;
    // Kept for ApuraFaltas, which does not charge an absence on a day of leave.
    prvPeriodosAfastamento = semSalario.Afastamentos;
    for (int dias : {prvQtDiasLicencaMaternidade, prvQtDiasLicencaNaoRemunerada, prvQtDiasAuxilioDoenca,
                     prvQtDiasAuxilioAcidentario, semSalario.Suspensao})
        if (dias > 0) prvQtDiasMes = diasCalendario;

    // Agreements: "days;salary;aid" (suspension), "days;salary;reduced salary;aid"
    // (reduction), the amounts prorated by the month's calendar days.
    const QString separador = QStringLiteral(";");
    VerificaSuspensaoContratoMes(fdm, prvMatricula, Ano(), Mes(), prvTsSuspensaoContrato);
    for (const QString& linha : prvTsSuspensaoContrato) {
        // Set before the division two lines below, which needs the calendar days: an aid of
        // 1.000,00 for 15 days of a 30-day month adds 500,00. The suspended days counted here are
        // not taken off the salary again further down, since semSalario already holds them.
        prvQtDiasMes = diasCalendario;
        const int dias = InteiroLido(ExtraiCampo(linha, 1, separador));
        prvQtDiasSuspensao += dias;
        prvVrAjudaSuspensao += Arredonda(NumeroLido(ExtraiCampo(linha, 3, separador)) / prvQtDiasMes * dias);
    }
    VerificaReducaoJornadaMes(fdm, prvMatricula, Ano(), Mes(), prvTsReducaoSalarial);
    // Reduced days leave the ordinary salary and are paid through prvSalarioReduzido instead: a
    // reduced salary of 1.500,00 for 10 days of a 30-day month adds 500,00, and the aid in the
    // fourth field is kept apart from it.
    for (const QString& linha : prvTsReducaoSalarial) {
        prvQtDiasMes = diasCalendario;
        const int dias = InteiroLido(ExtraiCampo(linha, 1, separador));
        prvQtDiasReducao += dias;
        prvSalarioReduzido += Arredonda(NumeroLido(ExtraiCampo(linha, 3, separador)) / prvQtDiasMes * dias);
        prvVrAjudaReducao += Arredonda(NumeroLido(ExtraiCampo(linha, 4, separador)) / prvQtDiasMes * dias);
    }
    prvVrAjudaSuspensao = Arredonda(prvVrAjudaSuspensao);
    prvSalarioReduzido = Arredonda(prvSalarioReduzido);
    prvVrAjudaReducao = Arredonda(prvVrAjudaReducao);

    // An admission on 11 April with 5 days of reduced hours pays 30 - 10 - 5 = 15 days of ordinary
    // salary. Days taken off for several reasons can exceed the month, and the result then stops
    // at 0.
    prvQtDiasSalario = prvQtDiasMes - diasFora - semSalario.Total() - prvQtDiasReducao;
    if (prvQtDiasSalario < 0) prvQtDiasSalario = 0;
    // Outside a month of termination at most 30 days are paid, even when the divisor is 31.
    if (prvQtDiasSalario > 30 && !prvMesRescisao) prvQtDiasSalario = 30;

    // The vacation of the month as its rows share it out: nothing is prorated again
    // here, so each vacation enters the months it covers once.
    if (prvQtDiasFerias > 0) {
        const QString transacao = QStringLiteral("default");
        prvINSSEmpregadoFerias =
            fdm.RecuperaINSSFerias(prvMatricula, Ano(), Mes(), QStringLiteral("Empregado"), transacao);
        prvINSSEmpregadorFerias =
            fdm.RecuperaINSSFerias(prvMatricula, Ano(), Mes(), QStringLiteral("Empregador"), transacao);
        prvVrFeriasGozadasMes = CalculaValorFeriasMes(prvMatricula, Ano(), Mes());
        prvVrAdicionalFeriasGozadasMes = CalculaValorTercoFeriasMes(prvMatricula, Ano(), Mes());
        // Vacation pay plus its third. The sum enters the INSS and FGTS bases and stands on both
        // sides of the totals in CalculaEncargos.
        prvBaseINSSFerias = Arredonda(prvVrFeriasGozadasMes + prvVrAdicionalFeriasGozadasMes);
    }
}

// ---------------------------------------------------------------- absences

double TCalculoSalario::ValorDias(int dias) const
{
    // What a number of days is worth for absences and lost rest. With a salary of 3.100,00, two
    // days of March 2024 cost 3.100 / 31 x 2 = 200,00; in a whole March of 2015, divided by 30,
    // they cost 206,67.
    const int diasCalendario = DiasCalendario();
    // Before October 2015 a 30- or 31-day month divides by the month's divisor;
    // February always by its calendar days.
    const int divisor = Referencia.Inicio >= InicioFaltasDiasCalendario() || Referencia.Mes == 2
                            ? diasCalendario
                            : prvQtDiasMes;
    if (divisor <= 0) return 0;
    return Arredonda(SalarioMes / divisor * dias);
}

void TCalculoSalario::ApuraFaltas()
{
    // Lateness is charged by the hour, on the hourly salary at the end of the month, while
    // absences and lost paid rest are charged by the day. The three amounts stay apart and come
    // off the bases and the pay later.
    const double salarioHora = fdm.CalculaSalarioHora(prvMatricula, DateToStr(Referencia.Fim), kPadrao);
    // Counted as the termination's balance counts them: none on a day of leave,
    // vacation or holiday.
    const calculo::TFaltasDescontadas f =
        FaltasDescontaveisMes(fdm, prvMatricula, Referencia.Inicio, Referencia.Fim, prvPeriodosAfastamento);
    // Needs ApuraSituacaoMes to have run: it supplies the periods of leave used above and the
    // divisor ValorDias uses in the older months.
    prvQtDiasFaltas = f.Dias;
    prvFaltas = ValorDias(prvQtDiasFaltas);
    prvQtHorasAtraso = f.Horas;
    prvAtrasos = Arredonda(prvQtHorasAtraso * salarioHora);
    prvQtDSR = f.Repousos;
    prvDSR = ValorDias(prvQtDSR);
}

// ---------------------------------------------------------------- overtime and night premium

void TCalculoSalario::ApuraHorasExtras()
{
    prvVrHorasExtras = 0;
    prvQtHorasExtrasDiurnas = prvVrHorasExtrasDiurnas = prvVrDSRHorasExtrasDiurnas = 0;
    prvQtHorasExtrasNoturnas = prvVrHorasExtrasNoturnas = prvVrDSRHorasExtrasNoturnas = 0;
    prvRegArrayHoraExtra = fdm.RecuperaRegArrayHoraExtra(prvMatricula, Ano(), Mes(), kPadrao);

    // The slots already hold the month's amounts, so they are only summed by day and by night,
    // with no average or divisor as in the 13th.
    const TSomaHorasExtras s = SomaHorasExtras(prvRegArrayHoraExtra.Quantidade, prvRegArrayHoraExtra);
    prvQtHorasExtrasDiurnas = s.QtDiurnas;
    prvVrHorasExtrasDiurnas = s.VrDiurnas;
    prvVrDSRHorasExtrasDiurnas = s.VrDSRDiurnas;
    prvQtHorasExtrasNoturnas = s.QtNoturnas;
    prvVrHorasExtrasNoturnas = s.VrNoturnas;
    prvVrDSRHorasExtrasNoturnas = s.VrDSRNoturnas;
    prvVrHorasExtras = s.VrTotal;
}

void TCalculoSalario::ApuraAdicionalNoturno()
{
    prvVrAdicionalNoturno = prvQtHorasAdNoturno = prvVrAdNoturno = prvVrDSRAdNoturno = 0;

    bool daJornada = false;
    if (CalcularAdicionalNoturno) {
        // "hours;value" from the weekly schedule; no paid-rest part.
        QString resposta;
        CalculaAdicionalNoturnoJornada(fdm, prvMatricula, Ano(), Mes(), resposta);
        const QString separador = QStringLiteral(";");
        const double horas = NumeroLido(ExtraiCampo(resposta, 1, separador));
        const double valor = NumeroLido(ExtraiCampo(resposta, 2, separador));
        // The schedule and the recorded night work are alternatives and are never added together.
        // An answer of "10;150" is taken with no paid-rest part, which stays at the zero set
        // above; one of "0;0" falls through to the recorded work.
        if (horas != 0 || valor != 0) {
            prvQtHorasAdNoturno = horas;
            prvVrAdNoturno = Arredonda(valor);
            daJornada = true;
        }
    }
    // Without the option, or a schedule without night hours: the night work recorded
    // for the month.
    if (!daJornada) {
        const TRegAdNoturno r = fdm.RecuperaRegAdNoturno(prvMatricula, Ano(), Mes(), kPadrao);
        prvQtHorasAdNoturno = r.QtHorasNoturnas;
        prvVrAdNoturno = Arredonda(r.VrAdicional);
        prvVrDSRAdNoturno = Arredonda(r.VrReflexoDSR);
    }
    prvVrAdicionalNoturno = Arredonda(prvVrAdNoturno + prvVrDSRAdNoturno);
}

// ---------------------------------------------------------------- credits and debits

void TCalculoSalario::RecuperaCreditosMes()
{
    // The totals start from zero here, and CalculaEncargos later adds the salary and the other
    // credits on top of prvTotalCreditos. The credits for INSS, income tax and FGTS are three
    // separate sums: a credit of 200,00 marked for INSS only raises the contribution base and
    // neither of the other two.
    prvTotalCreditos = prvCreditosComINSS = prvCreditosComIRRF = prvCreditosComFGTS = 0;
    const std::unique_ptr<TADQuery> q =
        MovimentosSalario(Referencia.Inicio, Referencia.Fim, QStringLiteral("3"), false);
    Linhas.IniciaNumeracao(200);
    for (q->First(); !q->Eof(); q->Next()) {
        // Rounded row by row, so that the total is a sum of amounts in whole cents.
        const double valor = Arredonda(q->FieldByName(QStringLiteral("VR_MOVIMENTO"))->AsFloat());
        prvTotalCreditos += valor;
        const auto incide = [&](const char* coluna) {
            return q->FieldByName(QLatin1String(coluna))->AsString().trimmed() == u"S";
        };
        if (incide("IC_INSS")) prvCreditosComINSS += valor;
        if (incide("IC_IRRF")) prvCreditosComIRRF += valor;
        if (incide("IC_FGTS")) prvCreditosComFGTS += valor;
        AdicionaMovimento(*q, QStringLiteral("C"));
    }
    prvTotalCreditos = Arredonda(prvTotalCreditos);
    prvCreditosComINSS = Arredonda(prvCreditosComINSS);
    prvCreditosComIRRF = Arredonda(prvCreditosComIRRF);
    prvCreditosComFGTS = Arredonda(prvCreditosComFGTS);
}

// Reads the month's recorded debits. The total set here is provisional: CalculaEncargos replaces
// it with what the pay can bear, which is why the whole prvDebitosSalario is kept. The salary
// advance is also kept by itself, because it comes off before the limit of the alimony.
void TCalculoSalario::RecuperaDebitosMes()
{
    prvTotalDebitos = prvAdiantamentoSalarial = 0;
    prvDebitosSalario = {};
    try {
        Linhas.IniciaNumeracao(400);
        prvDebitosSalario = RecuperaDebitosSalario(Referencia.Inicio, Referencia.Fim);
        prvTotalDebitos = prvDebitosSalario.Total;
        prvAdiantamentoSalarial = prvDebitosSalario.Adiantamento;
    } catch (const std::exception& e) {
        // The cause goes to the log only; the caller gets the short message.
        qWarning("Débitos do mês: %s", e.what());
        throw Exception(QStringLiteral("Erro ao recuperar débitos!"));
    }
}

// ---------------------------------------------------------------- benefits

double TCalculoSalario::ValorBeneficio(int dias)
{
    // With a ceiling of 7.000,00 in a 31-day month, 10 days on a salary of 9.300,00 are worth
    // 7.000 / 31 x 10 = 2.258,06, and on 6.200,00 they are worth 2.000,00. The days and the
    // divisor come from ApuraSituacaoMes; without either the benefit is 0.
    if (dias <= 0 || prvQtDiasMes <= 0) return 0;
    // A month without INSS table has no ceiling to cut the salary to.
    const double teto = fdm.RecuperaValorMaximoINSS(Ano(), Mes(), kPadrao);
    const double base = teto > 0 ? std::min(SalarioMes, teto) : SalarioMes;
    return Arredonda(base / prvQtDiasMes * dias);
}

// This benefit and the accident one serve as bases only. Both enter the FGTS base, and maternity
// pay also enters the employer's INSS base in the older months, but neither is added to the
// payslip's credits.
void TCalculoSalario::CalculaSalarioMaternidade()
{
    prvSalarioMaternidade = ValorBeneficio(prvQtDiasLicencaMaternidade);
}

void TCalculoSalario::CalculaAuxilioAcidentario()
{
    prvAuxilioAcidentario = ValorBeneficio(prvQtDiasAuxilioAcidentario);
}

// ---------------------------------------------------------------- contributions and deductions

namespace {

// From this month maternity pay is no longer in the employer's INSS base.
TDateTime InicioMaternidadeForaBasePatronal() { return EncodeDate(2020, 11, 1); }
// From this month the tax withheld is the lower of the normal and simplified forms.
TDateTime InicioImpostoSimplificado() { return EncodeDate(2023, 5, 1); }
// Family allowance is paid by the household employer from this month.
TDateTime InicioSalarioFamilia() { return EncodeDate(2015, 6, 1); }
// Accident insurance (0,8 %) and the FGTS indemnity compensation (3,2 %).
TDateTime InicioSATIndenizacaoFGTS() { return EncodeDate(2015, 10, 1); }

// A percentage, unlike the two fractions below it: prvAliqFGTS keeps it as 8, and the calculation
// divides it by 100.
constexpr double kAliquotaFGTS = 8;
constexpr double kAliquotaIndenizacaoFGTS = 0.032;
constexpr double kAliquotaSAT = 0.008;

// A contribution against the month's maximum for its origin: none when the table
// gives no maximum, the maximum when it is exceeded.
double LimitaContribuicao(double valor, double maximo)
{
    if (maximo <= 0) return 0;
    return std::min(valor, maximo);
}

} // namespace

// Turns what the earlier steps found into bases, contributions, tax and totals. The order is part
// of the calculation: INSS comes off before the alimony, the alimony before the tax, and the
// limits on alimony and debits come after the credits are complete, because they depend on what
// the payslip leaves. Linhas is emptied first, since reading the credits and the debits adds lines
// to it.
void TCalculoSalario::CalculaEncargos()
{
    Linhas.Limpa();
    RecuperaCreditosMes();
    RecuperaDebitosMes();
    // Both benefits are a share of SalarioMes, so they are worked out before a month of reduced
    // hours replaces it with the month's total below. Nothing after that replacement prorates
    // SalarioMes again.
    CalculaSalarioMaternidade();
    CalculaAuxilioAcidentario();

    const QString ano = Ano(), mes = Mes();
    prvSalario = 0;
    if (prvQtDiasSalario > 0 && prvQtDiasMes > 0) prvSalario = Arredonda(SalarioMes / prvQtDiasMes * prvQtDiasSalario);
    prvQtDiasSalarioReduzido = 0;
    if (prvQtDiasReducao > 0) {
        prvQtDiasSalarioReduzido = prvQtDiasReducao;
        // "Salário no Mês" then shows what the month pays in all.
        SalarioMes = Arredonda(prvSalario + prvSalarioReduzido);
    }
    prvSalarioBase = Arredonda(prvSalario + prvSalarioReduzido);

    // Transport voucher, never above what the vouchers of the month cost.
    const double baseVale = CalcularVTSemConsiderarFaltas ? prvSalarioBase
                                                          : prvSalarioBase - prvFaltas - prvAtrasos - prvDSR;
    prvValeTransporte = Arredonda(baseVale * prvAliqValeTrans / 100);
    // A salary of 2.000,00 at 6 % gives 120,00, but vouchers that cost 90,00 limit the deduction
    // to 90,00. The lower limit of 0 covers a month in which absences cost more than the salary.
    prvValeTransporte = std::max(
        0.0, std::min(prvValeTransporte, fdm.RecuperaValeTransporte(prvMatricula, Referencia.Inicio, kPadrao)));
    prvMoradia = Arredonda(prvSalarioBase * prvAliqMoradia / 100);

    // The floor only applies to a whole month of work.
    const int minimoTempoServico = Referencia.Mes == 2 ? 28 : 30;
    const bool piso = prvIcObservaPisoSalarial == u"S" && prvQtDiasFerias == 0 && prvQtDiasAuxilioDoenca == 0 &&
                      prvQtDiasAuxilioAcidentario == 0 && prvQtDiasLicencaMaternidade == 0 &&
                      prvTempoServico >= minimoTempoServico;

    // The differences, the deductions for absence and the month's pay are each summed once here
    // and shared by the INSS base, the FGTS base and the totals.
    const double diferencasMedias = DiferencasMediasDecimo();
    const double descontos = prvFaltas + prvAtrasos + prvDSR;
    const double remuneracao = prvSalario + prvSalarioReduzido + prvVrHorasExtras + prvVrAdicionalNoturno +
                               diferencasMedias;

    // The base covers the whole month, vacation included: vacation of 1.000,00, pay of 2.000,00,
    // marked credits of 200,00 and 100,00 of absences give 3.100,00. The INSS already withheld on
    // the vacation is not taken off here but comes back as a credit in the totals. Absences,
    // lateness and lost rest lower the base because they are not paid.
    prvBaseCalculoINSSEmpregado = std::max(0.0, Arredonda(prvBaseINSSFerias + remuneracao + prvDifSalarioFerias +
                                                          prvDifTercoFerias + prvCreditosComINSS - descontos));
    // The two bases are equal except in the months when maternity pay is still added to the
    // employer's.
    prvBaseCalculoINSSEmpregador = prvBaseCalculoINSSEmpregado;
    if (Referencia.Inicio < InicioMaternidadeForaBasePatronal())
        prvBaseCalculoINSSEmpregador = Arredonda(prvBaseCalculoINSSEmpregador + prvSalarioMaternidade);

    // prvRegINSS serves both calls and ends up with the employee's answer, so the employer's rate
    // and amount are copied out before the second call.
    prvRegINSS = fdm.CalculaContribuicaoINSSEmpregador(prvBaseCalculoINSSEmpregador, ano, mes, piso, true, prvUF,
                                                       kPadrao);
    prvAliqINSSEmpregador = prvRegINSS.Aliquota;
    prvINSSEmpregador = std::max(0.0, Arredonda(prvRegINSS.Valor));
    prvRegINSS = fdm.CalculaContribuicaoINSSEmpregado(prvBaseCalculoINSSEmpregado, ano, mes, piso, true, prvUF,
                                                      kPadrao);
    prvAliqINSSEmpregado = prvRegINSS.Aliquota;
    prvINSSEmpregado = std::max(0.0, Arredonda(prvRegINSS.Valor));

    prvINSSEmpregado = LimitaContribuicao(
        prvINSSEmpregado, fdm.RecuperaContribuicaoMaximaINSS(ano, mes, QStringLiteral("empregado"), kPadrao));
    // Uses the employee's INSS after its limit and gives back only the part this payslip bears:
    // 400,00 for the month with 150,00 withheld on the vacation makes 250,00.
    if (prvIcReposicaoINSSSalario == u"S")
        prvReposicaoINSSSalario = std::max(0.0, Arredonda(prvINSSEmpregado - prvINSSEmpregadoFerias));
    prvINSSEmpregador = LimitaContribuicao(
        prvINSSEmpregador, fdm.RecuperaContribuicaoMaximaINSS(ano, mes, QStringLiteral("empregador"), kPadrao));
    prvValorGPS = Arredonda(prvINSSEmpregado + prvINSSEmpregador);

    // The alimony comes first because it leaves the tax base. The call after it passes
    // prvBaseCalculoIRRF to store the base, which the trial calls made from the alimony
    // calculation do not.
    CalculaPensoes();
    prvImpostoRenda = ImpostoRendaComPensao(prvPensaoAlimenticia, &prvBaseCalculoIRRF);

    // Has to come before the totals, which add the allowance to the credits and then keep it out
    // of the pay that alimony and debits may take.
    CalculaSalarioFamilia();

    // Totals. The vacation pay of the month stands as a credit and as a debit (it
    // was paid in advance); its employee INSS returns as a credit.
    prvTotalCreditos = Arredonda(
        prvTotalCreditos + prvSalario + prvSalarioReduzido + prvReposicaoINSSSalario +
        Arredonda(prvVrSalarioFamilia) + prvDifSalarioFerias + prvDifTercoFerias + prvDifAbonoPecuniario +
        prvDifTercoAbono + prvDifDobraFerias + prvDifTercoDobraFerias + prvBaseINSSFerias + prvINSSEmpregadoFerias +
        prvVrAjudaSuspensao + prvVrAjudaReducao + prvVrHorasExtras + prvVrAdicionalNoturno + diferencasMedias);
    // The alimony takes at most what the payslip leaves once the deductions before
    // it are made: the vacation and the salary advance the month already paid among
    // them (CLT art. 462), as in the termination and the 13th. The user's other
    // debits come after it, and only out of what is then left, so the payslip never
    // nets below the family allowance, which is never the employee's pay (Lei
    // 8.213/1991 art. 70): no order or debit takes it.
    const double pagamento = prvTotalCreditos - Arredonda(prvVrSalarioFamilia);
    // With 3.000,00 of pay, INSS of 300,00, transport of 100,00 and a salary advance of 1.000,00,
    // 1.600,00 is left for the alimony and its income tax. A true answer has the tax and its base
    // worked out again, since the alimony is deducted from that base.
    if (LimitaPensoesAoPagamento(prvRegArrayPensao, prvPensaoAlimenticia,
                                 pagamento - prvINSSEmpregado - prvValeTransporte - prvMoradia - descontos -
                                     prvBaseINSSFerias - prvAdiantamentoSalarial,
                                 [this](double pensao) { return ImpostoRendaComPensao(pensao); }))
        prvImpostoRenda = ImpostoRendaComPensao(prvPensaoAlimenticia, &prvBaseCalculoIRRF);
    // The salary advance is not in this sum although it was in the limit above: it comes in with
    // prvDebitosSalario on the next step and would otherwise be charged twice.
    const double descontosSistema = prvINSSEmpregado + prvImpostoRenda + prvValeTransporte + prvMoradia + descontos +
                                    prvBaseINSSFerias + prvPensaoAlimenticia;
    // With 3.000,00 of pay and 2.600,00 of deductions by the system, the recorded debits have
    // 400,00 to draw on.
    prvTotalDebitos = LimitaDebitosAoPagamento(prvDebitosSalario, pagamento - descontosSistema).Total;
    prvTotalDebitos = Arredonda(prvTotalDebitos + descontosSistema);
    prvValorLiquido = Arredonda(prvTotalCreditos - prvTotalDebitos);

    // FGTS, from the option date on. The vacation differences are paid with FGTS
    // like the vacation itself.
    const QString opcao = fdm.RecuperaEmpregado(prvMatricula, QStringLiteral("DT_OPCAO_FGTS"), kPadrao).trimmed();
    TDateTime dtOpcao = 0;
    // An empty or unreadable option date counts as no option and leaves the whole FGTS block at
    // zero.
    prvDtOpcaoFGTS = TryStrToDate(opcao, dtOpcao) ? std::trunc(dtOpcao) : 0;
    prvDtRefFGTS = std::trunc(Referencia.Fim);
    prvBaseCalculoFGTS = prvAliqFGTS = prvFGTS = prvIcFGTS = 0;
    if (prvDtOpcaoFGTS != 0 && DiaInteiro(prvDtOpcaoFGTS) <= DiaInteiro(prvDtRefFGTS)) {
        // Close to the INSS base, with three changes: maternity pay and accident benefit are added
        // in full, the credits are those marked for FGTS, and no dated rule applies. A base of
        // 3.000,00 gives 240,00 of FGTS and 96,00 of indemnity compensation.
        prvBaseCalculoFGTS = std::max(
            0.0, Arredonda(prvSalarioMaternidade + prvAuxilioAcidentario + prvBaseINSSFerias + remuneracao +
                           prvDifSalarioFerias + prvDifTercoFerias + prvCreditosComFGTS - descontos));
        prvAliqFGTS = kAliquotaFGTS;
        prvFGTS = Arredonda(kAliquotaFGTS / 100 * prvBaseCalculoFGTS);
        if (Referencia.Inicio >= InicioSATIndenizacaoFGTS())
            prvIcFGTS = Arredonda(prvBaseCalculoFGTS * kAliquotaIndenizacaoFGTS);
    }

    // The accident insurance follows the employer's INSS base, so it is due without an FGTS option
    // too.
    prvBaseCalculoSAT = prvSAT = 0;
    if (Referencia.Inicio >= InicioSATIndenizacaoFGTS()) {
        prvBaseCalculoSAT = prvBaseCalculoINSSEmpregador;
        prvSAT = Arredonda(prvBaseCalculoSAT * kAliquotaSAT);
    }
}

// Adds the amounts only, not the hours. The bases, the tax and the totals all take the differences
// from here, so a new kind of difference needs to be added in this one place to reach them; the
// family allowance base lists them one by one.
double TCalculoSalario::DiferencasMediasDecimo() const
{
    return prvDifVrHorasExtrasDiurnas + prvDifVrDSRHorasExtrasDiurnas + prvDifVrHorasExtrasNoturnas +
           prvDifVrDSRHorasExtrasNoturnas + prvDifVrAdNoturno + prvDifVrDSRAdNoturno;
}

// Works only on fields already filled and writes nothing except through `base`, so the alimony
// calculation can call it repeatedly with different amounts. The vacation's INSS is added to the
// income because the whole month's INSS is subtracted next: with 400,00 for the month and 150,00
// withheld on the vacation, only the 250,00 of this payslip lowers the base.
double TCalculoSalario::ImpostoRendaComPensao(double pensao, double* base)
{
    const QString ano = Ano(), mes = Mes();
    // The simplified form takes its discount instead of the INSS and the alimony
    // only: absences, lateness and lost rest were never paid.
    const double rendimento = std::max(
        0.0, Arredonda(prvINSSEmpregadoFerias + prvSalario + prvSalarioReduzido + prvVrHorasExtras +
                       prvVrAdicionalNoturno + DiferencasMediasDecimo() + prvDifSalarioFerias + prvDifTercoFerias +
                       prvDifDobraFerias + prvCreditosComIRRF - prvFaltas - prvAtrasos - prvDSR));
    const double baseIRRF = std::max(0.0, Arredonda(rendimento - prvINSSEmpregado - pensao));
    if (base) *base = baseIRRF;
    // The normal form counts the dependants and starts from the base after INSS and alimony. The
    // simplified form starts from the income before both, so a change in the alimony moves only
    // the first of the two.
    double imposto = fdm.CalculaImpostoRenda(baseIRRF, prvQtDependentes, ano, mes, kPadrao);
    if (Referencia.Inicio >= InicioImpostoSimplificado())
        imposto = std::min(imposto, fdm.CalculaImpostoRendaSimplificado(rendimento, ano, mes, kPadrao));
    imposto = Arredonda(fdm.CalculaImpostoRendaReduzido(ano, mes, rendimento, imposto));
    // Only a tax above the minimum is withheld; one equal to it gives 0.
    return imposto > ValorMinimoIR() ? imposto : 0;
}

void TCalculoSalario::CalculaPensoes()
{
    prvRegArrayPensao = {};
    prvBaseCalculoPensao = prvPensaoAlimenticia = 0;

    const QString ano = Ano(), mes = Mes();
    // The income tax has a wider base than this one: the vacation differences are left out here.
    prvBaseCalculoPensao = Arredonda(prvSalario + prvSalarioReduzido + prvVrHorasExtras + prvVrAdicionalNoturno +
                                     DiferencasMediasDecimo() + prvCreditosComIRRF - prvFaltas - prvAtrasos - prvDSR);
    prvRegArrayPensao = fdm.RecuperaRegArrayPensao(prvMatricula, ano, mes, QStringLiteral("IC_SALARIO"), kPadrao);
    // Without an alimony order for the salary the amount stays 0, while prvBaseCalculoPensao keeps
    // the base just worked out.
    if (prvRegArrayPensao.Quantidade == 0) return;

    // The payslip's own pay, less the INSS it withholds itself: the vacation receipt
    // withheld its share of the month's INSS, and the vacation's alimony with it.
    calculo::TBasesPensao bases;
    bases.RendaBruta = prvBaseCalculoPensao;
    bases.RendaLiquida = prvBaseCalculoPensao - std::max(0.0, Arredonda(prvINSSEmpregado - prvINSSEmpregadoFerias));
    // Tells the calculation what fixed alimony the vacation payment has already taken in this
    // month.
    bases.FixoDescontadoEmOutroPagamento = fdm.RecuperaPensoesFixasFerias(prvMatricula, ano, mes, kPadrao);
    prvPensaoAlimenticia =
        fdm.CalculaPensoes(prvRegArrayPensao, ano, mes, prvUF, bases,
                           [this](double pensao) { return ImpostoRendaComPensao(pensao); }, kPadrao);
}

// True when at least one leave in `tabela` starts in the reference month. The table and the
// condition become part of the SQL text, so they have to be constants of the program, as both
// calls below pass them; the employee, the year and the month are bound.
bool TCalculoSalario::AfastamentoIniciaNoMes(const QString& tabela, const QString& condicao)
{
    return fdm.ComandoSelectInt(QStringLiteral(" select count(*)   from ") + tabela +
                                    QStringLiteral("  where MATRICULA  = ?    and ANO_INICIO = ?    and MES_INICIO = ?") +
                                    condicao + QStringLiteral("    and DT_INICIO is not null "),
                                {ChaveSQL(prvMatricula).toLongLong(), Referencia.Ano, Referencia.Mes}, kPadrao) > 0;
}

void TCalculoSalario::CalculaSalarioFamilia()
{
    prvQtCotasSF = 0;
    prvBaseCalculoSF = prvBaseCalculoSFFerias = prvVrSalarioFamilia = 0;
    if (Referencia.Inicio < InicioSalarioFamilia()) return;

    const QString ano = Ano(), mes = Mes();
    // Read from the database again instead of using SalarioMes, which CalculaEncargos may by now
    // have replaced with the total of a month of reduced hours.
    double salarioIntegral = fdm.RecuperaSalario(prvMatricula, DateToStr(Referencia.Fim), kPadrao);
    if (salarioIntegral == 0) salarioIntegral = SalarioAtual;

    // A month of benefit pays the allowance only when the leave starts in it.
    const bool doencaPermite = prvQtDiasAuxilioDoenca <= 0 || AfastamentoIniciaNoMes(QStringLiteral("AUXILIO_DOENCA"), {});
    const bool acidentePermite =
        prvQtDiasAuxilioAcidentario <= 0 ||
        AfastamentoIniciaNoMes(QStringLiteral("LICENCA"), QStringLiteral("    and TIPO       = '01' "));
    if (!doencaPermite && !acidentePermite) return;

    // The vacation of the month as ApuraSituacaoMes shared it out.
    prvBaseCalculoSFFerias = prvVrFeriasGozadasMes;
    // In the month of admission the full salary counts instead of the days worked, so the quota is
    // looked up as for a whole month: someone admitted halfway on 2.000,00 is judged on 2.000,00
    // and not on 1.000,00.
    prvBaseCalculoSF = Arredonda(prvBaseCalculoSFFerias + (prvMesAdmissao ? salarioIntegral : prvSalario) +
                                 prvSalarioReduzido + prvVrHorasExtras + prvDifVrHorasExtrasDiurnas +
                                 prvDifVrDSRHorasExtrasDiurnas + prvDifVrHorasExtrasNoturnas +
                                 prvDifVrDSRHorasExtrasNoturnas + prvVrAdicionalNoturno + prvDifVrAdNoturno +
                                 prvDifVrDSRAdNoturno + prvCreditosComINSS);

    // The typed number stands in only for an employee whose children are not registered.
    prvQtCotasSF = fdm.RecuperaDependentesSF(prvMatricula, ano, mes, kPadrao);
    // A count of 0 has two meanings, which the second query tells apart: children are registered
    // but none counts this month, and the 0 stands, or none is registered at all, and the typed
    // number is used.
    if (prvQtCotasSF == 0 &&
        fdm.ComandoSelectInt(QStringLiteral(" select count(*)   from DEPENDENTE  where MATRICULA = ?    and IC_SF = 'S' "),
                             {ChaveSQL(prvMatricula).toLongLong()}, kPadrao) == 0)
        prvQtCotasSF = InteiroLido(fdm.RecuperaEmpregado(prvMatricula, QStringLiteral("DEPENDENTES_SF"), kPadrao));

    const double cota = fdm.RecuperaSalarioFamilia(prvBaseCalculoSF, ano, mes, kPadrao);
    // Vacation days count like days of salary: 10 of salary and 5 of vacation make 15, over 30 or
    // over the calendar days as the preference says. Any other month pays the full quota for each
    // dependant, even one shortened by leave.
    if (prvMesAdmissao || prvMesRescisao) {
        const int divisor = PreferenciaDivisor30SF() == u"S" ? 30 : DiasCalendario();
        prvVrSalarioFamilia =
            calculo::SalarioFamiliaProporcional(cota, prvQtCotasSF, prvQtDiasSalario + prvQtDiasFerias, divisor);
    } else {
        prvVrSalarioFamilia = cota * prvQtCotasSF;
    }
}

// The vacation differences have to be settled before CalculaEncargos, because they may delete
// adjustments from the recurring credits it reads. ApuraSituacaoMes has to precede ApuraFaltas.
// The overtime and the night premium only need to be ready before CalculaEncargos.
void TCalculoSalario::CalculaMes()
{
    VerificaDiferencasFerias();
    VerificaDiferencasMediasDecimo();
    ApuraSituacaoMes();
    ApuraFaltas();
    ApuraHorasExtras();
    ApuraAdicionalNoturno();
    CalculaEncargos();
}

void TCalculoSalario::Calcula()
{
    CarregaEmpregado();
    CalculaMes();
}

// Reads the maternity days and the employee's INSS as the last calculation left them, so it has a
// meaning only after CalculaMes.
QString TCalculoSalario::CodigoGPS() const
{
    return calculo::CodigoGPSSalario(prvQtDiasLicencaMaternidade, prvINSSEmpregado);
}
