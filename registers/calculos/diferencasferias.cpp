/*
 * Re-values vacation rows and reports, per kind of pay, how much is still owed over what the
 * payslips paid. DiferencasFerias drives it: each row's paid items go into one Totais and its
 * recalculated vacation, one-third, allowance and doubled pay into another, and the two are
 * subtracted only after the last row. Dates are compared as whole days with both ends counted. The
 * calculated parts are rounded to cents before they are added up.
 */
#include "diferencasferias.h"
#include "core/calculo/calculodatas.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/base/preferenciasoperacionais.h"
#include <QDate>
#include <algorithm>

namespace {

double Arredonda2(double v) { return ArredondaValor(v, 2); }

int DiasDoMes(TDateTime d) { return ParaQDate(d).daysInMonth(); }

// Only the value is trimmed and upper-cased, so letra must be given in capitals.
bool Flag(const QString& valor, const char* letra) { return valor.trimmed().toUpper() == QLatin1String(letra); }

struct Totais {
    double Ferias = 0, Terco = 0, Abono = 0, TercoAbono = 0, Dobra = 0, TercoDobra = 0;
};

// Adds to t without clearing it, so successive rows accumulate. Items with other codes are
// ignored.
void SomaPagas(Totais& t, const QList<TRegSomaRubrica>& pagas)
{
    for (const auto& p : pagas) {
        const QString id = p.IdRubrica.trimmed();
        if (id == u"1.002" || id == u"1.013" || id == u"1.014" || id == u"1.015" || id == u"1.016" ||
            id == u"1.017" || id == u"1.018")
            t.Ferias += p.Valor;
        else if (id == u"1.003") t.Terco += p.Valor;
        else if (id == u"1.005") t.Abono += p.Valor;
        else if (id == u"1.022") t.TercoAbono += p.Valor;
        else if (id == u"1.020") t.Dobra += p.Valor;
        else if (id == u"1.021") t.TercoDobra += p.Valor;
    }
}

// An overpayment gives 0, never a negative difference: 950 due against 1000 paid is 0.
double Diferenca(double reavaliado, double pago) { return std::max(0.0, Arredonda2(reavaliado - pago)); }

// Each month's days at base / the days of that month, each month rounded on its
// own. Every month the stretch touches counts: 30 days from 31 January are 1 day
// of January, the whole of February and 1 day of March, not 29 days at March's rate.
double ValorPelosDiasDosMeses(double base, TDateTime inicio, TDateTime fim)
{
    const int ini = DiaInteiro(inicio), f = DiaInteiro(fim);
    double valor = 0;
    for (int dia = ini; dia <= f;) {
        const int fimMes = DiaInteiro(UltimoDiaMes(dia));
        const int dias = std::min(f, fimMes) - dia + 1;
        // With base 3100, 31 January to 1 March of a common year gives 100 + 3100 + 100 = 3300.
        valor += Arredonda2(base / DiasDoMes(dia) * dias);
        dia = fimMes + 1;
    }
    return valor;
}

} // namespace

// dias2 takes every day after the first month, even when the stretch reaches a third one: 31
// January to 1 March of a common year gives 1 and 29. An end before the start gives 0 and 0.
void ContaDiasMes(int& dias1, int& dias2, TDateTime fim, TDateTime inicio)
{
    const int ini = DiaInteiro(inicio), f = DiaInteiro(fim);
    dias1 = dias2 = 0;
    if (f < ini) return;
    const int fimMes = DiaInteiro(UltimoDiaMes(ini));
    dias1 = std::min(f, fimMes) - ini + 1;
    dias2 = std::max(0, f - fimMes);
}

double CalculaValorFeriasProporcional(const QString& flagESocial, double salario, TDateTime fim,
                                      TDateTime inicio)
{
    int dias1 = 0, dias2 = 0;
    ContaDiasMes(dias1, dias2, fim, inicio);
    // Anything but "N", an empty flag included, pays by thirtieths whatever the month's length: 30
    // days of 3100 are 3100, even across February.
    if (!Flag(flagESocial, "N")) return Arredonda2(salario / 30 * (dias1 + dias2));
    return ValorPelosDiasDosMeses(salario, inicio, fim);
}

// valorFerias must come without the averages, which are added here and would otherwise count
// twice.
double CalculaTercoFerias(int /*diasConcedidos*/, double mediaAdicionalNoturno, double mediaHorasExtras,
                          double valorFerias)
{
    return Arredonda2((valorFerias + mediaHorasExtras + mediaAdicionalNoturno) / 3);
}

double ValorAbono(int diasConcedidos, int diasConvertidos, const QString& modoAbono,
                  double mediaAdicionalNoturno, double mediaHorasExtras, double salario,
                  TDateTime fim, TDateTime inicio, bool observarESocial)
{
    if (diasConcedidos == 0 || diasConvertidos == 0 || modoAbono.trimmed().isEmpty() ||
        Flag(modoAbono, "NUL"))
        return 0;
    const double base = salario + mediaHorasExtras + mediaAdicionalNoturno;
    if (observarESocial && DiaInteiro(inicio) >= DiaInteiro(EncodeDate(2015, 10, 1)))
        return Arredonda2(base / 30 * diasConvertidos);
    // The sold days extend the stretch past the vacation's end, and a third of the whole is the
    // allowance. With base 3000, 1 to 20 April and 10 days sold run to 30 April: 3000 / 3 = 1000.
    const TDateTime fimAbono = DiaInteiro(fim) + diasConvertidos;
    return Arredonda2(ValorPelosDiasDosMeses(base, inicio, fimAbono) / 3);
}

double CalculaValorAbono(int diasConcedidos, int diasConvertidos, const QString& modoAbono,
                         double mediaAdicionalNoturno, double mediaHorasExtras, double salario,
                         TDateTime fim, TDateTime inicio)
{
    // The preference enters only here; ValorAbono depends on its arguments alone.
    return ValorAbono(diasConcedidos, diasConvertidos, modoAbono, mediaAdicionalNoturno, mediaHorasExtras,
                      salario, fim, inicio, PreferenciaObservarEsocial() == u"S");
}

double CalculaTerco(double valor) { return Arredonda2(valor / 3); }

TRegDiferencasFerias DiferencasFerias(const QList<TRegFeriasReavaliada>& linhas,
                                      const QString& flagESocial)
{
    TRegDiferencasFerias r;
    Totais pago, novo;
    for (const auto& l : linhas) {
        // Year, month and dates end up being those of the last row, while the totals cover all
        // rows.
        r.Ano = l.Ano;
        r.Mes = l.Mes;
        r.DtIniFerias = l.DtIniFerias;
        r.DtFimFerias = l.DtFimFerias;
        SomaPagas(pago, l.Pagas);

        const double ferias = CalculaValorFeriasProporcional(flagESocial, l.Salario, l.DtFimFerias,
                                                             l.DtIniFerias);
        // The averages go in whole, not shared by days.
        novo.Ferias += ferias + l.MediaHorasExtras + l.MediaAdicionalNoturno;
        const double terco = CalculaTercoFerias(l.QtDiasConcedidos, l.MediaAdicionalNoturno,
                                                l.MediaHorasExtras, ferias);
        novo.Terco += terco;
        if (!Flag(l.IcCalculoAbono, "NUL")) {
            const double abono = CalculaValorAbono(l.QtDiasConcedidos, l.QtDiasConvertidos, l.IcCalculoAbono,
                                                   l.MediaAdicionalNoturno, l.MediaHorasExtras, l.Salario,
                                                   l.DtFimFerias, l.DtIniFerias);
            novo.Abono += abono;
            novo.TercoAbono += CalculaTerco(abono);
        }
        // Granted after the granting period ran out: the pay is due twice. An
        // unknown acquisition end says nothing about that.
        if (DiaInteiro(l.DtFimPeriodoAquisitivo) > 0 &&
            DiaInteiro(l.DtIniFerias) > DiaInteiro(calculo::IncrementaMes(l.DtFimPeriodoAquisitivo, 12))) {
            // The limit day itself is not doubled: with an acquisition period ending 31/03/2023,
            // doubling begins with a start on 01/04/2024.
            novo.Dobra += ferias;
            novo.TercoDobra += terco;
        }
    }
    // Within one kind of pay, a row's excess offsets another row's shortfall; between kinds
    // nothing is offset.
    r.VrDifFerias = Diferenca(novo.Ferias, pago.Ferias);
    r.VrDifTerco = Diferenca(novo.Terco, pago.Terco);
    r.VrDifAbono = Diferenca(novo.Abono, pago.Abono);
    r.VrDifTercoAbono = Diferenca(novo.TercoAbono, pago.TercoAbono);
    r.VrDifDobra = Diferenca(novo.Dobra, pago.Dobra);
    r.VrDifTercoDobra = Diferenca(novo.TercoDobra, pago.TercoDobra);
    return r;
}

// The window is widened to whole months: a start on 15/03/2023 gives 01/03/2023 to 29/02/2024.
// inicio must be set first, since fim and divisor derive from it.
void PeriodoMediasFerias(TDateTime inicioAquisitivo, TDateTime& inicio, TDateTime& fim, int& divisor)
{
    inicio = PrimeiroDiaMes(inicioAquisitivo);
    fim = DiaInteiro(UltimoDiaMes(calculo::IncrementaMes(inicio, 11)));
    divisor = int(calculo::MesesEntre(RetornaAno(inicio), RetornaMes(inicio), RetornaAno(fim),
                                      RetornaMes(fim)).size());
}
