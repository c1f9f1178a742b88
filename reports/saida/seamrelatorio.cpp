/*
 * Decides where a report's preview and print requests go. Callers ask seamRelatorio() for the
 * current target, which is the desktop one unless another was set. The desktop target shows a
 * window or prints; the recording one notes each request as a Chamada and plays back prepared
 * answers.
 */
#include "reports/saida/seamrelatorio.h"
#include "reports/motor/relatorio.h"
#include "reports/saida/impressao.h"
#include "reports/saida/visualizacao.h"
#include "shell/principal/registrojanelas.h"
#include "platform/excecao.h"
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace rk {

namespace {
SeamRelatorioDesktop gDesktop;
SeamRelatorio* gAtual = nullptr;

// The closing handler runs also when showing the preview failed.
struct AoFechar {
    const std::function<void()>& f;
    ~AoFechar()
    {
        if (f) f();
    }
};
} // namespace

SeamRelatorio& seamRelatorio() { return gAtual ? *gAtual : gDesktop; }
void DefineSeamRelatorio(SeamRelatorio* s) { gAtual = s; }

// Guards nest: each puts back the target it found, so they must end in reverse order of creation.
SeamRelatorioGuard::SeamRelatorioGuard(SeamRelatorio* s) : prvAnterior(gAtual) { gAtual = s; }
SeamRelatorioGuard::~SeamRelatorioGuard() { gAtual = prvAnterior; }

void SeamRelatorioDesktop::Visualiza(const PedidoVisualizacao& p)
{
    // Made before the window and so destroyed after it: the handler runs once the window is gone.
    AoFechar fim{p.aoFechar};
    JanelaVisualizacao janela(*p.relatorio, p.botoes, p.exportaRapido);
    ExibeModal(&janela);
}

bool SeamRelatorioDesktop::Imprime(const PedidoImpressao& p)
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        throw Exception(QStringLiteral("Não há impressora instalada para imprimir o relatório."));
    QPrinter impressora(QPrinter::HighResolution);
    const Preparado& paginas = p.relatorio->paginas();
    // Set before the dialogue, which starts from these values; the user's changes stay in
    // impressora for ImprimePaginas.
    impressora.setPageLayout(paginas.LayoutPagina());
    impressora.setDocName(p.relatorio->nomeDocumento());
    impressora.setCopyCount(std::max(1, p.copias));
    if (p.dialogar) {
        QPrintDialog d(&impressora);
        d.setWindowTitle(QStringLiteral("Imprimir"));
        if (ExibeModal(&d) != QDialog::Accepted) return false;
    }
    ImprimePaginas(impressora, paginas);
    return true;
}

void SeamRelatorioGravada::Visualiza(const PedidoVisualizacao& p)
{
    AoFechar fim{p.aoFechar};
    Chamada c;
    c.tipo = QStringLiteral("visualiza");
    c.botoes = p.botoes;
    c.paginas = p.relatorio->pageCount();
    c.texto = p.relatorio->paginas().TextoPlano();
    chamadas.push_back(c);
    bool exporta = false;
    // One answer is used up per preview; with none left nothing is exported.
    if (!exportaNaVisualizacao.empty()) {
        exporta = exportaNaVisualizacao.front();
        exportaNaVisualizacao.pop_front();
    }
    if (exporta && (p.botoes & pbExportQuick) && p.exportaRapido) p.exportaRapido();
}

bool SeamRelatorioGravada::Imprime(const PedidoImpressao& p)
{
    Chamada c;
    c.tipo = QStringLiteral("imprime");
    c.copias = p.copias;
    c.dialogar = p.dialogar;
    c.paginas = p.relatorio->pageCount();
    c.texto = p.relatorio->paginas().TextoPlano();
    chamadas.push_back(c);
    // Without a dialogue there is nobody to cancel, so the answer is true, as in the desktop
    // version.
    return !p.dialogar || confirmaImpressao;
}

int SeamRelatorioGravada::Contagem(const QString& tipo) const
{
    int n = 0;
    for (const Chamada& c : chamadas)
        if (c.tipo == tipo) ++n;
    return n;
}

} // namespace rk
