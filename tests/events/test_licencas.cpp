#include "events/licencas.h"
#include <gtest/gtest.h>

namespace {

TDateTime D(const char* texto) { return texto ? StrToDate(QString::fromLatin1(texto)) : 0; }

} // namespace

TEST(DatasLicencaMaternidade, FimPeloPrazoEEstabilidadeCincoMesesDepois)
{
    struct Caso {
        const char* inicio;
        int dias;
        const char* parto;
        const char* fim;
        const char* estabilidade;
    };
    const Caso casos[] = {
        // 120 days from 10/03/2024 end on 07/07; stability from the birth, else from the start.
        {"10/03/2024", 120, "15/03/2024", "07/07/2024", "15/08/2024"},
        {"10/03/2024", 120, nullptr, "07/07/2024", "10/08/2024"},
        // The 31st clamped to the end of June; February of a leap year counted whole.
        {"31/01/2024", 120, nullptr, "29/05/2024", "30/06/2024"},
        // Across the year, a birth before the start: 30/09 + 5 months is 28/02.
        {"01/12/2024", 120, "30/09/2024", "30/03/2025", "28/02/2025"},
        // One day ends where it starts; an extended leave of 180 days.
        {"10/03/2024", 1, nullptr, "10/03/2024", "10/08/2024"},
        {"10/03/2024", 180, nullptr, "05/09/2024", "10/08/2024"},
    };
    for (const Caso& c : casos) {
        const calculo::TDatasLicencaMaternidade r = calculo::DatasLicencaMaternidade(D(c.inicio), c.dias, D(c.parto));
        EXPECT_EQ(DateToStr(r.Fim), c.fim) << c.inicio << " " << c.dias;
        EXPECT_EQ(DateToStr(r.FimEstabilidade), c.estabilidade) << c.inicio << " " << (c.parto ? c.parto : "-");
    }
}

TEST(DatasLicencaMaternidade, PrazoQueNaoEhNumeroInteiroValeCentoEVinte)
{
    EXPECT_EQ(calculo::PrazoLicencaMaternidade("180"), 180);
    EXPECT_EQ(calculo::PrazoLicencaMaternidade(""), 120);
    EXPECT_EQ(calculo::PrazoLicencaMaternidade("12a"), 120);
    EXPECT_EQ(calculo::PrazoLicencaMaternidade("1,5"), 120);
    // The days a decimal text writes, never its digits run together.
    EXPECT_EQ(calculo::PrazoLicencaMaternidade("152,00"), 152);
}
