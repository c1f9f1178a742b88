/*
 * Passes files, addresses and programs on to the platform layer and returns whether they opened. A
 * failed address or program start is also explained to the user here, so callers need no message
 * of their own.
 */
#include "abertura.h"
#include "core/base/arquivos.h"
#include "core/base/global.h"
#include "platform/seam.h"
#include <QDir>

namespace {
void Erro(const QString& texto)
{
    plat::seam().Mensagem({plat::TipoDialogo::Erro, QString(), texto, plat::mbOK, plat::mbOK});
}
} // namespace

bool AbreArquivoSistema(const QString& arquivo) { return AbreDocumento(arquivo); }

bool AbreEnderecoSistema(const QUrl& endereco)
{
    const bool aberto = plat::seam().AbreUrl(endereco);
    if (!aberto)
        Erro(QStringLiteral("Não foi possível abrir o endereço %1.\nNenhum navegador foi encontrado neste sistema.")
                 .arg(endereco.toString()));
    return aberto;
}

bool ExecutaProgramaSistema(const QString& programa, const QString& nome)
{
    // With no working folder set, the process's current directory is used.
    const QString pasta = PastaCorrente.isEmpty() ? QDir::currentPath() : PastaCorrente;
    bool iniciado = false;
    try {
        // A blank name stops the test early, so the platform is not asked to start it.
        iniciado = !programa.trimmed().isEmpty() && plat::seam().IniciaProcesso(programa, {}, pasta);
    } catch (...) {
        // An exception counts as a start that failed: it ends in the message below instead of
        // reaching the caller.
        iniciado = false;
    }
    // Told apart from a failed start because there is no path to show.
    if (!iniciado && programa.trimmed().isEmpty())
        Erro(QStringLiteral("Não foi possível iniciar %1: nenhum programa foi configurado.").arg(nome));
    else if (!iniciado)
        Erro(QStringLiteral("Não foi possível iniciar %1:\n%2").arg(nome, QDir::toNativeSeparators(programa)));
    return iniciado;
}

void AvisaArquivoNaoEncontrado(const QString& arquivo)
{
    plat::seam().Mensagem({plat::TipoDialogo::Personalizado, QString(),
                           QStringLiteral("Arquivo não encontrado!\n%1").arg(QDir::toNativeSeparators(arquivo)),
                           plat::mbOK, plat::mbOK});
}
