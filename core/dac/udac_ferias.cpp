/*
 * Works out vacation days, the twelfths (avos) of vacation and thirteenth salary, and the next
 * accrual period of an employee. Most results start from LeAfastamentos, which gathers absences
 * and leaves of a date range and keeps them for the next request. ConsultaAfastamentos does the
 * reading and removes absences that fall on days already accounted for, so the counts built on it
 * share one notion of an absence. The day and twelfth rules themselves are in calculo; the methods
 * here supply their data. Grants already made are read from FERIAS_X.
 */
#include "udac.h"
#include "core/calculo/calculodatas.h"
#include "core/calculo/calculoferias.h"
#include "core/dac/udac_interno.h"
#include <algorithm>

using udac::Chave;
using udac::Dia;

namespace {

// Stands in as ATrans in methods that receive none from their caller.
const QString kPadrao = QStringLiteral("Default");

} // namespace

// ---- absences and leaves of a period

std::vector<calculo::TPeriodo> TfDAC::LePeriodos(const QString& ATabela, const QString& ACondicao,
                                                 const QString& AChave, TDateTime ADtIni, TDateTime ADtFim,
                                                 const QString& ATrans)
{
    // Picks the periods that touch the range, even by one day: a leave from 10/01 to 20/02 is
    // found for February and returned whole, not cut to the month. ACondicao is pasted in before
    // the date tests and must start with "and". The range's end is bound before its start,
    // following the order of the question marks.
    std::vector<calculo::TPeriodo> periodos;
    const std::unique_ptr<TADQuery> q =
        AbreConsulta(QStringLiteral(" select DT_INICIO, DT_FIM   from ") + ATabela +
                         QStringLiteral("  where MATRICULA = ?") + ACondicao +
                         QStringLiteral("    and DT_INICIO <= ?    and (DT_FIM is null or DT_FIM >= ?)"
                                        "  order by DT_INICIO "),
                     {AChave.toInt(), udac::DataValor(Dia(ADtFim)), udac::DataValor(Dia(ADtIni))}, ATrans);
    // A leave stored without an end is still running, as an open sick pay is.
    for (q->First(); !q->Eof(); q->Next())
        periodos.push_back({Dia(q->Fields(0)->AsDateTime()),
                            q->Fields(1)->IsNull() ? calculo::FimAfastamentoAberto() : Dia(q->Fields(1)->AsDateTime())});
    return periodos;
}

calculo::TAfastamentos TfDAC::LeAfastamentos(const QString& AChave, TDateTime ADtIni, TDateTime ADtFim,
                                             const QString& ATrans)
{
    // The key holds the employee and both ends of the range, because each of them changes the
    // result. A new argument that affects the query would have to join the key, or one request
    // would be answered with another's rows.
    TLeiturasGuardadas* g = Guardadas(ATrans);
    return udac::LeUmaVez(g ? &g->prvAfastamentos : nullptr, {AChave, DiaInteiro(ADtIni), DiaInteiro(ADtFim)},
                          [&] { return ConsultaAfastamentos(AChave, ADtIni, ADtFim, ATrans); });
}

calculo::TAfastamentos TfDAC::ConsultaAfastamentos(const QString& AChave, TDateTime ADtIni, TDateTime ADtFim,
                                                   const QString& ATrans)
{
    calculo::TAfastamentos a;
    {
        // Takes unjustified absences that are not marked as rest and have no hours recorded. An
        // absence of some hours has QT_HORAS above 0 and stays out, so each row stands for a day.
        const std::unique_ptr<TADQuery> q = AbreConsulta(
            QStringLiteral(" select DATA   from FALTA  where MATRICULA = ?    and DATA between ? and ?"
                           "    and IC_JUSTIFICATIVA = 'N'    and IC_REPOUSO = 'N'    and QT_HORAS = 0 "),
            {AChave.toInt(), udac::DataValor(Dia(ADtIni)), udac::DataValor(Dia(ADtFim))}, ATrans);
        for (q->First(); !q->Eof(); q->Next()) a.Faltas.push_back(Dia(q->Fields(0)->AsDateTime()));
    }
    // The licence kinds share the table LICENCA and differ by TIPO, so each list below is one read
    // with its own code. The code is text, and its leading zero matters.
    auto licenca = [&](const char* tipo) {
        return LePeriodos(QStringLiteral("LICENCA"), QStringLiteral("    and TIPO = ") + TextoSQL(QLatin1String(tipo)),
                          AChave, ADtIni, ADtFim, ATrans);
    };
    a.AuxilioDoenca = LePeriodos(QStringLiteral("AUXILIO_DOENCA"), {}, AChave, ADtIni, ADtFim, ATrans);
    a.LicencaMaternidade = LePeriodos(QStringLiteral("LICENCA_MATERNIDADE"), {}, AChave, ADtIni, ADtFim, ATrans);
    a.SuspensaoContrato = LePeriodos(QStringLiteral("SUSPENSAO_CONTRATO"), {}, AChave, ADtIni, ADtFim, ATrans);
    a.AcidenteTrabalho = licenca("01");
    a.LicencaRemunerada = licenca("16");
    a.LicencaNaoRemunerada = licenca("21");
    // The rest only filters absences; with none the vacation and holiday reads are spared.
    if (a.Faltas.empty()) return a;
    // A day is vacation, leave, absence or worked, never two, and a holiday of the
    // paid rest is no day of work: an absence registered on either costs nothing, as
    // in the month's salary.
    std::vector<calculo::TPeriodo> cobertos;
    // The leave lists are gathered through pointers, without copying them first. A new kind of
    // leave has to be added here too, or an absence registered inside it would still cost vacation
    // days.
    for (const auto* lista : {&a.AuxilioDoenca, &a.LicencaMaternidade, &a.SuspensaoContrato, &a.AcidenteTrabalho,
                              &a.LicencaRemunerada, &a.LicencaNaoRemunerada})
        cobertos.insert(cobertos.end(), lista->begin(), lista->end());
    {
        // Vacations need no open end as leaves do: a row with a null end fails the comparison and
        // is not returned.
        const std::unique_ptr<TADQuery> q = AbreConsulta(
            QStringLiteral(" select DT_INI_FERIAS, DT_FIM_FERIAS   from FERIAS_X  where MATRICULA = ?"
                           "    and DT_INI_FERIAS <= ?    and DT_FIM_FERIAS >= ? "),
            {AChave.toInt(), udac::DataValor(Dia(ADtFim)), udac::DataValor(Dia(ADtIni))}, ATrans);
        for (q->First(); !q->Eof(); q->Next())
            cobertos.push_back({Dia(q->Fields(0)->AsDateTime()), Dia(q->Fields(1)->AsDateTime())});
    }
    const TVetorFeriados feriados = DatasFeriados(RecuperaFeriadosRepouso(AChave, ADtIni, ADtFim, ATrans));
    // True for the absences to drop. With a leave from 05/03 to 15/03, an absence on 10/03 goes,
    // while one on 16/03, an ordinary working day, stays.
    const auto semTrabalho = [&](TDateTime dia) { return !calculo::FaltaEmDiaDeTrabalho(dia, cobertos, feriados); };
    // remove_if merely moves the kept days to the front; without the erase, leftover entries at
    // the end would be counted as absences.
    a.Faltas.erase(std::remove_if(a.Faltas.begin(), a.Faltas.end(), semTrabalho), a.Faltas.end());
    return a;
}

int TfDAC::ContaFaltasPeriodo(const QString& AMatricula, TDateTime ADtIni, TDateTime ADtFim)
{
    // A registration that Chave does not accept counts as no absences, so the vacation methods
    // below then grant what an employee without absences would get.
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    return calculo::FaltasNoPeriodo(LeAfastamentos(k, ADtIni, ADtFim, kPadrao).Faltas, ADtIni, ADtFim);
}

// ---- day tables

int TfDAC::ApuraDiasLegaisFerias(double ACargaHoraria) { return calculo::DiasLegaisFerias(ACargaHoraria); }

// Takes a plain count of absences; ContaFaltasPeriodo is what produces such a count from the
// database.
int TfDAC::ApuraDiasFerias(int AFaltas) { return calculo::DiasFerias(AFaltas); }

int TfDAC::ApuraDiasFeriasTrabalhoParcial(double AFaltas, double ACargaHoraria)
{
    return calculo::DiasFeriasTrabalhoParcial(AFaltas, ACargaHoraria);
}

// ---- proportional vacation

double TfDAC::CalculaFatorFeriasProporcionais(const QString& AMatricula, TDateTime ADtInicio, TDateTime ADtFim,
                                              const QString&)
{
    // The absences are those left after leaves, vacations and holidays are taken out, so a day of
    // sick pay does not lower the factor.
    return calculo::FatorFeriasProporcionais(ContaFaltasPeriodo(AMatricula, ADtInicio, ADtFim));
}

double TfDAC::CalculaFatorFeriasProporcionais2(const QString& AMatricula, TDateTime ADtInicio, TDateTime ADtFim,
                                               double ACargaHoraria)
{
    // Same absences as the other version, but the weekly hours also enter the rule.
    return calculo::FatorFeriasProporcionais2(ContaFaltasPeriodo(AMatricula, ADtInicio, ADtFim), ACargaHoraria);
}

double TfDAC::CalculaDiasFeriasProporcionais(const QString& AMatricula, double AAvos, TDateTime ADtInicio,
                                             TDateTime ADtFim, const QString&)
{
    // Combines two measures the caller must keep on the same period: the twelfths come ready in
    // AAvos, the absences are counted here between the two dates.
    return calculo::DiasFeriasProporcionais(AAvos, ContaFaltasPeriodo(AMatricula, ADtInicio, ADtFim));
}

double TfDAC::CalculaDiasFeriasProporcionais2(const QString& AMatricula, double AAvos, TDateTime ADtInicio,
                                              TDateTime ADtFim, double ACargaHoraria)
{
    // As above, with the weekly hours added to the twelfths and the absences.
    return calculo::DiasFeriasProporcionais2(AAvos, ContaFaltasPeriodo(AMatricula, ADtInicio, ADtFim), ACargaHoraria);
}

// ---- avos

TRegAvosDecimo TfDAC::CalculaRegAvosDecimo(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef,
                                           bool bSuspensao, const QString& ATrans)
{
    // Without a usable registration the record of leaves is empty, so the twelfths are counted
    // from the dates alone; the result is not forced to 0.
    QString k;
    const calculo::TAfastamentos a = Chave(AMatricula, k) ? LeAfastamentos(k, ADtIniRef, ADtFimRef, ATrans)
                                                          : calculo::TAfastamentos{};
    return calculo::AvosDecimo(a, ADtIniRef, ADtFimRef, bSuspensao);
}

int TfDAC::CalculaAvosDecimo(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef)
{
    // The short form passes false for the suspension flag; a caller that needs the other setting
    // has to use CalculaRegAvosDecimo.
    return CalculaRegAvosDecimo(AMatricula, ADtIniRef, ADtFimRef, false).QtAvos;
}

int TfDAC::CalculaAvosFerias(const QString& AMatricula, TDateTime ADtIniRef, TDateTime ADtFimRef)
{
    QString k;
    // Reads the same kept record as the thirteenth salary but applies the vacation rule to it, so
    // the two counts may differ over one range.
    const calculo::TAfastamentos a = Chave(AMatricula, k) ? LeAfastamentos(k, ADtIniRef, ADtFimRef)
                                                          : calculo::TAfastamentos{};
    return calculo::AvosFerias(a, ADtIniRef, ADtFimRef);
}

TRegAvisoIndenizado TfDAC::CalculaRegAvisoIndenizado(const QString& AMatricula, TDateTime ADtIniRef,
                                                     TDateTime ADtFimRef, double AVrAviso)
{
    // Both counts of twelfths run over the same range, which is the one the caller gives for the
    // notice.
    return calculo::AvisoIndenizado(CalculaAvosFerias(AMatricula, ADtIniRef, ADtFimRef),
                                    CalculaAvosDecimo(AMatricula, ADtIniRef, ADtFimRef), AVrAviso);
}

// ---- entitlement of an accrual period

TRegCalculoFerias TfDAC::CalculaRegDiasFerias(const QString& AMatricula, TDateTime ADtIniPerAquis,
                                              TDateTime ADtFimPerAquis, TDateTime ADtIniFerias)
{
    // The weekly hours select the day table, so a 0 let through would be treated as a real
    // contract of no hours.
    double horas = RecuperaCargaHoraria(AMatricula, kPadrao);
    // Weekly hours of 0 are hours never filled in, not a contract without work.
    if (horas <= 0) horas = 44;
    QString k;
    const calculo::TAfastamentos a = Chave(AMatricula, k) ? LeAfastamentos(k, ADtIniPerAquis, ADtFimPerAquis)
                                                          : calculo::TAfastamentos{};
    // The last argument is the number of days already granted for this accrual period, as
    // RecuperaSaldoFerias returns it.
    return calculo::DiasFeriasPeriodo(a, horas, ADtIniPerAquis, ADtFimPerAquis, ADtIniFerias,
                                      RecuperaSaldoFerias(AMatricula, ADtIniPerAquis));
}

// Returns the days already granted for the period, not the days left. Grants are matched by the
// exact start date of the period, and coalesce turns the null sum of a period without rows into 0.
int TfDAC::RecuperaSaldoFerias(const QString& AMatricula, TDateTime ADtIniPerAquis)
{
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    return ComandoSelectInt(QStringLiteral(" select coalesce(sum(QT_DIAS_CONCEDIDOS), 0)   from FERIAS_X "
                                           "  where MATRICULA = ") +
                                k + QStringLiteral("    and DT_INI_PERIODO_AQUISITIVO = ") +
                                DataSQL(Dia(ADtIniPerAquis)),
                            QStringLiteral("Update"));
}

// Gives the start of the period from which vacation is next due. If the latest one began on
// 01/03/2023 with 30 days earned and 20 granted, 10 remain and that date is returned; once the
// other 10 are granted the answer is 01/03/2024. A result of 0 means that no date could be found.
TDateTime TfDAC::RecuperaProximoPeriodoAquisitivo(const QString& AMatricula, const QString& ATrans)
{
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    const QString ultimo = ComandoSelect(
        QStringLiteral(" select max(DT_INI_PERIODO_AQUISITIVO)   from FERIAS_X  where MATRICULA = ") + k, ATrans);
    // No vacation recorded yet: the first accrual period begins on the day of admission.
    if (ultimo.isEmpty()) {
        const QString admissao = RecuperaEmpregado(AMatricula, QStringLiteral("DT_ADMISSAO"), ATrans);
        return admissao.isEmpty() ? 0 : StrToDate(admissao);
    }
    const TDateTime periodo = StrToDate(ultimo);
    // The days earned less every day granted (enjoyed or sold) for the period.
    const QString saldo = ComandoSelect(
        QStringLiteral(" select max(QT_DIAS_PREVISTOS) - coalesce(sum(QT_DIAS_CONCEDIDOS), 0) as SALDO_FERIAS "
                       "  from FERIAS_X  where MATRICULA = ") +
            k + QStringLiteral("    and DT_INI_PERIODO_AQUISITIVO = ") + DataSQL(periodo),
        ATrans);
    // An empty balance means the earned days were not filled in, and the period is then kept as
    // still open. Granting more than was earned gives a negative balance and also moves on by
    // twelve months.
    if (!saldo.isEmpty() && StrToFloat(saldo) <= 0) return calculo::IncrementaMes(periodo, 12);
    return periodo;
}
