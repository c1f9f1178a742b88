#include "events/janelaseventos.h"

#include "shell/registrojanelas.h"

void RegistraJanelasEventos()
{
}
