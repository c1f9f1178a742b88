#include "vacation_termination/fprocessamentoentrada.h"
#include "shell/controles/bzdbgrid.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <utility>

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

void TfProcessamentoEntrada::PreparaIncluirNaLista(QPushButton* incluir)
{
    prvIncluir = incluir;
    connect(incluir, &QPushButton::pressed, this, [this] { prvIncluirPressionado = true; });
    // A field left for the button whose exit refuses takes the focus back before
    // the button ever has it; an exit that moves it on sends it elsewhere.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antigo, QWidget* novo) {
        if (!prvIncluir) return;
        if (novo == prvIncluir) prvSaidaRecusada = false;
        else if (antigo == prvIncluir && novo) prvSaidaRecusada = novo == prvUltimoCampo;
        if (novo && novo != prvIncluir && isAncestorOf(novo)) prvUltimoCampo = novo;
    });
}

bool TfProcessamentoEntrada::SaiDoControle(QPushButton* incluir)
{
    if (!std::exchange(prvIncluirPressionado, false)) {
        QWidget* antes = QApplication::focusWidget();
        if (!antes || antes == incluir || !isAncestorOf(antes)) return true;
        prvSaidaRecusada = false;
        incluir->setFocus(Qt::OtherFocusReason);
    }
    return !std::exchange(prvSaidaRecusada, false);
}
