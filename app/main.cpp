/*
 * Registers the data modules and windows, then installs the callbacks that serve the database,
 * imports, wait notice and municipality adjustments. ExecutaPrograma runs last, with all of them
 * in place, and gives the exit code.
 */
#include "app/janelasprograma.h"
#include "core/dac/udac.h"
#include "core/dados/uxdac.h"
#include "core/esquema/importacaosilenciosa.h"
#include "core/esquema/uajustesrelease.h"
#include "core/esquema/uversaobanco.h"
#include "shell/principal/aguarde.h"
#include "shell/principal/inicializacao.h"
#include "shell/principal/umain.h"

int main(int argc, char** argv)
{
    RegistraModulosDados(RegistraCriacao);
    RegistraModuloDadosProduto(RegistraCriacao);
    RegistraJanelasPrograma();
    DefineFechamentoConexao([] {
        if (fxDACManager) fxDACManager->FechaConexao();
    });
    DefineVerificacaoBanco([] { VerificaVersaoBanco(); });
    DefineBancoNovo([] {
        // A database absent at start is new without asking for the version table.
        if (BancoAusenteNoInicio()) return true;
        try {
            return fxDAC && !fxDAC->TableCheck(QStringLiteral("CONTROLE_VERSAO"), QStringLiteral("Default"));
        } catch (...) {
            // A failed check answers not new, the same as a null fxDAC.
            return false;
        }
    });
    DefineImportacoesSilenciosas(ImportaArquivosTabelasSilencioso);
    DefineAvisoEspera(MostraAvisoEspera);
    DefineAjustesMunicipios([] {
        AjustaMunicipioEmpregador();
        AjustaMunicipioEmpregado();
    });
    return ExecutaPrograma(argc, argv);
}
