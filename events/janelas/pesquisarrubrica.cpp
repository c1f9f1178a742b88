#include "events/janelas/pesquisarrubrica.h"
#include "core/dac/udac.h"

TfPesquisarRubrica::TfPesquisarRubrica(QWidget* parent)
    : TfPesquisaCadastro({QStringLiteral("fPesquisarRubrica"), QStringLiteral("Pesquisar Rubrica"), "DSRubrica",
                          QStringLiteral(" where ID_GRUPO is not null "),
                          QStringLiteral(" order by ID_GRUPO, ID_SUBGRUPO "), QStringLiteral("ID_RUBRICA"), {}, {},
                          {}, {}},
                         parent)
{
}

void TfPesquisarRubrica::FormCreate()
{
    TfPesquisaCadastro::FormCreate();
    // The incidences come with the row but are not what one picks by.
    for (const char* campo : {"IC_INSS", "IC_IRRF", "IC_FGTS", "IC_RESCISAO"})
        DataSet()->DefinicaoCampo(QString::fromLatin1(campo)).Visible = false;
}
