#pragma once
#include "core/base/datahora.h"
#include "core/calculo/calculoferias.h"
#include <QString>
#include <vector>

class TfDAC;

// What already keeps an employee away from work, as the registers hold it: the
// vacations processed (FERIAS_X), the leaves (AUXILIO_DOENCA, LICENCA_MATERNIDADE,
// LICENCA) and the absences. A day is vacation, leave, absence or worked, never
// two: the salary counts each day once, and the registers name what a new entry
// meets.
struct TAfastamentoRegistrado {
    enum class TTipo { Ferias, AuxilioDoenca, LicencaMaternidade, Licenca, Falta, Atraso };
    TTipo Tipo = TTipo::Ferias;
    QString TipoLicenca;   // of a LICENCA row: "01" work accident, "16" paid, "21" unpaid
    TDateTime Inicio = 0;
    TDateTime Fim = 0;     // an open leave runs to calculo::FimAfastamentoAberto

    // The salary does not pay its days: vacation (paid apart), sickness,
    // maternity, work accident and unpaid leave.
    bool ForaDoSalario() const;
    // Its place in a register, to the user: "férias de 01/07/2025 a 15/07/2025",
    // "falta em 05/12/2025".
    QString Descricao() const;
    // Whether it is the row a register is saving again (same kind and start).
    bool Mesmo(TTipo tipo, const QString& tipoLicenca, TDateTime inicio) const;
};

// The employee's vacations and leaves that reach a day from inicio to fim and, with
// `faltas`, the absences and lateness registered in those days; in start order.
// Vacations without dates (old imported rows) are not listed.
std::vector<TAfastamentoRegistrado> AfastamentosRegistrados(TfDAC& dac, const QString& matricula,
                                                            TDateTime inicio, TDateTime fim, bool faltas = false);
// Their periods, as the month's counts read them (one stored without an end still
// running); with `soForaDoSalario` only those the salary does not pay.
std::vector<calculo::TPeriodo> PeriodosAfastamento(const std::vector<TAfastamentoRegistrado>& afastamentos,
                                                   bool soForaDoSalario);
// The absence register's rows from inicio to fim, as the month's deductions read
// them.
std::vector<calculo::TFaltaDia> FaltasRegistradas(TfDAC& dac, const QString& matricula, TDateTime inicio,
                                                  TDateTime fim);

// The days of the contract from inicio to fim (one month's part of it) the salary
// does not pay, counted alike for the month's salary and for the balance of salary
// of a termination: the vacation, the leaves outside the salary (sickness,
// maternity, work accident, unpaid; one stored without an end still running) and
// the suspension agreements, a day two of them cover once (CLT art. 476).
struct TDiasSemSalario {
    int Ferias = 0;   // as given: the caller's vacation rows share them out
    int LicencaMaternidade = 0;
    int LicencaNaoRemunerada = 0;
    int AuxilioDoenca = 0;
    int AuxilioAcidentario = 0;
    int Suspensao = 0;
    int Sobrepostos = 0;   // days two of the counts above share
    // Every vacation, leave (a paid one too) and suspension reaching the part: no
    // absence on their days is deducted.
    std::vector<calculo::TPeriodo> Afastamentos;

    // The days off the salary, each once.
    int Total() const;
};
TDiasSemSalario DiasSemSalario(TfDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim, int ferias);

// The unjustified absences, lost rest days and late hours from inicio to fim the
// month deducts (calculo::FaltasDescontaveis), read alike for the salary and the
// termination: the register's rows, those of the week before too (they may have
// cost a rest day of the month), none on the days of `afastamentos` nor a whole
// day's absence on a holiday of the employee's paid rest.
calculo::TFaltasDescontadas FaltasDescontaveisMes(TfDAC& dac, const QString& matricula, TDateTime inicio,
                                                  TDateTime fim,
                                                  const std::vector<calculo::TPeriodo>& afastamentos);

// The question a register asks before keeping an entry that meets what is already
// registered: `entrada` says what is being saved ("O auxílio-doença de ... a ..."),
// `acao` what Yes does ("Salvar assim mesmo?").
QString PerguntaSobreposicao(const QString& entrada, const std::vector<TAfastamentoRegistrado>& encontrados,
                             const QString& acao);
