#include "core/calculo/calculosmensais.h"
#include <gtest/gtest.h>

using namespace calculo;

namespace {
TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }
}

TEST(HorasExtras, AgrupadasPorPercentualEPeriodo)
{
    const std::vector<TLinhaHoraExtra> linhas = {
        {"D", 100, 0, 3.0, 60.00, 10.00},
        {"D", 50, 0, 2.0, 30.00, 5.00},
        {"N", 50, 20, 1.0, 17.00, 2.00},
        {"D", 50, 0, 1.5, 22.50, 3.75},
        {"N", 70, 0, 1.0, 17.00, 2.00},       // the same 70 % written another way
        {"N", 33.3, 36.7, 0.5, 8.50, 1.00},   // 33,3 + 36,7 is not exactly 70 in binary
    };
    const TRegArrayHoraExtra r = AgrupaHorasExtras(linhas);
    ASSERT_EQ(r.Quantidade, 3);
    EXPECT_EQ(r.Periodo, (std::vector<QString>{"D", "N", "D"}));
    EXPECT_EQ(r.Percentual, (std::vector<double>{50, 70, 100}));
    EXPECT_DOUBLE_EQ(r.QtHoras[0], 3.5);
    EXPECT_DOUBLE_EQ(r.QtHoras[1], 2.5);
    EXPECT_DOUBLE_EQ(r.VrHoras[1], 42.50);
    EXPECT_DOUBLE_EQ(r.VrDSR[0], 8.75);
    EXPECT_DOUBLE_EQ(r.VrHoras[2], 60.00);
    EXPECT_EQ(AgrupaHorasExtras({}).Quantidade, 0);
}

TEST(HorasExtras, MaisDeDezCombinacoesSaoTodasDevolvidas)
{
    std::vector<TLinhaHoraExtra> linhas;
    for (int i = 0; i < 12; ++i) linhas.push_back({i % 2 ? "N" : "D", 50.0 + i * 5, 0, 1, 10, 1});
    const TRegArrayHoraExtra r = AgrupaHorasExtras(linhas);
    EXPECT_EQ(r.Quantidade, 12);
    EXPECT_EQ(r.VrDSR.size(), 12u);
    EXPECT_DOUBLE_EQ(r.Percentual.back(), 105);
}

TEST(FeriasNoMes, DiasERateio)
{
    // 30 days from 20/03/2024: 12 in March, 18 in April.
    const TLinhaFerias f{D(20, 3, 2024), D(18, 4, 2024), 30};
    EXPECT_EQ(DiasFeriasNoMes(f, D(1, 3, 2024), D(31, 3, 2024), false), 12);
    EXPECT_EQ(DiasFeriasNoMes(f, D(1, 4, 2024), D(30, 4, 2024), true), 18);
    EXPECT_DOUBLE_EQ(RateioFerias(3000.00, 30, 12), 1200.00);
    EXPECT_DOUBLE_EQ(RateioFerias(3000.00, 30, 18), 1800.00);
    EXPECT_EQ(RateioFerias(3000.00, 0, 18), 0);
    // A vacation that ended before the month adds nothing.
    EXPECT_EQ(DiasFeriasNoMes(f, D(1, 5, 2024), D(31, 5, 2024), true), 0);
}

TEST(FeriasNoMes, ParcelasDosMesesSomamOValorInteiro)
{
    struct Caso {
        double valor;
        std::vector<int> dias;           // the vacation's days in each month
        std::vector<double> parcelas;
    };
    const Caso casos[] = {
        {1000.00, {1, 28, 1}, {33.33, 933.34, 33.33}},   // each month on its own: 999,99
        {0.05, {15, 15}, {0.03, 0.02}},                  // each month on its own: 0,06
        {333.33, {12, 18}, {133.33, 200.00}},
        {1234.56, {20}, {1234.56}},
    };
    for (const Caso& c : casos) {
        int total = 0;
        for (int d : c.dias) total += d;
        int antes = 0;
        double soma = 0;
        for (size_t m = 0; m < c.dias.size(); ++m) {
            const double parcela = ParcelaFeriasMes(c.valor, total, antes, c.dias[m]);
            EXPECT_DOUBLE_EQ(parcela, c.parcelas[m]) << c.valor << " month " << m;
            soma += parcela;
            antes += c.dias[m];
        }
        EXPECT_NEAR(soma, c.valor, 1e-9) << c.valor;
    }
    // Days past the vacation's own share nothing more, and no days nothing at all.
    EXPECT_DOUBLE_EQ(ParcelaFeriasMes(100.00, 10, 8, 5), 20.00);
    EXPECT_DOUBLE_EQ(ParcelaFeriasMes(100.00, 10, 10, 5), 0);
    EXPECT_DOUBLE_EQ(ParcelaFeriasMes(100.00, 0, 0, 5), 0);
    EXPECT_DOUBLE_EQ(ParcelaFeriasMes(100.00, 10, 0, 0), 0);
}

TEST(FeriasNoMes, DiasAntesDoMes)
{
    // 30 days from 31/01/2023 to 01/03/2023.
    const TLinhaFerias f{D(31, 1, 2023), D(1, 3, 2023), 30};
    EXPECT_EQ(DiasFeriasAntesDoMes(f, D(1, 1, 2023)), 0);
    EXPECT_EQ(DiasFeriasAntesDoMes(f, D(1, 2, 2023)), 1);
    EXPECT_EQ(DiasFeriasAntesDoMes(f, D(1, 3, 2023)), 29);
    EXPECT_EQ(DiasFeriasAntesDoMes(f, D(1, 4, 2023)), 30);
}

TEST(Acordos, DiasDoPeriodo)
{
    const auto dias = DiasDoPeriodo(D(1, 5, 2020), D(30, 6, 2020));
    ASSERT_EQ(dias.size(), 61u);
    EXPECT_EQ(dias.front(), D(1, 5, 2020));
    EXPECT_EQ(dias.back(), D(30, 6, 2020));
    EXPECT_EQ(DiasDoPeriodo(D(1, 5, 2020), D(30, 6, 2020), D(1, 6, 2020), D(30, 6, 2020)).size(), 30u);
    EXPECT_TRUE(DiasDoPeriodo(D(1, 5, 2020), D(30, 6, 2020), D(1, 7, 2020), D(31, 7, 2020)).empty());
}

// A monthly amount over a run of days, month by month: 2.000,00 a month.
TEST(ValorMesAMes, MesInteiroPeloValorParteDoMesPelosDias)
{
    struct Caso {
        const char* periodo;
        TDateTime inicio, fim;
        double calendario, comercial;
    } const casos[] = {
        // Whole months pay the amount, whatever their length.
        {"agosto", D(1, 8, 2020), D(31, 8, 2020), 2000, 2000},
        {"fevereiro", D(1, 2, 2021), D(28, 2, 2021), 2000, 2000},
        {"fevereiro bissexto", D(1, 2, 2020), D(29, 2, 2020), 2000, 2000},
        // 28 days of September are September's, not the month before's.
        {"28 dias de setembro", D(1, 9, 2020), D(28, 9, 2020), 2000.0 / 30 * 28, 2000.0 / 30 * 28},
        {"agosto e 28 dias de setembro", D(1, 8, 2020), D(28, 9, 2020), 2000 + 2000.0 / 30 * 28,
         2000 + 2000.0 / 30 * 28},
        // A part of a 31-day month: its days over 31, or over 30 by the commercial month.
        {"16 dias de agosto", D(16, 8, 2020), D(31, 8, 2020), 2000.0 / 31 * 16, 2000.0 / 30 * 16},
        {"parte de fevereiro", D(15, 2, 2021), D(28, 2, 2021), 2000.0 / 28 * 14, 2000.0 / 30 * 14},
        // Across a year's end.
        {"15/12 a 10/02", D(15, 12, 2024), D(10, 2, 2025), 2000.0 / 31 * 17 + 2000 + 2000.0 / 28 * 10,
         2000.0 / 30 * 17 + 2000 + 2000.0 / 30 * 10},
        {"um dia", D(31, 7, 2020), D(31, 7, 2020), 2000.0 / 31, 2000.0 / 30},
        {"fim antes do início", D(1, 9, 2020), D(31, 8, 2020), 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.periodo);
        EXPECT_NEAR(ValorMesAMes(2000, c.inicio, c.fim, false), c.calendario, 1e-9);
        EXPECT_NEAR(ValorMesAMes(2000, c.inicio, c.fim, true), c.comercial, 1e-9);
    }
}

// The GPS and the DARF of a competence from October 2015 are paid in the DAE.
TEST(GuiasDAE, DesdeACompetenciaDeOutubroDe2015)
{
    struct Caso {
        int ano, mes;
        bool noDAE;
    } const casos[] = {
        {2014, 12, false}, {2015, 9, false},
        {2015, 10, true},  {2015, 12, true}, {2024, 12, true},
        // Not a month: no competence, nothing in the DAE.
        {2024, 13, false}, {2024, 0, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(GuiaNoDAE(c.ano, c.mes), c.noDAE) << c.mes << "/" << c.ano;
    EXPECT_FALSE(GuiaNoDAE(D(30, 9, 2015)));
    EXPECT_TRUE(GuiaNoDAE(D(1, 10, 2015)));
    EXPECT_TRUE(GuiaNoDAE(D(1, 10, 2015) + 0.75));
}

// The month whose DAE collects a 13th instalment's FGTS (and the second's tax).
TEST(GuiasDAE, MesDoDAEDoDecimo)
{
    struct Caso {
        int parcela, mes, mesRescisao, mesDAE;
    } const casos[] = {
        // The advance goes with its own month's payroll, terminated or not.
        {1, 7, 0, 7}, {1, 7, 7, 7}, {1, 11, 12, 11},
        // The second with December's, wherever it was paid.
        {2, 11, 0, 12}, {2, 12, 0, 12}, {2, 6, 0, 12},
        // A termination in the same year from the instalment's month on: the
        // contract's last DAE is the termination's.
        {2, 11, 11, 11}, {2, 6, 9, 9}, {2, 11, 12, 12},
        // A termination month before the instalment's cannot pay it: December.
        {2, 11, 7, 12},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MesDAEDecimo(c.parcela, c.mes, c.mesRescisao), c.mesDAE)
            << c.parcela << " " << c.mes << " " << c.mesRescisao;
}
