#pragma once
#include <QList>
#include <QString>
#include <functional>

class TfDAC;

// The rebuild of an employee's guide rows (GPS or DARF) from what the processing
// stored on the payslips: for each chosen kind every row of the kind is deleted and
// written again, one per payslip month, collected in its own month, without
// interest or fine; a row written again for a month keeps the payment date the
// user recorded on it. Amounts are those withheld on the payslips; nothing is
// recomputed.

enum class TGuiaHistorico { GPS, DARF };

// Kinds by ID_REFERENCIA: 1 salary, 2 vacation (DARF only), 3 13th salary, 4 termination.
struct TOpcoesHistorico {
    TGuiaHistorico Guia = TGuiaHistorico::GPS;
    QList<int> Especies;
    QString Municipio;   // whose holidays move the due dates
};

// One employee, in one update transaction of `dac`: committed at the end; any failed
// write rolls back the employee's deletions and rows and raises the kind's
// "Erro ao recuperar ..." message. `log` gets the progress lines.
void RecuperaHistoricoEmpregado(TfDAC& dac, const TOpcoesHistorico& opcoes, const QString& matricula,
                                const QString& nome, const std::function<void(const QString&)>& log);

// The message of a failed rebuild of a kind ("Erro ao recuperar GPS Salário!").
QString ErroRecuperacaoHistorico(TGuiaHistorico guia, int especie);
