/*
 * Drives the two work schedule dialogs, the normal week and the 12x36 scale, with simulated clicks
 * and keys and checks what reaches the database. Each test opens a dialog for employee 10, fills
 * in times, then saves, deletes or closes, and compares the widgets, the JORNADA rows, the weekly
 * hours in EMPREGADO and the messages logged by SeamTeste(). The log accumulates, so chamadas is
 * cleared between steps whose messages are compared. The answer to a question box goes into
 * respostas before the click or key that raises it.
 */
#include "tests/registers/bancojanelas.h"
#include "registers/tabelas/uregistrarjornada.h"
#include "registers/tabelas/uregistrarjornada1236.h"
#include "shell/controles/bsedit.h"
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// The employee number is set before Show, and callers that reopen a dialog expect the stored times
// to be on screen when this returns. The pointer owns the dialog, so resetting it destroys the
// window.
template <class T>
std::unique_ptr<T> AbreJornada(const QString& matricula)
{
    std::unique_ptr<T> f(TfzForm::Cria<T>());
    f->edMatricula->setText(matricula);
    f->edNome->setText(QStringLiteral("Ana"));
    f->Show();
    QCoreApplication::processEvents();
    return f;
}

void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Reads the stored result by SQL, so the expectations do not depend on what the dialog displays.
class JanelaJornada : public BancoJanelas {
protected:
    QString Carga() { return Le("select CARGA_HORARIA_SEMANAL from EMPREGADO where MATRICULA = 10"); }
    QString Linhas() { return Le("select count(*) from JORNADA where MATRICULA = 10"); }
    // Formats a day as "entry-exit|entry-exit". Blank times give "-|-", and a morning only gives
    // "08:00-12:00|-". This relies on blank times being stored as empty strings: in SQL, one NULL
    // among the four columns would turn the whole concatenation into NULL.
    QString Dia(const char* dia)
    {
        return Le(QStringLiteral("select trim(ENT_1) || '-' || trim(SAI_1) || '|' || trim(ENT_2) || '-' || "
                                 "trim(SAI_2) from JORNADA where MATRICULA = 10 and DIA_SEMANA = '%1'")
                      .arg(QString::fromUtf8(dia)));
    }
};

} // namespace

TEST_F(JanelaJornada, ExemplosMostramASomaEGravamSeteDiasEACargaSemanal)
{
    auto f = AbreJornada<TfRegistrarJornada>("10");
    EXPECT_EQ(f->windowTitle(), "Registrar Jornada (Normal)");
    // No week is stored yet, so the total is 0 although EMPREGADO already holds 44 for this
    // employee, the value a refused save leaves in the next test. The field follows the times on
    // screen, not that column.
    EXPECT_EQ(f->edCargaHoraria->text(), "0");
    EXPECT_EQ(Hint(f->findChild<TbsEdit*>("edE1Terca")), "Terça");
    // Tags count the four times of a day from 1: first entry, first exit, second entry, second
    // exit. The second exit is therefore 4.
    EXPECT_EQ(Tag(f->findChild<TbsEdit*>("edS2Sabado")), 4);

    struct Caso {
        int tipo;   // 0 Diurnas, 1 Noturnas
        int numero;
        const char* mostrado;
    };
    // Expected totals as the field prints them, with a decimal comma. Example 1 of each kind is
    // not in the table; the steps after the loop click those by object name.
    const Caso casos[] = {{0, 2, "44"}, {0, 3, "44"}, {0, 4, "40"},   {0, 5, "40"},
                          {1, 2, "38,5"}, {1, 3, "35"}, {1, 4, "35"}, {1, 5, "35"}};
    for (const Caso& c : casos) {
        // Examples are numbered from 1 but the array starts at 0, so {1, 2} clicks
        // rbExemplo[1][1].
        Clica(f->rbExemplo[c.tipo][c.numero - 1]);
        EXPECT_EQ(f->edCargaHoraria->text(), c.mostrado) << c.tipo << "/" << c.numero;
    }

    // Monday is 08:00-12:00 and 13:00-17:00, 8 hours. Five such days make 40, and Saturday morning
    // adds 4, which gives 44.
    Clica(f->findChild<QRadioButton*>("rb1Diurno44"));
    EXPECT_EQ(f->edCargaHoraria->text(), "44");
    EXPECT_EQ(f->findChild<TbsEdit*>("edE2Quinta")->text(), "13:00");
    Clica(f->btnGravar);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Operação concluída!"});
    EXPECT_EQ(Carga(), "44");
    // The save writes a row for each day of the week, including the blank Sunday.
    EXPECT_EQ(Linhas(), "7");
    EXPECT_EQ(Dia("Segunda"), "08:00-12:00|13:00-17:00");
    EXPECT_EQ(Dia("Sábado"), "08:00-12:00|-");
    EXPECT_EQ(Dia("Domingo"), "-|-");

    // The night example stores its clock hours with their fraction.
    SeamTeste().chamadas.clear();
    // 22:00-01:30 crosses midnight and counts 3.5 hours, and 02:30-06:00 counts another 3.5. A
    // full night is 7 hours, so 38,5 is five and a half nights.
    Clica(f->findChild<QRadioButton*>("rb1Noturno44"));
    EXPECT_EQ(f->edCargaHoraria->text(), "38,5");
    Clica(f->btnGravar);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Operação concluída!"});
    // The comparison is made in SQL, as a number, so it does not depend on how the fraction is
    // turned into text.
    EXPECT_EQ(Le("select count(*) from EMPREGADO where MATRICULA = 10 and CARGA_HORARIA_SEMANAL = 38.5"), "1");
    // Still 7 and not 14: a save replaces the stored week instead of adding to it.
    EXPECT_EQ(Linhas(), "7");
    EXPECT_EQ(Dia("Terça"), "22:00-01:30|02:30-06:00");

    // "Jornada atual" shows what is stored; a new dialog loads it too.
    Clica(f->findChild<QRadioButton*>("rb4Diurno40"));
    // The 40-hour example has just replaced the times on screen, so the 38,5 that returns has to
    // come from the stored week.
    Clica(f->rbJornadaAtual);
    EXPECT_EQ(f->edCargaHoraria->text(), "38,5");
    f.reset();
    auto g = AbreJornada<TfRegistrarJornada>("10");
    EXPECT_EQ(g->edCargaHoraria->text(), "38,5");
    // Horario takes the day, 0 for Sunday to 6 for Saturday, and the time within the day, 1 to 4.
    // (6, 2) is Saturday's first exit and (0, 1) Sunday's first entry.
    EXPECT_EQ(g->Horario(6, 2)->text(), "01:30");
    EXPECT_EQ(g->Horario(0, 1)->text(), "");
}

// Both refusals must happen before anything is written: no JORNADA rows appear and the weekly
// hours keep their starting value.
TEST_F(JanelaJornada, MaisDe44HorasOuTurnoIncompletoNaoGrava)
{
    auto f = AbreJornada<TfRegistrarJornada>("10");
    Clica(f->findChild<QRadioButton*>("rb1Diurno44"));
    // One hour on the free Sunday takes the 44-hour example to 45, just over the limit.
    f->Horario(0, 1)->setText("08:00");
    f->Horario(0, 2)->setText("09:00");
    Clica(f->btnGravar);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Carga horária superior a 44 horas semanais! Verifique."});
    // The refused total stays visible, and the focus goes to Monday's first entry because the
    // excess belongs to the week, not to a single field.
    EXPECT_EQ(f->edCargaHoraria->text(), "45");
    EXPECT_EQ(f->focusWidget(), f->findChild<TbsEdit*>("edE1Segunda"));
    EXPECT_EQ(Linhas(), "0");
    EXPECT_EQ(Carga(), "44");

    SeamTeste().chamadas.clear();
    f->Horario(0, 1)->clear();
    f->Horario(0, 2)->clear();
    // Sunday is blank again, so the week is within the limit and only Wednesday's second entry
    // without an exit can cause the refusal. The focus goes to the field that is missing.
    f->findChild<TbsEdit*>("edS2Quarta")->clear();
    Clica(f->btnGravar);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Entrada/Saída incompatíveis!"});
    EXPECT_EQ(f->focusWidget(), f->findChild<TbsEdit*>("edS2Quarta"));
    EXPECT_EQ(Linhas(), "0");
}

// Makes the database refuse a single day to show that a save is all or nothing, then deletes the
// surviving week.
TEST_F(JanelaJornada, FalhaNumDiaDesfazTudoEExcluirMantemACarga)
{
    auto f = AbreJornada<TfRegistrarJornada>("10");
    Clica(f->findChild<QRadioButton*>("rb4Diurno40"));
    Clica(f->btnGravar);
    ASSERT_EQ(Carga(), "40");
    ASSERT_EQ(Linhas(), "7");

    // The exception is committed in a transaction of its own before the trigger that raises it is
    // created.
    dac->StartUpdateTransaction();
    dac->ComandoExecute("create exception E_TESTE_JORNADA 'dia recusado'", "Update");
    dac->CommitUpdateTransaction();
    dac->StartUpdateTransaction();
    // The trigger acts on inserts of Wednesday only, so the save fails partway through the week,
    // with some of its work already done.
    dac->ComandoExecute("create trigger T_TESTE_JORNADA for JORNADA before insert as begin "
                        "if (new.DIA_SEMANA = 'Quarta') then exception E_TESTE_JORNADA; end",
                        "Update");
    dac->CommitUpdateTransaction();

    SeamTeste().chamadas.clear();
    Clica(f->findChild<QRadioButton*>("rb1Diurno44"));
    Clica(f->btnGravar);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Erro ao registrar Quarta!"});
    // Monday and Tuesday went with the rest: the previous week and its hours stay.
    EXPECT_EQ(Carga(), "40");
    EXPECT_EQ(Linhas(), "7");
    // Tells the two weeks apart: 14:00-18:00 comes from the stored 40-hour example, while the
    // refused 44-hour one has 13:00-17:00 and a Saturday morning.
    EXPECT_EQ(Dia("Segunda"), "08:00-12:00|14:00-18:00");
    EXPECT_EQ(Dia("Sábado"), "-|-");
    // The failed save must also end its transaction, not leave it open for the next command.
    EXPECT_FALSE(dac->ADUpdateTransaction->Active());

    // Excluir asks, deletes the week, keeps the weekly hours and shows the empty week.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrNo};
    Clica(f->btnExcluir);
    EXPECT_EQ(Linhas(), "7");
    ASSERT_FALSE(SeamTeste().chamadas.empty());
    EXPECT_EQ(SeamTeste().chamadas.front().texto, "Confirma a exclusão?");
    EXPECT_EQ(SeamTeste().chamadas.front().padrao, plat::mbYes);
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Linhas(), "0");
    EXPECT_EQ(Carga(), "40");
    EXPECT_EQ(f->Horario(1, 1)->text(), "");
    // The screen total drops to 0 with the blank week, while EMPREGADO keeps its 40.
    EXPECT_EQ(f->edCargaHoraria->text(), "0");
}

// The scale has no weekly pattern, so it is stored as one row under Domingo with 36 weekly hours,
// whatever the shift's start time.
TEST_F(JanelaJornada, Escala12x36GravaUmaLinhaDeDomingo)
{
    auto f = AbreJornada<TfRegistrarJornada1236>("10");
    EXPECT_EQ(f->windowTitle(), "Registrar Jornada (12x36)");
    EXPECT_EQ(f->rbExemplo[8]->text(), "Exemplo 9 (19:00 às 07:00)");

    // Here rbExemplo is a flat array from 0: index 2 is the third example, 07:00 to 19:00, and
    // index 8 is the ninth.
    Clica(f->rbExemplo[2]);
    EXPECT_EQ(f->edEntrada->text(), "07:00");
    EXPECT_EQ(f->edCargaHoraria->text(), "36");
    Clica(f->btnGravar);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Operação concluída!"});
    EXPECT_EQ(Carga(), "36");
    EXPECT_EQ(Linhas(), "1");
    // The unused second shift is written as 00:00-00:00, unlike the normal week, which leaves it
    // blank.
    EXPECT_EQ(Dia("Domingo"), "07:00-19:00|00:00-00:00");

    // Across midnight, over a normal week: the week goes, one row stays.
    f.reset();
    // Stores a normal week first, so that the next 12x36 save has seven rows to replace.
    auto n = AbreJornada<TfRegistrarJornada>("10");
    Clica(n->findChild<QRadioButton*>("rb1Diurno44"));
    Clica(n->btnGravar);
    ASSERT_EQ(Linhas(), "7");
    n.reset();
    f = AbreJornada<TfRegistrarJornada1236>("10");
    SeamTeste().chamadas.clear();
    // The exit is earlier than the entry, so it falls on the next day: 5 hours to midnight plus 7
    // make the required 12.
    f->edEntrada->setText("19:00");
    f->edSaida->setText("07:00");
    Clica(f->btnGravar);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Operação concluída!"});
    EXPECT_EQ(Linhas(), "1");
    EXPECT_EQ(Dia("Domingo"), "19:00-07:00|00:00-00:00");
    EXPECT_EQ(Carga(), "36");
}

TEST_F(JanelaJornada, Escala12x36MostraAEscalaGravadaEExcluirMantemACargaDaEscala)
{
    auto f = AbreJornada<TfRegistrarJornada1236>("10");
    Clica(f->rbExemplo[2]);
    Clica(f->btnGravar);
    ASSERT_EQ(Linhas(), "1");

    // A new dialog and "Jornada atual" show the stored shift.
    f.reset();
    // The reset destroys the old dialog first. Assignment alone would create the new one while the
    // old still existed.
    f = AbreJornada<TfRegistrarJornada1236>("10");
    EXPECT_EQ(f->edEntrada->text(), "07:00");
    EXPECT_EQ(f->edSaida->text(), "19:00");
    EXPECT_EQ(f->edCargaHoraria->text(), "36");
    // Moves the screen to 19:00 so that the return to 07:00 proves a read of the stored row.
    Clica(f->rbExemplo[8]);
    EXPECT_EQ(f->edEntrada->text(), "19:00");
    Clica(f->rbJornadaAtual);
    EXPECT_EQ(f->edEntrada->text(), "07:00");
    EXPECT_EQ(f->edSaida->text(), "19:00");

    // Excluir asks, deletes the row, keeps the weekly hours and shows the empty
    // shift with the weekly hours of the scale, not a sum of the empty shift.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrNo};
    Clica(f->btnExcluir);
    EXPECT_EQ(Linhas(), "1");
    ASSERT_FALSE(SeamTeste().chamadas.empty());
    EXPECT_EQ(SeamTeste().chamadas.front().texto, "Confirma a exclusão?");
    EXPECT_EQ(SeamTeste().chamadas.front().padrao, plat::mbYes);
    // Drops the first question, so that the final check can require exactly one message for the
    // confirmed deletion.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Linhas(), "0");
    EXPECT_EQ(Carga(), "36");
    EXPECT_EQ(f->edEntrada->text(), "");
    EXPECT_EQ(f->edSaida->text(), "");
    EXPECT_EQ(f->edCargaHoraria->text(), "36");
    // Only the question: the empty shift is not checked against the 12 hours.
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Confirma a exclusão?"});
}

// A shift must last exactly 12 hours or be entirely empty; other input is refused with nothing
// written.
TEST_F(JanelaJornada, Escala12x36ForaDasDozeHorasNaoGrava)
{
    auto f = AbreJornada<TfRegistrarJornada1236>("10");
    struct Caso {
        const char* entrada;
        const char* saida;
        const char* mensagem;
    };
    // 07:00 to 18:30 is 11.5 hours and 07:00 to 20:00 is 13, one case on each side of the limit.
    // The last case has no exit, so there is no length to measure and the pairing message comes
    // instead.
    const Caso casos[] = {
        {"07:00", "18:30", "Carga horária diária (11,5) inferior a 12 horas! Verifique."},
        {"07:00", "20:00", "Carga horária diária (13) superior a 12 horas! Verifique."},
        {"07:00", "", "Entrada/Saída incompatíveis!"},
    };
    for (const Caso& c : casos) {
        SeamTeste().chamadas.clear();
        f->edEntrada->setText(c.entrada);
        f->edSaida->setText(c.saida);
        Clica(f->btnGravar);
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{c.mensagem}) << c.saida;
        EXPECT_EQ(Linhas(), "0") << c.saida;
        EXPECT_EQ(Carga(), "44") << c.saida;
    }
    EXPECT_EQ(f->focusWidget(), f->edSaida);

    // Typed and left for the save: the hours are checked once.
    SeamTeste().chamadas.clear();
    f->edEntrada->setText("07:00");
    f->edSaida->clear();
    f->activateWindow();
    f->edSaida->setFocus();
    // Key events are used because setText would not reproduce a user leaving the field: the click
    // on the button takes the focus away and then saves. The digits 1830 must also come out as
    // 18:30.
    QTest::keyClicks(f->edSaida, "1830");
    Clica(f->btnGravar);
    EXPECT_EQ(f->edSaida->text(), "18:30");
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Carga horária diária (11,5) inferior a 12 horas! Verifique."});
    // A wrong length sends the focus to the entry, whereas a missing exit sends it to the exit
    // itself.
    EXPECT_EQ(f->focusWidget(), f->edEntrada);

    // Both empty: no shift, weekly hours 0 and one row.
    SeamTeste().chamadas.clear();
    f->edEntrada->clear();
    f->edSaida->clear();
    Clica(f->btnGravar);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Operação concluída!"});
    // An empty shift stores 0, not the 36 of the scale.
    EXPECT_EQ(Carga(), "0");
    EXPECT_EQ(Linhas(), "1");
    EXPECT_EQ(Dia("Domingo"), "-|00:00-00:00");
}

// Times typed and not saved are not thrown away by the close button or Esc: the
// question of the register windows, and each answer does what it says.
TEST_F(JanelaJornada, FecharComSemanaDigitadaPergunta)
{
    const QString pergunta = QString::fromUtf8("Deseja gravar as alterações?");
    // Nothing typed: it closes without a question.
    auto f = AbreJornada<TfRegistrarJornada>("10");
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());

    // Esc, Cancelar: the window and its week stay.
    f = AbreJornada<TfRegistrarJornada>("10");
    Clica(f->findChild<QRadioButton*>("rb1Diurno44"));
    SeamTeste().respostas = {plat::mrCancel};
    // The key goes to a time field this time, so Esc must reach the dialog from inside an edit
    // too.
    QTest::keyClick(f->Horario(1, 1), Qt::Key_Escape);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta});
    EXPECT_EQ(SeamTeste().chamadas.front().botoes, plat::mbYes | plat::mbNo | plat::mbCancel);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Horario(1, 1)->text(), "08:00");
    EXPECT_EQ(Linhas(), "0");

    // The close button, Não: closed, nothing written.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrNo};
    // This is the same window and the same unsaved week that Cancelar kept, so the question comes
    // again.
    f->close();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta});
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Linhas(), "0");

    // Sim: saved, then closed.
    f = AbreJornada<TfRegistrarJornada>("10");
    Clica(f->findChild<QRadioButton*>("rb4Diurno40"));
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList({pergunta, "Operação concluída!"}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Linhas(), "7");
    EXPECT_EQ(Carga(), "40");

    // Sim on a week its checks refuse: their message, and the window stays.
    f = AbreJornada<TfRegistrarJornada>("10");
    // An entry without an exit on Sunday makes the week invalid.
    f->Horario(0, 1)->setText("08:00");
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    f->close();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList({pergunta, "Entrada/Saída incompatíveis!"}));
    EXPECT_TRUE(f->isVisible());
    // Sunday's row is the blank one from the 40-hour week saved just before, untouched by the
    // refused save.
    EXPECT_EQ(Dia("Domingo"), "-|-");
}

TEST_F(JanelaJornada, FecharComEscala12x36DigitadaPergunta)
{
    const QString pergunta = QString::fromUtf8("Deseja gravar as alterações?");
    auto f = AbreJornada<TfRegistrarJornada1236>("10");
    f->edEntrada->setText("07:00");
    f->edSaida->setText("18:30");
    // Sim on a shift short of 12 hours: its message, the window stays.
    SeamTeste().respostas = {plat::mrYes};
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList({pergunta, "Carga horária diária (11,5) inferior a 12 horas! Verifique."}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Linhas(), "0");

    // Corrected, Sim: saved, then closed.
    f->edSaida->setText("19:00");
    // The window stayed open after the refusal, so only the exit had to change before the second
    // attempt.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    f->close();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList({pergunta, "Operação concluída!"}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Dia("Domingo"), "07:00-19:00|00:00-00:00");

    // Opened again and closed unchanged: no question.
    f = AbreJornada<TfRegistrarJornada1236>("10");
    // Times loaded from the database do not count as typed, so there is nothing to ask about.
    SeamTeste().chamadas.clear();
    f->close();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    EXPECT_FALSE(f->isVisible());
}
