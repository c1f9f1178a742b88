#pragma once
#include "shell/dialogos/janeladownload.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Dialog that fetches the release announcement, asks the user, downloads the
// package of the running edition by one of three methods and, when wanted, hands
// it to its installer.
class TfAtualizarVersao : public TJanelaDownload {
    Q_OBJECT
public:
    explicit TfAtualizarVersao(QWidget* parent = nullptr);

    QPlainTextEdit* RzMemo;
    QRadioButton* rbMetodo1;
    QRadioButton* rbMetodo2;
    QRadioButton* rbMetodo3;
    QLabel* lbMetodo;
    QCheckBox* chkInstall;
    QPushButton* btnVerificar;
    QPushButton* btnCancelar;
    QPushButton* btnSair;
    // Client of method 2, kept by the window.
    DownloadHttp IdHTTP;

    void btnVerificarClick();
    void btnCancelarClick() override;
    void chkInstallClick();

    const QString& ArquivoBaixado() const { return prvFileName; }
    // The announcement's fetch counts too: the window must outlive the check.
    bool Baixando() const override { return prvBaixando || prvDownload; }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void DefineBaixando(bool sim) override;

private:
    void MontaInstrucoes();
    void GravaMetodo();
    void BaixaPorHTTP();
    void BaixaPorThread();
    // Steps shared by both: the announcement and the question; false to stop.
    bool VerificaAnuncio(const QString& falha);
    void PreparaPacote();
    void ConcluiPacote(const ResultadoDownload& r);
    void ThreadProgresso(TFileDownLoadThread* Sender, quint32 Progress, quint32 ProgressMax);
    void ThreadConcluida(TFileDownLoadThread* Sender);
    int RadioMarcado() const;

    QString prvFileName;
    QString prvFileDesc;
    QString prvFileZip;
    QString prvInstallFile;
    QString prvMetodo;
    bool prvBaixando = false;
    bool prvVerificando = false;
    TFileDownLoadThread* prvThread = nullptr;
};
