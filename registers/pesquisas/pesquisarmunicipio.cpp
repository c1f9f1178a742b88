/*
 * Sets up the municipality picker: rows are ordered by NOME although the key is ID_MUNICIPIO, and
 * there is no active-only box.
 */
#include "registers/pesquisas/pesquisarmunicipio.h"

TfPesquisarMunicipio::TfPesquisarMunicipio(QWidget* parent)
    : TfPesquisaCadastro({QStringLiteral("fPesquisarMunicipio"), QStringLiteral("Pesquisar Município"), "DSMunicipio",
                          QStringLiteral(" where ID_MUNICIPIO is not null "), QStringLiteral(" order by NOME "),
                          QStringLiteral("ID_MUNICIPIO"), {}, {}, {}, {}},
                         parent)
{
}
