/*
 * Derives the hours and money of an overtime row or a month's night premium from plain arguments,
 * touching no stored data. ClassificaDiaHoraExtra supplies the kind of percentage that
 * CalculaValoresHoraExtra expects as pcAdicional, and both value functions convert night hours
 * through ReduzHorasNoturnas. Hours are rounded to two decimals before they are multiplied by
 * money, and each amount is rounded again, so changing the order of the roundings can move results
 * by a cent.
 */
#include "timekeeping/calculos/registrohoras.h"
#include "core/base/numeros.h"
#include <cmath>

namespace {
constexpr double kFatorNoturno = 1.142857142857142857;   // 8/7
double R2(double v) { return ArredondaValor(v, 2); }
} // namespace

// The floor drops the time of day, so the comparison is between whole dates.
bool DataHoraExtraAceita(TDateTime data) { return std::floor(data) >= EncodeDate(2013, 4, 3); }

bool MesAdicionalNoturnoAceito(int ano, int mes) { return ano > 2013 || (ano == 2013 && mes >= 4); }

// 7 clock hours become 8,00 and 1 becomes 1,14.
double ReduzHorasNoturnas(double horas) { return R2(horas * kFatorNoturno); }

TDiaHoraExtra ClassificaDiaHoraExtra(bool escala1236, bool temJornada, const QString& entrada1, bool feriado,
                                     const QString& diaSemana)
{
    TDiaHoraExtra d;
    // A text that starts with ";" has an empty first field and counts as no entry. A blank entry
    // means rest only for an employee who has a schedule other than 12x36; a holiday is enough by
    // itself.
    if ((!escala1236 && temJornada && (entrada1.trimmed().isEmpty() || entrada1.trimmed().startsWith(u';'))) ||
        feriado) {
        d.FeriadoOuFolga = true;
        d.PcAdicional = 100;
        return d;
    }
    // Sunday is the weekly rest: worked, it is paid as a rest day and says so.
    d.FeriadoOuFolga = diaSemana == QLatin1String("Domingo");
    d.PcAdicional = d.FeriadoOuFolga ? 100 : 50;
    return d;
}

double TValoresHoraExtra::VrTotal() const { return R2(VrHoras + VrReflexoDSR); }

TValoresHoraExtra CalculaValoresHoraExtra(const QString& periodo, double salarioHora, double pcAdicional,
                                          double pcNoturno, double qtHoras, bool habitual,
                                          const TRegDomingosFeriados& mes)
{
    TValoresHoraExtra v;
    // At 50 % the factor is 1,5. With 7 hours at 10,00, a day period gives 105,00; period "N" with
    // 20 % gives 8 x 1,5 x 1,2 x 10 = 144,00.
    const double fator = pcAdicional / 100 + 1;
    if (periodo.trimmed().toUpper() == QLatin1String("N")) {
        v.QtHorasNoturnas = ReduzHorasNoturnas(qtHoras);
        v.VrHoras = R2(fator * v.QtHorasNoturnas * (pcNoturno / 100 + 1) * salarioHora);
    } else {
        v.VrHoras = R2(fator * qtHoras * salarioHora);
    }
    // Half an hour is occasional work, not a habit the paid rest reflects.
    if (habitual && std::nearbyint(qtHoras) >= 1) v.VrReflexoDSR = R2(ReflexoDSR(v.VrHoras, mes));
    v.OJ394 = v.VrReflexoDSR != 0 ? QStringLiteral("1") : QStringLiteral("0");
    return v;
}

double HorasNoturnasPropostas(double contratuais, double realizaveis, double naoRealizadas, double atuais)
{
    double r = 0;
    // With 60 contractual hours, 80 planned and 20 lost, the ratio is 0,75 and the proposal 45.
    // The ratio itself is rounded, so one third counts as 0,33. The test on realizaveis also
    // prevents a division by zero.
    if (contratuais != 0 && realizaveis != 0) r = R2((realizaveis - naoRealizadas) / realizaveis);
    return r > 0 ? R2(contratuais * r) : atuais;
}

double TValoresAdicionalNoturno::VrTotal() const { return R2(VrAdicional + VrReflexoDSR); }

TValoresAdicionalNoturno CalculaValoresAdicionalNoturno(double qtHoras, double pcNoturno, double salarioHora,
                                                        bool naoCalcularDSR, const TRegDomingosFeriados& mes)
{
    TValoresAdicionalNoturno v;
    v.QtHorasNoturnas = ReduzHorasNoturnas(qtHoras);
    // Tested after rounding, so a tiny quantity also ends here, with Calculado still false and
    // OJ394 empty.
    if (v.QtHorasNoturnas == 0) return v;
    v.Calculado = true;
    // 8 night hours at 10,00 and 20 % give 16,00.
    v.VrAdicional = R2(pcNoturno / 100 * v.QtHorasNoturnas * salarioHora);
    if (!naoCalcularDSR) v.VrReflexoDSR = R2(ReflexoDSR(v.VrAdicional, mes));
    v.OJ394 = v.VrReflexoDSR != 0 ? QStringLiteral("1") : QStringLiteral("0");
    return v;
}

TRegDomingosFeriados MesDasContagens(int domingos, int feriados, int diasUteis)
{
    TRegDomingosFeriados m;
    m.Domingos = domingos;
    m.Feriados = feriados;
    // The working days go in only through the total: 4 Sundays, 1 holiday and 25 working days make
    // 30.
    m.DiasMes = domingos + feriados + diasUteis;
    return m;
}
