#pragma once
#include "core/base/datahora.h"

// The reference month of the salary and 13th-salary windows and the period it
// stands for. The salary window's period is the month itself; the 13th window's
// runs from 1 January of the year to the end of the chosen month.
struct TPeriodoReferencia {
    int Mes = 0;
    int Ano = 0;
    TDateTime Inicio = 0;   // first day of the period
    TDateTime Fim = 0;      // last day of the chosen month
};

// The month a window proposes when it opens: the month before today's (December of
// the year before in January). Only Mes and Ano are filled.
TPeriodoReferencia PropoeMesReferencia(TDateTime hoje);

// The period of a month and year; desdeJaneiro starts it on 1 January (13th
// salary). Throws Exception for a month outside 1..12 or a year outside 1..9999.
TPeriodoReferencia PeriodoReferencia(int mes, int ano, bool desdeJaneiro);
