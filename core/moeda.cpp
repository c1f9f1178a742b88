#include "moeda.h"
#include "platform/excecao.h"
#include <cmath>

Currency::Currency(double valor)
{
    const double v = std::round(valor * 10000.0);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!std::isfinite(v) || v >= 9223372036854775808.0 || v <= -9223372036854775808.0)
        throw Exception(QStringLiteral("Valor fora do limite: %1").arg(valor, 0, 'g', 17));
    prvValor = qint64(v);
}

qint64 Currency::Centavos() const
{
    // Quotient and remainder apart: adding the half first overflows at the ends of the range.
    const qint64 q = prvValor / 100, r = prvValor % 100;
    return r >= 50 ? q + 1 : r <= -50 ? q - 1 : q;
}
