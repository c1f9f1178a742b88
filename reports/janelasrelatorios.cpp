#include "reports/janelasrelatorios.h"
#include "reports/centro/ucentraldocumentos.h"
#include "shell/registrojanelas.h"

void RegistraJanelasRelatorios()
{
    ImplementaJanela(QStringLiteral("fCentralDocumentos"), QStringLiteral("TfCentralDocumentos"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfCentralDocumentos>(dono); });
}
