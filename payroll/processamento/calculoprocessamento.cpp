#include "payroll/processamento/calculoprocessamento.h"
#include "core/numeros.h"
#include "shell/preferenciasoperacionais.h"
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

double ValorMinimoIR()
{
    double valor = 0;
    try {
        if (TryStrToFloat(FormataNumeroTexto(PreferenciaValorMinimoIR(), 2), valor)) return valor;
    } catch (const std::exception&) {
    }
    return StrToFloat(kPadraoValorMinimo);
}
