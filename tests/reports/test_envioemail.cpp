#include "leituramime.h"
#include "servidorhttp.h"
#include "servidorsmtpteste.h"
#include "reports/centro/envioemail.h"
#include "reports/centro/ucentraldocumentos.h"
#include "core/base/global.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QDateTime>
#include <QTcpServer>
#include <QTest>
#include <QTextEdit>
#include <QTimeZone>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TMensagemEmail MensagemSimples()
{
    TMensagemEmail m;
    m.Remetente = QString::fromLatin1(kContaTeste);
    m.NomeRemetente = QStringLiteral("Casa");
    m.Destinatarios = QStringLiteral("quem@exemplo.com.br");
    m.Assunto = QStringLiteral("Documentos");
    m.Corpo = QStringLiteral("Segue.");
    return m;
}

TServidorSmtp Servidor(int porta, ModoTLS tls, bool autentica, const QString& senha = QString::fromLatin1(kSenhaTeste))
{
    TServidorSmtp s;
    s.Servidor = QStringLiteral("127.0.0.1");
    s.Porta = porta;
    s.Usuario = QString::fromLatin1(kContaTeste);
    s.Senha = senha;
    s.Autentica = autentica;
    s.TLS = tls;
    // Generous: a loaded machine must not turn a slow answer into a failure. The
    // test of a silent server shortens them.
    s.TempoConexao = 60000;
    s.TempoResposta = 60000;
    return s;
}

// The same, trusting the test server's own certificate as the system trusts a
// provider's.
TServidorSmtp Servidor(const ServidorSmtpTeste& servidor, ModoTLS tls, bool autentica,
                       const QString& senha = QString::fromLatin1(kSenhaTeste))
{
    TServidorSmtp s = Servidor(servidor.Porta(), tls, autentica, senha);
    s.Certificados = servidor.Certificado();
    return s;
}

// The send's error message; empty when it went through.
QString ErroEnvio(TEnvioSmtp& envio, const TServidorSmtp& s)
{
    try {
        envio.Envia(s, MensagemSimples());
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

QList<QByteArray> Linhas(const QByteArray& m)
{
    QList<QByteArray> r = m.split('\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

} // namespace

// ---------------------------------------------------------------- message text

TEST(MensagemEmail, CabecalhosCorpoEAnexosCodificados)
{
    TMensagemEmail m;
    m.Remetente = QStringLiteral("eu@casa.com.br");
    m.NomeRemetente = QStringLiteral("Família Ação");
    m.Destinatarios = QStringLiteral("Ana <ana@exemplo.com.br>; bia@exemplo.com.br");
    m.Assunto = QStringLiteral("Remessa de férias e décimo terceiro – Olá, são documentos de março e abril");
    const QString longa = QStringLiteral("Olá, ").repeated(40);
    m.Corpo = longa + QStringLiteral("\nsegunda linha com espaço no fim \n=igual\n.ponto");
    m.Prioridade = PrioridadeEmail::Baixa;
    QByteArray binario;
    for (int i = 0; i < 1000; ++i) binario += char(i % 256);
    m.Anexos = {{QStringLiteral("2026_01_Recibo.pdf"), binario}, {QStringLiteral("Relação.xlsx"), "planilha"}};
    const QDateTime data(QDate(2026, 2, 3), QTime(10, 20, 30), QTimeZone(-3 * 3600));
    const QByteArray msg = MontaMensagemEmail(m, data, "<id-1@casa.com.br>");

    // Every line ends in CRLF and stays within 78 characters, but for a media type
    // that cannot be folded.
    for (const QByteArray& l : Linhas(msg)) {
        EXPECT_TRUE(l.endsWith('\r')) << l.toStdString();
        if (!l.startsWith("Content-Type: application/vnd.")) EXPECT_LE(l.size(), 79) << l.toStdString();
    }
    EXPECT_EQ(mime::Palavras(mime::Cabecalho(msg, "From")), "Família Ação <eu@casa.com.br>");
    EXPECT_EQ(mime::Cabecalho(msg, "To"), "\"Ana\" <ana@exemplo.com.br>, bia@exemplo.com.br");
    EXPECT_TRUE(mime::Cabecalho(msg, "Cc").isEmpty());
    EXPECT_EQ(mime::Palavras(mime::Cabecalho(msg, "Subject")), m.Assunto);
    EXPECT_EQ(mime::Cabecalho(msg, "Date"), "Tue, 03 Feb 2026 10:20:30 -0300");
    EXPECT_EQ(mime::Cabecalho(msg, "Message-ID"), "<id-1@casa.com.br>");
    EXPECT_EQ(mime::Cabecalho(msg, "X-Priority"), "4 (Low)");

    const QList<mime::Parte> partes = mime::Partes(msg);
    ASSERT_EQ(partes.size(), 3);
    EXPECT_EQ(mime::Cabecalho(partes[0].cabecalhos, "Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(mime::Cabecalho(partes[0].cabecalhos, "Content-Transfer-Encoding"), "quoted-printable");
    EXPECT_EQ(QString::fromUtf8(mime::QuotedPrintable(partes[0].corpo)),
              QString(m.Corpo).replace("\n", "\r\n") + "\r\n");
    // The blank that ends a line is encoded, never left to be stripped.
    EXPECT_TRUE(partes[0].corpo.contains("no fim=20\r\n"));
    EXPECT_EQ(mime::Cabecalho(partes[1].cabecalhos, "Content-Type"), "application/pdf");
    EXPECT_TRUE(mime::Cabecalho(partes[1].cabecalhos, "Content-Disposition").contains("filename=\"2026_01_Recibo.pdf\""));
    EXPECT_EQ(QByteArray::fromBase64(partes[1].corpo), binario);
    EXPECT_TRUE(mime::Cabecalho(partes[2].cabecalhos, "Content-Disposition")
                    .contains("filename*=UTF-8''Rela%C3%A7%C3%A3o.xlsx"));
    EXPECT_EQ(QByteArray::fromBase64(partes[2].corpo), "planilha");
}

TEST(MensagemEmail, QuebraDeLinhaNumCampoNaoCriaCabecalho)
{
    TMensagemEmail m = MensagemSimples();
    m.Assunto = QStringLiteral("Recibos\r\nBcc: outro@exemplo.com");
    m.Destinatarios = QStringLiteral("quem@exemplo.com.br\nBcc: outro@exemplo.com");
    const QByteArray msg = MontaMensagemEmail(m, QDateTime::currentDateTime(), "<x@y>");
    for (const QByteArray& l : Linhas(msg)) EXPECT_FALSE(l.startsWith("Bcc:")) << l.toStdString();
    EXPECT_EQ(mime::Cabecalho(msg, "Subject"), "Recibos  Bcc: outro@exemplo.com");
}

TEST(MensagemEmail, EnderecosEModos)
{
    struct Caso {
        const char* lista;
        QStringList enderecos;
    };
    const Caso casos[] = {
        {"a@x.com", {"a@x.com"}},
        {" a@x.com ; b@y.com, c@z.com ", {"a@x.com", "b@y.com", "c@z.com"}},
        {"Ana Souza <ana@x.com>; \"Bia\" <bia@y.com>", {"ana@x.com", "bia@y.com"}},
        {" ; , ", {}},
    };
    for (const Caso& c : casos) EXPECT_EQ(EnderecosEmail(c.lista), c.enderecos) << c.lista;

    // The four texts of the account; any other, or none, never plain text.
    EXPECT_EQ(ModoTLSDoTexto("NoTLS"), ModoTLS::NoTLS);
    EXPECT_EQ(ModoTLSDoTexto("ExplicitTLS"), ModoTLS::ExplicitTLS);
    EXPECT_EQ(ModoTLSDoTexto("ImplicitTLS"), ModoTLS::ImplicitTLS);
    EXPECT_EQ(ModoTLSDoTexto("RequireTLS"), ModoTLS::RequireTLS);
    EXPECT_EQ(ModoTLSDoTexto("SSL"), ModoTLS::RequireTLS);
    EXPECT_EQ(ModoTLSDoTexto(""), ModoTLS::RequireTLS);
    EXPECT_EQ(TServidorSmtp{}.TLS, ModoTLS::RequireTLS);
}

// ---------------------------------------------------------------- sending

namespace {

struct CasoEnvio {
    const char* nome;
    ServidorSmtpTeste::Modo modo;
    bool loginSemTls;   // the server offers its login in plain text
    ModoTLS tls;
    bool autentica;
    const char* senha;
    bool entregue;
    bool viaTls;
    const char* erro;   // start of the reason when not delivered
};

void PrintTo(const CasoEnvio& c, std::ostream* os) { *os << c.nome; }

class EnvioSmtp : public ::testing::TestWithParam<CasoEnvio> {};

} // namespace

TEST_P(EnvioSmtp, ModosDeTLSEAutenticacao)
{
    const CasoEnvio& c = GetParam();
    ServidorSmtpTeste servidor(c.modo, c.loginSemTls);
    ASSERT_TRUE(servidor.Falha().isEmpty()) << servidor.Falha().toStdString();
    TEnvioSmtp envio;
    bool conectou = false;
    envio.AoConectar = [&] { conectou = true; };
    TServidorSmtp conta = Servidor(servidor, c.tls, c.autentica, QString::fromLatin1(c.senha));
    if (c.modo == ServidorSmtpTeste::Calado) {
        // Only the wait ends the talk with a server that never answers.
        conta.TempoConexao = 1500;
        conta.TempoResposta = 1000;
    }
    const QString erro = ErroEnvio(envio, conta);
    const auto recebidas = servidor.Recebidas();
    if (c.entregue) {
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        EXPECT_TRUE(conectou);
        ASSERT_EQ(recebidas.size(), 1);
        EXPECT_EQ(recebidas[0].de, kContaTeste);
        EXPECT_EQ(recebidas[0].para, QStringList{"quem@exemplo.com.br"});
        EXPECT_EQ(recebidas[0].tls, c.viaTls);
        // TLS 1.2 at most.
        if (c.viaTls) EXPECT_EQ(recebidas[0].versaoTls, "TLSv1.2");
        EXPECT_EQ(recebidas[0].autenticada, c.autentica);
    } else {
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.erro))) << erro.toStdString();
        EXPECT_TRUE(recebidas.isEmpty());
        EXPECT_FALSE(conectou);
        // Refused before the message began: the server never got a sender.
        EXPECT_TRUE(servidor.ComandosMail().isEmpty());
    }
    // A password reaches the server only encrypted, but where the account asks
    // for plain text.
    if (c.tls != ModoTLS::NoTLS)
        for (const QString& l : servidor.Logins()) EXPECT_EQ(l, "tls") << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EnvioSmtp,
    ::testing::Values(
        // STARTTLS offered: the login goes over TLS.
        CasoEnvio{"ExplicitComLogin", ServidorSmtpTeste::StartTls, false, ModoTLS::ExplicitTLS, true, "segredo",
                  true, true, nullptr},
        // No STARTTLS: ExplicitTLS goes on in plain text without a login, never with
        // one; RequireTLS does not go on.
        CasoEnvio{"ExplicitSemStartTls", ServidorSmtpTeste::Simples, false, ModoTLS::ExplicitTLS, false, "",
                  true, false, nullptr},
        CasoEnvio{"ExplicitSemStartTlsComLogin", ServidorSmtpTeste::Simples, true, ModoTLS::ExplicitTLS, true,
                  "segredo", false, false, "O servidor não oferece conexão segura"},
        CasoEnvio{"RequireSemStartTls", ServidorSmtpTeste::Simples, true, ModoTLS::RequireTLS, true, "segredo",
                  false, false, "O servidor não oferece conexão segura"},
        CasoEnvio{"RequireComStartTls", ServidorSmtpTeste::StartTls, false, ModoTLS::RequireTLS, true, "segredo",
                  true, true, nullptr},
        // Plain text where the account says so.
        CasoEnvio{"NoTLSComLoginEmTextoPuro", ServidorSmtpTeste::Simples, true, ModoTLS::NoTLS, true, "segredo",
                  true, false, nullptr},
        CasoEnvio{"Implicit", ServidorSmtpTeste::TlsImplicito, false, ModoTLS::ImplicitTLS, true, "segredo",
                  true, true, nullptr},
        CasoEnvio{"NoTLSSemLogin", ServidorSmtpTeste::StartTls, false, ModoTLS::NoTLS, false, "",
                  true, false, nullptr},
        CasoEnvio{"SenhaErrada", ServidorSmtpTeste::StartTls, false, ModoTLS::ExplicitTLS, true, "errada",
                  false, false, "Usuário ou senha recusados pelo servidor"},
        // Login asked for and none offered: nothing goes out unauthenticated.
        CasoEnvio{"SemLoginOferecido", ServidorSmtpTeste::Simples, false, ModoTLS::NoTLS, true, "segredo",
                  false, false, "O servidor não oferece autenticação"},
        CasoEnvio{"ServidorCalado", ServidorSmtpTeste::Calado, false, ModoTLS::ExplicitTLS, true, "segredo",
                  false, false, "O servidor 127.0.0.1 (porta "}),
    [](const ::testing::TestParamInfo<CasoEnvio>& i) { return std::string(i.param.nome); });

// A certificate that no authority of the system signed (here, self-signed) is
// refused before anything is said, however the TLS starts.
TEST(EnvioSmtpFalhas, CertificadoNaoConfiavelRecusado)
{
    const struct {
        ServidorSmtpTeste::Modo modo;
        ModoTLS tls;
    } casos[] = {{ServidorSmtpTeste::StartTls, ModoTLS::RequireTLS},
                 {ServidorSmtpTeste::StartTls, ModoTLS::ExplicitTLS},
                 {ServidorSmtpTeste::TlsImplicito, ModoTLS::ImplicitTLS}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.tls));
        ServidorSmtpTeste servidor(c.modo);
        ASSERT_TRUE(servidor.Falha().isEmpty()) << servidor.Falha().toStdString();
        TEnvioSmtp envio;
        const QString erro = ErroEnvio(envio, Servidor(servidor.Porta(), c.tls, true));
        EXPECT_EQ(erro, "O certificado do servidor não é confiável ou não é deste servidor; a mensagem não foi "
                        "enviada.");
        EXPECT_TRUE(servidor.Logins().isEmpty());
        EXPECT_TRUE(servidor.ComandosMail().isEmpty());
    }
}

// A certificate for another name is refused as well, though it is trusted.
TEST(EnvioSmtpFalhas, CertificadoDeOutroNomeRecusado)
{
    ServidorSmtpTeste servidor(ServidorSmtpTeste::StartTls, false, QStringLiteral("smtp.outro.com.br"));
    ASSERT_TRUE(servidor.Falha().isEmpty()) << servidor.Falha().toStdString();
    TEnvioSmtp envio;
    const QString erro = ErroEnvio(envio, Servidor(servidor, ModoTLS::RequireTLS, true));
    EXPECT_TRUE(erro.startsWith("O certificado do servidor não é confiável")) << erro.toStdString();
    EXPECT_TRUE(servidor.Logins().isEmpty());
}

// A server that takes the message and never answers its end: the sending gives up
// after the time-out of silence, and the window's events run all along.
TEST(EnvioSmtpFalhas, ServidorParadoDepoisDaMensagemEsgotaOTempo)
{
    ServidorSmtpTeste servidor(ServidorSmtpTeste::Parado);
    ASSERT_TRUE(servidor.Falha().isEmpty()) << servidor.Falha().toStdString();
    TServidorSmtp s = Servidor(servidor.Porta(), ModoTLS::NoTLS, false);
    // Long enough that a loaded machine never runs out of it before the message
    // end, short enough that a second wait shows plainly.
    s.TempoResposta = 10000;
    TEnvioSmtp envio;
    bool conectou = false;
    envio.AoConectar = [&] { conectou = true; };
    int esperas = 0;
    envio.AoAguardar = [&] { ++esperas; };
    const QString erro = ErroEnvio(envio, s);
    // The server that did not answer is named.
    EXPECT_EQ(erro, QStringLiteral("O servidor 127.0.0.1 (porta %1) não respondeu: tempo de espera esgotado.")
                        .arg(servidor.Porta()));
    ASSERT_TRUE(conectou);
    const qint64 desdeOFim = QDateTime::currentMSecsSinceEpoch() - servidor.MomentoParado();
    EXPECT_EQ(servidor.ComandosMail().size(), 1);
    // Once, from the end of the message: not a second time to close the connection
    // politely.
    ASSERT_GT(servidor.MomentoParado(), 0);
    EXPECT_LT(desdeOFim, 2 * s.TempoResposta);
    EXPECT_GT(esperas, 2);
}

// Cancelled from the window while the server is silent: given up at the next
// wait, long before the time-out. The silent server answers nothing at all, so
// the cancel always lands in the program's own wait.
TEST(EnvioSmtpFalhas, CanceladoDuranteOEnvio)
{
    ServidorSmtpTeste servidor(ServidorSmtpTeste::Calado);
    ASSERT_TRUE(servidor.Falha().isEmpty()) << servidor.Falha().toStdString();
    TServidorSmtp s = Servidor(servidor.Porta(), ModoTLS::NoTLS, false);
    TEnvioSmtp envio;
    int esperas = 0;
    envio.AoAguardar = [&] {
        if (++esperas == 1) envio.Cancela();
    };
    const QString erro = ErroEnvio(envio, s);
    EXPECT_EQ(erro, "Envio cancelado.");
    EXPECT_EQ(esperas, 1);
    EXPECT_TRUE(servidor.ComandosMail().isEmpty());

    // Cancelled before it starts: nothing is sent.
    ServidorSmtpTeste outro(ServidorSmtpTeste::Simples);
    ASSERT_TRUE(outro.Falha().isEmpty()) << outro.Falha().toStdString();
    TEnvioSmtp antes;
    antes.Cancela();
    EXPECT_THROW(antes.Envia(Servidor(outro.Porta(), ModoTLS::NoTLS, false), MensagemSimples()), Exception);
    EXPECT_TRUE(outro.ComandosMail().isEmpty());
}

// Cancelled once connected and waiting for the greeting, with a silent server and
// a time-out far longer than any test: the cancel ends the send by itself, and
// at once (not one wait more), the connection being dropped without waiting on
// the server to hear it close.
TEST(EnvioSmtpFalhas, CanceladoJaConectadoNaoEsperaOServidor)
{
    ServidorSmtpTeste servidor(ServidorSmtpTeste::Calado);
    ASSERT_TRUE(servidor.Falha().isEmpty()) << servidor.Falha().toStdString();
    TServidorSmtp s = Servidor(servidor.Porta(), ModoTLS::NoTLS, false);
    // An hour: a cancel left to curl would outlast the test run's own limit.
    s.TempoConexao = s.TempoResposta = 3600000;
    for (int cancelaNa : {3, 6}) {
        SCOPED_TRACE(cancelaNa);
        TEnvioSmtp envio;
        int esperas = 0;
        envio.AoAguardar = [&] {
            if (++esperas == cancelaNa) envio.Cancela();
        };
        const QString erro = ErroEnvio(envio, s);
        EXPECT_EQ(erro, "Envio cancelado.");
        EXPECT_EQ(esperas, cancelaNa);
    }
    EXPECT_TRUE(servidor.ComandosMail().isEmpty());
}

TEST(EnvioSmtpFalhas, ConexaoRecusadaEPortaInvalida)
{
    // A port nothing listens on.
    const PortaRecusada fechada;
    TEnvioSmtp envio;
    const QString erro = ErroEnvio(envio, Servidor(fechada.Porta(), ModoTLS::NoTLS, false));
    EXPECT_EQ(erro, QStringLiteral("Conexão recusada pelo servidor SMTP 127.0.0.1 (porta %1).").arg(fechada.Porta()));
    for (int p : {0, 70000}) {
        try {
            envio.Envia(Servidor(p, ModoTLS::NoTLS, false), MensagemSimples());
            ADD_FAILURE() << p;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Porta inválida: %1.").arg(p));
        }
    }
}

// ---------------------------------------------------------------- through the window

TEST(EnvioPelaCentral, AnexosNaOrdemCopiaRemetenteEPrioridade)
{
    InicializaPastas();
    DefineRzPreferences();
    DefineUxPreferences();
    ServidorSmtpTeste servidor(ServidorSmtpTeste::Simples);
    ASSERT_TRUE(servidor.Falha().isEmpty()) << servidor.Falha().toStdString();
    GravaArquivo(PastaTeste() + "emails.ini",
                 QStringLiteral("[Emails]\n0=Casa Ação\n[Casa Ação]\nSMTP=127.0.0.1\nConta=%1\nPorta=%2\n"
                                "Autenticacao=N\nTLS=NoTLS\n")
                     .arg(QString::fromLatin1(kContaTeste))
                     .arg(servidor.Porta())
                     .toUtf8());
    GravaArquivo(PastaWork + "a_recibo.pdf", "%PDF-a");
    GravaArquivo(PastaWork + "b_folha.pdf", "%PDF-b");
    QPointer<TfCentralDocumentos> f = TfzForm::Cria<TfCentralDocumentos>();
    f->pubTempoConexao = 60000;
    f->pubTempoResposta = 60000;
    f->show();
    QApplication::processEvents();

    // The selection list's order, not the folder's.
    f->ListDocsSelecionados->addItems({"b_folha.pdf", "a_recibo.pdf"});
    f->edEmailDestino->setText("quem@exemplo.com.br");
    f->edCopiaPara->setText("copia@exemplo.com.br");
    f->edAssunto->setText("Documentos de março");
    f->RichMensagem->setPlainText("Olá\nSeguem os documentos.");
    f->rbAlta->setChecked(true);
    f->edSenha->setText("qualquer");

    // What the window shows while it sends.
    QStringList textos;
    bool sempreDesabilitado = true;
    QTimer espia;
    espia.setInterval(0);
    QObject::connect(&espia, &QTimer::timeout, [&] {
        if (!f->Enviando()) return;
        if (textos.isEmpty() || textos.last() != f->pnlLogMensagem->text()) textos << f->pnlLogMensagem->text();
        sempreDesabilitado = sempreDesabilitado && !f->btnEnviarEmail->isEnabled();
    });
    espia.start();
    QTest::mouseClick(f->btnEnviarEmail, Qt::LeftButton);
    espia.stop();
    ASSERT_EQ(f->pnlLogMensagem->text(), "Mensagem enviada!") << textos.join(" | ").toStdString();
    EXPECT_TRUE(sempreDesabilitado);
    EXPECT_TRUE(f->btnEnviarEmail->isEnabled());
    EXPECT_EQ(textos, (QStringList{"Iniciando mensagem...", "Anexando documentos: b_folha.pdf",
                                   "Anexando documentos: a_recibo.pdf", "Estabelecendo conexão...",
                                   "Iniciando o envio da mensagem...", "Mensagem enviada!"}));

    // Second message: the e-mail as the sender's name, no attachments.
    f->ListDocsSelecionados->clear();
    f->edCopiaPara->setText("  ");
    f->chkExibirEmail->setChecked(true);
    f->rbNormal->setChecked(true);
    QTest::mouseClick(f->btnEnviarEmail, Qt::LeftButton);
    ASSERT_EQ(f->pnlLogMensagem->text(), "Mensagem enviada!");

    const auto recebidas = servidor.Recebidas();
    ASSERT_EQ(recebidas.size(), 2);
    const QByteArray& um = recebidas[0].dados;
    EXPECT_EQ(recebidas[0].para, (QStringList{"quem@exemplo.com.br", "copia@exemplo.com.br"}));
    EXPECT_FALSE(recebidas[0].autenticada);
    EXPECT_EQ(mime::Palavras(mime::Cabecalho(um, "From")), QStringLiteral("Casa Ação <%1>").arg(kContaTeste));
    EXPECT_EQ(mime::Cabecalho(um, "To"), "quem@exemplo.com.br");
    EXPECT_EQ(mime::Cabecalho(um, "Cc"), "copia@exemplo.com.br");
    EXPECT_EQ(mime::Palavras(mime::Cabecalho(um, "Subject")), "Documentos de março");
    EXPECT_EQ(mime::Cabecalho(um, "X-Priority"), "2 (High)");
    EXPECT_FALSE(mime::Cabecalho(um, "Date").isEmpty());
    EXPECT_TRUE(mime::Cabecalho(um, "Message-ID").endsWith("@exemplo.com.br>"));
    const auto partes = mime::Partes(um);
    ASSERT_EQ(partes.size(), 3);
    EXPECT_EQ(QString::fromUtf8(mime::QuotedPrintable(partes[0].corpo)), "Olá\r\nSeguem os documentos.\r\n");
    EXPECT_TRUE(mime::Cabecalho(partes[1].cabecalhos, "Content-Disposition").contains("b_folha.pdf"));
    EXPECT_EQ(QByteArray::fromBase64(partes[1].corpo), "%PDF-b");
    EXPECT_TRUE(mime::Cabecalho(partes[2].cabecalhos, "Content-Disposition").contains("a_recibo.pdf"));
    EXPECT_EQ(QByteArray::fromBase64(partes[2].corpo), "%PDF-a");

    const QByteArray& dois = recebidas[1].dados;
    EXPECT_EQ(recebidas[1].para, QStringList{"quem@exemplo.com.br"});
    EXPECT_TRUE(mime::Cabecalho(dois, "Cc").isEmpty());
    EXPECT_EQ(mime::Cabecalho(dois, "From"), QStringLiteral("\"%1\" <%1>").arg(kContaTeste).toUtf8());
    EXPECT_EQ(mime::Cabecalho(dois, "X-Priority"), "3 (Normal)");
    EXPECT_EQ(mime::Partes(dois).size(), 1);
    EXPECT_NE(mime::Cabecalho(um, "Message-ID"), mime::Cabecalho(dois, "Message-ID"));
    delete f;
}

// An account that needs no login sends with the password left blank; the one
// that logs in still asks for it, and nothing goes out.
TEST(EnvioPelaCentral, SenhaSoParaContaQueRequerAutenticacao)
{
    InicializaPastas();
    DefineRzPreferences();
    DefineUxPreferences();
    ServidorSmtpTeste servidor(ServidorSmtpTeste::Simples);
    ASSERT_TRUE(servidor.Falha().isEmpty()) << servidor.Falha().toStdString();
    GravaArquivo(PastaTeste() + "emails.ini",
                 QStringLiteral("[Emails]\n0=Casa\n1=Escritorio\n"
                                "[Casa]\nSMTP=127.0.0.1\nConta=%1\nPorta=%2\nAutenticacao=N\nTLS=NoTLS\n"
                                "[Escritorio]\nSMTP=127.0.0.1\nConta=%1\nPorta=%2\nAutenticacao=S\nTLS=NoTLS\n")
                     .arg(QString::fromLatin1(kContaTeste))
                     .arg(servidor.Porta())
                     .toUtf8());
    QPointer<TfCentralDocumentos> f = TfzForm::Cria<TfCentralDocumentos>();
    f->pubTempoConexao = f->pubTempoResposta = 60000;
    f->show();
    QApplication::processEvents();
    f->edEmailDestino->setText("quem@exemplo.com.br");
    struct Caso {
        int conta;
        const char* painel;
        QStringList mensagens;
        int recebidas;
    } const casos[] = {
        {0, "Mensagem enviada!", {}, 1},
        {1, "", {"Digite a senha!"}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conta);
        f->cbAliases->setCurrentIndex(c.conta);
        ASSERT_TRUE(f->edSenha->text().isEmpty());
        SeamTeste().chamadas.clear();
        QTest::mouseClick(f->btnEnviarEmail, Qt::LeftButton);
        EXPECT_EQ(f->pnlLogMensagem->text(), QString::fromLatin1(c.painel));
        EXPECT_EQ(SeamTeste().Mensagens(), c.mensagens);
        EXPECT_EQ(servidor.Recebidas().size(), c.recebidas);
    }
    EXPECT_FALSE(servidor.Recebidas().at(0).autenticada);
    delete f;
}

namespace {

// The document centre with one account on the test server (no login, no
// encryption) and a message ready to send. Its time-outs are longer than any wait
// a test allows: only a cancel can end a send early.
QPointer<TfCentralDocumentos> CentralProntaParaEnviar(int porta)
{
    DefineRzPreferences();
    DefineUxPreferences();
    GravaArquivo(PastaTeste() + "emails.ini",
                 QStringLiteral("[Emails]\n0=Casa\n[Casa]\nSMTP=127.0.0.1\nConta=%1\nPorta=%2\n"
                                "Autenticacao=N\nTLS=NoTLS\n")
                     .arg(QString::fromLatin1(kContaTeste))
                     .arg(porta)
                     .toUtf8());
    QPointer<TfCentralDocumentos> f = TfzForm::Cria<TfCentralDocumentos>();
    f->pubTempoConexao = f->pubTempoResposta = 60000;
    f->show();
    QApplication::processEvents();
    f->edEmailDestino->setText("quem@exemplo.com.br");
    f->edSenha->setText("qualquer");
    return f;
}

} // namespace

// "Cancelar envio" while the server keeps silent: the window gives the message up
// at once and is ready for the next one; the button works only while sending.
TEST(EnvioPelaCentral, CancelarEnvioDuranteOEnvio)
{
    InicializaPastas();
    ServidorSmtpTeste servidor(ServidorSmtpTeste::Calado);
    ASSERT_TRUE(servidor.Falha().isEmpty()) << servidor.Falha().toStdString();
    QPointer<TfCentralDocumentos> f = CentralProntaParaEnviar(servidor.Porta());
    EXPECT_FALSE(f->btnCancelarEnvio->isEnabled());

    // While the server keeps silent, the user presses the button.
    QTimer espia;
    espia.setInterval(0);
    bool cancelou = false;
    QObject::connect(&espia, &QTimer::timeout, [&] {
        if (cancelou || !f->Enviando() || f->pnlLogMensagem->text() != "Estabelecendo conexão...") return;
        ASSERT_TRUE(f->btnCancelarEnvio->isEnabled());
        cancelou = true;
        QTest::mouseClick(f->btnCancelarEnvio, Qt::LeftButton);
    });
    espia.start();
    QTest::mouseClick(f->btnEnviarEmail, Qt::LeftButton);
    espia.stop();
    EXPECT_TRUE(cancelou);
    EXPECT_EQ(f->pnlLogMensagem->text(), "ERRO: Envio cancelado.");
    EXPECT_FALSE(f->Enviando());
    EXPECT_TRUE(f->btnEnviarEmail->isEnabled());
    EXPECT_FALSE(f->btnCancelarEnvio->isEnabled());
    EXPECT_TRUE(servidor.Recebidas().isEmpty());
    delete f;
}

// The server takes the whole message and keeps silent about its end: the window
// still runs its events while it waits, and "Cancelar envio" pressed then gives
// the message up long before the server's time-out.
TEST(EnvioPelaCentral, CancelarEnquantoOServidorNaoRespondeAoFimDaMensagem)
{
    InicializaPastas();
    ServidorSmtpTeste servidor(ServidorSmtpTeste::Parado);
    ASSERT_TRUE(servidor.Falha().isEmpty()) << servidor.Falha().toStdString();
    QPointer<TfCentralDocumentos> f = CentralProntaParaEnviar(servidor.Porta());

    QTimer espia;
    espia.setInterval(20);
    qint64 parado = 0, cancelado = 0;
    QObject::connect(&espia, &QTimer::timeout, [&] {
        if (cancelado || !f->Enviando()) return;
        if (parado == 0) parado = servidor.MomentoParado();
        if (parado == 0) return;
        ASSERT_TRUE(f->btnCancelarEnvio->isEnabled());
        cancelado = QDateTime::currentMSecsSinceEpoch();
        QTest::mouseClick(f->btnCancelarEnvio, Qt::LeftButton);
    });
    espia.start();
    QTest::mouseClick(f->btnEnviarEmail, Qt::LeftButton);
    espia.stop();
    const qint64 fim = QDateTime::currentMSecsSinceEpoch();
    ASSERT_GT(cancelado, 0) << f->pnlLogMensagem->text().toStdString();
    EXPECT_EQ(f->pnlLogMensagem->text(), "ERRO: Envio cancelado.");
    // Seen at the wait's next look, not at the server's time-out.
    EXPECT_LT(fim - cancelado, 20000);
    EXPECT_FALSE(f->Enviando());
    EXPECT_TRUE(f->btnEnviarEmail->isEnabled());
    EXPECT_FALSE(f->btnCancelarEnvio->isEnabled());
    delete f;
}
