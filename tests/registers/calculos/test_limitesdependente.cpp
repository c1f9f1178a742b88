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
        // A son born 15/03/2010 counts for income tax through the month he turns 22
        // ("até 21 anos"), for the family allowance until the day before he turns 14.
        {"03", {2010, 3, 15}, 21, 14, {2032, 3, 31}, {2024, 3, 14}},
        // Born on the 1st or the last day: the whole month of the birthday, whatever its day.
        {"03", {2010, 3, 1}, 21, 14, {2032, 3, 31}, {2024, 2, 29}},
        {"03", {2004, 7, 31}, 21, 14, {2026, 7, 31}, {2018, 7, 30}},
        // 29 February: the birthday of a common year falls back to the 28th, in February still.
        {"03", {2004, 2, 29}, 21, 14, {2026, 2, 28}, {2018, 2, 27}},
        // A student counts through the month he turns 25; at 25 the year is a leap year.
        {"04", {2004, 2, 29}, 24, 14, {2029, 2, 28}, {2018, 2, 27}},
        {"04", {2001, 3, 10}, 24, 14, {2026, 3, 31}, {2015, 3, 9}},
        {"05", {2000, 10, 10}, -1, -1, sem, sem},
        {"06", {2010, 3, 15}, 21, 0, {2032, 3, 31}, sem},
        {"07", {2010, 3, 15}, 24, 0, {2035, 3, 31}, sem},
        {"10", {2010, 3, 15}, 21, 0, {2032, 3, 31}, sem},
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
