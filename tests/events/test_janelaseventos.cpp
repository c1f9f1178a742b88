/*
 * Checks that the event registers are reachable from the program: through the main window's side
 * bar, and by name through the window factories. In both tests the version data is read first,
 * then the main window is built, and then RegistraJanelasEventos is called before any window is
 * looked up. The first test clicks real buttons and follows the result to the tab, the help
 * context and the row count.
 */
#include "vidaeventos.h"
#include "events/janelas/registroevento.h"
#include "events/janelaseventos.h"
#include "shell/principal/barragrupos.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "testutil.h"
#include <QTabBar>
#include <QTest>
#include <QToolButton>

// The program's side bar opens the five leave registers as tabbed MDI children,
// each with its caption and help context, and lists their rows.
TEST_F(VidaEventos, BarraLateralAbreOsRegistrosDeLicencas)
{
    LeInformacoesVersao();
    // Written before the main window is built, so the preference is already in place when the
    // window starts.
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    auto m = std::make_unique<TfMain>();
    RegistraJanelasEventos();
    m->resize(1200, 800);
    m->show();
    // The clicks below go to real widgets, so the test stops here if the window does not come up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.get()));

    struct Caso {
        const char* item;
        const char* janela;
        const char* titulo;
        int ajuda;
        int linhas;
    };
    const Caso casos[] = {
        {"acLicencaMaternidadeItem", "fRegistrarLicencaMaternidade", "Registrar Licença-Maternidade", 250, 0},
        {"acLicencaNaoRemuneradaItem", "fRegistrarLicencaNaoRemunerada", "Registrar Licença Não Remunerada", 251, 0},
        {"acLicencaRemuneradaItem", "fRegistrarLicencaRemunerada", "Registrar Licença Remunerada", 252, 0},
        {"acAuxilioDoencaItem", "fRegistrarAuxilioDoenca", "Registrar Auxílio-doença (normal)", 260, 1},
        {"acAcidenteTrabalhoItem", "fRegistrarAcidenteTrabalho", "Registrar Auxílio-doença (acidentário)", 261, 0},
    };
    // Counts the tabs opened so far. Each register must take the next tab, so the order of the
    // cases is part of the check.
    int aba = 0;
    for (const Caso& c : casos) {
        auto* b = m->RzGroupBar->findChild<QToolButton*>(c.item);
        ASSERT_NE(b, nullptr) << c.item;
        QTest::mouseClick(b, Qt::LeftButton);
        Processa();
        // The lookup is by object name, and the cast also gives null for a window of another
        // class, so the next line covers both failures.
        auto* f = qobject_cast<TfRegistroEvento*>(Janela(c.janela));
        ASSERT_NE(f, nullptr) << c.janela;
        EXPECT_TRUE(f->EhMdiChild());
        EXPECT_EQ(m->MainPageControl->tabText(aba++), QString::fromUtf8(c.titulo));
        EXPECT_EQ(f->HelpContext, c.ajuda);
        // The global help context has to follow the register just opened, not keep the value of
        // the previous one.
        EXPECT_EQ(HelpContextPadrao, c.ajuda);
        EXPECT_EQ(f->DataSet()->RecordCount(), c.linhas) << c.janela;
    }
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
    m->close();
    Processa();
    // The main window object still exists here, so it is the closing that removed the register.
    EXPECT_EQ(Janela("fRegistrarLicencaMaternidade"), nullptr);
}

// The recurring-movement and alimony registers take their stand-ins' places.
TEST_F(VidaEventos, MovimentoFinanceiroEPensaoSubstituemSeusSubstitutos)
{
    LeInformacoesVersao();
    auto m = std::make_unique<TfMain>();
    RegistraJanelasEventos();
    for (const char* nome : {"fRegistrarMovimentoFinanceiro", "fRegistrarPensaoAlimenticia"}) {
        const FabricaJanela* f = ProcuraJanela(nome);
        ASSERT_NE(f, nullptr) << nome;
        // The class name is the window name with a T in front: "fRegistrarPensaoAlimenticia" gives
        // "TfRegistrarPensaoAlimenticia".
        EXPECT_EQ(f->Classe, QString("T") + nome) << nome;
        // Created without a parent, so the test has to delete it.
        QWidget* w = CriaJanela(nome, nullptr);
        ASSERT_NE(qobject_cast<TfRegistroEvento*>(w), nullptr) << nome;
        EXPECT_EQ(w->objectName(), nome);
        delete w;
    }
}
