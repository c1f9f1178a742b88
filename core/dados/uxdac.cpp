/*
 * Gives database access over the Firebird layer in fb. TADConnection reads its parameters from
 * Params and the ini file and, when closed, by default parks the attachment in a process-wide list
 * for a later Open with the same key. Statements run inside a TADTransaction::Uso, which finds or
 * starts the engine transaction; Conclui must follow success, since leaving without it rolls an
 * automatic transaction back. TfxDAC joins one connection to a default transaction that can start
 * and commit by itself and an update transaction that must be started first. Connecting to the
 * missing default embedded file creates it under a temporary name.
 */
#include "uxdac.h"
#include "core/base/arquivos.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/leituraini.h"
#include "core/base/numeros.h"
#include "core/dados/scriptsql.h"
#include "core/esquema/uversaobanco.h"
#include "platform/seam.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

TfxDACManager* fxDACManager = nullptr;
TfxDAC* fxDAC = nullptr;

namespace {

const QString kSemConexao = QStringLiteral("Não há conexão com o banco de dados.");

void Mostra(const QString& texto, plat::TipoDialogo tipo = plat::TipoDialogo::Erro)
{
    plat::seam().Mensagem({tipo, QString(), texto, plat::mbOK, plat::mbOK});
}

// Idle attachments kept for the next module with the same parameters.
struct Livre {
    // Holds the key ParametrosConexao::Chave gave for the attachment, so that Open can match it
    // without asking the engine.
    QString chave;
    std::unique_ptr<fb::Conexao> conexao;
};

// A function-local static is built at its first use. RegistraLimpezaSaida depends on that: the
// list has to exist before the exit handler is registered, so that the handler runs before the
// list is destroyed.
std::vector<Livre>& Livres()
{
    static std::vector<Livre> l;
    return l;
}

bool gReuso = true;
constexpr size_t kMaxLivres = 8;

// Registers the exit handler once, however many connections are closed; the static flag makes
// later calls return at once.
void RegistraLimpezaSaida()
{
    static bool feito = false;
    if (feito) return;
    feito = true;
    // Runs before the client library's own clean-up, registered earlier. Nothing
    // may escape from here: an exception at exit would abort the process.
    std::atexit([] {
        try {
            FinalizaConexoesLivres();
        } catch (...) {
        }
    });
}

// Quotes a name for SQL unless it is plain upper case, the form the engine gives to unquoted
// names. CLIENTE stays CLIENTE, while Cliente becomes "Cliente" and keeps its case; a quote inside
// the name is doubled, so a"b becomes "a""b".
QString Identificador(const QString& nome)
{
    static const QRegularExpression simples(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (simples.match(nome).hasMatch()) return nome;
    return u'"' + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Split by hand: every data module sets the texts of its few dozen queries when
// created, several modules per employee in a run.
QStringList Linhas(const QString& texto)
{
    QStringList l;
    const qsizetype n = texto.size();
    const QChar* d = texto.constData();
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] != u'\n' && d[i] != u'\r') continue;
        l << texto.mid(inicio, i - inicio);
        // The "\n" of a "\r\n" pair is skipped here, otherwise it would count as a second break
        // and add an empty line.
        if (d[i] == u'\r' && i + 1 < n && d[i + 1] == u'\n') ++i;
        inicio = i + 1;
    }
    // A final line break does not make an extra line.
    if (inicio < n || n == 0) l << texto.mid(inicio);
    return l;
}

// The hour-glass while the database works: shown with the first statement and
// taken away when the program is idle again, so a run of statements shows it once.
void CursorEspera()
{
    static bool mostrando = false;
    // Override cursors form a stack in Qt, so each set needs one restore; the flag keeps the two
    // paired. Without a QGuiApplication, as in a console run, there is no cursor to change and the
    // cast yields null.
    if (mostrando || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    mostrando = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // A zero timer fires when control is back in the event loop, after the whole run of statements
    // made by the current handler.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        QGuiApplication::restoreOverrideCursor();
        mostrando = false;
    });
}

bool EhUpdate(const QString& palavra) { return palavra.toLower() == QLatin1String("update"); }

// The database file being created, and the temporary name it has meanwhile.
struct BancoEmCriacao {
    QString banco;
    QString temporario;
};
// Filled only while CriaBancoNovo runs. TfxDAC::IniciaConexao compares the wanted path with banco,
// and sends the modules that fill the new database to temporario.
BancoEmCriacao gCriacao;
// Replaces the default filling of a new database, VerificaVersaoBanco, when
// DefinePreenchimentoBanco has set it.
std::function<void()> gPreenchimento;
// Which connection's start-up failure was already shown (see FalhaRelatada).
QString gFalhaRelatada;
// The connection definitions file the manager found wanting at this start: the
// data modules that follow add no word of their own about it.
QString gAnydacRecusado;

QString CaminhoAbsoluto(const QString& caminho) { return QDir::cleanPath(QFileInfo(caminho).absoluteFilePath()); }

// An engine holds an exclusive lock on every database file it has open, also on
// one in this process; a lock of our own on another descriptor tells it.
bool ArquivoEmUso(const QString& arquivo)
{
    // The second open matters: flock locks belong to the open file description, so this descriptor
    // conflicts with a lock the same process holds through another one. A file that cannot be
    // opened is reported as not in use.
    const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // LOCK_NB makes the call return at once. Only EWOULDBLOCK means that someone holds the file;
    // other failures do not count as use. A shared lock gained here goes with the close below.
    const bool emUso = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return emUso;
}

// Forces a file, or a folder, out to the disk. Syncing the folder after a rename is what makes the
// new name itself survive a power cut.
bool Sincroniza(const QString& caminho)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // EINVAL means that this kind of descriptor does not support fsync, which is no write failure.
    // errno is looked at only after a failed call, as the || stops on success.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

// Moves the finished file into place, unless a file of that name appeared
// meanwhile (another copy of the program): that one is never replaced.
bool PoeNoLugar(const QString& de, const QString& para, QString& erro)
{
    // The byte arrays are kept in variables so that the pointers given to the system calls stay
    // valid through each call.
    const QByteArray a = QFile::encodeName(de), b = QFile::encodeName(para);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EINVAL || errno == ENOSYS) {
        // A file system without that rename: a link refuses an existing name too.
        if (::link(a.constData(), b.constData()) == 0) {
            ::unlink(a.constData());
            return true;
        }
    }
    // errno comes from the last call that failed: the link when the fallback was tried, otherwise
    // the rename. Both report a taken name as EEXIST, so one test covers them.
    erro = errno == EEXIST ? QStringLiteral("outro arquivo com esse nome apareceu durante a criação")
                           : QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// Errors that say the file itself cannot be read as a database of this engine.
bool ArquivoIlegivel(const ErroBanco& e, const QString& arquivo)
{
    // An input or output error counts when it is about this file, not the engine's
    // own lock files (a file shorter than a database page, one that cannot be read).
    if (e.Contem(fb::isc_io_error) && e.Message().contains(u'"' + arquivo + u'"')) return true;
    static const qint64 codigos[] = {
        335544323,  // not a valid database
        335544335,  // database file appears corrupt
        335544379,  // unsupported on-disk structure
        335544394,  // bad on-disk structure version
        335544649,  // bad checksum
        335544734,  // error while trying to open file
        335544736,  // error while trying to read from file
        335544739,  // error while trying to access file
    };
    for (qint64 c : codigos)
        if (e.Contem(c)) return true;
    return false;
}

} // namespace

// The temporary name stays in the database's own folder, hence on the same file system, which both
// rename and link need. For /dados/X.FDB it is /dados/X.FDB.novo.
QString ArquivoBancoEmCriacao(const QString& banco) { return banco + QStringLiteral(".novo"); }

void DefinePreenchimentoBanco(std::function<void()> preenche) { gPreenchimento = std::move(preenche); }

// Creates the file as <banco>.novo, fills it through preenche, and gives it the real name as the
// last step. A start that stops halfway therefore leaves only the temporary file, which the next
// start removes, and no half-filled database under the real name.
void CriaBancoNovo(const fb::ParametrosConexao& p, const std::function<void()>& preenche)
{
    const QString banco = CaminhoAbsoluto(p.banco);
    const QString temporario = ArquivoBancoEmCriacao(banco);
    // Builds the exception without throwing it; the callers write "throw falha(...)", so the flow
    // stays visible at each place.
    const auto falha = [&](const QString& motivo) {
        return Exception(QStringLiteral("Não foi possível criar o banco de dados:\r\n%1\r\n\r\n%2\r\n\r\n"
                                        "Verifique se há espaço livre no disco e se a pasta pode ser gravada, "
                                        "e abra o programa novamente.")
                             .arg(QDir::toNativeSeparators(banco), motivo));
    };
    // The path is absolute by now, so the folder made here does not depend on a later change of
    // the current folder. mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(banco).path()))
        throw falha(QStringLiteral("A pasta do banco de dados não pôde ser criada."));
    // What a start that ended midway (killed, a power cut, a full disk) left.
    if (QFileInfo::exists(temporario) || QFileInfo(temporario).isSymLink()) {
        // The lock tells a leftover from a creation still going on in another copy of the program.
        // Removing the file without this test could pull it from under that copy.
        if (ArquivoEmUso(temporario))
            throw Exception(QStringLiteral("Outra cópia do programa está criando o banco de dados:\r\n%1\r\n\r\n"
                                           "Aguarde que ela termine e abra o programa novamente.")
                                .arg(QDir::toNativeSeparators(banco)));
        if (!QFile::remove(temporario))
            throw falha(QStringLiteral("O arquivo %1, deixado por uma criação interrompida, não pôde ser apagado.")
                            .arg(QDir::toNativeSeparators(temporario)));
    }

    fb::ParametrosConexao t = p;
    t.banco = temporario;
    // Must be set before preenche runs, because the modules opened there ask for the final path,
    // which does not exist yet. Fim clears it on every way out, so later connections go to the
    // real file.
    gCriacao = {banco, temporario};
    struct Fim {
        ~Fim() { gCriacao = {}; }
    } fim;
    // Only a file this start made is removed on failure: another copy starting at
    // the same moment may have made the one the engine refused to create over.
    bool criado = true;
    try {
        try {
            // Forced writes only once it is whole: until then the file is thrown
            // away on any failure, and filling it takes a fraction of the time.
            fb::CriaBanco(t, false);
        } catch (const ErroBanco& e) {
            if (e.Contem(335544733)) criado = false;   // the file could not be created
            throw;
        }
        // Modules opened in here reach the temporary file through gCriacao. With reuse on, their
        // attachments go to the idle list when they close, not back to the engine.
        preenche();
        // The engine writes its cache out when the last attachment goes.
        FinalizaConexoesLivres();
        // The order matters: forced writes go back on while the file still has its temporary name,
        // then its contents are synced, then it is renamed. Renaming earlier could leave, after a
        // power cut, the real name on an incomplete file.
        fb::DefineGravacaoForcada(t, true);
        QString erro;
        if (!Sincroniza(temporario)) throw Exception(QStringLiteral("O arquivo não pôde ser gravado no disco."));
        if (!PoeNoLugar(temporario, banco, erro))
            throw Exception(QStringLiteral("O arquivo não pôde receber o seu nome (%1).").arg(erro));
        // Makes the rename itself durable. The result is not tested, as the database is already
        // complete and in place at this point.
        Sincroniza(QFileInfo(banco).path());
    } catch (const std::exception& e) {
        // The idle attachments to the temporary file are closed before it is deleted, so that the
        // engine no longer holds the file being removed.
        FinalizaConexoesLivres();
        if (criado) QFile::remove(temporario);
        throw falha(TextoErroUsuario(e));
    } catch (...) {
        // Something that is not a std::exception has no text to wrap, so it gets the same clean-up
        // and goes on unchanged.
        FinalizaConexoesLivres();
        if (criado) QFile::remove(temporario);
        throw;
    }
}

// ---------------------------------------------------------------- TADManager

TADManager& TADManager::Instancia()
{
    static TADManager m;
    return m;
}

// Closing the manager also closes the parked attachments; connections that are open at the moment
// keep theirs, as they are not in the list.
void TADManager::Close()
{
    prvAtivo = false;
    FinalizaConexoesLivres();
}

void FinalizaConexoesLivres()
{
    // Also runs at shut-down, where nothing can be reported: an attachment the
    // engine fails to let go of goes with the process.
    std::vector<Livre> l = std::move(Livres());
    Livres().clear();
    for (Livre& x : l) {
        try {
            if (x.conexao) x.conexao->Fecha();
        } catch (...) {
        }
    }
}

// ---------------------------------------------------------------- TADConnection

TADConnection::TADConnection(QObject* dono) : QObject(dono) {}

TADConnection::~TADConnection() { Close(); }

// Turning reuse off also closes what is already parked; otherwise those attachments would stay
// open with no Open looking for them.
void TADConnection::DefineReusoConexoes(bool reusa)
{
    gReuso = reusa;
    if (!reusa) FinalizaConexoesLivres();
}

bool TADConnection::ReusoConexoes() { return gReuso; }

namespace {

// The manager's file name wins. Without one, DefineAnydac is called first and ArquivoAnydac is
// used, so a connection works even if the manager was not opened.
QString ArquivoDefinicoes()
{
    QString arquivo = TADManager::Instancia().ConnectionDefFileName;
    if (arquivo.isEmpty()) {
        DefineAnydac();
        arquivo = ArquivoAnydac;
    }
    return arquivo;
}

// Params first, then the definition section, read from the file once per caller.
QString ValorParametro(const TADConnection& c, const QString& chave, std::optional<LeituraIni>& ini)
{
    for (const QString& p : c.Params) {
        const qsizetype eq = p.indexOf(u'=');
        // Splits at the first "=", so a value may contain others: "Chave=a=b" gives "a=b". The
        // first matching entry wins, also with an empty value, and the file is then not consulted.
        // Names match without regard to case, so "SqlDialect" answers for "SQLDialect".
        if (eq > 0 && p.left(eq).trimmed().compare(chave, Qt::CaseInsensitive) == 0) return p.mid(eq + 1).trimmed();
    }
    if (c.ConnectionDefName.trimmed().isEmpty()) return {};
    if (!ini) ini.emplace(ArquivoDefinicoes());
    QString v;
    ini->Le(c.ConnectionDefName, chave, v, QString());
    return v.trimmed();
}

} // namespace

QString TADConnection::ParamValue(const QString& chave) const
{
    std::optional<LeituraIni> ini;
    return ValorParametro(*this, chave, ini);
}

// Turns Params and the definition section into what the client layer needs, with defaults for
// user, character set and dialect. Open builds the reuse key from this result, so two connections
// share an attachment when these values lead to the same key.
fb::ParametrosConexao TADConnection::ParametrosEfetivos() const
{
    std::optional<LeituraIni> ini;
    // Hides the member of the same name on purpose of sharing ini: the member would load the file
    // again for each key it does not find in Params.
    const auto ParamValue = [&](const QString& chave) { return ValorParametro(*this, chave, ini); };
    fb::ParametrosConexao p;
    // With Embutido set, a Server key left in the file is ignored, so it cannot turn an embedded
    // connection into a remote one.
    if (!Embutido) p.servidor = ParamValue(QStringLiteral("Server"));
    const QString porta = ParamValue(QStringLiteral("Port"));
    // Gives "host/3050" for server "host" and port "3050". A server that already has a slash keeps
    // its own port; IniciaConexao may have added the one from the [Firebird] section.
    if (!p.servidor.isEmpty() && !porta.isEmpty() && !p.servidor.contains(u'/')) p.servidor += u'/' + porta;
    QString banco = ParamValue(QStringLiteral("Database"));
    if (p.Embutido()) {
        banco.replace(u'\\', u'/');
        // A bare name is an alias of the engine; anything with a folder or an
        // extension is a file, found from the current folder when relative.
        const bool arquivo = banco.contains(u'/') || banco.contains(u'.');
        // Made absolute now, so that the key and the file do not depend on a later change of the
        // current folder. For example, "dados/X.FDB" becomes a full path, while "X" stays an
        // alias.
        if (arquivo && QFileInfo(banco).isRelative()) banco = QDir::current().absoluteFilePath(banco);
    }
    p.banco = banco;
    const QString usuario = ParamValue(QStringLiteral("User_Name"));
    p.usuario = usuario.isEmpty() ? QStringLiteral("SYSDBA") : usuario;
    p.senha = ParamValue(QStringLiteral("Password"));
    const QString conjunto = ParamValue(QStringLiteral("CharacterSet"));
    p.conjunto = conjunto.isEmpty() ? QStringLiteral("WIN1252") : conjunto;
    p.papel = ParamValue(QStringLiteral("RoleName"));
    bool ok = false;
    const int dialeto = ParamValue(QStringLiteral("SQLDialect")).toInt(&ok);
    // A missing or non-numeric dialect gives 3; toInt reports both through ok.
    p.dialeto = ok ? dialeto : 3;
    return p;
}

// The single check for an open connection: callers get a reference they can use or the usual
// message as an exception, never a null pointer.
fb::Conexao& TADConnection::ExigeConexao() const
{
    if (!prvConexao) throw Exception(kSemConexao);
    return *prvConexao;
}

// Takes a parked attachment with the same key if one still works, otherwise opens a new one. An
// open connection is left as it is, so changes made to Params take effect only after Close.
void TADConnection::Open()
{
    if (prvConexao) return;
    const fb::ParametrosConexao p = ParametrosEfetivos();
    if (gReuso) {
        const QString chave = p.Chave();
        auto& l = Livres();
        // Searches from the end, where Close puts the latest one, so the attachment idle for the
        // shortest time is tried first.
        for (auto it = l.rbegin(); it != l.rend(); ++it) {
            if (it->chave != chave) continue;
            std::unique_ptr<fb::Conexao> c = std::move(it->conexao);
            // A reverse iterator's base() points one past its element, so the step forward gives
            // the plain iterator of the element itself. The erase invalidates it, which is why
            // both ways on leave the loop.
            l.erase(std::next(it).base());
            // A parked attachment may have lost its file or its server meanwhile. When either test
            // fails it is closed and a new one opened; older entries with the same key are not
            // tried.
            if (c->ArquivoIntacto() && c->Ping()) {
                prvConexao = std::move(c);
                return;
            }
            c->Fecha();
            break;
        }
    }
    prvConexao = fb::Conexao::Abre(p);
}

// Ends what is left of the transactions first, since the attachment may go to another module,
// which must not inherit unfinished work.
void TADConnection::Close()
{
    if (!prvConexao) return;
    // A module ends its transactions itself; whatever is left is undone.
    for (const auto& t : prvTransacoes)
        if (t) t->Encerra(false);
    std::unique_ptr<fb::Conexao> c = std::move(prvConexao);
    if (!gReuso) {
        c->Fecha();
        return;
    }
    // The list already exists here: it was touched by Open with reuse on, or by the
    // DefineReusoConexoes(false) that had turned reuse off. Exit handlers and static destructors
    // run in reverse order, so this handler finds the list still alive.
    RegistraLimpezaSaida();
    auto& l = Livres();
    if (l.size() >= kMaxLivres) {
        // The one idle longest goes.
        l.front().conexao->Fecha();
        l.erase(l.begin());
    }
    // The members in braces are evaluated from left to right, so the key is read before c is moved
    // away. With a plain function call that order would not be guaranteed.
    l.push_back(Livre{c->Parametros().Chave(), std::move(c)});
}

// Lists the user tables whose name equals nome without regard to case; it is a test for existence
// more than a listing. The query runs on the connection's own Transaction, which TableCheckA sets
// beforehand.
void TADConnection::GetTableNames(const QString& nome, QStringList& lista)
{
    lista.clear();
    TADQuery q;
    q.Connection = this;
    q.Transaction = Transaction;
    q.SetSQLText(QStringLiteral("select rdb$relation_name from rdb$relations "
                                "where coalesce(rdb$system_flag, 0) = 0 and upper(rdb$relation_name) = ") +
                 TextoSQL(nome.trimmed().toUpper()));
    q.Open();
    // The catalogue pads names with blanks to a fixed length, hence the trim.
    for (q.First(); !q.Eof(); q.Next()) lista << q.Fields(0)->AsString().trimmed();
}

// ---------------------------------------------------------------- TADTransaction

TADTransaction::TADTransaction(TADConnection* conexao, QObject* dono) : QObject(dono)
{
    SetConnection(conexao);
}

TADTransaction::~TADTransaction() { Encerra(false); }

// The old connection's transaction is ended before the switch, as an engine transaction belongs to
// one attachment. Each connection keeps a list of its transactions so that Close can end them;
// this method moves the object from one list to the other.
void TADTransaction::SetConnection(TADConnection* c)
{
    if (prvConexao == c) return;
    Encerra(false);
    if (prvConexao) prvConexao->prvTransacoes.removeAll(this);
    prvConexao = c;
    if (c) c->prvTransacoes << this;
}

// Marks the transaction as explicitly started, so that a Uso no longer commits after each
// statement. Starting one that is already active does nothing.
void TADTransaction::StartTransaction()
{
    if (prvAtiva) return;
    if (!prvConexao || !prvConexao->Connected()) throw Exception(kSemConexao);
    // The engine transaction starts with the first statement, read-only until
    // one writes: reads then cost no forced disk write.
    prvAtiva = true;
}

// Makes sure there is an engine transaction able to do what is asked. A writing one serves reads
// too and is kept; a read-only one is replaced as soon as a write is needed. Statements prepared
// on the old one must be released before this exchange.
void TADTransaction::Fisica(bool escrita)
{
    if (!prvConexao) throw Exception(kSemConexao);
    fb::Conexao& c = prvConexao->ExigeConexao();
    if (prvFisica && (prvFisica->Escrita() || !escrita)) return;
    if (prvFisica) {
        // Under READ COMMITTED a read-only transaction holds nothing a writer needs.
        prvFisica->Commit();
        prvFisica.reset();
    }
    prvFisica = std::make_unique<fb::Transacao>(c, escrita, Options.LockTimeout);
    // Process-wide, so a statement prepared on an earlier one is never taken for current.
    static quint64 geracoes = 0;
    // A read in generation 5 followed by a first write leaves generation 6, and
    // TADInstrucaoPreparada sees that its statement has to be prepared again.
    prvGeracao = ++geracoes;
}

// The state changes only after the engine has accepted the commit. If it throws, the transaction
// is still active, so the caller can go on to Rollback, as ~TfxDAC does.
void TADTransaction::Commit()
{
    if (!prvAtiva) return;
    if (prvFisica) prvFisica->Commit();
    prvFisica.reset();
    prvAtiva = false;
}

// The engine transaction goes on under the same generation, so prepared statements stay usable.
void TADTransaction::CommitRetaining()
{
    if (!prvAtiva) return;
    if (prvFisica) prvFisica->CommitRetaining();
}

// Unlike Commit, it clears the state before asking the engine: even if the rollback fails, the
// object is inactive and can be started again.
void TADTransaction::Rollback()
{
    if (!prvAtiva) return;
    std::unique_ptr<fb::Transacao> f = std::move(prvFisica);
    prvAtiva = false;
    if (f) f->Rollback();
}

void TADTransaction::RollbackRetaining()
{
    if (!prvAtiva) return;
    if (prvFisica) prvFisica->RollbackRetaining();
}

// Ends only the engine transaction and leaves prvAtiva alone. A COMMIT inside a script uses it: an
// explicitly started transaction stays started, and the next statement opens a new engine
// transaction.
void TADTransaction::CommitFisico()
{
    if (!prvFisica) return;
    prvFisica->Commit();
    prvFisica.reset();
}

// The rollback counterpart of CommitFisico; the pointer is given up first, so a failure does not
// leave a dead transaction in place.
void TADTransaction::RollbackFisico()
{
    if (!prvFisica) return;
    std::unique_ptr<fb::Transacao> f = std::move(prvFisica);
    f->Rollback();
}

// For releases, where errors have no one to go to. The engine transaction is taken out of the
// object before the attempt, so a second call finds nothing to do.
void TADTransaction::Encerra(bool commit)
{
    std::unique_ptr<fb::Transacao> f = std::move(prvFisica);
    prvAtiva = false;
    if (!f) return;
    try {
        if (commit) f->Commit();
        else f->Rollback();
    } catch (const std::exception&) {
        // Ending on release: the engine drops what is left with the attachment.
    }
}

// Covers one statement. If the transaction was neither started nor has an engine transaction, this
// Uso starts it and owns its end; otherwise it joins what is there, also when nested in another
// Uso, and leaves the ending to the owner.
TADTransaction::Uso::Uso(TADTransaction& t, bool escrita) : prvT(t)
{
    if (!t.prvConexao) throw Exception(kSemConexao);
    t.prvConexao->ExigeConexao();
    CursorEspera();
    if (!t.prvAtiva && !t.prvFisica) {
        // Without AutoStart the caller has to call StartTransaction first. The update transaction
        // of TfxDAC is set up this way, so a forgotten start fails here instead of writing and
        // committing alone.
        if (!t.Options.AutoStart)
            throw ErroBanco({fb::isc_bad_trans_handle},
                            QStringLiteral("invalid transaction handle (expecting explicit transaction start)"));
        prvAutomatica = true;
    }
    t.Fisica(escrita);
}

void TADTransaction::Uso::Promove() { prvT.Fisica(true); }

// To be called after the statement succeeded and its results were read. A joined transaction is
// left open. One started here is committed with AutoStop; without it, it becomes an ordinary
// active transaction that the caller must end.
void TADTransaction::Uso::Conclui()
{
    prvConcluida = true;
    if (!prvAutomatica) return;
    if (prvT.Options.AutoStop) {
        std::unique_ptr<fb::Transacao> f = std::move(prvT.prvFisica);
        if (f) f->Commit();
    } else {
        prvT.prvAtiva = true;
    }
}

// Prepares the text on a transaction of the right kind. The caller's choice comes from the look of
// the text; what the prepared statement says about itself decides, so a statement that looks like
// a read but writes is prepared a second time on a writing transaction.
std::unique_ptr<fb::Instrucao> TADTransaction::Uso::Prepara(const QString& texto)
{
    auto ins = std::make_unique<fb::Instrucao>(Fisica(), texto);
    if (ins->Escreve() && !Fisica().Escrita()) {
        // The statement is released before Promove, because that commits the read-only transaction
        // it was prepared on.
        ins.reset();
        Promove();
        ins = std::make_unique<fb::Instrucao>(Fisica(), texto);
    }
    return ins;
}

namespace {
// Runs a prepared statement; a select is opened and closed. Rows changed.
qint64 ExecutaInstrucao(fb::Instrucao& ins)
{
    if (ins.Tipo() == fb::TipoInstrucao::Select || ins.Tipo() == fb::TipoInstrucao::SelectParaAtualizar) {
        ins.AbreCursor();
        ins.FechaCursor();
        return 0;
    }
    return ins.Executa();
}
} // namespace

// Reached without Conclui when an exception leaves the block. Only a transaction started by this
// Uso is rolled back; an explicit one stays for its owner to decide. Errors are held back, as
// throwing during unwinding would end the program.
TADTransaction::Uso::~Uso()
{
    if (prvConcluida || !prvAutomatica) return;
    std::unique_ptr<fb::Transacao> f = std::move(prvT.prvFisica);
    if (!f) return;
    try {
        f->Rollback();
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------- TADQuery

TADQuery::TADQuery(QObject* dono) : TDataSet(dono) {}
TADQuery::~TADQuery() = default;

void TADQuery::SetSQLText(const QString& texto) { SQL = Linhas(texto); }

// The query's own transaction comes first, then the connection's.
TADTransaction* TADQuery::TransacaoLeitura() const
{
    if (Transaction) return Transaction;
    return Connection ? Connection->Transaction.data() : nullptr;
}

// Tries the query's UpdateTransaction, then the connection's, and last the one used for reading. A
// query of TfxDAC thus reads on the transaction given to it, but writes its rows on
// ADUpdateTransaction unless it has an UpdateTransaction of its own.
TADTransaction* TADQuery::TransacaoEscrita() const
{
    if (UpdateTransaction) return UpdateTransaction;
    if (Connection && Connection->UpdateTransaction) return Connection->UpdateTransaction;
    return TransacaoLeitura();
}

// Returns a definition to be filled in before Open, which copies its label, format and flags to
// the result's field of the same name. The type stays ftUnknown here, as the real one comes from
// the column.
TField& TADQuery::DefinicaoCampo(const QString& nome)
{
    if (TField* f = prvDefinicoes.FindField(nome)) return *f;
    return *prvDefinicoes.AddField(nome, ftUnknown);
}

// Calculated fields have no column behind them, so type and size must be given here; Open appends
// them after the columns. A name already defined is returned as it is, whatever type is asked for.
TField& TADQuery::DefineCampoCalculado(const QString& nome, TFieldType tipo, int tamanho)
{
    if (TField* f = prvDefinicoes.FindField(nome)) return *f;
    return *prvDefinicoes.AddField(nome, tipo, tamanho, fkCalculated);
}

void TADQuery::Close()
{
    TDataSet::Close();
}

// Runs the select and reads all its rows into memory before Conclui, so the data stays usable
// after an automatic transaction has been committed. The fields are rebuilt only if the shape of
// the result has changed.
void TADQuery::Open()
{
    if (Active()) return;
    if (!Connection) throw Exception(kSemConexao);
    Connection->ExigeConexao();
    TADTransaction* t = TransacaoLeitura();
    if (!t) throw Exception(QStringLiteral("A consulta não tem transação."));
    const QString texto = SQLText();
    TADTransaction::Uso uso(*t, !fb::PareceLeitura(texto));
    std::unique_ptr<fb::Instrucao> ins;
    if (Reutiliza) {
        // A kept statement is taken out of the attachment's store by its exact text. It may have
        // been prepared under a transaction that has since ended, so Transfere ties it to the
        // current one before use.
        ins = uso.Fisica().Dona().TomaGuardada(texto);
        if (ins) ins->Transfere(uso.Fisica());
    }
    if (!ins) ins = uso.Prepara(texto);
    const QVector<fb::Coluna>& cols = ins->Colunas();
    if (cols.isEmpty()) throw Exception(QStringLiteral("A instrução não retorna registros."));
    ins->AbreCursor(Parametros);

    IniciaCarga();
    // Fields keep their identity when the result has the same shape as before.
    int calculados = 0;
    for (int i = 0; i < prvDefinicoes.FieldCount(); ++i)
        if (prvDefinicoes.Fields(i)->FieldKind() == fkCalculated) ++calculados;
    // The columns come first and the calculated fields after them: 3 columns and 1 calculated
    // field need 4 fields. Then the first 3 must match in type and name, in the same order. If so,
    // field pointers held by callers stay valid.
    bool mesmos = FieldCount() == cols.size() + calculados;
    for (int i = 0; mesmos && i < cols.size(); ++i)
        mesmos = Fields(i)->DataType() == cols[i].tipo &&
                 Fields(i)->FieldName().compare(cols[i].nome, Qt::CaseInsensitive) == 0;
    if (!mesmos) {
        LimpaCampos();
        // The table that edits are written to: the one named in the options, or the only table in
        // the result. A join of two tables without a name leaves it empty, and then no column is
        // marked as writable below.
        QString tabela = UpdateOptions.UpdateTableName.trimmed();
        if (tabela.isEmpty()) {
            QStringList rel;
            for (const fb::Coluna& c : cols)
                if (!c.relacao.isEmpty() && !rel.contains(c.relacao, Qt::CaseInsensitive)) rel << c.relacao;
            if (rel.size() == 1) tabela = rel.first();
        }
        const QStringList chaves = UpdateOptions.KeyFields.split(u';', Qt::SkipEmptyParts);
        for (const fb::Coluna& c : cols) {
            QString nome = c.nome;
            // Field names must be unique: three columns named ID become ID, ID_1 and ID_2.
            for (int n = 1; FindField(nome); ++n) nome = c.nome + u'_' + QString::number(n);
            TField* f = AddField(nome, c.tipo, c.tamanho);
            const bool daTabela = !tabela.isEmpty() && c.relacao.compare(tabela, Qt::CaseInsensitive) == 0;
            f->Scale = c.escala;
            // The column's real name in its table, which GravaMudanca writes to. For "NOME as
            // CLIENTE" the field is CLIENTE and its Origin is NOME.
            f->Origin = c.campo.isEmpty() ? c.nome : c.campo;
            f->OriginTable = c.relacao;
            f->Required = daTabela && !c.anulavel;
            // Columns of other tables, and expressions, get no flags, so inserts and updates leave
            // them out.
            f->ProviderFlags = daTabela ? (pfInUpdate | pfInWhere) : 0u;
            for (const QString& k : chaves)
                if (k.trimmed().compare(nome, Qt::CaseInsensitive) == 0) f->ProviderFlags |= pfInKey;
            // Settings from DefinicaoCampo replace the derived ones. This includes ProviderFlags,
            // so a pfInKey set just above from KeyFields is lost if the definition does not have
            // it.
            if (const TField* d = prvDefinicoes.FindField(nome); d && d->FieldKind() == fkData) {
                f->DisplayLabel = d->DisplayLabel;
                f->DisplayFormat = d->DisplayFormat;
                f->Tag = d->Tag;
                f->Visible = d->Visible;
                f->DisplayWidth = d->DisplayWidth;
                f->ReadOnly = d->ReadOnly;
                f->ProviderFlags = d->ProviderFlags;
                // A definition whose Origin is merely its own name says nothing new, so the origin
                // found from the column stays.
                if (!d->Origin.isEmpty() && d->Origin != d->FieldName()) f->Origin = d->Origin;
            }
        }
        for (int i = 0; i < prvDefinicoes.FieldCount(); ++i) {
            const TField* d = prvDefinicoes.Fields(i);
            // A column of the result with the same name takes precedence over the calculated
            // field.
            if (d->FieldKind() != fkCalculated || FindField(d->FieldName())) continue;
            TField* f = AddField(d->FieldName(), d->DataType(), d->Size(), fkCalculated);
            f->DisplayLabel = d->DisplayLabel;
            f->DisplayFormat = d->DisplayFormat;
            f->Tag = d->Tag;
            f->Visible = d->Visible;
            f->DisplayWidth = d->DisplayWidth;
        }
    }
    QVector<QVariant> linha;
    while (ins->Busca(linha)) AdicionaLinha(std::move(linha));
    // Handed back only after its rows were read without error; after an exception the statement is
    // simply destroyed.
    if (Reutiliza) uso.Fisica().Dona().Guarda(texto, std::move(ins));
    // The statement goes before Conclui, which may commit the transaction it runs on.
    ins.reset();
    uso.Conclui();
    ConcluiCarga();
}

// Runs the text for its effect and records the changed rows, 0 for a select. It uses the reading
// transaction, also for statements that write; UpdateTransaction serves only the rows written by
// GravaMudanca.
void TADQuery::ExecSQL()
{
    if (!Connection) throw Exception(kSemConexao);
    Connection->ExigeConexao();
    TADTransaction* t = TransacaoLeitura();
    if (!t) throw Exception(QStringLiteral("A consulta não tem transação."));
    const QString texto = SQLText();
    TADTransaction::Uso uso(*t, !fb::PareceLeitura(texto));
    std::unique_ptr<fb::Instrucao> ins;
    if (Reutiliza) {
        ins = uso.Fisica().Dona().TomaGuardada(texto);
        if (ins) ins->Transfere(uso.Fisica());
    }
    if (!ins) ins = uso.Prepara(texto);
    if (Parametros.isEmpty()) {
        prvLinhasAfetadas = ExecutaInstrucao(*ins);
    } else if (ins->Tipo() == fb::TipoInstrucao::Select || ins->Tipo() == fb::TipoInstrucao::SelectParaAtualizar) {
        ins->AbreCursor(Parametros);
        ins->FechaCursor();
        prvLinhasAfetadas = 0;
    } else {
        prvLinhasAfetadas = ins->Executa(Parametros);
    }
    if (Reutiliza) uso.Fisica().Dona().Guarda(texto, std::move(ins));
    ins.reset();
    uso.Conclui();
}

// Goes back to the same record number, not the same key: if a row was added or removed before it,
// another record becomes the current one. Number 0 means there was no current record to return to.
void TADQuery::Refresh()
{
    const int n = RecNo();
    Close();
    Open();
    if (n > 0 && !IsEmpty()) SetRecNo(n);
}

// Gives an empty text when the columns come from several tables and no name was set; GravaMudanca
// then refuses to write instead of guessing.
QString TADQuery::TabelaAtualizacao() const
{
    QString tabela = UpdateOptions.UpdateTableName.trimmed();
    if (!tabela.isEmpty()) return tabela;
    QStringList rel;
    for (int i = 0; i < FieldCount(); ++i) {
        const QString& r = Fields(i)->OriginTable;
        if (!r.isEmpty() && !rel.contains(r, Qt::CaseInsensitive)) rel << r;
    }
    return rel.size() == 1 ? rel.first() : QString();
}

// Finds the fields that identify a row, from the most explicit source to the least: KeyFields,
// then fields flagged pfInKey, then the primary key in the catalogue. An empty list means the row
// cannot be identified.
QList<TField*> TADQuery::CamposChave()
{
    QList<TField*> r;
    for (const QString& k : UpdateOptions.KeyFields.split(u';', Qt::SkipEmptyParts)) r << FieldByName(k.trimmed());
    if (!r.isEmpty()) return r;
    for (int i = 0; i < FieldCount(); ++i)
        if (Fields(i)->ProviderFlags & pfInKey) r << Fields(i);
    if (!r.isEmpty()) return r;
    const QString tabela = TabelaAtualizacao();
    // The catalogue is asked once per table and the answer kept, so saving many rows does not
    // repeat the query. Changing the update table makes the names differ and loads the new key.
    if (prvTabelaChave.compare(tabela, Qt::CaseInsensitive) != 0) {
        TADQuery q;
        q.Connection = Connection;
        q.Transaction = TransacaoLeitura();
        q.SetSQLText(QStringLiteral(" select i.rdb$field_name from rdb$relation_constraints r "
                                    " join rdb$index_segments i on (r.rdb$index_name = i.rdb$index_name) "
                                    " where upper(r.rdb$relation_name) = %1 "
                                    " and r.rdb$constraint_type = 'PRIMARY KEY' "
                                    " order by i.rdb$field_position ").arg(TextoSQL(tabela.toUpper())));
        q.Open();
        prvChavePrimaria.clear();
        for (q.First(); !q.Eof(); q.Next()) prvChavePrimaria << q.Fields(0)->AsString().trimmed();
        prvTabelaChave = tabela;
    }
    for (const QString& k : prvChavePrimaria) {
        TField* achado = nullptr;
        for (int i = 0; i < FieldCount() && !achado; ++i)
            if ((Fields(i)->ProviderFlags & pfInUpdate) && Fields(i)->Origin.compare(k, Qt::CaseInsensitive) == 0)
                achado = Fields(i);
        if (!achado) achado = FindField(k);
        // With one part of the key missing from the result there is no usable key. For a key of
        // EMPRESA and CODIGO where only CODIGO was selected, a condition on CODIGO alone could
        // reach rows of other companies.
        if (!achado) return {};
        r << achado;
    }
    return r;
}

// Writes one row as an insert, update or delete built from the fields. A changed NOME in table
// CLIENTE with key ID gives "update CLIENTE set NOME = ? where ID = ?", with the new name and the
// old ID as values. Both rows are indexed like the fields.
void TADQuery::GravaMudanca(TipoMudanca tipo, const QVector<QVariant>& novos, const QVector<QVariant>& antigos)
{
    if (UpdateOptions.ReadOnly) throw Exception(QStringLiteral("O conjunto de dados é somente leitura."));
    if (tipo == TipoMudanca::Insercao && !UpdateOptions.EnableInsert)
        throw Exception(QStringLiteral("Inclusão não permitida."));
    if (tipo == TipoMudanca::Alteracao && !UpdateOptions.EnableUpdate)
        throw Exception(QStringLiteral("Alteração não permitida."));
    if (tipo == TipoMudanca::Exclusao && !UpdateOptions.EnableDelete)
        throw Exception(QStringLiteral("Exclusão não permitida."));
    const QString tabela = TabelaAtualizacao();
    if (tabela.isEmpty())
        throw Exception(QStringLiteral("Não foi possível identificar a tabela onde gravar o registro."));
    if (!Connection) throw Exception(kSemConexao);
    Connection->ExigeConexao();

    QString sql;
    QVariantList valores;
    // Adds the key values to valores as it builds the text, so it must be called after the set
    // part: the values are bound in the order of the "?" marks.
    auto condicao = [&]() {
        const QList<TField*> chave = CamposChave();
        if (chave.isEmpty())
            throw Exception(QStringLiteral("A tabela %1 não tem chave primária; o registro não pode ser gravado.")
                                .arg(tabela));
        QStringList partes;
        for (TField* f : chave) {
            // The old values are used, so a row whose key itself was edited is still found. A null
            // key needs "is null", since "= ?" does not match a null in SQL.
            const QVariant& v = antigos.value(f->Index());
            if (!v.isValid() || v.isNull()) {
                partes << Identificador(f->Origin) + QStringLiteral(" is null");
            } else {
                partes << Identificador(f->Origin) + QStringLiteral(" = ?");
                valores << v;
            }
        }
        return QStringLiteral(" where ") + partes.join(QStringLiteral(" and "));
    };

    if (tipo == TipoMudanca::Insercao) {
        QStringList colunas, marcas;
        for (int i = 0; i < FieldCount(); ++i) {
            const TField* f = Fields(i);
            if (f->FieldKind() != fkData || !(f->ProviderFlags & pfInUpdate)) continue;
            const QVariant& v = novos.value(i);
            // Null values are left out, which lets the column defaults of the database apply. If
            // nothing remains, the "default values" form is used, as an empty column list is not
            // valid SQL.
            if (!v.isValid() || v.isNull()) continue;
            colunas << Identificador(f->Origin);
            marcas << QStringLiteral("?");
            valores << v;
        }
        sql = colunas.isEmpty() ? QStringLiteral("insert into %1 default values").arg(Identificador(tabela))
                                : QStringLiteral("insert into %1 (%2) values (%3)")
                                      .arg(Identificador(tabela), colunas.join(QStringLiteral(", ")),
                                           marcas.join(QStringLiteral(", ")));
    } else if (tipo == TipoMudanca::Alteracao) {
        QStringList sets;
        for (int i = 0; i < FieldCount(); ++i) {
            const TField* f = Fields(i);
            if (f->FieldKind() != fkData || !(f->ProviderFlags & pfInUpdate)) continue;
            // Only changed columns are sent, so a change made meanwhile by someone else to another
            // column of the row is not overwritten.
            if (novos.value(i) == antigos.value(i)) continue;
            sets << Identificador(f->Origin) + QStringLiteral(" = ?");
            valores << novos.value(i);
        }
        // Nothing changed: it returns before a transaction is needed or started.
        if (sets.isEmpty()) return;
        sql = QStringLiteral("update %1 set %2").arg(Identificador(tabela), sets.join(QStringLiteral(", ")));
        sql += condicao();
    } else {
        sql = QStringLiteral("delete from %1").arg(Identificador(tabela));
        sql += condicao();
    }

    TADTransaction* t = TransacaoEscrita();
    if (!t) throw Exception(QStringLiteral("A consulta não tem transação."));
    TADTransaction::Uso uso(*t, true);
    fb::Instrucao ins(uso.Fisica(), sql);
    const qint64 n = ins.Executa(valores);
    // An update or delete must reach exactly one row: 0 means that it is gone or its key changed,
    // more than 1 that the key does not identify it. The throw comes before Conclui, so an
    // automatic transaction is rolled back.
    if (tipo != TipoMudanca::Insercao && n != 1)
        throw Exception(n == 0 ? QStringLiteral("O registro não foi encontrado na tabela %1; "
                                                "ele pode ter sido alterado ou excluído por outro usuário.")
                                     .arg(tabela)
                               : QStringLiteral("A gravação alcançaria %1 registros da tabela %2; nada foi gravado.")
                                     .arg(n)
                                     .arg(tabela));
    uso.Conclui();
}

// ---------------------------------------------------------------- TADCommand

TADCommand::TADCommand(QObject* dono) : QObject(dono) {}

void TADCommand::SetCommandText(const QString& texto) { CommandText = Linhas(texto); }

TADTransaction* TADCommand::TransacaoUsada() const
{
    if (Transaction) return Transaction;
    return Connection ? Connection->Transaction.data() : nullptr;
}

// Runs the text as a single statement without values; an empty text is refused before the
// connection is looked at.
void TADCommand::Execute()
{
    const QString texto = Text();
    if (texto.trimmed().isEmpty()) throw Exception(QStringLiteral("O texto do comando está vazio."));
    if (!Connection) throw Exception(kSemConexao);
    Connection->ExigeConexao();
    TADTransaction* t = TransacaoUsada();
    if (!t) throw Exception(QStringLiteral("O comando não tem transação."));
    TADTransaction::Uso uso(*t, !fb::PareceLeitura(texto));
    auto ins = uso.Prepara(texto);
    prvLinhasAfetadas = ExecutaInstrucao(*ins);
    ins.reset();
    uso.Conclui();
}

// ---------------------------------------------------------------- TADInstrucaoPreparada

TADInstrucaoPreparada::TADInstrucaoPreparada(TADTransaction* transacao, const QString& texto)
    : prvTransacao(transacao), prvTexto(texto), prvLeitura(fb::PareceLeitura(texto))
{
    if (prvTexto.trimmed().isEmpty()) throw Exception(QStringLiteral("O texto do comando está vazio."));
}

TADInstrucaoPreparada::~TADInstrucaoPreparada() = default;

// Returns the statement ready for the current engine transaction, preparing it again when the
// generation differs. The saving comes inside an explicitly started transaction; with AutoStop
// each call has a new engine transaction and so a new preparation.
fb::Instrucao& TADInstrucaoPreparada::Preparada(TADTransaction::Uso& uso)
{
    if (!prvInstrucao || prvGeracao != prvTransacao->prvGeracao) {
        prvInstrucao.reset();
        prvInstrucao = uso.Prepara(prvTexto);
        // Read after Prepara, which may have exchanged the transaction for a writing one and so
        // raised the generation.
        prvGeracao = prvTransacao->prvGeracao;
    }
    return *prvInstrucao;
}

// Returns the changed rows; a select is opened and closed and gives 0.
qint64 TADInstrucaoPreparada::Executa(const QVariantList& valores)
{
    if (!prvTransacao) throw Exception(QStringLiteral("O comando não tem transação."));
    TADTransaction::Uso uso(*prvTransacao, !prvLeitura);
    fb::Instrucao& ins = Preparada(uso);
    qint64 linhas = 0;
    if (ins.Tipo() == fb::TipoInstrucao::Select || ins.Tipo() == fb::TipoInstrucao::SelectParaAtualizar) {
        ins.AbreCursor(valores);
        ins.FechaCursor();
    } else {
        linhas = ins.Executa(valores);
    }
    uso.Conclui();
    return linhas;
}

// Reads at most one row, and the result tells whether there was one. The cursor is closed on every
// way out, because the statement is kept and will be opened again by the next call.
bool TADInstrucaoPreparada::PrimeiraLinha(const QVariantList& valores, QVector<QVariant>& linha)
{
    if (!prvTransacao) throw Exception(QStringLiteral("O comando não tem transação."));
    TADTransaction::Uso uso(*prvTransacao, !prvLeitura);
    fb::Instrucao& ins = Preparada(uso);
    ins.AbreCursor(valores);
    bool achou = false;
    try {
        achou = ins.Busca(linha);
    } catch (...) {
        ins.FechaCursor();
        throw;
    }
    ins.FechaCursor();
    uso.Conclui();
    return achou;
}

// Reads the rows into a list, so they stay valid after the cursor is closed and the transaction
// committed.
QList<QVector<QVariant>> TADInstrucaoPreparada::Linhas(const QVariantList& valores)
{
    if (!prvTransacao) throw Exception(QStringLiteral("O comando não tem transação."));
    TADTransaction::Uso uso(*prvTransacao, !prvLeitura);
    fb::Instrucao& ins = Preparada(uso);
    ins.AbreCursor(valores);
    QList<QVector<QVariant>> linhas;
    try {
        QVector<QVariant> linha;
        while (ins.Busca(linha)) linhas << linha;
    } catch (...) {
        ins.FechaCursor();
        throw;
    }
    ins.FechaCursor();
    uso.Conclui();
    return linhas;
}

// ---------------------------------------------------------------- TADScript

TADScript::TADScript(QObject* dono) : QObject(dono) {}

// Checks just that quotes and comments are closed, without touching the database. It goes on after
// the first bad script, so the loop covers the whole list.
bool TADScript::ValidateAll()
{
    bool ok = true;
    for (const TADSQLScript& s : SQLScripts) {
        bool este = true;
        DivideScript(s.SQL.join(u'\n'), &este);
        ok = ok && este;
    }
    return ok;
}

// Runs the first script of the list, statement by statement. An engine error is counted and its
// text kept, and the run goes on; other exceptions leave the method. True means that no statement
// failed. Whether statements commit one by one depends on the transaction having been started.
bool TADScript::ExecuteAll()
{
    prvErros = 0;
    prvFeitos = 0;
    prvTextosErro.clear();
    if (SQLScripts.isEmpty()) return true;
    const QStringList instrucoes = DivideScript(SQLScripts.first().SQL.join(u'\n'));
    if (instrucoes.isEmpty()) return true;
    if (!Connection) throw Exception(kSemConexao);
    Connection->ExigeConexao();
    TADTransaction* t = Transaction ? Transaction.data()
                                    : (Connection->UpdateTransaction ? Connection->UpdateTransaction.data()
                                                                     : Connection->Transaction.data());
    if (!t) throw Exception(QStringLiteral("O script não tem transação."));

    // These patterns are matched against the statement in upper case with single blanks, so
    // "commit   work" is recognised as COMMIT WORK. The ones that start a longer statement end in
    // \b or a blank, so that a longer word is not taken for the command.
    static const QRegularExpression fim(QStringLiteral("^(COMMIT|ROLLBACK)(\\s+WORK)?(\\s+RETAIN)?$"));
    static const QRegularExpression ajuste(QStringLiteral(
        "^SET\\s+(NAMES|SQL\\s+DIALECT|AUTODDL|ECHO|BAIL|LIST|PLAN|PLANONLY|STATS|COUNT|WARNINGS|HEADING|"
        "BLOBDISPLAY|BLOB|TIME|ROWCOUNT|WIDTH|SQLDA_DISPLAY|EXPLAIN|KEEP_TRAN_PARAMS|TERM)\\b"));
    static const QRegularExpression soIsql(QStringLiteral("^(CONNECT|CREATE\\s+DATABASE|INPUT|OUTPUT|SHELL|QUIT|EXIT)\\b"));
    static const QRegularExpression remocao(QStringLiteral("^(DROP\\s|ALTER\\s+TABLE\\s+\\S+\\s+DROP\\s)"));

    std::unique_ptr<QProgressDialog> progresso;
    // The offscreen and minimal platforms have no screen to show the dialog on, and a
    // QProgressDialog needs a full QApplication, not just a QGuiApplication.
    const QString plataforma = QGuiApplication::platformName();
    if (ScriptDialog && qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        plataforma != QLatin1String("offscreen") && plataforma != QLatin1String("minimal")) {
        progresso = std::make_unique<QProgressDialog>(QStringLiteral("Executando script..."), QString(), 0,
                                                      int(instrucoes.size()));
        progresso->setAutoClose(true);
        // Scripts expected to take less than half a second show no dialog.
        progresso->setMinimumDuration(500);
    }

    int n = 0;
    for (const QString& bruta : instrucoes) {
        if (progresso) progresso->setValue(n++);
        const QString texto = SemComentarioInicial(bruta);
        // Serves for the matching only. What runs is texto, since changing case and blanks would
        // also alter the quoted values.
        const QString cabeca = texto.simplified().toUpper();
        if (const auto m = fim.match(cabeca); m.hasMatch()) {
            if (m.captured(1) == QLatin1String("COMMIT")) t->CommitFisico();
            else t->RollbackFisico();
            ++prvFeitos;
            continue;
        }
        // Settings of the isql tool mean nothing to the engine, which would reject them; they
        // count as done.
        if (ajuste.match(cabeca).hasMatch()) {
            ++prvFeitos;
            continue;
        }
        // Commands that isql itself carries out cannot be imitated here, so they count as errors
        // but do not stop the script.
        if (soIsql.match(cabeca).hasMatch()) {
            ++prvErros;
            prvTextosErro << QStringLiteral("Comando não suportado no script: %1").arg(texto.left(80));
            continue;
        }
        try {
            TADTransaction::Uso uso(*t, !fb::PareceLeitura(texto));
            auto ins = uso.Prepara(texto);
            ExecutaInstrucao(*ins);
            ins.reset();
            uso.Conclui();
            ++prvFeitos;
        } catch (const ErroBanco& e) {
            // Dropping something that is not there already has the wanted result, so a script can
            // be run twice: "drop table X" counts as done when X is missing.
            if (remocao.match(cabeca).hasMatch() && e.ObjetoNaoExiste()) {
                ++prvFeitos;
                continue;
            }
            ++prvErros;
            prvTextosErro << texto.left(200) + QStringLiteral("\n") + e.Message();
        }
    }
    if (progresso) progresso->setValue(int(instrucoes.size()));
    return prvErros == 0;
}

// ---------------------------------------------------------------- TfxDACManager

TfxDACManager::TfxDACManager(QObject* dono) : QObject(dono)
{
    setObjectName(QStringLiteral("fxDACManager"));
    if (!IniciaConexao()) {
        Mostra(QStringLiteral("Não foi possível configurar FDManager.\r\nA aplicação será finalizada!"));
        TerminaAplicacao();
    }
    // Without its connection definitions the program can do nothing; the modules
    // created after this one find no connection name and add no word.
    else if (!ConfereArquivoAnydac()) {
        TerminaAplicacao();
    }
}

// Checks in steps whether the ini file names a usable connection: it exists, can be read, and
// holds the keys needed. The user gets one message about the first thing missing, and false makes
// the constructor end the program.
bool TfxDACManager::ConfereArquivoAnydac()
{
    gAnydacRecusado.clear();
    DefineAnydac();
    const QFileInfo arquivo(ArquivoAnydac);
    const QString caminho = QDir::toNativeSeparators(ArquivoAnydac);
    // A dangling symbolic link is let through here, so the message that follows says it could not
    // be read, not that it does not exist.
    if (!arquivo.exists() && !arquivo.isSymLink()) {
        Mostra(QStringLiteral("O arquivo de configuração da conexão com o banco de dados não foi encontrado:\r\n%1"
                              "\r\n\r\nReinstale o programa ou copie para essa pasta o anydac.ini da instalação. "
                              "A aplicação será finalizada.")
                   .arg(caminho));
        return false;
    }
    QFile f(ArquivoAnydac);
    if (arquivo.isDir() || !f.open(QIODevice::ReadOnly)) {
        Mostra(QStringLiteral("O arquivo de configuração da conexão com o banco de dados não pôde ser lido:\r\n%1"
                              "\r\n\r\nVerifique se ele é um arquivo e se este usuário tem permissão para lê-lo. "
                              "A aplicação será finalizada.")
                   .arg(caminho));
        return false;
    }
    const bool vazio = f.readAll().trimmed().isEmpty();
    f.close();

    // Empty or garbled, the file names no database: said with what is missing,
    // instead of a main window that can reach nothing.
    const ArquivoIni ini(ArquivoAnydac);
    const QString firebird = QStringLiteral("Firebird");
    const QString conexao = ini.Le(firebird, QStringLiteral("ConnectionName")).trimmed();
    const QString tipo = ini.Le(firebird, QStringLiteral("ServerType")).trimmed().toLower();
    QString falta;
    // Each test needs the one before it: the section is sought only when its name is known, its
    // keys only when it exists. An embedded engine has no server, so that key is required for the
    // other types only.
    if (conexao.isEmpty())
        falta = QStringLiteral("Falta a chave \"ConnectionName\" na seção [Firebird].");
    else if (!ini.ExisteSecao(conexao))
        falta = QStringLiteral("Falta a seção [%1], que a chave \"ConnectionName\" da seção [Firebird] indica.")
                    .arg(conexao);
    else if (ini.Le(conexao, QStringLiteral("Database")).isEmpty())
        falta = QStringLiteral("Falta a chave \"Database\" (o banco de dados) na seção [%1].").arg(conexao);
    else if (tipo != QLatin1String("embedded") && ini.Le(conexao, QStringLiteral("Server")).isEmpty())
        falta = QStringLiteral("Falta a chave \"Server\" (o servidor do banco de dados) na seção [%1].").arg(conexao);
    if (falta.isEmpty()) return true;
    const QString estado = vazio ? QStringLiteral("está vazio") : QStringLiteral("está incompleto ou danificado");
    Mostra(QStringLiteral("O arquivo de configuração da conexão com o banco de dados %1:\r\n%2\r\n\r\n%3\r\n"
                          "Reinstale o programa ou copie para essa pasta o anydac.ini da instalação. "
                          "A aplicação será finalizada.")
               .arg(estado, caminho, falta));
    // Remembered by absolute path, so that TfxDAC::IniciaConexao recognises the same file and
    // stays silent while the program is ending.
    gAnydacRecusado = CaminhoAbsoluto(ArquivoAnydac);
    return false;
}

TfxDACManager::~TfxDACManager() { FinalizaConexoesLivres(); }

// Points the manager at the ini file, after closing it first if it was open; that also closes the
// parked attachments made with the earlier settings.
bool TfxDACManager::IniciaConexao()
{
    TADManager& m = TADManager::Instancia();
    if (m.Active()) FechaConexao();
    DefineAnydac();
    m.ConnectionDefAutoLoad = true;
    m.DriverDefAutoLoad = true;
    m.ConnectionDefFileName = ArquivoAnydac;
    m.DriverDefFileName = ArquivoAnydac;
    m.Open();
    return true;
}

bool TfxDACManager::FechaConexao()
{
    TADManager& m = TADManager::Instancia();
    if (m.Active()) m.Close();
    return true;
}

// ---------------------------------------------------------------- TfxDAC

TfxDAC::TfxDAC(QObject* dono)
    : QObject(dono), ADConnection(new TADConnection(this)),
      ADDefaultTransaction(new TADTransaction(ADConnection, this)),
      ADUpdateTransaction(new TADTransaction(ADConnection, this)),
      prvExcecoesNaCriacao(std::uncaught_exceptions())
{
    ADConnection->setObjectName(QStringLiteral("ADConnection"));
    ADDefaultTransaction->setObjectName(QStringLiteral("ADDefaultTransaction"));
    ADUpdateTransaction->setObjectName(QStringLiteral("ADUpdateTransaction"));
    ADConnection->LoginPrompt = false;
    ADConnection->Transaction = ADDefaultTransaction;
    ADConnection->UpdateTransaction = ADUpdateTransaction;
    // The default transaction starts and commits around each statement unless started explicitly.
    // The update transaction does neither, so writes on it stay together until the caller commits.
    ADDefaultTransaction->Options.AutoStart = true;
    ADDefaultTransaction->Options.AutoStop = true;
    ADUpdateTransaction->Options.AutoStart = false;
    ADUpdateTransaction->Options.AutoStop = false;

    if (!IniciaConexao() && !prvFalhaRelatada) {
        Mostra(QStringLiteral("Não foi possível configurar ADConnection.\r\nA aplicação será finalizada!"));
        TerminaAplicacao();
    }
    MontaSelectText();
}

// Shows the message, remembers its key so that later modules do not repeat it, and asks the
// program to end. prvFalhaRelatada keeps the constructor from adding its general message.
void TfxDAC::FalhaRelatada(const QString& chave, const QString& texto)
{
    Mostra(texto);
    gFalhaRelatada = chave;
    prvFalhaRelatada = true;
    TerminaAplicacao();
}

TfxDAC::~TfxDAC()
{
    // Whatever the module leaves open is kept, unless it goes away because of an
    // error: then it is undone.
    const bool emErro = std::uncaught_exceptions() > prvExcecoesNaCriacao;
    QString perdido;
    for (TADTransaction* t : {ADUpdateTransaction, ADDefaultTransaction}) {
        if (!t->Active()) continue;
        // Asked before the ending, which takes away the engine transaction. It decides whether a
        // failure concerns the user: a failed end of mere reads is only logged.
        const bool gravou = t->Gravou();
        try {
            if (emErro) t->Rollback();
            else t->Commit();
        } catch (const std::exception& e) {
            qWarning("Erro ao encerrar a transação %s: %s", qPrintable(t->objectName()), e.what());
            if (gravou && perdido.isEmpty()) perdido = TextoExcecao(e);
            // A failed Commit leaves the transaction active, so it is rolled back here before the
            // attachment is parked for another module.
            try {
                t->Rollback();
            } catch (const std::exception&) {
            }
        }
    }
    ADConnection->Close();
    // Writes the caller takes as kept were lost: that must not pass in silence.
    if (!perdido.isEmpty()) {
        try {
            Mostra(QStringLiteral("Erro ao gravar as alterações no banco de dados. Nada foi gravado.\r\n") + perdido);
        } catch (...) {
        }
    }
}

// Records the texts of the queries that are children of the module at this moment. When the base
// constructor calls it, there are none yet, so a class that adds queries has to call it again
// after creating them.
void TfxDAC::MontaSelectText()
{
    tsSelectText.clear();
    for (QObject* o : children())
        if (auto* q = qobject_cast<TADQuery*>(o)) tsSelectText << q->objectName() + u';' + q->SQLText();
}

QString TfxDAC::GetSelectText(const QString& ADataSetName) const
{
    for (const QString& e : tsSelectText) {
        const QString nome = ExtraiCampo(e, 1, QStringLiteral(";"));
        const QString sql = ExtraiCampo(e, 2, QStringLiteral(";"));
        if (nome.compare(ADataSetName, Qt::CaseInsensitive) == 0) return sql.trimmed();
    }
    return {};
}

namespace {

// Recognises the default database in the current folder or in PastaDatabase. Both sides are
// cleaned first, so that "a/../b" and "b" compare as equal; PastaDatabase has to end with a
// separator, as the name is joined directly.
bool EhBancoPadrao(const QString& caminho)
{
    const QString alvo = QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
    QStringList padroes{QDir::current().absoluteFilePath(QStringLiteral("Database/LARIVESCO.FDB"))};
    if (!PastaDatabase.isEmpty()) padroes << PastaDatabase + QStringLiteral("LARIVESCO.FDB");
    for (const QString& p : padroes)
        if (QDir::cleanPath(p) == alvo) return true;
    return false;
}

} // namespace

// Reads the ini file, fills in the connection's Params and opens it, creating the default embedded
// database if it is missing. False means that the program was asked to end or is already ending.
bool TfxDAC::IniciaConexao()
{
    if (ADConnection->Connected()) return true;
    DefineAnydac();
    // Read once for all its keys: a calculation creates several modules per employee.
    const LeituraIni ini(ArquivoAnydac);
    const QString firebird = QStringLiteral("Firebird");
    QString conexao, porta, tipo;
    ini.Le(firebird, QStringLiteral("ConnectionName"), conexao, QString());
    ini.Le(firebird, QStringLiteral("Port"), porta, QString());
    ini.Le(firebird, QStringLiteral("ServerType"), tipo, QString());
    tipo = tipo.toLower();
    // Without a connection name there is nothing to open, and this counts as success: the module
    // exists unconnected, and its queries fail with the no-connection message when used.
    if (conexao.trimmed().isEmpty()) return true;

    const QString banco = ini.Le(conexao, QStringLiteral("Database"));
    const QString protocolo = ini.Le(conexao, QStringLiteral("Protocol"));
    const QString servidor = ini.Le(conexao, QStringLiteral("Server"));
    const QString dialeto = ini.Le(conexao, QStringLiteral("SQLDialect"));
    const QString conjunto = ini.Le(conexao, QStringLiteral("CharacterSet"));
    const QString metadados = ini.Le(conexao, QStringLiteral("ExtendedMetaData"));
    const QString driver = ini.Le(conexao, QStringLiteral("DriverID"));
    const QString usuario = ini.Le(conexao, QStringLiteral("User_Name"));
    const QString senha = ini.Le(conexao, QStringLiteral("Password"));

    QString base = QStringLiteral("FB");
    ini.Le(driver, QStringLiteral("BaseDriverID"), base, QStringLiteral("FB"));
    if (base == QLatin1String("IB")) GravaIni(ArquivoAnydac, driver, QStringLiteral("BaseDriverID"), QStringLiteral("FB"));
    ini.Le(driver, QStringLiteral("VendorLibWin32"), VendorLibFirebird, QString());

    const bool embutido = tipo == QLatin1String("embedded");
    // Every module of a start that could not connect would say the same again.
    const QString chave = QStringList{ArquivoAnydac, conexao, banco, servidor, porta, tipo}.join(QChar(0x1f));
    // Silence applies only while the program is ending. If it goes on running, a new attempt that
    // fails speaks again.
    const bool jaRelatada = TerminoSolicitado() &&
                            (gFalhaRelatada == chave || gAnydacRecusado == CaminhoAbsoluto(ArquivoAnydac));
    if (banco.isEmpty()) {
        if (jaRelatada) prvFalhaRelatada = true;
        else FalhaRelatada(chave, QStringLiteral("Base de dados não informada!"));
        return false;
    }
    if (servidor.isEmpty() && !embutido) {
        if (jaRelatada) prvFalhaRelatada = true;
        else FalhaRelatada(chave, QStringLiteral("Servidor não informado!"));
        return false;
    }

    fb::ParametrosConexao p;
    try {
        ADConnection->DriverName.clear();
        ADConnection->ConnectionDefName = conexao;
        ADConnection->Params.clear();
        ADConnection->Embutido = embutido;
        ADConnection->Params << QStringLiteral("User_Name=") + (usuario.isEmpty() ? QStringLiteral("sysdba") : usuario)
                             << QStringLiteral("Password=") + (senha.isEmpty() ? QStringLiteral("masterkey") : senha)
                             << QStringLiteral("Protocol=") + protocolo << QStringLiteral("Database=") + banco;
        if (!servidor.isEmpty() && !embutido)
            ADConnection->Params << QStringLiteral("Server=") + servidor +
                                        (porta.isEmpty() ? QString() : u'/' + porta);
        // Added only when the section lacks the key. As Params come before the file, adding them
        // regardless would override what the file says.
        if (dialeto.isEmpty()) ADConnection->Params << QStringLiteral("SqlDialect=3");
        if (conjunto.isEmpty()) ADConnection->Params << QStringLiteral("CharacterSet=WIN1252");
        if (metadados.isEmpty()) ADConnection->Params << QStringLiteral("ExtendedMetaData=True");
        // Params are filled in by now, but no attempt to connect is made: it would fail the same
        // way and delay the end.
        if (jaRelatada) {
            prvFalhaRelatada = true;
            return false;
        }

        p = ADConnection->ParametrosEfetivos();
        // Comes before the test for a missing file: during the filling the final file does not
        // exist, and without this branch each module would start creating it again.
        if (embutido && !gCriacao.banco.isEmpty() && CaminhoAbsoluto(p.banco) == gCriacao.banco) {
            // A module of the new database's filling: the file under its temporary name.
            ADConnection->Params.removeIf([](const QString& x) { return x.startsWith(QLatin1String("Database=")); });
            ADConnection->Params << QStringLiteral("Database=") + gCriacao.temporario;
        } else if (embutido && !p.banco.isEmpty() && !QFileInfo::exists(p.banco) && EhBancoPadrao(p.banco)) {
            // Only the default file is ever created, so a mistyped path never opens
            // a new empty database; and it is created whole or not at all.
            CriaBancoNovo(p, gPreenchimento ? gPreenchimento : [] { VerificaVersaoBanco(); });
        }
        ADConnection->Open();
        return true;
    } catch (const ErroBanco& e) {
        const QString arquivo = QDir::toNativeSeparators(p.banco);
        if (embutido && e.Contem(335545107)) {   // already opened by another engine
            FalhaRelatada(chave, QStringLiteral("O banco de dados está aberto em outro programa:\r\n%1\r\n\r\n"
                                                "Provavelmente outra cópia deste programa já está aberta. "
                                                "Use a que está aberta, ou feche-a e abra o programa novamente.")
                                     .arg(arquivo));
            return false;
        }
        if (embutido && QFileInfo::exists(p.banco) && ArquivoIlegivel(e, p.banco)) {
            // The file is the user's data: never removed or made again here.
            FalhaRelatada(chave, QStringLiteral("Não foi possível abrir o banco de dados:\r\n%1\r\n\r\n"
                                                "O arquivo está danificado ou não é um banco de dados deste programa. "
                                                "Ele foi mantido como está.\r\n"
                                                "Restaure a cópia de segurança (backup) mais recente do banco de "
                                                "dados.\r\n\r\nDetalhe para o suporte: %2")
                                     .arg(arquivo, e.Message().simplified()));
            return false;
        }
        TrataErroConexao(e);
        gFalhaRelatada = chave;
    } catch (const std::exception& e) {
        // Not the engine's: the engine missing, a database that could not be
        // created; the text says what to do.
        FalhaRelatada(chave, TextoErroUsuario(e));
        return false;
    }
    TerminaAplicacao();
    return false;
}

// The best known connection failures get a short text of their own; others show the code with the
// engine's message, so that support has both.
QString TextoErroConexao(const ErroBanco& e)
{
    switch (e.ErrorCode()) {
    case 335544375: return QStringLiteral("Base de dados indisponível!");
    case 335544421: return QStringLiteral("Conexão rejeitada por interface remota!");
    case 335544722: return QStringLiteral("Falha ao estabelecer conexão!");
    default:
        return QStringLiteral("Ocorreu o erro ") + QString::number(e.ErrorCode()) + QStringLiteral(":") +
               QStringLiteral("\r\n") + e.Message();
    }
}

void TfxDAC::TrataErroConexao(const ErroBanco& e) { Mostra(TextoErroConexao(e)); }

// Returns 0 when the monitoring table does not exist, as in older databases. TableCheck commits
// the default transaction, so unfinished work on it is kept, not undone.
qint64 TfxDAC::GetNextTransaction()
{
    if (!TableCheck(QStringLiteral("MON$DATABASE"), QStringLiteral("Default"))) return 0;
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, QStringLiteral("Default"), true);
    q->SetSQLText(QStringLiteral(" select MON$NEXT_TRANSACTION    from MON$DATABASE "));
    q->Open();
    if (q->IsEmpty()) return 0;
    return q->Fields(0)->AsLargeInt();
}

QString TfxDAC::GetDefaultInstance()
{
    // The folder of a Firebird server installed on this machine.
    const QString raiz = fb::RaizFirebird();
    if (QFileInfo::exists(QStringLiteral("/usr/sbin/firebird")) || QFileInfo::exists(raiz + QStringLiteral("/bin/firebird")))
        return raiz;
    return {};
}

// ---- transactions

TADTransaction* TfxDAC::TransacaoPorPalavra(const QString& ATrans) const
{
    return EhUpdate(ATrans) ? ADUpdateTransaction : ADDefaultTransaction;
}

// The opposite rule of TransacaoPorPalavra: only "default" gives the default transaction. An empty
// word goes to the update one here and to the default one there.
TADTransaction* TfxDAC::TransacaoPorPalavraLeitura(const QString& ATrans) const
{
    return ATrans.toLower() == QLatin1String("default") ? ADDefaultTransaction : ADUpdateTransaction;
}

// Returns true also when nothing was started because there is no connection; a later statement
// then reports that. The other methods of this group work the same way, and errors come as
// exceptions, not as false.
bool TfxDAC::StartDefaultTransaction()
{
    if (ADConnection->Connected() && !ADDefaultTransaction->Active()) ADDefaultTransaction->StartTransaction();
    return true;
}

bool TfxDAC::StartUpdateTransaction()
{
    if (ADConnection->Connected() && !ADUpdateTransaction->Active()) ADUpdateTransaction->StartTransaction();
    return true;
}

bool TfxDAC::CommitDefaultTransaction(bool ARetaining)
{
    if (ADConnection->Connected() && ADDefaultTransaction->Active())
        ARetaining ? ADDefaultTransaction->CommitRetaining() : ADDefaultTransaction->Commit();
    return true;
}

bool TfxDAC::CommitUpdateTransaction(bool ARetaining)
{
    if (ADConnection->Connected() && ADUpdateTransaction->Active())
        ARetaining ? ADUpdateTransaction->CommitRetaining() : ADUpdateTransaction->Commit();
    return true;
}

namespace {
// Undoing runs in error handlers: when the engine cannot take the rollback (the
// link is gone) the transaction dies with the attachment anyway, and the error the
// handler is about to report is the one that matters.
void Desfaz(TADTransaction* t)
{
    try {
        t->Rollback();
    } catch (const std::exception& e) {
        qWarning("Erro ao desfazer a transação %s: %s", qPrintable(t->objectName()), e.what());
    }
}
} // namespace

// A full rollback goes through Desfaz, which logs a failure and goes on; the retaining form lets
// its exception out, since the caller means to keep using the transaction.
bool TfxDAC::RollbackUpdateTransaction(bool ARetaining)
{
    if (ADConnection->Connected() && ADUpdateTransaction->Active())
        ARetaining ? ADUpdateTransaction->RollbackRetaining() : Desfaz(ADUpdateTransaction);
    return true;
}

bool TfxDAC::CommitTrans(const QString& ATrans)
{
    TADTransaction* t = TransacaoPorPalavra(ATrans);
    if (t->Active()) t->Commit();
    return true;
}

bool TfxDAC::CommitRetainingTrans(const QString& ATrans)
{
    TADTransaction* t = TransacaoPorPalavra(ATrans);
    if (t->Active()) t->CommitRetaining();
    return true;
}

bool TfxDAC::RollbackTrans(const QString& ATrans)
{
    TADTransaction* t = TransacaoPorPalavra(ATrans);
    if (t->Active()) Desfaz(t);
    return true;
}

bool TfxDAC::RollbackRetainingTrans(const QString& ATrans)
{
    TADTransaction* t = TransacaoPorPalavra(ATrans);
    if (t->Active()) t->RollbackRetaining();
    return true;
}

// ---- factories

bool TfxDAC::InstanciaQuery(std::unique_ptr<TADQuery>& AQuery, const QString& ATrans, bool AStart)
{
    AQuery = std::make_unique<TADQuery>();
    AQuery->Connection = ADConnection;
    AQuery->Transaction = TransacaoPorPalavra(ATrans);
    if (AStart) EhUpdate(ATrans) ? StartUpdateTransaction() : StartDefaultTransaction();
    return true;
}

bool TfxDAC::InstanciaCommand(std::unique_ptr<TADCommand>& ACmd, const QString& ATrans, bool AStart)
{
    ACmd = std::make_unique<TADCommand>();
    ACmd->Connection = ADConnection;
    ACmd->Transaction = TransacaoPorPalavra(ATrans);
    if (AStart) EhUpdate(ATrans) ? StartUpdateTransaction() : StartDefaultTransaction();
    return true;
}

bool TfxDAC::InstanciaScript(std::unique_ptr<TADScript>& AScript, const QString& ATrans, bool AStart, bool ADialog)
{
    AScript = std::make_unique<TADScript>();
    // ExecuteAll runs the first script, so an empty one is put in place for the caller to fill in.
    AScript->SQLScripts << TADSQLScript{};
    AScript->ScriptDialog = ADialog;
    AScript->Connection = ADConnection;
    AScript->Transaction = TransacaoPorPalavra(ATrans);
    if (AStart) EhUpdate(ATrans) ? StartUpdateTransaction() : StartDefaultTransaction();
    return true;
}

// ---- readers and runners

QString TfxDAC::ComandoSelect(const QString& ASQL, const QString& ATrans)
{
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(ASQL);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields(0)->AsString();
}

// For texts run many times with different values. The prepared statement is kept under its exact
// text, so the varying parts belong in AValores as "?" marks; written into the text, each
// variation would be prepared and kept separately.
std::unique_ptr<TADQuery> TfxDAC::AbreConsulta(const QString& ASQL, const QVariantList& AValores,
                                               const QString& ATrans)
{
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(ASQL);
    q->Parametros = AValores;
    q->Reutiliza = true;
    q->Open();
    return q;
}

QString TfxDAC::ComandoSelect(const QString& ASQL, const QVariantList& AValores, const QString& ATrans)
{
    const auto q = AbreConsulta(ASQL, AValores, ATrans);
    return q->IsEmpty() ? QString() : q->Fields(0)->AsString();
}

int TfxDAC::ComandoSelectInt(const QString& ASQL, const QVariantList& AValores, const QString& ATrans)
{
    const auto q = AbreConsulta(ASQL, AValores, ATrans);
    return q->IsEmpty() ? 0 : q->Fields(0)->AsInteger();
}

double TfxDAC::ComandoSelectDbl(const QString& ASQL, const QVariantList& AValores, const QString& ATrans)
{
    const auto q = AbreConsulta(ASQL, AValores, ATrans);
    return q->IsEmpty() ? 0.0 : q->Fields(0)->AsFloat();
}

// Joins the first row's columns with ";", so 7 and Ana give "7;Ana". A caller that splits it again
// must choose columns whose values hold no ";".
QString TfxDAC::ComandoSelectExt(const QString& ASQL, const QVariantList& AValores, const QString& ATrans)
{
    const auto q = AbreConsulta(ASQL, AValores, ATrans);
    if (q->IsEmpty()) return {};
    QStringList r;
    for (int i = 0; i < q->FieldCount(); ++i) r << q->Fields(i)->AsString();
    return r.join(u';');
}

int TfxDAC::ComandoSelectInt(const QString& ASQL, const QString& ATrans)
{
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(ASQL);
    q->Open();
    return q->IsEmpty() ? 0 : q->Fields(0)->AsInteger();
}

double TfxDAC::ComandoSelectDbl(const QString& ASQL, const QString& ATrans)
{
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(ASQL);
    q->Open();
    return q->IsEmpty() ? 0.0 : q->Fields(0)->AsFloat();
}

QString TfxDAC::ComandoSelectExt(const QString& ASQL, const QString& ATrans)
{
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(ASQL);
    q->Open();
    if (q->IsEmpty()) return {};
    QStringList r;
    for (int i = 0; i < q->FieldCount(); ++i) r << q->Fields(i)->AsString();
    return r.join(u';');
}

// Gives the number after the one the query finds: 41 gives 42, and no row gives 1. It reserves
// nothing, so two users who ask before either saves get the same number.
int TfxDAC::GetMaxInteger(const QString& ASQL, const QString& ATrans)
{
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(ASQL);
    q->Open();
    return (q->IsEmpty() ? 0 : q->Fields(0)->AsInteger()) + 1;
}

qint64 TfxDAC::GetMaxLargeint(const QString& ASQL, const QString& ATrans)
{
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(ASQL);
    q->Open();
    return (q->IsEmpty() ? 0 : q->Fields(0)->AsLargeInt()) + 1;
}

bool TfxDAC::QueryExecute(const QString& ASQL, const QString& ATrans)
{
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(ASQL);
    q->ExecSQL();
    return true;
}

bool TfxDAC::ComandoExecute(const QString& ASQL, const QString& ATrans)
{
    std::unique_ptr<TADCommand> c;
    InstanciaCommand(c, ATrans, true);
    c->SetCommandText(ASQL);
    c->Execute();
    return true;
}

// Runs the command's text as several statements, one after the other, on a new command with the
// same transaction; ACmd itself is not executed. "update A set X = 1;" followed by the line
// "delete from B" runs as two statements, the second at the end of the text.
bool TfxDAC::ComandoExecute(TADCommand* ACmd)
{
    const QString texto = ACmd->Text();
    if (texto.isEmpty()) return true;
    QString palavra;
    // With another transaction, or none, the word stays empty and TransacaoPorPalavra chooses the
    // default one.
    if (ACmd->Transaction == ADUpdateTransaction) palavra = QStringLiteral("update");
    else if (ACmd->Transaction == ADDefaultTransaction) palavra = QStringLiteral("default");
    const QStringList linhas = Linhas(texto);
    QStringList instrucao;
    std::unique_ptr<TADCommand> novo;
    InstanciaCommand(novo, palavra, true);
    auto executa = [&]() {
        const QString t = instrucao.join(u'\n').trimmed();
        if (!t.isEmpty()) {
            novo->SetCommandText(t);
            novo->Execute();
        }
        instrucao.clear();
    };
    // A line whose last ";" ends a statement: the ";" goes, the statement runs.
    for (QString linha : linhas) {
        const qsizetype p = linha.lastIndexOf(u';');
        if (p >= 0) {
            linha.remove(p, 1);
            if (!linha.trimmed().isEmpty()) instrucao << linha;
            executa();
        } else if (!linha.trimmed().isEmpty()) {
            instrucao << linha;
        }
    }
    // Runs a last statement that has no ";"; with nothing left over, executa does nothing.
    executa();
    return true;
}

// Starts no transaction itself. With "default" the reading starts and commits by itself; with
// another word the update transaction must already be active, as it has no AutoStart.
std::unique_ptr<TADQuery> TfxDAC::GetSelectDataSet(const QString& ASQL, const QString& ATrans)
{
    auto q = std::make_unique<TADQuery>();
    q->Connection = ADConnection;
    q->Transaction = TransacaoPorPalavraLeitura(ATrans);
    q->SetSQLText(ASQL);
    q->Open();
    return q;
}

// Returns an open dataset whose edits go to ATable. ATrans chooses the transaction for reading
// only: the rows are written on the connection's UpdateTransaction, so StartUpdateTransaction has
// to come before the first saved record.
std::unique_ptr<TADQuery> TfxDAC::GetUpdateDataSet(const QString& ASelect, const QString& ATable, const QString& ATrans)
{
    auto q = std::make_unique<TADQuery>();
    q->Connection = ADConnection;
    q->Transaction = TransacaoPorPalavraLeitura(ATrans);
    q->UpdateOptions.UpdateTableName = ATable;
    q->UpdateOptions.ReadOnly = false;
    q->UpdateOptions.EnableInsert = q->UpdateOptions.EnableUpdate = q->UpdateOptions.EnableDelete = true;
    q->CheckRequired = true;
    q->CachedUpdates = false;
    q->SetSQLText(ASelect);
    q->Open();
    return q;
}

// True says just that the script was gone through; how it went is in the script's own counters and
// error texts.
bool TfxDAC::ScriptExecute(TADScript* AScript)
{
    AScript->ValidateAll();
    AScript->ExecuteAll();
    return true;
}

// ---- schema look-ups

QString TfxDAC::GetKeyNames(const QString& ATable, const QString& ATrans)
{
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(QStringLiteral(" select i.rdb$field_name as fldName    from rdb$relation_constraints r    "
                                 "join rdb$index_segments i on (r.rdb$index_name = i.rdb$index_name)   "
                                 "where upper(r.rdb$relation_name) = ") +
                  TextoSQL(ATable.toUpper()) +
                  QStringLiteral("    and r.rdb$constraint_type      = 'PRIMARY KEY' ") +
                  QStringLiteral("  order by i.rdb$field_position "));
    q->Open();
    QStringList r;
    for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(QStringLiteral("fldName"))->AsString().trimmed();
    return r.join(u';');
}

// Reads the columns listed in AValues from the row with the given keys. "A;B" with "1;2" gives
// "where A is not null and A = 1 and B = 2". The key values go into the SQL as they are, so texts
// must come already quoted. No row and a failed query both give an empty text.
QString TfxDAC::GetTableValue(const QString& ATable, const QString& AKeyFields, const QString& AKeyValues,
                              const QString& AValues, const QString& ATrans)
{
    QString condicao;
    // Fields are counted from 1 and the list ends at the first empty one, so an empty name in the
    // middle cuts off the rest. Without key names there is no condition.
    for (int k = 1;; ++k) {
        const QString chave = ExtraiCampo(AKeyFields, k, QStringLiteral(";")).trimmed();
        if (chave.isEmpty()) break;
        if (k == 1) condicao = QStringLiteral(" where ") + chave + QStringLiteral(" is not null");
        condicao += QStringLiteral(" and ") + chave + QStringLiteral(" = ") +
                    ExtraiCampo(AKeyValues, k, QStringLiteral(";")) + QStringLiteral(" ");
    }
    QStringList colunas;
    for (int k = 1;; ++k) {
        const QString c = ExtraiCampo(AValues, k, QStringLiteral(";")).trimmed();
        if (c.isEmpty()) break;
        colunas << c;
    }
    try {
        std::unique_ptr<TADQuery> q;
        InstanciaQuery(q, ATrans, true);
        q->SetSQLText(QStringLiteral(" select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
                      ATable + condicao);
        q->Open();
        if (q->IsEmpty()) return {};
        QStringList r;
        for (int i = 0; i < q->FieldCount(); ++i) r << q->Fields(i)->AsString();
        return r.join(u';');
    } catch (const std::exception&) {
        return {};
    }
}

QString TfxDAC::GetTableValueEx(const QString& ATable, const QString& AKeyValues, const QString& AValues,
                                const QString& ATrans)
{
    return GetTableValue(ATable, GetKeyNames(ATable, QStringLiteral("Default")), AKeyValues, AValues, ATrans);
}

// Lets the engine decide: a select without rows is opened, and a missing-object error means false,
// while other errors go on. In both cases the transaction is committed, so pending work on it is
// kept; do not call it in the middle of something that may have to be undone.
bool TfxDAC::TableCheck(const QString& ATable, const QString& ATrans)
{
    std::unique_ptr<TADQuery> q;
    InstanciaQuery(q, ATrans, true);
    q->SetSQLText(QStringLiteral(" select * from ") + ATable + QStringLiteral(" where 0 = 1 "));
    try {
        q->Open();
    } catch (const ErroBanco& e) {
        // The query is released before its transaction is committed.
        q.reset();
        CommitTrans(ATrans);
        if (e.ObjetoNaoExiste()) return false;
        throw;
    }
    q.reset();
    CommitTrans(ATrans);
    return true;
}

// Asks the catalogue instead of trying a select. GetTableNames reads on the connection's
// Transaction, so that is set to the chosen one first, and it stays set afterwards.
bool TfxDAC::TableCheckA(const QString& ATable, const QString& ATrans, bool AStart)
{
    TADTransaction* t = TransacaoPorPalavra(ATrans);
    ADConnection->Transaction = t;
    if (AStart) EhUpdate(ATrans) ? StartUpdateTransaction() : StartDefaultTransaction();
    QStringList nomes;
    ADConnection->GetTableNames(ATable, nomes);
    CommitTrans(ATrans);
    return !nomes.isEmpty();
}

bool TfxDAC::FieldCheck(const QString& ATable, const QString& AField, const QString& ATrans)
{
    // An empty table name means the catalogue's own RDB$RELATIONS, which allows a check for a
    // system column.
    const QString tabela = ATable.trimmed().isEmpty() ? QStringLiteral("RDB$RELATIONS") : ATable;
    return !ComandoSelect(QStringLiteral(" select rdb$field_name    from rdb$relation_fields   "
                                         "where upper(rdb$relation_name) = ") +
                              TextoSQL(tabela.toUpper()) + QStringLiteral("    and upper(rdb$field_name)    = ") +
                              TextoSQL(AField.toUpper()),
                          ATrans)
                .isEmpty();
}

// Takes the current row's key values as texts, to find the row again with ExecutaLocate after a
// refresh. They come in the order of the dataset's fields, so AKeyNames should list its names in
// that order too.
QString TfxDAC::PreparaLocate(TDataSet* ADataSet, const QString& AKeyNames)
{
    if (AKeyNames.isEmpty() || !ADataSet) return {};
    QStringList r;
    for (int i = 0; i < ADataSet->FieldCount(); ++i)
        if (AKeyNames.contains(ADataSet->Fields(i)->FieldName())) r << ADataSet->Fields(i)->AsString();
    return r.join(u';');
}

// Moves to the first row whose texts equal the given ones. If none does, the current record stays,
// and the result is true all the same, so it cannot serve as a test for existence.
bool TfxDAC::ExecutaLocate(TDataSet* ADataSet, const QString& AKeyNames, const QString& AKeyValues)
{
    if (!ADataSet) return true;
    // An edit under way is given up before moving, so the move does not have to deal with an
    // unsaved record.
    if (ADataSet->State() == dsEdit || ADataSet->State() == dsInsert) ADataSet->Cancel();
    if (AKeyNames.contains(u';') && !AKeyNames.isEmpty() && !AKeyValues.isEmpty()) {
        const QStringList nomes = AKeyNames.split(u';');
        QList<TField*> campos;
        QStringList valores;
        for (int k = 1; k <= nomes.size(); ++k) {
            // Empty names are skipped but still counted in k, so in "A;;B" the value for B is the
            // third one.
            if (nomes[k - 1].trimmed().isEmpty()) continue;
            campos << ADataSet->FieldByName(nomes[k - 1].trimmed());
            valores << ExtraiCampo(AKeyValues, k, QStringLiteral(";"));
        }
        // Compared as the texts PreparaLocate gave: a null key or a time with
        // fractions of a second still finds its row.
        for (int i = 0; i < ADataSet->RecordCount(); ++i) {
            bool igual = true;
            for (int k = 0; k < campos.size() && igual; ++k)
                igual = campos[k]->Texto(ADataSet->ValorEm(i, campos[k]->Index())) == valores[k];
            if (igual) {
                // Record numbers start at 1 and the loop at 0.
                ADataSet->SetRecNo(i + 1);
                break;
            }
        }
    }
    return true;
}

// ---- blob files

bool TfxDAC::ExtraiBlob(const QString& AArquivo, TDataSet* ADataSet, const QString& AWorkspace, const QString& AABlob)
{
    if (!ADataSet || !ADataSet->Active() || ADataSet->IsEmpty()) return false;
    const QString pasta = AWorkspace.isEmpty() ? PastaTemp : AWorkspace;
    const QString pacote = GeraNomeArquivo(pasta, QStringLiteral("zlib"));
    ADataSet->FieldByName(AABlob)->SaveToFile(pacote);
    // A file that cannot be written out is an error, as when writing an image.
    if (!DescompactaArquivo(pacote, AArquivo, true))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1!").arg(AArquivo));
    return true;
}

// Images are stored as they are, so the blob goes straight to the file without unpacking.
bool TfxDAC::ExtraiImagem(const QString& AArquivo, TDataSet* ADataSet, const QString& AABlob)
{
    if (!ADataSet || !ADataSet->Active() || ADataSet->IsEmpty()) return false;
    ADataSet->FieldByName(AABlob)->SaveToFile(AArquivo);
    return true;
}

// Saves the file under the name held in field AATexto, in PastaWorkspace, and tells the user
// where. AImagem must match how the blob was stored, since it chooses between copying and
// unpacking.
bool TfxDAC::ExtraiArquivoBlob(TDataSet* ADataSet, const QString& AATexto, const QString& AABlob, bool AImagem)
{
    if (!ADataSet || !ADataSet->Active() || ADataSet->IsEmpty()) return false;
    const QString nome = ADataSet->FieldByName(AATexto)->AsString();
    if (nome.trimmed().isEmpty()) {
        Mostra(QStringLiteral("O arquivo não está cadastrado na base de dados!"), plat::TipoDialogo::Informacao);
        return false;
    }
    const QString destino = PastaWorkspace + nome;
    const bool ok = AImagem ? ExtraiImagem(destino, ADataSet, AABlob)
                            : ExtraiBlob(destino, ADataSet, PastaWorkspace, AABlob);
    if (!ok) return false;
    Mostra(QStringLiteral("O arquivo \r\n") + nome + QStringLiteral("\r\n") + QStringLiteral("foi extraído na Pasta: ") +
               QStringLiteral("\r\n") + RemoveBarra(PastaWorkspace),
           plat::TipoDialogo::Informacao);
    return true;
}

// Unpacks the blob into the temporary folder, with "~" before the name, and has the desktop open
// it. An exception from the opening counts as a failure to show the document and gives the same
// message.
bool TfxDAC::VisualizaArquivoBlob(TDataSet* ADataSet, const QString& AATexto, const QString& AABlob)
{
    if (!ADataSet || !ADataSet->Active() || ADataSet->IsEmpty()) return false;
    const QString nome = ADataSet->FieldByName(AATexto)->AsString();
    if (nome.trimmed().isEmpty()) {
        Mostra(QStringLiteral("O arquivo não está cadastrado na base de dados!"), plat::TipoDialogo::Informacao);
        return false;
    }
    const QString destino = PastaTemp + u'~' + nome;
    if (!ExtraiBlob(destino, ADataSet, QString(), AABlob)) return false;
    bool aberto = false;
    try {
        aberto = plat::seam().AbreDocumento(destino);
    } catch (const std::exception&) {
        aberto = false;
    }
    if (!aberto) {
        Mostra(QStringLiteral("Não foi possível visualizar o arquivo!"));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- start-up

void RegistraModulosDados(const std::function<void(const QString&, std::function<void()>)>& registra)
{
    registra(QStringLiteral("TfxDACManager"), [] {
        fxDACManager = new TfxDACManager(QCoreApplication::instance());
        // Clears the global when the object goes, so that later code finds null instead of a
        // dangling pointer.
        QObject::connect(fxDACManager, &QObject::destroyed, [] { fxDACManager = nullptr; });
    });
    registra(QStringLiteral("TfxDAC"), [] {
        fxDAC = new TfxDAC(QCoreApplication::instance());
        fxDAC->setObjectName(QStringLiteral("fxDAC"));
        QObject::connect(fxDAC, &QObject::destroyed, [] { fxDAC = nullptr; });
    });
}
