#pragma once
#include <QString>
#include <deque>
#include <functional>
#include <vector>

// Preview and print of a prepared report pass through this seam, so that a test
// records them instead of showing a window or reaching a printer.
namespace rk {

class Report;

// Buttons of the preview.
enum BotaoVisualizacao : unsigned {
    pbPrint = 1u << 0,
    pbZoom = 1u << 1,
    pbPageSetup = 1u << 2,
    pbNavigator = 1u << 3,
    pbExportQuick = 1u << 4,   // one click: the PDF export as the operation set it up
};
inline constexpr unsigned BotoesPadrao = pbPrint | pbZoom | pbPageSetup | pbNavigator;

struct PedidoVisualizacao {
    Report* relatorio = nullptr;
    unsigned botoes = BotoesPadrao;
    std::function<void()> exportaRapido;   // the quick export button
    std::function<void()> aoFechar;        // runs when the preview closes
};

struct PedidoImpressao {
    Report* relatorio = nullptr;
    int copias = 1;
    bool dialogar = false;                 // the print dialog first
};

class SeamRelatorio {
public:
    virtual ~SeamRelatorio() = default;
    // Shows the prepared report; returns when the user closes the preview.
    virtual void Visualiza(const PedidoVisualizacao& p) = 0;
    // Prints the prepared report; false when the print dialog was cancelled.
    virtual bool Imprime(const PedidoImpressao& p) = 0;
};

SeamRelatorio& seamRelatorio();
// Installs a seam (null restores the desktop one). The caller keeps ownership.
void DefineSeamRelatorio(SeamRelatorio* s);

// The preview window and the default printer.
class SeamRelatorioDesktop : public SeamRelatorio {
public:
    void Visualiza(const PedidoVisualizacao& p) override;
    bool Imprime(const PedidoImpressao& p) override;
};

// For tests: records each preview and print, with the report's page count and
// text at that moment, and may click the quick export before closing a preview.
class SeamRelatorioGravada : public SeamRelatorio {
public:
    struct Chamada {
        QString tipo;          // "visualiza" or "imprime"
        unsigned botoes = 0;
        int copias = 0;
        bool dialogar = false;
        int paginas = 0;
        QString texto;         // the prepared report as plain text
    };
    std::vector<Chamada> chamadas;
    // Per preview, in order: whether the user clicks the quick export (none left: no).
    std::deque<bool> exportaNaVisualizacao;
    // Answer of the print dialog when one is asked for.
    bool confirmaImpressao = true;

    void Visualiza(const PedidoVisualizacao& p) override;
    bool Imprime(const PedidoImpressao& p) override;
    int Contagem(const QString& tipo) const;
};

class SeamRelatorioGuard {
public:
    explicit SeamRelatorioGuard(SeamRelatorio* s);
    ~SeamRelatorioGuard();
private:
    SeamRelatorio* prvAnterior;
};

} // namespace rk
