#pragma once
#include "core/base/datahora.h"
#include "core/dac/registros.h"
#include <vector>

// Vacation entitlement, proportional vacation and the avos (twelfths) of vacation
// and 13th salary, over an employee's absences and leaves given as plain lists.
namespace calculo {

// A span of whole days, both ends included.
struct TPeriodo {
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
};

// The end a leave still running is read with: the sick-pay register keeps an open
// period as 31/12/9999, and a leave stored without an end runs as long.
TDateTime FimAfastamentoAberto();

// What kept the employee from working. A leave without an end date runs to
// FimAfastamentoAberto.
struct TAfastamentos {
    // Unjustified whole-day absences that did not cost the paid rest day.
    std::vector<TDateTime> Faltas;
    std::vector<TPeriodo> AuxilioDoenca;
    std::vector<TPeriodo> LicencaMaternidade;
    std::vector<TPeriodo> AcidenteTrabalho;
    std::vector<TPeriodo> LicencaRemunerada;
    std::vector<TPeriodo> LicencaNaoRemunerada;
    std::vector<TPeriodo> SuspensaoContrato;
};

// Days of the spans that fall from inicio to fim, both included.
int DiasNoPeriodo(const std::vector<TPeriodo>& spans, TDateTime inicio, TDateTime fim);
int FaltasNoPeriodo(const std::vector<TDateTime>& faltas, TDateTime inicio, TDateTime fim);
// A day is vacation, leave, absence or worked, never two: the days from inicio to
// fim that any of the spans covers, each counted once however many cover it.
int DiasCobertos(const std::vector<TPeriodo>& spans, TDateTime inicio, TDateTime fim);
// What a sum of the spans' days from inicio to fim counts more than once.
int DiasSobrepostos(const std::vector<TPeriodo>& spans, TDateTime inicio, TDateTime fim);
bool DiaCoberto(const std::vector<TPeriodo>& spans, TDateTime dia);

// One row of the absence register as the month's deductions read it.
struct TFaltaDia {
    TDateTime Data = 0;
    bool Justificada = false;
    bool DiaInteiro = false;     // an absence of the whole day (no hours)
    bool PerdaRepouso = false;   // the paid rest day an absence of the week cost
    double Horas = 0;            // lateness
    TDateTime DtRepouso = 0;     // of an absence: the rest day it costs (0 when none)
    bool CustaRepouso = false;   // of an absence: it costs that rest day
};
// Whether a whole day's absence on `dia` is one: the employee was due at work that
// day, which no leave or vacation (afastamentos) covers and which is no holiday of
// his paid rest (feriados; Lei 605/1949 art. 1 and 8), a day off already paid. The
// month's deductions, the vacation due and the avos count only such absences.
bool FaltaEmDiaDeTrabalho(TDateTime dia, const std::vector<TPeriodo>& afastamentos,
                          const std::vector<TDateTime>& feriados);

// Whether a registered row counts: a whole day's absence only on a day of work
// (FaltaEmDiaDeTrabalho), lateness on any day no leave or vacation covers. Lateness
// stands on a holiday: the time cards post a month's lateness on its last day.
bool FaltaDevida(const TFaltaDia& falta, const std::vector<TPeriodo>& afastamentos,
                 const std::vector<TDateTime>& feriados);

struct TFaltasDescontadas {
    int Dias = 0;        // whole-day absences
    int Repousos = 0;    // paid rest days lost
    double Horas = 0;    // late hours
};
// The unjustified absences, lost rest days and late hours from inicio to fim that
// the month deducts: none on a day a leave or vacation (afastamentos) covers, nor a
// whole day's absence on a holiday of the employee's paid rest (FaltaEmDiaDeTrabalho).
// A lost rest day goes too when every absence that cost it falls on such days (those
// may lie before inicio).
TFaltasDescontadas FaltasDescontaveis(const std::vector<TFaltaDia>& faltas,
                                      const std::vector<TPeriodo>& afastamentos, TDateTime inicio, TDateTime fim,
                                      const std::vector<TDateTime>& feriados = {});

// The acquisition periods counted from `inicio` by whole years (a start on 29/02
// does not drift), one after the other, that end before `fim` and, when `limite`
// is set (not 0), before it: the next restart of the counting starts periods of
// its own. The termination walks them so, and the restarts are weighed so.
std::vector<TPeriodo> PeriodosAquisitivosAte(TDateTime inicio, TDateTime limite, TDateTime fim);

// The period cut at month ends: the first slice runs to the end of its month, the
// last ends at fim.
std::vector<TPeriodo> FatiasMesCalendario(TDateTime inicio, TDateTime fim);
// The period cut in months counted from its start day (15/03 to 14/04, ...), the
// last slice ending at fim. Each slice starts the same day of a later month as the
// period (the month's last day when it is shorter), so the slices never drift.
std::vector<TPeriodo> FatiasMensais(TDateTime inicio, TDateTime fim);

// Vacation days by weekly hours, by absences, and for part-time work.
int DiasLegaisFerias(double cargaHoraria);
int DiasFerias(int faltas);
int DiasFeriasTrabalhoParcial(double faltas, double cargaHoraria);

// Proportional vacation: the factor by absences (1, 0,8, 0,6, 0,4, 0) and the
// days for some avos; the "2" forms are those of part-time work.
double FatorFeriasProporcionais(int faltas);
double DiasFeriasProporcionais(double avos, int faltas);
double FatorFeriasProporcionais2(int faltas, double cargaHoraria);
double DiasFeriasProporcionais2(double avos, int faltas, double cargaHoraria);

// 13th-salary avos: a calendar month earns one when at least 15 of its days in
// the period were not lost to absences, leaves or (when asked) suspension.
TRegAvosDecimo AvosDecimo(const TAfastamentos& a, TDateTime inicio, TDateTime fim, bool suspensao);
// Vacation avos: a month counted from the start day earns one when at least 15 of
// its days were not on unpaid leave; none at all when sickness and work accident
// exceed 180 days or paid leave exceeds 30.
int AvosFerias(const TAfastamentos& a, TDateTime inicio, TDateTime fim);

// Entitlement of an accrual period. inicioFerias: first day of the vacation (the
// part-time absence rule changed on 11/11/2017); diasConcedidos: days already
// granted for the period.
TRegCalculoFerias DiasFeriasPeriodo(const TAfastamentos& a, double cargaHoraria,
                                    TDateTime inicioPeriodo, TDateTime fimPeriodo,
                                    TDateTime inicioFerias, int diasConcedidos);

// Values earned during an indemnified notice period.
TRegAvisoIndenizado AvisoIndenizado(int avosFerias, int avosDecimo, double valorAviso);

} // namespace calculo
