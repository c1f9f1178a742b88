/*
 * Repaints a panel's gradient and turns left presses and mouse movement over it into signals.
 */
#include "painelgradiente.h"
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

TPainelGradiente::TPainelGradiente(QWidget* pai, QColor inicio) : QFrame(pai), prvInicio(inicio)
{
    // Tracking makes mouseMoveEvent run, and MouseSobre go out, with no button held down.
    setMouseTracking(true);
}

void TPainelGradiente::DefineCorInicio(const QColor& cor)
{
    prvInicio = cor;
    update();
}

void TPainelGradiente::paintEvent(QPaintEvent* e)
{
    {
        // The block ends this painter before QFrame opens its own on the same widget.
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, prvInicio);
        g.setColorAt(1, Qt::white);
        p.fillRect(rect(), g);
    }
    QFrame::paintEvent(e);
}

void TPainelGradiente::mousePressEvent(QMouseEvent* e)
{
    QFrame::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) emit Pressionado();
}

void TPainelGradiente::mouseMoveEvent(QMouseEvent* e)
{
    QFrame::mouseMoveEvent(e);
    emit MouseSobre();
}
