#include "banconovo.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "examebanco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QMap>
#include <gtest/gtest.h>

// The 13th-salary and termination sections of the older product's export.

namespace {

// A row of `total` fields, all "0" unless `campos` says otherwise (position -> text).
QString Linha(int total, const QMap<int, QString>& campos)
{
    QStringList f(total, QStringLiteral("0"));
    for (auto it = campos.begin(); it != campos.end(); ++it) f[it.key() - 1] = it.value();
    return f.join(u'|');
}

QMap<int, QString> Junta(QMap<int, QString> base, const QMap<int, QString>& campos)
{
    for (auto it = campos.begin(); it != campos.end(); ++it) base[it.key()] = it.value();
    return base;
}

// The first instalment of 2024, paid in November: advance 1000,00, FGTS at 8%.
QString Decimo(const QMap<int, QString>& campos = {})
{
    return Linha(23, Junta({{1, "7"}, {2, "2024"}, {3, "11"}, {4, "0"}, {5, "1000,00"}, {22, "8"}}, campos));
}

// Both instalments: 13th of 2000,00, INSS 160,00, overtime fields empty.
QString DecimoCompleto(const QMap<int, QString>& campos = {})
{
    QMap<int, QString> base = {{4, "12"}, {6, "2000,00"}, {7, "0"}, {10, "160,00"}};
    for (int n = 12; n <= 21; ++n) base[n] = "";
    return Decimo(Junta(base, campos));
}

// The termination of the worked example: dismissal without cause on 15/03/2024,
// notice indemnified (field 3 empty), salary 1412,00.
QString Rescisao(const QMap<int, QString>& campos = {})
{
    return Linha(102, Junta({{1, "7"},
                             {2, "02Dispensa sem justa causa"},
                             {3, ""},
                             {4, "15/03/2024"},
                             {5, "1412,00"},
                             {6, "353,00"},
                             {9, "235,33"},
                             {10, "78,44"},
                             {11, "706,00"},
                             {14, "26,47"},
                             {15, "52,95"},
                             {21, "117,67"},
                             {24, "84,72"},
                             {30, "122,37"},
                             {40, ""},
                             {79, "8"}},
                            campos));
}

class SecoesDecimoRescisaoBanco : public ::testing::Test {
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
        SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME, DT_ADMISSAO, DT_INI_PERIODO_AQUISITIVO, "
            "DT_OPCAO_FGTS, IC_IMPORTACAO) values (7, 1, 1, 'Rosa', '2023-01-10', '2023-01-10', '2010-01-01', 'S')");
    }
    static void SQL(const QString& sql) { Executa(*std::make_unique<TfDAC>(), sql); }
    QString Importa(const QStringList& linhas)
    {
        GravaArquivo("larivesco.txt",
                     ("VERSAO=7\r\n" + linhas.join("\r\n") + "\r\n[FIM_EXPORTACAO_LARIVESCO]\r\n").toUtf8());
        try {
            imp->Executa();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    QStringList Passos() const { return log.mid(2); }
    // The lines "item rubrica valor DC TRIBUTACAO", in item order.
    static QString Itens(const QString& tabela, const QString& onde)
    {
        return Valor("select list(ID_ITEM || ' ' || trim(ID_RUBRICA) || ' ' || cast(VR_RUBRICA as numeric(18, 2)) || "
                     "' ' || DC || ' ' || TRIBUTACAO, ', ') from (select * from " +
                     tabela + " where " + onde + " order by ID_ITEM)");
    }
    static QString Dinheiro(const QString& colunas, const QString& tabela, const QString& onde)
    {
        QStringList partes;
        for (const QString& c : colunas.split(',')) partes << "coalesce(cast(" + c.trimmed() + " as numeric(18, 2)), -1)";
        return Valor("select " + partes.join(" || '|' || ") + " || '' from " + tabela + " where " + onde);
    }
    static QString FGTS(const QString& onde = "1 = 1")
    {
        return Valor("select list(t, ', ') from (select ANO_REFERENCIA || '/' || MES_REFERENCIA || ' ' || ID_REFERENCIA "
                     "|| ' ' || cast(VR_BASE_CALCULO as numeric(18, 2)) || ' ' || cast(PC_FGTS as numeric(18, 2)) || "
                     "' ' || cast(VR_FGTS as numeric(18, 2)) as t from FGTS where MATRICULA = 7 and " +
                     onde + " order by ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA)");
    }

    std::unique_ptr<TfDAC> dac;
    std::unique_ptr<TImportacaoLarivesco> imp;
    QStringList log;
};

TEST_F(SecoesDecimoRescisaoBanco, PrimeiraParcela)
{
    EXPECT_EQ(Importa({"[PAGAMENTO_DECIMO]", Decimo()}), "");
    EXPECT_EQ(Passos(), QStringList({"Importando PAGAMENTO DÉCIMO...", "=> Registros importados: 1",
                                     "Importação concluída!"}));
    EXPECT_EQ(Valor("select MES || ' ' || QT_DIAS_TRABALHADOS || ' ' || QT_AVOS || ' ' || QT_DEPENDENTES from DECIMO "
                    "where MATRICULA = 7 and ID_PARCELA = 1 and ANO = 2024"),
              "11 366 12 0");
    EXPECT_EQ(Dinheiro("PC_FGTS, VR_BASE_INSS, VR_BASE_FGTS, VR_BASE_IRRF, VR_FGTS", "DECIMO", "ID_PARCELA = 1"),
              "8.00|0.00|1000.00|0.00|80.00");
    EXPECT_EQ(Itens("CONTRACHEQUE_DECIMO", "MATRICULA = 7"),
              "1 1.006 1000.00 C NNS, 2 8.001 1000.00 C NNN, 3 8.002 0.00 D NNN, 4 8.003 1000.00 C NNN");
    EXPECT_EQ(Valor("select list(distinct MES) from CONTRACHEQUE_DECIMO"), "11");
    EXPECT_EQ(FGTS(), "2024/11 3 1000.00 8.00 80.00");
    EXPECT_EQ(Valor("select count(*) from DECIMO where ID_PARCELA = 2"), "0");
}

TEST_F(SecoesDecimoRescisaoBanco, FGTSDaPrimeiraParcela)
{
    struct Caso {
        QMap<int, QString> campos;
        const char* fgts;
    } casos[] = {
        // A rate written with a point is still a rate.
        {{{22, "8.5"}}, "2024/11 3 1000.00 8.50 85.00"},
        // 8% of 1234,57 is 98,7656.
        {{{5, "1234,57"}}, "2024/11 3 1234.57 8.00 98.77"},
        // No advance, no guide.
        {{{5, "0,00"}}, ""},
    };
    for (const Caso& c : casos) {
        SQL("delete from FGTS");
        EXPECT_EQ(Importa({"[PAGAMENTO_DECIMO]", Decimo(c.campos)}), "");
        EXPECT_EQ(FGTS(), c.fgts) << c.fgts;
    }
}

TEST_F(SecoesDecimoRescisaoBanco, SemParcelaContaENadaGrava)
{
    EXPECT_EQ(Importa({"[PAGAMENTO_DECIMO]", Decimo({{3, "0"}})}), "");
    EXPECT_EQ(Passos().value(1), "=> Registros importados: 1");
    EXPECT_EQ(Valor("select (select count(*) from DECIMO) + (select count(*) from CONTRACHEQUE_DECIMO) + "
                    "(select count(*) from FGTS) from RDB$DATABASE"),
              "0");
}

TEST_F(SecoesDecimoRescisaoBanco, DuasParcelasNumeramEmSeguida)
{
    EXPECT_EQ(Importa({"[PAGAMENTO_DECIMO]", DecimoCompleto()}), "");
    EXPECT_EQ(Itens("CONTRACHEQUE_DECIMO", "ID_PARCELA = 2"),
              "5 1.007 2000.00 C SSS, 6 2.010 160.00 D NNN, 7 2.015 1000.00 D NNN, 8 8.001 2000.00 C NNN, "
              "9 8.002 1160.00 D NNN, 10 8.003 840.00 C NNN");
    EXPECT_EQ(Valor("select list(distinct MES) from CONTRACHEQUE_DECIMO where ID_PARCELA = 2"), "12");
    EXPECT_EQ(Dinheiro("VR_BASE_INSS, VR_BASE_FGTS, VR_BASE_IRRF, VR_INSS_EMPREGADO, VR_FGTS", "DECIMO",
                       "ID_PARCELA = 2"),
              "2000.00|1000.00|1840.00|160.00|80.00");
    EXPECT_EQ(FGTS(), "2024/11 3 1000.00 8.00 80.00, 2024/12 7 1000.00 8.00 80.00");

    // Imported again without the first instalment, the second's payslip is replaced,
    // not left with its old lines 7 to 10 beside the new ones.
    EXPECT_EQ(Importa({"[PAGAMENTO_DECIMO]", DecimoCompleto({{3, "0"}})}), "");
    EXPECT_EQ(Itens("CONTRACHEQUE_DECIMO", "ID_PARCELA = 2"),
              "1 1.007 2000.00 C SSS, 2 2.010 160.00 D NNN, 3 2.015 1000.00 D NNN, 4 8.001 2000.00 C NNN, "
              "5 8.002 1160.00 D NNN, 6 8.003 840.00 C NNN");
}

TEST_F(SecoesDecimoRescisaoBanco, SegundaParcelaComAdicionaisEBaseNegativa)
{
    // Overtime and night premium enter credits and bases; the INSS refund only the credits.
    EXPECT_EQ(Importa({"[PAGAMENTO_DECIMO]",
                       DecimoCompleto({{3, "0"}, {7, "12,34"}, {12, "5,00"}, {14, "10,00"}, {21, "0,00"}})}),
              "");
    EXPECT_EQ(Itens("CONTRACHEQUE_DECIMO", "ID_PARCELA = 2"),
              "1 1.007 2000.00 C SSS, 2 1.011 5.00 C NNN, 3 1.013 10.00 C SSS, 4 1.018 0.00 C SSS, "
              "5 2.010 160.00 D NNN, 6 2.011 12.34 D NNN, 7 2.015 1000.00 D NNN, 8 8.001 2015.00 C NNN, "
              "9 8.002 1172.34 D NNN, 10 8.003 842.66 C NNN");
    EXPECT_EQ(Dinheiro("VR_BASE_INSS, VR_BASE_FGTS, VR_BASE_IRRF", "DECIMO", "ID_PARCELA = 2"),
              "2010.00|1010.00|1850.00");

    // An advance above the 13th gives a negative FGTS base, still a guide; a negative net is a debit.
    SQL("delete from FGTS");
    EXPECT_EQ(Importa({"[PAGAMENTO_DECIMO]", DecimoCompleto({{3, "0"}, {5, "2500,00"}})}), "");
    EXPECT_EQ(FGTS(), "2024/12 7 -500.00 8.00 -40.00");
    EXPECT_EQ(Valor("select cast(VR_RUBRICA as numeric(18, 2)) || ' ' || DC from CONTRACHEQUE_DECIMO "
                    "where ID_RUBRICA = '8.003'"),
              "-660.00 D");
}

TEST_F(SecoesDecimoRescisaoBanco, AvosDesdeAAdmissaoDoAno)
{
    struct Caso {
        const char* admissao;
        const char* contagem;
    } casos[] = {{"2024-03-10", "297 10"}, {"2024-03-20", "287 9"}, {"2020-06-01", "366 12"}};
    for (const Caso& c : casos) {
        // Each a first import: one already in, as the file brings it, is not written again.
        SQL("delete from DECIMO");
        SQL("delete from LINHA_IMPORTACAO");
        SQL(QString("update EMPREGADO set DT_ADMISSAO = '%1' where MATRICULA = 7").arg(c.admissao));
        EXPECT_EQ(Importa({"[PAGAMENTO_DECIMO]", Decimo()}), "");
        EXPECT_EQ(Valor("select QT_DIAS_TRABALHADOS || ' ' || QT_AVOS from DECIMO where ID_PARCELA = 1"), c.contagem)
            << c.admissao;
    }
    // An absence already recorded counts, one in the 13th year's period only.
    SQL("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (7, '2024-05-06', 'N', 'N', 0)");
    SQL("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (7, '2023-05-08', 'N', 'N', 0)");
    EXPECT_EQ(Importa({"[PAGAMENTO_DECIMO]", DecimoCompleto()}), "");
    EXPECT_EQ(Valor("select list(QT_FALTAS) from DECIMO"), "1,1");
}

TEST_F(SecoesDecimoRescisaoBanco, FaltaELicencaDoProprioArquivoContam)
{
    // The day counts read the absences and leaves of the run itself, those of the
    // sections after the 13th's included: 2024 with one absence in May and an
    // unpaid leave of all July. Imported again, nothing changes.
    const QStringList arquivo = {"[REGISTRO_FALTAS]", "7|06/05/2024||||||0|", "[PAGAMENTO_DECIMO]", DecimoCompleto(),
                                 "[LICENCA]", "7|21|01/07/2024|31/07/2024|2024|7|2024|7|Licença não remunerada"};
    const QString contagens = "select list(QT_FALTAS || ' ' || QT_DIAS_TRABALHADOS || ' ' || QT_AVOS) from DECIMO";
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(Valor(contagens), "1 366 11,1 366 11");
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(Valor(contagens), "1 366 11,1 366 11");
    // A 13th already stored that the file does not bring keeps its counts.
    SQL("update DECIMO set QT_AVOS = 5 where ID_PARCELA = 2");
    EXPECT_EQ(Importa({"[PAGAMENTO_DECIMO]", DecimoCompleto({{4, "0"}})}), "");
    EXPECT_EQ(Valor("select list(t) from (select ID_PARCELA || ':' || QT_AVOS as t from DECIMO order by ID_PARCELA)"),
              "1:11,2:5");
}

TEST_F(SecoesDecimoRescisaoBanco, ErrosDoDecimoNaoGravamNada)
{
    // An amount that is no number, and an employee without admission date.
    EXPECT_NE(Importa({"[PAGAMENTO_DECIMO]", Decimo({{5, "1000,0x"}})}), "");
    SQL("update EMPREGADO set DT_ADMISSAO = null where MATRICULA = 7");
    EXPECT_NE(Importa({"[PAGAMENTO_DECIMO]", Decimo()}), "");
    EXPECT_EQ(Valor("select (select count(*) from DECIMO) + (select count(*) from FGTS) from RDB$DATABASE"), "0");
}

// An admission date the file cannot hold (31 February) leaves its employee without
// one; the 13th-salary row that needs it names the line that holds the date, not
// only its own.
TEST_F(SecoesDecimoRescisaoBanco, SemAdmissaoNomeiaALinhaDaData)
{
    // Employee 8 of the file, its admission date (field 15) as given.
    const auto empregado = [](const char* admissao) {
        QStringList f(44);
        const QMap<int, QString> campos = {{1, "8"},   {2, "1"},  {3, "Lia"},  {15, admissao}, {17, "1.518,00"},
                                           {23, "60"}, {33, "40"}, {34, "30"}, {36, "2"}};
        for (auto it = campos.begin(); it != campos.end(); ++it) f[it.key() - 1] = it.value();
        return f.join(u'|');
    };
    struct Caso {
        QStringList arquivo;   // from line 2, after the version line
        const char* mensagem;
    };
    const Caso casos[] = {
        {{"[EMPREGADO]", empregado(""), "[PAGAMENTO_DECIMO]", Decimo({{1, "8"}})},
         "Linha 5: o empregado 8 não tem data de admissão: o campo 15 da linha 3 está vazio."},
        // Given again, right, further down: the earlier line no longer counts.
        {{"[EMPREGADO]", empregado(""), empregado("10/03/2019"), "[PAGAMENTO_DECIMO]", Decimo({{1, "8"}})}, ""},
        // Stored so before this run: no line of the file to name.
        {{"[PAGAMENTO_DECIMO]", Decimo()}, "Linha 3: o empregado 7 não tem data de admissão."},
    };
    SQL("update EMPREGADO set DT_ADMISSAO = null where MATRICULA = 7");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.join(" / ").toStdString());
        const QString esperada = *c.mensagem ? "Erro ao importar PAGAMENTO DÉCIMO!\n" + QString::fromUtf8(c.mensagem) : "";
        EXPECT_EQ(Importa(c.arquivo), esperada);
    }
}

TEST_F(SecoesDecimoRescisaoBanco, RescisaoDoExemplo)
{
    EXPECT_EQ(Importa({"[RESCISAO]", Rescisao()}), "");
    EXPECT_EQ(Passos(), QStringList({"Importando RESCISÃO...", "=> Registros importados: 1", "Importação concluída!"}));
    EXPECT_EQ(Valor("select trim(TIPO) || '|' || MOTIVO || '|' || CAUSA_AFASTAMENTO || '|' || "
                    "coalesce(DT_AVISO_PREVIO, 'nulo') || '|' || DT_RESCISAO || '|' || IC_REPOSICAO_VAGA || '|' || "
                    "QT_DIAS_MES_RESCISAO from RESCISAO where MATRICULA = 7"),
              "Indenizado|02Dispensa sem justa causa|Dispensa sem justa causa|nulo|2024-03-15|N|0");
    EXPECT_EQ(Dinheiro("PC_FGTS, VR_FGTS_MES_RESCISAO, VR_FGTS_AVISO_INDENIZADO, VR_INSS_EMPREGADO_SALARIO, "
                       "VR_INSS_EMPREGADO_DECIMO, VR_BASE_FGTS_MES_ANTERIOR, VR_BASE_FGTS_MES_RESCISAO, "
                       "VR_BASE_FGTS_AVISO_INDENIZADO",
                       "RESCISAO", "MATRICULA = 7"),
              "8.00|84.72|122.37|52.95|26.47|0.00|1059.00|1529.67");
    EXPECT_EQ(Itens("VERBA_RESCISORIA", "MATRICULA = 7"),
              "1 1.050 706.00 C SSS, 2 1.063 353.00 C SSS, 3 1.065 235.33 C NNN, 4 1.068 78.44 C NNN, "
              "5 1.069 1412.00 C SNS, 6 1.070 117.67 C SSS, 7 2.113 52.95 D NNN, 8 2.114 26.47 D NNN, "
              "9 8.001 2902.44 C NNN, 10 8.002 79.42 D NNN, 11 8.003 2823.02 C NNN");
    EXPECT_EQ(Valor("select DESCRICAO from VERBA_RESCISORIA where ID_ITEM = 1"), Valor("select DESCRICAO from RUBRICA "
                                                                                          "where ID_RUBRICA = '1.050'"));
    EXPECT_EQ(FGTS(), "2024/3 5 1059.00 8.00 84.72, 2024/3 6 1529.67 8.00 122.37");
}

TEST_F(SecoesDecimoRescisaoBanco, LinhasDaRescisao)
{
    struct Caso {
        QMap<int, QString> campos;
        const char* onde;
        const char* itens;
    } casos[] = {
        // The three one-thirds make one line; field 43 empty counts as "0".
        {{{8, "100,00"}, {10, "0"}, {43, "33,33"}}, "ID_RUBRICA = '1.068'", "4 1.068 133.33 C NNN"},
        {{{8, "0"}, {10, "0"}, {43, ""}}, "ID_RUBRICA = '1.068'", ""},
        // "0,00" is not "0": its line is written; the balance of salary always is.
        {{{9, "0,00"}, {11, "0"}}, "ID_RUBRICA in ('1.050', '1.065')", "1 1.050 0.00 C SSS, 3 1.065 0.00 C NNN"},
        // Quantities of the family allowance and of the doubled vacation.
        {{{75, "50,00"}, {74, "2"}, {76, "300,00"}, {77, "10"}, {78, "100,00"}},
         "ID_RUBRICA in ('1.062', '1.110', '1.111')", "7 1.062 50.00 C NNN, 8 1.110 300.00 C NNN, 9 1.111 100.00 C NNN"},
        // Debits above credits: a negative net, a debit.
        {{{5, "0"}, {6, "0"}, {9, "0"}, {10, "0"}, {11, "100,00"}, {14, "0"}, {15, "0"}, {21, "0"}, {20, "150,00"}},
         "ID_RUBRICA starting with '4' or ID_RUBRICA starting with '8'",
         "2 4.100 150.00 D NNN, 3 8.001 100.00 C NNN, 4 8.002 150.00 D NNN, 5 8.003 -50.00 D NNN"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Importa({"[RESCISAO]", Rescisao(c.campos)}), "") << c.itens;
        EXPECT_EQ(Itens("VERBA_RESCISORIA", QString("MATRICULA = 7 and (%1)").arg(c.onde)), c.itens);
        EXPECT_EQ(Valor("select cast(QUANTIDADE as integer) from VERBA_RESCISORIA where ID_RUBRICA = '1.110'"),
                  c.campos.contains(77) ? "10" : "") << c.itens;
    }
}

TEST_F(SecoesDecimoRescisaoBanco, RescisaoSemBasesNemData)
{
    QMap<int, QString> campos = {{3, "01/03/2024"}, {4, ""}, {24, "0"}, {30, "0"}};
    for (int n : {5, 6, 11, 21}) campos[n] = "0";
    EXPECT_EQ(Importa({"[RESCISAO]", Rescisao(campos)}), "");
    EXPECT_EQ(Valor("select trim(TIPO) || ' ' || DT_AVISO_PREVIO || ' ' || coalesce(DT_RESCISAO, 'nulo') from RESCISAO"),
              "Trabalhado 2024-03-01 nulo");
    EXPECT_EQ(FGTS(), "");
    // With a base to collect, the date cannot be missing.
    campos[11] = "706,00";
    EXPECT_NE(Importa({"[RESCISAO]", Rescisao(campos)}), "");
}

TEST_F(SecoesDecimoRescisaoBanco, CreditosDoEmpregadoNoMesDaRescisao)
{
    SQL("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 1, '3.001')");
    SQL("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 2, '3.002')");
    // January was paid with its salary; after the termination date nothing is due.
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 1, 1, '2024-01-10', 100, '3.001', 'Prêmio', 'SSS')");
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 2, 1, '2024-03-05', 200, '3.002', 'Gratificação', 'NNN')");
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 1, 2, '2024-03-20', 40, '3.001', 'Depois', 'SSS')");
    // By date, then movement.
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 1, 3, '2024-03-10', 50.004, '3.001', 'Prêmio', 'SSS')");
    // Both came from the file; a credit registered here is not the file's.
    SQL("insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE, ID_MOVIMENTO) values (7, 'MOVIMENTO', 'A', 1)");
    SQL("insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE, ID_MOVIMENTO) values (7, 'MOVIMENTO', 'B', 2)");
    SQL("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 3, '3.001')");
    SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, TRIBUTACAO) "
        "values (7, 3, 1, '2024-03-11', 70, '3.001', 'Daqui', 'SSS')");
    EXPECT_EQ(Importa({"[RESCISAO]", Rescisao({{19, "250,00"}})}), "");
    EXPECT_EQ(Itens("VERBA_RESCISORIA", "ID_RUBRICA starting with '3'"), "7 3.002 200.00 C NNN, 8 3.001 50.00 C SSS");
    EXPECT_EQ(Valor("select DESCRICAO from VERBA_RESCISORIA where ID_RUBRICA = '3.002'"), "Gratificação");
    EXPECT_EQ(Dinheiro("VR_RUBRICA", "VERBA_RESCISORIA", "ID_RUBRICA = '8.001'"), "3152.44");
    EXPECT_FALSE(log.join('\n').contains("Atenção"));

    // A total that the movements do not make is reported, and the import goes on.
    EXPECT_EQ(Importa({"[RESCISAO]", Rescisao({{19, "300,00"}})}), "");
    EXPECT_TRUE(log.join('\n').contains("somam 250,00, mas o total de outros créditos da rescisão é 300,00"))
        << log.join('\n').toStdString();
    // Field 19 "0": no movement is copied.
    EXPECT_EQ(Importa({"[RESCISAO]", Rescisao()}), "");
    EXPECT_EQ(Valor("select count(*) from VERBA_RESCISORIA where ID_RUBRICA starting with '3'"), "0");
}

TEST_F(SecoesDecimoRescisaoBanco, NovaRescisaoSubstituiAAnterior)
{
    EXPECT_EQ(Importa({"[RESCISAO]", Rescisao({{29, "1412,00"}, {25, "112,96"}})}), "");
    EXPECT_EQ(FGTS(), "2024/3 4 1412.00 8.00 112.96, 2024/3 5 1059.00 8.00 84.72, 2024/3 6 1529.67 8.00 122.37");
    EXPECT_EQ(Valor("select count(*) from VERBA_RESCISORIA"), "12");

    EXPECT_EQ(Importa({"[RESCISAO]", Rescisao({{4, "10/04/2024"}})}), "");
    EXPECT_EQ(Valor("select list(ID_ITEM) from (select ID_ITEM from VERBA_RESCISORIA order by ID_ITEM)"),
              "1,2,3,4,5,6,7,8,9,10,11");
    EXPECT_EQ(FGTS(), "2024/4 5 1059.00 8.00 84.72, 2024/4 6 1529.67 8.00 122.37");

    // Two rows of one employee in the same file: the second is the termination kept.
    EXPECT_EQ(Importa({"[RESCISAO]", Rescisao({{29, "1412,00"}}), Rescisao({{11, "1,00"}})}), "");
    EXPECT_EQ(Itens("VERBA_RESCISORIA", "ID_ITEM = 1"), "1 1.050 1.00 C SSS");
    EXPECT_EQ(Valor("select count(*) from VERBA_RESCISORIA"), "11");
}

TEST_F(SecoesDecimoRescisaoBanco, ErrosDaRescisaoDesfazemTudo)
{
    EXPECT_EQ(Importa({"[PAGAMENTO_DECIMO]", Decimo()}), "");
    struct Caso {
        QMap<int, QString> campos;
    } casos[] = {
        {{{12, ""}}},                      // a required amount left empty
        {{{37, "12,5x"}}},                 // an amount that is no number
        {{{35, ""}}},                      // days of the month, as is, empty
        {{{36, "ABCD"}}},                  // a code longer than its column
    };
    for (const Caso& c : casos) {
        const QString erro =
            Importa({"[PAGAMENTO_DECIMO]", Decimo({{5, "500,00"}}), "[RESCISAO]", Rescisao(c.campos)});
        EXPECT_TRUE(erro.startsWith("Erro ao importar RESCISÃO!\nLinha 5: ")) << erro.toStdString();
        EXPECT_EQ(Valor("select (select count(*) from RESCISAO) || ' ' || (select count(*) from VERBA_RESCISORIA) || "
                        "' ' || (select cast(VR_BASE_FGTS as numeric(18, 2)) from DECIMO) from RDB$DATABASE"),
                  "0 0 1000.00")
            << c.campos.firstKey();
    }
}

} // namespace
