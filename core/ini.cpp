/*
 * Reads and changes INI files as lists of text lines, so comments, blank lines and the order of
 * keys survive a write. Each operation loads the file afresh with Carrega, finds the body of its
 * section with LimitesSecao and, when something is to change, writes the whole file back through
 * Salva; no content is kept between calls. Section and key names match without regard to case.
 * LeIni, GravaIni and GravaIniVarios are the entry points that turn an exception into an empty
 * value or false.
 */
#include "ini.h"
#include "core/arquivos.h"
#include "platform/cp1252.h"
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

struct Linhas {
    QStringList linhas;
    // Stays "\n" for a file that does not exist yet; Salva puts it after each line.
    QString quebra = QStringLiteral("\n");
    bool existe = false;
    // Present but not readable: a write must not replace it with one key.
    bool ilegivel = false;
};

// An absent file gives no lines and both flags false, so a later write creates it. A file that
// exists but cannot be opened sets ilegivel, which makes Salva refuse.
Linhas Carrega(const QString& arquivo)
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
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    r.linhas = texto.split(u'\n');
    // Text ending in a line end splits with an empty last item: "a\nb\n" gives a, b and "".
    // Dropping it keeps Salva, which ends each line itself, from adding a blank line at every
    // write.
    if (!r.linhas.isEmpty() && r.linhas.last().isEmpty()) r.linhas.removeLast();
    return r;
}

bool Salva(const QString& arquivo, const Linhas& l)
{
    if (l.ilegivel) return false;
    // A read-only file stays as it is, also for a user whose rights would let the
    // file be replaced.
    const QFileInfo fi(arquivo);
    constexpr auto escrita = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (fi.exists() && (!(fi.permissions() & escrita) || !fi.isWritable())) return false;
    QString texto;
    for (const QString& s : l.linhas) {
        texto += s;
        texto += l.quebra;
    }
    // Never empty or cut: a failed write leaves the old file whole. A writable
    // file in a folder that takes no new files is rewritten in place.
    return GravaArquivoInteiro(arquivo, texto.toUtf8(), true);
}

// Name of a section line, or nullopt.
std::optional<QString> NomeSecao(const QString& linha)
{
    // "[a[b]c]" ends in a bracket, so the last one closes the name and gives a[b]c. "[abc] text"
    // does not, so the first closing bracket counts and gives abc. A line with no closing bracket
    // is no section.
    QString t = linha.trimmed();
    if (!t.startsWith(u'[')) return std::nullopt;
    // A name may hold brackets itself (the tools section carries a folder name).
    int fim = t.endsWith(u']') ? int(t.size()) - 1 : int(t.indexOf(u']'));
    if (fim < 0) return std::nullopt;
    return t.mid(1, fim - 1).trimmed();
}

// Splits at the first equals sign, so "a=b=c" gives key a and value "b=c". Blank lines, lines
// without the sign and lines with nothing before it return false.
bool Chave(const QString& linha, QString& chave, QString& valor)
{
    int eq = linha.indexOf(u'=');
    if (eq < 0) return false;
    chave = linha.left(eq).trimmed();
    valor = linha.mid(eq + 1).trimmed();
    return !chave.isEmpty();
}

// Takes off one pair of equal quotes; a lone quote or an unmatched pair stays. Only Le uses it, so
// the writing functions see the value with its quotes.
QString TiraAspas(const QString& v)
{
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

bool Igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Index range [ini, fim) of the body of a section; ini = -1 when absent.
void LimitesSecao(const QStringList& linhas, const QString& secao, int& ini, int& fim)
{
    // For the lines "[A]", "x=1", "[B]", section A gives 1 and 2, and B gives 3 and 3, an empty
    // body. Callers rely on ini - 1 being the header line. When a name appears twice, the first
    // section is used.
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

// The default is returned only when the section or key is absent; a key with nothing after the
// equals sign gives an empty text.
QString ArquivoIni::Le(const QString& secao, const QString& chave, const QString& padrao) const
{
    Linhas l = Carrega(prvArquivo);
    int ini, fim;
    LimitesSecao(l.linhas, secao.trimmed(), ini, fim);
    if (ini < 0) return padrao;
    for (int i = ini; i < fim; ++i) {
        QString k, v;
        if (Chave(l.linhas[i], k, v) && Igual(k, chave.trimmed())) return TiraAspas(v);
    }
    return padrao;
}

bool ArquivoIni::Grava(const QString& secao, const QString& chave, const QString& valor) const
{
    Linhas l = Carrega(prvArquivo);
    const QString s = secao.trimmed(), c = chave.trimmed();
    const QString nova = c + u'=' + valor;
    int ini, fim;
    LimitesSecao(l.linhas, s, ini, fim);
    if (ini < 0) {
        l.linhas << (u'[' + s + u']') << nova;
        return Salva(prvArquivo, l);
    }
    // Starts at the header and moves to each key line passed, so a new key goes after the last key
    // and before trailing blank lines. With the header at 0, a key at 1 and a blank at 2, it is
    // inserted at 2; in a section without keys it goes right under the header.
    int ultimaChave = ini - 1;
    for (int i = ini; i < fim; ++i) {
        QString k, v;
        if (!Chave(l.linhas[i], k, v)) continue;
        if (Igual(k, c)) {
            // The key keeps the spelling it has in the file, not the caller's.
            l.linhas[i] = k + u'=' + valor;
            return Salva(prvArquivo, l);
        }
        ultimaChave = i;
    }
    l.linhas.insert(ultimaChave + 1, nova);
    return Salva(prvArquivo, l);
}

bool ArquivoIni::ExisteSecao(const QString& secao) const
{
    int ini, fim;
    LimitesSecao(Carrega(prvArquivo).linhas, secao.trimmed(), ini, fim);
    return ini >= 0;
}

bool ArquivoIni::ExisteChave(const QString& secao, const QString& chave) const
{
    // Passed as the default, a text no ordinary value holds: getting it back means the key is
    // absent, while a key with an empty value still counts as present.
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
    Linhas l = Carrega(prvArquivo);
    int ini, fim;
    LimitesSecao(l.linhas, secao.trimmed(), ini, fim);
    if (ini < 0) return true;
    l.linhas.erase(l.linhas.begin() + (ini - 1), l.linhas.begin() + fim);
    return Salva(prvArquivo, l);
}

bool ArquivoIni::ApagaChave(const QString& secao, const QString& chave) const
{
    Linhas l = Carrega(prvArquivo);
    int ini, fim;
    LimitesSecao(l.linhas, secao.trimmed(), ini, fim);
    for (int i = ini; ini >= 0 && i < fim; ++i) {
        QString k, v;
        if (Chave(l.linhas[i], k, v) && Igual(k, chave.trimmed())) {
            l.linhas.removeAt(i);
            return Salva(prvArquivo, l);
        }
    }
    return true;
}

namespace {

// Sets one key in the loaded lines; true when a line changed.
bool PoeValor(Linhas& l, const QString& secao, const QString& chave, const QString& valor)
{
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
            // An equal value reports no change, which lets GravaIniVarios leave the file alone.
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

// Applies all values to one loaded copy and saves once, so they reach the file together or not at
// all. Entries with a blank section or key are skipped; when nothing changed the result is true
// without a write.
bool GravaIniVarios(const QString& arquivo, const QList<ValorIni>& valores)
{
    try {
        Linhas l = Carrega(arquivo);
        bool mudou = false;
        for (const ValorIni& v : valores) {
            const QString s = v.secao.trimmed(), c = v.chave.trimmed();
            if (s.isEmpty() || c.isEmpty()) continue;
            // PoeValor stands first because the || would otherwise skip the remaining values once
            // one had changed.
            mudou = PoeValor(l, s, c, v.valor) || mudou;
        }
        return !mudou || Salva(arquivo, l);
    } catch (...) {
        return false;
    }
}

// A blank section or key leaves valor as it was. Otherwise valor is emptied before the read, so
// padrao must not be a reference to the same string.
void LeIni(const QString& arquivo, const QString& secao, const QString& chave,
           QString& valor, const QString& padrao)
{
    if (secao.trimmed().isEmpty() || chave.trimmed().isEmpty()) return;
    valor.clear();
    try {
        valor = ArquivoIni(arquivo).Le(secao, chave, padrao);
    } catch (...) {
        valor.clear();
    }
}

bool GravaIni(const QString& arquivo, const QString& secao, const QString& chave,
              const QString& valor)
{
    if (secao.trimmed().isEmpty() || chave.trimmed().isEmpty()) return true;
    try {
        return ArquivoIni(arquivo).Grava(secao, chave, valor);
    } catch (...) {
        return false;
    }
}
