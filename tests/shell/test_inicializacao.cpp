#include "core/global.h"
#include "core/ini.h"
#include "shell/inicializacao.h"
#include "shell/splash.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <gtest/gtest.h>
#include <memory>

TEST(Inicializacao, PastaVaziaGanhaPastasEPreferenciasEstaveis)
{
    const QString c = PastaTeste() + "vazia/";
    QDir().mkpath(c);
    QDir::setCurrent(c);
    QStringList criados;
    for (const QString& n : OrdemCriacao())
        if (n != "TfMain") RegistraCriacao(n, [&criados, n] { criados << n; });
    int verificacoes = 0;
    RegistraVerificacaoVersao([&] { ++verificacoes; });

    QWidget* principal = IniciaPrograma();
    ASSERT_NE(principal, nullptr);
    EXPECT_EQ(principal->windowTitle(), "LARIVESCO 14");
    EXPECT_EQ(criados, QStringList({"TfxDACManager", "TfxDAC", "TfDAC", "TfxReports", "TfReports",
                                    "TfzPreferences", "TfPreferences"}));
    EXPECT_EQ(verificacoes, 1);
    for (const char* p : {"Backup", "Database", "Help", "Perfis", "Reports", "Temp", "Work", "Workspace"})
        EXPECT_TRUE(QFileInfo(c + p).isDir()) << p;
    const QByteArray prefs = LeArquivo(c + "uxPreferences.ini");
    // The folders, then the release the main window records on its creation.
    EXPECT_EQ(ArquivoIni(c + "uxPreferences.ini").Chaves("Interface"),
              QStringList({"Work Folder", "Backup Folder", "Download Folder", "ProductVersion"}));

    // Checking for a new release can be turned off.
    GravaIni(c + "uxPreferences.ini", "Internet", "Verificar Versao", "0");
    const QByteArray comChave = LeArquivo(c + "uxPreferences.ini");
    IniciaPrograma();
    EXPECT_EQ(verificacoes, 1);
    EXPECT_EQ(LeArquivo(c + "uxPreferences.ini"), comChave);
    EXPECT_TRUE(comChave.startsWith(prefs));
    delete principal;
}

TEST(Inicializacao, SplashMostraVersao)
{
    TfSplash s;
    EXPECT_EQ(s.lbApplication->text(), "LARIVESCO 14");
    EXPECT_EQ(s.lbFileVersion->text(), QString::fromUtf8("Versão ") + AppFileVersion + " - " + AppReleaseDate);
    EXPECT_EQ(s.lbActionMessage->text(), "Preparando o aplicativo. Aguarde...");
}

TEST(Inicializacao, FalhaNaCriacaoEncerraSemMostrarAPrincipal)
{
    const QString c = PastaTeste() + "falha/";
    QDir().mkpath(c);
    QDir::setCurrent(c);
    RegistraVerificacaoVersao([] {});

    // A data module that cannot reach its database says so and asks the program
    // to end; creation goes on, but the main window is never shown.
    QStringList criados;
    for (const QString& n : OrdemCriacao())
        if (n != "TfMain") RegistraCriacao(n, [&criados, n] { criados << n; });
    RegistraCriacao("TfDAC", [&criados] { criados << "TfDAC"; TerminaAplicacao(); });
    EXPECT_EQ(IniciaPrograma(), nullptr);
    EXPECT_EQ(criados.size(), 7);
    EXPECT_EQ(JanelaPrincipal(), nullptr);
    LimpaTerminoSolicitado();

    // An error escaping a creation is shown, not a crash.
    RegistraCriacao("TfxDAC", [] { throw Exception("Falha ao abrir o banco de dados!"); });
    EXPECT_EQ(IniciaPrograma(), nullptr);
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Falha ao abrir o banco de dados!"});
    EXPECT_EQ(JanelaPrincipal(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "fSplash");
    LimpaTerminoSolicitado();
}

TEST(Inicializacao, PrimeiroInicioDizQueCriaOBancoComAmpulheta)
{
    const QString c = PastaTeste() + "nova/";
    QDir().mkpath(c);
    QDir::setCurrent(c);
    // The connection definitions the program ships: an embedded database file.
    GravaArquivo(PastaExecutavelTeste() + "anydac.ini", LeArquivo(PastaFontes() + "resources/anydac.ini"));
    RegistraVerificacaoVersao([] {});
    QString mensagem;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    for (const QString& n : OrdemCriacao())
        if (n != "TfMain") RegistraCriacao(n, [] {});
    // The connection is made (and a missing database file created) here.
    RegistraCriacao("TfxDAC", [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<TfSplash*>(w)) mensagem = s->lbActionMessage->text();
        if (QApplication::overrideCursor()) cursor = QApplication::overrideCursor()->shape();
    });
    std::unique_ptr<QWidget> principal(IniciaPrograma());
    EXPECT_EQ(mensagem, "Criando o banco de dados...");
    EXPECT_EQ(cursor, Qt::WaitCursor);
    EXPECT_TRUE(BancoAusenteNoInicio());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);   // back before the release offer

    // With the database file in place, the usual words.
    GravaArquivo(c + "Database/LARIVESCO.FDB", "x");
    principal.reset(IniciaPrograma());
    EXPECT_EQ(mensagem, "Preparando o aplicativo. Aguarde...");
    EXPECT_FALSE(BancoAusenteNoInicio());
    // A server database is never a file of ours to look for.
    QFile::remove(c + "Database/LARIVESCO.FDB");
    GravaIni(ArquivoAnydac, "Firebird", "ServerType", "Remote");
    principal.reset(IniciaPrograma());
    EXPECT_FALSE(BancoAusenteNoInicio());
}
