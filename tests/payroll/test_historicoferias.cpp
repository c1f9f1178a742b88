/*
 * Opens the vacation history window on a fixture database and drives it with mouse clicks. Queries
 * on the tables, the recorded report calls and the recorded message boxes then show what each
 * click did. The tests follow the list and its payslip panel, the arguments passed to each
 * document, and the delete, which must take a fraction's rows and adjustments and bring the
 * month's guides into line with what remains. One test calls ExcluiFerias without the window, and
 * the last checks that the window is registered under its name. Answers to confirmation boxes must
 * be queued before the click that asks.
 */
#include "bancofolha.h"
#include "gravadorrelatorios.h"
#include "vidalaboral.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "payroll/historico/historicoferias.h"
#include "payroll/janelas/uhistoricofolha.h"
#include "payroll/janelasfolha.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "platform/excecao.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

// The vacation history window on the shared fixture (tests/common/vidalaboral.h):
// employee 7 "Rosa"'s fraction 1 of 01/2025 (06/01 to 04/02/2025), payslip 1.002
// 1.518,00 and 1.003 506,00, INSS 159,39 + 161,92. The tests add the guide rows
// the vacation save writes under reference 2 and, where they need one, a second
// fraction of the month.

namespace {

// Sends real mouse events, so the click goes through the button's own handling, as a user's would.
void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
QStringList Mensagens() { return SeamTeste().Mensagens(); }

// Fixture that owns the window under test and adds the rows a vacation save would have left.
// GuiasDoMes and SegundaFracao are separate so that a test can have the guides with one fraction
// or with two.
class HistoricoFerias : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        DefineRzPreferences();
        // A vacation payslip line has no column for the beneficiary, only its description. The
        // text is built from the pay item's own description plus the name, so that the alimony
        // line of the second fraction can be traced to Davi.
        textoPensao = dac->GetTableValue("RUBRICA", "ID_RUBRICA", "'2.013'", "DESCRICAO", "Default") +
                      QStringLiteral(" - Davi");
        Executa({"insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, "
                 "INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) "
                 "values (7, 1, 'Davi', '11111111111', 0, null, 100, 2018, 1, 'Registrada', '01.01.2018', 'S', "
                 "'S', 'S')"});
    }
    void TearDown() override
    {
        // The window goes first, while the database it reads is still there.
        janela.reset();
        // Objects released with deleteLater wait for an event loop that a test does not run, so
        // their deletion is forced here before the fixture itself is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The month's reference-2 rows as a save of fraction 1 alone left them, and
    // the salary's own rows of the month, which no vacation delete may touch.
    void GuiasDoMes()
    {
        // The figures agree with the payslip of fraction 1: the FGTS base is 1.518,00 + 506,00 =
        // 2.024,00, of which 8 % is 161,92, and the GPS is 159,39 + 161,92 = 321,31. The last two
        // inserts use reference 1, the monthly salary's.
        Executa({"insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
                 "MES_RECOLHIMENTO, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, VR_GPS, VR_TOTAL) "
                 "values (7, 2025, 1, 2, 2025, 1, 159.39, 161.92, 321.31, 321.31)",
                 "insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
                 "MES_RECOLHIMENTO, VR_PRINCIPAL, VR_TOTAL) values (7, 2025, 1, 2, 2025, 1, 20, 20)",
                 "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_BASE_CALCULO, "
                 "PC_FGTS, VR_FGTS) values (7, 2025, 1, 2, 2024, 8, 161.92)",
                 "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                 "BENEFICIARIO, CPF, VR_PENSAO, IC_SYSTEM) values (7, 1, 2025, 1, 2, 'Davi', '11111111111', 80, "
                 "'S')",
                 "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
                 "MES_RECOLHIMENTO, VR_GPS) values (7, 2025, 1, 1, 2025, 1, 235.29)",
                 "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                 "BENEFICIARIO, VR_PENSAO, IC_SYSTEM) values (7, 1, 2025, 1, 1, 'Davi', 100, 'S')"});
    }
    // A second processed fraction of 01/2025 (27 to 31/01), with IRRF and alimony.
    void SegundaFracao()
    {
        // The amounts differ from those of fraction 1 so that a guide rebuilt from this fraction
        // can be told from the old one: 30,50 + 27,11 gives a GPS of 57,61, and 8 % of 338,89 is
        // 27,11.
        Executa(QStringList{"insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
                 "DT_FIM_PERIODO_AQUISITIVO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, VR_INSS_EMPREGADO, "
                 "VR_INSS_EMPREGADOR, VR_BASE_FGTS, VR_FGTS, IC_PROCESSAMENTO) values (7, 2025, 1, 2, "
                 "'15.03.2024', '14.03.2025', '27.01.2025', '31.01.2025', 5, 30.50, 27.11, 338.89, 27.11, 1)",
                 "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA, "
                 "DESCRICAO, DC) values (7, 2025, 1, 2, 1, '1.002', 253, 'Férias', 'C')",
                 "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA, "
                 "DESCRICAO, DC) values (7, 2025, 1, 2, 2, '2.009', 3.45, 'IRRF', 'D')",
                 QStringLiteral("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, "
                                "ID_RUBRICA, VR_RUBRICA, DESCRICAO, DC) values (7, 2025, 1, 2, 3, '2.013', 25.30, "
                                "%1, 'D')")
                     .arg(TextoSQL(textoPensao))});

    }

    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }
    double Valor(const QString& sql) { return dac->ComandoSelectDbl(sql, "Default"); }
    // "TABLE month/year ref" of every guide row of employee 7, sorted.
    QStringList Guias()
    {
        QStringList r;
        for (const char* t : {"GPS", "DARF", "FGTS", "PENSAO"}) {
            std::unique_ptr<TADQuery> q = dac->GetSelectDataSet(
                QStringLiteral("select ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA from %1 where MATRICULA = 7")
                    .arg(t),
                "Default");
            // The query gives the year first, so fields 1 and 0 are swapped to print month/year.
            for (q->First(); !q->Eof(); q->Next())
                r << QStringLiteral("%1 %2/%3 %4")
                         .arg(t, q->Fields(1)->AsString(), q->Fields(0)->AsString(), q->Fields(2)->AsString());
        }
        // The queries set no order; sorting makes the list comparable with a fixed one.
        r.sort();
        return r;
    }
    TfHistoricoFerias* Abre()
    {
        // The fixture owns the window and the caller gets a plain pointer, valid until TearDown or
        // the next Abre.
        auto* f = TfzForm::Cria<TfHistoricoFerias>();
        janela.reset(f);
        f->Show();
        Processa();
        return f;
    }
    QStringList Listadas() const
    {
        QStringList r;
        TADQuery* q = janela->DataSet();
        // Walks the window's own dataset, so the selected row moves with it. It goes back to the
        // first row at the end, and a click made afterwards acts on that one.
        for (q->First(); !q->Eof(); q->Next())
            r << QStringLiteral("%1 %2/%3 %4")
                     .arg(q->FieldByName("MATRICULA")->AsString(), q->FieldByName("MES")->AsString(),
                          q->FieldByName("ANO")->AsString(), q->FieldByName("FRACAO")->AsString());
        q->First();
        return r;
    }

    QString textoPensao;
    // Held by its base type, which is enough for Listadas; tests that need the vacation window's
    // own members use the pointer Abre returns.
    std::unique_ptr<TfHistoricoFolha> janela;
};

// The key ExcluiFerias needs to delete fraction 1, with the vacation's first and last day.
TLinhaFerias Fracao1() { return {"7", 2025, 1, 1, EncodeDate(2025, 1, 6), EncodeDate(2025, 2, 4)}; }

} // namespace

TEST_F(HistoricoFerias, ListaContrachequeEDetalhe)
{
    SegundaFracao();
    auto* f = Abre();
    EXPECT_EQ(f->windowTitle(), "Histórico Férias");
    EXPECT_EQ(Listadas(), (QStringList{"7 1/2025 1", "7 1/2025 2"}));
    QStringList visiveis;
    // The dataset also carries fields that the grid hides; only the visible ones are compared, in
    // their order.
    for (int c = 0; c < f->DataSet()->FieldCount(); ++c)
        if (f->DataSet()->Fields(c)->Visible) visiveis << f->DataSet()->Fields(c)->FieldName();
    EXPECT_EQ(visiveis, (QStringList{"MATRICULA", "ANO", "MES", "FRACAO", "NO_EMPREGADO"}));
    QStringList documentos;
    for (QAbstractButton* b : f->grpDocumentos->buttons()) documentos << b->text();
    EXPECT_EQ(documentos, (QStringList{"Contracheque", "DARF", "Notificação"}));
    EXPECT_EQ(f->DocumentoEscolhido(), 0);
    EXPECT_TRUE(f->chkA5->isChecked());
    // isVisibleTo tells whether the box itself was hidden, whatever the state of the window around
    // it.
    EXPECT_FALSE(f->chkImprimirTodos->isVisibleTo(f));

    // Fatal, because the next line uses an item that would be null in a shorter list.
    ASSERT_EQ(f->listContracheque->topLevelItemCount(), 2);
    EXPECT_EQ(f->listContracheque->topLevelItem(0)->text(1), "1.002");
    // Moving the dataset is all the test does; the payslip and the detail fields must follow the
    // current row by themselves.
    f->DataSet()->Next();
    Processa();
    ASSERT_EQ(f->listContracheque->topLevelItemCount(), 3);
    EXPECT_EQ(f->listContracheque->topLevelItem(2)->text(1), "2.013");
    EXPECT_EQ(f->findChild<QLineEdit*>("edDtIniFerias")->text(), "27/01/2025");
    EXPECT_EQ(f->findChild<QLineEdit*>("edFracao")->text(), "2");
}

TEST_F(HistoricoFerias, ChamadasDosDocumentos)
{
    GuiasDoMes();
    // Adds a fine and interest so that the total passed to the report has to be worked out: 20 +
    // 1,5 + 0,5 = 22.
    Executa({"update DARF set VR_MULTA = 1.5, VR_JUROS_ENCARGOS = 0.5, DT_VENCIMENTO = '20.02.2025' "
             "where ID_REFERENCIA = 2"});
    // Records the report calls with their arguments, so the test can compare them without looking
    // at any printed output.
    TGravadorRelatorios gravador;
    struct Caso {
        int documento;
        const char* botao;
        const char* metodo;
        // AGerarPDF, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF
        const char* flags;
    };
    // Viewing asks for 0 copies and printing for 1. The notification is generated as a PDF by both
    // buttons, with neither the view nor the print flag set.
    const Caso casos[] = {
        {0, "btnVisualizar", "ContrachequeFerias", "False True False True 0 True"},
        {0, "btnImprimir", "ContrachequeFerias", "False False True False 1 False"},
        {1, "btnVisualizar", "DARF", "False True False False 0 True"},
        {1, "btnImprimir", "DARF", "False False True False 1 False"},
        {2, "btnVisualizar", "NotificacaoFerias", "True False False False 0 False"},
        {2, "btnImprimir", "NotificacaoFerias", "True False False False 1 False"},
    };
    auto* f = Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.metodo) + " " + c.botao);
        f->EscolheDocumento(c.documento);
        // Reset before each click, so that a true value in the recorded call was set by that click
        // and not left over from the payslip case before it.
        Relatorios().pubFolhaUnica = false;
        gravador.chamadas.clear();
        Clica(f->findChild<QPushButton*>(c.botao));
        // Fatal, since front() on an empty list is undefined; it also catches a click that calls a
        // report twice.
        ASSERT_EQ(gravador.chamadas.size(), 1u);
        const auto& ch = gravador.chamadas.front();
        EXPECT_EQ(ch.metodo, c.metodo);
        QStringList flags;
        for (const char* n : {"AGerarPDF", "AVisualizar", "AImprimir", "ADialogar", "ACopias", "ALiberaPDF"})
            flags << ch.Argumento(n);
        EXPECT_EQ(flags.join(' '), QString::fromLatin1(c.flags));
        EXPECT_EQ(ch.Argumento("AGerarHTML"), "False");
        EXPECT_EQ(ch.Argumento("AMatricula"), "7");
        const bool ver = QLatin1String(c.botao) == QLatin1String("btnVisualizar");
        switch (c.documento) {
        case 0:
            EXPECT_TRUE(ch.folhaUnica);
            EXPECT_EQ(ch.Argumento("AFracao"), "1");
            EXPECT_EQ(ch.Argumento("AAno") + "/" + ch.Argumento("AMes"), "2025/1");
            EXPECT_EQ(ch.Argumento("AArquivo"), "");
            break;
        case 1:
            EXPECT_EQ(ch.Argumento("ACodigo"), "0561");
            EXPECT_EQ(ch.Argumento("AArquivo"), PastaWork + "2025_01_DARF_Ferias_" + CompactaNome("Rosa"));
            EXPECT_EQ(ch.Argumento("AVencimento"), "20/02/2025");
            EXPECT_EQ(ch.Argumento("APrincipal") + " " + ch.Argumento("AMulta") + " " + ch.Argumento("AJuros") +
                          " " + ch.Argumento("ATotal"),
                      "20 1.5 0.5 22");
            break;
        default:
            // The two buttons of the notification share most arguments, so the format is what
            // tells viewing (pdf) from printing (prn).
            EXPECT_EQ(ch.Argumento("AFormato"), ver ? "pdf" : "prn");
            EXPECT_EQ(ch.Argumento("ADtIniFerias") + " " + ch.Argumento("ADtFimFerias"), "06/01/2025 04/02/2025");
            EXPECT_EQ(ch.Argumento("ADtIniPeriodo") + " " + ch.Argumento("ADtFimPeriodo"), "15/03/2023 14/03/2024");
            EXPECT_EQ(ch.Argumento("AArquivo"), "");
        }
        // The single-sheet setting must be on for the payslip and off for the other two documents.
        EXPECT_FALSE(ch.folhaUnica != (c.documento == 0));
    }
}

TEST_F(HistoricoFerias, VirtualListadaSemDocumentosEExcluivel)
{
    Executa({"update FERIAS_X set IC_PROCESSAMENTO = 2"});
    TGravadorRelatorios gravador;
    auto* f = Abre();
    EXPECT_EQ(Listadas(), QStringList{"7 1/2025 1"});
    // Three documents with two buttons each give the six identical messages expected below.
    for (int d : {0, 1, 2}) {
        f->EscolheDocumento(d);
        Clica(f->btnVisualizar);
        Clica(f->btnImprimir);
    }
    EXPECT_TRUE(gravador.chamadas.empty());
    EXPECT_EQ(Mensagens(), QStringList(6, "Processamento de férias virtual! Operação não permitida."));
    // The refusal covers the documents only: a virtual vacation can still be deleted after the
    // usual confirmation.
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Conta("select count(*) from FERIAS_X"), 0);
    EXPECT_EQ(Listadas(), QStringList{});
}

TEST_F(HistoricoFerias, ExcluirFracaoLevaAcertosEGuiasDoMes)
{
    GuiasDoMes();
    // The two adjustments to be deleted are dated on the vacation's first and last day, 06/01 and
    // 04/02, and their texts name the month of that date. The third shares the first date but
    // names 12/2024, so the date alone cannot decide.
    Executa({
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, HISTORICO, ID_RUBRICA, "
        "VR_MOVIMENTO) values (7, 1, '06.01.2025', 'Férias 1/2025 - Acerto automático reajuste salarial (x)', "
        "'3.099', 82)",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, HISTORICO, ID_RUBRICA, "
        "VR_MOVIMENTO) values (7, 2, '04.02.2025', 'Férias 2/2025 - Acerto automático reajuste salarial (y)', "
        "'3.099', 10)",
        // Another vacation's adjustment dated the same day stays.
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, HISTORICO, ID_RUBRICA, "
        "VR_MOVIMENTO) values (7, 3, '06.01.2025', 'Férias 12/2024 - Acerto automático reajuste salarial (z)', "
        "'3.099', 5)",
    });
    auto* f = Abre();
    // First the refusal: answering No must leave the row in place, although Yes is the default
    // button.
    SeamTeste().respostas = {plat::mrNo};
    Clica(f->btnExcluir);
    EXPECT_EQ(Mensagens(), QStringList{"Excluir o registro?"});
    EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbYes);
    EXPECT_EQ(Conta("select count(*) from FERIAS_X"), 1);

    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Conta("select count(*) from FERIAS_X"), 0);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_FERIAS_X"), 0);
    EXPECT_EQ(Conta("select count(*) from MOVIMENTO where MATRICULA = 7"), 1);
    // Conta reads any integer, here the number of the one movement left, which must be the third.
    EXPECT_EQ(Conta("select ID_MOVIMENTO from MOVIMENTO where MATRICULA = 7"), 3);
    // With no fraction left in the month, its reference 2 guides go entirely, while the salary's
    // reference 1 rows stay.
    EXPECT_EQ(Guias(), (QStringList{"GPS 1/2025 1", "PENSAO 1/2025 1"}));
    EXPECT_EQ(Listadas(), QStringList{});
}

TEST_F(HistoricoFerias, OutraFracaoDoMesFicaComSuasGuias)
{
    GuiasDoMes();
    SegundaFracao();
    // Called directly, without the window, so there is no confirmation to answer.
    ExcluiFerias(*dac, Fracao1());
    EXPECT_EQ(Conta("select count(*) from FERIAS_X where FRACAO = 2"), 1);
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_FERIAS_X where FRACAO = 2"), 3);
    // All four reference 2 guides survive, because fraction 2 still needs them; what has to change
    // is their amounts.
    EXPECT_EQ(Guias(), (QStringList{"DARF 1/2025 2", "FGTS 1/2025 2", "GPS 1/2025 1", "GPS 1/2025 2",
                                    "PENSAO 1/2025 1", "PENSAO 1/2025 2"}));
    const QString ref2 = " where MATRICULA = 7 and ID_REFERENCIA = 2";
    // 30,50 + 27,11 from fraction 2 alone, in place of the 321,31 that stood there.
    EXPECT_DOUBLE_EQ(Valor("select VR_GPS from GPS" + ref2), 57.61);
    EXPECT_DOUBLE_EQ(Valor("select VR_INSS_EMPREGADO from GPS" + ref2), 30.50);
    EXPECT_DOUBLE_EQ(Valor("select VR_FGTS from FGTS" + ref2), 27.11);
    EXPECT_DOUBLE_EQ(Valor("select VR_BASE_CALCULO from FGTS" + ref2), 338.89);
    EXPECT_DOUBLE_EQ(Valor("select VR_PRINCIPAL from DARF" + ref2), 3.45);
    EXPECT_DOUBLE_EQ(Valor("select VR_PENSAO from PENSAO" + ref2), 25.30);
    EXPECT_EQ(dac->ComandoSelect("select CPF from PENSAO" + ref2, "Default"), "11111111111");
    EXPECT_DOUBLE_EQ(Valor("select VR_PENSAO from PENSAO where MATRICULA = 7 and ID_REFERENCIA = 1"), 100);
}

TEST_F(HistoricoFerias, FalhaAoExcluirDesfazTudo)
{
    GuiasDoMes();
    const QStringList antes = Guias();
    // The trigger makes the delete of an alimony row fail, so GuiasDoMes has to run first: with no
    // row in PENSAO it would never fire.
    Executa({"create exception E_FALHA_TESTE 'falha de teste'",
             "create trigger T_FALHA_TESTE for PENSAO before delete as begin exception E_FALHA_TESTE; end"});
    auto* f = Abre();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnExcluir);
    EXPECT_EQ(Mensagens(), (QStringList{"Excluir o registro?", "Erro ao excluir o registro!"}));
    EXPECT_EQ(Conta("select count(*) from FERIAS_X"), 1);
    // The payslip lines and the other guides must come back as well, which requires all the
    // deletes to share one transaction.
    EXPECT_EQ(Conta("select count(*) from CONTRACHEQUE_FERIAS_X"), 2);
    EXPECT_EQ(Guias(), antes);
    EXPECT_FALSE(dac->ADUpdateTransaction->Active());
}

TEST_F(HistoricoFerias, RegistradaNoLugarDaSubstituta)
{
    // The payroll windows are registered after the main window's own entries, and the lookup by
    // name must then give the vacation history class.
    RegistraJanelaPrincipal();
    RegistraJanelasFolha();
    const FabricaJanela* fab = ProcuraJanela("fHistoricoFerias");
    ASSERT_NE(fab, nullptr);
    EXPECT_EQ(fab->Classe, "TfHistoricoFerias");
    EXPECT_EQ(fab->ContextoAjuda, 600);
    // Created without a parent, so the test owns the window and deletes it.
    std::unique_ptr<QWidget> w(CriaJanela("fHistoricoFerias", nullptr));
    ASSERT_NE(w, nullptr);
    // Compares the class name from Qt's meta-object, which shows the actual type built and not
    // just the name stored in the registration.
    EXPECT_STREQ(w->metaObject()->className(), "TfHistoricoFerias");
    EXPECT_EQ(w->windowTitle(), "Histórico Férias");
    EXPECT_EQ(static_cast<TfzForm*>(w.get())->HelpContext, 600);
}
