#include "registers/dados/feriados_banco.h"
#include "core/dac/udac.h"

std::vector<TFeriadoRepouso> FeriadosDeRepouso(TfDAC& dac, const QString& matricula, TDateTime inicio,
                                               TDateTime fim)
{
    return dac.RecuperaFeriadosRepouso(matricula, inicio, fim);
}

std::vector<TDateTime> DatasFeriados(const std::vector<TFeriadoRepouso>& feriados)
{
    std::vector<TDateTime> r;
    r.reserve(feriados.size());
    for (const TFeriadoRepouso& f : feriados) r.push_back(f.Data);
    return r;
}
