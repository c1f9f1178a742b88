#include "inicializacao.h"
#include "shell/principal/splash.h"
#include "shell/principal/aguarde.h"
#include "shell/dialogos/instalarnovaversao.h"
#include "shell/principal/umain.h"
#include "core/dados/fbcliente.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include "platform/textosframework.h"
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <csignal>
#include <map>
#include <memory>

namespace {

std::map<QString, std::function<void()>>& Criacoes()
{
    static std::map<QString, std::function<void()>> m;
    return m;
}

std::function<void()>& Verificacao()
{
    static std::function<void()> f;
    return f;
}

QPointer<QWidget> gMain;
bool gBancoAusente = false;

// The hour-glass for a block of work, also when the block ends by an exception.
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

// An embedded database whose file is not there yet: this start creates it.
bool BancoEmbutidoAusente()
{
    DefineAnydac();
    QString tipo, banco;
    LeIni(ArquivoAnydac, QStringLiteral("Firebird"), QStringLiteral("ServerType"), tipo, QString());
    if (tipo.trimmed().toLower() != QLatin1String("embedded")) return false;
    RecuperaBaseDados(banco);
    banco = banco.trimmed().replace(u'\\', u'/');
    // A bare name is an alias of the engine, not a file of ours.
    if (banco.isEmpty() || (!banco.contains(u'/') && !banco.contains(u'.'))) return false;
    return !QFileInfo::exists(QDir::current().absoluteFilePath(banco));
}

} // namespace

bool BancoAusenteNoInicio() { return gBancoAusente; }

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv) { plat::InstalaTextosFramework(); }

bool Aplicacao::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QStringLiteral("Erro"), TextoErroUsuario(e),
                               plat::mbOK, plat::mbOK});
    } catch (...) {
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QStringLiteral("Erro"),
                               QStringLiteral("Erro inesperado!"), plat::mbOK, plat::mbOK});
    }
    return false;
}

const QStringList& OrdemCriacao()
{
    static const QStringList ordem = {
        QStringLiteral("TfxDACManager"), QStringLiteral("TfxDAC"), QStringLiteral("TfDAC"),
        QStringLiteral("TfxReports"), QStringLiteral("TfReports"), QStringLiteral("TfMain"),
        QStringLiteral("TfzPreferences"), QStringLiteral("TfPreferences")};
    return ordem;
}

void RegistraCriacao(const QString& nome, std::function<void()> cria)
{
    Criacoes()[nome] = std::move(cria);
}

void RegistraVerificacaoVersao(std::function<void()> verifica) { Verificacao() = std::move(verifica); }
const std::function<void()>& VerificacaoVersao() { return Verificacao(); }

QWidget* JanelaPrincipal()
{
    if (fMain) return gMain = fMain.data();
    if (gMain) return gMain;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("fMain")) return gMain = w;
    return nullptr;
}

namespace {

QWidget* Inicia()
{
    // 1. Splash: version values, then the working folders and settings files.
    std::unique_ptr<TfSplash> splash(new TfSplash());
    ExibePintada(splash.get());

    // 3-4. Default font and title.
    // No display name: the windowing system would add it to every title after a
    // second separator, and cut narrow message boxes to "Confirm…ESCO 14".
    QApplication::setApplicationName(QStringLiteral("LARIVESCO 14"));

    // 5. The long-lived modules and the main window, in their fixed order. A first
    // start creates the database file here: the splash says so.
    gBancoAusente = BancoEmbutidoAusente();
    if (gBancoAusente) {
        splash->lbActionMessage->setText(QStringLiteral("Criando o banco de dados..."));
        PintaJa(splash.get());
    }
    {
        CursorEspera espera;
        for (const QString& nome : OrdemCriacao()) {
            auto it = Criacoes().find(nome);
            if (it != Criacoes().end() && it->second) it->second();
            else if (nome == QLatin1String("TfMain")) {
                fMain = new TfMain();
                gMain = fMain.data();
            }
        }
    }

    // 6. Hiding the splash runs the release check.
    splash->hide();

    // 7. The splash is not used again.
    splash.reset();
    return JanelaPrincipal();
}

} // namespace

QWidget* IniciaPrograma()
{
    QWidget* principal = nullptr;
    try {
        principal = Inicia();
    } catch (const std::exception& e) {
        // No event loop to catch it yet: say what failed, then the program ends.
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QStringLiteral("Erro"), TextoErroUsuario(e), plat::mbOK,
                               plat::mbOK});
        TerminaAplicacao();
    }
    // A module that could not start (no database) has already said why; the main
    // window must not be shown, as its first show works on the database.
    if (TerminoSolicitado()) {
        delete JanelaPrincipal();
        gMain = nullptr;
        return nullptr;
    }
    return principal;
}

int ExecutaPrograma(int argc, char** argv)
{
    // Past a file-size limit a write fails and is reported, instead of the signal
    // ending the program in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    Aplicacao app(argc, argv);
    RegistraVerificacaoVersao(VerificaVersaoInicio);
    QWidget* principal = IniciaPrograma();
    if (!principal) return 1;
    // Without a window manager "maximised" means nothing: start at the screen's size.
    if (QScreen* tela = principal->screen()) principal->setGeometry(tela->availableGeometry());
    principal->showMaximized();
    principal->activateWindow();
    // 8. The loop ends when the main window has closed.
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    const int rc = app.exec();
    delete principal;
    return rc;
}
