#include "events/movimentos.h"
#include "events/pensoes.h"
#include "core/base/datahora.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>

using namespace calculo;

TEST(Movimentos, PartesDaLegendaDeCadaTipo)
{
    struct Caso {
        int item;
        bool credito;
        const char* codigo;
        int indicador;
        const char* descricao;
    };
    const Caso casos[] = {
        // A kind that fixes its pay item, single or repeating.
        {8, true, "3.084", 1, "Créditos Rescisão (com FGTS)"},
        {12, true, "3.099", 0, "Créditos Diversos (com INSS, IRRF, FGTS)"},
        {5, false, "2.101", 1, "Adiantamento Salarial Rescisão"},
        // The employer-defined kinds carry the code 0.
        {ItemCreditoEmpregador, true, "0", 0, "Outros Créditos (definidos pelo empregador)"},
        {ItemDebitoEmpregador, false, "0", 0, "Outros Débitos (definidos pelo empregador)"},
    };
    const QStringList creditos = ItensMovimentoCredito(), debitos = ItensMovimentoDebito();
    ASSERT_EQ(creditos.size(), 21);
    ASSERT_EQ(debitos.size(), 9);
    EXPECT_EQ(creditos[8], "Créditos Rescisão (com FGTS) [3.084-1]");
    for (const Caso& c : casos) {
        const QString item = (c.credito ? creditos : debitos).at(c.item);
        EXPECT_EQ(ExtraiCodigoRubrica(item), c.codigo) << item.toStdString();
        EXPECT_EQ(ExtraiIndicadorUnico(item), c.indicador) << item.toStdString();
        EXPECT_EQ(ExtraiDescricaoMovimento(item), QString::fromUtf8(c.descricao));
    }
}

TEST(Movimentos, DatasDasLinhasMensaisContamSempreDaPrimeira)
{
    struct Caso {
        TDateTime primeira;
        int quantidade;
        std::vector<QString> datas;
    };
    const Caso casos[] = {
        // 31/01 clamps to 29/02 in a leap year, and the third month is 31/03 again.
        {EncodeDate(2024, 1, 31), 3, {"31/01/2024", "29/02/2024", "31/03/2024"}},
        // Across the year's end.
        {EncodeDate(2024, 11, 30), 4, {"30/11/2024", "30/12/2024", "30/01/2025", "28/02/2025"}},
        {EncodeDate(2024, 1, 31), 0, {}},
    };
    for (const Caso& c : casos) {
        std::vector<QString> datas;
        for (TDateTime d : DatasMovimentos(c.primeira, c.quantidade)) datas.push_back(DateToStr(d));
        EXPECT_EQ(datas, c.datas) << DateToStr(c.primeira).toStdString();
    }
}

TEST(Movimentos, RubricasDoEmpregadorEDebitoCredito)
{
    struct Caso {
        const char* codigo;
        int grupo;
        bool oferecida;
    };
    const Caso casos[] = {
        {"3.101", 3, true},  {"3.100", 3, false}, {"3.001", 3, false}, {"1.002", 3, false},
        {"4.150", 4, true},  {"3.150", 4, false}, {"", 3, false},      {"3.1x1", 3, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(RubricaDoEmpregador(c.codigo, c.grupo), c.oferecida) << c.codigo;
    EXPECT_EQ(DCRubrica("3.099"), "C");
    EXPECT_EQ(DCRubrica("4.099"), "D");
    EXPECT_EQ(DCRubrica("2.101"), "");
}

TEST(Movimentos, TextoDoRecibo)
{
    const QString credito = TextoReciboMovimento("C", "3.099", 3, "31/01/2024", "31/03/2024", "Prêmio");
    EXPECT_EQ(credito.split('\n'), (QStringList{"Quantidade de movimentos: 3", "Data do primeiro movimento: 31/01/2024",
                                                "Data do último movimento: 31/03/2024", "Descrição: Prêmio", "",
                                                "Recebi o valor acima discriminado ao qual dou pleno quitação."}));
    // The debit's acknowledgement wins when the DC and the code disagree.
    EXPECT_TRUE(TextoReciboMovimento("C", "4.099", 1, "", "", "")
                    .endsWith("Reconheço o valor do débito acima discriminado e autorizo o desconto na folha de "
                              "pagamento."));
    // Neither a credit nor a debit (the termination salary advance): no text.
    EXPECT_EQ(TextoReciboMovimento("", "2.101", 1, "01/01/2024", "01/01/2024", "x"), "");
}

TEST(Pensoes, NormalizacaoDoValorEDasIncidencias)
{
    struct Caso {
        double percentual, valor;
        const char* flags;   // salário, décimo, férias as given
        bool valida;
        double percentualFinal, valorFinal;
        const char* flagsFinais;
    };
    const Caso casos[] = {
        // A percentage wins over an amount given with it.
        {30, 500, "NNS", true, 30, 0, "SNS"},
        // A fixed amount alone: due on the salary, the other kinds as chosen (the
        // payroll withholds only what is flagged for the kind it processes).
        {0, 800, "NSN", true, 0, 800, "SSN"},
        {0, 800, "SSS", true, 0, 800, "SSS"},
        // Nothing usable to withhold.
        {0, 0, "SSS", false, 0, 0, "SSS"},
        {-5, 0, "SSS", false, -5, 0, "SSS"},
    };
    for (const Caso& c : casos) {
        const QString f = QString::fromLatin1(c.flags);
        const TPensaoNormalizada n = NormalizaPensao({c.percentual, c.valor, f.mid(0, 1), f.mid(1, 1), f.mid(2, 1)});
        EXPECT_EQ(n.Valida, c.valida) << c.percentual << " " << c.valor;
        if (!c.valida) continue;
        EXPECT_EQ(n.Pensao.Percentual, c.percentualFinal);
        EXPECT_EQ(n.Pensao.Valor, c.valorFinal);
        EXPECT_EQ(n.Pensao.IcSalario + n.Pensao.IcDecimo + n.Pensao.IcFerias, c.flagsFinais);
    }
}

TEST(Pensoes, MesPropostoEInicio)
{
    EXPECT_EQ(MesEventoProposto(EncodeDate(2025, 1, 15)), std::make_pair(12, 2024));
    EXPECT_EQ(MesEventoProposto(EncodeDate(2025, 7, 10)), std::make_pair(6, 2025));
    EXPECT_EQ(DateToStr(InicioPensao("2024", "6")), "01/06/2024");
    const std::pair<const char*, const char*> invalidos[] = {{"2024", "13"}, {"2024", ""}, {"", "1"}, {"999", "1"}, {"2024", "x"}};
    for (const auto& [ano, mes] : invalidos) {
        try {
            InicioPensao(ano, mes);
            ADD_FAILURE() << ano << "/" << mes;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Erro em edMesInicioExit!");
        }
    }
}
