#pragma once
#include "platform/seam.h"
#include <QString>

// Yes/No question; Yes has the focus when the word is "YES" in any case, No otherwise.
bool Confirma(const QString& mensagem, const QString& botaoPadrao);
// Yes/No confirmation through ExibeDialogo; the default result picks the focused button.
bool ConfirmaDialogo(const QString& mensagem, int resultadoPadrao);
// Message dialog of a type and a set of buttons; the button whose result equals the
// default result gets the focus (none when none matches). Returns the chosen result.
// There is no help viewer, so the help context is accepted and not shown.
int ExibeDialogo(const QString& mensagem, plat::TipoDialogo tipo, plat::Botoes botoes,
                 int helpContext, int resultadoPadrao);

// Folder browser; the path is changed only when the user picks a folder.
void SelecionaPasta(const QString& titulo, QString& caminho);

class TBrowseFolderDialog {
public:
    QString Titulo;
    // Starting folder on entry, the chosen folder after a successful Execute.
    const QString& Path() const { return prvPath; }
    void SetPath(const QString& p) { prvPath = p; }
    bool Execute();   // false when cancelled
private:
    QString prvPath;
};
