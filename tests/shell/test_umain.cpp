/*
 * Drives the main window as a user would: actions, menus, side bar, tabs, keys and mouse, then
 * looks at the windows, the tabs and the preference files left behind. Actions open registered
 * windows inside an MDI area, and those meant for a tab get one in the strip. The fixture swaps
 * the showing of modal dialogs for a recorder and clears the global hooks after the test.
 * Questions, file dialogs and started programs go through the test seam, which records the calls
 * and returns prepared answers. Closing only posts the deletion, so the events have to be
 * processed before a window counts as gone.
 */
#include "core/base/global.h"
#include "core/base/ini.h"
#include "platform/excecao.h"
#include "shell/principal/aguarde.h"
#include "shell/principal/barragrupos.h"
#include "shell/controles/bzbutton.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/imagens.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/temas.h"
#include "shell/ajuda/uajuda.h"
#include "shell/principal/umain.h"
#include "testutil.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <functional>
#include <QMenu>
#include <QSplitter>
#include <QTabBar>
#include <QStyleFactory>
#include <QTest>
#include <QTreeView>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// processEvents() alone does not deliver deleteLater() requests made outside an event loop, so
// they are sent explicitly. Three rounds, because deleting a window may post further events or
// deletions.
void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// The hooks set here and in the tests are global, while the lambdas in them point to the fixture
// or to a test's local variables.
class Principal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Version and folders are global data that the main window relies on when it is created,
        // so they are filled in first.
        LeInformacoesVersao();
        InicializaPastas();
        // Takes the place of exec(): notes the dialog and answers OK at once, so an action that
        // opens a modal dialog returns without anyone closing it.
        DefineExibidorModal([this](QWidget* w) {
            modais << w->objectName();
            instanciasModais << w;
            return int(plat::mrOk);
        });
    }
    void TearDown() override
    {
        // Clearing the hooks is not optional: a later test would otherwise call a lambda whose
        // captured variables no longer exist.
        DefineExibidorModal(nullptr);
        DefineVerificacaoBanco(nullptr);
        DefineImportacoesSilenciosas(nullptr);
        DefineFechamentoConexao(nullptr);
        DefineBancoNovo(nullptr);
    }

    // Returns the window still hidden. The first showing runs the database check and the imports,
    // so a test sets its hooks and decides for itself when that happens.
    std::unique_ptr<TfMain> Cria()
    {
        auto m = std::make_unique<TfMain>();
        m->resize(1200, 800);
        return m;
    }

    QStringList Abas(TfMain& m)
    {
        QStringList r;
        for (int i = 0; i < m.MainPageControl->count(); ++i) r << m.MainPageControl->tabText(i);
        return r;
    }

    // The "?" stands for a key that is missing, which keeps it apart from one stored empty.
    QString Uxp(const QString& secao, const QString& chave)
    {
        QString v;
        LeIni(PastaTeste() + "uxPreferences.ini", secao, chave, v, "?");
        return v;
    }

    QStringList modais;
    // QPointer turns null once the dialog is destroyed. This is how a test tells a dialog freed
    // after use from one that is kept.
    QList<QPointer<QWidget>> instanciasModais;
};

} // namespace

// Goes through the actions without naming them, so an action added later is covered as well.
TEST_F(Principal, CadaAcaoComAbaAbreUmaAbaComATituloDaJanelaEReusaNoSegundoUso)
{
    auto m = Cria();
    int abertas = 0;
    for (QAction* a : m->Acoes()) {
        if (a->objectName() == "acSair") continue;
        const int antes = m->MainPageControl->count();
        a->trigger();
        // No new tab means that this action opens something else, such as a dialog or a window
        // without a tab; it is not counted.
        if (m->MainPageControl->count() == antes) continue;
        ++abertas;
        ASSERT_EQ(m->MainPageControl->count(), antes + 1) << a->objectName().toStdString();
        const QString nome = m->NomeAba(antes);
        QWidget* w = Janela(nome);
        ASSERT_NE(w, nullptr) << nome.toStdString();
        EXPECT_EQ(w->objectName(), nome);
        EXPECT_EQ(m->MainPageControl->tabText(antes), ProcuraJanela(nome)->Titulo);
        EXPECT_EQ(m->MainPageControl->currentIndex(), antes);
        EXPECT_NE(m->SubJanela(w), nullptr);

        // The second use must find the window by its name and bring it up: same count, same
        // pointer.
        a->trigger();
        EXPECT_EQ(m->MainPageControl->count(), antes + 1) << a->objectName().toStdString();
        EXPECT_EQ(Janela(nome), w);
    }
    // Every window registered to show in a tab is reached by an action.
    int comAba = 0;
    for (const QString& n : JanelasRegistradas()) comAba += ProcuraJanela(n)->Exibicao == ExibicaoJanela::Aba;
    // The actions that opened a tab are counted against the register; a registered window that no
    // action reaches makes the numbers differ.
    EXPECT_EQ(abertas, comAba);
    // The total is fixed here on purpose of the comparison with the register: registering another
    // tab window means raising it.
    EXPECT_EQ(comAba, 50);
}

TEST_F(Principal, TituloEImagemDaAbaVemDaJanela)
{
    auto m = Cria();
    m->Acao("acProcessarDecimo")->trigger();
    EXPECT_EQ(Abas(*m), QStringList{"Processar Décimo Terceiro Salário"});
    m->Acao("acHistoricoVersoes")->trigger();
    EXPECT_EQ(m->MainPageControl->tabText(1), "Histórico de Versões");
    // Icons are compared by cache key, that is, by being the same picture. The tab shows picture
    // 29, from the window, although the action that opened it has picture 39.
    EXPECT_EQ(m->MainPageControl->tabIcon(1).cacheKey(), ImagemLista(29).cacheKey());
    EXPECT_EQ(m->Acao("acHistoricoVersoes")->icon().cacheKey(), ImagemLista(39).cacheKey());
    m->Acao("acSuspenderContrato")->trigger();
    // A window without a picture gives a tab without one; the action's picture is not borrowed.
    EXPECT_TRUE(m->MainPageControl->tabIcon(2).isNull());
    // The window shown sets its own help context for F1.
    m->show();
    m->Acao("acSalarioMinimo")->trigger();
    EXPECT_EQ(m->MainPageControl->tabText(3), "Registrar Salário Mínimo");
    EXPECT_EQ(HelpContextPadrao, 330);
}

// Covers the life of a window reached by name: the first use creates it, the second reuses it, and
// after closing, the name must lead to nothing until a new one is created.
TEST_F(Principal, FecharLimpaAReferenciaEOTerceiroUsoCriaOutraJanela)
{
    auto m = Cria();
    m->Acao("acProcessarSalarios")->trigger();
    m->Acao("acProcessarSalarios")->trigger();
    // A QPointer, as the address alone could not show that the window was deleted.
    QPointer<QWidget> primeira = Janela("fProcessarSalario");
    ASSERT_TRUE(primeira);
    // Two uses of the action, one frame in the area.
    EXPECT_EQ(m->AreaMdi->subWindowList().size(), 1);

    m->mnuFecharJanelaClick();
    Processa();
    EXPECT_FALSE(primeira);
    EXPECT_EQ(Janela("fProcessarSalario"), nullptr);
    EXPECT_EQ(m->MainPageControl->count(), 0);
    EXPECT_TRUE(m->AreaMdi->subWindowList().isEmpty());

    m->Acao("acProcessarSalarios")->trigger();
    EXPECT_NE(Janela("fProcessarSalario"), nullptr);
    EXPECT_EQ(Abas(*m), QStringList{"Processar Salários"});
}

TEST_F(Principal, FecharTodasAsJanelasPerguntaEObedece)
{
    auto m = Cria();
    m->FormActivate();   // no tab yet: the welcome window opens
    ASSERT_NE(Janela("fWelcome"), nullptr);
    m->Acao("acCadastrarEmpregado")->trigger();
    m->Acao("acProcessarFerias")->trigger();
    m->Acao("acRotinasEspeciais")->trigger();
    // Three windows were opened but there are two tabs: the special routines show in a window
    // without one.
    ASSERT_EQ(m->MainPageControl->count(), 2);

    // The next question is answered from this list, so it has to be filled before the menu item is
    // triggered.
    SeamTeste().respostas = {plat::mrNo};
    m->mnuFecharTodasJanelas->trigger();
    Processa();
    ASSERT_EQ(SeamTeste().Mensagens(), QStringList{"Fechar todas as janelas?"});
    EXPECT_EQ(SeamTeste().chamadas[0].botoes, plat::mbYes | plat::mbNo);
    EXPECT_EQ(SeamTeste().chamadas[0].padrao, plat::mbYes);
    // After "No" nothing may have been closed.
    EXPECT_EQ(m->MainPageControl->count(), 2);

    SeamTeste().respostas = {plat::mrYes};
    m->mnuFecharTodasJanelas->trigger();
    Processa();
    // After "Yes" the windows that own a tab go, and the lines below show that the others are left
    // alone.
    EXPECT_EQ(m->MainPageControl->count(), 0);
    EXPECT_EQ(Janela("fCadastrarEmpregado"), nullptr);
    EXPECT_EQ(Janela("fProcessarFerias"), nullptr);
    // Windows without a tab stay.
    EXPECT_NE(Janela("fWelcome"), nullptr);
    EXPECT_NE(Janela("fRotinasEspeciais"), nullptr);
}

TEST_F(Principal, ItemDeFormularioSelecionaONoPeloTag)
{
    auto m = Cria();
    QMenu* adm = m->Menu("mnuFormulariosAdministrativos");
    ASSERT_NE(adm, nullptr);
    // The items are used by position below, so the count is made sure of first.
    ASSERT_EQ(adm->actions().size(), 10);
    adm->actions()[0]->trigger();
    adm->actions()[1]->trigger();   // "Carta de Advertência", already open
    EXPECT_EQ(adm->actions()[1]->text(), "Carta de Advertência");
    // Both items lead to the same window: the second use adds no tab and only moves the selection
    // in the tree.
    EXPECT_EQ(Abas(*m), QStringList{"Formulários Administrativos"});
    auto* arvore = Janela("fFormulariosAdministrativos")->findChild<QTreeView*>("RzTreeView");
    ASSERT_NE(arvore, nullptr);
    // Item 1 of the menu selects row 1 of the tree, counting from zero in both; the text checks
    // that the two lists are in the same order.
    EXPECT_EQ(arvore->currentIndex().row(), 1);
    EXPECT_EQ(arvore->currentIndex().data().toString(), "Carta de Advertência");

    m->Menu("mnuFormulariosEsocial")->actions()[7]->trigger();
    auto* esocial = Janela("fFormularios_eSocial")->findChild<QTreeView*>("RzTreeView");
    EXPECT_EQ(esocial->currentIndex().data().toString(), "Extrato Anual de Salários");
    EXPECT_EQ(m->MainPageControl->count(), 2);
}

TEST_F(Principal, TrocarOTemaGravaOEstiloFechaAsTarefasEMantemOBemVindo)
{
    // Counts the runs of the database check. It must stay at one, including after the hide and
    // show at the end.
    int verificacoes = 0;
    DefineVerificacaoBanco([&] { ++verificacoes; });
    auto m = Cria();
    m->show();
    EXPECT_EQ(verificacoes, 1);
    m->FormActivate();
    m->Acao("acCadastrarEmpregador")->trigger();
    QPointer<QWidget> tarefa = Janela("fCadastrarEmpregador");
    QPointer<QWidget> welcome = Janela("fWelcome");
    ASSERT_TRUE(tarefa && welcome);

    // The menu shows the theme under a Portuguese caption, while the preferences keep the style's
    // own name: "Café" is stored as "Smokey Quartz Kamri".
    QAction* cafe = nullptr;
    for (QAction* a : m->Menu("mnuTema")->actions())
        if (a->text() == "Café") cafe = a;
    ASSERT_NE(cafe, nullptr);
    EXPECT_FALSE(TbzDBGrid::EstiloVisual);
    // Buttons open the help through this callback, which is set by the time the main window
    // exists.
    EXPECT_TRUE(bool(TbzCustomButton::AbreAjuda));
    cafe->trigger();
    Processa();
    EXPECT_EQ(Uxp("Theme", "SkinName"), "Smokey Quartz Kamri");
    EXPECT_EQ(TemaAtual, "Smokey Quartz Kamri");
    EXPECT_EQ(EstiloAtual(), "Smokey Quartz Kamri");
    EXPECT_TRUE(cafe->isChecked());
    // Grids take their stripes from the theme.
    EXPECT_TRUE(TbzDBGrid::EstiloVisual);
    // Changing the theme closes the windows that have tabs; the welcome window survives as the
    // same object, not as a new one.
    EXPECT_FALSE(tarefa);
    EXPECT_EQ(m->MainPageControl->count(), 0);
    EXPECT_TRUE(welcome);
    m->hide();
    m->show();
    EXPECT_EQ(verificacoes, 1);
}

TEST_F(Principal, TemaGuardadoDesconhecidoNaoMudaNada)
{
    // A first run with a known theme, so that there is an active style for the unknown name to
    // leave alone. The window dies at the end of the block, but the style belongs to the
    // application and remains.
    GravaIni(PastaTeste() + "uxPreferences.ini", "Theme", "SkinName", "Metropolis UI Green");
    {
        auto m = Cria();
        EXPECT_EQ(EstiloAtual(), "Metropolis UI Green");
    }
    // The palette is kept for comparison, as a half-applied style could change the colours without
    // changing the name.
    const QPalette antes = QApplication::palette();
    GravaIni(PastaTeste() + "uxPreferences.ini", "Theme", "SkinName", "Estilo Inexistente");
    auto m = Cria();
    EXPECT_EQ(EstiloAtual(), "Metropolis UI Green");
    EXPECT_EQ(QApplication::palette(), antes);
    // No item may be ticked: the stored name matches none of them, even though a style is still in
    // force.
    for (QAction* a : m->Menu("mnuTema")->actions()) EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
    QStringList legendas;
    for (QAction* a : m->Menu("mnuTema")->actions()) legendas << a->text();
    EXPECT_EQ(legendas, QStringList({"Windows", "Azul", "Azul Metrópolis", "Branco", "Café", "Cinza", "Prata",
                                     "Safira", "Verde Metrópolis"}));
}

TEST_F(Principal, TemaDesconhecidoNaPrimeiraExecucaoDeixaAsGradesSemEstilo)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Theme", "SkinName", "Estilo Inexistente");
    auto m = Cria();
    EXPECT_EQ(EstiloAtual(), "Windows");
    // No visual style is active, so the grids keep the system's colours.
    EXPECT_FALSE(TbzDBGrid::EstiloVisual);
}

TEST_F(Principal, BarraLateralGuardaGruposELarguraEntreExecucoes)
{
    {
        auto m = Cria();
        // With nothing stored yet, the groups start open.
        for (TGrupoBarra* g : m->RzGroupBar->Grupos()) EXPECT_TRUE(g->Aberto()) << g->objectName().toStdString();
        // As wide as its longest caption needs, 250 at least.
        EXPECT_GE(MainLarguraPainel, 250);
        // The first width is also the panel's maximum, so the user can make the bar narrower but
        // not wider.
        EXPECT_EQ(MainLarguraPainel, m->RzSizePanel->maximumWidth());
        m->show();
        m->RzGroupBar->Grupos()[1]->Cabecalho()->click();
        // The splitter gets sizes for both sides; the first, 180, is the one that must be stored.
        m->Divisor->setSizes({180, 1000});
        // Closing writes the state of the bar, and the end of the block destroys the window, so
        // the next one can only know it from the file.
        m->close();
    }
    EXPECT_EQ(Uxp("RzGroupBar", "grpCadastroOpened"), "1");
    // "0" is the second group, closed by the click on its header.
    EXPECT_EQ(Uxp("RzGroupBar", "grpRegistrosOpened"), "0");
    EXPECT_EQ(Uxp("RzGroupBar", "grpProcessamentoOpened"), "1");
    EXPECT_EQ(Uxp("RzGroupBar", "RzSizePanel"), "180");
    {
        auto m = Cria();
        QStringList abertos;
        for (TGrupoBarra* g : m->RzGroupBar->Grupos())
            if (g->Aberto()) abertos << g->objectName();
        EXPECT_EQ(abertos, QStringList({"grpCadastro", "grpProcessamento"}));
        // The stored width is checked after the showing, when the splitter has been laid out.
        m->show();
        EXPECT_EQ(m->RzSizePanel->width(), 180);
    }
    // A width above the panel's maximum is held at it.
    GravaIni(PastaTeste() + "uxPreferences.ini", "RzGroupBar", "RzSizePanel", "400");
    auto m = Cria();
    m->show();
    EXPECT_EQ(m->RzSizePanel->width(), m->RzSizePanel->maximumWidth());
}

TEST_F(Principal, VersaoNovaApagaPosicoesELargurasUmaVez)
{
    const QString c = PastaTeste();
    // Creates two position files, a file of column widths and an unrelated file in the same
    // folder. The last one has to survive, which shows that the folder is not simply emptied.
    auto semeia = [&] {
        GravaArquivo(c + "rzPreferences.ini", "[fXFormState]\nLeft=1\n");
        GravaArquivo(c + "dxPreferences.ini", "x");
        GravaArquivo(c + "Perfis/fX.DBGrid.txt", "100;-1");
        GravaArquivo(c + "Perfis/nota.dat", "fica");
    };
    semeia();
    // A stored version other than the program's own is what sets off the clean-up. Creating the
    // main window is enough; it need not be shown.
    GravaIni(c + "uxPreferences.ini", "Interface", "ProductVersion", "221.0");
    { auto m = Cria(); }
    EXPECT_FALSE(QFileInfo::exists(c + "rzPreferences.ini"));
    EXPECT_FALSE(QFileInfo::exists(c + "dxPreferences.ini"));
    EXPECT_FALSE(QFileInfo::exists(c + "Perfis/fX.DBGrid.txt"));
    EXPECT_TRUE(QFileInfo::exists(c + "Perfis/nota.dat"));
    // The current version is written back, so the clean-up does not run again at the next start.
    EXPECT_EQ(Uxp("Interface", "ProductVersion"), AppProductVersion);

    // The same files again, now with the versions equal: nothing may be deleted.
    semeia();
    { auto m = Cria(); }
    EXPECT_TRUE(QFileInfo::exists(c + "rzPreferences.ini"));
    EXPECT_TRUE(QFileInfo::exists(c + "dxPreferences.ini"));
    EXPECT_TRUE(QFileInfo::exists(c + "Perfis/fX.DBGrid.txt"));
}

TEST_F(Principal, F1AbreOManualNaPaginaDaJanela)
{
    // Keeps the welcome window from opening, so that F1 finds no window but the main one.
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    auto m = Cria();
    EXPECT_EQ(HelpContextPadrao, 10);
    m->show();
    // No task window: the start page, never "Arquivo não encontrado!".
    QTest::keyClick(m.get(), Qt::Key_F1);
    ASSERT_NE(JanelaAjuda(), nullptr);
    EXPECT_EQ(JanelaAjuda()->PaginaAtual(), "inicio.html");
    EXPECT_EQ(JanelaAjuda()->windowTitle(), AppHelpTitle);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());

    // The key pressed in a task window: that window's page, in the same viewer.
    QPointer<TfAjuda> visualizador = JanelaAjuda();
    m->Acao("acCadastrarEmpregado")->trigger();
    QWidget* tarefa = Janela("fCadastrarEmpregado");
    // Qt sends help to the active window, so the test sets it by hand instead of depending on the
    // window manager.
    QApplication::setActiveWindow(m.get());
    QTest::keyClick(tarefa, Qt::Key_F1);
    // The viewer open already changes its page; a second one is not created.
    EXPECT_EQ(JanelaAjuda(), visualizador.data());
    EXPECT_EQ(JanelaAjuda()->PaginaAtual(), "cadastrar-empregado.html");

    // A modal dialog on top (the backup launcher tells the user to press F1): the
    // viewer comes over it, at the dialog's page, and can be used.
    QDialog dialogo(m.get());
    // A modal dialog blocks input to the other windows, the viewer included, unless the viewer
    // becomes modal as well. That is what the check of its modality is about.
    dialogo.setWindowModality(Qt::ApplicationModal);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    // Set by hand, as this plain dialog has no help context of its own to put there.
    HelpContextPadrao = 550;
    QTest::keyClick(&dialogo, Qt::Key_F1);
    ASSERT_NE(JanelaAjuda(), nullptr);
    EXPECT_EQ(JanelaAjuda()->PaginaAtual(), "backup-restore.html");
    EXPECT_EQ(JanelaAjuda()->windowModality(), Qt::ApplicationModal);
    // The viewer is closed before the dialog it lies over, the reverse of the order in which they
    // came up.
    JanelaAjuda()->close();
    dialogo.hide();
    Processa();

    // The task window closed, F1 starts from the beginning again.
    tarefa->close();
    Processa();
    QTest::keyClick(m.get(), Qt::Key_F1);
    ASSERT_NE(JanelaAjuda(), nullptr);
    EXPECT_EQ(JanelaAjuda()->PaginaAtual(), "inicio.html");

    // "Manual CHM" opens the start page too.
    JanelaAjuda()->AbrePagina("sobre.html");
    // The viewer was moved to another page just before, so the start page can only come from this
    // action.
    m->Acao("acManualCHM")->trigger();
    EXPECT_EQ(JanelaAjuda()->PaginaAtual(), "inicio.html");
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    // The manual opens in the program's own viewer: no document or process may have been handed to
    // the system.
    EXPECT_EQ(SeamTeste().Contagem("documento"), 0);
    EXPECT_EQ(SeamTeste().Contagem("processo"), 0);

    // Closing the main window closes the viewer with the other windows, and F1
    // belongs to the program no more.
    m->close();
    Processa();
    EXPECT_EQ(JanelaAjuda(), nullptr);
    // After the closing F1 must not bring the viewer back, although the window object still exists
    // and receives the key.
    QTest::keyClick(m.get(), Qt::Key_F1);
    Processa();
    EXPECT_EQ(JanelaAjuda(), nullptr);
}

TEST_F(Principal, PastaDeAjudaVemDoClienteIniMesmoVazia)
{
    // The key is there but empty, which counts as an answer: the folder stays empty and the file
    // names have no path in front of them.
    GravaArquivo(PastaTeste() + "cliente.ini", "[CurrentVersion]\nHelpDir=\n");
    { auto m = Cria(); }
    EXPECT_EQ(PastaHelp, "");
    EXPECT_EQ(ArquivoHelpCHM, "Larivesco.chm");
    EXPECT_EQ(ArquivoHelpPDF, "Larivesco.pdf");

    GravaArquivo(PastaTeste() + "cliente.ini", "[CurrentVersion]\nHelpDir=/opt/ajuda\n");
    { auto m = Cria(); }
    // The folder was given without a final slash; one is put between it and the file name.
    EXPECT_EQ(ArquivoHelpPDF, "/opt/ajuda/Larivesco.pdf");
}

TEST_F(Principal, PrimeiraExibicaoVerificaOBancoEImportaUmaVezSo)
{
    QStringList ordem;
    // Both hooks write to the same list, so it shows the order as well as the number of calls.
    DefineVerificacaoBanco([&] { ordem << "banco"; });
    DefineImportacoesSilenciosas([&] { ordem << "importa"; });
    auto m = Cria();
    // Creating the window must not touch the database; only showing it does.
    EXPECT_TRUE(ordem.isEmpty());
    m->show();
    m->hide();
    m->show();
    // The check comes before the imports, and showing the window again runs neither of them.
    EXPECT_EQ(ordem, QStringList({"banco", "importa"}));
}

TEST_F(Principal, ErroNaVerificacaoEncerraASequenciaEOProgramaSegue)
{
    bool importou = false;
    // The hook throws the program's own exception type, whose text must reach the user as a
    // message. The imports that would follow are skipped, but the window stays open.
    DefineVerificacaoBanco([] { throw Exception("Erro ao ajustar Férias!"); });
    DefineImportacoesSilenciosas([&] { importou = true; });
    auto m = Cria();
    m->show();
    EXPECT_FALSE(importou);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Erro ao ajustar Férias!"});
    EXPECT_TRUE(m->isVisible());
}

TEST_F(Principal, AtivacaoMostraMensagemPendenteUmaVezEBemVindoSemAbas)
{
    // Set before the window exists, as startup code may have something to say before there is a
    // window to say it in.
    MensagemPendente = "Banco de dados mais novo que o programa!";
    auto m = Cria();
    m->FormActivate();
    // The second activation must repeat neither the message nor the welcome window.
    m->FormActivate();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Banco de dados mais novo que o programa!"});
    EXPECT_TRUE(MensagemPendente.isEmpty());
    QPointer<QWidget> w = Janela("fWelcome");
    ASSERT_TRUE(w);
    EXPECT_EQ(m->MainPageControl->count(), 0);   // no tab of its own
    EXPECT_NE(m->SubJanela(w), nullptr);
    // The global width follows the real width of the panel once the window is activated.
    EXPECT_EQ(MainLarguraPainel, m->RzSizePanel->width());

    // Closed here so that a welcome window found below could only be a new one.
    w->close();
    Processa();
    EXPECT_FALSE(w);
    // An open tab is enough to keep the welcome window from coming back on activation.
    m->Acao("acCadastrarFuncao")->trigger();
    m->FormActivate();
    EXPECT_EQ(Janela("fWelcome"), nullptr);      // a tab is open

    m->mnuFecharJanelaClick();
    Processa();
    // The preference is read at the activation, so changing it while the program runs takes
    // effect.
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    m->FormActivate();
    EXPECT_EQ(Janela("fWelcome"), nullptr);      // turned off
    m->Acao("acWelcome")->trigger();             // but still opens on request
    EXPECT_NE(Janela("fWelcome"), nullptr);
}

TEST_F(Principal, DialogosModaisPorUsoEPreferenciasMantidas)
{
    auto m = Cria();
    // Set to a known value before the dialog opens, so that a change can be put down to the
    // dialog.
    HelpContextPadrao = 10;
    m->Acao("acSobre")->trigger();
    EXPECT_EQ(modais, QStringList{"fSobre"});
    EXPECT_EQ(HelpContextPadrao, 700);
    Processa();
    // The recorder noted the dialog while it lived; the null pointer shows that it was destroyed
    // after use.
    EXPECT_FALSE(instanciasModais[0]);
    EXPECT_EQ(Janela("fSobre"), nullptr);

    m->Acao("acImportarAliquotasValores")->trigger();
    EXPECT_EQ(HelpContextPadrao, 660);
    EXPECT_FALSE(instanciasModais.back());   // released after use
    HelpContextPadrao = 10;
    m->Acao("acBackupRestore")->trigger();       // no tool beside the program: said, with where it was looked for
    // Still the two dialogs from before: without the tool the launcher is not opened, and the
    // message names the path that was tried.
    EXPECT_EQ(modais.size(), 2);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"A ferramenta de backup e restauração não foi encontrada:\n" +
                                                   PastaCorrente + "BackupRestore"});
    EXPECT_EQ(SeamTeste().chamadas.back().tipoDialogo, plat::TipoDialogo::Erro);
    // An empty file will do: its presence is all the launcher needs in order to open.
    GravaArquivo(PastaCorrente + "BackupRestore", "");
    m->Acao("acBackupRestore")->trigger();
    EXPECT_EQ(modais.last(), "fBackupRestore");
    // Unlike the two dialogs above, this one leaves the help context as it was.
    EXPECT_EQ(HelpContextPadrao, 10);

    m->Acao("acPreferences")->trigger();
    m->Acao("acPreferences")->trigger();
    Processa();
    // The first three entries are the about box, the import and the backup launcher, so the
    // preferences are at positions 3 and 4.
    ASSERT_EQ(modais.mid(3), QStringList({"fPreferences", "fPreferences"}));
    QPointer<QWidget> primeira = instanciasModais[3], segunda = instanciasModais[4];
    EXPECT_TRUE(primeira && segunda);
    // Each use created its own preferences dialog and both are still alive, in contrast to the
    // dialogs freed after use. The name leads to the newer one.
    EXPECT_NE(primeira, segunda);
    EXPECT_EQ(Janela("fPreferences"), segunda.data());
}

TEST_F(Principal, FechamentoFechaAsJanelasEAConexaoSoComServidor)
{
    int fechamentos = 0;
    DefineFechamentoConexao([&] { ++fechamentos; });
    // Written in lower case here and with a capital further down; both must count as embedded, so
    // the comparison ignores case.
    GravaIni(ArquivoAnydac, "Firebird", "ServerType", "embedded");
    auto m = Cria();
    m->show();
    m->Acao("acCadastrarRubrica")->trigger();
    QPointer<QWidget> w = Janela("fCadastrarRubrica");
    m->close();
    Processa();
    EXPECT_FALSE(w);
    // The windows are closed in any case, but with the embedded database the connection hook is
    // not called.
    EXPECT_EQ(fechamentos, 0);

    GravaIni(ArquivoAnydac, "Firebird", "ServerType", "Remote");
    auto outra = Cria();
    outra->close();
    // Any path through the closing must call the hook once with a server; the window need not have
    // been shown.
    EXPECT_EQ(fechamentos, 1);
    GravaIni(ArquivoAnydac, "Firebird", "ServerType", "Embedded");
    auto terceira = Cria();
    terceira->close();
    EXPECT_EQ(fechamentos, 1);
}

TEST_F(Principal, ArranjosSoComJanelasAbertas)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    auto m = Cria();
    QAction* cascata = m->Acao("WindowCascade1");
    // With no window in the area there is nothing to arrange.
    EXPECT_FALSE(cascata->isEnabled());
    EXPECT_FALSE(m->Acao("WindowTileVertical1")->isEnabled());
    m->show();
    m->Acao("acCadastrarEmpregador")->trigger();
    m->Acao("acCadastrarEmpregado")->trigger();
    EXPECT_TRUE(cascata->isEnabled());
    m->Acao("WindowTileVertical1")->trigger();
    // The list is taken after the tiling and holds the same two frames for the next arrangement,
    // so it can be used again below.
    const auto subs = m->AreaMdi->subWindowList();
    ASSERT_EQ(subs.size(), 2);
    // Side by side: the same height and a different left edge. The horizontal tiling below is the
    // mirror of this, with the same width and a different top.
    EXPECT_EQ(subs[0]->height(), subs[1]->height());
    EXPECT_NE(subs[0]->x(), subs[1]->x());
    m->Acao("WindowTileHorizontal1")->trigger();
    EXPECT_EQ(subs[0]->width(), subs[1]->width());
    EXPECT_NE(subs[0]->y(), subs[1]->y());
    SeamTeste().respostas = {plat::mrYes};
    m->mnuFecharTodasJanelasClick();
    Processa();
    // Closing the last window turns the arrangement actions off again.
    EXPECT_FALSE(cascata->isEnabled());
}

TEST_F(Principal, DocumentosAbremNaPastaDeTrabalhoPeloShell)
{
    auto m = Cria();
    // The path that the prepared file dialog returns as the user's choice.
    SeamTeste().caminhos = {PastaWork + "folha.pdf"};
    m->Acao("acArquivosPDF")->trigger();
    // Two calls in order: the dialog, opened at the work folder, and then the chosen file handed
    // to the system.
    ASSERT_EQ(SeamTeste().chamadas.size(), 2u);
    EXPECT_EQ(SeamTeste().chamadas[0].tipo, "abrir");
    EXPECT_EQ(SeamTeste().chamadas[0].texto, PastaWork);
    EXPECT_EQ(SeamTeste().chamadas[1].tipo, "documento");
    EXPECT_EQ(SeamTeste().chamadas[1].texto, PastaWork + "folha.pdf");
    SeamTeste().chamadas.clear();
    // The prepared path has been used up, so the dialog comes back without a choice.
    m->Acao("acArquivosTodos")->trigger();   // cancelled: nothing opens
    EXPECT_EQ(SeamTeste().Contagem("documento"), 0);

    // Each document action offers its own filter, worded as the user reads it.
    const std::pair<const char*, const char*> filtros[] = {
        {"acArquivosPDF", "Arquivos PDF (*.pdf)"},
        {"acArquivosHTML", "Arquivos HTML (*.html;*.htm)"},
        {"acArquivosXLS", "Arquivos XLS (*.xlsX;*.xls)"},
        {"acArquivosDOC", "Arquivos Word (*.docx;*.doc;*.rtf)"},
        {"acArquivosTXT", "Arquivos TXT (*.txt)"},
        {"acArquivosZIP", "Arquivos ZIP (*.zip)"},
        {"acArquivosTodos", "Todos (*.*)"},
    };
    // With no path prepared the dialog is cancelled, so exactly one call is recorded per action
    // and its arguments hold the filter.
    for (const auto& [acao, filtro] : filtros) {
        SeamTeste().chamadas.clear();
        m->Acao(acao)->trigger();
        ASSERT_EQ(SeamTeste().chamadas.size(), 1u) << acao;
        EXPECT_EQ(SeamTeste().chamadas[0].args, QStringList{QString::fromUtf8(filtro)}) << acao;
    }
}

TEST_F(Principal, MenuDeFerramentasListaAsConfiguradas)
{
    auto m = Cria();
    QMenu* menu = m->Menu("mnuFerramentas");
    // The number of fixed items. The tools are added after them, behind a separator at this
    // position.
    const int base = int(menu->actions().size());
    m->MontaMenuFerramentas();
    ASSERT_EQ(menu->actions().size(), base + 1);   // no tool: the separator only
    EXPECT_TRUE(menu->actions().last()->isSeparator());

    // The numbering has a gap, Key1, and the last tool has no program path. Both are things the
    // menu has to cope with.
    GravaArquivo(ArquivoFerramentas(), QString("[%1]\nKey0=Calculadora\nPath0=/usr/bin/calc\nKey2=Editor\n")
                                            .arg(CaminhoFerramentas()).toUtf8());
    m->MontaMenuFerramentas();
    // Separator plus two tools. The menu was built once before, so the old separator has to go, or
    // there would be one more.
    ASSERT_EQ(menu->actions().size(), base + 3);
    EXPECT_EQ(menu->actions()[base + 1]->text(), "Calculadora");
    EXPECT_EQ(menu->actions()[base + 1]->objectName(), "Path0");
    EXPECT_EQ(menu->actions()[base + 2]->text(), "Editor");
    // The object name counts the items shown, not the keys: "Editor" is Key2 in the file but Path1
    // in the menu.
    EXPECT_EQ(menu->actions()[base + 2]->objectName(), "Path1");
    // The name in the middle is the current folder's up to its first dot: a folder called "app.v2"
    // would give "app".
    EXPECT_EQ(CaminhoFerramentas(), "\\Software\\KPsoft\\" + QDir(QDir::currentPath()).dirName().section('.', 0, 0) + "\\Tools");

    // Choosing a tool starts its program in the working folder.
    SeamTeste().chamadas.clear();
    menu->actions()[base + 1]->trigger();
    ASSERT_EQ(SeamTeste().chamadas.size(), 1u);
    EXPECT_EQ(SeamTeste().chamadas[0].tipo, "processo");
    EXPECT_EQ(SeamTeste().chamadas[0].texto, "/usr/bin/calc");
    // For a started process the seam keeps the working folder in the caption field.
    EXPECT_EQ(SeamTeste().chamadas[0].titulo, PastaCorrente);   // the folder it runs in
    EXPECT_TRUE(modais.isEmpty());
    // One that cannot start says so: "Editor" has no program.
    menu->actions()[base + 2]->trigger();
    // From here on the seam reports that the start failed. "Editor", chosen before this line,
    // already fails for having no program, with a different message.
    SeamTeste().resultadoShell = false;
    menu->actions()[base + 1]->trigger();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList({"Não foi possível iniciar a ferramenta \"Editor\": nenhum programa foi configurado.",
                                                    "Não foi possível iniciar a ferramenta \"Calculadora\":\n/usr/bin/calc"}));
    // "Configurar..." still edits the list.
    m->Acao("acAddTools")->trigger();
    EXPECT_EQ(modais, QStringList{"fAddTools"});
}

TEST_F(Principal, AbasPeloMouseSelecionamRestauramEFecham)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    auto m = Cria();
    m->show();
    // Clicks need a window that is really on the screen, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.get()));
    for (const char* item : {"acCadastrarEmpregadorItem", "acProcessarSalariosItem", "acFaltasAtrasosItem",
                             "acAdministrarGPSItem", "acProcessarDecimoItem"}) {
        // The entries of the side bar are found by the action's name followed by "Item".
        auto* b = m->RzGroupBar->findChild<QToolButton*>(item);
        ASSERT_NE(b, nullptr) << item;
        QTest::mouseClick(b, Qt::LeftButton);
        Processa();
    }
    QTabBar* abas = m->MainPageControl;
    ASSERT_EQ(abas->count(), 5);
    // The name of the window in the active frame, or an empty one when no frame is active. It is
    // compared with the tab's name to show that strip and area agree.
    auto ativa = [&] {
        QMdiSubWindow* s = m->AreaMdi->activeSubWindow();
        return s && s->widget() ? s->widget()->objectName() : QString();
    };
    // The strip is narrower than its tabs: a click goes to the part of the tab in sight.
    auto pontoVisivel = [&](int i) {
        QRect r = abas->tabRect(i).intersected(abas->rect());
        // The scroll arrows lie over the strip. If a tab reaches x = 300 and an arrow starts at
        // 280, the visible part ends at 279, and a click beyond that would scroll instead of
        // select.
        for (auto* seta : abas->findChildren<QToolButton*>())
            if (seta->isVisible()) r.setRight(qMin(r.right(), seta->geometry().left() - 1));
        return QPoint(r.left() + 8, r.center().y());
    };
    // The style decides on which side of the tab the close button sits, so both are tried.
    auto botaoFechar = [&](int i) {
        QWidget* b = abas->tabButton(i, QTabBar::RightSide);
        return b ? b : abas->tabButton(i, QTabBar::LeftSide);
    };
    // A click on a tab brings its window forward; only that tab offers the close button.
    for (int i : {3, 1, 4, 2, 3, 2}) {
        QTest::mouseClick(abas, Qt::LeftButton, {}, pontoVisivel(i));
        Processa();
        EXPECT_EQ(abas->currentIndex(), i);
        EXPECT_EQ(ativa(), m->NomeAba(i));
        // Looks at the other tabs too: moving to a tab must also hide the button on the one left
        // behind.
        for (int j = 0; j < abas->count(); ++j) EXPECT_EQ(botaoFechar(j)->isVisible(), j == i) << i << " " << j;
    }
    // "Fechar a janela" from the menu of a tab that was not the selected one closes that tab's window.
    const QString direito = m->NomeAba(3);
    QTest::mouseClick(abas, Qt::RightButton, {}, pontoVisivel(3));
    Processa();
    // The menu opened by the right click is put away by hand, or it would catch the mouse clicks
    // that follow.
    m->PopupMenu->hide();
    // The right click has to select the tab first, since the menu item closes the selected window.
    EXPECT_EQ(abas->currentIndex(), 3);
    m->mnuFecharJanela->trigger();
    Processa();
    EXPECT_EQ(Janela(direito), nullptr);
    ASSERT_EQ(abas->count(), 4);

    // A minimised window comes back with a click on its tab.
    QMdiSubWindow* sub = m->SubJanela(Janela(m->NomeAba(1)));
    // Minimised from the frame itself, so the tab strip has no part in it until the click.
    sub->showMinimized();
    Processa();
    QTest::mouseClick(abas, Qt::LeftButton, {}, pontoVisivel(1));
    Processa();
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_EQ(ativa(), m->NomeAba(1));

    // The close button of the active tab, until none is left; the next window comes forward each time.
    while (abas->count() > 0) {
        // The count is remembered so that the ASSERT below can end the loop: if a click closed
        // nothing, it would otherwise run for ever.
        const int antes = abas->count();
        const QString nome = m->NomeAba(abas->currentIndex());
        QTest::mouseClick(botaoFechar(abas->currentIndex()), Qt::LeftButton);
        Processa();
        ASSERT_EQ(abas->count(), antes - 1);
        EXPECT_EQ(Janela(nome), nullptr);
        // When the last tab goes there is no current tab to ask about.
        if (abas->count()) EXPECT_EQ(ativa(), m->NomeAba(abas->currentIndex()));
    }
    EXPECT_TRUE(m->AreaMdi->subWindowList().isEmpty());
    EXPECT_FALSE(m->Acao("WindowCascade1")->isEnabled());

    // Esc in the window and the frame's own close button also take the tab away.
    m->Acao("acInformacoes")->trigger();
    m->Acao("acHistoricoVersoes")->trigger();
    Processa();
    // Three ways to close lead to the same state: the tab's button above, Esc in the window, and
    // the frame's own button next. The strip must follow whichever was used.
    QTest::keyClick(Janela("fHistoricoVersoes"), Qt::Key_Escape);
    Processa();
    EXPECT_EQ(Janela("fHistoricoVersoes"), nullptr);
    ASSERT_EQ(abas->count(), 1);
    m->SubJanela(Janela("fInformacoes"))->close();
    Processa();
    EXPECT_EQ(Janela("fInformacoes"), nullptr);
    EXPECT_EQ(abas->count(), 0);
    EXPECT_TRUE(m->AreaMdi->subWindowList().isEmpty());
}

TEST_F(Principal, JanelaQueFalhaAoCriarNaoDeixaAbaNemPinturaCongelada)
{
    auto m = Cria();
    // A copy, not a pointer into the register: the entry is about to be replaced and has to be put
    // back.
    const FabricaJanela original = *ProcuraJanela("fAdministrarDARF");
    FabricaJanela falha = original;
    // Stands for a window whose creation fails half-way, after the main window has begun to make
    // room for it.
    falha.Cria = [](QWidget*) -> QWidget* { throw Exception("Falha ao criar a janela!"); };
    RegistraJanela(falha);
    EXPECT_THROW(m->Acao("acAdministrarDARF")->trigger(), Exception);
    // Put back before the checks, so that the register is whole again whatever they find.
    RegistraJanela(original);
    // Painting is held back while a window opens. The exception must not skip turning it on again,
    // or the main window would stay frozen.
    EXPECT_TRUE(m->updatesEnabled());
    EXPECT_EQ(m->MainPageControl->count(), 0);
    EXPECT_EQ(Janela("fAdministrarDARF"), nullptr);
    // The failure must leave no trace of a window under that name, so the next attempt creates it
    // as usual.
    m->Acao("acAdministrarDARF")->trigger();
    EXPECT_EQ(Abas(*m), QStringList{"Administrar DARF"});
}

TEST_F(Principal, DialogosModaisMostradosDeVerdadeFechamComEscELiberam)
{
    // Removes the fixture's recorder, so the dialogs run their own event loop as they do in the
    // program.
    DefineExibidorModal(nullptr);
    auto m = Cria();
    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.get()));
    GravaArquivo(PastaCorrente + "BackupRestore", "");
    const std::pair<const char*, const char*> casos[] = {
        {"acSobre", "fSobre"},
        {"acImportarAliquotasValores", "fImportarAliquotasValores"},
        {"acImportarEmpregadoLarivesco", "fImportarEmpregadoLarivesco"},
        {"acAtualizarVersao", "fAtualizarVersao"},
        {"acAddTools", "fAddTools"},
        {"acBackupRestore", "fBackupRestore"},
    };
    for (const auto& [acao, janela] : casos) {
        QString visto;
        bool fechouComEsc = false;
        // Looks for the dialog for as long as the action runs, however slow the machine.
        QTimer espera;
        // The action does not return until its dialog closes, so the Esc has to come from inside
        // the dialog's event loop. The timer keeps looking until a modal window is there.
        espera.setInterval(10);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            // Stopped before the key is sent, so that the timer cannot act a second time on the
            // same dialog.
            espera.stop();
            visto = w->objectName();
            QTest::keyClick(w, Qt::Key_Escape);
            fechouComEsc = QApplication::activeModalWidget() != w;
            // A dialog that ignores Esc is closed here: the check further down still reports it,
            // but the test does not hang.
            if (!fechouComEsc) w->close();
        });
        espera.start();
        m->Acao(acao)->trigger();
        // In case no dialog came up, the timer would still be waiting and could catch the one of
        // the next case.
        espera.stop();
        Processa();
        EXPECT_EQ(visto, janela) << acao;
        EXPECT_TRUE(fechouComEsc) << acao;
        // Gone from the names as well as from the screen: these dialogs are freed after use.
        EXPECT_EQ(Janela(janela), nullptr) << acao;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << acao;
    }
}

TEST_F(Principal, CabecalhosDaBarraLateralSeguemOTema)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    auto m = Cria();
    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.get()));
    QToolButton* cabecalho = m->RzGroupBar->Grupos()[0]->Cabecalho();
    // Adds up the differences of the three channels: seven off in each makes 21 and passes, eight
    // makes 24 and does not. The drawn gradient has not quite reached its end colours a few pixels
    // in.
    auto perto = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 24;
    };
    // The gradient runs from the theme's highlight to its base colour.
    for (const char* tema : {"Azul", "Safira", "Branco", "Safira"}) {
        // "Safira" comes twice, the second time after "Branco", so a header that kept its first
        // colours would be found out.
        for (QAction* a : m->Menu("mnuTema")->actions())
            if (a->text() == tema) a->trigger();
        Processa();
        const QImage img = cabecalho->grab().toImage();
        // Taken four pixels in from either side and at half height, away from the frame and from
        // the corners.
        const QColor inicio = img.pixelColor(4, img.height() / 2), fim = img.pixelColor(img.width() - 4, img.height() / 2);
        const QPalette p = QApplication::palette();
        EXPECT_TRUE(perto(inicio, p.color(QPalette::Highlight))) << tema << " " << inicio.name().toStdString();
        EXPECT_TRUE(perto(fim, p.color(QPalette::Base))) << tema << " " << fim.name().toStdString();
    }
    // The style belongs to the application and outlives this window, so it is set back for what
    // runs after it.
    AplicaEstilo("Windows");
}

TEST_F(Principal, JanelaAbertaPelaBarraLateralTemOFocoEFechaComEsc)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    auto m = Cria();
    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.get()));
    QApplication::setActiveWindow(m.get());
    // True when the keyboard is on the window itself or on a widget inside it.
    auto dentro = [](QWidget* janela) {
        QWidget* f = QApplication::focusWidget();
        return f && janela && (f == janela || janela->isAncestorOf(f));
    };
    // Opened by a click in the side bar, which must not keep the focus: the new window takes it.
    QTest::mouseClick(m->RzGroupBar->findChild<QToolButton*>("acCadastrarEmpregadorItem"), Qt::LeftButton);
    Processa();
    QPointer<QWidget> empregador = Janela("fCadastrarEmpregador");
    ASSERT_TRUE(empregador);
    EXPECT_TRUE(dentro(empregador));
    // The key goes where the focus is: no click inside the window first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Processa();
    EXPECT_FALSE(empregador);
    EXPECT_EQ(m->MainPageControl->count(), 0);

    // A window with controls gives the keyboard to one of them; going back to a
    // window by its tab gives it the keyboard again.
    m->Acao("acInformacoes")->trigger();
    Processa();
    QWidget* informacoes = Janela("fInformacoes");
    EXPECT_TRUE(dentro(informacoes));
    // This window has controls, so the focus goes to one of them and not to the bare window.
    EXPECT_NE(QApplication::focusWidget(), informacoes);
    m->Acao("acProcessarSalarios")->trigger();
    Processa();
    EXPECT_TRUE(dentro(Janela("fProcessarSalario")));
    // Back to the first tab, whose window must get the keyboard without being clicked; the Esc
    // that follows closes it and leaves the other one open.
    QTest::mouseClick(m->MainPageControl, Qt::LeftButton, {}, m->MainPageControl->tabRect(0).center());
    Processa();
    EXPECT_TRUE(dentro(informacoes));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Processa();
    EXPECT_EQ(Janela("fInformacoes"), nullptr);
    EXPECT_NE(Janela("fProcessarSalario"), nullptr);
}

TEST_F(Principal, CascataMantemOTamanhoDeCadaJanela)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    auto m = Cria();
    m->show();
    m->Acao("acCadastrarEmpregador")->trigger();
    m->Acao("acInformacoes")->trigger();
    m->Acao("acProcessarDecimo")->trigger();
    Processa();
    // In stacking order the list runs from the back to the front, the order in which a cascade
    // lays the windows out.
    const QList<QMdiSubWindow*> subs = m->AreaMdi->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(subs.size(), 3);
    QList<QSize> proprios;
    for (QMdiSubWindow* s : subs) proprios << s->size();
    // Makes sure the sizes differ to begin with, or keeping them would prove nothing.
    EXPECT_NE(proprios[0], proprios[1]);   // the information window is larger than a stand-in

    m->Acao("WindowCascade1")->trigger();
    Processa();
    EXPECT_EQ(subs[0]->pos(), QPoint(0, 0));
    for (int i = 0; i < subs.size(); ++i) {
        EXPECT_EQ(subs[i]->size(), proprios[i]) << i;
        if (i > 0) {
            // The step is the same all along: the distance between any two neighbours equals the
            // one between the first two.
            EXPECT_EQ(subs[i]->pos() - subs[i - 1]->pos(), subs[1]->pos() - subs[0]->pos());
            EXPECT_GT(subs[i]->x(), subs[i - 1]->x());
        }
    }
    EXPECT_EQ(m->AreaMdi->subWindowList(QMdiArea::StackingOrder), subs);   // the front one stays in front

    // After a tiling, a cascade gives the windows their own sizes back.
    m->Acao("WindowTileVertical1")->trigger();
    // The tiling really changed a size, so the cascade has something to give back.
    EXPECT_NE(subs[1]->size(), proprios[1]);
    m->Acao("WindowCascade1")->trigger();
    for (int i = 0; i < subs.size(); ++i) EXPECT_EQ(subs[i]->size(), proprios[i]) << i;
}

TEST_F(Principal, JanelaLadoALadoFechadaReabreComOProprioTamanho)
{
    auto m = Cria();
    m->show();
    Processa();   // the main window at its size on the screen, its area with it
    m->FormActivate();   // the welcome window, of fixed size
    QMdiSubWindow* welcome = m->SubJanela(Janela("fWelcome"));
    ASSERT_NE(welcome, nullptr);
    // The welcome window has a fixed size; its place is noted to show that a tiling passes it by.
    const QRect lugarWelcome = welcome->geometry();
    m->Acao("acCadastrarEmpregador")->trigger();
    m->Acao("acCadastrarEmpregado")->trigger();
    Processa();
    QMdiSubWindow* sub = m->SubJanela(Janela("fCadastrarEmpregador"));
    // The size before any arrangement, which has to come back after the window is closed while
    // tiled.
    const QSize proprio = sub->size();

    m->Acao("WindowTileHorizontal1")->trigger();
    EXPECT_EQ(welcome->geometry(), lugarWelcome);   // left out of the tiling
    // The tiling stretched it over the whole width of the area. That width is the arrangement's
    // and must not be stored as the window's own.
    EXPECT_EQ(sub->width(), m->AreaMdi->viewport()->width());
    EXPECT_NE(sub->size(), proprio);
    Janela("fCadastrarEmpregador")->close();
    Processa();
    m->Acao("acCadastrarEmpregador")->trigger();
    Processa();
    EXPECT_EQ(m->SubJanela(Janela("fCadastrarEmpregador"))->size(), proprio);

    // A size the user gives a tiled window is its own from then on, as far as its
    // controls fit in it: a smaller one reopens at the size they need.
    m->Acao("WindowTileVertical1")->trigger();
    QMdiSubWindow* outra = m->SubJanela(Janela("fCadastrarEmpregado"));
    const QSize precisa = outra->minimumSizeHint();
    // At least 300 by 200 and no smaller than the controls need, plus an odd 7 by 5. A need of 250
    // by 260 would give 307 by 265, which no tiling is likely to produce by chance.
    const QSize dado = precisa.expandedTo(QSize(300, 200)) + QSize(7, 5);
    outra->resize(dado);
    Janela("fCadastrarEmpregado")->close();
    Processa();
    m->Acao("acCadastrarEmpregado")->trigger();
    Processa();
    // The old frame went with its window, so the pointer has to be fetched again after the
    // reopening.
    outra = m->SubJanela(Janela("fCadastrarEmpregado"));
    EXPECT_EQ(outra->size(), dado);
    // Forty pixels too small each way: the size stored this way is raised to what the controls
    // need at the next opening.
    outra->resize(precisa - QSize(40, 40));
    Janela("fCadastrarEmpregado")->close();
    Processa();
    m->Acao("acCadastrarEmpregado")->trigger();
    Processa();
    EXPECT_EQ(m->SubJanela(Janela("fCadastrarEmpregado"))->size(), precisa);
}

TEST_F(Principal, FecharSemMudarOLugarNaoRegravaAsPosicoes)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    auto m = Cria();
    m->show();
    Processa();   // the main window at its size on the screen, its area with it
    m->Acao("acCadastrarFuncao")->trigger();
    // The first closing has to write the file; the rest of the test depends on it being there.
    Janela("fCadastrarFuncao")->close();
    Processa();
    const QString arquivo = PastaTeste() + "rzPreferences.ini";
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    // Read-only from now on: a write would be reported.
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    m->Acao("acCadastrarFuncao")->trigger();
    Janela("fCadastrarFuncao")->close();
    Processa();
    // Opened and closed at the same place: a write attempt would have failed on the protected file
    // and left a message.
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    m->Acao("acCadastrarFuncao")->trigger();
    // Now the place is different, so the write is tried and its failure reported. This also shows
    // that the silence above was not just a missing report.
    m->SubJanela(Janela("fCadastrarFuncao"))->move(40, 30);
    Janela("fCadastrarFuncao")->close();
    Processa();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Não foi possível gravar o arquivo \"" + arquivo +
                                                   "\": o arquivo está protegido contra gravação."});
}

TEST_F(Principal, DocumentoSemProgramaQueOAbraDizPorque)
{
    auto m = Cria();
    SeamTeste().caminhos = {PastaWork + "folha.xlsx"};
    // Makes the system refuse the document. The file itself need not exist, as the seam only
    // records the request.
    SeamTeste().resultadoShell = false;
    m->Acao("acArquivosXLS")->trigger();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Não foi possível abrir o arquivo!\n" + PastaWork +
                                                   "folha.xlsx\nNenhum programa deste sistema abre arquivos deste tipo."});
}

TEST_F(Principal, BancoNovoMostraAvisoComAmpulhetaEnquantoECriado)
{
    QString texto;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    // Tells the main window that the database is about to be created, which is what brings up the
    // waiting notice.
    DefineBancoNovo([] { return true; });
    // Runs in place of the creation and looks round while it does: the notice and the cursor exist
    // only during this call, so they are read here and compared later.
    DefineVerificacaoBanco([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "fAguarde" && w->isVisible()) texto = w->findChild<QLabel*>("lbMensagem")->text();
        if (QApplication::overrideCursor()) cursor = QApplication::overrideCursor()->shape();
        // Ends by failing, to show that notice and cursor are taken away on that path too.
        throw Exception("Erro ao criar o banco de dados!");
    });
    // The error comes after the notice is gone.
    bool avisoNaMensagem = true;
    // Called when a message is about to be shown. The flag starts as true and is cleared only in
    // here, so the test also fails if no message comes.
    SeamTeste().aoMostrar = [&](const plat::PedidoMensagem&) {
        avisoNaMensagem = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "fAguarde" && w->isVisible()) avisoNaMensagem = true;
    };
    auto m = Cria();
    m->show();
    EXPECT_EQ(texto, "Criando o banco de dados...");
    EXPECT_EQ(cursor, Qt::WaitCursor);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Erro ao criar o banco de dados!"});
    EXPECT_FALSE(avisoNaMensagem);
    // The cursor is back to normal although the check ended in an exception.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(AvisoEspera, MostraOTextoAteSerRetirado)
{
    // Collects the texts of the notices in sight. A list, so that a second notice left beside the
    // first would show up.
    auto visiveis = [] {
        QStringList textos;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "fAguarde" && w->isVisible())
                textos << w->findChild<QLabel*>("lbMensagem")->text();
        return textos;
    };
    MostraAvisoEspera("Importando o arquivo \"irrf_aliquotas.txt\"...");
    EXPECT_EQ(visiveis(), QStringList{"Importando o arquivo \"irrf_aliquotas.txt\"..."});
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    // The next text takes the place of the one shown.
    MostraAvisoEspera("Importando o arquivo \"tab_paises.txt\"...");
    EXPECT_EQ(visiveis(), QStringList{"Importando o arquivo \"tab_paises.txt\"..."});
    // An empty text is the request to take the notice away.
    MostraAvisoEspera(QString());
    EXPECT_TRUE(visiveis().isEmpty());
    // Override cursors are stacked in Qt. Two texts were shown but only one call ends them, so the
    // second must not have pushed another cursor.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Principal, BancoExistenteNaoMostraAviso)
{
    bool aviso = false;
    DefineBancoNovo([] { return false; });
    DefineVerificacaoBanco([&] {
        // Looks for the notice whether visible or not: for a database that exists it should not
        // even have been created.
        for (QWidget* w : QApplication::topLevelWidgets()) aviso = aviso || w->objectName() == "fAguarde";
    });
    auto m = Cria();
    m->show();
    EXPECT_FALSE(aviso);
}

// At the side bar's first width every caption is whole, and drawn whole, the two longest
// ("Registrar Auxílio-doença (acidentário)", "Registrar Licença Não Remunerada")
// too, beside the scroll bar of a window too short for all the items; so is it
// when the bar was kept at 250, its widest before, and after a style that draws
// the items and the scroll bar wider. Whole is as the style draws a button: an
// item at least as wide as the style asks for its caption and picture.
TEST_F(Principal, BarraLateralMostraAsLegendasInteiras)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    // The stored width of a run in which 250 was the most the bar could have.
    GravaIni(PastaTeste() + "uxPreferences.ini", "RzGroupBar", "RzSizePanel", "250");
    auto m = Cria();
    // Low enough for the scroll bar to appear, which takes its width away from the items.
    m->resize(1000, 500);
    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.get()));
    Processa();
    ASSERT_TRUE(m->RzGroupBar->verticalScrollBar()->isVisible());
    // Lists the captions that are cut, by any of three signs: the style asks for more width than
    // the button has, the text drawn is not the whole text, or the right edge lies outside the
    // visible part. A button at x = 10 and 240 wide ends at 250 and would be cut in a view of 245.
    const auto cortadas = [&] {
        QStringList r;
        for (TGrupoBarra* g : m->RzGroupBar->Grupos())
            for (QToolButton* b : g->Itens())
                if (b->sizeHint().width() > b->width() || LegendaDesenhada(b) != b->text() ||
                    b->mapTo(m->RzGroupBar->viewport(), QPoint(b->width(), 0)).x() >
                        m->RzGroupBar->viewport()->width())
                    r << b->text();
        return r;
    };
    EXPECT_EQ(cortadas(), QStringList{}) << m->RzSizePanel->width();
    EXPECT_GE(m->RzSizePanel->width(), 250);
    // The stored 250 counts as the old maximum and not as the user's choice, so the bar goes to
    // the new one.
    EXPECT_EQ(m->RzSizePanel->width(), m->RzSizePanel->maximumWidth());
    // Taller and wider, as on a 1600x1000 screen: the items are drawn whole too.
    m->resize(1600, 1000);
    Processa();
    EXPECT_EQ(cortadas(), QStringList{}) << m->RzSizePanel->width();

    // Only the name is kept: setStyle() deletes the style in use, so a pointer to it would be dead
    // by the time it is wanted. The last line creates it anew from the name.
    const QString antes = QApplication::style()->name();
    for (const char* estilo : {"Windows", "Fusion"}) {
        SCOPED_TRACE(estilo);
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(estilo)));
        Processa();
        EXPECT_EQ(cortadas(), QStringList{}) << m->RzSizePanel->width();
        // A style that draws wider raises the maximum, and a bar standing at its maximum moves
        // with it.
        EXPECT_EQ(m->RzSizePanel->width(), m->RzSizePanel->maximumWidth());
    }
    QApplication::setStyle(QStyleFactory::create(antes));
}

TEST_F(Principal, BarraLateralEFaixaDeAbasNaoMudamComAsJanelas)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    auto m = Cria();
    m->resize(1000, 500);
    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.get()));
    Processa();
    // The 36 items do not fit: the scroll bar shows, beside the texts, not over them.
    ASSERT_TRUE(m->RzGroupBar->verticalScrollBar()->isVisible());
    QWidget* vista = m->RzGroupBar->viewport();
    int itens = 0;
    for (TGrupoBarra* g : m->RzGroupBar->Grupos())
        for (QToolButton* b : g->Itens()) {
            ++itens;
            // The right edge of the item, measured in the visible part, which leaves out the
            // scroll bar.
            EXPECT_LE(b->mapTo(vista, QPoint(b->width(), 0)).x(), vista->width()) << b->objectName().toStdString();
        }
    // The number of items is fixed here and changes with the side bar's contents.
    EXPECT_EQ(itens, 36);

    // The empty tab strip is as tall as with tabs: the windows' area stays put.
    const int altura = m->MainPageControl->height();
    const int topo = m->AreaMdi->mapTo(m.get(), QPoint(0, 0)).y();
    // Rules out a strip with no height to speak of, for which the comparison below could hold for
    // the wrong reason.
    EXPECT_GT(altura, 10);
    m->Acao("acCadastrarEmpregado")->trigger();
    Processa();
    // If the strip grew with its first tab, the area below it would be pushed down and the windows
    // with it.
    EXPECT_EQ(m->MainPageControl->height(), altura);
    EXPECT_EQ(m->AreaMdi->mapTo(m.get(), QPoint(0, 0)).y(), topo);
}

// Ctrl+F4 closes the window in use, maximised or not, also where the platform's
// key bindings give the window's close another key (Ctrl+W on the Linux desktops).
TEST_F(Principal, CtrlF4FechaAJanelaTambemSemOAtalhoDaPlataforma)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    auto m = Cria();
    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.get()));
    QApplication::setActiveWindow(m.get());
    Processa();
    // Maximised first and then normal, with a new window in each pass.
    for (const bool maximizada : {true, false}) {
        SCOPED_TRACE(maximizada ? "maximizada" : "normal");
        m->Acao("acCadastrarEmpregador")->trigger();
        Processa();
        QMdiSubWindow* sub = m->SubJanela(Janela("fCadastrarEmpregador"));
        ASSERT_NE(sub, nullptr);
        // The bindings of those desktops: the sub-window's own close is Ctrl+W only.
        QList<QAction*> acoes = sub->findChildren<QAction*>();
        // The close action may hang on the frame or on its system menu, so the shortcuts are
        // gathered from both.
        if (sub->systemMenu()) acoes += sub->systemMenu()->actions();
        for (QAction* a : acoes)
            if (a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4)))
                a->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W)});
        if (maximizada) sub->showMaximized();
        Processa();
        QPointer<QWidget> janela = Janela("fCadastrarEmpregador");
        ASSERT_TRUE(janela);
        // The key is sent to the focused widget, which has to be inside the window or the test
        // would prove something else.
        ASSERT_TRUE(QApplication::focusWidget() && janela->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        Processa();
        EXPECT_FALSE(janela) << "a janela continua aberta";
        // If the window did not close, it is removed by hand so that the second pass starts with
        // an empty area.
        if (janela) delete sub;
        Processa();
    }
}

// A window closed maximised leaves every MDI child opening maximised, but not the
// welcome window: its dialog border has no size to give, nor a button to restore.
TEST_F(Principal, BemVindoNaoAbreMaximizadoDepoisDeUmaJanelaMaximizada)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    auto m = Cria();
    m->resize(1100, 700);
    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.get()));
    Processa();
    m->Acao("acCadastrarEmpregador")->trigger();
    Processa();
    QMdiSubWindow* sub = m->SubJanela(Janela("fCadastrarEmpregador"));
    ASSERT_NE(sub, nullptr);
    // Maximised through the frame and then closed that way, which stores the state shared by the
    // windows to come.
    sub->showMaximized();
    Processa();
    sub->close();
    Processa();
    QString estado;
    LeIni(PastaTeste() + "rzPreferences.ini", "FormPadraoState", "WindowState", estado, QString());
    // The condition the rest depends on: without a stored "wsMaximized" the welcome window would
    // open normally for a trivial reason.
    ASSERT_EQ(estado, "wsMaximized");
    m->Acao("acWelcome")->trigger();
    Processa();
    QWidget* bemVindo = Janela("fWelcome");
    ASSERT_NE(bemVindo, nullptr);
    QMdiSubWindow* quadro = m->SubJanela(bemVindo);
    ASSERT_NE(quadro, nullptr);
    EXPECT_FALSE(quadro->isMaximized());
    // Its fixed size, untouched by the stored state; the line below checks that it has kept its
    // title bar.
    EXPECT_EQ(bemVindo->size(), QSize(580, 480));
    EXPECT_TRUE(quadro->windowFlags() & Qt::WindowTitleHint);
    // The next register opens maximised still.
    m->Acao("acCadastrarEmpregador")->trigger();
    Processa();
    sub = m->SubJanela(Janela("fCadastrarEmpregador"));
    ASSERT_NE(sub, nullptr);
    // The exception is for the welcome window alone: opening it must not have wiped the stored
    // state either.
    EXPECT_TRUE(sub->isMaximized());
}

// With "Manter posição" a window the user maximised and closed, whichever way
// (Ctrl+F4, the close button the menu bar shows for it, Esc), comes back
// maximised, and restored it has its own place and size back, not the whole area.
TEST_F(Principal, JanelaMaximizadaFechadaVoltaMaximizadaComOProprioLugar)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Window Position", "NoPosition");
    auto m = Cria();
    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.get()));
    QApplication::setActiveWindow(m.get());
    Processa();
    m->Acao("acCadastrarEmpregador")->trigger();
    Processa();
    QMdiSubWindow* sub = m->SubJanela(Janela("fCadastrarEmpregador"));
    ASSERT_NE(sub, nullptr);
    // A place and size that no default would give: moved to 40, 30 and 20 by 10 larger than it
    // opened.
    sub->setGeometry(QRect(QPoint(40, 30), sub->size() + QSize(20, 10)));
    Processa();
    // Read back from the frame, which may have adjusted what was asked for.
    const QRect proprio = sub->geometry();

    // The ways of closing are functions, so the same steps can be run with each. They act on
    // whatever is focused or shown at that moment.
    const std::pair<const char*, std::function<void()>> modos[] = {
        {"Ctrl+F4", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier); }},
        {"botão da barra de menu",
         [&m] {
             // A maximised child window puts its buttons in the corner of the menu bar, so that is
             // where the close button has to be looked for.
             QWidget* botoes = m->menuBar()->cornerWidget(Qt::TopRightCorner);
             ASSERT_TRUE(botoes && botoes->isVisible());
             // Six pixels from the right edge falls on the last button of the row, the one that
             // closes.
             QTest::mouseClick(botoes, Qt::LeftButton, {}, QPoint(botoes->width() - 6, botoes->height() / 2));
         }},
        {"Esc", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    };
    for (const auto& [modo, fecha] : modos) {
        SCOPED_TRACE(modo);
        // In the later passes the window has reopened and been restored, so it is maximised anew
        // and the place of its own has been through one more round of storing.
        sub->showMaximized();
        Processa();
        QPointer<QWidget> janela = Janela("fCadastrarEmpregador");
        ASSERT_TRUE(janela);
        ASSERT_TRUE(QApplication::focusWidget() && janela->isAncestorOf(QApplication::focusWidget()));
        fecha();
        Processa();
        // An ASSERT: if the window were still there, the action below would only bring up the old
        // one.
        ASSERT_FALSE(janela) << "a janela continua aberta";

        m->Acao("acCadastrarEmpregador")->trigger();
        Processa();
        sub = m->SubJanela(Janela("fCadastrarEmpregador"));
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->isMaximized());
        sub->showNormal();
        Processa();
        // The size of the whole area must not have replaced the window's own while it was closed
        // maximised.
        EXPECT_EQ(sub->geometry(), proprio);
    }
}
