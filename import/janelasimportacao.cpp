/*
 * Registers a factory for each of the two import windows under the window's object name; each
 * factory builds a new window through TfzForm::Cria with the owner that the caller passes in.
 */
#include "import/janelasimportacao.h"
#include "import/importaraliquotasvalores.h"
#include "import/importarempregadolarivesco.h"
#include "shell/principal/registrojanelas.h"

void RegistraJanelasImportacao()
{
    ImplementaJanela(QStringLiteral("fImportarAliquotasValores"), QStringLiteral("TfImportarAliquotasValores"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfImportarAliquotasValores>(dono); });
    ImplementaJanela(QStringLiteral("fImportarEmpregadoLarivesco"), QStringLiteral("TfImportarEmpregadoLarivesco"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfImportarEmpregadoLarivesco>(dono); });
}
