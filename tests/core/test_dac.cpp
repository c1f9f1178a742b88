/*
 * Smoke test of TfxDAC: creates a table, inserts a row and reads it back as text with Brazilian
 * decimal comma and date order, accents and euro sign intact.
 */
#include "bancoteste.h"
#include "core/global.h"
#include "core/uxdac.h"
#include "testutil.h"
#include <gtest/gtest.h>

TEST(Dac, Fumaca)
{
    PreparaBancoTeste();
    TfxDAC dac;
    ASSERT_TRUE(dac.ADConnection->Connected()) << SeamTeste().Mensagens().join("|").toStdString();
    dac.StartUpdateTransaction();
    dac.ComandoExecute("create table T (ID integer not null primary key, NOME varchar(40), VR numeric(15,2), DT date)", "Update");
    dac.CommitUpdateTransaction();
    // Firebird needs the table committed before rows can go in.
    dac.StartUpdateTransaction();
    dac.ComandoExecute("insert into T values (1, 'D''Ávila ção €', 1234.5, '15.03.2024')", "Update");
    dac.CommitUpdateTransaction();
    EXPECT_EQ(dac.ComandoSelectExt("select * from T", "Default"), "1;D'Ávila ção €;1234,5;15/03/2024");
}
