#pragma once
#include "payroll/processamento/linhascontracheque.h"
#include "core/base/datahora.h"
#include <QString>
#include <QStringList>
#include <vector>

class TfDAC;

// What the termination history window reads, deletes and sums, without widgets.

// The stored termination items of the employee, ordered by pay item, on the read
// transaction.
std::vector<TLinhaContracheque> VerbasRescisaoHistorico(TfDAC& dac, const QString& matricula);

// The statements that undo a stored termination: the employee active again with
// no termination date, the RESCISAO row (its items go by cascade), the GPS and
// DARF of reference 4, FGTS 4 to 6 and its own PENSAO rows (salary 1, 13th 4) of
// the termination's month, SIMPLES 31 to 35 of every month and, when asked, the
// notice-period register. One per line, each ending with ";".
QStringList ComandosExclusaoRescisao(const QString& matricula, TDateTime dtRescisao, bool avisoPrevio);

// Runs them in one update transaction, the employee locked first; a failure rolls
// every one back and raises Exception "Erro ao excluir o registro!". What stood in
// the way, nothing deleted (another workstation still holding the employee after
// the wait); empty when undone.
QString ExcluiRescisao(TfDAC& dac, const QString& matricula, TDateTime dtRescisao, bool avisoPrevio);

// The termination's documents in the Work folder, full paths: the files of the
// termination's month that the run and the reprints write for this employee (the
// statement, the guides and the eSocial documents, in every format), and no
// namesake's.
QStringList ArquivosRescisao(TfDAC& dac, const QString& matricula, const QString& nome, TDateTime dtRescisao);

// The month of the termination, "07/2025", when its salary is not processed:
// the termination paid the month's balance in its place, and with it undone the
// month is owed. Empty when the salary of that month is stored.
QString SalarioPendenteRescisao(TfDAC& dac, const QString& matricula, TDateTime dtRescisao);

// What undoing a termination did besides the database, for the message.
struct TRescisaoDesfeita {
    QStringList NaLixeira, Ficaram;  // the termination's documents, full paths
    QStringList Regravados;          // salary DAE mirrors written again, full paths
    QStringList NaoRegravados;       // those that could not be: "file: why"
    QString MesSalario;              // SalarioPendenteRescisao
};

// What undoing a termination tells the user: the employee is active again; where
// the termination's documents went: to the trash (named), none found, or those
// that stayed in the Work folder; the salary DAE mirrors written again with what
// their months hold now, or those that could not be; and the month whose salary
// is to be processed.
QString MensagemRescisaoExcluida(const QString& nome, const TRescisaoDesfeita& d);
