#include "bancodocumentos.h"
#include "core/base/textos.h"
#include "platform/excecao.h"
#include <QVariantMap>

// The financial reports: the month's registered credits and debits, the payroll
// summary, the GPS of a year and the employer's deductible INSS.

namespace {

// Keeps the rows of one of the module's tables as the template sees them: the
// method empties the table once the document is out.
class SeamTabela : public rk::SeamRelatorioGravada {
public:
    TDataSet* tabela = nullptr;
    std::vector<QVariantMap> linhas;

    void Visualiza(const rk::PedidoVisualizacao& p) override
    {
        linhas.clear();
        if (tabela && tabela->Active())
            for (int r = 0; r < tabela->RecordCount(); ++r) {
                QVariantMap m;
                for (const QString& nome : tabela->FieldNames())
                    m[nome] = tabela->ValorEm(r, tabela->FieldByName(nome)->Index());
                linhas.push_back(m);
            }
        SeamRelatorioGravada::Visualiza(p);
    }
};

class Financeiros : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Executa({
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO, CPF) values (2, 'Outro Patrão', 'SP', "
            "'39053344705')",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO, CPF, "
            "NIT) values (8, 'Ana Lima', 1, 1, '01.03.2020', 'A', 1412, '39053344705', '17033259504')",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO) "
            "values (9, 'Bruno Costa', 1, 1, '01.03.2020', 'R', 1412)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO) "
            "values (10, 'Carla Dias', 1, 1, '01.03.2020', 'A', 1412)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO) "
            "values (11, 'Aurora de Outro', 2, 1, '01.03.2020', 'A', 1412)",
        });
        rk::DefineSeamRelatorio(&captura);
    }

    static QString Token() { return CompactaNome(QStringLiteral("Maria D'Ávila")); }

    // A payslip line of table t; the totals carry DC by sign, as the runs store them.
    static QString Linha(const char* tabela, const char* chave, int item, const char* rubrica, double valor,
                         const char* dc)
    {
        return QStringLiteral("insert into %1 values (%2, %3, '%4', 'x', %5, 0, '%6', '---')")
            .arg(QLatin1String(tabela), QLatin1String(chave))
            .arg(item)
            .arg(QLatin1String(rubrica))
            .arg(valor, 0, 'f', 2)
            .arg(QLatin1String(dc));
    }

    static double V(const QVariantMap& m, const char* campo) { return m.value(QString::fromLatin1(campo)).toDouble(); }
    static QString T(const QVariantMap& m, const char* campo)
    {
        return m.value(QString::fromLatin1(campo)).toString().trimmed();
    }

    SeamTabela captura;
};

} // namespace

// ---- payroll summary

TEST_F(Financeiros, ResumoDaFolhaPorTipoDePagamento)
{
    // The processing rows the payslips hang on.
    Executa({
        "insert into SALARIO (MATRICULA, ANO, MES) values (7, 2024, 3)",
        "insert into SALARIO (MATRICULA, ANO, MES) values (7, 2024, 2)",
        "insert into SALARIO (MATRICULA, ANO, MES) values (10, 2024, 2)",
        "insert into SALARIO (MATRICULA, ANO, MES) values (11, 2024, 3)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO) values (7, 2024, 3, 1)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 2, 2024, 12)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (9, 2, 2024, 3)",
    });
    Executa({
        // José: salary and a vacation starting in March; February's salary and
        // December's 13th are other months.
        Linha("CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, "
              "TRIBUTACAO)", "7, 2024, 3", 1, "1.001", 1500, "C"),
        Linha("CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, "
              "TRIBUTACAO)", "7, 2024, 3", 2, "8.001", 1500, "C"),
        Linha("CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, "
              "TRIBUTACAO)", "7, 2024, 3", 3, "8.002", 200, "D"),
        Linha("CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, "
              "TRIBUTACAO)", "7, 2024, 2", 1, "8.001", 1400, "C"),
        Linha("CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, "
              "QUANTIDADE, DC, TRIBUTACAO)", "7, 2024, 3, 1", 1, "8.001", 1333.33, "C"),
        Linha("CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, "
              "QUANTIDADE, DC, TRIBUTACAO)", "7, 2024, 3, 1", 2, "8.002", 100, "D"),
        Linha("CONTRACHEQUE_DECIMO (MATRICULA, ANO, MES, ID_PARCELA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, "
              "QUANTIDADE, DC, TRIBUTACAO)", "7, 2024, 12, 2", 1, "8.001", 999, "C"),
        // Ana: only a transport-voucher credit of 22 x 4,40; a debit without a
        // quantity adds nothing.
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, QUANTIDADE, VR_UNITARIO, DC) "
        "values (8, 1, '05.03.2024', 2024, 3, 22, 4.40, 'C')",
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, QUANTIDADE, VR_UNITARIO, DC) "
        "values (8, 2, '06.03.2024', 2024, 3, null, 50, 'D')",
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, QUANTIDADE, VR_UNITARIO, DC) "
        "values (8, 3, '01.04.2024', 2024, 4, 10, 4.40, 'C')",
        // A credit without a quantity counts once.
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, QUANTIDADE, VR_UNITARIO, DC) "
        "values (7, 4, '31.03.2024', 2024, 3, null, 10, 'C')",
        // Bruno: terminated on 20/03 with items of every group, and the second
        // instalment of his 13th paid in March.
        "insert into RESCISAO (MATRICULA, DT_RESCISAO) values (9, '20.03.2024')",
        Linha("VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO)",
              "9", 1, "1.001", 1000, "C"),
        Linha("VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO)",
              "9", 2, "3.050", 200.50, "C"),
        Linha("VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO)",
              "9", 3, "2.001", 110, "D"),
        Linha("VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO)",
              "9", 4, "8.001", 1200.50, "C"),
        Linha("VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO)",
              "9", 5, "9.001", 5, "D"),
        Linha("CONTRACHEQUE_DECIMO (MATRICULA, ANO, MES, ID_PARCELA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, "
              "QUANTIDADE, DC, TRIBUTACAO)", "9, 2024, 3, 2", 1, "8.001", 700, "C"),
        Linha("CONTRACHEQUE_DECIMO (MATRICULA, ANO, MES, ID_PARCELA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, "
              "QUANTIDADE, DC, TRIBUTACAO)", "9, 2024, 3, 2", 2, "8.002", 50, "D"),
        // Carla: February only. Aurora: another employer.
        Linha("CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, "
              "TRIBUTACAO)", "10, 2024, 2", 1, "8.001", 1000, "C"),
        Linha("CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, "
              "TRIBUTACAO)", "11, 2024, 3", 1, "8.001", 1000, "C"),
    });
    TfReports m;
    captura.tabela = m.cdsResumoFolha;
    ASSERT_EQ(m.ResumoFolha("1", "Maria D'Ávila", "2024", "3", "52998224725", "", "", "frx", false, 0), "frx");
    ASSERT_EQ(captura.linhas.size(), 3u);

    // By name; the employer's CPF in every row.
    QStringList nomes;
    for (const QVariantMap& l : captura.linhas) {
        nomes << T(l, "NOME");
        EXPECT_EQ(T(l, "CPF"), "529.982.247-25");
    }
    EXPECT_EQ(nomes, QStringList({"Ana Lima", "Bruno Costa", "José da Silva"}));

    struct Caso {
        int linha;
        const char* tipo;
        double creditos, debitos, liquido;
    } casos[] = {
        // Ana: the voucher credit alone, zeros elsewhere.
        {0, "VALE_TRANSPORTE", 96.80, 0, 96.80},
        {0, "SALARIO", 0, 0, 0},
        {0, "DECIMO", 0, 0, 0},
        {0, "FERIAS", 0, 0, 0},
        {0, "RESCISAO", 0, 0, 0},
        // Bruno: termination items without groups 8 and 9; the 13th paid in March.
        {1, "RESCISAO", 1200.50, 110, 1090.50},
        {1, "DECIMO", 700, 50, 650},
        // José: the salary and the vacation payslip of the month.
        {2, "SALARIO", 1500, 200, 1300},
        {2, "FERIAS", 1333.33, 100, 1233.33},
        {2, "DECIMO", 0, 0, 0},
        {2, "VALE_TRANSPORTE", 10, 0, 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.linha) + " " + c.tipo);
        const QVariantMap& l = captura.linhas[size_t(c.linha)];
        const QString t = QString::fromLatin1(c.tipo);
        EXPECT_DOUBLE_EQ(l.value("CREDITOS_" + t).toDouble(), c.creditos);
        EXPECT_DOUBLE_EQ(l.value("DEBITOS_" + t).toDouble(), c.debitos);
        EXPECT_DOUBLE_EQ(l.value("LIQUIDO_" + t).toDouble(), c.liquido);
    }
    EXPECT_EQ(Var(m, "Mes_Ref"), QStringLiteral("Março"));
    EXPECT_EQ(m.frxReport.variable("Ano_Ref"), "2024");
    EXPECT_EQ(Var(m, "No_Empregador"), QStringLiteral("Maria D'Ávila"));
    EXPECT_TRUE(m.cdsResumoFolha->IsEmpty());

    // Written under its default name, landscape, with the month's totals.
    const QString pdf = m.ResumoFolha("1", "Maria D'Ávila", "2024", "03", "52998224725", "", "", "pdf", false, 0);
    EXPECT_EQ(pdf, PastaWork + "2024_03_Resumo_Folha_" + Token() + ".pdf");
    const QString texto = TextoPdf(pdf);
    for (const char* valor : {"1.300,00", "1.233,33", "1.090,50", "96,80", "Ana Lima", "Março"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(valor))) << valor << qPrintable(texto);
    EXPECT_TRUE(texto.contains("106,80"));   // the vouchers' total: 96,80 + 10,00
    GravaImagens(pdf, "ResumoFolha");

    // One employee; nobody with money in May; a month that is no number.
    ASSERT_EQ(m.ResumoFolha("1", "X", "2024", "3", "52998224725", "8", "", "frx", false, 0), "frx");
    ASSERT_EQ(captura.linhas.size(), 1u);
    EXPECT_EQ(T(captura.linhas[0], "NOME"), "Ana Lima");
    const auto escritos = Escritos();
    EXPECT_EQ(m.ResumoFolha("1", "X", "2024", "5", "52998224725", "", "", "pdf", false, 0), "vazio");
    EXPECT_EQ(m.ResumoFolha("1", "X", "2024", "3", "52998224725", "10", "", "pdf", false, 0), "vazio");
    EXPECT_EQ(Escritos(), escritos);
    EXPECT_THROW(m.ResumoFolha("1", "X", "2024", "março", "", "", "", "frx", false, 0), Exception);
}

// ---- GPS of a year

TEST_F(Financeiros, GuiasDoAnoPeloVencimento)
{
    auto gps = [](int matricula, int ano, int mes, int referencia, const char* vencimento, double valor) {
        return QStringLiteral("insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                              "DT_VENCIMENTO, DT_PAGAMENTO, VR_GPS, VR_JUROS, VR_MULTA, VR_TOTAL) values (%1, %2, %3, "
                              "%4, '%5', null, %6, 1, 2, %7)")
            .arg(matricula)
            .arg(ano)
            .arg(mes)
            .arg(referencia)
            .arg(QLatin1String(vencimento))
            .arg(valor, 0, 'f', 2)
            .arg(valor + 3, 0, 'f', 2);
    };
    Executa({
        gps(7, 2014, 11, 1, "15.12.2014", 110),
        gps(7, 2014, 12, 1, "20.01.2015", 120),   // December's guide is paid in January
        gps(7, 2015, 3, 2, "15.04.2015", 999),    // vacation: never listed
        gps(7, 2015, 3, 4, "15.04.2015", 130),
        gps(7, 2015, 12, 3, "18.12.2015", 140),
        gps(8, 2015, 1, 1, "15.02.2015", 150),
        gps(11, 2015, 1, 1, "15.02.2015", 777),   // another employer's employee
    });
    TfReports m;
    captura.tabela = m.cdsResumoGPS;
    ASSERT_EQ(m.ResumoPagamentoGPS("", "1", "Maria D'Ávila", "52998224725", "2015", "", "frx", false, 0), "frx");
    QStringList linhas;
    for (const QVariantMap& l : captura.linhas)
        linhas << QStringLiteral("%1 %2 %3/%4 %5").arg(T(l, "NO_EMPREGADO"), T(l, "REFERENCIA"), T(l, "MES_REFERENCIA"),
                                                       T(l, "ANO_REFERENCIA"), QString::number(V(l, "VR_GPS")));
    EXPECT_EQ(linhas, QStringList({"Ana Lima Salários 1/2015 150", "José da Silva Salários 12/2014 120",
                                   "José da Silva Rescisão 3/2015 130", QStringLiteral("José da Silva Décimo 12/2015 140")}));
    EXPECT_EQ(T(captura.linhas[0], "CPF"), "390.533.447-05");
    EXPECT_EQ(T(captura.linhas[0], "NIT"), "17033259504");
    EXPECT_EQ(ParaQDate(captura.linhas[1].value("DT_VENCIMENTO").toDouble()), QDate(2015, 1, 20));
    EXPECT_TRUE(captura.linhas[1].value("DT_PAGAMENTO").isNull());
    EXPECT_DOUBLE_EQ(V(captura.linhas[1], "VR_TOTAL"), 123);
    EXPECT_EQ(Var(m, "Cpf_Empregador"), "CPF Empregador:  529.982.247-25");
    EXPECT_EQ(m.frxReport.variable("Ano"), "2015");

    // 2014 keeps only November's guide; one employee; a year without guides.
    ASSERT_EQ(m.ResumoPagamentoGPS("7", "1", "Maria D'Ávila", "52998224725", "2014", "", "frx", false, 0), "frx");
    ASSERT_EQ(captura.linhas.size(), 1u);
    EXPECT_EQ(T(captura.linhas[0], "MES_REFERENCIA"), "11");
    ASSERT_EQ(m.ResumoPagamentoGPS("8", "1", "Maria D'Ávila", "52998224725", "2015", "", "frx", false, 0), "frx");
    ASSERT_EQ(captura.linhas.size(), 1u);
    EXPECT_EQ(m.ResumoPagamentoGPS("", "1", "X", "", "2016", "", "frx", false, 0), "vazio");

    const QString pdf = m.ResumoPagamentoGPS("", "1", "Maria D'Ávila", "52998224725", "2015", "", "pdf", false, 0);
    EXPECT_EQ(pdf, PastaWork + "2015_Resumo_Pagamento_GPS_" + Token() + ".pdf");
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains("540,00")) << qPrintable(texto);   // 150 + 120 + 130 + 140
    EXPECT_FALSE(texto.contains("999"));
    EXPECT_TRUE(m.cdsResumoGPS->IsEmpty());
    GravaImagens(pdf, "ResumoPagamentoGPS");
    // One employee's summary is that employee's file, beside the employer's.
    EXPECT_EQ(m.ResumoPagamentoGPS("8", "1", "Maria D'Ávila", "52998224725", "2015", "", "pdf", false, 0),
              PastaWork + "2015_Resumo_Pagamento_GPS_" + CompactaNome("Ana Lima") + ".pdf");
}

// ---- employer's INSS deductible from income tax

class DeducaoPatronal : public Financeiros {
protected:
    void SetUp() override
    {
        Financeiros::SetUp();
        // Fixture tables of 2015: the top employer rate 12 from January, 8 from
        // October, and the national minimum wage of 788,00 (caps 94,56 and 69,344).
        Executa({
            "insert into INSS_FAIXAS (DATA, FAIXA, VR_INICIAL, VR_FINAL, PC_EMPREGADO, PC_EMPREGADOR) "
            "values ('01.01.2015', 1, 0, 4663.75, 8, 12)",
            "insert into INSS_FAIXAS (DATA, FAIXA, VR_INICIAL, VR_FINAL, PC_EMPREGADO, PC_EMPREGADOR) "
            "values ('01.10.2015', 1, 0, 4663.75, 8, 8)",
            "insert into SALARIO_MINIMO (UF, DATA, VALOR) values ('BR', '01.01.2015', 788)",
        });
    }
};

TEST_F(DeducaoPatronal, GuiasGPSComParteDoSeguroAcidente)
{
    auto gps = [](int ano, int mes, int referencia, const char* vencimento, double patronal) {
        return QStringLiteral("insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                              "DT_VENCIMENTO, VR_INSS_EMPREGADOR) values (7, %1, %2, %3, '%4', %5)")
            .arg(ano)
            .arg(mes)
            .arg(referencia)
            .arg(QLatin1String(vencimento))
            .arg(patronal, 0, 'f', 2);
    };
    Executa({
        gps(2015, 9, 1, "15.10.2015", 94.56),   // due from October: one tenth more
        gps(2015, 8, 1, "15.09.2015", 94.56),   // due in September: none
        gps(2015, 12, 3, "18.12.2015", 63.04),
        gps(2015, 12, 1, "07.01.2016", 94.56),  // due in the next year
        gps(2015, 7, 2, "14.08.2015", 50),      // vacation: not deducted here
        gps(2015, 6, 4, "15.07.2015", 50),      // termination: not deducted here
    });
    TfReports m;
    captura.tabela = m.cdsDeducaoIRRFPatronal;
    ASSERT_EQ(m.DeducaoIRRFPatronalGPS("7", "", "Maria D'Ávila", "52998224725", "2015", "N", "", "frx", false, 0),
              "frx");
    struct Caso {
        int mes, referencia;
        const char* texto;
        double inss, deducao;
    } casos[] = {
        {8, 1, "Salários", 94.56, 94.56},
        {9, 1, "Salários", 104.02, 94.56},    // 94,56 + 9,46, capped at 12 % of 788,00
        {12, 3, "Décimo", 69.34, 69.34},      // 63,04 + 6,30, under the cap of 69,344
    };
    ASSERT_EQ(captura.linhas.size(), std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        const QVariantMap& l = captura.linhas[i];
        SCOPED_TRACE(c.mes);
        EXPECT_EQ(l.value("MES").toInt(), c.mes);
        EXPECT_EQ(l.value("ANO").toInt(), 2015);
        EXPECT_EQ(l.value("ID_REFERENCIA").toInt(), c.referencia);
        EXPECT_EQ(T(l, "REFERENCIA"), QString::fromUtf8(c.texto));
        EXPECT_DOUBLE_EQ(V(l, "VR_INSS"), c.inss);
        EXPECT_DOUBLE_EQ(V(l, "DEDUCAO_IR"), c.deducao);
        EXPECT_EQ(T(l, "NO_EMPREGADOR"), QStringLiteral("Maria D'Ávila"));
        EXPECT_EQ(T(l, "CPF_EMPREGADOR"), "529.982.247-25");
        EXPECT_EQ(T(l, "CPF"), "111.444.777-35");
        EXPECT_EQ(l.value("ANO_REF").toInt(), 2015);
    }
    EXPECT_EQ(ParaQDate(captura.linhas[1].value("DT_VENCIMENTO").toDouble()), QDate(2015, 10, 15));

    // Written under its default name; a year without guides still prints.
    const QString pdf =
        m.DeducaoIRRFPatronalGPS("7", "", "Maria D'Ávila", "52998224725", "2015", "N", "", "pdf", false, 0);
    EXPECT_EQ(pdf, PastaWork + "2015_Deducao_IRRF_Patronal_" + Token() + ".pdf");
    EXPECT_TRUE(TextoPdf(pdf).contains("258,46"));   // 94,56 + 94,56 + 69,34 deducted
    GravaImagens(pdf, "DeducaoIRRFPatronal");
    EXPECT_TRUE(m.cdsDeducaoIRRFPatronal->IsEmpty());
    ASSERT_EQ(m.DeducaoIRRFPatronalGPS("7", "", "X", "", "2013", "N", "", "frx", false, 0), "frx");
    EXPECT_TRUE(captura.linhas.empty());
    EXPECT_TRUE(captura.chamadas.back().texto.contains("Nenhum recolhimento"));
    EXPECT_THROW(m.DeducaoIRRFPatronalGPS("", "", "X", "", "2015", "N", "", "frx", false, 0), Exception);
}

TEST_F(DeducaoPatronal, GuiasDoSimplesSemRescisao)
{
    Executa({"insert into SALARIO_MINIMO (UF, DATA, VALOR) values ('BR', '01.01.2016', 880)"});
    auto simples = [](int mes, int referencia, const char* vencimento, double patronal, double sat) {
        return QStringLiteral("insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_INSS_EMPREGADOR, VR_SAT, "
                              "DT_VENCIMENTO_INSS) values (7, 2016, %1, %2, %3, %4, '%5')")
            .arg(mes)
            .arg(referencia)
            .arg(patronal, 0, 'f', 2)
            .arg(sat, 0, 'f', 2)
            .arg(QLatin1String(vencimento));
    };
    Executa({
        simples(1, 10, "05.02.2016", 70.40, 7.04),
        simples(2, 10, "07.03.2016", 80, 8),        // above the cap: 8,8 % of 880,00
        simples(5, 32, "07.06.2016", 40, 4),        // termination
        simples(12, 21, "18.12.2016", 30, 3),       // first instalment of the 13th
        simples(12, 22, "20.12.2016", 35.20, 3.52),
        simples(12, 10, "06.01.2017", 70.40, 7.04), // due in the next year
    });
    TfReports m;
    captura.tabela = m.cdsDeducaoIRRFPatronal;
    ASSERT_EQ(m.DeducaoIRRFPatronalSimples("7", "", "Maria D'Ávila", "52998224725", "2016", "N", "", "frx", false, 0),
              "frx");
    QStringList linhas;
    for (const QVariantMap& l : captura.linhas)
        linhas << QStringLiteral("%1 %2 %3 %4").arg(T(l, "MES"), T(l, "REFERENCIA"), QString::number(V(l, "VR_INSS")),
                                                   QString::number(V(l, "DEDUCAO_IR")));
    EXPECT_EQ(linhas, QStringList({QStringLiteral("1 Salários 77.44 77.44"), QStringLiteral("2 Salários 88 77.44"),
                                   QStringLiteral("12 Décimo Terceiro Salário 38.72 38.72")}));

    // Asked for, the termination rows come too.
    ASSERT_EQ(m.DeducaoIRRFPatronalSimples("7", "", "X", "", "2016", "S", "", "frx", false, 0), "frx");
    ASSERT_EQ(captura.linhas.size(), 4u);
    EXPECT_EQ(T(captura.linhas[2], "REFERENCIA"), QStringLiteral("Rescisão"));
    EXPECT_EQ(m.DeducaoIRRFPatronalSimples("7", "", "X", "", "2018", "N", "", "frx", false, 0), "frx");
    EXPECT_TRUE(captura.linhas.empty());
}

// ---- the month's registered credits and debits

TEST_F(Financeiros, MovimentoDoMesPorEmpregado)
{
    auto analitico = [](int matricula, int id, const char* data, double valor, const char* rubrica, const char* dc) {
        return QStringLiteral("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, "
                              "DESCRICAO, DC, HISTORICO, TRIBUTACAO) values (%1, %2, 1, '%3', %4, '%5', 'Item %5', "
                              "'%6', 'Lançamento', 'SSS')")
            .arg(matricula)
            .arg(id)
            .arg(QLatin1String(data))
            .arg(valor, 0, 'f', 2)
            .arg(QLatin1String(rubrica), QLatin1String(dc));
    };
    QStringList movimentos;
    for (const char* chave : {"7, 1", "7, 2", "7, 3", "7, 4", "8, 1", "11, 1"})
        movimentos << QStringLiteral("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO) values (%1)").arg(QLatin1String(chave));
    Executa(movimentos);
    Executa({
        analitico(7, 1, "10.03.2024", 150, "3.010", "C"),
        analitico(7, 2, "05.03.2024", 50, "4.010", "D"),
        analitico(7, 3, "01.04.2024", 999, "3.010", "C"),
        analitico(7, 4, "29.02.2024", 888, "3.010", "C"),
        analitico(8, 1, "31.03.2024", 100, "3.020", "C"),
        analitico(11, 1, "15.03.2024", 777, "3.010", "C"),
    });
    TfReports m;
    ASSERT_EQ(m.MovimentoFinanceiro("1", "", "2024", "3", "", "frx", false, 0), "frx");
    QStringList linhas;
    for (m.DSMovimento->First(); !m.DSMovimento->Eof(); m.DSMovimento->Next())
        linhas << m.DSMovimento->FieldByName("NO_EMPREGADO")->AsString() + " " +
                      m.DSMovimento->FieldByName("DC")->AsString() + " " +
                      m.DSMovimento->FieldByName("MES_REF")->AsString() + "/" +
                      m.DSMovimento->FieldByName("ANO_REF")->AsString();
    EXPECT_EQ(linhas, QStringList({"Ana Lima C 3/2024", QStringLiteral("José da Silva C 3/2024"),
                                   QStringLiteral("José da Silva D 3/2024")}));
    EXPECT_EQ(Var(m, "Cpf_Empregador"), "CPF Empregador:  529.982.247-25");
    EXPECT_EQ(Var(m, "Mes_Ref"), QStringLiteral("Março"));
    const QString previa = captura.chamadas.back().texto;
    EXPECT_TRUE(previa.contains(QStringLiteral("Total de créditos"))) << qPrintable(previa);
    EXPECT_TRUE(previa.contains(QStringLiteral("Total de débitos")));

    const QString pdf = m.MovimentoFinanceiro("1", "7", "2024", "03", "", "pdf", false, 0);
    EXPECT_EQ(pdf, PastaWork + "2024_03_Movimento_Financeiro_" + Token() + ".pdf");
    const QString texto = TextoPdf(pdf);
    for (const char* valor : {"150,00", "50,00", "José da Silva", "Março"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(valor))) << valor << qPrintable(texto);
    EXPECT_FALSE(texto.contains("Ana Lima"));
    EXPECT_FALSE(texto.contains("999"));
    EXPECT_FALSE(texto.contains("888"));
    GravaImagens(pdf, "MovimentoFinanceiro");

    EXPECT_EQ(m.MovimentoFinanceiro("1", "", "2024", "5", "", "frx", false, 0), "vazio");
    EXPECT_EQ(m.MovimentoFinanceiro("2", "", "2024", "4", "", "frx", false, 0), "vazio");
    EXPECT_THROW(m.MovimentoFinanceiro("1", "", "2024", "13", "", "frx", false, 0), Exception);
}
