#include "bancodocumentos.h"

// The eSocial DAE mirror of a 13th-salary instalment, read from the SIMPLES rows the
// 13th-salary run stores (reference 21 first instalment, 22 second).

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

    // The second instalment stored in November: its FGTS goes with December's.
    Simples(11, 22);
    Previa(m, "2", "11");
    EXPECT_EQ(Var(m, "MsgFGTS"), "Obs.: FGTS sobre Décimo será recolhido em dezembro.");
    const QString texto = seam.chamadas.back().texto;
    // Subtotal 100 + 120 + 12 + 120 + 48 = 400,00, less 30,00; income tax left out.
    for (const char* valor : {"400,00", "370,00", "30,00", "1.500,00", "07/01/2025", "Décimo - Novembro/2024"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(valor))) << valor;
    EXPECT_FALSE(texto.contains("7,50"));

    // Paid in December: collected this month. The first instalment reads reference 21.
    Simples(12, 22);
    Previa(m, "2", "12");
    EXPECT_EQ(Var(m, "MsgFGTS"), "Obs.: FGTS sobre Décimo será recolhido neste mês.");
    Previa(m, "1", "11");
    EXPECT_EQ(Var(m, "MsgFGTS"), "");
    Simples(11, 21);
    Previa(m, "1", "11");
    EXPECT_EQ(Var(m, "MsgFGTS"), "Obs.: FGTS sobre Décimo será recolhido neste mês.");

    // Written under its default name; the table is left empty.
    EXPECT_EQ(m.eSocial_DAE_Decimo("7", "2", "2024", "12", "", true, false, false, false, false, 0, true),
              PastaWork + "2024_12_Espelho_DAE_Decimo_JoseSilva.pdf");
    EXPECT_TRUE(PdfLegivelCom(PastaWork + "2024_12_Espelho_DAE_Decimo_JoseSilva.pdf", "ESPELHO DO DAE"));
    EXPECT_EQ(m.cdsDAE->RecordCount(), 0);
    GravaImagens(PastaWork + "2024_12_Espelho_DAE_Decimo_JoseSilva.pdf", "eSocial_DAE_Decimo");
}
