/*
 * Drives the 12x36 lateness window through its own handlers over the test database, then checks
 * the grid, the header boxes, the messages, the stored rows and the spreadsheet. Input goes in a
 * fixed order: employee, month and year, then the first work day, since a month not yet saved
 * stays empty until that day is known. After that, a day is opened, its one pair of times changed
 * and registered, and a button posts, saves, deletes or exports the result. Dialogs are answered
 * from a shared queue and logged in a shared list, so an answer has to be queued before the call
 * that asks for it.
 */
#include "bancoponto.h"
#include "leplanilha.h"
#include "timekeeping/janelas/uapurarhorasatraso1236.h"
#include "timekeeping/janelasponto.h"
#include "registers/janelas/editbotao.h"
#include "registers/tabelas/uregistrarjornada1236.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

namespace {

// The day comes first and June 2023 is assumed, so D(3) is 3 June 2023 and D(10, 7) is 10 July
// 2023.
TDateTime D(int dia, int mes = 6, int ano = 2023) { return EncodeDate(ano, mes, dia); }

// Employee 12 of BancoPonto ("Carla", 2.200,00, shift 19:00-07:00). June 2023 from
// the 1st: work on the odd days, São João (the 24th) a rest day of the turn: 15
// shifts, 180,00 h.
class JanelaAtraso1236 : public BancoPonto {
protected:
    // The dialog log and the queued answers are reached through a shared accessor, so both are
    // emptied here; leftovers would answer or be counted in the next test.
    void SetUp() override
    {
        BancoPonto::SetUp();
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    // The window goes before the base fixture is taken down, so it never outlives the set-up it
    // was created under. The modal hook must be removed as well: a test may install a lambda that
    // holds a reference to one of its local variables.
    void TearDown() override
    {
        DefineDataAtual(0);
        DefineExibidorModal(nullptr);
        f.reset();
        BancoPonto::TearDown();
    }

    // The date is pinned before the window is created, so nothing the window reads from it depends
    // on the day the tests run. A second call replaces the window of the first.
    void Abre()
    {
        DefineDataAtual(D(10, 7));
        f.reset(TfzForm::Cria<TfApurarHorasAtraso1236>());
        f->Show();
        QCoreApplication::processEvents();
    }
    // Setting the text moves no focus, so the exit handler is called by hand; it is what looks the
    // employee up and may refuse the number or ask a question.
    void Empregado(const QString& matricula)
    {
        f->edMatricula->setText(matricula);
        f->edMatriculaExit();
    }
    // The month is set first, so for a moment the boxes hold the new month with the old year; the
    // exit call comes once the pair is complete.
    void Mes(int mes, int ano)
    {
        f->edMes->setValue(mes);
        f->edAno->setValue(ano);
        f->edAnoExit();
    }
    void PrimeiroDia(const QString& data)
    {
        f->edPrimeiroDiaTrabalho->setText(data);
        f->edPrimeiroDiaTrabalhoExit();
    }
    // Employee 12's June built from the 1st.
    void AbreJunho()
    {
        // The first work day goes in last because Mes, with that box still empty, builds no days.
        Abre();
        Empregado("12");
        Mes(6, 2023);
        SeamTeste().chamadas.clear();   // the box's required-field message
        PrimeiroDia("01/06/2023");
    }
    // This is the card's own dataset, not a copy: moving its cursor here also chooses the day that
    // grdDataDblClick opens.
    TDataSet& Grade() { return *f->Cartao()->cdsData; }
    // A failed ASSERT leaves only this helper, not the test that called it, so later checks would
    // then read whatever row the cursor is on.
    void VaiPara(TDateTime dia)
    {
        ASSERT_TRUE(Grade().Locate(QStringLiteral("DATA"), dia)) << DateToStr(dia).toStdString();
    }
    QString Campo(const char* nome) { return Grade().FieldByName(QLatin1String(nome))->AsString().trimmed(); }
    double Numero(const char* nome) { return Grade().FieldByName(QLatin1String(nome))->AsFloat(); }
    // A closed day leaves the register button disabled, which the assertion catches before any
    // time is typed. The cursor stays on the day after registering, so callers can read its
    // computed fields at once.
    void Digita(TDateTime dia, const char* entrada, const char* saida)
    {
        VaiPara(dia);
        f->grdDataDblClick();
        ASSERT_TRUE(f->btnRegistrar->isEnabled()) << DateToStr(dia).toStdString();
        f->edEntReg1->setText(entrada);
        f->edSaiReg1->setText(saida);
        f->btnRegistrarClick();
    }
    // Builds one letter for each day, so day n is at index n - 1. "Feriado" and "Falta" need their
    // own letters because their initial is the same as that of "Folga". The cursor ends on the
    // first day, so a test has to call VaiPara again before reading another.
    QString Ocorrencias()
    {
        QString r;
        for (Grade().First(); !Grade().Eof(); Grade().Next()) {
            const QString o = Campo("OCORRENCIA");
            // T: work; F: "Folga"; H: holiday; A: "Falta".
            r += o.isEmpty() ? QChar(u'T') : o == "Feriado" ? QChar(u'H') : o == "Falta" ? QChar(u'A') : o.at(0);
        }
        Grade().First();
        return r;
    }
    // Turns each row into one string joined by bars, so that whole rows compare at once. Nulls are
    // spelled out to keep them apart from empty text, and floats are rounded to two decimals so
    // that binary remainders cannot break a comparison: 60 minutes reads "60.00".
    QStringList Linhas(const QString& sql)
    {
        QStringList r;
        auto q = dac->GetSelectDataSet(sql, "Default");
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList campos;
            for (int i = 0; i < q->FieldCount(); ++i) {
                const TField* c = q->Fields(i);
                if (c->IsNull()) campos << "null";
                else if (c->DataType() == ftFloat) campos << ValorSQL2(ArredondaValor(c->AsFloat(), 2), 2);
                else if (c->DataType() == ftDate) campos << DateToStr(c->AsDateTime());
                else campos << c->AsString().trimmed();
            }
            r << campos.join(u'|');
        }
        return r;
    }
    // All columns are taken in table order, and kLinhaAtraso relies on that order: a column added
    // to or moved in FALTA changes the expected text.
    QStringList Faltas() { return Linhas("select * from FALTA where MATRICULA = 12 order by DATA"); }
    // Reads the rows of every employee in a fixed order, so a before-and-after comparison also
    // notices a row added or removed for someone else.
    QStringList Banco() { return Linhas("select MATRICULA, DATA, SITUACAO from BANCO_HORAS order by MATRICULA, DATA"); }
    QStringList Mensagens() { return SeamTeste().Mensagens(); }

    std::unique_ptr<TfApurarHorasAtraso1236> f;
};

const QString kSemAtraso = QStringLiteral("Sem horas de atraso para processar!");
const QString kConfirma = QStringLiteral("Confirma a operação?");
const QString kConcluida = QStringLiteral("Operação concluída!");
// Worked 20:00-07:00 on one shift: an hour short, posted on the month's last day.
const QString kLinhaAtraso = QStringLiteral("12|30/06/2023|N|Sem justificativa|N|30/06/2023|60.00|1.00|N");

} // namespace

TEST_F(JanelaAtraso1236, RegistradaNoLugarDaSubstituta)
{
    RegistraJanelaPrincipal();
    RegistraJanelasPonto();
    // The lookup runs after both registrations, so it shows which class holds the name in the end.
    const FabricaJanela* fab = ProcuraJanela("fApurarHorasAtraso1236");
    ASSERT_NE(fab, nullptr);
    EXPECT_EQ(fab->Classe, "TfApurarHorasAtraso1236");
    EXPECT_EQ(fab->Titulo, "Apurar Horas de Atraso (Escala 12x36)");
    EXPECT_EQ(fab->ImagemAba, 15);
    EXPECT_EQ(fab->ContextoAjuda, 293);
    EXPECT_EQ(fab->Exibicao, ExibicaoJanela::Aba);
    std::unique_ptr<QWidget> w(CriaJanela("fApurarHorasAtraso1236", nullptr));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), "TfApurarHorasAtraso1236");
    EXPECT_EQ(w->objectName(), "fApurarHorasAtraso1236");
    EXPECT_EQ(w->windowTitle(), "Apurar Horas de Atraso (Escala 12x36)");
    EXPECT_EQ(qobject_cast<TfzForm*>(w.get())->HelpContext, 293);
    EXPECT_EQ(w->size(), QSize(700, 540));
}

TEST_F(JanelaAtraso1236, EmpregadoDeJornadaNormalRecusadoSemJornadaAbreA12x36)
{
    Abre();
    Empregado("10");
    EXPECT_EQ(Mensagens(),
              QStringList{"Apuração incompatível: a jornada registrada para o empregado não é de 12x36!"});
    EXPECT_EQ(f->edMatricula->text(), "");

    QStringList abertas;
    // Stands in for showing the modal window: it notes which window was asked for and returns at
    // once, so the test does not wait for a user. A window of another class is noted as "?".
    DefineExibidorModal([&abertas](QWidget* w) {
        auto* j = qobject_cast<TfRegistrarJornada1236*>(w);
        abertas << (j ? j->edMatricula->text() + " " + j->edNome->text() : QStringLiteral("?"));
        return 0;
    });
    SeamTeste().chamadas.clear();
    SeamTeste().respostas.push_back(plat::mrYes);
    Empregado("11");
    EXPECT_EQ(abertas, QStringList{"11 Bruno"});
    ASSERT_EQ(SeamTeste().chamadas.size(), 1u);
    EXPECT_EQ(SeamTeste().chamadas[0].texto,
              "Não existe jornada de trabalho registrada para o empregado!\r\nDeseja registrar a jornada?");
}

// The 12x36 header and one pair of times over the lateness card's one tab.
TEST_F(JanelaAtraso1236, MesDaEscalaNaAbaDoAtraso)
{
    Abre();
    EXPECT_EQ(f->RzPageControl->count(), 1);
    QStringList botoes;
    // Buttons without text or with an angle bracket in their label are left out; sorting makes the
    // comparison independent of the order in which the children are found.
    for (QToolButton* b : f->tabRegistro->findChildren<QToolButton*>())
        if (!b->text().isEmpty() && !b->text().contains(u'<') && !b->text().contains(u'>')) botoes << b->text();
    botoes.sort();
    EXPECT_EQ(botoes, (QStringList{"Excluir Apuração", "Excluir Atraso", "Gravar Apuração", "Lançar Atraso"}));
    // isHidden looks at the widget's own state, whereas a false isVisible could merely mean that a
    // parent is not shown.
    EXPECT_TRUE(f->edEntReg2->isHidden());
    EXPECT_TRUE(f->edSaiNor2->isHidden());

    Empregado("12");
    Mes(6, 2023);
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Primeiro dia de trabalho no mês\" deve conter valor!"});
    EXPECT_TRUE(Grade().IsEmpty());
    // The planned shift is known from the employee alone, but no hours are counted until the first
    // work day is given.
    EXPECT_EQ(f->edEntPrevista->text(), "19:00");
    EXPECT_EQ(f->edSaiPrevista->text(), "07:00");
    EXPECT_EQ(f->edHoPrevistas->text(), "0,00");

    PrimeiroDia("01/06/2023");
    ASSERT_EQ(Grade().RecordCount(), 30);
    // Work falls on the 15 odd days, and 15 shifts of 12 hours give 180,00. Days not typed count
    // as worked to plan, so the hours worked match and both balances are zero.
    EXPECT_EQ(Ocorrencias(), "TFTFTFTFTFTFTFTFTFTFTFTFTFTFTF");
    EXPECT_EQ(f->edHoPrevistas->text(), "180,00");
    EXPECT_EQ(f->edHoRealizadas->text(), "180,00");
    EXPECT_EQ(f->edSaldoHoras->text(), "0,00");
    EXPECT_EQ(f->edSaldoHoras2->text(), "0,00");
    EXPECT_EQ(f->edSalarioHora->text(), "10,00");
    for (Grade().First(); !Grade().Eof(); Grade().Next()) {
        EXPECT_EQ(Campo("SITUACAO"), "");
        EXPECT_DOUBLE_EQ(Numero("PC_HO_NORMAL") + Numero("PC_HO_DOBRADA") + Numero("PC_HO_NOTURNA"), 0);
    }
}

// Four minutes late on one shift is within the tolerance; an hour late is not,
// and a worked rest day makes up for it only in the balance without tolerance.
TEST_F(JanelaAtraso1236, SaldosETolerancia)
{
    AbreJunho();
    // The shift crosses midnight: 19:04 to 07:00 is 11 h 56 min, or 11.93 hours. The month drops
    // to 179,93 and the plain balance to -0,07, while edSaldoHoras2 stays at zero and nothing is
    // posted.
    Digita(D(3), "19:04", "07:00");
    EXPECT_DOUBLE_EQ(Numero("HO_REALIZADAS_1"), 11.93);
    EXPECT_EQ(f->edHoRealizadas->text(), "179,93");
    EXPECT_EQ(f->edSaldoHoras->text(), "-0,07");
    EXPECT_EQ(f->edSaldoHoras2->text(), "0,00");
    SeamTeste().chamadas.clear();
    f->btnLancarHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), QStringList{kSemAtraso});
    EXPECT_TRUE(Faltas().isEmpty());

    // Registering the same day again replaces its times: 11 hours against 12 bring both balances
    // to -1,00. No answer is queued, and the confirmation then counts as accepted.
    Digita(D(3), "20:00", "07:00");
    EXPECT_EQ(f->edSaldoHoras->text(), "-1,00");
    EXPECT_EQ(f->edSaldoHoras2->text(), "-1,00");
    SeamTeste().chamadas.clear();
    f->btnLancarHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), (QStringList{kConfirma, kConcluida}));
    EXPECT_EQ(Faltas(), QStringList{kLinhaAtraso});

    // The rest day worked whole: 12,00 more hours than planned.
    Digita(D(2), "19:00", "07:00");
    // The month now has 179 + 12 = 191 hours against 180, hence 11,00. Across the three cases,
    // posting goes ahead just when edSaldoHoras2 is negative.
    EXPECT_DOUBLE_EQ(Numero("HO_REALIZADAS_1"), 12);
    EXPECT_EQ(f->edSaldoHoras->text(), "11,00");
    EXPECT_EQ(f->edSaldoHoras2->text(), "0,00");
    SeamTeste().chamadas.clear();
    f->btnLancarHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), QStringList{kSemAtraso});
}

TEST_F(JanelaAtraso1236, ExcluiAtrasoEFaltaNoUltimoDia)
{
    AbreJunho();
    Digita(D(3), "20:00", "07:00");
    SeamTeste().respostas.push_back(plat::mrYes);
    f->btnLancarHorasAtrasoClick();
    ASSERT_EQ(Faltas(), QStringList{kLinhaAtraso});

    SeamTeste().chamadas.clear();
    SeamTeste().respostas.push_back(plat::mrNo);
    f->btnExcluirHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), QStringList{kConfirma});
    EXPECT_EQ(Faltas(), QStringList{kLinhaAtraso});
    SeamTeste().chamadas.clear();
    // The refusal used up the only queued answer, so this second attempt is accepted by default
    // and the row goes.
    f->btnExcluirHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), (QStringList{kConfirma, kConcluida}));
    EXPECT_TRUE(Faltas().isEmpty());

    // A whole-day absence on the 30th blocks the posting and stays.
    Executa({"insert into FALTA values (12, '30.06.2023', 'N', 'Sem justificativa', 'N', null, 0, 0, 'S')"});
    const QStringList antes = Faltas();
    SeamTeste().chamadas.clear();
    // The absence is noticed only after the confirmation, so both messages appear, and the
    // existing row must come through unchanged.
    f->btnLancarHorasAtrasoClick();
    EXPECT_EQ(Mensagens(), (QStringList{kConfirma, "Já existe falta registrada no último dia do mês! Horas de "
                                                   "atraso não lançadas."}));
    EXPECT_EQ(Faltas(), antes);
}

// A saved month comes back as saved, whatever the window built last; an absence
// registered since shows and closes its day, a rest day included.
TEST_F(JanelaAtraso1236, MesGravadoVoltaComoFoiGravado)
{
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
             "CARGA_HORARIA_SEMANAL, SITUACAO) values (13, 'Dora', 1, 1, '01.02.2023', 44, 'A')",
             "insert into ALTERACAO_SALARIAL values (13, '01.02.2023', 2023, 2, 2200)",
             "insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (13, 'Domingo', '19:00', '07:00')"});
    Abre();
    Empregado("12");
    Mes(6, 2023);
    // Starting on the 2nd puts the shifts on even days, so the 4th can be typed and the 5th is a
    // rest day.
    PrimeiroDia("02/06/2023");
    Digita(D(4), "19:30", "07:00");
    const QString gravadas = Ocorrencias();
    // São João falls on a shift: an ordinary one.
    EXPECT_EQ(gravadas, "FTFTFTFTFTFTFTFTFTFTFTFTFTFTFT");
    SeamTeste().respostas.push_back(plat::mrYes);
    f->btnGravarApuracaoClick();
    ASSERT_EQ(Mensagens().last(), kConcluida);
    EXPECT_EQ(Linhas("select count(*) from PONTO where MATRICULA = 12 and (PC_HO_NORMAL <> 0 or PC_HO_DOBRADA <> 0 "
                     "or PC_HO_NOTURNA <> 0 or coalesce(SITUACAO, '') <> '')"),
              QStringList{"0"});

    // Another employee's June, built from the 1st.
    Empregado("13");
    // The date left from employee 12 would otherwise be taken as the first work day of this
    // employee too.
    f->edPrimeiroDiaTrabalho->clear();
    Mes(6, 2023);
    PrimeiroDia("01/06/2023");
    // This pattern is the reverse of the one saved for employee 12, so a reload that reused the
    // last month built would show up as swapped days.
    ASSERT_EQ(Ocorrencias().left(2), "TF");

    Executa({"insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values "
             "(12, '05.06.2023', 'N', 'N', 0)"});
    Empregado("12");
    f->edPrimeiroDiaTrabalho->clear();
    Mes(6, 2023);
    QString esperadas = gravadas;
    // Index 4 is the 5th, a rest day in the saved month that now has to show the absence instead.
    esperadas[4] = u'A';
    EXPECT_EQ(Ocorrencias(), esperadas);
    // The box was cleared before the reload, so the date can only have come back with the saved
    // month; it is then locked.
    EXPECT_EQ(f->edPrimeiroDiaTrabalho->text(), "02/06/2023");
    EXPECT_FALSE(f->edPrimeiroDiaTrabalho->isEnabled());
    // 19:30 to 07:00 is 11.5 hours against 12; the absence on a rest day takes nothing more off.
    EXPECT_EQ(f->edSaldoHoras->text(), "-0,50");
    VaiPara(D(4));
    EXPECT_EQ(Campo("ENT_REG_1"), "19:30");
    VaiPara(D(5));
    // Digita would fail here because it insists on an open day, so the double click is made
    // directly and the day panel must stay blank.
    f->grdDataDblClick();
    EXPECT_EQ(f->edData->text(), "");
    EXPECT_FALSE(f->btnRegistrar->isEnabled());
}

// The hour bank is none of this card's business: a bank row of the month neither
// shows nor closes its day, and no button writes or deletes one.
TEST_F(JanelaAtraso1236, BancoDeHorasNuncaLidoNemEscrito)
{
    Executa({"insert into BANCO_HORAS (MATRICULA, DATA, SITUACAO, DT_REFERENCIA) values (12, '03.06.2023', "
             "'Compensado', '05.06.2023')",
             "insert into BANCO_HORAS (MATRICULA, DATA, SITUACAO) values (12, '05.06.2023', 'Pendente')"});
    const QStringList banco = Banco();
    AbreJunho();
    VaiPara(D(3));
    EXPECT_EQ(Campo("SITUACAO"), "");
    Digita(D(3), "20:00", "07:00");
    Digita(D(2), "19:00", "07:00");
    // Saving runs twice, the second time over a month already stored. Each queued answer is Yes,
    // so one left by a button that asks nothing still suits the next.
    for (auto botao : {&TfApurarHorasAtraso1236::btnGravarApuracaoClick, &TfApurarHorasAtraso1236::btnLancarHorasAtrasoClick,
                       &TfApurarHorasAtraso1236::btnExcluirHorasAtrasoClick,
                       &TfApurarHorasAtraso1236::btnGravarApuracaoClick}) {
        SeamTeste().respostas.push_back(plat::mrYes);
        (f.get()->*botao)();
        EXPECT_EQ(Banco(), banco);
    }
    // No first work day is typed this time: the stored month loads from employee and month alone,
    // and the 20:00 read below shows that it did.
    Empregado("12");
    Mes(6, 2023);   // the saved month
    VaiPara(D(3));
    EXPECT_EQ(Campo("SITUACAO"), "");
    EXPECT_EQ(Campo("ENT_REG_1"), "20:00");
    SeamTeste().respostas.push_back(plat::mrYes);
    f->btnExcluirApuracaoClick();
    EXPECT_TRUE(Grade().IsEmpty());
    EXPECT_EQ(Linhas("select count(*) from PONTO where MATRICULA = 12"), QStringList{"0"});
    EXPECT_EQ(Banco(), banco);
}

// "Folga" rows yellow (São João on the 24th among them: a holiday takes its turn),
// a row off its plan fuchsia, a work day on plan uncoloured.
TEST_F(JanelaAtraso1236, LinhasColoridas)
{
    AbreJunho();
    Digita(D(3), "20:00", "07:00");
    struct Caso {
        int dia;
        QColor fundo;
    };
    // An invalid colour marks the day on plan, for which the loop checks only that the row is
    // neither yellow nor fuchsia.
    const Caso casos[] = {{1, QColor()}, {2, QColor(0xFFFF00)}, {3, QColor(0xFF00FF)}, {24, QColor(0xFFFF00)}};
    for (const Caso& c : casos) {
        TCanvasCelula canvas;
        // The drawing handler is called directly on a blank canvas, without painting the grid; the
        // rows run in date order, so day n is row n - 1.
        f->grdDataDrawColumnCell(f->grdData->model()->index(c.dia - 1, 0), canvas);
        if (c.fundo.isValid()) EXPECT_EQ(canvas.Brush, c.fundo) << c.dia;
        else EXPECT_FALSE(canvas.Brush == QColor(0xFFFF00) || canvas.Brush == QColor(0xFF00FF)) << c.dia;
    }
    // A picture of the card for whoever asks for one.
    const QByteArray destino = qgetenv("LV_CAPTURA_ATRASO1236");
    if (!destino.isEmpty()) {
        Grade().First();
        QCoreApplication::processEvents();
        f->grab().save(QString::fromLocal8Bit(destino));
    }
}

TEST_F(JanelaAtraso1236, PlanilhaDe11Colunas)
{
    AbreJunho();
    Digita(D(3), "20:00", "07:00");
    const QString arquivo = PastaWork + "Apuracao_Horas_Atraso_2023_06_Carla.xlsx";
    // A file left by an earlier run would make the existence check below pass without any export.
    QFile::remove(arquivo);
    f->btnPlanilha->click();
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
    EXPECT_EQ(SeamTeste().Contagem(QStringLiteral("documento")), 1);
    const TPlanilhaLida p = LePlanilha(arquivo);
    ASSERT_TRUE(p.Ok);
    EXPECT_EQ(p.Aba, "Apuração");
    EXPECT_EQ(p("A1"), "LARIVESCO 2014");
    EXPECT_EQ(p("A2"), "Apuração de Horas de Atraso (Escala 12x36): 06/2023");
    EXPECT_EQ(p("A3"), "Empregado: Carla");
    EXPECT_EQ(p("A4"), "Horas de Atraso (sem tolerância): -1,00");
    EXPECT_EQ(p("A5"), "Horas de Atraso (com tolerância): -1,00");
    const QStringList titulos = {"Data", "Dia", "Ocorrência", "Situação", "Ent. Prevista", "Saída Prevista",
                                 "Ent. Registrada", "Saída Registrada", "Horas Previstas", "Horas Realizadas",
                                 "Saldo Horas"};
    // The titles fill A6 to K6; the empty L6 checked afterwards shows that there is no twelfth
    // column.
    for (int c = 0; c < titulos.size(); ++c)
        EXPECT_EQ(p(QString(QChar(u'A' + c)) + "6"), titulos.at(c)) << c;
    EXPECT_EQ(p("L6"), "");
    // Day n is in row n + 6, below four more header lines and the titles: the 3rd is in row 9, the
    // 30th in row 36, and the totals follow in row 37, where 179 - 180 gives -1.
    EXPECT_EQ(DataPlanilha(p, "A7"), "01/06/2023");
    EXPECT_EQ(HoraPlanilha(p, "G9"), "20:00");
    EXPECT_EQ(DataPlanilha(p, "A36"), "30/06/2023");
    EXPECT_EQ(p("A37"), "TOTAIS");
    EXPECT_EQ(p.Numero("I37"), 180);
    EXPECT_EQ(p.Numero("J37"), 179);
    EXPECT_EQ(p.Numero("K37"), -1);
    EXPECT_EQ(p("L37"), "");
}
