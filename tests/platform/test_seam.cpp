/*
 * Checks the scripted seam's answers to messages, the desktop seam's printing when no printer
 * exists, and the rewriting of file filters for the dialog.
 */
#include "platform/seam.h"
#include "testutil.h"
#include <QPrinterInfo>
#include <gtest/gtest.h>

TEST(Seam, RoteiroRespondeEPadraoQuandoVazio)
{
    auto& s = SeamTeste();
    s.respostas.push_back(plat::mrNo);
    EXPECT_EQ(plat::seam().Mensagem({plat::TipoDialogo::Confirmacao, "", "Continuar?",
                                     plat::mbYes | plat::mbNo, plat::mbYes}), plat::mrNo);
    // The one queued answer was used by the first call, so this one gets the default button: mbYes
    // comes back as mrYes.
    EXPECT_EQ(plat::seam().Mensagem({plat::TipoDialogo::Confirmacao, "", "De novo?",
                                     plat::mbYes | plat::mbNo, plat::mbYes}), plat::mrYes);
    ASSERT_EQ(s.Mensagens().size(), 2);
    EXPECT_EQ(s.chamadas[0].titulo, QString::fromUtf8("Confirmação"));
}

TEST(Seam, ImpressaoSemImpressoraFalhaSemAbrirJanela)
{
    // A default printer would take the call past the failure tested here.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    plat::SeamDesktop desktop;
    EXPECT_FALSE(desktop.ImprimeTexto({QStringLiteral("linha")}, QStringLiteral("Título")));
}

TEST(Seam, FiltroDoProgramaViraOFiltroDoDialogo)
{
    // Semicolons inside the parentheses become spaces and *.* becomes *, while the ;; between two
    // filters stays.
    const std::pair<const char*, const char*> casos[] = {
        {"Arquivos PDF (*.pdf)", "Arquivos PDF (*.pdf)"},
        {"Arquivos XLS (*.xlsX;*.xls)", "Arquivos XLS (*.xlsX *.xls)"},
        {"Arquivos Word (*.docx;*.doc;*.rtf)", "Arquivos Word (*.docx *.doc *.rtf)"},
        {"Todos (*.*)", "Todos (*)"},
        {"Arquivos (*)", "Arquivos (*)"},
        {"Textos (*.txt *.csv);;Todos (*.*)", "Textos (*.txt *.csv);;Todos (*)"},
        {"", ""},
    };
    for (const auto& [programa, dialogo] : casos)
        EXPECT_EQ(plat::FiltroQt(QString::fromUtf8(programa)), QString::fromUtf8(dialogo)) << programa;
}
