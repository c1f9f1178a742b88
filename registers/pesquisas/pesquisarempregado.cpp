/*
 * Sets up the employee picker: the constructor hands the base its query, ordering, key column and
 * active-only box, then adds a legend to pnlActions and routes the grid's cell drawing to
 * DBGridDrawColumnCell.
 */
#include "registers/pesquisas/pesquisarempregado.h"
#include "registers/janelas/listacadastro.h"
#include "shell/controles/bzdbgrid.h"
#include <QLayout>

TfPesquisarEmpregado::TfPesquisarEmpregado(QWidget* parent)
    : TfPesquisaCadastro({QStringLiteral("fPesquisarEmpregado"), QStringLiteral("Pesquisar Empregado"), "DSEmpregado",
                          QStringLiteral(" where A.MATRICULA is not null "), QStringLiteral(" order by A.MATRICULA "),
                          QStringLiteral("MATRICULA"), QStringLiteral("chkApenasAtivos"),
                          QStringLiteral("Exibir apenas empregados ativos"), QStringLiteral("Ativos"),
                          QStringLiteral(" and A.SITUACAO = 'A' ")},
                         parent)
{
    // The legend and the row painter are given the same TListaCadastro value, so change both
    // together or the legend stops explaining the colours.
    pnlActions->layout()->addWidget(CriaLegendaCadastro(TListaCadastro::Empregado, pnlActions));
    DBGrid->OnDrawColumnCell = [this](TbzDBGrid* g, const QRect&, const QModelIndex& i, TCanvasCelula& c,
                                      QStyle::State) { DBGridDrawColumnCell(g, i, c); };
}

void TfPesquisarEmpregado::DBGridDrawColumnCell(TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas)
{
    PintaLinhaCadastro(TListaCadastro::Empregado, grade, indice, canvas);
}
