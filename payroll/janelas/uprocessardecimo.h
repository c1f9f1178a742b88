#pragma once
#include "payroll/processamento/fprocessamentomensal.h"

// "Processar Décimo Terceiro Salário": the 13th salary of the year up to the chosen
// month (the period starts on 1 January). Its two document options are kept in
// [PagamentoDecimo]; "Considerar suspensão de contrato de trabalho (Covid-19)"
// opens ticked and is not kept.
class TfProcessarDecimo : public TfProcessamentoMensal {
    Q_OBJECT
public:
    explicit TfProcessarDecimo(QWidget* dono = nullptr);

    QCheckBox* chkConsiderarSuspensaoContrato;
};
