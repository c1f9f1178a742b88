#pragma once
#include "core/calculo/calculoferias.h"
#include "registers/calculos/pagamentosprocessados.h"
#include <QString>
#include <vector>

class TfDAC;
class TfxDAC;

// What a register did to the entry it tells about.
enum class TAlteracaoRegistro { Gravado, Excluido };

// Which processed vacations an entry changes: those paid in its months, none (it
// feeds only the month's salary and what settles it: the time-card registers), or
// those whose acquisition period its days fall in (a leave: its days count in the
// entitlement of that period, not in the pay of a vacation taken during them).
enum class TFeriasAlteradas { DoMes, Nenhuma, DoPeriodoAquisitivo };

// After a register saved (or deleted) an entry of an employee for the months from
// that of `inicio` to that of `fim` (`fim` 0: every later month): when payments of
// those months were already processed, says which, and that the months must be
// processed again for the change to count in them. Nothing is redone by itself.
// `contaFerias` false: the entry feeds only the month's salary and what settles it
// (the time-card registers), so a vacation paid in the month is not named.
// True when it said so.
bool AvisaPagamentosProcessados(TfxDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim,
                                bool contaFerias = true,
                                TAlteracaoRegistro alteracao = TAlteracaoRegistro::Gravado);
bool AvisaPagamentosProcessados(TfxDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim,
                                TFeriasAlteradas ferias, TAlteracaoRegistro alteracao);

// After the absence register, or a justification, saved, changed or deleted rows of
// an employee (`faltas`: each row as it was and as it is, those that exist): names
// the processed payments they change, as the payroll reads them. A row on a day the
// employee was not due at work (a day of vacation or leave, a holiday of the paid
// rest for a whole day's absence) changes nothing. Otherwise an absence or lateness
// changes the salary of its month (a justified one only when it costs the rest
// day), a rest-loss row the salary of its month, and an unjustified whole day's
// absence the processed vacations whose acquisition period the day falls in (the
// days of vacation due). True when it said so.
bool AvisaFaltasProcessadas(TfDAC& dac, const QString& matricula, const std::vector<calculo::TFaltaDia>& faltas,
                            TAlteracaoRegistro alteracao = TAlteracaoRegistro::Gravado);

// The text it says for those payments (empty when there are none).
QString TextoPagamentosProcessados(const TPagamentosProcessados& p,
                                   TAlteracaoRegistro alteracao = TAlteracaoRegistro::Gravado);
