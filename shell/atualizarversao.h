#pragma once
#include "core/download.h"
#include "shell/uzform.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// Dialog that fetches the release announcement, asks the user, downloads the
// package of the running edition by one of three methods and, when wanted, hands
// it to its installer.
class TfAtualizarVersao : public TfzForm {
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
    QLabel* lbProgress;
    QProgressBar* ProgressBar;
    // Client of method 2, kept by the window.
    DownloadHttp IdHTTP;

    void btnVerificarClick();
    void btnCancelarClick();
    void chkInstallClick();
    // Progress of methods 1 and 2.
    void IdHTTPWorkBegin(qint64 AWorkCountMax);
    void IdHTTPWork(qint64 AWorkCount);
    void IdHTTPWorkEnd(const ResultadoDownload& r);

    const QString& ArquivoBaixado() const { return prvFileName; }
    bool Baixando() const { return prvBaixando; }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    void MontaInstrucoes();
    void GravaMetodo();
    void BaixaPorHTTP();
    void BaixaPorThread();
    // Steps shared by both: the announcement and the question; false to stop.
    bool VerificaAnuncio(const QString& falha);
    bool PreparaPacote();
    void ConcluiPacote(const ResultadoDownload& r);
    void ThreadProgresso(TFileDownLoadThread* Sender, quint32 Progress, quint32 ProgressMax);
    void ThreadConcluida(TFileDownLoadThread* Sender);
    void MostraProgresso(const QString& texto);
    void DefineBaixando(bool sim);
    int RadioMarcado() const;

    QString prvFileName;
    qint64 prvFileSize = 0;
    QString prvFileDesc;
    QString prvFileZip;
    QString prvInstallFile;
    bool prvCancelar = false;
    QString prvMetodo;
    qint64 prvTamanhoAnunciado = 0;
    bool prvBaixando = false;
    DownloadHttp* prvDownload = nullptr;
    TFileDownLoadThread* prvThread = nullptr;
};
