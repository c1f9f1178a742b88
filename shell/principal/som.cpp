#include "som.h"
#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {
std::function<void(const QString&)> gTocador;
} // namespace

void DefineTocadorSom(std::function<void(const QString&)> tocador) { gTocador = std::move(tocador); }

bool HaSaidaDeSom()
{
    // The media back end starts only here, so a run without sounds never pays for
    // it. Without a sound server it complains on the console; that is the answer
    // "no", not an error, so its words are not passed on.
    static const bool ha = [] {
        const QtMessageHandler anterior = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        const bool r = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(anterior);
        return r;
    }();
    return ha;
}

void TocaSom(const QString& arquivo)
{
    if (gTocador) {
        gTocador(arquivo);
        return;
    }
    if (arquivo.trimmed().isEmpty() || !QFileInfo(arquivo).isFile() || !HaSaidaDeSom()) return;
    // One sound at a time: a new hover cuts the one still playing.
    static QPointer<QSoundEffect> efeito;
    if (!efeito) efeito = new QSoundEffect(QCoreApplication::instance());
    efeito->stop();
    efeito->setSource(QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath()));
    efeito->play();
}
