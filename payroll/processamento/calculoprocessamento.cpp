/*
 * Holds the steps that payroll calculations share: reading an employee's payments and movements,
 * limiting pensions and debits to what the pay can bear, choosing the income tax, and turning
 * numbers into text and back. The queries and checks work on the employee number kept in the
 * object, and the limits leave there the amounts that could not be deducted. LimpaVariaveis clears
 * this between employees. Saved reads are lent to the data module by pointer and must be taken
 * back before they are destroyed.
 */
#include "payroll/processamento/calculoprocessamento.h"
#include "core/base/datas.h"
#include "core/base/formata.h"
#include "core/base/numeros.h"
#include "core/base/preferenciasoperacionais.h"
#include "core/dac/udac.h"
#include "payroll/processamento/linhascontracheque.h"
#include <algorithm>
#include <cmath>

namespace {

// The salary advance of the month among the user's debits.
QString RubricaAdiantamentoSalarial() { return QStringLiteral("4.050"); }

// Amounts are rounded to cents before they are compared, so that the tiny residue of binary sums
// does not count as a difference.
double Arredonda(double v) { return ArredondaValor(v, 2); }

// From this month the tax withheld is the lower of the normal and simplified forms.
TDateTime InicioImpostoSimplificado() { return EncodeDate(2023, 5, 1); }

} // namespace

TCalculoProcessamento::TCalculoProcessamento(TfDAC& dac, TLinhasContracheque& linhas) : fdm(dac), Linhas(linhas) {}

// The data module may still hold a pointer to this object's saved reads, which are destroyed with
// it, so the loan ends first.
TCalculoProcessamento::~TCalculoProcessamento() { DevolveLeituras(); }

// The store is made on first use and kept for later employees. What it holds of the previous
// employee is dropped before it is lent again.
void TCalculoProcessamento::GuardaLeiturasEmpregado()
{
    if (!prvLeituras) prvLeituras = std::make_unique<TLeiturasGuardadas>();
    prvLeituras->EsqueceEmpregado();
    fdm.EmprestaLeituras(prvLeituras.get());
}

// Ends the loan only if the data module holds this calculation's own store; one lent by another
// calculation stays in place.
void TCalculoProcessamento::DevolveLeituras()
{
    if (prvLeituras && fdm.LeiturasEmprestadas() == prvLeituras.get()) fdm.EmprestaLeituras(nullptr);
}

// The loan ends before the store is destroyed; the other way round, the data module would keep a
// pointer to freed memory.
void TCalculoProcessamento::EsqueceLeituras()
{
    DevolveLeituras();
    prvLeituras.reset();
}

// Ends the loan but keeps the store itself, which GuardaLeiturasEmpregado empties and uses again.
void TCalculoProcessamento::LimpaVariaveis()
{
    DevolveLeituras();
    prvMatricula.clear();
    prvNoEmpregado.clear();
    prvPensaoNaoDescontada = 0;
    prvDebitosNaoDescontados = 0;
    prvPagamentosLidos.reset();
}

void TCalculoProcessamento::LePagamentosEmpregado()
{
    // Cleared first, so that a number refused below does not leave the previous employee's
    // payments in place.
    prvPagamentosLidos.reset();
    // A number nobody can have (an entry being typed) has no payments; the save
    // refuses it by its own message.
    bool numero = false;
    // Only the success flag matters here; the converted number is not used.
    prvMatricula.trimmed().toLongLong(&numero);
    // The leading :: calls the free function; without it the name would mean this method.
    if (numero) prvPagamentosLidos = ::LePagamentosEmpregado(fdm, prvMatricula);
}

// Hands on what LePagamentosEmpregado kept, which is nothing when the employee number was not
// numeric.
void TCalculoProcessamento::ConfirmaPagamentosLidos()
{
    ConfirmaPagamentosEmpregado(fdm, prvMatricula, prvNoEmpregado, prvPagamentosLidos);
}

// Returns true only when part of the pensions could not be deducted, and only then changes total.
// With a total of 500, of which 380 can be deducted, total becomes 380, 120 is kept in
// prvPensaoNaoDescontada and the result is true.
bool TCalculoProcessamento::LimitaPensoesAoPagamento(TRegArrayPensao& pensoes, double& total, double disponivel,
                                                     const calculo::TImpostoComPensao& imposto)
{
    prvPensaoNaoDescontada = 0;
    if (total <= 0) return false;
    const calculo::TPensoesLimitadas r = calculo::LimitaPensoes(pensoes, disponivel, imposto);
    if (r.NaoDescontada <= 0) return false;
    prvPensaoNaoDescontada = r.NaoDescontada;
    total = r.Descontada;
    return true;
}

// The normal form is worked out on base with the dependants, the simplified one on bruto. From May
// 2023, a normal tax of 120 and a simplified one of 95 give 95.
double TCalculoProcessamento::ImpostoRendaMenor(double base, double bruto, int dependentes, TDateTime referencia,
                                                double* deducao)
{
    const QString ano = QString::number(RetornaAno(referencia)), mes = QString::number(RetornaMes(referencia));
    const QString padrao = QStringLiteral("Default");
    const double normal = fdm.CalculaImpostoRenda(base, dependentes, ano, mes, padrao);
    // Both start at the normal tax, so before May 2023 the deduction below receives two equal
    // amounts.
    double imposto = normal, simplificado = normal;
    // Whole days are compared, so 1 May 2023 already counts, whatever its time of day.
    const bool comSimplificado = DiaInteiro(referencia) >= DiaInteiro(InicioImpostoSimplificado());
    if (comSimplificado) {
        simplificado = fdm.CalculaImpostoRendaSimplificado(bruto, ano, mes, padrao);
        if (simplificado == 0 || simplificado < imposto) imposto = simplificado;
    }
    // A caller that does not need the dependants' deduction passes null, which also spares reading
    // the value per dependant.
    if (deducao)
        *deducao = calculo::DeducaoDependentesIR(dependentes, fdm.RecuperaValorDependente(ano, mes, padrao),
                                                 comSimplificado, normal, simplificado);
    return imposto;
}

// Sums the employee's movements whose rubric begins with grupo, leaving out rubrics not marked 'N'
// in IC_RESCISAO. With porData the date joins the select, the grouping and the order: two equal
// debits of 50 on different days give two rows of 50 instead of one of 100. The query is returned
// open and belongs to the caller.
std::unique_ptr<TADQuery> TCalculoProcessamento::MovimentosSalario(TDateTime inicio, TDateTime fim,
                                                                  const QString& grupo, bool porData)
{
    const QString data = porData ? QStringLiteral("A.DATA, ") : QString();
    std::unique_ptr<TADQuery> q;
    fdm.InstanciaQuery(q, QStringLiteral("Update"), true);
    q->SetSQLText(QStringLiteral(" select A.ID_RUBRICA, ") + data +
                  QStringLiteral("A.DESCRICAO, A.HISTORICO, B.IC_INSS, B.IC_IRRF, B.IC_FGTS, "
                                 "sum(A.VALOR) as VR_MOVIMENTO   from ANALITICO A "
                                 " inner join RUBRICA B on B.ID_RUBRICA = A.ID_RUBRICA  where A.MATRICULA = ?"
                                 "    and A.DATA between ? and ?    and substring(A.ID_RUBRICA from 1 for 1) = ?"
                                 "    and B.IC_RESCISAO = 'N'   group by A.ID_RUBRICA, ") + data +
                  QStringLiteral("A.DESCRICAO, A.HISTORICO, B.IC_INSS, B.IC_IRRF, B.IC_FGTS "
                                 "  order by A.ID_RUBRICA, ") +
                  data + QStringLiteral("A.DESCRICAO, A.HISTORICO "));
    // The values follow the order of the question marks: employee, first day, last day, group.
    q->Parametros = {ChaveSQL(prvMatricula).toLongLong(), double(DiaInteiro(inicio)), double(DiaInteiro(fim)),
                     grupo};
    q->Reutiliza = true;
    q->Open();
    return q;
}

// The movement's own text wins over the description when it has one. The last argument joins the
// INSS, IRRF and FGTS marks in that order, so S, N and S become "SNS".
void TCalculoProcessamento::AdicionaMovimento(const TDataSet& q, const QString& dc)
{
    const auto campo = [&](const char* nome) { return q.FieldByName(QLatin1String(nome))->AsString().trimmed(); };
    const QString historico = campo("HISTORICO");
    Linhas.AdicionaTexto(campo("ID_RUBRICA"), historico.isEmpty() ? campo("DESCRICAO") : historico,
                         Arredonda(q.FieldByName(QStringLiteral("VR_MOVIMENTO"))->AsFloat()), 0, dc,
                         campo("IC_INSS") + campo("IC_IRRF") + campo("IC_FGTS"));
}

TDebitosSalario TCalculoProcessamento::RecuperaDebitosSalario(TDateTime inicio, TDateTime fim)
{
    TDebitosSalario d;
    d.PrimeiraLinha = Linhas.Contador() + 1;
    const std::unique_ptr<TADQuery> q = MovimentosSalario(inicio, fim, QStringLiteral("4"), true);
    for (q->First(); !q->Eof(); q->Next()) {
        const double valor = Arredonda(q->FieldByName(QStringLiteral("VR_MOVIMENTO"))->AsFloat());
        d.Total += valor;
        if (q->FieldByName(QStringLiteral("ID_RUBRICA"))->AsString().trimmed() == RubricaAdiantamentoSalarial())
            d.Adiantamento += valor;
        AdicionaMovimento(*q, QStringLiteral("D"));
    }
    d.UltimaLinha = Linhas.Contador();
    d.Total = Arredonda(d.Total);
    d.Adiantamento = Arredonda(d.Adiantamento);
    return d;
}

// Cuts the debits to the pay available, with the salary advance served first. With 300 available,
// another debit of 200 and an advance of 250, the advance keeps 250, the other falls to 50 and 150
// is kept as not deducted.
TDebitosSalario TCalculoProcessamento::LimitaDebitosAoPagamento(const TDebitosSalario& debitos, double disponivel)
{
    prvDebitosNaoDescontados = 0;
    // A negative amount available counts as 0, which cuts the debits down to nothing.
    const double limite = std::max(0.0, Arredonda(disponivel));
    if (Arredonda(debitos.Total) <= limite) return debitos;

    // Works on copies, so that the order of service can differ from the order of the payslip;
    // changed values go back by line Id.
    std::vector<TLinhaContracheque> linhas;
    for (const TLinhaContracheque& l : Linhas.Linhas())
        if (l.Id >= debitos.PrimeiraLinha && l.Id <= debitos.UltimaLinha && l.DC == u"D") linhas.push_back(l);
    const auto adiantamento = [](const TLinhaContracheque& l) {
        return l.Rubrica.trimmed() == RubricaAdiantamentoSalarial();
    };
    // The stable form keeps the payslip order among the advances and among the other debits, so
    // the last lines are the first to be cut.
    std::stable_partition(linhas.begin(), linhas.end(), adiantamento);
    TDebitosSalario r = debitos;
    r.Total = r.Adiantamento = 0;
    double resta = limite;
    for (const TLinhaContracheque& l : linhas) {
        const double pedido = Arredonda(l.Valor);
        const double valor = std::min(pedido, resta);
        resta = Arredonda(resta - valor);
        // Only lines that were cut are written back; the others keep their value.
        if (valor != pedido) Linhas.DefineValor(l.Id, valor);
        r.Total += valor;
        if (adiantamento(l)) r.Adiantamento += valor;
    }
    r.Total = Arredonda(r.Total);
    r.Adiantamento = Arredonda(r.Adiantamento);
    prvDebitosNaoDescontados = Arredonda(debitos.Total - r.Total);
    return r;
}

// Counts both the first and the last day: admission on the last day of the period gives 1, not 0.
int TempoServico(TDateTime admissao, TDateTime fimPeriodo)
{
    return DiaInteiro(fimPeriodo) - DiaInteiro(admissao) + 1;
}

QString TextoHoras(double horas)
{
    // The word follows the quantity as printed: 1,00 is one hour.
    const QString palavra = ArredondaValor(horas, 2) == 1 ? QStringLiteral("hora") : QStringLiteral("horas");
    return Formata(QStringLiteral("%5.2n"), {horas}).trimmed() + u' ' + palavra;
}

// Only exactly 1 takes the singular, so 0 is written with the plural.
QString TextoQuantidade(qint64 quantidade, const QString& singular, const QString& plural)
{
    return QString::number(quantidade) + u' ' + (quantidade == 1 ? singular : plural);
}

// Text that is not a number gives 0, so the caller cannot tell it from a typed 0.
double NumeroLido(const QString& texto)
{
    double v = 0;
    return TryStrToFloat(texto.trimmed(), v) ? v : 0;
}

// Like NumeroLido, but for whole numbers: what TryStrToInt refuses becomes 0.
int InteiroLido(const QString& texto)
{
    int n = 0;
    return TryStrToInt(texto.trimmed(), n) ? n : 0;
}
