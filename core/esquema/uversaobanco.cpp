#include "uversaobanco.h"
#include "core/base/global.h"
#include "core/esquema/uajustesrelease.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QThread>
#include <functional>

int VersaoBancoInicial = 0;
int ReleaseBanco = 0;

static void IniciaRecursosEsquema() { Q_INIT_RESOURCE(esquema); }

namespace {

const QString kDefault = QStringLiteral("Default");

QString LeRecurso(const QString& nome)
{
    static const bool iniciado = (IniciaRecursosEsquema(), true);
    Q_UNUSED(iniciado);
    QFile f(QStringLiteral(":/esquema/") + nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

bool TemLinhas(const QStringList& linhas)
{
    for (const QString& l : linhas)
        if (!l.trimmed().isEmpty()) return true;
    return false;
}

// Runs `texto` in the working item of `scripts` inside an update transaction of
// its own and commits it. A failing statement, a failing `confere` or a failing
// commit (a foreign key over bad rows fails only there) rolls everything back and
// gives false, with the first error in `erro`.
bool ExecutaPasso(TfDAC& dac, TADScript* scripts, const QStringList& texto, QString& erro,
                  const std::function<void(QString&)>& confere = {})
{
    erro.clear();
    try {
        dac.StartUpdateTransaction();
        scripts->SQLScripts[0].SQL = texto;
        if (TemLinhas(texto)) {
            if (!scripts->ValidateAll())
                erro = QStringLiteral("O script tem um texto ou comentário sem fim.");
            else if (!scripts->ExecuteAll())
                erro = scripts->Errors().value(0, QStringLiteral("Falha no script."));
        }
        if (erro.isEmpty() && confere) confere(erro);
        if (erro.isEmpty()) {
            dac.CommitUpdateTransaction();
            scripts->SQLScripts[0].SQL.clear();
            return true;
        }
    } catch (const std::exception& e) {
        erro = TextoExcecao(e);
    }
    try {
        dac.RollbackUpdateTransaction();
    } catch (const std::exception&) {
        // The attachment may be gone; nothing of the step was committed.
    }
    scripts->SQLScripts[0].SQL.clear();
    return false;
}

[[noreturn]] void FalhaPasso(const QString& texto, const QString& erro)
{
    throw Exception(texto + QStringLiteral("\r\n\r\n") + erro);
}

// How long a start waits for another workstation's first start on the same new
// database.
constexpr qint64 kEsperaOutraEstacaoMs = 60000;

// Another workstation creating the same new database at this moment makes this
// start's creation fail on what it committed first. That workstation's first
// start is then waited for: its version row (`aguardaRegistro`; otherwise it must
// stand already) and its release, which it writes once its fix-ups are done.
// True once the version row stands; false when nothing of another workstation's
// work shows, and the failure is this start's own.
bool CriadoPorOutraEstacao(TfDAC& dac, bool aguardaRegistro)
{
    try {
        if (!dac.TableCheck(QStringLiteral("CONTROLE_VERSAO"), kDefault)) return false;
        QElapsedTimer espera;
        espera.start();
        for (;;) {
            const QString release = dac.ComandoSelect(
                QStringLiteral(" select coalesce(ID_RELEASE, 0)    from CONTROLE_VERSAO   where ID = 1 "), kDefault);
            if (release.isEmpty() && !aguardaRegistro) return false;
            if (!release.isEmpty() && release.toInt() >= ReleaseAplicativo) return true;
            if (espera.elapsed() >= kEsperaOutraEstacaoMs) return !release.isEmpty();
            QThread::msleep(200);
        }
    } catch (const std::exception&) {
        return false;
    }
}

void ExecutaCriacao(TfDAC& dac)
{
    QString erro;
    // The new tables must be committed before rows can go into them.
    if (!ExecutaPasso(dac, dac.ADScripts1, ScriptCriacaoBanco().split(u'\n'), erro))
        FalhaPasso(QStringLiteral("Erro ao criar as tabelas do banco de dados!"), erro);
}

void ExecutaDadosIniciais(TfDAC& dac)
{
    QString erro;
    if (!ExecutaPasso(dac, dac.ADScripts2, ScriptDadosIniciais().split(u'\n'), erro))
        FalhaPasso(QStringLiteral("Erro ao gravar os dados iniciais do banco de dados!"), erro);
}

// A creation whose data step failed: the current schema stands, without the
// version row and without any seed row.
bool CriacaoInacabada(TfDAC& dac)
{
    if (!dac.FieldCheck(QStringLiteral("CONTROLE_VERSAO"), QStringLiteral("ID_RELEASE"), kDefault) ||
        !dac.FieldCheck(QStringLiteral("IR_FAIXAS"), QStringLiteral("VR_DEDUCAO_SIMPLES"), kDefault))
        return false;
    for (const char* tabela : {"CONTROLE_VERSAO", "RUBRICA", "FUNCAO", "MUNICIPIO", "FERIADO"})
        if (!dac.ComandoSelect(QStringLiteral("select first 1 1 from ") + QLatin1String(tabela), kDefault).isEmpty())
            return false;
    return true;
}

// Whether the schema script of step n is already committed, read from the catalogue:
// the script runs in one transaction, so the first table, column or key it creates,
// or the first column it drops, stands for all of it. A script that only changes
// types or drops tables and keys can run again and never needs this.
bool EsquemaJaFeito(TfDAC& dac, const QStringList& script)
{
    static const QRegularExpression comentario(QStringLiteral("/\\*.*?\\*/"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cria(
        QStringLiteral("^\\s*(?:CREATE\\s+TABLE\\s+(\\w+)|ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+"
                       "(?:CONSTRAINT\\s+(\\w+)|(?:COLUMN\\s+)?(\\w+))|ALTER\\s+TABLE\\s+(\\w+)\\s+DROP\\s+"
                       "(?!CONSTRAINT\\b)(?:COLUMN\\s+)?(\\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringList instrucoes = script.join(u'\n').remove(comentario).split(u';');
    for (const QString& instrucao : instrucoes) {
        const QRegularExpressionMatch m = cria.match(instrucao);
        if (!m.hasMatch()) continue;
        if (!m.captured(1).isEmpty()) return dac.TableCheck(m.captured(1).toUpper(), kDefault);
        if (!m.captured(5).isEmpty())
            return !dac.FieldCheck(m.captured(5).toUpper(), m.captured(6).toUpper(), kDefault);
        if (!m.captured(3).isEmpty())
            return !dac.ComandoSelect(QStringLiteral(" select first 1 1 from RDB$RELATION_CONSTRAINTS "
                                                     "  where RDB$CONSTRAINT_NAME = ") +
                                          TextoSQL(m.captured(3).toUpper()),
                                      kDefault)
                        .isEmpty();
        return dac.FieldCheck(m.captured(2).toUpper(), m.captured(4).toUpper(), kDefault);
    }
    return false;
}

// Version step n: its schema script, committed, then its data script, which must
// leave the version row at n. The first step that fails ends the upgrade.
// `estado` (null when none is kept) records each committed schema script: when an
// earlier start committed the schema of n but not its data script, the schema
// script fails now on the objects it created then, and only the data script is
// left to run. Where that record is missing (a settings file that cannot be
// written, a database moved to another folder) the catalogue tells the same.
void ExecutaVersao(TfDAC& dac, int n, const QString& banco, EstadoAjustes* estado)
{
    const QString falha = QStringLiteral("Erro ao atualizar o banco de dados para a versão %1!").arg(n);
    QString erro;
    if (ExecutaPasso(dac, dac.ADScripts1, dac.ADScripts1->SQLScripts[n].SQL, erro)) {
        if (estado) {
            estado->esquemaFeito = n;
            GravaEstadoAjustes(banco, *estado);
        }
    } else if ((!estado || estado->esquemaFeito != n) && !EsquemaJaFeito(dac, dac.ADScripts1->SQLScripts[n].SQL)) {
        FalhaPasso(falha, erro);
    }
    const auto confere = [&dac, n](QString& e) {
        const QString v = dac.ComandoSelect(
            QStringLiteral(" select ID_VERSAO    from CONTROLE_VERSAO   where ID = 1 "), QStringLiteral("Update"));
        if (v.trimmed() != QString::number(n))
            e = QStringLiteral("O script de dados não registrou a versão %1.").arg(n);
    };
    if (!ExecutaPasso(dac, dac.ADScripts2, dac.ADScripts2->SQLScripts[n].SQL, erro, confere)) FalhaPasso(falha, erro);
}

} // namespace

QString ScriptCriacaoBanco() { return LeRecurso(QStringLiteral("criacao.sql")); }
QString ScriptDadosIniciais() { return LeRecurso(QStringLiteral("dados.sql")); }

QStringList ScriptVersao(int n, bool dados)
{
    // Read once per process: modules are created per window and per calculation.
    static const QHash<int, QStringList> textos = [] {
        QHash<int, QStringList> h;
        for (int v = 1; v <= VersaoEsquema; ++v)
            for (int d = 0; d < 2; ++d) {
                const QString t = LeRecurso(QStringLiteral("versao-%1-%2.sql")
                                                .arg(v, 2, 10, QLatin1Char('0'))
                                                .arg(d ? QStringLiteral("dados") : QStringLiteral("esquema")));
                if (!t.isEmpty()) h.insert(v * 2 + d, t.split(u'\n'));
            }
        return h;
    }();
    return textos.value(n * 2 + (dados ? 1 : 0));
}

bool VerificaVersaoBanco()
{
    TfDAC dac;
    MensagemPendente.clear();
    const QString banco = dac.ADConnection->ParametrosEfetivos().TextoConexao();
    EstadoAjustes estado;
    bool pendente = LeEstadoAjustes(banco, estado);

    int versao = 0, release = 0, inicial = 0;
    if (dac.TableCheck(QStringLiteral("CONTROLE_VERSAO"), kDefault)) {
        const QString v = dac.ComandoSelect(
            QStringLiteral(" select coalesce(ID_VERSAO, 0)    from CONTROLE_VERSAO   where ID = 1 "), kDefault);
        if (!v.isEmpty()) {
            versao = inicial = v.toInt();
            if (dac.FieldCheck(QStringLiteral("CONTROLE_VERSAO"), QStringLiteral("ID_RELEASE"), kDefault))
                release = dac.ComandoSelect(
                    QStringLiteral(" select coalesce(ID_RELEASE, 0)    from CONTROLE_VERSAO   where ID = 1 "),
                    kDefault).toInt();
        } else if (CriacaoInacabada(dac)) {
            try {
                ExecutaDadosIniciais(dac);
            } catch (const Exception&) {
                // Another workstation's seed rows, committed first, clash with ours.
                if (!CriadoPorOutraEstacao(dac, false)) throw;
                return VerificaVersaoBanco();
            }
            versao = VersaoEsquema;
        } else {
            throw Exception(QStringLiteral(
                "Não foi possível ler a versão do banco de dados: a tabela CONTROLE_VERSAO está sem o seu registro."));
        }
    } else {
        // An empty database: created in the current form at once, then every
        // release fix-up runs on it (gating version 0).
        estado = EstadoAjustes{};
        GravaEstadoAjustes(banco, estado);
        pendente = true;
        bool criou = false;
        try {
            ExecutaCriacao(dac);
            criou = true;
            ExecutaDadosIniciais(dac);
        } catch (const Exception&) {
            // Tables another workstation created first make ours fail, and so do
            // its seed rows; the database is then read as it set it up.
            if (!CriadoPorOutraEstacao(dac, !criou)) throw;
            return VerificaVersaoBanco();
        }
        versao = VersaoEsquema;
    }
    VersaoBancoInicial = inicial;
    ReleaseBanco = release;

    if (versao > VersaoEsquema || release > ReleaseAplicativo) {
        MensagemPendente = QStringLiteral("A versão do banco é incompatível com a versão do aplicativo.") +
                           QStringLiteral("\r\n") +
                           QStringLiteral("Execute a opção \"Ajuda > Verificar Versão (verificar atualizações)\" "
                                          "para tentar resolver o problema.");
        return true;
    }
    if (release == ReleaseAplicativo) {
        if (pendente) ApagaEstadoAjustes(banco);
        if (inicial == VersaoEsquema) return true;
    } else {
        // Kept before the first version step: a fix-up that fails at this start
        // runs again at the next one with the gate of the version found now. A kept
        // state above this version belongs to some other copy of the database, and
        // so does one past its first fix-up while this one still lacks version
        // steps (the fix-ups only start once every step has run): a backup
        // restored after a failure gets every fix-up again.
        if (!pendente || estado.versaoInicial > inicial || (inicial < VersaoEsquema && estado.proximo > 1)) {
            estado = EstadoAjustes{inicial, 1};
            GravaEstadoAjustes(banco, estado);
        }
        VersaoBancoInicial = estado.versaoInicial;
    }

    EstadoAjustes* guardado = release == ReleaseAplicativo ? nullptr : &estado;
    for (int n = versao + 1; n <= VersaoEsquema; ++n) ExecutaVersao(dac, n, banco, guardado);

    dac.CommitUpdateTransaction();
    dac.StartUpdateTransaction();
    ExecutaAtualizacoesRelease();
    dac.CommitUpdateTransaction();
    return true;
}
