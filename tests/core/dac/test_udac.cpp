/*
 * Checks the product data module against a real copy of a new database: its prepared queries, its
 * memory tables, and the readers and checks that payroll code calls. Each fixture test prepares
 * the database, creates a module on it, commits rows through the Update transaction and then asks
 * the module for values, naming the transaction to read with. Derived fixtures call the base setup
 * first, because the module must exist before rows can be inserted. Two plain tests work on
 * process-wide state, the termination request and the global module pointer, and put it back
 * before they end.
 */
#include "banconovo.h"
#include "core/base/datahora.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "testutil.h"
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A copy of a new database with one product data module on it.
class Modulo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database must be ready before the module is built: no call opens the connection
        // here, yet it is expected to be connected as soon as the constructor returns.
        PreparaBancoNovo();
        dac = std::make_unique<TfDAC>();
        // A fatal assertion inside SetUp makes GoogleTest skip the test body, so no test runs on a
        // module without a connection. The messages collected by the test seam are printed with
        // the failure, since they are where a connection error would be readable.
        ASSERT_TRUE(dac->ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
    }

    // Runs all statements in one Update transaction and commits at the end. If a statement throws,
    // the commit is not reached and the exception fails the test. A test that needs rows in a
    // certain state can call it several times, each call being committed on its own.
    void Executa(const QStringList& sqls)
    {
        dac->StartUpdateTransaction();
        for (const QString& s : sqls) dac->ComandoExecute(s, "Update");
        dac->CommitUpdateTransaction();
    }

    // GoogleTest builds a new fixture object for each test, so the module, its connection and its
    // open queries last for one test and are released with the fixture.
    std::unique_ptr<TfDAC> dac;
};

// Reads a day-first date with slashes, so "05/03/2024" is 5 March. The SQL literals in this file
// write the same day with dots, '05.03.2024'.
TDateTime D(const char* texto) { return StrToDate(QString::fromLatin1(texto)); }

// Three employers followed by five employees. The differences matter to the tests below: employer
// 2 is in RJ and employer 3 has no state, while the weekly hours are 44, 40, null, 0 and 42.5 for
// employees 10 to 14. The doubled quote in the first employee's name is SQL escaping and is stored
// as one. One test derives the number of employees from this list's size minus three, so adding an
// employer here means changing that test too.
const QStringList kEmpregados = {
    "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO, CPF) values (1, 'Maria Souza', 'SP', '11122233344')",
    "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO) values (2, 'José Lima', 'RJ')",
    "insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (3, 'Sem Estado')",
    "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, CARGA_HORARIA_SEMANAL, SITUACAO) "
    "values (10, 'Ana D''Ávila', 1, 1, '01.02.2023', 44, 'A')",
    "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CARGA_HORARIA_SEMANAL) "
    "values (11, 'Bruno', 2, 3, 40)",
    "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) values (12, 'Carla', 3, 1)",
    "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CARGA_HORARIA_SEMANAL) "
    "values (13, 'Davi', 1, 1, 0)",
    "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CARGA_HORARIA_SEMANAL) "
    "values (14, 'Eva', 1, 1, 42.5)",
};

// ---------------------------------------------------------------- the module

TEST_F(Modulo, TextoDasConsultasPeloNome)
{
    // The lookup ignores case: the query object is named DSEmpregado. The aliases checked below
    // are part of the contract, because callers write conditions such as A.MATRICULA against them.
    const QString sql = dac->GetSelectText("dsempregado");
    EXPECT_TRUE(sql.startsWith("select A.MATRICULA,")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("B.NOME as NO_EMPREGADOR")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("from EMPREGADO A")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("left outer join PAIS F on F.ID_PAIS = A.ID_PAIS_NACIONALIDADE")) << sql.toStdString();
    // The text must come without a where clause, since callers add their own " where ..." to the
    // end; a second one would be a syntax error.
    EXPECT_FALSE(sql.contains("where", Qt::CaseInsensitive));
    // An unknown name yields an empty text instead of an exception.
    EXPECT_EQ(dac->GetSelectText("DSNaoExiste"), "");
    // The windows append their own conditions to the text.
    EXPECT_NO_THROW(dac->ComandoSelect(dac->GetSelectText("DSFerias") + " where A.MATRICULA = 1 order by A.ANO",
                                       "Default"));
}

// Every query opens on the current schema, lists its table's columns in their
// declared order, and gives each field a Portuguese label.
TEST_F(Modulo, ConsultasSobreOEsquemaAtual)
{
    // The full list of queries the module owns. It is compared by count with the module's
    // children, so a query added to the module has to be added here too before this test passes.
    const QStringList todas = {"DSEmpregador", "DSEmpregado", "DSFuncao", "DSRubrica", "DSFalta", "DSMovimento",
                               "DSValeTransporte", "DSAlteracaoSalarial", "DSLicencaMaternidade", "DSAuxilioDoenca",
                               "DSAvisoPrevio", "DSSalarioMinimo", "DSGPS", "DSDARF", "DSFerias",
                               "DSHistoricoDecimo", "DSHistoricoFerias", "DSHistoricoRescisoes",
                               "DSHistoricoSalarios", "DSHoraExtra", "DSJornada", "DSAdicionalNoturno",
                               "DSMunicipio", "DSBancoHoras", "DSPais", "DSDependente", "DSLicencaNaoRemunerada",
                               "DSLicencaRemunerada", "DSAcidenteTrabalho", "DSPeriodoAquisitivo",
                               "DSPensaoAlimenticia", "DSSuspensaoContrato", "DSReducaoJornada"};
    // These queries are still opened and have their labels and formats checked, but are left out
    // of the column-by-column comparison with the table.
    const QStringList parciais = {"DSFerias", "DSHistoricoDecimo", "DSHistoricoFerias", "DSHistoricoRescisoes",
                                  "DSHistoricoSalarios"};
    int consultas = 0;
    for (QObject* o : dac->children())
        if (qobject_cast<TADQuery*>(o)) ++consultas;
    // Comparing the counts catches a query that exists in the module but is absent from the list;
    // the lookup by name further down catches the opposite case.
    EXPECT_EQ(consultas, todas.size());

    for (const QString& nome : todas) {
        SCOPED_TRACE(nome.toStdString());
        auto* q = dac->findChild<TADQuery*>(nome);
        ASSERT_NE(q, nullptr);
        ASSERT_NO_THROW(q->Open());
        // A label equal to the raw column name would show up by its underscore, so neither an
        // empty label nor one with '_' passes. Money columns are recognised by the VR_ prefix and
        // must share one display format.
        for (int i = 0; i < q->FieldCount(); ++i) {
            const TField* f = q->Fields(i);
            EXPECT_FALSE(f->DisplayLabel.isEmpty()) << f->FieldName().toStdString();
            EXPECT_FALSE(f->DisplayLabel.contains('_')) << f->DisplayLabel.toStdString();
            if (f->FieldName().startsWith("VR_")) EXPECT_EQ(f->DisplayFormat, "#,##0.00");
        }
        if (parciais.contains(nome)) continue;
        const QString tabela = q->UpdateOptions.UpdateTableName;
        // Firebird's own catalogue gives the real columns of the table the query updates. The
        // names are stored padded with blanks, hence the trim, and the position column gives the
        // declared order that the fields are compared with.
        std::unique_ptr<TADQuery> c = dac->GetSelectDataSet(
            "select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = '" + tabela +
                "' order by rdb$field_position",
            "Default");
        int i = 0;
        // Field i of the query must be column i of the table, so the table's columns come first
        // and joined or calculated ones can only follow. The bound is asserted before the field is
        // read, because a query with fewer fields than the table has columns would otherwise be
        // indexed past its end.
        for (c->First(); !c->Eof(); c->Next(), ++i) {
            ASSERT_LT(i, q->FieldCount());
            EXPECT_EQ(q->Fields(i)->FieldName(), c->Fields(0)->AsString());
            EXPECT_TRUE(q->Fields(i)->ProviderFlags & pfInUpdate);
        }
    }
}

TEST_F(Modulo, AliasDasColunasNaTagEChavesMarcadas)
{
    // The tag holds the table alias as a character code, so 'A' is stored as 65, and 0 means no
    // alias is recorded. The flags say how the column takes part when a row is written back.
    struct Caso {
        const char* consulta;
        const char* campo;
        int tag;
        unsigned flags;
    };
    // The flags expected of a column that belongs to the updated table. Key columns add pfInKey,
    // and joined or calculated columns have no flag at all, which keeps them out of generated
    // statements.
    const unsigned atualiza = pfInUpdate | pfInWhere;
    // The tag alone does not tell whether a column is written. CARGA_HORARIA_SEMANAL has tag 0 and
    // is updatable, NO_EMPREGADO in DSBancoHoras has tag 0 and is not, and IC_INSS in DSMovimento
    // has an alias but no flags. Code that decides on writing must look at the flags.
    const Caso casos[] = {
        {"DSEmpregado", "MATRICULA", 'A', atualiza | pfInKey},
        {"DSEmpregado", "NOME", 'A', atualiza},
        {"DSEmpregado", "NO_EMPREGADOR", 'B', 0},
        {"DSEmpregado", "DE_FUNCAO", 'C', 0},
        {"DSEmpregado", "NO_PAIS_NACIONALIDADE", 'F', 0},
        {"DSEmpregado", "CARGA_HORARIA_SEMANAL", 0, atualiza},
        {"DSEmpregador", "NOME", 0, atualiza},
        {"DSRubrica", "ID_SUBGRUPO", 0, atualiza | pfInKey},
        {"DSMovimento", "IC_INSS", 'C', 0},
        {"DSMovimento", "TRIBUTACAO", 0, atualiza},
        {"DSValeTransporte", "IC_INSS", 0, 0},
        {"DSFalta", "DATA", 'A', atualiza | pfInKey},
        {"DSFalta", "ST_EMPREGADO", 'B', 0},
        {"DSBancoHoras", "MATRICULA", 0, atualiza | pfInKey},
        {"DSBancoHoras", "NO_EMPREGADO", 0, 0},
        {"DSHoraExtra", "OJ394", 0, atualiza},
        {"DSHoraExtra", "VR_TOTAL", 0, 0},
        {"DSLicencaMaternidade", "DT_FIM_ESTABILIDADE", 0, atualiza},
        {"DSAvisoPrevio", "DT_ADMISSAO", 0, 0},
        {"DSGPS", "VR_SALARIO_FAMILIA", 0, atualiza},
        {"DSHistoricoRescisoes", "TEMPO_SERVICO", 0, 0},
        {"DSHistoricoRescisoes", "INICIATIVA", 0, atualiza},
        {"DSHistoricoFerias", "IC_PROCESSAMENTO", 0, atualiza},
        {"DSHistoricoFerias", "FRACAO", 'A', atualiza | pfInKey},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.consulta) + "." + c.campo);
        auto* q = dac->findChild<TADQuery*>(c.consulta);
        // The query is opened before the field is looked up, and the field pointer is asserted
        // before its tag and flags are read.
        q->Open();
        const TField* f = q->FindField(c.campo);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Tag, c.tag);
        EXPECT_EQ(f->ProviderFlags, c.flags);
    }
}

TEST_F(Modulo, GravaPelaChaveSemAsColunasDeExibicao)
{
    Executa(kEmpregados);
    TADQuery* q = dac->DSFalta;
    // The select text is extended with a condition on alias A, the same way the windows do it, and
    // the dataset must still be able to insert and delete afterwards.
    q->SetSQLText(dac->GetSelectText("DSFalta") + " where A.MATRICULA = 10");
    q->Open();
    dac->StartUpdateTransaction();
    q->Append();
    q->FieldByName("MATRICULA")->SetAsInteger(10);
    q->FieldByName("DATA")->SetAsDateTime(D("05/03/2024"));
    q->FieldByName("IC_JUSTIFICATIVA")->SetAsString("N");
    // This column comes from the join with the employee and has no update flag. The value is
    // accepted in the record buffer but must not reach the insert, nor change the employee's name,
    // which is read back below.
    q->FieldByName("NO_EMPREGADO")->SetAsString("não gravar");
    q->Post();
    dac->CommitUpdateTransaction();
    EXPECT_EQ(dac->ComandoSelectExt("select MATRICULA, DATA, IC_JUSTIFICATIVA from FALTA", "Default"),
              "10;05/03/2024;N");
    EXPECT_EQ(dac->RecuperaEmpregado("10", "NOME", "Default"), "Ana D'Ávila");

    // The query is closed and reopened so that the joined name is read from the database; until
    // then the record holds the text typed above. The delete then has to find its row by the key
    // columns, although the select has joined columns as well.
    dac->StartUpdateTransaction();
    q->Close();
    q->Open();
    EXPECT_EQ(q->FieldByName("NO_EMPREGADO")->AsString(), "Ana D'Ávila");
    q->Delete();
    dac->CommitUpdateTransaction();
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from FALTA", "Default"), 0);
}

TEST_F(Modulo, HistoricoTrazJuncoesMasNaoGrava)
{
    Executa(kEmpregados);
    Executa({"insert into RESCISAO (MATRICULA, INICIATIVA, DT_RESCISAO) values (10, 'EMPREGADOR', '31.01.2024')"});
    TADQuery* q = dac->DSHistoricoRescisoes;
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("NO_EMPREGADO")->AsString(), "Ana D'Ávila");
    EXPECT_EQ(q->FieldByName("DT_ADMISSAO")->AsString(), "01/02/2023");
    // Counts both ends: from 01/02/2023 to 31/01/2024 there are 364 days of difference, and the
    // first day makes it 365.
    EXPECT_EQ(q->FieldByName("TEMPO_SERVICO")->AsInteger(), 365);
    dac->StartUpdateTransaction();
    q->Edit();
    q->FieldByName("MOTIVO")->SetAsString("x");
    // Editing the buffer is allowed and the refusal comes at Post. The edit is then cancelled, so
    // that the delete is tried on an unmodified record and its exception is its own.
    EXPECT_THROW(q->Post(), std::exception);
    q->Cancel();
    EXPECT_THROW(q->Delete(), std::exception);
    dac->RollbackUpdateTransaction();
    // Still one row and still a null reason: neither the refused edit nor the refused delete
    // touched the table.
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from RESCISAO where MOTIVO is null", "Default"), 1);
}

TEST_F(Modulo, TotalCalculadoDeHorasExtrasEAdicionalNoturno)
{
    Executa(kEmpregados);
    Executa({"insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, VR_HORAS, VR_REFLEXO_DSR) "
             "values (10, '04.03.2024', 'D', 10.50, 2.10)",
             "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, VR_HORAS) values (10, '05.03.2024', 'D', 3)",
             "insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, VR_ADICIONAL, VR_REFLEXO_DSR) "
             "values (10, 2024, 3, 100.10, 20.20)"});
    // The order matters because the test walks the rows: 4 March comes first with 10.50 + 2.10 =
    // 12.60, and Next moves to 5 March, which has 3 and a null reflex.
    dac->DSHoraExtra->SetSQLText(dac->GetSelectText("DSHoraExtra") + " order by A.DATA");
    dac->DSHoraExtra->Open();
    EXPECT_DOUBLE_EQ(dac->DSHoraExtra->FieldByName("VR_TOTAL")->AsFloat(), 12.60);
    // The calculated column follows the VR_ display format too, with a decimal comma in the
    // displayed text.
    EXPECT_EQ(dac->DSHoraExtra->FieldByName("VR_TOTAL")->DisplayText(), "12,60");
    dac->DSHoraExtra->Next();
    EXPECT_DOUBLE_EQ(dac->DSHoraExtra->FieldByName("VR_TOTAL")->AsFloat(), 3.0);   // a null reflex is nothing
    dac->DSAdicionalNoturno->Open();
    EXPECT_DOUBLE_EQ(dac->DSAdicionalNoturno->FieldByName("VR_TOTAL")->AsFloat(), 120.30);
}

TEST_F(Modulo, TabelasDeMemoriaDosAcordos)
{
    TADMemTable* s = dac->MTSuspensaoCovid;
    TADMemTable* r = dac->MTReducaoCovid;
    // The names and their order are fixed here, RecId included, so a column renamed or moved in
    // either memory table makes this test fail.
    EXPECT_EQ(s->FieldNames(), QStringList({"RecId", "Matricula", "Id_Acordo", "Dt_Vigencia", "Salario_Atual",
                                            "Ajuda_Compensatoria"}));
    EXPECT_EQ(r->FieldNames(), QStringList({"RecId", "Matricula", "Id_Acordo", "Dt_Vigencia", "Pc_Reducao",
                                            "Salario_Atual", "Salario_Hora", "Salario_Reduzido",
                                            "Ajuda_Compensatoria"}));
    s->Close();
    s->Open();
    s->Append();
    s->FieldByName("Dt_Vigencia")->SetAsDateTime(D("01/05/2020"));
    s->Post();   // nothing is required
    EXPECT_EQ(s->RecordCount(), 1);
    // Each instance has its own.
    TfDAC outro;
    // A closed table or an open empty one is accepted. Active is tested first, so the record count
    // is not asked of a closed table.
    EXPECT_FALSE(outro.MTSuspensaoCovid->Active() && outro.MTSuspensaoCovid->RecordCount() > 0);
}

TEST_F(Modulo, CadaInstanciaTemSuaConexao)
{
    Executa(kEmpregados);
    TfDAC outro;
    dac->StartUpdateTransaction();
    dac->ComandoExecute("update EMPREGADO set NOME = 'Novo' where MATRICULA = 11", "Update");
    // The first module has changed the name but not committed, so the second, on its own
    // connection, still reads the old value. After the commit the same reader must see the new
    // one, which means its earlier read may not leave it on an old snapshot.
    EXPECT_EQ(outro.RecuperaEmpregado("11", "NOME", "Default"), "Bruno");
    dac->CommitUpdateTransaction();
    EXPECT_EQ(outro.RecuperaEmpregado("11", "NOME", "Default"), "Novo");
}

TEST(ModuloDados, LimiteDeTransacoes)
{
    // The termination request is global to the process. It is cleared here so that an earlier
    // request cannot spoil the first checks, and again at the end so that later tests do not
    // inherit the one made below.
    LimpaTerminoSolicitado();
    // The limit itself is still accepted: 2146000000 returns false without a message, and one more
    // returns true, shows exactly one message and requests termination.
    EXPECT_FALSE(TransacoesExcedidas(2146000000));
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    EXPECT_FALSE(TerminoSolicitado());

    EXPECT_TRUE(TransacoesExcedidas(2146000001));
    ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_EQ(SeamTeste().Mensagens().first(),
              "A quantidade de transações superou 2.146.000.000.\r\nFaça um backup da base de dados.\r\n"
              "Faça (em seguida) um restore da base de dados.\r\nPor segurança, a aplicação não será executada!");
    EXPECT_TRUE(TerminoSolicitado());
    LimpaTerminoSolicitado();
}

TEST(ModuloDados, InstanciaDeInicio)
{
    PreparaBancoNovo();
    std::function<void()> cria;
    // Registration only hands over a class name and a factory. The factory is kept and called
    // after the registration has returned, so creating the module, and with it connecting to the
    // database, is a separate step that the caller times.
    RegistraModuloDadosProduto([&](const QString& nome, std::function<void()> f) {
        EXPECT_EQ(nome, "TfDAC");
        cria = std::move(f);
    });
    // Calling an empty std::function would throw, so the test stops here if no factory was handed
    // over.
    ASSERT_TRUE(cria);
    cria();
    // The factory stores the module in the global pointer, gives it that pointer's name and makes
    // the application object its parent, so Qt would delete it with the application.
    ASSERT_NE(fDAC, nullptr);
    EXPECT_EQ(fDAC->objectName(), "fDAC");
    EXPECT_EQ(fDAC->parent(), QCoreApplication::instance());
    EXPECT_TRUE(fDAC->ADConnection->Connected());
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    // Deleting a QObject by hand also removes it from its parent, so the application does not
    // delete it again. The global pointer must go back to null, otherwise later code would find a
    // dangling module.
    delete fDAC;
    EXPECT_EQ(fDAC, nullptr);
}

// ---------------------------------------------------------------- readers

class Leitores : public Modulo {
protected:
    void SetUp() override
    {
        // The base setup creates the module that Executa works with, so it has to come first.
        Modulo::SetUp();
        Executa(kEmpregados);
        // Employee 10 has two salaries, changing on 01/03/2024, and the others have one of 1412.
        // The national minimum has rows for 2023 and 2024, but SP has one from 2024 only, so a
        // 2023 date has to fall back. The INSS table of 2023 has a single bracket with employer
        // rate 8, and that of 2024 has three, the top one with 12; this is what tells the tables
        // apart in the results.
        Executa({
            "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (10, '01.03.2023', 1500)",
            "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (10, '01.03.2024', 1600)",
            "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (11, '01.01.2024', 1412)",
            "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (12, '01.01.2024', 1412)",
            "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (13, '01.01.2024', 1412)",
            "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (14, '01.01.2024', 1412)",
            "insert into SALARIO_MINIMO (UF, DATA, VALOR) values ('BR', '01.01.2023', 1302)",
            "insert into SALARIO_MINIMO (UF, DATA, VALOR) values ('BR', '01.01.2024', 1412)",
            "insert into SALARIO_MINIMO (UF, DATA, VALOR) values ('SP', '01.01.2024', 1640)",
            "insert into INSS_FAIXAS (DATA, FAIXA, VR_INICIAL, PC_EMPREGADO, PC_EMPREGADOR) "
            "values ('01.01.2023', 1, 0, 7.5, 8)",
            "insert into INSS_FAIXAS (DATA, FAIXA, VR_INICIAL, PC_EMPREGADO, PC_EMPREGADOR) "
            "values ('01.01.2024', 1, 0, 7.5, 8)",
            "insert into INSS_FAIXAS (DATA, FAIXA, VR_INICIAL, PC_EMPREGADO, PC_EMPREGADOR) "
            "values ('01.01.2024', 2, 1412.01, 9, 8.5)",
            "insert into INSS_FAIXAS (DATA, FAIXA, VR_INICIAL, PC_EMPREGADO, PC_EMPREGADOR) "
            "values ('01.01.2024', 3, 2666.69, 12, 12)",
        });
    }
};

TEST_F(Leitores, ColunaPelaChave)
{
    EXPECT_EQ(dac->RecuperaEmpregado("10", "NOME", "Default"), "Ana D'Ávila");
    // Blanks around the key are ignored, and the value comes back as text in the local form:
    // day-first dates, and a decimal comma in the next check.
    EXPECT_EQ(dac->RecuperaEmpregado(" 10 ", "DT_ADMISSAO", "Update"), "01/02/2023");
    EXPECT_EQ(dac->RecuperaEmpregado("14", "CARGA_HORARIA_SEMANAL", "Default"), "42,5");
    // The column argument goes into the select as an expression, so it can join several columns,
    // not just name one.
    EXPECT_EQ(dac->RecuperaEmpregado("10", "NOME || ' / ' || MATRICULA", "Default"), "Ana D'Ávila / 10");
    EXPECT_EQ(dac->RecuperaEmpregado("10", "DT_DEMISSAO", "Default"), "");   // null
    EXPECT_EQ(dac->RecuperaEmpregado("99", "NOME", "Default"), "");
    EXPECT_EQ(dac->RecuperaEmpregador("1", "CPF", "Default"), "11122233344");
    EXPECT_EQ(dac->RecuperaFuncao("3", "DESCRICAO", "Default"), "Caseiro");
    EXPECT_EQ(dac->RecuperaRubricaAlt("3.098", "DESCRICAO", "Default"), "Dobra de Feriado");
    // The key of this reader is text, unlike the numeric keys above. A quote inside it is treated
    // as part of the value, which then matches no row.
    EXPECT_EQ(dac->RecuperaRubricaAlt("3.0'98", "DESCRICAO", "Default"), "");
    // A missing row or a null gives an empty text, but a column that does not exist is an error
    // and throws. Callers can therefore not tell a missing row from a null, while a misspelt
    // column is noticed.
    EXPECT_THROW(dac->RecuperaEmpregado("10", "COLUNA_QUE_NAO_HA", "Default"), std::exception);
}

TEST_F(Leitores, ChaveQueNaoENumeroNaoChegaAoSQL)
{
    // The list mixes words, SQL fragments, an empty key, a decimal number and a stray quote. None
    // is a whole number, and each reader must answer with its own neutral value: empty text, 0,
    // "0;0", or "BR" for the state of the minimum wage.
    const QStringList chaves = {"abc", "10 or 1=1", "10; delete from EMPREGADO", "", "1,5", "10'"};
    for (const QString& k : chaves) {
        SCOPED_TRACE(k.toStdString());
        EXPECT_EQ(dac->RecuperaEmpregado(k, "NOME", "Default"), "");
        EXPECT_EQ(dac->RecuperaEmpregador(k, "NOME", "Default"), "");
        EXPECT_EQ(dac->RecuperaParametroEmpregado(k, "IC_MES_COMERCIAL", "Default"), "");
        EXPECT_EQ(dac->RecuperaJornada(k, "Segunda", "ENT_1", "Default"), "");
        EXPECT_EQ(dac->RecuperaSalario(k, "15/03/2024", "Default"), 0);
        EXPECT_EQ(dac->RecuperaRegSalario(k, "Default").Valor, 0);
        EXPECT_EQ(dac->RecuperaUFSalarioMinimo(k, "Default"), "BR");
        EXPECT_EQ(dac->VerificaDiasFaltas(k, D("01/03/2024"), D("31/03/2024"), "Default"), 0);
        EXPECT_EQ(dac->VerificaAuxilioDoenca(k, D("01/03/2024"), D("31/03/2024"), "Default", "N"), 0);
        EXPECT_EQ(dac->VerificaFeriasMes(k, "2024", "3", "Default", true), "0;0");
        EXPECT_EQ(dac->ChecaDiaFerias(k, D("01/03/2024"), 1, "Default"), "");
    }
    // The list has eight statements, three of them for employers, so five employees must be left:
    // none of the keys removed a row.
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from EMPREGADO", "Default"), kEmpregados.size() - 3);
}

TEST_F(Leitores, JornadaPeloDiaDaSemana)
{
    Executa({"insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1) values (10, 'Terça', '08:00')",
             "insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1) values (10, 'Sábado', '09:00')",
             "insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1) values (11, 'Segunda', '07:00')"});
    EXPECT_EQ(dac->RecuperaJornada("10", "Terça", "ENT_1", "Default"), "08:00");
    EXPECT_EQ(dac->RecuperaJornada("10", "Segunda", "ENT_1", "Default"), "");
    // The day name is compared as a plain value, so the quote does not end the literal and no row
    // is found.
    EXPECT_EQ(dac->RecuperaJornada("10", "Terça' or 'a'='a", "ENT_1", "Default"), "");
    EXPECT_TRUE(dac->VerificaJornada("10"));
    EXPECT_FALSE(dac->VerificaJornada("12"));
    // Having a timetable is not enough for this check: employee 10 has rows for Tuesday and
    // Saturday and gets false, while one Monday row is enough for employee 11. Without any row the
    // answer is false as well.
    EXPECT_FALSE(dac->VerificaJornada1236("10"));
    EXPECT_TRUE(dac->VerificaJornada1236("11"));
    EXPECT_FALSE(dac->VerificaJornada1236("12"));
}

TEST_F(Leitores, SalarioEmVigorNaData)
{
    // A change is in force from its own date on: 29/02/2024 still gives 1500 and 01/03/2024 gives
    // 1600. The two readers differ only before the first change, where RecuperaSalario takes the
    // earliest later salary, 1500, and RecuperaSalarioAnterior returns 0.
    struct Caso {
        const char* data;
        double salario, anterior;
    } casos[] = {
        {"15/02/2024", 1500, 1500},
        {"29/02/2024", 1500, 1500},
        {"01/03/2024", 1600, 1600},
        {"10/01/2023", 1500, 0},   // before any change: the earliest later one
        {"01/03/2023", 1500, 1500},
        {"31/12/2030", 1600, 1600},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data);
        EXPECT_DOUBLE_EQ(dac->RecuperaSalario("10", c.data, "Default"), c.salario);
        EXPECT_DOUBLE_EQ(dac->RecuperaSalarioAnterior("10", c.data, "Default"), c.anterior);
    }
    // The overload with year and month gives March the salary that changed on its first day, and
    // February the one before it.
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("10", 2024, 2, "Default"), 1500);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("10", 2024, 3, "Default"), 1600);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("99", "15/02/2024", "Default"), 0);

    // Without a date the latest change is returned, with its own date. An employee without any
    // salary row gets a zero date and a zero value, not an exception.
    const TRegSalario r = dac->RecuperaRegSalario("10", "Default");
    EXPECT_EQ(DateToStr(r.Data), "01/03/2024");
    EXPECT_DOUBLE_EQ(r.Valor, 1600);
    const TRegSalario nada = dac->RecuperaRegSalario("99", "Default");
    EXPECT_EQ(nada.Data, 0);
    EXPECT_EQ(nada.Valor, 0);
}

TEST_F(Leitores, SalarioMinimoDoEstadoOuNacional)
{
    // The state's row wins over the national one once it is in force: in January 2024 SP gives
    // 1640 although the BR row of the same date says 1412. For December 2023 the SP row is still
    // in the future, so BR's 1302 is used. The rate is found separately, from the INSS table in
    // force in that month, and the state's case does not matter.
    struct Caso {
        const char *ano, *mes, *uf;
        double valor, aliquota;
    } casos[] = {
        {"2024", "1", "sp", 1640, 12},   // the state's own, and the top bracket's employer rate
        {"2024", "6", "SP", 1640, 12},
        {"2023", "12", "SP", 1302, 8},   // before the state's first row: the national one
        {"2024", "1", "RJ", 1412, 12},
        {"2022", "12", "SP", 0, 0},      // before any row
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + "/" + c.mes + " " + c.uf);
        const TRegINSS r = dac->RecuperaSalarioMinimo(c.ano, c.mes, c.uf, "Default");
        EXPECT_DOUBLE_EQ(r.Valor, c.valor);
        EXPECT_DOUBLE_EQ(r.Aliquota, c.aliquota);
    }
    // A year that is not a number throws here, unlike a bad employee key, which gives a neutral
    // result.
    EXPECT_THROW(dac->RecuperaSalarioMinimo("dois mil", "1", "SP", "Default"), Exception);
}

TEST_F(Leitores, EstadoDoSalarioMinimo)
{
    // The path goes from the employee to the employer, to its state, and then to the minimum wage
    // table. A state is returned only if that table has rows for it; otherwise the answer is BR,
    // the code under which the national values are filed.
    EXPECT_EQ(dac->RecuperaUFSalarioMinimo("10", "Default"), "SP");   // SP has rows
    EXPECT_EQ(dac->RecuperaUFSalarioMinimo("11", "Default"), "BR");   // RJ has none
    EXPECT_EQ(dac->RecuperaUFSalarioMinimo("12", "Default"), "BR");   // employer without a state
    EXPECT_EQ(dac->RecuperaUFSalarioMinimo("99", "Default"), "BR");
}

TEST_F(Leitores, SalarioHoraECargaHoraria)
{
    // Both salary rows of employee 10 are set to 1412, so all five employees earn the same and the
    // hourly results differ only by their weekly hours.
    Executa({"update ALTERACAO_SALARIAL set SALARIO = 1412 where MATRICULA = 10",
             "insert into PARAMETRO_EMPREGADO (MATRICULA, IC_CARGA_HORARIA_PADRAO) values (11, 'S')",
             "insert into PARAMETRO_EMPREGADO (MATRICULA, IC_CARGA_HORARIA_PADRAO) values (14, 'N')"});
    // The monthly hours are five times the weekly ones, and the result is rounded to cents: 1412 /
    // 220 = 6.418 gives 6.42, 1412 / 200 gives 7.06 and 1412 / 212.5 = 6.645 gives 6.64. Null and
    // zero hours both count as 44, which also avoids a division by zero.
    EXPECT_DOUBLE_EQ(dac->CalculaSalarioHora("10", "15/03/2024", "Default"), 6.42);   // 44 h: 220
    EXPECT_DOUBLE_EQ(dac->CalculaSalarioHora("11", "15/03/2024", "Default"), 7.06);   // 40 h: 200
    EXPECT_DOUBLE_EQ(dac->CalculaSalarioHora("12", "15/03/2024", "Default"), 6.42);   // none: 220
    EXPECT_DOUBLE_EQ(dac->CalculaSalarioHora("13", "15/03/2024", "Default"), 6.42);   // 0 h: 220
    EXPECT_DOUBLE_EQ(dac->CalculaSalarioHora("14", "15/03/2024", "Default"), 6.64);   // 42,5 h: 212,5
    EXPECT_DOUBLE_EQ(dac->CalculaSalarioHora("99", "15/03/2024", "Default"), 0);

    // The parameter that asks for the standard workload changes this reader but not the hourly
    // salary: employee 11 gets 44 here, while the 7.06 above still came from the registered 40
    // hours.
    EXPECT_DOUBLE_EQ(dac->RecuperaCargaHoraria("10", "Default"), 44);
    EXPECT_DOUBLE_EQ(dac->RecuperaCargaHoraria("11", "Default"), 44);   // the standard is asked for
    EXPECT_DOUBLE_EQ(dac->RecuperaCargaHoraria("12", "Default"), 44);
    EXPECT_DOUBLE_EQ(dac->RecuperaCargaHoraria("14", "Default"), 42.5);
}

TEST_F(Leitores, DatasDoEmpregadoEDaGestante)
{
    Executa({"update EMPREGADO set DT_DEMISSAO = '31.07.2024' where MATRICULA = 10",
             "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, DT_FIM_ESTABILIDADE) "
             "values (10, '05.02.2023', 120, '04.06.2023', 2023, '05.07.2023')",
             "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, DT_FIM_ESTABILIDADE) "
             "values (10, '10.01.2024', 120, '08.05.2024', 2024, '10.06.2024')"});
    EXPECT_EQ(dac->RecuperaDtAdmissao("10", "Default"), "01/02/2023");
    EXPECT_EQ(dac->RecuperaDtRescisao("10", "Default"), "31/07/2024");
    EXPECT_EQ(dac->RecuperaDtRescisao("11", "Default"), "");
    dac->CommitUpdateTransaction();
    // The leave is chosen by the year it started in, and the answer is the date and the length in
    // days, separated by a semicolon. With no leave in that year the whole text is empty, so
    // callers must check before splitting it.
    EXPECT_EQ(dac->RecuperaDtInicioLicMaternidade("10", "2023", "Default"), "05/02/2023;120");
    EXPECT_EQ(dac->RecuperaDtFimLicMaternidade("10", "2024", "Default"), "08/05/2024;120");
    EXPECT_EQ(dac->RecuperaDtInicioLicMaternidade("10", "2022", "Default"), "");
    // The last day of stability still counts: 10/06/2024 returns the date and the day after
    // returns nothing. The 2023 leave, whose stability ended long before, is passed over.
    EXPECT_EQ(dac->RecuperaDtFimEstabilidadeGestante("10", "01/06/2024", "Default"), "10/06/2024");
    EXPECT_EQ(dac->RecuperaDtFimEstabilidadeGestante("10", "10/06/2024", "Default"), "10/06/2024");
    EXPECT_EQ(dac->RecuperaDtFimEstabilidadeGestante("10", "11/06/2024", "Default"), "");
}

// ---------------------------------------------------------------- checks

class Verificacoes : public Modulo {
protected:
    void SetUp() override
    {
        // Only the employees are common to these tests. Each test inserts its own absences, leaves
        // or holidays, because the expected figures are counts over them.
        Modulo::SetUp();
        Executa(kEmpregados);
    }
};

TEST_F(Verificacoes, FaltasAtrasosERepouso)
{
    Executa({
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (10, '04.03.2024', 'N', 'N', 0)",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (10, '05.03.2024', 'N', 'N', 0)",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (10, '06.03.2024', 'N', 'S', 0)",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (10, '07.03.2024', 'N', 'N', 1.5)",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (10, '08.03.2024', 'S', 'N', 0)",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (10, '01.04.2024', 'N', 'N', 0)",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (11, '04.03.2024', 'N', 'N', 0)",
    });
    // The time of day of the period ends does not narrow it.
    const TDateTime ini = D("01/03/2024") + 0.75, fim = D("31/03/2024") + 0.25;
    // For March, the 4th, 5th and 6th count as unjustified days. The 7th is left out because it
    // records 1.5 hours, which appear as lateness instead, and the 8th because it is justified.
    // The 6th is marked as weekly rest, so the count without rest is 2 and the rest count is 1.
    EXPECT_EQ(dac->VerificaDiasFaltas("10", ini, fim, "Default"), 3);
    EXPECT_EQ(dac->VerificaDiasFaltasSemDSR("10", ini, fim, "Default"), 2);
    EXPECT_EQ(dac->VerificaDSR("10", ini, fim, "Default"), 1);
    EXPECT_DOUBLE_EQ(dac->VerificaHorasAtraso("10", ini, fim, "Default"), 1.5);
    EXPECT_DOUBLE_EQ(dac->VerificaHorasAtraso("12", ini, fim, "Default"), 0);
    // The last day of the period is included, so extending it to 1 April brings in the absence of
    // that day.
    EXPECT_EQ(dac->VerificaDiasFaltas("10", D("01/03/2024"), D("01/04/2024"), "Default"), 4);
}

TEST_F(Verificacoes, DiasDeAfastamentoNoMes)
{
    // Unpaid leave, paid leave and work accidents share the table LICENCA and are told apart by
    // TIPO: '21', '16' and '01' here. A check that mixed up the types would return another row's
    // days, since all three have days in March 2024.
    Executa({
        "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (10, '20.01.2024', '10.03.2024')",
        "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (11, '20.12.2023', '10.01.2024')",
        "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO) values (12, '01.03.2024')",   // no end: running
        "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (13, '20.12.2023', '31.12.9999')",   // open
        "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM) values (10, '05.02.2023', 120, '04.06.2023')",
        "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) values (10, '21', '01.03.2024', '20.03.2024', '')",
        "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) values (10, '16', '25.03.2024', '26.03.2024', '')",
        "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) values (10, '01', '28.03.2024', '05.04.2024', '')",
        "insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, DT_FIM) values (10, 1, '15.04.2020', 60, '13.06.2020')",
    });
    // The adjustment flag is read without regard to case and affects just a February that is
    // covered whole. With 'S', 24 days of a partly covered February stay 24, and 31 days of March
    // stay 31.
    struct Caso {
        const char* tipo;
        const char* matricula;
        const char *ini, *fim;
        const char* ajusta;
        int dias;
    } casos[] = {
        {"doenca", "10", "01/02/2024", "29/02/2024", "N", 29},
        {"doenca", "10", "01/02/2024", "29/02/2024", "s", 30},   // a whole February counts 30
        {"doenca", "10", "01/01/2024", "31/01/2024", "S", 12},
        {"doenca", "10", "01/03/2024", "31/03/2024", "S", 10},
        {"doenca", "10", "01/03/2024", "15/04/2024", "N", 10},   // cut at the end of March
        {"doenca", "10", "01/04/2024", "30/04/2024", "N", 0},
        {"doenca", "11", "01/12/2023", "31/12/2023", "N", 12},
        {"doenca", "11", "01/01/2024", "31/01/2024", "N", 10},   // begun in the previous year
        {"doenca", "12", "01/03/2024", "31/03/2024", "N", 31},
        {"doenca", "12", "01/04/2024", "30/04/2024", "N", 30},
        {"doenca", "13", "01/12/2023", "31/12/2023", "N", 12},
        {"doenca", "13", "01/01/2024", "31/01/2024", "N", 31},
        {"doenca", "13", "01/02/2024", "29/02/2024", "S", 30},
        {"doenca", "10", "15/03/2024", "31/03/2024", "N", 0},    // ended before the period
        {"maternidade", "10", "01/02/2023", "28/02/2023", "S", 24},
        {"maternidade", "10", "01/03/2023", "31/03/2023", "S", 31},
        {"maternidade", "10", "01/06/2023", "30/06/2023", "S", 4},
        {"nao remunerada", "10", "01/03/2024", "31/03/2024", "N", 20},
        {"nao remunerada", "10", "15/03/2024", "31/03/2024", "N", 6},   // only days inside the period
        {"remunerada", "10", "01/03/2024", "31/03/2024", "N", 2},
        {"acidente", "10", "01/03/2024", "31/03/2024", "N", 4},
        {"acidente", "10", "01/04/2024", "30/04/2024", "N", 5},
        {"suspensao", "10", "01/05/2020", "31/05/2020", "N", 31},
        {"suspensao", "10", "01/06/2020", "30/06/2020", "N", 13},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.matricula + " " + c.ini + "-" + c.fim);
        const QString t = c.tipo;
        const TDateTime ini = D(c.ini), fim = D(c.fim);
        // Starts at -1, which no case expects, so a kind misspelt in the table fails instead of
        // passing as zero days.
        int dias = -1;
        if (t == "doenca") dias = dac->VerificaAuxilioDoenca(c.matricula, ini, fim, "Default", c.ajusta);
        else if (t == "maternidade") dias = dac->VerificaLicencaMaternidade(c.matricula, ini, fim, "Default", c.ajusta);
        else if (t == "nao remunerada") dias = dac->VerificaLicencaNaoRemunerada(c.matricula, ini, fim, "Default", c.ajusta);
        else if (t == "remunerada") dias = dac->VerificaLicencaRemunerada(c.matricula, ini, fim, "Default", c.ajusta);
        else if (t == "acidente") dias = dac->VerificaAcidenteTrabalho(c.matricula, ini, fim, "Update", c.ajusta);
        else if (t == "suspensao") dias = dac->VerificaSuspensaoContrato(c.matricula, ini, fim, "Default", c.ajusta);
        EXPECT_EQ(dias, c.dias);
    }
    // The type is compared as a value, so the quote inside it does not widen the condition and no
    // leave matches.
    EXPECT_EQ(dac->VerificaLicencaEmpregado("10", "21' or TIPO <> '", D("01/03/2024"), D("31/03/2024"), "Default", "N"), 0);
}

TEST(CalculaAfastamento, DiasDeUmAfastamento)
{
    // Both ends count: 10 to 20 March is 11 days, and a leave running past the period is cut at
    // its end, 10 to 31 March being 22. A leave that starts before and ends after the period gives
    // 0 here, so a caller needs its own rule for a period covered whole.
    struct Caso {
        const char *ini, *fim, *iniRef, *fimRef;
        int dias;
    } casos[] = {
        {"10/03/2024", "20/03/2024", "01/03/2024", "31/03/2024", 11},
        {"10/03/2024", "20/04/2024", "01/03/2024", "31/03/2024", 22},
        {"01/03/2024", "10/03/2024", "01/03/2024", "31/03/2024", 10},
        {"20/02/2024", "10/03/2024", "01/03/2024", "31/03/2024", 10},   // counted back from its end
        {"01/02/2024", "30/04/2024", "01/03/2024", "31/03/2024", 0},    // neither starts nor ends in March
        {"10/03/2024", "20/03/2024", "15/03/2024", "31/03/2024", 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + "-" + c.fim);
        EXPECT_EQ(TfDAC::CalculaAfastamento(D(c.ini), D(c.fim), D(c.iniRef), D(c.fimRef)), c.dias);
    }
}

TEST_F(Verificacoes, AuxilioDoencaEmPeriodoLongo)
{
    // The three leaves have 10, 10 and 12 days. That gives 17 for December and January, 10 from
    // the second leave and 25 to 31 January from the third, and 32 for both years together.
    Executa({"insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM, ANO_FIM) values (10, '01.02.2023', '10.02.2023', 2023)",
             "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM, ANO_FIM) values (10, '01.12.2023', '10.12.2023', 2023)",
             "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM, ANO_FIM) values (10, '25.01.2024', '05.02.2024', 2024)"});
    EXPECT_EQ(dac->RecuperaDiasAuxilioDoenca("10", "01/06/2023", "30/06/2023", "Default"), 0);
    EXPECT_EQ(dac->RecuperaDiasAuxilioDoenca("10", "01/02/2023", "05/02/2023", "Default"), 5);
    // A leave that ended in an earlier year than the period still counts.
    EXPECT_EQ(dac->RecuperaDiasAuxilioDoenca("10", "01/12/2023", "31/01/2024", "Default"), 17);
    EXPECT_EQ(dac->RecuperaDiasAuxilioDoenca("10", "01/01/2023", "31/12/2024", "Default"), 32);
    // An empty date text gives 0 days and no exception.
    EXPECT_EQ(dac->RecuperaDiasAuxilioDoenca("10", "", "31/12/2024", "Default"), 0);
}

TEST_F(Verificacoes, FeriasNoMes)
{
    Executa({
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, ANO_SEGUINTE, MES_SEGUINTE) "
        "values (10, 2024, 3, 1, '20.03.2024', '18.04.2024', 30, 0, 18, 2024, 4)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE) values (11, 2024, 2, 1, '01.02.2024', '29.02.2024', 29, 0, 0)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE) values (11, 2023, 2, 1, '01.02.2023', '28.02.2023', 28, 0, 0)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, ANO_SEGUINTE, MES_SEGUINTE) "
        "values (12, 2023, 12, 1, '20.12.2023', '08.01.2024', 30, 10, 8, 2024, 1)",
        // 1 day of January, the whole of February and 1 day of March, all after
        // January recorded under March.
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, ANO_SEGUINTE, MES_SEGUINTE) "
        "values (13, 2023, 1, 1, '31.01.2023', '01.03.2023', 30, 0, 29, 2023, 3)",
        // No dates: the days recorded for the month of its end.
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, "
        "QT_DIAS_CONCEDIDOS_MES_SEGUINTE, ANO_SEGUINTE, MES_SEGUINTE) values (14, 2024, 5, 1, 20, 0, 5, 2024, 6)",
        // Two fractions: the second starts in the month the first ends in.
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, ANO_SEGUINTE, MES_SEGUINTE) "
        "values (11, 2024, 6, 1, '20.06.2024', '04.07.2024', 15, 0, 4, 2024, 7)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, ANO_SEGUINTE, MES_SEGUINTE) "
        "values (11, 2024, 7, 2, '21.07.2024', '05.08.2024', 16, 0, 5, 2024, 8)",
    });
    // The result is a pair: the vacation days that fall in the month, and the same days after the
    // commercial-month adjustment. The two differ just where February is covered whole, as in
    // "28;30", and turning off the last argument makes them equal again.
    EXPECT_EQ(dac->VerificaFeriasMes("10", "2024", "3", "Default", true), "12;12");
    EXPECT_EQ(dac->VerificaFeriasMes("10", "2024", "4", "Default", true), "18;18");
    EXPECT_EQ(dac->VerificaFeriasMes("10", "2024", "5", "Default", true), "0;0");
    EXPECT_EQ(dac->VerificaFeriasMes("11", "2024", "2", "Default", true), "29;30");
    EXPECT_EQ(dac->VerificaFeriasMes("11", "2024", "2", "Default", false), "29;29");
    EXPECT_EQ(dac->VerificaFeriasMes("11", "2023", "2", "Update", true), "28;30");
    EXPECT_EQ(dac->VerificaFeriasMes("12", "2023", "12", "Default", true), "12;12");   // 30 - 10 sold - 8 in January
    EXPECT_EQ(dac->VerificaFeriasMes("12", "2024", "1", "Default", true), "8;8");
    EXPECT_EQ(dac->VerificaFeriasMes("13", "2023", "1", "Default", true), "1;1");
    EXPECT_EQ(dac->VerificaFeriasMes("13", "2023", "2", "Default", true), "28;30");
    EXPECT_EQ(dac->VerificaFeriasMes("13", "2023", "2", "Default", false), "28;28");
    EXPECT_EQ(dac->VerificaFeriasMes("13", "2023", "3", "Default", true), "1;1");
    EXPECT_EQ(dac->VerificaFeriasMes("13", "2023", "4", "Default", true), "0;0");
    // Without dates the split comes from the recorded figures: 20 granted less 5 of the following
    // month leaves 15 in May, and June gets the 5.
    EXPECT_EQ(dac->VerificaFeriasMes("14", "2024", "5", "Default", true), "15;15");
    EXPECT_EQ(dac->VerificaFeriasMes("14", "2024", "6", "Default", true), "5;5");
    EXPECT_EQ(dac->VerificaFeriasMes("11", "2024", "6", "Default", true), "11;11");
    EXPECT_EQ(dac->VerificaFeriasMes("11", "2024", "7", "Default", true), "15;15");   // 4 of the first, 11 of the second
    EXPECT_EQ(dac->VerificaFeriasMes("11", "2024", "8", "Default", true), "5;5");
    // A month outside 1 to 12 gives "0;0", while a year that is not a number throws.
    EXPECT_EQ(dac->VerificaFeriasMes("10", "2024", "13", "Default", true), "0;0");
    EXPECT_THROW(dac->VerificaFeriasMes("10", "dois mil", "3", "Default", true), Exception);

    // Asks about the month after the one given, and counts only vacations already begun by then.
    // For June 2024 employee 11 gets the 4 July days of the first fraction, not the 11 of the
    // second, which starts in July itself.
    EXPECT_EQ(dac->VerificaFeriasMesSeguinte("10", "2024", "3", "Default"), 18);
    EXPECT_EQ(dac->VerificaFeriasMesSeguinte("12", "2023", "12", "Default"), 8);   // December rolls over
    EXPECT_EQ(dac->VerificaFeriasMesSeguinte("10", "2024", "4", "Default"), 0);
    EXPECT_EQ(dac->VerificaFeriasMesSeguinte("13", "2023", "1", "Default"), 28);   // February, filed under none
    EXPECT_EQ(dac->VerificaFeriasMesSeguinte("13", "2023", "2", "Default"), 1);
    // The vacation begins on 31/01/2023, inside the following month, so it adds nothing here even
    // though January has a vacation day.
    EXPECT_EQ(dac->VerificaFeriasMesSeguinte("13", "2022", "12", "Default"), 0);
    EXPECT_EQ(dac->VerificaFeriasMesSeguinte("14", "2024", "5", "Default"), 5);    // no dates: as recorded
    EXPECT_EQ(dac->VerificaFeriasMesSeguinte("11", "2024", "6", "Default"), 4);
    EXPECT_EQ(dac->VerificaFeriasMesSeguinte("11", "2024", "7", "Default"), 5);
    // A year that is not a number gives 0 here, where VerificaFeriasMes throws.
    EXPECT_EQ(dac->VerificaFeriasMesSeguinte("10", "dois mil", "3", "Default"), 0);

    EXPECT_TRUE(dac->VerificaRegistroFerias("10", "Default"));
    EXPECT_FALSE(dac->VerificaRegistroFerias("99", "Default"));
}

TEST_F(Verificacoes, DiaDeFerias)
{
    Executa({
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS) "
        "values (10, 2024, 3, 1, '20.03.2024', '18.04.2024')",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS) "
        "values (10, 2024, 12, 2, '20.12.2024', '08.01.2025')",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO) values (10, 2024, 6, 1)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS) "
        "values (10, 2024, 5, 1, '25.05.2024', '10.06.2024')",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS) "
        "values (10, 2023, 1, 3, '31.01.2023', '01.03.2023')",
    });
    // The answer is the day itself as text when it is a vacation day of that fraction, and an
    // empty text otherwise.
    struct Caso {
        const char* dia;
        int fracao;
        const char* esperado;
    } casos[] = {
        {"19/03/2024", 1, ""},
        {"20/03/2024", 1, "20/03/2024"},
        {"10/04/2024", 1, "10/04/2024"},   // no row of April: the March one
        {"18/04/2024", 1, "18/04/2024"},
        {"19/04/2024", 1, ""},
        {"25/03/2024", 2, ""},             // another fraction
        {"05/01/2025", 2, "05/01/2025"},   // January looks at December of the year before
        {"05/06/2024", 1, "05/06/2024"},   // June's row has no dates: May's is tested
        {"15/02/2023", 3, "15/02/2023"},
        {"01/03/2023", 3, "01/03/2023"},   // begun two months before, over the whole of February
        {"02/03/2023", 3, ""},
        {"30/01/2023", 3, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dia);
        // Half a day is added to each date. The time has to be dropped before comparing, or noon
        // of 18/04/2024 would fall after the end date stored for that day.
        EXPECT_EQ(dac->ChecaDiaFerias("10", D(c.dia) + 0.5, c.fracao, "Default"), c.esperado);
    }
}

// Every vacation row counts in a month by its dates, whatever month it is filed
// under: a fraction running into the month in which the same fraction of the next
// period starts (employee 10), and a row whose following-month columns hold 0
// (employee 11, as imported rows can).
TEST_F(Verificacoes, FeriasDeCadaMesPelasDatas)
{
    // The first row grants 20 days with 5 sold, so its 15 days are 12 in March and 3 in April. The
    // second adds 11 days in April and 4 in May. Employee 11 has zeros in the following-month
    // columns, and the 18 days of April can come from the dates alone.
    Executa({
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, ANO_SEGUINTE, MES_SEGUINTE) "
        "values (10, 2025, 3, 1, '20.03.2025', '03.04.2025', 20, 5, 3, 2025, 4)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, ANO_SEGUINTE, MES_SEGUINTE) "
        "values (10, 2025, 4, 1, '20.04.2025', '04.05.2025', 15, 0, 4, 2025, 5)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, ANO_SEGUINTE, MES_SEGUINTE) "
        "values (11, 2024, 3, 1, '20.03.2024', '18.04.2024', 30, 0, 0, 0, 0)",
    });
    struct Caso {
        const char *matricula, *ano, *mes, *dias;
    } casos[] = {
        {"10", "2025", "3", "12;12"}, {"10", "2025", "4", "14;14"},   // 3 of the first, 11 of the second
        {"10", "2025", "5", "4;4"},   {"10", "2025", "6", "0;0"},
        {"11", "2024", "3", "12;12"}, {"11", "2024", "4", "18;18"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dac->VerificaFeriasMes(c.matricula, c.ano, c.mes, "Default", true), c.dias)
            << c.matricula << " " << c.mes << "/" << c.ano;

    // The first fraction's last days, filed under March, are vacation also once
    // the next period's first fraction is filed under April.
    const struct {
        // 4 April lies between the two rows and must be refused, so the end of the first and the
        // start of the second are both respected. The last entry asks for a fraction that has no
        // row.
        const char* dia;
        int fracao;
        const char* esperado;
    } dias[] = {
        {"02/04/2025", 1, "02/04/2025"}, {"03/04/2025", 1, "03/04/2025"}, {"04/04/2025", 1, ""},
        {"25/04/2025", 1, "25/04/2025"}, {"02/05/2025", 1, "02/05/2025"}, {"05/05/2025", 1, ""},
        {"02/04/2025", 2, ""},
    };
    for (const auto& d : dias)
        EXPECT_EQ(dac->ChecaDiaFerias("10", D(d.dia), d.fracao, "Update"), d.esperado) << d.dia << " " << d.fracao;
}

TEST_F(Verificacoes, FeriadosNacionaisEMunicipais)
{
    Executa({"insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) "
             "values (0, 2024, 2, 13, 'Movel', 'Carnaval', '13.02.2024')",
             "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) "
             "values (25, 2024, 5, 30, 'Movel', 'Corpus Christi', '30.05.2024')"});
    // A municipality's id is matched on its own: Christmas is true under 0 and false under 25, so
    // a caller who wants both kinds has to ask twice. Fixed rows hold for any year, while the
    // inserted dated rows hold for their own date.
    struct Caso {
        const char* municipio;
        const char* dia;
        bool feriado;
    } casos[] = {
        {"0", "25/12/2023", true},
        {"0", "25/12/2031", true},
        {"x", "25/12/2031", true},     // not a number: the national ones
        {"0", "29/03/2024", true},     // Good Friday
        {"25", "29/03/2024", false},   // only under the national id
        {"0", "12/02/2024", false},
        {"0", "13/02/2024", true},     // registered for that year only
        {"0", "11/02/2025", false},
        {"0", "25/01/2024", false},    // São Paulo's anniversary
        {"25", "25/01/2024", true},
        {"25", "30/05/2024", true},
        {"25", "25/12/2024", false},   // national rows are not the municipality's
        // 20 November: national from 2024; São Paulo keeps its own fixed row.
        {"0", "20/11/2023", false},
        {"0", "20/11/2024", true},
        {"0", "20/11/2099", true},
        {"25", "20/11/2023", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.municipio) + " " + c.dia);
        EXPECT_EQ(dac->VerificaFeriado(c.municipio, D(c.dia), "Default"), c.feriado);
    }
}

TEST_F(Verificacoes, DomingosEFeriadosDoMes)
{
    // A day that is a holiday twice over (national and municipal, or Good Friday
    // also registered as a row) is still one holiday.
    Executa({"insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) "
             "values (25, 2024, 5, 30, 'Movel', 'Corpus Christi', '30.05.2024')",
             "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) "
             "values (25, 4000, 5, 1, 'Fixo', 'Dia do Trabalho', '01.05.4000')",
             "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) "
             "values (0, 2024, 3, 29, 'Movel', 'Paixão de Cristo', '29.03.2024')"});
    // The pair is the number of Sundays and the number of holidays on other days, so no day is
    // counted twice. Unlike VerificaFeriado, a municipality here gets the national holidays added
    // to its own: May 2024 gives 1 May, filed under both ids but counted once, and 30 May. A
    // municipality that is not a number counts the national ones alone.
    struct Caso {
        const char* municipio;
        int ano, mes;
        const char* esperado;
    } casos[] = {
        {"0", 2024, 4, "4;0"},    // Tiradentes on a Sunday counts as a Sunday
        {"0", 2024, 3, "5;1"},    // Good Friday
        {"0", 2024, 1, "4;1"},
        {"25", 2024, 1, "4;2"},   // plus São Paulo's anniversary
        {"25", 2024, 5, "4;2"},   // Labour Day and a dated municipal holiday
        {"0", 2024, 5, "4;1"},
        {"0", 2024, 2, "4;0"},
        {"abc", 2023, 12, "5;1"},
        {"25", 2024, 3, "5;1"},
        // 20 November counts from 2024 only, and once where the city keeps it too.
        {"0", 2023, 11, "4;2"},
        {"0", 2024, 11, "4;3"},
        {"25", 2024, 11, "4;3"},
        {"25", 2023, 11, "4;3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.municipio) + " " + std::to_string(c.ano) + "/" + std::to_string(c.mes));
        EXPECT_EQ(dac->RetornaDomingosFeriados(c.municipio, c.ano, c.mes, "Update"), c.esperado);
    }
}

TEST_F(Verificacoes, VetoresDeFeriados)
{
    Executa({"insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) "
             "values (25, 2024, 5, 30, 'Movel', 'Corpus Christi', '30.05.2024')",
             "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) "
             "values (25, 2024, 2, 13, 'Movel', 'Carnaval', '13.02.2024')"});
    // The dates come in ascending order. 2024 has nine and 2023 eight, the difference being 20
    // November, national from 2024 on.
    const TVetorFeriados nacionais = dac->VetorFeriadosNacionais(2024, "Default");
    ASSERT_EQ(nacionais.size(), 9u);
    EXPECT_EQ(DateToStr(nacionais.front()), "01/01/2024");
    EXPECT_EQ(DateToStr(nacionais[7]), "20/11/2024");
    EXPECT_EQ(DateToStr(nacionais.back()), "25/12/2024");
    EXPECT_EQ(dac->VetorFeriadosNacionais(2023, "Default").size(), 8u);
    // Returns the municipality's dated rows of the year, sorted: May was inserted first and
    // February comes out first. Its fixed holidays, such as 25 January, are not in the vector, so
    // this list is not the full set that VerificaFeriado recognises.
    const TVetorFeriados regionais = dac->VetorFeriadosRegionais("25", 2024, "Default");
    ASSERT_EQ(regionais.size(), 2u);
    EXPECT_EQ(DateToStr(regionais[0]), "13/02/2024");
    EXPECT_EQ(DateToStr(regionais[1]), "30/05/2024");
    // Empty for 2023 although 20/11/2023 is a holiday of this municipality, because that one is a
    // fixed row.
    EXPECT_TRUE(dac->VetorFeriadosRegionais("25", 2023, "Default").empty());
}

} // namespace
