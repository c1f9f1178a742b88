#pragma once
#include <vector>
#include "core/dados/dataset.h"
#include "platform/excecao.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

// Thin layer of our own over Firebird's object-oriented client API (libfbclient):
// attachments, transactions, prepared statements and blobs, with the conversion
// between Qt strings and the connection's character set.

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
class IResultSet;
class IMessageMetadata;
class IStatus;
} // namespace Firebird

// An error reported by the database engine. It keeps every ISC code of the
// engine's status vector, in order (the first one is often the generic "Dynamic
// SQL Error"; the telling one may come later), and the engine's own text, which
// is also the exception's message.
class ErroBanco : public Exception {
public:
    enum class Tipo { Outro, ObjetoNaoExiste, ChaveDuplicada, Integridade, Bloqueio, Conexao };

    // `erroSistema`: the operating system's error code the engine listed with
    // them (the errno of a failed read or write of the database file), 0 if none.
    ErroBanco(QList<qint64> codigos, const QString& texto, int erroSistema = 0);

    qint64 ErrorCode() const { return prvCodigos.isEmpty() ? 0 : prvCodigos.first(); }
    const QList<qint64>& Codigos() const { return prvCodigos; }
    const QString& TextoMotor() const { return Message(); }
    bool Contem(qint64 codigo) const { return prvCodigos.contains(codigo); }
    int ErroSistema() const { return prvErroSistema; }
    Tipo Kind() const;
    bool ObjetoNaoExiste() const { return Kind() == Tipo::ObjetoNaoExiste; }
    // Another attachment (another workstation, another window) holds the rows this
    // write needs: a lock conflict, a wait that timed out, an update conflict or a
    // deadlock, whatever else the engine lists with it.
    bool ConflitoGravacao() const;

private:
    QList<qint64> prvCodigos;
    int prvErroSistema = 0;
};

// What a message box says for an error no caller put into words: the engine's
// text is English and technical, so a short Portuguese line saying what went
// wrong comes first and the engine's text follows for support. Our own texts
// (Exception) pass unchanged.
QString TextoErroUsuario(const std::exception& e);
// Why a database operation failed, when it is something the user can see to: the
// database file could not be written (a full disk, say) or the connection to the
// database was lost. Empty for any other error: a failed step's own message says
// what failed, and the engine's text would tell the user nothing more.
QString MotivoFalhaBanco(const std::exception& e);
// The step's message ("Erro ao atualizar Salário!"), followed by that reason when
// there is one.
QString MensagemComMotivo(const QString& mensagem, const std::exception& e);
// The error is a database error of that kind (ErroBanco::ConflitoGravacao).
bool EhConflitoGravacao(const std::exception& e);
// The same rows written by another attachment: held by it, or committed by it
// after this one looked (a duplicate key). A new transaction sees them.
bool EhEscritaConcorrente(const std::exception& e);

namespace fb {

// Codes the layer names.
inline constexpr qint64 isc_io_error = 335544344;          // file missing or unreadable
inline constexpr qint64 isc_bad_trans_handle = 335544332;  // no transaction started
inline constexpr qint64 isc_lock_conflict = 335544345;
inline constexpr qint64 isc_deadlock = 335544336;
inline constexpr qint64 isc_update_conflict = 335544451;
inline constexpr qint64 isc_lock_timeout = 335544510;
inline constexpr qint64 isc_unique_key_violation = 335544665;
inline constexpr qint64 isc_foreign_key = 335544466;
inline constexpr qint64 isc_network_error = 335544721;
inline constexpr qint64 isc_net_connect_err = 335544722;
inline constexpr qint64 isc_unavailable = 335544375;
inline constexpr qint64 isc_connect_reject = 335544421;

// Converts between Qt strings and the bytes of a Firebird character set.
// Characters the set cannot hold become '?'.
class Codificador {
public:
    explicit Codificador(const QString& conjunto = QStringLiteral("WIN1252"));
    QByteArray Codifica(const QString& texto) const;
    QString Decodifica(const char* dados, int tamanho) const;
    // The first character of the text the set cannot hold (a whole code point);
    // empty when every one fits.
    QString PrimeiroCaractereFora(const QString& texto) const;
    const QString& Conjunto() const { return prvConjunto; }
    int BytesPorCaractere() const;

private:
    enum class Tipo { Cp1252, Utf8, Latin1 } prvTipo;
    QString prvConjunto;
};

class Instrucao;

struct ParametrosConexao {
    QString banco;          // file path or alias on the server
    QString servidor;       // "host" or "host/port"; empty: the engine inside the process
    QString usuario = QStringLiteral("SYSDBA");
    QString senha;
    QString conjunto = QStringLiteral("WIN1252");
    QString papel;
    int dialeto = 3;

    bool Embutido() const { return servidor.trimmed().isEmpty(); }
    QString TextoConexao() const;   // what the engine opens
    QString Chave() const;          // identity for reusing an attachment
};

class Conexao {
public:
    static std::unique_ptr<Conexao> Abre(const ParametrosConexao& p);
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    void Fecha();            // detaches; errors are dropped
    bool Ping();
    // The file the engine inside the process opened is still the one at its path
    // (true when that cannot be told: a server's file, an alias).
    bool ArquivoIntacto() const;
    const ParametrosConexao& Parametros() const { return prvParametros; }
    const Codificador& Codec() const { return prvCodec; }
    Firebird::IAttachment* Anexo() const { return prvAnexo; }

    // Statements kept prepared for the next run of the same text on this
    // attachment, by any of its transactions: a reader or a row write run once per
    // employee parses its text once (never a metadata change nor a procedure).
    // One is taken out while in use and given back after. None is kept
    // across a metadata change made in this process (they are freed before the
    // change runs, and none is kept until its transaction ends) nor past the
    // attachment's end.
    std::unique_ptr<Instrucao> TomaGuardada(const QString& texto);
    void Guarda(const QString& texto, std::unique_ptr<Instrucao> ins);
    void LiberaGuardadas();
    int QuantidadeGuardadas() const;
    static void LiberaTodasGuardadas();

private:
    friend void CriaBanco(const ParametrosConexao& p, bool gravacaoForcada);
    friend void DefineGravacaoForcada(const ParametrosConexao& p, bool forcada);
    struct Guardadas;
    Conexao(const ParametrosConexao& p, Firebird::IAttachment* a);
    std::unique_ptr<Guardadas> prvGuardadas;
    ParametrosConexao prvParametros;
    Codificador prvCodec;
    Firebird::IAttachment* prvAnexo;
    bool prvTemArquivo = false;
    quint64 prvDispositivo = 0, prvInode = 0;
};

// One engine transaction, READ COMMITTED RECORD_VERSION. A writing one waits at
// most `esperaSegundos` for a conflicting lock (0: does not wait; negative: no
// limit).
class Transacao {
public:
    Transacao(Conexao& c, bool escrita, int esperaSegundos);
    ~Transacao();   // rolls back what is still open
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();
    bool Ativa() const { return prvHandle != nullptr; }
    bool Escrita() const { return prvEscrita; }
    Conexao& Dona() const { return prvConexao; }
    Firebird::ITransaction* Handle() const { return prvHandle; }

private:
    friend class Instrucao;
    // Ends the wait of the statements kept meanwhile when this one changed metadata.
    void Encerrada();
    Conexao& prvConexao;
    Firebird::ITransaction* prvHandle = nullptr;
    bool prvEscrita;
    bool prvMudouMetadados = false;
};

enum class TipoInstrucao { Select, SelectParaAtualizar, Insert, Update, Delete, Ddl, Procedimento,
                           ControleTransacao, Outro };

struct Coluna {
    QString nome;        // name in the result (alias)
    QString campo;       // column of the table it comes from
    QString relacao;     // that table; empty for an expression
    TFieldType tipo = ftUnknown;
    int tamanho = 0;     // characters of a text column
    int escala = 0;      // decimal places of a scaled number
    bool anulavel = true;
};

// A prepared statement on one transaction.
class Instrucao {
public:
    Instrucao(Transacao& t, const QString& sql);
    ~Instrucao();
    Instrucao(const Instrucao&) = delete;
    Instrucao& operator=(const Instrucao&) = delete;

    TipoInstrucao Tipo() const { return prvTipo; }
    // Runs it from now on in another transaction of the same attachment (a
    // statement kept by the attachment); an open cursor is closed.
    void Transfere(Transacao& t);
    // Statements this process prepared so far (the cost the keeping saves).
    static quint64 Preparacoes();
    // True when running it needs a read-write transaction.
    bool Escreve() const;
    int QuantidadeParametros() const;
    const QVector<Coluna>& Colunas() const { return prvColunas; }

    // Runs a statement; the number of rows it changed.
    qint64 Executa(const QVariantList& parametros = {});
    // Runs a statement that returns rows; Busca reads them one by one (a
    // procedure call or a RETURNING clause gives its single row).
    void AbreCursor(const QVariantList& parametros = {});
    bool Busca(QVector<QVariant>& linha);
    void FechaCursor();

private:
    friend class Conexao;
    void PreparaEntrada(const QVariantList& parametros);
    void LeLinha(const unsigned char* buf, QVector<QVariant>& linha);
    QVariant LeValor(int i, const unsigned char* buf);

    Transacao* prvTransacao;
    Conexao* prvDona;
    quint64 prvGeracao = 0;   // metadata generation it was prepared in
    Firebird::IStatement* prvInstrucao = nullptr;
    Firebird::IMessageMetadata* prvSaida = nullptr;
    Firebird::IMessageMetadata* prvEntrada = nullptr;        // as the engine describes it
    Firebird::IMessageMetadata* prvEntradaUsada = nullptr;   // as this call fills it
    std::vector<int> prvFormaEntrada;   // the shape prvEntradaUsada was built for
    Firebird::IResultSet* prvCursor = nullptr;
    QByteArray prvBufEntrada, prvBufSaida;
    QVector<Coluna> prvColunas;
    struct Bruto { unsigned tipo, offset, nulo, comprimento, subtipo; int escala; };
    QVector<Bruto> prvBruto;
    TipoInstrucao prvTipo = TipoInstrucao::Outro;
    bool prvLinhaUnica = false;
    bool prvLinhaUnicaLida = false;
};

// The statement text only reads (select or with), judged before preparing it.
bool PareceLeitura(const QString& sql);

// Creates a database file (dialect 3, default character set WIN1252, collation
// WIN_PTBR). Without forced writes only for throw-away copies (tests).
void CriaBanco(const ParametrosConexao& p, bool gravacaoForcada = true);
// Turns the database's forced writes on or off (an attachment of its own).
void DefineGravacaoForcada(const ParametrosConexao& p, bool forcada);

// Before the first call into the engine: FIREBIRD_LOCK points at a folder this
// user can write (kept when it already does).
void PreparaAmbiente();
QString PastaBloqueio();
// Folders the embedded engine loads its plugins and character sets from.
QString PastaPluginsFirebird();
QString PastaIntlFirebird();
QString RaizFirebird();
// Empty when the embedded engine can run from these folders; otherwise the
// Portuguese text that says what is missing.
QString VerificaMotorEmbutido(const QString& pastaPlugins, const QString& pastaIntl);

} // namespace fb
