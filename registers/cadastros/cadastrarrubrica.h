#pragma once
#include "shell/janelas/uzregistro.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TfDAC;

// Register of the pay items (RUBRICA). The program's own pay items are shown but
// cannot be altered or deleted here; users add and keep their own credits
// (group 3) and debits (group 4), numbered from subgroup 101.
class TfCadastrarRubrica : public TfzRegistro {
    Q_OBJECT
public:
    explicit TfCadastrarRubrica(QWidget* parent = nullptr);

    QComboBox* edIdGrupo;
    QLineEdit* edIdSubgrupo;
    QLineEdit* edDescricao;
    QCheckBox* chkIncideINSS;
    QCheckBox* chkIncideIRRF;
    QCheckBox* chkIncideFGTS;
    QCheckBox* chkIncideRescisao;

    TfDAC* fdm = nullptr;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnSalvarClick() override;
    void btnCancelarClick() override;
    void btnRefreshClick() override;

private:
    // The group of the row, as the combo shows it: 0 when it shows none.
    int GrupoSelecionado() const;
    // The combo follows ID_GRUPO of the current row; a choice made while inserting
    // goes to the row.
    void MostraGrupo();
    void edIdGrupoChange(int indice);
    // Shows why the pay item is the program's and focuses the group; false then.
    bool PodeManipular();
};
