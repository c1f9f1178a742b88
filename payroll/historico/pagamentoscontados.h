#pragma once
#include "payroll/historico/historicoferias.h"
#include "payroll/historico/historicofolha.h"
#include "core/base/datahora.h"
#include "registers/calculos/pagamentosprocessados.h"
#include <QList>
#include <QString>

class TfDAC;

// A payment counts the earlier ones of the same employee it stands on: the salary
// of a month the vacation in it (its days and the order's fixed amount, withheld by
// the vacation), the 13th's second instalment its advance, December's salary the
// averages the second instalment paid, a later vacation fraction of the month the
// fixed amount the first one withheld, and the termination every payment of the
// contract it settles (none of them is processed again after it). The earlier one
// is never processed after the later one, nor undone before it.

// "07/2025", "07/2025 e 08/2025", "06/2025, 07/2025 e 08/2025".
QString TextoMeses(const QList<TMesAno>& meses);

// The months from `de` to `ate` (both included) whose salary of the employee is
// processed, in order.
QList<TMesAno> SalariosProcessados(TfDAC& dac, const QString& matricula, TMesAno de, TMesAno ate,
                                   const QString& transacao = QStringLiteral("Default"));

// The salaries processed in the months from `inicio` to `fim` of a vacation: each
// was calculated without the vacation, which would pay its days again.
QList<TMesAno> SalariosDasFerias(TfDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim);
// What the vacation window says when it refuses to list such a vacation, and the
// reason the run gives when it leaves one out.
QString RecusaFeriasDepoisDoSalario(const QList<TMesAno>& meses);
QString MotivoFeriasDepoisDoSalario(const QList<TMesAno>& meses);

// The salaries processed from the termination's month on: the termination pays the
// balance of its month and ends the contract.
QList<TMesAno> SalariosDaRescisao(TfDAC& dac, const QString& matricula, TDateTime rescisao,
                                  const QString& transacao = QStringLiteral("Default"));
QString RecusaRescisaoDepoisDoSalario(const QList<TMesAno>& meses);
QString MotivoRescisaoDepoisDoSalario(const QList<TMesAno>& meses);

// Why the 13th instalment of `ano` is not processed now: a later payment already
// processed without it (the second instalment, for the advance; December's salary
// with the averages' difference, for the second instalment), named with the way
// to undo it. Empty when none.
QString MotivoDecimoDepoisDoPosterior(TfDAC& dac, const QString& matricula, int parcela, int ano);

// Why the stored salary or 13th instalment of the row cannot be undone: the later
// payment that counted it and the window that undoes that one first. Empty when
// no later payment counted it.
QString ImpedimentoExclusao(TfDAC& dac, THistoricoFolha tipo, const TLinhaHistorico& l);
// The same for a stored vacation fraction.
QString ImpedimentoExclusaoFerias(TfDAC& dac, const TLinhaFerias& l);
