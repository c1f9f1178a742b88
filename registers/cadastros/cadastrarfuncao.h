#pragma once
#include "shell/janelas/uzregistro.h"

class QLineEdit;
class TfDAC;

// Register of job functions (FUNCAO) with their CBO occupation code. The key is
// typed by the user; function 1 belongs to the system and cannot be deleted.
class TfCadastrarFuncao : public TfzRegistro {
    Q_OBJECT
public:
    explicit TfCadastrarFuncao(QWidget* parent = nullptr);

    TfDAC* fdm = nullptr;

    QWidget* pnlFuncao;
    QLineEdit* edIdFuncao;
    QLineEdit* edDescricao;
    QLineEdit* edCbo;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnSalvarClick() override;
    void btnRefreshClick() override;
};
