#pragma once
#include "shell/janelas/uzform.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TADMemTable;
class TbsEdit;
class TbzDBGrid;
class TDataSource;
class TEditBotao;
class TfDAC;

// "Compensar Dias": one employee's hour-bank days, of which the ticked ones are set
// "Compensado" against the reference date (the day off), or back to "Pendente" when
// that date is left empty. Opened modally by the hour-bank list with its current
// employee in edMatricula; a terminated contract is refused.
class TfCompensarDias : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfCompensarDias(QWidget* parent = nullptr);
    ~TfCompensarDias() override;

    TfDAC* fdm = nullptr;
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;
    QLineEdit* edDtAdmissao;
    QLineEdit* edDtRescisao;
    TbsEdit* edDtReferencia;
    TbzDBGrid* grdData;
    TADMemTable* cdsData;
    TDataSource* dsData;
    QToolButton* btnPrimeiro;
    QToolButton* btnAnterior;
    QToolButton* btnProximo;
    QToolButton* btnUltimo;
    QLabel* lbMensagem;
    QPushButton* btnProcessar;

    void edMatriculaButtonClick();
    // adiante: left with the Tab key (or run by the program), the focus goes on to
    // the days; left by a click, it stays where the user put it.
    void edMatriculaExit(bool adiante = true);
    void btnProcessarClick();

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    // foca: the grid takes the focus afterwards.
    void RecuperaBancoHoras(bool foca);
    // No employee's days are on the grid.
    void LimpaEmpregado();
    void TravaColunas(bool travadas);
};
