#pragma once
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/calculos/atrasoponto.h"

// The normal-week card that only finds the hours short of the schedule and posts
// them as the month's lateness row: no overtime, no hour bank, percentages 0.
class TCartaoPontoAtraso : public TCartaoPontoNormal {
    Q_OBJECT
public:
    explicit TCartaoPontoAtraso(TfDAC& dac, QObject* dono = nullptr);

    // An absence does not hide a rest day.
    QString RetornaOcorrenciaDia(const QString& matricula, TDateTime dia) override;

    TTotaisAtraso TotaisAtraso() const;

    // Each runs in the update transaction of the card's data module and commits
    // once; a failure rolls back and raises the step's message. They answer the
    // message to show (empty: nothing to say).

    // The month into PONTO, replacing what it had.
    QString GravaMes(const QString& matricula, int mes, int ano);
    // The saved month and its lateness row; the grid is emptied.
    QString ExcluiMes(const QString& matricula, int mes, int ano);
    // The tolerant shortfall as the month's lateness row.
    QString LancaAtrasoMes(const QString& matricula, int mes, int ano);

protected:
    QString SituacaoDiaGerado(const QString& matricula, TDateTime dia) override;
    void AjustaDiaGravado(const QString& matricula, TDiaPonto& dia) override;
};
