#include "core/calculo/calculosestatutarios.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace calculo;

namespace {

// Four brackets with round limits.
const TTabelaINSS kExemplo = {
    {0, 1000.00, 7.5, 8}, {1000.01, 2000.00, 9, 8}, {2000.01, 3000.00, 12, 8}, {3000.01, 6000.00, 14, 8}};
// The flat table of 01/2020 and the progressive ones of 2024 and 2025.
const TTabelaINSS k2020 = {{0, 1830.29, 8, 8}, {1830.30, 3050.52, 9, 8}, {3050.53, 6101.06, 11, 8}};
const TTabelaINSS k2024 = {
    {0, 1412.00, 7.5, 8}, {1412.01, 2666.68, 9, 8}, {2666.69, 4000.03, 12, 8}, {4000.04, 7786.02, 14, 8}};
const TTabelaINSS k2025 = {
    {0, 1518.00, 7.5, 8}, {1518.01, 2793.88, 9, 8}, {2793.89, 4190.83, 12, 8}, {4190.84, 8157.41, 14, 8}};
const TTabelaINSS k2026 = {
    {0, 1621.00, 7.5, 8}, {1621.01, 2902.84, 9, 8}, {2902.85, 4354.27, 12, 8}, {4354.28, 8475.55, 14, 8}};

// IRRF tables as the rate-table files carry them: no row for the exempt band.
const TTabelaIRRF kIR2015 = {{1903.99, 7.5, 142.80, 189.59, 0}, {2826.66, 15, 354.80, 189.59, 0},
                             {3751.06, 22.5, 636.13, 189.59, 0}, {4664.69, 27.5, 869.36, 189.59, 0}};
const TTabelaIRRF kIR2023 = {{2112.01, 7.5, 158.40, 189.59, 528}, {2826.66, 15, 370.40, 189.59, 528},
                             {3751.06, 22.5, 651.73, 189.59, 528}, {4664.69, 27.5, 884.96, 189.59, 528}};
const TTabelaIRRF kIR2024 = {{2259.21, 7.5, 169.44, 189.59, 564.80}, {2826.66, 15, 381.44, 189.59, 564.80},
                             {3751.06, 22.5, 662.77, 189.59, 564.80}, {4664.69, 27.5, 896.00, 189.59, 564.80}};
const TTabelaIRRF kIR2025 = {{2428.81, 7.5, 182.16, 189.59, 607.20}, {2826.66, 15, 394.16, 189.59, 607.20},
                             {3751.06, 22.5, 675.49, 189.59, 607.20}, {4664.69, 27.5, 908.73, 189.59, 607.20}};

} // namespace

TEST(INSS, EmpregadoPorMesDeReferencia)
{
    struct Caso {
        int ano, mes;
        double base;
        bool teto;
        double piso;
        const TTabelaINSS* tabela;
        double aliquota, valor;
    };
    const Caso casos[] = {
        // Progressive: each slice at its rate, always capped.
        {2021, 4, 2500.00, false, 0, &kExemplo, 12, 225.00},
        {2021, 4, 7000.00, true, 0, &kExemplo, 14, 705.00},
        {2021, 4, 7000.00, false, 0, &kExemplo, 14, 705.00},
        {2020, 3, 2500.00, false, 0, &kExemplo, 12, 225.00},
        // Up to 02/2020: the whole base at the rate reached, truncated.
        {2020, 2, 2500.00, false, 0, &kExemplo, 12, 300.00},
        {2020, 2, 7000.00, true, 0, &kExemplo, 14, 840.00},
        {2020, 2, 7000.00, false, 0, &kExemplo, 14, 980.00},
        {2019, 12, 7000.00, true, 0, &kExemplo, 14, 840.00},
        {2020, 1, 1830.29, false, 0, &k2020, 8, 146.42},
        {2020, 1, 1830.30, false, 0, &k2020, 9, 164.72},     // 164,727 truncated
        {2020, 1, 9000.00, true, 0, &k2020, 11, 671.11},     // 671,1166 truncated
        {2020, 2, 500.00, false, 1045.00, &k2020, 8, 83.60}, // raised to the floor
        // A base summed from items lands on a limit with binary noise: 1.830,2999...
        {2020, 1, 1025.62 + 804.68, false, 0, &k2020, 9, 164.72},
        {2020, 2, 500.14 + 2499.87, false, 0, &kExemplo, 14, 420.00},
        // Sum of the exact slices, rounded once: 105,90 + 112,9212 + 39,9984.
        {2024, 3, 3000.00, false, 0, &k2024, 12, 258.82},
        // On a bracket's upper limit the next rate is not touched.
        {2024, 3, 1412.00, false, 0, &k2024, 7.5, 105.90},
        {2024, 3, 2666.68, false, 0, &k2024, 9, 218.82},
        {2024, 3, 2666.69, false, 0, &k2024, 12, 218.82},
        {2024, 3, 1000.00, true, 1412.00, &k2024, 7.5, 105.90},
        // The published ceilings of 2025 and 2026 (per-slice truncation: 951,62, 988,07).
        {2025, 1, 8157.41, true, 0, &k2025, 14, 951.63},
        {2026, 1, 8475.55, false, 0, &k2026, 14, 988.09},
        {2025, 6, 20000.00, false, 0, &k2025, 14, 951.63},
        // Nothing to tax, even with a floor; no table.
        {2024, 3, 0.00, false, 1412.00, &k2024, 0, 0},
        {2020, 2, 0.00, true, 1045.00, &k2020, 0, 0},
        {2024, 3, -10.00, false, 0, &k2024, 0, 0},
    };
    for (const auto& c : casos) {
        const TRegINSS r = ContribuicaoINSSEmpregado(c.base, c.ano, c.mes, *c.tabela, c.teto, c.piso);
        EXPECT_DOUBLE_EQ(r.Valor, c.valor) << c.base << " em " << c.mes << "/" << c.ano;
        EXPECT_DOUBLE_EQ(r.Aliquota, c.aliquota) << c.base << " em " << c.mes << "/" << c.ano;
    }
}

TEST(INSS, TabelaVaziaDaZero)
{
    const TTabelaINSS vazia;
    for (const auto& [ano, mes] : {std::pair{2020, 2}, std::pair{2024, 3}}) {
        const TRegINSS r = ContribuicaoINSSEmpregado(3000, ano, mes, vazia, true, 1412);
        EXPECT_EQ(r.Valor, 0);
        EXPECT_EQ(r.Aliquota, 0);
    }
    EXPECT_EQ(ContribuicaoINSSEmpregador(3000, vazia, true, 0).Valor, 0);
    EXPECT_EQ(ContribuicaoMaximaINSS(vazia, "EMPREGADO"), 0);
}

TEST(INSS, Empregador)
{
    struct Caso { double base; bool teto; double piso; double aliquota, valor; };
    const Caso casos[] = {
        {2500.00, false, 0, 8, 200.00},
        {1234.5625, false, 0, 8, 98.77},   // 98,765 rounded half up, not truncated
        {10000.00, true, 0, 8, 622.88},    // 7.786,02 x 8 %
        {10000.00, false, 0, 8, 800.00},
        {1000.00, false, 1412.00, 8, 112.96},
        {0.00, true, 1412.00, 0, 0},
    };
    for (const auto& c : casos) {
        const TRegINSS r = ContribuicaoINSSEmpregador(c.base, k2024, c.teto, c.piso);
        EXPECT_DOUBLE_EQ(r.Valor, c.valor) << c.base;
        EXPECT_DOUBLE_EQ(r.Aliquota, c.aliquota) << c.base;
    }
}

TEST(INSS, ContribuicaoMaxima)
{
    EXPECT_DOUBLE_EQ(ContribuicaoMaximaINSS(k2024, "EMPREGADO"), 1090.04);
    EXPECT_DOUBLE_EQ(ContribuicaoMaximaINSS(k2024, "empregador"), 622.88);
    EXPECT_EQ(ContribuicaoMaximaINSS(k2024, "PATRAO"), 0);
}

TEST(INSS, ReferenciaDasTabelas)
{
    EXPECT_FALSE(INSSProgressivo(2020, 2));
    EXPECT_TRUE(INSSProgressivo(2020, 3));
    EXPECT_FALSE(INSSProgressivo(2019, 12));
    EXPECT_TRUE(INSSProgressivo(2021, 1));
    EXPECT_EQ(DataReferenciaTabela(2024, 2), EncodeDate(2024, 2, 1));
}

TEST(IRRF, Normal)
{
    const TTabelaIRRF umaFaixa = {{2000.01, 7.5, 100.00, 200.00, 0}, {4000.01, 15, 400.00, 200.00, 0}};
    struct Caso { double base; int dependentes; const TTabelaIRRF* tabela; double imposto; };
    const Caso casos[] = {
        {3000.00, 2, &umaFaixa, 95.00},     // net 2.600,00
        {5000.00, 0, &kIR2024, 479.00},
        {5000.00, 2, &kIR2024, 376.91},     // 4.620,82 at 22,5 %
        {2259.20, 0, &kIR2024, 0},          // exempt band
        {2259.21, 0, &kIR2024, 0},          // 169,44075 - 169,44
        {1000.00, 10, &kIR2024, 0},         // negative net
        {0.00, 0, &kIR2024, 0},
        {-5.00, 0, &kIR2024, 0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(ImpostoRenda(c.base, c.dependentes, *c.tabela), c.imposto) << c.base;
    EXPECT_EQ(ImpostoRenda(5000, 0, {}), 0);
}

TEST(IRRF, Simplificado)
{
    struct Caso { double base; const TTabelaIRRF* tabela; double imposto; };
    const Caso casos[] = {
        {3000.00, &kIR2023, 27.00},    // 2.472,00 at 7,5 %
        {2640.00, &kIR2023, 0},        // 2.112,00: still exempt
        {5000.00, &kIR2024, 335.15},   // 4.435,20 at 22,5 %
        {3000.00, &kIR2015, 95.20},    // no simplified discount before 05/2023
        {0.00, &kIR2024, 0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(ImpostoRendaSimplificado(c.base, *c.tabela), c.imposto) << c.base;
    EXPECT_DOUBLE_EQ(ImpostoRendaSimplificado(3000, kIR2015), ImpostoRenda(3000, 0, kIR2015));
    EXPECT_EQ(ImpostoRendaSimplificado(5000, {}), 0);
}

// The deduction for dependants a tax took, as the payment stores it.
TEST(IRRF, DeducaoDependentesQueOImpostoTomou)
{
    struct Caso { int dependentes; double porDependente; bool comSimplificado; double normal, simplificado, deducao; };
    const Caso casos[] = {
        // The normal form gave the tax: every dependant at the table's amount.
        {1, 189.59, true, 510.49, 574.29, 189.59},
        {2, 189.59, true, 400.00, 450.00, 379.18},
        // The simplified discount replaced the dependants: none.
        {1, 189.59, true, 55.39, 39.76, 0},
        // Both forms give the same tax (nothing withheld): the dependants stay.
        {1, 189.59, true, 0, 0, 189.59},
        // Before the simplified discount existed the dependants always count.
        {1, 189.59, false, 100.00, 10.00, 189.59},
        // No dependant, or a table without the deduction.
        {0, 189.59, true, 100.00, 200.00, 0},
        {1, 0, true, 100.00, 200.00, 0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(DeducaoDependentesIR(c.dependentes, c.porDependente, c.comSimplificado, c.normal,
                                              c.simplificado),
                         c.deducao)
            << c.dependentes << " " << c.normal << " " << c.simplificado;
}

TEST(IRRF, FaixaPelaPropriaBase)
{
    TRegIRRF r = FaixaIRRF(3000, kIR2024);
    EXPECT_DOUBLE_EQ(r.Aliquota, 15);
    EXPECT_DOUBLE_EQ(r.ValorDeduzir, 381.44);
    EXPECT_DOUBLE_EQ(r.ValorDependente, 189.59);
    // Dependants are not deducted before choosing the bracket.
    EXPECT_DOUBLE_EQ(FaixaIRRF(2900, kIR2024).Aliquota, 15);
    // A base summed from items reaches the bracket it equals.
    EXPECT_DOUBLE_EQ(FaixaIRRF(2048.74 + 210.47, kIR2024).Aliquota, 7.5);
    for (double base : {1000.0, -1.0}) {
        r = FaixaIRRF(base, kIR2024);
        EXPECT_EQ(r.Aliquota, 0);
        EXPECT_EQ(r.ValorDeduzir, 0);
        EXPECT_EQ(r.ValorDependente, 0);
    }
}

TEST(IRRF, ReducaoDepoisDaTabela)
{
    struct Caso { int ano, mes; double bruto, imposto, reducao; };
    const Caso casos[] = {
        // Up to 5.000,00 the whole tax goes, at most 312,89.
        {2026, 1, 5000.00, 400.00, 312.89},
        {2026, 6, 4000.00, 100.00, 100.00},
        // Then 978,62 - 0,133145 x income, never above the tax: 5.000,01 gives 312,8887;
        // 7.000,00 gives 46,605 (half up); 6.500,00 gives 113,18, cut to the tax.
        {2026, 1, 5000.01, 400.00, 312.89},
        {2026, 1, 7000.00, 800.00, 46.61},
        {2026, 1, 6500.00, 50.00, 50.00},
        // 7.350,00 leaves 0,00425; above it nothing.
        {2026, 1, 7350.00, 884.13, 0},
        {2026, 1, 7350.01, 884.13, 0},
        // The law stays in force in later years.
        {2027, 3, 6000.00, 564.85, 179.75},
        // Nothing before 01/2026, on no tax, or on no income.
        {2025, 12, 5000.00, 312.89, 0},
        {2026, 1, 5000.00, 0, 0},
        {2026, 1, 0, 100.00, 0},
        {2026, 1, -10.00, 100.00, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.mes) + "/" + std::to_string(c.ano) + " " + std::to_string(c.bruto));
        EXPECT_DOUBLE_EQ(ReducaoImpostoRenda(c.ano, c.mes, c.bruto, c.imposto), c.reducao);
        EXPECT_DOUBLE_EQ(ImpostoRendaReduzido(c.ano, c.mes, c.bruto, c.imposto),
                         ArredondaValor(c.imposto - c.reducao, 2));
    }
}

TEST(IRRF, ReducaoSobreOImpostoDasTabelasDistribuidas)
{
    // The shipped tables: INSS of 01/2026, IRRF of 05/2025 still in force. The table's
    // tax is the lower of the legal deductions (INSS and dependants) and the
    // simplified discount of 607,20 on the gross.
    struct Caso { int ano, mes; double bruto; int dependentes; double inss, tabela, reducao, retido; };
    const Caso casos[] = {
        // INSS 501,51; 4.308,90 at 22,5 % = 294,01 (simplified 312,89): all waived.
        {2026, 6, 5000.00, 1, 501.51, 294.01, 294.01, 0},
        // INSS 641,51; 5.358,49 at 27,5 % = 564,85; 978,62 - 798,87 = 179,75.
        {2026, 6, 6000.00, 0, 641.51, 564.85, 179.75, 385.10},
        // INSS 830,51; 6.519,49 at 27,5 % = 884,13; no reduction left.
        {2026, 6, 7350.00, 0, 830.51, 884.13, 0, 884.13},
        // Before the law: INSS of 2025 509,60, simplified 312,89 withheld as before.
        {2025, 12, 5000.00, 0, 509.60, 312.89, 0, 312.89},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.mes) + "/" + std::to_string(c.ano) + " " + std::to_string(c.bruto));
        const TRegINSS inss = ContribuicaoINSSEmpregado(c.bruto, c.ano, c.mes, c.ano >= 2026 ? k2026 : k2025,
                                                        true, 0);
        EXPECT_DOUBLE_EQ(inss.Valor, c.inss);
        const double tabela = std::min(ImpostoRenda(c.bruto - inss.Valor, c.dependentes, kIR2025),
                                       ImpostoRendaSimplificado(c.bruto, kIR2025));
        EXPECT_DOUBLE_EQ(tabela, c.tabela);
        EXPECT_DOUBLE_EQ(ReducaoImpostoRenda(c.ano, c.mes, c.bruto, tabela), c.reducao);
        EXPECT_DOUBLE_EQ(ImpostoRendaReduzido(c.ano, c.mes, c.bruto, tabela), c.retido);
    }
}

TEST(SalarioFamilia, CotaPorFilho)
{
    const TTabelaSF t2024 = {{0, 1819.26, 62.04}};
    const TTabelaSF duasFaixas = {{0, 725.02, 37.18}, {725.03, 1089.72, 26.20}};
    struct Caso { double base; const TTabelaSF* tabela; double cota; };
    const Caso casos[] = {
        {1819.26, &t2024, 62.04}, {1819.27, &t2024, 0}, {500.00, &t2024, 62.04}, {0, &t2024, 0},
        {500.00, &duasFaixas, 37.18}, {800.00, &duasFaixas, 26.20}, {1089.73, &duasFaixas, 0},
        // Bases summed from items that land on a limit with binary noise.
        {1000.07 + 819.19, &t2024, 62.04}, {1237.10 - 512.07, &duasFaixas, 26.20},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(SalarioFamilia(c.base, *c.tabela), c.cota) << c.base;
    EXPECT_EQ(SalarioFamilia(500, {}), 0);
}

TEST(DeducaoIR, TetoPatronal)
{
    // Until 09/2015 the rate as read; from 10/2015 plus 0,8.
    EXPECT_NEAR(DeducaoIR(2015, 9, 8, 788, 0, 1000), 63.04, 1e-9);
    EXPECT_NEAR(DeducaoIR(2015, 10, 8, 788, 0, 1000), 69.344, 1e-9);
    EXPECT_NEAR(DeducaoIR(2016, 1, 8, 880, 0, 1000), 77.44, 1e-9);
    // Vacation days add the share of the one-third bonus; the paid INSS caps it.
    EXPECT_NEAR(DeducaoIR(2024, 7, 8, 1412, 30, 1000), 124.256 + 1412.0 / 3 * 0.088, 1e-9);
    EXPECT_NEAR(DeducaoIR(2024, 7, 8, 1412, 15, 1000), 124.256 + 1412.0 / 3 * 0.088 / 2, 1e-9);
    EXPECT_DOUBLE_EQ(DeducaoIR(2024, 7, 8, 1412, 30, 150.00), 150.00);
}

namespace {

// The income tax of a payment of 2025 as the processings withhold it: the normal
// form on the gross less INSS, dependants and alimony, the simplified form on the
// gross when lower, nothing up to 10,00.
TImpostoComPensao Imposto2025(double bruto, double inss, int dependentes)
{
    return [=](double pensao) {
        const double ir =
            std::min(ImpostoRenda(std::max(0.0, ArredondaValor(bruto - inss - pensao, 2)), dependentes, kIR2025),
                     ImpostoRendaSimplificado(bruto, kIR2025));
        return ir > 10 ? ir : 0.0;
    };
}

} // namespace

// A share of the net income is the share of what is left once the tax the payment
// really withholds is paid: the alimony lowers the base into another band (6.000,00
// from 27,5 % to 22,5 %, 4.000,00 from 22,5 % to 15 %), or below the minimum tax
// (3.400,00), or keeps it in the top band (12.000,00).
TEST(PensaoAlimenticia, PercentualDaRendaLiquidaNaFaixaOndeABaseCai)
{
    struct Caso {
        double bruto, inss;
        int dependentes;
        double percentual, pensao, imposto;
    };
    const Caso casos[] = {
        {6000.00, 649.60, 1, 20, 1018.79, 256.46}, {4000.00, 373.41, 0, 20, 716.86, 42.30},
        {3666.66, 333.41, 0, 20, 663.03, 18.11},   {3400.00, 301.41, 0, 20, 619.72, 0},
        {12000.00, 951.63, 0, 30, 2916.23, 1327.61}, {2000.00, 157.23, 0, 20, 368.55, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bruto);
        const TImpostoComPensao imposto = Imposto2025(c.bruto, c.inss, c.dependentes);
        const std::vector<double> p = PensoesRendaLiquida({c.percentual}, c.bruto - c.inss, 0, imposto);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_DOUBLE_EQ(p[0], c.pensao);
        EXPECT_DOUBLE_EQ(imposto(p[0]), c.imposto);
        EXPECT_DOUBLE_EQ(p[0], ArredondaValor(c.percentual / 100 * (c.bruto - c.inss - imposto(p[0])), 2));
    }
}

// Several orders on one payment share one tax: the one left once all of them are
// deducted. 6.000,00 with one dependant, 5 % of the gross (300,00) and 15 % and
// 10 % of the net: IRRF 139,56 on 6.000,00 - 649,60 - 1.602,71, so 15 % and 10 % of
// 5.210,84. (Each solved alone would take 755,19 and 497,67.)
TEST(PensaoAlimenticia, VariasPensoesSobreOMesmoImposto)
{
    const TImpostoComPensao imposto = Imposto2025(6000.00, 649.60, 1);
    const std::vector<double> p = PensoesRendaLiquida({15, 0, 10}, 6000.00 - 649.60, 300.00, imposto);
    EXPECT_EQ(p, (std::vector<double>{781.63, 0, 521.08}));
    EXPECT_DOUBLE_EQ(imposto(300.00 + 781.63 + 521.08), 139.56);
}

// Every basis in its slot; the fixed amount another payment of the month withheld
// is dropped; nothing is ever below 0, even on a pay below its INSS.
TEST(PensaoAlimenticia, CalculaPensoesPorBase)
{
    TRegArrayPensao p;
    p.Quantidade = 4;
    p.IdBeneficiario = {1, 2, 3, 4};
    p.NoBeneficiario = {"Ana", "Bia", "Caio", "Davi"};
    p.PercentualRL = {15, 0, 10, 0};
    p.PercentualRB = {0, 5, 0, 0};
    p.PercentualSM = {0, 0, 0, 0};
    p.ValorFixo = {0, 0, 0, 500};
    TBasesPensao bases;
    bases.RendaBruta = 6000.00;
    bases.RendaLiquida = 6000.00 - 649.60;
    bases.SalarioMinimo = 1518.00;
    bases.FixoDescontadoEmOutroPagamento = {4};
    TRegArrayPensao q = p;
    EXPECT_DOUBLE_EQ(CalculaPensoes(q, bases, Imposto2025(6000.00, 649.60, 1)), 1602.71);
    EXPECT_EQ(q.PercentualRL, (std::vector<double>{781.63, 0, 521.08, 0}));
    EXPECT_EQ(q.PercentualRB, (std::vector<double>{0, 300.00, 0, 0}));
    EXPECT_EQ(q.ValorFixo, (std::vector<double>{0, 0, 0, 0}));

    // Charged when no other payment withheld it; a share of the minimum wage.
    q = p;
    q.PercentualSM = {0, 0, 0, 30};
    bases.FixoDescontadoEmOutroPagamento.clear();
    CalculaPensoes(q, bases, Imposto2025(6000.00, 649.60, 1));
    EXPECT_DOUBLE_EQ(q.ValorFixo[3], 500.00);
    EXPECT_DOUBLE_EQ(q.PercentualSM[3], 455.40);

    // A pay below the INSS it bears.
    q = p;
    bases.RendaBruta = 193.55;
    bases.RendaLiquida = 193.55 - 951.63;
    EXPECT_DOUBLE_EQ(CalculaPensoes(q, bases, [](double) { return 0.0; }), 500.00 + 9.68);
    EXPECT_EQ(q.PercentualRL, (std::vector<double>{0, 0, 0, 0}));
    bases.RendaBruta = -100;
    q = p;
    CalculaPensoes(q, bases, [](double) { return 0.0; });
    EXPECT_DOUBLE_EQ(q.PercentualRB[1], 0);
}

namespace {

// Slots of one basis each (RL, RB, SM or a fixed amount), as CalculaPensoes leaves
// them: the amounts in place of the percentages.
TRegArrayPensao Slots(const std::vector<std::pair<char, double>>& valores)
{
    TRegArrayPensao p;
    p.Quantidade = int(valores.size());
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const auto [base, valor] = valores[i];
        p.IdBeneficiario.push_back(int(i) + 1);
        p.NoBeneficiario.push_back(QStringLiteral("B%1").arg(i + 1));
        p.PercentualRL.push_back(base == 'L' ? valor : 0);
        p.PercentualRB.push_back(base == 'B' ? valor : 0);
        p.PercentualSM.push_back(base == 'S' ? valor : 0);
        p.ValorFixo.push_back(base == 'F' ? valor : 0);
    }
    return p;
}

std::vector<double> Valores(const TRegArrayPensao& p)
{
    std::vector<double> r;
    for (int i = 0; i < p.Quantidade; ++i)
        r.push_back(p.PercentualRL[i] + p.PercentualRB[i] + p.PercentualSM[i] + p.ValorFixo[i]);
    return r;
}

} // namespace

// A termination's 13th withholds what the 13th payroll has not, per beneficiary:
// 20 % of the whole 13th's net (3.250,00 - 283,40) less the 549,32 of the second
// instalment; a fixed amount already withheld, nothing; never below 0.
TEST(PensaoAlimenticia, DescontaPensoesPagasPorBeneficiario)
{
    struct Caso {
        std::vector<std::pair<char, double>> entradas;
        std::map<int, double> pagas;
        std::vector<double> resto;
        double total;
    };
    const Caso casos[] = {
        {{{'L', 593.32}}, {{1, 549.32}}, {44.00}, 44.00},
        {{{'F', 400.00}}, {{1, 400.00}}, {0}, 0},
        {{{'B', 650.00}}, {}, {650.00}, 650.00},
        {{{'L', 593.32}}, {{1, 600.00}}, {0}, 0},
        // Only the beneficiary already paid loses; another's payment is not taken.
        {{{'L', 300.00}, {'F', 200.00}}, {{2, 150.00}, {7, 80.00}}, {300.00, 50.00}, 350.00},
    };
    for (const Caso& c : casos) {
        TRegArrayPensao p = Slots(c.entradas);
        EXPECT_DOUBLE_EQ(DescontaPensoesPagas(p, c.pagas), c.total);
        EXPECT_EQ(Valores(p), c.resto);
    }
}

// The alimony never takes more than the payment leaves; it is cut, in proportion
// with the cents shared so that they add up, to the largest total that fits once
// its income tax is paid too.
TEST(PensaoAlimenticia, LimitaPensoesAoQueOPagamentoDeixa)
{
    const TImpostoComPensao semImposto = [](double) { return 0.0; };
    struct Caso {
        std::vector<std::pair<char, double>> entradas;
        double disponivel;
        std::vector<double> valores;
        double descontada, naoDescontada;
    };
    const Caso casos[] = {
        // Fits: untouched.
        {{{'F', 500.00}}, 600.00, {500.00}, 500.00, 0},
        // 7 days of 1.518,00 (342,77) less INSS 25,71 leave 317,06 of a fixed 500,00.
        {{{'F', 500.00}}, 317.06, {317.06}, 317.06, 182.94},
        {{{'B', 300.00}, {'F', 100.00}}, 200.00, {150.00, 50.00}, 200.00, 200.00},
        {{{'F', 100.00}, {'F', 100.00}, {'F', 100.00}}, 100.00, {33.33, 33.34, 33.33}, 100.00, 200.00},
        // Nothing left (other deductions took it all): nothing withheld.
        {{{'L', 80.00}}, -20.00, {0}, 0, 80.00},
    };
    for (const Caso& c : casos) {
        TRegArrayPensao p = Slots(c.entradas);
        const TPensoesLimitadas r = LimitaPensoes(p, c.disponivel, semImposto);
        EXPECT_DOUBLE_EQ(r.Descontada, c.descontada);
        EXPECT_DOUBLE_EQ(r.NaoDescontada, c.naoDescontada);
        EXPECT_EQ(Valores(p), c.valores);
    }

    // 100 % of a second 13th instalment of 6.000,00 (INSS 649,60, advance 3.000,00):
    // 2.350,40 left for the alimony and the tax it leaves. With 2.284,71 the base is
    // 6.000,00 - 649,60 - 2.284,71 = 3.065,69, taxed 15 % less 394,16 = 65,69, and
    // 2.284,71 + 65,69 = 2.350,40; one cent more does not fit.
    const TImpostoComPensao imposto = Imposto2025(6000.00, 649.60, 0);
    TRegArrayPensao p = Slots({{'B', 6000.00}});
    const TPensoesLimitadas r = LimitaPensoes(p, 2350.40, imposto);
    EXPECT_DOUBLE_EQ(r.Descontada, 2284.71);
    EXPECT_DOUBLE_EQ(r.NaoDescontada, 3715.29);
    EXPECT_DOUBLE_EQ(imposto(r.Descontada), 65.69);
    EXPECT_GT(2284.72 + imposto(2284.72), 2350.40);
}

namespace {

TLinhaPensao Linha(int id, const char* situacao, TDateTime dtRef, int anoIni, int mesIni,
                   double percentual = 10, const char* incidencia = "RL", double valor = 0)
{
    TLinhaPensao l;
    l.IdBeneficiario = id;
    l.Beneficiario = QStringLiteral("Beneficiário %1").arg(id);
    l.Percentual = percentual;
    l.Incidencia = incidencia;
    l.Valor = valor;
    l.AnoInicio = anoIni;
    l.MesInicio = mesIni;
    l.Situacao = situacao;
    l.DtRef = dtRef;
    l.IcSalario = "S";
    l.IcDecimo = "S";
    l.IcFerias = "S";
    return l;
}

} // namespace

TEST(PensaoAlimenticia, EntradasDevidasNoMes)
{
    // CHAR(10) columns come padded.
    const std::vector<TLinhaPensao> linhas = {
        Linha(1, "Registrada", EncodeDate(2024, 3, 10), 2024, 3),
        Linha(2, "Suspensa  ", EncodeDate(2024, 5, 15), 2024, 1),
        // Cancelled on 15/04: due, as a suspension, for the months begun before it.
        Linha(3, "Cancelada ", EncodeDate(2024, 4, 15), 2024, 1),
    };
    struct Caso { int ano, mes; std::vector<int> ids; };
    const Caso casos[] = {
        {2023, 12, {}}, {2024, 1, {2, 3}}, {2024, 3, {2, 3}}, {2024, 4, {1, 2, 3}}, {2024, 5, {1, 2}},
        {2024, 6, {1}}, {2025, 1, {1}},
    };
    for (const auto& c : casos) {
        const TRegArrayPensao r = PensoesDevidas(linhas, c.ano, c.mes, "IC_SALARIO");
        EXPECT_EQ(r.Quantidade, int(c.ids.size())) << c.mes << "/" << c.ano;
        EXPECT_EQ(r.IdBeneficiario, c.ids) << c.mes << "/" << c.ano;
    }
}

TEST(PensaoAlimenticia, IndicadorEscolheAIncidencia)
{
    TLinhaPensao l = Linha(7, "Registrada", EncodeDate(2024, 1, 1), 2024, 1);
    l.IcDecimo = "N";
    EXPECT_EQ(PensoesDevidas({l}, 2024, 6, "IC_DECIMO").Quantidade, 0);
    EXPECT_EQ(PensoesDevidas({l}, 2024, 6, "ic_salario").Quantidade, 1);
    EXPECT_EQ(PensoesDevidas({l}, 2024, 6, "IC_FERIAS").Quantidade, 1);
    EXPECT_EQ(PensoesDevidas({l}, 2024, 6, "IC_RESCISAO").Quantidade, 0);
    // Any other status is due on its flag alone.
    l.Situacao = "Outra";
    l.DtRef = EncodeDate(2030, 1, 1);
    EXPECT_EQ(PensoesDevidas({l}, 2024, 6, "IC_SALARIO").Quantidade, 1);
}

TEST(PensaoAlimenticia, ValoresDaEntrada)
{
    const TDateTime ref = EncodeDate(2024, 1, 1);
    const std::vector<TLinhaPensao> linhas = {
        Linha(1, "Registrada", ref, 2024, 1, 20, "RL"),
        Linha(2, "Registrada", ref, 2024, 1, 15, "RB"),
        Linha(3, "Registrada", ref, 2024, 1, 30, "SM"),
        Linha(4, "Registrada", ref, 2024, 1, 0, "RL", 350.00),
        Linha(5, "Registrada", ref, 2024, 1, 10, "XX", 99.00),
    };
    const TRegArrayPensao r = PensoesDevidas(linhas, 2024, 2, "IC_FERIAS");
    ASSERT_EQ(r.Quantidade, 5);
    EXPECT_EQ(r.NoBeneficiario[2], "Beneficiário 3");
    EXPECT_EQ(r.PercentualRL, (std::vector<double>{20, 0, 0, 0, 0}));
    EXPECT_EQ(r.PercentualRB, (std::vector<double>{0, 15, 0, 0, 0}));
    EXPECT_EQ(r.PercentualSM, (std::vector<double>{0, 0, 30, 0, 0}));
    EXPECT_EQ(r.ValorFixo, (std::vector<double>{0, 0, 0, 350, 0}));
}

TEST(PensaoAlimenticia, MaisDeDezEntradasSaoTodasDevolvidas)
{
    std::vector<TLinhaPensao> linhas;
    for (int i = 1; i <= 12; ++i) linhas.push_back(Linha(i, "Registrada", EncodeDate(2024, 1, 1), 2024, 1));
    const TRegArrayPensao r = PensoesDevidas(linhas, 2024, 3, "IC_SALARIO");
    EXPECT_EQ(r.Quantidade, 12);
    EXPECT_EQ(r.IdBeneficiario.back(), 12);
    EXPECT_EQ(r.ValorFixo.size(), 12u);
}

TEST(PensaoAlimenticia, InicioInvalidoLevantaErro)
{
    EXPECT_THROW(PensoesDevidas({Linha(1, "Registrada", 0, 2024, 13)}, 2024, 3, "IC_SALARIO"), Exception);
}
