/*
 * Sets up the job function picker, ordered by its key ID_FUNCAO; the four empty box fields leave
 * out the active-only box.
 */
#include "registers/pesquisas/pesquisarfuncao.h"

TfPesquisarFuncao::TfPesquisarFuncao(QWidget* parent)
    : TfPesquisaCadastro({QStringLiteral("fPesquisarFuncao"), QStringLiteral("Pesquisar Função"), "DSFuncao",
                          QStringLiteral(" where ID_FUNCAO is not null "), QStringLiteral(" order by ID_FUNCAO "),
                          QStringLiteral("ID_FUNCAO"), {}, {}, {}, {}},
                         parent)
{
}
