/*
 * Finds a control's name for messages, trying each source in turn until one gives text.
 */
#include "shell/controles/propriedades.h"
#include <QLabel>
#include <QWidget>

QString RotuloDoControle(const QWidget* w)
{
    if (!w) return {};
    const QString hint = Hint(w).section(u';', 0, 0).trimmed();
    if (!hint.isEmpty()) return hint;
    for (const QLabel* l : w->window()->findChildren<QLabel*>())
        if (l->buddy() == w) {
            // The shortcut mark and the colon go: "&Nome:" gives "Nome".
            QString texto = l->text().remove(u'&').trimmed();
            if (texto.endsWith(u':')) texto.chop(1);
            if (!texto.isEmpty()) return texto;
        }
    return EhDataAware(w) ? RotuloCampo(w) : QString();
}
