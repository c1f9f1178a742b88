/*
 * Ties four window names to functions that build their windows, so that the registry can create
 * each one without knowing its class.
 */
#include "registers/tabelas/janelastabelas.h"
#include "registers/tabelas/uregistraraliquotasinss.h"
#include "registers/tabelas/uregistraraliquotasir.h"
#include "registers/tabelas/uregistrarsalariominimo.h"
#include "registers/tabelas/uregistrarvaloressf.h"
#include "shell/principal/registrojanelas.h"

namespace {

// Gives the registry a function of one common type for each window class. The owner is passed only
// when the registry calls it, so registering a window creates nothing.
template <class T>
std::function<QWidget*(QWidget*)> Fabrica()
{
    return [](QWidget* dono) -> QWidget* { return TfzForm::Cria<T>(dono); };
}

} // namespace

// Must run before one of these windows is asked for.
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
