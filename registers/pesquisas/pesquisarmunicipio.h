#pragma once
#include "registers/pesquisas/pesquisacadastro.h"

// Picker of a municipality (DSMunicipio); its answer is ID_MUNICIPIO.
class TfPesquisarMunicipio : public TfPesquisaCadastro {
    Q_OBJECT
public:
    explicit TfPesquisarMunicipio(QWidget* parent = nullptr);
};
