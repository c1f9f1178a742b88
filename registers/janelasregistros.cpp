#include "registers/janelasregistros.h"

#include "shell/registrojanelas.h"

void RegistraJanelasRegistros()
{
}
