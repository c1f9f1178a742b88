#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// E-mail of documents through an SMTP account, on the calling thread: the transfer
// runs in short steps between which the caller's wait routine lets the windows
// repaint.

enum class ModoTLS {
    NoTLS,        // plain text throughout: only when the account says so
    ExplicitTLS,  // STARTTLS when the server offers it; a login never goes without it
    ImplicitTLS,  // TLS from the start of the connection
    RequireTLS,   // STARTTLS or no sending
};
// The mode of an account's text ("NoTLS", "ExplicitTLS", "ImplicitTLS",
// "RequireTLS", as the accounts file keeps them); any other text, or none, is
// STARTTLS required: plain text is never assumed.
ModoTLS ModoTLSDoTexto(const QString& texto);

struct TServidorSmtp {
    QString Servidor;
    int Porta = 587;
    QString Usuario;
    QString Senha;
    bool Autentica = true;
    ModoTLS TLS = ModoTLS::RequireTLS;
    int TempoConexao = 10000;   // ms to connect and greet
    int TempoResposta = 10000;  // ms the server may stay silent once connected
    // The certificates the server's is checked against: a PEM file, or empty for
    // the system's.
    QString Certificados;
};

enum class PrioridadeEmail { Alta, Normal, Baixa };

struct TAnexoEmail {
    QString Nome;        // file name shown to the recipient
    QByteArray Conteudo;
};

struct TMensagemEmail {
    QString Remetente;       // address
    QString NomeRemetente;   // display name
    QString Destinatarios;   // address list as typed ("a@x.com; Bia <b@y.com>")
    QString CopiaPara;       // address list, may be empty
    QString Assunto;
    QString Corpo;           // plain text
    PrioridadeEmail Prioridade = PrioridadeEmail::Normal;
    QList<TAnexoEmail> Anexos;
};

// The addresses of a list separated by "," or ";", a name's address taken from
// between "<" and ">".
QStringList EnderecosEmail(const QString& lista);

// The whole message as sent: headers (From, To, Cc, Subject, Date, Message-ID,
// X-Priority, MIME), the text as UTF-8 quoted-printable and the attachments in
// base64, in list order. Lines end in CRLF.
QByteArray MontaMensagemEmail(const TMensagemEmail& m, const QDateTime& data, const QByteArray& idMensagem);
// "<unique@domain of the sender>".
QByteArray NovoIdMensagem(const QString& remetente);

// The transfer runs through curl's multi interface on the calling thread: short
// waits on the connection (50 ms at most) between which AoAguardar lets the
// window process its events, so that it repaints and its cancel button works.
// The server's answer to the end of the message is awaited inside curl, which
// lets AoAguardar run about once a second meanwhile, so that a cancel is seen
// there too.
class TEnvioSmtp {
public:
    // Called between the steps of the transfer (the window processes its messages).
    std::function<void()> AoAguardar;
    // Connected (and authenticated when asked); the message is about to go.
    std::function<void()> AoConectar;

    // Sends the message to every address of To and Cc. Throws Exception with the
    // reason in Portuguese when it was not accepted, when the server stays silent
    // beyond the time-out (naming the server), or when cancelled. With authentication asked for and no
    // login offered by the server, nothing is sent; a server whose certificate the
    // system does not trust is not sent to.
    void Envia(const TServidorSmtp& servidor, const TMensagemEmail& m);
    // Stops the sending (from a handler AoAguardar let run, or before it starts):
    // Envia gives up at its next step with "Envio cancelado.".
    void Cancela() { prvCancelado = true; }

private:
    bool prvCancelado = false;
};
