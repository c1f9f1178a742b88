#include "shell/inicializacao.h"
#include "shell/umain.h"

int main(int argc, char** argv)
{
    RegistraJanelaPrincipal();
    return ExecutaPrograma(argc, argv);
}
