#pragma once
#include "shell/uzform.h"
#include <functional>

class QCheckBox;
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
    QToolButton* btnGravarApuracao;
    QToolButton* btnExcluirApuracao;
    QToolButton* btnLancarHorasAtraso;
    QToolButton* btnExcluirHorasAtraso;
    // Apuração tab
    TbsEdit* edPercHoraNormal;
    TbsEdit* edPercHoraDobrada;
    TbsEdit* edPercHoraNoturna;
    QLineEdit* edQtFeriados;
    QLineEdit* edQtDomingos;
    QLineEdit* edQtDiasUteis;
    QLineEdit* edHEDiurnas;
    QLineEdit* edHEDiurnas2;
    QLineEdit* edVrHEDiurnas;
    QLineEdit* edVrDSRHEDiurnas;
    QLineEdit* edTTHEDiurnas;
    QLineEdit* edHENoturnas;
    QLineEdit* edHENoturnas2;
    QLineEdit* edVrHENoturnas;
    QLineEdit* edVrDSRHENoturnas;
    QLineEdit* edTTHENoturnas;
    QLineEdit* edHEDiurnasDobradas;
    QLineEdit* edHEDiurnasDobradas2;
    QLineEdit* edVrHEDiurnasDobradas;
    QLineEdit* edVrDSRHEDiurnasDobradas;
    QLineEdit* edTTHEDiurnasDobradas;
    QLineEdit* edHENoturnasDobradas;
    QLineEdit* edHENoturnasDobradas2;
    QLineEdit* edVrHENoturnasDobradas;
    QLineEdit* edVrDSRHENoturnasDobradas;
    QLineEdit* edTTHENoturnasDobradas;
    QLineEdit* edSalarioHora;
    QLineEdit* edTotalGeral;
    QLineEdit* edHorasAtraso;
    QLineEdit* edTotalAtraso;
    TbzDBGrid* grdData2;
    QToolButton* btnLancarHorasExtras;
    QToolButton* btnExcluirHorasExtras;
    QToolButton* btnApurarHorasExtras;
    QCheckBox* chkOJ394;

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
    virtual void btnPlanilhaClick();
    void grdDataDrawColumnCell(const QModelIndex& indice, TCanvasCelula& canvas);
    void RzPageControlChange();
    void btnApurarHorasExtrasClick();
    void btnGravarApuracaoClick();
    void btnExcluirApuracaoClick();
    void btnLancarHorasExtrasClick();
    void btnExcluirHorasExtrasClick();
    void btnLancarHorasAtrasoClick();
    void btnExcluirHorasAtrasoClick();
    void grdData2DrawColumnCell(const QModelIndex& indice, TCanvasCelula& canvas);

protected:
    void FormCreate() override;
    void FormShow() override;

    // What a card of another shift changes: its card, the month loaded from the
    // header, the schedule window offered to an employee without one.
    virtual TCartaoPontoNormal* CriaCartao(TfDAC& dac);
    virtual void CarregaMesCartao();
    virtual void AbreRegistroJornada(const QString& nome);

    void LimpaEmpregado();
    void DefinePercentuaisPadrao();
    void MostraPercentuais();
    void LePercentuais();
    void CalculaTotaisRegistro();
    void FechaDia();
    void OrdenaColunas();
    void ApuraDiasMes();
    void MostraApuracao();
    // Runs a step of the card; a failure is shown and false answered.
    bool Executa(const std::function<void()>& passo);
    void ExibeResultado(const QString& mensagem);

private:
    TfDAC* fdm = nullptr;
    TCartaoPontoNormal* prvCartao = nullptr;
    TDataSource* dsData = nullptr;
    TDataSource* dsData2 = nullptr;
    bool prvJornadaRegistrada = true;
    bool prvIgnoraSaida = false;
};
