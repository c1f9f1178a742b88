#pragma once
#include "core/base/datahora.h"
#include <QList>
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

// Whether `inicio` starts one of the employee's acquisition periods. A period runs a
// year from its start and the next starts the day after, from the admission and
// from each restart (`reinicios`); a start is either counted in whole years from
// its origin or stepped period after period as this window advances the register's
// start (the two differ only after a 29 February). The start the register proposes
// (`proposto`) and the years before it down to the admission are periods too, and
// so is the start of a period already recorded (`registrados`).
bool InicioPeriodoAquisitivo(TDateTime inicio, TDateTime admissao, TDateTime proposto,
                             const QList<TDateTime>& reinicios, const QList<TDateTime>& registrados);

// The same for the employee of `chave`, read from EMPREGADO, PERIODO_AQUISITIVO and
// FERIAS_X; `proposto` gets the start the window proposes: the register's
// DT_INI_PERIODO_AQUISITIVO, or the admission when that is empty.
bool InicioPeriodoDoEmpregado(TfDAC& dac, const QString& chave, TDateTime inicio, TDateTime& proposto);

// The first of the employee's periods from `proposto` (the start the window
// proposes) up to before `inicio`, stepped as the window advances the register,
// that still has vacation days to grant (for a vacation starting on
// `inicioFerias`, 0 when none is entered yet); 0 when none has. A period after an
// owed one would skip it.
TDateTime PeriodoDevidoAntes(TfDAC& dac, const QString& chave, TDateTime proposto, TDateTime inicio,
                             TDateTime inicioFerias);

} // namespace ferias
