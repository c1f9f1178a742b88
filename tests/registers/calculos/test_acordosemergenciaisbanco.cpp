/*
 * Checks the same agreement rules through the functions that read the database. Each test loads
 * the rows of Acordos for employees 7, 8 and 9, then asks for the lines of a month or for the
 * latest agreement. Output arguments are reused or filled beforehand on purpose, to show that a
 * call replaces what they held.
 */
#include "tests/registers/bancocalculos.h"
#include "registers/calculos/acordosemergenciais.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>

namespace {

// Employee 7 has ended and open agreements, 9 has only an open one and 8 has none. The inserts
// name no columns, so the values must keep the tables' column order. Reductions 2 and 3 cover the
// same period, to test overlap and the tie on the end date.
QStringList Acordos()
{
    return {
        "insert into SUSPENSAO_CONTRATO values (7, 1, '15.06.2020', 30, '14.07.2020', 1500, 250.5)",
        "insert into SUSPENSAO_CONTRATO values (7, 2, '01.09.2020', 30, '30.09.2020', 1600, 0)",
        "insert into SUSPENSAO_CONTRATO values (7, 3, '01.10.2020', 15, null, 1700, 0)",
        "insert into SUSPENSAO_CONTRATO values (9, 1, '01.10.2020', 15, null, 1700, 0)",
        // MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, PC_REDUCAO, DT_FIM, SALARIO_ATUAL,
        // CARGA_MENSAL_ATUAL, SALARIO_HORA, SALARIO_REDUZIDO, CARGA_MENSAL_REDUZIDA, AJUDA
        "insert into REDUCAO_JORNADA values (7, 1, '11.05.2020', 31, 25, '10.06.2020', 2000, 220, 9.09, 1500, "
        "165, 100)",
        "insert into REDUCAO_JORNADA values (7, 2, '20.06.2020', 30, 50, '19.07.2020', 2100, 220, 9.55, "
        "1050.25, 110, 0)",
        "insert into REDUCAO_JORNADA values (7, 3, '20.06.2020', 30, 70, '19.07.2020', 2100, 220, 9.55, 630, "
        "66, 0)",
    };
}

} // namespace

TEST(AcordosEmergenciaisBanco, LinhasDaSuspensaoPorMes)
{
    PreparaBancoCalculos(Acordos(), {7, 8, 9});
    struct Caso {
        const char* matricula;
        const char* mes;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"7", "6", {"16;1500;250,5"}},
        {"7", "7", {"14;1500;250,5"}},
        {"7", "8", {}},
        {"7", "9", {"30;1600;0"}},
        {"7", "10", {}},   // no end date: no days
        {"8", "6", {}},
        {"x", "6", {}},
    };
    for (const auto& c : casos) {
        // The old line must be gone after the call, even when the month has none and the result is
        // false.
        QStringList linhas{"velha"};
        EXPECT_EQ(VerificaSuspensaoContratoMes(c.matricula, "2020", c.mes, "Default", linhas),
                  !c.linhas.isEmpty())
            << c.matricula << "/" << c.mes;
        EXPECT_EQ(linhas, c.linhas) << c.matricula << "/" << c.mes;
    }
    QStringList linhas;
    // An employee that is not a number simply gives no lines, but a month that does not exist
    // raises an exception.
    EXPECT_THROW(VerificaSuspensaoContratoMes("7", "2020", "13", "Default", linhas), Exception);
}

TEST(AcordosEmergenciaisBanco, LinhasDaReducaoPorMes)
{
    PreparaBancoCalculos(Acordos(), {7, 8, 9});
    QStringList linhas;
    EXPECT_TRUE(VerificaReducaoJornadaMes("7", "2020", "6", "Default", linhas));
    // Agreements over the same days are not merged: 20 to 30 June gives 11 days for each of the
    // two.
    EXPECT_EQ(linhas, (QStringList{"10;2000;1500;100", "11;2100;1050,25;0", "11;2100;630;0"}));
    EXPECT_TRUE(VerificaReducaoJornadaMes("7", "2020", "7", "Default", linhas));
    // 1 to 19 July is 19 days for both, and the June lines are replaced, not added to.
    EXPECT_EQ(linhas, (QStringList{"19;2100;1050,25;0", "19;2100;630;0"}));
    EXPECT_FALSE(VerificaReducaoJornadaMes("7", "2020", "8", "Default", linhas));
    EXPECT_TRUE(linhas.isEmpty());
}

TEST(AcordosEmergenciaisBanco, UltimoAcordoDeCadaTipo)
{
    PreparaBancoCalculos(Acordos(), {7, 8, 9});
    TRegSuspensaoContrato s;
    // A leftover value, which the call must reset to 0.
    s.QtDiasSuspensao = 5;
    RecuperaUltimaSuspensaoContrato("7", "Default", s);
    EXPECT_EQ(s.Matricula, 7);
    EXPECT_EQ(s.IdAcordo, 2);
    EXPECT_EQ(DateToStr(s.DtInicio), "01/09/2020");
    EXPECT_EQ(DateToStr(s.DtFim), "30/09/2020");
    EXPECT_DOUBLE_EQ(s.SalarioAtual, 1600);
    // 30 + 30 + 15: the open agreement adds its term although agreement 2 is the latest.
    EXPECT_EQ(s.Prazo, 75);
    EXPECT_EQ(s.QtDiasSuspensao, 0);

    // The record still holds employee 7's agreement, so the zeros below show that it is emptied
    // when nothing qualifies.
    RecuperaUltimaSuspensaoContrato("9", "Default", s);   // only an agreement without end
    EXPECT_EQ(s.IdAcordo, 0);
    EXPECT_EQ(s.Prazo, 0);
    RecuperaUltimaSuspensaoContrato("8", "Default", s);
    EXPECT_EQ(s.Matricula, 0);

    TRegReducaoSalarial r;
    RecuperaUltimaReducaoJornada("7", "Default", r);
    EXPECT_EQ(r.IdAcordo, 2);   // same end as agreement 3: the lower id
    EXPECT_DOUBLE_EQ(r.PcReducao, 50);
    EXPECT_DOUBLE_EQ(r.SalarioReduzido, 1050.25);
    EXPECT_DOUBLE_EQ(r.CargaMensalReduzida, 110);
    EXPECT_DOUBLE_EQ(r.SalarioHora, 9.55);
    EXPECT_DOUBLE_EQ(r.CargaMensalAtual, 220);
    // The terms of all three reductions, 31 + 30 + 30, including the one that lost the tie.
    EXPECT_EQ(r.Prazo, 91);
}
