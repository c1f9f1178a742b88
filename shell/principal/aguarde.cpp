#include "aguarde.h"
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <memory>

TfAguarde::TfAguarde(const QString& texto, QWidget* sobre)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("fAguarde"));
    setAttribute(Qt::WA_ShowWithoutActivating);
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
    setMinimumWidth(qMax(width(), 320));
    adjustSize();

    QRect alvo;
    if (sobre && sobre->isVisible()) alvo = QRect(sobre->mapToGlobal(QPoint(0, 0)), sobre->size());
    else if (QScreen* tela = QGuiApplication::primaryScreen()) alvo = tela->availableGeometry();
    if (alvo.isValid()) move(alvo.center() - rect().center());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    show();
    raise();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TfAguarde::~TfAguarde() { QApplication::restoreOverrideCursor(); }

void MostraAvisoEspera(const QString& texto)
{
    static std::unique_ptr<TfAguarde> aviso;
    aviso.reset();
    if (!texto.isEmpty()) aviso = std::make_unique<TfAguarde>(texto);
}
