#pragma once
#include "shell/janelas/uzform.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "Configurar Ferramentas": up to ten external programs, each a title and a
// program path, kept in ArquivoFerramentas() under the section of the current
// folder (CaminhoFerramentas()) as "Key<n>" (title) and "Path<n>" (program) for
// slots 0 to 9; an empty Key is a free slot. The main window rebuilds its tools
// menu from the same values once the dialog closes.
class TfzAddTools : public TfzForm {
    Q_OBJECT
public:
    explicit TfzAddTools(QWidget* dono = nullptr);

    static constexpr int kLimite = 10;

    QListWidget* listPrograms;
    QLineEdit* edTitle;
    QLineEdit* edProgram;
    QPushButton* btnNew;
    QPushButton* btnEdit;
    QPushButton* btnDelete;
    QPushButton* btnUp;
    QPushButton* btnDown;
    QPushButton* btnCancel;
    QPushButton* btnAdd;
    QPushButton* btnExit;
    // Starting folder of the program picker.
    QString InitialDir;

    // Handlers (the controls call them; tests may too).
    void btnNewClick();
    void btnEditClick();
    void btnDeleteClick();
    void btnUpClick();
    void btnDownClick();
    void btnExitClick();
    void btnCancelClick();
    void btnAddClick();
    void edTitleChange();
    void edProgramChange();
    void edProgramButtonClick();
    void btnFolderClick();
    // Any key or mouse press in the list leaves what was being edited.
    void listProgramsKeyDown();
    void listProgramsMouseDown();

    // Slot of a list entry in the file; -1 when it has none.
    static int Slot(const QListWidgetItem* item);
    bool OrdemAlterada() const { return MakeRegistry; }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    void LimpaEdicao();
    void AtualizaBotoes();
    void Troca(int de, int para);
    bool Editando() const { return !edTitle->isEnabled() && prvEditado; }

    QString ToolPath;
    bool MakeRegistry = false;
    QListWidgetItem* prvEditado = nullptr;
};

class TfAddTools : public TfzAddTools {
    Q_OBJECT
public:
    explicit TfAddTools(QWidget* dono = nullptr);
};

// The "Configurar..." action's dialog.
QWidget* CriaJanelaFerramentas(QWidget* dono);
