/*
 * Writes amounts and whole numbers out in Portuguese words, by two separate routes.
 * ValorPorExtenso works on digit strings through GrupoPorExtenso and DezenaPorExtenso, joining
 * groups with commas. ExtensoMonetario and NumeroPorExtenso use the integer routines ending in
 * CentenaExtenso, glued together by GruposPayslip, and then pass the raw text to an Ajusta
 * function that repairs spacing and grammar. Each route has its own word tables, with different
 * spelling and spacing, so they are not interchangeable.
 */
#include "extenso.h"
#include <QStringList>

namespace {

// Indexed by the tens digit. The "zero" entry also serves as a marker: callers look for that word
// to drop an empty group or absent cents.
const char* const kDezenas1[] = {"zero", "dez", "vinte", "trinta", "quarenta", "cinqüenta",
                                 "sessenta", "setenta", "oitenta", "noventa"};
const char* const kUnidades1[] = {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"};
const char* const kDez1[] = {"", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis",
                             "dezessete", "dezoito", "dezenove"};
// The entry for 1 is blank because GrupoPorExtenso chooses between "cem" and "cento e" itself.
const char* const kCentenas1[] = {"", "", "duzentos", "trezentos", "quatrocentos", "quinhentos",
                                  "seiscentos", "setecentos", "oitocentos", "novecentos"};
// These carry a leading blank, as the words before them end without one; the second route's scale
// names have none, because its number words end in a blank.
const char* const kEscalaSingular[] = {" trilhão", " bilhão", " milhão", " mil", " real"};
const char* const kEscalaPlural[] = {" trilhões", " bilhões", " milhões", " mil", " reais"};

const char* const kUnidades2[] = {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito",
                                  "nove", "dez", "onze", "doze", "treze", "quatorze", "quinze",
                                  "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kDezenas2[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta",
                                 "setenta", "oitenta", "noventa"};
const char* const kCentenas2[] = {"", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos",
                                  "seiscentos", "setecentos", "oitocentos", "novecentos"};
const char* const kEscala2Singular[] = {"trilhão", "bilhão", "milhão", "mil"};
const char* const kEscala2Plural[] = {"trilhões", "bilhões", "milhões", "mil"};

QString U(const char* s) { return QString::fromUtf8(s); }
int Dig(QChar c) { return c.unicode() - u'0'; }

// Accepts only ASCII digits of the exact length, which keeps each Dig result within 0 to 9 and so
// inside the word tables.
bool SoDigitos(const QString& s, qsizetype tamanho)
{
    if (s.size() != tamanho) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Groups 1..5 (trillions to units) of a digit string whose last two digits are
// cents, written in the payslip style by the given hundreds routine.
QString GruposPayslip(const QString& digitos, QString (*centena)(int) = CentenaExtenso)
{
    // Fifteen digits for the five groups plus two for the cents, which the loop never reads.
    // 123456 (1.234,56) pads so that group 3 is 001 and group 4 is 234.
    const QString s = digitos.rightJustified(17, u'0');
    QString texto;
    for (int g = 0; g < 5; ++g) {
        const int v = s.mid(g * 3, 3).toInt();
        if (v <= 0) continue;
        if (!texto.isEmpty()) texto += QStringLiteral(" e ");
        texto += centena(v);
        // The units group gets no scale name; the caller adds "reais" or nothing.
        if (g < 4) texto += U(v == 1 ? kEscala2Singular[g] : kEscala2Plural[g]);
    }
    return texto;
}

QString SemBrancosDuplos(const QString& texto)
{
    // One pass turns each pair of blanks into one, enough for the pairs left where a word's
    // trailing blank meets " e " or " reais ".
    QString s = texto;
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s.trimmed();
}

// "um mil" becomes "mil" only as words of their own: "um milhão" is left alone.
QString TiraUmDoMil(const QString& texto)
{
    const QString alvo = QStringLiteral("um mil");
    QString s = texto;
    qsizetype pos = 0;
    while ((pos = s.indexOf(alvo, pos)) >= 0) {
        const qsizetype fim = pos + alvo.size();
        const bool inicioPalavra = pos == 0 || s.at(pos - 1) == u' ';
        if (inicioPalavra && (fim == s.size() || s.at(fim) == u' ')) {
            // Drops "um " and then steps over the "mil" that moved into its place.
            s.remove(pos, 3);
            pos += 3;
        } else {
            pos = fim;
        }
    }
    return s;
}

QString SemEAntesDasCentenas(const QString& texto)
{
    static const char* const kCentenas[] = {"cento", "duzentos", "trezentos", "quatrocentos", "quinhentos",
                                            "seiscentos", "setecentos", "oitocentos", "novecentos"};
    QString s = texto;
    // "mil e duzentos e trinta" becomes "mil duzentos e trinta". "cem" is not in the list, so "mil
    // e cem" keeps its "e".
    for (const char* c : kCentenas)
        s.replace(QStringLiteral("mil e ") + U(c), QStringLiteral("mil ") + U(c));
    return s;
}

} // namespace

QString DezenaPorExtenso(const QString& dezena)
{
    if (!SoDigitos(dezena, 2)) return {};
    const int t = Dig(dezena.at(0)), u = Dig(dezena.at(1));
    // Round tens, and 00 as "zero", must be taken first: the tables for 1 to 9 and 11 to 19 have a
    // blank at index 0.
    if (u == 0) return U(kDezenas1[t]);
    if (t == 0) return U(kUnidades1[u]);
    if (t == 1) return U(kDez1[u]);
    return U(kDezenas1[t]) + QStringLiteral(" e ") + U(kUnidades1[u]);
}

QString GrupoPorExtenso(const QString& grupo, int lugar)
{
    if (!SoDigitos(grupo, 3) || lugar < 1 || lugar > 5) return {};
    const int h = Dig(grupo.at(0));
    const QString w = DezenaPorExtenso(grupo.mid(1, 2));
    const QString singular = U(kEscalaSingular[lugar - 1]);
    const QString plural = U(kEscalaPlural[lugar - 1]);
    const bool zero = w == QLatin1String("zero");
    // Only a group of exactly 001 takes the singular; 101 is already plural. An empty group yields
    // "zero" plus a scale name, which ValorPorExtenso filters out.
    if (h == 0) return w + (w == QLatin1String("um") ? singular : plural);
    if (h == 1) return (zero ? QStringLiteral("cem") : QStringLiteral("cento e ") + w) + plural;
    return U(kCentenas1[h]) + (zero ? QString() : QStringLiteral(" e ") + w) + plural;
}

QString ValorPorExtenso(bool separaGrupos, Currency valor)
{
    const qint64 centavos = valor.Centavos();
    if (centavos <= 0) return QStringLiteral("***");

    // Five groups of three digits, trillions to units.
    const QString inteiro = QString::number(centavos / 100).rightJustified(15, u'0');
    QStringList partes;
    for (int g = 0; g < 5; ++g) {
        const QString palavras = GrupoPorExtenso(inteiro.mid(g * 3, 3), g + 1);
        // No other number word contains "zero", so this removes just the groups of 000.
        if (!palavras.contains(QLatin1String("zero"))) partes << palavras;
    }
    QString texto = partes.join(QStringLiteral(", "));
    if (!texto.isEmpty()) {
        // With no units group nothing has named the currency yet: 2.000.000 gives "dois milhões de
        // reais". After thousands the "de" goes again, so 1.000 ends as "um mil reais".
        if (inteiro.right(3) == QLatin1String("000")) texto += QStringLiteral(" de reais");
        texto.replace(QStringLiteral("mil de"), QStringLiteral("mil"));
    }
    const QString cent = DezenaPorExtenso(QString::number(centavos % 100).rightJustified(2, u'0'));
    if (cent != QLatin1String("zero")) {
        if (!texto.isEmpty()) texto += QStringLiteral(" e ");
        texto += cent + (cent == QLatin1String("um") ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    }
    // Commas come only from joining the groups, so this changes nothing else. It must follow the
    // "mil de" repair, which works on the joined text.
    if (!separaGrupos) texto.replace(QStringLiteral(","), QStringLiteral(" e"));
    return texto.trimmed();
}

QString UnidadeExtenso(int n)
{
    if (n < 1 || n > 19) return {};
    // The trailing blank is part of the contract: the tens and hundreds routines and GruposPayslip
    // append the next word directly.
    return U(kUnidades2[n]) + u' ';
}

QString DezenaExtenso(int n)
{
    if (n < 1 || n > 99) return {};
    if (n < 20) return UnidadeExtenso(n);
    QString s = U(kDezenas2[n / 10]) + u' ';
    if (n % 10 != 0) s += QStringLiteral("e ") + UnidadeExtenso(n % 10);
    return s;
}

QString CentenaExtenso(int n)
{
    if (n < 1 || n > 999) return {};
    // Exactly 100 is "cem", while the table holds "cento" for 101 to 199, as in "cento e vinte e
    // três ".
    if (n == 100) return QStringLiteral("cem ");
    QString s;
    if (n / 100 != 0) s = U(kCentenas2[n / 100]) + u' ';
    if (n % 100 != 0) {
        if (!s.isEmpty()) s += QStringLiteral("e ");
        s += DezenaExtenso(n % 100);
    }
    return s;
}

QString UnidadeExtenso2(int n) { return UnidadeExtenso(n); }
QString DezenaExtenso2(int n) { return DezenaExtenso(n); }
QString CentenaExtenso2(int n) { return CentenaExtenso(n); }

QString AjustaExtensoMonetario(const QString& texto)
{
    QString s = SemBrancosDuplos(texto);
    // Only a text that opens with "um mil" loses its "um"; "vinte e um mil reais" is not touched.
    if (s.startsWith(QLatin1String("um mil "))) s = TiraUmDoMil(s);
    const QString fim = s.right(9);
    // Amounts ending in round hundreds keep the "e", as in "mil e duzentos reais", and those
    // ending in thousands have nothing to repair. The rest lose it before hundreds, and "um milhão
    // reais" gains its "de".
    if (fim != QLatin1String("tos reais") && fim != QLatin1String("mil reais")) {
        s = SemEAntesDasCentenas(s);
        s.replace(U("ão reais"), U("ão de reais"));
        s.replace(U("ões reais"), U("ões de reais"));
    }
    return s;
}

QString AjustaExtensoNumero(const QString& texto)
{
    QString s = SemBrancosDuplos(texto);
    // Unlike an amount, a number can end right after "mil", so 1000 needs the exact match to
    // become "mil".
    if (s.startsWith(QLatin1String("um mil ")) || s == QLatin1String("um mil")) s = TiraUmDoMil(s);
    if (!s.endsWith(QLatin1String("tos")) && !s.endsWith(QLatin1String("mil"))) s = SemEAntesDasCentenas(s);
    return s;
}

QString ExtensoMonetario(Currency valor)
{
    // Whole cents: a third or fourth decimal must not shift the digit groups.
    const qint64 centavos = valor.Centavos();
    if (centavos <= 0) return QStringLiteral("***");
    const qint64 inteiro = centavos / 100, cent = centavos % 100;

    QString texto = GruposPayslip(QString::number(centavos));
    // "um " already ends in a blank, and any doubled blank from " reais " is closed up by
    // AjustaExtensoMonetario. For 1.234,56 the final text is "mil duzentos e trinta e quatro reais
    // e cinquenta e seis centavos".
    if (!texto.isEmpty()) texto += inteiro == 1 ? QStringLiteral("real ") : QStringLiteral(" reais ");
    if (cent > 0) {
        if (!texto.isEmpty()) texto += QStringLiteral(" e ");
        texto += cent == 1 ? QStringLiteral("um centavo") : DezenaExtenso(int(cent)) + QStringLiteral("centavos");
    }
    return AjustaExtensoMonetario(texto);
}

QString NumeroPorExtenso(qint32 numero)
{
    if (numero <= 0) return QStringLiteral("***");
    // GruposPayslip takes the last two digits for cents, so "00" is appended to keep the number's
    // own digits in the groups.
    return AjustaExtensoNumero(GruposPayslip(QString::number(numero) + QStringLiteral("00"), CentenaExtenso2));
}
