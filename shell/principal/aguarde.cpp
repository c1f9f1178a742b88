/*
 * Puts up a notice that must be visible before long work blocks the event loop. The constructor
 * sizes and places the window, sets the wait cursor and shows it through ExibePintada, which waits
 * for the window to be exposed and ends in PintaJa. The destructor gives the cursor back, so the
 * object's lifetime is the length of the notice.
 */
#include "aguarde.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <memory>
#include <QTimer>
#include <QWindow>

TfAguarde::TfAguarde(const QString& texto, QWidget* sobre)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("fAguarde"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A QWidget subclass does not draw its style sheet's border and background without this.
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("TfAguarde { border: 1px solid palette(dark); background: palette(window); }"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(18, 14, 24, 14);
    lay->setSpacing(12);
    auto* icone = new QLabel(this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    lay->addWidget(icone);
    lbMensagem = new QLabel(texto, this);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));
    QFont f = lbMensagem->font();
    f.setBold(true);
    lbMensagem->setFont(f);
    lay->addWidget(lbMensagem, 1);
    adjustSize();
    // Measured first, then widened: a natural width of 250 becomes 320, while 400 stays 400.
    setMinimumWidth(qMax(width(), 320));
    adjustSize();

    QRect alvo;
    if (sobre && sobre->isVisible()) alvo = QRect(sobre->mapToGlobal(QPoint(0, 0)), sobre->size());
    else if (QScreen* tela = QGuiApplication::primaryScreen()) alvo = tela->availableGeometry();
    // Centre minus centre gives the top left corner that puts the notice in the middle of the
    // target.
    if (alvo.isValid()) move(alvo.center() - rect().center());

    // Override cursors stack, so each one set here needs the single restore in the destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ExibePintada(this);
}

TfAguarde::~TfAguarde() { QApplication::restoreOverrideCursor(); }

void MostraAvisoEspera(const QString& texto)
{
    static std::unique_ptr<TfAguarde> aviso;
    // The old notice goes before the new one is built, so the two are never on screen together.
    aviso.reset();
    if (!texto.isEmpty()) aviso = std::make_unique<TfAguarde>(texto);
}

void ExibePintada(QWidget* janela)
{
    janela->show();
    janela->raise();
    QElapsedTimer espera;
    espera.start();
    while (janela->windowHandle() && !janela->windowHandle()->isExposed() && espera.elapsed() < 2000) {
        // Runs the loop for about 10 ms a turn so the exposure can arrive; user input is held
        // back, or a click could start other work in the middle of this.
        QEventLoop laco;
        QTimer::singleShot(10, &laco, &QEventLoop::quit);
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    }
    PintaJa(janela);
}

void PintaJa(QWidget* janela)
{
    janela->repaint();
    // What was painted goes out to the windowing system now, not when the loop
    // next runs.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
