/*
 * Checks the date helpers, the holiday calendar and the functions that fill combo boxes with fixed
 * lists. Most cases are tables of an input and the expected text or date, with the failing case
 * printed beside the mismatch. Dates are numbers whose whole part is the day and whose fraction is
 * the time, so several inputs carry a fraction to show that the hour does not move the day.
 */
#include "core/base/datas.h"
#include "core/base/listas.h"
#include <QComboBox>
#include <gtest/gtest.h>

namespace {
// Includes the time, so a comparison also notices an hour that was lost or changed.
QString D(TDateTime d) { return FormataData(d, QStringLiteral("dd/MM/yyyy hh:mm")); }
}

TEST(Datas, NomesEPartes)
{
    EXPECT_EQ(DataPorExtenso(EncodeDate(2023, 9, 7)), "7 de Setembro de 2023");
    // The fraction 0.75 is 18:00, and the day must still be the 5th.
    EXPECT_EQ(DataPorExtenso(EncodeDate(2024, 3, 5) + 0.75), "5 de Março de 2024");
    EXPECT_EQ(MesPorExtenso(true, EncodeDate(2024, 3, 10)), "MAR");
    EXPECT_EQ(MesPorExtenso(false, EncodeDate(2024, 2, 10)), "Fevereiro");
    EXPECT_EQ(NomeMes(2, true), "FEV");
    // Months outside 1 to 12 give an empty text instead of an error, as do weekdays outside 1 to 7
    // below.
    EXPECT_EQ(NomeMes(0, false), "");
    EXPECT_EQ(NomeMes(13, true), "");
    EXPECT_EQ(NomeDiaSemana(1), "Domingo");
    EXPECT_EQ(NomeDiaSemana(7), "Sábado");
    EXPECT_EQ(NomeDiaSemana(0), "");
    EXPECT_EQ(NomeDiaSemana(8), "");
    EXPECT_EQ(DiaSemana(EncodeDate(2024, 3, 31)), "Domingo");
    // 0.9 of a day is 21:36; rounding the number instead of cutting it would give Sunday.
    EXPECT_EQ(DiaSemana(EncodeDate(2024, 3, 30) + 0.9), "Sábado");
    EXPECT_EQ(DiaSemana(EncodeDate(2023, 10, 12)), "Quinta");
    const TDateTime d = EncodeDate(2024, 2, 15) + EncodeTime(14, 30);
    EXPECT_EQ(RetornaAno(d), 2024);
    EXPECT_EQ(RetornaMes(d), 2);
    EXPECT_EQ(RetornaDia(d), 15);
    EXPECT_EQ(PrimeiroDiaAno(2024), EncodeDate(2024, 1, 1));
    EXPECT_EQ(UltimoDiaAno(2024), EncodeDate(2024, 12, 31));
    EXPECT_EQ(PrimeiroDiaMes(d), EncodeDate(2024, 2, 1));
}

// Covers a leap and a common February, a date already on the last day, and December, where going
// through the first of the next month crosses into another year. The hour of the input has to
// survive: 14:30 on the 15th stays 14:30 on the 29th.
TEST(Datas, UltimoDiaMesMantemHora)
{
    struct Caso { TDateTime data; const char* esperado; };
    const Caso casos[] = {
        {EncodeDate(2024, 2, 15) + EncodeTime(14, 30), "29/02/2024 14:30"},
        {EncodeDate(2023, 2, 1), "28/02/2023 00:00"},
        {EncodeDate(2023, 1, 31), "31/01/2023 00:00"},
        {EncodeDate(2023, 12, 31) + EncodeTime(8, 0), "31/12/2023 08:00"},
        {EncodeDate(2024, 4, 30), "30/04/2024 00:00"},
    };
    for (const auto& c : casos) EXPECT_EQ(D(UltimoDiaMes(c.data)), c.esperado) << D(c.data).toStdString();
}

// The movable days hang on Easter: Carnival is 47 days before, Good Friday 2 before and Corpus
// Christi 60 after. With Easter on 31/03/2024 they fall on 13/02, 29/03 and 30/05. The mixed
// spellings show that case does not matter in the name.
TEST(Feriados, PascoaEFeriadosMoveis)
{
    struct Caso { int ano; const char* nome; QDate esperado; };
    const Caso casos[] = {
        {2024, "PASCOA?", QDate(2024, 2, 13)},  // unknown name counts as Carnival
        {2024, "carnaval", QDate(2024, 2, 13)},
        {2024, "SEXTA", QDate(2024, 3, 29)},
        {2024, "Corpus", QDate(2024, 5, 30)},
        {2025, "CARNAVAL", QDate(2025, 3, 4)},
        {2025, "SEXTA", QDate(2025, 4, 18)},
        {2025, "CORPUS", QDate(2025, 6, 19)},
        {2023, "CARNAVAL", QDate(2023, 2, 21)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ParaQDate(CalculaFeriadoMovel(c.ano, c.nome)), c.esperado) << c.ano << " " << c.nome;

    // Some years are chosen for their exceptions. In Gauss's method 1954 and 2049 come out as 25
    // April and must move to the 18th, while 1981 and 2076 come out as the 26th and must move to
    // the 19th. 2038 really falls on 25 April, the latest date possible, so a blanket correction
    // would break it.
    const std::pair<int, QDate> pascoas[] = {
        {2024, QDate(2024, 3, 31)}, {2049, QDate(2049, 4, 18)}, {2076, QDate(2076, 4, 19)},
        {2019, QDate(2019, 4, 21)}, {2000, QDate(2000, 4, 23)}, {1954, QDate(1954, 4, 18)},
        {1981, QDate(1981, 4, 19)}, {2008, QDate(2008, 3, 23)}, {2038, QDate(2038, 4, 25)},
    };
    for (const auto& [ano, data] : pascoas) EXPECT_EQ(ParaQDate(CalculaPascoa(ano)), data) << ano;
}

TEST(Feriados, FixosNacionais)
{
    // The three values already in the vector must be replaced, not kept in front: the size has to
    // be 8, not 11. The second call reuses the same vector and must likewise give 9.
    TVetorDatas v{1, 2, 3};
    MontaFeriadosNacionais(2023, v);
    const QDate esperadas[] = {{2023, 1, 1}, {2023, 4, 21}, {2023, 5, 1}, {2023, 9, 7},
                               {2023, 10, 12}, {2023, 11, 2}, {2023, 11, 15}, {2023, 12, 25}};
    ASSERT_EQ(v.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(ParaQDate(v[i]), esperadas[i]);
    // 20 November is national from 2024 (Lei 14.759/2023), in calendar order.
    MontaFeriadosNacionais(2024, v);
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ(ParaQDate(v[6]), QDate(2024, 11, 15));
    EXPECT_EQ(ParaQDate(v[7]), QDate(2024, 11, 20));
    EXPECT_EQ(ParaQDate(v[8]), QDate(2024, 12, 25));

    // The fraction puts the time at about 23:45, which must still count as the 15th.
    EXPECT_TRUE(VerificaFeriadoNacional(EncodeDate(2030, 11, 15) + 0.99));
    EXPECT_TRUE(VerificaFeriadoNacional(EncodeDate(1999, 4, 21)));
    EXPECT_FALSE(VerificaFeriadoNacional(EncodeDate(2024, 2, 13)));  // movable ones are not fixed
    EXPECT_FALSE(VerificaFeriadoNacional(EncodeDate(2023, 11, 20)));
    EXPECT_TRUE(VerificaFeriadoNacional(EncodeDate(2024, 11, 20)));
    EXPECT_TRUE(VerificaFeriadoNacional(EncodeDate(2031, 11, 20) + 0.5));
}

// The result is the number of Sundays, a semicolon and the number of fixed national holidays on
// other days. October 2023 has Sundays on 1, 8, 15, 22 and 29 and one holiday on the 12th, hence
// "5;1". A holiday on a Sunday is not counted twice, so the two numbers can be added up as days of
// rest.
TEST(Feriados, DomingosEFeriadosDoMes)
{
    struct Caso { int ano, mes; const char* esperado; };
    const Caso casos[] = {
        {2023, 10, "5;1"},  // 12/10 a Thursday
        {2023, 11, "4;2"},  // 20/11/2023, a Monday, not yet a national holiday
        {2024, 11, "4;3"},  // 02/11, 15/11 and 20/11 (a Wednesday)
        {2025, 11, "5;2"},  // 02/11 on a Sunday; 15/11 a Saturday, 20/11 a Thursday
        {2022, 5, "5;0"},   // 1/5 on a Sunday counts only as a Sunday
        {2022, 12, "4;0"},  // so does 25/12
        {2024, 2, "4;0"},   // Carnival is not a fixed holiday
        {2024, 6, "5;0"},
        {2024, 9, "5;1"},   // 7/9 a Saturday
        {2021, 2, "4;0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ContaDomingosFeriados(c.ano, c.mes), c.esperado) << c.ano << "/" << c.mes;
    // The other overload writes into its argument; the "x" makes sure the old text is replaced and
    // not added to.
    QString r = QStringLiteral("x");
    ContaDomingosFeriados(2023, 10, r);
    EXPECT_EQ(r, "5;1");
}

// One combo box is used throughout, so each count also proves that the previous list was cleared:
// 7 weekdays, then 11 items and not 18, then 27 and not 38. The positions checked fix the order of
// the items as well.
TEST(Listas, PreencheLimpaEAdicionaNaOrdem)
{
    QComboBox cb;
    cb.addItem(QStringLiteral("antigo"));
    EXPECT_TRUE(PreencheDiaSemana(&cb, false));
    ASSERT_EQ(cb.count(), 7);
    EXPECT_EQ(cb.itemText(0), "Domingo");
    EXPECT_EQ(cb.itemText(2), "Terça");
    EXPECT_EQ(cb.itemText(6), "Sábado");

    // With true the texts come in capitals, accents included, as "VIÚVO" shows; the weekdays
    // above, filled with false, keep normal case.
    EXPECT_TRUE(PreencheEstadoCivil(&cb, true));
    ASSERT_EQ(cb.count(), 11);
    EXPECT_EQ(cb.itemText(8), "VIÚVO");
    EXPECT_EQ(cb.itemText(10), "UNIÃO ESTÁVEL");

    EXPECT_TRUE(PreencheUF(&cb, false));
    ASSERT_EQ(cb.count(), 27);
    EXPECT_EQ(cb.itemText(0), "AC");
    EXPECT_EQ(cb.itemText(26), "TO");

    EXPECT_TRUE(PreencheSexo(&cb, true));
    EXPECT_EQ(cb.count(), 2);
    EXPECT_EQ(cb.itemText(1), "FEMININO");
}
