/*
 * Registers the factories of six payroll windows, two for processing and four for history, so that
 * each window is built only when its factory is called.
 */
#include "payroll/janelasfolha.h"
#include "payroll/janelas/uhistoricofolha.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "shell/principal/registrojanelas.h"

// An entry gives the window's name, its class name and a function that builds it through
// TfzForm::Cria with the owner it receives. The first name is the class name without its leading
// T. The functions capture nothing, so they stay valid after this one returns. Another payroll
// window needs its include and an entry here.
void RegistraJanelasFolha()
{
    ImplementaJanela(QStringLiteral("fProcessarSalario"), QStringLiteral("TfProcessarSalario"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfProcessarSalario>(dono); });
    ImplementaJanela(QStringLiteral("fProcessarDecimo"), QStringLiteral("TfProcessarDecimo"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfProcessarDecimo>(dono); });
    ImplementaJanela(QStringLiteral("fHistoricoSalarios"), QStringLiteral("TfHistoricoSalarios"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfHistoricoSalarios>(dono); });
    ImplementaJanela(QStringLiteral("fHistoricoDecimo"), QStringLiteral("TfHistoricoDecimo"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfHistoricoDecimo>(dono); });
    ImplementaJanela(QStringLiteral("fHistoricoFerias"), QStringLiteral("TfHistoricoFerias"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfHistoricoFerias>(dono); });
    ImplementaJanela(QStringLiteral("fHistoricoRescisoes"), QStringLiteral("TfHistoricoRescisoes"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfHistoricoRescisoes>(dono); });
}
