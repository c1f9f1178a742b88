/*
 * Exercises the vacation survey at three levels: the date and day rules called directly,
 * TApuracaoFerias run against a database made for each test, and the window driven through its
 * buttons down to the spreadsheet it writes. The fixture gives each test the connection, two
 * employers and helpers that insert employees and vacation fractions. A test fixes "today",
 * inserts its rows, runs the survey and compares the resulting lines as exact text. Messages and
 * opened documents are not seen on screen but read back from the record kept by SeamTeste(), so
 * that record has to be empty when a test starts. The fixed date and the modal hook are shared by
 * the whole process and are put back after each test.
 */
#include "banconovo.h"
#include "leestilosplanilha.h"
#include "testutil.h"
#include "reports/janelasrelatorios.h"
#include "reports/planilhas/apuracaoferias.h"
#include "reports/planilhas/shtapuracaoferias.h"
#include "registers/janelas/editbotao.h"
#include "registers/pesquisas/pesquisarempregador.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/dac/udac.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

// The vacation-entitlement survey: the periods and their kinds on a fixed "today",
// the window's log, messages and employer, and the spreadsheet read back.

namespace {

// Takes day, month, year, the order in which the expected texts show a date, and turns it round
// for EncodeDate, which wants the year first.
TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// Lets pending window work finish before a test looks at the result. A plain processEvents()
// leaves deleteLater() requests waiting, so these are sent explicitly first.
void Processa()
{
    // Handling one event can post another, such as a close that leads to a deferred delete, so a
    // single round may not be enough.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// One recorded vacation fraction: acquisition period and days granted.
struct Fracao {
    // Both ends are written as dd.mm.yyyy and go into the SQL as they are. Two fractions with the
    // same pair of dates belong to the same acquisition period.
    const char* inicio;
    const char* fim;
    int dias;
};

// A new database with employers 1 (Maria D'Ávila) and 3 (Carlos Prado); each
// test adds its employees and fractions.
class ApuracaoFerias : public ::testing::Test {
protected:
    // The database is prepared before TfDAC is created, because the connection is checked straight
    // after. If that check fails, the test body does not run, and the failure shows the messages
    // recorded so far.
    void SetUp() override
    {
        InicializaPastas();
        DefineRzPreferences();
        DefineUxPreferences();
        PreparaBancoNovo();
        dac = std::make_unique<TfDAC>();
        ASSERT_TRUE(dac->ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
        // The apostrophe is doubled for SQL, so the stored name is Maria D'Ávila. It also lets the
        // tests see that an apostrophe comes through the survey and the spreadsheet unchanged.
        Executa({"insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO, CPF) values (1, 'Maria D''Ávila', 'SP', "
                 "'52998224725')",
                 "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO, CPF) values (3, 'Carlos Prado', 'RJ', "
                 "'11144477735')"});
        // Whatever was recorded during preparation is dropped, since the tests compare the whole
        // list of messages and opened documents.
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    void TearDown() override
    {
        // The hook and the fixed date are global and would otherwise carry over into the next
        // test.
        DefineExibidorModal(nullptr);
        DefineDataAtual(0);
        // Deferred deletes run while the connection still exists, so a window waiting to be freed
        // goes before dac does.
        Processa();
        dac.reset();
    }

    // Runs the statements in order inside one transaction and commits it, so the survey and the
    // windows can read the rows afterwards.
    void Executa(const QStringList& sqls)
    {
        dac->StartUpdateTransaction();
        for (const QString& s : sqls) dac->ComandoExecute(s, "Update");
        dac->CommitUpdateTransaction();
    }
    // admissao, demissao: "dd.mm.yyyy" or empty for null.
    void Empregado(int matricula, const char* nome, int empregador, const QString& admissao,
                   const QString& demissao = {})
    {
        // Gives either a quoted date or the bare word null; a quoted empty string would not be a
        // date.
        auto data = [](const QString& d) { return d.isEmpty() ? QStringLiteral("null") : "'" + d + "'"; };
        // The name is placed between quotes as given, so an apostrophe in it must come already
        // doubled. SITUACAO is 'A' for everyone, dismissed or not, so it is DT_DEMISSAO alone that
        // sets a dismissed employee apart in these tests.
        Executa({QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                                "DT_DEMISSAO, SITUACAO, SALARIO) values (%1, '%2', %3, 1, %4, %5, 'A', 1412)")
                     .arg(matricula)
                     .arg(QString::fromUtf8(nome))
                     .arg(empregador)
                     .arg(data(admissao), data(demissao))});
    }
    // Numbers the fractions 1, 2, 3 and so on under the same year and month, so two fractions of
    // one period remain separate rows. The numbering restarts on each call, so give all of an
    // employee's fractions in one call.
    void Ferias(int matricula, const QList<Fracao>& fracoes)
    {
        int n = 0;
        for (const Fracao& f : fracoes) {
            ++n;
            // The rows are dated 2030, later than any "today" used here, yet the survey counts
            // their days. What ties a fraction to a period is the pair of acquisition dates.
            Executa({QStringLiteral("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
                                    "DT_FIM_PERIODO_AQUISITIVO, QT_DIAS_CONCEDIDOS, IC_PROCESSAMENTO) values (%1, "
                                    "2030, 1, %2, '%3', '%4', %5, 1)")
                         .arg(matricula)
                         .arg(n)
                         .arg(QString::fromLatin1(f.inicio), QString::fromLatin1(f.fim))
                         .arg(f.dias)});
        }
    }

    // The caller owns the window. Held in a local variable, it is destroyed when the test body
    // ends, before TearDown releases the connection.
    std::unique_ptr<TfShtApuracaoFerias> Abre()
    {
        std::unique_ptr<TfShtApuracaoFerias> f(TfzForm::Cria<TfShtApuracaoFerias>());
        f->Show();
        Processa();
        return f;
    }
    static QStringList Log(TfShtApuracaoFerias* f)
    {
        // Splitting an empty text would give a list with one empty string, so an empty log is
        // returned as an empty list and isEmpty() works on it.
        const QString t = f->richLog->toPlainText();
        return t.isEmpty() ? QStringList() : t.split(u'\n');
    }
    static QStringList Mensagens() { return SeamTeste().Mensagens(); }
    // Paths of the documents the program asked to open, in order. A file opened twice is listed
    // twice.
    static QStringList Abertos()
    {
        QStringList l;
        for (const auto& c : SeamTeste().chamadas)
            if (c.tipo == QLatin1String("documento")) l << c.texto;
        return l;
    }

    // Used for inserting rows and passed to TApuracaoFerias in the tests that run the survey
    // without a window.
    std::unique_ptr<TfDAC> dac;
};

} // namespace

TEST(RegrasApuracaoFerias, FimDosPeriodosTempoDeServicoEDiasConcedidos)
{
    struct Periodo {
        TDateTime admissao;
        int n;
        // Expected last day of the nth period: n years after the admission, less one day. For
        // 15/03/2022 and n = 2 that is 15/03/2024 less one, 14/03/2024.
        TDateTime fim;
    };
    const Periodo periodos[] = {
        {D(15, 3, 2022), 1, D(14, 3, 2023)},
        {D(15, 3, 2022), 2, D(14, 3, 2024)},
        // Counted from the admission each time: 29/02 gives 28/02 in common years, 29/02 in 2024.
        {D(29, 2, 2020), 1, D(27, 2, 2021)},
        {D(29, 2, 2020), 3, D(27, 2, 2023)},
        {D(29, 2, 2020), 4, D(28, 2, 2024)},
        {D(1, 1, 2023), 1, D(31, 12, 2023)},
    };
    // Dates are compared as text so that a failure prints readable days rather than numbers.
    for (const Periodo& p : periodos)
        EXPECT_EQ(DateToStr(calculo::FimPeriodoAquisitivo(p.admissao, p.n)), DateToStr(p.fim))
            << DateToStr(p.admissao).toStdString() << " " << p.n;

    // Both ends counted: 757 days from 15/03/2022 to 10/04/2024 (2024 a leap year), plus one.
    EXPECT_EQ(calculo::TempoServicoDias(D(15, 3, 2022), D(10, 4, 2024)), 758);
    // From 29/02/2020 to 29/02/2024 there are 1461 days; one more reaches 01/03/2024, and counting
    // both ends makes 1463.
    EXPECT_EQ(calculo::TempoServicoDias(D(29, 2, 2020), D(1, 3, 2024)), 1463);
    // An employee admitted today already has one day of service, never zero.
    EXPECT_EQ(calculo::TempoServicoDias(D(10, 4, 2024), D(10, 4, 2024)), 1);

    // 1 to 23 days granted is incomplete; 0 and 24 or more count as processed.
    const std::pair<int, bool> dias[] = {{0, false}, {1, true}, {20, true}, {23, true}, {24, false}, {30, false}};
    // The values sit on both sides of each limit: 0 and 1, then 23 and 24.
    for (const auto& [d, incompleto] : dias) EXPECT_EQ(calculo::PeriodoIncompleto(d), incompleto) << d;
}

TEST_F(ApuracaoFerias, PeriodosDoEmpregadoPorSituacao)
{
    // One survey of a single employee: what is recorded, the "today", the two options and the
    // exact lines expected.
    struct Caso {
        // Printed when a case fails, as all the cases share the same checks.
        const char* oQue;
        // In the form Empregado() takes, where an empty text stores a null admission.
        QString admissao;
        TDateTime hoje;
        QList<Fracao> fracoes;
        // When true, only the latest period that qualifies for listing is kept.
        bool ultima;
        // When true, periods counting as processed are listed too; otherwise they are skipped.
        bool processadas;
        // Begins with the employee's line, without an employer heading, because each case surveys
        // a chosen employer. It is empty when no period is listed, as an employee without periods
        // gets no line either.
        QStringList linhas;
    };
    const QString ana = "  Empregado: 7 - Ana Lima - Admissão: 15/03/2022 - Tempo Serviço: 758 dias";
    const QString aberto1 = "    => Período aquisitivo aberto: 15/03/2022 a 14/03/2023";
    const QString aberto2 = "    => Período aquisitivo aberto: 15/03/2023 a 14/03/2024";
    // Most cases vary one thing from the first: admission on 15/03/2022 and today 10/04/2024 give
    // two completed periods, ending 14/03/2023 and 14/03/2024. Recording 20 days for the first
    // makes it incomplete, and 30 days makes it processed and so hidden unless asked for.
    const Caso casos[] = {
        // Two completed periods, nothing recorded; the one ending 14/03/2025 is not complete yet.
        {"nada registrado", "15.03.2022", D(10, 4, 2024), {}, false, false, {ana, aberto1, aberto2}},
        {"20 dias", "15.03.2022", D(10, 4, 2024), {{"15.03.2022", "14.03.2023", 20}}, false, false,
         {ana, "    => Período aquisitivo incompleto: 15/03/2022 a 14/03/2023", aberto2}},
        // The fractions of a period add up: 10 + 10 is still incomplete.
        {"duas frações", "15.03.2022", D(10, 4, 2024),
         {{"15.03.2022", "14.03.2023", 10}, {"15.03.2022", "14.03.2023", 10}}, false, false,
         {ana, "    => Período aquisitivo incompleto: 15/03/2022 a 14/03/2023", aberto2}},
        {"30 dias", "15.03.2022", D(10, 4, 2024), {{"15.03.2022", "14.03.2023", 30}}, false, false, {ana, aberto2}},
        {"30 dias, com processadas", "15.03.2022", D(10, 4, 2024), {{"15.03.2022", "14.03.2023", 30}}, false, true,
         {ana, "    => Período aquisitivo processado: 15/03/2022 a 14/03/2023", aberto2}},
        {"0 dias, com processadas", "15.03.2022", D(10, 4, 2024), {{"15.03.2022", "14.03.2023", 0}}, false, true,
         {ana, "    => Período aquisitivo processado: 15/03/2022 a 14/03/2023", aberto2}},
        // The first period ends today: not complete yet, nothing listed.
        {"termina hoje", "15.03.2022", D(14, 3, 2023), {}, false, false, {}},
        {"29/02", "29.02.2020", D(1, 3, 2024), {}, false, false,
         {"  Empregado: 7 - Ana Lima - Admissão: 29/02/2020 - Tempo Serviço: 1463 dias",
          "    => Período aquisitivo aberto: 29/02/2020 a 27/02/2021",
          "    => Período aquisitivo aberto: 28/02/2021 a 27/02/2022",
          "    => Período aquisitivo aberto: 28/02/2022 a 27/02/2023",
          "    => Período aquisitivo aberto: 28/02/2023 a 28/02/2024"}},
        // Vacation granted in advance carries the survey to the recorded period's end.
        {"período adiantado", "10.01.2024", D(10, 4, 2024), {{"10.01.2024", "09.01.2025", 10}}, false, false,
         {"  Empregado: 7 - Ana Lima - Admissão: 10/01/2024 - Tempo Serviço: 92 dias",
          "    => Período aquisitivo incompleto: 10/01/2024 a 09/01/2025"}},
        {"apenas a última", "15.03.2020", D(10, 4, 2023), {}, true, false,
         {"  Empregado: 7 - Ana Lima - Admissão: 15/03/2020 - Tempo Serviço: 1122 dias",
          "    => Período aquisitivo aberto: 15/03/2022 a 14/03/2023"}},
        // Processed periods left out do not count as the last one either.
        {"última sem processadas", "15.03.2020", D(10, 4, 2023), {{"15.03.2022", "14.03.2023", 30}}, true, false,
         {"  Empregado: 7 - Ana Lima - Admissão: 15/03/2020 - Tempo Serviço: 1122 dias",
          "    => Período aquisitivo aberto: 15/03/2021 a 14/03/2022"}},
        {"menos de um ano", "15.06.2023", D(10, 4, 2024), {}, false, true, {}},
        {"sem admissão", "", D(10, 4, 2024), {}, false, true, {}},
    };
    for (const Caso& c : casos) {
        // Each case inserts employee 7 again, so the rows of the case before have to go first.
        Executa({"delete from FERIAS_X", "delete from EMPREGADO"});
        Empregado(7, "Ana Lima", 1, c.admissao);
        Ferias(7, c.fracoes);
        DefineDataAtual(c.hoje);
        TApuracaoFerias a(*dac);
        a.IdEmpregador = "1";
        a.UltimaOcorrencia = c.ultima;
        a.IncluirProcessadas = c.processadas;
        // The result tells whether there was an active employee to survey, not whether there are
        // lines. It is true even for the cases that expect an empty list, such as the employee
        // without an admission date.
        EXPECT_TRUE(a.Apura()) << c.oQue;
        QStringList linhas;
        for (const TLinhaApuracao& l : a.Linhas()) linhas << l.Texto;
        EXPECT_EQ(linhas, c.linhas) << c.oQue;
    }
}

// With IdEmpregador left unset the survey covers every employer, and a heading opens each group
// that has something to list.
TEST_F(ApuracaoFerias, SemEmpregadorCadaGrupoTemSeuCabecalho)
{
    DefineDataAtual(D(10, 4, 2024));
    Empregado(7, "Ana Lima", 1, "15.03.2022");
    Empregado(4, "Bia Souza", 1, "10.04.2022");            // a first period ended yesterday
    Empregado(9, "Caio Reis", 1, "01.02.2015", "01.03.2024");  // dismissed: not surveyed
    Empregado(12, "Davi Melo", 3, "01.06.2023");            // less than a year: no heading for employer 3
    TApuracaoFerias a(*dac);
    ASSERT_TRUE(a.Apura());
    QStringList linhas;
    QList<TTipoLinhaApuracao> tipos;
    for (const TLinhaApuracao& l : a.Linhas()) {
        linhas << l.Texto;
        tipos << l.Tipo;
    }
    // Employee 4 comes before 7 although inserted later and although Ana sorts before Bia, so the
    // order within an employer is by number.
    EXPECT_EQ(linhas, (QStringList{"EMPREGADOR: Maria D'Ávila",
                                   "  Empregado: 4 - Bia Souza - Admissão: 10/04/2022 - Tempo Serviço: 732 dias",
                                   "    => Período aquisitivo aberto: 10/04/2022 a 09/04/2023",
                                   "    => Período aquisitivo aberto: 10/04/2023 a 09/04/2024",
                                   "  Empregado: 7 - Ana Lima - Admissão: 15/03/2022 - Tempo Serviço: 758 dias",
                                   "    => Período aquisitivo aberto: 15/03/2022 a 14/03/2023",
                                   "    => Período aquisitivo aberto: 15/03/2023 a 14/03/2024"}));
    // The type of each line is checked apart from its text, since the indentation alone would not
    // show a wrong type.
    EXPECT_EQ(tipos.mid(0, 3), (QList<TTipoLinhaApuracao>{TTipoLinhaApuracao::Empregador,
                                                          TTipoLinhaApuracao::Empregado, TTipoLinhaApuracao::Aberto}));

    // Employer 3 with a line of its own gets its heading after employer 1's group.
    Empregado(13, "Eva Nunes", 3, "01.01.2023");
    ASSERT_TRUE(a.Apura());
    // Seven lines for employer 1 plus a heading, an employee and one period for employer 3. The
    // same object is used again, so a total of 10 also shows that the earlier lines were replaced,
    // not added to.
    EXPECT_EQ(a.Linhas().size(), 10);
    EXPECT_EQ(a.Linhas().at(7).Texto, "EMPREGADOR: Carlos Prado");
    EXPECT_EQ(a.Linhas().at(9).Texto, "    => Período aquisitivo aberto: 01/01/2023 a 31/12/2023");

    // No active employee at all.
    a.IdEmpregador = "99";
    // False is the answer for nobody to survey, and the lines of the previous run are gone as
    // well.
    EXPECT_FALSE(a.Apura());
    EXPECT_TRUE(a.Linhas().isEmpty());
}

// ---------------------------------------------------------------- the window

TEST_F(ApuracaoFerias, AcaoDaJanelaPrincipalAbreAJanelaNumaAba)
{
    TfzForm::DefineAreaMdi(nullptr);
    LeInformacoesVersao();
    // Both registrations come before the main window is built and its action triggered, as the
    // action has to find the report window by then.
    RegistraJanelaPrincipal();
    RegistraJanelasRelatorios();
    TfMain m;
    m.resize(1200, 800);
    m.show();
    m.Acao(QStringLiteral("acApuracaoFerias"))->trigger();
    Processa();
    // A QPointer turns null when its widget is destroyed, which lets the end of the test see that
    // the window was freed and not merely hidden.
    QPointer<QWidget> w = Janela(QStringLiteral("fShtApuracaoFerias"));
    auto* j = qobject_cast<TfShtApuracaoFerias*>(w);
    // The checks below use j directly, so the test has to stop here if the window is missing or of
    // another class.
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), "Apuração de Férias");
    EXPECT_EQ(m.MainPageControl->tabText(m.MainPageControl->currentIndex()), "Apuração de Férias");
    EXPECT_EQ(j->BorderStyle, bsDialog);
    EXPECT_FALSE(j->chkUltimaOcorrencia->isChecked());
    EXPECT_FALSE(j->chkIncluirProcessadas->isChecked());
    EXPECT_TRUE(j->chkExibirPlanilha->isChecked());
    // There is no survey yet, so there is nothing to write to a spreadsheet.
    EXPECT_FALSE(j->btnGerarPlanilha->isEnabled());
    // Sair closes and frees it.
    QTest::mouseClick(j->btnSair, Qt::LeftButton);
    // The window is freed through the event queue, so w is still set until the events are handled.
    // From here on j must not be used.
    Processa();
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(Janela(QStringLiteral("fShtApuracaoFerias")), nullptr);
}

// Follows one survey from the log to the file: one employee for each employer, arranged so that
// headings and the incomplete, open and processed kinds all appear.
TEST_F(ApuracaoFerias, TodosOsEmpregadoresLogColoridoEPlanilha)
{
    DefineDataAtual(D(10, 4, 2024));
    Empregado(7, "Ana Lima", 1, "15.03.2022");
    Ferias(7, {{"15.03.2022", "14.03.2023", 20}});
    Empregado(13, "Eva Nunes", 3, "01.01.2022");
    Ferias(13, {{"01.01.2022", "31.12.2022", 30}});
    auto f = Abre();
    f->chkIncluirProcessadas->setChecked(true);
    f->btnApurarFerias->click();
    const QStringList log = Log(f.get());
    const QStringList esperado{"EMPREGADOR: Maria D'Ávila",
                               "  Empregado: 7 - Ana Lima - Admissão: 15/03/2022 - Tempo Serviço: 758 dias",
                               "    => Período aquisitivo incompleto: 15/03/2022 a 14/03/2023",
                               "    => Período aquisitivo aberto: 15/03/2023 a 14/03/2024",
                               "EMPREGADOR: Carlos Prado",
                               "  Empregado: 13 - Eva Nunes - Admissão: 01/01/2022 - Tempo Serviço: 831 dias",
                               "    => Período aquisitivo processado: 01/01/2022 a 31/12/2022",
                               "    => Período aquisitivo aberto: 01/01/2023 a 31/12/2023"};
    // Stops on a difference, because the style and cell checks below rely on these line positions.
    ASSERT_EQ(log, esperado);
    EXPECT_TRUE(f->lbMensagem->text().isEmpty());
    EXPECT_TRUE(f->btnGerarPlanilha->isEnabled());

    // Employer headings blue and bold, employee headings green and bold, periods black.
    struct Estilo {
        // Counted from 0 in the log, unlike the spreadsheet rows further down, which count from 1.
        int linha;
        QColor cor;
        bool negrito;
    };
    const Estilo estilos[] = {{0, QColor(0, 0, 255), true}, {1, QColor(0, 128, 0), true}, {2, Qt::black, false},
                              {6, Qt::black, false}};
    for (const Estilo& e : estilos) {
        const QTextBlock b = f->richLog->document()->findBlockByNumber(e.linha);
        QTextCursor c(b);
        // A cursor reports the format of the character before it, so it has to step past the first
        // character of the line to read that line's colour and weight.
        c.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(c.charFormat().foreground().color(), e.cor) << e.linha;
        EXPECT_EQ(c.charFormat().fontWeight() == QFont::Bold, e.negrito) << e.linha;
    }

    f->btnGerarPlanilha->click();
    // Without a chosen employer the file name carries no number.
    const QString arquivo = PastaWork + "Apuracao_Ferias.xlsx";
    EXPECT_EQ(f->lbArquivo->text(), arquivo);
    // The display option starts ticked, so generating the file also opens it.
    EXPECT_EQ(Abertos(), QStringList{arquivo});
    // For a look at the window.
    const QString captura = PastaBuild() + "captura_apuracao_ferias.png";
    EXPECT_TRUE(f->grab().save(captura)) << captura.toStdString();
    const TPlanilhaLida p = LePlanilha(arquivo);
    ASSERT_TRUE(p.Ok) << arquivo.toStdString();
    EXPECT_EQ(p.Aba, "Plan1");
    EXPECT_EQ(p("A1"), "LARIVESCO 2014");
    EXPECT_EQ(p("A2"), "Apuração de Férias");
    EXPECT_EQ(p("A3"), "Empregador: (Diversos)");
    for (int i = 0; i < esperado.size(); ++i) EXPECT_EQ(p(QStringLiteral("A%1").arg(i + 4)), esperado.at(i)) << i;
    EXPECT_TRUE(p("A12").isEmpty());

    // Each kind's fill over A to D, in 8 points as text; the border on the third
    // title row and on the last line only.
    const TEstilosPlanilha e = LeEstilosPlanilha(arquivo);
    struct Linha {
        int linha;
        const char* fundo;
        bool borda;
    };
    // Rows 4 and 5 are the employer and employee headings, 6 an incomplete period, 7 and 11 open
    // ones and 10 a processed one. Rows 7 and 11 share a fill and differ only in the border, which
    // belongs to the last row and not to the kind.
    const Linha linhas[] = {{4, "BFBFBF", false}, {5, "D9D9D9", false}, {6, "A9D08E", false},
                            {7, "F8CBAD", false}, {10, "C9C9C9", false}, {11, "F8CBAD", true}};
    for (const Linha& l : linhas) {
        for (const char* coluna : {"A", "B", "C", "D"}) {
            const QString ref = QString::fromLatin1(coluna) + QString::number(l.linha);
            EXPECT_EQ(e(ref).Fundo, QString::fromLatin1(l.fundo)) << ref.toStdString();
            EXPECT_EQ(e(ref).Fonte, 8) << ref.toStdString();
            EXPECT_EQ(e(ref).FormatoNumero, "@") << ref.toStdString();
            EXPECT_EQ(e(ref).Borda, l.borda) << ref.toStdString();
        }
    }
    // The formatting stops at column D.
    EXPECT_FALSE(e.Celulas.contains("E4"));
    struct Titulo {
        int linha;
        double fonte;
        const char* fundo;
        bool borda;
    };
    // The title rows have font sizes of their own, and the border under the third separates them
    // from the lines.
    const Titulo titulos[] = {{1, 14, "8497B0", false}, {2, 11, "D6DCE4", false}, {3, 10, "D6DCE4", true}};
    for (const Titulo& t : titulos) {
        for (const char* coluna : {"A", "D"}) {
            const QString ref = QString::fromLatin1(coluna) + QString::number(t.linha);
            EXPECT_EQ(e(ref).Fonte, t.fonte) << ref.toStdString();
            EXPECT_EQ(e(ref).Fundo, QString::fromLatin1(t.fundo)) << ref.toStdString();
            EXPECT_EQ(e(ref).Borda, t.borda) << ref.toStdString();
        }
    }
    // 50 characters, as the format stores it (with the cell padding).
    EXPECT_GE(e.Larguras.value(1), 50);
    EXPECT_LT(e.Larguras.value(1), 51);

    // A double click on the file's label opens it again.
    QTest::mouseDClick(f->lbArquivo, Qt::LeftButton);
    // The first entry comes from generating the file and the second from the double click, as the
    // record was not cleared in between.
    EXPECT_EQ(Abertos(), (QStringList{arquivo, arquivo}));
}

TEST_F(ApuracaoFerias, EmpregadorEscolhidoNomeiaAPlanilha)
{
    DefineDataAtual(D(10, 4, 2024));
    Empregado(7, "Ana Lima", 1, "15.03.2022");
    Empregado(13, "Eva Nunes", 3, "01.01.2022");
    // The setting is written before the window is opened, because opening it is what brings the
    // folder into PastaWork. The folder itself is created here, ready for the file.
    GravaIni(ArquivoUxPreferences, "Interface", "Work Folder", PastaTeste() + "Planilhas");
    QDir().mkpath(PastaTeste() + "Planilhas");
    auto f = Abre();
    // The setting has no slash at the end; PastaWork gains one, so a file name can be appended
    // directly.
    EXPECT_EQ(PastaWork, PastaTeste() + "Planilhas/");
    f->edIdEmpregador->setText("3");
    // Setting the text from code does not move the focus, so the exit handler is called by hand.
    // It looks the number up and fills in the name and the CPF, which is stored as bare digits and
    // shown with its punctuation.
    f->edIdEmpregadorExit();
    EXPECT_EQ(f->edNoEmpregador->text(), "Carlos Prado");
    EXPECT_EQ(f->edCpfEmpregador->text(), "111.444.777-35");
    f->chkExibirPlanilha->setChecked(false);
    f->btnApurarFerias->click();
    // No employer heading with an employer chosen.
    EXPECT_EQ(Log(f.get()), (QStringList{"  Empregado: 13 - Eva Nunes - Admissão: 01/01/2022 - Tempo Serviço: 831 dias",
                                         "    => Período aquisitivo aberto: 01/01/2022 a 31/12/2022",
                                         "    => Período aquisitivo aberto: 01/01/2023 a 31/12/2023"}));
    f->btnGerarPlanilha->click();
    // The chosen employer's number goes into the name, so surveys of different employers do not
    // overwrite each other.
    const QString arquivo = PastaTeste() + "Planilhas/Apuracao_Ferias_3.xlsx";
    EXPECT_EQ(f->lbArquivo->text(), arquivo);
    // With the display option unticked the file is written but not opened.
    EXPECT_TRUE(Abertos().isEmpty());
    const TPlanilhaLida p = LePlanilha(arquivo);
    ASSERT_TRUE(p.Ok);
    EXPECT_EQ(p("A3"), "Empregador: Carlos Prado");
    EXPECT_EQ(p("A4"), Log(f.get()).first());
    // The last line's border is on the last row, wherever that is.
    const TEstilosPlanilha e = LeEstilosPlanilha(arquivo);
    // Three log lines fill rows 4 to 6, so the border falls on row 6 here, where the longer survey
    // had it on row 11.
    EXPECT_TRUE(e("D6").Borda);
    EXPECT_FALSE(e("D5").Borda);

    // The spreadsheet follows the survey shown, not an employer typed since.
    f->edIdEmpregador->setText("1");
    f->edIdEmpregadorExit();
    f->btnGerarPlanilha->click();
    // The edit now holds 1, but no new survey was run, so the name still ends in _3.
    EXPECT_EQ(f->lbArquivo->text(), arquivo);

    // An empty setting keeps the work folder there was.
    GravaIni(ArquivoUxPreferences, "Interface", "Work Folder", "");
    auto g = Abre();
    EXPECT_EQ(PastaWork, PastaTeste() + "Planilhas/");
}

// Runs the same window through a sequence of results, since part of what is checked is which
// earlier contents each result clears or leaves.
TEST_F(ApuracaoFerias, MensagensDaJanela)
{
    DefineDataAtual(D(10, 4, 2024));
    Empregado(7, "Ana Lima", 1, "15.03.2022");
    Empregado(13, "Eva Nunes", 3, "01.06.2023");
    auto f = Abre();
    f->btnApurarFerias->click();
    // Employer 1's heading, Ana Lima and her two open periods. Eva Nunes, admitted on 01/06/2023,
    // has no completed period and adds nothing.
    ASSERT_EQ(Log(f.get()).size(), 4);
    f->btnGerarPlanilha->click();
    ASSERT_FALSE(f->lbArquivo->text().isEmpty());

    // Employer 3's only employee has no completed period: the log empties.
    f->edIdEmpregador->setText("3");
    f->edIdEmpregadorExit();
    f->btnApurarFerias->click();
    EXPECT_EQ(f->lbMensagem->text(), "Sem dados para apurar no momento!");
    EXPECT_TRUE(Log(f.get()).isEmpty());
    EXPECT_TRUE(f->lbArquivo->text().isEmpty());
    // The button was enabled by the first survey and is disabled again, so a file cannot be made
    // from an empty result.
    EXPECT_FALSE(f->btnGerarPlanilha->isEnabled());

    // No active employee: only the message changes.
    Executa({"update EMPREGADO set DT_DEMISSAO = '01.04.2024' where MATRICULA = 13"});
    f->btnApurarFerias->click();
    EXPECT_EQ(f->lbMensagem->text(), "Não existem empregados ativos no momento!");

    // A key that is no whole number is refused by the exit and by the survey,
    // which then leaves everything as it was.
    f->edIdEmpregador->setText("1");
    // No exit handler is called before this click, so the survey reads the number from the edit
    // itself.
    f->btnApurarFerias->click();
    const QStringList antes = Log(f.get());
    SeamTeste().chamadas.clear();
    f->edIdEmpregador->setText("1 or 1=1");
    f->edIdEmpregadorExit();
    EXPECT_TRUE(f->edNoEmpregador->text().isEmpty());
    f->btnApurarFerias->click();
    // One message comes from the exit and the other from the survey, each checking the text for
    // itself.
    EXPECT_EQ(Mensagens(), (QStringList{"Empregador \"1 or 1=1\" não registrado!",
                                        "Empregador \"1 or 1=1\" não registrado!"}));
    EXPECT_EQ(Log(f.get()), antes);
    // The survey of employer 1 had emptied the message label, and the refused one does not write
    // to it.
    EXPECT_TRUE(f->lbMensagem->text().isEmpty());
    // An unregistered number: the exit says so and clears the name and CPF.
    SeamTeste().chamadas.clear();
    f->edIdEmpregador->setText("99");
    f->edIdEmpregadorExit();
    EXPECT_EQ(Mensagens(), QStringList{"Empregador \"99\" não registrado!"});
    EXPECT_TRUE(f->edCpfEmpregador->text().isEmpty());
    // Emptied, the edit clears both.
    f->edIdEmpregador->setText("1");
    f->edIdEmpregadorExit();
    f->edIdEmpregador->clear();
    f->edIdEmpregadorExit();
    EXPECT_TRUE(f->edNoEmpregador->text().isEmpty());
    EXPECT_TRUE(f->edCpfEmpregador->text().isEmpty());
}

TEST_F(ApuracaoFerias, PesquisaDoEmpregador)
{
    auto f = Abre();
    // Takes the place of the modal loop: it receives the search window, acts as the user would and
    // returns the window's result to the code that asked for it. Without it the test would wait
    // for someone to choose.
    DefineExibidorModal([&](QWidget* w) -> int {
        auto* p = qobject_cast<TfPesquisarEmpregador*>(w);
        // An ASSERT returns without a value, which a function returning int does not allow, so the
        // check is followed by an explicit return.
        EXPECT_NE(p, nullptr);
        if (!p) return 0;
        p->Show();
        Processa();
        EXPECT_TRUE(p->DataSet()->Locate("ID_EMPREGADOR", 3));
        // RecNo() counts from 1 and model rows from 0, so the third record, for example, is row 2.
        const QModelIndex i = p->DBGrid->model()->index(p->DataSet()->RecNo() - 1, 1);
        // Item views receive mouse events on their viewport, and visualRect() is given in viewport
        // coordinates, so the click has to be sent there.
        QTest::mouseDClick(p->DBGrid->viewport(), Qt::LeftButton, {}, p->DBGrid->visualRect(i).center());
        return p->ModalResult();
    });
    f->edIdEmpregador->Botao()->trigger();
    Processa();
    // Choosing a row fills the number, name and CPF without the exit handler being called from the
    // test.
    EXPECT_EQ(f->edIdEmpregador->text(), "3");
    EXPECT_EQ(f->edNoEmpregador->text(), "Carlos Prado");
    EXPECT_EQ(f->edCpfEmpregador->text(), "111.444.777-35");
}
