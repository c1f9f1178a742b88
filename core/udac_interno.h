#pragma once
#include "core/datahora.h"
#include "core/numeros.h"
#include <QString>

// Shared by the look-ups of the product data module.
namespace udac {

// The SQL literal of a numeric key; false when the text is not a whole number,
// which then never reaches the SQL text.
inline bool Chave(const QString& texto, QString& literal)
{
    int v = 0;
    if (!TryStrToInt(texto.trimmed(), v)) return false;
    literal = QString::number(v);
    return true;
}

// The whole day of a date, time of day dropped.
inline TDateTime Dia(TDateTime d) { return TDateTime(DiaInteiro(d)); }

} // namespace udac
