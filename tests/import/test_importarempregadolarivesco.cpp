#include "areamdi.h"
#include "banconovo.h"
#include "gravadorrelatorios.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "events/janelas/registraralteracaosalarial.h"
#include "events/janelas/registrarmovimentofinanceiro.h"
#include "examebanco.h"
#include "import/importarempregadolarivesco.h"
#include "import/janelasimportacao.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "processamentojanela.h"
#include "registers/cadastros/cadastrarempregado.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/ajuda/manualajuda.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "testutil.h"
#include "timekeeping/janelas/ujustificarfalta.h"
#include "vidalaboral.h"
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct LinhaRecusada;
void GravaExportacaoComLinhas(const QMap<int, QString>& trocadas);

class ImportarEmpregadoLarivesco : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        SeamTeste().chamadas.clear();
        SecaoLarivesco a;
        a.Cabecalho = "[TESTE_A]";
        a.Ordem = 101;
        a.LinhaLog = "Importando A...";
        a.MensagemFalha = "Erro ao importar A!";
        a.ConfereEmpregado = false;
        a.ImportaLinha = [this](const TLinhaLarivesco& l, TImportacaoLarivesco& imp) {
            habilitados = f->btnImportar->isEnabled() || f->edArquivo->isEnabled() || f->btnClose->isEnabled();
            imp.ExecutaSQL("insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (?, ?)", {l.ComoEsta(1), l.Texto(2)});
            return true;
        };
        RegistraSecaoLarivesco(a);
        f.reset(TfzForm::Cria<TfImportarEmpregadoLarivesco>());
    }
    QStringList Log() const { return f->RichLog->toPlainText().split(u'\n'); }
    static void SQL(const QString& sql) { Executa(*std::make_unique<TfDAC>(), sql); }

    // Types `texto` into the edit as the user does, and leaves it with Tab.
    static void Digita(QLineEdit* e, const QString& texto)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        for (QChar c : texto) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    // Changes one field of the row of `chave` in a register window, with the
    // mouse on "Alterar" and "Salvar", and closes the window; the save says
    // `mensagens`.
    static void Corrige(TfzRegistro* janela, const QVariantList& chave, QLineEdit* edit, const QString& texto,
                        const QStringList& mensagens = {})
    {
        janela->Show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(janela->DataSet()->Locate("MATRICULA;ID_MOVIMENTO", chave));
        QTest::mouseClick(janela->btnAlterar, Qt::LeftButton);
        ASSERT_EQ(janela->DataSet()->State(), dsEdit);
        Digita(edit, texto);
        SeamTeste().chamadas.clear();
        QTest::mouseClick(janela->btnSalvar, Qt::LeftButton);
        EXPECT_EQ(SeamTeste().Mensagens(), mensagens);
        EXPECT_EQ(janela->DataSet()->State(), dsBrowse);
        delete janela;
    }

    // Deletes the row of `chave` in a register window, with the mouse on
    // "Excluir" and Yes to its question, and closes the window.
    static void Exclui(TfzRegistro* janela, const QVariantList& chave)
    {
        janela->Show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(janela->DataSet()->Locate("MATRICULA;ID_MOVIMENTO", chave));
        SeamTeste().respostas = {plat::mrYes};
        QTest::mouseClick(janela->btnExcluir, Qt::LeftButton);
        EXPECT_FALSE(janela->DataSet()->Locate("MATRICULA;ID_MOVIMENTO", chave));
        delete janela;
    }

    void ConfereRecusa(const LinhaRecusada& c);
    // Imports the complete export as it stands.
    void ImportaExportacaoCompleta()
    {
        GravaExportacaoComLinhas({});
        f->btnImportarClick();
        ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    }
    // The change the user makes to a row of each section (kCorrecoes).
    void CorrigeComoOUsuario();

    std::unique_ptr<TfImportarEmpregadoLarivesco> f;
    bool habilitados = true;
};

} // namespace

TEST_F(ImportarEmpregadoLarivesco, JanelaRegistradaNoLugarDaSubstituta)
{
    RegistraJanelaPrincipal();
    RegistraJanelasImportacao();
    const FabricaJanela* e = ProcuraJanela("fImportarEmpregadoLarivesco");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Classe, "TfImportarEmpregadoLarivesco");
    EXPECT_EQ(e->Exibicao, ExibicaoJanela::Modal);
    QString titulo, arquivo, aviso;
    bool limpar = true;
    DefineExibidorModal([&](QWidget* w) {
        auto* j = qobject_cast<TfImportarEmpregadoLarivesco*>(w);
        if (!j) return int(plat::mrCancel);
        titulo = j->windowTitle();
        arquivo = j->edArquivo->text();
        aviso = j->MemoWarning->toPlainText();
        limpar = j->chkLimparTabelas->isChecked();
        return int(plat::mrCancel);
    });
    HelpContextPadrao = 0;
    ExibeJanelaModal("fImportarEmpregadoLarivesco", nullptr, true);
    DefineExibidorModal(nullptr);
    EXPECT_EQ(titulo, "Importar Empregado Larivesco");
    EXPECT_EQ(arquivo, PastaWorkspace + "larivesco.txt");
    EXPECT_EQ(aviso, "Certifique-se que o arquivo \"larivesco.txt\" foi gerado com a última versão \n"
                     "do aplicativo Empregado Larivesco.");
    EXPECT_FALSE(limpar);
    EXPECT_EQ(HelpContextPadrao, 670);
    EXPECT_TRUE(TManualAjuda::Manual().TemPagina(670));
}

TEST_F(ImportarEmpregadoLarivesco, EscolhaDoArquivo)
{
    SeamTeste().caminhos = {"/tmp/outro/larivesco.txt"};
    f->edArquivoButtonClick();
    EXPECT_EQ(f->edArquivo->text(), "/tmp/outro/larivesco.txt");
    ASSERT_EQ(SeamTeste().chamadas.size(), 1u);
    EXPECT_EQ(SeamTeste().chamadas[0].titulo, "Selecionar Arquivo");
    EXPECT_EQ(SeamTeste().chamadas[0].texto, PastaWorkspace);
    EXPECT_EQ(SeamTeste().chamadas[0].args, QStringList{"Arquivos (*.txt)"});
    // Cancelled: the path stays.
    f->edArquivoButtonClick();
    EXPECT_EQ(f->edArquivo->text(), "/tmp/outro/larivesco.txt");
}

TEST_F(ImportarEmpregadoLarivesco, FiltroPorEmpregado)
{
    SQL("insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'Um')");
    SQL("update or insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (1, 'Doméstica') matching (ID_FUNCAO)");
    SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME) values (7, 1, 1, 'Rosa')");
    f->chkLimparTabelas->setChecked(true);
    f->edMatricula->setText("7");
    EXPECT_TRUE(f->edMatriculaExit());
    EXPECT_EQ(f->edNoEmpregado->text(), "Rosa");
    EXPECT_FALSE(f->chkLimparTabelas->isChecked());
    EXPECT_FALSE(f->chkLimparTabelas->isEnabled());

    f->edMatricula->setText("99");
    EXPECT_FALSE(f->edMatriculaExit());
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Empregado \"99\" não registrado!"});
    EXPECT_EQ(f->edNoEmpregado->text(), "");

    // Leaving it empty ticks the clean-up again.
    f->edMatricula->clear();
    EXPECT_TRUE(f->edMatriculaExit());
    EXPECT_TRUE(f->chkLimparTabelas->isChecked());
    EXPECT_TRUE(f->chkLimparTabelas->isEnabled());
}

TEST_F(ImportarEmpregadoLarivesco, ImportaComProgressoEControlesDesligados)
{
    GravaArquivo(PastaWorkspace + "larivesco.txt", "VERSAO=7\n[TESTE_A]\n201|Copeira\n[FIM_EXPORTACAO_LARIVESCO]\n");
    f->btnImportarClick();
    EXPECT_FALSE(habilitados);
    EXPECT_TRUE(f->btnImportar->isEnabled() && f->edArquivo->isEnabled() && f->btnClose->isEnabled());
    EXPECT_EQ(Log(), QStringList({PastaWorkspace + "larivesco.txt",
                                  "Importação iniciada. Poderá durar alguns minutos. Aguarde...", "Importando A...",
                                  "=> Registros importados: 1", "Importação concluída!"}));
    EXPECT_EQ(f->pbProgresso->value(), f->pbProgresso->maximum());
    EXPECT_EQ(f->RichLog->textCursor().selectedText(), "Importação concluída!");
    EXPECT_EQ(Valor("select DESCRICAO from FUNCAO where ID_FUNCAO = 201"), "Copeira");
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
}

TEST_F(ImportarEmpregadoLarivesco, LinhasIgnoradasMudamAConclusao)
{
    GravaArquivo(PastaWorkspace + "larivesco.txt",
                 "VERSAO=7\nsolta\n[TESTE_A]\n201|Copeira\n[FIM_EXPORTACAO_LARIVESCO]\n");
    f->btnImportarClick();
    EXPECT_EQ(Log().mid(2), QStringList({"Linha 2 ignorada: solta", "Importando A...", "=> Registros importados: 1",
                                         "Importação concluída com 1 linha ignorada. Veja o registro."}));
    EXPECT_EQ(f->RichLog->textCursor().selectedText(), "Importação concluída com 1 linha ignorada. Veja o registro.");
    EXPECT_EQ(Valor("select DESCRICAO from FUNCAO where ID_FUNCAO = 201"), "Copeira");
}

TEST_F(ImportarEmpregadoLarivesco, FalhaMostraAMensagemEDesfaz)
{
    GravaArquivo(PastaWorkspace + "larivesco.txt",
                 "VERSAO=7\n[TESTE_A]\n201|Copeira\n|sem chave\n[FIM_EXPORTACAO_LARIVESCO]\n");
    f->btnImportarClick();
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"Erro ao importar A!\nLinha 4: o campo 1 está vazio e devia trazer um número inteiro."});
    EXPECT_EQ(Log().mid(Log().size() - 3),
              QStringList({"Erro ao importar A!", "Linha 4: o campo 1 está vazio e devia trazer um número inteiro.",
                           "Importação cancelada!"}));
    EXPECT_EQ(Valor("select count(*) from FUNCAO where ID_FUNCAO = 201"), "0");
    EXPECT_TRUE(f->btnImportar->isEnabled());
}

TEST_F(ImportarEmpregadoLarivesco, SemArquivo)
{
    f->edArquivo->setText(" ");
    f->btnImportarClick();
    EXPECT_EQ(Log(), QStringList{"Arquivo não informado!"});
    f->edArquivo->setText(PastaWorkspace + "nenhum.txt");
    f->btnImportarClick();
    EXPECT_EQ(Log(), QStringList({"Arquivo não informado!", "Arquivo informado não encontrado!"}));
}

TEST_F(ImportarEmpregadoLarivesco, MatriculaNaoRegistradaNaoComecaAImportacao)
{
    GravaArquivo(PastaWorkspace + "larivesco.txt", "VERSAO=7\n[TESTE_A]\n201|Copeira\n[FIM_EXPORTACAO_LARIVESCO]\n");
    f->edMatricula->setText("99");
    f->btnImportarClick();
    EXPECT_EQ(Log(), QStringList{"Empregado \"99\" não registrado! Importação não iniciada."});
    EXPECT_EQ(Valor("select count(*) from FUNCAO where ID_FUNCAO = 201"), "0");
    EXPECT_TRUE(f->btnImportar->isEnabled());
}

TEST_F(ImportarEmpregadoLarivesco, ArquivoQueNaoEExportacaoDizOQueEle)
{
    const QByteArray exportacao = "VERSAO=7\r\n[TESTE_A]\r\n201|Copeira\r\n[FIM_EXPORTACAO_LARIVESCO]\r\n";
    QByteArray utf16 = "\xFF\xFE";
    for (char c : exportacao) utf16 += QByteArray(1, c) + '\0';
    QByteArray utf16SemMarca;
    for (char c : exportacao) utf16SemMarca += QByteArray(1, '\0') + QByteArray(1, c);
    // 100 KB of bytes no program wrote as text.
    QByteArray aleatorio(100 * 1024, '\0');
    quint32 semente = 12345;
    for (char& c : aleatorio) {
        semente = semente * 1664525u + 1013904223u;
        c = char(semente >> 24);
    }
    const QString utf16Msg = "O arquivo \"larivesco.txt\" está gravado em UTF-16, que a importação não lê: salve-o em "
                             "UTF-8 ou Windows-1252 (ANSI) e importe-o de novo.";
    const struct {
        const char* nome;
        QByteArray bytes;
        QString mensagem;   // the line the log and the message box give
    } casos[] = {
        {"UTF-16 com marca", utf16, utf16Msg},
        {"UTF-16 sem marca", utf16SemMarca, utf16Msg},
        {"vazio", "", "O arquivo \"larivesco.txt\" está vazio: não há o que importar."},
        {"só linhas em branco", "\r\n  \r\n\r\n", "O arquivo \"larivesco.txt\" está vazio: não há o que importar."},
        {"bytes ao acaso", aleatorio, "O arquivo \"larivesco.txt\" não é um arquivo de texto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        SeamTeste().chamadas.clear();
        GravaArquivo(PastaWorkspace + "larivesco.txt", c.bytes);
        f->btnImportarClick();
        ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
        EXPECT_TRUE(SeamTeste().Mensagens()[0].startsWith(c.mensagem)) << SeamTeste().Mensagens()[0].toStdString();
        EXPECT_FALSE(SeamTeste().Mensagens()[0].contains("codificações"));
        EXPECT_TRUE(Log().value(2).startsWith(c.mensagem)) << Log().join("|").toStdString();
        EXPECT_EQ(Log().last(), "Importação cancelada!");
        EXPECT_FALSE(Log().join("|").contains("inferior a 7"));
    }

    // A text with no version line is no export of version 7 or later; one below 7 says its version.
    const struct {
        const char* nome;
        QByteArray bytes;
        QString linha;
    } versoes[] = {
        {"sem linha de versão", "[INICIO_EXPORTACAO_LARIVESCO]\n[TESTE_A]\n201|Copeira\n[FIM_EXPORTACAO_LARIVESCO]\n",
         "O arquivo \"larivesco.txt\" não traz a linha da versão (\"VERSAO=...\") no início: não é uma exportação do "
         "Empregado Larivesco da versão 7 ou posterior."},
        {"texto qualquer", "Lista de compras\nArroz\n",
         "O arquivo \"larivesco.txt\" não traz a linha da versão (\"VERSAO=...\") no início: não é uma exportação do "
         "Empregado Larivesco da versão 7 ou posterior."},
        {"versão 6", "VERSAO=6\n[TESTE_A]\n201|Copeira\n[FIM_EXPORTACAO_LARIVESCO]\n",
         "Versão do arquivo \"larivesco.txt\" inferior a 7."},
    };
    for (const auto& v : versoes) {
        SCOPED_TRACE(v.nome);
        SeamTeste().chamadas.clear();
        GravaArquivo(PastaWorkspace + "larivesco.txt", v.bytes);
        f->btnImportarClick();
        EXPECT_EQ(Log().mid(2), QStringList({v.linha, "Importação cancelada!"}));
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    }
    EXPECT_EQ(Valor("select count(*) from FUNCAO where ID_FUNCAO = 201"), "0");
}

// The file brings employee 101's April 2024 salary processed: a movement of April
// saved in its register says so.
const QString kAbrilProcessado =
    "Registro gravado, mas o empregado já tem pagamento processado no período dele: salários de 04/2024.\r\n"
    "Esses pagamentos não mudam sozinhos: processe novamente 04/2024 para que este registro seja considerado.";

TEST_F(ImportarEmpregadoLarivesco, CorrecaoDoUsuarioFicaQuandoOArquivoEImportadoDeNovo)
{
    QFile::remove(PastaWorkspace + "larivesco.txt");
    ASSERT_TRUE(QFile::copy(PastaFontes() + "tests/import/dados/exportacao_completa.txt", PastaWorkspace + "larivesco.txt"));
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();

    // April's credit of employee 101 gets another history in "Registrar Movimento
    // Financeiro"; the voucher of 05/02 another amount.
    auto* movimento = TfzForm::Cria<TfRegistrarMovimentoFinanceiro>();
    Corrige(movimento, {101, 1}, movimento->edHistorico, "Gratificação de Páscoa", {kAbrilProcessado});
    auto* vale = TfzForm::Cria<TfRegistrarValeTransporte>();
    Corrige(vale, {101, 1}, vale->edVrUnitario, "4,80");
    ASSERT_EQ(Valor("select trim(HISTORICO) from ANALITICO where MATRICULA = 101 and ID_MOVIMENTO = 1"),
              "Gratificação de Páscoa");

    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    // Nothing doubled, and the corrections stand.
    EXPECT_EQ(Valor("select count(*) || ';' || cast(sum(VR_MOVIMENTO) as numeric(18, 2)) from MOVIMENTO "
                    "where MATRICULA = 101"),
              "2;200.00");
    EXPECT_EQ(Valor("select HISTORICO from MOVIMENTO where MATRICULA = 101 and ID_MOVIMENTO = 1"),
              "Gratificação de Páscoa");
    EXPECT_EQ(Valor("select count(*) from ANALITICO where MATRICULA = 101"), "2");
    EXPECT_EQ(Valor("select count(*) from VALE_TRANSPORTE"), "3");
    EXPECT_EQ(Valor("select count(*) || ';' || cast(max(VR_UNITARIO) as numeric(18, 2)) from VALE_TRANSPORTE "
                    "where MATRICULA = 101 and DATA = '05.02.2024'"),
              "1;4.80");
    // April's payslip stays as the older product paid it, the credit once: the
    // corrected history goes into it when April is processed here again.
    EXPECT_EQ(Valor("select count(*) || ';' || max(trim(DESCRICAO)) || ';' || cast(sum(VR_RUBRICA) as numeric(18, 2)) "
                    "from CONTRACHEQUE_SALARIO where MATRICULA = 101 and ANO = 2024 and MES = 4 and ID_RUBRICA = '3.094'"),
              "1;Gratificação;150.00");
}

// A date or pay item the user changed does not make the row another one: the
// line of the file it came from stays with it, and importing the file again adds
// no second row for that line.
TEST_F(ImportarEmpregadoLarivesco, DataOuRubricaCorrigidaNaoDobraALinhaNaReimportacao)
{
    QFile::remove(PastaWorkspace + "larivesco.txt");
    ASSERT_TRUE(QFile::copy(PastaFontes() + "tests/import/dados/exportacao_completa.txt", PastaWorkspace + "larivesco.txt"));
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    const QString movimentos = "select count(*) || ';' || list(DT_PRIMEIRO_MOVIMENTO || ' ' || trim(ID_RUBRICA), ', ') "
                               "from (select * from MOVIMENTO where MATRICULA = 101 order by ID_MOVIMENTO)";
    const QString vales = "select count(*) || ';' || list(DATA, ', ') from (select * from VALE_TRANSPORTE "
                          "where MATRICULA = 101 order by ID_MOVIMENTO)";
    ASSERT_EQ(Valor(movimentos), "2;2024-04-05 3.094, 2024-04-10 4.099");
    ASSERT_EQ(Valor(vales), "2;2024-02-05, 2024-02-06");

    // April's debit of 10/04 moved to 12/04 in "Registrar Movimento Financeiro",
    // the voucher of 05/02 to 07/02 in "Registrar Vale-Transporte".
    auto* movimento = TfzForm::Cria<TfRegistrarMovimentoFinanceiro>();
    Corrige(movimento, {101, 2}, movimento->edDtPrimeiroMovimento, "12/04/2024", {kAbrilProcessado});
    auto* vale = TfzForm::Cria<TfRegistrarValeTransporte>();
    Corrige(vale, {101, 1}, vale->edData, "07/02/2024");
    ASSERT_EQ(Valor(movimentos), "2;2024-04-05 3.094, 2024-04-12 4.099");
    ASSERT_EQ(Valor(vales), "2;2024-02-07, 2024-02-06");
    // And the credit's pay item, as only the database lets it change.
    SQL("update MOVIMENTO set ID_RUBRICA = '3.099' where MATRICULA = 101 and ID_MOVIMENTO = 1");

    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_EQ(Valor(movimentos), "2;2024-04-05 3.099, 2024-04-12 4.099");
    EXPECT_EQ(Valor(vales), "2;2024-02-07, 2024-02-06");
    EXPECT_EQ(Valor("select count(*) from VALE_TRANSPORTE"), "3");
    EXPECT_EQ(Valor("select count(*) from ANALITICO where MATRICULA = 101"), "2");
    // April's payslip, rebuilt from the movements of the month, discounts the debit once.
    EXPECT_EQ(Valor("select count(*) || ';' || cast(sum(VR_RUBRICA) as numeric(18, 2)) from CONTRACHEQUE_SALARIO "
                    "where MATRICULA = 101 and ANO = 2024 and MES = 4 and ID_RUBRICA = '4.099'"),
              "1;50.00");
}

// The registers never move a key date in place: a wrong day is corrected by
// deleting the row and entering it again on the right one. The line of the file is
// known all the same: importing the file again writes no second row beside the
// corrected one, and the corrected row stays as the user left it.
TEST_F(ImportarEmpregadoLarivesco, DataCorrigidaNaoVoltaNaReimportacao)
{
    struct Caso {
        const char* tabela;
        const char* linhas;     // the employee's rows, by key
        QStringList correcao;   // what the user did
        const char* antes;
        const char* depois;
        const char* valor;      // a value the user set on the corrected row
        const char* fica;
    };
    const Caso casos[] = {
        {"FALTA",
         "select count(*) || ';' || list(DATA, ', ') from (select * from FALTA where MATRICULA = 101 order by DATA)",
         {"delete from FALTA where MATRICULA = 101 and DATA = '12.03.2024'",
          "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, QT_MINUTOS, QT_HORAS, "
          "IC_DSR) values (101, '14.03.2024', 'N', 'Sem Justificativa', 'N', 0, 0, 'S')"},
         "2;2024-03-12, 2024-03-13", "2;2024-03-13, 2024-03-14",
         "select IC_DSR from FALTA where MATRICULA = 101 and DATA = '14.03.2024'", "S"},
        {"ALTERACAO_SALARIAL",
         "select count(*) || ';' || list(DT_ALTERACAO, ', ') from (select * from ALTERACAO_SALARIAL "
         "where MATRICULA = 101 order by DT_ALTERACAO)",
         {"delete from ALTERACAO_SALARIAL where MATRICULA = 101 and DT_ALTERACAO = '01.01.2024'",
          "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, ANO, MES, SALARIO) "
          "values (101, '01.02.2024', 2024, 2, 1518)"},
         "2;2022-02-01, 2024-01-01", "2;2022-02-01, 2024-02-01",
         "select MES from ALTERACAO_SALARIAL where MATRICULA = 101 and DT_ALTERACAO = '01.02.2024'", "2"},
        {"LICENCA_MATERNIDADE",
         "select count(*) || ';' || list(DT_INICIO, ', ') from LICENCA_MATERNIDADE where MATRICULA = 102",
         {"update LICENCA_MATERNIDADE set DT_INICIO = '02.04.2024', DT_FIM = '30.08.2024' where MATRICULA = 102"},
         "1;2024-04-01", "1;2024-04-02",
         "select DT_FIM from LICENCA_MATERNIDADE where MATRICULA = 102", "30/08/2024"},
        {"AUXILIO_DOENCA", "select count(*) || ';' || list(DT_INICIO, ', ') from AUXILIO_DOENCA where MATRICULA = 201",
         {"update AUXILIO_DOENCA set DT_INICIO = '04.09.2023' where MATRICULA = 201"}, "1;2023-09-02", "1;2023-09-04",
         "select DT_FIM from AUXILIO_DOENCA where MATRICULA = 201", "20/09/2023"},
        {"LICENCA", "select count(*) || ';' || list(DT_INICIO, ', ') from LICENCA where MATRICULA = 201",
         {"update LICENCA set DT_INICIO = '10.04.2023', OBSERVACAO = 'Corrigida' where MATRICULA = 201"},
         "1;2023-04-03", "1;2023-04-10", "select OBSERVACAO from LICENCA where MATRICULA = 201", "Corrigida"},
        {"HORA_EXTRA", "select count(*) || ';' || list(DATA, ', ') from HORA_EXTRA where MATRICULA = 101",
         {"update HORA_EXTRA set DATA = '06.03.2024', DIA_SEMANA = 'Quarta' where MATRICULA = 101"},
         "1;2024-03-05", "1;2024-03-06", "select DIA_SEMANA from HORA_EXTRA where MATRICULA = 101", "Quarta"},
        {"PONTO", "select count(*) || ';' || list(DATA, ', ') from PONTO where MATRICULA = 101",
         {"update PONTO set DATA = '05.03.2024', DIA = 5, DIA_SEMANA = 'Terça' where MATRICULA = 101"},
         "1;2024-03-04", "1;2024-03-05", "select DIA from PONTO where MATRICULA = 101", "5"},
        {"BANCO_HORAS", "select count(*) || ';' || list(DATA, ', ') from BANCO_HORAS where MATRICULA = 101",
         {"update BANCO_HORAS set DATA = '05.03.2024', DIA_SEMANA = 'Terça' where MATRICULA = 101"},
         "1;2024-03-04", "1;2024-03-05", "select DIA_SEMANA from BANCO_HORAS where MATRICULA = 101", "Terça"},
        // Siblings: the acquisition period's restart and the month of the night premium.
        {"PERIODO_AQUISITIVO",
         "select count(*) || ';' || list(DT_INICIO, ', ') from PERIODO_AQUISITIVO where MATRICULA = 201",
         {"update PERIODO_AQUISITIVO set DT_INICIO = '15.06.2023' where MATRICULA = 201"}, "1;2023-06-01",
         "1;2023-06-15", "select MOTIVO from PERIODO_AQUISITIVO where MATRICULA = 201", "Retorno da licença"},
        {"ADICIONAL_NOTURNO",
         "select count(*) || ';' || list(ANO || '/' || MES, ', ') from ADICIONAL_NOTURNO where MATRICULA = 102",
         {"update ADICIONAL_NOTURNO set MES = 4 where MATRICULA = 102"}, "1;2024/3", "1;2024/4",
         "select VR_ADICIONAL from ADICIONAL_NOTURNO where MATRICULA = 102", "12,84"},
    };
    QFile::remove(PastaWorkspace + "larivesco.txt");
    ASSERT_TRUE(QFile::copy(PastaFontes() + "tests/import/dados/exportacao_completa.txt", PastaWorkspace + "larivesco.txt"));
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        EXPECT_EQ(Valor(c.linhas), c.antes);
        for (const QString& sql : c.correcao) SQL(sql);
        EXPECT_EQ(Valor(c.linhas), c.depois);
    }
    // A row left on its date keeps what the user made of it while the file brings
    // its line as before.
    SQL("update FALTA set JUSTIFICATIVA = 'Mudada' where MATRICULA = 101 and DATA = '13.03.2024'");

    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        EXPECT_EQ(Valor(c.linhas), c.depois);
        EXPECT_EQ(Valor(c.valor), c.fica);
    }
    EXPECT_EQ(Valor("select JUSTIFICATIVA from FALTA where MATRICULA = 101 and DATA = '13.03.2024'"), "Mudada");
    // No line is written again: the corrected ones stay away, the others as the user left them.
    EXPECT_TRUE(Log().contains("Importando REGISTRO FALTAS...")) << Log().join("|").toStdString();
    const qsizetype faltas = Log().indexOf("Importando REGISTRO FALTAS...");
    EXPECT_EQ(Log().value(faltas + 1), "=> Registros importados: 0");

    // Cleaning the imported tables first brings the file back whole.
    f->chkLimparTabelas->setChecked(true);
    SeamTeste().respostas = {plat::mrYes};
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        EXPECT_EQ(Valor(c.linhas), c.antes);
    }
}

namespace {

void ProcessaEventos()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Runs "Processar Salários" for the employees named on the month it proposes on
// `hoje`, the one before, with a recorder as the report module.
void ProcessaSalarios(TDateTime hoje, const QStringList& nomes)
{
    ImportaTabelasDoPrograma();
    DefineUxPreferences();
    DefineRzPreferences();
    AreaMdiTeste area;
    DefineDataAtual(hoje);
    TfProcessarSalario* p = TfzForm::Cria<TfProcessarSalario>();
    p->Show();
    ProcessaEventos();
    TDataSet* lista = p->cdsLista();
    for (const QString& nome : nomes) {
        ASSERT_TRUE(p->Lista().Localiza(nome)) << nome.toStdString();
        lista->Edit();
        lista->FieldByName("PROCESSAR")->SetAsBoolean(true);
        lista->Post();
    }
    TGravadorRelatorios relatorios;
    p->btnProcessarClick();
    ProcessaEventos();
    const QString processados = nomes.size() == 1 ? QStringLiteral("1 empregado processado.")
                                                  : QStringLiteral("%1 empregados processados.").arg(nomes.size());
    EXPECT_TRUE(p->memProcessamento->toPlainText().contains(processados))
        << p->memProcessamento->toPlainText().toStdString();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
    delete p;
    DefineDataAtual(0);
}

// The same for Rosa Silva (101).
void ProcessaSalarioDaRosa(TDateTime hoje) { ProcessaSalarios(hoje, {QStringLiteral("Rosa Silva")}); }

// A payslip line of Rosa's salary: "count;sum".
QString ItemSalario(int mes, const char* rubrica)
{
    return Valor(QStringLiteral("select count(*) || ';' || coalesce(cast(sum(VR_RUBRICA) as numeric(18, 2)), 0) "
                                "from CONTRACHEQUE_SALARIO where MATRICULA = 101 and ANO = 2024 and MES = %1 "
                                "and ID_RUBRICA = '%2'")
                     .arg(mes)
                     .arg(QString::fromLatin1(rubrica)));
}

} // namespace

// A row the user deleted stays deleted when the same file is imported again, in
// every section whose rows the user keeps in a register: the line is known as
// imported, whatever became of its row. The voucher and the movement are deleted
// in their registers, the others as the registers do it.
TEST_F(ImportarEmpregadoLarivesco, LinhaExcluidaNaoVoltaEmNenhumaSecao)
{
    struct Caso {
        const char* secao;
        const char* linhas;    // the rows of the employee the deletion reaches
        const char* exclusao;  // nullptr: in its register, below
        const char* antes;
        const char* depois;
    };
    const Caso casos[] = {
        {"HISTORICO", "select count(*) from ALTERACAO_SALARIAL where MATRICULA = 101",
         "delete from ALTERACAO_SALARIAL where MATRICULA = 101 and DT_ALTERACAO = '01.01.2024'", "2", "1"},
        {"LICENCA_MATERNIDADE", "select count(*) from LICENCA_MATERNIDADE where MATRICULA = 102",
         "delete from LICENCA_MATERNIDADE where MATRICULA = 102", "1", "0"},
        {"VALE_TRANSPORTE",
         "select count(*) || ';' || list(DATA) from (select DATA from VALE_TRANSPORTE where MATRICULA = 101 order by 1)",
         nullptr,
         "2;2024-02-05,2024-02-06", "1;2024-02-06"},
        {"AUXILIO_DOENCA", "select count(*) from AUXILIO_DOENCA where MATRICULA = 201",
         "delete from AUXILIO_DOENCA where MATRICULA = 201", "1", "0"},
        {"REGISTRO_FALTAS", "select count(*) from FALTA where MATRICULA = 101",
         "delete from FALTA where MATRICULA = 101 and DATA = '12.03.2024'", "2", "1"},
        {"REGISTRO_FINANCEIRO",
         "select count(*) || ';' || list(ID_RUBRICA) || ';' || (select count(*) from ANALITICO where MATRICULA = 101) "
         "from (select trim(ID_RUBRICA) as ID_RUBRICA from MOVIMENTO where MATRICULA = 101 order by 1)",
         nullptr, "2;3.094,4.099;2", "1;4.099;1"},
        {"HORA_EXTRA", "select count(*) from HORA_EXTRA where MATRICULA = 101",
         "delete from HORA_EXTRA where MATRICULA = 101", "1", "0"},
        {"AVISO_PREVIO", "select count(*) from AVISO_PREVIO where MATRICULA = 201",
         "delete from AVISO_PREVIO where MATRICULA = 201", "1", "0"},
        {"JORNADA", "select count(*) from JORNADA where MATRICULA = 101",
         "delete from JORNADA where MATRICULA = 101 and DIA_SEMANA = 'Sábado'", "2", "1"},
        {"ADICIONAL_NOTURNO", "select count(*) from ADICIONAL_NOTURNO where MATRICULA = 102",
         "delete from ADICIONAL_NOTURNO where MATRICULA = 102", "1", "0"},
        {"PONTO", "select count(*) from PONTO where MATRICULA = 101", "delete from PONTO where MATRICULA = 101", "1",
         "0"},
        {"BANCO_HORAS", "select count(*) from BANCO_HORAS where MATRICULA = 101",
         "delete from BANCO_HORAS where MATRICULA = 101", "1", "0"},
        {"DEPENDENTE", "select count(*) from DEPENDENTE where MATRICULA = 101",
         "delete from DEPENDENTE where MATRICULA = 101", "1", "0"},
        {"LICENCA", "select count(*) from LICENCA where MATRICULA = 201", "delete from LICENCA where MATRICULA = 201",
         "1", "0"},
        {"PERIODO_AQUISITIVO", "select count(*) from PERIODO_AQUISITIVO where MATRICULA = 201",
         "delete from PERIODO_AQUISITIVO where MATRICULA = 201", "1", "0"},
    };
    QFile::remove(PastaWorkspace + "larivesco.txt");
    ASSERT_TRUE(QFile::copy(PastaFontes() + "tests/import/dados/exportacao_completa.txt", PastaWorkspace + "larivesco.txt"));
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.secao);
        EXPECT_EQ(Valor(c.linhas), c.antes);
        if (c.exclusao) SQL(c.exclusao);
    }
    // The voucher of 05/02 in "Registrar Vale-Transporte", April's credit in
    // "Registrar Movimento Financeiro".
    Exclui(TfzForm::Cria<TfRegistrarValeTransporte>(), {101, 1});
    Exclui(TfzForm::Cria<TfRegistrarMovimentoFinanceiro>(), {101, 1});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.secao);
        EXPECT_EQ(Valor(c.linhas), c.depois);
    }

    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.secao);
        EXPECT_EQ(Valor(c.linhas), c.depois);
    }
    // April's payslip stays as the older product paid it, with the credit deleted since.
    EXPECT_EQ(ItemSalario(4, "3.094"), "1;150.00");
    EXPECT_EQ(ItemSalario(4, "4.099"), "1;50.00");

    // Cleaning the imported tables first brings the file back whole.
    f->chkLimparTabelas->setChecked(true);
    SeamTeste().respostas = {plat::mrYes};
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.secao);
        EXPECT_EQ(Valor(c.linhas), c.antes);
    }
}

// The money of a corrected date: March's absence moved from 12/03 to 14/03 and its
// overtime from 05/03 to 06/03, as the registers do it (deleted and entered again),
// then the file imported again. The salary of 03/2024 pays the overtime and
// discounts the absence once.
TEST_F(ImportarEmpregadoLarivesco, SalarioDoMesDepoisDeDataCorrigidaEReimportacao)
{
    QFile::remove(PastaWorkspace + "larivesco.txt");
    ASSERT_TRUE(QFile::copy(PastaFontes() + "tests/import/dados/exportacao_completa.txt", PastaWorkspace + "larivesco.txt"));
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    SQL("delete from FALTA where MATRICULA = 101 and DATA = '12.03.2024'");
    SQL("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) "
        "values (101, '14.03.2024', 'N', 'Sem Justificativa', 'N', 0, 0, 'S')");
    SQL("delete from HORA_EXTRA where MATRICULA = 101 and DATA = '05.03.2024'");
    SQL("insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, IC_FERIADO, DIA_SEMANA, ANO, MES, QT_DOMINGOS_MES, "
        "QT_FERIADOS_MES, QT_DIAS_UTEIS_MES, SALARIO_HORA, PC_ADICIONAL, PC_NOTURNO, QT_HORAS, QT_HORAS_NOTURNAS, "
        "VR_HORAS, VR_REFLEXO_DSR, OJ394) values (101, '06.03.2024', 'D', 'N', 'Quarta', 2024, 3, 5, 1, 25, 6.90, 50, "
        "0, 2, 0, 20.70, 4.97, '1')");
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    ASSERT_EQ(Valor("select count(*) from FALTA where MATRICULA = 101 and DATA between '01.03.2024' and '31.03.2024'"),
              "2");
    ASSERT_EQ(Valor("select count(*) from HORA_EXTRA where MATRICULA = 101"), "1");

    ProcessaSalarioDaRosa(EncodeDate(2024, 4, 10));
    // Two overtime hours at 6,90 plus 50 %, and their paid rest; one day of
    // 1.518,00 / 31 discounted.
    EXPECT_EQ(ItemSalario(3, "1.013"), "1;20.70");
    EXPECT_EQ(ItemSalario(3, "1.014"), "1;4.97");
    EXPECT_EQ(ItemSalario(3, "2.005"), "1;48.97");
    EXPECT_EQ(ItemSalario(3, "8.003"), "1;1443.40");
}

// An employee whose FGTS option date the file leaves empty, admitted in 2022,
// opts on the admission, as the employee register stores it: the payroll then
// deposits the FGTS of the month.
TEST_F(ImportarEmpregadoLarivesco, OpcaoFGTSVaziaSegueARegraDoCadastro)
{
    QByteArray exportacao = LeArquivo(PastaFontes() + "tests/import/dados/exportacao_completa.txt");
    ASSERT_TRUE(exportacao.contains("|45||01/02/2022|||Ana Silva|"));
    exportacao.replace("|45||01/02/2022|||Ana Silva|", "|45|||||Ana Silva|");
    GravaArquivo(PastaWorkspace + "larivesco.txt", exportacao);
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_EQ(Valor("select DT_OPCAO_FGTS from EMPREGADO where MATRICULA = 101"), "01/02/2022");
    // The FGTS of the 13th's first instalment of 2023 (8 % of 606,00) stays after the import.
    EXPECT_EQ(Valor("select list(MES_REFERENCIA || ':' || cast(VR_FGTS as numeric(18, 2))) from FGTS "
                    "where MATRICULA = 101 and ANO_REFERENCIA = 2023 and ID_REFERENCIA = 3"),
              "11:48.48");

    ProcessaSalarioDaRosa(EncodeDate(2024, 6, 10));
    // 8 % of 1.518,00.
    EXPECT_EQ(Valor("select cast(VR_FGTS as numeric(18, 2)) from FGTS where MATRICULA = 101 and ANO_REFERENCIA = 2024 "
                    "and MES_REFERENCIA = 5 and ID_REFERENCIA = 1"),
              "121,44");
}

// FGTS is compulsory for a household employee from the admission since 10/2015
// (LC 150/2015, art. 21): an option date the file gives after that is stored as
// the employee register stores it, and the log names the line, the date found and
// the date kept. An earlier admission keeps an option made up to 01/10/2015.
TEST_F(ImportarEmpregadoLarivesco, OpcaoFGTSQueALeiNaoAdmiteFicaComADoCadastro)
{
    const QByteArray modelo = LeArquivo(PastaFontes() + "tests/import/dados/exportacao_completa.txt");
    const QByteArray rosa = "|45||01/02/2022|||Ana Silva|";
    const QByteArray clara = "|333.444.555-60|01/06/2020||1412,00|15/03/2024|||||90||01/06/2020|";
    ASSERT_TRUE(modelo.contains(rosa) && modelo.contains(clara));
    struct Caso {
        const char* opcaoRosa;        // Rosa Silva (101), admitted 01/02/2022
        const char* admissaoClara;    // Clara Nunes (201)
        const char* opcaoClara;
        const char* opcoes;           // DT_OPCAO_FGTS of 101 and 201
        QStringList avisos;
    };
    const QString lei = QStringLiteral("o FGTS do empregado doméstico é obrigatório desde %1 (LC 150/2015, art. 21).");
    const Caso casos[] = {
        // After the admission, or before it: the admission.
        {"01/06/2024", "01/06/2020", "01/06/2020", "01/02/2022;01/06/2020",
         {"Linha 7: data de opção pelo FGTS \"01/06/2024\" do empregado 101 gravada como 01/02/2022: " +
          lei.arg("a admissão")}},
        {"01/01/2020", "01/06/2020", "01/07/2021", "01/02/2022;01/06/2020",
         {"Linha 7: data de opção pelo FGTS \"01/01/2020\" do empregado 101 gravada como 01/02/2022: " +
              lei.arg("a admissão"),
          "Linha 9: data de opção pelo FGTS \"01/07/2021\" do empregado 201 gravada como 01/06/2020: " +
              lei.arg("a admissão")}},
        // Admitted before 10/2015: an option after it is held to 01/10/2015; one up to it stays.
        {"01/02/2022", "01/06/2014", "01/06/2020", "01/02/2022;01/10/2015",
         {"Linha 9: data de opção pelo FGTS \"01/06/2020\" do empregado 201 gravada como 01/10/2015: " +
          lei.arg("01/10/2015")}},
        {"01/02/2022", "01/06/2014", "01/03/2015", "01/02/2022;01/03/2015", {}},
        {"01/02/2022", "01/06/2014", "01/10/2015", "01/02/2022;01/10/2015", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcoes);
        QByteArray exportacao = modelo;
        exportacao.replace(rosa, "|45||" + QByteArray(c.opcaoRosa) + "|||Ana Silva|");
        exportacao.replace(clara, "|333.444.555-60|" + QByteArray(c.admissaoClara) +
                                      "||1412,00|15/03/2024|||||90||" + QByteArray(c.opcaoClara) + "|");
        GravaArquivo(PastaWorkspace + "larivesco.txt", exportacao);
        f->btnImportarClick();
        ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
        EXPECT_EQ(Valor("select DT_OPCAO_FGTS from EMPREGADO where MATRICULA = 101") + ';' +
                      Valor("select DT_OPCAO_FGTS from EMPREGADO where MATRICULA = 201"),
                  c.opcoes);
        EXPECT_EQ(Log().filter("data de opção pelo FGTS"), c.avisos);
    }
}

// The money of an option date after the admission: the 13th's FGTS of 2023 stays
// (8 % of 606,00 in each instalment) and the salary of 05/2024 deposits 8 % of
// 1.518,00.
TEST_F(ImportarEmpregadoLarivesco, OpcaoFGTSDepoisDaAdmissaoNaoTiraOFGTS)
{
    QByteArray exportacao = LeArquivo(PastaFontes() + "tests/import/dados/exportacao_completa.txt");
    ASSERT_TRUE(exportacao.contains("|45||01/02/2022|||Ana Silva|"));
    exportacao.replace("|45||01/02/2022|||Ana Silva|", "|45||01/06/2024|||Ana Silva|");
    GravaArquivo(PastaWorkspace + "larivesco.txt", exportacao);
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_EQ(Valor("select DT_OPCAO_FGTS from EMPREGADO where MATRICULA = 101"), "01/02/2022");
    EXPECT_EQ(Valor("select list(t, ', ') from (select MES_REFERENCIA || ':' || ID_REFERENCIA || ':' || "
                    "cast(VR_FGTS as numeric(18, 2)) as t from FGTS where MATRICULA = 101 and ANO_REFERENCIA = 2023 "
                    "order by MES_REFERENCIA)"),
              "11:3:48.48, 12:7:48.48");

    ProcessaSalarioDaRosa(EncodeDate(2024, 6, 10));
    EXPECT_EQ(Valor("select cast(VR_FGTS as numeric(18, 2)) from FGTS where MATRICULA = 101 and ANO_REFERENCIA = 2024 "
                    "and MES_REFERENCIA = 5 and ID_REFERENCIA = 1"),
              "121,44");
}

TEST_F(ImportarEmpregadoLarivesco, SalarioNegativoNoHistoricoCancelaSemImportarNada)
{
    QFile modelo(PastaFontes() + "tests/import/dados/exportacao_completa.txt");
    ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
    QByteArray exportacao = modelo.readAll();
    ASSERT_TRUE(exportacao.contains("201|01/06/2020|2020|6|1045,00"));
    exportacao.replace("201|01/06/2020|2020|6|1045,00", "201|01/06/2020|2020|6|-1412,00");
    GravaArquivo(PastaWorkspace + "larivesco.txt", exportacao);
    f->btnImportarClick();
    const QString causa = QString::fromUtf8("Linha 14: o campo 5 (salário) não pode ser negativo (\"-1412,00\").");
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8("Erro ao importar HISTÓRICO!\n") + causa});
    EXPECT_EQ(Log().mid(Log().size() - 3),
              QStringList({QString::fromUtf8("Erro ao importar HISTÓRICO!"), causa, "Importação cancelada!"}));
    // The rows read before the bad one are undone with it.
    EXPECT_EQ(Valor("select count(*) from EMPREGADOR where ID_EMPREGADOR in (10, 20)"), "0");
    EXPECT_EQ(Valor("select count(*) from EMPREGADO where MATRICULA in (101, 102, 201)"), "0");
    EXPECT_EQ(Valor("select count(*) from ALTERACAO_SALARIAL where SALARIO < 0"), "0");
    EXPECT_TRUE(f->btnImportar->isEnabled());
}

namespace {

// The complete export with line `numero` (from 1) written as `texto`.
// The complete export with lines written otherwise (number, from 1 -> text).
void GravaExportacaoComLinhas(const QMap<int, QString>& trocadas)
{
    QStringList linhas =
        QString::fromUtf8(LeArquivo(PastaFontes() + "tests/import/dados/exportacao_completa.txt")).split(u'\n');
    for (auto t = trocadas.cbegin(); t != trocadas.cend(); ++t) {
        ASSERT_LT(t.key() - 1, linhas.size());
        linhas[t.key() - 1] = t.value();
    }
    GravaArquivo(PastaWorkspace + "larivesco.txt", linhas.join(u'\n').toUtf8());
}

void GravaExportacaoCom(int numero, const QString& texto) { GravaExportacaoComLinhas({{numero, texto}}); }

// A line of the complete export written otherwise, and why the import refuses it.
struct LinhaRecusada {
    int linha;
    const char* texto;
    const char* secao;
    const char* causa;
};

} // namespace

// Imports the complete export with the line written as `c` says: the import is
// cancelled with the section's message, the line, field and text, and nothing is
// kept, not even the rows read before it.
void ImportarEmpregadoLarivesco::ConfereRecusa(const LinhaRecusada& c)
{
    SCOPED_TRACE(c.texto);
    SeamTeste().chamadas.clear();
    GravaExportacaoCom(c.linha, QString::fromUtf8(c.texto));
    f->btnImportarClick();
    const QString falha = QStringLiteral("Erro ao importar %1!").arg(QString::fromUtf8(c.secao));
    const QString causa = QStringLiteral("Linha %1: %2").arg(c.linha).arg(QString::fromUtf8(c.causa));
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{falha + u'\n' + causa});
    EXPECT_EQ(Log().mid(Log().size() - 3), QStringList({falha, causa, "Importação cancelada!"}));
    EXPECT_EQ(Valor("select (select count(*) from EMPREGADO) || ';' || (select count(*) from ALTERACAO_SALARIAL) || "
                    "';' || (select count(*) from FALTA) || ';' || (select count(*) from GPS) || ';' || "
                    "(select count(*) from SALARIO) || ';' || (select count(*) from LINHA_IMPORTACAO) from RDB$DATABASE"),
              "0;0;0;0;0;0");
}

// Text where the file should hold an amount, hours or a count, and a number below
// zero where none can be, stop the whole import at that line: nothing is kept, not
// even the rows read before it, and the message names line, field and what it holds.
TEST_F(ImportarEmpregadoLarivesco, ValorQueNaoENumeroOuNegativoCancelaAImportacao)
{
    const LinhaRecusada casos[] = {
        // Text: the salary of 02/2022 would be stored as 0 and the payroll would pay the current one.
        {11, "101|01/02/2022|2022|2|mil reais", "HISTÓRICO", "o campo 5 (\"mil reais\") não é um número."},
        {7, "101|10|Rosa Silva|02/05/1980|Feminino|Casada|Rua A, 10|Centro|São Paulo|SP|01310-100||12345;001;sp|"
            "111.444.777-35|01/02/2022|um|1518,00||6|||12345678901|45||01/02/2022|||Ana Silva||||07|44|||1||||||||",
         "EMPREGADO", "o campo 16 (\"um\") não é um número inteiro."},
        {36, "101|2024|3|1|84,72|105,90|15/04/2024|15/04/2024|0|190,62|zero", "PAGAMENTO GPS",
         "o campo 11 (\"zero\") não é um número."},
        {48, "101|05/03/2024|D|N|Terça|2024|3|5|1|25|6,90|50|0|duas|0|20,70|4,97|1", "HORA EXTRA",
         "o campo 14 (\"duas\") não é um número."},
        // Below zero: the past guides and payslips, and the month's holidays that
        // enter the paid rest.
        {33, "101|2024|3|1|||-84,72|105,90", "GPS", "o campo 7 (INSS do empregador) não pode ser negativo (\"-84,72\")."},
        {36, "101|2024|3|1|-84,72|105,90|15/04/2024|15/04/2024|0|190,62|0", "PAGAMENTO GPS",
         "o campo 5 (INSS do empregador) não pode ser negativo (\"-84,72\")."},
        {61, "101|2024|3|1|-1518,00|1518,00|1518,00|0|113,85|121,44|12,14|121,44|48,58|0|07/04/2024|07/04/2024|"
             "07/04/2024|15/04/2024|0",
         "SIMPLES", "o campo 5 (VR_BASE_INSS) não pode ser negativo (\"-1518,00\")."},
        {40, "101|2024|4|-1518,00|150,00|0|0|113,85|0|0|0|0|0|0|0|50,00|0|0|0|0|0|0|0|0|0|0|0|1668,00|1554,15|1668,00|"
             "0|0|0|0|0|0|0|1518,00|0|0|0|0|133,44|30|0|0|0|8|0|0|0|0",
         "PAGAMENTO SALÁRIO", "o campo 4 não pode ser negativo (\"-1518,00\")."},
        {40, "101|2024|4|1518,00|150,00|0|0|113,85|0|0|0|0|0|0|0|50,00|0|0|0|0|0|0|0|0|0|0|0|1668,00|-1554,15|1668,00|"
             "0|0|0|0|0|0|0|1518,00|0|0|0|0|133,44|30|0|0|0|8|0|0|0|0",
         "PAGAMENTO SALÁRIO", "o campo 29 não pode ser negativo (\"-1554,15\")."},
        {38, "101|2024|1|1|20/01/2024|08/02/2024|01/02/2022|31/01/2023|-1000,00|333,33|0|0|25,00|0|0|110,00|80,00|0|0|"
             "0|0|0|0|0|0|0|0|0|1333,33|1223,33|1333,33|0|0|0|0|0||||1|106,67|8|0|0|0|44",
         "PAGAMENTO FÉRIAS", "o campo 9 não pode ser negativo (\"-1000,00\")."},
        {43, "101|2023|11|12|-606,00|1212,00|0|7,5|8|90,90|97,36|||||||||||8|1", "PAGAMENTO DÉCIMO",
         "o campo 5 não pode ser negativo (\"-606,00\")."},
        {46, "201|02Dispensa sem justa causa|14/02/2024|15/03/2024|0|-353,00|0|0|235,33|78,44|706,00|0|0|26,47|52,95|0|"
             "0|0|80,00|0|0|0|0|63,68|112,96|0|0|0|1412,00|0|0|3|9|30|15|SJ2|0|0|0||0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|"
             "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|8|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|Empregador",
         "RESCISÃO", "o campo 6 não pode ser negativo (\"-353,00\")."},
        {48, "101|05/03/2024|D|N|Terça|2024|3|5|-1|25|6,90|50|0|2|0|20,70|4,97|1", "HORA EXTRA",
         "o campo 9 (QT_FERIADOS_MES) não pode ser negativo (\"-1\")."},
    };
    for (const LinhaRecusada& c : casos) ConfereRecusa(c);

    // Empty amounts read as 0 where the file leaves them so, and a balance of hours
    // below zero is a balance: the file as it is imports whole.
    SeamTeste().chamadas.clear();
    GravaArquivo(PastaWorkspace + "larivesco.txt",
                 LeArquivo(PastaFontes() + "tests/import/dados/exportacao_completa.txt"));
    f->btnImportarClick();
    EXPECT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    EXPECT_EQ(Valor("select SALARIO from ALTERACAO_SALARIAL where MATRICULA = 101 and DT_ALTERACAO = '01.02.2022'"),
              "1212");
    EXPECT_EQ(Valor("select SALDO_HORAS_1 from PONTO where MATRICULA = 101"), "-0,08");
}

// A date that is no date of the calendar, a key date left empty, a year, month or
// day out of its range and a salary change to nothing stop the whole import at that
// line: the message names line, field and what it holds, and nothing is written.
TEST_F(ImportarEmpregadoLarivesco, DataAnoMesOuSalarioQueNaoSeLeCancelaAImportacao)
{
    const LinhaRecusada casos[] = {
        // A date that is no date, where the row may leave the field empty: it was stored empty.
        {7, "101|10|Rosa Silva|02/05/1980|Feminino|Casada|Rua A, 10|Centro|São Paulo|SP|01310-100||12345;001;sp|"
             "111.444.777-35|01/02/2022|1|1518,00||6|||12345678901|45||31/02/2022|||Ana Silva||||07|44|||1||||||||",
         "EMPREGADO", "o campo 25 (\"31/02/2022\") não é uma data."},
        {9, "201|20|Clara Nunes|15/07/1975|Feminino|Viúva|Rua B, 20|Jardim|Campinas|SP|13010-000|||"
             "333.444.555-60|01/06/2020||1412,00|abc|||||90||01/06/2020|||||||09|||||Sábado|||||||",
         "EMPREGADO", "o campo 18 (\"abc\") não é uma data."},
        {8, "102|10|Joana Souza|10/13/1990|Feminino|Solteira|Rua A, 10|Centro|São Paulo|SP|01310-100||"
             "23456;002;SP|222.333.444-05|01/03/2023||1412,00||6||||90||01/03/2023|||||||05|40|||||||||||",
         "EMPREGADO", "o campo 4 (\"10/13/1990\") não é uma data."},
        // An impossible admission left the employee without one, and the 13th salary refused.
        {8, "102|10|Joana Souza|10/10/1990|Feminino|Solteira|Rua A, 10|Centro|São Paulo|SP|01310-100||"
             "23456;002;SP|222.333.444-05|31/02/2023||1412,00||6||||90||01/03/2023|||||||05|40|||||||||||",
         "EMPREGADO", "o campo 15 (\"31/02/2023\") não é uma data."},
        {17, "102|01/04/2024|31/02/2024|2024|4|2024|8|151|30/03/2024|30/08/2024",
         "LICENÇA-MATERNIDADE", "o campo 3 (\"31/02/2024\") não é uma data."},
        {36, "101|2024|3|1|84,72|105,90|abc|15/04/2024|0|190,62|0",
         "PAGAMENTO GPS", "o campo 7 (\"abc\") não é uma data."},
        {50, "201|Empregador|Trabalhado|Dispensa sem justa causa|32/01/2024|30|14/03/2024|30|30|14/03/2024|3|"
             "15/03/2024|Campinas, 14 de fevereiro de 2024",
         "AVISO PRÉVIO", "o campo 5 (\"32/01/2024\") não é uma data."},
        {59, "101|04/03/2024|Segunda|Normal|0|1|1|0|0|0|50|100|20|31/02/2025|Pendente|01/03/2024",
         "BANCO HORAS", "o campo 14 (\"31/02/2025\") não é uma data."},
        {63, "101|1|Filho(a)|Pedro Silva|10/10/2015|12345678909|S|S|21|14|abc|10/10/2029",
         "DEPENDENTE", "o campo 11 (\"abc\") não é uma data."},
        // A date that keys the row, empty or no date: the engine refused it without naming the field.
        {25, "101|31/02/2024||||||0|",
         "REGISTRO FALTAS", "o campo 2 (\"31/02/2024\") não é uma data."},
        {23, "201||20/09/2023|2023|9|2023|9",
         "AUXÍLIO-DOENÇA", "o campo 2 está vazio e devia trazer uma data."},
        {48, "101||D|N|Terça|2024|3|5|1|25|6,90|50|0|2|0|20,70|4,97|1",
         "HORA EXTRA", "o campo 2 está vazio e devia trazer uma data."},
        {57, "101|abc|Segunda|Normal|2024|3|4|08:00|12:00|13:00|17:00|08:05|12:00|13:00|18:00|4|4|3,92|5|-0,08|1|"
             "1|0|0|0|50|100|20|Pendente",
         "PONTO", "o campo 2 (\"abc\") não é uma data."},
        {65, "201|21||28/04/2023|2023|4|2023|4|Licença não remunerada",
         "LICENÇA", "o campo 3 está vazio e devia trazer uma data."},
        {67, "201|31/06/2023|Retorno da licença",
         "PERÍODO AQUISITIVO", "o campo 2 (\"31/06/2023\") não é uma data."},
        // A year, month or day out of its range: a guide or payslip of year -5.
        {33, "101|-5|3|1|||84,72|105,90",
         "GPS", "o campo 2 (\"-5\") não é um ano (de 1900 a 2100)."},
        {40, "101|-5|4|1518,00|150,00|0|0|113,85|0|0|0|0|0|0|0|50,00|0|0|0|0|0|0|0|0|0|0|0|1668,00|1554,15|"
             "1668,00|0|0|0|0|0|0|0|1518,00|0|0|0|0|133,44|30|0|0|0|8|0|0|0|0",
         "PAGAMENTO SALÁRIO", "o campo 2 (\"-5\") não é um ano (de 1900 a 2100)."},
        {11, "101|01/02/2022|2022|13|1212,00",
         "HISTÓRICO", "o campo 4 (\"13\") não é um mês (de 1 a 12)."},
        {61, "101|2024|0|1|1518,00|1518,00|1518,00|0|113,85|121,44|12,14|121,44|48,58|0|07/04/2024|07/04/2024|"
             "07/04/2024|15/04/2024|0",
         "SIMPLES", "o campo 3 (\"0\") não é um mês (de 1 a 12)."},
        {55, "102|24|3|5|1|25|6,42|20|10|10|12,84|2,57|1",
         "ADICIONAL NOTURNO", "o campo 2 (\"24\") não é um ano (de 1900 a 2100)."},
        {57, "101|04/03/2024|Segunda|Normal|2024|3|32|08:00|12:00|13:00|17:00|08:05|12:00|13:00|18:00|4|4|3,92|5|"
             "-0,08|1|1|0|0|0|50|100|20|Pendente",
         "PONTO", "o campo 7 (\"32\") não é um dia do mês (de 1 a 31)."},
        // A salary change to nothing: the payroll would pay the current salary for that month.
        {11, "101|01/02/2022|2022|2|",
         "HISTÓRICO", "o campo 5 (salário) está vazio."},
        {12, "101|15/01/2024|2024|1|0,00",
         "HISTÓRICO", "o campo 5 (salário) não pode ser zero (\"0,00\")."},
    };
    for (const LinhaRecusada& c : casos) ConfereRecusa(c);
}

// Every date of the file is held to the dates the registers accept, keys included,
// and a period that ends before it starts is refused: the whole import is
// cancelled, naming line, field and text, and nothing is written.
TEST_F(ImportarEmpregadoLarivesco, DataForaDosCadastrosOuFimAntesDoInicioCancelaAImportacao)
{
    const LinhaRecusada casos[] = {
        // Years 1899 and 3000, where a register refuses them: the employee's dates...
        {7, "101|10|Rosa Silva|02/05/1980|Feminino|Casada|Rua A, 10|Centro|São Paulo|SP|01310-100||12345;001;sp|"
            "111.444.777-35|01/01/3000|1|1518,00||6|||12345678901|45||01/02/2022|||Ana Silva||||07|44|||1||||||||",
         "EMPREGADO", "o campo 15 (\"01/01/3000\") não é uma data de 01/01/1900 a 31/12/2100."},
        {9, "201|20|Clara Nunes|15/07/1975|Feminino|Viúva|Rua B, 20|Jardim|Campinas|SP|13010-000|||"
            "333.444.555-60|01/06/2020||1412,00|01/01/1899|||||90||01/06/2020|||||||09|||||Sábado|||||||",
         "EMPREGADO", "o campo 18 (\"01/01/1899\") não é uma data de 01/01/1900 a 31/12/2100."},
        {7, "101|10|Rosa Silva|02/05/1980|Feminino|Casada|Rua A, 10|Centro|São Paulo|SP|01310-100||12345;001;sp|"
            "111.444.777-35|01/02/2022|1|1518,00||6|||12345678901|45||01/01/2999|||Ana Silva||||07|44|||1||||||||",
         "EMPREGADO", "o campo 25 (\"01/01/2999\") não é uma data de 01/01/1900 a 31/12/2100."},
        // ... the keys of the events, time cards and leaves ...
        {11, "101|01/02/1899|2022|2|1212,00", "HISTÓRICO",
         "o campo 2 (\"01/02/1899\") não é uma data de 01/01/1900 a 31/12/2100."},
        {17, "102|01/04/3000|29/08/3000|2024|4|2024|8|151|30/03/2024|30/08/2024", "LICENÇA-MATERNIDADE",
         "o campo 2 (\"01/04/3000\") não é uma data de 01/01/1900 a 31/12/2100."},
        {19, "101|05/02/3000|4,40|x", "VALE-TRANSPORTE",
         "o campo 2 (\"05/02/3000\") não é uma data de 01/01/1900 a 31/12/2100."},
        {23, "201|02/09/2023|20/09/3000|2023|9|2023|9", "AUXÍLIO-DOENÇA",
         "o campo 3 (\"20/09/3000\") não é uma data de 01/01/1900 a 31/12/2100."},
        {25, "101|12/03/1899||||||0|", "REGISTRO FALTAS",
         "o campo 2 (\"12/03/1899\") não é uma data de 01/01/1900 a 31/12/2100."},
        {29, "05/04/3000||101|150,00|C|Gratificação|s|n|s", "REGISTRO FINANCEIRO",
         "o campo 1 (\"05/04/3000\") não é uma data de 01/01/1900 a 31/12/2100."},
        {48, "101|05/03/3000|D|N|Terça|2024|3|5|1|25|6,90|50|0|2|0|20,70|4,97|1", "HORA EXTRA",
         "o campo 2 (\"05/03/3000\") não é uma data de 01/01/1900 a 31/12/2100."},
        {57, "101|04/03/1899|Segunda|Normal|2024|3|4|08:00|12:00|13:00|17:00|08:05|12:00|13:00|18:00|4|4|3,92|5|"
             "-0,08|1|1|0|0|0|50|100|20|Pendente",
         "PONTO", "o campo 2 (\"04/03/1899\") não é uma data de 01/01/1900 a 31/12/2100."},
        {65, "201|21|03/04/3000|28/04/3000|2023|4|2023|4|Licença não remunerada", "LICENÇA",
         "o campo 3 (\"03/04/3000\") não é uma data de 01/01/1900 a 31/12/2100."},
        {67, "201|01/06/1899|Retorno da licença", "PERÍODO AQUISITIVO",
         "o campo 2 (\"01/06/1899\") não é uma data de 01/01/1900 a 31/12/2100."},
        // ... and the dates of payments, guides and notices.
        {36, "101|2024|3|1|84,72|105,90|15/04/3000|15/04/2024|0|190,62|0", "PAGAMENTO GPS",
         "o campo 7 (\"15/04/3000\") não é uma data de 01/01/1900 a 31/12/2100."},
        {38, "101|2024|1|1|20/01/2024|08/02/2024|01/02/1899|31/01/2023|1000,00|333,33|0|0|25,00|0|0|110,00|80,00|0|0|"
             "0|0|0|0|0|0|0|0|0|1333,33|1223,33|1333,33|0|0|0|0|0||||1|106,67|8|0|0|0|44",
         "PAGAMENTO FÉRIAS", "o campo 7 (\"01/02/1899\") não é uma data de 01/01/1900 a 31/12/2100."},
        {50, "201|Empregador|Trabalhado|Dispensa sem justa causa|14/02/2024|30|14/03/3000|30|30|14/03/2024|3|"
             "15/03/2024|Campinas, 14 de fevereiro de 2024",
         "AVISO PRÉVIO", "o campo 7 (\"14/03/3000\") não é uma data de 01/01/1900 a 31/12/2100."},
        {61, "101|2024|3|1|1518,00|1518,00|1518,00|0|113,85|121,44|12,14|121,44|48,58|0|07/04/3000|07/04/2024|"
             "07/04/2024|15/04/2024|0",
         "SIMPLES", "o campo 15 (\"07/04/3000\") não é uma data de 01/01/1900 a 31/12/2100."},
        {63, "101|1|Filho(a)|Pedro Silva|10/10/1899|12345678909|S|S|21|14|10/10/2036|10/10/2029", "DEPENDENTE",
         "o campo 5 (\"10/10/1899\") não é uma data de 01/01/1900 a 31/12/2100."},
        // An end before its start.
        {9, "201|20|Clara Nunes|15/07/1975|Feminino|Viúva|Rua B, 20|Jardim|Campinas|SP|13010-000|||"
            "333.444.555-60|01/06/2020||1412,00|15/03/2019|||||90||01/06/2020|||||||09|||||Sábado|||||||",
         "EMPREGADO",
         "o campo 18 (data de demissão, \"15/03/2019\") é anterior ao campo 15 (data de admissão, \"01/06/2020\")."},
        {17, "102|01/04/2024|29/03/2024|2024|4|2024|3|151|30/03/2024|30/08/2024", "LICENÇA-MATERNIDADE",
         "o campo 3 (fim, \"29/03/2024\") é anterior ao campo 2 (início, \"01/04/2024\")."},
        {23, "201|02/09/2023|01/09/2023|2023|9|2023|9", "AUXÍLIO-DOENÇA",
         "o campo 3 (fim, \"01/09/2023\") é anterior ao campo 2 (início, \"02/09/2023\")."},
        {65, "201|21|03/04/2023|28/03/2023|2023|4|2023|3|Licença não remunerada", "LICENÇA",
         "o campo 4 (DT_FIM, \"28/03/2023\") é anterior ao campo 3 (DT_INICIO, \"03/04/2023\")."},
        {38, "101|2024|1|1|20/01/2024|19/01/2024|01/02/2022|31/01/2023|1000,00|333,33|0|0|25,00|0|0|110,00|80,00|0|0|"
             "0|0|0|0|0|0|0|0|0|1333,33|1223,33|1333,33|0|0|0|0|0||||1|106,67|8|0|0|0|44",
         "PAGAMENTO FÉRIAS",
         "o campo 6 (fim das férias, \"19/01/2024\") é anterior ao campo 5 (início das férias, \"20/01/2024\")."},
        {46, "201|02Dispensa sem justa causa|14/02/2024|13/02/2024|0|353,00|0|0|235,33|78,44|706,00|0|0|26,47|52,95|0|"
             "0|0|80,00|0|0|0|0|63,68|112,96|0|0|0|1412,00|0|0|3|9|30|15|SJ2|0|0|0||0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|"
             "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|8|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|Empregador",
         "RESCISÃO",
         "o campo 4 (data da rescisão, \"13/02/2024\") é anterior ao campo 3 (data do aviso prévio, \"14/02/2024\")."},
        {50, "201|Empregador|Trabalhado|Dispensa sem justa causa|14/02/2024|30|13/02/2024|30|30|14/03/2024|3|"
             "15/03/2024|Campinas, 14 de fevereiro de 2024",
         "AVISO PRÉVIO", "o campo 7 (DT_FIM, \"13/02/2024\") é anterior ao campo 5 (DT_INICIO, \"14/02/2024\")."},
        {59, "101|04/03/2024|Segunda|Normal|0|1|1|0|0|0|50|100|20|03/03/2024|Pendente|01/03/2024", "BANCO HORAS",
         "o campo 14 (DT_VENCIMENTO, \"03/03/2024\") é anterior ao campo 2 (DATA, \"04/03/2024\")."},
        {63, "101|1|Filho(a)|Pedro Silva|10/10/2015|12345678909|S|S|21|14|10/10/2014|10/10/2029", "DEPENDENTE",
         "o campo 11 (DT_LIMITE_IR, \"10/10/2014\") é anterior ao campo 5 (DT_NASCIMENTO, \"10/10/2015\")."},
    };
    for (const LinhaRecusada& c : casos) ConfereRecusa(c);
}

// The 13th's day counts and avos are those of the leaves and absences the same
// file brings, wherever their sections stand in it: one import gives what two
// would. Joana (102), admitted 01/03/2023, on maternity leave from 01/10/2023;
// Rosa (101) on unpaid leave in July 2023, in the leaves' section, which comes
// after the 13th's.
TEST_F(ImportarEmpregadoLarivesco, MesesDoDecimoContamAsLicencasDoProprioArquivo)
{
    QStringList linhas =
        QString::fromUtf8(LeArquivo(PastaFontes() + "tests/import/dados/exportacao_completa.txt")).split(u'\n');
    ASSERT_TRUE(linhas[16].startsWith("102|01/04/2024|"));
    ASSERT_TRUE(linhas[64].startsWith("201|21|"));
    linhas[16] = "102|01/10/2023|28/01/2024|2023|10|2024|1|120|01/10/2023|28/06/2024";
    linhas[64] += "\n101|21|01/07/2023|31/07/2023|2023|7|2023|7|Licença não remunerada";
    GravaArquivo(PastaWorkspace + "larivesco.txt", linhas.join(u'\n').toUtf8());
    const QString decimos =
        "select list(t, ', ') from (select MATRICULA || '/' || ID_PARCELA || ': ' || QT_DIAS_TRABALHADOS || ' ' || "
        "QT_DIAS_LICENCA_MATERNIDADE || ' ' || QT_FALTAS || ' ' || QT_AVOS as t from DECIMO where ANO = 2023 "
        "order by MATRICULA, ID_PARCELA)";
    // Rosa: the whole of 2023 less July. Joana: March to December, less October
    // to December on leave (31 + 30 + 31 days).
    const QString esperado = "101/1: 365 0 0 11, 101/2: 365 0 0 11, 102/1: 306 92 0 7";
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_EQ(Valor(decimos), esperado);
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_EQ(Valor(decimos), esperado);
}

// ------------------------------------------------------------ importing again

namespace {

// Ticks the day in "Justificar Faltas e Atrasos" for Rosa Silva (101) and confirms
// it with the text, as the user does.
void JustificaFaltaDaRosa(const QString& dia, const QString& justificativa)
{
    std::unique_ptr<TfJustificarFalta> j(TfzForm::Cria<TfJustificarFalta>());
    j->edMatricula->setText("101");
    j->edNome->setText("Rosa Silva");
    j->DtInicial = "01/03/2024";
    j->DtFinal = "31/03/2024";
    j->Show();
    QCoreApplication::processEvents();
    const auto achados = j->chkListFaltas->findItems(dia, Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1) << dia.toStdString();
    achados[0]->setCheckState(Qt::Checked);
    j->edJustificativa->setText(justificativa);
    j->btnConfirmarClick();
}

// A row of each section that keeps its rows: what the file brings, what the user
// makes of it, and what the file brings later on its line.
struct CorrecaoDaSecao {
    const char* secao;
    const char* valor;       // the value the user changes, read back
    const char* correcao;    // how the user changes it; nullptr: in its window (CorrigeComoOUsuario)
    const char* doArquivo;   // the value the file gives
    const char* doUsuario;   // the user's
    int linha;               // the line of the file
    const char* diferenca;   // the log's words for the user's row against the file
    const char* novaLinha;   // the line as the file brings it later
    const char* mudanca;     // the log's words for that change
    const char* novo;        // the value it gives
};

const CorrecaoDaSecao kCorrecoes[] = {
    {"HISTORICO", "select SALARIO from ALTERACAO_SALARIAL where MATRICULA = 101 and DT_ALTERACAO = '01.01.2024'",
     "update ALTERACAO_SALARIAL set SALARIO = 1600 where MATRICULA = 101 and DT_ALTERACAO = '01.01.2024'", "1518",
     "1600", 12, "campo 5: \"1600\" neste sistema, \"1518\" no arquivo", "101|15/01/2024|2024|1|1550,00",
     "campo 5: \"1518,00\" passou a \"1550,00\"", "1550"},
    // The term of 120 days, with the end the register works out from it.
    {"LICENCA_MATERNIDADE", "select PRAZO || ';' || DT_FIM from LICENCA_MATERNIDADE where MATRICULA = 102",
     "update LICENCA_MATERNIDADE set PRAZO = 120, DT_FIM = '29.07.2024', MES_FIM = 7 where MATRICULA = 102",
     "151;2024-08-29", "120;2024-07-29", 17,
     "campo 3: \"29/07/2024\" neste sistema, \"29/08/2024\" no arquivo; campo 7: \"7\" neste sistema, \"8\" no "
     "arquivo; campo 8: \"120\" neste sistema, \"151\" no arquivo",
     "102|01/04/2024|28/08/2024|2024|4|2024|8|150|30/03/2024|30/08/2024",
     "campo 3: \"29/08/2024\" passou a \"28/08/2024\"; campo 8: \"151\" passou a \"150\"", "150;2024-08-28"},
    {"VALE_TRANSPORTE", "select VR_UNITARIO from VALE_TRANSPORTE where MATRICULA = 101 and ID_MOVIMENTO = 1", nullptr,
     "4,4", "4,8", 19, "campo 3: \"4,8\" neste sistema, \"4,4\" no arquivo", "101|05/02/2024|5,00|x",
     "campo 3: \"4,40\" passou a \"5,00\"", "5"},
    {"AUXILIO_DOENCA", "select DT_FIM from AUXILIO_DOENCA where MATRICULA = 201",
     "update AUXILIO_DOENCA set DT_FIM = '25.09.2023' where MATRICULA = 201", "20/09/2023", "25/09/2023", 23,
     "campo 3: \"25/09/2023\" neste sistema, \"20/09/2023\" no arquivo", "201|02/09/2023|22/09/2023|2023|9|2023|9",
     "campo 3: \"20/09/2023\" passou a \"22/09/2023\"", "22/09/2023"},
    // Justified in "Justificar Faltas e Atrasos".
    {"REGISTRO_FALTAS",
     "select IC_JUSTIFICATIVA || ';' || coalesce(JUSTIFICATIVA, '') from FALTA where MATRICULA = 101 "
     "and DATA = '12.03.2024'",
     nullptr, "N;", "S;Atestado médico", 25,
     "campo 3: \"S\" neste sistema, \"N\" no arquivo; campo 4: \"Atestado médico\" neste sistema, \"\" no arquivo",
     "101|12/03/2024|x|Atestado||||0|", "campo 3: \"\" passou a \"x\"; campo 4: \"\" passou a \"Atestado\"",
     "S;Atestado"},
    {"REGISTRO_FINANCEIRO",
     "select trim(HISTORICO) || ';' || cast(VR_MOVIMENTO as numeric(18, 2)) from MOVIMENTO where MATRICULA = 101 "
     "and ID_MOVIMENTO = 1",
     nullptr, "Gratificação;150.00", "Gratificação de Páscoa;150.00", 29,
     "campo 6: \"Gratificação de Páscoa\" neste sistema, \"Gratificação\" no arquivo",
     "05/04/2024||101|180,00|C|Gratificação|s|n|s", "campo 4: \"150,00\" passou a \"180,00\"", "Gratificação;180.00"},
    {"HORA_EXTRA", "select PC_ADICIONAL from HORA_EXTRA where MATRICULA = 101",
     "update HORA_EXTRA set PC_ADICIONAL = 100 where MATRICULA = 101", "50", "100", 48,
     "campo 12: \"100\" neste sistema, \"50\" no arquivo",
     "101|05/03/2024|D|N|Terça|2024|3|5|1|25|6,90|60|0|2|0|20,70|4,97|1", "campo 12: \"50\" passou a \"60\"", "60"},
    {"AVISO_PREVIO", "select DT_INICIO from AVISO_PREVIO where MATRICULA = 201",
     "update AVISO_PREVIO set DT_INICIO = '15.02.2024' where MATRICULA = 201", "14/02/2024", "15/02/2024", 50,
     "campo 5: \"15/02/2024\" neste sistema, \"14/02/2024\" no arquivo",
     "201|Empregador|Trabalhado|Dispensa sem justa causa|13/02/2024|30|14/03/2024|30|30|14/03/2024|3|15/03/2024|"
     "Campinas, 14 de fevereiro de 2024",
     "campo 5: \"14/02/2024\" passou a \"13/02/2024\"", "13/02/2024"},
    {"JORNADA", "select SAI_1 from JORNADA where MATRICULA = 101 and DIA_SEMANA = 'Sábado'",
     "update JORNADA set SAI_1 = '13:00' where MATRICULA = 101 and DIA_SEMANA = 'Sábado'", "12:00", "13:00", 53,
     "campo 3: \"13:00\" neste sistema, \"12:00\" no arquivo", "101|Sábado|08:00;11:00",
     "campo 3: \"08:00;12:00\" passou a \"08:00;11:00\"", "11:00"},
    {"ADICIONAL_NOTURNO", "select VR_ADICIONAL from ADICIONAL_NOTURNO where MATRICULA = 102",
     "update ADICIONAL_NOTURNO set VR_ADICIONAL = 13 where MATRICULA = 102", "12,84", "13", 55,
     "campo 11: \"13\" neste sistema, \"12,84\" no arquivo", "102|2024|3|5|1|25|6,42|20|10|10|12,90|2,57|1",
     "campo 11: \"12,84\" passou a \"12,90\"", "12,9"},
    {"PONTO", "select ENT_REG_1 from PONTO where MATRICULA = 101",
     "update PONTO set ENT_REG_1 = '08:00' where MATRICULA = 101", "08:05", "08:00", 57,
     "campo 12: \"08:00\" neste sistema, \"08:05\" no arquivo",
     "101|04/03/2024|Segunda|Normal|2024|3|4|08:00|12:00|13:00|17:00|08:10|12:00|13:00|18:00|4|4|3,92|5|-0,08|1|1|"
     "0|0|0|50|100|20|Pendente",
     "campo 12: \"08:05\" passou a \"08:10\"", "08:10"},
    {"BANCO_HORAS", "select trim(SITUACAO) from BANCO_HORAS where MATRICULA = 101",
     "update BANCO_HORAS set SITUACAO = 'Compensado' where MATRICULA = 101", "Pendente", "Compensado", 59,
     "campo 15: \"Compensado\" neste sistema, \"Pendente\" no arquivo",
     "101|04/03/2024|Segunda|Normal|0|1|1|0|0|0|50|100|20|04/03/2025|Vencido|01/03/2024",
     "campo 15: \"Pendente\" passou a \"Vencido\"", "Vencido"},
    {"DEPENDENTE", "select trim(NOME) from DEPENDENTE where MATRICULA = 101",
     "update DEPENDENTE set NOME = 'Pedro S. Silva' where MATRICULA = 101", "Pedro Silva", "Pedro S. Silva", 63,
     "campo 4: \"Pedro S. Silva\" neste sistema, \"Pedro Silva\" no arquivo",
     "101|1|Filho(a)|Pedro Souza Silva|10/10/2015|12345678909|S|S|21|14|10/10/2036|10/10/2029",
     "campo 4: \"Pedro Silva\" passou a \"Pedro Souza Silva\"", "Pedro Souza Silva"},
    {"LICENCA", "select trim(OBSERVACAO) from LICENCA where MATRICULA = 201",
     "update LICENCA set OBSERVACAO = 'Corrigida' where MATRICULA = 201", "Licença não remunerada", "Corrigida", 65,
     "campo 9: \"Corrigida\" neste sistema, \"Licença não remunerada\" no arquivo",
     "201|21|03/04/2023|28/04/2023|2023|4|2023|4|Licença sem vencimentos",
     "campo 9: \"Licença não remunerada\" passou a \"Licença sem vencimentos\"", "Licença sem vencimentos"},
    {"PERIODO_AQUISITIVO", "select trim(MOTIVO) from PERIODO_AQUISITIVO where MATRICULA = 201",
     "update PERIODO_AQUISITIVO set MOTIVO = 'Retorno corrigido' where MATRICULA = 201", "Retorno da licença",
     "Retorno corrigido", 67, "campo 3: \"Retorno corrigido\" neste sistema, \"Retorno da licença\" no arquivo",
     "201|01/06/2023|Volta da licença", "campo 3: \"Retorno da licença\" passou a \"Volta da licença\"",
     "Volta da licença"},
};

QString LinhaMudada(const CorrecaoDaSecao& c)
{
    return QStringLiteral("Linha %1: a linha mudou no arquivo desde a importação anterior (%2); o registro foi "
                          "atualizado com os dados do arquivo.")
        .arg(c.linha)
        .arg(QString::fromUtf8(c.mudanca));
}

QString RegistroMantido(const CorrecaoDaSecao& c)
{
    return QStringLiteral("Linha %1: o registro gravado difere do arquivo (%2) e foi mantido como está neste sistema.")
        .arg(c.linha)
        .arg(QString::fromUtf8(c.diferenca));
}

// The log's lines about single lines of the file ("Linha ...").
QStringList LinhasCitadas(const QStringList& log) { return log.filter(QRegularExpression("^Linha \\d+:")); }

// Each section's row holds the value `valor` of its case, and the log names the
// lines `citada` gives for the cases, in any order, and no other.
void ConfereSecoes(const QStringList& log, const char* CorrecaoDaSecao::*valor,
                   QString (*citada)(const CorrecaoDaSecao&))
{
    QStringList esperadas;
    for (const CorrecaoDaSecao& c : kCorrecoes) {
        EXPECT_EQ(Valor(c.valor), c.*valor) << c.secao;
        esperadas << citada(c);
    }
    QStringList citadas = LinhasCitadas(log);
    citadas.sort();
    esperadas.sort();
    EXPECT_EQ(citadas, esperadas);
}

} // namespace

void ImportarEmpregadoLarivesco::CorrigeComoOUsuario()
{
    for (const CorrecaoDaSecao& c : kCorrecoes)
        if (c.correcao) SQL(QString::fromUtf8(c.correcao));
    auto* vale = TfzForm::Cria<TfRegistrarValeTransporte>();
    Corrige(vale, {101, 1}, vale->edVrUnitario, "4,80");
    auto* movimento = TfzForm::Cria<TfRegistrarMovimentoFinanceiro>();
    Corrige(movimento, {101, 1}, movimento->edHistorico, "Gratificação de Páscoa", {kAbrilProcessado});
    JustificaFaltaDaRosa("12/03/2024", "Atestado médico");
}

// A row the user changed keeps the user's values when the same file is imported
// again, in every section that keeps its rows; a line the file changed since is
// written again, the file's word over the user's, and the log names the line and
// what changed in it.
TEST_F(ImportarEmpregadoLarivesco, CorrecaoDoUsuarioFicaEmCadaSecao)
{
    ImportaExportacaoCompleta();
    for (const CorrecaoDaSecao& c : kCorrecoes) EXPECT_EQ(Valor(c.valor), c.doArquivo) << c.secao;
    CorrigeComoOUsuario();
    for (const CorrecaoDaSecao& c : kCorrecoes) EXPECT_EQ(Valor(c.valor), c.doUsuario) << c.secao;

    ImportaExportacaoCompleta();
    for (const CorrecaoDaSecao& c : kCorrecoes) EXPECT_EQ(Valor(c.valor), c.doUsuario) << c.secao;
    EXPECT_EQ(LinhasCitadas(Log()), QStringList());

    QMap<int, QString> mudadas;
    for (const CorrecaoDaSecao& c : kCorrecoes) mudadas[c.linha] = QString::fromUtf8(c.novaLinha);
    GravaExportacaoComLinhas(mudadas);
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    ConfereSecoes(Log(), &CorrecaoDaSecao::novo, LinhaMudada);
    // Nothing doubled by the lines written again.
    EXPECT_EQ(Valor("select (select count(*) from VALE_TRANSPORTE) || ';' || (select count(*) from MOVIMENTO) || ';' "
                    "|| (select count(*) from ANALITICO) || ';' || (select count(*) from FALTA) from RDB$DATABASE"),
              "3;3;3;3");
    // April's line is the same in the file: its payslip stays as it was paid, its
    // lines adding up to its totals.
    EXPECT_EQ(ItemSalario(4, "3.094"), "1;150.00");

    // The same file once more: nothing to say, nothing written.
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_EQ(LinhasCitadas(Log()), QStringList());
    for (const CorrecaoDaSecao& c : kCorrecoes) EXPECT_EQ(Valor(c.valor), c.novo) << c.secao;
}

// Lines kept before the record held what each line held (a database of the
// previous version): the first import afterwards keeps the user's row where it
// differs from the file and names each such line in the log, then records what
// the file holds, so that the next import says nothing more.
TEST_F(ImportarEmpregadoLarivesco, LinhaGuardadaSemConteudoDeixaORegistroDoUsuario)
{
    ImportaExportacaoCompleta();
    CorrigeComoOUsuario();
    SQL("update LINHA_IMPORTACAO set CONTEUDO = null, ID_MOVIMENTO = null");

    ImportaExportacaoCompleta();
    ConfereSecoes(Log(), &CorrecaoDaSecao::doUsuario, RegistroMantido);
    // Every line recorded with what it held, vouchers and movements with their rows;
    // nothing doubled.
    EXPECT_EQ(Valor("select count(*) from LINHA_IMPORTACAO where CONTEUDO is null and TABELA not in "
                    "('SALARIO', 'DECIMO', 'FERIAS_X', 'RESCISAO')"),
              "0");
    EXPECT_EQ(Valor("select list(MATRICULA || ' ' || TABELA || ' ' || CHAVE || ': ' || ID_MOVIMENTO, ', ') from "
                    "(select * from LINHA_IMPORTACAO where TABELA in ('VALE_TRANSPORTE', 'MOVIMENTO') "
                    "order by MATRICULA, TABELA, CHAVE)"),
              "101 MOVIMENTO 2024-04-05 3.094 1: 1, 101 MOVIMENTO 2024-04-10 4.099 1: 2, "
              "101 VALE_TRANSPORTE 2024-02-05 1.008 1: 1, 101 VALE_TRANSPORTE 2024-02-06 1.008 1: 2, "
              "102 VALE_TRANSPORTE 2024-02-05 1.008 1: 1, 201 MOVIMENTO 2024-03-05 3.083 1: 1");
    EXPECT_EQ(Valor("select (select count(*) from VALE_TRANSPORTE) || ';' || (select count(*) from MOVIMENTO) "
                    "from RDB$DATABASE"),
              "3;3");

    ImportaExportacaoCompleta();
    EXPECT_EQ(LinhasCitadas(Log()), QStringList());
    for (const CorrecaoDaSecao& c : kCorrecoes) EXPECT_EQ(Valor(c.valor), c.doUsuario) << c.secao;
}

// The money of it: the absence of 12/03 justified in "Justificar Faltas e
// Atrasos" and the salary of January 2024 corrected from 1.518,00 to 1.600,00
// stay through a second import: "Processar Salários" 03/2024 pays the day at the
// corrected salary both times (1.600,00 + 20,70 + 4,97 of overtime, INSS 125,13,
// family allowance 62,04), where it paid 1.443,40 (the day discounted at 1.518,00).
TEST_F(ImportarEmpregadoLarivesco, FaltaJustificadaESalarioCorrigidoNaoVoltamNaFolha)
{
    ImportaExportacaoCompleta();
    JustificaFaltaDaRosa("12/03/2024", "Atestado médico");
    SQL("update ALTERACAO_SALARIAL set SALARIO = 1600 where MATRICULA = 101 and DT_ALTERACAO = '01.01.2024'");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        ProcessaSalarioDaRosa(EncodeDate(2024, 4, 10));
        EXPECT_EQ(ItemSalario(3, "1.001"), "1;1600.00");
        EXPECT_EQ(ItemSalario(3, "2.005"), "0;0.00");
        EXPECT_EQ(ItemSalario(3, "2.001"), "1;125.13");
        EXPECT_EQ(ItemSalario(3, "8.003"), "1;1562.58");
        ImportaExportacaoCompleta();
        EXPECT_EQ(Valor("select IC_JUSTIFICATIVA || ';' || JUSTIFICATIVA from FALTA where MATRICULA = 101 "
                        "and DATA = '12.03.2024'"),
                  "S;Atestado médico");
    }
}

// A voucher and a debit the user moved to another day are the lines they came
// from: a new line of the file on that day is another row, and is written.
TEST_F(ImportarEmpregadoLarivesco, NovaLinhaNoDiaDoRegistroMovidoEntra)
{
    ImportaExportacaoCompleta();
    auto* vale = TfzForm::Cria<TfRegistrarValeTransporte>();
    Corrige(vale, {101, 1}, vale->edData, "09/02/2024");
    auto* movimento = TfzForm::Cria<TfRegistrarMovimentoFinanceiro>();
    Corrige(movimento, {101, 2}, movimento->edDtPrimeiroMovimento, "11/04/2024", {kAbrilProcessado});
    const QString vales = "select list(ID_MOVIMENTO || ' ' || DATA || ' ' || cast(VR_UNITARIO as numeric(18, 2)), ', ') "
                          "from "
                          "(select * from VALE_TRANSPORTE where MATRICULA = 101 order by ID_MOVIMENTO)";
    const QString movimentos = "select list(ID_MOVIMENTO || ' ' || DT_PRIMEIRO_MOVIMENTO || ' ' || trim(ID_RUBRICA) || "
                               "' ' || cast(VR_MOVIMENTO as numeric(18, 2)), ', ') from (select * from MOVIMENTO where MATRICULA = 101 "
                               "order by ID_MOVIMENTO)";
    ASSERT_EQ(Valor(vales), "1 2024-02-09 4.40, 2 2024-02-06 4.40");
    ASSERT_EQ(Valor(movimentos), "1 2024-04-05 3.094 150.00, 2 2024-04-11 4.099 50.00");

    GravaExportacaoComLinhas({{20, "101|06/02/2024|4,40|x\n101|09/02/2024|4,40|x"},
                              {30, "10/04/2024||101|50,00|D|Adiantamento|N|N|N\n"
                                   "11/04/2024||101|70,00|D|Desconto|N|N|N"}});
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        f->btnImportarClick();
        ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
        EXPECT_EQ(Valor(vales), "1 2024-02-09 4.40, 2 2024-02-06 4.40, 3 2024-02-09 4.40");
        EXPECT_EQ(Valor(movimentos), "1 2024-04-05 3.094 150.00, 2 2024-04-11 4.099 50.00, 3 2024-04-11 4.099 70.00");
    }
    // April's line is the same in the file: its payslip discounts the debit it paid, not the new one.
    EXPECT_EQ(ItemSalario(4, "4.099"), "1;50.00");
}

// "Limpar tabelas antes de importar", ticked by itself when the employee field is
// left empty, asks before deleting: the imported employees by name and, apart, the
// payments processed here for them. No (the default) imports nothing.
TEST_F(ImportarEmpregadoLarivesco, LimparTabelasPerguntaAntesDeExcluirOProcessadoAqui)
{
    ImportaExportacaoCompleta();
    ProcessaSalarios(EncodeDate(2024, 6, 10), {"Rosa Silva", "Joana Souza"});
    const QString salarios = "select list(MATRICULA || ' ' || ANO || '/' || MES, ', ') from (select * from SALARIO "
                             "order by MATRICULA, ANO, MES)";
    ASSERT_EQ(Valor(salarios), "101 2024/4, 101 2024/5, 102 2024/3, 102 2024/5");
    f->edMatricula->clear();
    f->edMatriculaExit();
    ASSERT_TRUE(f->chkLimparTabelas->isChecked());

    const QString pergunta =
        "Limpar tabelas antes de importar exclui os 3 empregados importados (101 Rosa Silva, 102 Joana Souza e 201 "
        "Clara Nunes), com tudo o que está registrado para eles. Exclui também 2 empregadores importados sem "
        "empregados cadastrados neste sistema.\n\nSerão excluídos também 2 pagamentos processados neste sistema para "
        "eles (2 de salário), que o arquivo não traz de volta.\n\nExcluir e importar o arquivo?";
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrNo};
    f->btnImportarClick();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta});
    ASSERT_EQ(SeamTeste().chamadas.size(), 1u);
    EXPECT_EQ(SeamTeste().chamadas[0].padrao, plat::mbNo);
    EXPECT_EQ(Log().mid(2), QStringList({"Limpeza das tabelas não confirmada.", "Importação cancelada!"}));
    EXPECT_EQ(Valor(salarios), "101 2024/4, 101 2024/5, 102 2024/3, 102 2024/5");
    EXPECT_EQ(Valor("select count(*) from EMPREGADO"), "3");

    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    f->btnImportarClick();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta});
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_EQ(Log().value(2), "=> Limpando tabelas...");
    // Only the file's payments are back.
    EXPECT_EQ(Valor(salarios), "101 2024/4, 102 2024/3");
}

// An employee on open sick leave, as the sick-pay register keeps it (the end
// 31/12/9999, its year and month 9999 and 12) or with the end empty, is imported
// so, with every other row of the file; so is an open leave of the leaves' section,
// without an end and its year and month, as that register keeps it. Any other date
// keeps the registers' range.
TEST_F(ImportarEmpregadoLarivesco, AfastamentoEmAbertoEntraComoOCadastroGuarda)
{
    struct Caso {
        int linha;
        const char* texto;
        const char* registro;   // the row read back
        const char* esperado;
    };
    const char* auxilio = "select DT_INICIO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, MES_FIM from AUXILIO_DOENCA "
                          "where MATRICULA = 201";
    const char* licenca = "select DT_INICIO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, MES_FIM from LICENCA "
                          "where MATRICULA = 201";
    const Caso casos[] = {
        {23, "201|02/09/2023|31/12/9999|2023|9|9999|12", auxilio, "02/09/2023|31/12/9999|2023|9|9999|12"},
        {23, "201|02/09/2023||2023|9||", auxilio, "02/09/2023|31/12/9999|2023|9|9999|12"},
        {23, "201|02/09/2023||2023|9|9999|12", auxilio, "02/09/2023|31/12/9999|2023|9|9999|12"},
        {65, "201|21|03/04/2023||2023|4|||Licença não remunerada", licenca, "03/04/2023||2023|4||"},
        // The older product derived the end's year and month from the empty date.
        {65, "201|21|03/04/2023||2023|4|1899|12|Licença não remunerada", licenca, "03/04/2023||2023|4||"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        SeamTeste().chamadas.clear();
        GravaExportacaoCom(c.linha, QString::fromUtf8(c.texto));
        f->btnImportarClick();
        ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
        EXPECT_EQ(Linhas(*std::make_unique<TfDAC>(), c.registro), QStringList{c.esperado});
        EXPECT_EQ(Valor("select (select count(*) from EMPREGADOR) || ';' || (select count(*) from EMPREGADO) || ';' || "
                        "(select count(*) from FALTA) from RDB$DATABASE"),
                  "2;3;3");
        EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
        SQL("delete from EMPREGADO");
        SQL("delete from EMPREGADOR");
    }
    const LinhaRecusada recusadas[] = {
        {23, "201|02/09/2023||2023|9|2023|9", "AUXÍLIO-DOENÇA",
         "o campo 6 (\"2023\") não é o ano de um auxílio-doença em aberto (9999, ou vazio)."},
        {23, "201|02/09/2023|31/12/9999|2023|9|9999|9", "AUXÍLIO-DOENÇA",
         "o campo 7 (\"9\") não é o mês de um auxílio-doença em aberto (12, ou vazio)."},
        {65, "201|21|03/04/2023||2023|4|2023|4|Licença não remunerada", "LICENÇA",
         "o campo 7 (\"2023\") devia estar vazio: o campo 4, o fim do período, está vazio."},
        // Only the sick pay's open end: a maternity leave ends.
        {17, "102|01/04/2024|31/12/9999|2024|4|9999|12|151|30/03/2024|30/08/2024", "LICENÇA-MATERNIDADE",
         "o campo 3 (\"31/12/9999\") não é uma data de 01/01/1900 a 31/12/2100."},
    };
    for (const LinhaRecusada& c : recusadas) ConfereRecusa(c);
}

// Numbers beyond what the registers and the law let a row hold, a number written
// with two separators, a year, month or day other than its date's and a text
// longer than its column stop the whole import at that line: the message names
// line, field and text, and nothing is written.
TEST_F(ImportarEmpregadoLarivesco, NumeroDataOuTextoQueOCadastroNaoGuardaCancelaAImportacao)
{
    const QString longo(81, u'x');
    const QByteArray observacao = ("201|21|03/04/2023|28/04/2023|2023|4|2023|4|" + longo).toUtf8();
    const QByteArray recusaLonga =
        ("o campo 9 (\"" + QString(57, u'x') + "...\") tem 81 caracteres, e o cadastro guarda no máximo 80.").toUtf8();
    const LinhaRecusada casos[] = {
        // Rates in percent: the 13th's FGTS of 9999 % made 60.593,94 of a base of 606,00.
        {43, "101|2023|11|12|606,00|1212,00|0|7,5|8|90,90|97,36|||||||||||9999|1", "PAGAMENTO DÉCIMO",
         "o campo 22 não pode passar de 100 (\"9999\")."},
        {43, "101|2023|11|12|606,00|1212,00|0|7,5|1.2.3|90,90|97,36|||||||||||8|1", "PAGAMENTO DÉCIMO",
         "o campo 9 (\"1.2.3\") não é um número."},
        {7, "101|10|Rosa Silva|02/05/1980|Feminino|Casada|Rua A, 10|Centro|São Paulo|SP|01310-100||12345;001;sp|"
            "111.444.777-35|01/02/2022|1|1518,00||106|||12345678901|45||01/02/2022|||Ana Silva||||07|44|||1||||||||",
         "EMPREGADO", "o campo 19 (alíquota de vale-transporte) não pode passar de 100 (\"106\")."},
        {48, "101|05/03/2024|D|N|Terça|2024|3|5|1|25|6,90|150|0|2|0|20,70|4,97|1", "HORA EXTRA",
         "o campo 12 (PC_ADICIONAL) não pode passar de 100 (\"150\")."},
        {55, "102|2024|3|5|1|25|6,42|120|10|10|12,84|2,57|1", "ADICIONAL NOTURNO",
         "o campo 8 (PC_NOTURNO) não pode passar de 100 (\"120\")."},
        {57, "101|04/03/2024|Segunda|Normal|2024|3|4|08:00|12:00|13:00|17:00|08:05|12:00|13:00|18:00|4|4|3,92|5|"
             "-0,08|1|1|0|0|0|500|100|20|Pendente",
         "PONTO", "o campo 26 (PC_HO_NORMAL) não pode passar de 100 (\"500\")."},
        {59, "101|04/03/2024|Segunda|Normal|0|1|1|0|0|0|50|100|200|04/03/2025|Pendente|01/03/2024", "BANCO HORAS",
         "o campo 13 (PC_HO_NOTURNA) não pode passar de 100 (\"200\")."},
        {38, "101|2024|1|1|20/01/2024|08/02/2024|01/02/2022|31/01/2023|1000,00|333,33|0|0|25,00|101|0|110,00|80,00|0|"
             "0|0|0|0|0|0|0|0|0|0|1333,33|1223,33|1333,33|0|0|0|0|0||||1|106,67|8|0|0|0|44",
         "PAGAMENTO FÉRIAS", "o campo 14 não pode passar de 100 (\"101\")."},
        {40, "101|2024|4|1518,00|150,00|0|0|113,85|0|0|0|0|0|0|0|50,00|0|0|0|0|0|0|0|0|0|0|0|1668,00|1554,15|1668,00|"
             "0|0|0|0|0|0|0|1518,00|0|0|0|0|133,44|30|0|0|0|800|0|0|0|0",
         "PAGAMENTO SALÁRIO", "o campo 48 não pode passar de 100 (\"800\")."},
        {46, "201|02Dispensa sem justa causa|14/02/2024|15/03/2024|0|353,00|0|0|235,33|78,44|706,00|0|0|26,47|52,95|0|0"
             "|0|80,00|0|0|0|0|63,68|112,96|0|0|0|1412,00|0|0|3|9|30|15|SJ2|0|0|0||0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"
             "|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|800|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|Empregador",
         "RESCISÃO", "o campo 79 não pode passar de 100 (\"800\")."},
        // Days and counts.
        {17, "102|01/04/2024|29/08/2024|2024|4|2024|8|9999|30/03/2024|30/08/2024", "LICENÇA-MATERNIDADE",
         "o campo 8 (prazo da licença) não pode passar de 365 (\"9999\")."},
        {50, "201|Empregador|Trabalhado|Dispensa sem justa causa|14/02/2024|9999|14/03/2024|30|30|14/03/2024|3|"
             "15/03/2024|Campinas, 14 de fevereiro de 2024",
         "AVISO PRÉVIO", "o campo 6 (QT_DIAS_AVISO) não pode passar de 90 (\"9999\")."},
        {7, "101|10|Rosa Silva|02/05/1980|Feminino|Casada|Rua A, 10|Centro|São Paulo|SP|01310-100||12345;001;sp|"
            "111.444.777-35|01/02/2022|9999|1518,00||6|||12345678901|45||01/02/2022|||Ana Silva||||07|44|||1||||||||",
         "EMPREGADO", "o campo 16 (dependentes de IR) não pode passar de 99 (\"9999\")."},
        {7, "101|10|Rosa Silva|02/05/1980|Feminino|Casada|Rua A, 10|Centro|São Paulo|SP|01310-100||12345;001;sp|"
            "111.444.777-35|01/02/2022|1|1518,00||6|||12345678901|60||01/02/2022|||Ana Silva||||07|44|45||1||||||||",
         "EMPREGADO",
         "o campo 23 (prazo do contrato, \"60\") e o campo 34 (prazo da prorrogação, \"45\") passam juntos de 90 dias: "
         "o contrato de experiência dura no máximo 90 dias (CLT, art. 445, parágrafo único)."},
        {46, "201|02Dispensa sem justa causa|14/02/2024|15/03/2024|0|353,00|0|0|235,33|78,44|706,00|0|0|26,47|52,95|0|0"
             "|0|80,00|0|0|0|0|63,68|112,96|0|0|0|1412,00|0|0|9999|9|30|15|SJ2|0|0|0||0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"
             "|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|8|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|Empregador",
         "RESCISÃO", "o campo 32 não pode passar de 12 (\"9999\")."},
        {43, "101|2023|11|12|606,00|1212,00|0|7,5|8|90,90|97,36|||||||||||8|9999", "PAGAMENTO DÉCIMO",
         "o campo 23 não pode passar de 99 (\"9999\")."},
        {40, "101|2024|4|1518,00|150,00|0|0|113,85|0|0|0|0|0|0|0|50,00|0|0|0|0|0|0|0|0|0|0|0|1668,00|1554,15|1668,00|"
             "0|0|0|0|0|0|0|1518,00|0|0|0|0|133,44|40|0|0|0|8|0|0|0|0",
         "PAGAMENTO SALÁRIO", "o campo 44 não pode passar de 31 (\"40\")."},
        {38, "101|2024|1|1|20/01/2024|08/02/2024|01/02/2022|31/01/2023|1000,00|333,33|0|0|25,00|0|0|110,00|80,00|0|0|"
             "0|45|0|0|0|0|0|0|0|1333,33|1223,33|1333,33|0|0|0|0|0||||1|106,67|8|0|0|0|44",
         "PAGAMENTO FÉRIAS", "o campo 21 não pode passar de 30 (\"45\")."},
        {48, "101|05/03/2024|D|N|Terça|2024|3|32|1|25|6,90|50|0|2|0|20,70|4,97|1", "HORA EXTRA",
         "o campo 8 (QT_DOMINGOS_MES) não pode passar de 31 (\"32\")."},
        {25, "101|12/03/2024|||||10000|0|", "REGISTRO FALTAS", "o campo 7 (minutos) não pode passar de 9999 (\"10000\")."},
        {63, "101|1|Filho(a)|Pedro Silva|10/10/2015|12345678909|S|S|210|14|10/10/2036|10/10/2029", "DEPENDENTE",
         "o campo 9 (IDADE_LIMITE_IR) não pode passar de 120 (\"210\")."},
        // A year, month or day the payroll reads beside a date that says another.
        {12, "101|15/01/2024|2023|1|1518,00", "HISTÓRICO", "o campo 3 (\"2023\") não é o ano do campo 2 (\"15/01/2024\")."},
        {17, "102|01/04/2024|29/08/2024|2024|5|2024|8|151|30/03/2024|30/08/2024", "LICENÇA-MATERNIDADE",
         "o campo 5 (\"5\") não é o mês do campo 2 (\"01/04/2024\")."},
        {23, "201|02/09/2023|20/09/2023|2023|9|2023|10", "AUXÍLIO-DOENÇA",
         "o campo 7 (\"10\") não é o mês do campo 3 (\"20/09/2023\")."},
        {48, "101|05/03/2024|D|N|Terça|2024|4|5|1|25|6,90|50|0|2|0|20,70|4,97|1", "HORA EXTRA",
         "o campo 7 (\"4\") não é o mês do campo 2 (\"05/03/2024\")."},
        {57, "101|04/03/2024|Segunda|Normal|2024|3|5|08:00|12:00|13:00|17:00|08:05|12:00|13:00|18:00|4|4|3,92|5|"
             "-0,08|1|1|0|0|0|50|100|20|Pendente",
         "PONTO", "o campo 7 (\"5\") não é o dia do campo 2 (\"04/03/2024\")."},
        {65, "201|21|03/04/2023|28/04/2023|2023|4|2024|4|Licença não remunerada", "LICENÇA",
         "o campo 7 (\"2024\") não é o ano do campo 4 (\"28/04/2023\")."},
        // A text longer than its column: the engine said only that a value was too long.
        {65, observacao.constData(), "LICENÇA", recusaLonga.constData()},
        {26, "101|13/03/2024|x|Consulta médica de rotina no posto de saúde do bairro|N||0|0|N", "REGISTRO FALTAS",
         "o campo 4 (\"Consulta médica de rotina no posto de saúde do bairro\") tem 53 caracteres, e o cadastro "
         "guarda no máximo 50."},
        {9, "201|20|Clara Nunes|15/07/1975|Feminino|Viúva|Rua B, 20|Jardim|Campinas|SP|13010-000|||333.444.555-60|"
            "01/06/2020||1412,00|15/03/2024|||||90||01/06/2020|||||||09|||||Sábado de manhã|||||||",
         "EMPREGADO", "o campo 37 (\"Sábado de manhã\") tem 15 caracteres, e o cadastro guarda no máximo 7."},
    };
    for (const LinhaRecusada& c : casos) ConfereRecusa(c);
}

// ------------------------------------------------ what was done here stays

namespace {

// Clicks "Ativar/Desativar" in the employee register on `matricula`.
void AtivaOuDesativaNoCadastro(int matricula)
{
    std::unique_ptr<TfCadastrarEmpregado> c(TfzForm::Cria<TfCadastrarEmpregado>());
    c->Show();
    ProcessaEventos();
    QTest::mouseClick(c->btnRefresh, Qt::LeftButton);
    ASSERT_TRUE(c->DataSet()->Locate("MATRICULA", matricula));
    QTest::mouseClick(c->btnAtivarDesativar, Qt::LeftButton);
    ProcessaEventos();
}

// The employees "Processar Salários" lists for the month it proposes on `hoje`.
QStringList ListadosParaSalario(TDateTime hoje)
{
    DefineDataAtual(hoje);
    std::unique_ptr<TfProcessarSalario> p(TfzForm::Cria<TfProcessarSalario>());
    p->Show();
    ProcessaEventos();
    QStringList nomes;
    TDataSet* lista = p->cdsLista();
    for (lista->First(); !lista->Eof(); lista->Next()) nomes << lista->FieldByName("NOME")->AsString().trimmed();
    DefineDataAtual(0);
    return nomes;
}

const char* const kSituacoes = "select list(MATRICULA || ' ' || SITUACAO || ' ' || coalesce(DT_DEMISSAO, '-'), ', ') "
                               "from (select * from EMPREGADO order by MATRICULA)";

} // namespace

// A contract terminated in "Processar Rescisões" and an employee deactivated in the
// register stay so when the file, which brings both active, is imported again: the
// next salary run lists neither, and the log names each line it left.
TEST_F(ImportarEmpregadoLarivesco, RescisaoEDesativacaoFeitasAquiFicamNaReimportacao)
{
    ImportaExportacaoCompleta();
    ImportaTabelasDoPrograma();
    {
        TGravadorRelatorios relatorios;
        janela_teste::Rescinde(101, EncodeDate(2024, 5, 31));
    }
    AtivaOuDesativaNoCadastro(102);
    const QString situacoes = "101 R 2024-05-31, 102 D -, 201 R 2024-03-15";
    ASSERT_EQ(Valor(kSituacoes), situacoes);
    const QString liquido = "select cast(VR_RUBRICA as numeric(18, 2)) from VERBA_RESCISORIA where MATRICULA = 101 "
                            "and ID_RUBRICA = '8.003'";
    ASSERT_EQ(Valor(liquido), "6875,04");

    ImportaExportacaoCompleta();
    EXPECT_EQ(Valor(kSituacoes), situacoes);
    EXPECT_EQ(Valor(liquido), "6875,04");
    EXPECT_EQ(LinhasCitadas(Log()),
              QStringList({"Linha 7: o empregado 101 (Rosa Silva) tem rescisão processada neste sistema, com demissão "
                           "em 31/05/2024, e continua desligado; o arquivo o traz sem data de demissão.",
                           "Linha 8: o empregado 102 (Joana Souza) foi desativado neste sistema e continua desativado; "
                           "o arquivo o traz ativo."}));
    EXPECT_EQ(ListadosParaSalario(EncodeDate(2024, 7, 10)), QStringList());
}

namespace {

// A field of the employee's or employer's register the user may change: what the
// file gives, what the user types, and what a later file gives in its place.
struct CampoDoCadastro {
    const char* tabela;      // EMPREGADO (101) or EMPREGADOR (10)
    const char* coluna;
    int campo;               // of the file's line; 0: the file has no such field
    const char* doArquivo;
    const char* doUsuario;
    const char* depois;      // after a file whose line changed (kCadastrosMudados)
};

const CampoDoCadastro kCamposDoCadastro[] = {
    // The file changes the field the user changed too: the file's word, named in the log.
    {"EMPREGADO", "LOGRADOURO", 7, "Rua A, 10", "Rua C, 5", "Rua D, 7"},
    {"EMPREGADOR", "LOGRADOURO", 6, "Rua A, 10", "Rua A, 12", "Rua A, 100"},
    // Fields the file brings as before keep what the user typed.
    {"EMPREGADO", "DEPENDENTES_IR", 16, "1", "2", "2"},
    {"EMPREGADO", "CIDADE", 9, "São Paulo", "Osasco", "Osasco"},
    {"EMPREGADOR", "EMAIL", 12, "helena@exemplo.com", "helena@casa.com", "helena@casa.com"},
    {"EMPREGADOR", "DDD", 13, "011", "021", "021"},
    // Fields the file does not have are never cleared.
    {"EMPREGADO", "DDD", 0, "", "011", "011"},
    {"EMPREGADO", "TELEFONE_FIXO", 0, "", "1133334444", "1133334444"},
    {"EMPREGADO", "TELEFONE_CELULAR", 0, "", "1198765432", "1198765432"},
    {"EMPREGADO", "EMAIL", 0, "", "rosa@exemplo.com", "rosa@exemplo.com"},
    {"EMPREGADO", "RG", 0, "", "12.345.678-9", "12.345.678-9"},
    {"EMPREGADO", "ID_FUNCAO", 0, "1", "2", "2"},
    {"EMPREGADO", "ARQUIVO_TEXTO", 0, "", "rosa.jpg", "rosa.jpg"},
    {"EMPREGADOR", "TELEFONE_CELULAR", 0, "", "1191234567", "1191234567"},
    {"EMPREGADOR", "RG", 0, "", "9.876.543", "9.876.543"},
    {"EMPREGADOR", "DT_NASCIMENTO", 0, "", "10/03/1970", "10/03/1970"},
    // Deactivated with "Ativar/Desativar": not active again.
    {"EMPREGADOR", "SITUACAO", 0, "A", "D", "D"},
    // The file changes a field the user left: the file's word.
    {"EMPREGADO", "SALARIO", 17, "1518", "1518", "1600"},
    {"EMPREGADOR", "BAIRRO", 7, "Centro", "Centro", "Vila Nova"},
};

// The employee's (line 7) and the employer's (line 4) lines as a later file gives them.
const QMap<int, QString> kCadastrosMudados = {
    {4, "10|123.456.789-09|Helena Castro|Feminino|Casada|Rua A, 100|Vila Nova|São Paulo|SP|01310-100||"
        "helena@exemplo.com|011|12.345.67890/12|25"},
    {7, "101|10|Rosa Silva|02/05/1980|Feminino|Casada|Rua D, 7|Centro|São Paulo|SP|01310-100||12345;001;sp|"
        "111.444.777-35|01/02/2022|1|1600,00||6|||12345678901|45||01/02/2022|||Ana Silva||||07|44|||1||||||||"},
};

QString ValorDoCadastro(const CampoDoCadastro& c)
{
    const bool empregado = QLatin1String(c.tabela) == QLatin1String("EMPREGADO");
    return Valor(QStringLiteral("select %1 from %2 where %3")
                     .arg(QString::fromLatin1(c.coluna), QString::fromLatin1(c.tabela),
                          empregado ? QStringLiteral("MATRICULA = 101") : QStringLiteral("ID_EMPREGADOR = 10")))
        .trimmed();
}

void ConfereCadastros(const char* CampoDoCadastro::*valor)
{
    for (const CampoDoCadastro& c : kCamposDoCadastro)
        EXPECT_EQ(ValorDoCadastro(c), QString::fromUtf8(c.*valor)) << c.tabela << ' ' << c.coluna;
}

void CorrigeCadastrosComoOUsuario()
{
    for (const CampoDoCadastro& c : kCamposDoCadastro) {
        const bool empregado = QLatin1String(c.tabela) == QLatin1String("EMPREGADO");
        const bool data = QLatin1String(c.coluna).startsWith(QLatin1String("DT_"));
        const QString valor = data ? QDate::fromString(c.doUsuario, "dd/MM/yyyy").toString("dd.MM.yyyy")
                                   : QString::fromUtf8(c.doUsuario);
        Executa(*std::make_unique<TfDAC>(),
                QStringLiteral("update %1 set %2 = '%3' where %4")
                    .arg(QString::fromLatin1(c.tabela), QString::fromLatin1(c.coluna), valor,
                         empregado ? QStringLiteral("MATRICULA = 101") : QStringLiteral("ID_EMPREGADOR = 10")));
    }
}

} // namespace

// What the user enters in an imported employee's and employer's register stays when
// the file is imported again; a later file that changed their lines writes only the
// fields it changed, never clears one it does not have, and the log names each field
// it changed, and the user's value it went over.
TEST_F(ImportarEmpregadoLarivesco, CadastroCorrigidoPeloUsuarioFicaNaReimportacao)
{
    ImportaExportacaoCompleta();
    ConfereCadastros(&CampoDoCadastro::doArquivo);
    SQL("update or insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (2, 'Cozinheira') matching (ID_FUNCAO)");
    CorrigeCadastrosComoOUsuario();
    ConfereCadastros(&CampoDoCadastro::doUsuario);

    ImportaExportacaoCompleta();
    ConfereCadastros(&CampoDoCadastro::doUsuario);
    EXPECT_EQ(LinhasCitadas(Log()), QStringList());

    GravaExportacaoComLinhas(kCadastrosMudados);
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    ConfereCadastros(&CampoDoCadastro::depois);
    EXPECT_EQ(LinhasCitadas(Log()),
              QStringList({"Linha 4: a linha mudou no arquivo desde a importação anterior (campo 6: \"Rua A, 10\" "
                           "passou a \"Rua A, 100\", sobre \"Rua A, 12\" deste sistema; campo 7: \"Centro\" passou a "
                           "\"Vila Nova\"); o cadastro recebeu esses campos do arquivo, e os demais ficaram como "
                           "estão neste sistema.",
                           "Linha 7: a linha mudou no arquivo desde a importação anterior (campo 7: \"Rua A, 10\" "
                           "passou a \"Rua D, 7\", sobre \"Rua C, 5\" deste sistema; campo 17: \"1518,00\" passou a "
                           "\"1600,00\"); o cadastro recebeu esses campos do arquivo, e os demais ficaram como estão "
                           "neste sistema."}));

    // The same file once more: nothing to say, nothing written.
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_EQ(LinhasCitadas(Log()), QStringList());
    ConfereCadastros(&CampoDoCadastro::depois);
}

// A database imported before the record kept the employers' and employees' lines:
// the first import afterwards leaves their rows as the user keeps them, says where
// they differ from the file, and records the lines; a later change of the file is
// then told as in any other database.
TEST_F(ImportarEmpregadoLarivesco, CadastroImportadoAntesDoRegistroDasLinhasFicaComoOUsuarioODeixou)
{
    ImportaExportacaoCompleta();
    SQL("update or insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (2, 'Cozinheira') matching (ID_FUNCAO)");
    CorrigeCadastrosComoOUsuario();
    SQL("delete from LINHA_IMPORTACAO where TABELA = 'EMPREGADO'");
    SQL("delete from LINHA_IMPORTACAO_EMPREGADOR");

    ImportaExportacaoCompleta();
    ConfereCadastros(&CampoDoCadastro::doUsuario);
    EXPECT_EQ(LinhasCitadas(Log()),
              QStringList({"Linha 4: o registro gravado difere do arquivo (campo 6: \"Rua A, 12\" neste sistema, "
                           "\"Rua A, 10\" no arquivo; campo 12: \"helena@casa.com\" neste sistema, "
                           "\"helena@exemplo.com\" no arquivo; campo 13: \"021\" neste sistema, \"011\" no arquivo) "
                           "e foi mantido como está neste sistema.",
                           "Linha 7: o registro gravado difere do arquivo (campo 7: \"Rua C, 5\" neste sistema, "
                           "\"Rua A, 10\" no arquivo; campo 9: \"Osasco\" neste sistema, \"São Paulo\" no arquivo; "
                           "campo 16: \"2\" neste sistema, \"1\" no arquivo) e foi mantido como está neste sistema."}));

    GravaExportacaoComLinhas(kCadastrosMudados);
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    ConfereCadastros(&CampoDoCadastro::depois);
}

namespace {

// A credit of 100,00 for Rosa on 15/04/2024, as "Registrar Movimento Financeiro"
// saves it.
void CreditoDeAbrilDaRosa()
{
    TfDAC dac;
    Executa(dac, "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, QT_MOVIMENTOS, "
                 "DT_ULTIMO_MOVIMENTO, VR_MOVIMENTO, HISTORICO, ID_RUBRICA, DESCRICAO, DC, TRIBUTACAO) values (101, 3, "
                 "'15.04.2024', 1, '15.04.2024', 100, 'Bonificação', '3.099', 'Créditos Diversos', 'C', 'SSS')");
    Executa(dac, "insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, DESCRICAO, "
                 "DC, HISTORICO, TRIBUTACAO) values (101, 3, 1, '15.04.2024', 100, '3.099', 'Créditos Diversos', "
                 "'C', 'Bonificação', 'SSS')");
}

// Rosa's April: its row, its FGTS, and its payslip's lines with their totals.
QString AbrilDaRosa()
{
    return Valor("select cast(VR_BASE_INSS as numeric(18, 2)) || ';' || cast(VR_INSS_EMPREGADO as numeric(18, 2)) "
                 "|| ';' || cast(VR_FGTS as numeric(18, 2)) from SALARIO where MATRICULA = 101 and ANO = 2024 "
                 "and MES = 4") +
           " | " +
           Valor("select list(trim(ID_RUBRICA) || ' ' || cast(VR_RUBRICA as numeric(18, 2)), ', ') from "
                 "(select * from CONTRACHEQUE_SALARIO where MATRICULA = 101 and ANO = 2024 and MES = 4 "
                 "order by ID_ITEM)");
}

} // namespace

// A month processed here after a movement was registered for it stays as it was
// processed when the file, which brings the month as the older product paid it, is
// imported again; the log names the line left, and "Limpar tabelas" counts the
// month as processed here. Without processing the month again, the month stays as
// the file brought it: a movement registered since is not added to its payslip.
TEST_F(ImportarEmpregadoLarivesco, MesProcessadoAquiNaoESubstituidoPeloArquivo)
{
    // The record of the previous version kept the payments the file brought without
    // their lines: April, processed here before the upgrade, is told all the same.
    for (const bool versaoAnterior : {false, true}) {
        SCOPED_TRACE(versaoAnterior);
        SeamTeste().chamadas.clear();
        SQL("delete from EMPREGADO");
        SQL("delete from EMPREGADOR");
        ImportaExportacaoCompleta();
        const QString doArquivo = "1668.00;113.85;133.44 | 1.001 1518.00, 3.094 150.00, 2.001 113.85, "
                                  "4.099 50.00, 8.001 1668.00, 8.002 163.85, 8.003 1504.15";
        ASSERT_EQ(AbrilDaRosa(), doArquivo);
        CreditoDeAbrilDaRosa();

        // The file again, April not processed: its payslip stays the file's, whose
        // lines add up to its totals.
        ImportaExportacaoCompleta();
        EXPECT_EQ(AbrilDaRosa(), doArquivo);
        EXPECT_EQ(LinhasCitadas(Log()), QStringList());

        ProcessaSalarioDaRosa(EncodeDate(2024, 5, 10));
        const QString processado = AbrilDaRosa();
        EXPECT_EQ(processado, "1768.00;137.94;141.44 | 1.001 1518.00, 1.012 62.04, 3.094 150.00, 3.099 100.00, "
                              "2.001 137.94, 4.099 50.00, 8.001 1830.04, 8.002 187.94, 8.003 1642.10");
        if (versaoAnterior)
            SQL("update LINHA_IMPORTACAO set CONTEUDO = null where TABELA in ('SALARIO', 'DECIMO', 'FERIAS_X', "
                "'RESCISAO')");

        for (int vez = 1; vez <= 2; ++vez) {
            ImportaExportacaoCompleta();
            EXPECT_EQ(AbrilDaRosa(), processado);
            EXPECT_EQ(LinhasCitadas(Log()),
                      QStringList{"Linha 40: o salário de 04/2024 do empregado 101 foi processado neste sistema e "
                                  "fica como está; a linha do arquivo não foi importada."});
        }

        f->chkLimparTabelas->setChecked(true);
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrNo};
        f->btnImportarClick();
        ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
        EXPECT_TRUE(SeamTeste().Mensagens()[0].contains("Será excluído também 1 pagamento processado neste sistema "
                                                        "para eles (1 de salário), que o arquivo não traz de volta."))
            << SeamTeste().Mensagens()[0].toStdString();
        EXPECT_EQ(AbrilDaRosa(), processado);
        f->chkLimparTabelas->setChecked(false);
    }
}

// Each kind of payment the file brings, processed again here (as the processing
// windows store it: its row and payslip other than the file's), stays when the
// file is imported again, the log naming each line left; the clean-up counts them.
TEST_F(ImportarEmpregadoLarivesco, PagamentoDeCadaTipoProcessadoAquiFica)
{
    struct Caso {
        const char* tipo;
        QStringList processamento;
        const char* registro;   // the row and its net, read back
        const char* citada;
    };
    const Caso casos[] = {
        {"salário",
         {"update SALARIO set VR_BASE_INSS = 1768, VR_FGTS = 141.44 where MATRICULA = 101 and ANO = 2024 and MES = 4",
          "update CONTRACHEQUE_SALARIO set VR_RUBRICA = 1642.10 where MATRICULA = 101 and ANO = 2024 and MES = 4 "
          "and ID_RUBRICA = '8.003'"},
         "select VR_BASE_INSS || ' ' || VR_FGTS || ' ' || (select VR_RUBRICA from CONTRACHEQUE_SALARIO c where "
         "c.MATRICULA = 101 and c.ANO = 2024 and c.MES = 4 and c.ID_RUBRICA = '8.003') from SALARIO "
         "where MATRICULA = 101 and ANO = 2024 and MES = 4",
         "Linha 40: o salário de 04/2024 do empregado 101 foi processado neste sistema e fica como está; a linha do "
         "arquivo não foi importada."},
        {"férias",
         {"update FERIAS_X set VR_INSS_EMPREGADO = 115 where MATRICULA = 101 and ANO = 2024 and MES = 1 and FRACAO = 1",
          "update CONTRACHEQUE_FERIAS_X set VR_RUBRICA = 1193.33 where MATRICULA = 101 and ANO = 2024 and MES = 1 "
          "and FRACAO = 1 and ID_RUBRICA = '8.003'"},
         "select VR_INSS_EMPREGADO || ' ' || (select VR_RUBRICA from CONTRACHEQUE_FERIAS_X c where c.MATRICULA = 101 "
         "and c.ANO = 2024 and c.MES = 1 and c.FRACAO = 1 and c.ID_RUBRICA = '8.003') from FERIAS_X "
         "where MATRICULA = 101 and ANO = 2024 and MES = 1 and FRACAO = 1",
         "Linha 38: as férias de 01/2024 (fração 1) do empregado 101 foram processadas neste sistema e ficam como "
         "estão; a linha do arquivo não foi importada."},
        {"13º salário",
         {"update DECIMO set VR_INSS_EMPREGADO = 95 where MATRICULA = 101 and ANO = 2023 and ID_PARCELA = 2",
          "update CONTRACHEQUE_DECIMO set VR_RUBRICA = 511 where MATRICULA = 101 and ANO = 2023 and ID_PARCELA = 2 "
          "and ID_RUBRICA = '8.003'"},
         "select VR_INSS_EMPREGADO || ' ' || (select VR_RUBRICA from CONTRACHEQUE_DECIMO c where c.MATRICULA = 101 "
         "and c.ANO = 2023 and c.ID_PARCELA = 2 and c.ID_RUBRICA = '8.003') from DECIMO "
         "where MATRICULA = 101 and ANO = 2023 and ID_PARCELA = 2",
         "Linha 43: a 2ª parcela do 13º salário de 2023 do empregado 101 foi processada neste sistema e fica como "
         "está; a linha do arquivo não foi importada."},
        {"rescisão",
         {"update RESCISAO set VR_INSS_EMPREGADO_SALARIO = 120 where MATRICULA = 201",
          "update VERBA_RESCISORIA set VR_RUBRICA = 1400 where MATRICULA = 201 and ID_RUBRICA = '8.003'"},
         "select VR_INSS_EMPREGADO_SALARIO || ' ' || (select VR_RUBRICA from VERBA_RESCISORIA c where "
         "c.MATRICULA = 201 and c.ID_RUBRICA = '8.003') from RESCISAO where MATRICULA = 201",
         "Linha 46: a rescisão do empregado 201 foi processada neste sistema e fica como está; a linha do arquivo não "
         "foi importada."},
    };
    ImportaExportacaoCompleta();
    QStringList processados, citadas;
    for (const Caso& c : casos) {
        for (const QString& sql : c.processamento) SQL(sql);
        processados << Valor(c.registro);
        citadas << QString::fromUtf8(c.citada);
    }
    ImportaExportacaoCompleta();
    for (int i = 0; i < int(std::size(casos)); ++i) EXPECT_EQ(Valor(casos[i].registro), processados[i]) << casos[i].tipo;
    QStringList log = LinhasCitadas(Log());
    log.sort();
    citadas.sort();
    EXPECT_EQ(log, citadas);

    f->chkLimparTabelas->setChecked(true);
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrNo};
    f->btnImportarClick();
    ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_TRUE(SeamTeste().Mensagens()[0].contains(
        "Serão excluídos também 4 pagamentos processados neste sistema para eles (1 de salário, 1 de 13º salário, "
        "1 de férias e 1 de rescisão), que o arquivo não traz de volta."))
        << SeamTeste().Mensagens()[0].toStdString();
}

// A payment the file brought whose line the file changed since is written again as
// the file now gives it, and the log names the line and the change; the payslip
// copies the movements of the month the file brought, never one registered here.
TEST_F(ImportarEmpregadoLarivesco, PagamentoQueMudouNoArquivoEGravadoDeNovo)
{
    ImportaExportacaoCompleta();
    CreditoDeAbrilDaRosa();
    // April in the file now discounts a second debit of 70,00 (other debits 120,00).
    GravaExportacaoComLinhas(
        {{30, "10/04/2024||101|50,00|D|Adiantamento|N|N|N\n11/04/2024||101|70,00|D|Desconto|N|N|N"},
         {40, "101|2024|4|1518,00|150,00|0|0|113,85|0|0|0|0|0|0|0|120,00|0|0|0|0|0|0|0|0|0|0|0|1668,00|1554,15|1668,00|"
              "0|0|0|0|0|0|0|1518,00|0|0|0|0|133,44|30|0|0|0|8|0|0|0|0"}});
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_EQ(AbrilDaRosa(), "1668.00;113.85;133.44 | 1.001 1518.00, 3.094 150.00, 2.001 113.85, 4.099 50.00, "
                             "4.099 70.00, 8.001 1668.00, 8.002 233.85, 8.003 1434.15");
    EXPECT_TRUE(Log().contains("Linha 41: a linha mudou no arquivo desde a importação anterior (campo 16: \"50,00\" "
                               "passou a \"120,00\"); o registro foi atualizado com os dados do arquivo."))
        << Log().join("|").toStdString();
}

// Another household's export whose employee or employer numbers are those of other
// people here stops before anything is written, naming both and the number: the
// numbers would take over the first household's employee with her history.
TEST_F(ImportarEmpregadoLarivesco, OutraFamiliaComAMesmaMatriculaNaoTomaOLugarDoEmpregado)
{
    struct Caso {
        const char* nome;
        const char* empregador;   // the employer's line of the other household
        const char* empregado;    // its employee's line
        const char* secao;
        int linha;
        const char* causa;
    };
    const char* const kEmpregador30 = "30|321.654.987-00|Paulo Mendes|Masculino|Casado|Rua C, 30|Centro|Santos|SP|"
                                      "11010-000||paulo@exemplo.com|013||";
    const char* const kMaria = "101|30|Maria Lima|10/10/1985|Feminino|Solteira|Rua C, 30|Centro|Santos|SP|11010-000||"
                               "34567;003;SP|444.555.666-77|01/03/2021||2000,00||6||||90||01/03/2021|||||||07|44||||||"
                               "|||||";
    const Caso casos[] = {
        {"outro empregador e outro CPF", kEmpregador30, kMaria, "EMPREGADO", 6,
         "a matrícula 101 do arquivo é de Maria Lima (CPF 444.555.666-77, empregador 30 Paulo Mendes), e neste "
         "sistema é de Rosa "
         "Silva (CPF 111.444.777-35, empregador 10 Helena Castro). Importe cada família numa pasta de trabalho "
         "própria, ou dê a esses empregados no produto anterior números que não estejam em uso aqui e exporte de "
         "novo."},
        {"o mesmo empregador e outro CPF", kEmpregador30,
         "101|10|Maria Lima|10/10/1985|Feminino|Solteira|Rua C, 30|Centro|Santos|SP|11010-000||34567;003;SP|"
         "444.555.666-77|01/03/2021||2000,00||6||||90||01/03/2021|||||||07|44|||||||||||",
         "EMPREGADO", 6,
         "a matrícula 101 do arquivo é de Maria Lima (CPF 444.555.666-77, empregador 10 Helena Castro), e neste "
         "sistema é de Rosa "
         "Silva (CPF 111.444.777-35, empregador 10 Helena Castro). Importe cada família numa pasta de trabalho "
         "própria, ou dê a esses empregados no produto anterior números que não estejam em uso aqui e exporte de "
         "novo."},
        {"outro empregador e o mesmo CPF", kEmpregador30,
         "101|30|Rosa Silva|02/05/1980|Feminino|Casada|Rua A, 10|Centro|São Paulo|SP|01310-100||12345;001;sp|"
         "111.444.777-35|01/02/2022|1|1518,00||6|||12345678901|45||01/02/2022|||Ana Silva||||07|44|||1||||||||",
         "EMPREGADO", 6,
         "a matrícula 101 do arquivo é de Rosa Silva (CPF 111.444.777-35, empregador 30 Paulo Mendes), e neste "
         "sistema é de Rosa "
         "Silva (CPF 111.444.777-35, empregador 10 Helena Castro). Importe cada família numa pasta de trabalho "
         "própria, ou dê a esses empregados no produto anterior números que não estejam em uso aqui e exporte de "
         "novo."},
        // The employer's number of another person.
        {"empregador de outro CPF",
         "10|321.654.987-00|Paulo Mendes|Masculino|Casado|Rua C, 30|Centro|Santos|SP|11010-000||paulo@exemplo.com|013||",
         kMaria, "EMPREGADOR", 4,
         "o empregador 10 do arquivo é Paulo Mendes (CPF 321.654.987-00), e neste sistema é Helena Castro (CPF "
         "123.456.789-09). Importe cada família numa pasta de trabalho própria, ou dê a esses empregadores no "
         "produto anterior números que não estejam em uso aqui e exporte de novo."},
    };
    ImportaExportacaoCompleta();
    const QString tudo = "select (select count(*) from EMPREGADOR) || ';' || (select list(MATRICULA || ' ' || "
                         "trim(NOME) || ' ' || ID_EMPREGADOR) from EMPREGADO) || ';' || (select list(NOME) from "
                         "EMPREGADOR where ID_EMPREGADOR = 10) || ';' || (select count(*) from ALTERACAO_SALARIAL "
                         "where MATRICULA = 101) || ';' || (select count(*) from LINHA_IMPORTACAO) from RDB$DATABASE";
    const QString antes = Valor(tudo);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SeamTeste().chamadas.clear();
        GravaArquivo(PastaWorkspace + "larivesco.txt",
                     (QStringLiteral("[INICIO_EXPORTACAO_LARIVESCO]\nVERSAO=7\n[EMPREGADOR]\n%1\n[EMPREGADO]\n%2\n"
                                     "[HISTORICO]\n101|01/01/2024|2024|1|2000,00\n[FIM_EXPORTACAO_LARIVESCO]\n")
                          .arg(QString::fromUtf8(c.empregador), QString::fromUtf8(c.empregado)))
                         .toUtf8());
        f->btnImportarClick();
        const QString falha = QStringLiteral("Erro ao importar %1!").arg(QString::fromLatin1(c.secao));
        const QString causa = QStringLiteral("Linha %1: %2").arg(c.linha).arg(QString::fromUtf8(c.causa));
        EXPECT_EQ(SeamTeste().Mensagens(), QStringList{falha + u'\n' + causa});
        EXPECT_EQ(Log().mid(Log().size() - 3), QStringList({falha, causa, "Importação cancelada!"}));
        EXPECT_EQ(Valor(tudo), antes);
    }
}

// In a database upgraded from the release before the record held each line's row,
// a voucher the user moved to another day does not take the place of a new line
// the file brings on that day; after that import "Limpar tabelas" counts as
// processed here none of the payments the file brought.
TEST_F(ImportarEmpregadoLarivesco, ValeMovidoEmBancoAtualizadoNaoEngoleANovaLinhaDoDia)
{
    const char* const novas[] = {"101|08/02/2024|3,30|x", "101|08/02/2024|4,40|x"};
    for (const char* nova : novas) {
        SCOPED_TRACE(nova);
        SQL("delete from EMPREGADO");
        SQL("delete from EMPREGADOR");
        ImportaExportacaoCompleta();
        // As the previous release left the record: lines without what they held nor
        // their rows, no payment, employee or employer line.
        SQL("update LINHA_IMPORTACAO set CONTEUDO = null, ID_MOVIMENTO = null");
        SQL("delete from LINHA_IMPORTACAO where TABELA in ('SALARIO', 'DECIMO', 'FERIAS_X', 'RESCISAO', 'EMPREGADO')");
        SQL("delete from LINHA_IMPORTACAO_EMPREGADOR");
        auto* vale = TfzForm::Cria<TfRegistrarValeTransporte>();
        Corrige(vale, {101, 1}, vale->edData, "08/02/2024");

        GravaExportacaoComLinhas({{20, QStringLiteral("101|06/02/2024|4,40|x\n") + QString::fromUtf8(nova)}});
        f->btnImportarClick();
        ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
        const QString valor = QString::fromUtf8(nova).section(u'|', 2, 2).replace(u',', u'.');
        EXPECT_EQ(Valor("select list(ID_MOVIMENTO || ' ' || DATA || ' ' || cast(VR_UNITARIO as numeric(18, 2)), ', ') "
                        "from (select * from VALE_TRANSPORTE where MATRICULA = 101 order by ID_MOVIMENTO)"),
                  "1 2024-02-08 4.40, 2 2024-02-06 4.40, 3 2024-02-08 " + valor);

        f->chkLimparTabelas->setChecked(true);
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrNo};
        f->btnImportarClick();
        ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
        EXPECT_TRUE(SeamTeste().Mensagens()[0].contains("Nenhum pagamento processado neste sistema para eles será "
                                                        "excluído."))
            << SeamTeste().Mensagens()[0].toStdString();
        f->chkLimparTabelas->setChecked(false);
    }
}

// A line longer than the record of lines holds (only a field of absurd length makes
// one) is imported and kept by its digest: the same line again is not written over
// the user's row, and a change of it is written and named.
TEST_F(ImportarEmpregadoLarivesco, LinhaMaisLongaQueORegistroFicaGuardadaPeloResumo)
{
    const QString longo(900, u'x');
    GravaExportacaoCom(29, "05/04/2024|" + longo + "|101|150,00|C|Gratificação|s|n|s");
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_EQ(Valor("select char_length(CONTEUDO) || ' ' || left(CONTEUDO, 1) from LINHA_IMPORTACAO where "
                    "MATRICULA = 101 and TABELA = 'MOVIMENTO' and CHAVE = '2024-04-05 3.094 1'"),
              "41 #");
    SQL("update MOVIMENTO set VR_MOVIMENTO = 160 where MATRICULA = 101 and ID_MOVIMENTO = 1");

    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_EQ(Valor("select VR_MOVIMENTO from MOVIMENTO where MATRICULA = 101 and ID_MOVIMENTO = 1"), "160");
    EXPECT_EQ(LinhasCitadas(Log()), QStringList());

    GravaExportacaoCom(29, "05/04/2024|" + longo + "|101|180,00|C|Gratificação|s|n|s");
    f->btnImportarClick();
    ASSERT_EQ(Log().last(), "Importação concluída!") << Log().join("|").toStdString();
    EXPECT_EQ(Valor("select VR_MOVIMENTO from MOVIMENTO where MATRICULA = 101 and ID_MOVIMENTO = 1"), "180");
    EXPECT_EQ(LinhasCitadas(Log()), QStringList{"Linha 29: a linha mudou no arquivo desde a importação anterior; o "
                                                "registro foi atualizado com os dados do arquivo."});
}
