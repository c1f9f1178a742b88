#pragma once
#include "platform/seam.h"
#include <QString>
#include <sys/resource.h>

class QApplication;

// Every test process runs in a fresh temporary current folder, with its own
// executable-folder value (a "bin/" inside it), and with a scripted seam installed
// so that no dialog can block.
plat::SeamRoteirizada& SeamTeste();
QString PastaTeste();          // the temporary current folder, ending in "/"
QString PastaExecutavelTeste();// its "bin/" folder, ending in "/"
QString PastaFontes();         // the source tree, ending in "/"
QString PastaBuild();          // the build tree, ending in "/"
// A test executable may replace the application object (the shell's tests run
// under the program's own); set by a static initialiser before main runs.
using FabricaAplicacao = QApplication* (*)(int& argc, char** argv);
bool DefineFabricaAplicacao(FabricaAplicacao fabrica);
FabricaAplicacao FabricaAplicacaoTeste();
void GravaArquivo(const QString& caminho, const QByteArray& conteudo);
QByteArray LeArquivo(const QString& caminho);

// While it lives, no file of this process may grow past `bytes` (as under
// "ulimit -f"), and a write past it fails instead of ending the process: a full
// disk as far as the program can tell.
class LimiteTamanhoArquivo {
public:
    explicit LimiteTamanhoArquivo(qint64 bytes);
    ~LimiteTamanhoArquivo();
    LimiteTamanhoArquivo(const LimiteTamanhoArquivo&) = delete;
    LimiteTamanhoArquivo& operator=(const LimiteTamanhoArquivo&) = delete;

private:
    rlimit prvAnterior{};
    void (*prvSinal)(int) = nullptr;
};

// While it lives, the desktop's trash of this process is the test's: the scripted
// seam sends files to the trash as the program does instead of deleting them, and
// Define puts the user's home folder and XDG_DATA_HOME (empty: not set) where the
// test says. Both variables are restored afterwards.
class LixeiraDoTeste {
public:
    LixeiraDoTeste();
    ~LixeiraDoTeste();
    LixeiraDoTeste(const LixeiraDoTeste&) = delete;
    LixeiraDoTeste& operator=(const LixeiraDoTeste&) = delete;
    void Define(const QString& casa, const QString& dados);

private:
    QByteArray prvCasa, prvDados;
    bool prvTinhaDados = false;
};

// Names of the files in a folder (no sub-folders), sorted.
QStringList ArquivosDaPasta(const QString& pasta);
