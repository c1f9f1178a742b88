#pragma once
#include "core/dac/registros.h"
#include "payroll/processamento/calculoprocessamento.h"
#include "registers/calculos/mediashoras.h"
#include <QString>

// Which instalment of the 13th salary is processed: the first is an advance of
// half; the second settles the whole 13th (also when it is paid in one go) and
// deducts what the first paid.
enum class TParcelaDecimo { Primeira = 1, Segunda = 2 };

// The 13th salary of one employee, as the 13th-salary window previews and
// processes it: the employee's data, the avos of the year, the instalment, the
// averages of overtime and night premium, INSS, alimony, income tax, the first
// instalment already paid, FGTS, accident insurance and the FGTS indemnity, and
// the payslip lines.
//
// The window sets the choices (Parcela, Mes, Ano, ConsiderarSuspensaoContrato)
// and prvMatricula, then runs the steps in order: RecuperaDadosEmpregado,
// ApuraFaltasAno, CalculaPrimeiraParcela or CalculaSegundaParcela, CalculaDecimo,
// MontaContrachequeDecimo (Calcula runs them all; like the preview it does not
// skip a terminated employee, which the run leaves out). SalarioCalculo is what the
// "Salário para Cálculo" edit shows: RecuperaDadosEmpregado fills it and every
// later step reads it.
//
// Lookups use the read transaction; what instalment 1 paid is read on the update
// transaction, so a run sees the rows it has just written.
class TCalculoDecimo : public TCalculoProcessamento {
public:
    using TCalculoProcessamento::TCalculoProcessamento;

    // ---- choices of the window
    TParcelaDecimo Parcela = TParcelaDecimo::Primeira;
    int Mes = 0;   // the month in which the instalment is paid
    int Ano = 0;   // the year the 13th belongs to
    bool ConsiderarSuspensaoContrato = true;   // suspension days cost avos
    double SalarioCalculo = 0;

    // ---- employee
    QString prvDtAdmissao;   // "dd/MM/yyyy"; empty when not registered
    QString prvDtRescisao;
    int prvQtDependentes = 0;
    QString prvIcObservaPisoSalarial;   // "S" or "N"
    QString prvIcReposicaoINSSDecimo;
    QString prvDadosIR;
    QString prvUF;
    QString prvMunicipio;
    QString prvMsgEmpregado;    // the payslip messages of the employee and employer
    QString prvMsgEmpregador;

    // ---- avos
    int prvQtDiasTrabalhadosAno = 0;
    int prvQtDiasLicencaMaternidadeAno = 0;
    int prvQtDiasLicencaNaoRemuneradaAno = 0;
    int prvQtDiasAuxilioDoencaAno = 0;
    int prvQtDiasAuxilioAcidentarioAno = 0;
    int prvQtDiasFaltasAno = 0;
    int prvQtAvos = 0;
    double prvPrimeiraParcela = 0;
    double prvSegundaParcela = 0;
    double prvDescPrimeiraParcela = 0;

    // ---- averages (halved, slot by slot, for instalment 1)
    TRegArrayMediaHorasExtras prvRegArrayMediaHoraExtras;
    double prvQtHorasExtrasDiurnas = 0;
    double prvVrHorasExtrasDiurnas = 0;
    double prvVrDSRHorasExtrasDiurnas = 0;
    double prvQtHorasExtrasNoturnas = 0;
    double prvVrHorasExtrasNoturnas = 0;
    double prvVrDSRHorasExtrasNoturnas = 0;
    double prvVrHorasExtras = 0;
    double prvQtHorasAdNoturno = 0;
    double prvVrAdNoturno = 0;
    double prvVrDSRAdNoturno = 0;
    double prvVrAdicionalNoturno = 0;

    // ---- contributions and totals
    double prvBaseCalculoINSS = 0;
    double prvBaseCalculoSAT = 0;
    double prvBaseCalculoFGTS = 0;
    double prvBaseCalculoIRRF = 0;
    // The deduction for dependants the instalment's income tax took, stored with
    // it: none where the simplified discount gave the tax.
    double prvDeducaoDependentesIR = 0;
    double prvAliqINSSEmpregado = 0;
    double prvAliqINSSEmpregador = 0;
    double prvINSSEmpregado = 0;
    double prvINSSEmpregador = 0;
    double prvImpostoRenda = 0;
    double prvReposicaoINSSDecimo = 0;
    // After ApuraPensaoAlimenticia each slot holds the amount computed from it.
    TRegArrayPensao prvRegArrayPensao;
    double prvPensaoAlimenticia = 0;
    TDateTime prvDtOpcaoFGTS = 0;
    TDateTime prvDtRefFGTS = 0;
    double prvVrFGTS = 0;
    double prvVrIcFGTS = 0;
    double prvVrSAT = 0;
    double prvTotalCreditos = 0;
    double prvTotalDebitos = 0;
    double prvValorLiquido = 0;
    double prvValorGPS = 0;

    void LimpaVariaveis() override;

    // The steps, in the order the window runs them.
    void RecuperaDadosEmpregado();
    void ApuraFaltasAno();
    void CalculaPrimeiraParcela();
    void CalculaSegundaParcela();
    void ApuraMediaHorasExtras();
    void ApuraMediaAdicionalNoturno();
    void CalculaDecimo();
    void ApuraPensaoAlimenticia();
    // The income tax of instalment 2 once `pensao` (all its alimony) leaves the
    // base; the base itself into `base`.
    double ImpostoRendaComPensao(double pensao, double* base = nullptr);
    void RecuperaPrimeiraParcelaPaga();
    void MontaContrachequeDecimo();
    // Every step above for prvMatricula, from the employee's data to the lines.
    void Calcula();

    // Saves the instalment in one update transaction: its DECIMO row (the
    // messages as prvMsgEmpregado/prvMsgEmpregador hold them), the payslip lines
    // and the guide rows, due on day 7 of the next month (moved back to a working
    // day): FGTS (3 for instalment 1, 7 for 2) when the option date is up to the
    // end of the month, SIMPLES (21 or 22) for years from 2016; instalment 2 also
    // the year's GPS and DARF of reference 3 and alimony per beneficiary. Rows of
    // the same instalment and year are replaced, whatever month they were filed
    // under. A failure rolls back and raises the step's message.
    void GravaDecimo();
    // What a run writes to "Processamento" after the employee's caption: the three
    // totals ("%18.2n") and an empty line.
    QStringList TotaisGravacao() const;

    // The period the averages cover and the months they are divided by; false
    // when the year earns the employee no avos (no averages then).
    bool PeriodoMedias(TDateTime& inicio, TDateTime& fim, int& divisor);

    TDateTime DtIniRef() const;   // 1 January of the year
    TDateTime DtFimRef() const;   // last day of the chosen month
    bool PrimeiraParcela() const { return Parcela == TParcelaDecimo::Primeira; }

private:
    void CalculaParcela();
    TDateTime DataAdmissao() const;
};

// The description qualifier of an hours quantity: "12,50 horas", "1,00 hora",
// "1.234,50 horas".
QString TextoHorasDecimo(double horas);
