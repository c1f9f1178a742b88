/*
 * Runs the main window: it builds the work area, side bar, menus and tool bar, reads the settings,
 * and opens the task windows as MDI children, with or without a tab, or as modal dialogs. A tab
 * and its window are linked only by the window's object name, which the tab keeps as its data.
 * Activating a child selects its tab and choosing a tab brings its child forward; the flag
 * prvMudandoAba keeps the two from answering each other. Work on the database comes in through
 * hooks that are set from outside and tested before each call.
 */
#include "umain.h"
#include "shell/principal/abertura.h"
#include "shell/principal/aguarde.h"
#include "shell/controles/bzbutton.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/barragrupos.h"
#include "shell/principal/imagens.h"
#include "shell/principal/inicializacao.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/temas.h"
#include "shell/ajuda/uajuda.h"
#include "shell/janelas/uzform.h"
#include "shell/dialogos/urotinas.h"
#include "shell/dialogos/upreferencias.h"
#include "core/base/arquivos.h"
#include "core/dados/fbcliente.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QAbstractItemModel>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QKeyEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

// Empties itself when the window is deleted, so code that runs late in the shutdown finds null and
// not a dead pointer.
QPointer<TfMain> fMain;

namespace {

// The side bar's width when nothing else is known, and its narrowest widest.
constexpr int kLarguraBarraLateral = 250;

std::function<void()> gVerificacaoBanco, gImportacoes, gFechamentoConexao;
std::function<bool()> gBancoNovo;
// Belongs to the process and not to the window: a second TfMain in the same run does not repeat
// the database work.
bool gPrimeiraExibicaoFeita = false;

// Painting of the frame stays frozen while windows are created, and is always
// given back.
class Congela {
public:
    // Remembers the earlier state, so that a freeze inside another one gives back "still frozen"
    // and painting resumes only when the outer one ends.
    explicit Congela(QWidget* w) : prvJanela(w), prvAntes(w->updatesEnabled()) { w->setUpdatesEnabled(false); }
    ~Congela()
    {
        if (prvJanela) prvJanela->setUpdatesEnabled(prvAntes);
    }
private:
    QPointer<QWidget> prvJanela;
    bool prvAntes;
};

void MostraErro(const QString& texto)
{
    plat::seam().Mensagem({plat::TipoDialogo::Erro, QStringLiteral("Erro"), texto, plat::mbOK, plat::mbOK});
}

// Booleans in the settings files are "1"/"0"; a value that is not a number reads
// as the default.
bool LeBool(const QString& arquivo, const QString& secao, const QString& chave, bool padrao)
{
    // "0" gives false, "1" and also "2" give true; an empty value or a word fails the conversion
    // and gives the default.
    QString v;
    LeIni(arquivo, secao, chave, v, QString());
    bool ok = false;
    const int n = v.trimmed().toInt(&ok);
    return ok ? n != 0 : padrao;
}

int LeInteiro(const QString& arquivo, const QString& secao, const QString& chave, int padrao)
{
    QString v;
    LeIni(arquivo, secao, chave, v, QString());
    bool ok = false;
    const int n = v.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// F1 reaches the help from any window of the program, also while a modal dialog
// blocks the main window (a shortcut of the main window would be blocked too).
class TeclaAjudaGlobal : public QObject {
public:
    TeclaAjudaGlobal(std::function<void()> ajuda, QObject* dono) : QObject(dono), prvAjuda(std::move(ajuda)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Installed on the application, the filter sees a key press first on its way to the native
        // window object and then to the widget. Taking only widgets makes one press open the help
        // once.
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // The keypad flag is ignored, but Shift, Ctrl or Alt with F1 is another key and passes on.
        if (k->key() != Qt::Key_F1 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        k->accept();
        // While F1 is held down the repeats are swallowed as well, without opening the help again.
        if (!k->isAutoRepeat() && prvAjuda) prvAjuda();
        return true;
    }

private:
    std::function<void()> prvAjuda;
};

// The frame of a child shows its tab's picture, or none.
QIcon IconeSubJanela(QWidget* janela)
{
    const FabricaJanela* f = ProcuraJanela(janela->objectName());
    QIcon icone = f ? ImagemLista(f->ImagemAba) : QIcon();
    if (icone.isNull()) {
        // An empty picture is given on purpose: with a null icon Qt would fall back to an
        // inherited or standard one.
        QPixmap vazio(16, 16);
        vazio.fill(Qt::transparent);
        icone = QIcon(vazio);
    }
    return icone;
}

// The first control of a window that takes the keyboard, tool-bar buttons last.
QWidget* PrimeiroControle(QWidget* janela)
{
    QWidget* naBarra = nullptr;
    // The focus chain is a ring through the whole top-level window, not just this child. The walk
    // therefore skips what lies outside janela and ends when it comes back to it.
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain()) {
        if (!janela->isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(janela) ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        bool barra = false;
        // A control can sit several levels deep in a tool bar, so all its parents up to the window
        // are looked at.
        for (QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
            barra = barra || qobject_cast<QToolBar*>(p);
        if (!barra) return w;
        if (!naBarra) naBarra = w;
    }
    return naBarra;
}

// A window opened or brought forward takes the keyboard (the control it had, or
// its first one), so that Esc closes it without a click inside it first.
void FocaJanela(QWidget* janela)
{
    // focusWidget remembers the last control that had the focus in this window. It may have been
    // disabled or hidden since, and then it cannot take the keys.
    QWidget* alvo = janela->focusWidget();
    if (!alvo || !janela->isAncestorOf(alvo) || !alvo->isEnabled() || !alvo->isVisibleTo(janela))
        alvo = PrimeiroControle(janela);
    (alvo ? alvo : janela)->setFocus(Qt::OtherFocusReason);
}

} // namespace

void DefineVerificacaoBanco(std::function<void()> f) { gVerificacaoBanco = std::move(f); }
void DefineImportacoesSilenciosas(std::function<void()> f) { gImportacoes = std::move(f); }
void DefineFechamentoConexao(std::function<void()> f) { gFechamentoConexao = std::move(f); }
void DefineBancoNovo(std::function<bool()> f) { gBancoNovo = std::move(f); }

// Called before the start-up runs through the creation order. The lambda only records how the
// window is made; the window itself is created when its turn comes.
void RegistraJanelaPrincipal()
{
    RegistraJanelasPadrao();
    RegistraCriacao(QStringLiteral("TfMain"), [] { fMain = new TfMain(); });
    RegistraPreferencias();
    RegistraRotinasEspeciais();
}

QString ArquivoFerramentas()
{
    DefineUxPreferences();
    return QFileInfo(ArquivoUxPreferences).path() + QStringLiteral("/Ferramentas.ini");
}

// Takes the working folder's name up to its first dot: a folder called "app.v2" gives "app"
// between the fixed prefix and "\Tools". Installations in folders with different first parts thus
// keep separate tool lists.
QString CaminhoFerramentas()
{
    const QString pasta = QDir(QDir::currentPath()).dirName();
    return QStringLiteral("\\Software\\KPsoft\\") + pasta.section(u'.', 0, 0) + QStringLiteral("\\Tools");
}

// ---------------------------------------------------------------------------

TfMain::TfMain(QWidget* parent) : QMainWindow(parent)
{
    // JanelaPrincipal falls back on searching for this name among the top-level windows.
    setObjectName(QStringLiteral("fMain"));
    // The window outlives its own closing: ExecutaPrograma deletes it after the loop has ended,
    // and a self-deletion would make that a second one.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Registered here too, because the start-up can create this window directly when no creation
    // was registered for it.
    RegistraJanelasPadrao();
    CriaComponentes();
    FormCreate();
}

TfMain::~TfMain()
{
    // Destruction: the help viewer goes with the program.
    FechaJanelaAjuda();
    // The function set in FormCreate holds this window's address and must not be called once the
    // window is gone.
    TbzCustomButton::AbreAjuda = nullptr;
    // The children go first, while the tab strip and the actions still exist.
    disconnect(MainPageControl, nullptr, this, nullptr);
    disconnect(AreaMdi, nullptr, this, nullptr);
    // Cleared only while it is still ours; another main window may have announced its own area in
    // the meantime.
    if (TfzForm::AreaMdi() == AreaMdi) TfzForm::DefineAreaMdi(nullptr);
    delete AreaMdi;
    // The functions that walk the child windows test this pointer, so null lets them run during
    // the rest of the destruction.
    AreaMdi = nullptr;
    // If the window is destroyed while a loop still runs, the program has to be told to end. After
    // a normal exec() the level is 0 and nothing is asked.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::quit();
}

void TfMain::CriaComponentes()
{
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPointSize(8);
    setFont(fonte);

    CriaAcoes();

    AreaMdi = new QMdiArea(this);
    AreaMdi->setObjectName(QStringLiteral("AreaMdi"));
    AreaMdi->setViewMode(QMdiArea::SubWindowView);
    AreaMdi->setBackground(QColor(0x58, 0x58, 0x58));
    AreaMdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    AreaMdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The base windows get the area from here, so this has to happen before the first child is
    // shown.
    TfzForm::DefineAreaMdi(AreaMdi);

    RzSizePanel = new QFrame(this);
    RzSizePanel->setObjectName(QStringLiteral("RzSizePanel"));
    RzSizePanel->setFrameShape(QFrame::StyledPanel);
    auto* layPainel = new QVBoxLayout(RzSizePanel);
    layPainel->setContentsMargins(0, 0, 0, 0);
    RzGroupBar = new TBarraGrupos(RzSizePanel);
    layPainel->addWidget(RzGroupBar);
    // The filter keeps MainLarguraPainel in step with the panel while the user drags the divider.
    RzSizePanel->installEventFilter(this);

    Divisor = new QSplitter(Qt::Horizontal, this);
    Divisor->setObjectName(QStringLiteral("Divisor"));
    Divisor->setHandleWidth(7);
    Divisor->addWidget(RzSizePanel);
    Divisor->addWidget(AreaMdi);
    // Extra width goes to the work area when the window grows; the side bar keeps its own. The bar
    // may be dragged shut, the work area may not.
    Divisor->setStretchFactor(0, 0);
    Divisor->setStretchFactor(1, 1);
    Divisor->setCollapsible(1, false);
    setCentralWidget(Divisor);

    CriaBarraLateral();
    // Measured only after the groups exist, since the limit comes from their captions; later
    // changes arrive through the signal connected below.
    AjustaLarguraBarra();
    connect(RzGroupBar, &TBarraGrupos::MedidasMudaram, this, &TfMain::AjustaLarguraBarra);
    CriaMenus();
    CriaBarraFerramentas();

    RzStatusBar = new QLabel(this);
    RzStatusBar->setObjectName(QStringLiteral("RzStatusBar"));
    statusBar()->addWidget(RzStatusBar, 1);

    ConectaAcoes();
    // The area also reports a null child when none is active. The tab then stays as it is and only
    // the arrangement actions are brought up to date.
    connect(AreaMdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && sub->widget()) SelecionaAba(sub->widget()->objectName());
        AtualizaArranjo();
    });
    AtualizaArranjo();
}

void TfMain::FormCreate()
{
    // 1. Caption and state.
    setWindowState(windowState() | Qt::WindowMaximized);
    setWindowTitle(AppProductName);

    // 2. F1 for the whole application, modal dialogs included.
    prvTeclaAjuda = new TeclaAjudaGlobal([this] { TeclaAjuda(); }, this);
    QCoreApplication::instance()->installEventFilter(prvTeclaAjuda);
    TbzCustomButton::AbreAjuda = [this](int contexto) { ApplicationEventsHelp(contexto); };

    // 3-4. Help context and the Brazilian formats every routine relies on.
    HelpContextPadrao = 10;
    // Sets the comma as decimal sign, as in 1.234,56, for QLocale objects made without a name from
    // here on. It has to come before code that formats or reads values through them.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    // 5-6.
    BarraPrincipal = QStringLiteral("ToolBar");
    DefineUxPreferences();
    DefineRzPreferences();

    // 8. Help folder: cliente.ini wins, then the connection settings.
    const QString cliente = IncluiBarra(QDir::currentPath()) + QStringLiteral("cliente.ini");
    if (QFileInfo::exists(cliente)) {
        LeIni(cliente, QStringLiteral("CurrentVersion"), QStringLiteral("HelpDir"), PastaHelp, QString());
    } else {
        DefineAnydac();
        // Read into a local variable, so that a missing or empty entry leaves PastaHelp with the
        // value it had.
        QString dir;
        LeIni(ArquivoAnydac, QStringLiteral("Firebird"), QStringLiteral("HelpDir"), dir, QString());
        if (!dir.isEmpty()) PastaHelp = dir;
    }
    // With no folder known the prefix stays empty and the two files become plain relative names,
    // not names at the root of the disk.
    const QString pastaAjuda = PastaHelp.isEmpty() ? QString() : IncluiBarra(PastaHelp);
    ArquivoHelpCHM = pastaAjuda + QStringLiteral("Larivesco.chm");
    ArquivoHelpPDF = pastaAjuda + QStringLiteral("Larivesco.pdf");

    // 9.
    MontaMenuTemas();
    // Needs the menu built just before, because it also ticks the item of the theme in use.
    AplicaTema();

    // 10.
    RzStatusBar->setText(QStringLiteral(" ") + AppProductName + QStringLiteral(" -- Versão ") + AppFileVersion +
                         QStringLiteral(" -- (") + AppProductVersion + QStringLiteral(") - ") + AppReleaseDate +
                         QStringLiteral(" -- ") + AppLegalCopyright);

    // 11-12.
    ToolsPath = CaminhoFerramentas();
    LimpaPreferenciasVersao();
    LeBarraGrupos();
}

// ---- life cycle -------------------------------------------------------------

void TfMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Spontaneous shows come from the windowing system, for instance when the window is restored,
    // and are not a first display.
    if (!e->spontaneous()) FormShow();
}

void TfMain::FormShow()
{
    // Once per process: a later show (after a theme change, say) skips it.
    if (gPrimeiraExibicaoFeita) return;
    gPrimeiraExibicaoFeita = true;
    // A new database gets its schema and the table files now, which takes
    // seconds: the user is told, instead of facing an empty window.
    std::unique_ptr<TfAguarde> aviso;
    // The notice lives in aviso until the function returns, so it covers both the database check
    // and the imports.
    if (gBancoNovo && gBancoNovo())
        aviso = std::make_unique<TfAguarde>(QStringLiteral("Criando o banco de dados..."), this);
    try {
        if (gVerificacaoBanco) gVerificacaoBanco();
        if (gImportacoes) gImportacoes();
    } catch (const std::exception& ex) {
        // The waiting notice goes first, so that it does not stand beside the error message. An
        // error in the check also skips the imports, but the main window stays open.
        aviso.reset();
        MostraErro(TextoErroUsuario(ex));
    }
}

bool TfMain::event(QEvent* e)
{
    const bool r = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return r;
}

void TfMain::FormActivate()
{
    const int menu = menuBar() ? menuBar()->height() : 0;
    // The sizes are kept without the menu bar: a window 1000 high with a menu of 22 gives 978.
    // They are taken afresh at every activation.
    MainAltura = height() - menu;
    MainLargura = width();
    MainTopo = RzSizePanel->mapTo(this, QPoint(0, 0)).y() - menu + 44;
    MainLarguraPainel = RzSizePanel->width();

    if (!MensagemPendente.isEmpty()) {
        // The text is copied and cleared before the box opens. Closing the box activates this
        // window again, and a text still pending would then be shown a second time.
        const QString texto = MensagemPendente;
        MensagemPendente.clear();
        plat::seam().Mensagem({plat::TipoDialogo::Personalizado, QString(), texto, plat::mbOK, plat::mbOK});
    }

    // With no tab open the welcome window comes up, unless the preference is exactly "N"; an empty
    // preference counts as yes. This runs at each activation, and AbreJanelaSemAba brings back an
    // instance that is already open instead of making another.
    if (MainPageControl->count() > 0) return;
    QString welcome;
    LePreferencia(QStringLiteral("Interface"), QStringLiteral("Welcome"), welcome);
    if (welcome == QLatin1String("N")) return;
    AbreJanelaSemAba(QStringLiteral("fWelcome"));
}

void TfMain::closeEvent(QCloseEvent* e)
{
    if (FormClose()) e->accept();
    else e->ignore();
}

bool TfMain::FormClose()
{
    // 1. Every other window, first to last; hidden ones stay as they are. A window
    // whose user chose to keep it (a record not yet saved) keeps the program open.
    for (QWidget* w : Formularios()) {
        // Closing one window can destroy others in the list, so each is guarded just before it is
        // looked at. MDI children are closed whether visible or not; other windows only when
        // visible.
        QPointer<QWidget> g(w);
        if (!g || (!SubJanela(g) && !g->isVisible())) continue;
        g->close();
        // Leaves before the F1 filter is removed and the side bar saved, as the program goes on.
        // Windows closed earlier in the loop stay closed.
        if (auto* f = qobject_cast<TfzForm*>(g.data()); f && f->FechamentoRecusado()) return false;
    }
    // 2. F1 belongs to the program only while it runs.
    delete prvTeclaAjuda;
    // Deleting the object also removes its filter from the application. Null makes a second close
    // harmless.
    prvTeclaAjuda = nullptr;
    // 3. An embedded database is closed with the process.
    DefineAnydac();
    QString tipo;
    LeIni(ArquivoAnydac, QStringLiteral("Firebird"), QStringLiteral("ServerType"), tipo, QString());
    if (tipo.toLower() != QLatin1String("embedded") && gFechamentoConexao) gFechamentoConexao();
    // 4.
    GravaBarraGrupos();
    return true;
}

void TfMain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // The tabs stay 6 pixels narrower than their tool bar: 1000 gives 994. The lower limit of 0
    // matters for a very narrow bar, as a widget's maximum cannot be negative.
    if (RzToolbar1) MainPageControl->setMaximumWidth(qMax(0, RzToolbar1->width() - 6));
}

bool TfMain::eventFilter(QObject* o, QEvent* e)
{
    // The event is only observed; the base call decides whether it goes on.
    if (o == RzSizePanel && e->type() == QEvent::Resize) MainLarguraPainel = RzSizePanel->width();
    return QMainWindow::eventFilter(o, e);
}

// ---- help -------------------------------------------------------------------

void TfMain::FechaJanelaAjuda()
{
    // An empty title would match every untitled window in the loop below and close it.
    if (AppHelpTitle.isEmpty()) return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->windowTitle() == AppHelpTitle) w->close();
}

void TfMain::TeclaAjuda()
{
    // With no task window open (and no dialog up) the help starts from the
    // beginning, not at the page of a window closed a while ago.
    int contexto = HelpContextPadrao;
    bool tarefa = QApplication::activeModalWidget() != nullptr;
    if (AreaMdi)
        for (QMdiSubWindow* sub : AreaMdi->subWindowList())
            if (sub->widget() && sub->isVisible()) tarefa = true;
    // 10 is the context that FormCreate sets at start. A visible child or an active modal dialog
    // is what keeps the current context.
    if (!tarefa) contexto = 10;
    ApplicationEventsHelp(contexto);
}

void TfMain::ApplicationEventsHelp(int data) { AbreAjuda(data); }

// ---- themes -----------------------------------------------------------------

void TfMain::MontaMenuTemas()
{
    QMenu* tema = Menu(QStringLiteral("mnuTema"));
    prvGrupoTemas = new QActionGroup(this);
    // The optional form lets the group have no tick at all, which AplicaTema needs when the saved
    // theme is not in the menu. Its other side is that clicking the ticked item unticks it;
    // mnuWindowsClick puts the tick back.
    prvGrupoTemas->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    auto adiciona = [&](const QString& nome, const QString& legenda, const QString& estilo) {
        auto* item = new QAction(legenda, tema);
        item->setObjectName(nome);
        item->setToolTip(estilo);
        // The style name travels in this property; the caption is for display only. AplicaTema and
        // mnuWindowsClick both read it from here.
        item->setProperty("Hint", estilo);
        item->setCheckable(true);
        prvGrupoTemas->addAction(item);
        tema->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { mnuWindowsClick(item); });
    };
    adiciona(QStringLiteral("mnuWindows"), QStringLiteral("Windows"), QStringLiteral("Windows"));
    for (const Tema& t : Temas()) adiciona(QString(), t.Legenda, t.Estilo);
}

void TfMain::AplicaTema()
{
    LeIni(ArquivoUxPreferences, QStringLiteral("Theme"), QStringLiteral("SkinName"), TemaAtual,
          QStringLiteral("Windows"));
    AplicaEstilo(TemaAtual);
    // Asks for the style really in effect. A saved name that AplicaEstilo does not know changes
    // nothing there, so TemaAtual and EstiloAtual can differ.
    TbzDBGrid::EstiloVisual = (EstiloAtual() != QLatin1String("Windows"));
    for (QAction* item : prvGrupoTemas->actions())
        item->setChecked(item->property("Hint").toString() == TemaAtual);
}

void TfMain::mnuWindowsClick(QAction* item)
{
    // Choosing the theme already in use has just unticked it, as the group allows that.
    item->setChecked(true);
    TemaAtual = item->property("Hint").toString();
    DefineUxPreferences();
    // Saved before the windows are closed and the style switched, so the choice is already in the
    // settings that AplicaTema reads at the next start.
    GravaIni(ArquivoUxPreferences, QStringLiteral("Theme"), QStringLiteral("SkinName"), TemaAtual);
    FechaJanelas();
    AplicaEstilo(TemaAtual);
    TbzDBGrid::EstiloVisual = (EstiloAtual() != QLatin1String("Windows"));
}

// ---- side bar and version clean-up -----------------------------------------

void TfMain::LimpaPreferenciasVersao()
{
    QString versao;
    LeIni(ArquivoUxPreferences, QStringLiteral("Interface"), QStringLiteral("ProductVersion"), versao,
          QStringLiteral("0"));
    // The clean-up runs once per product version. The new version is written as the last step, so
    // a run that was interrupted earlier does it again.
    if (versao == AppProductVersion) return;
    const QString atual = IncluiBarra(QDir::currentPath());
    ApagaArquivo(atual + QStringLiteral("dxPreferences.ini"));
    ApagaArquivo(atual + QStringLiteral("rzPreferences.ini"));
    const QString perfis = PastaPerfis.isEmpty() ? atual + QStringLiteral("Perfis/") : PastaPerfis;
    ApagaArquivos(perfis, QStringLiteral("*.txt"));
    GravaIni(ArquivoUxPreferences, QStringLiteral("Interface"), QStringLiteral("ProductVersion"), AppProductVersion);
}

void TfMain::AjustaLarguraBarra()
{
    // As wide as its longest caption needs, 250 at least; a bar at its widest
    // follows when a style or font changes what that is.
    const int maximo =
        std::max(kLarguraBarraLateral, RzGroupBar->LarguraLegendasInteiras() + 2 * RzSizePanel->frameWidth());
    const int antes = RzSizePanel->maximumWidth();
    if (maximo == antes) return;
    // The sizes are read before the new limit is set, because changing the limit can make the
    // splitter lay itself out again.
    const QList<int> tamanhos = Divisor->sizes();
    // With the limit going from 250 to 310 and sizes of 250 and 750, the bar was at its widest and
    // becomes 310 beside 690. A bar the user had set to 180 stays at 180.
    const bool noMaximo = !tamanhos.isEmpty() && tamanhos.first() >= antes;
    RzSizePanel->setMaximumWidth(maximo);
    if (noMaximo && tamanhos.size() == 2)
        Divisor->setSizes({maximo, std::max(1, tamanhos.first() + tamanhos.last() - maximo)});
}

void TfMain::LeBarraGrupos()
{
    DefineUxPreferences();
    const QString secao = QStringLiteral("RzGroupBar");
    // A group with no saved state starts open.
    for (TGrupoBarra* g : RzGroupBar->Grupos())
        g->DefineAberto(LeBool(ArquivoUxPreferences, secao, g->objectName() + QStringLiteral("Opened"), true));
    // 250 was the bar's widest before it grew to its captions: kept there, it is
    // as wide as the bar goes now.
    int largura = LeInteiro(ArquivoUxPreferences, secao, QStringLiteral("RzSizePanel"), RzSizePanel->maximumWidth());
    // With a present limit of 310, a saved 250 becomes 310, a saved 180 stays, and a negative
    // value is raised to 0 by the next line.
    if (largura >= kLarguraBarraLateral) largura = RzSizePanel->maximumWidth();
    largura = qBound(0, largura, RzSizePanel->maximumWidth());
    // Kept as well for GravaBarraGrupos, which falls back on it when the main window is not
    // visible.
    MainLarguraPainel = largura;
    Divisor->setSizes({largura, qMax(1, width() - largura)});
}

void TfMain::GravaBarraGrupos()
{
    DefineUxPreferences();
    const QString secao = QStringLiteral("RzGroupBar");
    // Collected first and written in one call, so a failure gives one message and not one for each
    // group.
    QList<ValorIni> valores;
    for (TGrupoBarra* g : RzGroupBar->Grupos())
        valores.append({secao, g->objectName() + QStringLiteral("Opened"), g->Aberto() ? QStringLiteral("1") : QStringLiteral("0")});
    const QList<int> tamanhos = Divisor->sizes();
    // The splitter's sizes count only while the window is visible; otherwise the last known panel
    // width is saved.
    const int largura = isVisible() && !tamanhos.isEmpty() ? tamanhos.first() : MainLarguraPainel;
    valores.append({secao, QStringLiteral("RzSizePanel"), QString::number(largura)});
    QString motivo;
    // A failed write is reported but does not stop the closing: FormClose still returns true.
    if (!GravaIniVarios(ArquivoUxPreferences, valores, &motivo))
        MostraErro(TextoFalhaGravacao(ArquivoUxPreferences, motivo));
}

// ---- tools menu -------------------------------------------------------------

bool TfMain::LeFerramentas()
{
    KeyPath.clear();
    const QString arquivo = ArquivoFerramentas();
    // No file yet means an empty tool list, which is a success; only a file that exists and cannot
    // be read gives false.
    if (!QFileInfo::exists(arquivo)) return true;
    if (!QFileInfo(arquivo).isReadable()) return false;
    const ArquivoIni ini(arquivo);
    for (int i = 0; i <= 9; ++i) {
        // Empty slots are left out, so positions in KeyPath are not slot numbers: with Key0 and
        // Key2 filled, the title of Key2 is at position 1.
        const QString nome = ini.Le(ToolsPath, QStringLiteral("Key") + QString::number(i));
        if (!nome.isEmpty()) KeyPath << nome;
    }
    return true;
}

void TfMain::MontaMenuFerramentas()
{
    QMenu* menu = Menu(QStringLiteral("mnuFerramentas"));
    QList<QAction*> itens = menu->actions();
    // Goes from the end up to the fixed item mnuAddTools and deletes all that follows it, the
    // separator included. That item must stay in the menu, and fixed entries have to come before
    // it, or they are deleted too.
    for (int i = int(itens.size()) - 1; i >= 0; --i) {
        if (itens[i]->objectName() == QLatin1String("mnuAddTools")) break;
        itens[i]->setText(QString());
        itens[i]->setObjectName(QString());
        menu->removeAction(itens[i]);
        delete itens[i];
    }
    ToolsPath = CaminhoFerramentas();
    if (!LeFerramentas()) return;
    menu->addSeparator();
    for (int i = 0; i < KeyPath.size(); ++i) {
        QAction* item = menu->addAction(KeyPath[i]);
        item->setObjectName(QStringLiteral("Path") + QString::number(i));
        // The item carries its title by value, as KeyPath is emptied below and its positions do
        // not match the slots in the file.
        const QString titulo = KeyPath[i];
        connect(item, &QAction::triggered, this, [this, titulo] { ExecutaFerramenta(titulo); });
    }
    KeyPath.clear();
}

void TfMain::ExecutaFerramenta(const QString& titulo)
{
    // The program of the first slot with that title, read again: the list may
    // have changed since the menu was built.
    QString programa;
    const ArquivoIni ini(ArquivoFerramentas());
    const QString secao = CaminhoFerramentas();
    // Capitals do not matter in the comparison, and of two tools with the same title the lower
    // slot runs. When the title has gone from the file, programa stays empty.
    for (int i = 0; i <= 9; ++i)
        if (ini.Le(secao, QStringLiteral("Key") + QString::number(i)).compare(titulo, Qt::CaseInsensitive) == 0) {
            programa = ini.Le(secao, QStringLiteral("Path") + QString::number(i));
            break;
        }
    ExecutaProgramaSistema(programa, QStringLiteral("a ferramenta \"%1\"").arg(titulo));
}

// ---- tabs and child windows -------------------------------------------------

QAction* TfMain::Acao(const QString& nome) const { return prvAcoesNome.value(nome); }
QMenu* TfMain::Menu(const QString& nome) const { return prvMenus.value(nome); }

QString TfMain::NomeAba(int indice) const { return MainPageControl->tabData(indice).toString(); }

void TfMain::AddTabControl(QWidget* AForm, int AImage, const QString& AHint)
{
    if (!AForm) return;
    const QString nome = AForm->objectName();
    for (int i = 0; i < MainPageControl->count(); ++i)
        if (NomeAba(i) == nome) return;
    // The old value is put back at the end instead of false, so that a call made inside another
    // change does not lift the outer one's guard.
    const bool antes = prvMudandoAba;
    prvMudandoAba = true;
    // Adding the first tab already makes it current and sends the change signal, before the tab
    // has its name. The guard keeps MainPageControlChange from acting on a nameless tab.
    const int i = MainPageControl->addTab(ImagemLista(AImage), AForm->windowTitle());
    // This name is the whole link between tab and window; JanelaDeNome, SelecionaAba and RemoveAba
    // all depend on it.
    MainPageControl->setTabData(i, nome);
    if (!AHint.isEmpty()) MainPageControl->setTabToolTip(i, AHint);
    MainPageControl->setCurrentIndex(MainPageControl->count() - 1);
    prvMudandoAba = antes;
    AtualizaBotoesFechar();
    if (auto* f = qobject_cast<TfzForm*>(AForm)) f->PageControl = MainPageControl;
    // A window freed by its own close takes its tab with it.
    connect(AForm, &QObject::destroyed, this, [this, nome] { RemoveAba(nome); });
}

void TfMain::SelecionaAba(const QString& nome)
{
    for (int i = MainPageControl->count() - 1; i >= 0; --i)
        if (NomeAba(i) == nome) {
            // The guard is needed here because the window is already in front: the tab merely
            // follows it, and MainPageControlChange must not bring the window forward again.
            if (MainPageControl->currentIndex() != i) {
                const bool antes = prvMudandoAba;
                prvMudandoAba = true;
                MainPageControl->setCurrentIndex(i);
                prvMudandoAba = antes;
                AtualizaBotoesFechar();
            }
            return;
        }
}

void TfMain::RemoveAba(const QString& nome)
{
    const bool antes = prvMudandoAba;
    prvMudandoAba = true;
    // Backwards, since removing a tab shifts the ones after it.
    for (int i = MainPageControl->count() - 1; i >= 0; --i)
        if (NomeAba(i) == nome) MainPageControl->removeTab(i);
    prvMudandoAba = antes;
    AtualizaBotoesFechar();
}

void TfMain::AtualizaBotoesFechar()
{
    // Only the active tab carries a close button.
    const int atual = MainPageControl->currentIndex();
    for (int i = 0; i < MainPageControl->count(); ++i)
        for (auto lado : {QTabBar::LeftSide, QTabBar::RightSide})
            if (QWidget* b = MainPageControl->tabButton(i, lado)) b->setVisible(i == atual);
}

// MDI children come first, in the order of their creation, then the other top-level windows.
// Menus, tool tips, pop-ups and splash screens are left out, and so is the main window, so callers
// may close whatever they get.
QList<QWidget*> TfMain::Formularios() const
{
    QList<QWidget*> r;
    if (AreaMdi)
        for (QMdiSubWindow* sub : AreaMdi->subWindowList(QMdiArea::CreationOrder))
            if (sub->widget()) r << sub->widget();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || r.contains(w)) continue;
        if (w->inherits("QMenu") || w->inherits("QTipLabel") || w->inherits("QMdiSubWindow")) continue;
        const Qt::WindowType tipo = w->windowType();
        if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Tool && tipo != Qt::Sheet) continue;
        r << w;
    }
    return r;
}

QWidget* TfMain::JanelaDeNome(const QString& nome) const
{
    if (nome.isEmpty()) return nullptr;
    const QList<QWidget*> lista = Formularios();
    // Searched from the end, so that of two MDI children with the same name the one created later
    // is found.
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if ((*it)->objectName() == nome) return *it;
    return nullptr;
}

QMdiSubWindow* TfMain::SubJanela(QWidget* janela) const
{
    if (!janela || !AreaMdi) return nullptr;
    for (QMdiSubWindow* sub : AreaMdi->subWindowList())
        if (sub->widget() == janela) return sub;
    return nullptr;
}

void TfMain::MostraFilha(QWidget* janela)
{
    if (!janela) return;
    if (auto* f = qobject_cast<TfzForm*>(janela)) {
        // A base window places itself in the frame and keeps its own frame.
        const bool nova = !SubJanela(f);
        // nova is taken before Show, which puts the window into the area; the icon and the
        // connection below are thus set only once for each frame.
        f->FormStyle = fsMDIChild;
        f->Show();
        if (QMdiSubWindow* sub = SubJanela(f); sub && nova) {
            sub->setWindowIcon(IconeSubJanela(f));
            // Queued because the frame can still be in the area while the window is being
            // destroyed; counted at once, it might keep the arrangement actions enabled.
            connect(f, &QObject::destroyed, this, &TfMain::AtualizaArranjo, Qt::QueuedConnection);
        }
        AtualizaArranjo();
        if (f->isVisible()) FocaJanela(f);
        return;
    }
    QMdiSubWindow* sub = SubJanela(janela);
    if (!sub) {
        // Taken before addSubWindow, which may give the window another size.
        const QSize tamanho = janela->size();
        sub = AreaMdi->addSubWindow(janela);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowIcon(IconeSubJanela(janela));
        // Only a size that was set explicitly is kept, with the frame added around it: 400 by 300
        // in a frame taking 8 and 30 makes a child of 408 by 330.
        if (janela->testAttribute(Qt::WA_Resized)) sub->resize(tamanho + (sub->size() - sub->contentsRect().size()));
        QPointer<QMdiSubWindow> guarda(sub);
        // The window frees itself on close; its frame goes with it.
        connect(janela, &QObject::destroyed, this, [this, guarda] {
            if (guarda) {
                guarda->hide();
                guarda->deleteLater();
            }
            QMetaObject::invokeMethod(this, &TfMain::AtualizaArranjo, Qt::QueuedConnection);
        });
    }
    if (sub->isMinimized()) sub->showNormal();
    sub->show();
    janela->show();
    // The activation reaches the handler set in CriaComponentes, which selects the tab of this
    // window if it has one.
    AreaMdi->setActiveSubWindow(sub);
    sub->raise();
    AtualizaArranjo();
    FocaJanela(janela);
}

QWidget* TfMain::AbreJanelaAba(const QString& nome, int tagDocumento)
{
    Congela congela(this);
    // An open instance is used again; a new one is created only when the reference is empty.
    QWidget* w = Janela(nome);
    if (!w) w = CriaJanela(nome, nullptr);
    // A negative tag asks for no particular document and leaves the tree's selection alone.
    if (tagDocumento >= 0) {
        // The document windows list their documents in the sub-menu's order; the
        // item's Tag is the position over all nodes of the tree.
        if (auto* arvore = w->findChild<QTreeView*>(QStringLiteral("RzTreeView"))) {
            if (QAbstractItemModel* m = arvore->model()) {
                int pos = 0;
                // Counts the nodes parent first, then its children. In a tree with A (A1, A2) and
                // B, tag 0 is A, 1 is A1, 2 is A2 and 3 is B. It stops at the match; a tag past
                // the last node selects nothing.
                std::function<bool(const QModelIndex&)> percorre = [&](const QModelIndex& pai) {
                    for (int r = 0; r < m->rowCount(pai); ++r) {
                        const QModelIndex i = m->index(r, 0, pai);
                        if (pos++ == tagDocumento) {
                            arvore->setCurrentIndex(i);
                            return true;
                        }
                        if (percorre(i)) return true;
                    }
                    return false;
                };
                percorre(QModelIndex());
            }
        }
    }
    const FabricaJanela* f = ProcuraJanela(nome);
    // The tab is added before the window is shown, so that the activation in MostraFilha already
    // finds it. For a window opened earlier this call adds nothing, and that activation selects
    // its tab.
    AddTabControl(w, f ? f->ImagemAba : -1, QString());
    MostraFilha(w);
    return w;
}

QWidget* TfMain::AbreJanelaSemAba(const QString& nome)
{
    Congela congela(this);
    QWidget* w = Janela(nome);
    if (!w) w = CriaJanela(nome, nullptr);
    MostraFilha(w);
    return w;
}

void TfMain::AbreJanelaModal(const QString& nome, bool definaAjuda, bool donoPrincipal)
{
    ExibeJanelaModal(nome, donoPrincipal ? this : nullptr, definaAjuda);
}

void TfMain::MainPageControlChange(int indice)
{
    // The index is -1 when the last tab goes, and then there is no window to show.
    if (prvMudandoAba || indice < 0) return;
    AtualizaBotoesFechar();
    if (QWidget* w = JanelaDeNome(NomeAba(indice))) {
        if (SubJanela(w)) MostraFilha(w);
        else w->show();
    }
}

void TfMain::MainPageControlClick(int indice)
{
    if (indice < 0) return;
    QWidget* w = JanelaDeNome(NomeAba(indice));
    if (!w) return;
    if (QMdiSubWindow* sub = SubJanela(w); sub && sub->isMinimized()) sub->showNormal();
    else if (w->isMinimized()) w->showNormal();
    MainPageControl->setCurrentIndex(indice);
}

void TfMain::mnuFecharJanelaClick()
{
    // With no tab open the index is -1, the name comes out empty, JanelaDeNome returns null and
    // nothing happens.
    if (QWidget* w = JanelaDeNome(NomeAba(MainPageControl->currentIndex()))) w->close();
}

void TfMain::mnuFecharTodasJanelasClick()
{
    const int r = plat::seam().Mensagem({plat::TipoDialogo::Confirmacao, QString(),
                                         QStringLiteral("Fechar todas as janelas?"), plat::mbYes | plat::mbNo,
                                         plat::mbYes});
    if (r != plat::mrYes) return;
    for (int i = MainPageControl->count() - 1; i >= 0; --i) {
        // Closing one window may take several tabs away, so the index is checked again against the
        // present count.
        if (i >= MainPageControl->count()) continue;
        const QString nome = NomeAba(i);
        const QList<QWidget*> lista = Formularios();
        for (auto it = lista.rbegin(); it != lista.rend(); ++it)
            if ((*it)->objectName() == nome) (*it)->close();
    }
}

// ---- window arrangement -----------------------------------------------------

void TfMain::AtualizaArranjo()
{
    if (!AreaMdi) return;
    bool ha = false;
    for (QMdiSubWindow* sub : AreaMdi->subWindowList())
        if (sub->widget()) ha = true;
    // Any child in the area, even a minimised one, enables these three actions; Cascata and
    // LadoALado return early when none of them can be placed.
    for (const char* n : {"WindowCascade1", "WindowTileHorizontal1", "WindowTileVertical1"})
        if (QAction* a = Acao(QString::fromLatin1(n))) a->setEnabled(ha);
}

namespace {

// Stacking order runs from the back to the front, so the frontmost window is last in the list.
QList<QMdiSubWindow*> Visiveis(QMdiArea* area)
{
    QList<QMdiSubWindow*> r;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        if (sub->widget() && sub->isVisible() && !sub->isMinimized()) r << sub;
    return r;
}

// Places a child for an arrangement; a base window keeps its own placement.
void PoeArranjo(QMdiSubWindow* sub, const QRect& r)
{
    if (auto* f = qobject_cast<TfzForm*>(sub->widget())) {
        f->Arranja(r);
        return;
    }
    if (sub->isMaximized()) sub->showNormal();
    sub->setGeometry(r);
}

// Gives the size a window has when not maximised. A window without a base form has to be restored
// first, as its current size would be that of the whole area.
QSize TamanhoProprio(QMdiSubWindow* sub)
{
    if (auto* f = qobject_cast<TfzForm*>(sub->widget()); f && f->RetanguloNormal().isValid())
        return f->RetanguloNormal().size();
    if (sub->isMaximized()) sub->showNormal();
    return sub->size();
}

bool TamanhoFixo(QMdiSubWindow* sub)
{
    QWidget* w = sub->widget();
    if (auto* f = qobject_cast<TfzForm*>(w)) return !f->Redimensionavel();
    // Equal lower and upper limits leave no room for resizing.
    return w->minimumSize() == w->maximumSize();
}

} // namespace

void TfMain::Cascata()
{
    // Each window keeps its own size; only its place steps down and right, the
    // windows in front staying in front.
    const QList<QMdiSubWindow*> subs = Visiveis(AreaMdi);
    if (subs.isEmpty()) return;
    const QRect area = AreaMdi->viewport()->rect();
    QStyle* estilo = subs.first()->style();
    // One step is a title bar plus a frame, so the title of each window behind stays readable.
    const int passo = estilo->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, subs.first()) +
                      estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, subs.first());
    int k = 0;
    for (QMdiSubWindow* sub : subs) {
        // Starts again at the top left when fewer than two steps of height would remain. With a
        // step of 28 and a height of 200, place 5 needs 196 and fits, place 6 needs 224 and
        // becomes 0. The first place is used even in a very low area.
        if (k > 0 && k * passo + 2 * passo > area.height()) k = 0;
        PoeArranjo(sub, QRect(QPoint(k * passo, k * passo), TamanhoProprio(sub)));
        ++k;
    }
}

void TfMain::LadoALado(bool horizontal)
{
    // A window of fixed size (the welcome window) stays as it is.
    QList<QMdiSubWindow*> visiveis;
    for (QMdiSubWindow* sub : Visiveis(AreaMdi))
        if (!TamanhoFixo(sub)) visiveis << sub;
    if (visiveis.isEmpty()) return;
    const QRect area = AreaMdi->viewport()->rect();
    const int n = int(visiveis.size());
    for (int i = 0; i < n; ++i) {
        QRect r;
        if (horizontal) {
            const int h = area.height() / n;
            // The last window takes what the division leaves over: a height of 100 for three
            // windows gives 33, 33 and 34, without a gap at the bottom. The widths below work the
            // same way.
            r = QRect(0, i * h, area.width(), i == n - 1 ? area.height() - i * h : h);
        } else {
            const int w = area.width() / n;
            r = QRect(i * w, 0, i == n - 1 ? area.width() - i * w : w, area.height());
        }
        PoeArranjo(visiveis[i], r);
    }
}
