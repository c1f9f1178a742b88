/*
 * Runs the import window's button handlers against a local HTTP server and a newly prepared
 * database. A typical test serves a file, calls a handler, then compares the window's log, the
 * table rows and the copy left in the workspace folder. That copy is part of the result: it
 * disappears after a successful import and stays after a refused one. The preferences file links
 * the two sides, since the handlers read the server's address and the access switch from it, so
 * both are written before a click.
 */
#include "banconovo.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/dac/udac.h"
#include "core/esquema/uversaobanco.h"
#include "import/importaraliquotasvalores.h"
#include "import/janelasimportacao.h"
#include "platform/excecao.h"
#include "servidorhttp.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "testutil.h"
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kIrrf = QStringLiteral("irrf_aliquotas.txt");

// Holds the server and the window for one test, plus helpers that turn the log and query results
// into string lists, so that a whole outcome is compared in one assertion.
class ImportarAliquotasValores : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        DefineUxPreferences();
        // Sends the handlers to this fixture's server. A test that needs an unreachable server
        // writes another address over this one and then restores it.
        GravaIni(ArquivoUxPreferences, "Internet", "Site Desenvolvedor", servidor.Site());
        GravaIni(ArquivoUxPreferences, "Internet", "Desabilitar Acesso", "N");
        // Tests compare the complete list of recorded messages, so anything left from the
        // preparation or from an earlier test would make them fail.
        SeamTeste().chamadas.clear();
        f.reset(TfzForm::Cria<TfImportarAliquotasValores>());
    }
    // This variable is global and the municipalities test lowers it to 6. Without the reset, that
    // value would carry over into later tests in the same process.
    void TearDown() override { VersaoBancoInicial = VersaoEsquema; }

    // Handlers ask for "/download/" plus the file name, so a body defined under another path would
    // not be found. Tests call this again with the same name to change what the next click
    // receives.
    void Serve(const QString& arquivo, const QByteArray& conteudo)
    {
        servidor.Define("/download/" + arquivo, {.corpo = conteudo, .tipo = "text/plain"});
    }
    void Serve(const QString& arquivo, const QString& texto) { Serve(arquivo, texto.toUtf8()); }
    // Reads the table from the source tree, so the row counts, dates and amounts expected below
    // depend on the files in resources/tabelas and must change along with them.
    static QByteArray Distribuida(const QString& nome) { return LeArquivo(PastaFontes() + "resources/tabelas/" + nome); }
    // Tells the two endings apart: true after a refusal, which keeps the file, and false once an
    // import has completed.
    static bool Existe(const QString& nome) { return QFile::exists(PastaWorkspace + nome); }
    // An empty log gives a list with one empty string, not an empty list, because split keeps the
    // empty part.
    QStringList Log() const { return f->memoLog->toPlainText().split(u'\n'); }
    // The last n lines of the log.
    QStringList Fim(int n) const { return Log().mid(Log().size() - n); }

    // Turns each row into one string, its fields joined by "|" in select order, as in
    // "BR|01/01/2024|1400". Values are compared as text, so amounts have a decimal comma and no
    // trailing zeros: 7,5 and 564,8. Queries returning several rows need an "order by" to compare
    // reliably.
    static QStringList Linhas(const QString& sql)
    {
        TfDAC dac;
        QStringList r;
        auto q = dac.GetSelectDataSet(sql, QStringLiteral("Default"));
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList c;
            for (int i = 0; i < q->FieldCount(); ++i) c << q->Fields(i)->AsString();
            r << c.join(u'|');
        }
        return r;
    }
    // With no row, value(0) gives an empty string instead of reading past the end, so a missing
    // record shows up as a failed comparison and not as a crash.
    static QString Valor(const QString& sql) { return Linhas(sql).value(0); }
    // Runs the commands in a single transaction and commits it before returning, so the handler
    // called next finds the rows. If a command raises, the commit is never reached.
    static void Executa(const QStringList& comandos)
    {
        TfDAC dac;
        dac.StartUpdateTransaction();
        for (const QString& c : comandos) dac.ComandoExecute(c, QStringLiteral("Update"));
        dac.CommitUpdateTransaction();
    }
    // Runs an import button's handler; the text of what it raised, empty when nothing.
    template <class F>
    static QString Erro(F&& acao)
    {
        // Only Exception is turned into text. Any other type passes through and fails the test,
        // and an empty result is read by the callers as "nothing was raised".
        try {
            acao();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    // Declared before the window because members are destroyed in reverse order: the window goes
    // first, while the server it talks to still exists.
    ServidorHttpTeste servidor;
    std::unique_ptr<TfImportarAliquotasValores> f;
};

} // namespace

TEST_F(ImportarAliquotasValores, JanelaRegistradaNoLugarDaSubstituta)
{
    RegistraJanelaPrincipal();
    // Called after the main window's registrations, so the lookup below has to find the class
    // registered here even with those already in place.
    RegistraJanelasImportacao();
    const FabricaJanela* e = ProcuraJanela("fImportarAliquotasValores");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Classe, "TfImportarAliquotasValores");
    EXPECT_EQ(e->Exibicao, ExibicaoJanela::Modal);

    QString classe, titulo;
    QStringList abas;
    // Both start as true. For barra that is the opposite of what is expected, so it fails if the
    // callback never runs; for marcadas the class and title checks cover that case.
    bool marcadas = true, barra = true;
    // Takes the place of showing the modal window. The state has to be read inside the callback,
    // because the window no longer exists when ExibeJanelaModal returns, as the last check of this
    // test confirms.
    DefineExibidorModal([&](QWidget* w) {
        classe = w->metaObject()->className();
        titulo = w->windowTitle();
        // The cast gives null for another class, and the reads below test j first, so a wrong
        // registration ends in failed expectations instead of a null access.
        auto* j = qobject_cast<TfImportarAliquotasValores*>(w);
        for (int i = 0; j && i < j->RzPageControl->count(); ++i) abas << j->RzPageControl->tabText(i);
        marcadas = j && j->chkAtualizarTodosIRRF->isChecked() && j->chkAtualizarTodosINSS->isChecked() &&
                   j->chkAtualizarTodosSM->isChecked() && j->chkAtualizarTodosSF->isChecked() &&
                   j->RzPageControl->currentWidget() == j->tabIRRF && j->edUF->text().isEmpty();
        // isVisibleTo asks whether the bar would appear if the window were shown. isVisible would
        // also be false just because the window is not on screen.
        barra = j && j->RzToolBar->isVisibleTo(j);
        return int(plat::mrCancel);
    });
    // Cleared first so that the 660 checked below can only have been set by opening the window.
    HelpContextPadrao = 0;
    ExibeJanelaModal("fImportarAliquotasValores", nullptr, true);
    // The callback captures local variables by reference, so it must not stay installed after this
    // test ends.
    DefineExibidorModal(nullptr);
    EXPECT_EQ(classe, "TfImportarAliquotasValores");
    EXPECT_EQ(titulo, "Importar Alíquotas e Valores");
    EXPECT_EQ(abas, QStringList({"Alíquotas IRRF", "Alíquotas INSS", "Salário Mínimo", "Salário-família", "Países",
                                 "Municípios", "Feriados"}));
    EXPECT_TRUE(marcadas);
    EXPECT_FALSE(barra);
    EXPECT_EQ(HelpContextPadrao, 660);
    EXPECT_EQ(Janela("fImportarAliquotasValores"), nullptr);
}

TEST_F(ImportarAliquotasValores, AcessoDesabilitadoMostraAsQuatroLinhasENaoPedeNada)
{
    // Written in lower case on purpose: "s" has to disable access just as a capital letter would.
    GravaIni(ArquivoUxPreferences, "Internet", "Desabilitar Acesso", "s");
    // The file is available, so an empty request list proves that the setting stopped the import
    // and not a missing file.
    Serve(kIrrf, Distribuida(kIrrf));
    f->memoLog->setPlainText("anterior");
    f->btnImportarIRRFClick();
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"Acesso à Internet desabilitado!\n"
                          "Entre na opção “Ferramentas | Preferências”.\n"
                          "Na aba “Operacional”, procure pelo grupo de opções  “Internet”.\n"
                          "Desmarque a opção “Desabilitar Acesso”"});
    EXPECT_TRUE(servidor.Pedidos.isEmpty());
    // The log keeps its old text, so the access check comes before the point where an import
    // clears the log.
    EXPECT_EQ(f->memoLog->toPlainText(), "anterior");
    EXPECT_FALSE(Existe(kIrrf));
}

TEST_F(ImportarAliquotasValores, ServidorForaDoArEOuArquivoQueNaoVemDeixamOAnterior)
{
    // Puts a good earlier download in the workspace, so the test can show that a failed one
    // neither replaces nor truncates it.
    const QByteArray anterior = Distribuida(kIrrf);
    GravaArquivo(PastaWorkspace + kIrrf, anterior);
    const QStringList tabela = Linhas("select * from IR_FAIXAS order by 1, 2");

    // A port nobody listens on.
    const PortaRecusada fechada;
    GravaIni(ArquivoUxPreferences, "Internet", "Site Desenvolvedor", QStringLiteral("127.0.0.1:%1").arg(fechada.Porta()));
    f->btnImportarIRRFClick();
    EXPECT_EQ(Log(), QStringList({"Tentando estabelecer conexão com o servidor...",
                                  "Não foi possível estabelecer conexão com o servidor!"}));

    GravaIni(ArquivoUxPreferences, "Internet", "Site Desenvolvedor", servidor.Site());
    // Not on the server, then cut short after part of the body.
    ServidorHttpTeste::Resposta cortada{.corpo = "@@irrf_aliquotas\nData;Faixa\n01/05/2025;1;2025;5;1;2;3;4;5;6\n##irrf_aliquotas\n"};
    // Twenty bytes end inside the header line: "@@irrf_aliquotas" and its line break take 17,
    // leaving "Dat". The full body has its closing line, so the cut is the only reason for it to
    // fail.
    cortada.cortaEm = 20;
    // Case 0 defines nothing, so the server has no such path; case 1 defines the truncated answer.
    // The log is compared whole after each click, which also shows that a new attempt clears the
    // lines of the one before.
    for (int caso = 0; caso < 2; ++caso) {
        if (caso == 1) servidor.Define("/download/" + kIrrf, cortada);
        f->btnImportarIRRFClick();
        EXPECT_EQ(Log(), QStringList({"Tentando estabelecer conexão com o servidor...",
                                      "Conexão estabelecida! (" + servidor.Site() + ")",
                                      "Não foi possível realizar a importação!"}))
            << caso;
        // One request is expected per click, so the case number is also the request's index. The
        // attempt on the refused port never reached this server and does not shift the count.
        EXPECT_EQ(servidor.Pedidos.value(caso), "/download/" + kIrrf);
        EXPECT_EQ(LeArquivo(PastaWorkspace + kIrrf), anterior) << caso;
    }
    EXPECT_EQ(Linhas("select * from IR_FAIXAS order by 1, 2"), tabela);
    EXPECT_TRUE(f->btnImportarIRRF->isEnabled());
}

TEST_F(ImportarAliquotasValores, IRRFDistribuidoSubstituiATabelaEDepoisNaoMudaNada)
{
    // The buttons, the close button included, are off while the file comes.
    bool habilitados = true;
    ServidorHttpTeste::Resposta r{.corpo = Distribuida(kIrrf), .tipo = "text/plain"};
    // A cut at the full size loses no byte, but it makes the server call the hook below while the
    // handler is still waiting for the answer.
    r.cortaEm = r.corpo.size();
    r.aoEnviarParte = [&] {
        // Joined with "or", so the result is false only when the three buttons are off. It starts
        // as true, so the test also fails if the hook is never called.
        habilitados = f->btnImportarIRRF->isEnabled() || f->btnImportarFeriados->isEnabled() || f->btnClose->isEnabled();
    };
    servidor.Define("/download/" + kIrrf, r);
    // Damages the table in two ways: wrong amounts on existing keys, and a 2001 row that the file
    // does not have. A full replacement must correct the first and remove the second, which the
    // count of 16 confirms.
    Executa({"update IR_FAIXAS set VR_DEDUCAO = 1", "insert into IR_FAIXAS (DATA, FAIXA) values ('01.01.2001', 9)"});

    f->btnImportarIRRFClick();
    EXPECT_FALSE(habilitados);
    EXPECT_TRUE(f->btnImportarIRRF->isEnabled() && f->btnImportarFeriados->isEnabled() && f->btnClose->isEnabled());
    EXPECT_EQ(Log(), QStringList({"Tentando estabelecer conexão com o servidor...",
                                  "Conexão estabelecida! (" + servidor.Site() + ")", "",
                                  "Importação de alíquotas IRRF iniciada! Pode demorar um pouco. Aguarde...",
                                  "Importação de alíquotas IRRF concluída!", "Registros importados: 16",
                                  "Registros atualizados: 16", "Última data processada: 01/05/2025"}));
    // Values of the shipped table (Lei 14.848/2024).
    EXPECT_EQ(Linhas("select VR_INICIAL, VR_FINAL, PERCENTUAL, VR_DEDUCAO, VR_DEPENDENTE, VR_DEDUCAO_SIMPLES "
                     "  from IR_FAIXAS where DATA = '01.02.2024' and FAIXA = 1"),
              QStringList({"2259,21|2826,65|7,5|169,44|189,59|564,8"}));
    EXPECT_EQ(Valor("select count(*) from IR_FAIXAS"), "16");
    EXPECT_FALSE(Existe(kIrrf));

    // Unchecked: a key already there stays as it is, even with other amounts.
    Executa({"update IR_FAIXAS set VR_DEDUCAO = 1 where DATA = '01.02.2024' and FAIXA = 1"});
    f->chkAtualizarTodosIRRF->setChecked(false);
    f->btnImportarIRRFClick();
    EXPECT_EQ(Fim(4), QStringList({"Importação de alíquotas IRRF concluída!", "Registros importados: 16",
                                   "Registros atualizados: 0", "Última data processada: 01/05/2025"}));
    EXPECT_EQ(Valor("select VR_DEDUCAO from IR_FAIXAS where DATA = '01.02.2024' and FAIXA = 1"), "1");
    EXPECT_FALSE(Existe(kIrrf));

    // The test is by date and bracket: brackets missing from a date present are added.
    Executa({"delete from IR_FAIXAS where DATA = '01.05.2025' and FAIXA > 1"});
    f->btnImportarIRRFClick();
    EXPECT_EQ(Fim(3), QStringList({"Registros importados: 16", "Registros atualizados: 3",
                                   "Última data processada: 01/05/2025"}));
    EXPECT_EQ(Valor("select count(*) from IR_FAIXAS"), "16");
    EXPECT_EQ(Valor("select VR_DEDUCAO from IR_FAIXAS where DATA = '01.02.2024' and FAIXA = 1"), "1");
}

TEST_F(ImportarAliquotasValores, ArquivoRecusadoDeixaAsLinhasEOArquivo)
{
    Serve(kIrrf, Distribuida(kIrrf));
    f->btnImportarIRRFClick();
    const QStringList tabela = Linhas("select * from IR_FAIXAS order by 1, 2");
    // Stops here if the table was not filled; otherwise the comparisons below could pass by
    // matching one empty list with another.
    ASSERT_EQ(tabela.size(), 16);

    const QString linha = QStringLiteral("01/05/2025;1;2025;5;2.428,81;2.826,65;7,5;182,16;189,59;607,20\n");
    struct Caso {
        QString conteudo;
        QString log;       // last line of the log, when nothing is raised
        QString mensagem;  // beginning of what is raised
    };
    // Refusals come in two forms: a wrong header or identification only writes to the log, while a
    // bad row or a missing end line raises. Line numbers count from the file's first line, so with
    // the identification on 1 and the header on 2, two good rows take 3 and 4 and the impossible
    // date is on 5.
    const Caso casos[] = {
        // The header and the first line are told apart.
        {"@@irrf_aliquotas\nUF;Faixa\n" + linha + "##irrf_aliquotas\n", "Arquivo inconsistente!", {}},
        {"@@inss_aliquotas\nData;Faixa\n" + linha + "##inss_aliquotas\n", "Identificação do arquivo não reconhecida!", {}},
        // Cut before its end line, an impossible date, a blank line among the rows.
        {"@@irrf_aliquotas\nData;Faixa\n" + linha + linha, {},
         "Erro na importação de alíquotas IRRF! o arquivo termina sem a linha \"##irrf_aliquotas\""},
        {"@@irrf_aliquotas\nData;Faixa\n" + linha + linha + "31/02/2024;1;2024;2;1;2;3;4;5;6\n##irrf_aliquotas\n", {},
         "Erro na importação de alíquotas IRRF! linha 5: data inválida \"31/02/2024\""},
        {"@@irrf_aliquotas\nData;Faixa\n" + linha + "\n" + linha + "##irrf_aliquotas\n", {},
         "Erro na importação de alíquotas IRRF! linha 4: data inválida \"\""},
    };
    for (const Caso& c : casos) {
        Serve(kIrrf, c.conteudo);
        const QString erro = Erro([&] { f->btnImportarIRRFClick(); });
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(erro, "") << c.conteudo.toStdString();
            EXPECT_EQ(Log().constLast(), c.log) << c.conteudo.toStdString();
        } else {
            EXPECT_TRUE(erro.startsWith(c.mensagem)) << erro.toStdString();
        }
        // Three of the cases have valid rows before the fault, so an unchanged table shows that
        // none of them was kept.
        EXPECT_EQ(Linhas("select * from IR_FAIXAS order by 1, 2"), tabela) << c.conteudo.toStdString();
        // Unlike a failed download, a complete but refused file does replace the workspace copy,
        // and it stays there exactly as received.
        EXPECT_EQ(LeArquivo(PastaWorkspace + kIrrf), c.conteudo.toUtf8());
        EXPECT_TRUE(f->btnImportarIRRF->isEnabled());
    }
}

TEST_F(ImportarAliquotasValores, LinhaQueOBancoRecusaDesfazTambemAExclusao)
{
    Serve(kIrrf, Distribuida(kIrrf));
    f->btnImportarIRRFClick();
    const QStringList tabela = Linhas("select * from IR_FAIXAS order by 1, 2");
    // Rows already in the table satisfy this rule, so it can be added. It makes the database
    // refuse a row whose text is well formed, a failure that appears only while writing.
    Executa({"alter table IR_FAIXAS add constraint CK_TESTE_FAIXA check (FAIXA < 9)"});

    QByteArray conteudo = Distribuida(kIrrf);
    conteudo.replace("##irrf_aliquotas", "01/01/2026;9;2026;1;0;0;0;0;0;0\n##irrf_aliquotas");
    Serve(kIrrf, conteudo);
    const QString erro = Erro([&] { f->btnImportarIRRFClick(); });
    EXPECT_TRUE(erro.startsWith("Erro na importação de alíquotas IRRF! linha 19: ")) << erro.toStdString();
    // The update box is ticked by default, so the old rows are deleted before the new ones go in.
    // Finding them again shows that the deletion and the inserts are undone together.
    EXPECT_EQ(Linhas("select * from IR_FAIXAS order by 1, 2"), tabela);
    EXPECT_TRUE(Existe(kIrrf));
}

TEST_F(ImportarAliquotasValores, SalarioMinimoDeUmaUF)
{
    const QString sm = QStringLiteral("sm_valores.txt");
    Serve(sm, QStringLiteral("@@sm_valores\nUF;Data;Ano;Mes;Valor\n"
                             "BR;01/01/2024;2024;1;1.412,00\n"
                             "SP;01/01/2024;2024;1;1.640,00\n"
                             "RJ;01/03/2024;2024;3;1.502,00\n"
                             "##sm_valores\n"));
    // The amounts differ from the file's, so an overwritten row can be recognised, and SP has a
    // 2023 row that the file lacks, to show whether old rows of the state are removed.
    const QStringList semente = {"delete from SALARIO_MINIMO",
                                 "insert into SALARIO_MINIMO values ('BR', '01.01.2024', 2024, 1, 1400)",
                                 "insert into SALARIO_MINIMO values ('SP', '01.01.2024', 2024, 1, 1600)",
                                 "insert into SALARIO_MINIMO values ('SP', '01.01.2023', 2023, 1, 1550)"};
    Executa(semente);

    f->RzPageControl->setCurrentWidget(f->tabSM);
    // Typed as keystrokes because the change to capitals happens in the edit, and the state has to
    // match the file's "SP".
    QTest::keyClicks(f->edUF, "sp");
    EXPECT_EQ(f->edUF->text(), "SP");
    f->btnImportarSMClick();
    // Three lines are read but only the SP one is written. The last date is RJ's 01/03/2024, so it
    // follows the lines read and not the rows written.
    EXPECT_EQ(Fim(4), QStringList({"Importação de valores de Salário Mínimo concluída!", "Registros importados: 3",
                                   "Registros atualizados (SP): 1", "Última data processada: 01/03/2024"}));
    // Only the state's rows were replaced.
    EXPECT_EQ(Linhas("select UF, DATA, VALOR from SALARIO_MINIMO order by UF, DATA"),
              QStringList({"BR|01/01/2024|1400", "SP|01/01/2024|1640"}));
    // The handler empties the field afterwards, which is why the next click applies to every
    // state.
    EXPECT_EQ(f->edUF->text(), "");

    // Unchecked and for every state: only missing keys are added.
    Executa({"delete from SALARIO_MINIMO", "insert into SALARIO_MINIMO values ('SP', '01.01.2024', 2024, 1, 1600)"});
    f->chkAtualizarTodosSM->setChecked(false);
    f->btnImportarSMClick();
    // BR and RJ are missing and get added; SP already has a row for that date and keeps 1600
    // instead of taking 1640.
    EXPECT_EQ(Fim(3), QStringList({"Registros importados: 3", "Registros atualizados: 2",
                                   "Última data processada: 01/03/2024"}));
    EXPECT_EQ(Linhas("select UF, VALOR from SALARIO_MINIMO order by UF"),
              QStringList({"BR|1412", "RJ|1502", "SP|1600"}));

    // A quote in the state is only a state no row has.
    Executa(semente);
    const QStringList antes = Linhas("select * from SALARIO_MINIMO order by 1, 2");
    f->chkAtualizarTodosSM->setChecked(true);
    f->edUF->setText("'");
    f->btnImportarSMClick();
    // The quote must reach the database as a plain value. It matches no state, so nothing is
    // inserted, and the comparison that follows shows that nothing was deleted either.
    EXPECT_EQ(Fim(2), QStringList({"Registros atualizados ('): 0", "Última data processada: 01/03/2024"}));
    EXPECT_EQ(Linhas("select * from SALARIO_MINIMO order by 1, 2"), antes);
}

TEST_F(ImportarAliquotasValores, FeriadosSoDeMunicipiosCadastrados)
{
    const QString arquivo = QStringLiteral("tab_feriados_fixos.txt");
    // Here the rows are insert commands, one per line. Municipalities 1 and 2 exist in the new
    // database and 99 does not, so its holiday is counted as read but left out, without cancelling
    // the others.
    Serve(arquivo, QStringLiteral("@@tab_feriados_fixos\n"
                                  "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) values "
                                  "(1, 4000, 3, 20, 'Fixo', 'Aniversário', '20.03.4000')\n"
                                  "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) values "
                                  "(99, 4000, 3, 21, 'Fixo', 'Sem município', '21.03.4000')\n"
                                  "insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) values "
                                  "(2, 4000, 3, 22, 'Fixo', 'Padroeira', '22.03.4000')\n"
                                  "##tab_feriados_fixos\n"));
    f->btnImportarFeriadosClick();
    EXPECT_EQ(Fim(5), QStringList({"", "Importação de Feriados iniciada! Pode demorar um pouco. Aguarde...",
                                   "Importação de Feriados concluída!", "Registros importados: 3",
                                   "Registros atualizados: 2"}));
    EXPECT_EQ(Linhas("select ID_MUNICIPIO, DIA from FERIADO where ANO = 4000 and MES = 3 and DIA between 20 and 22 "
                     " order by DIA"),
              QStringList({"1|20", "2|22"}));
    EXPECT_FALSE(Existe(arquivo));
}

TEST_F(ImportarAliquotasValores, MunicipiosAjustamEmpregadoresDeBancoAntigo)
{
    // Set before the click because the handler adjusts the employers' municipalities for a
    // database that started at this older version. TearDown restores the variable.
    VersaoBancoInicial = 6;
    // The employer has the city and state as text and municipality 0. The import is expected to
    // find the new Campinas/SP row and store its number, 9001.
    Executa({"insert into EMPREGADOR (ID_EMPREGADOR, NOME, CIDADE, ESTADO) values (1, 'Um', 'Campinas', 'SP')",
             "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (1, 0)"});
    const QString arquivo = QStringLiteral("tab_municipios.txt");
    Serve(arquivo, QStringLiteral("@@tab_municipios\n"
                                  "insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF, CEP, CO_IBGE) values "
                                  "(9001, 'Campinas', 'SP', '13000000', '3509502')\n"
                                  "insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (1, 'Outro nome', 'AC')\n"
                                  "##tab_municipios\n"));
    f->ImportarMunicipiosClick();
    // Two lines are read and one is written: municipality 1 is already registered, so it keeps the
    // name "Rio Branco" and the file's "Outro nome" is ignored.
    EXPECT_EQ(Fim(6), QStringList({"Importação de Municípios iniciada! Pode demorar um pouco. Aguarde...",
                                   "Ajustando municípios de empregadores!", "Ajustando municípios de empregados!",
                                   "Importação de Municípios concluída!", "Registros importados: 2",
                                   "Registros atualizados: 1"}));
    EXPECT_EQ(Valor("select ID_MUNICIPIO from PARAMETRO_EMPREGADOR where ID_EMPREGADOR = 1"), "9001");
    EXPECT_EQ(Valor("select NOME from MUNICIPIO where ID_MUNICIPIO = 1"), "Rio Branco");
    EXPECT_FALSE(Existe(arquivo));
}

TEST_F(ImportarAliquotasValores, ListaSoAceitaInclusaoDeValoresNaSuaTabela)
{
    const QString arquivo = QStringLiteral("tab_paises.txt");
    // Gives the delete command hidden in the file something to remove, so that a count of 1
    // afterwards has meaning.
    Executa({"insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'Um')",
             "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) values (10, 'Ana', 1, 1)"});
    const QString conteudo = QStringLiteral("@@tab_paises\n"
                                            "insert into PAIS (ID_PAIS, NOME) values (2, 'Primeiro')\n"
                                            "insert into PAIS values (1, 'x'); delete from EMPREGADO\n"
                                            "##tab_paises\n");
    Serve(arquivo, conteudo);
    const QString erro = Erro([&] { f->btnImportarPaisesClick(); });
    EXPECT_TRUE(erro.startsWith("Erro na importação de Países! linha 3: não é uma inclusão de valores na tabela PAIS"))
        << erro.toStdString();
    EXPECT_EQ(Valor("select count(*) from PAIS where ID_PAIS in (1, 2)"), "0");
    EXPECT_EQ(Valor("select count(*) from EMPREGADO"), "1");
    EXPECT_EQ(LeArquivo(PastaWorkspace + arquivo), conteudo.toUtf8());

    // Not a countries file: it stays, and the log says nothing more.
    Serve(arquivo, QStringLiteral("@@tab_municipios\n##tab_municipios\n"));
    f->btnImportarPaisesClick();
    EXPECT_EQ(Log().constLast(), "Importação de Países iniciada! Pode demorar um pouco. Aguarde...");
    EXPECT_TRUE(Existe(arquivo));
}

TEST_F(ImportarAliquotasValores, CadaBotaoImportaOSeuArquivoDistribuido)
{
    // Pairs a handler, held as a pointer to member, with the file and table it should use, so a
    // button wired to the wrong file fails on its own row.
    struct Caso {
        void (TfImportarAliquotasValores::*botao)();
        const char* arquivo;
        const char* tabela;
        const char* conclusao;
        int linhas;          // rows of the shipped file
        const char* ultima;  // its last date
    };
    const Caso casos[] = {
        {&TfImportarAliquotasValores::btnImportarINSSClick, "inss_aliquotas.txt", "INSS_FAIXAS",
         "Importação de alíquotas INSS concluída!", 35, "01/01/2026"},
        {&TfImportarAliquotasValores::btnImportarSFClick, "sf_valores.txt", "SF_FAIXAS",
         "Importação de valores de Salário-família concluída!", 7, "01/01/2026"},
        {&TfImportarAliquotasValores::btnImportarSMClick, "sm_valores.txt", "SALARIO_MINIMO",
         "Importação de valores de Salário Mínimo concluída!", 9, "01/01/2026"},
    };
    for (const Caso& c : casos) {
        Serve(c.arquivo, Distribuida(c.arquivo));
        (f.get()->*c.botao)();
        const QString n = QString::number(c.linhas);
        EXPECT_EQ(Fim(4), QStringList({c.conclusao, "Registros importados: " + n, "Registros atualizados: " + n,
                                       QStringLiteral("Última data processada: ") + c.ultima}))
            << c.arquivo;
        // The box is ticked, so the table is replaced and its row count must equal the number of
        // lines read. Rows left from the new database would make it larger.
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1").arg(c.tabela)), n) << c.arquivo;
        EXPECT_FALSE(Existe(c.arquivo));
    }

    Serve("tab_paises.txt", Distribuida("tab_paises.txt"));
    f->btnImportarPaisesClick();
    // The count written equals the count read, so none of the 281 countries was in the table
    // before. The list has no date, hence three closing lines instead of four.
    EXPECT_EQ(Fim(3), QStringList({"Importação de Países concluída!", "Registros importados: 281",
                                   "Registros atualizados: 281"}));
    EXPECT_EQ(Valor("select NOME from PAIS where ID_PAIS = 13"), "Afeganistão");
}
