#include "vacation_termination/fprocessamentoentrada.h"
#include "shell/controles/bzdbgrid.h"
#include <QMouseEvent>
#include <QTreeWidget>

TfProcessamentoEntrada::TfProcessamentoEntrada(const TDescricaoProcessamento& descricao, QWidget* dono)
    : TfProcessamento(descricao, dono)
{
    // A double click takes a row back into the entry instead of editing its cell.
    grdLista->viewport()->installEventFilter(this);
}

bool TfProcessamentoEntrada::eventFilter(QObject* o, QEvent* e)
{
    if (grdLista && o == grdLista->viewport()) {
        if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            if (!Processando()) grdListaDblClick();
            return true;
        }
        // A new click is not the companion of an earlier double click.
        if (e->type() == QEvent::MouseButtonPress) prvDoubleClick = false;
    }
    return TfProcessamento::eventFilter(o, e);
}

bool TfProcessamentoEntrada::CliqueDoDuploClique()
{
    if (!prvDoubleClick) return false;
    prvDoubleClick = false;
    return true;
}

void TfProcessamentoEntrada::RetiraItemReaberto(QWidget* foco)
{
    TDataSet* d = cdsLista();
    prvDoubleClick = true;
    d->Delete();
    if (d->IsEmpty()) prvDoubleClick = false;
    listVisaoPrevia->clear();
    foco->setFocus();
}

void TfProcessamentoEntrada::RemoveItemLista(const QString& matricula)
{
    TDataSet* d = cdsLista();
    d->CheckBrowseMode();
    if (!d->IsEmpty() && d->Locate(QStringLiteral("MATRICULA"), matricula.toInt())) d->Delete();
}
