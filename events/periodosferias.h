#pragma once
#include "core/base/datahora.h"
#include "registers/calculos/pagamentosprocessados.h"
#include <QList>
#include <QString>
#include <QVariant>

class TfDAC;

// The yearly acquisition periods of an employee and their state, for the settlement
// of vacation periods.
namespace calculo {

struct TPeriodoAquisitivo {
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
};

// The periods counted from the admission, then from each restart in the order given:
// the k-th ends the day before start + 12·k months (always counted from the
// sequence's start, so 29/02 gives 27/02, then 28/02), the next starts the day
// after; a sequence stops before the first period ending in the limit's year.
QList<TPeriodoAquisitivo> PeriodosAquisitivos(TDateTime admissao, TDateTime limite, const QList<TDateTime>& reinicios);

// One group of vacation rows of a period (its IC_PROCESSAMENTO: null in older rows).
// `previstos` the most days due, `concedidos` the days granted over all the rows.
// The last group (in ascending order, null first) decides.
QString SituacaoPeriodo(const QList<QVariant>& processamentos, int previstos, int concedidos);

// The periods as the termination walks them: counted from the admission and from
// each restart (in date order), each count stopping before its period that would
// reach the next restart; only those ending before `limite`.
QList<TPeriodoAquisitivo> PeriodosContados(TDateTime admissao, QList<TDateTime> reinicios, TDateTime limite);

// Of the periods processed vacation came from (`ferias`), those that changing the
// restarts from `antes` to `depois` moves: a period of the count before, none
// after. Their indices in `ferias`.
QList<int> PeriodosMovidos(TDateTime admissao, const QList<TDateTime>& antes, const QList<TDateTime>& depois,
                           const QList<TPeriodoAquisitivo>& ferias);

} // namespace calculo

// ---- the database: FERIAS_X and PERIODO_AQUISITIVO
namespace periodosferias {

struct TPeriodoListado {
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
    QString Situacao;   // "Aberto", "Processado", "Incompleto", "Fechado"
};

// The periods of the employee (a whole number) up to the limit, each with the dates of
// its first vacation group when there is one, and its state.
QList<TPeriodoListado> ListaPeriodos(TfDAC& dac, const QString& matricula, TDateTime admissao, TDateTime limite);

// Close or reopen periods in the caller's update transaction. A closing row carries
// no vacation and holds IC_PROCESSAMENTO 2, in a fraction of its own (an earlier
// closing row of the same period is updated instead); reopening removes only closing
// rows of that period, so processed vacation rows survive both.
void FechaPeriodo(TfDAC& dac, const QString& matricula, const TPeriodoListado& p);
void ReabrePeriodo(TfDAC& dac, const QString& matricula, const TPeriodoListado& p);

// The processed vacation of the employee (closing rows left out), one item per
// period it came from, with the months it was filed under.
struct TFeriasProcessadas {
    calculo::TPeriodoAquisitivo Periodo;
    QList<TMesAno> Meses;
};
QList<TFeriasProcessadas> LeFeriasProcessadas(TfDAC& dac, const QString& matricula);

// The processed vacation whose period a restart on `data`, registered (`inclui`)
// or deleted, would move, each as "férias de 02/2025 (período 01/01/2024 a
// 31/12/2024)"; empty when none.
QStringList FeriasMovidasPorReinicio(TfDAC& dac, const QString& matricula, TDateTime data, bool inclui);

} // namespace periodosferias
