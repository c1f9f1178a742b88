#pragma once
#include "banconovo.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "testutil.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A copy of a new database with one product data module on it, and a way to
// commit rows into it.
class BancoCopiado : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreparaBancoNovo();
        dac = std::make_unique<TfDAC>();
        ASSERT_TRUE(dac->ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
    }

    void Executa(const QStringList& sqls)
    {
        dac->StartUpdateTransaction();
        for (const QString& s : sqls) dac->ComandoExecute(s, "Update");
        dac->CommitUpdateTransaction();
    }

    std::unique_ptr<TfDAC> dac;
};

inline TDateTime D(const char* texto) { return StrToDate(QString::fromLatin1(texto)); }
