/*
 * Drives the backup/restore window through its buttons and checks what that leaves behind: the
 * keys of one ini section in the test folder, the process calls and messages recorded by the test
 * seam, and whether the window is still open. The window tests share a path: settings are put on
 * disk first, the fixture opens the window, a click runs it, and the keys are read back. Settings
 * come before opening so that they are in place whenever the window reads them. The last test
 * opens no window and asks only for the tool's path.
 */
#include "core/base/global.h"
#include "core/base/ini.h"
#include "shell/dialogos/backuprestore.h"
#include "testutil.h"
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

class BackupRestore : public ::testing::Test {
protected:
    void SetUp() override
    {
        LeInformacoesVersao();
        InicializaPastas();
    }
    static QString Arquivo() { return PastaTeste() + "BackupRestore.ini"; }
    static QString Le(const QString& chave)
    {
        QString v;
        // The default tells a missing key from one written empty: the first reads "<ausente>", the
        // second "".
        LeIni(Arquivo(), "Backup Restore", chave, v, "<ausente>");
        return v;
    }
    std::unique_ptr<TfBackupRestore> Abre()
    {
        std::unique_ptr<TfBackupRestore> d(TfzForm::Cria<TfBackupRestore>());
        // Without this the isVisible() checks would mean nothing, as a child of a window not shown
        // is never visible.
        d->show();
        return d;
    }
};

} // namespace

TEST_F(BackupRestore, SemParametrosGravaOsPadroesNaOrdem)
{
    auto d = Abre();
    EXPECT_EQ(d->windowTitle(), "Backup/Restore");
    EXPECT_EQ(d->HelpContext, 550);
    EXPECT_FALSE(d->RzToolBar->isVisible());
    EXPECT_TRUE(d->rbBackup->isChecked());
    EXPECT_EQ(d->RzMemo->toPlainText().split('\n'),
              QStringList({"O botão [Executar] irá carregar a ferramenta \"Firebird BackupRestore\".", "",
                           "A ferramenta também poderá ser executada de forma independente pelo ícone",
                           "\"" + AppProductName + " BackupRestore\" disponibilizado na área de trabalho", "",
                           "Importante!", "Tecle F1 para receber mais informações."}));

    d->btnExecutar->click();
    // List equality also fixes the order of the keys and fails on an extra one.
    EXPECT_EQ(ArquivoIni(Arquivo()).Chaves("Backup Restore"),
              QStringList({"VendorLib", "Action", "Application", "ProductName", "DatabaseBackup", "FolderBackup",
                           "FolderRestore", "DatabaseRestore"}));
    EXPECT_EQ(Le("VendorLib"), VendorLibFirebird);
    EXPECT_EQ(Le("Action"), "Backup");
    EXPECT_EQ(Le("Application"), QCoreApplication::applicationFilePath());
    EXPECT_EQ(Le("ProductName"), AppProductName);
    // With no connection configured, the database falls back to LARIVESCO.FDB in the database
    // folder.
    EXPECT_EQ(Le("DatabaseBackup"), PastaDatabase + "LARIVESCO.FDB");
    EXPECT_EQ(Le("FolderBackup"), PastaBackup);
    EXPECT_EQ(Le("FolderRestore"), PastaBackup);
    EXPECT_EQ(Le("DatabaseRestore"), "");
    // Must be an ASSERT: the next check takes the last recorded call, which needs one to exist.
    ASSERT_EQ(SeamTeste().Contagem("processo"), 1);
    // The tool under this system's name: none is there, and that is the one named.
    EXPECT_EQ(SeamTeste().chamadas.back().texto, PastaTeste() + "BackupRestore");
    EXPECT_TRUE(d->isVisible());
}

TEST_F(BackupRestore, RestoreComBaseDaConexaoEParametrosLidos)
{
    // ConnectionName gives the section to look in, so "Larivesco" leads to /dados/EMPRESA.FDB
    // below.
    GravaIni(ArquivoAnydac, "Firebird", "ConnectionName", "Larivesco");
    GravaIni(ArquivoAnydac, "Larivesco", "Database", "/dados/EMPRESA.FDB");
    GravaIni(Arquivo(), "Backup Restore", "FolderRestore", "/copias/");
    GravaIni(Arquivo(), "Backup Restore", "DatabaseRestore", "/dados/RESTAURADA.FDB");
    GravaArquivo(PastaTeste() + "BackupRestore", "");   // a tool built for this system
    auto d = Abre();
    d->rbRestore->click();
    d->btnExecutar->click();
    // A second click launches the tool again, hence the count of 2, and the values read from the
    // file survive being written twice.
    d->btnExecutar->click();
    EXPECT_EQ(Le("Action"), "Restore");
    EXPECT_EQ(Le("DatabaseBackup"), "/dados/EMPRESA.FDB");
    EXPECT_EQ(Le("FolderBackup"), PastaBackup);
    EXPECT_EQ(Le("FolderRestore"), "/copias/");
    EXPECT_EQ(Le("DatabaseRestore"), "/dados/RESTAURADA.FDB");
    EXPECT_EQ(SeamTeste().Contagem("processo"), 2);
    EXPECT_EQ(SeamTeste().chamadas.back().texto, PastaTeste() + "BackupRestore");

    d->btnRetornar->click();
    EXPECT_FALSE(d->isVisible());
}

TEST_F(BackupRestore, ParametrosNaoGravadosNaoCarregamAFerramenta)
{
    QDir().mkpath(Arquivo());   // a folder where the file should be: nothing can be written
    auto d = Abre();
    d->rbRestore->click();
    QTest::mouseClick(d->btnExecutar, Qt::LeftButton);
    // The parameters are written before the tool is started, so a failed write leaves no process
    // call.
    EXPECT_EQ(SeamTeste().Contagem("processo"), 0);
    EXPECT_EQ(SeamTeste().Mensagens(),
              QStringList{"Erro ao gravar o arquivo " + Arquivo() +
                          ": há uma pasta com o nome do arquivo!\nA ferramenta não foi carregada."});
    EXPECT_TRUE(d->isVisible());
}

// The tool is looked for under this system's name; one kept under its Windows name
// is taken only when it is the only one there.
TEST_F(BackupRestore, FerramentaPeloNomeDesteSistema)
{
    EXPECT_EQ(TfBackupRestore::Ferramenta(), PastaTeste() + "BackupRestore");
    // The .exe goes first: once the plain name exists, it wins and this case could not be seen.
    // Both files are empty, so presence alone decides, and it is looked up on each call.
    GravaArquivo(PastaTeste() + "BackupRestore.exe", "");
    EXPECT_EQ(TfBackupRestore::Ferramenta(), PastaTeste() + "BackupRestore.exe");
    GravaArquivo(PastaTeste() + "BackupRestore", "");
    EXPECT_EQ(TfBackupRestore::Ferramenta(), PastaTeste() + "BackupRestore");
}
