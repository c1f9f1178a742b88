/*
 * Sets up the employer picker: the constructor hands the base its query, ordering, key column and
 * active-only box, then adds a legend to pnlActions and routes the grid's cell drawing to
 * DBGridDrawColumnCell.
 */
#include "registers/pesquisas/pesquisarempregador.h"
#include "registers/janelas/listacadastro.h"
#include "shell/controles/bzdbgrid.h"
#include <QLayout>

TfPesquisarEmpregador::TfPesquisarEmpregador(QWidget* parent)
    : TfPesquisaCadastro({QStringLiteral("fPesquisarEmpregador"), QStringLiteral("Pesquisar Empregador"),
                          "DSEmpregador", QStringLiteral(" where ID_EMPREGADOR is not null "),
                          QStringLiteral(" order by ID_EMPREGADOR "), QStringLiteral("ID_EMPREGADOR"),
                          QStringLiteral("chkNaoExibirDesativados"),
                          QStringLiteral("Não exibir empregadores desativados"), QStringLiteral("Ativados"),
                          QStringLiteral(" and SITUACAO = 'A' ")},
                         parent)
{
    // pnlActions and DBGrid are used right here, so the base constructor must already have created
    // them; legend and painter share one TListaCadastro value to stay in step.
    pnlActions->layout()->addWidget(CriaLegendaCadastro(TListaCadastro::Empregador, pnlActions));
    DBGrid->OnDrawColumnCell = [this](TbzDBGrid* g, const QRect&, const QModelIndex& i, TCanvasCelula& c,
                                      QStyle::State) { DBGridDrawColumnCell(g, i, c); };
}

void TfPesquisarEmpregador::DBGridDrawColumnCell(TbzDBGrid* grade, const QModelIndex& indice,
                                                 TCanvasCelula& canvas)
{
    PintaLinhaCadastro(TListaCadastro::Empregador, grade, indice, canvas);
}
