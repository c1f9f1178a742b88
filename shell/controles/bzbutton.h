#pragma once
#include <QAbstractButton>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <functional>

// Registers the controls' own images (a static library needs it done by hand).
void IniciaRecursosControles();

// Owner-drawn push button. In the program's windows it is mostly a colour swatch of
// a list legend (20 x 14, stNone, Color set to the row state it explains).
// Listen to OnClick, not to QAbstractButton::clicked: OnClick is also raised by the
// auto-repeat, and the kind's action runs after it.
class TbzCustomButton : public QAbstractButton {
    Q_OBJECT
public:
    enum TStyle { stFlat, stDefault, stNone, stRaised, stFlatDot, stRaisedDot, stFrameLowered, stFrameRaised };
    enum TKind { skCustom, skOK, skCancel, skHelp, skYes, skNo, skClose, skAbort, skRetry, skIgnore, skAll, skFool };
    enum TLayout { blGlyphLeft, blGlyphBottom, blGlyphRight, blGlyphTop };
    enum TPositionPopup { puDown, puLeft, puRight };
    enum TColorMarginStyle { cmDefault, cmCustom };

    explicit TbzCustomButton(QWidget* parent = nullptr);
    ~TbzCustomButton() override;

    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); update(); }
    // Invalid colour: the button face colour.
    QColor Color() const;
    void SetColor(const QColor& c);
    bool ParentColor() const { return prvParentColor; }
    void SetParentColor(bool v) { prvParentColor = v; update(); }
    QString Hint() const { return toolTip(); }
    void SetHint(const QString& h) { setToolTip(h); }

    TStyle ButtonStyle() const { return prvStyle; }
    void SetButtonStyle(TStyle s);
    TKind ButtonKind() const { return prvKind; }
    // emCarga: the form is being loaded; an empty caption then stays empty.
    void SetButtonKind(TKind k, bool emCarga = false);
    const QPixmap& Glyph() const { return prvGlyph; }
    void SetGlyph(const QPixmap& p);
    const QPixmap& GlyphHot() const { return prvGlyphHot; }
    void SetGlyphHot(const QPixmap& p);
    int NumGlyphs() const { return prvNumGlyphs; }
    void SetNumGlyphs(int n);
    int NumGlyphsHot() const { return prvNumGlyphsHot; }
    void SetNumGlyphsHot(int n);
    TLayout Layout() const { return prvLayout; }
    void SetLayout(TLayout l) { prvLayout = l; update(); }
    int Spacing() const { return prvSpacing; }
    void SetSpacing(int s) { prvSpacing = qBound(1, s, 5); update(); }
    int SpacingLayout() const { return prvSpacingLayout; }
    void SetSpacingLayout(int s) { prvSpacingLayout = qBound(-5, s, 5); update(); }
    bool HotTrack() const { return prvHotTrack; }
    void SetHotTrack(bool v) { prvHotTrack = v; update(); }
    QColor HotTrackColor() const { return prvHotTrackColor; }
    void SetHotTrackColor(const QColor& c) { prvHotTrackColor = c; update(); }
    bool HandCursor() const { return prvHandCursor; }
    void SetHandCursor(bool v) { prvHandCursor = v; }
    bool PlayMusic() const { return prvPlayMusic; }
    void SetPlayMusic(bool v) { prvPlayMusic = v; }
    QString MusicName() const { return prvMusicName; }
    void SetMusicName(const QString& n) { prvMusicName = n; }
    QMenu* PopupMenu() const { return prvPopupMenu; }
    void SetPopupMenu(QMenu* m) { prvPopupMenu = m; update(); }
    TPositionPopup PositionPopup() const { return prvPositionPopup; }
    void SetPositionPopup(TPositionPopup p) { prvPositionPopup = p; }
    bool PopupMenuMark() const { return prvPopupMenuMark; }
    void SetPopupMenuMark(bool v) { prvPopupMenuMark = v; update(); }
    int PopupMenuMarkGap() const { return prvPopupMenuMarkGap; }
    void SetPopupMenuMarkGap(int g) { prvPopupMenuMarkGap = qBound(1, g, 5); update(); }
    bool RepeatAction() const { return prvRepeatAction; }
    void SetRepeatAction(bool v) { prvRepeatAction = v; }
    int RepeatStartInterval() const { return FStart.interval(); }
    void SetRepeatStartInterval(int ms) { FStart.setInterval(ms); }
    int RepeatInterval() const { return FRepeat.interval(); }
    void SetRepeatInterval(int ms) { FRepeat.setInterval(ms); }
    bool ShowFocused() const { return prvShowFocused; }
    void SetShowFocused(bool v) { prvShowFocused = v; update(); }
    TColorMarginStyle ColorMarginStyle() const { return prvColorMarginStyle; }
    void SetColorMarginStyle(TColorMarginStyle s);
    QColor ColorMarginLeft() const { return prvColorMarginLeft; }
    void SetColorMarginLeft(const QColor& c);
    QColor ColorMarginRight() const { return prvColorMarginRight; }
    void SetColorMarginRight(const QColor& c);
    bool Default() const { return prvDefault; }
    void SetDefault(bool v) { prvDefault = v; }
    bool Cancel() const { return prvCancel; }
    void SetCancel(bool v) { prvCancel = v; }
    bool ActiveModalResult() const { return prvActiveModalResult; }
    void SetActiveModalResult(bool v) { prvActiveModalResult = v; }
    bool ActiveFocus() const { return prvActiveFocus; }
    void SetActiveFocus(bool v) { prvActiveFocus = v; }
    QString HintSecondLine() const { return prvHintSecondLine; }
    void SetHintSecondLine(const QString& linha);

    // The button that Enter clicks: the focused one, or else the window's Default one.
    bool Ativo() const;
    bool Quente() const { return prvSobre; }
    bool Pressionado() const { return isDown(); }

    // Image count of a glyph strip: whole multiples of its height, 1 to 4; a strip of
    // two or more heights that is not a whole multiple keeps the previous count.
    static int ContaGlifos(int largura, int altura, int anterior);
    // Frame widths of a style, normal and hot.
    static int LarguraMoldura(TStyle s, bool quente);
    // Positions of glyph and caption in a W x H client area.
    static void Disposicao(TLayout layout, const QSize& cliente, const QSize& glifo, const QSize& legenda,
                           int espacamento, int margem, QPoint& posGlifo, QPoint& posLegenda);

    // Opens the help at a context; the main window sets it.
    static std::function<void(int contexto)> AbreAjuda;

    void Click();
    QSize sizeHint() const override;

    QTimer FStart;
    QTimer FRepeat;

signals:
    void OnClick();
    void OnMouseOver();
    void OnMouseOut();

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Entra();
    void Sai();
    void AcaoDoTipo();
    void AbreMenu();
    void ParaTimers();
    void CoresMoldura(QColor& claro, QColor& escuro) const;
    QPixmap Imagem(const QPixmap& faixa, int quantidade, int indice) const;
    QPixmap Relevo(const QPixmap& imagem) const;
    bool Emoldurado() const;

    TStyle prvStyle = stDefault;
    TKind prvKind = skCustom;
    QPixmap prvGlyph, prvGlyphHot;
    int prvNumGlyphs = 2, prvNumGlyphsHot = 2;
    TLayout prvLayout = blGlyphLeft;
    int prvSpacing = 4;
    int prvSpacingLayout = 3;
    bool prvHotTrack = true;
    QColor prvHotTrackColor = QColor(0, 0, 255);
    bool prvHandCursor = true;
    bool prvPlayMusic = false;
    QString prvMusicName;
    QPointer<QMenu> prvPopupMenu;
    TPositionPopup prvPositionPopup = puDown;
    bool prvPopupMenuMark = false;
    int prvPopupMenuMarkGap = 5;
    bool prvRepeatAction = false;
    bool prvShowFocused = true;
    TColorMarginStyle prvColorMarginStyle = cmDefault;
    QColor prvColorMarginLeft, prvColorMarginRight;
    bool prvDefault = false, prvCancel = false;
    bool prvActiveModalResult = false;
    bool prvActiveFocus = false;
    QString prvHintSecondLine;
    QColor prvColor;
    bool prvParentColor = false;
    bool prvSobre = false;
    bool prvSaiu = false;
    bool prvMenuAberto = false;
};

class TbzButton : public TbzCustomButton {
    Q_OBJECT
public:
    explicit TbzButton(QWidget* parent = nullptr) : TbzCustomButton(parent) {}
};
