/*
 * Works out acquisition periods by date, pairs stored vacation with periods that have none, merges
 * overtime averages and writes numbers for the memo. Dates are cut to whole days before they are
 * compared here, so a time of day cannot move a limit. Nothing is kept between calls;
 * AcumulaMediasHorasExtras changes its destination in place.
 */
#include "vacation_termination/rescisao/periodosferias.h"
#include "core/calculo/calculodatas.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include <cmath>

namespace rescisao {

namespace {

TDateTime Dia(TDateTime d) { return std::trunc(d); }

qint64 Centesimos(double percentual) { return qRound64(ArredondaValor(percentual, 2) * 100); }

} // namespace

TDateTime FimPeriodoAquisitivo(TDateTime inicio) { return calculo::IncrementaMes(Dia(inicio), 12) - 1; }

std::vector<calculo::TPeriodo> PeriodosAquisitivos(TDateTime inicio, TDateTime limite, TDateTime rescisao)
{
    return calculo::PeriodosAquisitivosAte(inicio, limite, rescisao);
}

bool PeriodoEmDobro(TDateTime fimPeriodo, TDateTime rescisao)
{
    // For a period ended on 31/12/2022, a termination on 31/12/2023 is not doubled and one on
    // 01/01/2024 is.
    return Dia(rescisao) > calculo::IncrementaMes(Dia(fimPeriodo), 12);
}

TDateTime AncoraPeriodo(TDateTime data, TDateTime rescisao)
{
    const int ano = RetornaAno(rescisao);
    const int mes = RetornaMes(data);
    int dia = RetornaDia(data);
    auto ancora = [&](int a) {
        TDateTime d = 0;
        // Each year starts again from the original day: 29/02/2020 against 10/01/2024 first gives
        // 29/02/2024, which is too late, then 28/02/2023.
        int x = dia;
        while (!TryEncodeDate(a, mes, x, d)) --x;
        return d;
    };
    TDateTime d = ancora(ano);
    if (d > Dia(rescisao)) d = ancora(ano - 1);
    return d;
}

TDateTime InicioPeriodoAberto(TDateTime inicio, TDateTime rescisao)
{
    const TDateTime origem = Dia(inicio);
    TDateTime s = origem;
    // Counting from origem rather than from s keeps a start on 29/02/2020 at 29/02/2024 instead of
    // sliding to 28/02 for good.
    for (int anos = 1; calculo::IncrementaMes(origem, 12 * anos) - 1 < Dia(rescisao); ++anos)
        s = calculo::IncrementaMes(origem, 12 * anos);
    return s;
}

std::vector<int> FeriasForaDoPeriodo(const std::vector<calculo::TPeriodo>& semFerias,
                                     const std::vector<calculo::TPeriodo>& gravadas)
{
    std::vector<int> escolhidas(semFerias.size(), -1);
    std::vector<bool> tomada(gravadas.size(), false);
    for (size_t i = 0; i < semFerias.size(); ++i) {
        const calculo::TPeriodo& p = semFerias[i];
        for (size_t j = 0; j < gravadas.size(); ++j) {
            const calculo::TPeriodo& g = gravadas[j];
            // Sharing a single day is enough to overlap.
            if (tomada[j] || Dia(g.Inicio) > Dia(p.Fim) || Dia(g.Fim) < Dia(p.Inicio)) continue;
            tomada[j] = true;
            escolhidas[i] = int(j);
            break;
        }
    }
    return escolhidas;
}

void AcumulaMediasHorasExtras(TRegArrayMediaHorasExtras& destino, const TRegArrayMediaHorasExtras& origem)
{
    for (int i = 0; i < origem.Quantidade(); ++i) {
        const QString periodo = origem.Periodo[i].trimmed().toUpper();
        const qint64 pc = Centesimos(origem.Percentual[i]);
        int j = 0;
        while (j < destino.Quantidade() &&
               !(destino.Periodo[j].trimmed().toUpper() == periodo && Centesimos(destino.Percentual[j]) == pc))
            ++j;
        // A match keeps the destination's own period and percentage; otherwise all five lists grow
        // together, since they share one index.
        if (j < destino.Quantidade()) {
            destino.QtHoras[j] += origem.QtHoras[i];
            destino.VrHoras[j] += origem.VrHoras[i];
            destino.VrDSR[j] += origem.VrDSR[i];
        } else {
            destino.Periodo << origem.Periodo[i];
            destino.Percentual << origem.Percentual[i];
            destino.QtHoras << origem.QtHoras[i];
            destino.VrHoras << origem.VrHoras[i];
            destino.VrDSR << origem.VrDSR[i];
        }
    }
}

QString TextoNumero(double valor)
{
    // Fifteen digits hide binary residue, so 0.1 + 0.2 reads "0,3".
    return QString::number(valor, 'g', 15).replace(u'.', Formato::SeparadorDecimal);
}

} // namespace rescisao
