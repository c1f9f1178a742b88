/*
 * Turns values into the texts a report prints or quotes, and reads written amounts back into
 * numbers. The functions share no state and do not call one another; the caller's text is left
 * unchanged.
 */
#include "reports/motor/formatacao.h"
#include "core/base/numeros.h"

namespace rk {

QString FormataN(double valor, int largura, int decimais)
{
    QString padrao = QStringLiteral("#,##0");
    // Two decimals give "#,##0.00"; with zero or fewer the pattern has no decimal part.
    if (decimais > 0) padrao += u'.' + QString(decimais, u'0');
    return FormatFloat(padrao, valor).rightJustified(largura, u' ');
}

QString Aspas(const QString& texto)
{
    QString r = texto;
    r.replace(u'\'', QStringLiteral("''"));
    return u'\'' + r + u'\'';
}

QString TiraAspas(const QString& literal)
{
    // The size test keeps a lone quote, which both starts and ends with one, from passing as a
    // literal.
    if (literal.size() < 2 || !literal.startsWith(u'\'') || !literal.endsWith(u'\'')) return literal;
    QString r = literal.mid(1, literal.size() - 2);
    r.replace(QStringLiteral("''"), QStringLiteral("'"));
    return r;
}

QString EscapaHtml(const QString& texto)
{
    QString r;
    r.reserve(texto.size() + 16);
    bool inicioLinha = true;
    const int n = int(texto.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = texto.at(i);
        switch (c.unicode()) {
        case '&': r += QStringLiteral("&amp;"); break;
        case '<': r += QStringLiteral("&lt;"); break;
        case '>': r += QStringLiteral("&gt;"); break;
        case '"': r += QStringLiteral("&quot;"); break;
        case '\r':
            if (i + 1 < n && texto.at(i + 1) == u'\n') ++i;
            r += QStringLiteral("<br>");
            inicioLinha = true;
            continue;
        case '\n':
            r += QStringLiteral("<br>");
            inicioLinha = true;
            continue;
        case ' ': {
            // HTML folds blanks: those that lead a line or follow another blank are
            // kept as non-breaking ones, the last of a run still lets a line wrap.
            const bool seguinte = i + 1 < n && texto.at(i + 1) == u' ';
            const bool fimLinha = i + 1 >= n || texto.at(i + 1) == u'\r' || texto.at(i + 1) == u'\n';
            // A blank leaves inicioLinha as it was, so a whole leading run is kept; in "a  b" the
            // first blank becomes non-breaking and the second stays plain.
            if (inicioLinha || seguinte || fimLinha) r += QStringLiteral("&nbsp;");
            else r += u' ';
            continue;
        }
        default: r += c;
        }
        inicioLinha = false;
    }
    return r;
}

bool LeNumero(const QString& texto, double& valor)
{
    QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    // TryStrToFloat gets a decimal comma and no dots: "1.234,50" becomes "1234,50", "1234.5"
    // becomes "1234,5" and "1.234.567" becomes "1234567".
    if (t.contains(u',')) t.remove(u'.');
    else if (t.count(u'.') == 1) t.replace(u'.', u',');
    else t.remove(u'.');
    return TryStrToFloat(t, valor);
}

} // namespace rk
