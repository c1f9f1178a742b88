#pragma once
#include "shell/janelas/uzform.h"
#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TEditBotao;
class TfDAC;
class TImportacaoLarivesco;

// Reads the export of the older product ("larivesco.txt") into the database, the
// whole file or one employee's rows, optionally clearing an earlier import first,
// with a progress log. A modal window, created per use; the work itself is
// TImportacaoLarivesco.
class TfImportarEmpregadoLarivesco : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfImportarEmpregadoLarivesco(QWidget* dono = nullptr);
    ~TfImportarEmpregadoLarivesco() override;

    TEditBotao* edArquivo;
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;
    QCheckBox* chkLimparTabelas;
    QPushButton* btnImportar;
    QPlainTextEdit* MemoWarning;
    QPlainTextEdit* RichLog;
    QProgressBar* pbProgresso;

    void edArquivoButtonClick();
    void edMatriculaButtonClick();
    // False when the typed registration is no employee (the focus goes back).
    bool edMatriculaExit();
    void btnImportarClick();

protected:
    void FormCreate() override;
    void FormClose(TCloseAction& Action) override;

private:
    void HabilitaControles(bool habilitar);
    TfDAC* fdm = nullptr;
    bool prvOcupada = false;
};
