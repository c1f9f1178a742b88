/*
 * Text helpers for names, file-name tags, padding and document lines. They share no changing
 * state: each takes its text and returns a new one. The name functions build on one another, with
 * CompactaNome chaining particle removal, accent removal and capitalization, and the digit helpers
 * accept only 0 to 9.
 */
#include "textos.h"
#include "core/base/listas.h"
#include <QStringList>
#include <algorithm>

namespace {

const QString kParticulas = QStringLiteral("E;I;Y;DI;DE;DA;DAS;DO;DOS;DU;D'");

// Narrower than QChar::isDigit, which also accepts the digits of other scripts.
bool EhDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// Characters that cannot stand in a file name on any of the systems the documents
// travel to.
bool ProibidoEmArquivo(QChar c)
{
    return c.unicode() < 32 || c == u'\x7f' || QStringLiteral("/\\:*?\"'<>|").contains(c);
}

} // namespace

QString FormataNomeProprio(const QString& nome)
{
    if (nome.trimmed().isEmpty()) return {};
    static const QStringList particulas = {"DA", "DAS", "DE", "DI", "DO", "DOS", "DU", "E", "I"};
    static const QStringList sufixos = {"S.A.", "S.A", "S/A"};
    QString r;
    // Upper-casing the whole name first lets both lists match however it was typed; skipping empty
    // parts reduces repeated blanks to one.
    for (const QString& palavra : nome.toUpper().split(u' ', Qt::SkipEmptyParts)) {
        if (particulas.contains(palavra)) r += palavra.toLower();
        else if (sufixos.contains(palavra)) r += palavra;
        else r += palavra.left(1) + palavra.mid(1).toLower();
        r += u' ';
    }
    r = r.trimmed();
    // A leading particle was lower-cased above, so the first letter is raised again: "da silva"
    // becomes "da Silva" and then "Da Silva".
    return r.left(1).toUpper() + r.mid(1);
}

QString CapitalizaPalavras(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return {};
    static const QString separadores = QStringLiteral(" ,.:;");
    QString r = texto.left(1).toUpper();
    for (qsizetype i = 1; i < texto.size(); ++i) {
        const QString c(texto.at(i));
        // Each letter is judged by the character before it in the original text. Particles get no
        // special treatment here: "JOÃO DE SOUZA" gives "João De Souza".
        r += separadores.contains(texto.at(i - 1)) ? c.toUpper() : c.toLower();
    }
    return r;
}

QString RemoveParticulas(const QString& nome, int capacidade)
{
    const QString aparado = nome.trimmed();
    // Repeated blanks produce empty words, and these also use up room in the capacity count.
    QStringList palavras = aparado.split(u' ');
    // Words beyond the list's room are left out rather than written past it.
    if (palavras.size() > capacidade - 1) palavras = palavras.mid(0, qMax(0, capacidade - 1));
    QString r;
    for (const QString& p : palavras)
        if (!p.isEmpty() && !kParticulas.contains(p.toUpper())) r += p + u' ';
    // When no word was kept, the full name comes back and the check below decides: "da de" still
    // holds particles, so the result is empty.
    if (r.isEmpty()) r = aparado;

    const QStringList particulas = kParticulas.split(u';');
    const QStringList resultado = r.split(u' ');
    for (qsizetype i = 0; i < resultado.size() && i < 10; ++i)
        if (particulas.contains(resultado.at(i), Qt::CaseInsensitive)) return {};
    return r;
}

QString RemoveAcentos(const QString& texto)
{
    static const QString com = QStringLiteral("çàáâãäèéêëìíîïòóôõöùúûüýñÇÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÝÑ");
    // Paired by position with the string above: a letter added to one needs its counterpart at the
    // same place in the other.
    static const QString sem = QStringLiteral("caaaaaeeeeiiiiooooouuuuynCAAAAAEEEEIIIIOOOOOUUUUYN");
    QString r = texto.trimmed();
    for (QChar& c : r) {
        const qsizetype i = com.indexOf(c);
        if (i >= 0) c = sem.at(i);
    }
    // Text made only of blanks is returned as it came; other text comes back trimmed.
    return r.trimmed().isEmpty() ? texto : r;
}

QString RemoveCaracteresEspeciais(const QString& texto)
{
    QString r;
    // Accents go first, so "Conceição" keeps all its letters as "Conceicao" instead of losing two.
    for (QChar c : RemoveAcentos(texto))
        if (c == u' ' || EhDigito(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) r += c;
    return r;
}

QString CompactaNome(const QString& nome)
{
    if (nome.trimmed().isEmpty()) return {};
    // Particles must go while the words are still apart, and the capitals must be set before the
    // blanks are dropped, since they then mark where words begin: "JOSÉ DE SOUZA" gives
    // "JoseSouza". A capacity of 10 reads at most nine words.
    const QString s = CapitalizaPalavras(RemoveAcentos(RemoveParticulas(nome, 10)));
    QString r;
    for (QChar c : s)
        if (c != u' ' && !ProibidoEmArquivo(c)) r += c;
    return r;
}

QString InverteTexto(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = texto.size() - 1; i >= 0; --i) r += texto.at(i);
    return r;
}

QString CopiaInicio(const QString& texto, int n) { return n <= 0 ? QString() : texto.left(n); }

QString ApagaFinal(const QString& texto, int n, bool apara)
{
    const qsizetype k = std::clamp<qsizetype>(n, 0, texto.size());
    // The removed characters become blanks, so the length is kept: "ABCDE" with 2 gives "ABC" and
    // two blanks. With apara, blanks at both ends are cut.
    const QString r = texto.left(texto.size() - k) + QString(k, u' ');
    return apara ? r.trimmed() : r;
}

QString PreencheTexto(const QString& texto, int largura, QChar preenchimento, bool esquerda)
{
    const int l = qMax(0, largura);
    // Longer text is cut on the right before padding, whichever side is filled, so the result has
    // exactly the asked width: "12345" in 3 gives "123".
    const QString t = texto.trimmed().left(l);
    return esquerda ? t.rightJustified(l, preenchimento) : t.leftJustified(l, preenchimento);
}

QString ZerosEsquerda(const QString& texto, int largura)
{
    // Unlike PreencheTexto this never cuts: "7" in 3 gives "007", but "12.345" in 4 gives "12345".
    return SoNumeros(texto.trimmed()).rightJustified(qMax(0, largura), u'0');
}

QString SoNumeros(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (EhDigito(c)) r += c;
    return r;
}

QString TextoCTPS(const QString& numero, const QString& serie, const QString& uf, bool rotulos)
{
    const QString n = numero.trimmed(), s = serie.trimmed(), u = uf.trimmed();
    // A state alone does not count as a recorded booklet.
    if (n.isEmpty() && s.isEmpty()) return CTPSNaoInformada;
    QStringList partes;
    if (!n.isEmpty()) partes << n;
    if (!s.isEmpty()) partes << (rotulos ? QStringLiteral("Série: ") : QStringLiteral("Série ")) + s;
    if (!u.isEmpty()) partes << (rotulos ? QStringLiteral("UF: ") : QString()) + u;
    return partes.join(u' ');
}

QString RetornaUF(const QString& texto)
{
    const QString uf = texto.toUpper();
    return ListaUF().contains(uf) ? uf : QString();
}

QString JuntaPreenchidos(const QStringList& partes, const QString& separador)
{
    QStringList r;
    for (const QString& p : partes)
        if (!p.trimmed().isEmpty()) r << p.trimmed();
    return r.join(separador);
}
