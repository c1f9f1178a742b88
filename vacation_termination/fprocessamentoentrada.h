#pragma once
#include "payroll/processamento/fprocessamento.h"
#include <QPointer>

class QPushButton;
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
    ~TfProcessamentoEntrada() override;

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
    // A button that acts on what was entered ("Incluir na Lista", the preview's
    // report) leaves the control being typed in, whose exit runs: a click leaves it
    // as its press gives the button the focus; a call without a click (the keyboard
    // on the button finds it left already, code) leaves it here. False when that
    // exit refused what was typed and took the focus back: it has said why, once,
    // and the click goes no further. PreparaBotaoDaEntrada, called once for each
    // such button, follows its presses and the focus.
    void PreparaBotaoDaEntrada(QPushButton* botao);
    bool SaiDoControle(QPushButton* botao);

private:
    bool EhBotaoDaEntrada(const QWidget* w) const;

    QList<QPointer<QPushButton>> prvBotoes;
    QMetaObject::Connection prvFoco;
    QPointer<QWidget> prvUltimoCampo;     // the last control of the window with the focus, but the buttons
    QPointer<QPushButton> prvPressionado; // pressed, its click not yet run
    bool prvSaidaRecusada = false;        // the focus went from a button straight back to that control
};
