#pragma once
#include "core/base/datahora.h"
#include <QString>

namespace calculo {

// What an absence or lateness on one day does to the employee's paid weekly rest.
struct TRepousoFalta {
    // The day is the employee's paid-rest weekday itself: no absence can be kept there.
    bool NoDiaRepouso = false;
    // No paid-rest weekday within the seven days after the day (none registered).
    bool SemDiaRepouso = false;
    // The rest day the row points to: the next paid-rest day when it falls in the
    // same month, otherwise the day itself.
    TDateTime DtRepouso = 0;
    // DtRepouso is a paid-rest day of the same month, whose loss the absence may cost.
    bool PerdeRepouso = false;
};

// The rest day of an absence on `data`, the employee's paid-rest weekday being
// `diaRepouso` ("Domingo" .. "Sábado"; blanks and letter case ignored). The next
// rest day is looked for from one to seven days later and no further.
TRepousoFalta RepousoDaFalta(TDateTime data, const QString& diaRepouso);

// Lateness in minutes as the hours kept beside them, to two decimals.
double HorasDeMinutos(double minutos);

} // namespace calculo
