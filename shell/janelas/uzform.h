#pragma once
#include "shell/controles/moldura.h"
#include "shell/controles/propriedades.h"
#include "core/base/ini.h"
#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QVariantList>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QTabBar;
class QToolBar;
class QToolButton;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStyle { fsNormal, fsMDIChild, fsStayOnTop };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// Base of every window. It remembers the window's placement (rzPreferences.ini,
// section: the Name up to its first "_" + "FormState") and the column widths of
// its named grids (QTableView) and lists (QTreeView) in the Perfis folder
// (<Name><control>.txt); frames its edits, required ones (Tag -1 or the Hint word
// "OBRIGATÓRIO") in the colour and font of the preferences; sees keys before its
// controls (Esc closes); sets the help context F1 opens; and keeps its tab in the
// main window's tab strip selected while shown.
//
// A derived window builds its controls in its constructor (objectName = the
// designer's Name; Tag and Hint through DefineTag/DefineHint), sets FormStyle,
// BorderStyle and HelpContext there, and overrides the Form* handlers, calling
// the base handler first. It is created through TfzForm::Cria<T>(...) so that
// FormCreate runs once the whole window exists (a window shown without it runs
// FormCreate on its first show).
class TfzForm : public QDialog {
    Q_OBJECT
public:
    explicit TfzForm(QWidget* parent = nullptr);
    ~TfzForm() override;

    template <class T, class... A>
    static T* Cria(A&&... args)
    {
        T* f = new T(std::forward<A>(args)...);
        // A window whose creation fails is released before the failure reaches the caller.
        try {
            f->Inicializa();
        } catch (...) {
            delete f;
            throw;
        }
        return f;
    }
    // Runs FormCreate unless it already ran.
    void Inicializa();

    int HelpContext = 0;
    TFormStyle FormStyle = fsNormal;
    TFormBorderStyle BorderStyle = bsSizeable;
    // The main window's tab strip, set when the window gets a tab there. A tab
    // belongs to the window whose Name its tabData() holds.
    QPointer<QTabBar> PageControl;

    TControladorMoldura* RzFrameController;
    TControladorMoldura* RzFrameControllerRequired;

    // Shows the window: an MDI child inside the main window's MDI area (once
    // added there, brought to the front and activated), any other window as its
    // own window.
    void Show();
    // Shows the window modally; returns its modal result (mrOk, mrCancel...).
    int ShowModal();
    // Closes the window (the close handlers decide whether it hides or frees).
    void Close();
    // The last close asked of the window was refused (FormCloseQuery): it stays open.
    bool FechamentoRecusado() const { return prvFechamentoRecusado; }
    int ModalResult() const { return result(); }
    // Sets the modal result; a window shown modally closes with it.
    void DefineModalResult(int resultado);

    QMdiSubWindow* SubJanela() const;
    bool EhMdiChild() const { return SubJanela() != nullptr; }

    // The window's own rectangle (normal state), the one its placement saves.
    QRect RetanguloNormal() const { return prvNormal; }
    // Moves and sizes the window for a cascade or a tiling of the main window.
    // That rectangle is not the window's own: its placement keeps the size it had,
    // unless the user resizes it afterwards (a move by the user moves it).
    void Arranja(const QRect& r);
    // Resizable by the user (a fixed-size window is left out of tiling).
    bool Redimensionavel() const;

    // Beep, then the message formatted with the arguments (see Formata) in the
    // standard message box.
    static void ExibeMensagem(const QString& formato, const QVariantList& args = {});
    // True when the control passes the checks its Hint and Tag ask for; otherwise
    // a message was shown and the control has the focus.
    bool DataValidate(QWidget* controle);

    void CarregaLargurasColunas();
    void SalvaLargurasColunas();

    // Where MDI children go; by default the MDI area of the main window.
    static void DefineAreaMdi(QMdiArea* area);
    static QMdiArea* AreaMdi();
    // The shared tool-bar images (0: close).
    static QIcon ImagemBarra(int indice);
    static void DefineImagemBarra(int indice, const QIcon& imagem);

protected:
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormActivate();
    // Asked before every close (the close button, Esc, the tab's close, the
    // program's exit); false keeps the window open. The base lets it close.
    virtual bool FormCloseQuery();
    // "Deseja gravar as alterações?" with Sim (the default), Não and Cancelar, for
    // a window closing with changes not saved; the window is brought to the front
    // first. Answers mrYes, mrNo or mrCancel.
    int PerguntaGravarAlteracoes();
    // Runs a step the user asked for (a save, a posting); its failure is shown in
    // the error box and false answered.
    bool Executa(const std::function<void()>& passo);
    virtual void FormClose(TCloseAction& Action);
    // Key: a Qt::Key code; set it to 0 to keep the key from the control.
    virtual void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    // Key: the typed character (Esc is QChar(27), Enter QChar(13)); set it to
    // QChar() to keep it from the control.
    virtual void FormKeyPress(QChar& Key);
    virtual void FormResize();

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

public slots:
    void done(int r) override;

private:
    void Adota(QMdiSubWindow* sub);
    QWidget* Alvo() const;
    void GuardaRetanguloNormal();
    void NotaGeometria(bool tamanho);
    void ConcluiNotaGeometria();
    void SelecionaAba();
    void RemoveAba();
    void DefineHelpContext();
    void AplicaMolduras();
    void RestauraPosicao();
    void AplicaPreferenciaPosicao();
    void SalvaPosicao();
    void SalvaEstadoMdi();
    QList<ValorIni> ValoresPosicao() const;
    QList<ValorIni> ValoresEstadoMdi() const;
    void GravaPosicao(const QList<ValorIni>& valores);
    bool EhMaximizada() const;
    // On show (`exibicao`) and when the controls ask for more room.
    void GaranteTamanhoMinimo(bool exibicao);
    QString SecaoPosicao() const;
    bool PreviaTecla(QObject* receptor, QKeyEvent* e);

    bool prvCriado = false;
    bool prvMostrado = false;
    // Shown by the program and not hidden since (the frame's own hide and show
    // while its state changes leave it open).
    bool prvAberta = false;
    bool prvFechando = false;
    bool prvFechamentoRecusado = false;
    // Held as a plain object: the frame is still compared while it is being
    // destroyed, when it no longer is a QMdiSubWindow.
    QPointer<QObject> prvSub;
    QRect prvNormal;
    bool prvArranjando = false;
    bool prvNotaPendente = false;      // a move or resize of the frame not yet read
    bool prvNotaTamanho = false;
    bool prvArranjada = false;
    QRect prvRetanguloArranjo;
    QSize prvTamanhoProjeto;
    QHash<QString, QList<int>> prvLargurasProjeto;
    const QEvent* prvTeclaVista = nullptr;
    ulong prvTeclaHora = 0;
    int prvTeclaCodigo = 0;
    QPointer<QObject> prvTeclaReceptor;
};

// TfzForm with a tool bar at the top holding the close button. Derived windows
// add their tool buttons to RzToolBar (the bar shows only while it holds more
// than the close button, also for buttons added after creation) and lay out
// their controls in Corpo.
class TfzFormBar : public TfzForm {
    Q_OBJECT
public:
    explicit TfzFormBar(QWidget* parent = nullptr);

    QToolBar* RzToolBar;
    QToolButton* btnClose;
    QWidget* Corpo;

protected:
    void FormCreate() override;
    virtual void btnCloseClick();
};
