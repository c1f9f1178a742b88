#pragma once
#include "core/base/datahora.h"
#include "registers/calculos/reflexodsr.h"
#include <QList>
#include <QString>
#include <QStringList>

// Averages of overtime and night premium over a period, with their paid-rest
// reflex, for the 13th salary, vacation and termination.

// One entry per group of overtime rows of the same period ("D" or "N") and
// percentage (PC_ADICIONAL + PC_NOTURNO); all lists hold Quantidade() entries,
// groups in ascending percentage, day before night.
struct TRegArrayMediaHorasExtras {
    QStringList Periodo;
    QList<double> Percentual;
    QList<double> QtHoras;    // sum over the months of hours / divisor
    QList<double> VrHoras;
    QList<double> VrDSR;
    int Quantidade() const { return int(Periodo.size()); }
};

struct TRegMediaHorasExtras {
    double QtHorasDiurnas = 0;
    double VrHorasDiurnas = 0;
    double VrDSRDiurnas = 0;
    double QtHorasNoturnas = 0;
    double VrHorasNoturnas = 0;
    double VrDSRNoturnas = 0;
};

struct TRegMediaAdicionalNoturno {
    double QtHoras = 0;
    double VrAdicional = 0;
    double VrDSR = 0;
};

// The 13th-salary averages net of what its second instalment paid.
struct TRegMediasDecimo : TRegMediaHorasExtras, TRegMediaAdicionalNoturno {};

// Rows as read from HORA_EXTRA and ADICIONAL_NOTURNO for the period, and the
// second-instalment payslip items of the year (summed per item).
struct TRegLinhaHoraExtra {
    int Ano = 0;
    int Mes = 0;
    QString Periodo;
    double PcAdicional = 0;
    double PcNoturno = 0;
    double QtHoras = 0;
    double VrReflexoDSR = 0;
    QString OJ394;
};

struct TRegLinhaAdicionalNoturno {
    int Ano = 0;
    int Mes = 0;
    double PcNoturno = 0;
    double QtHorasNoturnas = 0;
    double VrReflexoDSR = 0;
    QString OJ394;
};

struct TRegRubricaPagaDecimo {
    QString IdRubrica;   // "1.013" .. "1.018"
    double VrRubrica = 0;
    double QtHoras = 0;
};

// What every average is measured by: the hourly wage, the number of months
// averaged over and the Sundays and holidays of the reference month.
struct TRegBaseMedia {
    double SalarioHora = 0;
    double Divisor = 0;
    TRegDomingosFeriados MesReferencia;
};

// The OJ 394 flag as it counts: "1" (no reflex) only for months before March 2023;
// empty reads "0".
QString FlagOJ394(const QString& oj394, int ano, int mes);

// The divisor text of the callers (decimal comma); throws when it is not a number.
double DivisorMedia(const QString& texto);

// Number of months an average is divided by: the calendar months from the start's
// month to the end's month, both counted (January to November 11, March to
// November 9, January alone 1); 0 when the end's month comes before the start's.
// The 13th-salary, vacation and termination averages all divide by it.
int DivisorMediasMeses(TDateTime inicio, TDateTime fim);

// First day of the month whose Sundays and holidays (and, without a wage passed,
// whose wage at that day) the averages use: the reference date's month when an
// hourly wage is passed, the end date's month otherwise.
TDateTime MesReferenciaMedia(double salarioHora, TDateTime referencia, TDateTime fim);

// Averages by (period, percentage) group; the values of every group are rounded.
TRegArrayMediaHorasExtras MediaHorasExtrasGrupos(const QList<TRegLinhaHoraExtra>& linhas,
                                                 const TRegBaseMedia& base);
// Day and night overtime averages.
TRegMediaHorasExtras MediaHorasExtrasDiurnasNoturnas(const QList<TRegLinhaHoraExtra>& linhas,
                                                     const TRegBaseMedia& base);

// Months whose night-premium rows are averaged: from the start, stepping one
// calendar month while the date is not after the end (15/03 to 10/12: March to
// November). Each entry is year * 100 + month.
QList<int> MesesMediaAdicionalNoturno(TDateTime inicio, TDateTime fim);
// Night-premium average over the rows of those months.
TRegMediaAdicionalNoturno MediaAdicionalNoturno(const QList<TRegLinhaAdicionalNoturno>& linhas,
                                                const TRegBaseMedia& base, TDateTime inicio,
                                                TDateTime fim);

// Period of the 13th-salary averages of a year: from 1 January, or the admission
// when later, to 31 December.
void PeriodoMediasDecimo(int ano, TDateTime admissao, TDateTime& inicio, TDateTime& fim);
// The averages less the second instalment's items 1.013 to 1.018; an item paid in
// excess leaves a negative difference.
TRegMediasDecimo DiferencaMediasDecimo(const TRegMediaHorasExtras& horasExtras,
                                       const TRegMediaAdicionalNoturno& adicional,
                                       const QList<TRegRubricaPagaDecimo>& pagas);
