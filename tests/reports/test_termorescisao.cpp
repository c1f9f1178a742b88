#include "bancodocumentos.h"
#include "leplanilha.h"
#include "reports/modulo/calculos.h"
#include "reports/motor/formatacao.h"
#include "reports/motor/relatorio.h"
#include "reports/saida/escrita.h"
#include "reports/saida/seamrelatorio.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include <cmath>
#include <functional>

namespace {

class Termo : public BancoDocumentos {
protected:
    // The termination of employee 7 on that date ("dd.mm.yyyy"), with its items:
    // code, amount and "C" or "D", numbered in that order.
    void Rescisao(const char* data, const std::vector<std::tuple<const char*, double, char>>& itens)
    {
        QStringList sqls{QStringLiteral("insert into RESCISAO (MATRICULA, MOTIVO, DT_RESCISAO, CO_AFASTAMENTO, "
                                        "QT_AVOS_DECIMO, QT_AVOS_FERIAS, VR_SALDO_FGTS, QT_DIAS_MES_RESCISAO) values (7, '02 "
                                        "Despedida sem justa causa, pelo empregador', '%1', 'SJ2', 5, 5, 2500, 20)")
                             .arg(QLatin1String(data))};
        int item = 1;
        for (const auto& [rubrica, valor, dc] : itens)
            sqls << QStringLiteral("insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, "
                                   "VR_RUBRICA, DC) select 7, %1, ID_RUBRICA, DESCRICAO, %2, '%3' from RUBRICA "
                                   "where ID_RUBRICA = '%4'")
                        .arg(item++)
                        .arg(ValorSQL(valor, 2), QString(QLatin1Char(dc)), QLatin1String(rubrica));
        Executa(sqls);
    }

    QString Emite(TfReports& m, const QString& tempo = "400", bool homologacao = false, const QString& arquivo = {},
                  bool pdf = false)
    {
        return m.TermoRescisao("7", tempo, "", arquivo, "", "", homologacao, pdf, false, false, false, false, 1,
                               false);
    }
};

} // namespace

// Field 25: the worked notice's start, the termination date for a notice in lieu,
// nothing for a reason without notice (14 gives one when notice days were kept).
TEST_F(Termo, DataDoAvisoPrevioSoComAviso)
{
    Rescisao("20.06.2024", {{"1.050", 1000, 'C'}, {"8.001", 1000, 'C'}, {"8.003", 1000, 'C'}});
    struct Caso {
        const char* motivo;
        const char* aviso;  // DT_AVISO_PREVIO, or null
        int dias;
        const char* esperado;
    };
    const Caso casos[] = {
        {"02 Despedida sem justa causa, pelo empregador", "null", 33, "20/06/2024"},
        {"02 Despedida sem justa causa, pelo empregador", "'21.05.2024'", 30, "21/05/2024"},
        {"07 Rescisão contratual a pedido do empregado", "null", 30, "20/06/2024"},
        {"01 Despedida por justa causa, pelo empregador", "null", 0, ""},
        {"03 Rescisão antecipada, pelo empregador, do contrato de trabalho por prazo determinado", "null", 0, ""},
        {"04 Rescisão antecipada, pelo empregado, do contrato de trabalho por prazo determinado", "null", 0, ""},
        {"06 Rescisão por término do contrato a termo", "null", 0, ""},
        {"10 Rescisão do contrato de trabalho por falecimento do empregado", "null", 0, ""},
        {"09 Rescisão do contrato de trabalho por falecimento do empregador individual por opção do empregado",
         "null", 0, ""},
        {"14 Rescisão do contrato de trabalho por falecimento do empregador individual sem continuação da atividade",
         "null", 0, ""},
        {"14 Rescisão do contrato de trabalho por falecimento do empregador individual sem continuação da atividade",
         "null", 33, "20/06/2024"},
        // A just cause while a worked notice ran: the notice was given.
        {"01 Despedida por justa causa, pelo empregador", "'21.05.2024'", 0, "21/05/2024"},
    };
    TfReports m;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.motivo);
        Executa({QStringLiteral("update RESCISAO set MOTIVO = '%1', DT_AVISO_PREVIO = %2, QT_DIAS_AVISO = %3 where "
                                "MATRICULA = 7")
                     .arg(QString::fromUtf8(c.motivo), QLatin1String(c.aviso))
                     .arg(c.dias)});
        ASSERT_EQ(Emite(m), "");
        EXPECT_EQ(Var(m, "Data_Aviso_Previo"), QString::fromLatin1(c.esperado));
    }
}

TEST_F(Termo, QuitacaoOuHomologacaoPeloTempoDeServico)
{
    Rescisao("20.06.2024", {{"1.050", 1000, 'C'}, {"8.001", 1000, 'C'}, {"8.002", 0, 'D'}, {"8.003", 1000, 'C'}});
    struct Caso {
        const char* tempo;
        bool homologacao;
        const char* termo;
    } const casos[] = {
        // Less than a year is settled by a discharge term whatever is asked.
        {"364", true, "Quitação"},
        {"365", true, "Homologação"},
        {"365", false, "Quitação"},
        // Only the digits of the service time count.
        {"1.095 dias", true, "Homologação"},
    };
    TfReports m;
    for (const Caso& c : casos) {
        ASSERT_EQ(Emite(m, c.tempo, c.homologacao), "") << c.tempo;
        EXPECT_EQ(Var(m, "Termo"), c.termo) << c.tempo << " " << c.homologacao;
    }
    // A service time without digits is refused before anything is produced.
    EXPECT_THROW(m.TermoRescisao("7", "dias", "", "", "", "", true, true, false, true, false, false, 1, true),
                 Exception);
    EXPECT_TRUE(Escritos().isEmpty());
    EXPECT_TRUE(seam.chamadas.empty());
}

TEST_F(Termo, VerbasSomadasNasCaixas)
{
    // Codes compared whole; "3." and "4." take their whole group.
    Rescisao("20.06.2024", {{"3.083", 100, 'C'},
                            {"3.100", 50, 'C'},
                            {"1.009", 10, 'C'},
                            {"4.100", 30, 'D'},
                            {"1.050", 800, 'C'},
                            {"1.065", 200, 'C'},
                            {"1.100", 25.50, 'C'},
                            {"2.113", 90.12, 'D'},
                            // No box of their own: only the totals and the rows show them.
                            {"1.064", 77, 'C'},
                            {"2.105", 33, 'D'},
                            {"8.001", 1262.50, 'C'},
                            {"8.002", 153.12, 'D'},
                            {"8.003", 1109.38, 'C'}});
    TfReports m;
    ASSERT_EQ(Emite(m), "");
    EXPECT_EQ(Var(m, "Outras_Verbas"), "    160,00");
    EXPECT_EQ(Var(m, "Outros_Descontos"), "     30,00");
    EXPECT_EQ(Var(m, "Saldo_Salario_Mes_Rescisao"), "    800,00");
    EXPECT_EQ(Var(m, "Ferias_Proporcionais"), "    225,50");
    EXPECT_EQ(Var(m, "Previdencia_Social"), "     90,12");
    double emCaixas = 0;
    for (const relatorios::TCaixaTermo& c : relatorios::CaixasTermo)
        emCaixas += StrToFloat(Var(m, c.variavel).trimmed().remove(u'.'));
    EXPECT_DOUBLE_EQ(ArredondaValor(emCaixas, 2), 1305.62);
    EXPECT_EQ(Var(m, "Total_Creditos"), "  1.262,50");
    EXPECT_EQ(Var(m, "Total_Debitos"), "    153,12");
    EXPECT_EQ(Var(m, "Valor_Liquido"), "  1.109,38");
    EXPECT_EQ(Var(m, "Ajuste_Saldo_Devedor"), "      0,00");
    // Every item is a row, in the order stored.
    ASSERT_EQ(m.DSRescisao->RecordCount(), 13);
    m.DSRescisao->Last();
    EXPECT_EQ(m.DSRescisao->FieldByName("ID_RUBRICA")->AsString(), "8.003");
}

TEST_F(Termo, AjusteDoSaldoDevedor)
{
    struct Caso {
        double creditos, debitos, liquido, salarioFamilia;
        const char *ajuste, *totalCreditos, *totalDebitos, *valorLiquido;
    } const casos[] = {
        // Debits above the credits: the debt is not collected, the family allowance is still paid.
        {1000, 1200, -200, 40, "    240,00", "  1.240,00", "  1.200,00", "     40,00"},
        {1900, 90, 1810, 0, "      0,00", "  1.900,00", "     90,00", "  1.810,00"},
        {500, 500, 0, 0, "      0,00", "    500,00", "    500,00", "      0,00"},
    };
    for (const Caso& c : casos) {
        relatorios::TSomasTermo s;
        if (c.salarioFamilia != 0) s.Acumula("1.062", c.salarioFamilia);
        s.Acumula("8.001", c.creditos);
        s.Acumula("8.002", c.debitos);
        s.Acumula("8.003 ", c.liquido);
        const relatorios::TSaldoTermo r = s.Saldo();
        EXPECT_EQ(rk::FormataN(r.Ajuste, 10, 2), c.ajuste) << c.creditos;
        EXPECT_EQ(rk::FormataN(r.Creditos, 10, 2), c.totalCreditos) << c.creditos;
        EXPECT_EQ(rk::FormataN(r.Debitos, 10, 2), c.totalDebitos) << c.creditos;
        EXPECT_EQ(rk::FormataN(r.Liquido, 10, 2), c.valorLiquido) << c.creditos;
    }

    // The same on the statement.
    Rescisao("20.06.2024", {{"1.050", 960, 'C'},
                            {"1.062", 40, 'C'},
                            {"2.101", 1200, 'D'},
                            {"8.001", 1000, 'C'},
                            {"8.002", 1200, 'D'},
                            {"8.003", -200, 'D'}});
    TfReports m;
    ASSERT_EQ(Emite(m), "");
    EXPECT_EQ(Var(m, "Salario_Familia"), "     40,00");
    EXPECT_EQ(Var(m, "Ajuste_Saldo_Devedor"), "    240,00");
    EXPECT_EQ(Var(m, "Total_Creditos"), "  1.240,00");
    EXPECT_EQ(Var(m, "Total_Debitos"), "  1.200,00");
    EXPECT_EQ(Var(m, "Valor_Liquido"), "     40,00");
}

TEST_F(Termo, RemuneracaoDoMesAnterior)
{
    Executa({
        "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, ANO, MES, SALARIO) values (7, '01.12.2014', 2014, 12, 900)",
        "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, ANO, MES, SALARIO) values (7, '01.08.2015', 2015, 8, 950)",
        "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, ANO, MES, SALARIO) values (7, '01.09.2015', 2015, 9, 1000)",
        "insert into SALARIO (MATRICULA, ANO, MES, VR_BASE_INSS) values (7, 2015, 9, 1500)",
        "insert into SALARIO (MATRICULA, ANO, MES, VR_BASE_INSS) values (7, 2023, 12, 1320)",
    });
    Rescisao("15.10.2015", {{"1.050", 500, 'C'}, {"8.001", 500, 'C'}, {"8.003", 500, 'C'}});
    struct Caso {
        const char* rescisao;
        const char* remuneracao;
    } const casos[] = {
        // From October 2015 the INSS base stored for the month before.
        {"15.10.2015", "  1.500,00"},
        {"10.01.2024", "  1.320,00"},
        // Before, the salary of the latest change by the end of the month before.
        {"20.09.2015", "    950,00"},
        {"15.01.2015", "    900,00"},
        // No change by then: nothing is printed rather than 0,00.
        {"10.03.2014", ""},
    };
    TfReports m;
    for (const Caso& c : casos) {
        Executa({QStringLiteral("update RESCISAO set DT_RESCISAO = '%1' where MATRICULA = 7").arg(c.rescisao)});
        ASSERT_EQ(Emite(m), "") << c.rescisao;
        EXPECT_EQ(Var(m, "RemuneracaoMesAnt"), c.remuneracao) << c.rescisao;
    }
}

TEST_F(Termo, CarteiraEIdentificacaoSocial)
{
    Rescisao("20.06.2024", {{"1.050", 500, 'C'}, {"8.001", 500, 'C'}, {"8.003", 500, 'C'}});
    TfReports m;
    ASSERT_EQ(Emite(m), "");
    EXPECT_EQ(Var(m, "CTPS"), "não informada");
    EXPECT_EQ(Var(m, "PIS_PASEP"), "120.54789.01-2");
    Executa({"update EMPREGADO set CTPS_NUMERO = '12345', CTPS_SERIE = '001', CTPS_UF = 'SP', PIS_PASEP = null, "
             "NIT = '17033259504' where MATRICULA = 7"});
    ASSERT_EQ(m.TermoRescisao("7", "400", "", "", "1234", "Sindicato dos Domésticos", true, false, false, false, false,
                              false, 1, false),
              "");
    // Number and series are stored as numbers: the series typed "001" reads 1.
    EXPECT_EQ(Var(m, "CTPS"), "12345 Série 1 SP");
    // No PIS/PASEP: the NIT identifies the worker, in the same mask.
    EXPECT_EQ(Var(m, "PIS_PASEP"), "170.33259.50-4");
    EXPECT_EQ(Var(m, "CoSindical"), "1234");
    EXPECT_EQ(Var(m, "EntidadeSindical"), "Sindicato dos Domésticos");
}

TEST_F(Termo, NomePadraoETextoDoPDF)
{
    Executa({"insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, ANO, MES, SALARIO) "
             "values (7, '01.01.2024', 2024, 1, 1412)",
             "insert into SALARIO (MATRICULA, ANO, MES, VR_BASE_INSS) values (7, 2024, 5, 1412)"});
    Rescisao("20.06.2024", {{"1.050", 941.33, 'C'},
                            {"1.063", 588.33, 'C'},
                            {"1.065", 588.33, 'C'},
                            {"1.068", 196.11, 'C'},
                            {"1.069", 1553.20, 'C'},
                            {"1.070", 117.67, 'C'},
                            {"1.071", 117.67, 'C'},
                            {"1.062", 62.04, 'C'},
                            {"3.083", 100, 'C'},
                            {"2.113", 150.47, 'D'},
                            {"2.114", 56.96, 'D'},
                            {"2.101", 300, 'D'},
                            {"8.001", 4264.68, 'C'},
                            {"8.002", 507.43, 'D'},
                            {"8.003", 3757.25, 'C'}});
    TfReports m;
    const QString pdf = Emite(m, "495", true, "", true);
    // The query's upper-cased name gives the same token, after the termination's month.
    EXPECT_EQ(pdf, PastaTeste() + "Work/2024_06_TermoRescisao_JoseSilva.pdf");
    ASSERT_GE(PaginasPdf(pdf), 1);
    const QString texto = TextoPdf(pdf);
    for (const char* t : {"TERMO DE RESCISÃO DO CONTRATO DE TRABALHO", "JOSÉ DA SILVA", "MARIA D'ÁVILA",
                          "111.444.777-35", "120.54789.01-2", "01310-100", "01415-000", "  1.412,00", "941,33", "4.264,68", "3.757,25",
                          "TERMO DE HOMOLOGAÇÃO", "20/06/2024", "02 Despedida sem justa causa, pelo empregador"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << qPrintable(texto);
    EXPECT_FALSE(texto.contains("12054789012")) << qPrintable(texto);
    // The items print in the order stored.
    EXPECT_LT(texto.indexOf("Saldo de Salário"), texto.indexOf("TOTAL CRÉDITOS"));
    GravaImagens(pdf, "TermoRescisao");

    // The discharge term.
    const QString quitacao = Emite(m, "200", true, PastaWork + "quitacao", true);
    EXPECT_TRUE(TextoPdf(quitacao).contains("TERMO DE QUITAÇÃO"));
    EXPECT_FALSE(TextoPdf(quitacao).contains("HOMOLOGAÇÃO"));
}

// Each item prints the incidences stored with it, which the termination set for
// that item (an untaxed notice, a debit), not the pay item's register.
TEST_F(Termo, IncidenciasDasVerbasGravadas)
{
    Rescisao("20.06.2024", {{"1.050", 1000, 'C'}, {"1.069", 1650, 'C'}, {"2.113", 80, 'D'}});
    Executa({"update VERBA_RESCISORIA set TRIBUTACAO = 'SSS' where MATRICULA = 7 and ID_ITEM = 1",
             "update VERBA_RESCISORIA set TRIBUTACAO = 'NNS' where MATRICULA = 7 and ID_ITEM = 2",
             "update VERBA_RESCISORIA set TRIBUTACAO = '---' where MATRICULA = 7 and ID_ITEM = 3"});
    TfReports m;
    ASSERT_EQ(Emite(m), "");
    QStringList letras;
    for (m.DSRescisao->First(); !m.DSRescisao->Eof(); m.DSRescisao->Next())
        letras << m.DSRescisao->FieldByName("ID_RUBRICA")->AsString().trimmed() + ' ' +
                      m.DSRescisao->FieldByName("IC_INSS")->AsString() +
                      m.DSRescisao->FieldByName("IC_IRRF")->AsString() +
                      m.DSRescisao->FieldByName("IC_FGTS")->AsString();
    EXPECT_EQ(letras, (QStringList{"1.050 SSS", "1.069 NNS", "2.113 ---"}));
}

TEST_F(Termo, SemVerbasOuSemEmpregado)
{
    TfReports m;
    // A termination without items is as none.
    Executa({"insert into RESCISAO (MATRICULA, DT_RESCISAO) values (7, '20.06.2024')"});
    EXPECT_EQ(m.TermoRescisao("7", "400", "", "", "", "", false, true, true, true, false, false, 1, true), "vazio");
    EXPECT_EQ(m.TermoRescisao("  ", "400", "", "", "", "", false, true, true, true, false, false, 1, true), "vazio");
    EXPECT_FALSE(m.DSRescisao->Active());
    EXPECT_TRUE(Escritos().isEmpty());
    EXPECT_TRUE(seam.chamadas.empty());
    // A key that is no number never reaches the database.
    EXPECT_THROW(m.TermoRescisao("7 or 1=1", "400", "", "", "", "", false, false, false, false, false, false, 1, false),
                 Exception);
}

// Written as a spreadsheet, the statement and the eSocial items keep every amount a
// number: the boxes of the statement hold their amounts in cells of their own, the
// items their two columns side by side. Each is written from its preview, as the
// report stands while it is shown.
TEST_F(Termo, PlanilhasGuardamOsValoresComoNumeros)
{
    Rescisao("20.06.2024", {{"1.050", 1234.5, 'C'}, {"2.113", 98.76, 'D'}, {"8.001", 1234.5, 'C'},
                            {"8.002", 98.76, 'D'}, {"8.003", 1135.74, 'C'}});
    Executa({"update RESCISAO set VR_FGTS_MES_RESCISAO = 98.76, SALARIO_BASE_RESCISAO = 1412 where MATRICULA = 7",
             "update VERBA_RESCISORIA set TRIBUTACAO = 'SSS' where MATRICULA = 7"});
    struct Planilha : rk::SeamRelatorioGravada {
        QString arquivo;
        void Visualiza(const rk::PedidoVisualizacao& p) override
        {
            rk::EscreveXlsx(p.relatorio->paginas(), arquivo, {QStringLiteral("Teste"), QStringLiteral("Larivesco")});
            rk::SeamRelatorioGravada::Visualiza(p);
        }
    } planilha;
    rk::SeamRelatorioGuard guarda(&planilha);
    TfReports m;
    const struct {
        const char* documento;
        std::function<void()> emite;
        std::vector<double> numeros;  // amounts the sheet must hold as numbers
    } casos[] = {
        // The items, the FGTS of the month, the salary base and the FGTS balance.
        {"termo",
         [&] { m.TermoRescisao("7", "400", "", "", "", "", false, false, false, true, false, false, 1, false); },
         {1234.5, 98.76, 1135.74, 1412, 2500}},
        {"verbas", [&] { m.eSocial_Verbas_Rescisorias("7", "", false, false, true, false, false, 1, false); },
         {1234.5, 98.76, 1135.74}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        planilha.arquivo = PastaWork + c.documento + ".xlsx";
        c.emite();
        const TPlanilhaLida p = LePlanilha(planilha.arquivo);
        ASSERT_TRUE(p.Ok);
        EXPECT_EQ(ValoresComoTexto(p), QStringList());
        for (const double n : c.numeros) {
            bool achou = false;
            for (const QString& ref : p.Numeros) achou = achou || std::abs(p.Numero(ref) - n) < 0.001;
            EXPECT_TRUE(achou) << n;
        }
    }
}
