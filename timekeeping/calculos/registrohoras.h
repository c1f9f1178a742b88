#pragma once
#include "core/base/datahora.h"
#include "registers/calculos/reflexodsr.h"
#include <QString>

// The arithmetic of the overtime and night-premium registers: what a typed row of
// HORA_EXTRA or ADICIONAL_NOTURNO derives from its day or month, without a window.

// Household overtime is owed from the constitutional amendment (PEC 66/2012): a
// day before 03/04/2013, or a month before April 2013, is refused.
bool DataHoraExtraAceita(TDateTime data);
bool MesAdicionalNoturnoAceito(int ano, int mes);

// Clock hours worked at night count 8/7: 52 min 30 s make a night hour.
double ReduzHorasNoturnas(double horas);

// The kind of day and the percentage of overtime worked on it.
struct TDiaHoraExtra {
    bool FeriadoOuFolga = false;   // IC_FERIADO 'S'
    double PcAdicional = 50;
};
// escala1236: the employee's schedule is the 12x36 shift; temJornada: it has one;
// entrada1: the schedule's first entry for the weekday (empty when that weekday
// has no row); feriado: a national or municipal holiday; diaSemana: "Domingo"...
// A weekday without planned work counts as a rest day; a Sunday, the weekly rest,
// pays 100 % and is a rest day too, also where the schedule works it. A day paid
// at 100 % is always "Feriado ou Folga".
TDiaHoraExtra ClassificaDiaHoraExtra(bool escala1236, bool temJornada, const QString& entrada1, bool feriado,
                                     const QString& diaSemana);

// Values of a day's overtime. periodo 'N' converts the hours to night hours and
// adds the night percentage. The reflex on the paid rest is owed on habitual
// overtime of at least one hour (the hours rounded half to even), and OJ394 is
// "1" exactly when there is a reflex. A month without working days cannot carry
// a reflex: ReflexoDSR refuses it.
struct TValoresHoraExtra {
    double QtHorasNoturnas = 0;
    double VrHoras = 0;
    double VrReflexoDSR = 0;
    QString OJ394;
    double VrTotal() const;
};
TValoresHoraExtra CalculaValoresHoraExtra(const QString& periodo, double salarioHora, double pcAdicional,
                                          double pcNoturno, double qtHoras, bool habitual,
                                          const TRegDomingosFeriados& mes);

// Night hours proposed for a month: the contractual hours cut in proportion to the
// planned night hours that fell on absence days; the hours already there when the
// schedule gives no proportion.
double HorasNoturnasPropostas(double contratuais, double realizaveis, double naoRealizadas, double atuais);

// Values of a month's night premium. Calculado is false when the hours reduce to
// nothing: the row then keeps the values it had.
struct TValoresAdicionalNoturno {
    bool Calculado = false;
    double QtHorasNoturnas = 0;
    double VrAdicional = 0;
    double VrReflexoDSR = 0;
    QString OJ394;
    double VrTotal() const;
};
TValoresAdicionalNoturno CalculaValoresAdicionalNoturno(double qtHoras, double pcNoturno, double salarioHora,
                                                        bool naoCalcularDSR, const TRegDomingosFeriados& mes);

// A month's counts as the row stores them (Sundays, holidays, working days).
TRegDomingosFeriados MesDasContagens(int domingos, int feriados, int diasUteis);
