#pragma once
#include "timekeeping/janelas/uapurarhorasatrasonormal.h"
#include "timekeeping/janelas/ucartaoponto1236.h"

// "Apurar Horas de Atraso (Escala 12x36)": the lateness-only card for an employee
// on the 12x36 shift. The month is planned and typed as on the 12x36 card; it is
// totalled, saved and posted as on the normal lateness card. The hour bank is
// never read or written.
class TfApurarHorasAtraso1236 : public TfCartaoPonto1236<TfApurarHorasAtrasoNormal> {
    Q_OBJECT
public:
    explicit TfApurarHorasAtraso1236(QWidget* dono = nullptr);

protected:
    void FormCreate() override;
    TCartaoPontoNormal* CriaCartao(TfDAC& dac) override;
    TPlanilha PlanilhaMes(const QList<TDiaPonto>& dias, const TTotaisAtraso& totais,
                          const QString& nome) const override;
};
