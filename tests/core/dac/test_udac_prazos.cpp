/*
 * Checks the deadline and entitlement rules of the labour data layer against cases worked out by
 * hand: length of notice, service time, due dates, unpaid months, termination codes and the union
 * contribution. The static functions of TfDAC are called directly and need no rows. The other
 * methods go through the inherited dac, which reads what the test has just written with Executa.
 * The fixture supplies three employees who differ in admission date and contract term, and each
 * database test changes the tables to suit before its first call to dac.
 */
#include "bancocopiado.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"

namespace {

class Prazos : public BancoCopiado {
protected:
    void SetUp() override
    {
        BancoCopiado::SetUp();
        // Employee 10 has a fixed term of 45 + 45 days, 11 has a term of 0, and 12 has neither
        // term nor admission date. The tests lean on these differences, so filling in a gap here
        // changes what they prove.
        Executa({
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'Maria Souza')",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, PRAZO_CONTRATO, "
            "PRAZO_PRORROGACAO) values (10, 'Ana', 1, 1, '01.02.2024', 45, 45)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, PRAZO_CONTRATO) "
            "values (11, 'Bruno', 1, 1, '01.02.2020', 0)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) values (12, 'Carla', 1, 1)",
        });
    }
};

TEST(PrazoAviso, DiasPeloTempoDeServico)
{
    // Notice is 30 days plus 3 for each full 365 days of service, up to 90. So 800 days hold two
    // full years and give 30 + 2 x 3 = 36, 7300 days hold twenty and give exactly 90, and 9000
    // stay at 90. The pair 364 and 365 fixes the step to the first extra 3 days. An empty date
    // gets the proportional rule.
    struct Caso {
        double tempo;
        const char* iniciativa;
        const char* data;
        int dias;
    } casos[] = {
        {800, "EMPREGADOR", "01/06/2020", 36},
        {800, "Empregado", "01/06/2020", 30},   // the employee's own notice
        {800, "EMPREGADOR", "12/10/2011", 30},  // before the proportional notice
        {800, "EMPREGADOR", "13/10/2011", 36},
        {7300, "EMPREGADOR", "", 90},
        {9000, "EMPREGADOR", "", 90},
        {364, "EMPREGADOR", "", 30},
        {365, "EMPREGADOR", "", 33},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TfDAC::CalculaPrazoAvisoPrevio(c.tempo, c.iniciativa, c.data), c.dias) << c.tempo << " " << c.data;
    // 31 February does not exist, so the date text is rejected with an exception instead of being
    // treated like the empty date above.
    EXPECT_THROW(TfDAC::CalculaPrazoAvisoPrevio(800, "EMPREGADOR", "31/02/2020"), Exception);
    EXPECT_EQ(TfDAC::CalculaDiasCorridosAvisoPrevio(0), 7);
    EXPECT_EQ(TfDAC::CalculaDiasCorridosAvisoPrevio(90), 7);
    // The later date is the first argument. Both ends count, so the leap year 2024 gives 366 and
    // not the plain difference of 365.
    EXPECT_EQ(TfDAC::CalculaTempoServico(D("31/12/2024"), D("01/01/2024")), 366);
}

TEST_F(Prazos, TempoDeServicoSemLicencasNaoRemuneradasNemAuxilioDoenca)
{
    // For employee 11 only part of this counts against service. The type 21 leave of March 2021
    // takes off 10 days, while the one without an end date and the type 16 leave take off nothing.
    // Sickness takes off 20 days in August 2022 and 7 in 2024, from 25 to 31 May. The leave of
    // employee 10 must not leak into the result.
    Executa({
        "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) values (11, '21', '01.03.2021', '10.03.2021', '')",
        "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) values (11, '21', '25.05.2024', '05.06.2024', '')",
        "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, OBSERVACAO) values (11, '21', '01.01.2023', '')",
        "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) values (11, '16', '01.04.2022', '30.04.2022', '')",
        "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (11, '01.08.2022', '20.08.2022')",
        "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (11, '25.05.2024', '10.06.2024')",
        "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) values (10, '21', '01.03.2024', '10.03.2024', '')",
    });
    const TDateTime admissao = D("01/02/2020"), referencia = D("31/05/2024");
    const int total = TfDAC::CalculaTempoServico(referencia, admissao);
    // 1461 days run from 01/02/2020 to 01/02/2024, another 120 to 31/05/2024, and counting both
    // ends adds one.
    EXPECT_EQ(total, 1582);
    // The unpaid leave still running on the reference date is kept; of the sickness
    // leaves only the days up to the reference date go.
    EXPECT_EQ(dac->CalculaTempoServicoX("11", referencia, admissao), total - 10 - 20 - 7);
    EXPECT_EQ(dac->CalculaTempoServicoX("12", referencia, admissao), total);
    // A registration that is not a plain number matches no leave, so the full total comes back and
    // not the reduced figure of employee 11.
    EXPECT_EQ(dac->CalculaTempoServicoX("11 or 1=1", referencia, admissao), total);
}

TEST_F(Prazos, VencimentoForaDeFimDeSemanaEFeriado)
{
    // 5 July 2024 is a Friday and 8 July a Monday, so with the weekend municipality 25 has four
    // days in a row without business.
    Executa({
        "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) "
        "values (25, 2024, 7, 5, 'Movel', 'Municipal', '05.07.2024')",
        "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) "
        "values (25, 2024, 7, 8, 'Movel', 'Outro', '08.07.2024')",
    });
    // A day that is already a working day stays put, as 22/04/2024 shows. Otherwise the search
    // goes on day by day until it clears weekends and holidays: for municipality 25, 05/07 moves
    // forward over the 6th, 7th and 8th to 09/07. A municipality that is not a number still gets
    // the national holidays.
    struct Caso {
        const char* municipio;
        const char* data;
        const char* sentido;
        bool soData;
        const char* esperado;
    } casos[] = {
        {"0", "20/04/2024", "+", false, "Recolher até 22/04/2024 (Segunda)"},
        {"0", "21/04/2024", "-", true, "19/04/2024"},
        {"0", "29/03/2024", "+", true, "01/04/2024"},   // Good Friday
        {"0", "29/03/2024", "-", true, "28/03/2024"},
        {"0", "22/04/2024", "+", true, "22/04/2024"},
        {"25", "05/07/2024", "+", true, "09/07/2024"},   // Friday and Monday are holidays here
        {"0", "05/07/2024", "+", true, "05/07/2024"},
        {"25", "05/07/2024", "x", true, "04/07/2024"},   // any other sign goes back
        {"25", "25/12/2024", "+", false, "Recolher até 26/12/2024 (Quinta)"},   // national holiday
        {"abc", "25/12/2024", "-", true, "24/12/2024"},
        // The national 20 November from 2024: a Thursday in 2025, a Monday in 2023.
        {"0", "20/11/2025", "-", true, "19/11/2025"},
        {"0", "20/11/2023", "-", true, "20/11/2023"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.municipio) + " " + c.data + " " + c.sentido);
        // The added 0.4 is a time of day. Holidays are whole dates, so the result must not depend
        // on that fraction.
        EXPECT_EQ(dac->CalculaPrazos(c.municipio, D(c.data) + 0.4, c.sentido, c.soData), c.esperado);
    }
}

TEST_F(Prazos, SalariosProcessadosEDevidos)
{
    Executa({
        "insert into SALARIO (MATRICULA, ANO, MES) values (11, 2023, 11)",
        "insert into SALARIO (MATRICULA, ANO, MES) values (11, 2024, 1)",
        "insert into SALARIO (MATRICULA, ANO, MES) values (11, 2024, 3)",
    });
    EXPECT_EQ(dac->ChecaPagamentoSalario("11", "2024", "1", "Default"), 0);
    // A month without a row gives this marker, which keeps it apart from the 0 of a month that has
    // one.
    EXPECT_EQ(dac->ChecaPagamentoSalario("11", "2024", "2", "Update"), -111.111);
    EXPECT_EQ(dac->ChecaPagamentoSalario("11", "2024", "1 or 1=1", "Default"), TfDAC::ChecaPagamentoSalarioAusente);

    // The count starts with the month of the notice and stops before the month of termination,
    // leaving out months that have a salary row. From 11/2023 to 4/2024 that is November to March,
    // of which November, January and March are present, leaving 2. From 10/2023 to 12/2023 only
    // October is missing. A notice in or after the termination month gives 0.
    struct Caso {
        const char *anoAviso, *mesAviso, *anoRescisao, *mesRescisao;
        int devidos;
    } casos[] = {
        {"2023", "11", "2024", "3", 2},   // December and February
        {"2023", "11", "2024", "4", 2},
        {"2023", "11", "2023", "12", 0},
        {"2024", "3", "2024", "3", 0},
        {"2024", "4", "2024", "3", 0},
        {"2023", "10", "2023", "12", 1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dac->RecuperaMesesSalariosDevidos("11", c.anoAviso, c.mesAviso, c.anoRescisao, c.mesRescisao),
                  c.devidos)
            << c.mesAviso << "/" << c.anoAviso << " " << c.mesRescisao << "/" << c.anoRescisao;
    EXPECT_THROW(dac->RecuperaMesesSalariosDevidos("11", "2023", "onze", "2024", "3"), Exception);
}

TEST_F(Prazos, CodigoDoAfastamento)
{
    // Both employees need a row from the start, because the loop below only updates them.
    Executa({"insert into RESCISAO (MATRICULA, MOTIVO, DT_RESCISAO) values (10, 'A pedido', '15.03.2024')",
             "insert into RESCISAO (MATRICULA, MOTIVO, DT_RESCISAO) values (11, 'A pedido', '15.03.2024')"});
    // The term of employee 10 runs 90 days from 01/02/2024: 29 in February, 31 in March and 30 in
    // April. Its last day, 30/04, still gives RA1 and the next day gives SJ1. A reason without a
    // code gives an empty string.
    struct Caso {
        const char* matricula;
        const char* motivo;
        const char* data;
        const char* codigo;
    } casos[] = {
        {"10", "A pedido", "15.03.2024", "RA1"},   // inside the 90-day trial contract
        {"10", "A pedido", "30.04.2024", "RA1"},
        {"10", "A pedido", "01.05.2024", "SJ1"},
        {"10", "A pedido", "15.06.2024", "SJ1"},
        {"11", "A pedido", "15.03.2024", "SJ1"},   // no fixed term
        {"11", "Por justa causa", "15.03.2024", "JC2"},
        {"11", "Morte", "15.03.2024", "FT1"},
        {"11", "Rescisão antecipada", "15.03.2024", "RA2"},
        {"11", "Resc. Antecip.", "15.03.2024", "RA2"},
        {"11", "Sem justa causa", "15.03.2024", "SJ2"},
        {"11", "Fim de contrato", "15.03.2024", "PD0"},
        {"11", "Culpa recíproca", "15.03.2024", "CR0"},
        {"11", "Aposentadoria", "15.03.2024", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.matricula) + " " + c.motivo + " " + c.data);
        Executa({QStringLiteral("update RESCISAO set MOTIVO = %1, DT_RESCISAO = '%2' where MATRICULA = %3")
                     .arg(TextoSQL(QString::fromUtf8(c.motivo)), QLatin1String(c.data), QLatin1String(c.matricula))});
        EXPECT_EQ(dac->RecuperaCodAfastamentoX(c.matricula, "Default"), QString::fromUtf8(c.codigo));
    }
    EXPECT_EQ(dac->RecuperaCodAfastamentoX("12", "Default"), "");   // no termination
    // A registration that is not a number gives the same empty code and does not throw.
    EXPECT_EQ(dac->RecuperaCodAfastamentoX("x", "Default"), "");
}

// A failing database is not taken for an employee without a termination.
TEST_F(Prazos, CodigoDoAfastamentoComErroNoBanco)
{
    Executa({"alter table RESCISAO drop MOTIVO"});
    EXPECT_THROW(dac->RecuperaCodAfastamentoX("10", "Default"), std::exception);
}

TEST_F(Prazos, ContribuicaoSindicalDoMes)
{
    // Employee 10 has a rise on 01/04/2024, one day after the March that is tested, so that month
    // must still use 1500.
    Executa({
        "update EMPREGADO set DT_ADMISSAO = '10.02.2024' where MATRICULA = 10",
        "update EMPREGADO set DT_ADMISSAO = '10.03.2024' where MATRICULA = 11",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO) "
        "values (13, 'Davi', 1, 1, '15.12.2023')",
        "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (10, '10.02.2024', 1500)",
        "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (10, '01.04.2024', 1800)",
        "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (11, '10.03.2024', 1412)",
        "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (13, '15.12.2023', 1320)",
    });
    // The contribution is one day's pay, the salary divided by 30 and rounded to cents: 1500 / 30
    // = 50.00 and 1412 / 30 = 47.07. Employee 11, admitted in March itself, owes nothing that
    // month and pays in April. By March 2025 the salary of employee 10 is 1800, hence 60.00.
    struct Caso {
        const char *matricula, *ano, *mes;
        double valor;
    } casos[] = {
        {"10", "2024", "3", 50.00},   // admitted before March
        {"10", "2024", "2", 0},
        {"11", "2024", "3", 0},
        {"11", "2024", "4", 47.07},   // the month after admission
        {"11", "2024", "5", 0},
        {"13", "2024", "1", 44.00},   // admitted in December
        {"10", "2025", "3", 60.00},   // the salary on the last day of the month
        {"12", "2024", "3", 0},       // no admission date
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(dac->CalculaContribuicaoSindical(c.matricula, c.ano, c.mes), c.valor)
            << c.matricula << " " << c.mes << "/" << c.ano;
    // The month must be numeric text; a month name throws.
    EXPECT_THROW(dac->CalculaContribuicaoSindical("10", "2024", "março"), Exception);
}

} // namespace
