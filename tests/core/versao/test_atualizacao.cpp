/*
 * Exercises the update path end to end: reading the Internet settings, fetching and parsing the
 * version description, comparing releases, downloading a package, unpacking it and starting the
 * installer. Downloads run against an HTTP server inside the test process, on a local port. The
 * settings go through the ini file and come back in process-wide values such as SiteDesenvolvedor
 * and InformacaoVersao, so a test that starts from the ini file calls Prepara first. Messages and
 * started processes are read back from SeamTeste, and the finalization hook is replaced for the
 * tests that hand off to the installer. A recurring check is that a failed step leaves no partial
 * file behind.
 */
#include "core/versao/atualizacao.h"
#include "core/versao/download.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "platform/excecao.h"
#include "servidorhttp.h"
#include "testutil.h"
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void Prepara()
{
    LeInformacoesVersao();
    InicializaPastas();
}

// Writes the address to the ini file and leaves SiteDesenvolvedor alone, so a test that goes
// through here also proves that the check reads the file again. DefineUxPreferences comes first
// because ArquivoUxPreferences is used right after it.
void DefineSite(const QString& site)
{
    DefineUxPreferences();
    GravaIni(ArquivoUxPreferences, "Internet", "Site Desenvolvedor", site);
}

// Reads the file itself, past the process-wide values. The "<faltando>" default tells a key that
// was never written from one that holds an empty text.
QString Internet(const QString& chave)
{
    QString v;
    LeIni(ArquivoUxPreferences, "Internet", chave, v, "<faltando>");
    return v;
}

// The Pro section comes first, has the higher release and shares its opening letters with the
// other. Code that took the first section, or matched names by prefix, would report 230.0 where
// the tests expect 223.0.
const QByteArray kDescricao =
    "[Larivesco14Pro]\r\nRelease=230.0\r\nVersion=14.9.0\r\nDate=01/01/2030\r\n"
    "[Larivesco14]\r\nRelease=223.0\r\nVersion=14.1.0\r\nDate=15/03/2027\r\n";

} // namespace

TEST(ConfiguracaoInternet, GravaOsPadroesEPoeAcessoEmMaiusculas)
{
    Prepara();
    LeConfiguracaoInternet();
    EXPECT_EQ(SiteDesenvolvedor, SiteDesenvolvedorPadrao);
    EXPECT_EQ(DesabilitarAcesso, "N");
    EXPECT_EQ(Internet("Site Desenvolvedor"), SiteDesenvolvedorPadrao);
    EXPECT_EQ(Internet("Desabilitar Acesso"), "N");

    // A lower-case "s" in the file must come back as "S" and also be rewritten that way in the
    // file, which is why both places are checked.
    GravaIni(ArquivoUxPreferences, "Internet", "Desabilitar Acesso", "s");
    LeConfiguracaoInternet();
    EXPECT_EQ(DesabilitarAcesso, "S");
    EXPECT_EQ(Internet("Desabilitar Acesso"), "S");
}

TEST(ConfiguracaoInternet, EnderecoIgnoraProtocoloBarraFinalEBrancos)
{
    const struct {
        const char* site;
        const char* endereco;
    } casos[] = {
        {"servidor.exemplo", "http://servidor.exemplo/download/X.zip"},
        {"http://servidor.exemplo/", "http://servidor.exemplo/download/X.zip"},
        {"  servidor.exemplo\\  ", "http://servidor.exemplo/download/X.zip"},
        {"HTTP://servidor.exemplo", "http://servidor.exemplo/download/X.zip"},
        {"https://servidor.exemplo/", "https://servidor.exemplo/download/X.zip"},
        {"127.0.0.1:8080", "http://127.0.0.1:8080/download/X.zip"},
    };
    for (const auto& c : casos) {
        // Set directly, with no ini file involved: EnderecoDownload has to clean whatever the
        // value holds at the time of the call.
        SiteDesenvolvedor = c.site;
        EXPECT_EQ(EnderecoDownload("X.zip"), c.endereco) << c.site;
    }
}

TEST(VerificaNovaVersao, LeASecaoDaEdicaoEApagaODescritivo)
{
    Prepara();
    ServidorHttpTeste servidor;
    servidor.Define("/download/ProductVersion.txt", {.corpo = kDescricao, .tipo = "text/plain"});
    // The slash at the end is deliberate: the check of SiteDesenvolvedor further down expects it
    // gone.
    DefineSite("http://" + servidor.Site() + "/");

    VerificaNovaVersao();
    // Compares the whole list, so a second request, or one to another path, fails too.
    EXPECT_EQ(servidor.Pedidos, QStringList{"/download/ProductVersion.txt"});
    EXPECT_EQ(InformacaoVersao.OldProductVersion, AppProductVersion);
    EXPECT_EQ(InformacaoVersao.NewProductVersion, "223.0");
    EXPECT_EQ(InformacaoVersao.FileVersion, "14.1.0");
    EXPECT_EQ(InformacaoVersao.ReleaseDate, "15/03/2027");
    EXPECT_FALSE(QFileInfo::exists(PastaWork + "ProductVersion.txt"));
    // The offer window reads the cleaned address from the process-wide value.
    EXPECT_EQ(SiteDesenvolvedor, "http://" + servidor.Site());
    // Without this header a proxy on the way could answer with an old description and hide a new
    // release.
    EXPECT_EQ(servidor.UltimosCabecalhos.value("cache-control"), "no-cache");
}

// In the last two cases the body is a complete, valid description, so the zero can only come from
// the 404 status or from the access switch. The first two answer with status 200 and fail on
// content alone.
TEST(VerificaNovaVersao, QualquerFalhaDeixaZeros)
{
    Prepara();
    const struct {
        const char* nome;
        int status;
        QByteArray corpo;
        const char* acesso;
    } casos[] = {
        {"sem secao da edicao", 200, "[Larivesco14Pro]\nRelease=230.0\n", "N"},
        {"secao sem Release", 200, "[Larivesco14]\nVersion=14.1.0\n", "N"},
        {"nao encontrado", 404, kDescricao, "N"},
        {"acesso desabilitado", 200, kDescricao, "s"},
    };
    for (const auto& c : casos) {
        ServidorHttpTeste servidor;
        servidor.Define("/download/ProductVersion.txt", {.status = c.status, .corpo = c.corpo});
        DefineSite(servidor.Site());
        GravaIni(ArquivoUxPreferences, "Internet", "Desabilitar Acesso", c.acesso);
        // A stale value from an earlier check. If a failure merely returned early, 999.0 would
        // survive and be offered as a new version.
        InformacaoVersao.NewProductVersion = "999.0";
        VerificaNovaVersao();
        EXPECT_EQ(InformacaoVersao.NewProductVersion, "0") << c.nome;
        EXPECT_FALSE(QFileInfo::exists(PastaWork + "ProductVersion.txt")) << c.nome;
        // With access disabled the zero is not enough: the server must not have been contacted at
        // all.
        if (QByteArray(c.acesso) == "s") EXPECT_TRUE(servidor.Pedidos.isEmpty());
    }

    // Nobody listening.
    quint16 porta;
    {
        // Lives only long enough to obtain a port number. Once the block ends the port is closed,
        // and the connection attempt below finds no server.
        ServidorHttpTeste fechado;
        porta = fechado.Porta();
    }
    DefineSite(QString("127.0.0.1:%1").arg(porta));
    // The last case of the loop left "s" in the file. Without this reset the zeros would come from
    // the disabled access and the closed port would never be tried.
    GravaIni(ArquivoUxPreferences, "Internet", "Desabilitar Acesso", "N");
    VerificaNovaVersao();
    EXPECT_EQ(InformacaoVersao.NewProductVersion, "0");
    EXPECT_EQ(InformacaoVersao.OldProductVersion, "0");
}

// A description that can be read in spite of its form gives 223.0, and one without the section
// gives "0". The file must be gone from PastaWork in both outcomes.
TEST(VerificaNovaVersao, FormasDoArquivoDeDescricao)
{
    Prepara();
    const struct {
        const char* nome;
        // Holds bytes rather than a C string because the binary case contains zero bytes. It is
        // built with an explicit length, as the text would otherwise end at the first zero.
        QByteArray corpo;
        const char* release;
    } casos[] = {
        {"BOM e LF", "\xEF\xBB\xBF[Larivesco14]\nRelease=223.0\nVersion=14.1.0\n", "223.0"},
        {"brancos e CRLF", "[ Larivesco14 ]\r\n  Release = 223.0 \r\nVersion=14.1.0\r\n", "223.0"},
        {"caixa e sem fim de linha", "[larivesco14]\r\nrelease=223.0", "223.0"},
        {"so CR", "[Larivesco14]\rRelease=223.0\rVersion=14.1.0\r", "223.0"},
        {"secao repetida: vale a primeira", "[Larivesco14]\nRelease=223.0\n[Larivesco14]\nRelease=9.0\n", "223.0"},
        {"vazio", "", "0"},
        {"pagina de erro com status 200", "<html><body>Login</body></html>", "0"},
        {"binario", QByteArray("\xFF\xFE[\0L\0\0\0\x01", 10), "0"},
    };
    for (const auto& c : casos) {
        ServidorHttpTeste servidor;
        servidor.Define("/download/ProductVersion.txt", {.corpo = c.corpo, .tipo = "text/plain"});
        DefineSite(servidor.Site());
        VerificaNovaVersao();
        EXPECT_EQ(InformacaoVersao.NewProductVersion, c.release) << c.nome;
        EXPECT_FALSE(QFileInfo::exists(PastaWork + "ProductVersion.txt")) << c.nome;
    }
}

TEST(VerificaNovaVersao, DescricaoDesmedidaNaoEhLida)
{
    Prepara();
    ServidorHttpTeste servidor;
    // Starts as a valid description and grows by comment lines of 1004 bytes until it just passes
    // TamanhoMaximoDescricao. The section stays readable at the top, so size is the only reason
    // left to refuse it.
    QByteArray enorme = kDescricao;
    while (enorme.size() <= TamanhoMaximoDescricao) enorme += "; " + QByteArray(1000, '-') + "\r\n";
    servidor.Define("/download/ProductVersion.txt", {.corpo = enorme});
    DefineSite(servidor.Site());
    VerificaNovaVersao();
    EXPECT_EQ(InformacaoVersao.NewProductVersion, "0");
    EXPECT_FALSE(QFileInfo::exists(PastaWork + "ProductVersion.txt"));
}

// Parts are compared as numbers: "1000.0" is above "222.0", though as text "1" sorts before "2". A
// missing part counts as zero, so "222" equals "222.0" and is below "222.0.1". Outer blanks do not
// matter.
TEST(Versoes, ComparacaoNumeroANumero)
{
    const struct {
        const char* a;
        const char* b;
        int r;
    } casos[] = {
        {"1000.0", "222.0", 1}, {"222", "222.0", 0}, {"222.0", "222.1", -1},
        {"222.0.1", "222", 1},  {"221.9", "222.0", -1}, {" 222.0 ", "222.0", 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ComparaVersoes(c.a, c.b), c.r) << c.a << " x " << c.b;
        // Swapping the sides must give the exact opposite, which catches a comparison that treats
        // a shorter version differently depending on its side.
        EXPECT_EQ(ComparaVersoes(c.b, c.a), -c.r) << c.b << " x " << c.a;
    }
}

// Only the number before the first point decides: 222.0 to 222.5 is no offer, 222.0 to 223 is. The
// "0" a failed check leaves behind never produces an offer, and neither does a text that is not a
// number or an unknown installed version.
TEST(Versoes, OfertaSoParaNumeroPrincipalMaior)
{
    const struct {
        const char* antiga;
        const char* nova;
        bool oferece;
    } casos[] = {
        {"222.0", "223.0", true},  {"222.0", "222.5", false}, {"222.0", "221.0", false},
        {"222.0", "0", false},     {"222.0", "1000.0", true}, {"222.0", "x.0", false},
        {"222.0", "223", true},    {"", "223.0", false},
    };
    for (const auto& c : casos) {
        TInformacaoVersao info;
        info.OldProductVersion = c.antiga;
        info.NewProductVersion = c.nova;
        EXPECT_EQ(HaNovaVersaoPrincipal(info), c.oferece) << c.antiga << " -> " << c.nova;
    }
}

// ---- downloads ----

namespace {
// A repeating alphabet: index 0 is 'a', 25 is 'z', 26 is 'a' again. A lost or shifted piece
// therefore shows up in the comparison, which a constant fill would hide. The array starts
// uninitialized, so the loop has to write each byte.
QByteArray Conteudo(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) b[i] = char('a' + i % 26);
    return b;
}
} // namespace

TEST(DownloadHttp, CompletoTruncadoErroESemTamanho)
{
    ServidorHttpTeste servidor;
    const QByteArray dados = Conteudo(300000);
    servidor.Define("/completo", {.corpo = dados});
    // Only 1000 of the 300000 bytes are sent. The result must be Incompleto with recebidos at
    // 1000, not a short file taken for a whole one.
    servidor.Define("/truncado", {.corpo = dados, .cortaEm = 1000});
    servidor.Define("/semtamanho", {.corpo = dados, .semTamanho = true});
    const QString base = "http://" + servidor.Site();
    const QString arquivo = PastaTeste() + "pacote.zip";

    DownloadHttp d;
    // Starts at -2 because -1 is a real answer here, the one given when the server announces no
    // length.
    qint64 anunciado = -2, ultimo = 0;
    d.AoIniciar = [&](qint64 t) { anunciado = t; };
    d.AoProgredir = [&](qint64 r, qint64) { ultimo = r; };

    ResultadoDownload r = d.ParaArquivo(QUrl(base + "/completo"), arquivo);
    EXPECT_EQ(r.situacao, ResultadoDownload::Concluido);
    EXPECT_EQ(anunciado, dados.size());
    EXPECT_EQ(ultimo, dados.size());
    EXPECT_EQ(LeArquivo(arquivo), dados);

    // Redirects are followed.
    servidor.Define("/antigo", {.status = 302, .local = "/completo"});
    // Removes the file of the first download, so that the content found afterwards can only have
    // come through the redirect.
    QFile::remove(arquivo);
    r = d.ParaArquivo(QUrl(base + "/antigo"), arquivo);
    EXPECT_EQ(r.situacao, ResultadoDownload::Concluido);
    EXPECT_EQ(LeArquivo(arquivo), dados);

    // The complete file of the previous download is still at this path. A truncated one must leave
    // nothing there, neither the old content nor the first 1000 bytes.
    r = d.ParaArquivo(QUrl(base + "/truncado"), arquivo);
    EXPECT_EQ(r.situacao, ResultadoDownload::Incompleto);
    EXPECT_EQ(r.recebidos, 1000);
    EXPECT_FALSE(QFileInfo::exists(arquivo));

    // An older file under the same name must disappear on a 404 as well, or the caller could go on
    // to unpack it.
    GravaArquivo(arquivo, "antigo");
    r = d.ParaArquivo(QUrl(base + "/naoexiste"), arquivo);
    EXPECT_EQ(r.situacao, ResultadoDownload::Falhou);
    EXPECT_EQ(r.status, 404);
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    EXPECT_TRUE(MensagemFalhaDownload(QUrl(base + "/naoexiste"), r).contains("404"));
    // The server's English reason phrase is not what the user reads.
    EXPECT_EQ(r.erro, "o arquivo não foi encontrado no servidor (erro 404)");
    servidor.Define("/proibido", {.status = 403, .corpo = "no"});
    servidor.Define("/quebrado", {.status = 503, .corpo = "down"});
    EXPECT_EQ(d.ParaArquivo(QUrl(base + "/proibido"), arquivo).erro, "o servidor recusou o acesso (erro 403)");
    EXPECT_EQ(d.ParaArquivo(QUrl(base + "/quebrado"), arquivo).erro,
              "o servidor está com problemas; tente novamente mais tarde (erro 503)");

    // Filled beforehand to show that the download replaces the buffer and does not append to it.
    QByteArray corpo = "resto";
    r = d.ParaMemoria(QUrl(base + "/semtamanho"), corpo);
    EXPECT_EQ(r.situacao, ResultadoDownload::Concluido);
    EXPECT_EQ(anunciado, -1);
    EXPECT_EQ(corpo, dados);

    r = d.ParaMemoria(QUrl(base + "/truncado"), corpo);
    EXPECT_EQ(r.situacao, ResultadoDownload::Incompleto);
    // The 1000 bytes that did arrive are dropped, so a caller cannot parse half an answer by
    // mistake.
    EXPECT_TRUE(corpo.isEmpty());
}

TEST(DownloadHttp, CanceladoEEsgotadoNaoDeixamArquivo)
{
    ServidorHttpTeste servidor;
    DownloadHttp d;
    // Sends 5000 bytes and then holds the connection open. The cancel comes from a timer 50 ms
    // later, while ParaArquivo has not yet returned, so the wait inside it must keep the event
    // loop running for the timer to fire.
    servidor.Define("/parado", {.corpo = Conteudo(100000), .cortaEm = 5000, .segura = true,
                                .aoEnviarParte = [&d] { QTimer::singleShot(50, [&d] { d.Cancela(); }); }});
    const QString arquivo = PastaTeste() + "pacote.zip";
    ResultadoDownload r = d.ParaArquivo(QUrl("http://" + servidor.Site() + "/parado"), arquivo);
    EXPECT_EQ(r.situacao, ResultadoDownload::Cancelado);
    EXPECT_FALSE(QFileInfo::exists(arquivo));

    // A server that stops answering is given up by the read limit. Should the limit
    // not work, the guard cancels long after it, and the result says so.
    servidor.Define("/mudo", {.corpo = Conteudo(100000), .cortaEm = 10, .segura = true});
    DownloadHttp lento;
    lento.TempoLeitura = 300;
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [&lento] { lento.Cancela(); });
    guarda.start(60000);
    r = lento.ParaArquivo(QUrl("http://" + servidor.Site() + "/mudo"), arquivo);
    EXPECT_EQ(r.situacao, ResultadoDownload::Falhou);
    EXPECT_EQ(r.erro, "tempo de espera esgotado");
    EXPECT_FALSE(QFileInfo::exists(arquivo));
}

TEST(DownloadHttp, ServidorQueGotejaEDesistidoNoTempoTotal)
{
    // Pieces keep coming, far within the read limit, but the body never ends.
    QTcpServer servidor;
    // Port 0 lets the system choose a free one; the URL further down asks the server which it got.
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    // Guarded pointers, because a socket may be deleted while the timers still go through the
    // list. They turn null then, and both loops test for that.
    QList<QPointer<QTcpSocket>> conexoes;
    QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = servidor.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
            s->readAll();
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 10000000\r\nConnection: close\r\n\r\nx");
            // Lets the drip timer write to this socket only from now on. A byte sent before the
            // status line would spoil the response.
            s->setProperty("cabecalho", true);
        });
        conexoes << s;
    });
    QTimer gota;
    QObject::connect(&gota, &QTimer::timeout, [&] {
        for (const auto& s : conexoes)
            if (s && s->property("cabecalho").toBool()) s->write("x");
    });
    // One byte each 50 ms makes about 60 in the 3 seconds of the total limit, against the 10000000
    // announced, so the body cannot finish first.
    gota.start(50);
    // Should the total limit not work, the server ends the body short long after
    // it, and the result says so.
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        // The drip stops before the sockets are closed, so that no byte is written to a closing
        // connection.
        gota.stop();
        for (const auto& s : conexoes)
            if (s) s->disconnectFromHost();
    });
    guarda.start(60000);

    const QString arquivo = PastaTeste() + "pacote.zip";
    DownloadHttp d;
    // Kept far above the total limit, so that the expected failure can only be the work of
    // TempoTotal.
    d.TempoLeitura = 60000;
    d.TempoTotal = 3000;
    const ResultadoDownload r =
        d.ParaArquivo(QUrl(QString("http://127.0.0.1:%1/x").arg(servidor.serverPort())), arquivo);
    EXPECT_EQ(r.situacao, ResultadoDownload::Falhou);
    EXPECT_EQ(r.erro, "tempo de espera esgotado");
    // Shows that the body was arriving when the download was given up, and that it was not a
    // connection that never answered.
    EXPECT_GT(r.recebidos, 0);
    EXPECT_FALSE(QFileInfo::exists(arquivo));
}

TEST(DownloadThread, ProgressoConclusaoFalhaECancelamento)
{
    ServidorHttpTeste servidor;
    const QByteArray dados = Conteudo(200000);
    servidor.Define("/download/p.zip", {.corpo = dados});
    const QString arquivo = PastaTeste() + "p.zip";
    const QString base = "http://" + servidor.Site() + "/download/";

    quint32 ultimo = 0, maximo = 0;
    int concluidos = 0, falhas = 0;
    quint32 motivo = 0;
    QStringList estados;
    // Records the status text at each report, since a text such as "Iniciando download." is soon
    // replaced by the next one.
    auto progresso = [&](TFileDownLoadThread* t, quint32 p, quint32 m) {
        ultimo = p;
        maximo = m;
        estados << t->MyBindStatus;
    };
    auto conclui = [&](TFileDownLoadThread*) { ++concluidos; };
    auto falha = [&](TFileDownLoadThread*, quint32 r) { ++falhas; motivo = r; };

    TFileDownLoadThread t(base + "p.zip", arquivo, progresso, conclui, falha, false);
    EXPECT_FALSE(t.Suspended());
    // Called directly, and the counters are read as soon as it returns, so each callback has to be
    // done by then.
    t.Execute();
    EXPECT_EQ(t.MyResult, 0u);
    EXPECT_EQ(concluidos, 1);
    EXPECT_EQ(ultimo, quint32(dados.size()));
    EXPECT_EQ(maximo, quint32(dados.size()));
    EXPECT_TRUE(estados.contains("Fazendo download."));
    EXPECT_TRUE(estados.contains("Iniciando download."));
    EXPECT_EQ(LeArquivo(arquivo), dados);

    // The last argument is false, as in the first object, yet without a failure callback the
    // object comes out suspended.
    TFileDownLoadThread semFalha(base + "nada.zip", arquivo, progresso, conclui, nullptr, false);
    EXPECT_TRUE(semFalha.Suspended());
    TFileDownLoadThread erro(base + "nada.zip", arquivo, progresso, conclui, falha, true);
    erro.Execute();
    EXPECT_EQ(falhas, 1);
    EXPECT_NE(motivo, 0u);
    EXPECT_FALSE(QFileInfo::exists(arquivo));

    // Asked to terminate from its progress report, it aborts and leaves no file.
    servidor.Define("/download/lento.zip", {.corpo = dados, .cortaEm = 4000, .segura = true});
    // Terminates only once bytes have been reported, so the abort falls in the middle of a
    // transfer. The server holds the connection after 4000 bytes, so the download cannot end by
    // itself, and the two null callbacks must be tolerated.
    TFileDownLoadThread cancela(
        base + "lento.zip", arquivo,
        [&](TFileDownLoadThread* s, quint32 p, quint32) {
            if (p > 0) s->Terminate();
        },
        nullptr, nullptr, true);
    cancela.Execute();
    EXPECT_EQ(cancela.MyResult, TDownLoadMonitor::E_ABORT);
    EXPECT_EQ(cancela.Resultado.situacao, ResultadoDownload::Cancelado);
    EXPECT_FALSE(QFileInfo::exists(arquivo));
}

// The codes 0 and 15 have no text and give an empty string rather than a failure.
TEST(DownloadThread, TextosDeStatus)
{
    EXPECT_EQ(TFileDownLoadThread::TextoStatus(1), "Procurando recurso.");
    EXPECT_EQ(TFileDownLoadThread::TextoStatus(10), QString::fromUtf8("Usando cópia do cache."));
    EXPECT_EQ(TFileDownLoadThread::TextoStatus(11), QString::fromUtf8("Enviando requisição."));
    EXPECT_EQ(TFileDownLoadThread::TextoStatus(14), QString::fromUtf8("Cache disponível."));
    EXPECT_EQ(TFileDownLoadThread::TextoStatus(0), "");
    EXPECT_EQ(TFileDownLoadThread::TextoStatus(15), "");
}

// ---- package and hand-off ----

TEST(ExtraiPacote, ExtraiPastasESobrescreve)
{
    const QString pasta = PastaTeste() + "down/";
    GravaArquivo(pasta + "leia.txt", "antigo");
    // The "sub/" entry stands for a folder and has no content. The old leia.txt in the same folder
    // must be overwritten.
    GravaArquivo(pasta + "p.zip", CriaZip({{"leia.txt", "novo"}, {"sub/", {}}, {"sub/dados.bin", "123"}}));
    ExtraiPacote(pasta + "p.zip", pasta);
    EXPECT_EQ(LeArquivo(pasta + "leia.txt"), "novo");
    EXPECT_EQ(LeArquivo(pasta + "sub/dados.bin"), "123");
}

// Each name leads out of the folder in its own way: "sub/../../fora.txt" goes down one level and
// up two, the backslash form must be read as a path too, and an absolute name ignores the folder
// altogether.
TEST(ExtraiPacote, RecusaEntradaQueSaiDaPasta)
{
    const QString pasta = PastaTeste() + "down/";
    // An absolute name points into this test's own folder, which no other test writes.
    const QString absoluto = PastaTeste() + "absoluto.txt";
    for (const QString& nome : {QString("../fora.txt"), QString("sub/../../fora.txt"),
                                QString("..\\fora.txt"), absoluto}) {
        // The good entry comes first on purpose. An unpacker that checked names as it wrote would
        // already have left bom.txt behind, so all names have to be checked before the first
        // write.
        GravaArquivo(pasta + "p.zip", CriaZip({{"bom.txt", "ok"}, {nome, "mal"}}));
        try {
            ExtraiPacote(pasta + "p.zip", pasta);
            ADD_FAILURE() << "aceitou " << nome.toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains("recusado")) << e.Message().toStdString();
        }
        // Nothing of a refused package is written.
        EXPECT_FALSE(QFileInfo::exists(pasta + "bom.txt")) << nome.toStdString();
        EXPECT_FALSE(QFileInfo::exists(PastaTeste() + "fora.txt"));
        EXPECT_FALSE(QFileInfo::exists(absoluto));
    }
    GravaArquivo(pasta + "p.zip", "isto nao e um zip");
    EXPECT_THROW(ExtraiPacote(pasta + "p.zip", pasta), Exception);
}

namespace {
// Puts a recording hook in place of the finalization for as long as the object lives. The hook
// captures this object, so the destructor has to take it out, or a later call would reach a
// destroyed list.
struct Finalizacoes {
    QStringList nomes;
    Finalizacoes()
    {
        DefineFinalizacao([this](const QString& n) {
            nomes << n;
            return true;
        });
    }
    ~Finalizacoes() { DefineFinalizacao(nullptr); }
};
} // namespace

// A missing package is reported with a message and a normal return, not an exception. Nothing is
// started and the program is not finalized.
TEST(ExecutaInstalador, PacoteAusenteAvisaESegue)
{
    Finalizacoes fim;
    ExecutaInstalador(PastaTeste() + "nada/Larivesco14.zip", "Setup-Larivesco14.exe");
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8("Programa de instalação não disponível!")});
    EXPECT_EQ(SeamTeste().Contagem("processo"), 0);
    EXPECT_TRUE(fim.nomes.isEmpty());
}

TEST(ExecutaInstalador, DescompactaFechaJanelasIniciaEFinaliza)
{
    Finalizacoes fim;
    const QString pasta = PastaTeste() + "down/";
    GravaArquivo(pasta + "Larivesco14.zip",
                 CriaZip({{"Setup-Larivesco14.exe", "#!/bin/sh\n"}, {"leia.txt", "x"}}));
    QWidget janela;
    janela.show();
    bool fechadaAntes = false;
    SeamTeste().respostas.clear();
    // Replaces the hook that fim installed, in order to look at the state at the moment of
    // finalization: the window must already be hidden and the installer already started. The names
    // still go into fim, whose destructor removes this hook as well.
    DefineFinalizacao([&](const QString& n) {
        fim.nomes << n;
        fechadaAntes = !janela.isVisible() && SeamTeste().Contagem("processo") == 1;
        return true;
    });

    ExecutaInstalador(pasta + "Larivesco14.zip", "Setup-Larivesco14.exe");
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    // Stops the test when nothing was started, since the next line takes the last recorded call.
    ASSERT_EQ(SeamTeste().Contagem("processo"), 1);
    const auto& c = SeamTeste().chamadas.back();
    EXPECT_EQ(c.texto, pasta + "Setup-Larivesco14.exe");
    // Being unpacked is not enough: the file needs the execute permission, or the system would
    // refuse to start it.
    EXPECT_TRUE(QFileInfo(c.texto).isExecutable());
    EXPECT_EQ(LeArquivo(pasta + "leia.txt"), "x");
    // The name handed to the finalization is that of the running program, not of the installer.
    EXPECT_EQ(fim.nomes, QStringList{QFileInfo(QCoreApplication::applicationFilePath()).fileName()});
    EXPECT_TRUE(fechadaAntes);
}

TEST(ExecutaInstalador, PacoteRecusadoOuSemInstaladorNaoFechaNada)
{
    Finalizacoes fim;
    const QString pasta = PastaTeste() + "down/";
    QWidget janela;
    janela.show();

    // The installer is present, but the second entry leaves the folder. The exception has to come
    // before any window is closed, so the user can go on working.
    GravaArquivo(pasta + "Larivesco14.zip", CriaZip({{"Setup-Larivesco14.exe", "x"}, {"../fora", "x"}}));
    EXPECT_THROW(ExecutaInstalador(pasta + "Larivesco14.zip", "Setup-Larivesco14.exe"), Exception);
    EXPECT_TRUE(janela.isVisible());

    // The installer of an earlier package still lies in the folder.
    GravaArquivo(pasta + "Setup-Larivesco14.exe", "antigo");
    // The package has the installer only inside "sub/", while an old one lies in the folder.
    // Looking on disk would find the old one and run it, so the installer must be an entry at the
    // top of this very package.
    GravaArquivo(pasta + "Larivesco14.zip", CriaZip({{"outro.txt", "x"}, {"sub/Setup-Larivesco14.exe", "x"}}));
    ExecutaInstalador(pasta + "Larivesco14.zip", "Setup-Larivesco14.exe");
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8("Programa de instalação não disponível!")});
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(SeamTeste().Contagem("processo"), 0);
    EXPECT_TRUE(fim.nomes.isEmpty());
}

TEST(ExtraiPacote, DadosDanificadosNaoTocamOsArquivos)
{
    const QString pasta = PastaTeste() + "down/";
    GravaArquivo(pasta + "leia.txt", "antigo");
    QByteArray texto;
    // Successive letters move 15 places through the alphabet (7919 % 26): 'a', 'p', 'e' and so on.
    // The 20000 letters give the package enough compressed data to damage in the middle.
    for (int i = 0; i < 20000; ++i) texto += char('a' + (i * 7919 % 26));
    QByteArray zip = CriaZip({{"leia.txt", texto}});
    // A byte of the compressed data, away from the headers.
    zip[zip.size() / 2] = char(zip[zip.size() / 2] ^ 0x55);
    GravaArquivo(pasta + "p.zip", zip);
    try {
        ExtraiPacote(pasta + "p.zip", pasta);
        ADD_FAILURE() << "aceitou um pacote danificado";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Erro ao descompactar o pacote p.zip: o pacote está danificado"));
    }
    EXPECT_EQ(LeArquivo(pasta + "leia.txt"), "antigo");
    // The exact list also rules out a temporary file left beside the old one.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList({"leia.txt", "p.zip"}));

    // An empty file, plain text, and a real package cut short by 30 bytes. A zip keeps its
    // directory at the end, so the cut one cannot be opened although its first data is intact.
    for (const QByteArray& naoZip : {QByteArray(), QByteArray("isto nao e um zip"),
                                     CriaZip({{"a.txt", texto}, {"b.txt", "b"}}).chopped(30)}) {
        GravaArquivo(pasta + "p.zip", naoZip);
        try {
            ExtraiPacote(pasta + "p.zip", pasta);
            ADD_FAILURE() << "aceitou " << naoZip.size() << " bytes";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Erro ao descompactar o pacote p.zip: o arquivo não é um pacote zip"));
        }
    }
}

TEST(ExtraiPacote, DiscoCheioNaoDeixaArquivoCortado)
{
    const QString pasta = PastaTeste() + "down/";
    GravaArquivo(pasta + "leia.txt", "antigo");
    QByteArray texto;
    for (int i = 0; i < 20000; ++i) texto += char('a' + (i * 7919 % 26));
    GravaArquivo(pasta + "p.zip", CriaZip({{"leia.txt", texto}}));
    // Declared outside the block so that the checks run after the size limit is gone. It stays
    // empty if nothing is thrown, and the comparison of the message then fails.
    QString mensagem;
    {
        // Stands in for a full disk: leia.txt needs 20000 bytes and no file may pass 1000. The
        // package is written before the limit applies.
        LimiteTamanhoArquivo limite(1000);
        try {
            ExtraiPacote(pasta + "p.zip", pasta);
        } catch (const Exception& e) {
            mensagem = e.Message();
        }
    }
    EXPECT_TRUE(mensagem.startsWith(QString::fromUtf8("Erro ao descompactar o pacote p.zip: não foi possível gravar ") +
                                    pasta + "leia.txt"))
        << mensagem.toStdString();
    EXPECT_EQ(LeArquivo(pasta + "leia.txt"), "antigo");
    EXPECT_EQ(ArquivosDaPasta(pasta), QStringList({"leia.txt", "p.zip"}));
}

// Three links lie in the folder: one to an existing file, one to a file that does not exist and
// one to another folder. Unpacking must neither write through them nor create what they point to.
TEST(ExtraiPacote, LinksDaPastaNaoLevamParaFora)
{
    const QString pasta = PastaTeste() + "down/";
    GravaArquivo(PastaTeste() + "alvo.txt", "meu");
    QDir().mkpath(PastaTeste() + "outra");
    QDir().mkpath(pasta);
    ASSERT_TRUE(QFile::link(PastaTeste() + "alvo.txt", pasta + "leia.txt"));
    ASSERT_TRUE(QFile::link(PastaTeste() + "nova.txt", pasta + "solto.txt"));
    ASSERT_TRUE(QFile::link(PastaTeste() + "outra", pasta + "sub"));

    // A link in a file's place is replaced by the file.
    GravaArquivo(pasta + "p.zip", CriaZip({{"./", {}}, {"leia.txt", "novo"}, {"./solto.txt", "s"}}));
    ExtraiPacote(pasta + "p.zip", pasta);
    EXPECT_EQ(LeArquivo(PastaTeste() + "alvo.txt"), "meu");
    // Writing through the dangling link would have created this file outside the folder.
    EXPECT_FALSE(QFileInfo::exists(PastaTeste() + "nova.txt"));
    EXPECT_FALSE(QFileInfo(pasta + "leia.txt").isSymLink());
    EXPECT_EQ(LeArquivo(pasta + "leia.txt"), "novo");
    EXPECT_EQ(LeArquivo(pasta + "solto.txt"), "s");

    // A folder that is a link elsewhere refuses the package.
    for (const QString& nome : {QString("sub/x.txt"), QString("sub/")}) {
        GravaArquivo(pasta + "p.zip", CriaZip({{"bom.txt", "ok"}, {nome, {}}}));
        EXPECT_THROW(ExtraiPacote(pasta + "p.zip", pasta), Exception) << nome.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pasta + "bom.txt"));
        EXPECT_TRUE(QDir(PastaTeste() + "outra").isEmpty());
    }
}
