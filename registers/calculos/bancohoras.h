#pragma once
#include "core/base/datahora.h"
#include "registers/calculos/reflexodsr.h"
#include <QList>
#include <QString>
#include <functional>

// Value of the hour-bank credits still pending at termination.
struct TRegBancoHoras {
    double VrHorasExtras = 0;
    double VrDSRHorasExtras = 0;
};

// The valued columns of one pending BANCO_HORAS row.
struct TRegLinhaBancoHoras {
    TDateTime Data = 0;
    double HeDiurnas = 0;
    double HeNoturnas = 0;
    double HeDiurnasDobradas = 0;
    double HeNoturnasDobradas = 0;
    double PcHoNormal = 0;
    double PcHoDobrada = 0;
    double PcHoNoturna = 0;
};

// The day by which a credit must be compensated: twelve months later, the last day
// of the month when that day does not exist (29/02/2024 -> 28/02/2025).
TDateTime VencimentoBancoHoras(TDateTime data);

// "N" when the row holds night overtime, else "D".
QString PeriodoBancoHoras(const TRegLinhaBancoHoras& linha);

// Tells whether HORA_EXTRA already pays the employee's overtime of that date and
// period ("D" or "N"); such a row is not valued again.
using TPagaEmHoraExtra = std::function<bool(TDateTime data, const QString& periodo)>;

// Night hours are reduced (x 8/7) and carry the night premium; each value and its
// reflex are rounded to cents before being added.
TRegBancoHoras ValorBancoHoras(const QList<TRegLinhaBancoHoras>& linhas, double salarioHora,
                               const TRegDomingosFeriados& mes,
                               const TPagaEmHoraExtra& pagaEmHoraExtra = {});
