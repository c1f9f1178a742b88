/*
 * Runs the start-up through IniciaPrograma under different conditions and checks which modules
 * were created, what was said to the user and whether a main window came back. Each test first
 * prepares what the start-up reads: the current folder, the connection file beside the executable,
 * and the callbacks for module creation and the release check. A start that fails returns null and
 * may leave a request to end the program, which the tests withdraw with LimpaTerminoSolicitado so
 * that it does not carry over into the next start. Messages are read back from SeamTeste instead
 * of being shown.
 */
#include "banconovo.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/dac/udac.h"
#include "core/dados/uxdac.h"
#include "shell/principal/inicializacao.h"
#include "shell/principal/splash.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QMainWindow>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <memory>

TEST(Inicializacao, PastaVaziaGanhaPastasEPreferenciasEstaveis)
{
    const QString c = PastaTeste() + "vazia/";
    QDir().mkpath(c);
    // The start-up creates its folders and preferences in the current folder, so this must be set
    // before IniciaPrograma.
    QDir::setCurrent(c);
    QStringList criados;
    // TfMain keeps its own creator because the test needs a real main window. The name is captured
    // by value, since the callback runs after the loop variable is gone.
    for (const QString& n : OrdemCriacao())
        if (n != "TfMain") RegistraCriacao(n, [&criados, n] { criados << n; });
    int verificacoes = 0;
    RegistraVerificacaoVersao([&] { ++verificacoes; });

    QWidget* principal = IniciaPrograma();
    ASSERT_NE(principal, nullptr);
    EXPECT_EQ(principal->windowTitle(), "LARIVESCO 14");
    // Pins the order of creation as well as the set; TfMain is absent because no recording
    // callback was registered for it.
    EXPECT_EQ(criados, QStringList({"TfxDACManager", "TfxDAC", "TfDAC", "TfxReports", "TfReports",
                                    "TfzPreferences", "TfPreferences"}));
    EXPECT_EQ(verificacoes, 1);
    for (const char* p : {"Backup", "Database", "Help", "Perfis", "Reports", "Temp", "Work", "Workspace"})
        EXPECT_TRUE(QFileInfo(c + p).isDir()) << p;
    // Kept to prove later that writing another key leaves these bytes as they are.
    const QByteArray prefs = LeArquivo(c + "uxPreferences.ini");
    // The folders, then the release the main window records on its creation.
    EXPECT_EQ(ArquivoIni(c + "uxPreferences.ini").Chaves("Interface"),
              QStringList({"Work Folder", "Backup Folder", "Download Folder", "ProductVersion"}));

    // Checking for a new release can be turned off.
    GravaIni(c + "uxPreferences.ini", "Internet", "Verificar Versao", "0");
    const QByteArray comChave = LeArquivo(c + "uxPreferences.ini");
    // A second start in the same folder must neither call the release check, so the count stays at
    // 1, nor change a byte of the preferences.
    IniciaPrograma();
    EXPECT_EQ(verificacoes, 1);
    EXPECT_EQ(LeArquivo(c + "uxPreferences.ini"), comChave);
    // The new section was added at the end: everything the first start wrote is still there, in
    // the same order.
    EXPECT_TRUE(comChave.startsWith(prefs));
    delete principal;
}

TEST(Inicializacao, SplashMostraVersao)
{
    TfSplash s;
    EXPECT_EQ(s.lbApplication->text(), "LARIVESCO 14");
    EXPECT_EQ(s.lbFileVersion->text(), QString::fromUtf8("Versão ") + AppFileVersion + " - " + AppReleaseDate);
    EXPECT_EQ(s.lbActionMessage->text(), "Preparando o aplicativo. Aguarde...");
}

TEST(Inicializacao, FalhaNaCriacaoEncerraSemMostrarAPrincipal)
{
    const QString c = PastaTeste() + "falha/";
    QDir().mkpath(c);
    QDir::setCurrent(c);
    RegistraVerificacaoVersao([] {});

    // A data module that cannot reach its database says so and asks the program
    // to end; creation goes on, but the main window is never shown.
    QStringList criados;
    for (const QString& n : OrdemCriacao())
        if (n != "TfMain") RegistraCriacao(n, [&criados, n] { criados << n; });
    // Registering a name again replaces its earlier callback. The count of 7 below shows both this
    // and that the modules after TfDAC are still created once the end has been requested.
    RegistraCriacao("TfDAC", [&criados] { criados << "TfDAC"; TerminaAplicacao(); });
    EXPECT_EQ(IniciaPrograma(), nullptr);
    EXPECT_EQ(criados.size(), 7);
    EXPECT_EQ(JanelaPrincipal(), nullptr);
    // The request outlives the start that raised it, so it is withdrawn before the next one.
    LimpaTerminoSolicitado();

    // An error escaping a creation is shown, not a crash.
    RegistraCriacao("TfxDAC", [] { throw Exception("Falha ao abrir o banco de dados!"); });
    EXPECT_EQ(IniciaPrograma(), nullptr);
    // The list holds the exception's text and nothing else, so the first start, which ended by
    // request, added no message.
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Falha ao abrir o banco de dados!"});
    EXPECT_EQ(JanelaPrincipal(), nullptr);
    // The splash must be gone even when creation failed.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "fSplash");
    LimpaTerminoSolicitado();
}

namespace {

// The start-up with the program's own data modules, as the executable registers them.
void RegistraModulosDoPrograma()
{
    // The registering function is handed over as an argument, and the data modules use it to
    // register their own creators in place of the recording ones of other tests.
    RegistraModulosDados(RegistraCriacao);
    RegistraModuloDadosProduto(RegistraCriacao);
    RegistraVerificacaoVersao([] {});
}

// An engine holds an exclusive lock on the database files it has open.
bool AbertoPorOutroMotor(const QString& arquivo)
{
    const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY);
    // A file that cannot be opened, for instance one not created yet, counts as not held.
    if (fd < 0) return false;
    // A shared lock can live beside other shared locks, so it is refused while somebody holds an
    // exclusive one. LOCK_NB makes the call return at once instead of waiting. Closing the
    // descriptor drops the lock if it was granted, so the probe does not keep the engine out.
    const bool aberto = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return aberto;
}

} // namespace

TEST(Inicializacao, SegundaCopiaNoMesmoBancoRecebeUmaMensagem)
{
    const QString banco = PreparaBancoNovo();
    // Another process's engine has the file open, as a first copy of the program has.
    QProcess outra;
    // With its input pipe left open, isql waits for commands and stays connected to the database.
    outra.start("isql-fb", {"-q", "-user", "SYSDBA", banco});
    ASSERT_TRUE(outra.waitForStarted(10000));
    // A started process has not necessarily attached yet, so the lock is polled, for up to 600
    // times 100 ms, or about a minute.
    for (int i = 0; i < 600 && !AbertoPorOutroMotor(banco); ++i) QThread::msleep(100);
    ASSERT_TRUE(AbertoPorOutroMotor(banco)) << outra.readAll().toStdString();

    RegistraModulosDoPrograma();
    EXPECT_EQ(IniciaPrograma(), nullptr);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{QString::fromUtf8("O banco de dados está aberto em outro programa:\r\n") + banco +
                          QString::fromUtf8("\r\n\r\nProvavelmente outra cópia deste programa já está aberta. "
                                            "Use a que está aberta, ou feche-a e abra o programa novamente.")});
    EXPECT_EQ(JanelaPrincipal(), nullptr);
    // End of input makes isql quit; waiting for it lets go of the database file before the test
    // ends.
    outra.closeWriteChannel();
    outra.waitForFinished(10000);
    LimpaTerminoSolicitado();
}

TEST(Inicializacao, AnydacAusenteOuIlegivelDitoComOCaminho)
{
    const QString anydac = PastaExecutavelTeste() + "anydac.ini";
    struct Caso {
        const char* nome;
        bool pasta;   // a folder where the file should be
        const char* texto;
    };
    // The order matters: QFile::remove does not delete a folder, so the case without a file must
    // run before the one that puts a folder in its place.
    const Caso casos[] = {
        {"ausente", false, "O arquivo de configuração da conexão com o banco de dados não foi encontrado:\r\n"},
        {"ilegível", true, "O arquivo de configuração da conexão com o banco de dados não pôde ser lido:\r\n"},
    };
    RegistraModulosDoPrograma();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(anydac);
        if (c.pasta) QDir().mkpath(anydac);
        // Cleared for each case, so that the size check below counts the messages of one start.
        SeamTeste().chamadas.clear();
        EXPECT_EQ(IniciaPrograma(), nullptr);
        const QStringList m = SeamTeste().Mensagens();
        ASSERT_EQ(m.size(), 1) << m.join("|").toStdString();
        EXPECT_TRUE(m[0].startsWith(QString::fromUtf8(c.texto) + anydac + "\r\n\r\n")) << m[0].toStdString();
        EXPECT_EQ(JanelaPrincipal(), nullptr);
        LimpaTerminoSolicitado();
    }
}

TEST(Inicializacao, AnydacVazioOuDanificadoDizOQueFaltaEEncerra)
{
    const QString anydac = PastaExecutavelTeste() + "anydac.ini";
    const QString vazio = QString::fromUtf8("O arquivo de configuração da conexão com o banco de dados está vazio:\r\n");
    const QString danificado = QString::fromUtf8(
        "O arquivo de configuração da conexão com o banco de dados está incompleto ou danificado:\r\n");
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        QString inicio;
        const char* falta;
    };
    // Each case gets one step further than the last. Blank lines alone still count as empty. The
    // bytes of "lixo" need their explicit length of 15, because the first is zero and a plain C
    // string would end there, turning the case into an empty file. "sem banco" is embedded and so
    // needs only Database, while "sem servidor" has a Database but no ServerType=embedded, so
    // Server is asked for.
    const Caso casos[] = {
        {"vazio", "", vazio, "Falta a chave \"ConnectionName\" na seção [Firebird]."},
        {"brancos", "\n  \n", vazio, "Falta a chave \"ConnectionName\" na seção [Firebird]."},
        {"lixo", QByteArray("\x00\x01PK\x03\x04garbage\xff\xfe", 15), danificado,
         "Falta a chave \"ConnectionName\" na seção [Firebird]."},
        {"sem nome", "[Firebird]\nServerType=embedded\n", danificado,
         "Falta a chave \"ConnectionName\" na seção [Firebird]."},
        {"sem seção", "[Firebird]\nConnectionName=LARIVESCO\nServerType=embedded\n", danificado,
         "Falta a seção [LARIVESCO], que a chave \"ConnectionName\" da seção [Firebird] indica."},
        {"sem banco", "[Firebird]\nConnectionName=LARIVESCO\nServerType=embedded\n[LARIVESCO]\nDriverID=FB\n",
         danificado, "Falta a chave \"Database\" (o banco de dados) na seção [LARIVESCO]."},
        {"sem servidor", "[Firebird]\nConnectionName=LARIVESCO\n[LARIVESCO]\nDatabase=/srv/x.fdb\n", danificado,
         "Falta a chave \"Server\" (o servidor do banco de dados) na seção [LARIVESCO]."},
    };
    RegistraModulosDoPrograma();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaArquivo(anydac, c.conteudo);
        SeamTeste().chamadas.clear();
        EXPECT_EQ(IniciaPrograma(), nullptr);
        const QStringList m = SeamTeste().Mensagens();
        ASSERT_EQ(m.size(), 1) << m.join("|").toStdString();
        // Checks the opening of the message: the kind of problem, the path, a blank line and the
        // missing item. What follows is left open.
        EXPECT_TRUE(m[0].startsWith(c.inicio + anydac + "\r\n\r\n" + QString::fromUtf8(c.falta)))
            << m[0].toStdString();
        EXPECT_EQ(JanelaPrincipal(), nullptr);
        // A null result alone is not enough; the program must also have been asked to end.
        EXPECT_TRUE(TerminoSolicitado());
        LimpaTerminoSolicitado();
    }
}

TEST(Inicializacao, PrimeiroInicioDizQueCriaOBancoComAmpulheta)
{
    const QString c = PastaTeste() + "nova/";
    QDir().mkpath(c);
    QDir::setCurrent(c);
    // The connection definitions the program ships: an embedded database file.
    GravaArquivo(PastaExecutavelTeste() + "anydac.ini", LeArquivo(PastaFontes() + "resources/anydac.ini"));
    RegistraVerificacaoVersao([] {});
    QString mensagem;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    // Empty creators keep real data modules out; the one for TfxDAC is replaced below.
    for (const QString& n : OrdemCriacao())
        if (n != "TfMain") RegistraCriacao(n, [] {});
    // The connection is made (and a missing database file created) here.
    QImage tela;
    // Runs inside IniciaPrograma at the moment the connection would be made, which is the only
    // time the splash text, its pixels and the wait cursor can be observed. The values are copied
    // out to be checked after the start returns.
    RegistraCriacao("TfxDAC", [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<TfSplash*>(w)) {
                mensagem = s->lbActionMessage->text();
                // What the screen holds of the splash now, while the long work blocks the loop.
                if (s->windowHandle() && s->windowHandle()->isExposed())
                    tela = s->screen()->grabWindow(s->winId()).toImage();
            }
        // overrideCursor returns null when none is set, and the earlier value is then kept.
        if (QApplication::overrideCursor()) cursor = QApplication::overrideCursor()->shape();
    });
    std::unique_ptr<QWidget> principal(IniciaPrograma());
    EXPECT_EQ(mensagem, "Criando o banco de dados...");
    EXPECT_EQ(cursor, Qt::WaitCursor);
    // Painted before the work: the gradient's dark blue at the top, the light end below.
    ASSERT_FALSE(tela.isNull());
    EXPECT_EQ(tela.pixelColor(5, 1).blue() > 100 && tela.pixelColor(5, 1).red() < 40, true)
        << tela.pixelColor(5, 1).name().toStdString();
    EXPECT_GT(tela.pixelColor(5, tela.height() - 2).red(), 200);
    EXPECT_TRUE(BancoAusenteNoInicio());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);   // back before the release offer

    // With the database file in place, the usual words.
    GravaArquivo(c + "Database/LARIVESCO.FDB", "x");
    // One byte is enough for the file, since the creators here open nothing. The new main window
    // is built before reset deletes the previous one.
    principal.reset(IniciaPrograma());
    EXPECT_EQ(mensagem, "Preparando o aplicativo. Aguarde...");
    EXPECT_FALSE(BancoAusenteNoInicio());
    // A server database is never a file of ours to look for.
    QFile::remove(c + "Database/LARIVESCO.FDB");
    // The file is missing again, as in the first start, so the server type is what makes the
    // answer false this time.
    GravaIni(ArquivoAnydac, "Firebird", "ServerType", "Remote");
    principal.reset(IniciaPrograma());
    EXPECT_FALSE(BancoAusenteNoInicio());
}
