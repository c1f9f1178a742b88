#include "reports/centro/envioemail.h"
#include "platform/excecao.h"
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>
#include <curl/curl.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// The longest the window goes without its events while the transfer waits, in ms.
constexpr qint64 kIntervaloEspera = 250;

// ---------------------------------------------------------------- message text

bool Ascii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 32 || c.unicode() > 126) return false;
    return true;
}

// A line break typed into a header field would start a header of its own.
QString SemQuebras(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() < 32 || c.unicode() == 127) c = u' ';
    return r.trimmed();
}

// RFC 2047 encoded words of at most 39 bytes of UTF-8 each, never splitting a
// character, joined by folding so that a header line stays within 78 characters.
QByteArray PalavrasCodificadas(const QString& texto)
{
    const QByteArray utf8 = texto.toUtf8();
    QList<QByteArray> palavras;
    qsizetype i = 0;
    while (i < utf8.size()) {
        qsizetype fim = std::min(i + 39, utf8.size());
        while (fim < utf8.size() && fim > i && (uchar(utf8.at(fim)) & 0xC0) == 0x80) --fim;
        palavras << "=?UTF-8?B?" + utf8.mid(i, fim - i).toBase64() + "?=";
        i = fim;
    }
    return palavras.join("\r\n ");
}

QByteArray TextoCabecalho(const QString& texto)
{
    const QString t = SemQuebras(texto);
    if (Ascii(t) && t.size() <= 900) return t.toLatin1();
    return PalavrasCodificadas(t);
}

// A display name: quoted when plain, encoded words otherwise.
QByteArray NomeExibicao(const QString& nome)
{
    const QString n = SemQuebras(nome);
    if (n.isEmpty()) return {};
    if (!Ascii(n)) return PalavrasCodificadas(n);
    QByteArray r = n.toLatin1();
    r.replace('\\', "\\\\");
    r.replace('"', "\\\"");
    return '"' + r + '"';
}

struct Endereco {
    QString nome;
    QString email;
};

Endereco SeparaEndereco(const QString& parte)
{
    Endereco e;
    const QString p = SemQuebras(parte);
    const qsizetype abre = p.indexOf(u'<');
    const qsizetype fecha = abre >= 0 ? p.indexOf(u'>', abre) : -1;
    if (abre >= 0 && fecha > abre) {
        e.email = p.mid(abre + 1, fecha - abre - 1).trimmed();
        e.nome = p.left(abre).trimmed();
        if (e.nome.size() >= 2 && e.nome.front() == u'"' && e.nome.back() == u'"')
            e.nome = e.nome.mid(1, e.nome.size() - 2);
    } else {
        e.email = p;
    }
    return e;
}

QList<Endereco> Enderecos(const QString& lista)
{
    static const QRegularExpression separador(QStringLiteral("[,;]"));
    QList<Endereco> r;
    for (const QString& parte : lista.split(separador)) {
        Endereco e = SeparaEndereco(parte);
        if (!e.email.isEmpty()) r << e;
    }
    return r;
}

QByteArray EnderecoCabecalho(const Endereco& e)
{
    const QByteArray email = e.email.toUtf8();
    if (e.nome.isEmpty()) return email;
    return NomeExibicao(e.nome) + " <" + email + '>';
}

// An address list folded between addresses.
QByteArray ListaCabecalho(const QByteArray& nome, const QList<Endereco>& lista)
{
    QByteArray r = nome + ": ";
    qsizetype coluna = r.size();
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QByteArray item = EnderecoCabecalho(lista.at(i));
        if (i > 0) {
            r += ',';
            ++coluna;
            if (coluna + 1 + item.size() > 76) {
                r += "\r\n";
                coluna = 0;
            }
            r += ' ';
            ++coluna;
        }
        r += item;
        const qsizetype quebra = item.lastIndexOf('\n');
        coluna = quebra >= 0 ? item.size() - quebra - 1 : coluna + item.size();
    }
    return r + "\r\n";
}

QByteArray QuotedPrintable(const QString& texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QByteArray r;
    for (const QString& linha : t.split(u'\n')) {
        const QByteArray b = linha.toUtf8();
        int coluna = 0;
        for (qsizetype i = 0; i < b.size(); ++i) {
            const uchar c = uchar(b.at(i));
            const bool ultimo = i == b.size() - 1;
            QByteArray parte;
            // A blank that ends a line would be dropped on the way: it is encoded.
            if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !ultimo))
                parte = QByteArray(1, char(c));
            else
                parte = '=' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            if (coluna + parte.size() > 75) {
                r += "=\r\n";
                coluna = 0;
            }
            r += parte;
            coluna += int(parte.size());
        }
        r += "\r\n";
    }
    return r;
}

QByteArray Base64EmLinhas(const QByteArray& dados)
{
    const QByteArray b = dados.toBase64();
    QByteArray r;
    r.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76) r += b.mid(i, 76) + "\r\n";
    return r;
}

QByteArray NomeArquivoParametros(const QString& nome)
{
    const QString n = SemQuebras(nome);
    if (Ascii(n)) {
        QByteArray a = n.toLatin1();
        a.replace('\\', "\\\\");
        a.replace('"', "\\\"");
        return "filename=\"" + a + '"';
    }
    // RFC 2231 for readers that know it, encoded words for the others.
    return "filename*=UTF-8''" + n.toUtf8().toPercentEncoding() + ";\r\n\tfilename=\"" +
           PalavrasCodificadas(n).replace("\r\n ", "") + '"';
}

QByteArray TipoArquivo(const QString& nome)
{
    static const QMimeDatabase mimes;
    const QMimeType t = mimes.mimeTypeForFile(nome, QMimeDatabase::MatchExtension);
    return t.isValid() && !t.isDefault() ? t.name().toLatin1() : QByteArray("application/octet-stream");
}

QByteArray DataRfc(const QDateTime& data)
{
    const int deslocamento = data.offsetFromUtc() / 60;
    const int absoluto = std::abs(deslocamento);
    return QLocale::c().toString(data, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1() + ' ' +
           (deslocamento < 0 ? '-' : '+') +
           QByteArray::number(absoluto / 60 * 100 + absoluto % 60).rightJustified(4, '0');
}

QByteArray TextoPrioridade(PrioridadeEmail p)
{
    switch (p) {
    case PrioridadeEmail::Alta: return "2 (High)";
    case PrioridadeEmail::Baixa: return "4 (Low)";
    case PrioridadeEmail::Normal: break;
    }
    return "3 (Normal)";
}

// ---------------------------------------------------------------- transfer

void IniciaCurl()
{
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transferencia {
    std::function<void()> aguardar;   // the caller's wait routine (AoAguardar)
    const bool* cancelado = nullptr;
    QElapsedTimer desdeEspera;        // since the caller's events last ran
    QByteArray dados;
    qsizetype lidos = 0;
    bool exigeLogin = false;
    bool loginEnviado = false;
    bool semLogin = false;   // aborted: the server offered no login
    bool conectou = false;
    bool respondeu = false;  // the server has said something
    QElapsedTimer silencio;  // since the last bytes either way
};

size_t LeDados(char* destino, size_t tamanho, size_t n, void* p)
{
    auto* t = static_cast<Transferencia*>(p);
    const size_t resta = size_t(t->dados.size() - t->lidos);
    const size_t qtd = std::min(resta, tamanho * n);
    std::memcpy(destino, t->dados.constData() + t->lidos, qtd);
    t->lidos += qsizetype(qtd);
    return qtd;
}

// The dialogue is watched only for the login command: when a login was asked for
// and none was sent, the server did not offer one.
int Dialogo(CURL*, curl_infotype tipo, char* dados, size_t tamanho, void* p)
{
    auto* t = static_cast<Transferencia*>(p);
    if (tipo == CURLINFO_HEADER_OUT && tamanho >= 5 && qstrnicmp(dados, "AUTH ", 5) == 0) t->loginEnviado = true;
    // Any bytes on the wire, TLS included, show the server is still there.
    if (tipo != CURLINFO_TEXT) t->silencio.restart();
    if (tipo == CURLINFO_HEADER_IN || tipo == CURLINFO_SSL_DATA_IN) t->respondeu = true;
    return 0;
}

// curl waits for the server's answer to the message's end inside one call, for
// the whole response time-out at most, and calls this about once a second
// meanwhile: the caller's events run here when they have not run for a while, and
// a cancel ends that wait too.
int Progresso(void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transferencia*>(p);
    if (t->aguardar && t->desdeEspera.elapsed() >= kIntervaloEspera) {
        t->aguardar();
        t->desdeEspera.restart();
    }
    return t->cancelado && *t->cancelado ? 1 : 0;
}

// Runs once the connection, TLS and login are done, before MAIL FROM. Without it
// curl would go on unauthenticated when the server offers no login.
int AntesDoEnvio(void* p, char*, char*, int, int)
{
    auto* t = static_cast<Transferencia*>(p);
    if (t->exigeLogin && !t->loginEnviado) {
        t->semLogin = true;
        return CURL_PREREQFUNC_ABORT;
    }
    t->conectou = true;
    return CURL_PREREQFUNC_OK;
}

// Failures of the server itself name it: the user may have several accounts.
QString TextoServidor(const QString& servidor, int porta)
{
    return QStringLiteral("%1 (porta %2)").arg(servidor).arg(porta);
}

QString TempoEsgotado(const QString& servidor)
{
    return QStringLiteral("O servidor %1 não respondeu: tempo de espera esgotado.").arg(servidor);
}

QString Motivo(CURLcode codigo, long resposta, const Transferencia& t, const char* detalhe, const QString& servidor)
{
    const QString cod = resposta > 0 ? QStringLiteral(" (código %1)").arg(resposta) : QString();
    switch (codigo) {
    case CURLE_ABORTED_BY_CALLBACK:
        if (t.semLogin)
            return QStringLiteral("O servidor não oferece autenticação; a mensagem não foi enviada.");
        break;
    case CURLE_URL_MALFORMAT: return QStringLiteral("Endereço do servidor SMTP inválido.");
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("Servidor SMTP %1 não encontrado.").arg(servidor);
    case CURLE_COULDNT_CONNECT: return QStringLiteral("Conexão recusada pelo servidor SMTP %1.").arg(servidor);
    case CURLE_OPERATION_TIMEDOUT: return TempoEsgotado(servidor);
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("O certificado do servidor não é confiável ou não é deste servidor; a mensagem não foi "
                              "enviada.");
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("Não foi possível ler os certificados que conferem o servidor.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
        return QStringLiteral("Falha na conexão segura (SSL/TLS) com o servidor.");
    case CURLE_USE_SSL_FAILED: return QStringLiteral("O servidor não oferece conexão segura (STARTTLS).");
    case CURLE_LOGIN_DENIED: return QStringLiteral("Usuário ou senha recusados pelo servidor") + cod + u'.';
    case CURLE_SEND_ERROR:
        if (resposta >= 400) return QStringLiteral("O servidor recusou a mensagem") + cod + u'.';
        return QStringLiteral("Conexão encerrada pelo servidor.");
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return QStringLiteral("Conexão encerrada pelo servidor.");
    case CURLE_WEIRD_SERVER_REPLY: return QStringLiteral("Resposta inesperada do servidor") + cod + u'.';
    default: break;
    }
    const QString texto = detalhe && *detalhe ? QString::fromUtf8(detalhe) : QString::fromUtf8(curl_easy_strerror(codigo));
    return QStringLiteral("Falha de rede (%1).").arg(texto);
}

// The connection's sockets, opened and closed through these callbacks so that the
// list never holds a number the system has handed to anything else. A transfer
// dropped while under way is cut through them: curl, told only to drop it, would
// first end the message and wait on the server's answer, the whole time-out with
// a silent server.
struct Soquetes {
    std::vector<curl_socket_t> abertos;
    void Corta() const
    {
        for (curl_socket_t s : abertos) shutdown(s, SHUT_RDWR);
    }
};

curl_socket_t AbreSoquete(void* p, curlsocktype, curl_sockaddr* endereco)
{
    const curl_socket_t s = socket(endereco->family, endereco->socktype | SOCK_CLOEXEC, endereco->protocol);
    if (s != CURL_SOCKET_BAD) static_cast<Soquetes*>(p)->abertos.push_back(s);
    return s;
}

int FechaSoquete(void* p, curl_socket_t s)
{
    auto& abertos = static_cast<Soquetes*>(p)->abertos;
    abertos.erase(std::remove(abertos.begin(), abertos.end(), s), abertos.end());
    return close(s);
}

struct LiberaCurl {
    void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
struct LiberaLista {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

ModoTLS ModoTLSDoTexto(const QString& texto)
{
    if (texto == QLatin1String("NoTLS")) return ModoTLS::NoTLS;
    if (texto == QLatin1String("ExplicitTLS")) return ModoTLS::ExplicitTLS;
    if (texto == QLatin1String("ImplicitTLS")) return ModoTLS::ImplicitTLS;
    return ModoTLS::RequireTLS;
}

QStringList EnderecosEmail(const QString& lista)
{
    QStringList r;
    for (const Endereco& e : Enderecos(lista)) r << e.email;
    return r;
}

QByteArray NovoIdMensagem(const QString& remetente)
{
    QString dominio = SemQuebras(remetente.section(u'@', -1));
    if (!remetente.contains(u'@') || dominio.isEmpty() || !Ascii(dominio) || dominio.contains(u'>'))
        dominio = QStringLiteral("localhost");
    return '<' + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + dominio.toLatin1() + '>';
}

QByteArray MontaMensagemEmail(const TMensagemEmail& m, const QDateTime& data, const QByteArray& idMensagem)
{
    const QByteArray fronteira = "=_LV_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray r;
    Endereco de{m.NomeRemetente, SemQuebras(m.Remetente)};
    r += "From: " + EnderecoCabecalho(de) + "\r\n";
    r += ListaCabecalho("To", Enderecos(m.Destinatarios));
    const QList<Endereco> copia = Enderecos(m.CopiaPara);
    if (!copia.isEmpty()) r += ListaCabecalho("Cc", copia);
    r += "Subject: " + TextoCabecalho(m.Assunto) + "\r\n";
    r += "Date: " + DataRfc(data) + "\r\n";
    r += "Message-ID: " + idMensagem + "\r\n";
    r += "X-Priority: " + TextoPrioridade(m.Prioridade) + "\r\n";
    r += "MIME-Version: 1.0\r\n";
    r += "Content-Type: multipart/mixed;\r\n\tboundary=\"" + fronteira + "\"\r\n";
    r += "\r\n";
    r += "--" + fronteira + "\r\n";
    r += "Content-Type: text/plain; charset=UTF-8\r\n";
    r += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
    r += QuotedPrintable(m.Corpo);
    for (const TAnexoEmail& a : m.Anexos) {
        r += "--" + fronteira + "\r\n";
        r += "Content-Type: " + TipoArquivo(a.Nome) + "\r\n";
        r += "Content-Transfer-Encoding: base64\r\n";
        r += "Content-Disposition: attachment;\r\n\t" + NomeArquivoParametros(a.Nome) + "\r\n\r\n";
        r += Base64EmLinhas(a.Conteudo);
    }
    r += "--" + fronteira + "--\r\n";
    return r;
}

void TEnvioSmtp::Envia(const TServidorSmtp& servidor, const TMensagemEmail& m)
{
    const QString host = servidor.Servidor.trimmed();
    if (host.isEmpty()) throw Exception(QStringLiteral("Servidor SMTP não indicado."));
    if (servidor.Porta < 1 || servidor.Porta > 65535)
        throw Exception(QStringLiteral("Porta inválida: %1.").arg(servidor.Porta));
    const QStringList destinos = EnderecosEmail(m.Destinatarios) + EnderecosEmail(m.CopiaPara);
    if (destinos.isEmpty()) throw Exception(QStringLiteral("E-mail do destinatário não indicado!"));

    QUrl url;
    url.setScheme(servidor.TLS == ModoTLS::ImplicitTLS ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setHost(host);
    url.setPort(servidor.Porta);
    // The path is the name this machine gives itself in EHLO.
    QString maquina = QSysInfo::machineHostName();
    if (maquina.isEmpty() || !Ascii(maquina)) maquina = QStringLiteral("localhost");
    url.setPath(u'/' + maquina);
    if (!url.isValid() || url.host().isEmpty()) throw Exception(QStringLiteral("Endereço do servidor SMTP inválido."));

    IniciaCurl();
    // Before the handle: curl may close the connection as late as its cleanup.
    Soquetes soquetes;
    std::unique_ptr<CURL, LiberaCurl> e(curl_easy_init());
    if (!e) throw Exception(QStringLiteral("Não foi possível iniciar o envio de e-mail."));
    Transferencia t;
    t.dados = MontaMensagemEmail(m, QDateTime::currentDateTime(), NovoIdMensagem(m.Remetente));
    t.exigeLogin = servidor.Autentica;

    std::unique_ptr<curl_slist, LiberaLista> rcpt;
    for (const QString& d : destinos) {
        curl_slist* l = curl_slist_append(rcpt.get(), ('<' + d.toUtf8() + '>').constData());
        if (!l) throw Exception(QStringLiteral("Memória insuficiente."));
        rcpt.release();
        rcpt.reset(l);
    }
    char detalhe[CURL_ERROR_SIZE] = {};
    CURL* h = e.get();
    const QByteArray urlTexto = url.toEncoded();
    const QByteArray de = '<' + SemQuebras(m.Remetente).toUtf8() + '>';
    const QByteArray usuario = servidor.Usuario.toUtf8(), senha = servidor.Senha.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, urlTexto.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, detalhe);
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, de.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, &LeDados);
    curl_easy_setopt(h, CURLOPT_READDATA, &t);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, &Dialogo);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &t);
    curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, &AntesDoEnvio);
    curl_easy_setopt(h, CURLOPT_PREREQDATA, &t);
    t.aguardar = AoAguardar;
    t.cancelado = &prvCancelado;
    t.desdeEspera.start();
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Progresso);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &AbreSoquete);
    curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, &soquetes);
    curl_easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &FechaSoquete);
    curl_easy_setopt(h, CURLOPT_CLOSESOCKETDATA, &soquetes);
    // STARTTLS "when offered" is taken only for a message without login: a password
    // never goes in plain text unless the account says so.
    long ssl = CURLUSESSL_ALL;
    if (servidor.TLS == ModoTLS::NoTLS) ssl = CURLUSESSL_NONE;
    if (servidor.TLS == ModoTLS::ExplicitTLS && !servidor.Autentica) ssl = CURLUSESSL_TRY;
    curl_easy_setopt(h, CURLOPT_USE_SSL, ssl);
    // Whom we talk to is checked: the server's certificate against the system's
    // (or the given) authorities, and its name against the server's.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray certificados = QFile::encodeName(servidor.Certificados);
    if (!certificados.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, certificados.constData());
    curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_0) | long(CURL_SSLVERSION_MAX_TLSv1_2));
    if (servidor.Autentica) {
        curl_easy_setopt(h, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, senha.constData());
    }
    const long segundos = std::max(1L, long((servidor.TempoResposta + 999) / 1000));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(1, servidor.TempoConexao)));
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, segundos);
    // The message itself: a server that stops taking it is given up on as well.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, segundos);

    CURLM* multi = curl_multi_init();
    if (!multi) throw Exception(QStringLiteral("Não foi possível iniciar o envio de e-mail."));
    std::unique_ptr<CURLM, void (*)(CURLM*)> guardaMulti(multi, [](CURLM* mm) { curl_multi_cleanup(mm); });
    curl_multi_add_handle(multi, h);
    // Given up while under way (cancelled, out of time, any failure of ours), the
    // connection is cut before curl lets go of it.
    struct Retira {
        CURLM* m;
        CURL* h;
        const Soquetes& soquetes;
        bool emCurso = true;
        ~Retira()
        {
            if (emCurso) soquetes.Corta();
            curl_multi_remove_handle(m, h);
        }
    } retira{multi, h, soquetes};

    // curl's own limits are per step; this one counts the silence itself, whatever
    // the step. Only the answer to the message's end is awaited inside curl, within
    // its response time-out.
    const qint64 limiteConexao = std::max(1, servidor.TempoConexao);
    const qint64 limiteSilencio = std::max(1, servidor.TempoResposta);
    const QString cancelado = QStringLiteral("Envio cancelado.");
    if (prvCancelado) throw Exception(cancelado);
    CURLcode resultado = CURLE_OK;
    bool avisou = false;
    int ativos = 1;
    t.silencio.start();
    for (;;) {
        const CURLMcode mc = curl_multi_perform(multi, &ativos);
        if (mc != CURLM_OK)
            throw Exception(QStringLiteral("Falha de rede (%1).").arg(QString::fromUtf8(curl_multi_strerror(mc))));
        if (t.conectou && !avisou) {
            avisou = true;
            if (AoConectar) AoConectar();
        }
        if (ativos == 0) {
            retira.emCurso = false;
            break;
        }
        if (AoAguardar) AoAguardar();
        t.desdeEspera.restart();
        if (prvCancelado) throw Exception(cancelado);
        if (t.silencio.elapsed() > (t.respondeu ? limiteSilencio : std::max(limiteConexao, limiteSilencio)))
            throw Exception(TempoEsgotado(TextoServidor(host, servidor.Porta)));
        curl_multi_poll(multi, nullptr, 0, 50, nullptr);
    }
    int restantes = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &restantes))
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == h) resultado = msg->data.result;
    if (resultado == CURLE_OK) return;
    // A connection curl keeps after a failure (a server silent after the message)
    // would be closed politely at cleanup, waiting on the server once more: it is
    // cut instead.
    soquetes.Corta();
    if (prvCancelado) throw Exception(cancelado);
    long resposta = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &resposta);
    throw Exception(Motivo(resultado, resposta, t, detalhe, TextoServidor(host, servidor.Porta)));
}
