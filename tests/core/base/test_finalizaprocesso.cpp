#include "core/base/global.h"
#include "testutil.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The helper under a name no other test process uses, this one's or another run's
// on the same machine: ending "every copy" never reaches theirs.
QString CopiaDoAjudante(const QString& pasta, const QString& nome)
{
    const QString copia = PastaTeste() + pasta + u'/' + nome + u'-' + QString::number(getpid());
    QDir().mkpath(PastaTeste() + pasta);
    if (!QFile::copy(LV_FP_AJUDANTE, copia)) ADD_FAILURE() << "no copy of the helper";
    return copia;
}

} // namespace

TEST(FinalizaProcesso, EncerraAsCopiasEPorUltimoASiMesmo)
{
    const QString ajudante = CopiaDoAjudante("c", "fp-copias");
    QProcess a, b, outro;
    a.start(ajudante, {"dorme"});
    b.start(ajudante, {"dorme"});
    outro.start("sleep", {"60"});
    ASSERT_TRUE(a.waitForStarted());
    ASSERT_TRUE(b.waitForStarted());
    ASSERT_TRUE(outro.waitForStarted());

    QProcess finaliza;
    finaliza.start(ajudante, {"finaliza"});
    ASSERT_TRUE(finaliza.waitForFinished(10000));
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

    EXPECT_FALSE(FinalizaProcesso("outro-programa-fp"));
    EXPECT_FALSE(FinalizaProcesso(copia));
    EXPECT_FALSE(outro.waitForFinished(300));
    EXPECT_EQ(outro.state(), QProcess::Running);
    outro.kill();
    outro.waitForFinished();
}

TEST(FinalizaProcesso, CopiaCujoArquivoFoiSubstituidoTambemEEncerrada)
{
    // Copies under a name of their own, their files gone while they run.
    const QString dorme = CopiaDoAjudante("a", "fp-substituida");
    const QString finaliza = CopiaDoAjudante("b", "fp-substituida");
    QProcess a, fim;
    a.start(dorme, {"dorme"});
    ASSERT_TRUE(a.waitForStarted());
    ASSERT_TRUE(QFile::remove(dorme));

    fim.start(finaliza, {"apaga-e-finaliza"});
    ASSERT_TRUE(fim.waitForFinished(10000));
    EXPECT_FALSE(QFile::exists(finaliza));
    EXPECT_EQ(fim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(fim.exitCode(), 0);
    EXPECT_TRUE(a.waitForFinished(5000));
    EXPECT_NE(a.exitCode(), 2);
}

TEST(Versao, ProgramaCujoArquivoFoiSubstituidoLeSeusValores)
{
    const QString copia = PastaTeste() + "v/fp-versao";
    QDir().mkpath(QFileInfo(copia).path());
    ASSERT_TRUE(QFile::copy(LV_FP_AJUDANTE, copia));
    QProcess p;
    p.start(copia, {"apaga-e-le-versao"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_FALSE(QFile::exists(copia));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), "LARIVESCO 14");
}
