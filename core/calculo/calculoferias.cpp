/*
 * Counts days of absence and leave within a period and turns them into vacation days, avos and
 * notice values. Spans are clipped to the period by DiasNoPeriodo, which sums them, or
 * DiasCobertos, which merges them; the choice decides whether a day covered twice counts twice.
 * AvosDecimo and AvosFerias cut the period into slices first, by calendar month or by month from
 * the start day, and judge each slice on its counts. FaltasDescontaveis filters the absence
 * register through FaltaDevida before adding it up. Nothing is stored between calls, and periods
 * include both ends.
 */
#include "calculoferias.h"
#include "core/calculo/calculodatas.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include <algorithm>
#include <cmath>

namespace calculo {

// A real far date, not 0, lets the clipping below bring an open leave down to the period's end
// with no special case.
TDateTime FimAfastamentoAberto() { return EncodeDate(9999, 12, 31); }

int DiasNoPeriodo(const std::vector<TPeriodo>& spans, TDateTime inicio, TDateTime fim)
{
    const int ini = DiaInteiro(inicio), f = DiaInteiro(fim);
    int dias = 0;
    for (const auto& s : spans) {
        // The span is clipped to the period: 01/05 to 10/05 read against 05/05 to 31/05 leaves
        // 05/05 to 10/05, 6 days. A span wholly outside ends up with its end before its start and
        // adds nothing.
        const int de = std::max(ini, DiaInteiro(s.Inicio));
        const int ate = std::min(f, DiaInteiro(s.Fim));
        if (ate >= de) dias += ate - de + 1;
    }
    return dias;
}

int FaltasNoPeriodo(const std::vector<TDateTime>& faltas, TDateTime inicio, TDateTime fim)
{
    const int ini = DiaInteiro(inicio), f = DiaInteiro(fim);
    return int(std::count_if(faltas.begin(), faltas.end(), [&](TDateTime d) {
        return DiaInteiro(d) >= ini && DiaInteiro(d) <= f;
    }));
}

int DiasCobertos(const std::vector<TPeriodo>& spans, TDateTime inicio, TDateTime fim)
{
    const int ini = DiaInteiro(inicio), f = DiaInteiro(fim);
    std::vector<std::pair<int, int>> partes;
    for (const auto& s : spans) {
        const int de = std::max(ini, DiaInteiro(s.Inicio));
        const int ate = std::min(f, DiaInteiro(s.Fim));
        if (ate >= de) partes.emplace_back(de, ate);
    }
    // The merge below depends on this order: with starts ascending, one marker for the last day
    // counted is enough to tell what is new.
    std::sort(partes.begin(), partes.end());
    // Starting the marker the day before the period lets its first day count. For spans on days
    // 1-10 and 5-12 the first adds 10, the second only days 11 and 12, giving 12.
    int dias = 0, ultimo = ini - 1;
    for (const auto& [de, ate] : partes) {
        const int desde = std::max(de, ultimo + 1);
        if (ate >= desde) dias += ate - desde + 1;
        // The maximum keeps a short span inside a longer one from pulling the marker back, which
        // would count days again.
        ultimo = std::max(ultimo, ate);
    }
    return dias;
}

int DiasSobrepostos(const std::vector<TPeriodo>& spans, TDateTime inicio, TDateTime fim)
{
    // For days 1-10 and 5-12 the sum is 18 and the cover 12, so 6 days are counted twice.
    return DiasNoPeriodo(spans, inicio, fim) - DiasCobertos(spans, inicio, fim);
}

bool DiaCoberto(const std::vector<TPeriodo>& spans, TDateTime dia)
{
    return DiasCobertos(spans, dia, dia) > 0;
}

bool FaltaEmDiaDeTrabalho(TDateTime dia, const std::vector<TPeriodo>& afastamentos,
                          const std::vector<TDateTime>& feriados)
{
    if (DiaCoberto(afastamentos, dia)) return false;
    return std::none_of(feriados.begin(), feriados.end(),
                        [&](TDateTime feriado) { return DiaInteiro(feriado) == DiaInteiro(dia); });
}

bool FaltaDevida(const TFaltaDia& falta, const std::vector<TPeriodo>& afastamentos,
                 const std::vector<TDateTime>& feriados)
{
    return falta.DiaInteiro ? FaltaEmDiaDeTrabalho(falta.Data, afastamentos, feriados)
                            : !DiaCoberto(afastamentos, falta.Data);
}

TFaltasDescontadas FaltasDescontaveis(const std::vector<TFaltaDia>& faltas,
                                      const std::vector<TPeriodo>& afastamentos, TDateTime inicio, TDateTime fim,
                                      const std::vector<TDateTime>& feriados)
{
    const int ini = DiaInteiro(inicio), f = DiaInteiro(fim);
    const auto devida = [&](const TFaltaDia& d) { return FaltaDevida(d, afastamentos, feriados); };
    // Whether the rest day lost on `repouso` still follows from an absence on a day
    // of work; a loss whose absences are not on record stays as it was registered.
    const auto perdaMantida = [&](TDateTime repouso) {
        bool temCausa = false;
        // The search runs over the whole list, not just the period, so the caller must pass
        // earlier absences that may have cost a rest day inside it. One cause that still counts is
        // enough to keep the loss.
        for (const TFaltaDia& c : faltas) {
            if (!c.CustaRepouso || c.DtRepouso == 0 || DiaInteiro(c.DtRepouso) != DiaInteiro(repouso)) continue;
            temCausa = true;
            if (devida(c)) return true;
        }
        return !temCausa;
    };
    TFaltasDescontadas r;
    for (const TFaltaDia& d : faltas) {
        const int dia = DiaInteiro(d.Data);
        // This gate applies to the rest-day row too: a lost rest day that itself falls under a
        // leave is dropped before its cause is looked at.
        if (d.Justificada || dia < ini || dia > f || !devida(d)) continue;
        // The three tests are independent, so one row may add to more than one total.
        if (d.DiaInteiro) ++r.Dias;
        if (d.Horas != 0) r.Horas += d.Horas;
        if (d.PerdaRepouso && perdaMantida(d.Data)) ++r.Repousos;
    }
    return r;
}

std::vector<TPeriodo> PeriodosAquisitivosAte(TDateTime inicio, TDateTime limite, TDateTime fim)
{
    std::vector<TPeriodo> periodos;
    const TDateTime ate = std::trunc(fim);
    const TDateTime fimLimite = limite != 0 ? std::trunc(limite) : 0;
    const TDateTime origem = std::trunc(inicio);
    for (int anos = 0;; ++anos) {
        // Both ends are computed from the origin, not from the previous period. From 29/02/2020
        // the starts are 28/02 in 2021, 2022 and 2023 and again 29/02 in 2024; stepping from the
        // last start would stay on the 28th.
        const TDateTime p = IncrementaMes(origem, 12 * anos);
        const TDateTime q = IncrementaMes(origem, 12 * (anos + 1)) - 1;
        // The end moves a year forward each turn, so this test also ends the loop. A period ending
        // exactly on the closing date is left out.
        if (q >= ate) break;
        if (fimLimite != 0 && q >= fimLimite) break;
        periodos.push_back({p, q});
    }
    return periodos;
}

std::vector<TPeriodo> FatiasMesCalendario(TDateTime inicio, TDateTime fim)
{
    std::vector<TPeriodo> fatias;
    TDateTime d = DiaInteiro(inicio);
    const TDateTime f = DiaInteiro(fim);
    while (d <= f) {
        // From 20/01 to 10/03 the slices are 20/01 to 31/01, the whole of February, and 01/03 to
        // 10/03. An end before the start gives no slices.
        const TDateTime fimFatia = std::min(TDateTime(DiaInteiro(UltimoDiaMes(d))), f);
        fatias.push_back({d, fimFatia});
        d = fimFatia + 1;
    }
    return fatias;
}

std::vector<TPeriodo> FatiasMensais(TDateTime inicio, TDateTime fim)
{
    std::vector<TPeriodo> fatias;
    const TDateTime ini = DiaInteiro(inicio), f = DiaInteiro(fim);
    TDateTime d = ini;
    for (int k = 1; d <= f; ++k) {
        // Counting k months from the first day keeps the cut in place: from 31/01 in a common year
        // the slices start on 31/01, 28/02 and 31/03.
        const TDateTime proxima = IncrementaMes(ini, k);
        fatias.push_back({d, std::min(proxima - 1, f)});
        d = proxima;
    }
    return fatias;
}

int DiasLegaisFerias(double h)
{
    // The limits are strict: exactly 25 hours falls in the 18-day row, and 5 hours or fewer give
    // 8.
    if (h > 25) return 30;
    if (h > 22) return 18;
    if (h > 20) return 16;
    if (h > 15) return 14;
    if (h > 10) return 12;
    if (h > 5) return 10;
    return 8;
}

int DiasFerias(int faltas)
{
    if (faltas <= 5) return 30;
    if (faltas <= 14) return 24;
    if (faltas <= 23) return 18;
    if (faltas <= 32) return 12;
    return 0;
}

namespace {

// Part-time days by weekly hours; above 25 hours the part-time table gives its
// lowest value, 8.
int DiasParcial(double h)
{
    if (h > 25) return 8;
    return DiasLegaisFerias(h);
}

} // namespace

int DiasFeriasTrabalhoParcial(double faltas, double cargaHoraria)
{
    const int dias = DiasParcial(cargaHoraria);
    // The part-time table gives only even numbers from 8 to 18, so halving loses nothing. The
    // eighth day of absence is the first that halves.
    return faltas > 7 ? dias / 2 : dias;
}

double FatorFeriasProporcionais(int faltas)
{
    if (faltas <= 5) return 1;
    if (faltas <= 14) return 0.8;
    if (faltas <= 23) return 0.6;
    if (faltas <= 32) return 0.4;
    return 0;
}

double DiasFeriasProporcionais(double avos, int faltas)
{
    // These factors are the steps of DiasFerias over 30: 6 avos with 10 absences give 6 / 12 x 30
    // x 0.8 = 12 days.
    return avos / 12 * 30 * FatorFeriasProporcionais(faltas);
}

double FatorFeriasProporcionais2(int faltas, double cargaHoraria)
{
    int d = DiasParcial(cargaHoraria);
    if (faltas >= 8) d /= 2;
    // The factor is a share of 18 days, the full part-time entitlement, which
    // DiasFeriasProporcionais2 multiplies back in. At 20 hours the table gives 14, so 6 avos come
    // to 7 days.
    return d / 18.0;
}

double DiasFeriasProporcionais2(double avos, int faltas, double cargaHoraria)
{
    return avos / 12 * 18 * FatorFeriasProporcionais2(faltas, cargaHoraria);
}

TRegAvosDecimo AvosDecimo(const TAfastamentos& a, TDateTime inicio, TDateTime fim, bool suspensao)
{
    TRegAvosDecimo r;
    for (const auto& fatia : FatiasMesCalendario(inicio, fim)) {
        const int dias = DiaInteiro(fatia.Fim) - DiaInteiro(fatia.Inicio) + 1;
        const int f = FaltasNoPeriodo(a.Faltas, fatia.Inicio, fatia.Fim);
        // These per-cause counts feed the reported totals and may overlap; the test for the avo
        // uses the merged list built below instead.
        const int l = DiasNoPeriodo(a.LicencaMaternidade, fatia.Inicio, fatia.Fim);
        const int s = DiasNoPeriodo(a.AuxilioDoenca, fatia.Inicio, fatia.Fim);
        const int ac = DiasNoPeriodo(a.AcidenteTrabalho, fatia.Inicio, fatia.Fim);
        const int u = DiasNoPeriodo(a.LicencaNaoRemunerada, fatia.Inicio, fatia.Fim);
        const int t = suspensao ? DiasNoPeriodo(a.SuspensaoContrato, fatia.Inicio, fatia.Fim) : 0;
        // A day two of them cover is lost once.
        std::vector<TPeriodo> perdidos;
        // Each absence becomes a span of one day so that it can be merged with the leaves.
        for (TDateTime falta : a.Faltas) perdidos.push_back({falta, falta});
        for (const auto* lista : {&a.LicencaMaternidade, &a.AuxilioDoenca, &a.AcidenteTrabalho,
                                  &a.LicencaNaoRemunerada})
            perdidos.insert(perdidos.end(), lista->begin(), lista->end());
        if (suspensao) perdidos.insert(perdidos.end(), a.SuspensaoContrato.begin(), a.SuspensaoContrato.end());
        // In a 30-day month with sickness on days 1 to 10 and absences on days 5 and 20, 11 days
        // are lost and 19 remain, so the avo is earned. Adding up the causes would have taken 12.
        if (dias - DiasCobertos(perdidos, fatia.Inicio, fatia.Fim) >= 15) ++r.QtAvos;
        r.QtDiasTrabalhados += dias;
        r.QtDiasLicencaMaternidade += l;
        r.QtDiasLicencaNaoRemunerada += u;
        r.QtDiasAuxilioDoenca += s;
        r.QtDiasAuxilioAcidentario += ac;
        // Suspension has no total of its own: its days are reported among the absences, and only
        // when it was asked for.
        r.QtDiasFaltas += f + t;
    }
    return r;
}

int AvosFerias(const TAfastamentos& a, TDateTime inicio, TDateTime fim)
{
    int avos = 0, doencaAcidente = 0, remunerada = 0;
    for (const auto& fatia : FatiasMensais(inicio, fim)) {
        const int dias = DiaInteiro(fatia.Fim) - DiaInteiro(fatia.Inicio) + 1;
        const int u = DiasNoPeriodo(a.LicencaNaoRemunerada, fatia.Inicio, fatia.Fim);
        // Only unpaid leave weighs on a single month: 17 days of it in a 31-day month leave 14 and
        // the avo is lost.
        if (dias - u >= 15) ++avos;
        doencaAcidente += DiasNoPeriodo(a.AuxilioDoenca, fatia.Inicio, fatia.Fim)
                          + DiasNoPeriodo(a.AcidenteTrabalho, fatia.Inicio, fatia.Fim);
        remunerada += DiasNoPeriodo(a.LicencaRemunerada, fatia.Inicio, fatia.Fim);
    }
    // These limits apply to the whole period, so they can be tested only after the loop. Exactly
    // 180 or 30 days still keep the avos.
    if (doencaAcidente > 180 || remunerada > 30) return 0;
    return avos;
}

TRegCalculoFerias DiasFeriasPeriodo(const TAfastamentos& a, double cargaHoraria,
                                    TDateTime inicioPeriodo, TDateTime fimPeriodo,
                                    TDateTime inicioFerias, int diasConcedidos)
{
    TRegCalculoFerias r;
    const double h = cargaHoraria;
    r.Qt_Dias_Legais_Ferias = DiasLegaisFerias(h);
    int n = FaltasNoPeriodo(a.Faltas, inicioPeriodo, fimPeriodo);
    const int u = DiasNoPeriodo(a.LicencaNaoRemunerada, inicioPeriodo, fimPeriodo);
    int dias;
    if (h > 25) {
        // Unpaid leave days count like absences: 4 absences and 3 days of leave make 7, which
        // lowers 30 days to 24.
        dias = DiasFerias(n + u);
    } else {
        // Part-time work lost the reduction by absences with the labour reform.
        if (DiaInteiro(inicioFerias) >= DiaInteiro(EncodeDate(2017, 11, 11))) n = 0;
        dias = DiasFeriasTrabalhoParcial(n + u, h);
    }
    const int s = DiasNoPeriodo(a.AuxilioDoenca, inicioPeriodo, fimPeriodo);
    const int rem = DiasNoPeriodo(a.LicencaRemunerada, inicioPeriodo, fimPeriodo);
    // This comes after both tables because it overrides whatever they gave.
    if (s > 180 || rem > 30) dias = 0;

    r.Carga_Horaria = h;
    // For part-time vacations under the newer rule this reports 0 even when absences exist,
    // because n was cleared above; unpaid leave still counts towards the halving.
    r.Qt_Faltas_Periodo = n;
    r.Qt_Dias_Licenca_Nao_Remunerada = u;
    r.Qt_Dias_Auxilio_Doenca = s;
    r.Qt_Dias_Licenca_Remunerada = rem;
    r.Qt_Dias_Ferias = dias;
    // The balance goes negative when more was granted than is due: 24 due and 30 granted give -6.
    r.Saldo_Ferias = dias - diasConcedidos;
    return r;
}

TRegAvisoIndenizado AvisoIndenizado(int avosFerias, int avosDecimo, double valorAviso)
{
    TRegAvisoIndenizado r;
    r.AvosFerias = avosFerias;
    r.AvosDecimo = avosDecimo;
    if (avosFerias > 0) {
        r.Vr_Ferias = ArredondaValor(avosFerias / 12.0 * valorAviso, 2);
        // The third is taken from the vacation value already rounded, so the two printed amounts
        // agree: 1 avo of 3.000,00 gives 250,00 and 83,33.
        r.Vr_Ad_Ferias = ArredondaValor(r.Vr_Ferias / 3, 2);
    }
    if (avosDecimo > 0) r.Vr_Decimo = ArredondaValor(valorAviso * avosDecimo / 12, 2);
    return r;
}

} // namespace calculo
