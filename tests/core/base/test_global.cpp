#include "core/base/global.h"
#include "core/base/ini.h"
#include "testutil.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
void EmPasta(const QString& pasta)
{
    QDir().mkpath(pasta);
    QDir::setCurrent(pasta);
}
}

TEST(Pastas, CriaAsOitoEGravaSoChavesQueFaltam)
{
    EmPasta(PastaTeste() + "w1");
    InicializaPastas();
    const QString c = PastaTeste() + "w1/";
    EXPECT_EQ(PastaCorrente, c);
    EXPECT_EQ(PastaExecutavel, PastaExecutavelTeste());
    for (const char* p : {"Backup", "Database", "Help", "Perfis", "Reports", "Temp", "Work", "Workspace"})
        EXPECT_TRUE(QFileInfo(c + p).isDir()) << p;
    EXPECT_EQ(PastaWork, c + "Work/");
    EXPECT_EQ(ArquivoUxPreferences, c + "uxPreferences.ini");
    QString v;
    LeIni(ArquivoUxPreferences, "Interface", "Work Folder", v, "");
    EXPECT_EQ(v, c + "Work/");
    LeIni(ArquivoUxPreferences, "Interface", "Download Folder", v, "");
    EXPECT_EQ(v, c + "Temp/");

    const QByteArray antes = LeArquivo(ArquivoUxPreferences);
    InicializaPastas();
    EXPECT_EQ(LeArquivo(ArquivoUxPreferences), antes);
}

TEST(Pastas, PastaQueNaoPodeSerGravadaEDitaUmaVez)
{
    // A file where the Work folder should be: documents would go nowhere.
    const QString c = PastaTeste() + "w9/";
    GravaArquivo(c + "Work", "um arquivo no lugar da pasta");
    EmPasta(c);
    InicializaPastas();
    const QStringList m = SeamTeste().Mensagens();
    ASSERT_EQ(m.size(), 1) << m.join("|").toStdString();
    EXPECT_TRUE(m[0].startsWith("Estas pastas de trabalho não puderam ser criadas ou não aceitam gravação:\r\n" + c +
                                "Work\r\n\r\n"))
        << m[0].toStdString();
    EXPECT_TRUE(QFileInfo(c + "Temp").isDir());
    EXPECT_EQ(QDir(c).entryList({".gravacao-*"}, QDir::Files | QDir::Hidden), QStringList());

    SeamTeste().chamadas.clear();
    QFile::remove(c + "Work");
    InicializaPastas();
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList());
}

TEST(Pastas, ChaveVaziaExistenteFicaVazia)
{
    const QString c = PastaTeste() + "w2/";
    GravaArquivo(c + "uxPreferences.ini", "[Interface]\nWork Folder=\n");
    EmPasta(c);
    InicializaPastas();
    QString v = "x";
    LeIni(c + "uxPreferences.ini", "Interface", "Work Folder", v, "?");
    EXPECT_EQ(v, "");
    LeIni(c + "uxPreferences.ini", "Interface", "Backup Folder", v, "?");
    EXPECT_EQ(v, c + "Backup/");
}

TEST(Pastas, RegraDaPastaBin)
{
    struct Caso { const char* sub; const char* backup; const char* database; };
    const Caso casos[] = {
        {"Prog/Bin/", "Prog/Backup/", "Prog/Database/"},
        {"Binarios/", "Binarios/Backup/", "Binarios/Database/"},
        {"x/Bin2/", "x/Bin2/Backup/", "x/Bin2/Database/"},
    };
    for (const auto& cs : casos) {
        EmPasta(PastaTeste() + cs.sub);
        InicializaPastas();
        EXPECT_EQ(PastaBackup, PastaTeste() + cs.backup) << cs.sub;
        EXPECT_EQ(PastaDatabase, PastaTeste() + cs.database) << cs.sub;
        EXPECT_EQ(PastaWork, PastaTeste() + cs.sub + "Work/");
    }
}

TEST(Pastas, ChavesDoAnydac)
{
    GravaArquivo(PastaExecutavelTeste() + "anydac.ini",
                 "[Firebird]\nReports=/srv/rel\nDlls=/opt/dlls\nHelp=/srv/ajuda\n");
    EmPasta(PastaTeste() + "w3");
    LeInformacoesVersao();
    InicializaPastas();
    EXPECT_EQ(PastaReports, "/srv/rel/");
    EXPECT_EQ(PastaDlls, "/opt/dlls/");
    // Not the Pro edition: the shared help folder is not used.
    EXPECT_EQ(PastaHelp, PastaTeste() + "w3/Help/");
}

TEST(Pastas, EdicaoProCopiaAjudaCompartilhada)
{
    const QString compart = PastaTeste() + "ajuda/";
    GravaArquivo(compart + "Larivesco.chm", "chm novo");
    GravaArquivo(compart + "Larivesco.pdf", "pdf igual");
    GravaArquivo(PastaExecutavelTeste() + "anydac.ini", QByteArray("[Firebird]\nHelp=") + compart.toUtf8() + "\n");
    const QString c = PastaTeste() + "w4/";
    GravaArquivo(c + "Help/Larivesco.chm", "chm velho e maior");
    GravaArquivo(c + "Help/Larivesco.pdf", "pdf IGUAL");
    EmPasta(c);
    AppFileDescription = "Larivesco14Pro";
    InicializaPastas();
    EXPECT_EQ(LeArquivo(c + "Help/Larivesco.chm"), QByteArray("chm novo"));
    EXPECT_EQ(LeArquivo(c + "Help/Larivesco.pdf"), QByteArray("pdf IGUAL"));  // same size: kept
    EXPECT_EQ(PastaHelp, compart);
}

TEST(Pastas, CopiaDeAjudaDeixadaPelaMetadeNaoImpedeAtualizar)
{
    const QString compart = PastaTeste() + "ajuda2/";
    GravaArquivo(compart + "Larivesco.pdf", "pdf novo");
    GravaArquivo(PastaExecutavelTeste() + "anydac.ini", QByteArray("[Firebird]\nHelp=") + compart.toUtf8() + "\n");
    const QString c = PastaTeste() + "w6/";
    GravaArquivo(c + "Help/Larivesco.pdf", "pdf antigo e maior");
    GravaArquivo(c + "Help/Larivesco.pdf.new", "pdf");
    EmPasta(c);
    AppFileDescription = "Larivesco14Pro";
    InicializaPastas();
    EXPECT_EQ(LeArquivo(c + "Help/Larivesco.pdf"), QByteArray("pdf novo"));
    EXPECT_FALSE(QFile::exists(c + "Help/Larivesco.pdf.new"));
    AppFileDescription.clear();
}

TEST(Versao, ValoresDoProprioExecutavel)
{
    LeInformacoesVersao();
    EXPECT_EQ(AppFileDescription, "Larivesco14");
    EXPECT_EQ(AppProductVersion, "222.0");
    EXPECT_EQ(AppProductName, "LARIVESCO 14");
    EXPECT_FALSE(AppReleaseDate.isEmpty());
    TbsFileVersion fv;
    EXPECT_TRUE(fv.GetFileVersionEx());
    EXPECT_EQ(fv.Major, 14);
    EXPECT_EQ(fv.GetValue("", "NaoExiste"), "");
    EXPECT_EQ(fv.GetValue("/bin/sh", "ProductName"), "");
    EXPECT_FALSE(fv.GetFileVersionEx("/bin/sh"));
    // Each single reader stores what it read.
    EXPECT_EQ(fv.GetProductName("/bin/sh"), "");
    EXPECT_EQ(fv.ProductName, "");
    EXPECT_EQ(fv.GetProductName(), "LARIVESCO 14");
    EXPECT_EQ(fv.ProductName, "LARIVESCO 14");
    EXPECT_EQ(fv.GetFileDescription(), "Larivesco14");
}

TEST(Preferencias, LePreferenciaLeSempreDoArquivo)
{
    EmPasta(PastaTeste() + "w5");
    InicializaPastas();
    EXPECT_EQ(LePreferencia("Operacional", "X"), "");
    GravaIni(ArquivoUxPreferences, "Operacional", "X", "1");
    EXPECT_EQ(LePreferencia("operacional", "x"), "1");
}
