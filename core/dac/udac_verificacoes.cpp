/*
 * Counts the days that bear on an employee's month: absences, leaves, vacation and holidays, and
 * whether a work schedule exists. The leave counters share DiasAfastamento, which confines the
 * period to a single month and clips each leave with CalculaAfastamento. Vacation days come from
 * two sources added together, the rows filed under the month and, through DiasFeriasContinuadas,
 * those filed earlier that run into it. Holidays are kept either under their own date or under the
 * year 4000 when they repeat, so the readers look for both or move the fixed ones to the year
 * wanted. The rest-day holidays pass through the readings kept by Guardadas, so that employees of
 * the same municipality can share them.
 */
#include "udac.h"
#include "core/calculo/calculoferias.h"
#include "core/calculo/calculosmensais.h"
#include "core/base/datas.h"
#include "core/dac/udac_interno.h"
#include <QSet>
#include <algorithm>
#include <map>

using udac::Chave;
using udac::Dia;

namespace {

bool AnoBissexto(int ano) { return QDate::isLeapYear(ano); }

// Year and month as one comparable number.
int AnoMes(TDateTime d) { return RetornaAno(d) * 12 + RetornaMes(d) - 1; }

// Counts both ends, so the 10th to the 12th is 3 days. An end before the start gives 0 and not a
// negative count, which lets callers clip two periods that do not meet without testing first.
int Dias(TDateTime ini, TDateTime fim) { return fim < ini ? 0 : int(fim - ini) + 1; }

} // namespace

// ---- absences

int TfDAC::ContaFaltas(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef, const QString& ATrans,
                       const QString& ACondicao)
{
    // Counts the unjustified absence rows of the period, both dates included. ACondicao is added
    // after the last condition as it stands, so it has to begin with "and"; the callers below pass
    // fixed text.
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    return ComandoSelectInt(QStringLiteral(" select count(*)   from FALTA  where MATRICULA = ?    and DATA between ? and ?"
                                           "    and IC_JUSTIFICATIVA = 'N' ") +
                                ACondicao,
                            {k.toInt(), udac::DataValor(ADtIniRef), udac::DataValor(ADtFimRef)}, ATrans);
}

// A row with QT_HORAS = 0 stands for a whole day's absence. Rows with hours are left to
// VerificaHorasAtraso, so the same row is not taken both as a day and as hours.
int TfDAC::VerificaDiasFaltas(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                              const QString& ATrans)
{
    return ContaFaltas(AMatricula, ADtIniRef, ADtFimRef, ATrans, QStringLiteral("   and QT_HORAS = 0 "));
}

// The whole-day absences without the weekly rest days lost with them, which are stored as rows of
// their own marked IC_REPOUSO = 'S'.
int TfDAC::VerificaDiasFaltasSemDSR(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                    const QString& ATrans)
{
    return ContaFaltas(AMatricula, ADtIniRef, ADtFimRef, ATrans,
                       QStringLiteral("   and IC_REPOUSO = 'N'    and QT_HORAS = 0 "));
}

// Counts the lost rest days by their mark alone, without looking at QT_HORAS.
int TfDAC::VerificaDSR(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef, const QString& ATrans)
{
    return ContaFaltas(AMatricula, ADtIniRef, ADtFimRef, ATrans, QStringLiteral("   and IC_REPOUSO = 'S' "));
}

// The other side of QT_HORAS = 0: adds up the hours of unjustified rows that record some, and
// returns hours instead of a number of rows.
double TfDAC::VerificaHorasAtraso(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                  const QString& ATrans)
{
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    return ComandoSelectDbl(QStringLiteral(" select sum(QT_HORAS)   from FALTA  where MATRICULA = ?"
                                           "    and DATA between ? and ?"
                                           "    and IC_JUSTIFICATIVA = 'N'    and QT_HORAS <> 0 "),
                            {k.toInt(), udac::DataValor(ADtIniRef), udac::DataValor(ADtFimRef)}, ATrans);
}

// ---- leaves

int TfDAC::CalculaAfastamento(TDateTime ADtIniAfastamento, TDateTime ADtFimAfastamento, TDateTime ADtIniRef,
                              TDateTime ADtFimRef)
{
    // Gives the days of one leave inside the reference period by taking the later start and the
    // earlier end. A leave from 20/01 to 10/02/2023 against 01/02 to 28/02 becomes 01/02 to 10/02,
    // 10 days.
    const TDateTime ini = Dia(ADtIniAfastamento), fim = Dia(ADtFimAfastamento);
    const TDateTime iniRef = Dia(ADtIniRef), fimRef = Dia(ADtFimRef);
    // The year comes from the period's end and the month from its start, so the two describe one
    // month only when the period stays inside a single month, as DiasAfastamento ensures before
    // calling.
    const int ano = RetornaAno(fimRef), mes = RetornaMes(iniRef);
    auto noMes = [&](TDateTime d) { return RetornaAno(d) == ano && RetornaMes(d) == mes; };
    // At least one end must lie in the month. A leave that covers the month with both ends outside
    // gives 0 here, so DiasAfastamento brings the ends inside the period before it asks.
    if (!noMes(ini) && !noMes(fim)) return 0;
    // Only the days inside the reference period count, from whichever end the
    // leave touches the month.
    return Dias(std::max(ini, iniRef), std::min(fim, fimRef));
}

int TfDAC::DiasAfastamento(const QString& ATabela, const QString& ACondicao, const QString& AMatricula,
                           TDateTime ADtIniRef, TDateTime ADtFimRef, const QString& ATrans,
                           const QString& AAjustaFevereiro)
{
    // Adds up the leaves of one table for one employee. ATabela and ACondicao are joined to the
    // statement as text, so the callers below pass literals or, for the leave type, a value quoted
    // by TextoSQL.
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    const TDateTime iniRef = Dia(ADtIniRef);
    TDateTime fimRef = Dia(ADtFimRef);
    // A counter never looks past the month in which the period starts.
    const TDateTime ultimo = Dia(UltimoDiaMes(iniRef));
    // From 16/01 to 15/02 only 16/01 to 31/01 is looked at. Besides the rule above, this keeps
    // both ends of the period in one month, on which the month test of CalculaAfastamento depends.
    if (fimRef > ultimo) fimRef = ultimo;
    const int mesRef = AnoMes(iniRef);

    // Leaves that ended before the period are left out here. There is no upper limit on DT_INICIO,
    // so a leave beginning in a later month is read as well and is dropped by the month comparison
    // in the loop.
    std::unique_ptr<TADQuery> q =
        AbreConsulta(QStringLiteral(" select MATRICULA, DT_INICIO, DT_FIM   from ") + ATabela +
                         QStringLiteral("  where MATRICULA = ?") + ACondicao +
                         QStringLiteral("    and (DT_FIM is null or DT_FIM >= ?)  order by MATRICULA, DT_INICIO "),
                     {k.toInt(), udac::DataValor(iniRef)}, ATrans);
    int total = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const TDateTime inicio = Dia(q->FieldByName(QStringLiteral("DT_INICIO"))->AsDateTime());
        // A leave stored without an end is still running, as an open sick pay is.
        const TField* dtFim = q->FieldByName(QStringLiteral("DT_FIM"));
        // Cutting the end at fimRef matters for long and open leaves: otherwise the end would fall
        // outside the month, and CalculaAfastamento would give 0 for a leave that fills it.
        const TDateTime fim =
            std::min(dtFim->IsNull() ? calculo::FimAfastamentoAberto() : Dia(dtFim->AsDateTime()), fimRef);
        const int mesInicio = AnoMes(inicio);
        // A leave begun in this month counts from its own first day: from 10/03, still open, March
        // gives 22 days. One begun in an earlier month counts from iniRef: from 20/12/2022 to
        // 05/03/2023, February gives 28. One begun in a later month adds nothing.
        if (mesInicio == mesRef)
            total += CalculaAfastamento(inicio, fim, iniRef, fimRef);
        else if (mesInicio < mesRef)
            total += CalculaAfastamento(iniRef, fim, iniRef, fimRef);
    }
    q.reset();

    // On request, a February wholly taken up by leave counts as a 30-day month. The test is on the
    // sum of the leaves and on the exact length: 28 days become 30 in 2023, but in 2024 they stay
    // 28 because the month has 29. A February taken in part is left as counted.
    if (AAjustaFevereiro.toUpper() == QLatin1String("S") && RetornaMes(iniRef) == 2 &&
        total == (AnoBissexto(RetornaAno(fimRef)) ? 29 : 28))
        total = 30;
    return total;
}

// This and the next two counters differ only in the table they read; clipping, open ends and the
// February adjustment are those of DiasAfastamento.
int TfDAC::VerificaAuxilioDoenca(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                 const QString& ATrans, const QString& AAjustaFevereiro)
{
    return DiasAfastamento(QStringLiteral("AUXILIO_DOENCA"), QString(), AMatricula, ADtIniRef, ADtFimRef, ATrans,
                           AAjustaFevereiro);
}

int TfDAC::VerificaLicencaMaternidade(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                      const QString& ATrans, const QString& AAjustaFevereiro)
{
    return DiasAfastamento(QStringLiteral("LICENCA_MATERNIDADE"), QString(), AMatricula, ADtIniRef, ADtFimRef, ATrans,
                           AAjustaFevereiro);
}

int TfDAC::VerificaSuspensaoContrato(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                     const QString& ATrans, const QString& AAjustaFevereiro)
{
    return DiasAfastamento(QStringLiteral("SUSPENSAO_CONTRATO"), QString(), AMatricula, ADtIniRef, ADtFimRef, ATrans,
                           AAjustaFevereiro);
}

// Works out the month's maternity leave days and leaves the choice of the code to calculo,
// together with the employee's INSS. "N" keeps the February adjustment off, so a leave filling
// that month arrives there as 28 or 29 days and not 30.
QString TfDAC::CodigoGPSSalario(const QString& AMatricula, int AAno, int AMes, double AINSSEmpregado)
{
    const TDateTime inicio = EncodeDate(AAno, AMes, 1);
    const TDateTime fim = UltimoDiaMes(inicio);
    return calculo::CodigoGPSSalario(
        VerificaLicencaMaternidade(AMatricula, inicio, fim, QStringLiteral("default"), QStringLiteral("N")),
        AINSSEmpregado);
}

// Leaves of several kinds share the LICENCA table, so the type is added as a condition. TextoSQL
// makes the caller's text an SQL literal before it is joined to the statement.
int TfDAC::VerificaLicencaEmpregado(const QString& AMatricula, const QString& ATipoLicenca, TDateTime ADtIniRef,
                                    TDateTime ADtFimRef, const QString& ATrans, const QString& AAjustaFevereiro)
{
    return DiasAfastamento(QStringLiteral("LICENCA"), QStringLiteral("    and TIPO = ") + TextoSQL(ATipoLicenca),
                           AMatricula, ADtIniRef, ADtFimRef, ATrans, AAjustaFevereiro);
}

int TfDAC::VerificaLicencaNaoRemunerada(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                        const QString& ATrans, const QString& AAjustaFevereiro)
{
    return VerificaLicencaEmpregado(AMatricula, QStringLiteral("21"), ADtIniRef, ADtFimRef, ATrans, AAjustaFevereiro);
}

int TfDAC::VerificaLicencaRemunerada(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                     const QString& ATrans, const QString& AAjustaFevereiro)
{
    return VerificaLicencaEmpregado(AMatricula, QStringLiteral("16"), ADtIniRef, ADtFimRef, ATrans, AAjustaFevereiro);
}

// Types are compared as text, so the leading zero belongs to the code and "1" would be a different
// one.
int TfDAC::VerificaAcidenteTrabalho(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                    const QString& ATrans, const QString& AAjustaFevereiro)
{
    return VerificaLicencaEmpregado(AMatricula, QStringLiteral("01"), ADtIniRef, ADtFimRef, ATrans, AAjustaFevereiro);
}

// Unlike VerificaAuxilioDoenca, this one is not held to the month in which the period starts: the
// two dates may lie months apart. A date text that cannot be read gives 0, the same answer as a
// refused key.
int TfDAC::RecuperaDiasAuxilioDoenca(const QString& AMatricula, const QString& ADtIni, const QString& ADtFim,
                                     const QString& ATrans)
{
    QString k;
    TDateTime ini = 0, fim = 0;
    if (!Chave(AMatricula, k) || !TryStrToDate(ADtIni, ini) || !TryStrToDate(ADtFim, fim)) return 0;
    // Every leave that overlaps the period, whatever year it ended in.
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    // Overlap test: the leave starts by the period's end and ends no earlier than its start. For
    // 01/03 to 31/03, a leave from 20/02 to 05/03 is read although it begins before the period.
    q->SetSQLText(QStringLiteral(" select DT_INICIO, DT_FIM   from AUXILIO_DOENCA  where MATRICULA = ") + k +
                  QStringLiteral("    and DT_INICIO <= ") + DataSQL(fim) + QStringLiteral("    and DT_FIM >= ") +
                  DataSQL(ini));
    q->Open();
    std::vector<calculo::TPeriodo> licencas;
    for (q->First(); !q->Eof(); q->Next())
        licencas.push_back({Dia(q->Fields(0)->AsDateTime()), Dia(q->Fields(1)->AsDateTime())});
    // The leaves are handed over together with the period, so the clipping to its two ends is done
    // there and the periods are collected above with their full dates.
    return calculo::DiasNoPeriodo(licencas, Dia(ini), Dia(fim));
}

// ---- vacation in the month

// Days in the month of vacations recorded under an earlier month. A row records
// all its days after the start's month under the month of its end, so they are
// taken from its dates: 30 days from 31/01/2023 fill the whole of February and
// leave 1 day for March. A row without dates keeps the days it recorded for that
// month.
int TfDAC::DiasFeriasContinuadas(const QString& AChave, int AAno, int AMes, const QString& ATrans)
{
    // A year and month that form no date, such as month 13, end here with 0 days before any query
    // is run.
    TDateTime primeiro = 0;
    if (!TryEncodeDate(AAno, AMes, 1, primeiro)) return 0;
    const TDateTime ultimo = Dia(UltimoDiaMes(primeiro));
    // The start must lie before the first of the month and the end on or after it, so that the
    // days can be counted from the first. The eight values are bound in the order of the question
    // marks, with year, month and first day repeated, so a change to the conditions must be
    // mirrored in the list.
    const std::unique_ptr<TADQuery> q = AbreConsulta(
        QStringLiteral(" select DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE "
                       "  from FERIAS_X  where MATRICULA = ?"
                       "    and (ANO < cast(? as integer) or (ANO = cast(? as integer) and MES < cast(? as integer)))"
                       "    and ((DT_INI_FERIAS < ? and DT_FIM_FERIAS >= ?)"
                       "      or ((DT_INI_FERIAS is null or DT_FIM_FERIAS is null) "
                       "and ANO_SEGUINTE = cast(? as integer) and MES_SEGUINTE = cast(? as integer)))"),
        {AChave.toInt(), AAno, AAno, AMes, udac::DataValor(primeiro), udac::DataValor(primeiro), AAno, AMes}, ATrans);
    int dias = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        // A row without dates got through the query only by naming this month as its following
        // one, so its recorded days are added whole. For a dated row the count runs from the first
        // to its end or the month's last day: one from 31/01 to 01/03/2023 gives 28 in February
        // and 1 in March.
        if (q->Fields(0)->IsNull() || q->Fields(1)->IsNull())
            dias += q->Fields(2)->AsInteger();
        else
            dias += Dias(primeiro, std::min(Dia(q->Fields(1)->AsDateTime()), ultimo));
    }
    return dias;
}

// Returns two numbers joined by a semicolon: the vacation days in the month, and the same count
// adjusted to a 30-day February when AMesComercial asks for it. A refused key gives "0;0".
QString TfDAC::VerificaFeriasMes(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                 const QString& ATrans, bool AMesComercial)
{
    const int ano = StrToInt(AAno.trimmed());
    const int mes = StrToInt(AMes.trimmed());
    int dias = 0;
    QString k;
    if (Chave(AMatricula, k)) {
        TDateTime primeiro = 0;
        // A month that forms no date does not stop the reading: the rows are then counted by their
        // recorded days, as the branch by dates needs a first and a last day.
        const bool mesValido = TryEncodeDate(ano, mes, 1, primeiro);
        const TDateTime ultimo = mesValido ? Dia(UltimoDiaMes(primeiro)) : 0;
        // The third column is what the row itself says about its start's month: days granted, less
        // those converted, less those recorded for the following month. With 30 granted, 10
        // converted and 5 in the following month it is 15. It serves the rows that cannot be
        // counted by dates.
        std::unique_ptr<TADQuery> q =
            AbreConsulta(QStringLiteral(" select DT_INI_FERIAS, DT_FIM_FERIAS, coalesce(QT_DIAS_CONCEDIDOS, 0) - "
                                        "coalesce(QT_DIAS_CONVERTIDOS, 0) - "
                                        "coalesce(QT_DIAS_CONCEDIDOS_MES_SEGUINTE, 0)   from FERIAS_X "
                                        "  where MATRICULA = ?    and ANO = cast(? as integer)"
                                        "    and MES = cast(? as integer)"),
                         {k.toInt(), ano, mes}, ATrans);
        for (q->First(); !q->Eof(); q->Next()) {
            // By its dates, as the month's amounts are shared: the following-month
            // columns of a row may be 0 (imported rows), and its days after this
            // month would be counted twice. A row without dates keeps its counts.
            if (mesValido && !q->Fields(0)->IsNull() && !q->Fields(1)->IsNull())
                dias += calculo::DiasFeriasNoMes({q->Fields(0)->AsDateTime(), q->Fields(1)->AsDateTime(), 0},
                                                 primeiro, ultimo, false);
            else
                dias += q->Fields(2)->AsInteger();
        }
        q.reset();
        // Plus a vacation begun earlier and running into this month, also when
        // another one starts in it (two fractions a few days apart).
        dias += DiasFeriasContinuadas(k, ano, mes, ATrans);
    }
    int comerciais = dias;
    // Only the second number is raised, and only for a whole February: 28 days in 2023 give
    // "28;30", while 14 give "14;14". In a leap year the full count is 29, so 28 stays as it is.
    if (AMesComercial && mes == 2 && dias == (AnoBissexto(ano) ? 29 : 28)) comerciais = 30;
    return QString::number(dias) + u';' + QString::number(comerciais);
}

// The month received is the current one and the answer is about the next. Only vacations filed
// before that next month are counted, so one that begins in it is not included.
int TfDAC::VerificaFeriasMesSeguinte(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                     const QString&)
{
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    int ano = 0, mes = 0;
    if (!TryStrToInt(AAno.trimmed(), ano)) ano = 0;
    if (!TryStrToInt(AMes.trimmed(), mes)) mes = 0;
    // December moves on to January of the following year: 12/2023 asks for 1/2024.
    if (mes == 12) {
        mes = 1;
        ++ano;
    } else {
        ++mes;
    }
    // By the dates, as in the month itself: a row's days after its start's month
    // are all recorded under the month of its end, so 30 days from 31 January give
    // February 28 and March 1, not 0 and 29.
    return DiasFeriasContinuadas(k, ano, mes, QStringLiteral("Default"));
}

// Answers with the day itself as text when a vacation covers it and with an empty text when none
// does, so the caller tests for emptiness. A refused key also gives an empty text.
QString TfDAC::ChecaDiaFerias(const QString& AMatricula, TDateTime ADia, qint16 AFracao, const QString& ATrans)
{
    QString k;
    if (!Chave(AMatricula, k)) return {};
    const TDateTime dia = Dia(ADia);
    // Any vacation of the fraction that covers the day, whatever month it is filed
    // under: one of the same fraction filed under the day's month (the next
    // period's) must not hide a vacation still running.
    const int vezes = ComandoSelectInt(
        QStringLiteral(" select count(*)   from FERIAS_X  where MATRICULA = ") + k +
            QStringLiteral("    and FRACAO = ") + QString::number(AFracao) +
            QStringLiteral("    and DT_INI_FERIAS <= ") + DataSQL(dia) + QStringLiteral("    and DT_FIM_FERIAS >= ") +
            DataSQL(dia),
        ATrans);
    return vezes > 0 ? DateToStr(dia) : QString();
}

// True as soon as the employee has one vacation row, whatever its dates or month.
bool TfDAC::VerificaRegistroFerias(const QString& AMatricula, const QString& ATrans)
{
    QString k;
    if (!Chave(AMatricula, k)) return false;
    return ComandoSelectInt(QStringLiteral(" select count(*)   from FERIAS_X  where MATRICULA = ") + k, ATrans) > 0;
}

// ---- holidays and schedules

namespace {

// An empty or unreadable id becomes 0, which is also the id national holidays are kept under, so
// such an id asks for the national ones.
int Municipio(const QString& id)
{
    int v = 0;
    return TryStrToInt(id.trimmed(), v) ? v : 0;
}

} // namespace

// Looks under a single id: 0 asks for the national holidays, another id just for those of that
// municipality. To cover both kinds for a day, a caller has to ask twice.
bool TfDAC::VerificaFeriado(const QString& AIdMunicipio, TDateTime ADia, const QString& ATrans)
{
    const int id = Municipio(AIdMunicipio);
    const TDateTime dia = Dia(ADia);
    // Fixed holidays are kept in the year 4000, a leap year, so 29/02 fits.
    const TDateTime fixo = EncodeDate(4000, RetornaMes(dia), RetornaDia(dia));
    // Good Friday moves with the year, so it is calculated and holds even when it is not
    // registered. It counts as a national holiday, hence the test for id 0.
    if (id == 0 && dia == Dia(CalculaFeriadoMovel(RetornaAno(dia), QStringLiteral("SEXTA")))) return true;
    // A day matches by its fixed form or by its own date: 25/12/2023 is found as 25/12/4000 or as
    // 25/12/2023.
    return ComandoSelectInt(QStringLiteral(" select count(*)   from FERIADO  where ID_MUNICIPIO = ?"
                                           "    and (DATA = ? or DATA = ?)"),
                            {id, udac::DataValor(fixo), udac::DataValor(dia)}, ATrans) > 0;
}

// Counts the month's Sundays and its other holidays, as two numbers joined by a semicolon. A year
// and month that form no date give an empty text, which differs from the "0" counts a caller may
// expect to split.
QString TfDAC::RetornaDomingosFeriados(const QString& AIdMunicipio, int AAno, int AMes, const QString&)
{
    const int id = Municipio(AIdMunicipio);
    TDateTime primeiro = 0;
    if (!TryEncodeDate(AAno, AMes, 1, primeiro)) return {};
    const TDateTime ultimo = Dia(UltimoDiaMes(primeiro));
    // The same month in the year 4000, to catch the fixed holidays. For February the range runs to
    // the 29th; in a common year the loop below ends on the 28th, so a fixed 29/02 is not counted.
    const TDateTime primeiroFixo = EncodeDate(4000, AMes, 1);
    const TDateTime ultimoFixo = Dia(UltimoDiaMes(primeiroFixo));

    // The month's national and municipal holidays in one read: the same answer as
    // asking each day, without a query per day.
    QSet<int> feriados;   // day of the month
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, QStringLiteral("Default"), true);
    // National and municipal rows are taken together; with id 0 the list merely repeats the 0. The
    // two ranges are joined by "or" inside brackets, so the test of the municipality applies to
    // both.
    q->SetSQLText(QStringLiteral(" select DATA   from FERIADO  where ID_MUNICIPIO in (0, ") + QString::number(id) +
                  QStringLiteral(")    and (DATA between ") + DataSQL(primeiroFixo) + QStringLiteral(" and ") +
                  DataSQL(ultimoFixo) + QStringLiteral("      or DATA between ") + DataSQL(primeiro) +
                  QStringLiteral(" and ") + DataSQL(ultimo) + u')');
    q->Open();
    // Only the day number is kept, which brings the dates of the year 4000 and of the real year
    // together. A day registered twice, as national and municipal or as fixed and dated, goes into
    // the set once.
    for (q->First(); !q->Eof(); q->Next())
        if (!q->Fields(0)->IsNull()) feriados.insert(RetornaDia(q->Fields(0)->AsDateTime()));
    q.reset();
    const TDateTime sexta = Dia(CalculaFeriadoMovel(AAno, QStringLiteral("SEXTA")));

    int domingos = 0, outros = 0;
    // Sunday is tested first, so a holiday falling on one is counted as a Sunday and not again. In
    // April 2023, with 21/04 registered and Good Friday on the 7th, the five Sundays and two
    // holidays give "5;2".
    for (TDateTime d = primeiro; d <= ultimo; d += 1) {
        if (DiaSemana(d) == QLatin1String("Domingo")) ++domingos;
        else if (feriados.contains(RetornaDia(d)) || d == sexta) ++outros;
    }
    return QString::number(domingos) + u';' + QString::number(outros);
}

// National holidays as dates of AAno. The rows are read by month and day instead of by DATA,
// because the fixed ones carry the year 4000 and have to be rebuilt in the year wanted; the sort
// by month and day therefore gives calendar order for both kinds.
TVetorFeriados TfDAC::VetorFeriadosNacionais(int AAno, const QString& ATrans)
{
    TVetorFeriados r;
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(QStringLiteral(" select MES, DIA   from FERIADO  where ID_MUNICIPIO = 0    and ANO in (4000, ") +
                  QString::number(AAno) + QStringLiteral(")  order by MES, DIA "));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        TDateTime d = 0;
        // A fixed 29/02 has no date in a common year.
        if (TryEncodeDate(AAno, q->Fields(0)->AsInteger(), q->Fields(1)->AsInteger(), d)) r.push_back(d);
    }
    return r;
}

// Municipal holidays registered in the year AAno, in date order and with the dates as stored. The
// id goes through Municipio, so a text that is not a number reads those of id 0.
TVetorFeriados TfDAC::VetorFeriadosRegionais(const QString& AIdMunicipio, int AAno, const QString& ATrans)
{
    TVetorFeriados r;
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(QStringLiteral(" select DATA   from FERIADO  where ID_MUNICIPIO = ") +
                  QString::number(Municipio(AIdMunicipio)) + QStringLiteral("    and ANO = ") + QString::number(AAno) +
                  QStringLiteral("  order by DATA "));
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        if (!q->Fields(0)->IsNull()) r.push_back(Dia(q->Fields(0)->AsDateTime()));
    return r;
}

// Asks for the schedule of one weekday after another and stops at the first found, so an employee
// with a full week usually costs a single read. The names are the search values and must match the
// stored ones, accents included.
bool TfDAC::VerificaJornada(const QString& AMatricula)
{
    static const QStringList dias = QStringLiteral("Segunda;Terça;Quarta;Quinta;Sexta;Sábado;Domingo").split(u';');
    for (const QString& d : dias)
        if (!RecuperaJornada(AMatricula, d, QStringLiteral("DIA_SEMANA"), QStringLiteral("Default")).isEmpty())
            return true;
    return false;
}

// True when the employee has exactly one JORNADA row with a weekday filled in, as
// count(DIA_SEMANA) passes over nulls. No row, or a schedule with several weekdays, gives false. A
// true answer leaves RecuperaFeriadosRepouso without holidays.
bool TfDAC::VerificaJornada1236(const QString& AMatricula)
{
    QString k;
    if (!Chave(AMatricula, k)) return false;
    // Bound, so the payroll's holiday read of every employee prepares it once.
    return ComandoSelectInt(QStringLiteral(" select count(DIA_SEMANA)   from JORNADA  where MATRICULA = ?"),
                            {k.toInt()}, QStringLiteral("Default")) == 1;
}

std::vector<TFeriadoRepouso> TfDAC::RecuperaFeriadosRepouso(const QString& AMatricula, TDateTime ADtIni,
                                                            TDateTime ADtFim, const QString& ATrans)
{
    QString k;
    // The result is also empty for a period whose end lies before its start and for an employee
    // whose schedule passes VerificaJornada1236. The days are compared without their time, so a
    // start and an end on the same day form a valid period.
    if (!Chave(AMatricula, k) || DiaInteiro(ADtFim) < DiaInteiro(ADtIni) || VerificaJornada1236(k)) return {};

    const QString empregador = RecuperaEmpregado(k, QStringLiteral("ID_EMPREGADOR"), ATrans).trimmed();
    // Guardadas may give null, in which case nullptr goes in place of the address of a member. The
    // municipality is stored by employer and not by employee, since it is the employer's parameter
    // that is read.
    TLeiturasGuardadas* g = Guardadas(ATrans);
    const int municipio = udac::LeUmaVez(g ? &g->prvMunicipios : nullptr, empregador, [&] {
        return Municipio(RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), ATrans));
    });
    return FeriadosMunicipio(municipio, ADtIni, ADtFim, ATrans);
}

std::vector<TFeriadoRepouso> TfDAC::FeriadosMunicipio(int AMunicipio, TDateTime ADtIni, TDateTime ADtFim,
                                                      const QString& ATrans)
{
    const int de = DiaInteiro(ADtIni), ate = DiaInteiro(ADtFim);
    TLeiturasGuardadas* g = Guardadas(ATrans);
    // The key is the municipality and the two whole days, so calls for the same days with
    // different times find the same entry. The query behind it must depend on nothing else, or one
    // caller would receive the answer meant for another.
    return udac::LeUmaVez(g ? &g->prvFeriados : nullptr, {AMunicipio, de, ate}, [&] {
        return ConsultaFeriadosMunicipio(AMunicipio, ADtIni, ADtFim, ATrans);
    });
}

// Collects fixed, dated and calculated holidays for any period, also one that spans several years,
// and returns them as days with their names.
std::vector<TFeriadoRepouso> TfDAC::ConsultaFeriadosMunicipio(int AMunicipio, TDateTime ADtIni, TDateTime ADtFim,
                                                              const QString& ATrans)
{
    std::vector<TFeriadoRepouso> r;
    const int de = DiaInteiro(ADtIni), ate = DiaInteiro(ADtFim);
    // A day once: the national name before the municipal one.
    std::map<int, QString> dias;
    // emplace leaves an existing entry alone, so the first name given to a day stays. With the
    // query sorted by ID_MUNICIPIO, 0 comes first and the national name wins. The period is tested
    // here because the fixed rows are read whatever their date.
    const auto inclui = [&](TDateTime d, const QString& nome) {
        const int dia = DiaInteiro(d);
        if (dia >= de && dia <= ate) dias.emplace(dia, nome.trimmed());
    };
    const int anoInicio = RetornaAno(ADtIni), anoFim = RetornaAno(ADtFim);
    const std::unique_ptr<TADQuery> q =
        AbreConsulta(QStringLiteral("select ANO, MES, DIA, NOME, DATA from FERIADO where ID_MUNICIPIO in (0, ?) "
                                    "and (ANO = 4000 or DATA between ? and ?) order by ID_MUNICIPIO, DATA"),
                     {AMunicipio, double(de), double(ate)}, ATrans);
    for (q->First(); !q->Eof(); q->Next()) {
        const QString nome = q->Fields(3)->AsString();
        // A fixed row is tried in each year the period touches, and inclui keeps what falls
        // inside. From 20/12/2023 to 10/01/2024, a row for 01/01 is tried as 01/01/2023, which is
        // dropped, and as 01/01/2024, which is kept.
        if (q->Fields(0)->AsInteger() == 4000) {
            // A fixed holiday is kept once, in the year 4000, for every year; a
            // 29/02 only falls in a leap year.
            for (int ano = anoInicio; ano <= anoFim; ++ano) {
                TDateTime d = 0;
                if (TryEncodeDate(ano, q->Fields(1)->AsInteger(), q->Fields(2)->AsInteger(), d)) inclui(d, nome);
            }
        } else if (!q->Fields(4)->IsNull()) {
            inclui(q->Fields(4)->AsDateTime(), nome);
        }
    }
    // The name Good Friday is registered with when it is; it counts even when not.
    for (int ano = anoInicio; ano <= anoFim; ++ano)
        inclui(CalculaFeriadoMovel(ano, QStringLiteral("SEXTA")), QStringLiteral("Paixão de Cristo"));

    // The map is ordered by day number, so the result comes out in date order with no day
    // repeated, without a sort.
    r.reserve(dias.size());
    for (const auto& [dia, nome] : dias) r.push_back({TDateTime(dia), nome});
    return r;
}
