#include "validacao.h"
#include <QRegularExpression>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

std::vector<int> Digitos(const QString& texto)
{
    std::vector<int> d;
    for (QChar c : texto.trimmed())
        if (c >= u'0' && c <= u'9') d.push_back(c.unicode() - u'0');
    return d;
}

int DigitoVerificador(int soma)
{
    const int r = soma * 10 % 11;
    return r == 10 ? 0 : r;
}

bool TodosIguais(const std::vector<int>& d, size_t n)
{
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
    return (resto >= 10 ? 0 : resto) == d[10];
}

QDate DataMinimaAceita() { return QDate(1900, 1, 1); }
QDate DataMaximaAceita() { return QDate(2100, 12, 31); }

bool DataAceita(const QDate& d) { return d.isValid() && d >= DataMinimaAceita() && d <= DataMaximaAceita(); }

QString TextoDatasAceitas()
{
    return QStringLiteral("Informe uma data de %1 a %2.")
        .arg(DataMinimaAceita().toString(QStringLiteral("dd/MM/yyyy")),
             DataMaximaAceita().toString(QStringLiteral("dd/MM/yyyy")));
}

bool ValidaEmail(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return true;
    static const QRegularExpression forma(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return forma.match(t).hasMatch();
}
