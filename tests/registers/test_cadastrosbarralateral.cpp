/*
 * Clicks through from the main window's side bar to two registers, and from the municipality
 * register to its holiday window. A replacement modal display notes which window was asked for and
 * returns at once, so the click on the holiday button does not wait for a user. The registers must
 * open as MDI children with a tab each, in the order clicked.
 */
#include "cadastrosteste.h"
#include "registers/cadastros/cadastrarferiado.h"
#include "registers/cadastros/cadastrarmunicipio.h"
#include "registers/cadastros/cadastrarrubrica.h"
#include "registers/janelasregistros.h"
#include "shell/principal/barragrupos.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/base/ini.h"
#include <QMdiArea>
#include <QTabBar>
#include <QToolButton>

namespace {

// Outside an event loop, processEvents does not deliver deleteLater requests, so they are sent
// explicitly. It repeats because handling one round can post more events.
void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

} // namespace

// The program's side bar opens both registers, and the municipality register the
// holiday window of its current row.
TEST_F(BancoCadastros, BarraLateralAbreRubricasEMunicipiosEDelesOsFeriados)
{
    LeInformacoesVersao();
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    QStringList modais;
    DefineExibidorModal([&](QWidget* w) {
        modais << w->objectName() + ":" + qobject_cast<TfCadastrarFeriado*>(w)->edNoMunicipio->text();
        return int(plat::mrOk);
    });
    auto m = std::make_unique<TfMain>();
    RegistraJanelasRegistros();
    m->resize(1200, 800);
    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.get()));

    // ASSERT_NE leaves only this lambda, so the test itself stops at the null check on the window
    // that follows each call.
    auto clica = [&](const char* item) {
        auto* b = m->RzGroupBar->findChild<QToolButton*>(item);
        ASSERT_NE(b, nullptr) << item;
        QTest::mouseClick(b, Qt::LeftButton);
        Processa();
    };
    clica("acCadastrarRubricaItem");
    auto* rubricas = qobject_cast<TfCadastrarRubrica*>(Janela("fCadastrarRubrica"));
    ASSERT_NE(rubricas, nullptr);
    EXPECT_EQ(m->MainPageControl->tabText(0), "Cadastrar Rubrica");
    EXPECT_TRUE(rubricas->EhMdiChild());
    EXPECT_EQ(rubricas->DataSet()->RecordCount(), Le("select count(*) from RUBRICA").toInt());

    clica("acCadastrarMunicipioItem");
    auto* municipios = qobject_cast<TfCadastrarMunicipio*>(Janela("fCadastrarMunicipio"));
    ASSERT_NE(municipios, nullptr);
    EXPECT_EQ(m->MainPageControl->tabText(1), "Cadastrar Município");
    EXPECT_EQ(municipios->DataSet()->RecordCount(), 28);
    // The holiday window takes its municipality from the current row, so this choice decides the
    // name recorded below.
    ASSERT_TRUE(municipios->DataSet()->Locate("ID_MUNICIPIO", 19));
    QTest::mouseClick(municipios->btnCadastrarFeriados, Qt::LeftButton);
    EXPECT_EQ(modais, QStringList{"fCadastrarFeriado:Rio de Janeiro"});
    EXPECT_EQ(HelpContextPadrao, 182);

    m->close();
    Processa();
    // The display function captures the local modais by reference and must be removed before that
    // list goes out of scope.
    DefineExibidorModal(nullptr);
}
