#include "uajuda.h"
#include "shell/ajuda/manualajuda.h"
#include "core/base/global.h"
#include "shell/principal/abertura.h"
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

QPointer<TfAjuda>& Visualizador()
{
    static QPointer<TfAjuda> v;
    return v;
}

QString TituloAjuda() { return AppHelpTitle.isEmpty() ? QStringLiteral("Ajuda") : AppHelpTitle; }

} // namespace

TfAjuda::TfAjuda(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("fAjuda"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TituloAjuda());
    resize(980, 680);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    RzToolBar = new QToolBar(this);
    RzToolBar->setObjectName(QStringLiteral("RzToolBar"));
    RzToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    acVoltar = RzToolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Voltar"));
    acVoltar->setObjectName(QStringLiteral("acVoltar"));
    acAvancar = RzToolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Avançar"));
    acAvancar->setObjectName(QStringLiteral("acAvancar"));
    acInicio = RzToolBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Início"));
    acInicio->setObjectName(QStringLiteral("acInicio"));
    lay->addWidget(RzToolBar);

    Divisor = new QSplitter(Qt::Horizontal, this);
    Divisor->setObjectName(QStringLiteral("Divisor"));
    lay->addWidget(Divisor, 1);

    tabNavegacao = new QTabWidget(Divisor);
    tabNavegacao->setObjectName(QStringLiteral("tabNavegacao"));
    arvSumario = new QTreeWidget(tabNavegacao);
    arvSumario->setObjectName(QStringLiteral("arvSumario"));
    arvSumario->setHeaderHidden(true);
    tabNavegacao->addTab(arvSumario, QStringLiteral("Conteúdo"));

    auto* pesquisa = new QWidget(tabNavegacao);
    pesquisa->setObjectName(QStringLiteral("tabPesquisar"));
    auto* lp = new QVBoxLayout(pesquisa);
    lp->addWidget(new QLabel(QStringLiteral("Palavras a procurar:"), pesquisa));
    auto* linha = new QHBoxLayout;
    edPesquisa = new QLineEdit(pesquisa);
    edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), pesquisa);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    linha->addWidget(edPesquisa, 1);
    linha->addWidget(btnPesquisar);
    lp->addLayout(linha);
    listResultados = new QListWidget(pesquisa);
    listResultados->setObjectName(QStringLiteral("listResultados"));
    lp->addWidget(listResultados, 1);
    tabNavegacao->addTab(pesquisa, QStringLiteral("Pesquisar"));

    Navegador = new QTextBrowser(Divisor);
    Navegador->setObjectName(QStringLiteral("Navegador"));
    Navegador->document()->setDefaultStyleSheet(TManualAjuda::EstiloPadrao());
    // Pages of the manual open here; an address on the web goes to the browser,
    // which tells the user when there is none.
    Navegador->setOpenLinks(false);
    Divisor->addWidget(tabNavegacao);
    Divisor->addWidget(Navegador);
    Divisor->setStretchFactor(1, 1);
    Divisor->setSizes({330, 650});

    MontaSumario();

    acVoltar->setEnabled(false);
    acAvancar->setEnabled(false);
    connect(acVoltar, &QAction::triggered, Navegador, &QTextBrowser::backward);
    connect(acAvancar, &QAction::triggered, Navegador, &QTextBrowser::forward);
    connect(acInicio, &QAction::triggered, this, [this] { AbrePagina(TManualAjuda::PaginaInicial()); });
    connect(Navegador, &QTextBrowser::backwardAvailable, acVoltar, &QAction::setEnabled);
    connect(Navegador, &QTextBrowser::forwardAvailable, acAvancar, &QAction::setEnabled);
    connect(Navegador, &QTextBrowser::sourceChanged, this,
            [this](const QUrl& url) { MarcaSumario(TManualAjuda::ArquivoDoEndereco(url)); });
    connect(arvSumario, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item) AbrePagina(item->data(0, Qt::UserRole).toString());
    });
    connect(arvSumario, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item) AbrePagina(item->data(0, Qt::UserRole).toString());
    });
    connect(Navegador, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        const QString esquema = url.scheme().toLower();
        if (esquema == u"http" || esquema == u"https" || esquema == u"mailto") AbreEnderecoSistema(url);
        else Navegador->setSource(Navegador->source().resolved(url));
    });
    connect(btnPesquisar, &QPushButton::clicked, this, &TfAjuda::btnPesquisarClick);
    connect(edPesquisa, &QLineEdit::returnPressed, this, &TfAjuda::btnPesquisarClick);
    connect(listResultados, &QListWidget::itemClicked, this, &TfAjuda::listResultadosClick);
    connect(listResultados, &QListWidget::itemActivated, this, &TfAjuda::listResultadosClick);
}

// Esc closes the viewer, as it closes every window of the program; no control of
// the viewer takes the key for itself.
void TfAjuda::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TfAjuda::MontaSumario()
{
    const TManualAjuda& m = TManualAjuda::Manual();
    QList<QTreeWidgetItem*> pais;
    for (const ItemSumario& i : m.Sumario()) {
        const PaginaManual* p = m.Pagina(i.Arquivo);
        if (!p) continue;
        while (pais.size() > i.Nivel) pais.removeLast();
        QTreeWidgetItem* item = pais.isEmpty() ? new QTreeWidgetItem(arvSumario) : new QTreeWidgetItem(pais.last());
        item->setText(0, p->Titulo);
        item->setData(0, Qt::UserRole, p->Arquivo);
        pais << item;
    }
    arvSumario->expandAll();
}

void TfAjuda::AbrePagina(const QString& arquivo)
{
    const QString pagina = TManualAjuda::Manual().Pagina(arquivo) ? arquivo : TManualAjuda::PaginaInicial();
    if (PaginaAtual() == pagina) {
        MarcaSumario(pagina);
        return;
    }
    Navegador->setSource(TManualAjuda::Endereco(pagina), QTextDocument::HtmlResource);
}

QString TfAjuda::PaginaAtual() const { return TManualAjuda::ArquivoDoEndereco(Navegador->source()); }

void TfAjuda::MarcaSumario(const QString& arquivo)
{
    for (QTreeWidgetItemIterator it(arvSumario); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == arquivo) {
            const QSignalBlocker bloqueio(arvSumario);
            arvSumario->setCurrentItem(*it);
            arvSumario->scrollToItem(*it);
            return;
        }
    arvSumario->clearSelection();
}

void TfAjuda::btnPesquisarClick()
{
    const TManualAjuda& m = TManualAjuda::Manual();
    listResultados->clear();
    prvUltimaPesquisa = edPesquisa->text().trimmed();
    const QStringList achadas = m.Pesquisa(prvUltimaPesquisa);
    for (const QString& arquivo : achadas) {
        auto* item = new QListWidgetItem(m.Pagina(arquivo)->Titulo, listResultados);
        item->setData(Qt::UserRole, arquivo);
    }
    if (achadas.isEmpty() && !prvUltimaPesquisa.isEmpty())
        new QListWidgetItem(QStringLiteral("Nenhuma página contém essas palavras."), listResultados);
}

QStringList TfAjuda::Resultados() const
{
    QStringList r;
    for (int i = 0; i < listResultados->count(); ++i) {
        const QString arquivo = listResultados->item(i)->data(Qt::UserRole).toString();
        if (!arquivo.isEmpty()) r << arquivo;
    }
    return r;
}

void TfAjuda::listResultadosClick()
{
    QListWidgetItem* item = listResultados->currentItem();
    const QString arquivo = item ? item->data(Qt::UserRole).toString() : QString();
    if (arquivo.isEmpty()) return;
    AbrePagina(arquivo);
    // The first word searched is shown selected on the page.
    const QString palavra = prvUltimaPesquisa.section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (!palavra.isEmpty()) {
        Navegador->moveCursor(QTextCursor::Start);
        Navegador->find(palavra);
    }
}

TfAjuda* JanelaAjuda() { return Visualizador().data(); }

TfAjuda* AbreAjuda(int contexto)
{
    QPointer<TfAjuda>& v = Visualizador();
    QWidget* modal = QApplication::activeModalWidget();
    // A viewer left behind a modal dialog could not be used: it comes back over it.
    if (v && modal && modal != v && v->windowModality() == Qt::NonModal) {
        v->close();
        delete v.data();
    }
    if (!v) {
        v = new TfAjuda();
        if (modal) v->setWindowModality(Qt::ApplicationModal);
    }
    v->AbrePagina(TManualAjuda::Manual().PaginaDoContexto(contexto));
    if (v->isMinimized()) v->showNormal();
    v->show();
    v->raise();
    v->activateWindow();
    return v;
}
