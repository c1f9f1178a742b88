#pragma once
#include "events/janelas/registroevento.h"
#include "shell/janelas/uzpesquisa.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class TADMemTable;
class TbzDBGrid;
class TDataSource;
class TSpinEditVazio;

// The dates from which an employee's acquisition periods are counted again, with a
// reason; the save can move the employee's own start of the current period too.
class TfRegistrarPeriodoAquisitivo : public TfRegistroEvento {
    Q_OBJECT
public:
    explicit TfRegistrarPeriodoAquisitivo(QWidget* parent = nullptr);
    QLineEdit* edMotivo;
    QCheckBox* chkAtualizarCadastroEmpregado;

protected:
    void FormCreate() override;
    bool VerificaRegistro() override;
    void GravaEvento() override;
    void btnExcluirClick() override;

private:
    // The processed vacations the current row's restart moves, registered
    // (`inclui`) or deleted.
    QStringList FeriasMovidas(bool inclui) const;
};

// "Administrar Férias": the vacation rows of every employee, read-only, and the way
// into the settlement of one employee's periods.
class TfAdministrarFerias : public TfzPesquisa {
    Q_OBJECT
public:
    explicit TfAdministrarFerias(QWidget* parent = nullptr);
    TfDAC* fdm = nullptr;
    QCheckBox* chkApenasAtivos;
    TSpinEditVazio* edAnoF;
    QToolButton* btnApurarFerias;
    void btnApurarFeriasClick();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void btnRefreshClick() override;
    void DBGridDblClick() override {}

private:
    void Reativa();
};

// "Apurar Férias": the yearly acquisition periods of one employee with the state of
// each; the ticked ones are closed (no more vacation will be granted for them) or,
// when closed here, reopened.
class TfApurarFerias : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfApurarFerias(QWidget* dono = nullptr);
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;
    QLineEdit* edDtAdmissao;
    QLineEdit* edDtRescisao;
    QLineEdit* edTempoServico;
    TbzDBGrid* grdData;
    TADMemTable* cdsData;
    QPushButton* btnProcessar;
    QLabel* lbMensagem;

    void edMatriculaButtonClick();
    bool edMatriculaExit();
    void grdDataCellClick();
    void btnProcessarClick();

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    void ListaPeriodosAquisitivos();
    TfDAC* fdm = nullptr;
    TDataSource* dsData;
};
