/*
 * Small services that depend on the machine: printing plain text, checking the network and naming
 * the spreadsheet extension. Printing and its error message go through the platform seam, while
 * the network checks use Qt directly and report only true or false.
 */
#include "sistema.h"
#include "platform/seam.h"
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTextEdit>
#include <QUrl>

namespace {
constexpr int kTempoConexaoMs = 3000;
}

bool ImprimeTexto(QTextEdit* editor, const QString& titulo)
{
    QStringList linhas;
    if (!titulo.isEmpty()) linhas << titulo << QString();
    QString texto = editor ? editor->toPlainText() : QString();
    // Soft line breaks inside a paragraph also end a printed line.
    texto.replace(QChar::LineSeparator, u'\n');
    if (!texto.isEmpty()) {
        QStringList corpo = texto.split(u'\n');
        // "a\nb\n" splits into "a", "b" and an empty piece; dropping the last avoids an extra
        // blank line.
        if (texto.endsWith(u'\n')) corpo.removeLast();
        linhas << corpo;
    }
    if (plat::seam().ImprimeTexto(linhas, titulo)) return true;
    plat::PedidoMensagem p;
    p.tipo = plat::TipoDialogo::Erro;
    p.texto = QStringLiteral("Erro durante a impressão");
    p.botoes = plat::mbOK;
    p.padrao = plat::mbOK;
    plat::seam().Mensagem(p);
    return false;
}

bool VerificaConexaoInternet()
{
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        if ((f & QNetworkInterface::IsUp) && (f & QNetworkInterface::IsRunning)
            && !(f & QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

bool TestaConexaoSite(const QString& site)
{
    QString s = site.trimmed();
    const qsizetype pos = s.indexOf(QLatin1String("http://"));
    if (pos >= 0) s.remove(pos, 7);
    // With the plain http prefix taken off above, it is put back unless another scheme remains, so
    // an https address keeps its own and gets port 443.
    if (!s.contains(QLatin1String("://"))) s.prepend(QLatin1String("http://"));
    const QUrl url(s);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const int porta = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);

    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(porta));
    // Blocks the calling thread for up to 3000 ms. Only the connection is tried; no request is
    // sent.
    const bool ok = socket.waitForConnected(kTempoConexaoMs);
    socket.abort();
    return ok;
}

bool LimpaCacheInternet(const QString&) { return true; }

QString ExtensaoPlanilha() { return QStringLiteral(".xlsx"); }
