#include "registers/janelasregistros.h"
#include "registers/janelas/janelastabelas.h"
#include "shell/registrojanelas.h"

void RegistraJanelasRegistros()
{
    RegistraJanelasTabelas();
}
