#pragma once
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSplitter;
class QTabBar;
class QToolBar;
class TBarraGrupos;

// The program's one main window: an MDI frame with the side bar, the menus, the
// tool bars and one tab per open task window. Tabs and windows are linked only by
// the window's component Name.
class TfMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfMain(QWidget* parent = nullptr);
    ~TfMain() override;

    QFrame* RzSizePanel;
    TBarraGrupos* RzGroupBar;
    QSplitter* Divisor;
    QToolBar* RzToolbar;
    QToolBar* RzToolbar1;
    QTabBar* MainPageControl;
    QLabel* RzStatusBar;
    QMdiArea* AreaMdi;
    QMenu* PopupMenu;
    QAction* mnuFecharJanela;
    QAction* mnuFecharTodasJanelas;

    // An action or a menu by its component Name ("acSair", "mnuTema"); null when none.
    QAction* Acao(const QString& nome) const;
    QMenu* Menu(const QString& nome) const;
    QList<QAction*> Acoes() const { return prvAcoes; }

    // Gives a window a tab (once per Name) and selects it.
    void AddTabControl(QWidget* AForm, int AImage, const QString& AHint);
    // Selects the last tab of that Name; removes every tab of that Name.
    void SelecionaAba(const QString& nome);
    void RemoveAba(const QString& nome);
    QString NomeAba(int indice) const;
    // The open window of that Name, searched from the last form to the first.
    QWidget* JanelaDeNome(const QString& nome) const;
    // Every open window that is not the frame: the MDI children, then the other
    // top-level windows, in creation order.
    QList<QWidget*> Formularios() const;
    // The sub-window that holds a window inside the frame, null when it is not there.
    QMdiSubWindow* SubJanela(QWidget* janela) const;

    // Opening by the registry (the actions' work).
    QWidget* AbreJanelaAba(const QString& nome, int tagDocumento = -1);
    QWidget* AbreJanelaSemAba(const QString& nome);
    void AbreJanelaModal(const QString& nome, bool definaAjuda, bool donoPrincipal);
    // Puts a window inside the frame (once) and shows it in front.
    void MostraFilha(QWidget* janela);

    // Handlers of the life cycle, help and tabs.
    void FormShow();
    void FormActivate();
    void ApplicationEventsHelp(int data);
    void TeclaAjuda();
    void mnuWindowsClick(QAction* item);
    void MainPageControlChange(int indice);
    void MainPageControlClick(int indice);
    void mnuFecharJanelaClick();
    void mnuFecharTodasJanelasClick();
    void MontaMenuFerramentas();
    // Starts the program configured for a tool, in the working folder.
    void ExecutaFerramenta(const QString& titulo);
    void AtualizaArranjo();

    // Arrangements of the MDI children.
    void Cascata();
    void LadoALado(bool horizontal);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();
    void CriaComponentes();
    void CriaAcoes();
    void CriaMenus();
    void CriaBarraLateral();
    void CriaBarraFerramentas();
    void ConectaAcoes();
    QAction* NovaAcao(const QString& nome, const QString& legenda, const QString& dica, int imagem);
    QMenu* NovoMenu(const QString& nome, const QString& legenda);
    void MontaMenuTemas();
    void AplicaTema();
    void LimpaPreferenciasVersao();
    void LeBarraGrupos();
    void AjustaLarguraBarra();
    void GravaBarraGrupos();
    void FechaJanelaAjuda();
    bool LeFerramentas();
    // False when a window refused to close: the program goes on.
    bool FormClose();
    void AbreDocumentos(const QString& filtro);
    void AtualizaBotoesFechar();

    QList<QAction*> prvAcoes;
    QHash<QString, QAction*> prvAcoesNome;
    QHash<QString, QMenu*> prvMenus;
    QActionGroup* prvGrupoTemas = nullptr;
    QObject* prvTeclaAjuda = nullptr;
    bool prvThemeChanged = false;
    bool prvFechado = false;
    QStringList KeyPath;
    QString ToolsPath;
    bool prvMudandoAba = false;
};

// The main window of the run; empty until it is created.
extern QPointer<TfMain> fMain;

// Start-up work that needs the database, set by the executable's start before the
// main window is shown; until then each does nothing. On the first show the schema
// check (which also runs the release fix-ups) and then the silent imports run once
// per process; an error ends the sequence, is shown, and the program goes on.
void DefineVerificacaoBanco(std::function<void()> f);
void DefineImportacoesSilenciosas(std::function<void()> f);
// Whether the database the first show works on is new (no schema yet): the
// main window then says that it is being created while the work runs.
void DefineBancoNovo(std::function<bool()> f);
// Closes the connection manager at the end of a run on a server database.
void DefineFechamentoConexao(std::function<void()> f);

// Registers the main window's creation in the start-up order and the windows that
// the shell provides itself.
void RegistraJanelaPrincipal();
// Registers, as stand-ins, every window the main window's actions open; each
// library later replaces its own entries with the real classes.
void RegistraJanelasPadrao();

// The settings file that stands in for the registry key of the external tools,
// and the key path (section) of the tools of the current folder.
QString ArquivoFerramentas();
QString CaminhoFerramentas();
