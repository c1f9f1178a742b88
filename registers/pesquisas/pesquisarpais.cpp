/*
 * Sets up the country picker: rows are ordered by NOME although the key is ID_PAIS, without an
 * active-only box.
 */
#include "registers/pesquisas/pesquisarpais.h"

TfPesquisarPais::TfPesquisarPais(QWidget* parent)
    : TfPesquisaCadastro({QStringLiteral("fPesquisarPais"), QStringLiteral("Pesquisar País"), "DSPais",
                          QStringLiteral(" where ID_PAIS is not null "), QStringLiteral(" order by NOME "),
                          QStringLiteral("ID_PAIS"), {}, {}, {}, {}},
                         parent)
{
}
