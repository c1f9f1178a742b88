#include "reports/centro/ucentraldocumentos.h"

TfCentralDocumentos::TfCentralDocumentos(QWidget* dono) : TfzCentralDocumentos(dono)
{
    setObjectName(QStringLiteral("fCentralDocumentos"));
    HelpContext = 570;
    FormStyle = fsMDIChild;
}

void TfCentralDocumentos::FormClose(TCloseAction& Action)
{
    TfzCentralDocumentos::FormClose(Action);
    // The message being sent still needs the window: it is given up, and the
    // window closes when asked again.
    if (Enviando()) CancelaEnvio();
    Action = Enviando() ? caNone : caFree;
}
