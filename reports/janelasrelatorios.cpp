#include "reports/janelasrelatorios.h"
#include "reports/ureports.h"

#include "shell/inicializacao.h"
#include "shell/registrojanelas.h"

void RegistraJanelasRelatorios()
{
    RegistraModulosRelatorios(RegistraCriacao);
}
