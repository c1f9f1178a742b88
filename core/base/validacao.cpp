/*
 * Checks document numbers, dates and e-mail addresses, and words the refusals shown for values
 * outside a field's limits. CPF and CNPJ share one routine that differs only by its weights, while
 * PIS has a single check digit of its own. The document and e-mail checks accept an empty field,
 * so whether a field is required must be decided by the caller. The refusal functions return an
 * empty text when the value is acceptable.
 */
#include "validacao.h"
#include <QRegularExpression>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

std::vector<int> Digitos(const QString& texto)
{
    std::vector<int> d;
    // Punctuation is skipped, so a number reads the same with or without its mask.
    for (QChar c : texto.trimmed())
        if (c >= u'0' && c <= u'9') d.push_back(c.unicode() - u'0');
    return d;
}

int DigitoVerificador(int soma)
{
    // Multiplying by 10 gives the same digit as 11 minus the remainder: a sum of 14 leaves 3, and
    // 140 % 11 is 8. A result of 10 is written as 0.
    const int r = soma * 10 % 11;
    return r == 10 ? 0 : r;
}

bool TodosIguais(const std::vector<int>& d, size_t n)
{
    // Needs at least n digits in d; both callers test the size first.
    return std::all_of(d.begin(), d.begin() + std::ptrdiff_t(n), [&](int x) { return x == d.front(); });
}

// Weights for the first digit over the leading digits; the second digit uses the
// weights shifted by one plus the first check digit with weight 2.
bool Valida(const QString& texto, const std::vector<int>& pesos1, const std::vector<int>& pesos2)
{
    const std::vector<int> d = Digitos(texto);
    if (d.empty()) return true;
    const size_t n = pesos1.size();
    if (d.size() < n + 2) return false;
    // A repeated digit can satisfy the arithmetic, as 111.111.111-11 does, so it has to be refused
    // separately.
    if (TodosIguais(d, n + 2)) return false;
    int s = 0;
    for (size_t i = 0; i < n; ++i) s += d[i] * pesos1[i];
    const int dv1 = DigitoVerificador(s);
    if (dv1 != d[n]) return false;
    s = dv1 * 2;
    for (size_t i = 0; i < n; ++i) s += d[i] * pesos2[i];
    return DigitoVerificador(s) == d[n + 1];
}

} // namespace

bool ValidaCPF(const QString& texto)
{
    // For 123.456.789-09 the first sum is 210, and 2100 % 11 is 10, so the digit is 0. The second
    // sum is 255, and 2550 % 11 gives 9.
    return Valida(texto, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3});
}

bool ValidaCNPJ(const QString& texto)
{
    return Valida(texto, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3});
}

bool ValidaPIS(const QString& texto)
{
    const std::vector<int> d = Digitos(texto);
    if (d.empty()) return true;
    static const int pesos[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    if (d.size() < 11 || TodosIguais(d, 11)) return false;
    int s = 0;
    for (size_t i = 0; i < 10; ++i) s += d[i] * pesos[i];
    const int resto = 11 - s % 11;
    // Remainders 0 and 1 make resto 11 and 10, and both stand for the digit 0.
    return (resto >= 10 ? 0 : resto) == d[10];
}

QDate DataMinimaAceita() { return QDate(1900, 1, 1); }
QDate DataMaximaAceita() { return QDate(2100, 12, 31); }

bool DataAceita(const QDate& d) { return d.isValid() && d >= DataMinimaAceita() && d <= DataMaximaAceita(); }

QString TextoDatasAceitas()
{
    // Built from the same limits DataAceita tests, so the message follows any change to them.
    return QStringLiteral("Informe uma data de %1 a %2.")
        .arg(DataMinimaAceita().toString(QStringLiteral("dd/MM/yyyy")),
             DataMaximaAceita().toString(QStringLiteral("dd/MM/yyyy")));
}

bool ValidaEmail(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return true;
    // Exactly one @, no blanks, and a domain of at least two non-empty parts: "empresa" or
    // "empresa..com" after the @ is refused.
    static const QRegularExpression forma(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return forma.match(t).hasMatch();
}

namespace {
QString InicioRecusa(const QString& rotulo)
{
    return rotulo.isEmpty() ? QStringLiteral("O campo aceita ") : QStringLiteral("O campo \"%1\" aceita ").arg(rotulo);
}
} // namespace

QString RecusaNumeroForaDosLimites(const QString& rotulo, const QString& numero, qint64 minimo, qint64 maximo)
{
    const QString t = numero.trimmed();
    bool ok = false;
    // The text must already be a whole number: a failed read is taken below as too many digits,
    // never as wrong characters.
    const qint64 n = t.toLongLong(&ok);
    // Too many digits even for the widest integer: beyond either limit by its sign.
    const bool negativo = t.startsWith(u'-');
    QString motivo;
    // With limits 0 to 99, "150" exceeds the maximum and "-5" falls below the minimum; twenty
    // digits without a sign do not fit a qint64 and count as above the maximum.
    if (ok ? n > maximo : !negativo) motivo = QStringLiteral("no máximo %1").arg(maximo);
    else if (ok ? n < minimo : negativo) motivo = QStringLiteral("no mínimo %1").arg(minimo);
    else return {};
    return InicioRecusa(rotulo) + motivo + QStringLiteral("! O número %1 não foi aceito.").arg(ok ? QString::number(n) : t);
}

QString RecusaTextoLongo(const QString& rotulo, qsizetype tamanho, int maximo)
{
    // A maximum of zero or less means the field has no limit.
    if (maximo <= 0 || tamanho <= maximo) return {};
    return InicioRecusa(rotulo) +
           QStringLiteral("no máximo %1 caracteres! O texto digitado tem %2.").arg(maximo).arg(tamanho);
}
