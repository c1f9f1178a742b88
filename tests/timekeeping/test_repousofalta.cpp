#include "timekeeping/calculos/repousofalta.h"
#include "core/base/datahora.h"
#include <gtest/gtest.h>

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

} // namespace

TEST(RepousoFalta, DiaDeRepousoDaFalta)
{
    struct Caso {
        TDateTime data;
        const char* diaRepouso;
        TDateTime esperado;
        bool perde, noDia, semDia;
    };
    const Caso casos[] = {
        // Paid rest on Sunday, June 2023: the week's absences point to Sunday 18/06;
        // Saturday's rest day is the next day.
        {D(14, 6, 2023), "Domingo", D(18, 6, 2023), true, false, false},
        {D(17, 6, 2023), "Domingo", D(18, 6, 2023), true, false, false},
        // The next Sunday, 02/07, is in July: the absence keeps its own date.
        {D(29, 6, 2023), "Domingo", D(29, 6, 2023), false, false, false},
        // The last Sunday of the year is still the same month.
        {D(27, 12, 2023), "Domingo", D(31, 12, 2023), true, false, false},
        // The rest weekday itself is refused.
        {D(18, 6, 2023), "Domingo", D(18, 6, 2023), false, true, false},
        // The weekday as stored, with blanks or another letter case.
        {D(14, 6, 2023), " sábado ", D(17, 6, 2023), true, false, false},
        // No weekday registered, or a text that names none: nothing within seven days.
        {D(14, 6, 2023), "", D(14, 6, 2023), false, false, true},
        {D(14, 6, 2023), "Feriado", D(14, 6, 2023), false, false, true},
    };
    for (const Caso& c : casos) {
        const calculo::TRepousoFalta r = calculo::RepousoDaFalta(c.data + 0.5, QString::fromUtf8(c.diaRepouso));
        const std::string nome = DateToStr(c.data).toStdString() + " " + c.diaRepouso;
        EXPECT_EQ(r.DtRepouso, c.esperado) << nome;
        EXPECT_EQ(r.PerdeRepouso, c.perde) << nome;
        EXPECT_EQ(r.NoDiaRepouso, c.noDia) << nome;
        EXPECT_EQ(r.SemDiaRepouso, c.semDia) << nome;
    }
}

TEST(RepousoFalta, HorasDosMinutosDeAtraso)
{
    struct Caso {
        double minutos, horas;
    };
    // Two decimals, half up: 10 minutes are 0,1666... hours.
    const Caso casos[] = {{90, 1.5}, {10, 0.17}, {1, 0.02}, {0, 0}, {9999, 166.65}};
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(calculo::HorasDeMinutos(c.minutos), c.horas) << c.minutos;
}
