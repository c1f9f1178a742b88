/*
 * Runs a package download inside a window and keeps its label, bar and cancel request in step with
 * the transfer. The derived window calls IniciaProgresso, then BaixaPacote, then PacoteCompleto.
 * BaixaPacote hooks the client's callbacks to the IdHTTPWork methods and blocks until the end;
 * meanwhile prvDownload points to the client, which is what marks a transfer as running.
 * Cancelling sets prvCancelar and tells the client, and the end report clears the flag again.
 */
#include "shell/dialogos/janeladownload.h"
#include "core/base/arquivos.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

TJanelaDownload::TJanelaDownload(QWidget* parent) : TfzForm(parent)
{
    lbProgress = new QLabel(this);
    lbProgress->setObjectName(QStringLiteral("lbProgress"));
    Pinta(lbProgress, QColor(0x00, 0x80, 0x00));
    lbProgress->setVisible(false);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    ProgressBar->setVisible(false);
}

void TJanelaDownload::Pinta(QLabel* l, const QColor& cor)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, cor);
    l->setPalette(p);
}

void TJanelaDownload::FormClose(TCloseAction& Action)
{
    // The download runs inside this window's handler: the window must outlive it.
    if (Baixando()) {
        btnCancelarClick();
        // The close request turns into a cancel; the window stays open and has to be closed again
        // once the transfer has ended.
        Action = caNone;
        return;
    }
    TfzForm::FormClose(Action);
}

void TJanelaDownload::btnCancelarClick()
{
    // The flag is kept besides the direct call so that the next progress report repeats the cancel
    // and the end report shows it as one.
    prvCancelar = true;
    // A stalled server would otherwise keep the user waiting for the read limit.
    if (prvDownload) prvDownload->Cancela();
}

// Repaints at once instead of waiting for the event loop, which does not regain control between
// the steps of a blocking transfer.
void TJanelaDownload::MostraProgresso(const QString& texto)
{
    lbProgress->setText(texto);
    lbProgress->repaint();
    ProgressBar->repaint();
}

void TJanelaDownload::IniciaProgresso()
{
    // Zero means no size is known. A size left from an earlier download would make PacoteCompleto
    // reject a smaller but whole package.
    prvTamanhoAnunciado = 0;
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    lbProgress->setText(QStringLiteral("Download em andamento. Aguarde..."));
    lbProgress->setVisible(true);
    ProgressBar->setVisible(true);
    prvCancelar = false;
}

ResultadoDownload TJanelaDownload::BaixaPacote(DownloadHttp& cliente, const QUrl& url, const QString& destino,
                                                bool emMemoria)
{
    cliente.TempoConexao = 10000;
    cliente.TempoLeitura = 20000;
    // The callbacks capture this window, so the client must not report after the window is gone.
    cliente.AoIniciar = [this](qint64 total) { IdHTTPWorkBegin(total); };
    cliente.AoProgredir = [this](qint64 recebidos, qint64) { IdHTTPWork(recebidos); };
    cliente.AoTerminar = [this](const ResultadoDownload& r) { IdHTTPWorkEnd(r); };

    ResultadoDownload r;
    prvDownload = &cliente;
    DefineBaixando(true);
    try {
        if (emMemoria) {
            QByteArray corpo;
            r = cliente.ParaMemoria(url, corpo);
            // A full disk or a size limit must not leave a cut package in place of
            // the old file.
            QString motivo;
            if (r.Ok() && !GravaArquivoInteiro(destino, corpo, false, &motivo)) {
                MostraProgresso(QString::fromUtf8("Não foi possível concluir o download!"));
                throw Exception(QString::fromUtf8("Erro ao gravar o arquivo ") + destino + QStringLiteral(": ") +
                                motivo + u'!');
            }
        } else {
            r = cliente.ParaArquivo(url, destino);
        }
    } catch (...) {
        // The client belongs to the caller and may be destroyed while the exception unwinds, so
        // the pointer is dropped and the buttons are restored before rethrowing.
        prvDownload = nullptr;
        DefineBaixando(false);
        throw;
    }
    prvDownload = nullptr;
    DefineBaixando(false);

    // Falhou is the one outcome thrown here; a cancelled or incomplete transfer is returned for
    // the caller to judge.
    if (r.situacao == ResultadoDownload::Falhou) {
        MostraProgresso(QString::fromUtf8("Não foi possível concluir o download!"));
        throw Exception(MensagemFalhaDownload(url, r));
    }
    return r;
}

bool TJanelaDownload::PacoteCompleto(const QString& arquivo, const ResultadoDownload& r)
{
    if (r.situacao == ResultadoDownload::Incompleto) {
        QFile::remove(arquivo);
        MostraProgresso(QStringLiteral("Download incompleto!"));
        return false;
    }
    if (!QFileInfo::exists(arquivo)) {
        MostraProgresso(QString::fromUtf8("Não foi possível concluir o download!"));
        return false;
    }
    // Catches a file shorter than announced: with 5,000,000 bytes announced and 4,200,000 on disk
    // it is removed. When no size was announced the limit is 0 and does not reject the file.
    if (TamanhoArquivo(arquivo, true, true) < prvTamanhoAnunciado) {
        QFile::remove(arquivo);
        MostraProgresso(QStringLiteral("Download incompleto!"));
        return false;
    }
    return true;
}

void TJanelaDownload::IdHTTPWorkBegin(qint64 AWorkCountMax)
{
    // A negative size counts as unknown. QProgressBar works with int, hence the cap at 0x7FFFFFFF
    // below; a range of 0 to 0 gives the moving busy bar.
    prvTamanhoAnunciado = qMax<qint64>(AWorkCountMax, 0);
    // Without an announced size there is nothing to measure against.
    if (prvTamanhoAnunciado > 0) ProgressBar->setRange(0, int(qMin<qint64>(prvTamanhoAnunciado, 0x7FFFFFFF)));
    else ProgressBar->setRange(0, 0);
}

void TJanelaDownload::IdHTTPWork(qint64 AWorkCount)
{
    if (prvCancelar) {
        if (prvDownload) prvDownload->Cancela();
        return;
    }
    if (prvTamanhoAnunciado <= 0) return;
    const qint64 maximo = prvTamanhoAnunciado;
    // The same cap as the range: for 3,000,000,000 bytes the bar is already full at 2,147,483,647,
    // while the percentage in the label still uses the real counts.
    ProgressBar->setValue(int(qMin<qint64>(qMin(AWorkCount, maximo), 0x7FFFFFFF)));
    // The last report writes no percentage, as IdHTTPWorkEnd sets the final text. Processing
    // events here lets a click on Cancelar or a close request through during the transfer.
    if (AWorkCount < maximo) {
        MostraProgresso(QStringLiteral("Download em ... ") + FormataPercentual(double(AWorkCount), double(maximo)));
        QApplication::processEvents();
    }
}

// A failed or incomplete result leaves the label alone; BaixaPacote or PacoteCompleto writes the
// reason afterwards.
void TJanelaDownload::IdHTTPWorkEnd(const ResultadoDownload& r)
{
    if (r.situacao == ResultadoDownload::Cancelado || prvCancelar) {
        lbProgress->setText(QStringLiteral("Download cancelado!"));
        ProgressBar->setRange(0, 100);
        ProgressBar->setValue(0);
    } else if (r.Ok()) {
        lbProgress->setText(QString::fromUtf8("Download concluído."));
    }
    // A bar left busy (no announced size) would go on moving after the end.
    if (ProgressBar->maximum() == 0) {
        ProgressBar->setRange(0, 100);
        ProgressBar->setValue(r.Ok() ? 100 : 0);
    }
    prvCancelar = false;
    MostraProgresso(lbProgress->text());
    QApplication::processEvents();
}
