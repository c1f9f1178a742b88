#include "bancohoras.h"
#include "core/base/numeros.h"
#include <QDate>

namespace {
double r2(double v) { return ArredondaValor(v, 2); }
} // namespace

TDateTime VencimentoBancoHoras(TDateTime data)
{
    return DeQDate(ParaQDate(data).addMonths(12));
}

QString PeriodoBancoHoras(const TRegLinhaBancoHoras& linha)
{
    return (linha.HeNoturnas > 0 || linha.HeNoturnasDobradas > 0) ? QStringLiteral("N")
                                                                  : QStringLiteral("D");
}

TRegBancoHoras ValorBancoHoras(const QList<TRegLinhaBancoHoras>& linhas, double salarioHora,
                               const TRegDomingosFeriados& mes,
                               const TPagaEmHoraExtra& pagaEmHoraExtra)
{
    TRegBancoHoras r;
    const auto soma = [&](double valor) {
        r.VrHorasExtras += valor;
        r.VrDSRHorasExtras += r2(ReflexoDSR(valor, mes));
    };
    for (const auto& l : linhas) {
        if (pagaEmHoraExtra && pagaEmHoraExtra(l.Data, PeriodoBancoHoras(l))) continue;
        const double w = salarioHora;
        const double normal = l.PcHoNormal / 100 + 1;
        const double dobrada = l.PcHoDobrada / 100 + 1;
        const double noturna = l.PcHoNoturna / 100 + 1;
        if (l.HeDiurnas > 0) soma(r2(w * l.HeDiurnas * normal));
        if (l.HeDiurnasDobradas > 0) soma(r2(w * l.HeDiurnasDobradas * dobrada));
        if (l.HeNoturnas > 0) soma(r2(normal * r2(l.HeNoturnas * 8 / 7) * noturna * w));
        if (l.HeNoturnasDobradas > 0) soma(r2(dobrada * r2(l.HeNoturnasDobradas * 8 / 7) * noturna * w));
    }
    // Sums of cents: rounding only drops the noise of the additions.
    r.VrHorasExtras = r2(r.VrHorasExtras);
    r.VrDSRHorasExtras = r2(r.VrDSRHorasExtras);
    return r;
}
