/*
 * Hands the request unchanged to the data module, which decides which days are returned.
 */
#include "registers/dados/feriados_banco.h"
#include "core/dac/udac.h"

std::vector<TFeriadoRepouso> FeriadosDeRepouso(TfDAC& dac, const QString& matricula, TDateTime inicio,
                                               TDateTime fim)
{
    return dac.RecuperaFeriadosRepouso(matricula, inicio, fim);
}
