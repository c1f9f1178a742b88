/*
 * Builds the product data module's script holders and loads the schema and data scripts of each
 * version into them.
 */
#include "udac.h"
#include "core/uversaobanco.h"

namespace {

// Reads the connection and update transaction from dac, so the TfxDAC base must already be built,
// as it is in the constructor's initializer list.
TADScript* NovoScript(TfxDAC* dac, const QString& nome, int itens)
{
    auto* s = new TADScript(dac);
    s->setObjectName(nome);
    s->Connection = dac->ADConnection;
    s->Transaction = dac->ADUpdateTransaction;
    for (int i = 0; i < itens; ++i) s->SQLScripts.append(TADSQLScript{QString::number(i), {}});
    return s;
}

} // namespace

TfDAC::TfDAC(QObject* dono)
    : TfxDAC(dono), ADScript(NovoScript(this, QStringLiteral("ADScript"), 1)),
      ADScripts1(NovoScript(this, QStringLiteral("ADScripts1"), VersaoEsquema + 1)),
      ADScripts2(NovoScript(this, QStringLiteral("ADScripts2"), VersaoEsquema + 1))
{
    // The lists have VersaoEsquema + 1 items, so the index is the version number.
    for (int n = 1; n <= VersaoEsquema; ++n) {
        ADScripts1->SQLScripts[n].SQL = ScriptVersao(n, false);
        ADScripts2->SQLScripts[n].SQL = ScriptVersao(n, true);
    }
}

TfDAC::~TfDAC() = default;
