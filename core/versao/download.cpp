#include "download.h"
#include "core/base/numeros.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressBar>
#include <QSaveFile>
#include <QTimer>
#include <memory>

namespace {

QString MotivoRede(QNetworkReply::NetworkError e, const QString& texto)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("conexão recusada pelo servidor");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("conexão encerrada pelo servidor");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("servidor não encontrado");
    case QNetworkReply::TimeoutError: return QStringLiteral("tempo de espera esgotado");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("falha na conexão segura");
    case QNetworkReply::TooManyRedirectsError: return QStringLiteral("redirecionamentos em excesso");
    case QNetworkReply::InsecureRedirectError: return QStringLiteral("redirecionamento inseguro recusado");
    case QNetworkReply::ProtocolUnknownError: return QStringLiteral("protocolo não suportado");
    default: return QStringLiteral("falha de rede (%1)").arg(texto);
    }
}

// The server's reason phrase is English; the code stays for support.
QString MotivoHttp(int status)
{
    if (status == 404 || status == 410)
        return QStringLiteral("o arquivo não foi encontrado no servidor (erro %1)").arg(status);
    if (status == 401 || status == 403) return QStringLiteral("o servidor recusou o acesso (erro %1)").arg(status);
    if (status >= 500)
        return QStringLiteral("o servidor está com problemas; tente novamente mais tarde (erro %1)").arg(status);
    return QStringLiteral("o servidor recusou o pedido (erro %1)").arg(status);
}

quint32 Limita32(qint64 v)
{
    if (v <= 0) return 0;
    return v > qint64(0xFFFFFFFFu) ? 0xFFFFFFFFu : quint32(v);
}

} // namespace

void DownloadHttp::Cancela()
{
    prvCancelar = true;
    // Aborting from inside one of the reply's own signals is not safe; let the
    // loop do it.
    if (prvResposta) QMetaObject::invokeMethod(prvResposta, "abort", Qt::QueuedConnection);
}

ResultadoDownload DownloadHttp::Executa(const QUrl& url,
                                        const std::function<bool(const QByteArray&)>& grava)
{
    ResultadoDownload r;
    prvCancelar = false;
    QNetworkAccessManager rede;
    rede.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest pedido(url);
    pedido.setRawHeader("Accept", "text/html, */*");
    pedido.setRawHeader("User-Agent",
                        "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0");
    pedido.setRawHeader("Cache-Control", "no-cache");
    // Sizes are compared with what the server announces, so the body must arrive
    // exactly as sent.
    pedido.setRawHeader("Accept-Encoding", "identity");
    pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pedido.setMaximumRedirectsAllowed(10);

    QNetworkReply* resposta = rede.get(pedido);
    prvResposta = resposta;
    QEventLoop laco;
    QTimer conexao, leitura, total;
    conexao.setSingleShot(true);
    leitura.setSingleShot(true);
    total.setSingleShot(true);
    bool esgotado = false, iniciado = false, falhaGravacao = false, excedido = false;
    auto esgota = [&] {
        esgotado = true;
        resposta->abort();
    };
    QObject::connect(&conexao, &QTimer::timeout, &laco, esgota);
    QObject::connect(&leitura, &QTimer::timeout, &laco, esgota);
    QObject::connect(&total, &QTimer::timeout, &laco, esgota);
    auto cabe = [&](const QByteArray& parte) {
        if (TamanhoMaximo < 0 || r.recebidos + parte.size() <= TamanhoMaximo) return true;
        excedido = true;
        return false;
    };
    auto estado = [&](int codigo) {
        if (AoMudarEstado) AoMudarEstado(codigo);
    };
    auto statusFinal = [&]() {
        return resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };
    auto inicia = [&]() {
        if (iniciado) return;
        iniciado = true;
        r.status = statusFinal();
        const QVariant tamanho = resposta->header(QNetworkRequest::ContentLengthHeader);
        const bool porPartes =
            resposta->rawHeader("Transfer-Encoding").toLower().contains("chunked");
        r.anunciado = (tamanho.isValid() && !porPartes) ? tamanho.toLongLong() : -1;
        estado(4);
        if (AoIniciar) AoIniciar(r.anunciado);
    };

    QObject::connect(resposta, &QNetworkReply::socketStartedConnecting, &laco, [&] { estado(2); });
    QObject::connect(resposta, &QNetworkReply::requestSent, &laco, [&] {
        conexao.stop();
        leitura.start(TempoLeitura);
        estado(11);
    });
    QObject::connect(resposta, &QNetworkReply::redirected, &laco, [&](const QUrl&) {
        leitura.start(TempoLeitura);
        estado(3);
    });
    QObject::connect(resposta, &QNetworkReply::readyRead, &laco, [&] {
        leitura.start(TempoLeitura);
        conexao.stop();
        inicia();
        const QByteArray parte = resposta->readAll();
        // An error page is never taken for the file.
        if (r.status >= 400 || falhaGravacao || excedido) return;
        if (!cabe(parte)) {
            resposta->abort();
            return;
        }
        r.recebidos += parte.size();
        if (!grava(parte)) {
            falhaGravacao = true;
            resposta->abort();
            return;
        }
        if (prvCancelar) return;
        estado(5);
        if (AoProgredir) AoProgredir(r.recebidos, r.anunciado);
    });
    QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);

    conexao.start(TempoConexao);
    // A server that keeps trickling bytes would otherwise hold the caller forever.
    if (TempoTotal > 0) total.start(TempoTotal);
    if (!resposta->isFinished()) laco.exec();
    conexao.stop();
    leitura.stop();
    total.stop();
    prvResposta = nullptr;

    inicia();
    if (resposta->bytesAvailable() > 0 && r.status < 400 && !falhaGravacao && !excedido && !prvCancelar) {
        const QByteArray parte = resposta->readAll();
        if (cabe(parte)) {
            r.recebidos += parte.size();
            if (!grava(parte)) falhaGravacao = true;
            else if (AoProgredir) AoProgredir(r.recebidos, r.anunciado);
        }
    }
    estado(6);

    const QNetworkReply::NetworkError erro = resposta->error();
    if (prvCancelar) {
        r.situacao = ResultadoDownload::Cancelado;
    } else if (falhaGravacao) {
        r.erro = QStringLiteral("não foi possível gravar o arquivo");
    } else if (excedido) {
        r.erro = QStringLiteral("arquivo maior que o esperado");
    } else if (r.status >= 400) {
        r.erro = MotivoHttp(r.status);
    } else if (r.anunciado >= 0 && r.recebidos < r.anunciado && r.status > 0 && !esgotado) {
        r.situacao = ResultadoDownload::Incompleto;
    } else if (esgotado) {
        r.erro = QStringLiteral("tempo de espera esgotado");
    } else if (erro != QNetworkReply::NoError) {
        r.erro = MotivoRede(erro, resposta->errorString());
    } else if (r.status == 0 && url.scheme().startsWith(QLatin1String("http"))) {
        r.erro = QStringLiteral("resposta inválida do servidor");
    } else {
        r.situacao = ResultadoDownload::Concluido;
    }
    delete resposta;
    if (AoTerminar) AoTerminar(r);
    return r;
}

ResultadoDownload DownloadHttp::ParaMemoria(const QUrl& url, QByteArray& corpo)
{
    corpo.clear();
    QByteArray dados;
    ResultadoDownload r = Executa(url, [&dados](const QByteArray& parte) {
        dados += parte;
        return true;
    });
    if (r.Ok()) corpo = std::move(dados);
    return r;
}

ResultadoDownload DownloadHttp::ParaArquivo(const QUrl& url, const QString& arquivo)
{
    auto destino = std::make_unique<QFile>(arquivo);
    if (!destino->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ResultadoDownload r;
        r.erro = QStringLiteral("não foi possível criar o arquivo %1").arg(arquivo);
        if (AoTerminar) AoTerminar(r);
        return r;
    }
    ResultadoDownload r = Executa(url, [&destino](const QByteArray& parte) {
        return destino->write(parte) == parte.size();
    });
    if (r.Ok() && !destino->flush()) {
        r.situacao = ResultadoDownload::Falhou;
        r.erro = QStringLiteral("não foi possível gravar o arquivo");
    }
    destino->close();
    if (!r.Ok()) QFile::remove(arquivo);
    return r;
}

QString MensagemFalhaDownload(const QUrl& url, const ResultadoDownload& r)
{
    return QStringLiteral("Não foi possível baixar %1: %2.")
        .arg(url.toString(QUrl::RemoveUserInfo), r.erro.isEmpty() ? QStringLiteral("falha de rede") : r.erro);
}

// ---- TDownLoadMonitor ----

quint32 TDownLoadMonitor::OnProgress(quint32 progresso, quint32 maximo, int codigo, const QString&)
{
    if (FThread) FThread->AtualizaStatus(progresso, maximo, codigo);
    return ShouldAbort ? E_ABORT : 0u;
}

// ---- TFileDownLoadThread ----

TFileDownLoadThread::TFileDownLoadThread(const QString& ASrcURL, const QString& ASaveFileName,
                                         TDownLoadProcessEvent AProgressEvent,
                                         TDownLoadCompleteEvent ACompleteEvent,
                                         TDownLoadFailEvent AFailEvent, bool CreateSuspended)
    : SourceURL(ASrcURL), SaveFileName(ASaveFileName), OnProcess(std::move(AProgressEvent)),
      OnComplete(std::move(ACompleteEvent)), OnFail(std::move(AFailEvent))
{
    prvSuspended = (OnProcess && OnComplete && OnFail) ? CreateSuspended : true;
}

QString TFileDownLoadThread::TextoStatus(int codigo)
{
    static const char* const textos[] = {
        "Procurando recurso.", "Conectando.", "Redirecionando.", "Iniciando download.",
        "Fazendo download.", "Finalizando download.", "Iniciando download de componentes.",
        "Instalando componentes.", "Finalizando download de componentes.", "Usando cópia do cache.",
        "Enviando requisição.", "CLASSID disponível.", "MIMEType disponível.", "Cache disponível."};
    if (codigo < 1 || codigo > 14) return {};
    return QString::fromUtf8(textos[codigo - 1]);
}

QString TFileDownLoadThread::FormataProgresso() const
{
    return FormataPercentual(double(FProgress), double(FProgressMax));
}

void TFileDownLoadThread::ChamaOnProcess()
{
    if (OnProcess) OnProcess(this, FProgress, FProgressMax);
}

void TFileDownLoadThread::AtualizaStatus(quint32 progresso, quint32 maximo, int codigo)
{
    MyBindStatus = TextoStatus(codigo);
    MyResult = 0;
    FProgress = progresso;
    FProgressMax = maximo;
    ChamaOnProcess();
    if (Terminated()) {
        if (FMonitor) FMonitor->ShouldAbort = true;
        MyResult = TDownLoadMonitor::E_ABORT;
        return;
    }
    if (FProgress > 0 && FProgressMax > 0) {
        if (MyProgressBar) {
            MyProgressBar->setMaximum(int(qMin<quint32>(FProgressMax, 0x7FFFFFFF)));
            MyProgressBar->setValue(int(qMin<quint32>(FProgress, 0x7FFFFFFF)));
            MyProgressBar->repaint();
        }
        if (MyProgressLbl) {
            MyProgressLbl->setText(FProgress < FProgressMax
                                       ? QStringLiteral("Download em ... ") + FormataProgresso()
                                       : QStringLiteral("Download concluído."));
            MyProgressLbl->repaint();
        }
        QCoreApplication::processEvents();
    }
}

void TFileDownLoadThread::Terminate()
{
    prvTerminated = true;
    if (prvDownload) prvDownload->Cancela();
}

void TFileDownLoadThread::Execute()
{
    // Failure code of a download that did not complete.
    constexpr quint32 FalhaDownload = 0x800C0008u;
    TDownLoadMonitor monitor(this);
    FMonitor = &monitor;
    DownloadHttp d;
    d.TempoConexao = TempoConexao;
    d.TempoLeitura = TempoLeitura;
    auto informa = [&](quint32 progresso, quint32 maximo, int codigo) {
        if (d.CancelamentoPedido()) return;
        if (monitor.OnProgress(progresso, maximo, codigo, TextoStatus(codigo)) == TDownLoadMonitor::E_ABORT)
            d.Cancela();
    };
    d.AoMudarEstado = [&](int codigo) {
        if (codigo != 5) informa(FProgress, FProgressMax, codigo);
    };
    d.AoProgredir = [&](qint64 recebidos, qint64 total) {
        informa(Limita32(recebidos), Limita32(total), 5);
    };
    prvDownload = &d;
    Resultado = d.ParaArquivo(QUrl(SourceURL), SaveFileName);
    prvDownload = nullptr;
    FMonitor = nullptr;
    if (Resultado.situacao == ResultadoDownload::Cancelado) MyResult = TDownLoadMonitor::E_ABORT;
    else if (!Resultado.Ok()) MyResult = FalhaDownload;
    else MyResult = 0;
    if (MyResult != 0) {
        if (OnFail) OnFail(this, MyResult);
    } else if (OnComplete) {
        OnComplete(this);
    }
}
