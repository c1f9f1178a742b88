/*
 * These tests cover the municipality register: inserting, altering and deleting through the
 * window, and the restoring of seed data that happens as it opens. The restoring is triggered by
 * the absence of municipality 0 and adds what is missing without touching the user's rows. Most of
 * these tests change the tables first, open the window and then compare counts or the fingerprints
 * given by Municipios and Feriados. The last one makes the restoring fail and expects neither a
 * window nor any change.
 */
#include "tests/registers/cadastrosteste.h"
#include "registers/cadastros/cadastrarmunicipio.h"
#include "registers/janelasregistros.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "platform/excecao.h"
#include <QComboBox>
#include <QToolButton>

namespace {

class CadastroMunicipio : public BancoCadastros {
protected:
    // A fingerprint of the whole table: count, lowest and highest id, and a sum of row hashes that
    // does not depend on row order. The mod keeps each term small enough for the sum not to
    // overflow. Without the coalesce a null CO_IBGE would make its row's text null, and sum would
    // skip that row.
    QString Municipios()
    {
        return Le("select count(*) || ';' || min(ID_MUNICIPIO) || ';' || max(ID_MUNICIPIO) || ';' || "
                  "sum(mod(hash(ID_MUNICIPIO || NOME || UF || CEP || coalesce(CO_IBGE, '')), 1000000007)) "
                  "from MUNICIPIO");
    }
    // The same kind of fingerprint for the holidays, built from each row's key, kind, name and
    // date, so that a changed name shows even when the count stays equal.
    QString Feriados()
    {
        return Le("select count(*) || ';' || sum(mod(hash(ID_MUNICIPIO || ANO || MES || DIA || TIPO || NOME || "
                  "DATA), 1000000007)) from FERIADO");
    }
    // Removes a municipality with its holidays.
    void Remove(int id)
    {
        // Holidays refer to their municipality, so they have to be deleted before it.
        Executa({QString("delete from FERIADO where ID_MUNICIPIO = %1").arg(id),
                 QString("delete from MUNICIPIO where ID_MUNICIPIO = %1").arg(id)});
    }
};

} // namespace

TEST_F(CadastroMunicipio, NovoMunicipioRecebeOProximoId)
{
    auto* f = Abre<TfCadastrarMunicipio>();
    EXPECT_EQ(f->windowTitle(), "Cadastrar Município");
    ASSERT_EQ(f->DataSet()->RecordCount(), 28);
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    ASSERT_EQ(f->DataSet()->State(), dsInsert);
    // The user can't type the id; it is the highest one plus one, here 27 + 1 = 28.
    EXPECT_TRUE(f->edIdMunicipio->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), f->edNome);
    Digita(f->edNome, "Feira de Santana");
    QTest::keyClicks(f->edUF, "BA");
    Digita(f->edCEP, "44000000");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "");
    // The seed holds 0 (Brasil) and the 27 capitals.
    EXPECT_EQ(Le("select NOME || ';' || UF || ';' || CEP from MUNICIPIO where ID_MUNICIPIO = 28"),
              "Feira de Santana;BA;44000000");
    EXPECT_EQ(f->DataSet()->FieldByName("ID_MUNICIPIO")->AsInteger(), 28);
    // Stored as its digits, shown as a postal code is written.
    EXPECT_EQ(f->edCEP->text(), "44000-000");
    EXPECT_TRUE(f->edIdMunicipio->isReadOnly());
}

TEST_F(CadastroMunicipio, CamposObrigatoriosENomeDoEstado)
{
    auto* f = Abre<TfCadastrarMunicipio>();
    const QString antes = Municipios();
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    Digita(f->edNome, "Camaçari");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "O campo \"UF\" deve conter valor!");
    EXPECT_EQ(QApplication::focusWidget(), f->edUF);
    // The refused save keeps the insertion open for correction; cancelling it must then leave the
    // table as it was.
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    QTest::mouseClick(f->btnCancelar, Qt::LeftButton);
    EXPECT_EQ(Municipios(), antes);
}

TEST_F(CadastroMunicipio, MunicipioZeroNaoEhAlteradoNemExcluido)
{
    auto* f = Abre<TfCadastrarMunicipio>();
    const QString antes = Municipios() + Feriados();
    ASSERT_TRUE(f->DataSet()->Locate("ID_MUNICIPIO", 0));
    ASSERT_EQ(f->edIdMunicipio->text(), "0");
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "Município 0 não pode ser alterado!");
    // The refusal comes before editing starts, so the dataset is still browsing.
    EXPECT_EQ(f->DataSet()->State(), dsBrowse);
    SeamTeste().chamadas.clear();
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "Município 0 não pode ser excluído!");
    // Both fingerprints are compared because a deletion that got through could take the holidays
    // along with the municipality.
    EXPECT_EQ(Municipios() + Feriados(), antes);

    // Any other municipality is altered and, once without holidays, deleted.
    ASSERT_TRUE(f->DataSet()->Locate("ID_MUNICIPIO", 25));
    SeamTeste().chamadas.clear();
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    ASSERT_EQ(f->DataSet()->State(), dsEdit);
    EXPECT_EQ(QApplication::focusWidget(), f->edNome);
    Digita(f->edNome, "São Paulo (Capital)");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Le("select NOME from MUNICIPIO where ID_MUNICIPIO = 25"), "São Paulo (Capital)");
    Executa({"delete from FERIADO where ID_MUNICIPIO = 25"});
    SeamTeste().respostas = {plat::mrYes};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "Eliminar o registro?");
    EXPECT_EQ(Le("select count(*) from MUNICIPIO where ID_MUNICIPIO = 25"), "0");
}

TEST_F(CadastroMunicipio, SemOMunicipioZeroRepoeSoOQueFalta)
{
    Remove(0);
    Executa({"insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF, CEP, CO_IBGE) "
             "values (28, 'Lauro de Freitas', 'BA', '42700000', '2919207')",
             "insert into FERIADO values (28, 4000, 6, 13, 'Fixo', 'Santo Antônio', '13.06.4000')"});
    // 76 seed rows, less the 8 that went with municipality 0, plus the user's one: 76 - 8 + 1 =
    // 69.
    ASSERT_EQ(Le("select count(*) from FERIADO"), "69");
    auto* f = Abre<TfCadastrarMunicipio>();
    // The 27 capitals, the user's municipality 28 and the restored 0 make 29 rows.
    EXPECT_EQ(Le("select count(*) || ';' || min(ID_MUNICIPIO) || ';' || max(ID_MUNICIPIO) from MUNICIPIO"), "29;0;28");
    // 76 seed holidays, the 8 national ones put back, and the user's one, plus
    // 20 November of every year from 2024 to 2099 (76 dated rows).
    EXPECT_EQ(Le("select count(*) from FERIADO"), "153");
    // Both end years count: 2099 - 2024 + 1 = 76 rows, one for each year.
    EXPECT_EQ(Le("select count(*) || ';' || min(ANO) || ';' || max(ANO) from FERIADO "
                 "where ID_MUNICIPIO = 0 and MES = 11 and DIA = 20"),
              "76;2024;2099");
    EXPECT_EQ(Le("select NOME || ';' || UF from MUNICIPIO where ID_MUNICIPIO = 0"), "Brasil;BR");
    // The filter on the year 4000 leaves out the dated 20 November rows, so just the 8 fixed
    // national holidays are listed.
    EXPECT_EQ(Le("select list(DIA || '/' || MES || ' ' || NOME, ', ') from (select * from FERIADO "
                 "where ID_MUNICIPIO = 0 and ANO = 4000 order by MES, DIA)"),
              "1/1 Ano Novo, 21/4 Tiradentes, 1/5 Dia do Trabalho, 7/9 Independência do Brasil, "
              "12/10 Nossa Senhora Aparecida, 2/11 Finados, 15/11 Proclamação da República, 25/12 Natal");
    EXPECT_EQ(Le("select NOME || ';' || CEP || ';' || trim(CO_IBGE) from MUNICIPIO where ID_MUNICIPIO = 28"),
              "Lauro de Freitas;42700000;2919207");
    EXPECT_EQ(Le("select list(DIA || '/' || MES || ' ' || NOME) from FERIADO where ID_MUNICIPIO = 28"),
              "13/6 Santo Antônio");
    EXPECT_EQ(f->DataSet()->RecordCount(), 29);
}

// Id 27 belonged to a capital and now to a town of the user. The restoring must see the id as
// taken and leave out the capital's holidays too, or the town would receive them.
TEST_F(CadastroMunicipio, MunicipioDoUsuarioComIdDeCapitalNaoGanhaFeriadosDela)
{
    Remove(0);
    Remove(27);
    Executa({"insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF, CEP) values (27, 'Araguaína', 'TO', '77800000')"});
    Abre<TfCadastrarMunicipio>();
    // 28 seed rows, less the two removed, plus the user's town and the restored 0, make 28 again.
    EXPECT_EQ(Le("select count(*) from MUNICIPIO"), "28");
    EXPECT_EQ(Le("select NOME || ';' || CEP from MUNICIPIO where ID_MUNICIPIO = 27"), "Araguaína;77800000");
    EXPECT_EQ(Le("select count(*) from FERIADO where ID_MUNICIPIO = 27"), "0");
    EXPECT_EQ(Le("select count(*) from FERIADO where ID_MUNICIPIO = 0 and ANO = 4000"), "8");
}

// As long as municipality 0 exists nothing is restored, not even its own holidays that were
// deleted, such as those of November here.
TEST_F(CadastroMunicipio, ComOMunicipioZeroNadaMuda)
{
    // A capital the user removed stays removed, a renamed one keeps its name.
    Remove(5);
    Executa({"update MUNICIPIO set NOME = 'Macapá (AP)' where ID_MUNICIPIO = 3",
             "delete from FERIADO where ID_MUNICIPIO = 0 and MES = 11"});
    const QString antes = Municipios() + Feriados();
    Abre<TfCadastrarMunicipio>();
    EXPECT_EQ(Municipios() + Feriados(), antes);
}

TEST_F(CadastroMunicipio, FalhaAoReporDesfazTudoENaoAbreAJanela)
{
    Remove(0);
    // A capital is missing as well, so if the restoring wrote it and kept it despite the failure,
    // the final comparison would show it.
    Remove(5);
    // Brasil can no longer be written: its insert fails, and with it everything.
    Executa({"alter table MUNICIPIO add constraint CK_UF_TESTE check (UF <> 'BR')"});
    const QString antes = Municipios() + Feriados();
    // The windows are registered first because CriaJanela is given only a name.
    RegistraJanelasPadrao();
    RegistraJanelasRegistros();
    try {
        CriaJanela("fCadastrarMunicipio", nullptr);
        ADD_FAILURE() << "the window opened";
    } catch (const Exception& e) {
        // Only the start of the message is fixed here; whatever follows it is not compared.
        EXPECT_TRUE(e.Message().startsWith("Erro ao restaurar os municípios e feriados!")) << e.what();
    }
    // The name must not lead to a window, and no half-built one may remain among the top-level
    // widgets, which the next check looks for.
    EXPECT_EQ(Janela("fCadastrarMunicipio"), nullptr);
    const QWidgetList janelas = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(janelas.begin(), janelas.end(),
                             [](QWidget* w) { return w->objectName() == "fCadastrarMunicipio"; }));
    EXPECT_EQ(Municipios() + Feriados(), antes);
}
