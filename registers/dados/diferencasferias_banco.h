#pragma once
#include "core/base/datahora.h"
#include "registers/calculos/diferencasferias.h"
#include "registers/calculos/mediashoras.h"
#include <QString>

class TfDAC;

// Processed vacations valued again from the database. Each routine opens its own
// data module and releases it.

// Day and night overtime averages of a vacation: over the twelve calendar months
// from the acquisition period's start month, at the hourly wage in force at the
// vacation's start, with that month's rest reflex. Zero when the acquisition
// period earns no vacation avos (or its dates are missing).
void CalculaMediaHorasExtrasFerias(const QString& AMatricula, TRegMediaHorasExtras& AMedias,
                                   TDateTime ADtIniFerias, TDateTime ADtFimPerAquis, TDateTime ADtIniPerAquis);
// The night-premium average of a vacation, alike.
void CalculaMediaAdicionalNoturnoFerias(const QString& AMatricula, TRegMediaAdicionalNoturno& AMedias,
                                        TDateTime ADtIniFerias, TDateTime ADtFimPerAquis,
                                        TDateTime ADtIniPerAquis);

// The differences still owed on the processed vacations ending in the month, each
// valued at the salary in force at its end with fresh averages. AFlagESocial "N"
// values the days by each month's length, anything else by 30. A year or month
// that is not a whole number raises Exception.
void CalculaDiferencasFerias(const QString& AMatricula, const QString& AAno, const QString& AMes,
                             TRegDiferencasFerias& ADiferencas, const QString& AFlagESocial);
// The same read on the caller's module (a run reads each employee's month on its own).
void CalculaDiferencasFerias(TfDAC& dac, const QString& AMatricula, const QString& AAno, const QString& AMes,
                             TRegDiferencasFerias& ADiferencas, const QString& AFlagESocial);
