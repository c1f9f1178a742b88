#pragma once
#include <QWidget>

class QLabel;

// A small window that says what the program is doing while the user can only
// wait (the first start creating the database), with the hour-glass, until the
// object is destroyed. It is painted at once, before the work blocks the loop.
class TfAguarde : public QWidget {
    Q_OBJECT
public:
    explicit TfAguarde(const QString& texto, QWidget* sobre = nullptr);
    ~TfAguarde() override;
    QLabel* lbMensagem;
};

// The program's one wait notice for work that reports itself (the start's import
// of table files): shows the text, replacing the one shown, or takes it away
// when the text is empty.
void MostraAvisoEspera(const QString& texto);
// Shows a window and has it on the screen, painted, before the caller goes on with
// work that keeps the loop from running: the windowing system maps a new window
// some time after it is shown, and what is painted before that never appears.
// Waits at most a couple of seconds for the mapping.
void ExibePintada(QWidget* janela);
// Paints a window that is already on the screen again at once (a text changed).
void PintaJa(QWidget* janela);
