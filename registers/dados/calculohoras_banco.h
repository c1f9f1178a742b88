#pragma once
#include "core/base/datahora.h"
#include "registers/calculos/calculohoras.h"
#include <QString>

class TfDAC;

// Night hours and night premium planned by the employee's registered schedule.
// Each routine opens its own data module and releases it before returning; an
// employee without a schedule gives 0 and "0;0".

// The employee's JORNADA rows, each on the weekday its DIA_SEMANA names. A 12x36
// schedule is its single row, stored on "Domingo".
TJornadaSemanal RecuperaJornadaSemanal(TfDAC& dac, const QString& AMatricula);

// Night hours of a month by the schedule: the seven weekdays times 5 weeks.
double CalculaHorasNoturnasJornada(const QString& AMatricula);
// Night hours planned on the dates of the month, and on the month's absence days.
double CalculaHorasNoturnasPrevistasMes(const QString& AMatricula, const QString& AAno, const QString& AMes);
double CalculaHorasNoturnasFaltasMes(const QString& AMatricula, const QString& AAno, const QString& AMes);
// Night premium of the month at 20 %, the hours reduced (x 8/7) and cut by the
// absences: "hours;value" with a decimal comma.
void CalculaAdicionalNoturnoJornada(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                    QString& AResultado);
// The same read on the caller's module (a run reads each employee's month on its own).
void CalculaAdicionalNoturnoJornada(TfDAC& dac, const QString& AMatricula, const QString& AAno,
                                    const QString& AMes, QString& AResultado);

// The same over a period: planned from the start up to the day before the end,
// absences from the start to the end, both included.
double CalculaHorasNoturnasPrevistasPeriodo(const QString& AMatricula, TDateTime ADtFim, TDateTime ADtInicio);
double CalculaHorasNoturnasFaltasPeriodo(const QString& AMatricula, TDateTime ADtFim, TDateTime ADtInicio);
// Night premium of the part of the month up to the termination: the monthly hours
// in proportion to the days (end minus start, of 30), the wage of the start date.
void CalculaAdicionalNoturnoJornadaPeriodo(const QString& AMatricula, QString& AResultado, TDateTime ADtFim,
                                           TDateTime ADtInicio);
