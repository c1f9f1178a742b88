#include "reports/motor/preparado.h"
#include "platform/excecao.h"
#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <cmath>

namespace rk {

namespace {

const double MmPorPolegada = 25.4;

double Unidades(double mm) { return mm * ResolucaoLayout / MmPorPolegada; }

// How far a page's contents may pass its width, drawn into the right margin.
const double FolgaLargura = Unidades(1);

// Whether a line of the laid-out document ends where no line may break: inside a
// word or a number.
bool PartePalavra(const QTextDocument& d)
{
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l || l->lineCount() < 2) continue;
        QTextBoundaryFinder quebras(QTextBoundaryFinder::Line, b.text());
        for (int i = 0; i + 1 < l->lineCount(); ++i) {
            const QTextLine linha = l->lineAt(i);
            quebras.setPosition(linha.textStart() + linha.textLength());
            if (!quebras.isAtBoundary()) return true;
        }
    }
    return false;
}

// A paragraph of the body that runs over a page break is split there into two, so
// that no page draws a line of another. Drawing a page, the layout also draws the
// last line above the page of a paragraph that reaches into it (clipped away, but
// its text stays in the PDF and is found twice by a search). The second part goes
// on as the first did: no space or indent between them; a break that fell on a
// line break of the text takes its place.
void SeparaNasPaginas(QTextDocument& d, double altura)
{
    if (altura <= 0) return;
    QAbstractTextDocumentLayout* lay = d.documentLayout();
    // The layout puts a line pushed to the next page on its edge, give or take its
    // fixed-point rounding.
    const auto pagina = [&](double y) { return int(std::floor((y + 1) / altura)); };
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l || l->lineCount() < 2 || QTextCursor(b).currentFrame() != d.rootFrame()) continue;
        const double topo = lay->blockBoundingRect(b).top();
        for (int i = 1; i < l->lineCount(); ++i) {
            if (pagina(topo + l->lineAt(i).y()) == pagina(topo + l->lineAt(i - 1).y())) continue;
            const int inicio = b.position() + l->lineAt(i).textStart();
            QTextCursor c(&d);
            c.setPosition(inicio);
            const QTextBlockFormat antes = b.blockFormat();
            QTextBlockFormat depois = antes;
            depois.setTopMargin(0);
            depois.setTextIndent(0);
            // A line break ending the line above gives way to the paragraph's end.
            if (inicio > b.position() && d.characterAt(inicio - 1) == QChar::LineSeparator) {
                c.setPosition(inicio - 1);
                c.setPosition(inicio, QTextCursor::KeepAnchor);
            }
            c.insertBlock(depois, c.charFormat());
            QTextCursor primeiro(b);
            QTextBlockFormat fim = antes;
            fim.setBottomMargin(0);
            primeiro.setBlockFormat(fim);
            break;
        }
    }
}

// A document that does not resolve its own pictures from the disk beyond the
// template's folder: the sources are registered before layout.
void Desenha(QPainter& p, const QTextDocument& d, const QRectF& recorte)
{
    QAbstractTextDocumentLayout::PaintContext ctx;
    // A line the layout pushed to the next page sits on the page's edge, a hair
    // above it by its fixed-point rounding: it is the next page's, not drawn here.
    ctx.clip = recorte.adjusted(0, 0, 0, -1);
    // Paper is white whatever the screen's theme says.
    ctx.palette.setColor(QPalette::Text, Qt::black);
    p.save();
    p.setClipRect(recorte, Qt::IntersectClip);
    d.documentLayout()->draw(&p, ctx);
    p.restore();
}

} // namespace

QPaintDevice* DispositivoLayout()
{
    static QImage dispositivo = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        const int dpm = qRound(ResolucaoLayout / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return &dispositivo;
}

Preparado::Preparado(const Template& modelo, QString corpo, QString cabecalho, QString rodape,
                     QHash<QString, QImage> imagens)
    : prvPagina(modelo.pagina), prvEstilo(modelo.estilo), prvHtmlCorpo(std::move(corpo)),
      prvHtmlCabecalho(std::move(cabecalho)), prvHtmlRodape(std::move(rodape)), prvImagens(std::move(imagens))
{
    prvPasta = modelo.arquivo.isEmpty() ? QString() : QFileInfo(modelo.arquivo).absolutePath() + u'/';
    const QSizeF mm = QPageSize(prvPagina.tamanho).size(QPageSize::Millimeter);
    const bool deitada = prvPagina.orientacao == QPageLayout::Landscape;
    prvPapel = QSizeF(Unidades(deitada ? mm.height() : mm.width()), Unidades(deitada ? mm.width() : mm.height()));
    const QMarginsF& m = prvPagina.margens;
    prvLargura = prvPapel.width() - Unidades(m.left() + m.right());
    const double util = prvPapel.height() - Unidades(m.top() + m.bottom());
    if (prvLargura <= 0 || util <= 0)
        throw Exception(QStringLiteral("Modelo de relatório inválido: as margens não deixam espaço na página"));

    // Header and footer are measured with a wide page number; each page then gets
    // its own numbers.
    if (!prvHtmlCabecalho.trimmed().isEmpty())
        prvAlturaCabecalho = NovoDocumento(Numera(prvHtmlCabecalho, 9998, 9999), 0)->size().height();
    if (!prvHtmlRodape.trimmed().isEmpty())
        prvAlturaRodape = NovoDocumento(Numera(prvHtmlRodape, 9998, 9999), 0)->size().height();
    prvAlturaCorpo = util - prvAlturaCabecalho - prvAlturaRodape;
    if (prvAlturaCorpo < util / 10)
        throw Exception(QStringLiteral("Modelo de relatório inválido: o cabeçalho e o rodapé não deixam espaço na página"));
    prvCorpo = NovoDocumento(prvHtmlCorpo, prvAlturaCorpo);
    SeparaNasPaginas(*prvCorpo, prvAlturaCorpo);
    prvPaginas = std::max(1, prvCorpo->pageCount());
}

Preparado::~Preparado() = default;

std::unique_ptr<QTextDocument> Preparado::NovoDocumento(const QString& html, double altura) const
{
    auto d = std::make_unique<QTextDocument>();
    d->documentLayout()->setPaintDevice(DispositivoLayout());
    d->setUseDesignMetrics(true);
    d->setDocumentMargin(0);
    QFont f(prvPagina.familia);
    f.setPointSizeF(prvPagina.pontos);
    // Laid out for paper: hinting for a screen grid only costs time here.
    f.setHintingPreference(QFont::PreferNoHinting);
    d->setDefaultFont(f);
    if (!prvEstilo.isEmpty()) d->setDefaultStyleSheet(prvEstilo);
    if (!prvPasta.isEmpty()) d->setBaseUrl(QUrl::fromLocalFile(prvPasta));
    for (auto it = prvImagens.cbegin(); it != prvImagens.cend(); ++it)
        d->addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    if (altura > 0) d->setPageSize(QSizeF(prvLargura, altura));
    else d->setTextWidth(prvLargura);
    d->setHtml(html);
    // A long document is laid out piecemeal: the whole of it is, before it is read.
    d->documentLayout()->documentSize();
    // A table whose columns fill the width, overflowing it by a rounding hair, is
    // laid out again breaking words anywhere, and a total loses its last digit to a
    // line of its own. Such a document is laid out breaking words at their
    // boundaries only, unless it is then really wider than the page.
    if (PartePalavra(*d)) {
        QTextOption opcao = d->defaultTextOption();
        const QTextOption::WrapMode antes = opcao.wrapMode();
        opcao.setWrapMode(QTextOption::WordWrap);
        d->setDefaultTextOption(opcao);
        if (d->idealWidth() > prvLargura + FolgaLargura) {
            opcao.setWrapMode(antes);
            d->setDefaultTextOption(opcao);
        }
    }
    return d;
}

std::unique_ptr<QTextDocument> Preparado::DocumentoLargura(const QString& html) const { return NovoDocumento(html, 0); }

QString Preparado::Numera(const QString& html, int n, int total)
{
    if (!html.contains(MarcaPagina) && !html.contains(MarcaPaginas)) return html;
    QString r = html;
    r.replace(MarcaPagina, QString::number(n + 1));
    r.replace(MarcaPaginas, QString::number(total));
    return r;
}

const QTextDocument* Preparado::Faixa(const QString& html, int n) const
{
    if (html.trimmed().isEmpty()) return nullptr;
    const QString h = Numera(html, n, prvPaginas);
    auto it = prvFaixas.find(h);
    if (it == prvFaixas.end()) it = prvFaixas.insert(h, std::shared_ptr<QTextDocument>(NovoDocumento(h, 0)));
    return it.value().get();
}

const QTextDocument* Preparado::Cabecalho(int n) const { return Faixa(prvHtmlCabecalho, n); }
const QTextDocument* Preparado::Rodape(int n) const { return Faixa(prvHtmlRodape, n); }
QString Preparado::HtmlCabecalho(int n) const { return Numera(prvHtmlCabecalho, n, prvPaginas); }
QString Preparado::HtmlRodape(int n) const { return Numera(prvHtmlRodape, n, prvPaginas); }

QPageLayout Preparado::LayoutPagina() const
{
    return QPageLayout(QPageSize(prvPagina.tamanho), prvPagina.orientacao, prvPagina.margens,
                       QPageLayout::Millimeter);
}

void Preparado::PintaPagina(QPainter& p, int n) const
{
    const QMarginsF& m = prvPagina.margens;
    const double esq = Unidades(m.left()), topo = Unidades(m.top());
    if (const QTextDocument* c = Cabecalho(n)) {
        p.save();
        p.translate(esq, topo);
        Desenha(p, *c, QRectF(0, 0, prvLargura, c->size().height()));
        p.restore();
    }
    p.save();
    p.translate(esq, topo + prvAlturaCabecalho - n * prvAlturaCorpo);
    Desenha(p, *prvCorpo, QRectF(0, n * prvAlturaCorpo, prvLargura + FolgaLargura, prvAlturaCorpo));
    p.restore();
    if (const QTextDocument* r = Rodape(n)) {
        p.save();
        p.translate(esq, prvPapel.height() - Unidades(m.bottom()) - prvAlturaRodape);
        Desenha(p, *r, QRectF(0, 0, prvLargura, r->size().height()));
        p.restore();
    }
}

void Preparado::PintaPaginaEm(QPainter& p, int n, double dpiX, double dpiY, const QPointF& origem) const
{
    p.save();
    p.translate(origem);
    p.scale(dpiX / ResolucaoLayout, dpiY / ResolucaoLayout);
    PintaPagina(p, n);
    p.restore();
}

QImage Preparado::Imagem(const QString& fonte) const
{
    auto it = prvImagens.constFind(fonte);
    if (it != prvImagens.cend()) return it.value();
    const QUrl url(fonte);
    QString caminho = url.isLocalFile() ? url.toLocalFile() : fonte;
    if (caminho.startsWith(QLatin1String("qrc:"))) caminho = caminho.mid(3);
    if (QFileInfo(caminho).isRelative() && !caminho.startsWith(u':')) caminho = prvPasta + caminho;
    return QImage(caminho);
}

QString Preparado::TextoPlano() const
{
    QStringList partes;
    if (const QTextDocument* c = Cabecalho(0)) partes << c->toPlainText();
    partes << prvCorpo->toPlainText();
    if (const QTextDocument* r = Rodape(prvPaginas - 1)) partes << r->toPlainText();
    return partes.join(u'\n');
}

} // namespace rk
