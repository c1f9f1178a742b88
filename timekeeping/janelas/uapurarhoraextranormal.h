#pragma once
#include "shell/uzform.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TbsEdit;
class TbzDBGrid;
class TCartaoPontoNormal;
class TDataSource;
class TEditBotao;
class TfDAC;
struct TCanvasCelula;
class QModelIndex;

// "Apurar Hora Extra (Escala Normal)": the month of one employee with a normal
// weekly schedule, built from the schedule or loaded as saved, one day typed at a
// time. The numbers live in the card (TCartaoPontoNormal); the window shows them.
class TfApurarHoraExtraNormal : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfApurarHoraExtraNormal(QWidget* dono = nullptr);

    // Header
    TEditBotao* edMatricula;
    QLineEdit* edNoEmpregado;
    QSpinBox* edMes;
    QSpinBox* edAno;
    // Day panel
    QLineEdit* edData;
    QLineEdit* edDiaSemana;
    QLineEdit* edOcorrencia;
    TbsEdit* edEntNor1;
    TbsEdit* edSaiNor1;
    TbsEdit* edEntNor2;
    TbsEdit* edSaiNor2;
    TbsEdit* edEntReg1;
    TbsEdit* edSaiReg1;
    TbsEdit* edEntReg2;
    TbsEdit* edSaiReg2;
    QPushButton* btnRegistrar;
    QPushButton* btnCancelar;
    // Tabs
    QTabWidget* RzPageControl;
    QWidget* tabRegistro;
    QWidget* tabApuracao;
    QLineEdit* edHorasPrevistas;
    QLineEdit* edHorasRealizadas;
    QLineEdit* edSaldoHoras;
    TbzDBGrid* grdData;
    QToolButton* btnPrimeiro;
    QToolButton* btnAnterior;
    QToolButton* btnProximo;
    QToolButton* btnUltimo;
    QToolButton* btnBancoHoras;
    QToolButton* btnPlanilha;
    TbsEdit* edPercHoraNormal;
    TbsEdit* edPercHoraDobrada;
    TbsEdit* edPercHoraNoturna;

    TCartaoPontoNormal* Cartao() const { return prvCartao; }
    bool JornadaRegistrada() const { return prvJornadaRegistrada; }

    // Handlers (the controls call them; tests may too).
    void edMatriculaButtonClick();
    void edMatriculaExit();
    void edAnoExit();
    void grdDataDblClick();
    void btnRegistrarClick();
    void btnCancelarClick();
    void btnBancoHorasClick();
    // The month grid as a spreadsheet in the work folder, opened afterwards.
    void btnPlanilhaClick();
    void grdDataDrawColumnCell(const QModelIndex& indice, TCanvasCelula& canvas);

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    void LimpaEmpregado();
    void DefinePercentuaisPadrao();
    void MostraPercentuais();
    void LePercentuais();
    void CalculaTotaisRegistro();
    void FechaDia();
    void OrdenaColunas();

    TfDAC* fdm = nullptr;
    TCartaoPontoNormal* prvCartao = nullptr;
    TDataSource* dsData = nullptr;
    bool prvJornadaRegistrada = true;
    bool prvIgnoraSaida = false;
};
