/*
 * Drives the payroll processing windows, salary and thirteenth salary, with simulated clicks and
 * keys against a test database, and checks the employee list, the preview, the run's log, the
 * documents asked for and the options kept in the preferences file. Tests that need to watch or
 * upset a run use a subclass whose preview and processing steps are fixed here and leave counters
 * behind; the others open the real windows. The fixture pins today's date before a window opens,
 * because the month proposed depends on it. The list then follows from that month, the employer
 * and the box for terminated employees, and a run goes through it in name order: registrations 2,
 * 7 and 1 for 03/2025.
 */
#include "bancofolha.h"
#include "tests/payroll/selecionartodos.h"
#include "gravadorrelatorios.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "payroll/janelasfolha.h"
#include "payroll/processamento/documentosprocessamento.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/base/ini.h"
#include "platform/excecao.h"
#include <QCheckBox>
#include <algorithm>
#include <functional>
#include <QDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Day first, as the dates read in the tests; EncodeDate takes the year first.
TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// A salary-shaped window whose steps are the test's: the preview appends three
// lines, a run asks for each employee's payslip as the processing windows name it.
class TfProcessamentoTeste : public TfProcessamentoMensal {
public:
    // The salary description gives this window a period of one calendar month, where the
    // thirteenth's starts in January.
    TfProcessamentoTeste() : TfProcessamentoMensal(DescricaoProcessamento(TTipoProcessamento::Salario)) {}

    // Builds of the list so far. Tests compare it before and after an activation to tell a rebuilt
    // list from one left alone.
    int Montagens = 0;
    // Registrations previewed, in order. It stays empty when a click must not lead to a preview.
    QStringList Previas;
    // Registrations that got past the failure and skip checks. It is not reset between runs, so
    // two runs of three employees leave six entries.
    QStringList Processados;
    QString FalhaEm;   // registration whose step fails, as `Falha` says
    // Thrown from inside the processing step, so it travels the same way out of the run as an
    // error in a real step.
    std::function<void()> Falha = [] { throw Exception("Erro ao atualizar Salário!"); };
    QString PulaEm;    // registration left out, with a reason
    bool LinhaLonga = false;   // the preview also has a line with a long description

protected:
    void MontaListaEmpregados() override
    {
        // Counted before the inherited build, so a build that throws is counted too.
        ++Montagens;
        TfProcessamentoMensal::MontaListaEmpregados();
    }
    void VisaoPreviaEmpregado() override
    {
        // With the three total lines the default preview has five rows, the last of them 1518 -
        // 113.85 = 1404.15.
        Previas << Calculo().prvMatricula;
        Linhas().Adiciona("1.001", 1518, 0, "C", " (30 dias)");
        Linhas().IniciaNumeracao(300);
        // The closing "---" becomes the three dashes in the incidence columns. The first line
        // passes no such text, and its letters are those stored in RUBRICA.
        Linhas().Adiciona("2.001", 113.85, 0, "D", {}, "---");
        // Read while the preview is being built, so a test sets it before clicking the name.
        if (LinhaLonga)
            Linhas().AdicionaTexto("2.018", "Desconto de Adiantamento de Férias e Adicional 1/3 no Mês", 250, 0, "D",
                                   "NNN");
        Linhas().AdicionaTotais(1518, 113.85, 1404.15);
    }
    bool ProcessaEmpregado() override
    {
        const QString matricula = Calculo().prvMatricula;
        // Comes before anything is recorded: an employee who fails leaves no entry in Processados,
        // no report call and no log line.
        if (matricula == FalhaEm) Falha();
        // Ends the step early; the reason given here comes back in the closing lines of the log,
        // next to the employee's name.
        if (matricula == PulaEm) return NaoProcessado("sem dados do mês");
        Processados << matricula;
        const TPeriodoReferencia p = Periodo();
        const QString ano = QString::number(p.Ano);
        // The report answers with file names separated by semicolons, and each becomes an entry of
        // the list: "a.pdf;a.html" adds two. A recorder's hook runs inside this call, so whatever
        // a test does there happens in the middle of the run.
        AdicionaDocumentos(listContracheque,
                           Relatorios().ContrachequeSalarios(
                               matricula, ano, QString::number(p.Mes), "",
                               NomeDocumento(*fdm, ano, p.Mes, "_Contracheque_Salarios_", matricula,
                                             Calculo().prvNoEmpregado),
                               "",
                               true, chkHTML->isChecked(), false, false, false, 0, false));
        // During a run the panel holds "2 - ANA SOUZA", with the registration, while a preview
        // puts the name alone there. Written after the documents, so a log line means that the
        // report call has returned.
        EscreveProcessamento(pnlEmpregado->text());
        ProcessaMensagens();
        return true;
    }
};

class JanelasProcessamento : public BancoFolha {
protected:
    void SetUp() override
    {
        BancoFolha::SetUp();
        DefineDataAtual(D(10, 4, 2025));   // proposes 03/2025
    }

    // A click on a box's caption, where the box takes it.
    static void Marca(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

    // Shows the window and lets the pending events run, so that the activation has built the list
    // by the time it returns. The caller disposes of the window, by deleting it or by closing it
    // and letting the events run.
    template <class T>
    T* Abre()
    {
        T* f = TfzForm::Cria<T>();
        f->Show();
        Processa();
        return f;
    }

    // Reads the rows by position and does not set the current record, so it can be called between
    // steps that depend on that record.
    static QStringList Nomes(TfProcessamento* f)
    {
        QStringList r;
        TDataSet* d = f->cdsLista();
        for (int i = 0; i < d->RecordCount(); ++i) r << d->ValorEm(i, d->FieldByName("NOME")->Index()).toString();
        return r;
    }
    // Counts from 0 and gives -1 for a name that is not listed. SetRecNo counts from 1, hence the
    // "+ 1" where the two meet.
    static int Linha(TfProcessamento* f, const QString& nome) { return int(Nomes(f).indexOf(nome)); }
    // Finds the column by its field, so the tests do not depend on the order of the grid's
    // columns. The row is the same in the list and in the grid.
    static QModelIndex Celula(TfProcessamento* f, int linha, const char* campo)
    {
        return f->grdLista->model()->index(linha, f->dsLista->Modelo()->ColunaDoCampo(campo));
    }
    // The click goes to the viewport because visualRect gives viewport coordinates. The row has to
    // be in view, as nothing here scrolls to it.
    static void Clica(TfProcessamento* f, int linha, const char* campo)
    {
        QTest::mouseClick(f->grdLista->viewport(), Qt::LeftButton, {},
                          f->grdLista->visualRect(Celula(f, linha, campo)).center());
    }
    // setText moves no focus, so the exit handler, which looks the employer up and refreshes the
    // list, is called by hand.
    static void DefineEmpregador(TfProcessamentoMensal* f, const QString& texto)
    {
        f->edIdEmpregador->setText(texto);
        f->edIdEmpregadorExit();
    }
    static QStringList Memo(TfProcessamento* f) { return f->memProcessamento->toPlainText().split('\n'); }
    // The "?" tells a key that is missing from one stored as "0".
    static QString Uxp(const QString& secao, const QString& chave)
    {
        QString v;
        LeIni(ArquivoUxPreferences, secao, chave, v, "?");
        return v;
    }
};

} // namespace

// The month before today's is proposed, across the turn of the year too: 15/01/2025 gives 12/2024.
// The salary period is that month, while the thirteenth's runs from 1 January of the same year to
// the month's last day.
TEST_F(JanelasProcessamento, MesPropostoPorHojeEPrimeiraExibicaoSemMontarALista)
{
    // Windows opened while this area exists become its children; without one, a window stands on
    // its own and is activated differently.
    AreaMdiTeste area;
    struct Caso {
        TDateTime hoje;
        int mes, ano;
        const char* inicioSalario;
        const char* inicioDecimo;
        const char* fim;
        QStringList nomes;
    };
    // The names follow the admissions: ANA SOUZA and BRUNO LIMA are missing from the 12/2024 list,
    // and both are in the one for 06/2025. March, further down, has ANA but not yet BRUNO.
    const Caso casos[] = {
        {D(15, 1, 2025), 12, 2024, "01/12/2024", "01/01/2024", "31/12/2024", {"FÁBIO LUZ", "MARIA DA SILVA"}},
        {D(10, 7, 2025), 6, 2025, "01/06/2025", "01/01/2025", "30/06/2025",
         {"ANA SOUZA", "BRUNO LIMA", "FÁBIO LUZ", "MARIA DA SILVA"}},
    };
    for (const Caso& c : casos) {
        // Set before the windows open, since the month is proposed at opening.
        DefineDataAtual(c.hoje);
        auto* f = Abre<TfProcessamentoTeste>();
        EXPECT_EQ(f->edMes->value(), c.mes);
        EXPECT_EQ(f->edAno->value(), c.ano);
        EXPECT_EQ(f->edDtIniRef->text(), c.inicioSalario);
        EXPECT_EQ(f->edDtFimRef->text(), c.fim);
        // Only the activation built it, once, for the proposed month.
        EXPECT_EQ(f->Montagens, 1);
        EXPECT_EQ(Nomes(f), c.nomes);
        delete f;

        auto* d = Abre<TfProcessarDecimo>();
        EXPECT_EQ(d->windowTitle(), "Processar Décimo Terceiro Salário");
        EXPECT_EQ(d->edMes->value(), c.mes);
        EXPECT_EQ(d->edDtIniRef->text(), c.inicioDecimo);
        EXPECT_EQ(d->edDtFimRef->text(), c.fim);
        delete d;
    }

    // A new month rebuilds the list; the 13th's period still starts in January.
    DefineDataAtual(D(15, 1, 2025));
    auto* f = Abre<TfProcessamentoTeste>();
    // The window opens at 12/2024 and passes through 12/2025 on its way to 03/2025; the list
    // checked below is the one for the last value.
    f->edAno->setValue(2025);
    f->edMes->setValue(3);
    EXPECT_EQ(f->edDtIniRef->text(), "01/03/2025");
    EXPECT_EQ(f->edDtFimRef->text(), "31/03/2025");
    EXPECT_EQ(Nomes(f), (QStringList{"ANA SOUZA", "FÁBIO LUZ", "MARIA DA SILVA"}));
    delete f;
    auto* d = Abre<TfProcessarDecimo>();
    // The year stays at the proposed 2024, so the period's end moves to 30/11/2024 and its start
    // does not move.
    d->edMes->setValue(11);
    EXPECT_EQ(d->edDtIniRef->text(), "01/01/2024");
    EXPECT_EQ(d->edDtFimRef->text(), "30/11/2024");
    delete d;
}

// The period's dates are read whole in both windows at their first size: the
// text is not scrolled in its box ("!1/2024").
TEST_F(JanelasProcessamento, PeriodoMostraAsDatasInteiras)
{
    AreaMdiTeste area;
    const auto inteira = [](QLineEdit* e) {
        // Scrolled text puts its ends closer than the text is wide.
        const auto cursor = [e](int posicao) {
            e->setCursorPosition(posicao);
            return e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        };
        const int inicio = cursor(0);
        const int fim = cursor(int(e->text().size()));
        // In a box that is too narrow the text scrolls to keep the cursor in view, so the two ends
        // measure closer together than the text is wide: 70 pixels of text in a 60 pixel box give
        // less than 69. One pixel is allowed for rounding, and both ends must also lie inside the
        // box.
        return fim - inicio >= e->fontMetrics().horizontalAdvance(e->text()) - 1 && inicio >= 0 && fim <= e->width();
    };
    auto* f = Abre<TfProcessamentoTeste>();
    auto* d = Abre<TfProcessarDecimo>();
    for (TfProcessamentoMensal* j : {static_cast<TfProcessamentoMensal*>(f), static_cast<TfProcessamentoMensal*>(d)}) {
        SCOPED_TRACE(j->windowTitle().toStdString());
        for (QLineEdit* e : {j->edDtIniRef, j->edDtFimRef}) {
            // Ten characters are a whole dd/mm/yyyy. Without this an empty box would pass the
            // width check.
            EXPECT_EQ(e->text().size(), 10);
            EXPECT_TRUE(inteira(e)) << e->objectName().toStdString() << " " << e->width();
        }
    }
    delete d;
    delete f;
}

// Follows one salary window through its filters, first the employer and then the terminated
// employees, and checks the colours that tell the special rows apart.
TEST_F(JanelasProcessamento, ListaDoMesEmpregadorERescindidosComCores)
{
    AreaMdiTeste area;
    auto* f = Abre<TfProcessarSalario>();
    EXPECT_EQ(f->windowTitle(), "Processar Salários");
    EXPECT_EQ(f->HelpContext, 350);
    // Leaves out FÁBIO LUZ, who belongs to employer 2.
    DefineEmpregador(f, "1");
    EXPECT_EQ(f->edNoEmpregador->text(), "Helena Castro");
    // Admitted on 31/03 in, on 01/04 out; terminated and deactivated out.
    EXPECT_EQ(Nomes(f), (QStringList{"ANA SOUZA", "MARIA DA SILVA"}));

    Marca(f->chkIncluirRescindidos);
    // Terminated on the period's first day in, on the day before never.
    EXPECT_EQ(Nomes(f), (QStringList{"ANA SOUZA", "DAVI MELO", "EVA PRADO", "MARIA DA SILVA"}));
    struct Caso {
        const char* nome;
        QColor fundo;
        QColor texto;
    };
    // The ordinary row must come out with the grid's base colour and the font colour it was given.
    // The odd (1, 2, 3) makes it plain that the handler did not set that colour itself.
    const Caso casos[] = {
        {"DAVI MELO", QColor(0xC0, 0xC0, 0xC0), QColor(0, 0, 0xFF)},
        {"EVA PRADO", QColor(0xFF, 0, 0), QColor(Qt::white)},
        {"MARIA DA SILVA", f->grdLista->palette().color(QPalette::Base), QColor(1, 2, 3)},
    };
    for (const Caso& c : casos) {
        TCanvasCelula canvas;
        canvas.FontColor = QColor(1, 2, 3);
        // The draw handler is called directly with a canvas of the test's own, so the colours are
        // read from the canvas and not from painted pixels.
        f->grdListaDrawColumnCell(f->grdLista, Celula(f, Linha(f, c.nome), "NOME"), canvas);
        EXPECT_EQ(canvas.Brush, c.fundo) << c.nome;
        EXPECT_EQ(canvas.FontColor, c.texto) << c.nome;
    }
    const QStringList legenda = {f->findChild<QLabel*>("lbLegenda1")->text(),
                                 f->findChild<QLabel*>("lbLegenda2")->text()};
    EXPECT_EQ(legenda, (QStringList{"Contrato rescindido", "Empregado desativado"}));

    f->resize(1180, 640);
    // The frame is resized along with the form it holds, and the events run before the picture is
    // taken so that the layout has settled.
    f->SubJanela()->resize(1200, 680);
    Processa();
    const QString arquivo = PastaBuild() + "captura_processar_salario.png";
    ASSERT_TRUE(f->grab().save(arquivo)) << arquivo.toStdString();

    // An employer that does not exist, or a text that is no key: every employer.
    for (const char* texto : {"99", "1 or 1=1"}) {
        // Either text leaves the box empty and the filter off, so FÁBIO LUZ of employer 2 comes
        // back. The terminated ones stay listed because their box is still ticked.
        DefineEmpregador(f, texto);
        EXPECT_EQ(f->edIdEmpregador->text(), "") << texto;
        EXPECT_EQ(f->edNoEmpregador->text(), "") << texto;
        EXPECT_EQ(Nomes(f), (QStringList{"ANA SOUZA", "DAVI MELO", "EVA PRADO", "FÁBIO LUZ", "MARIA DA SILVA"}));
    }
    delete f;
}

namespace {

// Employer 3 with 150 employees, 20 of them "MARIA SILVA", entered with falling
// registration numbers so that the table's own order is not the list's.
void CentoECinquentaEmpregados(const std::function<void(const QStringList&)>& executa)
{
    // The employer goes in first because the employees refer to it.
    QStringList sqls{"insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO) values (3, 'Lúcia Prado', 'SP')"};
    for (int i = 0; i < 150; ++i) {
        // Runs from 300 down to 151, so the rows are entered in the opposite order to the one
        // expected among namesakes.
        const int matricula = 300 - i;
        // The multiples of 7 below 140 are 0, 7, ... 133, which makes 20 namesakes; without the
        // limit 140 and 147 would make it 22. The others get distinct names, such as "PESSOA 001".
        const QString nome = i % 7 == 0 && i < 140 ? QString("MARIA SILVA") : QString("PESSOA %1").arg(i, 3, 10, QChar('0'));
        sqls << QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                               "CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, '%2', 3, 1, '01.02.2023', 44, 'A')")
                    .arg(matricula)
                    .arg(nome);
    }
    // The helper stands outside the fixture, so the caller hands in the fixture's own way of
    // running statements.
    executa(sqls);
}

} // namespace

// "Selecionar todos" ticks and unticks every row of a long list with many
// namesakes, and namesakes are listed by registration number.
TEST_F(JanelasProcessamento, SelecionarTodosMarcaCadaLinhaComHomonimos)
{
    CentoECinquentaEmpregados([this](const QStringList& sqls) { Executa(sqls); });
    AreaMdiTeste area;
    // Both real windows go through the same check, each opened afresh and deleted before the next.
    for (int janela = 0; janela < 2; ++janela) {
        SCOPED_TRACE(janela == 0 ? "salário" : "décimo");
        TfProcessamentoMensal* f = janela == 0 ? static_cast<TfProcessamentoMensal*>(Abre<TfProcessarSalario>())
                                               : Abre<TfProcessarDecimo>();
        DefineEmpregador(f, "3");
        bool primeiro = true;
        ConfereSelecionarTodos(f, "MARIA SILVA", 150, 20, [&] {
            Marca(f->chkSelecionar);
            // The box starts unticked, so the first click must tick it. Later clicks can go either
            // way, and the rows themselves are left to ConfereSelecionarTodos.
            if (primeiro) EXPECT_TRUE(f->chkSelecionar->isChecked());
            primeiro = false;
        });
        delete f;
    }
}

// The search ignores case and matches inside the name: "silva" finds MARIA DA SILVA, the third
// row.
TEST_F(JanelasProcessamento, LocalizarParteDoNomeEmMinusculas)
{
    AreaMdiTeste area;
    auto* f = Abre<TfProcessarSalario>();
    ASSERT_TRUE(f->lbLocalizar->isVisible());
    ASSERT_EQ(Nomes(f), (QStringList{"ANA SOUZA", "FÁBIO LUZ", "MARIA DA SILVA"}));
    // Queued before the click, because the question is asked and answered while the click is
    // handled. There is one answer in the queue, so the second click further down gets an empty
    // one.
    SeamTeste().entradas = {"silva"};
    QTest::mouseClick(f->lbLocalizar, Qt::LeftButton);
    ASSERT_EQ(SeamTeste().Contagem("entrada"), 1);
    const auto& c = SeamTeste().chamadas.back();
    EXPECT_EQ(c.titulo, "Localizar Empregado na Lista");
    EXPECT_EQ(c.texto, "Nome completo ou parte do nome");
    EXPECT_EQ(c.args, QStringList{""});
    EXPECT_EQ(f->cdsLista()->FieldByName("NOME")->AsString(), "MARIA DA SILVA");
    // The data set and the grid must agree: the grid's row 2, counted from 0, is the third record.
    EXPECT_EQ(f->grdLista->currentIndex().row(), 2);

    // An empty answer moves nothing.
    f->cdsLista()->SetRecNo(2);
    QTest::mouseClick(f->lbLocalizar, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Contagem("entrada"), 2);
    EXPECT_EQ(f->cdsLista()->RecNo(), 2);
    delete f;
}

// The two columns answer a click differently: the tick column changes the mark and previews
// nothing, the name column previews and leaves the mark alone.
TEST_F(JanelasProcessamento, CliqueNoNomePreveNaMarcacaoNunca)
{
    AreaMdiTeste area;
    auto* f = Abre<TfProcessamentoTeste>();
    const int maria = Linha(f, "MARIA DA SILVA");
    Clica(f, maria, "PROCESSAR");
    // The mark is read from the current record, so the record is placed explicitly before asking
    // for it.
    f->cdsLista()->SetRecNo(maria + 1);
    EXPECT_TRUE(f->Lista().Marcado());
    EXPECT_TRUE(f->Previas.isEmpty());
    EXPECT_EQ(f->listVisaoPrevia->topLevelItemCount(), 0);
    EXPECT_TRUE(f->cdsData()->IsEmpty());

    Clica(f, maria, "NOME");
    EXPECT_EQ(f->Previas, QStringList{"1"});
    EXPECT_EQ(f->pnlEmpregado->text(), "MARIA DA SILVA");
    EXPECT_EQ(f->pgcPrincipal->currentWidget(), f->tabVisaoPrevia);
    const QList<QStringList> itens = f->ItensVisaoPrevia();
    // Two lines from the test's preview and three totals. The size is asserted because the checks
    // below index into the list.
    ASSERT_EQ(itens.size(), 5);
    // The expected letters come from the table itself, three fields joined and then split by
    // position, so the test does not repeat the table's contents.
    const QString letras =
        dac->ComandoSelect("select IC_INSS || IC_IRRF || IC_FGTS from RUBRICA where ID_RUBRICA = '1.001'", "Default");
    EXPECT_EQ(itens[0][0], "1.001");
    // mid(2) leaves the two amounts and the three incidence letters. The amounts are padded on the
    // left to 18 characters, and the spaces are part of what is compared.
    EXPECT_EQ(itens[0].mid(2), (QStringList{"          1.518,00", "              0,00", letras.mid(0, 1),
                                            letras.mid(1, 1), letras.mid(2, 1)}));
    // A "D" line has its value in the second amount column and 0,00 in the first.
    EXPECT_EQ(itens[1].mid(2), (QStringList{"              0,00", "            113,85", "-", "-", "-"}));
    EXPECT_EQ(itens[4][0], "8.003");
    EXPECT_EQ(itens[4][2], "          1.404,15");
    EXPECT_EQ(f->listVisaoPrevia->currentItem(), f->listVisaoPrevia->topLevelItem(0));
    // The tick it had stays.
    f->cdsLista()->SetRecNo(maria + 1);
    EXPECT_TRUE(f->Lista().Marcado());
    delete f;
}

// Checks at the window's default size that the two amount columns lie inside the list and are wide
// enough for their caption and their values.
TEST_F(JanelasProcessamento, VisaoPreviaMostraCreditoEDebitoInteirosNoTamanhoPadrao)
{
    AreaMdiTeste area;
    auto* f = Abre<TfProcessamentoTeste>();
    Clica(f, Linha(f, "MARIA DA SILVA"), "NOME");
    Processa();
    QTreeWidget* l = f->listVisaoPrevia;
    // With no rows the loop over the amounts would check nothing and still pass.
    ASSERT_GT(l->topLevelItemCount(), 0);
    const QHeaderView* h = l->header();
    for (int c : {3, 4}) {
        SCOPED_TRACE(l->headerItem()->text(c).toStdString());
        // The column ends inside the list, with no scrolling.
        EXPECT_LE(h->sectionViewportPosition(c) + h->sectionSize(c), l->viewport()->width());
        EXPECT_EQ(l->horizontalScrollBar()->value(), 0);
        // Its caption and its amounts are not cut.
        EXPECT_LE(h->fontMetrics().horizontalAdvance(l->headerItem()->text(c)) + 12, h->sectionSize(c));
        // The padding spaces are trimmed before measuring, as they would make the amounts look
        // wider than what is read.
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->topLevelItem(i)->text(c).trimmed()) + 8,
                      h->sectionSize(c));
    }
    delete f;
}

// A description longer than its column is read whole, on two lines; the amounts
// stay where they were.
TEST_F(JanelasProcessamento, VisaoPreviaMostraADescricaoInteira)
{
    AreaMdiTeste area;
    auto* f = Abre<TfProcessamentoTeste>();
    // Has to come before the click, which builds the preview and reads this flag.
    f->LinhaLonga = true;
    Clica(f, Linha(f, "MARIA DA SILVA"), "NOME");
    Processa();
    QTreeWidget* l = f->listVisaoPrevia;
    const int coluna = 2;
    // Guards the column number used below: if the columns change places, the test stops here
    // instead of measuring another text.
    ASSERT_EQ(l->headerItem()->text(coluna), "Descrição");
    bool longa = false;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = l->topLevelItem(i);
        const QString texto = item->text(coluna);
        SCOPED_TRACE(texto.toStdString());
        const QRect celula = l->visualItemRect(item);
        // The room the text has in its cell, less the cell's own margins.
        const int largura = l->columnWidth(coluna) - 8;
        // Stays true once one text is wider than its column. Otherwise the height check could pass
        // with no wrapping involved.
        longa = longa || l->fontMetrics().horizontalAdvance(texto) > largura;
        // Lays the text out with word wrap at the cell's width and takes the height that results;
        // 1000 is merely ample room downwards.
        const QRect precisa = l->fontMetrics().boundingRect(QRect(0, 0, largura, 1000), Qt::TextWordWrap, texto);
        EXPECT_GE(celula.height(), precisa.height());
    }
    EXPECT_TRUE(longa);   // the line that needs the room is there
    delete f;
}

// Options are written when the window closes, and only if a box changed since it opened. The test
// goes through openings that build on one another, so their order matters.
TEST_F(JanelasProcessamento, OpcoesGravadasAoFecharSoQuandoMudaram)
{
    AreaMdiTeste area;
    ArquivoIni ini(ArquivoUxPreferences);
    // Starts with no section at all, the state of a user who has never saved these options.
    ASSERT_FALSE(ini.ExisteSecao("PagamentoSalarios"));
    // In the order in which the window writes them, since the list is compared with the file's
    // keys below. The digits that valores returns follow the same order.
    const QStringList chaves = {"GerarContrachequeHTML", "GerarContrachequeA5", "NaoCalcularDiferencasFerias",
                                "NaoRecalcularMediasDecimo", "CalcularAdicionalNoturno",
                                "NaoConsiderarFaltasCalculoValeTransporte"};
    auto valores = [&] {
        QStringList r;
        for (const QString& k : chaves) r << Uxp("PagamentoSalarios", k);
        return r;
    };
    // Closing the window also destroys it, once the events have run; the QPointer going null
    // proves it. An empty action just opens and closes.
    auto abreEFecha = [&](const std::function<void(TfProcessarSalario*)>& acao) {
        QPointer<TfProcessarSalario> f = Abre<TfProcessarSalario>();
        if (acao) acao(f);
        f->close();
        Processa();
        EXPECT_TRUE(f.isNull());
    };

    // Boxes open in their "Opções-padrão" states; the night premium reads "0" when
    // missing, so the reading itself changes a box and all six keys are written.
    abreEFecha({});
    EXPECT_EQ(ini.Chaves("PagamentoSalarios"), chaves);
    EXPECT_EQ(valores(), (QStringList{"0", "1", "0", "1", "0", "1"}));

    // Now that the six keys exist, reading them changes no box, so the file must stay the same
    // byte for byte.
    const QByteArray antes = LeArquivo(ArquivoUxPreferences);
    abreEFecha({});
    EXPECT_EQ(LeArquivo(ArquivoUxPreferences), antes);

    abreEFecha([](TfProcessarSalario* f) {
        EXPECT_FALSE(f->chkCalcularAdicionalNoturno->isChecked());
        Marca(f->chkIncluirRescindidos);
        // The defaults button clears the terminated box, which is not among the six keys, and
        // ticks the night premium, which is. That turns the fifth value below from 0 to 1.
        QTest::mouseClick(f->btnOpcoesPadrao, Qt::LeftButton);
        EXPECT_FALSE(f->chkIncluirRescindidos->isChecked());
    });
    EXPECT_EQ(valores(), (QStringList{"0", "1", "0", "1", "1", "1"}));

    abreEFecha([](TfProcessarSalario* f) { Marca(f->chkHTML); });
    EXPECT_EQ(valores(), (QStringList{"1", "1", "0", "1", "1", "1"}));

    // The 13th window's defaults are its boxes' states: nothing to write.
    QPointer<TfProcessarDecimo> d = Abre<TfProcessarDecimo>();
    EXPECT_FALSE(d->chkHTML->isChecked());
    EXPECT_TRUE(d->chkA5->isChecked());
    EXPECT_TRUE(d->chkConsiderarSuspensaoContrato->isChecked());
    d->close();
    Processa();
    EXPECT_FALSE(ini.ExisteSecao("PagamentoDecimo"));

    // Its suspension box is not kept, but changing it still writes the options.
    d = Abre<TfProcessarDecimo>();
    Marca(d->chkConsiderarSuspensaoContrato);
    EXPECT_FALSE(d->chkConsiderarSuspensaoContrato->isChecked());
    // Puts the box back as it was at opening. The options are written all the same, so a change
    // that has been undone still counts as one.
    QTest::mouseClick(d->btnOpcoesPadrao, Qt::LeftButton);
    EXPECT_TRUE(d->chkConsiderarSuspensaoContrato->isChecked());
    d->close();
    Processa();
    EXPECT_EQ(ini.Chaves("PagamentoDecimo"), (QStringList{"GerarContrachequeHTML", "GerarContrachequeA5"}));
}

// While a run is in progress the window ignores clicks, keys and attempts to close it, and the run
// still covers the three employees, one document each.
TEST_F(JanelasProcessamento, ExecucaoNaoAceitaEntradaNemFechaEDocumentosSaoDeCadaEmpregado)
{
    AreaMdiTeste area;
    QPointer<TfProcessamentoTeste> f = Abre<TfProcessamentoTeste>();
    ASSERT_EQ(Nomes(f), (QStringList{"ANA SOUZA", "FÁBIO LUZ", "MARIA DA SILVA"}));
    Marca(f->chkSelecionar);

    // While it is in place it keeps the report calls with their arguments and lets the test choose
    // the answers.
    TGravadorRelatorios relatorios;
    int cliques = 0;
    // Called from within the processing step, once for each of the three employees, before that
    // employee's log line is written.
    relatorios.aoChamar = [&](const TGravadorRelatorios::Chamada&) {
        // The user tries everything while the documents are being produced.
        Clica(f, Linha(f, "MARIA DA SILVA"), "NOME");
        Clica(f, 0, "PROCESSAR");
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        // Calls the handler itself as well, so that a second run is refused even when the button's
        // own state plays no part.
        f->btnProcessarClick();
        QTest::keyClick(f->grdLista, Qt::Key_Escape);
        f->close();
        // The frame in the main area is a second way to close the window, apart from the form's
        // own close.
        f->SubJanela()->close();
        // Lets the events run, so that a close accepted by mistake would destroy the window here,
        // in the middle of the run.
        Processa();
        ++cliques;
    };
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();

    // Checked first, as the lines below use the window.
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Processando());
    EXPECT_EQ(cliques, 3);
    EXPECT_TRUE(f->Previas.isEmpty());
    EXPECT_EQ(f->Processados, (QStringList{"2", "7", "1"}));
    ASSERT_EQ(relatorios.chamadas.size(), 3u);
    // The file name takes the first and last names, joined and without accents: "MARIA DA SILVA"
    // gives "MariaSilva". The month has two digits in the file name, "2025_03", but goes to the
    // report as a plain "3".
    const char* esperados[][2] = {{"2", "AnaSouza"}, {"7", "FabioLuz"}, {"1", "MariaSilva"}};
    for (int i = 0; i < 3; ++i) {
        const auto& c = relatorios.chamadas[size_t(i)];
        EXPECT_EQ(c.Argumento("AMatricula"), esperados[i][0]);
        EXPECT_EQ(c.Argumento("AArquivo"),
                  PastaWork + "2025_03_Contracheque_Salarios_" + QString::fromLatin1(esperados[i][1]));
        EXPECT_EQ(c.Argumento("AAno"), "2025");
        EXPECT_EQ(c.Argumento("AMes"), "3");
    }
    EXPECT_EQ(f->listContracheque->count(), 3);
    EXPECT_EQ(Memo(f), (QStringList{"Processamento iniciado...", "", "2 - ANA SOUZA", "7 - FÁBIO LUZ",
                                    "1 - MARIA DA SILVA", "3 empregados processados.",
                                    "Processamento concluído..."}));
    // A complete run unticks "Selecionar todos" and with it every row.
    EXPECT_FALSE(f->chkSelecionar->isChecked());
    for (int i = 0; i < 3; ++i) {
        f->cdsLista()->SetRecNo(i + 1);
        EXPECT_FALSE(f->Lista().Marcado());
    }

    // Afterwards the window answers again.
    Clica(f, Linha(f, "MARIA DA SILVA"), "NOME");
    EXPECT_EQ(f->Previas, QStringList{"1"});
    f->close();
    Processa();
    EXPECT_TRUE(f.isNull());
}

// The closing lines count the employees processed and name each ticked one left
// out, with its reason.
TEST_F(JanelasProcessamento, ExecucaoContaOsProcessadosENomeiaOsDeixados)
{
    AreaMdiTeste area;
    auto* f = Abre<TfProcessamentoTeste>();
    // Nothing is ticked yet, so the run ends at once with a line saying so.
    f->btnProcessarClick();
    EXPECT_EQ(Memo(f), (QStringList{"Processamento iniciado...", "", "Nenhum empregado marcado para processar.",
                                    "Processamento concluído..."}));
    Marca(f->chkSelecionar);
    f->PulaEm = "7";
    f->btnProcessarClick();
    EXPECT_EQ(f->Processados, (QStringList{"2", "1"}));
    // The log starts again with each run: the line about nobody being ticked is gone. Registration
    // 7 has no line of its own among those processed, only its reason at the end.
    EXPECT_EQ(Memo(f), (QStringList{"Processamento iniciado...", "", "2 - ANA SOUZA", "1 - MARIA DA SILVA",
                                    "2 empregados processados.", "1 empregado marcado não foi processado:",
                                    "  7 - FÁBIO LUZ: sem dados do mês", "Processamento concluído..."}));

    // The wording is also checked directly: singular for one, plural for two, and a fixed text for
    // an employee left out with no reason given.
    EXPECT_EQ(ResumoExecucao(1, {}), QStringList{"1 empregado processado."});
    EXPECT_EQ(ResumoExecucao(0, {{"7", "Rosa", "contrato rescindido em 20/06/2025"}, {"8", "Joana", ""}}),
              (QStringList{"Nenhum empregado processado.", "2 empregados marcados não foram processados:",
                           "  7 - Rosa: contrato rescindido em 20/06/2025", "  8 - Joana: motivo não informado"}));
    delete f;
}

// The run goes 2, 7, 1 and fails at 7: the first employee stays processed and the third is never
// reached.
TEST_F(JanelasProcessamento, FalhaNoMeioParaAExecucaoEMantemOsAnteriores)
{
    AreaMdiTeste area;
    QPointer<TfProcessamentoTeste> f = Abre<TfProcessamentoTeste>();
    Marca(f->chkSelecionar);
    f->FalhaEm = "7";
    TGravadorRelatorios relatorios;
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Erro ao atualizar Salário!\r\n\r\nProcessamento interrompido no "
                                                   "empregado 7 - FÁBIO LUZ; os seguintes não foram processados."});
    EXPECT_EQ(f->Processados, QStringList{"2"});
    // One call, for registration 2; the step for 7 throws before asking for its report.
    EXPECT_EQ(relatorios.chamadas.size(), 1u);
    EXPECT_EQ(Memo(f), (QStringList{"Processamento iniciado...", "", "2 - ANA SOUZA"}));
    // No closing line, the box as it was; the window is free again.
    EXPECT_TRUE(f->chkSelecionar->isChecked());
    // A window still marked as running would refuse to close, so the mark must be cleared when the
    // run ends by an exception too.
    EXPECT_FALSE(f->Processando());
    f->close();
    Processa();
    EXPECT_TRUE(f.isNull());
}

// Whatever stops a run, its message names the employee it stopped at, after
// what failed and why.
TEST_F(JanelasProcessamento, FalhaNomeiaOEmpregadoEmQueParou)
{
    const QString parou =
        "\r\n\r\nProcessamento interrompido no empregado 7 - FÁBIO LUZ; os seguintes não foram processados.";
    struct Caso {
        const char* descricao;
        std::function<void()> falha;
        QString mensagem;
    };
    // Three kinds of failure: the program's own Exception keeps its text, running out of memory
    // gets a fixed sentence, and any other standard exception gets a heading followed by its
    // what().
    const Caso casos[] = {
        {"passo que não gravou",
         [] {
             throw Exception("Erro ao atualizar Salário!\r\n\r\nO arquivo do banco de dados não pôde ser gravado: "
                             "não há espaço livre no disco.");
         },
         "Erro ao atualizar Salário!\r\n\r\nO arquivo do banco de dados não pôde ser gravado: não há espaço livre "
         "no disco." +
             parou},
        {"memória", [] { throw std::bad_alloc(); }, "Memória insuficiente para concluir a operação!" + parou},
        {"falha de biblioteca", [] { throw std::runtime_error("zlib: stream error"); },
         "Erro inesperado!\r\n\r\nzlib: stream error" + parou},
    };
    AreaMdiTeste area;
    TGravadorRelatorios relatorios;
    auto* f = Abre<TfProcessamentoTeste>();
    f->FalhaEm = "7";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Forgets the message of the case before, so that exactly one is compared each time.
        SeamTeste().chamadas.clear();
        f->Falha = c.falha;
        // A run that fails leaves the box ticked, so from the second case on another click would
        // untick it.
        if (!f->chkSelecionar->isChecked()) Marca(f->chkSelecionar);
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{c.mensagem});
    }
    delete f;
}

TEST_F(JanelasProcessamento, DocumentosListadosAbertosPeloShellEPaineisEmTercos)
{
    AreaMdiTeste area;
    auto* f = Abre<TfProcessamentoTeste>();
    Marca(f->chkSelecionar);
    TGravadorRelatorios relatorios;
    // Two files for each of the three employees make six entries, and item 1 is the first
    // employee's second file.
    relatorios.respostas["ContrachequeSalarios"] = "a.pdf;a.html";
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    EXPECT_EQ(f->listContracheque->count(), 6);
    EXPECT_EQ(f->listContracheque->item(1)->text(), "a.html");

    relatorios.respostas["ContrachequeSalarios"] = "vazio";
    // The complete run before this one unticked the box, so the rows must be ticked again.
    Marca(f->chkSelecionar);
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    // An answer of "vazio" adds no entry, and those of the run before are gone from the list.
    EXPECT_EQ(f->listContracheque->count(), 0);
    EXPECT_EQ(f->Processados.size(), 6);   // the run went on

    f->pgcPrincipal->setCurrentWidget(f->tabDocumentos);
    // Leaving the employer's edit clears the displays: the user is in the list.
    f->listContracheque->setFocus();
    Processa();
    f->listContracheque->addItems({"/w/x.pdf", "/w/y.pdf"});
    // A double click as the desktop delivers it: a click, then the second press.
    const QPoint y = f->listContracheque->visualItemRect(f->listContracheque->item(1)).center();
    QTest::mouseClick(f->listContracheque->viewport(), Qt::LeftButton, {}, y);
    QTest::mouseDClick(f->listContracheque->viewport(), Qt::LeftButton, {},
                       f->listContracheque->visualItemRect(f->listContracheque->item(1)).center());
    // Documents opened through the shell are read from the recorded calls, in the order in which
    // they were opened.
    auto abertos = [] {
        QStringList r;
        for (const auto& c : SeamTeste().chamadas)
            if (c.tipo == "documento") r << c.texto;
        return r;
    };
    EXPECT_EQ(abertos(), QStringList{"/w/y.pdf"});
    // Every selected file opens.
    f->listContracheque->item(0)->setSelected(true);
    // The handler is called directly, because a real double click could change the selection of
    // two files made just above.
    f->listDocumentosDblClick(f->listContracheque);
    // Skips the file opened by the double click earlier, and sorts because the order of opening is
    // not what is being checked.
    QStringList todos = abertos().mid(1);
    todos.sort();
    EXPECT_EQ(todos, (QStringList{"/w/x.pdf", "/w/y.pdf"}));

    const int altura = f->tabDocumentos->height();
    ASSERT_GT(altura, 90);
    const QList<int> esperadas = TamanhosPaineisDocumentos(altura, 3, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f->PaineisDocumentos[i]->height(), esperadas[i]) << i;
    delete f;
}

// The main window's area hides a child and shows it again whenever a window is
// maximised or restored: the month chosen, the employer and the list stay. A new
// employer clears the preview and the panel naming its employee.
TEST_F(JanelasProcessamento, MaximizarNaoMudaOMesEOutroEmpregadorLimpaOEmpregado)
{
    AreaMdiTeste area;
    auto* f = Abre<TfProcessamentoTeste>();
    // A month other than the proposed 03/2025, so that falling back to the proposal would be
    // noticed.
    f->edAno->setValue(2024);
    f->edMes->setValue(8);
    DefineEmpregador(f, "1");
    Clica(f, Linha(f, "MARIA DA SILVA"), "NOME");
    ASSERT_EQ(f->pnlEmpregado->text(), "MARIA DA SILVA");
    ASSERT_FALSE(f->ItensVisaoPrevia().isEmpty());

    auto* outra = Abre<TfProcessarDecimo>();
    // Each window is maximised and restored in turn, so the test's window is both the one covered
    // and the one enlarged.
    for (QMdiSubWindow* sub : {outra->SubJanela(), f->SubJanela()}) {
        sub->showMaximized();
        Processa();
        sub->showNormal();
        Processa();
    }
    area.area->setActiveSubWindow(f->SubJanela());
    Processa();
    EXPECT_EQ(f->edMes->value(), 8);
    EXPECT_EQ(f->edAno->value(), 2024);
    EXPECT_EQ(f->edDtIniRef->text(), "01/08/2024");
    EXPECT_EQ(f->edDtFimRef->text(), "31/08/2024");
    EXPECT_EQ(f->edIdEmpregador->text(), "1");
    // ANA SOUZA is with the same employer but is not listed for a period ending on 31/08/2024.
    EXPECT_EQ(Nomes(f), QStringList{"MARIA DA SILVA"});
    delete outra;

    Clica(f, Linha(f, "MARIA DA SILVA"), "NOME");
    ASSERT_EQ(f->pnlEmpregado->text(), "MARIA DA SILVA");
    DefineEmpregador(f, "2");
    EXPECT_EQ(Nomes(f), QStringList{"FÁBIO LUZ"});
    EXPECT_EQ(f->pnlEmpregado->text(), "");
    EXPECT_TRUE(f->ItensVisaoPrevia().isEmpty());
    delete f;
}

TEST_F(JanelasProcessamento, VoltaAFrenteDepoisDeUmDialogoNaoRemontaALista)
{
    // A window of its own (no MDI area) is activated again whenever a dialog closes.
    auto* f = Abre<TfProcessamentoTeste>();
    f->activateWindow();
    Processa();
    ASSERT_TRUE(f->isActiveWindow());
    // Taken as a baseline, since what matters is that the count does not grow afterwards.
    const int montagens = f->Montagens;
    ASSERT_GE(montagens, 1);
    QDialog dialogo;
    dialogo.show();
    dialogo.activateWindow();
    Processa();
    // The dialog must really have taken the activation; otherwise the window would never come back
    // to the front and the test would prove nothing.
    ASSERT_FALSE(f->isActiveWindow());
    dialogo.close();
    f->activateWindow();
    Processa();
    ASSERT_TRUE(f->isActiveWindow());
    EXPECT_EQ(f->Montagens, montagens);
    delete f;
}

// The windows are opened by their registered names, so name, class and help number must agree
// between the registration and the window created.
TEST_F(JanelasProcessamento, JanelasRegistradasPelaFolha)
{
    RegistraJanelaPrincipal();
    RegistraJanelasFolha();
    struct Caso {
        const char* nome;
        const char* classe;
        int ajuda;
    };
    const Caso casos[] = {{"fProcessarSalario", "TfProcessarSalario", 350},
                          {"fProcessarDecimo", "TfProcessarDecimo", 360}};
    for (const Caso& c : casos) {
        const FabricaJanela* fab = ProcuraJanela(c.nome);
        ASSERT_NE(fab, nullptr) << c.nome;
        EXPECT_EQ(fab->Classe, c.classe);
        EXPECT_EQ(fab->ContextoAjuda, c.ajuda);
        // Created with no parent, so the test owns the window and the pointer deletes it.
        std::unique_ptr<QWidget> w(CriaJanela(c.nome, nullptr));
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), c.classe);
        EXPECT_EQ(w->objectName(), c.nome);
    }
}

// After a run, other windows maximised and restored and the window activated
// again: the list is built again (an employee registered meanwhile comes in), with
// the rows ticked and processed as they were; the run's log, the panel naming the
// last employee and the documents stay. The 13th window shares the activation.
TEST_F(JanelasProcessamento, OutraJanelaMaximizadaNaoApagaOProcessamento)
{
    AreaMdiTeste area;
    auto* f = Abre<TfProcessamentoTeste>();
    ASSERT_EQ(Nomes(f), (QStringList{"ANA SOUZA", "FÁBIO LUZ", "MARIA DA SILVA"}));
    TGravadorRelatorios relatorios;
    // One row is processed here and another ticked after the run, so that the rebuilt list has a
    // processed row, a ticked row and a plain one to tell apart.
    Clica(f, Linha(f, "ANA SOUZA"), "PROCESSAR");
    QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
    Processa();
    Clica(f, Linha(f, "MARIA DA SILVA"), "PROCESSAR");
    const QStringList memo = Memo(f);
    ASSERT_EQ(memo, (QStringList{"Processamento iniciado...", "", "2 - ANA SOUZA", "1 empregado processado.",
                                 "Processamento concluído..."}));
    const QString painel = f->pnlEmpregado->text();
    ASSERT_EQ(painel, "2 - ANA SOUZA");
    ASSERT_EQ(f->listContracheque->count(), 1);
    // Admitted on 01/02/2025, before the period shown, so the next build takes her in, between ANA
    // and FÁBIO by name.
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, CARGA_HORARIA_SEMANAL, "
             "SITUACAO) values (30, 'BEATRIZ NUNES', 1, 1, '01.02.2025', 44, 'A')"});
    const int montagens = f->Montagens;

    auto* outra = Abre<TfProcessarDecimo>();
    for (QMdiSubWindow* sub : {outra->SubJanela(), f->SubJanela()}) {
        sub->showMaximized();
        Processa();
        sub->showNormal();
        Processa();
    }
    // Goes to the other window and back, so that this one is certainly activated again.
    area.area->setActiveSubWindow(outra->SubJanela());
    Processa();
    area.area->setActiveSubWindow(f->SubJanela());
    Processa();
    // Only a growing count is required, as the number of activations on the way is not what is
    // being checked.
    EXPECT_GT(f->Montagens, montagens);
    EXPECT_EQ(Nomes(f), (QStringList{"ANA SOUZA", "BEATRIZ NUNES", "FÁBIO LUZ", "MARIA DA SILVA"}));
    EXPECT_EQ(Memo(f), memo);
    EXPECT_EQ(f->pnlEmpregado->text(), painel);
    EXPECT_EQ(f->listContracheque->count(), 1);
    // Gives the mark and the processed state as two digits: "0 1" is a row unticked by the
    // complete run and processed, "1 0" one ticked since and not yet processed.
    const auto linha = [f](const QString& nome) {
        f->cdsLista()->SetRecNo(Linha(f, nome) + 1);
        return QStringLiteral("%1 %2").arg(int(f->Lista().Marcado())).arg(int(f->Lista().Processado()));
    };
    EXPECT_EQ(linha("ANA SOUZA"), "0 1");
    EXPECT_EQ(linha("MARIA DA SILVA"), "1 0");
    EXPECT_EQ(linha("BEATRIZ NUNES"), "0 0");
    delete outra;
    delete f;
}

// The employer typed and "Ano" clicked: the year typed next goes there, in the
// salary and the 13th windows alike (leaving the employer moves no focus).
TEST_F(JanelasProcessamento, CliqueDepoisDoEmpregadorRecebeOQueSeDigita)
{
    AreaMdiTeste area;
    // With a null widget QTest sends the keys to whichever widget has the focus, and where the
    // focus ends up is exactly what is being tested.
    QWidget* const teclado = nullptr;
    for (int janela = 0; janela < 2; ++janela) {
        TfProcessamentoMensal* f = janela == 0 ? static_cast<TfProcessamentoMensal*>(Abre<TfProcessarSalario>())
                                               : Abre<TfProcessarDecimo>();
        SCOPED_TRACE(f->windowTitle().toStdString());
        // Keyboard focus needs an active window, so the main one is made active before the clicks.
        QApplication::setActiveWindow(&area.janela);
        QTest::mouseClick(f->edIdEmpregador, Qt::LeftButton);
        QTest::keyClicks(teclado, "1");
        // The click takes the focus from the employer, whose exit looks up the name. The focus
        // must still be on the year after that.
        QTest::mouseClick(f->edAno, Qt::LeftButton);
        Processa();
        EXPECT_EQ(f->edNoEmpregador->text(), "Helena Castro");
        EXPECT_TRUE(f->edAno->hasFocus());
        // The digits typed next replace the year shown instead of being added to it.
        f->edAno->selectAll();
        QTest::keyClicks(teclado, "2024");
        EXPECT_EQ(f->edAno->text(), "2024");
        // Taken as the year is left.
        QTest::keyClick(teclado, Qt::Key_Tab);
        EXPECT_EQ(f->edAno->value(), 2024);
        delete f;
    }
}
