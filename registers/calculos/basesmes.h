#pragma once
#include "core/base/datahora.h"
#include <QList>
#include <QString>

// Month bases of the processed payroll, the totals of a month's payslips for the
// annual statement, the share of a vacation's pay that falls in a month, and the
// two date counts of a termination.

// Payslip totals of a month. Fields are named after the pay item's code without
// its point (Vr1023 holds item 1.023).
struct TRegValoresSalarioMes {
    double Vr1023 = 0;   // vacation enjoyed in the month
    double Vr1024 = 0;   // its one-third
    double Vr1025 = 0;   // INSS provision compensation
    double Vr1001 = 0;   // monthly salary
    double Vr1009 = 0;
    double Vr1010 = 0;
    double Vr1013 = 0;
    double Vr1014 = 0;
    double Vr1015 = 0;
    double Vr1016 = 0;
    double Vr1017 = 0;
    double Vr1018 = 0;
    double Vr1012 = 0;   // family allowance
    double Vr1002 = 0;   // vacation pay
    double Vr1003 = 0;   // one-third
    double Vr1005 = 0;   // pecuniary allowance
    double VrGrupo3 = 0; // user credit items
    double Vr2001 = 0;
    double Vr2008 = 0;
    double Vr2002 = 0;
    double Vr2009 = 0;
    double Vr2003 = 0;
    double Vr2004 = 0;
    double Vr2005 = 0;
    double Vr2016 = 0;
    double Vr2017 = 0;
    double Vr2013 = 0;   // alimony
    double Vr2018 = 0;   // vacation advance deducted
    double VrGrupo4 = 0; // user debit items
    double VrTotalCreditos = 0;
    double VrTotalDebitos = 0;
    double VrLiquido = 0;
};

struct TRegValoresDecimoMes {
    int Parcela = 0;     // 0 none, 1 first instalment, 2 second
    double Vr1006 = 0;   // first instalment total
    double Vr1007 = 0;
    double Vr1011 = 0;
    double Vr1013 = 0;
    double Vr1014 = 0;
    double Vr1015 = 0;
    double Vr1016 = 0;
    double Vr1017 = 0;
    double Vr1018 = 0;
    double Vr2010 = 0;
    double Vr2011 = 0;
    double Vr2013 = 0;
    double Vr2015 = 0;
    double VrTotalCreditos = 0;
    double VrTotalDebitos = 0;
    double VrLiquido = 0;
};

struct TRegValoresFeriasMes {
    double QtDiasFerias = 0;   // vacation days in the month
    double Vr1002 = 0;
    double Vr1013 = 0;
    double Vr1014 = 0;
    double Vr1015 = 0;
    double Vr1016 = 0;
    double Vr1017 = 0;
    double Vr1018 = 0;
    double Vr1003 = 0;
    double Vr1005 = 0;
    double Vr1022 = 0;
    double Vr1020 = 0;
    double Vr1021 = 0;
    double Vr1010 = 0;
    double Vr1012 = 0;
    double Vr2008 = 0;
    double Vr2009 = 0;
    double Vr2013 = 0;
    double VrTotalCreditos = 0;
    double VrTotalDebitos = 0;
    double VrLiquido = 0;
};

// The sum of one pay item over a payslip ("1.001", 1650).
struct TRegSomaRubrica {
    QString IdRubrica;
    double Valor = 0;
};

// Totals from the month's item sums. Items of the record take their rounded sum;
// groups 3 and 4 are summed unrounded into VrGrupo3 and VrGrupo4; group 8 and
// items the record does not list are left out.
TRegValoresSalarioMes TotaisContrachequeSalario(const QList<TRegSomaRubrica>& somas);
// parcela: the 13th instalment paid in the month (0 leaves the record zero).
TRegValoresDecimoMes TotaisContrachequeDecimo(int parcela, const QList<TRegSomaRubrica>& somas);
// The instalment paid in a month: that of the year's first row of the item when
// it was recorded in the month, else 0. Rows in year, month, instalment order.
struct TRegParcelaDecimo {
    int Mes = 0;
    int IdParcela = 0;
};
int ParcelaDecimoMes(const QList<TRegParcelaDecimo>& linhas1006, const QList<TRegParcelaDecimo>& linhas1007,
                     int mes);
// One vacation row that reaches into a month, with the item sums of its own
// payslip (the one of its year, month and fraction).
struct TRegFeriasDoMes {
    int DiasNoMes = 0;        // its days in the month
    int DiasAntes = 0;        // its days before the month
    int DiasFerias = 0;       // days enjoyed: granted less sold
    bool PagaNoMes = false;   // filed (and paid) under the month
    QList<TRegSomaRubrica> Somas;
};
// The vacation payslips' part that belongs to a month. diasMes: the vacation days
// of the month (0 leaves the record zero). Each row's items are shared by its days,
// the month's share being that of the days up to its end less that of the days
// before it, so that the months of a vacation add up to its payslip to the cent;
// the INSS replacement and family allowance (1.010, 1.012) take the row's days in
// the month over 30; the income tax and alimony withheld (2.009, 2.013) count only
// in the month the row is filed under, so that a year's statements never count
// them twice.
TRegValoresFeriasMes TotaisContrachequeFerias(int diasMes, const QList<TRegFeriasDoMes>& linhas);

// One vacation row with what its payslip paid for the items being shared out.
struct TRegFeriasPagas {
    TDateTime DtIniFerias = 0;
    TDateTime DtFimFerias = 0;
    int QtDiasConcedidos = 0;
    int QtDiasConvertidos = 0;
    double VrPago = 0;
    bool Continuacao = false;   // paid in an earlier month, ending in this one
};
// The share of the pay of the rows that falls from primeiro to ultimo, rounded.
// A row without days enjoyed adds nothing.
double ValorFeriasMes(const QList<TRegFeriasPagas>& linhas, TDateTime primeiro, TDateTime ultimo);

// One leave period; DtFim 0 when the leave has no end date.
struct TRegPeriodoAfastamento {
    TDateTime DtInicio = 0;
    TDateTime DtFim = 0;
};
// A leave register's stand-in for "no end date yet".
bool AfastamentoEmAberto(TDateTime dtFim);
// The date pushed forward by the sickness leaves (in start order) that began on or
// before it, each by its length; a leave that begins before the pushed date pushes
// it again. A leave still open that would push the date raises Exception naming the
// employee (matricula) and the leave's start.
TDateTime DataAjustadaAuxilioDoenca(const QList<TRegPeriodoAfastamento>& licencas, TDateTime data,
                                    const QString& matricula);
// Days of job stability left after the date (from the day after it) following the
// work-accident leaves: the year following the latest end, its last day counted; 0
// without leaves or once the date reaches that last day. An accident leave
// still open raises Exception naming the employee and the leave's start.
int DiasEstabilidadeAcidente(const QList<TRegPeriodoAfastamento>& licencas, TDateTime data,
                             const QString& matricula);

// ---------------------------------------------------------------- database
// Employee, year and month are texts; one that is not a whole number matches no
// row. Each routine opens its own product data module and releases it.

// Termination items with FGTS incidence, items 1.063 and 1.064 (the 13th salary)
// left out; the year and month are not used.
double RecuperaBaseFGTSRescisao(const QString& matricula, const QString& ano, const QString& mes);
// The 13th salary of the termination (items 1.063 and 1.064).
double RecuperaDecimoRescisao(const QString& matricula);
// The month's salary payslip items with INSS incidence.
double RecuperaBaseINSSContrachequeSalario(const QString& matricula, const QString& ano, const QString& mes);
// The vacation's INSS base of the month: the part of the vacations recorded under
// the month, or else the part running into it from the month before.
double RecuperaBaseFGTSFerias(const QString& matricula, const QString& ano, const QString& mes);
// The FGTS base of the month's 13th-salary processing.
double RecuperaBaseFGTSDecimo(const QString& matricula, const QString& ano, const QString& mes);

// SALARIO's INSS base of the month; when it is 0 or missing, the salary in force
// at the month's end (a termination month has no salary processing).
double RecuperaBaseINSSMes(const QString& matricula, const QString& ano, const QString& mes);

// The share of the vacation pay (items 1.002 and 1.013 to 1.018), or of its
// one-third (1.003), that falls in the month: of the vacations paid in the month,
// or, for a fraction with none, of those paid earlier that reach into it. A year or
// month that is not a whole number raises Exception.
double CalculaValorFeriasMes(const QString& matricula, const QString& ano, const QString& mes);
double CalculaValorTercoFeriasMes(const QString& matricula, const QString& ano, const QString& mes);

void RecuperaValoresContrachequeSalario(const QString& matricula, const QString& ano, const QString& mes,
                                        TRegValoresSalarioMes& valores);
void RecuperaValoresContrachequeDecimo(const QString& matricula, const QString& ano, const QString& mes,
                                       TRegValoresDecimoMes& valores);
// The payslip of one instalment (1 the advance, 2 the second) filed under the
// month; zero, with Parcela 0, when that instalment was not paid in it. Both
// instalments may be paid in one month, each a payment of its own.
void RecuperaValoresContrachequeDecimoParcela(const QString& matricula, const QString& ano, const QString& mes,
                                              int parcela, TRegValoresDecimoMes& valores);
// The vacation payslips' part that belongs to the month: every vacation row that
// reaches into it, whatever month it is filed under, with its own payslip shared
// by its days (TotaisContrachequeFerias).
void RecuperaValoresContrachequeFerias(const QString& matricula, const QString& ano, const QString& mes,
                                       TRegValoresFeriasMes& valores);

// The date moved forward by the employee's sickness leaves, as "dd/mm/yyyy".
void AjustaDataAuxilioDoenca(const QString& matricula, QString& dataAjustada, TDateTime data);
// Job-stability days left after the date ("dd/mm/yyyy"), the employee's
// work-accident leaves considered; a date that does not read raises Exception.
int CalculaDiasEstabilidadeAcidente(const QString& matricula, const QString& data);
