#include "bancodocumentos.h"
#include "linhacapturada.h"
#include "reports/modulo/verbasrescisorias.h"

// The termination preview (the window's items as texts) and the saved
// termination's items under their eSocial codes.

using relatorios::TVerbasRescisorias;

TEST(VerbasRescisorias, ColunasTotaisEBaseDoFGTS)
{
    TVerbasRescisorias v;
    // Balance of salary and the month before: one column, credits.
    v.Item("1.050", 1000, "SSS");
    v.Item("1.094", 500, "SSS");
    // Night overtime with FGTS enters the base once; proportional vacation has none.
    v.Item("1.084", 100, "SSS");
    v.Item("1.065", 200, "NNN");
    // A code of no column: no total, but the base when it has FGTS.
    v.Item("3.001", 40, "SSS");
    // The 13th advance: a debit, and out of the base.
    v.Item("2.102", 300, "NNN");
    v.Fecha();
    EXPECT_DOUBLE_EQ(v.Coluna("eSocial3000"), 1500.00);
    EXPECT_DOUBLE_EQ(v.Coluna("eSocial1101"), 100.00);
    EXPECT_DOUBLE_EQ(v.Coluna("eSocial3050"), 200.00);
    EXPECT_DOUBLE_EQ(v.Coluna("eSocial5040"), 300.00);
    EXPECT_DOUBLE_EQ(v.TotVerbas, 1800.00);
    EXPECT_DOUBLE_EQ(v.TotDescontos, 300.00);
    EXPECT_DOUBLE_EQ(v.VlrLiquido, 1500.00);
    EXPECT_DOUBLE_EQ(v.BaseFGTS, 1000 + 500 + 100 + 40 - 300);
    EXPECT_EQ(relatorios::ColunaVerba("3.001"), "");
    EXPECT_EQ(relatorios::ColunaVerba("2.119"), "eSocialXXXX");
}

TEST(VerbasRescisorias, FGTSESaldoDevedor)
{
    // 8 % and 3,2 % of 1.234,56, each rounded half up.
    TVerbasRescisorias v;
    v.Item("1.050", 1234.56, "SSS");
    v.Fecha();
    EXPECT_DOUBLE_EQ(v.BaseFGTS, 1234.56);
    EXPECT_DOUBLE_EQ(v.FGTSVerbas, 98.76);
    EXPECT_DOUBLE_EQ(v.FGTSCompensatorio, 39.51);
    EXPECT_DOUBLE_EQ(v.FGTSRecolher, 138.27);

    // Debits 50,00 above the credits: the balance shows as an adjustment.
    TVerbasRescisorias d;
    d.Item("1.050", 100, "SSS");
    d.Item("2.119", 150, "NNN");
    d.Fecha();
    EXPECT_DOUBLE_EQ(d.Coluna("eSocial1840"), 50.00);
    EXPECT_DOUBLE_EQ(d.TotVerbas, 150.00);
    EXPECT_DOUBLE_EQ(d.VlrLiquido, 0.00);
}

TEST(VerbasRescisorias, FeriasGozadasNoMesEntramUmaVezNaBase)
{
    // Vacation of the termination month: 1.000,00 + 333,33, INSS 90,00, 20 days.
    const QString ferias = QStringLiteral("1000;333,33;0;0;20;90");
    for (bool itens : {false, true}) {
        TVerbasRescisorias v;
        v.Item("1.050", 500, "SSS");
        // The same vacation stored with the termination as informative items.
        if (itens) {
            v.Item("1.112", 1000, "SSS");
            v.Item("1.113", 333.33, "SSS");
            v.Item("1.114", 90, "NNN");
            v.Item("2.121", 1333.33, "NNN");
        }
        v.FeriasMes(ferias);
        v.Fecha();
        EXPECT_DOUBLE_EQ(v.Coluna("eSocial1910"), 1000.00) << itens;
        EXPECT_DOUBLE_EQ(v.Coluna("eSocial1920"), 333.33) << itens;
        EXPECT_DOUBLE_EQ(v.Coluna("eSocial5183"), 90.00) << itens;
        EXPECT_DOUBLE_EQ(v.Coluna("eSocial5030"), 1333.33) << itens;
        EXPECT_DOUBLE_EQ(v.TotVerbas, 500 + 1423.33) << itens;
        EXPECT_DOUBLE_EQ(v.TotDescontos, 1333.33) << itens;
        EXPECT_DOUBLE_EQ(v.BaseFGTS, 500 + 1333.33) << itens;
    }
    // No vacation days in the month: nothing.
    TVerbasRescisorias v;
    v.FeriasMes(QStringLiteral("1000;333,33;0;0;0;90"));
    v.Fecha();
    EXPECT_DOUBLE_EQ(v.Coluna("eSocial5030"), 0);
    EXPECT_DOUBLE_EQ(v.TotVerbas, 0);
}

namespace {

class VerbasRescisoriasBanco : public BancoDocumentos {
protected:
    void Rescisao(const char* data, const char* motivo, const char* iniciativa, const char* tipo)
    {
        // Its items hang on it: the row is changed, never deleted.
        Executa({QStringLiteral("update or insert into RESCISAO (MATRICULA, INICIATIVA, TIPO, MOTIVO, DT_RESCISAO) "
                                "values (7, '%1', '%2', '%3', '%4') matching (MATRICULA)")
                     .arg(QString::fromUtf8(iniciativa), QString::fromUtf8(tipo), QString::fromUtf8(motivo),
                          QString::fromLatin1(data))});
    }
    QString Verbas(TfReports& m)
    {
        return m.eSocial_Verbas_Rescisorias("7", "", false, false, true, false, false, 1, false);
    }
};

} // namespace

TEST_F(VerbasRescisoriasBanco, SoParaRescisoesDoESocial)
{
    TfReports m;
    Rescisao("07.03.2016", "02 Despedida sem justa causa, pelo empregador", "Empregador", "Indenizado");
    Executa({"insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, DC, TRIBUTACAO) "
             "values (7, 1, '1.050', 'Saldo de Salário', 1000, 'C', 'SSS')"});
    EXPECT_EQ(m.eSocial_Verbas_Rescisorias("7", "", true, false, false, false, false, 0, false), "");
    EXPECT_TRUE(Escritos().isEmpty());
    EXPECT_EQ(m.cdsVerbas->RecordCount(), 0);

    Rescisao("08.03.2016", "02 Despedida sem justa causa, pelo empregador", "Empregador", "Indenizado");
    const QString pdf = PastaWork + "2016_03_Espelho_Verbas_Rescisorias_JoseSilva.pdf";
    EXPECT_EQ(m.eSocial_Verbas_Rescisorias("7", "", true, false, false, false, false, 0, false), pdf);
    EXPECT_TRUE(PdfLegivelCom(pdf, "1.000,00"));
    GravaImagens(pdf, "eSocial_Verbas_Rescisorias");

    // No termination: its date cannot be read.
    Executa({"delete from RESCISAO"});
    EXPECT_THROW(Verbas(m), std::exception);
}

TEST_F(VerbasRescisoriasBanco, LinhaComItensEDatas)
{
    TfReports m;
    SeamLinhas linha(m.cdsVerbas);
    rk::DefineSeamRelatorio(&linha);
    Rescisao("10.03.2016", "02 Despedida sem justa causa, pelo empregador", "Empregador", "Indenizado");
    Executa({"update EMPREGADO set DT_ADMISSAO = '01.02.2014' where MATRICULA = 7",
             "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, DC, TRIBUTACAO) "
             "values (7, 1, '1.050', 'Saldo de Salário', 1000, 'C', 'SSS')",
             "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, DC, TRIBUTACAO) "
             "values (7, 2, '1.094', 'Salário do Mês Anterior', 500, 'C', 'SSS')",
             "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, DC, TRIBUTACAO) "
             "values (7, 3, '2.113', 'Previdência Social', 120, 'D', 'NNN')"});

    // No notice row, dismissed by the employer after 769 days: the 36 days of notice
    // the termination kept project the contract; paid ten days on, moved back from
    // Sunday 20/03/2016 to Friday.
    Rescisao("10.03.2016", "02 Despedida sem justa causa, pelo empregador", "Empregador", "Indenizado");
    Executa({"update RESCISAO set QT_DIAS_AVISO = 36 where MATRICULA = 7"});
    Verbas(m);
    EXPECT_DOUBLE_EQ(linha.V("eSocial3000"), 1500.00);
    EXPECT_DOUBLE_EQ(linha.V("eSocial5180"), 120.00);
    EXPECT_DOUBLE_EQ(linha.V("TotVerbas"), 1500.00);
    EXPECT_DOUBLE_EQ(linha.V("VlrLiquido"), 1380.00);
    EXPECT_DOUBLE_EQ(linha.V("BaseFGTS"), 1500.00);
    EXPECT_DOUBLE_EQ(linha.V("FGTSRecolher"), 120.00 + 48.00);
    EXPECT_EQ(linha.T("dt_projetada"), "15/04/2016");
    EXPECT_EQ(linha.T("dt_pagamento"), "18/03/2016");
    EXPECT_EQ(linha.T("dt_rescisao"), "10/03/2016");
    EXPECT_EQ(linha.T("dt_admissao"), "01/02/2014");
    EXPECT_EQ(linha.T("tipo"), "Aviso: Indenizado");
    EXPECT_EQ(linha.T("motivo"), "Motivo: 02 Despedida sem justa causa, pelo empregador");
    EXPECT_EQ(linha.T("nis_empregado"), "120.54789.01-2");
    EXPECT_EQ(linha.T("cpf_empregador"), "529.982.247-25");

    // An indirect termination asked by the employee: the notice is the employer's,
    // and projects the contract by the days kept.
    Rescisao("10.03.2016", "17 Rescisão Indireta", "Empregado", "Indenizado");
    Verbas(m);
    EXPECT_EQ(linha.T("dt_projetada"), "15/04/2016");
    // The employee's own request: the notice the employee owes projects nothing, as
    // the termination calculated none; nor does one of no days kept.
    Rescisao("10.03.2016", "07 Rescisão contratual a pedido do empregado", "Empregado", "Indenizado");
    Executa({"update RESCISAO set QT_DIAS_AVISO = 30 where MATRICULA = 7"});
    Verbas(m);
    EXPECT_FALSE(linha["dt_projetada"].isValid());
    EXPECT_EQ(linha.T("tipo"), "Aviso: Indenizado");
    Rescisao("10.03.2016", "02 Despedida sem justa causa, pelo empregador", "Empregador", "Indenizado");
    Executa({"update RESCISAO set QT_DIAS_AVISO = 0 where MATRICULA = 7"});
    Verbas(m);
    EXPECT_FALSE(linha["dt_projetada"].isValid());
    // A worked notice: paid the next working day, no projection.
    Rescisao("10.03.2016", "02 Despedida sem justa causa, pelo empregador", "Empregador", "Trabalhado");
    Verbas(m);
    EXPECT_EQ(linha.T("dt_pagamento"), "11/03/2016");
    EXPECT_FALSE(linha["dt_projetada"].isValid());

    // A notice row rules the dates: indemnified, ending 10/05/2020 with 33 days.
    Rescisao("10.04.2020", "02 Despedida sem justa causa, pelo empregador", "Empregador", "Indenizado");
    Executa({"insert into AVISO_PREVIO (MATRICULA, INICIATIVA, TIPO, DT_INICIO, QT_DIAS_AVISO, DT_FIM, DT_PAGAMENTO) "
             "values (7, 'Empregador', 'Indenizado', '10.04.2020', 33, '10.05.2020', '17.04.2020')"});
    Verbas(m);
    EXPECT_EQ(linha.T("dt_projetada"), "12/06/2020");
    EXPECT_EQ(linha.T("dt_pagamento"), "17/04/2020");
}

// A reason without notice names no notice type and projects nothing; 14 has a
// notice only when notice days were kept with the termination.
TEST_F(VerbasRescisoriasBanco, SemAvisoSemTipoNemProjecao)
{
    TfReports m;
    SeamLinhas linha(m.cdsVerbas);
    rk::DefineSeamRelatorio(&linha);
    Executa({"update EMPREGADO set DT_ADMISSAO = '01.02.2014' where MATRICULA = 7"});
    struct Caso {
        const char* motivo;
        int dias;
        const char* tipo;
        const char* projetada;
        // Paid ten days on, moved back from Sunday 20/03/2016 to Friday; the end of a
        // fixed-term contract the next working day.
        const char* pagamento = "18/03/2016";
    };
    const Caso casos[] = {
        {"01 Despedida por justa causa, pelo empregador", 0, "", ""},
        {"03 Rescisão antecipada, pelo empregador, do contrato de trabalho por prazo determinado", 0, "", "",
         "11/03/2016"},
        {"04 Rescisão antecipada, pelo empregado, do contrato de trabalho por prazo determinado", 0, "", "",
         "11/03/2016"},
        {"06 Rescisão por término do contrato a termo", 0, "", "", "11/03/2016"},
        // The employee ends the contract by law (CLT art. 394 and 483 § 1): no notice.
        {"08 Rescisão do contrato de trabalho por interesse do empregado (art. 394 ou 483, § 1º, CLT)", 0, "", ""},
        {"09 Rescisão do contrato de trabalho por falecimento do empregador individual por opção do empregado", 0, "",
         ""},
        {"10 Rescisão do contrato de trabalho por falecimento do empregado", 0, "", ""},
        {"14 Rescisão do contrato de trabalho por falecimento do empregador individual sem continuação da atividade",
         0, "", ""},
        // 769 days of service: 36 days of notice.
        {"14 Rescisão do contrato de trabalho por falecimento do empregador individual sem continuação da atividade",
         36, "Aviso: Indenizado", "15/04/2016"},
        {"02 Despedida sem justa causa, pelo empregador", 36, "Aviso: Indenizado", "15/04/2016"},
        // Half a notice paid in lieu, which projects nothing.
        {"27 Rescisão por força maior", 36, "Aviso: Indenizado", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.motivo);
        Rescisao("10.03.2016", c.motivo, "Empregador", "Indenizado");
        Executa({QStringLiteral("update RESCISAO set QT_DIAS_AVISO = %1 where MATRICULA = 7").arg(c.dias)});
        Verbas(m);
        EXPECT_EQ(linha.T("tipo"), QString::fromLatin1(c.tipo));
        EXPECT_EQ(linha.T("dt_projetada"), QString::fromLatin1(c.projetada));
        EXPECT_EQ(linha.T("dt_pagamento"), QString::fromLatin1(c.pagamento));
    }
}

// A worked notice with days paid in lieu projects the contract by those days past
// the termination when the employer pays them; days the employee owes project
// nothing.
TEST_F(VerbasRescisoriasBanco, AvisoTrabalhadoComDiasIndenizadosProjeta)
{
    TfReports m;
    SeamLinhas linha(m.cdsVerbas);
    rk::DefineSeamRelatorio(&linha);
    struct Caso {
        const char* iniciativa;
        const char* motivo;
        int indenizados;
        const char* projetada;
    };
    const Caso casos[] = {
        {"Empregador", "02 Despedida sem justa causa, pelo empregador", 3, "03/07/2025"},
        {"Empregador", "02 Despedida sem justa causa, pelo empregador", 0, ""},
        {"Empregado", "07 Rescisão contratual a pedido do empregado", 3, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.iniciativa);
        Rescisao("30.06.2025", c.motivo, c.iniciativa, "Trabalhado");
        Executa({"update RESCISAO set DT_AVISO_PREVIO = '01.06.2025', QT_DIAS_AVISO = 33 where MATRICULA = 7",
                 "delete from AVISO_PREVIO",
                 QStringLiteral("insert into AVISO_PREVIO (MATRICULA, INICIATIVA, TIPO, DT_INICIO, QT_DIAS_AVISO, DT_FIM, "
                                "QT_DIAS_CUMPRIDOS, QT_DIAS_INDENIZADOS, DT_FIM_AJUSTADA, DT_PAGAMENTO) values (7, '%1', "
                                "'Trabalhado', '01.06.2025', 33, '03.07.2025', %2, %3, '30.06.2025', '10.07.2025')")
                     .arg(QLatin1String(c.iniciativa))
                     .arg(33 - c.indenizados)
                     .arg(c.indenizados)});
        Verbas(m);
        EXPECT_EQ(linha.T("tipo"), "Aviso: Trabalhado");
        EXPECT_EQ(linha.T("dt_projetada"), QString::fromLatin1(c.projetada));
        EXPECT_EQ(linha.T("dt_pagamento"), "10/07/2025");
    }
}

TEST_F(VerbasRescisoriasBanco, VisaoPrevia)
{
    TfReports m;
    SeamLinhas linha(m.cdsPrevia);
    rk::DefineSeamRelatorio(&linha);
    Executa({"update EMPREGADOR set CPF = '12345678909' where ID_EMPREGADOR = 1"});
    const QList<QStringList> itens = {
        {"1.050", "Saldo de Salário", "1.000,00", "", "S", "S", "S"},
        {"1.063", "Décimo Terceiro Salário Proporcional", "353,00", "", "S", "S", "S"},
        {"2.113", "Previdência Social", "", "90,00", "N", "N", "N"},
    };
    const QString r = m.Visao_Previa_Rescisao(itens, "7", "José da Silva", "01/02/2013", "", "10/03/2016",
                                              "15/04/2016", "400", "1.412,00", "Empregador", "Indenizado",
                                              "02 Despedida sem justa causa, pelo empregador", true, false, false, 1);
    EXPECT_EQ(r, PastaWork + "Visao_Previa_Rescisao_JoseSilva.pdf");
    ASSERT_EQ(linha.linhas.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(linha.linhas[size_t(i)].value("ID").toString(), QString::number(i + 1));
        EXPECT_EQ(linha.linhas[size_t(i)].value("ID_RUBRICA").toString(), itens[i][0]);
    }
    EXPECT_EQ(linha.linhas[2].value("DEBITO").toString(), "90,00");
    EXPECT_EQ(linha.linhas[2].value("FGTS").toString(), "N");
    EXPECT_EQ(Var(m, "Tempo_Servico"), "400 dias");
    EXPECT_EQ(Var(m, "Cpf_Empregador"), "CPF Empregador:  123.456.789-09");
    EXPECT_EQ(Var(m, "No_Empregador"), "Maria D'Ávila");
    EXPECT_TRUE(linha.chamadas.back().botoes & rk::pbExportQuick);
    EXPECT_EQ(m.cdsPrevia->RecordCount(), 0);

    // An empty list: nothing shown.
    EXPECT_EQ(m.Visao_Previa_Rescisao({}, "7", "José da Silva", "", "", "", "", "0", "", "", "", "", true, false,
                                      false, 1),
              "vazio");
    EXPECT_EQ(linha.chamadas.size(), 1u);
}
