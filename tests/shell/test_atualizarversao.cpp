/*
 * Drives the update window and the new-release offer against a loopback HTTP server, from the
 * version announcement to the start of the installer. Each test builds an Ambiente, which points
 * the program's settings at that server and records requests to end the program. The test then
 * defines what the server answers, queues the replies to the questions in SeamTeste(), and calls
 * the button's handler directly. The handler returns once the transfer is over, so the checks
 * follow at once on labels, messages, files on disk and the requests the server received. The last
 * tests limit the file size to imitate a full disk.
 */
#include "core/versao/atualizacao.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "platform/excecao.h"
#include "servidorhttp.h"
#include "shell/dialogos/atualizarversao.h"
#include "shell/dialogos/instalarnovaversao.h"
#include "shell/dialogos/janeladownload.h"
#include "shell/principal/registrojanelas.h"
#include "testutil.h"
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Builds the announcement as an ini text with CRLF line ends. Only the release varies; the version
// 14.1.0 and the date 15/03/2027 are fixed, and the expected texts further down repeat them, so a
// change here must be made there too.
QByteArray Descricao(const QString& release)
{
    return ("[Larivesco14]\r\nRelease=" + release + "\r\nVersion=14.1.0\r\nDate=15/03/2027\r\n").toUtf8();
}

// A package of about 150 kB (its installer does not compress).
QByteArray Pacote()
{
    // The bytes come from a multiplicative generator with a fixed seed, so two calls give the same
    // installer. They look random, which keeps the zip near 150000 bytes: well above the cuts at
    // 20000 and 30000 and the 4000-byte disk limit, which would otherwise not interrupt anything.
    QByteArray instalador(150000, Qt::Uninitialized);
    quint32 x = 12345;
    for (char& c : instalador) {
        x = x * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat in short cycles
        // and would compress. The multiplication wraps modulo 2^32, which is well defined for an
        // unsigned type.
        c = char(x >> 24);
    }
    return CriaZip({{"Setup-Larivesco14.exe", instalador}, {"leia.txt", "novidades"}});
}

// Loopback server, settings pointed at it, and a recorder in place of the
// program's ending.
struct Ambiente {
    // Built before the constructor's body runs, which needs servidor.Site() for the settings.
    ServidorHttpTeste servidor;
    QStringList finalizados;
    Ambiente()
    {
        LeInformacoesVersao();
        InicializaPastas();
        DefineUxPreferences();
        GravaIni(ArquivoUxPreferences, "Internet", "Site Desenvolvedor", servidor.Site());
        // The recorder answers true without ending anything, so the test process survives an
        // installation and can count the calls in finalizados.
        DefineFinalizacao([this](const QString& n) {
            finalizados << n;
            return true;
        });
    }
    // The recorder holds a pointer to this object, so it must be removed before the object goes; a
    // later call would otherwise write into a dead list.
    ~Ambiente() { DefineFinalizacao(nullptr); }
    void Anuncia(const QString& release)
    {
        // Calling it again replaces the announcement, which lets one test go through several
        // releases on the same server.
        servidor.Define("/download/ProductVersion.txt", {.corpo = Descricao(release), .tipo = "text/plain"});
    }
    // The filter matches part of the path, so requests for the package in any folder of the server
    // count, while those for ProductVersion.txt do not.
    QStringList PedidosDePacote() const { return servidor.Pedidos.filter("Larivesco14.zip"); }
};

// Opens the window with one of the three download methods and the install option set. metodo must
// be 1, 2 or 3: it is used as an index after subtracting 1, so 3 picks rbMetodo3.
std::unique_ptr<TfAtualizarVersao> AbreJanela(int metodo, bool instala)
{
    std::unique_ptr<TfAtualizarVersao> f(TfzForm::Cria<TfAtualizarVersao>());
    f->show();
    // The choices are made after show(), so that a method read from the preferences on opening
    // cannot replace the one the test asks for.
    QRadioButton* rb[] = {f->rbMetodo1, f->rbMetodo2, f->rbMetodo3};
    rb[metodo - 1]->setChecked(true);
    // A real click runs whatever is connected to it, but it also toggles the box, hence the test
    // for a difference first.
    if (f->chkInstall->isChecked() != instala) f->chkInstall->click();
    return f;
}

// A function and not a constant, because PastaTemp has to be read when the test runs; a namespace
// constant would copy it before InicializaPastas is called.
const QString kPastaDownload() { return PastaTemp; }

} // namespace

// Checks the question and its default button for newer, equal and older releases. The comparison
// is by number: 1000.0 is newer than 222.0 although it sorts before it as text, and "222" equals
// "222.0". Only a newer release makes Yes the default.
TEST(AtualizarVersao, PerguntaConformeAVersaoAnunciada)
{
    Ambiente a;
    const struct {
        const char* release;
        QString texto;
        plat::Botao padrao;
    } casos[] = {
        {"223.0", QString::fromUtf8("Sua versão atual é a ") + AppFileVersion +
                      QString::fromUtf8(".\nDeseja baixar a versão mais recente 14.1.0?"),
         plat::mbYes},
        {"1000.0", QString::fromUtf8("Sua versão atual é a ") + AppFileVersion +
                       QString::fromUtf8(".\nDeseja baixar a versão mais recente 14.1.0?"),
         plat::mbYes},
        {"222.0", QString::fromUtf8("Sua versão (") + AppFileVersion +
                      QString::fromUtf8(") está atualizada.\nDeseja baixar assim mesmo ?"),
         plat::mbNo},
        {"222", QString::fromUtf8("Sua versão (") + AppFileVersion +
                    QString::fromUtf8(") está atualizada.\nDeseja baixar assim mesmo ?"),
         plat::mbNo},
        {"221.9", QString::fromUtf8("Sua versão atual é a ") + AppFileVersion +
                      QString::fromUtf8(".\nDeseja baixar a versão menos recente 14.1.0?"),
         plat::mbNo},
    };
    // The table is laid out around release 222.0. When the program's release changes, the cases
    // must move with it, and this stops the test before they give misleading failures.
    ASSERT_EQ(AppProductVersion, "222.0");
    for (const auto& c : casos) {
        a.Anuncia(c.release);
        SeamTeste().chamadas.clear();
        // The answer is No, so the window must stop after the question: no request for the
        // package, and no announcement file left in the folder.
        SeamTeste().respostas = {plat::mrNo};
        auto f = AbreJanela(1, true);
        f->btnVerificarClick();
        ASSERT_EQ(SeamTeste().Mensagens(), QStringList{c.texto}) << c.release;
        EXPECT_EQ(SeamTeste().chamadas.back().padrao, c.padrao) << c.release;
        EXPECT_TRUE(a.PedidosDePacote().isEmpty()) << c.release;
        EXPECT_FALSE(QFileInfo::exists(kPastaDownload() + "ProductVersion.txt"));
    }
}

// The server has no announcement defined here, so the check fails in each method. Method 3 reports
// it with another text than methods 1 and 2.
TEST(AtualizarVersao, AnuncioIndisponivelOuAcessoDesabilitado)
{
    Ambiente a;
    for (int metodo : {1, 2, 3}) {
        SeamTeste().chamadas.clear();
        auto f = AbreJanela(metodo, true);
        f->btnVerificarClick();
        EXPECT_EQ(SeamTeste().Mensagens(),
                  QStringList{metodo == 3 ? QString::fromUtf8("Não foi possível iniciar o processo de download!")
                                          : QString::fromUtf8("Não foi possível verificar a versão!")})
            << metodo;
    }
    // One request per method shows that the failures came from the server's answer. The same total
    // after access is disabled, below, proves that the program then stops before touching the
    // network.
    EXPECT_EQ(a.servidor.Pedidos.size(), 3);

    GravaIni(ArquivoUxPreferences, "Internet", "Desabilitar Acesso", "s");
    SeamTeste().chamadas.clear();
    auto f = AbreJanela(1, true);
    f->btnVerificarClick();
    ASSERT_EQ(SeamTeste().Mensagens().size(), 1);
    EXPECT_TRUE(SeamTeste().Mensagens()[0].startsWith(QString::fromUtf8("Acesso à Internet desabilitado!\n")));
    EXPECT_TRUE(SeamTeste().Mensagens()[0].endsWith("Desmarque a opção \"Desabilitar Acesso\""));
    EXPECT_EQ(a.servidor.Pedidos.size(), 3);
}

// With the install option off, the package is saved whole and the user is left with the written
// steps: no second question, no process started, no end of the program.
TEST(AtualizarVersao, DownloadCompletoSemInstalarNosTresMetodos)
{
    Ambiente a;
    a.Anuncia("223.0");
    const QByteArray pacote = Pacote();
    a.servidor.Define("/download/Larivesco14.zip", {.corpo = pacote});
    for (int metodo : {1, 2, 3}) {
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes};
        auto f = AbreJanela(metodo, false);
        EXPECT_TRUE(f->RzMemo->toPlainText().contains("4) Execute o programa instalador Setup-Larivesco14.exe."));
        f->btnVerificarClick();
        EXPECT_EQ(f->lbProgress->text(), QString::fromUtf8("Download concluído.")) << metodo;
        // Compared byte for byte with what the server sent, since the label alone would not show a
        // damaged file.
        EXPECT_EQ(LeArquivo(kPastaDownload() + "Larivesco14.zip"), pacote) << metodo;
        EXPECT_EQ(SeamTeste().Mensagens().size(), 1) << metodo; // only the release question
        EXPECT_EQ(SeamTeste().Contagem("processo"), 0);
    }
    EXPECT_TRUE(a.finalizados.isEmpty());
}

TEST(AtualizarVersao, DownloadCompletoEInstalacao)
{
    Ambiente a;
    a.Anuncia("223.0");
    a.servidor.Define("/download/Larivesco14.zip", {.corpo = Pacote()});
    // Two answers, used in order: the first accepts the download, the second accepts the
    // installation.
    SeamTeste().respostas = {plat::mrYes, plat::mrYes};
    auto f = AbreJanela(2, true);
    EXPECT_TRUE(f->RzMemo->toPlainText().contains(QString::fromUtf8("será baixado e descompactado na pasta")));
    f->btnVerificarClick();
    ASSERT_EQ(SeamTeste().Mensagens().size(), 2);
    EXPECT_EQ(SeamTeste().Mensagens()[1],
              QString::fromUtf8("Deseja instalar agora a nova versão?\n(A aplicação será fechada automaticamente)."));
    ASSERT_EQ(SeamTeste().Contagem("processo"), 1);
    // The process started is the installer taken out of the zip, not the zip itself; the text file
    // beside it shows that the whole package was unpacked.
    EXPECT_EQ(SeamTeste().chamadas.back().texto, kPastaDownload() + "Setup-Larivesco14.exe");
    EXPECT_EQ(LeArquivo(kPastaDownload() + "leia.txt"), "novidades");
    EXPECT_EQ(a.finalizados.size(), 1);
    // The method is saved on this path too, although the test never closes the window itself.
    EXPECT_EQ(LePreferencia("Operacional", "VersionMethod"), "2");
}

// Covers two failures on the same window: a transfer that ends early, then a server that refuses
// the package. Neither may leave a zip behind, start the installer or leave the window busy.
TEST(AtualizarVersao, PacoteTruncadoOuAusente)
{
    Ambiente a;
    a.Anuncia("223.0");
    for (int metodo : {1, 2, 3}) {
        // The server announces the full package but ends after 20000 bytes of some 150000, so the
        // window can tell that the file is incomplete.
        a.servidor.Define("/download/Larivesco14.zip", {.corpo = Pacote(), .cortaEm = 20000});
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes};
        auto f = AbreJanela(metodo, true);
        f->btnVerificarClick();
        EXPECT_EQ(f->lbProgress->text(), "Download incompleto!") << metodo;
        EXPECT_FALSE(QFileInfo::exists(kPastaDownload() + "Larivesco14.zip")) << metodo;
        EXPECT_EQ(SeamTeste().Mensagens().size(), 1) << metodo;

        a.servidor.Define("/download/Larivesco14.zip", {.status = 404, .corpo = "sem pacote"});
        SeamTeste().respostas = {plat::mrYes};
        // Method 3 reports the refusal only in the label, while methods 1 and 2 also throw an
        // exception carrying the HTTP status. ADD_FAILURE marks the case where the expected
        // exception never comes.
        if (metodo == 3) {
            f->btnVerificarClick();
        } else {
            try {
                f->btnVerificarClick();
                ADD_FAILURE() << "sem erro no metodo " << metodo;
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().contains("404")) << e.Message().toStdString();
            }
        }
        EXPECT_EQ(f->lbProgress->text(), QString::fromUtf8("Não foi possível concluir o download!")) << metodo;
        EXPECT_FALSE(QFileInfo::exists(kPastaDownload() + "Larivesco14.zip")) << metodo;
        // Must hold after the exception as well: a window still marked as downloading would keep
        // its exit button disabled.
        EXPECT_FALSE(f->Baixando());
        EXPECT_TRUE(f->btnSair->isEnabled());
    }
    EXPECT_EQ(SeamTeste().Contagem("processo"), 0);
}

TEST(AtualizarVersao, CancelarInterrompeODownload)
{
    Ambiente a;
    a.Anuncia("223.0");
    for (int metodo : {1, 2, 3}) {
        // The window is opened before the server's answer is defined, because the callback needs
        // its Cancel button.
        auto f = AbreJanela(metodo, true);
        TfAtualizarVersao* janela = f.get();
        // The server sends 30000 bytes and then holds the connection, so the download cannot
        // finish or fail by itself while the test waits for the click. The timer fires inside the
        // event loop that runs during the transfer, 100 ms after the part is sent.
        a.servidor.Define("/download/Larivesco14.zip",
                          {.corpo = Pacote(), .cortaEm = 30000, .segura = true, .aoEnviarParte = [janela] {
                               QTimer::singleShot(100, janela->btnCancelar, &QPushButton::click);
                           }});
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes};
        f->btnVerificarClick();
        EXPECT_EQ(f->lbProgress->text(), "Download cancelado!") << metodo;
        EXPECT_EQ(f->ProgressBar->value(), 0) << metodo;
        EXPECT_FALSE(QFileInfo::exists(kPastaDownload() + "Larivesco14.zip")) << metodo;
        EXPECT_EQ(SeamTeste().Mensagens().size(), 1) << metodo;
    }
    EXPECT_EQ(SeamTeste().Contagem("processo"), 0);
}

TEST(AtualizarVersao, SemTamanhoAnunciadoNaoMostraPercentualEPassa)
{
    Ambiente a;
    auto f = AbreJanela(1, false);
    // With a known size the bar counts bytes and the label shows the share: 500 of 1000 gives 50%.
    f->IdHTTPWorkBegin(1000);
    f->IdHTTPWork(500);
    EXPECT_EQ(f->lbProgress->text(), "Download em ... 50%");
    EXPECT_EQ(f->ProgressBar->value(), 500);
    f->lbProgress->setText("antes");
    // A size of -1 means that the server did not tell it. No percentage can be worked out, so the
    // label has to keep its text.
    f->IdHTTPWorkBegin(-1);
    f->IdHTTPWork(500);
    EXPECT_EQ(f->lbProgress->text(), "antes");

    a.Anuncia("223.0");
    // The same situation through a real transfer. Qt shows a bar whose minimum and maximum are
    // both 0 as busy, so a maximum above 0 at the end means the bar has left that state.
    a.servidor.Define("/download/Larivesco14.zip", {.corpo = Pacote(), .semTamanho = true});
    for (int metodo : {1, 3}) {
        SeamTeste().respostas = {plat::mrYes};
        auto g = AbreJanela(metodo, false);
        g->btnVerificarClick();
        EXPECT_EQ(g->lbProgress->text(), QString::fromUtf8("Download concluído.")) << metodo;
        EXPECT_TRUE(QFileInfo::exists(kPastaDownload() + "Larivesco14.zip")) << metodo;
        EXPECT_GT(g->ProgressBar->maximum(), 0) << metodo; // no busy bar once it is over
    }
}

TEST(AtualizarVersao, MetodoLidoNaAberturaEGravadoAoFechar)
{
    Ambiente a;
    DefineUxPreferences();
    // Written before the window is created, so that opening it finds method 3. Choosing method 2
    // and closing must then replace it in the file.
    GravaIni(ArquivoUxPreferences, "Operacional", "VersionMethod", "3");
    std::unique_ptr<TfAtualizarVersao> f(TfzForm::Cria<TfAtualizarVersao>());
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Atualizar Versão - ") + AppProductName);
    f->show();
    EXPECT_TRUE(f->rbMetodo3->isChecked());
    f->rbMetodo2->setChecked(true);
    f->close();
    EXPECT_EQ(LePreferencia("Operacional", "VersionMethod"), "2");

    // A value that names no method leaves the three buttons unchecked instead of falling back on
    // one, and the check then sends no request at all.
    GravaIni(ArquivoUxPreferences, "Operacional", "VersionMethod", "x");
    std::unique_ptr<TfAtualizarVersao> g(TfzForm::Cria<TfAtualizarVersao>());
    g->show();
    EXPECT_FALSE(g->rbMetodo1->isChecked() || g->rbMetodo2->isChecked() || g->rbMetodo3->isChecked());
    g->btnVerificarClick();
    EXPECT_TRUE(a.servidor.Pedidos.isEmpty());
}

// ---- new-release offer ----

TEST(InstalarNovaVersao, MostraAsDuasVersoes)
{
    Ambiente a;
    // These globals feed the labels and are set before the window is created. The current version
    // and its date come from the program's own constants, while the reference 222.0 comes from
    // OldProductVersion.
    InformacaoVersao.OldProductVersion = "222.0";
    InformacaoVersao.NewProductVersion = "223.0";
    InformacaoVersao.FileVersion = "14.1.0";
    InformacaoVersao.ReleaseDate = "15/03/2027";
    std::unique_ptr<TfInstalarNovaVersao> f(TfzForm::Cria<TfInstalarNovaVersao>());
    EXPECT_EQ(f->windowTitle(), "  Atualizador do " + AppProductName);
    // There is nothing to cancel until a download begins.
    EXPECT_FALSE(f->btnCancelar->isEnabled());
    f->show();
    EXPECT_EQ(f->lbVersaoCorrente->text(), AppFileVersion);
    EXPECT_EQ(f->lbReferenciaCorrente->text(), QString::fromUtf8("Referência 222.0 - ") + AppReleaseDate);
    EXPECT_EQ(f->lbVersaoDisponivel->text(), "14.1.0");
    EXPECT_EQ(f->lbReferenciaDisponivel->text(), QString::fromUtf8("Referência 223.0 - 15/03/2027"));
    EXPECT_TRUE(f->pnlAviso->text().startsWith(QString::fromUtf8("   Uma nova versão do ") + AppProductName));
    EXPECT_TRUE(f->lbProgress->isHidden());
}

// This window asks nothing and reads no announcement: the click goes straight to the package, then
// to the installer and the end of the program.
TEST(InstalarNovaVersao, AtualizarBaixaEInstala)
{
    Ambiente a;
    a.servidor.Define("/download/Larivesco14.zip", {.corpo = Pacote()});
    // Ambiente only writes the server's address to the ini file; it has to be loaded before the
    // click needs it.
    LeConfiguracaoInternet();
    std::unique_ptr<TfInstalarNovaVersao> f(TfzForm::Cria<TfInstalarNovaVersao>());
    f->show();
    f->btnAtualizarClick();
    EXPECT_EQ(a.PedidosDePacote(), QStringList{"/download/Larivesco14.zip"});
    ASSERT_EQ(SeamTeste().Contagem("processo"), 1);
    // The offer unpacks in PastaWork, whereas the update window's tests look in PastaTemp.
    EXPECT_EQ(SeamTeste().chamadas.back().texto, PastaWork + "Setup-Larivesco14.exe");
    EXPECT_EQ(a.finalizados.size(), 1);
}

// Three failed attempts in a row on one window: cancelled, cut short and refused. Each must leave
// it ready for the next click, still open and with no installer started.
TEST(InstalarNovaVersao, CanceladoTruncadoOuFalhoNaoInstala)
{
    Ambiente a;
    LeConfiguracaoInternet();
    std::unique_ptr<TfInstalarNovaVersao> f(TfzForm::Cria<TfInstalarNovaVersao>());
    f->show();
    TfInstalarNovaVersao* janela = f.get();
    a.servidor.Define("/download/Larivesco14.zip",
                      {.corpo = Pacote(), .cortaEm = 30000, .segura = true, .aoEnviarParte = [janela] {
                           QTimer::singleShot(100, janela->btnCancelar, &QPushButton::click);
                       }});
    f->btnAtualizarClick();
    EXPECT_EQ(f->lbProgress->text(), "Download cancelado!");
    EXPECT_FALSE(f->btnCancelar->isEnabled());

    a.servidor.Define("/download/Larivesco14.zip", {.corpo = Pacote(), .cortaEm = 30000});
    f->btnAtualizarClick();
    EXPECT_EQ(f->lbProgress->text(), "Download incompleto!");

    a.servidor.Define("/download/Larivesco14.zip", {.status = 404});
    // As with methods 1 and 2 of the update window, a refused package surfaces as an exception.
    EXPECT_THROW(f->btnAtualizarClick(), Exception);
    EXPECT_FALSE(QFileInfo::exists(PastaWork + "Larivesco14.zip"));
    EXPECT_EQ(SeamTeste().Contagem("processo"), 0);
    EXPECT_TRUE(a.finalizados.isEmpty());
    EXPECT_TRUE(f->isVisible());
}

TEST(InstalarNovaVersao, OfertaNoInicioSoParaVersaoPrincipalMaior)
{
    Ambiente a;
    QStringList vistos;
    // Stands in for the modal loop, which would block the test. It also checks that the global
    // pointer names the window being shown, and leaves through the exit button.
    DefineExibidorModal([&](QWidget* w) {
        auto* f = qobject_cast<TfInstalarNovaVersao*>(w);
        EXPECT_EQ(f, fInstalarNovaVersao.data());
        f->show();
        vistos << f->lbReferenciaDisponivel->text();
        f->btnSair->click();
        EXPECT_FALSE(f->isVisible());
        return int(plat::mrCancel);
    });
    // Only a higher major number brings the offer at startup: 223.0 does, while 222.5 and 221.0 do
    // not, against the installed 222.0. The global pointer must be null again after each check,
    // offered or not.
    for (const char* release : {"223.0", "222.5", "221.0"}) {
        a.Anuncia(release);
        VerificaVersaoInicio();
        EXPECT_TRUE(fInstalarNovaVersao.isNull());
    }
    // The handler refers to local variables of this test, so it is removed before they go out of
    // scope.
    DefineExibidorModal(nullptr);
    EXPECT_EQ(vistos, QStringList{QString::fromUtf8("Referência 223.0 - 15/03/2027")});
    EXPECT_TRUE(a.PedidosDePacote().isEmpty());
}

TEST(AtualizarVersao, SegundoCliqueDuranteAVerificacaoEIgnorado)
{
    Ambiente a;
    const QByteArray pacote = Pacote();
    a.servidor.Define("/download/Larivesco14.zip", {.corpo = pacote});
    auto f = AbreJanela(1, false);
    TfAtualizarVersao* janela = f.get();
    // The click arrives while the announcement is still on its way.
    const QByteArray anuncio = Descricao("223.0");
    int cliques = 0;
    // The cut is placed at the full length, so the announcement arrives complete and the callback
    // still runs while the check is in progress.
    a.servidor.Define("/download/ProductVersion.txt",
                      {.corpo = anuncio, .tipo = "text/plain", .cortaEm = anuncio.size(),
                       .aoEnviarParte = [janela, &cliques] {
                           // Only the first announcement sent schedules a click; otherwise a check
                           // that was wrongly repeated would keep setting off others.
                           if (cliques++ == 0) QTimer::singleShot(0, janela->btnVerificar, &QPushButton::click);
                       }});
    SeamTeste().chamadas.clear();
    // The second answer is spare: if the extra click started another check, it would go through
    // and show up as a second request and message.
    SeamTeste().respostas = {plat::mrYes, plat::mrYes};
    f->btnVerificarClick();
    EXPECT_EQ(a.servidor.Pedidos.filter("ProductVersion.txt").size(), 1);
    EXPECT_EQ(SeamTeste().Mensagens().size(), 1) << SeamTeste().Mensagens().join(" | ").toStdString();
    EXPECT_EQ(f->lbProgress->text(), QString::fromUtf8("Download concluído."));
    EXPECT_EQ(LeArquivo(kPastaDownload() + "Larivesco14.zip"), pacote);
    EXPECT_TRUE(f->btnVerificar->isEnabled());
}

TEST(AtualizarVersao, PacoteRedirecionadoChegaInteiro)
{
    Ambiente a;
    a.Anuncia("223.0");
    const QByteArray pacote = Pacote();
    // The redirect gives only a path, to be resolved against the same server. Its body "movido"
    // must not be saved as the package, which the comparison of contents would reveal.
    a.servidor.Define("/download/Larivesco14.zip",
                      {.status = 302, .corpo = "movido", .local = "/espelho/Larivesco14.zip"});
    a.servidor.Define("/espelho/Larivesco14.zip", {.corpo = pacote});
    for (int metodo : {1, 2, 3}) {
        SeamTeste().respostas = {plat::mrYes};
        auto f = AbreJanela(metodo, false);
        f->btnVerificarClick();
        EXPECT_EQ(f->lbProgress->text(), QString::fromUtf8("Download concluído.")) << metodo;
        EXPECT_EQ(LeArquivo(kPastaDownload() + "Larivesco14.zip"), pacote) << metodo;
    }
}

// Closing the window while the announcement or the package is on its way stops
// the transfer and keeps the window; nothing is asked or downloaded behind it.
TEST(AtualizarVersao, FecharDuranteAVerificacaoOuODownloadCancela)
{
    Ambiente a;
    for (bool noAnuncio : {true, false}) {
        for (int metodo : {1, 2, 3}) {
            auto f = AbreJanela(metodo, true);
            TfAtualizarVersao* janela = f.get();
            // The first close comes from a timer during the transfer and only cancels it. The
            // second, made by the test when the window is idle, really closes it and saves the
            // method.
            const auto fecha = [janela] { QTimer::singleShot(100, janela, &QWidget::close); };
            const QByteArray anuncio = Descricao("223.0");
            if (noAnuncio) {
                a.servidor.Define("/download/ProductVersion.txt",
                                  {.corpo = anuncio, .tipo = "text/plain", .cortaEm = 10, .segura = true,
                                   .aoEnviarParte = fecha});
                // The package is available even though it should not be fetched, so that a check
                // continuing after the close would be seen as a request.
                a.servidor.Define("/download/Larivesco14.zip", {.corpo = Pacote()});
            } else {
                a.Anuncia("223.0");
                a.servidor.Define("/download/Larivesco14.zip",
                                  {.corpo = Pacote(), .cortaEm = 30000, .segura = true, .aoEnviarParte = fecha});
            }
            // The server is shared by the six cases, so the list is emptied to count the requests
            // of each one alone.
            a.servidor.Pedidos.clear();
            SeamTeste().chamadas.clear();
            SeamTeste().respostas = {plat::mrYes};
            // The server holds the transfer open: only the close can end it before the
            // read limit, which would end it with another text and a message.
            f->btnVerificarClick();
            const QString caso = QString("metodo %1, %2").arg(metodo).arg(noAnuncio ? "anuncio" : "pacote");
            EXPECT_TRUE(f->isVisible()) << caso.toStdString();
            EXPECT_EQ(SeamTeste().Mensagens().size(), noAnuncio ? 0 : 1) << caso.toStdString();
            EXPECT_EQ(a.PedidosDePacote().size(), noAnuncio ? 0 : 1) << caso.toStdString();
            if (!noAnuncio) EXPECT_EQ(f->lbProgress->text(), "Download cancelado!") << caso.toStdString();
            EXPECT_FALSE(QFileInfo::exists(kPastaDownload() + "Larivesco14.zip")) << caso.toStdString();
            EXPECT_FALSE(QFileInfo::exists(kPastaDownload() + "ProductVersion.txt")) << caso.toStdString();
            EXPECT_TRUE(f->btnSair->isEnabled() && f->btnVerificar->isEnabled()) << caso.toStdString();
            f->close();
            EXPECT_FALSE(f->isVisible()) << caso.toStdString();
            EXPECT_EQ(LePreferencia("Operacional", "VersionMethod"), QString::number(metodo));
        }
    }
    EXPECT_EQ(SeamTeste().Contagem("processo"), 0);
}

TEST(AtualizarVersao, DiscoCheioNaoDeixaPacoteCortado)
{
    Ambiente a;
    a.Anuncia("223.0");
    a.servidor.Define("/download/Larivesco14.zip", {.corpo = Pacote()});
    for (int metodo : {1, 2, 3}) {
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrYes, plat::mrYes};
        auto f = AbreJanela(metodo, true);
        QString erro;
        {
            // The limit lasts only for this block. The announcement fits within 4000 bytes and the
            // package does not, so the failure falls on writing the zip.
            LimiteTamanhoArquivo limite(4000);
            try {
                f->btnVerificarClick();
            } catch (const Exception& e) {
                erro = e.Message();
            }
        }
        if (metodo != 3) EXPECT_TRUE(erro.contains(QString::fromUtf8("gravar o arquivo"))) << erro.toStdString();
        EXPECT_EQ(f->lbProgress->text(), QString::fromUtf8("Não foi possível concluir o download!")) << metodo;
        EXPECT_FALSE(QFileInfo::exists(kPastaDownload() + "Larivesco14.zip")) << metodo;
        // Looks for any name containing Larivesco14, so a partial file under a temporary name
        // would be found too.
        EXPECT_EQ(ArquivosDaPasta(kPastaDownload()).filter("Larivesco14"), QStringList()) << metodo;
        EXPECT_EQ(SeamTeste().Contagem("processo"), 0) << metodo;
    }
    EXPECT_TRUE(a.finalizados.isEmpty());
}

namespace {
// Makes BaixaPacote callable from the test, to try the download without the buttons and questions
// of the real windows.
class TJanelaBaixaTeste : public TJanelaDownload {
public:
    using TJanelaDownload::BaixaPacote;

protected:
    // The busy state is not examined here, so there is nothing to switch.
    void DefineBaixando(bool) override {}
};
} // namespace

TEST(JanelaDownload, GravacaoQueFalhaMantemOPacoteAntigo)
{
    Ambiente a;
    const QByteArray pacote = Pacote();
    a.servidor.Define("/download/Larivesco14.zip", {.corpo = pacote});
    const QString destino = PastaTemp + "Larivesco14.zip";
    // An earlier package is already in place. The new one may replace it only when completely
    // written, so a failed write must leave these bytes untouched.
    GravaArquivo(destino, "pacote antigo");
    LeConfiguracaoInternet();
    std::unique_ptr<TJanelaBaixaTeste> j(TfzForm::Cria<TJanelaBaixaTeste>());
    DownloadHttp cliente;
    QString erro;
    {
        LimiteTamanhoArquivo limite(4000);
        try {
            j->BaixaPacote(cliente, QUrl(EnderecoDownload("Larivesco14.zip")), destino, true);
        } catch (const Exception& e) {
            erro = e.Message();
        }
    }
    EXPECT_EQ(erro, "Erro ao gravar o arquivo " + destino + QString::fromUtf8(
                        ": o arquivo excede o tamanho máximo permitido!"));
    EXPECT_EQ(LeArquivo(destino), "pacote antigo");
    // Exactly one name: the old package is there and no partial copy remains beside it.
    EXPECT_EQ(ArquivosDaPasta(PastaTemp).filter("Larivesco14"), QStringList{"Larivesco14.zip"});

    // With room on the disk the same download replaces it.
    j->BaixaPacote(cliente, QUrl(EnderecoDownload("Larivesco14.zip")), destino, true);
    // The same window and client are used again, which also shows that the failed attempt left
    // neither of them unusable.
    EXPECT_EQ(LeArquivo(destino), pacote);
}
