/*
 * Registers the vacation and the termination processing windows by calling ImplementaJanela once
 * per window, with its form name, its class name and a function that creates it for the owner it
 * is given.
 */
#include "vacation_termination/janelasferiasrescisao.h"
#include "shell/principal/registrojanelas.h"
#include "vacation_termination/ferias/processarferias.h"
#include "vacation_termination/rescisao/janelas/processarrescisao.h"

void RegistraJanelasFeriasRescisao()
{
    ImplementaJanela(QStringLiteral("fProcessarFerias"), QStringLiteral("TfProcessarFerias"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfProcessarFerias>(dono); });
    ImplementaJanela(QStringLiteral("fProcessarRescisao"), QStringLiteral("TfProcessarRescisao"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfProcessarRescisao>(dono); });
}
