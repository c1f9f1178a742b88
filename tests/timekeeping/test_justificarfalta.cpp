/*
 * Drives the absence window and the weekly-rest window against FALTA rows in a test database, then
 * checks the stored rows, the day list and the messages. A single fixture seeds the rows, opens
 * either window through the type they share, ticks days and confirms with a text. The rows are
 * tied by a date: the absences of 14/06 and 15/06 carry 18/06, the Sunday they cost. In the
 * absence window Sunday is justified once no absence that costs it is pending; in the rest window
 * justifying Sunday takes its absences along.
 */
#include "bancoponto.h"
#include "timekeeping/janelas/ujustificarfalta.h"
#include "timekeeping/janelas/ujustificarrepouso.h"
#include "core/dados/dataset.h"
#include "platform/excecao.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <memory>

namespace {

QStringList Mensagens() { return SeamTeste().Mensagens(); }

// Employee 10 (paid rest on Sunday): absences on 14/06 and 15/06/2023 that cost
// Sunday 18/06, its rest-loss row, and lateness on 20/06 that costs Sunday 25/06
// without its row (the loss was not asked for).
class Justificativas : public BancoPonto {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the inserts below need its database.
        BancoPonto::SetUp();
        Executa({
            "insert into FALTA values (10, '14.06.2023', 'N', null, 'N', '18.06.2023', 0, 0, 'S')",
            "insert into FALTA values (10, '15.06.2023', 'N', null, 'N', '18.06.2023', 0, 0, 'S')",
            "insert into FALTA values (10, '18.06.2023', 'N', 'Perda de Repouso Remunerado', 'S', '18.06.2023', 0, 0, "
            "'S')",
            "insert into FALTA values (10, '20.06.2023', 'N', null, 'N', '25.06.2023', 30, 0.5, 'N')",
            // Another employee's rows are never touched.
            "insert into FALTA values (11, '14.06.2023', 'N', null, 'N', '18.06.2023', 0, 0, 'S')",
        });
        // Dropped last, so that Mensagens() holds only what the window under test shows.
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    void TearDown() override
    {
        // The window goes while the base fixture it works on still stands.
        j.reset();
        BancoPonto::TearDown();
    }

    // T is the window to open; the default range covers all four seeded rows of employee 10.
    template <class T>
    void Abre(const char* inicio = "14/06/2023", const char* fim = "31/12/2023")
    {
        // Cria runs before reset deletes the old window, so on a second Abre both exist for a
        // moment.
        j.reset(TfzForm::Cria<T>());
        j->edMatricula->setText("10");
        j->edNome->setText("Ana");
        // Employee and range are set before Show, because the tests read the list as soon as Abre
        // returns.
        j->DtInicial = QString::fromLatin1(inicio);
        j->DtFinal = QString::fromLatin1(fim);
        j->Show();
        QCoreApplication::processEvents();
    }
    // With soHabilitados, rows that are listed but cannot be ticked are left out.
    QStringList Itens(bool soHabilitados = false)
    {
        QStringList r;
        for (int i = 0; i < j->chkListFaltas->count(); ++i) {
            const QListWidgetItem* item = j->chkListFaltas->item(i);
            if (!soHabilitados || (item->flags() & Qt::ItemIsEnabled)) r << item->text();
        }
        return r;
    }
    QStringList Marcados()
    {
        QStringList r;
        for (int i = 0; i < j->chkListFaltas->count(); ++i)
            if (j->chkListFaltas->item(i)->checkState() == Qt::Checked) r << j->chkListFaltas->item(i)->text();
        return r;
    }
    // The match is exact, so a rest day needs its whole caption, suffix included. A failed ASSERT
    // leaves only this helper: the calling test goes on with nothing ticked.
    void Marca(const QString& texto)
    {
        const auto achados = j->chkListFaltas->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << texto.toStdString();
        achados[0]->setCheckState(Qt::Checked);
    }
    // Calls the handler directly, so an exception it throws reaches the test;
    // TextoLongoDemaisDesfazTudo relies on that.
    void Confirma(const QString& justificativa)
    {
        j->edJustificativa->setText(justificativa);
        j->btnConfirmarClick();
    }
    // "justified;text" of employee 10's row of that day ("dd.mm.yyyy").
    QString Linha(const char* dia, int matricula = 10)
    {
        // Without coalesce a null text would make the whole concatenation null; with it, an
        // unjustified row without text reads "N;".
        return Le(QStringLiteral("select IC_JUSTIFICATIVA || ';' || coalesce(JUSTIFICATIVA, '') from FALTA "
                                 "where MATRICULA = %1 and DATA = '%2'")
                      .arg(matricula)
                      .arg(QString::fromLatin1(dia)));
    }

    std::unique_ptr<TfJustificacao> j;
};

const QString k14 = QStringLiteral("14/06/2023");
const QString k15 = QStringLiteral("15/06/2023");
const QString k18 = QStringLiteral("18/06/2023 - Dia de Repouso Remunerado");
const QString k20 = QStringLiteral("20/06/2023");

} // namespace

TEST_F(Justificativas, JanelaDeFaltasListaEJustificaSemana)
{
    Abre<TfJustificarFalta>();
    EXPECT_EQ(j->windowTitle(), "Justificar Faltas e Atrasos");
    EXPECT_EQ(j->HelpContext, 200);
    EXPECT_FALSE(j->RzToolBar->isVisible());
    EXPECT_EQ(j->lbListaFaltas->text(), QStringLiteral("DIAS DE FALTA/ATRASOS NÃO JUSTIFICADOS"));
    // 20/06 is listed too, although its lost rest was not asked for; employee 11's 14/06 does not
    // appear as a second entry.
    EXPECT_EQ(Itens(), (QStringList{k14, k15, k18, k20}));
    // The rest-loss row cannot be ticked here.
    EXPECT_EQ(Itens(true), (QStringList{k14, k15, k20}));
    j->btnMarcarTodosClick();
    EXPECT_EQ(Marcados(), (QStringList{k14, k15, k20}));
    j->btnDesmarcarTodosClick();
    EXPECT_TRUE(Marcados().isEmpty());

    // One absence of the week justified: Sunday is still lost.
    Marca(k14);
    Confirma("Consulta médica");
    EXPECT_EQ(Linha("14.06.2023"), "S;Consulta médica");
    // 15/06 is still pending and also points to 18/06, so Sunday keeps its flag and its old text.
    EXPECT_EQ(Linha("18.06.2023"), "N;Perda de Repouso Remunerado");
    EXPECT_EQ(Itens(), (QStringList{k15, k18, k20}));
    // The last one: Sunday goes with it, with this confirm's text.
    Marca(k15);
    // The apostrophe must reach the table intact, not end the SQL text early.
    Confirma("D'Ávila avisou");
    EXPECT_EQ(Linha("15.06.2023"), "S;D'Ávila avisou");
    EXPECT_EQ(Linha("18.06.2023"), "S;D'Ávila avisou");
    EXPECT_EQ(Itens(), QStringList{k20});
    EXPECT_EQ(Linha("14.06.2023", 11), "N;");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
}

TEST_F(Justificativas, ConfirmacaoSemMarcasFechaRepousoDeSemanaJaJustificada)
{
    // Absences justified in the register, one of them not costing the rest.
    Executa({"update FALTA set IC_JUSTIFICATIVA = 'S' where MATRICULA = 10 and DATA = '14.06.2023'",
             "update FALTA set IC_DSR = 'N' where MATRICULA = 10 and DATA = '15.06.2023'"});
    Abre<TfJustificarFalta>();
    // Nothing is ticked. 14/06 is already justified and 15/06 no longer costs the rest, so nothing
    // holds Sunday and this confirm closes it, while 15/06 itself stays pending.
    Confirma("Abonado");
    EXPECT_EQ(Linha("18.06.2023"), "S;Abonado");
    EXPECT_EQ(Linha("15.06.2023"), "N;");
    EXPECT_EQ(Itens(), (QStringList{k15, k20}));
}

TEST_F(Justificativas, JanelaDeRepousoJustificaODiaETodasAsFaltasDele)
{
    Abre<TfJustificarRepouso>();
    EXPECT_EQ(j->windowTitle(), "");
    EXPECT_EQ(j->HelpContext, 210);
    EXPECT_EQ(j->lbListaFaltas->text(), QStringLiteral("DIAS DE REPOUSO NÃO JUSTIFICADOS"));
    // The reverse of the absence window: only the rest day can be ticked, and 20/06 is listed but
    // disabled.
    EXPECT_EQ(Itens(true), QStringList{k18});
    j->btnMarcarTodosClick();
    EXPECT_EQ(Marcados(), QStringList{k18});
    Confirma("Acordo");
    // One tick changes three rows: Sunday and the two absences that carry its date. 20/06 carries
    // 25/06, so it stays.
    for (const char* dia : {"14.06.2023", "15.06.2023", "18.06.2023"}) EXPECT_EQ(Linha(dia), "S;Acordo") << dia;
    EXPECT_EQ(Linha("20.06.2023"), "N;");
    EXPECT_EQ(Linha("14.06.2023", 11), "N;");
    EXPECT_EQ(Itens(), QStringList{k20});

    // Gone from the absences window as well.
    Abre<TfJustificarFalta>();
    EXPECT_EQ(Itens(), QStringList{k20});
}

TEST_F(Justificativas, PeriodoSemFaltasDesabilitaOsBotoes)
{
    // Both windows must behave alike on an empty range, which starts after the last seeded row,
    // 20/06.
    for (bool repouso : {false, true}) {
        if (repouso) Abre<TfJustificarRepouso>("01/07/2023", "31/12/2023");
        else Abre<TfJustificarFalta>("01/07/2023", "31/12/2023");
        EXPECT_EQ(j->chkListFaltas->count(), 0);
        for (QPushButton* b : {j->btnMarcarTodos, j->btnDesmarcarTodos, j->btnConfirmar})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    // The range's ends are included.
    Abre<TfJustificarFalta>("15/06/2023", "18/06/2023");
    // 14/06 falls one day before the range; 15/06 and 18/06 are its two ends.
    EXPECT_EQ(Itens(), (QStringList{k15, k18}));
    EXPECT_TRUE(j->btnConfirmar->isEnabled());
}

TEST_F(Justificativas, SemTextoNadaMuda)
{
    Abre<TfJustificarFalta>();
    Marca(k14);
    Confirma("");
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Justificativa\" deve conter valor!"});
    // The message alone is not enough: the ticked row must also remain unjustified.
    EXPECT_EQ(Linha("14.06.2023"), "N;");
}

TEST_F(Justificativas, TextoLongoDemaisDesfazTudo)
{
    // One character more than the column takes, so the error comes from the update and not from
    // the empty-text check.
    const QString longo(51, u'x');
    Abre<TfJustificarFalta>();
    Marca(k14);
    Marca(k15);
    try {
        Confirma(longo);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Erro ao atualizar dias de falta selecionados!");
    }
    // Only the flag is compared, since Sunday's row has a text from the start. Sunday was not
    // ticked, but with both absences justified it would have followed, so it must be undone too.
    for (const char* dia : {"14.06.2023", "15.06.2023", "18.06.2023"}) EXPECT_EQ(Linha(dia).left(1), "N") << dia;

    Abre<TfJustificarRepouso>();
    Marca(k18);
    try {
        Confirma(longo);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // The rest window reports the same failure with its own message.
        EXPECT_STREQ(e.what(), "Erro ao atualizar falta do repouso remunerado!");
    }
    for (const char* dia : {"14.06.2023", "15.06.2023", "18.06.2023"}) EXPECT_EQ(Linha(dia).left(1), "N") << dia;
    // Fifty characters fit.
    Confirma(QString(50, u'x'));
    // No Marca runs between the refused confirm and this one: the same window goes on working
    // after the error.
    EXPECT_EQ(Linha("18.06.2023"), "S;" + QString(50, u'x'));
}
