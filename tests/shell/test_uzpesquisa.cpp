/*
 * Drives a look-up dialog through simulated clicks and keys and checks which row it hands back.
 * The derived dialog creates its own query in FormCreate and opens it when shown, activated or
 * refreshed; Abre prepares folders and the demonstration database before building it. A caller
 * reads two things after the dialog hides: LastKey, which tells how it was closed, and the current
 * row of the data set. Since both live in the dialog, the tests delete it after reading them.
 */
#include "bancodemo.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/janelas/uzpesquisa.h"
#include "core/base/global.h"
#include "core/dados/uxdac.h"
#include "testutil.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A look-up dialog as the registers derive them: its own module and query, an
// extra column computed by the engine.
class TfDemoPesquisa : public TfzPesquisa {
    Q_OBJECT
public:
    TfDemoPesquisa() { setObjectName(QStringLiteral("fDemoPesquisa")); }
    TfxDAC* dac = nullptr;
    std::unique_ptr<TADQuery> qry;
    QString Filtros() const { return ColumnFilterText(); }

protected:
    void FormCreate() override
    {
        TfzPesquisa::FormCreate();
        setWindowTitle(QStringLiteral("Pesquisar Demonstração"));
        dac = new TfxDAC(this);
        // The unique_ptr keeps the query while the base receives a plain pointer from qry.get().
        // Being a member of the derived class, the query is destroyed before the base destructor
        // runs.
        dac->InstanciaQuery(qry, QStringLiteral("Default"), false);
        qry->DefinicaoCampo(QStringLiteral("CODIGO")).DisplayLabel = QStringLiteral("Código");
        qry->DefinicaoCampo(QStringLiteral("NOME")).DisplayLabel = QStringLiteral("Nome");
        qry->DefinicaoCampo(QStringLiteral("APELIDO")).DisplayLabel = QStringLiteral("Apelido");
        SetDataSet(qry.get());
        // The condition on CODIGO gives the statement a where clause, so search conditions that
        // begin with " and " can be appended to it.
        SetQueryText(QStringLiteral(" select CODIGO, NOME, upper(NOME) as APELIDO from DEMO where CODIGO is not null "));
        SetOrderText(QStringLiteral(" order by CODIGO "));
    }
    void FormActivate() override
    {
        TfzPesquisa::FormActivate();
        // The flag works once: the activation that finds it set clears it and leaves the query
        // alone, and the next activation opens the query again.
        if (NoActivate()) {
            SetNoActivate(false);
            return;
        }
        OpenQuery();
    }
    void FormShow() override
    {
        TfzPesquisa::FormShow();
        OpenQuery();
    }
    void btnRefreshClick() override
    {
        TfzPesquisa::btnRefreshClick();
        OpenQuery();
    }
};

TfDemoPesquisa* Abre()
{
    InicializaPastas();
    PreparaBancoDemo();
    auto* f = TfzForm::Cria<TfDemoPesquisa>();
    f->Show();
    QCoreApplication::processEvents();
    return f;
}

// Row and column count from zero. visualRect answers in viewport coordinates, so the clicks must
// be sent to DBGrid->viewport() and not to the grid itself.
QPoint Celula(TfzPesquisa* f, int linha, int coluna)
{
    return f->DBGrid->visualRect(f->DBGrid->model()->index(linha, coluna)).center();
}

} // namespace

TEST(Pesquisa, DuploCliqueEscolheALinha)
{
    auto* f = Abre();
    ASSERT_EQ(f->DataSet()->RecordCount(), 4);
    EXPECT_EQ(f->tabConsulta->parentWidget()->parentWidget(), f->RzPageControl);
    EXPECT_EQ(f->RzPageControl->tabText(0), "Lista");
    EXPECT_EQ(f->mnuOpcoes->title(), "Pesquisar Demonstração");
    // A double click as the system sends it: a click, then the double click.
    QWidget* v = f->DBGrid->viewport();
    QTest::mouseClick(v, Qt::LeftButton, {}, Celula(f, 2, 1));
    QTest::mouseDClick(v, Qt::LeftButton, {}, Celula(f, 2, 1));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->LastKey(), 41);
    // The caller reads the row before releasing the picker: the query stays open.
    ASSERT_TRUE(f->DataSet()->Active());
    // Grid row 2 is the third row, and the order by CODIGO puts code 3 there.
    EXPECT_EQ(f->DataSet()->FieldByName("CODIGO")->AsInteger(), 3);
    delete f;
}

TEST(Pesquisa, NavegadorMostraAsDicasDoFrameworkEmPortugues)
{
    auto* f = Abre();
    QStringList dicas;
    for (const char* nome : {"btnPrimeiro", "btnAnterior", "btnProximo", "btnUltimo"})
        if (auto* b = f->findChild<QToolButton*>(QString::fromLatin1(nome))) dicas << b->toolTip();
    // A button that findChild does not find adds nothing to the list, so a missing or renamed
    // button shows up here as a shorter list.
    EXPECT_EQ(dicas, (QStringList{"Primeiro registro", "Registro anterior", "Registro posterior", "Último registro"}));
    delete f;
}

TEST(Pesquisa, EscSaiSemEscolhaESairEscolheALinhaAtual)
{
    auto* f = Abre();
    QTest::keyClick(f->DBGrid, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->LastKey(), 27);
    delete f;

    f = Abre();
    // Makes the second row current without a click, so btnClose has to answer with code 2. Leaving
    // by this button gives LastKey 41, as the double click does, where Esc gives 27.
    f->DBGrid->setCurrentIndex(f->DBGrid->model()->index(1, 0));
    QTest::mouseClick(f->btnClose, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->LastKey(), 41);
    EXPECT_EQ(f->DataSet()->FieldByName("CODIGO")->AsInteger(), 2);
    delete f;
}

TEST(Pesquisa, RelatorioEPlanilhaEscondidosPeloTag)
{
    auto* f = Abre();
    EXPECT_FALSE(f->BotaoVisivel(f->btnReport));
    EXPECT_FALSE(f->mnuReport->isVisible());
    EXPECT_FALSE(f->BotaoVisivel(f->btnSheet));
    EXPECT_FALSE(f->EspacoRelatorio->isVisible());
    EXPECT_TRUE(f->BotaoAtivo(f->btnRefresh));
    delete f;

    InicializaPastas();
    f = TfzForm::Cria<TfDemoPesquisa>();
    // The Tags are set between Cria and Show, so they are already in place when the dialog
    // appears: 0 brings the report button back, -1 disables Atualizar.
    DefineTag(f->btnReport, 0);
    DefineTag(f->btnRefresh, -1);
    f->Show();
    EXPECT_TRUE(f->BotaoVisivel(f->btnReport));
    EXPECT_TRUE(f->mnuReport->isVisible());
    EXPECT_TRUE(f->EspacoRelatorio->isVisible());
    EXPECT_FALSE(f->btnRefresh->isEnabled());
    EXPECT_FALSE(f->mnuRefresh->isEnabled());
    QTest::mouseClick(f->btnReport, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Não há relatório previsto para a rotina!"});
    delete f;
}

TEST(Pesquisa, CondicaoQueOBancoRecusaSaiDeNovo)
{
    auto* f = Abre();
    TADQuery* q = f->DataSet();
    // A computed column has no table column to search.
    QTest::mouseClick(f->DBGrid->viewport(), Qt::LeftButton, {}, Celula(f, 0, 2));
    EXPECT_EQ(f->lbField->text(), "Apelido");
    f->edSearch->setText("ANA");
    QTest::keyClick(f->edSearch, Qt::Key_Return);
    ASSERT_EQ(SeamTeste().Contagem("mensagem"), 1);
    EXPECT_EQ(SeamTeste().chamadas.back().tipoDialogo, plat::TipoDialogo::Erro);
    // Portuguese first; the engine's text after it for support.
    EXPECT_TRUE(SeamTeste().chamadas.back().texto.startsWith(
        "Erro no banco de dados.\r\n\r\nDynamic SQL Error"))
        << SeamTeste().chamadas.back().texto.toStdString();
    // The refused condition is taken out again and the query is reopened without it, which is why
    // the four rows are back.
    EXPECT_EQ(f->Filtros(), "");
    EXPECT_TRUE(q->Active());
    EXPECT_EQ(q->RecordCount(), 4);

    // The box still works on the other columns.
    QTest::mouseClick(f->DBGrid->viewport(), Qt::LeftButton, {}, Celula(f, 0, 1));
    f->edSearch->setText("lima");
    QTest::keyClick(f->edSearch, Qt::Key_Return);
    EXPECT_EQ(f->Filtros(), " and NOME containing 'lima'");
    // The search ignores case: "lima" finds the row of Bruno Lima.
    EXPECT_EQ(q->RecordCount(), 1);
    delete f;
}

#include "test_uzpesquisa.moc"
