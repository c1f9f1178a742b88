/*
 * Runs the whole vacation processing against a test database and then reads the stored rows back
 * with SQL. Processa drives the one calculator of the fixture through clearing, input,
 * calculation, payslip and saving, and the tests compare FERIAS_X, CONTRACHEQUE_FERIAS_X, the
 * guide tables GPS, FGTS, DARF and PENSAO, and the acquisition period held in EMPREGADO. Later
 * calls build on what earlier ones saved, so the order of calls inside a test matters for fraction
 * numbers, guide sums and the period. The last two tests make the save fail, by a check constraint
 * or by a second attachment holding a row, and expect the message and an unchanged database.
 */
#include "vidalaboral.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/dados/uxdac.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
#include "vacation_termination/ferias/calculoferias.h"
#include <memory>

// Saving a vacation fraction, with the figures of test_calculoferias.cpp (shipped
// tables): employees with their FGTS option at the admission and no dependants:
// - 50 and 53: 1.500,00, admitted 01/03/2023, acquisition period from 01/03/2023;
// - 51 and 52: 3.000,00 and 4.000,00, admitted 20/12/2022;
// - 54: 1.500,00, admitted 10/07/2017, two alimony beneficiaries "Ana" (10 % of
//   the gross) and "Ana Maria" (100,00 fixed) on vacations;
// - 55: another employee whose guide rows of July 2024 must not be touched.

using namespace ferias;

namespace {

TDateTime Data(const char* texto) { return StrToDate(QString::fromLatin1(texto)); }

// Builds the insert for one active employee. The admission date fills three columns, '%3' being
// replaced at each place it occurs, so the FGTS option and the acquisition period start on the
// admission day. Dates go in with dots, as SQL literals, unlike the slashes that Data takes.
QString Empregado(int matricula, const char* nome, const char* admissao, double salario)
{
    return QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                          "DT_OPCAO_FGTS, DT_INI_PERIODO_AQUISITIVO, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) "
                          "values (%1, '%2', 1, 1, '%3', '%3', '%3', %4, 44, 'A')")
        .arg(matricula)
        .arg(QString::fromUtf8(nome), QString::fromLatin1(admissao))
        .arg(salario);
}

// Builds the insert for one alimony beneficiary. The id is also the last digit of the CPF, so id 1
// gives 12345678901; an id of two digits would make the CPF one digit too long. A percentage goes
// with the incidence "RB" and a fixed amount with "VF", the unused one being passed as 0.
QString Pensao(int matricula, int id, const char* nome, double percentual, const char* incidencia, double valor)
{
    return QStringLiteral("insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, "
                          "PERCENTUAL, INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, "
                          "IC_DECIMO, IC_FERIAS) values (%1, %2, '%3', '1234567890%2', %4, '%5', %6, 2017, 7, "
                          "'Registrada', '01.07.2017', 'S', 'S', 'S')")
        .arg(matricula)
        .arg(id)
        .arg(QString::fromUtf8(nome))
        .arg(percentual)
        .arg(QString::fromLatin1(incidencia))
        .arg(valor);
}

class GravaFerias : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        // A fatal assertion in the base SetUp ends just that function, so without this check the
        // lines below would go on with a fixture that was not set up.
        if (HasFatalFailure()) return;
        Executa({
            Empregado(50, "Alice", "01.03.2023", 1500),
            Empregado(51, "Bruna", "20.12.2022", 3000),
            Empregado(52, "Carla", "20.12.2022", 4000),
            Empregado(53, "Dora", "01.03.2023", 1500),
            Empregado(54, "Fátima", "10.07.2017", 1500),
            Empregado(55, "Gilda", "01.03.2023", 1500),
            Pensao(54, 1, "Ana", 10, "RB", 0),
            Pensao(54, 2, "Ana Maria", 0, "VF", 100),
        });
        // The payslip lines are created before the calculator, which receives them by reference
        // and fills them in MontaContrachequeFerias.
        linhas = std::make_unique<TLinhasContracheque>(*dac, 900);
        linhas->Cria();
        calculo = std::make_unique<TCalculoFerias>(*dac, *linhas);
    }

    // A list row calculated, its payslip built and saved, as the run does.
    TCalculoFerias& Processa(int matricula, const char* inicioPeriodo, const char* inicioFerias, int dias,
                             const QString& modo = kAbonoNulo, bool igualar = false)
    {
        // The returned reference is the fixture's single calculator: a second Processa overwrites
        // what a reference kept from the first one shows. Values needed from an earlier run have
        // to be read before the next call, or from the database.
        TCalculoFerias& c = *calculo;
        // Clearing comes before the inputs, since the object still holds the previous employee's
        // figures and clearing later would wipe the new ones.
        c.LimpaVariaveis();
        c.prvMatricula = QString::number(matricula);
        c.prvDtIniPeriodo = Data(inicioPeriodo);
        c.prvDtFimPeriodo = CalculaFimPeriodoAquisitivo(c.prvDtIniPeriodo);
        c.prvDtIniFerias = Data(inicioFerias);
        c.prvDiasFracionados = dias;
        c.prvPagarAbono = modo;
        c.prvIgualarAliquotas = igualar;
        // The order is fixed: the payslip is built from the calculated figures, and saving writes
        // both. An exception from any of the three leaves Processa at once, which the failure
        // tests rely on.
        c.Calcula();
        c.MontaContrachequeFerias();
        c.GravaFerias();
        return c;
    }

    double Valor(const QString& sql) { return dac->ComandoSelectDbl(sql, "Default"); }
    QString Texto(const QString& sql) { return dac->ComandoSelect(sql, "Default").trimmed(); }
    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }
    QString Periodo(int matricula)
    {
        // Joining the date to an empty text makes the database return it as text in year-month-day
        // form, so the tests compare with "2024-03-01" whatever the date format of the
        // application.
        return Texto(QStringLiteral("select '' || DT_INI_PERIODO_AQUISITIVO from EMPREGADO where MATRICULA = %1")
                         .arg(matricula));
    }

    struct Coluna {
        const char* coluna;
        double valor;
    };
    // Reads one column per query and compares it almost exactly, so an amount has to be stored
    // already rounded to cents: the following month's INSS base, 1.066,668 in the calculation, is
    // expected as 1.066,67. The text in "de" starts with a blank because the tests also append it
    // straight after "select count(*)".
    void ConfereColunas(const QString& de, std::initializer_list<Coluna> colunas)
    {
        for (const Coluna& c : colunas)
            EXPECT_NEAR(Valor(QStringLiteral("select %1 ").arg(c.coluna) + de), c.valor, 1e-9) << c.coluna;
    }

    // Declared before the calculator so that it is destroyed after it; members go in reverse order
    // of declaration.
    std::unique_ptr<TLinhasContracheque> linhas;
    std::unique_ptr<TCalculoFerias> calculo;
};

} // namespace

// 30 days of July 2024: one month, no following-month part, no income tax.
TEST_F(GravaFerias, FracaoNoMesGuiasEProximoPeriodo)
{
    const TCalculoFerias& c = Processa(50, "01/03/2023", "01/07/2024", 30);
    EXPECT_EQ(c.Fracao(), 1);
    const QString ferias = " from FERIAS_X where MATRICULA = 50 and ANO = 2024 and MES = 7 and FRACAO = 1";
    ASSERT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 50"), 1);
    // The period ends on 29/02/2024, the day before its anniversary in a leap year, and "NUL" is
    // the mode stored when no days are sold.
    EXPECT_EQ(Texto("select DT_INI_PERIODO_AQUISITIVO || ' ' || DT_FIM_PERIODO_AQUISITIVO || ' ' || DT_INI_FERIAS "
                    "|| ' ' || DT_FIM_FERIAS || ' ' || IC_CALCULO_ABONO" + ferias),
              "2023-03-01 2024-02-29 2024-07-01 2024-07-30 NUL");
    // The base of 2.000,00 is 1.500,00 plus its third; the employee INSS is 1.412,00 x 7,5 % +
    // 588,00 x 9 % = 158,82, and the income-tax base what remains, 1.841,18. With no day after
    // July, the following-month columns repeat the start's year and month and hold zeros, not
    // nulls.
    ConfereColunas(ferias, {{"QT_DIAS_PREVISTOS", 30},
                            {"QT_DIAS_CONCEDIDOS", 30},
                            {"QT_DIAS_CONVERTIDOS", 0},
                            {"QT_FALTAS_PERIODO", 0},
                            {"QT_DIAS_AUXILIO_DOENCA_PERIODO", 0},
                            {"QT_DEPENDENTES", 0},
                            {"PC_INSS_EMPREGADO", 9},
                            {"PC_INSS_EMPREGADOR", 8},
                            {"PC_FGTS", 8},
                            {"VR_BASE_INSS", 2000},
                            {"VR_BASE_FGTS", 2000},
                            {"VR_BASE_IRRF", 1841.18},
                            {"VR_INSS_EMPREGADO", 158.82},
                            {"VR_INSS_EMPREGADOR", 160},
                            {"VR_FGTS", 160},
                            {"ANO_SEGUINTE", 2024},
                            {"MES_SEGUINTE", 7},
                            {"QT_DIAS_CONCEDIDOS_MES_SEGUINTE", 0},
                            {"VR_BASE_INSS_MES_SEGUINTE", 0},
                            {"VR_INSS_EMPREGADO_MES_SEGUINTE", 0},
                            {"VR_INSS_EMPREGADOR_MES_SEGUINTE", 0},
                            {"IC_PROCESSAMENTO", 1},
                            {"CARGA_HORARIA_SEMANAL", 44}});

    // The inner select fixes the order in which the lines are joined, and the cast gives each
    // amount two decimals, so the whole payslip compares as one text. The 8.xxx lines are totals
    // of the ones above: credits 1.500,00 + 500,00, debits 158,82, and the net 1.841,18; adding
    // them to the others would count the amounts twice.
    EXPECT_EQ(Texto("select list(ID_ITEM || ':' || ID_RUBRICA || ':' || cast(VR_RUBRICA as numeric(18, 2)) || ':' || DC, "
                    "',') from (select ID_ITEM, ID_RUBRICA, VR_RUBRICA, DC from CONTRACHEQUE_FERIAS_X where MATRICULA = 50 and "
                    "ANO = 2024 and MES = 7 and FRACAO = 1 order by ID_ITEM)"),
              "1:1.002:1500.00:C,2:1.003:500.00:C,3:2.008:158.82:D,4:8.001:2000.00:C,5:8.002:158.82:D,"
              "6:8.003:1841.18:C");

    const QString gps = " from GPS where MATRICULA = 50 and ANO_REFERENCIA = 2024 and MES_REFERENCIA = 7 and "
                        "ID_REFERENCIA = 2";
    // Checked first and fatally, so that the columns below are read from exactly one row.
    ASSERT_EQ(Conta("select count(*)" + gps), 1);
    ConfereColunas(gps, {{"ANO_RECOLHIMENTO", 2024},
                         {"MES_RECOLHIMENTO", 7},
                         {"VR_INSS_EMPREGADO", 158.82},
                         {"VR_INSS_EMPREGADOR", 160},
                         {"VR_GPS", 318.82},
                         {"VR_TOTAL", 318.82},
                         {"VR_JUROS", 0},
                         {"VR_MULTA", 0},
                         {"VR_ABATIMENTO_IR", 0}});
    EXPECT_EQ(Conta("select count(*)" + gps + " and DT_VENCIMENTO is null and DT_PAGAMENTO is null"), 1);
    const QString fgts = " from FGTS where MATRICULA = 50 and ANO_REFERENCIA = 2024 and MES_REFERENCIA = 7 and "
                         "ID_REFERENCIA = 2";
    ConfereColunas(fgts, {{"VR_BASE_CALCULO", 2000}, {"PC_FGTS", 8}, {"VR_FGTS", 160}});
    EXPECT_EQ(Conta("select count(*)" + fgts + " and DT_VENCIMENTO is null"), 1);
    // The tax is zero here, and a zero tax leaves no DARF row at all, unlike GPS and FGTS.
    EXPECT_EQ(Conta("select count(*) from DARF where MATRICULA = 50"), 0);
    // All 30 days were granted, so the period moves on one year, to the day after the old one's
    // end.
    EXPECT_EQ(Periodo(50), "2024-03-01");

    // Just the label and the amount of these lines are compared; what stands between them is left
    // open.
    const QStringList totais = c.TotaisGravacao();
    ASSERT_EQ(totais.size(), 4);
    EXPECT_EQ(totais[0], "");
    EXPECT_TRUE(totais[1].startsWith("Total Créditos: ") && totais[1].endsWith("2.000,00"));
    EXPECT_TRUE(totais[3].startsWith("Valor Líquido : ") && totais[3].endsWith("1.841,18"));
}

// A vacation running into the next month: the following-month columns hold what
// the calculation used, the same-rate box included; the DARF holds the vacation's
// whole income tax under the start's month.
TEST_F(GravaFerias, MesSeguinteEDARF)
{
    Processa(51, "20/12/2022", "20/12/2023", 30, kAbonoESocial);
    const QString bruna = " from FERIAS_X where MATRICULA = 51 and ANO = 2023 and MES = 12 and FRACAO = 1";
    // Of the 20 days of rest, 12 fall in December and 8 in January, so the following month's base
    // is 2.666,67 x 8 / 20 = 1.066,67, its employee INSS 7,5 % and its employer INSS 8 % of that.
    ConfereColunas(bruna, {{"QT_DIAS_CONVERTIDOS", 10},
                           {"ANO_SEGUINTE", 2024},
                           {"MES_SEGUINTE", 1},
                           {"QT_DIAS_CONCEDIDOS_MES_SEGUINTE", 8},
                           {"VR_BASE_INSS_MES_SEGUINTE", 1066.67},
                           {"VR_INSS_EMPREGADO_MES_SEGUINTE", 80.00},
                           {"VR_INSS_EMPREGADOR_MES_SEGUINTE", 85.33},
                           {"VR_BASE_IRRF", 2795.80}});
    EXPECT_EQ(Texto("select IC_CALCULO_ABONO" + bruna), "ES");
    const QString mes = " where MATRICULA = 51 and ANO_REFERENCIA = 2023 and MES_REFERENCIA = 12 and "
                        "ID_REFERENCIA = 2";
    // The guide carries both months' INSS under December: 204,20 of the employee plus 213,33 of
    // the employer.
    ConfereColunas(" from GPS" + mes, {{"VR_GPS", 417.53}});
    ConfereColunas(" from FGTS" + mes, {{"VR_BASE_CALCULO", 2666.67}, {"VR_FGTS", 213.33}});
    ConfereColunas(" from DARF" + mes,
                   {{"ANO_RECOLHIMENTO", 2023}, {"MES_RECOLHIMENTO", 12}, {"VR_PRINCIPAL", 27}, {"VR_TOTAL", 27},
                    {"VR_MULTA", 0}, {"VR_JUROS_ENCARGOS", 0}});
    EXPECT_EQ(Conta("select count(*) from DARF" + mes + " and DT_VENCIMENTO is null"), 1);
    // January gets no guide of its own; its part is already in December's.
    EXPECT_EQ(Conta("select count(*) from GPS where MATRICULA = 51"), 1);

    // The same-rate box: the row keeps the following month's INSS of the start's
    // table (287,06), not the end month's (282,82), so it agrees with its total.
    Processa(52, "20/12/2022", "20/12/2023", 30, kAbonoNulo, true);
    const QString carla = " from FERIAS_X where MATRICULA = 52 and ANO = 2023 and MES = 12 and FRACAO = 1";
    // The total is December's 172,20 plus 287,06 = 459,26. With 282,82 in the second column the
    // two would no longer add up.
    ConfereColunas(carla, {{"VR_INSS_EMPREGADO", 459.26}, {"VR_INSS_EMPREGADO_MES_SEGUINTE", 287.06}});
    // The tax is the simplified one, (5.333,33 - 528,00) x 27,5 % - 884,96 = 436,51, which does
    // not depend on the INSS and so is the same with the box ticked or not.
    ConfereColunas(" from DARF where MATRICULA = 52 and ANO_REFERENCIA = 2023 and MES_REFERENCIA = 12 and "
                   "ID_REFERENCIA = 2",
                   {{"VR_PRINCIPAL", 436.51}});
}

// Fractions of one month: numbered after the highest one stored; the month's
// guides stand for all of them; the period moves on only when no day is left;
// another employee's rows of the month are left alone.
TEST_F(GravaFerias, FracoesDoMesSomamAsGuias)
{
    // Same month and same reference as the guides saved below, differing in the employee alone: a
    // delete or update that left MATRICULA out of its condition would change these amounts.
    Executa({"insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_PRINCIPAL) values "
             "(55, 2024, 7, 2, 12.34)",
             "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values "
             "(55, 2024, 7, 2, 56.78)",
             "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_GPS) values "
             "(55, 2024, 7, 2, 90.12)"});

    // This fraction has to be saved before the next one, whose number and guide totals, and the
    // moving of the period, depend on the rows already stored.
    EXPECT_EQ(Processa(53, "01/03/2023", "01/07/2024", 20).Fracao(), 1);
    EXPECT_EQ(Periodo(53), "2023-03-01");   // 10 days left
    EXPECT_EQ(Processa(53, "01/03/2023", "21/07/2024", 10).Fracao(), 2);
    EXPECT_EQ(Periodo(53), "2024-03-01");

    // 1.333,33 and 666,67: employee 100,00 + 50,00, employer 106,67 + 53,33.
    const QString mes = " where MATRICULA = 53 and ANO_REFERENCIA = 2024 and MES_REFERENCIA = 7 and "
                        "ID_REFERENCIA = 2";
    // The INSS is worked out per fraction, and each base stays in the 7,5 % band, so the sum is
    // 150,00 and not the 158,82 that 30 days taken at once pay. The FGTS has a flat rate and comes
    // to the same 160,00.
    ConfereColunas(" from GPS" + mes, {{"VR_INSS_EMPREGADO", 150}, {"VR_INSS_EMPREGADOR", 160}, {"VR_GPS", 310}});
    ConfereColunas(" from FGTS" + mes, {{"VR_BASE_CALCULO", 2000}, {"VR_FGTS", 160}});
    // The second fraction has a payslip of its own: the pay, its third, the INSS and the three
    // totals.
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_FERIAS_X where MATRICULA = 53 and FRACAO = 2"), 6);

    // These checks come before employee 55 is processed at the end of the test, because that run
    // writes the employee's own guides for July.
    ConfereColunas(" from DARF where MATRICULA = 55", {{"VR_PRINCIPAL", 12.34}});
    ConfereColunas(" from FGTS where MATRICULA = 55", {{"VR_FGTS", 56.78}});
    ConfereColunas(" from GPS where MATRICULA = 55", {{"VR_GPS", 90.12}});

    // A gap in the numbers (a fraction deleted in the history): the next is 4.
    Executa({"insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, QT_DIAS_CONCEDIDOS, IC_PROCESSAMENTO) values "
             "(55, 2024, 7, 1, 0, 1)",
             "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, QT_DIAS_CONCEDIDOS, IC_PROCESSAMENTO) values "
             "(55, 2024, 7, 3, 0, 1)"});
    // The number is the highest stored plus one, 3 + 1. Counting the two rows would give 3, which
    // is taken.
    EXPECT_EQ(Processa(55, "01/03/2023", "01/07/2024", 30).Fracao(), 4);
}

// Each beneficiary's row holds its own lines only: "Ana" does not take
// "Ana Maria"'s 100,00. Alimony is withheld in every year, and leaves the
// income-tax base: 2.000,00 less the INSS (8 % in 2018 on the days of July and of
// August, 117,33 + 42,66; 110,00 + 40,00 over July and August 2025) and 300,00.
TEST_F(GravaFerias, PensaoPorBeneficiario)
{
    // Registered first because one of the cases calculates a vacation of 2018.
    CadastraTabelasAntesDe2020();
    struct Caso {
        const char *periodo, *inicio;
        int ano;
        double baseIRRF;
    };
    // Both vacations run from 10 July to 8 August, 22 and 8 days. The two years have different
    // INSS figures, hence the different income-tax bases.
    for (const Caso& k : {Caso{"10/07/2017", "10/07/2018", 2018, 1540.01},
                          Caso{"10/07/2024", "10/07/2025", 2025, 1550.00}}) {
        SCOPED_TRACE(k.ano);
        Processa(54, k.periodo, k.inicio, 30);
        const QString pensao = QStringLiteral(" from PENSAO where MATRICULA = 54 and ANO_REFERENCIA = %1 and "
                                              "MES_REFERENCIA = 7 and ID_REFERENCIA = 2")
                                   .arg(k.ano);
        // Ana's share is 10 % of the gross 2.000,00 and Ana Maria's the fixed 100,00. Comparing
        // the joined text also proves that there are exactly two rows.
        EXPECT_EQ(Texto("select list(ID_BENEFICIARIO || ':' || BENEFICIARIO || ':' || CPF || ':' || "
                        "cast(VR_PENSAO as numeric(18, 2)) || ':' || IC_SYSTEM, ',') from (select *" +
                        pensao + " order by ID_BENEFICIARIO)"),
                  "1:Ana:12345678901:200.00:S,2:Ana Maria:12345678902:100.00:S");
        // No fraction number is needed in the condition: each case saves a single fraction, and
        // the cases are in different years.
        const QString fracao = QStringLiteral(" where MATRICULA = 54 and ANO = %1 and MES = 7").arg(k.ano);
        // The payslip line names its beneficiary at the end of the description, and "Ana" is the
        // beginning of "Ana Maria". Picking lines by the beginning of that text would give Ana
        // 300,00 instead of 200,00.
        EXPECT_EQ(Texto("select list(DESCRICAO || ':' || cast(VR_RUBRICA as numeric(18, 2)), ',') from (select "
                        "DESCRICAO, VR_RUBRICA from CONTRACHEQUE_FERIAS_X" +
                        fracao + " and ID_RUBRICA = '2.013' order by ID_ITEM)"),
                  "Pensão Alimentícia - Ana:200.00,Pensão Alimentícia - Ana Maria:100.00");
        EXPECT_DOUBLE_EQ(Valor("select VR_BASE_IRRF from FERIAS_X" + fracao), k.baseIRRF);
    }
}

// A failing step rolls the employee back whole, with that step's text; the period
// stays where it was.
TEST_F(GravaFerias, FalhaNumPassoDesfazTudoComAMensagemDoPasso)
{
    CadastraTabelasAntesDe2020();
    // Each restriction lets existing data stand and refuses what one step writes. The payslip's
    // first three lines are accepted and the fourth refused, so lines already written must go as
    // well. The EMPREGADO one accepts the present 20/12/2022 and refuses the next period's
    // 20/12/2023. The FGTS one refuses any amount that is not negative, such as the 213,33 of this
    // vacation.
    struct Caso {
        const char* tabela;
        const char* restricao;
        const char* mensagem;
    } casos[] = {
        {"FERIAS_X", "MATRICULA <> 51", "Erro ao processar férias!"},
        {"CONTRACHEQUE_FERIAS_X", "MATRICULA <> 51 or ID_ITEM < 4", "Erro ao atualizar Contracheque Férias!"},
        {"EMPREGADO", "MATRICULA <> 51 or DT_INI_PERIODO_AQUISITIVO < '01.01.2023'",
         "Erro ao atualizar novo período aquisitivo!"},
        {"GPS", "MATRICULA <> 51", "Erro ao registrar GPS sobre férias do mês corrente!"},
        {"DARF", "MATRICULA <> 51", "Erro ao atualizar DARF"},
        {"FGTS", "MATRICULA <> 51 or VR_FGTS < 0", "Erro ao registrar FGTS sobre férias!"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tabela);
        Executa({QStringLiteral("alter table %1 add constraint CK_TESTE check (%2)")
                     .arg(QString::fromLatin1(k.tabela), QString::fromLatin1(k.restricao))});
        // Stays empty when nothing is thrown, so a save that wrongly succeeds fails the comparison
        // of the message below.
        QString mensagem;
        try {
            Processa(51, "20/12/2022", "20/12/2023", 30, kAbonoESocial);
        } catch (const Exception& e) {
            mensagem = e.Message();
        }
        // Dropped after the catch, hence on either path. The next case uses the same constraint
        // name, and its own failure must come from its own table.
        Executa({QStringLiteral("alter table %1 drop constraint CK_TESTE").arg(QString::fromLatin1(k.tabela))});
        EXPECT_EQ(mensagem, QString::fromUtf8(k.mensagem));
        for (const char* tabela : {"FERIAS_X", "CONTRACHEQUE_FERIAS_X"})
            EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 51").arg(tabela)), 0) << tabela;
        for (const char* tabela : {"GPS", "DARF", "FGTS"})
            EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 51").arg(tabela)), 0) << tabela;
        // With the rows gone and the period back at the admission date, the next case starts from
        // the same state.
        EXPECT_EQ(Periodo(51), "2022-12-20");
    }

    // Alimony.
    Executa({"alter table PENSAO add constraint CK_TESTE check (MATRICULA <> 54)"});
    QString mensagem;
    try {
        Processa(54, "10/07/2017", "10/07/2018", 30);
    } catch (const Exception& e) {
        mensagem = e.Message();
    }
    Executa({"alter table PENSAO drop constraint CK_TESTE"});
    EXPECT_EQ(mensagem, "Erro ao atualizar PENSAO");
    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 54"), 0);
}

// Two workstations processing the same vacation at once: the second names the
// employee and keeps nothing, whether the other is writing the fraction or the
// month's guide for the first time or holds the employee's row; once the other
// is done, it saves.
TEST_F(GravaFerias, OutraEstacaoProcessandoOMesmoEmpregadoNomeiaOEmpregadoENadaGrava)
{
    // Compared whole, line break included; the name comes from the employee's registration, not
    // from anything the test passes to the save.
    const QString esperado = QString::fromUtf8(
        "O empregado 50 - Alice está sendo processado em outra estação de trabalho.\r\n"
        "Nada foi gravado para ele aqui. Processe-o de novo quando a outra estação terminar.");
    // The first and third statements insert rows that Processa cannot see while they are
    // uncommitted, so it arrives at the same fraction and the same guide and meets them when it
    // writes. The update sets the salary to the value it already has: its effect is the lock on
    // the employee's row.
    const char* daOutra[] = {
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO) values (50, 2024, 7, 1)",
        "update EMPREGADO set SALARIO = 1500 where MATRICULA = 50",
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (50, 2024, 7, 2)",
    };
    // One second of lock wait, not the usual ten.
    dac->ADUpdateTransaction->Options.LockTimeout = 1;
    for (const char* sql : daOutra) {
        SCOPED_TRACE(sql);
        // Created anew for each statement and left with its transaction open while Processa runs,
        // so that the conflict lasts longer than the lock wait.
        TfxDAC outra;   // a second attachment to the same database
        outra.StartUpdateTransaction();
        outra.ComandoExecute(QString::fromLatin1(sql), "Update");
        try {
            Processa(50, "01/03/2023", "01/07/2024", 30);
            // Reaching this line means that no conflict was raised; the failure is recorded and
            // the remaining checks still run.
            ADD_FAILURE() << "saved";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), esperado);
        }
        // The failed save must have ended its own transaction, or its locks and partial rows would
        // carry over into the next case.
        EXPECT_FALSE(dac->ADUpdateTransaction->Active());
        // Undone before the counts, so that any row found there can come from Processa alone, and
        // so that the next case finds no lock left.
        outra.RollbackUpdateTransaction();
        for (const char* tabela : {"FERIAS_X", "CONTRACHEQUE_FERIAS_X", "GPS", "FGTS"})
            EXPECT_EQ(Conta(QStringLiteral("select count(*) from %1 where MATRICULA = 50").arg(tabela)), 0) << tabela;
        EXPECT_EQ(Periodo(50), "2023-03-01");
    }
    // The same calculator and connection save normally after three failures, with no restart and
    // no leftover row in the way.
    Processa(50, "01/03/2023", "01/07/2024", 30);
    EXPECT_EQ(Conta("select count(*) from FERIAS_X where MATRICULA = 50"), 1);
}
