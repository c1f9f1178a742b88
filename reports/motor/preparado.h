#pragma once
#include "reports/motor/modelo.h"
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <memory>

class QPainter;
class QTextDocument;

namespace rk {

// Pages are laid out once, in units of 1/1200 inch, whatever device paints them.
inline constexpr double ResolucaoLayout = 1200.0;
// Where the page number and the page count go in an expanded header or footer.
inline constexpr QChar MarcaPagina = QChar(0xE000);
inline constexpr QChar MarcaPaginas = QChar(0xE001);

// A prepared report: the expanded HTML of body, header and footer, the pictures
// they show, and the body laid out into pages. The one paint routine below serves
// PDF, printer and preview.
class Preparado {
public:
    Preparado(const Template& modelo, QString corpo, QString cabecalho, QString rodape,
              QHash<QString, QImage> imagens);
    ~Preparado();

    int Paginas() const { return prvPaginas; }
    const Pagina& ConfiguracaoPagina() const { return prvPagina; }
    QPageLayout LayoutPagina() const;
    // Paper size and the printable width, in layout units.
    QSizeF TamanhoPapel() const { return prvPapel; }
    double Largura() const { return prvLargura; }

    // Paints page n (from 0) on a painter whose units are layout units with the
    // origin at the paper's top-left corner.
    void PintaPagina(QPainter& p, int n) const;
    // Sets the painter's transform for a device of that resolution and paints.
    void PintaPaginaEm(QPainter& p, int n, double dpiX, double dpiY, const QPointF& origem = {}) const;

    // For the exports.
    const QTextDocument& Corpo() const { return *prvCorpo; }
    // Header and footer documents of page n (from 0); null when the template has none.
    const QTextDocument* Cabecalho(int n) const;
    const QTextDocument* Rodape(int n) const;
    QString HtmlCorpo() const { return prvHtmlCorpo; }
    QString HtmlCabecalho(int n) const;
    QString HtmlRodape(int n) const;
    // Header and footer with the marks of page number and count still in them.
    QString HtmlCabecalhoMarcado() const { return prvHtmlCabecalho; }
    QString HtmlRodapeMarcado() const { return prvHtmlRodape; }
    // A document of the page's width over some HTML of this report (its style,
    // font and pictures).
    std::unique_ptr<QTextDocument> DocumentoLargura(const QString& html) const;
    const QHash<QString, QImage>& Imagens() const { return prvImagens; }
    QString Estilo() const { return prvEstilo; }
    // The folder the template's own pictures are read from.
    QString Pasta() const { return prvPasta; }
    // The picture an <img src> of the template or of a field stands for.
    QImage Imagem(const QString& fonte) const;

    // Header of the first page, body and footer of the last, as plain text.
    QString TextoPlano() const;

private:
    std::unique_ptr<QTextDocument> NovoDocumento(const QString& html, double altura) const;
    const QTextDocument* Faixa(const QString& html, int n) const;
    static QString Numera(const QString& html, int n, int total);

    Pagina prvPagina;
    QString prvEstilo;
    QString prvPasta;
    QString prvHtmlCorpo, prvHtmlCabecalho, prvHtmlRodape;
    QHash<QString, QImage> prvImagens;
    std::unique_ptr<QTextDocument> prvCorpo;
    QSizeF prvPapel;
    double prvLargura = 0;
    double prvAlturaCorpo = 0;
    double prvAlturaCabecalho = 0;
    double prvAlturaRodape = 0;
    int prvPaginas = 1;
    mutable QHash<QString, std::shared_ptr<QTextDocument>> prvFaixas;
};

// The paint device whose metrics every report document is laid out with.
QPaintDevice* DispositivoLayout();

} // namespace rk
