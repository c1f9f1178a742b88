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
    bool VerificaRegistro() override;
    void CalculaColunas() override;
    TPeriodoRegistro PeriodoRegistro() const override { return PeriodoInicioFim(); }
};
