#include "vacation_termination/janelasferiasrescisao.h"
#include "shell/registrojanelas.h"
#include "vacation_termination/ferias/processarferias.h"

void RegistraJanelasFeriasRescisao()
{
    ImplementaJanela(QStringLiteral("fProcessarFerias"), QStringLiteral("TfProcessarFerias"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfProcessarFerias>(dono); });
}
