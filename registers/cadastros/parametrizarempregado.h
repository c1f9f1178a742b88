#pragma once
#include "shell/janelas/uzform.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TfDAC;

// "Parametrizar Empregado": the employee's options (PARAMETRO_EMPREGADO) that the
// salary, 13th-salary, vacation and termination processing read, and a fixed
// payslip message. The caller sets edMatricula and edNome, shows it modally and
// frees it.
class TfParametrizarEmpregado : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfParametrizarEmpregado(QWidget* dono = nullptr);

    QLineEdit* edMatricula;
    QLineEdit* edNome;
    QListWidget* listParametros;
    QPushButton* btnMarcarTodos;
    QPushButton* btnDesmarcarTodos;
    QPlainTextEdit* edMensagem;
    QPushButton* btnLimparMensagem;
    QToolButton* btnGravar;

    // Handlers (the controls call them; tests may too).
    void btnLimparMensagemClick();
    void btnMarcarTodosClick();
    void btnDesmarcarTodosClick();
    void btnGravarClick();

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    void Carrega();

    TfDAC* fdm = nullptr;
};
