/*
 * Works out the INSS contributions, income tax, family allowance and dependant counts of a payroll
 * month, given as year and month. The INSS and tax calculations leave early on a base of zero or
 * less, read the table in force for the month and hand base and table to the formulas in calculo.
 * Exigida stands between the two steps, so a missing table stops the calculation with an error,
 * while the lookups of limits and deductions accept an empty table. The three table readers share
 * the reads kept by Guardadas, keyed by year and month. Dependants are counted from their own
 * rows, with the number typed on the employee as a fallback.
 */
#include "udac.h"
#include "core/base/datas.h"
#include "core/dac/udac_interno.h"

using udac::Chave;

namespace {

// Years and months reach these methods as text, perhaps with blanks around them: " 03 " becomes 3.
int Numero(const QString& texto) { return StrToInt(texto.trimmed()); }

// The table a contribution or tax is computed from; none in force is an error,
// never a tax of 0.
template <class Tabela>
Tabela Exigida(Tabela tabela, const char* nome, int ano, int mes)
{
    // Callers test the base before they come here, so an employee with nothing to tax raises no
    // error in a month without a table.
    if (tabela.empty()) throw ETabelaAusente(QString::fromLatin1(nome), ano, mes);
    return tabela;
}

// The rows of a rate table in force for the month: its latest DATA not after the
// month's first day.
QString EmVigor(const QString& tabela, int ano, int mes)
{
    // The subselect fixes one DATA for the whole table, so bands of two different tables are not
    // mixed. The text opens the where clause and leaves it open: callers may go on with "and" or
    // "order by", but not with a second "where". The table name is pasted in twice and has to be a
    // fixed name from the code.
    return QStringLiteral("  where DATA = (select max(DATA) from ") + tabela + QStringLiteral(" where DATA <= ") +
           DataSQL(calculo::DataReferenciaTabela(ano, mes)) + QStringLiteral(") ");
}

} // namespace

// The month is padded to two digits, so month 3 of 2024 reads 03/2024. Passing the three values in
// one arg call replaces them in a single pass, so a percent sign inside one value is not taken for
// a marker.
ETabelaAusente::ETabelaAusente(const QString& ATabela, int AAno, int AMes)
    : Exception(QStringLiteral("Não há tabela de %1 para %2/%3: cadastre-a em Tabelas.")
                    .arg(ATabela, QString::number(AMes).rightJustified(2, u'0'), QString::number(AAno)))
{
}

// ---- rate tables

calculo::TTabelaINSS TfDAC::TabelaINSS(int AAno, int AMes, const QString& ATrans)
{
    // Without kept reads for this transaction LeUmaVez receives null instead of the INSS store.
    // The key is year and month because nothing else changes the query's text.
    TLeiturasGuardadas* g = Guardadas(ATrans);
    return udac::LeUmaVez(g ? &g->prvINSS : nullptr, {AAno, AMes}, [&] {
        // A month without rows gives an empty table here, not an error; whether that is acceptable
        // is left to the caller.
        calculo::TTabelaINSS t;
        // The same text for every employee of the month: kept prepared.
        const std::unique_ptr<TADQuery> q = AbreConsulta(
            QStringLiteral(" select VR_INICIAL, VR_FINAL, PC_EMPREGADO, PC_EMPREGADOR   from INSS_FAIXAS ") +
                EmVigor(QStringLiteral("INSS_FAIXAS"), AAno, AMes) + QStringLiteral("  order by FAIXA "),
            {}, ATrans);
        // Fields are taken by position, so the select list and this initializer must change
        // together. The order by FAIXA has to stay as well: RecuperaValorMaximoINSS takes the last
        // row as the highest band.
        for (q->First(); !q->Eof(); q->Next())
            t.push_back({q->Fields(0)->AsFloat(), q->Fields(1)->AsFloat(), q->Fields(2)->AsFloat(),
                         q->Fields(3)->AsFloat()});
        return t;
    });
}

calculo::TTabelaIRRF TfDAC::TabelaIRRF(int AAno, int AMes, const QString& ATrans)
{
    TLeiturasGuardadas* g = Guardadas(ATrans);
    // Same scheme as TabelaINSS, with a store of its own, since the same year and month key would
    // otherwise stand for two different tables.
    return udac::LeUmaVez(g ? &g->prvIRRF : nullptr, {AAno, AMes}, [&] {
        calculo::TTabelaIRRF t;
        // The same text for every employee of the month: kept prepared.
        const std::unique_ptr<TADQuery> q = AbreConsulta(
            QStringLiteral(" select VR_INICIAL, PERCENTUAL, VR_DEDUCAO, VR_DEPENDENTE, VR_DEDUCAO_SIMPLES "
                           "  from IR_FAIXAS ") +
                EmVigor(QStringLiteral("IR_FAIXAS"), AAno, AMes) + QStringLiteral("  order by FAIXA "),
            {}, ATrans);
        // Five columns by position, in the order of the select. VR_DEPENDENTE comes with each
        // band, and RecuperaValorDependente reads it from the first one.
        for (q->First(); !q->Eof(); q->Next())
            t.push_back({q->Fields(0)->AsFloat(), q->Fields(1)->AsFloat(), q->Fields(2)->AsFloat(),
                         q->Fields(3)->AsFloat(), q->Fields(4)->AsFloat()});
        return t;
    });
}

calculo::TTabelaSF TfDAC::TabelaSF(int AAno, int AMes, const QString& ATrans)
{
    TLeiturasGuardadas* g = Guardadas(ATrans);
    // An empty result is passed on as it is: RecuperaSalarioFamilia does not go through Exigida,
    // so a month without this table raises no ETabelaAusente.
    return udac::LeUmaVez(g ? &g->prvSF : nullptr, {AAno, AMes}, [&] {
        calculo::TTabelaSF t;
        // The same text for every employee of the month: kept prepared.
        const std::unique_ptr<TADQuery> q = AbreConsulta(
            QStringLiteral(" select VR_INICIAL, VR_FINAL, VR_SALARIO_FAMILIA   from SF_FAIXAS ") +
                EmVigor(QStringLiteral("SF_FAIXAS"), AAno, AMes) + QStringLiteral("  order by FAIXA "),
            {}, ATrans);
        // The three positions follow the select list: start of the band, end of the band, amount
        // of the allowance.
        for (q->First(); !q->Eof(); q->Next())
            t.push_back({q->Fields(0)->AsFloat(), q->Fields(1)->AsFloat(), q->Fields(2)->AsFloat()});
        return t;
    });
}

// ---- INSS

double TfDAC::PisoINSS(double AVrBase, bool APiso, const QString& AAnoRef, const QString& AMesRef, const QString& UF,
                       const QString& ATrans)
{
    // Nothing to raise when there is nothing to tax.
    if (!APiso || AVrBase <= 0) return 0;
    // The floor is the minimum wage of the month for the given state. The state is trimmed and put
    // in upper case first, so " sp" and "SP" ask for the same wage. A result of 0 tells the
    // formulas that there is no floor.
    return RecuperaSalarioMinimo(AAnoRef, AMesRef, UF.trimmed().toUpper(), ATrans).Valor;
}

TRegINSS TfDAC::CalculaContribuicaoINSSEmpregado(double AVrBase, const QString& AAnoRef, const QString& AMesRef,
                                                 bool APiso, bool ATeto, const QString& UF, const QString& ATrans)
{
    const int ano = Numero(AAnoRef), mes = Numero(AMesRef);
    // The month decides the formula: progressive months leave here, and the rest of the method
    // serves the months in which one band's rate is taken for the base.
    if (calculo::INSSProgressivo(ano, mes))
        return CalculaContribuicaoINSSEmpregadoNovaFormula(AVrBase, AAnoRef, AMesRef, APiso, ATeto, UF,
                                                           QStringLiteral("Default"));
    // Leaves before the floor and the table are read, so a zero base gives an empty record even in
    // a month without a table.
    if (AVrBase <= 0) return {};
    const double piso = PisoINSS(AVrBase, APiso, AAnoRef, AMesRef, UF, ATrans);
    const calculo::TTabelaINSS tabela = Exigida(TabelaINSS(ano, mes, ATrans), "INSS", ano, mes);
    return calculo::ContribuicaoINSSEmpregadoFaixaUnica(AVrBase, tabela, ATeto, piso);
}

TRegINSS TfDAC::CalculaContribuicaoINSSEmpregadoNovaFormula(double AVrBase, const QString& AAnoRef,
                                                            const QString& AMesRef, bool APiso, bool,
                                                            const QString& UF, const QString& ATrans)
{
    // Also reached from CalculaContribuicaoINSSEmpregado for progressive months. It does not test
    // the month itself, so a direct caller gets the progressive formula for whatever month is
    // passed.
    const int ano = Numero(AAnoRef), mes = Numero(AMesRef);
    if (AVrBase <= 0) return {};
    const double piso = PisoINSS(AVrBase, APiso, AAnoRef, AMesRef, UF, ATrans);
    const calculo::TTabelaINSS tabela = Exigida(TabelaINSS(ano, mes, ATrans), "INSS", ano, mes);
    return calculo::ContribuicaoINSSEmpregadoProgressiva(AVrBase, tabela, piso);
}

TRegINSS TfDAC::CalculaContribuicaoINSSEmpregador(double AVrBase, const QString& AAnoRef, const QString& AMesRef,
                                                  bool APiso, bool ATeto, const QString& UF, const QString& ATrans)
{
    const int ano = Numero(AAnoRef), mes = Numero(AMesRef);
    if (AVrBase <= 0) return {};
    // A blank state is replaced by BR before the floor is looked up, so the employer's floor is
    // then the national minimum wage.
    const QString uf = UF.trimmed().isEmpty() ? QStringLiteral("BR") : UF;
    const double piso = PisoINSS(AVrBase, APiso, AAnoRef, AMesRef, uf, ATrans);
    const calculo::TTabelaINSS tabela = Exigida(TabelaINSS(ano, mes, ATrans), "INSS", ano, mes);
    return calculo::ContribuicaoINSSEmpregador(AVrBase, tabela, ATeto, piso);
}

double TfDAC::RecuperaContribuicaoMaximaINSS(const QString& AAnoRef, const QString& AMesRef, const QString& AOrigem,
                                             const QString& ATrans)
{
    // The table goes to the formula without Exigida, so a month without rows does not raise
    // ETabelaAusente here.
    return calculo::ContribuicaoMaximaINSS(TabelaINSS(Numero(AAnoRef), Numero(AMesRef), ATrans), AOrigem);
}

double TfDAC::RecuperaValorMaximoINSS(const QString& AnoRef, const QString& AMesRef, const QString& ATrans)
{
    const calculo::TTabelaINSS t = TabelaINSS(Numero(AnoRef), Numero(AMesRef), ATrans);
    // The ceiling is the end of the last band, which relies on the reader's order by FAIXA. With
    // no table it is 0, which a caller must not mistake for a real ceiling.
    return t.empty() ? 0 : t.back().VrFinal;
}

double TfDAC::RecuperaValorMinimoINSS(const QString& AnoRef, const QString& AMesRef, const QString& ATrans)
{
    const int ano = Numero(AnoRef), mes = Numero(AMesRef);
    // Asks the database directly instead of going through TabelaINSS. FAIXA = 1 is added outside
    // the subselect: the date in force is chosen from the whole table first, and then the first
    // band of that date is taken.
    return ComandoSelectDbl(QStringLiteral(" select VR_FINAL   from INSS_FAIXAS ") +
                                EmVigor(QStringLiteral("INSS_FAIXAS"), ano, mes) + QStringLiteral("    and FAIXA = 1 "),
                            {}, ATrans);
}

// ---- IRRF

double TfDAC::CalculaImpostoRenda(double AVrBase, int AQtDependentes, const QString& AAnoRef, const QString& AMesRef,
                                  const QString& ATrans)
{
    const int ano = Numero(AAnoRef), mes = Numero(AMesRef);
    // The test comes before Exigida, so an employee without taxable income does not need an IRRF
    // table.
    if (AVrBase <= 0) return 0;
    return calculo::ImpostoRenda(AVrBase, AQtDependentes, Exigida(TabelaIRRF(ano, mes, ATrans), "IRRF", ano, mes));
}

double TfDAC::CalculaImpostoRendaSimplificado(double AVrBase, const QString& AAnoRef, const QString& AMesRef,
                                              const QString& ATrans)
{
    const int ano = Numero(AAnoRef), mes = Numero(AMesRef);
    if (AVrBase <= 0) return 0;
    // Uses the same table as CalculaImpostoRenda but takes no dependants.
    return calculo::ImpostoRendaSimplificado(AVrBase, Exigida(TabelaIRRF(ano, mes, ATrans), "IRRF", ano, mes));
}

double TfDAC::CalculaImpostoRendaReduzido(const QString& AAnoRef, const QString& AMesRef, double AVrRendimento,
                                          double AVrImposto)
{
    // Needs no table: the result comes from the month, the income and the tax already worked out.
    return calculo::ImpostoRendaReduzido(Numero(AAnoRef), Numero(AMesRef), AVrRendimento, AVrImposto);
}

TRegIRRF TfDAC::RecuperaRegIRRF(double AVrBase, const QString& AAnoRef, const QString& AMesRef, const QString& ATrans)
{
    const int ano = Numero(AAnoRef), mes = Numero(AMesRef);
    // Zero passes this test, unlike in the tax calculations, so a base of 0 is still looked up in
    // the bands. A negative base gives an empty record.
    if (AVrBase < 0) return {};
    return calculo::FaixaIRRF(AVrBase, TabelaIRRF(ano, mes, ATrans));
}

double TfDAC::RecuperaValorDependente(const QString& AAnoRef, const QString& AMesRef, const QString& ATrans)
{
    const calculo::TTabelaIRRF t = TabelaIRRF(Numero(AAnoRef), Numero(AMesRef), ATrans);
    // The deduction per dependant is taken from the first band. Without a table it is 0.
    return t.empty() ? 0 : t.front().VrDependente;
}

// ---- family allowance and dependants

double TfDAC::RecuperaSalarioFamilia(double AVrBase, const QString& AAnoRef, const QString& AMesRef,
                                     const QString& ATrans)
{
    const int ano = Numero(AAnoRef), mes = Numero(AMesRef);
    if (AVrBase <= 0) return 0;
    // A base of zero or less has already left with 0, so an employee without pay in the month gets
    // no allowance from the lowest band.
    return calculo::SalarioFamilia(AVrBase, TabelaSF(ano, mes, ATrans));
}

int TfDAC::ContaDependentes(const QString& AMatricula, TDateTime ADesde, const QString& AIndicador,
                            const QString& ALimite, const QString& ATrans)
{
    // AIndicador and ALimite are column names pasted into the text, since a query parameter cannot
    // stand for a name; they must be constants from the code. A dependant without a limit date
    // counts for good, and one whose limit equals ADesde still counts.
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    return ComandoSelectInt(QStringLiteral(" select count(*)   from DEPENDENTE  where MATRICULA = ?    and ") +
                                AIndicador + QStringLiteral(" = 'S'    and (") + ALimite + QStringLiteral(" is null or ") +
                                ALimite + QStringLiteral(" >= ?)"),
                            {k.toInt(), udac::DataValor(ADesde)}, ATrans);
}

int TfDAC::RecuperaDependentesIR(const QString& AMatricula, const QString& AAnoRef, const QString& AMesRef,
                                 const QString& ATrans)
{
    // The first day of the month is the yardstick: for 03/2024 a limit of 01/03/2024 or later
    // counts, and one of 29/02/2024 does not, unless the recalculated limit reaches March.
    const QDate primeiro = ParaQDate(EncodeDate(Numero(AAnoRef), Numero(AMesRef), 1));
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    // A dependant of an age limit counts through the month of the birthday after
    // it, read again from the birth date and the age: rows saved when the limit was
    // the day before that age's birthday, or imported so, follow without being
    // saved again. A later stored limit is kept.
    const auto q = AbreConsulta(QStringLiteral(" select DT_LIMITE_IR, DT_NASCIMENTO, IDADE_LIMITE_IR "
                                               "   from DEPENDENTE  where MATRICULA = ?    and IC_IR = 'S' "),
                                {k.toInt()}, ATrans);
    // A null column becomes an invalid QDate, which the count below tells apart from a real date.
    const auto data = [](const TField* f) { return f->IsNull() ? QDate() : ParaQDate(f->AsDateTime()); };
    int n = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const QDate limite = data(q->Fields(0));
        // An age never filled in goes as -1, so that it is not confused with an age of 0.
        const QDate calculado = calculo::UltimoDiaDependenteIR(
            data(q->Fields(1)), q->Fields(2)->IsNull() ? -1 : q->Fields(2)->AsInteger());
        // The two dates treat a missing value in opposite ways: no stored limit means the
        // dependant counts, while a recalculated limit that is invalid adds nothing. The later of
        // two valid dates therefore decides.
        if (!limite.isValid() || limite >= primeiro || (calculado.isValid() && calculado >= primeiro)) ++n;
    }
    return n;
}

int TfDAC::RecuperaQtDependentesIR(const QString& AMatricula, const QString& AAnoRef, const QString& AMesRef,
                                   const QString& ATrans)
{
    // Three sources in order: registered dependants still within their limit, then 0 if some are
    // registered but none counts, then the typed number.
    const int registrados = RecuperaDependentesIR(AMatricula, AAnoRef, AMesRef, ATrans);
    if (registrados > 0) return registrados;
    QString k;
    if (!Chave(AMatricula, k)) return 0;
    // One registered dependant past its limit date no longer counts: the typed
    // number stands in only where none is registered.
    if (ComandoSelectInt(QStringLiteral(" select count(*)   from DEPENDENTE  where MATRICULA = ?    and IC_IR = 'S' "),
                         {k.toInt()}, ATrans) > 0)
        return 0;
    // The field is free text: blank, non-numeric or negative content gives 0 instead of an error.
    int digitado = 0;
    return TryStrToInt(RecuperaEmpregado(k, QStringLiteral("DEPENDENTES_IR"), ATrans).trimmed(), digitado) &&
                   digitado > 0
               ? digitado
               : 0;
}

// For 03/2024 the date compared is 29/02/2024. A child born on 01/03/2010 has that day as stored
// limit and is counted; one born on 29/02/2010's eve, with an earlier limit, is not.
int TfDAC::RecuperaDependentesSF(const QString& AMatricula, const QString& AAnoRef, const QString& AMesRef,
                                 const QString& ATrans)
{
    // The stored limit is the day before the birthday, so a child turning 14 on the
    // 1st still counts in that month: the limit may be the previous month's last day.
    return ContaDependentes(AMatricula, EncodeDate(Numero(AAnoRef), Numero(AMesRef), 1) - 1, QStringLiteral("IC_SF"),
                            QStringLiteral("DT_LIMITE_SF"), ATrans);
}

double TfDAC::CalculaDeducaoIR(const QString& AMatricula, int AAnoRef, int AMesRef, int, double INSSPat)
{
    // The minimum wage lookup and the vacation check take year and month as text, while the final
    // formula takes the numbers.
    const QString ano = QString::number(AAnoRef), mes = QString::number(AMesRef);
    const QString padrao = QStringLiteral("Default");
    const TRegINSS minimo = RecuperaSalarioMinimo(ano, mes, QStringLiteral("BR"), padrao);
    // VerificaFeriasMes answers with several values joined by semicolons; the one numbered 2 is
    // used as the vacation days of the month.
    const int diasFerias = StrToInt(ExtraiCampo(VerificaFeriasMes(AMatricula, ano, mes, padrao, true), 2,
                                                QStringLiteral(";")));
    return calculo::DeducaoIR(AAnoRef, AMesRef, minimo.Aliquota, minimo.Valor, diasFerias, INSSPat);
}
