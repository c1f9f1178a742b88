#include "events/acordos.h"
#include "core/base/numeros.h"

namespace calculo {

TReducaoJornada CalculaReducao(double salario, double cargaSemanal, double percentual)
{
    TReducaoJornada r;
    const double fator = 1 - percentual / 100;
    r.CargaMensalAtual = cargaSemanal * 5;
    r.SalarioReduzido = ArredondaValor(fator * salario, 2);
    r.CargaMensalReduzida = fator * r.CargaMensalAtual;
    return r;
}

} // namespace calculo
