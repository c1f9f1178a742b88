/*
 * Lists the months in which an employee has processed payments, and finds the first or last month
 * that withheld alimony. The routines check the typed key before it enters any SQL text, and a key
 * that fails gives an empty result or false instead of an error. The month lists all pass through
 * Meses, which depends on the column order of the query it is given.
 */
#include "registers/dados/pagamentosprocessados_banco.h"
#include "registers/calculos/regrascadastro.h"
#include "core/base/numeros.h"
#include "core/dados/uxdac.h"
#include <memory>

namespace {

const QString kDefault = QStringLiteral("Default");

// Reads by position, so the query must select the year first and the month second. The order of
// the list is the query's own.
QList<TMesAno> Meses(TfxDAC& dac, const QString& sql)
{
    QList<TMesAno> meses;
    const std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(sql, kDefault);
    for (q->First(); !q->Eof(); q->Next()) meses.append({q->Fields(0)->AsInteger(), q->Fields(1)->AsInteger()});
    return meses;
}

} // namespace

// Salary and 13th months are listed once per row, so a month can repeat; vacation months are
// distinct. For vacations a null IC_PROCESSAMENTO counts as 1, since a plain "<> 2" would drop
// null rows in SQL.
TPagamentosProcessados LePagamentosProcessados(TfxDAC& dac, const QString& matricula)
{
    TPagamentosProcessados p;
    if (!ChaveDigitadaValida(matricula.trimmed())) return p;
    const QString onde = QStringLiteral(" where MATRICULA = ") + ChaveSQL(matricula.trimmed());
    p.Salarios = Meses(dac, QStringLiteral(" select ANO, MES from SALARIO ") + onde + QStringLiteral(" order by ANO, MES "));
    p.Decimos = Meses(dac, QStringLiteral(" select ANO, MES from DECIMO ") + onde + QStringLiteral(" order by ANO, MES "));
    // A period closed in "Apurar Férias" leaves a row of its own that paid nothing.
    p.Ferias = Meses(dac, QStringLiteral(" select distinct ANO, MES from FERIAS_X ") + onde +
                              QStringLiteral(" and coalesce(IC_PROCESSAMENTO, 1) <> 2 order by ANO, MES "));
    const std::unique_ptr<TADQuery> q =
        dac.GetSelectDataSet(QStringLiteral(" select DT_RESCISAO from RESCISAO ") + onde, kDefault);
    // Without a termination row, or with a null date in it, Rescisao keeps its initial value.
    if (!q->Eof() && !q->Fields(0)->IsNull()) p.Rescisao = q->Fields(0)->AsDateTime();
    return p;
}

TPagamentosProcessados LePagamentosComPensao(TfxDAC& dac, const QString& matricula)
{
    TPagamentosProcessados p = LePagamentosProcessados(dac, matricula);
    // The first call has already returned an empty result for such a key; the test is repeated
    // because a second query is built from it here.
    if (!ChaveDigitadaValida(matricula.trimmed())) return p;
    // Replaces the whole 13th list. A month with both instalments stays, through the row of the
    // second one.
    p.Decimos = Meses(dac, QStringLiteral(" select ANO, MES from DECIMO where MATRICULA = ") +
                               ChaveSQL(matricula.trimmed()) +
                               QStringLiteral(" and ID_PARCELA <> 1 order by ANO, MES "));
    return p;
}

// Two spans meet when each starts no later than the other ends. An acquisition period from
// 01/03/2023 to 29/02/2024 meets an absence from 10/02/2024 to 20/02/2024: it ends after the 10th
// and starts before the 20th.
QList<TMesAno> FeriasDoPeriodoAquisitivo(TfxDAC& dac, const QString& matricula, TDateTime inicio, TDateTime fim)
{
    if (!ChaveDigitadaValida(matricula.trimmed()) || inicio <= 0) return {};
    QString sql = QStringLiteral(" select distinct ANO, MES from FERIAS_X where MATRICULA = ") +
                  ChaveSQL(matricula.trimmed()) +
                  QStringLiteral(" and DT_INI_FERIAS is not null and DT_FIM_PERIODO_AQUISITIVO >= ") +
                  DataSQL(DiaInteiro(inicio));
    if (fim > 0) sql += QStringLiteral(" and DT_INI_PERIODO_AQUISITIVO <= ") + DataSQL(DiaInteiro(fim));
    return Meses(dac, sql + QStringLiteral(" order by ANO, MES "));
}

namespace {

// The month of the beneficiary's PENSAO rows with an amount, the latest or the
// earliest.
bool MesPensaoDescontada(TfxDAC& dac, const QString& matricula, const QString& idBeneficiario, bool ultimo,
                         TMesAno& mes)
{
    if (!ChaveDigitadaValida(matricula.trimmed()) || !ChaveDigitadaValida(idBeneficiario.trimmed())) return false;
    // The direction goes on both columns. With only the year descending, January and May 2024
    // would give January as the latest month.
    const QString ordem = ultimo ? QStringLiteral(" desc") : QString();
    const QList<TMesAno> meses =
        Meses(dac, QStringLiteral(" select first 1 ANO_REFERENCIA, MES_REFERENCIA from PENSAO where MATRICULA = ") +
                       ChaveSQL(matricula.trimmed()) + QStringLiteral(" and ID_BENEFICIARIO = ") +
                       ChaveSQL(idBeneficiario.trimmed()) + QStringLiteral(" and VR_PENSAO > 0 ") +
                       QStringLiteral(" order by ANO_REFERENCIA%1, MES_REFERENCIA%1 ").arg(ordem));
    // mes is left untouched when nothing was withheld, so callers must look at the result first.
    if (meses.isEmpty()) return false;
    mes = meses.first();
    return true;
}

} // namespace

bool UltimoMesPensaoDescontada(TfxDAC& dac, const QString& matricula, const QString& idBeneficiario, TMesAno& mes)
{
    return MesPensaoDescontada(dac, matricula, idBeneficiario, true, mes);
}

bool PrimeiroMesPensaoDescontada(TfxDAC& dac, const QString& matricula, const QString& idBeneficiario, TMesAno& mes)
{
    return MesPensaoDescontada(dac, matricula, idBeneficiario, false, mes);
}
