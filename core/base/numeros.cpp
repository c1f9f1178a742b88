/*
 * Converts between numbers, typed text and SQL literals, and holds the rounding they rely on.
 * Rounding and FormatFloat go through Decompoe, which works on decimal digits instead of the raw
 * double. The Try and Le readers return false and leave the caller's variable alone when the text
 * does not fit, while StrToFloat, StrToInt and the text form of ChaveSQL throw. The SQL helpers
 * return text ready to be placed in a statement, with "null" for dates and integers that cannot be
 * read.
 */
#include "numeros.h"
#include "platform/excecao.h"
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// `decimais` must not be negative: 10^-1 would be cut to 0, and the callers divide by this factor.
double Fator(double decimais) { return std::trunc(std::pow(10.0, decimais)); }

// p written with nine decimals (correctly rounded), split into its whole part and
// its fraction digits; this is what takes the binary noise away. A double holds 15
// significant digits, so from a million on fewer decimals are kept: the noise of
// 65536,385 x 100 lies beyond the ninth.
void Decompoe(double p, bool& negativo, double& inteiro, QByteArray& fracao)
{
    int casas = 9;
    // For 6553638.5 the logarithm floors to 6, leaving 8 decimals. At least one decimal is always
    // kept, because callers look at the first fraction digit.
    if (std::isfinite(p) && std::fabs(p) >= 1e6)
        casas = std::max(1, 14 - int(std::floor(std::log10(std::fabs(p)))));
    // Large enough for the biggest double, which has 309 digits before the point.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", casas, p);
    QByteArray s(buf);
    negativo = s.startsWith('-');
    if (negativo) s.remove(0, 1);
    int ponto = s.indexOf('.');
    inteiro = std::strtod(s.left(ponto).constData(), nullptr);
    fracao = s.mid(ponto + 1);
}

QString Filtra(const QString& texto, const QString& aceitos)
{
    QString r;
    for (QChar c : texto)
        if (aceitos.contains(c)) r += c;
    return r;
}

} // namespace

// Scales, rounds on the decimal digits and scales back. 1.005 x 100 is 100.49999999999999 in
// binary, but Decompoe writes it as 100.500000000, so the result is 1.01. With two decimals,
// -1.009 gives -1.00.
double ArredondaValor(double valor, double decimais)
{
    const double f = Fator(decimais);
    bool neg;
    double inteiro;
    QByteArray fracao;
    Decompoe(valor * f, neg, inteiro, fracao);
    // Half up for positive values; negative ones are cut toward zero.
    if (!neg && fracao.at(0) >= '5') inteiro += 1;
    // Adding 0.0 turns a negative zero into a plain one, so that -0.001 does not come out as "-0".
    return (neg ? -inteiro : inteiro) / f + 0.0;
}

// Cuts after the noise is removed: 1.15 x 100 is 114.99999999999999 in binary, and a direct cut
// would give 1.14 instead of 1.15.
double TruncaValor(double valor, double decimais)
{
    const double f = Fator(decimais);
    bool neg;
    double inteiro;
    QByteArray fracao;
    Decompoe(valor * f, neg, inteiro, fracao);
    return (neg ? -inteiro : inteiro) / f + 0.0;
}

// Works on the raw double, so any positive fraction, however small, lifts the result to the next
// whole number. Negative values move toward zero: -1.5 gives -1.
double ArredondaParaCima(double valor)
{
    double inteiro = std::trunc(valor);
    return (valor - inteiro > 0) ? inteiro + 1 : inteiro + 0.0;
}

bool TryStrToFloat(const QString& texto, double& valor)
{
    QString t = texto.trimmed();
    // A point is refused rather than read as a thousands mark; since the decimal separator is
    // turned into a point below, "1.234" would otherwise pass as a little over one.
    if (t.isEmpty() || t.contains(u'.')) return false;
    t.replace(Formato::SeparadorDecimal, u'.');
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

double StrToFloat(const QString& texto)
{
    double v;
    if (!TryStrToFloat(texto, v))
        throw Exception(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
    return v;
}

// Accepts one optional sign and ASCII digits only. The digit check comes first because toLongLong
// would ignore surrounding spaces.
bool TryStrToInt(const QString& texto, int& valor)
{
    if (texto.isEmpty()) return false;
    int i = 0;
    if (texto[0] == u'+' || texto[0] == u'-') i = 1;
    if (i >= texto.size()) return false;
    for (int k = i; k < texto.size(); ++k)
        if (texto[k] < u'0' || texto[k] > u'9') return false;
    bool ok = false;
    // Read in 64 bits so that the range can be tested before narrowing: "3000000000" is refused
    // instead of wrapping.
    qint64 v = texto.toLongLong(&ok);
    if (!ok || v < INT_MIN || v > INT_MAX) return false;
    valor = int(v);
    return true;
}

int StrToInt(const QString& texto)
{
    int v;
    if (!TryStrToInt(texto, v))
        throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return v;
}

bool EhInteiro(const QString& texto)
{
    int v;
    return TryStrToInt(texto, v);
}

namespace {

// A number as a user types it, taken apart: its sign (in front, or also after the
// digits when `sinalNoFim`), its whole part without the thousands points and its
// decimal part. The digits are left to each reader to judge.
struct TNumeroDigitado {
    QString Sinal, Inteira, Decimal;
};

// "1.234" matches the grouping pattern and gives 1234, "152.00" splits into 152 and 00, and
// "1.234,5" into 1234 and 5. Text such as "1.2.3" fits neither form and keeps its points, so the
// digit checks of both readers refuse it.
TNumeroDigitado SeparaNumeroDigitado(const QString& texto, bool sinalNoFim)
{
    TNumeroDigitado n;
    QString t = texto.trimmed();
    if (t.startsWith(u'-')) {
        n.Sinal = QStringLiteral("-");
        t.remove(0, 1);
    } else if (sinalNoFim && t.endsWith(u'-')) {
        n.Sinal = QStringLiteral("-");
        t.chop(1);
    }
    static const QRegularExpression milhares(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{3})+$"));
    n.Inteira = t;
    const qsizetype virgula = t.indexOf(u',');
    if (virgula >= 0) {
        n.Inteira = t.left(virgula);
        n.Decimal = t.mid(virgula + 1);
    } else if (!milhares.match(t).hasMatch() && t.count(u'.') == 1) {
        // A point that does not group thousands is the decimal point: "152.00".
        const qsizetype ponto = t.indexOf(u'.');
        n.Inteira = t.left(ponto);
        n.Decimal = t.mid(ponto + 1);
    }
    if (milhares.match(n.Inteira).hasMatch()) n.Inteira.remove(u'.');
    return n;
}

} // namespace

// A decimal part is accepted only when it is all zeros: "12,00" gives 12 and "12,5" is refused. A
// trailing minus is refused too.
bool LeInteiroDigitado(const QString& texto, int& valor)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression zeros(QStringLiteral("^0*$"));
    const TNumeroDigitado n = SeparaNumeroDigitado(texto, false);
    if (!digitos.match(n.Inteira).hasMatch() || !zeros.match(n.Decimal).hasMatch()) return false;
    return TryStrToInt(n.Sinal + n.Inteira, valor);
}

// Either side of the separator may be missing, but not both: ",5" gives 0.5, "5," gives 5, and ","
// or "-" alone is refused. "12,5-" gives -12.5.
bool LeValorDigitado(const QString& texto, double& valor)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]*$"));
    const TNumeroDigitado n = SeparaNumeroDigitado(texto, true);
    if (!digitos.match(n.Inteira).hasMatch() || !digitos.match(n.Decimal).hasMatch()) return false;
    if (n.Inteira.isEmpty() && n.Decimal.isEmpty()) return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(n.Sinal + (n.Inteira.isEmpty() ? QStringLiteral("0") : n.Inteira) + u'.' +
                                               (n.Decimal.isEmpty() ? QStringLiteral("0") : n.Decimal),
                                           &ok);
    if (!ok || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

QString FormataNumero(double valor, int decimais)
{
    QString s = QString::number(valor, 'f', decimais);
    s.replace(u'.', Formato::SeparadorDecimal);
    return s;
}

// Drops thousands points, currency signs and other characters before reading, so with a decimal
// comma "R$ 1.234,5" at two decimals gives "1234,50". Text with nothing left counts as zero;
// leftovers that do not form a number, such as "12-3", throw.
QString FormataNumeroTexto(const QString& texto, int decimais)
{
    QString t = Filtra(texto, QStringLiteral(",-0123456789E"));
    if (t.isEmpty()) return QStringLiteral("0,") + QString(decimais, u'0');
    return FormataNumero(StrToFloat(t), decimais);
}

double TextoParaNumero(const QString& texto)
{
    QString t = Filtra(texto, QStringLiteral("-0123456789E") + Formato::SeparadorDecimal);
    if (t.isEmpty()) return 0;
    return StrToFloat(t);
}

// Checks characters, not form: an empty text passes, "1,,2" passes, and a sign does not.
bool VerificaNumerico(const QString& texto)
{
    for (QChar c : texto)
        if (!((c >= u'0' && c <= u'9') || c == u',' || c == u'.')) return false;
    return true;
}

// Gives a text with a decimal point and at least two decimals. Text with a foreign character gives
// "0.00" instead of an error. Further decimals are kept, not rounded: "1,2345" gives "1.2345".
QString NormalizaValor(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty()) t = QStringLiteral("0");
    int inteiro;
    if (TryStrToInt(t, inteiro) && inteiro == 0) return QStringLiteral("0.00");
    QString sinal;
    if (t.startsWith(u'-')) { sinal = QStringLiteral("-"); t.remove(0, 1); }
    else if (t.endsWith(u'-')) { sinal = QStringLiteral("-"); t.chop(1); }
    else if (t.startsWith(u'+')) t.remove(0, 1);
    else if (t.endsWith(u'+')) t.chop(1);
    if (t.isEmpty()) return QStringLiteral("0.00");
    for (QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && c != u',' && c != u'.') return QStringLiteral("0.00");
    QString invertido;
    bool achouSeparador = false;
    // Read from the right so that the last separator, comma or point, becomes the decimal one and
    // earlier ones vanish: "1.234,56" gives "1234.56". A lone point is thus decimal here, even in
    // "1.234", where SeparaNumeroDigitado would see thousands.
    for (int i = t.size() - 1; i >= 0; --i) {
        QChar c = t[i];
        if (c.isDigit()) invertido += c;
        else if (!achouSeparador) { invertido += u'.'; achouSeparador = true; }
    }
    QString r;
    for (int i = invertido.size() - 1; i >= 0; --i) r += invertido[i];
    int ponto = r.indexOf(u'.');
    if (ponto < 0) r += QStringLiteral(".00");
    else if (ponto == r.size() - 1) r += QStringLiteral("00");
    else if (ponto == r.size() - 2) r += QStringLiteral("0");
    int k = 0;
    while (k < r.size() && r[k] == u'0') ++k;
    // Leading zeros go, and a zero comes back in front of a bare point: "000,5" passes through
    // "000.50" and ".50" to "0.50".
    r = r.mid(k);
    if (r.startsWith(u'.')) r.prepend(u'0');
    return sinal + r;
}

// Zeros go between the sign and the digits: -5 at width 4 gives "-005". Text longer than the width
// is cut on the right, so 12345 at width 3 gives "123".
QString FormataInteiro(qint64 valor, int largura)
{
    QString s = QString::number(valor);
    if (s.size() < largura) {
        if (valor < 0) s = u'-' + QString(s.mid(1)).rightJustified(largura - 1, u'0');
        else s = s.rightJustified(largura, u'0');
    }
    return s.left(largura);
}

QString FormataPercentual(double parte, double total)
{
    return FormatFloat(QStringLiteral("0"), parte * 100.0 / total) + u'%';
}

// In the integer part, zeros set the minimum digits and a comma asks for grouping; in the decimal
// part, zeros are fixed places and "#" optional ones. For "#,##0.00" and 1234.5 the scaled whole
// number is 123450, split into 1234 and 50.
QString FormatFloat(const QString& padrao, double valor)
{
    // Literal text before and after the digit pattern is kept as it stands.
    int ini = -1, fim = -1;
    for (int i = 0; i < padrao.size(); ++i) {
        QChar c = padrao[i];
        if (c == u'0' || c == u'#' || c == u',' || c == u'.') {
            if (ini < 0) ini = i;
            fim = i;
        }
    }
    if (ini < 0) return padrao;
    const QString prefixo = padrao.left(ini), sufixo = padrao.mid(fim + 1);
    const QString corpo = padrao.mid(ini, fim - ini + 1);
    const int ponto = corpo.indexOf(u'.');
    const QString parteInt = ponto < 0 ? corpo : corpo.left(ponto);
    const QString parteDec = ponto < 0 ? QString() : corpo.mid(ponto + 1);
    const bool milhar = parteInt.contains(u',');
    const int minInt = int(parteInt.count(u'0'));
    const int minDec = int(parteDec.count(u'0'));
    const int maxDec = minDec + int(parteDec.count(u'#'));

    // Half away from zero at maxDec decimals, on the noise-free value.
    const double f = std::pow(10.0, maxDec);
    bool neg;
    double inteiro;
    QByteArray fracao;
    Decompoe(std::fabs(valor) * f, neg, inteiro, fracao);
    if (fracao.at(0) >= '5') inteiro += 1;
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.0f", inteiro);
    // Padding leaves at least one digit before the decimals: 0.05 at two places is 5, then "005",
    // split into "0" and "05".
    QString digitos = QString::fromLatin1(buf).rightJustified(maxDec + 1, u'0');
    QString inteiros = digitos.left(digitos.size() - maxDec);
    QString decimais = digitos.right(maxDec);
    while (decimais.size() > minDec && decimais.endsWith(u'0')) decimais.chop(1);
    inteiros.remove(QRegularExpression(QStringLiteral("^0+")));
    if (inteiros.size() < minInt) inteiros = inteiros.rightJustified(minInt, u'0');
    if (milhar) {
        // Inserting from right to left keeps the remaining positions valid, and stopping before 0
        // avoids a separator in front of the first digit.
        for (int i = int(inteiros.size()) - 3; i > 0; i -= 3) inteiros.insert(i, Formato::SeparadorMilhar);
    }
    QString r = inteiros;
    if (!decimais.isEmpty()) r += Formato::SeparadorDecimal + decimais;
    // A pattern of only "#" leaves no digits for zero.
    if (r.isEmpty()) r = QStringLiteral("0");
    const bool zero = (inteiro == 0);
    // The sign goes before the literal prefix and is dropped when the value rounds to zero, so
    // -0.001 with two decimals shows no minus.
    return (valor < 0 && !zero ? QStringLiteral("-") : QString()) + prefixo + r + sufixo;
}

QString DataSQL(TDateTime data)
{
    if (!DataValida(data)) return QStringLiteral("null");
    return u'\'' + ParaQDate(data).toString(QStringLiteral("dd.MM.yyyy")) + u'\'';
}

QString DataSQL(const QDate& data)
{
    if (!data.isValid()) return QStringLiteral("null");
    return DataSQL(DeQDate(data));
}

QString DataTextoSQL(const QString& texto)
{
    TDateTime d;
    if (!TryStrToDate(texto, d)) return QStringLiteral("null");
    return DataSQL(d);
}

QString DataTextoSQL2(const QString& texto) { return DataTextoSQL(texto); }

// QString::number writes a decimal point whatever the display separator is, as SQL needs.
QString ValorSQL(double valor, int decimais) { return QString::number(valor, 'f', decimais); }
QString ValorSQL2(double valor, int decimais) { return ValorSQL(valor, decimais); }

QString ValorTextoSQL(const QString& texto, int decimais)
{
    QString t = Filtra(texto, QStringLiteral("-0123456789E") + Formato::SeparadorDecimal);
    if (t.isEmpty()) return QStringLiteral("0.") + QString(decimais, u'0');
    return ValorSQL(StrToFloat(t), decimais);
}

QString ValorTextoSQL2(const QString& texto, int decimais) { return ValorTextoSQL(texto, decimais); }

QString InteiroSQL(const QString& texto)
{
    // The text goes into the statement as typed, so "007" and "+5" stay that way; the check lets
    // through only a sign and digits within int range.
    return EhInteiro(texto) ? texto : QStringLiteral("null");
}

QString InteiroSQLPadrao(const QString& texto, const QString& padrao)
{
    if (EhInteiro(texto)) return texto;
    if (padrao.trimmed().isEmpty()) return QStringLiteral("null");
    // The fallback reaches SQL too: only a number may pass.
    return EhInteiro(padrao.trimmed()) ? padrao.trimmed() : QStringLiteral("null");
}

// Quotes inside are doubled so that they do not end the literal: D'Oeste gives 'D''Oeste'. An
// empty text gives an empty literal, not null.
QString TextoSQL(const QString& texto)
{
    QString t = texto;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

// Unlike InteiroSQL, throws on bad text instead of answering null, and covers the 64-bit range.
// The key is rewritten from the number, so " 007 " gives "7"; a leading plus is refused.
QString ChaveSQL(const QString& texto)
{
    const QString t = texto.trimmed();
    bool ok = !t.isEmpty();
    for (int i = 0; ok && i < t.size(); ++i)
        ok = (t[i].isDigit() && t[i].unicode() < 128) || (i == 0 && t[i] == u'-' && t.size() > 1);
    qint64 valor = 0;
    // A number too long for a key must not turn into key 0.
    if (ok) valor = t.toLongLong(&ok);
    if (!ok) throw Exception(QStringLiteral("Valor de chave inválido: \"%1\"!").arg(texto));
    return QString::number(valor);
}

QString ChaveSQL(qint64 valor) { return QString::number(valor); }

// Fields count from 1. An index past the end and an empty field both give an empty text, so
// callers cannot tell them apart. Unless the separator is exactly one character, the whole text is
// field 1.
QString ExtraiCampo(const QString& texto, int n, const QString& separador)
{
    if (texto.isEmpty() || n < 1) return {};
    if (separador.size() != 1) return n == 1 ? texto : QString();
    const QStringList campos = texto.split(separador.at(0));
    if (n > campos.size()) return {};
    return campos.at(n - 1);
}

// `inicio` counts from 1, and lower values also start at the beginning. Matches do not overlap:
// "aa" occurs twice in "aaaa".
int ContaOcorrencias(const QString& parte, const QString& texto, int inicio, bool ignoraCaixa)
{
    // A blank `parte` must stop here: an empty one would match everywhere without moving `pos`,
    // and the loop would not end.
    if (parte.trimmed().isEmpty() || texto.trimmed().isEmpty()) return 0;
    const Qt::CaseSensitivity cs = ignoraCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int n = 0;
    qsizetype pos = qMax(0, inicio - 1);
    while ((pos = texto.indexOf(parte, pos, cs)) >= 0) {
        ++n;
        pos += parte.size();
    }
    return n;
}
