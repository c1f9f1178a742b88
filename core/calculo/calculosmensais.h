#pragma once
#include "core/base/datahora.h"
#include "core/dac/registros.h"
#include <QString>
#include <vector>

// Month sums over recorded rows: overtime by premium, and the share of a vacation's
// amounts that belongs to one month.
namespace calculo {

// GPS payment code of a salary month: maternity-leave days with no employee INSS
// are paid under "1619", everything else under "1600".
QString CodigoGPSSalario(int diasLicencaMaternidade, double inssEmpregado);

// From the competence of October 2015 the household employer pays the INSS, the
// FGTS and the income tax in the eSocial guide (DAE); a GPS or DARF of such a
// competence would pay them a second time. The first day of the guides' DAE.
TDateTime InicioDAE();
// Whether the amounts of a competence (its month, or any day of it) are paid in the
// DAE: no GPS or DARF of it is to be paid.
bool GuiaNoDAE(int ano, int mes);
bool GuiaNoDAE(TDateTime competencia);

// The month whose salary DAE collects a 13th-salary instalment's FGTS, and the
// second's income tax: the first instalment's own month (it goes with the month's
// payroll), the second's December, whatever month it was paid in (the 13th's
// payroll closes in December), or the month of a termination in the same year
// from the instalment's month on (`mesRescisao`, 0 when there is none): the
// contract's last DAE is the termination's. parcela: 1 or 2.
int MesDAEDecimo(int parcela, int mes, int mesRescisao = 0);

struct TLinhaHoraExtra {
    QString Periodo;        // "D" or "N"
    double PcAdicional = 0;
    double PcNoturno = 0;
    double QtHoras = 0;
    double VrHoras = 0;
    double VrReflexoDSR = 0;
};
// Overtime grouped by premium percentage (PC_ADICIONAL + PC_NOTURNO, compared to
// 1/10000 of a percent) and period, ascending by percentage and then period.
TRegArrayHoraExtra AgrupaHorasExtras(const std::vector<TLinhaHoraExtra>& linhas);

// One vacation record as the month shares need it.
struct TLinhaFerias {
    TDateTime DtIniFerias = 0;
    TDateTime DtFimFerias = 0;
    double QtDiasFerias = 0;   // days granted less days sold
};
// Days of the vacation that fall in the month [primeiro, ultimo]. A vacation
// recorded under the month (continuacao false) is counted from its first day; one
// recorded under an earlier month that runs into this one from the month's first day.
int DiasFeriasNoMes(const TLinhaFerias& f, TDateTime primeiro, TDateTime ultimo, bool continuacao);
// The share of an amount of the whole vacation for some of its days; 0 when the
// vacation has no days.
double RateioFerias(double valor, double qtDiasFerias, int dias);
// Days of the vacation before the month that begins on primeiro.
int DiasFeriasAntesDoMes(const TLinhaFerias& f, TDateTime primeiro);
// The cents of an amount of the whole vacation that belong to one month: the
// amount of the days up to the month's end less that of the days before it, each
// rounded to the cent, so that the months of one vacation add up to the amount
// exactly. diasAntes and dias: the vacation's days before and in the month; days
// past qtDiasFerias count nothing. 0 when the vacation has no days.
double ParcelaFeriasMes(double valor, double qtDiasFerias, int diasAntes, int dias);

// What a monthly amount pays for the days from `inicio` to `fim`, both included,
// month by month: a whole calendar month pays the amount; a part of one its days
// over the month's own days, or over 30 where the employer keeps the commercial
// month. Not rounded; 0 when `fim` is before `inicio`.
double ValorMesAMes(double mensal, TDateTime inicio, TDateTime fim, bool mesComercial);

// The calendar days of an agreement, optionally only those inside [limiteIni,
// limiteFim] (a limit of 0 leaves that side open).
std::vector<TDateTime> DiasDoPeriodo(TDateTime inicio, TDateTime fim, TDateTime limiteIni = 0,
                                     TDateTime limiteFim = 0);

} // namespace calculo
