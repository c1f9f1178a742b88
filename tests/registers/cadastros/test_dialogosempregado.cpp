/*
 * Works three employee dialogs (parameters, contract extension and documents) for employee 3, whom
 * SetUp inserts. Abre creates a dialog with that employee filled in but does not show it, so a
 * test can set further fields before calling Mostra. The first two dialogs are judged by their
 * messages and by the rows they write. The third writes nothing that is checked here: a recorder
 * logs the report calls and supplies the replies.
 */
#include "tests/registers/bancoempregados.h"
#include "gravadorrelatorios.h"
#include "registers/cadastros/parametrizarempregado.h"
#include "registers/cadastros/prorrogarcontrato.h"
#include "registers/janelas/rptdocsempregado.h"
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

class DialogosEmpregado : public BancoEmpregados {
protected:
    void SetUp() override
    {
        BancoEmpregados::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only; without this check
        // the insert would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        // Both ends of a period count: 30 days from 01/03 end on 30/03, and 15 more end on 14/04.
        Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, PRAZO_CONTRATO, "
                 "DT_FIM_CONTRATO, PRAZO_PRORROGACAO, DT_FIM_PRORROGACAO, SITUACAO) "
                 "values (3, 'Rosa', 1, 1, '01.03.2024', 30, '30.03.2024', 15, '14.04.2024', 'A')"});
    }

    template <class T>
    std::unique_ptr<T> Abre()
    {
        std::unique_ptr<T> d(TfzForm::Cria<T>());
        d->edMatricula->setText("3");
        d->edNome->setText("Rosa");
        return d;
    }
    // Fields the dialog works from are set before this call; the values it fills in are checked
    // after it.
    void Mostra(TfzForm* d)
    {
        d->Show();
        Processa();
    }
    // Tick and caption go into one text, so a single comparison covers the order, the captions and
    // the state of the list.
    QStringList Itens(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << (l->item(i)->checkState() == Qt::Checked ? "[x] " : "[ ] ") + l->item(i)->text();
        return r;
    }
    QString Prorrogacao()
    {
        return Le("select PRAZO_PRORROGACAO || ';' || coalesce(DT_FIM_CONTRATO, 'nula') || ';' || "
                  "coalesce(DT_FIM_PRORROGACAO, 'nula') from EMPREGADO where MATRICULA = 3");
    }
};

} // namespace

TEST_F(DialogosEmpregado, ParametrizacaoDoEmpregadoCriaALinhaAoGravar)
{
    auto d = Abre<TfParametrizarEmpregado>();
    Mostra(d.get());
    EXPECT_EQ(d->windowTitle(), "Parametrizar Empregado");
    EXPECT_EQ(Itens(d->listParametros),
              (QStringList{"[ ] 1 - Utilizar divisor 30 dias na rescisão", "[ ] 2 - Observar Piso Salarial",
                           "[ ] 3 - Repor INSS sobre Salários", "[ ] 4 - Repor INSS sobre Férias",
                           "[ ] 5 - Repor INSS sobre Décimo Terceiro Salário",
                           "[ ] 6 - Repor INSS sobre Verbas Rescisórias", "[ ] 7 - Considerar Carga Horária Padrão"}));
    EXPECT_TRUE(d->btnGravar->isEnabled());

    // Four lines do not fit the payslip.
    d->listParametros->item(1)->setCheckState(Qt::Checked);
    // Items count from 0, so items 1 and 6 are parameters 2 and 7: the S in second and seventh
    // place of "NSNNNNS".
    d->listParametros->item(6)->setCheckState(Qt::Checked);
    d->edMensagem->setPlainText("uma\nduas\ntrês\nquatro");
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Mensagem superior a 3 linhas!"});
    EXPECT_EQ(QApplication::focusWidget(), d->edMensagem);
    // The refusal comes before any write: not even the ticked parameters are stored.
    EXPECT_EQ(Le("select count(*) from PARAMETRO_EMPREGADO"), "0");

    // A line break at the end does not count as a fourth line, and it is stored as typed.
    d->edMensagem->setPlainText("uma\nduas\ntrês\n");
    SeamTeste().chamadas.clear();
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    // Saved, and said so.
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Operação concluída!"});
    EXPECT_EQ(Le("select IC_MES_COMERCIAL || IC_OBSERVA_PISO_SALARIAL || IC_REPOSICAO_INSS_SALARIO || "
                 "IC_REPOSICAO_INSS_FERIAS || IC_REPOSICAO_INSS_DECIMO || IC_REPOSICAO_INSS_RESCISAO || "
                 "IC_CARGA_HORARIA_PADRAO || ';' || MENSAGEM from PARAMETRO_EMPREGADO where MATRICULA = 3"),
              "NSNNNNS;uma\nduas\ntrês\n");
    // Read back: the row now exists.
    EXPECT_EQ(d->listParametros->item(0)->text(), "1 - Utilizar divisor 30 dias nas rescisões");
    // The first caption now has its plural wording, unlike before saving, so the list was filled
    // again; the tick must survive that.
    EXPECT_EQ(d->listParametros->item(6)->checkState(), Qt::Checked);

    QTest::mouseClick(d->btnMarcarTodos, Qt::LeftButton);
    QTest::mouseClick(d->btnLimparMensagem, Qt::LeftButton);
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    // The second save changes the existing row. A cleared message is stored as empty text: a null
    // would read "SSS;nula".
    EXPECT_EQ(Le("select IC_MES_COMERCIAL || IC_REPOSICAO_INSS_RESCISAO || IC_CARGA_HORARIA_PADRAO || ';' || "
                 "coalesce(MENSAGEM, 'nula') from PARAMETRO_EMPREGADO where MATRICULA = 3"),
              "SSS;");
    QTest::mouseClick(d->btnDesmarcarTodos, Qt::LeftButton);
    // The filter looks for the plain text "[x]", so it counts the ticked items.
    EXPECT_EQ(Itens(d->listParametros).filter("[x]").size(), 0);
}

TEST_F(DialogosEmpregado, ProrrogacaoDeContratoDe30Dias)
{
    auto d = Abre<TfProrrogarContrato>();
    d->edDtAdmissao->setText("01/03/2024");
    d->edPrazoContrato->setText("30");
    Mostra(d.get());
    EXPECT_EQ(d->windowTitle(), "Prorrogar Contrato");
    EXPECT_EQ(d->edDtFimContrato->text(), "30/03/2024");
    // The row already holds an extension of 15 days, yet the edit starts at 0.
    EXPECT_EQ(d->edPrazoProrrogacao->text(), "0");
    EXPECT_EQ(d->edDtFimProrrogacao->text(), "");

    // 61 days: refused once, on leaving the edit or on Gravar, and nothing written.
    DigitaESai(d->edPrazoProrrogacao, "60");
    // The extension runs from the day after the contract ends: 30/03 plus 60 days is 29/05.
    EXPECT_EQ(d->edDtFimProrrogacao->text(), "29/05/2024");
    // Typed without leaving the edit, so the click on Gravar is what brings the check about; one
    // message is expected, not two.
    Digita(d->edPrazoProrrogacao, "61");
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Prazo de experiência não pode ultrapassar 60 dias!"});
    EXPECT_EQ(QApplication::focusWidget(), d->edPrazoProrrogacao);
    // The date still belongs to the last accepted term, 60, and is not worked out for 61.
    EXPECT_EQ(d->edDtFimProrrogacao->text(), "29/05/2024");
    EXPECT_EQ(Prorrogacao(), "15;2024-03-30;2024-04-14");

    SeamTeste().chamadas.clear();
    // Exactly 60 is still allowed.
    DigitaESai(d->edPrazoProrrogacao, "60");
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Operação concluída!"});
    EXPECT_EQ(Prorrogacao(), "60;2024-03-30;2024-05-29");

    // 0 cancels the extension.
    SeamTeste().chamadas.clear();
    Digita(d->edPrazoProrrogacao, "0");
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Operação concluída!"});
    EXPECT_EQ(d->edDtFimProrrogacao->text(), "");
    // Only the extension is undone: its end becomes null while the contract's own end stays.
    EXPECT_EQ(Prorrogacao(), "0;2024-03-30;nula");
}

TEST_F(DialogosEmpregado, DocumentosDoEmpregadoPeloModuloDeRelatorios)
{
    // Declared before the dialog, so it is there for every report call and is destroyed after the
    // dialog.
    TGravadorRelatorios gravador;
    auto d = Abre<TfRptDocsEmpregado>();
    d->setWindowTitle("Relatórios");
    Mostra(d.get());
    EXPECT_TRUE(d->rbFichaEmpregado->isChecked());
    struct Caso {
        QRadioButton* documento;
        const char* metodo;
    };
    // The table holds the dialog's own radio buttons, so it can be built only once the dialog
    // exists.
    const Caso casos[] = {{d->rbFichaEmpregado, "FichaEmpregado"},
                          {d->rbContratoPadrao, "ContratoTrabalho"},
                          {d->rbRelacaoDependentes, "RelacaoDependentes"}};
    d->rbPDF->setChecked(true);
    d->chkDialogar->setChecked(true);
    for (const Caso& c : casos) {
        // Cleared for each document, so that entry 0 is the view and entry 1 the print.
        gravador.chamadas.clear();
        c.documento->setChecked(true);
        QTest::mouseClick(d->btnVisualizar, Qt::LeftButton);
        QTest::mouseClick(d->btnImprimir, Qt::LeftButton);
        // Must be an ASSERT: the lines below read entries 0 and 1, which would not exist if a call
        // were missing.
        ASSERT_EQ(gravador.Metodos(), QStringList(2, c.metodo)) << c.metodo;
        EXPECT_EQ(gravador.chamadas[0].argumentos, (QStringList{"3", "", "pdf", "True", "0"})) << c.metodo;
        // Printing sends "prn" and "1" even though PDF is still chosen; viewing sends "pdf" and
        // "0".
        EXPECT_EQ(gravador.chamadas[1].argumentos, (QStringList{"3", "", "prn", "True", "1"})) << c.metodo;
    }
    // A print answers an empty text; only "vazio" says the list is empty.
    EXPECT_EQ(Mensagens(), "");
    // The loop ended with the dependents' list selected, so the next view asks for that report.
    gravador.respostas["RelacaoDependentes"] = "vazio";
    QTest::mouseClick(d->btnVisualizar, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Sem dados para visualizar!"});
    gravador.respostas["FichaEmpregado"] = "vazio";
    d->rbFichaEmpregado->setChecked(true);
    QTest::mouseClick(d->btnVisualizar, Qt::LeftButton);
    // The record was not cleared, so the one message is the earlier one: the same reply for the
    // employee's form adds none.
    EXPECT_EQ(SeamTeste().Mensagens().size(), 1);
}
