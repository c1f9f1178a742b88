#include "banconovo.h"
#include "core/base/global.h"
#include "events/janelaseventos.h"
#include "import/janelasimportacao.h"
#include "payroll/janelasfolha.h"
#include "registers/janelasregistros.h"
#include "reports/janelasrelatorios.h"
#include "shell/principal/janelasubstituta.h"
#include "shell/ajuda/manualajuda.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "shell/janelas/uzform.h"
#include "testutil.h"
#include "timekeeping/janelasponto.h"
#include "vacation_termination/janelasferiasrescisao.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace {

void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Every library's windows, registered as the program's start registers them.
void RegistraTodasAsJanelas()
{
    RegistraJanelaPrincipal();
    RegistraJanelasRegistros();
    RegistraJanelasFolha();
    RegistraJanelasRelatorios();
    RegistraJanelasFeriasRescisao();
    RegistraJanelasPonto();
    RegistraJanelasEventos();
    RegistraJanelasImportacao();
}

} // namespace

// A window is built when its factory no longer gives the stand-in. Each built
// window with a help context needs its page: a window that lands without one
// fails here with its name.
TEST(ManualJanelas, CadaJanelaConstruidaTemSuaPagina)
{
    LeInformacoesVersao();
    InicializaPastas();
    PreparaBancoNovo();
    RegistraTodasAsJanelas();
    const TManualAjuda& manual = TManualAjuda::Manual();

    QStringList construidas;
    for (const QString& nome : JanelasRegistradas()) {
        const FabricaJanela f = *ProcuraJanela(nome);
        QPointer<QWidget> w = CriaJanela(nome, nullptr);
        ASSERT_NE(w, nullptr) << nome.toStdString();
        const bool substituta = qobject_cast<TfJanelaSubstituta*>(w.data()) != nullptr;
        QList<int> contextos{f.ContextoAjuda};
        if (auto* z = qobject_cast<TfzForm*>(w.data())) contextos << z->HelpContext;
        delete w.data();
        Processa();
        if (substituta) continue;
        construidas << nome;
        for (int c : contextos) {
            if (c == 0 || c == 10) continue;
            EXPECT_TRUE(manual.TemPagina(c)) << "A janela \"" << f.Titulo.toStdString() << "\" (" << nome.toStdString()
                                             << ") não tem página no manual para o contexto " << c;
        }
    }
    // The walk saw the real windows, not only stand-ins.
    EXPECT_TRUE(construidas.contains("fCadastrarEmpregado"));
    EXPECT_TRUE(construidas.contains("fRegistrarLicencaMaternidade"));
    EXPECT_TRUE(construidas.contains("fFormulariosAdministrativos"));
    EXPECT_TRUE(construidas.contains("fFormulariosFinanceiros"));
    EXPECT_TRUE(construidas.contains("fFormularios_eSocial"));
}
