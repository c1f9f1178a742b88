#include "payroll/janelasfolha.h"

#include "shell/registrojanelas.h"

void RegistraJanelasFolha()
{
}
