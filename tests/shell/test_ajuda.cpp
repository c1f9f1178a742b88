#include "core/base/global.h"
#include "core/base/ini.h"
#include "shell/ajuda/manualajuda.h"
#include "shell/ajuda/manualpdf.h"
#include "shell/principal/registrojanelas.h"
#include "shell/ajuda/uajuda.h"
#include "shell/principal/umain.h"
#include "testutil.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVersionNumber>
#include <gtest/gtest.h>

namespace {

void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

QString PastaCapturas()
{
    const QString pasta = PastaBuild() + QStringLiteral("screenshots/");
    QDir().mkpath(pasta);
    return pasta;
}

// Runs a poppler tool on a file; empty when the tool is not installed.
QString Poppler(const QString& programa, const QStringList& argumentos, int* saida = nullptr)
{
    if (QStandardPaths::findExecutable(programa).isEmpty()) return QString();
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(60000);
    if (saida) *saida = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

const TManualAjuda& M() { return TManualAjuda::Manual(); }

} // namespace

// ---------------------------------------------------------------- the pages

TEST(Manual, SumarioEncontraCadaPaginaESemLigacaoMorta)
{
    ASSERT_NE(M().Pagina(TManualAjuda::PaginaInicial()), nullptr);
    QSet<QString> noSumario;
    for (const ItemSumario& i : M().Sumario()) {
        EXPECT_NE(M().Pagina(i.Arquivo), nullptr) << "O sumário cita a página inexistente " << i.Arquivo.toStdString();
        noSumario.insert(i.Arquivo);
    }
    for (const PaginaManual& p : M().Paginas()) {
        const std::string nome = p.Arquivo.toStdString();
        EXPECT_TRUE(noSumario.contains(p.Arquivo)) << nome << " não está no sumário";
        EXPECT_FALSE(p.Titulo.isEmpty()) << nome << " não tem título";
        EXPECT_TRUE(p.Html.contains("<h1>" + p.Titulo + "</h1>")) << nome << ": o título não abre a página";
        for (const QString& alvo : M().Ligacoes(p.Arquivo)) {
            if (alvo.startsWith("http://") || alvo.startsWith("https://")) continue;
            EXPECT_NE(M().Pagina(alvo), nullptr) << nome << " liga a " << alvo.toStdString() << ", que não existe";
        }
    }
}

TEST(Manual, ContextoLevaAPaginaDaJanela)
{
    struct Caso {
        int contexto;
        const char* pagina;
    };
    const Caso casos[] = {
        // No window, or a window without help of its own: the start page.
        {10, "inicio.html"},
        {0, "inicio.html"},
        {-1, "inicio.html"},
        {99999, "inicio.html"},
        // Windows of the registry and the dialogs they open.
        {110, "cadastrar-empregador.html"},
        {130, "cadastrar-empregado.html"},
        {183, "cadastrar-feriados.html"},
        {250, "licenca-maternidade.html"},
        {550, "backup-restore.html"},
        {660, "importar-aliquotas.html"},
        // Windows of the other libraries, found by their context alone.
        {220, "registrar-movimento-financeiro.html"},
        {270, "pensao-alimenticia.html"},
        {290, "apurar-hora-extra-normal.html"},
        {350, "processar-salarios.html"},
        {645, "planilha-apuracao-ferias.html"},
        {665, "rotinas-do-sistema.html"},
    };
    for (const Caso& c : casos) EXPECT_EQ(M().PaginaDoContexto(c.contexto), c.pagina) << c.contexto;

    // One page per context: F1 must not depend on the order of the pages.
    QHash<int, QString> dono;
    for (const PaginaManual& p : M().Paginas())
        for (int c : p.Contextos) {
            EXPECT_FALSE(dono.contains(c)) << "contexto " << c << " em " << dono.value(c).toStdString() << " e "
                                           << p.Arquivo.toStdString();
            dono.insert(c, p.Arquivo);
        }
}

// The manual speaks of the program as it is: no page says that a routine is
// missing, on its way or left for a later release.
TEST(Manual, NenhumaPaginaDizQueUmaRotinaFalta)
{
    static const QRegularExpression adiada(
        QStringLiteral("[^.!?:;]*\\b(ainda nao|ainda falta|por enquanto|em breve|futuramente|em preparacao|"
                       "nesta versao|proxima versao|nao (esta|estao) (pront|disponive)|rotina indisponive)[^.!?:;]*"));
    for (const PaginaManual& p : M().Paginas()) {
        const QString texto = TManualAjuda::Normaliza(p.Titulo + u'\n' + p.Texto);
        for (auto it = adiada.globalMatch(texto); it.hasNext();)
            ADD_FAILURE() << p.Arquivo.toStdString() << ": \"" << it.next().captured(0).simplified().toStdString()
                          << "\"";
    }
}

// Every picture a page shows is carried with the manual, within the width
// the viewer and the paper take.
TEST(Manual, FigurasDasPaginasExistem)
{
    static const QRegularExpression img(QStringLiteral("<img[^>]*\\ssrc=\"([^\"]+)\""),
                                        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> usadas;
    for (const PaginaManual& p : M().Paginas())
        for (auto it = img.globalMatch(p.Html); it.hasNext();) {
            const QString src = it.next().captured(1);
            usadas.insert(src);
            const QImage imagem(":/ajuda/" + src);
            EXPECT_FALSE(imagem.isNull()) << p.Arquivo.toStdString() << " mostra " << src.toStdString()
                                          << ", que não está no manual";
            EXPECT_LE(imagem.width(), TManualAjuda::LarguraFiguras) << src.toStdString();
        }
    EXPECT_FALSE(usadas.isEmpty());
    // And nothing is carried that no page shows.
    for (const QString& f : QDir(":/ajuda/figuras").entryList(QDir::Files))
        EXPECT_TRUE(usadas.contains("figuras/" + f)) << "figuras/" << f.toStdString() << " não aparece em nenhuma página";
}

TEST(Manual, PesquisaIgnoraAcentosEMaiusculas)
{
    const QStringList rescisao = M().Pesquisa("rescisão");
    EXPECT_TRUE(rescisao.contains("pp-rescisao.html"));
    EXPECT_TRUE(rescisao.contains("cadastrar-empregado.html"));   // the termination date and its messages
    EXPECT_EQ(M().Pesquisa("RESCISAO"), rescisao);
    for (const QString& p : rescisao)
        EXPECT_TRUE(TManualAjuda::Normaliza(M().Pagina(p)->Texto + M().Pagina(p)->Titulo).contains("rescisao"))
            << p.toStdString();

    // Every word must be on the page.
    const QStringList duas = M().Pesquisa("rescisão  pensão");
    for (const QString& p : duas) EXPECT_TRUE(rescisao.contains(p)) << p.toStdString();
    EXPECT_LT(duas.size(), rescisao.size());

    EXPECT_TRUE(M().Pesquisa("xyzzyq").isEmpty());
    EXPECT_TRUE(M().Pesquisa("   ").isEmpty());
}

// ---------------------------------------------------------------- the viewer

TEST(VisualizadorAjuda, ConteudoVoltarAvancarEPesquisa)
{
    LeInformacoesVersao();
    TfAjuda* v = AbreAjuda(130);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), AppHelpTitle);
    EXPECT_EQ(v->PaginaAtual(), "cadastrar-empregado.html");
    EXPECT_TRUE(v->Navegador->toPlainText().contains("Cadastrar Empregado"));
    ASSERT_NE(v->arvSumario->currentItem(), nullptr);
    EXPECT_EQ(v->arvSumario->currentItem()->data(0, Qt::UserRole).toString(), "cadastrar-empregado.html");

    // A second request reuses the window.
    EXPECT_EQ(AbreAjuda(550), v);
    EXPECT_EQ(v->PaginaAtual(), "backup-restore.html");
    v->acVoltar->trigger();
    EXPECT_EQ(v->PaginaAtual(), "cadastrar-empregado.html");
    v->acAvancar->trigger();
    EXPECT_EQ(v->PaginaAtual(), "backup-restore.html");
    v->acInicio->trigger();
    EXPECT_EQ(v->PaginaAtual(), "inicio.html");

    // A link of the page, and an entry of the contents.
    v->Navegador->setSource(QUrl("janelas-cadastro.html"));
    EXPECT_EQ(v->PaginaAtual(), "janelas-cadastro.html");
    QTreeWidgetItem* item = v->arvSumario->findItems("Cadastrar Rubrica", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(item, nullptr);
    emit v->arvSumario->itemClicked(item, 0);
    EXPECT_EQ(v->PaginaAtual(), "cadastrar-rubrica.html");

    // The search lists the termination pages; a result opens its page.
    v->edPesquisa->setText("rescisão");
    QTest::mouseClick(v->btnPesquisar, Qt::LeftButton);
    EXPECT_EQ(v->Resultados(), M().Pesquisa("rescisão"));
    EXPECT_TRUE(v->Resultados().contains("pp-rescisao.html"));
    const int i = int(v->Resultados().indexOf("pp-rescisao.html"));
    v->listResultados->setCurrentRow(i);
    emit v->listResultados->itemClicked(v->listResultados->item(i));
    EXPECT_EQ(v->PaginaAtual(), "pp-rescisao.html");
    EXPECT_EQ(TManualAjuda::Normaliza(v->Navegador->textCursor().selectedText()), "rescisao");

    v->edPesquisa->setText("xyzzyq");
    QTest::keyClick(v->edPesquisa, Qt::Key_Return);
    EXPECT_TRUE(v->Resultados().isEmpty());
    EXPECT_EQ(v->listResultados->count(), 1);   // the "nothing found" line

    v->close();
    Processa();
    EXPECT_EQ(JanelaAjuda(), nullptr);
}

// Esc closes the viewer wherever the focus stands in it.
TEST(VisualizadorAjuda, EscFechaOVisualizador)
{
    LeInformacoesVersao();
    const auto foco = [](TfAjuda* v) -> QList<QWidget*> {
        return {v->Navegador, v->arvSumario, v->edPesquisa, v->btnPesquisar};
    };
    for (int i = 0; i < 4; ++i) {
        TfAjuda* v = AbreAjuda(130);
        ASSERT_NE(v, nullptr);
        QWidget* w = foco(v).at(i);
        if (w == v->edPesquisa || w == v->btnPesquisar) v->tabNavegacao->setCurrentIndex(1);
        QTest::keyClick(w, Qt::Key_Escape);
        Processa();
        EXPECT_EQ(JanelaAjuda(), nullptr) << w->objectName().toStdString();
        if (JanelaAjuda()) {
            JanelaAjuda()->close();
            Processa();
        }
    }
}

// An address on the web goes to the browser, which is named when there is none;
// a page of the manual opens in the viewer.
TEST(VisualizadorAjuda, EnderecoDaWebVaiAoNavegador)
{
    LeInformacoesVersao();
    TfAjuda* v = AbreAjuda(130);
    ASSERT_NE(v, nullptr);
    SeamTeste().chamadas.clear();
    SeamTeste().resultadoShell = false;
    emit v->Navegador->anchorClicked(QUrl("https://www.gov.br/esocial"));
    SeamTeste().resultadoShell = true;
    EXPECT_EQ(SeamTeste().Contagem("url"), 1);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Não foi possível abrir o endereço https://www.gov.br/esocial.\n"
                                                   "Nenhum navegador foi encontrado neste sistema."});
    emit v->Navegador->anchorClicked(QUrl("preferencias.html"));
    Processa();
    EXPECT_TRUE(v->Navegador->source().toString().endsWith("preferencias.html"))
        << v->Navegador->source().toString().toStdString();
    EXPECT_EQ(SeamTeste().Contagem("url"), 1);
    v->close();
    Processa();
}

// Every page, pictures included, fits the viewer's page at the size it opens
// with: nothing to scroll sideways.
TEST(VisualizadorAjuda, PaginasCabemNoVisualizadorSemRolarDeLado)
{
    LeInformacoesVersao();
    TfAjuda* v = AbreAjuda(10);
    ASSERT_NE(v, nullptr);
    Processa();
    for (const PaginaManual& p : M().Paginas()) {
        v->AbrePagina(p.Arquivo);
        Processa();
        EXPECT_EQ(v->Navegador->horizontalScrollBar()->maximum(), 0)
            << p.Arquivo.toStdString() << ": a página tem " << v->Navegador->viewport()->width() << " pixels";
    }
    v->close();
    Processa();
}

TEST(VisualizadorAjuda, CapturasDaPaginaInicialEDoCadastroDeEmpregado)
{
    LeInformacoesVersao();
    struct Caso {
        int contexto;
        const char* arquivo;
    };
    for (const Caso& c : {Caso{10, "ajuda_inicio.png"}, Caso{130, "ajuda_cadastrar_empregado.png"}}) {
        TfAjuda* v = AbreAjuda(c.contexto);
        v->resize(1000, 680);
        Processa();
        const QString arquivo = PastaCapturas() + c.arquivo;
        ASSERT_TRUE(v->grab().save(arquivo));
        EXPECT_GT(QFileInfo(arquivo).size(), 0);
    }
    JanelaAjuda()->close();
    Processa();
}

// ---------------------------------------------------------------- the PDF

class ManualPDF : public ::testing::Test {
protected:
    void SetUp() override
    {
        LeInformacoesVersao();
        InicializaPastas();
        GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    }
};

TEST_F(ManualPDF, MenuEscreveUmaVezEAbreOArquivo)
{
    TfMain m;
    const QString arquivo = PastaHelp + "Larivesco.pdf";
    EXPECT_EQ(ArquivoHelpPDF, arquivo);
    ASSERT_FALSE(QFileInfo::exists(arquivo));
    m.Acao("acManualPDF")->trigger();
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    ASSERT_EQ(SeamTeste().Contagem("documento"), 1);
    EXPECT_EQ(SeamTeste().chamadas.back().texto, arquivo);
    EXPECT_EQ(VersaoManualPDF(arquivo), AppProductVersion);

    int saida = -1;
    const QString info = Poppler("pdfinfo", {arquivo}, &saida);
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils, em scripts/pacotes.txt) não respondeu";
    EXPECT_EQ(saida, 0);
    EXPECT_TRUE(info.contains("Manual do LARIVESCO 14")) << info.toStdString();
    const QString texto = Poppler("pdftotext", {arquivo, "-"});
    EXPECT_TRUE(texto.contains("Manual do LARIVESCO 14"));
    EXPECT_TRUE(texto.contains("Cadastrar Empregado"));
    EXPECT_TRUE(texto.contains("Registrar Pensão Alimentícia"));

    // Written once: the second use only opens it.
    const QDateTime antes = QFileInfo(arquivo).lastModified();
    QFile::setPermissions(arquivo, QFile::ReadOwner);
    m.Acao("acManualPDF")->trigger();
    EXPECT_EQ(SeamTeste().Contagem("documento"), 2);
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    EXPECT_EQ(QFileInfo(arquivo).lastModified(), antes);
}

// The PDF is the whole manual: every page, each from a sheet of its own, with
// the pictures the pages show.
TEST_F(ManualPDF, TrazCadaPaginaComSuasFiguras)
{
    const QString arquivo = PastaTeste() + "Help/Larivesco.pdf";
    EscreveManualPDF(arquivo);
    int saida = -1;
    const QString info = Poppler("pdfinfo", {arquivo}, &saida);
    if (info.isEmpty()) GTEST_SKIP() << "pdfinfo não instalado";
    ASSERT_EQ(saida, 0);
    static const QRegularExpression folhas(QStringLiteral("Pages:\\s+(\\d+)"));
    EXPECT_GE(folhas.match(info).captured(1).toInt(), M().Paginas().size());

    // Lines wrap differently on paper, and "fi" comes out as its ligature:
    // compared without blanks, in compatibility form.
    const auto semBrancos = [](const QString& t) {
        return TManualAjuda::Normaliza(t.normalized(QString::NormalizationForm_KD)).remove(QRegularExpression("\\s+"));
    };
    const QString texto = semBrancos(Poppler("pdftotext", {arquivo, "-"}));
    static const QRegularExpression img(QStringLiteral("<img[^>]*\\ssrc=\"([^\"]+)\""),
                                        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> figuras;
    for (const PaginaManual& p : M().Paginas()) {
        EXPECT_TRUE(texto.contains(semBrancos(p.Titulo))) << p.Arquivo.toStdString() << " não está no PDF";
        for (auto it = img.globalMatch(p.Html); it.hasNext();) figuras.insert(it.next().captured(1));
    }
    // "pdfimages -list": two heading lines, then one line per image with its
    // width and height in pixels. Each picture is there whole (a picture that
    // could not be read would come out as a small stand-in icon).
    const QStringList imagens = Poppler("pdfimages", {"-list", arquivo}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QSet<QString> tamanhos;   // "760x513"
    for (const QString& linha : imagens) {
        const QStringList c = linha.simplified().split(u' ');
        if (c.size() > 4) tamanhos.insert(c.at(3) + u'x' + c.at(4));
    }
    for (const QString& f : figuras) {
        const QSize t = QImage(":/ajuda/" + f).size();
        EXPECT_TRUE(tamanhos.contains(QString("%1x%2").arg(t.width()).arg(t.height())))
            << f.toStdString() << " não está no PDF";
    }
}

TEST_F(ManualPDF, VersaoMaisNovaDoProgramaEscreveDeNovo)
{
    const QString arquivo = PastaHelp + "Larivesco.pdf";
    const auto marca = [](const QString& versao) {
        return "%PDF-1.4\n1 0 obj\n<<\n/Creator (LARIVESCO 14 - manual \\(" + versao + "\\))\n>>\nendobj\n";
    };
    const QVersionNumber atual = QVersionNumber::fromString(AppProductVersion);
    ASSERT_FALSE(atual.isNull());
    struct Caso {
        QString conteudo;
        bool escreve;
    };
    const Caso casos[] = {
        // Not written by the program, or by an older release: written again.
        {"%PDF-1.4 qualquer", true},
        {marca(QVersionNumber(atual.majorVersion() - 1, 9).toString()), true},
        {marca("9.0"), true},
        // The same release, or a newer one (a shared folder updated first): kept.
        {marca(AppProductVersion), false},
        {marca(QVersionNumber(atual.majorVersion() + 1).toString()), false},
    };
    for (const Caso& c : casos) {
        GravaArquivo(arquivo, c.conteudo.toUtf8());
        ASSERT_TRUE(AbreManualPDF(arquivo));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll() != c.conteudo.toUtf8(), c.escreve) << c.conteudo.toStdString();
    }
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
}

TEST_F(ManualPDF, SemLeitorDePDFAMensagemDizOnde)
{
    const QString arquivo = PastaHelp + "Larivesco.pdf";
    SeamTeste().resultadoShell = false;
    EXPECT_FALSE(AbreManualPDF(arquivo));
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"Não foi possível abrir o arquivo!\n" + QDir::toNativeSeparators(arquivo) +
                          "\nNenhum programa deste sistema abre arquivos deste tipo."});
    SeamTeste().resultadoShell = true;
}

TEST_F(ManualPDF, PastaQueNaoSeGravaNaoAbreNadaEDizOArquivo)
{
    // A Help "folder" that is a file: nothing can be written below it.
    GravaArquivo(PastaTeste() + "Help2", "não é pasta");
    const QString arquivo = PastaTeste() + "Help2/Larivesco.pdf";
    EXPECT_FALSE(AbreManualPDF(arquivo));
    ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_TRUE(SeamTeste().Mensagens().first().startsWith("Erro ao gravar o manual \"" +
                                                           QDir::toNativeSeparators(arquivo) + "\"!"))
        << SeamTeste().Mensagens().first().toStdString();
    EXPECT_EQ(SeamTeste().Contagem("documento"), 0);
}

TEST_F(ManualPDF, CopiaAntigaQueNaoSeRegravaAindaAbre)
{
    // An older manual where the new one cannot be written (a shared folder this
    // user cannot write, a full disk): the copy there still serves. The disk is
    // full for any user, the administrator included.
    const QString arquivo = PastaTeste() + "compartilhada/Larivesco.pdf";
    GravaArquivo(arquivo, "%PDF-1.4 antigo");
    {
        LimiteTamanhoArquivo limite(1000);
        EXPECT_TRUE(AbreManualPDF(arquivo));
    }
    ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_TRUE(SeamTeste().Mensagens().first().startsWith("Erro ao gravar o manual \"" +
                                                           QDir::toNativeSeparators(arquivo) + "\"!"))
        << SeamTeste().Mensagens().first().toStdString();
    ASSERT_EQ(SeamTeste().Contagem("documento"), 1);
    EXPECT_EQ(SeamTeste().chamadas.back().texto, arquivo);
    EXPECT_EQ(LeArquivo(arquivo), "%PDF-1.4 antigo");
    EXPECT_EQ(ArquivosDaPasta(PastaTeste() + "compartilhada/"), QStringList{"Larivesco.pdf"});
}
