#pragma once
#include "registers/pesquisas/pesquisacadastro.h"

// Picker of a country (DSPais); its answer is ID_PAIS.
class TfPesquisarPais : public TfPesquisaCadastro {
    Q_OBJECT
public:
    explicit TfPesquisarPais(QWidget* parent = nullptr);
};
