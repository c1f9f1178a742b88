/*
 * Checks the averages of overtime and night premium, and the 13th-salary difference worked out
 * from them, on rows built in memory. HE and AN build one monthly row each, and Base gives the
 * wage, divisor and calendar that value it. The averaging functions drop the rows that do not
 * count, value the rest with their rest-day reflex and divide by the divisor. The last test starts
 * from finished averages and takes off what was already paid.
 */
#include "registers/calculos/mediashoras.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>

namespace {
// Hourly wage 10,00; a month of 30 days with 4 Sundays and 1 holiday (reflex 5/25).
TRegBaseMedia Base(double divisor = 1)
{
    TRegBaseMedia b;
    b.SalarioHora = 10;
    b.Divisor = divisor;
    b.MesReferencia = {4, 1, 30};
    return b;
}

// The two percentages are added, not multiplied: 50 and 20 give a factor of 1,7. A reflexo of 0
// makes the averages leave the row out, hence the default of 1.
TRegLinhaHoraExtra HE(int ano, int mes, const char* periodo, double pcAdicional, double pcNoturno,
                      double qt, const char* oj394 = "0", double reflexo = 1)
{
    TRegLinhaHoraExtra l;
    l.Ano = ano;
    l.Mes = mes;
    l.Periodo = periodo;
    l.PcAdicional = pcAdicional;
    l.PcNoturno = pcNoturno;
    l.QtHoras = qt;
    l.VrReflexoDSR = reflexo;
    l.OJ394 = oj394;
    return l;
}

TRegLinhaAdicionalNoturno AN(int ano, int mes, double pc, double qt, const char* oj394 = "0",
                             double reflexo = 1)
{
    TRegLinhaAdicionalNoturno l;
    l.Ano = ano;
    l.Mes = mes;
    l.PcNoturno = pc;
    l.QtHorasNoturnas = qt;
    l.VrReflexoDSR = reflexo;
    l.OJ394 = oj394;
    return l;
}
} // namespace

TEST(MediasHorasExtras, FlagOJ394SoContaAntesDeMarco2023)
{
    // The flag counts when the trimmed text is 1 and the date lies before 03/2023. The month
    // number alone does not decide: 12 of 2022 still counts, 1 of 2024 no longer does.
    struct Caso { const char* flag; int ano; int mes; const char* lido; };
    const Caso casos[] = {
        {"1", 2022, 12, "1"}, {"1", 2023, 2, "1"}, {" 1 ", 2023, 2, "1"}, {"1", 2023, 3, "0"},
        {"1", 2024, 1, "0"},  {"", 2022, 5, "0"},  {"  ", 2023, 1, "0"},  {"0", 2023, 1, "0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FlagOJ394(c.flag, c.ano, c.mes), c.lido) << c.flag << " " << c.ano << "/" << c.mes;
}

TEST(MediasHorasExtras, DiurnasNoturnasComReflexoPelaRegraDeMarco2023)
{
    // 2 day hours at 50 %: 30,00 and a reflex of 6,00, except for the flagged
    // February 2023 row; a night row at 50 % + 20 %.
    const QList<TRegLinhaHoraExtra> linhas = {
        HE(2023, 2, "D", 50, 0, 2, "1"), HE(2023, 3, "D", 50, 0, 2, "1"), HE(2024, 1, "D", 50, 0, 2, "1"),
        HE(2023, 4, "N", 50, 20, 3),
        HE(2023, 5, "D", 50, 0, 8, "0", 0),   // month without rest reflex: left out
        HE(2023, 6, "N", 50, 20, -1),         // non-positive sum: left out
    };
    // Divisor 2 halves the sums. By day, 6 hours give 3 and 90,00 gives 45,00. By night, 3 x 1,7 x
    // 10 = 51,00 gives 25,50, and its reflex of 10,20 gives 5,10.
    const TRegMediaHorasExtras r = MediaHorasExtrasDiurnasNoturnas(linhas, Base(2));
    EXPECT_DOUBLE_EQ(r.QtHorasDiurnas, 3);
    EXPECT_DOUBLE_EQ(r.VrHorasDiurnas, 45);
    EXPECT_DOUBLE_EQ(r.VrDSRDiurnas, 6);      // two of the three rows carry 3,00 each
    EXPECT_DOUBLE_EQ(r.QtHorasNoturnas, 1.5);
    EXPECT_DOUBLE_EQ(r.VrHorasNoturnas, 25.5);
    EXPECT_DOUBLE_EQ(r.VrDSRNoturnas, 5.1);
}

TEST(MediasHorasExtras, GruposPorPeriodoEPercentualSemLimite)
{
    QList<TRegLinhaHoraExtra> linhas = {
        HE(2024, 1, "N", 50, 20, 1), HE(2024, 1, "D", 70, 0, 2),
        HE(2024, 2, "D", 33.3, 36.7, 2),       // 70 % again, whatever the binary sum
        HE(2024, 3, "D", 100, 0, 1, "0", 0),   // no reflex in that month: no group
    };
    // Percentages 1 to 11 make eleven more day groups, 13 in all with 70 % by day and by night.
    // Groups come out by period, then by rising percentage, though the night row went in first.
    for (int i = 0; i < 11; ++i) linhas << HE(2024, 4, "D", 1 + i, 0, 1);
    const TRegArrayMediaHorasExtras r = MediaHorasExtrasGrupos(linhas, Base(3));
    ASSERT_EQ(r.Quantidade(), 13);
    for (const auto* lista : {&r.Percentual, &r.QtHoras, &r.VrHoras, &r.VrDSR}) EXPECT_EQ(lista->size(), 13);
    EXPECT_EQ(r.Periodo.at(0), "D");
    EXPECT_DOUBLE_EQ(r.Percentual.at(0), 1);
    EXPECT_EQ(r.Periodo.at(11), "D");
    EXPECT_DOUBLE_EQ(r.Percentual.at(11), 70);
    EXPECT_DOUBLE_EQ(r.QtHoras.at(11), 4.0 / 3);
    EXPECT_DOUBLE_EQ(r.VrHoras.at(11), 22.67);      // 4/3 x 1,7 x 10, rounded
    EXPECT_DOUBLE_EQ(r.VrDSR.at(11), 4.53);
    EXPECT_EQ(r.Periodo.at(12), "N");
    EXPECT_DOUBLE_EQ(r.Percentual.at(12), 70);
    EXPECT_DOUBLE_EQ(r.VrHoras.at(12), 5.67);       // every group rounded, not only the last
}

TEST(MediasHorasExtras, DivisorInvalidoSoComLinhasParaDividir)
{
    const QList<TRegLinhaHoraExtra> linhas = {HE(2024, 1, "D", 50, 0, 2)};
    EXPECT_THROW(MediaHorasExtrasDiurnasNoturnas(linhas, Base(0)), Exception);
    EXPECT_THROW(MediaHorasExtrasGrupos(linhas, Base(-1)), Exception);
    EXPECT_THROW(MediaAdicionalNoturno({AN(2024, 1, 20, 5)}, Base(0), EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31)),
                 Exception);

    // With no row to divide, a divisor of 0 does not raise and the averages stay 0. A row without
    // reflex is dropped first, so the group call gives no group either.
    const TRegMediaHorasExtras vazio = MediaHorasExtrasDiurnasNoturnas({}, Base(0));
    EXPECT_EQ(vazio.VrHorasDiurnas + vazio.VrDSRNoturnas + vazio.QtHorasNoturnas, 0);
    EXPECT_EQ(MediaHorasExtrasGrupos({HE(2024, 1, "D", 50, 0, 2, "0", 0)}, Base(0)).Quantidade(), 0);

    EXPECT_DOUBLE_EQ(DivisorMedia("12"), 12);
    EXPECT_DOUBLE_EQ(DivisorMedia("1,5"), 1.5);
    EXPECT_THROW(DivisorMedia("doze"), Exception);
}

TEST(MediasHorasExtras, MesDeReferencia)
{
    const TDateTime ref = EncodeDate(2024, 6, 15), fim = EncodeDate(2024, 12, 20);
    // A first argument of 0 picks the month of fim, 12.5 that of ref; in both cases the day
    // becomes the 1st.
    EXPECT_EQ(MesReferenciaMedia(0, ref, fim), EncodeDate(2024, 12, 1));
    EXPECT_EQ(MesReferenciaMedia(12.5, ref, fim), EncodeDate(2024, 6, 1));
}

TEST(MediaAdicionalNoturno, MesesDesdeODiaDoInicio)
{
    // Months are stepped from the start day: 15/11 is reached, but 15/12 lies after 10/12, so
    // December stays out. A step that falls on the end date counts, as 01/01/2024 does, and an end
    // before the start gives an empty list.
    const QList<int> meses = MesesMediaAdicionalNoturno(EncodeDate(2024, 3, 15), EncodeDate(2024, 12, 10));
    EXPECT_EQ(meses, (QList<int>{202403, 202404, 202405, 202406, 202407, 202408, 202409, 202410, 202411}));
    EXPECT_EQ(MesesMediaAdicionalNoturno(EncodeDate(2024, 3, 15), EncodeDate(2024, 3, 14)), QList<int>{});
    EXPECT_EQ(MesesMediaAdicionalNoturno(EncodeDate(2023, 12, 1), EncodeDate(2024, 1, 1)),
              (QList<int>{202312, 202401}));

    const QList<TRegLinhaAdicionalNoturno> linhas = {
        AN(2024, 2, 20, 10), AN(2024, 3, 20, 10), AN(2024, 11, 20, 10), AN(2024, 12, 20, 10),
        AN(2024, 5, 0, 50),            // no premium percentage
        AN(2024, 6, 20, 50, "0", 0),   // month without rest reflex
    };
    // Only March and November remain, as February and December are outside the counted months: 20
    // hours x 10 x 20 % = 40,00, halved to 20,00, with a reflex of 8,00 halved to 4,00.
    const TRegMediaAdicionalNoturno r =
        MediaAdicionalNoturno(linhas, Base(2), EncodeDate(2024, 3, 15), EncodeDate(2024, 12, 10));
    EXPECT_DOUBLE_EQ(r.QtHoras, 10);
    EXPECT_DOUBLE_EQ(r.VrAdicional, 20);
    EXPECT_DOUBLE_EQ(r.VrDSR, 4);
}

TEST(MediaAdicionalNoturno, FlagOJ394PorLinha)
{
    const QList<TRegLinhaAdicionalNoturno> linhas = {
        AN(2023, 1, 20, 6, "1"), AN(2023, 2, 20, 6, "0"), AN(2023, 3, 25, 4, "1"),
    };
    const TRegMediaAdicionalNoturno r =
        MediaAdicionalNoturno(linhas, Base(1), EncodeDate(2023, 1, 1), EncodeDate(2023, 12, 31));
    EXPECT_DOUBLE_EQ(r.QtHoras, 16);
    EXPECT_DOUBLE_EQ(r.VrAdicional, 34);     // 12 + 12 + 10
    EXPECT_DOUBLE_EQ(r.VrDSR, 4.4);          // (12 + 10) x 5 / 25
}

TEST(DiferencaMediasDecimo, PeriodoDoAno)
{
    TDateTime ini, fim;
    PeriodoMediasDecimo(2024, EncodeDate(2024, 4, 10), ini, fim);
    EXPECT_EQ(ini, EncodeDate(2024, 4, 10));
    EXPECT_EQ(fim, EncodeDate(2024, 12, 31));
    PeriodoMediasDecimo(2024, EncodeDate(2019, 8, 1), ini, fim);
    EXPECT_EQ(ini, EncodeDate(2024, 1, 1));
}

TEST(DiferencaMediasDecimo, DescontaOPagoNaSegundaParcela)
{
    TRegMediaHorasExtras he;
    he.QtHorasDiurnas = 10;
    he.VrHorasDiurnas = 100.10;
    he.VrDSRDiurnas = 20.02;
    he.QtHorasNoturnas = 2;
    he.VrHorasNoturnas = 0;
    he.VrDSRNoturnas = 0;
    TRegMediaAdicionalNoturno an;
    an.QtHoras = 4;
    an.VrAdicional = 8.8;
    an.VrDSR = 1.76;
    // 1.013 and 1.014 come off the day overtime and its reflex, 1.015 and 1.016 off the night
    // overtime, 1.017 and 1.018 off the night premium; 1.001 belongs to none of them and changes
    // nothing. The third figure is hours: 10 - 15 = -5.
    const QList<TRegRubricaPagaDecimo> pagas = {
        {"1.013", 150.15, 15}, {"1.014", 10.01, 0}, {"1.015", 30, 3}, {"1.016", 6, 0},
        {"1.017", 8.8, 4},     {"1.018", 2, 0},     {"1.001", 999, 0},
    };
    const TRegMediasDecimo r = DiferencaMediasDecimo(he, an, pagas);
    EXPECT_DOUBLE_EQ(r.QtHorasDiurnas, -5);
    EXPECT_DOUBLE_EQ(r.VrHorasDiurnas, -50.05);     // paid in excess: negative
    EXPECT_DOUBLE_EQ(r.VrDSRDiurnas, 10.01);
    // The 2 hours stay although 1.015 carries 3: the night value is 0, and hours above 0 do not
    // change that.
    EXPECT_DOUBLE_EQ(r.QtHorasNoturnas, 2);         // nothing to take 1.015 from
    EXPECT_DOUBLE_EQ(r.VrHorasNoturnas, 0);
    EXPECT_DOUBLE_EQ(r.VrDSRNoturnas, 0);
    EXPECT_DOUBLE_EQ(r.QtHoras, 0);
    EXPECT_DOUBLE_EQ(r.VrAdicional, 0);
    EXPECT_DOUBLE_EQ(r.VrDSR, -0.24);

    const TRegMediasDecimo semPagas = DiferencaMediasDecimo(he, an, {});
    EXPECT_DOUBLE_EQ(semPagas.VrHorasDiurnas, 100.10);
    EXPECT_DOUBLE_EQ(semPagas.VrDSR, 1.76);
}
