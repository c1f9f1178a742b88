/*
 * Lays out values by edit masks chosen by name and translates those masks into Qt input masks.
 * Analisa turns the mask text into a list of literals, input positions and case switches; Formata
 * walks that list to build display text, and ConverteMascaraQt walks the same list to write Qt
 * syntax. VALOR is a numeric pattern, so both lookups by name divert it before Analisa would read
 * its "#" and "0" as input positions.
 */
#include "mascaras.h"
#include "core/base/numeros.h"
#include <vector>

namespace {

enum class Tipo { Literal, Entrada, Maiusculas, Minusculas, SemCaixa };

struct Elemento {
    Tipo tipo;
    QChar c;   // the literal, or the mask character of an input position
};

struct Mascara {
    std::vector<Elemento> elementos;
    bool salvaLiterais = true;
    QChar branco = u'_';
};

bool EhEntrada(QChar c) { return QStringLiteral("LlAaCc09#").contains(c); }

Mascara Analisa(const QString& texto)
{
    // Fields are split at unescaped ";": mask, save-literals flag, blank character.
    QStringList campos{QString()};
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\\' && i + 1 < texto.size() && campos.size() == 1) {
            // The backslash is kept because the second pass below still needs it; here it only
            // stops an escaped ";" from ending the mask field.
            campos.last() += c;
            campos.last() += texto.at(++i);
        } else if (c == u';' && campos.size() < 3) {
            // Once there are three fields a further ";" is ordinary text, so ";" can itself be the
            // blank character.
            campos << QString();
        } else {
            campos.last() += c;
        }
    }
    Mascara m;
    if (campos.size() > 1) m.salvaLiterais = campos.at(1).trimmed() != QLatin1String("0");
    // Not trimmed, unlike the flag, because a space is a valid blank character.
    if (campos.size() > 2 && !campos.at(2).isEmpty()) m.branco = campos.at(2).at(0);

    const QString& s = campos.at(0);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\\') {
            if (i + 1 < s.size()) m.elementos.push_back({Tipo::Literal, s.at(++i)});
        } else if (c == u'<' && i + 1 < s.size() && s.at(i + 1) == u'>') {
            // "<>" has to be tested before the single signs, or it would switch to lower case and
            // then to upper case instead of ending the conversion.
            m.elementos.push_back({Tipo::SemCaixa, c});
            ++i;
        } else if (c == u'>') {
            m.elementos.push_back({Tipo::Maiusculas, c});
        } else if (c == u'<') {
            m.elementos.push_back({Tipo::Minusculas, c});
        } else if (c == u'!') {
            // where optional blanks go: the layout here always fills from the left
        } else if (c == u'_') {
            m.elementos.push_back({Tipo::Literal, u' '});
        } else if (EhEntrada(c)) {
            m.elementos.push_back({Tipo::Entrada, c});
        } else {
            m.elementos.push_back({Tipo::Literal, c});
        }
    }
    return m;
}

// Walks mask and value side by side, with `i` at the next unused character of the value. With the
// CPF mask, "12345678901" gives "123.456.789-01", and that result fed in again comes out unchanged
// because its literals are consumed as they match.
QString Formata(const Mascara& m, const QString& valor)
{
    QString r;
    qsizetype i = 0;
    Tipo caixa = Tipo::SemCaixa;
    for (const Elemento& e : m.elementos) {
        switch (e.tipo) {
        case Tipo::Maiusculas:
        case Tipo::Minusculas:
        case Tipo::SemCaixa:
            caixa = e.tipo;
            break;
        case Tipo::Literal:
            r += e.c;
            if (i < valor.size() && valor.at(i) == e.c) ++i;
            break;
        case Tipo::Entrada:
            if (i < valor.size()) {
                // The character is taken as it is, without checking that it suits the mask
                // character: a letter may land on a digit position.
                const QChar c = valor.at(i++);
                r += caixa == Tipo::Maiusculas ? c.toUpper() : caixa == Tipo::Minusculas ? c.toLower() : c;
            } else {
                r += m.branco;
            }
            break;
        }
    }
    // Characters beyond the mask stay after it: cutting them would show a wrong
    // number as a well-formed one.
    QString resto = valor.mid(i);
    while (!resto.isEmpty() && resto.back().isSpace()) resto.chop(1);
    return r + resto;
}

bool EhFormatoValor(const QString& nome) { return nome.toUpper() == QLatin1String("VALOR"); }

} // namespace

QString RetornaMascara(const QString& nome)
{
    const QString n = nome.toUpper();
    if (n == QLatin1String("DATA")) return QStringLiteral("!99/99/9999;1; ");
    if (n == QLatin1String("CPF")) return QStringLiteral("999\\.999\\.999\\-99;0; ");
    if (n == QLatin1String("CNPJ") || n == QLatin1String("CGC")) return QStringLiteral("99\\.999\\.999\\/9999\\-00;0; ");
    if (n == QLatin1String("CEP")) return QStringLiteral("99999\\-999;0; ");
    if (n == QLatin1String("FONE")) return QStringLiteral("9999\\-9999;0; ");
    if (n == QLatin1String("FONE9")) return QStringLiteral("99999\\-9999;0; ");
    if (n == QLatin1String("NIT")) return QStringLiteral("999\\.99999\\.99\\-0;0; ");
    if (n == QLatin1String("PIS")) return QStringLiteral("999\\.99999\\.99\\-0;0; ");
    if (n == QLatin1String("VALOR")) return QStringLiteral("#,##0.00");
    return {};
}

QString AplicaMascara(const QString& valor, const QString& nome)
{
    if (valor.trimmed().isEmpty() || nome.trimmed().isEmpty()) return {};
    if (EhFormatoValor(nome))
        return FormatFloat(RetornaMascara(nome), NormalizaValor(valor).toDouble());
    const QString mascara = RetornaMascara(nome);
    if (mascara.isEmpty()) return {};
    return Formata(Analisa(mascara), valor);
}

MascaraQt ConverteMascaraQt(const QString& mascara)
{
    MascaraQt r;
    if (mascara.isEmpty()) return r;
    const Mascara m = Analisa(mascara);
    r.salvaLiterais = m.salvaLiterais;
    r.branco = m.branco;
    // Mask characters of the other syntax and their Qt equivalents; every other
    // character Qt would read as a mask character is escaped as a literal.
    static const QString de = QStringLiteral("09#LlAaCc");
    // Pairs with `de` by position, so both must keep the same length and order. 9 and 0 swap: Qt
    // requires a digit at 9 and leaves it optional at 0.
    static const QString para = QStringLiteral("90#AaNnXx");
    static const QString especiaisQt = QStringLiteral("AaNnXx90DdHhBb#<>![]{}\\");
    QString s;
    for (const Elemento& e : m.elementos) {
        switch (e.tipo) {
        // The index is always found, since EhEntrada accepts exactly the characters listed in
        // `de`; a new input character must be added to all three strings.
        case Tipo::Entrada: s += para.at(de.indexOf(e.c)); break;
        case Tipo::Maiusculas: s += u'>'; break;
        case Tipo::Minusculas: s += u'<'; break;
        case Tipo::SemCaixa: s += u'!'; break;
        case Tipo::Literal:
            if (especiaisQt.contains(e.c)) s += u'\\';
            s += e.c;
            break;
        }
    }
    // Qt reads the character after ";" as the blank. The CEP mask becomes "00000-000; ".
    r.inputMask = s + u';' + r.branco;
    return r;
}

MascaraQt MascaraQtPorNome(const QString& nome)
{
    if (EhFormatoValor(nome)) return {};
    return ConverteMascaraQt(RetornaMascara(nome));
}
