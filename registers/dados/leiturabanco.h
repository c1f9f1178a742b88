#pragma once
#include "core/base/numeros.h"
#include "core/dados/uxdac.h"
#include <QString>
#include <memory>

// Reads of the calculation routines: every one runs on the module's update
// transaction, started when needed.
namespace leitura {

inline const QString kUpdate = QStringLiteral("Update");

inline std::unique_ptr<TADQuery> Consulta(TfxDAC& dac, const QString& sql)
{
    dac.StartUpdateTransaction();
    return dac.GetSelectDataSet(sql, kUpdate);
}

// The same with the values bound to the text's "?" markers: a read run for every
// employee parses its text once.
inline std::unique_ptr<TADQuery> Consulta(TfxDAC& dac, const QString& sql, const QVariantList& valores)
{
    dac.StartUpdateTransaction();
    return dac.AbreConsulta(sql, valores, kUpdate);
}

inline double Valor(TfxDAC& dac, const QString& sql) { return dac.ComandoSelectDbl(sql, kUpdate); }

// A whole number given as text, for SQL: anything else becomes null, which no row
// matches.
inline QString Numero(const QString& texto) { return InteiroSQL(texto.trimmed()); }
// The same as a bound value: null for anything a key column cannot hold.
inline QVariant NumeroValor(const QString& texto)
{
    bool ok = false;
    const int n = Numero(texto).toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

} // namespace leitura
