#pragma once
#include "timekeeping/calculos/diaponto.h"

// The lateness-only card of a normal week: only the hours short of the schedule
// count, with a small tolerance per day.

// A day whose two periods both differ from the plan by at most this many hours
// (about five minutes) gives its differences back to the month's shortfall.
inline constexpr double kToleranciaAtraso = 0.0833;

// As OcorrenciaDia, except that a registered absence does not hide a rest day: a
// rest day that lost its paid rest stays "Repouso".
QString OcorrenciaDiaAtraso(const TFatosDia& fatos);

struct TTotaisAtraso {
    double HorasPrevistas = 0;
    double HorasRealizadas = 0;
    double SaldoHoras = 0;              // realized - planned
    double SaldoHorasTolerancia = 0;    // -lateness after the tolerance; 0 without shortfall
};
// The month's figures, each rounded to 2 decimals. A day within the tolerance
// counts as worked to plan: its differences, early or late, leave the balance;
// what is still short is the lateness. Without a shortfall there is none.
TTotaisAtraso CalculaTotaisAtraso(const QList<TDiaPonto>& dias);

// Row colours: those of the day's occurrence, then fuchsia for a day off its plan.
TCoresDia CoresDiaAtraso(const QString& ocorrencia, double saldo1, double saldo2);
