#pragma once
#include "reports/janelas/formularios.h"

class QCheckBox;
class QSpinBox;

// Employer and employee record sheets, the employee list and the monthly time
// sheet. Imprimir checks nothing: an empty key prints for every employer, or
// every employee not dismissed.
class TfFormulariosOperacionais : public TfFormularios {
    Q_OBJECT
public:
    explicit TfFormulariosOperacionais(QWidget* dono = nullptr);

    QCheckBox* chkNaoListarRescindidos;
    QSpinBox* edMes4;
    QSpinBox* edAno4;
    QCheckBox* chkIntervalos;

    // The 12x36 sheet for 36 weekly hours with a Sunday in the schedule; the
    // normal one otherwise, also when the hours are missing or not a number.
    bool FolhaPonto1236(const QString& AMatricula) const;

protected:
    void FormShow() override;
};
