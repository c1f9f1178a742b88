/*
 * Opens the welcome, information and version history windows and checks the setting they keep, the
 * text files they load and what they ask of the system. Opening documents or addresses, printing
 * and messages are recorded in SeamTeste().chamadas, and resultadoShell and resultadoImpressao
 * decide how those requests appear to end. The fixture loads the version data, sets up the folders
 * and registers the windows before a test creates its own. Files a window should find are written
 * before that window is created.
 */
#include "core/base/global.h"
#include "core/base/ini.h"
#include "shell/ajuda/manualpdf.h"
#include "shell/controles/painelgradiente.h"
#include "shell/principal/registrojanelas.h"
#include "shell/dialogos/uinformacoes.h"
#include "shell/principal/umain.h"
#include "shell/dialogos/uwelcome.h"
#include "testutil.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// As plain text this reads "Leia-me do programa" and a line break: the bold group leaves no mark,
// the space after \b only ends the control word, and \par gives the break.
const QByteArray kLeiame = "{\\rtf1\\ansi {\\b Leia-me} do programa\\par}";

class JanelasAjuda : public ::testing::Test {
protected:
    void SetUp() override
    {
        LeInformacoesVersao();
        InicializaPastas();
        RegistraJanelasPadrao();
    }
    // A handler may capture a test's local variables by reference, so it must not outlive the
    // test.
    void TearDown() override { DefineExibidorModal(nullptr); }
    // Reads the setting from the file at each call, not from the window. The default "?" tells a
    // missing key apart from "S" and "N".
    QString Welcome()
    {
        QString v;
        LeIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", v, "?");
        return v;
    }
};

} // namespace

TEST_F(JanelasAjuda, BemVindoGuardaAEscolhaDeExibir)
{
    std::unique_ptr<TfWelcome> w(TfzForm::Cria<TfWelcome>());
    EXPECT_EQ(w->windowTitle(), "Bem-vindo");
    EXPECT_EQ(w->objectName(), "fWelcome");
    EXPECT_EQ(w->size(), QSize(580, 480));
    w->Show();
    EXPECT_TRUE(w->chkExibirWelcome->isChecked());
    // A check box reacts on its box and label, not over its whole width, so the click is aimed
    // near the left edge instead of the centre.
    QTest::mouseClick(w->chkExibirWelcome, Qt::LeftButton, {}, QPoint(5, w->chkExibirWelcome->height() / 2));
    EXPECT_EQ(Welcome(), "N");
    QTest::mouseClick(w->chkExibirWelcome, Qt::LeftButton, {}, QPoint(5, w->chkExibirWelcome->height() / 2));
    EXPECT_EQ(Welcome(), "S");

    // The setting changes while the window already exists, so Show has to read it again instead of
    // relying on the state from the first time.
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    w->hide();
    w->Show();
    EXPECT_FALSE(w->chkExibirWelcome->isChecked());
    EXPECT_EQ(Welcome(), "N");   // showing writes nothing
}

TEST_F(JanelasAjuda, BemVindoAbreManualSiteEAtualizacao)
{
    std::unique_ptr<TfWelcome> w(TfzForm::Cria<TfWelcome>());
    w->Show();
    // No manual yet: the program writes it from its pages and opens it.
    QTest::mouseClick(w->pnlGuide, Qt::LeftButton);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    ASSERT_EQ(SeamTeste().Contagem("documento"), 1);
    // The latest recorded call is at the back of the list.
    EXPECT_EQ(SeamTeste().chamadas.back().texto, PastaHelp + "Larivesco.pdf");
    EXPECT_EQ(VersaoManualPDF(PastaHelp + "Larivesco.pdf"), AppProductVersion);

    QTest::mouseClick(w->pnlWebSite, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().chamadas.back().tipo, "url");
    EXPECT_EQ(SeamTeste().chamadas.back().texto, TfWelcome::EnderecoSite());

    // A system with no program for PDF files and no browser says so.
    SeamTeste().chamadas.clear();
    // From here requests to the system report failure, and each handler must name what it could
    // not open; the value is put back below.
    SeamTeste().resultadoShell = false;
    w->pnlGuideClick();
    w->pnlWebSiteClick();
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList({"Não foi possível abrir o arquivo!\n" + PastaHelp +
                               "Larivesco.pdf\nNenhum programa deste sistema abre arquivos deste tipo.",
                           "Não foi possível abrir o endereço " + TfWelcome::EnderecoSite() +
                               ".\nNenhum navegador foi encontrado neste sistema."}));
    SeamTeste().resultadoShell = true;

    QStringList modais;
    // Takes the place of running the window modally: it notes the name and answers OK at once, so
    // the test does not block.
    DefineExibidorModal([&](QWidget* j) {
        modais << j->objectName();
        return int(plat::mrOk);
    });
    // An arbitrary mark: the modal window may use its own help context, but the earlier one must
    // be in force again afterwards.
    HelpContextPadrao = 123;
    QTest::mouseClick(w->pnlNewVersion, Qt::LeftButton);
    EXPECT_EQ(modais, QStringList{"fAtualizarVersao"});
    EXPECT_EQ(HelpContextPadrao, 123);
    // The closed window leaves the registry only once pending events have run.
    QApplication::processEvents();
    EXPECT_EQ(Janela("fAtualizarVersao"), nullptr);
}

TEST_F(JanelasAjuda, MaoFicaAteOMousePassarPeloPainelBranco)
{
    std::unique_ptr<TfWelcome> w(TfzForm::Cria<TfWelcome>());
    w->Show();
    w->PainelMouseMove();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // Qt stacks override cursors, so pushing a second hand here would leave one behind after the
    // single restore and the null check below would fail.
    w->PainelMouseMove();          // a second panel: still one hand
    w->pnlCentralMouseMove();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    w->PainelMouseMove();
    w.reset();                     // closing the window gives the cursor back
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(JanelasAjuda, InformacoesLeOLeiameAoLadoDoExecutavel)
{
    GravaArquivo(PastaExecutavelTeste() + "leiame.rtf", kLeiame);
    std::unique_ptr<TfInformacoes> w(TfzForm::Cria<TfInformacoes>());
    EXPECT_EQ(w->windowTitle(), "Informações Gerais");
    EXPECT_EQ(w->HelpContext, 730);
    // With no copy in the current folder, the one beside the executable is chosen.
    EXPECT_EQ(w->uz_leiame(), PastaExecutavelTeste() + "leiame.rtf");
    w->Show();
    EXPECT_EQ(w->RzRichLeiame->toPlainText(), "Leia-me do programa\n");
    // No licence file was written, so the tab shows a fixed phrase instead of staying blank.
    EXPECT_EQ(w->RzRichLicenca->toPlainText(), "Sem texto disponível...");
    EXPECT_EQ(w->RzPageControl->currentIndex(), 0);

    // The current folder's copy wins.
    GravaArquivo(PastaTeste() + "leiame.rtf", "{\\rtf1 Local}");
    std::unique_ptr<TfInformacoes> outra(TfzForm::Cria<TfInformacoes>());
    outra->Show();
    EXPECT_EQ(outra->RzRichLeiame->toPlainText(), "Local");
}

TEST_F(JanelasAjuda, HistoricoSoOlhaAPastaCorrente)
{
    GravaArquivo(PastaExecutavelTeste() + "historico_versoes.rtf", "{\\rtf1 Do executavel}");
    std::unique_ptr<TfHistoricoVersoes> w(TfzForm::Cria<TfHistoricoVersoes>());
    EXPECT_EQ(w->windowTitle(), "Histórico de Versões");
    EXPECT_EQ(w->HelpContext, 750);
    w->Show();
    // The file beside the executable is ignored, unlike for the read-me, and the built-in text is
    // shown.
    EXPECT_EQ(w->RzRichHistorico->toPlainText(), TfHistoricoVersoes::HistoricoEmbutido());
    EXPECT_TRUE(w->RzRichHistorico->toPlainText().startsWith("Versão " + AppFileVersion + " - "));
    EXPECT_EQ(w->RzRichNotas->toPlainText(), TfHistoricoVersoes::NotasEmbutidas());

    GravaArquivo(PastaTeste() + "notas_versoes.rtf", "{\\rtf1 Notas locais}");
    std::unique_ptr<TfHistoricoVersoes> outra(TfzForm::Cria<TfHistoricoVersoes>());
    outra->Show();
    EXPECT_EQ(outra->RzRichNotas->toPlainText(), "Notas locais");
}

TEST_F(JanelasAjuda, ImprimeAAbaVisivelPeloDialogoDoSistema)
{
    // The last part of the current path, cut at the first dot: a folder "abc.X1" gives "abc". The
    // print titles end with it.
    const QString sufixo = QDir(QDir::currentPath()).dirName().section('.', 0, 0);
    std::unique_ptr<TfInformacoes> w(TfzForm::Cria<TfInformacoes>());
    w->Show();
    w->RzRichLeiame->setPlainText("Primeira linha\nSegunda linha\n");
    w->btnImprimir->click();
    // The tab in front decides the title and text printed, so tab 1 gives the licence terms here
    // and the notes in the history window.
    w->RzPageControl->setCurrentIndex(1);
    w->btnImprimir->click();
    std::unique_ptr<TfHistoricoVersoes> h(TfzForm::Cria<TfHistoricoVersoes>());
    h->Show();
    h->RzPageControl->setCurrentIndex(1);
    h->btnImprimir->click();
    // Every print goes through the system's print dialog (a printer or a PDF
    // file), never straight to a default printer that may not exist.
    EXPECT_EQ(SeamTeste().Contagem("imprimir"), 0);
    QStringList titulos;
    // The list also holds calls of other kinds, so only the print dialogs are picked out.
    for (const auto& c : SeamTeste().chamadas)
        if (c.tipo == "dialogoimpressao") titulos << c.titulo;
    EXPECT_EQ(titulos, QStringList({"Informações Gerais - " + sufixo, "Termos de Licenciamento - " + sufixo,
                                    "Notas - " + sufixo}));
    // What is printed is the title, a blank line and the tab's text without its final line break.
    EXPECT_EQ(SeamTeste().chamadas[0].texto, "Informações Gerais - " + sufixo + "\n\nPrimeira linha\nSegunda linha");
    EXPECT_TRUE(SeamTeste().chamadas.back().texto.contains("Notas de versão"));
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());

    // Cancelled in the dialog: nothing to say; failed: said.
    SeamTeste().resultadoImpressao = plat::ResultadoImpressao::Cancelado;
    h->btnImprimir->click();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    SeamTeste().resultadoImpressao = plat::ResultadoImpressao::Falhou;
    h->btnImprimir->click();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Erro durante a impressão"});
}
