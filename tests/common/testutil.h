#pragma once
#include "platform/seam.h"
#include <QString>

// Every test process runs in a fresh temporary current folder, with its own
// executable-folder value (a "bin/" inside it), and with a scripted seam installed
// so that no dialog can block.
plat::SeamRoteirizada& SeamTeste();
QString PastaTeste();          // the temporary current folder, ending in "/"
QString PastaExecutavelTeste();// its "bin/" folder, ending in "/"
QString PastaFontes();         // the source tree, ending in "/"
QString PastaBuild();          // the build tree, ending in "/"
void GravaArquivo(const QString& caminho, const QByteArray& conteudo);
QByteArray LeArquivo(const QString& caminho);
