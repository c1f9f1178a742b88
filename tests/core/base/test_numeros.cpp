/*
 * Checks how numbers, dates and keys turn into text and back: rounding that absorbs binary noise,
 * SQL literals, Brazilian display formats and the reading of typed text. The tests share a row
 * type but no state, so their order does not matter. Read together, they show which functions
 * answer bad input with a neutral value (null, 0.00, an empty string) and which refuse it by
 * throwing or returning false.
 */
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>

struct CasoArredonda { double valor; double decimais; double esperado; };

TEST(Arredondamento, ArredondaValorMeiaParaCimaNegativosCortados)
{
    // Positive halves go up, while negatives lose their extra decimals toward zero: -2.567 gives
    // -2.56 and -2.5 gives -2. 1.005 is stored slightly below its decimal value, so plain scaling
    // would round it to 1.00; getting 1.01 requires absorbing that noise first.
    const CasoArredonda casos[] = {
        {2.345, 2, 2.35}, {1.005, 2, 1.01}, {0.125, 2, 0.13}, {-2.567, 2, -2.56},
        {2.5, 0, 3}, {-2.5, 0, -2}, {1234567.895, 2, 1234567.90}, {0.0, 2, 0.0},
        {2.0 / 3.0, 4, 0.6667}, {100.0 * 0.075, 2, 7.5},
        // Larger amounts carry their noise in fewer decimals.
        {65536.385, 2, 65536.39}, {123456.785, 2, 123456.79}, {5000000.125, 2, 5000000.13},
        {-65536.385, 2, -65536.38}, {65536.384, 2, 65536.38},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(ArredondaValor(c.valor, c.decimais), c.esperado) << c.valor << " " << c.decimais;
}

TEST(Arredondamento, TruncaValorSemRuidoBinario)
{
    // Cutting is more sensitive to noise than rounding: 501.60 * 0.075 is 37.62 on paper, and a
    // binary product a hair below it would be cut to 37.61. A real third decimal is still dropped,
    // so 2.345 gives 2.34 here and 2.35 in the rounding test.
    const CasoArredonda casos[] = {
        {10.999, 2, 10.99}, {501.60 * 0.075, 2, 37.62}, {-10.999, 2, -10.99},
        {2.345, 2, 2.34}, {1.0, 2, 1.0}, {7.0 * 0.14, 2, 0.98},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(TruncaValor(c.valor, c.decimais), c.esperado) << c.valor;
}

TEST(Arredondamento, ArredondaParaCima)
{
    EXPECT_EQ(ArredondaParaCima(1.0), 1);
    EXPECT_EQ(ArredondaParaCima(1.0001), 2);
    // A ceiling, not a step away from zero: -1.5 goes up to -1.
    EXPECT_EQ(ArredondaParaCima(-1.5), -1);
}

TEST(LiteraisSQL, DatasValoresEInteiros)
{
    EXPECT_EQ(DataSQL(EncodeDate(2024, 3, 5)), "'05.03.2024'");
    // Day zero of TDateTime is written as a real date, not as null.
    EXPECT_EQ(DataSQL(TDateTime(0)), "'30.12.1899'");
    EXPECT_EQ(DataTextoSQL(""), "null");
    EXPECT_EQ(DataTextoSQL("12/03/"), "null");
    // The bare separators of an unfilled date field count as no date.
    EXPECT_EQ(DataTextoSQL("  /  /    "), "null");
    EXPECT_EQ(DataTextoSQL("05/03/2024"), "'05.03.2024'");
    // A complete but impossible date gives null too, instead of rolling into March.
    EXPECT_EQ(DataTextoSQL2("31/02/2024"), "null");
    EXPECT_EQ(ValorSQL(1234.5, 2), "1234.50");
    EXPECT_EQ(ValorSQL2(-1234.5, 2), "-1234.50");
    EXPECT_EQ(ValorTextoSQL("1.234,5", 2), "1234.50");
    // An empty amount becomes zero, unlike an empty date, which becomes null.
    EXPECT_EQ(ValorTextoSQL("", 2), "0.00");
    EXPECT_EQ(InteiroSQL("42"), "42");
    // A stray character rejects the whole text; keeping the digits would store 42, a number nobody
    // typed.
    EXPECT_EQ(InteiroSQL("4a2"), "null");
    EXPECT_EQ(InteiroSQL("1; drop table X"), "null");
    EXPECT_EQ(InteiroSQLPadrao("x", "7"), "7");
    // The fallback has to be a number as well, otherwise the result is null.
    EXPECT_EQ(InteiroSQLPadrao("x", ""), "null");
}

TEST(LiteraisSQL, TextoSempreDobraAspas)
{
    EXPECT_EQ(TextoSQL("D'Ávila"), "'D''Ávila'");
    EXPECT_EQ(TextoSQL(""), "''");
    EXPECT_EQ(TextoSQL("x' or '1'='1"), "'x'' or ''1''=''1'");
    EXPECT_EQ(ChaveSQL(" 15 "), "15");
    // A key throws where InteiroSQL would give null, so a statement is never built around a
    // missing key.
    EXPECT_THROW(ChaveSQL("15 or 1=1"), Exception);
    EXPECT_THROW(ChaveSQL(""), Exception);
    EXPECT_EQ(ChaveSQL("-007"), "-7");
    // Twenty digits do not fit even a 64-bit integer, and overflow is refused rather than wrapped.
    EXPECT_THROW(ChaveSQL("99999999999999999999"), Exception);
}

TEST(Numeros, NormalizaValorExemplos)
{
    // With both separators present, the later one is the decimal: 1.234,56 and 1,234.56 agree.
    // Decimals are filled up to two but not cut to two, so 12,345 stays 12.345. A minus may trail
    // the number, and text without a number gives 0.00.
    const std::pair<const char*, const char*> casos[] = {
        {"1.234,56", "1234.56"}, {"1,234.56", "1234.56"}, {"00012,5", "12.50"},
        {"12-", "-12.00"}, {"+7", "7.00"}, {"0,5", "0.50"}, {"12,345", "12.345"},
        {"abc", "0.00"}, {"0", "0.00"}, {"", "0.00"}, {"-", "0.00"}, {"5.", "5.00"},
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(NormalizaValor(QString::fromUtf8(entrada)), QString::fromUtf8(saida)) << entrada;
}

TEST(Numeros, FormatosDeExibicao)
{
    EXPECT_EQ(FormataInteiro(7, 3), "007");
    // The size is exact: a longer number keeps its leading digits and loses the rest.
    EXPECT_EQ(FormataInteiro(12345, 3), "123");
    EXPECT_EQ(FormataNumero(1234.5, 2), "1234,50");
    EXPECT_EQ(FormataNumeroTexto("abc", 2), "0,00");
    EXPECT_EQ(FormataNumeroTexto("R$ 12,5", 2), "12,50");
    EXPECT_EQ(FormataPercentual(1, 3), "33%");
    EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891), "1.234.567,89");
    EXPECT_EQ(FormatFloat("#,##0.00", 1.005), "1,01");
    EXPECT_EQ(FormatFloat("#,##0.00", 65536.385), "65.536,39");
    // The sign is decided after rounding, so a negative that rounds to zero shows no minus.
    EXPECT_EQ(FormatFloat("#,##0.00", -0.001), "0,00");
    EXPECT_EQ(FormatFloat("#,##0.00", -1500), "-1.500,00");
    EXPECT_EQ(FormatFloat("00", 5), "05");
    EXPECT_EQ(FormatFloat("0.####", 2.5), "2,5");
    EXPECT_DOUBLE_EQ(TextoParaNumero("R$ 1.234,50"), 1234.5);
    EXPECT_DOUBLE_EQ(TextoParaNumero(""), 0);
    EXPECT_TRUE(VerificaNumerico("1.234,5"));
    EXPECT_FALSE(VerificaNumerico("12a"));
    // Digits of other scripts do not read as a number later on.
    EXPECT_FALSE(VerificaNumerico(QString::fromUtf8("١٢")));
    EXPECT_TRUE(VerificaNumerico(""));
}

TEST(Campos, ExtraiCampoEContaOcorrencias)
{
    // Fields count from 1, and two separators in a row enclose an empty field that still takes a
    // position.
    EXPECT_EQ(ExtraiCampo("a;b;;c", 3, ";"), "");
    EXPECT_EQ(ExtraiCampo("a;b;;c", 4, ";"), "c");
    EXPECT_EQ(ExtraiCampo("a;b;;c", 5, ";"), "");
    EXPECT_EQ(ExtraiCampo("a;b;;c", 0, ";"), "");
    EXPECT_EQ(ExtraiCampo("a;b;;c", -3, ";"), "");
    EXPECT_EQ(ExtraiCampo("abc", 1, ";"), "abc");
    EXPECT_EQ(ExtraiCampo("", 1, ";"), "");
    // A two-character separator does not split the text, which comes back whole as field 1.
    EXPECT_EQ(ExtraiCampo("a;;b", 1, ";;"), "a;;b");
    EXPECT_EQ(ContaOcorrencias(";", "A;B;C", 1, false), 2);
    // Matches do not overlap: aaaa holds aa twice, not three times.
    EXPECT_EQ(ContaOcorrencias("aa", "aaaa", 1, false), 2);
    EXPECT_EQ(ContaOcorrencias("A", "aAa", 1, true), 3);
    EXPECT_EQ(ContaOcorrencias(" ", "a b", 1, false), 0);
}

// A whole number typed into a field of days or counts reads as the number it writes,
// or does not read: never its digits run together (152,00 is not 15200).
TEST(Numeros, InteiroDigitadoLeOQueOTextoEscreve)
{
    struct Caso {
        const char* texto;
        bool le;
        int valor;
    };
    // Three digits after a point make a thousands group, so 1.500 is 1500, while the two zeros of
    // 152.00 are decimals. The last row is one more than a 32-bit int can hold.
    const Caso casos[] = {
        // Zeros after the decimal separator, comma or point.
        {"152", true, 152}, {"152,00", true, 152}, {"152,0", true, 152}, {"152,", true, 152},
        {"152.00", true, 152}, {" 152,00 ", true, 152}, {"-3,00", true, -3}, {"0,00", true, 0},
        // Thousands points.
        {"1.500", true, 1500}, {"1.500,00", true, 1500}, {"12.000.000", true, 12000000},
        // A decimal part that is not zero, or text that writes no number.
        {"1,5", false, 0}, {"152,50", false, 0}, {"152.5", false, 0}, {"1.50.0", false, 0},
        {"12a", false, 0}, {",5", false, 0}, {",", false, 0}, {"1,2,0", false, 0}, {"", false, 0},
        {"-", false, 0}, {"2147483648", false, 0},
    };
    for (const Caso& c : casos) {
        // The starting value differs from the expected ones, so a read that reports success
        // without storing a number fails the check below.
        int v = -99;
        EXPECT_EQ(LeInteiroDigitado(QString::fromUtf8(c.texto), v), c.le) << c.texto;
        if (c.le) EXPECT_EQ(v, c.valor) << c.texto;
    }
}
