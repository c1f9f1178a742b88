#pragma once
#include "registers/pesquisas/pesquisacadastro.h"

class QModelIndex;
class TbzDBGrid;
struct TCanvasCelula;

// Picker of an employee (DSEmpregado), by matrícula; its answer is MATRICULA.
// Rows coloured as in the employee register; "Exibir apenas empregados ativos"
// is kept under [fPesquisarEmpregadoFilter] Ativos.
class TfPesquisarEmpregado : public TfPesquisaCadastro {
    Q_OBJECT
public:
    explicit TfPesquisarEmpregado(QWidget* parent = nullptr);

    // A condition of the caller, beginning " and ", that every list keeps:
    // " and A.ID_EMPREGADOR = 1" lists one employer's employees.
    QString AddWhere;

    QCheckBox* chkApenasAtivos() const { return CaixaFiltro(); }

protected:
    QString FiltroFixo() const override { return AddWhere; }
    void DBGridDrawColumnCell(TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas);
};
