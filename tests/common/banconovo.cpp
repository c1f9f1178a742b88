#include "banconovo.h"
#include "bancoteste.h"
#include "testutil.h"
#include "core/esquema/uversaobanco.h"
#include "core/dados/uxdac.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

QString ModeloBancoNovo()
{
    // The fix-ups are code: any rebuild of the core library may change what a new
    // database holds, so its build time is part of the key along with the scripts.
    const QFileInfo nucleo(PastaBuild() + QStringLiteral("core/liblv_core.a"));
    const QString chave = ScriptCriacaoBanco() + ScriptDadosIniciais() +
                          QString::number(nucleo.lastModified().toMSecsSinceEpoch()) + u'/' +
                          QString::number(nucleo.size());
    return ModeloBanco(QStringLiteral("novo"), chave, [](const QString& caminho) {
        // Earlier templates of this kind are of no further use.
        const QDir pasta = QFileInfo(caminho).dir();
        for (const QString& velho : pasta.entryList({QStringLiteral("novo-*.fdb")}, QDir::Files))
            QFile::remove(pasta.filePath(velho));
        GravaAnydacTeste(caminho);
        VerificaVersaoBanco();
    });
}

QString PreparaBancoNovo(const QString& destino)
{
    // An idle attachment kept for reuse would still see the file this replaces.
    FinalizaConexoesLivres();
    return PreparaBancoTeste(ModeloBancoNovo(), destino);
}
