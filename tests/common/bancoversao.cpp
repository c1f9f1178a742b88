#include "bancoversao.h"
#include "bancoteste.h"
#include "core/dac/udac.h"
#include "core/esquema/uversaobanco.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"
#include <QDir>
#include <QFileInfo>

namespace {

void RodaScript(TfDAC& dac, const QStringList& texto, const QString& nome)
{
    dac.StartUpdateTransaction();
    dac.ADScript->SQLScripts[0].SQL = texto;
    if (!dac.ADScript->ValidateAll() || !dac.ADScript->ExecuteAll())
        qFatal("%s falhou: %s", qPrintable(nome), qPrintable(dac.ADScript->Errors().join(QStringLiteral("\n"))));
    dac.CommitUpdateTransaction();
}

} // namespace

QString ModeloBancoVersao(int versao, const QStringList& legado)
{
    QString chave;
    for (int n = 1; n <= versao; ++n)
        chave += ScriptVersao(n, false).join(u'\n') + u'\n' + ScriptVersao(n, true).join(u'\n') + u'\n';
    chave += legado.join(QStringLiteral("\n;\n"));
    return ModeloBanco(QStringLiteral("versao%1").arg(versao, 2, 10, QLatin1Char('0')), chave,
                       [versao, &legado](const QString& caminho) {
                           GravaAnydacTeste(caminho);
                           TfDAC dac;
                           for (int n = 1; n <= versao; ++n) {
                               RodaScript(dac, ScriptVersao(n, false), QStringLiteral("esquema %1").arg(n));
                               RodaScript(dac, ScriptVersao(n, true), QStringLiteral("dados %1").arg(n));
                           }
                           for (const QString& sql : legado) {
                               try {
                                   dac.StartUpdateTransaction();
                                   dac.ComandoExecute(sql, QStringLiteral("Update"));
                                   dac.CommitUpdateTransaction();
                               } catch (const std::exception& e) {
                                   qFatal("%s\n%s", qPrintable(sql), qPrintable(TextoExcecao(e)));
                               }
                           }
                       });
}

QString PreparaBancoVersao(int versao, const QStringList& legado)
{
    // An idle attachment kept for reuse would still see the file this replaces.
    FinalizaConexoesLivres();
    return PreparaBancoTeste(ModeloBancoVersao(versao, legado));
}
