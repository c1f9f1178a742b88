#pragma once
#include "core/versao/download.h"
#include "shell/janelas/uzform.h"

class QLabel;
class QProgressBar;

// What the update window and the new-release offer share: the progress label and
// bar, the HTTP transfer of the package with its progress, cancel and end
// reports, and the checks of what arrived. A derived window lays out lbProgress
// and ProgressBar and turns its own buttons off and on in DefineBaixando.
class TJanelaDownload : public TfzForm {
    Q_OBJECT
public:
    explicit TJanelaDownload(QWidget* parent = nullptr);

    QLabel* lbProgress;
    QProgressBar* ProgressBar;

    // Progress of the HTTP transfer.
    void IdHTTPWorkBegin(qint64 AWorkCountMax);
    void IdHTTPWork(qint64 AWorkCount);
    void IdHTTPWorkEnd(const ResultadoDownload& r);

    virtual void btnCancelarClick();
    virtual bool Baixando() const { return prvDownload != nullptr; }

protected:
    // While a transfer runs the window stays: closing it cancels the transfer.
    void FormClose(TCloseAction& Action) override;
    virtual void DefineBaixando(bool sim) = 0;

    void IniciaProgresso();
    void MostraProgresso(const QString& texto);
    // Fetches url into destino, through memory when emMemoria (the file appears
    // only whole). A failure is shown and thrown; a cancel ends silently, its label
    // set when the transfer ended.
    ResultadoDownload BaixaPacote(DownloadHttp& cliente, const QUrl& url, const QString& destino, bool emMemoria);
    // False, with the reason shown, when the package did not arrive whole; a short
    // file is removed.
    bool PacoteCompleto(const QString& arquivo, const ResultadoDownload& r);

    static void Pinta(QLabel* l, const QColor& cor);

    bool prvCancelar = false;
    qint64 prvTamanhoAnunciado = 0;
    DownloadHttp* prvDownload = nullptr;
};
