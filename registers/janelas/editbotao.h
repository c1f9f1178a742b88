#pragma once
#include <QLineEdit>

class QAction;

// An edit with a button at its right end, for a key that may be typed or chosen
// in a picker. OnButtonClick: the button was pressed. OnExit: the focus left the
// edit for another control of its window (not for another window, a picker
// among them).
class TEditBotao : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditBotao(QWidget* parent = nullptr);

    QAction* Botao() const { return prvBotao; }
    // Moves the focus on from this edit, as the Tab key does.
    void FocaProximo();
    // While OnExit runs for the focus leaving the edit: false when it left for a
    // control the user chose (a click, a shortcut) or went back (Shift+Tab); true
    // for the Tab key, and when the exit is run by the program itself.
    bool SaiuAdiante() const { return prvMotivoSaida == Qt::TabFocusReason; }

signals:
    void OnButtonClick();
    void OnExit();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    QAction* prvBotao;
    Qt::FocusReason prvMotivoSaida = Qt::TabFocusReason;
};
