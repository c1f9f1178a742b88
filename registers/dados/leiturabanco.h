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

inline double Valor(TfxDAC& dac, const QString& sql) { return dac.ComandoSelectDbl(sql, kUpdate); }

// A whole number given as text, for SQL: anything else becomes null, which no row
// matches.
inline QString Numero(const QString& texto) { return InteiroSQL(texto.trimmed()); }

} // namespace leitura
