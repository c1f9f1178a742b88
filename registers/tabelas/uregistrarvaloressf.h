#pragma once
#include "registers/tabelas/uregistrarfaixas.h"

// The family-allowance brackets (SF_FAIXAS): the allowance per bracket.
class TfRegistrarValoresSF : public TfRegistrarFaixas {
    Q_OBJECT
public:
    explicit TfRegistrarValoresSF(QWidget* dono = nullptr);
};
