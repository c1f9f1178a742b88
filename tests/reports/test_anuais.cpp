/*
 * Checks the annual documents of TfReports, two pay statements and an income statement, against a
 * new database. Each test stores its payroll rows with Executa, calls the report and compares the
 * rows copied by the capturing seam during the preview, or the text of the written PDF. The
 * capture must point at the right table before the report runs: Extrato sets it for the eSocial
 * statement, the other tests set it themselves. Format "frx" previews and returns "frx", "pdf"
 * returns the path of the file, and a report without data returns Vazio.
 */
#include "bancodocumentos.h"
#include "vidalaboral.h"
#include "core/base/textos.h"
#include "platform/excecao.h"
#include <QVariantMap>

// The annual statements: the pay of each month of a year and the income statement.

namespace {

// Keeps the rows of the module's table as the template sees them: the method
// empties the table once the document is out.
class SeamLinhas : public rk::SeamRelatorioGravada {
public:
    // Borrowed from the report module under test; while it is null a preview is recorded without
    // any rows.
    TDataSet* tabela = nullptr;
    std::vector<QVariantMap> linhas;

    void Visualiza(const rk::PedidoVisualizacao& p) override
    {
        // Only the latest preview is kept. Clearing comes before the check of the table, so an
        // inactive table cannot leave the rows of an earlier report behind.
        linhas.clear();
        if (tabela && tabela->Active())
            for (int r = 0; r < tabela->RecordCount(); ++r) {
                QVariantMap m;
                for (const QString& nome : tabela->FieldNames())
                    m[nome] = tabela->ValorEm(r, tabela->FieldByName(nome)->Index());
                linhas.push_back(m);
            }
        // The rows are copied first, then the preview is recorded as the base seam does it.
        SeamRelatorioGravada::Visualiza(p);
    }
};

// Adds the capturing seam and SQL builders for employee 7 to the base fixture. The static builders
// only return the text of an insert; nothing is stored until a test passes it to Executa.
class Anuais : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        // Must follow the base SetUp, which registers its own seam. The base TearDown unregisters
        // whichever seam is set, and it runs before `captura` is destroyed.
        rk::DefineSeamRelatorio(&captura);
    }

    // A payslip line of employee 7.
    static QString Salario(int ano, int mes, int item, const char* rubrica, double valor, const char* trib = "SSS")
    {
        // DC follows the first character of the rubric: 2 or 4 gives D, anything else C. So
        // "2.001" is stored as a debit and "1.001" as a credit, and the total line "8.001" is a C
        // as well. The amount is written with two decimals and a point, as SQL needs it: 105.9
        // becomes 105.90.
        return QStringLiteral("insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, DESCRICAO, "
                              "VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO) values (7, %1, %2, %3, '%4', 'x', %5, 0, "
                              "'%6', '%7')")
            .arg(ano)
            .arg(mes)
            .arg(item)
            .arg(QLatin1String(rubrica))
            .arg(valor, 0, 'f', 2)
            .arg(QLatin1String(rubrica[0] == '2' || rubrica[0] == '4' ? "D" : "C"))
            .arg(QLatin1String(trib));
    }
    static QString Decimo(int ano, int mes, int parcela, int item, const char* rubrica, double valor)
    {
        // DC is C for every item, the withheld ones too. The debits these tests expect from
        // rubrics such as 2.010 therefore follow from the rubric, not from this column.
        return QStringLiteral("insert into CONTRACHEQUE_DECIMO (MATRICULA, ANO, MES, ID_PARCELA, ID_ITEM, ID_RUBRICA, "
                              "DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO) values (7, %1, %2, %3, %4, '%5', "
                              "'x', %6, 0, 'C', 'SSS')")
            .arg(ano)
            .arg(mes)
            .arg(parcela)
            .arg(item)
            .arg(QLatin1String(rubrica))
            .arg(valor, 0, 'f', 2);
    }
    static QString Verba(int item, const char* rubrica, double valor, const char* trib)
    {
        // The row carries no year or month; the tests place the termination in time through
        // DT_RESCISAO in RESCISAO. The tax flags are a parameter because the income statement's
        // boxes depend on them, while DC is fixed at C.
        return QStringLiteral("insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, "
                              "QUANTIDADE, DC, TRIBUTACAO) values (7, %1, '%2', 'x', %3, 0, 'C', '%4')")
            .arg(item)
            .arg(QLatin1String(rubrica))
            .arg(valor, 0, 'f', 2)
            .arg(QLatin1String(trib));
    }

    // A column missing from the row reads as 0, just like a zero amount, so an expected 0 says
    // something only when the column name is exact.
    static double V(const QVariantMap& m, const char* campo) { return m.value(QString::fromLatin1(campo)).toDouble(); }

    // Runs the eSocial statement for employee 7 and returns its result unchanged. `reposicao` is
    // the text "True" or "False" and decides whether the replaced INSS shows among the credits.
    // Each call that previews replaces the captured rows, so references into `captura.linhas` do
    // not outlive the next one.
    QString Extrato(TfReports& m, const char* reposicao, const char* formato = "frx", const char* ano = "2024")
    {
        captura.tabela = m.cdsESExtratoAnual;
        return m.eSocial_ExtratoAnualSalarios("Maria D'Ávila", QString::fromLatin1(ano), "12345678909", "7",
                                              QString::fromLatin1(reposicao), "", QString::fromLatin1(formato),
                                              false, 0);
    }

    // The employee's name in the compacted form that ends the default file names.
    static QString Token() { return CompactaNome(QStringLiteral("José da Silva")); }

    SeamLinhas captura;
};

} // namespace

// ---- the annual pay statement

TEST_F(Anuais, ExtratoUmaLinhaPorMesComOsTotaisDoDecimo)
{
    // One salary in March and the two instalments of the 13th in November and December; the other
    // nine months stay without any run.
    Executa({
        "insert into SALARIO (MATRICULA, ANO, MES) values (7, 2024, 3)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 1, 2024, 11)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 2, 2024, 12)",
    });
    // March credits are 1.412,00 + 50,00 + 20,00 = 1.482,00 and its net 1.482,00 - 105,90 =
    // 1.376,10. The 8.001 line repeats that total of 1.482,00 and must not be added, or the
    // credits would double. December withholds 160,00 + 10,00 and repays the advance of 1.000,00,
    // so its debits are 1.170,00.
    Executa({
        Salario(2024, 3, 1, "1.001", 1412), Salario(2024, 3, 2, "1.009", 50), Salario(2024, 3, 3, "2.001", 105.90),
        Salario(2024, 3, 4, "3.050", 20), Salario(2024, 3, 5, "8.001", 1482),
        Decimo(2024, 11, 1, 1, "1.006", 1000), Decimo(2024, 11, 1, 2, "8.001", 1000),
        Decimo(2024, 12, 2, 1, "1.007", 2000), Decimo(2024, 12, 2, 2, "1.011", 30),
        Decimo(2024, 12, 2, 3, "2.010", 160), Decimo(2024, 12, 2, 4, "2.011", 10),
        Decimo(2024, 12, 2, 5, "2.015", 1000),
    });
    TfReports m;
    ASSERT_EQ(Extrato(m, "True"), "frx");
    // A row for each month of the year, although only three months have payments.
    ASSERT_EQ(captura.linhas.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const QVariantMap& l = captura.linhas[size_t(i)];
        EXPECT_EQ(l.value("MES").toInt(), i + 1);
        EXPECT_EQ(l.value("MATRICULA").toInt(), 7);
        // March, November and December have amounts and are checked one by one below; in the other
        // months every amount column has to be zero.
        if (i == 2 || i >= 10) continue;
        for (const QString& campo : l.keys())
            if (campo != "MES" && campo != "MATRICULA" && campo != "MES_EXTENSO")
                EXPECT_EQ(l.value(campo).toDouble(), 0) << i + 1 << " " << qPrintable(campo);
    }
    EXPECT_EQ(captura.linhas[2].value("MES_EXTENSO").toString().trimmed(), QStringLiteral("Março"));

    const QVariantMap& marco = captura.linhas[2];
    EXPECT_DOUBLE_EQ(V(marco, "SAL_SALARIO_MENSAL"), 1412);
    EXPECT_DOUBLE_EQ(V(marco, "SAL_REPOSICAO_INSS"), 50);
    EXPECT_DOUBLE_EQ(V(marco, "SAL_OUTROS_CREDITOS"), 20);
    EXPECT_DOUBLE_EQ(V(marco, "CREDITOS_SALARIO"), 1482);
    EXPECT_DOUBLE_EQ(V(marco, "SAL_INSS"), 105.90);
    EXPECT_DOUBLE_EQ(V(marco, "DEBITOS_SALARIO"), 105.90);
    EXPECT_DOUBLE_EQ(V(marco, "LIQUIDO_SALARIO"), 1376.10);

    // The first instalment: its sum is the credit, nothing is withheld.
    const QVariantMap& novembro = captura.linhas[10];
    EXPECT_DOUBLE_EQ(V(novembro, "DEC_PRIMEIRA_PARCELA"), 1000);
    EXPECT_DOUBLE_EQ(V(novembro, "CREDITOS_DECIMO"), 1000);
    EXPECT_DOUBLE_EQ(V(novembro, "DEBITOS_DECIMO"), 0);
    EXPECT_DOUBLE_EQ(V(novembro, "LIQUIDO_DECIMO"), 1000);
    // The second instalment is still to come, so the year's totals have not started in November.
    for (const char* c : {"CREDITOS_DECIMO_TOTAL", "DEBITOS_DECIMO_TOTAL", "LIQUIDO_DECIMO_TOTAL"})
        EXPECT_EQ(V(novembro, c), 0) << c;

    // The second instalment in December: the year's totals only there; the
    // advance repaid lowers the month's net, not the year's.
    const QVariantMap& dezembro = captura.linhas[11];
    EXPECT_DOUBLE_EQ(V(dezembro, "DEC_SEGUNDA_PARCELA"), 2000);
    EXPECT_DOUBLE_EQ(V(dezembro, "DEC_REPOSICAO_INSS"), 30);
    EXPECT_DOUBLE_EQ(V(dezembro, "CREDITOS_DECIMO"), 2030);
    EXPECT_DOUBLE_EQ(V(dezembro, "DEBITOS_DECIMO"), 1170);
    EXPECT_DOUBLE_EQ(V(dezembro, "LIQUIDO_DECIMO"), 860);
    // The year's credits are the 2.030,00 of December alone. Adding November's 1.000,00 would
    // count the advance twice, since the second instalment's 2.000,00 is the whole 13th. For the
    // same reason the 1.000,00 repaid is left out of the debits: 160,00 + 10,00 = 170,00, and
    // 2.030,00 - 170,00 = 1.860,00.
    EXPECT_DOUBLE_EQ(V(dezembro, "CREDITOS_DECIMO_TOTAL"), 2030);
    EXPECT_DOUBLE_EQ(V(dezembro, "DEBITOS_DECIMO_TOTAL"), 170);
    EXPECT_DOUBLE_EQ(V(dezembro, "LIQUIDO_DECIMO_TOTAL"), 1860);

    // The CPF goes in as bare digits and comes out with its punctuation. The employer's name is
    // the argument passed in, while the employee's is found through the registration 7.
    EXPECT_EQ(Var(m, "Cpf_Empregador"), QStringLiteral("CPF Empregador:  123.456.789-09"));
    EXPECT_EQ(Var(m, "No_Empregador"), QStringLiteral("Maria D'Ávila"));
    EXPECT_EQ(Var(m, "No_Empregado"), QStringLiteral("José da Silva"));
    EXPECT_EQ(m.frxReport.variable("Ano_Ref"), "2024");
    // The table is empty again once the report returns, which is why the rows are compared from
    // the capture and not from here.
    EXPECT_TRUE(m.cdsESExtratoAnual->IsEmpty());

    // Without the INSS replacement: the column and the credits drop it, the net stays.
    ASSERT_EQ(Extrato(m, "False"), "frx");
    // Taken anew because the second preview cleared the rows that `marco`, `novembro` and
    // `dezembro` refer to. The credits fall by the 50,00 replaced, from 1.482,00 to 1.432,00, yet
    // the net stays at 1.376,10, so here it is no longer the shown credits less the shown debits.
    const QVariantMap& sem = captura.linhas[2];
    EXPECT_DOUBLE_EQ(V(sem, "SAL_REPOSICAO_INSS"), 0);
    EXPECT_DOUBLE_EQ(V(sem, "CREDITOS_SALARIO"), 1432);
    EXPECT_DOUBLE_EQ(V(sem, "LIQUIDO_SALARIO"), 1376.10);
    EXPECT_DOUBLE_EQ(V(captura.linhas[11], "DEC_REPOSICAO_INSS"), 0);
    EXPECT_DOUBLE_EQ(V(captura.linhas[11], "CREDITOS_DECIMO"), 2000);
    EXPECT_DOUBLE_EQ(V(captura.linhas[11], "LIQUIDO_DECIMO"), 860);

    // Written under its default name, with the months in words.
    const QString pdf = Extrato(m, "True", "pdf");
    // The default name is made of the year, the document and the compacted name of the employee.
    EXPECT_EQ(pdf, PastaWork + "2024_eSocial_Extrato_Anual_Salarios_" + Token() + ".pdf");
    const QString texto = TextoPdf(pdf);
    for (const char* valor : {"1.376,10", "2.030,00", "Dezembro", "José da Silva", "123.456.789-09"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(valor))) << valor;
    GravaImagens(pdf, "eSocialExtratoAnual");
    // No word of a heading is split across lines ("Líquid" over "o").
    for (const char* palavra : {"Líquido", "Pecuniário", "Alimentícia", "Adiantamento", "Créditos", "Débitos",
                                "Reposição", "Rescisão", "Parcela"}) {
        const QString inteira = QString::fromUtf8(palavra);
        // Each whole word also contains its shortened form, so the two counts agree only when the
        // shortened form never stands alone. "Líquid" counted once more than "Líquido" means that
        // a heading broke before its last letter.
        EXPECT_EQ(texto.count(inteira.chopped(1)), texto.count(inteira)) << palavra;
    }
}

// Paid in November, the second instalment's totals repeat in December.
TEST_F(Anuais, TotaisDoDecimoSeguemNosMesesSeguintes)
{
    Executa({"insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 2, 2024, 11)"});
    Executa({Decimo(2024, 11, 2, 1, "1.007", 1412), Decimo(2024, 11, 2, 2, "2.010", 105.90)});
    TfReports m;
    ASSERT_EQ(Extrato(m, "True"), "frx");
    ASSERT_EQ(captura.linhas.size(), 12u);
    for (int i : {9, 10, 11}) {
        SCOPED_TRACE(i + 1);
        // A factor for the three expected amounts: 0 in October, before the payment, and 1 in
        // November and December. The net is 1.412,00 - 105,90 = 1.306,10.
        const double esperado = i == 9 ? 0 : 1;
        EXPECT_DOUBLE_EQ(V(captura.linhas[size_t(i)], "CREDITOS_DECIMO_TOTAL"), esperado * 1412);
        EXPECT_DOUBLE_EQ(V(captura.linhas[size_t(i)], "DEBITOS_DECIMO_TOTAL"), esperado * 105.90);
        EXPECT_DOUBLE_EQ(V(captura.linhas[size_t(i)], "LIQUIDO_DECIMO_TOTAL"), esperado * 1306.10);
    }
    // Only the year's columns repeat; December's own credits stay at zero because nothing was paid
    // in that month.
    EXPECT_DOUBLE_EQ(V(captura.linhas[11], "CREDITOS_DECIMO"), 0);
}

// A vacation filed under March runs into April where the next one starts: each
// month takes its share of each payslip, and the year adds up to both.
TEST_F(Anuais, FeriasRepartidasPelosMeses)
{
    // Takes the values as one text in the order of the columns, from ANO to VR_INSS_EMPREGADO; the
    // registration and the processed flag are fixed.
    auto ferias = [](const char* valores) {
        return QString("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, "
                       "QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, MES_SEGUINTE, "
                       "QT_DIAS_CONCEDIDOS_MES_SEGUINTE, VR_INSS_EMPREGADO, IC_PROCESSAMENTO) values (7, %1, 1)")
            .arg(QLatin1String(valores));
    };
    auto item = [](int mes, int item, const char* rubrica, double valor) {
        return QString("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, "
                       "VR_RUBRICA) values (7, 2025, %1, 1, %2, '%3', %4)")
            .arg(mes)
            .arg(item)
            .arg(QLatin1String(rubrica))
            .arg(valor);
    };
    // The first vacation grants 20 days, 5 of them converted, which leaves 15 days of rest: 12 in
    // March and 3 in April. The second rests 15 days, 11 in April and 4 in May. April therefore
    // takes 3/15 of the first payslip and 11/15 of the second.
    Executa({
        ferias("2025, 3, 1, '20.03.2025', '03.04.2025', 20, 5, 2025, 4, 3, 75"),
        ferias("2025, 4, 1, '20.04.2025', '04.05.2025', 15, 0, 2025, 5, 4, 75"),
    });
    Executa({
        item(3, 1, "1.002", 750), item(3, 2, "1.003", 250), item(3, 3, "1.005", 250), item(3, 4, "1.022", 83.33),
        item(3, 5, "2.008", 75), item(4, 1, "1.002", 750), item(4, 2, "1.003", 250), item(4, 3, "1.005", 300),
        item(4, 4, "2.008", 75),
    });
    TfReports m;
    ASSERT_EQ(Extrato(m, "True", "frx", "2025"), "frx");
    ASSERT_EQ(captura.linhas.size(), 12u);
    const QVariantMap& abril = captura.linhas[3];
    // The April shares of 1.005: 250,00 x 3/15 = 50,00 and 300,00 x 11/15 = 220,00, together
    // 270,00.
    EXPECT_DOUBLE_EQ(V(abril, "FER_ABONO_PECUNIARIO"), 270);
    // The first term is 1.003, 50,00 from the first vacation and 183,33 from the second; the other
    // is 83,33 x 3/15 of 1.022, rounded to 16,67.
    EXPECT_DOUBLE_EQ(V(abril, "FER_ADICIONAL_FERIAS"), 233.33 + 16.67);
    // Both payslips pay 750,00 for 15 days, 50,00 a day, and April has 3 + 11 = 14 of those days:
    // 700,00.
    EXPECT_DOUBLE_EQ(V(abril, "FER_SALARIO_FERIAS"), 700);
    double abono = 0, creditos = 0;
    for (const QVariantMap& l : captura.linhas) {
        abono += V(l, "FER_ABONO_PECUNIARIO");
        creditos += V(l, "CREDITOS_FERIAS");
    }
    // Splitting a payslip must not gain or lose a cent to rounding. The months together have to
    // give back 250,00 + 300,00, and the credits below every 1.xxx item of both payslips; the
    // 2.008 items are debits and stay out of that sum.
    EXPECT_NEAR(abono, 550, 1e-9);
    EXPECT_NEAR(creditos, 1500 + 500 + 550 + 83.33, 1e-9);
}

// Alimony withheld from the salary, the 13th and a vacation: each block has its
// column, its debits are the sum of its columns and each net is the payslip's.
// The figures are the issue's: a 3.000,00 salary paid 3.000,00 - 253,41 - 549,32;
// a 6.000,00 13th less 649,60 + 256,46 + 1.018,79 (and the advance of 3.000,00);
// a vacation of 8.000,00 less 929,60 + 629,23 + 1.288,23.
TEST_F(Anuais, PensaoEmColunaPropriaEmCadaQuadro)
{
    // The vacation begins and ends in July, so its payslip belongs to that month whole and needs
    // no splitting.
    Executa({
        "insert into SALARIO (MATRICULA, ANO, MES) values (7, 2025, 1)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 1, 2025, 11)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 2, 2025, 12)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, VR_INSS_EMPREGADO, IC_PROCESSAMENTO) values (7, 2025, 7, 1, '01.07.2025', "
        "'30.07.2025', 30, 0, 929.60, 1)",
    });
    const auto ferias = [](int item, const char* rubrica, double valor) {
        return QString("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, "
                       "VR_RUBRICA) values (7, 2025, 7, 1, %1, '%2', %3)")
            .arg(item)
            .arg(QLatin1String(rubrica))
            .arg(valor, 0, 'f', 2);
    };
    Executa({
        Salario(2025, 1, 1, "1.001", 3000), Salario(2025, 1, 2, "2.001", 253.41), Salario(2025, 1, 3, "2.013", 549.32),
        Decimo(2025, 11, 1, 1, "1.006", 3000), Decimo(2025, 12, 2, 1, "1.007", 6000),
        Decimo(2025, 12, 2, 2, "2.010", 649.60), Decimo(2025, 12, 2, 3, "2.011", 256.46),
        Decimo(2025, 12, 2, 4, "2.013", 1018.79), Decimo(2025, 12, 2, 5, "2.015", 3000),
        ferias(1, "1.002", 6000), ferias(2, "1.003", 2000), ferias(3, "2.008", 929.60), ferias(4, "2.009", 629.23),
        ferias(5, "2.013", 1288.23),
    });
    TfReports m;
    ASSERT_EQ(Extrato(m, "True", "frx", "2025"), "frx");
    ASSERT_EQ(captura.linhas.size(), 12u);
    // Each case names the month whose row is read and the three columns of its block. The debits
    // include the alimony: January has 253,41 + 549,32 = 802,73. December's 4.924,85 also holds
    // the advance of 3.000,00 repaid, which the year's totals further down leave out.
    const struct {
        int mes;
        const char *pensao, *debitos, *liquido;
        double vrPensao, vrDebitos, vrLiquido;
    } casos[] = {
        {1, "SAL_PENSAO", "DEBITOS_SALARIO", "LIQUIDO_SALARIO", 549.32, 802.73, 2197.27},
        {12, "DEC_PENSAO", "DEBITOS_DECIMO", "LIQUIDO_DECIMO", 1018.79, 4924.85, 1075.15},
        {7, "FER_PENSAO", "DEBITOS_FERIAS", "LIQUIDO_FERIAS", 1288.23, 2847.06, 5152.94},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pensao);
        // The rows run from January at index 0, so month 7 is row 6.
        const QVariantMap& l = captura.linhas[size_t(c.mes - 1)];
        EXPECT_NEAR(V(l, c.pensao), c.vrPensao, 1e-9);
        EXPECT_NEAR(V(l, c.debitos), c.vrDebitos, 1e-9);
        EXPECT_NEAR(V(l, c.liquido), c.vrLiquido, 1e-9);
    }
    // The 13th of the year less everything withheld from it: what the employee got,
    // the advance of November and December's net together.
    const QVariantMap& dezembro = captura.linhas[11];
    EXPECT_NEAR(V(dezembro, "CREDITOS_DECIMO_TOTAL"), 6000, 1e-9);
    EXPECT_NEAR(V(dezembro, "DEBITOS_DECIMO_TOTAL"), 1924.85, 1e-9);
    EXPECT_NEAR(V(dezembro, "LIQUIDO_DECIMO_TOTAL"), 4075.15, 1e-9);
    // Two ways to the same amount: 3.000,00 paid in November plus 1.075,15 in December gives the
    // year's 4.075,15. It would fail if the advance were counted twice or not at all.
    EXPECT_NEAR(V(captura.linhas[10], "LIQUIDO_DECIMO") + V(dezembro, "LIQUIDO_DECIMO"), 4075.15, 1e-9);

    // On paper every amount whole, the vacation's TOTAIS line too (its IRRF once
    // lost its last digit to a line of its own).
    const QString pdf = Extrato(m, "True", "pdf", "2025");
    const QStringList linhas = TextoPdf(pdf).split(u'\n');
    const QStringList totais = linhas.filter(QStringLiteral("TOTAIS"));
    // One TOTAIS line for each block in printed order: salary, 13th, then vacation and
    // termination. The indexes used below rest on this, so the count is asserted first.
    ASSERT_EQ(totais.size(), 3) << linhas.join(u'\n').toStdString();
    // The whole line is compared, so a digit wrapped to another line shows. It reads five credits
    // and their total, four debits and their total, then the net; the last three zeros are the
    // termination's credits, debits and net, as there is none here.
    EXPECT_EQ(totais[2].simplified(),
              QStringLiteral("TOTAIS 6.000,00 2.000,00 0,00 0,00 0,00 8.000,00 929,60 629,23 0,00 1.288,23 2.847,06 "
                             "5.152,94 0,00 0,00 0,00"))
        << linhas.join(u'\n').toStdString();
    // The 13th's totals count the advance once: 6.000,00 credited, 1.924,85 withheld,
    // the first instalment the second repaid out of its column and of the advance's.
    EXPECT_TRUE(totais[1].simplified().contains(
        QStringLiteral("TOTAIS 0,00 6.000,00 0,00 6.000,00 649,60 256,46 0,00 1.018,79 1.924,85 4.075,15")))
        << totais[1].toStdString();
    // Compared from the first debit on: seven debit columns, where the alimony is the last, then
    // their total of 802,73 and the net of 2.197,27.
    EXPECT_TRUE(
        totais[0].simplified().contains(QStringLiteral("253,41 0,00 0,00 0,00 0,00 0,00 549,32 802,73 2.197,27")))
        << totais[0].toStdString();
    GravaImagens(pdf, "eSocialExtratoAnualPensao");
}

// A termination that finished the 13th: the year's 13th is the termination's, which
// holds it whole (the 3.000,00 the run paid is repaid there, 2.102), with what the
// run and the termination withheld; from the termination's month on. Without the
// INSS replacement in the credits, the year's net keeps it, as every net does.
TEST_F(Anuais, DecimoDoAnoTerminadoPelaRescisao)
{
    Executa({
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 1, 2025, 11)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 2, 2025, 12)",
        "insert into RESCISAO (MATRICULA, DT_RESCISAO) values (7, '19.12.2025')",
    });
    // Unlike the fixture's Verba, this one stores the 2.xxx rubrics with DC as D and fixes the tax
    // flags at SSS.
    const auto verba = [](int item, const char* rubrica, double valor) {
        return QStringLiteral("insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, "
                              "QUANTIDADE, DC, TRIBUTACAO) values (7, %1, '%2', 'x', %3, 0, '%4', 'SSS')")
            .arg(item)
            .arg(QLatin1String(rubrica))
            .arg(valor, 0, 'f', 2)
            .arg(QLatin1String(rubrica[0] == '2' ? "D" : "C"));
    };
    // The 13th appears twice in these rows, as 1.007 in the December run and as 1.063 in the
    // termination, which takes back the run's 3.000,00 through 2.102. The year has to count it
    // once. The 1.050 and the 2.113 belong to the termination but not to the 13th, so the year's
    // totals must leave them out.
    Executa({
        Decimo(2025, 11, 1, 1, "1.006", 1500), Decimo(2025, 12, 2, 1, "1.007", 3000),
        Decimo(2025, 12, 2, 2, "1.011", 20), Decimo(2025, 12, 2, 3, "2.010", 253.41),
        Decimo(2025, 12, 2, 4, "2.013", 549.32), Decimo(2025, 12, 2, 5, "2.015", 1500),
        verba(1, "1.050", 1900), verba(2, "1.063", 3000), verba(3, "1.070", 250), verba(4, "1.011", 5),
        verba(5, "2.102", 3000), verba(6, "2.114", 30), verba(7, "2.122", 43.32), verba(8, "2.113", 150),
    });
    TfReports m;
    struct Caso {
        const char* reposicao;
        double creditos, liquido;
    } const casos[] = {
        // 3.250,00 + 25,00 of INSS replaced; 253,41 + 549,32 + 30,00 + 43,32 withheld.
        {"True", 3275, 3275 - 876.05},
        {"False", 3250, 3275 - 876.05},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.reposicao);
        ASSERT_EQ(Extrato(m, c.reposicao, "frx", "2025"), "frx");
        ASSERT_EQ(captura.linhas.size(), 12u);
        // The termination is dated 19 December, so the year's 13th is read from the last row.
        const QVariantMap& dezembro = captura.linhas[11];
        EXPECT_NEAR(V(dezembro, "CREDITOS_DECIMO_TOTAL"), c.creditos, 1e-9);
        EXPECT_NEAR(V(dezembro, "DEBITOS_DECIMO_TOTAL"), 876.05, 1e-9);
        // The expected net is 3.275,00 - 876,05 = 2.398,95 in both cases, although the second
        // shows 25,00 less in its credits.
        EXPECT_NEAR(V(dezembro, "LIQUIDO_DECIMO_TOTAL"), c.liquido, 1e-9);
        // The termination's 13th stays among its own credits and debits.
        EXPECT_NEAR(V(dezembro, "CREDITOS_RESCISAO"), 1900 + 3000 + 250 + 5, 1e-9);
        // Neither of the termination's sums changes with `reposicao`: the replaced 5,00 stays
        // among its credits even for "False", when the year's 13th drops it.
        EXPECT_NEAR(V(dezembro, "DEBITOS_RESCISAO"), 3000 + 30 + 43.32 + 150, 1e-9);
    }
    // A termination in October after the advance: the year's 13th from October on.
    Executa({"delete from DECIMO where ID_PARCELA = 2", "delete from CONTRACHEQUE_DECIMO where ID_PARCELA = 2",
             "update RESCISAO set DT_RESCISAO = '31.10.2025'", "delete from DECIMO where MES = 11",
             "update CONTRACHEQUE_DECIMO set MES = 7", "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values "
             "(7, 1, 2025, 7)"});
    // The changes above remove the second instalment with its items and move the advance to July,
    // ahead of the termination now dated 31 October. What is left for the year's 13th is the
    // termination's share alone.
    ASSERT_EQ(Extrato(m, "True", "frx", "2025"), "frx");
    for (int mes : {9, 10, 11, 12}) {
        SCOPED_TRACE(mes);
        const QVariantMap& l = captura.linhas[size_t(mes - 1)];
        // From October on 3.000,00 + 250,00 + 5,00 = 3.255,00, less 30,00 + 43,32 = 73,32
        // withheld. The 1.500,00 advanced in July is not added. September must still be zero,
        // while November and December repeat the October figures.
        EXPECT_NEAR(V(l, "CREDITOS_DECIMO_TOTAL"), mes < 10 ? 0 : 3255, 1e-9);
        EXPECT_NEAR(V(l, "DEBITOS_DECIMO_TOTAL"), mes < 10 ? 0 : 73.32, 1e-9);
        EXPECT_NEAR(V(l, "LIQUIDO_DECIMO_TOTAL"), mes < 10 ? 0 : 3181.68, 1e-9);
    }
}

// The cases in which no statement comes out. The only salary is of 2023, so the statements of 2024
// are empty in both layouts. The year 2023 does have data, but a blank employee gives Vazio as
// well. A year that is not a number throws instead of returning Vazio, and in the end no file may
// have been written.
TEST_F(Anuais, ExtratoSemDados)
{
    Executa({"insert into SALARIO (MATRICULA, ANO, MES) values (7, 2023, 3)"});
    Executa({Salario(2023, 3, 1, "1.001", 1412)});
    TfReports m;
    EXPECT_EQ(Extrato(m, "True"), TfReports::Vazio);
    EXPECT_TRUE(m.cdsESExtratoAnual->IsEmpty());
    EXPECT_EQ(m.eSocial_ExtratoAnualSalarios("X", "2023", "12345678909", "", "True", "", "frx", false, 0),
              TfReports::Vazio);
    captura.tabela = m.cdsExtratoAnual;
    EXPECT_EQ(m.ExtratoAnualSalarios("X", "2024", "12345678909", "7", "True", "", "frx", false, 0),
              TfReports::Vazio);
    EXPECT_ANY_THROW(m.eSocial_ExtratoAnualSalarios("X", "dois mil", "1", "7", "True", "", "frx", false, 0));
    EXPECT_TRUE(Escritos().isEmpty());
}

// ---- the older statement

TEST_F(Anuais, ExtratoAntigoSemReposicaoRecalculaOsLiquidos)
{
    // In this layout the replaced INSS leaves the net too, unlike in the eSocial one. May gives
    // 1.412,00 + 50,00 - 100,00 = 1.362,00 with it and 1.312,00 without. December gives 1.452,00 -
    // 105,90 - 706,00 = 640,10 with it and 600,10 without. The 999,00 of 1.023 and the 8.001 total
    // of 2.461,00 must not enter the salary's credits.
    Executa({
        "insert into SALARIO (MATRICULA, ANO, MES) values (7, 2024, 5)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 2, 2024, 12)",
    });
    Executa({
        Salario(2024, 5, 1, "1.001", 1412), Salario(2024, 5, 2, "1.009", 50), Salario(2024, 5, 3, "2.001", 100),
        Salario(2024, 5, 4, "1.023", 999), Salario(2024, 5, 5, "8.001", 2461),
        Decimo(2024, 12, 2, 1, "1.007", 1412), Decimo(2024, 12, 2, 2, "1.011", 40),
        Decimo(2024, 12, 2, 3, "2.010", 105.90), Decimo(2024, 12, 2, 4, "2.015", 706),
    });
    TfReports m;
    // The older statement fills a table of its own, so the capture is pointed at it here; Extrato
    // would set the eSocial one.
    captura.tabela = m.cdsExtratoAnual;
    struct Caso {
        const char* reposicao;
        double creditosSal, liquidoSal, creditosDec, liquidoDec;
    } casos[] = {
        {"True", 1462, 1362, 1452, 640.10},
        {"False", 1412, 1312, 1412, 600.10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.reposicao);
        ASSERT_EQ(m.ExtratoAnualSalarios("Maria D'Ávila", "2024", "12345678909", "7", c.reposicao, "", "frx",
                                         false, 0),
                  "frx");
        ASSERT_EQ(captura.linhas.size(), 12u);
        EXPECT_DOUBLE_EQ(V(captura.linhas[4], "CREDITOS_SALARIO"), c.creditosSal);
        EXPECT_DOUBLE_EQ(V(captura.linhas[4], "LIQUIDO_SALARIO"), c.liquidoSal);
        EXPECT_DOUBLE_EQ(V(captura.linhas[11], "CREDITOS_DECIMO"), c.creditosDec);
        EXPECT_DOUBLE_EQ(V(captura.linhas[11], "LIQUIDO_DECIMO"), c.liquidoDec);
    }
    // Written with the replacement included, so the May net to look for in the text is 1.362,00.
    const QString pdf =
        m.ExtratoAnualSalarios("Maria D'Ávila", "2024", "12345678909", "7", "True", "", "pdf", false, 0);
    EXPECT_EQ(pdf, PastaWork + "2024_Extrato_Anual_Salarios_" + Token() + ".pdf");
    EXPECT_TRUE(TextoPdf(pdf).contains("1.362,00"));
}

// ---- the income statement

TEST_F(Anuais, ComprovanteDeRendimentos)
{
    ImportaTabelasDoPrograma();
    // Each row feeds a different part of the statement: the runs place the payslips in 2024, the
    // dependant flagged for income tax lowers the 13th, the termination dated in the same year
    // brings its items in, and the beneficiary goes with the alimony.
    Executa({
        "insert into SALARIO (MATRICULA, ANO, MES) values (7, 2024, 2)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 2, 2024, 12)",
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, IC_IR, IC_SF) values (7, 1, 'Pedro', 'S', 'N')",
        "insert into RESCISAO (MATRICULA, DT_RESCISAO) values (7, '20.12.2024')",
        "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO) values (7, 1)",
    });
    // The items mix rubrics and tax flags so that each box draws on the monthly payslip, the
    // termination or both. The 8.001 of the termination, 1.912,04, is a total and must not be
    // added to its items, whereas the 8.001 of the 13th, 1.412,00, is the amount from which box
    // 5.01 starts.
    Executa({
        Salario(2024, 2, 1, "1.001", 1412), Salario(2024, 2, 2, "1.012", 62.04, "NNN"),
        Salario(2024, 2, 3, "1.023", 500), Salario(2024, 2, 4, "3.050", 100),
        Salario(2024, 2, 5, "2.001", 105.90), Salario(2024, 2, 6, "2.002", 12.34),
        Decimo(2024, 12, 2, 1, "8.001", 1412), Decimo(2024, 12, 2, 2, "2.010", 105.90),
        "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
        "BENEFICIARIO, CPF, VR_PENSAO) values (7, 1, 2024, 2, 1, 'Maria Souza', '12345678909', 300)",
        "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
        "BENEFICIARIO, CPF, VR_PENSAO) values (7, 1, 2024, 12, 3, 'Maria Souza', '12345678909', 150)",
        Verba(1, "1.001", 800, "SSS"), Verba(2, "1.040", 1000, "NNN"), Verba(3, "3.010", 50, "NNN"),
        Verba(4, "1.062", 62.04, "NNN"), Verba(5, "2.113", 90, "SNS"), Verba(6, "1.114", 10, "NNN"),
        Verba(7, "2.110", 5, "NNN"), Verba(8, "8.001", 1912.04, "---"),
    });
    TfReports m;
    captura.tabela = m.cdsCompRendimentos;
    ASSERT_EQ(m.ComprovanteRendimentos("Maria D'Ávila", "2024", "52998224725", "7", "", "frx", false, 0), "frx");
    // One row for the employee's whole year, where the pay statements have twelve.
    ASSERT_EQ(captura.linhas.size(), 1u);
    const QVariantMap& l = captura.linhas[0];
    const struct {
        const char* campo;
        double valor;
    } casos[] = {
        // 1.001 of the salary and of the termination, the taxable credit 3.050;
        // the vacation enjoyed in the month (1.023) is left out.
        {"RUBRICA_3_01", 1412 + 100 + 800},
        {"RUBRICA_3_02", 105.90 + 90 - 10},
        // The salary's alimony; the 13th's 150,00 belongs to the 13th alone.
        {"RUBRICA_3_04", 300},
        {"RUBRICA_3_05", 12.34 + 5},
        // 1.114 is no income-tax item: an indemnity like the others.
        {"RUBRICA_4_06", 1000 + 50 + 10},
        {"RUBRICA_4_07", 62.04 + 62.04},
        // 1.412,00 - 105,90 - one dependant of 189,59.
        {"RUBRICA_5_01", 1116.51},
        {"RUBRICA_5_02", 0},
        {"RUBRICA_5_03", 0},
    };
    for (const auto& c : casos) EXPECT_NEAR(V(l, c.campo), c.valor, 1e-9) << c.campo;
    // One line for each beneficiary under the heading. The alimony stored with ID_REFERENCIA 1
    // shows as "Sobre Rendimentos" and the one with 3 as "Sobre Décimo", each with its own amount.
    EXPECT_EQ(l.value("RUBRICA_7_00").toString(),
              QStringLiteral("PENSÃO ALIMENTÍCIA \r\nMaria Souza - CPF: 123.456.789-09 - Sobre Rendimentos: 300,00 - "
                             "Sobre Décimo: 150,00"));
    // Both CPFs are stored or passed as bare digits and reach the template punctuated.
    EXPECT_EQ(l.value("CPF_EMPREGADOR").toString().trimmed(), "529.982.247-25");
    EXPECT_EQ(l.value("CPF_EMPREGADO").toString().trimmed(), "111.444.777-35");
    EXPECT_EQ(l.value("NOME_EMPREGADO").toString().trimmed(), QStringLiteral("José da Silva"));
    EXPECT_EQ(l.value("ANO").toInt(), 2024);
    EXPECT_TRUE(m.cdsCompRendimentos->IsEmpty());

    const QString pdf = m.ComprovanteRendimentos("Maria D'Ávila", "2024", "52998224725", "7", "", "pdf", false, 0);
    EXPECT_EQ(pdf, PastaWork + "2024__Comprovante_Rendimentos_" + Token() + ".pdf");
    const QString texto = TextoPdf(pdf);
    // Boxes 5.01 and 3.01 as printed, the latter 1.412,00 + 100,00 + 800,00 = 2.312,00, and the
    // beneficiary's text.
    for (const char* valor : {"1.116,51", "Maria Souza - CPF: 123.456.789-09", "2.312,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(valor))) << valor << qPrintable(texto);
    GravaImagens(pdf, "ComprovanteRendimentos");
}

// Without a second instalment the first one's total counts, with no dependant deducted.
TEST_F(Anuais, ComprovanteSoComPrimeiraParcela)
{
    // The dependant is flagged for income tax, so only the missing second instalment explains that
    // the 706,00 comes through whole.
    Executa({
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 1, 2024, 11)",
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, IC_IR, IC_SF) values (7, 1, 'Pedro', 'S', 'N')",
    });
    // The payslip has just its 8.001 line, so the 706,00 expected below can only come from that
    // total.
    Executa({Decimo(2024, 11, 1, 1, "8.001", 706)});
    TfReports m;
    captura.tabela = m.cdsCompRendimentos;
    ASSERT_EQ(m.ComprovanteRendimentos("X", "2024", "52998224725", "7", "", "frx", false, 0), "frx");
    ASSERT_EQ(captura.linhas.size(), 1u);
    EXPECT_DOUBLE_EQ(V(captura.linhas[0], "RUBRICA_5_01"), 706);
    // Without alimony the box stays blank, with no heading either.
    EXPECT_TRUE(captura.linhas[0].value("RUBRICA_7_00").toString().isEmpty());

    // Nothing in another year; a blank employee.
    EXPECT_EQ(m.ComprovanteRendimentos("X", "2023", "52998224725", "7", "", "frx", false, 0), TfReports::Vazio);
    // A blank employee gives Vazio even for 2024, the year that has data.
    EXPECT_EQ(m.ComprovanteRendimentos("X", "2024", "52998224725", " ", "", "frx", false, 0), TfReports::Vazio);
}

// A 13th paid at termination is taxed apart like the 13th run's: its items (the
// averages on it too) leave 3.01 for 5.01, with every INSS, IRRF and alimony
// withheld from it and the dependant its tax deducted, typed in "Dependentes IR"
// as the termination reads it. A projection the termination did not tax is an
// indemnity (4.06), no 13th income. The advance paid in July is repaid there.
TEST_F(Anuais, ComprovanteDecimoPagoNaRescisao)
{
    ImportaTabelasDoPrograma();
    Executa({
        "update EMPREGADO set DEPENDENTES_IR = 1 where MATRICULA = 7",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 1, 2025, 7)",
        "insert into RESCISAO (MATRICULA, DT_RESCISAO) values (7, '31.10.2025')",
        "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO) values (7, 1)",
    });
    // The reference tells what the alimony was withheld from: 1 the ordinary income, 3 the 13th.
    // The month is fixed at October, when the termination takes place.
    const auto pensao = [](int referencia, double valor) {
        return QStringLiteral("insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, "
                              "ID_REFERENCIA, BENEFICIARIO, CPF, VR_PENSAO) values (7, 1, 2025, 10, %1, 'Lucas', "
                              "'12345678909', %2)")
            .arg(referencia)
            .arg(valor, 0, 'f', 2);
    };
    // The 13th's items are 1.063 and 1.076, with 2.114, 2.117 and 2.122 withheld from them; 1.050,
    // 2.113, 2.116 and 2.100 belong to the ordinary income. The alimony stands both here (1.000,00
    // and 950,00) and in PENSAO, and each amount may count only once.
    Executa({
        Decimo(2025, 7, 1, 1, "1.006", 3000), Decimo(2025, 7, 1, 2, "8.001", 3000),
        Verba(1, "1.050", 6000, "SSS"), Verba(2, "1.063", 5000, "SSS"), Verba(3, "1.076", 100, "SSS"),
        Verba(4, "1.070", 500, "NNS"), Verba(5, "2.102", 3000, "NNS"), Verba(6, "2.113", 600, "NNN"),
        Verba(7, "2.114", 590.60, "NNN"), Verba(8, "2.116", 300, "NNN"), Verba(9, "2.117", 170, "NNN"),
        Verba(10, "2.100", 1000, "NNN"), Verba(11, "2.122", 950, "NNN"),
        pensao(1, 1000), pensao(3, 950),
    });
    TfReports m;
    captura.tabela = m.cdsCompRendimentos;
    ASSERT_EQ(m.ComprovanteRendimentos("X", "2025", "52998224725", "7", "", "frx", false, 0), "frx");
    ASSERT_EQ(captura.linhas.size(), 1u);
    const struct {
        const char* campo;
        double valor;
    } casos[] = {
        {"RUBRICA_3_01", 6000},
        {"RUBRICA_3_02", 600},
        {"RUBRICA_3_04", 1000},
        {"RUBRICA_3_05", 300},
        {"RUBRICA_4_06", 500},
        // 5.000,00 + 100,00 - 590,60 - 170,00 - 950,00 - one dependant of 189,59.
        {"RUBRICA_5_01", 3199.81},
        {"RUBRICA_5_02", 170},
    };
    // Neither the 3.000,00 advanced in July nor its repayment through 2.102 changes a box: 5.01
    // starts from the 5.100,00 of the termination, and 5.100,00 - 1.710,60 - 189,59 = 3.199,81.
    for (const auto& c : casos) EXPECT_NEAR(V(captura.linhas[0], c.campo), c.valor, 1e-9) << c.campo;
    // The text splits the alimony as the boxes do: 1.000,00 is box 3.04, and the 950,00 is the
    // part already deducted within 5.01.
    EXPECT_EQ(captura.linhas[0].value("RUBRICA_7_00").toString(),
              QStringLiteral("PENSÃO ALIMENTÍCIA \r\nLucas - CPF: 123.456.789-09 - Sobre Rendimentos: 1.000,00 - "
                             "Sobre Décimo: 950,00"));
}
