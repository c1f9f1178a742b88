#include "banconovo.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "examebanco.h"
#include "import/importarempregadolarivesco.h"
#include "import/janelasimportacao.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "registers/janelas/editbotao.h"
#include "shell/ajuda/manualajuda.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "testutil.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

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
