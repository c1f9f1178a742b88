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
    // Kept relative to the working folder, which a copy or a move then takes along.
    LeIni(ArquivoUxPreferences, "Interface", "Work Folder", v, "");
    EXPECT_EQ(v, "Work/");
    LeIni(ArquivoUxPreferences, "Interface", "Download Folder", v, "");
    EXPECT_EQ(v, "Temp/");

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
    EXPECT_EQ(v, "Backup/");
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

// A folder setting inside the working folder is kept relative to it, and one that
// points into another working folder of the program (this one's copy, or where it
// stood before a move) is read as the same place in this one; any other folder is
// the user's and stays as it is.
TEST(Pastas, PastasDasPreferenciasRelativasAPastaDeTrabalho)
{
    const QString c = PastaTeste() + "w7/", velha = PastaTeste() + "velha/";
    GravaArquivo(velha + "uxPreferences.ini", "[Interface]\n");
    EmPasta(c);
    InicializaPastas();
    struct Caso {
        const char* work;       // the "Work Folder" stored; "%v" is the copied folder
        const char* download;   // the "Download Folder" stored beside it
        QString lida;           // the folder the setting names
    };
    const Caso casos[] = {
        // Written by this program: relative.
        {"Work/", "Temp/", c + "Work/"},
        {"Work/Documentos", "Temp/", c + "Work/Documentos/"},
        // A copy: the folder it was copied from is a working folder still.
        {"%vWork/", "%vTemp/", c + "Work/"},
        {"%vWork/Documentos/", "Temp/", c + "Work/Documentos/"},
        // A move: the folder is gone, its settings say where it stood.
        {"/sumida/Work/", "/sumida/Temp/", c + "Work/"},
        {"C:\\Larivesco\\Work\\", "C:\\Larivesco\\Temp\\", c + "Work/"},
        // The user's own folders, present or not.
        {"/dados/trabalho/", "Temp/", "/dados/trabalho/"},
        {"/trabalho/Work/", "Temp/", "/trabalho/Work/"},
        {"", "Temp/", PastaWork},
    };
    for (const Caso& k : casos) {
        const QString work = QString::fromUtf8(k.work).replace("%v", velha);
        SCOPED_TRACE(work.toStdString());
        GravaIni(ArquivoUxPreferences, "Interface", "Work Folder", work);
        GravaIni(ArquivoUxPreferences, "Interface", "Download Folder", QString::fromUtf8(k.download).replace("%v", velha));
        EXPECT_EQ(LePastaPreferencia("Work Folder", PastaWork), k.lida);
    }
    // A moved folder's other settings are read as this one's too.
    GravaIni(ArquivoUxPreferences, "Interface", "Work Folder", "/sumida/Work/");
    GravaIni(ArquivoUxPreferences, "Interface", "Download Folder", "/sumida/Temp/");
    GravaIni(ArquivoUxPreferences, "Interface", "Backup Folder", "/sumida/Backup/");
    EXPECT_EQ(LePastaPreferencia("Download Folder", PastaTemp), c + "Temp/");
    EXPECT_EQ(LePastaPreferencia("Backup Folder", PastaBackup), c + "Backup/");

    // Stored: relative inside the working folder, whole outside it.
    EXPECT_EQ(PastaParaPreferencia(c + "Work/"), "Work/");
    EXPECT_EQ(PastaParaPreferencia(c + "Work/Documentos"), "Work/Documentos/");
    EXPECT_EQ(PastaParaPreferencia("/dados/trabalho/"), "/dados/trabalho/");
    EXPECT_EQ(PastaParaPreferencia(""), "");
}
