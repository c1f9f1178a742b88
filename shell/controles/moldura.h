#pragma once
#include "shell/controles/cores.h"
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Frames and colours a set of edit controls alike: a flat frame that may light up
// under the mouse, one background when idle, one when focused, one when
// read-only. Colours are colour numbers (system colours follow the palette).
// A control is framed by at most one controller: the one named in its dynamic
// property "FrameController".
class TControladorMoldura : public QObject {
    Q_OBJECT
public:
    explicit TControladorMoldura(const QString& nome, QObject* pai = nullptr);

    qint32 Color = cor::clWindow;
    qint32 FocusColor = cor::clWindow;
    qint32 ReadOnlyColor = 15525605;
    bool ReadOnlyColorOnFocus = true;
    bool FrameVisible = true;
    bool FrameHotTrack = true;

    // The edit kinds a controller can frame (line, text, combo and spin edits; not
    // the line edit inside a combo or spin box).
    static bool Suporta(const QWidget* w);
    // Name of the controller framing a control, empty when none.
    static QString ControladorDe(const QWidget* w);

    void Controla(QWidget* w);
    // Applies the current properties to every control it frames.
    void Atualiza();

private:
    void Aplica(QWidget* w) const;
    QList<QPointer<QWidget>> prvControles;
};
