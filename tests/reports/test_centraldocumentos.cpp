/*
 * Drives the document centre window, TfCentralDocumentos, through its own widgets and checks the
 * e-mail accounts kept in emails.ini, the lists of files from the work folder and the tests a
 * message passes before it is sent. The fixture supplies a main window with an MDI area, and
 * Abre() creates the form in it. Accounts and documents that must be there from the start are
 * written before Abre(), because the form loads them as it opens. Dialogs and shell requests end
 * up in SeamTeste(): a test puts the answers in respostas before the action and then reads the
 * messages and calls recorded there.
 */
#include "reports/centro/ucentraldocumentos.h"
#include "reports/janelasrelatorios.h"
#include "core/base/arquivos.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "testutil.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMdiSubWindow>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Delivers deferred deletions by hand, since processEvents() alone leaves deleteLater() objects
// alive here. It takes three rounds because handling one event may post another, such as a close
// that queues a deletion or a resize that queues a layout.
void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Texts in row order, so comparing the result with a list checks the order as well as the names.
QStringList Itens(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// Column 0 of the accounts list holds the alias. Row order is kept, which lets a test see where a
// row was put back.
QStringList Aliases(const QTreeWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i) r << l->topLevelItem(i)->text(0);
    return r;
}

// Leaves exactly these names highlighted: the old selection is dropped first, then the rows are
// added one by one. Two or more names need a list that allows multiple selection.
void Destaca(QListWidget* l, const QStringList& nomes)
{
    l->clearSelection();
    for (const QString& n : nomes) {
        const auto achados = l->findItems(n, Qt::MatchExactly);
        // Stops before first() is called on an empty result, and also when a name appears twice.
        // ASSERT leaves just this helper, so the calling test carries on with the failure
        // recorded.
        ASSERT_EQ(achados.size(), 1) << n.toStdString();
        achados.first()->setSelected(true);
    }
}

// Sends key presses instead of calling setText(), so the text passes through the field's validator
// and emits textEdited as it would for a user.
void Digita(QLineEdit* e, const QString& texto)
{
    e->clear();
    QTest::keyClicks(e, texto);
}

// Common ground for the tests: a shown main window, its MDI area and the form opened in it. The
// area is also handed to TfzForm, which outlives a single test, so TearDown has to take it back.
class CentralDocumentos : public ::testing::Test {
protected:
    // The area is given to TfzForm last, when it already sits in a visible window of known size.
    // It must be set before Abre() creates the form.
    void SetUp() override
    {
        InicializaPastas();
        DefineRzPreferences();
        DefineUxPreferences();
        area = new QMdiArea;
        // The main window takes ownership of the area here, which is why nothing deletes it
        // explicitly.
        principal.setCentralWidget(area);
        principal.resize(1100, 760);
        principal.show();
        TfzForm::DefineAreaMdi(area);
    }
    // The form closes while its area still exists, then TfzForm forgets the area before the
    // fixture's members are destroyed. The last step runs the deletions the close may have queued,
    // so they do not spill over into the next test. The pointer is null if the test never called
    // Abre() or the form is already gone.
    void TearDown() override
    {
        if (f) f->Close();
        TfzForm::DefineAreaMdi(nullptr);
        Processa();
    }
    // Creates and shows the form, then lets the events run so that layout is settled before a test
    // asks for row positions. The form is remembered in f for TearDown to close.
    TfCentralDocumentos* Abre()
    {
        f = TfzForm::Cria<TfCentralDocumentos>();
        f->Show();
        Processa();
        return f;
    }
    // The default content is a single byte because the tests look at names and presence, not at
    // what is inside. The name is joined directly to PastaWork, which therefore ends with a
    // separator.
    void Documento(const QString& nome, const QByteArray& conteudo = "x") { GravaArquivo(PastaWork + nome, conteudo); }
    QString Ini() const { return PastaTeste() + QStringLiteral("emails.ini"); }
    void IncluiConta(const QString& alias, const QString& servidor = QStringLiteral("smtp.exemplo.com.br"))
    {
        Digita(f->edServidorSMTP, servidor);
        Digita(f->edEmail, alias.toLower() + QStringLiteral("@exemplo.com.br"));
        Digita(f->edPorta, QStringLiteral("587"));
        Digita(f->edAlias, alias);
        QTest::mouseClick(f->btnIncluirEmail, Qt::LeftButton);
    }

    QMainWindow principal;
    QMdiArea* area = nullptr;
    // Turns null by itself when the form is destroyed, and TearDown relies on that to avoid
    // closing it twice.
    QPointer<TfCentralDocumentos> f;
};

} // namespace

// ---------------------------------------------------------------- registration

TEST_F(CentralDocumentos, AcaoDaJanelaPrincipalAbreACentralNumaAba)
{
    // This test opens the form from the real main window, so the fixture's area is withdrawn and
    // the form can go to a tab of MainPageControl.
    TfzForm::DefineAreaMdi(nullptr);
    LeInformacoesVersao();
    RegistraJanelaPrincipal();
    RegistraJanelasRelatorios();
    TfMain m;
    m.resize(1200, 800);
    m.show();
    m.Acao(QStringLiteral("acCentralDocumentos"))->trigger();
    Processa();
    // A QPointer, so that after the exit button the test can tell a destroyed window from one
    // merely hidden.
    QPointer<QWidget> w = Janela(QStringLiteral("fCentralDocumentos"));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), "TfCentralDocumentos");
    EXPECT_EQ(w->windowTitle(), "Central de Documentos");
    EXPECT_EQ(m.MainPageControl->tabText(m.MainPageControl->currentIndex()), "Central de Documentos");
    EXPECT_EQ(HelpContextPadrao, 570);
    auto* c = qobject_cast<TfCentralDocumentos*>(w);
    EXPECT_EQ(c->PageControlCentral->currentWidget(), c->tabDocumentos);
    EXPECT_EQ(c->btnLocal->text(), PastaWork);
    EXPECT_EQ(c->edAssunto->text(), "LARIVESCO 14 - Remessa de Documentos");
    QTest::mouseClick(c->btnSair, Qt::LeftButton);
    Processa();
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(Janela(QStringLiteral("fCentralDocumentos")), nullptr);
}

// ---------------------------------------------------------------- accounts

TEST_F(CentralDocumentos, ContaSemAutenticacaoNemTLSNoArquivoLeSimESTARTTLSObrigatorio)
{
    // Casa leaves out Autenticacao and TLS to show the defaults, while Escritorio gives both with
    // other values to show that the file wins over them.
    GravaArquivo(Ini(), "[Emails]\n0=Casa\n1=Escritorio\n[Casa]\nSMTP=smtp.casa.com.br\nConta=eu@casa.com.br\n"
                        "Porta=587\n[Escritorio]\nSMTP=smtp.esc.com.br\nConta=eu@esc.com.br\nPorta=465\n"
                        "Autenticacao=N\nTLS=ImplicitTLS\n");
    Abre();
    ASSERT_EQ(f->ListEmails->topLevelItemCount(), 2);
    const QTreeWidgetItem* casa = f->ListEmails->topLevelItem(0);
    EXPECT_EQ(casa->text(0), "Casa");
    EXPECT_EQ(casa->text(1), "smtp.casa.com.br");
    EXPECT_EQ(casa->text(2), "eu@casa.com.br");
    EXPECT_EQ(casa->text(3), "587");
    EXPECT_EQ(casa->text(4), "S");
    // No mode in the file: never plain text, STARTTLS is required.
    EXPECT_EQ(casa->text(5), "STARTTLS obrigatório");
    EXPECT_EQ(f->ListEmails->topLevelItem(1)->text(4), "N");
    EXPECT_EQ(f->ListEmails->topLevelItem(1)->text(5), "TLS direto");
    // The first account is chosen for sending; choosing another clears the password.
    EXPECT_EQ(f->cbAliases->currentText(), "Casa");
    EXPECT_EQ(f->edEmailOrigem->text(), "eu@casa.com.br");
    f->edSenha->setText("x");
    f->cbAliases->setCurrentIndex(1);
    EXPECT_EQ(f->edEmailOrigem->text(), "eu@esc.com.br");
    EXPECT_TRUE(f->edSenha->text().isEmpty());
}

TEST_F(CentralDocumentos, AliasQueSoMudaNaCaixaERecusado)
{
    Abre();
    IncluiConta(QStringLiteral("Casa"));
    ASSERT_EQ(Aliases(f->ListEmails), QStringList{"Casa"});
    // Adding cleared the fields and put the choices back to their start.
    EXPECT_TRUE(f->edAlias->text().isEmpty());
    EXPECT_TRUE(f->rbAutenticacaoSim->isChecked());
    EXPECT_EQ(f->rbTLS.at(2)->text(), "STARTTLS obrigatório");
    EXPECT_TRUE(f->rbTLS.at(2)->isChecked());
    // Differs from the existing alias in case alone. A refusal keeps what was typed, so the alias
    // field still reads "casa", whereas an accepted account empties the fields.
    IncluiConta(QStringLiteral("casa"));
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Já existe esse alias na lista!"});
    EXPECT_EQ(Aliases(f->ListEmails), QStringList{"Casa"});
    EXPECT_EQ(f->edAlias->text(), "casa");
    // The section of an account named like the list would replace the list.
    IncluiConta(QStringLiteral("emails"));
    // The alias was typed as "emails" and the section is "Emails", so the reserved name is also
    // compared without regard to case.
    EXPECT_EQ(SeamTeste().Mensagens().last(), "Esse alias é reservado; escolha outro!");
    EXPECT_EQ(Aliases(f->ListEmails), QStringList{"Casa"});
    // A missing field adds nothing and says nothing.
    f->edPorta->clear();
    // Server and e-mail are still filled from the refused attempt, so the port is the one field
    // missing.
    f->edAlias->setText("Outra");
    QTest::mouseClick(f->btnIncluirEmail, Qt::LeftButton);
    EXPECT_EQ(f->ListEmails->topLevelItemCount(), 1);
    // The two messages are the refusals of "casa" and "emails"; the incomplete account added none.
    EXPECT_EQ(SeamTeste().Mensagens().size(), 2);
    // Nothing reaches the file before "Salvar Configurações".
    EXPECT_FALSE(QFile::exists(Ini()));
}

TEST_F(CentralDocumentos, SalvarDepoisDeExcluirASegundaRenumeraEGuardaASecaoAntiga)
{
    Abre();
    IncluiConta(QStringLiteral("A"));
    // Set before IncluiConta() because adding an account returns the choices to their defaults. B
    // is therefore stored with N and TLS direto, while A was added with the defaults.
    f->rbAutenticacaoNao->setChecked(true);
    f->rbTLS.at(3)->setChecked(true);   // "TLS direto"
    IncluiConta(QStringLiteral("B"));
    IncluiConta(QStringLiteral("C"));
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    ASSERT_EQ(SeamTeste().Mensagens(), QStringList{"Configurações salvas!"});
    // The same object is read again after the second save further down, so these checks depend on
    // it returning what the file holds at that moment.
    const ArquivoIni ini(Ini());
    EXPECT_EQ(ini.Le("B", "Autenticacao"), "N");
    EXPECT_EQ(ini.Le("B", "TLS"), "ImplicitTLS");
    EXPECT_EQ(ini.Le("A", "TLS"), "RequireTLS");

    // Right button on the second row, answered Yes.
    f->PageControlCentral->setCurrentWidget(f->tabEmails);
    // The answer is queued before the click, since the question is asked and answered while the
    // click is being handled.
    SeamTeste().respostas = {plat::mrYes};
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // list itself. The accounts page was brought to the front first so that the row has a real
    // position.
    const QRect linha = f->ListEmails->visualItemRect(f->ListEmails->topLevelItem(1));
    QTest::mouseClick(f->ListEmails->viewport(), Qt::RightButton, {}, linha.center());
    ASSERT_EQ(SeamTeste().chamadas.back().texto, "Excluir o item selecionado?");
    EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbYes);
    EXPECT_EQ(Aliases(f->ListEmails), (QStringList{"A", "C"}));
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);

    // The list was 0=A, 1=B, 2=C. Without B it becomes 0=A, 1=C and key 2 disappears, while the
    // section [B] stays in the file with no entry pointing to it.
    EXPECT_EQ(ini.Chaves("Emails"), (QStringList{"0", "1"}));
    EXPECT_EQ(ini.Le("Emails", "0"), "A");
    EXPECT_EQ(ini.Le("Emails", "1"), "C");
    EXPECT_TRUE(ini.ExisteSecao("B"));
    EXPECT_EQ(ini.Le("C", "Conta"), "c@exemplo.com.br");
    // Reloaded from the file: B is gone from both lists.
    EXPECT_EQ(f->cbAliases->count(), 2);
    EXPECT_EQ(f->cbAliases->findText("B"), -1);
}

TEST_F(CentralDocumentos, EditarTiraALinhaECancelarEdicaoATrazDeVolta)
{
    // Casa uses N and NoTLS, both different from the defaults, so the test can see editing set the
    // radio buttons and cancelling put them back.
    GravaArquivo(Ini(), "[Emails]\n0=Casa\n1=Outra\n[Casa]\nSMTP=smtp.casa.com.br\nConta=eu@casa.com.br\nPorta=25\n"
                        "Autenticacao=N\nTLS=NoTLS\n[Outra]\nSMTP=s\nConta=o@o.com\nPorta=1\n");
    Abre();
    f->ListEmails->topLevelItem(0)->setSelected(true);
    QTest::mouseClick(f->btnEditarEmail, Qt::LeftButton);
    EXPECT_EQ(f->edServidorSMTP->text(), "smtp.casa.com.br");
    EXPECT_EQ(f->edEmail->text(), "eu@casa.com.br");
    EXPECT_EQ(f->edPorta->text(), "25");
    EXPECT_EQ(f->edAlias->text(), "Casa");
    EXPECT_TRUE(f->rbAutenticacaoNao->isChecked());
    EXPECT_TRUE(f->rbTLS.at(0)->isChecked());
    EXPECT_EQ(Aliases(f->ListEmails), QStringList{"Outra"});

    QTest::mouseClick(f->btnCancelar, Qt::LeftButton);
    // The order matters: Casa returns to the first row. Appending it would give Outra, Casa.
    EXPECT_EQ(Aliases(f->ListEmails), (QStringList{"Casa", "Outra"}));
    EXPECT_TRUE(f->edServidorSMTP->text().isEmpty());
    EXPECT_TRUE(f->edAlias->text().isEmpty());
    EXPECT_TRUE(f->rbAutenticacaoSim->isChecked());
    EXPECT_TRUE(f->rbTLS.at(2)->isChecked());
}

// The modes are shown in Portuguese and kept in the file as it always had them.
TEST_F(CentralDocumentos, ModosDeSegurancaEmPortuguesGravadosComoAntes)
{
    // The accounts A to D hold the four known words, and E holds one that is not among them. None
    // gives Autenticacao, which does not affect the modes.
    GravaArquivo(Ini(), "[Emails]\n0=A\n1=B\n2=C\n3=D\n4=E\n"
                        "[A]\nSMTP=a\nConta=a@a.com\nPorta=25\nTLS=NoTLS\n"
                        "[B]\nSMTP=b\nConta=b@b.com\nPorta=587\nTLS=ExplicitTLS\n"
                        "[C]\nSMTP=c\nConta=c@c.com\nPorta=587\nTLS=RequireTLS\n"
                        "[D]\nSMTP=d\nConta=d@d.com\nPorta=465\nTLS=ImplicitTLS\n"
                        "[E]\nSMTP=e\nConta=e@e.com\nPorta=465\nTLS=SSL\n");
    Abre();
    QStringList radios, coluna;
    // The position in rbTLS is what the other tests use: 0 is no encryption, 2 the required
    // STARTTLS and 3 direct TLS.
    for (QRadioButton* rb : f->rbTLS) radios << rb->text();
    EXPECT_EQ(radios, (QStringList{"Sem criptografia", "STARTTLS se disponível", "STARTTLS obrigatório", "TLS direto"}));
    for (int i = 0; i < f->ListEmails->topLevelItemCount(); ++i) coluna << f->ListEmails->topLevelItem(i)->text(5);
    // A text the program never wrote is taken as the safe mode.
    EXPECT_EQ(coluna, (QStringList{"Sem criptografia", "STARTTLS se disponível", "STARTTLS obrigatório", "TLS direto",
                                   "STARTTLS obrigatório"}));
    // Editing shows the account's mode; saving writes the file's own words.
    f->ListEmails->topLevelItem(3)->setSelected(true);
    // D leaves the list for the fields and is included again unchanged, so its mode makes the full
    // trip from file to radio button and back to file.
    QTest::mouseClick(f->btnEditarEmail, Qt::LeftButton);
    EXPECT_TRUE(f->rbTLS.at(3)->isChecked());
    QTest::mouseClick(f->btnIncluirEmail, Qt::LeftButton);
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    const ArquivoIni ini(Ini());
    // E was never edited, yet its SSL becomes RequireTLS: saving writes the accounts as the list
    // holds them, including a mode replaced on loading. Just the first element names std::pair,
    // and the braced ones take their type from it.
    for (const auto& [alias, modo] : {std::pair{"A", "NoTLS"}, {"B", "ExplicitTLS"}, {"C", "RequireTLS"},
                                      {"D", "ImplicitTLS"}, {"E", "RequireTLS"}})
        EXPECT_EQ(ini.Le(alias, "TLS"), modo) << alias;
}

// Every cell and title of the accounts list is as wide as its text, so that no
// mode reads "STARTTLS se dis…", whatever the window's width.
TEST_F(CentralDocumentos, ListaDeContasMostraCadaTextoInteiro)
{
    GravaArquivo(Ini(), "[Emails]\n0=A\n1=B\n2=C\n3=D\n"
                        "[A]\nSMTP=smtp.provedor-de-email.com.br\nConta=departamento.pessoal@provedor.com.br\n"
                        "Porta=25\nAutenticacao=N\nTLS=NoTLS\n"
                        "[B]\nSMTP=b\nConta=b@b.com\nPorta=587\nTLS=ExplicitTLS\n"
                        "[C]\nSMTP=c\nConta=c@c.com\nPorta=587\nTLS=RequireTLS\n"
                        "[D]\nSMTP=d\nConta=d@d.com\nPorta=465\nTLS=ImplicitTLS\n");
    // Widths an earlier session kept, when the last column took what was left.
    GravaArquivo(IncluiBarra(PastaPerfis) + "fCentralDocumentosListEmails.txt", "140;200;220;60;100;116\n");
    Abre();
    f->PageControlCentral->setCurrentWidget(f->tabEmails);
    QTreeWidget* l = f->ListEmails;
    const QFontMetrics letras(l->font());
    // Item views leave the focus frame margin plus one pixel on either side of a cell's text,
    // hence the doubling. A column narrower than text plus this margin would cut the text short.
    const int margem = 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
    const QHeaderView* h = l->header();
    const QFontMetrics letrasTitulo(h->font());
    // Titles are measured apart from the cells because the header has its own font and its own
    // margin on both sides.
    const int margemTitulo = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    // As the window opens, then wider and narrower.
    for (const QSize tamanho : {QSize(), QSize(1000, 600), QSize(700, 500)}) {
        SCOPED_TRACE(tamanho.isValid() ? std::to_string(tamanho.width()) : std::string("ao abrir"));
        // The form sits inside an MDI subwindow, so it is the subwindow that gets the new size.
        if (tamanho.isValid()) f->SubJanela()->resize(tamanho);
        // Lets the resize reach the header before the columns are measured; otherwise the widths
        // of the previous round would be read.
        Processa();
        for (int c = 0; c < l->columnCount(); ++c) {
            const QString titulo = l->headerItem()->text(c);
            EXPECT_LE(letrasTitulo.horizontalAdvance(titulo) + margemTitulo, h->sectionSize(c))
                << titulo.toStdString();
            for (int i = 0; i < l->topLevelItemCount(); ++i) {
                const QString texto = l->topLevelItem(i)->text(c);
                EXPECT_LE(letras.horizontalAdvance(texto) + margem, h->sectionSize(c))
                    << texto.toStdString();
            }
        }
    }
}

TEST_F(CentralDocumentos, FalhaAoSalvarMostraSoOErroENaoRecarrega)
{
    GravaArquivo(Ini(), "[Emails]\n0=Casa\n[Casa]\nSMTP=s\nConta=c@c.com\nPorta=25\n");
    // Reading stays allowed so that Abre() can still load Casa; with writing taken away, the save
    // is what fails.
    QFile::setPermissions(Ini(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    Abre();
    IncluiConta(QStringLiteral("Nova"));
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    // A single message means the success text did not follow the error. The file still holds Casa
    // alone, so a reload after the failure would have dropped Nova from the list.
    ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_TRUE(SeamTeste().Mensagens().first().startsWith("Erro ao gravar as contas de e-mail"))
        << SeamTeste().Mensagens().first().toStdString();
    EXPECT_EQ(SeamTeste().chamadas.back().tipoDialogo, plat::TipoDialogo::Erro);
    // The list keeps what the user typed.
    EXPECT_EQ(Aliases(f->ListEmails), (QStringList{"Casa", "Nova"}));
    // Gives back write permission so that the file can be replaced or removed afterwards.
    QFile::setPermissions(Ini(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// ---------------------------------------------------------------- documents

TEST_F(CentralDocumentos, FiltrosListamPelaExtensaoSemDistinguirCaixa)
{
    for (const char* n : {"a.pdf", "B.PDF", "x.xls", "y.xlsx", "c.html", "n.txt", "LEIA"}) Documento(n);
    Abre();
    EXPECT_EQ(Itens(f->ListDocsFiltrados).size(), 7);
    // One filter and the files it should show. The filter may be an item of the combo or free
    // text, and the order of the names does not count.
    struct Caso {
        const char* filtro;
        QStringList nomes;
    };
    // The cases run one after another in the same window, so each must replace the result of the
    // one before. ZIP expects an empty list and is followed by filters that must fill it again.
    const Caso casos[] = {
        {"PDF", {"B.PDF", "a.pdf"}},
        // The program's spreadsheets are .xlsx; older ones .xls.
        {"XLS", {"x.xls", "y.xlsx"}},
        {"HTML", {"c.html"}},
        {"ZIP", {}},
        // Typed into the combo, in any case.
        {"txt", {"n.txt"}},
        {"todos", {"B.PDF", "LEIA", "a.pdf", "c.html", "n.txt", "x.xls", "y.xlsx"}},
        {"Todos", {"B.PDF", "LEIA", "a.pdf", "c.html", "n.txt", "x.xls", "y.xlsx"}},
    };
    for (const Caso& c : casos) {
        const int i = f->cbFiltros->findText(c.filtro);
        if (i >= 0) {
            f->cbFiltros->setCurrentIndex(i);
            // Changing the index from code does not emit activated(), which Qt keeps for a choice
            // made by the user, so the signal is sent by hand.
            emit f->cbFiltros->activated(i);
        } else {
            f->cbFiltros->setEditText(c.filtro);
            // Likewise, setEditText() does not emit editingFinished(), the signal that normally
            // follows Enter or loss of focus.
            emit f->cbFiltros->lineEdit()->editingFinished();
        }
        QStringList nomes = Itens(f->ListDocsFiltrados);
        nomes.sort();
        QStringList esperados = c.nomes;
        // Both sides are sorted the same way because a plain string sort puts "B.PDF" before
        // "a.pdf", which need not be the order of the list.
        esperados.sort();
        EXPECT_EQ(nomes, esperados) << c.filtro;
    }
    // "Atualizar" lists every file whatever the filter says, and sees new ones.
    f->cbFiltros->setCurrentIndex(f->cbFiltros->findText("PDF"));
    // The combo now says PDF, but no activated() was sent. The new file is an .rtf, which the PDF
    // filter would hide, so the total of 8 (7 plus this one) shows that the filter was passed
    // over.
    Documento("novo.rtf");
    QTest::mouseClick(f->btnAtualizar, Qt::LeftButton);
    EXPECT_EQ(f->ListDocsFiltrados->count(), 8);
}

// A document the user's trash cannot take (none can be made where it belongs: a
// file is in its place) stays in the folder and in the list, and the user is told.
TEST_F(CentralDocumentos, DocumentoQueALixeiraNaoAceitaFicaEDizQual)
{
    LixeiraDoTeste lixeira;
    GravaArquivo(PastaTeste() + "ocupada", "não é uma pasta");
    // The second path goes through "ocupada", a plain file, so no folder can be created beneath
    // it.
    lixeira.Define(PastaTeste() + "casa", PastaTeste() + "ocupada/share");
    for (const char* n : {"a.pdf", "b.pdf"}) Documento(n);
    Abre();
    Destaca(f->ListDocsFiltrados, {"a.pdf"});
    SeamTeste().respostas = {plat::mrYes};
    f->btnLixeiraDragDrop(f->ListDocsFiltrados);
    EXPECT_EQ(SeamTeste().Mensagens(),
              (QStringList{"Confirma envio do(s) documento(s) selecionado(s) para a lixeira?",
                           "O documento \"a.pdf\" não pôde ser enviado para a lixeira e continua na pasta de "
                           "trabalho."}));
    EXPECT_TRUE(QFile::exists(PastaWork + "a.pdf"));
    EXPECT_EQ(Itens(f->ListDocsFiltrados), (QStringList{"a.pdf", "b.pdf"}));
}

TEST_F(CentralDocumentos, LixeiraPerguntaEMoveOsDestacados)
{
    for (const char* n : {"a.pdf", "b.pdf", "c.pdf", "x.xls"}) Documento(n);
    Abre();
    f->cbFiltros->setCurrentIndex(f->cbFiltros->findText("PDF"));
    emit f->cbFiltros->activated(f->cbFiltros->currentIndex());
    Destaca(f->ListDocsFiltrados, {"a.pdf", "c.pdf"});
    // Only a drag from the document list is taken.
    EXPECT_TRUE(f->btnLixeiraDragOver(f->ListDocsFiltrados));
    EXPECT_FALSE(f->btnLixeiraDragOver(f->ListDocsSelecionados));

    // Answering No must leave everything as it was: no trash request and the three PDF files still
    // listed.
    SeamTeste().respostas = {plat::mrNo};
    f->btnLixeiraDragDrop(f->ListDocsFiltrados);
    ASSERT_EQ(SeamTeste().Mensagens(),
              QStringList{"Confirma envio do(s) documento(s) selecionado(s) para a lixeira?"});
    EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbYes);
    EXPECT_EQ(SeamTeste().Contagem("lixeira"), 0);
    EXPECT_EQ(f->ListDocsFiltrados->count(), 3);

    SeamTeste().respostas = {plat::mrYes};
    f->btnLixeiraDragDrop(f->ListDocsFiltrados);
    QStringList lixeira;
    // Dialogs and shell requests are recorded in the same sequence, so the trash requests are
    // picked out by their type.
    for (const auto& c : SeamTeste().chamadas)
        if (c.tipo == "lixeira") lixeira << c.texto;
    // The highlighted rows are handled from the bottom up, so c.pdf goes before a.pdf.
    EXPECT_EQ(lixeira, (QStringList{PastaWork + "c.pdf", PastaWork + "a.pdf"}));
    EXPECT_FALSE(QFile::exists(PastaWork + "a.pdf"));
    // Rebuilt with the combo's filter.
    EXPECT_EQ(Itens(f->ListDocsFiltrados), QStringList{"b.pdf"});

    // The right button on the list asks the same, without changing the highlight.
    Destaca(f->ListDocsFiltrados, {"b.pdf"});
    SeamTeste().respostas = {plat::mrYes};
    // The point lies in the first row, and b.pdf is the one row left under the PDF filter.
    QTest::mouseClick(f->ListDocsFiltrados->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    // The count runs over the whole test: a.pdf and c.pdf from the drop, then b.pdf from this
    // click.
    EXPECT_EQ(SeamTeste().Contagem("lixeira"), 3);
    EXPECT_EQ(f->ListDocsFiltrados->count(), 0);
    EXPECT_TRUE(QFile::exists(PastaWork + "x.xls"));
    // Nothing highlighted: no question.
    const int perguntas = int(SeamTeste().Mensagens().size());
    QTest::mouseClick(f->ListDocsFiltrados->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(SeamTeste().Mensagens().size(), perguntas);
}

TEST_F(CentralDocumentos, BotoesDaListaDeSelecionados)
{
    for (const char* n : {"a.pdf", "b.pdf", "c.pdf", "d.pdf"}) Documento(n);
    Abre();
    // Highlighted with c.pdf first, but the result below is a.pdf, c.pdf: the order of
    // highlighting does not carry over.
    Destaca(f->ListDocsFiltrados, {"c.pdf", "a.pdf"});
    QTest::mouseClick(f->btnMoveSelecionado, Qt::LeftButton);
    EXPECT_EQ(Itens(f->ListDocsSelecionados), (QStringList{"a.pdf", "c.pdf"}));
    // Names already chosen are not repeated; a drop from the document list does as ">".
    Destaca(f->ListDocsFiltrados, {"a.pdf", "d.pdf"});
    EXPECT_TRUE(f->ListDocsSelecionadosDragOver(f->ListDocsFiltrados));
    EXPECT_FALSE(f->ListDocsSelecionadosDragOver(f->ListDocsSelecionados));
    f->ListDocsSelecionadosDragDrop(f->ListDocsFiltrados);
    EXPECT_EQ(Itens(f->ListDocsSelecionados), (QStringList{"a.pdf", "c.pdf", "d.pdf"}));
    // Called without asking DragOver first, to show that the drop itself also ignores its own list
    // as a source.
    f->ListDocsSelecionadosDragDrop(f->ListDocsSelecionados);
    EXPECT_EQ(f->ListDocsSelecionados->count(), 3);

    Destaca(f->ListDocsSelecionados, {"a.pdf", "d.pdf"});
    QTest::mouseClick(f->btnLimpaSelecionado, Qt::LeftButton);
    EXPECT_EQ(Itens(f->ListDocsSelecionados), QStringList{"c.pdf"});
    // c.pdf is already chosen. Moving all four gives it once, and in its place by name instead of
    // first by arrival.
    QTest::mouseClick(f->btnMoveTodos, Qt::LeftButton);
    EXPECT_EQ(Itens(f->ListDocsSelecionados), (QStringList{"a.pdf", "b.pdf", "c.pdf", "d.pdf"}));
    QTest::mouseClick(f->btnLimpaTodos, Qt::LeftButton);
    EXPECT_EQ(f->ListDocsSelecionados->count(), 0);

    // "Selecionar todos" toggles with its hint.
    EXPECT_EQ(f->btnSelecionar->toolTip(), "Selecionar todos");
    QTest::mouseClick(f->btnSelecionar, Qt::LeftButton);
    EXPECT_EQ(f->ListDocsFiltrados->selectedItems().size(), 4);
    EXPECT_EQ(f->btnSelecionar->toolTip(), "Desmarcar todos");
    QTest::mouseClick(f->btnSelecionar, Qt::LeftButton);
    EXPECT_TRUE(f->ListDocsFiltrados->selectedItems().isEmpty());
    EXPECT_EQ(f->btnSelecionar->toolTip(), "Selecionar todos");
    const QRect linha = f->ListDocsFiltrados->visualItemRect(f->ListDocsFiltrados->item(1));
    // A single row is enough to change the hint, so it follows the highlight and not just clicks
    // on the button.
    QTest::mouseClick(f->ListDocsFiltrados->viewport(), Qt::LeftButton, {}, linha.center());
    EXPECT_EQ(f->btnSelecionar->toolTip(), "Desmarcar todos");
}

TEST_F(CentralDocumentos, DuploCliqueAbreCadaDestacadoEAvisaQuandoNaoAbre)
{
    for (const char* n : {"a.pdf", "b.pdf"}) Documento(n);
    Abre();
    Destaca(f->ListDocsFiltrados, {"a.pdf", "b.pdf"});
    // The handler is called directly because a real double click starts with an ordinary click,
    // which could change the two highlighted rows.
    f->ListDocsFiltradosDblClick();
    ASSERT_EQ(SeamTeste().Contagem("documento"), 2);
    EXPECT_EQ(SeamTeste().chamadas.at(0).texto, PastaWork + "a.pdf");
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    // From here on a request to open a document reports failure, which leads to the error dialog.
    SeamTeste().resultadoShell = false;
    Destaca(f->ListDocsFiltrados, {"b.pdf"});
    const QRect linha = f->ListDocsFiltrados->visualItemRect(f->ListDocsFiltrados->item(1));
    QTest::mouseClick(f->ListDocsFiltrados->viewport(), Qt::LeftButton, {}, linha.center());
    QTest::mouseDClick(f->ListDocsFiltrados->viewport(), Qt::LeftButton, {}, linha.center());
    // Which file, and where it is: the user may open it another way.
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Não foi possível abrir o arquivo!\n" + PastaWork +
                                                   "b.pdf\nNenhum programa deste sistema abre arquivos deste tipo."});
    EXPECT_EQ(SeamTeste().chamadas.back().tipoDialogo, plat::TipoDialogo::Erro);
}

// ---------------------------------------------------------------- message

TEST_F(CentralDocumentos, EnvioConfereDestinatarioAssuntoSenhaEContaNessaOrdem)
{
    Abre();
    // The subject is filled in when the form opens; emptying it lets the test see at which point
    // it is filled again.
    f->edAssunto->clear();
    QTest::mouseClick(f->btnEnviarEmail, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"E-mail do destinatário não indicado!"});
    // The subject is only filled once the recipient passed.
    EXPECT_TRUE(f->edAssunto->text().isEmpty());

    // The blanks around the address do not stop it from being accepted, and the check moves on to
    // the password.
    f->edEmailDestino->setText("  quem@exemplo.com.br ");
    QTest::mouseClick(f->btnEnviarEmail, Qt::LeftButton);
    EXPECT_EQ(f->edAssunto->text(), "LARIVESCO 14 - Remessa de Documentos");
    EXPECT_EQ(SeamTeste().Mensagens().last(), "Digite a senha!");

    // A password made of blanks counts as missing.
    f->edSenha->setText(" ");
    QTest::mouseClick(f->btnEnviarEmail, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens().last(), "Digite a senha!");

    // With no accounts file there is no account to send from, so the last check is the one that
    // fails.
    f->edSenha->setText("senha");
    QTest::mouseClick(f->btnEnviarEmail, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens().last(), "Conta de email não identificada!");
    EXPECT_EQ(SeamTeste().Mensagens().size(), 4);
    // The four clicks gave four messages, and an empty log shows that none of them got as far as a
    // sending attempt.
    EXPECT_TRUE(f->pnlLogMensagem->text().isEmpty());
}

TEST_F(CentralDocumentos, PortaQueNaoENumeroParaAntesDeConectar)
{
    // The port is loaded as text without complaint and is converted to a number when sending. The
    // server is the local machine, so a wrong turn would not reach an outside host.
    GravaArquivo(Ini(), "[Emails]\n0=Casa\n[Casa]\nSMTP=127.0.0.1\nConta=eu@casa.com.br\nPorta=abc\n");
    Abre();
    f->edEmailDestino->setText("quem@exemplo.com.br");
    f->edSenha->setText("senha");
    QTest::mouseClick(f->btnEnviarEmail, Qt::LeftButton);
    // This error appears in the log panel and not in a dialog, and the button remains enabled so
    // that the user can try again.
    EXPECT_EQ(f->pnlLogMensagem->text(), "ERRO: 'abc' não é um valor inteiro válido");
    EXPECT_TRUE(f->btnEnviarEmail->isEnabled());
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
}

TEST_F(CentralDocumentos, SenhaComPorcentagemEMostrarSenha)
{
    Abre();
    EXPECT_EQ(f->edSenha->echoMode(), QLineEdit::Password);
    QTest::mouseClick(f->chkMostrarSenha, Qt::LeftButton);
    EXPECT_EQ(f->edSenha->echoMode(), QLineEdit::Normal);
    // The neighbouring box must have no effect on the password, which stays visible until its own
    // box is clicked again.
    QTest::mouseClick(f->chkExibirEmail, Qt::LeftButton);
    EXPECT_EQ(f->edSenha->echoMode(), QLineEdit::Normal);
    QTest::mouseClick(f->chkMostrarSenha, Qt::LeftButton);
    EXPECT_EQ(f->edSenha->echoMode(), QLineEdit::Password);
    f->edSenha->setText("abc");
    // displayText() gives what the field paints, one mask character per letter, so it has to be
    // read after the echo mode is back to Password.
    EXPECT_EQ(f->edSenha->displayText(), "%%%");
    // Clears a message that is already empty, before the button clears one with text.
    f->btnLimparMensagemClick();
    f->RichMensagem->setPlainText("texto");
    QTest::mouseClick(f->btnLimparMensagem, Qt::LeftButton);
    EXPECT_TRUE(f->RichMensagem->toPlainText().isEmpty());
}

// Pictures of the three pages in the build folder, to look at.
TEST_F(CentralDocumentos, CapturaDasPaginas)
{
    for (const char* n : {"2026_01_Contracheque_MARIA.pdf", "2026_01_DAE_MARIA.pdf", "Ferias.xlsx"}) Documento(n);
    GravaArquivo(Ini(), "[Emails]\n0=Casa\n[Casa]\nSMTP=smtp.casa.com.br\nConta=eu@casa.com.br\nPorta=587\n");
    Abre();
    f->SubJanela()->showMaximized();
    // The widgets are filled directly to give the pages something to show. The log text is set by
    // hand too, and nothing is sent.
    f->ListDocsSelecionados->addItem("2026_01_DAE_MARIA.pdf");
    f->edEmailDestino->setText("contador@exemplo.com.br");
    f->RichMensagem->setPlainText("Olá,\nseguem os documentos de janeiro.");
    f->pnlLogMensagem->setText("Mensagem enviada!");
    QDir().mkpath(PastaBuild() + "capturas");
    for (int i = 0; i < f->PageControlCentral->count(); ++i) {
        f->PageControlCentral->setCurrentIndex(i);
        // The new page must be laid out and painted before the picture is taken.
        Processa();
        const QString arquivo = PastaBuild() + QStringLiteral("capturas/centraldocumentos_%1.png").arg(i + 1);
        // The picture is of the whole main window. The test checks that it was written, not how it
        // looks.
        ASSERT_TRUE(principal.grab().save(arquivo)) << arquivo.toStdString();
    }
}
