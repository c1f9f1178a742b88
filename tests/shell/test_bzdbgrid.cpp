/*
 * Checks the grid over two kinds of model: a standard item model filled by Fixture, and the
 * adapter over a TDataSet. Clicks are aimed at header sections and cell rectangles, and the
 * outcome is read from the grid's sort state, the model's values or the colour of a captured
 * pixel. The column chooser is handed its grid and model before it is shown, since showing it
 * fills its list, and closing it applies the ticks. Messages to the user are collected by the test
 * seam and compared there instead of appearing on screen.
 */
#include "shell/controles/bzdbgrid.h"
#include "core/dados/modelodataset.h"
#include "testutil.h"
#include <algorithm>
#include <QBuffer>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

namespace {

// Name, admission, active (boolean) and notes; three rows.
struct Fixture {
    // Declared before the grid so that it is destroyed after it, as the grid keeps using the model
    // it was given.
    QStandardItemModel modelo{0, 4};
    TbzDBGrid grade;

    Fixture()
    {
        const QStringList titulos = {"NOME", "ADMISSAO", "ATIVO", "OBS"};
        for (int c = 0; c < titulos.size(); ++c) modelo.setHeaderData(c, Qt::Horizontal, titulos[c]);
        const char* nomes[] = {"Ana", "Bruno", "Carla", "Davi", "Edna", "Fábio"};
        // Six rows, with the boolean true in rows 0, 2 and 4 and false in the others; later tests
        // count on row 1 starting false.
        for (int r = 0; r < 6; ++r) {
            QList<QStandardItem*> linha;
            linha << new QStandardItem(QString::fromUtf8(nomes[r])) << new QStandardItem("01/02/2020");
            auto* ativo = new QStandardItem;
            // Stored as a real bool in the edit role, which is where the toggle tests read it
            // back.
            ativo->setData(r % 2 == 0, Qt::EditRole);
            linha << ativo << new QStandardItem(QString());
            modelo.appendRow(linha);
        }
        // Cells are clicked and their pixels read in the viewport, so it must be big enough to
        // show the six rows and four columns.
        grade.resize(640, 200);
        grade.setModel(&modelo);
    }

    void ClicaTitulo(int coluna)
    {
        QHeaderView* h = grade.horizontalHeader();
        // The middle of the section, because a press near its edge would start a column resize
        // instead of a title click.
        const QPoint p(h->sectionViewportPosition(coluna) + h->sectionSize(coluna) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    }

    QColor CorCelula(int linha, int coluna)
    {
        const QRect r = grade.visualRect(modelo.index(linha, coluna));
        const QImage img = grade.viewport()->grab().toImage();
        // Samples near the bottom right corner, 2 px in, to stay off the grid line on the last
        // pixel and away from short text at the left. The capture repaints the viewport, so no
        // pending update has to be awaited.
        return img.pixelColor(r.right() - 2, r.bottom() - 2);
    }
};

// What a title click handler sees while the event is running, copied there so that later clicks
// cannot change it.
struct Passo {
    TbzDBGrid::TSortType tipo;
    int contagem;
    bool indicador;
};

} // namespace

TEST(TbzDBGrid, TitleClickCycleUpdatesStateBeforeTheEvent)
{
    Fixture f;
    f.grade.show();
    std::vector<Passo> vistos;
    // The state is read inside the handler: had the grid updated it after emitting, the first
    // entry would not yet show stAsc with a count of 1.
    QObject::connect(&f.grade, &TbzDBGrid::OnTitleClick, [&](int coluna) {
        EXPECT_EQ(f.grade.FColumnIndex, coluna);
        vistos.push_back({f.grade.LastSortType, f.grade.SortCount(), f.grade.DesenhaIndicadorOrdem(coluna)});
    });
    for (int i = 0; i < 5; ++i) f.ClicaTitulo(1);

    // The cycle has three steps. The third click reports stAsc like the first and differs by its
    // count of 2 and the missing indicator; the fourth matches the first again, which is why five
    // clicks are made.
    const std::vector<Passo> esperado = {{TbzDBGrid::stAsc, 1, true},
                                         {TbzDBGrid::stDesc, 1, true},
                                         {TbzDBGrid::stAsc, 2, false},
                                         {TbzDBGrid::stAsc, 1, true},
                                         {TbzDBGrid::stDesc, 1, true}};
    ASSERT_EQ(vistos.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(vistos[i].tipo, esperado[i].tipo) << "click " << i + 1;
        EXPECT_EQ(vistos[i].contagem, esperado[i].contagem) << "click " << i + 1;
        EXPECT_EQ(vistos[i].indicador, esperado[i].indicador) << "click " << i + 1;
    }

    // Another column starts a new cycle; the grid never reorders the rows.
    f.ClicaTitulo(0);
    EXPECT_EQ(f.grade.LastSortType, TbzDBGrid::stAsc);
    EXPECT_EQ(f.grade.FColumnIndex, 0);
    EXPECT_EQ(f.grade.SortCount(), 1);
    EXPECT_EQ(f.modelo.index(0, 0).data().toString(), "Ana");
    EXPECT_EQ(f.modelo.index(5, 0).data().toString(), QString::fromUtf8("Fábio"));

    // Turning sorting off also forgets the sorted column, so no stale indicator is left behind.
    f.grade.SetAllowSort(false);
    EXPECT_EQ(f.grade.LastSortType, TbzDBGrid::stNone);
    EXPECT_EQ(f.grade.FColumnIndex, -1);
}

TEST(TbzDBGrid, ColumnTaggedOutOfSortingIgnoresTitleClicks)
{
    Fixture f;
    // Tagged after the model was attached, so the grid has to honour the tag without another
    // setModel.
    f.modelo.setHeaderData(2, Qt::Horizontal, -1, PapelCampo::Tag);
    f.grade.show();
    int eventos = 0;
    QObject::connect(&f.grade, &TbzDBGrid::OnTitleClick, [&](int) { ++eventos; });
    f.ClicaTitulo(0);
    f.ClicaTitulo(2);
    EXPECT_EQ(eventos, 1);
    // The ignored click also leaves the sort state alone: it still belongs to column 0.
    EXPECT_EQ(f.grade.FColumnIndex, 0);
    EXPECT_EQ(f.grade.LastSortType, TbzDBGrid::stAsc);
}

TEST(TbzDBGrid, DoubleClickOnTitleIsOneClickOnly)
{
    Fixture f;
    f.grade.show();
    int eventos = 0;
    QObject::connect(&f.grade, &TbzDBGrid::OnTitleClick, [&](int) { ++eventos; });
    QHeaderView* h = f.grade.horizontalHeader();
    const QPoint p(h->sectionViewportPosition(0) + 10, h->height() / 2);
    // What the window system sends for a double click.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    // The double click event stands in place of the second press, so the sequence is press,
    // release, double click, release, and one title event must come of it.
    QMouseEvent duplo(QEvent::MouseButtonDblClick, p, h->viewport()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &duplo);
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(eventos, 1);
}

TEST(TbzDBGrid, ZebraStripesOddAndEvenRecords)
{
    Fixture f;
    f.grade.SetZebrine(true);
    // Fixed here so that the result does not depend on the system palette.
    f.grade.SetZebrineNormalColor(QColor(255, 255, 255));
    f.grade.show();
    f.grade.clearSelection();
    // Without a current or selected cell no selection colour can cover the stripes.
    f.grade.setCurrentIndex(QModelIndex());
    for (int linha = 0; linha < 6; ++linha) {
        // Records count from 1 and rows from 0, so row 0 is the first, odd record and has the
        // normal colour. The stripe colour is not set by the test: it is the grid's default.
        const QColor esperada = linha % 2 == 0 ? QColor(255, 255, 255) : QColor(248, 248, 255);
        EXPECT_EQ(f.CorCelula(linha, 1), esperada) << "row " << linha + 1;
    }
}

TEST(TbzDBGrid, CellColourHookColoursOneRow)
{
    Fixture f;
    f.grade.SetZebrine(true);
    f.grade.show();
    f.grade.clearSelection();
    f.grade.setCurrentIndex(QModelIndex());
    f.grade.OnApplyCellAttribute = [](TbzDBGrid*, const QModelIndex& campo, TCanvasCelula& c, QStyle::State) {
        // The name is read from column 0 of the same row whichever cell is being drawn, which is
        // how one condition colours the full width.
        if (campo.siblingAtColumn(0).data().toString() == "Carla") {
            c.Brush = QColor(255, 0, 0);
            c.FontColor = Qt::white;
        }
    };
    f.grade.viewport()->update();
    for (int coluna = 0; coluna < 4; ++coluna) EXPECT_EQ(f.CorCelula(2, coluna), QColor(255, 0, 0)) << coluna;
    EXPECT_NE(f.CorCelula(1, 1), QColor(255, 0, 0));
    EXPECT_NE(f.CorCelula(3, 1), QColor(255, 0, 0));

    // A selected cell keeps the selection colours.
    f.grade.SetSelectedBrushColor(QColor(0, 0, 128));
    // Selection goes by cell: (2, 1) takes the selection colour over the hook's red while its
    // neighbour (2, 0) stays red.
    f.grade.setCurrentIndex(f.modelo.index(2, 1));
    EXPECT_EQ(f.CorCelula(2, 1), QColor(0, 0, 128));
    EXPECT_EQ(f.CorCelula(2, 0), QColor(255, 0, 0));
}

TEST(TbzDBGrid, BooleanCellTogglesOnlyWhenEditable)
{
    Fixture f;
    f.grade.show();
    const QModelIndex celula = f.modelo.index(1, 2);
    ASSERT_FALSE(celula.data(Qt::EditRole).toBool());
    // The rectangle is asked for at each click, so the position stays right if the layout changes
    // between clicks.
    auto clica = [&] { QTest::mouseClick(f.grade.viewport(), Qt::LeftButton, {}, f.grade.visualRect(celula).center()); };

    clica();
    EXPECT_TRUE(celula.data(Qt::EditRole).toBool());
    EXPECT_EQ(f.grade.editTriggers(), QAbstractItemView::NoEditTriggers);  // no in-place editor on it
    clica();
    EXPECT_FALSE(celula.data(Qt::EditRole).toBool());

    // Moving to a text column brings the in-place editor back; the triggers follow the current
    // cell.
    f.grade.setCurrentIndex(f.modelo.index(1, 0));
    EXPECT_NE(f.grade.editTriggers(), QAbstractItemView::NoEditTriggers);

    f.grade.SetReadOnly(true);
    // The value was left false by the second toggle, so a click that got through would show as
    // true.
    clica();
    EXPECT_FALSE(celula.data(Qt::EditRole).toBool());

    // A null value counts as false.
    f.grade.SetReadOnly(false);
    f.modelo.setData(celula, QVariant(), Qt::EditRole);
    clica();
    EXPECT_TRUE(celula.data(Qt::EditRole).toBool());
}

TEST(TbzDBGrid, PictureScaledToCellKeepingProportions)
{
    // Height is the tighter limit: 17/200 of 400x200 is 34x17, centred at x = (100 - 34) / 2 = 33.
    EXPECT_EQ(TbzDBGrid::RetanguloImagem(QSize(400, 200), QRect(0, 0, 100, 17)), QRect(33, 0, 34, 17));
    // Half of 10x40 is 5x20. The spare width of 95 halves to 47 in whole numbers, and with the
    // cell's left edge of 5 that gives x = 52.
    EXPECT_EQ(TbzDBGrid::RetanguloImagem(QSize(10, 40), QRect(5, 5, 100, 20)), QRect(52, 5, 5, 20));
    // A picture without size gives an empty rectangle, not a division by zero.
    EXPECT_TRUE(TbzDBGrid::RetanguloImagem(QSize(0, 0), QRect(0, 0, 10, 10)).isEmpty());
}

// A row holds its text whole, what goes below the line too (the tail of a "J"):
// the text stands 2 px below the row's top and the grid line takes the last pixel.
TEST(TbzDBGrid, LinhaCabeOTextoInteiro)
{
    Fixture f;
    // Two pixels above the text plus one for the grid line. A lambda, so that it follows the font
    // set further down.
    const auto minima = [&] { return f.grade.fontMetrics().height() + 3; };
    EXPECT_EQ(f.grade.verticalHeader()->sectionSize(3), std::max(17, minima()));
    QFont grande = f.grade.font();
    grande.setPointSize(20);
    f.grade.setFont(grande);
    // The checks below expect the text's minimum by itself, which holds only if the larger font
    // needs more than the usual 17.
    ASSERT_GT(minima(), 17);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.grade.verticalHeader()->sectionSize(i), minima());
    // Neither asked for nor dragged lower than that.
    f.grade.SetDefaultRowHeight(12);
    EXPECT_EQ(f.grade.verticalHeader()->sectionSize(2), minima());
    f.grade.SetRowResize(true);
    // Resizing one section in code stands for the user's drag. The 14 is raised to the minimum,
    // and the other rows are expected to match.
    f.grade.verticalHeader()->resizeSection(1, 14);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.grade.verticalHeader()->sectionSize(i), minima());
}

TEST(TbzDBGrid, DraggedRowHeightAppliesToEveryRow)
{
    Fixture f;
    EXPECT_EQ(f.grade.verticalHeader()->sectionSize(3), std::max(17, f.grade.fontMetrics().height() + 3));
    f.grade.SetRowResize(true);
    // 25 has to exceed the font's height plus 3, or the rows would be held at that minimum
    // instead.
    f.grade.verticalHeader()->resizeSection(1, 25);
    EXPECT_EQ(f.grade.DefaultRowHeight(), 25);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.grade.verticalHeader()->sectionSize(i), 25);
}

TEST(TbzDBGrid, ChooserRefusesToHideEveryColumn)
{
    Fixture f;
    int depois = 0;
    QObject::connect(&f.grade, &TbzDBGrid::OnAfterSelectColumns, [&] { ++depois; });
    TbzColSelectFrm frm;
    frm.bzDBGrid = &f.grade;
    frm.DataSource = &f.modelo;
    frm.show();
    ASSERT_EQ(frm.ColList->count(), 4);
    EXPECT_EQ(frm.ColList->item(0)->text(), "NOME");
    for (int i = 0; i < 4; ++i) frm.ColList->item(i)->setCheckState(Qt::Unchecked);
    // Closing is what applies the ticks. With none left the choice is refused as a whole and the
    // columns stay as they were.
    frm.close();

    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8("Não se pode ocultar todas as colunas!")});
    for (int c = 0; c < 4; ++c) EXPECT_FALSE(f.grade.isColumnHidden(c));
    // The event after the choice comes even when the choice was refused.
    EXPECT_EQ(depois, 1);
}

TEST(TbzDBGrid, ChooserUntickAllKeepsTheFirstColumn)
{
    Fixture f;
    TbzColSelectFrm frm;
    frm.bzDBGrid = &f.grade;
    frm.DataSource = &f.modelo;
    frm.show();
    // Unlike unticking the items by hand, this button leaves the first one ticked, so closing is
    // accepted without a message.
    frm.btnSelectNone->click();
    frm.close();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    EXPECT_FALSE(f.grade.isColumnHidden(0));
    for (int c = 1; c < 4; ++c) EXPECT_TRUE(f.grade.isColumnHidden(c));
}

TEST(TbzDBGrid, ChooserListsHiddenFieldsDisabledAndEscCancels)
{
    Fixture f;
    f.modelo.setHeaderData(3, Qt::Horizontal, false, PapelCampo::Visivel);
    // Attached again so that the grid reads the visibility flag, which was set after the fixture's
    // first setModel.
    f.grade.setModel(&f.modelo);
    EXPECT_TRUE(f.grade.isColumnHidden(3));

    TbzColSelectFrm frm;
    frm.bzDBGrid = &f.grade;
    frm.DataSource = &f.modelo;
    frm.ShowInvisibleColumns = true;
    frm.show();
    ASSERT_EQ(frm.ColList->count(), 4);
    EXPECT_FALSE(frm.ColList->item(3)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(frm.ColList->item(3)->checkState(), Qt::Unchecked);
    frm.ColList->item(1)->setCheckState(Qt::Unchecked);
    // Escape drops the untick made just above: the form closes and column 1 stays visible.
    QTest::keyClick(frm.ColList, Qt::Key_Escape);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_FALSE(f.grade.isColumnHidden(1));

    TbzColSelectFrm semOcultos;
    semOcultos.bzDBGrid = &f.grade;
    semOcultos.DataSource = &f.modelo;
    semOcultos.show();
    EXPECT_EQ(semOcultos.ColList->count(), 3);
    semOcultos.reject();
}

TEST(TbzDBGrid, CornerCellOpensChooserWithItsEvents)
{
    Fixture f;
    f.grade.SetSelectColumns(true);
    f.grade.show();
    QStringList ordem;
    QObject::connect(&f.grade, &TbzDBGrid::OnBeforeSelectColumns, [&] { ordem << "antes"; });
    QObject::connect(&f.grade, &TbzDBGrid::OnAfterSelectColumns, [&] { ordem << "depois"; });
    // The click on the corner does not return until the chooser is closed, so the steps that work
    // it are queued beforehand and run in the chooser's own event loop.
    QTimer::singleShot(0, [&] {
        auto* frm = f.grade.findChild<TbzColSelectFrm*>();
        ASSERT_NE(frm, nullptr);
        EXPECT_EQ(frm->windowTitle(), "Selecionar Colunas");
        frm->ColList->item(1)->setCheckState(Qt::Unchecked);
        frm->close();
    });
    // The table view's corner cell is a button, found here by its base class because Qt gives no
    // accessor for it.
    auto* canto = f.grade.findChild<QAbstractButton*>();
    ASSERT_NE(canto, nullptr);
    QTest::mouseClick(canto, Qt::LeftButton);
    EXPECT_EQ(ordem, (QStringList{"antes", "depois"}));
    EXPECT_TRUE(f.grade.isColumnHidden(1));
    // The chooser is a child of the grid while open and must be gone afterwards, or each opening
    // would leave one more behind.
    EXPECT_EQ(f.grade.findChild<TbzColSelectFrm*>(), nullptr);
}

// Over the dataset adapter the grid works on the stored values: a boolean field
// toggles in the data set, a binary field is drawn as the picture it holds.
TEST(TbzDBGrid, OverTheDatasetAdapter)
{
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 0));
    QByteArray png;
    // The buffer writes into png, which then holds the encoded bytes that go into the binary
    // field.
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");

    TDataSet ds;
    ds.AddField("NOME", ftString, 40);
    ds.AddField("ATIVO", ftBoolean);
    ds.AddField("FOTO", ftBlob);
    ds.AddField("CODIGO", ftInteger)->Tag = -1;
    ds.CreateDataSet();
    ds.AppendRecord({"Ana", true, png, 1});
    ds.AppendRecord({"Bruno", QVariant(), QVariant(), 2});
    ModeloDataSet modelo(&ds);
    modelo.Editavel = true;

    TbzDBGrid grade;
    grade.resize(500, 200);
    grade.setModel(&modelo);
    grade.SetDefaultRowHeight(24);
    grade.show();
    EXPECT_EQ(grade.TipoCampo(1), TTipoCampo::Booleano);
    EXPECT_EQ(grade.TipoCampo(2), TTipoCampo::Blob);
    EXPECT_EQ(grade.NomeCampo(3), "CODIGO");

    const QRect foto = grade.visualRect(modelo.index(0, 2));
    // The capture is judged at the middle of the cell, where the centred picture has to lie
    // whatever its scaled size.
    EXPECT_EQ(grade.viewport()->grab().toImage().pixelColor(foto.center()), QColor(0, 128, 0));

    auto clica = [&](int linha) {
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(modelo.index(linha, 1)).center());
    };
    clica(0);
    // Read from the data set itself, not through the model, to show that the click reached the
    // stored record.
    EXPECT_EQ(ds.ValorEm(0, 1), QVariant(false));
    clica(1);
    // Bruno's field was null, which counts as false, so one click makes it true.
    EXPECT_EQ(ds.ValorEm(1, 1), QVariant(true));

    int eventos = 0;
    QObject::connect(&grade, &TbzDBGrid::OnTitleClick, [&](int) { ++eventos; });
    // The column's field carries the tag -1, so even a direct call raises no event.
    grade.TitleClick(3);
    EXPECT_EQ(eventos, 0);
}

// The adapter gives hidden fields no column; the chooser still lists them, in field
// order, disabled, and applies the ticks to the columns of the others.
TEST(TbzDBGrid, ChooserOverTheDatasetAdapterListsHiddenFields)
{
    TDataSet ds;
    ds.AddField("CODIGO", ftInteger)->Visible = false;
    ds.AddField("NOME", ftString, 40);
    ds.AddField("ATIVO", ftBoolean);
    ds.CreateDataSet();
    ds.AppendRecord({1, "Ana", true});
    ModeloDataSet modelo(&ds);
    TbzDBGrid grade;
    grade.setModel(&modelo);
    // Three fields but two columns: from here on, field positions and column numbers differ by
    // one.
    ASSERT_EQ(modelo.columnCount(), 2);

    TbzColSelectFrm frm;
    frm.bzDBGrid = &grade;
    frm.DataSource = &modelo;
    frm.ShowInvisibleColumns = true;
    frm.show();
    ASSERT_EQ(frm.ColList->count(), 3);
    EXPECT_EQ(frm.ColList->item(0)->text(), "CODIGO");
    EXPECT_FALSE(frm.ColList->item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(frm.ColList->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(frm.ColList->item(2)->text(), "ATIVO");
    EXPECT_EQ(frm.ColList->item(2)->checkState(), Qt::Checked);
    // Maps each list item to its model column: CODIGO has none and gets -1, NOME is 0 and ATIVO is
    // 1. Unticking item 2 therefore hides column 1.
    EXPECT_EQ(frm.Campos(), (QList<int>{-1, 0, 1}));
    frm.ColList->item(2)->setCheckState(Qt::Unchecked);
    frm.close();
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty());
    EXPECT_FALSE(grade.isColumnHidden(0));
    EXPECT_TRUE(grade.isColumnHidden(1));

    TbzColSelectFrm semOcultos;
    semOcultos.bzDBGrid = &grade;
    semOcultos.DataSource = &modelo;
    semOcultos.show();
    ASSERT_EQ(semOcultos.ColList->count(), 2);
    EXPECT_EQ(semOcultos.ColList->item(0)->text(), "NOME");
    // A new chooser starts from the grid's present state, so ATIVO, hidden by the first one, comes
    // up unticked. Here the hidden field is not listed, and NOME moves to item 0.
    EXPECT_EQ(semOcultos.ColList->item(1)->checkState(), Qt::Unchecked);
    semOcultos.ColList->item(0)->setCheckState(Qt::Unchecked);
    semOcultos.close();   // nothing ticked: refused
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{QString::fromUtf8("Não se pode ocultar todas as colunas!")});
    EXPECT_FALSE(grade.isColumnHidden(0));
}
