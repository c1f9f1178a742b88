/*
 * Checks the rules for emergency agreements on tables and records built in memory, with no
 * database. AcrescentaDias spreads an agreement over its days, LinhasAcordosMes counts those
 * inside a month and gives one text line per agreement, and the two "Ultima" functions pick the
 * latest agreement while adding up the terms.
 */
#include "registers/calculos/acordosemergenciais.h"
#include "core/calculo/calculosmensais.h"
#include <gtest/gtest.h>

namespace {
TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// One row per day, both ends included, each repeating the agreement's amounts.
void AcrescentaDias(QList<TRegDiaAcordo>& tabela, int id, TDateTime ini, TDateTime fim, double salario,
                    double reduzido, double ajuda)
{
    for (TDateTime d : calculo::DiasDoPeriodo(ini, fim)) tabela.append({id, d, salario, reduzido, ajuda});
}
} // namespace

TEST(AcordosEmergenciais, LinhasPorMesDeUmAcordoQueAtravessaMeses)
{
    // From 15/06/2020 for 30 days (to 14/07).
    QList<TRegDiaAcordo> dias;
    AcrescentaDias(dias, 1, D(15, 6, 2020), D(14, 7, 2020), 1500, 0, 250.5);
    // 15 to 30 June is 16 days and 1 to 14 July is 14, together the 30 agreed. With false as last
    // argument the reduced wage is left out of the line.
    EXPECT_EQ(LinhasAcordosMes(dias, {1}, D(1, 6, 2020), D(30, 6, 2020), false),
              QStringList{"16;1500;250,5"});
    EXPECT_EQ(LinhasAcordosMes(dias, {1}, D(1, 7, 2020), D(31, 7, 2020), false),
              QStringList{"14;1500;250,5"});
    EXPECT_TRUE(LinhasAcordosMes(dias, {1}, D(1, 8, 2020), D(31, 8, 2020), false).isEmpty());
}

TEST(AcordosEmergenciais, DoisAcordosNoMesDaoDuasLinhasDeReducao)
{
    QList<TRegDiaAcordo> dias;
    AcrescentaDias(dias, 1, D(11, 5, 2020), D(10, 6, 2020), 2000, 1500, 100);
    AcrescentaDias(dias, 2, D(20, 6, 2020), D(19, 7, 2020), 2100, 1050.25, 0);
    // June holds days 1 to 10 of the first agreement and 20 to 30 of the second, so 10 and 11.
    // With true the reduced wage follows the current one.
    EXPECT_EQ(LinhasAcordosMes(dias, {1, 2}, D(1, 6, 2020), D(30, 6, 2020), true),
              (QStringList{"10;2000;1500;100", "11;2100;1050,25;0"}));
}

TEST(AcordosEmergenciais, UltimaSuspensaoSomaOsPrazos)
{
    TRegSuspensaoContrato a{7, 1, D(1, 5, 2020), 60, D(29, 6, 2020), 1500, 100, 0};
    TRegSuspensaoContrato b{7, 2, D(1, 8, 2020), 30, D(30, 8, 2020), 1600, 120, 0};
    TRegSuspensaoContrato semFim{7, 3, D(1, 9, 2020), 15, 0, 1700, 0, 0};
    const auto r = UltimaSuspensaoContrato({a, b, semFim});
    EXPECT_EQ(r.IdAcordo, 2);
    EXPECT_EQ(r.Matricula, 7);
    EXPECT_EQ(r.DtInicio, D(1, 8, 2020));
    EXPECT_EQ(r.DtFim, D(30, 8, 2020));
    EXPECT_DOUBLE_EQ(r.SalarioAtual, 1600);
    // 60 + 30 + 15: the agreement without an end cannot be the latest, but its term still counts.
    EXPECT_EQ(r.Prazo, 105);
    EXPECT_EQ(r.QtDiasSuspensao, 0);

    const auto vazio = UltimaSuspensaoContrato({semFim});
    EXPECT_EQ(vazio.IdAcordo, 0);
    // With no ended agreement to choose, the result is all zero and even the 15 days are dropped.
    EXPECT_EQ(vazio.Prazo, 0);
    EXPECT_EQ(vazio.DtInicio, 0);
}

TEST(AcordosEmergenciais, UltimaReducaoDeMesmoFimFicaComAPrimeira)
{
    TRegReducaoSalarial a{};
    a.Matricula = 7; a.IdAcordo = 1; a.Prazo = 30; a.DtFim = D(30, 6, 2020); a.PcReducao = 25;
    a.SalarioReduzido = 1125;
    TRegReducaoSalarial b = a;
    b.IdAcordo = 2; b.PcReducao = 50; b.Prazo = 20;
    const auto r = UltimaReducaoJornada({a, b});
    EXPECT_EQ(r.IdAcordo, 1);
    EXPECT_DOUBLE_EQ(r.PcReducao, 25);
    EXPECT_DOUBLE_EQ(r.SalarioReduzido, 1125);
    // Both terms count, 30 + 20, although the first agreement supplies the other values.
    EXPECT_EQ(r.Prazo, 50);
}
