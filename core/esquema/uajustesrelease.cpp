#include "uajustesrelease.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "core/esquema/uversaobanco.h"
#include "platform/excecao.h"
#include "core/dados/fbcliente.h"
#include <QStringList>
#include <QThread>
#include <functional>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");

struct RubricaNova {
    int grupo;
    int subgrupo;
    const char16_t* descricao;
    const char* flags;   // INSS, IRRF, FGTS, termination
};

// Pay items added by the release, in the order they are inserted. 1.022 enters
// without IRRF; AjustaRubricas2 then sets it.
const RubricaNova kRubricasNovas[] = {
    {1, 20, u"Dobra de Férias Concedidas", "NSNN"},
    {1, 21, u"Terço de Dobra de Férias Concedidas", "NSNN"},
    {1, 110, u"Dobra de Férias Vencidas", "NNNS"},
    {1, 111, u"Terço de Dobra de Férias Vencidas", "NNNS"},
    {1, 22, u"Adicional Férias Abono Pecuniário (1/3)", "NNNN"},
    {2, 120, u"Faltas", "NNNS"},
    {1, 23, u"Férias Gozadas no Mês", "SSSN"},
    {1, 24, u"Adicional 1/3 sobre Férias Gozadas no Mês", "SSSN"},
    {1, 25, u"Compensação de Provisão de INSS no Mês", "NNNN"},
    {1, 26, u"Insuficiência de Saldo", "NNNN"},
    {2, 18, u"Desconto de Adiantamento de Férias e Adicional 1/3 no Mês", "NNNN"},
    {1, 112, u"Férias Gozadas no Mês", "SSSS"},
    {1, 113, u"Adicional 1/3 sobre Férias Gozadas no Mês", "SSSS"},
    {1, 114, u"Compensação de Provisão de INSS no Mês", "NNNS"},
    {1, 115, u"Insuficiência de Saldo", "NNNS"},
    {2, 121, u"Desconto de Adiantamento de Férias e Adicional 1/3 no Mês", "NNNS"},
    {2, 122, u"Pensão Alimentícia - Décimo", "NNNS"},
    {2, 123, u"Pensão Alimentícia - Férias", "NNNS"},
    {1, 116, u"Indenização por Quebra de Estabilidade", "NNNS"},
};

QString CodigoRubrica(int grupo, int subgrupo)
{
    return QStringLiteral("%1.%2").arg(grupo).arg(subgrupo, 3, 10, QLatin1Char('0'));
}

QString ListaCodigos(const QStringList& codigos)
{
    QStringList l;
    for (const QString& c : codigos) l << TextoSQL(c);
    return l.join(QStringLiteral(", "));
}

} // namespace

void GravaAjuste(const std::function<void(TfDAC&)>& trabalho, const QString& mensagem)
{
    // Another workstation starting on the same database at this moment runs the
    // same fix-up: its rows, committed first, clash with ours, and the fix-up run
    // again in a new transaction finds them done.
    constexpr int kTentativas = 3;
    for (int tentativa = 1;; ++tentativa) {
        TfDAC dac;
        try {
            dac.StartUpdateTransaction();
            trabalho(dac);
            dac.CommitUpdateTransaction();
            return;
        } catch (const std::exception& e) {
            try {
                dac.RollbackUpdateTransaction();
            } catch (const std::exception&) {
            }
            if (tentativa < kTentativas && EhEscritaConcorrente(e)) {
                QThread::msleep(100 * tentativa);
                continue;
            }
            if (mensagem.isEmpty()) throw;
            throw Exception(MensagemComMotivo(mensagem, e));
        }
    }
}

namespace {

const QString kSecaoEstado = QStringLiteral("AjustesRelease");

// The database's connection text as a settings key: "=" would end the key.
QString ChaveEstado(const QString& banco)
{
    return QString(banco).replace(u'%', QStringLiteral("%25")).replace(u'=', QStringLiteral("%3D"));
}

QString BancoDosModulos()
{
    TfxDAC dac;
    return dac.ADConnection->ParametrosEfetivos().TextoConexao();
}

} // namespace

bool LeEstadoAjustes(const QString& banco, EstadoAjustes& estado)
{
    if (ArquivoUxPreferences.isEmpty()) return false;
    QString texto;
    LeIni(ArquivoUxPreferences, kSecaoEstado, ChaveEstado(banco), texto, QString());
    // "release;gating version;next fix-up[;version whose schema step is committed]"
    const QStringList partes = texto.split(u';');
    int release = 0, versao = 0, proximo = 0, esquema = 0;
    if ((partes.size() != 3 && partes.size() != 4) || !TryStrToInt(partes[0], release) ||
        !TryStrToInt(partes[1], versao) || !TryStrToInt(partes[2], proximo) ||
        (partes.size() == 4 && !TryStrToInt(partes[3], esquema)) || release != ReleaseAplicativo || versao < 0 ||
        versao > VersaoEsquema || proximo < 1 || proximo > QuantidadeAjustes + 1 || esquema < 0 ||
        esquema > VersaoEsquema)
        return false;
    estado.versaoInicial = versao;
    estado.proximo = proximo;
    estado.esquemaFeito = esquema;
    return true;
}

void GravaEstadoAjustes(const QString& banco, const EstadoAjustes& estado)
{
    QString valor = QStringLiteral("%1;%2;%3").arg(ReleaseAplicativo).arg(estado.versaoInicial).arg(estado.proximo);
    if (estado.esquemaFeito > 0) valor += u';' + QString::number(estado.esquemaFeito);
    // A settings file that cannot be written only costs the resumption.
    if (!ArquivoUxPreferences.isEmpty()) GravaIni(ArquivoUxPreferences, kSecaoEstado, ChaveEstado(banco), valor);
}

void ApagaEstadoAjustes(const QString& banco)
{
    if (ArquivoUxPreferences.isEmpty()) return;
    ArquivoIni(ArquivoUxPreferences).ApagaChave(kSecaoEstado, ChaveEstado(banco));
}

bool ExecutaAtualizacoesRelease()
{
    if (ReleaseBanco == ReleaseAplicativo) return true;
    // Fixed order: each one relies on what the ones before it left.
    static bool (*const ajustes[QuantidadeAjustes])() = {
        AjustaPensaoAlimenticiaPensao, AjustaChavePeriodoAquisitivo, AjustaFGTSSalario,
        AjustaFGTSFerias,              AjustaFGTSDecimo,             AjustaVerbasRescisoriasImportadas,
        AjustaCargaHorariaFerias,      AjustaRubricas,               AjustaRubricas2,
        AjustaSituacoes,               AjustaFeriados,               AjustaRegistroFaltas,
        AjustaPensaoAlimenticia,       AjustaMunicipioEmpregador,    AjustaMunicipioEmpregado,
        AjustaMotivoRescisao,          ConverteFeriasFracoes,        AjustaVencimentoGPS,
        AjustaSimples,                 AjustaFotos,                  AjustaAdicionalNoturnoOJ394,
        AjustaHoraExtraOJ394,          AjustaFeriadosNacionais};
    const QString banco = BancoDosModulos();
    EstadoAjustes estado;
    if (!LeEstadoAjustes(banco, estado)) estado.versaoInicial = VersaoBancoInicial;
    // A sequence that an earlier start left unfinished goes on with the gate it began with.
    VersaoBancoInicial = estado.versaoInicial;
    for (int n = estado.proximo; n <= QuantidadeAjustes; ++n) {
        ajustes[n - 1]();
        estado.proximo = n + 1;
        GravaEstadoAjustes(banco, estado);
    }
    GravaRelease();
    ApagaEstadoAjustes(banco);
    return true;
}

bool GravaRelease()
{
    GravaAjuste([](TfDAC& dac) {
        dac.ComandoExecute(QStringLiteral(" update CONTROLE_VERSAO     set ID_RELEASE = ") +
                               QString::number(ReleaseAplicativo) + QStringLiteral("  where ID = 1 "),
                           kUpdate);
    });
    ReleaseBanco = ReleaseAplicativo;
    return true;
}

bool AjustaChavePeriodoAquisitivo()
{
    if (VersaoBancoInicial >= 13) return true;
    TfDAC dac;
    // The catalogue pads its names with blanks.
    const QString nome = dac.ComandoSelect(QStringLiteral(" select rdb$constraint_name    from rdb$relation_constraints "
                                                          "  where rdb$relation_name   = 'PERIODO_AQUISITIVO' "
                                                          "    and rdb$constraint_type = 'PRIMARY KEY' "),
                                           kDefault)
                             .trimmed();
    if (nome == QLatin1String("PK_PERIODO_AQUISITIVO")) return true;
    QString sql = QStringLiteral(" ALTER TABLE PERIODO_AQUISITIVO ");
    // Without any key there is nothing to drop: the key is only added.
    if (!nome.isEmpty())
        sql += QStringLiteral("  DROP CONSTRAINT \"") + QString(nome).replace(u'"', QStringLiteral("\"\"")) +
               QStringLiteral("\",");
    sql += QStringLiteral("   ADD CONSTRAINT PK_PERIODO_AQUISITIVO PRIMARY KEY (MATRICULA, DT_INICIO) ");
    GravaAjuste([&sql](TfDAC& d) { d.ComandoExecute(sql, kUpdate); });
    return true;
}

bool AjustaRubricas()
{
    if (VersaoBancoInicial >= 13) return true;
    QStringList sql;
    const auto descricao = [&sql](const QString& codigo, const QString& texto, const QString& flags) {
        sql << QStringLiteral("update RUBRICA set DESCRICAO = ") + TextoSQL(texto) + flags +
                   QStringLiteral(" where ID_RUBRICA = ") + TextoSQL(codigo);
        sql << QStringLiteral("update VERBA_RESCISORIA set DESCRICAO = ") + TextoSQL(texto) +
                   QStringLiteral(" where ID_RUBRICA = ") + TextoSQL(codigo);
    };
    descricao(QStringLiteral("1.063"), QStringLiteral("Décimo Terceiro Salário Proporcional"), {});
    descricao(QStringLiteral("1.064"), QStringLiteral("Décimo Terceiro Salário Exercícios Anteriores"), {});
    descricao(QStringLiteral("1.070"), QStringLiteral("Décimo Terceiro Indenizado - Projeção Aviso-Prévio"),
              QStringLiteral(", IC_INSS = 'S', IC_IRRF = 'S', IC_FGTS = 'S'"));
    descricao(QStringLiteral("1.071"), QStringLiteral("Férias Indenizadas - Projeção Aviso-Prévio"),
              QStringLiteral(", IC_INSS = 'N', IC_IRRF = 'N', IC_FGTS = 'N'"));
    sql << QStringLiteral("update RUBRICA set IC_INSS = 'S', IC_IRRF = 'N', IC_FGTS = 'S' where ID_RUBRICA in (") +
               ListaCodigos({QStringLiteral("1.072"), QStringLiteral("1.073"), QStringLiteral("1.074"),
                             QStringLiteral("1.075"), QStringLiteral("1.086"), QStringLiteral("1.087")}) +
               u')';
    QStringList semIncidencia{QStringLiteral("1.065"), QStringLiteral("1.066"), QStringLiteral("1.068")};
    for (int s = 96; s <= 107; ++s) semIncidencia << CodigoRubrica(1, s);
    sql << QStringLiteral("update RUBRICA set IC_INSS = 'N', IC_IRRF = 'N', IC_FGTS = 'N' where ID_RUBRICA in (") +
               ListaCodigos(semIncidencia) + u')';

    {
        TfDAC dac;
        for (const RubricaNova& r : kRubricasNovas) {
            const QString existe =
                dac.GetTableValue(QStringLiteral("RUBRICA"), QStringLiteral("ID_GRUPO;ID_SUBGRUPO"),
                                  QStringLiteral("%1;%2").arg(r.grupo).arg(r.subgrupo), QStringLiteral("ID_GRUPO"),
                                  kDefault);
            if (!existe.isEmpty()) continue;
            const QString f = QString::fromLatin1(r.flags);
            sql << QStringLiteral("insert into RUBRICA values (%1, %2, ").arg(r.grupo).arg(r.subgrupo) +
                       TextoSQL(CodigoRubrica(r.grupo, r.subgrupo)) + QStringLiteral(", ") +
                       TextoSQL(QString::fromUtf16(r.descricao)) + QStringLiteral(", ") + TextoSQL(f.mid(0, 1)) +
                       QStringLiteral(", ") + TextoSQL(f.mid(1, 1)) + QStringLiteral(", ") + TextoSQL(f.mid(2, 1)) +
                       QStringLiteral(", ") + TextoSQL(f.mid(3, 1)) + u')';
        }
    }

    GravaAjuste(
        [&sql](TfDAC& dac) {
            for (const QString& s : sql) dac.ComandoExecute(s, kUpdate);
        },
        QStringLiteral("Erro ao atualizar Rubricas!"));
    return true;
}

bool AjustaRubricas2()
{
    GravaAjuste(
        [](TfDAC& dac) {
            dac.ComandoExecute(QStringLiteral(" update RUBRICA set IC_IRRF = 'S'   where ID_RUBRICA = '1.022' "), kUpdate);
            dac.ComandoExecute(QStringLiteral(" update CONTRACHEQUE_FERIAS_X set TRIBUTACAO = 'NSN' "
                                              "  where ID_RUBRICA = '1.022' "
                                              "    and (ANO > 2022 or (ANO = 2022 and MES >= 5)) "),
                               kUpdate);
        },
        QStringLiteral("Erro ao atualizar Rubricas2!"));
    return true;
}
