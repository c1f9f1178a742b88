/*
 * Turns a fixed list of SQL statements into a template database, then sets up the test's database
 * from it; LeBanco reads values back afterwards.
 */
#include "bancodemo.h"
#include "bancoteste.h"
#include "core/dados/uxdac.h"

namespace {
// Order matters: DEMO's row 2 must exist before the DEPENDENTE row (1, 2) can reference it. The
// inserts name no columns, so a column added to a table needs a value in each of its rows here.
const char* const kScript[] = {
    "create table DEMO (CODIGO integer not null, NOME varchar(20), SALARIO numeric(15,2), ADMISSAO date,"
    " CPF varchar(14), constraint PK_DEMO primary key (CODIGO))",
    "insert into DEMO values (1, 'Ana Souza', 1500.50, '10.01.2023', null)",
    "insert into DEMO values (2, 'Bruno Lima', 2300.00, '05.03.2024', null)",
    "insert into DEMO values (3, 'O''Neil Costa', 1800.00, '20.07.2022', null)",
    "insert into DEMO values (4, 'Carla Dias', 1200.00, '05.03.2024', null)",
    "create table DEPENDENTE (ID integer not null, CODIGO integer not null,"
    " constraint PK_DEPENDENTE primary key (ID),"
    " constraint FK_DEPENDENTE_DEMO foreign key (CODIGO) references DEMO (CODIGO))",
    "insert into DEPENDENTE values (1, 2)",
    "create table FOLHA (ANO integer not null, MES varchar(10), MES_REFERENCIA integer not null,"
    " VALOR numeric(15,2), constraint PK_FOLHA primary key (ANO, MES_REFERENCIA))",
    "insert into FOLHA values (2024, 'janeiro', 1, 10)",
    "insert into FOLHA values (2024, 'fevereiro', 2, 20)",
    "insert into FOLHA values (2023, 'março', 3, 30)",
};
}

void PreparaBancoDemo()
{
    // The key is the script's whole text, so editing any statement changes it.
    QString chave;
    for (const char* s : kScript) chave += QString::fromUtf8(s) + u'\n';
    const QString modelo = ModeloBanco(QStringLiteral("demo-registro"), chave, [](const QString& caminho) {
        GravaAnydacTeste(caminho);
        TfxDAC dac;
        for (const char* s : kScript) {
            // Each statement commits alone, so a created table is in place before the inserts and
            // the foreign key that use it.
            dac.StartUpdateTransaction();
            dac.ComandoExecute(QString::fromUtf8(s), QStringLiteral("Update"));
            dac.CommitUpdateTransaction();
        }
    });
    PreparaBancoTeste(modelo);
}

QString LeBanco(const QString& sql)
{
    TfxDAC dac;
    return dac.ComandoSelect(sql, QStringLiteral("Default"));
}
