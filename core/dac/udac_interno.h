#pragma once
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include <QString>
#include <QVariant>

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

// A date bound as a value: the whole day, or null for a date that is not valid,
// as DataSQL writes it. (An int bound to a SMALLINT column that cannot hold it is
// refused by the engine, where its literal only finds no row: such columns are
// compared with "cast(? as integer)".)
inline QVariant DataValor(TDateTime d) { return DataValida(d) ? QVariant(double(DiaInteiro(d))) : QVariant(); }
inline QVariant DataTextoValor(const QString& texto)
{
    TDateTime d = 0;
    return TryStrToDate(texto, d) ? DataValor(d) : QVariant();
}

// What `mapa` keeps under `chave`, read with `le` the first time; without a map
// (nothing lent), read every time.
template <class Mapa, class Le>
typename Mapa::mapped_type LeUmaVez(Mapa* mapa, const typename Mapa::key_type& chave, Le&& le)
{
    if (!mapa) return le();
    if (const auto i = mapa->find(chave); i != mapa->end()) return i->second;
    return mapa->emplace(chave, le()).first->second;
}

// The whole day of a date, time of day dropped.
inline TDateTime Dia(TDateTime d) { return TDateTime(DiaInteiro(d)); }

} // namespace udac
