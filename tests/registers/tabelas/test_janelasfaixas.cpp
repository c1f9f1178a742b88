/*
 * Checks the windows that edit bracket tables by month, typing into them and reading back both the
 * screen and the database. A window either browses, showing the table in force for the month and
 * year chosen, or inserts or changes one, when the month belongs to the table being typed and
 * nothing is reloaded. Saving or cancelling leads back to browsing. Message boxes and browser
 * calls end in SeamTeste, whose record is emptied before a later step is compared. The last test
 * exercises the spin box that can be empty on its own.
 */
#include "tests/registers/bancojanelas.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/tabelas/uregistraraliquotasinss.h"
#include "registers/tabelas/uregistraraliquotasir.h"
#include "registers/tabelas/uregistrarvaloressf.h"
#include "shell/controles/bsedit.h"
#include "core/base/ini.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Typed as the user types: into the field, then the field is left.
void Digita(QWidget* w, const QString& texto)
{
    // The focus stays in this field after the last key; the next call moves it on, which ends the
    // edit. The selection makes the first key replace the old text, in plain edits and spin boxes
    // alike.
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) s->selectAll();
    QTest::keyClicks(w, texto);
}

// Month and year change one after the other, so a browsing window passes through the new month of
// the old year. What it shows counts only once both are set.
void Referencia(TfRegistrarFaixas* f, int mes, int ano)
{
    f->edMes->setValue(mes);
    f->edAno->setValue(ano);
}

// isVisibleTo tells whether the field would show along with its window, so a window behind another
// does not matter. The end field stands for the whole bracket.
bool FaixaVisivel(TfRegistrarFaixas* f, int i) { return f->edFimFaixa[i]->isVisibleTo(f); }

// A new IRRF table for 02/2024 whose first two brackets end where the law puts
// them, bracket 2 taxed at 7,5 %.
void IniciaIRFevereiro2024(TfRegistrarFaixas* f)
{
    // The insertion is left open for the test to go on typing. Bracket 1 gets an end and no rate;
    // the start of bracket 2 is not typed but follows from that end: 2259,20 + 0,01 = 2259,21.
    Clica(f->btnIncluir);
    Digita(f->edMes, "2");
    Digita(f->edAno, "2024");
    Digita(f->edFimFaixa[0], "2259,20");
    Digita(f->edFimFaixa[1], "2826,65");
    Digita(f->Campo("edAliqFaixa2"), "7,5");
}

class JanelaFaixas : public BancoJanelas {
protected:
    template <class T>
    T* Abre()
    {
        auto* f = TfzForm::Cria<T>();
        f->Show();
        QCoreApplication::processEvents();
        return f;
    }
    AreaMdiTeste principal;
};

} // namespace

// Takes one table through its whole life: typed, saved, browsed before and after its month,
// changed and deleted.
TEST_F(JanelaFaixas, TabelaINSSDigitadaEncadeiaGravaEVigoraDaReferenciaEmDiante)
{
    // A fixed date makes the opening month known, 08/2031. With no table stored yet there is no
    // reference and the brackets stay hidden.
    DefineDataAtual(EncodeDate(2031, 8, 20));
    QPointer<TfRegistrarFaixas> f = Abre<TfRegistrarAliquotasINSS>();
    ASSERT_TRUE(f->EhMdiChild());
    EXPECT_EQ(f->objectName(), "fRegistrarAliquotasINSS");
    EXPECT_EQ(f->windowTitle(), "Registrar Alíquotas INSS");
    // Opened on today's month.
    EXPECT_EQ(f->edMes->value(), 8);
    EXPECT_EQ(f->edAno->value(), 2031);
    EXPECT_TRUE(f->EmNavegacao());
    EXPECT_FALSE(f->btnSalvar->isEnabled());
    EXPECT_FALSE(FaixaVisivel(f, 0));
    EXPECT_EQ(f->edReferencia->text(), "");

    Clica(f->btnIncluir);
    EXPECT_EQ(f->Operacao(), "I");
    EXPECT_EQ(f->edMes->text(), "");
    EXPECT_EQ(f->edAno->text(), "");
    EXPECT_TRUE(FaixaVisivel(f, 3));
    EXPECT_FALSE(f->btnAlterar->isEnabled());
    EXPECT_TRUE(f->btnSalvar->isEnabled());

    Digita(f->edMes, "1");
    Digita(f->edAno, "2024");
    const char* fins[] = {"1412", "2666,68", "4000,03", "7786,02"};
    const char* aliquotas[] = {"7,5", "9", "12", "14"};
    for (int i = 0; i < 4; ++i) {
        Digita(f->edFimFaixa[i], fins[i]);
        Digita(f->edValorFaixa[0][i], aliquotas[i]);
    }
    // Typed once for the table, yet stored in each of its four rows.
    Digita(f->Campo("edAliqEmpregador"), "8");
    EXPECT_EQ(f->edFimFaixa[0]->text(), "1.412,00");
    // Each start is the previous end plus one cent: 2666,68 gives 2666,69 and 4000,03 gives
    // 4000,04, while the first bracket stays at 0,00.
    EXPECT_EQ(f->edIniFaixa[1]->text(), "1.412,01");
    EXPECT_EQ(f->edIniFaixa[2]->text(), "2.666,69");
    EXPECT_EQ(f->edIniFaixa[3]->text(), "4.000,04");
    EXPECT_EQ(f->edIniFaixa[0]->text(), "0,00");
    Clica(f->btnSalvar);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();

    // DATA is the first day of the reference month, with ANO and MES beside it: typing 1 and 2024
    // gives 01.01.2024.
    EXPECT_EQ(Le("select count(*) from INSS_FAIXAS where DATA = '01.01.2024' and ANO = 2024 and MES = 1"), "4");
    EXPECT_EQ(Le("select count(*) from INSS_FAIXAS"), "4");
    // The expected number is cast by the database too, so both sides are turned into text the same
    // way.
    EXPECT_EQ(Le("select VR_INICIAL from INSS_FAIXAS where FAIXA = 3"),
              Le("select cast(2666.69 as double precision) from RDB$DATABASE"));
    EXPECT_EQ(Le("select count(*) from INSS_FAIXAS where PC_EMPREGADOR = 8"), "4");
    EXPECT_EQ(Le("select PC_EMPREGADO from INSS_FAIXAS where FAIXA = 1"),
              Le("select cast(7.5 as double precision) from RDB$DATABASE"));
    // Progressive rule of 03/2024: 1.412,00 x 7,5 % + 1.254,68 x 9 % + 333,32 x 12 %.
    EXPECT_DOUBLE_EQ(dac->CalculaContribuicaoINSSEmpregado(3000, "2024", "3", false, true, "BR", "Default").Valor,
                     258.82);

    EXPECT_TRUE(f->EmNavegacao());
    EXPECT_EQ(f->Operacao(), "");
    EXPECT_EQ(f->edReferencia->text(), "01/2024");
    EXPECT_TRUE(FaixaVisivel(f, 0) && FaixaVisivel(f, 3));
    EXPECT_EQ(f->edFimFaixa[3]->text(), "7.786,02");
    EXPECT_EQ(f->Campo("edAliqEmpregador")->text().trimmed(), "8,00");

    // Browsing: before the table there is none; after it, it stays in force.
    Referencia(f, 12, 2023);
    EXPECT_EQ(f->edReferencia->text(), "");
    EXPECT_FALSE(FaixaVisivel(f, 0));
    EXPECT_EQ(f->edFimFaixa[0]->text(), "0,00");
    Referencia(f, 5, 2024);
    EXPECT_EQ(f->edReferencia->text(), "01/2024");
    EXPECT_EQ(f->edValorFaixa[0][1]->text(), "9,00");

    // Changing takes the table's own month and year, saves under it and stays there.
    Clica(f->btnAlterar);
    EXPECT_EQ(f->Operacao(), "A");
    EXPECT_EQ(f->edMes->value(), 1);
    EXPECT_EQ(f->edAno->value(), 2024);
    EXPECT_FALSE(f->EmNavegacao());
    Digita(f->edValorFaixa[0][3], "14,5");
    Clica(f->btnSalvar);
    // Still four rows: the save replaces the January table and creates none for May, the month
    // that was being browsed.
    EXPECT_EQ(Le("select count(*) from INSS_FAIXAS where DATA = '01.01.2024'"), "4");
    EXPECT_EQ(Le("select PC_EMPREGADO from INSS_FAIXAS where FAIXA = 4"),
              Le("select cast(14.5 as double precision) from RDB$DATABASE"));
    EXPECT_EQ(f->edMes->value(), 1);
    EXPECT_EQ(f->edValorFaixa[0][3]->text(), "14,50");

    // Deleting asks first; No leaves the table.
    SeamTeste().respostas = {plat::mrNo};
    Clica(f->btnExcluir);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Eliminar o registro?"});
    EXPECT_EQ(Le("select count(*) from INSS_FAIXAS"), "4");
    EXPECT_EQ(f->edReferencia->text(), "01/2024");
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Le("select count(*) from INSS_FAIXAS"), "0");
    EXPECT_EQ(f->edReferencia->text(), "");
    EXPECT_FALSE(FaixaVisivel(f, 0));

    // Nothing loaded: changing and deleting do nothing.
    SeamTeste().chamadas.clear();
    Clica(f->btnAlterar);
    Clica(f->btnExcluir);
    EXPECT_TRUE(f->EmNavegacao());
    EXPECT_EQ(f->Operacao(), "");
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    f->Close();
}

// The stored January table is in force for the month typed here, so a reload would be seen:
// 1.320,00 would take the place of the 1.412,00 being typed.
TEST_F(JanelaFaixas, DigitandoNaoRecarregaNemAoVoltarAJanela)
{
    Executa({"insert into INSS_FAIXAS values ('01.01.2023', 1, 2023, 1, 0, 1320, 7.5, 8)"});
    QPointer<TfRegistrarFaixas> f = Abre<TfRegistrarAliquotasINSS>();
    Referencia(f, 3, 2023);
    EXPECT_EQ(f->edReferencia->text(), "01/2023");

    Clica(f->btnIncluir);
    Digita(f->edFimFaixa[0], "1412");
    Digita(f->edValorFaixa[0][0], "7,5");
    // The month typed while inserting is the new table's, not a table to show.
    Digita(f->edMes, "2");
    Digita(f->edAno, "2023");
    EXPECT_EQ(f->edFimFaixa[0]->text(), "1.412,00");
    EXPECT_FALSE(f->EmNavegacao());

    // Another window comes to the front and this one comes back.
    QPointer<TfRegistrarFaixas> g = Abre<TfRegistrarAliquotasIR>();
    ASSERT_EQ(principal.area->activeSubWindow(), g->SubJanela());
    principal.area->setActiveSubWindow(f->SubJanela());
    // Pending events run first, so a reload caused by the activation cannot slip in after the
    // checks.
    QCoreApplication::processEvents();
    ASSERT_EQ(principal.area->activeSubWindow(), f->SubJanela());
    EXPECT_EQ(f->edFimFaixa[0]->text(), "1.412,00");
    EXPECT_EQ(f->edValorFaixa[0][0]->text(), "7,50");
    EXPECT_EQ(f->edMes->value(), 2);

    // An empty month or year refuses the save.
    f->edMes->Esvazia();
    Clica(f->btnSalvar);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Referência (mês ou ano) inválida!"});
    EXPECT_EQ(f->focusWidget(), f->edMes);
    EXPECT_EQ(Le("select count(*) from INSS_FAIXAS"), "1");
    EXPECT_FALSE(f->EmNavegacao());

    // Cancelling returns to the month browsed, and browsing reloads on a change.
    Clica(f->btnCancelar);
    EXPECT_TRUE(f->EmNavegacao());
    // Month 3 was the one browsed before the insertion; the 2 typed for the new table is dropped
    // with it.
    EXPECT_EQ(f->edMes->value(), 3);
    EXPECT_EQ(f->edReferencia->text(), "01/2023");
    Referencia(f, 12, 2022);
    EXPECT_EQ(f->edReferencia->text(), "");

    // Coming back while browsing loads what is in force for the month shown.
    Referencia(f, 6, 2023);
    // Written past the window, which has already loaded 1.320,00 for 06/2023: it takes a reload on
    // coming back to show 1.302,00.
    Executa({"update INSS_FAIXAS set VR_FINAL = 1302 where FAIXA = 1"});
    principal.area->setActiveSubWindow(g->SubJanela());
    principal.area->setActiveSubWindow(f->SubJanela());
    QCoreApplication::processEvents();
    EXPECT_EQ(f->edFimFaixa[0]->text(), "1.302,00");
}

// Two different rules: a bracket is stored if it has a rate, and shown while browsing if it has a
// deduction as well. Bracket 1 lacks both and bracket 3 lacks the deduction, so 2, 3 and 4 are
// stored while 2 and 4 are shown.
TEST_F(JanelaFaixas, IRRFFaixaSemDeducaoGravadaMasOcultaEFaixaSemAliquotaNaoGravada)
{
    QPointer<TfRegistrarFaixas> f = Abre<TfRegistrarAliquotasIR>();
    EXPECT_EQ(f->windowTitle(), "Registrar Alíquotas IRRF");
    // Bracket 1 is exempt (no rate): not stored.
    IniciaIRFevereiro2024(f);
    Digita(f->Campo("edDedFaixa2"), "169,44");
    Digita(f->edFimFaixa[2], "3751,05");
    Digita(f->Campo("edAliqFaixa3"), "15");
    Digita(f->edFimFaixa[3], "4664,68");
    Digita(f->Campo("edAliqFaixa4"), "22,5");
    Digita(f->Campo("edDedFaixa4"), "662,77");
    Digita(f->Campo("edDescDependente"), "189,59");
    Digita(f->Campo("edDeducaoSimples"), "564,80");
    Clica(f->btnSalvar);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select list(FAIXA) from (select FAIXA from IR_FAIXAS order by FAIXA)"), "2,3,4");
    EXPECT_EQ(Le("select count(*) from IR_FAIXAS where VR_DEPENDENTE = 189.59 and VR_DEDUCAO_SIMPLES = 564.8"), "3");
    // Bracket 2 still starts one cent above the end of bracket 1, though that bracket itself is
    // not stored.
    EXPECT_EQ(Le("select VR_INICIAL from IR_FAIXAS where FAIXA = 2"),
              Le("select cast(2259.21 as double precision) from RDB$DATABASE"));

    // Shown: the brackets with a rate and a deduction.
    EXPECT_EQ(f->edReferencia->text(), "02/2024");
    EXPECT_FALSE(FaixaVisivel(f, 0));
    EXPECT_TRUE(FaixaVisivel(f, 1));
    EXPECT_FALSE(FaixaVisivel(f, 2));
    EXPECT_TRUE(FaixaVisivel(f, 3));
    // Bracket 3 is hidden but its fields are loaded, so saving a change does not lose it.
    EXPECT_EQ(f->Campo("edAliqFaixa3")->text(), "15,00");
    EXPECT_EQ(f->Campo("edDescDependente")->text(), "    189,59");

    // Saving the month again replaces the table: a bracket left without rate goes.
    Clica(f->btnAlterar);
    EXPECT_TRUE(FaixaVisivel(f, 2));
    Digita(f->Campo("edAliqFaixa4"), "0");
    Clica(f->btnSalvar);
    EXPECT_EQ(Le("select list(FAIXA) from (select FAIXA from IR_FAIXAS order by FAIXA)"), "2,3");
}

// Both values are wrong from the start, but a save reports one message and stops. Correcting the
// first field lets the next save reach the second.
TEST_F(JanelaFaixas, ValorAbaixoDeZeroNaoGravaENomeiaOCampo)
{
    QPointer<TfRegistrarFaixas> f = Abre<TfRegistrarAliquotasIR>();
    IniciaIRFevereiro2024(f);
    Digita(f->Campo("edDedFaixa2"), "-169,44");
    Digita(f->Campo("edDescDependente"), "-189,59");
    const struct {
        const char* campo;
        const char* correto;
        const char* mensagem;
    } recusas[] = {
        {"edDedFaixa2", "169,44", "O campo \"A deduzir - Faixa 2\" não contém valor válido!"},
        {"edDescDependente", "189,59", "O campo \"Valor por Dependente\" não contém valor válido!"},
    };
    for (const auto& r : recusas) {
        SeamTeste().chamadas.clear();
        Clica(f->btnSalvar);
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8(r.mensagem)});
        EXPECT_EQ(QApplication::focusWidget(), f->Campo(r.campo));
        EXPECT_EQ(f->Operacao(), "I");
        EXPECT_EQ(Le("select count(*) from IR_FAIXAS"), "0");
        Digita(f->Campo(r.campo), r.correto);
    }
    SeamTeste().chamadas.clear();
    Clica(f->btnSalvar);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join("|").toStdString();
    // One row, as bracket 2 alone has a rate; it shows that the corrected values replaced the
    // negative ones.
    EXPECT_EQ(Le("select count(*) from IR_FAIXAS where VR_DEDUCAO = 169.44 and VR_DEPENDENTE = 189.59"), "1");
}

// Each click on the button decides anew: with access allowed the address goes to the browser, with
// it disabled the user gets a message and no call is made.
TEST_F(JanelaFaixas, PaginaOficialSoComInternetLiberada)
{
    QPointer<TfRegistrarFaixas> f = Abre<TfRegistrarValoresSF>();
    EXPECT_EQ(f->windowTitle(), "Registrar Valores Salário-Família");
    EXPECT_EQ(f->HelpContext, 340);
    EXPECT_EQ(f->edAno->Minimo(), 2015);
    // The built-in address when the user set none.
    EXPECT_FALSE(f->edLink->text().isEmpty());
    // The button of the address edit opens the page in the browser.
    QAction* botao = f->edLink->findChild<QAction*>("edLinkBotao");
    ASSERT_NE(botao, nullptr);
    f->edLink->setText("https://www.gov.br/salario-familia");
    botao->trigger();
    ASSERT_EQ(SeamTeste().Contagem("url"), 1);
    EXPECT_EQ(SeamTeste().chamadas.back().texto, "https://www.gov.br/salario-familia");
    EXPECT_EQ(SeamTeste().Contagem("documento"), 0);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());

    // With no browser on the system the user is told, with the address; one typed
    // without its scheme is a web page all the same.
    SeamTeste().chamadas.clear();
    // Makes the opening fail for this one click; it is set back right after, as SeamTeste keeps
    // the setting between calls.
    SeamTeste().resultadoShell = false;
    f->edLink->setText("www.gov.br/salario-familia");
    botao->trigger();
    SeamTeste().resultadoShell = true;
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"Não foi possível abrir o endereço http://www.gov.br/salario-familia.\n"
                          "Nenhum navegador foi encontrado neste sistema."});

    SeamTeste().chamadas.clear();
    // Written while the window is already open, so the setting has to be read at the click and not
    // when the window is created.
    GravaIni(ArquivoUxPreferences, "Internet", "Desabilitar Acesso", "S");
    f->edLink->setText("https://www.gov.br/salario-familia");
    botao->trigger();
    EXPECT_EQ(SeamTeste().Contagem("url"), 0);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"Acesso à Internet desabilitado!\r\nEntre na opção “Ferramentas | Preferências”.\r\n"
                          "Na aba “Operacional”, procure pelo grupo de opções  “Internet”.\r\n"
                          "Desmarque a opção “Desabilitar Acesso”"});

    // The user's address wins over the built-in one.
    GravaIni(ArquivoUxPreferences, "Operacional", "Site IRRF", "https://exemplo.invalid/irrf");
    QPointer<TfRegistrarFaixas> ir = Abre<TfRegistrarAliquotasIR>();
    EXPECT_EQ(ir->edLink->text(), "https://exemplo.invalid/irrf");
}

// The box is either empty, with no text and value 0, or holds a number within its limits. Zero
// lies outside 2000 to 9999, so it cannot be mistaken for a year.
TEST(SpinEditVazio, VazioOuDentroDosLimites)
{
    TSpinEditVazio ano(2000, 9999);
    EXPECT_TRUE(ano.Vazio());
    EXPECT_EQ(ano.text(), "");
    // From empty, a step up lands on the minimum, 2000, and not on 0 + 1; a step down from there
    // stays.
    ano.stepUp();
    EXPECT_EQ(ano.value(), 2000);
    ano.stepDown();
    EXPECT_EQ(ano.value(), 2000);
    ano.setFocus();
    ano.selectAll();
    // 202 is under the minimum, yet the keys must be let through, or no year could be typed digit
    // by digit.
    QTest::keyClicks(&ano, "202");
    EXPECT_EQ(ano.value(), 2000);   // still being typed
    QTest::keyClicks(&ano, "4");
    EXPECT_EQ(ano.value(), 2000);   // taken when left, or with Enter
    QTest::keyClick(&ano, Qt::Key_Return);
    EXPECT_EQ(ano.value(), 2024);
    ano.Esvazia();
    EXPECT_EQ(ano.text(), "");
    EXPECT_EQ(ano.value(), 0);
}
