/*
 * Values a month's overtime, splits it between payment and the hour bank, and builds the SQL that
 * records it. Time card days with overtime are priced one by one and summed into a four-line
 * board, while negative balances add up to the shortfall. When hours are banked, the month is
 * divided and the board is summed again over the paid part alone. The situation text of a day
 * decides its path: a day marked for the bank is left out of the paid board and yields no overtime
 * rows. Nothing is executed here; the SQL is returned as text, and amounts are rounded to two
 * decimals at each pricing step.
 */
#include "timekeeping/calculos/apuracaoponto.h"
#include "core/base/numeros.h"
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kFatorNoturno = 1.142857142857142857;   // 8/7: 52 min 30 s make a night hour

double R2(double v) { return ArredondaValor(v, 2); }
// Turns clock hours into reduced night hours, rounded: 7.00 becomes 8.00 and 1.00 becomes 1.14.
// Apply it once, just before pricing, since a second pass would inflate the hours again.
double Noturnas(double horas) { return R2(horas * kFatorNoturno); }

// Qtd1 collects the hours by the clock and Qtd2 the hours paid, which differ for night work. The
// sums stay unrounded until Fecha runs.
void Soma(TLinhaQuadro& l, double horas, double horasPagas, double valor, double dsr)
{
    l.Qtd1 += horas;
    l.Qtd2 += horasPagas;
    l.Valor += valor;
    l.DSR += dsr;
}

// Run it once the last day is added. Sums of doubles carry binary residue, so each column is
// rounded first and the total is built from the rounded columns; the line therefore adds up as
// displayed.
void Fecha(TLinhaQuadro& l)
{
    l.Qtd1 = R2(l.Qtd1);
    l.Qtd2 = R2(l.Qtd2);
    l.Valor = R2(l.Valor);
    l.DSR = R2(l.DSR);
    l.Total = R2(l.Valor + l.DSR);
}

// A null percentage means the day had no hours of that kind, and it counts as 0.
double Percentual(const QVariant& v) { return v.isNull() ? 0 : v.toDouble(); }

QString Texto(const QString& s) { return TextoSQL(s.trimmed()); }
QString Numero(double v) { return ValorSQL2(R2(v), 2); }

} // namespace

// The percentage is an addition to the full hour: 50 % on 2 hours at 10.00 gives 1.5 * 2 * 10 =
// 30.00.
double ValorHorasDiurnas(double pcAdicional, double horas, double salarioHora)
{
    return R2((pcAdicional / 100 + 1) * horas * salarioHora);
}

double ValorHorasNoturnas(double pcAdicional, double pcNoturno, double horasNoturnasReduzidas, double salarioHora)
{
    return R2((pcAdicional / 100 + 1) * horasNoturnasReduzidas * (pcNoturno / 100 + 1) * salarioHora);
}

double ReflexoHorasExtras(double valor, const TRegDomingosFeriados& mes) { return R2(ReflexoDSR(valor, mes)); }

namespace {

// Clears the amounts alone; hours and percentages stay, which the banked rows depend on.
void ZeraValores(TDiaApuracao& a)
{
    a.VrHeDiurnas = a.DsrHeDiurnas = a.VrHeNoturnas = a.DsrHeNoturnas = 0;
    a.VrHeDiurnasDobradas = a.DsrHeDiurnasDobradas = a.VrHeNoturnasDobradas = a.DsrHeNoturnasDobradas = 0;
}

// The day's values by kind of its hours, with the percentages of the kinds it has.
void ValoraDia(TDiaApuracao& a, const TParametrosApuracao& p)
{
    const double w = p.SalarioHora;
    const double n = p.Percentuais.Normal, d = p.Percentuais.Dobrada, t = p.Percentuais.Noturna;
    // Starts from null percentages and zero amounts because a day can be valued a second time
    // after its hours were split. Without the reset, a kind of hour that went wholly to the bank
    // would leave its old figures on the paid row.
    a.PcHoNormal = a.PcHoDobrada = a.PcHoNoturna = QVariant();
    ZeraValores(a);
    if (a.HeDiurnas > 0) {
        a.PcHoNormal = n;
        a.VrHeDiurnas = ValorHorasDiurnas(n, a.HeDiurnas, w);
        a.DsrHeDiurnas = ReflexoHorasExtras(a.VrHeDiurnas, p.Mes);
    }
    // Night hours carry both the normal and the night percentage. The day keeps clock hours; the
    // conversion is made just for the price.
    if (a.HeNoturnas > 0) {
        a.PcHoNormal = n;
        a.PcHoNoturna = t;
        a.VrHeNoturnas = ValorHorasNoturnas(n, t, Noturnas(a.HeNoturnas), w);
        a.DsrHeNoturnas = ReflexoHorasExtras(a.VrHeNoturnas, p.Mes);
    }
    if (a.HeDiurnasDobradas > 0) {
        a.PcHoDobrada = d;
        a.VrHeDiurnasDobradas = ValorHorasDiurnas(d, a.HeDiurnasDobradas, w);
        a.DsrHeDiurnasDobradas = ReflexoHorasExtras(a.VrHeDiurnasDobradas, p.Mes);
    }
    // Same scheme as the normal night hours, with the doubled percentage in place of the normal
    // one.
    if (a.HeNoturnasDobradas > 0) {
        a.PcHoDobrada = d;
        a.PcHoNoturna = t;
        a.VrHeNoturnasDobradas = ValorHorasNoturnas(d, t, Noturnas(a.HeNoturnasDobradas), w);
        a.DsrHeNoturnasDobradas = ReflexoHorasExtras(a.VrHeNoturnasDobradas, p.Mes);
    }
}

// Trimmed because the text may carry padding, which would make the comparison fail and send a
// banked day to payment.
bool NoBanco(const TDiaApuracao& d) { return d.Situacao.trimmed() == SituacaoDia::BancoHoras; }

// The board's four lines over the days given; the shortfall is the caller's.
void SomaQuadro(TQuadroApuracao& q, const QList<TDiaApuracao>& dias)
{
    // Expects days already valued, since it adds up their stored amounts and prices nothing. Night
    // lines receive clock hours in the first quantity and reduced hours in the second; day lines
    // receive the same figure in both.
    for (const TDiaApuracao& a : dias) {
        if (a.HeDiurnas > 0) Soma(q.Diurnas, a.HeDiurnas, a.HeDiurnas, a.VrHeDiurnas, a.DsrHeDiurnas);
        if (a.HeNoturnas > 0) Soma(q.Noturnas, a.HeNoturnas, Noturnas(a.HeNoturnas), a.VrHeNoturnas, a.DsrHeNoturnas);
        if (a.HeDiurnasDobradas > 0)
            Soma(q.DiurnasDobradas, a.HeDiurnasDobradas, a.HeDiurnasDobradas, a.VrHeDiurnasDobradas,
                 a.DsrHeDiurnasDobradas);
        if (a.HeNoturnasDobradas > 0)
            Soma(q.NoturnasDobradas, a.HeNoturnasDobradas, Noturnas(a.HeNoturnasDobradas), a.VrHeNoturnasDobradas,
                 a.DsrHeNoturnasDobradas);
    }
    // The lines must be closed before the grand total, which adds their rounded totals.
    for (TLinhaQuadro* l : {&q.Diurnas, &q.Noturnas, &q.DiurnasDobradas, &q.NoturnasDobradas}) Fecha(*l);
    q.TotalGeral = R2(q.Diurnas.Total + q.Noturnas.Total + q.DiurnasDobradas.Total + q.NoturnasDobradas.Total);
}

} // namespace

// Decides which days enter the apuração: one positive kind of hour is enough.
bool TemHorasExtras(const TDiaPonto& dia)
{
    return dia.HeDiurnas > 0 || dia.HeNoturnas > 0 || dia.HeDiurnasDobradas > 0 || dia.HeNoturnasDobradas > 0;
}

// Copies the time card's facts and leaves percentages and amounts unset; ValoraDia fills them.
TDiaApuracao DiaApuracao(const TDiaPonto& dia)
{
    TDiaApuracao a;
    a.Matricula = dia.Matricula;
    a.Data = dia.Data;
    a.DiaSemana = dia.DiaSemana;
    a.Ocorrencia = dia.Ocorrencia;
    a.HeDiurnas = dia.HeDiurnas;
    a.HeNoturnas = dia.HeNoturnas;
    a.HeDiurnasDobradas = dia.HeDiurnasDobradas;
    a.HeNoturnasDobradas = dia.HeNoturnasDobradas;
    a.Situacao = dia.Situacao;
    a.SaldoHoras1 = dia.SaldoHoras1;
    a.SaldoHoras2 = dia.SaldoHoras2;
    return a;
}

TApuracaoMes ApuraHorasExtras(const QList<TDiaPonto>& dias, const TParametrosApuracao& p)
{
    TApuracaoMes r;
    double falta = 0;
    for (const TDiaPonto& dia : dias) {
        // Comes before the overtime test so that days without overtime count too. Each period
        // stands alone: balances of -0.50 and +1.00 give half an hour of shortfall, because the
        // surplus of one period does not cover the other.
        if (dia.SaldoHoras1 < 0) falta += dia.SaldoHoras1;
        if (dia.SaldoHoras2 < 0) falta += dia.SaldoHoras2;
        if (!TemHorasExtras(dia)) continue;
        TDiaApuracao a = DiaApuracao(dia);
        ValoraDia(a, p);
        r.Dias << a;
    }
    SomaQuadro(r.Quadro, r.Dias);
    // The sum is negative or zero, so the sign is turned to show the shortfall as a positive
    // quantity. The amount is then taken from the rounded hours.
    r.Quadro.HorasAtraso = R2(-falta);
    r.Quadro.TotalAtraso = r.Quadro.HorasAtraso * p.SalarioHora;
    return r;
}

// The tests run from the weakest to the strongest and the last match wins: any occurrence paints
// light blue, a rest day repaints it yellow, and a banked day turns magenta whatever its
// occurrence. With no match the default colours of the structure remain.
TCoresDia CoresDiaApuracao(const QString& ocorrencia, const QString& situacao)
{
    TCoresDia c;
    auto pinta = [&c](const QColor& fundo) {
        c.Fundo = fundo;
        c.Fonte = Qt::black;
    };
    if (!ocorrencia.trimmed().isEmpty()) pinta(QColor(0xA6, 0xCA, 0xF0));
    if (ocorrencia.trimmed() == Ocorrencia::Repouso) pinta(QColor(0xFF, 0xFF, 0x00));
    if (situacao.trimmed() == SituacaoDia::BancoHoras) pinta(QColor(0xFF, 0x00, 0xFF));
    return c;
}

// ---------------------------------------------------------------- the hour bank

namespace {

// Replaces all four kinds at once, so a kind absent from the given part drops to that part's value
// instead of keeping the whole day's hours.
void PoeHoras(TDiaApuracao& d, const THorasExtrasDia& h)
{
    d.HeDiurnas = h.Diurnas;
    d.HeNoturnas = h.Noturnas;
    d.HeDiurnasDobradas = h.DiurnasDobradas;
    d.HeNoturnasDobradas = h.NoturnasDobradas;
}

} // namespace

TDivisaoHorasExtrasMes DivideApuracaoMes(const QList<TDiaApuracao>& dias,
                                         const QMap<TDateTime, THorasExtrasDia>& guardadas)
{
    // Keeps the order and the number of the days given; DivideApuracao later pairs days and
    // divisions by position.
    QList<TDiaHorasExtrasMes> mes;
    for (const TDiaApuracao& d : dias) {
        TDiaHorasExtrasMes m;
        m.Data = d.Data;
        m.Horas = {d.HeDiurnas, d.HeNoturnas, d.HeDiurnasDobradas, d.HeNoturnasDobradas};
        m.BancoHoras = NoBanco(d);
        // The stored hours are looked up by whole day, so the map's keys must have no time of day.
        // A day not found keeps the default stored hours.
        const auto g = guardadas.constFind(std::trunc(d.Data));
        if (g != guardadas.constEnd()) m.Guardadas = *g;
        mes << m;
    }
    return DivideHorasExtrasMes(mes);
}

std::optional<TDiaApuracao> DiaPagoApuracao(const TDiaApuracao& dia, const TDivisaoDia& divisao)
{
    // A day not marked for the bank is paid as it stands, whatever the division says.
    if (!NoBanco(dia)) return dia;
    // No value at all tells the caller that the whole day went to the bank and needs no paid row.
    if (divisao.Pagas.Total() <= 0) return std::nullopt;
    TDiaApuracao d = dia;
    // The mark must go, or the paid part would still be taken for a banked day, left out of the
    // board and given no HORA_EXTRA row.
    d.Situacao.clear();
    // A day paid whole keeps its hours as the apuração valued them.
    if (divisao.Banco.Total() > 0) PoeHoras(d, divisao.Pagas);
    return d;
}

// Gives the day as the bank should hold it. If nothing of it is banked, it loses its mark; if all
// of it is, hours and balances stay untouched; only a split day has them rewritten.
TDiaApuracao DiaNoBancoApuracao(const TDiaApuracao& dia, const TDivisaoDia& divisao)
{
    TDiaApuracao d = dia;
    if (!NoBanco(dia)) return d;
    const double banco = divisao.Banco.Total();
    if (banco <= 0) {
        d.Situacao.clear();
        return d;
    }
    if (divisao.Pagas.Total() <= 0) return d;
    PoeHoras(d, divisao.Banco);
    // The banked hours are the day's last ones: the second period's first.
    d.SaldoHoras2 = std::min(std::max(0.0, dia.SaldoHoras2), banco);
    // The first period takes what the second could not cover, so the two balances add up to the
    // banked hours. With a second balance of 2.00, banking 2.50 leaves 2.00 there and 0.50 in the
    // first; banking 1.50 leaves 1.50 and 0. A negative second balance counts as 0.
    d.SaldoHoras1 = R2(banco - d.SaldoHoras2);
    return d;
}

// Rebuilds the month from its division. A split day becomes two rows with the same date, the paid
// part first and the banked part after it, so the result can have more rows than the input.
TApuracaoMes DivideApuracao(const TApuracaoMes& apuracao, const TDivisaoHorasExtrasMes& divisao,
                            const TParametrosApuracao& p)
{
    TApuracaoMes r;
    double banco = 0;
    // Position i must be the same day in both lists, as when the division was made from these very
    // days. The double bound keeps the index inside the shorter list.
    for (qsizetype i = 0; i < apuracao.Dias.size() && i < divisao.Dias.size(); ++i) {
        const TDiaApuracao& dia = apuracao.Dias[i];
        const TDivisaoDia& d = divisao.Dias[i];
        if (std::optional<TDiaApuracao> pago = DiaPagoApuracao(dia, d)) {
            // The paid part may hold fewer hours than the day did, so it is priced again from its
            // own hours.
            ValoraDia(*pago, p);
            r.Dias << *pago;
        }
        if (!NoBanco(dia) || d.Banco.Total() <= 0) continue;
        // Banked hours are valued when they are paid: here they keep the day's
        // percentages, which the bank stores, and no value.
        TDiaApuracao guardado = DiaNoBancoApuracao(dia, d);
        ZeraValores(guardado);
        banco += d.Banco.Total();
        r.Dias << guardado;
    }
    // The banked rows still carry their mark, which is what keeps them off the board here; their
    // hours are reported separately in HorasBanco.
    QList<TDiaApuracao> pagos;
    for (const TDiaApuracao& d : r.Dias)
        if (!NoBanco(d)) pagos << d;
    SomaQuadro(r.Quadro, pagos);
    // The shortfall comes from the time card's negative balances, which the division does not
    // touch, so it is carried over instead of being computed again.
    r.Quadro.HorasAtraso = apuracao.Quadro.HorasAtraso;
    r.Quadro.TotalAtraso = apuracao.Quadro.TotalAtraso;
    r.Quadro.HorasBanco = R2(banco);
    return r;
}

QString MensagemHorasExtrasPagas(double horas)
{
    // The 40 hours are fixed text; the figure inserted is the caller's count of marked hours that
    // will be paid.
    return QStringLiteral("As primeiras 40 horas extras do mês são pagas (LC 150/2015, art. 2º, § 5º, I): ") +
           FormatFloat(QStringLiteral("#,##0.00"), horas) +
           QStringLiteral(" das horas marcadas \"Bco Horas\" não vão para o banco de horas e serão pagas como "
                          "horas extras em \"Lançar Horas Extras\".");
}

QString MensagemHorasExtrasNoBanco(double lancadas, double banco)
{
    return QStringLiteral("Horas extras lançadas: ") + FormatFloat(QStringLiteral("#,##0.00"), lancadas) +
           QStringLiteral("; horas guardadas no banco de horas: ") + FormatFloat(QStringLiteral("#,##0.00"), banco) +
           u'.';
}

// ---------------------------------------------------------------- rows written

QList<THoraExtraLancada> HorasExtrasLancadasDia(const TDiaApuracao& dia, const TMesLancamento& mes)
{
    QList<THoraExtraLancada> linhas;
    // A banked day yields no row. A split day must therefore come in through its paid part, whose
    // mark was cleared.
    if (dia.Situacao.trimmed() == SituacaoDia::BancoHoras) return linhas;
    const QString ocorrencia = dia.Ocorrencia.trimmed();
    // Fills what the day and night rows have in common; the hours, percentages and amounts are set
    // afterwards by each branch.
    auto linha = [&](const QString& periodo) {
        THoraExtraLancada l;
        l.Matricula = dia.Matricula;
        l.Data = dia.Data;
        l.Periodo = periodo;
        l.IcFeriado = (ocorrencia == Ocorrencia::Feriado || ocorrencia == Ocorrencia::FeriadoCompensado)
                          ? QStringLiteral("S")
                          : QStringLiteral("N");
        l.DiaSemana = dia.DiaSemana;
        l.Ano = mes.Ano;
        l.Mes = mes.Mes;
        l.QtDomingosMes = mes.Contagens.Domingos;
        l.QtFeriadosMes = mes.Contagens.Feriados;
        l.QtDiasUteisMes = mes.Contagens.DiasUteis();
        l.SalarioHora = mes.SalarioHora;
        l.OJ394 = mes.OJ394 ? QStringLiteral("1") : QStringLiteral("0");
        return l;
    };
    // Both day kinds share the period "D" and both night kinds "N"; a day with
    // planned work has no doubled hours and a day without has only doubled ones.
    const bool diurnaDobrada = dia.HeDiurnasDobradas > 0;
    const double diurnas = diurnaDobrada ? dia.HeDiurnasDobradas : dia.HeDiurnas;
    // Hours of a day without planned work (a rest day, Sunday) are paid doubled, as a
    // holiday's: the row says it is one or the other.
    if (diurnas > 0) {
        THoraExtraLancada l = linha(QStringLiteral("D"));
        if (diurnaDobrada) l.IcFeriado = QStringLiteral("S");
        // The amounts are computed again from the percentage and the month's salary rather than
        // copied from the day, so the row agrees with the month data it records. For example, 4
        // doubled hours at 100 % and 10.00 give 80.00.
        l.PcAdicional = Percentual(diurnaDobrada ? dia.PcHoDobrada : dia.PcHoNormal);
        l.QtHoras = diurnas;
        l.VrHoras = ValorHorasDiurnas(l.PcAdicional, diurnas, mes.SalarioHora);
        l.VrReflexoDSR = ReflexoHorasExtras(l.VrHoras, mes.Contagens);
        linhas << l;
    }
    const bool noturnaDobrada = dia.HeNoturnasDobradas > 0;
    const double noturnas = noturnaDobrada ? dia.HeNoturnasDobradas : dia.HeNoturnas;
    if (noturnas > 0) {
        THoraExtraLancada l = linha(QStringLiteral("N"));
        // Same rule as for the day row: doubled hours mark the row as a holiday even when the
        // occurrence is not one.
        if (noturnaDobrada) l.IcFeriado = QStringLiteral("S");
        l.PcAdicional = Percentual(noturnaDobrada ? dia.PcHoDobrada : dia.PcHoNormal);
        l.PcNoturno = Percentual(dia.PcHoNoturna);
        l.QtHoras = noturnas;
        // The row records both measures, but the price uses the reduced one, so this must be set
        // before VrHoras. With 3.50 clock hours it is 4.00, and at 50 %, 20 % and 10.00 the value
        // is 1.5 * 4 * 1.2 * 10 = 72.00.
        l.QtHorasNoturnas = Noturnas(noturnas);
        l.VrHoras = ValorHorasNoturnas(l.PcAdicional, l.PcNoturno, l.QtHorasNoturnas, mes.SalarioHora);
        l.VrReflexoDSR = ReflexoHorasExtras(l.VrHoras, mes.Contagens);
        linhas << l;
    }
    return linhas;
}

QString InsereHoraExtraSQL(const THoraExtraLancada& l)
{
    // The values below are matched to the columns by position alone, so a new column needs its
    // value at the same place in the list. Numbers go out with two decimals.
    return QStringLiteral("insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, IC_FERIADO, DIA_SEMANA, ANO, MES, "
                          "QT_DOMINGOS_MES, QT_FERIADOS_MES, QT_DIAS_UTEIS_MES, SALARIO_HORA, PC_ADICIONAL, "
                          "PC_NOTURNO, QT_HORAS, QT_HORAS_NOTURNAS, VR_HORAS, VR_REFLEXO_DSR, OJ394) values (") +
           QStringList{ChaveSQL(l.Matricula),
                       DataSQL(l.Data),
                       Texto(l.Periodo),
                       Texto(l.IcFeriado),
                       Texto(l.DiaSemana),
                       QString::number(l.Ano),
                       QString::number(l.Mes),
                       QString::number(l.QtDomingosMes),
                       QString::number(l.QtFeriadosMes),
                       QString::number(l.QtDiasUteisMes),
                       Numero(l.SalarioHora),
                       Numero(l.PcAdicional),
                       Numero(l.PcNoturno),
                       Numero(l.QtHoras),
                       Numero(l.QtHorasNoturnas),
                       Numero(l.VrHoras),
                       Numero(l.VrReflexoDSR),
                       Texto(l.OJ394)}
               .join(QStringLiteral(", ")) +
           u')';
}

double HorasAtrasoLancaveis(double horas)
{
    // Rounding comes before the test, so a trace such as 0.004 hours becomes 0 and is not launched
    // as a shortfall. Negative hours also give 0.
    const double h = R2(horas);
    return h > 0 ? h : 0;
}

QString FiltroLinhaAtraso()
{
    // Tells a shortfall row from the other rows of FALTA: it has hours and is not a rest day. The
    // coalesce calls make a null quantity count as 0, which excludes the row, and a null rest flag
    // count as 'N', which keeps it.
    return QStringLiteral("coalesce(QT_HORAS, 0) <> 0 and coalesce(IC_REPOUSO, 'N') = 'N'");
}

QString CondicaoLinhaAtraso(int matricula, TDateTime ultimoDia)
{
    // The month's shortfall sits on a single date, its last day, so employee, date and filter
    // together find the row of an earlier launch.
    return QStringLiteral("MATRICULA = ") + ChaveSQL(matricula) + QStringLiteral(" and DATA = ") +
           DataSQL(ultimoDia) + QStringLiteral(" and ") + FiltroLinhaAtraso();
}

QString ComandoLancaAtraso(int matricula, TDateTime ultimoDia, double horas)
{
    // The delete goes before the insert, so launching again replaces the earlier row instead of
    // adding another. The new row has hours and IC_REPOUSO 'N', so the same filter finds it next
    // time. That holds just for a quantity other than zero, so pass hours that
    // HorasAtrasoLancaveis left above 0. The minutes come from the rounded hours: 1.25 hours are
    // written as 75.00.
    const double h = R2(horas);
    return QStringLiteral("delete from FALTA where ") + CondicaoLinhaAtraso(matricula, ultimoDia) +
           QStringLiteral(";\ninsert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, "
                          "DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) values (") +
           QStringList{ChaveSQL(matricula),
                       DataSQL(ultimoDia),
                       QStringLiteral("'N'"),
                       TextoSQL(QStringLiteral("Sem justificativa")),
                       QStringLiteral("'N'"),
                       DataSQL(ultimoDia),
                       Numero(h * 60),
                       Numero(h),
                       QStringLiteral("'N'")}
               .join(QStringLiteral(", ")) +
           QStringLiteral(");");
}

QString InserePontoSQL(const TDiaPonto& d, const TPercentuaisPonto& pc)
{
    // Year, month and day are taken from the date itself, so these columns cannot disagree with
    // DATA.
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(d.Data, ano, mes, dia);
    // Columns and values are paired by position here too. The three percentages come from the
    // parameter and are written on the row even when the day has no overtime, unlike the valued
    // day, which holds just those of the kinds it has.
    return QStringLiteral("insert into PONTO (MATRICULA, DATA, DIA_SEMANA, OCORRENCIA, ANO, MES, DIA, ENT_NOR_1, "
                          "SAI_NOR_1, ENT_NOR_2, SAI_NOR_2, ENT_REG_1, SAI_REG_1, ENT_REG_2, SAI_REG_2, "
                          "HO_PREVISTAS_1, HO_PREVISTAS_2, HO_REALIZADAS_1, HO_REALIZADAS_2, SALDO_HORAS_1, "
                          "SALDO_HORAS_2, HE_DIURNAS, HE_NOTURNAS, HE_DIURNAS_DOBRADAS, HE_NOTURNAS_DOBRADAS, "
                          "PC_HO_NORMAL, PC_HO_DOBRADA, PC_HO_NOTURNA, SITUACAO) values (") +
           QStringList{ChaveSQL(d.Matricula),
                       DataSQL(d.Data),
                       Texto(d.DiaSemana),
                       Texto(d.Ocorrencia),
                       QString::number(ano),
                       QString::number(mes),
                       QString::number(dia),
                       Texto(d.EntNor1),
                       Texto(d.SaiNor1),
                       Texto(d.EntNor2),
                       Texto(d.SaiNor2),
                       Texto(d.EntReg1),
                       Texto(d.SaiReg1),
                       Texto(d.EntReg2),
                       Texto(d.SaiReg2),
                       Numero(d.HoPrevistas1),
                       Numero(d.HoPrevistas2),
                       Numero(d.HoRealizadas1),
                       Numero(d.HoRealizadas2),
                       Numero(d.SaldoHoras1),
                       Numero(d.SaldoHoras2),
                       Numero(d.HeDiurnas),
                       Numero(d.HeNoturnas),
                       Numero(d.HeDiurnasDobradas),
                       Numero(d.HeNoturnasDobradas),
                       Numero(pc.Normal),
                       Numero(pc.Dobrada),
                       Numero(pc.Noturna),
                       Texto(d.Situacao)}
               .join(QStringLiteral(", ")) +
           u')';
}
