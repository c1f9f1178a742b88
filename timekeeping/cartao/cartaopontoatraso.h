#pragma once
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/calculos/atrasoponto.h"

// The normal-week card that only finds the hours short of the schedule and posts
// them as the month's lateness row: no overtime, no hour bank, percentages 0. Its
// saving and posting are the lateness routines of TCartaoPontoNormal.
class TCartaoPontoAtraso : public TCartaoPontoNormal {
    Q_OBJECT
public:
    explicit TCartaoPontoAtraso(TfDAC& dac, QObject* dono = nullptr);

    // An absence does not hide a rest day.
    QString RetornaOcorrenciaDia(const QString& matricula, TDateTime dia) override;

protected:
    QString SituacaoDiaGerado(const QString& matricula, TDateTime dia) override;
    void AjustaDiaGravado(const QString& matricula, TDiaPonto& dia) override;
};
