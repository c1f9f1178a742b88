/*
 * Builds the shared body of a record or list window and runs its search, ordering and refresh.
 * User actions on the search box, the grid cells and the column titles first settle a search
 * column in Consulta. CheckSearchText then turns the typed text into a condition, and Atualiza
 * reopens the query, by default through OpenQuery. Pesquisa and TitleClick undo their own change
 * when the database rejects it, then refresh again. CriaMenu has to run before CriaBotao and
 * CriaItemSair, which add to its menu, and PreparaAreas belongs after the window has placed its
 * own controls.
 */
#include "shell/janelas/consultajanela.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/principal/imagens.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/uzform.h"
#include "core/dados/fbcliente.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include "platform/textosframework.h"
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// DragEnter, DragMove and Drop act only on drags carrying this format; other drags pass through
// the filter to the control's own handling.
const QString kFormatoArrasto = QStringLiteral("application/x-larivesco-consulta");

QFrame* Painel(QWidget* pai, const char* nome)
{
    auto* p = new QFrame(pai);
    p->setObjectName(QString::fromLatin1(nome));
    return p;
}

// Counts direct child widgets only: layouts are children too but are not widgets, and child
// windows such as dialogs are left out. A hidden control still counts, so an area holding only
// hidden controls is treated as filled.
bool TemControles(const QWidget* w, int minimo = 1)
{
    int n = 0;
    for (QObject* o : w->children())
        if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) ++n;
    return n >= minimo;
}

TTipoBusca TipoBusca(const TField* f)
{
    switch (f->DataType()) {
    case ftString:
    case ftMemo: return TTipoBusca::Texto;
    case ftSmallint:
    case ftInteger:
    case ftLargeint: return TTipoBusca::Inteiro;
    case ftFloat: return TTipoBusca::Decimal;
    case ftDate:
    case ftDateTime: return TTipoBusca::Data;
    default: return TTipoBusca::Outro;
    }
}

// Draws the sign at both 16 and 24 pixels, so the icon need not be scaled for either size.
QIcon Figura(quint32 cor, const QString& sinal)
{
    QIcon icone;
    for (int lado : {16, 24}) icone.addPixmap(DesenhaFigura(cor, sinal, lado, 0.7));
    return icone;
}

} // namespace

// Fills only the indexes that have no image yet. An image defined earlier under the same index is
// therefore kept, and calling this again for each new window draws nothing more.
void TConsultaJanela::RegistraImagens()
{
    struct Item { int indice; quint32 cor; const char* sinal; };
    static const Item itens[] = {
        {2, 0x27AE60, "+"},        {3, 0x2E86C1, "\u270E"}, {4, 0xC0392B, "\u2212"},
        {5, 0x1F618D, "\u2714"},   {6, 0xD35400, "\u21B6"}, {7, 0x239B56, "\u21BA"},
        {8, 0x909497, "\u21BA"},   {9, 0x117A65, "\u21BB"}, {10, 0x5D6D7E, "\u2399"},
        {11, 0x1E8449, "\u25A6"},
    };
    for (const Item& i : itens)
        if (TfzForm::ImagemBarra(i.indice).isNull())
            TfzForm::DefineImagemBarra(i.indice, Figura(i.cor, QString::fromUtf8(i.sinal)));
}

// The window must already have its body and a tool bar whose first action is the close button:
// that action is kept as the place before which later buttons go, and first() on an empty list is
// not allowed. The window becomes the QObject parent and so destroys this object with itself.
TConsultaJanela::TConsultaJanela(TfzFormBar* janela, const QString& rotulo, const QString& tituloLista,
                                 const QString& tituloDetalhe)
    : QObject(janela), prvJanela(janela), prvAcaoSair(janela->RzToolBar->actions().first())
{
    QWidget* corpo = janela->Corpo;
    auto* lay = new QVBoxLayout(corpo);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    pnlNavegador = Painel(corpo, "pnlNavegador");
    auto* nav = new QHBoxLayout(pnlNavegador);
    nav->setContentsMargins(4, 3, 4, 3);
    // The English hint is the lookup key for the framework's Portuguese text, so changing its
    // wording here can break the lookup.
    auto botaoNav = [&](QToolButton*& b, const char* nome, QStyle::StandardPixmap figura, const char* dica) {
        b = new QToolButton(pnlNavegador);
        b->setObjectName(QString::fromLatin1(nome));
        b->setIcon(corpo->style()->standardIcon(figura));
        b->setAutoRaise(true);
        // The navigator's hints are the framework's own texts, in Portuguese.
        b->setToolTip(plat::TextoPortugues(plat::GrupoTexto::Navegador, QString::fromLatin1(dica)));
        b->setFocusPolicy(Qt::NoFocus);
        nav->addWidget(b);
    };
    botaoNav(btnPrimeiro, "btnPrimeiro", QStyle::SP_MediaSkipBackward, "First record");
    botaoNav(btnAnterior, "btnAnterior", QStyle::SP_MediaSeekBackward, "Prior record");
    botaoNav(btnProximo, "btnProximo", QStyle::SP_MediaSeekForward, "Next record");
    botaoNav(btnUltimo, "btnUltimo", QStyle::SP_MediaSkipForward, "Last record");
    edSearch = new QLineEdit(pnlNavegador);
    edSearch->setObjectName(QStringLiteral("edSearch"));
    edSearch->setFixedWidth(200);
    nav->addWidget(edSearch);
    RzLabel1 = new QLabel(rotulo, pnlNavegador);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    nav->addWidget(RzLabel1);
    lbField = new QLabel(pnlNavegador);
    lbField->setObjectName(QStringLiteral("lbField"));
    QFont negrito = lbField->font();
    negrito.setBold(true);
    lbField->setFont(negrito);
    nav->addWidget(lbField);
    nav->addStretch();
    lay->addWidget(pnlNavegador);

    RzPageControl = new QTabWidget(corpo);
    RzPageControl->setObjectName(QStringLiteral("RzPageControl"));
    // The pages are made without a parent because addTab hands them to the tab widget, which then
    // owns them.
    tabConsulta = new QWidget;
    tabConsulta->setObjectName(QStringLiteral("tabConsulta"));
    tabRegistro = new QWidget;
    tabRegistro->setObjectName(QStringLiteral("tabRegistro"));
    RzPageControl->addTab(tabConsulta, tituloLista);
    RzPageControl->addTab(tabRegistro, tituloDetalhe);
    lay->addWidget(RzPageControl, 1);

    auto* layConsulta = new QVBoxLayout(tabConsulta);
    layConsulta->setContentsMargins(2, 2, 2, 2);
    layConsulta->setSpacing(2);
    pnlFiltrosColunas = Painel(tabConsulta, "pnlFiltrosColunas");
    layConsulta->addWidget(pnlFiltrosColunas);
    DBGrid = new TbzDBGrid(tabConsulta);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    layConsulta->addWidget(DBGrid, 1);
    RzSizePanel = Painel(tabConsulta, "RzSizePanel");
    auto* laySize = new QVBoxLayout(RzSizePanel);
    laySize->setContentsMargins(0, 0, 0, 0);
    RzPageFiltros = new QTabWidget(RzSizePanel);
    RzPageFiltros->setObjectName(QStringLiteral("RzPageFiltros"));
    tabFiltros = new QWidget;
    tabFiltros->setObjectName(QStringLiteral("tabFiltros"));
    RzPageFiltros->addTab(tabFiltros, QStringLiteral("Filtros"));
    laySize->addWidget(RzPageFiltros);
    layConsulta->addWidget(RzSizePanel);
    pnlActions = Painel(tabConsulta, "pnlActions");
    layConsulta->addWidget(pnlActions);

    LayoutRegistro = new QVBoxLayout(tabRegistro);
    LayoutRegistro->setContentsMargins(6, 6, 6, 6);
    pnlRegistroSuperior = Painel(tabRegistro, "pnlRegistroSuperior");
    LayoutRegistro->addWidget(pnlRegistroSuperior);

    RzToolbarActions = new QToolBar(corpo);
    RzToolbarActions->setObjectName(QStringLiteral("RzToolbarActions"));
    RzToolbarActions->setMovable(false);
    lay->addWidget(RzToolbarActions);

    dtsGrid = new TDataSource(this);
    dtsGrid->setObjectName(QStringLiteral("dtsGrid"));
    dtsGrid->LigaGrade(DBGrid);

    // The query belongs to someone else and may be gone or closed when a button is clicked. The
    // guarded pointer turns null once the query is destroyed, so the four buttons then do nothing.
    connect(btnPrimeiro, &QToolButton::clicked, this, [this] { if (prvDataSet && prvDataSet->Active()) prvDataSet->First(); });
    connect(btnAnterior, &QToolButton::clicked, this, [this] { if (prvDataSet && prvDataSet->Active()) prvDataSet->Prior(); });
    connect(btnProximo, &QToolButton::clicked, this, [this] { if (prvDataSet && prvDataSet->Active()) prvDataSet->Next(); });
    connect(btnUltimo, &QToolButton::clicked, this, [this] { if (prvDataSet && prvDataSet->Active()) prvDataSet->Last(); });

    connect(DBGrid, &TbzDBGrid::OnCellClick, this, [this](const QModelIndex& i) { EscolheColuna(i.column()); });
    // Column entry is ignored while a query is being reopened. The grid's cursor may move by
    // itself then, and EscolheColuna would change the search column and wipe the typed text.
    connect(DBGrid, &TbzDBGrid::OnColEnter, this, [this] {
        if (!prvAbrindo) EscolheColuna(DBGrid->currentIndex().column());
    });
    connect(DBGrid, &TbzDBGrid::OnTitleClick, this, [this](int coluna) { TitleClick(coluna); });
    connect(DBGrid, &TbzDBGrid::OnAfterSelectColumns, this, [this] { prvJanela->SalvaLargurasColunas(); });

    edSearch->installEventFilter(this);
    edSearch->setAcceptDrops(true);
    // The viewport is what receives a scroll area's mouse and drop events, so the filter and the
    // drop setting go there and not only on the grid itself.
    prvVistaGrade = DBGrid->viewport();
    DBGrid->viewport()->installEventFilter(this);
    DBGrid->viewport()->setAcceptDrops(true);

    // Defaults that let Pesquisa and TitleClick work even when the window does not put its own
    // functions here.
    Atualiza = [this] { OpenQuery(); };
    VerificaBusca = [this] { return CheckSearchText(); };
}

// Must come before CriaBotao and CriaItemSair: both use prvMenu, which is null until this has run.
// The window also needs a layout by now, since the bar is placed through it. Turning off the
// native bar keeps the menu inside the MDI child.
QMenu* TConsultaJanela::CriaMenu(QMenuBar*& barra, const QString& titulo, const QString& nome)
{
    barra = new QMenuBar(prvJanela);
    barra->setObjectName(QStringLiteral("MainMenu"));
    barra->setNativeMenuBar(false);
    prvJanela->layout()->setMenuBar(barra);
    prvMenu = barra->addMenu(titulo);
    prvMenu->setObjectName(nome);
    return prvMenu;
}

// The name needs a three-letter prefix, because the menu item's name is made by skipping three
// characters: "btnNovo" gives "mnuNovo". The item is also added to the window with a shortcut
// limited to it and its children, so several open windows can use the same key without ambiguity.
// Both connections take the window as context and end when it is destroyed.
QToolButton* TConsultaJanela::CriaBotao(const char* nome, const QString& dica, int imagem, const QString& textoItem,
                                        const QKeySequence& atalho, QAction*& item,
                                        const std::function<void()>& clique)
{
    auto* b = new QToolButton(prvJanela->RzToolBar);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(TfzForm::ImagemBarra(imagem));
    b->setToolTip(dica);
    DefineHint(b, dica);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setProperty("ImageIndex", imagem);
    // A widget in a tool bar is shown and hidden through the action returned here, not through the
    // widget itself, so the action is stored for MostraBotao and BotaoVisivel.
    QAction* barra = prvJanela->RzToolBar->insertWidget(prvAcaoSair, b);
    item = prvMenu->addAction(textoItem);
    item->setObjectName(QStringLiteral("mnu") + QString::fromLatin1(nome + 3));
    item->setShortcut(atalho);
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    prvJanela->addAction(item);
    connect(b, &QToolButton::clicked, prvJanela, clique);
    connect(item, &QAction::triggered, prvJanela, clique);
    prvBotoes << Botao{b, barra, item};
    return b;
}

QAction* TConsultaJanela::CriaSeparador() { return prvJanela->RzToolBar->insertSeparator(prvAcaoSair); }

// Call it after the last CriaBotao, since menu items are appended in call order while tool buttons
// are inserted before the close button. Only the menu item is connected to `clique`; the close
// button's own click is not wired here.
QAction* TConsultaJanela::CriaItemSair(const std::function<void()>& clique)
{
    prvJanela->btnClose->setToolTip(QStringLiteral("Sair (ESC)"));
    // Like the other tool buttons it takes no focus: a blank typed after the grid
    // gave up the focus would otherwise close the window.
    prvJanela->btnClose->setFocusPolicy(Qt::NoFocus);
    DefineHint(prvJanela->btnClose, QStringLiteral("Sair (ESC)"));
    QAction* item = prvMenu->addAction(QStringLiteral("Sair"));
    item->setObjectName(QStringLiteral("mnuClose"));
    item->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    prvJanela->addAction(item);
    connect(item, &QAction::triggered, prvJanela, clique);
    return item;
}

// Gives null for a button not made by CriaBotao, such as the four navigation buttons. The pointer
// leads into prvBotoes and must not be kept across another CriaBotao, which may move the list's
// elements.
const TConsultaJanela::Botao* TConsultaJanela::DadosBotao(const QToolButton* b) const
{
    for (const Botao& d : prvBotoes)
        if (d.botao == b) return &d;
    return nullptr;
}

// Asks for the visibility that was set, not whether the button is on screen, so the answer also
// holds before the window is first shown.
bool TConsultaJanela::BotaoVisivel(const QToolButton* b) const
{
    const Botao* d = DadosBotao(b);
    return d ? d->barra->isVisible() : !b->isHidden();
}

bool TConsultaJanela::BotaoAtivo(const QToolButton* b) const { return b->isEnabled() && BotaoVisivel(b); }

// Disabling the menu item also disables its shortcut, so the key cannot run what the greyed button
// refuses. A button without a record is still enabled or disabled, just without a menu item.
void TConsultaJanela::HabilitaBotao(QToolButton* b, bool habilitado)
{
    b->setEnabled(habilitado);
    if (const Botao* d = DadosBotao(b)) d->menu->setEnabled(habilitado);
}

// Does nothing for a button that CriaBotao did not make.
void TConsultaJanela::MostraBotao(QToolButton* b, bool visivel)
{
    if (const Botao* d = DadosBotao(b)) {
        d->barra->setVisible(visivel);
        d->menu->setVisible(visivel);
    }
}

// Without an MDI frame nothing is marked as watched, so a later call, once the frame exists, still
// connects. After that, further calls are ignored and the first `aoDesativar` stays in force.
void TConsultaJanela::VigiaDesativacao(const std::function<void()>& aoDesativar)
{
    QMdiSubWindow* sub = prvJanela->SubJanela();
    if (!sub || prvVigiando) return;
    prvVigiando = true;
    prvVigia = connect(sub, &QMdiSubWindow::windowStateChanged, prvJanela,
            [aoDesativar](Qt::WindowStates antes, Qt::WindowStates agora) {
                // Both states are compared because the signal also comes for minimising and
                // maximising; only the step from active to inactive counts.
                if ((antes & Qt::WindowActive) && !(agora & Qt::WindowActive)) aoDesativar();
            });
}

// Harmless when no watch was ever made. The watching flag stays set, so no new watch can start
// afterwards.
void TConsultaJanela::EncerraVigia() { disconnect(prvVigia); }

void TConsultaJanela::SetDataSet(TADQuery* q)
{
    prvDataSet = q;
    dtsGrid->SetDataSet(q);
}

TField* TConsultaJanela::CampoDaColuna(int coluna) const { return dtsGrid->Modelo()->CampoDaColuna(coluna); }

// The areas are judged by what they hold at this moment; controls added later do not bring a
// hidden area back.
void TConsultaJanela::PreparaAreas()
{
    pnlFiltrosColunas->setVisible(TemControles(pnlFiltrosColunas));
    pnlRegistroSuperior->setVisible(TemControles(pnlRegistroSuperior));
    pnlActions->setVisible(TemControles(pnlActions));
    RzToolbarActions->setVisible(!RzToolbarActions->actions().isEmpty());
    const bool filtros = TemControles(tabFiltros);
    RzPageFiltros->setVisible(filtros);
    RzSizePanel->setVisible(filtros);
    // The detail tab already holds pnlRegistroSuperior, hence the minimum of 2: with nothing else
    // the count is 1 and the tab is hidden, with one more control it is 2 and the tab shows.
    RzPageControl->setTabVisible(RzPageControl->indexOf(tabRegistro), TemControles(tabRegistro, 2));
    RzPageControl->setCurrentWidget(tabConsulta);
    Consulta.ColunaBusca = -1;
    lbField->clear();
    DBGrid->SetAllowSort(true);
}

// Reopens the query with the text assembled by Consulta, keeping column widths and the search
// column where possible. An exception from the database leaves through here, before the titles are
// rebuilt, and Pesquisa and TitleClick rely on receiving it.
void TConsultaJanela::OpenQuery()
{
    TADQuery* q = prvDataSet;
    if (!q) return;
    // Taken before the query is closed, as it describes the state the user was looking at: only
    // after a closed or empty result does column 0 become the search column below.
    const bool vazia = !q->Active() || q->IsEmpty();

    // The grid keeps the widths its columns had, as designed columns would.
    QHeaderView* h = DBGrid->horizontalHeader();
    QList<int> larguras;
    QList<bool> ocultas;
    for (int i = 0; i < h->count(); ++i) {
        larguras << h->sectionSize(i);
        ocultas << h->isSectionHidden(i);
    }

    prvAbrindo = true;
    try {
        q->Close();
        q->SetSQLText(Consulta.TextoConsulta());
        q->Open();
    } catch (...) {
        // Without this reset a failed open would leave column entry ignored from then on.
        prvAbrindo = false;
        throw;
    }
    prvAbrindo = false;

    // Widths are matched by position, so they are put back only when the number of columns is
    // unchanged. On the first open there were none saved, and the new columns keep their own
    // widths.
    if (h->count() == larguras.size())
        for (int i = 0; i < h->count(); ++i) {
            h->resizeSection(i, larguras[i]);
            h->setSectionHidden(i, ocultas[i]);
        }

    QStringList nomes, titulos;
    TModeloGrade* m = dtsGrid->Modelo();
    for (int i = 0; i < m->columnCount(); ++i) {
        nomes << m->CampoDaColuna(i)->FieldName();
        titulos << m->headerData(i, Qt::Horizontal).toString();
    }
    Consulta.RefazTitulos(nomes, titulos);

    if (vazia && m->columnCount() > 0) {
        const TField* f = m->CampoDaColuna(0);
        Consulta.DefineColunaBusca(0, f->FieldName(), DBGrid->columnWidth(0), f->Origin);
        lbField->setText(Consulta.TituloColuna(0));
    }
    // Reached only when the query opened; a failed open has already left by exception.
    Consulta.ConsumiuOrdem();
}

// Without a text for the empty query, the current result stays open. Widths, titles and search
// column are not touched here, unlike in OpenQuery.
void TConsultaJanela::OpenEmptyQuery()
{
    TADQuery* q = prvDataSet;
    if (!q) return;
    const QString texto = Consulta.TextoConsultaVazia();
    if (texto.isEmpty()) return;
    prvAbrindo = true;
    try {
        q->Close();
        q->SetSQLText(texto);
        q->Open();
    } catch (...) {
        prvAbrindo = false;
        throw;
    }
    prvAbrindo = false;
}

// Returns true when a refresh may follow, which includes having no query at all. It returns false
// without a message for a calculated search field, or when no search column or field is found. On
// success the new condition is already in Consulta, so a caller that does not refresh leaves it
// waiting for the next one.
bool TConsultaJanela::CheckSearchText()
{
    // Cleared first, so that Pesquisa never takes a condition left from an earlier search for the
    // one just added.
    prvUltimaCondicao.clear();
    TADQuery* q = prvDataSet;
    if (!q) return true;
    if (const TField* f = q->FindField(Consulta.CampoBusca); f && f->FieldKind() == fkCalculated) return false;
    const QString nome = Consulta.CampoDaColuna(Consulta.ColunaBusca);
    const TField* f = nome.isEmpty() ? nullptr : q->FindField(nome);
    if (!f) return false;

    TCampoBusca c;
    c.Nome = f->FieldName();
    c.Origem = Consulta.OrigemBusca;
    c.Tag = f->Tag;
    c.Tipo = TipoBusca(f);
    c.Calculado = f->FieldKind() == fkCalculated;
    const TResultadoBusca r = CondicaoBusca(edSearch->text(), c, lbField->text());
    // Written back only when it differs, since setting the text moves the cursor to the end.
    if (edSearch->text() != r.Texto) edSearch->setText(r.Texto);
    if (!r.Aceito) {
        if (!r.Mensagem.isEmpty()) {
            QString mensagem = r.Mensagem;
            if (r.ValorIncompativel)
                mensagem += QStringLiteral("\r\n\r\n") +
                            ExplicaColunaBusca(Consulta.TituloColuna(Consulta.ColunaBusca), c.Tipo);
            // Taken after the box received the returned text, so the key matches what the box
            // holds when the focus leaves it.
            prvBuscaRecusada = ChaveBusca();
            if (prvSaindoDaBusca) {
                // The user is on the way to another control: the message waits for the
                // click to end, and the focus goes where the click sent it.
                AvisaAposClique(mensagem);
            } else {
                // The message goes in as an argument, not as the format, so a percent sign typed
                // in a search such as "10%" is not read as a placeholder.
                TfzForm::ExibeMensagem(QStringLiteral("%s"), {mensagem});
                edSearch->setFocus();
            }
        }
        return false;
    }
    prvBuscaRecusada.clear();
    // When AdicionaCondicao returns false, prvUltimaCondicao stays empty, and a failing refresh is
    // then passed on instead of removing a condition this search did not add.
    if (Consulta.AdicionaCondicao(r.Condicao)) prvUltimaCondicao = r.Condicao;
    lbField->setText(Consulta.TituloColuna(Consulta.ColunaBusca));
    return true;
}

void TConsultaJanela::LimpaBusca()
{
    edSearch->clear();
    prvBuscaRecusada.clear();
    // The search column stays in force: the label keeps naming it.
    if (Consulta.ColunaBusca >= 0) lbField->setText(Consulta.TituloColuna(Consulta.ColunaBusca));
    else lbField->clear();
    // Only the conditions are dropped; the rows on screen stay until the caller refreshes.
    Consulta.LimpaCondicoes();
}

// Suppose condition A is in force and B is added: if the refresh fails, B is removed, the error is
// shown and the query is opened again with A alone. A failure of that second refresh is not caught
// here, nor is any error when no condition was added.
void TConsultaJanela::Pesquisa()
{
    if (!VerificaBusca()) return;
    const QString nova = prvUltimaCondicao;
    prvUltimaCondicao.clear();
    try {
        Atualiza();
    } catch (const ErroBanco& e) {
        if (nova.isEmpty()) throw;
        Consulta.RemoveCondicao(nova);
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QStringLiteral("Erro"), TextoErroUsuario(e), plat::mbOK,
                               plat::mbOK});
        Atualiza();
    }
}

// Marking the window as released also keeps a notice still waiting for a click to end from
// appearing.
void TConsultaJanela::Libera()
{
    Consulta.ColumnsTitles.clear();
    prvLiberada = true;
}

// A missing field or a Tag of -1 refuses the column and changes nothing. A blob column is
// accepted, yet the previous search column stays in force and the label names that one. Accepting
// clears the typed text, so leaving the box afterwards starts no search.
bool TConsultaJanela::EscolheColuna(int coluna)
{
    TField* f = CampoDaColuna(coluna);
    if (!f || f->Tag == -1) return false;
    if (!f->IsBlob()) Consulta.DefineColunaBusca(coluna, f->FieldName(), DBGrid->columnWidth(coluna), f->Origin);
    lbField->setText(Consulta.TituloColuna(Consulta.ColunaBusca));
    edSearch->clear();
    prvBuscaRecusada.clear();
    return true;
}

// A closed or empty result ignores the click altogether. Otherwise the column is chosen for
// searching and the box gets the focus even when sorting is off. The direction is read from the
// grid's LastSortType and is not changed here.
void TConsultaJanela::TitleClick(int coluna)
{
    TADQuery* q = prvDataSet;
    if (!q || !q->Active() || q->IsEmpty()) return;
    if (!EscolheColuna(coluna)) return;
    edSearch->setFocus();
    if (!DBGrid->AllowSort()) return;
    const bool desc = DBGrid->LastSortType == TbzDBGrid::stDesc;
    // The order text, direction and title image are saved together, since the handler below has to
    // restore all three for the title to match the rows.
    const QString ordemAnterior = Consulta.OrderText;
    const QString sentidoAnterior = DBGrid->FLastAscDesc;
    const int imagemAnterior = DBGrid->FImageIndex;
    Consulta.OrdenaPor(CampoDaColuna(coluna)->FieldName(), desc);
    DBGrid->FLastAscDesc = desc ? QStringLiteral(" desc ") : QString();
    DBGrid->FImageIndex = desc ? 2 : 1;
    try {
        Atualiza();
    } catch (const ErroBanco& e) {
        // A column the database cannot order by (one computed here, not in the
        // query) would otherwise stay in every later refresh.
        Consulta.OrderText = ordemAnterior;
        DBGrid->FLastAscDesc = sentidoAnterior;
        DBGrid->FImageIndex = imagemAnterior;
        plat::seam().Mensagem({plat::TipoDialogo::Erro, QStringLiteral("Erro"), TextoErroUsuario(e), plat::mbOK,
                               plat::mbOK});
        Atualiza();
    }
}

// Blanks alone count as no text, so Enter, leaving the box and a drop on the grid start no search
// for them.
bool TConsultaJanela::BuscaEmBranco() const { return edSearch->text().trimmed().isEmpty(); }

// Column 2 with " silva " gives "2", the separator and "silva". The separator keeps column 1 with
// "2x" apart from column 12 with "x", and trimming means added blanks do not make a refused text
// new.
QString TConsultaJanela::ChaveBusca() const
{
    return QString::number(Consulta.ColunaBusca) + QChar(0x1f) + edSearch->text().trimmed();
}

// With a mouse button down, the whole application is watched for the release; otherwise, as when
// leaving by Tab, the message waits for the next turn of the event loop. Only the latest message
// is kept.
void TConsultaJanela::AvisaAposClique(const QString& mensagem)
{
    prvAvisoPendente = mensagem;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        // Shown on the release: a message box opened between press and release
        // would take the click for itself.
        if (!prvEsperandoSoltura) qApp->installEventFilter(this);
        prvEsperandoSoltura = true;
        return;
    }
    QTimer::singleShot(0, this, [this] { MostraAvisoPendente(); });
}

// One release can pass the filter more than once and queue several calls. The message is taken and
// cleared before it is shown, so the first call shows it and the others find nothing.
void TConsultaJanela::MostraAvisoPendente()
{
    if (prvEsperandoSoltura) {
        qApp->removeEventFilter(this);
        prvEsperandoSoltura = false;
    }
    const QString mensagem = prvAvisoPendente;
    prvAvisoPendente.clear();
    if (!mensagem.isEmpty() && !prvLiberada) TfzForm::ExibeMensagem(QStringLiteral("%s"), {mensagem});
}

// The QDrag owns the data, and Qt disposes of the drag object after it ends. The stored control
// name is not read by the drop handling here, which checks only the format.
void TConsultaJanela::ArrastaDe(QWidget* origem)
{
    auto* dados = new QMimeData;
    dados->setData(kFormatoArrasto, origem == edSearch ? QByteArray("edSearch") : QByteArray("DBGrid"));
    auto* arrasto = new QDrag(origem);
    arrasto->setMimeData(dados);
    arrasto->exec(Qt::MoveAction);
}

// Serves the search box and the grid's viewport, and for a while the whole application when a
// notice waits for the mouse release. Returning true keeps the event from the control; the other
// cases pass it on, so normal editing and selection go on.
bool TConsultaJanela::eventFilter(QObject* o, QEvent* e)
{
    // The release is not consumed, and the notice is queued so that the clicked control handles
    // the release first.
    if (prvEsperandoSoltura && e->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, [this] { MostraAvisoPendente(); });
    const bool busca = o == edSearch;
    const bool grade = prvVistaGrade && o == prvVistaGrade.data();
    if (!busca && !grade) return QObject::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (busca && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            if (!BuscaEmBranco()) Pesquisa();
            // Enter is consumed even with a blank box, so it never goes further to the window.
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        // Focus lost to another window (a message box) is not leaving the box.
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        // Nor is the box being disabled as an insert or alteration begins: a search
        // then would move the row about to be altered.
        // A text already refused in this column was said once; leaving the box does
        // not say it again.
        if (busca && edSearch->isEnabled() && motivo != Qt::ActiveWindowFocusReason &&
            motivo != Qt::PopupFocusReason && !BuscaEmBranco() && ChaveBusca() != prvBuscaRecusada) {
            prvSaindoDaBusca = true;
            // Resets the flag even when Pesquisa throws. If it stayed set, a later refusal on
            // Enter would be treated as leaving the box and would not return the focus to it.
            struct Fim {
                bool& b;
                ~Fim() { b = false; }
            } fim{prvSaindoDaBusca};
            Pesquisa();
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton) {
            prvPressionado = static_cast<QWidget*>(o);
            prvPressao = m->position().toPoint();
        }
        if (busca && Consulta.ColunaBusca >= 0) {
            lbField->setText(Consulta.TituloColuna(Consulta.ColunaBusca));
            edSearch->setFocus();
        }
        break;
    }
    case QEvent::MouseMove: {
        // A drag begins once the pressed mouse leaves the control, so that
        // selecting text or rows inside it keeps working.
        auto* m = static_cast<QMouseEvent*>(e);
        auto* w = static_cast<QWidget*>(o);
        // The pointer must be both outside the control and far enough from the press. With a drag
        // distance of 10, a press at (5,5) moved to (5,-4) is outside but only 9 away, so no drag;
        // at (5,-6) it is 11 and the drag starts.
        if (prvPressionado == w && (m->buttons() & Qt::LeftButton) && !w->rect().contains(m->position().toPoint())
            && (m->position().toPoint() - prvPressao).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before the drag because exec runs until the drop, and the release that ends
            // it need not reach this filter.
            prvPressionado = nullptr;
            ArrastaDe(busca ? static_cast<QWidget*>(edSearch) : static_cast<QWidget*>(DBGrid));
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        prvPressionado = nullptr;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // A drag-enter event derives from the drag-move event, so one cast serves both cases.
        auto* d = static_cast<QDragMoveEvent*>(e);
        if (d->mimeData()->hasFormat(kFormatoArrasto)) {
            d->acceptProposedAction();
            return true;
        }
        break;
    }
    // A drop on the grid searches with the text in the box, and one on the box names the search
    // column and takes the focus. With a blank box a drop on the grid does nothing, but it is
    // still consumed.
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        if (!d->mimeData()->hasFormat(kFormatoArrasto)) break;
        d->acceptProposedAction();
        if (grade && !BuscaEmBranco()) {
            Pesquisa();
        } else if (busca && Consulta.ColunaBusca >= 0) {
            lbField->setText(Consulta.TituloColuna(Consulta.ColunaBusca));
            edSearch->setFocus();
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}
