/*
 * Builds a message in one pass over the format text, copying plain characters and turning each
 * conversion into a padded field taken from the argument list in order. Decimal writes the numbers
 * with comma and points, and FormatoInvalido is the way out for a malformed format, a missing
 * argument or a failed numeric conversion. Arguments left over at the end are ignored.
 */
#include "formata.h"
#include "platform/excecao.h"
#include <QLocale>

namespace {

[[noreturn]] void FormatoInvalido(const QString& formato)
{
    throw Exception(QStringLiteral("Formato \"%1\" inválido ou incompatível com o argumento").arg(formato));
}

// The sign is taken off first so that the grouping counts digits only: -1234567.891 with two
// places and milhares gives "-1.234.567,89".
QString Decimal(double v, int casas, bool milhares)
{
    QString s = QString::number(v, 'f', casas);
    QString sinal;
    if (s.startsWith(u'-')) {
        sinal = QStringLiteral("-");
        s.remove(0, 1);
    }
    const qsizetype ponto = s.indexOf(u'.');
    QString inteira = ponto < 0 ? s : s.left(ponto);
    const QString fracao = ponto < 0 ? QString() : s.mid(ponto + 1);
    // Goes from right to left, so that a point already inserted does not shift the places still to
    // come.
    if (milhares)
        for (qsizetype i = inteira.size() - 3; i > 0; i -= 3) inteira.insert(i, u'.');
    return sinal + inteira + (fracao.isEmpty() ? QString() : QStringLiteral(",") + fracao);
}

} // namespace

QString Formata(const QString& formato, const QVariantList& args)
{
    QString r;
    qsizetype proximo = 0;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QChar c = formato.at(i);
        if (c != u'%') {
            r += c;
            continue;
        }
        if (++i >= formato.size()) FormatoInvalido(formato);
        if (formato.at(i) == u'%') {
            r += u'%';
            continue;
        }
        bool esquerda = false;
        if (formato.at(i) == u'-') {
            esquerda = true;
            ++i;
        }
        int largura = 0, precisao = -1;
        while (i < formato.size() && formato.at(i).isDigit()) largura = largura * 10 + formato.at(i++).digitValue();
        if (i < formato.size() && formato.at(i) == u'.') {
            // A point without digits means precision zero; -1 means that none was given.
            precisao = 0;
            ++i;
            while (i < formato.size() && formato.at(i).isDigit()) precisao = precisao * 10 + formato.at(i++).digitValue();
        }
        if (i >= formato.size() || proximo >= args.size()) FormatoInvalido(formato);
        const QVariant& a = args.at(proximo++);
        QString campo;
        bool ok = true;
        switch (formato.at(i).toLower().unicode()) {
        case u's':
            campo = a.toString();
            if (precisao >= 0) campo.truncate(precisao);
            break;
        case u'd':
        case u'u': {
            const qlonglong v = a.toLongLong(&ok);
            campo = QString::number(v);
            // Precision is the least number of digits, with the sign outside: "%.3d" of -7 gives
            // "-007".
            if (precisao > 0) {
                const bool negativo = v < 0;
                QString digitos = negativo ? campo.mid(1) : campo;
                digitos = digitos.rightJustified(precisao, u'0');
                campo = negativo ? QStringLiteral("-") + digitos : digitos;
            }
            break;
        }
        case u'f':
        case u'n':
            campo = Decimal(a.toDouble(&ok), precisao < 0 ? 2 : precisao, formato.at(i).toLower() == u'n');
            break;
        case u'x':
            campo = QString::number(a.toLongLong(&ok), 16).toUpper();
            if (precisao > 0) campo = campo.rightJustified(precisao, u'0');
            break;
        default:
            FormatoInvalido(formato);
        }
        if (!ok) FormatoInvalido(formato);
        // Width only pads; a longer field is kept whole.
        if (campo.size() < largura) campo = esquerda ? campo.leftJustified(largura) : campo.rightJustified(largura);
        r += campo;
    }
    return r;
}
