/*
 * Builds the preview dialog of a prepared report: a toolbar made from the button bits, above a Qt
 * preview widget. One QPrinter is shared by the preview, the print dialog and the page setup
 * dialog, so what the user sets in one is what the others work with. Preview and paper are both
 * painted by ImprimePaginas from the report's pages. Toolbar clicks go through Acao, which turns
 * an exception into a message. Page changes travel from the spin box to the preview widget, and
 * come back through AtualizaPagina.
 */
#include "reports/saida/visualizacao.h"
#include "shell/controles/bsspinedit.h"
#include "shell/controles/propriedades.h"
#include "reports/motor/relatorio.h"
#include "reports/saida/impressao.h"
#include "reports/saida/seamrelatorio.h"
#include "shell/principal/registrojanelas.h"
#include "core/base/global.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QAction>
#include <QComboBox>
#include <QToolButton>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace rk {

// The dialog keeps a reference to the report and asks it for its pages on every repaint and print,
// so the report must outlive the dialog.
JanelaVisualizacao::JanelaVisualizacao(Report& r, unsigned botoes, std::function<void()> exportaRapido, QWidget* pai)
    : QDialog(pai), prvR(r), prvExporta(std::move(exportaRapido)), prvImpressora(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("frmVisualizacao"));
    setWindowTitle(QStringLiteral("Visualização - ") + r.nomeDocumento());
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    // The printer takes the report's page layout before the preview widget is built on it, so the
    // first painting already has the right paper size and orientation.
    const Preparado& paginas = r.paginas();
    prvImpressora->setPageLayout(paginas.LayoutPagina());
    prvImpressora->setDocName(r.nomeDocumento());

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    prvBarra = new QToolBar(this);
    prvBarra->setObjectName(QStringLiteral("tbVisualizacao"));
    prvBarra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    lay->addWidget(prvBarra);
    prvPrevia = new QPrintPreviewWidget(prvImpressora.get(), this);
    prvPrevia->setObjectName(QStringLiteral("pvPaginas"));
    lay->addWidget(prvPrevia, 1);
    // The widget emits this whenever it needs its pages drawn, at first show and after
    // updatePreview; without the connection the preview would stay blank.
    connect(prvPrevia, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* impressora) {
        ImprimePaginas(*impressora, prvR.paginas());
    });

    QStyle* s = style();
    if (botoes & pbPrint) Acao(QStringLiteral("acImprimir"), QStringLiteral("Imprimir"), QIcon::fromTheme(QStringLiteral("document-print"), s->standardIcon(QStyle::SP_FileIcon)), [this] { Imprime(); });
    if (botoes & pbExportQuick) {
        Acao(QStringLiteral("acExportarPDF"), QStringLiteral("Exportar para PDF"), QIcon::fromTheme(QStringLiteral("document-export"), s->standardIcon(QStyle::SP_DialogSaveButton)), [this] {
            // An empty std::function throws when called, so a button asked for without a handler
            // does nothing.
            if (prvExporta) prvExporta();
        });
    }
    if (botoes & pbZoom) {
        prvBarra->addSeparator();
        SoIcone(Acao(QStringLiteral("acReduzir"), QStringLiteral("Reduzir"),
                     QIcon::fromTheme(QStringLiteral("zoom-out"), s->standardIcon(QStyle::SP_ArrowDown)), [this] { prvPrevia->zoomOut(); }));
        SoIcone(Acao(QStringLiteral("acAmpliar"), QStringLiteral("Ampliar"),
                     QIcon::fromTheme(QStringLiteral("zoom-in"), s->standardIcon(QStyle::SP_ArrowUp)), [this] { prvPrevia->zoomIn(); }));
        prvZoom = new QComboBox(prvBarra);
        prvZoom->setObjectName(QStringLiteral("cbZoom"));
        prvZoom->addItems({QStringLiteral("Página inteira"), QStringLiteral("Largura da página"), QStringLiteral("50 %"),
                           QStringLiteral("75 %"), QStringLiteral("100 %"), QStringLiteral("150 %"), QStringLiteral("200 %")});
        prvZoom->setCurrentText(QStringLiteral("100 %"));
        prvBarra->addWidget(prvZoom);
        // "activated" fires for a user's choice only, not for setCurrentText above. The first two
        // entries are fit modes, chosen by index; the others are read from their own text: "150 %"
        // is cut at the space to "150" and gives factor 1.5. A new percentage therefore needs no
        // code here, as long as it keeps that form and comes after the first two.
        connect(prvZoom, &QComboBox::activated, this, [this](int i) {
            if (i == 0) prvPrevia->fitInView();
            else if (i == 1) prvPrevia->fitToWidth();
            else prvPrevia->setZoomFactor(prvZoom->itemText(i).section(u' ', 0, 0).toDouble() / 100.0);
        });
    }
    if (botoes & pbPageSetup) {
        prvBarra->addSeparator();
        Acao(QStringLiteral("acConfigurarPagina"), QStringLiteral("Configurar página"), s->standardIcon(QStyle::SP_FileDialogDetailedView),
             [this] { ConfiguraPagina(); });
    }
    if (botoes & pbNavigator) {
        prvBarra->addSeparator();
        SoIcone(Acao(QStringLiteral("acPrimeira"), QStringLiteral("Primeira página"), s->standardIcon(QStyle::SP_MediaSkipBackward),
                     [this] { prvPrevia->setCurrentPage(1); }));
        SoIcone(Acao(QStringLiteral("acAnterior"), QStringLiteral("Página anterior"), s->standardIcon(QStyle::SP_MediaSeekBackward),
                     [this] { prvPrevia->setCurrentPage(prvPrevia->currentPage() - 1); }));
        prvPagina = new TbsSpinEdit(prvBarra);
        prvPagina->setObjectName(QStringLiteral("edPagina"));
        DefineHint(prvPagina, QStringLiteral("Página"));
        prvPagina->setRange(1, paginas.Paginas());
        // Without this, typing 12 would first jump to page 1 and then to page 12; now the value
        // counts when editing ends.
        prvPagina->setKeyboardTracking(false);
        prvBarra->addWidget(prvPagina);
        prvTotal = new QLabel(QStringLiteral(" de %1 ").arg(paginas.Paginas()), prvBarra);
        prvBarra->addWidget(prvTotal);
        // Connected after the range is set, so that filling in the spin box does not navigate.
        connect(prvPagina, qOverload<int>(&QSpinBox::valueChanged), this, [this](int n) { prvPrevia->setCurrentPage(n); });
        SoIcone(Acao(QStringLiteral("acProxima"), QStringLiteral("Próxima página"), s->standardIcon(QStyle::SP_MediaSeekForward),
                     [this] { prvPrevia->setCurrentPage(prvPrevia->currentPage() + 1); }));
        SoIcone(Acao(QStringLiteral("acUltima"), QStringLiteral("Última página"), s->standardIcon(QStyle::SP_MediaSkipForward),
                     [this] { prvPrevia->setCurrentPage(prvPrevia->pageCount()); }));
        connect(prvPrevia, &QPrintPreviewWidget::previewChanged, this, [this] { AtualizaPagina(); });
    }
    prvBarra->addSeparator();
    Acao(QStringLiteral("acFechar"), QStringLiteral("Fechar"), s->standardIcon(QStyle::SP_DialogCloseButton), [this] { reject(); });

    // Applied with or without the zoom buttons; factor 1.0 agrees with the "100 %" the combo box
    // starts on.
    prvPrevia->setZoomMode(QPrintPreviewWidget::CustomZoom);
    prvPrevia->setZoomFactor(1.0);
    resize(1000, 720);
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
JanelaVisualizacao::~JanelaVisualizacao() = default;

// Adds a button whose handler runs inside a try block, since an exception must not escape a slot
// into Qt's event loop. The lambda keeps its own copy of f, as the caller's temporary is gone by
// the time of the click. The toolbar owns the returned action.
QAction* JanelaVisualizacao::Acao(const QString& nome, const QString& texto, const QIcon& icone, const std::function<void()>& f)
{
    QAction* a = prvBarra->addAction(icone, texto);
    a->setObjectName(nome);
    connect(a, &QAction::triggered, this, [this, f] {
        try {
            f();
        } catch (const std::exception& e) {
            plat::PedidoMensagem m;
            m.tipo = plat::TipoDialogo::Erro;
            m.texto = TextoExcecao(e);
            plat::seam().Mensagem(m);
        }
    });
    return a;
}

// Overrides the toolbar's text-beside-icon style for one button and moves its label to the
// tooltip. The action must already be on the toolbar, or there is no button to find.
void JanelaVisualizacao::SoIcone(QAction* a)
{
    a->setToolTip(a->text());
    if (auto* b = qobject_cast<QToolButton*>(prvBarra->widgetForAction(a))) b->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// Brings the spin box and the total in line with the preview. prvTotal is created together with
// prvPagina, so one null test covers both when the navigator was not asked for.
void JanelaVisualizacao::AtualizaPagina()
{
    if (!prvPagina) return;
    // Without the blocker, setValue would call setCurrentPage again. The maximum goes first
    // because the spin box clamps a value above it, and it stays at 1 or more so that the range
    // holds even with no pages.
    const QSignalBlocker b(prvPagina);
    prvPagina->setMaximum(std::max(1, prvPrevia->pageCount()));
    prvPagina->setValue(prvPrevia->currentPage());
    prvTotal->setText(QStringLiteral(" de %1 ").arg(prvPrevia->pageCount()));
}

// The dialog writes the chosen printer and options into the shared printer, which then receives
// the pages; cancelling sends nothing.
void JanelaVisualizacao::Imprime()
{
    QPrintDialog d(prvImpressora.get(), this);
    d.setWindowTitle(QStringLiteral("Imprimir"));
    if (ExibeModal(&d) != QDialog::Accepted) return;
    ImprimePaginas(*prvImpressora, prvR.paginas());
}

// An accepted setup has already changed the shared printer; updatePreview makes the widget ask for
// its pages again on the new layout.
void JanelaVisualizacao::ConfiguraPagina()
{
    QPageSetupDialog d(prvImpressora.get(), this);
    d.setWindowTitle(QStringLiteral("Configurar página"));
    if (ExibeModal(&d) == QDialog::Accepted) prvPrevia->updatePreview();
}

} // namespace rk
