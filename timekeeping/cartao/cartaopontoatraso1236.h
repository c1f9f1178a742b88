#pragma once
#include "timekeeping/cartao/cartaoponto1236.h"

// The 12x36 card that only finds the hours short of the shift and posts them as
// the month's lateness row. The month is the 12x36 card's (alternation, one pair,
// the shift's computation); totals, saving and posting are the lateness routines.
// The hour bank is never read or written, and percentages are 0.
class TCartaoPontoAtraso1236 : public TCartaoPonto1236 {
    Q_OBJECT
public:
    explicit TCartaoPontoAtraso1236(TfDAC& dac, QObject* dono = nullptr);

protected:
    QString SituacaoDiaGerado(const QString& matricula, TDateTime dia) override;
    // The stored occurrence stays, unless an absence was registered since; the
    // stored percentages stay.
    void AjustaDiaGravado(const QString& matricula, TDiaPonto& dia) override;
};
