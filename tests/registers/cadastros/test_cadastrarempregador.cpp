/*
 * Drives two Qt forms, the employer register and the employer's settings dialog, with simulated
 * clicks, keys and pastes, and checks the outcome in the database as well as on screen. Two
 * fixtures share a test database base class: one fills in an employer with employees and keeps the
 * register form open, the other opens the settings dialog on demand. Message boxes are not
 * answered by hand: a recorder hands out preset replies and keeps the texts for comparison. Those
 * recorded calls pile up during a test, so tests that save several times either clear them or
 * check by position.
 */
#include "tests/registers/bancoempregados.h"
#include "gravadorrelatorios.h"
#include "registers/cadastros/cadastrarempregador.h"
#include "registers/janelas/listacadastro.h"
#include "registers/cadastros/parametrizarempregador.h"
#include "shell/controles/bzdbgrid.h"
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Gives each test one employer, two employees and one salary change, with the register form
// already showing them. The deletion test depends on exactly these numbers.
class CadastroEmpregadores : public BancoEmpregados {
protected:
    void SetUp() override
    {
        BancoEmpregados::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the inserts and the form would run on a half-prepared database.
        if (HasFatalFailure()) return;
        // One employee is active ('A') and the other dismissed ('R'), so that a change of the
        // employer's situation can be seen to touch the first and leave the second. The salary row
        // hangs from employee 1 and shows how deep a deletion goes.
        Executa({"update EMPREGADOR set CPF = '52998224725', CEI = '123456789012', DDD = '71', "
                 "TELEFONE_FIXO = '33221100', CIDADE = 'Salvador', CEP = '40000000' where ID_EMPREGADOR = 1",
                 "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO) "
                 "values (1, 'Ana', 1, 1, '01.02.2023', 'A')",
                 "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_DEMISSAO, "
                 "SITUACAO) values (2, 'Bruno', 1, 1, '01.02.2023', '31.05.2024', 'R')",
                 "insert into ALTERACAO_SALARIAL values (1, '01.02.2023', 2023, 2, 1320)"});
        // The rows must be in place before the form is shown, because tests read its dataset
        // without refreshing first.
        f = TfzForm::Cria<TfCadastrarEmpregador>();
        f->Show();
        Processa();
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped early. The pointer is then still null and deleting
        // it does nothing. The form goes before the base class takes its part down.
        delete f;
        BancoEmpregados::TearDown();
    }
    QString Situacoes()
    {
        // Yields the employer's situation, a colon, then one letter per employee in order of
        // MATRICULA, so the starting rows read "A:AR".
        return Le("select (select SITUACAO from EMPREGADOR where ID_EMPREGADOR = 1) || ':' || "
                  "list(SITUACAO, '') from (select SITUACAO from EMPREGADO order by MATRICULA)");
    }

    TfCadastrarEmpregador* f = nullptr;
};

class ParametrosEmpregador : public BancoEmpregados {
protected:
    // Identifier and name are filled in before Show, so the dialog already has its employer when
    // it appears. The caller owns the dialog. The identifier need not exist in the database: one
    // test passes 99 to provoke a refused save.
    std::unique_ptr<TfParametrizarEmpregador> Abre(const char* id = "1")
    {
        std::unique_ptr<TfParametrizarEmpregador> d(TfzForm::Cria<TfParametrizarEmpregador>());
        d->edIdEmpregador->setText(id);
        d->edNome->setText("Maria Souza");
        d->Show();
        Processa();
        return d;
    }
};

} // namespace

// A click into the middle of an empty CPF, or beyond what is typed in it, and the
// eleven digits typed after it make the whole CPF, stored as its digits.
TEST_F(CadastroEmpregadores, CliqueNoMeioDoCpfRecebeOsOnzeDigitos)
{
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    Digita(f->edNome, "Carlos Pinto");
    // Both rounds edit the same new record. With "529" typed before the click, mid(3) leaves
    // "98224725" to be typed after it; with nothing typed before, all eleven digits follow.
    for (const char* antes : {"", "529"}) {
        SCOPED_TRACE(antes);
        f->edCPF->setFocus();
        // The second round finds the whole CPF of the first one still in the field, so it has to
        // be emptied before typing.
        f->edCPF->selectAll();
        QTest::keyClick(f->edCPF, Qt::Key_Delete);
        QTest::keyClicks(f->edCPF, antes);
        // Two thirds of the width lies to the right of three typed digits, so the click lands
        // where no digit stands yet.
        QTest::mouseClick(f->edCPF, Qt::LeftButton, {}, QPoint(f->edCPF->width() * 2 / 3, f->edCPF->height() / 2));
        QTest::keyClicks(f->edCPF, QString("52998224725").mid(int(qstrlen(antes))));
        EXPECT_EQ(f->edCPF->text(), "529.982.247-25");
    }
    QTest::keyClick(f->edCPF, Qt::Key_Tab);
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Le("select CPF from EMPREGADOR where NOME = 'Carlos Pinto'"), "52998224725");
}

// Every way into a telephone field keeps every digit of a 9-digit mobile: typed or
// pasted, into the field clicked after "Alterar" or "Incluir", and into the field
// the user had clicked before "Alterar" was given while the window was not the
// active one (the focus went to the name without the field being told).
TEST_F(CadastroEmpregadores, CelularDeNoveDigitosGuardaTodosOsDigitos)
{
    QApplication::setActiveWindow(f);
    // Activation arrives through the event loop. The cases depend on which window is active, so
    // the test stops here if this one never becomes so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    // The field como only labels a failure. When janelaInativa is set, incluir does not choose the
    // button, so a case should not set both.
    struct Caso {
        const char* como;
        bool incluir;
        bool janelaInativa;
        bool cola;
        const char* texto;
    };
    // All the texts hold the same nine digits, with or without the hyphen, which lets one expected
    // value serve every case.
    const Caso casos[] = {
        {"digitado depois de Alterar", false, false, false, "98765-4321"},
        {"colado depois de Alterar", false, false, true, "987654321"},
        {"digitado, Alterar com a janela inativa", false, true, false, "987654321"},
        {"colado, Alterar com a janela inativa", false, true, true, "98765-4321"},
        {"digitado depois de Incluir", true, false, false, "987654321"},
        {"colado depois de Incluir", true, false, true, "98765-4321"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        // Removes the employer an "Incluir" case left behind, since the result is looked up by
        // name, and puts back an eight-digit number so that a value saved by an earlier case
        // cannot pass for this one's.
        Executa({"delete from EMPREGADOR where ID_EMPREGADOR > 1",
                 "update EMPREGADOR set TELEFONE_CELULAR = '12345678' where ID_EMPREGADOR = 1"});
        // The statements above went past the form's dataset, so it must be read again before the
        // row is located.
        QTest::mouseClick(f->btnRefresh, Qt::LeftButton);
        Processa();
        f->RzPageControl->setCurrentWidget(f->tabRegistro);
        ASSERT_TRUE(f->DataSet()->Locate("ID_EMPREGADOR", 1));
        ASSERT_EQ(f->edTelefoneCelular->text(), "1234-5678");
        if (c.janelaInativa) ASSERT_NO_FATAL_FAILURE(AlteraComJanelaInativa(f, f->edTelefoneCelular, f->btnAlterar));
        else QTest::mouseClick(c.incluir ? f->btnIncluir : f->btnAlterar, Qt::LeftButton);
        // Had the button not started an edit or an insertion, the typing below would prove
        // nothing.
        ASSERT_NE(f->DataSet()->State(), dsBrowse);
        if (c.incluir) Digita(f->edNome, "Carlos Pinto");
        ASSERT_NO_FATAL_FAILURE(DigitaOuCola(f->edTelefoneCelular, c.texto, c.cola));
        QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
        EXPECT_EQ(Mensagens(), "");
        EXPECT_EQ(Le(QStringLiteral("select trim(TELEFONE_CELULAR) from EMPREGADOR where NOME = '%1'")
                         .arg(c.incluir ? "Carlos Pinto" : "Maria Souza")),
                  "987654321");
        // Nine digits are grouped 5-4, where the eight-digit number at the start of the round was
        // grouped 4-4.
        EXPECT_EQ(f->edTelefoneCelular->text(), "98765-4321");
        SeamTeste().chamadas.clear();
    }
}

// Makes three attempts to save the same new record: wrong CPF, wrong e-mail, then all valid.
// Messages are not cleared in between, so the second refusal is at index 1 and the total must stay
// at 2 after the successful save.
TEST_F(CadastroEmpregadores, IncluiComChaveSeguinteECpfValidado)
{
    EXPECT_EQ(f->windowTitle(), "Cadastrar Empregador");
    EXPECT_EQ(f->HelpContext, 110);
    ASSERT_EQ(f->DataSet()->RecordCount(), 1);
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), f->edNome);
    Digita(f->edNome, "Carlos Pinto");
    DigitaESai(f->edTelefoneCelular, "98765-4321");
    // Only the last digit is wrong. For 529982247 the weighted sum is 295, and 2950 mod 11 gives
    // 2; with that digit added the sum is 347, and 3470 mod 11 gives 5. The valid ending is
    // therefore 25, not 24.
    DigitaESai(f->edCPF, "52998224724");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"O campo \"CPF\" não contém valor válido!"});
    EXPECT_EQ(Le("select count(*) from EMPREGADOR"), "1");

    DigitaESai(f->edCPF, "52998224725");
    // An e-mail address is name@domain.
    DigitaESai(f->edEmail, "carlos@pinto");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens().value(1), "O campo \"Email\" não contém valor válido!");
    EXPECT_EQ(QApplication::focusWidget(), f->edEmail);
    EXPECT_EQ(Le("select count(*) from EMPREGADOR"), "1");

    DigitaESai(f->edEmail, "carlos@pinto.com.br");
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens().size(), 2);
    // The test types neither the 'A' nor the 'N': a new employer gets them without the user's
    // help. The telephone is stored without its hyphen.
    EXPECT_EQ(Le("select NOME || ';' || CPF || ';' || trim(TELEFONE_CELULAR) || ';' || SITUACAO || ';' || "
                 "IC_IMPORTACAO || ';' || EMAIL from EMPREGADOR where ID_EMPREGADOR = 2"),
              "Carlos Pinto;52998224725;987654321;A;N;carlos@pinto.com.br");
    EXPECT_EQ(f->DataSet()->FieldByName("ID_EMPREGADOR")->AsInteger(), 2);
}

TEST_F(CadastroEmpregadores, DesativarLevaOsEmpregadosEPoupaOsRescindidos)
{
    QTest::mouseClick(f->btnAtivarDesativar, Qt::LeftButton);
    // Ana goes from 'A' to 'D' with her employer while Bruno keeps 'R'. The second click must
    // bring back "A:AR", so reactivating must not revive a dismissed employee either.
    EXPECT_EQ(Situacoes(), "D:DR");
    EXPECT_EQ(f->DataSet()->FieldByName("SITUACAO")->AsString(), "D");
    QTest::mouseClick(f->btnAtivarDesativar, Qt::LeftButton);
    EXPECT_EQ(Situacoes(), "A:AR");
    EXPECT_EQ(Mensagens(), "");

    // The active-only box hides a deactivated employer and is remembered.
    QTest::mouseClick(f->btnAtivarDesativar, Qt::LeftButton);
    f->chkApenasAtivos->click();
    EXPECT_TRUE(f->DataSet()->IsEmpty());
    EXPECT_TRUE(LeFiltroAtivos("fCadastrarEmpregador", "Ativados"));
}

TEST_F(CadastroEmpregadores, ExcluirComEmpregadosPerguntaDuasVezes)
{
    // Replies are used in the order the questions come: yes to deleting the record, no to deleting
    // its employees. The second refusal must leave everything in place, the employer included.
    SeamTeste().respostas = {plat::mrYes, plat::mrNo};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    ASSERT_EQ(SeamTeste().Mensagens(),
              (QStringList{"Eliminar o registro?", "O empregador possui 2 empregado(s). Todos serão eliminados com "
                                                   "os seus registros. Confirma?"}));
    EXPECT_EQ(SeamTeste().chamadas[0].padrao, plat::mbYes);
    EXPECT_EQ(SeamTeste().chamadas[1].padrao, plat::mbNo);
    // The counts are joined as text, not added: 1 employer, 2 employees and 1 salary change read
    // "121".
    EXPECT_EQ(Le("select count(*) from EMPREGADOR") + Le("select count(*) from EMPREGADO") +
                  Le("select count(*) from ALTERACAO_SALARIAL"),
              "121");

    SeamTeste().respostas = {plat::mrYes, plat::mrYes};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(Le("select count(*) from EMPREGADOR") + Le("select count(*) from EMPREGADO") +
                  Le("select count(*) from ALTERACAO_SALARIAL"),
              "000");
    EXPECT_TRUE(f->DataSet()->IsEmpty());
}

TEST_F(CadastroEmpregadores, RelatorioFichaDoEmpregador)
{
    // Must exist before F9 is pressed, so that the report request reaches it and can be inspected.
    TGravadorRelatorios gravador;
    EXPECT_TRUE(f->BotaoVisivel(f->btnReport));
    QTest::keyClick(f->DBGrid, Qt::Key_F9);
    ASSERT_EQ(gravador.Metodos(), QStringList{"FichaEmpregador"});
    EXPECT_EQ(gravador.chamadas[0].argumentos, (QStringList{"1", "", "pdf", "False", "0"}));
    EXPECT_EQ(Mensagens(), "");
    // With this reply the same key produces no report, and the user is told so instead.
    gravador.respostas["FichaEmpregador"] = "vazio";
    QTest::keyClick(f->DBGrid, Qt::Key_F9);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Não há relatório previsto para a rotina!"});
}

TEST_F(CadastroEmpregadores, ParametrizarAbreOsParametrosDaLinha)
{
    QStringList vistos;
    // Takes the place of the modal run, which would otherwise wait for a user. It shows the dialog
    // itself, copies what the fields hold and returns, so vistos is complete when the click below
    // ends.
    DefineExibidorModal([&](QWidget* w) -> int {
        auto* d = qobject_cast<TfParametrizarEmpregador*>(w);
        EXPECT_NE(d, nullptr);
        // EXPECT_NE does not stop the function, and a gtest ASSERT cannot be used in a lambda that
        // returns int, so the null case needs its own exit.
        if (!d) return 0;
        d->Show();
        Processa();
        vistos << d->edIdEmpregador->text() << d->edNome->text() << d->edTpInscricao->currentText();
        return 0;
    });
    QTest::mouseClick(f->btnParametrizar, Qt::LeftButton);
    // This employer also has a CEI, yet the dialog opens on CPF: merely opening it does not apply
    // the preference that importing does.
    EXPECT_EQ(vistos, (QStringList{"1", "Maria Souza", "3 - CPF"}));
    EXPECT_EQ(HelpContextPadrao, 110);
}

TEST_F(ParametrosEmpregador, SemLinhaAbreComCpfEGravarCriaALinha)
{
    auto d = Abre();
    EXPECT_EQ(d->windowTitle(), "Parametrizar Empregador");
    EXPECT_EQ(d->edTpInscricao->currentText(), "3 - CPF");
    EXPECT_EQ(d->listParametros->count(), 1);
    EXPECT_EQ(d->listParametros->item(0)->text(), "1 - Utilizar dados do empregador no DARF");
    EXPECT_EQ(d->listParametros->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(d->edRazaoSocial->text().isEmpty());

    // Four lines, one more than allowed. The whole save is refused, so no settings row appears.
    d->edMensagem->setPlainText("uma\nduas\ntrês\nquatro");
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Mensagem superior a 3 linhas!"});
    EXPECT_EQ(Le("select count(*) from PARAMETRO_EMPREGADOR"), "0");

    SeamTeste().chamadas.clear();
    d->edMensagem->setPlainText("uma\nduas\ntrês");
    // An apostrophe would end an SQL text literal, so this name shows that the value is stored
    // exactly as typed.
    d->edRazaoSocial->setText("D'Ávila Contábil");
    QTest::mouseClick(d->btnMarcarTodos, Qt::LeftButton);
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    // Saved, and said so.
    EXPECT_EQ(Mensagens(), "Operação concluída!");
    // Joining anything with null gives null in SQL. Without coalesce the unset municipality would
    // blank the whole result.
    EXPECT_EQ(Le("select trim(TP_INSCRICAO) || ';' || RAZAO_SOCIAL || ';' || MENSAGEM || ';' || IC_DADOS_IR || ';' "
                 "|| IC_HABITUALIDADE || ';' || coalesce(ID_MUNICIPIO, 'nulo') from PARAMETRO_EMPREGADOR"),
              "3 - CPF;D'Ávila Contábil;uma\nduas\ntrês;S;0;nulo");
    EXPECT_EQ(d->listParametros->item(0)->checkState(), Qt::Checked);
}

TEST_F(ParametrosEmpregador, ImportarPreferaOCeiEMunicipioPorChave)
{
    // Both numbers are filled in, so that the choice of CEI over CPF can be seen.
    Executa({"update EMPREGADOR set CPF = '52998224725', CEI = '123456789012', DDD = '71', "
             "TELEFONE_FIXO = '33221100', LOGRADOURO = 'Rua A', CIDADE = 'Salvador', CEP = '40000000' "
             "where ID_EMPREGADOR = 1"});
    auto d = Abre();
    // Typed before importing, to show that the import leaves the message alone.
    d->edMensagem->setPlainText("fica");
    QTest::mouseClick(d->btnImportar, Qt::LeftButton);
    EXPECT_EQ(d->edTpInscricao->currentText(), "2 - CEI");
    EXPECT_EQ(d->edNuInscricao->text(), "123456789012");
    EXPECT_EQ(d->edRazaoSocial->text(), "Maria Souza");
    EXPECT_EQ(d->edNoContato->text(), "A mesma pessoa");
    EXPECT_EQ(d->edTelefone->text(), "33221100");
    EXPECT_EQ(d->edUF->text(), "BA");
    EXPECT_EQ(d->edMensagem->toPlainText(), "fica");

    // Only a number reaches the database as a municipality.
    DigitaESai(d->edIdMunicipio, "1 or 1=1");
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Município \"1 or 1=1\" não registrado!"});
    EXPECT_EQ(QApplication::focusWidget(), d->edIdMunicipio);
    EXPECT_EQ(d->edNoMunicipio->text(), "");
    DigitaESai(d->edIdMunicipio, "5");
    EXPECT_EQ(d->edNoMunicipio->text() + ";" + d->edUFMunicipio->text() + ";" + d->edCEPMunicipio->text(),
              "Salvador;BA;40000-000");
    // The responsible's postal code is shown as one is written, and stored as its digits.
    EXPECT_EQ(d->edCEP->text(), "40000-000");
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    EXPECT_EQ(Le("select trim(TP_INSCRICAO) || ';' || NU_INSCRICAO || ';' || ID_MUNICIPIO || ';' || CEP "
                 "from PARAMETRO_EMPREGADOR"),
              "2 - CEI;123456789012;5;40000000");

    // "Limpar responsável" keeps the kind and the municipality.
    QTest::mouseClick(d->btnLimparResponsavel, Qt::LeftButton);
    EXPECT_EQ(d->edNuInscricao->text() + d->edRazaoSocial->text() + d->edEmail->text(), "");
    EXPECT_EQ(d->edTpInscricao->currentText(), "2 - CEI");
    EXPECT_EQ(d->edIdMunicipio->text(), "5");
}

TEST_F(ParametrosEmpregador, NumeroDoResponsavelQueNaoPodeSerVerdadeNaoEGravado)
{
    auto d = Abre();
    struct Caso {
        const char* tipo;
        const char* numero;
        const char* mensagem;   // empty: saved
    };
    // 111.111.111-11 satisfies the check digit arithmetic, so repeated digits need a refusal of
    // their own. In the CNPJ 112223330001, the sums 102 and 120 leave 3 and 10 modulo 11, giving
    // check digits 8 and 1: 81 is accepted and 82 is not.
    const Caso casos[] = {
        {"3 - CPF", "111.111.111-11", "O campo \"CPF\" não contém valor válido!"},
        {"3 - CPF", "52998224724", "O campo \"CPF\" não contém valor válido!"},
        {"1 - CNPJ", "00000000000000", "O campo \"CNPJ\" não contém valor válido!"},
        {"1 - CNPJ", "11222333000182", "O campo \"CNPJ\" não contém valor válido!"},
        {"1 - CNPJ", "11222333000181", ""},
        {"3 - CPF", "52998224725", ""},
        {"3 - CPF", "", ""},   // no responsible yet
        {"2 - CEI", "123456789012", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.numero);
        // One dialog serves all the cases, so messages and the saved row of the previous case must
        // go before the next; otherwise the count of zero after a refusal would fail.
        SeamTeste().chamadas.clear();
        Executa({"delete from PARAMETRO_EMPREGADOR"});
        // The kind is chosen before the number is set, because the number is shown and checked
        // according to its kind.
        d->edTpInscricao->setCurrentIndex(d->edTpInscricao->findText(QString::fromUtf8(c.tipo)));
        d->edNuInscricao->setText(QString::fromUtf8(c.numero));
        QTest::mouseClick(d->btnGravar, Qt::LeftButton);
        if (*c.mensagem) {
            EXPECT_EQ(Mensagens(), QString::fromUtf8(c.mensagem));
            EXPECT_EQ(QApplication::focusWidget(), d->edNuInscricao);
            EXPECT_EQ(Le("select count(*) from PARAMETRO_EMPREGADOR"), "0");
        } else {
            EXPECT_EQ(Mensagens(), "Operação concluída!");
            // An empty number may come back as null, which would blank the joined text, hence
            // coalesce.
            EXPECT_EQ(Le("select trim(TP_INSCRICAO) || ';' || coalesce(NU_INSCRICAO, '') from PARAMETRO_EMPREGADOR"),
                      QString::fromUtf8(c.tipo) + ";" + QString::fromUtf8(c.numero));
        }
    }
}

TEST_F(ParametrosEmpregador, EmailDoResponsavelSemFormaDeEnderecoNaoEGravado)
{
    auto d = Abre();
    // Lacks only the "@" that the accepted address further down has.
    d->edEmail->setText("contabil.exemplo.com");
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "O campo \"Email\" não contém valor válido!");
    EXPECT_EQ(QApplication::focusWidget(), d->edEmail);
    EXPECT_EQ(Le("select count(*) from PARAMETRO_EMPREGADOR"), "0");

    SeamTeste().chamadas.clear();
    d->edEmail->setText("contabil@exemplo.com");
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "Operação concluída!");
    EXPECT_EQ(Le("select EMAIL from PARAMETRO_EMPREGADOR"), "contabil@exemplo.com");
}

TEST_F(ParametrosEmpregador, GravacaoRecusadaPeloBancoDizPorque)
{
    // The employer was removed meanwhile (by another workstation): its settings row
    // has nobody to belong to.
    auto d = Abre("99");
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "Erro ao gravar parametrização!");
    EXPECT_EQ(Le("select count(*) from PARAMETRO_EMPREGADOR"), "0");
    // The dialog stays open after the failure, so what the user entered is not lost.
    EXPECT_TRUE(d->isVisible());
}

// The responsible's number is shown as its kind is written, from the stored row
// and as it is imported from the employer, and stored as its digits.
TEST_F(ParametrosEmpregador, NumeroDoResponsavelApareceNaMascaraDoTipo)
{
    // The value in guardado is both put into the row and expected back after saving, so a mask
    // character that leaked into the database would show. A CEI has the same form in both places.
    struct Caso {
        const char* tipo;
        const char* guardado;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"3 - CPF", "52998224725", "529.982.247-25"},
        {"1 - CNPJ", "11222333000181", "11.222.333/0001-81"},
        {"2 - CEI", "123456789012", "123456789012"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Executa({"delete from PARAMETRO_EMPREGADOR",
                 QStringLiteral("insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, TP_INSCRICAO, NU_INSCRICAO) "
                                "values (1, '%1', '%2')")
                     .arg(QString::fromUtf8(c.tipo), QString::fromUtf8(c.guardado))});
        // A fresh dialog in each round makes it load the row just inserted rather than keep the
        // previous kind and number.
        auto d = Abre();
        EXPECT_EQ(d->edTpInscricao->currentText(), QString::fromUtf8(c.tipo));
        // displayText is what the user sees, mask included, which is the point being checked here.
        EXPECT_EQ(d->edNuInscricao->displayText(), QString::fromUtf8(c.mostrado));
        SeamTeste().chamadas.clear();
        QTest::mouseClick(d->btnGravar, Qt::LeftButton);
        EXPECT_EQ(Mensagens(), "Operação concluída!");
        EXPECT_EQ(Le("select NU_INSCRICAO from PARAMETRO_EMPREGADOR"), QString::fromUtf8(c.guardado));
        EXPECT_EQ(d->edNuInscricao->displayText(), QString::fromUtf8(c.mostrado));
    }

    // An employer with a CPF and no CEI: the CPF is imported, in its mask.
    Executa({"delete from PARAMETRO_EMPREGADOR",
             "update EMPREGADOR set CPF = '52998224725', CEI = null where ID_EMPREGADOR = 1"});
    auto d = Abre();
    // CPF is the kind a dialog without a row starts with. Moving to CEI first proves that the
    // import itself sets the kind back to CPF.
    d->edTpInscricao->setCurrentIndex(d->edTpInscricao->findText("2 - CEI"));
    QTest::mouseClick(d->btnImportar, Qt::LeftButton);
    EXPECT_EQ(d->edTpInscricao->currentText(), "3 - CPF");
    EXPECT_EQ(d->edNuInscricao->displayText(), "529.982.247-25");
    SeamTeste().chamadas.clear();
    QTest::mouseClick(d->btnGravar, Qt::LeftButton);
    EXPECT_EQ(Mensagens(), "Operação concluída!");
    EXPECT_EQ(Le("select NU_INSCRICAO from PARAMETRO_EMPREGADOR"), "52998224725");
}

