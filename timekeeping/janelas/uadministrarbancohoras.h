#pragma once
#include "shell/janelas/uzpesquisa.h"

class QCheckBox;
class QGridLayout;
class QToolButton;
class TbsEdit;
class TfDAC;

// "Administrar Banco de Horas": the hour-bank rows of every employee, one in detail,
// the deletion of a row and the compensation of the current row's employee's days
// (TfCompensarDias, modal). The list keeps two filters: active employees only
// (remembered in uxPreferences.ini) and rows from a date on.
class TfAdministrarBancoHoras : public TfzPesquisa {
    Q_OBJECT
public:
    explicit TfAdministrarBancoHoras(QWidget* parent = nullptr);

    TfDAC* fdm = nullptr;
    QCheckBox* chkApenasAtivos;
    TbsEdit* edDataF;
    QToolButton* btnCompensar;
    QToolButton* btnExcluirOcorrencia;

    void btnCompensarClick();
    void btnExcluirOcorrenciaClick();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnRefreshClick() override;
    // A double click shows the row in detail: the list is no picker.
    void DBGridDblClick() override;

    void chkApenasAtivosClick();
    void edDataFExit();

private:
    // The list read again after an action; after the dialog F1 is this window's again.
    void ReleLista(bool aposDialogo);
    void Le(const char* nome, const char* campo, const QString& rotulo, int casas, int linha, int coluna,
            int largura = 1);
    QGridLayout* prvGrade;
    QWidget* pnlDetalhe;
};
