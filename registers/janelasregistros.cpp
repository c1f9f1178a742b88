#include "registers/janelasregistros.h"
#include "registers/janelas/cadastrarmunicipio.h"
#include "registers/janelas/cadastrarrubrica.h"
#include "shell/registrojanelas.h"

namespace {

// A window whose creation fails (its data cannot be read or put right) is
// released before the failure reaches the caller.
template <class T>
QWidget* CriaJanelaRegistro(QWidget* dono)
{
    auto* f = new T(dono);
    try {
        f->Inicializa();
    } catch (...) {
        delete f;
        throw;
    }
    return f;
}

} // namespace

void RegistraJanelasRegistros()
{
    ImplementaJanela(QStringLiteral("fCadastrarRubrica"), QStringLiteral("TfCadastrarRubrica"),
                     CriaJanelaRegistro<TfCadastrarRubrica>);
    ImplementaJanela(QStringLiteral("fCadastrarMunicipio"), QStringLiteral("TfCadastrarMunicipio"),
                     CriaJanelaRegistro<TfCadastrarMunicipio>);
}
