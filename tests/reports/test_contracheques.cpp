/*
 * Tests how the monthly, 13th-salary and vacation payslips are built from stored rows. A test
 * stores a processing row and its lines through Salario, Decimo or Ferias, then asks a TfReports
 * for the document, usually through Mensal, DoDecimo or DasFerias. It then checks the returned
 * text, the chosen template, the report variables, the dataset, or the PDF or spreadsheet written.
 * Storing must come before the report call. The variables, template and dataset are read from the
 * same TfReports afterwards and belong to its latest report.
 */
#include "bancodocumentos.h"
#include "leplanilha.h"
#include "reports/modulo/calculos.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"

namespace {

// The store methods and the request methods share fixed keys: employee 7 everywhere, instalment 2
// of December 2024 for the 13th, fraction 1 of January 2025 for the vacation. Changing a key on
// one side alone leaves the report without lines.
class Contracheques : public BancoDocumentos {
protected:
    // The salary processing of the month with its FGTS, and `linhas` stored lines:
    // credits, a debit, then the three totals, the net pay last.
    void Salario(const char* ano, const char* mes, int linhas, double liquido = 1234.56, double baseFGTS = 1412.00,
                 double fgts = 112.96)
    {
        // Only the FGTS base and amount vary; the other bases are fixed. The default 112.96 is 8%
        // of 1412.00, but the two are stored as given, so a caller that changes one must change
        // the other.
        QStringList sqls{QStringLiteral("insert into SALARIO (MATRICULA, ANO, MES, VR_BASE_INSS, VR_BASE_FGTS, "
                                        "VR_BASE_IRRF, VR_FGTS, QT_DEPENDENTES, MSG_EMPREGADO) values (7, %1, %2, "
                                        "1412, %3, 1300, %4, 1, 'Bom descanso!')")
                             .arg(QLatin1String(ano), QLatin1String(mes), ValorSQL(baseFGTS, 2), ValorSQL(fgts, 2))};
        // The table text opens a parenthesis that Linhas closes after adding its own columns. The
        // key values must follow the order of the key columns: 7, 2024, 3 for MATRICULA, ANO, MES.
        sqls << Linhas("CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES", QStringLiteral("7, %1, %2").arg(ano, mes), linhas,
                       liquido);
        Executa(sqls);
    }

    // Stored lines of a payslip: linhas - 3 items, then 8.001, 8.002 and 8.003.
    static QStringList Linhas(const QString& tabela, const QString& chave, int linhas, double liquido)
    {
        QStringList sqls;
        // Five lines give two items: i = 1 is credit 101 with code 3.001, and i = 2, equal to
        // linhas - 3, is debit 300 with code 2.001. Four lines leave only the debit. Three or
        // fewer leave no item, and the totals are still added, so the list never has fewer than
        // three lines.
        for (int i = 1; i <= linhas - 3; ++i) {
            const bool debito = i == linhas - 3;
            // The first arg call fills %1 and %2 together, and each later one fills the lowest
            // number left. The item number therefore lands in both places of %3, the key and the
            // description, as in "Item 101". Reordering the calls would shift the values into the
            // wrong columns.
            sqls << QStringLiteral("insert into %1, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, DC, TRIBUTACAO) "
                                   "values (%2, %3, '%4', 'Item %3', 10, '%5', 'SSS')")
                        .arg(tabela, chave)
                        .arg(debito ? 300 : 100 + i)
                        .arg(debito ? QStringLiteral("2.001") : QStringLiteral("3.%1").arg(i, 3, 10, QChar(u'0')))
                        .arg(QString(QChar(debito ? u'D' : u'C')));
        }
        // Numbers 800 to 802 place the totals after the items, since the report orders lines by
        // ID_ITEM. Only item 802 takes the net pay; the other two hold a fixed 2000 that is not
        // the sum of the items.
        const struct {
            int item;
            const char* rubrica;
            const char* descricao;
            char dc;
        } totais[] = {{800, "8.001", "TOTAL CRÉDITOS", 'C'}, {801, "8.002", "TOTAL DÉBITOS", 'D'},
                      {802, "8.003", "VALOR LÍQUIDO", 'C'}};
        for (const auto& t : totais)
            sqls << QStringLiteral("insert into %1, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, DC, TRIBUTACAO) "
                                   "values (%2, %3, '%4', '%5', %6, '%7', '---')")
                        .arg(tabela, chave)
                        .arg(t.item)
                        .arg(QLatin1String(t.rubrica), QString::fromUtf8(t.descricao),
                             ValorSQL(t.item == 802 ? liquido : 2000, 2), QString(QLatin1Char(t.dc)));
        return sqls;
    }

    // The FGTS of 56.48 is 8% of its base of 706, half of the 1412 used as INSS base. The net pay
    // of 650.10 is what the receipt test expects written out in words.
    void Decimo(int linhas)
    {
        QStringList sqls{"insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, VR_BASE_INSS, VR_BASE_FGTS, VR_BASE_IRRF, "
                         "VR_FGTS, QT_DEPENDENTES) values (7, 2, 2024, 12, 1412, 706, 706, 56.48, 1)"};
        sqls << Linhas("CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, MES", "7, 2, 2024, 12", linhas, 650.10);
        Executa(sqls);
    }

    void Ferias(int linhas)
    {
        QStringList sqls{"insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, VR_BASE_INSS, VR_BASE_FGTS, VR_BASE_IRRF, "
                         "VR_FGTS, QT_DEPENDENTES, IC_PROCESSAMENTO) values (7, 2025, 1, 1, 2024, 2024, 1900, 161.92, "
                         "1, 1)"};
        sqls << Linhas("CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO", "7, 2025, 1, 1", linhas, 1864.61);
        Executa(sqls);
    }

    // With pdf false and no file name the report is only prepared and an empty text comes back,
    // which tests assert before reading variables. With pdf true the result is the path written:
    // arquivo plus ".pdf", or a default name in the work folder when arquivo is empty. Year and
    // month are passed on as typed, so a test can give "012" or a malformed key.
    QString Mensal(TfReports& m, const char* ano, const char* mes, const QString& arquivo = {}, bool pdf = false)
    {
        return m.ContrachequeSalarios("7", ano, mes, "", arquivo, "", pdf, false, false, false, false, 1, false);
    }
    QString DoDecimo(TfReports& m, const QString& arquivo = {}, bool pdf = false)
    {
        return m.ContrachequeDecimo("7", "2", "2024", "12", "", arquivo, "", pdf, false, false, false, false, 1, false);
    }
    QString DasFerias(TfReports& m, const QString& arquivo = {}, bool pdf = false)
    {
        return m.ContrachequeFerias("7", "2025", "1", "1", "", arquivo, "", pdf, false, false, false, false, 1, false);
    }
};

// Reads the name left in frxReport by the latest report, so it must follow a report call. The
// folder is dropped because only the file name depends on the choice of layout.
QString Modelo(TfReports& m) { return QFileInfo(m.frxReport.fileName()).fileName(); }

} // namespace

// Checks the choice as a plain function, with no database: base name, line count and flag in,
// template file name out. The cases of 13 and 14 lines sit on both sides of the limit.
TEST(ModeloContracheque, PelaQuantidadeDeLinhasEPelaFolhaUnica)
{
    struct Caso {
        int linhas;
        bool folhaUnica;
        const char* modelo;
    } const casos[] = {
        // Fewer than 14 lines fit the one page, when it is asked for.
        {13, true, "ContrachequeSalariosA5New.fr3"},
        {1, true, "ContrachequeSalariosA5New.fr3"},
        {13, false, "ContrachequeSalarios.fr3"},
        // 14 lines or more never take it.
        {14, true, "ContrachequeSalarios.fr3"},
        {40, true, "ContrachequeSalarios.fr3"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(relatorios::ModeloContracheque("ContrachequeSalarios", c.linhas, c.folhaUnica), c.modelo)
            << c.linhas << " " << c.folhaUnica;
}

// Repeats the limit through whole reports, where the line count comes from the rows read rather
// than from an argument.
TEST_F(Contracheques, ModeloEscolhidoDepoisDaLeitura)
{
    struct Caso {
        int linhas;
        bool folhaUnica;
        const char* modelo;
        int paginas;
    } const casos[] = {
        {13, true, "ContrachequeSalariosA5New.fr3", 1},
        {14, true, "ContrachequeSalarios.fr3", 1},
        {13, false, "ContrachequeSalarios.fr3", 1},
    };
    TfReports m;
    int mes = 1;
    for (const Caso& c : casos) {
        // Each case gets its own month, 1 to 3, so the lines stored for one case are never counted
        // in the next.
        const QString mesTexto = QString::number(mes++);
        Salario("2024", qPrintable(mesTexto), c.linhas);
        m.pubFolhaUnica = c.folhaUnica;
        // The name carries the case: 13 lines with the flag on gives contracheque_13_1. The checks
        // after the loop open the files by these names.
        const QString pdf = PastaWork + QStringLiteral("contracheque_%1_%2").arg(c.linhas).arg(c.folhaUnica);
        ASSERT_EQ(Mensal(m, "2024", qPrintable(mesTexto), pdf, true), pdf + ".pdf");
        EXPECT_EQ(Modelo(m), c.modelo) << c.linhas << " " << c.folhaUnica;
        // The dataset stays open after the report returns, so its rows can still be counted here.
        EXPECT_EQ(m.DSContrachequeSalarios->RecordCount(), c.linhas);
        // Fourteen lines also fit one page in the ordinary layout, so the page count alone does
        // not tell the layouts apart; the template name above does.
        EXPECT_EQ(PaginasPdf(pdf + ".pdf"), c.paginas) << c.linhas << " " << c.folhaUnica;
    }
    // The one-page layout is an A5 page.
    EXPECT_TRUE(SaidaPrograma("pdfinfo", {PastaWork + "contracheque_13_1.pdf"}).contains("(A5)"));
    EXPECT_TRUE(SaidaPrograma("pdfinfo", {PastaWork + "contracheque_13_0.pdf"}).contains("(A4)"));
    GravaImagens(PastaWork + "contracheque_13_1.pdf", "ContrachequeSalariosA5New");
    GravaImagens(PastaWork + "contracheque_14_1.pdf", "ContrachequeSalarios");

    // The 13th-salary and vacation payslips choose theirs the same way; 13 lines fit one A5 page.
    Decimo(13);
    Ferias(13);
    // The flag lives in the TfReports and keeps its value between reports. The last case of the
    // loop left it false, so it has to be set again here.
    m.pubFolhaUnica = true;
    ASSERT_EQ(DoDecimo(m, PastaWork + "decimo", true), PastaWork + "decimo.pdf");
    EXPECT_EQ(Modelo(m), "ContrachequeDecimoA5New.fr3");
    EXPECT_EQ(PaginasPdf(PastaWork + "decimo.pdf"), 1);
    GravaImagens(PastaWork + "decimo.pdf", "ContrachequeDecimoA5New");
    ASSERT_EQ(DasFerias(m, PastaWork + "ferias", true), PastaWork + "ferias.pdf");
    EXPECT_EQ(Modelo(m), "ContrachequeFeriasA5New.fr3");
    EXPECT_EQ(PaginasPdf(PastaWork + "ferias.pdf"), 1);
    GravaImagens(PastaWork + "ferias.pdf", "ContrachequeFeriasA5New");
    // The same stored 13 lines now give the ordinary layouts, which shows that the flag and not
    // the data made the difference. Other file names keep the A5 PDFs from being overwritten.
    m.pubFolhaUnica = false;
    DoDecimo(m, PastaWork + "decimo_a4", true);
    EXPECT_EQ(Modelo(m), "ContrachequeDecimo.fr3");
    GravaImagens(PastaWork + "decimo_a4.pdf", "ContrachequeDecimo");
    DasFerias(m, PastaWork + "ferias_a4", true);
    EXPECT_EQ(Modelo(m), "ContrachequeFerias.fr3");
    GravaImagens(PastaWork + "ferias_a4.pdf", "ContrachequeFerias");
}

TEST_F(Contracheques, FGTSDoDecimoPagoComOSalario)
{
    // June 2024: the month's 1.412,00 (FGTS 112,96) and the first instalment paid
    // in June, 706,00 (56,48). April's first instalment is April's; December takes
    // only the second.
    Salario("2024", "6", 5);
    // May and November have a salary but no 13th-salary row of their own. They show that rows of
    // neighbouring months are not picked up.
    Salario("2024", "5", 5);
    Salario("2024", "12", 5);
    Salario("2024", "11", 5);
    // The amounts 2 and 3 are markers: if December took its own reference 21 row, its base would
    // read 1.415,00 instead of 1.412,00, and if April's leaked into May, that base would read
    // 1.414,00.
    Executa({
        "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_BASE_FGTS, VR_FGTS) values (7, 2024, 6, 21, 706, 56.48)",
        "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_BASE_FGTS, VR_FGTS) values (7, 2024, 4, 21, 2, 2)",
        "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_BASE_FGTS, VR_FGTS) values (7, 2024, 12, 21, 3, 3)",
    });
    // The expected texts are padded on the left to ten characters, so the blanks are part of the
    // comparison. June is 1412.00 + 706.00 = 2.118,00 and 112.96 + 56.48 = 169,44.
    struct Caso {
        const char* mes;
        const char* base;
        const char* fgts;
    } const casos[] = {
        {"6", "  2.118,00", "    169,44"},
        // None stored for the month: the processing row's own values.
        {"5", "  1.412,00", "    112,96"},
        {"11", "  1.412,00", "    112,96"},
        // December without a second instalment: the first is not December's.
        {"12", "  1.412,00", "    112,96"},
    };
    TfReports m;
    for (const Caso& c : casos) {
        ASSERT_EQ(Mensal(m, "2024", c.mes), "") << c.mes;
        EXPECT_EQ(Var(m, "BaseCalculoFGTS"), c.base) << c.mes;
        EXPECT_EQ(Var(m, "FGTSMes"), c.fgts) << c.mes;
    }
    // December takes the second instalment of the year, whatever its month; June does not.
    Executa({"insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_BASE_FGTS, VR_FGTS) "
             "values (7, 2024, 11, 22, 1412, 112.96)"});
    // June is asked for again on purpose: the row just stored under reference 22 must leave its
    // total as it was.
    ASSERT_EQ(Mensal(m, "2024", "6"), "");
    EXPECT_EQ(Var(m, "FGTSMes"), "    169,44");
    ASSERT_EQ(Mensal(m, "2024", "12"), "");
    // 1412.00 of the month plus 1412.00 of the second instalment stored under November; the FGTS
    // is 112.96 twice, 225,92. The reference 21 row of December is still left out.
    EXPECT_EQ(Var(m, "BaseCalculoFGTS"), "  2.824,00");
    EXPECT_EQ(Var(m, "FGTSMes"), "    225,92");
    // The month as the history window holds it, with a leading zero, is still December.
    ASSERT_EQ(Mensal(m, "2024", "012"), "");
    EXPECT_EQ(Var(m, "FGTSMes"), "    225,92");
}

TEST_F(Contracheques, ValeTransporteDoMes)
{
    Salario("2024", "3", 5);
    Salario("2024", "4", 5);
    // March adds 22 x 4.40 = 96.80 and 1 x 10 = 10.00, giving 106,80. The February row would add
    // another 88.00 if the month were ignored.
    Executa({
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, QUANTIDADE, VR_UNITARIO) "
        "values (7, 1, '01.03.2024', 2024, 3, 22, 4.40)",
        // A row without quantity counts once.
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, QUANTIDADE, VR_UNITARIO) "
        "values (7, 2, '15.03.2024', 2024, 3, null, 10)",
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, QUANTIDADE, VR_UNITARIO) "
        "values (7, 3, '01.02.2024', 2024, 2, 20, 4.40)",
    });
    TfReports m;
    ASSERT_EQ(Mensal(m, "2024", "3"), "");
    EXPECT_EQ(Var(m, "VrValeTransporte"), "    106,80");
    // The row without quantity adds its amount but nothing to the quantity, so this stays 22 and
    // not 23.
    EXPECT_EQ(Var(m, "QtValeTransporte"), "22");
    EXPECT_EQ(Var(m, "TextoVale"), "(cento e seis reais e oitenta centavos)");
    // April has a salary but no transport rows: the amount and quantity read zero, while the text
    // in words is empty rather than a written zero.
    ASSERT_EQ(Mensal(m, "2024", "4"), "");
    EXPECT_EQ(Var(m, "VrValeTransporte"), "      0,00");
    EXPECT_EQ(Var(m, "QtValeTransporte"), "0");
    EXPECT_EQ(Var(m, "TextoVale"), "");
}

TEST_F(Contracheques, ReferenciaSalarioEReciboDoMes)
{
    Salario("2024", "3", 6, 1234.56);
    // A net pay of exactly 1.00 checks the singular "um real" and that no cents are written when
    // there are none.
    Salario("2024", "4", 6, 1.00);
    TfReports m;
    ASSERT_EQ(Mensal(m, "2024", "3"), "");
    EXPECT_EQ(Var(m, "Referencia"), "Março / 2024");
    // The receipt is a plain variable, its two lines as they are.
    EXPECT_EQ(m.frxReport.variable("TextoRecibo"),
              "Recebi a importância discriminada neste recibo.\r\n"
              "(mil duzentos e trinta e quatro reais e cinquenta e seis centavos)");
    // No salary change registered: the employee's registered salary.
    EXPECT_EQ(Var(m, "SalarioContratual"), "  1.412,00");
    // No booklet data: said as every document says it.
    EXPECT_EQ(Var(m, "CTPS"), "não informada");
    ASSERT_EQ(Mensal(m, "2024", "4"), "");
    EXPECT_EQ(Var(m, "Referencia"), "Abril / 2024");
    EXPECT_EQ(Var(m, "TextoRecibo"), "Recebi a importância discriminada neste recibo.\r\n(um real)");

    // The salary in force on the first day of the month, whichever change came later.
    Executa({"insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, ANO, MES, SALARIO) "
             "values (7, '01.01.2024', 2024, 1, 1412)",
             "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, ANO, MES, SALARIO) "
             "values (7, '02.04.2024', 2024, 4, 1500)",
             "update EMPREGADO set SALARIO = 1500, CTPS_NUMERO = '12345', CTPS_SERIE = '001' where MATRICULA = 7"});
    // April 1 falls between the two changes, so the January salary of 1412 applies. The 1500 now
    // registered for the employee must not be used once there is a history of changes.
    ASSERT_EQ(Mensal(m, "2024", "4"), "");
    EXPECT_EQ(Var(m, "SalarioContratual"), "  1.412,00");
    // Number and series are stored as numbers: the series typed "001" reads 1.
    EXPECT_EQ(Var(m, "CTPS"), "12345 Série 1");
}

// No booklet data: the 13th and vacation payslips say it as the monthly one does,
// not a lone "Série".
TEST_F(Contracheques, DecimoEFeriasSemCarteiraDizemNaoInformada)
{
    // Six lines are two credits, one debit and the three totals, so the net-pay line needed for
    // the receipt text is there.
    Decimo(6);
    Ferias(6);
    TfReports m;
    ASSERT_EQ(DoDecimo(m), "");
    EXPECT_EQ(Var(m, "CTPS"), "não informada");
    EXPECT_EQ(Var(m, "Referencia"), "Dezembro / 2024");
    EXPECT_EQ(Var(m, "TextoRecibo"),
              "Recebi a importância discriminada neste recibo.\r\n(seiscentos e cinquenta reais e dez centavos)");
    ASSERT_EQ(DasFerias(m), "");
    EXPECT_EQ(Var(m, "CTPS"), "não informada");
    EXPECT_EQ(Var(m, "Referencia"), "Janeiro / 2025");
    EXPECT_EQ(Var(m, "SalarioContratual"), "  1.412,00");
}

// A payslip written as a spreadsheet keeps every amount a number, the net pay in
// its merged cell too, so that a sheet can add them up.
TEST_F(Contracheques, PlanilhaGuardaOsValoresComoNumeros)
{
    Salario("2024", "3", 6, 1234.56);
    TfReports m;
    ASSERT_EQ(Mensal(m, "2024", "3"), "");
    // Exports the report prepared by the call above, which wrote no file itself. The name is given
    // without extension and comes back with ".xls".
    const QString xls = m.PrintPreview2(QStringLiteral("xls"), false, PastaWork + "Contracheque", 0);
    ASSERT_EQ(xls, PastaWork + "Contracheque.xls");
    const TPlanilhaLida p = LePlanilha(xls);
    ASSERT_TRUE(p.Ok);
    // Matches an amount written as text in Brazilian form, such as 1.234,56 or -10,00. A cell
    // stored as a number reads 1234.56 and does not match, so a match means the amount was saved
    // as text.
    static const QRegularExpression valor(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    QString liquido;
    for (auto it = p.Celulas.cbegin(); it != p.Celulas.cend(); ++it) {
        EXPECT_FALSE(valor.match(it.value().trimmed()).hasMatch()) << it.key().toStdString() << " "
                                                                   << it.value().toStdString();
        if (it.value() == QStringLiteral("VALOR LÍQUIDO")) liquido = it.key();
    }
    // The net pay: the first number to the right of its label.
    ASSERT_FALSE(liquido.isEmpty());
    // Splits a cell reference at its first digit: B12 gives column B and row 12. The loop below
    // keeps the numeric cells of the label's row whose column comes after the label's.
    const QString linha = liquido.mid(liquido.indexOf(QRegularExpression(QStringLiteral("\\d"))));
    QStringList numeros;
    for (const QString& ref : p.Numeros)
        if (ref.endsWith(linha) && ref.left(ref.size() - linha.size()) > liquido.left(liquido.size() - linha.size()))
            numeros << p(ref);
    // The list must hold exactly this one value, so another number to the right of the label would
    // fail the test too.
    EXPECT_EQ(numeros, QStringList{"1234.56"});
}

TEST_F(Contracheques, NomePadraoETextoDoPDF)
{
    Salario("2024", "3", 8, 1234.56);
    Decimo(5);
    Ferias(5);
    TfReports m;
    const QString pdf = Mensal(m, "2024", "3", "", true);
    // The default name is built from the year, the month padded to two digits, the report and the
    // employee: José da Silva becomes JoseSilva, without the accent or the "da".
    EXPECT_EQ(pdf, PastaTeste() + "Work/2024_03_ContrachequeSalarios_JoseSilva.pdf");
    const QString texto = TextoPdf(pdf);
    for (const char* t : {"José da Silva", "Março / 2024", "1.234,56", "Recebi a importância discriminada neste recibo.",
                          "(mil duzentos e trinta e quatro reais e cinquenta e seis centavos)", "Bom descanso!",
                          "529.982.247-25", "Maria D'Ávila"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << qPrintable(texto);
    // The lines print in the order they were stored: the debit item (300) after the credits.
    EXPECT_LT(texto.indexOf("Item 101"), texto.indexOf("Item 300"));
    EXPECT_LT(texto.indexOf("Item 300"), texto.indexOf("VALOR LÍQUIDO"));

    // The 13th salary adds its instalment to the name, so the two instalments of a year do not
    // share a file name.
    EXPECT_EQ(DoDecimo(m, "", true), PastaWork + "2024_12_ContrachequeDecimo_2a_Parcela_JoseSilva.pdf");
    EXPECT_EQ(DasFerias(m, "", true), PastaWork + "2025_01_ContrachequeFerias_JoseSilva.pdf");
    for (const QString& f : Escritos()) EXPECT_EQ(PaginasPdf(PastaWork + f), 1) << qPrintable(f);
}

// The three possible orders all differ here. By ID_ITEM (100, 201, 300) the codes read 3.083,
// 1.012, 2.001; by code they would start with 1.012, and by insertion with 2.001. Only the first
// is accepted.
TEST_F(Contracheques, LinhasNaOrdemGuardada)
{
    // Stored out of code order, inserted out of item order.
    Executa({
        "insert into SALARIO (MATRICULA, ANO, MES) values (7, 2024, 3)",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, DC) "
        "values (7, 2024, 3, 300, '2.001', 'INSS', 105.9, 'D')",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, DC) "
        "values (7, 2024, 3, 201, '1.012', 'Salário-família', 62.04, 'C')",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, DC) "
        "values (7, 2024, 3, 100, '3.083', 'Gratificação', 1412, 'C')",
    });
    TfReports m;
    ASSERT_EQ(Mensal(m, "2024", "3"), "");
    QStringList ordem;
    for (m.DSContrachequeSalarios->First(); !m.DSContrachequeSalarios->Eof(); m.DSContrachequeSalarios->Next())
        ordem << m.DSContrachequeSalarios->FieldByName("ID_RUBRICA")->AsString();
    EXPECT_EQ(ordem, QStringList({"3.083", "1.012", "2.001"}));
    // No net-pay line read: no receipt text.
    EXPECT_EQ(Var(m, "TextoRecibo"), "");
}

TEST_F(Contracheques, SemLinhasOuSemEmpregado)
{
    Salario("2024", "3", 5);
    TfReports m;
    m.pubFolhaUnica = true;
    // Another month, instalment or fraction has no lines; a blank key reads nothing.
    EXPECT_EQ(m.ContrachequeSalarios("7", "2024", "2", "", "", "", true, false, true, false, false, 1, true), "vazio");
    EXPECT_EQ(m.ContrachequeDecimo("7", "1", "2024", "12", "", "", "", true, false, true, false, false, 1, true),
              "vazio");
    EXPECT_EQ(m.ContrachequeFerias("7", "2025", "1", "2", "", "", "", true, false, true, false, false, 1, true), "vazio");
    // A successful report first leaves the dataset open, so the check after the blank key shows
    // that the call closed it instead of leaving the earlier employee's lines in place.
    ASSERT_EQ(Mensal(m, "2024", "3"), "");
    EXPECT_EQ(m.ContrachequeSalarios(" ", "2024", "3", "", "", "", true, false, true, false, false, 1, true), "vazio");
    EXPECT_FALSE(m.DSContrachequeSalarios->Active());
    EXPECT_TRUE(Escritos().isEmpty());
    // An empty result is told only by the returned "vazio": no file is written and no call is
    // recorded by the test seam.
    EXPECT_TRUE(seam.chamadas.empty());
    // Keys that are no numbers never reach the database.
    for (const char* chave : {"7 or 1=1", "7;"}) {
        EXPECT_THROW(m.ContrachequeSalarios(chave, "2024", "3", "", "", "", false, false, false, false, false, 1, false),
                     Exception)
            << chave;
        // The same texts are refused as a month, so the check on keys is not limited to the
        // employee number.
        EXPECT_THROW(Mensal(m, "2024", chave), Exception) << chave;
    }
}
