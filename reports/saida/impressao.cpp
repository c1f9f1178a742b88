/*
 * Sends the laid-out pages to a printer as one job. The page range, the number of passes and the
 * scale are settled first, then one painter runs through the pages once per pass. A failure to
 * start, to open a sheet or at the end throws.
 */
#include "reports/saida/impressao.h"
#include "reports/motor/preparado.h"
#include "platform/excecao.h"
#include <QPainter>
#include <QPrinter>

namespace rk {

void ImprimePaginas(QPrinter& impressora, const Preparado& p)
{
    impressora.setFullPage(true);
    QPainter pintor;
    if (!pintor.begin(&impressora)) throw Exception(QStringLiteral("Erro ao imprimir o relatório."));
    int primeira = 1, ultima = p.Paginas();
    // Asking for pages 3 to 9 of a 5-page report prints 3 to 5; without a last page it runs to the
    // end.
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        primeira = std::max(1, impressora.fromPage());
        ultima = std::min(p.Paginas(), impressora.toPage() > 0 ? impressora.toPage() : p.Paginas());
    }
    const int vezes = impressora.supportsMultipleCopies() ? 1 : std::max(1, impressora.copyCount());
    const double dpiX = impressora.logicalDpiX(), dpiY = impressora.logicalDpiY();
    // The page as laid out, reduced when the chosen paper is smaller.
    const QRectF papel = impressora.paperRect(QPrinter::DevicePixel);
    const QSizeF nosso(p.TamanhoPapel().width() * dpiX / ResolucaoLayout, p.TamanhoPapel().height() * dpiY / ResolucaoLayout);
    // One factor for both directions keeps the proportions: A4 on A5 gives min(1, 148/210,
    // 210/297), about 0.70. It never enlarges.
    const double escala = std::min({1.0, papel.width() / nosso.width(), papel.height() / nosso.height()});
    bool primeiraFolha = true;
    for (int v = 0; v < vezes; ++v)
        for (int i = primeira; i <= ultima; ++i) {
            // begin() has already opened the first sheet.
            if (!primeiraFolha && !impressora.newPage()) throw Exception(QStringLiteral("Erro ao imprimir o relatório."));
            primeiraFolha = false;
            p.PintaPaginaEm(pintor, i - 1, dpiX * escala, dpiY * escala);
        }
    pintor.end();
    if (impressora.printerState() == QPrinter::Error) throw Exception(QStringLiteral("Erro ao imprimir o relatório."));
}

} // namespace rk
