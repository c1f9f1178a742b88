/*
 * Splits a raw MIME message held in memory into its parts and decodes the pieces a test compares.
 * Partes finds the boundary through Cabecalho and hands back undecoded header and body blocks. A
 * header value can then go through Cabecalho and Palavras, a body through QuotedPrintable. Nothing
 * is kept between calls except the compiled patterns.
 */
#pragma once
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

// Just enough of a MIME reader to check what the e-mail tests receive.
namespace mime {

struct Parte {
    QByteArray cabecalhos;
    QByteArray corpo;
};

// The value of a header, its folded lines joined; empty when absent.
inline QByteArray Cabecalho(const QByteArray& bloco, const QByteArray& nome)
{
    // The search ends at the first blank line, so body text that looks like a header is not taken.
    // A block without a blank line, as Partes cuts them, is all headers.
    const qsizetype fim = bloco.indexOf("\r\n\r\n");
    const QByteArray cab = fim >= 0 ? bloco.left(fim) : bloco;
    QByteArray valor;
    bool dentro = false;
    for (const QByteArray& linha : cab.split('\n')) {
        const QByteArray l = linha.endsWith('\r') ? linha.chopped(1) : linha;
        // A folded line keeps its leading blank: "a;" followed by " b" gives "a; b".
        if (dentro && (l.startsWith(' ') || l.startsWith('\t'))) {
            valor += l;
            continue;
        }
        if (dentro) break;
        const qsizetype dp = l.indexOf(':');
        if (dp > 0 && l.left(dp).compare(nome, Qt::CaseInsensitive) == 0) {
            valor = l.mid(dp + 1).trimmed();
            dentro = true;
        }
    }
    return valor;
}

inline QString Palavras(const QByteArray& valor)
{
    static const QRegularExpression palavra(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="),
                                            QRegularExpression::CaseInsensitiveOption);
    // The blanks between two encoded words are not part of the text.
    static const QRegularExpression entre(QStringLiteral("\\?=\\s+=\\?"));
    // Bytes are gathered first and read as UTF-8 once at the end, since a character may be split
    // between two encoded words.
    QByteArray r;
    const QString v = QString::fromLatin1(valor).replace(entre, QStringLiteral("?==?"));
    qsizetype pos = 0;
    auto it = palavra.globalMatch(v);
    while (it.hasNext()) {
        const auto m = it.next();
        r += v.mid(pos, m.capturedStart() - pos).toLatin1();
        r += QByteArray::fromBase64(m.captured(1).toLatin1());
        pos = m.capturedEnd();
    }
    r += v.mid(pos).toLatin1();
    return QString::fromUtf8(r);
}

inline QByteArray QuotedPrintable(const QByteArray& qp)
{
    QByteArray r;
    for (qsizetype i = 0; i < qp.size(); ++i) {
        if (qp.at(i) != '=') {
            r += qp.at(i);
        } else if (qp.mid(i + 1, 2) == "\r\n") {
            // With the loop's own step this skips the whole "=\r\n", a soft line break that adds
            // nothing.
            i += 2;
        } else {
            r += char(qp.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return r;
}

inline QList<Parte> Partes(const QByteArray& mensagem)
{
    static const QRegularExpression fronteira(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto m = fronteira.match(QString::fromLatin1(Cabecalho(mensagem, "Content-Type")));
    QList<Parte> r;
    if (!m.hasMatch()) return r;
    const QByteArray marca = "--" + m.captured(1).toLatin1();
    const QList<QByteArray> pedacos = mensagem.split('\n');
    QByteArray atual;
    bool dentro = false;
    auto fecha = [&] {
        if (!dentro) return;
        const qsizetype fim = atual.indexOf("\r\n\r\n");
        // The headers keep the line end of their last line; the body keeps the one before the
        // marker.
        r << Parte{atual.left(fim + 2), atual.mid(fim + 4)};
    };
    for (const QByteArray& linha : pedacos) {
        const QByteArray l = linha.endsWith('\r') ? linha.chopped(1) : linha;
        if (l == marca || l == marca + "--") {
            fecha();
            atual.clear();
            dentro = l == marca;
            continue;
        }
        if (dentro) atual += l + "\r\n";
    }
    return r;
}

} // namespace mime
