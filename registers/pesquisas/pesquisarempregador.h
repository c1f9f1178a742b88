#pragma once
#include "registers/pesquisas/pesquisacadastro.h"

class QModelIndex;
class TbzDBGrid;
struct TCanvasCelula;

// Picker of an employer (DSEmpregador), by number; its answer is ID_EMPREGADOR.
// Rows coloured as in the employer register; "Não exibir empregadores
// desativados" is kept under [fPesquisarEmpregadorFilter] Ativados.
class TfPesquisarEmpregador : public TfPesquisaCadastro {
    Q_OBJECT
public:
    explicit TfPesquisarEmpregador(QWidget* parent = nullptr);

    QCheckBox* chkNaoExibirDesativados() const { return CaixaFiltro(); }

protected:
    void DBGridDrawColumnCell(TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas);
};
