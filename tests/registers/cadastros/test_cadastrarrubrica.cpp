/*
 * Works the pay-item window with mouse and keys, then reads the RUBRICA table through the
 * fixture's own data module, so the values compared come from the database and not from the
 * screen. Each test opens the window with AbreRubricas, adds an item by hand or through Inclui,
 * and checks the stored row with Linha. Where nothing may change, Assinatura is taken before and
 * after and the two are compared. Message texts are checked too, and the message record has to be
 * cleared between steps or earlier texts would be counted again.
 */
#include "tests/registers/cadastrosteste.h"
#include "registers/cadastros/cadastrarrubrica.h"
#include "shell/controles/bzdbgrid.h"
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

class CadastroRubrica : public BancoCadastros {
protected:
    // Abre lists the window in janelas and TearDown deletes it, so a test needs no delete of its
    // own.
    TfCadastrarRubrica* AbreRubricas()
    {
        auto* f = Abre<TfCadastrarRubrica>();
        EXPECT_TRUE(f->DataSet()->Active());
        return f;
    }
    // The four flags are joined without a separator, in the order INSS, IRRF, FGTS, RESCISAO:
    // "SSSN" means the first three on and the last off. A deleted item gives an empty text.
    QString Linha(const QString& codigo)
    {
        return Le("select ID_GRUPO || ';' || ID_SUBGRUPO || ';' || DESCRICAO || ';' || IC_INSS || IC_IRRF || IC_FGTS "
                  "|| IC_RESCISAO from RUBRICA where ID_RUBRICA = '" + codigo + "'");
    }
    // Row count plus a sum of row hashes, which does not depend on the order the rows are read in.
    // The modulus keeps each term small. Only the columns listed here are covered, so a change in
    // another column would go unnoticed.
    QString Assinatura()
    {
        return Le("select count(*) || ';' || sum(mod(hash(ID_GRUPO || ID_SUBGRUPO || ID_RUBRICA || DESCRICAO || "
                  "IC_INSS || IC_IRRF || IC_FGTS || IC_RESCISAO), 1000000007)) from RUBRICA");
    }
    // A new pay item typed and saved as the user does.
    void Inclui(TfCadastrarRubrica* f, const QString& descricao, bool debito = false)
    {
        QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
        // A failed ASSERT leaves this helper but not the test that called it, so callers check the
        // saved row themselves.
        ASSERT_EQ(f->DataSet()->State(), dsInsert);
        // The list starts on the user's credit, and one step down is the user's debit.
        if (debito) QTest::keyClick(f->edIdGrupo, Qt::Key_Down);
        Digita(f->edDescricao, descricao);
        QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    }
};

} // namespace

TEST_F(CadastroRubrica, CreditoDoUsuarioRecebeSubgrupo101EOSeguinte102)
{
    auto* f = AbreRubricas();
    EXPECT_EQ(f->windowTitle(), "Cadastrar Rubrica");
    EXPECT_EQ(f->KeyNames(), "ID_GRUPO;ID_SUBGRUPO");
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    // Defaults of a new pay item: a credit of the user bearing INSS, IRRF and FGTS.
    EXPECT_EQ(f->edIdGrupo->currentText(), "Crédito (Usuário)");
    EXPECT_TRUE(f->edIdGrupo->isEnabled());
    // The subgroup cannot be typed: its number is given on saving.
    EXPECT_TRUE(f->edIdSubgrupo->isReadOnly());
    EXPECT_TRUE(f->chkIncideINSS->isChecked() && f->chkIncideIRRF->isChecked() && f->chkIncideFGTS->isChecked());
    EXPECT_FALSE(f->chkIncideRescisao->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), f->edIdGrupo);
    Digita(f->edDescricao, "Prêmio Assiduidade");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "");
    // The item's code is the group, a point and the subgroup: group 3 with subgroup 101 gives
    // 3.101.
    EXPECT_EQ(Linha("3.101"), "3;101;Prêmio Assiduidade;SSSN");
    EXPECT_EQ(f->DataSet()->State(), dsBrowse);
    // The group can be chosen while inserting and is locked again once the row is saved.
    EXPECT_FALSE(f->edIdGrupo->isEnabled());
    // The grid stands on the saved row.
    EXPECT_EQ(f->DataSet()->FieldByName("ID_RUBRICA")->AsString(), "3.101");

    Inclui(f, "Gratificação Natal");
    EXPECT_EQ(Linha("3.102"), "3;102;Gratificação Natal;SSSN");
}

TEST_F(CadastroRubrica, DebitoDoUsuarioNaoTemIncidencias)
{
    auto* f = AbreRubricas();
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    QTest::keyClick(f->edIdGrupo, Qt::Key_Down);
    EXPECT_EQ(f->edIdGrupo->currentText(), "Débito (Usuário)");
    Marca(f->chkIncideRescisao);
    // All four boxes are on before saving, so the three N in the stored row come from the save
    // itself: for a debit it drops INSS, IRRF and FGTS and keeps the termination flag.
    for (QCheckBox* c : {f->chkIncideINSS, f->chkIncideIRRF, f->chkIncideFGTS, f->chkIncideRescisao})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    Digita(f->edDescricao, "Adiantamento");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "");
    // Group 4 holds 4.001 to 4.100: the first debit of the user is 4.101.
    EXPECT_EQ(Linha("4.101"), "4;101;Adiantamento;NNNS");
}

TEST_F(CadastroRubrica, RubricasDoSistemaNaoSaoAlteradasNemExcluidas)
{
    auto* f = AbreRubricas();
    const QString antes = Assinatura();
    struct Caso {
        int grupo, subgrupo;
        // A pointer to member lets the table name a button before it is tied to a window; it is
        // applied to f at the click.
        QToolButton* TfCadastrarRubrica::*botao;
        const char* mensagem;
    };
    // Groups 1, 2 and 8 are refused as a whole. Groups 3 and 4 also hold the user's items, so
    // there the subgroup decides: 4.100 is still protected, while 4.101 belongs to the user.
    const Caso casos[] = {
        {3, 99, &TfCadastrarRubrica::btnAlterar, "Essa rubrica do grupo 3 não pode ser alterada!"},
        {1, 1, &TfCadastrarRubrica::btnExcluir, "O grupo 1 não pode ser manipulado pelo usuário!"},
        {4, 100, &TfCadastrarRubrica::btnExcluir, "Essa rubrica do grupo 4 não pode ser alterada!"},
        {2, 1, &TfCadastrarRubrica::btnAlterar, "O grupo 2 não pode ser manipulado pelo usuário!"},
        {8, 3, &TfCadastrarRubrica::btnExcluir, "O grupo 8 não pode ser manipulado pelo usuário!"},
    };
    for (const Caso& c : casos) {
        SeamTeste().chamadas.clear();
        // The buttons act on the current row, so a failed search must stop the test before it
        // edits or deletes some other item.
        ASSERT_TRUE(f->DataSet()->Locate("ID_GRUPO;ID_SUBGRUPO", {c.grupo, c.subgrupo})) << c.grupo << "." << c.subgrupo;
        QTest::mouseClick(f->*c.botao, Qt::LeftButton);
        // The protection is said once, and no confirmation is asked.
        EXPECT_EQ(Mensagens(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f->DataSet()->State(), dsBrowse);
        EXPECT_TRUE(f->btnIncluir->isEnabled());
    }
    EXPECT_EQ(Assinatura(), antes);
}

TEST_F(CadastroRubrica, RubricaDoUsuarioEhAlteradaEExcluida)
{
    auto* f = AbreRubricas();
    Inclui(f, "Prêmio");
    ASSERT_EQ(Linha("3.101"), "3;101;Prêmio;SSSN");

    // No search is needed first: the dataset still stands on the item just saved.
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    ASSERT_EQ(f->DataSet()->State(), dsEdit);
    EXPECT_FALSE(f->edIdGrupo->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->edDescricao);
    Digita(f->edDescricao, "Prêmio Produtividade");
    // The click toggles the box. FGTS is on by default, so it goes off and SSSN becomes SSNN.
    Marca(f->chkIncideFGTS);
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Linha("3.101"), "3;101;Prêmio Produtividade;SSNN");

    // The answer must be queued before the click, because the question is asked while the click is
    // being handled.
    SeamTeste().respostas = {plat::mrYes};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "Eliminar o registro?");
    EXPECT_EQ(Le("select count(*) from RUBRICA where ID_GRUPO = 3 and ID_SUBGRUPO = 101"), "0");
    EXPECT_EQ(Le("select count(*) from RUBRICA where ID_GRUPO in (3, 4) and ID_SUBGRUPO > 100"), "0");
}

TEST_F(CadastroRubrica, RubricaComLancamentosNaoEhExcluida)
{
    auto* f = AbreRubricas();
    Inclui(f, "Comissão");
    // Written through the test's data module while the window stays open, so the refusal below
    // depends on movements the window did not create itself.
    Executa({"insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO) values (1, 'Maria Souza', 'BA')",
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO) "
             "values (10, 'Ana', 1, 1, '01.02.2023', 'A')",
             "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, VR_MOVIMENTO, ID_RUBRICA, DESCRICAO, DC, TRIBUTACAO) "
             "values (10, 1, 150, '3.101', 'Comissão', 'C', 'SSS')"});
    ASSERT_EQ(f->DataSet()->FieldByName("ID_RUBRICA")->AsString(), "3.101");
    SeamTeste().chamadas.clear();
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "A rubrica possui lançamentos e não pode ser excluída!");
    EXPECT_EQ(Linha("3.101"), "3;101;Comissão;SSSN");

    // Once its movements are gone it can be deleted.
    Executa({"delete from MOVIMENTO"});
    SeamTeste().chamadas.clear();
    // No answer is queued in this test, and the row is still expected to go.
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "Eliminar o registro?");
    EXPECT_EQ(Linha("3.101"), "");
}

TEST_F(CadastroRubrica, GrupoDoSistemaOuDescricaoVaziaNaoSalvam)
{
    auto* f = AbreRubricas();
    const QString antes = Assinatura();
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    // Up from "Crédito (Usuário)": "Débito (Sistema)".
    QTest::keyClick(f->edIdGrupo, Qt::Key_Up);
    // A valid description leaves the group as the one reason for refusal.
    Digita(f->edDescricao, "Tentativa");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "O grupo 2 não pode ser manipulado pelo usuário!");
    // A refused save stays in insert mode with the focus on the field at fault, so the user can
    // correct it and save again.
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(QApplication::focusWidget(), f->edIdGrupo);

    SeamTeste().chamadas.clear();
    // Back to the user's credit, so that now the description alone is wrong.
    QTest::keyClick(f->edIdGrupo, Qt::Key_Down);
    Digita(f->edDescricao, "");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "O campo \"Descrição\" deve conter valor!");
    EXPECT_EQ(f->DataSet()->State(), dsInsert);

    QTest::mouseClick(f->btnCancelar, Qt::LeftButton);
    EXPECT_EQ(f->DataSet()->State(), dsBrowse);
    EXPECT_FALSE(f->edIdGrupo->isEnabled());
    // Neither the two refused saves nor the cancelled insert left a row behind.
    EXPECT_EQ(Assinatura(), antes);
}
