#include "registers/calculos/limitesdependente.h"
#include "platform/cp1252.h"
#include <gtest/gtest.h>

TEST(LimitesDependente, IdadesEDatasPeloCodigoDoTipo)
{
    struct Caso {
        const char* codigo;
        QDate nascimento;
        int idadeIR, idadeSF;
        QDate dataIR, dataSF;
    };
    const QDate sem;
    const Caso casos[] = {
        // A son born 15/03/2010 counts until the day before he turns 21 (IR) and 14 (SF).
        {"03", {2010, 3, 15}, 21, 14, {2031, 3, 14}, {2024, 3, 14}},
        // 29 February: a common year's birthday falls back to the 28th, one day before is the 27th.
        {"03", {2004, 2, 29}, 21, 14, {2025, 2, 27}, {2018, 2, 27}},
        // ... and at 24 the year is a leap year again.
        {"04", {2004, 2, 29}, 24, 14, {2028, 2, 28}, {2018, 2, 27}},
        // Born on the 1st: the limit is the last day of the month before.
        {"03", {2010, 3, 1}, 21, 14, {2031, 2, 28}, {2024, 2, 29}},
        {"05", {2000, 10, 10}, -1, -1, sem, sem},
        {"06", {2010, 3, 15}, 21, 0, {2031, 3, 14}, sem},
        {"07", {2010, 3, 15}, 24, 0, {2034, 3, 14}, sem},
        {"10", {2010, 3, 15}, 21, 0, {2031, 3, 14}, sem},
        // Spouse, partner, incapacitated sibling, parents, ward, former spouse: no IR age, no SF.
        {"01", {1990, 10, 10}, -1, 0, sem, sem},
        {"02", {1990, 10, 10}, -1, 0, sem, sem},
        {"08", {1990, 10, 10}, -1, 0, sem, sem},
        {"09", {1950, 10, 10}, -1, 0, sem, sem},
        {"11", {1990, 10, 10}, -1, 0, sem, sem},
        {"12", {1990, 10, 10}, -1, 0, sem, sem},
        // Without a birth date there are ages but no dates.
        {"03", sem, 21, 14, sem, sem},
    };
    for (const Caso& c : casos) {
        const QString tipo = QString::fromLatin1(c.codigo) + QStringLiteral(" - ...");
        const TLimitesDependente l = LimitesDependente(tipo, c.nascimento);
        const std::string rotulo = std::string(c.codigo) + " " + c.nascimento.toString("dd/MM/yyyy").toStdString();
        EXPECT_EQ(l.IdadeIR, c.idadeIR) << rotulo;
        EXPECT_EQ(l.IdadeSF, c.idadeSF) << rotulo;
        EXPECT_EQ(l.DataIR, c.dataIR) << rotulo;
        EXPECT_EQ(l.DataSF, c.dataSF) << rotulo;
        EXPECT_EQ(l.SemSF(), c.idadeSF == 0) << rotulo;
    }
}

TEST(LimitesDependente, DozeTiposNaOrdemDosCodigosCabendoNaColuna)
{
    const QStringList& tipos = TiposDependente();
    ASSERT_EQ(tipos.size(), 12);
    for (int i = 0; i < tipos.size(); ++i) {
        EXPECT_TRUE(tipos[i].startsWith(QStringLiteral("%1 - ").arg(i + 1, 2, 10, QLatin1Char('0'))))
            << tipos[i].toStdString();
        // DEPENDENTE.TIPO is a VARCHAR(230) of WIN1252.
        bool perda = false;
        const QByteArray b = ParaCp1252(tipos[i], &perda);
        EXPECT_FALSE(perda);
        EXPECT_LE(b.size(), 230) << tipos[i].toStdString();
    }
}
