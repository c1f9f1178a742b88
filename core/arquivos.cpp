/*
 * Unpacks zlib packages and does everyday work on files and folders: deleting, measuring, naming,
 * listing, converting images and joining paths. Unpacking goes one way: Inflate expands the whole
 * package in memory, Leitor walks the result with bounds checks, and DescompactaArquivo writes
 * what it reads. The naming and listing functions build their paths on IncluiBarra and fall back
 * to PastaExecutavel for a blank folder. The trash and the opening of documents are handed to
 * plat::seam().
 */
#include "arquivos.h"
#include "core/global.h"
#include "core/numeros.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <cmath>
#include <zlib.h>

namespace {

const QString kDanificado = QStringLiteral("Arquivo compactado danificado!");

// Expands in rounds of 64 KB until zlib reports the end of the stream. Each error exit calls
// inflateEnd first, because zlib's state has no destructor to free it.
QByteArray Inflate(const QByteArray& entrada)
{
    QByteArray saida;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw Exception(kDanificado);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entrada.constData()));
    zs.avail_in = uInt(entrada.size());
    char buf[65536];
    int rc;
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            throw Exception(kDanificado);
        }
        saida.append(buf, qsizetype(sizeof buf - zs.avail_out));
        // A full buffer with no input left is not yet an error: zlib may still hold output, so the
        // loop goes round again.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            inflateEnd(&zs);
            throw Exception(kDanificado);   // the stream ended early
        }
    } while (rc != Z_STREAM_END);
    inflateEnd(&zs);
    return saida;
}

// Reads the unpacked bytes in sequence. It keeps a reference, so the array given to it must
// outlive it.
class Leitor {
public:
    explicit Leitor(const QByteArray& d) : prvDados(d) {}
    qint32 Inteiro()
    {
        const QByteArray b = Bytes(4);
        const auto* u = reinterpret_cast<const unsigned char*>(b.constData());
        // Least significant byte first: 2C 01 00 00 gives 44 + 256 = 300. The bytes are read as
        // unsigned so that values from 80 up do not spread a sign bit.
        return qint32(quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24);
    }
    QByteArray Bytes(qint64 n)
    {
        // A damaged length can be negative or run past the end. Comparing with what remains avoids
        // a sum of position and length.
        if (n < 0 || n > prvDados.size() - prvPos) throw Exception(kDanificado);
        QByteArray r = prvDados.mid(prvPos, n);
        prvPos += n;
        return r;
    }
private:
    const QByteArray& prvDados;
    qint64 prvPos = 0;
};

} // namespace

bool DescompactaArquivo(const QString& pacote, const QString& destino, bool apagaPacote)
{
    bool resultado = true;
    // The destructor removes the package on each way out, exceptions included. It is declared
    // before f, so f is destroyed first.
    struct Limpeza {
        QString arquivo;
        bool apaga;
        ~Limpeza() { if (apaga) QFile::remove(arquivo); }
    } limpeza{pacote, apagaPacote};

    QFile f(pacote);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo %1!").arg(pacote));
    const QByteArray dados = Inflate(f.readAll());
    f.close();
    Leitor l(dados);
    const qint32 n = l.Inteiro();
    for (qint32 i = 0; i < n; ++i) {
        l.Bytes(l.Inteiro());               // name, not used
        const QByteArray conteudo = l.Bytes(l.Inteiro());
        QFile out(destino);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(conteudo) != conteudo.size() || !out.flush())
            resultado = false;
        out.close();
        // Moves on to the next entry's name length; without it the following integers would be
        // read one byte off.
        l.Bytes(1);                          // trailer
    }
    return resultado;
}

bool ApagaArquivo(const QString& caminho)
{
    QFileInfo fi(caminho);
    // A link to a folder is removed as a link, leaving the contents of its target alone.
    if (fi.isDir() && !fi.isSymLink()) QDir(caminho).removeRecursively();
    else QFile::remove(caminho);
    return true;
}

bool EnviaLixeira(const QString& caminho)
{
    plat::seam().EnviaLixeira(caminho);
    return true;
}

bool ApagaArquivos(const QString& pasta, const QString& mascara)
{
    const QString p = pasta.trimmed();
    // Counted after trimming: "/a/" has three characters and is refused, "/tmp" has four and
    // passes.
    if (p.size() < 4) return false;   // never a root folder
    QDir dir(p);
    // "*.*" means every file, with or without an extension.
    const QString m = mascara.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : mascara;
    const QStringList arquivos = dir.entryList(QStringList{m}, QDir::Files | QDir::Hidden);
    for (const QString& a : arquivos) ApagaArquivo(dir.filePath(a));
    return true;
}

// Returns -1 for a missing file, and throws for one that exists but cannot be opened.
qint64 TamanhoArquivo(const QString& arquivo, bool emBytes, bool limita)
{
    QFile f(arquivo);
    if (!f.exists()) return -1;
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo %1!").arg(arquivo));
    qint64 tamanho = f.size();
    // The cap works on bytes, before the division: a limited 3 GB file asked for in kilobytes is
    // computed from 2147483647 bytes.
    if (limita && tamanho > 2147483647LL) tamanho = 2147483647LL;
    if (!emBytes) return qint64(ArredondaParaCima(double(tamanho) / 1024.0));
    return tamanho;
}

// Returns the first free name: with F1.txt and F2.txt present, F3.txt. Nothing is created, so a
// second call gives the same name until the caller makes the file. Empty when all 65000 are taken.
QString GeraNomeArquivo(const QString& pasta, const QString& extensao)
{
    const QString base = IncluiBarra(pasta.trimmed().isEmpty() ? PastaExecutavel : pasta);
    for (int n = 1; n <= 65000; ++n) {
        QString nome = base + u'F' + QString::number(n);
        if (!extensao.isEmpty()) nome += u'.' + extensao;
        if (!QFileInfo::exists(nome)) return nome;
    }
    return {};
}

bool ListaArquivos(const QString& pasta, const QString& mascara, QListWidget* lista, bool caminhoCompleto)
{
    const QString base = IncluiBarra(pasta.trimmed().isEmpty() ? PastaExecutavel : pasta);
    QString m = mascara.trimmed().isEmpty() ? QStringLiteral("*.*") : mascara;
    if (m == QLatin1String("*.*")) m = QStringLiteral("*");
    QDir dir(base);
    const QStringList arquivos = dir.entryList(QStringList{m}, QDir::Files, QDir::Name);
    for (const QString& a : arquivos) lista->addItem(caminhoCompleto ? base + a : a);
    // The list is not cleared here, so items it already held count too.
    return lista->count() > 0;
}

QString ConverteJpgBmp(const QString& origem, const QString& destino)
{
    if (!QFileInfo::exists(origem)) return {};
    QString alvo = destino.isEmpty() ? origem : destino;
    QFileInfo fi(alvo);
    // Just the last extension is replaced: "foto.1.jpg" becomes "foto.1.bmp".
    alvo = fi.path() + u'/' + fi.completeBaseName() + QStringLiteral(".bmp");
    QImage img(origem);
    if (img.isNull())
        throw Exception(QStringLiteral("Não foi possível ler a imagem %1!").arg(origem));
    QImage bmp(img.size(), QImage::Format_RGB32);
    // RGB32 has no transparency, so see-through parts of the source come out white.
    bmp.fill(Qt::white);
    QPainter p(&bmp);
    p.drawImage(0, 0, img);
    p.end();
    if (!bmp.save(alvo, "BMP"))
        throw Exception(QStringLiteral("Não foi possível gravar a imagem %1!").arg(alvo));
    return alvo;
}

QString IncluiBarra(const QString& caminho)
{
    QString c = caminho.trimmed();
    // A blank path stays blank; adding a slash would turn it into the root folder.
    if (!c.isEmpty() && !c.endsWith(u'/')) c += u'/';
    return c;
}

QString RemoveBarra(const QString& caminho)
{
    QString c = caminho.trimmed();
    // Takes off one slash at most, so "/" becomes empty.
    if (c.endsWith(u'/')) c.chop(1);
    return c;
}

// There is no Windows folder here; the system's shared data folder takes its place.
QString PastaWindows() { return QStringLiteral("/usr/share"); }

bool ExecutaArquivo(QWidget*, const QString& arquivo)
{
    return plat::seam().AbreDocumento(arquivo);
}
