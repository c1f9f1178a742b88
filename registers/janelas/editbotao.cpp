#include "registers/janelas/editbotao.h"
#include "shell/principal/imagens.h"
#include <QAction>
#include <QFocusEvent>
#include <QPointer>

TEditBotao::TEditBotao(QWidget* parent) : QLineEdit(parent)
{
    QIcon icone;
    for (int lado : {16, 24}) icone.addPixmap(DesenhaFigura(0x5D6D7E, QStringLiteral("…"), lado, 0.7));
    prvBotao = addAction(icone, QLineEdit::TrailingPosition);
    prvBotao->setObjectName(QStringLiteral("acBotao"));
    connect(prvBotao, &QAction::triggered, this, [this] { emit OnButtonClick(); });
}

void TEditBotao::FocaProximo()
{
    setFocus(Qt::TabFocusReason);
    focusNextChild();
}

void TEditBotao::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    QPointer<TEditBotao> vivo(this);
    prvMotivoSaida = e->reason();
    emit OnExit();
    if (vivo) prvMotivoSaida = Qt::TabFocusReason;
}
