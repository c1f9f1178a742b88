/*
 * Checks the sums that the data layer draws from payroll tables: overtime, night premium,
 * transport vouchers, vacation shares, termination credits and the daily rows of suspension and
 * reduction agreements. Helpers build the insert statements, Executa stores them, and the methods
 * of dac are then compared with totals worked out by hand. Vacation tests use a derived fixture
 * whose first vacation crosses from March into April, so that its amounts have to be split by
 * days. The agreement tests read their results from memory tables owned by dac, which every call
 * fills afresh.
 */
#include "bancocopiado.h"
#include "core/base/datas.h"
#include "platform/excecao.h"

namespace {

class Somas : public BancoCopiado {
protected:
    // Statements given one per line.
    void ExecutaLinhas(const QStringList& sqls)
    {
        // An entry may hold several statements parted by line breaks. They are split here so that
        // Executa receives one statement per entry, and for that reason no value inside a
        // statement may contain a line break.
        QStringList linhas;
        for (const QString& s : sqls) linhas << s.split(u'\n');
        Executa(linhas);
    }

    void SetUp() override
    {
        BancoCopiado::SetUp();
        // Two employees are needed so that a sum which forgets to filter by registration picks up
        // the other one's rows and fails.
        Executa({
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'Maria Souza')",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) values (10, 'Ana', 1, 1)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) values (11, 'Bruno', 1, 1)",
        });
    }
};

// Builds one overtime insert. Year and month are taken from the date, so the queries by month and
// the queries by date range see the same row in the same period.
QString HoraExtra(const char* data, const char* periodo, double adicional, double noturno, double horas,
                  double noturnas, double valor, double dsr, int matricula = 10)
{
    const TDateTime d = StrToDate(QString::fromLatin1(data));
    // The marker for the date has no quotes around it, unlike the one for the period, because
    // DataSQL returns a complete SQL literal. QString::arg writes the numbers with a decimal point
    // whatever the locale, as SQL needs.
    return QStringLiteral("insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, "
                          "QT_HORAS, QT_HORAS_NOTURNAS, VR_HORAS, VR_REFLEXO_DSR) "
                          "values (%1, %2, '%3', %4, %5, %6, %7, %8, %9, %10, %11)")
        .arg(matricula)
        .arg(DataSQL(d), QLatin1String(periodo))
        .arg(RetornaAno(d))
        .arg(RetornaMes(d))
        .arg(adicional)
        .arg(noturno)
        .arg(horas)
        .arg(noturnas)
        .arg(valor)
        .arg(dsr);
}

// ---------------------------------------------------------------- overtime and night premium

TEST_F(Somas, HorasExtrasPorPercentualEPeriodo)
{
    // The last two rows must stay out of the March result for employee 10: one belongs to April,
    // the other to employee 11.
    Executa({
        HoraExtra("01/03/2024", "D", 50, 0, 2, 0, 30.00, 5.00),
        HoraExtra("02/03/2024", "D", 50, 0, 1, 0, 15.00, 2.50),
        HoraExtra("04/03/2024", "N", 50, 20, 1, 1.1428, 20.00, 3.00),
        HoraExtra("05/03/2024", "D", 100, 0, 2, 0, 40.00, 6.00),
        // 33,3 + 36,7 is not exactly 70 in binary: the same combination all the same.
        HoraExtra("06/03/2024", "N", 33.3, 36.7, 1, 1.1428, 20.00, 3.00),
        HoraExtra("01/04/2024", "D", 50, 0, 3, 0, 45.00, 7.00),
        HoraExtra("01/03/2024", "D", 50, 0, 9, 0, 99.00, 9.00, 11),
    });
    const TRegArrayHoraExtra r = dac->RecuperaRegArrayHoraExtra("10", "2024", "3", "Default");
    ASSERT_EQ(r.Quantidade, 3);
    // Rows are grouped by period and by the sum of both percentages, in ascending order of that
    // sum. The night rows 50 + 20 and 33.3 + 36.7 both make 70 and so share one group of 2 hours
    // and 40.00. Day work at 50 adds up to 2 + 1 = 3 hours.
    const struct {
        const char* periodo;
        double percentual, horas, valor, dsr;
    } esperado[] = {{"D", 50, 3, 45.00, 7.50}, {"N", 70, 2, 40.00, 6.00}, {"D", 100, 2, 40.00, 6.00}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.Periodo[size_t(i)], esperado[i].periodo);
        EXPECT_DOUBLE_EQ(r.Percentual[size_t(i)], esperado[i].percentual);
        EXPECT_DOUBLE_EQ(r.QtHoras[size_t(i)], esperado[i].horas);
        EXPECT_DOUBLE_EQ(r.VrHoras[size_t(i)], esperado[i].valor);
        EXPECT_DOUBLE_EQ(r.VrDSR[size_t(i)], esperado[i].dsr);
    }
    EXPECT_EQ(dac->RecuperaRegArrayHoraExtra("10", "2024", "5", "Default").Quantidade, 0);
    // Text that is not a number in the month gives an empty result, not the rows of the whole
    // table.
    EXPECT_EQ(dac->RecuperaRegArrayHoraExtra("10", "2024", "3 or 1=1", "Default").Quantidade, 0);

    // Here the percentages no longer matter: the March day rows give 2 + 1 + 2 = 5 hours and 30 +
    // 15 + 40 = 85.00. Letter and word name the same period, in either case. An empty month takes
    // in the whole year and so adds the 3 hours of April.
    struct Caso {
        const char *periodo, *ano, *mes;
        double horas, noturnas, valor, dsr;
    } casos[] = {
        {"D", "2024", "3", 5, 0, 85.00, 13.50},
        {"diurno", "2024", "3", 5, 0, 85.00, 13.50},
        {"N", "2024", "3", 2, 2.2856, 40.00, 6.00},
        {"Noturno", "2024", "3", 2, 2.2856, 40.00, 6.00},
        {"D", "2024", "", 8, 0, 130.00, 20.50},   // the whole year
        {"D", "2023", "", 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.periodo) + " " + c.mes);
        const TRegHoraExtra h = dac->RecuperaRegHoraExtra("10", c.periodo, c.ano, c.mes, "Update");
        EXPECT_DOUBLE_EQ(h.QtHoras, c.horas);
        EXPECT_NEAR(h.QtHorasNoturnas, c.noturnas, 1e-9);
        EXPECT_DOUBLE_EQ(h.VrHoras, c.valor);
        EXPECT_DOUBLE_EQ(h.VrReflexoDSR, c.dsr);
    }
    // Both dates are included. The day rows of 02/03, 05/03 and 01/04 give 1 + 2 + 3 = 6 hours and
    // 15 + 40 + 45 = 100.00.
    const TRegHoraExtra periodo = dac->RecuperaRegHoraExtra2("10", "D", "02/03/2024", "01/04/2024", "Default");
    EXPECT_DOUBLE_EQ(periodo.QtHoras, 6);
    EXPECT_DOUBLE_EQ(periodo.VrHoras, 100.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaRegHoraExtra2("10", "N", "01/03/2024", "05/03/2024", "Default").QtHoras, 1);
    // An empty start date selects nothing; it does not mean an open beginning.
    EXPECT_DOUBLE_EQ(dac->RecuperaRegHoraExtra2("10", "D", "", "01/04/2024", "Default").QtHoras, 0);
}

TEST_F(Somas, MaisDeDezCombinacoesNoMes)
{
    QStringList linhas;
    // Each day gets its own percentage, 51 to 61, so no two rows can merge. The temporary byte
    // array behind constData lives until the whole expression ends, which keeps the pointer valid
    // during the call.
    for (int dia = 1; dia <= 11; ++dia)
        linhas << HoraExtra(QStringLiteral("%1/03/2024").arg(dia, 2, 10, QLatin1Char('0')).toLatin1().constData(), "D",
                            50 + dia, 0, 1, 0, 10, 1);
    Executa(linhas);
    const TRegArrayHoraExtra r = dac->RecuperaRegArrayHoraExtra("10", "2024", "3", "Default");
    EXPECT_EQ(r.Quantidade, 11);
    // The last element is the highest percentage, so the list has grown past ten entries and
    // carries no unused ones at its end.
    EXPECT_DOUBLE_EQ(r.Percentual.back(), 61);
}

TEST_F(Somas, AdicionalNoturnoDoAnoDoMesEDosMeses)
{
    // A night hour lasts 52.5 minutes, so 7 clock hours count as 8. The tests use multiples of 7
    // to keep that product whole, as in 21 x 8 / 7 = 24. The rest-day share is a fifth of the
    // amount.
    auto linha = [](int ano, int mes, double horas, double valor) {
        return QStringLiteral("insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, QT_HORAS, QT_HORAS_NOTURNAS, "
                              "VR_ADICIONAL, VR_REFLEXO_DSR) values (10, %1, %2, %3, %4, %5, %6)")
            .arg(ano)
            .arg(mes)
            .arg(horas)
            .arg(horas * 8 / 7)
            .arg(valor)
            .arg(valor / 5);
    };
    Executa({linha(2023, 12, 7, 10.00), linha(2024, 1, 14, 20.00), linha(2024, 2, 21, 30.00), linha(2024, 3, 7, 40.00)});
    TRegAdNoturno r = dac->RecuperaRegAdNoturno("10", "2024", "2", "Default");
    EXPECT_DOUBLE_EQ(r.QtHoras, 21);
    EXPECT_DOUBLE_EQ(r.QtHorasNoturnas, 24);
    EXPECT_DOUBLE_EQ(r.VrAdicional, 30.00);
    EXPECT_DOUBLE_EQ(r.VrReflexoDSR, 6.00);
    // An empty month adds up the year: 20 + 30 + 40 = 90.00, without December 2023.
    EXPECT_DOUBLE_EQ(dac->RecuperaRegAdNoturno("10", "2024", "", "Default").VrAdicional, 90.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaRegAdNoturno("11", "2024", "", "Default").VrAdicional, 0);
    // Whole months from the first date's to the last date's, across the year.
    r = dac->RecuperaRegAdNoturno2("10", "15/12/2023", "10/02/2024", "Update");
    // December, January and February count in full although the dates fall in mid-month: 7 + 14 +
    // 21 = 42 hours. The table holds a year and a month but no day, so a finer cut is not
    // possible.
    EXPECT_DOUBLE_EQ(r.QtHoras, 42);
    EXPECT_DOUBLE_EQ(r.VrAdicional, 60.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaRegAdNoturno2("10", "01/03/2024", "31/03/2024", "Default").VrAdicional, 40.00);
    // A range that ends before it begins gives zero, not an error.
    EXPECT_DOUBLE_EQ(dac->RecuperaRegAdNoturno2("10", "01/04/2024", "31/03/2024", "Default").VrAdicional, 0);
}

TEST_F(Somas, ValeTransporte)
{
    // The row without a quantity is there for a rule that differs between the two methods: it
    // counts as one voucher in the amount but adds nothing to the quantity.
    Executa({
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, QUANTIDADE, VR_UNITARIO) "
        "values (10, 1, '05.03.2024', 2, 4.50)",
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, QUANTIDADE, VR_UNITARIO) "
        "values (10, 2, '31.03.2024', null, 5.00)",
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, QUANTIDADE, VR_UNITARIO) "
        "values (10, 3, '01.04.2024', 3, 4.10)",
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, QUANTIDADE, VR_UNITARIO) "
        "values (11, 1, '05.03.2024', 2, 4.50)",
    });
    // A single date stands for its whole month, including the 31st: 2 x 4.50 + 5.00 = 14.00, while
    // the quantity is only 2.
    EXPECT_DOUBLE_EQ(dac->RecuperaValeTransporte("10", D("01/03/2024"), "Default"), 14.00);
    EXPECT_EQ(dac->RecuperaQtValeTransporte("10", D("01/03/2024"), "Default"), 2);
    // With two dates the last day is included, which adds 3 x 4.10 = 12.30 to the 14.00.
    EXPECT_DOUBLE_EQ(dac->RecuperaValeTransporte("10", D("01/03/2024"), D("01/04/2024"), "Update"), 26.30);
    EXPECT_EQ(dac->RecuperaQtValeTransporte("10", D("06/03/2024"), D("01/04/2024"), "Default"), 3);
    EXPECT_DOUBLE_EQ(dac->RecuperaValeTransporte("10", D("01/05/2024"), "Default"), 0);
    EXPECT_EQ(dac->RecuperaQtValeTransporte("12", D("01/03/2024"), "Default"), 0);
}

// ---------------------------------------------------------------- vacation shares of a month

class FeriasDoMes : public Somas {
protected:
    void SetUp() override
    {
        // Runs first because it inserts the employees that the vacation rows refer to.
        Somas::SetUp();
        // 30 days from 20/03/2024: 12 in March, 18 in April.
        Executa({
            "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
            "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, ANO_SEGUINTE, MES_SEGUINTE, VR_INSS_EMPREGADO, "
            "VR_INSS_EMPREGADOR, VR_BASE_INSS, VR_BASE_INSS_MES_SEGUINTE) "
            "values (10, 2024, 3, 1, '20.03.2024', '18.04.2024', 30, 0, 18, 2024, 4, 225.00, 240.00, 3333.33, 2000.00)",
            Item(1, "1.002", 2500.00),
            Item(2, "1.003", 833.33),
            Item(3, "2.008", 225.00),
            Item(4, "3.101", 100.00),
        });
    }

    // Builds one line of the vacation payslip. The defaults point at the fraction inserted by
    // SetUp, and a test that adds another vacation has to pass its own year, month, fraction and
    // registration.
    static QString Item(int id, const char* rubrica, double valor, int ano = 2024, int mes = 3, int fracao = 1,
                        int matricula = 10)
    {
        // Each arg call fills the lowest marker still open, not the next one in the text. The
        // registration stands first in the values but is marker 7, so it must be the last one
        // supplied.
        return QStringLiteral("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, "
                              "VR_RUBRICA) values (%7, %1, %2, %3, %4, '%5', %6)")
            .arg(ano)
            .arg(mes)
            .arg(fracao)
            .arg(id)
            .arg(QLatin1String(rubrica))
            .arg(valor)
            .arg(matricula);
    }
};

TEST_F(FeriasDoMes, INSSEBaseDasFeriasNoMes)
{
    // The contribution is divided by the days of the vacation and multiplied by those that fall in
    // the month. April has 18 of the 30 days: 225 / 30 x 18 = 135.00 for the employee and 240 / 30
    // x 18 = 144.00 for the employer. The origin is matched without regard to case, and an unknown
    // one gives 0.
    struct Caso {
        const char* mes;
        const char* origem;
        double valor;
    } casos[] = {
        {"3", "EMPREGADO", 90.00},   // 225,00 / 30 x 12
        {"3", "Empregador", 96.00},
        {"4", "empregado", 135.00},
        {"4", "EMPREGADOR", 144.00},
        {"5", "EMPREGADO", 0},
        {"3", "Outro", 0},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(dac->RecuperaINSSFerias("10", "2024", c.mes, c.origem, "Default"), c.valor)
            << c.mes << " " << c.origem;
    // The two months share the stored base: 2000.00 belongs to April, and 3333.33 - 2000.00 =
    // 1333.33 is left for March.
    EXPECT_DOUBLE_EQ(dac->RecuperaBaseINSSFerias("10", "2024", "3", "Default"), 1333.33);
    EXPECT_DOUBLE_EQ(dac->RecuperaBaseINSSFerias("10", "2024", "4", "Update"), 2000.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaBaseINSSFerias("10", "2024", "5", "Default"), 0);

    // Days sold are not days of vacation.
    Executa({"update FERIAS_X set QT_DIAS_CONVERTIDOS = 10, DT_FIM_FERIAS = '08.04.2024'"});
    // With 10 days sold only 20 are taken, 12 in March and 8 in April, so the divisor falls to 20
    // and the two shares still add up to 225.
    EXPECT_DOUBLE_EQ(dac->RecuperaINSSFerias("10", "2024", "3", "EMPREGADO", "Default"), 135.00);   // 225 / 20 x 12
    EXPECT_DOUBLE_EQ(dac->RecuperaINSSFerias("10", "2024", "4", "EMPREGADO", "Default"), 90.00);
}

TEST_F(FeriasDoMes, PagamentoDasFeriasNoMes)
{
    // The fields are salary, the one-third bonus, pecuniary allowance, one that is 0 in these
    // cases, days granted and the employee's INSS. March gets 2500 x 12 / 30 = 1000 and 833.33 x
    // 12 / 30 = 333.33. The days granted are those of the whole vacation, not of the month, and
    // item 3.101 enters no field.
    EXPECT_EQ(dac->RecuperaFeriasMes("10", "2024", "3", "Default"), "1000;333,33;0;0;30;90");
    EXPECT_EQ(dac->RecuperaFeriasMes("10", "2024", "4", "Default"), "1500;500;0;0;30;135");
    EXPECT_EQ(dac->RecuperaFeriasMes("10", "2024", "5", "Default"), "0;0;0;0;0;0");
    EXPECT_EQ(dac->RecuperaFeriasMes("11", "2024", "3", "Default"), "0;0;0;0;0;0");

    // A second fraction in the same month, with the pecuniary allowance.
    Executa({"insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
             "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE) "
             "values (10, 2024, 3, 2, '01.03.2024', '10.03.2024', 10, 0, 0)",
             Item(5, "1.002", 1000.00, 2024, 3, 2), Item(6, "1.005", 450.00, 2024, 3, 2)});
    // The new fraction lies wholly in March, so its 1000 is added in full to the 1000 of the
    // first. The days granted are not added up: the field shows the 10 of the later fraction, not
    // 40.
    EXPECT_EQ(dac->RecuperaFeriasMes("10", "2024", "3", "Default"), "2000;333,33;450;0;10;90");
}

TEST_F(FeriasDoMes, FeriasQuePassamPorUmMesInteiro)
{
    // 30 days from 31/01/2023, filed under January with all 29 later days under
    // March: 1 day in January, the 28 of February (which has no row) and 1 in March.
    Executa({
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, ANO_SEGUINTE, MES_SEGUINTE, VR_INSS_EMPREGADO, "
        "VR_INSS_EMPREGADOR, VR_BASE_INSS, VR_BASE_INSS_MES_SEGUINTE) "
        "values (11, 2023, 1, 1, '31.01.2023', '01.03.2023', 30, 0, 29, 2023, 3, 225.00, 240.00, 3900.00, 3770.00)",
        Item(1, "1.002", 2700.00, 2023, 1, 1, 11),
        Item(2, "1.003", 900.00, 2023, 1, 1, 11),
        Item(3, "2.008", 225.00, 2023, 1, 1, 11),
    });
    // One day is worth 90.00 of salary, 30.00 of bonus, 7.50 and 8.00 of contributions and 130.00
    // of base. January and March get one day each and February gets 28, as in 28 x 90 = 2520. The
    // 3770.00 filed under March must therefore be shared out too, as 3640.00 for February and
    // 130.00 for March.
    struct Caso {
        const char* mes;
        const char* ferias;
        double empregado, empregador, base;
    } casos[] = {
        {"1", "90;30;0;0;30;7,5", 7.50, 8.00, 130.00},
        {"2", "2520;840;0;0;30;210", 210.00, 224.00, 3640.00},
        {"3", "90;30;0;0;30;7,5", 7.50, 8.00, 130.00},
        {"4", "0;0;0;0;0;0", 0, 0, 0},
    };
    double salario = 0, empregado = 0, empregador = 0, base = 0;
    for (const Caso& c : casos) {
        const QString ferias = dac->RecuperaFeriasMes("11", "2023", c.mes, "Default");
        EXPECT_EQ(ferias, c.ferias) << c.mes;
        // The salary is added up from the returned text. The other three totals add the expected
        // figures, which the checks in this loop have already tied to the calls.
        salario += StrToFloat(ExtraiCampo(ferias, 1, ";"));
        EXPECT_DOUBLE_EQ(dac->RecuperaINSSFerias("11", "2023", c.mes, "Empregado", "Default"), c.empregado) << c.mes;
        EXPECT_DOUBLE_EQ(dac->RecuperaINSSFerias("11", "2023", c.mes, "Empregador", "Default"), c.empregador)
            << c.mes;
        EXPECT_DOUBLE_EQ(dac->RecuperaBaseINSSFerias("11", "2023", c.mes, "Default"), c.base) << c.mes;
        empregado += c.empregado;
        empregador += c.empregador;
        base += c.base;
    }
    // The months together hold the whole vacation.
    EXPECT_DOUBLE_EQ(salario, 2700.00);
    EXPECT_DOUBLE_EQ(empregado, 225.00);
    EXPECT_DOUBLE_EQ(empregador, 240.00);
    EXPECT_DOUBLE_EQ(base, 3900.00);
}

TEST_F(FeriasDoMes, FracaoQueComecaNoMesEmQueOutraTermina)
{
    // The second fraction, 10 days from 25/04/2024, starts in the April into which
    // the first runs: April holds 18 days of one and 6 of the other.
    Executa({
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, ANO_SEGUINTE, MES_SEGUINTE, VR_INSS_EMPREGADO, "
        "VR_INSS_EMPREGADOR, VR_BASE_INSS, VR_BASE_INSS_MES_SEGUINTE) "
        "values (10, 2024, 4, 2, '25.04.2024', '04.05.2024', 10, 0, 4, 2024, 5, 75.00, 80.00, 1000.00, 400.00)",
        Item(5, "1.002", 1000.00, 2024, 4, 2),
        Item(6, "2.008", 75.00, 2024, 4, 2),
    });
    // The second fraction gives 6 of its 10 days to April: 75 / 10 x 6 = 45 for the employee and
    // 80 / 10 x 6 = 48 for the employer. Its base share is 1000 - 400 = 600.
    EXPECT_DOUBLE_EQ(dac->RecuperaINSSFerias("10", "2024", "4", "EMPREGADO", "Default"), 180.00);   // 135 + 45
    EXPECT_DOUBLE_EQ(dac->RecuperaINSSFerias("10", "2024", "4", "EMPREGADOR", "Default"), 192.00);  // 144 + 48
    EXPECT_DOUBLE_EQ(dac->RecuperaBaseINSSFerias("10", "2024", "4", "Default"), 2600.00);           // 2000 + 600
    // Salary is 1500 from the first fraction plus 1000 x 6 / 10 = 600 from the second. The bonus
    // stays at 500 because the second fraction has no 1.003 item.
    EXPECT_EQ(dac->RecuperaFeriasMes("10", "2024", "4", "Default"), "2100;500;0;0;10;180");
    // Four days remain for May: 75 / 10 x 4 = 30.
    EXPECT_DOUBLE_EQ(dac->RecuperaINSSFerias("10", "2024", "5", "EMPREGADO", "Default"), 30.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaBaseINSSFerias("10", "2024", "5", "Default"), 400.00);
    EXPECT_EQ(dac->RecuperaFeriasMes("10", "2024", "5", "Default"), "400;0;0;0;10;30");
    // March keeps only the first fraction.
    EXPECT_EQ(dac->RecuperaFeriasMes("10", "2024", "3", "Default"), "1000;333,33;0;0;30;90");
    EXPECT_DOUBLE_EQ(dac->RecuperaBaseINSSFerias("10", "2024", "3", "Default"), 1333.33);
}

// ---------------------------------------------------------------- termination credits

TEST_F(Somas, CreditosDaRescisao)
{
    // The last flag decides whether an item enters the termination at all, and the flags before it
    // decide which tax base it joins. Item 3.103 has every tax flag set but not the last, and
    // 4.101 has all of them but belongs to the deductions, so both must stay out of the sums.
    Executa({
        "insert into RUBRICA values (3, 101, '3.101', 'Gratificação', 'S', 'N', 'S', 'S')",
        "insert into RUBRICA values (3, 102, '3.102', 'Prêmio', 'N', 'N', 'N', 'S')",
        "insert into RUBRICA values (3, 103, '3.103', 'Fora da rescisão', 'S', 'S', 'S', 'N')",
        "insert into RUBRICA values (4, 101, '4.101', 'Desconto', 'S', 'S', 'S', 'S')",
    });
    // Returns two statements joined by a line break, the movement and its detail row, which is why
    // the list goes through ExecutaLinhas. The same number links both rows.
    auto analitico = [](int id, const char* data, const char* rubrica, double valor, const char* historico) {
        return QStringLiteral("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (10, %1, '%4')\n"
                              "insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, "
                              "DESCRICAO, HISTORICO) values (10, %1, 1, '%2', %3, '%4', 'x', '%5')")
            .arg(id)
            .arg(QLatin1String(data))
            .arg(valor)
            .arg(QLatin1String(rubrica), QLatin1String(historico));
    };
    ExecutaLinhas({
        analitico(1, "05.03.2024", "3.101", 100.10, "março"),
        analitico(2, "20.03.2024", "3.101", 200.20, "março"),
        analitico(3, "20.03.2024", "3.101", 50.00, "outro"),
        analitico(4, "10.03.2024", "3.102", 70.00, ""),
        analitico(5, "10.03.2024", "3.103", 1000.00, ""),
        analitico(6, "10.03.2024", "4.101", 1000.00, ""),
        analitico(7, "01.04.2024", "3.101", 1000.00, ""),
    });
    // Without a tax the sum is 100.10 + 200.20 + 50.00 + 70.00 = 420.30. INSS and FGTS leave out
    // the 70.00 of item 3.102, giving 350.30. No admitted item carries the IRRF flag, and an
    // unknown tax gives 0.
    struct Caso {
        const char* tributo;
        double valor;
    } casos[] = {{"", 420.30}, {"inss", 350.30}, {"IRRF", 0}, {"FGTS", 350.30}, {"ISS", 0}};
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(dac->RecuperaCreditosRescisao("10", "01/03/2024", "31/03/2024", c.tributo, "Default"), c.valor)
            << c.tributo;
    // The end date is included, so moving it to 01/04 brings in the 1000.00 of that day.
    EXPECT_DOUBLE_EQ(dac->RecuperaCreditosRescisao("10", "01/03/2024", "01/04/2024", "", "Default"), 1420.30);
    EXPECT_DOUBLE_EQ(dac->RecuperaCreditosRescisao("11", "01/03/2024", "31/03/2024", "", "Default"), 0);
}

TEST_F(Somas, CreditosDaRescisaoComErroNoBanco)
{
    // With the column gone the query cannot run. The error has to reach the caller, because a 0
    // would look like an employee without credits.
    Executa({"alter table ANALITICO drop HISTORICO"});
    EXPECT_THROW(dac->RecuperaCreditosRescisao("10", "01/03/2024", "31/03/2024", "", "Default"), std::exception);
}

// ---------------------------------------------------------------- agreement days

TEST_F(Somas, DiasDosAcordosDeSuspensao)
{
    // The first agreement covers 31 days of May and 30 of June, the second 10 days of August. The
    // third has a term but no end date and yields no rows, so employee 10 gets 61 + 10 = 71.
    Executa({
        "insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, DT_FIM, SALARIO_ATUAL, "
        "AJUDA_COMPENSATORIA) values (10, 1, '01.05.2020', 61, '30.06.2020', 1500, 300)",
        "insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, DT_FIM, SALARIO_ATUAL) "
        "values (10, 2, '01.08.2020', 10, '10.08.2020', 1600)",
        "insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO) values (10, 3, '01.10.2020', 30)",
        "insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, DT_FIM) "
        "values (11, 1, '01.05.2020', 10, '10.05.2020')",
    });
    // The table belongs to dac and is refilled in place, so this one pointer serves for all the
    // calls below.
    TADMemTable* t = dac->MTSuspensaoCovid;
    for (int vez = 0; vez < 2; ++vez) {   // a second call starts again from an empty table
        dac->RecuperaDadosSuspensao("10");
        ASSERT_EQ(t->RecordCount(), 71);
        t->First();
        EXPECT_EQ(t->FieldByName("RecId")->AsInteger(), 1);
        EXPECT_EQ(DateToStr(t->FieldByName("Dt_Vigencia")->AsDateTime()), "01/05/2020");
        EXPECT_DOUBLE_EQ(t->FieldByName("Salario_Atual")->AsFloat(), 1500);
        EXPECT_DOUBLE_EQ(t->FieldByName("Ajuda_Compensatoria")->AsFloat(), 300);
        // Record numbers start at 1, so 61 is the last day of the first agreement. The next record
        // opens the second, and RecId runs on to 62 without starting over.
        t->SetRecNo(61);
        EXPECT_EQ(DateToStr(t->FieldByName("Dt_Vigencia")->AsDateTime()), "30/06/2020");
        t->Next();
        EXPECT_EQ(t->FieldByName("RecId")->AsInteger(), 62);
        EXPECT_EQ(t->FieldByName("Id_Acordo")->AsInteger(), 2);
        EXPECT_EQ(t->FieldByName("Matricula")->AsInteger(), 10);
        // An amount missing from the agreement stays null in the daily rows and does not become 0.
        EXPECT_TRUE(t->FieldByName("Ajuda_Compensatoria")->IsNull());
    }
    // With year and month only the days inside that month are kept, and RecId starts again at 1
    // for them.
    dac->RecuperaDadosSuspensao("10", "2020", "6");
    ASSERT_EQ(t->RecordCount(), 30);
    EXPECT_EQ(t->FieldByName("RecId")->AsInteger(), 1);
    EXPECT_EQ(DateToStr(t->FieldByName("Dt_Vigencia")->AsDateTime()), "01/06/2020");
    dac->RecuperaDadosSuspensao("10", "2020", "9");
    EXPECT_EQ(t->RecordCount(), 0);
    dac->RecuperaDadosSuspensao("x");
    // A registration that is not a number leaves the table open and empty, so callers can read it
    // without checking first.
    EXPECT_TRUE(t->Active());
    EXPECT_EQ(t->RecordCount(), 0);
}

TEST_F(Somas, DiasDosAcordosDeReducao)
{
    Executa({"insert into REDUCAO_JORNADA (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, PC_REDUCAO, DT_FIM, "
             "SALARIO_ATUAL, SALARIO_HORA, SALARIO_REDUZIDO, AJUDA_COMPENSATORIA) "
             "values (10, 1, '15.04.2020', 90, 25, '13.07.2020', 2000, 9.09, 1500, 100)"});
    TADMemTable* t = dac->MTReducaoCovid;
    dac->RecuperaDadosReducao("10");
    // Both ends count: 16 days in April, 31 in May, 30 in June and 13 in July make the 90 rows.
    // The month filters further down must return the 16 and the 13.
    ASSERT_EQ(t->RecordCount(), 90);
    t->Last();
    EXPECT_EQ(t->FieldByName("RecId")->AsInteger(), 90);
    EXPECT_EQ(DateToStr(t->FieldByName("Dt_Vigencia")->AsDateTime()), "13/07/2020");
    EXPECT_DOUBLE_EQ(t->FieldByName("Pc_Reducao")->AsFloat(), 25);
    EXPECT_DOUBLE_EQ(t->FieldByName("Salario_Atual")->AsFloat(), 2000);
    EXPECT_DOUBLE_EQ(t->FieldByName("Salario_Hora")->AsFloat(), 9.09);
    EXPECT_DOUBLE_EQ(t->FieldByName("Salario_Reduzido")->AsFloat(), 1500);
    EXPECT_DOUBLE_EQ(t->FieldByName("Ajuda_Compensatoria")->AsFloat(), 100);
    dac->RecuperaDadosReducao("10", "2020", "4");
    EXPECT_EQ(t->RecordCount(), 16);
    dac->RecuperaDadosReducao("10", "2020", "7");
    EXPECT_EQ(t->RecordCount(), 13);
    // A month name throws here, whereas the invalid registration in the suspension test only gives
    // an empty table.
    EXPECT_THROW(dac->RecuperaDadosReducao("10", "2020", "julho"), Exception);
}

} // namespace
