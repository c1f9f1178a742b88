#pragma once
#include <QColor>
#include <QFrame>

// A panel painted with a gradient from a colour to white, top to bottom; it
// reports mouse presses so a window can treat it as one big button.
class TPainelGradiente : public QFrame {
    Q_OBJECT
public:
    explicit TPainelGradiente(QWidget* pai = nullptr, QColor inicio = QColor(0x00, 0x00, 0x8B));
    void DefineCorInicio(const QColor& cor);
    QColor CorInicio() const { return prvInicio; }

signals:
    void Pressionado();
    void MouseSobre();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QColor prvInicio;
};
