#pragma once
#include "core/download.h"
#include "shell/uzform.h"
#include <QPointer>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// Offer of a newer release at start-up: shows the running and the announced
// version and, on "Atualizar", downloads the package of the running edition into
// the work folder and hands it to its installer.
class TfInstalarNovaVersao : public TfzForm {
    Q_OBJECT
public:
    explicit TfInstalarNovaVersao(QWidget* parent = nullptr);

    QLabel* pnlAviso;
    QLabel* lbVersaoCorrente;
    QLabel* lbReferenciaCorrente;
    QLabel* lbVersaoDisponivel;
    QLabel* lbReferenciaDisponivel;
    QLabel* lbProgress;
    QProgressBar* ProgressBar;
    QPushButton* btnAtualizar;
    QPushButton* btnSair;
    QPushButton* btnCancelar;

    void btnAtualizarClick();
    void btnCancelarClick();
    void btnSairClick();
    void IdHTTPWorkBegin(qint64 AWorkCountMax);
    void IdHTTPWork(qint64 AWorkCount);
    void IdHTTPWorkEnd(const ResultadoDownload& r);

    bool Baixando() const { return prvDownload != nullptr; }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;

private:
    void MostraProgresso(const QString& texto);
    bool prvCancelar = false;
    qint64 prvTamanhoAnunciado = 0;
    DownloadHttp* prvDownload = nullptr;
};

extern QPointer<TfInstalarNovaVersao> fInstalarNovaVersao;

// The start-up release check: asks the download server and, when it announces a
// greater major release, shows the offer modally.
void VerificaVersaoInicio();
