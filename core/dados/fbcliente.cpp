/*
 * Wraps the Firebird client API: it opens attachments, runs transactions and prepared statements,
 * converts values to and from QVariant, and turns engine failures into ErroBanco and texts for the
 * user. Engine calls that can fail run inside Chama or with a Status of their own. An Instrucao is
 * prepared on an active Transacao of a Conexao; its parameters go through PreparaEntrada, and rows
 * come back through AbreCursor and Busca. A Conexao can keep prepared statements for reuse, and
 * counters shared by the whole process discard them when metadata changes.
 */
#include "fbcliente.h"
#include "platform/cp1252.h"
#include "core/base/arquivos.h"
#include "core/base/numeros.h"
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <list>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

using namespace Firebird;

// ---------------------------------------------------------------- ErroBanco

ErroBanco::ErroBanco(QList<qint64> codigos, const QString& texto, int erroSistema)
    : Exception(texto), prvCodigos(std::move(codigos)), prvErroSistema(erroSistema)
{
}

// Sorts the error into one Tipo by testing groups of codes in a fixed order; the first group with
// a match decides. An error that carries both a unique-key and a lock-conflict code comes out as
// ChaveDuplicada, while ConflitoGravacao, which searches the codes itself, still answers true for
// it.
ErroBanco::Tipo ErroBanco::Kind() const
{
    // A missing object is told by a code anywhere in the list: "Table unknown"
    // comes after the generic "Dynamic SQL Error" of a select.
    static const qint64 naoExiste[] = {
        335544580,  // table unknown
        335544581,  // procedure unknown
        336397206,  // table does not exist
        336397207,  // view does not exist
        336068656,  // index not found
        335544463,  // generator not defined
        336068748,  // procedure not found
        336068697,  // domain not found
        336068755,  // trigger not found
        336068752,  // exception not found
        336068784,  // column does not exist
        336068738,  // constraint does not exist
    };
    for (qint64 c : naoExiste)
        if (Contem(c)) return Tipo::ObjetoNaoExiste;
    if (Contem(fb::isc_unique_key_violation)) return Tipo::ChaveDuplicada;
    if (Contem(fb::isc_foreign_key)) return Tipo::Integridade;
    if (Contem(fb::isc_lock_conflict) || Contem(fb::isc_deadlock) || Contem(fb::isc_update_conflict) ||
        Contem(fb::isc_lock_timeout))
        return Tipo::Bloqueio;
    if (Contem(fb::isc_network_error) || Contem(fb::isc_net_connect_err) || Contem(fb::isc_unavailable) ||
        Contem(fb::isc_connect_reject) || Contem(335544741) /* connection lost */ ||
        Contem(335544856) /* connection shut down */ || Contem(335544528) /* database shut down */)
        return Tipo::Conexao;
    return Tipo::Outro;
}

// These are the same four codes that Kind() maps to Bloqueio. The two lists have to change
// together, or the text shown to the user and the conflict tests will disagree.
bool ErroBanco::ConflitoGravacao() const
{
    return Contem(fb::isc_lock_conflict) || Contem(fb::isc_deadlock) || Contem(fb::isc_update_conflict) ||
           Contem(fb::isc_lock_timeout);
}

// The cast works on the address, so an exception of another class gives a null pointer and the
// answer false instead of a bad_cast.
bool EhConflitoGravacao(const std::exception& e)
{
    auto* b = dynamic_cast<const ErroBanco*>(&e);
    return b && b->ConflitoGravacao();
}

// A duplicate key counts too: two transactions can pick the same new key, and the later one learns
// of the other only through the violation. The codes do not tell this from a duplicate in the
// caller's own data, which also answers true.
bool EhEscritaConcorrente(const std::exception& e)
{
    auto* b = dynamic_cast<const ErroBanco*>(&e);
    return b && (b->ConflitoGravacao() || b->Kind() == ErroBanco::Tipo::ChaveDuplicada);
}

namespace {

constexpr qint64 kErroGravacaoArquivo = 335544737;   // error while trying to write to file

// The database file could not be written: a write error, or an input/output error
// whose system code says the disk refused (full, over quota, the size limit).
bool FalhaGravacaoArquivo(const ErroBanco& b)
{
    if (b.Contem(kErroGravacaoArquivo)) return true;
    // The generic input/output error also covers failures that have nothing to do with writing,
    // such as ENOENT for a file that is not there. Those must reach the default below and answer
    // false.
    if (!b.Contem(fb::isc_io_error)) return false;
    switch (b.ErroSistema()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EROFS:
    case EIO: return true;
    default: return false;
    }
}

// Starts in lower case because TextoErroUsuario puts it after a colon; MotivoFalhaBanco
// capitalises it to stand alone. A system code of 0 means the engine's status carried no errno, so
// the cause is only suggested.
QString TextoGravacaoArquivo(const ErroBanco& b)
{
    const QString texto = QStringLiteral("o arquivo do banco de dados não pôde ser gravado");
    if (b.ErroSistema() != 0) return texto + QStringLiteral(": ") + MotivoErroSistema(b.ErroSistema());
    return texto + QStringLiteral(" (o disco pode estar cheio)");
}

} // namespace

// Gives a reason for just two causes, a file that could not be written and a failed connection,
// and an empty string for anything else. The file test comes before Kind() here, whereas
// TextoErroUsuario makes it only when Kind() answers Outro.
QString MotivoFalhaBanco(const std::exception& e)
{
    auto* b = dynamic_cast<const ErroBanco*>(&e);
    if (!b) return {};
    if (FalhaGravacaoArquivo(*b)) {
        QString t = TextoGravacaoArquivo(*b);
        t[0] = t[0].toUpper();
        return t + u'.';
    }
    if (b->Kind() == ErroBanco::Tipo::Conexao) return QStringLiteral("A conexão com o banco de dados falhou.");
    return {};
}

// With no known reason the message comes back unchanged, so a caller need not look at the
// exception first.
QString MensagemComMotivo(const QString& mensagem, const std::exception& e)
{
    const QString motivo = MotivoFalhaBanco(e);
    return motivo.isEmpty() ? mensagem : mensagem + QStringLiteral("\r\n\r\n") + motivo;
}

// The casts go from the derived class to the base: an ErroBanco is also an Exception, and testing
// Exception first would lose its classification. For a database error the result is our own
// sentence, a blank line, then the engine's text when it has one.
QString TextoErroUsuario(const std::exception& e)
{
    if (auto* b = dynamic_cast<const ErroBanco*>(&e)) {
        // The telling code may come after a generic one; the first listed wins.
        struct Item { qint64 codigo; const char* texto; };
        static const Item porCodigo[] = {
            // Comes with the generic "arithmetic exception ... string truncation".
            {335544565, "Erro no banco de dados: um texto tem um caractere que o conjunto de caracteres do banco de "
                        "dados não aceita."},
            {335544334, "Erro no banco de dados: um valor não pôde ser convertido para o tipo do campo."},
            {335544321, "Erro no banco de dados: um valor é maior do que o campo permite."},
            {336330798, "Erro no banco de dados: um valor é maior do que o campo permite."},
            {335544772, "Erro no banco de dados: divisão por zero."},
            {335544778, "Erro no banco de dados: divisão por zero."},
        };
        QString inicio;
        switch (b->Kind()) {
        case ErroBanco::Tipo::ObjetoNaoExiste:
            inicio = QStringLiteral("Erro no banco de dados: a consulta usa uma tabela ou coluna que não existe.");
            break;
        case ErroBanco::Tipo::ChaveDuplicada:
            inicio = QStringLiteral("Registro duplicado: já existe um registro com a mesma chave no banco de dados.");
            break;
        case ErroBanco::Tipo::Integridade:
            inicio = QStringLiteral("Violação de integridade: o registro está ligado a outros registros do banco de dados.");
            break;
        case ErroBanco::Tipo::Bloqueio:
            inicio = QStringLiteral("O registro está sendo alterado em outra janela ou por outro usuário. "
                                    "Tente novamente em instantes.");
            break;
        case ErroBanco::Tipo::Conexao:
            inicio = QStringLiteral("A conexão com o banco de dados falhou.");
            break;
        case ErroBanco::Tipo::Outro:
            if (FalhaGravacaoArquivo(*b)) {
                inicio = QStringLiteral("Erro no banco de dados: ") + TextoGravacaoArquivo(*b) + u'.';
                break;
            }
            for (const Item& i : porCodigo)
                if (b->Contem(i.codigo)) { inicio = QString::fromUtf8(i.texto); break; }
            if (inicio.isEmpty()) inicio = QStringLiteral("Erro no banco de dados.");
            break;
        }
        const QString motor = b->TextoMotor().trimmed();
        return motor.isEmpty() ? inicio : inicio + QStringLiteral("\r\n\r\n") + motor;
    }
    if (dynamic_cast<const Exception*>(&e)) return TextoExcecao(e);
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QStringLiteral("Memória insuficiente para concluir a operação!");
    // A library's or the runtime's own failure: its text means nothing to the
    // user, but support needs it.
    const QString tecnico = QString::fromUtf8(e.what()).trimmed();
    return tecnico.isEmpty() ? QStringLiteral("Erro inesperado!")
                             : QStringLiteral("Erro inesperado!\r\n\r\n") + tecnico;
}

namespace fb {
namespace {

IMaster* Mestre()
{
    static IMaster* m = fb_get_master_interface();
    return m;
}

IUtil* Util() { return Mestre()->getUtilInterface(); }

// The lock folder must be settled before the dispatcher is requested. Doing both in the
// initialiser of the static ties the order down, whichever caller comes first.
IProvider* Provedor()
{
    static IProvider* p = [] {
        PreparaAmbiente();
        return Mestre()->getDispatcher();
    }();
    return p;
}

// Walks the status vector, a run of tags each followed by its arguments and ended by isc_arg_end.
// Most tags take one argument, but isc_arg_cstring takes a length and a pointer; a wrong step
// would read an argument as a tag. For example {isc_arg_gds, isc_io_error, isc_arg_unix, 28,
// isc_arg_end} yields that one code and system error 28, ENOSPC on Linux.
ErroBanco ErroDoStatus(const IStatus* st)
{
    QList<qint64> codigos;
    int sistema = 0;
    const intptr_t* v = const_cast<IStatus*>(st)->getErrors();
    while (v && *v != isc_arg_end) {
        const intptr_t k = *v++;
        if (k == isc_arg_gds) codigos << qint64(*v++);
        else if (k == isc_arg_unix) {
            // The first one: the cause; any later one comes of it.
            if (sistema == 0) sistema = int(*v);
            ++v;
        } else if (k == isc_arg_cstring) v += 2;
        else ++v;
    }
    char buf[4096];
    // Leaves an empty text, not stray bytes, should formatStatus write nothing.
    buf[0] = 0;
    Util()->formatStatus(buf, sizeof buf, const_cast<IStatus*>(st));
    return ErroBanco(codigos, DecodificaTexto(QByteArray(buf)).trimmed(), sistema);
}

// A status wrapper for one call sequence; engine errors become ErroBanco.
class Status {
public:
    Status() : prvStatus(Mestre()->getStatus()), prvWrapper(prvStatus) {}
    ~Status() { prvStatus->dispose(); }
    // Lets `&st` go straight into the interface calls, which expect the wrapper. It also means
    // that `&` on a Status does not give the address of the Status itself.
    ThrowStatusWrapper* operator&() { return &prvWrapper; }
private:
    // Must stay declared before prvWrapper: members are built in the order of declaration, and the
    // wrapper is built from this pointer.
    IStatus* prvStatus;
    ThrowStatusWrapper prvWrapper;
};

// Runs `f` with a fresh status and returns what it returns. Only FbException is translated; an
// Exception thrown inside `f`, or an ErroBanco from a nested Chama, passes through unchanged. Code
// outside Chama that uses a Status directly has to catch FbException itself.
template <class F>
auto Chama(F&& f)
{
    Status st;
    try {
        return f(&st);
    } catch (const FbException& e) {
        throw ErroDoStatus(e.getStatus());
    }
}

constexpr qsizetype kMaxVarchar = 32765;           // bytes of the longest VARCHAR
constexpr double kDiasAte1899 = 15018.0;          // 17/11/1858 to 30/12/1899
constexpr double kFracoesDia = 864000000.0;       // 1/10000 s per day

// Dates travel through the program as a double of days since 30/12/1899, with the time as the
// fraction. 1.25 is 31/12/1899 06:00: ParaDataIsc gives 1 + 15018 = 15019 and ParaHoraIsc gives
// 0.25 * 864000000 = 216000000; the two functions here turn those back into 1 and 0.25.
double DeDataIsc(ISC_DATE d) { return double(d) - kDiasAte1899; }
double DeHoraIsc(ISC_TIME t) { return double(t) / kFracoesDia; }
ISC_DATE ParaDataIsc(double d) { return ISC_DATE(std::floor(d) + kDiasAte1899); }
ISC_TIME ParaHoraIsc(double d)
{
    // Uses floor, as ParaDataIsc does, so the fraction is not negative before 1899: -0.25 becomes
    // day -1 plus 0.75, and adding both halves on reading gives -0.25 again.
    double f = d - std::floor(d);
    auto t = ISC_TIME(std::llround(f * kFracoesDia));
    // A fraction within half a unit of midnight rounds up to 864000000, one past the last valid
    // time. The date half was already floored and cannot move to the next day, so the time stops
    // at the last unit of this one.
    if (t >= ISC_TIME(kFracoesDia)) t = ISC_TIME(kFracoesDia) - 1;
    return t;
}

TipoInstrucao TipoDoMotor(unsigned t)
{
    switch (t) {
    case isc_info_sql_stmt_select: return TipoInstrucao::Select;
    case isc_info_sql_stmt_select_for_upd: return TipoInstrucao::SelectParaAtualizar;
    case isc_info_sql_stmt_insert: return TipoInstrucao::Insert;
    case isc_info_sql_stmt_update: return TipoInstrucao::Update;
    case isc_info_sql_stmt_delete: return TipoInstrucao::Delete;
    case isc_info_sql_stmt_ddl: return TipoInstrucao::Ddl;
    case isc_info_sql_stmt_exec_procedure: return TipoInstrucao::Procedimento;
    // The three are folded into one type so that RecusaControle can refuse them before anything is
    // executed.
    case isc_info_sql_stmt_start_trans:
    case isc_info_sql_stmt_commit:
    case isc_info_sql_stmt_rollback: return TipoInstrucao::ControleTransacao;
    default: return TipoInstrucao::Outro;
    }
}

// The engine takes over SIGINT and SIGTERM on its first attachment and then
// ignores them; the program keeps its own (by default: ending the process).
class GuardaSinais {
public:
    GuardaSinais()
    {
        // With a null new action, sigaction only reads the current handler. The destructor puts it
        // back, so the restoration also happens when the attach throws.
        sigaction(SIGINT, nullptr, &prvInt);
        sigaction(SIGTERM, nullptr, &prvTerm);
    }
    ~GuardaSinais()
    {
        sigaction(SIGINT, &prvInt, nullptr);
        sigaction(SIGTERM, &prvTerm, nullptr);
    }
private:
    struct sigaction prvInt {}, prvTerm {};
};

bool PastaGravavel(const QString& pasta)
{
    if (pasta.isEmpty()) return false;
    if (!QDir().mkpath(pasta)) return false;
    // Creating files in a folder takes both write and search permission on it, hence the two flags
    // together.
    return access(QFile::encodeName(pasta).constData(), W_OK | X_OK) == 0;
}

} // namespace

// ---------------------------------------------------------------- Codificador

Codificador::Codificador(const QString& conjunto) : prvConjunto(conjunto.trimmed().toUpper())
{
    // The chosen type governs the conversions and BytesPorCaractere alike. The name was trimmed
    // and put in upper case by the initialiser, so " utf8 " also matches.
    if (prvConjunto == u"UTF8" || prvConjunto == u"UNICODE_FSS") prvTipo = Tipo::Utf8;
    else if (prvConjunto == u"ISO8859_1") prvTipo = Tipo::Latin1;
    else prvTipo = Tipo::Cp1252;   // WIN1252, NONE and anything else of one byte
}

QByteArray Codificador::Codifica(const QString& texto) const
{
    switch (prvTipo) {
    case Tipo::Utf8: return texto.toUtf8();
    case Tipo::Latin1: return texto.toLatin1();
    default: return ParaCp1252(texto);
    }
}

QString Codificador::Decodifica(const char* dados, int tamanho) const
{
    // Wraps the caller's bytes without copying them. The conversions below build a new QString, so
    // the buffer only has to last until the return.
    const QByteArray b = QByteArray::fromRawData(dados, tamanho);
    switch (prvTipo) {
    case Tipo::Utf8: return QString::fromUtf8(b);
    case Tipo::Latin1: return QString::fromLatin1(b);
    default: return DeCp1252(b);
    }
}

// Returns the first character the connection's set cannot hold, or an empty string when all fit.
// One pass over the whole text settles the common case; only after a loss is the text searched
// again. With ISO8859_1, "ação €" returns "€", since U+20AC is above 0xFF.
QString Codificador::PrimeiroCaractereFora(const QString& texto) const
{
    if (prvTipo == Tipo::Utf8) return {};
    bool perda = false;
    if (prvTipo == Tipo::Cp1252) ParaCp1252(texto, &perda);
    else perda = std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.unicode() > 0xFF; });
    if (!perda) return {};
    // Goes by code points and not by QChar, so a character outside the basic plane is returned
    // whole and not as half of a surrogate pair.
    for (char32_t cp : texto.toUcs4()) {
        const QString c = QString::fromUcs4(&cp, 1);
        bool fora = cp > 0xFF;
        if (prvTipo == Tipo::Cp1252) ParaCp1252(c, &fora);
        if (fora) return c;
    }
    return {};
}

// The largest size of one character, used to turn the byte lengths the engine describes into
// characters: on a UTF8 connection a VARCHAR(40) is described with 160 bytes, and 160 / 4 gives
// 40.
int Codificador::BytesPorCaractere() const { return prvTipo == Tipo::Utf8 ? 4 : 1; }

// ---------------------------------------------------------------- ParametrosConexao

QString ParametrosConexao::TextoConexao() const
{
    // An embedded database is named by its path alone; otherwise the server goes in front, as in
    // "servidor:/dados/banco.fdb".
    if (Embutido()) return banco;
    return servidor.trimmed() + u':' + banco;
}

// Builds one string from everything that tells one connection from another. User, character set
// and role are put in upper case, so differences of case there give the same key; path and
// password keep theirs. The 0x1f separator keeps neighbouring fields from running together, so
// "ab" + "c" differs from "a" + "bc".
QString ParametrosConexao::Chave() const
{
    return QStringList{TextoConexao(), usuario.toUpper(), senha, conjunto.toUpper(), papel.toUpper(),
                       QString::number(dialeto)}.join(QChar(0x1f));
}

// ---------------------------------------------------------------- ambiente

QString PastaBloqueio()
{
    // The user id is part of the path, so each system user gets a separate folder: files one user
    // creates there may not be writable by another.
    return QDir::tempPath() + QStringLiteral("/larivesco-%1/firebird").arg(getuid());
}

// Points the engine at a lock folder this user can write to. A FIREBIRD_LOCK already set is
// respected if its folder is usable or can be created, and replaced otherwise. It must run before
// the engine is first used, so the functions that reach the provider or the configuration call it
// first; later calls do nothing.
void PreparaAmbiente()
{
    static bool feito = false;
    if (feito) return;
    feito = true;
    const QString atual = QFile::decodeName(qgetenv("FIREBIRD_LOCK"));
    if (!atual.isEmpty() && PastaGravavel(atual)) return;
    const QString pasta = PastaBloqueio();
    QDir().mkpath(pasta);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta));
}

QString RaizFirebird()
{
    PreparaAmbiente();
    const char* r = Mestre()->getConfigManager()->getRootDirectory();
    return r ? QFile::decodeName(r) : QString();
}

QString PastaPluginsFirebird()
{
    PreparaAmbiente();
    const char* d = Mestre()->getConfigManager()->getDirectory(IConfigManager::DIR_PLUGINS);
    return d ? QFile::decodeName(d) : QString();
}

QString PastaIntlFirebird()
{
    PreparaAmbiente();
    const char* d = Mestre()->getConfigManager()->getDirectory(IConfigManager::DIR_INTL);
    return d ? QFile::decodeName(d) : QString();
}

// Returns an empty string when the files are in place, otherwise the message for the first gap
// found. ChecaMotor turns a non-empty answer into an exception.
QString VerificaMotorEmbutido(const QString& pastaPlugins, const QString& pastaIntl)
{
    const QString motor = QDir(pastaPlugins).filePath(QStringLiteral("libEngine12.so"));
    if (!QFileInfo::exists(motor))
        return QStringLiteral("O banco de dados embutido do Firebird não está instalado:\r\n"
                              "o arquivo %1 não foi encontrado.\r\n"
                              "Instale o pacote firebird3.0-server-core.").arg(motor);
    const QString conf = QDir(pastaIntl).filePath(QStringLiteral("fbintl.conf"));
    const QString lib = QDir(pastaIntl).filePath(QStringLiteral("libfbintl.so"));
    if (!QFileInfo::exists(conf) || !QFileInfo::exists(lib))
        return QStringLiteral("Os conjuntos de caracteres do Firebird (pasta intl) não foram encontrados em %1.\r\n"
                              "Instale o pacote firebird3.0-server-core.").arg(pastaIntl);
    return {};
}

// ---------------------------------------------------------------- Conexao

namespace {

// `gravacao`: -1 leaves the database's forced-writes setting alone, 0 or 1 sets it.
IXpbBuilder* MontaDpb(const ParametrosConexao& p, Status& st, bool criacao, int gravacao)
{
    // The builder belongs to the caller, which has to dispose of it; Anexa does so on success and
    // on failure.
    IXpbBuilder* dpb = Util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    // Declares the strings of this block and the database name to be UTF-8, which is how they are
    // encoded here and in Anexa. Without it a path or user name with accents could be misread.
    dpb->insertTag(&st, isc_dpb_utf8_filename);
    if (!p.usuario.isEmpty()) dpb->insertString(&st, isc_dpb_user_name, p.usuario.toUtf8().constData());
    if (!p.senha.isEmpty()) dpb->insertString(&st, isc_dpb_password, p.senha.toUtf8().constData());
    if (!p.papel.isEmpty()) dpb->insertString(&st, isc_dpb_sql_role_name, p.papel.toUtf8().constData());
    // Must name the same set the Codificador of the connection was built from: the engine converts
    // text to and from this set, and Codifica and Decodifica assume it.
    dpb->insertString(&st, isc_dpb_lc_ctype, p.conjunto.toUtf8().constData());
    dpb->insertInt(&st, isc_dpb_sql_dialect, p.dialeto);
    // These two settings only make sense for a new file. WIN1252 becomes the default set of the
    // database itself, whatever set this connection uses.
    if (criacao) {
        dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1252");
        dpb->insertInt(&st, isc_dpb_page_size, 8192);
    }
    if (gravacao >= 0) dpb->insertInt(&st, isc_dpb_force_write, gravacao);
    return dpb;
}

void ChecaMotor(const ParametrosConexao& p)
{
    // With a server the engine runs elsewhere, so the local engine files do not matter.
    if (!p.Embutido()) return;
    // Checked on the first embedded connection and remembered until the process ends, so a package
    // installed meanwhile is noticed only after a restart.
    static QString falta = VerificaMotorEmbutido(PastaPluginsFirebird(), PastaIntlFirebird());
    if (!falta.isEmpty()) throw Exception(falta);
}

} // namespace

// ---------------------------------------------------------------- statements kept

namespace {

constexpr int kMaxGuardadas = 64;
// Moves whenever metadata may have changed: a statement prepared before is not
// kept any more.
quint64 gGeracaoMetadados = 1;
// Transactions that changed metadata and have not ended: what they changed shows
// to other transactions only after the commit, so meanwhile nothing is kept.
int gMetadadosPendentes = 0;
// Counts the statements prepared through the Instrucao constructor. Taking a kept one does not
// raise it, so the difference between two readings of Preparacoes() shows whether statements were
// reused.
quint64 gPreparacoes = 0;

QList<Conexao*>& ConexoesVivas()
{
    // Never destroyed: an attachment may still go after static clean-up at exit.
    static auto* l = new QList<Conexao*>;
    return *l;
}

} // namespace

// Least recently used first.
struct Conexao::Guardadas {
    std::list<std::pair<QString, std::unique_ptr<Instrucao>>> itens;
};

Conexao::Conexao(const ParametrosConexao& p, IAttachment* a)
    : prvGuardadas(std::make_unique<Guardadas>()), prvParametros(p), prvCodec(p.conjunto), prvAnexo(a)
{
    // Registers its own address, so that LiberaTodasGuardadas can reach this connection. The
    // destructor takes it out again.
    ConexoesVivas().append(this);
}

// Hands over a kept statement with exactly this text, or null. The statement leaves the list, so
// it cannot be given to two users at once; a second request for the same text gets null. Its
// transaction was cleared by Guarda, so Transfere must be called before it is run or read.
std::unique_ptr<Instrucao> Conexao::TomaGuardada(const QString& texto)
{
    if (!prvAnexo || gMetadadosPendentes > 0) return {};
    auto& l = prvGuardadas->itens;
    for (auto it = l.begin(); it != l.end(); ++it) {
        if (it->first != texto) continue;
        std::unique_ptr<Instrucao> ins = std::move(it->second);
        l.erase(it);
        return ins;
    }
    return {};
}

// Takes back a statement for reuse, or frees it. Refused are those with an open cursor, from
// another connection, or prepared before the last metadata change.
void Conexao::Guarda(const QString& texto, std::unique_ptr<Instrucao> ins)
{
    // Whatever is not kept is freed here with `ins`.
    // Reads, and the writes a save runs once per employee; never a metadata change
    // nor a procedure, whose effects reach further than the rows it names.
    const bool guardavel = ins && (ins->prvTipo == TipoInstrucao::Select || ins->prvTipo == TipoInstrucao::Insert ||
                                   ins->prvTipo == TipoInstrucao::Update || ins->prvTipo == TipoInstrucao::Delete);
    if (!guardavel || !prvAnexo || ins->prvDona != this || ins->prvCursor || ins->prvGeracao != gGeracaoMetadados ||
        gMetadadosPendentes > 0)
        return;
    // One copy of each text is enough: when a second was prepared while the first was in use, the
    // one returned last is freed.
    auto& l = prvGuardadas->itens;
    for (const auto& x : l)
        if (x.first == texto) return;
    // The transaction may end long before the statement is used again, so no pointer to it is left
    // behind.
    ins->prvTransacao = nullptr;
    // Statements are taken out on use and appended on return, so the front is the one unused for
    // longest. With 64 kept, the next one pushes that out.
    if (int(l.size()) >= kMaxGuardadas) l.pop_front();
    l.emplace_back(texto, std::move(ins));
}

// The list is moved out before its statements are destroyed, so the connection already shows an
// empty cache while the engine handles are being freed.
void Conexao::LiberaGuardadas()
{
    auto l = std::move(prvGuardadas->itens);
    prvGuardadas->itens.clear();
    l.clear();
}

int Conexao::QuantidadeGuardadas() const { return int(prvGuardadas->itens.size()); }

// Empties the cache of every live connection, because several may be attached to the same
// database. Raising the generation also catches statements now in callers' hands: one prepared at
// generation 5 finds 6 when it comes back to Guarda, and is freed instead of kept.
void Conexao::LiberaTodasGuardadas()
{
    ++gGeracaoMetadados;
    for (Conexao* c : ConexoesVivas()) c->LiberaGuardadas();
}

quint64 Instrucao::Preparacoes() { return gPreparacoes; }

namespace {
// Attaches to (or creates) the database the parameters name.
IAttachment* Anexa(const ParametrosConexao& p, bool cria, int gravacao)
{
    // The order matters: the environment is settled and the engine files are checked before the
    // provider is touched, and the signal handlers are saved just before the attach that may
    // replace them.
    PreparaAmbiente();
    ChecaMotor(p);
    GuardaSinais sinais;
    return Chama([&](ThrowStatusWrapper* st) {
        Status interno;
        IXpbBuilder* dpb = MontaDpb(p, interno, cria, gravacao);
        try {
            const QByteArray nome = p.TextoConexao().toUtf8();
            IAttachment* r =
                cria ? Provedor()->createDatabase(st, nome.constData(), dpb->getBufferLength(st), dpb->getBuffer(st))
                     : Provedor()->attachDatabase(st, nome.constData(), dpb->getBufferLength(st), dpb->getBuffer(st));
            dpb->dispose();
            return r;
        } catch (...) {
            dpb->dispose();
            throw;
        }
    });
}
} // namespace

namespace {
// Device and inode together identify a file whatever its name. A file deleted and restored, or
// replaced by a rename, keeps the path but normally has another inode.
bool IdentidadeArquivo(const QString& caminho, quint64& dispositivo, quint64& inode)
{
    struct stat s {};
    if (::stat(QFile::encodeName(caminho).constData(), &s) != 0) return false;
    dispositivo = quint64(s.st_dev);
    inode = quint64(s.st_ino);
    return true;
}
} // namespace

std::unique_ptr<Conexao> Conexao::Abre(const ParametrosConexao& p)
{
    std::unique_ptr<Conexao> c(new Conexao(p, Anexa(p, false, -1)));
    // Only an embedded database lies on this machine; with a server the path means nothing here.
    // If the identity cannot be read, ArquivoIntacto has nothing to compare and answers true.
    if (p.Embutido()) c->prvTemArquivo = IdentidadeArquivo(p.banco, c->prvDispositivo, c->prvInode);
    return c;
}

bool Conexao::ArquivoIntacto() const
{
    // An open file removed or replaced under the engine still takes writes, and
    // they are gone with the attachment.
    if (!prvTemArquivo) return true;
    quint64 dispositivo = 0, inode = 0;
    // A missing file makes the stat fail, which counts as not intact just as a different inode
    // does.
    return IdentidadeArquivo(prvParametros.banco, dispositivo, inode) && dispositivo == prvDispositivo &&
           inode == prvInode;
}

Conexao::~Conexao()
{
    Fecha();
    ConexoesVivas().removeAll(this);
}

void Conexao::Fecha()
{
    // A second call finds no attachment and returns, so the destructor may follow an explicit
    // Fecha.
    if (!prvAnexo) return;
    // Statements go before the attachment they belong to.
    try {
        LiberaGuardadas();
    } catch (...) {
    }
    IAttachment* anexo = prvAnexo;
    // Cleared before the detach, so the connection counts as closed even when the engine fails to
    // detach.
    prvAnexo = nullptr;
    // Called from destructors and at exit: no failure of the engine leaves here.
    try {
        Status st;
        anexo->detach(&st);
    } catch (...) {
        // A broken link cannot be detached; the handle is let go anyway.
        try {
            anexo->release();
        } catch (...) {
        }
    }
}

// Answers false both for a connection already closed and for one whose link no longer responds;
// the cause is not reported.
bool Conexao::Ping()
{
    if (!prvAnexo) return false;
    Status st;
    try {
        prvAnexo->ping(&st);
        return true;
    } catch (const FbException&) {
        return false;
    }
}

// ---------------------------------------------------------------- Transacao

Transacao::Transacao(Conexao& c, bool escrita, int esperaSegundos) : prvConexao(c), prvEscrita(escrita)
{
    if (!c.Anexo())
        throw Exception(QStringLiteral("Não há conexão com o banco de dados."));
    prvHandle = Chama([&](ThrowStatusWrapper* st) {
        IXpbBuilder* tpb = Util()->getXpbBuilder(st, IXpbBuilder::TPB, nullptr, 0);
        try {
            tpb->insertTag(st, escrita ? isc_tpb_write : isc_tpb_read);
            // Each statement sees what others have committed up to then. With rec_version a reader
            // gets the last committed version of a row and is not stopped by a newer one still
            // uncommitted.
            tpb->insertTag(st, isc_tpb_read_committed);
            tpb->insertTag(st, isc_tpb_rec_version);
            // Read transactions, and writing ones with a wait of 0, fail at once on a lock
            // conflict. A positive value waits at most that many seconds, and a negative one waits
            // with no limit.
            if (!escrita || esperaSegundos == 0) {
                tpb->insertTag(st, isc_tpb_nowait);
            } else {
                tpb->insertTag(st, isc_tpb_wait);
                if (esperaSegundos > 0) tpb->insertInt(st, isc_tpb_lock_timeout, esperaSegundos);
            }
            ITransaction* t = c.Anexo()->startTransaction(st, tpb->getBufferLength(st), tpb->getBuffer(st));
            tpb->dispose();
            return t;
        } catch (...) {
            tpb->dispose();
            throw;
        }
    });
}

// A transaction not explicitly ended is rolled back, so leaving the scope through an exception
// discards its changes. The handle is released if the engine refuses, and no engine error leaves
// the destructor.
Transacao::~Transacao()
{
    if (prvHandle) {
        Status st;
        try {
            prvHandle->rollback(&st);
        } catch (const FbException&) {
            prvHandle->release();
        }
        prvHandle = nullptr;
    }
    Encerrada();
}

// Undoes the single increment made when the first metadata statement was prepared: three DDL
// statements in one transaction add 1 in all and take off 1 here. A missed call would leave the
// counter above zero and turn off the reuse of statements for the whole process.
void Transacao::Encerrada()
{
    if (!prvMudouMetadados) return;
    prvMudouMetadados = false;
    --gMetadadosPendentes;
    // Also what was prepared while it was open may hold the old metadata.
    Conexao::LiberaTodasGuardadas();
}

namespace {
// Committing into a file no longer at its path would report success for writes
// that vanish with the attachment; the transaction stays open for the rollback.
void ExigeArquivoIntacto(const Conexao& c)
{
    if (!c.ArquivoIntacto())
        throw Exception(QStringLiteral("O arquivo do banco de dados foi removido ou substituído enquanto o "
                                       "programa o usava; as alterações não foram gravadas.\r\n%1")
                            .arg(c.Parametros().banco));
}
} // namespace

// The handle is cleared only after the engine accepts the commit. If the file check or the commit
// throws, the transaction is still active, and a Rollback or the destructor can end it.
void Transacao::Commit()
{
    if (!prvHandle) return;
    if (prvEscrita) ExigeArquivoIntacto(prvConexao);
    Chama([&](ThrowStatusWrapper* st) { prvHandle->commit(st); });
    prvHandle = nullptr;
    Encerrada();
}

// Commits but keeps the same handle, so the object goes on being usable. Encerrada still runs,
// because the metadata changes are now visible to others; a later DDL statement marks the
// transaction again.
void Transacao::CommitRetaining()
{
    if (!prvHandle) return;
    if (prvEscrita) ExigeArquivoIntacto(prvConexao);
    Chama([&](ThrowStatusWrapper* st) { prvHandle->commitRetaining(st); });
    Encerrada();
}

// Unlike Commit, this leaves no active handle even when it fails: the error is passed on, but the
// transaction counts as ended.
void Transacao::Rollback()
{
    if (!prvHandle) return;
    try {
        Chama([&](ThrowStatusWrapper* st) { prvHandle->rollback(st); });
    } catch (...) {
        // The engine may already have ended it with the attachment; the handle goes.
        prvHandle->release();
        prvHandle = nullptr;
        Encerrada();
        throw;
    }
    prvHandle = nullptr;
    Encerrada();
}

// On failure both the handle and the metadata mark stay as they were, so the transaction can still
// be ended by the other methods.
void Transacao::RollbackRetaining()
{
    if (!prvHandle) return;
    Chama([&](ThrowStatusWrapper* st) { prvHandle->rollbackRetaining(st); });
    Encerrada();
}

// ---------------------------------------------------------------- Instrucao

Instrucao::Instrucao(Transacao& t, const QString& sql) : prvTransacao(&t), prvDona(&t.Dona())
{
    // Thrown as an ErroBanco with the engine's own code for this condition, so callers that go by
    // codes need no separate case.
    if (!t.Ativa()) throw ErroBanco({isc_bad_trans_handle},
                                    QStringLiteral("invalid transaction handle (expecting explicit transaction start)"));
    Conexao& c = t.Dona();
    const QByteArray texto = c.Codec().Codifica(sql);
    // Taken before the prepare. For a DDL statement LiberaTodasGuardadas then raises the counter,
    // so this statement already belongs to an older generation.
    prvGeracao = gGeracaoMetadados;
    ++gPreparacoes;
    Chama([&](ThrowStatusWrapper* st) {
        // The text is sent in the connection's character set. The prefetch flag asks for the
        // metadata along with the prepare, since the code below reads all of it straight away.
        prvInstrucao = c.Anexo()->prepare(st, t.Handle(), unsigned(texto.size()), texto.constData(),
                                          unsigned(c.Parametros().dialeto), IStatement::PREPARE_PREFETCH_METADATA);
        prvTipo = TipoDoMotor(prvInstrucao->getType(st));
        if (prvTipo == TipoInstrucao::Ddl) {
            // A kept statement may hold the object this one changes (a drop would
            // find it in use) or describe it as it was: none survives it, and none
            // is kept until its transaction ends.
            if (!t.prvMudouMetadados) {
                t.prvMudouMetadados = true;
                ++gMetadadosPendentes;
            }
            Conexao::LiberaTodasGuardadas();
        }
        prvEntrada = prvInstrucao->getInputMetadata(st);
        prvSaida = prvInstrucao->getOutputMetadata(st);
        const unsigned n = prvSaida->getCount(st);
        prvColunas.resize(int(n));
        prvBruto.resize(int(n));
        const Codificador& cod = c.Codec();
        auto nome = [&](const char* s) { return s ? cod.Decodifica(s, int(std::strlen(s))) : QString(); };
        for (unsigned i = 0; i < n; ++i) {
            Bruto& b = prvBruto[int(i)];
            // The lowest bit of an SQL type only says whether the value may be null; it is cleared
            // so the type can be compared with the SQL_ constants.
            b.tipo = prvSaida->getType(st, i) & ~1u;
            b.offset = prvSaida->getOffset(st, i);
            b.nulo = prvSaida->getNullOffset(st, i);
            b.comprimento = prvSaida->getLength(st, i);
            b.subtipo = unsigned(prvSaida->getSubType(st, i));
            b.escala = prvSaida->getScale(st, i);
            // The low byte is the character set; the collation sits above it and does not matter
            // here.
            const unsigned cs = prvSaida->getCharSet(st, i) & 0xff;
            Coluna& col = prvColunas[int(i)];
            col.nome = nome(prvSaida->getAlias(st, i));
            if (col.nome.isEmpty()) col.nome = nome(prvSaida->getField(st, i));
            col.campo = nome(prvSaida->getField(st, i));
            col.relacao = nome(prvSaida->getRelation(st, i));
            col.anulavel = prvSaida->isNullable(st, i);
            // The engine gives scales as negative powers of ten: a NUMERIC(9,2) has -2, and Coluna
            // shows 2 decimal places.
            col.escala = -b.escala;
            switch (b.tipo) {
            case SQL_TEXT:
            case SQL_VARYING:
                col.tipo = cs == 1 ? ftBlob : ftString;  // OCTETS holds bytes
                col.tamanho = int(b.comprimento) / (cs == 1 ? 1 : cod.BytesPorCaractere());
                break;
            // NUMERIC and DECIMAL columns arrive as integers with a negative scale. They are
            // declared ftFloat because LeValor divides them and returns a double.
            case SQL_SHORT: col.tipo = b.escala < 0 ? ftFloat : ftSmallint; break;
            case SQL_LONG: col.tipo = b.escala < 0 ? ftFloat : ftInteger; break;
            case SQL_INT64: col.tipo = b.escala < 0 ? ftFloat : ftLargeint; break;
            case SQL_FLOAT:
            case SQL_DOUBLE:
            case SQL_D_FLOAT: col.tipo = ftFloat; break;
            case SQL_TYPE_DATE: col.tipo = ftDate; break;
            case SQL_TYPE_TIME: col.tipo = ftTime; break;
            case SQL_TIMESTAMP: col.tipo = ftDateTime; break;
            case SQL_BLOB: col.tipo = b.subtipo == 1 ? ftMemo : ftBlob; break;
            case SQL_BOOLEAN: col.tipo = ftBoolean; break;
            case SQL_ARRAY: col.tipo = ftBlob; break;
            default: col.tipo = ftString; break;
            }
        }
        // Holds one row. The offsets kept in prvBruto are positions in this buffer, so both depend
        // on the layout in prvSaida.
        prvBufSaida.resize(int(prvSaida->getMessageLength(st)));
        return 0;
    });
}

Instrucao::~Instrucao()
{
    FechaCursor();
    // prvEntradaUsada is either the described layout itself or a rebuilt one. Only the rebuilt one
    // is a separate object; without the comparison prvEntrada would be released twice.
    if (prvEntradaUsada && prvEntradaUsada != prvEntrada) prvEntradaUsada->release();
    if (prvEntrada) prvEntrada->release();
    if (prvSaida) prvSaida->release();
    if (prvInstrucao) {
        Status st;
        try {
            prvInstrucao->free(&st);
        } catch (const FbException&) {
            prvInstrucao->release();
        }
    }
}

// Lets a prepared statement run under another transaction of the same connection, as a statement
// from TomaGuardada needs. The cursor is closed first because it belongs to the old transaction.
void Instrucao::Transfere(Transacao& t)
{
    if (&t.Dona() != prvDona)
        throw Exception(QStringLiteral("A instrução pertence a outra conexão com o banco de dados."));
    FechaCursor();
    prvTransacao = &t;
}

// Anything but a plain SELECT counts as writing, including SELECT ... FOR UPDATE and procedures.
bool Instrucao::Escreve() const
{
    return prvTipo != TipoInstrucao::Select;
}

int Instrucao::QuantidadeParametros() const
{
    return Chama([&](ThrowStatusWrapper* st) { return int(prvEntrada->getCount(st)); });
}

// Lays out the input message and fills it from the list, one entry per parameter in order. It
// first measures the texts and decides the layout, then writes the values. It needs an active
// transaction, since blob values are stored in the database during this step.
void Instrucao::PreparaEntrada(const QVariantList& parametros)
{
    Chama([&](ThrowStatusWrapper* st) {
        // Goes back to the layout the engine described and forgets the remembered shape, so the
        // next run with parameters builds a new one.
        const auto descritas = [&] {
            if (prvEntradaUsada && prvEntradaUsada != prvEntrada) prvEntradaUsada->release();
            prvEntradaUsada = prvEntrada;
            prvFormaEntrada.clear();
        };
        const unsigned n = prvEntrada->getCount(st);
        if (int(n) != parametros.size())
            throw Exception(QStringLiteral("A instrução espera %1 parâmetros e recebeu %2.").arg(n).arg(parametros.size()));
        if (n == 0) {
            descritas();
            prvBufEntrada.clear();
            return 0;
        }
        const Codificador& cod = prvTransacao->Dona().Codec();
        // Texts go as VARCHAR of the parameter's own length, or of theirs when
        // longer: the engine checks the column's. The message is laid out again
        // only when that shape changes, not for every row of a long run.
        QVector<QByteArray> textos;
        textos.resize(qsizetype(n));
        // The shape of the message, one entry per parameter: -1 for a null text, 0 for anything
        // that is not text, otherwise the VARCHAR length in bytes.
        std::vector<int> forma(n, 0);
        for (unsigned i = 0; i < n; ++i) {
            const unsigned t = prvEntrada->getType(st, i) & ~1u;
            if (t != SQL_TEXT && t != SQL_VARYING) continue;
            const QVariant& v = parametros[int(i)];
            if (!v.isValid() || v.isNull()) {
                forma[i] = -1;
                continue;
            }
            // A QByteArray goes as raw bytes, with no conversion; other values are turned into
            // text and encoded in the connection's set.
            textos[int(i)] = v.metaType().id() == QMetaType::QByteArray ? v.toByteArray() : cod.Codifica(v.toString());
            // The length travels in 16 bits: a longer text would arrive cut short
            // without a word; no text column holds more than this.
            if (textos[int(i)].size() > kMaxVarchar) {
                descritas();
                throw Exception(QStringLiteral("O texto tem %1 caracteres, mais do que um campo de texto "
                                               "do banco de dados pode guardar (%2).")
                                    .arg(v.toString().size())
                                    .arg(kMaxVarchar));
            }
            // For a VARCHAR(10) of a one-byte set, texts of 3 and 8 bytes both give 10 and share
            // one layout. A text of 14 gives 14 and forces a new one, and the engine then judges
            // whether the column takes it. The minimum of 1 keeps an empty text above the 0 that
            // marks other types.
            forma[i] = std::max({int(textos[int(i)].size()), int(prvEntrada->getLength(st, i)), 1});
        }
        if (prvFormaEntrada.empty() || forma != prvFormaEntrada) {
            // The old shape is dropped before building. If the builder fails, prvFormaEntrada
            // stays empty and the next run starts from the described layout.
            descritas();
            IMetadataBuilder* b = prvEntrada->getBuilder(st);
            try {
                for (unsigned i = 0; i < n; ++i) {
                    const unsigned t = prvEntrada->getType(st, i) & ~1u;
                    if (forma[i] > 0) {
                        b->setType(st, i, SQL_VARYING | 1);
                        b->setLength(st, i, unsigned(forma[i]));
                    } else if (t == SQL_SHORT || t == SQL_LONG) {
                        // Sent as 64 bits: the engine refuses what the column cannot
                        // hold instead of receiving a value cut to fit.
                        b->setType(st, i, SQL_INT64 | 1);
                        b->setLength(st, i, 8);
                    }
                }
                prvEntradaUsada = b->getMetadata(st);
                b->release();
            } catch (...) {
                b->release();
                throw;
            }
            prvFormaEntrada = forma;
        }
        IMessageMetadata* m = prvEntradaUsada;
        // Every value is written whole below, or marked null: what an earlier run
        // left in the rest of the buffer is never read.
        const int tamanho = int(m->getMessageLength(st));
        if (prvBufEntrada.size() != tamanho) prvBufEntrada = QByteArray(tamanho, '\0');
        unsigned char* buf = reinterpret_cast<unsigned char*>(prvBufEntrada.data());
        for (unsigned i = 0; i < n; ++i) {
            const QVariant& v = parametros[int(i)];
            auto* nulo = reinterpret_cast<short*>(buf + m->getNullOffset(st, i));
            unsigned char* p = buf + m->getOffset(st, i);
            if (!v.isValid() || v.isNull()) {
                *nulo = -1;
                continue;
            }
            *nulo = 0;
            const unsigned t = m->getType(st, i) & ~1u;
            const int escala = m->getScale(st, i);
            // Accepts numbers typed as text with a comma or a point: "1234,56" becomes 1234.56.
            // Thousands separators are not understood: "1.234,56" turns into "1.234.56" and is
            // refused, as is an empty text.
            auto numero = [&]() -> double {
                if (v.metaType().id() == QMetaType::QString) {
                    bool ok = false;
                    const double d = QString(v.toString()).replace(u',', u'.').trimmed().toDouble(&ok);
                    if (!ok) throw Exception(QStringLiteral("'%1' não é um número válido.").arg(v.toString()));
                    return d;
                }
                return v.toDouble();
            };
            // Gives the integer the engine stores: "1234,56" for a column of scale -2 becomes
            // 123456. Whole values for an unscaled column skip the double, which holds integers
            // exactly only up to 2^53.
            auto escalado = [&]() -> qint64 {
                if (escala == 0 && v.metaType().id() != QMetaType::Double && v.metaType().id() != QMetaType::QString)
                    return v.toLongLong();
                const double d = numero() * std::pow(10.0, -escala);
                // The limit lies just under 2^63, beyond which llround has no defined result.
                // Written as a negated comparison, it also catches NaN, for which any comparison
                // is false.
                if (!(std::fabs(d) < 9.2e18)) {
                    // Said as the user reads amounts, not "1e+20".
                    const double n = numero();
                    const QString texto = std::isfinite(n)
                        ? FormatFloat(escala < 0 ? QStringLiteral("#,##0.") + QString(-escala, u'0')
                                                 : QStringLiteral("#,##0"), n)
                        : v.toString();
                    throw Exception(QStringLiteral("O valor %1 excede o limite da coluna.").arg(texto));
                }
                return std::llround(d);
            };
            switch (t) {
            // A VARCHAR in the message is a 16-bit length followed by the bytes. The check against
            // kMaxVarchar above keeps the length within those 16 bits.
            case SQL_VARYING: {
                const QByteArray& bytes = textos[int(i)];
                const auto len = quint16(bytes.size());
                std::memcpy(p, &len, 2);
                std::memcpy(p + 2, bytes.constData(), size_t(bytes.size()));
                break;
            }
            case SQL_SHORT: { const auto x = qint16(escalado()); std::memcpy(p, &x, 2); break; }
            case SQL_LONG: { const auto x = qint32(escalado()); std::memcpy(p, &x, 4); break; }
            case SQL_INT64: { const auto x = qint64(escalado()); std::memcpy(p, &x, 8); break; }
            case SQL_FLOAT: { const auto x = float(numero()); std::memcpy(p, &x, 4); break; }
            case SQL_DOUBLE:
            case SQL_D_FLOAT: { const double x = numero(); std::memcpy(p, &x, 8); break; }
            case SQL_TYPE_DATE: { const ISC_DATE x = ParaDataIsc(v.toDouble()); std::memcpy(p, &x, 4); break; }
            case SQL_TYPE_TIME: { const ISC_TIME x = ParaHoraIsc(v.toDouble()); std::memcpy(p, &x, 4); break; }
            case SQL_TIMESTAMP: {
                ISC_TIMESTAMP x;
                x.timestamp_date = ParaDataIsc(v.toDouble());
                x.timestamp_time = ParaHoraIsc(v.toDouble());
                std::memcpy(p, &x, sizeof x);
                break;
            }
            case SQL_BOOLEAN: { const unsigned char x = v.toBool() ? 1 : 0; *p = x; break; }
            case SQL_BLOB: {
                const QByteArray dados = v.metaType().id() == QMetaType::QByteArray ? v.toByteArray()
                                                                                     : cod.Codifica(v.toString());
                ISC_QUAD id;
                // The content is stored first, as a blob of the current transaction, and the
                // message carries only its identifier. The statement must therefore run under this
                // same transaction.
                IBlob* blob = prvTransacao->Dona().Anexo()->createBlob(st, prvTransacao->Handle(), &id, 0, nullptr);
                try {
                    // Sent in pieces because the length of a blob segment is limited to 16 bits:
                    // 70000 bytes go as 32768, 32768 and 4464. Empty content writes no segment and
                    // gives an empty blob, not a null.
                    for (qsizetype pos = 0; pos < dados.size(); pos += 32768) {
                        const auto parte = unsigned(std::min<qsizetype>(32768, dados.size() - pos));
                        blob->putSegment(st, parte, dados.constData() + pos);
                    }
                    // A successful close also gives up the handle, so release is called only on
                    // the failure path.
                    blob->close(st);
                } catch (...) {
                    blob->release();
                    throw;
                }
                std::memcpy(p, &id, sizeof id);
                break;
            }
            default:
                throw Exception(QStringLiteral("Tipo de parâmetro não suportado."));
            }
        }
        return 0;
    });
}

namespace {
// COMMIT or SET TRANSACTION as text would end or replace the transaction under
// the layer's feet.
void RecusaControle(TipoInstrucao t)
{
    if (t == TipoInstrucao::ControleTransacao)
        throw Exception(QStringLiteral("Transações são iniciadas e encerradas pelo módulo de dados, "
                                       "não por instruções SQL."));
}
} // namespace

// Runs the statement without offering rows to Busca. It returns the number of records affected for
// INSERT, UPDATE, DELETE and procedures, and 0 for other types such as DDL.
qint64 Instrucao::Executa(const QVariantList& parametros)
{
    RecusaControle(prvTipo);
    PreparaEntrada(parametros);
    return Chama([&](ThrowStatusWrapper* st) {
        auto* in = prvBufEntrada.isEmpty() ? nullptr : prvBufEntrada.data();
        // INSERT ... RETURNING and procedures with output return one row with the execution
        // itself, and the engine needs a buffer for it. To read that row, use AbreCursor and
        // Busca.
        const bool temSaida = !prvColunas.isEmpty() && prvTipo != TipoInstrucao::Select &&
                              prvTipo != TipoInstrucao::SelectParaAtualizar;
        ITransaction* t = prvInstrucao->execute(st, prvTransacao->Handle(), prvEntradaUsada, in,
                                                temSaida ? prvSaida : nullptr,
                                                temSaida ? prvBufSaida.data() : nullptr);
        (void)t;
        if (prvTipo == TipoInstrucao::Insert || prvTipo == TipoInstrucao::Update ||
            prvTipo == TipoInstrucao::Delete || prvTipo == TipoInstrucao::Procedimento)
            return qint64(prvInstrucao->getAffectedRecords(st));
        return qint64(0);
    });
}

// Starts a run whose rows are read with Busca. A SELECT opens a cursor; any other statement
// executes right here, once, and its output, if it has columns, is held as a single row. Reopening
// closes the previous cursor first.
void Instrucao::AbreCursor(const QVariantList& parametros)
{
    RecusaControle(prvTipo);
    FechaCursor();
    PreparaEntrada(parametros);
    prvLinhaUnica = false;
    prvLinhaUnicaLida = false;
    Chama([&](ThrowStatusWrapper* st) {
        auto* in = prvBufEntrada.isEmpty() ? nullptr : prvBufEntrada.data();
        if (prvTipo == TipoInstrucao::Select || prvTipo == TipoInstrucao::SelectParaAtualizar) {
            prvCursor = prvInstrucao->openCursor(st, prvTransacao->Handle(), prvEntradaUsada, in, prvSaida, 0);
        } else {
            prvInstrucao->execute(st, prvTransacao->Handle(), prvEntradaUsada, in,
                                  prvColunas.isEmpty() ? nullptr : prvSaida,
                                  prvColunas.isEmpty() ? nullptr : prvBufSaida.data());
            prvLinhaUnica = !prvColunas.isEmpty();
        }
        return 0;
    });
}

// Fills `linha` with the next row, or returns false at the end and leaves it untouched. The held
// row of a non-SELECT is delivered once; a cursor is read until the engine reports no more data.
bool Instrucao::Busca(QVector<QVariant>& linha)
{
    if (prvLinhaUnica) {
        if (prvLinhaUnicaLida) return false;
        prvLinhaUnicaLida = true;
        LeLinha(reinterpret_cast<const unsigned char*>(prvBufSaida.constData()), linha);
        return true;
    }
    if (!prvCursor) return false;
    const bool ok = Chama([&](ThrowStatusWrapper* st) {
        return prvCursor->fetchNext(st, prvBufSaida.data()) == IStatus::RESULT_OK;
    });
    if (!ok) {
        // Closing at the end of the data matters for reuse: Guarda refuses a statement whose
        // cursor is still open.
        FechaCursor();
        return false;
    }
    LeLinha(reinterpret_cast<const unsigned char*>(prvBufSaida.constData()), linha);
    return true;
}

// Does nothing when no cursor is open. If the close fails, the handle is released instead, so the
// pointer is cleared either way.
void Instrucao::FechaCursor()
{
    if (!prvCursor) return;
    Status st;
    try {
        prvCursor->close(&st);
    } catch (const FbException&) {
        prvCursor->release();
    }
    prvCursor = nullptr;
}

void Instrucao::LeLinha(const unsigned char* buf, QVector<QVariant>& linha)
{
    linha.resize(prvColunas.size());
    for (int i = 0; i < prvColunas.size(); ++i) linha[i] = LeValor(i, buf);
}

// Reads one column of the row in `buf`; a null comes back as an invalid QVariant. Blob content is
// fetched here through the statement's transaction, so rows must be read while that is still
// active.
QVariant Instrucao::LeValor(int i, const unsigned char* buf)
{
    const Bruto& b = prvBruto[i];
    short nulo = 0;
    // Values are copied out with memcpy here and below, which avoids assumptions about the
    // alignment of the buffer.
    std::memcpy(&nulo, buf + b.nulo, sizeof nulo);
    if (nulo) return {};
    const unsigned char* p = buf + b.offset;
    const Codificador& cod = prvTransacao->Dona().Codec();
    const Coluna& col = prvColunas[i];
    // Undoes the engine's scale: 123456 with scale -2 is divided by 100 and gives 1234.56.
    const double divisor = b.escala < 0 ? std::pow(10.0, -b.escala) : 1.0;
    switch (b.tipo) {
    case SQL_TEXT: {
        int n = int(b.comprimento);
        // Columns of bytes keep their full length: a trailing 0x20 there is data, not padding.
        if (col.tipo == ftBlob) return QByteArray(reinterpret_cast<const char*>(p), n);
        // CHAR values lose the blanks that pad them.
        while (n > 0 && p[n - 1] == ' ') --n;
        return cod.Decodifica(reinterpret_cast<const char*>(p), n);
    }
    case SQL_VARYING: {
        quint16 n = 0;
        std::memcpy(&n, p, 2);
        if (col.tipo == ftBlob) return QByteArray(reinterpret_cast<const char*>(p + 2), n);
        return cod.Decodifica(reinterpret_cast<const char*>(p + 2), n);
    }
    case SQL_SHORT: {
        qint16 x;
        std::memcpy(&x, p, 2);
        return b.escala < 0 ? QVariant(x / divisor) : QVariant(int(x));
    }
    case SQL_LONG: {
        qint32 x;
        std::memcpy(&x, p, 4);
        return b.escala < 0 ? QVariant(x / divisor) : QVariant(int(x));
    }
    case SQL_INT64: {
        qint64 x;
        std::memcpy(&x, p, 8);
        // Unscaled values stay 64-bit integers, since a double would lose digits on large ones.
        return b.escala < 0 ? QVariant(double(x) / divisor) : QVariant::fromValue<qint64>(x);
    }
    case SQL_FLOAT: {
        float x;
        std::memcpy(&x, p, 4);
        return double(x);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double x;
        std::memcpy(&x, p, 8);
        return x;
    }
    case SQL_TYPE_DATE: {
        ISC_DATE x;
        std::memcpy(&x, p, 4);
        return DeDataIsc(x);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME x;
        std::memcpy(&x, p, 4);
        return DeHoraIsc(x);
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP x;
        std::memcpy(&x, p, sizeof x);
        return DeDataIsc(x.timestamp_date) + DeHoraIsc(x.timestamp_time);
    }
    case SQL_BOOLEAN: return *p != 0;
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, p, sizeof id);
        const QByteArray dados = Chama([&](ThrowStatusWrapper* st) {
            QByteArray r;
            IBlob* blob = prvTransacao->Dona().Anexo()->openBlob(st, prvTransacao->Handle(), &id, 0, nullptr);
            try {
                char seg[32768];
                for (;;) {
                    unsigned lidos = 0;
                    const int rc = blob->getSegment(st, sizeof seg, seg, &lidos);
                    // Any other result appends what was read. A segment longer than the buffer is
                    // not an error: the rest of it comes with the next call.
                    if (rc == IStatus::RESULT_NO_DATA) break;
                    r.append(seg, int(lidos));
                }
                blob->close(st);
            } catch (...) {
                blob->release();
                throw;
            }
            return r;
        });
        // Decoded only once the pieces are joined, because a character of several bytes may be
        // split between two reads.
        if (col.tipo == ftMemo) return cod.Decodifica(dados.constData(), int(dados.size()));
        return dados;
    }
    default:
        return {};
    }
}

bool PareceLeitura(const QString& sql)
{
    static const QRegularExpression re(
        QStringLiteral("^(?:\\s|--[^\\n]*\\n|/\\*.*?\\*/)*(select|with)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re.match(sql).hasMatch();
}

void CriaBanco(const ParametrosConexao& p, bool gravacaoForcada)
{
    // A new file has forced writes unless told otherwise.
    std::unique_ptr<Conexao> c(new Conexao(p, Anexa(p, true, gravacaoForcada ? -1 : 0)));
    Transacao t(*c, true, 10);
    // Changes the default collation of the set, so text columns created later without one of their
    // own get WIN_PTBR. The statement is a temporary and is freed at the end of this line, before
    // the commit.
    Instrucao(t, QStringLiteral("ALTER CHARACTER SET WIN1252 SET DEFAULT COLLATION WIN_PTBR")).Executa();
    t.Commit();
    c->Fecha();
}

// The setting is applied by the attach itself, through the parameter block, and is stored in the
// database, so there is nothing to execute before closing.
void DefineGravacaoForcada(const ParametrosConexao& p, bool forcada)
{
    Conexao c(p, Anexa(p, false, forcada ? 1 : 0));
    c.Fecha();
}

} // namespace fb
