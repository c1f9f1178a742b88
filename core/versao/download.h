#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class QLabel;
class QNetworkReply;
class QProgressBar;

// How one download ended.
struct ResultadoDownload {
    enum Situacao { Concluido, Cancelado, Incompleto, Falhou };
    Situacao situacao = Falhou;
    int status = 0;          // HTTP status of the final answer; 0 when none came
    qint64 recebidos = 0;    // bytes of the body received
    qint64 anunciado = -1;   // size the server announced; -1 when it announced none
    QString erro;            // why it failed, for the user
    bool Ok() const { return situacao == Concluido; }
};

// One HTTP or HTTPS GET run on the calling thread. A local event loop keeps the
// windows painting and their buttons answering while the transfer runs, so a
// "Cancelar" click reaches Cancela().
class DownloadHttp {
public:
    int TempoConexao = 10000;  // ms until the request is on its way
    int TempoLeitura = 20000;  // ms allowed without any piece of the answer
    int TempoTotal = 0;        // ms for the whole transfer; 0 for no limit
    qint64 TamanhoMaximo = -1; // bytes of body accepted; -1 for no limit

    // Status codes of the transfer (2 connecting, 3 redirected, 4 answer begins,
    // 5 receiving, 6 finishing, 11 request sent).
    std::function<void(int codigo)> AoMudarEstado;
    // The answer's body begins; total is the announced size, -1 when unknown.
    std::function<void(qint64 total)> AoIniciar;
    std::function<void(qint64 recebidos, qint64 total)> AoProgredir;
    std::function<void(const ResultadoDownload&)> AoTerminar;

    void Cancela();
    bool CancelamentoPedido() const { return prvCancelar; }

    // The body only counts when the answer is complete; on any other outcome
    // corpo comes back empty.
    ResultadoDownload ParaMemoria(const QUrl& url, QByteArray& corpo);
    // The body is written to the file as it arrives; the file does not outlive a
    // failure, a cancel or a body shorter than announced.
    ResultadoDownload ParaArquivo(const QUrl& url, const QString& arquivo);

private:
    ResultadoDownload Executa(const QUrl& url, const std::function<bool(const QByteArray&)>& grava);
    bool prvCancelar = false;
    QNetworkReply* prvResposta = nullptr;
};

// Error text shown when a package could not be downloaded.
QString MensagemFalhaDownload(const QUrl& url, const ResultadoDownload& r);

class TFileDownLoadThread;

// Status callback of one download: forwards each report to its download and
// tells the transfer to stop once the download was asked to terminate.
class TDownLoadMonitor {
public:
    static constexpr quint32 E_ABORT = 0x80004004u;
    explicit TDownLoadMonitor(TFileDownLoadThread* dono) : FThread(dono) {}
    // 0 to go on, E_ABORT to stop.
    quint32 OnProgress(quint32 progresso, quint32 maximo, int codigo, const QString& texto);
    bool ShouldAbort = false;
    TFileDownLoadThread* FThread;
};

// Download of one file to disk with progress and status reports. It runs where
// Execute is called: the program calls it on the user-interface thread.
class TFileDownLoadThread {
public:
    using TDownLoadProcessEvent = std::function<void(TFileDownLoadThread* sender, quint32 Progress,
                                                     quint32 ProgressMax)>;
    using TDownLoadCompleteEvent = std::function<void(TFileDownLoadThread* sender)>;
    using TDownLoadFailEvent = std::function<void(TFileDownLoadThread* sender, quint32 Reason)>;

    TFileDownLoadThread(const QString& ASrcURL, const QString& ASaveFileName,
                        TDownLoadProcessEvent AProgressEvent, TDownLoadCompleteEvent ACompleteEvent,
                        TDownLoadFailEvent AFailEvent, bool CreateSuspended);

    void Execute();
    // Asks the running download to stop.
    void Terminate();
    bool Terminated() const { return prvTerminated; }
    bool Suspended() const { return prvSuspended; }

    QString SourceURL;
    QString SaveFileName;
    quint32 FProgress = 0, FProgressMax = 0;
    TDownLoadProcessEvent OnProcess;
    TDownLoadCompleteEvent OnComplete;
    TDownLoadFailEvent OnFail;
    TDownLoadMonitor* FMonitor = nullptr;
    QProgressBar* MyProgressBar = nullptr;
    QLabel* MyProgressLbl = nullptr;
    QString MyBindStatus;
    quint32 MyResult = 0;
    // How the transfer ended (for the caller's messages).
    ResultadoDownload Resultado;
    // Time limits of the transfer.
    int TempoConexao = 10000, TempoLeitura = 20000;

    static QString TextoStatus(int codigo);

private:
    friend class TDownLoadMonitor;
    void AtualizaStatus(quint32 progresso, quint32 maximo, int codigo);
    void ChamaOnProcess();
    QString FormataProgresso() const;
    bool prvTerminated = false;
    bool prvSuspended = true;
    DownloadHttp* prvDownload = nullptr;
};
