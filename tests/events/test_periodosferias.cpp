/*
 * Checks vacation accrual periods at two levels: the date calculations alone, then the screens
 * that register restarts, assess periods and list vacations. The calculation tests pass dates and
 * flags straight to the functions and compare texts or indexes. The screen tests type, click or
 * call handlers, then read both the dataset on screen and the database rows behind it. Dialog
 * messages and scripted answers are kept in the shared test seam, so a test clears it before
 * comparing an exact list of messages. Steps within a screen test build on the rows left by
 * earlier ones, so their order matters.
 */
#include "vidaeventos.h"
#include "testutil.h"
#include "events/janelas/periodosaquisitivos.h"
#include "events/periodosferias.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/registrojanelas.h"
#include "core/dados/dataset.h"
#include "platform/excecao.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Takes the day first, as dates are written in these tests, and turns the order round for
// EncodeDate.
TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }
void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
// Leaves the field with a real Tab key, so that the work done on losing focus runs as it would for
// a user.
void Sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
QStringList Mensagens() { return SeamTeste().Mensagens(); }

// Renders each period as "start-end", in the order the calculation returns them, so a failed
// comparison shows readable dates.
QStringList Periodos(TDateTime admissao, TDateTime limite, const QList<TDateTime>& reinicios = {})
{
    QStringList l;
    for (const auto& p : calculo::PeriodosAquisitivos(admissao, limite, reinicios))
        l << DateToStr(p.Inicio) + "-" + DateToStr(p.Fim);
    return l;
}

} // namespace

TEST(CalculoPeriodosFerias, PeriodosAteOAnoDoLimite)
{
    // Seen on 10/12/2026: the limit is a year ahead, 2027.
    const QStringList vistos = Periodos(D(15, 3, 2020), D(10, 12, 2027));
    // The starts run from 15/03/2020 to 15/03/2025. A seventh period would end on 14/03/2027,
    // inside the limit's year, and is left out.
    ASSERT_EQ(vistos.size(), 6);
    EXPECT_EQ(vistos.last(), "15/03/2025-14/03/2026");
    // Terminated in 2026: the period ending in 2026 is not listed.
    EXPECT_EQ(Periodos(D(15, 3, 2020), D(10, 5, 2026)).last(), "15/03/2024-14/03/2025");
    // Counted always from the admission: 29/02 gives 27/02 and 28/02 by turns.
    EXPECT_EQ(Periodos(D(29, 2, 2020), D(10, 5, 2026)),
              (QStringList{"29/02/2020-27/02/2021", "28/02/2021-27/02/2022", "28/02/2022-27/02/2023",
                           "28/02/2023-28/02/2024", "29/02/2024-27/02/2025"}));
    // A restart adds its own sequence after the admission's.
    const QStringList reinicio = Periodos(D(15, 3, 2020), D(10, 12, 2027), {D(10, 5, 2022)});
    // mid(6) skips the admission's six periods, which the restart neither shortens nor removes
    // here.
    EXPECT_EQ(reinicio.mid(6), (QStringList{"10/05/2022-09/05/2023", "10/05/2023-09/05/2024", "10/05/2024-09/05/2025",
                                            "10/05/2025-09/05/2026"}));
    // The first period would end on 09/01/2027, already in the limit's year, so an admission this
    // recent lists nothing.
    EXPECT_TRUE(Periodos(D(10, 1, 2026), D(10, 12, 2027)).isEmpty());
}

TEST(CalculoPeriodosFerias, SituacaoPeloUltimoGrupo)
{
    EXPECT_EQ(calculo::SituacaoPeriodo({}, 0, 0), "Aberto");
    // A null flag means processed even with 20 of 30 days; the days are weighed only when the last
    // flag is 1.
    EXPECT_EQ(calculo::SituacaoPeriodo({QVariant()}, 30, 20), "Processado");
    EXPECT_EQ(calculo::SituacaoPeriodo({1}, 30, 30), "Processado");
    EXPECT_EQ(calculo::SituacaoPeriodo({1}, 30, 20), "Incompleto");
    // The last flag decides: the closing 2 prevails over the 1 before it, whatever days are still
    // missing.
    EXPECT_EQ(calculo::SituacaoPeriodo({1, 2}, 30, 20), "Fechado");
    EXPECT_EQ(calculo::SituacaoPeriodo({2}, 0, 0), "Fechado");
}

// A restart registered or deleted moves the periods counted after it: the vacation
// processed for one of them would be left under a start no count has.
TEST(CalculoPeriodosFerias, ReinicioQueMoveFeriasProcessadas)
{
    using P = calculo::TPeriodoAquisitivo;
    const P ano2024{D(1, 1, 2024), D(31, 12, 2024)}, ano2025{D(1, 1, 2025), D(31, 12, 2025)};
    // The period counted from a restart on 01/03/2024, used where that restart is deleted, kept or
    // never existed.
    const P marco{D(1, 3, 2024), D(28, 2, 2025)};
    struct Caso {
        const char* caso;
        QList<TDateTime> antes, depois;
        QList<P> ferias;
        // Positions in ferias, from zero, of the paid periods that lose their place in the count.
        QList<int> movidas;
    };
    const Caso casos[] = {
        {"reinício dentro do período pago", {}, {D(1, 3, 2024)}, {ano2024}, {0}},
        {"reinício no último dia do período pago", {}, {D(31, 12, 2024)}, {ano2024}, {0}},
        // From the anniversary on, the count is the one it was.
        {"reinício no aniversário", {}, {D(1, 1, 2025)}, {ano2024}, {}},
        {"reinício na admissão", {}, {D(1, 1, 2024)}, {ano2024}, {}},
        // Only the period it cuts.
        {"dois períodos pagos", {}, {D(1, 6, 2025)}, {ano2024, ano2025}, {1}},
        {"reinício excluído", {D(1, 3, 2024)}, {}, {marco}, {0}},
        {"outro reinício excluído", {D(1, 3, 2024), D(1, 3, 2026)}, {D(1, 3, 2024)}, {marco}, {}},
        // A period no count had before is not moved by the change.
        {"período que nenhuma contagem tinha", {}, {D(1, 6, 2024)}, {marco}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(calculo::PeriodosMovidos(D(1, 1, 2024), c.antes, c.depois, c.ferias), c.movidas) << c.caso;

    // The termination's count: each stops before the period reaching the next restart
    // (01/06/2025-31/05/2026 would), the admission's before the first restart.
    QStringList contados;
    // The restarts are given out of order on purpose. The admission's first year would run past
    // 01/06/2024, so it gives no period, and the one from 01/03/2027 would end in 2028, the
    // limit's year.
    for (const P& p : calculo::PeriodosContados(D(1, 1, 2024), {D(1, 3, 2026), D(1, 6, 2024)}, D(1, 1, 2028)))
        contados << DateToStr(p.Inicio) + "-" + DateToStr(p.Fim);
    EXPECT_EQ(contados, (QStringList{"01/06/2024-31/05/2025", "01/03/2026-28/02/2027"}));
}

class PeriodosFerias : public VidaEventos {
protected:
    void SetUp() override
    {
        VidaEventos::SetUp();
        // Done after the base setup, so that no call or answer left from before reaches the test.
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    // The number goes in before Show, and callers read the periods right after it. The caller owns
    // the form; assigning a new one to the same pointer destroys the previous.
    std::unique_ptr<TfApurarFerias> Apura(const char* matricula)
    {
        std::unique_ptr<TfApurarFerias> f(TfzForm::Cria<TfApurarFerias>());
        f->edMatricula->setText(QString::fromLatin1(matricula));
        f->Show();
        return f;
    }
    // Walks the dataset to its end and leaves the cursor there, so a caller that needs a row must
    // position it again.
    static QStringList Lista(TfApurarFerias* f)
    {
        QStringList l;
        for (f->cdsData->First(); !f->cdsData->Eof(); f->cdsData->Next())
            l << DateToStr(f->cdsData->FieldByName("DT_INI_PERIODO_AQUISITIVO")->AsDateTime()) + " " +
                     f->cdsData->FieldByName("SITUACAO")->AsString();
        return l;
    }
    // Ticks a row, counted from 1, and then calls the cell click handler directly, since that is
    // where the form may take the tick back.
    static void Marca(TfApurarFerias* f, int linha)
    {
        f->cdsData->SetRecNo(linha);
        f->cdsData->Edit();
        f->cdsData->FieldByName("IC_PROCESSAMENTO")->SetAsBoolean(true);
        f->cdsData->Post();
        f->grdDataCellClick();
    }
};

TEST_F(PeriodosFerias, RegistroDoReinicioMoveOInicioDoEmpregado)
{
    auto* f = Abre<TfRegistrarPeriodoAquisitivo>();
    EXPECT_EQ(f->windowTitle(), "Registrar Período Aquisitivo");
    auto inicio = [this] { return Le("select DT_INI_PERIODO_AQUISITIVO from EMPREGADO where MATRICULA = 20"); };
    const QString antes = inicio();
    // Types one restart through the form, leaving each key field with Tab before the next. The box
    // decides whether the employee's own start date follows the restart.
    auto inclui = [&](const char* data, bool marcado) {
        Clica(f->btnIncluir);
        Digita(f->edMatricula, "20");
        Sai(f->edMatricula);
        Digita(f->edDtInicio, data);
        Sai(f->edDtInicio);
        Digita(f->edMotivo, "Licença");
        f->chkAtualizarCadastroEmpregado->setChecked(marcado);
        Clica(f->btnSalvar);
    };
    inclui("10052025", false);
    EXPECT_EQ(inicio(), antes);
    inclui("10052026", true);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(inicio(), "10/05/2026");
    // The same date twice: refused, and the employee update with it.
    inclui("10052025", true);
    EXPECT_TRUE(Mensagens().contains("Registro duplicado!")) << Mensagens().join("|").toStdString();
    Clica(f->btnCancelar);
    // The refused row asked for 10/05/2025, so finding 10/05/2026 proves the employee was not
    // updated on its own.
    EXPECT_EQ(inicio(), "10/05/2026");
    // The restarts are listed newest first.
    QStringList listados;
    for (f->DataSet()->First(); !f->DataSet()->Eof(); f->DataSet()->Next())
        if (f->DataSet()->FieldByName("MATRICULA")->AsInteger() == 20)
            listados << DateToStr(f->DataSet()->FieldByName("DT_INICIO")->AsDateTime());
    EXPECT_EQ(listados, QStringList({"10/05/2026", "10/05/2025"}));
    // Changing only the reason writes the row's date again.
    ASSERT_TRUE(f->DataSet()->Locate("DT_INICIO", D(10, 5, 2025)));
    Clica(f->btnAlterar);
    Digita(f->edMotivo, "Outro");
    Clica(f->btnSalvar);
    EXPECT_EQ(inicio(), "10/05/2025");
    // A delete keeps the employee's date.
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(inicio(), "10/05/2025");
}

TEST_F(PeriodosFerias, ApuracaoFechaEReabrePeriodos)
{
    auto f = Apura("7");
    EXPECT_EQ(f->edTempoServico->text(), "829");
    EXPECT_EQ(Lista(f.get()), QStringList{"15/03/2023 Processado"});
    Marca(f.get(), 1);
    // A processed period cannot be chosen: the click handler has cleared the tick.
    EXPECT_FALSE(f->cdsData->FieldByName("IC_PROCESSAMENTO")->AsBoolean());

    f = Apura("21");
    EXPECT_EQ(f->edTempoServico->text(), "851");
    EXPECT_EQ(Lista(f.get()), QStringList{"01/02/2022 Aberto"});
    Marca(f.get(), 1);
    f->btnProcessarClick();
    EXPECT_EQ(Lista(f.get()), QStringList{"01/02/2022 Fechado"});
    // Closing an open period writes a row with flag 2, under the year and month in which the
    // period ends, 31/01/2023.
    EXPECT_EQ(Le("select ANO || ';' || MES || ';' || FRACAO || ';' || IC_PROCESSAMENTO from FERIAS_X where MATRICULA = 21"),
              "2023;1;1;2");
    // Processing a closed period is the way back: its closing row is removed and the period is
    // open again.
    Marca(f.get(), 1);
    f->btnProcessarClick();
    EXPECT_EQ(Lista(f.get()), QStringList{"01/02/2022 Aberto"});

    // 20 of 30 days granted: incomplete; the closing row takes a fraction of its own.
    Executa({"insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, "
             "QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, IC_PROCESSAMENTO) values (21, 2023, 1, 1, '01.02.2022', "
             "'31.01.2023', 30, 20, 1)"});
    // The row was inserted behind the form's back; running the exit handler again makes it read
    // the periods anew.
    f->edMatriculaExit();
    EXPECT_EQ(Lista(f.get()), QStringList{"01/02/2022 Incompleto"});
    Marca(f.get(), 1);
    f->btnProcessarClick();
    EXPECT_EQ(Lista(f.get()), QStringList{"01/02/2022 Fechado"});
    // The granted row keeps fraction 1 and flag 1, and the closing row takes the next fraction, 2,
    // with flag 2.
    EXPECT_EQ(Le("select list(FRACAO || ':' || IC_PROCESSAMENTO) from (select FRACAO, IC_PROCESSAMENTO from FERIAS_X where MATRICULA = 21 order by FRACAO)"), "1:1,2:2");
    Marca(f.get(), 1);
    f->btnProcessarClick();
    EXPECT_EQ(Lista(f.get()), QStringList{"01/02/2022 Incompleto"});
    // Reopening removes the closing row alone; the 20 granted days stay, which is why the period
    // is incomplete again and not open.
    EXPECT_EQ(Le("select count(*) from FERIAS_X where MATRICULA = 21"), "1");

    // A write that fails changes nothing.
    Executa({"alter table FERIAS_X add constraint CK_TESTE_FERIAS check (IC_PROCESSAMENTO <> 2 or MATRICULA <> 21)"});
    Marca(f.get(), 1);
    // The constraint refuses flag 2 for this employee but accepts the existing row, so only the
    // closing write fails, and the error reaches the caller.
    EXPECT_THROW(f->btnProcessarClick(), Exception);
    EXPECT_EQ(Le("select count(*) from FERIAS_X where MATRICULA = 21"), "1");
}

TEST_F(PeriodosFerias, ApuracaoSemPeriodosEMensagens)
{
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_DEMISSAO, SITUACAO) "
             "values (45, 'Gil', 1, 1, '10.01.2024', '31.05.2024', 'R')"});
    auto f = Apura("45");
    // Admitted on 10/01/2024 and terminated on 31/05/2024, he never completed a first year.
    EXPECT_TRUE(f->cdsData->IsEmpty());
    EXPECT_EQ(f->lbMensagem->text(), "Períodos aquisitivos não detectados!");
    f->edMatricula->setText("99");
    EXPECT_FALSE(f->edMatriculaExit());
    EXPECT_EQ(Mensagens(), QStringList{"Empregado \"99\" não registrado!"});
    // Without this, the message about employee 99 would still be in the list compared below.
    SeamTeste().chamadas.clear();
    f->edMatricula->clear();
    f->btnProcessarClick();
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Matrícula\" deve conter valor!"});
}

TEST_F(PeriodosFerias, ListaDeFeriasAbreAApuracao)
{
    auto* l = Abre<TfAdministrarFerias>();
    EXPECT_EQ(l->windowTitle(), "Administrar Férias");
    ASSERT_TRUE(l->DataSet()->Locate("MATRICULA", 7));
    QString visto;
    // Stands in for the modal loop: it runs during the click, shows the form, notes what it loaded
    // and returns at once, so the test does not block.
    DefineExibidorModal([&](QWidget* w) {
        if (auto* a = qobject_cast<TfApurarFerias*>(w)) {
            a->Show();
            visto = a->edMatricula->text() + " " + QString::number(a->cdsData->RecordCount());
        }
        return 0;
    });
    l->btnApurarFerias->click();
    EXPECT_EQ(visto, "7 1");
    l->edAnoF->setValue(2026);
    // Setting the value from code is not typing, so the signal that ends an edit is emitted by
    // hand to make the list apply the year.
    emit l->edAnoF->editingFinished();
    EXPECT_FALSE(l->DataSet()->Locate("MATRICULA", 7));
}
