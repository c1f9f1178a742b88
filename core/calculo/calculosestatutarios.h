#pragma once
#include "core/base/datahora.h"
#include "core/dac/registros.h"
#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <vector>

// The statutory rate tables applied to an amount. Each function works on the
// brackets of the table in force for the reference month, given in ascending
// FAIXA order; an empty table gives 0 everywhere. The data module reads the
// tables and calls these.
namespace calculo {

struct TFaixaINSS {
    double VrInicial = 0;
    double VrFinal = 0;
    double PcEmpregado = 0;
    double PcEmpregador = 0;
};
using TTabelaINSS = std::vector<TFaixaINSS>;

struct TFaixaIRRF {
    double VrInicial = 0;
    double Percentual = 0;
    double VrDeducao = 0;
    double VrDependente = 0;
    double VrDeducaoSimples = 0;
};
using TTabelaIRRF = std::vector<TFaixaIRRF>;

struct TFaixaSF {
    double VrInicial = 0;
    double VrFinal = 0;
    double VrSalarioFamilia = 0;
};
using TTabelaSF = std::vector<TFaixaSF>;

// The day that decides which table is in force for a month: its first day. A table
// is in force when its DATA is the latest one not after this day.
TDateTime DataReferenciaTabela(int ano, int mes);

// From 03/2020 the employee's contribution is progressive.
bool INSSProgressivo(int ano, int mes);

// Employee INSS. piso: the minimum wage the base is raised to (0: no floor).
// Up to 02/2020 the whole base is taxed at the rate of the highest bracket reached,
// truncated to cents; teto caps the base at the top of the table.
TRegINSS ContribuicaoINSSEmpregadoFaixaUnica(double base, const TTabelaINSS& tabela, bool teto,
                                              double piso);
// From 03/2020: each slice of the base at its bracket's rate, always capped at the
// top of the table. The slices are summed exactly and the sum rounded half up to
// cents once, as the government's monthly guide computes it.
TRegINSS ContribuicaoINSSEmpregadoProgressiva(double base, const TTabelaINSS& tabela, double piso);
// The rule of the reference month.
TRegINSS ContribuicaoINSSEmpregado(double base, int ano, int mes, const TTabelaINSS& tabela,
                                   bool teto, double piso);
// Employer INSS: the whole base at the employer rate of the highest bracket
// reached, rounded half up.
TRegINSS ContribuicaoINSSEmpregador(double base, const TTabelaINSS& tabela, bool teto, double piso);
// The top bracket's VR_FINAL times its employee ("EMPREGADO") or employer
// ("EMPREGADOR") rate, rounded; 0 for any other origin.
double ContribuicaoMaximaINSS(const TTabelaINSS& tabela, const QString& origem);

// Income tax withheld: the bracket reached by the base less the deduction per
// dependant of the first bracket.
double ImpostoRenda(double base, int qtDependentes, const TTabelaIRRF& tabela);
// The same with the simplified discount of the first bracket instead.
double ImpostoRendaSimplificado(double base, const TTabelaIRRF& tabela);
// The deduction for dependants a payment's income tax took: the dependants times
// the deduction per dependant of its table, none where the simplified discount,
// which replaces it (from 05/2023, comSimplificado), gave a lower tax. Where both
// forms give the same tax the dependants stay deducted. Rounded half up.
double DeducaoDependentesIR(int qtDependentes, double vrDependente, bool comSimplificado, double impostoNormal,
                            double impostoSimplificado);
// The bracket the base itself reaches; cleared when none is or the base is negative.
TRegIRRF FaixaIRRF(double base, const TTabelaIRRF& tabela);

// Reduction of the monthly income tax withheld on pay, applied after the table
// (Lei 15.270/2025, from 01/2026). rendimentoBruto: the gross taxable income of the
// payment, before INSS, dependants or the simplified discount are deducted;
// impostoTabela: the tax the table gave (the lower of the normal and simplified
// forms). 0 before the law, for a non-positive income or tax, and above the upper
// limit; never more than the tax.
double ReducaoImpostoRenda(int ano, int mes, double rendimentoBruto, double impostoTabela);
// The tax to withhold: the table's tax less the reduction of the month.
double ImpostoRendaReduzido(int ano, int mes, double rendimentoBruto, double impostoTabela);

// The last day an income-tax dependant of an age limit counts (idadeLimite 21, or 24
// for a student, Lei 9.250/1995 art. 35): the tax authority holds a child "até 21
// anos" until the 22nd birthday and counts a dependant for the whole month, so the
// dependant counts through the month of the birthday at idadeLimite + 1, whatever
// its day. Null for a null birth date or no limit (idadeLimite below 1).
QDate UltimoDiaDependenteIR(const QDate& nascimento, int idadeLimite);

// Family allowance per child; 0 above the top of the table.
double SalarioFamilia(double base, const TTabelaSF& tabela);
// The allowance of a month the contract covers in part (admission or termination):
// `cotas` quotas of `cota` prorated by the days paid over `divisor`, never more than
// the month's quotas (31 days over a divisor of 30 are still one month). Not rounded.
double SalarioFamiliaProporcional(double cota, int cotas, int dias, int divisor);

// Cap of the employer's income-tax deduction for the month: the employer INSS rate
// (plus 0,8 from 10/2015) on one minimum wage, plus that rate on a third of it for
// the vacation days of the month; the smaller of this and inssPatronal. Not rounded.
double DeducaoIR(int ano, int mes, double aliquotaPatronal, double salarioMinimo, int diasFerias,
                 double inssPatronal);

// The income tax a payment withholds once `pensao`, all the alimony it deducts,
// leaves its base: the payment's own withholding step, minimum included.
using TImpostoComPensao = std::function<double(double pensao)>;

// Alimony of percentages (in percent) of the net income of one payment: each
// amount is its percentage of rendaLiquida (the pay less the social security the
// payment withholds) less the tax `imposto` withholds once these amounts and
// `outras` (the payment's other alimony) leave the base; rounded half up, never
// below 0. Solved from the tax without these amounts: the tax only falls as the
// alimony grows, so the amounts only grow, and stop at the first that give back
// the tax they were taken from.
std::vector<double> PensoesRendaLiquida(const std::vector<double>& percentuais, double rendaLiquida,
                                        double outras, const TImpostoComPensao& imposto);

// What each basis of an order takes from one payment.
struct TBasesPensao {
    double RendaBruta = 0;      // "RB": the pay the order covers
    double RendaLiquida = 0;    // "RL": that pay less the social security it bears
    double SalarioMinimo = 0;   // "SM"
    // Beneficiaries whose fixed amount of the month another payment withholds.
    std::vector<int> FixoDescontadoEmOutroPagamento;
};
// Replaces each slot's percentages and fixed amount by the amounts they give from
// the payment and returns their total, rounded. A fixed amount withheld by another
// payment becomes 0 here.
double CalculaPensoes(TRegArrayPensao& p, const TBasesPensao& bases, const TImpostoComPensao& imposto);

// Takes from each slot what earlier payments of the same pay (the 13th payroll,
// for a termination's 13th) already withheld from its beneficiary, `pagas` by
// beneficiary: the slot keeps the rest, its bases in slot order, none below 0. A
// fixed amount already withheld is thus not withheld again. The total left, rounded.
double DescontaPensoesPagas(TRegArrayPensao& p, const std::map<int, double>& pagas);

// Alimony never withheld beyond what the payment leaves: `disponivel` is its pay
// (the family allowance is none of it) less every deduction that comes before the
// alimony but the income tax, which `imposto` gives for each total of alimony
// withheld. When the slots' amounts and their tax do not fit, they are cut in
// proportion (the cents shared so that they add up) to the largest total that
// does, 0 at least.
struct TPensoesLimitadas {
    double Descontada = 0;      // the slots' total now
    double NaoDescontada = 0;   // what the orders asked beyond it
};
TPensoesLimitadas LimitaPensoes(TRegArrayPensao& p, double disponivel, const TImpostoComPensao& imposto);

// One alimony row as registered.
struct TLinhaPensao {
    int IdBeneficiario = 0;
    QString Beneficiario;
    QString CPF;
    double Percentual = 0;
    QString Incidencia;     // "RL", "RB", "SM"
    double Valor = 0;
    int AnoInicio = 0;
    int MesInicio = 0;
    QString Situacao;       // "Registrada", "Suspensa" or "Cancelada"
    TDateTime DtRef = 0;    // 0 when null; the first month due, or the day of the suspension or cancellation
    QString IcSalario;
    QString IcDecimo;
    QString IcFerias;
};
// The entries due in the month for the kind of payment named by its flag column
// ("IC_SALARIO", "IC_DECIMO" or "IC_FERIAS", any case). Throws when a row's start
// year and month do not form a date.
TRegArrayPensao PensoesDevidas(const std::vector<TLinhaPensao>& linhas, int ano, int mes,
                               const QString& indicador);

} // namespace calculo
