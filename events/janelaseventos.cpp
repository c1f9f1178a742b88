/*
 * Ties the event windows' names to the code that builds them. RegistraJanelasEventos calls
 * Implementa once per window, and each call hands ImplementaJanela a form name, a class name and a
 * factory. The factory creates the window through TfzForm::Cria with the owner it is given, so
 * registering a window does not itself construct it here.
 */
#include "events/janelaseventos.h"
#include "events/janelas/administrarguias.h"
#include "events/janelas/periodosaquisitivos.h"
#include "events/janelas/processaravisoprevio.h"
#include "events/janelas/registraralteracaosalarial.h"
#include "events/janelas/registraracordos.h"
#include "events/janelas/registrarauxiliodoenca.h"
#include "events/janelas/registrarlicencamaternidade.h"
#include "events/janelas/registrarlicencas.h"
#include "events/janelas/registrarmovimentofinanceiro.h"
#include "events/janelas/registrarpensaoalimenticia.h"
#include "shell/principal/registrojanelas.h"
#include "shell/janelas/uzform.h"

namespace {

// T is fixed at compile time and the lambda captures nothing, so each instantiation has a factory
// of its own that needs no stored state. T must be a complete type here, which is why the window
// headers are included above.
template <class T>
void Implementa(const char* nome, const char* classe)
{
    ImplementaJanela(QString::fromLatin1(nome), QString::fromLatin1(classe),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<T>(dono); });
}

} // namespace

void RegistraJanelasEventos()
{
    // The strings are not derived from T, so the compiler accepts a mismatch. Each line keeps one
    // pattern: the class name, and the same name with "f" in place of "Tf". A renamed class needs
    // all three spots changed together.
    Implementa<TfRegistrarLicencaMaternidade>("fRegistrarLicencaMaternidade", "TfRegistrarLicencaMaternidade");
    Implementa<TfRegistrarLicencaNaoRemunerada>("fRegistrarLicencaNaoRemunerada", "TfRegistrarLicencaNaoRemunerada");
    Implementa<TfRegistrarLicencaRemunerada>("fRegistrarLicencaRemunerada", "TfRegistrarLicencaRemunerada");
    Implementa<TfRegistrarAuxilioDoenca>("fRegistrarAuxilioDoenca", "TfRegistrarAuxilioDoenca");
    Implementa<TfRegistrarAcidenteTrabalho>("fRegistrarAcidenteTrabalho", "TfRegistrarAcidenteTrabalho");
    Implementa<TfRegistrarMovimentoFinanceiro>("fRegistrarMovimentoFinanceiro", "TfRegistrarMovimentoFinanceiro");
    Implementa<TfRegistrarPensaoAlimenticia>("fRegistrarPensaoAlimenticia", "TfRegistrarPensaoAlimenticia");
    Implementa<TfProcessarAvisoPrevio>("fProcessarAvisoPrevio", "TfProcessarAvisoPrevio");
    Implementa<TfRegistrarSuspensaoContrato>("fRegistrarSuspensaoContrato", "TfRegistrarSuspensaoContrato");
    Implementa<TfRegistrarReducaoJornada>("fRegistrarReducaoJornada", "TfRegistrarReducaoJornada");
    Implementa<TfRegistrarPeriodoAquisitivo>("fRegistrarPeriodoAquisitivo", "TfRegistrarPeriodoAquisitivo");
    Implementa<TfAdministrarFerias>("fAdministrarFerias", "TfAdministrarFerias");
    Implementa<TfRegistrarAlteracaoSalarial>("fRegistrarAlteracaoSalarial", "TfRegistrarAlteracaoSalarial");
    Implementa<TfRegistrarValeTransporte>("fRegistrarValeTransporte", "TfRegistrarValeTransporte");
    Implementa<TfAdministrarGPS>("fAdministrarGPS", "TfAdministrarGPS");
    Implementa<TfAdministrarDARF>("fAdministrarDARF", "TfAdministrarDARF");
}
