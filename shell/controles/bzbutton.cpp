/*
 * Draws and drives a push button with its own frames, glyph strips, captions, hover look,
 * auto-repeat and pop-up menu, on top of QAbstractButton. Mouse clicks come through the base
 * class's clicked signal, and Enter or Esc through an event filter shared by the windows; both end
 * in Click, which emits OnClick, then performs the action of the button's kind and last opens the
 * menu. Two flags, prvSobre (pointer over) and prvSaiu (pointer went off), link the enter, leave,
 * move and release handlers, and decide both the hot look and whether a release still counts as a
 * click. Painting reads this state and changes none of it.
 */
#include "bzbutton.h"
#include "shell/principal/som.h"
#include "shell/janelas/uzform.h"
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <utility>

// Q_INIT_RESOURCE declares a function at the scope where it is expanded, so it must stay in a
// global function, outside any namespace.
static void RegistraRecursos() { Q_INIT_RESOURCE(bzcontroles); }

// Each button's constructor calls this, so the ":/bz/" images are registered before SetButtonKind
// or the menu arrow loads them; the flag makes later calls do nothing.
void IniciaRecursosControles()
{
    static bool feito = false;
    if (!feito) {
        RegistraRecursos();
        feito = true;
    }
}

// Receives the help context found by AcaoDoTipo. It may be left empty: a Help button tests it
// before the call.
std::function<void(int)> TbzCustomButton::AbreAjuda;

namespace {

// The window a control belongs to: a top-level window or the form inside an MDI
// child; Enter, Esc and the close kind act within it.
QWidget* FormDe(QWidget* w)
{
    // The parent is tested, not the widget itself, so inside an MDI child the result is the form
    // and not the sub-window around it. Null comes back for a null w.
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (p->isWindow()) return p;
        if (qobject_cast<QMdiSubWindow*>(p->parentWidget())) return p;
    }
    return nullptr;
}

// Used for keyboard targets: a disabled, hidden or Qt::NoFocus button is passed over even when it
// is the Default or Cancel one.
bool PodeFocar(const TbzCustomButton* b)
{
    return b->isEnabled() && b->isVisible() && b->focusPolicy() != Qt::NoFocus;
}

// Enter and Esc that no control of a window took for itself reach the window: Enter
// clicks its active button and Esc a Cancel one. Installed on the window of every
// button, so a window that previews keys sees them first.
class FiltroTeclas : public QObject {
public:
    // Qt hands a key the focused control ignored up through its parents, so the filter sees it
    // when it arrives at the form (objeto). Returning false lets the key continue as usual.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(evento);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool esc = k->key() == Qt::Key_Escape;
        if (!enter && !esc) return false;
        // The Enter of the numeric keypad carries KeypadModifier, so that one is masked out; with
        // Shift, Ctrl or Alt the key is left alone.
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        QWidget* foco = QApplication::focusWidget();
        // The focus must lie in this same form; a key that belongs to a nested form or another
        // window is not answered here.
        if (!foco || FormDe(foco) != objeto) return false;
        auto* form = static_cast<QWidget*>(objeto);
        // A focused button takes Enter even when another one is the Default. Esc ignores which
        // button has the focus and goes only by Cancel.
        TbzCustomButton* alvo = enter ? qobject_cast<TbzCustomButton*>(foco) : nullptr;
        // findChildren also returns buttons of forms nested below this one, hence the FormDe
        // comparison. With several candidates the first one found wins.
        if (!alvo)
            for (TbzCustomButton* b : form->findChildren<TbzCustomButton*>())
                if (FormDe(b) == form && (enter ? b->Default() : b->Cancel()) && PodeFocar(b)) {
                    alvo = b;
                    break;
                }
        if (!alvo || !PodeFocar(alvo)) return false;
        alvo->Click();
        // The key is consumed, so a QDialog does not apply its own Enter or Esc handling after the
        // click. Nothing of the form is touched past Click, which may have closed it.
        return true;
    }
};

FiltroTeclas* Filtro()
{
    // One filter serves all windows, as it keeps no state of its own; the application object owns
    // it when there is one.
    static FiltroTeclas* f = nullptr;
    if (!f) {
        f = new FiltroTeclas;
        if (qApp) f->setParent(qApp);
    }
    return f;
}

// Colour of the top and left lines. The lowered frame exchanges light and dark with
// SombraDoEstilo, which is what makes it look sunken.
QColor DestaqueDoEstilo(TbzCustomButton::TStyle s, const QPalette& pal)
{
    return s == TbzCustomButton::stFrameLowered ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
}

QColor SombraDoEstilo(TbzCustomButton::TStyle s, const QPalette& pal)
{
    if (s == TbzCustomButton::stDefault) return Qt::black;
    if (s == TbzCustomButton::stFrameLowered) return pal.color(QPalette::Light);
    return pal.color(QPalette::Dark);
}

// Preset of a kind: caption, normal and hot image names, and the result that ends a dialog. A null
// glifo means the kind has no preset; a zero resultado means it ends no dialog by result.
struct DadosTipo {
    const char* legenda;
    const char* glifo;
    const char* quente;
    int resultado;
};

// The results go to QDialog::done as they are: skOK gives 1, equal to QDialog::Accepted, but
// skCancel gives 2, not QDialog::Rejected (0), so whoever runs the dialog must compare with these
// numbers.
DadosTipo Tipo(TbzCustomButton::TKind k)
{
    switch (k) {
    case TbzCustomButton::skOK: return {"OK", "bzOKOPAQUE", "bzOKHIGH", 1};
    case TbzCustomButton::skCancel: return {"Cancel", "bzCANCELOPAQUE", "bzCANCELHIGH", 2};
    case TbzCustomButton::skHelp: return {"&Help", "bzHELPOPAQUE", "bzHELPHIGH", 0};
    case TbzCustomButton::skYes: return {"&Yes", "bzOKOPAQUE", "bzOKHIGH", 6};
    case TbzCustomButton::skNo: return {"&No", "bzNOOPAQUE", "bzNOHIGH", 7};
    case TbzCustomButton::skClose: return {"&Close", "bzEXITOPAQUE", "bzEXITHIGH", 0};
    case TbzCustomButton::skAbort: return {"Abort", "bzCANCELOPAQUE", "bzCANCELHIGH", 3};
    case TbzCustomButton::skRetry: return {"&Retry", "bzRETRYOPAQUE", "bzRETRYHIGH", 4};
    case TbzCustomButton::skIgnore: return {"&Ignore", "bzIGNOREOPAQUE", "bzIGNOREHIGH", 5};
    case TbzCustomButton::skAll: return {"&All", "bzALLOPAQUE", "bzALLHIGH", 12};
    case TbzCustomButton::skFool: return {"&Fool", "bzFOOLOPAQUE", "bzFOOLHIGH", 0};
    default: return {nullptr, nullptr, nullptr, 0};
    }
}

} // namespace

TbzCustomButton::TbzCustomButton(QWidget* parent) : QAbstractButton(parent)
{
    IniciaRecursosControles();
    resize(75, 25);
    // Reached by Tab; a click leaves the focus where it is (ActiveFocus takes it).
    setFocusPolicy(Qt::TabFocus);
    // FStart works as a single delay before FRepeat takes over. Held for 230 ms, the button
    // repeats at about 100, 150 and 200 ms, and the release then adds the ordinary click.
    FStart.setInterval(50);
    FRepeat.setInterval(50);
    connect(&FStart, &QTimer::timeout, this, [this] {
        FStart.stop();
        FRepeat.start();
    });
    // Repetition emits only OnClick and does not go through Click, so the kind's action and the
    // menu are not repeated.
    connect(&FRepeat, &QTimer::timeout, this, [this] { emit OnClick(); });
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
    prvColorMarginLeft = DestaqueDoEstilo(prvStyle, palette());
    prvColorMarginRight = SombraDoEstilo(prvStyle, palette());
}

TbzCustomButton::~TbzCustomButton()
{
    ParaTimers();
}

QColor TbzCustomButton::Color() const
{
    // The parent's background wins over a colour of the button's own until SetColor turns
    // prvParentColor off.
    if (prvParentColor && parentWidget()) return parentWidget()->palette().color(QPalette::Window);
    return prvColor.isValid() ? prvColor : palette().color(QPalette::Button);
}

void TbzCustomButton::SetColor(const QColor& c)
{
    prvColor = c;
    prvParentColor = false;
    update();
}

bool TbzCustomButton::Emoldurado() const
{
    // These styles are filled with the palette's button colour instead of Color(), get an inner
    // bevel and a focus rectangle, and are the only ones that take the focus from the mouse
    // through prvActiveFocus.
    return prvStyle == stDefault || prvStyle == stFrameLowered || prvStyle == stFrameRaised;
}

void TbzCustomButton::SetButtonStyle(TStyle s)
{
    prvStyle = s;
    // Margin colours follow the style only in cmDefault; custom ones survive a change of style.
    if (prvColorMarginStyle == cmDefault) {
        prvColorMarginLeft = DestaqueDoEstilo(s, palette());
        prvColorMarginRight = SombraDoEstilo(s, palette());
    }
    update();
}

void TbzCustomButton::SetColorMarginStyle(TColorMarginStyle s)
{
    prvColorMarginStyle = s;
    // The mode has to be stored first: SetButtonStyle recomputes the colours only when it finds
    // cmDefault.
    if (s == cmDefault) SetButtonStyle(prvStyle);
    update();
}

void TbzCustomButton::SetColorMarginLeft(const QColor& c)
{
    prvColorMarginLeft = c;
    // Setting the very colour the style already gives does not switch to cmCustom, so writing back
    // a default value keeps the colours tied to the style.
    if (c != DestaqueDoEstilo(prvStyle, palette()) && prvStyle != stNone) prvColorMarginStyle = cmCustom;
    update();
}

void TbzCustomButton::SetColorMarginRight(const QColor& c)
{
    prvColorMarginRight = c;
    if (c != SombraDoEstilo(prvStyle, palette()) && prvStyle != stNone) prvColorMarginStyle = cmCustom;
    update();
}

void TbzCustomButton::CoresMoldura(QColor& claro, QColor& escuro) const
{
    if (prvColorMarginStyle == cmCustom) {
        claro = prvColorMarginLeft;
        escuro = prvColorMarginRight;
    } else {
        // Worked out again at each painting, not read from the stored fields, so a palette change
        // shows at once.
        claro = DestaqueDoEstilo(prvStyle, palette());
        escuro = SombraDoEstilo(prvStyle, palette());
    }
}

// Replaces glyphs, Default and Cancel whatever they were before; a kind without a preset ends up
// with no glyphs and keeps its caption. With emCarga an empty caption stays empty, for a button
// that shows only its image, while a non-empty one still gives way to the preset.
void TbzCustomButton::SetButtonKind(TKind k, bool emCarga)
{
    prvGlyph = QPixmap();
    prvGlyphHot = QPixmap();
    prvKind = k;
    const DadosTipo t = Tipo(k);
    if (t.glifo) {
        // The fields are set directly because SetGlyph and SetGlyphHot would turn the kind back
        // into skCustom.
        prvGlyph = QPixmap(QStringLiteral(":/bz/") + QLatin1String(t.glifo));
        prvGlyphHot = QPixmap(QStringLiteral(":/bz/") + QLatin1String(t.quente));
        prvNumGlyphs = prvNumGlyphsHot = 1;
        if (!emCarga || !text().isEmpty()) setText(QString::fromUtf8(t.legenda));
    }
    prvCancel = k == skCancel;
    prvDefault = k == skOK;
    update();
}

// Guesses how many square images a strip holds. 48x16 gives 3; 24x16 gives 1, being less than two
// squares wide; 80x16 would give 5, above the limit of 4, and counts as 1; 40x16 does not divide
// evenly, so the previous count stays, as it does for an empty image.
int TbzCustomButton::ContaGlifos(int largura, int altura, int anterior)
{
    if (largura <= 0 || altura <= 0) return anterior;
    if (largura < altura || largura / altura < 2) return 1;
    if (largura % altura == 0) {
        const int n = largura / altura;
        return n > 4 ? 1 : n;
    }
    return anterior;
}

void TbzCustomButton::SetGlyph(const QPixmap& p)
{
    prvGlyph = p;
    // An image of its own makes the button custom: the kind's action (dialog result, close, help)
    // no longer runs, though Default and Cancel keep their values.
    prvKind = skCustom;
    prvNumGlyphs = ContaGlifos(p.width(), p.height(), prvNumGlyphs);
    update();
}

void TbzCustomButton::SetGlyphHot(const QPixmap& p)
{
    prvGlyphHot = p;
    prvKind = skCustom;
    prvNumGlyphsHot = ContaGlifos(p.width(), p.height(), prvNumGlyphsHot);
    update();
}

// Kept between 1 and 4, so the strip width can be divided by it. SetGlyph counts again, so an
// explicit number must be set after the image.
void TbzCustomButton::SetNumGlyphs(int n) { prvNumGlyphs = qBound(1, n, 4); update(); }
void TbzCustomButton::SetNumGlyphsHot(int n) { prvNumGlyphsHot = qBound(1, n, 4); update(); }

void TbzCustomButton::SetHintSecondLine(const QString& linha)
{
    prvHintSecondLine = linha;
    // The line is joined to the tooltip present at this moment; with none set yet it is only
    // stored.
    if (!toolTip().isEmpty() && !linha.isEmpty()) setToolTip(toolTip() + u'\n' + linha);
}

// Tells which button Enter would act on: the focused one, or the Default one while the focus is in
// the same form on something that is not such a button.
bool TbzCustomButton::Ativo() const
{
    QWidget* foco = QApplication::focusWidget();
    if (foco == this) return true;
    return prvDefault && foco && !qobject_cast<TbzCustomButton*>(foco) &&
           FormDe(foco) == FormDe(const_cast<TbzCustomButton*>(this));
}

// Flat styles have no frame until the pointer is over them or they are pressed, which is why
// paintEvent passes the hot state.
int TbzCustomButton::LarguraMoldura(TStyle s, bool quente)
{
    switch (s) {
    case stFlat:
    case stFlatDot: return quente ? 1 : 0;
    case stNone: return 0;
    case stRaised:
    case stRaisedDot: return 2;
    default: return 1;
    }
}

// Example for blGlyphLeft: client 100x25, glyph 16x16, caption 40x13, espacamento 4, margem 0. The
// glyph goes to x (100-40-16)/2 = 22, y 4, and the caption to x 22+16+4 = 42, y 4+(16-13)/2 = 5.
// The spacing is not part of the centring, so it pushes only the caption. A positive margem moves
// the glyph towards its own side, and the caption follows.
void TbzCustomButton::Disposicao(TLayout layout, const QSize& cliente, const QSize& glifo, const QSize& legenda,
                                 int espacamento, int margem, QPoint& posGlifo, QPoint& posLegenda)
{
    const int W = cliente.width(), H = cliente.height();
    const int gw = glifo.width(), gh = glifo.height(), cw = legenda.width(), ch = legenda.height();
    int gx = 0, gy = 0, cx = 0, cy = 0;
    switch (layout) {
    case blGlyphLeft:
        gx = (W - cw - gw) / 2 - margem;
        gy = (H - gh) / 2;
        cx = gx + gw + espacamento;
        cy = gy + (gh - ch) / 2;
        break;
    case blGlyphRight:
        gx = (cw + W - gw) / 2 + margem;
        gy = (H - gh) / 2;
        cx = gx - cw - espacamento;
        cy = gy + (gh - ch) / 2;
        break;
    case blGlyphTop:
        gx = (W - gw) / 2;
        gy = (H - gh) / 2 - ch / 2 - margem;
        cx = gx + (gw - cw) / 2;
        cy = gy + gh + espacamento;
        break;
    case blGlyphBottom:
        gx = (W - gw) / 2;
        gy = (H - gh) / 2 + ch / 2 + margem;
        cx = gx + (gw - cw) / 2;
        cy = gy - espacamento - ch / 2 - 8;
        break;
    }
    posGlifo = QPoint(gx, gy);
    posLegenda = QPoint(cx, cy);
}

// One image of a strip, transparent where it has the colour of its bottom-left pixel.
QPixmap TbzCustomButton::Imagem(const QPixmap& faixa, int quantidade, int indice) const
{
    if (faixa.isNull() || quantidade < 1) return {};
    // A 48-pixel strip of 3 images gives 16 each, so indice 1 copies columns 16 to 31. ARGB32
    // makes each pixel a plain QRgb that can be compared and cleared.
    const int w = faixa.width() / quantidade;
    QImage img = faixa.copy(indice * w, 0, w, faixa.height()).toImage().convertToFormat(QImage::Format_ARGB32);
    if (img.isNull() || img.height() == 0) return {};
    // Read before the loop clears anything. The match is exact, alpha included, so each pixel of
    // that colour disappears, also inside the drawing.
    const QRgb transparente = img.pixel(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (linha[x] == transparente) linha[x] = 0;
    }
    return QPixmap::fromImage(img);
}

// The disabled look: the image's shape in the highlight colour one pixel right and
// down, and in the shadow colour on top.
QPixmap TbzCustomButton::Relevo(const QPixmap& imagem) const
{
    if (imagem.isNull()) return {};
    // SourceIn keeps the alpha of what is already painted and replaces its colour, leaving a
    // one-colour silhouette of the image.
    auto silhueta = [&](const QColor& cor) {
        QImage s(imagem.size(), QImage::Format_ARGB32_Premultiplied);
        s.fill(Qt::transparent);
        QPainter p(&s);
        p.drawPixmap(0, 0, imagem);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(s.rect(), cor);
        return s;
    };
    // One pixel larger each way, to hold the shifted highlight.
    QImage r(imagem.width() + 1, imagem.height() + 1, QImage::Format_ARGB32_Premultiplied);
    r.fill(Qt::transparent);
    QPainter p(&r);
    p.drawImage(1, 1, silhueta(palette().color(QPalette::Light)));
    p.drawImage(0, 0, silhueta(palette().color(QPalette::Dark)));
    p.end();
    return QPixmap::fromImage(r);
}

void TbzCustomButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const QPalette& pal = palette();
    // Pressed counts as hot, so a button held down by the keyboard or by its open menu also gets
    // the hot look.
    const bool quente = prvSobre || isDown();
    const bool baixo = isDown();

    p.fillRect(r, Emoldurado() ? pal.color(QPalette::Button) : Color());

    const int largura = LarguraMoldura(prvStyle, quente);
    if (largura > 0) {
        QColor claro, escuro;
        CoresMoldura(claro, escuro);
        // Exchanging the two colours makes the pressed frame look sunken.
        if (baixo) std::swap(claro, escuro);
        const Qt::PenStyle traco =
            (prvStyle == stFlatDot || prvStyle == stRaisedDot) ? Qt::DotLine : Qt::SolidLine;
        // Each turn draws one rectangle inside the previous one; a width of 2 gives two nested
        // lines.
        for (int i = 0; i < largura; ++i) {
            const QRect m = r.adjusted(i, i, -i, -i);
            p.setPen(QPen(claro, 1, traco));
            p.drawLine(m.topLeft(), m.topRight());
            p.drawLine(m.topLeft(), m.bottomLeft());
            p.setPen(QPen(escuro, 1, traco));
            p.drawLine(m.bottomLeft(), m.bottomRight());
            p.drawLine(m.topRight(), m.bottomRight());
        }
    }
    if (Emoldurado()) {
        // The bevel starts just inside the outer frame; the raised frame leaves one more pixel
        // between them.
        QRect e = r.adjusted(largura, largura, -largura, -largura);
        if (prvStyle == stFrameRaised) e.adjust(1, 1, -1, -1);
        const QColor sup = baixo ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
        const QColor inf = baixo ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
        p.setPen(sup);
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(inf);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
        if (hasFocus() && prvShowFocused) {
            QStyleOptionFocusRect f;
            f.initFrom(this);
            f.rect = r.adjusted(3, 3, -3, -3);
            f.backgroundColor = pal.color(QPalette::Button);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
        }
    }

    QPixmap glifo;
    if (!isEnabled()) {
        // In a strip of exactly two images the second is the disabled look; with any other count
        // it is embossed from the first.
        if (prvNumGlyphs == 2) glifo = Imagem(prvGlyph, 2, 1);
        else glifo = Relevo(Imagem(prvGlyph, prvNumGlyphs, 0));
    } else if (quente && !prvGlyphHot.isNull())
        glifo = Imagem(prvGlyphHot, prvNumGlyphsHot, 0);
    else
        glifo = Imagem(prvGlyph, prvNumGlyphs, 0);

    const int flags = Qt::TextShowMnemonic | Qt::TextExpandTabs;
    const QSize tamGlifo = glifo.isNull() ? QSize() : glifo.size();
    const QSize tamLegenda = text().isEmpty() ? QSize() : fontMetrics().size(flags, text());
    // The arrow goes to the right of the glyph, so it is drawn only when no caption can be there:
    // none at all, or one above or below.
    const bool marca = prvPopupMenuMark && !glifo.isNull() &&
                       (text().isEmpty() || prvLayout == blGlyphTop || prvLayout == blGlyphBottom);
    QPoint pg, pl;
    // A glyph alone is centred, moved 5 pixels left when the arrow has to fit beside it.
    if (!glifo.isNull() && text().isEmpty())
        pg = QPoint((r.width() - tamGlifo.width()) / 2 - (marca ? 5 : 0), (r.height() - tamGlifo.height()) / 2);
    else if (glifo.isNull())
        pl = QPoint((r.width() - tamLegenda.width()) / 2, (r.height() - tamLegenda.height()) / 2);
    else
        Disposicao(prvLayout, r.size(), tamGlifo, tamLegenda, prvSpacing, prvSpacingLayout, pg, pl);
    // Glyph, arrow and caption move together by one pixel while pressed.
    const QPoint desloca = baixo ? QPoint(1, 1) : QPoint();

    if (!glifo.isNull()) p.drawPixmap(pg + desloca, glifo);
    if (marca) {
        QPixmap seta = Imagem(QPixmap(QStringLiteral(":/bz/bzARROW")), 1, 0);
        if (!isEnabled()) seta = Relevo(seta);
        p.drawPixmap(pg.x() + tamGlifo.width() + prvPopupMenuMarkGap + desloca.x(),
                     pg.y() + (tamGlifo.height() - seta.height()) / 2 + desloca.y(), seta);
    }
    if (!text().isEmpty()) {
        const QRect area(pl + desloca, tamLegenda);
        const int alinha = flags | Qt::AlignCenter;
        // The light copy, one pixel right and down, must come first so that the dark text lies
        // over it.
        if (!isEnabled()) {
            p.setPen(pal.color(QPalette::Light));
            p.drawText(area.translated(1, 1), alinha, text());
            p.setPen(pal.color(QPalette::Dark));
        } else
            p.setPen(quente && prvHotTrack ? prvHotTrackColor : pal.color(QPalette::ButtonText));
        p.drawText(area, alinha, text());
    }
}

// The designed size, grown when glyph and caption need more.
QSize TbzCustomButton::sizeHint() const
{
    // Example: a 32x16 strip of 2 images, a 40x13 caption and spacing 4 need 16+40+4+16 = 76 by
    // 16+8 = 24, which becomes 76x25 because of the 75x25 minimum.
    const QSize legenda = text().isEmpty() ? QSize()
                                           : fontMetrics().size(Qt::TextShowMnemonic | Qt::TextExpandTabs, text());
    const int larguraGlifo = prvGlyph.isNull() ? 0 : prvGlyph.width() / qMax(1, prvNumGlyphs);
    const int w = larguraGlifo + legenda.width() + (larguraGlifo && legenda.width() ? prvSpacing : 0) + 16;
    const int h = qMax(prvGlyph.height(), legenda.height()) + 8;
    return QSize(qMax(75, w), qMax(25, h));
}

void TbzCustomButton::showEvent(QShowEvent* e)
{
    QAbstractButton::showEvent(e);
    // Done on showing because the button may have changed parents since it was built. Installing
    // the same filter again does not duplicate it in Qt. A button that is its own window gets
    // none.
    if (QWidget* form = FormDe(this); form && form != this) form->installEventFilter(Filtro());
}

void TbzCustomButton::enterEvent(QEnterEvent* e)
{
    QAbstractButton::enterEvent(e);
    Entra();
}

void TbzCustomButton::leaveEvent(QEvent* e)
{
    QAbstractButton::leaveEvent(e);
    // Already left while the button was held (Qt sends the leave after the release).
    if (prvSaiu && !prvSobre) return;
    Sai();
}

// Also called by mouseMoveEvent when the pointer comes back with the button held: clearing prvSaiu
// makes the release count as a click again.
void TbzCustomButton::Entra()
{
    if (!isEnabled()) return;
    emit OnMouseOver();
    prvSobre = true;
    prvSaiu = false;
    if (Emoldurado() && prvPopupMenu && prvActiveFocus) setFocus();
    if (prvHandCursor) setCursor(Qt::PointingHandCursor);
    if (prvPlayMusic) TocaSom(prvMusicName);
    update();
}

// Setting prvSaiu is what makes a later release drop the click. The repetition ends here too, and
// coming back does not resume it, since only a press starts FStart.
void TbzCustomButton::Sai()
{
    if (!isEnabled()) return;
    emit OnMouseOut();
    unsetCursor();
    ParaTimers();
    prvSobre = false;
    prvSaiu = true;
    update();
}

// While the mouse button is held Qt keeps enter and leave back until the release;
// the pointer going off the button still leaves it, and stops the repetition.
void TbzCustomButton::mouseMoveEvent(QMouseEvent* e)
{
    QAbstractButton::mouseMoveEvent(e);
    if (!(e->buttons() & Qt::LeftButton)) return;
    // Comparing with prvSobre calls Sai or Entra once per crossing, not at every move.
    const bool dentro = rect().contains(e->position().toPoint());
    if (!dentro && prvSobre) Sai();
    else if (dentro && !prvSobre) Entra();
}

void TbzCustomButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !isEnabled()) {
        QAbstractButton::mousePressEvent(e);
        return;
    }
    // An earlier leave must not cancel the click that begins now.
    prvSaiu = false;
    if (prvRepeatAction) {
        FStart.start();
    }
    QAbstractButton::mousePressEvent(e);
    // AbreMenu returns only once the menu has closed, and it leaves the button up.
    if (prvPopupMenu) AbreMenu();
}

void TbzCustomButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !isEnabled()) {
        QAbstractButton::mouseReleaseEvent(e);
        return;
    }
    ParaTimers();
    // The pointer was off the button when released: raising it first means the base class finds
    // nothing pressed and emits no clicked.
    if (prvSaiu) {
        setDown(false);
        QAbstractButton::mouseReleaseEvent(e);  // not down: no click
        update();
        return;
    }
    QAbstractButton::mouseReleaseEvent(e);
    update();
    // The focus policy accepts only Tab, so a mouse click gives the focus explicitly, after the
    // click has been handled.
    if (prvActiveFocus && Emoldurado()) setFocus();
}

void TbzCustomButton::changeEvent(QEvent* e)
{
    QAbstractButton::changeEvent(e);
    // Sai does nothing on a disabled button, so the hot state and the repetition have to be ended
    // here; OnMouseOut is not emitted in this case.
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        prvSobre = false;
        ParaTimers();
    }
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::EnabledChange) update();
}

// Either timer may be the active one, depending on how long the button has been held, so both are
// stopped.
void TbzCustomButton::ParaTimers()
{
    FStart.stop();
    FRepeat.stop();
}

void TbzCustomButton::AbreMenu()
{
    // exec runs its own event loop, during which another click could arrive; prvMenuAberto keeps a
    // second menu from opening over the first.
    if (!prvPopupMenu || prvMenuAberto) return;
    QPoint pos;
    const QSize tam = prvPopupMenu->sizeHint();
    switch (prvPositionPopup) {
    case puDown: pos = mapToGlobal(QPoint(-1, height())); break;
    // The menu's width is needed beforehand to place it on the left: a menu 120 wide starts at x
    // -121, one pixel clear of the button.
    case puLeft: pos = mapToGlobal(QPoint(-1 - tam.width(), 0)); break;
    case puRight: pos = mapToGlobal(QPoint(width() + 1, 0)); break;
    }
    prvMenuAberto = true;
    setDown(true);
    prvPopupMenu->exec(pos);
    prvMenuAberto = false;
    setDown(false);
    ParaTimers();
    // The pointer may have moved anywhere while the menu held the mouse, so the hover state is
    // taken from its real position instead of from enter and leave events.
    prvSobre = rect().contains(mapFromGlobal(QCursor::pos()));
    update();
}

void TbzCustomButton::Click()
{
    // A handler of OnClick may delete the button, and so may the close done by AcaoDoTipo; hence
    // the check after each.
    QPointer<TbzCustomButton> vivo(this);
    emit OnClick();
    if (!vivo) return;
    // Runs after OnClick, so the handler acts before the form closes, and a kind it changes is the
    // one obeyed.
    AcaoDoTipo();
    if (vivo && prvPopupMenu && isEnabled() && !prvMenuAberto) AbreMenu();
}

void TbzCustomButton::AcaoDoTipo()
{
    QWidget* form = FormDe(this);
    switch (prvKind) {
    case skHelp: {
        int contexto = 0;
        // Climbs from the button to the first nonzero context. A TfzForm gives its member, other
        // widgets a dynamic property, which reads 0 when absent; if nothing is found the help
        // opens with 0.
        for (QWidget* w = this; w && !contexto; w = w->parentWidget()) {
            auto* f = qobject_cast<TfzForm*>(w);
            contexto = f ? f->HelpContext : w->property("HelpContext").toInt();
        }
        if (AbreAjuda) AbreAjuda(contexto);
        return;
    }
    case skClose:
        if (!form) return;
        // Inside an MDI child the close goes to the sub-window that holds the form.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) sub->close();
        else form->close();
        return;
    default: break;
    }
    // Reached by the kinds other than Help and Close. A form that is not a QDialog is left open,
    // and so is any form when prvActiveModalResult is off.
    const int resultado = Tipo(prvKind).resultado;
    if (resultado && prvActiveModalResult)
        if (auto* d = qobject_cast<QDialog*>(form)) d->done(resultado);
}
