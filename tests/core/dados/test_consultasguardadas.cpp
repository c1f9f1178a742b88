#include "banconovo.h"
#include "core/dados/fbcliente.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "testutil.h"
#include <gtest/gtest.h>

// The readers a calculation runs for every employee bind their values and keep
// the prepared statement on the attachment: the same answers as the text with
// the values written in, without parsing the text again, and never an answer
// from a statement prepared before a change of the tables it reads.

namespace {

class ConsultasGuardadas : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
    }
    static void Grava(TfDAC& d, const QString& sql)
    {
        d.StartUpdateTransaction();
        d.ComandoExecute(sql, "Update");
        d.CommitUpdateTransaction();
    }
};

} // namespace

TEST_F(ConsultasGuardadas, MesmoTextoComOutrosValoresNaoEPreparadoDeNovo)
{
    TfDAC d;
    const QString sql = "select DESCRICAO, CBO from FUNCAO where ID_FUNCAO = ?";
    const QString escrito = d.ComandoSelectExt("select DESCRICAO, CBO from FUNCAO where ID_FUNCAO = 1", "Default");
    ASSERT_FALSE(escrito.isEmpty());
    EXPECT_EQ(d.ComandoSelectExt(sql, {1}, "Default"), escrito);

    const quint64 antes = fb::Instrucao::Preparacoes();
    EXPECT_EQ(d.ComandoSelectExt(sql, {1}, "Default"), escrito);
    EXPECT_EQ(d.ComandoSelectExt(sql, {30000}, "Default"), "");
    // On the update transaction, and in the next module served by the same attachment.
    d.StartUpdateTransaction();
    EXPECT_EQ(d.ComandoSelectExt(sql, {1}, "Update"), escrito);
    d.CommitUpdateTransaction();
    EXPECT_EQ(fb::Instrucao::Preparacoes(), antes);
}

TEST_F(ConsultasGuardadas, ValorNuloEDataLigadosComoNoTexto)
{
    TfDAC d;
    Grava(d, "create table T_DATAS (ID integer not null, DATA date)");
    Grava(d, "insert into T_DATAS values (1, '01.03.2025')");
    const QString sql = "select count(*) from T_DATAS where ID = ? and DATA <= ?";
    struct Caso {
        QVariant data;
        int linhas;
    } casos[] = {
        {DeQDate(QDate(2025, 3, 1)), 1},    // the day itself
        {DeQDate(QDate(2025, 2, 28)), 0},   // the day before
        {QVariant(), 0},                    // an invalid date goes as null: no row, as "<= null"
    };
    for (const Caso& c : casos) EXPECT_EQ(d.ComandoSelectInt(sql, {1, c.data}, "Default"), c.linhas);
    EXPECT_EQ(d.ComandoSelect("select DESCRICAO from FUNCAO where ID_FUNCAO = cast(? as integer)", {70000}, "Default"),
              "");
}

TEST_F(ConsultasGuardadas, MudancaDeTabelaEmOutroModuloNaoUsaAGuardada)
{
    TfDAC d;
    Grava(d, "create table T_GUARDADA (ID integer not null primary key, A integer)");
    Grava(d, "insert into T_GUARDADA values (1, 10)");
    const QString sql = "select * from T_GUARDADA where ID = ?";
    EXPECT_EQ(d.ComandoSelectExt(sql, {1}, "Default"), "1;10");
    EXPECT_EQ(d.ADConnection->Nativa()->QuantidadeGuardadas(), 1);
    {
        TfDAC outro;
        outro.StartUpdateTransaction();
        outro.ComandoExecute("alter table T_GUARDADA add B integer", "Update");
        // Freed before the change runs.
        EXPECT_EQ(d.ADConnection->Nativa()->QuantidadeGuardadas(), 0);
        outro.CommitUpdateTransaction();
        Grava(outro, "update T_GUARDADA set B = 20");
    }
    EXPECT_EQ(d.ComandoSelectExt(sql, {1}, "Default"), "1;10;20");
    EXPECT_EQ(d.ADConnection->Nativa()->QuantidadeGuardadas(), 1);
}

// A save run once per employee keeps its writes prepared too: each goes into the
// transaction of its turn (a rollback undoes only that one), the bound values are
// stored as the text with them written in would store them, and a change of the
// table frees the kept write before it runs.
TEST_F(ConsultasGuardadas, GravacaoGuardadaServeCadaTransacao)
{
    TfDAC d;
    Grava(d, "create table T_GRAVADA (ID integer not null primary key, VALOR numeric(15,2), NOME varchar(20), "
             "DATA date)");
    const QString sql = "update or insert into T_GRAVADA (ID, VALOR, NOME, DATA) values (?, ?, ?, ?)";
    auto grava = [&](int id, bool confirma) {
        d.StartUpdateTransaction();
        std::unique_ptr<TADQuery> q;
        d.InstanciaQuery(q, "Update", true);
        q->SetSQLText(sql);
        q->Parametros = {id, QStringLiteral("1518.37"), QStringLiteral("Ana d'Ávila"), DeQDate(QDate(2025, 4, 7))};
        q->Reutiliza = true;
        q->ExecSQL();
        confirma ? d.CommitUpdateTransaction() : d.RollbackUpdateTransaction();
    };
    grava(1, true);
    const quint64 antes = fb::Instrucao::Preparacoes();
    grava(2, false);
    grava(3, true);
    EXPECT_EQ(fb::Instrucao::Preparacoes(), antes);
    Grava(d, "insert into T_GRAVADA values (9, 1518.37, 'Ana d''Ávila', '07.04.2025')");
    EXPECT_EQ(d.ComandoSelect("select list(ID, ',') from (select ID from T_GRAVADA order by ID)", "Default"), "1,3,9");
    const QString colunas = "select VALOR, NOME, DATA from T_GRAVADA where ID = ";
    EXPECT_EQ(d.ComandoSelectExt(colunas + "3", "Default"), d.ComandoSelectExt(colunas + "9", "Default"));

    Grava(d, "alter table T_GRAVADA add EXTRA integer");
    grava(4, true);
    EXPECT_EQ(d.ComandoSelectInt("select count(*) from T_GRAVADA where ID = 4 and EXTRA is null", "Default"), 1);
}
