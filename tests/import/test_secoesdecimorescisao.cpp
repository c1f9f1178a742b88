#include "banconovo.h"
#include "core/global.h"
#include "core/udac.h"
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
        SQL(QString("update EMPREGADO set DT_ADMISSAO = '%1' where MATRICULA = 7").arg(c.admissao));
        EXPECT_EQ(Importa({"[PAGAMENTO_DECIMO]", Decimo()}), "");
        EXPECT_EQ(Valor("select QT_DIAS_TRABALHADOS || ' ' || QT_AVOS from DECIMO where ID_PARCELA = 1"), c.contagem)
            << c.admissao;
    }
}

TEST_F(SecoesDecimoRescisaoBanco, ErrosDoDecimoNaoGravamNada)
{
    // An amount that is no number, and an employee without admission date.
    EXPECT_NE(Importa({"[PAGAMENTO_DECIMO]", Decimo({{5, "1000,0x"}})}), "");
    SQL("update EMPREGADO set DT_ADMISSAO = null where MATRICULA = 7");
    EXPECT_NE(Importa({"[PAGAMENTO_DECIMO]", Decimo()}), "");
    EXPECT_EQ(Valor("select (select count(*) from DECIMO) + (select count(*) from FGTS) from RDB$DATABASE"), "0");
}

} // namespace
