#pragma once
#include "shell/janelas/uzregistro.h"

class QComboBox;
class QLineEdit;
class QToolButton;
class TfDAC;

// Register of the municipalities (MUNICIPIO), from which each one's holidays are
// kept. Municipality 0 ("Brasil") carries the national holidays and can be
// neither altered nor deleted; when it is missing, opening the register puts
// back the seed municipalities and holidays that are missing.
class TfCadastrarMunicipio : public TfzRegistro {
    Q_OBJECT
public:
    explicit TfCadastrarMunicipio(QWidget* parent = nullptr);

    QLineEdit* edIdMunicipio;
    QLineEdit* edNome;
    QComboBox* edUF;
    QLineEdit* edCEP;
    QToolButton* btnCadastrarFeriados;

    TfDAC* fdm = nullptr;

    // Opens the holiday window of the current row, modally.
    void btnCadastrarFeriadosClick();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnSalvarClick() override;
    void btnRefreshClick() override;

private:
    bool MunicipioBrasil() const;
};
