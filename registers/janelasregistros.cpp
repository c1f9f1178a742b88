#include "registers/janelasregistros.h"
#include "registers/janelas/cadastrardependente.h"
#include "registers/janelas/cadastrarfuncao.h"

#include "shell/registrojanelas.h"

void RegistraJanelasRegistros()
{
    ImplementaJanela(QStringLiteral("fCadastrarDependente"), QStringLiteral("TfCadastrarDependente"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfCadastrarDependente>(dono); });
    ImplementaJanela(QStringLiteral("fCadastrarFuncao"), QStringLiteral("TfCadastrarFuncao"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfCadastrarFuncao>(dono); });
}
