#pragma once
#include "shell/janelas/uzregistro.h"

class QComboBox;
class QLineEdit;
class QToolButton;
class TbsEdit;
class TfDAC;

// "Registrar Salário Mínimo": the minimum wage per state code ("BR" the national
// one) and validity date (SALARIO_MINIMO). The state and date are the key: set when
// inserting, fixed afterwards; the year and month are taken from the date on save.
class TfRegistrarSalarioMinimo : public TfzRegistro {
    Q_OBJECT
public:
    explicit TfRegistrarSalarioMinimo(QWidget* dono = nullptr);

    QComboBox* edUF;
    TbsEdit* edData;
    QToolButton* edDataCalendario;
    TbsEdit* edValor;
    QLineEdit* edLink;

    void edLinkButtonClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnSalvarClick() override;
    void btnRefreshClick() override;

private:
    void FixaChave(bool fixa);

    TfDAC* fdm = nullptr;
};
