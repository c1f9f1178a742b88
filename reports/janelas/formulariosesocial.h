#pragma once
#include "reports/janelas/formularios.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;
class TbsEdit;

// The working-time agreements of the eSocial, its payroll summary and the annual
// pay statement. With the employee empty, Imprimir prints an agreement for each
// employee of the employer still working, all with the same place-and-date line.
class TfFormularios_eSocial : public TfFormularios {
    Q_OBJECT
public:
    explicit TfFormularios_eSocial(QWidget* dono = nullptr);

    TbsEdit* edDtInicial5;
    TbsEdit* edDtFinal5;
    QLineEdit* edLocalDestino5;
    QSpinBox* edMes6;
    QSpinBox* edAno6;
    QSpinBox* edAno8;
    QCheckBox* chkReposicaoINSS8;

protected:
    void FormShow() override;
    void EmpregadorLido(const QString& AIdEmpregador) override;
};
