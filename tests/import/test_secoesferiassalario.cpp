#include "banconovo.h"
#include "core/base/datahora.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "examebanco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/secoesferiassalario.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QMap>
#include <gtest/gtest.h>

// The vacation and salary payment sections of the older product's export, and
// the payslip lines they write.

namespace {

TEST(SecoesFeriasSalario, RateioDoMesSeguinte)
{
    struct Caso {
        const char *inicio, *fim;
        double inssEmpregado, inssEmpregador, base;
        int ano, mes, dias;
        double parteEmpregado, parteEmpregador, parteBase;
    } casos[] = {
        // 20 days, 8 of them in February: 8/20 of each amount.
        {"20/01/2024", "08/02/2024", 110, 80, 1333.33, 2024, 2, 8, 44, 32, 533.33},
        // 13/20 of 100,10 is 65,065: half up to the cent.
        {"25/01/2024", "13/02/2024", 100.10, 0, 0, 2024, 2, 13, 65.07, 0, 0},
        // December into January of the next year.
        {"20/12/2023", "08/01/2024", 100, 50, 1000, 2024, 1, 8, 40, 20, 400},
        // Inside one month, and a last day before the first: nothing after the month.
        {"01/03/2024", "30/03/2024", 110, 80, 1333.33, 0, 0, 0, 0, 0, 0},
        {"10/03/2024", "05/03/2024", 110, 80, 1333.33, 0, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        const RateioMesSeguinte r =
            RateiaFeriasMesSeguinte(StrToDate(c.inicio), StrToDate(c.fim), c.inssEmpregado, c.inssEmpregador, c.base);
        EXPECT_EQ(r.Ano, c.ano) << c.inicio;
        EXPECT_EQ(r.Mes, c.mes) << c.inicio;
        EXPECT_EQ(r.Dias, c.dias) << c.inicio;
        EXPECT_DOUBLE_EQ(r.INSSEmpregado, c.parteEmpregado) << c.inicio;
        EXPECT_DOUBLE_EQ(r.INSSEmpregador, c.parteEmpregador) << c.inicio;
        EXPECT_DOUBLE_EQ(r.BaseINSS, c.parteBase) << c.inicio;
    }
}

TEST(SecoesFeriasSalario, CalculoDoAbono)
{
    struct Caso {
        double abono, ferias;
        const char* calculo;
    } casos[] = {
        // Up to 60% of the vacation pay is the allowance alone, above it the allowance with its third.
        {600, 1000, "SB"}, {600.01, 1000, "SBT"}, {700, 1000, "SBT"}, {333.33, 555.55, "SB"},
        // Without allowance or without vacation pay.
        {0, 1000, "NUL"}, {600, 0, "NUL"},
    };
    for (const Caso& c : casos) EXPECT_EQ(CalculoAbonoImportado(c.abono, c.ferias), c.calculo) << c.abono;
}

// A row of `total` fields, all "0" unless `campos` says otherwise (position -> text).
QString Linha(int total, const QMap<int, QString>& campos)
{
    QStringList f(total, QStringLiteral("0"));
    for (auto it = campos.begin(); it != campos.end(); ++it) f[it.key() - 1] = it.value();
    return f.join(u'|');
}

// The vacation of the worked example: 20/01 to 08/02/2024, pay 1000,00, one
// third 333,33, INSS 110,00 and 80,00, FGTS 106,67 at 8% on 1333,33.
QString Ferias(QMap<int, QString> campos = {})
{
    // The acquisition period's dates (7 and 8) left empty.
    const QMap<int, QString> base = {{1, "7"},        {2, "2024"},    {3, "1"},      {4, "1"},   {5, "20/01/2024"},
                                     {6, "08/02/2024"}, {7, ""},        {8, ""},       {9, "1000,00"}, {10, "333,33"},
                                     {16, "110,00"},  {17, "80,00"},  {31, "1333,33"}, {37, ""}, {38, ""},
                                     {39, ""},        {40, "1"},      {41, "106,67"}, {42, "8"}};
    QMap<int, QString> todos = base;
    for (auto it = campos.begin(); it != campos.end(); ++it) todos[it.key()] = it.value();
    return Linha(46, todos);
}

// The salary of March 2024 with 10 vacation days.
QString Salario(QMap<int, QString> campos = {})
{
    const QMap<int, QString> base = {{1, "7"},  {2, "2024"},    {3, "3"},       {4, "1412,00"},
                                     {8, "105,90"}, {40, "10"}, {51, "470,67"}, {52, "156,89"}};
    QMap<int, QString> todos = base;
    for (auto it = campos.begin(); it != campos.end(); ++it) todos[it.key()] = it.value();
    return Linha(52, todos);
}

class SecoesFeriasSalarioBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        dac = std::make_unique<TfDAC>();
        imp = std::make_unique<TImportacaoLarivesco>(dac.get(), LogImportacao{[this] { log.clear(); },
                                                                              [this](const QString& l) { log << l; }});
        imp->Arquivo = "larivesco.txt";
        if (Valor("select count(*) from FUNCAO where ID_FUNCAO = 1") == "0")
            SQL("insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (1, 'Empregado doméstico')");
        SQL("insert into EMPREGADOR (ID_EMPREGADOR, NOME, IC_IMPORTACAO) values (1, 'Maria', 'S')");
        SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME, DT_INI_PERIODO_AQUISITIVO, "
            "DT_OPCAO_FGTS, IC_IMPORTACAO) values (7, 1, 1, 'Rosa', '2023-01-10', '2010-01-01', 'S')");
        SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME, DT_INI_PERIODO_AQUISITIVO, "
            "IC_IMPORTACAO) values (8, 1, 1, 'Joana', '2020-05-02', 'S')");
    }
    static void SQL(const QString& sql) { Executa(*std::make_unique<TfDAC>(), sql); }
    static void GravaExportacao(const QStringList& linhas)
    {
        GravaArquivo("larivesco.txt",
                     ("VERSAO=7\r\n" + linhas.join("\r\n") + "\r\n[FIM_EXPORTACAO_LARIVESCO]\r\n").toUtf8());
    }
    QString Importa(const QStringList& linhas)
    {
        GravaExportacao(linhas);
        try {
            imp->Executa();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    QStringList Passos() const { return log.mid(2); }
    // The payslip lines "item rubrica valor DC TRIBUTACAO", in item order.
    static QString Itens(const QString& tabela, const QString& onde)
    {
        return Valor("select list(ID_ITEM || ' ' || trim(ID_RUBRICA) || ' ' || cast(VR_RUBRICA as numeric(18, 2)) || "
                     "' ' || DC || ' ' || TRIBUTACAO, ', ') from (select * from " +
                     tabela + " where " + onde + " order by ID_ITEM)");
    }
    static QString ItensFerias(const QString& onde = "MATRICULA = 7")
    {
        return Itens("CONTRACHEQUE_FERIAS_X", onde);
    }
    static QString ItensSalario(const QString& onde = "MATRICULA = 7") { return Itens("CONTRACHEQUE_SALARIO", onde); }
    static QString Dinheiro(const QString& colunas, const QString& tabela, const QString& onde)
    {
        QStringList partes;
        for (const QString& c : colunas.split(',')) partes << "coalesce(cast(" + c.trimmed() + " as numeric(18, 2)), -1)";
        return Valor("select " + partes.join(" || '|' || ") + " || '' from " + tabela + " where " + onde);
    }

    std::unique_ptr<TfDAC> dac;
    std::unique_ptr<TImportacaoLarivesco> imp;
    QStringList log;
};

TEST_F(SecoesFeriasSalarioBanco, FeriasDoExemplo)
{
    EXPECT_EQ(Importa({"[PAGAMENTO_FERIAS]", Ferias()}), "");
    EXPECT_EQ(Passos(), QStringList({"Importando PAGAMENTO FÉRIAS...", "=> Registros importados: 1",
                                     "Importação concluída!"}));
    // 8 of the 20 days in February: 8/20 of 110,00, 80,00 and of the base 1000,00 + 333,33.
    EXPECT_EQ(Valor("select ANO_SEGUINTE || ' ' || MES_SEGUINTE || ' ' || QT_DIAS_CONCEDIDOS_MES_SEGUINTE || ' ' || "
                    "cast(VR_INSS_EMPREGADO_MES_SEGUINTE as numeric(18, 2)) || ' ' || "
                    "cast(VR_INSS_EMPREGADOR_MES_SEGUINTE as numeric(18, 2)) || ' ' || "
                    "cast(VR_BASE_INSS_MES_SEGUINTE as numeric(18, 2)) || ' ' || IC_CALCULO_ABONO || ' ' || "
                    "IC_PROCESSAMENTO || ' ' || DT_INI_FERIAS || ' ' || DT_FIM_FERIAS || ' ' || "
                    "coalesce(DT_INI_PERIODO_AQUISITIVO, 'nulo') from FERIAS_X "
                    "where MATRICULA = 7 and ANO = 2024 and MES = 1 and FRACAO = 1"),
              "2024 2 8 44.00 32.00 533.33 NUL 1 2024-01-20 2024-02-08 nulo");
    EXPECT_EQ(ItensFerias(), "1 1.002 1000.00 C SSS, 2 1.003 333.33 C SSS, 3 2.008 110.00 D NNN, "
                             "4 8.001 1333.33 C NNN, 5 8.002 110.00 D NNN, 6 8.003 1223.33 C NNN");
    EXPECT_EQ(Valor("select DESCRICAO from CONTRACHEQUE_FERIAS_X where MATRICULA = 7 and ID_ITEM = 1"),
              "Salário-Férias");
    EXPECT_EQ(Valor("select ANO_RECOLHIMENTO || '/' || MES_RECOLHIMENTO || ' ' || coalesce(DT_PAGAMENTO, 'nulo') "
                    "from GPS where MATRICULA = 7 and ANO_REFERENCIA = 2024 and MES_REFERENCIA = 1 and "
                    "ID_REFERENCIA = 2"),
              "2024/1 nulo");
    EXPECT_EQ(Dinheiro("VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_GPS, VR_TOTAL, VR_JUROS, VR_MULTA, VR_ABATIMENTO_IR",
                       "GPS", "MATRICULA = 7 and ID_REFERENCIA = 2"),
              "110.00|80.00|190.00|190.00|0.00|0.00|0.00");
    EXPECT_EQ(Valor("select count(*) from DARF"), "0");
    EXPECT_EQ(Dinheiro("VR_BASE_CALCULO, PC_FGTS, VR_FGTS, VR_SALDO_FGTS, VR_MULTA_FGTS", "FGTS",
                       "MATRICULA = 7 and ANO_REFERENCIA = 2024 and MES_REFERENCIA = 1 and ID_REFERENCIA = 2"),
              "1333.33|8.00|106.67|0.00|0.00");
}

TEST_F(SecoesFeriasSalarioBanco, SegundaFracaoDoMesSomaNasGuiasENumeraEmSeguida)
{
    EXPECT_EQ(Importa({"[PAGAMENTO_FERIAS]", Ferias({{13, "12,00"}}),
                       Ferias({{4, "2"}, {13, "3,50"}, {16, "50,00"}, {17, "40,00"}, {31, "500,00"}, {41, "40,00"}})}),
              "");
    // The second row's lines number on after the first's.
    EXPECT_EQ(Valor("select list(ID_ITEM) from (select ID_ITEM from CONTRACHEQUE_FERIAS_X where FRACAO = 2 "
                    "order by ID_ITEM)"),
              "8,9,10,11,12,13,14");
    // Every fraction of the month is in its guides.
    EXPECT_EQ(Dinheiro("VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_GPS, VR_TOTAL", "GPS", "ID_REFERENCIA = 2"),
              "160.00|120.00|280.00|280.00");
    EXPECT_EQ(Dinheiro("VR_PRINCIPAL, VR_TOTAL", "DARF", "MATRICULA = 7 and ANO_REFERENCIA = 2024 and "
                                                       "MES_REFERENCIA = 1 and ID_REFERENCIA = 2"),
              "15.50|15.50");
    EXPECT_EQ(Dinheiro("VR_BASE_CALCULO, VR_FGTS", "FGTS", "ID_REFERENCIA = 2"), "1833.33|146.67");
}

TEST_F(SecoesFeriasSalarioBanco, NumeracaoRecomecaComOutraMatriculaMesmoPulada)
{
    // Employee 99 does not exist: skipped with a log line, not counted, but the
    // numbering of 7 starts again after it.
    EXPECT_EQ(Importa({"[PAGAMENTO_FERIAS]", Ferias(), Ferias({{1, "99"}}), Ferias({{4, "2"}}),
                       Ferias({{1, "8"}})}),
              "");
    EXPECT_EQ(Passos().mid(1, 2), QStringList({"Linha 4 ignorada: o empregado \"99\" não está cadastrado.",
                                               "=> Registros importados: 3"}));
    EXPECT_EQ(Valor("select list(ID_ITEM) from (select ID_ITEM from CONTRACHEQUE_FERIAS_X where MATRICULA = 7 "
                    "and FRACAO = 2 order by ID_ITEM)"),
              "1,2,3,4,5,6");
    EXPECT_EQ(Valor("select min(ID_ITEM) || '-' || max(ID_ITEM) from CONTRACHEQUE_FERIAS_X where MATRICULA = 8"),
              "1-6");
}

TEST_F(SecoesFeriasSalarioBanco, RateioPelasDatasQualquerQueSejaOProcessamento)
{
    EXPECT_EQ(Importa({"[PAGAMENTO_FERIAS]",
                       Ferias({{5, "25/01/2024"}, {6, "13/02/2024"}, {16, "100,10"}, {17, "0"}, {40, "2"}}),
                       Ferias({{4, "2"}, {5, "02/01/2024"}, {6, "21/01/2024"}}),
                       Ferias({{4, "3"}, {5, ""}, {6, "21/01/2024"}, {40, ""}})}),
              "");
    const QString colunas = "select ANO_SEGUINTE || ' ' || MES_SEGUINTE || ' ' || QT_DIAS_CONCEDIDOS_MES_SEGUINTE || "
                            "' ' || cast(VR_INSS_EMPREGADO_MES_SEGUINTE as numeric(18, 2)) || ' ' || "
                            "cast(VR_INSS_EMPREGADOR_MES_SEGUINTE as numeric(18, 2)) || ' ' || "
                            "cast(VR_BASE_INSS_MES_SEGUINTE as numeric(18, 2)) || ' ' || IC_PROCESSAMENTO "
                            "from FERIAS_X where MATRICULA = 7 and FRACAO = ";
    // 13 of 20 days of 100,10; base 1333,33 x 13/20 = 866,6645.
    EXPECT_EQ(Valor(colunas + "1"), "2024 2 13 65.07 0.00 866.66 2");
    // Inside one month; and without a start date (an empty mark reads as 1).
    EXPECT_EQ(Valor(colunas + "2"), "0 0 0 0.00 0.00 0.00 1");
    EXPECT_EQ(Valor(colunas + "3"), "0 0 0 0.00 0.00 0.00 1");
}

TEST_F(SecoesFeriasSalarioBanco, AbonoEDebitosAcimaDosCreditos)
{
    EXPECT_EQ(Importa({"[PAGAMENTO_FERIAS]", Ferias({{18, "600,00"}}), Ferias({{4, "2"}, {18, "700,00"}}),
                       Ferias({{4, "3"}, {9, "100,00"}, {10, "0"}, {12, "200,00"}})}),
              "");
    EXPECT_EQ(Valor("select list(trim(IC_CALCULO_ABONO)) from (select IC_CALCULO_ABONO from FERIAS_X order by FRACAO)"),
              "SB,SBT,NUL");
    // 100,00 of credits against 110,00 + 200,00 of debits.
    EXPECT_EQ(ItensFerias("FRACAO = 3 and ID_RUBRICA starting with '8'"),
              "17 8.001 100.00 C NNN, 18 8.002 310.00 D NNN, 19 8.003 -210.00 D NNN");
    EXPECT_EQ(Valor("select count(*) from CONTRACHEQUE_FERIAS_X where FRACAO = 1 and ID_RUBRICA = '1.005' and "
                    "TRIBUTACAO = 'NNN' and VR_RUBRICA = 600"),
              "1");
}

TEST_F(SecoesFeriasSalarioBanco, LinhasDosCamposEDebitosDoMes)
{
    SQL("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 1, '4.001')");
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 1, 2, '2024-01-31', 25.555, '4.001', 'Empréstimo', 'NNN')");
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 1, 1, '2024-01-01', 10, '4.002', 'Farmácia', 'SNN')");
    // Another month, and a credit: not vacation debits.
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 1, 3, '2024-02-01', 99, '4.001', 'Fevereiro', 'NNN')");
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 1, 4, '2024-01-15', 50, '3.001', 'Prêmio', 'SSS')");
    // The file's; a debit registered here is not.
    SQL("insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE, ID_MOVIMENTO) values (7, 'MOVIMENTO', 'A', 1)");
    SQL("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 2, '4.001')");
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 2, 1, '2024-01-20', 40, '4.001', 'Daqui', 'NNN')");
    EXPECT_EQ(Importa({"[PAGAMENTO_FERIAS]",
                       Ferias({{11, "10,00"}, {13, "7,00"}, {19, "35,56"}, {24, "1,00"}, {25, "2,00"}, {27, "3,00"},
                               {28, "4,00"}, {33, "5,00"}, {34, "6,00"}, {35, "2"}, {36, "20,00"}, {37, "8,00"},
                               {38, "9,00"}, {39, "11,00"}, {18, "12,00"}})}),
              "");
    EXPECT_EQ(ItensFerias(),
              "1 1.002 1000.00 C SSS, 2 1.003 333.33 C SSS, 3 1.004 10.00 C SSS, 4 1.005 12.00 C NNN, "
              "5 1.022 11.00 C NNN, 6 1.013 1.00 C SSS, 7 1.014 2.00 C SSS, 8 1.015 3.00 C SSS, 9 1.016 4.00 C SSS, "
              "10 1.017 5.00 C SSS, 11 1.018 6.00 C SSS, 12 1.012 20.00 C NNN, 13 1.020 8.00 C NSN, "
              "14 1.021 9.00 C NSN, 15 2.008 110.00 D NNN, 16 2.009 7.00 D NNN, 17 4.002 10.00 D SNN, "
              "18 4.001 25.56 D NNN, 19 8.001 1424.33 C NNN, 20 8.002 152.56 D NNN, 21 8.003 1271.77 C NNN");
    EXPECT_EQ(Valor("select cast(QUANTIDADE as integer) || ' ' || (select DESCRICAO from CONTRACHEQUE_FERIAS_X where ID_ITEM = 18) "
                    "from CONTRACHEQUE_FERIAS_X where ID_ITEM = 12"),
              "2 Empréstimo");
    // The base of the share holds pay, third, overtime and night premium: 1354,33 x 8/20.
    EXPECT_EQ(Dinheiro("VR_BASE_INSS_MES_SEGUINTE", "FERIAS_X", "MATRICULA = 7"), "541.73");
    EXPECT_EQ(Dinheiro("VR_PRINCIPAL", "DARF", "ID_REFERENCIA = 2"), "7.00");
}

TEST_F(SecoesFeriasSalarioBanco, MovimentoImportadoEntreDoisMesesEntraNoSegundo)
{
    // March reads the employee's movements (none); a financial row imported after it
    // is in April's payslip: the movements read for March are not reused.
    EXPECT_EQ(Importa({"[PAGAMENTO_SALARIO]", Salario({{5, "10,00"}, {40, "0"}}), "[REGISTRO_FINANCEIRO]",
                       "05/04/2024||7|150,00|C|Gratificação|S|N|S", "[PAGAMENTO_SALARIO]",
                       Salario({{3, "4"}, {5, "150,00"}, {40, "0"}})}),
              "");
    EXPECT_EQ(Valor("select list(MES || ' ' || trim(ID_RUBRICA) || ' ' || cast(VR_RUBRICA as numeric(18, 2)) || ' ' || "
                    "TRIBUTACAO) from CONTRACHEQUE_SALARIO where ID_RUBRICA starting with '3'"),
              "4 3.094 150.00 SNS");
}

TEST_F(SecoesFeriasSalarioBanco, ReimportarSubstituiOContrachequeEPreservaOPagamentoDasGuias)
{
    // The guide's payment, recorded by the GPS payments section that comes earlier in the file.
    SQL("insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
        "MES_RECOLHIMENTO, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, DT_VENCIMENTO, DT_PAGAMENTO, VR_GPS, VR_JUROS, "
        "VR_MULTA, VR_TOTAL, VR_ABATIMENTO_IR) values (7, 2024, 1, 2, 2024, 2, 110, 80, '2024-02-15', '2024-02-20', "
        "190, 1.25, 2.5, 193.75, 4)");
    SQL("insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
        "MES_RECOLHIMENTO, DT_VENCIMENTO, DT_PAGAMENTO, VR_PRINCIPAL, VR_MULTA, VR_JUROS_ENCARGOS, VR_TOTAL) "
        "values (7, 2024, 1, 2, 2024, 2, '2024-02-20', '2024-02-19', 30, 1, 2, 33)");
    // An earlier import, of the line as the file gave it then, left lines the new numbering does not reach.
    EXPECT_EQ(Importa({"[PAGAMENTO_FERIAS]", Ferias({{24, "1,00"}, {25, "2,00"}, {27, "3,00"}})}), "");
    ASSERT_EQ(Valor("select max(ID_ITEM) from CONTRACHEQUE_FERIAS_X"), "9");
    EXPECT_EQ(Importa({"[PAGAMENTO_FERIAS]", Ferias({{13, "12,00"}, {16, "111,00"}})}), "");
    EXPECT_EQ(Valor("select list(ID_ITEM) from (select ID_ITEM from CONTRACHEQUE_FERIAS_X order by ID_ITEM)"),
              "1,2,3,4,5,6,7");
    EXPECT_EQ(Valor("select ANO_RECOLHIMENTO || '/' || MES_RECOLHIMENTO || ' ' || DT_VENCIMENTO || ' ' || DT_PAGAMENTO "
                    "from GPS where ID_REFERENCIA = 2"),
              "2024/2 2024-02-15 2024-02-20");
    EXPECT_EQ(Dinheiro("VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_GPS, VR_JUROS, VR_MULTA, VR_TOTAL, VR_ABATIMENTO_IR",
                       "GPS", "ID_REFERENCIA = 2"),
              "111.00|80.00|191.00|1.25|2.50|194.75|4.00");
    EXPECT_EQ(Valor("select DT_PAGAMENTO || '' from DARF where ID_REFERENCIA = 2"), "2024-02-19");
    EXPECT_EQ(Dinheiro("VR_PRINCIPAL, VR_MULTA, VR_JUROS_ENCARGOS, VR_TOTAL", "DARF", "ID_REFERENCIA = 2"),
              "12.00|1.00|2.00|15.00");
}

TEST_F(SecoesFeriasSalarioBanco, PeriodoAquisitivoAvancaDepoisDaSecao)
{
    SQL("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO) values (8, 2012, 5, 1, "
        "'2011-04-01')");
    SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME, DT_INI_PERIODO_AQUISITIVO, IC_IMPORTACAO) "
        "values (9, 1, 1, 'Ana', '2019-07-01', 'N')");
    SQL("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO) values (9, 2020, 1, 1)");
    EXPECT_EQ(Importa({"[PAGAMENTO_FERIAS]", Ferias({{7, "10/03/2012"}, {8, "09/03/2013"}}),
                       Ferias({{4, "2"}, {7, "10/03/2013"}, {8, "09/03/2014"}}),
                       Ferias({{1, "8"}, {7, "29/02/2012"}, {8, "28/02/2013"}})}),
              "");
    EXPECT_EQ(Valor("select list(MATRICULA || ' ' || DT_INI_PERIODO_AQUISITIVO, ', ') from (select * from EMPREGADO "
                    "where MATRICULA in (7, 8, 9) order by MATRICULA)"),
              "7 2014-03-10, 8 2013-02-28, 9 2019-07-01");
}

TEST_F(SecoesFeriasSalarioBanco, CampoSomadoQueNaoEhNumeroCancelaTudo)
{
    RegistraEscritas();
    const QString erro = Importa({"[PAGAMENTO_FERIAS]", Ferias(), Ferias({{4, "2"}, {24, "12,5x"}})});
    EXPECT_EQ(erro, "Erro ao importar PAGAMENTO FÉRIAS!\nLinha 4: o campo 24 (\"12,5x\") não é um número.");
    EXPECT_EQ(Escritas(), QStringList());
}

TEST_F(SecoesFeriasSalarioBanco, FalhaNoDARFTemMensagemPropriaEDesfazTudo)
{
    SQL("alter table DARF add constraint CK_DARF_TESTE check (VR_PRINCIPAL < 0)");
    RegistraEscritas();
    const QString erro = Importa({"[PAGAMENTO_FERIAS]", Ferias({{13, "12,00"}})});
    EXPECT_TRUE(erro.startsWith("Erro ao atualizar DARF\nLinha 3: ")) << erro.toStdString();
    EXPECT_EQ(Escritas(), QStringList());
}

TEST_F(SecoesFeriasSalarioBanco, FiltroPulaOutrosEmpregados)
{
    imp->Matricula = "8";
    EXPECT_EQ(Importa({"[PAGAMENTO_FERIAS]", Ferias(), "[PAGAMENTO_SALARIO]", Salario()}), "");
    EXPECT_EQ(Passos(), QStringList({"Importando PAGAMENTO FÉRIAS...", "=> Registros importados: 0",
                                     "Importando PAGAMENTO SALÁRIO...", "=> Registros importados: 0",
                                     "Importação concluída!"}));
    EXPECT_EQ(Valor("select (select count(*) from FERIAS_X) + (select count(*) from SALARIO) from RDB$DATABASE"), "0");
}

TEST_F(SecoesFeriasSalarioBanco, SalarioComFeriasNoMes)
{
    EXPECT_EQ(Importa({"[PAGAMENTO_SALARIO]", Salario(), Salario({{3, "4"}, {40, "0"}, {51, "0"}, {52, "0"}})}),
              "");
    EXPECT_EQ(Passos().mid(0, 2),
              QStringList({"Importando PAGAMENTO SALÁRIO...", "=> Registros importados: 2"}));
    // The vacation taken is both credit and debit: the net stays 1412,00 - 105,90.
    EXPECT_EQ(ItensSalario("MES = 3"),
              "1 1.023 470.67 C NNN, 2 1.024 156.89 C NNN, 3 1.025 0.00 C NNN, 4 1.001 1412.00 C SSS, "
              "5 2.001 105.90 D NNN, 6 2.018 627.56 D NNN, 7 8.001 2039.56 C NNN, 8 8.002 733.46 D NNN, "
              "9 8.003 1306.10 C NNN");
    EXPECT_EQ(Valor("select DESCRICAO from CONTRACHEQUE_SALARIO where MES = 3 and ID_ITEM = 1"),
              "Férias Gozadas no Mês (10 dias)");
    // The next month of the same employee numbers on.
    EXPECT_EQ(ItensSalario("MES = 4"), "10 1.001 1412.00 C SSS, 11 2.001 105.90 D NNN, 12 8.001 1412.00 C NNN, "
                                       "13 8.002 105.90 D NNN, 14 8.003 1306.10 C NNN");
    EXPECT_EQ(Valor("select QT_DIAS_FERIAS || ' ' || cast(VR_INSS_EMPREGADO as numeric(18, 2)) from SALARIO "
                    "where MES = 3"),
              "10 105.90");
    // FGTS base "0": no FGTS row, no GPS or DARF.
    EXPECT_EQ(Valor("select (select count(*) from FGTS) + (select count(*) from GPS) + (select count(*) from DARF) "
                    "from RDB$DATABASE"),
              "0");
}

TEST_F(SecoesFeriasSalarioBanco, SalarioSemFeriasNumeraDoUm)
{
    EXPECT_EQ(Importa({"[PAGAMENTO_SALARIO]", Salario({{40, "0"}, {51, "0"}, {52, "0"}})}), "");
    EXPECT_EQ(ItensSalario(), "1 1.001 1412.00 C SSS, 2 2.001 105.90 D NNN, 3 8.001 1412.00 C NNN, "
                              "4 8.002 105.90 D NNN, 5 8.003 1306.10 C NNN");
}

TEST_F(SecoesFeriasSalarioBanco, SalarioComFGTSECreditosEDebitosDoMes)
{
    SQL("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 1, '3.001')");
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 1, 1, '2024-03-05', 100, '3.001', 'Prêmio', 'SSS')");
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 1, 2, '2024-03-31', 30, '4.001', 'Vale', 'NNN')");
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 1, 3, '2024-04-01', 70, '3.001', 'Abril', 'SSS')");
    // The file's; a credit registered here is not.
    SQL("insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE, ID_MOVIMENTO) values (7, 'MOVIMENTO', 'A', 1)");
    SQL("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 2, '3.001')");
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 2, 1, '2024-03-20', 60, '3.001', 'Daqui', 'SSS')");
    EXPECT_EQ(Importa({"[PAGAMENTO_SALARIO]",
                       Salario({{5, "100,00"}, {10, "1,00"}, {11, "2,00"}, {12, "3,00"}, {13, "4,00"}, {14, "5,00"},
                                {15, "6,00"}, {16, "30,00"}, {18, "7,00"}, {19, "8,00"}, {23, "9,00"}, {24, "10,00"},
                                {26, "11,00"}, {27, "12,00"}, {30, "1412,00"}, {34, "13,00"}, {35, "14,00"},
                                {36, "1"}, {37, "15,00"}, {40, "0"}, {43, "112,96"}, {48, "8"}, {50, "16,00"},
                                {51, "0"}, {52, "0"}})}),
              "");
    EXPECT_EQ(ItensSalario(),
              "1 1.001 1412.00 C SSS, 2 1.009 7.00 C NNN, 3 1.010 8.00 C NNN, 4 1.013 9.00 C SSS, "
              "5 1.014 10.00 C SSS, 6 1.015 11.00 C SSS, 7 1.016 12.00 C SSS, 8 1.017 13.00 C SSS, "
              "9 1.018 14.00 C SSS, 10 1.012 15.00 C NNN, 11 3.001 100.00 C SSS, 12 2.001 105.90 D NNN, "
              "13 2.002 1.00 D NNN, 14 2.003 3.00 D NNN, 15 2.004 5.00 D NNN, 16 2.005 6.00 D NNN, "
              "17 2.016 16.00 D NNN, 18 2.007 2.00 D NNN, 19 2.012 4.00 D NNN, 20 4.001 30.00 D NNN, "
              "21 8.001 1611.00 C NNN, 22 8.002 172.90 D NNN, 23 8.003 1438.10 C NNN");
    EXPECT_EQ(Dinheiro("ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_BASE_CALCULO, PC_FGTS, VR_FGTS", "FGTS",
                       "MATRICULA = 7"),
              "2024.00|3.00|1.00|1412.00|8.00|112.96");
}

TEST_F(SecoesFeriasSalarioBanco, ReimportarSalarioSobrescreveNoLugar)
{
    // An earlier import, of the line as the file gave it then, left lines the new numbering does not reach.
    EXPECT_EQ(Importa({"[PAGAMENTO_SALARIO]", Salario({{18, "7,00"}, {19, "8,00"}, {23, "9,00"}})}), "");
    ASSERT_EQ(Valor("select max(ID_ITEM) from CONTRACHEQUE_SALARIO"), "12");
    EXPECT_EQ(Importa({"[PAGAMENTO_SALARIO]", Salario()}), "");
    EXPECT_EQ(Importa({"[PAGAMENTO_SALARIO]", Salario()}), "");
    EXPECT_EQ(Valor("select count(*) || ' ' || max(ID_ITEM) || ' ' || cast(sum(VR_RUBRICA) as numeric(18, 2)) "
                    "from CONTRACHEQUE_SALARIO"),
              "9 9 6852.14");
}

} // namespace
