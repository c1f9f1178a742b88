/*
 * Runs the monthly payroll functions against database rows that each test loads itself, and
 * compares the results with amounts worked out by hand. Helpers in unnamed namespaces return
 * insert statements, and PreparaBancoCalculos must receive them before the first call that reads
 * the database. The functions under test then take registration, year and month as text and either
 * return an amount or fill a record passed by the caller. The vacation tests share one payslip
 * over the months the vacation touches and check that the shares add up to what was paid, in
 * several of them also through the TfDAC readers.
 */
#include "tests/registers/bancocalculos.h"
#include "registers/calculos/basesmes.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>

namespace {

// Rows chosen so that a wrong filter shows up in a total. The March payslip carries 1.023 and
// 2.013, which stay out of its totals, and the termination items differ in both rubric and
// TRIBUTACAO. Several tests depend on these amounts, so changing a row means working their
// expected values out again.
QStringList Contracheques()
{
    return {
        "insert into SALARIO (MATRICULA, ANO, MES, VR_BASE_INSS) values (7, 2024, 3, 1650)",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA, TRIBUTACAO) "
        "values (7, 2024, 3, 1, '1.001', 1650, 'SSS')",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA, TRIBUTACAO) "
        "values (7, 2024, 3, 2, '2.001', 127.32, 'NNN')",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA, TRIBUTACAO) "
        "values (7, 2024, 3, 3, '2.003', 92.68, 'NNN')",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA, TRIBUTACAO) "
        "values (7, 2024, 3, 4, '1.023', 500, 'NNN')",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA, TRIBUTACAO) "
        "values (7, 2024, 3, 5, '2.013', 100, 'NNN')",
        // 13th salary: first instalment in November, second in December (employee 7);
        // employee 8 has only the first.
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, VR_BASE_FGTS) values (7, 1, 2024, 11, 800)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, VR_BASE_FGTS) values (7, 2, 2024, 12, 1600)",
        "insert into CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, ID_ITEM, MES, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 1, 2024, 1, 11, '1.006', 800)",
        "insert into CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, ID_ITEM, MES, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2, 2024, 1, 12, '1.007', 1600)",
        "insert into CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, ID_ITEM, MES, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2, 2024, 2, 12, '1.013', 10)",
        "insert into CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, ID_ITEM, MES, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2, 2024, 3, 12, '2.010', 120)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, VR_BASE_FGTS) values (8, 1, 2024, 11, 700)",
        "insert into CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, ID_ITEM, MES, ID_RUBRICA, VR_RUBRICA) "
        "values (8, 1, 2024, 1, 11, '1.006', 700)",
        // Termination items.
        "insert into RESCISAO (MATRICULA) values (7)",
        "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, VR_RUBRICA, TRIBUTACAO) "
        "values (7, 1, '1.050', 1000, 'SSS')",
        "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, VR_RUBRICA, TRIBUTACAO) "
        "values (7, 2, '1.063', 500, 'SSS')",
        "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, VR_RUBRICA, TRIBUTACAO) "
        "values (7, 3, '1.064', 200, 'SSS')",
        "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, VR_RUBRICA, TRIBUTACAO) "
        "values (7, 4, '1.061', 300, 'NNN')",
        "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, VR_RUBRICA, TRIBUTACAO) "
        "values (7, 5, '3.101', 100, 'SNS')",
        // Vacation 20/03 to 08/04/2024 and one within July without a next-month part.
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, VR_BASE_INSS, "
        "VR_BASE_INSS_MES_SEGUINTE, IC_PROCESSAMENTO) values (7, 2024, 3, 1, '20.03.2024', '08.04.2024', 20, 0, "
        "2024, 4, 8, 1333.33, 533.33, 1)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, VR_BASE_INSS, IC_PROCESSAMENTO) values (7, 2024, 7, 1, '01.07.2024', "
        "'10.07.2024', 10, 0, 666.67, 1)",
    };
}

} // namespace

// Of the termination items, the FGTS base takes 1.050 and 3.101 (1000 + 100 = 1100). 1.063 and
// 1.064 are left to the 13th salary result (500 + 200 = 700), and 1.061, marked NNN, enters
// neither. The year 1999 is passed on purpose: the termination rows carry no month, and the result
// must not depend on the one asked for.
TEST(BasesMesBanco, BasesDoMes)
{
    PreparaBancoCalculos(Contracheques(), {7, 8});
    struct Caso {
        const char* nome;
        double valor, esperado;
    };
    // The calls run while this table is being built, so the database has to be loaded above it.
    // For the vacation paid in March, the row's base covers both months and March keeps the
    // difference, 1333,33 - 533,33 = 800,00, while April gets the 533,33. July has no next-month
    // columns and keeps its whole 666,67. The last two rows pass text that is not a plain number
    // and expect 0, although employee 7 has 1100 and 800 on record.
    const Caso casos[] = {
        {"FGTS rescisão", RecuperaBaseFGTSRescisao("7", "1999", "1"), 1100},
        {"décimo rescisão", RecuperaDecimoRescisao("7"), 700},
        {"INSS contracheque", RecuperaBaseINSSContrachequeSalario("7", "2024", "3"), 1650},
        {"INSS contracheque abril", RecuperaBaseINSSContrachequeSalario("7", "2024", "4"), 0},
        {"FGTS férias março", RecuperaBaseFGTSFerias("7", "2024", "3"), 800},
        {"FGTS férias abril", RecuperaBaseFGTSFerias("7", "2024", "4"), 533.33},
        {"FGTS férias julho", RecuperaBaseFGTSFerias("7", "2024", "7"), 666.67},
        {"FGTS férias maio", RecuperaBaseFGTSFerias("7", "2024", "5"), 0},
        {"FGTS décimo novembro", RecuperaBaseFGTSDecimo("7", "2024", "11"), 800},
        {"FGTS décimo dezembro", RecuperaBaseFGTSDecimo("7", "2024", "12"), 1600},
        {"matrícula inválida", RecuperaBaseFGTSRescisao("7 or 1=1", "2024", "3"), 0},
        {"ano inválido", RecuperaBaseFGTSDecimo("7", "2024x", "11"), 0},
    };
    // The name is printed on failure because the amounts alone would not tell which function was
    // called.
    for (const auto& c : casos) EXPECT_NEAR(c.valor, c.esperado, 1e-9) << c.nome;
}

// The same record is used for two months, which checks that the function replaces the old contents
// even when the month has no payslip.
TEST(BasesMesBanco, TotaisDoContrachequeDeSalario)
{
    PreparaBancoCalculos(Contracheques(), {7, 8});
    TRegValoresSalarioMes r;
    // A leftover value that must be gone after the call; a function that only added to the record
    // would give 1529 instead of 1430.
    r.VrLiquido = 99;
    RecuperaValoresContrachequeSalario("7", "2024", "3", r);
    // Totals are compared within a tolerance because adding cents in binary floating point can
    // leave a tiny error. The debits are 127,32 + 92,68 = 220,00, and the net is 1650 - 220 =
    // 1430.
    EXPECT_NEAR(r.VrTotalCreditos, 1650.00, 1e-9);
    EXPECT_NEAR(r.VrTotalDebitos, 220.00, 1e-9);
    EXPECT_NEAR(r.VrLiquido, 1430.00, 1e-9);
    EXPECT_DOUBLE_EQ(r.Vr1023, 500);
    // April has no payslip, so March's 1430 and 1650 must not survive in the record.
    RecuperaValoresContrachequeSalario("7", "2024", "4", r);
    EXPECT_DOUBLE_EQ(r.VrLiquido, 0);
    EXPECT_DOUBLE_EQ(r.Vr1001, 0);
}

// The instalment is found from the month asked for, and it decides which items count. A month
// without an instalment of its own gives instalment 0 and empty totals, even when the employee has
// one in another month of the year.
TEST(BasesMesBanco, TotaisDoContrachequeDeDecimo)
{
    PreparaBancoCalculos(Contracheques(), {7, 8});
    struct Caso {
        const char* matricula;
        const char* mes;
        int parcela;
        double creditos, debitos, liquido;
    };
    // The first instalment reports its credits but leaves debits and net at 0. The second adds
    // 1.007 and 1.013 (1600 + 10 = 1610) and takes off 2.010, so the net is 1610 - 120 = 1490.
    // Employee 8 has no December row, and October comes before either instalment of employee 7.
    const Caso casos[] = {
        {"7", "11", 1, 800, 0, 0},
        {"7", "12", 2, 1610, 120, 1490},
        {"8", "11", 1, 700, 0, 0},
        {"8", "12", 0, 0, 0, 0},
        {"7", "10", 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        TRegValoresDecimoMes r;
        // An instalment number no case expects, so a function that left the field alone would be
        // noticed, above all in the rows expecting 0.
        r.Parcela = 9;
        RecuperaValoresContrachequeDecimo(c.matricula, "2024", c.mes, r);
        EXPECT_EQ(r.Parcela, c.parcela) << c.matricula << "/" << c.mes;
        EXPECT_NEAR(r.VrTotalCreditos, c.creditos, 1e-9) << c.matricula << "/" << c.mes;
        EXPECT_NEAR(r.VrTotalDebitos, c.debitos, 1e-9) << c.matricula << "/" << c.mes;
        EXPECT_NEAR(r.VrLiquido, c.liquido, 1e-9) << c.matricula << "/" << c.mes;
    }
}

// Each leave that begins before the date pushes it forward by the days of that leave, and the
// pushed date is what the next leave is compared with. A leave without a real end cannot be
// counted in days, so it must raise an error once it would affect the date.
TEST(BasesMesBanco, DataAjustadaPeloAuxilioDoenca)
{
    PreparaBancoCalculos(
        {
            "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (7, '12.02.2023', '20.02.2023')",
            "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (7, '01.02.2023', '10.02.2023')",
            "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (8, '01.02.2023', '31.12.9999')",
            "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (9, '01.02.2023', null)",
        },
        {7, 8, 9});
    QString data;
    // The first leave lasts 10 days, counting both ends, and takes 15/02 to 25/02. The second
    // lasts 9 days and takes it on to 06/03, as February 2023 has 28 days.
    AjustaDataAuxilioDoenca("7", data, EncodeDate(2023, 2, 15));
    EXPECT_EQ(data, "06/03/2023");
    AjustaDataAuxilioDoenca("7", data, EncodeDate(2023, 1, 31));
    EXPECT_EQ(data, "31/01/2023");
    AjustaDataAuxilioDoenca("8", data, EncodeDate(2023, 1, 31));   // leave not begun yet
    EXPECT_EQ(data, "31/01/2023");
    // Employee 8's leave ends on 31/12/9999 and employee 9's has a null end; both must be treated
    // as still open.
    for (const char* matricula : {"8", "9"}) {
        try {
            AjustaDataAuxilioDoenca(matricula, data, EncodeDate(2023, 2, 15));
            // Reached only when no exception came. FAIL returns from the test at once, so employee
            // 9 is not tried if employee 8 wrongly gets a date.
            FAIL() << matricula;
        } catch (const Exception& e) {
            // The message must name the employee and the start of the open leave, so that whoever
            // runs the payroll can find the record to close.
            EXPECT_TRUE(e.Message().contains(QString("empregado ") + matricula)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("01/02/2023")) << e.Message().toStdString();
        }
    }
}

// The guarantee lasts one year from the end of the accident leave. Employee 7 also has a later
// leave of type 21, which must not extend it: if it counted, the first check below would give 52
// days, up to 30/06/2025, instead of 1.
TEST(BasesMesBanco, DiasDeEstabilidadeAposAcidente)
{
    PreparaBancoCalculos(
        {
            "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) "
            "values (7, '01', '01.04.2024', '10.05.2024', 'Acidente')",
            "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) "
            "values (7, '21', '01.06.2024', '30.06.2024', 'Não remunerada')",
            "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) "
            "values (8, '01', '01.04.2024', '31.12.9999', 'Acidente em curso')",
        },
        {7, 8, 9});
    // From the day after the date to 10/05/2025.
    EXPECT_EQ(CalculaDiasEstabilidadeAcidente("7", "09/05/2025"), 1);
    EXPECT_EQ(CalculaDiasEstabilidadeAcidente("7", "10/05/2025"), 0);
    // Counting starts on 11/04: 20 days left in April and 10 in May make 30.
    EXPECT_EQ(CalculaDiasEstabilidadeAcidente("7", "10/04/2025"), 30);
    // Employee 9 has no leave at all, which gives 0 and not an error.
    EXPECT_EQ(CalculaDiasEstabilidadeAcidente("9", "10/05/2025"), 0);
    // An open leave has no end to count the year from, so it raises an error instead of giving 0,
    // which would read as no guarantee.
    EXPECT_THROW(CalculaDiasEstabilidadeAcidente("8", "10/05/2025"), Exception);
    // February has no day 31; the date must be refused rather than moved to a neighbouring day.
    EXPECT_THROW(CalculaDiasEstabilidadeAcidente("7", "31/02/2025"), Exception);
}

namespace {

// The data behind four tests on vacations and the INSS base. The March row records 110 of INSS
// while its payslip carries 80 in 2.008, so a test can tell which of the two was read. The May
// salary row exists but has base 0, which is a different case from February, where there is no
// row.
QStringList FeriasPagas()
{
    QStringList l = {
        "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (7, '01.01.2024', 1500)",
        "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (7, '01.04.2024', 1650)",
        "insert into SALARIO (MATRICULA, ANO, MES, VR_BASE_INSS) values (7, 2024, 3, 1650)",
        "insert into SALARIO (MATRICULA, ANO, MES, VR_BASE_INSS) values (7, 2024, 5, 0)",
        // 20/03 to 08/04/2024 paid in March; 30 days of which 10 sold, 01/06 to 20/06.
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, VR_INSS_EMPREGADO, "
        "IC_PROCESSAMENTO) values (7, 2024, 3, 1, '20.03.2024', '08.04.2024', 20, 0, 2024, 4, 8, 110, 1)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, IC_PROCESSAMENTO) "
        "values (7, 2024, 6, 1, '01.06.2024', '20.06.2024', 30, 10, 0, 1)",
    };
    // Columns are month of payment, item number, rubric and amount. The amounts stay as text, so
    // they reach the SQL exactly as written here.
    const char* itens[][4] = {{"3", "1", "1.002", "1000"}, {"3", "2", "1.003", "333.33"},
                              {"3", "3", "1.005", "500"},  {"3", "4", "2.008", "80"},
                              {"3", "5", "1.022", "166.67"}, {"3", "6", "1.010", "90"},
                              {"3", "7", "2.009", "10.11"}, {"3", "8", "3.101", "70"},
                              {"6", "1", "1.002", "1800"}, {"6", "2", "1.013", "200"},
                              {"6", "3", "2.008", "150"}};
    // The year and fraction 1 are fixed in the statement, and they match both vacation rows above.
    // Only the rubric goes between quotes, since it is a text column.
    for (const auto& i : itens)
        l << QString("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, "
                     "VR_RUBRICA) values (7, 2024, %1, 1, %2, '%3', %4)")
                 .arg(i[0], i[1], i[2], i[3]);
    return l;
}

} // namespace

// Checks the two functions that return a single amount: the vacation pay and its additional third
// falling in one month.
TEST(BasesMesBanco, ParteDasFeriasNoMes)
{
    PreparaBancoCalculos(FeriasPagas());
    struct Caso {
        const char* mes;
        double ferias, terco;
    };
    // March holds 12 of the 20 days: 1000 / 20 x 12 = 600,00, and 333,33 gives 199,998, rounded to
    // 200,00. April takes what is left, 400,00 and 133,33. June is 2000 because 1.013 (200) is
    // counted with 1.002 (1800), and all 20 days enjoyed lie in that month; dividing by the 30
    // granted would lose a third of it.
    const Caso casos[] = {{"3", 600.00, 200.00}, {"4", 400.00, 133.33}, {"5", 0, 0}, {"6", 2000.00, 0}};
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(CalculaValorFeriasMes("7", "2024", c.mes), c.ferias) << c.mes;
        EXPECT_DOUBLE_EQ(CalculaValorTercoFeriasMes("7", "2024", c.mes), c.terco) << c.mes;
    }
    EXPECT_DOUBLE_EQ(CalculaValorFeriasMes("8", "2024", "3"), 0);
    // A month that is not a number raises an error here, whereas an employee without vacations
    // simply gives 0.
    EXPECT_THROW(CalculaValorFeriasMes("7", "2024", "março"), Exception);
}

// The base recorded for the month comes first. The salary in force is used when the month has no
// row or its base is 0.
TEST(BasesMesBanco, BaseINSSDoMesOuSalarioVigente)
{
    PreparaBancoCalculos(FeriasPagas());
    // The rise to 1650 starts only on 01/04, so in March this amount can come only from the
    // recorded base; the salary in force was still 1500.
    EXPECT_DOUBLE_EQ(RecuperaBaseINSSMes("7", "2024", "3"), 1650);
    EXPECT_DOUBLE_EQ(RecuperaBaseINSSMes("7", "2024", "2"), 1500);   // no processing: salary in force
    EXPECT_DOUBLE_EQ(RecuperaBaseINSSMes("7", "2024", "5"), 1650);   // base 0
    EXPECT_DOUBLE_EQ(RecuperaBaseINSSMes("8", "2024", "5"), 0);
    // A year that cannot be read gives 0 here, unlike the vacation functions, which raise an error
    // on a bad month.
    EXPECT_DOUBLE_EQ(RecuperaBaseINSSMes("7", "x", "5"), 0);
}

TEST(BasesMesBanco, TotaisDoContrachequeDeFerias)
{
    PreparaBancoCalculos(FeriasPagas());
    // March and April share the 20 days 12 and 8; June holds its whole vacation
    // (30 days, 10 sold) and takes the payslip as it is. The INSS is the payslip's
    // own 2.008 (80,00, 48,00 and 32,00), not the 110,00 the row recorded.
    struct Caso {
        const char* mes;
        double dias, ferias, terco, abono, tercoAbono, inssReposicao, inss, irrf, creditos;
    };
    // In March most items go by 12 / 20, but 1.010 goes by 12 / 30: 90 x 12 / 30 = 36,00. The
    // credits are 600 + 200 + 300 + 100 + 36 = 1236; the user item 3.101 (70) is left out. June's
    // credits are 1800 plus the 200 of 1.013. May has no vacation and must come out all zero.
    const Caso casos[] = {
        {"3", 12, 600.00, 200.00, 300.00, 100.00, 36.00, 48.00, 10.11, 1236.00},
        {"4", 8, 400.00, 133.33, 200.00, 66.67, 24.00, 32.00, 0, 824.00},
        {"6", 20, 1800.00, 0, 0, 0, 0, 150.00, 0, 2000.00},
        {"5", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        TRegValoresFeriasMes r;
        // Must be overwritten in every case, including May, where no row is found and the net has
        // to become 0.
        r.VrLiquido = 99;
        RecuperaValoresContrachequeFerias("7", "2024", c.mes, r);
        EXPECT_DOUBLE_EQ(r.QtDiasFerias, c.dias) << c.mes;
        EXPECT_DOUBLE_EQ(r.Vr1002, c.ferias) << c.mes;
        EXPECT_DOUBLE_EQ(r.Vr1003, c.terco) << c.mes;
        EXPECT_DOUBLE_EQ(r.Vr1005, c.abono) << c.mes;
        EXPECT_DOUBLE_EQ(r.Vr1022, c.tercoAbono) << c.mes;
        EXPECT_DOUBLE_EQ(r.Vr1010, c.inssReposicao) << c.mes;
        EXPECT_DOUBLE_EQ(r.Vr2008, c.inss) << c.mes;
        EXPECT_DOUBLE_EQ(r.Vr2009, c.irrf) << c.mes;
        EXPECT_NEAR(r.VrTotalCreditos, c.creditos, 1e-9) << c.mes;
        // Only INSS and IRRF are taken off. In March that is 1236,00 - 48,00 - 10,11 = 1177,89.
        EXPECT_NEAR(r.VrLiquido, c.creditos - c.inss - c.irrf, 1e-9) << c.mes;
    }
    // The allowance of the two months adds up to what the payslip paid.
    TRegValoresFeriasMes marco, abril;
    RecuperaValoresContrachequeFerias("7", "2024", "3", marco);
    RecuperaValoresContrachequeFerias("7", "2024", "4", abril);
    EXPECT_NEAR(marco.Vr1005 + abril.Vr1005, 500, 1e-9);
    // The tax withheld counts once over the year, in the month of payment.
    EXPECT_NEAR(marco.Vr2009 + abril.Vr2009, 10.11, 1e-9);
    // Only June's payslip has 1.013, so its 200 must not leak into these two months. An exact
    // comparison works because nothing is added to the zero.
    EXPECT_EQ(marco.Vr1013 + abril.Vr1013, 0);

    // Employee 8 has no vacation rows; the call must end normally with an empty record and not
    // raise an error.
    TRegValoresFeriasMes nada;
    RecuperaValoresContrachequeFerias("8", "2024", "3", nada);
    EXPECT_DOUBLE_EQ(nada.VrTotalCreditos, 0);
    EXPECT_DOUBLE_EQ(nada.QtDiasFerias, 0);
}

TEST(BasesMesBanco, FeriasDoMesComOMesEscritoComZero)
{
    // Callers may write the month as "03": it is still the month of payment, so
    // the tax withheld counts there.
    PreparaBancoCalculos(FeriasPagas());
    // The leading space is covered too. If the month were compared as text, "03" would differ from
    // the stored 3, March would pass for a continuation month and the 10,11 of tax would vanish.
    for (const char* mes : {"3", "03", " 3"}) {
        TRegValoresFeriasMes r;
        RecuperaValoresContrachequeFerias("7", "2024", mes, r);
        EXPECT_DOUBLE_EQ(r.QtDiasFerias, 12) << mes;
        EXPECT_DOUBLE_EQ(r.Vr2009, 10.11) << mes;
        EXPECT_DOUBLE_EQ(r.Vr1005, 300.00) << mes;
    }
    // The opposite check: reading "04" as a number must not turn April into the month of payment,
    // so it keeps its 8 days' share and no tax.
    TRegValoresFeriasMes abril;
    RecuperaValoresContrachequeFerias("7", "2024", "04", abril);
    EXPECT_DOUBLE_EQ(abril.Vr2009, 0);
    EXPECT_DOUBLE_EQ(abril.Vr1005, 200.00);
}

TEST(BasesMesBanco, DuasFracoesPagasNoMesRepartemPorTodosOsDias)
{
    // Paid in August: 01/08 to 10/08 (fraction 1, with the allowance) and 20/08 to
    // 08/09 (fraction 2, 12 days in August and 8 in September). The allowance is on
    // the payslip of fraction 1, whose days all lie in August.
    QStringList l = {
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, IC_PROCESSAMENTO) "
        "values (7, 2024, 8, 1, '01.08.2024', '10.08.2024', 10, 0, 0, 1)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, IC_PROCESSAMENTO) "
        "values (7, 2024, 8, 2, '20.08.2024', '08.09.2024', 20, 0, 2024, 9, 8, 1)",
    };
    // Here the first column is the fraction, not the month as in FeriasPagas; the month is fixed
    // at 8 in the statement below.
    const char* itens[][4] = {{"1", "1", "1.002", "500"}, {"1", "2", "1.005", "300"}, {"2", "1", "1.002", "1000"}};
    for (const auto& i : itens)
        l << QString("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, "
                     "VR_RUBRICA) values (7, 2024, 8, %1, %2, '%3', %4)")
                 .arg(i[0], i[1], i[2], i[3]);
    PreparaBancoCalculos(l);
    TRegValoresFeriasMes agosto, setembro;
    RecuperaValoresContrachequeFerias("7", "2024", "8", agosto);
    RecuperaValoresContrachequeFerias("7", "2024", "9", setembro);
    // All 10 days of fraction 1 and the 12 August days of fraction 2.
    EXPECT_DOUBLE_EQ(agosto.QtDiasFerias, 22);
    EXPECT_DOUBLE_EQ(agosto.Vr1002, 1100.00);   // 500 + 1000 / 20 x 12
    EXPECT_DOUBLE_EQ(agosto.Vr1005, 300.00);
    EXPECT_DOUBLE_EQ(setembro.QtDiasFerias, 8);
    EXPECT_DOUBLE_EQ(setembro.Vr1002, 400.00);
    // If the allowance were spread over the 30 days of both fractions, September would wrongly
    // receive 300 / 30 x 8 = 80,00.
    EXPECT_DOUBLE_EQ(setembro.Vr1005, 0);
    EXPECT_NEAR(agosto.Vr1005 + setembro.Vr1005, 300, 1e-9);
}

TEST(BasesMesBanco, FeriasQuePassamPorFevereiroInteiro)
{
    // 30 days from 31/01/2023 paid in January: 1 day of January, the 28 of
    // February and 1 of March. February's share must not be lost because the
    // vacation ends only in March.
    PreparaBancoCalculos({
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, IC_PROCESSAMENTO) "
        "values (7, 2023, 1, 1, '31.01.2023', '01.03.2023', 30, 0, 2023, 2, 29, 1)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2023, 1, 1, 1, '1.002', 1500)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2023, 1, 1, 2, '1.003', 500)",
    });
    // One day of thirty: 1500 / 30 = 50,00, and February's 28 days give 1400,00. The row names
    // February as the following month with 29 days, which include the one in March, so February
    // must not take all 29.
    EXPECT_DOUBLE_EQ(CalculaValorFeriasMes("7", "2023", "1"), 50.00);
    EXPECT_DOUBLE_EQ(CalculaValorFeriasMes("7", "2023", "2"), 1400.00);
    // 16,67 + 466,66 + 16,67: February's 466,666... gives way to the cent that
    // January took, so the three months hold the 500,00 paid.
    EXPECT_DOUBLE_EQ(CalculaValorTercoFeriasMes("7", "2023", "2"), 466.66);
}

TEST(BasesMesBanco, FeriasDeTresMesesSomamCentavoACentavo)
{
    // 30 days from 31/01/2023 paid in January: 1, 28 and 1 days. Each month rounded
    // on its own would give 999,99 of the pay and 80,01 of the employer's INSS.
    PreparaBancoCalculos({
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, VR_INSS_EMPREGADO, "
        "VR_INSS_EMPREGADOR, VR_BASE_INSS, VR_BASE_INSS_MES_SEGUINTE, IC_PROCESSAMENTO) "
        "values (7, 2023, 1, 1, '31.01.2023', '01.03.2023', 30, 0, 2023, 3, 29, 100, 80, 1000, 966.67, 1)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2023, 1, 1, 1, '1.002', 1000)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2023, 1, 1, 2, '1.003', 333.33)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2023, 1, 1, 3, '2.008', 100)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2023, 1, 1, 4, '1.020', 100)",
    });
    // The expected shares follow a running total: each month gets the rounded amount up to its end
    // less what earlier months took. For 1000,00 that is 33,33 for January, then 966,67 - 33,33 =
    // 933,34 for February, and 1000,00 - 966,67 = 33,33 for March. The row here names March, not
    // February, as the following month, and the middle month must still get its share.
    struct Caso {
        const char* mes;
        const char* feriasMes;
        double ferias, terco, empregado, empregador, base, dobra;
    } casos[] = {
        {"1", "33,33;11,11;0;0;30;3,33", 33.33, 11.11, 3.33, 2.67, 33.33, 3.33},
        {"2", "933,34;311,11;0;0;30;93,34", 933.34, 311.11, 93.34, 74.66, 933.34, 93.34},
        {"3", "33,33;11,11;0;0;30;3,33", 33.33, 11.11, 3.33, 2.67, 33.33, 3.33},
    };
    TfDAC dac;
    double ferias = 0, terco = 0, empregado = 0, empregador = 0, base = 0, feriasDAC = 0, dobra = 0;
    for (const Caso& c : casos) {
        // Both ways of reading the month's share agree.
        const QString feriasMes = dac.RecuperaFeriasMes("7", "2023", c.mes, "Update");
        EXPECT_EQ(feriasMes, c.feriasMes) << c.mes;
        // The pay is the first field of the text, written with a decimal comma, which StrToFloat
        // has to accept.
        feriasDAC += StrToFloat(ExtraiCampo(feriasMes, 1, ";"));
        EXPECT_DOUBLE_EQ(CalculaValorFeriasMes("7", "2023", c.mes), c.ferias) << c.mes;
        EXPECT_DOUBLE_EQ(CalculaValorTercoFeriasMes("7", "2023", c.mes), c.terco) << c.mes;
        EXPECT_DOUBLE_EQ(dac.RecuperaINSSFerias("7", "2023", c.mes, "Empregado", "Update"), c.empregado) << c.mes;
        EXPECT_DOUBLE_EQ(dac.RecuperaINSSFerias("7", "2023", c.mes, "Empregador", "Update"), c.empregador) << c.mes;
        EXPECT_NEAR(dac.RecuperaBaseINSSFerias("7", "2023", c.mes, "Update"), c.base, 1e-9) << c.mes;
        // The FGTS base of a vacation month must equal the INSS base read through TfDAC.
        EXPECT_NEAR(RecuperaBaseFGTSFerias("7", "2023", c.mes), c.base, 1e-9) << c.mes;
        // The month's statement, February included, holds the same shares.
        TRegValoresFeriasMes r;
        RecuperaValoresContrachequeFerias("7", "2023", c.mes, r);
        EXPECT_DOUBLE_EQ(r.Vr1002, c.ferias) << c.mes;
        EXPECT_DOUBLE_EQ(r.Vr1003, c.terco) << c.mes;
        EXPECT_DOUBLE_EQ(r.Vr2008, c.empregado) << c.mes;
        EXPECT_DOUBLE_EQ(r.Vr1020, c.dobra) << c.mes;
        dobra += r.Vr1020;
        // These sums add the expected amounts, which were just compared with the results, so they
        // prove that the table itself adds up to the payslip. feriasDAC and dobra add the returned
        // values instead.
        ferias += c.ferias;
        terco += c.terco;
        empregado += c.empregado;
        empregador += c.empregador;
        base += c.base;
    }
    EXPECT_NEAR(ferias, 1000.00, 1e-9);
    EXPECT_NEAR(feriasDAC, 1000.00, 1e-9);
    EXPECT_NEAR(terco, 333.33, 1e-9);
    EXPECT_NEAR(empregado, 100.00, 1e-9);
    EXPECT_NEAR(empregador, 80.00, 1e-9);
    EXPECT_NEAR(base, 1000.00, 1e-9);
    EXPECT_NEAR(dobra, 100.00, 1e-9);
}

TEST(BasesMesBanco, MesmaFracaoDeOutroPeriodoComecaNoMes)
{
    // Fraction 1 from 20/03 to 08/04/2024 paid in March, and fraction 1 of the next
    // period from 25/04 to 04/05/2024 paid in April: April holds 8 days of the one
    // and 6 of the other.
    PreparaBancoCalculos({
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, IC_PROCESSAMENTO) "
        "values (7, 2024, 3, 1, '20.03.2024', '08.04.2024', 20, 0, 2024, 4, 8, 1)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, IC_PROCESSAMENTO) "
        "values (7, 2024, 4, 1, '25.04.2024', '04.05.2024', 10, 0, 2024, 5, 4, 1)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2024, 3, 1, 1, '1.002', 1000)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2024, 4, 1, 1, '1.002', 500)",
    });
    TfDAC dac;
    // April adds both vacations: 1000 / 20 x 8 = 400 and 500 / 10 x 6 = 300. The two rows share
    // employee, year and fraction, so only the month of payment tells their payslips apart; mixing
    // them would change all three months.
    const struct {
        const char* mes;
        double ferias;
    } casos[] = {{"3", 600.00}, {"4", 700.00}, {"5", 200.00}};
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(CalculaValorFeriasMes("7", "2024", c.mes), c.ferias) << c.mes;
        EXPECT_DOUBLE_EQ(StrToFloat(ExtraiCampo(dac.RecuperaFeriasMes("7", "2024", c.mes, "Update"), 1, ";")),
                         c.ferias)
            << c.mes;
    }
}

namespace {

// Builds a vacation row for employee 7. The text supplies the eleven values from ANO to
// VR_INSS_EMPREGADO in column order, so the caller writes the quotes around the dates and null
// where a column is empty.
QString Ferias(const char* valores)
{
    return QString("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, "
                   "QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, MES_SEGUINTE, "
                   "QT_DIAS_CONCEDIDOS_MES_SEGUINTE, VR_INSS_EMPREGADO, IC_PROCESSAMENTO) values (7, %1, 1)")
        .arg(QLatin1String(valores));
}

// Builds one payslip item. Year, month and fraction must equal those of the vacation row it
// belongs to. A plain place marker writes the amount with a decimal point whatever the locale, as
// SQL needs, and by default with six significant digits, enough for the amounts used here.
QString Item(int ano, int mes, int fracao, int item, const char* rubrica, double valor)
{
    return QString("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, "
                   "VR_RUBRICA) values (7, %1, %2, %3, %4, '%5', %6)")
        .arg(ano)
        .arg(mes)
        .arg(fracao)
        .arg(item)
        .arg(QLatin1String(rubrica))
        .arg(valor);
}

} // namespace

// A vacation filed under March runs into April, where the same fraction of the
// next period starts (salary 1.500,00): each row's payslip is shared by its own
// days, so April holds 3 days of the first and 11 of the second, and the months
// add up to both payslips.
TEST(BasesMesBanco, FeriasQueContinuamNoMesDaSeguinte)
{
    // The first row grants 20 days and sells 5, so its payslip is divided by 15, 12 in March and 3
    // in April. The second has 11 days in April and 4 in May. Each payslip carries 2.008 twice (60
    // + 15 and 55 + 20), and both lines must be added up before the sharing.
    PreparaBancoCalculos({
        Ferias("2025, 3, 1, '20.03.2025', '03.04.2025', 20, 5, 2025, 4, 3, 75"),
        Ferias("2025, 4, 1, '20.04.2025', '04.05.2025', 15, 0, 2025, 5, 4, 75"),
        Item(2025, 3, 1, 1, "1.002", 750), Item(2025, 3, 1, 2, "1.003", 250), Item(2025, 3, 1, 3, "1.005", 250),
        Item(2025, 3, 1, 4, "1.022", 83.33), Item(2025, 3, 1, 5, "2.008", 60), Item(2025, 3, 1, 6, "2.008", 15),
        Item(2025, 4, 1, 1, "1.002", 750), Item(2025, 4, 1, 2, "1.003", 250), Item(2025, 4, 1, 3, "1.005", 300),
        Item(2025, 4, 1, 4, "2.008", 55), Item(2025, 4, 1, 5, "2.008", 20),
    });
    // March takes 12 / 15 of the first payslip: 750 gives 600,00, and 83,33 gives 66,664, rounded
    // to 66,66. May takes the last 4 / 15 of the second: 750 gives 200,00 and 300 gives 80,00.
    // Only the first payslip has 1.022, so May has none.
    struct Caso {
        const char* mes;
        double dias, ferias, terco, abono, tercoAbono, inss;
    } casos[] = {
        {"3", 12, 600.00, 200.00, 200.00, 66.66, 60.00},
        // 150,00 + 550,00; 50,00 + 183,33; 50,00 + 220,00; 83,33 - 66,66; 15,00 + 55,00.
        {"4", 14, 700.00, 233.33, 270.00, 16.67, 70.00},
        {"5", 4, 200.00, 66.67, 80.00, 0, 20.00},
    };
    double abono = 0, tercoAbono = 0, ferias = 0, terco = 0, inss = 0;
    for (const Caso& c : casos) {
        // Adds the month to the message of every check in this pass, which saves repeating it in
        // each line.
        SCOPED_TRACE(c.mes);
        TRegValoresFeriasMes r;
        RecuperaValoresContrachequeFerias("7", "2025", c.mes, r);
        EXPECT_DOUBLE_EQ(r.QtDiasFerias, c.dias);
        EXPECT_DOUBLE_EQ(r.Vr1002, c.ferias);
        EXPECT_DOUBLE_EQ(r.Vr1003, c.terco);
        EXPECT_DOUBLE_EQ(r.Vr1005, c.abono);
        EXPECT_DOUBLE_EQ(r.Vr1022, c.tercoAbono);
        EXPECT_DOUBLE_EQ(r.Vr2008, c.inss);
        EXPECT_NEAR(r.VrTotalCreditos, c.ferias + c.terco + c.abono + c.tercoAbono, 1e-9);
        abono += r.Vr1005;
        tercoAbono += r.Vr1022;
        ferias += r.Vr1002;
        terco += r.Vr1003;
        inss += r.Vr2008;
        // The payroll's readers agree with the statement.
        EXPECT_DOUBLE_EQ(CalculaValorFeriasMes("7", "2025", c.mes), c.ferias);
        EXPECT_DOUBLE_EQ(CalculaValorTercoFeriasMes("7", "2025", c.mes), c.terco);
    }
    // These totals add the returned values, so a cent lost or counted twice between months shows
    // up here: 250 + 300 = 550, and 83,33 from the first payslip alone.
    EXPECT_NEAR(abono, 550.00, 1e-9);
    EXPECT_NEAR(tercoAbono, 83.33, 1e-9);
    EXPECT_NEAR(ferias, 1500.00, 1e-9);
    EXPECT_NEAR(terco, 500.00, 1e-9);
    EXPECT_NEAR(inss, 150.00, 1e-9);
}

// Two fractions filed under April: 01/04 to 10/04 (with the allowance) and 21/04 to
// 05/05. The allowance stays with the fraction that paid it, all in April.
TEST(BasesMesBanco, DuasFracoesDoMesCadaUmaComOSeuAbono)
{
    // The first fraction ends within April, so its following-month columns are null with 0 days.
    // The second has 10 days in April and 5 in May.
    PreparaBancoCalculos({
        Ferias("2025, 4, 1, '01.04.2025', '10.04.2025', 10, 0, null, null, 0, 50"),
        Ferias("2025, 4, 2, '21.04.2025', '05.05.2025', 15, 0, 2025, 5, 5, 75"),
        Item(2025, 4, 1, 1, "1.002", 500), Item(2025, 4, 1, 2, "1.003", 166.67), Item(2025, 4, 1, 3, "1.005", 100),
        Item(2025, 4, 2, 1, "1.002", 750), Item(2025, 4, 2, 2, "1.003", 250),
    });
    TfDAC dac;
    // April's pay is 500 + 750 / 15 x 10 = 1000. The third is 166,67 + 166,67 = 333,34, one cent
    // above a single rounding of the sum, because each payslip is rounded on its own; May gets
    // 250,00 - 166,67 = 83,33. Sharing the allowance over all 25 days would move 20,00 of it into
    // May.
    struct Caso {
        const char* mes;
        const char* dias;
        double ferias, terco, inss, abono;
    } casos[] = {
        {"4", "20;20", 1000.00, 333.34, 100.00, 100.00},
        {"5", "5;5", 250.00, 83.33, 25.00, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        EXPECT_EQ(dac.VerificaFeriasMes("7", "2025", c.mes, "Update", true), c.dias);
        EXPECT_DOUBLE_EQ(CalculaValorFeriasMes("7", "2025", c.mes), c.ferias);
        EXPECT_DOUBLE_EQ(CalculaValorTercoFeriasMes("7", "2025", c.mes), c.terco);
        // These payslips have no 2.008, so the INSS can come only from the vacation rows: 50 + 75
        // / 15 x 10 = 100 in April and 25 in May.
        EXPECT_DOUBLE_EQ(dac.RecuperaINSSFerias("7", "2025", c.mes, "Empregado", "Update"), c.inss);
        TRegValoresFeriasMes r;
        RecuperaValoresContrachequeFerias("7", "2025", c.mes, r);
        EXPECT_DOUBLE_EQ(r.Vr1005, c.abono);
        EXPECT_DOUBLE_EQ(r.Vr1002, c.ferias);
        EXPECT_DOUBLE_EQ(r.Vr1003, c.terco);
    }
}

// A row whose following-month columns hold 0, as imported rows can: its days and
// pay go by its dates, 12 in March and 18 in April, not all of it in both.
TEST(BasesMesBanco, FeriasSemColunasDoMesSeguinte)
{
    PreparaBancoCalculos({
        Ferias("2024, 3, 1, '20.03.2024', '18.04.2024', 30, 0, 0, 0, 0, null"),
        Item(2024, 3, 1, 1, "1.002", 2500),
    });
    TfDAC dac;
    // 2500 / 30 is 83,333..., so 12 days give 1000,00 and 18 days give 1500,00, which together
    // make up the whole payslip.
    const struct {
        const char* mes;
        const char* dias;
        double ferias;
    } casos[] = {{"3", "12;12", 1000.00}, {"4", "18;18", 1500.00}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        EXPECT_EQ(dac.VerificaFeriasMes("7", "2024", c.mes, "Update", true), c.dias);
        TRegValoresFeriasMes r;
        RecuperaValoresContrachequeFerias("7", "2024", c.mes, r);
        // The statement and the single-amount function must both fall back on the dates; otherwise
        // the payslip and the payroll would disagree for such a row.
        EXPECT_DOUBLE_EQ(r.Vr1002, c.ferias);
        EXPECT_DOUBLE_EQ(CalculaValorFeriasMes("7", "2024", c.mes), c.ferias);
    }
}
