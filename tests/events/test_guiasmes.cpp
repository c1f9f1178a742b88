/*
 * Exercises the windows that list, adjust, emit and register payment of the monthly GPS and DARF
 * guides, on the test database. The tests insert rows, open a window, drive it through its
 * handlers or buttons, then check the list, the stored rows, the messages or the report calls. The
 * dialogs select by the collection month, not the reference month, and add up the rows an employee
 * has in it, so one listed guide can stand for several rows. Messages and answers to questions go
 * through the shared object behind SeamTeste(), so leftovers must be cleared before a message is
 * compared.
 */
#include "vidaeventos.h"
#include "testutil.h"
#include "gravadorrelatorios.h"
#include "events/janelas/administrarguias.h"
#include "events/janelas/guiasmes.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/principal/registrojanelas.h"
#include "core/dados/dataset.h"
#include "platform/excecao.h"
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QCheckBox>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

QStringList Mensagens() { return SeamTeste().Mensagens(); }

// Adds employees 30 and 31 to those the base fixture supplies (20, 21 and 22 are used below
// without being inserted) and gives the tests helpers to insert GPS rows, read them back and open
// a dialog on a month.
class GuiasMes : public VidaEventos {
protected:
    void SetUp() override
    {
        // The base goes first because the inserts below need its tables and employer 1. The clears
        // follow it, so nothing recorded or queued earlier reaches the test.
        VidaEventos::SetUp();
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        // 30 and 31: two more active employees of employer 1.
        Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO) values "
                 "(30, 'Ana', 1, 1, '01.01.2013', 'A')",
                 "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO) values "
                 "(31, 'Bia', 1, 1, '01.01.2013', 'A')"});
    }
    // A GPS row: employee, reference, kind, collection, amount; the rest as given.
    static QString Gps(int m, int anoRef, int mesRef, int id, int anoRec, int mesRec, const char* valor,
                       const char* extra = "")
    {
        // The extra text is "columns|values", each half with its own leading comma: ",
        // DT_VENCIMENTO|, '07.04.2024'" puts the column after VR_GPS and the date after the
        // amount. An empty extra fills %8 and %9 with nothing. Each arg() replaces the lowest
        // marker still left, so the calls must follow the numbers, although %8 stands first in the
        // text. The amount goes in as an SQL literal and needs a decimal point, not a comma.
        return QStringLiteral("insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                              "ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_GPS%8) values (%1, %2, %3, %4, %5, %6, %7%9)")
            .arg(m)
            .arg(anoRef)
            .arg(mesRef)
            .arg(id)
            .arg(anoRec)
            .arg(mesRec)
            .arg(QString::fromLatin1(valor))
            .arg(QString::fromLatin1(extra).isEmpty() ? QString() : QString::fromLatin1(extra).section('|', 0, 0))
            .arg(QString::fromLatin1(extra).isEmpty() ? QString() : QString::fromLatin1(extra).section('|', 1, 1));
    }
    // Gives the collection month of one row as month/year without zero padding, such as "4/2014".
    // The four arguments are the row's employee, reference year, reference month and kind.
    QString Recolhimento(int m, int anoRef, int mesRef, int id)
    {
        return Le(QStringLiteral("select MES_RECOLHIMENTO || '/' || ANO_RECOLHIMENTO from GPS where MATRICULA = %1 "
                                 "and ANO_REFERENCIA = %2 and MES_REFERENCIA = %3 and ID_REFERENCIA = %4")
                      .arg(m)
                      .arg(anoRef)
                      .arg(mesRef)
                      .arg(id));
    }
    template <class T>
    std::unique_ptr<T> Dialogo(int ano, int mes, QRadioButton* T::*radio = nullptr)
    {
        // The year and month are set before Show, so the dialog first appears on the month asked
        // for. A null radio leaves the dialog's own choice of kind. The caller owns the window,
        // and its dataset must not be used after the pointer goes.
        std::unique_ptr<T> f(TfzForm::Cria<T>());
        f->edAno->setValue(ano);
        f->edMes->setValue(mes);
        if (radio) (f.get()->*radio)->setChecked(true);
        f->Show();
        return f;
    }
    // Walks the whole list in its own order and leaves the cursor at the end, so a test that needs
    // a certain row must call Locate afterwards.
    static QStringList Nomes(TADMemTable* t)
    {
        QStringList l;
        for (t->First(); !t->Eof(); t->Next()) l << t->FieldByName("NO_EMPREGADO")->AsString();
        return l;
    }
};

} // namespace

TEST_F(GuiasMes, AjustarLevaOsValoresAbaixoDoMinimoAoMesSeguinte)
{
    // With a minimum of 10,00, the March sums are 20: 0 + 4 = 4; 21: 2; 22: 3 + 4 = 7; 30: 4; 31:
    // 10. The row of 22 collected in May stays out of its sum, and the December rows of 30 serve
    // the year-end checks.
    Executa({Gps(30, 2014, 3, 1, 2014, 3, "4"), Gps(31, 2014, 3, 1, 2014, 3, "10"), Gps(20, 2014, 3, 1, 2014, 3, "0"),
             // carried from February into March, and one of March collected in May
             Gps(20, 2014, 2, 1, 2014, 3, "4"), Gps(22, 2014, 3, 1, 2014, 3, "3"), Gps(22, 2014, 2, 1, 2014, 3, "4"),
             Gps(22, 2014, 3, 3, 2014, 5, "3"),
             Gps(30, 2014, 12, 3, 2014, 12, "5"), Gps(30, 2014, 12, 1, 2014, 12, "5"),
             Gps(21, 2014, 3, 1, 2014, 3, "2")});
    auto f = Dialogo<TfAjustarReferenciaGPS>(2014, 3);
    EXPECT_EQ(f->windowTitle(), "Ajustar Referência GPS");
    EXPECT_EQ(f->edVrMinimoGPS->text(), "10,00");
    // 20's 0,00 + 4,00; 30's 4,00; 31's 10,00 is the minimum and is paid; 22 is deactivated.
    EXPECT_EQ(Nomes(f->cdsData), (QStringList{"Lia Souza", "Ana"}));
    // With the box ticked, 21 and 22 join the list, so 21 was held back by the same filter as 22.
    f->chkConsiderarRescindidos->setChecked(true);
    f->rbSalariosClick();
    EXPECT_EQ(Nomes(f->cdsData), (QStringList{"Lia Souza", "Caio Lima", "Davi Rocha", "Ana"}));
    // Locate guards the read: if the employee is not listed the value is 0 and the check fails,
    // instead of comparing the amount of whatever row is current.
    EXPECT_DOUBLE_EQ(f->cdsData->Locate("NO_EMPREGADO", "Davi Rocha") ? f->cdsData->FieldByName("VR_GPS")->AsFloat() : 0,
                     7);
    f->btnAjustarClick();
    EXPECT_EQ(Recolhimento(30, 2014, 3, 1), "4/2014");
    EXPECT_EQ(Recolhimento(31, 2014, 3, 1), "3/2014");
    // Both rows summed move, whatever their reference; a 13th row collected in May stays.
    EXPECT_EQ(Recolhimento(22, 2014, 3, 1), "4/2014");
    // This row refers to February but was collected in March. It moves to April with the March
    // one, because the 7,00 below the minimum is the sum of both.
    EXPECT_EQ(Recolhimento(22, 2014, 2, 1), "4/2014");
    EXPECT_EQ(Recolhimento(22, 2014, 3, 3), "5/2014");
    // The list is rebuilt after the adjustment. All that was below the minimum now belongs to
    // April, so March is empty and the label says so.
    EXPECT_TRUE(f->cdsData->IsEmpty());
    EXPECT_EQ(f->lbMensagem->text(), "SALÁRIOS:valores abaixo do mínimo não encontrados!");
    EXPECT_TRUE(f->lbMensagem->isVisibleTo(f.get()));

    // December: a salary amount goes to January, a 13th to December of the next year.
    f->edMes->setValue(12);
    // Salaries are still selected, so of the two December rows of 30 this moves kind 1 and leaves
    // kind 3 for the next step.
    f->btnAjustarClick();
    EXPECT_EQ(Recolhimento(30, 2014, 12, 1), "1/2015");
    // click() and not setChecked(): in Qt only the former emits clicked, as a user's click would.
    f->rbDecimo->click();
    EXPECT_EQ(Nomes(f->cdsData), QStringList{"Ana"});
    f->btnAjustarClick();
    EXPECT_EQ(Recolhimento(30, 2014, 12, 3), "12/2015");
    EXPECT_EQ(f->lbMensagem->text(), "DÉCIMO TERCEIRO:valores abaixo do mínimo não encontrados!");
}

TEST_F(GuiasMes, EmissaoListaDoMinimoParaCimaESomaAsLinhas)
{
    // April tests the limit from both sides: 9.99 stays out, 10 and 10.01 go in. The two rows of
    // 22 are there for the sum, 4 + 120 = 124, and carry different due dates.
    Executa({Gps(20, 2024, 4, 1, 2024, 4, "9.99"), Gps(30, 2024, 4, 1, 2024, 4, "10"),
             Gps(31, 2024, 4, 1, 2024, 4, "10.01"),
             Gps(22, 2024, 3, 1, 2024, 4, "4", ", DT_VENCIMENTO|, '07.04.2024'"),
             Gps(22, 2024, 4, 1, 2024, 4, "120", ", DT_VENCIMENTO|, '07.05.2024'"),
             // an empty fine and 2,00 of interest
             Gps(20, 2024, 5, 1, 2024, 5, "50", ", VR_JUROS, VR_INSS_EMPREGADO|, 2, 0"),
             Gps(20, 2024, 5, 3, 2024, 5, "30", ", VR_INSS_EMPREGADO|, 0"),
             "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, DT_FIM) values (20, '01.05.2024', '28.08.2024')"});
    auto f = Dialogo<TfEmitirGPS>(2024, 4);
    EXPECT_EQ(f->windowTitle(), "Emitir GPS");
    EXPECT_EQ(Nomes(f->cdsData), (QStringList{"Davi Rocha", "Ana", "Bia"}));
    ASSERT_TRUE(f->cdsData->Locate("MATRICULA", 22));
    EXPECT_DOUBLE_EQ(f->cdsData->FieldByName("VR_GPS")->AsFloat(), 124);
    // Of the due dates 07/04 and 07/05, the summed guide shows the later one.
    EXPECT_EQ(DateToStr(f->cdsData->FieldByName("DT_VENCIMENTO")->AsDateTime()), "07/05/2024");

    // The recorder has to exist before the button is used; the report calls are then read from its
    // chamadas.
    TGravadorRelatorios r;
    f->btnImprimirClick();
    ASSERT_EQ(r.chamadas.size(), 3u);
    // Printing makes one call per listed guide. mid(9) skips the nine arguments that belong to the
    // guide (employee, month, code, amounts), leaving those shared by all three. Compared with the
    // preview below, the arguments at indexes 11 to 14 differ.
    for (const auto& c : r.chamadas)
        EXPECT_EQ(c.argumentos.mid(9).join('|'), "False|False|False|True|False|1|False");
    r.chamadas.clear();

    // May: maternity leave without the employee's share.
    f->edMes->setValue(5);
    ASSERT_EQ(Nomes(f->cdsData), QStringList{"Lia Souza"});
    f->btnVisualizarClick();
    ASSERT_EQ(r.chamadas.size(), 1u);
    // The leave covers the whole of May and the salary row has 0 in VR_INSS_EMPREGADO, which gives
    // code 1619. The null fine is passed as 0, and the total checked next is 50 + 0 + 2 = 52, so a
    // null does not wipe out the sum.
    EXPECT_EQ(r.chamadas[0].argumentos.join('|'), "20|2024|5|1619|||50|0|2|False|False|True|False|True|0|False");
    EXPECT_DOUBLE_EQ(f->cdsData->FieldByName("VR_TOTAL")->AsFloat(), 52);
    f->rbDecimo->click();
    f->btnVisualizarClick();
    // The 13th row of the same month also has 0 in VR_INSS_EMPREGADO, yet its code is 1600: the
    // leave changes the code of the salary guide, not of this one. The calls were not cleared
    // since the last preview, hence back().
    EXPECT_EQ(r.chamadas.back().Argumento("ACodigo"), "1600");

    // A month with nothing.
    f->edMes->setValue(1);
    // The 13th is still selected from the step before, which is why the message starts with it.
    EXPECT_EQ(f->lbMensagem->text(), "DÉCIMO TERCEIRO:guias não encontradas!");
    r.chamadas.clear();
    f->btnImprimirClick();
    EXPECT_TRUE(r.chamadas.empty());

    // An employee typed who is no employee: said, list kept.
    f->edMatricula->setText("99");
    EXPECT_FALSE(f->edMatriculaExit());
    // The recorded calls were last cleared in SetUp, so this single message also shows that the
    // steps before it, printing an empty list included, raised none.
    EXPECT_EQ(Mensagens(), QStringList{"Empregado \"99\" não registrado!"});
}

TEST_F(GuiasMes, EmissaoDARFSomaSalarioEFerias)
{
    // Two rows of one employee in one month, kinds 1 and 2. The first alone has a due date and the
    // second alone a fine, so the guide must gather its values from both.
    Executa({"update PARAMETRO_EMPREGADOR set IC_DADOS_IR = 'S' where ID_EMPREGADOR = 1",
             "insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
             "MES_RECOLHIMENTO, VR_PRINCIPAL, DT_VENCIMENTO) values (20, 2024, 3, 1, 2024, 3, 30, '03.04.2024')",
             "insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
             "MES_RECOLHIMENTO, VR_PRINCIPAL, VR_MULTA) values (20, 2024, 3, 2, 2024, 3, 12.34, 1)"});
    auto f = Dialogo<TfEmitirDARF>(2024, 3);
    TGravadorRelatorios r;
    f->btnVisualizarClick();
    ASSERT_EQ(r.chamadas.size(), 1u);
    // The principal is 30 + 12.34 = 42.34, and with the fine of 1 and no interest the total is
    // 43.34. The due date comes from the one row that has it.
    EXPECT_EQ(r.chamadas[0].argumentos.join('|'),
              "20|S|2024|3|0561|03/04/2024||42.34|1|0|43.34|False|False|True|False|True|0|False");
}

TEST_F(GuiasMes, RegistrarPagamentoGravaAsDatasDasGuiasListadas)
{
    // Employee 20 has two rows behind one April guide, 30 is already paid, and 31 has one guide in
    // April and one in May to show that a month is written without touching the other.
    Executa({Gps(20, 2024, 3, 1, 2024, 4, "40"), Gps(20, 2024, 4, 1, 2024, 4, "60"),
             Gps(30, 2024, 4, 1, 2024, 4, "100", ", DT_PAGAMENTO|, '08.05.2024'"),
             Gps(31, 2024, 4, 1, 2024, 4, "100"), Gps(31, 2024, 5, 1, 2024, 5, "100")});
    auto f = Dialogo<TfRegistrarPagamentoGPS>(2024, 4);
    EXPECT_EQ(f->windowTitle(), "Registrar Pagamento GPS");
    EXPECT_EQ(Nomes(f->cdsData), (QStringList{"Lia Souza", "Ana", "Bia"}));
    // Bia is removed from the list after the question.
    ASSERT_TRUE(f->cdsData->Locate("MATRICULA", 31));
    // The answer must be queued before the handler asks. The handler acts on the current row, so
    // the Locate above decides which guide is removed.
    SeamTeste().respostas = {plat::mrYes};
    f->grdDataMouseUp();
    EXPECT_EQ(Nomes(f->cdsData), (QStringList{"Lia Souza", "Ana"}));
    f->edDtPagamento->setText("10/05/2014");
    // Drops the question just answered, so that Mensagens() holds nothing but the result of the
    // registration.
    SeamTeste().chamadas.clear();
    f->btnRegistrarClick();
    // Done, it says what it wrote.
    EXPECT_EQ(Mensagens(), QStringList{"Pagamento registrado: 2 guias com a data de pagamento."});
    // Gives one entry per stored row, oldest reference first, with "-" for a null date. For 31 the
    // first entry is therefore April and the second May.
    auto pagas = [this](int m) {
        return Coluna(QStringLiteral("select coalesce(DT_PAGAMENTO, '-') from GPS where MATRICULA = %1 order by "
                                     "ANO_REFERENCIA, MES_REFERENCIA")
                          .arg(m));
    };
    // Both rows summed in the guide of 20 get the date, while the message above counts guides: 20
    // and 30 make 2, though three rows are behind them.
    EXPECT_EQ(pagas(20), (QStringList{"2014-05-10", "2014-05-10"}));
    // A date in the list wins; the removed guide and the other month are untouched.
    EXPECT_EQ(pagas(30), QStringList{"2024-05-08"});
    EXPECT_EQ(pagas(31), (QStringList{"-", "-"}));

    // A change of month rebuilds the list before anything is written.
    f->edMes->setValue(5);
    EXPECT_EQ(Nomes(f->cdsData), QStringList{"Bia"});
    f->edDtPagamento->setText("12/06/2024");
    SeamTeste().chamadas.clear();
    f->btnRegistrarClick();
    EXPECT_EQ(pagas(31), (QStringList{"-", "2024-06-12"}));
    EXPECT_EQ(Mensagens(), QStringList{"Pagamento registrado: 1 guia com a data de pagamento."});
    // Without a date the guide is left unpaid, and that is said too.
    f->edDtPagamento->clear();
    // Emptying the edit is not enough, since a date in the list row wins over it; the row's own
    // date has to be cleared too.
    ASSERT_TRUE(f->cdsData->Locate("MATRICULA", 31));
    f->cdsData->Edit();
    f->cdsData->FieldByName("DT_PAGAMENTO")->Clear();
    f->cdsData->Post();
    SeamTeste().chamadas.clear();
    f->btnRegistrarClick();
    // Registering without a date also erases the one stored before: May goes from 2024-06-12 back
    // to null.
    EXPECT_EQ(pagas(31), (QStringList{"-", "-"}));
    EXPECT_EQ(Mensagens(), QStringList{"Pagamento registrado: 0 guias com a data de pagamento, 1 guia sem data de "
                                       "pagamento."});
    // Puts the May date back, so the failure test below starts from known values.
    f->edDtPagamento->setText("12/06/2024");
    f->btnRegistrarClick();
    ASSERT_EQ(pagas(31), (QStringList{"-", "2024-06-12"}));

    // A write forced to fail leaves every row as it was.
    Executa({"alter table GPS add constraint CK_TESTE_PAGAMENTO check (MATRICULA <> 31 or DT_PAGAMENTO is null "
             "or DT_PAGAMENTO < '01.01.2030')"});
    f->edMes->setValue(4);
    // Bia is listed again: removing her earlier changed the list on screen, not the stored guide.
    ASSERT_EQ(Nomes(f->cdsData), (QStringList{"Lia Souza", "Ana", "Bia"}));
    f->edDtPagamento->setText("01/02/2031");
    // Clearing the date of 20 makes it take 01/02/2031 from the edit, which the constraint accepts
    // for 20 and refuses for 31. As 20 is listed ahead of 31, a save that kept part of its work
    // could leave 20 changed; finding 2014-05-10 afterwards shows that all was undone.
    ASSERT_TRUE(f->cdsData->Locate("MATRICULA", 20));
    f->cdsData->Edit();
    f->cdsData->FieldByName("DT_PAGAMENTO")->Clear();
    f->cdsData->Post();
    EXPECT_THROW(f->btnRegistrarClick(), std::exception);
    EXPECT_EQ(pagas(20), (QStringList{"2014-05-10", "2014-05-10"}));
    EXPECT_EQ(pagas(31), (QStringList{"-", "2024-06-12"}));
}

// With no employee chosen, every list of the month's guides holds every employer's:
// each row names whose it is, in every window that lists them.
TEST_F(GuiasMes, ListasDeTodosOsEmpregadoresNomeiamOEmpregador)
{
    // 40: an employee of a second employer.
    Executa({"insert into EMPREGADOR (ID_EMPREGADOR, NOME, SITUACAO) values (2, 'Carlos Prado', 'A')",
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO) values "
             "(40, 'Rui', 2, 1, '01.01.2013', 'A')",
             Gps(20, 2024, 4, 1, 2024, 4, "100"), Gps(40, 2024, 4, 1, 2024, 4, "100"),
             Gps(30, 2024, 5, 1, 2024, 5, "5"), Gps(40, 2024, 5, 1, 2024, 5, "5"),
             "insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
             "MES_RECOLHIMENTO, VR_PRINCIPAL) values (40, 2024, 4, 1, 2024, 4, 50)",
             "insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
             "MES_RECOLHIMENTO, VR_PRINCIPAL) values (20, 2024, 4, 1, 2024, 4, 50)"});
    const QString maria = Le("select NOME from EMPREGADOR where ID_EMPREGADOR = 1");
    // Returns "employee employer" for each row and checks that the column is visible and
    // captioned. The field object follows the cursor, so it is fetched once and read again on each
    // row. The checks are EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    const auto empregadores = [](TDataSet* t) {
        QStringList l;
        const TField* f = t->FieldByName("NO_EMPREGADOR");
        EXPECT_TRUE(f->Visible);
        EXPECT_EQ(f->DisplayName(), "Empregador");
        for (t->First(); !t->Eof(); t->Next())
            l << t->FieldByName("MATRICULA")->AsString() + " " + f->AsString().trimmed();
        return l;
    };
    const QStringList abril = {"20 " + maria, "40 Carlos Prado"};
    // The list is a function and not a value, so each window is opened inside the loop, under the
    // trace that names it.
    struct Caso {
        const char* janela;
        std::function<QStringList()> lista;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"Emitir GPS", [&] { return empregadores(Dialogo<TfEmitirGPS>(2024, 4)->cdsData); }, abril},
        {"Emitir DARF", [&] { return empregadores(Dialogo<TfEmitirDARF>(2024, 4)->cdsData); }, abril},
        {"Registrar Pagamento GPS", [&] { return empregadores(Dialogo<TfRegistrarPagamentoGPS>(2024, 4)->cdsData); },
         abril},
        {"Registrar Pagamento DARF",
         [&] { return empregadores(Dialogo<TfRegistrarPagamentoDARF>(2024, 4)->cdsData); }, abril},
        {"Ajustar Referência GPS",
         [&] {
             std::unique_ptr<TfAjustarReferenciaGPS> f(TfzForm::Cria<TfAjustarReferenciaGPS>());
             f->edAno->setValue(2024);
             // May is used because its amounts of 5 are below the minimum; the April ones of 100
             // would leave this window with nothing to list.
             f->edMes->setValue(5);
             f->Show();
             return empregadores(f->cdsData);
         },
         {"30 " + maria, "40 Carlos Prado"}},
        {"Administrar GPS",
         [&] {
             // This register is not limited to one month: the four GPS rows of April and May
             // appear, with 40 twice.
             std::unique_ptr<TfAdministrarGPS> f(Abre<TfAdministrarGPS>());
             return empregadores(f->DataSet());
         },
         {"20 " + maria, "30 " + maria, "40 Carlos Prado", "40 Carlos Prado"}},
        {"Administrar DARF",
         [&] {
             std::unique_ptr<TfAdministrarDARF> f(Abre<TfAdministrarDARF>());
             return empregadores(f->DataSet());
         },
         abril},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.janela);
        EXPECT_EQ(c.lista(), c.esperado);
    }
}

TEST_F(GuiasMes, RegistroAbreAsFerramentasNoMesDaLinha)
{
    // Reference month and collection month differ on purpose, March and April, so the test can
    // tell which of them the tools receive.
    Executa({Gps(20, 2024, 3, 4, 2024, 4, "40")});
    auto* g = Abre<TfAdministrarGPS>();
    g->rbRescisao->click();
    // The tools start from the current row, so without one the rest of the test would mean
    // nothing.
    ASSERT_FALSE(g->DataSet()->IsEmpty());
    QStringList vistos;
    // Stands in for the modal display: each window is noted down as it was prepared and 0 is
    // returned at once, so no click waits for a user.
    DefineExibidorModal([&](QWidget* w) {
        if (auto* a = qobject_cast<TfAjustarReferenciaGPS*>(w))
            vistos << QStringLiteral("ajustar %1/%2 %3").arg(a->edMes->value()).arg(a->edAno->value())
                          .arg(a->rbSalarios->isChecked() ? "S" : "D");
        if (auto* e = qobject_cast<TfGuiasMes*>(w))
            vistos << QStringLiteral("%1 %2 %3/%4 %5")
                          .arg(w->objectName(), e->edMatricula->text())
                          .arg(e->edMes->value())
                          .arg(e->edAno->value())
                          .arg(e->rbRescisao->isChecked() ? "R" : "-");
        return 0;
    });
    g->btnAjustarReferencia->click();
    g->btnEmitir->click();
    g->btnRegistrarPagamento->click();
    // All three open on April, the collection month. Emission and payment also take the employee
    // and the termination kind; the adjustment opens on salaries, although the row is a
    // termination.
    EXPECT_EQ(vistos, (QStringList{"ajustar 4/2024 S", "fEmitirGPS 20 4/2024 R", "fRegistrarPagamentoGPS 20 4/2024 R"}));
}
