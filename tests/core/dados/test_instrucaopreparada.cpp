#include "banconovo.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "core/dados/uxdac.h"
#include "testutil.h"
#include <gtest/gtest.h>

// A statement prepared once and run many times with bound values, across the
// life of its transaction.

namespace {

class InstrucaoPreparada : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        dac = std::make_unique<TfDAC>();
    }
    QString Descricoes()
    {
        TfDAC outro;
        QStringList r;
        auto q = outro.GetSelectDataSet("select ID_FUNCAO, DESCRICAO from FUNCAO where ID_FUNCAO > 200 order by 1",
                                        "Default");
        for (q->First(); !q->Eof(); q->Next()) r << q->Fields(0)->AsString() + "=" + q->Fields(1)->AsString();
        return r.join(u';');
    }
    std::unique_ptr<TfDAC> dac;
};

} // namespace

TEST_F(InstrucaoPreparada, ValoresLigadosNuncaEntramNoTexto)
{
    dac->StartUpdateTransaction();
    TADInstrucaoPreparada grava(dac->ADUpdateTransaction,
                                "update or insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (?, ?) matching (ID_FUNCAO)");
    EXPECT_EQ(grava.Executa({201, "D'Ávila"}), 1);
    EXPECT_EQ(grava.Executa({202, "x'); delete from FUNCAO; --"}), 1);
    EXPECT_EQ(grava.Executa({201, "Copeira"}), 1);
    dac->CommitUpdateTransaction();
    EXPECT_EQ(Descricoes(), "201=Copeira;202=x'); delete from FUNCAO; --");
}

TEST_F(InstrucaoPreparada, SobreviveAoFimDaTransacaoEAPromocao)
{
    dac->StartUpdateTransaction();
    TADInstrucaoPreparada le(dac->ADUpdateTransaction, "select DESCRICAO from FUNCAO where ID_FUNCAO = ?");
    TADInstrucaoPreparada grava(dac->ADUpdateTransaction, "insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (?, ?)");
    QVector<QVariant> linha;
    // Prepared on a read-only engine transaction, which the insert then replaces by a writing one.
    EXPECT_FALSE(le.PrimeiraLinha({201}, linha));
    grava.Executa({201, "Copeira"});
    ASSERT_TRUE(le.PrimeiraLinha({201}, linha));
    EXPECT_EQ(linha.value(0).toString(), "Copeira");
    dac->CommitUpdateTransaction();

    // A new transaction: both run again; the rollback takes only its own row.
    dac->StartUpdateTransaction();
    grava.Executa({202, "Babá"});
    ASSERT_TRUE(le.PrimeiraLinha({202}, linha));
    dac->RollbackUpdateTransaction();
    EXPECT_EQ(Descricoes(), "201=Copeira");

    // A failing run leaves the statement usable.
    dac->StartUpdateTransaction();
    EXPECT_THROW(grava.Executa({201, "repetida"}), ErroBanco);
    grava.Executa({203, "Motorista"});
    dac->CommitUpdateTransaction();
    EXPECT_EQ(Descricoes(), "201=Copeira;203=Motorista");
}

// One statement run with texts of every length its columns take, none, and one too
// long: each row keeps exactly its own values, the long one is refused with the
// engine's word and the runs after it go on.
TEST_F(InstrucaoPreparada, TextosDeTamanhosDiferentesENulosNaMesmaInstrucao)
{
    dac->StartUpdateTransaction();
    TADInstrucaoPreparada grava(
        dac->ADUpdateTransaction,
        "update or insert into FUNCAO (ID_FUNCAO, DESCRICAO, CBO) values (?, ?, ?) matching (ID_FUNCAO)");
    const QString cheia(50, u'é');
    EXPECT_EQ(grava.Executa({201, "A", "5121"}), 1);
    EXPECT_EQ(grava.Executa({202, cheia, "5121-05"}), 1);
    EXPECT_EQ(grava.Executa({203, QVariant(), QVariant()}), 1);
    EXPECT_THROW(grava.Executa({204, cheia + u'x', "1"}), std::exception);
    EXPECT_EQ(grava.Executa({205, "", "9"}), 1);
    EXPECT_EQ(grava.Executa({206, "Bá", "12"}), 1);
    dac->CommitUpdateTransaction();

    TfDAC outro;
    auto q = outro.GetSelectDataSet("select ID_FUNCAO, DESCRICAO, CBO, DESCRICAO is null, CBO is null from FUNCAO "
                                    "where ID_FUNCAO > 200 order by 1",
                                    "Default");
    QStringList linhas;
    for (q->First(); !q->Eof(); q->Next())
        linhas << QStringLiteral("%1|%2|%3|%4%5")
                      .arg(q->Fields(0)->AsString(), q->Fields(1)->AsString(), q->Fields(2)->AsString().trimmed())
                      .arg(q->Fields(3)->AsInteger())
                      .arg(q->Fields(4)->AsInteger());
    EXPECT_EQ(linhas, QStringList({"201|A|5121|00", "202|" + cheia + "|5121-05|00", "203|||11", "205||9|00",
                                   "206|Bá|12|00"}));
}
