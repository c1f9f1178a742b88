/*
 * Pins down three groups of helpers: amounts and numbers written out in Portuguese, the check
 * digits of CPF, CNPJ and PIS, and the range of accepted dates. Amounts come in two styles with
 * different joining words and spelling, and both work on whole cents after rounding. Currency
 * stands beneath them as a fixed-point value in ten-thousandths, so its rounding decides which
 * words come out. The last tests call the building blocks of both styles directly, including input
 * that the full functions would not give them.
 */
#include "core/base/extenso.h"
#include "core/base/validacao.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {
struct CasoValor { double valor; const char* esperado; };
// comVirgula is the text expected when the first argument of ValorPorExtenso is true, comE when it
// is false; they differ where an amount has more than one non-zero group of three digits.
struct CasoValor2 { double valor; const char* comVirgula; const char* comE; };
}

TEST(Extenso, EstiloContrato)
{
    // The currency noun follows the last group of three digits, not the whole amount: 1001 ends in
    // group 001 and reads "um real", while 101 reads "reais". "de" comes in when the groups below
    // the millions are zero, as in 1000000, but not in 2500000.50, where "mil" stands before the
    // noun.
    const CasoValor2 casos[] = {
        {1.00, "um real", "um real"},
        {2.50, "dois reais e cinqüenta centavos", "dois reais e cinqüenta centavos"},
        {0.01, "um centavo", "um centavo"},
        {100.00, "cem reais", "cem reais"},
        {101.00, "cento e um reais", "cento e um reais"},
        {21.00, "vinte e um reais", "vinte e um reais"},
        {1000.00, "um mil reais", "um mil reais"},
        {1500.00, "um mil, quinhentos reais", "um mil e quinhentos reais"},
        {1001.00, "um mil, um real", "um mil e um real"},
        {1000000.00, "um milhão de reais", "um milhão de reais"},
        {2500000.50, "dois milhões, quinhentos mil reais e cinqüenta centavos",
         "dois milhões e quinhentos mil reais e cinqüenta centavos"},
        {1234.56, "um mil, duzentos e trinta e quatro reais e cinqüenta e seis centavos",
         "um mil e duzentos e trinta e quatro reais e cinqüenta e seis centavos"},
        {15.11, "quinze reais e onze centavos", "quinze reais e onze centavos"},
        {0.10, "dez centavos", "dez centavos"},
        {1.995, "dois reais", "dois reais"},   // rounds to whole cents first
        {3000000000.00, "três bilhões de reais", "três bilhões de reais"},
        {1000000000000.00, "um trilhão de reais", "um trilhão de reais"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ValorPorExtenso(true, c.valor), QString::fromUtf8(c.comVirgula)) << c.valor;
        EXPECT_EQ(ValorPorExtenso(false, c.valor), QString::fromUtf8(c.comE)) << c.valor;
    }
}

TEST(Extenso, EstiloHolerite)
{
    // In this style 1000 is plain "mil", yet after millions it is "um mil". The "e" after the
    // thousands depends on what follows: 1200 is "mil e duzentos", but 1200.50 and 1412 drop it
    // because another "e" comes later. The spelling is "cinquenta", without the diaeresis of the
    // other style, so the two word lists can't be merged.
    const CasoValor casos[] = {
        {1.00, "um real"},
        {1.01, "um real e um centavo"},
        {0.75, "setenta e cinco centavos"},
        {0.01, "um centavo"},
        {100.00, "cem reais"},
        {1200.00, "mil e duzentos reais"},
        {2000.00, "dois mil reais"},
        {1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {1200.50, "mil duzentos reais e cinquenta centavos"},
        {1000000.00, "um milhão de reais"},
        {1000.00, "mil reais"},
        {2000000.00, "dois milhões de reais"},
        {1001000.00, "um milhão e um mil reais"},
        {1412.00, "mil quatrocentos e doze reais"},
        {115.30, "cento e quinze reais e trinta centavos"},
        {1234.5678, "mil duzentos e trinta e quatro reais e cinquenta e sete centavos"},
    };
    for (const auto& c : casos) EXPECT_EQ(ExtensoMonetario(c.valor), QString::fromUtf8(c.esperado)) << c.valor;
}

TEST(Extenso, NumeroSemMoeda)
{
    // The last case is the largest qint32, split as 2, 147, 483 and 647. The upper groups are
    // joined by "e", while 647 follows "mil" without one because it contains its own.
    const std::pair<qint32, const char*> casos[] = {
        {1000, "mil"}, {1200, "mil e duzentos"}, {1230, "mil duzentos e trinta"},
        {2200, "dois mil e duzentos"}, {21, "vinte e um"}, {1, "um"}, {100, "cem"},
        {1000000, "um milhão"}, {1001000, "um milhão e um mil"}, {30, "trinta"},
        {2147483647, "dois bilhões e cento e quarenta e sete milhões e quatrocentos e oitenta e três mil "
                     "seiscentos e quarenta e sete"},
    };
    for (const auto& [n, esperado] : casos) EXPECT_EQ(NumeroPorExtenso(n), QString::fromUtf8(esperado)) << n;
}

TEST(Extenso, ZeroENegativosDaoAsteriscos)
{
    // 0.004 is positive but rounds to zero cents, so it must give the same asterisks as zero; the
    // test for zero has to come after the rounding.
    for (double v : {0.0, -1.0, -0.01, 0.004}) {
        EXPECT_EQ(ValorPorExtenso(true, v), "***") << v;
        EXPECT_EQ(ExtensoMonetario(v), "***") << v;
    }
    EXPECT_EQ(NumeroPorExtenso(0), "***");
    EXPECT_EQ(NumeroPorExtenso(-5), "***");
}

TEST(Extenso, MoedaQuatroDecimais)
{
    EXPECT_EQ(Currency(1234.56).DecimosMilesimos(), 12345600);
    // Half of the smallest unit rounds up to one unit instead of vanishing.
    EXPECT_EQ(Currency(0.00005).DecimosMilesimos(), 1);
    EXPECT_EQ(Currency(-2.5).DecimosMilesimos(), -25000);
    // 1.005 is held as 10050 ten-thousandths, which is 100.5 cents and rounds to 101. The double
    // itself lies slightly below 1.005, so rounding it straight to cents would give 100. The
    // negative case mirrors this: halves go away from zero.
    EXPECT_EQ(Currency(1.005).Centavos(), 101);
    EXPECT_EQ(Currency(-1.005).Centavos(), -101);
    EXPECT_EQ(Currency(123456789012.345).Centavos(), 12345678901235);
    // 1e15 times 10000 is 1e19, above the largest signed 64-bit value of about 9.22e18, so the
    // constructor must throw instead of converting.
    EXPECT_THROW(Currency(1e15), Exception);
    EXPECT_THROW(Currency(std::nan("")), Exception);
    const std::pair<double, const char*> recusados[] = {
        {1e15, "Valor fora do limite: 1.000.000.000.000.000,00"},
        {-2e15, "Valor fora do limite: -2.000.000.000.000.000,00"},
        {std::nan(""), "Valor inválido: o cálculo não resultou em um número."},
        {std::numeric_limits<double>::infinity(), "Valor inválido: o cálculo não resultou em um número."},
    };
    for (const auto& [valor, texto] : recusados) {
        try {
            Currency c(valor);
            // Reached when the constructor accepts the value; without this line a missing
            // exception would let the case pass.
            ADD_FAILURE() << texto;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(texto));
        }
    }
    // both ends of the range round to cents without overflowing
    EXPECT_EQ(Currency::DeDecimosMilesimos(9223372036854775807).Centavos(), 92233720368547758);
    // The minimum is written as a subtraction because 9223372036854775808 does not fit a signed
    // 64-bit literal before the minus applies.
    EXPECT_EQ(Currency::DeDecimosMilesimos(-9223372036854775807 - 1).Centavos(), -92233720368547758);
    // This is exactly 92233720368547757.5 cents, so the half rounds up at the very end of the
    // range. Adding 50 before dividing would still fit here, but would overflow for the maximum
    // tested above.
    EXPECT_EQ(Currency::DeDecimosMilesimos(9223372036854775750).Centavos(), 92233720368547758);
    EXPECT_EQ(Currency::DeDecimosMilesimos(-9223372036854775750).Centavos(), -92233720368547758);
    // -150 is -1.5 cents and goes to -2, while -149 is -1.49 cents and goes to -1.
    EXPECT_EQ(Currency::DeDecimosMilesimos(-150).Centavos(), -2);
    EXPECT_EQ(Currency::DeDecimosMilesimos(-149).Centavos(), -1);
    // the highest amount the type holds is still written in full
    EXPECT_EQ(ExtensoMonetario(Currency::DeDecimosMilesimos(9223372036854775807)),
              QString::fromUtf8("novecentos e vinte e dois trilhões e trezentos e trinta e sete bilhões e "
                                "duzentos e três milhões e seiscentos e oitenta e cinco mil "
                                "quatrocentos e setenta e sete reais e cinquenta e oito centavos"));
}

TEST(DigitosVerificadores, CPF)
{
    // Text without digits passes, so an unfilled mask is accepted. For 529.982.247-25 the first
    // nine digits weighted 10 down to 2 sum to 295; 295 mod 11 is 9, and 11 - 9 gives 2. With that
    // digit added and weights 11 down to 2 the sum is 347; 347 mod 11 is 6, and 11 - 6 gives 5.
    const std::pair<const char*, bool> casos[] = {
        {"", true}, {"   ", true}, {"abc", true}, {"   .   .   -  ", true},
        {"529.982.247-25", true}, {"52998224725", true},
        {"123.456.789-09", true}, {"000.000.001-91", true},
        {"   52998224725", true}, {"   52998224724", false},
        {"529.982.247-24", false},   // second digit wrong
        {"529.982.247-35", false},   // first digit wrong
        {"529.982.247-2", false},    // ten digits
        {"529.982.247-25 7", true},  // digits beyond eleven are ignored
        // One repeated digit passes the arithmetic but is nobody's number.
        {"111.111.111-11", false}, {"000.000.000-00", false}, {"99999999999", false},
        {"11111111111 2", false},
    };
    for (const auto& [texto, ok] : casos) EXPECT_EQ(ValidaCPF(QString::fromUtf8(texto)), ok) << texto;
}

TEST(DigitosVerificadores, CNPJ)
{
    // For 11.222.333/0001-81 the first weighted sum is 102, 102 mod 11 is 3 and 11 - 3 gives 8;
    // the second is 120, 120 mod 11 is 10 and 11 - 10 gives 1. The -82 case breaks the second
    // digit, -71 the first, and -8 leaves thirteen digits.
    const std::pair<const char*, bool> casos[] = {
        {"", true}, {"  /  -", true},
        {"11.222.333/0001-81", true}, {"11222333000181", true}, {"19.100.000/0001-91", true},
        {"11.222.333/0001-82", false}, {"11.222.333/0001-71", false},
        {"11.222.333/0001-8", false},
        {"00.000.000/0000-00", false}, {"11.111.111/1111-11", false},   // one repeated digit
    };
    for (const auto& [texto, ok] : casos) EXPECT_EQ(ValidaCNPJ(QString::fromUtf8(texto)), ok) << texto;
}

// Traced for 120.34567.89-9: the weighted sum is 189, 189 mod 11 is 2, and 11 - 2 gives the final
// 9.
TEST(DigitosVerificadores, PISNIT)
{
    // Check digit: 11 - (sum of the first ten digits by 3, 2, 9, 8, 7, 6, 5, 4, 3, 2) mod 11,
    // 0 where that gives 10 or 11.
    const std::pair<const char*, bool> casos[] = {
        {"", true}, {"   .     .  - ", true},
        {"120.34567.89-9", true}, {"12034567899", true}, {"170.54685.23-5", true},
        {"123.45678.90-0", true},   // 11 - 0 = 11 gives 0
        {"101.00000.00-0", true},   // 11 - 1 = 10 gives 0
        {"101.00000.00-1", false},
        {"120.34567.89-8", false}, {"12345678901", false},
        {"1203456789", false},                              // ten digits
        {"000.00000.00-0", false}, {"111.11111.11-1", false},   // one repeated digit
    };
    for (const auto& [texto, ok] : casos) EXPECT_EQ(ValidaPIS(QString::fromUtf8(texto)), ok) << texto;
}

TEST(DatasAceitas, De1900A2100)
{
    // Both limits are inclusive; the refused neighbours lie one day outside them.
    EXPECT_TRUE(DataAceita(QDate(1900, 1, 1)));
    EXPECT_TRUE(DataAceita(QDate(2100, 12, 31)));
    EXPECT_TRUE(DataAceita(QDate(2024, 2, 29)));
    EXPECT_FALSE(DataAceita(QDate(1899, 12, 31)));
    EXPECT_FALSE(DataAceita(QDate(2101, 1, 1)));
    EXPECT_FALSE(DataAceita(QDate(1, 1, 1)));
    EXPECT_FALSE(DataAceita(QDate(9999, 12, 31)));
    // A default QDate is invalid and is refused like a date out of range, so callers must deal
    // with an empty date separately.
    EXPECT_FALSE(DataAceita(QDate()));
}

TEST(Extenso, BlocosDoEstiloContrato)
{
    EXPECT_EQ(DezenaPorExtenso("00"), "zero");
    EXPECT_EQ(DezenaPorExtenso("15"), "quinze");
    EXPECT_EQ(DezenaPorExtenso("57"), QString::fromUtf8("cinqüenta e sete"));
    // The second argument is the position of the group, counted from the left: 3 gives millions, 4
    // thousands, and 5 the units with the currency noun. Positions 0 and 6 below fall just outside
    // and give nothing.
    EXPECT_EQ(GrupoPorExtenso("001", 3), QString::fromUtf8("um milhão"));
    EXPECT_EQ(GrupoPorExtenso("100", 4), "cem mil");
    EXPECT_EQ(GrupoPorExtenso("302", 5), "trezentos e dois reais");
    // malformed pieces give nothing instead of reading outside the word tables
    for (const char* t : {"", "5", "123", "a1", "1 ", "-1"}) EXPECT_EQ(DezenaPorExtenso(t), "") << t;
    for (const char* t : {"", "12", "1234", "1x2"}) EXPECT_EQ(GrupoPorExtenso(t, 5), "") << t;
    EXPECT_EQ(GrupoPorExtenso("123", 0), "");
    EXPECT_EQ(GrupoPorExtenso("123", 6), "");
}

TEST(Extenso, BlocosDoEstiloHoleriteEGemeos)
{
    // Each non-empty block ends in a space so that blocks can be strung together. 0 and 1000 lie
    // outside 1 to 999 and give an empty text.
    const std::pair<int, const char*> casos[] = {
        {1, "um "}, {19, "dezenove "}, {20, "vinte "}, {55, "cinquenta e cinco "},
        {100, "cem "}, {101, "cento e um "}, {900, "novecentos "}, {0, ""}, {1000, ""},
    };
    for (const auto& [n, esperado] : casos) {
        EXPECT_EQ(CentenaExtenso(n), QString::fromUtf8(esperado)) << n;
        EXPECT_EQ(CentenaExtenso2(n), CentenaExtenso(n)) << n;
    }
    // The functions ending in 2 must agree with their twins, also at 0 and at values too large for
    // a single digit or pair; a change to one side needs the same change on the other.
    for (int n = 0; n <= 100; ++n) {
        EXPECT_EQ(DezenaExtenso2(n), DezenaExtenso(n)) << n;
        EXPECT_EQ(UnidadeExtenso2(n), UnidadeExtenso(n)) << n;
    }
}
