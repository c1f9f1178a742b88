#include "bancocopiado.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include <functional>

namespace {

QString Faixa(const char* tabela, const char* data, int faixa, const QString& colunas, const QString& valores)
{
    return QStringLiteral("insert into %1 (DATA, FAIXA, %2) values ('%3', %4, %5)")
        .arg(QLatin1String(tabela), colunas, QLatin1String(data))
        .arg(faixa)
        .arg(valores);
}

QString INSS(const char* data, int faixa, const char* valores)
{
    return Faixa("INSS_FAIXAS", data, faixa, "VR_INICIAL, VR_FINAL, PC_EMPREGADO, PC_EMPREGADOR", valores);
}

QString IR(const char* data, int faixa, const char* valores)
{
    return Faixa("IR_FAIXAS", data, faixa, "VR_INICIAL, PERCENTUAL, VR_DEDUCAO, VR_DEPENDENTE, VR_DEDUCAO_SIMPLES",
                 valores);
}

QString SF(const char* data, int faixa, const char* valores)
{
    return Faixa("SF_FAIXAS", data, faixa, "VR_INICIAL, VR_FINAL, VR_SALARIO_FAMILIA", valores);
}

QString Minimo(const char* uf, const char* data, const char* valor)
{
    return QStringLiteral("insert into SALARIO_MINIMO (UF, DATA, VALOR) values ('%1', '%2', %3)")
        .arg(QLatin1String(uf), QLatin1String(data), QLatin1String(valor));
}

const QStringList kEmpregados = {
    "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO) values (1, 'Maria Souza', 'SP')",
    "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO) "
    "values (10, 'Ana', 1, 1, '01.02.2015')",
    "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO) "
    "values (11, 'Bruno', 1, 1, '01.02.2015')",
};

class Estatutarios : public BancoCopiado {};

// ---------------------------------------------------------------- INSS

// The example table of four brackets (rows written out of order), an older table
// that no longer applies, the real table of 2024 and the minimum wages.
class ContribuicaoINSS : public Estatutarios {
protected:
    void SetUp() override
    {
        Estatutarios::SetUp();
        Executa({
            INSS("01.01.2019", 3, "2000.01, 3000.00, 12, 9"),
            INSS("01.01.2019", 1, "0, 1000.00, 7.5, 8"),
            INSS("01.01.2019", 4, "3000.01, 6000.00, 14, 12"),
            INSS("01.01.2019", 2, "1000.01, 2000.00, 9, 8.5"),
            INSS("01.01.2018", 1, "0, 9000.00, 10, 10"),
            INSS("01.01.2024", 1, "0, 1412.00, 7.5, 8"),
            INSS("01.01.2024", 2, "1412.01, 2666.68, 9, 8"),
            INSS("01.01.2024", 3, "2666.69, 4000.03, 12, 8"),
            INSS("01.01.2024", 4, "4000.04, 7786.02, 14, 8"),
            Minimo("BR", "01.01.2019", "998"),
            Minimo("BR", "01.01.2024", "1412"),
            Minimo("SP", "01.01.2024", "1640"),
        });
    }
};

TEST_F(ContribuicaoINSS, EmpregadoAntesEDepoisDaRegraProgressiva)
{
    struct Caso {
        const char *ano, *mes;
        double base;
        bool piso, teto;
        const char* uf;
        double aliquota, valor;
    } casos[] = {
        // From 03/2020 each slice at its rate, always capped at the top.
        {"2021", "4", 2500.00, false, false, "BR", 12, 225.00},
        {"2021", "4", 7000.00, false, true, "BR", 14, 705.00},
        {"2021", "4", 7000.00, false, false, "BR", 14, 705.00},
        {"2020", "3", 2500.00, false, false, "BR", 12, 225.00},
        // Up to 02/2020 the whole base at the rate reached, truncated.
        {"2020", "2", 2500.00, false, false, "BR", 12, 300.00},
        {"2020", "2", 7000.00, false, true, "BR", 14, 840.00},
        {"2020", "2", 7000.00, false, false, "BR", 14, 980.00},
        {"2020", "2", 500.00, true, false, "br", 7.5, 74.85},   // raised to the minimum wage, 998
        // On a bracket's limit.
        {"2021", "4", 1000.00, false, false, "BR", 7.5, 75.00},
        {"2021", "4", 1000.01, false, false, "BR", 9, 75.00},
        {"2024", "3", 1412.00, false, false, "BR", 7.5, 105.90},
        // The exact slices rounded once, as the monthly guide collects them.
        {"2024", "3", 3000.00, false, false, "BR", 12, 258.82},
        // The floor of the employer's state, else the national one.
        {"2024", "3", 1000.00, true, false, "sp", 9, 126.42},
        {"2024", "3", 1000.00, true, false, "", 7.5, 105.90},
        {"2024", "3", 0.00, true, true, "SP", 0, 0},
        {"2020", "2", 0.00, true, true, "SP", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.ano + " " + std::to_string(c.base));
        const TRegINSS r = dac->CalculaContribuicaoINSSEmpregado(c.base, c.ano, c.mes, c.piso, c.teto, c.uf, "Update");
        EXPECT_DOUBLE_EQ(r.Aliquota, c.aliquota);
        EXPECT_DOUBLE_EQ(r.Valor, c.valor);
    }
    // The progressive rule on its own ignores the reference month's switch.
    const TRegINSS nova = dac->CalculaContribuicaoINSSEmpregadoNovaFormula(2500, "2020", "2", false, false, "BR",
                                                                           "Default");
    EXPECT_DOUBLE_EQ(nova.Valor, 225.00);
}

TEST_F(ContribuicaoINSS, EmpregadorETetos)
{
    struct Caso {
        double base;
        bool piso, teto;
        const char* uf;
        double aliquota, valor;
    } casos[] = {
        {2500.00, false, false, "BR", 9, 225.00},
        {7000.00, false, true, "BR", 12, 720.00},
        {7000.00, false, false, "BR", 12, 840.00},
        {1000.00, false, false, "BR", 8, 80.00},
        {500.00, true, false, "  ", 8, 79.84},   // no state: the national minimum wage
        {0.00, true, false, "BR", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.base);
        const TRegINSS r = dac->CalculaContribuicaoINSSEmpregador(c.base, "2021", "4", c.piso, c.teto, c.uf, "Default");
        EXPECT_DOUBLE_EQ(r.Aliquota, c.aliquota);
        EXPECT_DOUBLE_EQ(r.Valor, c.valor);
    }
    EXPECT_DOUBLE_EQ(dac->RecuperaContribuicaoMaximaINSS("2021", "4", "Empregado", "Default"), 840.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaContribuicaoMaximaINSS("2021", "4", "EMPREGADOR", "Default"), 720.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaContribuicaoMaximaINSS("2021", "4", "Outro", "Default"), 0);
    EXPECT_DOUBLE_EQ(dac->RecuperaContribuicaoMaximaINSS("2024", "3", "EMPREGADO", "Default"), 1090.04);
    EXPECT_DOUBLE_EQ(dac->RecuperaValorMaximoINSS("2021", "4", "Default"), 6000.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaValorMinimoINSS("2021", "4", "Default"), 1000.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaValorMaximoINSS("2018", "6", "Default"), 9000.00);
    EXPECT_THROW(dac->CalculaContribuicaoINSSEmpregador(1000, "2021", "abril", false, false, "BR", "Default"),
                 Exception);
    EXPECT_THROW(dac->RecuperaValorMaximoINSS("", "4", "Default"), Exception);
}

TEST_F(ContribuicaoINSS, TransacaoDaLeitura)
{
    // A table not yet committed is seen only on the update transaction; the
    // progressive rule always reads on the read transaction.
    dac->StartUpdateTransaction();
    dac->ComandoExecute(INSS("01.01.2025", 1, "0, 8000.00, 10, 20"), "Update");
    EXPECT_DOUBLE_EQ(dac->CalculaContribuicaoINSSEmpregador(1000, "2025", "1", false, false, "BR", "Update").Valor, 200);
    EXPECT_DOUBLE_EQ(dac->CalculaContribuicaoINSSEmpregador(1000, "2025", "1", false, false, "BR", "Default").Valor, 80);
    EXPECT_DOUBLE_EQ(dac->CalculaContribuicaoINSSEmpregado(1000, "2025", "1", false, false, "BR", "Update").Valor,
                     75.00);
    dac->RollbackUpdateTransaction();
}

// ---------------------------------------------------------------- the table in force

// Every rate table dated after the first day of a month applies from the next month.
TEST_F(Estatutarios, TabelaEmVigorPeloPrimeiroDiaDoMes)
{
    Executa({
        INSS("01.01.2023", 1, "0, 7507.49, 7.5, 8"),
        INSS("15.01.2024", 1, "0, 7786.02, 7.5, 12"),
        IR("01.01.2023", 1, "0, 10, 0, 100, 0"),
        IR("15.01.2024", 1, "0, 20, 0, 100, 0"),
        SF("01.01.2023", 1, "0, 2000, 50"),
        SF("15.01.2024", 1, "0, 2000, 60"),
        Minimo("BR", "01.01.2023", "1302"),
        Minimo("BR", "15.01.2024", "1412"),
    });
    struct Caso {
        const char *ano, *mes;
        double inss, ir, sf, minimo;
    } casos[] = {
        {"2023", "1", 80, 100, 50, 1302},  // dated on the first day: in force that month
        {"2024", "1", 80, 100, 50, 1302},
        {"2024", "2", 120, 200, 60, 1412},
        {"2024", "12", 120, 200, 60, 1412},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.ano);
        EXPECT_DOUBLE_EQ(dac->CalculaContribuicaoINSSEmpregador(1000, c.ano, c.mes, false, false, "BR", "Default").Valor,
                         c.inss);
        EXPECT_DOUBLE_EQ(dac->CalculaImpostoRenda(1000, 0, c.ano, c.mes, "Default"), c.ir);
        EXPECT_DOUBLE_EQ(dac->RecuperaSalarioFamilia(1000, c.ano, c.mes, "Default"), c.sf);
        EXPECT_DOUBLE_EQ(dac->RecuperaSalarioMinimo(c.ano, c.mes, "BR", "Default").Valor, c.minimo);
    }
    // Before any table: no contribution or tax can be computed; the other look-ups
    // find nothing.
    EXPECT_THROW(dac->CalculaContribuicaoINSSEmpregador(1000, "2022", "12", false, false, "BR", "Default"),
                 ETabelaAusente);
    EXPECT_THROW(dac->CalculaImpostoRenda(1000, 0, "2022", "12", "Default"), ETabelaAusente);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioFamilia(1000, "2022", "12", "Default"), 0);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioMinimo("2022", "12", "BR", "Default").Valor, 0);
}

// A contribution or tax asked of a month without its table is refused with a text
// naming the table and the month, whichever rule the month follows; with nothing to
// tax there is nothing to refuse. The plain look-ups still give 0.
TEST_F(Estatutarios, SemTabelaNaoHaImpostoZero)
{
    const auto mensagem = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const ETabelaAusente& e) {
            return e.Message();
        }
        return QString();
    };
    const QString inss2024 = "Não há tabela de INSS para 03/2024: cadastre-a em Tabelas.";
    const QString irrf2024 = "Não há tabela de IRRF para 03/2024: cadastre-a em Tabelas.";
    EXPECT_EQ(mensagem([&] { dac->CalculaContribuicaoINSSEmpregado(3000, "2024", "3", true, true, "SP", "Default"); }),
              inss2024);
    // Before 03/2020 the whole-base rule.
    EXPECT_EQ(mensagem([&] { dac->CalculaContribuicaoINSSEmpregado(3000, "2019", "3", false, true, "SP", "Default"); }),
              "Não há tabela de INSS para 03/2019: cadastre-a em Tabelas.");
    EXPECT_EQ(mensagem([&] { dac->CalculaContribuicaoINSSEmpregador(3000, "2024", "3", true, true, "SP", "Default"); }),
              inss2024);
    EXPECT_EQ(mensagem([&] { dac->CalculaImpostoRenda(9000, 1, "2024", "3", "Default"); }), irrf2024);
    EXPECT_EQ(mensagem([&] { dac->CalculaImpostoRendaSimplificado(9000, "2024", "3", "Default"); }), irrf2024);
    // The text is also what a generic handler shows.
    try {
        dac->CalculaImpostoRenda(9000, 1, "2014", "12", "Default");
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Não há tabela de IRRF para 12/2014: cadastre-a em Tabelas.");
    }

    EXPECT_EQ(dac->CalculaContribuicaoINSSEmpregado(0, "2024", "3", true, true, "SP", "Default").Valor, 0);
    EXPECT_EQ(dac->CalculaContribuicaoINSSEmpregador(0, "2019", "3", false, true, "SP", "Default").Valor, 0);
    EXPECT_EQ(dac->CalculaImpostoRenda(0, 1, "2024", "3", "Default"), 0);
    EXPECT_EQ(dac->CalculaImpostoRendaSimplificado(-5, "2024", "3", "Default"), 0);

    EXPECT_EQ(dac->RecuperaContribuicaoMaximaINSS("2024", "3", "EMPREGADO", "Default"), 0);
    EXPECT_EQ(dac->RecuperaValorMaximoINSS("2024", "3", "Default"), 0);
    EXPECT_EQ(dac->RecuperaValorMinimoINSS("2024", "3", "Default"), 0);
    const TRegIRRF irrf = dac->RecuperaRegIRRF(9000, "2024", "3", "Default");
    EXPECT_EQ(irrf.Aliquota, 0);
    EXPECT_EQ(irrf.ValorDeduzir, 0);
    EXPECT_EQ(irrf.ValorDependente, 0);
    EXPECT_EQ(dac->RecuperaValorDependente("2024", "3", "Default"), 0);
    EXPECT_EQ(dac->RecuperaSalarioFamilia(1000, "2024", "3", "Default"), 0);
}

// ---------------------------------------------------------------- IRRF

TEST_F(Estatutarios, ImpostoDeRendaNormalESimplificado)
{
    Executa({
        // One bracket reached, as in the worked example.
        IR("01.01.2019", 2, "2000.00, 7.5, 100.00, 200.00, 0"),
        IR("01.01.2019", 1, "0, 0, 0, 200.00, 0"),
        // The same brackets without and with the simplified discount.
        IR("01.01.2023", 1, "2112.01, 7.5, 158.40, 189.59, null"),
        IR("01.01.2023", 2, "2826.66, 15, 370.40, 189.59, null"),
        IR("01.01.2023", 3, "3751.06, 22.5, 651.73, 189.59, null"),
        IR("01.05.2023", 1, "2112.01, 7.5, 158.40, 189.59, 528.00"),
        IR("01.05.2023", 2, "2826.66, 15, 370.40, 189.59, 528.00"),
        IR("01.05.2023", 3, "3751.06, 22.5, 651.73, 189.59, 528.00"),
    });
    struct Caso {
        const char *ano, *mes;
        double base;
        int dependentes;
        double normal, simplificado;
    } casos[] = {
        {"2019", "6", 3000.00, 2, 95.00, 125.00},   // net 2600,00
        {"2019", "6", 2300.00, 2, 0, 72.50},        // net 1900,00: the exempt bracket
        {"2023", "4", 3000.00, 0, 79.60, 79.60},    // no simplified discount
        {"2023", "5", 3000.00, 0, 79.60, 27.00},    // 3000 - 528 = 2472 at 7,5 %
        {"2023", "5", 3000.00, 2, 38.16, 27.00},
        {"2023", "5", 2000.00, 0, 0, 0},            // below the first bracket
        {"2023", "5", 0.00, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.ano + " " + std::to_string(c.base));
        EXPECT_DOUBLE_EQ(dac->CalculaImpostoRenda(c.base, c.dependentes, c.ano, c.mes, "Default"), c.normal);
        EXPECT_DOUBLE_EQ(dac->CalculaImpostoRendaSimplificado(c.base, c.ano, c.mes, "Default"), c.simplificado);
    }

    // The bracket of the base itself, dependants not deducted.
    const TRegIRRF r = dac->RecuperaRegIRRF(2900, "2023", "5", "Update");
    EXPECT_DOUBLE_EQ(r.Aliquota, 15);
    EXPECT_DOUBLE_EQ(r.ValorDeduzir, 370.40);
    EXPECT_DOUBLE_EQ(r.ValorDependente, 189.59);
    EXPECT_EQ(dac->RecuperaRegIRRF(2000, "2023", "5", "Default").Aliquota, 0);
    EXPECT_EQ(dac->RecuperaRegIRRF(-1, "2019", "6", "Default").ValorDependente, 0);
    EXPECT_DOUBLE_EQ(dac->RecuperaRegIRRF(0, "2019", "6", "Default").ValorDependente, 200);
    EXPECT_DOUBLE_EQ(dac->RecuperaValorDependente("2023", "5", "Default"), 189.59);
}

// ---------------------------------------------------------------- family allowance and dependants

TEST_F(Estatutarios, SalarioFamiliaPorFilho)
{
    Executa({SF("01.01.2024", 2, "1000.01, 1819.26, 62.04"), SF("01.01.2024", 1, "0, 1000.00, 70.00")});
    struct Caso {
        double base, valor;
    } casos[] = {{500, 70.00}, {1000.00, 70.00}, {1000.01, 62.04}, {1819.26, 62.04}, {1819.27, 0}, {0, 0}};
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(dac->RecuperaSalarioFamilia(c.base, "2024", "6", "Default"), c.valor) << c.base;
}

TEST_F(Estatutarios, DependentesQueContamNoMes)
{
    Executa(kEmpregados);
    Executa({
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, IC_IR, DT_LIMITE_IR, IC_SF, DT_LIMITE_SF) "
        "values (10, 1, 'Um', 'S', '31.03.2024', 'S', null)",
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, IC_IR, DT_LIMITE_IR, IC_SF) "
        "values (10, 2, 'Dois', 'S', null, 'N')",
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, IC_IR, IC_SF, DT_LIMITE_SF) "
        "values (10, 3, 'Três', 'N', 'S', '29.02.2024')",
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, IC_IR, IC_SF) values (11, 1, 'Outro', 'S', 'S')",
    });
    struct Caso {
        const char* matricula;
        const char* mes;
        int ir, sf;
    } casos[] = {
        {"10", "2", 2, 2},
        // The income-tax limit of 31/03 still counts in March; so does the family-
        // allowance limit of 29/02, the day before a 14th birthday on 01/03: the
        // quota is paid in the birthday's month.
        {"10", "3", 2, 2},
        {"10", "4", 1, 1},
        {"11", "4", 1, 1},
        {"12", "4", 0, 0},
        {"10 or 1=1", "4", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.matricula) + " " + c.mes);
        EXPECT_EQ(dac->RecuperaDependentesIR(c.matricula, "2024", c.mes, "Default"), c.ir);
        EXPECT_EQ(dac->RecuperaDependentesSF(c.matricula, "2024", c.mes, "Update"), c.sf);
    }
    EXPECT_THROW(dac->RecuperaDependentesIR("10", "2024", "treze", "Default"), Exception);
}

// A child "até 21 anos" (24 for a student) counts through the month of the 22nd
// (25th) birthday, whatever its day. Rows saved when the register stored the day
// before the 21st (24th) birthday follow without being saved again; a row without
// its birth date keeps its stored limit, and a later stored limit stands.
TEST_F(Estatutarios, DependenteIRAteOMesDoAniversarioSeguinte)
{
    Executa(kEmpregados);
    const auto dependente = [](int matricula, int id, const char* nascimento, const char* idade,
                               const char* limite) {
        return QStringLiteral("insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, DT_NASCIMENTO, IC_IR, "
                              "IDADE_LIMITE_IR, DT_LIMITE_IR, IC_SF) values (%1, %2, 'D%2', %3, 'S', %4, '%5', 'N')")
            .arg(matricula)
            .arg(id)
            .arg(nascimento ? QStringLiteral("'%1'").arg(QLatin1String(nascimento)) : QStringLiteral("null"))
            .arg(QLatin1String(idade))
            .arg(QLatin1String(limite));
    };
    Executa({
        // Employee 10: a son born 15/07/2004 and a student born 10/03/2001, as saved before.
        dependente(10, 1, "15.07.2004", "21", "14.07.2025"),
        dependente(10, 2, "10.03.2001", "24", "09.03.2025"),
        // Employee 11: a son imported without his birth date; a limit stored beyond the rule.
        dependente(11, 1, nullptr, "21", "14.07.2025"),
        dependente(11, 2, "15.07.2004", "21", "31.12.2030"),
    });
    struct Caso {
        const char *matricula, *ano, *mes;
        int ir;
    } casos[] = {
        // The student's 24th birthday in March 2025 no longer stops him: through March 2026.
        {"10", "2025", "3", 2},  {"10", "2025", "4", 2},  {"10", "2026", "3", 2},  {"10", "2026", "4", 1},
        // The son's 21st in July 2025: counted through July 2026, not from August 2026.
        {"10", "2025", "8", 2},  {"10", "2025", "12", 2}, {"10", "2026", "7", 1},  {"10", "2026", "8", 0},
        {"11", "2025", "7", 2},  {"11", "2025", "8", 1},  {"11", "2030", "12", 1}, {"11", "2031", "1", 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dac->RecuperaDependentesIR(c.matricula, c.ano, c.mes, "Default"), c.ir)
            << c.matricula << " " << c.mes << "/" << c.ano;
}

// The dependants a payment's tax deducts: the registered ones of the month; the
// number typed in "Dependentes IR" only for whom none is registered for income tax.
TEST_F(Estatutarios, DependentesQueOImpostoDeduz)
{
    Executa(kEmpregados);
    Executa({
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DEPENDENTES_IR) "
        "values (12, 'Carla', 1, 1, '01.02.2015', 2)",
        "update EMPREGADO set DEPENDENTES_IR = 3 where MATRICULA in (10, 11)",
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, IC_IR, DT_LIMITE_IR, IC_SF) "
        "values (10, 1, 'Um', 'S', '31.03.2024', 'N')",
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, IC_IR, IC_SF) values (11, 1, 'Outro', 'N', 'S')",
    });
    struct Caso {
        const char* matricula;
        const char* mes;
        int dependentes;
    } casos[] = {
        {"10", "3", 1},  // the registered one, not the typed 3
        {"10", "4", 0},  // past its limit: it no longer counts, nor does the typed number
        {"11", "4", 3},  // registered only for the family allowance: the typed number
        {"12", "4", 2},
        {"13", "4", 0},
        {"10 or 1=1", "4", 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dac->RecuperaQtDependentesIR(c.matricula, "2024", c.mes, "Default"), c.dependentes)
            << c.matricula << " " << c.mes;
}

TEST_F(Estatutarios, TetoDaDeducaoDoEmpregador)
{
    Executa(kEmpregados);
    Executa({
        INSS("01.01.2015", 1, "0, 1399.12, 8, 8"),
        INSS("01.01.2015", 2, "1399.13, 4663.75, 11, 8"),
        Minimo("BR", "01.01.2015", "788"),
        Minimo("SP", "01.01.2015", "905"),
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE) values (10, 2015, 11, 1, '10.11.2015', "
        "'19.11.2015', 10, 0, 0)",
    });
    struct Caso {
        const char* matricula;
        int mes;
        double inssPatronal, deducao;
    } casos[] = {
        {"11", 9, 100.00, 63.04},           // 8 % of the national 788,00
        {"11", 10, 100.00, 69.344},         // 8,8 % from October 2015
        {"11", 10, 50.00, 50.00},
        {"10", 11, 100.00, 69.344 + (788.0 / 3 * 8.8 / 100) / 30 * 10},   // ten vacation days
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.matricula) + " " + std::to_string(c.mes));
        EXPECT_NEAR(dac->CalculaDeducaoIR(c.matricula, 2015, c.mes, 0, c.inssPatronal), c.deducao, 1e-9);
    }
}

// ---------------------------------------------------------------- alimony

class Pensao : public Estatutarios {
protected:
    void SetUp() override
    {
        Estatutarios::SetUp();
        Executa(kEmpregados);
    }

    static QString Linha(int id, const char* situacao, const char* dtRef, int ano, int mes, const char* pc,
                         const char* incidencia, const char* valor, const char* flags)
    {
        const QString f = QLatin1String(flags);
        return QStringLiteral("insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, "
                              "INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, "
                              "IC_FERIAS) values (10, %1, 'Beneficiário %1', %2, '%3', %4, %5, %6, '%7', %8, "
                              "'%9', '%10', '%11')")
            .arg(id)
            .arg(QLatin1String(pc), QLatin1String(incidencia), QLatin1String(valor))
            .arg(ano)
            .arg(mes)
            .arg(QLatin1String(situacao), QLatin1String(dtRef), f.mid(0, 1), f.mid(1, 1), f.mid(2, 1));
    }
};

QString Ids(const TRegArrayPensao& r)
{
    QStringList ids;
    for (int i = 0; i < r.Quantidade; ++i) ids << QString::number(r.IdBeneficiario[size_t(i)]);
    return ids.join(',');
}

TEST_F(Pensao, EntradasDevidasNoMes)
{
    Executa({
        Linha(1, "Registrada", "'10.03.2024'", 2024, 3, "20", "RL", "0", "SNS"),
        Linha(2, "Suspensa", "'15.05.2024'", 2024, 1, "0", "", "500", "SSS"),
        Linha(3, "Cancelada", "'01.01.2020'", 2020, 1, "10", "RB", "0", "SSS"),
        Linha(4, "Registrada", "'01.01.2024'", 2024, 1, "30", "SM", "0", "SSN"),
        Linha(5, "Registrada", "'01.01.2024'", 2024, 1, "10", "XX", "0", "SSS"),
        // Cancelled on 15/04: due for the months begun before it, as a suspension.
        Linha(6, "Cancelada", "'15.04.2024'", 2024, 1, "0", "", "200", "SSS"),
    });
    struct Caso {
        const char* mes;
        const char* indicador;
        const char* ids;
    } casos[] = {
        {"3", "IC_SALARIO", "2,4,5,6"},   // registered on 10/03: due from April
        {"4", "IC_SALARIO", "1,2,4,5,6"},
        {"5", "ic_salario", "1,2,4,5"},  // suspended on 15/05: due up to May; cancelled on 15/04: up to April
        {"6", "IC_SALARIO", "1,4,5"},
        {"4", "IC_DECIMO", "2,4,5,6"},
        {"4", "IC_FERIAS", "1,2,5,6"},
        {"4", "IC_OUTRO", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + " " + c.indicador);
        const TRegArrayPensao r = dac->RecuperaRegArrayPensao("10", "2024", c.mes, c.indicador, "Update");
        EXPECT_EQ(Ids(r), c.ids);
    }

    const TRegArrayPensao r = dac->RecuperaRegArrayPensao("10", "2024", "4", "IC_SALARIO", "Default");
    ASSERT_EQ(r.Quantidade, 5);
    EXPECT_EQ(r.NoBeneficiario[0], "Beneficiário 1");
    EXPECT_DOUBLE_EQ(r.PercentualRL[0], 20);
    EXPECT_DOUBLE_EQ(r.ValorFixo[1], 500);
    EXPECT_DOUBLE_EQ(r.PercentualRL[1] + r.PercentualRB[1] + r.PercentualSM[1], 0);
    EXPECT_DOUBLE_EQ(r.PercentualSM[2], 30);
    EXPECT_DOUBLE_EQ(r.PercentualRL[3] + r.PercentualRB[3] + r.PercentualSM[3] + r.ValorFixo[3], 0);
    EXPECT_DOUBLE_EQ(r.ValorFixo[4], 200);

    EXPECT_EQ(dac->RecuperaRegArrayPensao("11", "2024", "4", "IC_SALARIO", "Default").Quantidade, 0);
    EXPECT_EQ(dac->RecuperaRegArrayPensao("10'", "2024", "4", "IC_SALARIO", "Default").Quantidade, 0);
}

TEST_F(Pensao, MaisDeDezEntradasEInicioInvalido)
{
    QStringList linhas;
    for (int id = 1; id <= 12; ++id) linhas << Linha(id, "Registrada", "'01.01.2024'", 2024, 1, "5", "RB", "0", "SSS");
    Executa(linhas);
    const TRegArrayPensao r = dac->RecuperaRegArrayPensao("10", "2024", "2", "IC_SALARIO", "Default");
    EXPECT_EQ(r.Quantidade, 12);
    EXPECT_EQ(r.IdBeneficiario.back(), 12);

    Executa({"update PENSAO_ALIMENTICIA set MES_INICIO = null where ID_BENEFICIARIO = 7"});
    EXPECT_THROW(dac->RecuperaRegArrayPensao("10", "2024", "2", "IC_SALARIO", "Default"), Exception);
}

TEST_F(Pensao, PercentualDaRendaLiquida)
{
    Executa({IR("01.01.2024", 1, "2259.21, 7.5, 169.44, 189.59, 564.80")});
    // Gross 3000,00 less 300,00 of INSS, no dependants, 20 %: the alimony takes the
    // base, 2.700,00, below the taxed band, so it is 20 % of 2.700,00.
    EXPECT_DOUBLE_EQ(dac->CalculaPensaoAlimenticia("10", "2024", "5", 0, 3000.00, 300.00, 20, "Update"), 540.00);
    EXPECT_DOUBLE_EQ(dac->CalculaPensaoAlimenticia("10", "2024", "5", 0, 0, 300.00, 20, "Default"), 0);
    // Below the first bracket there is no tax to share.
    EXPECT_DOUBLE_EQ(dac->CalculaPensaoAlimenticia("10", "2024", "5", 0, 2000.00, 150.00, 20, "Default"), 370.00);
}

} // namespace
