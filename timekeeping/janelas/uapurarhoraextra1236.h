#pragma once
#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "timekeeping/janelas/ucartaoponto1236.h"

// "Apurar Hora Extra (Escala 12x36)": the normal card's window for an employee
// whose schedule is the 12x36 shift. The month is the shift on alternate days,
// counted from the first work day the user gives; each day has one pair of times.
class TfApurarHoraExtra1236 : public TfCartaoPonto1236<TfApurarHoraExtraNormal> {
    Q_OBJECT
public:
    explicit TfApurarHoraExtra1236(QWidget* dono = nullptr);

    void btnPlanilhaClick() override;

protected:
    void FormCreate() override;
    TCartaoPontoNormal* CriaCartao(TfDAC& dac) override;
};
