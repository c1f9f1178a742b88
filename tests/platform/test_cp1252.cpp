/*
 * Checks text going to Windows-1252 bytes and back, and the decoding of bytes in either encoding.
 */
#include "platform/cp1252.h"
#include <gtest/gtest.h>

TEST(Cp1252, IdaEVoltaEPerda)
{
    const QString texto = QString::fromUtf8("ção € “aspas” – Ÿ");
    bool perda = true;
    const QByteArray b = ParaCp1252(texto, &perda);
    EXPECT_FALSE(perda);
    EXPECT_EQ(b.size(), texto.size());
    EXPECT_EQ(DeCp1252(b), texto);

    // The emoji takes two UTF-16 units in the QString but gives one '?', so five units become four
    // bytes.
    const QByteArray c = ParaCp1252(QString::fromUtf8("a😀b→"), &perda);
    EXPECT_TRUE(perda);
    EXPECT_EQ(c, QByteArray("a?b?"));
}

TEST(Cp1252, DecodificaEscolheUtf8OuWindows)
{
    EXPECT_EQ(DecodificaTexto("Jo\xC3\xA3o"), QString::fromUtf8("João"));
    EXPECT_EQ(DecodificaTexto("Jo\xE3o"), QString::fromUtf8("João"));
    EXPECT_EQ(DecodificaTexto("\xEF\xBB\xBFx"), QString("x"));
}
