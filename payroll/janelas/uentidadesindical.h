#pragma once
#include "shell/janelas/uzform.h"

class QCheckBox;
class QLineEdit;

// "Entidade Sindical": the worker's union printed on the termination statement.
// Shown modally before the statement when ratification by the union is asked; it
// has no OK or Cancel: what the two edits hold when it closes is printed.
class TfEntidadeSindical : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfEntidadeSindical(QWidget* dono = nullptr);

    QLineEdit* edCoSindical;
    QLineEdit* edEntidadeSindical;
    QCheckBox* chkDadosMTE;

    // Ticked: the labour ministry stands for a category without a union; unticked
    // empties both edits.
    void chkDadosMTEClick();

protected:
    void FormCreate() override;
};
