#include "core/base/global.h"
#include "core/base/ini.h"
#include "shell/principal/umain.h"
#include "testutil.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {
QString PastaCapturas()
{
    const QString pasta = PastaBuild() + QStringLiteral("screenshots/");
    QDir().mkpath(pasta);
    return pasta;
}
} // namespace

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

    const QString arquivo = PastaCapturas() + QStringLiteral("janela_principal.png");
    ASSERT_TRUE(m.grab().save(arquivo));
    EXPECT_GT(QFileInfo(arquivo).size(), 0);
}

TEST(CapturaPrincipal, TresJanelasEmCascata)
{
    LeInformacoesVersao();
    InicializaPastas();
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    TfMain m;
    m.resize(1100, 700);
    m.show();
    m.Acao("acCadastrarEmpregador")->trigger();
    m.Acao("acInformacoes")->trigger();
    m.Acao("acProcessarSalarios")->trigger();
    m.Acao("WindowCascade1")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(m.AreaMdi->subWindowList().size(), 3);

    const QString arquivo = PastaCapturas() + QStringLiteral("janelas_cascata.png");
    ASSERT_TRUE(m.grab().save(arquivo));
    EXPECT_GT(QFileInfo(arquivo).size(), 0);
}

TEST(CapturaPrincipal, AvisoDoPrimeiroInicio)
{
    LeInformacoesVersao();
    InicializaPastas();
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
    TfMain m;
    m.resize(1100, 700);
    QImage tela;
    DefineBancoNovo([] { return true; });
    DefineVerificacaoBanco([&] {
        // The main window as it stands behind the notice, with the notice on top.
        tela = m.grab().toImage();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("fAguarde") && w->isVisible()) {
                QPainter p(&tela);
                p.drawPixmap(QPoint((tela.width() - w->width()) / 2, (tela.height() - w->height()) / 2), w->grab());
            }
    });
    m.show();
    DefineBancoNovo(nullptr);
    DefineVerificacaoBanco(nullptr);
    ASSERT_FALSE(tela.isNull());

    const QString arquivo = PastaCapturas() + QStringLiteral("aviso_primeiro_inicio.png");
    ASSERT_TRUE(tela.save(arquivo));
    EXPECT_GT(QFileInfo(arquivo).size(), 0);
}
