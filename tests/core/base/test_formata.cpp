/*
 * Checks that Formata fills printf-like patterns from a list of variants, writes numbers the
 * Brazilian way and throws when a pattern can't be filled.
 */
#include "core/base/formata.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>

TEST(Formata, ConversoesDasMensagens)
{
    struct Caso { const char* formato; QVariantList args; const char* esperado; };
    // Without a precision, %f and %n give two decimals; %n also groups thousands. On %d a
    // precision pads with zeros, so %.4d turns 42 into 0042.
    const Caso casos[] = {
        {"Empregado \"%s\" não registrado!", {QStringLiteral("Maria")}, "Empregado \"Maria\" não registrado!"},
        {"%d de %d", {3, 12}, "3 de 12"},
        {"Valor %f", {1234.5}, "Valor 1234,50"},
        {"Valor %.3f", {-0.5}, "Valor -0,500"},
        {"Total %n", {1234567.891}, "Total 1.234.567,89"},
        {"%.0n", {-1234.0}, "-1.234"},
        {"100%% de %s", {QStringLiteral("x")}, "100% de x"},
        {"[%5s][%-5s]", {QStringLiteral("ab"), QStringLiteral("cd")}, "[   ab][cd   ]"},
        {"%.4d", {42}, "0042"},
        {"sem argumentos", {}, "sem argumentos"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Formata(QString::fromUtf8(c.formato), c.args), QString::fromUtf8(c.esperado)) << c.formato;
}

TEST(Formata, ArgumentoFaltandoOuIncompativelLevantaExcecao)
{
    // The four failures are a missing argument, text for %d, a dangling percent sign and an
    // unknown letter.
    EXPECT_THROW(Formata(QStringLiteral("%s e %s"), {QStringLiteral("um")}), Exception);
    EXPECT_THROW(Formata(QStringLiteral("%d"), {QStringLiteral("abc")}), Exception);
    EXPECT_THROW(Formata(QStringLiteral("fim %"), {}), Exception);
    EXPECT_THROW(Formata(QStringLiteral("%q"), {1}), Exception);
}
