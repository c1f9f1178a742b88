#include "servidorhttp.h"
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QFile>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zip.h>

ServidorHttpTeste::ServidorHttpTeste()
{
    if (!prvServidor.listen(QHostAddress::LocalHost, 0)) qFatal("loopback server did not start");
    QObject::connect(&prvServidor, &QTcpServer::newConnection, &prvServidor, [this] {
        while (QTcpSocket* s = prvServidor.nextPendingConnection()) {
            auto* buffer = new QByteArray;
            QObject::connect(s, &QObject::destroyed, [buffer] { delete buffer; });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                if (buffer->contains("\r\n\r\n")) { s->readAll(); return; }
                *buffer += s->readAll();
                if (buffer->contains("\r\n\r\n")) Atende(s, *buffer);
            });
        }
    });
}

ServidorHttpTeste::~ServidorHttpTeste() { prvServidor.close(); }

void ServidorHttpTeste::Define(const QString& caminho, Resposta r) { prvRespostas[caminho] = std::move(r); }

QString ServidorHttpTeste::Site() const { return QStringLiteral("127.0.0.1:%1").arg(Porta()); }
quint16 ServidorHttpTeste::Porta() const { return prvServidor.serverPort(); }

void ServidorHttpTeste::Atende(QTcpSocket* s, const QByteArray& pedido)
{
    const QList<QByteArray> linhas = pedido.left(pedido.indexOf("\r\n\r\n")).split('\n');
    const QList<QByteArray> primeira = linhas.value(0).trimmed().split(' ');
    const QString caminho = QString::fromUtf8(primeira.value(1));
    Pedidos << caminho;
    UltimosCabecalhos.clear();
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const qsizetype dp = linhas[i].indexOf(':');
        if (dp > 0) UltimosCabecalhos.insert(linhas[i].left(dp).trimmed().toLower(), linhas[i].mid(dp + 1).trimmed());
    }

    Resposta r;
    if (auto it = prvRespostas.find(caminho); it != prvRespostas.end()) r = it->second;
    else { r.status = 404; r.corpo = "<html>not found</html>"; r.tipo = "text/html"; }

    QByteArray cab = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status < 400 ? " OK" : " Not Found") + "\r\n";
    cab += "Content-Type: " + r.tipo + "\r\n";
    if (!r.semTamanho)
        cab += "Content-Length: " + QByteArray::number(r.tamanhoAnunciado >= 0 ? r.tamanhoAnunciado : r.corpo.size()) + "\r\n";
    if (!r.local.isEmpty()) cab += "Location: " + r.local + "\r\n";
    cab += "Connection: close\r\n\r\n";
    s->write(cab);
    if (r.cortaEm >= 0) {
        s->write(r.corpo.left(r.cortaEm));
        s->flush();
        if (r.aoEnviarParte) r.aoEnviarParte();
        if (r.segura) return;
    } else {
        s->write(r.corpo);
    }
    s->disconnectFromHost();
}

PortaRecusada::PortaRecusada()
{
    prvSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (prvSocket < 0 || ::bind(prvSocket, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(prvSocket, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        qFatal("no loopback port to hold");
    prvPorta = ntohs(a.sin_port);
}

PortaRecusada::~PortaRecusada() { ::close(prvSocket); }

QByteArray CriaZip(const std::vector<std::pair<QString, QByteArray>>& entradas)
{
    QTemporaryFile tmp;
    tmp.setAutoRemove(true);
    if (!tmp.open()) qFatal("no temporary file");
    const QByteArray nome = QFile::encodeName(tmp.fileName());
    tmp.close();
    int erro = 0;
    zip_t* z = zip_open(nome.constData(), ZIP_TRUNCATE | ZIP_CREATE, &erro);
    if (!z) qFatal("zip_open failed");
    std::vector<QByteArray> guardados;
    guardados.reserve(entradas.size());
    // Every entry carries the same fixed time (15/03/2027 10:00:00): the same
    // entries give the same bytes, whenever they are built.
    constexpr zip_uint16_t kHora = 10 << 11, kData = ((2027 - 1980) << 9) | (3 << 5) | 15;
    for (const auto& [n, dados] : entradas) {
        const QByteArray nn = n.toUtf8();
        zip_int64_t indice;
        if (nn.endsWith('/')) {
            indice = zip_dir_add(z, nn.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            guardados.push_back(dados);
            zip_source_t* src =
                zip_source_buffer(z, guardados.back().constData(), zip_uint64_t(guardados.back().size()), 0);
            indice = zip_file_add(z, nn.constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        }
        if (indice < 0) qFatal("zip entry not added");
        if (zip_file_set_dostime(z, zip_uint64_t(indice), kHora, kData, 0) != 0) qFatal("zip time not set");
    }
    if (zip_close(z) != 0) qFatal("zip_close failed");
    QFile f(tmp.fileName());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
