#pragma once
#include "core/calculo/calculoferias.h"
#include "core/dac/registros.h"
#include "payroll/processamento/calculoprocessamento.h"
#include "payroll/processamento/periodoreferencia.h"
#include <QString>
#include <QStringList>
#include <memory>

class TADQuery;

// The monthly salary of one employee, as the salary window previews and processes
// it: the employee's data and settings, the vacation differences after a raise,
// the 13th-salary average differences paid in December, the situation of the month
// (which days are salary and which vacation, leave, benefit or agreement), the
// absences; then overtime, night premium, credits and debits, INSS, alimony,
// income tax, family allowance, totals and FGTS.
//
// The window copies its choices in (Referencia from its month, year and period
// edits; the four option boxes) and sets prvMatricula, then runs the steps in
// order: CarregaEmpregado, VerificaDiferencasFerias, VerificaDiferencasMediasDecimo,
// ApuraSituacaoMes, ApuraFaltas, ApuraHorasExtras, ApuraAdicionalNoturno,
// CalculaEncargos (Calcula runs them all). CarregaEmpregado fills SalarioMes (what
// "edSalarioMes" shows) and the later steps read it; in a month with an hours-
// reduction agreement CalculaEncargos leaves in it the two salaries of the month.
//
// Look-ups use the read transaction, the month's credits and debits the update one
// (a run sees what it wrote); VerificaDiferencasFerias writes, also in a preview, in
// an update transaction of its own.
class TCalculoSalario : public TCalculoProcessamento {
public:
    using TCalculoProcessamento::TCalculoProcessamento;

    // ---- choices of the window
    TPeriodoReferencia Referencia;   // month, year and their first and last day
    bool NaoCalcularDiferencasFerias = false;
    bool NaoRecalcularMediasDecimo = true;
    bool CalcularAdicionalNoturno = true;
    bool CalcularVTSemConsiderarFaltas = true;
    // Sets Referencia to the month (as the window's edits hold it).
    void DefineReferencia(int mes, int ano);

    // ---- "Informações" and "Mensagens"
    QString prvDtAdmissao;   // "dd/MM/yyyy"; empty when not registered
    QString prvDtRescisao;
    double SalarioAtual = 0;   // the register's salary
    double SalarioMes = 0;     // the salary in force at the month's end, else the register's
    QString prvMsgEmpregado;
    QString prvMsgEmpregador;

    // ---- employee and settings
    int prvTempoServico = 0;
    QString prvUF;
    QString prvMunicipio;
    int prvQtDependentes = 0;
    QString prvIcObservaPisoSalarial;   // "S" or "N"
    QString prvIcReposicaoINSSSalario;
    double prvAliqValeTrans = 0;
    double prvAliqMoradia = 0;
    QString prvDadosIR;

    // ---- month situation
    int prvQtDiasMes = 0;
    int prvQtDiasFerias = 0;
    int prvQtDiasLicencaMaternidade = 0;
    int prvQtDiasLicencaNaoRemunerada = 0;
    int prvQtDiasAuxilioDoenca = 0;
    int prvQtDiasAuxilioAcidentario = 0;
    int prvQtDiasSuspensao = 0;
    int prvQtDiasReducao = 0;
    int prvQtDiasSalario = 0;
    bool prvMesAdmissao = false;
    bool prvMesRescisao = false;
    QStringList prvTsSuspensaoContrato;
    QStringList prvTsReducaoSalarial;
    double prvVrAjudaSuspensao = 0;
    double prvSalarioReduzido = 0;
    double prvVrAjudaReducao = 0;
    double prvINSSEmpregadoFerias = 0;
    double prvINSSEmpregadorFerias = 0;
    double prvVrFeriasGozadasMes = 0;
    double prvVrAdicionalFeriasGozadasMes = 0;
    double prvBaseINSSFerias = 0;
    // The month's vacations, leaves (paid leave included) and suspensions: no
    // absence on their days is deducted.
    std::vector<calculo::TPeriodo> prvPeriodosAfastamento;

    // ---- absences
    int prvQtDiasFaltas = 0;
    double prvFaltas = 0;
    double prvQtHorasAtraso = 0;
    double prvAtrasos = 0;
    int prvQtDSR = 0;
    double prvDSR = 0;

    // ---- vacation differences
    double prvDifSalarioFerias = 0;
    double prvDifTercoFerias = 0;
    double prvDifAbonoPecuniario = 0;
    double prvDifTercoAbono = 0;
    double prvDifDobraFerias = 0;
    double prvDifTercoDobraFerias = 0;

    // ---- 13th-salary average differences
    double prvDifQtHorasExtrasDiurnas = 0;
    double prvDifVrHorasExtrasDiurnas = 0;
    double prvDifVrDSRHorasExtrasDiurnas = 0;
    double prvDifQtHorasExtrasNoturnas = 0;
    double prvDifVrHorasExtrasNoturnas = 0;
    double prvDifVrDSRHorasExtrasNoturnas = 0;
    double prvDifQtHorasAdNoturno = 0;
    double prvDifVrAdNoturno = 0;
    double prvDifVrDSRAdNoturno = 0;

    // ---- overtime and night premium
    TRegArrayHoraExtra prvRegArrayHoraExtra;
    double prvVrHorasExtras = 0;
    double prvQtHorasExtrasDiurnas = 0;
    double prvVrHorasExtrasDiurnas = 0;
    double prvVrDSRHorasExtrasDiurnas = 0;
    double prvQtHorasExtrasNoturnas = 0;
    double prvVrHorasExtrasNoturnas = 0;
    double prvVrDSRHorasExtrasNoturnas = 0;
    double prvVrAdicionalNoturno = 0;
    double prvQtHorasAdNoturno = 0;
    double prvVrAdNoturno = 0;
    double prvVrDSRAdNoturno = 0;

    // ---- salary, contributions and deductions
    double prvSalario = 0;
    double prvSalarioBase = 0;
    int prvQtDiasSalarioReduzido = 0;
    double prvValeTransporte = 0;
    double prvMoradia = 0;
    double prvSalarioMaternidade = 0;
    double prvAuxilioAcidentario = 0;
    double prvCreditosComINSS = 0;
    double prvCreditosComIRRF = 0;
    double prvCreditosComFGTS = 0;
    TRegINSS prvRegINSS;
    double prvAliqINSSEmpregador = 0;
    double prvAliqINSSEmpregado = 0;
    double prvBaseCalculoINSSEmpregador = 0;
    double prvBaseCalculoINSSEmpregado = 0;
    double prvINSSEmpregador = 0;
    double prvINSSEmpregado = 0;
    double prvReposicaoINSSSalario = 0;
    double prvValorGPS = 0;
    // After CalculaPensoes each slot holds the amount computed from it.
    TRegArrayPensao prvRegArrayPensao;
    double prvBaseCalculoPensao = 0;
    double prvPensaoAlimenticia = 0;
    double prvBaseCalculoIRRF = 0;
    double prvImpostoRenda = 0;
    int prvQtCotasSF = 0;
    double prvBaseCalculoSF = 0;
    double prvBaseCalculoSFFerias = 0;
    double prvVrSalarioFamilia = 0;
    TDateTime prvDtOpcaoFGTS = 0;
    TDateTime prvDtRefFGTS = 0;
    double prvAliqFGTS = 0;
    double prvBaseCalculoFGTS = 0;
    double prvFGTS = 0;
    double prvIcFGTS = 0;
    double prvBaseCalculoSAT = 0;
    double prvSAT = 0;
    double prvTotalCreditos = 0;
    double prvTotalDebitos = 0;
    double prvValorLiquido = 0;
    // The month's salary advances (4.050) among the user's debits: pay already
    // paid, deducted before the alimony takes its share.
    double prvAdiantamentoSalarial = 0;
    // The user's debits of the month (lines from 400).
    TDebitosSalario prvDebitosSalario;

    void LimpaVariaveis() override;
    void LimpaDiferencasFerias();
    void LimpaDiferencasMediasDecimo();

    // The steps, in the order the window runs them.
    void CarregaEmpregado();
    void VerificaDiferencasFerias();
    void VerificaDiferencasMediasDecimo();
    void ApuraSituacaoMes();
    void ApuraFaltas();
    void ApuraHorasExtras();
    void ApuraAdicionalNoturno();
    // Salary, deductions, INSS, alimony, income tax, family allowance, totals, FGTS
    // and accident insurance; starts the line set again with the month's credits
    // (from 200) and debits (from 400).
    void CalculaEncargos();
    // Every step above after the load, in the run's order (overtime and night
    // premium do not depend on each other).
    void CalculaMes();
    // CarregaEmpregado and CalculaMes for prvMatricula.
    void Calcula();
    // The GPS code of the month: maternity pay without the employee's own
    // contribution has its own code.
    QString CodigoGPS() const;

    // The payslip lines of the month after CalculaEncargos (which left the month's
    // credits from 200 and debits from 400): the salary lines from 100, the
    // deductions from 300, the totals at 800 to 802.
    void MontaContrachequeSalario();

    // Saves the processed month in one update transaction: the SALARIO row, the
    // payslip lines (CONTRACHEQUE_SALARIO) and the guide rows of reference 1 (GPS,
    // FGTS, DARF, PENSAO) and 10 (SIMPLES, from October 2015), all due on day 7 of
    // the next month moved back to a working day. A failed step rolls everything
    // back and raises Exception with the step's message; nothing of the month
    // changes then. The messages saved are prvMsgEmpregado and prvMsgEmpregador.
    void GravaSalario();
    // What the run writes to "Processamento" after the save: the employee's caption
    // (LegendaEmpregado), the three totals ("%18.2n") and an empty line.
    QStringList ResumoGravacao() const;
    // "7 - Rosa - Tempo de Serviço: 748 dias"
    QString LegendaEmpregado() const;

    // Parts of CalculaEncargos, run by it in its order.
    void RecuperaCreditosMes();
    void RecuperaDebitosMes();
    void CalculaSalarioMaternidade();
    void CalculaAuxilioAcidentario();
    void CalculaPensoes();
    void CalculaSalarioFamilia();

    // The admission date; an employee without one cannot be calculated (Exception
    // naming the employee).
    TDateTime DataAdmissao() const;

private:
    QString Ano() const { return QString::number(Referencia.Ano); }
    QString Mes() const { return QString::number(Referencia.Mes); }
    int DiasCalendario() const;
    // The six differences of the 13th's averages paid with the month.
    double DiferencasMediasDecimo() const;
    // The income tax the payslip withholds once `pensao` (all its alimony) leaves
    // the base; the base itself into `base`.
    double ImpostoRendaComPensao(double pensao, double* base = nullptr);
    // An absence-like count valued by the month's rule.
    double ValorDias(int dias) const;
    void ExcluiAcertosFerias(int ano, int mes);
    // Pay of the days of a benefit: the month's salary, up to the INSS ceiling.
    double ValorBeneficio(int dias);
    // A leave of the table starting in the month (LICENCA: with the condition).
    bool AfastamentoIniciaNoMes(const QString& tabela, const QString& condicao);
};
