/*
 * Registers the register windows with the shell's window registry, starting with the rate tables
 * through RegistraJanelasTabelas. Each entry pairs an instance name and a class name with a lambda
 * that creates the window for the owner it is given, so registering builds no window.
 */
#include "registers/janelasregistros.h"
#include "registers/cadastros/cadastrardependente.h"
#include "registers/cadastros/cadastrarempregado.h"
#include "registers/cadastros/cadastrarempregador.h"
#include "registers/cadastros/cadastrarfuncao.h"
#include "registers/cadastros/cadastrarmunicipio.h"
#include "registers/cadastros/cadastrarrubrica.h"
#include "registers/tabelas/janelastabelas.h"
#include "shell/principal/registrojanelas.h"
#include "shell/janelas/uzform.h"

void RegistraJanelasRegistros()
{
    RegistraJanelasTabelas();
    // The two names are plain strings that the compiler cannot compare with the type in the
    // lambda. When a window is added or renamed, change all three together:
    // "fCadastrarEmpregador", "TfCadastrarEmpregador" and Cria<TfCadastrarEmpregador>.
    ImplementaJanela(QStringLiteral("fCadastrarEmpregador"), QStringLiteral("TfCadastrarEmpregador"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfCadastrarEmpregador>(dono); });
    ImplementaJanela(QStringLiteral("fCadastrarEmpregado"), QStringLiteral("TfCadastrarEmpregado"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfCadastrarEmpregado>(dono); });
    ImplementaJanela(QStringLiteral("fCadastrarRubrica"), QStringLiteral("TfCadastrarRubrica"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfCadastrarRubrica>(dono); });
    ImplementaJanela(QStringLiteral("fCadastrarMunicipio"), QStringLiteral("TfCadastrarMunicipio"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfCadastrarMunicipio>(dono); });
    ImplementaJanela(QStringLiteral("fCadastrarDependente"), QStringLiteral("TfCadastrarDependente"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfCadastrarDependente>(dono); });
    ImplementaJanela(QStringLiteral("fCadastrarFuncao"), QStringLiteral("TfCadastrarFuncao"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfCadastrarFuncao>(dono); });
}
