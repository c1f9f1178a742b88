#pragma once
#include "registers/calculos/pagamentosprocessados.h"
#include <QString>

class TfxDAC;

// After a register saved an entry of an employee for the months from that of
// `inicio` to that of `fim` (`fim` 0: every later month): when payments of those
// months were already processed, says which, and that the months must be
// processed again for the entry to count in them. Nothing is redone by itself.
// `contaFerias` false: the entry feeds only the month's salary and what settles it
// (the time-card registers), so a vacation paid in the month is not named.
// True when it said so.
bool AvisaPagamentosProcessados(TfxDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim,
                                bool contaFerias = true);

// The text it says for those payments (empty when there are none).
QString TextoPagamentosProcessados(const TPagamentosProcessados& p);
