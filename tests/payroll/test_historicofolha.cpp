/*
 * Runs the salary and 13th-salary history windows end to end and checks what they list, print and
 * delete. The fixture's helpers save months and instalments through the payroll calculators, open
 * a window over those rows and move its current row; the tests then click the window's controls.
 * Results are read back from the window's dataset, the database tables, a recorder of report calls
 * and a log of message boxes whose answers are queued beforehand. The current row is shared state:
 * printing one document and deleting both act on it, so a test with several rows positions it
 * first. Preferences and employee data that affect a calculation have to be set before the run
 * that saves the month.
 */
#include "bancofolha.h"
#include "gravadorrelatorios.h"
#include "vidalaboral.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "payroll/calculos/calculodecimo.h"
#include "payroll/calculos/calculosalario.h"
#include "payroll/historico/historicofolha.h"
#include "payroll/janelas/uhistoricofolha.h"
#include "payroll/janelasfolha.h"
#include "payroll/processamento/linhascontracheque.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/listacadastro.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "platform/excecao.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

// The salary and 13th-salary history windows on the shared fixture
// (tests/common/vidalaboral.h), over rows the salary and 13th runs save: employee 7
// "Rosa" (1.518,00 in 2025: GPS 235,29 a month, family allowance 65,00; 2024's
// advance in November and second instalment in December), employee 8 "Joana".

namespace {

// The click travels as a real mouse event, so a disabled button does not react, and the connected
// handlers have finished when the call returns.
void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
QStringList Mensagens() { return SeamTeste().Mensagens(); }
// A click on a box's caption, where the box takes it.
void Marca(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

// Fixture of all the tests here: it owns the open window and wraps the calculators, the guide
// tables and the list in short helpers, so that a test reads as rows in, clicks, rows out.
class Historico : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        // A fatal assertion in the base SetUp only leaves that function. Without this check the
        // preferences would be set up on a fixture that failed to start.
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        DefineRzPreferences();
    }
    void TearDown() override
    {
        // The window is destroyed before the fixture's database connection, which its dataset was
        // opened on.
        janela.reset();
        // Objects released with deleteLater wait for an event loop that does not run between
        // tests. A null receiver flushes the pending deletions of all objects in this thread, so
        // none leaks into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The month as the salary run saves it.
    void Salario(int matricula, int mes, int ano)
    {
        // The calculator keeps working on this set of lines, so it is declared first and outlives
        // the calculator.
        TLinhasContracheque linhas(*dac, 800);
        linhas.Cria();
        TCalculoSalario c(*dac, linhas);
        // The employee and the reference month are set after the variables are cleared, so the
        // clearing cannot touch them.
        c.LimpaVariaveis();
        c.prvMatricula = QString::number(matricula);
        c.DefineReferencia(mes, ano);
        c.Calcula();
        // The payslip lines are built from the calculated values and saved by the next call; the
        // three steps depend on this order.
        c.MontaContrachequeSalario();
        c.GravaSalario();
    }
    // The instalment as the 13th run saves it; Rosa's dismissal of 2025 does not
    // matter to 2024.
    void Decimo(int matricula, TParcelaDecimo parcela, int mes, int ano)
    {
        // The change is not undone afterwards, so the rest of the test also sees employee 7
        // without a dismissal date.
        Executa({"update EMPREGADO set DT_DEMISSAO = null where MATRICULA = 7"});
        TLinhasContracheque linhas(*dac, 800);
        linhas.Cria();
        TCalculoDecimo c(*dac, linhas);
        c.LimpaVariaveis();
        c.prvMatricula = QString::number(matricula);
        c.Parcela = parcela;
        // The month is the caller's choice and is not tied to the instalment: the tests file the
        // advance in November as well as in December.
        c.Mes = mes;
        c.Ano = ano;
        c.Calcula();
        c.GravaDecimo();
    }
    // A beneficiary of 100,00 a month on the salary, the 13th and vacations: the
    // runs write its alimony rows.
    void Beneficiario()
    {
        // Must run before Salario or Decimo, because a month already saved does not gain alimony
        // rows. With percentage 0 the fixed 100,00 counts, and the start in 2018 lies before every
        // month used here.
        Executa({"insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, "
                 "INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) "
                 "values (7, 1, 'Davi', '11111111111', 0, null, 100, 2018, 1, 'Registrada', '01.01.2018', 'S', "
                 "'S', 'S')"});
    }
    // Takes the amount as Brazilian text, "300,00". It matters to the runs that follow, so a test
    // can save one month under a high minimum and the next under a low one.
    void MinimoGPS(const char* valor) { GravaIni(ArquivoUxPreferences, "Operacional", "Valor Mínimo GPS", valor); }

    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }
    // "TABLE ref" of every guide row of an employee, sorted: what a delete left.
    QStringList Guias(int matricula)
    {
        QStringList r;
        // These four tables share the same column names, so one query text serves them all with
        // the table name filled in.
        for (const char* t : {"GPS", "DARF", "FGTS", "PENSAO"}) {
            std::unique_ptr<TADQuery> q = dac->GetSelectDataSet(
                QStringLiteral("select ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA from %1 where MATRICULA = %2")
                    .arg(t)
                    .arg(matricula),
                "Default");
            // The query gives the year first and the text puts the month first: 2025, 3, 1 from
            // GPS becomes "GPS 3/2025 1".
            for (q->First(); !q->Eof(); q->Next())
                r << QStringLiteral("%1 %2/%3 %4")
                         .arg(t, q->Fields(1)->AsString(), q->Fields(0)->AsString(), q->Fields(2)->AsString());
        }
        // SIMPLES names its columns ANO and MES and so needs its own query; its rows take the same
        // text form.
        std::unique_ptr<TADQuery> q = dac->GetSelectDataSet(
            QStringLiteral("select ANO, MES, ID_REFERENCIA from SIMPLES where MATRICULA = %1").arg(matricula),
            "Default");
        for (q->First(); !q->Eof(); q->Next())
            r << QStringLiteral("SIMPLES %1/%2 %3")
                     .arg(q->Fields(1)->AsString(), q->Fields(0)->AsString(), q->Fields(2)->AsString());
        // Makes the result independent of the order the database returns. It is a text sort, so
        // month 11 would come before month 3.
        r.sort();
        return r;
    }

    // Opens a window of class T and returns it typed. The fixture keeps ownership, so the pointer
    // is good only until the next Abre or the end of the test.
    template <class T>
    T* Abre()
    {
        auto* f = TfzForm::Cria<T>();
        // The new window already exists when the old one is destroyed here, so for a moment both
        // are alive.
        janela.reset(f);
        f->Show();
        Processa();
        return f;
    }
    // The list's rows as "registration year/month" (13th: "registration p year").
    QStringList Listadas() const
    {
        QStringList r;
        TADQuery* q = janela->DataSet();
        // The two windows identify a row differently: a salary by month and year, a 13th by
        // instalment and year. Employee 7 gives "7 3/2025" in one and "7 2 2024" in the other.
        const bool decimo = janela->Tipo() == THistoricoFolha::Decimo;
        for (q->First(); !q->Eof(); q->Next())
            r << (decimo ? QStringLiteral("%1 %2 %3")
                               .arg(q->FieldByName("MATRICULA")->AsString(), q->FieldByName("ID_PARCELA")->AsString(),
                                    q->FieldByName("ANO")->AsString())
                         : QStringLiteral("%1 %2/%3")
                               .arg(q->FieldByName("MATRICULA")->AsString(), q->FieldByName("MES")->AsString(),
                                    q->FieldByName("ANO")->AsString()));
        // Reading the list moves the window's own cursor, and it ends on the first row. A test
        // that needs another current row must call Localiza after Listadas, not before.
        q->First();
        return r;
    }
    void Localiza(const QString& campos, const QVariantList& valores)
    {
        // The assertion leaves only this helper: if the row is missing, the test is marked as
        // failed but goes on with whatever row is current.
        ASSERT_TRUE(janela->DataSet()->Locate(campos, valores));
        Processa();
    }

    // Held by the common base class, so the same helpers serve both windows.
    std::unique_ptr<TfHistoricoFolha> janela;
};

// Saved in ID_PARCELA as 1 and 2, the numbers that the listed rows and Localiza use.
constexpr auto Primeira = TParcelaDecimo::Primeira;
constexpr auto Segunda = TParcelaDecimo::Segunda;

} // namespace

// ---------------------------------------------------------------- list

TEST_F(Historico, FiltrosAtivosEAnoInicial)
{
    Salario(7, 12, 2024);
    Salario(7, 3, 2025);
    Salario(8, 3, 2025);
    auto* f = Abre<TfHistoricoSalarios>();
    EXPECT_EQ(f->windowTitle(), "Histórico Salários");
    EXPECT_EQ(f->edAnoF->value(), 2000);
    EXPECT_EQ(Listadas(), (QStringList{"7 12/2024", "7 3/2025", "8 3/2025"}));

    // Only key and name in the grid.
    QStringList visiveis;
    // The dataset carries more fields than the grid shows; the others are hidden, not absent, so
    // the loop goes over all of them and keeps the visible ones in dataset order.
    for (int c = 0; c < f->DataSet()->FieldCount(); ++c)
        if (f->DataSet()->Fields(c)->Visible) visiveis << f->DataSet()->Fields(c)->FieldName();
    EXPECT_EQ(visiveis, (QStringList{"MATRICULA", "ANO", "MES", "NO_EMPREGADO"}));

    // Deactivated and terminated employees leave the list with the box ticked.
    struct Caso {
        const char* situacao;
        bool listada;
    };
    // Employee 8 passes through the three situations while employee 7 stays untouched as the
    // control row that must remain listed.
    const Caso casos[] = {{"A", true}, {"D", false}, {"R", false}};
    Marca(f->chkApenasAtivos);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        Executa({QStringLiteral("update EMPREGADO set SITUACAO = '%1' where MATRICULA = 8").arg(c.situacao)});
        // The situation is changed directly in the table, so the window has to query again before
        // its list can show it.
        Clica(f->btnRefresh);
        EXPECT_EQ(Listadas().contains("8 3/2025"), c.listada);
        EXPECT_TRUE(Listadas().contains("7 3/2025"));
    }
    // Read while the first window is still open: the choice is stored by now and does not wait for
    // the window to close.
    EXPECT_TRUE(LeFiltroAtivos("fHistoricoSalarios", "Ativos"));

    // The box is ticked again when the window opens anew; the year starts at 2000.
    f->edAnoF->setValue(2025);
    // The year was moved to 2025 just before, so finding 2000 below shows that it is not
    // remembered, unlike the box.
    f = Abre<TfHistoricoSalarios>();
    EXPECT_TRUE(f->chkApenasAtivos->isChecked());
    EXPECT_EQ(f->edAnoF->value(), 2000);
    // Joana is missing because the last case of the loop left her with situation "R" and the
    // restored filter is already applied on opening.
    EXPECT_EQ(Listadas(), (QStringList{"7 12/2024", "7 3/2025"}));

    // From 2025 on; an empty year lists every year.
    Marca(f->chkApenasAtivos);
    f->edAnoF->setValue(2025);
    // Setting the value by code does not move the focus, so the handler for leaving the field is
    // called directly to apply the new year.
    f->edAnoFExit();
    EXPECT_EQ(Listadas(), (QStringList{"7 3/2025", "8 3/2025"}));
    f->edAnoF->Esvazia();
    f->edAnoFExit();
    EXPECT_EQ(Listadas(), (QStringList{"7 12/2024", "7 3/2025", "8 3/2025"}));
}

TEST_F(Historico, CoresDasLinhasELegenda)
{
    Salario(7, 3, 2025);
    Salario(8, 3, 2025);
    auto* f = Abre<TfHistoricoSalarios>();
    struct Caso {
        const char* situacao;
        const char* importacao;
        QColor fundo, texto;
    };
    // The order of precedence is what matters. The first two rows are imported as well, yet show
    // the colour of their situation; the import flag decides only for an active employee.
    const Caso casos[] = {
        {"R", "S", QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0xFF)},   // terminated first
        {"D", "S", QColor(0xFF, 0x00, 0x00), Qt::white},
        {"A", "S", QColor(0xFF, 0xFF, 0x00), Qt::black},                  // imported
        {"A", "N", QColor(0xA6, 0xCA, 0xF0), Qt::black},                  // native
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + c.importacao);
        Executa({QStringLiteral("update EMPREGADO set SITUACAO = '%1', IC_IMPORTACAO = '%2' where MATRICULA = 8")
                     .arg(c.situacao, c.importacao)});
        Clica(f->btnRefresh);
        // The row is looked up by its text, and since Listadas ends on the first record, the
        // drawing is asked for by model index and not by the current row.
        const int linha = int(Listadas().indexOf("8 3/2025"));
        ASSERT_GE(linha, 0);
        // The cell canvas only receives the chosen brush and font colour, so the rule can be
        // compared exactly without reading pixels from the screen.
        TCanvasCelula canvas;
        f->DBGridDrawColumnCell(f->DBGrid, f->DBGrid->model()->index(linha, 0), canvas);
        EXPECT_EQ(canvas.Brush, c.fundo);
        EXPECT_EQ(canvas.FontColor, c.texto);
    }
    QStringList legendas;
    for (auto* l : f->findChildren<QLabel*>()) {
        if (l->objectName().startsWith("lbLegenda")) legendas << l->text();
    }
    // The trailing spaces of the first two captions are part of the text compared, and the
    // captions come in the order the labels were created.
    EXPECT_EQ(legendas, (QStringList{"Registro nativo  ", "Registro importado  ", "Empregado desativado",
                                     "Contrato rescindido"}));
}

TEST_F(Historico, ContrachequeDaLinhaAtualEDetalhe)
{
    Salario(7, 3, 2025);
    Salario(7, 4, 2025);
    auto* f = Abre<TfHistoricoSalarios>();
    Localiza("MATRICULA;ANO;MES", {7, 2025, 3});
    f->grab().save(PastaBuild() + "historico_salarios_lista.png");
    QStringList linhas;
    for (int i = 0; i < f->listContracheque->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = f->listContracheque->topLevelItem(i);
        QStringList c;
        // Column 0 is left out; columns 1 to 7 are joined with bars so that one string stands for
        // a whole line.
        for (int k = 1; k < 8; ++k) c << it->text(k).trimmed();
        linhas << c.join('|');
    }
    // The totals follow from the lines: 1.518,00 + 65,00 = 1.583,00 in credits, less 113,85 in
    // debits, leaves 1.469,15 net.
    EXPECT_EQ(linhas, (QStringList{"1.001|Salário Mensal (30 dias)|1.518,00|0,00|S|S|S",
                                   "1.012|Salário-Família (1 cota)|65,00|0,00|N|N|N",
                                   "2.001|INSS sobre Salário Mensal|0,00|113,85|-|-|-",
                                   "8.001|TOTAL CRÉDITOS|1.583,00|0,00|-|-|-",
                                   "8.002|TOTAL DÉBITOS|0,00|113,85|-|-|-",
                                   "8.003|VALOR LÍQUIDO|1.469,15|0,00|-|-|-"}));

    // A double click shows the detail with the row's values.
    emit f->DBGrid->doubleClicked(f->DBGrid->currentIndex());
    EXPECT_EQ(f->RzPageControl->currentWidget(), f->tabRegistro);
    f->grab().save(PastaBuild() + "historico_salarios.png");
    EXPECT_EQ(f->findChild<QLineEdit*>("edMatricula")->text(), "7");
    EXPECT_EQ(f->findChild<QLineEdit*>("edMes")->text(), "3");
    EXPECT_EQ(f->findChild<QLineEdit*>("edQtDiasSalario")->text(), "30");
    // The employer's share is 8% of 1.518,00 = 121,44. With the employee's 113,85 it makes the
    // 235,29 of the month's GPS.
    EXPECT_EQ(f->findChild<QLineEdit*>("edVrINSSEmpregador")->text().trimmed(), "121,44");
    // A new window starts on document 0, the payslip, for the current employee only.
    EXPECT_EQ(f->DocumentoEscolhido(), 0);
    EXPECT_TRUE(f->chkA5->isChecked());
    EXPECT_FALSE(f->chkImprimirTodos->isChecked());
}

// ---------------------------------------------------------------- documents

TEST_F(Historico, ChamadasDosDocumentosNasDuasJanelas)
{
    // One row per window is enough: the only row is the current one, so no case needs Localiza.
    Salario(7, 3, 2025);
    Decimo(7, Segunda, 12, 2024);
    TGravadorRelatorios gravador;
    struct Caso {
        bool decimo;
        int documento;
        const char* botao;
        const char* metodo;
        // AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF
        const char* flags;
        bool folhaUnica;
    };
    // A preview asks for 0 copies and a print for 1. The dialog flag is set only for previews of
    // the payslip and the GPS, and among the prints only the DAE mirror releases the PDF.
    const Caso casos[] = {
        {false, 0, "btnVisualizar", "ContrachequeSalarios", "True False True 0 True", true},
        {false, 0, "btnImprimir", "ContrachequeSalarios", "False True False 1 False", true},
        {false, 1, "btnVisualizar", "GPS", "True False True 0 True", false},
        {false, 1, "btnImprimir", "GPS", "False True False 1 False", false},
        {false, 2, "btnVisualizar", "DARF", "True False False 0 True", false},
        {false, 2, "btnImprimir", "DARF", "False True False 1 False", false},
        {false, 3, "btnVisualizar", "eSocial_DAE_Salario", "True False False 0 True", false},
        {false, 3, "btnImprimir", "eSocial_DAE_Salario", "False True False 1 True", false},
        {true, 0, "btnVisualizar", "ContrachequeDecimo", "True False True 0 True", true},
        {true, 0, "btnImprimir", "ContrachequeDecimo", "False True False 1 False", true},
        {true, 1, "btnVisualizar", "GPS", "True False True 0 True", false},
        {true, 1, "btnImprimir", "GPS", "False True False 1 False", false},
        // The 13th's DARF preview gives no one-click PDF.
        {true, 2, "btnVisualizar", "DARF", "True False False 0 False", false},
        {true, 2, "btnImprimir", "DARF", "False True False 1 False", false},
        {true, 3, "btnVisualizar", "eSocial_DAE_Decimo", "True False False 0 True", false},
        {true, 3, "btnImprimir", "eSocial_DAE_Decimo", "False True False 1 True", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.metodo) + " " + c.botao);
        // The two window classes are different pointer types, so both branches are cast to the
        // base to give the conditional one type.
        TfHistoricoFolha* f = c.decimo ? static_cast<TfHistoricoFolha*>(Abre<TfHistoricoDecimo>())
                                       : static_cast<TfHistoricoFolha*>(Abre<TfHistoricoSalarios>());
        f->EscolheDocumento(c.documento);
        // The switch starts at the opposite of the expected value. A payslip must then turn it on,
        // while another document must leave it as found; starting from the expected value would
        // prove neither.
        Relatorios().pubFolhaUnica = !c.folhaUnica;
        gravador.chamadas.clear();
        Clica(f->findChild<QPushButton*>(c.botao));
        // Fatal on purpose, because front() on an empty list is undefined.
        ASSERT_EQ(gravador.chamadas.size(), 1u);
        const auto& ch = gravador.chamadas.front();
        EXPECT_EQ(ch.metodo, c.metodo);
        QStringList flags;
        for (const char* n : {"AVisualizar", "AImprimir", "ADialogar", "ACopias", "ALiberaPDF"}) flags << ch.Argumento(n);
        EXPECT_EQ(flags.join(' '), QString::fromLatin1(c.flags));
        EXPECT_EQ(ch.Argumento("AGerarPDF"), "False");
        EXPECT_EQ(ch.Argumento("AGerarHTML"), "False");
        EXPECT_EQ(ch.Argumento("AMatricula"), "7");
        EXPECT_EQ(ch.Argumento("AAno"), c.decimo ? "2024" : "2025");
        EXPECT_EQ(ch.Argumento("AMes"), c.decimo ? "12" : "3");
        // The instalment is compared only for report methods that have such a parameter.
        if (c.decimo && ch.nomes.contains("AIdParcela")) EXPECT_EQ(ch.Argumento("AIdParcela"), "2");
        // Only the payslip sets the one-page switch.
        if (c.documento == 0) EXPECT_EQ(ch.folhaUnica, c.folhaUnica);
        else EXPECT_EQ(ch.folhaUnica, !c.folhaUnica);
        // The guides name their file by period, document, kind and employee: the 13th's GPS gives
        // "2024_12_GPS_Decimo_" followed by the compacted name.
        if (c.documento == 1 || c.documento == 2)
            EXPECT_EQ(ch.Argumento("AArquivo"),
                      PastaWork + (c.decimo ? "2024_12" : "2025_03") +
                          (c.documento == 1 ? (c.decimo ? "_GPS_Decimo_" : "_GPS_Salario_")
                                            : (c.decimo ? "_DARF_Decimo_" : "_DARF_Salario_")) +
                          CompactaNome("Rosa"));
        if (c.documento == 0) EXPECT_EQ(ch.Argumento("AArquivo"), "");
        if (c.documento == 2) EXPECT_EQ(ch.Argumento("ACodigo"), "0561");
    }
}

TEST_F(Historico, ImprimirTodosUmaVezPorEmpregadoDoMes)
{
    // Employee 7 also gets an April row, which must not print when the current row is in March.
    Salario(7, 3, 2025);
    Salario(8, 3, 2025);
    Salario(7, 4, 2025);
    // Joana's employer is another one: every employer's employees print.
    Executa({"insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO) values (2, 'Otávio Reis', 'BA')",
             "update EMPREGADO set ID_EMPREGADOR = 2 where MATRICULA = 8"});
    TGravadorRelatorios gravador;
    auto* f = Abre<TfHistoricoSalarios>();
    Localiza("MATRICULA;ANO;MES", {7, 2025, 3});
    f->chkImprimirTodos->setChecked(true);
    struct Caso {
        int documento;
        const char* botao;
        QStringList matriculas;
    };
    // With the box ticked, only the print button of the payslip, the GPS and the DARF goes through
    // all employees of the month.
    const Caso casos[] = {
        {0, "btnImprimir", {"7", "8"}},
        {1, "btnImprimir", {"7", "8"}},
        {2, "btnImprimir", {"7", "8"}},
        {3, "btnImprimir", {"7"}},      // the DAE mirror ignores the box
        {0, "btnVisualizar", {"7"}},    // so does a preview
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.documento) + c.botao);
        f->EscolheDocumento(c.documento);
        gravador.chamadas.clear();
        Clica(f->findChild<QPushButton*>(c.botao));
        QStringList m;
        for (const auto& ch : gravador.chamadas) {
            m << ch.Argumento("AMatricula");
            EXPECT_EQ(ch.Argumento("AMes"), "3");
            // The button name is a plain char pointer, so one side is made a std::string;
            // otherwise == would compare addresses and not text.
            EXPECT_EQ(ch.Argumento("ADialogar"), c.botao == std::string("btnVisualizar") ? "True" : "False");
        }
        // The order of printing is not part of the check, only who is printed and how often: an
        // employee printed twice would appear twice.
        m.sort();
        EXPECT_EQ(m, c.matriculas);
    }

    // 13th: the row's instalment only.
    Decimo(7, Primeira, 12, 2024);
    // The advance is filed in December too, so the month cannot tell the instalments apart; "7/1"
    // would show up below if the instalment were ignored.
    Decimo(7, Segunda, 12, 2024);
    Decimo(8, Segunda, 12, 2024);
    auto* d = Abre<TfHistoricoDecimo>();
    Localiza("MATRICULA;ID_PARCELA;ANO", {7, 2, 2024});
    d->chkImprimirTodos->setChecked(true);
    gravador.chamadas.clear();
    Clica(d->btnImprimir);
    QStringList m;
    for (const auto& ch : gravador.chamadas) m << ch.Argumento("AMatricula") + "/" + ch.Argumento("AIdParcela");
    m.sort();
    EXPECT_EQ(m, (QStringList{"7/2", "8/2"}));
}

TEST_F(Historico, ListaVaziaDaAMensagemESemChamada)
{
    TGravadorRelatorios gravador;
    auto* f = Abre<TfHistoricoDecimo>();
    EXPECT_EQ(f->windowTitle(), "Histórico Décimo Terceiro");
    Clica(f->btnVisualizar);
    Clica(f->btnImprimir);
    // One message for each click, in click order, each with the verb of its button.
    EXPECT_EQ(Mensagens(),
              (QStringList{"Não há dados disponíveis para visualizar!", "Não há dados disponíveis para imprimir!"}));
    EXPECT_TRUE(gravador.chamadas.empty());
}

TEST_F(Historico, GPSSomaOMesDeRecolhimentoECodigo)
{
    // March below a minimum of 300,00 is paid with April.
    MinimoGPS("300,00");
    // The guide of 235,29 stays below 300,00, so its collection moves to April. The minimum is
    // lowered before April is saved, so that April's own guide is not carried on in turn.
    Salario(7, 3, 2025);
    MinimoGPS("10,00");
    Salario(7, 4, 2025);
    TGravadorRelatorios gravador;
    auto* f = Abre<TfHistoricoSalarios>();
    f->EscolheDocumento(1);
    struct Caso {
        int mes;
        const char* valor;
        const char* familia;
        const char* vencimento;
    };
    // The sum goes by month of collection, not of reference: April has 2 x 235,29 = 470,58 and 2 x
    // 65,00 = 130,00, and March has nothing left, hence zero and no due date.
    const Caso casos[] = {
        {4, "470.58", "130", "07/05/2025"},   // 235,29 twice, 65,00 twice
        {3, "0", "0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        Localiza("MATRICULA;ANO;MES", {7, 2025, c.mes});
        gravador.chamadas.clear();
        Clica(f->btnImprimir);
        ASSERT_EQ(gravador.chamadas.size(), 1u);
        const auto& ch = gravador.chamadas.front();
        EXPECT_EQ(ch.Argumento("AValor"), c.valor);
        EXPECT_EQ(ch.Argumento("ASFamilia"), c.familia);
        EXPECT_EQ(ch.Argumento("AVencimento"), c.vencimento);
        EXPECT_EQ(ch.Argumento("AMulta"), "0");
        EXPECT_EQ(ch.Argumento("ACodigo"), "1600");
    }

    // "1619": maternity-leave days in the month and no employee INSS on the guide.
    Executa({"insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, "
             "MES_FIM) values (7, '10.04.2025', 120, '07.08.2025', 2025, 4, 2025, 8)"});
    struct Codigo {
        THistoricoFolha tipo;
        int mes;
        double inss;
        const char* codigo;
    };
    // The first case meets every condition and each of the others breaks one of them: INSS on the
    // guide, no leave days in the month, or the other window's kind. The leave runs from 10 April
    // to 7 August, so March lies outside it.
    const Codigo codigos[] = {
        {THistoricoFolha::Salarios, 4, 0, "1619"},
        {THistoricoFolha::Salarios, 4, 113.85, "1600"},
        {THistoricoFolha::Salarios, 3, 0, "1600"},    // no leave in March
        {THistoricoFolha::Decimo, 4, 0, "1600"},      // the 13th always
    };
    for (const Codigo& c : codigos)
        EXPECT_EQ(CodigoGPSHistorico(*dac, c.tipo, "7", 2025, c.mes, c.inss), c.codigo) << c.mes << " " << c.inss;
}

TEST_F(Historico, DARFVisualizadoComEncargosImpressoSoPrincipal)
{
    // 5.000,00 from 03/2025: income tax 304,91; the guide administration added
    // fines and interest.
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.03.2025', 2025, 3, 5000)"});
    // The raise is inserted before this run, which works out the tax on the new salary.
    Salario(7, 3, 2025);
    // The charges are added to the guide already saved, and VR_TOTAL is not updated with them.
    Executa({"update DARF set VR_MULTA = 12.50, VR_JUROS_ENCARGOS = 3.20 where MATRICULA = 7"});
    TGravadorRelatorios gravador;
    struct Caso {
        const char* botao;
        const char* principal;
        const char* multa;
        const char* juros;
        const char* total;
    };
    // The preview adds the charges to the principal, 304,91 + 12,50 + 3,20 = 320,61. The print
    // drops them, so its total is the principal again.
    const Caso casos[] = {
        {"btnVisualizar", "304.91", "12.5", "3.2", "320.61"},
        {"btnImprimir", "304.91", "0", "0", "304.91"},
    };
    auto* f = Abre<TfHistoricoSalarios>();
    f->EscolheDocumento(2);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        gravador.chamadas.clear();
        Clica(f->findChild<QPushButton*>(c.botao));
        ASSERT_EQ(gravador.chamadas.size(), 1u);
        const auto& ch = gravador.chamadas.front();
        EXPECT_EQ(ch.Argumento("APrincipal"), c.principal);
        EXPECT_EQ(ch.Argumento("AMulta"), c.multa);
        EXPECT_EQ(ch.Argumento("AJuros"), c.juros);
        EXPECT_EQ(ch.Argumento("ATotal"), c.total);
        EXPECT_EQ(ch.Argumento("AVencimento"), "07/04/2025");
        EXPECT_EQ(ch.Argumento("ADadosIR"), dac->RecuperaParametroEmpregador("1", "IC_DADOS_IR", "Default").trimmed());
    }

    // The 13th prints what the query sums, fines and interest included.
    const TSomaDARF vazio = SomaDARFHistorico(*dac, THistoricoFolha::Decimo, "7", 2024, 12);
    // Without a guide for the period the sum is not an error: it comes back with an empty due date
    // and zero.
    EXPECT_EQ(vazio.Vencimento, "");
    EXPECT_EQ(vazio.Total, 0);
    Executa({"insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
             "MES_RECOLHIMENTO, DT_VENCIMENTO, VR_PRINCIPAL, VR_MULTA, VR_JUROS_ENCARGOS, VR_TOTAL) values "
             "(7, 2024, 12, 3, 2024, 12, '07.01.2025', 164.77, 1.10, 0.45, 166.32)"});
    // The run only supplies the row that the window needs as its current one; the amounts expected
    // below are those of the guide inserted by hand, 164,77 + 1,10 + 0,45 = 166,32.
    Decimo(7, Primeira, 12, 2024);
    auto* d = Abre<TfHistoricoDecimo>();
    d->EscolheDocumento(2);
    gravador.chamadas.clear();
    Clica(d->btnImprimir);
    ASSERT_EQ(gravador.chamadas.size(), 1u);
    const auto& ch = gravador.chamadas.front();
    EXPECT_EQ(ch.Argumento("APrincipal"), "164.77");
    EXPECT_EQ(ch.Argumento("AMulta"), "1.1");
    EXPECT_EQ(ch.Argumento("AJuros"), "0.45");
    EXPECT_EQ(ch.Argumento("ATotal"), "166.32");
}

// ---------------------------------------------------------------- delete

TEST_F(Historico, ExcluirSalarioLevaSoAsGuiasDoMes)
{
    Beneficiario();
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.03.2025', 2025, 3, 5000)"});
    Salario(7, 3, 2025);
    Salario(7, 4, 2025);
    // Checked before the delete, since the later absence of this row proves nothing unless it was
    // there to begin with.
    ASSERT_TRUE(Guias(7).contains("PENSAO 3/2025 1"));
    // The alimony and the other guide rows of the month's vacation and 13th salary.
    QStringList outras;
    // These rows share employee and month with the salary being deleted and differ only in the
    // reference number, so they show whether the delete filters by it.
    for (int ref : {2, 3})
        outras << QStringLiteral("insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, "
                                 "ID_REFERENCIA, BENEFICIARIO, VR_PENSAO, IC_SYSTEM) values (7, 1, 2025, 3, %1, "
                                 "'Davi', 100, 'S')")
                      .arg(ref);
    for (int ref : {2, 3})
        outras << QStringLiteral("insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                 "ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_GPS) values (7, 2025, 3, %1, 2025, 3, 10)")
                      .arg(ref);
    Executa(outras);
    ASSERT_TRUE(Guias(7).contains("DARF 3/2025 1"));
    auto* f = Abre<TfHistoricoSalarios>();
    Localiza("MATRICULA;ANO;MES", {7, 2025, 3});

    // No keeps everything; Yes is the default button.
    SeamTeste().respostas = {plat::mrNo};
    Clica(f->btnExcluir);
    EXPECT_EQ(Mensagens(), QStringList{"Excluir o registro?"});
    // The log keeps the default button of each question, which is compared here apart from the
    // answer given.
    EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbYes);
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA = 7"), 2);

    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA = 7 and MES = 3"), 0);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO where MATRICULA = 7 and MES = 3"), 0);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO where MATRICULA = 7 and MES = 4"), 7);
    // March loses only its rows with reference 1 and the SIMPLES row with 10. The rows with 2 and
    // 3 survive, and April is complete.
    EXPECT_EQ(Guias(7), (QStringList{"DARF 4/2025 1", "FGTS 4/2025 1", "GPS 3/2025 2", "GPS 3/2025 3", "GPS 4/2025 1",
                                     "PENSAO 3/2025 2", "PENSAO 3/2025 3", "PENSAO 4/2025 1", "SIMPLES 4/2025 10"}));
    // No refresh is clicked: the window reloads its list by itself after the delete.
    EXPECT_EQ(Listadas(), QStringList{"7 4/2025"});
}

TEST_F(Historico, ExcluirParcelaDoDecimoLevaSoAsGuiasDela)
{
    Beneficiario();
    Decimo(7, Primeira, 11, 2024);
    Decimo(7, Segunda, 12, 2024);
    // The reference number means nothing without its table: FGTS 3 belongs to the advance, while
    // GPS 3 and PENSAO 3 come from the second instalment. A delete therefore needs its own set of
    // numbers for each instalment.
    ASSERT_EQ(Guias(7), (QStringList{"FGTS 11/2024 3", "FGTS 12/2024 7", "GPS 12/2024 3", "PENSAO 12/2024 3",
                                     "SIMPLES 11/2024 21", "SIMPLES 12/2024 22"}));
    auto* f = Abre<TfHistoricoDecimo>();
    EXPECT_EQ(Listadas(), (QStringList{"7 1 2024", "7 2 2024"}));
    // Two answers are queued, one for each of the two deletes that follow.
    SeamTeste().respostas = {plat::mrYes, plat::mrYes};

    // The second instalment keeps the advance's FGTS 3 and SIMPLES 21.
    Localiza("MATRICULA;ID_PARCELA;ANO", {7, 2, 2024});
    Clica(f->btnExcluir);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_DECIMO where MATRICULA = 7 and ID_PARCELA = 2"), 0);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_DECIMO where MATRICULA = 7 and ID_PARCELA = 1"), 6);
    EXPECT_EQ(Guias(7), (QStringList{"FGTS 11/2024 3", "SIMPLES 11/2024 21"}));
    // This also puts the cursor on the remaining row, which is why the next delete needs no
    // Localiza.
    EXPECT_EQ(Listadas(), QStringList{"7 1 2024"});

    // The advance its own.
    Clica(f->btnExcluir);
    EXPECT_EQ(Guias(7), QStringList{});
    EXPECT_EQ(Conta("select count(*) from DECIMO where MATRICULA = 7"), 0);

    // Both filed in December: deleting the advance leaves the second's guides.
    Decimo(7, Primeira, 12, 2024);
    Decimo(7, Segunda, 12, 2024);
    // The fields are employee, instalment, year and month, in that order.
    const TLinhaHistorico primeira{"7", 1, 2024, 12};
    // Called directly, without a window, so no question is asked and no answer has to be queued.
    ExcluiHistorico(*dac, THistoricoFolha::Decimo, primeira);
    // With both instalments in 12/2024, only the reference numbers keep the second one's guides
    // out of the delete.
    EXPECT_EQ(Guias(7), (QStringList{"FGTS 12/2024 7", "GPS 12/2024 3", "PENSAO 12/2024 3", "SIMPLES 12/2024 22"}));
}

TEST_F(Historico, FalhaAoExcluirDesfazTudoEMostraAMensagem)
{
    Salario(7, 3, 2025);
    // Taken before the trigger exists, as the state that the rollback has to restore in full.
    const QStringList antes = Guias(7);
    // The last statement fails: the earlier ones are undone.
    Executa({"create exception E_FALHA_TESTE 'falha de teste'",
             "create trigger T_FALHA_TESTE for SIMPLES before delete as begin exception E_FALHA_TESTE; end"});
    // The trigger is created after the month has been saved, so it meets only the delete made by
    // the window.
    auto* f = Abre<TfHistoricoSalarios>();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Mensagens(), (QStringList{"Excluir o registro?", "Erro ao excluir o registro!"}));
    EXPECT_EQ(Conta("select count(*) from SALARIO where MATRICULA = 7"), 1);
    // Six lines are the whole payslip of the month: salary, family allowance, INSS and the three
    // totals.
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_SALARIO where MATRICULA = 7"), 6);
    EXPECT_EQ(Guias(7), antes);
    // The failed delete must also end its transaction; one left open would keep its changes
    // pending and its locks held.
    EXPECT_FALSE(dac->ADUpdateTransaction->Active());
    EXPECT_EQ(Listadas(), QStringList{"7 3/2025"});
}

TEST_F(Historico, RegistradasNoLugarDasSubstitutas)
{
    RegistraJanelaPrincipal();
    // Registered after the main window's entries, so that the lookups below must find the
    // payroll's own windows under these names.
    RegistraJanelasFolha();
    struct Caso {
        const char* nome;
        const char* classe;
        const char* titulo;
        int contexto;
    };
    const Caso casos[] = {{"fHistoricoSalarios", "TfHistoricoSalarios", "Histórico Salários", 580},
                          {"fHistoricoDecimo", "TfHistoricoDecimo", "Histórico Décimo Terceiro", 590}};
    for (const Caso& c : casos) {
        const FabricaJanela* fab = ProcuraJanela(c.nome);
        // Fatal because the next lines read through the pointer.
        ASSERT_NE(fab, nullptr);
        EXPECT_EQ(fab->Classe, c.classe);
        EXPECT_EQ(fab->ContextoAjuda, c.contexto);
        // Created without a parent, so nothing else would delete the window and the test takes
        // ownership.
        std::unique_ptr<QWidget> w(CriaJanela(c.nome, nullptr));
        ASSERT_NE(w, nullptr);
        // The meta-object gives the real class of the created window, although the factory returns
        // a plain QWidget.
        EXPECT_STREQ(w->metaObject()->className(), c.classe);
        EXPECT_EQ(w->objectName(), c.nome);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));
        // The help context is a member of TfzForm, hence the cast. It must match the number
        // registered with the factory, checked above.
        EXPECT_EQ(static_cast<TfzForm*>(w.get())->HelpContext, c.contexto);
    }
}
