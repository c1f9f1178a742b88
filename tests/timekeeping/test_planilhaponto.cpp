/*
 * Drives the time-card windows in-process and checks the monthly spreadsheet each one writes: its
 * text, numbers, formats, file name and folder. A test pins the current date, creates a card,
 * enters an employee and a month, presses the spreadsheet button, then reads the file back from
 * disk. SeamTeste() is the shared recorder: what the cards ask of the system lands in its chamadas
 * list, so tests clear that list just before the click they want to measure. PastaWork and the
 * stored preferences also outlive a single test, so whatever changes them has to put them back.
 */
#include "bancoponto.h"
#include "leestilosplanilha.h"
#include "leplanilha.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/cartao/planilhaponto.h"
#include "timekeeping/janelas/uapurarhoraextra1236.h"
#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "timekeeping/janelas/uapurarhorasatraso1236.h"
#include "timekeeping/janelas/uapurarhorasatrasonormal.h"
#include "core/base/ini.h"
#include "shell/dialogos/upreferencias.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

// Takes day, month, year, the reverse of EncodeDate's order, so D(14, 6, 2023) is 14 June 2023.
TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

class PlanilhaPonto : public BancoPonto {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so anything it records is cleared below and does not count
        // towards the test.
        BancoPonto::SetUp();
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        // The card is destroyed while the base fixture is still up; the base tear-down comes last.
        f.reset();
        BancoPonto::TearDown();
    }
    // Opens the overtime card for registration 10 in the given month. Setting text or values from
    // code does not move the focus, so the exit handlers are called by hand, and edAnoExit comes
    // after both month and year are in. When called again in one test, the new card is created
    // before reset destroys the old one.
    void Abre(int mes, int ano)
    {
        DefineDataAtual(D(10, 7, 2024));
        f.reset(TfzForm::Cria<TfApurarHoraExtraNormal>());
        f->Show();
        QCoreApplication::processEvents();
        f->edMatricula->setText("10");
        f->edMatriculaExit();
        f->edMes->setValue(mes);
        f->edAno->setValue(ano);
        f->edAnoExit();
    }
    // Counts the "documento" calls recorded since chamadas was last cleared; each comparison adds
    // 0 or 1.
    int Documentos() const
    {
        int n = 0;
        for (const auto& c : SeamTeste().chamadas) n += c.tipo == QLatin1String("documento");
        return n;
    }
    std::unique_ptr<TfApurarHoraExtraNormal> f;
};

} // namespace

TEST(TextosPlanilhaPonto, HorasENomeDoArquivo)
{
    struct Caso {
        double horas;
        const char* texto;
    };
    // Two decimals, never four significant digits: 176,25 stays 176,25.
    const Caso casos[] = {{4.5, "4,50"}, {176.25, "176,25"}, {-2.5, "-2,50"}, {1234.56, "1.234,56"}, {0, "0,00"}};
    // 1234.56 covers the thousands point together with the decimal comma, and -2.5 the sign; the
    // failing value is printed beside the text.
    for (const Caso& c : casos) EXPECT_EQ(TextoHorasPlanilha(c.horas), QString::fromLatin1(c.texto)) << c.horas;
    // The employee's file token goes in as the register gives it (a namesake's with
    // its registration).
    EXPECT_EQ(NomePlanilhaPonto(2015, 7, QStringLiteral("JoseSilva_12")), "Apuracao_HoraExtra_2015_07_JoseSilva_12.xlsx");
}

// Follows one edited day from the card to the file, then checks the layout of a 30-day and a
// 31-day month. Captions sit in row 4, so a day's row is its number plus 4: the 14th is row 18, 30
// June row 34, and the totals take the row after the last day.
TEST_F(PlanilhaPonto, MesDoCartaoComUmDiaDigitado)
{
    Abre(6, 2023);
    // The dataset has to stand on the 14th before the double-click, so that the times typed next
    // belong to that day; J18 is checked for the result further down.
    ASSERT_TRUE(f->Cartao()->cdsData->Locate("DATA", D(14, 6, 2023)));
    f->grdDataDblClick();
    f->edSaiReg1->setText("12:30");
    f->edSaiReg2->setText("17:45");
    f->btnRegistrarClick();
    f->btnPlanilha->click();
    const QString arquivo = PastaWork + "Apuracao_HoraExtra_2023_06_Ana.xlsx";
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
    EXPECT_EQ(Documentos(), 1);
    const TPlanilhaLida p = LePlanilha(arquivo);
    ASSERT_TRUE(p.Ok);
    EXPECT_EQ(p.Aba, "Apuração");
    EXPECT_EQ(p("A1"), "LARIVESCO 2014");
    EXPECT_EQ(p("A2"), "Apuração de Horas Extras: 06/2023");
    EXPECT_EQ(p("A3"), "Empregado: Ana");
    EXPECT_EQ(p("A4"), "Data");
    EXPECT_EQ(p("M4"), "Horas Previstas (1)");
    EXPECT_EQ(p("V4"), "HE noturnas (dobradas)");
    EXPECT_EQ(DataPlanilha(p, "A5"), "01/06/2023");
    EXPECT_EQ(DataPlanilha(p, "A34"), "30/06/2023");
    EXPECT_EQ(p("A35"), "TOTAIS");
    // Hours are numbers shown with two decimals, each total the sum of its column.
    const TEstilosPlanilha estilos = LeEstilosPlanilha(arquivo);
    // Expected June totals. They agree with each other: O less N is 88.5 - 88 = 0.5, the total of
    // Q, and P less N is 87.75 - 88 = -0.25, the total of R.
    const struct {
        const char* coluna;
        double total;
    } horas[] = {{"M", 88}, {"N", 88}, {"O", 88.5}, {"P", 87.75}, {"Q", 0.5}, {"R", -0.25}, {"S", 0.5}, {"V", 0}};
    for (const auto& h : horas) {
        SCOPED_TRACE(h.coluna);
        double soma = 0;
        // Row 35 is the totals row: it gets the same number and format checks as the days but
        // stays out of the sum.
        for (int linha = 5; linha <= 35; ++linha) {
            const QString ref = QString::fromLatin1(h.coluna) + QString::number(linha);
            EXPECT_TRUE(p.Numeros.contains(ref)) << ref.toStdString() << " " << p(ref).toStdString();
            EXPECT_EQ(estilos(ref).FormatoNumero, "#,##0.00") << ref.toStdString();
            if (linha < 35) soma += p(ref).toDouble();
        }
        const QString total = QString::fromLatin1(h.coluna) + QStringLiteral("35");
        EXPECT_DOUBLE_EQ(p(total).toDouble(), h.total);
        // Adding thirty doubles can leave a rounding residue, hence a tolerance here and the
        // stricter comparison for the stored total.
        EXPECT_NEAR(soma, h.total, 1e-9);
    }
    // The captions and the texts stay texts; dates and clock times are numbers shown
    // as such, so that a sheet can sort and subtract them: 14/06 left at 12:30.
    EXPECT_FALSE(p.Numeros.contains("M4"));
    EXPECT_FALSE(p.Numeros.contains("B5"));
    EXPECT_EQ(estilos("A5").FormatoNumero, "dd/mm/yyyy");
    EXPECT_EQ(DataPlanilha(p, "A18"), "14/06/2023");
    EXPECT_EQ(HoraPlanilha(p, "J18"), "12:30");
    EXPECT_EQ(estilos("J18").FormatoNumero, "hh:mm");

    // July: 31 days, totals in row 36; a second run replaces the file.
    Abre(7, 2023);
    f->btnPlanilha->click();
    const TPlanilhaLida julho = LePlanilha(PastaWork + "Apuracao_HoraExtra_2023_07_Ana.xlsx");
    EXPECT_EQ(DataPlanilha(julho, "A35"), "31/07/2023");
    EXPECT_EQ(julho("A36"), "TOTAIS");
    // Without this the count below would be 3: one opening for June and two for July.
    SeamTeste().chamadas.clear();
    f->btnPlanilha->click();
    EXPECT_EQ(Documentos(), 1);
}

TEST_F(PlanilhaPonto, ArquivoQueNaoPodeSerTrocadoNaoAbre)
{
    Abre(6, 2023);
    const QString arquivo = PastaWork + "Apuracao_HoraExtra_2023_06_Ana.xlsx";
    // A file left by an earlier test would keep mkpath from creating a directory of the same name.
    QFile::remove(arquivo);
    // A directory holding the spreadsheet's name makes writing the file fail.
    ASSERT_TRUE(QDir().mkpath(arquivo));
    // The handler is called directly, not through click(), so the exception reaches EXPECT_THROW
    // without crossing Qt's signal dispatch.
    EXPECT_THROW(f->btnPlanilhaClick(), std::exception);
    EXPECT_EQ(Documentos(), 0);
    // Other tests write to this same path, so the directory must not stay behind.
    QDir(arquivo).removeRecursively();
}

// On a machine where no program opens spreadsheets the sheet is still written, and
// the user is told where, then that nothing opens it.
TEST_F(PlanilhaPonto, SemProgramaQueAbraDizOndeAPlanilhaFoiGravada)
{
    DefineDataAtual(D(10, 7, 2023));
    struct Caso {
        // A factory rather than a ready window, so each card is created only when its turn in the
        // loop comes.
        std::function<TfCartaoPonto*()> cria;
        const char* matricula;
        const char* arquivo;
    };
    const Caso casos[] = {
        {[] { return TfzForm::Cria<TfApurarHoraExtraNormal>(); }, "10", "Apuracao_HoraExtra_2023_06_Ana.xlsx"},
        {[] { return TfzForm::Cria<TfApurarHorasAtraso1236>(); }, "12", "Apuracao_Horas_Atraso_2023_06_Carla.xlsx"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        std::unique_ptr<TfCartaoPonto> janela(c.cria());
        janela->Show();
        QCoreApplication::processEvents();
        janela->edMatricula->setText(c.matricula);
        janela->edMatriculaExit();
        janela->edMes->setValue(6);
        janela->edAno->setValue(2023);
        // Null for the first case, which skips the block; only the second card has its first
        // working day filled in.
        if (auto* e = dynamic_cast<TfApurarHorasAtraso1236*>(janela.get())) {
            e->edPrimeiroDiaTrabalho->setText("01/06/2023");
            e->edPrimeiroDiaTrabalhoExit();
        }
        const QString arquivo = PastaWork + c.arquivo;
        // With the old file gone, a readable sheet afterwards can only come from this click.
        QFile::remove(arquivo);
        SeamTeste().chamadas.clear();
        SeamTeste().resultadoShell = false;
        QTest::mouseClick(janela->btnPlanilha, Qt::LeftButton);
        // Restored straight after the click, ahead of the checks: SetUp does not reset this flag,
        // and a failed ASSERT leaves the test at once.
        SeamTeste().resultadoShell = true;
        EXPECT_TRUE(LePlanilha(arquivo).Ok);
        // The whole list is compared, so a second message would fail the test as well as a wrong
        // one.
        EXPECT_EQ(SeamTeste().Mensagens(),
                  QStringList{"Planilha gravada em:\n" + QDir::toNativeSeparators(arquivo) +
                              "\nNenhum programa deste sistema abre arquivos deste tipo."});
        // Not an error: the sheet is there.
        ASSERT_FALSE(SeamTeste().chamadas.empty());
        EXPECT_EQ(SeamTeste().chamadas.back().tipoDialogo, plat::TipoDialogo::Aviso);
    }
}

// A cleared "Work Folder" setting is the program's work folder for every card.
TEST_F(PlanilhaPonto, PreferenciaVaziaGravaNaPastaDoPrograma)
{
    GravaIni(ArquivoUxPreferences, "Interface", "Work Folder", "");
    DefineDataAtual(D(10, 7, 2023));
    // Fills in a card for June 2023, clicks the button and returns the paths it asked to open. The
    // optional mes step runs after the month is set and before the recorder is cleared, so its
    // calls are not counted.
    auto planilha = [](TfCartaoPonto* janela, const QString& matricula, const std::function<void()>& mes = {}) {
        janela->Show();
        QCoreApplication::processEvents();
        janela->edMatricula->setText(matricula);
        janela->edMatriculaExit();
        janela->edMes->setValue(6);
        janela->edAno->setValue(2023);
        janela->edAnoExit();
        if (mes) mes();
        SeamTeste().chamadas.clear();
        janela->btnPlanilha->click();
        QStringList abertos;
        for (const auto& c : SeamTeste().chamadas)
            if (c.tipo == QLatin1String("documento")) abertos << c.texto;
        return abertos;
    };
    std::unique_ptr<TfApurarHoraExtraNormal> normal(TfzForm::Cria<TfApurarHoraExtraNormal>());
    EXPECT_EQ(planilha(normal.get(), "10"), QStringList{PastaWork + "Apuracao_HoraExtra_2023_06_Ana.xlsx"});
    std::unique_ptr<TfApurarHorasAtrasoNormal> atraso(TfzForm::Cria<TfApurarHorasAtrasoNormal>());
    EXPECT_EQ(planilha(atraso.get(), "10"), QStringList{PastaWork + "Apuracao_Horas_Atraso_2023_06_Ana.xlsx"});
    std::unique_ptr<TfApurarHoraExtra1236> escala(TfzForm::Cria<TfApurarHoraExtra1236>());
    EXPECT_EQ(planilha(escala.get(), "12",
                       [&escala] {
                           escala->edPrimeiroDiaTrabalho->setText("01/06/2023");
                           escala->edPrimeiroDiaTrabalhoExit();
                       }),
              QStringList{PastaWork + "Apuracao_HoraExtra_2023_06_Carla.xlsx"});
    for (const QString& nome : {"Apuracao_HoraExtra_2023_06_Ana.xlsx", "Apuracao_Horas_Atraso_2023_06_Ana.xlsx",
                                "Apuracao_HoraExtra_2023_06_Carla.xlsx"})
        EXPECT_TRUE(QFileInfo::exists(PastaWork + nome)) << nome.toStdString();
}

// Every card shows "Planilha" on its tool bar, and a click there writes the
// month into the work folder and opens it.
TEST_F(PlanilhaPonto, CadaCartaoMostraAPlanilhaNaBarra)
{
    DefineDataAtual(D(10, 7, 2023));
    struct Caso {
        std::function<TfCartaoPonto*()> cria;
        const char* matricula;
        const char* arquivo;
    };
    const Caso casos[] = {
        {[] { return TfzForm::Cria<TfApurarHoraExtraNormal>(); }, "10", "Apuracao_HoraExtra_2023_06_Ana.xlsx"},
        {[] { return TfzForm::Cria<TfApurarHorasAtrasoNormal>(); }, "10", "Apuracao_Horas_Atraso_2023_06_Ana.xlsx"},
        {[] { return TfzForm::Cria<TfApurarHoraExtra1236>(); }, "12", "Apuracao_HoraExtra_2023_06_Carla.xlsx"},
        {[] { return TfzForm::Cria<TfApurarHorasAtraso1236>(); }, "12", "Apuracao_Horas_Atraso_2023_06_Carla.xlsx"},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<TfCartaoPonto> janela(c.cria());
        janela->Show();
        QCoreApplication::processEvents();
        janela->edMatricula->setText(c.matricula);
        janela->edMatriculaExit();
        janela->edMes->setValue(6);
        janela->edAno->setValue(2023);
        // Found by object name, so cards without this field give null and skip the block. The exit
        // handler is then called through the concrete type; at most one of the two casts succeeds.
        if (auto* primeiro = janela->findChild<TbsEdit*>("edPrimeiroDiaTrabalho")) {
            primeiro->setText("01/06/2023");
            if (auto* e = dynamic_cast<TfApurarHoraExtra1236*>(janela.get())) e->edPrimeiroDiaTrabalhoExit();
            if (auto* e = dynamic_cast<TfApurarHorasAtraso1236*>(janela.get())) e->edPrimeiroDiaTrabalhoExit();
        }
        EXPECT_TRUE(janela->RzToolBar->isVisible()) << c.arquivo;
        ASSERT_TRUE(janela->btnPlanilha->isVisible()) << c.arquivo;
        // Removed first so that the existence check below proves this card's click wrote the file.
        QFile::remove(PastaWork + c.arquivo);
        SeamTeste().chamadas.clear();
        QTest::mouseClick(janela->btnPlanilha, Qt::LeftButton);
        EXPECT_TRUE(QFileInfo::exists(PastaWork + c.arquivo)) << c.arquivo;
        EXPECT_EQ(Documentos(), 1) << c.arquivo;
    }
}

// A work folder chosen in Preferences while a card is open is where the card's
// next spreadsheet goes.
TEST_F(PlanilhaPonto, PastaDeTrabalhoDasPreferenciasValeComOCartaoAberto)
{
    // Copied because applying the preferences changes where PastaWork points; the copy serves the
    // first check and the restore at the end.
    const QString anterior = PastaWork;
    // The trailing slash matters, as file names are appended directly to the folder.
    const QString nova = PastaTeste() + "TrabalhoNovo/";
    ASSERT_TRUE(QDir().mkpath(nova));
    Abre(6, 2023);
    ASSERT_TRUE(f->btnPlanilha->isVisible());
    QTest::mouseClick(f->btnPlanilha, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(anterior + "Apuracao_HoraExtra_2023_06_Ana.xlsx"));

    std::unique_ptr<TfPreferences> p(TfzForm::Cria<TfPreferences>());
    p->Show();
    QCoreApplication::processEvents();
    p->edWorkFolder->setText(nova);
    QTest::mouseClick(p->btnAplicar, Qt::LeftButton);
    p->close();

    SeamTeste().chamadas.clear();
    // The same card as before, not a reopened one, so the new folder has to reach a window that
    // already existed.
    QTest::mouseClick(f->btnPlanilha, Qt::LeftButton);
    const QString arquivo = nova + "Apuracao_HoraExtra_2023_06_Ana.xlsx";
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    // Must hold before back() is read, which needs a non-empty list.
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(SeamTeste().chamadas.back().texto, arquivo);

    // The next tests write into the program's folder again.
    GravaIni(ArquivoUxPreferences, "Interface", "Work Folder", anterior);
    // The line above writes only the stored setting; the value in memory is put back separately.
    PastaWork = anterior;
    QDir(nova).removeRecursively();
}
