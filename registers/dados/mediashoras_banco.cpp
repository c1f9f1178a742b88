/*
 * Reads overtime and night-premium rows from the database and hands them to the calculation
 * routines that average them. The work runs in a fixed order: the dates become a Periodo, the
 * month that supplies wage and rest days is settled, the rows are loaded, and only then is a
 * TRegBaseMedia completed. A period without rows gives a zeroed result and costs no wage or
 * holiday lookup. The 13th-salary difference runs the same helpers over the year's period and sets
 * the result against what the second instalment paid.
 */
#include "mediashoras_banco.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "registers/dados/reflexodsr_banco.h"
#include <cmath>

namespace {

const QString kUpdate = QStringLiteral("Update");

// Both ends belong to the span: the overtime query takes them as the limits of an inclusive
// "between".
struct Periodo {
    TDateTime inicio = 0;
    TDateTime fim = 0;
};

Periodo LePeriodo(const QString& ADtInicio, const QString& ADtFim)
{
    // Dropping the fraction removes any time of day, so both limits are whole-day numbers.
    return {std::trunc(StrToDate(ADtInicio)), std::trunc(StrToDate(ADtFim))};
}

// The month whose Sundays and holidays (and, without a wage passed, whose wage)
// the averages use. A reference date is only read when a wage is passed.
TDateTime MesDaMedia(const Periodo& p, const QString& ADtReferencia, double ASalarioHora)
{
    // With a wage of 0 the end date stands in for the reference date, which is what lets the
    // 13th-salary routine pass an empty text here without it being parsed.
    return MesReferenciaMedia(ASalarioHora, ASalarioHora != 0 ? StrToDate(ADtReferencia) : p.fim, p.fim);
}

// A wage other than 0 is used exactly as passed and costs no query. With 0 the wage is worked out
// for the date in mes, so mes has to be settled by MesDaMedia first.
double SalarioHoraMedia(TfDAC& dac, const QString& AMatricula, TDateTime mes, double ASalarioHora)
{
    return ASalarioHora != 0 ? ASalarioHora : dac.CalculaSalarioHora(AMatricula, DateToStr(mes), kUpdate);
}

// An overtime row's own year and month win over its date, so hours dated 02/04 but filed under
// March count in March. The date only fills in a column that is null, each column on its own.
int AnoOuData(const TField* ano, TDateTime data) { return ano->IsNull() ? RetornaAno(data) : ano->AsInteger(); }
int MesOuData(const TField* mes, TDateTime data) { return mes->IsNull() ? RetornaMes(data) : mes->AsInteger(); }

// The period's overtime rows, read once; grouping is left to the averages.
QList<TRegLinhaHoraExtra> LinhasHoraExtra(TfDAC& dac, const QString& AMatricula, const Periodo& p)
{
    std::unique_ptr<TADQuery> q;
    dac.InstanciaQuery(q, kUpdate, true);
    // The filter is on DATA, not on ANO and MES, so rows with a null year or month still come in
    // and are given one below.
    q->SetSQLText(QStringLiteral("select DATA, ANO, MES, PERIODO, PC_ADICIONAL, PC_NOTURNO, QT_HORAS, "
                                 "VR_REFLEXO_DSR, OJ394 from HORA_EXTRA where MATRICULA = ? and DATA between ? and ?"));
    // Bound, so a run of many employees parses the text once.
    q->Parametros = {ChaveSQL(AMatricula).toLongLong(), double(DiaInteiro(p.inicio)), double(DiaInteiro(p.fim))};
    q->Reutiliza = true;
    q->Open();
    QList<TRegLinhaHoraExtra> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        TRegLinhaHoraExtra l;
        const TDateTime data = q->FieldByName(QStringLiteral("DATA"))->AsDateTime();
        l.Ano = AnoOuData(q->FieldByName(QStringLiteral("ANO")), data);
        l.Mes = MesOuData(q->FieldByName(QStringLiteral("MES")), data);
        l.Periodo = q->FieldByName(QStringLiteral("PERIODO"))->AsString();
        l.PcAdicional = q->FieldByName(QStringLiteral("PC_ADICIONAL"))->AsFloat();
        l.PcNoturno = q->FieldByName(QStringLiteral("PC_NOTURNO"))->AsFloat();
        l.QtHoras = q->FieldByName(QStringLiteral("QT_HORAS"))->AsFloat();
        l.VrReflexoDSR = q->FieldByName(QStringLiteral("VR_REFLEXO_DSR"))->AsFloat();
        l.OJ394 = q->FieldByName(QStringLiteral("OJ394"))->AsString();
        linhas << l;
    }
    return linhas;
}

// Night-premium rows carry a year and a month but no day is read, so the period is first turned
// into month keys. From 15/03/2024 to 10/12/2024 the months are March to November, and the query
// runs from 202403 to 202411.
QList<TRegLinhaAdicionalNoturno> LinhasAdicionalNoturno(TfDAC& dac, const QString& AMatricula, const Periodo& p)
{
    const QList<int> meses = MesesMediaAdicionalNoturno(p.inicio, p.fim);
    // A period that yields no month stops here, since first() and last() below need a list that is
    // not empty.
    if (meses.isEmpty()) return {};
    std::unique_ptr<TADQuery> q;
    dac.InstanciaQuery(q, kUpdate, true);
    // ANO * 100 + MES grows with the calendar, so a range may cross the year end: 202412 comes
    // just before 202501. Comparing the month alone would fail there.
    q->SetSQLText(QStringLiteral("select ANO, MES, PC_NOTURNO, QT_HORAS_NOTURNAS, VR_REFLEXO_DSR, OJ394 "
                                 "from ADICIONAL_NOTURNO where MATRICULA = ? and ANO * 100 + MES between ? and ?"));
    q->Parametros = {ChaveSQL(AMatricula).toLongLong(), meses.first(), meses.last()};
    q->Reutiliza = true;
    q->Open();
    QList<TRegLinhaAdicionalNoturno> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        TRegLinhaAdicionalNoturno l;
        // No fallback to a date is needed as in the overtime rows: a null year or month makes the
        // key null, and such a row never matches the range.
        l.Ano = q->FieldByName(QStringLiteral("ANO"))->AsInteger();
        l.Mes = q->FieldByName(QStringLiteral("MES"))->AsInteger();
        l.PcNoturno = q->FieldByName(QStringLiteral("PC_NOTURNO"))->AsFloat();
        l.QtHorasNoturnas = q->FieldByName(QStringLiteral("QT_HORAS_NOTURNAS"))->AsFloat();
        l.VrReflexoDSR = q->FieldByName(QStringLiteral("VR_REFLEXO_DSR"))->AsFloat();
        l.OJ394 = q->FieldByName(QStringLiteral("OJ394"))->AsString();
        linhas << l;
    }
    return linhas;
}

// Gives one total per rubric for the second instalment of the year, with value and hours summed
// over its payslip rows. A rubric that was not paid has no entry in the list, rather than an entry
// of zero.
QList<TRegRubricaPagaDecimo> RubricasPagasDecimo(TfDAC& dac, const QString& AMatricula, int ano)
{
    std::unique_ptr<TADQuery> q;
    dac.InstanciaQuery(q, kUpdate, true);
    q->SetSQLText(QStringLiteral("select ID_RUBRICA, sum(VR_RUBRICA) as VR_RUBRICA, sum(QUANTIDADE) as QT_HORAS "
                                 "from CONTRACHEQUE_DECIMO where MATRICULA = ? and ID_PARCELA = 2 and ANO = ? "
                                 "and ID_RUBRICA in ('1.013', '1.014', '1.015', '1.016', '1.017', '1.018') "
                                 "group by ID_RUBRICA order by ID_RUBRICA"));
    q->Parametros = {ChaveSQL(AMatricula).toLongLong(), ano};
    q->Reutiliza = true;
    q->Open();
    QList<TRegRubricaPagaDecimo> pagas;
    for (q->First(); !q->Eof(); q->Next()) {
        TRegRubricaPagaDecimo r;
        r.IdRubrica = q->FieldByName(QStringLiteral("ID_RUBRICA"))->AsString();
        r.VrRubrica = q->FieldByName(QStringLiteral("VR_RUBRICA"))->AsFloat();
        r.QtHoras = q->FieldByName(QStringLiteral("QT_HORAS"))->AsFloat();
        pagas << r;
    }
    return pagas;
}

// Shared by the public day and night routine and by the 13th-salary difference. With a wage of 0
// and a period ending 31/12/2024, the month is December 2024: its first day fixes the wage, and
// its Sundays and holidays, municipal ones included, go into the reflex.
TRegMediaHorasExtras MediasDiurnasNoturnas(TfDAC& dac, const QString& AMatricula, const Periodo& p,
                                           const QString& ADtReferencia, double ASalarioHora,
                                           const QString& ADivisor)
{
    TRegBaseMedia base;
    base.Divisor = DivisorMedia(ADivisor);
    const TDateTime mes = MesDaMedia(p, ADtReferencia, ASalarioHora);
    const QList<TRegLinhaHoraExtra> linhas = LinhasHoraExtra(dac, AMatricula, p);
    // Leaves before the wage and holiday lookups, which would be wasted on an employee without
    // overtime.
    if (linhas.isEmpty()) return {};
    base.SalarioHora = SalarioHoraMedia(dac, AMatricula, mes, ASalarioHora);
    base.MesReferencia = DomingosFeriadosEmpregado(dac, AMatricula, RetornaAno(mes), RetornaMes(mes));
    return MediaHorasExtrasDiurnasNoturnas(linhas, base);
}

// Follows the same steps as MediasDiurnasNoturnas on the night-premium rows.
TRegMediaAdicionalNoturno MediaAdicional(TfDAC& dac, const QString& AMatricula, const Periodo& p,
                                         const QString& ADtReferencia, double ASalarioHora,
                                         const QString& ADivisor)
{
    TRegBaseMedia base;
    base.Divisor = DivisorMedia(ADivisor);
    const TDateTime mes = MesDaMedia(p, ADtReferencia, ASalarioHora);
    const QList<TRegLinhaAdicionalNoturno> linhas = LinhasAdicionalNoturno(dac, AMatricula, p);
    if (linhas.isEmpty()) return {};
    base.SalarioHora = SalarioHoraMedia(dac, AMatricula, mes, ASalarioHora);
    base.MesReferencia = DomingosFeriadosEmpregado(dac, AMatricula, RetornaAno(mes), RetornaMes(mes));
    // The start and end go along with the rows because these are selected by whole months, so the
    // rows alone do not tell the exact days of the period.
    return MediaAdicionalNoturno(linhas, base, p.inicio, p.fim);
}

} // namespace

void CalculaMediaHorasExtras(const QString& AMatricula, const QString& ADtInicio, const QString& ADtFim,
                             TRegArrayMediaHorasExtras& AMedias, const QString& ADtReferencia,
                             double ASalarioHora, const QString& ADivisor)
{
    // The module lives only for this call; the overload below does the work on it.
    TfDAC dac;
    CalculaMediaHorasExtras(dac, AMatricula, ADtInicio, ADtFim, AMedias, ADtReferencia, ASalarioHora, ADivisor);
}

void CalculaMediaHorasExtras(TfDAC& dac, const QString& AMatricula, const QString& ADtInicio,
                             const QString& ADtFim, TRegArrayMediaHorasExtras& AMedias,
                             const QString& ADtReferencia, double ASalarioHora, const QString& ADivisor)
{
    // Cleared first, so the early return for a period without rows leaves zeros and not the
    // caller's earlier values.
    AMedias = {};
    const Periodo p = LePeriodo(ADtInicio, ADtFim);
    TRegBaseMedia base;
    base.Divisor = DivisorMedia(ADivisor);
    const TDateTime mes = MesDaMedia(p, ADtReferencia, ASalarioHora);
    const QList<TRegLinhaHoraExtra> linhas = LinhasHoraExtra(dac, AMatricula, p);
    if (linhas.isEmpty()) return;
    base.SalarioHora = SalarioHoraMedia(dac, AMatricula, mes, ASalarioHora);
    // Counts the month without the employee or the module, so the employer's municipality plays no
    // part. This is where the grouped averages differ from the day and night ones, which use
    // DomingosFeriadosEmpregado, and the two reflexes can differ for the same month.
    base.MesReferencia = DomingosFeriadosMes(RetornaAno(mes), RetornaMes(mes),
                                             ContaDomingosFeriados(RetornaAno(mes), RetornaMes(mes)));
    AMedias = MediaHorasExtrasGrupos(linhas, base);
}

void CalculaMediaHorasExtrasDiurnasNoturnas(const QString& AMatricula, const QString& ADtInicio,
                                            const QString& ADtFim, TRegMediaHorasExtras& AMedias,
                                            const QString& ADtReferencia, double ASalarioHora,
                                            const QString& ADivisor)
{
    AMedias = {};
    // The dates are converted before the module is opened, so a text that cannot be converted
    // costs no connection work.
    const Periodo p = LePeriodo(ADtInicio, ADtFim);
    TfDAC dac;
    AMedias = MediasDiurnasNoturnas(dac, AMatricula, p, ADtReferencia, ASalarioHora, ADivisor);
}

void CalculaMediaAdicionalNoturno(const QString& AMatricula, const QString& ADtInicio, const QString& ADtFim,
                                  TRegMediaAdicionalNoturno& AMedias, const QString& ADtReferencia,
                                  double ASalarioHora, const QString& ADivisor)
{
    TfDAC dac;
    CalculaMediaAdicionalNoturno(dac, AMatricula, ADtInicio, ADtFim, AMedias, ADtReferencia, ASalarioHora, ADivisor);
}

// Callers that already hold a module use this form, and the one above ends here too, so both give
// the same figures.
void CalculaMediaAdicionalNoturno(TfDAC& dac, const QString& AMatricula, const QString& ADtInicio,
                                  const QString& ADtFim, TRegMediaAdicionalNoturno& AMedias,
                                  const QString& ADtReferencia, double ASalarioHora, const QString& ADivisor)
{
    AMedias = {};
    const Periodo p = LePeriodo(ADtInicio, ADtFim);
    AMedias = MediaAdicional(dac, AMatricula, p, ADtReferencia, ASalarioHora, ADivisor);
}

// Works out the averages the whole year should give, then has DiferencaMediasDecimo take off the
// rubrics already paid. The unnamed parameters only keep the signature.
void CalculaDiferencaMediasDecimo(const QString& AMatricula, const QString& /*AMes*/, const QString& AAno,
                                  TRegMediasDecimo& AMedias, const QString& /*ADtReferencia*/,
                                  double /*ASalarioHora*/, const QString& ADivisor)
{
    AMedias = {};
    const int ano = StrToInt(AAno.trimmed());
    // The result is dropped; both averages below convert the text again. Calling it here means
    // that any error over the divisor comes before the module is opened, even for a year that
    // earns nothing.
    DivisorMedia(ADivisor);
    TfDAC dac;
    // Stays 0 when the employee has no admission date on record, and PeriodoMediasDecimo then gets
    // that 0.
    TDateTime admissao = 0;
    const QString textoAdmissao = dac.RecuperaDtAdmissao(AMatricula, kUpdate);
    if (!textoAdmissao.trimmed().isEmpty()) admissao = StrToDate(textoAdmissao);
    Periodo p;
    PeriodoMediasDecimo(ano, admissao, p.inicio, p.fim);
    // An admission after the year's end can leave the start past the end. That test comes first,
    // so the avos are never asked for on an inverted period.
    if (p.inicio > p.fim || dac.CalculaAvosDecimo(AMatricula, p.inicio, p.fim) <= 0) return;
    // The wage of 0 and the empty reference date make both averages take wage and rest days from
    // the month in which the period ends.
    const TRegMediaHorasExtras horasExtras = MediasDiurnasNoturnas(dac, AMatricula, p, {}, 0, ADivisor);
    const TRegMediaAdicionalNoturno adicional = MediaAdicional(dac, AMatricula, p, {}, 0, ADivisor);
    AMedias = DiferencaMediasDecimo(horasExtras, adicional, RubricasPagasDecimo(dac, AMatricula, ano));
}
