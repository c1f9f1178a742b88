#include "reports/janelasrelatorios.h"
#include "reports/centro/ucentraldocumentos.h"
#include "reports/ureports.h"

#include "shell/inicializacao.h"
#include "shell/registrojanelas.h"

void RegistraJanelasRelatorios()
{
    RegistraModulosRelatorios(RegistraCriacao);
    ImplementaJanela(QStringLiteral("fCentralDocumentos"), QStringLiteral("TfCentralDocumentos"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfCentralDocumentos>(dono); });
}
