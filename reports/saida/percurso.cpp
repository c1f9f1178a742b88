/*
 * Reads a laid-out QTextDocument back into plain structures. Percorre goes through the root frame
 * and hands each paragraph or table to the visitor once it is read. LeTabela keeps a top-level
 * table with its spans and measured column widths, while tables deeper down go through
 * TabelaComoLinhas and end up as paragraphs. Text and pictures are read by LeBloco. The document's
 * layout is consulted on the way, since picture sizes and column edges come from it.
 */
#include "reports/saida/percurso.h"
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace rk {

namespace {

// Qt marks embedded objects with the object replacement character, which is no text and is taken
// out; a fragment left empty by this is dropped in LeBloco.
QString Limpa(QString t)
{
    t.replace(QChar::LineSeparator, u'\n');
    t.replace(QChar::ParagraphSeparator, u'\n');
    t.replace(QChar::Nbsp, u' ');
    t.remove(QChar::ObjectReplacementCharacter);
    return t;
}

Paragrafo LeBloco(const QTextDocument& d, const QTextBlock& b)
{
    Paragrafo p;
    p.alinhamento = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    p.quebraAntes = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid()) continue;
        const QTextCharFormat cf = f.charFormat();
        if (cf.isImageFormat()) {
            const QTextImageFormat img = cf.toImageFormat();
            Trecho t;
            t.formato = cf;
            // The picture is looked up among the document's resources by the name in the format;
            // one not found gives a null image and is left out below, whatever size was asked for.
            t.imagem = qvariant_cast<QImage>(d.resource(QTextDocument::ImageResource, QUrl(img.name())));
            // The size the layout gave the picture.
            const double escala = d.documentLayout()->paintDevice()
                                      ? d.documentLayout()->paintDevice()->logicalDpiX() / 96.0 : 1.0;
            // Sizes count 96 pixels to the inch: 48 wide on a 300 dpi layout device gives 150
            // units. A size not set falls back on the picture's own pixels.
            t.largura = img.width() > 0 ? img.width() * escala : t.imagem.width() * escala;
            t.altura = img.height() > 0 ? img.height() * escala : t.imagem.height() * escala;
            if (!t.imagem.isNull()) p.trechos.push_back(std::move(t));
            continue;
        }
        Trecho t;
        t.texto = Limpa(f.text());
        t.formato = cf;
        if (!t.texto.isEmpty()) p.trechos.push_back(std::move(t));
    }
    return p;
}

void LeFrame(const QTextDocument& d, QTextFrame* frame, std::vector<Paragrafo>& destino);

// A table inside a cell: one line per row, cells separated by tabs.
void TabelaComoLinhas(const QTextDocument& d, QTextTable* t, std::vector<Paragrafo>& destino)
{
    for (int r = 0; r < t->rows(); ++r) {
        Paragrafo linha;
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell cel = t->cellAt(r, c);
            // cellAt returns a merged cell for each position it covers; taking it only at its top
            // left corner keeps its text from repeating.
            if (cel.row() != r || cel.column() != c) continue;
            std::vector<Paragrafo> ps;
            for (auto it = cel.begin(); !it.atEnd(); ++it)
                if (it.currentBlock().isValid()) ps.push_back(LeBloco(d, it.currentBlock()));
            if (!linha.trechos.empty()) linha.trechos.push_back({QStringLiteral("\t"), {}, {}, 0, 0});
            for (size_t i = 0; i < ps.size(); ++i) {
                if (i) linha.trechos.push_back({QStringLiteral(" "), {}, {}, 0, 0});
                for (auto& tr : ps[i].trechos) linha.trechos.push_back(tr);
            }
        }
        destino.push_back(std::move(linha));
    }
}

void LeFrame(const QTextDocument& d, QTextFrame* frame, std::vector<Paragrafo>& destino)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            if (auto* t = qobject_cast<QTextTable*>(f)) TabelaComoLinhas(d, t, destino);
            else LeFrame(d, f, destino);
        } else if (it.currentBlock().isValid()) {
            destino.push_back(LeBloco(d, it.currentBlock()));
        }
    }
}

Tabela LeTabela(const QTextDocument& d, QTextTable* t)
{
    Tabela tab;
    tab.linhas = t->rows();
    tab.colunas = t->columns();
    const QTextTableFormat tf = t->format();
    tab.borda = tf.border();
    tab.quebraAntes = tf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    // Column edges as laid out: the left of a one-column cell's first block.
    QAbstractTextDocumentLayout* lay = d.documentLayout();
    const QRectF caixa = lay->frameBoundingRect(t);
    // -1 marks an edge not yet known. The outer two come from the table's box, the inner ones from
    // the first row with a cell beginning in that column.
    std::vector<double> esquerda(size_t(tab.colunas) + 1, -1);
    esquerda[0] = caixa.left();
    esquerda[size_t(tab.colunas)] = caixa.right();
    for (int r = 0; r < tab.linhas; ++r)
        for (int c = 1; c < tab.colunas; ++c) {
            if (esquerda[size_t(c)] >= 0) continue;
            const QTextTableCell cel = t->cellAt(r, c);
            if (cel.column() != c) continue;
            // The block starts inside the padding and border, so both are taken off: text at 87
            // with padding 4 and border 1 puts the edge at 82.
            esquerda[size_t(c)] = lay->blockBoundingRect(cel.firstCursorPosition().block()).left()
                                  - tf.cellPadding() - tf.border();
        }
    // A column where no cell begins is given an average width: with a box from 0 to 300, three
    // columns and edge 1 at 80, edge 2 becomes 180 and the widths 80, 100 and 120.
    for (int c = 1; c < tab.colunas; ++c)
        if (esquerda[size_t(c)] < 0) esquerda[size_t(c)] = esquerda[size_t(c - 1)] + (caixa.width() / tab.colunas);
    for (int c = 0; c < tab.colunas; ++c)
        tab.larguras.push_back(std::max(1.0, esquerda[size_t(c) + 1] - esquerda[size_t(c)]));

    for (int r = 0; r < tab.linhas; ++r)
        for (int c = 0; c < tab.colunas; ++c) {
            const QTextTableCell cel = t->cellAt(r, c);
            if (cel.row() != r || cel.column() != c) continue;
            Celula ce;
            ce.linha = r;
            ce.coluna = c;
            ce.linhas = cel.rowSpan();
            ce.colunas = cel.columnSpan();
            const QBrush fundo = cel.format().background();
            // Without a brush the colour stays invalid, which the RTF writer reads as no shading.
            if (fundo.style() != Qt::NoBrush) ce.fundo = fundo.color();
            for (auto it = cel.begin(); !it.atEnd(); ++it) {
                if (QTextFrame* f = it.currentFrame()) {
                    if (auto* sub = qobject_cast<QTextTable*>(f)) TabelaComoLinhas(d, sub, ce.paragrafos);
                    else LeFrame(d, f, ce.paragrafos);
                } else if (it.currentBlock().isValid()) {
                    ce.paragrafos.push_back(LeBloco(d, it.currentBlock()));
                }
            }
            tab.celulas.push_back(std::move(ce));
        }
    return tab;
}

} // namespace

QString Paragrafo::Texto() const
{
    QString r;
    for (const Trecho& t : trechos) r += t.texto;
    return r;
}

QString Celula::Texto() const
{
    QStringList l;
    for (const Paragrafo& p : paragrafos) l << p.Texto();
    return l.join(u'\n');
}

void Percorre(const QTextDocument& d, Visitante& v)
{
    QTextFrame* raiz = d.rootFrame();
    for (auto it = raiz->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            if (auto* t = qobject_cast<QTextTable*>(f)) v.Tabela(LeTabela(d, t));
            else {
                // A frame that is not a table has no counterpart in Visitante, so its contents are
                // passed on as loose paragraphs.
                std::vector<Paragrafo> ps;
                LeFrame(d, f, ps);
                for (const auto& p : ps) v.Paragrafo(p);
            }
        } else if (it.currentBlock().isValid()) {
            v.Paragrafo(LeBloco(d, it.currentBlock()));
        }
    }
}

} // namespace rk
