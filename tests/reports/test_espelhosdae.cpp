#include "bancodocumentos.h"
#include "linhacapturada.h"

// The eSocial DAE mirror of a 13th-salary instalment, read from the SIMPLES rows the
// 13th-salary run stores (reference 21 first instalment, 22 second): its INSS and
// accident insurance; its FGTS stands on the salary's mirror.

namespace {

class EspelhoDAEDecimo : public BancoDocumentos {
protected:
    // A stored SIMPLES row of employee 7 in 2024: INSS 100,00 + 120,00, SAT 12,00,
    // FGTS 120,00, indemnity 48,00, family allowance 30,00; due 07/01/2025.
    void Simples(int mes, int referencia)
    {
        Executa({QStringLiteral("insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_BASE_INSS, VR_BASE_SAT, "
                                "VR_BASE_FGTS, VR_BASE_IRRF, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_SAT, VR_FGTS, "
                                "VR_IC_FGTS, VR_IRRF, DT_VENCIMENTO_INSS, DT_VENCIMENTO_SAT, DT_VENCIMENTO_FGTS, "
                                "DT_VENCIMENTO_IRRF, VR_SALARIO_FAMILIA) values (7, 2024, %1, %2, 1500, 1500, 1500, "
                                "1400, 100, 120, 12, 120, 48, 7.5, '07.01.2025', '07.01.2025', '07.01.2025', "
                                "'07.01.2025', 30)")
                     .arg(mes)
                     .arg(referencia)});
    }
    QString Previa(TfReports& m, const char* parcela, const char* mes)
    {
        return m.eSocial_DAE_Decimo("7", parcela, "2024", mes, "", false, false, true, false, false, 1, false);
    }
};

} // namespace

TEST_F(EspelhoDAEDecimo, ValoresDaParcelaEAvisoDoFGTS)
{
    TfReports m;
    // Nothing stored: zero amounts, no notice, and "?" after a preview.
    EXPECT_EQ(Previa(m, "2", "12"), "?");
    ASSERT_EQ(seam.chamadas.size(), 1u);
    EXPECT_EQ(Var(m, "MsgFGTS"), "");
    EXPECT_TRUE(seam.chamadas[0].texto.contains("José da Silva"));
    // No NIT: the PIS/PASEP through its mask; the employer's CPF through its own.
    EXPECT_TRUE(seam.chamadas[0].texto.contains("120.54789.01-2")) << seam.chamadas[0].texto.toStdString();
    EXPECT_TRUE(seam.chamadas[0].texto.contains("529.982.247-25"));

    // The second instalment stored in November: its FGTS goes with December's salary DAE.
    Simples(11, 22);
    Previa(m, "2", "11");
    EXPECT_EQ(Var(m, "MsgFGTS"), "Obs.: FGTS sobre Décimo será recolhido no DAE de Salários de dezembro.");
    const QString texto = seam.chamadas.back().texto;
    // Subtotal 100 + 120 + 12 = 232,00, less 30,00: the FGTS (120,00 + 48,00) and the
    // income tax are left to the salary's mirror.
    for (const char* valor : {"232,00", "202,00", "30,00", "1.500,00", "07/01/2025", "Décimo - Novembro/2024"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(valor))) << valor;
    for (const char* valor : {"7,50", "48,00", "400,00"}) EXPECT_FALSE(texto.contains(valor)) << valor;

    // Paid in December: on this month's salary DAE. The first instalment reads
    // reference 21, its FGTS on its own month's salary DAE.
    Simples(12, 22);
    Previa(m, "2", "12");
    EXPECT_EQ(Var(m, "MsgFGTS"), "Obs.: FGTS sobre Décimo será recolhido no DAE de Salários deste mês.");
    Previa(m, "1", "11");
    EXPECT_EQ(Var(m, "MsgFGTS"), "");
    Simples(11, 21);
    Previa(m, "1", "11");
    EXPECT_EQ(Var(m, "MsgFGTS"), "Obs.: FGTS sobre Décimo será recolhido no DAE de Salários deste mês.");

    // Written under its default name; the table is left empty.
    EXPECT_EQ(m.eSocial_DAE_Decimo("7", "2", "2024", "12", "", true, false, false, false, false, 0, true),
              PastaWork + "2024_12_Espelho_DAE_Decimo_2a_Parcela_JoseSilva.pdf");
    EXPECT_TRUE(PdfLegivelCom(PastaWork + "2024_12_Espelho_DAE_Decimo_2a_Parcela_JoseSilva.pdf", "ESPELHO DO DAE"));
    EXPECT_EQ(m.cdsDAE->RecordCount(), 0);
    GravaImagens(PastaWork + "2024_12_Espelho_DAE_Decimo_2a_Parcela_JoseSilva.pdf", "eSocial_DAE_Decimo");
}

// The salary and termination mirrors and the termination FGTS guide, read from the
// SIMPLES rows of the salary run (reference 10), the 13th salary (21, 22) and the
// termination (31 month before, 32 termination month, 33 indemnified notice, 34 13th).
namespace {

struct LinhaSimples {
    int ano, mes, referencia;
    double inssEmpregado, inssEmpregador, sat, fgts, icFGTS, irrf, salarioFamilia;
    double baseFGTS = 0, baseIRRF = 0;
    const char* vencimento = "07.04.2024";
};

class EspelhosDAE : public BancoDocumentos {
protected:
    void Grava(const LinhaSimples& l)
    {
        Executa({QStringLiteral("insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_BASE_INSS, VR_BASE_SAT, "
                                "VR_BASE_FGTS, VR_BASE_IRRF, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_SAT, VR_FGTS, "
                                "VR_IC_FGTS, VR_IRRF, DT_VENCIMENTO_INSS, DT_VENCIMENTO_SAT, DT_VENCIMENTO_FGTS, "
                                "DT_VENCIMENTO_IRRF, VR_SALARIO_FAMILIA) values (7, %1, %2, %3, 800, 800, %4, %5, %6, "
                                "%7, %8, %9, %10, %11, '%12', '%12', '%12', '%12', %13)")
                     .arg(l.ano)
                     .arg(l.mes)
                     .arg(l.referencia)
                     .arg(l.baseFGTS)
                     .arg(l.baseIRRF)
                     .arg(l.inssEmpregado)
                     .arg(l.inssEmpregador)
                     .arg(l.sat)
                     .arg(l.fgts)
                     .arg(l.icFGTS)
                     .arg(l.irrf)
                     .arg(QString::fromLatin1(l.vencimento))
                     .arg(l.salarioFamilia)});
    }
    void Rescisao(const char* motivo)
    {
        Executa({"delete from RESCISAO where MATRICULA = 7",
                 QStringLiteral("insert into RESCISAO (MATRICULA, MOTIVO, DT_RESCISAO) values (7, '%1', '15.03.2024')")
                     .arg(QString::fromUtf8(motivo))});
    }
};

} // namespace

TEST_F(EspelhosDAE, SalarioDeduzSalarioFamiliaAteOINSSESomaOFGTSDoDecimo)
{
    TfReports m;
    SeamLinhas linha(m.cdsDAE);
    rk::DefineSeamRelatorio(&linha);
    const auto salario = [&](const char* mes) {
        m.eSocial_DAE_Salario("7", "2024", mes, "", false, false, true, false, false, 1, false);
    };

    // March: 200,00 of family allowance, only the 144,00 of the two INSS deducted.
    Grava({2024, 3, 10, 80, 64, 6.4, 64, 25.6, 0, 200, 800});
    salario("3");
    EXPECT_DOUBLE_EQ(linha.V("vr_subtotal"), 240.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_salario_familia"), 144.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_total"), 96.00);
    EXPECT_EQ(linha.T("origem"), "Salários");
    for (const char* c : {"dt_vencimento_inss", "dt_vencimento_sat", "dt_vencimento_fgts", "dt_vencimento_irrf"})
        EXPECT_EQ(linha.T(c), " 07/04/2024 ") << c;

    // June: the first 13th instalment paid in June adds its FGTS (its income tax, if
    // any, is not due yet).
    Grava({2024, 6, 10, 105.90, 112.96, 11.30, 112.96, 45.18, 0, 0, 1412});
    Grava({2024, 6, 21, 0, 0, 0, 56.48, 22.59, 9.99, 0, 706, 700});
    salario("6");
    EXPECT_DOUBLE_EQ(linha.V("vr_fgts"), 169.44);
    EXPECT_DOUBLE_EQ(linha.V("vr_ic_fgts"), 67.77);
    EXPECT_DOUBLE_EQ(linha.V("vr_base_fgts_decimo"), 706.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_base_fgts"), 1412.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_irrf"), 0);
    EXPECT_DOUBLE_EQ(linha.V("vr_total"), 467.37);

    // December without its own second instalment takes the one stored in November,
    // income tax included.
    Grava({2024, 12, 10, 100, 80, 8, 80, 32, 0, 0, 1000});
    Grava({2024, 11, 22, 0, 0, 0, 60, 24, 15, 0, 750, 700});
    salario("12");
    EXPECT_DOUBLE_EQ(linha.V("vr_fgts"), 140.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_ic_fgts"), 56.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_irrf"), 15.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_base_irrf_decimo"), 700.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_total"), 100 + 80 + 8 + 140 + 56 + 15);
    // Its own December row wins.
    Grava({2024, 12, 22, 0, 0, 0, 10, 4, 0, 0, 125, 0});
    salario("12");
    EXPECT_DOUBLE_EQ(linha.V("vr_fgts"), 90.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_irrf"), 0);
    // An advance paid in December too: its FGTS with December's.
    Grava({2024, 12, 21, 0, 0, 0, 5, 2, 0, 0, 62.50});
    salario("12");
    EXPECT_DOUBLE_EQ(linha.V("vr_fgts"), 95.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_ic_fgts"), 38.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_base_fgts_decimo"), 187.50);

    // Nothing stored: zeros, still printed.
    salario("1");
    EXPECT_DOUBLE_EQ(linha.V("vr_total"), 0);
    EXPECT_EQ(linha.T("no_empregado"), "José da Silva");

    rk::DefineSeamRelatorio(&seam);
    EXPECT_EQ(m.eSocial_DAE_Salario("7", "2024", "3", "", true, false, false, false, false, 0, true),
              PastaWork + "2024_03_Espelho_DAE_Salario_JoseSilva.pdf");
    EXPECT_TRUE(PdfLegivelCom(PastaWork + "2024_03_Espelho_DAE_Salario_JoseSilva.pdf", "96,00"));
    EXPECT_EQ(m.cdsDAE->RecordCount(), 0);
}

TEST_F(EspelhosDAE, RescisaoSemFGTSESalarioFamiliaAteOINSS)
{
    TfReports m;
    SeamLinhas linha(m.cdsDAE);
    rk::DefineSeamRelatorio(&linha);
    const auto rescisao = [&] {
        m.eSocial_DAE_Rescisao("7", "15/03/2024", "", false, false, true, false, false, 1, false);
    };

    // A short final month: 62,04 of family allowance against 15,50 of INSS.
    Grava({2024, 3, 32, 7.50, 8.00, 0.80, 64, 25.6, 0, 62.04, 800});
    rescisao();
    EXPECT_DOUBLE_EQ(linha.V("vr_subtotal"), 16.30);
    EXPECT_DOUBLE_EQ(linha.V("vr_salario_familia"), 15.50);
    EXPECT_DOUBLE_EQ(linha.V("vr_total"), 0.80);
    EXPECT_EQ(linha.T("origem"), "Rescisão");
    for (const char* c : {"vr_fgts", "vr_ic_fgts", "vr_base_fgts", "vr_base_fgts_decimo"}) EXPECT_EQ(linha.V(c), 0) << c;
    EXPECT_EQ(linha.T("dt_vencimento_inss"), " 07/04/2024 ");
    EXPECT_EQ(linha.T("dt_vencimento_fgts"), "07/04/2024");

    // The month before and the notice add up; the 13th INSS counts in the cap too.
    Grava({2024, 2, 31, 0, 0, 0, 0, 0, 0, 0});   // another month: not this termination's
    Grava({2024, 3, 31, 10, 12, 1.2, 0, 0, 0, 5});
    Grava({2024, 3, 33, 3, 4, 0.4, 32, 12.8, 2, 99});
    Grava({2024, 3, 34, 20, 16, 1.6, 0, 0, 1, 0});
    rescisao();
    EXPECT_DOUBLE_EQ(linha.V("vr_inss_empregado"), 7.50 + 10 + 3 + 20);
    EXPECT_DOUBLE_EQ(linha.V("vr_inss_empregador"), 8.00 + 12 + 4 + 16);
    EXPECT_DOUBLE_EQ(linha.V("vr_irrf"), 3.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_sat"), 4.00);
    EXPECT_DOUBLE_EQ(linha.V("vr_subtotal"), 87.50);
    // Family allowance of 31 and 32 only (67,04), less than the 80,50 of INSS.
    EXPECT_DOUBLE_EQ(linha.V("vr_salario_familia"), 67.04);
    EXPECT_DOUBLE_EQ(linha.V("vr_total"), 20.46);

    EXPECT_THROW(m.eSocial_DAE_Rescisao("7", "2024-03-15", "", true, false, false, false, false, 0, false),
                 std::exception);
    rk::DefineSeamRelatorio(&seam);
    EXPECT_EQ(m.eSocial_DAE_Rescisao("7", "15/03/2024", "", true, false, false, false, false, 0, false),
              PastaWork + "2024_03_Espelho_DAE_Rescisao_JoseSilva.pdf");
}

TEST_F(EspelhosDAE, GuiaRescisoriaPorMotivo)
{
    TfReports m;
    SeamLinhas linha(m.cdsDAEGuiaRescisoria);
    rk::DefineSeamRelatorio(&linha);
    Grava({2024, 3, 32, 7.50, 8.00, 0.80, 112.96, 45.18, 0, 0, 1412, 0, "07.04.2024"});
    Grava({2024, 3, 33, 0, 0, 0, 112.96, 45.18, 0, 0, 1412});
    Grava({2024, 3, 34, 0, 0, 0, 28.24, 11.30, 0, 0, 353});

    struct Caso {
        const char* motivo;
        double recolher, compensatorioRescisao;
    };
    const Caso casos[] = {
        // Collected on the guide, compensation included.
        {"02 Despedida sem justa causa, pelo empregador", 355.82, 45.18},
        // The end of a fixed term: its 3,2 % is due as well (only who withdraws it differs).
        {"06 Extinção normal do contrato de trabalho por prazo determinado", 355.82, 45.18},
        // Collected with the month's eSocial summary instead.
        {"01 Despedida por justa causa, pelo empregador", 0, 0},
        {"07 Rescisão contratual a pedido do empregado", 0, 0},
        {"10 Rescisão do contrato de trabalho por falecimento do empregado", 0, 0},
    };
    for (const Caso& c : casos) {
        Rescisao(c.motivo);
        m.eSocial_DAE_GuiaRescisoria("7", "15/03/2024", "", false, false, true, false, false, 1, false);
        EXPECT_DOUBLE_EQ(linha.V("vr_recolher"), c.recolher) << c.motivo;
        EXPECT_DOUBLE_EQ(linha.V("vr_fgts_comp_rescisao"), c.compensatorioRescisao) << c.motivo;
    }
    Rescisao("02 Despedida sem justa causa, pelo empregador");
    m.eSocial_DAE_GuiaRescisoria("7", "15/03/2024", "", false, false, true, false, false, 1, false);
    EXPECT_DOUBLE_EQ(linha.V("vr_base_verbas"), 1412);
    EXPECT_DOUBLE_EQ(linha.V("vr_fgts_decimo"), 28.24);
    EXPECT_DOUBLE_EQ(linha.V("vr_fgts_comp_decimo"), 11.30);
    EXPECT_EQ(linha.T("dt_vencimento"), " 07/04/2024 ");
    EXPECT_EQ(linha.T("origem"), "Guia Rescisória");

    // No termination stored: no reason rule, the amounts as stored.
    Executa({"delete from RESCISAO"});
    m.eSocial_DAE_GuiaRescisoria("7", "15/03/2024", "", false, false, true, false, false, 1, false);
    EXPECT_DOUBLE_EQ(linha.V("vr_recolher"), 355.82);

    rk::DefineSeamRelatorio(&seam);
    const QString pdf = PastaWork + "2024_03_Espelho_DAE_GuiaRescisoria_JoseSilva.pdf";
    EXPECT_EQ(m.eSocial_DAE_GuiaRescisoria("7", "15/03/2024", "", true, false, false, false, false, 0, false), pdf);
    EXPECT_TRUE(PdfLegivelCom(pdf, "355,82"));
    GravaImagens(pdf, "eSocial_DAE_GuiaRescisoria");
}
