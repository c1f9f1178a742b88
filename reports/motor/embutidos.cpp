#include "reports/motor/embutidos.h"
#include "platform/excecao.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
        QSaveFile f(destino);
        if (!origem.open(QIODevice::ReadOnly) || !f.open(QIODevice::WriteOnly)) 
            throw Exception(QStringLiteral("Erro ao gravar o arquivo ") + destino);
        const QByteArray dados = origem.readAll();
        if (f.write(dados) != dados.size() || !f.commit())
            throw Exception(QStringLiteral("Erro ao gravar o arquivo ") + destino);
        gravados << nome;
    }
    return gravados;
}

} // namespace rk
