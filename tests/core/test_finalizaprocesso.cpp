/*
 * Tests FinalizaProcesso with real processes: copies of the helper program must end, the caller
 * included, while processes of other programs keep running.
 */
#include "core/global.h"
#include "testutil.h"
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

TEST(FinalizaProcesso, EncerraAsCopiasEPorUltimoASiMesmo)
{
    QProcess a, b, outro;
    a.start(LV_FP_AJUDANTE, {"dorme"});
    b.start(LV_FP_AJUDANTE, {"dorme"});
    outro.start("sleep", {"60"});
    ASSERT_TRUE(a.waitForStarted());
    ASSERT_TRUE(b.waitForStarted());
    ASSERT_TRUE(outro.waitForStarted());

    QProcess finaliza;
    finaliza.start(LV_FP_AJUDANTE, {"finaliza"});
    ASSERT_TRUE(finaliza.waitForFinished(10000));
    // The caller runs the same executable as the copies it ends, yet it must leave by a normal
    // exit with code 0 and not be killed by a signal.
    EXPECT_EQ(finaliza.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(finaliza.exitCode(), 0);

    EXPECT_TRUE(a.waitForFinished(5000));
    EXPECT_TRUE(b.waitForFinished(5000));
    EXPECT_NE(a.exitCode(), 2);
    // Another program's process is never touched.
    EXPECT_EQ(outro.state(), QProcess::Running);
    outro.kill();
    outro.waitForFinished();
}

TEST(FinalizaProcesso, SemCorrespondenciaDevolveFalso)
{
    EXPECT_FALSE(FinalizaProcesso("programa-que-nao-existe-xyz"));
}

TEST(FinalizaProcesso, OutroProgramaNuncaEEncerrado)
{
    // A copy of another program under a name of its own, so nothing else is at risk.
    const QString copia = PastaTeste() + "outro-programa-fp";
    ASSERT_TRUE(QFile::copy("/bin/sleep", copia));
    QFile::setPermissions(copia, QFile::permissions(copia) | QFile::ExeOwner);
    QProcess outro;
    outro.start(copia, {"60"});
    ASSERT_TRUE(outro.waitForStarted());

    // Neither the bare name nor the full path may match, as the running test is a different
    // program.
    EXPECT_FALSE(FinalizaProcesso("outro-programa-fp"));
    EXPECT_FALSE(FinalizaProcesso(copia));
    // Waiting 300 ms gives a wrongly sent signal time to act; false means the process was still
    // running.
    EXPECT_FALSE(outro.waitForFinished(300));
    EXPECT_EQ(outro.state(), QProcess::Running);
    outro.kill();
    outro.waitForFinished();
}
