/*
 * Converts text between Qt strings and single-byte Windows-1252, and chooses a decoder for bytes
 * whose encoding is not known. One table serves both directions: decoding indexes it by byte,
 * encoding searches it by character. DecodificaTexto tests for UTF-8 first because DeCp1252
 * accepts any byte sequence and so could never reject one.
 */
#include "cp1252.h"
#include <QStringDecoder>

namespace {
// 0x80..0x9F; 0 marks the five unassigned positions (read as the C1 control).
const char16_t kAltos[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
}

QString DeCp1252(const QByteArray& bytes)
{
    QString r;
    r.reserve(bytes.size());
    for (unsigned char c : bytes) {
        // Byte 0x80 takes entry 0 and becomes U+20AC; byte 0x81 finds a 0 there and keeps its
        // value as U+0081.
        if (c >= 0x80 && c <= 0x9F && kAltos[c - 0x80] != 0)
            r.append(QChar(kAltos[c - 0x80]));
        else
            r.append(QChar(char16_t(c)));
    }
    return r;
}

QByteArray ParaCp1252(const QString& texto, bool* perda)
{
    QByteArray r;
    r.reserve(texto.size());
    bool perdeu = false;
    // In UCS-4 a surrogate pair is one code point, so such a character gives one '?' and not two.
    const auto u = texto.toUcs4();
    for (char32_t cp : u) {
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            r.append(char(cp));
            continue;
        }
        int achado = -1;
        for (int i = 0; i < 32; ++i)
            if (kAltos[i] != 0 && kAltos[i] == cp) { achado = i; break; }
        if (achado >= 0) {
            r.append(char(0x80 + achado));
        } else {
            r.append('?');
            perdeu = true;
        }
    }
    if (perda) *perda = perdeu;
    return r;
}

bool EhUtf8Valido(const QByteArray& bytes)
{
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = dec.decode(bytes);
    return !dec.hasError();
}

QString DecodificaTexto(const QByteArray& bytes)
{
    if (EhUtf8Valido(bytes)) {
        QByteArray b = bytes;
        if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
        return QString::fromUtf8(b);
    }
    return DeCp1252(bytes);
}
