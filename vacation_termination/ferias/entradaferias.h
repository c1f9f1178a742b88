#pragma once
#include "core/base/datahora.h"
#include <QString>

class TfDAC;

// What the vacation window reads and tidies while an employee is entered.
namespace ferias {

// Removes the employee's processed rows left broken by an interrupted processing
// (year 1899 or an empty end or period date), from FERIAS and then from FERIAS_X,
// each in its own update transaction; a failure is rolled back and ignored.
// `chave` is the registration as ChaveSQL gives it.
void LimpaFeriasQuebradas(TfDAC& dac, const QString& chave);

// Whether inicio..fim shares a day with a vacation of the employee already stored
// in FERIAS_X: the month readers would count those days and amounts twice.
// Read through `transacao` (the save asks inside its own update transaction).
bool FeriasCoincidentes(TfDAC& dac, const QString& chave, TDateTime inicio, TDateTime fim,
                        const QString& transacao = QStringLiteral("Default"));

} // namespace ferias
