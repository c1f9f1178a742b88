#pragma once
#include "shell/janelas/uzform.h"
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TfDAC;

// Rewrites every employee photo kept as a JPEG picture as a bitmap, in one update
// transaction of its own attachment; other pictures are written back as they are.
// Each employee done is reported through the log. Any failure undoes every row and
// raises "Erro ao ajustar fotos!".
void AjustaFotosEmpregados(const std::function<void(const QString&)>& log);

// The maintenance routines window (an MDI child without a tab).
class TfRotinasEspeciais : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfRotinasEspeciais(QWidget* dono = nullptr);
    ~TfRotinasEspeciais() override;

    QTabWidget* RzPageControl;
    QWidget* tabAjustarFotos;
    QPushButton* btnAjustarFotos;
    QPlainTextEdit* memoLog;

    void btnAjustarFotosClick();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;

private:
    TfDAC* fdm = nullptr;
};

// Puts the real window in place of the stand-in of the window registry.
void RegistraRotinasEspeciais();
