#include "timekeeping/janelasponto.h"

#include "shell/registrojanelas.h"

void RegistraJanelasPonto()
{
}
