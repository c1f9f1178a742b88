#pragma once
#include "shell/janelas/uzform.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The backup/restore launcher: writes the chosen operation into
// "BackupRestore.ini" in the current folder and starts the separate tool beside
// it. The tool's own work is outside this program.
class TfBackupRestore : public TfzFormBar {
    Q_OBJECT
public:
    explicit TfBackupRestore(QWidget* dono = nullptr);

    QPlainTextEdit* RzMemo;
    QGroupBox* grpOperacao;
    QRadioButton* rbBackup;
    QRadioButton* rbRestore;
    QPushButton* btnExecutar;
    QPushButton* btnRetornar;

    void btnExecutarClick();
    void btnRetornarClick();

    // The parameter file and the tool it is handed to.
    static QString ArquivoParametros();
    static QString Ferramenta();

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    void MontaAviso();

    QString prvBackupRestoreFile;
    QString prvDatabase;
    QString prvFolderBackup;
    QString prvFolderRestore;
    QString prvDatabaseRestore;
};

// The "Backup/Restore" action's dialog.
QWidget* CriaJanelaBackupRestore(QWidget* dono);
