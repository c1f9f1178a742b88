/*
 * Registers the windows of four rate tables with the shell, each under an instance name, a class
 * name and a factory. Fabrica makes that factory from the window's type, so RegistraJanelasTabelas
 * needs just one call per window.
 */
#include "registers/janelas/janelastabelas.h"
#include "registers/janelas/uregistraraliquotasinss.h"
#include "registers/janelas/uregistraraliquotasir.h"
#include "registers/janelas/uregistrarsalariominimo.h"
#include "registers/janelas/uregistrarvaloressf.h"
#include "shell/registrojanelas.h"

namespace {

template <class T>
std::function<QWidget*(QWidget*)> Fabrica()
{
    // Captures nothing: the owner comes with each call, and no window exists until the factory is
    // run.
    return [](QWidget* dono) -> QWidget* { return TfzForm::Cria<T>(dono); };
}

} // namespace

void RegistraJanelasTabelas()
{
    ImplementaJanela(QStringLiteral("fRegistrarAliquotasIR"), QStringLiteral("TfRegistrarAliquotasIR"),
                     Fabrica<TfRegistrarAliquotasIR>());
    ImplementaJanela(QStringLiteral("fRegistrarAliquotasINSS"), QStringLiteral("TfRegistrarAliquotasINSS"),
                     Fabrica<TfRegistrarAliquotasINSS>());
    ImplementaJanela(QStringLiteral("fRegistrarValoresSF"), QStringLiteral("TfRegistrarValoresSF"),
                     Fabrica<TfRegistrarValoresSF>());
    ImplementaJanela(QStringLiteral("fRegistrarSalarioMinimo"), QStringLiteral("TfRegistrarSalarioMinimo"),
                     Fabrica<TfRegistrarSalarioMinimo>());
}
