#include "registers/janelasregistros.h"
#include "registers/janelas/cadastrardependente.h"
#include "registers/janelas/cadastrarempregado.h"
#include "registers/janelas/cadastrarempregador.h"
#include "registers/janelas/cadastrarfuncao.h"
#include "registers/janelas/cadastrarmunicipio.h"
#include "registers/janelas/cadastrarrubrica.h"
#include "registers/janelas/janelastabelas.h"
#include "shell/registrojanelas.h"
#include "shell/uzform.h"

void RegistraJanelasRegistros()
{
    RegistraJanelasTabelas();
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
