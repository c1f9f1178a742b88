/*
 * Exercises the register window's cycle of browsing, inserting, altering, saving, cancelling and
 * deleting against a demonstration database, by clicks and keys. The derived windows supply SQL,
 * key names, update transaction and bound edits; the base runs the cycle, and the tests compare
 * the window's state with what LeBanco reads by SQL. Dialogs go through a test seam that records
 * each message and takes its answers from respostas, so an answer must be queued before the action
 * that asks. Folders and database are prepared before a window that uses them is created, because
 * its FormCreate already needs the connection.
 */
#include "bancodemo.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/janelas/uzregistro.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/base/ini.h"
#include "core/base/global.h"
#include "core/dados/uxdac.h"
#include "testutil.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A register as the derived windows build them: edits on the tab "Registro" bound
// to the fields, its own data module, validation before the base save.
class TfDemoRegistro : public TfzRegistro {
    Q_OBJECT
public:
    TfDemoRegistro()
    {
        setObjectName(QStringLiteral("fDemoRegistro"));
        auto* form = new QFormLayout;
        edCodigo = new QLineEdit;
        edCodigo->setObjectName(QStringLiteral("edCodigo"));
        // Tag -1 marks the field as one that must be filled: DataValidateControl stops a save
        // while it is empty, so the tests that save type a salary too.
        DefineTag(edCodigo, -1);
        edNome = new QLineEdit;
        edNome->setObjectName(QStringLiteral("edNome"));
        DefineTag(edNome, -1);
        edSalario = new TbsEdit;
        edSalario->setObjectName(QStringLiteral("edSalario"));
        // With two decimals and Brazilian separators, typing "2500,75" is stored as 2500.75 and
        // shown again as "2.500,75".
        edSalario->SetEditType(TbsEdit::etFloat);
        edSalario->SetEditPrecision(2);
        DefineTag(edSalario, -1);
        edAdmissao = new TbsEdit;
        edAdmissao->setObjectName(QStringLiteral("edAdmissao"));
        edAdmissao->SetEditType(TbsEdit::etDate);
        edCpf = new QLineEdit;
        edCpf->setObjectName(QStringLiteral("edCpf"));
        DefineTag(edCpf, -2);
        // The Hint carries the validation rule in parts split by semicolons: the name, whether a
        // value is required, and the kind of check. With OPCIONAL an empty CPF passes, while a
        // filled one must still be valid.
        DefineHint(edCpf, QStringLiteral("CPF;OPCIONAL;CPF"));
        form->addRow(QStringLiteral("Código"), edCodigo);
        form->addRow(QStringLiteral("Nome"), edNome);
        form->addRow(QStringLiteral("Salário"), edSalario);
        form->addRow(QStringLiteral("Admissão"), edAdmissao);
        form->addRow(QStringLiteral("CPF"), edCpf);
        // LayoutRegistro comes from the base, whose constructor has already finished when this
        // body runs, so the form can be hung on it here.
        LayoutRegistro->addLayout(form);
        LayoutRegistro->addStretch();
        resize(640, 420);
    }

    QLineEdit* edCodigo;
    QLineEdit* edNome;
    TbsEdit* edSalario;
    TbsEdit* edAdmissao;
    QLineEdit* edCpf;
    TfxDAC* dac = nullptr;
    std::unique_ptr<TADQuery> qry;
    // An extra condition that Atualiza hands over before opening the query. It must begin with "
    // and ", and it has to be set before Show if it is to count in the first opening.
    QString filtro;

    // These three let the tests read state the base keeps for its derived windows: "I" while
    // inserting, "A" while altering and empty while browsing, then the column conditions, then
    // whether the last save went through.
    QString Operacao() const { return CurrentOperation; }
    QString Filtros() const { return ColumnFilterText(); }
    bool Confirmada() const { return GravacaoConfirmada(); }

protected:
    void FormCreate() override
    {
        TfzRegistro::FormCreate();
        setWindowTitle(QStringLiteral("Cadastro de Demonstração"));
        dac = new TfxDAC(this);
        dac->InstanciaQuery(qry, QStringLiteral("Default"), false);
        qry->DefinicaoCampo(QStringLiteral("CODIGO")).DisplayLabel = QStringLiteral("Código");
        qry->DefinicaoCampo(QStringLiteral("NOME")).DisplayLabel = QStringLiteral("Nome");
        qry->DefinicaoCampo(QStringLiteral("SALARIO")).DisplayLabel = QStringLiteral("Salário");
        qry->DefinicaoCampo(QStringLiteral("SALARIO")).DisplayFormat = QStringLiteral("#,##0.00");
        qry->DefinicaoCampo(QStringLiteral("ADMISSAO")).DisplayLabel = QStringLiteral("Admissão");
        SetDataSet(qry.get());
        SetDatabaseObject(dac->ADConnection);
        // The transaction that writes go through. The tests read it back with TransactionObject()
        // to check that a save, a deletion or a failure leaves none open.
        SetTransactionObject(dac->ADUpdateTransaction);
        // The key comes from the database instead of being written here: "CODIGO" for DEMO, and
        // "ANO;MES_REFERENCIA" for a key of two fields. After a save it serves to find the saved
        // row again.
        SetKeyNames(dac->GetKeyNames(QStringLiteral("DEMO"), QStringLiteral("Default")));
        // The where clause is there even without a filter, because the later pieces are appended
        // as " and ..." conditions.
        SetQueryText(QStringLiteral(" select CODIGO, NOME, SALARIO, ADMISSAO, CPF from DEMO where CODIGO is not null "));
        SetOrderText(QStringLiteral(" order by CODIGO "));
        // A condition that no row meets. It is appended when an insert starts on an empty result,
        // so the query opens with its columns and no rows.
        SetEmptyQueryText(QStringLiteral(" and 1 = 0 "));
        // Ties each edit to its field through the data source of the grid. From then on typing
        // reaches the field, and moving to another row refills the edits.
        dtsGrid->Vincula(edCodigo, QStringLiteral("CODIGO"));
        dtsGrid->Vincula(edNome, QStringLiteral("NOME"));
        dtsGrid->Vincula(edSalario, QStringLiteral("SALARIO"));
        dtsGrid->Vincula(edAdmissao, QStringLiteral("ADMISSAO"));
        dtsGrid->Vincula(edCpf, QStringLiteral("CPF"));
    }
    void FormShow() override
    {
        TfzRegistro::FormShow();
        Atualiza();
    }
    void btnRefreshClick() override
    {
        TfzRegistro::btnRefreshClick();
        Atualiza();
    }
    void btnSalvarClick() override
    {
        // DataValidateControl answers true when a check fails, so true means leave without saving.
        // The base save runs after the checks pass, and nothing has been sent to the database
        // before that.
        if (DataValidateControl(tabRegistro, tabRegistro)) return;
        TfzRegistro::btnSalvarClick();
    }
    void btnExcluirClick() override
    {
        // The question comes before the base deletion, so any answer other than yes leaves the row
        // untouched.
        if (!Confirma()) return;
        TfzRegistro::btnExcluirClick();
    }

private:
    void Atualiza()
    {
        // The filter goes in before the query is opened, since opening builds the statement from
        // it. Refreshing passes here too: the conditions from the search box are dropped by then,
        // while this filter stays.
        SetFilterText(filtro);
        OpenQuery();
    }
    bool Confirma()
    {
        // Compares with mrYes alone, so closing the question by any other result counts as a
        // refusal. In the tests the result is the one queued in respostas.
        return plat::seam().Mensagem({plat::TipoDialogo::Confirmacao, {}, QStringLiteral("Eliminar o registro?"),
                                      plat::mbYes | plat::mbNo, plat::mbYes}) == plat::mrYes;
    }
};

// The payroll rows: a key of two fields, one of whose names holds another field's.
class TfDemoFolha : public TfzRegistro {
    Q_OBJECT
public:
    TfDemoFolha() { setObjectName(QStringLiteral("fDemoFolha")); }
    TfxDAC* dac = nullptr;
    std::unique_ptr<TADQuery> qry;

protected:
    void FormCreate() override
    {
        TfzRegistro::FormCreate();
        dac = new TfxDAC(this);
        dac->InstanciaQuery(qry, QStringLiteral("Default"), false);
        SetDataSet(qry.get());
        SetTransactionObject(dac->ADUpdateTransaction);
        SetKeyNames(dac->GetKeyNames(QStringLiteral("FOLHA"), QStringLiteral("Default")));
        // MES comes before MES_REFERENCIA in the select and its name is the beginning of the key
        // field's name; the test of the key depends on this pair.
        SetQueryText(QStringLiteral(" select ANO, MES, MES_REFERENCIA, VALOR from FOLHA where ANO is not null "));
        SetOrderText(QStringLiteral(" order by ANO, MES_REFERENCIA "));
    }
    void FormShow() override
    {
        TfzRegistro::FormShow();
        OpenQuery();
    }
};

// Brings up a window ready for use: folders, fresh demonstration data, creation, Show, then the
// pending events, so that focus and layout have settled. The caller owns the pointer and deletes
// it. Tests that must change a Tag, a filter or a field definition before Show repeat these steps
// themselves.
template <class T>
T* Abre()
{
    InicializaPastas();
    PreparaBancoDemo();
    auto* f = TfzForm::Cria<T>();
    f->Show();
    QCoreApplication::processEvents();
    return f;
}

// Types over what the edit holds: the selection makes the first key replace the old text. An empty
// string sends no key and leaves the old text in place.
void Digita(QLineEdit* e, const QString& texto)
{
    e->setFocus();
    e->selectAll();
    // Each character is sent as the event's text with an unknown key code, so accented letters and
    // others without a Qt key go through as well. The loop goes by UTF-16 unit, which suits the
    // characters used in these tests.
    for (QChar c : texto) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// What the tests take as being back to browsing: Incluir enabled, Salvar disabled, the list tab
// visible, the grid enabled and the data set in dsBrowse. All of them must hold, so a window that
// restores its buttons but leaves the data set editing does not pass.
bool EmNavegacao(TfzRegistro* f)
{
    return f->btnIncluir->isEnabled() && !f->btnSalvar->isEnabled() &&
           f->RzPageControl->isTabVisible(f->RzPageControl->indexOf(f->tabConsulta)) && f->DBGrid->isEnabled() &&
           f->DataSet()->State() == dsBrowse;
}

// A key as the user presses it: to the widget that has the focus, or else to the
// active window.
void Tecla(int tecla)
{
    QWidget* w = QApplication::focusWidget();
    if (!w) w = QApplication::activeWindow();
    // A fatal assertion inside a helper ends the helper alone: the calling test is marked as
    // failed but goes on to its next line.
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, Qt::Key(tecla));
}

} // namespace

TEST(Registro, IncluiAlteraExcluiENavegaNaGrade)
{
    auto* f = Abre<TfDemoRegistro>();
    TADQuery* q = f->DataSet();
    ASSERT_EQ(q->RecordCount(), 4);
    EXPECT_EQ(f->KeyNames(), "CODIGO");
    EXPECT_TRUE(EmNavegacao(f));
    EXPECT_EQ(f->mnuCadastro->title(), "Cadastro de Demonstração");
    EXPECT_EQ(f->lbField->text(), "Código");

    // Incluir: only the tab "Registro", only Salvar, Cancelar and Repetir Inclusão.
    QTest::keyClick(f->DBGrid, Qt::Key_F2);
    EXPECT_EQ(f->Operacao(), "I");
    EXPECT_EQ(q->State(), dsInsert);
    EXPECT_EQ(f->RzPageControl->currentWidget(), f->tabRegistro);
    EXPECT_FALSE(f->RzPageControl->isTabVisible(f->RzPageControl->indexOf(f->tabConsulta)));
    EXPECT_FALSE(f->DBGrid->isEnabled());
    // Streaming the object name tells which button failed, as the loop would otherwise report the
    // same line for all of them.
    for (QToolButton* b : {f->btnIncluir, f->btnAlterar, f->btnExcluir, f->btnRefresh})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QToolButton* b : {f->btnSalvar, f->btnCancelar, f->btnRepeatInsert})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(f->mnuIncluir->isEnabled());
    EXPECT_TRUE(f->mnuSalvar->isEnabled());
    EXPECT_TRUE(f->edNome->text().isEmpty());

    Digita(f->edCodigo, "5");
    Digita(f->edNome, "Daniel Rocha");
    // The comma is the decimal separator for the user, while the SQL below reads the number with a
    // point: 2500.75.
    Digita(f->edSalario, "2500,75");
    // Just the digits are typed, day first: 01, 02, 2025 is read back from the database as
    // 2025-02-01.
    Digita(f->edAdmissao, "01022025");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
    // Joining the columns in SQL checks the stored row in one comparison, without passing through
    // the window's own data set.
    EXPECT_EQ(LeBanco("select NOME || ';' || SALARIO || ';' || ADMISSAO from DEMO where CODIGO = 5"),
              "Daniel Rocha;2500.75;2025-02-01");
    EXPECT_TRUE(EmNavegacao(f));
    EXPECT_TRUE(f->Operacao().isEmpty());
    EXPECT_FALSE(f->TransactionObject()->Active());
    ASSERT_EQ(q->RecordCount(), 5);
    // The grid stands on the saved row.
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 5);
    // RecNo counts from one and grid rows from zero. The new row is the fifth in order of CODIGO,
    // so RecNo 5 must match grid row 4.
    EXPECT_EQ(f->DBGrid->currentIndex().row(), q->RecNo() - 1);
    EXPECT_EQ(f->edSalario->text(), "2.500,75");

    // Alterar the first row.
    f->DBGrid->setCurrentIndex(f->DBGrid->model()->index(0, 1));
    // The rest relies on the order by CODIGO placing Ana Souza first; if the grid selection did
    // not move the data set, the test would alter another row, so it stops here.
    ASSERT_EQ(q->FieldByName("CODIGO")->AsInteger(), 1);
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    EXPECT_EQ(f->Operacao(), "A");
    EXPECT_EQ(q->State(), dsEdit);
    EXPECT_EQ(f->edNome->text(), "Ana Souza");
    Digita(f->edNome, "Ana Souza Reis");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(LeBanco("select NOME from DEMO where CODIGO = 1"), "Ana Souza Reis");
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 1);
    EXPECT_TRUE(EmNavegacao(f));

    // Excluir, confirmed by the derived window.
    ASSERT_TRUE(q->Locate("CODIGO", 4));
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    SeamTeste().respostas = {plat::mrYes};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    // Four rows at the start, one inserted above and one deleted now give four again, so the next
    // line also checks that it was code 4 that went.
    EXPECT_EQ(LeBanco("select count(*) from DEMO"), "4");
    EXPECT_EQ(LeBanco("select count(*) from DEMO where CODIGO = 4"), "0");
    EXPECT_EQ(q->RecordCount(), 4);
    EXPECT_TRUE(EmNavegacao(f));
    EXPECT_FALSE(f->TransactionObject()->Active());
    delete f;
}

TEST(Registro, ErroDoBancoViraMensagemENadaGravadoSePerde)
{
    // One insert that the engine refuses, with the single message the user should see for it.
    struct Caso {
        const char* codigo;
        const char* nome;
        const char* mensagem;
        bool peloPrograma;   // the window's own value, never typed (the field refuses a typed one)
    };
    // The dataset does not cut the text: the engine sees it whole and refuses it.
    const Caso casos[] = {
        {"2", "Outro Nome", "Registro duplicado!", false},
        {"6", "Nome comprido demais para a coluna", "Truncamento de texto!", true},
    };
    auto* f = Abre<TfDemoRegistro>();
    TADQuery* q = f->DataSet();
    for (const Caso& c : casos) {
        // The seam accumulates calls, so the record is emptied for each case; otherwise the second
        // case would also find the message of the first.
        SeamTeste().chamadas.clear();
        QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
        Digita(f->edCodigo, c.codigo);
        if (!c.peloPrograma) Digita(f->edNome, c.nome);
        Digita(f->edSalario, "100");
        // Written straight to the field after the typing, which gets past the length limit of the
        // edit and lets the engine receive the whole text.
        if (c.peloPrograma) q->FieldByName("NOME")->SetAsString(QString::fromUtf8(c.nome));
        QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{c.mensagem}) << c.mensagem;
        EXPECT_FALSE(f->Confirmada()) << c.mensagem;
        EXPECT_EQ(SeamTeste().Contagem("bipe"), 0) << c.mensagem;
        // After a refusal by the database the insert is abandoned: the window is browsing again
        // with the four original rows. An error raised before the engine is treated differently
        // and keeps the insert open.
        EXPECT_TRUE(EmNavegacao(f)) << c.mensagem;
        EXPECT_FALSE(f->TransactionObject()->Active()) << c.mensagem;
        EXPECT_EQ(q->RecordCount(), 4) << c.mensagem;
        EXPECT_EQ(LeBanco("select count(*) from DEMO"), "4") << c.mensagem;
        // The first case reuses key 2, so this makes sure that the row already there was not
        // overwritten by "Outro Nome".
        EXPECT_EQ(LeBanco("select NOME from DEMO where CODIGO = 2"), "Bruno Lima") << c.mensagem;
    }

    // A row other rows depend on cannot go.
    SeamTeste().chamadas.clear();
    ASSERT_TRUE(q->Locate("CODIGO", 2));
    SeamTeste().respostas = {plat::mrYes};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    // last() is used because the confirmation question was recorded before the error.
    EXPECT_EQ(SeamTeste().Mensagens().last(), "Violação de integridade!");
    EXPECT_EQ(LeBanco("select count(*) from DEMO where CODIGO = 2"), "1");
    EXPECT_EQ(q->RecordCount(), 4);
    EXPECT_TRUE(EmNavegacao(f));
    EXPECT_FALSE(f->TransactionObject()->Active());

    // The window goes on working after the failures.
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    // Key 6 is the one refused above for its long name. That it can be used now shows that the
    // refused row left nothing behind.
    Digita(f->edCodigo, "6");
    Digita(f->edNome, "Eva Prado");
    Digita(f->edSalario, "100");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(LeBanco("select NOME from DEMO where CODIGO = 6"), "Eva Prado");
    EXPECT_TRUE(f->Confirmada());
    delete f;
}

TEST(Registro, ErroForaDoBancoMantemODigitadoESemTransacaoAberta)
{
    auto* f = Abre<TfDemoRegistro>();
    TADQuery* q = f->DataSet();
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    Digita(f->edCodigo, "7");
    Digita(f->edNome, "Fábio Luz");
    Digita(f->edSalario, "100");
    // The table refuses the write before the engine sees it.
    q->UpdateOptions.EnableInsert = false;
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    ASSERT_EQ(SeamTeste().Contagem("mensagem"), 1);
    EXPECT_FALSE(f->Confirmada());
    EXPECT_EQ(SeamTeste().chamadas.back().tipoDialogo, plat::TipoDialogo::Erro);
    // The insert is still open with its text, unlike after a refusal by the engine, so the user
    // can save again without retyping.
    EXPECT_EQ(q->State(), dsInsert);
    EXPECT_EQ(f->edNome->text(), "Fábio Luz");
    EXPECT_FALSE(f->TransactionObject()->Active());
    q->UpdateOptions.EnableInsert = true;
    // The same typing is saved by a second click once inserting is allowed, which shows the
    // pending row had survived the first failure.
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(LeBanco("select NOME from DEMO where CODIGO = 7"), "Fábio Luz");
    delete f;
}

TEST(Registro, TextoQueOBancoNaoGuardaERecusadoPeloCampo)
{
    // The database's character set is Windows-1252: a letter it cannot hold would
    // be stored as "?" without a word.
    auto* f = Abre<TfDemoRegistro>();
    TADQuery* q = f->DataSet();
    // inclui chooses between a new row and an alteration of row 2; caractere is the letter the
    // message has to name.
    struct Caso {
        bool inclui;
        const char* nome;
        const char* caractere;
    };
    // In "Nguyễn Văn An" both "ễ" and "ă" are outside Windows-1252, and the message names the
    // first one found. "Ω" is at the start of its name, so the first position is covered too.
    const Caso casos[] = {{true, "Nguyễn Văn An", "ễ"}, {false, "Ωmega Lima", "Ω"}};
    for (const Caso& c : casos) {
        SeamTeste().chamadas.clear();
        if (c.inclui) {
            QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
            Digita(f->edCodigo, "7");
            Digita(f->edSalario, "100");
        } else {
            ASSERT_TRUE(q->Locate("CODIGO", 2));
            // With the focus on the grid, F3 reaches the window as it would for a user who is
            // browsing.
            f->DBGrid->setFocus();
            Tecla(Qt::Key_F3);
        }
        Digita(f->edNome, QString::fromUtf8(c.nome));
        Tecla(Qt::Key_F5);
        EXPECT_EQ(SeamTeste().Mensagens(),
                  QStringList{QString::fromUtf8("O campo \"Nome\" contém o caractere \"%1\", que o banco de dados não "
                                                "aceita.\r\nTroque-o por outro antes de salvar.")
                                  .arg(QString::fromUtf8(c.caractere))});
        // Nothing written, nothing left open, the typing kept for the user to mend.
        EXPECT_EQ(q->State(), c.inclui ? dsInsert : dsEdit);
        EXPECT_FALSE(f->TransactionObject()->Active());
        EXPECT_EQ(f->edNome->text(), QString::fromUtf8(c.nome));
        EXPECT_EQ(QApplication::focusWidget(), f->edNome);
        // Looks for both kinds of damage at once: a row 7 that should not exist, and a name in
        // which a letter was replaced by "?".
        EXPECT_EQ(LeBanco("select count(*) from DEMO where CODIGO = 7 or NOME like '%?%'"), "0");
        // The insert is cancelled so that the next case can start from browsing. The alteration of
        // row 2 is left open on purpose, because the last part of the test types a valid name into
        // it.
        if (c.inclui) Tecla(Qt::Key_F6);
    }
    // What the set holds, apostrophe and accents included, is saved as typed.
    SeamTeste().chamadas.clear();
    // Still the alteration opened by the second case, now with a text that Windows-1252 can hold.
    Digita(f->edNome, QString::fromUtf8("D'Ávila Conceição"));
    Tecla(Qt::Key_F5);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
    EXPECT_TRUE(EmNavegacao(f));
    EXPECT_EQ(LeBanco("select NOME from DEMO where CODIGO = 2"), QString::fromUtf8("D'Ávila Conceição"));
    delete f;
}

TEST(Registro, CancelarVoltaALinhaEEscSoFechaNavegando)
{
    auto* f = Abre<TfDemoRegistro>();
    TADQuery* q = f->DataSet();
    // Stands on a row other than the first, so that cancelling has a definite place to return to.
    ASSERT_TRUE(q->Locate("CODIGO", 3));
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    Digita(f->edNome, "Descartado");
    // Esc while inserting asks whether to save; Cancelar keeps the window and the typing.
    SeamTeste().respostas = {plat::mrCancel};
    QTest::keyClick(f->edNome, Qt::Key_Escape);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Deseja gravar as alterações?"});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(q->State(), dsInsert);
    SeamTeste().chamadas.clear();
    // F6 discards without asking. The window goes back to code 3, the row it stood on before the
    // insert, and its name replaces "Descartado" in the edit.
    QTest::keyClick(f->edNome, Qt::Key_F6);
    EXPECT_TRUE(EmNavegacao(f));
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 3);
    EXPECT_EQ(f->edNome->text(), "O'Neil Costa");
    EXPECT_EQ(LeBanco("select count(*) from DEMO"), "4");

    // Esc while browsing closes and answers 27.
    f->SetLastKey(41);
    // LastKey was set to 41 just before, so the 27 read below has to come from this Esc.
    QTest::keyClick(f->DBGrid, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->LastKey(), 27);
    delete f;
}

TEST(Registro, IncluirEmTabelaVaziaAbreAConsultaVaziaAntes)
{
    InicializaPastas();
    PreparaBancoDemo();
    auto* f = TfzForm::Cria<TfDemoRegistro>();
    // No code is below zero, so the window opens with no rows. The filter is set before Show
    // because FormShow passes it on.
    f->filtro = " and CODIGO < 0 ";
    f->Show();
    TADQuery* q = f->DataSet();
    ASSERT_TRUE(q->IsEmpty());
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    // The statement is query text, filter and empty condition, in that order. The two spaces
    // before the last "and" come from the blank that ends the filter and the blank that begins "
    // and 1 = 0 ".
    EXPECT_EQ(q->SQLText(), " select CODIGO, NOME, SALARIO, ADMISSAO, CPF from DEMO where CODIGO is not null "
                            " and CODIGO < 0  and 1 = 0 ");
    EXPECT_EQ(q->State(), dsInsert);
    delete f;
}

TEST(Registro, TagDosBotoesDesabilitaOuEsconde)
{
    InicializaPastas();
    PreparaBancoDemo();
    auto* f = TfzForm::Cria<TfDemoRegistro>();
    // Set before Show, so the window comes up with Excluir already disabled.
    DefineTag(f->btnExcluir, -1);
    f->Show();
    QCoreApplication::processEvents();
    // Relatório and Planilha are hidden until a derived window clears their Tag.
    EXPECT_FALSE(f->BotaoVisivel(f->btnReport));
    EXPECT_FALSE(f->mnuReport->isVisible());
    EXPECT_FALSE(f->BotaoVisivel(f->btnSheet));
    EXPECT_FALSE(f->EspacoRelatorio->isVisible());
    EXPECT_FALSE(f->btnExcluir->isEnabled());
    EXPECT_FALSE(f->mnuExcluir->isEnabled());
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    // Starting and cancelling an insert makes the window enable its buttons again; the Tag must
    // still win over that for Excluir.
    QTest::mouseClick(f->btnCancelar, Qt::LeftButton);
    EXPECT_FALSE(f->btnExcluir->isEnabled());
    // A disabled Excluir does nothing, even from its short-cut.
    QTest::keyClick(f->DBGrid, Qt::Key_F4);
    EXPECT_EQ(LeBanco("select count(*) from DEMO"), "4");
    // No message means the short-cut did not even reach the question that the derived window asks
    // before deleting.
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());

    DefineTag(f->btnSheet, 0);
    // The window is already on screen, so changing the Tag is followed by a call that sets up the
    // buttons again and takes the new value into account.
    f->SetBrowseMode();
    EXPECT_TRUE(f->BotaoVisivel(f->btnSheet));
    EXPECT_TRUE(f->EspacoRelatorio->isVisible());
    QTest::mouseClick(f->btnSheet, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Não há planilha prevista para a rotina!"});

    // Repetir Inclusão switches its image only.
    EXPECT_EQ(f->ImagemRepeatInsert(), 8);
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    QTest::mouseClick(f->btnRepeatInsert, Qt::LeftButton);
    // The button is a switch: the first click turns it on, and the second turns it off and brings
    // back image 8.
    EXPECT_TRUE(f->RepeatInsertLigado());
    QTest::mouseClick(f->btnRepeatInsert, Qt::LeftButton);
    EXPECT_EQ(f->ImagemRepeatInsert(), 8);
    delete f;
}

TEST(Registro, ChaveLocalizadaPeloNomeInteiroDoCampo)
{
    auto* f = Abre<TfDemoFolha>();
    TADQuery* q = f->DataSet();
    // The key fields are separated by a semicolon and keep the order in which their values are
    // returned later.
    ASSERT_EQ(f->KeyNames(), "ANO;MES_REFERENCIA");
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    q->FieldByName("ANO")->SetAsInteger(2024);
    q->FieldByName("MES")->SetAsString("2");   // a month text that is also another row's key
    q->FieldByName("MES_REFERENCIA")->SetAsInteger(12);
    q->FieldByName("VALOR")->SetAsFloat(5);
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    ASSERT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
    // The window must stand on 2024/12, the row just saved. Had the key been looked up by part of
    // a name, MES would have answered for MES_REFERENCIA and its "2" would have led to the row
    // 2024/2.
    EXPECT_EQ(q->FieldByName("ANO")->AsInteger(), 2024);
    EXPECT_EQ(q->FieldByName("MES_REFERENCIA")->AsInteger(), 12);
    delete f;
}

TEST(Registro, GravaRegistroNaTransacaoDoChamador)
{
    auto* f = Abre<TfDemoFolha>();
    TADQuery* q = f->DataSet();
    TADTransaction* t = f->TransactionObject();

    // The caller opens the transaction and makes its own write before asking the window to save,
    // so that both writes share one transaction.
    t->StartTransaction();
    f->dac->ComandoExecute("update FOLHA set VALOR = 99 where ANO = 2024 and MES_REFERENCIA = 1", "Update");
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    q->FieldByName("ANO")->SetAsInteger(2022);
    q->FieldByName("MES_REFERENCIA")->SetAsInteger(12);
    // Starts with a leftover value to show that the list is replaced, not added to.
    QStringList chaves = {"lixo"};
    EXPECT_TRUE(f->GravaRegistro(chaves));
    EXPECT_EQ(chaves, QStringList({"2022", "12"}));
    // On success GravaRegistro commits the transaction it found open, so the caller's update to 99
    // is stored together with the new row.
    EXPECT_FALSE(t->Active());
    EXPECT_EQ(LeBanco("select VALOR from FOLHA where ANO = 2024 and MES_REFERENCIA = 1"), "99");
    EXPECT_EQ(LeBanco("select count(*) from FOLHA where ANO = 2022"), "1");

    // A failure reports itself and leaves the caller's transaction to the caller.
    t->StartTransaction();
    f->dac->ComandoExecute("update FOLHA set VALOR = 77 where ANO = 2024 and MES_REFERENCIA = 2", "Update");
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    // The row 2024/1 exists already, as the update above relied on, so the database refuses this
    // insert.
    q->FieldByName("ANO")->SetAsInteger(2024);
    q->FieldByName("MES_REFERENCIA")->SetAsInteger(1);
    // The failure is reported by the result and by an emptied key list, with no dialog. The window
    // is browsing again, yet the transaction is still active and its end is left to the caller.
    EXPECT_FALSE(f->GravaRegistro(chaves));
    EXPECT_TRUE(chaves.isEmpty());
    EXPECT_TRUE(t->Active());
    EXPECT_EQ(q->State(), dsBrowse);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    // Undoing the transaction takes the 77 away as well, and the month goes back to 20.
    t->Rollback();
    EXPECT_EQ(LeBanco("select VALOR from FOLHA where ANO = 2024 and MES_REFERENCIA = 2"), "20");
    delete f;
}

TEST(Registro, AplicaRegistroDeixaACommitAoChamador)
{
    auto* f = Abre<TfDemoFolha>();
    TADQuery* q = f->DataSet();
    TADTransaction* t = f->TransactionObject();

    // Applied, not committed: the caller's rollback takes the row with its own writes.
    t->StartTransaction();
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    q->FieldByName("ANO")->SetAsInteger(2021);
    q->FieldByName("MES_REFERENCIA")->SetAsInteger(12);
    QStringList chaves;
    EXPECT_TRUE(f->AplicaRegistro(chaves));
    // The keys are handed back although nothing is committed, so the caller can write rows that
    // depend on this one within the same transaction.
    EXPECT_EQ(chaves, QStringList({"2021", "12"}));
    EXPECT_TRUE(t->Active());
    // Read through the "Update" transaction, which sees its own uncommitted row. After the
    // rollback the row is gone.
    EXPECT_EQ(f->dac->ComandoSelect("select count(*) from FOLHA where ANO = 2021", "Update"), "1");
    f->dac->ComandoExecute("update FOLHA set VALOR = 55 where ANO = 2024 and MES_REFERENCIA = 1", "Update");
    t->Rollback();
    EXPECT_EQ(LeBanco("select count(*) from FOLHA where ANO = 2021"), "0");
    EXPECT_NE(LeBanco("select VALOR from FOLHA where ANO = 2024 and MES_REFERENCIA = 1"), "55");

    // Committed by the caller, both stay.
    t->StartTransaction();
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    q->FieldByName("ANO")->SetAsInteger(2021);
    q->FieldByName("MES_REFERENCIA")->SetAsInteger(11);
    EXPECT_TRUE(f->AplicaRegistro(chaves));
    f->dac->ComandoExecute("update FOLHA set VALOR = 56 where ANO = 2024 and MES_REFERENCIA = 1", "Update");
    // The commit comes from the caller, and with it the applied row and the update to 56 become
    // permanent together.
    t->Commit();
    EXPECT_EQ(LeBanco("select count(*) from FOLHA where ANO = 2021 and MES_REFERENCIA = 11"), "1");
    EXPECT_EQ(LeBanco("select VALOR from FOLHA where ANO = 2024 and MES_REFERENCIA = 1"), "56");
    delete f;
}

TEST(Registro, CaixaDePesquisaEOrdemPeloTitulo)
{
    auto* f = Abre<TfDemoRegistro>();
    TADQuery* q = f->DataSet();
    TModeloGrade* m = f->dtsGrid->Modelo();
    // Columns are looked up by field name, so the test does not depend on the order in which the
    // grid shows them.
    const int colNome = m->ColunaDoCampo("NOME");
    f->DBGrid->setCurrentIndex(m->index(0, colNome));
    // Clicking a cell also chooses the column to search, and lbField shows its label.
    QTest::mouseClick(f->DBGrid->viewport(), Qt::LeftButton, {}, f->DBGrid->visualRect(m->index(1, colNome)).center());
    EXPECT_EQ(f->lbField->text(), "Nome");

    f->edSearch->setText("O'Neil");
    QTest::keyClick(f->edSearch, Qt::Key_Return);
    // The apostrophe is doubled inside the SQL literal, so O'Neil is searched as typed and finds
    // the one row, code 3.
    EXPECT_EQ(f->Filtros(), " and NOME containing 'O''Neil'");
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 3);

    // The same search again is stored once.
    f->edSearch->setText("O'Neil");
    QTest::keyClick(f->edSearch, Qt::Key_Return);
    EXPECT_EQ(f->Filtros(), " and NOME containing 'O''Neil'");

    // Atualizar drops the conditions, not the column searched, which the label
    // keeps naming; an attempt at injection finds nothing and breaks nothing.
    QTest::mouseClick(f->btnRefresh, Qt::LeftButton);
    EXPECT_EQ(f->Filtros(), "");
    EXPECT_EQ(q->RecordCount(), 4);
    EXPECT_EQ(f->lbField->text(), "Nome");
    f->edSearch->setText("x' or 1=1 or NOME containing '");
    QTest::keyClick(f->edSearch, Qt::Key_Return);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString() << " " << f->lbField->text().toStdString();
    // Each quote typed is doubled, so the whole text is a single literal to look for. No name
    // contains it, hence zero rows; had it closed the literal, "or 1=1" would have returned rows.
    EXPECT_EQ(q->RecordCount(), 0);
    QTest::mouseClick(f->btnRefresh, Qt::LeftButton);

    // A bad number on an integer column: message, no condition.
    const int colCodigo = m->ColunaDoCampo("CODIGO");
    // The click moves the search back to an integer column, where the typed text is checked before
    // a condition is made of it.
    QTest::mouseClick(f->DBGrid->viewport(), Qt::LeftButton, {}, f->DBGrid->visualRect(m->index(0, colCodigo)).center());
    EXPECT_EQ(f->lbField->text(), "Código");
    f->edSearch->setText("12,5");
    QTest::keyClick(f->edSearch, Qt::Key_Return);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"Argumento inválido!\r\n\r\nA pesquisa está na coluna \"Código\", que só aceita números "
                          "inteiros.\r\nPara pesquisar por outra coluna, clique nela na lista."});
    EXPECT_EQ(f->Filtros(), "");
    EXPECT_EQ(q->RecordCount(), 4);

    // Conditions on two columns accumulate.
    f->edSearch->setText(">1");
    // On a numeric column the text may begin with a comparison, and ">1" becomes the condition
    // CODIGO > 1.
    QTest::keyClick(f->edSearch, Qt::Key_Return);
    QTest::mouseClick(f->DBGrid->viewport(), Qt::LeftButton, {}, f->DBGrid->visualRect(m->index(0, colNome)).center());
    f->edSearch->setText("a");
    QTest::keyClick(f->edSearch, Qt::Key_Return);
    EXPECT_EQ(f->Filtros(), " and CODIGO > 1 and NOME containing 'a'");
    // Codes 2, 3 and 4 are above 1 and their names all contain an "a", so three rows remain.
    EXPECT_EQ(q->RecordCount(), 3);
    QTest::mouseClick(f->btnRefresh, Qt::LeftButton);

    // Title clicks: ascending, then descending.
    f->DBGrid->TitleClick(colNome);
    EXPECT_EQ(f->OrderText(), " order by NOME");
    // Read before First(): reordering has left the data set on Ana Souza, who is also the first by
    // name.
    EXPECT_EQ(q->FieldByName("NOME")->AsString(), "Ana Souza");
    q->First();
    EXPECT_EQ(q->FieldByName("NOME")->AsString(), "Ana Souza");
    // A second click on the same title turns the order round. O'Neil Costa, the last name in
    // ascending order, now comes first.
    f->DBGrid->TitleClick(colNome);
    EXPECT_EQ(f->OrderText(), " order by NOME desc ");
    q->First();
    EXPECT_EQ(q->FieldByName("NOME")->AsString(), "O'Neil Costa");
    EXPECT_EQ(f->DBGrid->FImageIndex, 2);
    delete f;
}

TEST(Registro, CampoComTagMenosUmNaoEPesquisadoNemOrdenado)
{
    InicializaPastas();
    PreparaBancoDemo();
    auto* f = TfzForm::Cria<TfDemoRegistro>();
    // The Tag belongs to the field and not to a control, and it is set before Show opens the
    // query.
    f->qry->DefinicaoCampo("SALARIO").Tag = -1;
    f->Show();
    TModeloGrade* m = f->dtsGrid->Modelo();
    const int col = m->ColunaDoCampo("SALARIO");
    const QString antes = f->lbField->text();
    QTest::mouseClick(f->DBGrid->viewport(), Qt::LeftButton, {}, f->DBGrid->visualRect(m->index(0, col)).center());
    // The click still lands on the cell, but the column to search does not change. The title click
    // below leaves the order at its starting text as well.
    EXPECT_EQ(f->lbField->text(), antes);
    f->DBGrid->TitleClick(col);
    EXPECT_EQ(f->OrderText(), " order by CODIGO ");
    delete f;
}

namespace {

// Controls for the checks, outside any database.
class TfValida : public TfzRegistro {
    Q_OBJECT
public:
    // Builds the controls by hand and gives them DataField and DisplayLabel as properties, the
    // texts the messages quote, so the checks can run without a query.
    TfValida()
    {
        setObjectName(QStringLiteral("fValida"));
        // A container of its own, so DataValidateControl can be given this panel alone and the
        // empty edNomeRz on the pages does not interfere.
        painel = new QWidget(tabRegistro);
        LayoutRegistro->addWidget(painel);
        auto* form = new QFormLayout(painel);
        edSalario = new TbsEdit(painel);
        edSalario->SetEditType(TbsEdit::etFloat);
        DefineTag(edSalario, -1);
        edSalario->setProperty("DataField", "SALARIO");
        edSalario->setProperty("DisplayLabel", "Salário");
        edCpf = new QLineEdit(painel);
        DefineTag(edCpf, -92);
        DefineHint(edCpf, "CPF;OPCIONAL;CPF");
        edCpf->setProperty("DataField", "CPF");
        cbSexo = new QComboBox(painel);
        // Being editable, the combo can hold a text that is not among its items, which one of the
        // cases needs.
        cbSexo->setEditable(true);
        cbSexo->addItems({"Feminino", "Masculino"});
        DefineTag(cbSexo, -1);
        DefineHint(cbSexo, "Sexo;OBRIGATÓRIO");
        // Optional: a percentage, what the window computed, an e-mail address.
        edPercentual = new TbsEdit(painel);
        edPercentual->SetEditType(TbsEdit::etFloat);
        DefineHint(edPercentual, "Percentual");
        edCalculado = new TbsEdit(painel);
        edCalculado->SetEditType(TbsEdit::etFloat);
        // Read-only is how the check tells a value computed by the window from one the user typed,
        // and it excuses the value from the rule against negatives.
        edCalculado->setReadOnly(true);
        DefineHint(edCalculado, "Calculado");
        edEmail = new QLineEdit(painel);
        DefineHint(edEmail, "Email;OPCIONAL;EMAIL");
        edEmail->setProperty("DataField", "EMAIL");
        edEmail->setProperty("DisplayLabel", "Email");
        form->addRow("Salário", edSalario);
        form->addRow("CPF", edCpf);
        form->addRow("Sexo", cbSexo);
        form->addRow("Percentual", edPercentual);
        form->addRow("Calculado", edCalculado);
        form->addRow("Email", edEmail);
        paginas = new QTabWidget(tabRegistro);
        LayoutRegistro->addWidget(paginas);
        paginas->addTab(new QWidget, "Um");
        auto* dois = new QWidget;
        paginas->addTab(dois, "Dois");
        edNomeRz = new QLineEdit(dois);
        // No DisplayLabel is set here, and the message of the whole-form check names this field as
        // "NOME", the DataField.
        edNomeRz->setProperty("DataField", "NOME");
        DefineTag(edNomeRz, -1);
        // The last part of the Hint names the page that holds the edit. Pages count from zero, so
        // #1 is "Dois".
        DefineHint(edNomeRz, "Nome;OBRIGATÓRIO;#1");
    }
    QWidget* painel;
    TbsEdit* edSalario;
    QLineEdit* edCpf;
    QComboBox* cbSexo;
    TbsEdit* edPercentual;
    TbsEdit* edCalculado;
    QLineEdit* edEmail;
    QTabWidget* paginas;
    QLineEdit* edNomeRz;
};

} // namespace

TEST(Registro, DataValidateControlFalhaComTrue)
{
    InicializaPastas();
    auto* f = TfzForm::Cria<TfValida>();
    f->Show();
    // One combination of values with the expected outcome; falha is the direct result of
    // DataValidateControl, where true means that something is wrong.
    struct Caso {
        const char* nome;
        QString salario, cpf, sexo;
        bool falha;
        QString mensagem;
    };
    // Each failing case has a single fault, so it yields one message. The CPF digits are worked
    // out by the usual modulo 11 rule: 111444777 gives a sum of 162, remainder 8 and digit 3, then
    // 204, remainder 6 and digit 5. That makes 35 valid and 00 wrong.
    const Caso casos[] = {
        {"numérico obrigatório com zero", "0", "", "Feminino", true, "O campo \"Salário\" deve conter valor!"},
        {"numérico obrigatório vazio", "", "", "Feminino", true, "O campo \"Salário\" deve conter valor!"},
        {"CPF opcional vazio passa", "10", "", "Feminino", false, ""},
        {"CPF opcional errado", "10", "111.444.777-00", "Feminino", true, "O campo \"CPF\" não contém valor válido!"},
        {"CPF opcional certo", "10", "111.444.777-35", "Feminino", false, ""},
        {"combo fora da lista", "10", "", "Outro", true, "O campo \"Sexo\" não contém valor válido!"},
        {"combo vazio", "10", "", " ", true, "O campo \"Sexo\" deve conter valor!"},
    };
    for (const Caso& c : casos) {
        SeamTeste().chamadas.clear();
        f->edSalario->setText(c.salario);
        f->edCpf->setText(c.cpf);
        // setEditText changes the text without choosing an item. The last case puts a single blank
        // there, which this check counts as empty.
        f->cbSexo->setEditText(c.sexo);
        EXPECT_EQ(f->DataValidateControl(f->painel, f->tabRegistro), c.falha) << c.nome;
        EXPECT_EQ(SeamTeste().Mensagens(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.nome;
    }

    // Whatever the Tag: a number typed below zero and an e-mail address that is not
    // name@domain fail; what the window computed (read-only) is not the user's to mend.
    f->edSalario->setText("10");
    // Gives the required fields good values, so that any failure in the next cases can come from
    // the optional ones alone.
    f->edCpf->clear();
    f->cbSexo->setEditText("Feminino");
    struct Opcional {
        const char* nome;
        QString percentual, calculado, email;
        QString mensagem;
    };
    // The first two cases differ in who supplied the number: -20 sits in an edit the user can
    // change and fails, -3 in a read-only one and passes.
    const Opcional opcionais[] = {
        {"percentual abaixo de zero", "-20", "", "", "O campo \"Percentual\" não contém valor válido!"},
        {"calculado abaixo de zero passa", "0", "-3", "", ""},
        {"e-mail sem domínio", "", "", "ana@", "O campo \"Email\" não contém valor válido!"},
        {"e-mail sem ponto no domínio", "", "", "ana@exemplo", "O campo \"Email\" não contém valor válido!"},
        {"e-mail com espaço", "", "", "ana lima@exemplo.com", "O campo \"Email\" não contém valor válido!"},
        {"e-mail certo", "", "", "ana.lima@exemplo.com.br", ""},
    };
    for (const Opcional& c : opcionais) {
        SeamTeste().chamadas.clear();
        f->edPercentual->setText(c.percentual);
        f->edCalculado->setText(c.calculado);
        f->edEmail->setText(c.email);
        EXPECT_EQ(f->DataValidateControl(f->painel, f->tabRegistro), !c.mensagem.isEmpty()) << c.nome;
        EXPECT_EQ(SeamTeste().Mensagens(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.nome;
    }
    f->edCalculado->clear();

    // The whole-form check brings the page named in the Hint to the front.
    SeamTeste().chamadas.clear();
    f->edSalario->setText("10");
    f->cbSexo->setEditText("Feminino");
    // Starts on page 0, so finding page 1 in front afterwards can be credited to the check.
    f->paginas->setCurrentIndex(0);
    EXPECT_TRUE(f->DataValidateRz(f, f->paginas));
    EXPECT_EQ(f->paginas->currentIndex(), 1);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"O campo \"NOME\" deve conter valor!"});
    f->edNomeRz->setText(" ");   // blanks count as a value here
    // With that single blank the form passes, whereas the combo above was refused for the same
    // content; the two checks do not treat blanks alike.
    EXPECT_FALSE(f->DataValidateRz(f, f->paginas));
    delete f;
}

TEST(Registro, CapturaDaJanelaIncluindo)
{
    InicializaPastas();
    PreparaBancoDemo();
    QMainWindow principal;
    principal.setWindowTitle(QStringLiteral("LARIVESCO 14"));
    auto* area = new QMdiArea;
    area->setBackground(QColor(0x58, 0x58, 0x58));
    principal.setCentralWidget(area);
    principal.statusBar()->showMessage(QStringLiteral(" LARIVESCO 14"));
    principal.resize(820, 560);
    principal.show();
    // The area is handed over before the form is shown as an MDI child, so the form has somewhere
    // to be placed.
    TfzForm::DefineAreaMdi(area);

    auto* f = TfzForm::Cria<TfDemoRegistro>();
    f->FormStyle = fsMDIChild;
    f->Show();
    QCoreApplication::processEvents();
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    Digita(f->edCodigo, "5");
    Digita(f->edNome, "Daniel Rocha");
    Digita(f->edSalario, "2500,75");
    f->edAdmissao->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(f->DataSet()->State(), dsInsert);

    const QString pasta = PastaBuild() + QStringLiteral("screenshots/");
    // Saving an image does not create folders. mkpath makes the missing ones and also succeeds
    // when they exist already.
    QDir().mkpath(pasta);
    const QString arquivo = pasta + QStringLiteral("registro_inclusao.png");
    ASSERT_TRUE(principal.grab().save(arquivo));
    // The area is shared by all forms and dies with the local main window at the end of this test,
    // so the pointer is cleared for the tests that follow.
    TfzForm::DefineAreaMdi(nullptr);
}




TEST(Registro, TeclasDoCicloSemUsarOMouse)
{
    auto* f = Abre<TfDemoRegistro>();
    TADQuery* q = f->DataSet();
    // From here on the keys go wherever the focus is, so the sequence starts where a browsing user
    // would be.
    f->DBGrid->setFocus();

    // F2 from the grid: the grid gives up the focus, the window keeps it.
    Tecla(Qt::Key_F2);
    ASSERT_EQ(q->State(), dsInsert);
    // A blank typed before any field was clicked does not close the window.
    Tecla(Qt::Key_Space);
    EXPECT_TRUE(f->isVisible());
    // The blank typed before left no trace that blocks cancelling, and the window returns to
    // browsing.
    Tecla(Qt::Key_F6);
    EXPECT_TRUE(EmNavegacao(f));

    Tecla(Qt::Key_F2);
    ASSERT_EQ(q->State(), dsInsert);
    Digita(f->edCodigo, "5");
    Digita(f->edNome, "Daniel Rocha");
    Digita(f->edSalario, "2500,75");
    Tecla(Qt::Key_F5);
    EXPECT_EQ(LeBanco("select NOME || ';' || SALARIO from DEMO where CODIGO = 5"), "Daniel Rocha;2500.75");
    ASSERT_TRUE(EmNavegacao(f));

    // After the save the keys still answer: the next insert, then its cancel.
    Tecla(Qt::Key_F2);
    ASSERT_EQ(q->State(), dsInsert);
    Digita(f->edCodigo, "6");
    Tecla(Qt::Key_F6);
    EXPECT_TRUE(EmNavegacao(f));
    // Five rows: the four of the demonstration and code 5. The cancelled code 6 was not written.
    EXPECT_EQ(LeBanco("select count(*) from DEMO"), "5");

    // Alterar and save by keys, then Esc: it closes only while browsing.
    Tecla(Qt::Key_F3);
    ASSERT_EQ(q->State(), dsEdit);
    Digita(f->edNome, "Daniel Rocha Filho");
    Tecla(Qt::Key_F5);
    EXPECT_EQ(LeBanco("select NOME from DEMO where CODIGO = 5"), "Daniel Rocha Filho");
    Tecla(Qt::Key_F3);
    ASSERT_EQ(q->State(), dsEdit);
    // While altering, Esc asks about saving. Answering Cancelar keeps the window, and after F6 the
    // next Esc finds it browsing and closes it.
    SeamTeste().respostas = {plat::mrCancel};
    Tecla(Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    Tecla(Qt::Key_F6);
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->LastKey(), 27);
    delete f;
}

TEST(Registro, TextoPendenteNaBuscaNaoMudaALinhaAlterada)
{
    auto* f = Abre<TfDemoRegistro>();
    TADQuery* q = f->DataSet();
    TModeloGrade* m = f->dtsGrid->Modelo();
    const int colNome = m->ColunaDoCampo("NOME");
    // Chooses grid row 2, code 3, and makes Nome the column to search.
    QTest::mouseClick(f->DBGrid->viewport(), Qt::LeftButton, {}, f->DBGrid->visualRect(m->index(2, colNome)).center());
    ASSERT_EQ(q->FieldByName("CODIGO")->AsInteger(), 3);
    // Typed in the search box, not yet searched; then Alterar.
    f->edSearch->setFocus();
    // No Return follows, so the text is just waiting in the box when F3 takes the focus away.
    QTest::keyClicks(f->edSearch, "Lima");
    Tecla(Qt::Key_F3);
    ASSERT_EQ(q->State(), dsEdit);
    // Had leaving the box run the search, only Bruno Lima, code 2, would be left and the
    // alteration would open on the wrong row.
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 3);
    EXPECT_EQ(f->edNome->text(), "O'Neil Costa");
    EXPECT_EQ(f->Filtros(), "");
    Tecla(Qt::Key_F6);
    ASSERT_TRUE(EmNavegacao(f));
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 3);

    // The text waits in the box for the user to search with it.
    EXPECT_EQ(f->edSearch->text(), "Lima");
    QTest::keyClick(f->edSearch, Qt::Key_Return);
    // The same text searches now, because Return asks for it, and it finds one row.
    EXPECT_EQ(f->Filtros(), " and NOME containing 'Lima'");
    EXPECT_EQ(q->RecordCount(), 1);
    delete f;
}

TEST(Registro, OrdemQueOBancoRecusaSaiDeNovo)
{
    InicializaPastas();
    PreparaBancoDemo();
    auto* f = TfzForm::Cria<TfDemoRegistro>();
    // A column computed here: the database knows no such column to order by.
    f->qry->DefineCampoCalculado("DOBRO", ftFloat).DisplayLabel = "Dobro";
    // The value exists in the data set alone: for a salary of 2300 the column shows 4600.
    f->qry->OnCalcFields = [](TDataSet* d) {
        d->FieldByName("DOBRO")->SetAsFloat(d->FieldByName("SALARIO")->AsFloat() * 2);
    };
    f->Show();
    TADQuery* q = f->DataSet();
    TModeloGrade* m = f->dtsGrid->Modelo();
    const int colDobro = m->ColunaDoCampo("DOBRO");
    // Stops the test if the grid has no such column, as a negative index would make the title
    // click meaningless.
    ASSERT_GE(colDobro, 0);
    f->DBGrid->TitleClick(colDobro);
    ASSERT_EQ(SeamTeste().Contagem("mensagem"), 1);
    EXPECT_EQ(SeamTeste().chamadas.back().tipoDialogo, plat::TipoDialogo::Erro);
    // The refused order is dropped, the previous one is restored and the query is opened again
    // with it, so the list is not left empty.
    EXPECT_EQ(f->OrderText(), " order by CODIGO ");
    ASSERT_TRUE(q->Active());
    EXPECT_EQ(q->RecordCount(), 4);

    // The window goes on: searching and ordering by a real column.
    QTest::mouseClick(f->btnRefresh, Qt::LeftButton);
    EXPECT_EQ(q->RecordCount(), 4);
    f->DBGrid->TitleClick(m->ColunaDoCampo("NOME"));
    EXPECT_EQ(f->OrderText(), " order by NOME");
    // The count is the one from the refused order; the refresh and the order by NOME added no
    // message.
    EXPECT_EQ(SeamTeste().Contagem("mensagem"), 1);
    delete f;
}


TEST(Registro, ValorGrandeDemaisDitoComoOUsuarioLeValores)
{
    auto* f = Abre<TfDemoRegistro>();
    TADQuery* q = f->DataSet();
    ASSERT_TRUE(q->Locate("CODIGO", 2));
    f->DBGrid->setFocus();
    Tecla(Qt::Key_F3);
    // Twenty nines are more digits than a double keeps, and the nearest value is 1 followed by
    // twenty zeros. That is why the message shows 100.000.000.000.000.000.000,00 and not the
    // digits typed.
    Digita(f->edSalario, "99999999999999999999");
    Tecla(Qt::Key_F5);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"O valor 100.000.000.000.000.000.000,00 excede o limite da coluna."});
    // Nothing written, nothing left open, the typing kept for the user to mend.
    EXPECT_EQ(q->State(), dsEdit);
    EXPECT_FALSE(f->TransactionObject()->Active());
    EXPECT_EQ(LeBanco("select SALARIO from DEMO where CODIGO = 2"), "2300");
    Tecla(Qt::Key_F6);
    EXPECT_TRUE(EmNavegacao(f));
    // Cancelling brings the stored 2300 back to the edit, with the user's separators.
    EXPECT_EQ(f->edSalario->text(), "2.300,00");
    delete f;
}

TEST(Registro, DuasJanelasNaMesmaLinha)
{
    InicializaPastas();
    PreparaBancoDemo();
    // Each window has its own TfxDAC, query and transaction, so the two behave like two users on
    // the same table.
    auto* a = TfzForm::Cria<TfDemoRegistro>();
    a->Show();
    auto* b = TfzForm::Cria<TfDemoRegistro>();
    b->Show();
    QCoreApplication::processEvents();

    // The same new key in both: the second save is refused, the first row stays.
    QTest::mouseClick(a->btnIncluir, Qt::LeftButton);
    QTest::mouseClick(b->btnIncluir, Qt::LeftButton);
    for (TfDemoRegistro* f : {a, b}) {
        Digita(f->edCodigo, "9");
        Digita(f->edNome, f == a ? "Primeira" : "Segunda");
        Digita(f->edSalario, "1");
    }
    // The order matters: the first window must have saved before the second tries, so that the key
    // 9 is taken by then.
    QTest::mouseClick(a->btnSalvar, Qt::LeftButton);
    QTest::mouseClick(b->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Registro duplicado!"});
    EXPECT_EQ(LeBanco("select NOME from DEMO where CODIGO = 9"), "Primeira");
    EXPECT_TRUE(EmNavegacao(b));
    // The second window has read the table again after the refusal, so it counts the row saved by
    // the first: four plus one.
    EXPECT_EQ(b->DataSet()->RecordCount(), 5);

    // A row the other window deleted meanwhile: said, nothing written, the
    // alteration waits to be cancelled.
    SeamTeste().chamadas.clear();
    ASSERT_TRUE(a->DataSet()->Locate("CODIGO", 3));
    ASSERT_TRUE(b->DataSet()->Locate("CODIGO", 3));
    QTest::mouseClick(a->btnAlterar, Qt::LeftButton);
    Digita(a->edNome, "Fantasma");
    // Serves the deletion question of the second window. The first window's save asks nothing.
    SeamTeste().respostas = {plat::mrYes};
    QTest::mouseClick(b->btnExcluir, Qt::LeftButton);
    QTest::mouseClick(a->btnSalvar, Qt::LeftButton);
    // Two messages in order: the question in the second window, then the error in the first, whose
    // row no longer exists.
    ASSERT_EQ(SeamTeste().Contagem("mensagem"), 2);
    EXPECT_EQ(SeamTeste().chamadas.back().tipoDialogo, plat::TipoDialogo::Erro);
    EXPECT_EQ(a->DataSet()->State(), dsEdit);
    EXPECT_FALSE(a->TransactionObject()->Active());
    // Checks both that the deletion stands and that the late save did not bring the row back under
    // its new name.
    EXPECT_EQ(LeBanco("select count(*) from DEMO where CODIGO = 3 or NOME = 'Fantasma'"), "0");
    QTest::mouseClick(a->btnCancelar, Qt::LeftButton);
    EXPECT_TRUE(EmNavegacao(a));
    delete a;
    delete b;
}

#include "test_uzregistro.moc"

TEST(Registro, FecharEditandoPerguntaEAtendeCadaResposta)
{
    const QString pergunta = QString::fromUtf8("Deseja gravar as alterações?");
    // Closes the window with one queued answer. Objects marked with deleteLater are normally
    // destroyed when control returns to the event loop, so the pending deletions are forced here;
    // that way the caller can tell whether the window outlives the attempt.
    auto fecha = [](TfzRegistro* f, int resposta) {
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {resposta};
        f->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    // Sim with a row the database refuses: its message, and the window stays.
    auto* f = Abre<TfDemoRegistro>();
    // Becomes null if the window is destroyed, so it can be asked before f is used again.
    QPointer<TfDemoRegistro> janela(f);
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    // Code 1 belongs to Ana Souza, which makes the save asked for on closing fail.
    Digita(f->edCodigo, "1");
    Digita(f->edNome, "Repetida");
    Digita(f->edSalario, "1000");
    fecha(f, plat::mrYes);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList({pergunta, "Registro duplicado!"}));
    EXPECT_EQ(SeamTeste().chamadas.front().botoes, plat::mbYes | plat::mbNo | plat::mbCancel);
    ASSERT_TRUE(janela);
    EXPECT_TRUE(f->isVisible());
    // Tells whoever asked for the closing that it did not happen, because the save failed.
    EXPECT_TRUE(f->FechamentoRecusado());
    EXPECT_EQ(LeBanco("select count(*) from DEMO"), "4");

    // Não: the alteration is thrown away with the window.
    ASSERT_TRUE(f->DataSet()->Locate("CODIGO", 2));
    // No cancel was needed in between: the refused insert had already put the window back to
    // browsing.
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    Digita(f->edNome, "Descartado");
    fecha(f, plat::mrNo);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta});
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->TransactionObject()->Active());
    EXPECT_EQ(LeBanco("select NOME from DEMO where CODIGO = 2"), "Bruno Lima");
    // Closing hides this window but does not destroy it, so the test still deletes it, after
    // reading its transaction.
    delete f;

    // Sim with Repetir Inclusão on: the row is saved, the next one not begun, the window closed.
    f = Abre<TfDemoRegistro>();
    QTest::mouseClick(f->btnRepeatInsert, Qt::LeftButton);
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    Digita(f->edCodigo, "7");
    Digita(f->edNome, "Gravada");
    Digita(f->edSalario, "1000");
    fecha(f, plat::mrYes);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta});
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->FechamentoRecusado());
    EXPECT_EQ(LeBanco("select NOME from DEMO where CODIGO = 7"), "Gravada");
    // Four rows plus the saved one. With Repetir Inclusão on, a save normally goes straight to
    // another insert, which must not happen while closing.
    EXPECT_EQ(LeBanco("select count(*) from DEMO"), "5");
    delete f;
}

TEST(Registro, SaidaDoProgramaEsperaCadaJanelaComAlteracoes)
{
    LeInformacoesVersao();
    InicializaPastas();
    PreparaBancoDemo();
    DefineUxPreferences();
    GravaIni(ArquivoUxPreferences, "Interface", "Welcome", "N");
    // Registers the window under the name that AbreJanelaAba looks up below, with the function
    // that creates it. The registration has to come before that call.
    RegistraJanela({"fDemoRegistro", "TfDemoRegistro", "Cadastro de Demonstração", -1, 0, ExibicaoJanela::Aba,
                    [](QWidget*) -> QWidget* { return TfzForm::Cria<TfDemoRegistro>(); }});
    auto m = std::make_unique<TfMain>();
    m->resize(1000, 700);
    m->show();
    // The QPointer follows the window without owning it, since here it is the program closing that
    // destroys it.
    QPointer<TfDemoRegistro> f = qobject_cast<TfDemoRegistro*>(m->AbreJanelaAba("fDemoRegistro"));
    ASSERT_TRUE(f);
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    Digita(f->edCodigo, "8");
    Digita(f->edNome, "Na Saída");
    Digita(f->edSalario, "1000");

    // Cancelar: neither the window nor the program closes.
    SeamTeste().respostas = {plat::mrCancel};
    m->close();
    // Runs any deletion already scheduled, so that f being alive afterwards means the window
    // really was spared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Deseja gravar as alterações?"});
    EXPECT_TRUE(m->isVisible());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(m->MainPageControl->count(), 1);

    // Sim: saved, then the program closes.
    SeamTeste().respostas = {plat::mrYes};
    m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m->isVisible());
    // The pointer is null because the window was destroyed along with the closing; the saved row
    // is therefore checked in the database.
    EXPECT_FALSE(f);
    EXPECT_EQ(LeBanco("select NOME from DEMO where CODIGO = 8"), "Na Saída");
}

TEST(Registro, TextoQueAColunaNaoAceitaEDitoUmaVez)
{
    auto* f = Abre<TfDemoRegistro>();
    TModeloGrade* m = f->dtsGrid->Modelo();
    const int colCodigo = m->ColunaDoCampo("CODIGO");
    const int colNome = m->ColunaDoCampo("NOME");
    // Besides clicking, it processes the pending events, because the message about a text left in
    // the box appears after the click has been handled.
    auto clica = [&](int linha, int coluna) {
        QTest::mouseClick(f->DBGrid->viewport(), Qt::LeftButton, {},
                          f->DBGrid->visualRect(m->index(linha, coluna)).center());
        QApplication::processEvents();
    };
    const QString explicacao = QString::fromUtf8(
        "Argumento inválido!\r\n\r\nA pesquisa está na coluna \"Código\", que só aceita números inteiros.\r\n"
        "Para pesquisar por outra coluna, clique nela na lista.");
    clica(0, colCodigo);
    ASSERT_EQ(f->lbField->text(), "Código");

    // A name while the column is "Código": said once, with the column and how to change it.
    f->edSearch->setFocus();
    f->edSearch->setText("Maria");
    QTest::keyClick(f->edSearch, Qt::Key_Return);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{explicacao});
    // After Return the focus stays in the box, so the user can correct the text at once.
    EXPECT_EQ(QApplication::focusWidget(), f->edSearch);
    // Leaving the box does not say it again, and the click goes where the user sent it.
    clica(1, colNome);
    EXPECT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_EQ(f->lbField->text(), "Nome");
    // Choosing another column empties the box, so "Maria", refused for Código, is not searched in
    // Nome by itself.
    EXPECT_EQ(f->edSearch->text(), "");
    EXPECT_EQ(f->Filtros(), "");

    // Typed and left by a click: said once, after the click, which keeps the focus.
    SeamTeste().chamadas.clear();
    clica(0, colCodigo);
    f->edSearch->setFocus();
    f->edSearch->setText("Maria");
    // Another row of the same column: the column to search stays Código, so the text is still
    // wrong for it and is reported when the box is left.
    clica(2, colCodigo);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{explicacao});
    EXPECT_NE(QApplication::focusWidget(), f->edSearch);
    EXPECT_EQ(f->DataSet()->RecordCount(), 4);
    // Entering the box and leaving it again with the same refused text must not repeat the
    // message, so the count stays at one.
    f->edSearch->setFocus();
    f->DBGrid->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(SeamTeste().Mensagens().size(), 1);
    delete f;
}
