/*
 * These tests run the job function register on a prepared database, through its buttons and
 * fields, and compare the messages, the dataset and the FUNCAO table. The fixture opens one window
 * for each test, and Inclui performs a whole insertion up to the save without judging the outcome.
 * The key is typed by the user, so duplicates are possible and must be refused, and function 1
 * can't be deleted.
 */
#include "tests/registers/bancolistas.h"
#include "registers/cadastros/cadastrarfuncao.h"
#include "shell/controles/bzdbgrid.h"
#include <QToolButton>

namespace {

class CadastroFuncoes : public BancoListas {
protected:
    void SetUp() override
    {
        BancoListas::SetUp();
        f = TfzForm::Cria<TfCadastrarFuncao>();
        f->Show();
        Processa();
    }
    void TearDown() override
    {
        // The window is deleted before the base is torn down, the reverse of the set-up, as it
        // works on the database the base prepared.
        delete f;
        BancoListas::TearDown();
    }
    // Empty arguments are how the callers provoke a refusal. When the description is missing the
    // record stays in dsInsert, and the caller has to cancel it.
    void Inclui(const QString& id, const QString& descricao, const QString& cbo)
    {
        QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
        Digita(f->edIdFuncao, id);
        Digita(f->edDescricao, descricao);
        Digita(f->edCbo, cbo);
        QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    }

    TfCadastrarFuncao* f = nullptr;
};

} // namespace

TEST_F(CadastroFuncoes, ChaveDigitadaGravaEDuplicadaRecusada)
{
    TADQuery* q = f->DataSet();
    const QString funcoes = Le("select count(*) from FUNCAO");
    ASSERT_EQ(q->RecordCount(), funcoes.toInt());
    EXPECT_EQ(f->windowTitle(), "Cadastrar Função");

    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    EXPECT_FALSE(f->edIdFuncao->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), f->edIdFuncao);
    // This insertion only shows that the key can be typed; it is cancelled so that Inclui starts
    // from a clean state.
    QTest::mouseClick(f->btnCancelar, Qt::LeftButton);

    Inclui("50", "Jardineiro", "6220-10");
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select DESCRICAO || ';' || CBO from FUNCAO where ID_FUNCAO = 50"), "Jardineiro;6220-10");
    // After the save the dataset stands on the new record, and its key is locked again.
    EXPECT_EQ(q->FieldByName("ID_FUNCAO")->AsInteger(), 50);
    EXPECT_TRUE(f->edIdFuncao->isReadOnly());

    // Key 2 is taken: the unchanged description shows that the save did not overwrite the existing
    // function.
    Inclui("2", "Outra", "");
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Registro duplicado!"});
    EXPECT_EQ(Le("select DESCRICAO from FUNCAO where ID_FUNCAO = 2"), "Empregado Larivesco nos Serviços Gerais");

    // Messages accumulate, so the duplicate's one is dropped before the next exact comparison.
    SeamTeste().chamadas.clear();
    Inclui("51", "", "");
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"O campo \"Descrição\" deve conter valor!"});
    EXPECT_EQ(q->State(), dsInsert);
    QTest::mouseClick(f->btnCancelar, Qt::LeftButton);

    // Altering keeps the key.
    ASSERT_TRUE(q->Locate("ID_FUNCAO", 50));
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    EXPECT_TRUE(f->edIdFuncao->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), f->edDescricao);
    Digita(f->edDescricao, "Jardineiro de Residência");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Le("select DESCRICAO from FUNCAO where ID_FUNCAO = 50"), "Jardineiro de Residência");
}

TEST_F(CadastroFuncoes, FuncaoUmNaoSeExcluiAsOutrasComConfirmacao)
{
    TADQuery* q = f->DataSet();
    const QString antes = Le("select count(*) from FUNCAO");
    ASSERT_TRUE(q->Locate("ID_FUNCAO", 1));
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"A função Empregado Larivesco não pode ser excluída!"});
    // The refusal comes with one beep and without a question, so no answer is queued for it.
    EXPECT_EQ(SeamTeste().Contagem("bipe"), 1);
    EXPECT_EQ(Le("select count(*) from FUNCAO where ID_FUNCAO = 1"), "1");
    EXPECT_EQ(Le("select count(*) from FUNCAO"), antes);

    SeamTeste().chamadas.clear();
    ASSERT_TRUE(q->Locate("ID_FUNCAO", 10));
    SeamTeste().respostas = {plat::mrYes};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Eliminar o registro?"});
    EXPECT_EQ(Le("select count(*) from FUNCAO where ID_FUNCAO = 10"), "0");
    // The window's own list must lose the row too, not just the table.
    EXPECT_EQ(q->RecordCount(), antes.toInt() - 1);
}
