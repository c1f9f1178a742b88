#pragma once
#include "core/base/datahora.h"
#include "core/dac/registros.h"
#include <QList>
#include <QString>
#include <QStringList>

class TfDAC;

// Emergency-measure agreements (contract suspension, reduction of hours and
// salary): the lines of a month for the salary processing and the last agreement
// of each kind for the termination.

// One day of an agreement, as the day tables hold it. SalarioReduzido is 0 for a
// suspension.
struct TRegDiaAcordo {
    int IdAcordo = 0;
    TDateTime DtVigencia = 0;
    double SalarioAtual = 0;
    double SalarioReduzido = 0;
    double AjudaCompensatoria = 0;
};

// One line per agreement (in the order of `acordos`) with days in the month of
// primeiro..ultimo: "days;salary;aid" for a suspension, "days;salary;reduced
// salary;aid" for a reduction, numbers with a decimal comma. The amounts are those
// of the agreement's last day in the month.
QStringList LinhasAcordosMes(const QList<TRegDiaAcordo>& dias, const QList<int>& acordos,
                             TDateTime primeiro, TDateTime ultimo, bool reducao);

// The agreement ending last (agreements without an end date are passed over; of
// two ending the same day, the first in the order given), with Prazo the sum of
// the terms of all of them. A zero record when none has an end date.
TRegSuspensaoContrato UltimaSuspensaoContrato(const QList<TRegSuspensaoContrato>& acordos);
TRegReducaoSalarial UltimaReducaoJornada(const QList<TRegReducaoSalarial>& acordos);

// ---------------------------------------------------------------- database
// The transaction name is accepted for the callers and not used: the reads run on
// the routine's own module, or on the one given (a run reads each employee's
// month on its own module instead of creating one per read). An employee number that is not a whole number matches
// no agreement; a year or month that is not raises Exception.

// The month's suspension (or reduction) lines in `linhas`; true when there is one.
bool VerificaSuspensaoContratoMes(const QString& matricula, const QString& ano, const QString& mes,
                                  const QString& transacao, QStringList& linhas);
bool VerificaReducaoJornadaMes(const QString& matricula, const QString& ano, const QString& mes,
                               const QString& transacao, QStringList& linhas);
bool VerificaSuspensaoContratoMes(TfDAC& dac, const QString& matricula, const QString& ano, const QString& mes,
                                  QStringList& linhas);
bool VerificaReducaoJornadaMes(TfDAC& dac, const QString& matricula, const QString& ano, const QString& mes,
                               QStringList& linhas);

void RecuperaUltimaSuspensaoContrato(const QString& matricula, const QString& transacao,
                                     TRegSuspensaoContrato& acordo);
void RecuperaUltimaReducaoJornada(const QString& matricula, const QString& transacao,
                                  TRegReducaoSalarial& acordo);
