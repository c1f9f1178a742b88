#pragma once
#include "timekeeping/janelas/ucartaoponto.h"
#include "timekeeping/calculos/atrasoponto.h"
#include "core/base/planilha.h"

class QLineEdit;

// "Apurar Horas de Atraso (Escala Normal)": the normal-week time card that only
// finds the hours worked short of the schedule and posts them as the month's
// lateness. No overtime, no hour bank, no Apuração tab; the numbers live in the
// card (TCartaoPontoAtraso, or a kin card of another shift).
class TfApurarHorasAtrasoNormal : public TfCartaoPonto {
    Q_OBJECT
public:
    explicit TfApurarHorasAtrasoNormal(QWidget* dono = nullptr);

    // Registro tab figures
    QLineEdit* edHoPrevistas;
    QLineEdit* edHoRealizadas;
    QLineEdit* edSaldoHoras;    // sem tolerância
    QLineEdit* edSaldoHoras2;   // com tolerância
    QLineEdit* edSalarioHora;

    TCartaoPontoNormal* Cartao() const { return prvCartao; }

    // The month grid as a spreadsheet in the work folder, opened afterwards.
    void btnPlanilhaClick() override;
    void grdDataDrawColumnCell(const QModelIndex& indice, TCanvasCelula& canvas) override;
    void btnGravarApuracaoClick() override;
    void btnExcluirApuracaoClick() override;
    void btnLancarHorasAtrasoClick() override;
    void btnExcluirHorasAtrasoClick() override;

protected:
    void FormCreate() override;
    TCartaoPontoNormal* CriaCartao(TfDAC& dac) override;
    void CarregaMesEscolhido() override;
    QString GravaMesMostrado(const QString& matricula, int mes, int ano) override;
    void CalculaTotaisRegistro() override;
    void ZeraTotaisRegistro() override;
    // The sheet "Planilha" writes.
    virtual TPlanilha PlanilhaMes(const QList<TDiaPonto>& dias, const TTotaisAtraso& totais,
                                  const QString& nome) const;
};
