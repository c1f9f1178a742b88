/*
 * Tests the windows that list and edit the GPS and DARF guides, and the recovery that rebuilds
 * those guides from the payslips, called both directly and through its dialog. ID_REFERENCIA tells
 * the kind of payment throughout: 1 salary, 2 vacation, 3 thirteenth, 4 termination. Each test
 * inserts its rows by SQL, drives a window or the recovery, and reads the guides back as one text
 * per row. Recovery takes the amounts from the payslip items and the employer's share from the
 * payment's own row, while keeping what was recorded by hand on an earlier guide. Messages gather
 * in SeamTeste() until chamadas is cleared, so a test clears it before the step it checks.
 */
#include "vidaeventos.h"
#include "testutil.h"
#include "gravadorrelatorios.h"
#include "events/guias/recuperahistorico.h"
#include "events/janelas/administrarguias.h"
#include "events/janelas/recuperarhistorico.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "core/dados/dataset.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
// Leaving by Tab is what makes the windows check an amount and total the guide again.
void Sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
QStringList Mensagens() { return SeamTeste().Mensagens(); }

// Adds no employees of its own: 20 and 21 come from the base fixture, and 21 counts as terminated.
class AdministrarGuias : public VidaEventos {
protected:
    void SetUp() override
    {
        VidaEventos::SetUp();
        // Forgets what the base setup may have recorded, so that each test counts only its own
        // messages.
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    // "year/month;employee;employer;gps;interest;fine;total;deduction;family;due;paid" of a GPS row.
    QString Gps(int matricula, int ano, int mes, int id)
    {
        // In SQL one null operand turns the whole concatenation null, so the columns that may be
        // empty go through coalesce. The family allowance is not cast, which is why it prints as
        // 10.00000000000000 when present and as the word null when not.
        return Le(QStringLiteral(
                      "select ANO_RECOLHIMENTO || '/' || MES_RECOLHIMENTO || ';' || "
                      "cast(VR_INSS_EMPREGADO as numeric(18,2)) || ';' || cast(VR_INSS_EMPREGADOR as numeric(18,2)) "
                      "|| ';' || cast(VR_GPS as numeric(18,2)) || ';' || cast(VR_JUROS as numeric(18,2)) || ';' || "
                      "cast(VR_MULTA as numeric(18,2)) || ';' || cast(VR_TOTAL as numeric(18,2)) || ';' || "
                      "cast(VR_ABATIMENTO_IR as numeric(18,2)) || ';' || coalesce(VR_SALARIO_FAMILIA, 'null') || ';' "
                      "|| coalesce(DT_VENCIMENTO, '') || ';' || coalesce(DT_PAGAMENTO, '') from GPS where MATRICULA = "
                      "%1 and ANO_REFERENCIA = %2 and MES_REFERENCIA = %3 and ID_REFERENCIA = %4")
                      .arg(matricula)
                      .arg(ano)
                      .arg(mes)
                      .arg(id));
    }
    // "year/month;principal;fine;interest;total;due" of a DARF row.
    QString Darf(int matricula, int ano, int mes, int id)
    {
        // Only the due date is guarded against null, since vacation guides have none; a null
        // amount would empty the whole text and fail the comparison.
        return Le(QStringLiteral("select ANO_RECOLHIMENTO || '/' || MES_RECOLHIMENTO || ';' || "
                                 "cast(VR_PRINCIPAL as numeric(18,2)) || ';' || cast(VR_MULTA as numeric(18,2)) || ';' "
                                 "|| cast(VR_JUROS_ENCARGOS as numeric(18,2)) || ';' || "
                                 "cast(VR_TOTAL as numeric(18,2)) || ';' || coalesce(DT_VENCIMENTO, '') from DARF "
                                 "where MATRICULA = %1 and ANO_REFERENCIA = %2 and MES_REFERENCIA = %3 and "
                                 "ID_REFERENCIA = %4")
                      .arg(matricula)
                      .arg(ano)
                      .arg(mes)
                      .arg(id));
    }
    // Runs the recovery for one employee without the dialog. especies holds ID_REFERENCIA numbers,
    // and only those kinds are rebuilt. The name is the same whichever employee is given and
    // serves as the heading of the log.
    void Recupera(TGuiaHistorico guia, const QList<int>& especies, const char* matricula, QStringList* log = nullptr)
    {
        TOpcoesHistorico o;
        o.Guia = guia;
        o.Especies = especies;
        o.Municipio = QStringLiteral("25");
        TfDAC dac;
        RecuperaHistoricoEmpregado(dac, o, QString::fromLatin1(matricula), QStringLiteral("Lia Souza"),
                                   [log](const QString& l) {
                                       // The log is optional: with the null default the lines are
                                       // dropped.
                                       if (log) *log << l;
                                   });
    }
};

} // namespace

// The GPS window lists one kind at a time, starting with salary, from the first year chosen
// onwards. The DARF window puts kinds 1 and 2 in the same list.
TEST_F(AdministrarGuias, ListaPorEspecieEAno)
{
    // Each kind has its own number and month, so the ids alone tell which filter let a row
    // through. The vacation GPS, number 2, appears in none of the GPS lists below.
    Executa({
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (20, 2024, 3, 1)",
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (20, 2014, 5, 1)",
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (20, 2024, 3, 2)",
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (20, 2024, 12, 3)",
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (20, 2024, 8, 4)",
        "insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (20, 2024, 3, 1)",
        "insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (20, 2024, 1, 2)",
    });
    auto* g = Abre<TfAdministrarGPS>();
    EXPECT_EQ(g->windowTitle(), "Administrar GPS");
    EXPECT_EQ(g->HelpContext, 400);
    // Reads the listed rows in the window's own order as year and kind, such as "2024-3". It moves
    // the dataset's cursor and leaves it at the end.
    auto ids = [](TfAdministrarGuia* f) {
        QStringList l;
        for (f->DataSet()->First(); !f->DataSet()->Eof(); f->DataSet()->Next())
            l << f->DataSet()->FieldByName("ANO_REFERENCIA")->AsString() + "-" +
                     f->DataSet()->FieldByName("ID_REFERENCIA")->AsString();
        return l;
    };
    EXPECT_EQ(ids(g), (QStringList{"2014-1", "2024-1"}));
    g->edAnoF->setValue(2015);
    // setValue does not raise editingFinished, which a user causes by pressing Enter or leaving
    // the box, so the test emits it to have the list filtered again.
    emit g->edAnoF->editingFinished();
    EXPECT_EQ(ids(g), QStringList{"2024-1"});
    // Changing the kind replaces the list, with the year filter still at 2015.
    Clica(g->rbDecimo);
    EXPECT_EQ(ids(g), QStringList{"2024-3"});
    Clica(g->rbRescisao);
    EXPECT_EQ(ids(g), QStringList{"2024-4"});

    auto* d = Abre<TfAdministrarDARF>();
    EXPECT_EQ(d->windowTitle(), "Administrar DARF");
    EXPECT_EQ(d->HelpContext, 460);
    // Salary and vacation are one guide.
    EXPECT_EQ(ids(d), (QStringList{"2024-2", "2024-1"}));
}

// The total is the guide's amount plus interest and fine, starting from 60 + 40 = 100. Only those
// two additions can be edited; the other amounts stay locked.
TEST_F(AdministrarGuias, AlteraJurosMultaRecalculaTotalEExcluiSemPerguntar)
{
    Executa({"insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
             "MES_RECOLHIMENTO, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, DT_VENCIMENTO, VR_GPS, VR_JUROS, VR_MULTA, "
             "VR_TOTAL, VR_ABATIMENTO_IR) values (20, 2024, 3, 1, 2024, 4, 60, 40, '05.04.2024', 100, 0, 0, 100, 0)",
             "update PARAMETRO_EMPREGADOR set IC_DADOS_IR = 'S' where ID_EMPREGADOR = 1",
             "insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
             "MES_RECOLHIMENTO, DT_VENCIMENTO, VR_PRINCIPAL, VR_MULTA, VR_JUROS_ENCARGOS, VR_TOTAL) values "
             "(20, 2024, 3, 1, 2024, 4, '03.04.2024', 30.5, 0, 0, 30.5)"});
    auto* g = Abre<TfAdministrarGPS>();
    auto total = [g] { return g->DataSet()->FieldByName("VR_TOTAL")->AsFloat(); };

    // The blank guide: the row's employee and collection month, and its due date
    // even for the total.
    {
        // Lives only inside this block; the DARF part further down makes its own recorder and
        // counts its calls from zero.
        TGravadorRelatorios r;
        Clica(g->btnEmitirBranco);
        g->chkTotal->setChecked(true);
        Clica(g->btnEmitirBranco);
        ASSERT_EQ(r.chamadas.size(), 2u);
        EXPECT_EQ(r.chamadas[0].argumentos.join('|'),
                  "20|2024|4||05/04/2024||-1|0|0|False|False|True|False|True|0|False");
        EXPECT_EQ(r.chamadas[1].argumentos.join('|'), "||||05/04/2024||-1|0|0|False|False|True|False|True|0|False");
        g->chkTotal->setChecked(false);
    }

    Clica(g->btnAlterar);
    // While the row is being edited no blank guide can be issued. Saving or cancelling gives the
    // button back.
    EXPECT_FALSE(g->btnEmitirBranco->isEnabled());
    EXPECT_FALSE(g->edVrJuros->isReadOnly());
    EXPECT_TRUE(g->edVrGPS->isReadOnly());
    Digita(g->edVrJuros, "10");
    Sai(g->edVrJuros);
    // Totalled again on leaving the field, before any save: 100 + 10.
    EXPECT_DOUBLE_EQ(total(), 110);
    Clica(g->btnCancelar);
    // Cancelling restores the total along with the interest, as both were changed only in the
    // record being edited.
    EXPECT_DOUBLE_EQ(total(), 100);
    EXPECT_TRUE(g->btnEmitirBranco->isEnabled());
    EXPECT_TRUE(g->edVrJuros->isReadOnly());

    // A fine saved without leaving its field is totalled.
    Clica(g->btnAlterar);
    Digita(g->edVrMulta, "5");
    Clica(g->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select cast(VR_TOTAL as numeric(18,2)) || ';' || cast(VR_MULTA as numeric(18,2)) from GPS"),
              "105.00;5.00");

    // A row cannot be typed in.
    Clica(g->btnIncluir);
    EXPECT_TRUE(g->edMatricula->isReadOnly());
    Clica(g->btnSalvar);
    // With the employee locked the new record cannot be completed, so the save leaves it in
    // insertion and it has to be cancelled before going on.
    EXPECT_EQ(g->DataSet()->State(), dsInsert);
    Clica(g->btnCancelar);

    // Deleted at once.
    SeamTeste().chamadas.clear();
    Clica(g->btnExcluir);
    // An empty list means that no question was asked, not merely that one was answered with yes.
    EXPECT_TRUE(SeamTeste().chamadas.empty());
    EXPECT_EQ(Le("select count(*) from GPS"), "0");

    auto* d = Abre<TfAdministrarDARF>();
    TGravadorRelatorios r;
    Clica(d->btnEmitirBranco);
    d->chkTotal->setChecked(true);
    Clica(d->btnEmitirBranco);
    ASSERT_EQ(r.chamadas.size(), 2u);
    // The DARF passes no due date, although the row has 03/04/2024, while the GPS above passes its
    // own. The S matches the IC_DADOS_IR set for the employer at the start. With the total ticked,
    // the employee, the S and the month are left out too.
    EXPECT_EQ(r.chamadas[0].argumentos.join('|'), "20|S|2024|4||||-1|0|0|0|False|False|True|False|True|0|False");
    EXPECT_EQ(r.chamadas[1].argumentos.join('|'), "|||||||-1|0|0|0|False|False|True|False|True|0|False");
}

// The interest and the fine are amounts: a text that is none ("1/1/24", "1.5.0",
// "1e3") is refused by name as the field is left, and a save with one still typed
// stops at it; the row keeps what it had and its total.
TEST_F(AdministrarGuias, JurosEMultaRecusamOQueNaoEValor)
{
    Executa({"insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
             "MES_RECOLHIMENTO, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_GPS, VR_JUROS, VR_MULTA, VR_TOTAL) values "
             "(20, 2024, 3, 1, 2024, 3, 60, 40, 100, 0, 0, 100)"});
    auto* g = Abre<TfAdministrarGPS>();
    Clica(g->btnAlterar);
    // Each text could pass under a looser reading: the first as a date, the second as 150 if its
    // dots were dropped as thousands separators, the third as 1000 in exponent form.
    for (const char* texto : {"1/1/24", "1.5.0", "1e3"}) {
        SeamTeste().chamadas.clear();
        Digita(g->edVrJuros, texto);
        Sai(g->edVrJuros);
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("\"%1\" não é um valor válido! Verifique o campo "
                                                          "\"Valor Juros\".")
                                               .arg(texto)});
        // The focus stays on the field and the text goes back to the last accepted value, so the
        // next round starts from 0,00 again.
        EXPECT_TRUE(g->edVrJuros->hasFocus()) << texto;
        EXPECT_EQ(g->edVrJuros->text(), "0,00") << texto;
    }
    SeamTeste().chamadas.clear();
    // The dot groups thousands and the comma marks decimals: 100 + 1234,56 = 1334,56.
    Digita(g->edVrJuros, "1.234,56");
    Sai(g->edVrJuros);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_DOUBLE_EQ(g->DataSet()->FieldByName("VR_TOTAL")->AsFloat(), 1334.56);

    // Typed and saved without leaving the field.
    Digita(g->edVrMulta, "1.5.0");
    Clica(g->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"\"1.5.0\" não é um valor válido! Verifique o campo \"Valor Multa\"."});
    // The save stopped before writing: the record is still being edited, and the table has the old
    // values even for the interest accepted above.
    EXPECT_EQ(g->DataSet()->State(), dsEdit);
    EXPECT_EQ(Le("select cast(VR_JUROS as numeric(18,2)) || ';' || cast(VR_MULTA as numeric(18,2)) || ';' || "
                 "cast(VR_TOTAL as numeric(18,2)) from GPS"),
              "0.00;0.00;100.00");
    // The interest survived the refused save in the open record, so the total is 100 + 1234,56 +
    // 1234 = 2568,56.
    Digita(g->edVrMulta, "1234");
    Clica(g->btnSalvar);
    EXPECT_EQ(Le("select cast(VR_JUROS as numeric(18,2)) || ';' || cast(VR_MULTA as numeric(18,2)) || ';' || "
                 "cast(VR_TOTAL as numeric(18,2)) from GPS"),
              "1234.56;1234.00;2568.56");
}

// Rebuilds the guides of employee 20 from payslips of every kind and follows three things: where
// each amount comes from, how the due date moves off weekends and holidays, and what an earlier
// guide row hands over to the new one.
TEST_F(AdministrarGuias, RecuperaDosContrachequesComVencimentos)
{
    // The item codes decide the guide. 2.001 (salary), 2.010 (thirteenth), 2.113 and 2.114
    // (termination) feed the employee's share of the GPS; 2.002, 2.009 (vacation) and 2.011 feed
    // the DARF. Adding an item under another code would leave the expected amounts below unchanged
    // or move them to the other guide.
    Executa({
        // salary 03/2024 and 08/2024 (whose employer's share is missing); 03 had been
        // moved, paid and charged
        "insert into SALARIO (MATRICULA, ANO, MES, VR_INSS_EMPREGADOR) values (20, 2024, 3, 120)",
        "insert into SALARIO (MATRICULA, ANO, MES) values (20, 2024, 8)",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA) values "
        "(20, 2024, 3, 1, '2.001', 125)",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA) values "
        "(20, 2024, 3, 2, '2.002', 30.5)",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA) values "
        "(20, 2024, 8, 1, '2.001', 100)",
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
        "MES_RECOLHIMENTO, DT_PAGAMENTO, VR_JUROS, VR_MULTA, VR_SALARIO_FAMILIA) values "
        "(20, 2024, 3, 1, 2024, 5, '10.05.2024', 3, 2, 10)",
        // 13th: both instalments of 2024 in December; 2025 without its DECIMO rows
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, VR_INSS_EMPREGADOR) values (20, 1, 2024, 12, 0)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, VR_INSS_EMPREGADOR) values (20, 2, 2024, 12, 95)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (20, 2, 2025, 12)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, VR_INSS_EMPREGADOR) values (20, 2, 2023, 12, 7)",
        "insert into CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, ID_ITEM, MES, ID_RUBRICA, VR_RUBRICA) "
        "values (20, 2, 2024, 1, 12, '2.010', 40)",
        "insert into CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, ID_ITEM, MES, ID_RUBRICA, VR_RUBRICA) "
        "values (20, 2, 2025, 1, 12, '2.010', 50)",
        "insert into CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, ID_ITEM, MES, ID_RUBRICA, VR_RUBRICA) "
        "values (20, 2, 2023, 1, 12, '2.011', 10)",
        // termination
        "insert into RESCISAO (MATRICULA, DT_RESCISAO, VR_INSS_EMPREGADOR_SALARIO, VR_INSS_EMPREGADOR_DECIMO) "
        "values (20, '15.08.2024', 80, 40)",
        "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, VR_RUBRICA) values (20, 1, '2.113', 88)",
        "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, VR_RUBRICA) values (20, 2, '2.114', 44)",
        // vacation
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO) values (20, 2025, 1, 1)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) values "
        "(20, 2025, 1, 1, 1, '2.009', 12.34)",
        // a vacation GPS row the GPS rebuild never touches
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (20, 2025, 1, 2)",
    });
    QStringList log;
    // Kind 2 is left out, so the vacation GPS inserted above must come through untouched.
    Recupera(TGuiaHistorico::GPS, {1, 3, 4}, "20", &log);
    // 07/04/2024 is a Sunday: back to Friday. The amounts come from the payslips;
    // what was recorded on the row stays: the collection month it was moved to, the
    // payment, the interest and fine (in the total) and the family allowance.
    EXPECT_EQ(Gps(20, 2024, 3, 1),
              "2024/5;125.00;120.00;245.00;3.00;2.00;250.00;0.00;10.00000000000000;2024-04-05;2024-05-10");
    // 07/09/2024: a Saturday and a holiday.
    EXPECT_EQ(Gps(20, 2024, 8, 1), "2024/8;100.00;0.00;100.00;0.00;0.00;100.00;0.00;null;2024-09-06;");
    // The thirteenth is due on 20/12. In 2024 that is a Friday and stands; in 2025 it is a
    // Saturday, so the guide goes back to Friday 19/12. The 95 is the share of the second
    // instalment, the first one holding 0.
    EXPECT_EQ(Gps(20, 2024, 12, 3), "2024/12;40.00;95.00;135.00;0.00;0.00;135.00;0.00;null;2024-12-20;");
    EXPECT_EQ(Gps(20, 2025, 12, 3), "2025/12;50.00;0.00;50.00;0.00;0.00;50.00;0.00;null;2025-12-19;");
    // A termination adds up its two parts, salary and thirteenth: 88 + 44 = 132 for the employee
    // and 80 + 40 = 120 for the employer. It is due on the 2nd of the next month, here a Monday.
    EXPECT_EQ(Gps(20, 2024, 8, 4), "2024/8;132.00;120.00;252.00;0.00;0.00;252.00;0.00;null;2024-09-02;");
    EXPECT_EQ(Le("select count(*) from GPS where MATRICULA = 20 and ID_REFERENCIA = 2"), "1");
    // The kinds are logged in turn, and the notes on what was kept or missing stand under the kind
    // they concern. A share recorded as 0, as in the first instalment of 2024, raises no note; one
    // that is null does, as for 08/2024 and 12/2025.
    EXPECT_EQ(log, (QStringList{"Lia Souza", "- recuperando histórico de salário...",
                                "- contribuição do empregador não encontrada em 08/2024: considerada 0,00",
                                "- 1 data(s) de pagamento registrada(s) mantida(s)",
                                "- juros e multa registrados mantidos em 1 guia(s)",
                                "- mês de recolhimento ajustado mantido em 1 guia(s)",
                                "- concluído!", "- recuperando histórico de décimo terceiro...",
                                "- contribuição do empregador não encontrada em 12/2025: considerada 0,00",
                                "- concluído!", "- recuperando histórico de rescisão...", "- concluído!",
                                "Recuperação concluída!", ""}));

    Recupera(TGuiaHistorico::DARF, {1, 2, 3, 4}, "20");
    // Only the tax item of 30,50 counts here; the employer's share has no place in a DARF. No
    // earlier DARF row existed, so the collection month is the payment's own and there is no
    // interest or fine to keep.
    EXPECT_EQ(Darf(20, 2024, 3, 1), "2024/3;30.50;0.00;0.00;30.50;2024-04-03");
    // 03/12/2023 is a Sunday.
    EXPECT_EQ(Darf(20, 2023, 12, 3), "2023/12;10.00;0.00;0.00;10.00;2023-12-01");
    // Vacation rows carry no due date.
    EXPECT_EQ(Darf(20, 2025, 1, 2), "2025/1;12.34;0.00;0.00;12.34;");
    // A termination without tax withheld still has its row.
    EXPECT_EQ(Darf(20, 2024, 8, 4), "2024/8;0.00;0.00;0.00;0.00;2024-09-03");

    // 02/11/2023 is a holiday: a termination guide moves forward.
    Executa({"update RESCISAO set DT_RESCISAO = '20.10.2023' where MATRICULA = 20"});
    // The employee's rows of a kind are removed before the new ones are written, so the guide of
    // 08/2024 gives way to the one for the new termination date.
    Recupera(TGuiaHistorico::GPS, {4}, "20");
    EXPECT_EQ(Le("select DT_VENCIMENTO from GPS where MATRICULA = 20 and ID_REFERENCIA = 4"), "03/11/2023");
    // Without a termination row, the kind's rows go and none comes back.
    Executa({"delete from RESCISAO where MATRICULA = 20"});
    Recupera(TGuiaHistorico::GPS, {4}, "20");
    EXPECT_EQ(Le("select count(*) from GPS where MATRICULA = 20 and ID_REFERENCIA = 4"), "0");
}

// Takes the dialog through its refusals first, then through a run for everyone, and last through a
// run that fails halfway. Only the salary is ticked from the second step on, so one guide per
// employee is expected.
TEST_F(AdministrarGuias, DialogoRecuperaOsEmpregadosEscolhidos)
{
    Executa({
        "insert into SALARIO (MATRICULA, ANO, MES, VR_INSS_EMPREGADOR) values (20, 2024, 3, 120)",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA) values "
        "(20, 2024, 3, 1, '2.001', 125)",
        "insert into SALARIO (MATRICULA, ANO, MES, VR_INSS_EMPREGADOR) values (21, 2024, 3, 80)",
        "insert into CONTRACHEQUE_SALARIO (MATRICULA, ANO, MES, ID_ITEM, ID_RUBRICA, VR_RUBRICA) values "
        "(21, 2024, 3, 1, '2.001', 90)",
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_GPS) values "
        "(21, 2023, 3, 1, 77)",
    });
    // Employee 21's rows cannot be written: the forced failure of the last step.
    Executa({"alter table GPS add constraint CK_TESTE_GPS check (MATRICULA <> 21)"});
    // The dialog belongs to the test, and the unique_ptr destroys it even when an assertion ends
    // the test early.
    std::unique_ptr<TfRecuperarHistoricoGPS> f(TfzForm::Cria<TfRecuperarHistoricoGPS>());
    f->Show();
    EXPECT_EQ(f->windowTitle(), "Recuperar Histórico GPS");
    EXPECT_EQ(f->HelpContext, 420);

    // Nothing ticked.
    f->chkSalario->setChecked(false);
    f->chkDecimo->setChecked(false);
    f->btnRecuperarClick();
    EXPECT_EQ(Mensagens(), QStringList{"Assinale pelo menos uma opção de recuperação: \r"
                                       "Salário, Férias, Décimo Terceiro ou Rescisão"});
    f->chkSalario->setChecked(true);

    // A text that is no number touches nothing.
    SeamTeste().chamadas.clear();
    // The text begins with a registered employee's number, yet it is refused as a whole and quoted
    // in the message. The row of 21 that is still counted afterwards shows that nothing was
    // rebuilt.
    f->edMatricula->setText("21 or 1=1");
    f->btnRecuperarClick();
    EXPECT_EQ(Mensagens(), QStringList{"Empregado \"21 or 1=1\" não registrado!"});
    EXPECT_EQ(Le("select count(*) from GPS where MATRICULA = 21"), "1");

    // A terminated employee is refused unless the box is ticked.
    SeamTeste().chamadas.clear();
    f->edMatricula->setText("21");
    // Called directly, as the focus change would call it: false means that the employee was
    // refused. The field is emptied as well, and the next run takes an empty field as everyone.
    EXPECT_FALSE(f->edMatriculaExit());
    EXPECT_EQ(Mensagens(), QStringList{"Empregado \"21\" com contrato rescindido!"});
    EXPECT_TRUE(f->edMatricula->text().isEmpty());

    // Everyone but the terminated: 21 keeps its old row.
    f->btnRecuperarClick();
    // 125 + 120 = 245, due on Friday 05/04/2024 as in the direct recovery.
    EXPECT_EQ(Gps(20, 2024, 3, 1), "2024/3;125.00;120.00;245.00;0.00;0.00;245.00;0.00;null;2024-04-05;");
    // The guide of 2023 has no payslip behind it, so a rebuild of 21 would have removed it;
    // finding it shows that the terminated employee was passed over.
    EXPECT_EQ(Le("select count(*) from GPS where MATRICULA = 21 and ANO_REFERENCIA = 2023"), "1");
    EXPECT_TRUE(f->MemoLog->toPlainText().contains("Lia Souza\n- recuperando histórico de salário...\n"
                                                   "- concluído!\nRecuperação concluída!\n"))
        << f->MemoLog->toPlainText().toStdString();

    // A write that fails rolls that employee back and stops; those before stay.
    Executa({"delete from GPS where MATRICULA = 20"});
    f->chkConsiderarRescindidos->setChecked(true);
    // EXPECT_THROW looks only at the type of the exception. The inner catch therefore compares the
    // message and throws again, or the outer check would see nothing thrown.
    EXPECT_THROW(
        {
            try {
                f->btnRecuperarClick();
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), "Erro ao recuperar GPS Salário!");
                throw;
            }
        },
        Exception);
    // 20 is handled before 21 and its work was already committed when the write for 21 broke the
    // constraint.
    EXPECT_EQ(Le("select count(*) from GPS where MATRICULA = 20 and ID_REFERENCIA = 1"), "1");
    // The old guide of 77 is back: its removal belonged to the same transaction as the failed
    // insert and was undone with it.
    EXPECT_EQ(Le("select cast(VR_GPS as numeric(18,2)) from GPS where MATRICULA = 21"), "77");
}
