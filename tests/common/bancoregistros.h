#pragma once
#include "banconovo.h"
#include "core/base/datahora.h"
#include "core/dac/udac.h"
#include "testutil.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A copy of a new database with an employer in municipality 5 (São João, 24/06,
// is its holiday) and two employees: 10 earns 2.200,00 from 2023 and 2.640,00
// from 01/12/2024 for 44 weekly hours (hourly wage 10,00, then 12,00); 11 is the
// neighbour whose rows must never be read.
class BancoRegistros : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreparaBancoNovo();
        dac = std::make_unique<TfDAC>();
        ASSERT_TRUE(dac->ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
        Executa({
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO) values (1, 'Maria Souza', 'BA')",
            "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (1, 5)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
            "CARGA_HORARIA_SEMANAL, SITUACAO) values (10, 'Ana', 1, 1, '01.02.2023', 44, 'A')",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
            "CARGA_HORARIA_SEMANAL, SITUACAO) values (11, 'Bruno', 1, 1, '01.01.2020', 44, 'A')",
            "insert into ALTERACAO_SALARIAL values (10, '01.01.2023', 2023, 1, 2200)",
            "insert into ALTERACAO_SALARIAL values (10, '01.12.2024', 2024, 12, 2640)",
            "insert into ALTERACAO_SALARIAL values (11, '01.01.2020', 2020, 1, 4400)",
        });
    }

    void Executa(const QStringList& sqls)
    {
        dac->StartUpdateTransaction();
        for (const QString& s : sqls) dac->ComandoExecute(s, "Update");
        dac->CommitUpdateTransaction();
    }

    QString Le(const QString& sql) { return dac->ComandoSelect(sql, "Default"); }

    std::unique_ptr<TfDAC> dac;
};
