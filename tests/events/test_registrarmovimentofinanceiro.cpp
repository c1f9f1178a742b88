#include "vidaeventos.h"
#include "events/janelas/pesquisarrubrica.h"
#include "events/janelas/registrarmovimentofinanceiro.h"
#include "events/janelas/rptrecibogenerico.h"
#include "gravadorrelatorios.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/registrojanelas.h"
#include "core/base/global.h"
#include "testutil.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using TfMov = TfRegistrarMovimentoFinanceiro;

void Clica(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
// Tab moves the focus on, so the form gets the chance to react to the field being left, as it does
// when it derives the last date from the first one.
void Sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
// Messages accumulate until chamadas is cleared, so a test that expects exactly one message after
// an earlier one has to clear the list first.
QStringList Mensagens() { return SeamTeste().Mensagens(); }
// Needs an insertion in progress: the kind groups are disabled otherwise, and Qt ignores click()
// on a disabled button. The current tab is left as it is; callers select page 0 themselves when
// they need it.
void Credito(TfMov* f, int item) { f->rgMovimentoCredito->button(item)->click(); }
void Debito(TfMov* f, int item)
{
    f->PageMovimentos->setCurrentIndex(1);
    f->rgMovimentoDebito->button(item)->click();
}
// Reads the data set and not the editor, so the text is the plain field value: "100", where an
// editor would show "100,00".
QString Valor(TfMov* f, const char* campo) { return f->DataSet()->FieldByName(campo)->AsString(); }

// A new movement of the default kind: employee, first date, quantity and value as typed.
void Inclui(TfMov* f, const char* matricula, const char* primeira, int quantidade, const char* valor)
{
    // The record is left in insertion, unsaved, so that callers can still change it before
    // clicking btnSalvar. No kind is picked here, which leaves the proposed credit 3.099 with
    // taxation SSS.
    Clica(f->btnIncluir);
    Digita(f->edMatricula, matricula);
    Sai(f->edMatricula);
    Digita(f->edDtPrimeiroMovimento, primeira);
    Sai(f->edDtPrimeiroMovimento);
    f->edQtMovimentos->setValue(quantidade);
    Digita(f->edVrMovimento, valor);
    Sai(f->edVrMovimento);
}

} // namespace

// The reader below is fixed to employee 20, so the tests save their movements under that number.
class MovimentoFinanceiro : public VidaEventos {
protected:
    // The monthly rows of employee 20's movement: "n;date;value;DC;history;taxation".
    QStringList Analiticos(int movimento = 1)
    {
        // In SQL, joining a null with || makes the whole text null, so DC is replaced by an empty
        // string when absent: an advance gives "1;2024-03-15;500.00;;;NNN". The cast fixes two
        // decimals, and the ordering lets callers compare the result as a list.
        return Coluna(QStringLiteral("select ID_ANALITICO || ';' || DATA || ';' || cast(VALOR as numeric(18, 2)) || "
                                     "';' || coalesce(trim(DC), '') || "
                                     "';' || trim(HISTORICO) || ';' || TRIBUTACAO from ANALITICO where MATRICULA = 20 "
                                     "and ID_MOVIMENTO = %1 order by ID_ANALITICO")
                          .arg(movimento));
    }
};

TEST_F(MovimentoFinanceiro, IncluirPropoeCreditosDiversosEOsTiposFixamARubrica)
{
    auto* f = Abre<TfMov>();
    EXPECT_EQ(f->windowTitle(), "Registrar Movimento Financeiro");
    EXPECT_EQ(f->HelpContext, 220);
    EXPECT_EQ(f->KeyNames(), "MATRICULA;ID_MOVIMENTO");
    // The kind can be chosen during an insertion; with the form just opened in browse, the group
    // is disabled.
    EXPECT_FALSE(f->grpCredito->isEnabled());
    EXPECT_EQ(f->rgMovimentoCredito->button(8)->text(), "Créditos Rescisão (com FGTS) [3.084-1]");

    Clica(f->btnIncluir);
    EXPECT_TRUE(f->grpCredito->isEnabled());
    EXPECT_TRUE(f->grpDebito->isEnabled());
    EXPECT_EQ(f->PageMovimentos->currentIndex(), 0);
    // Both groups have a checked button at the same time, credit 12 and debit 7. With the credit
    // page current, the fields below take the credit's item, 3.099.
    EXPECT_EQ(f->rgMovimentoCredito->checkedId(), 12);
    EXPECT_EQ(f->rgMovimentoDebito->checkedId(), 7);
    EXPECT_EQ(Valor(f, "QT_MOVIMENTOS"), "1");
    EXPECT_EQ(f->edIdRubrica->text(), "3.099");
    EXPECT_EQ(f->edDeRubrica->text(), "Créditos Diversos com incidência de INSS, IRRF e FGTS");
    // One S or N per incidence among INSS, IRRF and FGTS, with FGTS last: the credit "com FGTS",
    // 3.084, gives NNS in the cases below.
    EXPECT_EQ(f->edTributacao->text(), "SSS");
    // A kind with a fixed pay item leaves nothing to look up, so the code is read-only and its
    // button is hidden.
    EXPECT_TRUE(f->edIdRubrica->isReadOnly());
    EXPECT_FALSE(f->edIdRubrica->Botao()->isVisible());
    EXPECT_TRUE(f->edIdMovimento->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), f->edMatricula);
    ASSERT_TRUE(f->grab().save(PastaBuild() + "eventos-movimento-financeiro.png"));

    struct Caso {
        bool credito;
        int item;
        const char* codigo;
        const char* tributacao;
        bool quantidadeTravada;
    };
    const Caso casos[] = {
        // A termination credit happens once: the quantity is locked at 1.
        {true, 8, "3.084", "NNS", true},
        {true, 14, "3.096", "SNN", false},
        // A debit shows no incidences.
        {false, 7, "4.099", "NNN", false},
        {false, 5, "2.101", "NNN", true},
    };
    for (const Caso& c : casos) {
        // Moves the quantity away from 1, so that the "1" checked below proves that picking the
        // kind resets it. setValue() also works on a read-only spin box, so this holds after a
        // locked kind too.
        f->edQtMovimentos->setValue(5);
        if (c.credito) {
            f->PageMovimentos->setCurrentIndex(0);
            Credito(f, c.item);
        } else {
            Debito(f, c.item);
        }
        EXPECT_EQ(f->edIdRubrica->text(), c.codigo);
        EXPECT_EQ(f->edTributacao->text(), c.tributacao) << c.codigo;
        EXPECT_EQ(Valor(f, "QT_MOVIMENTOS"), "1") << c.codigo;
        EXPECT_EQ(f->edQtMovimentos->isReadOnly(), c.quantidadeTravada) << c.codigo;
    }
    // "Débitos Diversos" saved: a debit.
    Debito(f, 7);
    Digita(f->edMatricula, "20");
    Sai(f->edMatricula);
    Digita(f->edDtPrimeiroMovimento, "10022024");
    Sai(f->edDtPrimeiroMovimento);
    // No amount has been typed; this save is still expected to pass without a message.
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    // The pay item's name is stored as the movement's description along with its code.
    EXPECT_EQ(Le("select ID_RUBRICA || ';' || DC || ';' || TRIBUTACAO || ';' || DESCRICAO from MOVIMENTO "
                 "where MATRICULA = 20"),
              "4.099;D;NNN;Débitos Diversos");
    EXPECT_FALSE(f->grpCredito->isEnabled());
    EXPECT_TRUE(f->edMatricula->isReadOnly());
    delete f;
}

TEST_F(MovimentoFinanceiro, CadaGravacaoReescreveAsLinhasMensais)
{
    auto* f = Abre<TfMov>();
    Inclui(f, "20", "31012024", 3, "100");
    // The last date is the first plus quantity minus one months: 31/01/2024 with 3 movements gives
    // 31/03/2024.
    EXPECT_EQ(f->edDtUltimoMovimento->text(), "31/03/2024");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    // Each date counts from the first one, cut to the length of its month. February 2024 gives the
    // 29th, and March returns to the 31st, which adding a month to the previous row would have
    // lost.
    EXPECT_EQ(Analiticos(), (QStringList{"1;2024-01-31;100.00;C;;SSS", "2;2024-02-29;100.00;C;;SSS",
                                         "3;2024-03-31;100.00;C;;SSS"}));
    EXPECT_EQ(Le("select ID_MOVIMENTO || ';' || DT_ULTIMO_MOVIMENTO || ';' || DC from MOVIMENTO where MATRICULA = 20"),
              "1;2024-03-31;C");
    EXPECT_EQ(Valor(f, "ID_MOVIMENTO"), "1");
    EXPECT_EQ(f->DataSet()->State(), dsBrowse);

    // Fewer months leave only the first rows; none leaves the movement without rows.
    for (const auto& [quantidade, linhas] : {std::pair{2, 2}, std::pair{0, 0}}) {
        // The first pass goes from three rows to two, the second from two to none, while the
        // MOVIMENTO row itself stays.
        Clica(f->btnAlterar);
        EXPECT_EQ(QApplication::focusWidget(), f->edDtPrimeiroMovimento);
        f->edQtMovimentos->setValue(quantidade);
        Clica(f->btnSalvar);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
        EXPECT_EQ(Analiticos().size(), linhas) << quantidade;
        EXPECT_EQ(Le("select count(*) from MOVIMENTO where MATRICULA = 20"), "1");
    }
    EXPECT_EQ(Analiticos(), QStringList{});

    // A second movement: the next number; four months across the year's end; a
    // value with a third decimal rounded half up (100,005 is 100,00499... as a double).
    Inclui(f, "20", "30112024", 4, "0");
    // Replaces the typed "0" straight in the data set, so the third decimal reaches the save
    // without passing through the editor.
    f->DataSet()->FieldByName("VR_MOVIMENTO")->SetAsFloat(100.005);
    // The apostrophe checks that the text survives the save into the monthly rows, since a bare
    // one would end an SQL string literal.
    Digita(f->edHistorico, "Prêmio d'água");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    // 30/11 plus three months would be 30 February, so the fourth row falls on 28/02/2025. The
    // numbering of the rows starts again at 1 for each movement.
    EXPECT_EQ(Analiticos(2), (QStringList{"1;2024-11-30;100.01;C;Prêmio d'água;SSS",
                                          "2;2024-12-30;100.01;C;Prêmio d'água;SSS",
                                          "3;2025-01-30;100.01;C;Prêmio d'água;SSS",
                                          "4;2025-02-28;100.01;C;Prêmio d'água;SSS"}));
    EXPECT_EQ(Valor(f, "ID_MOVIMENTO"), "2");

    // Excluir takes the movement's monthly rows with it.
    SeamTeste().respostas = {plat::mrYes};
    // The answer is set beforehand because the confirmation is asked during this click.
    Clica(f->btnExcluir);
    EXPECT_EQ(Mensagens(), QStringList{"Eliminar o registro?"});
    EXPECT_EQ(Le("select count(*) from ANALITICO where MATRICULA = 20 and ID_MOVIMENTO = 2"), "0");
    // The remaining row is movement 1, which the loop above left without monthly rows.
    EXPECT_EQ(Le("select count(*) from MOVIMENTO where MATRICULA = 20"), "1");
    delete f;
}

// A save replaces the movement and its monthly rows as one unit. The fault is placed partway
// through the rows, so a save that kept its earlier steps would show up as changed amounts or a
// wrong count.
TEST_F(MovimentoFinanceiro, UmaFalhaNasLinhasMensaisDesfazTudo)
{
    auto* f = Abre<TfMov>();
    Inclui(f, "20", "31012024", 3, "100");
    Clica(f->btnSalvar);
    ASSERT_EQ(Analiticos().size(), 3);
    // A fault in the second month's row.
    Executa({"create exception FALHA_TESTE 'falha'"});
    // Created after the exception because it refers to it by name. It fires for row 2 with 250,
    // when row 1 of the new set has already gone in; the rows of 100 saved earlier do not meet the
    // condition.
    Executa({"create trigger ANALITICO_FALHA for ANALITICO before insert as begin "
             "if (new.ID_ANALITICO = 2 and new.VALOR = 250) then exception FALHA_TESTE; end"});

    Clica(f->btnAlterar);
    f->edQtMovimentos->setValue(5);
    Digita(f->edVrMovimento, "250");
    Sai(f->edVrMovimento);
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"Erro ao salvar dados!"});
    EXPECT_EQ(Le("select QT_MOVIMENTOS || ';' || cast(VR_MOVIMENTO as numeric(18, 2)) from MOVIMENTO "
                 "where MATRICULA = 20"),
              "3;100.00");
    EXPECT_EQ(Analiticos().size(), 3);
    // The count of 3 alone would not show which amounts are there; 3 x 100 = 300 proves the old
    // rows are back.
    EXPECT_EQ(Le("select cast(sum(VALOR) as numeric(18, 2)) from ANALITICO where MATRICULA = 20"), "300");
    // The form has to return to the saved values as well, with nothing pending that a later save
    // could write.
    EXPECT_EQ(Valor(f, "VR_MOVIMENTO"), "100");
    EXPECT_FALSE(f->DataSet()->UpdatesPending());

    // A new movement without a first date is refused before anything is written,
    // and stays as typed.
    SeamTeste().chamadas.clear();
    Clica(f->btnIncluir);
    Digita(f->edMatricula, "20");
    Sai(f->edMatricula);
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"Erro ao salvar dados!"});
    // The refused record remains in insertion, so the user can add the date and save again.
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(Le("select count(*) from MOVIMENTO"), "1");
    Clica(f->btnCancelar);
    delete f;
}

TEST_F(MovimentoFinanceiro, AdiantamentoDeRescisaoSemDCEAbasNaoMudamOMovimentoAlterado)
{
    auto* f = Abre<TfMov>();
    Clica(f->btnIncluir);
    Debito(f, 5);
    Digita(f->edMatricula, "20");
    Sai(f->edMatricula);
    Digita(f->edDtPrimeiroMovimento, "15032024");
    Sai(f->edDtPrimeiroMovimento);
    Digita(f->edVrMovimento, "500");
    Sai(f->edVrMovimento);
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    // "nulo" tells a null DC apart from an empty one, which Analiticos() shows alike.
    EXPECT_EQ(Le("select ID_RUBRICA || ';' || coalesce(DC, 'nulo') from MOVIMENTO where MATRICULA = 20"), "2.101;nulo");
    EXPECT_EQ(Analiticos(), QStringList{"1;2024-03-15;500.00;;;NNN"});

    // Looking at the other tab while altering leaves the kind, the quantity and the
    // rows as saved.
    Clica(f->btnAlterar);
    // While altering, the kind stays fixed, and the quantity lock follows the saved item: 2.101 is
    // limited to one movement.
    EXPECT_FALSE(f->grpCredito->isEnabled());
    EXPECT_TRUE(f->edQtMovimentos->isReadOnly());
    f->PageMovimentos->setCurrentIndex(0);
    f->PageMovimentos->setCurrentIndex(1);
    // Ends on the credit page on purpose: a save that took the kind from the visible tab would
    // turn 2.101 into a credit.
    f->PageMovimentos->setCurrentIndex(0);
    EXPECT_EQ(f->edIdRubrica->text(), "2.101");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select ID_RUBRICA || ';' || QT_MOVIMENTOS from MOVIMENTO where MATRICULA = 20"), "2.101;1");
    EXPECT_EQ(Analiticos(), QStringList{"1;2024-03-15;500.00;;;NNN"});

    // Its receipt has no text.
    TGravadorRelatorios gravador;
    // Runs in place of the modal loop: it receives the window about to be shown, and its return
    // value serves as the modal result. The cast relies on the next click opening this very class,
    // and the captured recorder has to outlive that click.
    DefineExibidorModal([&](QWidget* w) {
        auto* r = static_cast<TfRptReciboGenerico*>(w);
        EXPECT_EQ(r->edTexto1->toPlainText(), "");
        QTest::mouseClick(r->btnVisualizar, Qt::LeftButton);
        return 0;
    });
    Clica(f->btnReport);
    ASSERT_EQ(gravador.Metodos(), QStringList{"ReciboGenerico"});
    EXPECT_EQ(gravador.chamadas[0].Argumento("ATexto"), "");
    delete f;
}

TEST_F(MovimentoFinanceiro, RubricaDoEmpregadorSoDoGrupoDoTipoEAcimaDe100)
{
    // The code is made of group and subgroup, so 3 and 101 give 3.101. One employer item is added
    // on each side, credit and debit, to show that the look-up separates them.
    Executa({"insert into RUBRICA values (3, 101, '3.101', 'Prêmio Assiduidade', 'S', 'N', 'N', 'N')",
             "insert into RUBRICA values (4, 101, '4.101', 'Vale Farmácia', 'N', 'N', 'N', 'N')"});
    auto* f = Abre<TfMov>();
    Clica(f->btnIncluir);
    Digita(f->edMatricula, "20");
    Sai(f->edMatricula);
    Digita(f->edDtPrimeiroMovimento, "01042024");
    Sai(f->edDtPrimeiroMovimento);
    Credito(f, 20);
    EXPECT_FALSE(f->edIdRubrica->isReadOnly());
    EXPECT_TRUE(f->edIdRubrica->Botao()->isVisible());
    // Moving to the employer's item clears the proposed 3.099 and its taxation, so an unfilled
    // code cannot pass as the old one.
    EXPECT_EQ(f->edIdRubrica->text(), "");
    EXPECT_EQ(f->edTributacao->text(), "");

    // Typed: a system credit empties the description; what the payroll would never
    // read is refused at the save.
    struct Caso {
        const char* codigo;
        const char* mensagem;
    };
    // In order: a credit whose subgroup 1 is not above 100, a code of another group, a code that
    // fits the rule but is absent from RUBRICA, and no code. The same pending record goes through
    // the four refusals.
    const Caso casos[] = {
        {"3.001", "O campo \"ID Rubrica\" não contém valor válido!"},
        {"1.002", "O campo \"ID Rubrica\" não contém valor válido!"},
        {"3.555", "Rubrica \"3.555\" não registrada!"},
        {"", "O campo \"ID Rubrica\" deve conter valor!"},
    };
    for (const Caso& c : casos) {
        SeamTeste().chamadas.clear();
        Digita(f->edIdRubrica, c.codigo);
        if (!*c.codigo) QTest::keyClick(f->edIdRubrica, Qt::Key_Delete);
        Sai(f->edIdRubrica);
        if (QLatin1String(c.codigo) == QLatin1String("3.001")) EXPECT_EQ(f->edDeRubrica->text(), "");
        // Drops whatever leaving the field may have reported, so that the check below sees just
        // the messages of the save.
        SeamTeste().chamadas.clear();
        Clica(f->btnSalvar);
        EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(c.mensagem)}) << c.codigo;
        EXPECT_EQ(f->DataSet()->State(), dsInsert);
        // After a refusal the focus is back on the code, ready to be corrected.
        EXPECT_EQ(f->focusWidget(), f->edIdRubrica) << c.codigo;
    }
    EXPECT_EQ(Le("select count(*) from MOVIMENTO"), "0");
    // Corrects the record refused above instead of starting another, which shows that the refusals
    // left it usable.
    Digita(f->edIdRubrica, "3.101");
    Sai(f->edIdRubrica);
    SeamTeste().chamadas.clear();
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select ID_RUBRICA || ';' || DC || ';' || TRIBUTACAO from MOVIMENTO"), "3.101;C;SNN");

    Clica(f->btnIncluir);
    Credito(f, 20);
    // A second one, picked: the look-up offers the employer's credits; Esc leaves
    // everything as it was.
    QString filtro;
    // With the modal loop replaced, the handler has to show the window and process events itself
    // before it can read the list or send keys.
    DefineExibidorModal([&](QWidget* w) {
        auto* p = static_cast<TfPesquisarRubrica*>(w);
        filtro = p->AddWhere;
        p->Show();
        Processa();
        EXPECT_EQ(p->windowTitle(), "Pesquisar Rubrica");
        // Of the two items added above, 4.101 fails on the group, and the system's credits fail on
        // the subgroup.
        EXPECT_EQ(p->DataSet()->RecordCount(), 1);
        QTest::keyClick(w, Qt::Key_Escape);
        return p->ModalResult();
    });
    f->edIdRubrica->Botao()->trigger();
    Processa();
    EXPECT_EQ(filtro, " and ID_GRUPO = 3 and ID_SUBGRUPO > 100 ");
    EXPECT_EQ(f->edIdRubrica->text(), "");

    // Chosen by a double click: the pay item and its incidences.
    DefineExibidorModal([&](QWidget* w) -> int {
        auto* p = static_cast<TfPesquisarRubrica*>(w);
        p->Show();
        Processa();
        const QModelIndex i = p->DBGrid->model()->index(0, 1);
        // Item views receive mouse events on their viewport, and visualRect() gives viewport
        // coordinates, so the click has to go there and not to the grid.
        QTest::mouseDClick(p->DBGrid->viewport(), Qt::LeftButton, {}, p->DBGrid->visualRect(i).center());
        return p->ModalResult();
    });
    f->edIdRubrica->setFocus();
    f->edIdRubrica->Botao()->trigger();
    Processa();
    EXPECT_EQ(f->edIdRubrica->text(), "3.101");
    EXPECT_EQ(f->edDeRubrica->text(), "Prêmio Assiduidade");
    EXPECT_EQ(f->edTributacao->text(), "SNN");

    // The debit group standing on its employer item offers the employer's debits.
    Clica(f->btnCancelar);
    // Cancelling and inserting again discards the picked 3.101 and starts from a fresh proposal.
    Clica(f->btnIncluir);
    Debito(f, 8);
    f->PageMovimentos->setCurrentIndex(0);
    Credito(f, 20);
    DefineExibidorModal([&](QWidget* w) {
        filtro = static_cast<TfPesquisarRubrica*>(w)->AddWhere;
        return 0;
    });
    f->edIdRubrica->Botao()->trigger();
    Processa();
    EXPECT_EQ(filtro, " and ID_GRUPO = 4 and ID_SUBGRUPO > 100 ");
    Clica(f->btnCancelar);
    EXPECT_FALSE(f->grpCredito->isEnabled());
    delete f;
}

TEST_F(MovimentoFinanceiro, ReciboDoCreditoPeloModuloDeRelatorios)
{
    auto* f = Abre<TfMov>();
    Inclui(f, "20", "31012024", 3, "300");
    Digita(f->edHistorico, "Prêmio");
    Clica(f->btnSalvar);
    ASSERT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();

    TGravadorRelatorios gravador;
    // Cleared so that the 220 checked after the report can only have been set on the way there; it
    // equals the form's HelpContext.
    HelpContextPadrao = 0;
    DefineExibidorModal([&](QWidget* w) {
        auto* r = static_cast<TfRptReciboGenerico*>(w);
        r->Show();
        Processa();
        EXPECT_EQ(r->windowTitle(), "Movimento Financeiro");
        EXPECT_EQ(r->edValor1->text(), "300,00");
        EXPECT_TRUE(r->edDocumento1->isReadOnly());
        // The preview becomes recorded call 0 and the print, after the copies are set to 2, call
        // 1. The window has to stay open after both, until btnSair is clicked.
        QTest::mouseClick(r->btnVisualizar, Qt::LeftButton);
        r->edQtCopias->setValue(2);
        QTest::mouseClick(r->btnImprimir, Qt::LeftButton);
        EXPECT_TRUE(r->isVisible());
        QTest::mouseClick(r->btnSair, Qt::LeftButton);
        return 0;
    });
    Clica(f->btnReport);
    ASSERT_EQ(gravador.Metodos(), QStringList({"ReciboGenerico", "ReciboGenerico"}));
    const QString memo = "Quantidade de movimentos: 3\nData do primeiro movimento: 31/01/2024\n"
                         "Data do último movimento: 31/03/2024\nDescrição: Prêmio\n\n"
                         "Recebi o valor acima discriminado ao qual dou pleno quitação.";
    // The place line carries the first movement's date, not the last, and the value is that of a
    // single movement, 300, not the 3 x 300 = 900 of the three months.
    EXPECT_EQ(gravador.chamadas[0].argumentos,
              (QStringList{"Lia Souza", "CTPS: 12345 Série: 67 UF: SP", "Helena", "São Paulo / SP, 31 de Janeiro de 2024",
                           memo, "300", "", "frx", "False", "0"}));
    EXPECT_EQ(gravador.chamadas[1].Argumento("AFormato"), "prn");
    EXPECT_EQ(gravador.chamadas[1].Argumento("ACopias"), "2");
    EXPECT_EQ(HelpContextPadrao, 220);

    // A debit's receipt acknowledges the discount.
    Clica(f->btnIncluir);
    Debito(f, 7);
    Digita(f->edMatricula, "20");
    Sai(f->edMatricula);
    Digita(f->edDtPrimeiroMovimento, "10022024");
    Sai(f->edDtPrimeiroMovimento);
    Clica(f->btnSalvar);
    // Removes the two calls of the credit's receipt, so the debit's becomes call 0.
    gravador.chamadas.clear();
    DefineExibidorModal([&](QWidget* w) {
        QTest::mouseClick(static_cast<TfRptReciboGenerico*>(w)->btnVisualizar, Qt::LeftButton);
        return 0;
    });
    Clica(f->btnReport);
    ASSERT_EQ(gravador.chamadas.size(), 1u);
    // Compares just the closing sentence, because the text before it lists the quantity and the
    // dates of the movement.
    EXPECT_TRUE(gravador.chamadas[0].Argumento("ATexto").endsWith(
        "Reconheço o valor do débito acima discriminado e autorizo o desconto na folha de pagamento."));
    delete f;
}

TEST_F(MovimentoFinanceiro, FiltroPelaDataDoPrimeiroMovimento)
{
    // Inserted before the form opens, so its first reading already includes both. The dates are
    // day first: 10 January and 10 March 2024.
    Executa({"insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, QT_MOVIMENTOS, VR_MOVIMENTO, "
             "ID_RUBRICA, DESCRICAO, DC, TRIBUTACAO) values (20, 1, '10.01.2024', 1, 10, '3.099', 'x', 'C', 'SSS')",
             "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, QT_MOVIMENTOS, VR_MOVIMENTO, "
             "ID_RUBRICA, DESCRICAO, DC, TRIBUTACAO) values (20, 2, '10.03.2024', 1, 10, '3.099', 'x', 'C', 'SSS')"});
    auto* f = Abre<TfMov>();
    const int antes = f->DataSet()->RecordCount();
    // Leaving the date (on the Filtros page) reads the list again.
    f->edDataF->setText("01/03/2024");
    // Setting the text moves no focus, so the exit signal that makes the form read again is
    // emitted by hand.
    emit f->edDataF->OnExit();
    // From 1 March on, the January movement drops out; comparing with the earlier count avoids
    // depending on how many rows the list holds.
    EXPECT_EQ(f->DataSet()->RecordCount(), antes - 1);
    EXPECT_TRUE(f->DataSet()->Locate("ID_MOVIMENTO", 2));
    f->edDataF->clear();
    // An empty date lifts the filter, and the January movement returns.
    emit f->edDataF->OnExit();
    EXPECT_EQ(f->DataSet()->RecordCount(), antes);
    delete f;
}
