#pragma once
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

// A local SMTP server for one test (tests/reports/servidorsmtp.py under the
// system's python, which has aiosmtpd), with a certificate made for it. Its login
// is "conta@exemplo.com.br" / "segredo".
class ServidorSmtpTeste {
public:
    // Calado never answers; Parado takes the whole message and never answers its end.
    enum Modo { Simples, StartTls, TlsImplicito, Calado, Parado };
    struct Recebida {
        QString de;
        QStringList para;
        bool tls = false;
        QString versaoTls;
        bool autenticada = false;
        QByteArray dados;
    };

    // loginSemTls: the server offers its login also in plain text. nomeCertificado:
    // the only name its certificate is for (empty: 127.0.0.1 and localhost).
    explicit ServidorSmtpTeste(Modo modo, bool loginSemTls = false, const QString& nomeCertificado = {});
    ~ServidorSmtpTeste();
    int Porta() const { return prvPorta; }
    // Empty when the server could not start; the reason otherwise.
    const QString& Falha() const { return prvFalha; }
    QList<Recebida> Recebidas() const;
    // The MAIL FROM commands the server was given.
    QStringList ComandosMail() const;
    // The logins the server was given, "tls" or "plain" each.
    QStringList Logins() const;
    // The server's own certificate (self-signed), to trust in the client; empty
    // without TLS.
    QString Certificado() const { return prvCertificado; }
    // Parado: when it had the whole message, in ms since the epoch; 0 before.
    qint64 MomentoParado() const;

private:
    std::unique_ptr<QProcess> prvProcesso;
    QString prvPasta;
    int prvPorta = 0;
    QString prvFalha;
    QString prvCertificado;
};

extern const char* const kContaTeste;
extern const char* const kSenhaTeste;
