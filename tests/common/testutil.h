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

// Names of the files in a folder (no sub-folders), sorted.
QStringList ArquivosDaPasta(const QString& pasta);
