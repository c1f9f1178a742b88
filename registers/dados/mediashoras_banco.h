#pragma once
#include "registers/calculos/mediashoras.h"
#include <QString>

class TfDAC;

// Averages of overtime and night premium read from HORA_EXTRA and
// ADICIONAL_NOTURNO. Dates are texts "dd/MM/yyyy"; the divisor is the number of
// months averaged over, as text with a decimal comma. With an hourly wage of 0 the
// wage is the employee's at the first day of the end date's month, and that month
// gives the Sundays and holidays of the rest reflex; otherwise the reference
// date's month does. Each routine opens its own data module and releases it.

// By period and percentage; the rest reflex counts Sundays and fixed national
// holidays.
void CalculaMediaHorasExtras(const QString& AMatricula, const QString& ADtInicio, const QString& ADtFim,
                             TRegArrayMediaHorasExtras& AMedias, const QString& ADtReferencia,
                             double ASalarioHora, const QString& ADivisor);
// Day and night overtime; the reflex also counts the municipal holidays of the
// employer's municipality.
void CalculaMediaHorasExtrasDiurnasNoturnas(const QString& AMatricula, const QString& ADtInicio,
                                            const QString& ADtFim, TRegMediaHorasExtras& AMedias,
                                            const QString& ADtReferencia, double ASalarioHora,
                                            const QString& ADivisor);
// Night premium, month by month from the start date (15/03 to 10/12: March to
// November).
void CalculaMediaAdicionalNoturno(const QString& AMatricula, const QString& ADtInicio, const QString& ADtFim,
                                  TRegMediaAdicionalNoturno& AMedias, const QString& ADtReferencia,
                                  double ASalarioHora, const QString& ADivisor);
// The two above read on the caller's module (a run reads each employee on its own).
void CalculaMediaHorasExtras(TfDAC& dac, const QString& AMatricula, const QString& ADtInicio,
                             const QString& ADtFim, TRegArrayMediaHorasExtras& AMedias,
                             const QString& ADtReferencia, double ASalarioHora, const QString& ADivisor);
void CalculaMediaAdicionalNoturno(TfDAC& dac, const QString& AMatricula, const QString& ADtInicio,
                                  const QString& ADtFim, TRegMediaAdicionalNoturno& AMedias,
                                  const QString& ADtReferencia, double ASalarioHora, const QString& ADivisor);
// The year's 13th-salary averages (from the admission when later than 1 January,
// wage of 1 December) less what the second instalment paid; zero when the year
// earns no avos. The month, the reference date and the wage are not used.
void CalculaDiferencaMediasDecimo(const QString& AMatricula, const QString& AMes, const QString& AAno,
                                  TRegMediasDecimo& AMedias, const QString& ADtReferencia, double ASalarioHora,
                                  const QString& ADivisor);
