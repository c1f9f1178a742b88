#include "payroll/processamento/fprocessamento.h"
#include "payroll/processamento/documentosprocessamento.h"
#include "registers/janelas/listacadastro.h"
#include "shell/controles/bzbutton.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/principal/imagens.h"
#include "core/base/arquivos.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "core/dados/fbcliente.h"
#include "platform/seam.h"
#include "registers/relatorios.h"
#include "platform/excecao.h"
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A tree view measures its rows as if every column were unbounded, so a wrapped
// text would be drawn on two lines in a row one line tall: the row is measured at
// its column's width.
class DelegateQuebraLinha : public QStyledItemDelegate {
public:
    explicit DelegateQuebraLinha(QTreeView* vista) : QStyledItemDelegate(vista), prvVista(vista) {}

    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        // The style wraps only within a valid rectangle: some height is needed too.
        QStyleOptionViewItem o(opcao);
        o.rect.setSize({prvVista->columnWidth(indice.column()), std::max(o.rect.height(), 1)});
        return QStyledItemDelegate::sizeHint(o, indice);
    }

private:
    QTreeView* prvVista;
};

} // namespace

void TRotuloClicavel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit OnClick();
}

// A preview or a run in progress: the window's flag is up and every click and key
// meant for the window (its MDI frame included) is dropped until it ends, also when
// it ends by an exception.
class TfProcessamento::TExecucao : public QObject {
public:
    // The run or preview reads the tables and holidays once, for itself alone.
    explicit TExecucao(TfProcessamento& f) : prvJanela(f)
    {
        prvJanela.prvProcessando = true;
        prvJanela.prvCalculo->EsqueceLeituras();
        qApp->installEventFilter(this);
    }
    ~TExecucao() override
    {
        qApp->removeEventFilter(this);
        prvJanela.prvCalculo->EsqueceLeituras();
        prvJanela.prvProcessando = false;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            if (o->isWidgetType() && DaJanela(static_cast<QWidget*>(o))) return true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool DaJanela(const QWidget* w) const
    {
        const QWidget* alvo = prvJanela.SubJanela() ? static_cast<QWidget*>(prvJanela.SubJanela()) : &prvJanela;
        return w == alvo || alvo->isAncestorOf(w);
    }
    TfProcessamento& prvJanela;
};

TfProcessamento::TfProcessamento(const TDescricaoProcessamento& descricao, QWidget* dono)
    : TfzFormBar(dono), prvDescricao(descricao), prvLista(std::make_unique<TListaEmpregados>())
{
    setObjectName(descricao.Nome);
    FormStyle = fsMDIChild;
    HelpContext = descricao.ContextoAjuda;
    MontaTela();
    resize(1040, 680);
}

TfProcessamento::~TfProcessamento()
{
    // Hiding the window on its way out moves the focus, and an edit's exit or a
    // box's change must not reach the parts of the window already gone.
    for (QObject* filho : findChildren<QObject*>()) disconnect(filho, nullptr, this, nullptr);
    // The grid's model goes before the data sets it shows.
    if (dsLista) dsLista->SetDataSet(nullptr);
}

TDataSet* TfProcessamento::cdsData() const { return prvLinhas ? prvLinhas->DataSet() : nullptr; }
TDataSet* TfProcessamento::cdsLista() const { return prvLista->DataSet(); }

// ---------------------------------------------------------------- layout

void TfProcessamento::MontaTela()
{
    auto* corpo = new QVBoxLayout(Corpo);
    corpo->setContentsMargins(4, 4, 4, 0);

    auto* topo = new QHBoxLayout;
    pnlParametros = new QWidget(Corpo);
    pnlParametros->setObjectName(QStringLiteral("pnlParametros"));
    LayoutParametros = new QVBoxLayout(pnlParametros);
    LayoutParametros->setContentsMargins(0, 0, 0, 0);
    topo->addWidget(pnlParametros, 1);

    grpOpcoes = new QGroupBox(QStringLiteral("Opções"), Corpo);
    grpOpcoes->setObjectName(QStringLiteral("grpOpcoes"));
    auto* grupo = new QVBoxLayout(grpOpcoes);
    prvGradeOpcoes = new QGridLayout;
    grupo->addLayout(prvGradeOpcoes);
    for (const TOpcaoProcessamento& o : prvDescricao.Opcoes) {
        QCheckBox* c = PoeCaixaOpcao(o.Caixa, o.Legenda, o.Padrao);
        CaixasOpcoes << c;
        if (o.Chave == QLatin1String("GerarContrachequeHTML")) chkHTML = c;
        if (o.Chave == QLatin1String("GerarContrachequeA5")) chkA5 = c;
    }
    auto* rodape = new QHBoxLayout;
    chkIncluirRescindidos = new QCheckBox(QStringLiteral("Incluir contratos rescindidos / empregados desativados"),
                                          grpOpcoes);
    chkIncluirRescindidos->setObjectName(QStringLiteral("chkIncluirRescindidos"));
    connect(chkIncluirRescindidos, &QCheckBox::toggled, this, [this] { chkIncluirRescindidosClick(); });
    rodape->addWidget(chkIncluirRescindidos, 1);
    btnOpcoesPadrao = new QPushButton(QStringLiteral("Opções-padrão"), grpOpcoes);
    btnOpcoesPadrao->setObjectName(QStringLiteral("btnOpcoesPadrao"));
    connect(btnOpcoesPadrao, &QPushButton::clicked, this, [this] { btnOpcoesPadraoClick(); });
    rodape->addWidget(btnOpcoesPadrao);
    grupo->addLayout(rodape);
    topo->addWidget(grpOpcoes, 1);
    corpo->addLayout(topo);

    auto* divisor = new QSplitter(Qt::Horizontal, Corpo);
    divisor->setObjectName(QStringLiteral("spPrincipal"));
    divisor->setChildrenCollapsible(false);

    auto* esquerda = new QWidget(divisor);
    esquerda->setObjectName(QStringLiteral("pnlLista"));
    auto* lista = new QVBoxLayout(esquerda);
    lista->setContentsMargins(0, 0, 0, 0);
    grdLista = new TbzDBGrid(esquerda);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    grdLista->SetAllowSort(false);
    grdLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLista->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLista->OnDrawColumnCell = [this](TbzDBGrid* g, const QRect&, const QModelIndex& i, TCanvasCelula& c,
                                        QStyle::State) { grdListaDrawColumnCell(g, i, c); };
    connect(grdLista, &TbzDBGrid::OnCellClick, this, [this](const QModelIndex& i) { grdListaCellClick(i); });
    dsLista = new TDataSource(this);
    dsLista->setObjectName(QStringLiteral("dsLista"));
    lista->addWidget(grdLista, 1);
    chkSelecionar = new QCheckBox(QStringLiteral("Selecionar todos"), esquerda);
    chkSelecionar->setObjectName(QStringLiteral("chkSelecionar"));
    connect(chkSelecionar, &QCheckBox::toggled, this, [this] { chkSelecionarClick(); });
    lista->addWidget(chkSelecionar);

    pnlLegenda = new QWidget(esquerda);
    pnlLegenda->setObjectName(QStringLiteral("pnlLegenda"));
    auto* legenda = new QHBoxLayout(pnlLegenda);
    legenda->setContentsMargins(0, 2, 0, 2);
    const std::pair<QColor, QString> cores[] = {
        {CoresLinhaCadastro(TListaCadastro::Empregado, QStringLiteral("R"), {}).Fundo,
         QStringLiteral("Contrato rescindido")},
        {CoresLinhaCadastro(TListaCadastro::Empregado, QStringLiteral("D"), {}).Fundo,
         QStringLiteral("Empregado desativado")},
        {CoresLinhaProcessada().Fundo, QStringLiteral("Processado")}};
    int b = 0;
    for (const auto& [cor, texto] : cores) {
        auto* botao = new TbzButton(pnlLegenda);
        botao->setObjectName(QStringLiteral("btnLegenda%1").arg(++b));
        botao->setFixedSize(20, 14);
        botao->SetButtonStyle(TbzCustomButton::stNone);
        botao->SetColor(cor);
        botao->setFocusPolicy(Qt::NoFocus);
        legenda->addWidget(botao);
        auto* rotulo = new QLabel(texto, pnlLegenda);
        rotulo->setObjectName(QStringLiteral("lbLegenda%1").arg(b));
        legenda->addWidget(rotulo);
        legenda->addSpacing(10);
    }
    legenda->addStretch();
    lista->addWidget(pnlLegenda);

    auto* direita = new QWidget(divisor);
    direita->setObjectName(QStringLiteral("pnlDireita"));
    auto* dir = new QVBoxLayout(direita);
    dir->setContentsMargins(0, 0, 0, 0);
    auto* cabecalho = new QHBoxLayout;
    pnlEmpregado = new QLabel(direita);
    pnlEmpregado->setObjectName(QStringLiteral("pnlEmpregado"));
    pnlEmpregado->setFrameShape(QFrame::StyledPanel);
    pnlEmpregado->setMinimumHeight(22);
    QFont negrito = pnlEmpregado->font();
    negrito.setBold(true);
    pnlEmpregado->setFont(negrito);
    cabecalho->addWidget(pnlEmpregado, 1);
    lbLocalizar = new TRotuloClicavel(QStringLiteral("  Localizar   "), direita);
    lbLocalizar->setObjectName(QStringLiteral("lbLocalizar"));
    lbLocalizar->setCursor(Qt::PointingHandCursor);
    lbLocalizar->setStyleSheet(QStringLiteral("color: palette(link); text-decoration: underline;"));
    lbLocalizar->setVisible(prvDescricao.Localizar);
    cabecalho->addWidget(lbLocalizar);
    dir->addLayout(cabecalho);

    pgcPrincipal = new QTabWidget(direita);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    dir->addWidget(pgcPrincipal, 1);

    tabVisaoPrevia = new QWidget;
    tabVisaoPrevia->setObjectName(QStringLiteral("tabVisaoPrevia"));
    auto* previa = new QVBoxLayout(tabVisaoPrevia);
    listVisaoPrevia = new QTreeWidget(tabVisaoPrevia);
    listVisaoPrevia->setObjectName(QStringLiteral("listVisaoPrevia"));
    listVisaoPrevia->setRootIsDecorated(false);
    // A description longer than its column goes on in the line below, whole.
    listVisaoPrevia->setWordWrap(true);
    listVisaoPrevia->setUniformRowHeights(false);
    listVisaoPrevia->setItemDelegate(new DelegateQuebraLinha(listVisaoPrevia));
    // A column made narrower or wider measures its rows again.
    connect(listVisaoPrevia->header(), &QHeaderView::sectionResized, listVisaoPrevia,
            [this] { listVisaoPrevia->doItemsLayout(); });
    listVisaoPrevia->setHeaderLabels({QString(), QStringLiteral("Rubrica"), QStringLiteral("Descrição"),
                                      QStringLiteral("Crédito"), QStringLiteral("Débito"), QStringLiteral("INSS"),
                                      QStringLiteral("IRRF"), QStringLiteral("FGTS")});
    // The amounts stay in view at the window's first size; a long description
    // takes two lines.
    const int larguras[] = {24, 60, 220, 110, 110, 40, 40, 40};
    for (int c = 0; c < 8; ++c) listVisaoPrevia->setColumnWidth(c, larguras[c]);
    // A heading is never cut, whatever the desktop's font ("IRRF", not "IR").
    for (int c = 0; c < 8; ++c)
        listVisaoPrevia->setColumnWidth(
            c, std::max(listVisaoPrevia->columnWidth(c), listVisaoPrevia->header()->sectionSizeHint(c)));
    // The description takes the width the other columns leave, so that the
    // amounts and the incidences stay in view in a narrower window too.
    listVisaoPrevia->header()->setStretchLastSection(false);
    listVisaoPrevia->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    previa->addWidget(listVisaoPrevia);
    pgcPrincipal->addTab(tabVisaoPrevia, QStringLiteral("Visão Prévia"));

    tabInformacoes = new QWidget;
    tabInformacoes->setObjectName(QStringLiteral("tabInformacoes"));
    auto* info = new QVBoxLayout(tabInformacoes);
    prvGradeInformacoes = new QGridLayout;
    info->addLayout(prvGradeInformacoes);
    info->addStretch();
    pgcPrincipal->addTab(tabInformacoes, QStringLiteral("Informações"));

    if (prvDescricao.Mensagens) {
        tabMensagens = new QWidget;
        tabMensagens->setObjectName(QStringLiteral("tabMensagens"));
        auto* msg = new QVBoxLayout(tabMensagens);
        const std::pair<QPlainTextEdit**, QString> memos[] = {
            {&edMsgEmpregado, QStringLiteral("Mensagem do Empregado")},
            {&edMsgEmpregador, QStringLiteral("Mensagem do Empregador")}};
        for (const auto& [memo, rotulo] : memos) {
            msg->addWidget(new QLabel(rotulo, tabMensagens));
            *memo = new QPlainTextEdit(tabMensagens);
            msg->addWidget(*memo, 1);
        }
        edMsgEmpregado->setObjectName(QStringLiteral("edMsgEmpregado"));
        edMsgEmpregador->setObjectName(QStringLiteral("edMsgEmpregador"));
        pgcPrincipal->addTab(tabMensagens, QStringLiteral("Mensagens"));
    }

    tabProcessamento = new QWidget;
    tabProcessamento->setObjectName(QStringLiteral("tabProcessamento"));
    auto* proc = new QVBoxLayout(tabProcessamento);
    memProcessamento = new QPlainTextEdit(tabProcessamento);
    memProcessamento->setObjectName(QStringLiteral("memProcessamento"));
    memProcessamento->setReadOnly(true);
    // A line longer than the log (a name, the alimony not withheld) goes on below,
    // never out of sight at its right.
    memProcessamento->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont fixa(QStringLiteral("DejaVu Sans Mono"));
    fixa.setStyleHint(QFont::Monospace);
    memProcessamento->setFont(fixa);
    proc->addWidget(memProcessamento);
    pgcPrincipal->addTab(tabProcessamento, QStringLiteral("Processamento"));

    tabDocumentos = new QWidget;
    tabDocumentos->setObjectName(QStringLiteral("tabDocumentos"));
    auto* docs = new QVBoxLayout(tabDocumentos);
    docs->setContentsMargins(0, 0, 0, 0);
    docs->setSpacing(0);
    for (const TListaDocumentosProcessamento& l : prvDescricao.Documentos) {
        QWidget* painel = CriaPainelDocumentos(l);
        PaineisDocumentos << painel;
        docs->addWidget(painel, PaineisDocumentos.size() == prvDescricao.Documentos.size() ? 1 : 0);
    }
    tabDocumentos->installEventFilter(this);
    pgcPrincipal->addTab(tabDocumentos, QStringLiteral("Documentos"));

    divisor->addWidget(esquerda);
    divisor->addWidget(direita);
    divisor->setStretchFactor(0, 2);
    divisor->setStretchFactor(1, 3);
    divisor->setSizes({400, 600});
    corpo->addWidget(divisor, 1);

    RzToolBarProcessar = new QToolBar(Corpo);
    RzToolBarProcessar->setObjectName(QStringLiteral("RzToolBarProcessar"));
    RzToolBarProcessar->setMovable(false);
    RzToolBarProcessar->setIconSize(QSize(16, 16));
    btnProcessar = new QToolButton(RzToolBarProcessar);
    btnProcessar->setObjectName(QStringLiteral("btnProcessar"));
    btnProcessar->setText(QStringLiteral("Processar"));
    btnProcessar->setIcon(ImagemLista(prvDescricao.ImagemAba));
    btnProcessar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(btnProcessar, &QToolButton::clicked, this, [this] { btnProcessarClick(); });
    RzToolBarProcessar->addWidget(btnProcessar);
    corpo->addWidget(RzToolBarProcessar);
}

QWidget* TfProcessamento::CriaPainelDocumentos(const TListaDocumentosProcessamento& l)
{
    auto* painel = new QWidget(tabDocumentos);
    painel->setObjectName(QStringLiteral("pnl") + l.Nome.mid(4));
    auto* lay = new QVBoxLayout(painel);
    lay->setContentsMargins(4, 4, 4, 0);
    lay->setSpacing(2);
    lay->addWidget(new QLabel(l.Legenda, painel));
    auto* lista = new QListWidget(painel);
    lista->setObjectName(l.Nome);
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista->setMinimumHeight(0);
    lay->addWidget(lista, 1);
    painel->setMinimumHeight(0);
    if (l.CliqueSimples)
        connect(lista, &QListWidget::itemClicked, this, [this, lista] { listDocumentosDblClick(lista); });
    else
        connect(lista, &QListWidget::itemDoubleClicked, this, [this, lista] { listDocumentosDblClick(lista); });
    if (l.Nome == QLatin1String("listContracheque")) listContracheque = lista;
    else if (l.Nome == QLatin1String("listGPS")) listGPS = lista;
    else if (l.Nome == QLatin1String("listDARF")) listDARF = lista;
    return painel;
}

void TfProcessamento::AplicaCamposGrade()
{
    TDataSet* d = cdsLista();
    for (int i = 0; i < d->FieldCount(); ++i)
        d->Fields(i)->Visible = prvDescricao.CamposGrade.contains(d->Fields(i)->FieldName());
    dsLista->SetDataSet(d);
    dsLista->Modelo()->Editavel = true;
    dsLista->LigaGrade(grdLista);
    // The grid shows its columns in the descriptor's order, the tick column first.
    QHeaderView* h = grdLista->horizontalHeader();
    int posicao = 0;
    for (const QString& campo : prvDescricao.CamposGrade) {
        const int coluna = dsLista->Modelo()->ColunaDoCampo(campo);
        if (coluna < 0) continue;
        h->moveSection(h->visualIndex(coluna), posicao++);
    }
    const int tick = dsLista->Modelo()->ColunaDoCampo(QStringLiteral("PROCESSAR"));
    if (tick >= 0) grdLista->setColumnWidth(tick, 62);
    const int nome = dsLista->Modelo()->ColunaDoCampo(QStringLiteral("NOME"));
    if (nome >= 0) grdLista->setColumnWidth(nome, 260);
}

// ---------------------------------------------------------------- life cycle

std::unique_ptr<TCalculoProcessamento> TfProcessamento::CriaCalculo()
{
    return std::make_unique<TCalculoProcessamento>(*fdm, *prvLinhas);
}

void TfProcessamento::FormCreate()
{
    prvLista->Cria();
    AplicaCamposGrade();
    TfzFormBar::FormCreate();
    setWindowTitle(prvDescricao.Titulo);
    fdm = new TfDAC(this);
    pgcPrincipal->setCurrentWidget(tabVisaoPrevia);
    pnlEmpregado->clear();
    prvLinhas = std::make_unique<TLinhasContracheque>(*fdm, prvDescricao.PrimeiroTotal);
    prvLinhas->Cria();
    RecuperaPastaWork();
    prvCalculo = CriaCalculo();
    if (!prvDescricao.SecaoOpcoes.isEmpty()) {
        prvSalvarOpcoes = false;
        LeOpcoes();
    }
}

void TfProcessamento::FormShow()
{
    if (prvMostrada) return;
    TfzFormBar::FormShow();
    // The window's parameters are built after the frame's option boxes, so these
    // come first in the tab order: the window opens on its first field instead.
    for (QWidget* w = pnlParametros->nextInFocusChain(); w && w != pnlParametros; w = w->nextInFocusChain()) {
        if (!pnlParametros->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
            !w->isVisibleTo(this))
            continue;
        w->setFocus();
        break;
    }
    QWidget* janela = window();
    if (janela != prvJanelaObservada) {
        if (prvJanelaObservada) prvJanelaObservada->removeEventFilter(this);
        prvJanelaObservada = janela;
        janela->installEventFilter(this);
    }
    AoMostrar();
}

void TfProcessamento::showEvent(QShowEvent* e)
{
    TfzFormBar::showEvent(e);
    if (e->spontaneous()) return;
    prvMostrada = true;
    if (prvAtivacaoPendente) {
        prvAtivacaoPendente = false;
        AoAtivar();
    }
}

void TfProcessamento::FormActivate()
{
    TfzFormBar::FormActivate();
    const bool retorno = prvDesativadaNaFrente;
    prvDesativadaNaFrente = false;
    // An MDI area activates a child as it shows it, before the child's own show.
    if (!prvMostrada) {
        prvAtivacaoPendente = true;
        return;
    }
    if (prvProcessando || retorno) return;
    AoAtivar();
}

void TfProcessamento::FormClose(TCloseAction& Action)
{
    // A run still reads the window's data.
    if (prvProcessando) {
        Action = caNone;
        return;
    }
    TfzFormBar::FormClose(Action);
    if (cdsData() && cdsData()->Active()) cdsData()->EmptyDataSet();
    if (cdsLista() && cdsLista()->Active()) cdsLista()->EmptyDataSet();
    if (!prvDescricao.SecaoOpcoes.isEmpty() && prvSalvarOpcoes) GravaOpcoes();
}

bool TfProcessamento::eventFilter(QObject* o, QEvent* e)
{
    // Seen as it reaches the top-level window, before the toolkit decides where
    // the focus goes: a field still disabled then would not take it.
    if (e->type() == QEvent::MouseButtonPress && o->isWindowType() && !Processando())
        if (QWidget* w = QApplication::widgetAt(static_cast<QMouseEvent*>(e)->globalPosition().toPoint()))
            SaiParaCampoClicado(w);
    if (o == tabDocumentos && e->type() == QEvent::Resize) tabDocumentosResize();
    if (o == prvJanelaObservada && e->type() == QEvent::WindowDeactivate) {
        QMdiSubWindow* sub = SubJanela();
        prvDesativadaNaFrente = !sub || (sub->mdiArea() && sub->mdiArea()->currentSubWindow() == sub);
    }
    return TfzFormBar::eventFilter(o, e);
}

void TfProcessamento::SaiParaCampoClicado(QWidget* alvo)
{
    // The edit inside a spin box or a combo stands for its box.
    if (QWidget* pai = alvo->parentWidget();
        pai && (qobject_cast<QAbstractSpinBox*>(pai) || qobject_cast<QComboBox*>(pai)))
        alvo = pai;
    if (alvo->isEnabled() || !isAncestorOf(alvo)) return;
    QWidget* campo = QApplication::focusWidget();
    if (!campo || campo == alvo || !isAncestorOf(campo)) return;
    QWidget* portador = alvo->parentWidget();
    while (portador && !portador->isEnabled()) portador = portador->parentWidget();
    if (!portador || !isAncestorOf(portador)) return;
    const QPointer<QWidget> destino(alvo), meio(portador), origem(campo);
    portador->setFocus(Qt::MouseFocusReason);
    // The exit took the focus somewhere of its own (a refusal back to its field).
    if (!destino || !meio || QApplication::focusWidget() != meio) return;
    if (destino->isEnabled() && (destino->focusPolicy() & Qt::ClickFocus)) destino->setFocus(Qt::MouseFocusReason);
    else if (origem) origem->setFocus(Qt::MouseFocusReason);
}

// ---------------------------------------------------------------- options

void TfProcessamento::LeOpcoes()
{
    const QList<bool> marcadas = LeOpcoesProcessamento(prvDescricao);
    for (int i = 0; i < CaixasOpcoes.size() && i < marcadas.size(); ++i) CaixasOpcoes.at(i)->setChecked(marcadas.at(i));
}

void TfProcessamento::GravaOpcoes()
{
    QList<bool> marcadas;
    for (QCheckBox* c : CaixasOpcoes) marcadas << c->isChecked();
    GravaOpcoesProcessamento(prvDescricao, marcadas);
}

void TfProcessamento::OpcoesPadrao()
{
    for (int i = 0; i < CaixasOpcoes.size(); ++i) CaixasOpcoes.at(i)->setChecked(prvDescricao.Opcoes.at(i).Padrao);
    chkIncluirRescindidos->setChecked(false);
    for (const CaixaNaoGravada& c : prvNaoGravadas) c.Caixa->setChecked(c.Padrao);
}

QCheckBox* TfProcessamento::PoeCaixaOpcao(const QString& nome, const QString& legenda, bool marcada)
{
    auto* c = new QCheckBox(legenda, grpOpcoes);
    c->setObjectName(nome);
    c->setChecked(marcada);
    connect(c, &QCheckBox::toggled, this, [this] { chkHTMLClick(); });
    prvGradeOpcoes->addWidget(c, prvCaixasNoGrupo / 2, prvCaixasNoGrupo % 2);
    ++prvCaixasNoGrupo;
    return c;
}

QCheckBox* TfProcessamento::AdicionaOpcaoNaoGravada(const QString& nome, const QString& legenda, bool padrao)
{
    QCheckBox* c = PoeCaixaOpcao(nome, legenda, padrao);
    prvNaoGravadas << CaixaNaoGravada{c, padrao};
    return c;
}

void TfProcessamento::LigaOpcaoNaoGravada(QCheckBox* caixa, bool padrao)
{
    prvNaoGravadas << CaixaNaoGravada{caixa, padrao};
    connect(caixa, &QCheckBox::toggled, this, [this] { chkHTMLClick(); });
}

void TfProcessamento::chkHTMLClick() { prvSalvarOpcoes = true; }

void TfProcessamento::btnOpcoesPadraoClick()
{
    OpcoesPadrao();
    prvSalvarOpcoes = true;
}

// ---------------------------------------------------------------- displays

void TfProcessamento::LimpaVariaveis() { prvCalculo->LimpaVariaveis(); }

void TfProcessamento::LimpaTela()
{
    // The panel names the employee whose preview or run the displays showed.
    pnlEmpregado->clear();
    listVisaoPrevia->clear();
    for (const Informacao& i : prvInformacoes) {
        if (i.Tipo == TInformacao::Data) i.Edit->clear();
        else MostraInformacao(i.Edit, 0);
    }
    if (edMsgEmpregado) edMsgEmpregado->clear();
    if (edMsgEmpregador) edMsgEmpregador->clear();
    memProcessamento->clear();
    for (QListWidget* l : {listContracheque, listGPS, listDARF})
        if (l) l->clear();
}

QLineEdit* TfProcessamento::AdicionaInformacao(const QString& nome, const QString& rotulo, TInformacao tipo)
{
    const int n = int(prvInformacoes.size() + prvCaixasInformacao.size());
    auto* edit = new QLineEdit(tabInformacoes);
    edit->setObjectName(nome);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setMaximumWidth(140);
    edit->setProperty("TipoInformacao", int(tipo));
    if (tipo != TInformacao::Data) edit->setAlignment(Qt::AlignRight);
    prvGradeInformacoes->addWidget(new QLabel(rotulo, tabInformacoes), n, 0);
    prvGradeInformacoes->addWidget(edit, n, 1);
    prvInformacoes << Informacao{edit, tipo};
    if (tipo != TInformacao::Data) MostraInformacao(edit, 0);
    return edit;
}

QCheckBox* TfProcessamento::AdicionaCaixaInformacao(const QString& nome, const QString& rotulo)
{
    const int n = int(prvInformacoes.size() + prvCaixasInformacao.size());
    auto* caixa = new QCheckBox(rotulo, tabInformacoes);
    caixa->setObjectName(nome);
    caixa->setEnabled(false);
    prvGradeInformacoes->addWidget(caixa, n, 0, 1, 2);
    prvCaixasInformacao << caixa;
    return caixa;
}

void TfProcessamento::MostraInformacao(QLineEdit* edit, double valor)
{
    if (TInformacao(edit->property("TipoInformacao").toInt()) == TInformacao::Valor) {
        edit->setText(FormatFloat(QStringLiteral("#,##0.00"), valor));
        return;
    }
    const QString inteiro = FormatFloat(QStringLiteral("#,##0"), std::abs(valor));
    edit->setText(valor < 0 ? u'(' + inteiro + u')' : inteiro);
}

void TfProcessamento::MostraEmpregado(const QString& legenda) { pnlEmpregado->setText(legenda); }

void TfProcessamento::AcrescentaTempoServico(int dias)
{
    pnlEmpregado->setText(pnlEmpregado->text() + QStringLiteral(" - Tempo de Serviço: ") + QString::number(dias) +
                          QStringLiteral(" dias"));
}

void TfProcessamento::EscreveProcessamento(const QString& linha) { memProcessamento->appendPlainText(linha); }

void TfProcessamento::ProcessaMensagens() { QApplication::processEvents(); }

void TfProcessamento::LimpaVisaoPrevia()
{
    prvLinhas->Limpa();
    listVisaoPrevia->clear();
    pnlEmpregado->clear();
}

void TfProcessamento::ExibeVisaoPrevia()
{
    listVisaoPrevia->clear();
    static const QIcon credito(DesenhaFigura(0x2E7D32, QStringLiteral("+"), 16, 0.8));
    static const QIcon debito(DesenhaFigura(0xC62828, QStringLiteral("−"), 16, 0.8));
    const std::vector<TLinhaContracheque> linhas = prvLinhas->Linhas();
    const QList<QStringList> colunas = prvLinhas->LinhasVisaoPrevia();
    for (int i = 0; i < colunas.size(); ++i) {
        auto* item = new QTreeWidgetItem(listVisaoPrevia);
        item->setIcon(0, linhas.at(size_t(i)).DC == QLatin1String("C") ? credito : debito);
        const QStringList& l = colunas.at(i);
        for (int c = 0; c < l.size(); ++c) item->setText(c + 1, l.at(c));
        for (int c : {3, 4}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        for (int c : {5, 6, 7}) item->setTextAlignment(c, Qt::AlignCenter);
    }
}

QList<QStringList> TfProcessamento::ItensVisaoPrevia() const
{
    QList<QStringList> r;
    for (int i = 0; i < listVisaoPrevia->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = listVisaoPrevia->topLevelItem(i);
        QStringList l;
        for (int c = 1; c < listVisaoPrevia->columnCount(); ++c) l << item->text(c);
        r << l;
    }
    return r;
}

void TfProcessamento::AdicionaDocumentos(QListWidget* lista, const QString& resposta)
{
    if (!lista) return;
    for (const QString& arquivo : ArquivosDocumento(resposta)) lista->addItem(arquivo);
}

void TfProcessamento::GeraDocumento(QListWidget* lista, const QString& arquivo,
                                    const std::function<QString(TRelatorios&)>& gera)
{
    const QString nome = QFileInfo(arquivo).fileName();
    // A full disk would refuse the rest too.
    if (!prvNaoGravados.isEmpty()) {
        prvNaoGravados << nome;
        return;
    }
    TRelatorios& r = Relatorios();
    r.pubProgressoExportacao = false;
    try {
        AdicionaDocumentos(lista, gera(r));
    } catch (const std::exception& e) {
        prvErroDocumento = TextoErroUsuario(e);
        prvNaoGravados << nome;
    }
}

void TfProcessamento::listDocumentosDblClick(QListWidget* lista)
{
    for (const QListWidgetItem* item : lista->selectedItems()) AbreDocumento(item->text());
}

void TfProcessamento::tabDocumentosResize()
{
    const QList<int> alturas =
        TamanhosPaineisDocumentos(tabDocumentos->height(), prvDescricao.DivisorPaineis, int(PaineisDocumentos.size()));
    for (int i = 0; i + 1 < PaineisDocumentos.size(); ++i) PaineisDocumentos.at(i)->setFixedHeight(alturas.at(i));
}

// ---------------------------------------------------------------- list

void TfProcessamento::grdListaDrawColumnCell(TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas)
{
    PintaLinhaCadastro(TListaCadastro::Empregado, grade, indice, canvas);
    // Processed by a run of the window: that says more than the situation it had.
    const auto* modelo = qobject_cast<const ModeloDataSet*>(indice.model());
    TDataSet* d = modelo ? modelo->DataSet() : nullptr;
    if (!d || indice.row() < 0 || indice.row() >= d->RecordCount()) return;
    const TField* processado = d->FindField(QStringLiteral("PROCESSADO"));
    if (!processado || !d->ValorEm(indice.row(), processado->Index()).toBool()) return;
    const TCoresLinha c = CoresLinhaProcessada();
    canvas.Brush = c.Fundo;
    canvas.FontColor = c.Texto;
}

TCoresLinha CoresLinhaProcessada() { return {QColor(0xC8, 0xE6, 0xC9), QColor(0x1B, 0x5E, 0x20)}; }

void TfProcessamento::chkSelecionarClick() { prvLista->SelecionaTodos(chkSelecionar->isChecked()); }

void TfProcessamento::grdListaCellClick(const QModelIndex& indice)
{
    if (prvProcessando) return;
    const TField* campo = dsLista->Modelo()->CampoDaColuna(indice.column());
    if (campo && campo->FieldName() == QLatin1String("PROCESSAR")) return;
    if (cdsLista()->IsEmpty()) return;
    TExecucao execucao(*this);
    prvLinhas->EsqueceRubricas();
    prvLinhas->Limpa();
    LimpaTela();
    LimpaVariaveis();
    prvCalculo->prvMatricula = prvLista->Matricula();
    prvCalculo->prvNoEmpregado = prvLista->Nome();
    MostraEmpregado(prvLista->Nome());
    try {
        VisaoPreviaEmpregado();
    } catch (const ETabelaAusente& e) {
        // Nothing is shown of a month that cannot be computed.
        prvLinhas->Limpa();
        LimpaTela();
        MostraEmpregado(prvLista->Nome());
        plat::seam().Mensagem({plat::TipoDialogo::Aviso, {}, e.Message(), plat::mbOK, plat::mbOK});
    }
    pgcPrincipal->setCurrentWidget(tabVisaoPrevia);
    ExibeVisaoPrevia();
    const QModelIndex atual = grdLista->currentIndex();
    const int primeira = grdLista->horizontalHeader()->logicalIndex(0);
    if (atual.isValid() && primeira >= 0) grdLista->setCurrentIndex(atual.siblingAtColumn(primeira));
    if (listVisaoPrevia->topLevelItemCount() > 0) {
        listVisaoPrevia->setCurrentItem(listVisaoPrevia->topLevelItem(0));
        if (listVisaoPrevia->isVisible() && listVisaoPrevia->isEnabled()) listVisaoPrevia->setFocus();
    }
}

// ---------------------------------------------------------------- run

void TfProcessamento::btnProcessarClick()
{
    if (prvProcessando) return;
    TExecucao execucao(*this);
    prvLinhas->EsqueceRubricas();
    prvLinhas->Limpa();
    pgcPrincipal->setCurrentWidget(tabProcessamento);
    LimpaTela();
    for (const QString& linha : prvDescricao.LinhasIniciais) EscreveProcessamento(linha);
    ProcessaMensagens();

    // The rows ticked now, whatever a step does to the list afterwards.
    TDataSet* lista = cdsLista();
    lista->CheckBrowseMode();
    struct Marcada {
        TBookmark Linha;
        QString Matricula, Nome;
    };
    std::vector<Marcada> marcadas;
    for (lista->First(); !lista->Eof(); lista->Next())
        if (prvLista->Marcado()) marcadas.push_back({lista->GetBookmark(), prvLista->Matricula(), prvLista->Nome()});

    int processados = 0;
    QList<TEmpregadoNaoProcessado> naoProcessados;
    QList<TValorNaoDescontado> pensoes, debitos;
    for (const Marcada& m : marcadas) {
        if (!lista->BookmarkValid(m.Linha)) {
            naoProcessados << TEmpregadoNaoProcessado{m.Matricula, m.Nome, QStringLiteral("retirado da lista")};
            continue;
        }
        lista->GotoBookmark(m.Linha);
        LimpaVariaveis();
        prvCalculo->prvMatricula = m.Matricula;
        prvCalculo->prvNoEmpregado = m.Nome;
        MostraEmpregado(m.Matricula + QStringLiteral(" - ") + m.Nome);
        prvMotivoNaoProcessado.clear();
        prvPagamentoGravado = false;
        prvNaoGravados.clear();
        prvErroDocumento.clear();
        bool processado = false;
        try {
            processado = ProcessaEmpregado();
            // Saved, but a document could not be written: which, and that the files
            // of those names were left as they were.
            if (!prvNaoGravados.isEmpty())
                throw Exception(prvErroDocumento +
                                QStringLiteral("\r\n\r\nNão gravados (%1): %2. Os arquivos com esses nomes que já "
                                               "estavam na pasta ficaram como estavam.")
                                    .arg(prvNaoGravados.size())
                                    .arg(prvNaoGravados.join(QStringLiteral(", "))));
        } catch (const ETabelaAusente& e) {
            // Never paid without its contributions: left out until the table is in.
            processado = NaoProcessado(e.Message());
        } catch (const EPagamentoNaoGravado& e) {
            // Another window or workstation saved a payment of the employee first:
            // nothing of this one was written, and the others go on.
            processado = NaoProcessado(e.Motivo());
        } catch (const std::exception& e) {
            // The run stops at this employee: the step's message alone does not say
            // whose, nor whether the payment was saved before it failed.
            throw Exception(TextoErroUsuario(e) +
                            (prvPagamentoGravado
                                 ? QStringLiteral("\r\n\r\nO pagamento do empregado %1 - %2 foi gravado, mas o "
                                                  "processamento foi interrompido antes de terminar os documentos "
                                                  "dele (emita-os pelo histórico); os seguintes não foram processados.")
                                 : QStringLiteral("\r\n\r\nProcessamento interrompido no empregado %1 - %2; os "
                                                  "seguintes não foram processados."))
                                .arg(m.Matricula, m.Nome));
        }
        if (!processado) {
            naoProcessados << TEmpregadoNaoProcessado{m.Matricula, m.Nome, prvMotivoNaoProcessado};
            continue;
        }
        ++processados;
        // Shown as processed, and left out of the next run unless ticked again.
        if (lista->BookmarkValid(m.Linha)) {
            lista->GotoBookmark(m.Linha);
            prvLista->MarcaProcessado();
        }
        if (prvCalculo->prvPensaoNaoDescontada > 0)
            pensoes << TValorNaoDescontado{m.Matricula, m.Nome, prvCalculo->prvPensaoNaoDescontada};
        if (prvCalculo->prvDebitosNaoDescontados > 0)
            debitos << TValorNaoDescontado{m.Matricula, m.Nome, prvCalculo->prvDebitosNaoDescontados};
    }

    chkSelecionar->setChecked(false);
    const QStringList finais = prvDescricao.LinhasFinais;
    for (int i = 0; i + 1 < finais.size(); ++i) EscreveProcessamento(finais.at(i));
    for (const QString& linha : ResumoExecucao(processados, naoProcessados, pensoes, debitos))
        EscreveProcessamento(linha);
    if (!finais.isEmpty()) EscreveProcessamento(finais.last());
}

bool TfProcessamento::NaoProcessado(const QString& motivo)
{
    prvMotivoNaoProcessado = motivo;
    return false;
}

QString MotivoSalarioNaoPositivo(double salario)
{
    const double s = ArredondaValor(salario, 2);
    if (s > 0) return {};
    return QStringLiteral("salário do período não é maior que zero (%1)")
        .arg(FormatFloat(QStringLiteral("#,##0.00"), s));
}

QStringList ResumoExecucao(int processados, const QList<TEmpregadoNaoProcessado>& naoProcessados,
                           const QList<TValorNaoDescontado>& pensoes, const QList<TValorNaoDescontado>& debitos)
{
    QStringList r;
    if (processados == 0 && naoProcessados.isEmpty()) {
        r << QStringLiteral("Nenhum empregado marcado para processar.");
        return r;
    }
    if (processados == 0) r << QStringLiteral("Nenhum empregado processado.");
    else if (processados == 1) r << QStringLiteral("1 empregado processado.");
    else r << QStringLiteral("%1 empregados processados.").arg(processados);
    // Each employee whose payment could not withhold all that was asked, and how
    // much was left out.
    const auto naoDescontados = [&r](const QList<TValorNaoDescontado>& itens, const QString& motivo,
                                     const QString& oque) {
        if (itens.isEmpty()) return;
        const QString falta = QStringLiteral(" que o pagamento; o que faltou não foi descontado:");
        r << (itens.size() == 1 ? QStringLiteral("1 empregado com ") + motivo + falta
                                : QStringLiteral("%1 empregados com ").arg(itens.size()) + motivo + falta);
        for (const TValorNaoDescontado& i : itens)
            r << QStringLiteral("  %1 - %2: %3 %4 não descontados")
                     .arg(i.Matricula, i.Nome, FormatFloat(QStringLiteral("#,##0.00"), ArredondaValor(i.Valor, 2)),
                          oque);
    };
    naoDescontados(pensoes, QStringLiteral("pensão alimentícia maior"), QStringLiteral("da pensão"));
    naoDescontados(debitos, QStringLiteral("débitos registrados maiores"), QStringLiteral("dos débitos"));
    if (naoProcessados.isEmpty()) return r;
    r << (naoProcessados.size() == 1
              ? QStringLiteral("1 empregado marcado não foi processado:")
              : QStringLiteral("%1 empregados marcados não foram processados:").arg(naoProcessados.size()));
    for (const TEmpregadoNaoProcessado& e : naoProcessados) {
        const QString motivo = e.Motivo.trimmed().isEmpty() ? QStringLiteral("motivo não informado") : e.Motivo;
        r << QStringLiteral("  %1 - %2: %3").arg(e.Matricula, e.Nome, motivo);
    }
    return r;
}
