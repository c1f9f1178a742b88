#include "testutil.h"
#include "core/base/datahora.h"
#include "core/base/global.h"
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>

void DefineAmbienteTeste(plat::SeamRoteirizada* seam, const QString& pasta);

namespace {
// A fresh scripted seam for every test, so answers never leak between tests.
class AmbientePorTeste : public ::testing::EmptyTestEventListener {
public:
    explicit AmbientePorTeste(const QString& pasta) : prvPasta(pasta) {}
    void OnTestStart(const ::testing::TestInfo&) override
    {
        // A folder of its own per test, also when one process runs several tests.
        const QString pasta = prvPasta + QStringLiteral("t%1/").arg(++prvContador);
        QDir().mkpath(pasta + QStringLiteral("bin"));
        QDir::setCurrent(pasta);
        SubstituiPastaExecutavel(pasta + QStringLiteral("bin/"));
        prvSeam = std::make_unique<plat::SeamRoteirizada>();
        plat::DefineSeam(prvSeam.get());
        DefineAmbienteTeste(prvSeam.get(), pasta);
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // A "today" a test fixed never reaches the next one.
        DefineDataAtual(0);
        plat::DefineSeam(nullptr);
        DefineAmbienteTeste(nullptr, prvPasta);
        prvSeam.reset();
    }
private:
    QString prvPasta;
    int prvContador = 0;
    std::unique_ptr<plat::SeamRoteirizada> prvSeam;
};
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    FabricaAplicacao fabrica = FabricaAplicacaoTeste();
    std::unique_ptr<QApplication> app(fabrica ? fabrica(argc, argv) : new QApplication(argc, argv));
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/lvtest-XXXXXX"));
    if (qEnvironmentVariableIsSet("LV_KEEP_TEST_DIR")) tmp.setAutoRemove(false);
    const QString pasta = tmp.path() + u'/';
    ::testing::UnitTest::GetInstance()->listeners().Append(new AmbientePorTeste(pasta));
    return RUN_ALL_TESTS();
}
