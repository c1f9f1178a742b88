#include "events/movimentos.h"
#include "events/pensoes.h"
#include "core/base/datahora.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>
#include <optional>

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

namespace {

// An order to "Lia" of `percentual` % of the gross pay from `mesInicio`/2025, on
// the kinds `flags` (salary, 13th, vacation); `dtRef` 0: from its start.
TLinhaPensao Ordem(int mesInicio, const char* flags, const char* situacao = "Registrada", TDateTime dtRef = 0,
                   double percentual = 30, const char* beneficiario = "Lia")
{
    TLinhaPensao l;
    l.IdBeneficiario = 1;
    l.Beneficiario = QString::fromUtf8(beneficiario);
    l.CPF = "12345678909";
    l.Percentual = percentual;
    l.Incidencia = "RB";
    l.Valor = percentual > 0 ? 0 : 500;
    l.AnoInicio = 2025;
    l.MesInicio = mesInicio;
    l.Situacao = situacao;
    l.DtRef = dtRef > 0 ? dtRef : EncodeDate(2025, mesInicio, 1);
    const QString f = QString::fromLatin1(flags);
    l.IcSalario = f.mid(0, 1);
    l.IcDecimo = f.mid(1, 1);
    l.IcFerias = f.mid(2, 1);
    return l;
}

QList<TMesAno> Meses2025(std::initializer_list<int> meses)
{
    QList<TMesAno> r;
    for (int m : meses) r << TMesAno{2025, m};
    return r;
}

QString Descreve(const TPagamentosProcessados& p) { return DescrevePagamentos(p).join("; "); }

} // namespace

// The payments a save names to process again: those the change moves the order
// into or out of, by the kind each payment reads, and every one it stays due in
// when what it withholds or whom it names changes.
TEST(Pensoes, PagamentosQueAMudancaDaOrdemAlcanca)
{
    TPagamentosProcessados pagos;
    pagos.Salarios = Meses2025({4, 5, 6, 7});
    pagos.Decimos = Meses2025({11});
    pagos.Ferias = Meses2025({6});
    pagos.Rescisao = EncodeDate(2025, 12, 15);
    const TLinhaPensao desdeMaio = Ordem(5, "SSS");
    const TLinhaPensao soSalario = Ordem(5, "SNN");
    TLinhaPensao fixo = Ordem(5, "SNN", "Registrada", 0, 0), fixoOutraBase = fixo;
    fixoOutraBase.Incidencia = "RL";
    struct Caso {
        const char* mudanca;
        std::optional<TLinhaPensao> antes;
        TLinhaPensao depois;
        const char* alterados;
    };
    const Caso casos[] = {
        // A new order: every payment of a kind it covers, from its start.
        {"nova", std::nullopt, desdeMaio,
         "salários de 05/2025 a 07/2025; décimo terceiro de 11/2025; férias de 06/2025; rescisão de 15/12/2025"},
        {"nova, só sobre salários", std::nullopt, soSalario, "salários de 05/2025 a 07/2025; rescisão de 15/12/2025"},
        // A start moved: the payments between the two starts.
        {"início antes", desdeMaio, Ordem(4, "SSS"), "salários de 04/2025"},
        {"início depois", desdeMaio, Ordem(7, "SSS"), "salários de 05/2025 a 06/2025; férias de 06/2025"},
        // A kind of pay: its payments; the 13th also reaches the termination's.
        {"sem férias", desdeMaio, Ordem(5, "SSN"), "férias de 06/2025"},
        {"com décimo", soSalario, Ordem(5, "SSN"), "décimo terceiro de 11/2025; rescisão de 15/12/2025"},
        // What it withholds or whom it names: every payment it is due in.
        {"percentual", soSalario, Ordem(5, "SNN", "Registrada", 0, 10),
         "salários de 05/2025 a 07/2025; rescisão de 15/12/2025"},
        {"nome", soSalario, Ordem(5, "SNN", "Registrada", 0, 30, "Lia Moura"),
         "salários de 05/2025 a 07/2025; rescisão de 15/12/2025"},
        // Suspended from June: the payments from June on.
        {"suspensa", desdeMaio, Ordem(5, "SSS", "Suspensa", EncodeDate(2025, 6, 1)),
         "salários de 06/2025 a 07/2025; décimo terceiro de 11/2025; férias de 06/2025; rescisão de 15/12/2025"},
        // Nothing a payment reads: the base of a fixed amount, the same row.
        {"base de valor fixo", fixo, fixoOutraBase, ""},
        {"igual", desdeMaio, desdeMaio, ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Descreve(PagamentosAlterados(pagos, c.antes ? &*c.antes : nullptr, c.depois)), c.alterados)
            << c.mudanca;
    }
    // Only the amounts and the kinds are what a withheld order keeps.
    EXPECT_TRUE(DescontoMuda(soSalario, Ordem(5, "SSN")));
    EXPECT_TRUE(DescontoMuda(soSalario, Ordem(5, "SNN", "Registrada", 0, 10)));
    EXPECT_FALSE(DescontoMuda(soSalario, Ordem(4, "SNN", "Registrada", 0, 30, "Lia Moura")));
    EXPECT_FALSE(DescontoMuda(fixo, fixoOutraBase));
}

// A reactivation over payments processed without the order: they stay without it
// and it comes back from the month after the last of them that reads it.
TEST(Pensoes, ReativacaoDepoisDosPagamentosSemAOrdem)
{
    const TLinhaPensao suspensa = Ordem(1, "SSS", "Suspensa", EncodeDate(2025, 7, 1));
    const TLinhaPensao semDecimo = Ordem(1, "SNN", "Suspensa", EncodeDate(2025, 7, 1));
    // Cancelled on 15/07: July, begun before, stays due.
    const TLinhaPensao cancelada = Ordem(1, "SSS", "Cancelada", EncodeDate(2025, 7, 15));
    struct Caso {
        const char* quando;
        TLinhaPensao ordem;
        QList<TMesAno> salarios, decimos, ferias;
        const char* semPensao;
        TMesAno desde;
    };
    const Caso casos[] = {
        // Nothing paid since the suspension: back from its start, the months from
        // July due again.
        {"nada pago depois", suspensa, Meses2025({5, 6}), {}, {}, "", {2025, 7}},
        {"julho e agosto pagos", suspensa, Meses2025({5, 6, 7, 8}), {}, {}, "salários de 07/2025 a 08/2025", {2025, 9}},
        {"cancelada em 15/07", cancelada, Meses2025({7, 8}), {}, {}, "salários de 08/2025", {2025, 9}},
        // A 13th paid in November counts for an order on the 13th only.
        {"décimo de novembro", suspensa, Meses2025({7, 8}), Meses2025({11}), {},
         "salários de 07/2025 a 08/2025; décimo terceiro de 11/2025", {2025, 12}},
        {"décimo sem a ordem", semDecimo, Meses2025({7, 8}), Meses2025({11}), {}, "salários de 07/2025 a 08/2025",
         {2025, 9}},
        {"férias de dezembro", suspensa, Meses2025({7}), {}, Meses2025({12}),
         "salários de 07/2025; férias de 12/2025", {2026, 1}},
    };
    for (const Caso& c : casos) {
        TPagamentosProcessados pagos;
        pagos.Salarios = c.salarios;
        pagos.Decimos = c.decimos;
        pagos.Ferias = c.ferias;
        const TReativacaoPensao r = ReativacaoPensao(pagos, c.ordem);
        EXPECT_EQ(Descreve(r.SemPensao), c.semPensao) << c.quando;
        EXPECT_EQ(r.Desde.Texto(), c.desde.Texto()) << c.quando;
    }
}

TEST(Pensoes, DevidaAPartirDeUmMes)
{
    struct Caso {
        const char* ordem;
        TLinhaPensao linha;
        TMesAno mes;
        bool devida;
    };
    const Caso casos[] = {
        // Registered: for good from its date, whatever the month asked.
        {"registrada de 08/2025", Ordem(8, "SSS"), {2025, 1}, true},
        {"registrada de 08/2025", Ordem(8, "SSS"), {2026, 6}, true},
        // Suspended or cancelled: up to the month before its event.
        {"suspensa de 07/2025", Ordem(1, "SSS", "Suspensa", EncodeDate(2025, 7, 1)), {2025, 6}, true},
        {"suspensa de 07/2025", Ordem(1, "SSS", "Suspensa", EncodeDate(2025, 7, 1)), {2025, 7}, false},
        {"cancelada em 15/07/2025", Ordem(1, "SSS", "Cancelada", EncodeDate(2025, 7, 15)), {2025, 7}, true},
        {"cancelada em 15/07/2025", Ordem(1, "SSS", "Cancelada", EncodeDate(2025, 7, 15)), {2025, 8}, false},
        // Suspended before it began, or on no kind of pay: never.
        {"suspensa antes do início", Ordem(9, "SSS", "Suspensa", EncodeDate(2025, 7, 1)), {2025, 1}, false},
        {"sobre nada", Ordem(1, "NNN"), {2025, 1}, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PensaoDevidaDesde(c.linha, c.mes), c.devida) << c.ordem << " " << c.mes.Texto().toStdString();
}
