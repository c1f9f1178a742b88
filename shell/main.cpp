#include "core/uxdac.h"
#include "shell/inicializacao.h"
#include "shell/umain.h"

int main(int argc, char** argv)
{
    RegistraModulosDados(RegistraCriacao);
    RegistraJanelaPrincipal();
    return ExecutaPrograma(argc, argv);
}
