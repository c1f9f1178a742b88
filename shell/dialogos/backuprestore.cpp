/*
 * Prepares and starts an external backup tool, passing it everything through one settings file.
 * FormShow collects the database and folders from the program's settings and from that same file,
 * filling most gaps with default paths. btnExecutarClick then writes them back together with the
 * chosen operation and starts the tool only if the write succeeded. Nothing comes back from the
 * tool here: the file is the single link between the two, so the section and key names are a
 * contract with it.
 */
#include "backuprestore.h"
#include "shell/principal/abertura.h"
#include "shell/controles/cores.h"
#include "core/base/dialogos.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "platform/seam.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Section used for both reading and writing; the two must agree or the folders written would not
// be found at the next showing.
const QString kSecao = QStringLiteral("Backup Restore");
// The tool's file on this system.
#ifdef Q_OS_WIN
const QString kFerramenta = QStringLiteral("BackupRestore.exe");
#else
const QString kFerramenta = QStringLiteral("BackupRestore");
#endif
} // namespace

TfBackupRestore::TfBackupRestore(QWidget* dono) : TfzFormBar(dono)
{
    BorderStyle = bsDialog;
    HelpContext = 550;
    resize(460, 300);
    auto* lay = new QVBoxLayout(Corpo);

    RzMemo = new QPlainTextEdit(Corpo);
    RzMemo->setObjectName(QStringLiteral("RzMemo"));
    RzMemo->setReadOnly(true);
    // Keeps the notice out of the tab order, so the keyboard goes between the radio buttons and
    // the push buttons.
    RzMemo->setFocusPolicy(Qt::NoFocus);
    QPalette p = RzMemo->palette();
    p.setColor(QPalette::Base, cor::ParaQColor(cor::clInfoBk));
    p.setColor(QPalette::Text, cor::ParaQColor(cor::clInfoText));
    RzMemo->setPalette(p);
    lay->addWidget(RzMemo, 1);

    grpOperacao = new QGroupBox(QStringLiteral(" Operação a ser executada "), Corpo);
    grpOperacao->setObjectName(QStringLiteral("grpOperacao"));
    auto* lg = new QHBoxLayout(grpOperacao);
    // Both radio buttons have grpOperacao as parent, which makes them exclusive: checking one
    // clears the other. With rbBackup checked from the start, one operation is chosen at any time.
    rbBackup = new QRadioButton(QStringLiteral("Backup"), grpOperacao);
    rbBackup->setObjectName(QStringLiteral("rbBackup"));
    rbBackup->setChecked(true);
    rbRestore = new QRadioButton(QStringLiteral("Restore"), grpOperacao);
    rbRestore->setObjectName(QStringLiteral("rbRestore"));
    lg->addWidget(rbBackup);
    lg->addWidget(rbRestore);
    lg->addStretch(1);
    lay->addWidget(grpOperacao);

    auto* botoes = new QHBoxLayout();
    botoes->addStretch(1);
    btnExecutar = new QPushButton(QStringLiteral("Executar"), Corpo);
    btnExecutar->setObjectName(QStringLiteral("btnExecutar"));
    btnRetornar = new QPushButton(QStringLiteral("Retornar"), Corpo);
    btnRetornar->setObjectName(QStringLiteral("btnRetornar"));
    for (QPushButton* b : {btnExecutar, btnRetornar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    lay->addLayout(botoes);

    connect(btnExecutar, &QPushButton::clicked, this, [this] { btnExecutarClick(); });
    connect(btnRetornar, &QPushButton::clicked, this, [this] { btnRetornarClick(); });
}

// PastaCorrente is joined without a separator and so has to end in one; the same holds for the
// tool's path below.
QString TfBackupRestore::ArquivoParametros() { return PastaCorrente + QStringLiteral("BackupRestore.ini"); }

QString TfBackupRestore::Ferramenta()
{
    // The tool under this system's name; one kept under its Windows name is taken
    // when it is the only one there. Missing, the name looked for is this system's.
    const QString nativo = PastaCorrente + kFerramenta;
    // On Windows both paths are equal and the choice below makes no difference; it matters only
    // where the native name has no extension.
    const QString windows = PastaCorrente + QStringLiteral("BackupRestore.exe");
    return !QFileInfo(nativo).isFile() && QFileInfo(windows).isFile() ? windows : nativo;
}

void TfBackupRestore::FormCreate()
{
    TfzFormBar::FormCreate();
    RzToolBar->setVisible(false);
    setWindowTitle(QStringLiteral("Backup/Restore"));
    prvBackupRestoreFile = ArquivoParametros();
}

// Reads on each showing, not once at creation, so the values are those the file holds at that
// moment. FormCreate must have set prvBackupRestoreFile by then.
void TfBackupRestore::FormShow()
{
    TfzFormBar::FormShow();
    RecuperaBaseDados(prvDatabase);
    LeIni(prvBackupRestoreFile, kSecao, QStringLiteral("FolderBackup"), prvFolderBackup, QString());
    LeIni(prvBackupRestoreFile, kSecao, QStringLiteral("FolderRestore"), prvFolderRestore, QString());
    LeIni(prvBackupRestoreFile, kSecao, QStringLiteral("DatabaseRestore"), prvDatabaseRestore, QString());
    // Fallbacks come after all the reads, so they fill only what was left empty. Both folders fall
    // back to the same PastaBackup. prvDatabaseRestore has none: when empty it is written back
    // empty.
    if (prvDatabase.isEmpty()) prvDatabase = PastaDatabase + QStringLiteral("LARIVESCO.FDB");
    if (prvFolderBackup.isEmpty()) prvFolderBackup = PastaBackup;
    if (prvFolderRestore.isEmpty()) prvFolderRestore = PastaBackup;
    MontaAviso();
}

void TfBackupRestore::MontaAviso()
{
    RzMemo->setPlainText(QStringList{
        QStringLiteral("O botão [Executar] irá carregar a ferramenta \"Firebird BackupRestore\"."),
        QString(),
        QStringLiteral("A ferramenta também poderá ser executada de forma independente pelo ícone"),
        u'"' + AppProductName + QStringLiteral(" BackupRestore\" disponibilizado na área de trabalho"),
        QString(),
        QStringLiteral("Importante!"),
        QStringLiteral("Tecle F1 para receber mais informações."),
    }.join(u'\n'));
}

void TfBackupRestore::btnExecutarClick()
{
    QString acao;
    // The words written here are values the tool reads from "Action", not captions, and must not
    // be translated or changed with the buttons' texts.
    if (rbBackup->isChecked()) acao = QStringLiteral("Backup");
    else if (rbRestore->isChecked()) acao = QStringLiteral("Restore");
    const QString& f = prvBackupRestoreFile;
    // One write: the tool would run what an older file asks, a restore over the
    // database perhaps, when the operation chosen here could not be written.
    QString motivo;
    // The values go in one call so that they are written together or reported as failed together;
    // motivo receives the reason when there is one.
    const bool gravou = GravaIniVarios(f, {{kSecao, QStringLiteral("VendorLib"), VendorLibFirebird},
                                           {kSecao, QStringLiteral("Action"), acao},
                                           {kSecao, QStringLiteral("Application"), QCoreApplication::applicationFilePath()},
                                           {kSecao, QStringLiteral("ProductName"), AppProductName},
                                           {kSecao, QStringLiteral("DatabaseBackup"), prvDatabase},
                                           {kSecao, QStringLiteral("FolderBackup"), prvFolderBackup},
                                           {kSecao, QStringLiteral("FolderRestore"), prvFolderRestore},
                                           {kSecao, QStringLiteral("DatabaseRestore"), prvDatabaseRestore}},
                                       &motivo);
    if (!gravou) {
        // The reason is optional: with "disco cheio" the message ends the file name with ": disco
        // cheio!", without it with just "!". Both texts go through a single arg call, so a "%1"
        // inside the path is not taken for a marker.
        const QString porque = motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo;
        ExibeDialogo(QStringLiteral("Erro ao gravar o arquivo %1%2!\nA ferramenta não foi carregada.").arg(f, porque),
                     plat::TipoDialogo::Erro, plat::mbOK, 0, plat::mrOk);
        // Leaving here is what keeps the tool from starting on parameters that do not match the
        // choice on screen.
        return;
    }
    ExecutaProgramaSistema(Ferramenta(), QStringLiteral("a ferramenta de backup e restauração"));
}

void TfBackupRestore::btnRetornarClick() { Close(); }

QWidget* CriaJanelaBackupRestore(QWidget* dono) { return TfzForm::Cria<TfBackupRestore>(dono); }
