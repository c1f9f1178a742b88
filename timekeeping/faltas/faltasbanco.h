#pragma once
#include "core/base/datahora.h"
#include <QList>
#include <QString>
#include <QStringList>

class TfDAC;

// The rows of FALTA that the absence register and its justification windows write
// besides the register's own row.
//
// Three kinds of rows share the table: a whole-day absence (QT_HORAS 0,
// IC_REPOUSO 'N'), lateness (QT_HORAS not 0) and the rest-loss row of a paid-rest
// day R (DATA = DT_REPOUSO = R, IC_REPOUSO 'S', "Perda de Repouso Remunerado").

inline const QString kTextoPerdaRepouso = QStringLiteral("Perda de Repouso Remunerado");

enum class TPerdaRepouso {
    Mantida,    // nothing to change
    Gravada,    // the rest-loss row was written
    Eliminada,  // the rest-loss row was deleted
    Ocupada,    // a row of another kind stands on the rest day: left as it is, no rest loss
};

// After a save or delete of an absence or lateness of the employee pointing to the
// rest day R: the rest-loss row of R exists exactly while a row before R pointing
// to R (IC_REPOUSO 'N') costs the paid rest (IC_DSR 'S'). `regrava` (the saved row
// costs the rest) writes the row anew, unjustified, also when it exists. Only a
// rest-loss row is ever written or deleted on R. Reads and writes in the update
// transaction the caller has open with the absence's own write, neither committing
// nor rolling it back: the two are kept or undone together by the caller. A failure
// raises "Erro ao eliminar perda do repouso remunerado!" or "Erro ao registrar perda
// do repouso remunerado!".
TPerdaRepouso RegistraPerdaRepouso(TfDAC& dac, const QString& matricula, TDateTime repouso, bool regrava);

// One unjustified row of the justification lists.
struct TFaltaNaoJustificada {
    TDateTime Data = 0;
    bool Repouso = false;   // a rest-loss row
    // "dd/MM/yyyy", followed by " - Dia de Repouso Remunerado" on a rest-loss row.
    QString Texto() const;
};

// The employee's unjustified rows dated from `dtInicial` to `dtFinal` (texts
// "dd/MM/yyyy", both included), in date order.
QList<TFaltaNaoJustificada> ListaFaltasNaoJustificadas(TfDAC& dac, const QString& matricula,
                                                       const QString& dtInicial, const QString& dtFinal);

// Justifies the absences and lateness dated `faltas`, then each of the rest-loss
// rows dated `repousos` whose week keeps no unjustified absence that costs it. One
// update transaction; a failure rolls it all back and raises the step's message.
void JustificaFaltas(TfDAC& dac, const QString& matricula, const QList<TDateTime>& faltas,
                     const QList<TDateTime>& repousos, const QString& justificativa);

// Justifies the rest-loss rows dated `repousos` together with every row pointing to
// them. One update transaction; a failure rolls back and raises its message.
void JustificaRepousos(TfDAC& dac, const QString& matricula, const QList<TDateTime>& repousos,
                       const QString& justificativa);
