#include "shell/controles/cores.h"
#include <QPalette>
#include <gtest/gtest.h>

TEST(Cores, NumerosDoWindowsViramCoresDaPaleta)
{
    QPalette pal;
    pal.setColor(QPalette::Active, QPalette::ToolTipBase, QColor(1, 2, 3));
    pal.setColor(QPalette::Active, QPalette::Base, QColor(4, 5, 6));
    pal.setColor(QPalette::Active, QPalette::Button, QColor(7, 8, 9));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(10, 11, 12));

    const std::pair<qint32, QColor> casos[] = {
        {-16777192, QColor(1, 2, 3)},            // clInfoBk, the default "Edit Color"
        {cor::clWindow, QColor(4, 5, 6)},
        {cor::clBtnFace, QColor(7, 8, 9)},
        {cor::clGrayText, QColor(10, 11, 12)},
        {15525605, QColor(0xE5, 0xE6, 0xEC)},    // $00ECE6E5: blue byte first
        {0x0000FF, QColor(255, 0, 0)},           // clRed
        {cor::clSkyBlue, QColor(0xA6, 0xCA, 0xF0)},
        {0, QColor(0, 0, 0)},
    };
    for (const auto& [numero, esperado] : casos) EXPECT_EQ(cor::ParaQColor(numero, pal), esperado) << numero;

    EXPECT_EQ(cor::ParaQColor(cor::clNone, pal).alpha(), 0);
    EXPECT_FALSE(cor::ParaQColor(cor::clDefault, pal).isValid());
    EXPECT_FALSE(cor::ParaQColor(cor::Sistema(200), pal).isValid());
    EXPECT_FALSE(cor::ParaQColor(0x1000000, pal).isValid());
}

TEST(Cores, LeituraEGravacaoDoNumero)
{
    qint32 v = 7;
    EXPECT_TRUE(cor::LeNumero(QStringLiteral("-16777192"), v));
    EXPECT_EQ(v, cor::clInfoBk);
    EXPECT_TRUE(cor::LeNumero(QStringLiteral(" 15525605 "), v));
    EXPECT_EQ(v, 15525605);
    v = 7;
    for (const char* ruim : {"", "amarelo", "12,5", "99999999999"}) {
        EXPECT_FALSE(cor::LeNumero(QString::fromLatin1(ruim), v)) << ruim;
        EXPECT_EQ(v, 7);
    }
    EXPECT_EQ(cor::ParaNumero(QColor(0xE5, 0xE6, 0xEC)), 15525605);
    EXPECT_EQ(cor::ParaQColor(cor::ParaNumero(QColor(12, 34, 56))), QColor(12, 34, 56));
}
