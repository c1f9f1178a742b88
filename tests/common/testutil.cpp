/*
 * Holds the state shared by the running test, its scripted seam and its folder, and offers file
 * helpers plus guard objects that change process-wide settings and undo them when destroyed. The
 * per-test listener calls DefineAmbienteTeste before each test and again with a null seam
 * afterwards, so SeamTeste may be used only while a test runs. The application factory is
 * separate: it has to be set before main asks for it.
 */
#include "testutil.h"
#include <QDir>
#include <QFile>
#include <csignal>

namespace {
FabricaAplicacao gFabrica = nullptr;
plat::SeamRoteirizada* gSeam = nullptr;
QString gPasta;
}

void DefineAmbienteTeste(plat::SeamRoteirizada* seam, const QString& pasta)
{
    gSeam = seam;
    gPasta = pasta;
}

bool DefineFabricaAplicacao(FabricaAplicacao fabrica)
{
    gFabrica = fabrica;
    // The result exists so that the initialiser of a static variable can make the call before
    // main.
    return true;
}

FabricaAplicacao FabricaAplicacaoTeste() { return gFabrica; }

plat::SeamRoteirizada& SeamTeste() { return *gSeam; }
QString PastaTeste() { return gPasta; }
QString PastaExecutavelTeste() { return gPasta + QStringLiteral("bin/"); }

QString PastaFontes()
{
    QString s = qEnvironmentVariable("LV_SOURCE_DIR", QStringLiteral(LV_SOURCE_DIR_DEFAULT));
    return s.endsWith(u'/') ? s : s + u'/';
}

QString PastaBuild()
{
    QString s = qEnvironmentVariable("LV_BUILD_DIR", QStringLiteral(LV_BUILD_DIR_DEFAULT));
    return s.endsWith(u'/') ? s : s + u'/';
}

void GravaArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(caminho));
    f.write(conteudo);
}

QByteArray LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

LimiteTamanhoArquivo::LimiteTamanhoArquivo(qint64 bytes)
{
    // The default action of SIGXFSZ ends the process; with the signal ignored, a write past the
    // limit returns an error instead.
    prvSinal = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &prvAnterior);
    rlimit novo = prvAnterior;
    // Only the soft limit changes. The hard limit stays as it was, so the destructor may raise the
    // soft one again without privileges.
    novo.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &novo) != 0) qFatal("setrlimit(RLIMIT_FSIZE) failed");
}

LimiteTamanhoArquivo::~LimiteTamanhoArquivo()
{
    setrlimit(RLIMIT_FSIZE, &prvAnterior);
    std::signal(SIGXFSZ, prvSinal);
}

LixeiraDoTeste::LixeiraDoTeste()
    : prvCasa(qgetenv("HOME")), prvDados(qgetenv("XDG_DATA_HOME")),
      prvTinhaDados(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    SeamTeste().lixeiraDoSistema = true;
}

LixeiraDoTeste::~LixeiraDoTeste()
{
    qputenv("HOME", prvCasa);
    // qgetenv gives an empty array both for an unset variable and for an empty one, so the flag
    // decides which of the two to restore.
    if (prvTinhaDados) qputenv("XDG_DATA_HOME", prvDados);
    else qunsetenv("XDG_DATA_HOME");
    SeamTeste().lixeiraDoSistema = false;
}

void LixeiraDoTeste::Define(const QString& casa, const QString& dados)
{
    QDir().mkpath(casa);
    qputenv("HOME", QFile::encodeName(casa));
    if (!dados.isEmpty()) qputenv("XDG_DATA_HOME", QFile::encodeName(dados));
    else qunsetenv("XDG_DATA_HOME");
}

QStringList ArquivosDaPasta(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
