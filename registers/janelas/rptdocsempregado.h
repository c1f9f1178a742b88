#pragma once
#include "shell/janelas/uzrptform.h"

class QLineEdit;
class QRadioButton;

// The employee's documents: the record, the standard employment contract and the
// list of dependants, previewed, exported or printed through the report module.
// The caller sets the caption, edMatricula and edNome, shows it modally and frees it.
class TfRptDocsEmpregado : public TfzRptForm {
    Q_OBJECT
public:
    explicit TfRptDocsEmpregado(QWidget* dono = nullptr);

    QLineEdit* edMatricula;
    QLineEdit* edNome;
    QRadioButton* rbFichaEmpregado;
    QRadioButton* rbContratoPadrao;
    QRadioButton* rbRelacaoDependentes;

    void btnVisualizarClick() override;
    void btnImprimirClick() override;

private:
    void Emite(int copias);
};
