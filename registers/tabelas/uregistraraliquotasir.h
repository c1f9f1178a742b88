#pragma once
#include "registers/tabelas/uregistrarfaixas.h"

// The income-tax brackets (IR_FAIXAS): rate and amount to deduct per bracket, the
// deduction per dependant and the simplified deduction for the whole table.
class TfRegistrarAliquotasIR : public TfRegistrarFaixas {
    Q_OBJECT
public:
    explicit TfRegistrarAliquotasIR(QWidget* dono = nullptr);
};
