#include "app/janelasprograma.h"
#include "core/base/global.h"
#include "shell/janelas/uzform.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "posicaogravada.h"
#include "testutil.h"
#include "vidalaboral.h"
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void Processa()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

class PosicaoJanelas : public VidaLaboral {
protected:
    void SetUp() override
    {
        LeInformacoesVersao();
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Welcome", "N");
        RegistraJanelasPrograma();
    }
    void TearDown() override
    {
        DefineExibidorModal(nullptr);
        VidaLaboral::TearDown();
    }
};

} // namespace

// Every combination of saved placement keys, on windows opened from the side bar
// as the user does: two processing windows and a register. Each opens inside the
// main window (maximised when either key says so), takes the keyboard, and its
// close, by the menu bar's button when maximised, saves keys that agree and open
// it the same way again.
TEST_F(PosicaoJanelas, CadaCombinacaoDeChavesAbreUsavelEVoltaIgual)
{
    TfMain m;
    m.resize(1100, 720);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QApplication::setActiveWindow(&m);

    struct Opcao {
        const char* acao;
        const char* nome;
    };
    const Opcao janelas[] = {
        {"acProcessarRescisoes", "fProcessarRescisao"},
        {"acProcessarSalarios", "fProcessarSalario"},
        {"acCadastrarEmpregado", "fCadastrarEmpregado"},
    };
    struct Retangulo {
        const char* nome;
        int left, top, right, bottom;   // left -1: no key
    };
    // None, a proper one, one out of reach, one without area.
    const Retangulo retangulos[] = {
        {"nenhum", -1, 0, 0, 0},
        {"comum", 30, 20, 830, 620},
        {"fora da tela", 6000, 5000, 6800, 5600},
        {"vazio", 0, 0, 0, 0},
    };
    const char* estados[] = {"", "wsNormal", "wsMaximized"};
    const char* maximizadas[] = {"", "0", "1"};

    for (const Opcao& j : janelas)
        for (const Retangulo& r : retangulos)
            for (const char* estado : estados)
                for (const char* maximizada : maximizadas) {
                    SCOPED_TRACE(std::string(j.nome) + " " + r.nome + " WindowState=" + estado +
                                 " Maximized=" + maximizada);
                    const QString secao = QString::fromLatin1(j.nome) + QStringLiteral("FormState");
                    posicao::Grava(secao,
                                   r.left >= 0 ? std::optional(posicao::Lados{r.left, r.top, r.right, r.bottom})
                                               : std::nullopt,
                                   estado, maximizada);
                    const bool maximizadaEsperada = QLatin1String(maximizada) == QLatin1String("1") ||
                                                    QLatin1String(estado) == QLatin1String("wsMaximized");

                    QRect normal;
                    for (int vez = 0; vez < 2; ++vez) {
                        SCOPED_TRACE(vez == 0 ? "aberta" : "reaberta");
                        m.Acao(QLatin1String(j.acao))->trigger();
                        Processa();
                        QPointer<TfzForm> f = qobject_cast<TfzForm*>(Janela(QLatin1String(j.nome)));
                        ASSERT_TRUE(f);
                        QMdiSubWindow* sub = f->SubJanela();
                        ASSERT_TRUE(sub);

                        // Shown, with its tab, inside the main window.
                        EXPECT_TRUE(f->isVisible());
                        EXPECT_TRUE(sub->isVisible());
                        EXPECT_EQ(m.MainPageControl->tabData(m.MainPageControl->currentIndex()).toString(),
                                  QLatin1String(j.nome));
                        EXPECT_EQ(m.AreaMdi->activeSubWindow(), sub);
                        EXPECT_EQ(sub->isMaximized(), maximizadaEsperada);
                        const QRect area = m.AreaMdi->viewport()->rect();
                        // Maximised it fills the area (or more, where its controls
                        // need more room: the area scrolls).
                        if (maximizadaEsperada) EXPECT_TRUE(sub->geometry().contains(area));
                        else EXPECT_TRUE(area.contains(sub->geometry().topLeft()));
                        EXPECT_GT(f->width(), 100);
                        EXPECT_GT(f->height(), 100);

                        // Usable: the keyboard is in the window.
                        const QWidget* foco = QApplication::focusWidget();
                        EXPECT_TRUE(foco && f->isAncestorOf(foco))
                            << (foco ? foco->objectName().toStdString() : std::string("(nenhum)"));

                        if (vez == 1) EXPECT_EQ(f->RetanguloNormal(), normal);
                        normal = f->RetanguloNormal();
                        EXPECT_GT(normal.width(), 0);
                        EXPECT_GT(normal.height(), 0);

                        // A maximised window is closed by the close button the menu
                        // bar shows for it (its rightmost), any other by its frame.
                        QWidget* botoes = m.menuBar()->cornerWidget(Qt::TopRightCorner);
                        if (maximizadaEsperada) {
                            ASSERT_TRUE(botoes && botoes->isVisible());
                            QTest::mouseClick(botoes, Qt::LeftButton, {},
                                              QPoint(botoes->width() - 6, botoes->height() / 2));
                        } else {
                            sub->close();
                        }
                        Processa();
                        ASSERT_FALSE(f) << "a janela continua aberta";

                        posicao::Confere(secao, maximizadaEsperada, normal, true);
                    }
                }
}

// Windows opened from the side bar, maximised by the user and closed with Ctrl+F4
// (the keyboard in the window): each closes, and with "Manter posição" comes back
// maximised; restored, it has its own place and size back, not the whole area.
TEST_F(PosicaoJanelas, MaximizadaFechadaComCtrlF4VoltaMaximizadaComOProprioLugar)
{
    GravaIni(PastaTeste() + "uxPreferences.ini", "Interface", "Window Position", "NoPosition");
    TfMain m;
    m.resize(1100, 720);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QApplication::setActiveWindow(&m);
    const std::pair<const char*, const char*> janelas[] = {
        {"acProcessarRescisoes", "fProcessarRescisao"},
        {"acProcessarFerias", "fProcessarFerias"},
        {"acCadastrarEmpregado", "fCadastrarEmpregado"},
    };
    for (const auto& [acao, nome] : janelas) {
        SCOPED_TRACE(nome);
        m.Acao(QLatin1String(acao))->trigger();
        Processa();
        QMdiSubWindow* sub = m.SubJanela(Janela(QLatin1String(nome)));
        ASSERT_NE(sub, nullptr);
        if (sub->isMaximized()) sub->showNormal();
        sub->move(30, 20);
        Processa();
        const QRect proprio = sub->geometry();
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            sub->showMaximized();
            Processa();
            QPointer<QWidget> janela = Janela(QLatin1String(nome));
            QWidget* foco = QApplication::focusWidget();
            ASSERT_TRUE(foco && janela->isAncestorOf(foco));
            QTest::keyClick(foco, Qt::Key_F4, Qt::ControlModifier);
            Processa();
            ASSERT_FALSE(janela) << "a janela continua aberta";
            m.Acao(QLatin1String(acao))->trigger();
            Processa();
            sub = m.SubJanela(Janela(QLatin1String(nome)));
            ASSERT_NE(sub, nullptr);
            EXPECT_TRUE(sub->isMaximized());
            sub->showNormal();
            Processa();
            EXPECT_EQ(sub->geometry(), proprio);
        }
        Janela(QLatin1String(nome))->close();
        Processa();
    }
}
