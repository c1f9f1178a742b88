/*
 * Draws a data grid on QTableView and runs its column chooser dialog. The headers and the item
 * delegate hold no state of their own worth sharing: they call back into the grid, which decides
 * colours, field types, the sort mark and the text of each cell. Header clicks go to TitleClick,
 * which records the sort state and signals the listener; the grid itself does not reorder rows.
 * ColEnter sets the edit triggers for the current cell, and CellClick toggles booleans without an
 * editor. A press on the corner button opens the chooser, which reads the grid's columns when
 * shown and writes their visibility back in done().
 */
#include "bzdbgrid.h"
#include "shell/controles/bzbutton.h"
#include "core/dados/modelodataset.h"
#include "platform/seam.h"
#include <algorithm>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>


// Shared by all grids. It switches two things: the blended palette colours of the alternate rows,
// when prvApplyStyleToZebrine is also set, and the focus rectangle that DesenhaCelula draws last.
bool TbzDBGrid::EstiloVisual = false;

namespace {

// Sends cell painting back to the grid, where the colours, hooks and field types live. Everything
// else, editors included, stays with QStyledItemDelegate. The grid is the parent and so outlives
// the delegate, which is why a plain pointer is enough.
class DelegadoGrade : public QStyledItemDelegate {
public:
    explicit DelegadoGrade(TbzDBGrid* grade) : QStyledItemDelegate(grade), prvGrade(grade) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        prvGrade->DesenhaCelula(p, opcao, indice);
    }
private:
    TbzDBGrid* prvGrade;
};

// Judges by type alone: a QByteArray counts as an image even if its bytes do not decode. LeImagem
// then returns a null image and the caller falls back to text.
bool EhImagem(const QVariant& v)
{
    const int t = v.typeId();
    return t == QMetaType::QByteArray || t == QMetaType::QImage || t == QMetaType::QPixmap;
}

QImage LeImagem(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QImage: return v.value<QImage>();
    case QMetaType::QPixmap: return v.value<QPixmap>().toImage();
    case QMetaType::QByteArray: {
        const QByteArray dados = v.toByteArray();
        // Qt first detects the format from the data; the second attempt names JPEG explicitly for
        // data that was not recognised. If both fail the null image is returned, which callers
        // must test for.
        QImage img = QImage::fromData(dados);
        if (img.isNull()) img = QImage::fromData(dados, "JPEG");
        return img;
    }
    default: return {};
    }
}

Qt::Alignment AlinhamentoHorizontal(const QVariant& v, Qt::Alignment padrao)
{
    if (!v.isValid()) return padrao;
    // Drops the vertical bits, since callers add their own. A value holding just AlignVCenter
    // leaves 0 here and so yields the default, as an invalid variant does.
    const Qt::Alignment a = Qt::Alignment(v.toInt()) & Qt::AlignHorizontal_Mask;
    return a ? a : padrao;
}

} // namespace

// The stored value of a cell: the dataset adapter gives it under its own role (its
// edit role is the text); other models under the edit role.
QVariant TbzDBGrid::Valor(const QModelIndex& indice)
{
    // Every read of a cell value for typing, painting or toggling goes through here, so a boolean
    // or an image arrives as such and not as the adapter's text.
    if (qobject_cast<const ModeloDataSet*>(indice.model())) return indice.data(ModeloDataSet::ValorRole);
    return indice.data(Qt::EditRole);
}

// ---------------------------------------------------------------- title row

TbzTitulos::TbzTitulos(TbzDBGrid* grade) : QHeaderView(Qt::Horizontal, grade), prvGrade(grade)
{
    // A QHeaderView built directly is not clickable by default. Without this, sectionClicked is
    // not emitted and TitleClick never runs from the mouse.
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TbzTitulos::paintSection(QPainter* p, const QRect& r, int coluna) const
{
    // The column carrying the sort mark is drawn wholly by the grid, because the text must move
    // right to make room for the arrow or image. The other titles keep Qt's painting.
    if (prvGrade->DesenhaIndicadorOrdem(coluna)) {
        prvGrade->DesenhaTitulo(p, r, coluna);
        return;
    }
    QHeaderView::paintSection(p, r, coluna);
}

void TbzTitulos::mousePressEvent(QMouseEvent* e)
{
    // A new press starts a new gesture, so a flag left by a double click whose release did not
    // arrive here cannot swallow this one's release.
    prvIgnoraSoltura = false;
    QHeaderView::mousePressEvent(e);
}

// A double click on a title is not a second title click.
void TbzTitulos::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        // The release that follows belongs to the same double click, so it is marked to be
        // swallowed too. As the base class is not called, the header's own double-click signals
        // are not emitted for the left button.
        prvIgnoraSoltura = true;
        e->accept();
        return;
    }
    QHeaderView::mouseDoubleClickEvent(e);
}

void TbzTitulos::mouseReleaseEvent(QMouseEvent* e)
{
    if (prvIgnoraSoltura) {
        prvIgnoraSoltura = false;
        e->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------- row indicator

TbzIndicador::TbzIndicador(TbzDBGrid* grade) : QHeaderView(Qt::Vertical, grade), prvGrade(grade)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setFixedWidth(12);
}

void TbzIndicador::paintSection(QPainter* p, const QRect& r, int linha) const
{
    p->save();
    p->fillRect(r, palette().button());
    p->setPen(palette().color(QPalette::Dark));
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());
    // With no current cell the row is -1, which matches no section, so no arrow is drawn.
    // currentChanged repaints this header so that the arrow follows the current row.
    if (linha == prvGrade->currentIndex().row()) {
        const QPoint c = r.center();
        QPainterPath seta;
        seta.moveTo(c.x() - 2, c.y() - 4);
        seta.lineTo(c.x() + 2, c.y());
        seta.lineTo(c.x() - 2, c.y() + 4);
        seta.closeSubpath();
        p->setRenderHint(QPainter::Antialiasing, false);
        p->fillPath(seta, palette().color(QPalette::ButtonText));
    }
    p->restore();
}

// ---------------------------------------------------------------- grid

TbzDBGrid::TbzDBGrid(QWidget* parent) : QTableView(parent)
{
    // The images used by the controls live in a static library, so they are registered before
    // anything can load them; the dialog does the same for its toolbar icons.
    IniciaRecursosControles();
    setHorizontalHeader(new TbzTitulos(this));
    setVerticalHeader(new TbzIndicador(this));
    setItemDelegate(new DelegadoGrade(this));
    // Qt's own sorting stays off: clicks on a title are counted by TitleClick, and ordering the
    // data is left to whoever listens to OnTitleClick.
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Keeps the normal triggers, because ColEnter switches them off on cells that must not open an
    // editor and restores this copy elsewhere. Triggers set on the view later are overwritten at
    // the next ColEnter unless this copy changes too.
    prvGatilhos = editTriggers();
    prvZebrineColor = QColor(248, 248, 255);

    prvCheckWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    prvCheckHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);

    verticalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SetDefaultRowHeight(17);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TbzDBGrid::TitleClick);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &TbzDBGrid::AlturaLinhaMudou);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { CellClick(i); });

    // QTableView does not expose its corner button, so it is found by type among the children. The
    // event filter on it opens the column chooser and paints its sign.
    if (auto* canto = findChild<QAbstractButton*>()) {
        prvCanto = canto;
        canto->installEventFilter(this);
    }
}

TbzDBGrid::~TbzDBGrid()
{
    // Makes AlturaLinhaMudou return at once if the row header still reports a resize while the
    // grid is being torn down.
    prvDestruindo = true;
}

void TbzDBGrid::setModel(QAbstractItemModel* modelo)
{
    QTableView::setModel(modelo);
    // Forgets the old model's column, so the first cell entered in the new model counts as a
    // column change even when the column number is the same.
    prvColunaAtual = -1;
    // Done before the null test, so that a replaced model can no longer hide or show columns of
    // this grid.
    disconnect(prvConexaoColunas);
    if (!modelo) return;
    for (int c = 0; c < modelo->columnCount(); ++c) setColumnHidden(c, !CampoVisivel(c));
    prvConexaoColunas = connect(modelo, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int ini, int fim) {
        // Columns that appear later get the same visibility test as those present when the model
        // was set.
        for (int c = ini; c <= fim; ++c) setColumnHidden(c, !CampoVisivel(c));
    });
    AplicaAltura();
    ColEnter();
}

// The field behind a column when the model is the dataset adapter.
static const TField* CampoDoModelo(const QAbstractItemModel* modelo, int coluna)
{
    const auto* m = qobject_cast<const ModeloDataSet*>(modelo);
    return m ? m->CampoDaColuna(coluna) : nullptr;
}

QString TbzDBGrid::NomeCampo(int coluna) const
{
    // Three sources in order of authority: the model's own header role, then the dataset field,
    // then the visible title. The type, tag and visibility lookups below start with the same two
    // and differ in the last fallback.
    if (!model()) return {};
    const QVariant v = model()->headerData(coluna, Qt::Horizontal, PapelCampo::Nome);
    if (v.isValid()) return v.toString();
    if (const TField* f = CampoDoModelo(model(), coluna)) return f->FieldName();
    return model()->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
}

TTipoCampo TbzDBGrid::TipoCampo(int coluna) const
{
    if (!model()) return TTipoCampo::Texto;
    const QVariant v = model()->headerData(coluna, Qt::Horizontal, PapelCampo::Tipo);
    if (v.isValid()) return TTipoCampo(v.toInt());
    // A dataset field never yields Lookup here; that type can come just from the header role
    // above.
    if (const TField* f = CampoDoModelo(model(), coluna)) switch (f->DataType()) {
        case ftBoolean: return TTipoCampo::Booleano;
        case ftMemo: return TTipoCampo::Memo;
        case ftBlob: return TTipoCampo::Blob;
        default: return TTipoCampo::Texto;
        }
    // With neither role nor field, the value in row 0 decides for the whole column. An empty
    // model, or a first row holding neither a boolean nor an image type, makes it a text column.
    if (model()->rowCount() == 0) return TTipoCampo::Texto;
    const QVariant valor = Valor(model()->index(0, coluna));
    if (valor.typeId() == QMetaType::Bool) return TTipoCampo::Booleano;
    if (EhImagem(valor)) return TTipoCampo::Blob;
    return TTipoCampo::Texto;
}

int TbzDBGrid::TagCampo(int coluna) const
{
    if (!model()) return 0;
    const QVariant v = model()->headerData(coluna, Qt::Horizontal, PapelCampo::Tag);
    if (v.isValid()) return v.toInt();
    const TField* f = CampoDoModelo(model(), coluna);
    return f ? f->Tag : 0;
}

bool TbzDBGrid::CampoVisivel(int coluna) const
{
    if (!model()) return false;
    const QVariant v = model()->headerData(coluna, Qt::Horizontal, PapelCampo::Visivel);
    if (v.isValid()) return v.toBool();
    const TField* f = CampoDoModelo(model(), coluna);
    // A column nobody describes is shown; a field's own Visible flag counts when there is no
    // header role.
    return f ? f->Visible : true;
}

// ---- properties

void TbzDBGrid::SetShowImages(bool v) { prvShowImages = v; ColEnter(); viewport()->update(); }
// These setters go through ColEnter, so besides repainting they renew the edit triggers and emit
// OnColEnter, although the current cell has not moved.
void TbzDBGrid::SetShowMemoText(bool v) { prvShowMemoText = v; ColEnter(); viewport()->update(); }
void TbzDBGrid::SetShowBoolean(bool v) { prvShowBoolean = v; ColEnter(); viewport()->update(); }

void TbzDBGrid::SetShowAllColumns(bool v)
{
    if (prvShowAllColumns == v) return;
    // Does not hide or show grid columns. SelecionaColunas hands the value to the chooser, where
    // it decides whether hidden fields are listed.
    prvShowAllColumns = v;
    viewport()->update();
}

void TbzDBGrid::SetZebrine(bool v)
{
    prvZebrine = v;
    // Switching the stripes off also forgets the two colours of the normal rows, so they must be
    // set again after switching back on. The stripe colours themselves are kept.
    if (!v) {
        prvZebrineNormalColor = QColor();
        prvZebrineNormalFontColor = QColor();
    }
    viewport()->update();
}

void TbzDBGrid::SetApplyStyleToZebrine(bool v)
{
    if (prvApplyStyleToZebrine == v) return;
    prvApplyStyleToZebrine = v;
    viewport()->update();
}

void TbzDBGrid::SetZebrineColor(const QColor& c) { prvZebrineColor = c; viewport()->update(); }
void TbzDBGrid::SetZebrineFontColor(const QColor& c) { prvZebrineFontColor = c; viewport()->update(); }
void TbzDBGrid::SetZebrineNormalColor(const QColor& c) { prvZebrineNormalColor = c; viewport()->update(); }
void TbzDBGrid::SetZebrineNormalFontColor(const QColor& c) { prvZebrineNormalFontColor = c; viewport()->update(); }
void TbzDBGrid::SetSelectedBrushColor(const QColor& c) { prvSelectedBrushColor = c; viewport()->update(); }
void TbzDBGrid::SetSelectedFontColor(const QColor& c) { prvSelectedFontColor = c; viewport()->update(); }

void TbzDBGrid::SetSelectColumns(bool v)
{
    if (prvSelectColumns == v) return;
    prvSelectColumns = v;
    if (prvCanto) prvCanto->update();
}

void TbzDBGrid::SetFlatCheckBox(TFlatCheckBox v)
{
    if (prvFlatCheckBox == v) return;
    prvFlatCheckBox = v;
    viewport()->update();
}

void TbzDBGrid::SetImagelist(const QList<QPixmap>& imagens)
{
    prvImagelist = imagens;
    horizontalHeader()->viewport()->update();
    // Counts as one more click on the sorted title: with sorting allowed, it moves the cycle one
    // step and emits OnTitleClick.
    if (FColumnIndex != -1) TitleClick(FColumnIndex);
}

void TbzDBGrid::SetAllowSort(bool v)
{
    prvAllowSort = v;
    // Any change of this property, even to the same value, restarts the cycle, so no title keeps a
    // sort mark until the next click.
    ReiniciaCiclo();
    horizontalHeader()->viewport()->update();
}

void TbzDBGrid::SetSortArrowColor(const QColor& c)
{
    prvSortArrowColor = c;
    horizontalHeader()->viewport()->update();
}

void TbzDBGrid::SetReadOnly(bool v)
{
    prvReadOnly = v;
    // ColEnter applies the new state to the current cell at once, since Editavel reads
    // prvReadOnly.
    ColEnter();
}

void TbzDBGrid::ReiniciaCiclo()
{
    // The four values go together: TitleClick compares and counts from them, and a column index of
    // -1 means that no title shows a mark.
    LastSortType = stNone;
    FColumnIndex = -1;
    prvLastSortIndex = -1;
    prvSortCount = 0;
}

// ---- row heights

void TbzDBGrid::SetDefaultRowHeight(int altura)
{
    prvDefaultRowHeight = altura;
    AplicaAltura();
    // The title row follows its own font, not the row height: a 14 px font gives 18 px. While
    // hidden it keeps the height it had.
    if (!horizontalHeader()->isHidden())
        horizontalHeader()->setFixedHeight(QFontMetrics(horizontalHeader()->font()).height() + 4);
}

void TbzDBGrid::AplicaAltura()
{
    // The text stands 2 px below the row's top and the grid line takes the row's
    // last pixel: a lower row would cut what goes below the line, a "J"'s tail.
    const int altura = std::max(prvDefaultRowHeight, QFontMetrics(font()).height() + 3);
    // resizeSection makes the header emit sectionResized, which is connected to AlturaLinhaMudou.
    // The flag keeps these changes from being taken for a row dragged by the user.
    prvAjustandoAltura = true;
    QHeaderView* v = verticalHeader();
    v->setDefaultSectionSize(altura);
    // The default size serves rows added later; this pass brings existing rows that differ, such
    // as one just dragged, to the common height. With a 14 px font the floor is 17; with a 16 px
    // font it is 19, even if 17 was asked for.
    for (int i = 0; i < v->count(); ++i)
        if (v->sectionSize(i) != altura) v->resizeSection(i, altura);
    prvAjustandoAltura = false;
}

void TbzDBGrid::SetRowResize(bool v)
{
    prvRowResize = v;
    verticalHeader()->setSectionResizeMode(v ? QHeaderView::Interactive : QHeaderView::Fixed);
}

// A row dragged to a new height gives that height to every row.
void TbzDBGrid::AlturaLinhaMudou(int, int, int nova)
{
    // Accepts user drags alone. Dragging one row from 17 to 25 makes all rows 25; dragging it to
    // 10 with a 14 px font ends at 17 again, because AplicaAltura raises the value and resets the
    // dragged row.
    if (prvDestruindo || prvAjustandoAltura || nova <= 0 || nova == verticalHeader()->defaultSectionSize()) return;
    SetDefaultRowHeight(nova);
}

void TbzDBGrid::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    // The minimum height depends on the font, so it is worked out again after the base class has
    // taken the new one.
    if (e->type() == QEvent::FontChange) AplicaAltura();
}

// ---- sorting

void TbzDBGrid::TitleClick(int coluna)
{
    // A tag of -1 marks a title that does not respond: neither the sort state nor the signal is
    // touched.
    if (!model() || coluna < 0 || coluna >= model()->columnCount() || TagCampo(coluna) == -1) return;
    if (prvAllowSort) {
        FColumnIndex = coluna;
        // A different column, or the -1 left by the third click, starts a fresh cycle. Without
        // this reset, a new column would inherit the direction of the previous one.
        if (prvLastSortIndex == -1 || prvLastSortIndex != coluna) {
            prvSortCount = 0;
            LastSortType = stNone;
            prvLastSortIndex = coluna;
        }
        // Repeated clicks on one column run in threes. The first gives stAsc with count 1, the
        // second stDesc with count 1, the third stAsc with count 2, which hides the mark. The
        // third also sets the last index to -1, so the fourth click starts again as the first.
        switch (LastSortType) {
        case stNone: LastSortType = stAsc; ++prvSortCount; break;
        case stAsc: LastSortType = stDesc; break;
        case stDesc:
            LastSortType = stAsc;
            ++prvSortCount;
            prvLastSortIndex = -1;
            break;
        }
        horizontalHeader()->viewport()->update();
    }
    // Emitted even when sorting is not allowed. When it is, FColumnIndex and LastSortType already
    // hold the new state, so a handler can read them.
    emit OnTitleClick(coluna);
}

bool TbzDBGrid::DesenhaIndicadorOrdem(int coluna) const
{
    // The count reaches 2 on the third click of a cycle, and the title then goes back to Qt's
    // plain drawing although FColumnIndex still names the column.
    return prvAllowSort && prvShowSortIndicator && coluna == FColumnIndex && prvSortCount <= 1;
}

void TbzDBGrid::DesenhaTitulo(QPainter* p, const QRect& r, int coluna) const
{
    const QHeaderView* h = horizontalHeader();
    p->save();
    p->setClipRect(r);
    p->fillRect(r, h->palette().button());
    p->setPen(h->palette().color(QPalette::Dark));
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());

    const QFontMetrics fm(h->font());
    const int alturaTexto = fm.height();
    int xTexto;
    if (!prvImagelist.isEmpty()) {
        // An index outside the list draws no image, yet the text is still shifted, so the title
        // does not jump when an image appears.
        if (FImageIndex >= 0 && FImageIndex < prvImagelist.size()) {
            const QPixmap& img = prvImagelist[FImageIndex];
            const int faixa = alturaTexto + 4;
            p->drawPixmap(r.left() + 2, r.top() + (faixa - img.height()) / 2, img);
        }
        xTexto = r.left() + alturaTexto + 8;
    } else {
        const Qt::Alignment a = AlinhamentoHorizontal(
            model()->headerData(coluna, Qt::Horizontal, Qt::TextAlignmentRole), h->defaultAlignment());
        // The arrow is 10 px wide and 5 px high, whatever the font. For a left-aligned title
        // starting at x = 100 it spans 102 to 112 with its tip at 107: tip up for ascending, tip
        // down for descending. With a 14 px font the text then starts at 120.
        const int x0 = r.left() + ((a & Qt::AlignLeft) ? 2 : 5);
        const int topo = r.top() + 5, base = r.top() + 10;
        QPolygon tri;
        if (LastSortType == stAsc)
            tri << QPoint(x0, base) << QPoint(x0 + 10, base) << QPoint(x0 + 5, topo);
        else if (LastSortType == stDesc)
            tri << QPoint(x0, topo) << QPoint(x0 + 10, topo) << QPoint(x0 + 5, base);
        if (!tri.isEmpty()) {
            p->setPen(prvSortArrowColor);
            p->setBrush(prvSortArrowColor);
            p->drawPolygon(tri);
        }
        xTexto = r.left() + alturaTexto + 6;
    }
    p->setPen(h->palette().color(QPalette::ButtonText));
    p->setFont(h->font());
    p->drawText(QRect(xTexto, r.top() + 2, r.right() - xTexto, r.height() - 2),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                model()->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString());
    p->restore();
}

// ---- cells

QColor TbzDBGrid::Mistura(const QColor& primeira, const QColor& segunda)
{
    // Moves the first colour about 4% towards the second. For one channel, 0 mixed with 255 gives
    // 10, and 255 mixed with 0 gives 245, so text and background stay well apart when CoresCelula
    // swaps the arguments.
    const double f = 10.0 / 255.0;
    auto mix = [f](int a, int b) { return int(std::lround((1 - f) * a + f * b)); };
    return QColor(mix(primeira.red(), segunda.red()), mix(primeira.green(), segunda.green()),
                  mix(primeira.blue(), segunda.blue()));
}

void TbzDBGrid::CoresCelula(int linha, bool selecionada, QColor& fundo, QColor& texto) const
{
    const QPalette& pal = palette();
    fundo = pal.color(QPalette::Base);
    texto = pal.color(QPalette::Text);
    if (prvZebrine) {
        // Row 0 is a normal row and row 1 a striped one. Normal rows keep the palette colours
        // unless their own were set.
        if ((linha + 1) % 2 == 1) {
            if (prvZebrineNormalColor.isValid()) fundo = prvZebrineNormalColor;
            if (prvZebrineNormalFontColor.isValid()) texto = prvZebrineNormalFontColor;
        } else if (prvApplyStyleToZebrine && EstiloVisual) {
            fundo = Mistura(pal.color(QPalette::Button), pal.color(QPalette::ButtonText));
            texto = Mistura(pal.color(QPalette::ButtonText), pal.color(QPalette::Button));
        } else {
            fundo = prvZebrineColor;
            texto = prvZebrineFontColor.isValid() ? prvZebrineFontColor : pal.color(QPalette::Text);
        }
    }
    // Comes last so that the selection wins over the stripes.
    if (selecionada) {
        fundo = prvSelectedBrushColor.isValid() ? prvSelectedBrushColor : pal.color(QPalette::Highlight);
        texto = prvSelectedFontColor.isValid() ? prvSelectedFontColor : pal.color(QPalette::HighlightedText);
    }
}

QRect TbzDBGrid::RetanguloImagem(const QSize& imagem, const QRect& celula)
{
    // Also avoids the division by zero below.
    if (imagem.isEmpty()) return {};
    // The smaller ratio makes the whole image fit without distortion, and small images are
    // enlarged too. A 200 x 100 image in a 50 x 17 cell has ratios 0.25 and 0.17, so it becomes 34
    // x 17 and starts 8 px from the left edge.
    const double razao = std::min(double(celula.width()) / imagem.width(),
                                  double(celula.height()) / imagem.height());
    const int w = int(std::lround(imagem.width() * razao));
    const int h = int(std::lround(imagem.height() * razao));
    return QRect(celula.left() + (celula.width() - w) / 2, celula.top() + (celula.height() - h) / 2, w, h);
}

void TbzDBGrid::ApplyCellAttribute(const QModelIndex& campo, TCanvasCelula& canvas, QStyle::State estado)
{
    if (OnApplyCellAttribute) OnApplyCellAttribute(this, campo, canvas, estado);
}

void TbzDBGrid::DesenhaCelula(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice)
{
    const QRect r = opcao.rect;
    const QStyle::State estado = opcao.state;
    // The focused cell is painted as selected even if the selection model does not include it.
    const bool selecionada = estado & (QStyle::State_Selected | QStyle::State_HasFocus);
    const TTipoCampo tipo = TipoCampo(indice.column());
    const QPalette& pal = palette();

    p->save();
    p->setClipRect(r);
    TCanvasCelula canvas;
    canvas.Painter = p;
    canvas.Font = opcao.font;
    CoresCelula(indice.row(), selecionada, canvas.Brush, canvas.FontColor);
    // This first call may change the colours and font in the canvas before they are used. Anything
    // it paints inside the cell is covered by the fill that follows.
    if (OnDrawColumnCell) OnDrawColumnCell(this, r, indice, canvas, estado);

    p->fillRect(r, canvas.Brush);
    if (selecionada) {
        // Computed again so that colours set by the hook cannot hide the selection; a font it set
        // is kept.
        CoresCelula(indice.row(), true, canvas.Brush, canvas.FontColor);
        p->fillRect(r, canvas.Brush);
    } else {
        const QColor antes = canvas.Brush;
        // The attribute hook runs for unselected cells alone, and after the first fill. The
        // background is filled again just when the hook changed it.
        ApplyCellAttribute(indice, canvas, estado);
        if (canvas.Brush != antes) p->fillRect(r, canvas.Brush);
    }
    p->setFont(canvas.Font);
    p->setPen(canvas.FontColor);

    const QVariant valor = Valor(indice);
    const QVariant exibicao = indice.data(Qt::DisplayRole);
    // Image data has no useful text form, so a marker replaces it. The check looks at the
    // displayed value, not the stored one.
    QString texto = EhImagem(exibicao) ? QStringLiteral("(BLOB)") : exibicao.toString();
    const Qt::Alignment alinhamento =
        AlinhamentoHorizontal(indice.data(Qt::TextAlignmentRole), Qt::AlignLeft);
    const QRect area = r.adjusted(2, 2, -2, 0);
    auto escreve = [&](Qt::Alignment a) {
        p->drawText(area, a | Qt::AlignTop | Qt::TextSingleLine, texto);
    };

    switch (tipo) {
    case TTipoCampo::Memo:
        if (prvShowMemoText)
            p->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, valor.toString());
        else {
            texto = QStringLiteral("(MEMO)");
            escreve(Qt::AlignHCenter);
        }
        break;
    case TTipoCampo::Blob: {
        QImage img = prvShowImages ? LeImagem(valor) : QImage();
        if (!img.isNull()) {
            p->setRenderHint(QPainter::SmoothPixmapTransform);
            p->drawImage(RetanguloImagem(img.size(), r), img);
        } else {
            // Reached with images switched on when the data exists but cannot be decoded and the
            // model gives no text. A null value stays blank.
            if (texto.isEmpty() && !valor.isNull() && prvShowImages) texto = QStringLiteral("(BLOB)");
            escreve(Qt::AlignHCenter);
        }
        break;
    }
    case TTipoCampo::Booleano:
        if (prvShowBoolean) {
            // The box keeps the style's indicator size read in the constructor and is centred: a
            // 13 px box in a cell 40 px wide starts 13 px from its left edge.
            const QRect caixa(r.left() + (r.width() - prvCheckWidth) / 2,
                              r.top() + (r.height() - prvCheckHeight) / 2, prvCheckWidth, prvCheckHeight);
            const bool marcada = valor.toBool();
            if (prvFlatCheckBox == ckNone) {
                QStyleOptionButton o;
                o.rect = caixa;
                o.palette = pal;
                o.state = QStyle::State_Enabled | (marcada ? QStyle::State_On : QStyle::State_Off);
                style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, p, this);
            } else {
                p->fillRect(caixa, pal.color(QPalette::Base));
                const int borda = prvFlatCheckBox == ckBold ? 2 : 1;
                const QColor cor = prvFlatCheckBox == ckBold ? pal.color(QPalette::Text) : QColor(0x80, 0x80, 0x80);
                p->setPen(QPen(cor, borda));
                p->setBrush(Qt::NoBrush);
                // Insets the outline so that the stroke stays inside the box. For a 13 px box, a 1
                // px pen uses a rectangle 12 wide and covers pixels 0 to 12; a 2 px pen starts at
                // 1 with width 11, so its strokes cover 0 to 2 and 11 to 13.
                p->drawRect(caixa.adjusted(borda / 2, borda / 2, -(borda + 1) / 2, -(borda + 1) / 2));
                if (marcada) {
                    p->setPen(QPen(pal.color(QPalette::Text), 2));
                    p->setRenderHint(QPainter::Antialiasing);
                    const QRectF c = QRectF(caixa).adjusted(3, 3, -3, -3);
                    p->drawPolyline(QPolygonF() << QPointF(c.left(), c.center().y())
                                                << QPointF(c.left() + c.width() * 0.4, c.bottom())
                                                << QPointF(c.right(), c.top()));
                }
            }
        } else
            escreve(alinhamento);
        break;
    default:
        escreve(alinhamento);
        break;
    }

    if (prvCellStyle != csNone) {
        const QColor claro = pal.color(QPalette::Base), escuro = pal.color(QPalette::Dark);
        const QColor sup = prvCellStyle == csRaised ? claro : escuro;
        const QColor inf = prvCellStyle == csRaised ? escuro : claro;
        p->setPen(sup);
        p->drawLine(r.topLeft(), r.topRight());
        p->drawLine(r.topLeft(), r.bottomLeft());
        // The bottom and right edges come second, so they own the two corners shared with the top
        // and left edges. Swapping the colours is all that separates raised from lowered.
        p->setPen(inf);
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->drawLine(r.topRight(), r.bottomRight());
    }

    // Second call of the same hook, now on top of the finished cell. Handlers must expect to run
    // twice per cell when prvDefaultDrawing is set. Changes to the canvas come too late for the
    // text; just Brush is still read, by the focus rectangle.
    if (prvDefaultDrawing && OnDrawColumnCell) OnDrawColumnCell(this, r, indice, canvas, estado);

    if (EstiloVisual && (estado & QStyle::State_HasFocus)) {
        QStyleOptionFocusRect f;
        f.rect = r;
        f.palette = pal;
        f.backgroundColor = canvas.Brush;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p, this);
    }
    p->restore();
}

// ---- editing

bool TbzDBGrid::Editavel(const QModelIndex& indice) const
{
    // Combines the grid's read-only switch with the model's flag for that one cell. It is safe to
    // call without a model or with an invalid index.
    return !prvReadOnly && model() && indice.isValid() && (model()->flags(indice) & Qt::ItemIsEditable);
}

void TbzDBGrid::CellClick(const QModelIndex& indice)
{
    // Works together with ColEnter, which blocks editors on boolean cells: the click itself
    // changes the value. It applies just while booleans are drawn as boxes.
    if (indice.isValid() && prvShowBoolean && Editavel(indice) &&
        TipoCampo(indice.column()) == TTipoCampo::Booleano) {
        const QVariant v = Valor(indice);
        // True becomes false; false, null and values of another type become true.
        const bool novo = !(v.typeId() == QMetaType::Bool && v.toBool());
        bool gravou = false;
        try {
            gravou = model()->setData(indice, novo, Qt::EditRole);
        } catch (...) {
        }
        // An exception and a refused write end up here alike, and an empty value is then written.
        // This second write stands outside the try, so an exception from it reaches the caller.
        if (!gravou) model()->setData(indice, QVariant(), Qt::EditRole);
    }
    emit OnCellClick(indice);
}

void TbzDBGrid::currentChanged(const QModelIndex& atual, const QModelIndex& anterior)
{
    QTableView::currentChanged(atual, anterior);
    verticalHeader()->viewport()->update();
    // Moving between rows of one column does not raise ColEnter, so OnColEnter reports column
    // changes and not each cell move.
    if (atual.column() != prvColunaAtual) {
        prvColunaAtual = atual.column();
        ColEnter();
    }
}

void TbzDBGrid::ColEnter()
{
    const QModelIndex atual = currentIndex();
    if (Editavel(atual)) {
        const TTipoCampo tipo = TipoCampo(atual.column());
        // These three types never open an editor here: booleans are toggled by CellClick, while
        // images and memos are just displayed.
        const bool semEdicao = tipo == TTipoCampo::Booleano || tipo == TTipoCampo::Blob || tipo == TTipoCampo::Memo;
        setEditTriggers(semEdicao ? QAbstractItemView::NoEditTriggers : prvGatilhos);
        // A lookup cell opens its editor on entry and drops its list at once. The visibility test
        // prevents this while the grid is still being set up, for example from setModel. The combo
        // box is searched for among the viewport's children, where Qt places cell editors.
        if (tipo == TTipoCampo::Lookup && isVisible()) {
            edit(atual);
            for (QComboBox* lista : viewport()->findChildren<QComboBox*>())
                if (lista->isVisible()) lista->showPopup();
        }
    } else
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    emit OnColEnter();
}

// ---- mouse and the corner cell

bool TbzDBGrid::PodeSelecionarColunas() const
{
    // The corner exists for the user just when both headers are shown, and the chooser needs a
    // model to list columns from.
    return prvSelectColumns && model() && !horizontalHeader()->isHidden() && !verticalHeader()->isHidden();
}

void TbzDBGrid::SelecionaColunas()
{
    emit OnBeforeSelectColumns();
    auto* frm = new TbzColSelectFrm(this);
    // These must be set before exec(), because the dialog fills its list when it is first shown.
    // The visibility changes and OnAfterSelectColumns come from its done(), before exec() returns.
    frm->bzDBGrid = this;
    frm->DataSource = model();
    frm->ShowInvisibleColumns = prvShowAllColumns;
    frm->exec();
    delete frm;
}

bool TbzDBGrid::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == prvCanto) {
        if (evento->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton && PodeSelecionarColunas()) {
            SelecionaColunas();
            // Stops the press from reaching the corner button, whose normal action in QTableView
            // is to select all cells.
            return true;
        }
        if (evento->type() == QEvent::Paint && prvSelectColumns && !horizontalHeader()->isHidden() &&
            !verticalHeader()->isHidden()) {
            // The corner paints itself first; the chooser sign goes on top.
            static bool pintando = false;
            if (pintando) return false;
            pintando = true;
            // The cast reaches QObject's public event(), as the button's own override is
            // protected. A direct call also bypasses event filters; the flag covers a paint event
            // nested inside it.
            static_cast<QObject*>(prvCanto)->event(evento);
            pintando = false;
            QPainter p(prvCanto);
            const QRect r = prvCanto->rect();
            // Centres a triangle 7 px wide and 4 px high. In a corner of 12 x 21 its points are
            // (2,8), (8,8) and (5,11).
            const int x = r.left() + (r.width() - 7) / 2, y = r.top() + (r.height() - 4) / 2;
            QPolygon tri;
            tri << QPoint(x, y) << QPoint(x + 6, y) << QPoint(x + 3, y + 3);
            p.setPen(Qt::black);
            p.setBrush(Qt::black);
            p.drawPolygon(tri);
            return true;
        }
    }
    return QTableView::eventFilter(objeto, evento);
}

void TbzDBGrid::mouseReleaseEvent(QMouseEvent* e)
{
    // Goes out before the base class handles the release, so listeners get OnMouseUp ahead of the
    // click signal that leads to OnCellClick.
    emit OnMouseUp(e->button(), e->modifiers(), e->position().toPoint());
    QTableView::mouseReleaseEvent(e);
    // Brings the row header's resize mode back in line with prvRowResize, whatever ran during the
    // release.
    SetRowResize(prvRowResize);
}

void TbzDBGrid::startDrag(Qt::DropActions acoes)
{
    BeginDragActive = true;
    QTableView::startDrag(acoes);
}

// ---------------------------------------------------------------- column chooser

TbzColSelectFrm::TbzColSelectFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    IniciaRecursosControles();
    setWindowTitle(QStringLiteral("Selecionar Colunas"));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPointSize(font().pointSize());
    setFont(fonte);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* barra = new QToolBar(this);
    barra->setIconSize(QSize(16, 14));
    btnSelectAll = new QToolButton(barra);
    btnSelectAll->setIcon(QIcon(QStringLiteral(":/bz/MarcarTodas")));
    btnSelectAll->setToolTip(QStringLiteral("Marcar todas"));
    btnSelectNone = new QToolButton(barra);
    btnSelectNone->setIcon(QIcon(QStringLiteral(":/bz/DesmarcarTodas")));
    btnSelectNone->setToolTip(QStringLiteral("Descarcar todas"));
    barra->addWidget(btnSelectAll);
    barra->addWidget(btnSelectNone);
    ColList = new QListWidget(this);
    layout->addWidget(barra);
    layout->addWidget(ColList);
    // Must come before the move below, which centres the window using this size.
    resize(284, 261);
    connect(btnSelectAll, &QToolButton::clicked, this, &TbzColSelectFrm::MarcaTodas);
    connect(btnSelectNone, &QToolButton::clicked, this, &TbzColSelectFrm::DesmarcaTodas);
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TbzColSelectFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Loading waits until the first show because the caller sets the grid and the model after
    // construction. Showing the dialog again does not discard the user's ticks.
    if (!prvCarregada) CarregaLista();
}

void TbzColSelectFrm::CarregaLista()
{
    prvCarregada = true;
    ColList->clear();
    prvFields.clear();
    // Without a grid or a model the list stays empty.
    if (!bzDBGrid || !DataSource) return;
    // A hidden field is listed disabled and unticked.
    const auto acrescenta = [this](const QString& nome, int coluna, bool visivel) {
        // Creating the item with the list as parent appends it and gives the list its ownership.
        // The column is appended to prvFields in the same call, so row i of the list and
        // prvFields[i] must stay paired; done() relies on it.
        auto* item = new QListWidgetItem(nome, ColList);
        if (visivel) {
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The tick shows the present state in the grid, so a column hidden by an earlier
            // choice appears unticked but can be ticked again.
            item->setCheckState(bzDBGrid->isColumnHidden(coluna) ? Qt::Unchecked : Qt::Checked);
        } else {
            item->setFlags(Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        prvFields << coluna;
    };
    // The dataset adapter leaves hidden fields out of its columns; the list still
    // shows them, in field order, as the other models do.
    const auto* adaptador = qobject_cast<const ModeloDataSet*>(DataSource);
    if (adaptador && adaptador->DataSet()) {
        const TDataSet* ds = adaptador->DataSet();
        for (int i = 0; i < ds->FieldCount(); ++i) {
            const TField* f = ds->Fields(i);
            // A hidden field has no column in the adapter and is stored as -1, which done() skips.
            // With fields A, B and C, B hidden, the stored columns are 0, -1, 1 if hidden fields
            // are listed, and 0, 1 otherwise.
            const int c = f->Visible ? adaptador->ColunaDoCampo(f->FieldName()) : -1;
            if (c >= 0 || ShowInvisibleColumns) acrescenta(f->FieldName(), c, c >= 0);
        }
    } else {
        for (int c = 0; c < DataSource->columnCount(); ++c) {
            const bool visivel = bzDBGrid->CampoVisivel(c);
            // In other models a hidden field still has a real column number, so it is kept here
            // and not as -1.
            if (visivel || ShowInvisibleColumns) acrescenta(bzDBGrid->NomeCampo(c), c, visivel);
        }
    }
    if (ColList->count() > 0) ColList->setCurrentRow(0);
}

// A disabled item stands for a hidden field: the user cannot show it from here.
void TbzColSelectFrm::MarcaTodas()
{
    for (int i = 0; i < ColList->count(); ++i)
        if (ColList->item(i)->flags() & Qt::ItemIsEnabled) ColList->item(i)->setCheckState(Qt::Checked);
}

void TbzColSelectFrm::DesmarcaTodas()
{
    // Row 0 keeps its state. If it was ticked, one column remains chosen and done() can apply the
    // list.
    for (int i = 1; i < ColList->count(); ++i) ColList->item(i)->setCheckState(Qt::Unchecked);
}

void TbzColSelectFrm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Cleared before reject(), because that runs done(), which would otherwise apply the
        // ticks. Escape is therefore the way to discard them; closing by the title bar applies
        // them.
        prvUpdateColList = false;
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TbzColSelectFrm::done(int resultado)
{
    // Runs for every way of closing, as accept() and reject() both pass through here. The result
    // code plays no part in whether the ticks are applied.
    if (prvUpdateColList && bzDBGrid) {
        bool algum = false;
        for (int i = 0; i < ColList->count(); ++i)
            if (ColList->item(i)->checkState() == Qt::Checked) algum = true;
        // With nothing ticked the user is warned and the grid's columns stay as they were; the
        // dialog still closes.
        if (!algum)
            plat::seam().Mensagem({plat::TipoDialogo::Aviso, QString(),
                                   QStringLiteral("Não se pode ocultar todas as colunas!"), plat::mbOK, plat::mbOK});
        else
            for (int i = 0; i < ColList->count() && i < prvFields.size(); ++i)
                if (prvFields[i] >= 0)
                    bzDBGrid->setColumnHidden(prvFields[i], ColList->item(i)->checkState() != Qt::Checked);
    }
    prvUpdateColList = false;  // applied once, whatever closes it next
    // Emitted after the columns are updated, and also when Escape discarded the choice, so
    // listeners cannot take it as proof of a change.
    if (bzDBGrid) emit bzDBGrid->OnAfterSelectColumns();
    QDialog::done(resultado);
}
