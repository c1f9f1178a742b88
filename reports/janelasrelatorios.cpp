/*
 * Connects the report windows to the application's start-up. It first has the report modules
 * register themselves through the function handed to them, then gives the window registry a
 * factory for each of six document windows. A factory is a small function that builds its form for
 * a given owner, so no window is created here; that waits until a factory is called.
 */
#include "reports/janelasrelatorios.h"
#include "reports/centro/ucentraldocumentos.h"
#include "reports/janelas/formulariosadministrativos.h"
#include "reports/janelas/formulariosesocial.h"
#include "reports/janelas/formulariosfinanceiros.h"
#include "reports/janelas/formulariosoperacionais.h"
#include "reports/planilhas/shtapuracaoferias.h"
#include "reports/ureports.h"

#include "shell/principal/inicializacao.h"
#include "shell/principal/registrojanelas.h"

void RegistraJanelasRelatorios()
{
    RegistraModulosRelatorios(RegistraCriacao);
    // The first text is the window's name, the second its class. Both are plain strings, which the
    // compiler does not compare with the type named in the lambda.
    ImplementaJanela(QStringLiteral("fCentralDocumentos"), QStringLiteral("TfCentralDocumentos"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfCentralDocumentos>(dono); });
    ImplementaJanela(QStringLiteral("fFormulariosAdministrativos"), QStringLiteral("TfFormulariosAdministrativos"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfFormulariosAdministrativos>(dono); });
    ImplementaJanela(QStringLiteral("fFormularios_eSocial"), QStringLiteral("TfFormularios_eSocial"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfFormularios_eSocial>(dono); });
    ImplementaJanela(QStringLiteral("fFormulariosFinanceiros"), QStringLiteral("TfFormulariosFinanceiros"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfFormulariosFinanceiros>(dono); });
    ImplementaJanela(QStringLiteral("fFormulariosOperacionais"), QStringLiteral("TfFormulariosOperacionais"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfFormulariosOperacionais>(dono); });
    ImplementaJanela(QStringLiteral("fShtApuracaoFerias"), QStringLiteral("TfShtApuracaoFerias"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfShtApuracaoFerias>(dono); });
}
