#pragma once
#include "core/base/datahora.h"
#include <QString>

// Dates of the leave registers, worked out without a window or a database.
namespace calculo {

// Days a maternity leave lasts when "Prazo (dias)" holds nothing usable.
inline constexpr int PrazoPadraoLicencaMaternidade = 120;

// The days typed in "Prazo (dias)": its whole number ("152,00" is 152), or the
// default 120.
int PrazoLicencaMaternidade(const QString& texto);

struct TDatasLicencaMaternidade {
    TDateTime Fim;               // the leave's last day
    TDateTime FimEstabilidade;   // the last day of the job stability
};

// A leave of `dias` days from `inicio` ends on inicio + dias - 1. The job stability
// ends five months after the birth, or after the start when no birth date is given
// (`parto` 0), the day kept and clamped to the month's end (31/01 gives 30/06).
TDatasLicencaMaternidade DatasLicencaMaternidade(TDateTime inicio, int dias, TDateTime parto);

} // namespace calculo
