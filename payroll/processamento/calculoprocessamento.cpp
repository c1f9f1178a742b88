#include "payroll/processamento/calculoprocessamento.h"
#include <cmath>

void TCalculoProcessamento::LimpaVariaveis()
{
    prvMatricula.clear();
    prvNoEmpregado.clear();
}

int TempoServico(TDateTime admissao, TDateTime fimPeriodo)
{
    return DiaInteiro(fimPeriodo) - DiaInteiro(admissao) + 1;
}
