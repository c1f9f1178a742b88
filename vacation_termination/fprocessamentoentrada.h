#pragma once
#include "payroll/processamento/fprocessamento.h"

class QWidget;

// The frame of the vacation and termination windows, whose employees are entered
// one at a time and put into the list, once each. A double click on a row takes it
// back into the entry: the window fills its entry from the row (grdListaDblClick),
// then RetiraItemReaberto takes the row out of the list. The click that comes with
// the double click previews nothing.
class TfProcessamentoEntrada : public TfProcessamento {
    Q_OBJECT
public:
    TfProcessamentoEntrada(const TDescricaoProcessamento& descricao, QWidget* dono = nullptr);

    // Set between a double click on the list and the click that comes with it.
    bool prvDoubleClick = false;

    // Takes the current row back into the entry.
    virtual void grdListaDblClick() = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // The click that comes with a double click: true, and it is spent.
    bool CliqueDoDuploClique();
    // The current row, just taken back into the entry, leaves the list; the preview
    // goes and `foco` takes the focus.
    void RetiraItemReaberto(QWidget* foco);
    // An employee is listed once: the row of `matricula`, when there is one, goes.
    void RemoveItemLista(const QString& matricula);
};
