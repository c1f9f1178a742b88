#include "testutil.h"
#include <QProcess>
#include <gtest/gtest.h>

namespace {

bool Configura(const QStringList& argumentos, QString& saida)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("cmake"), argumentos);
    const bool ok = p.waitForFinished(240000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    saida = QString::fromLocal8Bit(p.readAll());
    return ok;
}

} // namespace

TEST(Construcao, ReconfigurarNaoSobrescreveOAnydacEditado)
{
    // A build folder of the test's own: the first configure puts the definitions
    // there; a workstation set up for a server keeps its own after a re-configure.
    const QString build = PastaTeste() + "build";
    QString saida;
    ASSERT_TRUE(Configura({"-S", PastaFontes(), "-B", build, "-G", "Ninja"}, saida)) << saida.toStdString();
    EXPECT_EQ(LeArquivo(build + "/anydac.ini"), LeArquivo(PastaFontes() + "resources/anydac.ini"));

    const QByteArray servidor = "[Firebird]\nConnectionName=LARIVESCO\nServerType=\nPort=3050\n\n"
                                "[LARIVESCO]\nDatabase=/srv/firebird/LARIVESCO.FDB\nServer=servidor.local\n";
    GravaArquivo(build + "/anydac.ini", servidor);
    ASSERT_TRUE(Configura({build}, saida)) << saida.toStdString();
    EXPECT_EQ(LeArquivo(build + "/anydac.ini"), servidor);
}
