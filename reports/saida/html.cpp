/*
 * Turns the laid-out report into one HTML page and saves it through GravacaoAtomica. HtmlExportado
 * assembles the head, a style taken from the paper and margins, the first page's header, the body
 * and the last page's footer; EscreveHtml encodes that as UTF-8 and writes it in one go. The
 * result is a single sheet, so header and footer appear once.
 */
#include "reports/saida/escrita.h"
#include "reports/motor/formatacao.h"
#include "reports/motor/preparado.h"
#include "platform/excecao.h"
#include <QBuffer>
#include <QRegularExpression>
#include "reports/saida/gravacao.h"

namespace rk {

namespace {

QString DadosPng(const QImage& img)
{
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Every picture of the page travels inside the file.
QString ImagensEmbutidas(const Preparado& p, const QString& html)
{
    // The groups are what precedes the quote, the quote itself and the address. The closing \2
    // wants the same quote again, so an apostrophe inside a double-quoted address does not end it.
    static const QRegularExpression img(QStringLiteral("(<img\\b[^>]*?\\bsrc\\s*=\\s*)([\"'])(.*?)\\2"),
                                        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString r;
    r.reserve(html.size());
    int pos = 0;
    for (auto it = img.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Copies from the end of the previous address, so the closing quote and everything between
        // two pictures come along untouched.
        r += QStringView(html).mid(pos, m.capturedStart(3) - pos);
        const QString fonte = m.captured(3);
        // The attribute has its ampersands escaped, while the picture is looked up by its plain
        // name; an address without a picture stays as it was.
        const QImage i = p.Imagem(QString(fonte).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
        r += i.isNull() ? fonte : DadosPng(i);
        pos = int(m.capturedEnd(3));
    }
    r += QStringView(html).mid(pos);
    return r;
}

QString Mm(double v) { return QString::number(v, 'f', 1) + QStringLiteral("mm"); }

} // namespace

QString HtmlExportado(const Preparado& p, const Metadados& m)
{
    const Pagina& pg = p.ConfiguracaoPagina();
    const QSizeF mm = QPageSize(pg.tamanho).size(QPageSize::Millimeter);
    // QPageSize gives the upright size, so landscape takes the height: A4 with 10 mm at each side
    // gives 297 - 10 - 10 = 277 mm. The margins come back as padding, which content-box adds
    // outside this width.
    const double largura = (pg.orientacao == QPageLayout::Landscape ? mm.height() : mm.width())
                           - pg.margens.left() - pg.margens.right();
    QString h;
    h.reserve(p.HtmlCorpo().size() + 4096);
    h += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    h += EscapaHtml(m.titulo);
    h += QStringLiteral("</title>\n<meta name=\"generator\" content=\"");
    h += EscapaHtml(m.criador);
    h += QStringLiteral("\">\n<style>\nbody { margin: 0; background: #ffffff; color: #000000; }\n"
                        ".rk-pagina { box-sizing: content-box; width: %1; padding: %2 %3 %4 %5; "
                        "font-family: '%6'; font-size: %7pt; }\n")
             .arg(Mm(largura), Mm(pg.margens.top()), Mm(pg.margens.right()), Mm(pg.margens.bottom()),
                  Mm(pg.margens.left()), pg.familia, QString::number(pg.pontos));
    h += p.Estilo();
    h += QStringLiteral("</style>\n</head>\n<body>\n<div class=\"rk-pagina\">\n");
    const QString cab = p.HtmlCabecalho(0);
    if (!cab.trimmed().isEmpty()) h += QStringLiteral("<div class=\"rk-cabecalho\">") + ImagensEmbutidas(p, cab) + QStringLiteral("</div>\n");
    h += QStringLiteral("<div class=\"rk-corpo\">") + ImagensEmbutidas(p, p.HtmlCorpo()) + QStringLiteral("</div>\n");
    const QString rod = p.HtmlRodape(p.Paginas() - 1);
    if (!rod.trimmed().isEmpty()) h += QStringLiteral("<div class=\"rk-rodape\">") + ImagensEmbutidas(p, rod) + QStringLiteral("</div>\n");
    h += QStringLiteral("</div>\n</body>\n</html>\n");
    return h;
}

void EscreveHtml(const Preparado& p, const QString& arquivo, const Metadados& m, const Progresso& progresso)
{
    // Built in full before the temporary file is created.
    const QByteArray dados = HtmlExportado(p, m).toUtf8();
    GravacaoAtomica f(arquivo);
    if (f.Dispositivo().write(dados) != dados.size()) f.Falha();
    f.Conclui();
    if (progresso) progresso(1, 1);
}

} // namespace rk
