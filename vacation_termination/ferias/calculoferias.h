#pragma once
#include "core/base/datahora.h"
#include "core/dac/registros.h"
#include "payroll/processamento/calculoprocessamento.h"
#include "registers/calculos/mediashoras.h"
#include <QString>
#include <QStringList>

// Dates and days of a vacation fraction, as the vacation window enters them.
namespace ferias {

// End of the acquisition period: twelve calendar months after the start (the day
// clipped to the month's length) less one day; 29/02/2020 ends 27/02/2021.
TDateTime CalculaFimPeriodoAquisitivo(TDateTime inicio);

// Days converted into the pecuniary allowance: a third of the granted days rounded
// up (10 of 30, 7 of 20, 1 of 2); 0 without the allowance or without days.
int CalculaDiasAbono(int diasFracionados, bool abonoPecuniario);

// Last day of rest: the start plus the granted days less the allowance days, less
// one; the start itself when no day of rest is left.
TDateTime CalculaDataFimFerias(TDateTime inicio, int diasFracionados, int diasAbono);

// Modes of the pecuniary allowance, stored as IC_CALCULO_ABONO.
inline const QString kAbonoNulo = QStringLiteral("NUL");
inline const QString kAbonoDias = QStringLiteral("DE");
inline const QString kAbonoESocial = QStringLiteral("ES");
inline const QString kAbonoSalarioFerias = QStringLiteral("SB");
inline const QString kAbonoSalarioBase = QStringLiteral("SBT");

// The allowance mode of a list row: no allowance "NUL"; under eSocial rules
// (observarESocial "S") "ES" from 01/10/2015 and "DE" before; otherwise the base
// the user chose ("SB" vacation salary, "SBT" base salary) or "DE" without one.
QString ModoAbono(bool abonoPecuniario, const QString& observarESocial, TDateTime inicioFerias,
                  bool salarioFerias, bool salarioBase);

// Days of inicio..fim in the start's month (at least 1) and after it.
void ApuraDiasPorMes(TDateTime inicio, TDateTime fim, int& diasInicio, int& diasFim);

// Pay of inicio..fim by calendar days: for each month the stretch touches, the
// base over that month's days times its days there, each month rounded on its own.
double ValorDiasCalendario(double base, TDateTime inicio, TDateTime fim);

} // namespace ferias

// The inputs of one vacation fraction, as the window copies them from its list row.
struct TEntradasFerias {
    TDateTime prvDtIniPeriodo = 0;
    TDateTime prvDtFimPeriodo = 0;
    TDateTime prvDtIniFerias = 0;
    TDateTime prvDtFimFerias = 0;     // recomputed by CalculaFerias
    int prvDiasFracionados = 0;       // granted days, allowance days included
    int prvQtDiasAbono = 0;           // recomputed by CalculaFerias
    QString prvPagarAbono = ferias::kAbonoNulo;
    QString prvDobraFerias = QStringLiteral("N");
    // "Usar as mesmas alíquotas (mês corrente e mês seguinte)": the following
    // month's employee INSS with the table of the vacation start's month.
    bool prvIgualarAliquotas = false;
    // Year and month of the vacation start and end, without leading zeros.
    QString prvAnoRef, prvMesRef, prvAnoSeg, prvMesSeg;
};

// What RecuperaDadosEmpregado loads and what CalculaFerias computes.
struct TResultadosFerias {
    // ---- employee and employer
    QString prvUF;
    int prvQtDependentes = 0;
    TDateTime prvDtAdmissao = 0;
    TDateTime prvDtRescisao = 0;      // 0: not terminated
    TDateTime prvDtOpcaoFGTS = 0;     // 0: no FGTS
    double prvSalarioAtual = 0;
    double prvSalarioMes = 0;
    QString prvDiaRepouso;
    QString prvIcReposicaoINSSFerias = QStringLiteral("N");
    QString prvIcCargaHorariaPadrao = QStringLiteral("N");
    double prvCargaHoraria = 0;
    QString prvMsgEmpregado;
    QString prvMsgEmpregador;
    QString prvDadosIR;
    QString prvMunicipio;
    int prvTempoServico = 0;          // admission to the vacation start, both counted

    // ---- days, pay and averages
    int prvDiasInicio = 0;
    int prvDiasFim = 0;
    double prvSalarioFerias = 0;
    TRegArrayMediaHorasExtras prvRegArrayMediaHoraExtras;
    double prvQtHorasExtrasDiurnas = 0, prvVrHorasExtrasDiurnas = 0, prvVrDSRHorasExtrasDiurnas = 0;
    double prvQtHorasExtrasNoturnas = 0, prvVrHorasExtrasNoturnas = 0, prvVrDSRHorasExtrasNoturnas = 0;
    double prvVrMediaHorasExtras = 0;
    double prvQtHorasAdNoturno = 0, prvVrAdNoturno = 0, prvVrDSRAdNoturno = 0;
    double prvVrMediaAdicionalNoturno = 0;

    // ---- bonus, allowance, doubling
    double prvAdicionalFerias = 0;
    double prvAbonoPecuniario = 0;
    double prvAdicionalFeriasAbono = 0;
    double prvVrDobraFerias = 0;
    double prvVrTercoDobraFerias = 0;

    // ---- INSS
    double prvBaseCalculoINSS = 0;
    double prvBaseCalculoINSSMesSeguinte = 0;
    double prvAliqINSSEmpregado = 0;
    double prvAliqINSSEmpregador = 0;
    double prvINSSFeriasEmpregado = 0;
    double prvINSSFeriasEmpregadoMesSeguinte = 0;
    double prvINSSFeriasEmpregador = 0;
    double prvINSSFeriasEmpregadorMesSeguinte = 0;   // the following month's part of the employer's
    double prvReposicaoINSSFerias = 0;
    double prvValorGPS = 0;

    // ---- alimony: after CalculaFerias each slot holds the amount computed from it
    double prvBaseCalculoPensao = 0;
    TRegArrayPensao prvRegArrayPensao;
    double prvPensaoAlimenticia = 0;

    // ---- income tax, FGTS, family allowance, totals
    double prvBaseCalculoIRRF = 0;
    double prvImpostoRenda = 0;
    double prvBaseCalculoFGTS = 0;
    double prvAliqFGTS = 0;
    double prvVrFGTS = 0;
    int prvQtCotasSF = 0;
    double prvBaseCalculoSF = 0;
    double prvVrSalarioFamilia = 0;
    double prvTotalCreditos = 0;
    double prvTotalDebitos = 0;
    double prvValorLiquido = 0;
};

// One employee's vacation fraction, as the vacation window previews and processes
// it: the pay of the days in each month, the overtime and night-premium averages of
// the acquisition period, the one-third bonus, the pecuniary allowance by its mode,
// the doubled vacation, the employee and employer INSS split between the start's
// month and the following one, alimony, income tax, FGTS and the totals.
//
// The window copies a list row into the inputs and sets prvMatricula, then runs
// RecuperaDadosEmpregado and CalculaFerias (Calcula runs both). Nothing is written.
// [Operacional] "Observar eSocial" and "Valor Mínimo IR" are read on each run.
class TCalculoFerias : public TCalculoProcessamento, public TEntradasFerias, public TResultadosFerias {
public:
    using TCalculoProcessamento::TCalculoProcessamento;

    // Clears the inputs, the employee's data and the results.
    void LimpaVariaveis() override;

    // Loads the employee's data for the vacation start; nothing without a start.
    void RecuperaDadosEmpregado();
    // Every step of the calculation, in order; starts the line set again.
    void CalculaFerias();
    // RecuperaDadosEmpregado and CalculaFerias.
    void Calcula();

    // ---- the steps of CalculaFerias, in its order
    void CalculaDataFimFerias();
    void CalculaSalarioFerias();
    void ApuraMediaHorasExtras();
    void ApuraMediaAdicionalNoturno();
    void CalculaAdicionalFerias();
    void CalculaAbonoPecuniario();
    void CalculaDobraFerias();
    void CalculaINSS();
    void ApuraPensaoAlimenticia();
    void CalculaImpostoRenda();
    // The income tax of the receipt once `pensao` (all its alimony) leaves the
    // base; the base itself into `baseIRRF`.
    double ImpostoRendaComPensao(double pensao, double* baseIRRF = nullptr);
    void CalculaFGTS();

    // The payslip lines of the last run: credits from 100, debits from 300, the
    // totals at 900 to 902.
    void MontaContrachequeFerias();

    // Stores the fraction calculated last (its lines in Linhas): the FERIAS_X row
    // under the next fraction number of the start's month, its payslip, the
    // acquisition period moved on when no day of it is left, and the month's guide
    // rows rebuilt from every fraction of that month; one update transaction, rolled
    // back on failure with the step's text. prvMsgEmpregado/prvMsgEmpregador are
    // stored as they are. Nothing is written, and the answer says why, for a
    // vacation sharing a day with one the employee already has stored, or one whose
    // granted days exceed what its acquisition period still has as the save reads
    // it (other windows and workstations may have paid days of it meanwhile).
    enum class TGravacaoFerias { Gravada, Coincidente, SemSaldo };
    TGravacaoFerias GravaFerias();
    // The fraction number the last GravaFerias stored.
    int Fracao() const { return prvFracao; }
    // The days the acquisition period still had when the last GravaFerias read them.
    int SaldoLido() const { return prvSaldoLido; }
    // The lines the run writes after saving: the three totals ("%18.2n").
    QStringList TotaisGravacao() const;

    // Overtime and night-premium averages together.
    double Medias() const;
    // Whether the last run paid on a 30-day month: "Observar eSocial" read "S" and
    // the vacation starts on or after 01/10/2015.
    bool RegrasESocial() const { return prvObservarESocial; }

private:
    bool prvObservarESocial = true;
    int prvFracao = 0;
    int prvSaldoLido = 0;
    // Sets the year and month texts of the vacation start and end.
    void DefineReferencias();
};
