/*
 * Reads and writes settings files as lists of lines, so that order, notes and unknown lines
 * survive the change of a key. Carrega supplies the lines, from a process-wide cache while the
 * file's identity is unchanged; LeDe and LimitesSecao search them, and Salva empties the cache and
 * writes the whole file back. ArquivoIni asks Carrega at each call, while LeituraIni keeps the
 * lines from its construction. LeIni, GravaIni and GravaIniVarios also turn exceptions into an
 * empty text or false. Section and key names compare without regard to case.
 */
#include "ini.h"
#include "leituraini.h"
#include "core/base/arquivos.h"
#include "platform/cp1252.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <ctime>
#include <optional>
#include <sys/stat.h>

namespace {

struct Linhas {
    QStringList linhas;
    QString quebra = QStringLiteral("\n");
    // When this and ilegivel are both false there is no such file, and a write may create it.
    bool existe = false;
    // Present but not readable: a write must not replace it with one key.
    bool ilegivel = false;
};

Linhas LeArquivo(const QString& arquivo)
{
    Linhas r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        r.ilegivel = QFileInfo(arquivo).exists();
        return r;
    }
    r.existe = true;
    QByteArray bytes = f.readAll();
    // A file written on Windows keeps its line ends.
    r.quebra = bytes.contains("\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString texto = DecodificaTexto(bytes);
    // A lone carriage return counts as a line end too. Salva puts quebra after each line, so a
    // file with mixed line ends comes out uniform.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    r.linhas = texto.split(u'\n');
    // The final line end leaves one empty piece: "a=1\n" splits into "a=1" and "". Only that piece
    // is dropped; blank lines before it belong to the file.
    if (!r.linhas.isEmpty() && r.linhas.last().isEmpty()) r.linhas.removeLast();
    return r;
}

// The connection settings are read by every data module a calculation creates,
// many times per employee: a file's lines are kept and read again only when the
// file changed. A file is told unchanged by its identity, size and times; as a
// file system stamps times coarsely, a file changed within the last seconds may
// change again under the same stamp, so its lines are kept only once its last
// change is old enough.
struct Identidade {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t tamanho = 0;
    // mudanca is the inode's change time, which moves even when a program sets the modification
    // time back.
    timespec modificacao{}, mudanca{};
};

bool operator==(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool operator==(const Identidade& a, const Identidade& b)
{
    return a.dispositivo == b.dispositivo && a.inode == b.inode && a.tamanho == b.tamanho &&
           a.modificacao == b.modificacao && a.mudanca == b.mudanca;
}

bool IdentidadeDe(const QString& arquivo, Identidade& id)
{
    struct stat s {};
    // Only regular files are kept in the cache; for anything else Carrega goes straight to
    // LeArquivo.
    if (::stat(QFile::encodeName(arquivo).constData(), &s) != 0 || !S_ISREG(s.st_mode)) return false;
    id.dispositivo = s.st_dev;
    id.inode = s.st_ino;
    id.tamanho = s.st_size;
    id.modificacao = s.st_mtim;
    id.mudanca = s.st_ctim;
    return true;
}

// Changed long enough ago that a later change gets another time stamp.
bool Assentado(const Identidade& id)
{
    constexpr time_t kFolga = 2;
    timespec agora{};
    clock_gettime(CLOCK_REALTIME, &agora);
    const time_t ultima = std::max(id.modificacao.tv_sec, id.mudanca.tv_sec);
    // Whole seconds are compared and the difference must exceed two: a file changed at second 100
    // is settled from second 103 on. A stamp in the future gives a negative difference, so that
    // file is not kept either.
    return agora.tv_sec - ultima > kFolga;
}

struct Guardado {
    Identidade id;
    Linhas linhas;
};

// Guards gGuardados; take it for each access.
QMutex gGuarda;
// Keyed by device and inode, so two paths to one file share an entry, and the identity inside
// tells whether the entry still holds.
QHash<QPair<quint64, quint64>, Guardado> gGuardados;

void EsqueceGuardados()
{
    QMutexLocker l(&gGuarda);
    gGuardados.clear();
}

Linhas Carrega(const QString& arquivo)
{
    Identidade antes;
    if (!IdentidadeDe(arquivo, antes)) return LeArquivo(arquivo);
    const QPair<quint64, quint64> chave(quint64(antes.dispositivo), quint64(antes.inode));
    {
        QMutexLocker l(&gGuarda);
        const auto it = gGuardados.constFind(chave);
        // Returns a copy, so callers may edit their lines without touching the cache.
        if (it != gGuardados.constEnd() && it->id == antes) return it->linhas;
    }
    // Read without the lock, so a slow file does not hold up other threads; two of them may read
    // the same file at once.
    Linhas r = LeArquivo(arquivo);
    Identidade depois;
    // The identity is taken again after reading: if the file changed meanwhile, the lines are
    // returned but not kept.
    if (r.existe && IdentidadeDe(arquivo, depois) && depois == antes && Assentado(antes)) {
        QMutexLocker l(&gGuarda);
        // Bounds the memory: with 32 entries present the whole cache is emptied before the next
        // insertion.
        if (gGuardados.size() >= 32) gGuardados.clear();
        gGuardados.insert(chave, Guardado{antes, r});
    }
    return r;
}

bool Salva(const QString& arquivo, const Linhas& l, QString* erro = nullptr)
{
    // Done first, so that a refused or failed write clears the kept lines as well.
    EsqueceGuardados();
    const auto falha = [erro](const QString& motivo) {
        if (erro) *erro = motivo;
        return false;
    };
    if (l.ilegivel)
        return falha(QFileInfo(arquivo).isDir() ? QStringLiteral("há uma pasta com o nome do arquivo")
                                                : QStringLiteral("o arquivo atual não pôde ser lido"));
    // A read-only file stays as it is, also for a user whose rights would let the
    // file be replaced.
    const QFileInfo fi(arquivo);
    constexpr auto escrita = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (fi.exists() && (!(fi.permissions() & escrita) || !fi.isWritable()))
        return falha(QStringLiteral("o arquivo está protegido contra gravação"));
    // Each line gets its line end back, the last one included, and the text goes out as UTF-8.
    QString texto;
    for (const QString& s : l.linhas) {
        texto += s;
        texto += l.quebra;
    }
    // Never empty or cut: a failed write leaves the old file whole. A writable
    // file in a folder that takes no new files is rewritten in place.
    return GravaArquivoInteiro(arquivo, texto.toUtf8(), true, erro);
}

// Name of a section line, or nullopt.
std::optional<QString> NomeSecao(const QString& linha)
{
    QString t = linha.trimmed();
    if (!t.startsWith(u'[')) return std::nullopt;
    // A name may hold brackets itself (the tools section carries a folder name).
    int fim = t.endsWith(u']') ? int(t.size()) - 1 : int(t.indexOf(u']'));
    if (fim < 0) return std::nullopt;
    // "[Tools [x]]" gives "Tools [x]", because a bracket at the very end closes the name; "[A] ;
    // note" ends at the first closing bracket and gives "A".
    return t.mid(1, fim - 1).trimmed();
}

bool Chave(const QString& linha, QString& chave, QString& valor)
{
    // Splits at the first equals sign, so a value may hold more of them: "a=b=c" gives "a" and
    // "b=c". A line without the sign or without a key is no entry.
    int eq = linha.indexOf(u'=');
    if (eq < 0) return false;
    chave = linha.left(eq).trimmed();
    valor = linha.mid(eq + 1).trimmed();
    return !chave.isEmpty();
}

QString TiraAspas(const QString& v)
{
    // Removes one matching pair, which lets a value keep the outer blanks that Chave trims. The
    // size test keeps a single quote character from being taken as both ends of a pair.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

bool Igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Index range [ini, fim) of the body of a section; ini = -1 when absent.
void LimitesSecao(const QStringList& linhas, const QString& secao, int& ini, int& fim)
{
    // For the lines [A], x=1, [B] section A gives 1 and 2, and B gives 3 and 3, an empty body.
    // When a name occurs twice the first section counts.
    ini = -1;
    fim = -1;
    for (int i = 0; i < linhas.size(); ++i) {
        auto nome = NomeSecao(linhas[i]);
        if (!nome) continue;
        if (ini >= 0) { fim = i; return; }
        if (Igual(*nome, secao)) ini = i + 1;
    }
    if (ini >= 0) fim = int(linhas.size());
}

} // namespace

namespace {

QString LeDe(const QStringList& linhas, const QString& secao, const QString& chave, const QString& padrao)
{
    int ini, fim;
    LimitesSecao(linhas, secao.trimmed(), ini, fim);
    if (ini < 0) return padrao;
    const QString c = chave.trimmed();
    for (int i = ini; i < fim; ++i) {
        QString k, v;
        // The first matching key wins. A key that is present without a value gives an empty text,
        // not padrao.
        if (Chave(linhas[i], k, v) && Igual(k, c)) return TiraAspas(v);
    }
    return padrao;
}

} // namespace

QString ArquivoIni::Le(const QString& secao, const QString& chave, const QString& padrao) const
{
    return LeDe(Carrega(prvArquivo).linhas, secao, chave, padrao);
}

LeituraIni::LeituraIni(const QString& arquivo)
{
    // A failed load leaves no lines, so each later read answers with its default. Changes made to
    // the file after this point are not seen.
    try {
        prvLinhas = Carrega(arquivo).linhas;
    } catch (...) {
        prvLinhas.clear();
    }
}

QString LeituraIni::Le(const QString& secao, const QString& chave, const QString& padrao) const
{
    return LeDe(prvLinhas, secao, chave, padrao);
}

void LeituraIni::Le(const QString& secao, const QString& chave, QString& valor, const QString& padrao) const
{
    // With a blank name valor stays as it was, as in LeIni.
    if (secao.trimmed().isEmpty() || chave.trimmed().isEmpty()) return;
    valor = LeDe(prvLinhas, secao, chave, padrao);
}

bool ArquivoIni::Grava(const QString& secao, const QString& chave, const QString& valor) const
{
    prvErro.clear();
    Linhas l = Carrega(prvArquivo);
    const QString s = secao.trimmed(), c = chave.trimmed();
    const QString nova = c + u'=' + valor;
    int ini, fim;
    LimitesSecao(l.linhas, s, ini, fim);
    if (ini < 0) {
        l.linhas << (u'[' + s + u']') << nova;
        return Salva(prvArquivo, l, &prvErro);
    }
    // Starts at the header line, so in a section without keys the new one goes right below it.
    // Otherwise it follows the last key, ahead of blank lines that close the section: for [A],
    // x=1, "", [B] it is inserted at index 2.
    int ultimaChave = ini - 1;
    for (int i = ini; i < fim; ++i) {
        QString k, v;
        if (!Chave(l.linhas[i], k, v)) continue;
        if (Igual(k, c)) {
            // The key keeps the spelling it has in the file.
            l.linhas[i] = k + u'=' + valor;
            return Salva(prvArquivo, l, &prvErro);
        }
        ultimaChave = i;
    }
    l.linhas.insert(ultimaChave + 1, nova);
    return Salva(prvArquivo, l, &prvErro);
}

bool ArquivoIni::ExisteSecao(const QString& secao) const
{
    int ini, fim;
    LimitesSecao(Carrega(prvArquivo).linhas, secao.trimmed(), ini, fim);
    return ini >= 0;
}

bool ArquivoIni::ExisteChave(const QString& secao, const QString& chave) const
{
    // A default that an ordinary value does not equal, so a key with an empty value still counts
    // as present.
    const QString marca = QStringLiteral("\x01?\x01");
    return Le(secao, chave, marca) != marca;
}

QStringList ArquivoIni::Secoes() const
{
    QStringList r;
    for (const QString& linha : Carrega(prvArquivo).linhas)
        if (auto n = NomeSecao(linha)) r << *n;
    return r;
}

QStringList ArquivoIni::Chaves(const QString& secao) const
{
    QStringList r;
    Linhas l = Carrega(prvArquivo);
    int ini, fim;
    LimitesSecao(l.linhas, secao.trimmed(), ini, fim);
    for (int i = ini; ini >= 0 && i < fim; ++i) {
        QString k, v;
        if (Chave(l.linhas[i], k, v)) r << k;
    }
    return r;
}

bool ArquivoIni::ApagaSecao(const QString& secao) const
{
    prvErro.clear();
    Linhas l = Carrega(prvArquivo);
    int ini, fim;
    LimitesSecao(l.linhas, secao.trimmed(), ini, fim);
    // Nothing to delete counts as success, and the file is not written.
    if (ini < 0) return true;
    l.linhas.erase(l.linhas.begin() + (ini - 1), l.linhas.begin() + fim);
    return Salva(prvArquivo, l, &prvErro);
}

bool ArquivoIni::ApagaChave(const QString& secao, const QString& chave) const
{
    prvErro.clear();
    Linhas l = Carrega(prvArquivo);
    int ini, fim;
    LimitesSecao(l.linhas, secao.trimmed(), ini, fim);
    for (int i = ini; ini >= 0 && i < fim; ++i) {
        QString k, v;
        if (Chave(l.linhas[i], k, v) && Igual(k, chave.trimmed())) {
            l.linhas.removeAt(i);
            return Salva(prvArquivo, l, &prvErro);
        }
    }
    return true;
}

namespace {

// Sets one key in the loaded lines; true when a line changed.
bool PoeValor(Linhas& l, const QString& secao, const QString& chave, const QString& valor)
{
    // Places the key as ArquivoIni::Grava does but leaves saving to the caller, so several keys
    // can share one write. Expects names already trimmed and not empty.
    const QString nova = chave + u'=' + valor;
    int ini, fim;
    LimitesSecao(l.linhas, secao, ini, fim);
    if (ini < 0) {
        l.linhas << (u'[' + secao + u']') << nova;
        return true;
    }
    int ultimaChave = ini - 1;
    for (int i = ini; i < fim; ++i) {
        QString k, v;
        if (!Chave(l.linhas[i], k, v)) continue;
        if (Igual(k, chave)) {
            // v is the text in the file with its quotes still on, so "a" in quotes differs from a
            // plain a and counts as a change.
            if (v == valor) return false;
            l.linhas[i] = k + u'=' + valor;
            return true;
        }
        ultimaChave = i;
    }
    l.linhas.insert(ultimaChave + 1, nova);
    return true;
}

} // namespace

bool GravaIniVarios(const QString& arquivo, const QList<ValorIni>& valores, QString* erro)
{
    if (erro) erro->clear();
    try {
        Linhas l = Carrega(arquivo);
        bool mudou = false;
        for (const ValorIni& v : valores) {
            const QString s = v.secao.trimmed(), c = v.chave.trimmed();
            if (s.isEmpty() || c.isEmpty()) continue;
            // PoeValor has to stand left of the ||; on the right it would no longer run once one
            // value had changed. A later value for the same key replaces an earlier one.
            mudou = PoeValor(l, s, c, v.valor) || mudou;
        }
        // When no line changed the file is not written at all, and the call succeeds.
        return !mudou || Salva(arquivo, l, erro);
    } catch (const std::exception& e) {
        if (erro) *erro = QString::fromUtf8(e.what());
        return false;
    } catch (...) {
        return false;
    }
}

void LeIni(const QString& arquivo, const QString& secao, const QString& chave,
           QString& valor, const QString& padrao)
{
    if (secao.trimmed().isEmpty() || chave.trimmed().isEmpty()) return;
    // From here on the old content is lost, and an exception leaves an empty text rather than
    // padrao. For this reason the same variable must not be passed as both valor and padrao.
    valor.clear();
    try {
        valor = ArquivoIni(arquivo).Le(secao, chave, padrao);
    } catch (...) {
        valor.clear();
    }
}

bool GravaIni(const QString& arquivo, const QString& secao, const QString& chave,
              const QString& valor, QString* erro)
{
    if (erro) erro->clear();
    // A blank name is passed over as a success, in line with GravaIniVarios.
    if (secao.trimmed().isEmpty() || chave.trimmed().isEmpty()) return true;
    try {
        const ArquivoIni ini(arquivo);
        const bool ok = ini.Grava(secao, chave, valor);
        if (!ok && erro) *erro = ini.Erro();
        return ok;
    } catch (const std::exception& e) {
        if (erro) *erro = QString::fromUtf8(e.what());
        return false;
    } catch (...) {
        // Reports failure with erro left empty, as such an exception carries no text to pass on.
        return false;
    }
}
