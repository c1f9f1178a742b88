#pragma once
#include "core/calculo/calculoferias.h"
#include "core/base/datahora.h"
#include "registers/calculos/mediashoras.h"
#include <vector>

// The acquisition periods of a termination as plain date rules: which periods a
// walk takes, where the open period starts and which period is paid doubled.
namespace rescisao {

// Last day of the acquisition period that starts on `inicio`: the day before the
// start's anniversary (29/02/2024 gives 27/02/2025, the anniversary being 28/02).
TDateTime FimPeriodoAquisitivo(TDateTime inicio);

// The periods from `inicio`, one after the other, that end before the termination
// and, when `limite` is set (not 0), before it: the next restart of the counting
// starts periods of its own.
std::vector<calculo::TPeriodo> PeriodosAquisitivos(TDateTime inicio, TDateTime limite, TDateTime rescisao);

// A period is paid doubled once its concession window (the twelve months after
// it) ended before the termination.
bool PeriodoEmDobro(TDateTime fimPeriodo, TDateTime rescisao);

// The date's day and month in the termination's year, a year earlier when that
// falls after the termination; 29/02 is 28/02 in a year without it.
TDateTime AncoraPeriodo(TDateTime data, TDateTime rescisao);

// Start of the period open at the termination: `inicio` moved forward by whole
// periods while the period ends before the termination.
TDateTime InicioPeriodoAberto(TDateTime inicio, TDateTime rescisao);

// Processed vacation is found by the start of the period it came from; a restart
// registered or deleted after it was paid leaves it under a start no walked period
// has. Each such vacation (`gravadas`, in order) is taken by the first period of
// `semFerias` (walked periods without vacation of their own, in order) that it
// overlaps and no earlier vacation took, so its days are not paid again as due
// vacation. For each period of `semFerias`, the index of its vacation, or -1.
std::vector<int> FeriasForaDoPeriodo(const std::vector<calculo::TPeriodo>& semFerias,
                                     const std::vector<calculo::TPeriodo>& gravadas);

// Adds the slots of `origem` to the slot of `destino` with the same period and
// percentage (compared in hundredths), or appends them; every pair is kept.
void AcumulaMediasHorasExtras(TRegArrayMediaHorasExtras& destino, const TRegArrayMediaHorasExtras& origem);

// A number as the processing memo writes it: its shortest text, decimal comma
// (2 reads "2", 1500,5 reads "1500,5").
QString TextoNumero(double valor);

} // namespace rescisao
