/*
 * Builds one window holding a grid, a colour legend and six typed edits, types into the edits as a
 * user would, then checks the resulting texts and a few pixels of the grid. The window has to be
 * active before any typing, because the edits complete their text when focus leaves them. Sorting,
 * selection and focus are settled before the window is grabbed and saved as a PNG. The colour
 * checks then read a second grab, taken from the grid's viewport alone, so their coordinates match
 * those of visualRect.
 */
#include "shell/controles/bsedit.h"
#include "shell/controles/bzbutton.h"
#include "shell/controles/bzdbgrid.h"
#include "testutil.h"
#include <QBuffer>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>

namespace {

// Returns the bytes of a PNG: a head and shoulders in the given colour on light grey, 60 by 60.
// The head spans x 18 to 42 and y 6 to 30, and the pixel check at the end of the test depends on
// finding this solid colour there.
QByteArray Retrato(const QColor& cor)
{
    QImage img(60, 60, QImage::Format_ARGB32);
    img.fill(QColor(235, 235, 235));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawEllipse(QRectF(18, 6, 24, 24));
    p.drawRoundedRect(QRectF(8, 32, 44, 30), 12, 12);
    // Painting must be finished before the image is read back for saving.
    p.end();
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return png;
}

} // namespace

// The controls as a user sees them: a striped list with a check-box and a picture
// column, rows coloured by state with their legend, and the typed edits.
TEST(Galeria, ScreenshotOfTheControls)
{
    QWidget janela;
    janela.setWindowTitle("Controles");
    janela.resize(720, 430);
    auto* raiz = new QVBoxLayout(&janela);

    QStandardItemModel modelo(0, 5);
    const QStringList titulos = {"Nome", QString::fromUtf8("Admissão"), "Ativo", "Foto", QString::fromUtf8("Situação")};
    for (int c = 0; c < titulos.size(); ++c) modelo.setHeaderData(c, Qt::Horizontal, titulos[c]);
    struct Linha { const char* nome; const char* data; bool ativo; QColor cor; const char* situacao; };
    const Linha linhas[] = {
        {"Ana Beatriz Souza", "02/01/2019", true, QColor(70, 110, 170), "Digitado"},
        {"Bruno Carvalho", "15/03/2020", true, QColor(170, 90, 60), "Importado"},
        {"Carla Mendes", "01/07/2018", false, QColor(90, 140, 80), "Desativado"},
        {"Davi Oliveira", "10/10/2016", true, QColor(120, 80, 150), "Demitido"},
        {"Edna Pereira", "20/05/2021", true, QColor(60, 130, 140), "Digitado"},
        {"Fábio Lima", "03/02/2022", false, QColor(150, 130, 60), "Digitado"},
    };
    for (const Linha& l : linhas) {
        auto* ativo = new QStandardItem;
        // The value goes in as a bool and the picture below as a QByteArray, not as text, so the
        // grid receives typed data to draw from.
        ativo->setData(l.ativo, Qt::EditRole);
        auto* foto = new QStandardItem;
        foto->setData(Retrato(l.cor), Qt::EditRole);
        modelo.appendRow({new QStandardItem(QString::fromUtf8(l.nome)), new QStandardItem(l.data), ativo, foto,
                          new QStandardItem(l.situacao)});
    }

    auto* grade = new TbzDBGrid(&janela);
    grade->setModel(&modelo);
    grade->SetZebrine(true);
    grade->SetSelectColumns(true);
    grade->SetDefaultRowHeight(34);
    grade->setColumnWidth(0, 200);
    grade->setColumnWidth(1, 100);
    grade->setColumnWidth(2, 60);
    grade->setColumnWidth(3, 70);
    grade->setColumnWidth(4, 120);
    const QColor azulCeu(166, 202, 240), amarelo(255, 255, 0), vermelho(255, 0, 0), prata(192, 192, 192);
    // Runs for a cell about to be painted and looks up column 4 of the same row, so one state
    // colours the whole row. The strings must match those in the table above exactly. A "Digitado"
    // row matches no branch and keeps the colours the grid had already chosen, stripes included.
    grade->OnApplyCellAttribute = [&](TbzDBGrid*, const QModelIndex& campo, TCanvasCelula& c, QStyle::State) {
        const QString s = campo.siblingAtColumn(4).data().toString();
        if (s == "Importado") c.Brush = amarelo;
        else if (s == "Desativado") { c.Brush = vermelho; c.FontColor = Qt::white; }
        else if (s == "Demitido") { c.Brush = prata; c.FontColor = Qt::blue; }
    };
    raiz->addWidget(grade, 1);

    auto* legenda = new QHBoxLayout;
    const std::pair<QColor, const char*> itens[] = {
        {azulCeu, "Digitado"}, {amarelo, "Importado"}, {vermelho, "Desativado"}, {prata, "Demitido"}};
    for (const auto& [cor, texto] : itens) {
        auto* b = new TbzButton(&janela);
        b->setFixedSize(20, 14);
        b->SetButtonStyle(TbzCustomButton::stNone);
        b->SetColor(cor);
        legenda->addWidget(b);
        legenda->addWidget(new QLabel(texto, &janela));
        legenda->addSpacing(12);
    }
    legenda->addStretch();
    auto* ok = new TbzButton(&janela);
    ok->SetButtonKind(TbzCustomButton::skOK);
    auto* fechar = new TbzButton(&janela);
    fechar->SetButtonKind(TbzCustomButton::skClose);
    legenda->addWidget(ok);
    legenda->addWidget(fechar);
    raiz->addLayout(legenda);

    auto* caixa = new QGroupBox(QString::fromUtf8("Edições tipadas"), &janela);
    auto* campos = new QGridLayout(caixa);
    auto* entrada = new TbsEdit(caixa);
    entrada->SetEditType(TbsEdit::etTime);
    auto* saida = new TbsEdit(caixa);
    saida->SetEditType(TbsEdit::etTime);
    auto* data = new TbsEdit(caixa);
    data->SetEditType(TbsEdit::etDate);
    auto* dias = new TbsEdit(caixa);
    dias->SetEditType(TbsEdit::etInteger);
    dias->SetEditAlign(TbsEdit::eaRight);
    auto* horas = new TbsEdit(caixa);
    horas->SetEditType(TbsEdit::etFloat);
    horas->SetEditPrecision(4);
    horas->SetEditAlign(TbsEdit::eaRight);
    horas->setReadOnly(true);
    auto* salario = new TbsEdit(caixa);
    salario->SetEditType(TbsEdit::etFloat);
    salario->SetEditPrecision(2);
    salario->SetEditAlign(TbsEdit::eaRight);
    const std::pair<const char*, TbsEdit*> rotulos[] = {
        {"Entrada", entrada}, {"Saída", saida}, {"Data", data},
        {"Dias", dias}, {"Horas semanais", horas}, {"Salário", salario}};
    // Three label and edit pairs to a row: for i = 4, "Horas semanais" goes to row 1, column 2 and
    // its edit to column 3.
    int i = 0;
    for (const auto& [r, e] : rotulos) {
        campos->addWidget(new QLabel(QString::fromUtf8(r), caixa), i / 3, (i % 3) * 2);
        campos->addWidget(e, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    raiz->addWidget(caixa);

    janela.show();
    QApplication::setActiveWindow(&janela);
    // Keyboard focus moves between widgets only in the active window; without this wait the edits
    // might never see the focus change that completes them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    // Typed as bare digits, completed on leaving.
    auto digita = [&](TbsEdit* e, const QString& t) {
        e->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(e, t);
        // Tab takes the focus away, which is what turns "0730" into "07:30" and "1518" into
        // "1.518,00".
        QTest::keyClick(e, Qt::Key_Tab);
    };
    digita(entrada, "0730");
    digita(saida, "1715");
    digita(data, "05032024");
    digita(dias, "30");
    // This edit is read-only, so its value is set by code and its text is taken from ValueDecimal:
    // 44 with precision 4 reads "44,0000".
    horas->SetValueFloat(44);
    horas->setText(horas->ValueDecimal());
    digita(salario, "1518");
    EXPECT_EQ(entrada->text(), "07:30");
    EXPECT_EQ(saida->text(), "17:15");
    EXPECT_EQ(data->text(), "05/03/2024");
    EXPECT_EQ(salario->text(), "1.518,00");
    EXPECT_EQ(horas->text(), "44,0000");

    // The names were entered in alphabetical order, and the checks below still expect Bruno in row
    // 1 and Carla in row 2 after this click.
    grade->TitleClick(0);
    grade->setCurrentIndex(modelo.index(0, 0));
    // Selection and focus leave the grid so that a highlight does not cover the colours under
    // test.
    grade->clearSelection();
    entrada->setFocus();
    QApplication::processEvents();

    const QString pasta = PastaBuild() + "screenshots/";
    // QImage::save does not create missing folders.
    QDir().mkpath(pasta);
    const QImage img = janela.grab().toImage();
    ASSERT_TRUE(img.save(pasta + "galeria_controles.png"));

    // The picture column shows the pictures; the hook and the stripes colour the rows.
    const QImage vista = grade->viewport()->grab().toImage();
    auto cor = [&](int linha, int coluna) {
        const QRect r = grade->visualRect(modelo.index(linha, coluna));
        // Sampled close to the bottom right corner, where the background is expected rather than
        // the text.
        return vista.pixelColor(r.right() - 2, r.bottom() - 2);
    };
    const QRect foto = grade->visualRect(modelo.index(0, 3));
    // Ten pixels down the centre line meets the head, at natural size (y 10) or shrunk from 60 to
    // the 34 pixel row (about y 17).
    EXPECT_EQ(vista.pixelColor(foto.center().x(), foto.top() + 10), QColor(70, 110, 170));
    EXPECT_EQ(cor(1, 1), amarelo);
    EXPECT_EQ(cor(2, 1), vermelho);
    // Rows 4 and 5 are both "Digitado", so the hook leaves them alone and they show the plain
    // striping: row 5 tinted, row 4 in the base colour.
    EXPECT_EQ(cor(5, 1), QColor(248, 248, 255));
    EXPECT_EQ(cor(4, 1), grade->palette().color(QPalette::Base));
}
