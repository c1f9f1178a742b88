/*
 * Fills a new test database with one employer, the requested employees and the caller's own rows,
 * all in a single transaction.
 */
#include "bancocalculos.h"
#include "banconovo.h"
#include "core/dac/udac.h"

void PreparaBancoCalculos(const QStringList& linhas, const QList<int>& matriculas)
{
    PreparaBancoNovo();
    TfDAC dac;
    dac.StartUpdateTransaction();
    dac.ComandoExecute(QStringLiteral("insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'Empregador')"),
                       QStringLiteral("Update"));
    for (const int m : matriculas)
        dac.ComandoExecute(QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) "
                                          "values (%1, 'Empregado %1', 1, 1)")
                               .arg(m),
                           QStringLiteral("Update"));
    // Run last, so the caller's statements can refer to employer 1 and the employees inserted
    // above.
    for (const QString& l : linhas) dac.ComandoExecute(l, QStringLiteral("Update"));
    dac.CommitUpdateTransaction();
}
