/*
 * Gathers the month-level arithmetic of payroll: which guide collects an amount, how overtime rows
 * add up, and how a vacation or a monthly amount splits over calendar months. The functions keep
 * no state between calls. Periods are handled as whole day numbers with both ends included, hence
 * the + 1 in the day counts. For a vacation crossing months, the day counters supply the before
 * and within figures that the cent-exact share takes.
 */
#include "calculosmensais.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace calculo {

QString CodigoGPSSalario(int diasLicencaMaternidade, double inssEmpregado)
{
    return diasLicencaMaternidade > 0 && inssEmpregado == 0 ? QStringLiteral("1619") : QStringLiteral("1600");
}

TDateTime InicioDAE() { return EncodeDate(2015, 10, 1); }

bool GuiaNoDAE(int ano, int mes)
{
    TDateTime primeiro = 0;
    // A year and month that form no date give false instead of an exception.
    return TryEncodeDate(ano, mes, 1, primeiro) && GuiaNoDAE(primeiro);
}

bool GuiaNoDAE(TDateTime competencia) { return DiaInteiro(competencia) >= DiaInteiro(InicioDAE()); }

int MesDAEDecimo(int parcela, int mes, int mesRescisao)
{
    if (parcela == 1) return mes;
    // A second instalment of month 11 goes to 11 with a termination in 11, but to 12 with one in
    // 5, which precedes it.
    return mesRescisao >= mes && mesRescisao > 0 ? mesRescisao : 12;
}

TRegArrayHoraExtra AgrupaHorasExtras(const std::vector<TLinhaHoraExtra>& linhas)
{
    struct Soma {
        double Percentual = 0, QtHoras = 0, VrHoras = 0, VrDSR = 0;
    };
    // Keyed by the percentage in ten-thousandths, so that stored values such as
    // 50 + 20 and 70 fall together.
    std::map<std::pair<long long, QString>, Soma> grupos;
    for (const auto& l : linhas) {
        const double pc = l.PcAdicional + l.PcNoturno;
        Soma& s = grupos[{std::llround(pc * 10000), l.Periodo.trimmed().toUpper()}];
        // Overwritten by each row of the group; the rounding below matches the key's, so the last
        // row's tiny difference doesn't show.
        s.Percentual = pc;
        s.QtHoras += l.QtHoras;
        s.VrHoras += l.VrHoras;
        s.VrDSR += l.VrReflexoDSR;
    }
    TRegArrayHoraExtra r;
    for (const auto& [chave, s] : grupos) {
        ++r.Quantidade;
        r.Periodo.push_back(chave.second);
        r.Percentual.push_back(std::llround(s.Percentual * 10000) / 10000.0);
        r.QtHoras.push_back(s.QtHoras);
        r.VrHoras.push_back(s.VrHoras);
        r.VrDSR.push_back(s.VrDSR);
    }
    return r;
}

int DiasFeriasNoMes(const TLinhaFerias& f, TDateTime primeiro, TDateTime ultimo, bool continuacao)
{
    const int fim = std::min(DiaInteiro(f.DtFimFerias), DiaInteiro(ultimo));
    const int ini = continuacao ? std::max(DiaInteiro(f.DtIniFerias), DiaInteiro(primeiro))
                                : DiaInteiro(f.DtIniFerias);
    return std::max(0, fim - ini + 1);
}

double RateioFerias(double valor, double qtDiasFerias, int dias)
{
    if (qtDiasFerias == 0) return 0;
    return valor / qtDiasFerias * dias;
}

int DiasFeriasAntesDoMes(const TLinhaFerias& f, TDateTime primeiro)
{
    // A vacation from 20/02/2023 to 10/03/2023 has 9 days before March, 20 to 28 February.
    const int ultimoAntes = std::min(DiaInteiro(f.DtFimFerias), DiaInteiro(primeiro) - 1);
    return std::max(0, ultimoAntes - DiaInteiro(f.DtIniFerias) + 1);
}

double ParcelaFeriasMes(double valor, double qtDiasFerias, int diasAntes, int dias)
{
    if (qtDiasFerias <= 0 || dias <= 0) return 0;
    const double antes = std::clamp<double>(diasAntes, 0, qtDiasFerias);
    const double ate = std::min(antes + dias, qtDiasFerias);
    // Each month rounded on its own would leave the sum a cent off, as 0,05 over
    // 15 and 15 days giving 0,03 twice.
    const double ateOFim = ArredondaValor(valor * ate / qtDiasFerias, 2);
    // With 0,05 over 30 days, the first 15 give 0,03 - 0 and the last 15 give 0,05 - 0,03 = 0,02.
    const double antesDoMes = ArredondaValor(valor * antes / qtDiasFerias, 2);
    // Subtracting two cent values can leave a binary residue, so the difference is rounded again.
    return ArredondaValor(ateOFim - antesDoMes, 2);
}

double ValorMesAMes(double mensal, TDateTime inicio, TDateTime fim, bool mesComercial)
{
    double valor = 0;
    for (int dia = DiaInteiro(inicio), ultimo = DiaInteiro(fim); dia <= ultimo;) {
        const int primeiroMes = DiaInteiro(PrimeiroDiaMes(dia));
        const int ultimoMes = DiaInteiro(UltimoDiaMes(dia));
        const int ate = std::min(ultimo, ultimoMes);
        const int dias = ate - dia + 1, diasMes = ultimoMes - primeiroMes + 1;
        // Tested first so that a full month of 31 or 28 days pays exactly the amount even over 30.
        // With 3000 from 16/01/2023 to 28/02/2023, commercial, January gives 3000 / 30 * 16 = 1600
        // and February 3000.
        if (dias == diasMes) valor += mensal;
        else valor += mensal / (mesComercial ? 30 : diasMes) * dias;
        dia = ate + 1;
    }
    return valor;
}

std::vector<TDateTime> DiasDoPeriodo(TDateTime inicio, TDateTime fim, TDateTime limiteIni,
                                     TDateTime limiteFim)
{
    int de = DiaInteiro(inicio), ate = DiaInteiro(fim);
    if (limiteIni != 0) de = std::max(de, DiaInteiro(limiteIni));
    if (limiteFim != 0) ate = std::min(ate, DiaInteiro(limiteFim));
    std::vector<TDateTime> dias;
    // Limits that don't meet the period leave de after ate, and the list comes back empty.
    for (int d = de; d <= ate; ++d) dias.push_back(d);
    return dias;
}

} // namespace calculo
