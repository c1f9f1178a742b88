/*
 * Exercises VerificaVersaoBanco, the start-up check that brings a database up to version 24,
 * release 223, against real Firebird databases. A typical test puts a database into a known state
 * with SQL, runs the check, then reads back the rows, the version and the globals
 * MensagemPendente, VersaoBancoInicial and ReleaseBanco. Where a start must write nothing,
 * RegistraEscritas has to run after the preparation and before the check, so that Escritas() shows
 * only what the check did.
 */
#include "banconovo.h"
#include "bancoteste.h"
#include "examebanco.h"
#include "testutil.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "core/esquema/uversaobanco.h"
#include "core/dados/uxdac.h"
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

// Compared whole with MensagemPendente, so the accents, the quotes and the \r\n in the middle are
// part of what is tested.
const QString kMensagemNovo = QStringLiteral(
    "A versão do banco é incompatível com a versão do aplicativo.\r\n"
    "Execute a opção \"Ajuda > Verificar Versão (verificar atualizações)\" para tentar resolver o problema.");

} // namespace

TEST(VersaoBanco, CatalogoDoBancoNovoIgualAoEsperado)
{
    PreparaBancoNovo();
    TfDAC dac;
    const QString esperado = QString::fromUtf8(LeArquivo(PastaFontes() + "tests/core/dados/catalogo.txt"));
    ASSERT_FALSE(esperado.isEmpty());
    const QString obtido = Catalogo(dac);
    // Table by table, so a difference names its table.
    const QStringList e = esperado.split("TABLE "), o = obtido.split("TABLE ");
    // A size mismatch does not stop the test: the loop still compares the tables both sides have.
    // One missing table shifts the later pairs, so the first difference reported is the one to
    // look at.
    EXPECT_EQ(o.size(), e.size());
    for (int i = 0; i < std::min(e.size(), o.size()); ++i) EXPECT_EQ(o[i], e[i]);
    EXPECT_EQ(ObjetosAlemDasTabelas(dac), QStringList());
    EXPECT_EQ(dac.ComandoSelect("select trim(RDB$CHARACTER_SET_NAME) from RDB$DATABASE", "Default"), "WIN1252");
    EXPECT_EQ(dac.ComandoSelect("select MON$SQL_DIALECT from MON$DATABASE", "Default"), "3");
}

TEST(VersaoBanco, LinhasIniciaisDoBancoNovo)
{
    PreparaBancoNovo();
    TfDAC dac;
    // The reference list is counted before it is used, so a truncated semente.txt cannot pass for
    // a correct seed: 146 + 12 + 28 + 76 + 76 = 338 rows.
    const QStringList esperado = SementeEsperada();
    // The seed's 76 fixed holidays and the national 20 November of 2024 to 2099.
    ASSERT_EQ(esperado.size(), 146 + 12 + 28 + 76 + 76);
    const QStringList obtido = Semente(dac);
    EXPECT_EQ(obtido.filter(QRegularExpression("^RUBRICA\\|")).size(), 146);
    EXPECT_EQ(obtido.filter(QRegularExpression("^FUNCAO\\|")).size(), 12);
    EXPECT_EQ(obtido.filter(QRegularExpression("^MUNICIPIO\\|")).size(), 28);
    EXPECT_EQ(obtido.filter(QRegularExpression("^FERIADO\\|")).size(), 76 + 76);
    // The two loops check inclusion in both directions. contains() does not notice a repeated row;
    // the counts per table above do.
    for (const QString& l : esperado) EXPECT_TRUE(obtido.contains(l)) << "falta: " << l.toStdString();
    for (const QString& l : obtido) EXPECT_TRUE(esperado.contains(l)) << "sobra: " << l.toStdString();
    EXPECT_EQ(Linhas(dac, "select ID, ID_VERSAO, ID_RELEASE from CONTROLE_VERSAO"), QStringList{"1|24|223"});
    // Stored with its trailing blank.
    EXPECT_EQ(dac.ComandoSelect("select DESCRICAO || '#' from RUBRICA where ID_RUBRICA = '3.002'", "Default"),
              "Gratificação/Abono Permanente #");
    // The rate tables and the countries start empty.
    for (const char* t : {"INSS_FAIXAS", "IR_FAIXAS", "SF_FAIXAS", "SALARIO_MINIMO", "PAIS", "EMPREGADOR"})
        EXPECT_EQ(dac.ComandoSelect(QString("select count(*) from ") + t, "Default"), "0") << t;
}

TEST(VersaoBanco, PrimeiroInicioEmPastaVaziaCriaOBancoEOSegundoNaoGrava)
{
    // No database file yet: the connection creates it whole (schema, seed rows and
    // every release fix-up, gated by version 0) under a temporary name and puts it
    // in place; the check then finds it current.
    const QString banco = PastaTeste() + "Database/LARIVESCO.FDB";
    GravaAnydacTeste(banco);
    ASSERT_FALSE(QFileInfo::exists(banco));
    // A stale text is planted so that the empty value expected below proves the check clears the
    // message itself.
    MensagemPendente = "antiga";
    EXPECT_TRUE(VerificaVersaoBanco());
    EXPECT_TRUE(QFileInfo::exists(banco));
    EXPECT_FALSE(QFileInfo::exists(ArquivoBancoEmCriacao(banco)));
    EXPECT_EQ(MensagemPendente, "");
    EXPECT_EQ(VersaoRelease(), "24/223");
    // 24 and not 0, because the connection had already finished the database when the check read
    // its version. The test of the failed commit below gets 0, as there the check does the
    // creation.
    EXPECT_EQ(VersaoBancoInicial, 24);
    EXPECT_EQ(ReleaseBanco, 223);
    EXPECT_EQ(Valor("select count(*) from RUBRICA"), "146");

    // Called before the snapshot is taken, so anything it adds to the schema is in both catalogues
    // and does not count as a difference.
    RegistraEscritas();
    // The unnamed TfDAC is destroyed at the end of the statement and is not held open across the
    // check that follows.
    const QString antes = Catalogo(*std::make_unique<TfDAC>());
    EXPECT_TRUE(VerificaVersaoBanco());
    EXPECT_EQ(Escritas(), QStringList());
    EXPECT_EQ(Catalogo(*std::make_unique<TfDAC>()), antes);
    EXPECT_EQ(VersaoBancoInicial, 24);
    EXPECT_EQ(ReleaseBanco, 223);
}

TEST(VersaoBanco, BancoAtualOuMaisNovoNaoEGravado)
{
    struct Caso {
        const char* nome;
        const char* preparo;   // run on the copy before the check
        const char* resultado;
        bool mensagem;
    };
    // A higher version or a higher release is enough to count as newer. In the last case version
    // 12 is below 24, but release 300 is above 223, so no upgrade step may run and 12/300 must
    // stay.
    const Caso casos[] = {
        {"atual", nullptr, "24/223", false},
        {"versao maior", "update CONTROLE_VERSAO set ID_VERSAO = 25", "25/223", true},
        {"release maior", "update CONTROLE_VERSAO set ID_RELEASE = 224", "24/224", true},
        {"versao menor, release maior", "update CONTROLE_VERSAO set ID_VERSAO = 12, ID_RELEASE = 300", "12/300", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new database for each case, so the version set by one case does not reach the next.
        PreparaBancoNovo();
        if (c.preparo) {
            TfDAC dac;
            Executa(dac, c.preparo);
        }
        // Installed after the preparation, otherwise the update made by the case itself would be
        // logged as a write of the check.
        RegistraEscritas();
        MensagemPendente = "antiga";
        // A newer database is not an error for the caller: the result is still true and only the
        // pending message tells the two outcomes apart.
        EXPECT_TRUE(VerificaVersaoBanco());
        EXPECT_EQ(MensagemPendente, c.mensagem ? kMensagemNovo : QString());
        EXPECT_EQ(Escritas(), QStringList());
        EXPECT_EQ(VersaoRelease(), c.resultado);
    }
}

TEST(VersaoBanco, ReleaseAnteriorSoRodaOAjusteSemGatilhoEGravaARelease)
{
    // A null release has to be handled like an old one, so it takes the same path as 221.
    for (const char* release : {"null", "221"}) {
        SCOPED_TRACE(release);
        PreparaBancoNovo();
        {
            TfDAC dac;
            // The version stays at 24. Only steps that depend on the release can run, which is
            // what the two RUBRICA updates below tell apart.
            Executa(dac, QString("update CONTROLE_VERSAO set ID_RELEASE = ") + release);
            // What older releases left: 1.022 without IRRF, its vacation lines without
            // incidences; 1.065 with IRRF, which only a database older than 13 corrects.
            Executa(dac, "update RUBRICA set IC_IRRF = 'N' where ID_RUBRICA = '1.022'");
            Executa(dac, "update RUBRICA set IC_IRRF = 'S' where ID_RUBRICA = '1.065'");
            Executa(dac, "insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'E')");
            Executa(dac, "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) values (7, 'A', 1, 1)");
            int fracao = 0;
            // Each text holds year and month together and fills two columns at once: "2021, 12"
            // with fracao 1 gives values (7, 2021, 12, 1).
            for (const char* mes : {"2021, 12", "2022, 4", "2022, 5", "2023, 1"}) {
                ++fracao;
                Executa(dac, QString("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO) values (7, %1, %2)")
                                 .arg(mes).arg(fracao));
                Executa(dac, QString("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, "
                                     "ID_RUBRICA, TRIBUTACAO) values (7, %1, %2, 1, '1.022', 'NNN')")
                                 .arg(mes).arg(fracao));
                // A second line with another RUBRICA in the same vacation, to show that the
                // correction touches 1.022 only.
                Executa(dac, QString("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, "
                                     "ID_RUBRICA, TRIBUTACAO) values (7, %1, %2, 2, '1.001', 'NNN')")
                                 .arg(mes).arg(fracao));
            }
        }
        EXPECT_TRUE(VerificaVersaoBanco());
        EXPECT_EQ(MensagemPendente, "");
        EXPECT_EQ(VersaoBancoInicial, 24);
        EXPECT_EQ(VersaoRelease(), "24/223");
        EXPECT_EQ(Valor("select IC_IRRF from RUBRICA where ID_RUBRICA = '1.022'"), "S");
        // Still 'S', as planted above: the correction tied to the old version did not run.
        EXPECT_EQ(Valor("select IC_IRRF from RUBRICA where ID_RUBRICA = '1.065'"), "S");
        TfDAC dac;
        EXPECT_EQ(Linhas(dac, "select ANO, MES, ID_RUBRICA, TRIBUTACAO from CONTRACHEQUE_FERIAS_X "
                              "order by ANO, MES, ID_ITEM"),
                  (QStringList{"2021|12|1.022|NNN", "2021|12|1.001|NNN", "2022|4|1.022|NNN", "2022|4|1.001|NNN",
                               "2022|5|1.022|NSN", "2022|5|1.001|NNN", "2023|1|1.022|NSN", "2023|1|1.001|NNN"}));
    }
}

// A database of release 222 knew 20 November only where a municipality kept it.
TEST(VersaoBanco, Release222GanhaOVinteDeNovembroNacional)
{
    PreparaBancoNovo();
    {
        TfDAC dac;
        // Rows with ANO of 4000 or more stay. The same condition is used in the counts below, so
        // those see only the rows stored for a real year.
        Executa(dac, "delete from FERIADO where ID_MUNICIPIO = 0 and ANO < 4000");
        Executa(dac, "update CONTROLE_VERSAO set ID_RELEASE = 222");
        // A row the user already kept for one of the years stays as it was.
        Executa(dac, "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) "
                     "values (0, 2025, 11, 20, 'Móvel', 'Zumbi dos Palmares', '20.11.2025')");
        // A failure rolls the whole step back and leaves the release for the next start.
        Executa(dac, "create exception E_FALHA_TESTE 'falha de teste'");
        // Only the year 2090 fails. The rows of the other years would be accepted, so finding none
        // of them afterwards proves the rollback. The exception has to exist before the trigger
        // that names it.
        Executa(dac, "create trigger T_FALHA_TESTE for FERIADO before insert as begin "
                     "if (new.ANO = 2090) then exception E_FALHA_TESTE; end");
    }
    try {
        VerificaVersaoBanco();
        // ADD_FAILURE lets the test go on, unlike FAIL, which would return from it here.
        ADD_FAILURE() << "devia falhar";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Erro ao atualizar Feriados Nacionais!");
    }
    EXPECT_EQ(VersaoRelease(), "24/222");
    // The one row left is the user's own for 2025, committed before the check started.
    EXPECT_EQ(Valor("select count(*) from FERIADO where ID_MUNICIPIO = 0 and ANO < 4000"), "1");
    {
        TfDAC dac;
        // The trigger goes first, because Firebird refuses to drop an exception that a trigger
        // still uses.
        Executa(dac, "drop trigger T_FALHA_TESTE");
        Executa(dac, "drop exception E_FALHA_TESTE");
    }

    EXPECT_TRUE(VerificaVersaoBanco());
    EXPECT_EQ(VersaoRelease(), "24/223");
    // 2024 to 2099 inclusive is 76 years. The user's 2025 row is one of them, so the step adds 75.
    EXPECT_EQ(Valor("select count(*) from FERIADO where ID_MUNICIPIO = 0 and ANO < 4000"), "76");
    EXPECT_EQ(Valor("select min(ANO) || '-' || max(ANO) from FERIADO where ID_MUNICIPIO = 0 and MES = 11 "
                    "and DIA = 20"),
              "2024-2099");
    EXPECT_EQ(Valor("select NOME from FERIADO where ID_MUNICIPIO = 0 and ANO = 2025 and MES = 11 and DIA = 20"),
              "Zumbi dos Palmares");
    TfDAC dac;
    EXPECT_EQ(Linhas(dac, "select ANO, TIPO, NOME, DATA from FERIADO where ID_MUNICIPIO = 0 and ANO = 2024"),
              QStringList{"2024|Móvel|Consciência Negra|20/11/2024"});
    // Sundays and holidays of November: 2023 as before, 2024 with the new holiday,
    // once in São Paulo, which keeps its own row.
    EXPECT_EQ(dac.RetornaDomingosFeriados("0", 2023, 11, "Default"), "4;2");
    // The result reads Sundays;holidays. November 2024 has Sundays on 3, 10, 17 and 24, and the
    // 20th raises the holidays from 2 to 3.
    EXPECT_EQ(dac.RetornaDomingosFeriados("0", 2024, 11, "Default"), "4;3");
    EXPECT_EQ(dac.RetornaDomingosFeriados("25", 2024, 11, "Default"), "4;3");

    RegistraEscritas();
    EXPECT_TRUE(VerificaVersaoBanco());
    EXPECT_EQ(Escritas(), QStringList());
}

TEST(VersaoBanco, TabelaDeVersaoSemRegistroComDadosFalhaSemGravar)
{
    PreparaBancoNovo();
    {
        TfDAC dac;
        // Without its row the version is unknown, yet the other tables hold data. The check must
        // refuse such a database instead of seeding it a second time.
        Executa(dac, "delete from CONTROLE_VERSAO");
    }
    RegistraEscritas();
    try {
        VerificaVersaoBanco();
        FAIL() << "devia falhar";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("CONTROLE_VERSAO")) << e.Message().toStdString();
    }
    EXPECT_EQ(Escritas(), QStringList());
    EXPECT_EQ(Valor("select count(*) from RUBRICA"), "146");
}

// A commit that fails (here through a commit trigger, as a foreign key over bad rows
// would) fails the creation step; the next start finishes the database.
TEST(VersaoBanco, CriacaoQueFalhaNoCommitEConcluidaNoInicioSeguinte)
{
    struct Caso {
        const char* nome;
        const char* teste;   // PSQL that sets n above 0 when the commit must fail
        const char* mensagem;
        const char* tabelasDepois;
    };
    // The second case reads RUBRICA through execute statement because the trigger is created
    // before that table exists. Until then the read fails and "when any" sets n to 0, so the
    // earlier commits pass. After the schema commit the table is empty and n is still 0; the
    // seed's commit finds its own rows and fails.
    const Caso casos[] = {
        // The new tables are visible to their own transaction before it commits.
        {"esquema", "if (exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'RUBRICA')) then n = 1;",
         "Erro ao criar as tabelas do banco de dados!", "0"},
        // Rows of the seed pending in the committing transaction.
        {"dados", "begin execute statement 'select count(*) from RUBRICA' into n; when any do n = 0; end",
         "Erro ao gravar os dados iniciais do banco de dados!", "50"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FinalizaConexoesLivres();
        PreparaBancoTeste();
        {
            TfDAC dac;
            Executa(dac, "create exception E_FALHA_TESTE 'falha de teste'");
            // A trigger on transaction commit runs inside the committing transaction, so it sees
            // changes not yet visible to others, and its exception makes the commit fail.
            Executa(dac, QString("create trigger T_FALHA_TESTE on transaction commit as declare n integer = 0; "
                                 "begin %1 if (n > 0) then exception E_FALHA_TESTE; end")
                             .arg(c.teste));
        }
        try {
            VerificaVersaoBanco();
            ADD_FAILURE() << "devia falhar";
        } catch (const Exception& e) {
            // The message opens with the text of the failed step and also carries the database's
            // own error.
            EXPECT_TRUE(e.Message().startsWith(c.mensagem)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("falha de teste")) << e.Message().toStdString();
        }
        {
            TfDAC dac;
            EXPECT_EQ(dac.ComandoSelect("select count(*) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
                                        "Default"),
                      c.tabelasDepois);
            // After the schema case these tables do not exist and the selects would raise an
            // error.
            if (QString(c.tabelasDepois) != "0") {
                EXPECT_EQ(dac.ComandoSelect("select count(*) from CONTROLE_VERSAO", "Default"), "0");
                EXPECT_EQ(dac.ComandoSelect("select count(*) from RUBRICA", "Default"), "0");
            }
            // The trigger fires for the commits of these drops too. They pass because its
            // condition is false again: RUBRICA is absent or empty.
            Executa(dac, "drop trigger T_FALHA_TESTE");
            Executa(dac, "drop exception E_FALHA_TESTE");
        }
        EXPECT_TRUE(VerificaVersaoBanco());
        EXPECT_EQ(VersaoRelease(), "24/223");
        // 0 in both cases: a database with tables but no rows at all counts as not yet created,
        // unlike the one above that had lost only its version row.
        EXPECT_EQ(VersaoBancoInicial, 0);
        TfDAC dac;
        EXPECT_EQ(Semente(dac), SementeEsperada());
    }
}
