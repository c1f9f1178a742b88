/*
 * Adds up an employee's overtime, night premium, transport vouchers, vacation shares and
 * termination credits, and spreads agreement periods out as one row per day. An employee key goes
 * through Chave before it reaches a statement, and a refused key ends in zeros or an empty result.
 * The overtime, premium and voucher methods mainly build a condition or an expression and leave
 * the summing to a shared helper. The vacation methods read twice, first or last the rows filed
 * under the month itself and separately those filed earlier that reach into it, and split the
 * stored amounts by days through the calculo functions. The agreement methods return nothing: they
 * leave their rows in the module's memory tables, positioned on the first one.
 */
#include "udac.h"
#include "core/calculo/calculosmensais.h"
#include "core/base/datas.h"
#include "core/dac/udac_interno.h"

using udac::Chave;
using udac::Dia;

namespace {

// Passed as ATrans where a method takes no usable one from its caller: kPadrao for the vacation
// figures of RecuperaFeriasMes, kUpdate for the termination credits and the agreement rows.
const QString kPadrao = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");

// Year and month of a reference; false when either is not a whole number.
bool AnoMes(const QString& AAno, const QString& AMes, int& ano, int& mes)
{
    // Both texts are tested before anything is written, so on false the caller's ano and mes keep
    // the values they had.
    QString a, m;
    if (!Chave(AAno, a) || !Chave(AMes, m)) return false;
    ano = a.toInt();
    mes = m.toInt();
    return true;
}

// Vacation rows filed under a month before ano/mes whose dates reach into the
// month [primeiro, ultimo]. A row files every day after its start's month under
// the month of its end, so a 30-day vacation from 31 January also fills the whole
// of February, which has no row of its own. semDatas: also the rows without
// dates whose following month is this one.
QString FiltroFeriasAnteriores(int ano, int mes, TDateTime primeiro, TDateTime ultimo, bool semDatas = false)
{
    // The usual overlap test: the vacation starts no later than the month's last day and ends no
    // earlier than its first. For February 2023, a vacation from 31/01 to 01/03 passes, as 31/01
    // <= 28/02 and 01/03 >= 01/02. A null date fails the comparison, which is why rows without
    // dates need a branch of their own.
    const QString porDatas = QStringLiteral("DT_INI_FERIAS <= %1 and DT_FIM_FERIAS >= %2")
                                 .arg(DataSQL(ultimo), DataSQL(primeiro));
    // Rows filed under the month itself are left out because the callers read them with a separate
    // condition and would otherwise count them twice. For 2/2023 this keeps the rows of 2022 and
    // before, plus January 2023. The text starts with "and", so it has to follow an existing
    // condition, and its alternatives stay in brackets so that an "or" cannot reach past the
    // employee's condition.
    return QStringLiteral("    and (ANO < %1 or (ANO = %1 and MES < %2))").arg(ano).arg(mes) +
           (semDatas ? QStringLiteral("    and ((%1)      or ((DT_INI_FERIAS is null or DT_FIM_FERIAS is null)"
                                      " and ANO_SEGUINTE = %2 and MES_SEGUINTE = %3))")
                           .arg(porDatas)
                           .arg(ano)
                           .arg(mes)
                     : QStringLiteral("    and ") + porDatas);
}

} // namespace

// ---- overtime and night premium

TRegArrayHoraExtra TfDAC::RecuperaRegArrayHoraExtra(const QString& AMatricula, const QString& AAnoRef,
                                                    const QString& AMesRef, const QString& ATrans)
{
    // A key, year or month that Chave refuses gives an empty array, the same answer as a month
    // without overtime.
    QString k, ano, mes;
    if (!Chave(AMatricula, k) || !Chave(AAnoRef, ano) || !Chave(AMesRef, mes)) return {};
    // Grouped here, by the percentage to a ten-thousandth: stored sums such as
    // 50 + 20 and 70 are never compared for equality in SQL.
    std::vector<calculo::TLinhaHoraExtra> linhas;
    // The fields are read by position below, so the order of the selected columns must match the
    // order of the members filled in TLinhaHoraExtra. The rows reach AgrupaHorasExtras sorted by
    // date and then by period.
    const std::unique_ptr<TADQuery> q =
        AbreConsulta(QStringLiteral(" select PERIODO, PC_ADICIONAL, PC_NOTURNO, QT_HORAS, VR_HORAS, VR_REFLEXO_DSR "
                                    "  from HORA_EXTRA  where MATRICULA = ?    and ANO = cast(? as integer)"
                                    "    and MES = cast(? as integer)  order by DATA, PERIODO "),
                     {k.toInt(), ano.toInt(), mes.toInt()}, ATrans);
    for (q->First(); !q->Eof(); q->Next())
        linhas.push_back({q->Fields(0)->AsString(), q->Fields(1)->AsFloat(), q->Fields(2)->AsFloat(),
                          q->Fields(3)->AsFloat(), q->Fields(4)->AsFloat(), q->Fields(5)->AsFloat()});
    return calculo::AgrupaHorasExtras(linhas);
}

// Sums the overtime rows that meet ACondicao. The condition is joined to the statement as it
// stands, so callers build it from keys accepted by Chave, converted dates and fixed literals.
// Both public forms, by month and by dates, end here.
TRegHoraExtra TfDAC::SomaHorasExtras(const QString& ACondicao, const QString& ATrans)
{
    TRegHoraExtra r;
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    // An aggregate without "group by" returns one row even when nothing matches, with null sums;
    // coalesce turns those into 0, so a period without overtime reads as zeros.
    q->SetSQLText(QStringLiteral(" select coalesce(sum(QT_HORAS), 0), coalesce(sum(QT_HORAS_NOTURNAS), 0), "
                                 "coalesce(sum(VR_HORAS), 0), coalesce(sum(VR_REFLEXO_DSR), 0) "
                                 "  from HORA_EXTRA  where ") +
                  ACondicao);
    q->Open();
    if (!q->IsEmpty()) {
        r.QtHoras = q->Fields(0)->AsFloat();
        r.QtHorasNoturnas = q->Fields(1)->AsFloat();
        r.VrHoras = q->Fields(2)->AsFloat();
        r.VrReflexoDSR = q->Fields(3)->AsFloat();
    }
    return r;
}

namespace {

// Gives the period as a quoted SQL literal, looking at the first letter alone and in either case.
// " d" and "Diurno" give 'D'; any other text, an empty one included, gives 'N'. The caller's text
// itself therefore does not enter the statement.
QString Periodo(const QString& APeriodo)
{
    return APeriodo.trimmed().left(1).toUpper() == QLatin1String("D") ? QStringLiteral("'D'") : QStringLiteral("'N'");
}

} // namespace

// Overtime of one period of the day in a month or, with an empty month, in the whole year.
TRegHoraExtra TfDAC::RecuperaRegHoraExtra(const QString& AMatricula, const QString& APeriodo,
                                          const QString& AAnoRef, const QString& AMesRef, const QString& ATrans)
{
    QString k, ano, mes;
    if (!Chave(AMatricula, k) || !Chave(AAnoRef, ano)) return {};
    QString condicao = QStringLiteral("MATRICULA = ") + k + QStringLiteral("    and ANO = ") + ano +
                       QStringLiteral("    and PERIODO = ") + Periodo(APeriodo);
    // An empty month and an unreadable one are different cases: the first drops the month from the
    // condition and sums the year, the second returns zeros instead of quietly widening the sum to
    // the year.
    if (!AMesRef.trimmed().isEmpty()) {
        if (!Chave(AMesRef, mes)) return {};
        condicao += QStringLiteral("    and MES = ") + mes;
    }
    return SomaHorasExtras(condicao, ATrans);
}

// The same sums chosen by the date of the overtime instead of the month it is filed under, so the
// period may start and end in mid-month.
TRegHoraExtra TfDAC::RecuperaRegHoraExtra2(const QString& AMatricula, const QString& APeriodo,
                                           const QString& ADtIniRef, const QString& ADtFimRef, const QString& ATrans)
{
    QString k;
    if (!Chave(AMatricula, k)) return {};
    // "between" includes both dates, so giving the same day twice sums that one day.
    return SomaHorasExtras(QStringLiteral("MATRICULA = ") + k + QStringLiteral("    and DATA between ") +
                               DataTextoSQL2(ADtIniRef) + QStringLiteral(" and ") + DataTextoSQL2(ADtFimRef) +
                               QStringLiteral("    and PERIODO = ") + Periodo(APeriodo),
                           ATrans);
}

// The night premium's counterpart of SomaHorasExtras, with the same rule for ACondicao. It serves
// the search by dates; the search by month binds its values and runs its own statement.
TRegAdNoturno TfDAC::SomaAdicionalNoturno(const QString& ACondicao, const QString& ATrans)
{
    TRegAdNoturno r;
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(QStringLiteral(" select coalesce(sum(QT_HORAS), 0), coalesce(sum(QT_HORAS_NOTURNAS), 0), "
                                 "coalesce(sum(VR_ADICIONAL), 0), coalesce(sum(VR_REFLEXO_DSR), 0) "
                                 "  from ADICIONAL_NOTURNO  where ") +
                  ACondicao);
    q->Open();
    if (!q->IsEmpty()) {
        r.QtHoras = q->Fields(0)->AsFloat();
        r.QtHorasNoturnas = q->Fields(1)->AsFloat();
        r.VrAdicional = q->Fields(2)->AsFloat();
        r.VrReflexoDSR = q->Fields(3)->AsFloat();
    }
    return r;
}

// Night premium of a month, or of the whole year when AMesRef is empty; an unreadable month gives
// zeros, as for overtime.
TRegAdNoturno TfDAC::RecuperaRegAdNoturno(const QString& AMatricula, const QString& AAnoRef, const QString& AMesRef,
                                          const QString& ATrans)
{
    QString k, ano, mes;
    if (!Chave(AMatricula, k) || !Chave(AAnoRef, ano)) return {};
    QString condicao = QStringLiteral("MATRICULA = ?    and ANO = cast(? as integer)");
    // The values are bound by position, so they are added in the same order as the question marks:
    // employee, year and, when there is one, month. A condition added to the text needs its value
    // added here at the same place.
    QVariantList valores{k.toInt(), ano.toInt()};
    if (!AMesRef.trimmed().isEmpty()) {
        if (!Chave(AMesRef, mes)) return {};
        condicao += QStringLiteral("    and MES = cast(? as integer)");
        valores << mes.toInt();
    }
    // The month's sum of every employee: one text, the values bound.
    TRegAdNoturno r;
    const std::unique_ptr<TADQuery> q =
        AbreConsulta(QStringLiteral(" select coalesce(sum(QT_HORAS), 0), coalesce(sum(QT_HORAS_NOTURNAS), 0), "
                                    "coalesce(sum(VR_ADICIONAL), 0), coalesce(sum(VR_REFLEXO_DSR), 0) "
                                    "  from ADICIONAL_NOTURNO  where ") +
                         condicao,
                     valores, ATrans);
    if (!q->IsEmpty()) {
        r.QtHoras = q->Fields(0)->AsFloat();
        r.QtHorasNoturnas = q->Fields(1)->AsFloat();
        r.VrAdicional = q->Fields(2)->AsFloat();
        r.VrReflexoDSR = q->Fields(3)->AsFloat();
    }
    return r;
}

// The dates only choose months: from 20/01 to 05/02 the whole of January and of February is
// summed, because the rows are matched by ANO and MES and not by day.
TRegAdNoturno TfDAC::RecuperaRegAdNoturno2(const QString& AMatricula, const QString& ADtIniRef,
                                           const QString& ADtFimRef, const QString& ATrans)
{
    QString k;
    TDateTime ini = 0, fim = 0;
    if (!Chave(AMatricula, k) || !TryStrToDate(ADtIniRef, ini) || !TryStrToDate(ADtFimRef, fim)) return {};
    // Every month from the first date's to the last date's, both whole.
    auto mes = [](TDateTime d) { return QString::number(RetornaAno(d) * 12 + RetornaMes(d)); };
    // ANO * 12 + MES numbers the months without a gap, so one "between" also works across a year's
    // end: 12/2022 is 24276 and 1/2023 is 24277. The lambda and the SQL must keep the same
    // formula.
    return SomaAdicionalNoturno(QStringLiteral("MATRICULA = ") + k + QStringLiteral("    and ANO * 12 + MES between ") +
                                    mes(ini) + QStringLiteral(" and ") + mes(fim),
                                ATrans);
}

// ---- transport vouchers

double TfDAC::SomaValeTransporte(const QString& AExpressao, const QString& AMatricula, TDateTime ADtIni,
                                 TDateTime ADtFim, const QString& ATrans)
{
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    // AExpressao goes into the statement as text and is one of the two literals given by the
    // callers below; the employee and both dates are bound. The coalesce around the sum makes a
    // period without vouchers 0.
    return ComandoSelectDbl(QStringLiteral(" select coalesce(sum(") + AExpressao +
                                QStringLiteral("), 0)   from VALE_TRANSPORTE  where MATRICULA = ?"
                                               "    and DATA between ? and ?"),
                            {k.toInt(), udac::DataValor(Dia(ADtIni)), udac::DataValor(Dia(ADtFim))}, ATrans);
}

// The period begins on the date given, not on the first of its month: from the 10th, the vouchers
// of the first nine days are left out.
double TfDAC::RecuperaValeTransporte(const QString& AMatricula, TDateTime ADtIniMes, const QString& ATrans)
{
    return RecuperaValeTransporte(AMatricula, ADtIniMes, UltimoDiaMes(ADtIniMes), ATrans);
}

double TfDAC::RecuperaValeTransporte(const QString& AMatricula, TDateTime ADtIni, TDateTime ADtFim,
                                     const QString& ATrans)
{
    // A null QUANTIDADE counts as one voucher at its unit price: two rows of 3 x 4.50 and null x
    // 5.00 give 18.50. Rounding comes once, after the sum, so differences of a fraction of a cent
    // do not build up from row to row.
    return ArredondaValor(
        SomaValeTransporte(QStringLiteral("coalesce(QUANTIDADE, 1) * VR_UNITARIO"), AMatricula, ADtIni, ADtFim, ATrans),
        2);
}

int TfDAC::RecuperaQtValeTransporte(const QString& AMatricula, TDateTime ADtIniMes, const QString& ATrans)
{
    return RecuperaQtValeTransporte(AMatricula, ADtIniMes, UltimoDiaMes(ADtIniMes), ATrans);
}

int TfDAC::RecuperaQtValeTransporte(const QString& AMatricula, TDateTime ADtIni, TDateTime ADtFim,
                                    const QString& ATrans)
{
    // The sum arrives as a double and the conversion cuts off any fraction. A null QUANTIDADE adds
    // nothing to this count.
    return int(SomaValeTransporte(QStringLiteral("QUANTIDADE"), AMatricula, ADtIni, ADtFim, ATrans));
}

// ---- vacation shares of a month

double TfDAC::RecuperaINSSFerias(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                 const QString& AOrigem, const QString& ATrans)
{
    // AOrigem picks whose contribution is added up, in either case and with spaces around it
    // ignored. Any other text gives 0 before the database is read.
    const QString origem = AOrigem.trimmed().toUpper();
    const bool empregado = origem == QLatin1String("EMPREGADO");
    if (!empregado && origem != QLatin1String("EMPREGADOR")) return 0;
    QString k;
    int ano = 0, mes = 0;
    if (!Chave(AMatricula, k) || !AnoMes(AAno, AMes, ano, mes)) return 0;
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    const TDateTime ultimo = Dia(UltimoDiaMes(primeiro));

    // One pass over the rows chosen by filtroMes. continuacao tells the day counters whether the
    // vacation was filed under an earlier month, so it has to agree with the filter passed along
    // with it.
    auto soma = [&](const QString& filtroMes, bool continuacao) {
        std::unique_ptr<TADQuery> q;
        InstanciaQuery(q, ATrans, true);
        q->SetSQLText(QStringLiteral(" select DT_INI_FERIAS, DT_FIM_FERIAS, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, "
                                     "coalesce(QT_DIAS_CONCEDIDOS, 0) - coalesce(QT_DIAS_CONVERTIDOS, 0) "
                                     "as QT_DIAS_FERIAS   from FERIAS_X  where MATRICULA = ") +
                      k + filtroMes);
        q->Open();
        double total = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            // Without both dates the days that fall in the month cannot be told, so the row adds
            // nothing.
            if (q->Fields(0)->IsNull() || q->Fields(1)->IsNull()) continue;
            const calculo::TLinhaFerias f{q->Fields(0)->AsDateTime(), q->Fields(1)->AsDateTime(),
                                          q->Fields(4)->AsFloat()};
            const int dias = calculo::DiasFeriasNoMes(f, primeiro, ultimo, continuacao);
            // Days of the vacation already spent before this month. A vacation filed under the
            // month itself has none, hence the plain 0.
            const int antes = continuacao ? calculo::DiasFeriasAntesDoMes(f, primeiro) : 0;
            // Shares the stored contribution using the row's total days, those before the month
            // and those inside it. Columns 2 and 3 are the employee's and the employer's amounts
            // in the select, so the two must be changed together.
            total += calculo::ParcelaFeriasMes(q->Fields(empregado ? 2 : 3)->AsFloat(), f.QtDiasFerias, antes, dias);
        }
        return total;
    };
    // Plus the days in this month of vacations begun earlier, also when another
    // one starts in it.
    const double total = soma(QStringLiteral("    and ANO = ") + QString::number(ano) +
                                  QStringLiteral("    and MES = ") + QString::number(mes),
                              false) +
                         soma(FiltroFeriasAnteriores(ano, mes, primeiro, ultimo), true);
    // Both passes are added first and the result is rounded to cents once.
    return ArredondaValor(total, 2);
}

double TfDAC::RecuperaBaseINSSFerias(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                     const QString& ATrans)
{
    // The base is put together from two columns: VR_BASE_INSS less its following-month part for
    // vacations filed under this month, and a share of VR_BASE_INSS_MES_SEGUINTE for those begun
    // earlier. The sum is returned without a final rounding.
    QString k;
    int ano = 0, mes = 0;
    if (!Chave(AMatricula, k) || !AnoMes(AAno, AMes, ano, mes)) return 0;
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    const TDateTime ultimo = Dia(UltimoDiaMes(primeiro));
    // The part of the base in the start's month.
    double base = ComandoSelectDbl(QStringLiteral(" select coalesce(sum(coalesce(VR_BASE_INSS, 0) - "
                                                  "coalesce(VR_BASE_INSS_MES_SEGUINTE, 0)), 0) "
                                                  "  from FERIAS_X  where MATRICULA = ") +
                                       k + QStringLiteral("    and ANO = ") + QString::number(ano) +
                                       QStringLiteral("    and MES = ") + QString::number(mes),
                                   ATrans);

    // Vacations begun earlier: VR_BASE_INSS_MES_SEGUINTE is the base of all the
    // days after the start's month, shared among those months by their days. A
    // row without dates keeps the old rule: all of it in its following month.
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(QStringLiteral(" select DT_INI_FERIAS, DT_FIM_FERIAS, coalesce(VR_BASE_INSS_MES_SEGUINTE, 0) "
                                 "  from FERIAS_X  where MATRICULA = ") +
                  k + FiltroFeriasAnteriores(ano, mes, primeiro, ultimo, true));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        const double seguinte = q->Fields(2)->AsFloat();
        // The filter lets a row without dates through only when its recorded following month is
        // this one, so its whole amount belongs here and no share is worked out.
        if (q->Fields(0)->IsNull() || q->Fields(1)->IsNull()) {
            base += seguinte;
            continue;
        }
        // The first day of the month after the start, from which the following-month base is
        // spread: a start on 31/01/2023 gives 01/02/2023. The days in the start's month must stay
        // out, because their base is already in VR_BASE_INSS less the following part.
        const TDateTime inicioSeguinte = Dia(UltimoDiaMes(q->Fields(0)->AsDateTime())) + 1;
        // The vacation is rebuilt as if it began on that day, so that the days before the month
        // are counted from there. Its own day total stays 0, since the divisor is passed
        // separately below.
        const calculo::TLinhaFerias f{inicioSeguinte, q->Fields(1)->AsDateTime(), 0};
        const int dias = calculo::DiasFeriasNoMes(f, primeiro, ultimo, true);
        // Both ends count, hence the + 1. For 31/01 to 01/03/2023 this is 01/02 to 01/03, 29 days,
        // of which 28 belong to February and 1 to March.
        const int diasSeguintes = DiaInteiro(f.DtFimFerias) - DiaInteiro(inicioSeguinte) + 1;
        base += calculo::ParcelaFeriasMes(seguinte, diasSeguintes, calculo::DiasFeriasAntesDoMes(f, primeiro), dias);
    }
    return base;
}

// Builds six values joined by semicolons: the month's shares of 1.002, 1.003, 1.005 and 1.022,
// then the vacation days, then the share of 2.008. Callers take them by position, so the order is
// part of the result.
QString TfDAC::RecuperaFeriasMes(const QString& AMatricula, const QString& AAno, const QString& AMes, const QString&)
{
    const QString nada = QStringLiteral("0;0;0;0;0;0");
    QString k;
    int ano = 0, mes = 0;
    if (!Chave(AMatricula, k) || !AnoMes(AAno, AMes, ano, mes)) return nada;
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    const TDateTime ultimo = Dia(UltimoDiaMes(primeiro));

    // Its reads go through a module of its own.
    TfDAC dac;
    // The day count decides whether there is anything to share. With the last argument false, a
    // fully taken February is not raised to 30, so calendar days are compared with the dates used
    // below.
    const int diasMes = StrToInt(ExtraiCampo(dac.VerificaFeriasMes(AMatricula, QString::number(ano),
                                                                   QString::number(mes), kPadrao, false),
                                             1, QStringLiteral(";")));
    if (diasMes == 0) return nada;

    // Vacation salary, one-third, pecuniary allowance, 1.022 and the INSS on them.
    const QStringList rubricas = {QStringLiteral("1.002"), QStringLiteral("1.003"), QStringLiteral("1.005"),
                                  QStringLiteral("1.022"), QStringLiteral("2.008")};
    // somas[i] belongs to rubricas[i]; the two must keep the same order and length, and the
    // returned list picks the sums by these indexes.
    double somas[5] = {};
    // Starts as the month's day count and is replaced by the day total of the last vacation row
    // read, so it keeps the first value when the passes below find no row.
    double diasFerias = diasMes;

    // Handles one fraction and one group of rows: finds the vacations, then shares the payslip
    // lines of each of them. It writes to somas and diasFerias outside itself, so the order of the
    // calls matters.
    auto acumula = [&](int fracao, const QString& filtro, bool continuacao) {
        std::unique_ptr<TADQuery> q;
        dac.InstanciaQuery(q, kPadrao, true);
        q->SetSQLText(QStringLiteral(" select ANO, MES, DT_INI_FERIAS, DT_FIM_FERIAS, coalesce(QT_DIAS_CONCEDIDOS, 0) - "
                                     "coalesce(QT_DIAS_CONVERTIDOS, 0) as QT_DIAS_FERIAS   from FERIAS_X "
                                     "  where MATRICULA = ") +
                      k + QStringLiteral("    and FRACAO = ") + QString::number(fracao) + filtro);
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            const calculo::TLinhaFerias f{q->Fields(2)->AsDateTime(), q->Fields(3)->AsDateTime(),
                                          q->Fields(4)->AsFloat()};
            // Set before the test for dates, so a vacation without them still gives its days
            // although it adds no amounts. These are the days of the whole vacation, granted less
            // converted, and not the part in this month.
            diasFerias = f.QtDiasFerias;
            if (q->Fields(2)->IsNull() || q->Fields(3)->IsNull()) continue;
            const int dias = calculo::DiasFeriasNoMes(f, primeiro, ultimo, continuacao);
            const int antes = continuacao ? calculo::DiasFeriasAntesDoMes(f, primeiro) : 0;

            std::unique_ptr<TADQuery> itens;
            dac.InstanciaQuery(itens, kPadrao, true);
            // The payslip is looked up under the year and month the vacation row is filed under,
            // not the month asked for: for a vacation from 31 January seen from February, the
            // lines are those of January.
            itens->SetSQLText(QStringLiteral(" select ID_RUBRICA, coalesce(sum(VR_RUBRICA), 0) "
                                             "  from CONTRACHEQUE_FERIAS_X  where MATRICULA = ") +
                              k + QStringLiteral("    and ANO = ") + QString::number(q->Fields(0)->AsInteger()) +
                              QStringLiteral("    and MES = ") + QString::number(q->Fields(1)->AsInteger()) +
                              QStringLiteral("    and FRACAO = ") + QString::number(fracao) +
                              QStringLiteral("    and ID_RUBRICA in ('1.002', '1.003', '1.005', '1.022', '2.008') "
                                             "  group by ID_RUBRICA "));
            itens->Open();
            for (itens->First(); !itens->Eof(); itens->Next()) {
                // Trimmed, so that blanks padding the column do not stop the match. The codes in
                // the query's "in" list and in rubricas must be kept equal: one missing from the
                // list here gives -1 and is passed over.
                const int i = int(rubricas.indexOf(itens->Fields(0)->AsString().trimmed()));
                if (i >= 0)
                    somas[i] += calculo::ParcelaFeriasMes(itens->Fields(1)->AsFloat(), f.QtDiasFerias, antes, dias);
            }
        }
    };
    // Each fraction's vacations begun in earlier months that reach into this one,
    // then those filed under this month, whose days are then the ones returned.
    for (int fracao = 1; fracao <= 3; ++fracao) {
        acumula(fracao, FiltroFeriasAnteriores(ano, mes, primeiro, ultimo), true);
        acumula(fracao,
                QStringLiteral("    and ANO = ") + QString::number(ano) + QStringLiteral("    and MES = ") +
                    QString::number(mes),
                false);
    }
    // The days stand fifth, between 1.022 and the INSS, so the last value comes from somas[4] and
    // not from the position it has in the text.
    return QStringList{FloatParaTexto(ArredondaValor(somas[0], 2)), FloatParaTexto(ArredondaValor(somas[1], 2)),
                       FloatParaTexto(ArredondaValor(somas[2], 2)), FloatParaTexto(ArredondaValor(somas[3], 2)),
                       FloatParaTexto(diasFerias), FloatParaTexto(ArredondaValor(somas[4], 2))}
        .join(u';');
}

// ---- credits of a termination

double TfDAC::RecuperaCreditosRescisao(const QString& AMatricula, const QString& ADtIniRef, const QString& ADtFimRef,
                                       const QString& ATributo, const QString&)
{
    // Sums the credits booked between two dates, optionally only those on which one tax is levied.
    // An empty ATributo takes them all; a name other than INSS, IRRF or FGTS gives 0 and not the
    // full sum.
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    const QString tributo = ATributo.trimmed().toUpper();
    int coluna = -1;   // every group
    // The numbers are positions in the select below, where IC_INSS, IC_IRRF and IC_FGTS are
    // columns 3 to 5; inserting a column before them would test the wrong flag.
    if (tributo == QLatin1String("INSS")) coluna = 3;
    else if (tributo == QLatin1String("IRRF")) coluna = 4;
    else if (tributo == QLatin1String("FGTS")) coluna = 5;
    else if (!tributo.isEmpty()) return 0;

    // Credits are the lines whose code starts with '3' and whose RUBRICA entry is marked for
    // termination. The flags are selected beside the sum, so they also have to stand in the "group
    // by".
    const std::unique_ptr<TADQuery> q = AbreConsulta(
        QStringLiteral(" select A.ID_RUBRICA, A.DESCRICAO, A.HISTORICO, B.IC_INSS, B.IC_IRRF, B.IC_FGTS, "
                       "sum(A.VALOR) as VR_MOVIMENTO   from ANALITICO A "
                       " inner join RUBRICA B on B.ID_RUBRICA = A.ID_RUBRICA  where A.MATRICULA = ?"
                       "    and A.DATA between ? and ?"
                       "    and A.ID_RUBRICA starting with '3'    and B.IC_RESCISAO = 'S' "
                       "  group by A.ID_RUBRICA, A.DESCRICAO, A.HISTORICO, B.IC_INSS, B.IC_IRRF, B.IC_FGTS "),
        {k.toInt(), udac::DataTextoValor(ADtIniRef), udac::DataTextoValor(ADtFimRef)}, kUpdate);
    double total = 0;
    for (q->First(); !q->Eof(); q->Next())
        if (coluna < 0 || q->Fields(coluna)->AsString().trimmed() == QLatin1String("S"))
            total += q->Fields(6)->AsFloat();
    return ArredondaValor(total, 2);
}

// ---- day rows of the emergency-measure agreements

void TfDAC::PreencheDiasAcordo(TADMemTable* t, const QString& tabela, const QString& AMatricula,
                               TDateTime ALimiteIni, TDateTime ALimiteFim, const QStringList& campos)
{
    // Done before the key is checked, so the table is open for the caller even when the key is
    // refused and no row is added.
    t->Close();
    t->Open();
    QString k;
    if (!Chave(AMatricula, k)) return;
    const std::unique_ptr<TADQuery> q =
        AbreConsulta(QStringLiteral(" select *   from ") + tabela +
                         QStringLiteral("  where MATRICULA = ?  order by MATRICULA, ID_ACORDO "),
                     {k.toInt()}, kUpdate);
    // Runs on from one agreement to the next, so it numbers the rows of the whole table:
    // agreements of 3 and 2 days give 1 to 5.
    int registro = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        // The limits go to DiasDoPeriodo, so an agreement with no day to list simply adds no rows.
        const auto dias = calculo::DiasDoPeriodo(q->FieldByName(QStringLiteral("DT_INICIO"))->AsDateTime(),
                                                 q->FieldByName(QStringLiteral("DT_FIM"))->AsDateTime(), ALimiteIni,
                                                 ALimiteFim);
        for (TDateTime dia : dias) {
            // Each day gets a full copy of the agreement's key and amounts, so a reader can look
            // up a single date without going back to the agreement. The amounts are those of the
            // agreement and are not divided by its days.
            t->Append();
            t->FieldByName(QStringLiteral("RecId"))->SetAsInteger(++registro);
            t->FieldByName(QStringLiteral("Matricula"))->SetValue(q->FieldByName(QStringLiteral("MATRICULA"))->Value());
            t->FieldByName(QStringLiteral("Id_Acordo"))->SetValue(q->FieldByName(QStringLiteral("ID_ACORDO"))->Value());
            t->FieldByName(QStringLiteral("Dt_Vigencia"))->SetAsDateTime(dia);
            // Each amount field of the memory table is the column of the same name.
            for (const QString& campo : campos)
                t->FieldByName(campo)->SetValue(q->FieldByName(campo.toUpper())->Value());
            t->Post();
        }
    }
    t->First();
}

// The names listed must exist as fields of the memory table and, in capitals, as columns of the
// database table, because the copy uses the one name for both.
void TfDAC::PreencheSuspensao(const QString& AMatricula, TDateTime ALimiteIni, TDateTime ALimiteFim)
{
    PreencheDiasAcordo(MTSuspensaoCovid, QStringLiteral("SUSPENSAO_CONTRATO"), AMatricula, ALimiteIni, ALimiteFim,
                       {QStringLiteral("Salario_Atual"), QStringLiteral("Ajuda_Compensatoria")});
}

void TfDAC::PreencheReducao(const QString& AMatricula, TDateTime ALimiteIni, TDateTime ALimiteFim)
{
    PreencheDiasAcordo(MTReducaoCovid, QStringLiteral("REDUCAO_JORNADA"), AMatricula, ALimiteIni, ALimiteFim,
                       {QStringLiteral("Pc_Reducao"), QStringLiteral("Salario_Atual"), QStringLiteral("Salario_Hora"),
                        QStringLiteral("Salario_Reduzido"), QStringLiteral("Ajuda_Compensatoria")});
}

// Without a month both limits are passed as 0; the form with year and month passes the first and
// last day instead.
void TfDAC::RecuperaDadosSuspensao(const QString& AMatricula) { PreencheSuspensao(AMatricula, 0, 0); }

void TfDAC::RecuperaDadosReducao(const QString& AMatricula) { PreencheReducao(AMatricula, 0, 0); }

namespace {

// Has no way to report a bad year or month, unlike AnoMes above, so its callers need to be given
// numeric texts that form a real month.
void LimitesMes(const QString& AAno, const QString& AMes, TDateTime& primeiro, TDateTime& ultimo)
{
    primeiro = EncodeDate(StrToInt(AAno.trimmed()), StrToInt(AMes.trimmed()), 1);
    ultimo = Dia(UltimoDiaMes(primeiro));
}

} // namespace

// Lists just the days inside the month: for an agreement from 20/04 to 10/05 seen from May, the
// limits are 01/05 and 31/05 and the rows run from 01/05 to 10/05.
void TfDAC::RecuperaDadosSuspensao(const QString& AMatricula, const QString& AAno, const QString& AMes)
{
    TDateTime primeiro = 0, ultimo = 0;
    LimitesMes(AAno, AMes, primeiro, ultimo);
    PreencheSuspensao(AMatricula, primeiro, ultimo);
}

void TfDAC::RecuperaDadosReducao(const QString& AMatricula, const QString& AAno, const QString& AMes)
{
    TDateTime primeiro = 0, ultimo = 0;
    LimitesMes(AAno, AMes, primeiro, ultimo);
    PreencheReducao(AMatricula, primeiro, ultimo);
}
