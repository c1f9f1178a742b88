#pragma once
#include "registers/tabelas/uregistrarfaixas.h"

// The social-security brackets (INSS_FAIXAS): the employee's rate per bracket and
// the employer's rate for the whole table.
class TfRegistrarAliquotasINSS : public TfRegistrarFaixas {
    Q_OBJECT
public:
    explicit TfRegistrarAliquotasINSS(QWidget* dono = nullptr);
};
