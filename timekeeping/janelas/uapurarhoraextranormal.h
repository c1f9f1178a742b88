#pragma once
#include "timekeeping/janelas/ucartaoponto.h"

class QCheckBox;
class QLineEdit;
class QToolButton;
class TbsEdit;
class TbzDBGrid;
class TCartaoPontoNormal;
class TDataSource;
class TfDAC;
struct TCanvasCelula;
class QModelIndex;

// "Apurar Hora Extra (Escala Normal)": the month of one employee with a normal
// weekly schedule, built from the schedule or loaded as saved, one day typed at a
// time. The numbers live in the card (TCartaoPontoNormal); the window shows them.
class TfApurarHoraExtraNormal : public TfCartaoPonto {
    Q_OBJECT
public:
    explicit TfApurarHoraExtraNormal(QWidget* dono = nullptr);

    // Tabs
    QWidget* tabApuracao;
    QLineEdit* edHorasPrevistas;
    QLineEdit* edHorasRealizadas;
    QLineEdit* edSaldoHoras;
    QToolButton* btnBancoHoras;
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
    QLineEdit* edHorasBanco;   // hours of days set aside that go to the hour bank
    TbzDBGrid* grdData2;
    QToolButton* btnLancarHorasExtras;
    QToolButton* btnExcluirHorasExtras;
    QToolButton* btnApurarHorasExtras;
    QCheckBox* chkOJ394;

    TCartaoPontoNormal* Cartao() const { return prvCartao; }

    // Handlers (the controls call them; tests may too).
    void btnBancoHorasClick();
    // The month grid as a spreadsheet in the work folder, opened afterwards.
    void btnPlanilhaClick() override;
    void grdDataDrawColumnCell(const QModelIndex& indice, TCanvasCelula& canvas) override;
    void RzPageControlChange();
    void btnApurarHorasExtrasClick();
    void btnGravarApuracaoClick() override;
    void btnExcluirApuracaoClick() override;
    void btnLancarHorasExtrasClick();
    void btnExcluirHorasExtrasClick();
    void btnLancarHorasAtrasoClick() override;
    void btnExcluirHorasAtrasoClick() override;
    void grdData2DrawColumnCell(const QModelIndex& indice, TCanvasCelula& canvas);

protected:
    void FormCreate() override;
    TCartaoPontoNormal* CriaCartao(TfDAC& dac) override;
    void CarregaMesEscolhido() override;
    QString GravaMesMostrado(const QString& matricula, int mes, int ano) override;
    void CalculaTotaisRegistro() override;
    void ZeraTotaisRegistro() override;

    void DefinePercentuaisPadrao();
    void MostraPercentuais();
    void LePercentuais();
    void ApuraDiasMes();
    void MostraApuracao();

    TDataSource* dsData2 = nullptr;
};
