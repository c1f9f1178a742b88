#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <functional>
#include <map>

// A small HTTP server on 127.0.0.1 for tests: it serves fixed answers by path,
// from the test's own event loop, and records what was asked.
class ServidorHttpTeste {
public:
    struct Resposta {
        int status = 200;
        QByteArray corpo;
        QByteArray tipo = "application/octet-stream";
        qint64 tamanhoAnunciado = -1;   // Content-Length; -1 means the body's size
        bool semTamanho = false;        // no Content-Length: the body ends when the connection closes
        qint64 cortaEm = -1;            // only this many bytes of the body are sent
        bool segura = false;            // after cortaEm bytes the connection stays open
        QByteArray local;               // Location header (redirects)
        std::function<void()> aoEnviarParte; // runs once the cut part was sent
    };

    ServidorHttpTeste();
    ~ServidorHttpTeste();
    void Define(const QString& caminho, Resposta r);
    // Text for the "Site Desenvolvedor" setting: host and port.
    QString Site() const;
    quint16 Porta() const;
    // Paths asked for, in order, and the headers of the last request.
    QStringList Pedidos;
    QHash<QByteArray, QByteArray> UltimosCabecalhos;

private:
    void Atende(class QTcpSocket* s, const QByteArray& pedido);
    QTcpServer prvServidor;
    std::map<QString, Resposta> prvRespostas;
};

// A loopback port where connections are refused for as long as this lives: a
// socket holds it bound and never listens, so no other process can take it
// meanwhile (a port only closed again could be taken by any of them).
class PortaRecusada {
public:
    PortaRecusada();
    ~PortaRecusada();
    PortaRecusada(const PortaRecusada&) = delete;
    PortaRecusada& operator=(const PortaRecusada&) = delete;
    quint16 Porta() const { return prvPorta; }

private:
    int prvSocket = -1;
    quint16 prvPorta = 0;
};

// A zip archive built in memory: name -> contents (a name ending in "/" is a folder).
QByteArray CriaZip(const std::vector<std::pair<QString, QByteArray>>& entradas);
