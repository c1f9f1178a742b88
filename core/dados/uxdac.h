#pragma once
#include "core/dados/dataset.h"
#include "core/dados/fbcliente.h"
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

// Data access of the program: connection, transactions, queries, commands and
// scripts over the thin Firebird layer, the connection manager and the base data
// module every window and calculation creates.

class TADConnection;
class TADTransaction;

// The process-wide connection-definitions manager: where connections read the
// definition sections (anydac.ini) they are named after.
class TADManager {
public:
    static TADManager& Instancia();
    QString ConnectionDefFileName;
    QString DriverDefFileName;
    bool ConnectionDefAutoLoad = true;
    bool DriverDefAutoLoad = true;
    bool Active() const { return prvAtivo; }
    void Open() { prvAtivo = true; }
    // Also lets go of the idle attachments kept for reuse.
    void Close();

private:
    bool prvAtivo = false;
};

// Detaches every idle attachment kept for reuse (shut-down, or before copying a
// database file that this process had open). Never raises.
void FinalizaConexoesLivres();

// A new database file is made whole or not at all: created under the name
// ArquivoBancoEmCriacao gives, filled by `preenche` (every data module created
// meanwhile for `p` opens that file instead), and put in place only after that.
// A file left by a start that ended midway is removed first. Any failure removes
// the new file and raises an Exception whose text, in Portuguese, names the
// database and says what to do.
void CriaBancoNovo(const fb::ParametrosConexao& p, const std::function<void()>& preenche);
// The name a database file has while it is being created: beside it, never opened
// as a database by a start.
QString ArquivoBancoEmCriacao(const QString& banco);
// What fills the database a start creates; VerificaVersaoBanco (schema, seed rows
// and release fix-ups) when none is given. Tests put their own.
void DefinePreenchimentoBanco(std::function<void()> preenche);

class TADConnection : public QObject {
    Q_OBJECT
public:
    explicit TADConnection(QObject* dono = nullptr);
    ~TADConnection() override;

    QStringList Params;            // "Chave=valor"; over the definition section's keys
    QString DriverName;
    QString ConnectionDefName;     // section of the definitions file
    bool LoginPrompt = false;
    // The engine inside the process, whatever Server the definition section holds.
    bool Embutido = false;
    QPointer<TADTransaction> Transaction;        // default read transaction of its objects
    QPointer<TADTransaction> UpdateTransaction;  // default write transaction

    bool Connected() const { return prvConexao != nullptr; }
    void Open();
    void Close();
    void SetConnected(bool c) { c ? Open() : Close(); }

    // Value of a connection parameter: Params first, then the definition section.
    QString ParamValue(const QString& chave) const;
    fb::ParametrosConexao ParametrosEfetivos() const;
    fb::Conexao* Nativa() const { return prvConexao.get(); }
    // Throws a clear error when not connected.
    fb::Conexao& ExigeConexao() const;

    // Names of the user tables and views matching the name (ignoring case).
    void GetTableNames(const QString& nome, QStringList& lista);

    // A released attachment may serve the next connection with the same
    // parameters in this process (transactions are never shared).
    static void DefineReusoConexoes(bool reusa);
    static bool ReusoConexoes();

private:
    friend class TADTransaction;
    std::unique_ptr<fb::Conexao> prvConexao;
    QList<QPointer<TADTransaction>> prvTransacoes;
};

// A transaction of a connection. With AutoStart and AutoStop on it starts and
// commits itself around each use, unless it was started explicitly; then it stays
// active until its explicit commit or rollback. With AutoStart off a statement on
// it fails until it is started.
class TADTransaction : public QObject {
    Q_OBJECT
public:
    explicit TADTransaction(TADConnection* conexao = nullptr, QObject* dono = nullptr);
    ~TADTransaction() override;

    struct TOptions {
        bool AutoStart = true;
        bool AutoStop = true;
        int LockTimeout = 10;   // seconds a write waits for a conflicting lock
    } Options;

    TADConnection* Connection() const { return prvConexao; }
    void SetConnection(TADConnection* c);
    bool Active() const { return prvAtiva; }
    // Holds writes not yet committed.
    bool Gravou() const { return prvFisica && prvFisica->Escrita(); }

    void StartTransaction();
    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();

    // One statement's use of the transaction: the engine transaction to run it on,
    // started (read-only until something writes) and ended as the options say.
    class Uso {
    public:
        Uso(TADTransaction& t, bool escrita);
        ~Uso();
        fb::Transacao& Fisica() { return *prvT.prvFisica; }
        void Promove();      // makes the engine transaction a writing one
        void Conclui();      // the statement succeeded
        // Prepares the statement, turning the transaction into a writing one first
        // when the statement writes.
        std::unique_ptr<fb::Instrucao> Prepara(const QString& texto);
    private:
        TADTransaction& prvT;
        bool prvAutomatica = false;
        bool prvConcluida = false;
    };

    // Ends the engine transaction but keeps this one active (a script's COMMIT).
    void CommitFisico();
    void RollbackFisico();

private:
    friend class TADConnection;
    friend class TADInstrucaoPreparada;
    void Fisica(bool escrita);
    void Encerra(bool commit);
    QPointer<TADConnection> prvConexao;
    std::unique_ptr<fb::Transacao> prvFisica;
    quint64 prvGeracao = 0;   // changes with every new engine transaction
    bool prvAtiva = false;
};

// A statement prepared once on a transaction and run many times with bound
// values: a long import parses each text once, not once per row. It prepares
// itself again when its transaction's engine transaction was replaced (commit,
// rollback, or a read-only one turned writing), and each run uses the
// transaction as a command would (started and ended by its options).
class TADInstrucaoPreparada {
public:
    TADInstrucaoPreparada(TADTransaction* transacao, const QString& texto);
    ~TADInstrucaoPreparada();
    TADInstrucaoPreparada(const TADInstrucaoPreparada&) = delete;
    TADInstrucaoPreparada& operator=(const TADInstrucaoPreparada&) = delete;

    const QString& Texto() const { return prvTexto; }
    // Runs it with these values for its parameters, in order; rows changed.
    qint64 Executa(const QVariantList& valores = {});
    // A select's first row; false when it gives none.
    bool PrimeiraLinha(const QVariantList& valores, QVector<QVariant>& linha);
    // Every row of a select.
    QList<QVector<QVariant>> Linhas(const QVariantList& valores);

private:
    fb::Instrucao& Preparada(TADTransaction::Uso& uso);
    QPointer<TADTransaction> prvTransacao;
    QString prvTexto;
    bool prvLeitura = false;   // told once from the text, not at every run
    std::unique_ptr<fb::Instrucao> prvInstrucao;
    quint64 prvGeracao = 0;
};

// A query: SQL text whose result is read whole into the data set. Rows posted or
// deleted are written to the update table by key (bound values, never spliced
// into the text), at once, or on ApplyUpdates with CachedUpdates.
class TADQuery : public TDataSet {
    Q_OBJECT
public:
    explicit TADQuery(QObject* dono = nullptr);
    ~TADQuery() override;

    QStringList SQL;
    void SetSQLText(const QString& texto);
    QString SQLText() const { return SQL.join(u'\n'); }
    // Values of the text's "?" markers, in order.
    QVariantList Parametros;
    // A select run again and again with other values: its prepared statement is
    // kept by the attachment for the next query of the same text.
    bool Reutiliza = false;

    QPointer<TADConnection> Connection;
    QPointer<TADTransaction> Transaction;          // reads; null: the connection's
    QPointer<TADTransaction> UpdateTransaction;    // writes; null: the connection's, then Transaction

    struct TUpdateOptions {
        QString UpdateTableName;   // empty: the one table the result comes from
        QString KeyFields;         // "A;B"; empty: fields flagged in key, then the primary key
        bool ReadOnly = false;
        bool EnableInsert = true;
        bool EnableUpdate = true;
        bool EnableDelete = true;
    } UpdateOptions;

    void Open() override;
    void Close() override;
    void ExecSQL();
    qint64 RowsAffected() const { return prvLinhasAfetadas; }
    // Runs the text again, staying on the same row number where possible.
    void Refresh();

    // Field attributes kept over every open: display label and format, tag,
    // visibility, read-only and provider flags of the field of that name.
    TField& DefinicaoCampo(const QString& nome);
    // A calculated field added after the result's fields at every open.
    TField& DefineCampoCalculado(const QString& nome, TFieldType tipo, int tamanho = 0);

    TADTransaction* TransacaoLeitura() const;
    TADTransaction* TransacaoEscrita() const;

protected:
    void GravaMudanca(TipoMudanca tipo, const QVector<QVariant>& novos,
                      const QVector<QVariant>& antigos) override;

private:
    QString TabelaAtualizacao() const;
    QList<TField*> CamposChave();
    TDataSet prvDefinicoes;   // holds the persistent field attributes
    qint64 prvLinhasAfetadas = 0;
    QStringList prvChavePrimaria;
    QString prvTabelaChave;
};

// A statement run once; the multi-statement writes build their text here.
class TADCommand : public QObject {
    Q_OBJECT
public:
    explicit TADCommand(QObject* dono = nullptr);
    QStringList CommandText;
    void SetCommandText(const QString& texto);
    QString Text() const { return CommandText.join(u'\n'); }
    QPointer<TADConnection> Connection;
    QPointer<TADTransaction> Transaction;   // null: the connection's update, then read transaction
    void Execute();
    qint64 RowsAffected() const { return prvLinhasAfetadas; }
    TADTransaction* TransacaoUsada() const;

private:
    qint64 prvLinhasAfetadas = 0;
};

struct TADSQLScript {
    QString Name;
    QStringList SQL;
};

// Runs an SQL script: every statement runs; a failing one is counted, its
// engine text kept, and the run goes on. Dropping an object that does not exist
// is not a failure. COMMIT and ROLLBACK end the engine transaction and go on;
// isql settings (SET TERM, SET NAMES, SET SQL DIALECT ...) are understood or
// skipped. ExecuteAll runs the first script item.
class TADScript : public QObject {
    Q_OBJECT
public:
    explicit TADScript(QObject* dono = nullptr);
    QList<TADSQLScript> SQLScripts;
    QPointer<TADConnection> Connection;
    QPointer<TADTransaction> Transaction;   // null: the connection's update transaction
    bool ScriptDialog = false;              // shows a progress dialog while running

    bool ValidateAll();                     // false when a quote or comment is left open
    bool ExecuteAll();                      // true when no statement failed
    int TotalErrors() const { return prvErros; }
    int TotalJobDone() const { return prvFeitos; }
    const QStringList& Errors() const { return prvTextosErro; }

private:
    int prvErros = 0;
    int prvFeitos = 0;
    QStringList prvTextosErro;
};

// ---------------------------------------------------------------- modules

class TfxDACManager : public QObject {
    Q_OBJECT
public:
    explicit TfxDACManager(QObject* dono = nullptr);
    ~TfxDACManager() override;
    bool IniciaConexao();
    bool FechaConexao();
    // False, after saying so with the file's path, when the connection
    // definitions are missing, cannot be read, or name no database (empty,
    // garbled, a key or section missing: the message says which).
    static bool ConfereArquivoAnydac();
};

// The base data module: one attachment with the read transaction "Default" and
// the update transaction "Update", and the query, command and file operations
// every other module uses. Released with a transaction still open it commits it,
// or rolls it back when released while an exception propagates.
class TfxDAC : public QObject {
    Q_OBJECT
public:
    explicit TfxDAC(QObject* dono = nullptr);
    ~TfxDAC() override;

    TADConnection* const ADConnection;
    TADTransaction* const ADDefaultTransaction;
    TADTransaction* const ADUpdateTransaction;

    bool IniciaConexao();
    QString GetSelectText(const QString& ADataSetName) const;
    qint64 GetNextTransaction();
    QString GetDefaultInstance();

    bool StartDefaultTransaction();
    bool StartUpdateTransaction();
    bool CommitDefaultTransaction(bool ARetaining = false);
    bool CommitUpdateTransaction(bool ARetaining = false);
    bool RollbackUpdateTransaction(bool ARetaining = false);
    bool CommitTrans(const QString& ATrans);
    bool CommitRetainingTrans(const QString& ATrans);
    bool RollbackTrans(const QString& ATrans);
    bool RollbackRetainingTrans(const QString& ATrans);

    // Factories: the object is the caller's; it stays usable (erroring) if the
    // module goes first.
    bool InstanciaQuery(std::unique_ptr<TADQuery>& AQuery, const QString& ATrans, bool AStart);
    bool InstanciaCommand(std::unique_ptr<TADCommand>& ACmd, const QString& ATrans, bool AStart);
    bool InstanciaScript(std::unique_ptr<TADScript>& AScript, const QString& ATrans, bool AStart,
                         bool ADialog);

    QString ComandoSelect(const QString& ASQL, const QString& ATrans);
    // The readers a calculation runs for every employee: values bound to the
    // text's "?" markers, and the statement kept prepared for the next call.
    QString ComandoSelect(const QString& ASQL, const QVariantList& AValores, const QString& ATrans);
    int ComandoSelectInt(const QString& ASQL, const QVariantList& AValores, const QString& ATrans);
    double ComandoSelectDbl(const QString& ASQL, const QVariantList& AValores, const QString& ATrans);
    QString ComandoSelectExt(const QString& ASQL, const QVariantList& AValores, const QString& ATrans);
    std::unique_ptr<TADQuery> AbreConsulta(const QString& ASQL, const QVariantList& AValores, const QString& ATrans);
    int ComandoSelectInt(const QString& ASQL, const QString& ATrans);
    double ComandoSelectDbl(const QString& ASQL, const QString& ATrans);
    QString ComandoSelectExt(const QString& ASQL, const QString& ATrans);
    int GetMaxInteger(const QString& ASQL, const QString& ATrans);
    qint64 GetMaxLargeint(const QString& ASQL, const QString& ATrans);
    bool QueryExecute(const QString& ASQL, const QString& ATrans);
    bool ComandoExecute(const QString& ASQL, const QString& ATrans);
    bool ComandoExecute(TADCommand* ACmd);
    std::unique_ptr<TADQuery> GetSelectDataSet(const QString& ASQL, const QString& ATrans);
    std::unique_ptr<TADQuery> GetUpdateDataSet(const QString& ASelect, const QString& ATable,
                                               const QString& ATrans);
    bool ScriptExecute(TADScript* AScript);

    QString GetKeyNames(const QString& ATable, const QString& ATrans);
    QString GetTableValue(const QString& ATable, const QString& AKeyFields, const QString& AKeyValues,
                          const QString& AValues, const QString& ATrans);
    QString GetTableValueEx(const QString& ATable, const QString& AKeyValues, const QString& AValues,
                            const QString& ATrans);
    bool TableCheck(const QString& ATable, const QString& ATrans);
    bool TableCheckA(const QString& ATable, const QString& ATrans, bool AStart);
    bool FieldCheck(const QString& ATable, const QString& AField, const QString& ATrans);
    QString PreparaLocate(TDataSet* ADataSet, const QString& AKeyNames);
    bool ExecutaLocate(TDataSet* ADataSet, const QString& AKeyNames, const QString& AKeyValues);

    bool ExtraiBlob(const QString& AArquivo, TDataSet* ADataSet, const QString& AWorkspace,
                    const QString& AABlob);
    bool ExtraiImagem(const QString& AArquivo, TDataSet* ADataSet, const QString& AABlob);
    bool ExtraiArquivoBlob(TDataSet* ADataSet, const QString& AATexto, const QString& AABlob, bool AImagem);
    bool VisualizaArquivoBlob(TDataSet* ADataSet, const QString& AATexto, const QString& AABlob);

    // The transaction a word selects: "update" (any case) the update transaction,
    // any other word the read one; and the opposite rule of the result-set openers,
    // where only "default" selects the read transaction.
    TADTransaction* TransacaoPorPalavra(const QString& ATrans) const;
    TADTransaction* TransacaoPorPalavraLeitura(const QString& ATrans) const;

protected:
    // Design-time query texts: one "name;SQL" entry per query owned by the module,
    // in creation order. A derived module calls it again after creating its queries.
    void MontaSelectText();
    QStringList tsSelectText;

private:
    void TrataErroConexao(const ErroBanco& e);
    // Shows a start-up failure that needs no second word and asks the program to
    // end; a module created later for the same connection adds nothing to it.
    void FalhaRelatada(const QString& chave, const QString& texto);
    int prvExcecoesNaCriacao;
    bool prvFalhaRelatada = false;
};

// The text shown for an engine error while connecting, by its first code.
QString TextoErroConexao(const ErroBanco& e);

// The process-wide instances created at start-up.
extern TfxDACManager* fxDACManager;
extern TfxDAC* fxDAC;

// Registers the creation of the connection manager and the base data module in
// the start-up order; the executable passes the shell's RegistraCriacao.
void RegistraModulosDados(const std::function<void(const QString&, std::function<void()>)>& registra);
