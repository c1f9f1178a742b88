#include "timekeeping/cartao/cartaopontoatraso1236.h"

TCartaoPontoAtraso1236::TCartaoPontoAtraso1236(TfDAC& dac, QObject* dono) : TCartaoPonto1236(dac, dono)
{
    // Days are built and saved without percentages: nothing here is overtime.
    Percentuais = TPercentuais{0, 0, 0};
}

QString TCartaoPontoAtraso1236::SituacaoDiaGerado(const QString&, TDateTime) { return {}; }

void TCartaoPontoAtraso1236::AjustaDiaGravado(const QString& matricula, TDiaPonto& dia)
{
    dia.Situacao.clear();
    if (FaltaRegistrada(matricula, dia.Data)) TornaDiaFalta(dia);
}
