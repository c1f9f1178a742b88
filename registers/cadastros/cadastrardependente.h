#pragma once
#include "shell/janelas/uzregistro.h"

class QComboBox;
class QLineEdit;
class TbsEdit;
class TEditBotao;
class TfDAC;

// Register of an employee's dependants (DEPENDENTE, key MATRICULA and
// ID_DEPENDENTE, numbered per employee). From the kind of dependant and the
// birth date it works out until when the dependant counts for income-tax
// withholding and for the family allowance.
class TfCadastrarDependente : public TfzRegistro {
    Q_OBJECT
public:
    explicit TfCadastrarDependente(QWidget* parent = nullptr);

    TfDAC* fdm = nullptr;

    QWidget* pnlDependente;
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;
    QLineEdit* edIdDependente;
    QLineEdit* edCpf;
    QLineEdit* edNome;
    TbsEdit* edDtNascimento;
    QComboBox* edTipo;
    QComboBox* edIcIR;
    QComboBox* edIcSF;
    QLineEdit* edIdadeLimiteIR;
    QLineEdit* edIdadeLimiteSF;
    TbsEdit* edDtLimiteIR;
    TbsEdit* edDtLimiteSF;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnSalvarClick() override;
    void btnRefreshClick() override;

    void edMatriculaButtonClick();
    void edMatriculaExit();
    void edTipoExit();
    void edIcIRExit();
    void edIcSFExit();

private:
    TField* Campo(const char* nome) const;
};
