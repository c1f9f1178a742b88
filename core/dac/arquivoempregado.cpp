#include "core/dac/arquivoempregado.h"
#include "core/base/textos.h"
#include "core/dac/udac_interno.h"
#include "core/dados/dataset.h"
#include "core/dados/uxdac.h"
#include <QHash>
#include <QMutex>
#include <QSet>

namespace {

const QString kDefault = QStringLiteral("Default");

// The registered employees' tokens, read again only when the registrations and
// names change: a run names hundreds of documents, and compacting every name
// for each of them made the run's time grow with the square of its employees.
struct TokensEmpregados {
    QString assinatura;
    QHash<QString, QSet<QString>> matriculas;   // lower-case token -> registrations
};

QString Assinatura(TfxDAC& dac)
{
    // Each row's hash kept to 32 bits, so that the sum of any register fits.
    const auto q = dac.GetSelectDataSet(
        QStringLiteral(" select count(*), coalesce(sum(bin_and(hash(MATRICULA || '|' || coalesce(NOME, '')), "
                       "4294967295)), 0)   from EMPREGADO "),
        kDefault);
    return q->Fields(0)->AsString() + u'/' + q->Fields(1)->AsString();
}

} // namespace

QString NomeArquivoEmpregado(TfxDAC& dac, const QString& matricula, const QString& nome)
{
    const QString token = CompactaNome(nome);
    QString chave;
    if (token.isEmpty() || !udac::Chave(matricula, chave)) return token;

    static QMutex guarda;
    static TokensEmpregados tokens;
    const QString assinatura = Assinatura(dac);
    QMutexLocker trava(&guarda);
    if (assinatura != tokens.assinatura) {
        TokensEmpregados lidos;
        const auto q = dac.GetSelectDataSet(QStringLiteral(" select MATRICULA, NOME   from EMPREGADO "), kDefault);
        for (q->First(); !q->Eof(); q->Next())
            lidos.matriculas[CompactaNome(q->Fields(1)->AsString()).toLower()].insert(q->Fields(0)->AsString());
        lidos.assinatura = assinatura;
        tokens = std::move(lidos);
    }
    const QSet<QString> mesmos = tokens.matriculas.value(token.toLower());
    for (const QString& outra : mesmos)
        if (outra != chave) return token + u'_' + chave;
    return token;
}
