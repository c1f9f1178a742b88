#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// The main window knows the task windows only through this registry, which each
// library fills at start with the windows it provides. A window is identified by
// its component Name (the class name without the leading "T"), which also names
// its process-wide reference and links it to its tab.
enum class ExibicaoJanela {
    Aba,           // MDI child with a tab, created once and reused while open
    SemAba,        // MDI child without a tab, created once
    Modal,         // created, shown modally and released on every use
    ModalMantida,  // created anew on every use, shown modally and kept (the preference holder)
};

struct FabricaJanela {
    QString Nome;             // "fProcessarSalario"
    QString Classe;           // "TfProcessarSalario"
    QString Titulo;           // the caption its creation sets (the tab's text)
    int ImagemAba = -1;       // picture of its tab; -1 for none
    int ContextoAjuda = 0;    // help context it sets for F1
    ExibicaoJanela Exibicao = ExibicaoJanela::Aba;
    // Creates the window with the given owner (null: the application object). Its
    // objectName must be Nome. Empty until the library that owns the window
    // registers it: a stand-in of the same Name, caption and help context opens.
    std::function<QWidget*(QWidget* dono)> Cria;
};

// Adds or replaces (same Nome) an entry. A later registration with a factory
// replaces the stand-in of an earlier one.
void RegistraJanela(FabricaJanela f);
// Null when no entry has that Name.
const FabricaJanela* ProcuraJanela(const QString& nome);
// Gives the entry registered under nome (its stand-in) its class and factory,
// keeping the caption, tab picture, help context and way of showing it has.
// Throws Exception when nothing is registered under that Name.
void ImplementaJanela(const QString& nome, const QString& classe,
                      std::function<QWidget*(QWidget* dono)> cria);
QStringList JanelasRegistradas();

// Process-wide reference of a window: the open instance or null. It empties
// itself when the window is destroyed.
QPointer<QWidget>& ReferenciaJanela(const QString& nome);
QWidget* Janela(const QString& nome);

// Creates the window of an entry with its factory, or its stand-in when the entry
// has none, and stores it in the reference. Throws Exception when nothing is
// registered under that Name.
QWidget* CriaJanela(const QString& nome, QWidget* dono);

// A stand-in for a window whose library does not provide it yet: a window of the
// entry's Name, caption and help context that says so.
QWidget* CriaJanelaSubstituta(const FabricaJanela& f, QWidget* dono);

// Shows a window modally and returns its modal result when it closes. Tests
// replace the way it is shown (null restores the default).
using ExibidorModal = std::function<int(QWidget*)>;
void DefineExibidorModal(ExibidorModal f);
int ExibeModal(QWidget* janela);

// Modal per use: creates the registered window, stores it in its reference, sets
// HelpContextPadrao to its help context when asked, shows it modally, then
// releases it and empties the reference, also when showing it failed.
int ExibeJanelaModal(const QString& nome, QWidget* dono, bool defineAjuda);
