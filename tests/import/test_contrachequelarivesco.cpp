#include "banconovo.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "examebanco.h"
#include "import/larivesco/contrachequelarivesco.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <gtest/gtest.h>

// The payslip-line writer the export's payment sections share.

namespace {

TEST(ContrachequeLarivesco, CampoDiferenteDeZero)
{
    struct Caso {
        const char* campo;
        bool vazioEhZero;
        bool escreve;
    } casos[] = {
        // Only the text "0" leaves the line out: 0,00 still writes a line of 0.00.
        {"0", false, false}, {" 0 ", false, false}, {"0,00", false, true}, {"12,50", false, true},
        // Empty is "0" only for the fields that say so.
        {"", false, true}, {"", true, false}, {"0", true, false},
    };
    for (const Caso& c : casos) {
        const TLinhaLarivesco l(QStringLiteral("7|") + c.campo, 1);
        EXPECT_EQ(CampoDiferenteDeZero(l, 2, c.vazioEhZero), c.escreve) << c.campo;
    }
}

// "[TESTE_CONTRACHEQUE]" rows "registration|month": a payslip of March or April
// 2024 with a line left out, a line whose description passes 80 characters, and
// every credit movement of the employee whatever its date (as a termination takes them).
void RegistraSecaoTeste()
{
    SecaoLarivesco s;
    s.Cabecalho = "[TESTE_CONTRACHEQUE]";
    s.Ordem = 110;
    s.LinhaLog = "Importando CONTRACHEQUE...";
    s.MensagemFalha = "Erro ao importar CONTRACHEQUE!";
    s.ConfereEmpregado = false;
    s.ImportaLinha = [](const TLinhaLarivesco& l, TImportacaoLarivesco& imp) {
        if (!TContrachequeLarivesco::ConfereLinha(imp, "[TESTE_CONTRACHEQUE]", l)) return false;
        TContrachequeLarivesco cc(imp, "[TESTE_CONTRACHEQUE]", "CONTRACHEQUE_SALARIO",
                                  {{"MATRICULA", l.ComoEsta(1)}, {"ANO", 2024}, {"MES", l.ComoEsta(2)}});
        cc.Apaga();
        ItemContracheque fora;
        fora.Rubrica = "1.009";
        fora.Escreve = false;
        ItemContracheque longa;
        longa.Rubrica = "1.001";
        longa.Valor = 1412.005;
        longa.DC = "C";
        longa.Tributacao = "SSS";
        longa.Quantidade = 30;
        longa.Complemento = " " + QString(100, u'x');
        cc.Escreve({fora, longa});
        cc.EscreveAnaliticos(l.ComoEsta(1), "3", "C");
        return true;
    };
    s.Conclui = [](TImportacaoLarivesco& imp) { TContrachequeLarivesco::EncerraSecao(imp, "[TESTE_CONTRACHEQUE]"); };
    RegistraSecaoLarivesco(s);

    // "[TESTE_DECIMO]" rows "registration|month": the first 13th instalment of 2024,
    // whose lines carry the month outside their key.
    SecaoLarivesco d;
    d.Cabecalho = "[TESTE_DECIMO]";
    d.Ordem = 111;
    d.LinhaLog = "Importando DECIMO...";
    d.MensagemFalha = "Erro ao importar DECIMO!";
    d.ConfereEmpregado = false;
    d.ImportaLinha = [](const TLinhaLarivesco& l, TImportacaoLarivesco& imp) {
        if (!TContrachequeLarivesco::ConfereLinha(imp, "[TESTE_DECIMO]", l)) return false;
        TContrachequeLarivesco cc(imp, "[TESTE_DECIMO]", "CONTRACHEQUE_DECIMO",
                                  {{"MATRICULA", l.ComoEsta(1)}, {"ID_PARCELA", 1}, {"ANO", 2024}},
                                  {{"MES", l.ComoEsta(2)}});
        ItemContracheque i;
        i.Rubrica = "1.001";
        i.Valor = 706;
        i.DC = "C";
        i.Tributacao = "SSS";
        cc.Escreve({i});
        return true;
    };
    d.Conclui = [](TImportacaoLarivesco& imp) { TContrachequeLarivesco::EncerraSecao(imp, "[TESTE_DECIMO]"); };
    RegistraSecaoLarivesco(d);
}

class ContrachequeLarivescoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        RegistraSecaoTeste();
        dac = std::make_unique<TfDAC>();
        imp = std::make_unique<TImportacaoLarivesco>(dac.get(), LogImportacao{{}, [this](const QString& l) { log << l; }});
        imp->Arquivo = "larivesco.txt";
        if (Valor("select count(*) from FUNCAO where ID_FUNCAO = 1") == "0")
            SQL("insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (1, 'Empregado doméstico')");
        SQL("insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'Maria')");
        SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME) values (7, 1, 1, 'Rosa')");
        SQL("insert into SALARIO (MATRICULA, ANO, MES) values (7, 2024, 3)");
        SQL("insert into SALARIO (MATRICULA, ANO, MES) values (7, 2024, 4)");
        SQL("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 2, '3.001')");
        SQL("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 10, '3.001')");
        // Key order, not date order; a debit is not a credit.
        SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, "
            "TRIBUTACAO) values (7, 10, 1, '2020-01-01', 5, '3.002', 'Antigo', 'NNN')");
        SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, "
            "TRIBUTACAO) values (7, 2, 3, null, 7.125, '3.001', 'Sem data', 'SSS')");
        SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, "
            "TRIBUTACAO) values (7, 2, 4, '2024-03-01', 9, '4.001', 'Débito', 'NNN')");
        // Both came from the file; a movement registered here is no line of a payment the file brought.
        SQL("insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE, ID_MOVIMENTO) "
            "values (7, 'MOVIMENTO', '2020-01-01 3.002 1', 10)");
        SQL("insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE, ID_MOVIMENTO) "
            "values (7, 'MOVIMENTO', '2024-03-01 3.001 1', 2)");
        SQL("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 11, '3.001')");
        SQL("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, HISTORICO, "
            "TRIBUTACAO) values (7, 11, 1, '2024-03-02', 3, '3.001', 'Daqui', 'SSS')");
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
    static QString Itens(int mes)
    {
        return Valor(QString("select list(ID_ITEM || ' ' || trim(ID_RUBRICA) || ' ' || DESCRICAO || ' ' || "
                             "cast(VR_RUBRICA as numeric(18, 2)) || ' ' || cast(QUANTIDADE as integer) || ' ' || DC || "
                             "' ' || TRIBUTACAO, ', ') from (select * from CONTRACHEQUE_SALARIO where MES = %1 "
                             "order by ID_ITEM)")
                         .arg(mes));
    }

    std::unique_ptr<TfDAC> dac;
    std::unique_ptr<TImportacaoLarivesco> imp;
    QStringList log;
};

TEST_F(ContrachequeLarivescoBanco, LinhasNumeradasPelaSecao)
{
    // A line an earlier import left beyond the new numbering.
    SQL("insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA, DC) "
        "values (7, 2024, 3, 12, '1.009', 500, 'C')");
    EXPECT_EQ(Importa({"[TESTE_CONTRACHEQUE]", "7|3", "7|4", "[TESTE_CONTRACHEQUE]", "99|3", "7|3"}), "");
    const QString descricao = ("Salário Mensal " + QString(100, u'x')).left(80);
    // The description is cut to the column's 80 characters; amounts to the cent.
    EXPECT_EQ(Itens(3), "1 1.001 " + descricao + " 1412.01 30 C SSS, 2 3.001 Sem data 7.13 0 C SSS, "
                                                    "3 3.002 Antigo 5.00 0 C NNN");
    // The next row of the same employee numbers on.
    EXPECT_EQ(Itens(4), "4 1.001 " + descricao + " 1412.01 30 C SSS, 5 3.001 Sem data 7.13 0 C SSS, "
                                                    "6 3.002 Antigo 5.00 0 C NNN");
    // Each cut is named in the log with its item and line; so is the row left out.
    const QString cortada = "Linha %1: a descrição do item 1.001 passa de 80 caracteres e foi cortada (\"Salário "
                            "Mensal " + QString(100, u'x') + "\").";
    EXPECT_EQ(log.mid(2), QStringList({"Importando CONTRACHEQUE...", cortada.arg(3), cortada.arg(4),
                                       "=> Registros importados: 2", "Importando CONTRACHEQUE...",
                                       "Linha 6 ignorada: o empregado \"99\" não está cadastrado.", cortada.arg(7),
                                       "=> Registros importados: 1",
                                       "Importação concluída com 1 linha ignorada. Veja o registro."}));
}

TEST_F(ContrachequeLarivescoBanco, NovaOcorrenciaDaSecaoRecomeca)
{
    // The section's second occurrence numbers from 1; the row it replaces loses the old lines 4 to 6.
    EXPECT_EQ(Importa({"[TESTE_CONTRACHEQUE]", "7|4", "7|3", "[TESTE_CONTRACHEQUE]", "7|3"}), "");
    EXPECT_EQ(Valor("select list(ID_ITEM) from (select ID_ITEM from CONTRACHEQUE_SALARIO where MES = 3 "
                    "order by ID_ITEM)"),
              "1,2,3");
}

TEST_F(ContrachequeLarivescoBanco, ColunaForaDaChave)
{
    SQL("insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (7, 1, 2024, 11)");
    EXPECT_EQ(Importa({"[TESTE_DECIMO]", "7|11"}), "");
    // The same line again with another month: updated in place, not a second line.
    EXPECT_EQ(Importa({"[TESTE_DECIMO]", "7|12"}), "");
    EXPECT_EQ(Valor("select list(ID_ITEM || ' ' || MES || ' ' || trim(ID_RUBRICA) || ' ' || "
                    "cast(VR_RUBRICA as numeric(18, 2))) from CONTRACHEQUE_DECIMO"),
              "1 12 1.001 706.00");
}

} // namespace
