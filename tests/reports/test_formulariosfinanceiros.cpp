/*
 * Drives the financial and eSocial document windows through their own widgets and click handlers,
 * against a seeded database, and checks what comes out: calls, messages or files. A test opens a
 * window, enters the employer or employee key through the exit handler, and triggers Visualizar or
 * Imprimir for a page number. With a TGravadorRelatorios alive the calls and their arguments are
 * recorded; with a TfReports the documents are really produced and the tests read the files or the
 * captured rows. Messages pile up in the shared SeamTeste().chamadas, so a test that checks
 * several steps clears it between them. The date is pinned before any window opens, since the
 * windows take their default months, years and place-and-date line from it.
 */
#include "bancodocumentos.h"
#include "gravadorrelatorios.h"
#include "linhacapturada.h"
#include "reports/janelas/formulariosesocial.h"
#include "reports/janelas/formulariosfinanceiros.h"
#include "reports/janelasrelatorios.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/base/arquivos.h"
#include "core/base/datas.h"
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>

// The financial and eSocial document windows with a recorder as the report
// module: the receipt's issuer and document line, the deduction's variant by
// year, and what Imprimir prints when a key is left empty.

namespace {

// Settles the event queue. Qt's processEvents() does not by itself deliver deferred deletions
// posted at this level, so they are sent explicitly first. The rounds repeat because handling one
// event can post another, such as a deletion that triggers a layout.
void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Fixture for both windows. It adds employers 2 and 3 and employees 8, 10, 11 and 12 to what
// BancoDocumentos seeds; the tests also rely on employer 1 and employee 7 from there. The ids
// matter: many expectations list exactly which of them a batch reaches.
class FormulariosII : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // asked about here, before the inserts run on a database that is not ready.
        if (HasFatalFailure()) return;
        // Pinned to 13 December 2026. Expected values depend on it: month 12, year 2026, "13 de
        // Dezembro de 2026", and employee 12, dismissed in 2024, counting as gone in the default
        // year.
        DefineDataAtual(EncodeDate(2026, 12, 13));
        // Employer 2 with employee 8; employer 3 in Campinas with employee 10 (CTPS
        // 12345, series 1, SP), 11 still working and 12 dismissed.
        Executa({
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO, CPF, CIDADE) values (2, 'Carlos Prado', 'RJ', "
            "'11144477735', 'Niterói')",
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO, CPF, CIDADE) values (3, 'Paulo Mendes', 'SP', "
            "'12345678909', 'Campinas')",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO) "
            "values (8, 'Ana Lima', 2, 1, '01.03.2020', 'A', 1412)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO, "
            "CTPS_NUMERO, CTPS_SERIE, CTPS_UF) values (10, 'Rita Souza', 3, 1, '02.05.2022', 'A', 1518, '12345', 1, "
            "'SP')",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO) "
            "values (11, 'Lucas Dias', 3, 1, '01.02.2023', 'A', 1518)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_DEMISSAO, SITUACAO, "
            "SALARIO) values (12, 'Vera Nunes', 3, 1, '01.03.2019', '10.06.2024', 'A', 1412)",
        });
        // The main window takes ownership of the area here, so the fixture never deletes it.
        janela.setCentralWidget(area);
        janela.resize(1280, 800);
        janela.show();
        // Must come before a test creates a window, which is then shown inside this area.
        TfzForm::DefineAreaMdi(area);
        // Drops whatever the setup recorded, so that each test starts from an empty message list.
        SeamTeste().chamadas.clear();
    }
    void TearDown() override
    {
        // The area pointer and the date are set through static or free functions and would outlive
        // this fixture. They are reset while the area still exists, and pending deletions are run
        // before the base tears its part down.
        TfzForm::DefineAreaMdi(nullptr);
        DefineDataAtual(0);
        Processa();
        BancoDocumentos::TearDown();
    }

    // Creates, shows and settles a window. The caller owns the result and deletes it at the end of
    // the test. Tests that need to alter widgets before the first Show call Cria directly instead.
    template <class T>
    T* Abre()
    {
        T* f = TfzForm::Cria<T>();
        f->Show();
        Processa();
        return f;
    }

    // Enters a key the way a user leaving the field would. setText alone does not run the exit
    // handler, and that handler is what looks up the name, CPF and related fields. Any edit other
    // than edMatricula is treated as the employer's, so pass only these two.
    static void Digita(TfFormularios* f, TEditBotao* e, const QString& texto)
    {
        e->setText(texto);
        if (e == f->edMatricula) f->edMatriculaExit();
        else f->edIdEmpregadorExit();
    }

    // Messages since the last clear of SeamTeste().chamadas, in the order they were shown.
    static QStringList Mensagens() { return SeamTeste().Mensagens(); }

    QMainWindow janela;
    QMdiArea* area = new QMdiArea;
};

using Args = QList<QPair<QString, QString>>;

// Compares only the arguments named in the list; others the call carries are not looked at. The
// method and argument names go into the failure text because the check runs inside loops.
void ConfereArgumentos(const TGravadorRelatorios::Chamada& c, const Args& esperados)
{
    for (const auto& [nome, valor] : esperados)
        EXPECT_EQ(c.Argumento(nome), valor) << c.metodo.toStdString() << " " << nome.toStdString();
}

// "<employer> <employer name> <employer CPF> <employee>" of each call.
QStringList Linhas(const TGravadorRelatorios& r)
{
    // Arguments a method does not carry read as empty and the outer blanks are trimmed, so a call
    // with only the employer id gives "1" and one with only the employee gives "11". Blanks in the
    // middle are kept: id 3 and employee 10 without name and CPF would give "3   10".
    QStringList l;
    for (const auto& c : r.chamadas)
        l << (c.Argumento("AIdEmpregador") + " " + c.Argumento("ANoEmpregador") + " " + c.Argumento("ACpfEmpregador") +
              " " + c.Argumento("AMatricula"))
                 .trimmed();
    return l;
}

// Fills only the amount and the text. Issuer, payee and place-and-date must already be there,
// normally proposed by an earlier Digita of the employee, or the receipt is refused.
void PreencheRecibo(TfFormulariosFinanceiros* f)
{
    // Brazilian notation, dot for thousands and comma for decimals: the report is expected to
    // receive it as "1234.5".
    f->edValor5->setText("1.234,50");
    f->edTexto5->setPlainText("Pagamento de faxina extra.");
}

} // namespace

// ---------------------------------------------------------------- Formulários Financeiros

TEST_F(FormulariosII, FinanceirosEmpregadoDeOutroEmpregadorTrazEmpregadorReciboEPeriodosDeHoje)
{
    // Created without Abre so that a ticked box and the year 2010 can be planted before Show; the
    // checks below then prove that showing the window resets them.
    auto* f = TfzForm::Cria<TfFormulariosFinanceiros>();
    f->chkReposicaoINSS3->setChecked(true);
    f->edAno9->setValue(2010);
    f->Show();
    Processa();
    EXPECT_EQ(f->HelpContext, 630);
    EXPECT_EQ(f->RzTreeView->topLevelItemCount(), 9);
    // This window has no common place-and-date field; the receipt page carries its own,
    // edLocalData5.
    EXPECT_EQ(f->edLocalData, nullptr);
    for (QSpinBox* mes : {f->edMes1, f->edMes2, f->edMes8}) EXPECT_EQ(mes->value(), 12) << mes->objectName().toStdString();
    for (QSpinBox* ano : {f->edAno1, f->edAno2, f->edAno3, f->edAno4, f->edAno6, f->edAno7, f->edAno8, f->edAno9})
        EXPECT_EQ(ano->value(), 2026) << ano->objectName().toStdString();
    // Was ticked before Show, so a false here means it was really reset.
    EXPECT_FALSE(f->chkReposicaoINSS3->isChecked());
    // The deduction's year starts in 2006.
    f->edAno9->setValue(2005);
    // The spin box clamps to its minimum: 2005 becomes 2006, while 9999 below is accepted as it
    // is.
    EXPECT_EQ(f->edAno9->value(), 2006);
    f->edAno9->setValue(9999);
    EXPECT_EQ(f->edAno9->value(), 9999);

    // Employer 1 first, so that the employee typed next has a different employer to replace.
    // Without this step the test could not tell replacing from filling an empty field.
    Digita(f, f->edIdEmpregador, "1");
    EXPECT_EQ(f->edEmissor5->text(), "Maria D'Ávila");
    EXPECT_EQ(f->prvCPF, "CPF: 529.982.247-25");
    // Rita works for employer 3: the employer, the receipt's issuer, place and CPF follow.
    Digita(f, f->edMatricula, "10");
    EXPECT_EQ(f->edNoEmpregado->text(), "Rita Souza");
    EXPECT_EQ(f->edIdEmpregador->text(), "3");
    EXPECT_EQ(f->edNoEmpregador->text(), "Paulo Mendes");
    EXPECT_EQ(f->edCpfEmpregador->text(), "123.456.789-09");
    EXPECT_EQ(f->edEmissor5->text(), "Paulo Mendes");
    EXPECT_EQ(f->edFavorecido5->text(), "Rita Souza");
    EXPECT_EQ(f->edLocalData5->text(), "Campinas, SP, 13 de Dezembro de 2026");
    // The document lines kept for the receipt follow the person too: employer 1's CPF has given
    // way to employer 3's, and the CTPS line is built from Rita's number, series and state.
    EXPECT_EQ(f->prvCPF, "CPF: 123.456.789-09");
    EXPECT_EQ(f->prvCTPS, "CTPS: 12345 Série: 1 UF: SP");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    delete f;
}

// An employer without a full address: the place-and-date line the windows propose
// leaves out what is missing, never ", , 13 de Dezembro de 2026".
TEST_F(FormulariosII, LocalEDataSemEnderecoDoEmpregador)
{
    // Employer 4 has neither city nor state, employer 5 a city but no state. With both present the
    // line reads "Campinas, SP, 13 de Dezembro de 2026", as other tests check.
    Executa({"insert into EMPREGADOR (ID_EMPREGADOR, NOME, CPF) values (4, 'Rui Prado', '39053344705')",
             "insert into EMPREGADOR (ID_EMPREGADOR, NOME, CPF, CIDADE) values (5, 'Ivo Melo', '11144477735', "
             "'Niterói')"});
    auto* fin = Abre<TfFormulariosFinanceiros>();
    auto* es = Abre<TfFormularios_eSocial>();
    // Each missing part takes its comma with it: nothing known leaves the bare date, a city alone
    // gives "Niterói, " and the date.
    const struct {
        const char* empregador;
        const char* localData;
    } casos[] = {{"4", "13 de Dezembro de 2026"}, {"5", "Niterói, 13 de Dezembro de 2026"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empregador);
        Digita(fin, fin->edIdEmpregador, QString::fromLatin1(c.empregador));
        Digita(es, es->edIdEmpregador, QString::fromLatin1(c.empregador));
        // The expected text is decoded as UTF-8 because of the accent in "Niterói"; the ids above
        // are plain digits, for which Latin-1 is enough.
        EXPECT_EQ(fin->edLocalData5->text(), QString::fromUtf8(c.localData));
        EXPECT_EQ(es->edLocalData->text(), QString::fromUtf8(c.localData));
    }
    delete fin;
    delete es;
}

// The document line follows whoever is named as issuer at the moment of the click, compared with
// the employer and employee chosen. Four clicks give four calls, checked by position: employer
// previews, employee previews, employee prints, and a third party prints.
TEST_F(FormulariosII, FinanceirosReciboLinhaDoDocumentoPorEmitenteEUmaCopia)
{
    auto* f = Abre<TfFormulariosFinanceiros>();
    Digita(f, f->edMatricula, "10");
    PreencheRecibo(f);
    // Five copies and the dialog are asked for on purpose: the print must still carry "1", so that
    // value cannot have come from this field, while the dialog choice must get through.
    f->edQtCopias->setValue(5);
    f->chkDialogar->setChecked(true);
    // Nothing else connects the recorder to the window: it receives the calls for as long as it is
    // alive, so it must exist before the first click.
    TGravadorRelatorios relatorios;
    // The employer issues: its CPF. After the swap the employee issues: the CTPS,
    // on the preview and on the paper alike, which is printed once.
    f->btnVisualizarClick(5);
    // The swap exchanges issuer and payee only. The employer and employee keys stay as they are,
    // which is why both documents are still known to the page.
    QTest::mouseClick(f->btnAlternarDePara5, Qt::LeftButton);
    EXPECT_EQ(f->edEmissor5->text(), "Rita Souza");
    EXPECT_EQ(f->edFavorecido5->text(), "Paulo Mendes");
    f->btnVisualizarClick(5);
    f->btnImprimirClick(5);
    // Anyone else: no document line.
    f->edEmissor5->setText("Condomínio Solar");
    f->btnImprimirClick(5);
    // Fatal, because the checks below index the four calls.
    ASSERT_EQ(relatorios.chamadas.size(), 4u);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    // A preview is told apart by format "frx", with no target file and 0 copies; the print further
    // down has "prn" and 1.
    ConfereArgumentos(relatorios.chamadas[0], {{"AEmissor", "Paulo Mendes"},
                                               {"ADocumento", "CPF: 123.456.789-09"},
                                               {"AFavorecido", "Rita Souza"},
                                               {"ALocalData", "Campinas, SP, 13 de Dezembro de 2026"},
                                               {"ATexto", "Pagamento de faxina extra."},
                                               {"AValor", "1234.5"},
                                               {"AArquivo", ""},
                                               {"AFormato", "frx"},
                                               {"ADialogar", "True"},
                                               {"ACopias", "0"}});
    ConfereArgumentos(relatorios.chamadas[1], {{"AEmissor", "Rita Souza"},
                                               {"ADocumento", "CTPS: 12345 Série: 1 UF: SP"},
                                               {"AFavorecido", "Paulo Mendes"},
                                               {"AFormato", "frx"}});
    ConfereArgumentos(relatorios.chamadas[2], {{"AEmissor", "Rita Souza"},
                                               {"ADocumento", "CTPS: 12345 Série: 1 UF: SP"},
                                               {"AFormato", "prn"},
                                               {"ADialogar", "True"},
                                               {"ACopias", "1"}});
    ConfereArgumentos(relatorios.chamadas[3], {{"AEmissor", "Condomínio Solar"}, {"ADocumento", ""}});
    delete f;
}

// Checks the order in which the receipt asks for its fields: De, Para, Valor, Texto, Local e Data,
// and last whether the amount can be read.
TEST_F(FormulariosII, FinanceirosReciboExigeSeusCampos)
{
    auto* f = Abre<TfFormulariosFinanceiros>();
    // The steps are cumulative. Each one fills the field the previous message asked for and leaves
    // the rest, so the next missing field is the one named. Reordering the rows breaks the test.
    struct Caso {
        std::function<void()> preenche;
        const char* mensagem;
    } const casos[] = {
        // No employer chosen: nothing proposed, "De" first.
        {[] {}, "O campo \"De\" deve conter valor!"},
        {[&] { f->edEmissor5->setText("Paulo Mendes"); }, "O campo \"Para\" deve conter valor!"},
        {[&] { f->edFavorecido5->setText("Rita Souza"); }, "O campo \"Valor\" deve conter valor!"},
        {[&] { f->edValor5->setText("150,00"); }, "O campo \"Texto\" deve conter valor!"},
        {[&] { f->edTexto5->setPlainText("Adiantamento."); }, "O campo \"Local e Data\" deve conter valor!"},
        // An amount that does not read is not printed as zero: the field names it.
        {[&] {
             f->edLocalData5->setText("Campinas, 1 de março de 2026");
             f->edValor5->setText("1,2,3");
         },
         "\"1,2,3\" não é um valor válido! Verifique o campo \"Valor\"."},
    };
    TGravadorRelatorios relatorios;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        SeamTeste().chamadas.clear();
        c.preenche();
        f->btnVisualizarClick(5);
        f->btnImprimirClick(5);
        // The same message twice, once from Visualizar and once from Imprimir: both buttons make
        // the same demands, and neither reaches the report module.
        EXPECT_EQ(Mensagens(), (QStringList{c.mensagem, c.mensagem}));
        EXPECT_TRUE(relatorios.chamadas.empty());
    }
    // Only the amount is corrected; the other fields still hold what the cases filled in, which is
    // now enough for one print.
    f->edValor5->setText("150,00");
    f->btnImprimirClick(5);
    ASSERT_EQ(relatorios.Metodos(), QStringList{"ReciboGenerico"});
    ConfereArgumentos(relatorios.chamadas[0], {{"AValor", "150"}, {"ALocalData", "Campinas, 1 de março de 2026"}});
    delete f;
}

// The deduction has two reports and the year picks one: GPS up to 2015, Simples from 2016. The
// cases take both sides of that border plus the first year the field accepts and the current one.
TEST_F(FormulariosII, FinanceirosDeducaoIRRFPelaVarianteDoAno)
{
    auto* f = Abre<TfFormulariosFinanceiros>();
    Digita(f, f->edMatricula, "10");
    struct Caso {
        int ano;
        const char* metodo;
    } const casos[] = {{2006, "DeducaoIRRFPatronalGPS"},
                       {2015, "DeducaoIRRFPatronalGPS"},
                       {2016, "DeducaoIRRFPatronalSimples"},
                       {2026, "DeducaoIRRFPatronalSimples"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        // A new recorder for each year, so that its list holds just this year's preview and print.
        TGravadorRelatorios relatorios;
        f->edAno9->setValue(c.ano);
        f->btnVisualizarClick(9);
        f->btnImprimirClick(9);
        ASSERT_EQ(relatorios.Metodos(), (QStringList{c.metodo, c.metodo}));
        // Preview and print must ask for the same thing. Names are matched literally, and
        // "NoEmpregado" has no leading A here, unlike its neighbours.
        for (const auto& ch : relatorios.chamadas)
            ConfereArgumentos(ch, {{"AMatricula", "10"},
                                   {"NoEmpregado", "Rita Souza"},
                                   {"ANoEmpregador", "Paulo Mendes"},
                                   {"ACpfEmpregador", "12345678909"},
                                   {"AAno", QString::number(c.ano)},
                                   {"AIncluirRescisao", "N"}});
        EXPECT_EQ(relatorios.chamadas[1].Argumento("AFormato"), "prn");
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    // Nothing found: said after the preview and after the print.
    TGravadorRelatorios relatorios;
    // Makes the recorder answer as a report with no data. The answer is looked up by method name,
    // and Simples is the right one because the last case left the year at 2026.
    relatorios.respostas["DeducaoIRRFPatronalSimples"] = "vazio";
    f->btnVisualizarClick(9);
    f->btnImprimirClick(9);
    EXPECT_EQ(Mensagens(), (QStringList{"Sem dados para visualizar!", "Sem dados para imprimir!"}));
    // Both keys are needed by both buttons; no batch.
    SeamTeste().chamadas.clear();
    relatorios.chamadas.clear();
    // Clearing the employee leaves the employer filled, so the employee is the field that gets
    // named. Other pages print a batch in this situation; this one refuses.
    Digita(f, f->edMatricula, "");
    f->btnImprimirClick(9);
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Empregado\" deve conter valor!"});
    EXPECT_TRUE(relatorios.chamadas.empty());
    delete f;
}

// Imprimir with keys left empty turns into a batch, and the unit of the batch depends on the page:
// one call per employer on pages 1 and 2, one per employee on page 3.
TEST_F(FormulariosII, FinanceirosLotesSemEmpregador)
{
    auto* f = Abre<TfFormulariosFinanceiros>();
    // May 2024 rather than today's values, so the arguments show that the fields were read. The
    // year also reaches page 3 further down, and it is a year in which employee 12 still worked.
    f->edMes1->setValue(5);
    f->edAno1->setValue(2024);
    TGravadorRelatorios relatorios;
    // Movimento Financeiro: one call per employer.
    f->btnImprimirClick(1);
    // Only the id appears because this report receives neither the employer's name nor the CPF,
    // and the employee is empty.
    EXPECT_EQ(Linhas(relatorios), (QStringList{"1", "2", "3"}));
    ConfereArgumentos(relatorios.chamadas[0], {{"AAno", "2024"}, {"AMes", "5"}, {"AFormato", "prn"}, {"ACopias", "1"}});

    // Resumo da Folha: each employer with its own name and CPF.
    relatorios.chamadas.clear();
    f->btnImprimirClick(2);
    EXPECT_EQ(Linhas(relatorios), (QStringList{"1 Maria D'Ávila 52998224725", "2 Carlos Prado 11144477735",
                                               "3 Paulo Mendes 12345678909"}));

    // Extrato Anual: every employee of every employer, dismissed ones too...
    relatorios.chamadas.clear();
    f->btnImprimirClick(3);
    // Employee 7 of employer 1, 8 of employer 2, and 10, 11 and 12 of employer 3.
    EXPECT_EQ(relatorios.chamadas.size(), 5u);
    // ...an employee without employer once, under its own employer...
    relatorios.chamadas.clear();
    // Set without running the exit handler. Digita would bring employer 3 along with the employee,
    // and the case wanted here is an employee with the employer field still empty.
    f->edMatricula->setText("10");
    f->chkReposicaoINSS3->setChecked(true);
    f->btnImprimirClick(3);
    ASSERT_EQ(relatorios.Metodos(), QStringList{"eSocial_ExtratoAnualSalarios"});
    ConfereArgumentos(relatorios.chamadas[0], {{"ANoEmpregador", "Paulo Mendes"},
                                               {"ACpfEmpregador", "12345678909"},
                                               {"AMatricula", "10"},
                                               {"AAnoRef", "2024"},   // the year chosen on the first page
                                               {"AReposicaoINSS", "True"}});
    // ...and an employer without employee each of its employees of that year, 12
    // (dismissed in June 2024) included.
    relatorios.chamadas.clear();
    // Cleared directly for the same reason; then the employer is entered normally, which fills its
    // name and CPF.
    f->edMatricula->clear();
    Digita(f, f->edIdEmpregador, "3");
    f->btnImprimirClick(3);
    QStringList linhas = Linhas(relatorios);
    // Sorted so that the check is on who is printed and not on the order of the calls.
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"Paulo Mendes 12345678909 10", "Paulo Mendes 12345678909 11",
                               "Paulo Mendes 12345678909 12"}));
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    delete f;
}

// The three statements of one person, printed with the employer alone: every
// active employee's, or a word when there is nothing to print; never silence.
TEST_F(FormulariosII, FinanceirosDocumentoDeUmaPessoaSoComEmpregador)
{
    auto* f = Abre<TfFormulariosFinanceiros>();
    Digita(f, f->edIdEmpregador, "3");
    // Pages 3, 7 and 8: annual statement, income statement and overtime summary. The year stays at
    // 2026, so employee 12, dismissed in 2024, is left out, unlike in the 2024 batch.
    for (int aba : {3, 7, 8}) {
        SCOPED_TRACE(aba);
        TGravadorRelatorios relatorios;
        f->btnImprimirClick(aba);
        QStringList matriculas;
        for (const auto& c : relatorios.chamadas) {
            matriculas << c.Argumento("AMatricula");
            ConfereArgumentos(c, {{"ANoEmpregador", "Paulo Mendes"}, {"AFormato", "prn"}});
        }
        matriculas.sort();
        EXPECT_EQ(matriculas, (QStringList{"10", "11"}));
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();

        // Nothing to print for any of them.
        relatorios.chamadas.clear();
        // Sets the "vazio" answer for whichever method is being called, at the moment of the call,
        // so the test need not know the method behind each page.
        relatorios.aoChamar = [&](const TGravadorRelatorios::Chamada& c) { relatorios.respostas[c.metodo] = "vazio"; };
        f->btnImprimirClick(aba);
        // An empty first document does not stop the batch: both employees are tried, and the user
        // gets one message for the whole run instead of one per person. The wording is the one
        // used for viewing even though Imprimir was pressed.
        EXPECT_EQ(relatorios.chamadas.size(), 2u);
        EXPECT_EQ(Mensagens(), QStringList{"Sem dados para visualizar!"});
        // Messages outlive the loop body, and the next page starts by expecting none.
        SeamTeste().chamadas.clear();
    }
    // An employer with nobody working: no call, and the same word.
    Executa({"insert into EMPREGADOR (ID_EMPREGADOR, NOME, CPF) values (4, 'Sem Ninguém', '39053344705')"});
    Digita(f, f->edIdEmpregador, "4");
    TGravadorRelatorios relatorios;
    f->btnImprimirClick(7);
    EXPECT_TRUE(relatorios.chamadas.empty());
    EXPECT_EQ(Mensagens(), QStringList{"Sem dados para visualizar!"});
    // Visualizar writes a file per person working there: none.
    SeamTeste().chamadas.clear();
    // Visualizar with the employer alone is a batch too, so with no employees it ends in the same
    // message without calling any report.
    f->btnVisualizarClick(7);
    EXPECT_TRUE(relatorios.chamadas.empty());
    EXPECT_EQ(Mensagens(), QStringList{"Sem dados para visualizar!"});
    delete f;
}

// A save dialog the user cancels writes nothing and says nothing: it is no
// document without data.
TEST_F(FormulariosII, FinanceirosSalvarCanceladoNaoDizNada)
{
    // The real report module instead of a recorder, so that the export goes as far as asking for a
    // file name. Declared before the window is opened and alive until after it is deleted.
    TfReports m;
    auto* f = Abre<TfFormulariosFinanceiros>();
    Digita(f, f->edMatricula, "10");
    PreencheRecibo(f);
    f->rbPDF->setChecked(true);
    f->chkDialogar->setChecked(true);
    SeamTeste().chamadas.clear();
    // The one answer queued for the save dialog is a null path, which is what Qt's file dialogs
    // return on cancel.
    SeamTeste().caminhos = {QString()};
    // Clicks the real button, so the connection between button and handler is exercised as well.
    QTest::mouseClick(f->btnVisualizar(5), Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Contagem("salvar"), 1);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    // The name the receipt gets when it is written without a dialog; it must not appear as a
    // fallback.
    EXPECT_FALSE(QFileInfo::exists(PastaWork + "Recibo_RitaSouza.pdf"));
    delete f;
}

// One row per page that prints from the chosen keys: which report it calls and with what. The
// receipt (5) and the deduction (9) have tests of their own.
TEST_F(FormulariosII, FinanceirosCadaAbaChamaSeuDocumento)
{
    auto* f = Abre<TfFormulariosFinanceiros>();
    Digita(f, f->edMatricula, "10");
    // Different months for pages 2 and 8, while page 1 keeps December. A page that read another
    // page's month would show up as 4, 7 or 12 in the wrong row.
    f->edMes2->setValue(4);
    f->edMes8->setValue(7);
    // The three employer arguments that several reports share; the rows that use it add their own
    // to the list.
    const Args empregador{{"AIdEmpregador", "3"}, {"ANoEmpregador", "Paulo Mendes"}, {"ACpfEmpregador", "12345678909"}};
    struct Caso {
        int aba;
        const char* metodo;
        Args argumentos;
    } const casos[] = {
        {1, "MovimentoFinanceiro", {{"AIdEmpregador", "3"}, {"AMatricula", "10"}, {"AAno", "2026"}, {"AMes", "12"}}},
        {2, "ResumoFolha", empregador + Args{{"AMatricula", "10"}, {"AAnoRef", "2026"}, {"AMesRef", "4"}}},
        {3, "eSocial_ExtratoAnualSalarios", {{"ANoEmpregador", "Paulo Mendes"}, {"AReposicaoINSS", "False"}}},
        {4, "ResumoPagamentoGPS", empregador + Args{{"AMatricula", "10"}, {"AAno", "2026"}}},
        {6, "HistoricoFaltas",
         {{"AMatricula", "10"}, {"AIdEmpregador", "3"}, {"ANoEmpregador", "Paulo Mendes"}, {"AAno", "2026"}}},
        {7, "ComprovanteRendimentos", {{"ANoEmpregador", "Paulo Mendes"}, {"AMatricula", "10"}, {"AAnoRef", "2026"}}},
        {8, "ResumoHorasExtras", empregador + Args{{"AMatricula", "10"}, {"AAnoRef", "2026"}, {"AMesRef", "7"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        TGravadorRelatorios relatorios;
        f->btnVisualizarClick(c.aba);
        f->btnImprimirClick(c.aba);
        ASSERT_EQ(relatorios.Metodos(), (QStringList{c.metodo, c.metodo}));
        for (const auto& ch : relatorios.chamadas) ConfereArgumentos(ch, c.argumentos);
        // The first call is the preview and the second the print; apart from these two arguments
        // both must satisfy the same list.
        ConfereArgumentos(relatorios.chamadas[0], {{"AFormato", "frx"}, {"ACopias", "0"}});
        ConfereArgumentos(relatorios.chamadas[1], {{"AFormato", "prn"}, {"ACopias", "1"}});
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    delete f;
}

// "vazio" is remarked on by Visualizar on every page but the receipt; the
// employer (and the employee where the document is one person's) come first.
TEST_F(FormulariosII, FinanceirosVisualizarSemDadosEExigencias)
{
    auto* f = Abre<TfFormulariosFinanceiros>();
    TGravadorRelatorios relatorios;
    // Every report called from here on answers that it has no data, so a message about missing
    // fields means the page stopped before the call.
    relatorios.aoChamar = [&](const TGravadorRelatorios::Chamada& c) { relatorios.respostas[c.metodo] = "vazio"; };
    const QString semEmpregador = "O campo \"Empregador\" deve conter valor!";
    const QString semEmpregado = "O campo \"Empregado\" deve conter valor!";
    // Tab, message without employer, with the employer only (the statements of one
    // person then write a file per active employee: none here).
    const QString semDados = "Sem dados para visualizar!";
    // Page 9 is the exception: with the employer alone it asks for the employee, while the others
    // go on and find no data.
    const struct {
        int aba;
        QString semNada, soEmpregador;
    } casos[] = {{1, semEmpregador, semDados}, {2, semEmpregador, semDados}, {3, semEmpregador, semDados},
                 {4, semEmpregador, semDados}, {6, semEmpregador, semDados}, {7, semEmpregador, semDados},
                 {8, semEmpregador, semDados}, {9, semEmpregador, semEmpregado}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aba);
        // Both keys are emptied because the previous page left employee 10 and employer 3 in them.
        Digita(f, f->edMatricula, "");
        Digita(f, f->edIdEmpregador, "");
        SeamTeste().chamadas.clear();
        f->btnVisualizarClick(c.aba);
        Digita(f, f->edIdEmpregador, "3");
        f->btnVisualizarClick(c.aba);
        Digita(f, f->edMatricula, "10");
        f->btnVisualizarClick(c.aba);
        // Three clicks, three messages: no keys, the employer only, then employer and employee,
        // where every page gets as far as an empty report.
        EXPECT_EQ(Mensagens(), (QStringList{c.semNada, c.soEmpregador, "Sem dados para visualizar!"}));
    }
    // The receipt stays silent.
    PreencheRecibo(f);
    SeamTeste().chamadas.clear();
    relatorios.respostas["ReciboGenerico"] = "vazio";
    f->btnVisualizarClick(5);
    // Counted by method because the recorder still holds the calls of all the pages above.
    EXPECT_EQ(relatorios.Contagem("ReciboGenerico"), 1);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    delete f;
}

// Three namesakes' annual statements saved as PDF from the page: each says whose
// it is by the registration beside the name.
TEST_F(FormulariosII, FinanceirosExtratoAnualDeHomonimosMostraAMatricula)
{
    // Employees 13 and 14 share name and employer with 10, so a file name built from the name
    // alone would be the same for all three.
    QStringList sqls{"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, "
                     "SALARIO) values (13, 'Rita Souza', 3, 1, '01.02.2023', 'A', 1518)",
                     "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, "
                     "SALARIO) values (14, 'Rita Souza', 3, 1, '01.02.2024', 'A', 1518)"};
    // One paid month, March 2025, for each of them, so that the 2025 statement has something to
    // show.
    for (int matricula : {10, 13, 14}) {
        sqls << QStringLiteral("insert into SALARIO (MATRICULA, ANO, MES) values (%1, 2025, 3)").arg(matricula);
        sqls << QStringLiteral("insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, "
                               "DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO) values (%1, 2025, 3, 1, '1.001', "
                               "'Salário', 1518, 30, 'C', 'SSS')")
                    .arg(matricula);
    }
    Executa(sqls);
    TfReports m;
    auto* f = Abre<TfFormulariosFinanceiros>();
    // Tree items count from 0 and pages from 1: item 2 is page 3.
    f->RzTreeView->setCurrentItem(f->RzTreeView->topLevelItem(2));
    Processa();
    f->rbPDF->setChecked(true);
    f->edAno3->setValue(2025);
    for (const char* matricula : {"10", "13", "14"}) {
        SCOPED_TRACE(matricula);
        Digita(f, f->edMatricula, QString::fromLatin1(matricula));
        QTest::mouseClick(f->btnVisualizar(3), Qt::LeftButton);
        // The registration ends the file name only because the name is shared; for a name nobody
        // else has, the other tests expect the file to end at the name.
        const QString pdf =
            PastaWork + QStringLiteral("2025_eSocial_Extrato_Anual_Salarios_RitaSouza_%1.pdf").arg(matricula);
        EXPECT_TRUE(PdfLegivelCom(pdf, QStringLiteral("Empregado: Rita Souza")));
        // On failure the start of the first page's text is printed, enough to see which heading
        // came out.
        EXPECT_TRUE(PdfLegivelCom(pdf, QStringLiteral("Matrícula: %1").arg(matricula)))
            << TextoPdf(pdf, 1, 1).left(600).toStdString();
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    delete f;
}

// Without a printer, the year's statements of every employee of an employer paid
// in the year: Visualizar with the employer alone writes one file per employee (a
// PDF where the preview is chosen), named after each one, opens none and says how
// many were written and where. Vera, dismissed in 2024, gets none for 2025; the
// eSocial window's annual statement does the same.
TEST_F(FormulariosII, VisualizarSoComEmpregadorGravaUmArquivoPorEmpregadoDoAno)
{
    QStringList sqls;
    // Vera (12) gets pay and overtime in 2025 like the others although she was dismissed in 2024.
    // Her absence from the files is therefore due to the dismissal and not to a lack of data.
    for (int matricula : {10, 11, 12}) {
        sqls << QStringLiteral("insert into SALARIO (MATRICULA, ANO, MES) values (%1, 2025, 3)").arg(matricula);
        sqls << QStringLiteral("insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, "
                               "DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO) values (%1, 2025, 3, 1, '1.001', "
                               "'Salário', 1518, 30, 'C', 'SSS')")
                    .arg(matricula);
        // The overtime page reads its own table, so it needs a row in the same month, March 2025.
        sqls << QStringLiteral("insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, DIA_SEMANA, ANO, MES, QT_HORAS, "
                               "VR_HORAS) values (%1, '11.03.2025', 'D', 'Terça', 2025, 3, 2, 20.70)")
                    .arg(matricula);
    }
    Executa(sqls);
    TfReports m;
    auto* fin = Abre<TfFormulariosFinanceiros>();
    auto* es = Abre<TfFormularios_eSocial>();
    // Both windows share this base, which is all that Digita needs.
    for (TfFormularios* f : {static_cast<TfFormularios*>(fin), static_cast<TfFormularios*>(es)})
        Digita(f, f->edIdEmpregador, "3");
    fin->edAno3->setValue(2025);
    fin->edAno7->setValue(2025);
    fin->edAno8->setValue(2025);
    fin->edMes8->setValue(3);
    es->edAno8->setValue(2025);
    // One format per case. Only the preview format changes into another, since several documents
    // cannot sit in one preview: rbFRX is expected to give ".pdf", while HTML, PDF and XLS keep
    // their own extension.
    const struct {
        TfFormularios* janela;
        int aba;
        QRadioButton* formato;
        const char *prefixo, *extensao;
    } casos[] = {
        {fin, 3, fin->rbFRX, "2025_eSocial_Extrato_Anual_Salarios_", ".pdf"},
        {fin, 7, fin->rbHTML, "2025__Comprovante_Rendimentos_", ".html"},
        {fin, 8, fin->rbPDF, "2025_03_Resumo_Horas_Extras_", ".pdf"},
        {es, 8, es->rbXLS, "2025_eSocial_Extrato_Anual_Salarios_", ".xls"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.janela->objectName()).arg(c.aba).toStdString());
        // Removes the files of the previous case; the comparison below is with everything found in
        // the folder.
        for (const QString& velho : Escritos()) QFile::remove(PastaWork + velho);
        SeamTeste().chamadas.clear();
        c.formato->setChecked(true);
        QTest::mouseClick(c.janela->btnVisualizar(c.aba), Qt::LeftButton);
        QStringList esperados;
        for (const char* nome : {"RitaSouza", "LucasDias"})
            esperados << c.prefixo + QString::fromLatin1(nome) + c.extensao;
        // The expected names are sorted because the folder listing comes in name order: Lucas
        // before Rita.
        QStringList escritos = Escritos(), ordenados = esperados;
        ordenados.sort();
        EXPECT_EQ(escritos, ordenados);
        EXPECT_EQ(SeamTeste().Contagem("documento"), 0);  // nothing opened
        // A different list from the message one: this records previews, and the batch must open
        // none even when the preview format is chosen.
        EXPECT_EQ(seam.chamadas.size(), 0u);               // nothing previewed
        EXPECT_EQ(Mensagens(), QStringList{"2 documentos gravados, um por empregado, na pasta:\n" +
                                           QDir::toNativeSeparators(QDir(PastaWork).absolutePath())});
    }
    // The next export alone is opened for the user again.
    EXPECT_TRUE(Relatorios().pubAbrirExportacao);
    delete fin;
    delete es;
}

// A file that cannot be written (a folder holds its name) ends the run: the message
// names whose failed and why, says how many were written and where, and whose were
// not written, the one that failed and those after it.
TEST_F(FormulariosII, VisualizarSoComEmpregadorDizQuaisNaoForamGravados)
{
    // Tiago sorts after Rita, so the run has one person before the failure and one after it.
    QStringList sqls{"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, "
                     "SALARIO) values (13, 'Tiago Reis', 3, 1, '01.02.2023', 'A', 1518)"};
    for (int matricula : {10, 11, 13}) {
        sqls << QStringLiteral("insert into SALARIO (MATRICULA, ANO, MES) values (%1, 2025, 3)").arg(matricula);
        sqls << QStringLiteral("insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, "
                               "DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO) values (%1, 2025, 3, 1, '1.001', "
                               "'Salário', 1518, 30, 'C', 'SSS')")
                    .arg(matricula);
    }
    Executa(sqls);
    const QString rita = PastaWork + "2025_eSocial_Extrato_Anual_Salarios_RitaSouza.pdf";
    // A directory with exactly the PDF's name: opening that path for writing must fail, whatever
    // rights the user has.
    ASSERT_TRUE(QDir().mkpath(rita));
    TfReports m;
    auto* f = Abre<TfFormulariosFinanceiros>();
    Digita(f, f->edIdEmpregador, "3");
    f->edAno3->setValue(2025);
    f->rbPDF->setChecked(true);
    QTest::mouseClick(f->btnVisualizar(3), Qt::LeftButton);
    // By name: Lucas is written, Rita fails, Tiago is not tried.
    const QString lucas = PastaWork + "2025_eSocial_Extrato_Anual_Salarios_LucasDias.pdf";
    // What was written before the failure stays on disk; the run is not undone.
    EXPECT_TRUE(QFileInfo(lucas).isFile());
    EXPECT_FALSE(QFileInfo::exists(PastaWork + "2025_eSocial_Extrato_Anual_Salarios_TiagoReis.pdf"));
    const QStringList mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
    // Only the start and the end of the message are compared. Between them is the system's own
    // reason for the failure, which varies with platform and language.
    EXPECT_TRUE(mensagens[0].startsWith("Erro ao gravar o documento de 10 - Rita Souza:\nErro ao gravar o arquivo " +
                                        QDir::toNativeSeparators(rita) + ": "))
        << mensagens[0].toStdString();
    // One file was written, so the message gives its full path; with several it would give a count
    // and the folder. The two not written are Rita, who failed, and Tiago, never tried.
    EXPECT_TRUE(mensagens[0].endsWith("\n\nDocumento gravado em:\n" + QDir::toNativeSeparators(lucas) +
                                      "\n\nNão gravados (2): 10 - Rita Souza, 13 - Tiago Reis."))
        << mensagens[0].toStdString();
    EXPECT_EQ(SeamTeste().Contagem("documento"), 0);
    // Left in place, the directory would block any later write under the same name.
    QDir(rita).removeRecursively();
    delete f;
}

// The annual statement's 13th block, printed from the page: the year's net is the
// block's own credits less its own debits, what the employee got in the year (the
// advance of November and December's net together), 1.800,00 - 139,23 = 1.660,77
// where December's net is 760,77. The INSS replacement stays in the net when the
// box leaves it out of the credits, as in every net of the statement.
// A working folder copied from another, or moved, still holds the settings that
// name the folders of the one it came from: its documents go to its own Work
// folder, and the message names that one.
TEST_F(FormulariosII, PastaDeTrabalhoCopiadaOuMovidaGravaEmSiMesma)
{
    // Employee 8 is the only one of employer 2, so the batch below writes exactly one file.
    Executa({"insert into SALARIO (MATRICULA, ANO, MES) values (8, 2025, 3)",
             "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, "
             "QUANTIDADE, DC, TRIBUTACAO) values (8, 2025, 3, 1, '1.001', 'Salário', 1412, 30, 'C', 'SSS')"});
    // A sibling of the test folder: the trailing slash is removed so that the suffix joins the
    // folder's own name.
    const QString original = RemoveBarra(PastaTeste()) + "-original/";
    const QString pdf = PastaTeste() + "Work/2025_eSocial_Extrato_Anual_Salarios_AnaLima.pdf";
    TfReports m;
    // Two ways to end up with settings that point elsewhere: after a copy the other folder still
    // exists with its preferences file, after a move it does not.
    for (const bool copiada : {true, false}) {
        SCOPED_TRACE(copiada ? "copiada" : "movida");
        QDir(original).removeRecursively();
        // A copy leaves the original working folder in place; a move, nothing.
        if (copiada) GravaArquivo(original + "uxPreferences.ini", "[Interface]\n");
        // Both folders named in the settings point to the other location, as they would after
        // copying or moving the folder with its preferences file.
        GravaIni(ArquivoUxPreferences, "Interface", "Work Folder", original + "Work/");
        GravaIni(ArquivoUxPreferences, "Interface", "Download Folder", original + "Temp/");
        // Without this the second pass could succeed on the file written by the first.
        QFile::remove(pdf);
        SeamTeste().chamadas.clear();
        // A new window for each pass, opened after the settings have been written.
        auto* f = Abre<TfFormulariosFinanceiros>();
        Digita(f, f->edIdEmpregador, "2");
        f->edAno3->setValue(2025);
        f->rbPDF->setChecked(true);
        QTest::mouseClick(f->btnVisualizar(3), Qt::LeftButton);
        EXPECT_EQ(Mensagens(), QStringList{"Documento gravado em:\n" + QDir::toNativeSeparators(pdf)});
        EXPECT_TRUE(QFileInfo(pdf).isFile());
        // Nothing may be created at the old location either.
        EXPECT_FALSE(QFileInfo::exists(original + "Work"));
        delete f;
    }
    // This folder lies outside the test folder, so it is removed here.
    QDir(original).removeRecursively();
}

// Checks the 13th salary totals of the annual statement twice: first in the captured rows, for
// each treatment of the INSS replacement, then as printed in the PDF.
TEST_F(FormulariosII, FinanceirosExtratoAnualLiquidoDoDecimoNoAno)
{
    // Builds one 13th salary payslip line for employee 10 in 2025. The amount is written with two
    // decimals and a dot, as SQL needs: 900 becomes 900.00. DC is 'C' on every row, including the
    // ones expected among the debits.
    const auto linha = [](int mes, int parcela, int item, const char* rubrica, double valor) {
        return QStringLiteral("insert into CONTRACHEQUE_DECIMO (MATRICULA, ANO, MES, ID_PARCELA, ID_ITEM, ID_RUBRICA, "
                              "DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO) values (10, 2025, %1, %2, %3, '%4', "
                              "'x', %5, 0, 'C', 'SSS')")
            .arg(mes)
            .arg(parcela)
            .arg(item)
            .arg(QLatin1String(rubrica))
            .arg(valor, 0, 'f', 2);
    };
    Executa({"insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (10, 1, 2025, 11)",
             "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (10, 2, 2025, 12)"});
    // November pays the 900 advance. December has 1800 in credits, 135.03 + 4.20 = 139.23 in
    // debits, and 2.015 takes the 900 advance back: 1800 - 139.23 - 900 = 760.77. The 900 lowers
    // December's net but is not among the year's debits, so the year gives 900 + 760.77 = 1660.77.
    Executa({linha(11, 1, 1, "1.006", 900), linha(12, 2, 1, "1.007", 1800), linha(12, 2, 2, "2.010", 135.03),
             linha(12, 2, 3, "2.011", 4.20), linha(12, 2, 4, "2.015", 900)});
    TfReports m;
    // Keeps the rows of the statement's dataset instead of showing a preview. It refers to a
    // dataset of m and the guard refers to it, so the order of declaration matters: the guard goes
    // first at the end of the test, and m last.
    SeamLinhas captura(m.cdsESExtratoAnual);
    rk::SeamRelatorioGuard guarda(&captura);
    auto* f = Abre<TfFormulariosFinanceiros>();
    Digita(f, f->edMatricula, "10");
    f->edAno3->setValue(2025);
    // With a replacement of 30 and the box off, credits less debits is 1800 - 139.23 = 1660.77,
    // yet the net expected is 1690.77. The net therefore cannot be checked as the difference of
    // the two printed totals.
    struct Caso {
        bool considerar;
        double reposicao, creditos, liquidoMes, liquidoAno;
    } const casos[] = {
        {true, 0, 1800, 760.77, 1660.77},
        {false, 0, 1800, 760.77, 1660.77},
        // A replacement of 30,00: in the credits and the net when considered, in the
        // net alone when not.
        {true, 30, 1830, 790.77, 1690.77},
        {false, 30, 1800, 790.77, 1690.77},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.considerar).arg(c.reposicao).toStdString());
        // The replacement line of the previous case has to go first: the last two cases both
        // insert item 5 and it must not be there twice.
        Executa({"delete from CONTRACHEQUE_DECIMO where ID_RUBRICA = '1.011'"});
        if (c.reposicao != 0) Executa({linha(12, 2, 5, "1.011", c.reposicao)});
        f->chkReposicaoINSS3->setChecked(c.considerar);
        QTest::mouseClick(f->btnVisualizar(3), Qt::LeftButton);
        // One row per month, so index 11 is December. Fatal, since that row is read next.
        ASSERT_EQ(captura.linhas.size(), 12u);
        const auto& dezembro = captura.linhas[11];
        EXPECT_DOUBLE_EQ(dezembro.value("CREDITOS_DECIMO_TOTAL").toDouble(), c.creditos);
        EXPECT_DOUBLE_EQ(dezembro.value("DEBITOS_DECIMO_TOTAL").toDouble(), 139.23);
        EXPECT_DOUBLE_EQ(dezembro.value("LIQUIDO_DECIMO_TOTAL").toDouble(), c.liquidoAno);
        EXPECT_DOUBLE_EQ(dezembro.value("LIQUIDO_DECIMO").toDouble(), c.liquidoMes);
    }
    // Written as the block shows it.
    f->rbPDF->setChecked(true);
    QTest::mouseClick(f->btnVisualizar(3), Qt::LeftButton);
    // The loop ended with the replacement of 30 present and the box off, so the PDF must show
    // 1.800,00 in credits together with a net of 1.690,77.
    const QString texto = TextoPdf(PastaWork + "2025_eSocial_Extrato_Anual_Salarios_RitaSouza.pdf");
    for (const char* valor : {"1.800,00", "139,23", "1.690,77"})
        EXPECT_TRUE(texto.contains(QString::fromLatin1(valor))) << valor;
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    delete f;
}

// A single document exported to PDF: the file itself is the result, so no message is expected and
// no preview opens. The document line is looked for in the finished PDF.
TEST_F(FormulariosII, FinanceirosReciboEmPdfGravaOArquivoSemMensagem)
{
    TfReports m;
    auto* f = Abre<TfFormulariosFinanceiros>();
    Digita(f, f->edMatricula, "10");
    PreencheRecibo(f);
    f->rbPDF->setChecked(true);
    QTest::mouseClick(f->btnVisualizar(5), Qt::LeftButton);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    const QString pdf = PastaWork + "Recibo_RitaSouza.pdf";
    EXPECT_EQ(PaginasPdf(pdf), 1);
    EXPECT_TRUE(PdfLegivelCom(pdf, "CPF: 123.456.789-09"));
    EXPECT_EQ(seam.chamadas.size(), 0u);  // nothing was previewed

    // Item 4 is page 5, the receipt, brought to the front for the screenshot; the size is set so
    // that the image is always the same shape.
    f->RzTreeView->setCurrentItem(f->RzTreeView->topLevelItem(4));
    f->SubJanela()->resize(1000, 640);
    Processa();
    const QString arquivo = PastaBuild() + "captura_formularios_financeiros.png";
    // Only that the picture was saved is checked; its content is there for a person to look at.
    EXPECT_TRUE(f->grab().save(arquivo)) << arquivo.toStdString();
    delete f;
}

// ---------------------------------------------------------------- Formulários eSocial

TEST_F(FormulariosII, ESocialAcordoSemEmpregadoImprimeCadaAtivoDoEmpregador)
{
    // As in the financial window, the box is ticked before Show to prove that opening the window
    // unticks it.
    auto* f = TfzForm::Cria<TfFormularios_eSocial>();
    f->chkReposicaoINSS8->setChecked(true);
    f->Show();
    Processa();
    EXPECT_EQ(f->HelpContext, 642);
    ASSERT_EQ(f->RzTreeView->topLevelItemCount(), 8);
    EXPECT_EQ(f->RzTreeView->topLevelItem(3)->text(0), "Acordo de Adoção de Jornada 12x36");
    // The tree and the page title spell this agreement differently, "12x36" and "12 x 36"; both
    // spellings are expected as they are.
    EXPECT_EQ(f->Aba(4)->findChild<QLabel*>("lbTitulo4")->text(), "Acordo de Adoção de Jornada 12 x 36");
    EXPECT_EQ(f->edMes6->value(), 12);
    EXPECT_EQ(f->edAno6->value(), 2026);
    EXPECT_EQ(f->edAno8->value(), 2026);
    EXPECT_FALSE(f->chkReposicaoINSS8->isChecked());

    // The employer proposes the place-and-date line; an employee elsewhere brings its own.
    Digita(f, f->edIdEmpregador, "3");
    EXPECT_EQ(f->edLocalData->text(), "Campinas, SP, 13 de Dezembro de 2026");
    Digita(f, f->edMatricula, "8");
    // Employee 8 belongs to employer 2, so the employer typed before is replaced and the place
    // changes with it.
    EXPECT_EQ(f->edIdEmpregador->text(), "2");
    EXPECT_EQ(f->edLocalData->text(), "Niterói, RJ, 13 de Dezembro de 2026");
    Digita(f, f->edMatricula, "");
    EXPECT_FALSE(f->edLocalData->text().isEmpty());  // kept: the employer's line
    // Employer 3 has to be entered again because employee 8 had switched it. The line is edited
    // only afterwards: entering an employer proposes a new one and would overwrite the text.
    Digita(f, f->edIdEmpregador, "3");
    f->edLocalData->setText("Campinas, 1º de dezembro de 2026");

    TGravadorRelatorios relatorios;
    // The five agreements that go one per person. Page 5 (trip), 6 (payroll summary) and 8 (annual
    // statement) behave differently and are tested apart.
    const struct {
        int aba;
        const char* metodo;
    } acordos[] = {{1, "eSocial_AcordoCompensacaoJornada"}, {2, "eSocial_AcordoProrrogacaoJornada"},
                   {3, "eSocial_AcordoReducaoIntervalo"},   {4, "eSocial_AcordoAdocaoJornada1236"},
                   {7, "eSocial_AcordoApuracaoHorasAtraso"}};
    for (const auto& a : acordos) {
        SCOPED_TRACE(a.metodo);
        relatorios.chamadas.clear();
        f->btnImprimirClick(a.aba);
        // 10 and 11; 12 was dismissed.
        QStringList matriculas;
        for (const auto& c : relatorios.chamadas) {
            EXPECT_EQ(c.metodo, a.metodo);
            // The line typed by hand must reach every agreement, not the one the employer would
            // propose.
            ConfereArgumentos(c, {{"ALocalData", "Campinas, 1º de dezembro de 2026"}, {"AFormato", "prn"}});
            matriculas << c.Argumento("AMatricula");
        }
        matriculas.sort();
        EXPECT_EQ(matriculas, (QStringList{"10", "11"}));
    }
    // With an employee, that employee only.
    relatorios.chamadas.clear();
    Digita(f, f->edMatricula, "11");
    f->btnImprimirClick(1);
    // Just "11", because the agreement receives no employer id, name or CPF and the blanks are
    // trimmed.
    EXPECT_EQ(Linhas(relatorios), QStringList{"11"});
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    delete f;
}

// Covers the three pages that are not plain agreements: the trip with its extra fields, the
// payroll summary in one call, and the annual statement in a batch.
TEST_F(FormulariosII, ESocialViagemResumoEExtrato)
{
    auto* f = Abre<TfFormularios_eSocial>();
    TGravadorRelatorios relatorios;
    // Imprimir of an agreement needs the employer; the trip also its dates and destination.
    f->btnImprimirClick(1);
    Digita(f, f->edIdEmpregador, "3");
    f->btnImprimirClick(5);
    f->edDtInicial5->setText("05/01/2027");
    f->edDtFinal5->setText("20/01/2027");
    f->btnImprimirClick(5);
    f->btnVisualizarClick(5);
    // One message per click. Imprimir asks for the employer on page 1, then on the trip for the
    // start date and, with both dates given, for the destination. Visualizar, with the destination
    // still empty, asks for the employee first, which Imprimir did not require.
    EXPECT_EQ(Mensagens(), (QStringList{"O campo \"Empregador\" deve conter valor!",
                                        "O campo \"Data Inicial\" deve conter valor!",
                                        "O campo \"Local de Destino\" deve conter valor!",
                                        "O campo \"Empregado\" deve conter valor!"}));
    EXPECT_TRUE(relatorios.chamadas.empty());
    SeamTeste().chamadas.clear();
    f->edLocalDestino5->setText("Ubatuba");
    Digita(f, f->edMatricula, "10");
    f->btnVisualizarClick(5);
    ASSERT_EQ(relatorios.Metodos(), QStringList{"eSocial_AcordoAcompanhamentoViagem"});
    ConfereArgumentos(relatorios.chamadas[0], {{"AMatricula", "10"},
                                               {"ALocalData", "Campinas, SP, 13 de Dezembro de 2026"},
                                               {"ADtInicial", "05/01/2027"},
                                               {"ADtFinal", "20/01/2027"},
                                               {"ALocalDestino", "Ubatuba"},
                                               {"AFormato", "frx"}});

    // Resumo da Folha: one call, also with the employee empty.
    relatorios.chamadas.clear();
    // Clearing the employee leaves employer 3 in place, and the summary is for the whole employer:
    // one call with an empty AMatricula, not one per person.
    Digita(f, f->edMatricula, "");
    f->edMes6->setValue(3);
    f->edAno6->setValue(2025);
    f->btnImprimirClick(6);
    ASSERT_EQ(relatorios.Metodos(), QStringList{"eSocial_ResumoFolha"});
    ConfereArgumentos(relatorios.chamadas[0], {{"AIdEmpregador", "3"},
                                               {"ANoEmpregador", "Paulo Mendes"},
                                               {"AAnoRef", "2025"},
                                               {"AMesRef", "3"},
                                               {"ACpfEmpregador", "12345678909"},
                                               {"AMatricula", ""},
                                               {"AFormato", "prn"}});

    // Extrato Anual without employer: each employee of each employer.
    relatorios.chamadas.clear();
    Digita(f, f->edIdEmpregador, "");
    f->chkReposicaoINSS8->setChecked(true);
    f->btnImprimirClick(8);
    // Compared without sorting, so the order counts here: by employer, and by employee within
    // each. Employee 12 is included.
    EXPECT_EQ(Linhas(relatorios),
              (QStringList{"Maria D'Ávila 52998224725 7", "Carlos Prado 11144477735 8", "Paulo Mendes 12345678909 10",
                           "Paulo Mendes 12345678909 11", "Paulo Mendes 12345678909 12"}));
    EXPECT_EQ(relatorios.chamadas[0].Argumento("AReposicaoINSS"), "True");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    delete f;
}

// Every eSocial page, given complete data, reaches its report exactly once and reports an empty
// result.
TEST_F(FormulariosII, ESocialVisualizarSemDadosEmTodasAsAbas)
{
    auto* f = Abre<TfFormularios_eSocial>();
    Digita(f, f->edMatricula, "10");
    // Only the trip page needs these; without them page 5 would stop at a missing field and never
    // call its report.
    f->edDtInicial5->setText("05/01/2027");
    f->edDtFinal5->setText("20/01/2027");
    f->edLocalDestino5->setText("Ubatuba");
    TGravadorRelatorios relatorios;
    relatorios.aoChamar = [&](const TGravadorRelatorios::Chamada& c) { relatorios.respostas[c.metodo] = "vazio"; };
    for (int aba = 1; aba <= 8; ++aba) f->btnVisualizarClick(aba);
    EXPECT_EQ(relatorios.chamadas.size(), 8u);
    // This constructor makes a list of eight equal strings, one message per page.
    EXPECT_EQ(Mensagens(), QStringList(8, "Sem dados para visualizar!"));
    delete f;
}

// The PDF path for an agreement: the file is written under the employee's name, with no message
// and no preview, and carries the place-and-date line proposed from the employer.
TEST_F(FormulariosII, ESocialAcordoEmPdfGravaOArquivoSemMensagem)
{
    TfReports m;
    auto* f = Abre<TfFormularios_eSocial>();
    Digita(f, f->edMatricula, "10");
    f->rbPDF->setChecked(true);
    QTest::mouseClick(f->btnVisualizar(1), Qt::LeftButton);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    const QString pdf = PastaWork + "eSocial_Acordo_Compensacao_Jornada_RitaSouza.pdf";
    EXPECT_GE(PaginasPdf(pdf), 1);
    EXPECT_TRUE(PdfLegivelCom(pdf, "Campinas, SP, 13 de Dezembro de 2026"));
    EXPECT_EQ(seam.chamadas.size(), 0u);
    delete f;
}

// Both registrations use the same window names, and the later one must win. The order of the two
// calls is what is being tested.
TEST_F(FormulariosII, RegistroTrocaAsSubstitutasPelasJanelas)
{
    RegistraJanelaPrincipal();
    RegistraJanelasRelatorios();
    QWidget* fin = CriaJanela(QStringLiteral("fFormulariosFinanceiros"), nullptr);
    QWidget* es = CriaJanela(QStringLiteral("fFormularios_eSocial"), nullptr);
    // The cast gives null for a window of another class as well as for none at all, so this covers
    // both.
    EXPECT_NE(qobject_cast<TfFormulariosFinanceiros*>(fin), nullptr);
    EXPECT_NE(qobject_cast<TfFormularios_eSocial*>(es), nullptr);
    delete fin;
    delete es;
}

// The year chosen on one document holds when the user moves to another (it went
// back to this year at each change), within the years each takes; the employee
// cleared takes its admission date with it.
TEST_F(FormulariosII, AnoEscolhidoValeAoMudarDeDocumentoEAdmissaoSaiComOEmpregado)
{
    auto* f = Abre<TfFormulariosFinanceiros>();
    ASSERT_EQ(f->edAno1->value(), 2026);
    // Typed through the keyboard rather than with setValue: the selection makes the digits replace
    // 2026, and Tab leaves the field so that the entry is finished as a user would finish it.
    f->edAno1->setFocus();
    f->edAno1->selectAll();
    QTest::keyClicks(f->edAno1, "2024");
    QTest::keyClick(f->edAno1, Qt::Key_Tab);
    // Pages 3, 7 and 9, reached through the tree. Item and page indexes are one less than the page
    // number, while the spin box is found by the number itself.
    for (int n : {3, 7, 9}) {
        f->RzTreeView->setCurrentItem(f->RzTreeView->topLevelItem(n - 1));
        Processa();
        ASSERT_EQ(f->RzPageControl->currentIndex(), n - 1);
        auto* ano = f->findChild<QSpinBox*>(QStringLiteral("edAno%1").arg(n));
        ASSERT_NE(ano, nullptr);
        EXPECT_EQ(ano->value(), 2024) << n;
    }
    // The statement asked for is the year shown.
    TGravadorRelatorios relatorios;
    Digita(f, f->edIdEmpregador, "3");
    Digita(f, f->edMatricula, "10");
    f->btnVisualizarClick(7);
    ASSERT_EQ(relatorios.chamadas.size(), 1u);
    EXPECT_EQ(relatorios.chamadas[0].metodo, "ComprovanteRendimentos");
    EXPECT_EQ(relatorios.chamadas[0].Argumento("AAnoRef"), "2024");
    // A year the deduction does not take (before 2006) leaves it where it was.
    f->edAno7->setValue(2003);
    // The year travels in both directions, from page 7 back to page 1. The deduction keeps 2024
    // instead of being clamped to its minimum, 2006, which nobody chose.
    EXPECT_EQ(f->edAno1->value(), 2003);
    EXPECT_EQ(f->edAno9->value(), 2024);

    // Makes sure there is a date to lose; otherwise the empty field checked below would prove
    // nothing.
    EXPECT_FALSE(f->edDtAdmissao->text().isEmpty());
    Digita(f, f->edMatricula, "");
    EXPECT_EQ(f->edNoEmpregado->text(), "");
    EXPECT_EQ(f->edDtAdmissao->text(), "");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
    delete f;
}
