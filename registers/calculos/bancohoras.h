#pragma once
#include "core/base/datahora.h"
#include "registers/calculos/reflexodsr.h"
#include <QList>
#include <QString>
#include <functional>
#include <optional>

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

// ---------------------------------------------------------------- the month's split

// The first 40 overtime hours of a month are paid; only the hours beyond them may
// go to the hour bank (Lei Complementar nº 150/2015, art. 2º, § 5º, I).
constexpr double kHorasExtrasPagasMes = 40;

// Overtime hours of a day by kind, in the order a day's hours are counted: the day
// hours come before the night ones.
struct THorasExtrasDia {
    double Diurnas = 0;
    double Noturnas = 0;
    double DiurnasDobradas = 0;
    double NoturnasDobradas = 0;
    double Total() const;
};

// One day of the month with overtime.
struct TDiaHorasExtrasMes {
    TDateTime Data = 0;
    THorasExtrasDia Horas;
    bool BancoHoras = false;   // set aside for the hour bank ("Bco Horas")
    // What the bank already holds of a day set aside and the split must leave as it
    // is (a compensated row, or one stored before the rule); none: the split decides.
    std::optional<THorasExtrasDia> Guardadas;
};

struct TDivisaoDia {
    THorasExtrasDia Pagas;
    THorasExtrasDia Banco;
};

struct TDivisaoHorasExtrasMes {
    QList<TDivisaoDia> Dias;        // in the order of the days given
    double HorasMarcadasPagas = 0;  // hours of days set aside that are paid instead
};

// The month's overtime counted in date order, days not set aside included: the
// hours of a day set aside that fall within the month's first 40 are paid, the
// rest goes to the bank; a day not set aside is paid whole. Hours are taken to
// hundredths, as the bank and the posted overtime store them.
TDivisaoHorasExtrasMes DivideHorasExtrasMes(const QList<TDiaHorasExtrasMes>& dias);

// Whether the overtime posted for a day and period (`pagas` hours) already pays the
// hours a bank row holds of that period (`banco`): so it is, unless the day's saved
// overtime of the period (`dia`, none when the month is not saved) holds both, as
// on the day where the month's first 40 hours end.
bool BancoPagoEmHoraExtra(double banco, double pagas, std::optional<double> dia);
