#pragma once
#include "shell/dialogos/janeladownload.h"
#include <QPointer>

class QLabel;
class QPushButton;

// Offer of a newer release at start-up: shows the running and the announced
// version and, on "Atualizar", downloads the package of the running edition into
// the work folder and hands it to its installer.
class TfInstalarNovaVersao : public TJanelaDownload {
    Q_OBJECT
public:
    explicit TfInstalarNovaVersao(QWidget* parent = nullptr);

    QLabel* pnlAviso;
    QLabel* lbVersaoCorrente;
    QLabel* lbReferenciaCorrente;
    QLabel* lbVersaoDisponivel;
    QLabel* lbReferenciaDisponivel;
    QPushButton* btnAtualizar;
    QPushButton* btnSair;
    QPushButton* btnCancelar;

    void btnAtualizarClick();
    void btnSairClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void DefineBaixando(bool sim) override;
};

extern QPointer<TfInstalarNovaVersao> fInstalarNovaVersao;

// The start-up release check: asks the download server and, when it announces a
// greater major release, shows the offer modally.
void VerificaVersaoInicio();
