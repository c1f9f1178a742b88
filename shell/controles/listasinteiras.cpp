#include "shell/controles/listasinteiras.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>

namespace {

// Qt sizes a combo's list by the box and the plain texts of its items, not by
// what the list's own drawing of an item takes: it widens the list as it opens.
class TListaInteira : public QObject {
public:
    explicit TListaInteira(QComboBox* combo) : QObject(combo), prvCombo(combo) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show) return false;
        QAbstractItemView* v = prvCombo->view();
        auto* lista = qobject_cast<QWidget*>(o);
        if (!v || !lista) return false;
        int largura = v->sizeHintForColumn(prvCombo->modelColumn()) + 2 * v->frameWidth() + lista->width() - v->width();
        if (v->verticalScrollBar()->isVisible()) largura += v->verticalScrollBar()->width();
        if (largura > lista->width()) lista->resize(largura, lista->height());
        return false;
    }

private:
    QComboBox* prvCombo;
};

} // namespace

void MostraListasInteiras(QWidget* raiz)
{
    if (!raiz) return;
    for (QComboBox* c : raiz->findChildren<QComboBox*>()) {
        if (c->property("ListaInteira").toBool()) continue;
        QWidget* lista = c->view() ? c->view()->parentWidget() : nullptr;
        if (!lista) continue;
        c->setProperty("ListaInteira", true);
        lista->installEventFilter(new TListaInteira(c));
    }
}
