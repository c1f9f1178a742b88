#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TfDAC;

// The rebuild of an employee's guide rows (GPS or DARF) from what the processing
// stored on the payslips: for each chosen kind every row of the kind is deleted and
// written again, one per payslip month. Amounts are those withheld on the payslips;
// nothing is recomputed. A row written again for a month keeps what was recorded on
// it after the processing: the payment date, the interest and the fine, the
// collection month and (GPS) the family allowance deducted; a month with no row
// before is collected in its own month, unpaid, without interest or fine.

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

// The rows the user paid or charged interest or a fine that the rebuild of the
// employee would not keep as they are: deleted without a payslip month to write
// them again, or written again with another amount. One line per row, naming the
// employee, the guide, its kind and reference month and what becomes of it
// ("Rita Alves: GPS de salário de 09/2025, valor de 317,23 passa a 300,00"). Reads
// only.
QStringList GuiasRegistradasAlteradas(TfDAC& dac, const TOpcoesHistorico& opcoes, const QString& matricula,
                                      const QString& nome);

// The question asked before a rebuild that would change those rows.
QString PerguntaGuiasRegistradasAlteradas(const QStringList& linhas);

// The message of a failed rebuild of a kind ("Erro ao recuperar GPS Salário!").
QString ErroRecuperacaoHistorico(TGuiaHistorico guia, int especie);
