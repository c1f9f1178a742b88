#pragma once
#include "timekeeping/calculos/diaponto.h"
#include <QList>
#include <QStringList>
#include <optional>

// The 12x36 shift: one twelve-hour shift, then thirty-six hours of rest, so the
// plain days of a month alternate work and "Folga". Days of leave, sick pay or
// maternity leave take no turn; a holiday takes its turn like any day, the regime
// compensating it (LC 150, art. 10, par. 1); a registered absence shows "Falta" on
// the turn it falls on.

// The turn the next plain day takes.
enum class TTurno1236 {
    AntesDoInicio,   // before the first work day of the month: the employee rests
    Trabalho,
    Folga,
};

// From the first work day on, the next plain day is a work day.
void ReiniciaEscala(TTurno1236& turno);
// The occurrence of one day by its facts and the turn it may take; a plain day
// passes the turn on. The weekday of the facts plays no part.
QString RetornaOcorrenciaDia(const TFatosDia& fatos, TTurno1236& turno);

// Where the alternation of a month starts: a first work day inside the month
// (day of the month), or else the turn of its first plain day.
struct TInicioEscala1236 {
    int DiaReinicio = 0;
    TTurno1236 Turno = TTurno1236::Trabalho;
};
struct TEscalaMes1236 {
    QStringList Ocorrencias;      // one per day, from the 1st
    int PrimeiroDiaTrabalho = 0;  // day of the month of the first work turn (an absence on it too); 0: none
};
TEscalaMes1236 AlternaEscala1236(const QList<TFatosDia>& dias, const TInicioEscala1236& inicio);

// The turn the month after this one starts with, from its days as the grid holds
// them: the last work or "Folga" day decides, and each absence after it took a
// turn. None when the month has neither.
std::optional<TTurno1236> TurnoSeguinte1236(const QList<TDiaPonto>& mes);

// The typed shift of a day against its plan ("Registrar"), first pair only:
// realized hours, balance and overtime split by the 12x36 rule. A day with an
// occurrence (a rest day; a holiday in a month saved before holidays took their
// turn) pays every hour doubled; a day without plan takes its typed times as the
// plan. Day and night results of opposite signs set each other off.
void ApuraTurno1236(const TPainelDia& painel, TDiaPonto& dia);

// Night hours (22:00 to 05:00, clock time) of the shifts the month shows worked,
// which earn the night premium.
double HorasAdicionalNoturno1236(const QList<TDiaPonto>& dias);

// Colours of a row of the per-day table: any occurrence sky blue, "Folga" yellow,
// a day flagged for the hour bank fuchsia.
TCoresDia CoresDiaApuracao1236(const QString& ocorrencia, const QString& situacao);
