#include "vacation_termination/janelasferiasrescisao.h"

#include "shell/registrojanelas.h"

void RegistraJanelasFeriasRescisao()
{
}
