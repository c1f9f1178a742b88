/*
 * Splits a month's overtime between pay and hour bank, and values the bank credits still pending.
 * DivideHorasExtrasMes counts the whole month before deciding on a single day, ValorBancoHoras
 * turns pending rows into money plus DSR reflex, and BancoPagoEmHoraExtra tells whether a posting
 * already covers a bank row. Nothing is kept between calls.
 */
#include "bancohoras.h"
#include "core/base/numeros.h"
#include <QDate>
#include <algorithm>
#include <array>
#include <numeric>

namespace {
double r2(double v) { return ArredondaValor(v, 2); }

// The kinds of a day's hours in the order they are counted.
std::array<double*, 4> Tipos(THorasExtrasDia& h)
{
    return {&h.Diurnas, &h.Noturnas, &h.DiurnasDobradas, &h.NoturnasDobradas};
}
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
        // Seven night hours at 10.00, with 50% overtime and 20% night premium: 7 x 8/7 = 8.00
        // reduced hours, then 1.5 x 8 x 1.2 x 10 = 144.00.
        if (l.HeNoturnas > 0) soma(r2(normal * r2(l.HeNoturnas * 8 / 7) * noturna * w));
        if (l.HeNoturnasDobradas > 0) soma(r2(dobrada * r2(l.HeNoturnasDobradas * 8 / 7) * noturna * w));
    }
    // Sums of cents: rounding only drops the noise of the additions.
    r.VrHorasExtras = r2(r.VrHorasExtras);
    r.VrDSRHorasExtras = r2(r.VrDSRHorasExtras);
    return r;
}

double THorasExtrasDia::Total() const { return r2(Diurnas + Noturnas + DiurnasDobradas + NoturnasDobradas); }

TDivisaoHorasExtrasMes DivideHorasExtrasMes(const QList<TDiaHorasExtrasMes>& dias)
{
    TDivisaoHorasExtrasMes r;
    r.Dias.resize(dias.size());
    QList<int> ordem(dias.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // Sorting indices rather than days lets each result go back to its day's position in the
    // input; days of the same date keep the order given.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return dias[a].Data < dias[b].Data; });

    double contadas = 0;
    for (int i : ordem) {
        const TDiaHorasExtrasMes& dia = dias[i];
        THorasExtrasDia horas = dia.Horas, guardadas = dia.Guardadas.value_or(THorasExtrasDia{});
        TDivisaoDia& divisao = r.Dias[i];
        const auto h = Tipos(horas), g = Tipos(guardadas), pagas = Tipos(divisao.Pagas), banco = Tipos(divisao.Banco);
        for (size_t k = 0; k < h.size(); ++k) {
            const double total = std::max(0.0, r2(*h[k]));
            const double livres = std::max(0.0, r2(kHorasExtrasPagasMes - contadas));
            // Banked hours use up the limit like paid ones. With 38 hours counted, a 5-hour day
            // set aside finds 2 free: 2 are paid, 3 go to the bank, and the count moves to 43.
            contadas = r2(contadas + total);
            if (!dia.BancoHoras) *banco[k] = 0;
            else if (dia.Guardadas) *banco[k] = std::clamp(r2(*g[k]), 0.0, total);
            else *banco[k] = r2(total - std::min(total, livres));
            *pagas[k] = r2(total - *banco[k]);
            if (dia.BancoHoras) r.HorasMarcadasPagas = r2(r.HorasMarcadasPagas + *pagas[k]);
        }
    }
    return r;
}

bool BancoPagoEmHoraExtra(double banco, double pagas, std::optional<double> dia)
{
    // With 5 hours saved, 3 banked and 2 posted fit, so the bank row is still owed; 3 banked and 5
    // posted make 8, so the posting already pays them.
    return !dia || r2(banco + pagas) > r2(*dia);
}
