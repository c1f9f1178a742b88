/*
 * Plays the user at the overtime and night premium windows: it clicks, types and leaves fields,
 * then compares the controls, the row being edited, the recorded messages and the row read back
 * from the database. A test opens a window, fills a new row through the small input helpers,
 * clicks btnSalvar or btnCancelar, and reads a saved row as one string. Leaving a field sets off
 * much of the filling and valuing, so the order of typing and leaving is part of what is tested.
 * The last fixture holds the window's month counts against those of the time card.
 */
#include "bancoponto.h"
#include "vidalaboral.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/janelas/uregistraradicionalnoturno.h"
#include "timekeeping/janelas/uregistrarhoraextra.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "core/dados/dataset.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
// Tab goes straight to w. It moves the focus on from whichever widget holds it, so w loses the
// focus only if it had it.
void Sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
// Types over what the field holds: with everything selected, the first character replaces the old
// text. An empty texto sends no key and leaves the old text in place. The field keeps the focus
// afterwards, so its leaving is a separate step (Sai, or the focus moving to another control).
void Digita(QLineEdit* e, const QString& texto)
{
    e->setFocus();
    e->selectAll();
    // The character travels as the event's text with no key code, so digits and the decimal comma
    // need no key mapping.
    for (QChar c : texto) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
void Escolhe(QComboBox* c, const QString& texto)
{
    // A text that is not in the list gives index -1, which clears the choice.
    c->setCurrentIndex(c->findText(texto));
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is raised by hand for the window to react.
    emit c->activated(c->currentIndex());
}
// Messages recorded so far. Tests that must see only the new ones clear chamadas first.
QStringList Mensagens() { return SeamTeste().Mensagens(); }

// Owns at most one window of each kind and destroys them before the base class takes down what it
// set up.
class JanelaRegistroHoras : public BancoPonto {
protected:
    void SetUp() override
    {
        BancoPonto::SetUp();
        // Cleared after the base set-up, so that a test's message checks start from nothing and no
        // answer is left queued.
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    void TearDown() override
    {
        // The fixed date outlives the window, so it is set back to 0 before the next test.
        DefineDataAtual(0);
        he.reset();
        an.reset();
        BancoPonto::TearDown();
    }
    // Creates, shows and hands over a window. Pending events are processed before it returns, so
    // the test meets a window that has already handled its showing.
    template <class T>
    std::unique_ptr<T> Abre()
    {
        std::unique_ptr<T> f(TfzForm::Cria<T>());
        f->Show();
        QCoreApplication::processEvents();
        return f;
    }
    // Reads the current row of the overtime window, including values not yet saved, which lets a
    // test check a calculation before btnSalvar. Without an open overtime window it gives 0.
    double Valor(const char* campo) const { return he ? he->DataSet()->FieldByName(campo)->AsFloat() : 0; }

    // Employee, date, period and hours typed as the user types them.
    void IncluiHoraExtra(const char* matricula, const char* data, const char* periodo, const char* horas)
    {
        // Leaves the row in insertion, unsaved: the caller decides between btnSalvar and
        // btnCancelar. The hours come last, when employee, day and period are known and the values
        // can be worked out.
        Clica(he->btnIncluir);
        Digita(he->edMatricula, matricula);
        Sai(he->edMatricula);
        Digita(he->edData, data);
        Sai(he->edData);
        // A new row starts with period D, so "D" is left alone and raises no activated signal; "N"
        // is chosen as a user would.
        if (QString::fromLatin1(periodo) != he->edPeriodo->currentText()) Escolhe(he->edPeriodo, periodo);
        Digita(he->edQtHoras, horas);
        Sai(he->edQtHoras);
    }
    // Joins the saved row into one string: rest day flag, weekday, year/month,
    // Sundays/holidays/working days, hourly wage, overtime %, night hours, value, reflex and
    // OJ394. The casts fix two decimals with a point, unlike the comma on screen. A null column
    // makes the whole string null. The employee is not in the filter, so a test should keep one
    // row per date and period.
    QString LinhaHoraExtra(const char* data, const char* periodo)
    {
        return Le(QStringLiteral("select IC_FERIADO || ';' || trim(DIA_SEMANA) || ';' || ANO || '/' || MES || ';' || "
                                 "QT_DOMINGOS_MES || '/' || QT_FERIADOS_MES || '/' || QT_DIAS_UTEIS_MES || ';' || "
                                 "cast(SALARIO_HORA as numeric(18,2)) || ';' || cast(PC_ADICIONAL as numeric(18,2)) || "
                                 "';' || cast(QT_HORAS_NOTURNAS as numeric(18,2)) || ';' || "
                                 "cast(VR_HORAS as numeric(18,2)) || ';' || cast(VR_REFLEXO_DSR as numeric(18,2)) || "
                                 "';' || OJ394 from HORA_EXTRA where DATA = '%1' and PERIODO = '%2'")
                      .arg(QString::fromLatin1(data), QString::fromLatin1(periodo)));
    }
    // Same idea for the night premium, found by its full key: Sundays/holidays/working days,
    // hourly wage, hours typed, reduced night hours, premium, reflex and OJ394.
    QString LinhaAdicional(int matricula, int ano, int mes)
    {
        return Le(QStringLiteral("select QT_DOMINGOS_MES || '/' || QT_FERIADOS_MES || '/' || QT_DIAS_UTEIS_MES || ';' "
                                 "|| cast(SALARIO_HORA as numeric(18,2)) || ';' || cast(QT_HORAS as numeric(18,2)) || "
                                 "';' || cast(QT_HORAS_NOTURNAS as numeric(18,2)) || ';' || "
                                 "cast(VR_ADICIONAL as numeric(18,2)) || ';' || cast(VR_REFLEXO_DSR as numeric(18,2)) "
                                 "|| ';' || OJ394 from ADICIONAL_NOTURNO where MATRICULA = %1 and ANO = %2 and MES = %3")
                      .arg(matricula)
                      .arg(ano)
                      .arg(mes));
    }

    std::unique_ptr<TfRegistrarHoraExtra> he;
    std::unique_ptr<TfRegistrarAdicionalNoturno> an;
};

} // namespace

// On the Registro tab of both registers no label, note or box lies over another:
// the OJ 394 row holds its label, its list and its note, and the check box below it
// a line of its own.
TEST_F(JanelaRegistroHoras, CamposDoRegistroNaoSeSobrepoem)
{
    he = Abre<TfRegistrarHoraExtra>();
    an = Abre<TfRegistrarAdicionalNoturno>();
    // The list type is spelled out because the two pointers differ in type and share only this
    // base.
    for (TfRegistroEmpregado* f : std::initializer_list<TfRegistroEmpregado*>{he.get(), an.get()}) {
        SCOPED_TRACE(f->objectName().toStdString());
        f->resize(1000, 700);
        Clica(f->btnIncluir);
        QCoreApplication::processEvents();
        QList<QWidget*> controles;
        // Direct children only: geometry() is relative to the parent, so rectangles can be
        // compared only between siblings. Hidden controls are left out, as they may share a place
        // with visible ones.
        for (QWidget* w : f->pnlRegistro->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                                   qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)))
                controles << w;
        // Guards against an empty pass: with no controls found, the loops below would compare
        // nothing and succeed.
        ASSERT_GT(controles.size(), 10);
        // Starting j after i compares a pair once and never a control with itself.
        for (int i = 0; i < controles.size(); ++i)
            for (int j = i + 1; j < controles.size(); ++j)
                EXPECT_FALSE(controles[i]->geometry().intersects(controles[j]->geometry()))
                    << controles[i]->objectName().toStdString() << " "
                    << (qobject_cast<QLabel*>(controles[i]) ? qobject_cast<QLabel*>(controles[i])->text() : QString())
                           .toStdString()
                    << " x " << controles[j]->objectName().toStdString() << " "
                    << (qobject_cast<QLabel*>(controles[j]) ? qobject_cast<QLabel*>(controles[j])->text() : QString())
                           .toStdString();
        Clica(f->btnCancelar);
    }
}

TEST_F(JanelaRegistroHoras, HoraExtraDoDiaComReflexo)
{
    he = Abre<TfRegistrarHoraExtra>();
    EXPECT_EQ(he->windowTitle(), "Registrar Hora Extra");
    EXPECT_EQ(he->HelpContext, 280);
    EXPECT_EQ(he->KeyNames(), "MATRICULA;DATA;PERIODO");

    Clica(he->btnIncluir);
    // Two defaults in one check: period "D" and OJ394 "1".
    EXPECT_EQ(he->edPeriodo->currentText() + he->edOJ394->currentText(), "D1");
    EXPECT_DOUBLE_EQ(Valor("PC_ADICIONAL"), 50);
    EXPECT_TRUE(he->chkHoraExtraHabitual->isChecked());
    // The night percentage is open only for period N; the night row further down finds it enabled.
    EXPECT_FALSE(he->edPcNoturno->isEnabled());
    Clica(he->btnCancelar);

    // Wednesday 14/06/2023, a working day of employee 10: 2 h at 50 % of 10,00.
    IncluiHoraExtra("10", "14062023", "D", "2");
    EXPECT_EQ(he->edNoEmpregado->text(), "Ana");
    EXPECT_EQ(he->edDiaSemana->text(), "Quarta");
    EXPECT_DOUBLE_EQ(Valor("VR_HORAS"), 30);
    // The month's 4 Sundays and 1 holiday over its 25 working days: 30 x 5 / 25 = 6.
    EXPECT_DOUBLE_EQ(Valor("VR_REFLEXO_DSR"), 6);
    // Occasional overtime carries no reflex; ticked again, it does.
    Clica(he->chkHoraExtraHabitual);
    // The tick acts at once on the row being edited, before any save, and takes OJ394 to 0 along
    // with the reflex.
    EXPECT_DOUBLE_EQ(Valor("VR_REFLEXO_DSR"), 0);
    EXPECT_EQ(he->edOJ394->currentText(), "0");
    // Ticked back so that the row saved below carries the 6,00 again.
    Clica(he->chkHoraExtraHabitual);
    Clica(he->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(LinhaHoraExtra("2023-06-14", "D"), "N;Quarta;2023/6;4/1/25;10.00;50.00;0.00;30.00;6.00;1");

    // At night: 1 h makes 1,14 night hours with 20 % more.
    IncluiHoraExtra("10", "14062023", "N", "1");
    EXPECT_TRUE(he->edPcNoturno->isEnabled());
    Clica(he->btnSalvar);
    // The night hours are rounded before they are multiplied: 1 x 8 / 7 = 1,14, then 1,14 x 10 x
    // 1,5 x 1,2 = 20,52, where the unrounded figure would give 20,57. Reflex: 20,52 x 5 / 25 =
    // 4,10.
    EXPECT_EQ(LinhaHoraExtra("2023-06-14", "N"), "N;Quarta;2023/6;4/1/25;10.00;50.00;1.14;20.52;4.10;1");

    // Saturday has no planned work: a rest day, 100 %. Half an hour carries no reflex.
    IncluiHoraExtra("10", "17062023", "D", "0,5");
    EXPECT_EQ(he->edIcFeriado->text(), "S");
    Clica(he->btnSalvar);
    // 0,5 x 10 x 2 = 10,00. The reflex would be 2,00, but the half hour rounds to zero hours, so
    // both the reflex and OJ394 are 0.
    EXPECT_EQ(LinhaHoraExtra("2023-06-17", "D"), "S;Sábado;2023/6;4/1/25;10.00;100.00;0.00;10.00;0.00;0");

    // Browsing shows the habitual box as the row's reflex says.
    ASSERT_TRUE(he->DataSet()->Locate("DATA;PERIODO", QVariantList{EncodeDate(2023, 6, 14), "D"}));
    EXPECT_TRUE(he->chkHoraExtraHabitual->isChecked());
    ASSERT_TRUE(he->DataSet()->Locate("DATA;PERIODO", QVariantList{EncodeDate(2023, 6, 17), "D"}));
    // A new row starts with the box ticked, so a clear box on this row comes from its stored
    // reflex of 0.
    EXPECT_FALSE(he->chkHoraExtraHabitual->isChecked());

    // The same key twice.
    IncluiHoraExtra("10", "14062023", "D", "3");
    // Employee, date and period form the key; the different hours do not make it another row.
    Clica(he->btnSalvar);
    EXPECT_TRUE(Mensagens().contains("Registro duplicado!")) << Mensagens().join("|").toStdString();
    Clica(he->btnCancelar);
    // The refused 3 hours left the first row as it was.
    EXPECT_EQ(LinhaHoraExtra("2023-06-14", "D"), "N;Quarta;2023/6;4/1/25;10.00;50.00;0.00;30.00;6.00;1");

    // Deleted after the question.
    ASSERT_TRUE(he->DataSet()->Locate("DATA;PERIODO", QVariantList{EncodeDate(2023, 6, 17), "D"}));
    // The answer is queued before the click, since the question is asked while btnExcluir is being
    // handled.
    SeamTeste().respostas = {plat::mrYes};
    Clica(he->btnExcluir);
    EXPECT_EQ(Le("select count(*) from HORA_EXTRA where DATA = '2023-06-17'"), "0");
}

// Employee 12 on a Sunday, first by day and then switched to night within the same unsaved row, so
// the values must follow the change of period.
TEST_F(JanelaRegistroHoras, HoraExtraDomingoNaEscala12x36)
{
    he = Abre<TfRegistrarHoraExtra>();
    // Sunday 18/06 is no holiday, but the weekly rest: 100 %, and "Feriado ou Folga".
    IncluiHoraExtra("12", "18062023", "D", "2,5");
    EXPECT_EQ(he->edIcFeriado->text(), "S");
    EXPECT_DOUBLE_EQ(Valor("PC_ADICIONAL"), 100);
    EXPECT_DOUBLE_EQ(Valor("VR_HORAS"), 50);
    EXPECT_DOUBLE_EQ(Valor("VR_REFLEXO_DSR"), 10);
    Escolhe(he->edPeriodo, "N");
    EXPECT_DOUBLE_EQ(Valor("PC_NOTURNO"), 20);
    Sai(he->edQtHoras);
    // The field must hold the focus for the Tab to count as leaving it.
    he->edQtHoras->setFocus();
    Sai(he->edQtHoras);
    Clica(he->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    // 2,5 x 8 / 7 = 2,86 night hours; 2,86 x 10 x 2 x 1,2 = 68,64; reflex 68,64 x 5 / 25 = 13,73.
    EXPECT_EQ(LinhaHoraExtra("2023-06-18", "N"), "S;Domingo;2023/6;4/1/25;10.00;100.00;2.86;68.64;13.73;1");
}

// Checks both sides of the limit: 02/04/2013 is refused and 03/04/2013 is accepted.
TEST_F(JanelaRegistroHoras, HoraExtraRecusaDataAnteriorAEmendaESalvaODiaQueFicou)
{
    he = Abre<TfRegistrarHoraExtra>();
    for (const char* data : {"31032013", "02042013"}) {
        SCOPED_TRACE(data);
        // Without this the second date would find the message left by the first and pass on it.
        SeamTeste().chamadas.clear();
        IncluiHoraExtra("10", data, "D", "2");
        EXPECT_TRUE(Mensagens().contains("Data inconsistente com a PEC 66/2012!"))
            << Mensagens().join("|").toStdString();
        Clica(he->btnSalvar);
        // Still inserting: the save was refused and the typed row was neither written nor thrown
        // away.
        EXPECT_EQ(he->DataSet()->State(), dsInsert);
        Clica(he->btnCancelar);
    }
    EXPECT_EQ(Le("select count(*) from HORA_EXTRA"), "0");
    SeamTeste().chamadas.clear();
    IncluiHoraExtra("10", "03042013", "D", "2");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    Clica(he->btnCancelar);

    // The date changed after the hours were left: the row keeps the new day's
    // wage and month, and the values are those of that day.
    IncluiHoraExtra("10", "14062023", "D", "2");
    // No Tab follows: the date field still has the focus when btnSalvar is clicked, so saving must
    // itself take in the new day.
    Digita(he->edData, "02122024");
    Clica(he->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    // 2 x 12 x 1,5 = 36,00 and 36 x (5 + 1) / 25 = 8,64. June's wage of 10 and its 4/1/25 would
    // give 30,00 and 6,00.
    EXPECT_EQ(LinhaHoraExtra("2024-12-02", "D"), "N;Segunda;2024/12;5/1/25;12.00;50.00;0.00;36.00;8.64;1");
}

// The date typed before the employee: the day is read again for the employee
// chosen, whose wage, schedule and municipality's holidays it needs.
TEST_F(JanelaRegistroHoras, HoraExtraComEmpregadoDepoisDaData)
{
    he = Abre<TfRegistrarHoraExtra>();
    Clica(he->btnIncluir);
    Digita(he->edData, "14062023");
    Sai(he->edData);
    Digita(he->edQtHoras, "2");
    Sai(he->edQtHoras);
    // With no employee there is no wage to read yet, though date and hours are already in.
    EXPECT_DOUBLE_EQ(Valor("SALARIO_HORA"), 0);
    Digita(he->edMatricula, "10");
    Sai(he->edMatricula);
    EXPECT_DOUBLE_EQ(Valor("SALARIO_HORA"), 10);
    // The 2 hours typed earlier are valued when the employee is left, without going back to the
    // hours field.
    EXPECT_DOUBLE_EQ(Valor("VR_HORAS"), 30);
    Clica(he->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(LinhaHoraExtra("2023-06-14", "D"), "N;Quarta;2023/6;4/1/25;10.00;50.00;0.00;30.00;6.00;1");

    // Another employee typed over the first, straight before saving.
    Clica(he->btnIncluir);
    Digita(he->edMatricula, "10");
    Sai(he->edMatricula);
    Digita(he->edData, "18062023");
    Sai(he->edData);
    Digita(he->edQtHoras, "1");
    Sai(he->edQtHoras);
    EXPECT_EQ(he->edIcFeriado->text(), "S");   // Sunday, employee 10's rest day
    // The number is typed but not left, so the save has to settle the new employee first.
    Digita(he->edMatricula, "12");
    Clica(he->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    // Checked apart because LinhaHoraExtra does not look at the employee.
    EXPECT_EQ(Le("select MATRICULA from HORA_EXTRA where DATA = '2023-06-18'"), "12");
    EXPECT_EQ(LinhaHoraExtra("2023-06-18", "D"), "S;Domingo;2023/6;4/1/25;10.00;100.00;0.00;20.00;4.00;1");
}

// Rows are written by SQL, so the test depends only on listing and filters. Employee 12 is set to
// 'D' to drop out when only active ones are wanted.
TEST_F(JanelaRegistroHoras, FiltroAtivosSobreviveAReabertura)
{
    Executa({"update EMPREGADO set SITUACAO = 'D' where MATRICULA = 12",
             "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, VR_HORAS, VR_REFLEXO_DSR, OJ394) values "
             "(10, '14.06.2023', 'D', 30, 6, '1')",
             "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, VR_HORAS, VR_REFLEXO_DSR, OJ394) values "
             "(12, '18.06.2023', 'D', 50, 10, '1')",
             "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, VR_HORAS, VR_REFLEXO_DSR, OJ394) values "
             "(10, '14.06.1999', 'D', 30, 6, '1')"});
    he = Abre<TfRegistrarHoraExtra>();
    // From 01/01/2000 on: the row of 1999 is not listed.
    EXPECT_EQ(he->DataSet()->RecordCount(), 2);
    // Value plus reflex, 30 + 6: the window opens on employee 10's row.
    EXPECT_DOUBLE_EQ(Valor("VR_TOTAL"), 36);
    he->chkApenasAtivos->click();
    EXPECT_EQ(he->DataSet()->RecordCount(), 1);
    he.reset();
    // Runs any deletion the closed window left pending, so the next one opens with nothing of it
    // remaining. The tick found afterwards was therefore kept outside the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    he = Abre<TfRegistrarHoraExtra>();
    EXPECT_TRUE(he->chkApenasAtivos->isChecked());
    EXPECT_EQ(he->DataSet()->RecordCount(), 1);
    // The filter page is brought to the front first, since a field on a hidden page cannot take
    // the focus.
    he->RzPageFiltros->setCurrentWidget(he->tabFiltros);
    Digita(he->edDataF, "01011990");
    Sai(he->edDataF);
    // The earlier start date lets in the 1999 row while the active filter still holds back
    // employee 12: both rows are employee 10's.
    EXPECT_EQ(he->DataSet()->RecordCount(), 2);
}

TEST_F(JanelaRegistroHoras, AdicionalNoturnoRecalculaOMesAoSalvar)
{
    // Fixes today's date, from which a new row takes its month and year, 12/2023.
    DefineDataAtual(EncodeDate(2023, 12, 15));
    an = Abre<TfRegistrarAdicionalNoturno>();
    EXPECT_EQ(an->windowTitle(), "Registrar Adicional Noturno");
    EXPECT_EQ(an->HelpContext, 300);
    EXPECT_EQ(an->KeyNames(), "MATRICULA;ANO;MES");

    Clica(an->btnIncluir);
    EXPECT_EQ(an->edMes->text() + "/" + an->edAno->text(), "12/2023");
    EXPECT_EQ(an->edOJ394->currentText(), "1");
    EXPECT_FALSE(an->chkNaoCalcularDSR->isChecked());
    Digita(an->edMatricula, "10");
    Sai(an->edMatricula);
    // Employee 10 works by day: no hours proposed, the box stays clear.
    EXPECT_FALSE(an->chkNaoCalcularDSR->isChecked());
    Sai(an->edAno);
    // The year is left with December; the month is changed afterwards.
    Digita(an->edMes, "6");
    Digita(an->edQtHoras, "10");
    Sai(an->edQtHoras);
    Clica(an->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    // 10 x 8 / 7 = 11,43; 11,43 x 10 x 0,20 = 22,86; 22,86 x 5 / 25 = 4,57. December 2023 has 5
    // Sundays, so the 4 shows that June was read on saving.
    EXPECT_EQ(LinhaAdicional(10, 2023, 6), "4/1/25;10.00;10.00;11.43;22.86;4.57;1");

    // Changing a row with a reflex keeps the reflex.
    Clica(an->btnAlterar);
    EXPECT_FALSE(an->chkNaoCalcularDSR->isChecked());
    // Saved with no field touched: the row must come out identical.
    Clica(an->btnSalvar);
    EXPECT_EQ(LinhaAdicional(10, 2023, 6), "4/1/25;10.00;10.00;11.43;22.86;4.57;1");

    // The same month twice.
    Clica(an->btnIncluir);
    Digita(an->edMatricula, "10");
    Sai(an->edMatricula);
    Digita(an->edMes, "6");
    Digita(an->edAno, "2023");
    Sai(an->edAno);
    Digita(an->edQtHoras, "5");
    Sai(an->edQtHoras);
    Clica(an->btnSalvar);
    EXPECT_TRUE(Mensagens().contains("Registro duplicado!")) << Mensagens().join("|").toStdString();
    Clica(an->btnCancelar);

    // March 2013 comes before the amendment.
    SeamTeste().chamadas.clear();
    Clica(an->btnIncluir);
    Digita(an->edMatricula, "10");
    Sai(an->edMatricula);
    Digita(an->edMes, "3");
    Digita(an->edAno, "2013");
    Sai(an->edAno);
    EXPECT_EQ(Mensagens(), QStringList{"Mês ou Ano inconsistente com a PEC 66/2012"});
    Digita(an->edQtHoras, "5");
    // Cleared again so that the next check sees only what btnSalvar reports, not the message given
    // on leaving the year.
    SeamTeste().chamadas.clear();
    Clica(an->btnSalvar);
    EXPECT_FALSE(Mensagens().isEmpty());
    EXPECT_EQ(an->DataSet()->State(), dsInsert);
    Clica(an->btnCancelar);
    // Only the June row exists: neither the duplicate nor March 2013 was written.
    EXPECT_EQ(Le("select count(*) from ADICIONAL_NOTURNO"), "1");
}

TEST_F(JanelaRegistroHoras, AdicionalNoturnoPropostoPelaJornadaMenosAsFaltas)
{
    // Employee 13 works 20:00-00:00 Segunda to Sexta (2 night hours a day) and
    // missed 12 and 13/06/2023.
    QStringList sqls = {
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, CARGA_HORARIA_SEMANAL, "
        "SITUACAO) values (13, 'Dora', 1, 1, '01.02.2023', 44, 'A')",
        "insert into ALTERACAO_SALARIAL values (13, '01.02.2023', 2023, 2, 2200)",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (13, '12.06.2023', 'N', "
        "'N', 0)",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (13, '13.06.2023', 'N', "
        "'N', 0)",
    };
    // The shift ends at 00:00, midnight of the next day, so its part after 22:00 is 2 hours. The
    // names go through fromUtf8 because "Terça" has an accent.
    for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
        sqls << QStringLiteral("insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (13, '%1', "
                               "'20:00', '00:00')")
                    .arg(QString::fromUtf8(dia));
    Executa(sqls);
    DefineDataAtual(EncodeDate(2023, 7, 5));
    an = Abre<TfRegistrarAdicionalNoturno>();
    Clica(an->btnIncluir);
    Digita(an->edMatricula, "13");
    Sai(an->edMatricula);
    // Proposing hours ticks the box, so the row is saved without reflex unless the user clears it.
    EXPECT_TRUE(an->chkNaoCalcularDSR->isChecked());
    // For July, the month proposed from the fixed date, there is no absence and the 50 hours stand
    // whole.
    EXPECT_DOUBLE_EQ(an->DataSet()->FieldByName("QT_HORAS")->AsFloat(), 50);
    Digita(an->edMes, "6");
    Digita(an->edAno, "2023");
    Sai(an->edAno);
    // 44 planned, 4 on the absence days: 0,91 of 50.
    EXPECT_DOUBLE_EQ(an->DataSet()->FieldByName("QT_HORAS")->AsFloat(), 45.5);
    // Entering and leaving the field accepts the proposed hours without retyping them.
    an->edQtHoras->setFocus();
    Sai(an->edQtHoras);
    Clica(an->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    // 45,50 x 8 / 7 = 52,00 and 52 x 10 x 0,20 = 104,00. The factor was rounded first: 40 / 44
    // unrounded would propose 45,45.
    EXPECT_EQ(LinhaAdicional(13, 2023, 6), "4/1/25;10.00;45.50;52.00;104.00;0.00;0");
}

// On the 12x36 shift (Carla, 19:00-07:00) the proposal is the month's shifts, each
// with its 7 hours from 22:00 to 05:00: July 2023 16 shifts, June 15 less the one
// missed on the 12th.
TEST_F(JanelaRegistroHoras, AdicionalNoturnoPropostoPelosTurnosDaEscala12x36)
{
    Executa({"insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (12, "
             "'12.06.2023', 'N', 'N', 0)"});
    DefineDataAtual(EncodeDate(2023, 7, 5));
    an = Abre<TfRegistrarAdicionalNoturno>();
    Clica(an->btnIncluir);
    Digita(an->edMatricula, "12");
    Sai(an->edMatricula);
    EXPECT_TRUE(an->chkNaoCalcularDSR->isChecked());
    // 16 shifts x 7 hours.
    EXPECT_DOUBLE_EQ(an->DataSet()->FieldByName("QT_HORAS")->AsFloat(), 112);
    Digita(an->edMes, "6");
    Digita(an->edAno, "2023");
    Sai(an->edAno);
    EXPECT_DOUBLE_EQ(an->DataSet()->FieldByName("QT_HORAS")->AsFloat(), 98);
    an->edQtHoras->setFocus();
    Sai(an->edQtHoras);
    Clica(an->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    // 14 shifts x 7 = 98 hours, which make 98 x 8 / 7 = 112 reduced hours, and 112 x 10 x 0,20 =
    // 224,00.
    EXPECT_EQ(LinhaAdicional(12, 2023, 6), "4/1/25;10.00;98.00;112.00;224.00;0.00;0");
}

// The proposal counts only the days due in June 2023 to an employee admitted on
// 16/06: Carla on the 12x36 shift has 15 days, 8 shifts, 56 hours; Dora, 20:00-00:00
// Monday to Friday (2 night hours, 50 a month, 44 planned in June), has 11
// weekdays, 22 hours: round2(22/44) = 0,50 of 50.
TEST_F(JanelaRegistroHoras, AdicionalNoturnoPropostoSoNosDiasDevidos)
{
    QStringList sqls = {
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, CARGA_HORARIA_SEMANAL, "
        "SITUACAO) values (13, 'Dora', 1, 1, '16.06.2023', 44, 'A')",
        "insert into ALTERACAO_SALARIAL values (13, '16.06.2023', 2023, 6, 2200)",
        "update EMPREGADO set DT_ADMISSAO = '16.06.2023' where MATRICULA = 12",
    };
    for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
        sqls << QStringLiteral("insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (13, '%1', "
                               "'20:00', '00:00')")
                    .arg(QString::fromUtf8(dia));
    Executa(sqls);
    DefineDataAtual(EncodeDate(2023, 7, 5));
    an = Abre<TfRegistrarAdicionalNoturno>();
    // One window serves both employees; cancelling at the end of a turn lets the next start from a
    // fresh row, and nothing is saved.
    for (const auto& [matricula, horas] : {std::pair{"12", 56.0}, std::pair{"13", 25.0}}) {
        SCOPED_TRACE(matricula);
        Clica(an->btnIncluir);
        Digita(an->edMatricula, matricula);
        Sai(an->edMatricula);
        Digita(an->edMes, "6");
        Digita(an->edAno, "2023");
        Sai(an->edAno);
        EXPECT_DOUBLE_EQ(an->DataSet()->FieldByName("QT_HORAS")->AsFloat(), horas);
        Clica(an->btnCancelar);
    }
}

// The month is typed after the year, as the tab order goes: the Sundays and
// holidays shown, the reflex and the row saved are the month's, counted as the time
// card counts them. 12/10/2025 falls on a Sunday: October has 4 Sundays, no other
// holiday and 27 working days. Opened in December (the proposed month, with 25/12)
// the window used to show December's 4/1/26 and a reflex of 20,78 x 5 / 26 = 4,00
// for October. 1.518,00 for 44 hours (6,90 an hour), 13,18 night hours: 15,06
// reduced hours, 20,78 at 20 %, reflex 20,78 x 4 / 27 = 3,08.
class AdicionalNoturnoVidaLaboral : public VidaLaboral {
protected:
    void SetUp() override
    {
        InicializaPastas();
        DefineRzPreferences();
        DefineUxPreferences();
        VidaLaboral::SetUp();
        // A fatal assertion in the base set-up ends only that function, so the return keeps the
        // inserts from running on a database that is not ready.
        if (HasFatalFailure()) return;
        // Saturday and Sunday are entered without times, which marks them as days off in the
        // schedule.
        Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
                 "SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO, DIA_REPOUSO_REMUNERADO) values (70, 'Olga', 1, 1, "
                 "'01.01.2025', '01.01.2025', 1518, 44, 'A', 'Domingo')",
                 "insert into ALTERACAO_SALARIAL values (70, '01.01.2025', 2025, 1, 1518)",
                 "insert into JORNADA (MATRICULA, DIA_SEMANA) values (70, 'Domingo')",
                 "insert into JORNADA (MATRICULA, DIA_SEMANA) values (70, 'Sábado')"});
        QStringList dias;
        for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
            dias << QStringLiteral("insert into JORNADA values (70, '%1', '08:00', '12:00', '13:00', '17:00')")
                        .arg(QString::fromUtf8(dia));
        Executa(dias);
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        // The window is destroyed first, then the MDI area is cleared, and last any deletions
        // still pending are run.
        an.reset();
        TfzForm::DefineAreaMdi(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::unique_ptr<TfRegistrarAdicionalNoturno> an;
};

TEST_F(AdicionalNoturnoVidaLaboral, MesDigitadoDepoisDoAnoContaOsSeusFeriados)
{
    TCartaoPontoNormal cartao(*dac);
    // The card needs an accepted employee before it counts the month, so the test stops if this
    // one is refused.
    ASSERT_EQ(cartao.VerificaEmpregado("70").Situacao, TCartaoPontoNormal::TSituacaoEmpregado::Aceito);
    cartao.ApuraDiasMes(10, 2025);
    const QString doCartao = QStringLiteral("%1/%2/%3").arg(cartao.prvQtDomingos).arg(cartao.prvQtFeriados).arg(
        cartao.prvQtDiasUteis);
    // Pins the reference itself; otherwise card and window could agree on the same wrong counts.
    ASSERT_EQ(doCartao, "4/0/27");

    DefineDataAtual(EncodeDate(2025, 12, 15));
    an.reset(TfzForm::Cria<TfRegistrarAdicionalNoturno>());
    an->Show();
    QCoreApplication::processEvents();
    Clica(an->btnIncluir);
    Digita(an->edMatricula, "70");
    Sai(an->edMatricula);
    // The year is left while the month is still December, so December's counts are in place when
    // 10 is typed.
    Sai(an->edAno);
    Digita(an->edMes, "10");
    Sai(an->edMes);
    Digita(an->edQtHoras, "13,18");
    Sai(an->edQtHoras);
    EXPECT_EQ(an->edQtDomingosMes->text() + "/" + an->edQtFeriadosMes->text() + "/" + an->edQtDiasUteisMes->text(),
              doCartao);
    EXPECT_EQ(an->edVrAdicional->text() + ";" + an->edVrReflexoDSR->text(), "20,78;3,08");

    // Changing the month after the hours reads the new month and values it again:
    // November 2025 has 5 Sundays and 2 holidays on other days (15/11 a Saturday,
    // 20/11 a Thursday), 23 working days: 20,78 x 7 / 23 = 6,32.
    Digita(an->edMes, "11");
    Sai(an->edMes);
    EXPECT_EQ(an->edQtDomingosMes->text() + "/" + an->edQtFeriadosMes->text() + "/" + an->edQtDiasUteisMes->text(),
              "5/2/23");
    EXPECT_EQ(an->edVrReflexoDSR->text(), "6,32");
    // Back to October, so the saved row shows that November's 5/2/23 and 6,32 were replaced once
    // more.
    Digita(an->edMes, "10");
    Sai(an->edMes);
    Clica(an->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(dac->ComandoSelect("select QT_DOMINGOS_MES || '/' || QT_FERIADOS_MES || '/' || QT_DIAS_UTEIS_MES || "
                                 "';' || cast(VR_ADICIONAL as numeric(18,2)) || ';' || "
                                 "cast(VR_REFLEXO_DSR as numeric(18,2)) from ADICIONAL_NOTURNO where MATRICULA = 70 "
                                 "and ANO = 2025 and MES = 10",
                                 "Default")
                  .trimmed(),
              "4/0/27;20.78;3.08");
}
