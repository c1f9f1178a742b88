#pragma once
#include "core/base/datahora.h"
#include "registers/calculos/basesmes.h"
#include <QList>
#include <QString>

// Processed vacation pay valued again at the salary in force at the vacation's
// end, for the difference still owed after a raise.

struct TRegDiferencasFerias {
    int Ano = 0;                  // payment year of the last vacation row valued
    int Mes = 0;                  // its payment month
    TDateTime DtIniFerias = 0;
    TDateTime DtFimFerias = 0;
    double VrDifFerias = 0;       // vacation pay with its averages (1.002, 1.013 to 1.018)
    double VrDifTerco = 0;        // 1.003
    double VrDifAbono = 0;        // 1.005
    double VrDifTercoAbono = 0;   // 1.022
    double VrDifDobra = 0;        // 1.020
    double VrDifTercoDobra = 0;   // 1.021
};

// Days from inicio to the end of its month (or to fim, when earlier) into dias1,
// the days after that month up to fim into dias2; both 0 when fim is before inicio.
void ContaDiasMes(int& dias1, int& dias2, TDateTime fim, TDateTime inicio);

// Vacation pay of the days from inicio to fim: salary / 30 a day, or with the
// eSocial flag "N" salary / the days of each month for that month's days.
double CalculaValorFeriasProporcional(const QString& flagESocial, double salario, TDateTime fim,
                                      TDateTime inicio);
// One-third of the pay with its averages (the days are not used).
double CalculaTercoFerias(int diasConcedidos, double mediaAdicionalNoturno, double mediaHorasExtras,
                          double valorFerias);
// The pecuniary allowance for the days converted; 0 without days or with the mode
// empty or "NUL". The rule of the "Observar eSocial" preference is read on every
// call.
double CalculaValorAbono(int diasConcedidos, int diasConvertidos, const QString& modoAbono,
                         double mediaAdicionalNoturno, double mediaHorasExtras, double salario,
                         TDateTime fim, TDateTime inicio);
// The same with the preference given: from 01/10/2015 under eSocial the allowance
// is salary / 30 a converted day.
double ValorAbono(int diasConcedidos, int diasConvertidos, const QString& modoAbono,
                  double mediaAdicionalNoturno, double mediaHorasExtras, double salario,
                  TDateTime fim, TDateTime inicio, bool observarESocial);
double CalculaTerco(double valor);

// A processed vacation row with what its payslip paid, the salary in force at its
// end and its fresh averages.
struct TRegFeriasReavaliada {
    int Ano = 0;
    int Mes = 0;
    TDateTime DtIniFerias = 0;
    TDateTime DtFimFerias = 0;
    TDateTime DtIniPeriodoAquisitivo = 0;
    TDateTime DtFimPeriodoAquisitivo = 0;   // 0 when unknown
    int QtDiasConcedidos = 0;
    int QtDiasConvertidos = 0;
    QString IcCalculoAbono;
    QList<TRegSomaRubrica> Pagas;           // item sums of its vacation payslip
    double Salario = 0;
    double MediaHorasExtras = 0;            // day and night overtime with their reflexes
    double MediaAdicionalNoturno = 0;       // night premium with its reflex
};

// The differences over all the rows (each never negative); Ano, Mes and the dates
// are those of the last row.
TRegDiferencasFerias DiferencasFerias(const QList<TRegFeriasReavaliada>& linhas,
                                      const QString& flagESocial);

// The twelve calendar months the averages of a vacation are taken over: from the
// first day of the acquisition period's start month to the last day of the
// eleventh month after it, and the divisor (whole months between them plus one).
void PeriodoMediasFerias(TDateTime inicioAquisitivo, TDateTime& inicio, TDateTime& fim, int& divisor);
