/*
 * Exercises the undoing of a termination at two levels: through ExcluiRescisao straight on the
 * database, and through the history window with its buttons, questions and messages. The fixture
 * stores one complete termination before each test, so a test can compare the rows left afterwards
 * with a known start. Report calls are caught by a TGravadorRelatorios and read back as named
 * arguments, while message boxes take their answers from the queue in SeamTeste(). Both must
 * therefore be prepared before the click that uses them. Tests that undo the termination several
 * times put its row back and reload the list between rounds.
 */
#include "bancofolha.h"
#include "gravadorrelatorios.h"
#include "vidalaboral.h"
#include "core/base/global.h"
#include "core/base/textos.h"
#include "payroll/historico/historicorescisao.h"
#include "payroll/janelas/uentidadesindical.h"
#include "payroll/janelas/uhistoricofolha.h"
#include "payroll/janelasfolha.h"
#include "shell/controles/bsedit.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "platform/excecao.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <memory>

// Employee 7 "Rosa"'s termination of 20/06/2025 (tests/common/vidalaboral.h,
// admitted 15/03/2023) with the rows the termination save leaves: listed, shown,
// its documents produced again and undone.

namespace {

// Holds the window under test and the helpers that read the list, the stored guides and the
// statement call. A test that needs no window leaves janela empty; Abre fills it.
class HistoricoRescisao : public VidaLaboral {
protected:
    void SetUp() override
    {
        // The base data must exist first, because the statements below update or refer to employee
        // 7. A fatal assertion in the base SetUp returns from that function alone, so the failure
        // is checked here before any SQL runs.
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        // Gathered in one list and run in one go further down. The notice and the termination are
        // separate tables, which is what lets the undo remove one and keep the other.
        QStringList s{
            "update EMPREGADO set SITUACAO = 'R' where MATRICULA = 7",
            "insert into RESCISAO (MATRICULA, INICIATIVA, TIPO, MOTIVO, DT_AVISO_PREVIO, DT_RESCISAO, "
            "VR_INSS_EMPREGADOR_SALARIO, VR_INSS_EMPREGADOR_DECIMO) values (7, 'Empregador', 'Indenizado', "
            "'02 Despedida sem justa causa, pelo empregador', '21.05.2025', '20.06.2025', 121.44, 60.72)",
            "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, VR_RUBRICA, DESCRICAO, DC) values (7, 1, "
            "'1.001', 1000, 'Saldo de salário', 'C')",
            // Stored before the credit: the list orders by pay item, not by item.
            "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, VR_RUBRICA, DESCRICAO, DC) values (7, 0, "
            "'2.009', 12.5, 'IRRF', 'D')",
            "insert into AVISO_PREVIO (MATRICULA, INICIATIVA, TIPO) values (7, 'Empregador', 'Indenizado')",
            "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO) values (7, 1, 'Davi')"};
        // Two references for the same month, of which the undo must take 4 and leave 1. With one
        // reference alone, a delete by employee and month would pass unnoticed.
        for (int ref : {1, 4})
            s << QStringLiteral("insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                "ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_GPS) values (7, 2025, 6, %1, 2025, 6, 10)")
                     .arg(ref)
              << QStringLiteral("insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                "ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_PRINCIPAL) values (7, 2025, 6, %1, 2025, 6, 1)")
                     .arg(ref);
        // Three of these four rows belong to the termination: after the undo, reference 1 is what
        // remains and 4, 5 and 6 are gone.
        for (int ref : {1, 4, 5, 6})
            s << QStringLiteral("insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                "VR_FGTS) values (7, 2025, 6, %1, 1)")
                     .arg(ref);
        // Here the split is not by low and high numbers: the undo removes 1 and 4 and keeps 2 and
        // 3, so a range condition on the reference would fail the test.
        for (int ref : {1, 2, 3, 4})
            s << QStringLiteral("insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, "
                                "ID_REFERENCIA, VR_PENSAO) values (7, 1, 2025, 6, %1, 1)")
                     .arg(ref);
        // Reference 35 is stored in July and the other two in June. The undo must remove 31 and 35
        // but keep 10, so matching the termination's month alone would leave the July row behind.
        for (int ref : {10, 31, 35})
            s << QStringLiteral("insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA) values (7, 2025, %1, %2)")
                     .arg(ref == 35 ? 7 : 6)
                     .arg(ref);
        Executa(s);
        DefineUxPreferences();
        DefineRzPreferences();
    }
    // The window goes first, while the rest of the fixture still stands. The modal hook is cleared
    // in case a test stopped before clearing it, and the posted deferred deletes are delivered by
    // hand so that widgets released with deleteLater do not outlive the test.
    void TearDown() override
    {
        janela.reset();
        DefineExibidorModal(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The returned pointer is borrowed: janela owns the window, and a second call destroys the
    // earlier one. Keep no pointer from an earlier call.
    TfHistoricoRescisoes* Abre()
    {
        auto* f = TfzForm::Cria<TfHistoricoRescisoes>();
        janela.reset(f);
        f->Show();
        Processa();
        return f;
    }
    // Needs an open window, since janela is dereferenced without a check. It walks the window's
    // own query, so it moves the current row; the final First puts it back on the first record,
    // which the buttons then act on.
    QStringList Listadas() const
    {
        QStringList r;
        TADQuery* q = janela->DataSet();
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName("MATRICULA")->AsString();
        q->First();
        return r;
    }
    // The statement produced with the boxes given and, when the dialog opens, what
    // `noDialogo` does in it; counts the dialogs shown.
    TGravadorRelatorios::Chamada Termo(bool homologacao, bool sindicato,
                                       std::function<void(TfEntidadeSindical*)> noDialogo, int& dialogos)
    {
        // Reset on each call, so a caller can pass the same counter again and read the count of
        // the latest statement alone.
        dialogos = 0;
        // The hook stands in for showing a dialog, so the test does not block in a modal loop. It
        // captures the parameters by reference and must not outlive this call, which is why it is
        // removed right after the click.
        DefineExibidorModal([&](QWidget* w) {
            ++dialogos;
            auto* d = qobject_cast<TfEntidadeSindical*>(w);
            // Another kind of dialog is still counted, but the cast gives null and the callback is
            // skipped. A null callback is allowed and leaves the dialog as it opened.
            if (d && noDialogo) noDialogo(d);
            // The result is 0 whatever was done in the dialog, and the tests still find the union
            // data in the report: what counts is what the edits hold.
            return 0;
        });
        // A local recorder, so the calls seen below come from this one click and not from an
        // earlier statement.
        TGravadorRelatorios gravador;
        // A window already open is reused, so successive statements in one test run on the same
        // form and both boxes are set again each time. The cast is valid because Abre puts a
        // TfHistoricoRescisoes there.
        auto* f = janela ? static_cast<TfHistoricoRescisoes*>(janela.get()) : Abre();
        f->chkTermoHomologacao->setChecked(homologacao);
        f->chkSindicato->setChecked(sindicato);
        f->EscolheDocumento(0);
        QTest::mouseClick(f->btnVisualizar, Qt::LeftButton);
        DefineExibidorModal(nullptr);
        // Comparing the whole list proves both the report chosen and that it was asked for once.
        EXPECT_EQ(gravador.Metodos(), QStringList{"TermoRescisao"});
        // The expectation above does not stop the function, so an empty recording must be handled
        // here: the caller then gets a blank call instead of a read past the end.
        return gravador.chamadas.empty() ? TGravadorRelatorios::Chamada{} : gravador.chamadas.front();
    }
    // Kept as the base type, which is enough for the list; code that needs the boxes and buttons
    // of the termination window uses the pointer from Abre or a cast.
    std::unique_ptr<TfHistoricoFolha> janela;
    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Default"); }
    // Turns the employee's rows in the five tables into entries such as "GPS 4". The seed gives 15
    // of them: 2 GPS, 2 DARF, 4 FGTS, 4 PENSAO and 3 SIMPLES.
    QStringList Guias()
    {
        QStringList r;
        for (const char* t : {"GPS", "DARF", "FGTS", "PENSAO", "SIMPLES"}) {
            std::unique_ptr<TADQuery> q = dac->GetSelectDataSet(
                QStringLiteral("select ID_REFERENCIA from %1 where MATRICULA = 7").arg(t), "Default");
            for (q->First(); !q->Eof(); q->Next()) r << QStringLiteral("%1 %2").arg(t, q->Fields(0)->AsString());
        }
        // The queries have no order clause; sorting the text makes the result comparable, with
        // DARF ahead of FGTS and GPS whatever order the tables were read in.
        r.sort();
        return r;
    }
};

// Must stay equal to the DT_RESCISAO seeded in SetUp, as it is handed to the undo together with
// the employee number.
TDateTime Rescisao() { return EncodeDate(2025, 6, 20); }

} // namespace

// Both ends count. From 15/03/2023 to 15/03/2025 is 731 days, since 2024 is a leap year, and 97
// more lead to 20/06/2025: 828 days apart, 829 with the first day included.
TEST_F(HistoricoRescisao, TempoDeServicoContaOsDoisDias)
{
    // The condition is appended to the stored select text, so that text must end where a where
    // clause can follow and must keep the alias A for the table with MATRICULA.
    std::unique_ptr<TADQuery> q = dac->GetSelectDataSet(
        dac->GetSelectText("DSHistoricoRescisoes") + "\r\n where A.MATRICULA = 7", "Default");
    EXPECT_EQ(q->FieldByName("TEMPO_SERVICO")->AsInteger(), 829);
}

// "Excluir registro de aviso prévio, se houver?" answered No, then Yes.
TEST_F(HistoricoRescisao, ExcluirReativaEmpregadoELevaSuasGuias)
{
    // The last argument is the answer about the notice. With false the notice row must survive,
    // which the final count of 1 confirms.
    ExcluiRescisao(*dac, "7", Rescisao(), false);
    EXPECT_EQ(dac->ComandoSelect("select SITUACAO from EMPREGADO where MATRICULA = 7", "Default"), "A");
    EXPECT_EQ(Conta("select count(*) from EMPREGADO where MATRICULA = 7 and DT_DEMISSAO is null"), 1);
    EXPECT_EQ(Conta("select count(*) from RESCISAO"), 0);
    EXPECT_EQ(Conta("select count(*) from VERBA_RESCISORIA"), 0);
    // The 13th payroll's alimony of the month (3) stays; the termination's own (1, 4) go.
    EXPECT_EQ(Guias(), (QStringList{"DARF 1", "FGTS 1", "GPS 1", "PENSAO 2", "PENSAO 3", "SIMPLES 10"}));
    EXPECT_EQ(Conta("select count(*) from AVISO_PREVIO"), 1);
}

TEST_F(HistoricoRescisao, ExcluirComAvisoPrevio)
{
    ExcluiRescisao(*dac, "7", Rescisao(), true);
    EXPECT_EQ(Conta("select count(*) from RESCISAO"), 0);
    EXPECT_EQ(Conta("select count(*) from AVISO_PREVIO"), 0);
}

// Proves that the undo is one unit of work: an error in one of its deletes must bring back the
// guides, the termination and the employee's status together.
TEST_F(HistoricoRescisao, FalhaDesfazTudo)
{
    // Taken before the failure, so the comparison does not depend on a list of references repeated
    // here.
    const QStringList antes = Guias();
    // The trigger names the exception, so the exception has to be created first. It fires before a
    // delete in AVISO_PREVIO, which gives a failure at a known table.
    Executa({"create exception E_FALHA_TESTE 'falha de teste'",
             "create trigger T_FALHA_TESTE for AVISO_PREVIO before delete as begin exception E_FALHA_TESTE; end"});
    try {
        // The notice must be included here: with false its row is kept, the trigger would not fire
        // and nothing would fail.
        ExcluiRescisao(*dac, "7", Rescisao(), true);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // The caller sees the general message, not the text raised by the trigger.
        EXPECT_EQ(e.Message(), "Erro ao excluir o registro!");
    }
    EXPECT_EQ(Guias(), antes);
    EXPECT_EQ(Conta("select count(*) from RESCISAO"), 1);
    EXPECT_EQ(dac->ComandoSelect("select SITUACAO from EMPREGADO where MATRICULA = 7", "Default"), "R");
    // The update transaction must be closed after the error; one left open would keep the failed
    // work pending for whatever runs next.
    EXPECT_FALSE(dac->ADUpdateTransaction->Active());
}

// ---------------------------------------------------------------- the window

TEST_F(HistoricoRescisao, ListaVerbasEDetalhe)
{
    auto* f = Abre();
    EXPECT_EQ(f->windowTitle(), "Histórico Rescisões");
    EXPECT_EQ(Listadas(), QStringList{"7"});
    // Collects the visible columns in dataset order, so this checks both which fields are shown
    // and their sequence.
    QStringList visiveis;
    for (int c = 0; c < f->DataSet()->FieldCount(); ++c)
        if (f->DataSet()->Fields(c)->Visible) visiveis << f->DataSet()->Fields(c)->FieldName();
    EXPECT_EQ(visiveis, (QStringList{"MATRICULA", "INICIATIVA", "TIPO", "MOTIVO", "DT_RESCISAO", "NO_EMPREGADO"}));
    QStringList documentos;
    // The position in this list is the number EscolheDocumento takes: 0 is the statement, 1 the
    // GPS and 5 the last guide.
    for (QAbstractButton* b : f->grpDocumentos->buttons()) documentos << b->text();
    EXPECT_EQ(documentos,
              (QStringList{"Termo", "GPS", "DARF", "Espelho DAE", "Espelho Verbas", "Guia Rescisória"}));
    EXPECT_EQ(f->DocumentoEscolhido(), 0);
    EXPECT_FALSE(f->chkTermoHomologacao->isChecked());
    EXPECT_FALSE(f->chkSindicato->isChecked());
    // These two boxes do not exist in this window, so code shared with other history windows has
    // to allow for null. chkImprimirTodos differs: it exists but is hidden.
    EXPECT_EQ(f->chkA5, nullptr);
    EXPECT_EQ(f->chkApenasAtivos, nullptr);
    EXPECT_FALSE(f->chkImprimirTodos->isVisibleTo(f));
    // Only the import flag colours the rows.
    EXPECT_EQ(f->findChild<QLabel*>("lbLegenda3"), nullptr);
    EXPECT_NE(f->findChild<QLabel*>("lbLegenda2"), nullptr);

    // Fatal, because the next lines dereference both items and topLevelItem gives null for an
    // index that is not there.
    ASSERT_EQ(f->listContracheque->topLevelItemCount(), 2);
    EXPECT_EQ(f->listContracheque->topLevelItem(0)->text(1), "1.001");
    EXPECT_EQ(f->listContracheque->topLevelItem(1)->text(1), "2.009");
    // The termination's own count: 829 days less the 10 of sickness benefit.
    EXPECT_EQ(f->findChild<QLineEdit*>("edTempoServico")->text(), "819");
    EXPECT_EQ(f->findChild<QLineEdit*>("edDtRescisao")->text(), "20/06/2025");
    EXPECT_EQ(f->findChild<QLineEdit*>("edDtAdmissao")->text(), "15/03/2023");
    EXPECT_EQ(f->findChild<QLineEdit*>("edMotivo")->text(), "02 Despedida sem justa causa, pelo empregador");
    // The captions of the detail, accents included.
    QStringList rotulos;
    // Finds each caption through its buddy link rather than by position, so the check also proves
    // that the label belongs to its edit. The order of the names sets the order of the expected
    // captions.
    for (const char* nome : {"edDtAvisoPrevio", "edDtAdmissao", "edDtRescisao", "edTempoServico"})
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->buddy() == f->findChild<QLineEdit*>(nome)) rotulos << l->text();
    EXPECT_EQ(rotulos, (QStringList{"Data Aviso Prévio", "Data Admissão", "Data Rescisão", "Tempo Serviço (dias)"}));
}

TEST_F(HistoricoRescisao, FiltroPelaDataDaRescisao)
{
    // One day later than the seeded termination, so dates on either side of the boundary give
    // different lists.
    Executa({"insert into RESCISAO (MATRICULA, INICIATIVA, TIPO, DT_RESCISAO) values (8, 'Empregado', "
             "'Trabalhado', '21.06.2025')"});
    auto* f = Abre();
    EXPECT_EQ(f->edDataF->text(), "01/01/2000");
    struct Caso {
        const char* desde;
        QStringList listadas;
    };
    // The day itself is included; an empty edit lists every termination.
    const Caso casos[] = {{"21/06/2025", {"8"}}, {"20/06/2025", {"7", "8"}}, {"22/06/2025", {}}, {"", {"7", "8"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde);
        f->edDataF->setText(QString::fromLatin1(c.desde));
        // Setting text by code moves no focus, so the exit handler that applies the filter is
        // called directly.
        f->edDataFExit();
        EXPECT_EQ(Listadas(), c.listadas);
    }
    // Empties the list again, as the last case above left both rows in it. Both buttons must then
    // refuse with their own message and ask for no report.
    f->edDataF->setText("22/06/2025");
    f->edDataFExit();
    TGravadorRelatorios gravador;
    QTest::mouseClick(f->btnVisualizar, Qt::LeftButton);
    QTest::mouseClick(f->btnImprimir, Qt::LeftButton);
    EXPECT_TRUE(gravador.chamadas.empty());
    EXPECT_EQ(SeamTeste().Mensagens(), (QStringList{"Não há dados disponíveis para visualizar!",
                                                    "Não há dados disponíveis para imprimir!"}));
}

TEST_F(HistoricoRescisao, ChamadasDosDocumentos)
{
    // The termination's GPS is found by the month it refers to, here paid a month later.
    Executa({"update GPS set MES_RECOLHIMENTO = 7, VR_SALARIO_FAMILIA = 2.5, VR_MULTA = 1, VR_JUROS = 0.25, "
             "DT_VENCIMENTO = '07.07.2025' where ID_REFERENCIA = 4",
             "update DARF set VR_MULTA = 0.5, VR_JUROS_ENCARGOS = 0.25, DT_VENCIMENTO = '20.06.2025' "
             "where ID_REFERENCIA = 4"});
    TGravadorRelatorios gravador;
    struct Caso {
        int documento;
        const char* botao;
        const char* metodo;
        // AGerarPDF, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF
        const char* flags;
    };
    // Preview sets AVisualizar with 0 copies and print sets AImprimir with 1. ADialogar is True
    // just for the previews of documents 0 and 1, so a change in the shared button code shows up
    // per document.
    const Caso casos[] = {
        {0, "btnVisualizar", "TermoRescisao", "False True False True 0 True"},
        {0, "btnImprimir", "TermoRescisao", "False False True False 1 False"},
        {1, "btnVisualizar", "GPS", "False True False True 0 True"},
        {1, "btnImprimir", "GPS", "False False True False 1 False"},
        {2, "btnVisualizar", "DARF", "False True False False 0 True"},
        {2, "btnImprimir", "DARF", "False False True False 1 False"},
        // the eSocial mirrors free the PDF export in both
        {3, "btnVisualizar", "eSocial_DAE_Rescisao", "False True False False 0 True"},
        {3, "btnImprimir", "eSocial_DAE_Rescisao", "False False True False 1 True"},
        {4, "btnVisualizar", "eSocial_Verbas_Rescisorias", "False True False False 0 True"},
        {4, "btnImprimir", "eSocial_Verbas_Rescisorias", "False False True False 1 True"},
        {5, "btnVisualizar", "eSocial_DAE_GuiaRescisoria", "False True False False 0 True"},
        {5, "btnImprimir", "eSocial_DAE_GuiaRescisoria", "False False True False 1 True"},
    };
    auto* f = Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.metodo) + " " + c.botao);
        f->EscolheDocumento(c.documento);
        // The recorder serves the whole loop, so earlier calls are dropped before the click;
        // otherwise the size of 1 would hold for the first case alone.
        gravador.chamadas.clear();
        QTest::mouseClick(f->findChild<QPushButton*>(c.botao), Qt::LeftButton);
        ASSERT_EQ(gravador.chamadas.size(), 1u);
        const auto& ch = gravador.chamadas.front();
        EXPECT_EQ(ch.metodo, c.metodo);
        QStringList flags;
        // The names follow the order of the flags column, and joining them with spaces gives one
        // string per case, such as "False True False True 0 True".
        for (const char* n : {"AGerarPDF", "AVisualizar", "AImprimir", "ADialogar", "ACopias", "ALiberaPDF"})
            flags << ch.Argumento(n);
        EXPECT_EQ(flags.join(' '), QString::fromLatin1(c.flags));
        EXPECT_EQ(ch.Argumento("AGerarHTML"), "False");
        EXPECT_EQ(ch.Argumento("AMatricula"), "7");
        switch (c.documento) {
        case 0:
            // The statement gets the count without the sickness benefit days, the same as the
            // detail shows, not the 829 of the list query.
            EXPECT_EQ(ch.Argumento("ATempoServico"), "819");
            // The joined text is empty just when both arguments are, so one comparison covers the
            // two.
            EXPECT_EQ(ch.Argumento("ACoSindical") + ch.Argumento("AEntidadeSindical"), "");
            EXPECT_EQ(ch.Argumento("AHomologacao"), "False");
            EXPECT_EQ(ch.Argumento("AArquivo") + ch.Argumento("ADtEmissao"), "");
            break;
        case 1:
            EXPECT_EQ(ch.Argumento("ACodigo"), "1600");
            // Year and month are those of the reference although payment was moved to July. The
            // month is passed as a plain 6 but padded to 06 in the file name.
            EXPECT_EQ(ch.Argumento("AAno") + "/" + ch.Argumento("AMes"), "2025/6");
            EXPECT_EQ(ch.Argumento("AArquivo"), PastaWork + "2025_06_GPS_Rescisao_" + CompactaNome("Rosa"));
            EXPECT_EQ(ch.Argumento("AVencimento"), "07/07/2025");
            // reference 4 alone: the salary's GPS of June stays out
            EXPECT_EQ(ch.Argumento("AValor") + " " + ch.Argumento("ASFamilia") + " " + ch.Argumento("AMulta"),
                      "10 2.5 1.25");
            break;
        case 2:
            EXPECT_EQ(ch.Argumento("ACodigo"), "0561");
            EXPECT_EQ(ch.Argumento("AArquivo"), PastaWork + "2025_06_DARF_Rescisao_" + CompactaNome("Rosa"));
            EXPECT_EQ(ch.Argumento("AVencimento"), "20/06/2025");
            // Unlike the GPS, the DARF gets fine and interest apart, plus a total: 1 + 0.5 + 0.25
            // = 1.75.
            EXPECT_EQ(ch.Argumento("APrincipal") + " " + ch.Argumento("AMulta") + " " + ch.Argumento("AJuros") +
                          " " + ch.Argumento("ATotal"),
                      "1 0.5 0.25 1.75");
            break;
        case 4: EXPECT_EQ(ch.Argumento("AArquivo"), ""); break;
        // Takes documents 3 and 5, which are given the termination date; for document 4 just the
        // empty file name is checked.
        default:
            EXPECT_EQ(ch.Argumento("ADtRescisao"), "20/06/2025");
            EXPECT_EQ(ch.Argumento("AArquivo"), "");
        }
    }
}

TEST_F(HistoricoRescisao, DialogoEntidadeSindical)
{
    std::unique_ptr<TfEntidadeSindical> d(TfzForm::Cria<TfEntidadeSindical>());
    EXPECT_EQ(d->windowTitle(), "Entidade Sindical");
    EXPECT_NE(d->findChild<QLabel*>("lbTitulo"), nullptr);
    EXPECT_EQ(d->findChild<QLabel*>("lbTitulo")->text(), "DADOS DO SINDICATO DO TRABALHADOR");
    // Typed first to show that ticking the box replaces what the user entered, and that unticking
    // clears the edits instead of bringing "123" back.
    d->edCoSindical->setText("123");
    d->chkDadosMTE->click();
    EXPECT_EQ(d->edCoSindical->text(), "999.000.000.00000-3");
    EXPECT_EQ(d->edEntidadeSindical->text(), "37.115.367/0035-00 - Ministério do Trabalho e Emprego - MTE");
    d->chkDadosMTE->click();
    EXPECT_EQ(d->edCoSindical->text(), "");
    EXPECT_EQ(d->edEntidadeSindical->text(), "");
}

TEST_F(HistoricoRescisao, TermoComHomologacaoESindicato)
{
    int dialogos = 0;
    // Ratified without the union: no dialog, no union data.
    TGravadorRelatorios::Chamada ch = Termo(true, false, nullptr, dialogos);
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(ch.Argumento("AHomologacao"), "True");
    EXPECT_EQ(ch.Argumento("ACoSindical") + ch.Argumento("AEntidadeSindical"), "");
    // The union alone asks nothing either.
    ch = Termo(false, true, nullptr, dialogos);
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(ch.Argumento("AHomologacao"), "False");
    // Both: what the dialog holds when it closes.
    ch = Termo(true, true, [](TfEntidadeSindical* d) { d->chkDadosMTE->click(); }, dialogos);
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(ch.Argumento("ACoSindical"), "999.000.000.00000-3");
    EXPECT_EQ(ch.Argumento("AEntidadeSindical"), "37.115.367/0035-00 - Ministério do Trabalho e Emprego - MTE");
    // Free text typed in the dialog must arrive unchanged, without the box that fills in the
    // ministry's data.
    ch = Termo(true, true,
               [](TfEntidadeSindical* d) {
                   d->edCoSindical->setText("001.002.003.00004-5");
                   d->edEntidadeSindical->setText("12.345.678/0001-90 - Sindicato dos Domésticos");
               },
               dialogos);
    EXPECT_EQ(ch.Argumento("ACoSindical") + " | " + ch.Argumento("AEntidadeSindical"),
              "001.002.003.00004-5 | 12.345.678/0001-90 - Sindicato dos Domésticos");
    EXPECT_EQ(ch.Argumento("AHomologacao"), "True");
}

TEST_F(HistoricoRescisao, ExcluirPelaJanelaPerguntaPeloAvisoPrevio)
{
    auto* f = Abre();
    // Refusing the first question must end the matter: the second is not asked and the row stays.
    SeamTeste().respostas = {plat::mrNo};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Excluir o registro?"});
    EXPECT_EQ(Conta("select count(*) from RESCISAO"), 1);

    struct Caso {
        int resposta;
        int avisos;
    };
    // The order matters. The notice row is not stored again between rounds, so the No case, which
    // expects it kept, has to run before the Yes case that deletes it.
    const Caso casos[] = {{plat::mrNo, 1}, {plat::mrYes, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        SeamTeste().chamadas.clear();
        // Two answers for three messages: the first confirms the deletion, the second decides on
        // the notice, and the closing message just informs.
        SeamTeste().respostas = {plat::mrYes, c.resposta};
        QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
        // Said once done: the employee active again, no document to move, and June's
        // salary, which the termination paid in its place, to be processed.
        EXPECT_EQ(SeamTeste().Mensagens(),
                  (QStringList{"Excluir o registro?", "Excluir registro de aviso prévio, se houver?",
                               "A rescisão de Rosa foi excluída: o empregado está ativo de novo, sem data de "
                               "demissão.\r\nNão havia documentos da rescisão na pasta de trabalho."
                               "\r\nO salário de 06/2025 não está processado: processe-o em \"Processar Salários\"."}));
        // Messages with OK alone have no choice to check; for the questions, Yes must be the
        // default button.
        for (const auto& ch : SeamTeste().chamadas)
            if (ch.botoes != plat::mbOK) EXPECT_EQ(ch.padrao, plat::mbYes);
        EXPECT_EQ(Conta("select count(*) from RESCISAO"), 0);
        EXPECT_EQ(Conta("select count(*) from AVISO_PREVIO"), c.avisos);
        EXPECT_EQ(dac->ComandoSelect("select SITUACAO from EMPREGADO where MATRICULA = 7", "Default"), "A");
        EXPECT_EQ(Listadas(), QStringList{});
        // Stored again for the next answer.
        Executa({"insert into RESCISAO (MATRICULA, DT_RESCISAO) values (7, '20.06.2025')"});
        // Reloads the list so that the row just stored is there for the next click; until then the
        // window still shows the empty list left by the undo.
        f->edDataFExit();
    }
}

TEST_F(HistoricoRescisao, RegistradaNoLugarDaSubstituta)
{
    RegistraJanelaPrincipal();
    RegistraJanelasFolha();
    // Looked up after both registrations have run, so the entry checked is the one that stands in
    // the end.
    const FabricaJanela* fab = ProcuraJanela("fHistoricoRescisoes");
    ASSERT_NE(fab, nullptr);
    EXPECT_EQ(fab->Classe, "TfHistoricoRescisoes");
    EXPECT_EQ(fab->ContextoAjuda, 610);
    // Created without a parent, so the test has to own it.
    std::unique_ptr<QWidget> w(CriaJanela("fHistoricoRescisoes", nullptr));
    ASSERT_NE(w, nullptr);
    // Asks the meta-object for the class, which gives the type actually built rather than the name
    // in the registration entry.
    EXPECT_STREQ(w->metaObject()->className(), "TfHistoricoRescisoes");
    EXPECT_EQ(w->windowTitle(), "Histórico Rescisões");
    EXPECT_EQ(static_cast<TfzForm*>(w.get())->HelpContext, 610);
}

// The documents of an undone termination go to the user's trash where the desktop
// convention puts it ($XDG_DATA_HOME/Trash, else ~/.local/share/Trash), created
// when the account has none yet, and can be restored from it; never into "files"
// and "info" made in the working folder. When no trash can be made there (its
// place is taken by a file), the documents stay where they are and the user is
// told which.
TEST_F(HistoricoRescisao, DocumentosDaDesfeitaVaoParaALixeiraDoUsuario)
{
    const QString pasta = PastaTeste();
    LixeiraDoTeste lixeiraDoTeste;
    // A plain file where a folder would be needed: nothing can be created below "ocupada", which
    // makes the third case fail for any user account.
    GravaArquivo(pasta + "ocupada", "não é uma pasta");

    const QString mes = PastaWork + "2025_06_";
    const QStringList documentos{mes + "Espelho_DAE_Rescisao_Rosa.pdf", mes + "TermoRescisao_Rosa.pdf"};
    struct Caso {
        const char* casa;      // HOME, in the test's folder
        const char* dados;     // XDG_DATA_HOME, in the test's folder; null: not set
        const char* lixeira;   // the trash then; null: none can be made
    };
    const Caso casos[] = {
        {"casa1", nullptr, "casa1/.local/share/Trash"},
        {"casa2", "dados/meus", "dados/meus/Trash"},
        {"casa3", "ocupada/share", nullptr},
    };
    auto* f = Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.casa);
        lixeiraDoTeste.Define(pasta + c.casa, c.dados ? pasta + c.dados : QString());
        // Written again for each case, since a successful round moves them out of the working
        // folder.
        for (const QString& d : documentos) GravaArquivo(d, "documento");
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes, plat::mrNo};
        // Fatal, because the click acts on the current row; without the termination in the list
        // the checks that follow would mean nothing.
        ASSERT_EQ(Listadas(), QStringList{"7"});
        QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
        EXPECT_EQ(Conta("select count(*) from RESCISAO"), 0);

        // Looks in both the current directory and the working folder, in the failing case too,
        // where falling back to a nearby folder would be the easy mistake.
        for (const QString& trabalho : {QDir::currentPath(), PastaWork})
            for (const char* sub : {"/files", "/info"})
                EXPECT_FALSE(QFileInfo::exists(trabalho + sub)) << (trabalho + sub).toStdString();
        if (c.lixeira) {
            EXPECT_EQ(SeamTeste().Mensagens(),
                      (QStringList{"Excluir o registro?", "Excluir registro de aviso prévio, se houver?",
                                   "A rescisão de Rosa foi excluída: o empregado está ativo de novo, sem data de "
                                   "demissão.\r\nOs documentos da rescisão foram enviados para a lixeira, de onde "
                                   "podem ser restaurados:\r\n2025_06_Espelho_DAE_Rescisao_Rosa.pdf\r\n"
                                   "2025_06_TermoRescisao_Rosa.pdf"
                                   "\r\nO salário de 06/2025 não está processado: processe-o em "
                                   "\"Processar Salários\"."}));
            const QString lixeira = pasta + c.lixeira;
            for (const QString& d : documentos) {
                const QString nome = QFileInfo(d).fileName();
                EXPECT_FALSE(QFile::exists(d)) << nome.toStdString();
                EXPECT_EQ(LeArquivo(lixeira + "/files/" + nome), "documento") << nome.toStdString();
                // Where it came from, so that it can be restored.
                EXPECT_TRUE(LeArquivo(lixeira + "/info/" + nome + ".trashinfo")
                                .contains("\nPath=" + QUrl::toPercentEncoding(d, "/") + "\n"))
                    << nome.toStdString();
            }
        } else {
            EXPECT_EQ(SeamTeste().Mensagens(),
                      (QStringList{"Excluir o registro?", "Excluir registro de aviso prévio, se houver?",
                                   "A rescisão de Rosa foi excluída: o empregado está ativo de novo, sem data de "
                                   "demissão.\r\nEstes documentos não puderam ser enviados para a lixeira e "
                                   "continuam na pasta de trabalho:\r\n2025_06_Espelho_DAE_Rescisao_Rosa.pdf"
                                   "\r\n2025_06_TermoRescisao_Rosa.pdf"
                                   "\r\nO salário de 06/2025 não está processado: processe-o em "
                                   "\"Processar Salários\"."}));
            // Content is compared, not just existence, so a failed move that left an empty or
            // partial file would be noticed.
            for (const QString& d : documentos) EXPECT_EQ(LeArquivo(d), "documento") << d.toStdString();
        }
        // Stored again for the next case.
        Executa({"insert into RESCISAO (MATRICULA, DT_RESCISAO) values (7, '20.06.2025')"});
        f->edDataFExit();
    }
}

// The salary DAE mirrors the termination had written again without what its own
// DAE collected (its month's and, before December, December's) are written once
// more by the undo, in the formats they stand in, and named; one that cannot be
// written is named with why, and the message warns. None in the folder, none
// written.
TEST_F(HistoricoRescisao, DesfeitaGravaDeNovoOsEspelhosDeSalariosDoAno)
{
    const QString junho = PastaWork + "2025_06_Espelho_DAE_Salario_Rosa";
    const QString dezembro = PastaWork + "2025_12_Espelho_DAE_Salario_Rosa";
    struct Caso {
        const char* nome;
        QStringList naPasta;      // files in the folder before the undo
        bool falha;               // the report module fails to write
        QStringList chamadas;     // "month: formats" asked of the report module
        const char* mensagem;     // what the undo says of the mirrors
    };
    // Covers no mirror, one, several in two months and a failed write. One call is expected per
    // month, not per file: December's PDF and HTML go together as "12: PDF HTML". The wording also
    // changes from naming one file in the sentence to a list with one per line.
    const Caso casos[] = {
        {"nenhum", {}, false, {}, ""},
        {"junho", {junho + ".pdf"}, false, {"6: PDF"},
         "\r\nO espelho do DAE de salários \"2025_06_Espelho_DAE_Salario_Rosa.pdf\" foi gravado de novo com o que o "
         "mês deve sem a rescisão."},
        {"junho e dezembro, com HTML", {junho + ".pdf", dezembro + ".pdf", dezembro + ".html"}, false,
         {"6: PDF", "12: PDF HTML"},
         "\r\nOs espelhos do DAE de salários foram gravados de novo com o que cada mês deve sem a rescisão:\r\n"
         "2025_06_Espelho_DAE_Salario_Rosa.pdf\r\n2025_12_Espelho_DAE_Salario_Rosa.pdf\r\n"
         "2025_12_Espelho_DAE_Salario_Rosa.html"},
        {"falha", {junho + ".pdf"}, true, {"6: PDF"},
         "\r\nEstes espelhos do DAE de salários não puderam ser gravados de novo e ainda mostram o mês sem o que a "
         "rescisão recolhia:\r\n2025_06_Espelho_DAE_Salario_Rosa.pdf: não há espaço livre no disco"},
    };
    auto* f = Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Empties the folder first, because the undo decides by the files it finds there and those
        // of the previous case would add calls.
        for (const QString& a : QDir(PastaWork).entryList(QDir::Files)) QFile::remove(PastaWork + a);
        for (const QString& a : c.naPasta) GravaArquivo(a, "espelho zerado");
        TGravadorRelatorios gravador;
        // The hook throws from inside the report call, as a full disk would. The call is still
        // recorded, which is why the failing case also expects "6: PDF".
        if (c.falha) gravador.aoChamar = [](const auto&) { throw Exception("não há espaço livre no disco"); };
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes, plat::mrNo};
        QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
        QStringList chamadas;
        for (const auto& ch : gravador.chamadas) {
            EXPECT_EQ(ch.metodo, "eSocial_DAE_Salario");
            EXPECT_EQ(ch.Argumento("AMatricula") + " " + ch.Argumento("AAno"), "7 2025");
            // Both formats share one base name without extension. A month other than 6 is compared
            // with the December name, so an unexpected month fails either here or in the list
            // below.
            EXPECT_EQ(ch.Argumento("AArquivo"), ch.Argumento("AMes") == "6" ? junho : dezembro);
            // Builds entries such as "6: PDF" from the month and the two format flags, in the form
            // used by the table above.
            chamadas << ch.Argumento("AMes") + ":" + (ch.Argumento("AGerarPDF") == "True" ? " PDF" : "") +
                            (ch.Argumento("AGerarHTML") == "True" ? " HTML" : "");
        }
        EXPECT_EQ(chamadas, c.chamadas);
        // Two questions and the closing message. Fatal, as back() is read next.
        ASSERT_EQ(SeamTeste().chamadas.size(), 3u);
        EXPECT_EQ(SeamTeste().chamadas.back().texto,
                  "A rescisão de Rosa foi excluída: o empregado está ativo de novo, sem data de demissão.\r\nNão "
                  "havia documentos da rescisão na pasta de trabalho." +
                      QString::fromUtf8(c.mensagem) +
                      "\r\nO salário de 06/2025 não está processado: processe-o em \"Processar Salários\".");
        // One mirror that could not be written is enough to turn the message from information into
        // a warning, though the undo itself went through.
        EXPECT_EQ(SeamTeste().chamadas.back().tipoDialogo,
                  c.falha ? plat::TipoDialogo::Aviso : plat::TipoDialogo::Informacao);
        // Stored again for the next case.
        Executa({"insert into RESCISAO (MATRICULA, DT_RESCISAO) values (7, '20.06.2025')"});
        f->edDataFExit();
    }
    // A month whose salary is stored is not named.
    EXPECT_EQ(SalarioPendenteRescisao(*dac, "7", Rescisao()), "06/2025");
    Executa({"insert into SALARIO (MATRICULA, ANO, MES) values (7, 2025, 6)"});
    EXPECT_EQ(SalarioPendenteRescisao(*dac, "7", Rescisao()), "");
}
