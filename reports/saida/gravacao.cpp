/*
 * Writes a document to a temporary file and swaps it in by a rename, so the target is either the
 * old document or the whole new one. Callers write through the device, which records the first
 * failure in the owning object, and finish with Conclui. When an exception leaves earlier, the
 * temporary file is removed and the target stays as it was.
 */
#include "reports/saida/gravacao.h"
#include "core/base/arquivos.h"
#include "platform/excecao.h"
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

namespace rk {

namespace {

QString Erro(const QString& destino, int codigo)
{
    QString t = QStringLiteral("Erro ao gravar o arquivo ") + destino;
    if (codigo != 0) t += QStringLiteral(": ") + MotivoErroSistema(codigo) + u'!';
    return t;
}

} // namespace

// Writes through to the temporary file and notes why the first write failed.
class SaidaGravacao : public QIODevice {
public:
    explicit SaidaGravacao(GravacaoAtomica& g) : prvGravacao(g) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dados, qint64 tamanho) override
    {
        errno = 0;
        const qint64 n = prvGravacao.prvTemp.write(dados, tamanho);
        // errno was cleared above, so an old error is not blamed; a short write that leaves no
        // errno counts as EIO. Later failures do not replace the first.
        if (n != tamanho && prvGravacao.prvErro == 0) prvGravacao.prvErro = errno ? errno : EIO;
        return n;
    }

private:
    GravacaoAtomica& prvGravacao;
};

GravacaoAtomica::GravacaoAtomica(const QString& destino)
    : prvDestino(destino), prvTemp(QFileInfo(destino).absolutePath() + QStringLiteral("/.rk-XXXXXX.") + QFileInfo(destino).suffix())
{
    prvTemp.setAutoRemove(true);
    errno = 0;
    if (!prvTemp.open()) Falha(errno);
    prvTemp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    prvSaida = std::make_unique<SaidaGravacao>(*this);
}

GravacaoAtomica::~GravacaoAtomica() = default;

QIODevice& GravacaoAtomica::Dispositivo() { return *prvSaida; }

void GravacaoAtomica::Falha(int codigo) const { throw Exception(Erro(prvDestino, codigo ? codigo : prvErro)); }

void GravacaoAtomica::Conclui()
{
    if (prvErro != 0) Falha();
    errno = 0;
    // close() returns nothing, so the last buffered bytes are forced out here, where a full disk
    // can still be reported.
    if (!prvTemp.flush()) Falha(errno ? errno : EIO);
    const QByteArray de = QFile::encodeName(prvTemp.fileName());
    const QByteArray para = QFile::encodeName(QFileInfo(prvDestino).absoluteFilePath());
    prvTemp.close();
    if (std::rename(de.constData(), para.constData()) != 0) Falha(errno);
    // The temporary name is gone once renamed; up to here a throw still lets the destructor of
    // prvTemp delete the file.
    prvTemp.setAutoRemove(false);
}

} // namespace rk
