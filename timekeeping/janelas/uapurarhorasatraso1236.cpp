#include "timekeeping/janelas/uapurarhorasatraso1236.h"
#include "timekeeping/cartao/cartaopontoatraso1236.h"
#include "timekeeping/cartao/planilhaponto.h"
#include <QSpinBox>

TfApurarHorasAtraso1236::TfApurarHorasAtraso1236(QWidget* dono) : TfCartaoPonto1236<TfApurarHorasAtrasoNormal>(dono)
{
    setObjectName(QStringLiteral("fApurarHorasAtraso1236"));
    HelpContext = 293;
}

void TfApurarHorasAtraso1236::FormCreate()
{
    TfApurarHorasAtrasoNormal::FormCreate();
    setWindowTitle(QStringLiteral("Apurar Horas de Atraso (Escala 12x36)"));
}

TCartaoPontoNormal* TfApurarHorasAtraso1236::CriaCartao(TfDAC& dac) { return new TCartaoPontoAtraso1236(dac, this); }

TPlanilha TfApurarHorasAtraso1236::PlanilhaMes(const QList<TDiaPonto>& dias, const TTotaisAtraso& t,
                                               const QString& nome) const
{
    return MontaPlanilhaAtraso1236(dias, edAno->value(), edMes->value(), nome, t.SaldoHoras,
                                   t.SaldoHorasTolerancia);
}
