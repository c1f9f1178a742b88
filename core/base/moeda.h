#pragma once
#include <QtGlobal>
#include <compare>

// Fixed-point amount with four decimals, held as a whole number of ten-thousandths
// so that the digits of an amount never depend on the binary form of a double.
class Currency {
public:
    constexpr Currency() = default;
    // Rounds to the nearest ten-thousandth (half away from zero); throws Exception
    // when the value is not finite or beyond the type's range.
    Currency(double valor);
    static constexpr Currency DeDecimosMilesimos(qint64 v) { Currency c; c.prvValor = v; return c; }

    constexpr qint64 DecimosMilesimos() const { return prvValor; }
    double ParaDouble() const { return double(prvValor) / 10000.0; }
    // Whole cents, half up away from zero.
    qint64 Centavos() const;

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

private:
    qint64 prvValor = 0;
};
