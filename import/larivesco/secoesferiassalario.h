#pragma once
#include "core/base/datahora.h"
#include <QString>

// The vacation and salary payment sections of the older product's export.

// The part of a vacation that falls after the month of its start.
struct RateioMesSeguinte {
    int Ano = 0;
    int Mes = 0;
    int Dias = 0;
    double INSSEmpregado = 0;
    double INSSEmpregador = 0;
    double BaseINSS = 0;
};
// Days after the start's month and the amounts in their proportion to the whole
// vacation, each rounded to the cent; all zeros when the vacation ends in the
// month it starts.
RateioMesSeguinte RateiaFeriasMesSeguinte(TDateTime inicio, TDateTime fim, double inssEmpregado,
                                          double inssEmpregador, double baseINSS);

// IC_CALCULO_ABONO of an imported vacation: "NUL" without allowance, "SB" when
// the allowance is at most 60% of the vacation pay, else "SBT".
QString CalculoAbonoImportado(double abono, double ferias);

// Registers "[PAGAMENTO_FERIAS]" and "[PAGAMENTO_SALARIO]".
void RegistraSecoesFeriasSalario();
