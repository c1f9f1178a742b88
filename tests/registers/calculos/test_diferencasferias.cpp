#include "registers/calculos/diferencasferias.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include <gtest/gtest.h>

namespace {
TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// 20/03 to 08/04/2024, processed at 1500,00 and valued again at 1650,00.
TRegFeriasReavaliada Reajuste()
{
    TRegFeriasReavaliada l;
    l.Ano = 2024;
    l.Mes = 3;
    l.DtIniFerias = D(20, 3, 2024);
    l.DtFimFerias = D(8, 4, 2024);
    l.DtIniPeriodoAquisitivo = D(1, 2, 2023);
    l.DtFimPeriodoAquisitivo = D(31, 1, 2024);
    l.QtDiasConcedidos = 20;
    l.IcCalculoAbono = "NUL";
    l.Pagas = {{"1.002", 1000}, {"1.003", 333.33}};
    l.Salario = 1650;
    return l;
}
} // namespace

TEST(DiferencasFerias, ContaDiasMes)
{
    struct Caso {
        TDateTime fim, inicio;
        int dias1, dias2;
    };
    const Caso casos[] = {
        {D(8, 4, 2024), D(20, 3, 2024), 12, 8},
        {D(29, 3, 2024), D(20, 3, 2024), 10, 0},
        {D(31, 3, 2024), D(31, 3, 2024), 1, 0},
        {D(1, 3, 2024), D(15, 2, 2024), 15, 1},   // leap February
        {D(10, 3, 2024), D(20, 3, 2024), 0, 0},   // end before start
    };
    for (const auto& c : casos) {
        int d1 = -1, d2 = -1;
        ContaDiasMes(d1, d2, c.fim + 0.75, c.inicio + 0.25);
        EXPECT_EQ(d1, c.dias1) << DateToStr(c.inicio).toStdString();
        EXPECT_EQ(d2, c.dias2) << DateToStr(c.inicio).toStdString();
    }
}

TEST(DiferencasFerias, ValorProporcionalPelaFlagESocial)
{
    EXPECT_DOUBLE_EQ(CalculaValorFeriasProporcional("S", 1650, D(8, 4, 2024), D(20, 3, 2024)), 1100.00);
    EXPECT_DOUBLE_EQ(CalculaValorFeriasProporcional("N", 1650, D(8, 4, 2024), D(20, 3, 2024)),
                     638.71 + 440.00);
    EXPECT_DOUBLE_EQ(CalculaTercoFerias(20, 10, 20, 1100), 376.67);
    EXPECT_DOUBLE_EQ(CalculaTerco(100), 33.33);
}

TEST(DiferencasFerias, ValorPelosDiasDeCadaMesSemESocial)
{
    struct Caso {
        TDateTime inicio, fim;
        double valor;
    };
    const double fev = ArredondaValor(1650.0 / 28 * 28, 2);
    const double umDia31 = ArredondaValor(1650.0 / 31, 2);
    const Caso casos[] = {
        {D(20, 3, 2024), D(8, 4, 2024), 638.71 + 440.00},             // two months
        {D(1, 3, 2024), D(20, 3, 2024), ArredondaValor(1650.0 / 31 * 20, 2)},   // one
        {D(31, 1, 2023), D(1, 3, 2023), umDia31 + fev + umDia31},     // February wholly inside
        {D(15, 12, 2023), D(13, 3, 2024),                              // four months, leap February
         ArredondaValor(1650.0 / 31 * 17, 2) + 1650.00 + 1650.00 + ArredondaValor(1650.0 / 31 * 13, 2)},
        {D(10, 3, 2024), D(9, 3, 2024), 0},                            // end before start
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(CalculaValorFeriasProporcional("N", 1650, c.fim, c.inicio), c.valor)
            << DateToStr(c.inicio).toStdString();
    EXPECT_DOUBLE_EQ(CalculaValorFeriasProporcional("N", 1650, D(1, 3, 2023), D(31, 1, 2023)), 1756.46);
    EXPECT_DOUBLE_EQ(CalculaValorFeriasProporcional("S", 1650, D(1, 3, 2023), D(31, 1, 2023)), 1650.00);

    // The allowance's old rule alike: 20 days from 31/01/2015 and 10 sold run to
    // 01/03/2015, 1 day of January, 28 of February and 1 of March.
    EXPECT_DOUBLE_EQ(ValorAbono(20, 10, "ABN", 0, 0, 1650, D(19, 2, 2015), D(31, 1, 2015), true),
                     ArredondaValor((umDia31 + fev + umDia31) / 3, 2));
}

TEST(DiferencasFerias, ReajusteDepoisDoPagamento)
{
    struct Caso {
        const char* flag;
        double ferias, terco;
    };
    const Caso casos[] = {{"S", 100.00, 33.34}, {"N", 78.71, 26.24}};
    for (const auto& c : casos) {
        const auto r = DiferencasFerias({Reajuste()}, c.flag);
        EXPECT_DOUBLE_EQ(r.VrDifFerias, c.ferias) << c.flag;
        EXPECT_DOUBLE_EQ(r.VrDifTerco, c.terco) << c.flag;
        EXPECT_DOUBLE_EQ(r.VrDifAbono, 0);
        EXPECT_DOUBLE_EQ(r.VrDifDobra, 0);
        EXPECT_EQ(r.Ano, 2024);
        EXPECT_EQ(r.Mes, 3);
        EXPECT_EQ(r.DtFimFerias, D(8, 4, 2024));
    }
}

TEST(DiferencasFerias, SemAumentoNaoHaDiferencaNegativa)
{
    auto l = Reajuste();
    l.Salario = 1200;
    const auto r = DiferencasFerias({l}, "S");
    EXPECT_DOUBLE_EQ(r.VrDifFerias, 0);
    EXPECT_DOUBLE_EQ(r.VrDifTerco, 0);
    const auto nada = DiferencasFerias({}, "S");
    EXPECT_EQ(nada.Ano, 0);
    EXPECT_EQ(nada.Mes, 0);
}

TEST(DiferencasFerias, MediasEntramNoValorENoTerco)
{
    auto l = Reajuste();
    l.MediaHorasExtras = 60;
    l.MediaAdicionalNoturno = 30;
    const auto r = DiferencasFerias({l}, "S");
    EXPECT_DOUBLE_EQ(r.VrDifFerias, 190.00);          // 1100 + 90 - 1000
    EXPECT_DOUBLE_EQ(r.VrDifTerco, 396.67 - 333.33);  // (1100 + 90) / 3
}

TEST(DiferencasFerias, DobraQuandoConcedidasForaDoPrazo)
{
    auto l = Reajuste();
    l.DtIniPeriodoAquisitivo = D(1, 2, 2022);
    l.DtFimPeriodoAquisitivo = D(31, 1, 2023);   // granting period ended 31/01/2024
    l.Pagas << TRegSomaRubrica{"1.020", 1000} << TRegSomaRubrica{"1.021", 333.33};
    const auto r = DiferencasFerias({l}, "S");
    EXPECT_DOUBLE_EQ(r.VrDifDobra, 100.00);
    EXPECT_DOUBLE_EQ(r.VrDifTercoDobra, 33.34);

    l.DtFimPeriodoAquisitivo = D(20, 3, 2023);   // starts exactly 12 months after: not doubled
    EXPECT_DOUBLE_EQ(DiferencasFerias({l}, "S").VrDifDobra, 0);
    l.DtFimPeriodoAquisitivo = 0;                 // unknown: not doubled
    EXPECT_DOUBLE_EQ(DiferencasFerias({l}, "S").VrDifDobra, 0);
}

TEST(DiferencasFerias, AbonoPelaRegraDoESocialOuAntiga)
{
    // 1650 + averages 0; 10 days converted after a vacation 01/03 to 20/03/2014.
    // Old rule: 01/03 to 30/03 = 30 days of March: round2(round2(1650/31x30)/3).
    EXPECT_DOUBLE_EQ(ValorAbono(20, 10, "ABN", 0, 0, 1650, D(20, 3, 2014), D(1, 3, 2014), true),
                     ArredondaValor(ArredondaValor(1650.0 / 31 * 30, 2) / 3, 2));
    EXPECT_DOUBLE_EQ(ValorAbono(20, 10, "ABN", 0, 0, 1650, D(20, 3, 2024), D(1, 3, 2024), true), 550.00);
    EXPECT_DOUBLE_EQ(ValorAbono(20, 10, "ABN", 0, 0, 1650, D(20, 3, 2024), D(1, 3, 2024), false),
                     ArredondaValor(ArredondaValor(1650.0 / 31 * 30, 2) / 3, 2));
    EXPECT_DOUBLE_EQ(ValorAbono(20, 10, "NUL", 0, 0, 1650, D(20, 3, 2024), D(1, 3, 2024), true), 0);
    EXPECT_DOUBLE_EQ(ValorAbono(20, 10, "", 0, 0, 1650, D(20, 3, 2024), D(1, 3, 2024), true), 0);
    EXPECT_DOUBLE_EQ(ValorAbono(20, 0, "ABN", 0, 0, 1650, D(20, 3, 2024), D(1, 3, 2024), true), 0);
}

TEST(DiferencasFerias, AbonoLeAPreferenciaACadaChamada)
{
    DefineUxPreferences();
    // The file is shared with the tests that run after this one: the key goes back
    // to its default however this test ends.
    struct Restaura {
        ~Restaura() { ArquivoIni(ArquivoUxPreferences).ApagaChave("Operacional", "Observar eSocial"); }
    } restaura;
    auto l = Reajuste();
    l.IcCalculoAbono = "ABN";
    l.QtDiasConvertidos = 10;
    l.Pagas << TRegSomaRubrica{"1.005", 500} << TRegSomaRubrica{"1.022", 166.67};
    // Default "S": 1650 / 30 x 10 = 550,00 and its third 183,33.
    auto r = DiferencasFerias({l}, "S");
    EXPECT_DOUBLE_EQ(r.VrDifAbono, 50.00);
    EXPECT_DOUBLE_EQ(r.VrDifTercoAbono, 16.66);
    ASSERT_TRUE(GravaIni(ArquivoUxPreferences, "Operacional", "Observar eSocial", "N"));
    // 20/03 to 18/04: 12 days of March and 18 of April.
    const double antigo = ArredondaValor(
        (ArredondaValor(1650.0 / 31 * 12, 2) + ArredondaValor(1650.0 / 30 * 18, 2)) / 3, 2);
    EXPECT_DOUBLE_EQ(antigo, 542.90);
    r = DiferencasFerias({l}, "S");
    EXPECT_DOUBLE_EQ(r.VrDifAbono, 42.90);
    EXPECT_DOUBLE_EQ(CalculaValorAbono(20, 10, "ABN", 0, 0, 1650, D(8, 4, 2024), D(20, 3, 2024)), antigo);
}

TEST(DiferencasFerias, DuasFracoesNoMesSomam)
{
    auto a = Reajuste();
    auto b = Reajuste();
    b.Mes = 4;
    b.DtIniFerias = D(10, 4, 2024);
    b.DtFimFerias = D(19, 4, 2024);
    b.QtDiasConcedidos = 10;
    b.Pagas = {{"1.002", 500}, {"1.003", 166.67}};
    const auto r = DiferencasFerias({a, b}, "S");
    EXPECT_DOUBLE_EQ(r.VrDifFerias, 150.00);   // 1100 + 550 - 1500
    EXPECT_DOUBLE_EQ(r.VrDifTerco, 50.00);     // 366.67 + 183.33 - 500
    EXPECT_EQ(r.Mes, 4);
    EXPECT_EQ(r.DtIniFerias, D(10, 4, 2024));
}

TEST(DiferencasFerias, PeriodoDasMedias)
{
    TDateTime ini = 0, fim = 0;
    int divisor = 0;
    PeriodoMediasFerias(D(15, 3, 2023), ini, fim, divisor);
    EXPECT_EQ(DateToStr(ini), "01/03/2023");
    EXPECT_EQ(DateToStr(fim), "29/02/2024");
    EXPECT_EQ(divisor, 12);
}
