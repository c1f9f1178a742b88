#pragma once
#include "reports/janelas/formularios.h"

class QLineEdit;
class QRadioButton;
class QSpinBox;
class TbsEdit;

// Letters, declarations and requests about one employee, each printed with the
// place-and-date line of the common panel.
class TfFormulariosAdministrativos : public TfFormularios {
    Q_OBJECT
public:
    explicit TfFormulariosAdministrativos(QWidget* dono = nullptr);

    QLineEdit* edDestinatario1;
    QLineEdit* edMotivo2;
    QSpinBox* edQtDiasSuspensao2;
    QLineEdit* edMotivo3;
    QSpinBox* edQtDiasSuspensao3;
    TbsEdit* edDtInicioSuspensao3;
    QSpinBox* edQtDiaria9;
    QRadioButton* rbTransporte10;
    QRadioButton* rbProximidade10;
    QRadioButton* rbDorme10;

    // The word of the checked waiver reason.
    QString MotivoDesistencia() const;
};
