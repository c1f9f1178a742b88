#pragma once
#include <QSpinBox>

// Spin edit of a whole number between its limits: days, hours, counts, months and
// years. A typed number takes effect when the box is left or Enter is pressed, as
// its refusal does: while it is typed the box keeps its value and tells nobody of
// the digits. A number typed beyond a limit stays as typed, never cut to the
// digits that fit ("31" in a box of at most 30 is not "3"). Leaving the box, or
// Enter, refuses it: a message names the field and the limit, the box goes back to
// the value it held when the user last left it (typed, stepped or set by the
// window), selected, and keeps the focus, so the user corrects it there; the
// window's exits see no number the user did not type. Arrows and the program keep
// within the limits as a plain spin box does. Enter is the box's own: in a dialog
// it never presses the default button.
//
// A click elsewhere in its window, also on a control that takes no focus (a tool
// button, a disabled field), and a command key (F5, Ctrl+S) leave the typed number
// first: it is taken or refused before the click or the command acts, and a
// refusal stops them.
class TbsSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TbsSpinEdit(QWidget* parent = nullptr);

    // The least number a user may type: the range's own, or more where the range
    // keeps 0 for an empty box.
    virtual int MinimoDigitavel() const { return minimum(); }

    // The number being typed, taken (the value changes) or refused (its message
    // shown, the earlier value back); false when refused. Nothing typed: true.
    bool ConfirmaDigitado();
    // For the window that hears of the number taken (valueChanged) and refuses it,
    // having said why and put its own value back: the click or the confirmation
    // that took it goes no further, as after a refusal of the box.
    void RecusaDigitado() { prvRecusadoNaJanela = true; }

signals:
    // A typed number was refused (its message shown, the earlier value back).
    void ValorRecusado();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    QValidator::State validate(QString& texto, int& pos) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void stepBy(int passos) override;
    // The value now shown was settled by the user (an arrow): no typed number waits.
    void ValorAceito() { DefineDigitando(false); }

private:
    // The typed text as a number beyond a limit: refused as above; true when it was.
    bool RecusaForaDosLimites();
    // The text without prefix and suffix, when it writes a whole number.
    bool NumeroDoTexto(const QString& texto, qint64& numero) const;
    void DefineDigitando(bool sim);
    // The window the box belongs to: its MDI child or its top-level window.
    QWidget* Janela() const;
    // The focus leaves for a control the user goes to (not a pop-up, another
    // window, or the window being hidden).
    bool SaidaDoUsuario(const QFocusEvent* e) const;

    bool prvDigitando = false;     // a number typed and not yet taken
    bool prvRecusadoNaJanela = false;
};
