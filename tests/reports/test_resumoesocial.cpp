#include "bancodocumentos.h"
#include "linhacapturada.h"
#include "platform/excecao.h"

// The eSocial payroll summary of a month, read from the SIMPLES rows of the salary
// (reference 10), 13th-salary (21, 22) and termination (31-34) runs, with the month's
// vacation and maternity figures; and the termination guide it shares the FGTS with.

namespace {

struct Guia {
    int matricula, mes, referencia;
    double baseINSS, inssEmpregado, inssEmpregador, sat, fgts, icFGTS, irrf, salarioFamilia;
};

class ResumoESocial : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Executa({
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO) "
            "values (8, 'Ana Lima', 1, 1, '01.03.2020', 'A', 1412)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO) "
            "values (9, 'Bruna Reis', 1, 1, '01.03.2020', 'A', 1550)",
        });
    }
    void Grava(const Guia& g)
    {
        Executa({QStringLiteral("insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_BASE_INSS, VR_BASE_FGTS, "
                                "VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_SAT, VR_FGTS, VR_IC_FGTS, VR_IRRF, "
                                "VR_SALARIO_FAMILIA) values (%1, 2024, %2, %3, %4, %4, %5, %6, %7, %8, %9, %10, %11)")
                     .arg(g.matricula)
                     .arg(g.mes)
                     .arg(g.referencia)
                     .arg(g.baseINSS)
                     .arg(g.inssEmpregado)
                     .arg(g.inssEmpregador)
                     .arg(g.sat)
                     .arg(g.fgts)
                     .arg(g.icFGTS)
                     .arg(g.irrf)
                     .arg(g.salarioFamilia)});
    }
    // A vacation of employee 8 from 01/10/2024 for 20 days: base 1.300,00, INSS 105,90 and 112,96.
    void Ferias(int matricula)
    {
        Executa({QStringLiteral(
                     "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
                     "DT_FIM_PERIODO_AQUISITIVO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, "
                     "QT_DIAS_CONVERTIDOS, VR_BASE_INSS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, VR_BASE_INSS_MES_SEGUINTE, "
                     "VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, IC_PROCESSAMENTO) values (%1, 2024, 10, 1, '01.03.2023', "
                     "'29.02.2024', '01.10.2024', '20.10.2024', 20, 20, 0, 1300, 0, 0, 105.90, 112.96, 1)")
                     .arg(matricula)});
    }
    QString Resumo(TfReports& m, const char* mes, const char* matricula = "")
    {
        return m.eSocial_ResumoFolha("1", "Maria D'Ávila", "2024", mes, "52998224725", matricula, "", "frx", false, 0);
    }
    const QMap<QString, QVariant>* Linha(const SeamLinhas& s, int matricula)
    {
        for (const auto& l : s.linhas)
            if (l.value("MATRICULA").toInt() == matricula) return &l;
        return nullptr;
    }
    static double V(const QMap<QString, QVariant>* l, const char* campo)
    {
        return l ? l->value(QString::fromLatin1(campo)).toDouble() : -1;
    }
};

} // namespace

TEST_F(ResumoESocial, ValoresDaGuiaSalarioFamiliaFeriasEMaternidade)
{
    // José: the October guide, and a vacation in the month whose pay the guide's
    // base already holds. Ana: on vacation with no salary guide. Bruna: 10 days of
    // maternity leave in October at 1.550,00, family allowance above the INSS.
    Grava({7, 10, 10, 1412, 105.90, 112.96, 11.30, 112.96, 45.18, 0, 0});
    Ferias(7);
    Ferias(8);
    Grava({9, 10, 10, 0, 40, 60, 6, 0, 0, 0, 120});
    Executa({"insert into ALTERACAO_SALARIAL values (9, '01.01.2024', 2024, 1, 1550)",
             "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, "
             "MES_FIM) values (9, '22.10.2024', 120, '18.02.2025', 2024, 10, 2025, 2)"});

    TfReports m;
    SeamLinhas s(m.cdsESResumoFolha);
    rk::DefineSeamRelatorio(&s);
    ASSERT_EQ(Resumo(m, "10"), "frx");
    ASSERT_EQ(s.linhas.size(), 3u);
    EXPECT_EQ(s.linhas[0].value("NOME").toString(), "Ana Lima"); // by name
    EXPECT_EQ(s.linhas[0].value("CPF").toString(), "529.982.247-25");

    const auto* jose = Linha(s, 7);
    EXPECT_DOUBLE_EQ(V(jose, "REMUNERACAO_MENSAL"), 1412.00);
    EXPECT_DOUBLE_EQ(V(jose, "VR_TOTAL"), 388.30);
    EXPECT_DOUBLE_EQ(V(jose, "VR_A_RECOLHER"), 388.30);
    EXPECT_DOUBLE_EQ(V(jose, "SALARIO_FAMILIA"), 0);
    EXPECT_DOUBLE_EQ(V(jose, "VR_A_COMPENSAR"), 0);

    const auto* ana = Linha(s, 8);
    EXPECT_DOUBLE_EQ(V(ana, "REMUNERACAO_MENSAL"), 1300.00);
    EXPECT_DOUBLE_EQ(V(ana, "VR_TOTAL"), 0);

    // 1.550,00 / 31 x 10 = 500,00; 120,00 of allowance against 100,00 of INSS.
    const auto* bruna = Linha(s, 9);
    EXPECT_DOUBLE_EQ(V(bruna, "REMUNERACAO_MENSAL"), 500.00);
    EXPECT_DOUBLE_EQ(V(bruna, "VR_TOTAL"), 106.00);
    EXPECT_DOUBLE_EQ(V(bruna, "SALARIO_FAMILIA"), 100.00);
    EXPECT_DOUBLE_EQ(V(bruna, "VR_A_COMPENSAR"), 20.00);
    EXPECT_DOUBLE_EQ(V(bruna, "VR_A_RECOLHER"), 6.00);

    EXPECT_EQ(Var(m, "Mes_Ref"), "Outubro");
    EXPECT_EQ(m.cdsESResumoFolha->RecordCount(), 0);

    // One employee only; one with nothing in the month gets no row; none gives "vazio".
    ASSERT_EQ(Resumo(m, "10", "9"), "frx");
    ASSERT_EQ(s.linhas.size(), 1u);
    EXPECT_EQ(Resumo(m, "9"), "vazio");
    EXPECT_THROW(Resumo(m, "outubro"), Exception);

    const QString pdf = m.eSocial_ResumoFolha("1", "Maria D'Ávila", "2024", "10", "52998224725", "", "", "pdf",
                                              false, 0);
    EXPECT_EQ(pdf, PastaWork + "2024_10_eSocial_Resumo_Folha_MariaDavila.pdf");
    EXPECT_TRUE(PdfLegivelCom(pdf, "388,30"));
    GravaImagens(pdf, "eSocial_ResumoFolha");
}

TEST_F(ResumoESocial, PrimeiraParcelaDoDecimo)
{
    Executa({"insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 1, 2024, 11)",
             "insert into CONTRACHEQUE_DECIMO (MATRICULA, ANO, MES, ID_PARCELA, ID_ITEM, ID_RUBRICA, VR_RUBRICA, DC) "
             "values (7, 2024, 11, 1, 1, '1.006', 706, 'C')",
             // Not one of the instalment's items.
             "insert into CONTRACHEQUE_DECIMO (MATRICULA, ANO, MES, ID_PARCELA, ID_ITEM, ID_RUBRICA, VR_RUBRICA, DC) "
             "values (7, 2024, 11, 1, 2, '8.001', 706, 'C')"});
    Grava({7, 11, 21, 0, 0, 0, 0, 56.48, 22.59, 0, 0});

    TfReports m;
    SeamLinhas s(m.cdsESResumoFolha);
    rk::DefineSeamRelatorio(&s);
    ASSERT_EQ(Resumo(m, "11"), "frx");
    EXPECT_DOUBLE_EQ(s.V("PRIMEIRA_PARCELA"), 706.00);
    EXPECT_DOUBLE_EQ(s.V("REMUNERACAO_DECIMO"), 706.00);
    EXPECT_DOUBLE_EQ(s.V("FGTS"), 56.48);
    EXPECT_DOUBLE_EQ(s.V("VR_TOTAL"), 79.07);

    // Once the second instalment is paid in December, November shows no first instalment.
    Executa({"insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 2, 2024, 12)"});
    ASSERT_EQ(Resumo(m, "11"), "frx");
    EXPECT_DOUBLE_EQ(s.V("PRIMEIRA_PARCELA"), 0);
    EXPECT_DOUBLE_EQ(s.V("REMUNERACAO_DECIMO"), 706.00);
}

// Refs 32-34 of a termination in October: FGTS 254,16 and compensation 101,66 in
// all. Each amount is collected exactly once, by the guide or by the summary.
TEST_F(ResumoESocial, FGTSDaRescisaoNaGuiaOuNoResumoPeloMotivo)
{
    Grava({7, 10, 32, 1412, 105.90, 112.96, 11.30, 112.96, 45.18, 7.50, 0});
    Grava({7, 10, 33, 1412, 0, 0, 0, 112.96, 45.18, 0, 0});
    Grava({7, 10, 34, 353, 0, 0, 0, 28.24, 11.30, 0, 0});

    TfReports m;
    SeamLinhas s(m.cdsESResumoFolha);
    rk::DefineSeamRelatorio(&s);
    struct Caso {
        const char* motivo;
        double guia, fgts, indenizacao;
    };
    const Caso casos[] = {
        {"02 Despedida sem justa causa, pelo empregador", 355.82, 0, 0},
        {"06 Rescisão por término do contrato a termo", 355.82, 0, 0},
        {"01 Rescisão com justa causa, por iniciativa do empregador", 0, 254.16, 101.66},
        {"04 Rescisão a pedido do empregado", 0, 254.16, 101.66},
        {"07 Rescisão contratual a pedido do empregado", 0, 254.16, 101.66},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.motivo);
        Executa({"delete from RESCISAO where MATRICULA = 7",
                 QStringLiteral("insert into RESCISAO (MATRICULA, MOTIVO, DT_RESCISAO) values (7, '%1', '15.10.2024')")
                     .arg(QString::fromUtf8(c.motivo))});
        s.tabela = m.cdsDAEGuiaRescisoria;
        m.eSocial_DAE_GuiaRescisoria("7", "15/10/2024", "", false, false, true, false, false, 1, false);
        const double guia = s.V("vr_recolher");
        EXPECT_DOUBLE_EQ(guia, c.guia);

        s.tabela = m.cdsESResumoFolha;
        ASSERT_EQ(Resumo(m, "10"), "frx");
        // INSS, accident insurance and income tax always; the base of the termination month.
        EXPECT_DOUBLE_EQ(s.V("INSS_EMPREGADO"), 105.90);
        EXPECT_DOUBLE_EQ(s.V("INSS_EMPREGADOR"), 112.96);
        EXPECT_DOUBLE_EQ(s.V("SAT"), 11.30);
        EXPECT_DOUBLE_EQ(s.V("IRRF"), 7.50);
        EXPECT_DOUBLE_EQ(s.V("REMUNERACAO_MENSAL"), 3177.00);
        EXPECT_DOUBLE_EQ(s.V("FGTS"), c.fgts);
        EXPECT_DOUBLE_EQ(s.V("INDENIZACAO_FGTS"), c.indenizacao);
        EXPECT_NEAR(guia + s.V("FGTS") + s.V("INDENIZACAO_FGTS"), 355.82, 0.001);
    }
}

// The FGTS collection guide of an employer's month: the employees with an FGTS row
// of the month, their movements, and the month's INSS totals.
namespace {

class GuiaGFIP : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Executa({"update EMPREGADO set DT_OPCAO_FGTS = '01.02.2013', PIS_PASEP = '10000000007', CTPS_NUMERO = 12345, "
                 "CTPS_SERIE = 1 where MATRICULA = 7"});
    }
    // An employee opted for the FGTS, ordered on the guide by PIS/PASEP.
    void Empregado(int matricula, const char* extra = "")
    {
        Executa({QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                                "SITUACAO, SALARIO, DT_OPCAO_FGTS, PIS_PASEP, DT_NASCIMENTO) values (%1, 'Empregado "
                                "%1', 1, 1, '01.03.2020', 'A', 1412, '01.03.2020', '1%2', '02.01.1990')")
                     .arg(matricula)
                     .arg(matricula, 10, 10, QChar(u'0'))});
        if (*extra) Executa({QString::fromUtf8(extra)});
    }
    void FGTS(int matricula, int mes, int referencia = 1)
    {
        Executa({QStringLiteral("insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                "VR_BASE_CALCULO) values (%1, 2024, %2, %3, 1412)")
                     .arg(matricula)
                     .arg(mes)
                     .arg(referencia)});
    }
    QString Guia(TfReports& m, const char* mes, const char* formato = "frx")
    {
        return m.GFIP("1", "2024", mes, "", formato, false, 0);
    }
};

} // namespace

TEST_F(GuiaGFIP, PaginasInteirasDeDezessete)
{
    for (int i = 100; i < 120; ++i) {
        Empregado(i);
        FGTS(i, 4);
    }
    TfReports m;
    SeamLinhas s(m.cdsGuiaEspecifica);
    rk::DefineSeamRelatorio(&s);
    ASSERT_EQ(Guia(m, "4"), "frx");
    ASSERT_EQ(s.linhas.size(), 34u);
    EXPECT_EQ(s.linhas[19].value("campo_34").toString(), "Empregado 119");
    EXPECT_EQ(s.linhas[20].value("campo_34").toString(), "");
    EXPECT_EQ(s.linhas[33].value("RecId").toInt(), 34);

    Executa({"delete from FGTS where MATRICULA >= 117"});
    ASSERT_EQ(Guia(m, "4"), "frx");
    EXPECT_EQ(s.linhas.size(), 17u);
    EXPECT_EQ(Guia(m, "5"), "vazio");
}

TEST_F(GuiaGFIP, MovimentosDoMes)
{
    // 101 dismissed on the 10th; 102 sick from the 3rd into May; 103 nothing;
    // 104 dismissed in March; José with salary and 13th FGTS rows.
    Empregado(101, "insert into RESCISAO (MATRICULA, MOTIVO, DT_RESCISAO) values (101, "
                   "'02 Despedida sem justa causa, pelo empregador', '10.04.2024')");
    Empregado(102, "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, "
                   "MES_FIM) values (102, '03.04.2024', '22.05.2024', 2024, 4, 2024, 5)");
    Empregado(103);
    Empregado(104, "update EMPREGADO set DT_DEMISSAO = '15.03.2024' where MATRICULA = 104");
    for (int i : {101, 102, 103, 104}) FGTS(i, 4);
    FGTS(7, 4, 1);
    FGTS(7, 4, 2);

    TfReports m;
    SeamLinhas s(m.cdsGuiaEspecifica);
    rk::DefineSeamRelatorio(&s);
    ASSERT_EQ(Guia(m, "4"), "frx");
    ASSERT_EQ(s.linhas.size(), 17u);
    const auto linha = [&](int i, const char* campo) { return s.linhas[i].value(QString::fromLatin1(campo)).toString(); };
    // José first (by PIS/PASEP), once.
    EXPECT_EQ(linha(0, "campo_34"), "José da Silva");
    EXPECT_EQ(linha(0, "campo_29"), "12345/1");
    EXPECT_EQ(linha(0, "campo_30"), "6");
    EXPECT_EQ(linha(0, "campo_28"), "01/02/2013");
    EXPECT_EQ(linha(0, "campo_36"), "10/05/1980");
    EXPECT_EQ(linha(1, "campo_34"), "Empregado 101");
    EXPECT_EQ(linha(1, "campo_35_2"), "I4");
    EXPECT_EQ(linha(1, "campo_35_1"), "10/04/2024");
    EXPECT_EQ(linha(2, "campo_35_2"), "P1");
    EXPECT_EQ(linha(2, "campo_35_1"), "02/04/2024");
    EXPECT_EQ(linha(3, "campo_34"), "Empregado 103");
    EXPECT_EQ(linha(3, "campo_35_2"), "");
    EXPECT_EQ(linha(3, "campo_35_1"), "");
    EXPECT_EQ(linha(4, "campo_34"), "");

    // Eleven days in April: "P3"; a leave that also ends in the month shows its end.
    // A maternity leave starting in May: "Q1" the day before.
    Executa({"update AUXILIO_DOENCA set DT_INICIO = '20.04.2024' where MATRICULA = 102",
             "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, "
             "MES_FIM) values (103, '10.05.2024', 120, '06.09.2024', 2024, 5, 2024, 9)"});
    FGTS(103, 5);
    ASSERT_EQ(Guia(m, "4"), "frx");
    EXPECT_EQ(linha(2, "campo_35_2"), "P3");
    EXPECT_EQ(linha(2, "campo_35_1"), "19/04/2024");
    Executa({"update AUXILIO_DOENCA set DT_FIM = '30.04.2024', MES_FIM = 4 where MATRICULA = 102"});
    ASSERT_EQ(Guia(m, "4"), "frx");
    EXPECT_EQ(linha(2, "campo_35_2"), "Z5");
    EXPECT_EQ(linha(2, "campo_35_1"), "30/04/2024");
    ASSERT_EQ(Guia(m, "5"), "frx");
    EXPECT_EQ(linha(0, "campo_35_2"), "Q1");
    EXPECT_EQ(linha(0, "campo_35_1"), "09/05/2024");
}

TEST_F(GuiaGFIP, TotaisDaPrevidenciaEArquivo)
{
    Empregado(101);
    FGTS(7, 4);
    FGTS(101, 4);
    Executa({"insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_INSS_EMPREGADOR, "
             "VR_INSS_EMPREGADO) values (7, 2024, 4, 1, 112.96, 105.90)",
             "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_INSS_EMPREGADOR, "
             "VR_INSS_EMPREGADO) values (101, 2024, 4, 1, 96, 90)"});
    TfReports m;
    SeamLinhas s(m.cdsGuiaGeral);
    rk::DefineSeamRelatorio(&s);
    ASSERT_EQ(Guia(m, "4"), "frx");
    EXPECT_DOUBLE_EQ(s.V("campo_17"), 404.86);
    EXPECT_DOUBLE_EQ(s.V("campo_18"), 195.90);
    EXPECT_DOUBLE_EQ(s.V("campo_23"), 600.76);
    EXPECT_DOUBLE_EQ(s.V("aliq_fgts"), 8);
    EXPECT_EQ(s.T("campo_02"), "Maria D'Ávila");
    EXPECT_EQ(s.T("campo_03_1"), " ");

    const QString pdf = Guia(m, "4", "pdf");
    EXPECT_EQ(pdf, PastaWork + "2024_04_GFIP_MariaDavila.pdf");
    EXPECT_TRUE(PdfLegivelCom(pdf, "404,86"));
    EXPECT_EQ(m.cdsGuiaEspecifica->RecordCount(), 0);
    GravaImagens(pdf, "GFIP2");
}

// The 13th salary's FGTS base of the month, and in the month of a termination the
// termination's own items and INSS instead of the month's payslip and guides.
TEST_F(GuiaGFIP, DecimoDoMesEValoresDaRescisao)
{
    // José: the first instalment paid in November, the second in December; no
    // salary run, no guide of the month.
    Executa({"insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, VR_BASE_FGTS) values (7, 1, 2024, 11, 706)",
             "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, VR_BASE_FGTS) values (7, 2, 2024, 12, 1412)"});
    // 101: dismissed on 10/12/2024.
    Empregado(101, "insert into RESCISAO (MATRICULA, MOTIVO, DT_AVISO_PREVIO, DT_RESCISAO, "
                   "VR_INSS_EMPREGADOR_SALARIO, VR_INSS_EMPREGADOR_DECIMO) values (101, '02 Despedida sem justa "
                   "causa, pelo empregador', '10.12.2024', '10.12.2024', 37.65, 113.04)");
    const char* verbas[] = {
        // Item, amount, incidences (INSS, IRRF, FGTS).
        "1, '1.001', 470.67, 'C', 'SSS'",   // balance of salary
        "2, '1.030', 1412.00, 'C', 'NNS'",  // indemnified notice: FGTS only
        "3, '1.020', 941.33, 'C', 'NNN'",   // indemnified vacation: no FGTS
        "4, '1.063', 1294.33, 'C', 'SSS'",  // 13th salary of the termination
        "5, '1.064', 117.67, 'C', 'SSS'",   // 13th salary on the notice
        "6, '1.062', 62.04, 'C', 'NNN'",    // family allowance
        "7, '2.113', 35.30, 'D', 'NNN'",    // employee INSS
        "8, '2.114', 113.04, 'D', 'NNN'",   // employee INSS on the 13th
    };
    for (const char* v : verbas)
        Executa({QStringLiteral("insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, VR_RUBRICA, DC, "
                                "TRIBUTACAO) values (101, %1)")
                     .arg(QString::fromLatin1(v))});
    for (int mes : {10, 11, 12}) {
        FGTS(7, mes);
        FGTS(101, mes);
    }

    TfReports m;
    SeamLinhas s(m.cdsGuiaEspecifica);
    rk::DefineSeamRelatorio(&s);
    const auto campo = [&](int linha, const char* nome) {
        return s.linhas.at(size_t(linha)).value(QString::fromLatin1(nome)).toDouble();
    };
    // campo_32 of José (first by PIS/PASEP): the FGTS base of the month's 13th.
    const struct {
        const char* mes;
        double decimo;
    } meses[] = {{"10", 0}, {"11", 706}, {"12", 1412}};
    for (const auto& c : meses) {
        SCOPED_TRACE(c.mes);
        ASSERT_EQ(Guia(m, c.mes), "frx");
        ASSERT_GE(s.linhas.size(), 2u);
        EXPECT_EQ(s.linhas[0].value("campo_34").toString(), "José da Silva");
        EXPECT_DOUBLE_EQ(campo(0, "campo_32"), c.decimo);
    }
    // 101 in December: the termination items with FGTS incidence but the 13th's
    // (470,67 + 1.412,00) and the 13th's own two items (1.294,33 + 117,67).
    EXPECT_DOUBLE_EQ(campo(1, "campo_31"), 1882.67);
    EXPECT_DOUBLE_EQ(campo(1, "campo_32"), 1412.00);
    EXPECT_EQ(s.linhas[1].value("campo_35_2").toString(), "I4");
    // In November the termination is not the month's: nothing of it.
    ASSERT_EQ(Guia(m, "11"), "frx");
    EXPECT_DOUBLE_EQ(campo(1, "campo_31"), 0);
    EXPECT_DOUBLE_EQ(campo(1, "campo_32"), 0);
    EXPECT_EQ(s.linhas[1].value("campo_35_2").toString(), "");

    // The general part of December: the employer's INSS of the termination
    // (37,65 + 113,04) and the employee's (35,30 + 113,04); the family allowance.
    s.tabela = m.cdsGuiaGeral;
    ASSERT_EQ(Guia(m, "12"), "frx");
    EXPECT_DOUBLE_EQ(s.V("campo_17"), 299.03);
    EXPECT_DOUBLE_EQ(s.V("campo_18"), 148.34);
    EXPECT_DOUBLE_EQ(s.V("campo_19"), 62.04);
    EXPECT_DOUBLE_EQ(s.V("campo_23"), 447.37);
}

// A vacation month with its salary run: the payslip's INSS lines and GPS 1 already
// hold the vacation, which is not added again.
TEST_F(GuiaGFIP, FeriasDoMesNaoContamDuasVezes)
{
    Executa({"insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_BASE_CALCULO) values "
             "(7, 2025, 2, 1, 1244.45)",
             "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, "
             "DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, VR_BASE_INSS, "
             "ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, VR_BASE_INSS_MES_SEGUINTE, "
             "VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, IC_PROCESSAMENTO) values (7, 2025, 1, 1, '01.02.2023', "
             "'31.01.2024', '31.01.2025', '01.03.2025', 30, 30, 0, 1333.33, 2025, 2, 29, 1288.89, 106.67, "
             "106.67, 1)",
             "insert into SALARIO (MATRICULA, ANO, MES) values (7, 2025, 2)",
             "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA, DC, TRIBUTACAO) "
             "values (7, 2025, 2, 1, '1.023', 933.34, 'C', 'SSS')",
             "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA, DC, TRIBUTACAO) "
             "values (7, 2025, 2, 2, '1.024', 311.11, 'C', 'SSS')",
             "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_INSS_EMPREGADOR, "
             "VR_INSS_EMPREGADO) values (7, 2025, 2, 1, 99.56, 93.33)"});
    TfReports m;
    SeamLinhas s(m.cdsGuiaEspecifica);
    rk::DefineSeamRelatorio(&s);
    ASSERT_EQ(m.GFIP("1", "2025", "2", "", "frx", false, 0), "frx");
    EXPECT_DOUBLE_EQ(s.V("campo_31"), 1244.45);
    s.tabela = m.cdsGuiaGeral;
    ASSERT_EQ(m.GFIP("1", "2025", "2", "", "frx", false, 0), "frx");
    EXPECT_DOUBLE_EQ(s.V("campo_17"), 192.89);
    EXPECT_DOUBLE_EQ(s.V("campo_18"), 93.33);

    // Without the salary run the vacation's own FGTS base and INSS come in.
    Executa({"delete from GPS", "delete from CONTRACHEQUE_SALARIO", "delete from SALARIO"});
    ASSERT_EQ(m.GFIP("1", "2025", "2", "", "frx", false, 0), "frx");
    // February's 28 of the 30 days: 106,67 x 28 / 30 = 99,55 of each INSS.
    EXPECT_DOUBLE_EQ(s.V("campo_18"), 99.55);
    EXPECT_DOUBLE_EQ(s.V("campo_17"), 199.10);
    s.tabela = m.cdsGuiaEspecifica;
    ASSERT_EQ(m.GFIP("1", "2025", "2", "", "frx", false, 0), "frx");
    EXPECT_DOUBLE_EQ(s.V("campo_31"), 1244.45);
}

// The guide as printed: the CEP and the PIS/PASEP in their masks, a telephone not
// recorded left blank, and the lines that fill the page blank too.
TEST_F(GuiaGFIP, IdentificadoresMascaradosECamposVaziosEmBranco)
{
    Empregado(101);
    FGTS(7, 4);
    FGTS(101, 4);
    Executa({"insert into SALARIO (MATRICULA, ANO, MES) values (7, 2024, 4)",
             "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA, DC, TRIBUTACAO) "
             "values (7, 2024, 4, 1, '1.001', 1412, 'C', 'SSS')"});
    TfReports m;
    SeamLinhas s(m.cdsGuiaEspecifica);
    rk::DefineSeamRelatorio(&s);
    ASSERT_EQ(Guia(m, "4"), "frx");
    ASSERT_EQ(s.linhas.size(), 17u);
    // No booklet recorded: nothing, not a lone "/".
    EXPECT_EQ(s.linhas[1].value("campo_29").toString(), "");

    struct Caso {
        const char *ddd, *telefone;   // the employer's, as SQL
        const char* impresso;         // what the guide shows, "" for nothing
    } const casos[] = {
        {"null", "null", ""},
        {"'11'", "'3333-4444'", "(11) 3333-4444"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.telefone);
        Executa({QStringLiteral("update EMPREGADOR set DDD = %1, TELEFONE_FIXO = %2 where ID_EMPREGADOR = 1")
                     .arg(QString::fromLatin1(c.ddd), QString::fromLatin1(c.telefone))});
        const QString texto = TextoPdf(Guia(m, "4", "pdf"));
        for (const char* t : {"01415-000", "100.00000.00-7", "100.00000.10-1", "1.412,00"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << qPrintable(texto);
        for (const char* t : {"01415000", "10000000007", "()"})
            EXPECT_FALSE(texto.contains(QString::fromUtf8(t))) << t << "\n" << qPrintable(texto);
        if (*c.impresso) EXPECT_TRUE(texto.contains(QString::fromUtf8(c.impresso))) << qPrintable(texto);
        // The 15 filling lines print no bases.
        for (const QString& linha : texto.split(u'\n')) EXPECT_NE(linha.simplified(), "0,00 0,00");
    }
}
