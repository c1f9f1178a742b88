#pragma once
#include "registers/calculos/pagamentosprocessados.h"
#include <QString>

class TfxDAC;

// The payments processed for an employee, read on the module's read transaction.
// A key that is not a whole number has none.
TPagamentosProcessados LePagamentosProcessados(TfxDAC& dac, const QString& matricula);

// The payments that read the employee's alimony orders: those processed, the
// 13th's advance (first instalment) left out, since it withholds no alimony.
TPagamentosProcessados LePagamentosComPensao(TfxDAC& dac, const QString& matricula);

// The processed vacations (by the month they were filed under) whose acquisition
// period meets the days from `inicio` to `fim` (`fim` 0: every later day): those
// whose entitlement an absence of those days changes. The rows that only close a
// period pay no vacation and are left out.
QList<TMesAno> FeriasDoPeriodoAquisitivo(TfxDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim);

// The last month whose payment withheld an amount of an alimony order (PENSAO
// rows of the beneficiary, of any payment); false when none did.
bool UltimoMesPensaoDescontada(TfxDAC& dac, const QString& matricula, const QString& idBeneficiario,
                               TMesAno& mes);
// The first month whose payment withheld an amount of the order; false when none did.
bool PrimeiroMesPensaoDescontada(TfxDAC& dac, const QString& matricula, const QString& idBeneficiario,
                                 TMesAno& mes);
