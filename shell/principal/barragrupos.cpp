#include "barragrupos.h"
#include <QAction>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QFont FonteBarra(bool negrito)
{
    QFont f(QStringLiteral("Verdana"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    f.setBold(negrito);
    return f;
}
// What an item takes beside its caption, as the style draws it: the picture, the
// room around it and the button's own margins (they change with the style).
int FolgaLegenda(const QToolButton* b) { return b->sizeHint().width() - b->fontMetrics().horizontalAdvance(b->text()); }

// An item of the bar: as narrow as its picture allows, so that the bar's width,
// not the longest caption, decides the column; a caption that does not fit ends
// in "…" before the scroll bar instead of running under it (the hint has it whole).
class TItemBarra : public QToolButton {
public:
    using QToolButton::QToolButton;

    QSize minimumSizeHint() const override
    {
        QSize s = QToolButton::minimumSizeHint();
        s.setWidth(iconSize().width() + 12);
        return s;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        opt.text = LegendaDesenhada(this);
        p.drawComplexControl(QStyle::CC_ToolButton, opt);
    }
};

} // namespace

QString LegendaDesenhada(const QToolButton* item)
{
    // The room the hint asks for is the caption's whole width: cut only below it,
    // since eliding measures the text in fractions of a pixel that the hint rounds.
    const int livre = qMax(0, item->width() - FolgaLegenda(item));
    if (item->fontMetrics().horizontalAdvance(item->text()) <= livre) return item->text();
    return item->fontMetrics().elidedText(item->text(), Qt::ElideRight, livre);
}

TGrupoBarra::TGrupoBarra(const QString& nome, const QString& legenda, QWidget* pai) : QWidget(pai)
{
    setObjectName(nome);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 4);
    lay->setSpacing(0);

    prvCabecalho = new QToolButton(this);
    prvCabecalho->setObjectName(nome + QStringLiteral("Cabecalho"));
    prvCabecalho->setText(legenda);
    prvCabecalho->setFont(FonteBarra(true));
    prvCabecalho->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    prvCabecalho->setArrowType(Qt::DownArrow);
    prvCabecalho->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    prvCabecalho->setMinimumHeight(24);
    prvCabecalho->setAutoRaise(false);
    prvCabecalho->setStyleSheet(QStringLiteral(
        "QToolButton { text-align: left; padding: 3px; border: 1px solid palette(mid);"
        " border-radius: 3px; color: palette(highlighted-text);"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 palette(highlight), stop:1 palette(base)); }"));
    lay->addWidget(prvCabecalho);

    prvCorpo = new QWidget(this);
    prvItensLayout = new QVBoxLayout(prvCorpo);
    prvItensLayout->setContentsMargins(6, 2, 2, 2);
    prvItensLayout->setSpacing(0);
    lay->addWidget(prvCorpo);

    connect(prvCabecalho, &QToolButton::clicked, this, [this] { DefineAberto(!prvAberto); });
}

void TGrupoBarra::AdicionaAcao(QAction* acao)
{
    auto* b = new TItemBarra(prvCorpo);
    b->setDefaultAction(acao);
    b->setObjectName(acao->objectName() + QStringLiteral("Item"));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setFont(FonteBarra(false));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setStyleSheet(QStringLiteral("QToolButton { text-align: left; }"));
    prvItensLayout->addWidget(b);
    prvItens << b;
}

bool TGrupoBarra::event(QEvent* e)
{
    // The caption's gradient is read from the palette when it is polished; a new
    // theme changes the palette without a new polish, so it is polished again.
    if (e->type() == QEvent::ApplicationPaletteChange || e->type() == QEvent::PaletteChange) {
        prvCabecalho->style()->unpolish(prvCabecalho);
        prvCabecalho->style()->polish(prvCabecalho);
        prvCabecalho->update();
    }
    return QWidget::event(e);
}

int TGrupoBarra::LarguraLegendasInteiras() const
{
    int maior = 0;
    for (const QToolButton* b : prvItens) maior = std::max(maior, b->sizeHint().width());
    const QMargins m = prvItensLayout->contentsMargins();
    return maior + m.left() + m.right();
}

void TGrupoBarra::DefineAberto(bool aberto)
{
    const bool mudou = aberto != prvAberto;
    prvAberto = aberto;
    prvCorpo->setVisible(aberto);
    prvCabecalho->setArrowType(aberto ? Qt::DownArrow : Qt::RightArrow);
    if (mudou) emit AbertoMudou(aberto);
}

TBarraGrupos::TBarraGrupos(QWidget* pai) : QScrollArea(pai)
{
    setObjectName(QStringLiteral("RzGroupBar"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* corpo = new QWidget(this);
    prvLayout = new QVBoxLayout(corpo);
    prvLayout->setContentsMargins(4, 4, 4, 4);
    prvLayout->setSpacing(4);
    prvLayout->addStretch(1);
    setWidget(corpo);
}

void TBarraGrupos::changeEvent(QEvent* e)
{
    QScrollArea::changeEvent(e);
    // The items hear of the change too, after the bar: measured once they have.
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange)
        QMetaObject::invokeMethod(this, &TBarraGrupos::MedidasMudaram, Qt::QueuedConnection);
}

int TBarraGrupos::LarguraLegendasInteiras() const
{
    int maior = 0;
    for (const TGrupoBarra* g : prvGrupos) maior = std::max(maior, g->LarguraLegendasInteiras());
    const QMargins m = prvLayout->contentsMargins();
    return maior + m.left() + m.right() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

TGrupoBarra* TBarraGrupos::AdicionaGrupo(const QString& nome, const QString& legenda)
{
    auto* g = new TGrupoBarra(nome, legenda, widget());
    prvLayout->insertWidget(prvLayout->count() - 1, g);
    prvGrupos << g;
    return g;
}
