#include "tests/registers/bancoempregados.h"
#include "gravadorrelatorios.h"
#include "registers/cadastros/cadastrarempregado.h"
#include "registers/janelas/listacadastro.h"
#include "registers/cadastros/parametrizarempregado.h"
#include "registers/cadastros/prorrogarcontrato.h"
#include "registers/janelas/rptdocsempregado.h"
#include "registers/tabelas/uregistrarjornada.h"
#include "registers/tabelas/uregistrarjornada1236.h"
#include "registers/pesquisas/pesquisarempregador.h"
#include "shell/controles/bzdbgrid.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace {

class CadastroEmpregados : public BancoEmpregados {
protected:
    void SetUp() override
    {
        BancoEmpregados::SetUp();
        if (HasFatalFailure()) return;
        f = TfzForm::Cria<TfCadastrarEmpregado>();
        f->resize(1100, 720);
        f->Show();
        Processa();
    }
    void TearDown() override
    {
        delete f;
        BancoEmpregados::TearDown();
    }

    void Contrato() { f->PageDetalhe->setCurrentWidget(f->tabContrato); }
    void Cadastro() { f->PageDetalhe->setCurrentWidget(f->tabCadastro); }

    // Every required field of a new employee, admitted on `admissao` (bare digits).
    void Preenche(const QString& nome, const QString& admissao, const QString& salario = "1412,00")
    {
        QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
        ASSERT_EQ(f->DataSet()->State(), dsInsert);
        Cadastro();
        Digita(f->edNome, nome);
        Escolhe(f->edSexo, "Feminino");
        DigitaESai(f->edDtNascimento, "10101990");
        Escolhe(f->edEstadoCivil, "Solteira");
        Digita(f->edNomeMae, "Maria Lima");
        DigitaESai(f->edIdMunicipio, "5");
        Escolhe(f->edRaca, "3 - Parda");
        Escolhe(f->edPrimeiroEmprego, "N");
        Contrato();
        DigitaESai(f->edIdEmpregador, "1");
        DigitaESai(f->edIdFuncao, "1");
        DigitaESai(f->edDtAdmissao, admissao);
        DigitaESai(f->edSalario, salario);
        Escolhe(f->edDiaRepouso, "Domingo");
    }
    void Salva() { QTest::mouseClick(f->btnSalvar, Qt::LeftButton); }
    QString Empregado(const QString& colunas, int matricula = 1)
    {
        return Le(QStringLiteral("select %1 from EMPREGADO where MATRICULA = %2").arg(colunas).arg(matricula));
    }

    TfCadastrarEmpregado* f = nullptr;
};

} // namespace

TEST_F(CadastroEmpregados, AdmissaoAbreOHistoricoSalarialEGuardaAFotoComoBitmap)
{
    EXPECT_EQ(f->windowTitle(), "Cadastrar Empregado");
    EXPECT_EQ(f->HelpContext, 130);
    EXPECT_EQ(f->KeyNames(), "MATRICULA");
    EXPECT_TRUE(f->BotaoVisivel(f->btnReport));
    EXPECT_TRUE(f->DataSet()->IsEmpty());

    QDir().mkpath(PastaTeste() + "Fotos");
    QImage foto(40, 50, QImage::Format_RGB32);
    foto.fill(QColor(200, 30, 30));
    ASSERT_TRUE(foto.save(PastaTeste() + "Fotos/photo.jpg", "JPG"));

    Preenche("Ana Lima", "15032024");
    // The new row's defaults.
    EXPECT_EQ(f->edGrauInstrucao->currentText(), "00 Não informado");
    EXPECT_EQ(f->edCargaHoraria->text(), "44,00");
    EXPECT_EQ(f->edNoPaisNacionalidade->text(), "Brasil");
    EXPECT_EQ(f->edCidade->text(), "Salvador");
    EXPECT_EQ(f->edNoEmpregador->text(), "Maria Souza");
    SeamTeste().caminhos = {PastaTeste() + "Fotos/photo.jpg"};
    f->edArquivoTexto->Botao()->trigger();
    Processa();
    EXPECT_EQ(f->edArquivoTexto->text(), "photo.jpg");
    EXPECT_EQ(f->edWorkspace->text(), PastaTeste() + "Fotos/");
    EXPECT_TRUE(f->ArquivoMudou);
    Salva();
    ASSERT_EQ(Mensagens(), "");

    EXPECT_EQ(Empregado("MATRICULA || ';' || DT_OPCAO_FGTS || ';' || DT_INI_PERIODO_AQUISITIVO || ';' || "
                        "ARQUIVO_TEXTO || ';' || SITUACAO || ';' || IC_IMPORTACAO"),
              "1;2024-03-15;2024-03-15;photo.bmp;A;N");
    EXPECT_EQ(Le("select count(*) || ';' || max(MATRICULA) || ';' || max(DT_ALTERACAO) || ';' || max(ANO) || ';' || "
                 "max(MES) || ';' || max(SALARIO) from ALTERACAO_SALARIAL"),
              "1;1;2024-03-15;2024;3;1412.000000000000");
    std::unique_ptr<TADQuery> q;
    dac->InstanciaQuery(q, "Default", true);
    q->SetSQLText("select ARQUIVO_BLOB from EMPREGADO where MATRICULA = 1");
    q->Open();
    const QByteArray blob = q->Fields(0)->AsBytes();
    EXPECT_TRUE(blob.startsWith("BM")) << blob.left(8).toHex().toStdString();
    EXPECT_EQ(QImage::fromData(blob).size(), QSize(40, 50));
    EXPECT_TRUE(QFile::exists(PastaTeste() + "Fotos/photo.bmp"));
    // The row saved shows its photo, which can be written out again.
    ASSERT_FALSE(f->imgFoto->pixmap().isNull());
    QTest::mouseClick(f->btnExtrairFoto, Qt::LeftButton);
    EXPECT_EQ(LeArquivo(PastaWorkspace + "photo.bmp"), blob);
    ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_TRUE(SeamTeste().Mensagens().at(0).contains("photo.bmp"));
    SeamTeste().chamadas.clear();

    // Once the salary history has a row, the salary is the salary-change register's.
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    ASSERT_EQ(f->DataSet()->State(), dsEdit);
    EXPECT_TRUE(f->edSalario->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), f->edNome);
    Digita(f->edNome, "Ana Lima Reis");
    Salva();
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Empregado("NOME || ';' || ARQUIVO_TEXTO || ';' || octet_length(ARQUIVO_BLOB)"),
              "Ana Lima Reis;photo.bmp;" + QString::number(blob.size()));
    EXPECT_EQ(Le("select count(*) from ALTERACAO_SALARIAL"), "1");

    // A salary typed before any history row still opens it, at the admission.
    Executa({"delete from ALTERACAO_SALARIAL"});
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    EXPECT_FALSE(f->edSalario->isReadOnly());
    Contrato();
    DigitaESai(f->edSalario, "1518,00");
    Salva();
    EXPECT_EQ(Le("select DT_ALTERACAO || ';' || SALARIO from ALTERACAO_SALARIAL"), "2024-03-15;1518.000000000000");
}

TEST_F(CadastroEmpregados, GravacaoRecusadaPeloBancoNaoRegistraSalario)
{
    // A rule of the database the window does not know of.
    Executa({"alter table EMPREGADO add constraint CK_TESTE_NOME check (NOME <> 'Recusado')"});
    Preenche("Recusado", "15032024");
    Salva();
    // The engine refuses the row; nothing is written after it.
    ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_TRUE(SeamTeste().Mensagens()[0].startsWith("Ocorreu o erro 335544558")) << Mensagens().toStdString();
    EXPECT_EQ(Le("select count(*) from EMPREGADO"), "0");
    EXPECT_EQ(Le("select count(*) from ALTERACAO_SALARIAL"), "0");
    EXPECT_FALSE(f->TransactionObject()->Active());
}

TEST_F(CadastroEmpregados, PrazoDeExperienciaComProrrogacaoAte90Dias)
{
    Preenche("Ana Lima", "01032024");
    DigitaESai(f->edPrazoContrato, "46");
    EXPECT_EQ(f->edDtFimContrato->text(), "15/04/2024");
    DigitaESai(f->edPrazoProrrogacao, "45");
    EXPECT_EQ(f->edDtFimProrrogacao->text(), "30/05/2024");
    Salva();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Prazo Contrato e Prorrogação superam 90 dias!"});
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(QApplication::focusWidget(), f->edPrazoContrato);
    EXPECT_EQ(Le("select count(*) from EMPREGADO"), "0");

    SeamTeste().chamadas.clear();
    DigitaESai(f->edPrazoContrato, "45");
    EXPECT_EQ(f->edDtFimContrato->text(), "14/04/2024");
    EXPECT_EQ(f->edDtFimProrrogacao->text(), "29/05/2024");
    Salva();
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Empregado("PRAZO_CONTRATO || ';' || DT_FIM_CONTRATO || ';' || PRAZO_PRORROGACAO || ';' || "
                        "DT_FIM_PRORROGACAO"),
              "45;2024-04-14;45;2024-05-29");

    // A 90-day term has no extension; no term, no end.
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    Contrato();
    DigitaESai(f->edPrazoContrato, "90");
    EXPECT_EQ(f->edPrazoProrrogacao->text(), "0");
    EXPECT_EQ(f->edDtFimProrrogacao->text(), "");
    EXPECT_EQ(f->edDtFimContrato->text(), "29/05/2024");
    DigitaESai(f->edPrazoContrato, "0");
    EXPECT_EQ(f->edDtFimContrato->text(), "");
    Salva();
    EXPECT_EQ(Empregado("PRAZO_CONTRATO || ';' || coalesce(DT_FIM_CONTRATO, 'nula') || ';' || PRAZO_PRORROGACAO "
                        "|| ';' || coalesce(DT_FIM_PRORROGACAO, 'nula')"),
              "0;nula;0;nula");
}

TEST_F(CadastroEmpregados, OpcaoFGTSECargaHorariaAcimaDe44)
{
    // Before FGTS was compulsory, an option date left empty is its first day.
    Preenche("Ana Lima", "30092015");
    DigitaESai(f->edCargaHoraria, "45");
    SeamTeste().respostas = {plat::mrNo};
    Salva();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Carga horária semanal superior a 44! Deseja alterar?"});
    EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbYes);
    EXPECT_EQ(Empregado("DT_OPCAO_FGTS || ';' || CARGA_HORARIA_SEMANAL"), "2015-10-01;45.00000000000000");

    // Yes brings the hours to 44 and leaves the row to be saved.
    SeamTeste().chamadas.clear();
    Preenche("Bia Souza", "01102015");
    Contrato();
    DigitaESai(f->edDtOpcaoFGTS, "01012016");
    DigitaESai(f->edCargaHoraria, "45");
    SeamTeste().respostas = {plat::mrYes};
    Salva();
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(f->edCargaHoraria->text(), "44,00");
    EXPECT_EQ(QApplication::focusWidget(), f->edCargaHoraria);
    EXPECT_EQ(Le("select count(*) from EMPREGADO"), "1");
    Salva();
    // From 01/10/2015 on the option is the admission, whatever was typed.
    EXPECT_EQ(Empregado("DT_OPCAO_FGTS || ';' || CARGA_HORARIA_SEMANAL", 2), "2015-10-01;44.00000000000000");
}

// Housing is deducted at most at 25 % of the salary, and only for a dwelling other
// than the workplace agreed in writing. Above 25 the save is refused naming the
// limit, nothing stored. A rate the edit gives is asked about once, No focused;
// answered No it is stored as 0, Yes as typed. A save that does not change it asks
// nothing.
TEST_F(CadastroEmpregados, MoradiaAte25PorCentoSoComAcordoEscrito)
{
    const QString limite = QString::fromUtf8(
        "Alíquota Moradia superior a 25%! O desconto de moradia é de no máximo 25% do salário (CLT, art. 458, § 3º, "
        "e LC 150/2015, art. 19).");
    const QString pergunta = QString::fromUtf8(
        "O desconto de moradia só é permitido quando a moradia fica em local diferente daquele em que o trabalho é "
        "prestado e foi acordada por escrito entre as partes (LC 150/2015, art. 18, § 2º).\r\n\r\nA moradia do "
        "empregado fica em outro local e foi acordada por escrito?\r\n\r\nRespondendo Não, a Alíquota Moradia é "
        "gravada como 0.");
    Preenche("Ana Lima", "01072025", "2000,00");
    for (const char* acima : {"100", "25,01"}) {
        SCOPED_TRACE(acima);
        SeamTeste().chamadas.clear();
        DigitaESai(f->edPcMoradia, QString::fromLatin1(acima));
        Salva();
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{limite});
        EXPECT_EQ(QApplication::focusWidget(), f->edPcMoradia);
        EXPECT_EQ(f->DataSet()->State(), dsInsert);
        EXPECT_EQ(Le("select count(*) from EMPREGADO"), "0");
    }

    SeamTeste().chamadas.clear();
    DigitaESai(f->edPcMoradia, "25");
    SeamTeste().respostas = {plat::mrNo};
    Salva();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta});
    EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbNo);
    EXPECT_EQ(Empregado("PC_MORADIA"), "0");

    SeamTeste().chamadas.clear();
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    Contrato();
    DigitaESai(f->edPcMoradia, "25");
    SeamTeste().respostas = {plat::mrYes};
    Salva();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta});
    EXPECT_EQ(Empregado("PC_MORADIA"), "25");

    SeamTeste().chamadas.clear();
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    Digita(f->edNome, "Ana Lima Reis");
    Salva();
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Empregado("NOME || ';' || PC_MORADIA"), "Ana Lima Reis;25.00000000000000");
}

// Household work under 18 is forbidden (LC 150/2015, art. 1º, parágrafo único):
// an admission before the 18th birthday is asked about before the save, No
// focused, naming the law; No keeps the record unsaved, Yes saves it. The age is
// the one on the admission date. A save that changes neither date asks nothing.
TEST_F(CadastroEmpregados, AdmissaoDeMenorDe18PerguntaAntesDeGravar)
{
    const auto pergunta = [](const QString& admissao, int idade) {
        return QString::fromUtf8("Na data de admissão (%1) o empregado tem %2 anos. A LC 150/2015, art. 1º, "
                                 "parágrafo único, proíbe o trabalho doméstico de menor de 18 anos.\r\n\r\n"
                                 "Deseja gravar o cadastro assim mesmo?")
            .arg(admissao)
            .arg(idade);
    };
    // Born 10/10/2012, admitted 15/03/2025: 12 years old.
    Preenche("Ana Lima", "15032025");
    Cadastro();
    DigitaESai(f->edDtNascimento, "10102012");
    SeamTeste().respostas = {plat::mrNo};
    Salva();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta("15/03/2025", 12)});
    EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbNo);
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(QApplication::focusWidget(), f->edDtNascimento);
    EXPECT_EQ(Le("select count(*) from EMPREGADO"), "0");
    EXPECT_EQ(Le("select count(*) from ALTERACAO_SALARIAL"), "0");

    // The day before the 18th birthday is still under 18; the birthday itself is not.
    struct Caso {
        const char* nascimento;
        const char* admissao;
        int idade;   // -1: nothing asked
    };
    const Caso casos[] = {
        {"16032007", "15032025", 17},
        {"15032007", "15032025", -1},
        {"29022008", "28022026", 17},   // turns 18 on 01/03/2026
        {"29022008", "01032026", -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nascimento) + " " + c.admissao);
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrNo};
        Cadastro();
        DigitaESai(f->edDtNascimento, QString::fromLatin1(c.nascimento));
        Contrato();
        DigitaESai(f->edDtAdmissao, QString::fromLatin1(c.admissao));
        Salva();
        if (c.idade < 0) {
            EXPECT_EQ(Mensagens(), "");
            EXPECT_EQ(f->DataSet()->State(), dsBrowse);
            EXPECT_EQ(Le("select count(*) from EMPREGADO"), "1");
            Executa({"delete from ALTERACAO_SALARIAL", "delete from EMPREGADO"});
            Preenche("Ana Lima", "15032025");
            continue;
        }
        const QString admissao = QString::fromLatin1(c.admissao);
        EXPECT_EQ(SeamTeste().Mensagens(),
                  QStringList{pergunta(admissao.left(2) + '/' + admissao.mid(2, 2) + '/' + admissao.mid(4), c.idade)});
        EXPECT_EQ(f->DataSet()->State(), dsInsert);
        EXPECT_EQ(Le("select count(*) from EMPREGADO"), "0");
    }

    // Yes saves it as typed; a later save that changes neither date asks nothing.
    Cadastro();
    DigitaESai(f->edDtNascimento, "10102012");
    Contrato();
    DigitaESai(f->edDtAdmissao, "15032025");
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    Salva();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta("15/03/2025", 12)});
    EXPECT_EQ(Empregado("DT_NASCIMENTO || ';' || DT_ADMISSAO"), "2012-10-10;2025-03-15");
    SeamTeste().chamadas.clear();
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    Digita(f->edNome, "Ana Lima Reis");
    Salva();
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Empregado("NOME"), "Ana Lima Reis");
}

TEST_F(CadastroEmpregados, TelefonesGuardamOsDigitosECpfInvalidoERecusado)
{
    Preenche("Ana Lima", "15032024");
    Cadastro();
    struct Caso {
        TbsEdit* edit;
        const char* digitado;
        const char* mostrado;
    };
    const Caso casos[] = {
        {f->edTelefoneCelular, "98765-4321", "98765-4321"},
        {f->edTelefoneFixo, "3322-1100", "3322-1100"},
    };
    for (const Caso& c : casos) {
        DigitaESai(c.edit, c.digitado);
        EXPECT_EQ(c.edit->text(), c.mostrado) << c.digitado;
    }
    DigitaESai(f->edCPF, "52998224724");
    Salva();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"O campo \"CPF\" não contém valor válido!"});
    EXPECT_EQ(QApplication::focusWidget(), f->edCPF);
    EXPECT_EQ(Le("select count(*) from EMPREGADO"), "0");

    DigitaESai(f->edCPF, "52998224725");
    Salva();
    EXPECT_EQ(Empregado("trim(TELEFONE_CELULAR) || ';' || trim(TELEFONE_FIXO) || ';' || CPF"), "987654321;33221100;52998224725");
    // Shown again through the mask of their length.
    EXPECT_EQ(f->edTelefoneCelular->text(), "98765-4321");
    EXPECT_EQ(f->edTelefoneFixo->text(), "3322-1100");
}

// A 9-digit mobile keeps every digit however it comes in after "Alterar", typed or
// pasted: into the field clicked after it, and into the field the user had clicked
// before "Alterar" was given while the window was not the active one (the focus then
// went to the name without the field being told, and the click back into it must
// still free it of the 8-digit mask).
TEST_F(CadastroEmpregados, CelularDeNoveDigitosDepoisDeAlterarGuardaTodosOsDigitos)
{
    Preenche("Ana Lima", "15032024");
    Cadastro();
    DigitaESai(f->edTelefoneCelular, "1234-5678");
    Salva();
    ASSERT_EQ(Empregado("trim(TELEFONE_CELULAR)"), "12345678");
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    struct Caso {
        const char* como;
        bool janelaInativa;
        bool cola;
        const char* texto;
    };
    const Caso casos[] = {
        {"digitado depois de Alterar", false, false, "98765-4321"},
        {"colado depois de Alterar", false, true, "987654321"},
        {"digitado, Alterar com a janela inativa", true, false, "98765-4321"},
        {"colado, Alterar com a janela inativa", true, true, "987654321"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        Executa({"update EMPREGADO set TELEFONE_CELULAR = '12345678' where MATRICULA = 1"});
        QTest::mouseClick(f->btnRefresh, Qt::LeftButton);
        Processa();
        f->RzPageControl->setCurrentWidget(f->tabRegistro);
        Cadastro();
        ASSERT_EQ(f->edTelefoneCelular->text(), "1234-5678");
        if (c.janelaInativa) ASSERT_NO_FATAL_FAILURE(AlteraComJanelaInativa(f, f->edTelefoneCelular, f->btnAlterar));
        else QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
        ASSERT_NE(f->DataSet()->State(), dsBrowse);
        ASSERT_NO_FATAL_FAILURE(DigitaOuCola(f->edTelefoneCelular, c.texto, c.cola));
        Salva();
        EXPECT_EQ(Mensagens(), "");
        EXPECT_EQ(Empregado("trim(TELEFONE_CELULAR)"), "987654321");
        EXPECT_EQ(f->edTelefoneCelular->text(), "98765-4321");
        SeamTeste().chamadas.clear();
    }
}

TEST_F(CadastroEmpregados, ChaveDigitadaSoChegaAoBancoComoNumero)
{
    QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
    Contrato();
    struct Caso {
        QLineEdit* edit;
        const char* digitado;
        const char* mensagem;   // empty: found
    };
    const Caso casos[] = {
        // Only digits are taken: the rest of a condition never reaches the database.
        {f->edIdEmpregador, "1 or 1=1", "Empregador \"111\" não registrado!"},
        {f->edIdEmpregador, "99", "Empregador \"99\" não registrado!"},
        {f->edIdEmpregador, "1", ""},
        {f->edIdFuncao, "999", "Funcao \"999\" não registrada!"},
        {f->edIdFuncao, "3", ""},
    };
    for (const Caso& c : casos) {
        SeamTeste().chamadas.clear();
        DigitaESai(c.edit, c.digitado);
        if (*c.mensagem) {
            EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8(c.mensagem)}) << c.digitado;
            EXPECT_EQ(QApplication::focusWidget(), c.edit) << c.digitado;
        } else {
            EXPECT_EQ(Mensagens(), "") << c.digitado;
        }
    }
    EXPECT_EQ(f->edNoEmpregador->text(), "Maria Souza");
    EXPECT_EQ(f->edDeFuncao->text(), "Caseiro");

    // The picker's choice comes with its name; Esc leaves the edit as it was.
    Executa({"insert into EMPREGADOR (ID_EMPREGADOR, NOME, SITUACAO, IC_IMPORTACAO) values (2, 'Carlos Pinto', "
             "'A', 'N')"});
    QString visto;
    DefineExibidorModal([&](QWidget* w) -> int {
        auto* p = static_cast<TfPesquisarEmpregador*>(w);
        visto = p->objectName();
        p->Show();
        Processa();
        EXPECT_TRUE(p->DataSet()->Locate("ID_EMPREGADOR", 2));
        const QModelIndex i = p->DBGrid->model()->index(p->DataSet()->RecNo() - 1, 1);
        QTest::mouseDClick(p->DBGrid->viewport(), Qt::LeftButton, {}, p->DBGrid->visualRect(i).center());
        return p->ModalResult();
    });
    SeamTeste().chamadas.clear();
    f->edIdEmpregador->Botao()->trigger();
    Processa();
    EXPECT_EQ(visto, "fPesquisarEmpregador");
    EXPECT_EQ(f->edIdEmpregador->text(), "2");
    EXPECT_EQ(f->edNoEmpregador->text(), "Carlos Pinto");
    EXPECT_NE(QApplication::focusWidget(), f->edIdEmpregador);
    EXPECT_EQ(Mensagens(), "");
}

TEST_F(CadastroEmpregados, AtivarDesativarPoupaContratoRescindido)
{
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO) "
             "values (1, 'Ana', 1, 1, '01.02.2023', 'A')",
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_DEMISSAO, SITUACAO) "
             "values (2, 'Bruno', 1, 1, '01.02.2023', '31.05.2024', 'R')"});
    QTest::mouseClick(f->btnRefresh, Qt::LeftButton);
    TADQuery* q = f->DataSet();
    ASSERT_EQ(q->RecordCount(), 2);
    ASSERT_TRUE(q->Locate("MATRICULA", 1));
    QTest::mouseClick(f->btnAtivarDesativar, Qt::LeftButton);
    EXPECT_EQ(Empregado("SITUACAO"), "D");
    EXPECT_EQ(q->FieldByName("MATRICULA")->AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("SITUACAO")->AsString(), "D");
    QTest::mouseClick(f->btnAtivarDesativar, Qt::LeftButton);
    EXPECT_EQ(Empregado("SITUACAO"), "A");

    ASSERT_TRUE(q->Locate("MATRICULA", 2));
    QTest::mouseClick(f->btnAtivarDesativar, Qt::LeftButton);
    EXPECT_EQ(Empregado("SITUACAO", 2), "R");
    EXPECT_EQ(Mensagens(), "");

    // The active-only box keeps its state and hides the others.
    f->chkApenasAtivos->click();
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_TRUE(LeFiltroAtivos("fCadastrarEmpregado", "Ativos"));
    f->chkApenasAtivos->click();
    EXPECT_EQ(q->RecordCount(), 2);

    // Deleting names the employee and asks first.
    ASSERT_TRUE(q->Locate("MATRICULA", 2));
    SeamTeste().respostas = {plat::mrNo};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Eliminar o empregado Bruno?"});
    EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbYes);
    SeamTeste().respostas = {plat::mrYes};
    QTest::mouseClick(f->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(Le("select list(MATRICULA) from EMPREGADO"), "1");
}

TEST_F(CadastroEmpregados, ProrrogarContratoSoParaExperienciaEmCurso)
{
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, PRAZO_CONTRATO, "
             "DT_DEMISSAO, SITUACAO) values (1, 'Ana', 1, 1, '01.03.2024', 30, '10.03.2024', 'R')",
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, PRAZO_CONTRATO, "
             "SITUACAO) values (2, 'Bruno', 1, 1, '01.03.2024', 0, 'A')",
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, PRAZO_CONTRATO, "
             "SITUACAO) values (3, 'Caio', 1, 1, '01.03.2024', 90, 'A')",
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, PRAZO_CONTRATO, "
             "SITUACAO) values (4, 'Dora', 1, 1, '01.03.2024', 30, 'A')"});
    QTest::mouseClick(f->btnRefresh, Qt::LeftButton);
    int abertos = 0;
    QStringList presets;
    DefineExibidorModal([&](QWidget* w) -> int {
        ++abertos;
        auto* d = qobject_cast<TfProrrogarContrato*>(w);
        EXPECT_NE(d, nullptr);
        if (d)
            presets << d->edMatricula->text() << d->edNome->text() << d->edDtAdmissao->text()
                    << d->edPrazoContrato->text();
        return 0;
    });
    const std::pair<int, const char*> casos[] = {
        {1, "Contrato rescindido. Prorrogação não se aplica."},
        {2, "Contrato com prazo indeterminado. Prorrogação não se aplica."},
        {3, "Contrato com prazo de 90 dias. Prorrogação não se aplica."},
        {4, ""},
    };
    for (const auto& [matricula, mensagem] : casos) {
        SeamTeste().chamadas.clear();
        ASSERT_TRUE(f->DataSet()->Locate("MATRICULA", matricula));
        QTest::mouseClick(f->btnProrrogarContrato, Qt::LeftButton);
        EXPECT_EQ(Mensagens(), QString::fromUtf8(mensagem)) << matricula;
    }
    EXPECT_EQ(abertos, 1);
    EXPECT_EQ(presets, (QStringList{"4", "Dora", "01/03/2024", "30"}));
    EXPECT_EQ(HelpContextPadrao, 130);
}

TEST_F(CadastroEmpregados, BotoesAbremOsDialogosDaLinhaAtual)
{
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO) "
             "values (7, 'Rosa', 1, 1, '01.02.2023', 'A')"});
    QTest::mouseClick(f->btnRefresh, Qt::LeftButton);
    QStringList abertos;
    DefineExibidorModal([&](QWidget* w) -> int {
        const QLineEdit* m = w->findChild<QLineEdit*>("edMatricula");
        const QLineEdit* n = w->findChild<QLineEdit*>("edNome");
        abertos << w->objectName() + ":" + (m ? m->text() : "?") + ":" + (n ? n->text() : "?") + ":" +
                       w->windowTitle();
        return 0;
    });
    for (QToolButton* b : {f->btnParametrizar, f->btnJornadaNormal, f->btnJornada1236, f->btnReport})
        QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(abertos, (QStringList{"fParametrizarEmpregado:7:Rosa:Parametrizar Empregado",
                                    "fRegistrarJornada:7:Rosa:Registrar Jornada (Normal)",
                                    "fRegistrarJornada1236:7:Rosa:Registrar Jornada (12x36)",
                                    "fRptDocsEmpregado:7:Rosa:Relatórios"}));
    EXPECT_EQ(Mensagens(), "");
}

TEST_F(CadastroEmpregados, TelaDoCadastroEmEdicao)
{
    Preenche("Ana Lima", "15032024");
    Cadastro();
    DigitaESai(f->edTelefoneCelular, "98765-4321");
    f->Show();
    Processa();
    const QString arquivo = PastaBuild() + "cadastrar_empregado_edicao.png";
    ASSERT_TRUE(f->grab().save(arquivo));
    Contrato();
    Processa();
    ASSERT_TRUE(f->grab().save(PastaBuild() + "cadastrar_empregado_contrato.png"));
}

TEST_F(CadastroEmpregados, ValoresImpossiveisRecusadosPeloCampoSemGravarNada)
{
    Preenche("Ana Lima", "15032024");
    const QString invalido = QString::fromUtf8("O campo \"%1\" não contém valor válido!");
    const QString foraDasDatas = invalido + QString::fromUtf8(" Informe uma data de 01/01/1900 a 31/12/2100.");
    struct Caso {
        QLineEdit* edit;
        const char* digitado;
        QString mensagem;
        const char* correto;   // typed back before the next case
    };
    const Caso casos[] = {
        // Amounts: a salary of nothing or below nothing.
        {f->edSalario, "-100", invalido.arg("Salário"), "1412,00"},
        {f->edSalario, "0", QString::fromUtf8("O campo \"Salário\" deve conter valor!"), "1412,00"},
        // Percentages, counts and terms below zero, though none of them is required.
        {f->edPcMoradia, "-20", invalido.arg("Alíquota Moradia"), "0"},
        {f->edPcValeTransporte, "-6", invalido.arg("Alíquota Vale-transporte"), "0"},
        {f->edPcAlimentacao, "-1", invalido.arg("Alíquota Alimentação"), "0"},
        {f->edDependentesIR, "-3", invalido.arg("Dependentes IR"), "0"},
        {f->edDependentesSF, "-1", invalido.arg("Dependentes SF"), "0"},
        {f->edPrazoContrato, "-30", invalido.arg("Prazo Contratual (dias)"), "0"},
        {f->edCargaHoraria, "-44", invalido.arg("Carga Horária Semanal"), "44"},
        {f->edCtpsNumero, "-5", invalido.arg("Número CTPS"), "0"},
        // An e-mail address is name@domain.
        {f->edEmail, "ana", invalido.arg("Email"), "ana@exemplo.com"},
        {f->edEmail, "ana@exemplo", invalido.arg("Email"), "ana@exemplo.com"},
        {f->edEmail, "ana lima@exemplo.com", invalido.arg("Email"), "ana@exemplo.com"},
        // Document numbers whose digits cannot be right.
        {f->edCPF, "11111111111", invalido.arg("CPF"), ""},
        {f->edCPF, "52998224724", invalido.arg("CPF"), ""},
        {f->edPisPasep, "12034567898", invalido.arg("PIS-PASEP"), ""},
        {f->edNIT, "12034567898", invalido.arg("NIT"), ""},
        {f->edNIT, "00000000000", invalido.arg("NIT"), ""},
        // Dates no working life holds, required or not: the message says which are taken.
        {f->edDtNascimento, "01010001", foraDasDatas.arg("Data Nascimento"), "10101990"},
        {f->edDtAdmissao, "31129999", foraDasDatas.arg("Data Admissão"), "15032024"},
        {f->edDtOpcaoFGTS, "31121899", foraDasDatas.arg("Data Opção FGTS"), ""},
        // Nobody is admitted before being born.
        {f->edDtNascimento, "16032024",
         invalido.arg("Data Nascimento") + QString::fromUtf8(" A data de nascimento é posterior à data de admissão."),
         "10101990"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.edit->objectName().toStdString() + " " + c.digitado);
        SeamTeste().chamadas.clear();
        f->PageDetalhe->setCurrentWidget(f->tabCadastro->isAncestorOf(c.edit) ? f->tabCadastro : f->tabContrato);
        DigitaESai(c.edit, QString::fromUtf8(c.digitado));
        Salva();
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{c.mensagem});
        EXPECT_EQ(QApplication::focusWidget(), c.edit);
        EXPECT_EQ(f->DataSet()->State(), dsInsert);
        EXPECT_EQ(Le("select count(*) from EMPREGADO"), "0");
        EXPECT_EQ(Le("select count(*) from ALTERACAO_SALARIAL"), "0");
        EXPECT_FALSE(f->TransactionObject()->Active());
        if (*c.correto) {
            DigitaESai(c.edit, QString::fromUtf8(c.correto));
        } else {
            // Emptied, as the user does with Delete: typing nothing would leave the text.
            c.edit->setFocus();
            c.edit->selectAll();
            QTest::keyClick(c.edit, Qt::Key_Delete);
            QTest::keyClick(c.edit, Qt::Key_Tab);
        }
    }

    // The right numbers and the edges of the accepted dates are stored.
    SeamTeste().chamadas.clear();
    DigitaESai(f->edCPF, "52998224725");
    DigitaESai(f->edPisPasep, "17054685235");
    DigitaESai(f->edNIT, "12034567899");
    DigitaESai(f->edDtNascimento, "01011900");
    DigitaESai(f->edDtOpcaoFGTS, "31122100");
    DigitaESai(f->edEmail, "ana.lima@exemplo.com.br");
    DigitaESai(f->edPcMoradia, "0");
    Salva();
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Empregado("CPF || ';' || PIS_PASEP || ';' || NIT || ';' || DT_NASCIMENTO || ';' || SALARIO || ';' || "
                        "EMAIL || ';' || PC_MORADIA || ';' || DEPENDENTES_IR"),
              "52998224725;17054685235;12034567899;1900-01-01;1412.000000000000;ana.lima@exemplo.com.br;"
              "0.000000000000000;0");
    // The NIT is shown as the PIS is laid out.
    EXPECT_EQ(f->edNIT->text(), "120.34567.89-9");
}

TEST_F(CadastroEmpregados, DataQueNaoExisteDitaUmaVez)
{
    const QString recusa = QString::fromUtf8("O campo \"Data Nascimento\" não aceita \"31/02/1990\", que não é uma data "
                                             "válida!");
    Preenche("Ana Lima", "15032024");
    Cadastro();
    SeamTeste().chamadas.clear();
    DigitaESai(f->edDtNascimento, "31021990");
    Processa();
    // Left, the field says it once and shows the date it keeps, with the focus.
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{recusa});
    EXPECT_EQ(QApplication::focusWidget(), f->edDtNascimento);
    EXPECT_EQ(f->edDtNascimento->text(), "10/10/1990");

    // Saving with the date typed and not left says it once too, stores nothing,
    // and the field shows the date it keeps.
    SeamTeste().chamadas.clear();
    Digita(f->edDtNascimento, "31021990");
    Salva();
    Processa();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{recusa});
    EXPECT_EQ(QApplication::focusWidget(), f->edDtNascimento);
    EXPECT_EQ(f->edDtNascimento->text(), "10/10/1990");
    EXPECT_EQ(Le("select count(*) from EMPREGADO"), "0");
    EXPECT_EQ(f->DataSet()->State(), dsInsert);

    SeamTeste().chamadas.clear();
    DigitaESai(f->edDtNascimento, "28021990");
    Salva();
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Empregado("DT_NASCIMENTO"), "28/02/1990");
}

// A name longer than its column is refused as the field is left, naming the field
// and its size; the text stays, with the focus, to be shortened, and a save says
// the same and stores nothing.
TEST_F(CadastroEmpregados, TextoMaiorQueAColunaRecusadoPeloCampo)
{
    const QString recusa = QString::fromUtf8("O campo \"Nome\" aceita no máximo 60 caracteres! O texto digitado tem 61.");
    Preenche("Ana Lima", "15032024");
    Cadastro();
    SeamTeste().chamadas.clear();
    DigitaESai(f->edNome, QString(61, u'A'));
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{recusa});
    EXPECT_EQ(QApplication::focusWidget(), f->edNome);
    EXPECT_EQ(f->edNome->text(), QString(61, u'A'));
    SeamTeste().chamadas.clear();
    Salva();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{recusa});
    EXPECT_EQ(Le("select count(*) from EMPREGADO"), "0");
    EXPECT_EQ(f->DataSet()->State(), dsInsert);

    SeamTeste().chamadas.clear();
    DigitaESai(f->edNome, QString(60, u'A'));
    Salva();
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Empregado("char_length(NOME)"), "60");
}

// The CTPS number and series are whole numbers of an integer column: one beyond
// it is refused naming the field and the limit, never cut to the digits that fit
// (214748364), and the number kept shows again.
TEST_F(CadastroEmpregados, NumeroAlemDaColunaRecusadoPeloCampo)
{
    Preenche("Ana Lima", "15032024");
    Contrato();
    DigitaESai(f->edCtpsNumero, "12345");
    DigitaESai(f->edCtpsSerie, "67");
    struct Caso {
        QLineEdit* edit;
        const char* digitado;
        const char* mensagem;
        const char* mantido;
    };
    const Caso casos[] = {
        {f->edCtpsNumero, "2147483648",
         "O campo \"Número CTPS\" aceita no máximo 2147483647! O número 2147483648 não foi aceito.", "12345"},
        {f->edCtpsSerie, "99999999999",
         "O campo \"Série CTPS\" aceita no máximo 2147483647! O número 99999999999 não foi aceito.", "67"},
        {f->edCtpsSerie, "٣", "\"٣\" não é um número inteiro! Verifique o campo \"Série CTPS\".", "67"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        SeamTeste().chamadas.clear();
        DigitaESai(c.edit, QString::fromUtf8(c.digitado));
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(QApplication::focusWidget(), c.edit);
        EXPECT_EQ(c.edit->text(), c.mantido);
    }
    SeamTeste().chamadas.clear();
    Salva();
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Empregado("CTPS_NUMERO || ';' || CTPS_SERIE"), "12345;67");
}

TEST_F(CadastroEmpregados, FecharDuranteAEdicaoPerguntaSeGrava)
{
    const QString pergunta = QString::fromUtf8("Deseja gravar as alterações?");
    auto fecha = [&](int resposta, auto como) {
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {resposta};
        como();
        Processa();
    };
    auto perguntou = [&] {
        ASSERT_FALSE(SeamTeste().chamadas.empty());
        const auto& c = SeamTeste().chamadas.front();
        EXPECT_EQ(c.texto, pergunta);
        EXPECT_EQ(c.botoes, plat::mbYes | plat::mbNo | plat::mbCancel);
        EXPECT_EQ(c.padrao, plat::mbYes);
    };
    QPointer<TfCadastrarEmpregado> janela = f;

    // Cancelar, by the close button or by Esc: the window and the typing stay.
    Preenche("Ana Lima", "15032024");
    fecha(plat::mrCancel, [&] { QTest::mouseClick(f->btnClose, Qt::LeftButton); });
    perguntou();
    fecha(plat::mrCancel, [&] { QTest::keyClick(f->edNome, Qt::Key_Escape); });
    perguntou();
    ASSERT_TRUE(janela);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(f->edNome->text(), "Ana Lima");

    // Sim with a value the register refuses: the refusal is said and the window stays.
    DigitaESai(f->edSalario, "-100");
    fecha(plat::mrYes, [&] { f->Close(); });
    perguntou();
    EXPECT_EQ(SeamTeste().Mensagens().value(1), QString::fromUtf8("O campo \"Salário\" não contém valor válido!"));
    ASSERT_TRUE(janela);
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(Le("select count(*) from EMPREGADO"), "0");

    // Sim: saved with its salary history, then closed.
    DigitaESai(f->edSalario, "1412,00");
    fecha(plat::mrYes, [&] { f->Close(); });
    perguntou();
    EXPECT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_FALSE(janela);
    f = nullptr;
    EXPECT_EQ(Empregado("NOME || ';' || SALARIO"), "Ana Lima;1412.000000000000");
    EXPECT_EQ(Le("select count(*) from ALTERACAO_SALARIAL"), "1");

    // Não: the change is thrown away and the window closes.
    f = TfzForm::Cria<TfCadastrarEmpregado>();
    janela = f;
    f->Show();
    Processa();
    QTest::mouseClick(f->btnAlterar, Qt::LeftButton);
    ASSERT_EQ(f->DataSet()->State(), dsEdit);
    Digita(f->edNome, "Ana Lima Souza");
    fecha(plat::mrNo, [&] { f->Close(); });
    perguntou();
    EXPECT_FALSE(janela);
    f = nullptr;
    EXPECT_EQ(Empregado("NOME"), "Ana Lima");

    // Nothing being edited: no question.
    f = TfzForm::Cria<TfCadastrarEmpregado>();
    janela = f;
    f->Show();
    Processa();
    fecha(plat::mrCancel, [&] { f->Close(); });
    EXPECT_TRUE(SeamTeste().chamadas.empty());
    EXPECT_FALSE(janela);
    f = nullptr;
}

