/*
 * Finds which weekly rest day an absence puts at stake by walking forward from the day, and
 * converts lateness from minutes to hours.
 */
#include "timekeeping/calculos/repousofalta.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include <cmath>

namespace calculo {

TRepousoFalta RepousoDaFalta(TDateTime data, const QString& diaRepouso)
{
    TRepousoFalta r;
    const TDateTime dia = std::trunc(data);
    r.DtRepouso = dia;
    const QString repouso = diaRepouso.trimmed();
    auto ehRepouso = [&](TDateTime d) { return DiaSemana(d).compare(repouso, Qt::CaseInsensitive) == 0; };
    if (!repouso.isEmpty() && ehRepouso(dia)) {
        r.NoDiaRepouso = true;
        return r;
    }
    for (int i = 1; i <= 7; ++i) {
        const TDateTime d = dia + i;
        if (repouso.isEmpty() || !ehRepouso(d)) continue;
        // The first rest day found ends the search even in another month: for an absence on the
        // 30th with the rest on the 2nd, DtRepouso stays on the 30th and PerdeRepouso stays false.
        if (RetornaMes(d) == RetornaMes(dia) && RetornaAno(d) == RetornaAno(dia)) {
            r.DtRepouso = d;
            r.PerdeRepouso = true;
        }
        return r;
    }
    r.SemDiaRepouso = true;
    return r;
}

double HorasDeMinutos(double minutos) { return ArredondaValor(minutos / 60.0, 2); }

} // namespace calculo
