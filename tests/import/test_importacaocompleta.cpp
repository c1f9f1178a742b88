#include "banconovo.h"
#include "core/base/datahora.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "examebanco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QMap>
#include <gtest/gtest.h>

// A whole export of the older product, every section in it, into a new database:
// two employers, employees 101 and 102 of employer 10 and 201 of employer 20,
// dismissed on 15/03/2024 (tests/import/dados/exportacao_completa.txt).

namespace {

// Rows each table holds after the file is imported into a new database.
const QList<QPair<QString, int>> kTabelas = {
    {"EMPREGADOR", 2},      {"PARAMETRO_EMPREGADOR", 1}, {"EMPREGADO", 3},
    {"ALTERACAO_SALARIAL", 5}, {"LICENCA_MATERNIDADE", 1}, {"VALE_TRANSPORTE", 3},
    {"AUXILIO_DOENCA", 1},  {"FALTA", 3},                {"MOVIMENTO", 3},
    {"ANALITICO", 3},
    // Two from "[GPS]" ("[PAGAMENTO_GPS]" pays one of them) and the vacation's.
    {"GPS", 3},             {"DARF", 1},
    {"FERIAS_X", 1},        {"CONTRACHEQUE_FERIAS_X", 7}, {"SALARIO", 2},
    // Employee 101's April copies the month's credit and debit of "[REGISTRO_FINANCEIRO]".
    {"CONTRACHEQUE_SALARIO", 12},
    // Salaries 2, vacation 1, 13th salaries 3, termination (month before and month of) 2.
    {"FGTS", 8},            {"DECIMO", 3},               {"CONTRACHEQUE_DECIMO", 14},
    {"RESCISAO", 1},
    // Seven amounts, the credit of the termination month and the three totals.
    {"VERBA_RESCISORIA", 11},
    {"HORA_EXTRA", 1},      {"AVISO_PREVIO", 1},         {"JORNADA", 2},
    {"ADICIONAL_NOTURNO", 1}, {"PONTO", 1},              {"BANCO_HORAS", 1},
    {"SIMPLES", 1},         {"DEPENDENTE", 1},           {"LICENCA", 1},
    {"PERIODO_AQUISITIVO", 1},
};

// Every row of a table, columns in the table's order except `sem`, sorted.
QStringList Conteudo(const QString& tabela, const QString& sem = {})
{
    TfDAC dac;
    QStringList colunas;
    for (const QString& c : Linhas(dac, "select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where "
                                        "RDB$RELATION_NAME = '" + tabela + "' order by RDB$FIELD_POSITION"))
        if (c != sem) colunas << "coalesce(cast(" + c + " as varchar(300)), 'nulo')";
    QStringList linhas = Linhas(dac, "select " + colunas.join(", ") + " from " + tabela);
    linhas.sort();
    return linhas;
}

using Retrato = QMap<QString, QStringList>;

Retrato Tira()
{
    Retrato r;
    for (const auto& t : kTabelas) r[t.first] = Conteudo(t.first);
    return r;
}

class ImportacaoCompleta : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        dac = std::make_unique<TfDAC>();
        imp = std::make_unique<TImportacaoLarivesco>(dac.get(), LogImportacao{[this] { log.clear(); },
                                                                              [this](const QString& l) { log << l; }});
        imp->Arquivo = PastaFontes() + "tests/import/dados/exportacao_completa.txt";
    }
    QString Importa(bool limpar)
    {
        imp->LimparTabelas = limpar;
        try {
            imp->Executa();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    std::unique_ptr<TfDAC> dac;
    std::unique_ptr<TImportacaoLarivesco> imp;
    QStringList log;
};

TEST_F(ImportacaoCompleta, TodasAsSecoesNumBancoNovo)
{
    ASSERT_EQ(Importa(false), "");
    EXPECT_EQ(log.value(log.size() - 1), "Importação concluída!");
    // Every section's log: its line and the rows it imported, none skipped.
    EXPECT_EQ(log.filter("Importando ").size(), 24) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("ignorada").size(), 0) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("Atenção").size(), 0) << log.join('\n').toStdString();
    const int i = log.indexOf("Importando REGISTRO FINANCEIRO...");
    EXPECT_EQ(log.value(i + 1), "=> Registros importados: 3");

    for (const auto& t : kTabelas)
        EXPECT_EQ(Valor("select count(*) from " + t.first), QString::number(t.second)) << t.first.toStdString();

    EXPECT_EQ(Linhas(*dac, "select MATRICULA, ID_EMPREGADOR, SITUACAO, IC_IMPORTACAO, DT_INI_PERIODO_AQUISITIVO "
                           "from EMPREGADO order by MATRICULA"),
              // 101's acquisition period moves on past the imported vacation's.
              QStringList({"101|10|A|S|01/02/2023", "102|10|A|S|01/03/2023", "201|20|R|S|01/06/2020"}));
    EXPECT_EQ(Valor("select NOME from EMPREGADOR where ID_EMPREGADOR = 20"), "Marcos D'Ávila Lima");

    // The payroll's readers see the imported salary history and absences.
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("101", "15/06/2024", "Default"), 1518.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("101", "15/06/2023", "Default"), 1212.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("201", 2023, 12, "Default"), 1045.00);
    // One unjustified day; the justified one and the lateness do not count as days.
    EXPECT_EQ(dac->VerificaDiasFaltas("101", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "Default"), 1);
    EXPECT_EQ(dac->VerificaDiasFaltas("102", EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 31), "Default"), 0);
    EXPECT_DOUBLE_EQ(dac->VerificaHorasAtraso("102", EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 31), "Default"), 2);

    // Sections that read what earlier ones wrote: the salary payslip copies April's
    // movements, the termination the credit of its month.
    EXPECT_EQ(Valor("select list(trim(ID_RUBRICA) || ' ' || cast(VR_RUBRICA as numeric(18, 2)), ', ') from "
                    "(select * from CONTRACHEQUE_SALARIO where MATRICULA = 101 and ID_RUBRICA starting with '3' "
                    "or MATRICULA = 101 and ID_RUBRICA starting with '4' order by ID_ITEM)"),
              "3.094 150.00, 4.099 50.00");
    EXPECT_EQ(Valor("select list(ID_ITEM || ' ' || trim(ID_RUBRICA) || ' ' || cast(VR_RUBRICA as numeric(18, 2)), ', ') "
                    "from (select * from VERBA_RESCISORIA order by ID_ITEM)"),
              "1 1.050 706.00, 2 1.094 1412.00, 3 1.063 353.00, 4 1.065 235.33, 5 1.068 78.44, 6 3.083 80.00, "
              "7 2.113 52.95, 8 2.114 26.47, 9 8.001 2864.77, 10 8.002 79.42, 11 8.003 2785.35");
    EXPECT_EQ(Valor("select list(ID_REFERENCIA || ':' || ANO_REFERENCIA || '/' || MES_REFERENCIA, ' ') from "
                    "(select * from FGTS where MATRICULA = 201 order by ID_REFERENCIA)"),
              "4:2024/3 5:2024/3");
    EXPECT_EQ(SeamTeste().Contagem("mensagem"), 0);
}

TEST_F(ImportacaoCompleta, ReimportadaComESemLimpeza)
{
    ASSERT_EQ(Importa(false), "");
    const Retrato primeira = Tira();

    // Cleared first, the same file gives the same rows, keys included. Every payment
    // there is the file's: the question says that none processed here goes.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    ASSERT_EQ(Importa(true), "");
    ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_TRUE(SeamTeste().Mensagens()[0].contains("os 3 empregados importados (101 Rosa Silva, 102 Joana Souza e "
                                                    "201 Clara Nunes)"))
        << SeamTeste().Mensagens()[0].toStdString();
    EXPECT_TRUE(SeamTeste().Mensagens()[0].contains("Nenhum pagamento processado neste sistema para eles será excluído."))
        << SeamTeste().Mensagens()[0].toStdString();
    EXPECT_EQ(log.value(2), "=> Limpando tabelas...");
    EXPECT_EQ(log.value(log.size() - 1), "Importação concluída!");
    const Retrato limpa = Tira();
    for (const auto& t : kTabelas) EXPECT_EQ(limpa[t.first], primeira[t.first]) << t.first.toStdString();

    // Without the clean-up the vouchers and movements take the place of the ones
    // the first import brought: April's payslip and the termination copy the
    // month's movements once, and every table holds what one import leaves.
    ASSERT_EQ(Importa(false), "");
    EXPECT_EQ(log.value(log.size() - 1), "Importação concluída!");
    EXPECT_EQ(log.filter("Atenção").size(), 0) << log.join('\n').toStdString();
    const Retrato segunda = Tira();
    for (const auto& t : kTabelas) {
        EXPECT_EQ(Valor("select count(*) from " + t.first), QString::number(t.second)) << t.first.toStdString();
        EXPECT_EQ(segunda[t.first], primeira[t.first]) << t.first.toStdString();
    }
    // The month's totals and their lines agree (the file's totals).
    EXPECT_EQ(Valor("select list(trim(ID_RUBRICA) || ' ' || cast(VR_RUBRICA as numeric(18, 2)), ', ') from "
                    "(select * from CONTRACHEQUE_SALARIO where MATRICULA = 101 and ANO = 2024 and MES = 4 and "
                    "(ID_RUBRICA starting with '3' or ID_RUBRICA starting with '4') order by ID_ITEM)"),
              "3.094 150.00, 4.099 50.00");
    EXPECT_EQ(Valor("select sum(VR_RUBRICA) from VERBA_RESCISORIA where MATRICULA = 201 and ID_RUBRICA = '3.083'"),
              "80");
}

TEST_F(ImportacaoCompleta, UmEmpregadoImportadoDuasVezes)
{
    ASSERT_EQ(Importa(false), "");
    const Retrato primeira = Tira();
    // 101 has the month's movements on his payslip, 201 on his termination; the
    // clean-up is never run for one employee.
    for (const char* matricula : {"101", "201"}) {
        imp->Matricula = matricula;
        for (int vez = 1; vez <= 2; ++vez) {
            ASSERT_EQ(Importa(false), "") << matricula << " " << vez;
            EXPECT_EQ(log.value(log.size() - 1), "Importação concluída!") << log.join('\n').toStdString();
        }
    }
    const Retrato depois = Tira();
    for (const auto& t : kTabelas) EXPECT_EQ(depois[t.first], primeira[t.first]) << t.first.toStdString();
}

} // namespace
