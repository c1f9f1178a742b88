/*
 * Computes payroll charges from tables the caller supplies: social security, income tax and its
 * monthly reduction, family allowance and alimony. Table lookups walk the rows upwards and let the
 * last bracket reached win, so tables must come in ascending order. Alimony depends on the tax and
 * the tax on the alimony, so those functions take the tax as a callback and repeat until the
 * amounts settle. For alimony, PensoesDevidas builds the array with percentages, CalculaPensoes
 * replaces them in place with amounts, and DescontaPensoesPagas and LimitaPensoes then work on
 * those amounts. The order matters because the same fields change meaning.
 */
#include "calculosestatutarios.h"
#include "core/base/numeros.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace calculo {

namespace {

// Bases are often sums of amounts in cents, which doubles carry with binary noise
// (1.000,07 + 819,19 = 1.819,2600000000002): compared with a bracket limit they
// must count as the amount they stand for, or a base on a limit lands in the
// wrong bracket.
constexpr double kRuido = 1e-7;
// On a limit, noise included, Alcanca is true and Excede false: 1.819,2600000000002 reaches
// 1.819,26 but does not exceed it. Half a cent is far larger than the tolerance, so real
// differences still count.
bool Alcanca(double valor, double limite) { return valor >= limite - kRuido; }
bool Excede(double valor, double limite) { return valor > limite + kRuido; }

} // namespace

TDateTime DataReferenciaTabela(int ano, int mes) { return EncodeDate(ano, mes, 1); }

bool INSSProgressivo(int ano, int mes) { return ano > 2020 || (ano == 2020 && mes > 2); }

TRegINSS ContribuicaoINSSEmpregadoFaixaUnica(double base, const TTabelaINSS& tabela, bool teto,
                                              double piso)
{
    TRegINSS r;
    if (base <= 0) return r;
    // The floor lifts a positive base only; zero and negative bases have already returned with no
    // contribution.
    if (base < piso) base = piso;
    // There is no break: each bracket reached overwrites the one before, and the rate of the last
    // applies to the whole base. The amount is cut to cents here, not rounded.
    for (const auto& f : tabela) {
        if (Alcanca(base, f.VrInicial)) {
            r.Aliquota = f.PcEmpregado;
            r.Valor = TruncaValor(base * f.PcEmpregado / 100, 2);
        }
    }
    // With a top limit of 6.000,00 at 11%, a base of 8.000,00 pays 660,00 with the ceiling and
    // 880,00 without it.
    if (teto && !tabela.empty() && Excede(base, tabela.back().VrFinal)) {
        r.Aliquota = tabela.back().PcEmpregado;
        r.Valor = TruncaValor(tabela.back().VrFinal * tabela.back().PcEmpregado / 100, 2);
    }
    return r;
}

TRegINSS ContribuicaoINSSEmpregadoProgressiva(double base, const TTabelaINSS& tabela, double piso)
{
    TRegINSS r;
    if (base <= 0) return r;
    if (base < piso) base = piso;
    if (tabela.empty()) return r;
    // The progressive form is capped whatever the caller asks, so it takes no ceiling flag.
    base = std::min(base, tabela.back().VrFinal);

    // The lower limit of a bracket is the previous bracket's upper limit.
    double soma = 0;
    double limiteAnterior = 0;
    for (const auto& f : tabela) {
        // The rate reported is that of the highest bracket touched, not the effective rate over
        // the whole base.
        r.Aliquota = f.PcEmpregado;
        if (Excede(base, f.VrFinal)) {
            // A bracket that is passed is charged in full and the last one only on what lies above
            // the limit before it. With 7,5% up to 1.000 and 9% up to 2.000, a base of 1.500 pays
            // 75 + 45 = 120.
            soma += (f.VrFinal - limiteAnterior) * f.PcEmpregado / 100;
            limiteAnterior = f.VrFinal;
        } else {
            soma += (base - limiteAnterior) * f.PcEmpregado / 100;
            break;
        }
    }
    // Rounding once, on the sum, keeps cents from piling up bracket by bracket.
    r.Valor = ArredondaValor(soma, 2);
    return r;
}

TRegINSS ContribuicaoINSSEmpregado(double base, int ano, int mes, const TTabelaINSS& tabela,
                                   bool teto, double piso)
{
    // The ceiling flag has effect only for months before March 2020.
    return INSSProgressivo(ano, mes) ? ContribuicaoINSSEmpregadoProgressiva(base, tabela, piso)
                                     : ContribuicaoINSSEmpregadoFaixaUnica(base, tabela, teto, piso);
}

TRegINSS ContribuicaoINSSEmpregador(double base, const TTabelaINSS& tabela, bool teto, double piso)
{
    TRegINSS r;
    if (base <= 0) return r;
    if (base < piso) base = piso;
    for (const auto& f : tabela) {
        if (Alcanca(base, f.VrInicial)) {
            r.Aliquota = f.PcEmpregador;
            // The employer's share is rounded, where the employee's single-rate share is
            // truncated; the two must not be merged without keeping that difference.
            r.Valor = ArredondaValor(base * f.PcEmpregador / 100, 2);
        }
    }
    if (teto && !tabela.empty() && Excede(base, tabela.back().VrFinal)) {
        r.Aliquota = tabela.back().PcEmpregador;
        r.Valor = ArredondaValor(tabela.back().PcEmpregador * tabela.back().VrFinal / 100, 2);
    }
    return r;
}

double ContribuicaoMaximaINSS(const TTabelaINSS& tabela, const QString& origem)
{
    if (tabela.empty()) return 0;
    const TFaixaINSS& topo = tabela.back();
    const QString o = origem.toUpper();
    if (o == QLatin1String("EMPREGADO")) return ArredondaValor(topo.VrFinal * topo.PcEmpregado / 100, 2);
    if (o == QLatin1String("EMPREGADOR")) return ArredondaValor(topo.VrFinal * topo.PcEmpregador / 100, 2);
    return 0;
}

namespace {

double ImpostoSobreLiquido(double liquido, const TTabelaIRRF& tabela)
{
    double imposto = 0;
    // The last bracket reached gives the tax as rate times the whole amount less its fixed
    // deduction: 3.000,00 at 15% with 400,00 to deduct pays 50,00. An amount below the first
    // bracket pays nothing.
    for (const auto& f : tabela)
        if (Alcanca(liquido, f.VrInicial)) imposto = ArredondaValor(liquido * f.Percentual / 100 - f.VrDeducao, 2);
    return imposto;
}

} // namespace

double ImpostoRenda(double base, int qtDependentes, const TTabelaIRRF& tabela)
{
    if (base <= 0 || tabela.empty()) return 0;
    // The value per dependant is read from the first row alone, whichever bracket the income falls
    // in.
    return ImpostoSobreLiquido(base - qtDependentes * tabela.front().VrDependente, tabela);
}

double ImpostoRendaSimplificado(double base, const TTabelaIRRF& tabela)
{
    if (base <= 0 || tabela.empty()) return 0;
    return ImpostoSobreLiquido(base - tabela.front().VrDeducaoSimples, tabela);
}

double DeducaoDependentesIR(int qtDependentes, double vrDependente, bool comSimplificado, double impostoNormal,
                            double impostoSimplificado)
{
    if (qtDependentes <= 0 || vrDependente <= 0) return 0;
    // The comparison is made in cents, and a tie keeps the dependants' deduction: the simplified
    // form must be strictly cheaper to replace it.
    if (comSimplificado && ArredondaValor(impostoSimplificado, 2) < ArredondaValor(impostoNormal, 2)) return 0;
    return ArredondaValor(qtDependentes * vrDependente, 2);
}

TRegIRRF FaixaIRRF(double base, const TTabelaIRRF& tabela)
{
    TRegIRRF r;
    // A base of zero goes on to the table here, unlike in ImpostoRenda, and can return the first
    // bracket's figures.
    if (base < 0) return r;
    for (const auto& f : tabela) {
        if (Alcanca(base, f.VrInicial)) {
            r.Aliquota = f.Percentual;
            r.ValorDeduzir = f.VrDeducao;
            r.ValorDependente = f.VrDependente;
        }
    }
    return r;
}

namespace {

// The monthly reduction of the income tax, one row per change of the law, in date
// order: up to LimiteIsencao the whole tax is waived (at most ReducaoMaxima), up
// to LimiteReducao it falls by Constante - Fator x income.
struct TReducaoIRRF {
    int Ano, Mes;
    double LimiteIsencao;
    double ReducaoMaxima;
    double LimiteReducao;
    double Constante;
    double Fator;
};
constexpr TReducaoIRRF kReducoesIRRF[] = {
    {2026, 1, 5000.00, 312.89, 7350.00, 978.62, 0.133145},  // Lei 15.270/2025
};

const TReducaoIRRF* ReducaoEmVigor(int ano, int mes)
{
    const TReducaoIRRF* vigente = nullptr;
    // The last row already in force wins, which is why the rows must stay in date order. Before
    // the first one the result is null and no reduction applies.
    for (const auto& r : kReducoesIRRF)
        if (ano > r.Ano || (ano == r.Ano && mes >= r.Mes)) vigente = &r;
    return vigente;
}

} // namespace

double ReducaoImpostoRenda(int ano, int mes, double rendimentoBruto, double impostoTabela)
{
    const TReducaoIRRF* r = ReducaoEmVigor(ano, mes);
    if (!r || rendimentoBruto <= 0 || impostoTabela <= 0) return 0;
    double reducao = 0;
    // An income of 5.000,00 takes the full 312,89; one of 6.000,00 takes 978,62 - 798,87 = 179,75;
    // at 7.350,00 the formula has come down to 0,00.
    if (!Excede(rendimentoBruto, r->LimiteIsencao))
        reducao = r->ReducaoMaxima;
    else if (!Excede(rendimentoBruto, r->LimiteReducao))
        reducao = std::max(0.0, ArredondaValor(r->Constante - r->Fator * rendimentoBruto, 2));
    // The reduction never exceeds the tax itself, so the reduced tax cannot turn negative.
    return std::min(reducao, ArredondaValor(impostoTabela, 2));
}

double ImpostoRendaReduzido(int ano, int mes, double rendimentoBruto, double impostoTabela)
{
    return ArredondaValor(impostoTabela - ReducaoImpostoRenda(ano, mes, rendimentoBruto, impostoTabela), 2);
}

QDate UltimoDiaDependenteIR(const QDate& nascimento, int idadeLimite)
{
    if (!nascimento.isValid() || idadeLimite < 1) return {};
    // 29/02 falls back to 28/02 in a common year: the month is the same.
    const QDate aniversario = nascimento.addYears(idadeLimite + 1);
    // The right lasts through the month of the birthday after the limit age: born on 10/05/2000
    // with a limit of 21, the last day is 31/05/2022.
    return QDate(aniversario.year(), aniversario.month(), aniversario.daysInMonth());
}

double SalarioFamilia(double base, const TTabelaSF& tabela)
{
    if (base <= 0 || tabela.empty()) return 0;
    // Above the last bracket there is no allowance at all; without this test the loop would still
    // give the last row's value.
    if (Excede(base, tabela.back().VrFinal)) return 0;
    double valor = 0;
    for (const auto& f : tabela)
        if (Alcanca(base, f.VrInicial)) valor = f.VrSalarioFamilia;
    return valor;
}

double SalarioFamiliaProporcional(double cota, int cotas, int dias, int divisor)
{
    if (divisor <= 0 || dias <= 0 || cotas <= 0) return 0;
    // Days are capped at the divisor, so 31 days over 30 pay one full quota. Two quotas of 60,00
    // for 15 days of 30 give 60,00. The result is not rounded here.
    return cota / divisor * std::min(dias, divisor) * cotas;
}

double DeducaoIR(int ano, int mes, double aliquotaPatronal, double salarioMinimo, int diasFerias,
                 double inssPatronal)
{
    double r = aliquotaPatronal;
    if (ano > 2015 || (ano == 2015 && mes >= 10)) r += 0.8;  // work-accident insurance (eSocial)
    double teto = r * salarioMinimo / 100;
    // Vacation raises the ceiling by the rate on a third of the minimum wage, by days. At 8,8% of
    // 1.200,00 the ceiling is 105,60, and 15 days add 17,60.
    if (diasFerias > 0) teto += (salarioMinimo / 3 * r / 100) / 30 * diasFerias;
    return std::min(inssPatronal, teto);
}

namespace {

// The four bases of slot i, in slot order.
std::array<double*, 4> BasesPensao(TRegArrayPensao& p, int i)
{
    // The pointers lead into the array itself, so they hold only while its lists are not resized.
    // This order also decides which amount absorbs a payment first.
    return {&p.PercentualRL[i], &p.PercentualRB[i], &p.PercentualSM[i], &p.ValorFixo[i]};
}

// Whole cents make equality exact, which the loops below need in order to stop.
long long Centavos(double v) { return std::llround(ArredondaValor(v, 2) * 100); }

} // namespace

std::vector<double> PensoesRendaLiquida(const std::vector<double>& percentuais, double rendaLiquida,
                                        double outras, const TImpostoComPensao& imposto)
{
    std::vector<double> valores(percentuais.size(), 0.0);
    double deduzida = ArredondaValor(outras, 2);
    // Each round can only raise the amounts by whole cents up to p x rendaLiquida;
    // the bound only guards against a tax that does not fall with the alimony.
    for (int volta = 0; volta < 1000; ++volta) {
        // The tax is asked for with all the alimony deducted so far. On 1.000,00 with 20% alimony
        // and a 10% tax, the rounds give 180,00, then 183,60, then 183,67, where it settles.
        const double liquido = rendaLiquida - imposto(deduzida);
        double soma = outras;
        for (std::size_t i = 0; i < percentuais.size(); ++i) {
            valores[i] = percentuais[i] > 0 ? std::max(0.0, ArredondaValor(percentuais[i] / 100 * liquido, 2)) : 0;
            soma += valores[i];
        }
        // An unchanged total in cents means the tax was computed on the very alimony it produced.
        if (Centavos(soma) == Centavos(deduzida)) break;
        deduzida = ArredondaValor(soma, 2);
    }
    return valores;
}

double CalculaPensoes(TRegArrayPensao& p, const TBasesPensao& bases, const TImpostoComPensao& imposto)
{
    const auto positivo = [](double v) { return std::max(0.0, ArredondaValor(v, 2)); };
    double outras = 0;
    for (int i = 0; i < p.Quantidade; ++i) {
        // The percentage is overwritten by its amount, so a second call on the same array would
        // take amounts for percentages.
        if (p.PercentualRB[i] > 0) p.PercentualRB[i] = positivo(p.PercentualRB[i] / 100 * bases.RendaBruta);
        if (p.PercentualSM[i] > 0) p.PercentualSM[i] = positivo(p.PercentualSM[i] / 100 * bases.SalarioMinimo);
        const auto& outro = bases.FixoDescontadoEmOutroPagamento;
        // A fixed amount already withheld in another payment is zeroed before the sum, so it
        // neither counts as due nor lowers the tax.
        if (std::find(outro.begin(), outro.end(), p.IdBeneficiario[i]) != outro.end())
            p.ValorFixo[i] = 0;
        else if (p.ValorFixo[i] > 0)
            p.ValorFixo[i] = ArredondaValor(p.ValorFixo[i], 2);
        outras += std::max(0.0, p.PercentualRB[i]) + std::max(0.0, p.PercentualSM[i]) + std::max(0.0, p.ValorFixo[i]);
    }
    // The shares of net income come last because they need the total of the others, which lowers
    // the tax and so raises the net.
    const std::vector<double> rl = PensoesRendaLiquida(
        std::vector<double>(p.PercentualRL.begin(), p.PercentualRL.begin() + p.Quantidade), bases.RendaLiquida,
        outras, imposto);
    double total = outras;
    for (int i = 0; i < p.Quantidade; ++i) {
        if (p.PercentualRL[i] > 0) p.PercentualRL[i] = rl[i];
        total += std::max(0.0, p.PercentualRL[i]);
    }
    return ArredondaValor(total, 2);
}

double DescontaPensoesPagas(TRegArrayPensao& p, const std::map<int, double>& pagas)
{
    double total = 0;
    for (int i = 0; i < p.Quantidade; ++i) {
        const auto paga = pagas.find(p.IdBeneficiario[i]);
        double resta = paga == pagas.end() ? 0 : std::max(0.0, ArredondaValor(paga->second, 2));
        for (double* v : BasesPensao(p, i)) {
            *v = std::max(0.0, ArredondaValor(*v, 2));
            // What was paid is used up amount by amount and never takes one below zero: 150 paid
            // against 100 and 80 leaves 0 and 30. Any payment beyond what is due is dropped.
            const double tirado = std::min(*v, resta);
            *v = ArredondaValor(*v - tirado, 2);
            resta = ArredondaValor(resta - tirado, 2);
            total += *v;
        }
    }
    return ArredondaValor(total, 2);
}

TPensoesLimitadas LimitaPensoes(TRegArrayPensao& p, double disponivel, const TImpostoComPensao& imposto)
{
    std::vector<double*> valores;
    long long total = 0;
    for (int i = 0; i < p.Quantidade; ++i)
        for (double* v : BasesPensao(p, i))
            if (Centavos(*v) > 0) {
                valores.push_back(v);
                total += Centavos(*v);
            }
    TPensoesLimitadas r;
    r.Descontada = total / 100.0;
    const long long limite = Centavos(disponivel);
    // The room for alimony depends on the alimony itself, since a smaller one raises the tax and
    // leaves less.
    const auto resto = [&](long long pensao) { return limite - Centavos(imposto(pensao / 100.0)); };
    // When everything fits, the amounts stay untouched and the result reports the full total.
    if (total == 0 || total <= resto(total)) return r;

    // The tax only rises as the alimony falls, so each round stays on or above the
    // largest total that fits and the first that fits is that one.
    long long pensao = total;
    while (pensao > 0 && pensao > resto(pensao)) pensao = std::max(0LL, std::min(pensao - 1, resto(pensao)));

    // Each amount's share: the share up to it less the share before it.
    const double descontada = pensao / 100.0;
    long long ate = 0;
    double anterior = 0;
    for (double* v : valores) {
        // The old amount must be read before the next lines overwrite it. Cutting three of 100,00
        // to 200,00 in all gives running shares of 66,67, 133,33 and 200,00, hence 66,67, 66,66
        // and 66,67: the parts add up to the total with no stray cent.
        ate += Centavos(*v);
        const double acumulada = ArredondaValor(descontada * double(ate) / double(total), 2);
        *v = ArredondaValor(acumulada - anterior, 2);
        anterior = acumulada;
    }
    r.Descontada = descontada;
    r.NaoDescontada = ArredondaValor((total - pensao) / 100.0, 2);
    return r;
}

TRegArrayPensao PensoesDevidas(const std::vector<TLinhaPensao>& linhas, int ano, int mes,
                               const QString& indicador)
{
    TRegArrayPensao r;
    const TDateTime ref = EncodeDate(ano, mes, 1);
    const QString ind = indicador.trimmed().toUpper();
    for (const auto& l : linhas) {
        const TDateTime inicio = EncodeDate(l.AnoInicio, l.MesInicio, 1);
        QString flag;
        // An indicator other than the three leaves the flag empty, so no order is due.
        if (ind == QLatin1String("IC_SALARIO")) flag = l.IcSalario;
        else if (ind == QLatin1String("IC_DECIMO")) flag = l.IcDecimo;
        else if (ind == QLatin1String("IC_FERIAS")) flag = l.IcFerias;
        if (flag.trimmed() != QLatin1String("S")) continue;

        const QString situacao = l.Situacao.trimmed();
        const double dtRef = DiaInteiro(l.DtRef);
        // The reference is the first of the month: an order registered with 10/05 counts from
        // June, one with 01/05 already from May.
        if (situacao == QLatin1String("Registrada") && !(ref >= dtRef)) continue;
        // A suspended or cancelled order stays due for the months begun before its
        // event, on every run of them: what was withheld then stays withheld.
        if ((situacao == QLatin1String("Suspensa") || situacao == QLatin1String("Cancelada")) &&
            !(ref >= inicio && ref < dtRef))
            continue;

        double rl = 0, rb = 0, sm = 0, fixo = 0;
        // A percentage takes precedence over a fixed value. With an incidence other than the
        // three, the four bases stay zero, yet the beneficiary still takes a slot.
        if (l.Percentual > 0) {
            const QString inc = l.Incidencia.trimmed();
            if (inc == QLatin1String("RL")) rl = l.Percentual;
            else if (inc == QLatin1String("RB")) rb = l.Percentual;
            else if (inc == QLatin1String("SM")) sm = l.Percentual;
        } else if (l.Valor > 0) {
            fixo = l.Valor;
        }
        // The count and the lists must grow together, because the other functions read slot i of
        // each list up to this count.
        ++r.Quantidade;
        r.IdBeneficiario.push_back(l.IdBeneficiario);
        r.NoBeneficiario.push_back(l.Beneficiario);
        r.PercentualRL.push_back(rl);
        r.PercentualRB.push_back(rb);
        r.PercentualSM.push_back(sm);
        r.ValorFixo.push_back(fixo);
    }
    return r;
}

} // namespace calculo
