#pragma once
#include "registers/pesquisas/pesquisacadastro.h"

// Picker of a job function (DSFuncao); its answer is ID_FUNCAO.
class TfPesquisarFuncao : public TfPesquisaCadastro {
    Q_OBJECT
public:
    explicit TfPesquisarFuncao(QWidget* parent = nullptr);
};
