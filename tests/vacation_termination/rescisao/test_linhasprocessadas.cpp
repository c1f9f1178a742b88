/*
 * Drives the salary, 13th, vacation and termination windows through their own controls and checks
 * what a run leaves in the list: tick, processed mark, row background, recorded documents and
 * summary text. The fixture adds two employees to the shared database, and its helpers take the
 * common base TfProcessamento, so the same assertions serve each window. One test makes the same
 * three runs in each window; the other refills the lists by month, instalment, date or a new
 * window and reads the state again. Where a window depends on the current date, DefineDataAtual
 * must come before the window is opened.
 */
#include "areamdi.h"
#include "gravadorrelatorios.h"
#include "testutil.h"
#include "vidalaboral.h"
#include "core/base/datahora.h"
#include "core/base/global.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "vacation_termination/ferias/processarferias.h"
#include "vacation_termination/rescisao/janelas/processarrescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>

// A row processed by "Processar" in any of the four processing windows: shown as
// processed (unticked, drawn in the legend's "Processado" colours) and left out
// of the next run, unless the user ticks it again. On the shared fixture, with
// Teresa (20) and Ursula (21), 1.500,00 each, admitted 01/03/2023 and 01/06/2023.

namespace {

// Deferred deletions are sent explicitly, because processEvents alone does not deliver them
// outside an event loop. The passes are repeated so that events posted by the handlers of one pass
// are delivered in the next.
void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

class LinhasProcessadas : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the inserts would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        DefineRzPreferences();
        QStringList sql;
        for (const auto& [matricula, nome, admissao] :
             {std::tuple{20, "Teresa", "01.03.2023"}, std::tuple{21, "Ursula", "01.06.2023"}}) {
            const QDate d = QDate::fromString(QString::fromLatin1(admissao), "dd.MM.yyyy");
            // The single admission argument fills both '%3' places, admission and FGTS option.
            // ALTERACAO_SALARIAL also takes the year and month apart, which is why the text is
            // parsed: 01.03.2023 gives 2023 and 3.
            sql << QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                                  "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, '%2', 1, 1, "
                                  "'%3', '%3', 1500, 44, 'A')")
                       .arg(matricula)
                       .arg(QString::fromLatin1(nome), QString::fromLatin1(admissao))
                << QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '%2', %3, %4, 1500)")
                       .arg(matricula)
                       .arg(QString::fromLatin1(admissao))
                       .arg(d.year())
                       .arg(d.month());
        }
        Executa(sql);
    }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT has left the test early, so the date a test set does
        // not reach the next one.
        DefineDataAtual(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns the window with its pending events already handled. The caller deletes it.
    template <class T>
    static T* Abre()
    {
        T* f = TfzForm::Cria<T>();
        f->Show();
        Processa();
        return f;
    }
    // Ticks the row through the dataset and leaves the list's cursor on it. The ASSERT ends only
    // this helper, not the test that called it.
    static void Marca(TfProcessamento* f, int matricula)
    {
        ASSERT_TRUE(f->cdsLista()->Locate("MATRICULA", matricula)) << matricula;
        f->cdsLista()->Edit();
        f->cdsLista()->FieldByName("PROCESSAR")->SetAsBoolean(true);
        f->cdsLista()->Post();
    }
    // "ticked processed" of the employee's row, as the list holds it.
    static QString Estado(TfProcessamento* f, int matricula)
    {
        // Marcado and Processado are read after the list is placed on the employee's row; a
        // missing row gets a word of its own, so it cannot pass for an unticked one.
        if (!f->cdsLista()->Locate("MATRICULA", matricula)) return QStringLiteral("ausente");
        return QStringLiteral("%1 %2").arg(f->Lista().Marcado() ? "marcada" : "desmarcada",
                                           f->Lista().Processado() ? "processada" : "por processar");
    }
    // Calls the grid's draw handler with a test canvas and returns the brush it left, so the
    // colour comes from the drawing code itself. RecNo counts from 1 and model rows from 0: the
    // first record is row 0.
    static QColor Fundo(TfProcessamento* f, int matricula)
    {
        f->cdsLista()->Locate("MATRICULA", matricula);
        TCanvasCelula canvas;
        f->grdListaDrawColumnCell(f->grdLista,
                                  f->grdLista->model()->index(f->cdsLista()->RecNo() - 1,
                                                              f->dsLista->Modelo()->ColunaDoCampo("NOME")),
                                  canvas);
        return canvas.Brush;
    }
    // Counts the recorded report calls of one employee, whatever the report. The number grows over
    // the runs, so a test compares it before and after a run.
    static int Documentos(const TGravadorRelatorios& g, int matricula)
    {
        int n = 0;
        for (const auto& c : g.chamadas)
            if (c.Argumento("AMatricula") == QString::number(matricula)) ++n;
        return n;
    }
    // The stem keeps singular and plural, masculine and feminine lines alike. Compared with a list
    // of one line, it also fails if a second such line appears.
    static QStringList Resumo(TfProcessamento* f)
    {
        return f->memProcessamento->toPlainText().split('\n').filter("processad");
    }
};

} // namespace

TEST_F(LinhasProcessadas, ProcessadaNaoEProcessadaDeNovoSemSerMarcada)
{
    struct Janela {
        const char* nome;
        std::function<TfProcessamento*()> abre;   // open, with 20 and 21 listed
    };
    const Janela janelas[] = {
        {"Processar Salários",
         [] {
             // The date is set before the window is created because the window opens on the month
             // before it; setting it afterwards would leave the list on another month.
             DefineDataAtual(EncodeDate(2025, 4, 10));   // 03/2025
             return static_cast<TfProcessamento*>(Abre<TfProcessarSalario>());
         }},
        {"Processar Décimo Terceiro Salário",
         [] {
             DefineDataAtual(EncodeDate(2025, 12, 10));   // the advance of 11/2025
             auto* f = Abre<TfProcessarDecimo>();
             f->rbPrimeiraParcela->setChecked(true);
             return static_cast<TfProcessamento*>(f);
         }},
        {"Processar Férias",
         [] {
             DefineDataAtual(EncodeDate(2025, 5, 20));
             auto* f = Abre<TfProcessarFerias>();
             // Each field left for the next, its exit running as the focus leaves it.
             for (const auto& [matricula, periodo] : {std::pair{20, "01/03/2023"}, std::pair{21, "01/06/2023"}}) {
                 f->edMatricula->setFocus();
                 f->edMatricula->setText(QString::number(matricula));
                 f->edDtIniPeriodo->setFocus();
                 f->edDtIniPeriodo->setText(QString::fromLatin1(periodo));
                 f->edDtIniFerias->setFocus();
                 f->edDtIniFerias->setText("02/06/2025");
                 // The button's handler is called directly and moves no focus, so this step is
                 // what makes the vacation date's exit run before the row is included.
                 f->chkAbonoPecuniario->setFocus();
                 f->btnIncluirListaClick();
             }
             return static_cast<TfProcessamento*>(f);
         }},
        {"Processar Rescisões",
         [] {
             auto* f = Abre<TfProcessarRescisao>();
             for (int matricula : {20, 21}) {
                 f->edMatricula->setText(QString::number(matricula));
                 // setText moves no focus, so the exit handlers are called by hand, the employee's
                 // before the date's.
                 f->edMatriculaExit();
                 f->edTipo->setCurrentIndex(f->edTipo->findText(rescisao::kIndenizado));
                 f->edDtRescisao->setText("30/06/2025");
                 f->edDtRescisaoExit();
                 f->btnIncluirListaClick();
             }
             return static_cast<TfProcessamento*>(f);
         }},
    };
    AreaMdiTeste area(1280, 860);
    // Focus changes take effect in the active window; the vacation entry relies on them to run
    // each field's exit.
    QApplication::setActiveWindow(&area.janela);
    for (const Janela& j : janelas) {
        SCOPED_TRACE(j.nome);
        // A new recorder for each window starts the document counts from zero.
        TGravadorRelatorios relatorios;
        SeamTeste().chamadas.clear();
        TfProcessamento* f = j.abre();
        ASSERT_EQ(f->windowTitle(), QString::fromUtf8(j.nome));
        ASSERT_EQ(Estado(f, 20), "desmarcada por processar");
        ASSERT_EQ(Estado(f, 21), "desmarcada por processar");
        // The colour of an unprocessed row, taken before any run, is the reference for Ursula's
        // row after Teresa's run.
        const QColor comum = Fundo(f, 21);

        Marca(f, 20);
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        EXPECT_EQ(Resumo(f), QStringList{"1 empregado processado."});
        EXPECT_EQ(Estado(f, 20), "desmarcada processada");
        EXPECT_EQ(Estado(f, 21), "desmarcada por processar");
        EXPECT_EQ(Fundo(f, 20), CoresLinhaProcessada().Fundo);
        EXPECT_EQ(Fundo(f, 21), comum);
        const int teresa = Documentos(relatorios, 20);
        // Without at least one document here, the later check that Teresa's count is unchanged
        // would hold even if nothing were ever recorded.
        EXPECT_GT(teresa, 0);

        // Later, another employee: Teresa is not processed again.
        Marca(f, 21);
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        EXPECT_EQ(Resumo(f), QStringList{"1 empregado processado."});
        EXPECT_EQ(Documentos(relatorios, 20), teresa);
        EXPECT_GT(Documentos(relatorios, 21), 0);
        EXPECT_EQ(Estado(f, 21), "desmarcada processada");

        // Ticked again by the user, the run takes her again (the vacation window
        // then finds her vacation already paid and says so).
        Marca(f, 20);
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        EXPECT_TRUE(f->memProcessamento->toPlainText().contains("20 - Teresa"))
            << f->memProcessamento->toPlainText().toStdString();
        // Ursula was in the previous run's text, so this also shows that the memo holds the last
        // run alone.
        EXPECT_FALSE(f->memProcessamento->toPlainText().contains("21 - Ursula"));
        EXPECT_EQ(Estado(f, 21), "desmarcada processada");
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
        delete f;
        // The termination window sets no date of its own, so the vacation's 20/05/2025 must not
        // stay in force for it.
        DefineDataAtual(0);
    }
}

// A row is drawn processed each time the list is filled, not only after the run that
// processed it: the salary list after its month is changed away and back, and in a
// window opened again; the 13th list by the instalment checked; the termination's
// row of an employee entered again for the termination already saved. (The vacation
// list cannot take a vacation already paid.)
TEST_F(LinhasProcessadas, ListaMostraProcessadaSempreQueEPreenchida)
{
    AreaMdiTeste area(1280, 860);
    QApplication::setActiveWindow(&area.janela);
    TGravadorRelatorios relatorios;
    {
        SCOPED_TRACE("Processar Salários");
        DefineDataAtual(EncodeDate(2025, 4, 10));   // 03/2025
        auto* f = Abre<TfProcessarSalario>();
        Marca(f, 20);
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        ASSERT_EQ(Estado(f, 20), "desmarcada processada");
        // Nothing was run for 04/2025, so the same employee must show as unprocessed there; going
        // back to month 3 has to bring the mark back.
        f->edMes->setValue(4);
        Processa();
        EXPECT_EQ(Estado(f, 20), "desmarcada por processar");
        f->edMes->setValue(3);
        Processa();
        EXPECT_EQ(Estado(f, 20), "desmarcada processada");
        EXPECT_EQ(Estado(f, 21), "desmarcada por processar");
        EXPECT_EQ(Fundo(f, 20), CoresLinhaProcessada().Fundo);
        delete f;
        // The new window shares no list with the deleted one, so the mark can come only from what
        // the run stored. The date is still 10/04/2025, so it opens on 03/2025 again.
        f = Abre<TfProcessarSalario>();
        EXPECT_EQ(Estado(f, 20), "desmarcada processada");
        EXPECT_EQ(Estado(f, 21), "desmarcada por processar");
        delete f;
    }
    {
        SCOPED_TRACE("Processar Décimo Terceiro Salário");
        DefineDataAtual(EncodeDate(2025, 12, 10));   // the advance of 11/2025
        auto* f = Abre<TfProcessarDecimo>();
        f->rbPrimeiraParcela->setChecked(true);
        Marca(f, 20);
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        ASSERT_EQ(Estado(f, 20), "desmarcada processada");
        // The month stays at 11 and only the instalment changes, so a mark kept by employee and
        // month alone would fail here.
        f->rbSegundaParcela->setChecked(true);
        EXPECT_EQ(Estado(f, 20), "desmarcada por processar");
        f->rbPrimeiraParcela->setChecked(true);
        EXPECT_EQ(Estado(f, 20), "desmarcada processada");
        f->edMes->setValue(10);
        Processa();
        f->edMes->setValue(11);
        Processa();
        EXPECT_EQ(Estado(f, 20), "desmarcada processada");
        EXPECT_EQ(Estado(f, 21), "desmarcada por processar");
        delete f;
    }
    {
        SCOPED_TRACE("Processar Rescisões");
        auto* f = Abre<TfProcessarRescisao>();
        // Captures f by reference because f is later given a second window; a copied pointer would
        // still lead to the deleted one.
        const auto inclui = [&f](int matricula, const char* data) {
            f->edMatricula->setText(QString::number(matricula));
            f->edMatriculaExit();
            f->edTipo->setCurrentIndex(f->edTipo->findText(rescisao::kIndenizado));
            f->edDtRescisao->setText(QString::fromLatin1(data));
            f->edDtRescisaoExit();
            f->btnIncluirListaClick();
        };
        inclui(20, "30/06/2025");
        Marca(f, 20);
        QTest::mouseClick(f->btnProcessar, Qt::LeftButton);
        Processa();
        ASSERT_EQ(Estado(f, 20), "desmarcada processada");
        inclui(20, "30/06/2025");
        EXPECT_EQ(Estado(f, 20), "desmarcada processada");
        // Another day is another termination, not yet processed.
        inclui(20, "15/07/2025");
        EXPECT_EQ(Estado(f, 20), "desmarcada por processar");
        delete f;
        f = Abre<TfProcessarRescisao>();
        inclui(20, "30/06/2025");
        EXPECT_EQ(Estado(f, 20), "desmarcada processada");
        // Ursula has no saved termination, so the same date must leave her unprocessed: the mark
        // depends on the employee as well as the day.
        inclui(21, "30/06/2025");
        EXPECT_EQ(Estado(f, 21), "desmarcada por processar");
        delete f;
    }
    DefineDataAtual(0);
}
