#pragma once
#include <QDialog>
#include <QHeaderView>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

class QListWidget;
class QToolButton;
class QPainter;

// What the grid needs to know of a field, asked from the model's horizontal header
// data under these roles. The dataset adapter (ModeloDataSet) needs none of them:
// the grid reads its fields. Any other model that answers none of them still works:
// the field name is the column title and the kind is read from the value of the
// first row (bool: boolean; QByteArray, QImage, QPixmap: picture).
namespace PapelCampo {
inline constexpr int Nome = Qt::UserRole + 0x4C00;     // QString
inline constexpr int Tipo = Qt::UserRole + 0x4C01;     // int, a TTipoCampo
inline constexpr int Tag = Qt::UserRole + 0x4C02;      // int; -1 keeps the column out of sorting
inline constexpr int Visivel = Qt::UserRole + 0x4C03;  // bool; a hidden field is not offered to the user
} // namespace PapelCampo

enum class TTipoCampo { Texto = 0, Booleano = 1, Memo = 2, Blob = 3, Lookup = 4 };

// The brush and font with which one cell is about to be drawn. A window changes
// them in OnDrawColumnCell or OnApplyCellAttribute to colour a row or a field.
struct TCanvasCelula {
    QPainter* Painter = nullptr;
    QColor Brush;
    QColor FontColor;
    QFont Font;
};

class TbzDBGrid;

// Title row: draws the sort indicator of the grid's sorted column.
class TbzTitulos : public QHeaderView {
    Q_OBJECT
public:
    explicit TbzTitulos(TbzDBGrid* grade);
protected:
    void paintSection(QPainter* p, const QRect& r, int coluna) const override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    TbzDBGrid* prvGrade;
    bool prvIgnoraSoltura = false;
};

// Row indicator: a narrow column marking the current row.
class TbzIndicador : public QHeaderView {
    Q_OBJECT
public:
    explicit TbzIndicador(TbzDBGrid* grade);
protected:
    void paintSection(QPainter* p, const QRect& r, int linha) const override;
private:
    TbzDBGrid* prvGrade;
};

class TbzDBGrid : public QTableView {
    Q_OBJECT
public:
    enum TCellStyle { csRaised, csLowered, csNone };
    enum TFlatCheckBox { ckNone, ckNormal, ckBold };
    enum TSortType { stNone, stAsc, stDesc };

    explicit TbzDBGrid(QWidget* parent = nullptr);
    ~TbzDBGrid() override;

    void setModel(QAbstractItemModel* modelo) override;

    // Field facts of a model column (see PapelCampo).
    QString NomeCampo(int coluna) const;
    TTipoCampo TipoCampo(int coluna) const;
    int TagCampo(int coluna) const;
    bool CampoVisivel(int coluna) const;

    bool DefaultDrawing() const { return prvDefaultDrawing; }
    void SetDefaultDrawing(bool v) { prvDefaultDrawing = v; }
    TCellStyle CellStyle() const { return prvCellStyle; }
    void SetCellStyle(TCellStyle v) { prvCellStyle = v; }
    bool ShowImages() const { return prvShowImages; }
    void SetShowImages(bool v);
    bool ShowMemoText() const { return prvShowMemoText; }
    void SetShowMemoText(bool v);
    bool ShowBoolean() const { return prvShowBoolean; }
    void SetShowBoolean(bool v);
    bool ShowAllColumns() const { return prvShowAllColumns; }
    void SetShowAllColumns(bool v);
    bool Zebrine() const { return prvZebrine; }
    void SetZebrine(bool v);
    bool ApplyStyleToZebrine() const { return prvApplyStyleToZebrine; }
    void SetApplyStyleToZebrine(bool v);
    QColor ZebrineColor() const { return prvZebrineColor; }
    void SetZebrineColor(const QColor& c);
    QColor ZebrineFontColor() const { return prvZebrineFontColor; }
    void SetZebrineFontColor(const QColor& c);
    QColor ZebrineNormalColor() const { return prvZebrineNormalColor; }
    void SetZebrineNormalColor(const QColor& c);
    QColor ZebrineNormalFontColor() const { return prvZebrineNormalFontColor; }
    void SetZebrineNormalFontColor(const QColor& c);
    int DefaultRowHeight() const { return prvDefaultRowHeight; }
    void SetDefaultRowHeight(int altura);
    bool RowResize() const { return prvRowResize; }
    void SetRowResize(bool v);
    bool SelectColumns() const { return prvSelectColumns; }
    void SetSelectColumns(bool v);
    // Invalid colour: the palette's highlight colours.
    QColor SelectedBrushColor() const { return prvSelectedBrushColor; }
    void SetSelectedBrushColor(const QColor& c);
    QColor SelectedFontColor() const { return prvSelectedFontColor; }
    void SetSelectedFontColor(const QColor& c);
    TFlatCheckBox FlatCheckBox() const { return prvFlatCheckBox; }
    void SetFlatCheckBox(TFlatCheckBox v);
    // Empty list: the indicator is an arrow.
    const QList<QPixmap>& Imagelist() const { return prvImagelist; }
    void SetImagelist(const QList<QPixmap>& imagens);
    bool AllowSort() const { return prvAllowSort; }
    void SetAllowSort(bool v);
    QColor SortArrowColor() const { return prvSortArrowColor; }
    void SetSortArrowColor(const QColor& c);
    bool ShowSortIndicator() const { return prvShowSortIndicator; }
    void SetShowSortIndicator(bool v) { prvShowSortIndicator = v; }
    // In-place editing as a whole (the windows' read-only lists turn it off).
    bool ReadOnly() const { return prvReadOnly; }
    void SetReadOnly(bool v);

    // Whether a theme other than the plain one is active; the theme code sets it.
    static bool EstiloVisual;

    // Sort state, read by the windows in OnTitleClick to build their ORDER BY.
    TSortType LastSortType = stNone;
    int FColumnIndex = -1;
    int FImageIndex = -1;
    QString FLastAscDesc;
    bool BeginDragActive = false;

    // Read-only views of the running cycle (tests, windows that restore a sort).
    int LastSortIndex() const { return prvLastSortIndex; }
    int SortCount() const { return prvSortCount; }
    int GCheckWidth() const { return prvCheckWidth; }
    int GCheckHeight() const { return prvCheckHeight; }

    // Raised before a cell is drawn (the window may change brush and font) and, with
    // DefaultDrawing, once more after it was drawn.
    std::function<void(TbzDBGrid*, const QRect&, const QModelIndex&, TCanvasCelula&, QStyle::State)>
        OnDrawColumnCell;
    // Raised for cells neither selected nor titles, after the background is filled.
    std::function<void(TbzDBGrid*, const QModelIndex&, TCanvasCelula&, QStyle::State)>
        OnApplyCellAttribute;

    // One step of the title-click cycle on a column, as a click on its title.
    void TitleClick(int coluna);
    // Opens the column chooser as a press on the corner cell does.
    void SelecionaColunas();

    static QVariant Valor(const QModelIndex& indice);

    // Picture placement: scaled to fit keeping proportions, centred.
    static QRect RetanguloImagem(const QSize& imagem, const QRect& celula);
    // The even-row colours blended from a theme's button colours.
    static QColor Mistura(const QColor& primeira, const QColor& segunda);

    // Colours a data cell starts with, before the window's events.
    void CoresCelula(int linha, bool selecionada, QColor& fundo, QColor& texto) const;
    void DesenhaCelula(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice);
    void DesenhaTitulo(QPainter* p, const QRect& r, int coluna) const;
    bool DesenhaIndicadorOrdem(int coluna) const;

signals:
    void OnTitleClick(int coluna);
    void OnCellClick(const QModelIndex& indice);
    void OnColEnter();
    void OnBeforeSelectColumns();
    void OnAfterSelectColumns();
    void OnMouseUp(Qt::MouseButton botao, Qt::KeyboardModifiers modificadores, const QPoint& pos);

protected:
    virtual void ApplyCellAttribute(const QModelIndex& campo, TCanvasCelula& canvas, QStyle::State estado);
    virtual void CellClick(const QModelIndex& indice);
    virtual void ColEnter();

    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void startDrag(Qt::DropActions acoes) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;

private:
    friend class TbzTitulos;
    bool Editavel(const QModelIndex& indice) const;
    void AplicaAltura();
    void AlturaLinhaMudou(int linha, int antiga, int nova);
    void ReiniciaCiclo();
    bool PodeSelecionarColunas() const;

    bool prvDefaultDrawing = true;
    TCellStyle prvCellStyle = csNone;
    bool prvShowImages = true;
    bool prvShowMemoText = true;
    bool prvShowBoolean = true;
    bool prvShowAllColumns = true;
    bool prvZebrine = false;
    bool prvApplyStyleToZebrine = true;
    QColor prvZebrineColor;
    QColor prvZebrineFontColor;
    QColor prvZebrineNormalColor;
    QColor prvZebrineNormalFontColor;
    int prvDefaultRowHeight = 17;
    bool prvRowResize = false;
    bool prvSelectColumns = false;
    QColor prvSelectedBrushColor;
    QColor prvSelectedFontColor;
    TFlatCheckBox prvFlatCheckBox = ckNone;
    QList<QPixmap> prvImagelist;
    bool prvAllowSort = true;
    QColor prvSortArrowColor = Qt::black;
    bool prvShowSortIndicator = true;
    bool prvReadOnly = false;

    int prvLastSortIndex = -1;
    int prvSortCount = 0;
    int prvCheckWidth = 13;
    int prvCheckHeight = 13;
    bool prvDestruindo = false;
    bool prvAjustandoAltura = false;
    int prvColunaAtual = -1;
    QAbstractItemView::EditTriggers prvGatilhos;
    QPointer<QWidget> prvCanto;
    QMetaObject::Connection prvConexaoColunas;
};

// The column chooser opened from the grid's corner cell.
class TbzColSelectFrm : public QDialog {
    Q_OBJECT
public:
    explicit TbzColSelectFrm(QWidget* parent = nullptr);

    TbzDBGrid* bzDBGrid = nullptr;
    QAbstractItemModel* DataSource = nullptr;
    bool ShowInvisibleColumns = false;

    QListWidget* ColList;
    QToolButton* btnSelectAll;
    QToolButton* btnSelectNone;

    // Model column of each listed item, in list order; -1 for a hidden field of the
    // dataset adapter, which has no column.
    const QList<int>& Campos() const { return prvFields; }

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void CarregaLista();
    void MarcaTodas();
    void DesmarcaTodas();
    bool prvUpdateColList = true;
    bool prvCarregada = false;
    QList<int> prvFields;
};
