/*
 * Saves files so that a failed write leaves the old content in place, and does the everyday work
 * on files around that: unpacking, deleting, measuring, naming, listing, converting and opening.
 * GravacaoArquivo must be called in the order Abre, Grava, Conclui; the target is replaced only in
 * the last step. GravaArquivoInteiro runs that sequence and, if allowed, falls back to
 * GravaNoLugar when the folder refuses a new file. DescompactaArquivo feeds it the entries that
 * Inflate and Leitor produce. Failures in the saving path travel as a Portuguese reason, which
 * TextoFalhaGravacao turns into a sentence.
 */
#include "arquivos.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {

const QString kDanificado = QStringLiteral("Arquivo compactado danificado!");

// Keeps the whole result in memory, adding up to 64 KB a round. Empty input ends in the exception
// too, since zlib can make no progress on it.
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
        // avail_out was reset before the call, so the difference is what this round produced.
        saida.append(buf, qsizetype(sizeof buf - zs.avail_out));
        // Both conditions are needed: input may be used up while zlib still has output waiting for
        // a fresh buffer.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            inflateEnd(&zs);
            throw Exception(kDanificado);   // the stream ended early
        }
    } while (rc != Z_STREAM_END);
    inflateEnd(&zs);
    return saida;
}

// A forward-only cursor over the unpacked bytes, which it refers to and does not copy; they must
// stay alive and unchanged while it is used.
class Leitor {
public:
    explicit Leitor(const QByteArray& d) : prvDados(d) {}
    qint32 Inteiro()
    {
        const QByteArray b = Bytes(4);
        const auto* u = reinterpret_cast<const unsigned char*>(b.constData());
        // Built byte by byte, so the result does not depend on the machine's byte order: 10 27 00
        // 00 gives 16 + 39 * 256 = 10000.
        return qint32(quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24);
    }
    QByteArray Bytes(qint64 n)
    {
        // Lengths come from the package itself, so each is checked before the position moves. With
        // 10 bytes left, a request for 11 throws and one for 10 succeeds.
        if (n < 0 || n > prvDados.size() - prvPos) throw Exception(kDanificado);
        QByteArray r = prvDados.mid(prvPos, n);
        prvPos += n;
        return r;
    }
private:
    const QByteArray& prvDados;
    qint64 prvPos = 0;
};


// Every byte, or false with errno set.
bool EscreveTudo(int fd, const char* dados, qint64 tamanho, qint64 posicao)
{
    while (tamanho > 0) {
        // pwrite may take fewer bytes than asked; the loop then goes on from where it stopped. The
        // explicit position leaves the descriptor's own offset alone, so the restore can start
        // again at 0.
        const ssize_t n = ::pwrite(fd, dados, size_t(tamanho), off_t(posicao));
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same piece is
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            // No progress and no error code would loop forever; EIO gives the caller a reason to
            // report.
            errno = EIO;
            return false;
        }
        dados += n;
        tamanho -= n;
        posicao += n;
    }
    return true;
}

// Rewrites an existing file in place, for a folder that takes no new file. Room
// for the new content is reserved first, so a full disk or a size limit is met
// before a byte changes; a write that still fails puts the old bytes back.
bool GravaNoLugar(const QString& arquivo, const QByteArray& conteudo, QString& erro)
{
    QFile leitura(arquivo);
    if (!leitura.open(QIODevice::ReadOnly)) {
        erro = QStringLiteral("não foi possível ler o arquivo atual");
        return false;
    }
    // The only copy of the old content during the rewrite, kept in memory for falha to put back.
    const QByteArray antigo = leitura.readAll();
    leitura.close();
    // Opened without O_TRUNC, so the old bytes remain until they are overwritten, and without
    // O_CREAT, so a file that has vanished is an error.
    const int fd = ::open(QFile::encodeName(arquivo).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        erro = MotivoErroSistema(errno);
        return false;
    }
    // Common exit for failures while fd is open. The code comes in by value because the calls made
    // here may change errno. restaura is false while no content byte has been written, when only
    // the length needs undoing.
    const auto falha = [&](int codigo, bool restaura) {
        if (restaura) EscreveTudo(fd, antigo.constData(), antigo.size(), 0);
        // A reservation past the old end goes too: the old length comes back.
        if (::ftruncate(fd, off_t(antigo.size())) == 0 && restaura) ::fsync(fd);
        ::close(fd);
        erro = MotivoErroSistema(codigo);
        return false;
    };
    // Only growth needs new room: going from 100 to 60 bytes reserves nothing.
    if (conteudo.size() > antigo.size()) {
        const int r = ::posix_fallocate(fd, 0, off_t(conteudo.size()));
        // posix_fallocate returns its error and does not set errno. The two exempted codes mean
        // that the file system cannot reserve, and the write is then tried without a reservation.
        if (r != 0 && r != EOPNOTSUPP && r != EINVAL) return falha(r, false);
    }
    if (!EscreveTudo(fd, conteudo.constData(), conteudo.size(), 0)) return falha(errno, true);
    // Cuts the tail of a longer old file: 60 new bytes over 100 would otherwise leave 40 old ones
    // at the end.
    if (::ftruncate(fd, off_t(conteudo.size())) != 0) return falha(errno, true);
    // EINVAL means that this kind of file cannot be synchronised, which is not a failed write.
    if (::fsync(fd) != 0 && errno != EINVAL) return falha(errno, true);
    // falha is not used here, because it would work on a descriptor already given to close.
    if (::close(fd) != 0) {
        erro = MotivoErroSistema(errno);
        return false;
    }
    return true;
}

} // namespace

// Gives a lower-case fragment with no full stop, to fit after the colon in TextoFalhaGravacao.
// Codes not listed use the system's own text.
QString MotivoErroSistema(int codigo)
{
    switch (codigo) {
    case ENOSPC: return QStringLiteral("não há espaço livre no disco");
    case EDQUOT: return QStringLiteral("a cota de disco do usuário se esgotou");
    case EFBIG: return QStringLiteral("o arquivo excede o tamanho máximo permitido");
    case EACCES:
    case EPERM: return QStringLiteral("sem permissão para gravar");
    case EROFS: return QStringLiteral("o disco está protegido contra gravação");
    case EIO: return QStringLiteral("erro de entrada e saída no disco");
    case ENOENT: return QStringLiteral("a pasta não existe");
    case EISDIR: return QStringLiteral("há uma pasta com esse nome");
    case EMFILE:
    case ENFILE: return QStringLiteral("há arquivos abertos demais");
    default: return QString::fromLocal8Bit(std::strerror(codigo));
    }
}

QString TextoFalhaGravacao(const QString& arquivo, const QString& motivo)
{
    const QString texto = QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(QDir::toNativeSeparators(arquivo));
    // The reason is joined on after arg has run, so a percent sign in it is not taken for a
    // placeholder. With no reason the sentence ends right after the file name.
    return motivo.isEmpty() ? texto + u'.' : texto + QStringLiteral(": ") + motivo + u'.';
}

GravacaoArquivo::GravacaoArquivo(QString arquivo) : prvArquivo(std::move(arquivo)) {}

// An object that goes away without a successful Conclui drops its pending write, and the target
// stays as it was.
GravacaoArquivo::~GravacaoArquivo() { Cancela(); }

// Keeps the first reason and discards the pending file. A Grava called after a failure finds
// nothing open and comes here again, but its "not open" message does not replace the real cause.
bool GravacaoArquivo::Falha(const QString& motivo)
{
    if (prvErro.isEmpty()) prvErro = motivo;
    Cancela();
    return false;
}

// Starts afresh, clearing the earlier reason and replacing any pending output, so one object can
// serve several attempts.
bool GravacaoArquivo::Abre()
{
    prvErro.clear();
    prvPastaRecusou = false;
    // QSaveFile writes to a temporary file beside the target and renames it on commit, which is
    // why the folder itself must accept new files.
    prvSaida = std::make_unique<QSaveFile>(prvArquivo);
    if (prvSaida->open(QIODevice::WriteOnly)) return true;
    // Taken at once, since the file queries below may change errno.
    const int codigo = errno;
    const QFileInfo fi(prvArquivo);
    // QSaveFile does not say whether the folder or the file refused.
    prvPastaRecusou = fi.absoluteDir().exists() &&
                      ::access(QFile::encodeName(fi.absolutePath()).constData(), W_OK | X_OK) != 0;
    // Qt can refuse without a system call having failed; the code may then be 0 and Qt's text is
    // used.
    return Falha(codigo ? MotivoErroSistema(codigo) : prvSaida->errorString());
}

bool GravacaoArquivo::Grava(const char* dados, qint64 tamanho)
{
    if (!prvSaida || !prvSaida->isOpen()) return Falha(QStringLiteral("o arquivo não está aberto para gravação"));
    // A short count is the only sign of a write cut by a full disk or a size limit.
    errno = 0;
    // errno was zeroed just before, so a nonzero value comes from this write and not from an older
    // failure.
    if (prvSaida->write(dados, tamanho) != tamanho) return Falha(errno ? MotivoErroSistema(errno) : prvSaida->errorString());
    return true;
}

bool GravacaoArquivo::Conclui()
{
    if (!prvSaida || !prvSaida->isOpen()) return Falha(QStringLiteral("o arquivo não está aberto para gravação"));
    // The buffered bytes must reach the disk before the commit: a failure of the
    // flush inside it would not stop the new file from replacing the old one.
    errno = 0;
    if (!prvSaida->flush()) return Falha(errno ? MotivoErroSistema(errno) : prvSaida->errorString());
    // Forces the data to disk while the old file is still in place; if it fails, the target has
    // not been touched.
    if (::fsync(prvSaida->handle()) != 0 && errno != EINVAL) return Falha(MotivoErroSistema(errno));
    if (!prvSaida->commit()) {
        // The text is copied before reset destroys the object that holds it. Falha then finds
        // nothing left to cancel.
        const QString motivo = prvSaida->errorString();
        prvSaida.reset();
        return Falha(motivo);
    }
    // From here Grava and Conclui fail until Abre is called again.
    prvSaida.reset();
    return true;
}

// Can be called repeatedly and with nothing open, as Falha and the destructor do.
void GravacaoArquivo::Cancela()
{
    if (!prvSaida) return;
    if (prvSaida->isOpen()) prvSaida->cancelWriting();
    prvSaida.reset();
}

// erro may be null; when given, it is emptied on success and otherwise holds the reason of the
// last attempt made.
bool GravaArquivoInteiro(const QString& arquivo, const QByteArray& conteudo, bool noLugar, QString* erro)
{
    QString motivo;
    GravacaoArquivo g(arquivo);
    bool ok = g.Abre() && g.Grava(conteudo) && g.Conclui();
    if (!ok) {
        motivo = g.Erro();
        const QFileInfo fi(arquivo);
        // Rewriting in place gives up the atomic replacement, so it needs the caller's consent, a
        // refusal by the folder and an existing writable file. A full disk, for example, does not
        // lead here. GravaNoLugar replaces motivo only when it fails too.
        if (noLugar && g.PastaRecusou() && fi.isFile() && fi.isWritable()) ok = GravaNoLugar(arquivo, conteudo, motivo);
    }
    if (erro) *erro = ok ? QString() : motivo;
    return ok;
}

bool DescompactaArquivo(const QString& pacote, const QString& destino, bool apagaPacote)
{
    bool resultado = true;
    // Removal sits in a destructor so that it also happens when a damaged package throws.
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
        // The name is skipped, but its length must still be read to find where the data size
        // begins.
        l.Bytes(l.Inteiro());               // name, not used
        const QByteArray conteudo = l.Bytes(l.Inteiro());
        // A failed entry is remembered and the loop goes on. Each entry is written to the same
        // destino, replacing the one before.
        if (!GravaArquivoInteiro(destino, conteudo, true)) resultado = false;
        l.Bytes(1);                          // trailer
    }
    return resultado;
}

bool ApagaArquivo(const QString& caminho)
{
    QFileInfo fi(caminho);
    // The link test keeps removeRecursively from emptying the folder that a link points to.
    if (fi.isDir() && !fi.isSymLink()) QDir(caminho).removeRecursively();
    else QFile::remove(caminho);
    return true;
}

bool EnviaLixeira(const QString& caminho) { return plat::seam().EnviaLixeira(caminho); }

// An empty list gives an empty text, one path gives a sentence with its file name, and several
// give a heading with one name per line.
QString TextoFalhaLixeira(const QStringList& caminhos)
{
    if (caminhos.isEmpty()) return {};
    if (caminhos.size() == 1)
        return QStringLiteral("O documento \"%1\" não pôde ser enviado para a lixeira e continua na pasta de trabalho.")
            .arg(QFileInfo(caminhos.first()).fileName());
    QStringList nomes;
    for (const QString& c : caminhos) nomes << QFileInfo(c).fileName();
    return QStringLiteral("Estes documentos não puderam ser enviados para a lixeira e continuam na pasta de "
                          "trabalho:\r\n") +
           nomes.join(QStringLiteral("\r\n"));
}

bool ApagaArquivos(const QString& pasta, const QString& mascara)
{
    const QString p = pasta.trimmed();
    if (p.size() < 4) return false;   // never a root folder
    QDir dir(p);
    // "*.*" means every file, with or without an extension.
    const QString m = mascara.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : mascara;
    // Subfolders are not listed and so survive; hidden files are included.
    const QStringList arquivos = dir.entryList(QStringList{m}, QDir::Files | QDir::Hidden);
    for (const QString& a : arquivos) ApagaArquivo(dir.filePath(a));
    return true;
}

// A missing file gives -1 in either unit, which keeps it apart from an empty file's 0 bytes.
qint64 TamanhoArquivo(const QString& arquivo, bool emBytes, bool limita)
{
    QFile f(arquivo);
    if (!f.exists()) return -1;
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo %1!").arg(arquivo));
    qint64 tamanho = f.size();
    // Applied before the conversion, so the limit is 2147483647 bytes even when the answer is in
    // kilobytes.
    if (limita && tamanho > 2147483647LL) tamanho = 2147483647LL;
    if (!emBytes) return qint64(ArredondaParaCima(double(tamanho) / 1024.0));
    return tamanho;
}

QString GeraNomeArquivo(const QString& pasta, const QString& extensao)
{
    const QString base = IncluiBarra(pasta.trimmed().isEmpty() ? PastaExecutavel : pasta);
    // The first gap is used: with F1 and F3 present the result is F2. The name is not reserved, so
    // the file should be created before asking for another.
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
    // Qt takes "*.*" literally and would leave out names without a dot.
    if (m == QLatin1String("*.*")) m = QStringLiteral("*");
    QDir dir(base);
    const QStringList arquivos = dir.entryList(QStringList{m}, QDir::Files, QDir::Name);
    for (const QString& a : arquivos) lista->addItem(caminhoCompleto ? base + a : a);
    // Tells whether the list has items at all, including those present before the call.
    return lista->count() > 0;
}

QString ConverteJpgBmp(const QString& origem, const QString& destino)
{
    if (!QFileInfo::exists(origem)) return {};
    QString alvo = destino.isEmpty() ? origem : destino;
    QFileInfo fi(alvo);
    // With destino empty the bitmap lands beside the source: "/a/foto.jpg" gives "/a/foto.bmp". A
    // destino with another extension gets .bmp as well.
    alvo = fi.path() + u'/' + fi.completeBaseName() + QStringLiteral(".bmp");
    QImage img(origem);
    if (img.isNull())
        throw Exception(QStringLiteral("Não foi possível ler a imagem %1!").arg(origem));
    QImage bmp(img.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and transparent areas of the source would let them show.
    bmp.fill(Qt::white);
    QPainter p(&bmp);
    p.drawImage(0, 0, img);
    // Painting must be finished before the image is saved.
    p.end();
    if (!bmp.save(alvo, "BMP"))
        throw Exception(QStringLiteral("Não foi possível gravar a imagem %1!").arg(alvo));
    return alvo;
}

QString IncluiBarra(const QString& caminho)
{
    QString c = caminho.trimmed();
    // Leaves an existing slash alone, so applying it twice changes nothing, and keeps a blank path
    // from becoming "/".
    if (!c.isEmpty() && !c.endsWith(u'/')) c += u'/';
    return c;
}

QString RemoveBarra(const QString& caminho)
{
    QString c = caminho.trimmed();
    if (c.endsWith(u'/')) c.chop(1);
    return c;
}

// There is no Windows folder here; the system's shared data folder takes its place.
QString PastaWindows() { return QStringLiteral("/usr/share"); }

bool ExecutaArquivo(QWidget*, const QString& arquivo)
{
    return plat::seam().AbreDocumento(arquivo);
}

namespace {

// Turns a standard exception from the platform into false, so both callers below have a single
// failure to report.
bool AbreNoShell(const QString& arquivo)
{
    try {
        return plat::seam().AbreDocumento(arquivo);
    } catch (const std::exception&) {
        return false;
    }
}

const QString kNenhumPrograma = QStringLiteral("Nenhum programa deste sistema abre arquivos deste tipo.");

} // namespace

// Shows the error itself; a caller that gets false need not show another.
bool AbreDocumento(const QString& arquivo)
{
    const bool aberto = AbreNoShell(arquivo);
    if (!aberto)
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QString(),
                               QStringLiteral("Não foi possível abrir o arquivo!\n%1\n")
                                       .arg(QDir::toNativeSeparators(arquivo)) +
                                   kNenhumPrograma,
                               plat::mbOK, plat::mbOK});
    return aberto;
}

// For a file already saved: failing to open it is shown as a warning, and the text still tells
// where it is. gravado begins the sentence, so "Relatório gravado" gives "Relatório gravado em:"
// and then the path.
bool AbreArquivoGravado(const QString& arquivo, const QString& gravado)
{
    const bool aberto = AbreNoShell(arquivo);
    if (!aberto)
        plat::seam().Mensagem({plat::TipoDialogo::Aviso, QString(),
                               gravado + QStringLiteral(" em:\n%1\n").arg(QDir::toNativeSeparators(arquivo)) +
                                   kNenhumPrograma,
                               plat::mbOK, plat::mbOK});
    return aberto;
}
