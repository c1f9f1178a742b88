#pragma once
#include "payroll/processamento/fprocessamentomensal.h"

// "Processar Salários": the monthly salary of the employees of the chosen month.
// Its six options are kept in [PagamentoSalarios].
class TfProcessarSalario : public TfProcessamentoMensal {
    Q_OBJECT
public:
    explicit TfProcessarSalario(QWidget* dono = nullptr);

    QCheckBox* chkNaoCalcularDiferencasFerias;
    QCheckBox* chkNaoRecalcularMediasDecimo;
    QCheckBox* chkCalcularAdicionalNoturno;
    QCheckBox* chkCalcularVTSemConsiderarFaltas;
};
