/*
 * Starts a Python SMTP server as a child process and reads back what it records in a folder of its
 * own. The constructor makes a certificate for the TLS modes, starts the script and waits for the
 * port number on its first output line; a failed step leaves its reason in prvFalha, so Falha
 * comes before Porta. The query methods read the folder again at each call, so later calls see
 * later messages. The destructor ends the process but leaves the folder.
 */
#include "servidorsmtpteste.h"
#include "testutil.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

const char* const kContaTeste = "conta@exemplo.com.br";
const char* const kSenhaTeste = "segredo";

namespace {
// Numbers the folders smtp1/, smtp2/ and so on, so servers of one run do not mix their records.
int gServidores = 0;
}

ServidorSmtpTeste::ServidorSmtpTeste(Modo modo, bool loginSemTls, const QString& nomeCertificado)
{
    prvPasta = PastaTeste() + QStringLiteral("smtp%1/").arg(++gServidores);
    QDir().mkpath(prvPasta);
    QStringList args{PastaFontes() + QStringLiteral("tests/reports/servidorsmtp.py"), QStringLiteral("--saida"),
                     prvPasta};
    // Indexed by Modo, so the order must match the enum: StartTls is 1 and gives "starttls".
    const char* modos[] = {"plain", "starttls", "implicit", "silent", "stall"};
    args << QStringLiteral("--modo") << QString::fromLatin1(modos[modo]);
    if (loginSemTls) args << QStringLiteral("--auth-plain");
    if (modo == StartTls || modo == TlsImplicito) {
        const QString cert = prvPasta + QStringLiteral("cert.pem"), chave = prvPasta + QStringLiteral("chave.pem");
        // A given name replaces both defaults in the certificate, so it then covers neither
        // localhost nor 127.0.0.1.
        const QString nome = nomeCertificado.isEmpty() ? QStringLiteral("localhost") : nomeCertificado;
        const QString nomes = nomeCertificado.isEmpty() ? QStringLiteral("IP:127.0.0.1,DNS:localhost")
                                                        : QStringLiteral("DNS:") + nomeCertificado;
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=") + nome, QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=") + nomes, QStringLiteral("-keyout"), chave,
                       QStringLiteral("-out"), cert});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            prvFalha = QStringLiteral("openssl: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
            // Leaves without a process and with port 0; the destructor checks for the null
            // pointer.
            return;
        }
        args << QStringLiteral("--cert") << cert << QStringLiteral("--key") << chave;
        prvCertificado = cert;
    }
    prvProcesso = std::make_unique<QProcess>();
    prvProcesso->setProcessChannelMode(QProcess::SeparateChannels);
    // The first python on PATH may lack aiosmtpd; the system's has it.
    prvProcesso->start(QStringLiteral("/usr/bin/python3"), args);
    // The port line may arrive in pieces, so reading goes on until its line break, or until 30
    // seconds bring nothing or the process ends. Incomplete or empty text converts to 0 or to no
    // valid port, and the error output gives the reason.
    QByteArray linha;
    while (!linha.contains('\n') && prvProcesso->waitForReadyRead(30000)) linha += prvProcesso->readAllStandardOutput();
    prvPorta = linha.trimmed().toInt();
    if (prvPorta <= 0)
        prvFalha = QStringLiteral("servidor SMTP: ") + QString::fromLocal8Bit(prvProcesso->readAllStandardError());
}

ServidorSmtpTeste::~ServidorSmtpTeste()
{
    if (prvProcesso && prvProcesso->state() != QProcess::NotRunning) {
        prvProcesso->kill();
        prvProcesso->waitForFinished(5000);
    }
}

QList<ServidorSmtpTeste::Recebida> ServidorSmtpTeste::Recebidas() const
{
    QStringList arquivos = QDir(prvPasta).entryList({QStringLiteral("*.json")}, QDir::Files);
    // Files are numbered, and sorting by name would put 10.json before 2.json; comparing the
    // numbers restores their numeric order.
    std::sort(arquivos.begin(), arquivos.end(),
              [](const QString& a, const QString& b) { return a.section(u'.', 0, 0).toInt() < b.section(u'.', 0, 0).toInt(); });
    QList<Recebida> r;
    for (const QString& a : arquivos) {
        const QJsonObject o = QJsonDocument::fromJson(LeArquivo(prvPasta + a)).object();
        Recebida m;
        m.de = o.value(QStringLiteral("from")).toString();
        for (const QJsonValue& v : o.value(QStringLiteral("rcpt")).toArray()) m.para << v.toString();
        m.tls = o.value(QStringLiteral("tls")).toBool();
        m.versaoTls = o.value(QStringLiteral("tlsversion")).toString();
        m.autenticada = o.value(QStringLiteral("auth")).toBool();
        // The message travels in base64, which keeps its exact bytes inside the JSON.
        m.dados = QByteArray::fromBase64(o.value(QStringLiteral("data")).toString().toLatin1());
        r << m;
    }
    return r;
}

QStringList ServidorSmtpTeste::ComandosMail() const
{
    return QString::fromUtf8(LeArquivo(prvPasta + QStringLiteral("mail.log"))).split(u'\n', Qt::SkipEmptyParts);
}

QStringList ServidorSmtpTeste::Logins() const
{
    return QString::fromUtf8(LeArquivo(prvPasta + QStringLiteral("auth.log"))).split(u'\n', Qt::SkipEmptyParts);
}

qint64 ServidorSmtpTeste::MomentoParado() const
{
    return LeArquivo(prvPasta + QStringLiteral("parado.log")).trimmed().toLongLong();
}
