#pragma once
#include <QSpinBox>

// Spin edit of a whole number between its limits: days, hours, counts, months and
// years. A number typed beyond a limit stays as typed while the box is typed in,
// never cut to the digits that fit ("31" in a box of at most 30 is not "3"). Leaving
// the box, or Enter, refuses it: a message names the field and the limit, the box
// goes back to the value it held before that typing, selected, and keeps the focus,
// so the user corrects it there; the window's exits see no number the user did not
// type. Arrows and the program keep within the limits as a plain spin box does.
class TbsSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TbsSpinEdit(QWidget* parent = nullptr);

    // The least number a user may type: the range's own, or more where the range
    // keeps 0 for an empty box.
    virtual int MinimoDigitavel() const { return minimum(); }

signals:
    // A typed number was refused (its message shown, the earlier value back).
    void ValorRecusado();

protected:
    QValidator::State validate(QString& texto, int& pos) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void stepBy(int passos) override;
    // The value now shown is the one the user settled on (an arrow, Enter): a later
    // refusal goes back to it.
    void ValorAceito();

private:
    // The typed text as a number beyond a limit: refused as above; true when it was.
    bool RecusaForaDosLimites();
    // The text without prefix and suffix, when it writes a whole number.
    bool NumeroDoTexto(const QString& texto, qint64& numero) const;

    int prvValorAntes = 0;
    bool prvDigitando = false;
};
