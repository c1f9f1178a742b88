#include "shell/controles/listasinteiras.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace {

// The widest item as the list's own delegate draws it: its text and what the
// style puts beside it, the column of the mark at the current item included.
// (The view's own measure leaves the text out when the list is a menu.)
int LarguraItens(QAbstractItemView* v, int coluna)
{
    int maior = v->sizeHintForColumn(coluna);
    const QAbstractItemModel* m = v->model();
    if (!m) return maior;
    const QFontMetrics fm(v->font());
    for (int r = 0; r < m->rowCount(v->rootIndex()); ++r) {
        const QModelIndex i = m->index(r, coluna, v->rootIndex());
        QStyleOptionViewItem o;
        o.initFrom(v);
        o.font = v->font();
        o.fontMetrics = fm;
        o.decorationSize = v->iconSize();
        o.rect = QRect(0, 0, fm.horizontalAdvance(i.data(Qt::DisplayRole).toString()), fm.height());
        if (QAbstractItemDelegate* d = v->itemDelegateForIndex(i))
            maior = std::max(maior, d->sizeHint(o, i).width());
    }
    return maior;
}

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
        int largura = LarguraItens(v, prvCombo->modelColumn()) + 2 * v->frameWidth() + lista->width() - v->width();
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
