/*
 * Turns the typed length of a maternity leave into days, and a start into the leave's closing
 * dates, keeping no state between calls.
 */
#include "events/licencas.h"
#include "core/base/numeros.h"
#include "core/calculo/calculodatas.h"
#include <cmath>

namespace calculo {

int PrazoLicencaMaternidade(const QString& texto)
{
    int dias = 0;
    return !texto.trimmed().isEmpty() && LeInteiroDigitado(texto, dias) ? dias : PrazoPadraoLicencaMaternidade;
}

TDatasLicencaMaternidade DatasLicencaMaternidade(TDateTime inicio, int dias, TDateTime parto)
{
    // Drops the time of day, so Fim falls on a whole day.
    const TDateTime dia = std::floor(inicio);
    TDatasLicencaMaternidade r;
    r.Fim = dia + (dias - 1);
    r.FimEstabilidade = IncrementaMes(parto != 0 ? parto : dia, 5);
    return r;
}

} // namespace calculo
