#include "reports/janelasrelatorios.h"

#include "shell/registrojanelas.h"

void RegistraJanelasRelatorios()
{
}
