#pragma once
#include "core/base/datahora.h"
#include <QList>
#include <QString>
#include <array>

// Clock times are texts "HH:MM" (00:00 to 23:59). An empty time is accepted and
// gives the neutral answer of each routine; any other malformed time, "24:00"
// included, raises Exception. Every span and part is in hours with fractions.

// Hours from start to end; the end lies on the next day when its hour is below the
// start's hour (only the hours decide: 10:30 to 10:15 is 0,25). 0 when either is
// empty. The span stays unsigned: the time cards set it as a period's planned hours
// against the worked hours of the day/night split, which counts a stretch within
// one clock hour by its length, and the weekly schedule adds it up as its load.
double CalculaMinutosEntreHoras(const QString& inicio, const QString& fim);

// "Noturno" (before 05:00 or from 22:00) or "Diurno"; an empty time leaves the
// text unchanged.
void RetornaPeriodoHora(const QString& hora, QString& periodo);

// Day and night hours of a stretch. Night runs from 22:00 to 05:00 by the clock;
// after 05:00 it goes on only for a stretch that has passed 22:00 (22:00-07:00 is
// all night, 04:30-12:00 half an hour of it). Kind "noturno" (any case) says the
// stretch continues night work begun before it and makes the whole of it night. A
// stretch within one clock hour goes whole to the side of its hour for kind
// "diurno", to the night for kind "noturno", and counts nothing for any other kind.
void SeparaHorasDiurnasNoturnas(const QString& inicio, const QString& fim, double& diurnas,
                                const QString& tipo, double& noturnas);
void SeparaMinutosDiurnosNoturnos(const QString& inicio, const QString& fim, double& diurnas,
                                  const QString& tipo, double& noturnas);

// The 12x36 shift, no kind: night from 22:00 (the hour ending at 22:00 is still
// day) to the end of the shift, and from midnight to 05:00 for a shift begun after
// midnight. The "Horas" form counts whole clock hours only; the "Minutos" form
// also places the minutes of the first and last hours.
void SeparaHorasDiurnasNoturnas1236(const QString& inicio, const QString& fim, double& diurnas,
                                    double& noturnas);
void SeparaMinutosDiurnosNoturnos1236(const QString& inicio, const QString& fim, double& diurnas,
                                      double& noturnas);

// The night hours of a 12x36 shift that earn the night premium: its clock time
// between 22:00 and 05:00, minutes included (19:00-07:00 gives 7). The rest of the
// shift after 05:00 is compensated in the regime (LC 150, art. 10, par. 1) and
// earns none. An end not after the start lies on the next day; equal times are no
// shift. 0 when either is empty.
double HorasNoturnasTurno1236(const QString& inicio, const QString& fim);

// One day of a 12x36 time card, as its night premium reads it.
struct TDiaTurno1236 {
    QString Ocorrencia;
    QString EntPrevista, SaiPrevista;
    QString EntRegistrada, SaiRegistrada;
    double HorasRealizadas = 0;
};
// Night hours (22:00 to 05:00, clock time) of the shifts a 12x36 card shows worked:
// its days without occurrence that have hours worked. A shift not yet typed counts
// as planned. A typed shift counts its own night hours up to those of its plan:
// night time beyond the plan is overtime, paid with the night percentage already.
// Work on a rest day is doubled overtime and counts none here.
double HorasNoturnasCartao1236(const QList<TDiaTurno1236>& dias);
// The shifts of a stretch of days when no card says which were worked: one every
// other day, the first day a shift (half the days, rounded up).
int TurnosPrevistos1236(int dias);

// One weekday of the registered schedule (JORNADA): two turns, each optional.
struct TRegJornadaDia {
    QString Ent1, Sai1, Ent2, Sai2;
};

// The seven weekdays of a normal schedule, [0] = Domingo .. [6] = Sábado.
using TJornadaSemanal = std::array<TRegJornadaDia, 7>;

// Planned night hours of one schedule day.
double CalculaHorasNoturnasDia(const TRegJornadaDia& dia);

// Night hours of a month by the weekly schedule: the seven days times 5 weeks.
double HorasNoturnasJornada(const TJornadaSemanal& jornada);
// Night hours planned on every date of the month.
double HorasNoturnasPrevistasMes(const TJornadaSemanal& jornada, int ano, int mes);
// Night hours planned on the dates from the start up to the day before the end.
double HorasNoturnasPrevistasPeriodo(const TJornadaSemanal& jornada, TDateTime fim, TDateTime inicio);
// Night hours planned on the given dates (the absence days).
double HorasNoturnasDatas(const TJornadaSemanal& jornada, const QList<TDateTime>& datas);

// Night premium at 20 % from the schedule's monthly night hours, the hours planned
// and those lost to absences: "hours;value" with a decimal comma, "0;0" when the
// schedule has no night hours.
QString AdicionalNoturnoJornada(double horasJornada, double previstas, double faltas,
                                double salarioHora);
// The same for a part of a month of the given length in days (termination).
QString AdicionalNoturnoJornadaPeriodo(double horasJornada, int dias, double previstas,
                                       double faltas, double salarioHora);
// Night premium at 20 % of the night clock hours of 12x36 shifts, reduced once
// (x 8/7): "hours;value" as above, "0;0" without night hours.
QString AdicionalNoturnoTurnos1236(double horasNoturnas, double salarioHora);
