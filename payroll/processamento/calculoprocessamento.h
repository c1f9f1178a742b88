#pragma once
#include "core/datahora.h"
#include <QString>

class TfDAC;
class TLinhasContracheque;

// Base of the calculation object of a processing window: everything one employee's
// preview or run computes lives in such an object, without widgets, so a test
// drives it with a data module and a line set of its own. The window (on the frame
// TfProcessamento) owns one, copies the user's choices into it, runs its steps and
// shows its results.
//
// A derived class adds its per-employee result fields (the prv... fields) and
// extends LimpaVariaveis to clear them; its builder appends the payslip lines to
// Linhas.
class TCalculoProcessamento {
public:
    TCalculoProcessamento(TfDAC& dac, TLinhasContracheque& linhas) : fdm(dac), Linhas(linhas) {}
    virtual ~TCalculoProcessamento() = default;
    TCalculoProcessamento(const TCalculoProcessamento&) = delete;
    TCalculoProcessamento& operator=(const TCalculoProcessamento&) = delete;

    TfDAC& fdm;
    TLinhasContracheque& Linhas;

    // The employee being previewed or processed.
    QString prvMatricula;
    QString prvNoEmpregado;

    // Zeroes or empties every per-employee field; run before each employee.
    virtual void LimpaVariaveis();
};

// Days of service up to the end of the reference period: both dates as whole days,
// both counted (admitted on the period's last day gives 1).
int TempoServico(TDateTime admissao, TDateTime fimPeriodo);

// [Operacional] "Valor Mínimo IR" as a number: income tax not above it is not
// withheld. A value that does not read as a number keeps the default.
double ValorMinimoIR();
