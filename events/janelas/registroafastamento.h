#pragma once
#include "events/janelas/registroevento.h"

// The registers of an employee's leaves (maternity, unpaid, paid, work accident,
// sick pay): periods keyed by their start date, which the payroll counts month by
// month. Each checks the period against the employee's contract and stores the
// year and month of its start and end with it.
class TfRegistroAfastamento : public TfRegistroEvento {
    Q_OBJECT
public:
    TfRegistroAfastamento(const TDefinicaoEvento& definicao, QWidget* parent = nullptr);

protected:
    void FormCreate() override;
    // The contract, the member's own dates, then what the period meets.
    bool VerificaRegistro() override;
    void CalculaColunas() override;
    // The member's checks of its dates, once the contract's passed; false when one
    // failed (its message shown, its control focused).
    virtual bool VerificaPeriodo() { return true; }
    // A leave changes the salary of its months and the vacations of the acquisition
    // periods its days fall in, not a vacation paid in its months.
    TPeriodoRegistro PeriodoRegistro() const override;

private:
    // A day is vacation, leave, absence or worked, never two: a period that meets
    // a vacation, another leave or an absence already registered for the employee
    // is named with them, and saved only when the user says so.
    bool ConfirmaSobreposicao();
};
