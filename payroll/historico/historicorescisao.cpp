/*
 * Reads the severance lines of a termination, undoes the termination in the database, finds the
 * documents it left in the work folder and words the message that reports the outcome. These steps
 * do not call one another: ExcluiRescisao touches no files, ArquivosRescisao only lists them, and
 * MensagemRescisaoExcluida describes results the caller has gathered in TRescisaoDesfeita. The
 * deletion borrows the employee lock from ImpedimentoComEmpregadoTravado and runs its script in
 * one update transaction.
 */
#include "payroll/historico/historicorescisao.h"
#include "payroll/historico/historicofolha.h"
#include "core/base/arquivos.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/referenciaspensao.h"
#include "core/dac/udac.h"
#include "core/base/global.h"
#include "platform/excecao.h"
#include "core/dac/arquivoempregado.h"
#include "core/dados/fbcliente.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

namespace {
const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");
} // namespace

// The employee alone is the key here, with no period. Lines come ordered by rubric code while Id
// still carries ID_ITEM, so Id need not rise from line to line.
std::vector<TLinhaContracheque> VerbasRescisaoHistorico(TfDAC& dac, const QString& matricula)
{
    const QString sql = QStringLiteral(" select MATRICULA,         ID_ITEM,         ID_RUBRICA,         VR_RUBRICA,"
                                       "         DESCRICAO,         DC,         TRIBUTACAO"
                                       "    from VERBA_RESCISORIA   where MATRICULA = ") +
                        ChaveSQL(matricula) + QStringLiteral("  order by MATRICULA, ID_RUBRICA ");
    return LinhasContrachequeHistorico(dac, sql);
}

// dtRescisao has to be the recorded termination date, since its year and month pick the guide
// rows: 15/05/2024 deletes those with ANO_REFERENCIA 2024 and MES_REFERENCIA 5, and another month
// would leave them behind. The RESCISAO, SIMPLES and AVISO_PREVIO rows are matched without a date.
QStringList ComandosExclusaoRescisao(const QString& matricula, TDateTime dtRescisao, bool avisoPrevio)
{
    const QString m = ChaveSQL(matricula);
    const QString y = QString::number(RetornaAno(dtRescisao));
    const QString mo = QString::number(RetornaMes(dtRescisao));
    // referencia brings its own operator, because some tables need a single value and others a
    // list such as "in (4,5,6) ".
    auto guia = [&](const char* tabela, const QString& referencia) {
        return QStringLiteral(" delete from ") + QString::fromLatin1(tabela) +
               QStringLiteral("   where MATRICULA      = ") + m + QStringLiteral("    and ANO_REFERENCIA = ") + y +
               QStringLiteral("    and MES_REFERENCIA = ") + mo + QStringLiteral("    and ID_REFERENCIA  ") +
               referencia + u';';
    };
    // Reactivating the employee belongs to the same script as the deletes, so nobody is left
    // active with a termination on record, or dismissed without one.
    QStringList r{QStringLiteral(" update EMPREGADO     set DT_DEMISSAO = null       , SITUACAO    = 'A'"
                                 "   where MATRICULA   = ") +
                      m + u';',
                  QStringLiteral(" delete from RESCISAO   where MATRICULA = ") + m + u';',
                  guia("GPS", QStringLiteral("= 4 ")),
                  guia("DARF", QStringLiteral("= 4 ")),
                  guia("FGTS", QStringLiteral("in (4,5,6) ")),
                  // The termination's own alimony rows; the 13th payroll's stay.
                  guia("PENSAO", QStringLiteral("in (%1,%2) ")
                                     .arg(kReferenciaPensaoSalario)
                                     .arg(kReferenciaPensaoDecimoRescisao)),
                  QStringLiteral(" delete from SIMPLES   where MATRICULA      = ") + m +
                      QStringLiteral("    and ID_REFERENCIA in (31,32,33,34,35) ;")};
    if (avisoPrevio) r << QStringLiteral(" delete from AVISO_PREVIO   where MATRICULA = ") + m + u';';
    return r;
}

QString ExcluiRescisao(TfDAC& dac, const QString& matricula, TDateTime dtRescisao, bool avisoPrevio)
{
    try {
        // Preparing the command inside the try block makes a failure at this stage surface as the
        // same exception as a failed delete.
        const QStringList comandos = ComandosExclusaoRescisao(matricula, dtRescisao, avisoPrevio);
        std::unique_ptr<TADCommand> cmd;
        dac.InstanciaCommand(cmd, kUpdate, false);
        cmd->SetCommandText(comandos.join(u'\n'));
        dac.StartUpdateTransaction();
        // No callback is passed, so the one refusal possible is another workstation holding the
        // employee; the rollback is done by the time the text arrives.
        if (const QString texto = ImpedimentoComEmpregadoTravado(dac, matricula, {}); !texto.isEmpty()) return texto;
        dac.ComandoExecute(cmd.get());
        dac.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        // The inner try keeps a failing rollback from hiding the error that caused it.
        try {
            dac.RollbackUpdateTransaction();
        } catch (...) {
        }
        throw Exception(MensagemComMotivo(QStringLiteral("Erro ao excluir o registro!"), e));
    }
    return {};
}

// The file name must match from end to end. After "Rescis" only letters may follow up to the
// underscore before the employee's name, so a search for Rosa passes over
// "2024_05_TermoRescisao_Ana_Rosa.pdf", and "2024_05_DARF_Rosa (1).pdf" fails on the extension
// part. The name is escaped, so punctuation in it is taken literally.
QStringList ArquivosRescisao(TfDAC& dac, const QString& matricula, const QString& nome, TDateTime dtRescisao)
{
    if (dtRescisao == 0) return {};
    const QString mes = QString::number(RetornaAno(dtRescisao)) + u'_' + FormataInteiro(RetornaMes(dtRescisao), 2);
    // "2024_05_TermoRescisao_Rosa.pdf", "2024_05_Espelho_DAE_GuiaRescisoria_Rosa.html",
    // "2024_05_DARF_Rosa.pdf": the document word names the termination, except the
    // run's own DARF.
    const QRegularExpression nomeArquivo(
        QStringLiteral("^") + QRegularExpression::escape(mes) +
        QStringLiteral("_(?:[A-Za-z_]*Rescis[A-Za-z]*|DARF)_") +
        QRegularExpression::escape(NomeArquivoEmpregado(dac, matricula, nome)) + QStringLiteral("\\.[A-Za-z0-9]+$"));
    QStringList r;
    // File names are appended to this path directly, so it has to end with a separator.
    const QString pasta = RecuperaPastaWork();
    // The wildcard only narrows the listing to the month; the expression decides which files
    // belong to this termination.
    for (const QString& arquivo : QDir(pasta).entryList({mes + QStringLiteral("_*")}, QDir::Files, QDir::Name))
        if (nomeArquivo.match(arquivo).hasMatch()) r << pasta + arquivo;
    return r;
}

// Returns the termination month, such as "05/2024", when the employee has no SALARIO row for it.
// An empty text means that the row exists or that there is no termination date.
QString SalarioPendenteRescisao(TfDAC& dac, const QString& matricula, TDateTime dtRescisao)
{
    if (dtRescisao <= 0) return {};
    const int ano = RetornaAno(dtRescisao), mes = RetornaMes(dtRescisao);
    // The values are bound as parameters, so the text from ChaveSQL has to read as a plain
    // integer; toLongLong gives 0 for anything else.
    const int salarios = dac.ComandoSelectInt(
        QStringLiteral(" select count(*) from SALARIO   where MATRICULA = ?    and ANO = ?    and MES = ? "),
        {ChaveSQL(matricula).toLongLong(), ano, mes}, kDefault);
    if (salarios > 0) return {};
    return FormataInteiro(mes, 2) + u'/' + QString::number(ano);
}

// Only builds text. The opening sentence is fixed, and the later parts depend on which lists of d
// are filled, each starting on a new line.
QString MensagemRescisaoExcluida(const QString& nome, const TRescisaoDesfeita& d)
{
    QString r = QStringLiteral("A rescisão de %1 foi excluída: o empregado está ativo de novo, sem data de demissão.")
                    .arg(nome.trimmed());
    // Cuts full paths down to file names for display.
    const auto nomes = [](const QStringList& caminhos) {
        QStringList n;
        for (const QString& c : caminhos) n << QFileInfo(c).fileName();
        return n;
    };
    const QStringList lixeira = nomes(d.NaLixeira);
    if (lixeira.size() == 1)
        r += QStringLiteral("\r\nO documento \"%1\" da rescisão foi enviado para a lixeira, de onde pode ser "
                            "restaurado.")
                 .arg(lixeira.first());
    else if (lixeira.size() > 1)
        r += QStringLiteral("\r\nOs documentos da rescisão foram enviados para a lixeira, de onde podem ser "
                            "restaurados:\r\n") +
             lixeira.join(QStringLiteral("\r\n"));
    // Files that stayed behind are reported first; the sentence about finding no documents appears
    // only when nothing went to the trash and nothing stayed.
    if (!d.Ficaram.isEmpty()) r += QStringLiteral("\r\n") + TextoFalhaLixeira(d.Ficaram);
    else if (lixeira.isEmpty()) r += QStringLiteral("\r\nNão havia documentos da rescisão na pasta de trabalho.");
    // The mirrors the termination had written without the month's vacation tax and
    // 13th FGTS, which its own DAE collected.
    const QStringList regravados = nomes(d.Regravados);
    if (regravados.size() == 1)
        r += QStringLiteral("\r\nO espelho do DAE de salários \"%1\" foi gravado de novo com o que o mês deve sem a "
                            "rescisão.")
                 .arg(regravados.first());
    else if (regravados.size() > 1)
        r += QStringLiteral("\r\nOs espelhos do DAE de salários foram gravados de novo com o que cada mês deve sem a "
                            "rescisão:\r\n") +
             regravados.join(QStringLiteral("\r\n"));
    // These entries are shown as received, not cut to file names as NaLixeira and Regravados are.
    if (!d.NaoRegravados.isEmpty())
        r += QStringLiteral("\r\nEstes espelhos do DAE de salários não puderam ser gravados de novo e ainda mostram o "
                            "mês sem o que a rescisão recolhia:\r\n") +
             d.NaoRegravados.join(QStringLiteral("\r\n"));
    // An empty MesSalario leaves this reminder out.
    if (!d.MesSalario.isEmpty())
        r += QStringLiteral("\r\nO salário de %1 não está processado: processe-o em \"Processar Salários\".")
                 .arg(d.MesSalario);
    return r;
}
