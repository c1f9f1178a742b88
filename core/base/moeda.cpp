#include "moeda.h"
#include "platform/excecao.h"
#include <QLocale>
#include <cmath>

Currency::Currency(double valor)
{
    const double v = std::round(valor * 10000.0);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    // NaN and infinity come from a division by zero upstream; "nan" or "inf" tell a
    // user nothing.
    if (!std::isfinite(v))
        throw Exception(QStringLiteral("Valor inválido: o cálculo não resultou em um número."));
    if (v >= 9223372036854775808.0 || v <= -9223372036854775808.0)
        throw Exception(QStringLiteral("Valor fora do limite: %1")
                            .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2)));
    prvValor = qint64(v);
}

qint64 Currency::Centavos() const
{
    // Quotient and remainder apart: adding the half first overflows at the ends of the range.
    const qint64 q = prvValor / 100, r = prvValor % 100;
    return r >= 50 ? q + 1 : r <= -50 ? q - 1 : q;
}
