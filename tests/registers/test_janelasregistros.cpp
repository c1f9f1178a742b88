/*
 * Opens four registers from the side bar of the main window and checks each against a table of
 * class, tab title, help context and row count. The windows stay open from one case to the next,
 * so the current tab has to move to the new one every time. Finally one is closed while the rest
 * remain, which must not raise a message.
 */
#include "bancolistas.h"
#include "registers/cadastros/cadastrardependente.h"
#include "registers/cadastros/cadastrarfuncao.h"
#include "registers/janelasregistros.h"
#include "shell/principal/barragrupos.h"
#include "shell/principal/umain.h"
#include <QAction>
#include <QTabBar>
#include <QToolButton>

namespace {

class JanelasRegistros : public BancoListas {};

// Searches the groups by the object name of each button's default action and returns null when
// none matches. The button still belongs to the bar.
QToolButton* ItemDaBarra(TfMain& m, const QString& acao)
{
    for (TGrupoBarra* g : m.RzGroupBar->Grupos())
        for (QToolButton* b : g->Itens())
            if (b->defaultAction() && b->defaultAction()->objectName() == acao) return b;
    return nullptr;
}

} // namespace

TEST_F(JanelasRegistros, BarraLateralAbreOsCadastros)
{
    LeInformacoesVersao();
    RegistraJanelaPrincipal();
    RegistraJanelasRegistros();
    auto m = std::make_unique<TfMain>();
    m->resize(1200, 800);
    struct Caso {
        const char* acao;
        const char* janela;
        const char* classe;
        const char* titulo;
        int ajuda;
        int linhas;
    };
    // The fixed row counts come from the test data, while the functions are counted in the table
    // at run time.
    const Caso casos[] = {
        {"acCadastrarEmpregador", "fCadastrarEmpregador", "TfCadastrarEmpregador", "Cadastrar Empregador", 110, 2},
        {"acCadastrarEmpregado", "fCadastrarEmpregado", "TfCadastrarEmpregado", "Cadastrar Empregado", 130, 6},
        {"acCadastrarDependente", "fCadastrarDependente", "TfCadastrarDependente", "Cadastrar Dependente", 168, 0},
        {"acCadastrarFuncao", "fCadastrarFuncao", "TfCadastrarFuncao", "Cadastrar Função", 170,
         Le("select count(*) from FUNCAO").toInt()},
    };
    m->show();
    for (const Caso& c : casos) {
        QToolButton* item = ItemDaBarra(*m, c.acao);
        ASSERT_NE(item, nullptr) << c.acao;
        QTest::mouseClick(item, Qt::LeftButton);
        Processa();
        QWidget* w = Janela(c.janela);
        ASSERT_NE(w, nullptr) << c.janela;
        EXPECT_STREQ(w->metaObject()->className(), c.classe);
        // The class recorded in the window registry must agree with the class of the object really
        // created.
        EXPECT_EQ(ProcuraJanela(c.janela)->Classe, c.classe);
        EXPECT_EQ(m->MainPageControl->tabText(m->MainPageControl->currentIndex()), c.titulo);
        EXPECT_EQ(HelpContextPadrao, c.ajuda);
        auto* r = qobject_cast<TfzRegistro*>(w);
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(r->DataSet()->Active()) << c.janela;
        EXPECT_EQ(r->DataSet()->RecordCount(), c.linhas) << c.janela;
    }
    // Closed while the other register is open: the tab strip brings that one to the
    // front while the closed one is being destroyed.
    Janela("fCadastrarFuncao")->close();
    Processa();
    // Processa has to run first, because the closed window is destroyed through the event queue.
    EXPECT_EQ(Janela("fCadastrarFuncao"), nullptr);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
}
