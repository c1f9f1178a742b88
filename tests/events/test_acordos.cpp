/*
 * Drives the registers of contract suspension and of reduced hours through clicks and key presses,
 * then checks the saved row, the messages raised and what the payroll lookups return for a month.
 * Inicia opens an agreement for employee 50 and leaves it unsaved, so that a test can change or
 * save it; Linha and Mes read the result back. Messages pile up in SeamTeste() until chamadas is
 * cleared, and a question takes its answer from respostas, so both are set before the click under
 * test. The calculation behind the reduction is also tested alone, without a window.
 */
#include "vidaeventos.h"
#include "testutil.h"
#include "gravadorrelatorios.h"
#include "events/acordos.h"
#include "events/janelas/registraracordos.h"
#include "registers/calculos/acordosemergenciais.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/principal/registrojanelas.h"
#include "core/dados/dataset.h"
#include <QComboBox>
#include <QTest>
#include <QToolButton>

namespace {

void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
// Tab takes the focus out of the widget, and it is on leaving a field that the windows complete
// and check what was typed. Without it the derived end, term or refusal would not show yet.
void Sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
QStringList Mensagens() { return SeamTeste().Mensagens(); }

// The payroll's view of a month for employee 50: the lines it fills joined by '|', or "-" when no
// agreement touches the month. A suspension covering June 2020 gives "30;1045;0": days, salary and
// what is left of it.
QString Mes(bool reducao, const char* ano, const char* mes)
{
    QStringList linhas;
    const bool tem = reducao ? VerificaReducaoJornadaMes("50", ano, mes, "Default", linhas)
                             : VerificaSuspensaoContratoMes("50", ano, mes, "Default", linhas);
    return tem ? linhas.join('|') : QStringLiteral("-");
}

// Every test starts with employee 50 on a single salary, so the salary in force on any end is
// known until a test adds another row to ALTERACAO_SALARIAL.
class Acordos : public VidaEventos {
protected:
    void SetUp() override
    {
        VidaEventos::SetUp();
        // Drops whatever the base setup left behind, so that the first Mensagens() of a test holds
        // only its own messages.
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        // 50: 1.045,00 from 01/01/2020, 44 weekly hours.
        Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                 "CARGA_HORARIA_SEMANAL, SITUACAO) values (50, 'Edna', 1, 1, '01.01.2020', 44, 'A')",
                 "insert into ALTERACAO_SALARIAL values (50, '01.01.2020', 2020, 1, 1045)"});
    }
    // Starts a new agreement and leaves the employee and the start in turn, which lets the window
    // fill in the rest: 01062020 brings a suspension 60 days and the end 30/07/2020. The record
    // stays in insertion until the caller clicks btnSalvar.
    void Inicia(TfRegistrarAcordo* f, const char* inicio)
    {
        Clica(f->btnIncluir);
        Digita(f->edMatricula, "50");
        Sai(f->edMatricula);
        Digita(f->edDtInicio, inicio);
        Sai(f->edDtInicio);
    }
    // Term, end and salary of one agreement, as "60;2020-07-30;1045.00". The cast fixes two
    // decimals, so the text compared does not depend on how the stored number would print.
    QString Linha(const char* tabela, int id)
    {
        return Le(QStringLiteral("select PRAZO || ';' || DT_FIM || ';' || cast(SALARIO_ATUAL as numeric(18,2)) from %1 "
                                 "where MATRICULA = 50 and ID_ACORDO = %2")
                      .arg(QString::fromLatin1(tabela))
                      .arg(id));
    }
};

} // namespace

// Monthly hours are five times the weekly ones, and both the hours and the salary keep what the
// percentage leaves: 44 x 5 = 220, and a cut of 25% gives 220 x 0,75 = 165 and 1045 x 0,75 =
// 783,75.
TEST(CalculoAcordos, ReducaoDeJornada)
{
    // The first three values go into the calculation, with carga in weekly hours and pc as the
    // percentage cut, not kept; the last three are the results expected.
    struct Caso {
        double salario, carga, pc, cargaAtual, reduzido, cargaReduzida;
    };
    const Caso casos[] = {
        {1045, 44, 25, 220, 783.75, 165},
        {1045, 44, 70, 220, 313.50, 66},
        {1500, 40, 50, 200, 750, 100},
        {1212, 44, 70, 220, 363.60, 66},
    };
    for (const Caso& c : casos) {
        const auto r = calculo::CalculaReducao(c.salario, c.carga, c.pc);
        EXPECT_DOUBLE_EQ(r.CargaMensalAtual, c.cargaAtual);
        EXPECT_DOUBLE_EQ(r.SalarioReduzido, c.reduzido);
        // Stored unrounded: 0,3 x 220 is 66.00000000000001.
        EXPECT_NEAR(r.CargaMensalReduzida, c.cargaReduzida, 1e-9);
    }
}

// The start counts as the first day: 60 days from 01/06/2020 are 30 of June and 30 of July, ending
// on 30/07. Later changes of the end recompute the term the same way.
TEST_F(Acordos, SuspensaoSalvaComOPrazoPadraoEOSalarioDoFim)
{
    auto* f = Abre<TfRegistrarSuspensaoContrato>();
    EXPECT_EQ(f->windowTitle(), "Registrar Suspensão de Contrato");
    EXPECT_EQ(f->HelpContext, 901);
    Inicia(f, "01062020");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Linha("SUSPENSAO_CONTRATO", 1), "60;2020-07-30;1045.00");
    EXPECT_EQ(Mes(false, "2020", "6"), "30;1045;0");
    EXPECT_EQ(Mes(false, "2020", "7"), "30;1045;0");
    // The end on 30/07 leaves no day in August, so the lookup finds nothing there.
    EXPECT_EQ(Mes(false, "2020", "8"), "-");

    // A changed end gives the term.
    Clica(f->btnAlterar);
    // 30 days of June and 15 of July make the term of 45.
    Digita(f->edDtFim, "15072020");
    Sai(f->edDtFim);
    Clica(f->btnSalvar);
    EXPECT_EQ(Linha("SUSPENSAO_CONTRATO", 1), "45;2020-07-15;1045.00");

    // The salary is the one in force on the new end.
    Executa({"insert into ALTERACAO_SALARIAL values (50, '01.08.2020', 2020, 8, 1100)"});
    Clica(f->btnAlterar);
    // 30 + 31 + 15 = 76 days; the end now falls after the raise of 01/08/2020, hence 1100.
    Digita(f->edDtFim, "15082020");
    Sai(f->edDtFim);
    Clica(f->btnSalvar);
    EXPECT_EQ(Linha("SUSPENSAO_CONTRATO", 1), "76;2020-08-15;1100.00");

    // A second agreement, overlapping, is number 2.
    Inicia(f, "01072020");
    Clica(f->btnSalvar);
    EXPECT_EQ(Linha("SUSPENSAO_CONTRATO", 2), "60;2020-08-29;1100.00");
}

// The defaults are 90 days and 25%: 30 + 31 + 29 days end on 29/08/2020, the hour is worth 1045 /
// 220 = 4,75, and salary and hours drop to 783,75 and 165.
TEST_F(Acordos, ReducaoCalculaOsValoresEOAcordoImpresso)
{
    auto* f = Abre<TfRegistrarReducaoJornada>();
    EXPECT_EQ(f->HelpContext, 902);
    Inicia(f, "01062020");
    Digita(f->edAjudaCompensatoria, "600,5");
    Sai(f->edAjudaCompensatoria);
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select PRAZO || ';' || DT_FIM || ';' || cast(SALARIO_HORA as numeric(18,2)) || ';' || "
                 "cast(SALARIO_REDUZIDO as numeric(18,2)) || ';' || cast(CARGA_MENSAL_ATUAL as numeric(18,2)) || ';' "
                 "|| cast(CARGA_MENSAL_REDUZIDA as numeric(18,2)) || ';' || cast(AJUDA_COMPENSATORIA as "
                 "numeric(18,2)) from REDUCAO_JORNADA where MATRICULA = 50"),
              "90;2020-08-29;4.75;783.75;220.00;165.00;6005.00");
    EXPECT_EQ(Mes(true, "2020", "6"), "30;1045;783,75;6005");
    EXPECT_EQ(f->edAjudaCompensatoria->text(), "6.005,00");

    // The aid as whole reais.
    Clica(f->btnAlterar);
    Digita(f->edAjudaCompensatoria, "600");
    // Saved with the cursor still in the aid field: the save itself must take the typed text, and
    // the 600 in the report arguments below shows that it did.
    Clica(f->btnSalvar);
    // Must exist before the print button is clicked, since it collects the method and the
    // arguments of each report asked for.
    TGravadorRelatorios r;
    // Stands in for the modal loop, which would otherwise wait for a user: it checks what the
    // print dialog was filled with and asks for the preview from inside. Any other window is
    // closed with 0 at once.
    DefineExibidorModal([](QWidget* w) {
        if (auto* d = qobject_cast<TfRptAcordo*>(w)) {
            d->Show();
            EXPECT_EQ(d->edLocalData->text(), "São Paulo, SP, 1 de Junho de 2020");
            EXPECT_EQ(d->edVrAjudaCompensatoria->text(), "600");
            d->btnVisualizarClick();
        }
        return 0;
    });
    Clica(f->btnReport);
    ASSERT_EQ(r.chamadas.size(), 1u);
    EXPECT_EQ(r.chamadas[0].metodo, "Covid_AcordoReducaoJornada");
    EXPECT_EQ(r.chamadas[0].argumentos.join('|'),
              "50|01/06/2020|29/08/2020|90|São Paulo, SP, 1 de Junho de 2020||frx|25|165|783.75|600|False|0");
}

TEST_F(Acordos, RecusasDoPrazoEDoPercentual)
{
    auto* f = Abre<TfRegistrarReducaoJornada>();
    Inicia(f, "01062020");
    // The term is a line edit in this register and a combo box in the suspension's, so the cast
    // holds for this window only.
    Digita(static_cast<QLineEdit*>(f->edPrazo), "0");
    Sai(f->edPrazo);
    EXPECT_TRUE(static_cast<QLineEdit*>(f->edPrazo)->text().isEmpty());
    // 30/12/1899 is day zero of the date count, which the end shows once the term is gone.
    EXPECT_EQ(f->edDtFim->text(), "30/12/1899");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().contains("O campo \"Prazo (dias)\" deve conter valor!")) << Mensagens().join("|").toStdString();
    SeamTeste().chamadas.clear();
    // A good term is put back first, so that the percentage is the only thing left to refuse. 30
    // is a number, but not one of the cuts the field takes.
    Digita(static_cast<QLineEdit*>(f->edPrazo), "90");
    Sai(f->edPrazo);
    Digita(f->edPcReducao->lineEdit(), "30");
    Sai(f->edPcReducao);
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().contains("O campo \"% Redução\" não contém valor válido!"))
        << Mensagens().join("|").toStdString();
    Clica(f->btnCancelar);
    EXPECT_EQ(Le("select count(*) from REDUCAO_JORNADA"), "0");
}

TEST_F(Acordos, PrazoDaSuspensaoAbaixoDeZeroNaoGrava)
{
    // The suspension's term is a list one may type into, required or not.
    auto* f = Abre<TfRegistrarSuspensaoContrato>();
    Inicia(f, "01062020");
    auto* prazo = qobject_cast<QComboBox*>(f->edPrazo);
    // Stops the test here if the term is no longer a combo box, before its line edit is used.
    ASSERT_NE(prazo, nullptr);
    Digita(prazo->lineEdit(), "-30");
    Sai(prazo->lineEdit());
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Prazo (dias)\" não contém valor válido!"});
    // The refused record is still in insertion, so the term can be corrected and the same record
    // saved: 30 days from 01/06 end on 30/06/2020.
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(Le("select count(*) from SUSPENSAO_CONTRATO"), "0");
    SeamTeste().chamadas.clear();
    Digita(prazo->lineEdit(), "30");
    Sai(prazo->lineEdit());
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Linha("SUSPENSAO_CONTRATO", 1), "30;2020-06-30;1045.00");
}

// Outside the two emergency programmes the whole salary is due: saving such an
// agreement asks first, naming them; No keeps it unsaved and being edited, Yes
// saves it as typed. Agreements inside a programme are saved without a question,
// one running past its end is asked about.
TEST_F(Acordos, ForaDosProgramasEmergenciaisPerguntaAntesDeGravar)
{
    const QString programas = "Lei nº 14.020/2020 (01/04/2020 a 31/12/2020) e MP nº 1.045/2021 (28/04/2021 a "
                              "25/08/2021)";
    auto* f = Abre<TfRegistrarReducaoJornada>();
    Inicia(f, "01072025");
    Digita(f->edPcReducao->lineEdit(), "50");
    Sai(f->edPcReducao);
    // Answers are queued before the click, as the question is asked and answered while the click
    // is being handled.
    SeamTeste().respostas = {plat::mrNo};
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"O acordo de 01/07/2025 a 28/09/2025 fica fora dos programas emergenciais de "
                                       "suspensão de contrato e redução de jornada: " +
                                       programas +
                                       ". Fora deles o salário é devido por inteiro, e este acordo reduzirá o salário "
                                       "pago na folha. Grave-o só se um novo programa (Lei nº 14.437/2022) o "
                                       "permitir.\n\nGravar o acordo?"});
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(Le("select count(*) from REDUCAO_JORNADA"), "0");

    // Nothing is typed again: the record refused above is still open, and saving it asks the
    // question once more.
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Le("select PRAZO || ';' || DT_FIM || ';' || cast(PC_REDUCAO as integer) from REDUCAO_JORNADA where "
                 "MATRICULA = 50"),
              "90;2025-09-28;50");
    delete f;

    auto* s = Abre<TfRegistrarSuspensaoContrato>();
    struct Caso {
        const char* inicio;
        bool pergunta;
    };
    // 60 days each: inside the first programme, inside the second, across the first's end.
    for (const Caso& c : {Caso{"01102020", false}, Caso{"01052021", false}, Caso{"01122020", true}}) {
        // The ends are 29/11/2020, 29/06/2021 and 29/01/2021; only the last lies past its
        // programme's end of 31/12/2020. Yes is queued for each round, but only that one uses it.
        SCOPED_TRACE(c.inicio);
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes};
        Inicia(s, c.inicio);
        Clica(s->btnSalvar);
        EXPECT_EQ(Mensagens().size(), c.pergunta ? 1 : 0) << Mensagens().join("|").toStdString();
        if (c.pergunta) EXPECT_TRUE(Mensagens().value(0).contains("suspenderá o salário desses dias na folha"));
    }
    EXPECT_EQ(Le("select count(*) from SUSPENSAO_CONTRATO"), "3");
    delete s;
}

// An end whose term the term's column cannot hold (31/12/9999, "no end") is
// refused naming both fields and the limit, in both registers, and the end kept
// shows again; the dates typed after it are still completed and checked. A term
// beyond the column is refused by its own field, as a drop-down or as an edit.
TEST_F(Acordos, FimOuPrazoAlemDaColunaRecusadosPeloCampo)
{
    // Both registers run the same steps because their term fields are different controls. Each has
    // its own table, so the agreement is number 1 in both rounds.
    for (const bool reducao : {false, true}) {
        SCOPED_TRACE(reducao ? "redução" : "suspensão");
        SeamTeste().chamadas.clear();
        TfRegistrarAcordo* f = reducao ? static_cast<TfRegistrarAcordo*>(Abre<TfRegistrarReducaoJornada>())
                                       : Abre<TfRegistrarSuspensaoContrato>();
        Inicia(f, "01062020");
        Sai(f->edPrazo);
        const QString fim = reducao ? "29/08/2020" : "30/07/2020";
        const QString prazo = reducao ? "90" : "60";
        ASSERT_EQ(f->edDtFim->text(), fim);
        Digita(f->edDtFim, "31129999");
        Sai(f->edDtFim);
        EXPECT_EQ(Mensagens(), QStringList{"O campo \"Data Fim\" não aceita 31/12/9999: de 01/06/2020 até essa data são "
                                           "2914483 dias, e o campo \"Prazo (dias)\" aceita no máximo 32767!"});
        // The refusal puts the user back in the field, with the former end restored in both the
        // edit and the dataset.
        EXPECT_EQ(QApplication::focusWidget(), f->edDtFim);
        EXPECT_EQ(f->edDtFim->text(), fim);
        EXPECT_EQ(f->DataSet()->FieldByName("DT_FIM")->AsString(), fim);

        SeamTeste().chamadas.clear();
        Digita(f->edDtFim, "32132024");
        Sai(f->edDtFim);
        EXPECT_EQ(Mensagens(),
                  QStringList{"O campo \"Data Fim\" não aceita \"32/13/2024\", que não é uma data válida!"});
        EXPECT_EQ(f->edDtFim->text(), fim);

        SeamTeste().chamadas.clear();
        auto* texto = reducao ? static_cast<QLineEdit*>(f->edPrazo) : static_cast<QComboBox*>(f->edPrazo)->lineEdit();
        Digita(texto, "99999");
        Sai(f->edPrazo);
        EXPECT_EQ(Mensagens(),
                  QStringList{"O campo \"Prazo (dias)\" aceita no máximo 32767! O número 99999 não foi aceito."});
        EXPECT_EQ(texto->text(), prazo);
        EXPECT_EQ(f->edDtFim->text(), fim);

        SeamTeste().chamadas.clear();
        Clica(f->btnSalvar);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
        // Only term and end are compared, the salary being cut off by section. They are the values
        // from before the three refused entries, so none of those reached the row.
        EXPECT_EQ(Linha(reducao ? "REDUCAO_JORNADA" : "SUSPENSAO_CONTRATO", 1).section(';', 0, 1),
                  prazo + ";" + QDate::fromString(fim, "dd/MM/yyyy").toString("yyyy-MM-dd"));
        delete f;
    }
}
