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
    return prvValor >= 0 ? (prvValor + 50) / 100 : -((-prvValor + 50) / 100);
}
