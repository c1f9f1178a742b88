/*
 * Drives the data module TfxDAC against a real Firebird database and checks what it connects to,
 * reads, writes and reports. The Dac fixture prepares a database from a shared template before
 * each test, and a module connects while it is being constructed, so settings and files must be in
 * place first. Statements run on one of the module's two transactions, chosen by the words
 * "Default" and "Update", and writes reach other modules once the transaction is committed. Many
 * tests read results back through a second module, whose own attachment sees committed rows only.
 * Messages and shell calls are captured by SeamTeste, and they and the termination request outlive
 * a module, so tests that reuse them clear them between cases.
 */
#include "bancoteste.h"
#include "core/base/arquivos.h"
#include "core/dados/fbcliente.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include "core/dados/uxdac.h"
#include "platform/cp1252.h"
#include "testutil.h"
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <cmath>
#include <csignal>

namespace {

// Compared as a whole, line break included. It is the last message of a failed connection, after
// the one that names the cause.
const QString kFalhaConexao = "Não foi possível configurar ADConnection.\r\nA aplicação será finalizada!";

// Each statement gets a transaction of its own, committed before the next one runs, because
// Firebird lets a new table be used only after the transaction that created it commits. The
// statement object is a temporary, so it is gone before the Commit.
void Executa(fb::Conexao& c, const QString& sql)
{
    fb::Transacao t(c, true, 10);
    fb::Instrucao(t, sql).Executa();
    t.Commit();
}

// A small schema shared by these tests, built once per build tree.
QString ModeloDac()
{
    // The lambda receives the path of the template to fill and must leave it closed. Row values
    // and row counts below are written into the expectations of nearly the whole suite, so a
    // change here moves many results.
    return ModeloBanco("dac", "3", [](const QString& caminho) {
        fb::ParametrosConexao p;
        p.banco = caminho;
        auto c = fb::Conexao::Abre(p);
        Executa(*c, "create table DEPTO (ID integer not null, NOME varchar(30), constraint PK_DEPTO primary key (ID))");
        Executa(*c, "create table PESSOA (ID integer not null, NOME varchar(60), SALARIO numeric(15,2), "
                    "ADMISSAO date, SIGLA char(5), ID_DEPTO integer, OBS blob sub_type 1, FOTO blob sub_type 0, "
                    "ARQUIVO varchar(60), ATUALIZADO timestamp, constraint PK_PESSOA primary key (ID))");
        // The key order (MATRICULA, ANO, MES) differs from the column order (ANO, MATRICULA, MES)
        // on purpose of the checks: GetKeyNames must answer in key order, while PreparaLocate
        // answers in field order.
        Executa(*c, "create table FERIAS (ANO smallint not null, MATRICULA integer not null, MES smallint not null, "
                    "DIAS integer, constraint PK_FERIAS primary key (MATRICULA, ANO, MES))");
        // Has neither a key nor rows, which gives GetKeyNames its empty answer and makes max(A)
        // null for the GetMax readers.
        Executa(*c, "create table SEM_CHAVE (A integer, B varchar(10))");
        Executa(*c, "insert into DEPTO values (1, 'Casa')");
        Executa(*c, "insert into PESSOA (ID, NOME, SALARIO, ADMISSAO, SIGLA, ID_DEPTO) values "
                    "(1, 'Ana', 1412.55, '01.03.2024', 'AB', 1)");
        Executa(*c, "insert into PESSOA (ID, NOME, SALARIO, ADMISSAO, SIGLA) values (2, 'Bia', 1500, '10.01.2020', 'CD')");
        // Columns left out stay null. The null SIGLA of this row is later used as part of a search
        // key.
        Executa(*c, "insert into PESSOA (ID, NOME) values (3, 'Caio')");
        Executa(*c, "insert into FERIAS values (2024, 15, 3, 30)");
        c->Fecha();
    });
}

// Fixture that gives each test a database prepared from the template and a cleared termination
// request. It creates no module itself, so a test can still change anydac.ini or the database file
// before connecting.
class Dac : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The request is shared by the process: a test whose connection failed leaves it set, and
        // the next one would read it as its own.
        LimpaTerminoSolicitado();
        PreparaBancoTeste(ModeloDac());
    }
    // Writes one statement and commits it, so other modules can see it on return. It takes over
    // the update transaction of the module, so it must not be called while that module has pending
    // work there.
    static void Grava(TfxDAC& d, const QString& sql)
    {
        d.StartUpdateTransaction();
        try {
            d.ComandoExecute(sql, "Update");
        } catch (...) {
            // Ends the transaction before the error goes on, otherwise the caller's module would
            // keep it open with whatever the statement left pending.
            d.RollbackUpdateTransaction();
            throw;
        }
        d.CommitUpdateTransaction();
    }
    // Lists the IDs present in PESSOA as one text, for example "1;3;7" after 2 is deleted and 7
    // added. The inner select sets the order, since list() has none of its own.
    static QString Ids(TfxDAC& d)
    {
        return d.ComandoSelect("select list(ID, ';') from (select ID from PESSOA order by ID)", "Default");
    }
};

// anydac.ini of a connection-parameter case.
void Anydac(const QString& firebird, const QString& conexao, const QString& driver = "BaseDriverID=FB")
{
    // Must run before the module is constructed, because the connection is made there. The three
    // arguments become the bodies of the [Firebird], [LARIVESCO] and [FB] sections, and each may
    // hold several lines joined by \n.
    DefineAnydac();
    GravaArquivo(ArquivoAnydac, ("[Firebird]\n" + firebird + "\n\n[LARIVESCO]\nDriverID=FB\n" + conexao +
                                 "\n\n[FB]\n" + driver + "\n").toUtf8());
}

} // namespace

// The server type is matched without regard to case, and a section holding little more than the
// database path gets the remaining parameters from defaults. Params is compared as a list, so the
// order of the entries counts too.
TEST_F(Dac, EmbutidoEmMaiusculasSemServidorConecta)
{
    const QString banco = PastaTeste() + "Database/LARIVESCO.FDB";
    Anydac("ConnectionName=LARIVESCO\nServerType=EMBEDDED", "Database=" + banco);
    TfxDAC d;
    EXPECT_TRUE(d.ADConnection->Connected());
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    EXPECT_EQ(d.ADConnection->Params,
              QStringList({"User_Name=sysdba", "Password=masterkey", "Protocol=", "Database=" + banco,
                           "SqlDialect=3", "CharacterSet=WIN1252", "ExtendedMetaData=True"}));
    EXPECT_EQ(d.ADConnection->ConnectionDefName, "LARIVESCO");
    // The engine does not keep the process from ending on SIGTERM.
    struct sigaction sa {};
    // A null second argument changes nothing and only reads the handler in force, so the check
    // itself does not disturb the process.
    sigaction(SIGTERM, nullptr, &sa);
    EXPECT_EQ(sa.sa_handler, SIG_DFL);
}

TEST_F(Dac, EmbutidoIgnoraServidorDaSecao)
{
    // A section left from a server set-up still opens the file in the process.
    const QString banco = PastaTeste() + "Database/LARIVESCO.FDB";
    // Both a server and a port are given, so a connection that took them into account would go
    // through the network. The absence of "Server=" in Params shows they were dropped rather than
    // overridden later.
    Anydac("ConnectionName=LARIVESCO\nServerType=Embedded\nPort=1", "Database=" + banco + "\nServer=127.0.0.1");
    TfxDAC d;
    EXPECT_TRUE(d.ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    EXPECT_FALSE(d.ADConnection->Params.join("|").contains("Server="));
    EXPECT_EQ(d.ComandoSelectInt("select count(*) from PESSOA", "Default"), 3);
}

TEST_F(Dac, ParametrosDeServidorPortaDialetoEUsuario)
{
    struct Caso {
        QString firebird, conexao;
        QStringList params;
    } casos[] = {
        {"ConnectionName=LARIVESCO\nPort=1", "Database=/srv/x.fdb\nServer=127.0.0.1\nSQLDialect=1\nCharacterSet=UTF8",
         {"User_Name=sysdba", "Password=masterkey", "Protocol=", "Database=/srv/x.fdb", "Server=127.0.0.1/1",
          "ExtendedMetaData=True"}},
        {"ConnectionName=LARIVESCO\nServerType=servidor",
         "Database=/srv/x.fdb\nServer=127.0.0.1\nProtocol=TCPIP\nUser_Name=APP\nPassword=segredo\nExtendedMetaData=False",
         {"User_Name=APP", "Password=segredo", "Protocol=TCPIP", "Database=/srv/x.fdb", "Server=127.0.0.1",
          "SqlDialect=3", "CharacterSet=WIN1252"}},
    };
    for (const Caso& c : casos) {
        // The previous case ended in a failed connection. Without these two resets its messages
        // and termination request would satisfy the checks of the next case.
        SeamTeste().chamadas.clear();
        LimpaTerminoSolicitado();
        Anydac(c.firebird, c.conexao);
        TfxDAC d;
        EXPECT_EQ(d.ADConnection->Params, c.params);
        EXPECT_FALSE(d.ADConnection->Connected());
        ASSERT_FALSE(SeamTeste().Mensagens().isEmpty());
        EXPECT_EQ(SeamTeste().Mensagens().last(), kFalhaConexao);
        EXPECT_TRUE(TerminoSolicitado());
    }
    // The section's own dialect reaches the connection.
    Anydac("ConnectionName=LARIVESCO\nPort=1", "Database=/srv/x.fdb\nServer=127.0.0.1\nSQLDialect=1");
    TfxDAC d;
    // Params leaves out a dialect set by the section, so the value has to be read from the
    // effective parameters, where section and defaults are joined.
    EXPECT_EQ(d.ADConnection->ParametrosEfetivos().dialeto, 1);
    EXPECT_EQ(d.ADConnection->ParametrosEfetivos().servidor, "127.0.0.1/1");
}

// Only the first code picks the text. The pair 335544421, 335544722 gives the text of the first
// although the second has its own, and 335544721, 335544722 falls to the generic form with the
// number and the engine's text because the first has none.
TEST(ErroConexao, TextoPeloPrimeiroCodigo)
{
    struct Caso {
        QList<qint64> codigos;
        QString texto;
    } casos[] = {
        {{335544375}, "Base de dados indisponível!"},
        {{335544421, 335544722}, "Conexão rejeitada por interface remota!"},
        {{335544722}, "Falha ao estabelecer conexão!"},
        {{335544721, 335544722}, "Ocorreu o erro 335544721:\r\nsem rede"},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoErroConexao(ErroBanco(c.codigos, "sem rede")), c.texto);
}

TEST_F(Dac, BaseEServidorNaoInformados)
{
    // The section exists but has no Database entry. The module is created in a scope of its own so
    // that it is gone before the second case rewrites the settings.
    Anydac("ConnectionName=LARIVESCO\nServerType=embedded", "Protocol=");
    { TfxDAC d; }
    // The cause is the first message, since the general failure text closes the list.
    EXPECT_EQ(SeamTeste().Mensagens().first(), "Base de dados não informada!");
    EXPECT_TRUE(TerminoSolicitado());

    SeamTeste().chamadas.clear();
    // The file exists and could be opened locally, but without the embedded server type a server
    // name is required.
    Anydac("ConnectionName=LARIVESCO", "Database=" + PastaTeste() + "Database/LARIVESCO.FDB");
    TfxDAC d;
    EXPECT_EQ(SeamTeste().Mensagens().first(), "Servidor não informado!");
}

// Connecting with the IB driver rewrites the setting to FB in the file itself, takes over the
// client library path from the same section, and still goes on to connect.
TEST_F(Dac, DriverIBPassaAFB)
{
    Anydac("ConnectionName=LARIVESCO\nServerType=embedded",
           "Database=" + PastaTeste() + "Database/LARIVESCO.FDB", "BaseDriverID=IB\nVendorLibWin32=C:\\fb\\fbclient.dll");
    TfxDAC d;
    QString v;
    // Read again from disk, which shows that the change was saved and not just applied in memory.
    LeIni(ArquivoAnydac, "FB", "BaseDriverID", v, "?");
    EXPECT_EQ(v, "FB");
    EXPECT_EQ(VendorLibFirebird, "C:\\fb\\fbclient.dll");
    EXPECT_TRUE(d.ADConnection->Connected());
}

// A missing file is created only at the default path. Anywhere else a wrong path must end in an
// error, or a typing mistake would silently start an empty database.
TEST_F(Dac, BancoAusenteForaDoCaminhoPadraoNaoECriado)
{
    const QString banco = PastaTeste() + "Outra/LARIVESCO.FDB";
    Anydac("ConnectionName=LARIVESCO\nServerType=embedded", "Database=" + banco);
    TfxDAC d;
    EXPECT_FALSE(d.ADConnection->Connected());
    const QStringList m = SeamTeste().Mensagens();
    // Exactly two messages: the engine's error with its code and the path it tried, then the
    // general failure text.
    ASSERT_EQ(m.size(), 2);
    EXPECT_TRUE(m[0].startsWith("Ocorreu o erro 335544344:\r\n")) << m[0].toStdString();
    EXPECT_TRUE(m[0].contains(banco));
    EXPECT_EQ(m[1], kFalhaConexao);
    EXPECT_TRUE(TerminoSolicitado());
    EXPECT_FALSE(QFile::exists(banco));
    // Every later operation says there is no connection.
    try {
        // The module object survives a failed connection, so its methods can still be called and
        // must refuse by exception.
        d.ComandoSelect("select 1 from rdb$database", "Default");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Não há conexão com o banco de dados.");
    }
}

TEST_F(Dac, BancoPadraoAusenteECriadoWin1252PtBr)
{
    // Takes away the copy that the fixture prepared, so that the default path is really empty when
    // the module connects.
    QFile::remove(PastaTeste() + "Database/LARIVESCO.FDB");
    Anydac("ConnectionName=LARIVESCO\nServerType=embedded", "Database=Database/LARIVESCO.FDB");
    TfxDAC d;
    ASSERT_TRUE(d.ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
    // The relative path of the settings is resolved against the test folder, not the folder the
    // process was started from.
    EXPECT_TRUE(QFile::exists(PastaTeste() + "Database/LARIVESCO.FDB"));
    // Names in the system tables come padded with blanks, hence the trim.
    EXPECT_EQ(d.ComandoSelect("select rdb$character_set_name from rdb$database", "Default").trimmed(), "WIN1252");
    // The Portuguese collation is the default of the character set itself, so text columns created
    // later get it without naming it.
    EXPECT_EQ(d.ComandoSelect("select rdb$default_collate_name from rdb$character_sets "
                              "where rdb$character_set_name = 'WIN1252'", "Default").trimmed(),
              "WIN_PTBR");
    EXPECT_EQ(d.ComandoSelect("select mon$sql_dialect from mon$database", "Default"), "3");
}

// A blank connection name means working without a database, not a failure: no message and no
// termination request. Starting and committing still return true, so code that brackets its work
// keeps running, but a statement or a dataset throws.
TEST_F(Dac, NomeDeConexaoEmBrancoNaoConectaNemAvisa)
{
    Anydac("ConnectionName=\nServerType=embedded", "Database=Database/LARIVESCO.FDB");
    TfxDAC d;
    EXPECT_FALSE(d.ADConnection->Connected());
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    EXPECT_FALSE(TerminoSolicitado());
    EXPECT_TRUE(d.StartUpdateTransaction());
    EXPECT_TRUE(d.CommitUpdateTransaction());
    EXPECT_THROW(d.ComandoExecute("delete from PESSOA", "Update"), Exception);
    EXPECT_THROW(d.GetSelectDataSet("select * from PESSOA", "Default"), Exception);
}

// An empty answer means both folders are usable; otherwise the answer is the text for the user. An
// empty directory takes the place of one folder at a time, so each text is tied to its own cause.
TEST(Motor, FaltaDoMotorEmbutidoOuDoIntlEDita)
{
    EXPECT_EQ(fb::VerificaMotorEmbutido(fb::PastaPluginsFirebird(), fb::PastaIntlFirebird()), "");
    QTemporaryDir vazia;
    const QString semMotor = fb::VerificaMotorEmbutido(vazia.path(), fb::PastaIntlFirebird());
    EXPECT_TRUE(semMotor.startsWith("O banco de dados embutido do Firebird não está instalado")) << semMotor.toStdString();
    EXPECT_TRUE(semMotor.contains("firebird3.0-server-core"));
    const QString semIntl = fb::VerificaMotorEmbutido(fb::PastaPluginsFirebird(), vazia.path());
    EXPECT_TRUE(semIntl.startsWith("Os conjuntos de caracteres do Firebird (pasta intl) não foram encontrados"));
    // The lock folder is one this user can write.
    fb::PreparaAmbiente();
    // Read after PreparaAmbiente, which must leave the variable set. The engine keeps its lock
    // files there, so a folder the user cannot write would keep the embedded engine from opening
    // the database.
    const QString trava = qEnvironmentVariable("FIREBIRD_LOCK");
    EXPECT_FALSE(trava.isEmpty());
    EXPECT_TRUE(QFileInfo(trava).isWritable());
}

// Two live modules never share an attachment, so uncommitted work of one is hidden from the other.
TEST_F(Dac, ModulosVeemGravacoesDoOutroSoAposCommit)
{
    TfxDAC a, b;
    EXPECT_NE(a.ComandoSelect("select current_connection from rdb$database", "Default"),
              b.ComandoSelect("select current_connection from rdb$database", "Default"));
    a.StartUpdateTransaction();
    a.ComandoExecute("insert into PESSOA (ID, NOME) values (10, 'Novo')", "Update");
    // The writer counts its own pending row, 3 + 1 = 4, while the other module still counts 3 on
    // both of its transactions.
    EXPECT_EQ(a.ComandoSelectInt("select count(*) from PESSOA", "Update"), 4);
    EXPECT_EQ(b.ComandoSelectInt("select count(*) from PESSOA", "Default"), 3);
    EXPECT_EQ(b.ComandoSelectInt("select count(*) from PESSOA", "Update"), 3);
    a.CommitUpdateTransaction();
    EXPECT_EQ(b.ComandoSelectInt("select count(*) from PESSOA", "Default"), 4);
    // The earlier count on "Update" must not hold back the view of this one: after the commit both
    // words see 4.
    EXPECT_EQ(b.ComandoSelectInt("select count(*) from PESSOA", "Update"), 4);
}

// The words are matched without regard to case. They differ only for a blank or unknown word:
// TransacaoPorPalavra falls back to the default transaction and TransacaoPorPalavraLeitura to the
// update one.
TEST_F(Dac, PalavrasDeTransacao)
{
    TfxDAC d;
    struct Caso {
        QString palavra;
        TADTransaction* fabricas;
        TADTransaction* abridores;
    } casos[] = {
        {"Update", d.ADUpdateTransaction, d.ADUpdateTransaction},
        {"UPDATE", d.ADUpdateTransaction, d.ADUpdateTransaction},
        {"Default", d.ADDefaultTransaction, d.ADDefaultTransaction},
        {"default", d.ADDefaultTransaction, d.ADDefaultTransaction},
        {"", d.ADDefaultTransaction, d.ADUpdateTransaction},
        {"leitura", d.ADDefaultTransaction, d.ADUpdateTransaction},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(d.TransacaoPorPalavra(c.palavra), c.fabricas) << c.palavra.toStdString();
        EXPECT_EQ(d.TransacaoPorPalavraLeitura(c.palavra), c.abridores) << c.palavra.toStdString();
        std::unique_ptr<TADQuery> q;
        // With false as the last argument the query is bound to the transaction without starting
        // it, which the Active check after the loop relies on.
        d.InstanciaQuery(q, c.palavra, false);
        EXPECT_EQ(q->Transaction, c.fabricas);
    }
    // Nothing to commit or roll back: nothing happens.
    EXPECT_FALSE(d.ADUpdateTransaction->Active());
    EXPECT_TRUE(d.CommitUpdateTransaction());
    EXPECT_TRUE(d.RollbackUpdateTransaction(true));
    EXPECT_TRUE(d.CommitTrans("Update"));
    // The update transaction never starts by itself.
    try {
        // Opening a dataset on "Update" with no transaction started is an engine error, so a
        // caller cannot read there by accident and leave a transaction open.
        d.GetSelectDataSet("select * from PESSOA", "Update");
        FAIL();
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.ErrorCode(), 335544332);
    }
    std::unique_ptr<TADQuery> q;
    // With true the same call starts the transaction, and whoever asked for it has to end it.
    d.InstanciaQuery(q, "Update", true);
    EXPECT_TRUE(d.ADUpdateTransaction->Active());
    d.RollbackTrans("update");
    EXPECT_FALSE(d.ADUpdateTransaction->Active());
}

// A query without rows is no error for these readers: text comes back empty and numbers as zero,
// so the caller cannot tell a missing row from a stored zero. A wrong column name still throws.
TEST_F(Dac, LeitoresDeUmValor)
{
    TfxDAC d;
    EXPECT_EQ(d.ComandoSelect("select NOME from PESSOA where ID = 1", "Default"), "Ana");
    EXPECT_EQ(d.ComandoSelect("select NOME from PESSOA where ID = 99", "Default"), "");
    EXPECT_EQ(d.ComandoSelectInt("select count(*) from PESSOA", "Default"), 3);
    EXPECT_EQ(d.ComandoSelectInt("select ID from PESSOA where ID = 99", "Default"), 0);
    EXPECT_DOUBLE_EQ(d.ComandoSelectDbl("select SALARIO from PESSOA where ID = 1", "Update"), 1412.55);
    EXPECT_DOUBLE_EQ(d.ComandoSelectDbl("select SALARIO from PESSOA where ID = 99", "Default"), 0.0);
    // Fields are joined by ";" with no trailing zeros, dates as day/month/year and char padding
    // removed. The null ID_DEPTO leaves an empty last field, which is why the text ends in ";",
    // whereas no row at all gives an empty text.
    EXPECT_EQ(d.ComandoSelectExt("select ID, NOME, SALARIO, ADMISSAO, SIGLA, ID_DEPTO from PESSOA where ID = 2",
                                 "Default"),
              "2;Bia;1500;10/01/2020;CD;");
    EXPECT_EQ(d.ComandoSelectExt("select ID, NOME from PESSOA where ID = 99", "Default"), "");
    // The answer is the next free number, not the maximum: 3 + 1 = 4. A null maximum, as from an
    // empty table, gives 1.
    EXPECT_EQ(d.GetMaxInteger("select max(ID) from PESSOA", "Default"), 4);
    EXPECT_EQ(d.GetMaxInteger("select max(A) from SEM_CHAVE", "Default"), 1);
    // 3 + 5000000000 + 1 does not fit in 32 bits, so the value must stay 64-bit all the way.
    EXPECT_EQ(d.GetMaxLargeint("select max(cast(ID as bigint)) + 5000000000 from PESSOA", "Default"), 5000000004LL);
    EXPECT_EQ(d.GetMaxLargeint("select max(A) from SEM_CHAVE", "Update"), 1);
    EXPECT_TRUE(d.QueryExecute("update PESSOA set NOME = 'Caio Lima' where ID = 3", "Update"));
    d.CommitUpdateTransaction();
    EXPECT_EQ(d.ComandoSelect("select NOME from PESSOA where ID = 3", "Default"), "Caio Lima");
    EXPECT_THROW(d.ComandoSelect("select COLUNA_ERRADA from PESSOA", "Default"), ErroBanco);
    // Transactions are the module's: a COMMIT as text is refused, the work stays pending.
    d.StartUpdateTransaction();
    d.ComandoExecute("delete from PESSOA", "Update");
    EXPECT_THROW(d.ComandoExecute("commit", "Update"), Exception);
    // Had the refused text ended the transaction, this rollback would come too late and the count
    // below would be 0 instead of 3.
    d.RollbackUpdateTransaction();
    EXPECT_EQ(d.ComandoSelectInt("select count(*) from PESSOA", "Default"), 3);
}

// A statement ends at a line whose last character is ";", not at a line break. The module neither
// commits nor rolls back here; that is left to the caller.
TEST_F(Dac, ComandoPreparadoSeparaPorPontoEVirgulaNoFimDaLinha)
{
    TfxDAC d;
    std::unique_ptr<TADCommand> c;
    d.InstanciaCommand(c, "Update", false);
    EXPECT_FALSE(d.ADUpdateTransaction->Active());
    // Becomes three statements. The blank line is skipped, "delete from PESSOA" is joined to
    // "where ID = 2;", and the last one runs although it has no ";". Were the joined pair run line
    // by line, row 3 would be deleted too and the list would be empty.
    c->CommandText = {"delete from PESSOA where ID = 1;", "  ", "delete from PESSOA", "where ID = 2;",
                      "update PESSOA set NOME = 'fim' where ID = 3"};
    d.StartUpdateTransaction();
    EXPECT_TRUE(d.ComandoExecute(c.get()));
    d.CommitUpdateTransaction();
    EXPECT_EQ(Ids(d), "3");
    EXPECT_EQ(d.ComandoSelect("select NOME from PESSOA", "Default"), "fim");
    // A failing statement stops the rest; the caller rolls back.
    c->CommandText = {"delete from PESSOA;", "insert into TABELA_ERRADA values (1);", "insert into PESSOA (ID) values (9);"};
    d.StartUpdateTransaction();
    EXPECT_THROW(d.ComandoExecute(c.get()), ErroBanco);
    // Brings row 3 back: the first of the three statements had already deleted it when the second
    // one failed.
    d.RollbackUpdateTransaction();
    EXPECT_EQ(Ids(d), "3");
    // An empty command counts as done and returns true.
    c->CommandText.clear();
    EXPECT_TRUE(d.ComandoExecute(c.get()));
}

TEST_F(Dac, TextoComAspasAcentosEForaDoWin1252)
{
    TfxDAC d;
    // Holds a quote that TextoSQL must escape for the literal, plus the euro sign and curly
    // quotes, which WIN1252 has but Latin-1 does not.
    const QString nome = "D'Ávila ção € “x”";
    Grava(d, "insert into PESSOA (ID, NOME, SIGLA) values (5, " + TextoSQL(nome) + ", 'ÇÃ')");
    EXPECT_EQ(d.ComandoSelect("select NOME from PESSOA where ID = 5", "Default"), nome);
    EXPECT_EQ(d.ComandoSelect("select SIGLA from PESSOA where ID = 5", "Default"), "ÇÃ");
    // The text in the condition goes through the same conversion as the stored one, so the
    // comparison finds the row.
    EXPECT_EQ(d.ComandoSelect("select ID from PESSOA where NOME = " + TextoSQL(nome), "Default"), "5");
    // The Greek letter has no place in WIN1252 and is stored as "?". The write goes through, so
    // the loss is silent.
    Grava(d, "insert into PESSOA (ID, NOME) values (6, " + TextoSQL("Ωmega ok") + ")");
    EXPECT_EQ(d.ComandoSelect("select NOME from PESSOA where ID = 6", "Default"), "?mega ok");
    // Case and accents compare as Portuguese in the database's collation.
    EXPECT_EQ(d.ComandoSelect("select list(NOME, '|') from (select NOME from PESSOA where ID in (1, 2, 3) "
                              "order by NOME desc)", "Default"),
              "Caio|Bia|Ana");
}

// The first module holds row 1 with an uncommitted update, so the second one has to wait for it.
// Both run on the same thread, so the first cannot commit meanwhile: without a limit on the wait
// this would hang forever.
TEST_F(Dac, BloqueioFalhaAposAEsperaSemTravar)
{
    TfxDAC a, b;
    // The engine counts the wait in whole seconds.
    b.ADUpdateTransaction->Options.LockTimeout = 2;
    a.StartUpdateTransaction();
    a.ComandoExecute("update PESSOA set NOME = 'A' where ID = 1", "Update");
    // The lock timeout above is set before the start, because a transaction takes its options when
    // it begins.
    b.StartUpdateTransaction();
    QElapsedTimer relogio;
    relogio.start();
    try {
        b.ComandoExecute("update PESSOA set NOME = 'B' where ID = 1", "Update");
        FAIL() << "the second writer did not fail";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.Kind(), ErroBanco::Tipo::Bloqueio) << e.Message().toStdString();
    }
    // The lower bound shows that the writer really waited. It is well under two seconds because a
    // wait counted in whole seconds can begin partway through one.
    EXPECT_GE(relogio.elapsed(), 900);
    // The wait was the one set, not the default one.
    EXPECT_EQ(b.ComandoSelect("select MON$LOCK_TIMEOUT from MON$TRANSACTIONS "
                              "where MON$TRANSACTION_ID = current_transaction", "Update"),
              "2");
    // The failed update did not end the transaction, as the query just made on it shows, so it
    // still has to be rolled back.
    b.RollbackUpdateTransaction();
    a.CommitUpdateTransaction();
    EXPECT_EQ(b.ComandoSelect("select NOME from PESSOA where ID = 1", "Default"), "A");
}

TEST_F(Dac, ChavesTabelasECampos)
{
    TfxDAC d;
    // Names come in the order of the key, not of the table's columns. GetTableValueEx below
    // expects its values in this same order.
    EXPECT_EQ(d.GetKeyNames("FERIAS", "Default"), "MATRICULA;ANO;MES");
    EXPECT_EQ(d.GetKeyNames("ferias", "Update"), "MATRICULA;ANO;MES");
    EXPECT_EQ(d.GetKeyNames("SEM_CHAVE", "Default"), "");
    // A missing table gives the same empty answer as a table without a key.
    EXPECT_EQ(d.GetKeyNames("NAO_EXISTE", "Default"), "");

    EXPECT_TRUE(d.TableCheck("PESSOA", "Default"));
    // The engine's monitoring tables count as existing too.
    EXPECT_TRUE(d.TableCheck("MON$DATABASE", "Default"));
    EXPECT_FALSE(d.TableCheck("NAO_EXISTE", "Update"));
    EXPECT_FALSE(d.ADUpdateTransaction->Active());   // committed what it started
    EXPECT_FALSE(d.ADDefaultTransaction->Active());
    // Only a missing table reads as false. A name that makes invalid SQL raises the engine's error
    // instead of passing for an absent table.
    EXPECT_THROW(d.TableCheck("PESSOA P Q R", "Default"), ErroBanco);

    EXPECT_TRUE(d.TableCheckA("pessoa", "Default", true));
    EXPECT_FALSE(d.TableCheckA("NAO_EXISTE", "Update", true));
    EXPECT_FALSE(d.ADUpdateTransaction->Active());

    EXPECT_TRUE(d.FieldCheck("PESSOA", "nome", "Default"));
    EXPECT_FALSE(d.FieldCheck("PESSOA", "NAO", "Default"));
    // With a blank table name the field is still found, here one that belongs to the system
    // tables.
    EXPECT_TRUE(d.FieldCheck("", "RDB$RELATION_NAME", "Default"));

    // The arguments are table, key field, key value and the wanted fields. A missing row and an
    // unknown field both give an empty text, so the answer does not tell them apart.
    EXPECT_EQ(d.GetTableValue("PESSOA", "ID", "1", "NOME;SIGLA", "Default"), "Ana;AB");
    EXPECT_EQ(d.GetTableValue("PESSOA", "ID", "99", "NOME", "Default"), "");
    EXPECT_EQ(d.GetTableValue("PESSOA", "ID", "1", "NAO_EXISTE", "Default"), "");
    // The values follow the primary key: 15 is MATRICULA, 2024 is ANO and 3 is MES, which leads to
    // the row with 30 DIAS.
    EXPECT_EQ(d.GetTableValueEx("FERIAS", "15;2024;3", "DIAS;ANO", "Default"), "30;2024");

    EXPECT_GT(d.GetNextTransaction(), 0);
}

namespace {
// Module whose queries carry texts set in the constructor, as a designed form would.
// MontaSelectText keeps a copy of each text under the query's object name, so names and texts must
// be set before it is called, and later changes to a query do not reach the copy.
class ModuloComConsultas : public TfxDAC {
public:
    ModuloComConsultas()
    {
        // Owned by the module through the parent, which frees it.
        auto* q = new TADQuery(this);
        q->setObjectName("DSPessoa");
        q->SetSQLText("select A.ID, A.NOME\nfrom PESSOA A");
        auto* r = new TADQuery(this);
        r->setObjectName("DSFerias");
        r->SetSQLText("select * from FERIAS; -- resto");
        MontaSelectText();
        q->SetSQLText("outra coisa");   // the design-time text is what comes back
    }
};
} // namespace

// Names are found without regard to case and an unknown one gives an empty text. The copy for
// DSFerias ends at the ";", so neither the terminator nor the remark after it is kept.
TEST_F(Dac, TextoDeProjetoDasConsultas)
{
    ModuloComConsultas m;
    EXPECT_EQ(m.GetSelectText("dspessoa"), "select A.ID, A.NOME\nfrom PESSOA A");
    EXPECT_EQ(m.GetSelectText("DSFerias"), "select * from FERIAS");
    EXPECT_EQ(m.GetSelectText("DSNada"), "");
}

TEST_F(Dac, ConjuntoAtualizavelGravaNaTabelaPelaChave)
{
    TfxDAC d;
    auto lista = d.GetSelectDataSet("select ID, NOME from PESSOA order by ID", "Default");
    EXPECT_EQ(lista->RecordCount(), 3);

    // The query joins two tables but names PESSOA as the one to write. Rows are written back by
    // its primary key, so that key has to be among the selected columns.
    auto q = d.GetUpdateDataSet("select P.ID, P.NOME, P.SALARIO, P.ADMISSAO, P.OBS, P.FOTO, D.NOME as DEPTO "
                                "from PESSOA P left join DEPTO D on D.ID = P.ID_DEPTO order by P.ID",
                                "PESSOA", "Default");
    ASSERT_TRUE(q->Locate("ID", 1));
    EXPECT_EQ(q->FieldByName("DEPTO")->AsString(), "Casa");
    // Comes from the not null rule of the column.
    EXPECT_TRUE(q->FieldByName("ID")->Required);
    // The rows were read on "Default" but the changes go out on the update transaction, so it must
    // be started before the first Post.
    d.StartUpdateTransaction();
    q->Edit();
    q->FieldByName("NOME")->SetAsString("Ana Maria");
    q->FieldByName("SALARIO")->SetAsFloat(1234.56);
    q->FieldByName("OBS")->SetAsString("linha 1\nlinha 2 ção");
    // The explicit length 3 is needed because the data starts with a zero byte; taken as a C
    // string it would be empty.
    q->FieldByName("FOTO")->SetAsBytes(QByteArray("\x00\x01\xff", 3));
    q->FieldByName("DEPTO")->SetAsString("Não grava");   // a joined column is never written
    q->Post();
    q->Append();
    q->FieldByName("ID")->SetAsInteger(7);
    // A leap day, typed as day/month/year and read back below in the same form.
    q->FieldByName("ADMISSAO")->SetAsString("29/02/2024");
    q->Post();
    q->Locate("ID", 2);
    q->Delete();
    d.CommitUpdateTransaction();

    TfxDAC outro;
    EXPECT_EQ(Ids(outro), "1;3;7");
    // The decimal comma shows that numbers are turned to text the Portuguese way: 1234.56 gives
    // "1234,56".
    EXPECT_EQ(outro.ComandoSelectExt("select NOME, SALARIO, OBS from PESSOA where ID = 1", "Default"),
              "Ana Maria;1234,56;linha 1\nlinha 2 ção");
    EXPECT_EQ(outro.ComandoSelect("select NOME from DEPTO", "Default"), "Casa");
    EXPECT_EQ(outro.ComandoSelect("select ADMISSAO from PESSOA where ID = 7", "Default"), "29/02/2024");
    auto foto = outro.GetSelectDataSet("select FOTO from PESSOA where ID = 1", "Default");
    EXPECT_EQ(foto->Fields(0)->AsBytes(), QByteArray("\x00\x01\xff", 3));

    // A duplicate key keeps the row being inserted, with the engine's error.
    d.StartUpdateTransaction();
    // The dataset stays usable after the commit above, but new writes need the update transaction
    // started again.
    q->Append();
    q->FieldByName("ID")->SetAsInteger(1);
    try {
        q->Post();
        FAIL();
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.Kind(), ErroBanco::Tipo::ChaveDuplicada);
        // Shown by the general handler: Portuguese first, the engine's text after.
        EXPECT_EQ(TextoErroUsuario(e), QStringLiteral("Registro duplicado: já existe um registro com a mesma chave "
                                                      "no banco de dados.\r\n\r\n") + e.Message().trimmed());
    }
    // The refused row stays in insert mode with its values, so the user can correct the key and
    // post again. Cancel is what gives it up.
    EXPECT_EQ(q->State(), dsInsert);
    q->Cancel();
    d.RollbackUpdateTransaction();

    // Cached changes reach the table only when applied.
    q->CachedUpdates = true;
    q->Locate("ID", 3);
    q->Edit();
    q->FieldByName("NOME")->SetAsString("Caio Cache");
    q->Post();
    // Post kept the change in the dataset, so no update transaction was needed for it and the
    // table still has the old name.
    EXPECT_EQ(outro.ComandoSelect("select NOME from PESSOA where ID = 3", "Default"), "Caio");
    d.StartUpdateTransaction();
    // Writing happens here, inside the transaction. The zero returned is the number of errors, and
    // CommitUpdates follows only after it.
    EXPECT_EQ(q->ApplyUpdates(0), 0);
    q->CommitUpdates();
    d.CommitUpdateTransaction();
    EXPECT_EQ(outro.ComandoSelect("select NOME from PESSOA where ID = 3", "Default"), "Caio Cache");
}

// A script goes on after a failing statement and counts the failure, unlike a command, which stops
// with an exception.
TEST_F(Dac, ScriptContaFalhasESegue)
{
    TfxDAC d;
    std::unique_ptr<TADScript> s;
    d.InstanciaScript(s, "Update", true, false);
    ASSERT_EQ(s->SQLScripts.size(), 1);
    // A ";" inside a comment or the literal 'x;y' does not split statements, and SET TERM lets the
    // procedure body keep its own. The two statements that drop something missing are not counted
    // as errors, the insert into TABELA_ERRADA is. A script may hold "commit work", which makes
    // table S1 usable for the insert after it.
    s->SQLScripts[0].SQL = QStringList{
        "/* comentário; com ponto e vírgula */",
        "create table S1 (A integer);",
        "drop table NAO_EXISTE;",
        "insert into TABELA_ERRADA values (1);",
        "alter table S1 add B varchar(10);",
        "commit work;",
        "insert into S1 values (1, 'x;y'); -- fim de linha",
        "SET TERM ^ ;",
        "create procedure P1 returns (R integer) as begin R = 7; suspend; end^",
        "SET TERM ; ^",
        "alter table S1 drop NAO_EXISTE;",
    };
    EXPECT_TRUE(s->ValidateAll());
    // True does not mean that everything ran: one statement failed here. The caller has to look at
    // TotalErrors and Errors.
    EXPECT_TRUE(d.ScriptExecute(s.get()));
    EXPECT_EQ(s->TotalErrors(), 1);
    ASSERT_EQ(s->Errors().size(), 1);
    EXPECT_TRUE(s->Errors()[0].contains("TABELA_ERRADA"));
    d.CommitUpdateTransaction();
    // Two columns, although the text looks like three: the value of B holds a ";" itself and the
    // joined form does not escape it.
    EXPECT_EQ(d.ComandoSelectExt("select A, B from S1", "Default"), "1;x;y");
    EXPECT_EQ(d.ComandoSelect("select R from P1", "Default"), "7");

    // The literal is never closed, so validation refuses the script before anything runs.
    s->SQLScripts[0].SQL = QStringList{"insert into S1 values (2, 'aberto"};
    EXPECT_FALSE(s->ValidateAll());
}

namespace {
// Builds the packed form in which a document is stored in a blob: a number, the name with its
// length in front, the data with its length in front and a closing zero byte, all compressed. For
// "doc.txt" the name length is 7.
QByteArray Pacote(const QByteArray& nome, const QByteArray& dados)
{
    QByteArray bruto;
    auto int32 = [&](qint32 v) {
        char b[4];
        // Fixes the byte order, so the package is the same whatever the machine.
        qToLittleEndian(v, b);
        bruto.append(b, 4);
    };
    int32(1);
    int32(qint32(nome.size()));
    bruto += nome;
    int32(qint32(dados.size()));
    bruto += dados;
    bruto += '\0';
    // qCompress puts four bytes with the uncompressed size before the zlib data; they are cut off.
    return qCompress(bruto).mid(4);   // a plain zlib stream
}
} // namespace

TEST_F(Dac, ArquivosGuardadosEmBlob)
{
    InicializaPastas();
    TfxDAC d;
    const QByteArray texto("conteúdo do documento");
    // The hexadecimal literal lets binary data travel inside the SQL text without any conversion
    // of characters.
    Grava(d, "update PESSOA set ARQUIVO = 'doc.txt', FOTO = x'" + QString::fromLatin1(Pacote("doc.txt", texto).toHex()) +
                 "' where ID = 1");
    // Row 2 gets bare image bytes with no package around them and no file name, which the image
    // part further down needs.
    Grava(d, "update PESSOA set FOTO = x'FFD8FF00' where ID = 2");
    auto q = d.GetSelectDataSet("select ID, ARQUIVO, FOTO from PESSOA order by ID", "Default");

    EXPECT_TRUE(d.ExtraiArquivoBlob(q.get(), "ARQUIVO", "FOTO", false));
    EXPECT_EQ(LeArquivo(PastaWorkspace + "doc.txt"), texto);
    EXPECT_EQ(SeamTeste().Mensagens().last(),
              "O arquivo \r\ndoc.txt\r\nfoi extraído na Pasta: \r\n" + RemoveBarra(PastaWorkspace));
    EXPECT_TRUE(QDir(PastaWorkspace).entryList({"*.zlib"}).isEmpty());   // the packed copy went
    // A destination that cannot be written is an error, not a quiet false.
    const QString pasta = PastaTeste() + "ocupado";
    // A folder with the name of the destination makes the file impossible to create, whatever the
    // user's rights.
    QDir().mkpath(pasta);
    try {
        d.ExtraiBlob(pasta, q.get(), "", "FOTO");
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Não foi possível gravar o arquivo " + pasta + "!");
    }
    // The packed copy in the temporary folder is removed on the error path too.
    EXPECT_TRUE(QDir(PastaTemp).entryList({"*.zlib"}).isEmpty());

    EXPECT_TRUE(d.VisualizaArquivoBlob(q.get(), "ARQUIVO", "FOTO"));
    EXPECT_EQ(SeamTeste().chamadas.back().tipo, "documento");
    // The copy for viewing goes to the temporary folder with "~" before the name, apart from the
    // one extracted to the workspace.
    EXPECT_EQ(SeamTeste().chamadas.back().texto, PastaTemp + "~doc.txt");
    EXPECT_EQ(LeArquivo(PastaTemp + "~doc.txt"), texto);
    // Makes the captured shell call fail, so the viewer reports the failure by message and returns
    // false.
    SeamTeste().resultadoShell = false;
    EXPECT_FALSE(d.VisualizaArquivoBlob(q.get(), "ARQUIVO", "FOTO"));
    EXPECT_EQ(SeamTeste().Mensagens().last(), "Não foi possível visualizar o arquivo!");

    // Moves to row 2. ExtraiImagem writes its bytes as they are, while ExtraiArquivoBlob finds no
    // registered file.
    q->Next();
    EXPECT_TRUE(d.ExtraiImagem(PastaTeste() + "foto.jpg", q.get(), "FOTO"));
    EXPECT_EQ(LeArquivo(PastaTeste() + "foto.jpg"), QByteArray::fromHex("FFD8FF00"));
    // Counted beforehand, so that a refused extraction is seen to leave no new file behind.
    const int antes = int(QDir(PastaWorkspace).entryList(QDir::Files).size());
    EXPECT_FALSE(d.ExtraiArquivoBlob(q.get(), "ARQUIVO", "FOTO", true));
    EXPECT_EQ(SeamTeste().Mensagens().last(), "O arquivo não está cadastrado na base de dados!");
    EXPECT_EQ(QDir(PastaWorkspace).entryList(QDir::Files).size(), antes);

    // With no current row each of the extraction methods returns false instead of raising an
    // error.
    auto vazio = d.GetSelectDataSet("select ID, ARQUIVO, FOTO from PESSOA where ID = 99", "Default");
    EXPECT_FALSE(d.ExtraiBlob(PastaTeste() + "x", vazio.get(), "", "FOTO"));
    EXPECT_FALSE(d.ExtraiImagem(PastaTeste() + "x", vazio.get(), "FOTO"));
    EXPECT_FALSE(d.ExtraiArquivoBlob(vazio.get(), "ARQUIVO", "FOTO", true));
    EXPECT_FALSE(d.VisualizaArquivoBlob(vazio.get(), "ARQUIVO", "FOTO"));
}

TEST_F(Dac, LiberarComTransacaoAbertaGravaOuDesfazNoErro)
{
    {
        // Leaving the scope normally with the transaction open commits it, so row 10 is kept.
        TfxDAC d;
        d.StartUpdateTransaction();
        d.ComandoExecute("insert into PESSOA (ID) values (10)", "Update");
    }
    try {
        // Here the module is destroyed while an exception passes through, and the open transaction
        // is rolled back: row 11 is not in the final list.
        TfxDAC d;
        d.StartUpdateTransaction();
        d.ComandoExecute("insert into PESSOA (ID) values (11)", "Update");
        throw Exception("Erro ao gravar!");
    } catch (const Exception&) {
    }
    {
        // The bracket-table windows write on the read transaction started by hand.
        TfxDAC d, outro;
        // Work on the default transaction is held back from other modules until its own commit,
        // just as on the update one.
        d.StartDefaultTransaction();
        d.ComandoExecute("insert into PESSOA (ID) values (12)", "Default");
        EXPECT_EQ(outro.ComandoSelectInt("select count(*) from PESSOA where ID = 12", "Default"), 0);
        d.CommitDefaultTransaction();
        EXPECT_EQ(outro.ComandoSelectInt("select count(*) from PESSOA where ID = 12", "Default"), 1);
    }
    TfxDAC d;
    EXPECT_EQ(Ids(d), "1;2;3;10;12");
}

// A destroyed module leaves its attachment free and the next module takes it over, so the
// connection number repeats. One in use is not shared: the third module gets another.
TEST_F(Dac, AnexoLiberadoServeAoProximoModulo)
{
    QString primeiro;
    {
        TfxDAC a;
        primeiro = a.ComandoSelect("select current_connection from rdb$database", "Default");
    }
    TfxDAC b, c;
    const QString deB = b.ComandoSelect("select current_connection from rdb$database", "Default");
    const QString deC = c.ComandoSelect("select current_connection from rdb$database", "Default");
    EXPECT_EQ(deB, primeiro);
    EXPECT_NE(deC, deB);
    // A reused attachment must not bring along a transaction of its former module.
    EXPECT_FALSE(b.ADUpdateTransaction->Active());
}

TEST_F(Dac, LocalizacaoPorChaves)
{
    TfxDAC d;
    auto q = d.GetSelectDataSet("select ANO, MATRICULA, MES, DIAS from FERIAS", "Default");
    // The names are given in key order but the values follow the dataset, so ANO comes first. A
    // caller must not pair names and values by position without allowing for that.
    EXPECT_EQ(d.PreparaLocate(q.get(), "MATRICULA;ANO;MES"), "2024;15;3");   // in field order
    EXPECT_EQ(d.PreparaLocate(q.get(), ""), "");
    auto p = d.GetSelectDataSet("select ID, NOME, ADMISSAO from PESSOA order by ID", "Default");
    // Names and values are both joined by ";" here, and the date is given in its displayed form.
    EXPECT_TRUE(d.ExecutaLocate(p.get(), "ID;ADMISSAO", "2;10/01/2020"));
    EXPECT_EQ(p->FieldByName("NOME")->AsString(), "Bia");
    // Back on the first row, so that the next check can show that a call with a single key name
    // returns true without moving.
    p->First();
    EXPECT_TRUE(d.ExecutaLocate(p.get(), "ID", "2"));   // a single key name only cancels
    EXPECT_EQ(p->FieldByName("ID")->AsInteger(), 1);

    // The values PreparaLocate gives lead back to their row, whatever the key's type.
    Grava(d, "update PESSOA set ATUALIZADO = '2024-03-01 10:20:30.5', SALARIO = 0.1 where ID = 2");
    auto r = d.GetSelectDataSet("select ID, SIGLA, ATUALIZADO, cast(SALARIO as double precision) + 0.2 as V "
                                "from PESSOA order by ID", "Default");
    // Chosen for values whose text can lose something: a null SIGLA in row 3, a timestamp with a
    // fraction of a second, and 0.1 + 0.2 as double, which is not exactly 0.3 and needs enough
    // digits to be found again.
    struct Caso {
        int linha;
        QString chaves;
    } casos[] = {{3, "ID;SIGLA"}, {2, "SIGLA;ATUALIZADO"}, {2, "ID;V"}};
    for (const Caso& c : casos) {
        // Row numbers match the IDs because the dataset is ordered by ID over rows 1 to 3.
        r->SetRecNo(c.linha);
        const QString valores = d.PreparaLocate(r.get(), c.chaves);
        // Leaves the row before searching. The cases use rows 2 and 3, so a search that does not
        // move cannot pass.
        r->First();
        EXPECT_TRUE(d.ExecutaLocate(r.get(), c.chaves, valores));
        EXPECT_EQ(r->RecNo(), c.linha) << c.chaves.toStdString() << " " << valores.toStdString();
    }
}

TEST_F(Dac, InteiroQueNaoCabeNaColunaNaoEGravadoCortado)
{
    TfxDAC d;
    // Works directly on the native connection beneath the module, with values bound as parameters
    // instead of written into the text.
    fb::Conexao& c = d.ADConnection->ExigeConexao();
    // Each value is beyond its column. Cut to the column's size, 70000 would become 4464 in a
    // smallint and 5000000000 would become 705032704 in an integer, both looking like valid data.
    struct Caso {
        QString sql;
        QVariant valor;
    } casos[] = {
        {"update FERIAS set MES = ?", 70000},                                              // smallint
        {"update FERIAS set DIAS = ?", QVariant::fromValue<qint64>(5000000000LL)},        // integer
        {"update PESSOA set SALARIO = ?", 1e30},                                           // numeric(15,2)
    };
    for (const Caso& k : casos) {
        // A new transaction for each case, never committed, so one refused value cannot affect the
        // next.
        fb::Transacao t(c, true, 10);
        fb::Instrucao ins(t, k.sql);
        EXPECT_ANY_THROW(ins.Executa({k.valor})) << k.sql.toStdString();
    }
    fb::Transacao t(c, true, 10);
    // The limit itself is accepted: -2147483648 is the lowest value of an integer column.
    fb::Instrucao(t, "update FERIAS set MES = ?, DIAS = ?").Executa({12, QVariant::fromValue<qint64>(-2147483648LL)});
    t.Commit();
    EXPECT_EQ(d.ComandoSelectExt("select MES, DIAS from FERIAS", "Default"), "12;-2147483648");
}

// A module destroyed with pending writes tries to commit them, and a destructor cannot pass the
// failure on as an exception, so the loss is told by message.
TEST_F(Dac, GravacaoPerdidaAoLiberarOModuloEAvisada)
{
    TfxDAC outro;
    // Cuts the attachment of the given module by deleting its row from the engine's monitoring
    // table. That has to be done from another attachment, hence the separate module.
    auto derruba = [&](TfxDAC& d) {
        const QString id = d.ComandoSelect("select current_connection from rdb$database", "Default");
        Grava(outro, "delete from mon$attachments where mon$attachment_id = " + id);
    };
    {
        // Only reads pending: losing the link loses nothing.
        TfxDAC d;
        d.StartUpdateTransaction();
        d.ComandoSelect("select count(*) from PESSOA", "Update");
        derruba(d);
    }
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
    {
        TfxDAC d;
        d.StartUpdateTransaction();
        d.ComandoExecute("insert into PESSOA (ID) values (20)", "Update");
        derruba(d);
    }
    // One message and no more. In the block before, with reads alone on the transaction, there was
    // none.
    ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_TRUE(SeamTeste().Mensagens()[0].startsWith(
        "Erro ao gravar as alterações no banco de dados. Nada foi gravado.\r\n"))
        << SeamTeste().Mensagens()[0].toStdString();
    EXPECT_EQ(outro.ComandoSelectInt("select count(*) from PESSOA where ID = 20", "Default"), 0);
}

TEST_F(Dac, AnexoLivreNaoServeQuandoOArquivoDoBancoMudou)
{
    const QString banco = PastaTeste() + "Database/LARIVESCO.FDB";
    {
        // Destroyed at the end of the block, so its attachment is left free with the original file
        // still open.
        TfxDAC a;
        a.ComandoSelect("select count(*) from PESSOA", "Default");
    }
    // The file replaced by a copy of itself, as a restore or a copy over it does.
    const QString copia = banco + ".copia";
    // Copying and then renaming puts a different file at the same path. An attachment opened
    // earlier keeps working on the removed one, so the path alone does not show the change.
    ASSERT_TRUE(QFile::copy(banco, copia));
    ASSERT_TRUE(QFile::remove(banco));
    ASSERT_TRUE(QFile::rename(copia, banco));
    {
        TfxDAC b;
        Grava(b, "insert into PESSOA (ID) values (30)");
    }
    // Closes the free attachments, so the next module opens the file now at the path. Had row 30
    // been written through the old attachment, it would have gone to the removed file and the
    // count would be 0.
    FinalizaConexoesLivres();
    {
        TfxDAC c;
        EXPECT_EQ(c.ComandoSelectInt("select count(*) from PESSOA where ID = 30", "Default"), 1);
    }
}

TEST_F(Dac, DesfazerComAConexaoPerdidaNaoEncobreOErroDaGravacao)
{
    TfxDAC outro, d;
    d.StartUpdateTransaction();
    d.ComandoExecute("insert into PESSOA (ID) values (21)", "Update");
    const QString id = d.ComandoSelect("select current_connection from rdb$database", "Default");
    Grava(outro, "delete from mon$attachments where mon$attachment_id = " + id);
    try {
        // The first statement after the cut is where the loss shows, and the error is classed as
        // one of connection.
        d.ComandoExecute("insert into PESSOA (ID) values (22)", "Update");
        ADD_FAILURE() << "wrote on a closed connection";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.Kind(), ErroBanco::Tipo::Conexao) << e.Message().toStdString();
    }
    // The caller's error handler rolls back and then says what failed.
    bool desfez = false;
    // An exception here would replace the write error the caller is handling. With the connection
    // gone nothing can be kept, so the rollback counts as done and the transaction ends up
    // inactive.
    EXPECT_NO_THROW(desfez = d.RollbackUpdateTransaction());
    EXPECT_TRUE(desfez);
    EXPECT_FALSE(d.ADUpdateTransaction->Active());
    EXPECT_EQ(outro.ComandoSelectInt("select count(*) from PESSOA where ID in (21, 22)", "Default"), 0);
}

TEST_F(Dac, GravacaoNaoEConfirmadaNumArquivoDeBancoSubstituido)
{
    const QString banco = PastaTeste() + "Database/LARIVESCO.FDB";
    // Connects and writes before the file is replaced, so the pending row belongs to the file that
    // is about to be removed.
    TfxDAC d;
    d.StartUpdateTransaction();
    d.ComandoExecute("insert into PESSOA (ID) values (31)", "Update");
    const QString copia = banco + ".copia";
    ASSERT_TRUE(QFile::copy(banco, copia));
    ASSERT_TRUE(QFile::remove(banco));
    ASSERT_TRUE(QFile::rename(copia, banco));
    try {
        // Committing would succeed for the engine but put the row in a file no longer at the path,
        // so the module refuses with an exception.
        d.CommitUpdateTransaction();
        ADD_FAILURE() << "committed into a replaced file";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("O arquivo do banco de dados foi removido ou substituído"))
            << e.Message().toStdString();
    }
    // The refusal leaves the transaction open, and the caller still has to roll it back.
    EXPECT_TRUE(d.ADUpdateTransaction->Active());
    d.RollbackUpdateTransaction();
    // Reads go on; only writes are refused.
    EXPECT_EQ(d.ComandoSelectInt("select count(*) from PESSOA where ID = 31", "Default"), 0);
}

// Writes extreme values through an updatable dataset and reads them through another module, so
// what is compared has been in the database and not just in the dataset's memory.
TEST_F(Dac, ValoresVoltamComoForamGravadosPeloConjuntoAtualizavel)
{
    TfxDAC d;
    Grava(d, "create table VALORES (ID integer not null primary key, N2 numeric(18,2), N4 numeric(15,4), "
             "I smallint, D date, TS timestamp, TX varchar(300), CH char(10), M blob sub_type 1, B blob sub_type 0)");
    QString win1252;
    // Collects the characters of WIN1252 from the blank up, leaving out the delete code and the
    // five codes the set does not define. That is 224 - 6 = 218 characters, which fit in the
    // varchar(300).
    for (int c = 0x20; c <= 0xFF; ++c)
        if (c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
            win1252 += DeCp1252(QByteArray(1, char(c)));
    QByteArray bytes;
    // Goes through the 256 byte values over and over, up to 100000 bytes. Like the long text of
    // 218000 characters, it is larger than the 65535 bytes a single blob segment can hold.
    for (int i = 0; i < 100000; ++i) bytes += char(i % 256);
    const QString longo = QString(win1252).repeated(1000);
    // One row of input per case, where an empty QVariant stands for null. Empty texts in the
    // second case are not null, and the checks below keep the two apart.
    struct Caso {
        int id;
        QVariant n2, n4, i, d, ts, tx, ch, m, b;
    } casos[] = {
        {1, 0.1 + 0.2, 99999999999.9999, 0, -693593.0, 2958465.99998843, win1252, "ÇÃ€", longo, bytes},
        {2, -9999999999999.99, -99999999999.9999, -32768, 0.0, 25569.5, "", " ", "", {}},
        {3, {}, {}, {}, {}, {}, {}, {}, {}, {}},
        {4, 0.0, 0.00005, 32767, 45292.0, 45292.0000115741, "x", "abcdefghij", "y", QByteArray(1, '\0')},
    };
    d.StartUpdateTransaction();
    {
        // The dataset lives in a block of its own, so it is closed before the transaction it reads
        // and writes on is committed.
        auto q = d.GetUpdateDataSet("select * from VALORES", "VALORES", "Update");
        for (const Caso& c : casos) {
            q->Append();
            q->FieldByName("ID")->SetAsInteger(c.id);
            const QVariant v[] = {c.n2, c.n4, c.i, c.d, c.ts, c.tx, c.ch, c.m, c.b};
            const char* nomes[] = {"N2", "N4", "I", "D", "TS", "TX", "CH", "M", "B"};
            // A null is left unassigned, which stores it as null in the new row.
            for (int k = 0; k < 9; ++k)
                if (!v[k].isNull()) q->FieldByName(nomes[k])->SetValue(v[k]);
            q->Post();
        }
    }
    d.CommitUpdateTransaction();
    TfxDAC outro;
    auto r = outro.GetSelectDataSet("select * from VALORES order by ID", "Default");
    ASSERT_EQ(r->RecordCount(), 4);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // The IDs run from 1 to 4 and the query orders by them, so an ID is also the row number.
        r->SetRecNo(c.id);
        EXPECT_EQ(r->FieldByName("N2")->IsNull(), c.n2.isNull());
        // Rounded to the two decimals of the column: 0.1 + 0.2 comes back as exactly 0.3.
        if (!c.n2.isNull()) EXPECT_EQ(r->FieldByName("N2")->AsFloat(), std::round(c.n2.toDouble() * 100) / 100);
        // Builds the expected text with four decimals, no trailing zeros and a comma: 0.00005 is
        // rounded up and reads "0,0001".
        if (!c.n4.isNull()) EXPECT_EQ(r->FieldByName("N4")->AsString(), QString::number(c.n4.toDouble(), 'f', 4).remove(QRegularExpression("0+$")).replace('.', ','));
        EXPECT_EQ(r->FieldByName("I")->IsNull(), c.i.isNull());
        if (!c.i.isNull()) EXPECT_EQ(r->FieldByName("I")->AsInteger(), c.i.toInt());
        EXPECT_EQ(r->FieldByName("D")->IsNull(), c.d.isNull());
        if (!c.d.isNull()) EXPECT_EQ(r->FieldByName("D")->AsDateTime(), c.d.toDouble());
        // The engine keeps time in steps of 0.1 ms, so a day fraction does not come back bit for
        // bit. The tolerance of 1e-9 day is about 0.086 ms, less than one step.
        if (!c.ts.isNull()) EXPECT_NEAR(r->FieldByName("TS")->AsDateTime(), c.ts.toDouble(), 1e-9);
        EXPECT_EQ(r->FieldByName("TX")->IsNull(), c.tx.isNull());
        EXPECT_EQ(r->FieldByName("TX")->AsString(), c.tx.toString());
        // A char column is padded to its length and read without the padding, so a value that is a
        // single blank comes back empty.
        EXPECT_EQ(r->FieldByName("CH")->AsString(), c.ch.toString().trimmed());
        EXPECT_EQ(r->FieldByName("M")->IsNull(), c.m.isNull());
        EXPECT_EQ(r->FieldByName("M")->AsString(), c.m.toString());
        EXPECT_EQ(r->FieldByName("B")->IsNull(), c.b.isNull());
        EXPECT_EQ(r->FieldByName("B")->AsBytes(), c.b.toByteArray());
    }

    // Zero and empty become null and back on an edit.
    d.StartUpdateTransaction();
    {
        // Row 3 holds only nulls and gets zeros and empty texts. Row 4 holds values and has them
        // cleared, so both directions are covered.
        auto q = d.GetUpdateDataSet("select ID, N2, I, TX, M from VALORES where ID in (3, 4) order by ID", "VALORES",
                                    "Update");
        q->Edit();
        q->FieldByName("N2")->SetAsFloat(0);
        q->FieldByName("I")->SetAsInteger(0);
        q->FieldByName("TX")->SetAsString("");
        q->FieldByName("M")->SetAsString("");
        q->Post();
        q->Next();
        q->Edit();
        for (const char* campo : {"N2", "I", "TX", "M"}) q->FieldByName(campo)->Clear();
        q->Post();
    }
    d.CommitUpdateTransaction();
    // The joined text shows null as empty, so coalesce puts a mark in its place. "0;0;;" means
    // stored zeros and empty texts, and "-1;-1;-;-" means nulls.
    EXPECT_EQ(outro.ComandoSelectExt("select coalesce(N2, -1), coalesce(I, -1), coalesce(TX, '-'), "
                                     "coalesce(cast(M as varchar(10)), '-') from VALORES where ID = 3", "Default"),
              "0;0;;");
    EXPECT_EQ(outro.ComandoSelectExt("select coalesce(N2, -1), coalesce(I, -1), coalesce(TX, '-'), "
                                     "coalesce(cast(M as varchar(10)), '-') from VALORES where ID = 4", "Default"),
              "-1;-1;-;-");
}

TEST_F(Dac, TextoLongoDemaisParaAColunaERecusado)
{
    TfxDAC d;
    fb::Conexao& c = d.ADConnection->ExigeConexao();
    // NOME holds 60 characters, so 61 is the first length too many. Kept in 16 bits, 65537 would
    // turn into 1 and seem to fit, and 70000 would turn into 4464.
    for (int tamanho : {61, 32766, 65537, 70000}) {
        fb::Transacao t(c, true, 10);
        fb::Instrucao ins(t, "update PESSOA set NOME = ? where ID = 1");
        EXPECT_ANY_THROW(ins.Executa({QString(tamanho, u'a')})) << tamanho;
    }
    // None of the refused texts was stored, not even a shortened one.
    EXPECT_EQ(d.ComandoSelect("select NOME from PESSOA where ID = 1", "Default"), "Ana");
}
