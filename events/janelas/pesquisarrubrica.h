#pragma once
#include "registers/pesquisas/pesquisacadastro.h"

// Picker of a pay item (DSRubrica), by group and subgroup; its answer is
// ID_RUBRICA. The recurring-movement and transport-voucher registers narrow it to
// the employer's own pay items of one group through AddWhere.
class TfPesquisarRubrica : public TfPesquisaCadastro {
    Q_OBJECT
public:
    explicit TfPesquisarRubrica(QWidget* parent = nullptr);

    // A condition of the caller, beginning " and ": " and ID_GRUPO = 3 and
    // ID_SUBGRUPO > 100 " lists the employer's credits.
    QString AddWhere;

protected:
    void FormCreate() override;
    QString FiltroFixo() const override { return AddWhere; }
};
