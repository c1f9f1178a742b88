/*
 * Lists the report files compiled into the program as resources and copies to a folder those it
 * lacks. Listing and copying both take the resource path from PastaModelosEmbutidos, which
 * registers the resources before handing it out.
 */
#include "reports/motor/embutidos.h"
#include "platform/excecao.h"
#include "core/base/arquivos.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Q_INIT_RESOURCE declares a function of the global namespace, so it cannot be used inside rk.
static void IniciaRecursosModelos() { Q_INIT_RESOURCE(modelos); }

namespace rk {

QString PastaModelosEmbutidos()
{
    IniciaRecursosModelos();
    return QStringLiteral(":/reports/templates/");
}

QStringList ModelosEmbutidos()
{
    QStringList r = QDir(PastaModelosEmbutidos()).entryList(QDir::Files, QDir::Name);
    return r;
}

QStringList GravaModelosFaltantes(const QString& pasta)
{
    QString p = pasta;
    if (!p.endsWith(u'/')) p += u'/';
    QDir().mkpath(p);
    QStringList gravados;
    for (const QString& nome : ModelosEmbutidos()) {
        const QString destino = p + nome;
        if (QFileInfo::exists(destino)) continue;
        QFile origem(PastaModelosEmbutidos() + nome);
        // Files written before a failure stay on disk, and a later call skips them.
        if (!origem.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Erro ao gravar o arquivo ") + destino);
        QString motivo;
        if (!GravaArquivoInteiro(destino, origem.readAll(), false, &motivo))
            throw Exception(QStringLiteral("Erro ao gravar o arquivo ") + destino + QStringLiteral(": ") + motivo + u'!');
        gravados << nome;
    }
    return gravados;
}

} // namespace rk
