#pragma once
#include "shell/janelas/uzform.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class TEditBotao;
class TfDAC;
struct TLinhaApuracao;

// Apuração de Férias: surveys the acquisition periods of the active employees of
// one employer (or of all) into a coloured log, and writes the log as a
// spreadsheet in the work folder, which it can open.
class TfShtApuracaoFerias : public TfzForm {
    Q_OBJECT
public:
    explicit TfShtApuracaoFerias(QWidget* dono = nullptr);

    QFrame* pnlSuperior;
    QFrame* pnlCentral;
    QFrame* pnlInferior;
    TEditBotao* edIdEmpregador;
    QLineEdit* edNoEmpregador;
    QLineEdit* edCpfEmpregador;
    QCheckBox* chkUltimaOcorrencia;
    QCheckBox* chkIncluirProcessadas;
    QCheckBox* chkExibirPlanilha;
    QTextEdit* richLog;
    QLabel* lbMensagem;
    QLabel* lbArquivo;
    QPushButton* btnApurarFerias;
    QPushButton* btnGerarPlanilha;
    QPushButton* btnSair;
    TfDAC* fdm = nullptr;

    void edIdEmpregadorButtonClick();
    void edIdEmpregadorExit();
    void btnApurarFeriasClick();
    void btnGerarPlanilhaClick();
    void lbArquivoDblClick();
    void btnSairClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    void AdicionaLinha(const TLinhaApuracao& ALinha);

    bool prvIgnoraSaida = false;
    // The employer the last survey was for (empty: every one) and its name: the
    // spreadsheet is named and titled after the lines it holds.
    QString prvIdApurado;
    QString prvNoApurado;
};
