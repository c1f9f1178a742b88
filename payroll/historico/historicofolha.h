#pragma once
#include "payroll/processamento/linhascontracheque.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TfDAC;

// What the salary and 13th-salary history windows read and delete, without
// widgets. The two are one family: the 13th adds the instalment to the key, keeps
// its guide rows under reference 3 and never sums a family allowance.

// The vacation (fractions of FERIAS_X, guides under reference 2) and the
// termination (RESCISAO, reference 4) share the windows' frame and the DARF sum.
enum class THistoricoFolha { Salarios, Decimo, Ferias, Rescisoes };

// The processing a history row stands for: employee, year and month (the 13th's
// month is the one it was filed under) and, for the 13th, the instalment.
struct TLinhaHistorico {
    QString Matricula;
    int Parcela = 0;
    int Ano = 0;
    int Mes = 0;
};

// The payslip lines a select returns (ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA,
// DC, TRIBUTACAO), in its order, on the read transaction.
std::vector<TLinhaContracheque> LinhasContrachequeHistorico(TfDAC& dac, const QString& sql);

// The saved payslip of the row, in item order, on the read transaction.
std::vector<TLinhaContracheque> ContrachequeHistorico(TfDAC& dac, THistoricoFolha tipo, const TLinhaHistorico& l);

// The sums of the GPS rows paid in a month (ANO_RECOLHIMENTO, MES_RECOLHIMENTO)
// under the family's reference: due date (the latest, empty when there is no
// row), contribution, family allowance (salary and termination), fines with
// interest and the employee's INSS (salary only). The termination's rows are
// those of the month they refer to (ANO_REFERENCIA, MES_REFERENCIA).
struct TSomaGPS {
    QString Vencimento;
    double Valor = 0;
    double SalarioFamilia = 0;
    double Multa = 0;
    double INSSEmpregado = 0;
};
TSomaGPS SomaGPSHistorico(TfDAC& dac, THistoricoFolha tipo, const QString& matricula, int ano, int mes);

// GPS payment code: "1619" for a salary month in which the employee had
// maternity-leave days and the guide carries no employee INSS; "1600" otherwise
// and always for the 13th salary and the termination.
QString CodigoGPSHistorico(TfDAC& dac, THistoricoFolha tipo, const QString& matricula, int ano, int mes,
                           double inssEmpregado);

// The sums of the DARF rows paid in a month under the family's reference.
struct TSomaDARF {
    QString Vencimento;
    double Principal = 0;
    double Multa = 0;
    double Juros = 0;
    double Total = 0;
};
TSomaDARF SomaDARFHistorico(TfDAC& dac, THistoricoFolha tipo, const QString& matricula, int ano, int mes);

// "Imprimir todos": every employee processed in the row's month (and instalment),
// of every employer, in the order the database gives them.
QStringList MatriculasImprimirTodos(TfDAC& dac, THistoricoFolha tipo, const TLinhaHistorico& l);

// The statements that delete the row's processing with its guide rows, one per
// line, each ending with ";". The payslip goes with the processing row (cascade).
// A salary month takes its reference-1 GPS, DARF, FGTS and PENSAO rows and its
// SIMPLES 10. A 13th instalment takes only its own guide rows: the advance its
// FGTS 3 and SIMPLES 21; the second instalment its FGTS 7, SIMPLES 22 and the GPS,
// DARF and PENSAO rows of reference 3 (only it writes them).
QStringList ComandosExclusaoHistorico(THistoricoFolha tipo, const TLinhaHistorico& l);

// The first step of an undo's update transaction (started): the employee locked,
// so that a save of his payments either committed before or waits, then
// `impedimento` asked again. Its text, the transaction rolled back, when a later
// payment stands in the way or another workstation still holds the employee after
// the wait; empty to go on.
QString ImpedimentoComEmpregadoTravado(TfDAC& dac, const QString& matricula,
                                       const std::function<QString()>& impedimento);

// Runs those statements in one update transaction; a failure rolls every one back
// and raises Exception "Erro ao excluir o registro!". With the employee locked it
// first asks `impedimento` (the window's ImpedimentoExclusao) again: a later
// payment that counted the row, saved since the window looked, leaves everything
// as it was, and its text comes back; empty when the row was deleted.
QString ExcluiHistorico(TfDAC& dac, THistoricoFolha tipo, const TLinhaHistorico& l,
                        const std::function<QString()>& impedimento = {});
