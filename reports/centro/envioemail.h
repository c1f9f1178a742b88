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
    NoTLS,        // plain text throughout
    ExplicitTLS,  // STARTTLS when the server offers it
    ImplicitTLS,  // TLS from the start of the connection
    RequireTLS,   // STARTTLS or no sending
};
// The mode of an account's text; an unknown text sends in plain text.
ModoTLS ModoTLSDoTexto(const QString& texto);

struct TServidorSmtp {
    QString Servidor;
    int Porta = 587;
    QString Usuario;
    QString Senha;
    bool Autentica = true;
    ModoTLS TLS = ModoTLS::ExplicitTLS;
    int TempoConexao = 10000;   // ms to connect and greet
    int TempoResposta = 10000;  // ms for each answer of the server (whole seconds)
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

class TEnvioSmtp {
public:
    // Called between the steps of the transfer (the window processes its messages).
    std::function<void()> AoAguardar;
    // Connected (and authenticated when asked); the message is about to go.
    std::function<void()> AoConectar;

    // Sends the message to every address of To and Cc. Throws Exception with the
    // reason in Portuguese when it was not accepted. With authentication asked for
    // and no login offered by the server, nothing is sent.
    void Envia(const TServidorSmtp& servidor, const TMensagemEmail& m);
};
