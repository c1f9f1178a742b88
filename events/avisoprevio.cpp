#include "events/avisoprevio.h"
#include "core/calculo/calculodatas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include <cmath>

namespace calculo {

TAvisoPrevio CalculaAvisoPrevio(const TEntradaAvisoPrevio& e, const std::function<TDateTime(TDateTime)>& vencimento)
{
    TAvisoPrevio r;
    const TDateTime inicio = std::floor(e.Inicio);
    if (inicio < std::floor(e.Admissao)) {
        r.Recusado = TAvisoPrevio::Recusa::AntesAdmissao;
        return r;
    }
    if (e.FimContrato > 0 && inicio <= std::floor(e.FimContrato)) {
        r.Recusado = TAvisoPrevio::Recusa::ContratoExperiencia;
        return r;
    }
    const QString iniciativa = e.Iniciativa.trimmed().toUpper();
    const QString tipo = e.Tipo.trimmed().toUpper();
    const bool trabalhado = tipo == QLatin1String("TRABALHADO");
    const bool indenizado = tipo == QLatin1String("INDENIZADO");
    const bool empregado = iniciativa == QLatin1String("EMPREGADO");
    const bool empregador = iniciativa == QLatin1String("EMPREGADOR") || iniciativa == QLatin1String("AMBOS");
    r.DiasAviso = TfDAC::CalculaPrazoAvisoPrevio(e.TempoServico, e.Iniciativa, DateToStr(inicio));
    r.DiasCumpridos = r.DiasAviso;
    r.DiasCorridos = TfDAC::CalculaDiasCorridosAvisoPrevio(r.DiasAviso);
    r.DiaLocalData = trabalhado ? inicio - 1 : inicio;
    if (!(empregado || empregador) || !(trabalhado || indenizado)) return r;

    r.Calculado = true;
    if (empregado) r.DiasCorridos = 0;
    if (indenizado) {
        // Nobody serves an indemnified notice: its days are paid instead.
        if (empregado) r.DiasAviso = 0;
        r.Fim = inicio;
        r.DiasCumpridos = 0;
        r.DiasIndenizados = r.DiasAviso;
        r.FimAjustado = r.Fim;
    } else {
        r.CumpridosEditaveis = true;
        r.Fim = inicio + r.DiasAviso - 1;
        int cumpridos = 0;
        const QString texto = e.DiasCumpridos.trimmed();
        if (!texto.isEmpty() && !TryStrToInt(texto, cumpridos))
            throw Exception(QStringLiteral("'%1' não é um número inteiro válido.").arg(texto));
        if (cumpridos <= 0 || cumpridos > r.DiasAviso) cumpridos = r.DiasAviso;
        r.DiasCumpridos = cumpridos;
        r.DiasIndenizados = r.DiasAviso - cumpridos;
        r.FimAjustado = inicio + cumpridos - 1;
    }
    r.Pagamento = vencimento(r.FimAjustado + 10);
    return r;
}

} // namespace calculo
