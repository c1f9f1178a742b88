#include "tests/registers/bancojanelas.h"
#include "registers/tabelas/janelastabelas.h"
#include "registers/tabelas/uregistrarsalariominimo.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/registrojanelas.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Selecting everything makes the first key replace the old content, so a second value does not
// append to the first. Taking the focus also ends the edit in the field left behind.
void Digita(QLineEdit* e, const QString& texto)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
}

// setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so it is
// emitted by hand. A missing UF gives -1 and fails here, but ASSERT_GE leaves just this helper:
// the calling test runs on.
void EscolheUF(QComboBox* c, const QString& uf)
{
    const int i = c->findText(uf);
    ASSERT_GE(i, 0) << uf.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

class JanelaSalarioMinimo : public BancoJanelas {
protected:
    TfRegistrarSalarioMinimo* Abre()
    {
        auto* f = TfzForm::Cria<TfRegistrarSalarioMinimo>();
        f->Show();
        QCoreApplication::processEvents();
        return f;
    }
    // BR is not chosen because an insertion already proposes it. Success is not checked here, so
    // the same call serves for the refused duplicate.
    void Inclui(TfRegistrarSalarioMinimo* f, const QString& uf, const QString& data, const QString& valor)
    {
        Clica(f->btnIncluir);
        if (uf != QLatin1String("BR")) EscolheUF(f->edUF, uf);
        Digita(f->edData, data);
        Digita(f->edValor, valor);
        Clica(f->btnSalvar);
    }
    AreaMdiTeste principal;
};

} // namespace

// Takes a national and a state row through inserting, a duplicate, changing and deleting. UF and
// date form the key: open during an insertion, locked after it and while changing.
TEST_F(JanelaSalarioMinimo, NacionalEEstadualPorDataComAnoEMesDaData)
{
    QPointer<TfRegistrarSalarioMinimo> f = Abre();
    EXPECT_EQ(f->windowTitle(), "Registrar Salário Mínimo");
    EXPECT_EQ(f->KeyNames(), "UF;DATA");
    EXPECT_EQ(f->edUF->count(), 28);
    EXPECT_EQ(f->edUF->itemText(0), "AC");
    EXPECT_EQ(f->edUF->itemText(27), "BR");
    EXPECT_TRUE(f->DataSet()->Active());
    EXPECT_TRUE(f->DataSet()->IsEmpty());

    Clica(f->btnIncluir);
    EXPECT_EQ(f->edUF->currentText(), "BR");
    EXPECT_TRUE(f->edUF->isEnabled());
    EXPECT_FALSE(f->edData->isReadOnly());
    Digita(f->edData, "01012024");
    Digita(f->edValor, "1412");
    Clica(f->btnSalvar);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
    EXPECT_FALSE(f->edUF->isEnabled());
    EXPECT_TRUE(f->edData->isReadOnly());

    Inclui(f, "SP", "15032024", "1640");
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select count(*) from SALARIO_MINIMO"), "2");
    // ANO and MES are not typed; the save takes them from the date, 15/03/2024 giving 2024 and 3.
    EXPECT_EQ(Le("select ANO || '/' || MES || ' ' || DATA from SALARIO_MINIMO where UF = 'BR'"), "2024/1 2024-01-01");
    EXPECT_EQ(Le("select ANO || '/' || MES || ' ' || DATA from SALARIO_MINIMO where UF = 'SP'"), "2024/3 2024-03-15");
    ASSERT_EQ(f->DataSet()->RecordCount(), 2);
    EXPECT_EQ(f->DataSet()->FieldByName("UF")->AsString().trimmed(), "SP");

    // The state's own wage applies from the month after its date (looked up on the first day).
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioMinimo("2024", "3", "SP", "Default").Valor, 1412);
    // 01/03 comes before 15/03, so March falls back on the national 1412; 01/04 comes after it and
    // finds 1640.
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioMinimo("2024", "4", "SP", "Default").Valor, 1640);

    // The same state and date again.
    Inclui(f, "SP", "15032024", "1700");
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Registro duplicado!"});
    EXPECT_EQ(Le("select VALOR from SALARIO_MINIMO where UF = 'SP'"), Le("select cast(1640 as double precision) from RDB$DATABASE"));

    // Changing touches the value only.
    SeamTeste().chamadas.clear();
    ASSERT_TRUE(f->DataSet()->Locate("UF", "SP"));
    Clica(f->btnAlterar);
    EXPECT_FALSE(f->edUF->isEnabled());
    EXPECT_TRUE(f->edData->isReadOnly());
    Digita(f->edValor, "1650");
    Clica(f->btnSalvar);
    EXPECT_EQ(Le("select count(*) from SALARIO_MINIMO where UF = 'SP' and DATA = '15.03.2024' and VALOR = 1650"), "1");

    // Excluir names the date and asks.
    ASSERT_TRUE(f->DataSet()->Locate("UF", "SP"));
    SeamTeste().respostas = {plat::mrNo};
    Clica(f->btnExcluir);
    // The record was emptied before the change, so an exact match also shows that the change
    // raised no message.
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Eliminar a data 15/03/2024?"});
    EXPECT_EQ(Le("select count(*) from SALARIO_MINIMO"), "2");
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Le("select count(*) from SALARIO_MINIMO"), "1");
    f->Close();
}

// A save refused for the missing value keeps what was typed, so adding the value is enough for the
// second try. With repeat on, a successful save opens another insertion, which proposes BR again
// and not the RJ just saved.
TEST_F(JanelaSalarioMinimo, RepetirInclusaoProporBRECamposObrigatorios)
{
    QPointer<TfRegistrarSalarioMinimo> f = Abre();
    Clica(f->btnIncluir);
    Clica(f->btnRepeatInsert);
    ASSERT_TRUE(f->RepeatInsertLigado());
    EscolheUF(f->edUF, "RJ");
    Digita(f->edData, "01012024");
    Clica(f->btnSalvar);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"O campo \"Valor\" deve conter valor!"});
    EXPECT_EQ(Le("select count(*) from SALARIO_MINIMO"), "0");

    SeamTeste().chamadas.clear();
    Digita(f->edValor, "1502");
    Clica(f->btnSalvar);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select count(*) from SALARIO_MINIMO where UF = 'RJ'"), "1");
    // The next row is already being inserted, for the country.
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(f->edUF->currentText(), "BR");
    EXPECT_TRUE(f->edUF->isEnabled());
    Clica(f->btnCancelar);
    EXPECT_EQ(f->DataSet()->State(), dsBrowse);
    f->Close();
}

TEST_F(JanelaSalarioMinimo, AsQuatroJanelasSubstituemSeusSubstitutos)
{
    // The stand-ins as the main window registers them.
    for (const char* nome : {"fRegistrarAliquotasIR", "fRegistrarAliquotasINSS", "fRegistrarValoresSF",
                             "fRegistrarSalarioMinimo"})
        RegistraJanela({nome, "TfJanelaSubstituta", "Título", -1, 300, ExibicaoJanela::Aba, {}});
    RegistraJanelasTabelas();
    struct Caso {
        const char* nome;
        const char* classe;
        const char* titulo;
    };
    const Caso casos[] = {
        {"fRegistrarAliquotasIR", "TfRegistrarAliquotasIR", "Registrar Alíquotas IRRF"},
        {"fRegistrarAliquotasINSS", "TfRegistrarAliquotasINSS", "Registrar Alíquotas INSS"},
        {"fRegistrarValoresSF", "TfRegistrarValoresSF", "Registrar Valores Salário-Família"},
        {"fRegistrarSalarioMinimo", "TfRegistrarSalarioMinimo", "Registrar Salário Mínimo"},
    };
    for (const Caso& c : casos) {
        const FabricaJanela* fab = ProcuraJanela(c.nome);
        ASSERT_NE(fab, nullptr);
        EXPECT_EQ(fab->Classe, c.classe);
        QPointer<QWidget> w = CriaJanela(c.nome, nullptr);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->objectName(), c.nome);
        EXPECT_EQ(QString::fromLatin1(w->metaObject()->className()), c.classe);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));
        // Created without a parent, so the test has to delete it.
        delete w.data();
    }
}
