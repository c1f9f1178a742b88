#pragma once
#include "shell/janelas/consultajanela.h"
#include "shell/janelas/uzform.h"
#include "core/dados/uxdac.h"
#include <QPointer>
#include <functional>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;
class TADConnection;
class TADQuery;
class TADTransaction;

// Base of every register window: one table's rows in a grid on the tab
// "Consulta", the current row's edit controls on the tab "Registro", and the
// whole editing cycle (browse, insert or alter, save or cancel, delete) in one
// update transaction, with the database's error codes turned into short
// Portuguese messages.
//
// A derived window places its edit controls on tabRegistro (LayoutRegistro) and
// binds them to fields through dtsGrid; sets DataSet, TransactionObject,
// KeyNames and the query parts; overrides the button handlers to validate,
// generate keys or confirm, calling the base handler.
class TfzRegistro : public TfzFormBar, public TControlesConsulta {
    Q_OBJECT
public:
    explicit TfzRegistro(QWidget* parent = nullptr);
    ~TfzRegistro() override;

    // Properties; the setters only store.
    TADConnection* DatabaseObject() const { return prvDatabase; }
    void SetDatabaseObject(TADConnection* c) { prvDatabase = c; }
    TADTransaction* TransactionObject() const { return prvTransacao; }
    void SetTransactionObject(TADTransaction* t) { prvTransacao = t; }
    TADQuery* DataSet() const;
    void SetDataSet(TADQuery* q);
    QString QueryText() const;
    void SetQueryText(const QString& t);
    QString FilterText() const;
    void SetFilterText(const QString& t);
    QString OrderText() const;
    void SetOrderText(const QString& t);
    QString EmptyQueryText() const;
    void SetEmptyQueryText(const QString& t);
    quint16 LastKey() const { return prvLastKey; }
    void SetLastKey(quint16 k) { prvLastKey = k; }
    bool NoActivate() const { return prvNoActivate; }
    void SetNoActivate(bool v) { prvNoActivate = v; }
    QString KeyNames() const { return prvKeyNames; }
    void SetKeyNames(const QString& k) { prvKeyNames = k; }

    virtual void OpenQuery();
    virtual void SetBrowseMode();
    virtual void SetEditMode();
    virtual void OpenEmptyQuery();
    virtual void CancelOperation();
    virtual bool CheckSearchText();
    // Both answer True when a control FAILED (the opposite of DataValidate).
    virtual bool DataValidateRz(QWidget* form, QTabWidget* pageControl);
    virtual bool DataValidateControl(QWidget* container, QWidget* tab);

    // Posts and applies the row inside the caller's transaction (started and, on
    // failure, rolled back by the caller); on success commits it as a save does,
    // stands on the row and returns its key values. On any error the pending
    // changes are cancelled and the result is false with no keys.
    bool GravaRegistro(QStringList& chaves);
    // The same for a row written together with rows of its own (a movement and its
    // monthly rows): the row is posted and applied in the caller's open transaction,
    // which is left open, uncommitted, for the caller's further writes. The caller
    // commits and re-reads the list, or rolls back; on failure the pending changes
    // are cancelled and the result is false with no keys, as in GravaRegistro.
    bool AplicaRegistro(QStringList& chaves);

    // Repetir Inclusão: its image (7 on, 8 off) is the switch.
    int ImagemRepeatInsert() const { return prvImagemRepetir; }
    bool RepeatInsertLigado() const { return prvImagemRepetir == 7; }

    QToolButton* btnIncluir;
    QToolButton* btnAlterar;
    QToolButton* btnExcluir;
    QToolButton* btnSalvar;
    QToolButton* btnCancelar;
    QToolButton* btnRefresh;
    QToolButton* btnRepeatInsert;
    QToolButton* btnReport;
    QToolButton* btnSheet;

    QMenuBar* MainMenu;
    QMenu* mnuCadastro;
    QAction* mnuIncluir;
    QAction* mnuAlterar;
    QAction* mnuExcluir;
    QAction* mnuSalvar;
    QAction* mnuCancelar;
    QAction* mnuRefresh;
    QAction* mnuRepeatInsert;
    QAction* mnuReport;
    QAction* mnuSheet;
    QAction* mnuClose;
    QAction* EspacoRelatorio;   // the spacer before Relatório

    // Whether a button counts as visible and enabled for its handler.
    bool BotaoAtivo(const QToolButton* b) const;
    bool BotaoVisivel(const QToolButton* b) const;

protected:
    // "I" insert, "A" alter, "E" delete; empty while browsing.
    QString CurrentOperation;
    QString& OrderByText();
    QString ColumnFilterText() const;
    TConsultaJanela* Consulta() const { return prvConsulta; }
    // Whether the last save (btnSalvarClick, GravaRegistro) posted the row and
    // committed it; after AplicaRegistro, that the row was posted and applied. The
    // base shows and swallows the engine's errors, so a derived window asks this
    // before writing anything that belongs to the saved row.
    bool GravacaoConfirmada() const { return prvGravacaoConfirmada; }
    // Whether the last delete (btnExcluirClick) removed the row and committed it.
    bool ExclusaoConfirmada() const { return prvExclusaoConfirmada; }
    // A row is being inserted or altered.
    bool Editando() const;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    // The activation of a register that lists its table: unless a row is being
    // edited (`editando`) or one of the window's own dialogs has just closed
    // (NoActivate), the list is set up (the query from `consulta`, only the first
    // time), its filter cleared, its order set, and refreshed.
    void AtivaListagem(bool editando, const std::function<QString()>& consulta, const QString& ordem);
    virtual void FormDeactivate();
    // A record being inserted or altered is not thrown away in silence: the
    // window asks whether to save it first.
    bool FormCloseQuery() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;
    void btnCloseClick() override;

    virtual void btnIncluirClick();
    virtual void btnAlterarClick();
    virtual void btnExcluirClick();
    virtual void btnSalvarClick();
    virtual void btnCancelarClick();
    virtual void btnRefreshClick();
    virtual void btnRepeatInsertClick();
    virtual void btnReportClick();
    virtual void btnSheetClick();
    virtual void DBGridDblClick();

    void changeEvent(QEvent* e) override;

private:
    void HabilitaBotao(QToolButton* b, bool habilitado);
    void MostraBotao(QToolButton* b, bool visivel);
    // A text the database's character set cannot hold would be stored with "?" in
    // its place: the save is refused, naming the field and the character.
    bool TextoForaDoBanco();
    bool Aplica();
    bool PostaRegistro(QStringList& chaves, bool confirma);
    void ExibeErroBanco(const class ErroBanco& e);
    QList<QPair<QString, QString>> ColetaChaves() const;
    void Localiza(const QList<QPair<QString, QString>>& chaves);
    void Desfaz();

    TConsultaJanela* prvConsulta;
    QPointer<TADConnection> prvDatabase;
    QPointer<TADTransaction> prvTransacao;
    QString prvKeyNames;
    quint16 prvLastKey = 41;
    bool prvNoActivate = false;
    bool prvGravacaoConfirmada = false;
    bool prvExclusaoConfirmada = false;
    int prvImagemRepetir = 8;
    TBookmark prvMarcador = 0;
};
