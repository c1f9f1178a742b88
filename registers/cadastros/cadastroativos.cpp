/*
 * Keeps a register's list in step with its active-only box. A refresh sets the box and the filter
 * from the stored state before it opens the query, so a click must store the new state before it
 * lists again.
 */
#include "registers/cadastros/cadastroativos.h"
#include "registers/janelas/listacadastro.h"
#include "shell/janelas/validacaojanela.h"
#include <QCheckBox>

TfCadastroAtivos::TfCadastroAtivos(const QString& chaveFiltro, const QString& condicaoAtivos, QWidget* parent)
    : TfzRegistro(parent), prvChaveFiltro(chaveFiltro), prvCondicaoAtivos(condicaoAtivos)
{
}

void TfCadastroAtivos::btnRefreshClick()
{
    TfzRegistro::btnRefreshClick();
    LiberaControleAtivo(this, nullptr);
    const bool marcado = LeFiltroAtivos(objectName(), prvChaveFiltro);
    chkApenasAtivos->setChecked(marcado);
    SetFilterText(marcado ? prvCondicaoAtivos : QString());
    OpenQuery();
}

void TfCadastroAtivos::chkApenasAtivosClick()
{
    GravaFiltroAtivos(objectName(), prvChaveFiltro, chkApenasAtivos->isChecked());
    SetNoActivate(false);
    FormActivate();
}
