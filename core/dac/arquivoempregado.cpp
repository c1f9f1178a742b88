#include "core/dac/arquivoempregado.h"
#include "core/base/textos.h"
#include "core/dac/udac_interno.h"
#include "core/dados/dataset.h"
#include "core/dados/uxdac.h"

QString NomeArquivoEmpregado(TfxDAC& dac, const QString& matricula, const QString& nome)
{
    const QString token = CompactaNome(nome);
    QString chave;
    if (token.isEmpty() || !udac::Chave(matricula, chave)) return token;
    const auto q = dac.GetSelectDataSet(QStringLiteral(" select NOME from EMPREGADO  where MATRICULA <> ") + chave,
                                        QStringLiteral("Default"));
    for (q->First(); !q->Eof(); q->Next())
        if (CompactaNome(q->Fields(0)->AsString()).compare(token, Qt::CaseInsensitive) == 0)
            return token + u'_' + chave;
    return token;
}
