#include "reports/saida/gravacao.h"
#include "platform/excecao.h"
#include <QFileInfo>
#include <cstdio>

namespace rk {

namespace {
QString Erro(const QString& destino) { return QStringLiteral("Erro ao gravar o arquivo ") + destino; }
} // namespace

GravacaoAtomica::GravacaoAtomica(const QString& destino)
    : prvDestino(destino), prvTemp(QFileInfo(destino).absolutePath() + QStringLiteral("/.rk-XXXXXX.") + QFileInfo(destino).suffix())
{
    prvTemp.setAutoRemove(true);
    if (!prvTemp.open()) throw Exception(Erro(prvDestino));
    prvTemp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

GravacaoAtomica::~GravacaoAtomica() = default;

QIODevice& GravacaoAtomica::Dispositivo() { return prvTemp; }

void GravacaoAtomica::Conclui()
{
    if (!prvTemp.flush()) throw Exception(Erro(prvDestino));
    const QByteArray de = QFile::encodeName(prvTemp.fileName());
    const QByteArray para = QFile::encodeName(QFileInfo(prvDestino).absoluteFilePath());
    prvTemp.close();
    if (std::rename(de.constData(), para.constData()) != 0) throw Exception(Erro(prvDestino));
    prvTemp.setAutoRemove(false);
}

} // namespace rk
