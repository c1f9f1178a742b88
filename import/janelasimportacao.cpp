#include "import/janelasimportacao.h"

#include "shell/registrojanelas.h"

void RegistraJanelasImportacao()
{
}
