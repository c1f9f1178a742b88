#pragma once
#include "payroll/processamento/linhascontracheque.h"
#include "core/base/datahora.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TfDAC;

// What the vacation history window reads and deletes, without widgets.

// A stored vacation fraction: employee, year and month of its start, fraction
// number, and the vacation's first and last day.
struct TLinhaFerias {
    QString Matricula;
    int Ano = 0;
    int Mes = 0;
    int Fracao = 0;
    TDateTime DtIniFerias = 0;
    TDateTime DtFimFerias = 0;
};

// The fraction's saved payslip in item order, on the read transaction.
std::vector<TLinhaContracheque> ContrachequeFeriasHistorico(TfDAC& dac, const TLinhaFerias& l);

// The statements that delete the fraction: the automatic salary-raise adjustments
// recorded for its first and last day, and the FERIAS_X row (its payslip goes by
// cascade). One per line, each ending with ";".
QStringList ComandosExclusaoFerias(const TLinhaFerias& l);

// Deletes the fraction in one update transaction. The month's reference-2 guide
// rows stand for every fraction of the month, so they are written again from the
// fractions that remain (none left: the rows go); each alimony row keeps its
// beneficiary's remaining amount (none: the row goes). A failure rolls everything
// back and raises Exception "Erro ao excluir o registro!". With the employee locked
// it first asks `impedimento` (the window's ImpedimentoExclusaoFerias) again: a
// later payment that counted the fraction, saved since the window looked, leaves
// everything as it was, and its text comes back; empty when it was deleted.
QString ExcluiFerias(TfDAC& dac, const TLinhaFerias& l, const std::function<QString()>& impedimento = {});
