#pragma once
#include "core/base/datahora.h"
#include "registers/calculos/calculohoras.h"
#include <QString>
#include <optional>

class TfDAC;

// Night hours and night premium planned by the employee's registered schedule.
// Each routine opens its own data module and releases it before returning; an
// employee without a schedule gives 0 and "0;0".

// The employee's JORNADA rows, each on the weekday its DIA_SEMANA names. A 12x36
// schedule is its single row, stored on "Domingo".
TJornadaSemanal RecuperaJornadaSemanal(TfDAC& dac, const QString& AMatricula);

// The 12x36 shift of the employee: the schedule's one row, the "Domingo" one (a
// single row of another weekday plans no shift). None for a weekly schedule.
std::optional<TRegJornadaDia> RecuperaTurno1236(TfDAC& dac, const QString& AMatricula);
// Night clock hours (22:00 to 05:00) of the employee's 12x36 shifts on the dates
// from the start up to the day before the end that the employee is due to work:
// inside the contract (admission to termination) and outside vacation, sick pay,
// maternity, work-accident or unpaid leave and contract suspension. Those a saved
// time card shows worked on such days when the card holds any date of the range,
// otherwise one shift every other day due, the first of them a shift (a day off
// work takes no turn). Either way a day with a registered whole-day absence is no
// shift worked.
double CalculaHorasNoturnasTurnos1236(TfDAC& dac, const QString& AMatricula, const TRegJornadaDia& ATurno,
                                      TDateTime ADtFim, TDateTime ADtInicio);
// The same over a month, for an employee on the 12x36 shift: false for a weekly
// schedule (AHoras then untouched).
bool CalculaHorasNoturnasMes1236(const QString& AMatricula, int AAno, int AMes, double& AHoras);

// Night hours of a month by the schedule: the seven weekdays times 5 weeks.
double CalculaHorasNoturnasJornada(const QString& AMatricula);
// Night hours planned on the dates of the month, and on the month's absence days.
double CalculaHorasNoturnasPrevistasMes(const QString& AMatricula, const QString& AAno, const QString& AMes);
double CalculaHorasNoturnasFaltasMes(const QString& AMatricula, const QString& AAno, const QString& AMes);
// Night hours planned on the month's days the employee does not work: the absence
// days and the days off work (before the admission, after the termination, of
// vacation, sick pay, maternity, work-accident or unpaid leave and contract
// suspension), each day once.
double CalculaHorasNoturnasNaoTrabalhadasMes(const QString& AMatricula, const QString& AAno, const QString& AMes);
// Night premium of the month at 20 %, the hours reduced (x 8/7) and cut by the
// absences and by the days off work (as above), whose planned night hours are lost
// as those of an absence: "hours;value" with a decimal comma. On the 12x36 shift
// the hours are those of the month's shifts (CalculaHorasNoturnasTurnos1236).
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
// in proportion to the days (end minus start, of 30), cut by the absences and the
// days off work as the month's, the wage of the start date. On the 12x36 shift,
// the hours of the shifts of those days.
void CalculaAdicionalNoturnoJornadaPeriodo(const QString& AMatricula, QString& AResultado, TDateTime ADtFim,
                                           TDateTime ADtInicio);
