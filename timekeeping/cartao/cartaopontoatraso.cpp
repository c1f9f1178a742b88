#include "timekeeping/cartao/cartaopontoatraso.h"

TCartaoPontoAtraso::TCartaoPontoAtraso(TfDAC& dac, QObject* dono) : TCartaoPontoNormal(dac, dono)
{
    // Days are built and saved without percentages: nothing here is overtime.
    Percentuais = TPercentuais{0, 0, 0};
}

QString TCartaoPontoAtraso::RetornaOcorrenciaDia(const QString& matricula, TDateTime dia)
{
    return OcorrenciaDiaAtraso(FatosDia(matricula, dia));
}

QString TCartaoPontoAtraso::SituacaoDiaGerado(const QString&, TDateTime) { return {}; }

void TCartaoPontoAtraso::AjustaDiaGravado(const QString& matricula, TDiaPonto& dia)
{
    // The registers may have changed since the save; the stored percentages stay.
    dia.Ocorrencia = RetornaOcorrenciaDia(matricula, dia.Data);
    dia.Situacao.clear();
    if (dia.Ocorrencia == Ocorrencia::Falta) TornaDiaFalta(dia);
}
