/*
 * Works out the reference month and the dates it covers, from today's date or from a chosen month
 * and year.
 */
#include "payroll/processamento/periodoreferencia.h"
#include "core/base/datas.h"
#include <cmath>

TPeriodoReferencia PropoeMesReferencia(TDateTime hoje)
{
    int ano, mes, dia;
    DecodeDate(hoje, ano, mes, dia);
    TPeriodoReferencia p;
    p.Mes = mes - 1;
    p.Ano = ano;
    if (p.Mes == 0) {
        p.Mes = 12;
        p.Ano = ano - 1;
    }
    return p;
}

TPeriodoReferencia PeriodoReferencia(int mes, int ano, bool desdeJaneiro)
{
    TPeriodoReferencia p;
    p.Mes = mes;
    p.Ano = ano;
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    p.Inicio = desdeJaneiro ? EncodeDate(ano, 1, 1) : primeiro;
    // Fim is cut to a whole day, so it carries no time of day.
    p.Fim = std::trunc(UltimoDiaMes(primeiro));
    return p;
}
