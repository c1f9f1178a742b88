/*
 * Hands the start-up code the functions it calls back for data modules, the main window, database
 * work and silent imports, then lets ExecutaPrograma run the program and give the exit code.
 */
#include "core/importacaosilenciosa.h"
#include "core/uajustesrelease.h"
#include "core/udac.h"
#include "core/uversaobanco.h"
#include "core/uxdac.h"
#include "shell/inicializacao.h"
#include "shell/umain.h"

int main(int argc, char** argv)
{
    RegistraModulosDados(RegistraCriacao);
    RegistraModuloDadosProduto(RegistraCriacao);
    RegistraJanelaPrincipal();
    DefineFechamentoConexao([] {
        // Tested when the connection is closed, not when the callback is registered.
        if (fxDACManager) fxDACManager->FechaConexao();
    });
    DefineVerificacaoBanco([] { VerificaVersaoBanco(); });
    DefineImportacoesSilenciosas(ImportaArquivosTabelasSilencioso);
    DefineAjustesMunicipios([] {
        AjustaMunicipioEmpregador();
        AjustaMunicipioEmpregado();
    });
    return ExecutaPrograma(argc, argv);
}
