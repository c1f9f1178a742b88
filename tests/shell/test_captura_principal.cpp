#include "core/global.h"
#include "shell/umain.h"
#include "testutil.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTabBar>
#include <gtest/gtest.h>

TEST(CapturaPrincipal, JanelaPrincipalComAbasEBemVindo)
{
    LeInformacoesVersao();
    InicializaPastas();
    TfMain m;
    m.resize(1100, 700);
    m.show();
    m.FormActivate();
    m.Acao("acCadastrarEmpregado")->trigger();
    m.Acao("acProcessarDecimo")->trigger();
    m.Acao("acWelcome")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(m.MainPageControl->count(), 2);

    const QString pasta = PastaBuild() + QStringLiteral("screenshots/");
    QDir().mkpath(pasta);
    const QString arquivo = pasta + QStringLiteral("janela_principal.png");
    ASSERT_TRUE(m.grab().save(arquivo));
    EXPECT_GT(QFileInfo(arquivo).size(), 0);
}
