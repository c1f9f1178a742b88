/*
 * These tests drive the holiday window the way a user reaches it, from a row of the municipality
 * register, and check what it lists, writes, refuses and deletes. Each fixture test hands a script
 * to NosFeriados, which runs it on the window while it is shown in place of the modal loop, so
 * expectations about the window sit inside the script. Those about the table can follow once the
 * window is gone. Fixed holidays are kept under the year 4000 and movable ones under their own
 * year. The last test works without a window and calls GravaFeriado directly.
 */
#include "tests/registers/cadastrosteste.h"
#include "registers/cadastros/cadastrarferiado.h"
#include "registers/cadastros/cadastrarmunicipio.h"
#include "registers/calculos/municipiosferiados.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/registrojanelas.h"
#include "platform/excecao.h"
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

namespace {

// The holiday window as the municipality register opens it, with the start-up
// data module of the program serving its lists.
class CadastroFeriado : public BancoCadastros {
protected:
    void SetUp() override
    {
        BancoCadastros::SetUp();
        // The module has to exist before a window opens, because the holiday list takes its
        // connection from it.
        fDAC = new TfDAC();
    }
    void TearDown() override
    {
        // NosFeriados clears the hook itself, but not if an exception leaves it early. The hook
        // refers to locals of that call, so it must not survive the test.
        DefineExibidorModal(nullptr);
        BancoCadastros::TearDown();
        delete fDAC;
        fDAC = nullptr;
    }

    // Opens the holidays of the municipality from its register and runs the
    // script on the window while it is shown.
    void NosFeriados(int municipio, const std::function<void(TfCadastrarFeriado*)>& roteiro)
    {
        if (!registro) registro = Abre<TfCadastrarMunicipio>();
        // A failed ASSERT leaves only this method, not the test that called it: the script is then
        // skipped and the caller's later checks still run.
        ASSERT_TRUE(registro->DataSet()->Locate("ID_MUNICIPIO", municipio));
        // QPointer becomes null when the window is destroyed, which is how the last check can tell
        // that it was released.
        QPointer<TfCadastrarFeriado> aberta;
        DefineExibidorModal([&](QWidget* w) {
            aberta = qobject_cast<TfCadastrarFeriado*>(w);
            EXPECT_TRUE(aberta);
            // With another kind of window the script has nothing to work on, so the hook ends with
            // mrCancel after the failure is recorded.
            if (!aberta) return int(plat::mrCancel);
            aberta->show();
            // QApplication::focusWidget() gives a widget only while a window of the program is
            // active, and many scripts compare it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(aberta));
            roteiro(aberta);
            return int(plat::mrOk);
        });
        // The click returns after the hook has run the script and the window has closed, so the
        // hook can be removed at once.
        QTest::mouseClick(registro->btnCadastrarFeriados, Qt::LeftButton);
        DefineExibidorModal(nullptr);
        EXPECT_EQ(aberta, nullptr) << "the holiday window is released after it closes";
    }

    // Chooses the kind on "Registro" and types the fields in the order given.
    static void Tipo(TfCadastrarFeriado* f, bool fixo)
    {
        // The window opens on "Consulta", so the page is changed before a kind is marked. Marking
        // also moves the focus: to the month for a fixed holiday, to the year for a movable one.
        f->RzPageControl->setCurrentWidget(f->tabRegistro);
        Marca(fixo ? f->rbFixoRegistro : f->rbMovelRegistro);
    }
    static void Grava(TfCadastrarFeriado* f, const QString& nome)
    {
        // The name is typed last because leaving day, month or year replaces it with the one
        // recorded for that date, or empties it.
        Digita(f->edNomeFeriado, nome);
        QTest::mouseClick(f->btnGravar, Qt::LeftButton);
    }
    // Gives the row of one key as "TIPO;NOME;DATA", or "" when there is none, which the deletion
    // tests rely on. A fixed holiday must be asked for with the year 4000.
    QString Feriado(int municipio, int ano, int mes, int dia)
    {
        return Le(QString("select trim(TIPO) || ';' || NOME || ';' || DATA from FERIADO where ID_MUNICIPIO = %1 and ANO = %2 "
                          "and MES = %3 and DIA = %4")
                      .arg(municipio)
                      .arg(ano)
                      .arg(mes)
                      .arg(dia));
    }
    // Reads the rows as the grid shows them, cells joined by a space: "6 24 São João" for a fixed
    // holiday, "04/03/2025 Carnaval" for a movable one. A grid without a model gives an empty
    // list.
    static QStringList Lista(TfCadastrarFeriado* f)
    {
        QStringList r;
        const QAbstractItemModel* m = f->grdFeriados->model();
        for (int i = 0; m && i < m->rowCount(); ++i) {
            QStringList celulas;
            for (int c = 0; c < m->columnCount(); ++c) celulas << m->index(i, c).data().toString();
            r << celulas.join(' ');
        }
        return r;
    }

    TfCadastrarMunicipio* registro = nullptr;
};

} // namespace

TEST_F(CadastroFeriado, AbreSobreOMunicipioDaLinhaERestauraAAjuda)
{
    // If the click opened nothing, the pointer in NosFeriados would stay null and its release
    // check would pass, so this flag is what proves that the script ran.
    bool rodou = false;
    NosFeriados(5, [&](TfCadastrarFeriado* f) {
        rodou = true;
        EXPECT_EQ(f->windowTitle(), "Cadastrar Feriados");
        EXPECT_EQ(HelpContextPadrao, 183);
        EXPECT_EQ(f->edIdMunicipio->text(), "5");
        EXPECT_EQ(f->edNoMunicipio->text(), "Salvador");
        EXPECT_EQ(f->edUFMunicipio->text(), "BA");
        EXPECT_EQ(f->edCEPMunicipio->text(), "40000-000");
        // The lists read on the start-up module's attachment.
        EXPECT_EQ(f->DSFeriadoFixo->Connection, fDAC->ADConnection);
        EXPECT_EQ(f->RzPageControl->currentWidget(), f->tabConsulta);
        EXPECT_TRUE(f->rbFixoConsulta->isChecked());
        EXPECT_FALSE(f->edAnoConsulta->isEnabled());
        // Month comes before day, and the order is numeric: as text, "12" would come before "6".
        EXPECT_EQ(Lista(f), QStringList({"6 24 São João", "12 8 Nossa Senhora Conceição da Praia"}));
        // Nothing is chosen on "Registro" until the kind is.
        EXPECT_FALSE(f->rbFixoRegistro->isChecked() || f->rbMovelRegistro->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{f->edDiaRegistro, f->edMesRegistro, f->edAnoRegistro,
                                                          f->edNomeFeriado})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    });
    EXPECT_TRUE(rodou);
    // The window's own help context, 183, lasts only while it is open.
    EXPECT_EQ(HelpContextPadrao, 182);
}

TEST_F(CadastroFeriado, FixoEmVinteENoveDeFevereiroVaiParaOAno4000EOutroNomeSobrescreve)
{
    NosFeriados(5, [&](TfCadastrarFeriado* f) {
        // The year is set before the kind is chosen, since a fixed holiday disables its box. It
        // has to be a leap year for February to reach 29.
        f->edAnoRegistro->setValue(2028);
        Tipo(f, true);
        EXPECT_EQ(f->Tipo(), "Fixo");
        EXPECT_FALSE(f->edAnoRegistro->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f->edMesRegistro);
        Digita(f->edMesRegistro, "2");
        Digita(f->edDiaRegistro, "29");
        // February of the registration year (2028) has 29 days: taken as the day is left.
        EXPECT_EQ(f->edDiaRegistro->maximum(), 29);
        QTest::keyClick(f->edDiaRegistro, Qt::Key_Tab);
        EXPECT_EQ(f->edDiaRegistro->value(), 29);
        Grava(f, "Dia Bissexto");
        EXPECT_EQ(Mensagens(), "");
        // A successful write clears the kind and disables the fields, so the next entry has to
        // start with Tipo again.
        EXPECT_FALSE(f->rbFixoRegistro->isChecked() || f->rbMovelRegistro->isChecked());
        EXPECT_TRUE(f->edNomeFeriado->text().isEmpty());
        EXPECT_FALSE(f->edNomeFeriado->isEnabled() || f->edDiaRegistro->isEnabled());

        // The same key again: leaving the day shows the name kept; another one replaces it.
        Tipo(f, true);
        Digita(f->edMesRegistro, "2");
        Digita(f->edDiaRegistro, "29");
        f->edNomeFeriado->setFocus();
        EXPECT_EQ(f->edNomeFeriado->text(), "Dia Bissexto");
        Grava(f, "Dia Extra");

        // Back on "Consulta" the list is read again.
        f->RzPageControl->setCurrentWidget(f->tabConsulta);
        EXPECT_TRUE(Lista(f).contains("2 29 Dia Extra")) << Lista(f).join(" | ").toStdString();
    });
    // The year 4000 is divisible by 400 and therefore a leap year, so 29 February is a real date
    // in it.
    EXPECT_EQ(Feriado(5, 4000, 2, 29), "Fixo;Dia Extra;4000-02-29");
    // One row after two writes shows that the second replaced the first.
    EXPECT_EQ(Le("select count(*) from FERIADO where ID_MUNICIPIO = 5 and MES = 2"), "1");
}

// An apostrophe would end a quoted SQL literal early, so this name shows whether the text reaches
// the table unchanged.
TEST_F(CadastroFeriado, NomeComApostrofoEhGravadoComoDigitado)
{
    NosFeriados(0, [&](TfCadastrarFeriado* f) {
        Tipo(f, true);
        Digita(f->edMesRegistro, "3");
        Digita(f->edDiaRegistro, "22");
        Grava(f, "Dia d'Água");
    });
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Feriado(0, 4000, 3, 22), "Fixo;Dia d'Água;4000-03-22");
}

TEST_F(CadastroFeriado, DiaQueOMesNaoTemEhRecusado)
{
    const QString antes = Le("select count(*) from FERIADO");
    NosFeriados(5, [&](TfCadastrarFeriado* f) {
        Tipo(f, false);
        EXPECT_EQ(QApplication::focusWidget(), f->edAnoRegistro);
        Digita(f->edAnoRegistro, "2025");
        Digita(f->edMesRegistro, "1");
        Digita(f->edDiaRegistro, "31");
        // The month is changed after the day: the day's limit is not set again.
        Digita(f->edMesRegistro, "2");
        // Day 31 was valid for January, but February 2025 has 28 days, so only the check made on
        // saving can catch it. The kind stays marked and the focus goes to the day, leaving the
        // entry open to correction.
        Grava(f, "Inexistente");
        EXPECT_EQ(Mensagens(), "O campo \"Dia\" não contém valor válido!");
        EXPECT_EQ(QApplication::focusWidget(), f->edDiaRegistro);
        EXPECT_TRUE(f->rbMovelRegistro->isChecked());
    });
    EXPECT_EQ(Le("select count(*) from FERIADO"), antes);
}

TEST_F(CadastroFeriado, NomeVazioEhRecusado)
{
    const QString antes = Le("select count(*) from FERIADO");
    NosFeriados(5, [&](TfCadastrarFeriado* f) {
        Tipo(f, true);
        // Municipality 5 has no fixed holiday on 15 August, so leaving the day brings no name that
        // would fill the box.
        Digita(f->edMesRegistro, "8");
        Digita(f->edDiaRegistro, "15");
        Grava(f, "");
        EXPECT_EQ(Mensagens(), "O campo \"Nome do Feriado\" deve conter valor!");
        EXPECT_EQ(QApplication::focusWidget(), f->edNomeFeriado);
    });
    EXPECT_EQ(Le("select count(*) from FERIADO"), antes);
}

TEST_F(CadastroFeriado, MovelApareceSoNoSeuAnoEEhExcluidoPelaData)
{
    // This row has the same municipality, kind and name as the one typed below and differs in its
    // date, so a deletion that went by name would remove it too.
    Executa({"insert into FERIADO values (5, 2026, 2, 17, 'Móvel', 'Carnaval', '17.02.2026')"});
    // The year of the list is taken as the box is left.
    const auto DigitaAno = [](TfCadastrarFeriado* f, const QString& ano) {
        Digita(f->edAnoConsulta, ano);
        QTest::keyClick(f->edAnoConsulta, Qt::Key_Tab);
    };
    NosFeriados(5, [&](TfCadastrarFeriado* f) {
        Tipo(f, false);
        Digita(f->edAnoRegistro, "2025");
        Digita(f->edMesRegistro, "3");
        Digita(f->edDiaRegistro, "4");
        Grava(f, "Carnaval");
        EXPECT_EQ(Mensagens(), "");

        f->RzPageControl->setCurrentWidget(f->tabConsulta);
        // The list still shows fixed holidays at this point, so the movable one just written must
        // not appear.
        EXPECT_FALSE(Lista(f).join(" | ").contains("Carnaval"));
        Marca(f->rbMovelConsulta);
        EXPECT_TRUE(f->edAnoConsulta->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f->edAnoConsulta);
        DigitaAno(f, "2025");
        EXPECT_EQ(Lista(f), QStringList{"04/03/2025 Carnaval"});
        DigitaAno(f, "2024");
        EXPECT_TRUE(Lista(f).isEmpty());
        DigitaAno(f, "2026");
        EXPECT_EQ(Lista(f), QStringList{"17/02/2026 Carnaval"});

        DigitaAno(f, "2025");
        // Earlier calls are dropped so that Mensagens() holds just the question, and the answer is
        // queued before the click because the question is asked during it.
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes};
        QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
        EXPECT_EQ(Mensagens(), "Eliminar o feriado?");
        EXPECT_TRUE(Lista(f).isEmpty());
    });
    EXPECT_EQ(Feriado(5, 2025, 3, 4), "");
    EXPECT_EQ(Feriado(5, 2026, 2, 17), "Móvel;Carnaval;2026-02-17");
}

// Enter in the year of the movable list takes the year, as in the windows: it
// never presses "Excluir", the dialog's default button, which asked to delete the
// holiday selected (and deleted it on Yes).
TEST_F(CadastroFeriado, EnterNoAnoMostraOAnoSemExcluir)
{
    Executa({"insert into FERIADO values (5, 2025, 3, 4, 'Móvel', 'Carnaval', '04.03.2025')",
             "insert into FERIADO values (5, 2026, 2, 17, 'Móvel', 'Carnaval', '17.02.2026')"});
    NosFeriados(5, [&](TfCadastrarFeriado* f) {
        Marca(f->rbMovelConsulta);
        Digita(f->edAnoConsulta, "2025");
        QTest::keyClick(f->edAnoConsulta, Qt::Key_Return);
        EXPECT_EQ(Lista(f), QStringList{"04/03/2025 Carnaval"});
        SeamTeste().chamadas.clear();
        // The Yes is there to expose a mistake: if Enter pressed "Excluir", the deletion would go
        // through and the row checks at the end would fail.
        SeamTeste().respostas = {plat::mrYes};
        Digita(f->edAnoConsulta, "2026");
        QTest::keyClick(f->edAnoConsulta, Qt::Key_Return);
        EXPECT_EQ(Mensagens(), "");
        EXPECT_EQ(Lista(f), QStringList{"17/02/2026 Carnaval"});
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f->edAnoConsulta);
        // No question consumed the Yes, so it is removed before another dialog can take it.
        SeamTeste().respostas.clear();
    });
    EXPECT_EQ(Feriado(5, 2025, 3, 4), "Móvel;Carnaval;2025-03-04");
    EXPECT_EQ(Feriado(5, 2026, 2, 17), "Móvel;Carnaval;2026-02-17");
}

TEST_F(CadastroFeriado, FixoExcluidoPelaListaComConfirmacao)
{
    NosFeriados(5, [&](TfCadastrarFeriado* f) {
        ASSERT_EQ(Lista(f).size(), 2);
        f->grdFeriados->setCurrentIndex(f->grdFeriados->model()->index(1, 0));
        // Choosing a row in the grid must move the dataset as well; this confirms that the second
        // row is the current record before anything is deleted.
        ASSERT_EQ(f->DSFeriadoFixo->FieldByName("NOME")->AsString(), "Nossa Senhora Conceição da Praia");
        // Answered No: nothing is deleted.
        SeamTeste().respostas = {plat::mrNo};
        QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
        EXPECT_EQ(Lista(f).size(), 2);
        SeamTeste().respostas = {plat::mrYes};
        QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
        EXPECT_EQ(Lista(f), QStringList({"6 24 São João"}));
    });
    EXPECT_EQ(Feriado(5, 4000, 12, 8), "");
    EXPECT_EQ(Le("select count(*) from FERIADO where ID_MUNICIPIO = 5"), "1");
}

TEST_F(CadastroFeriado, SairDoDiaMesOuAnoTrazONomeJaRegistrado)
{
    // Only 2026 has this holiday, so the same day and month give a name for that year and an empty
    // box for 2027.
    Executa({"insert into FERIADO values (0, 2026, 4, 3, 'Móvel', 'Paixão de Cristo', '03.04.2026')"});
    NosFeriados(0, [&](TfCadastrarFeriado* f) {
        // Fixed: the key is complete once the day is left.
        Tipo(f, true);
        Digita(f->edMesRegistro, "12");
        Digita(f->edDiaRegistro, "25");
        f->edNomeFeriado->setFocus();
        EXPECT_EQ(f->edNomeFeriado->text(), "Natal");
        // Leaving the month on a key without a holiday empties the name.
        Digita(f->edMesRegistro, "11");
        f->edNomeFeriado->setFocus();
        EXPECT_EQ(f->edNomeFeriado->text(), "");

        // Movable: month and day first, the year last.
        Tipo(f, false);
        Digita(f->edMesRegistro, "4");
        Digita(f->edDiaRegistro, "3");
        // The year completes the key here, so leaving it must start the search just as leaving the
        // day did above.
        Digita(f->edAnoRegistro, "2026");
        f->edNomeFeriado->setFocus();
        EXPECT_EQ(f->edNomeFeriado->text(), "Paixão de Cristo");
        Digita(f->edAnoRegistro, "2027");
        f->edNomeFeriado->setFocus();
        EXPECT_EQ(f->edNomeFeriado->text(), "");
    });
}

TEST(RegrasFeriado, GravacaoQueFalhaDesfazEAvisa)
{
    PreparaBancoNovo();
    TfDAC dac;
    // No municipality 999: the holiday's key has nothing to refer to.
    try {
        GravaFeriado(dac, 999, "Fixo", 2025, 1, 6, "Reis");
        ADD_FAILURE() << "written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Erro ao gravar o feriado!");
    }
    // A failed write must not leave its transaction open.
    EXPECT_FALSE(dac.ADUpdateTransaction->Active());
    // The count goes by municipality alone, so a row stored under any year would be found.
    EXPECT_EQ(dac.ComandoSelect("select count(*) from FERIADO where ID_MUNICIPIO = 999", "Default"), "0");
    // A day the month does not have is never written.
    EXPECT_THROW(GravaFeriado(dac, 0, "Móvel", 2025, 2, 29, "Nenhum"), Exception);
    // Municipality 0 exists, so here the refusal comes from the date: February 2025 ends on the
    // 28th.
    EXPECT_EQ(dac.ComandoSelect("select count(*) from FERIADO where ANO = 2025 and MES = 2", "Default"), "0");
}
