/*
 * Gathers the registration calls of eight window groups behind one function, with the main window
 * first, so a caller needs one header instead of the eight included here.
 */
#include "janelasprograma.h"
#include "events/janelaseventos.h"
#include "import/janelasimportacao.h"
#include "payroll/janelasfolha.h"
#include "registers/janelasregistros.h"
#include "reports/janelasrelatorios.h"
#include "shell/principal/umain.h"
#include "timekeeping/janelasponto.h"
#include "vacation_termination/janelasferiasrescisao.h"

void RegistraJanelasPrograma()
{
    RegistraJanelaPrincipal();
    RegistraJanelasRegistros();
    RegistraJanelasFolha();
    RegistraJanelasRelatorios();
    RegistraJanelasFeriasRescisao();
    RegistraJanelasPonto();
    RegistraJanelasEventos();
    RegistraJanelasImportacao();
}
