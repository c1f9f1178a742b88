/*
 * Runs a picker window described by a Definicao: its query, order, key column and optional filter
 * box. FormActivate sets up the texts and calls btnRefreshClick, which adds the box's condition
 * and opens the query. ExibePesquisa shows the picker modally and returns the last key with the
 * chosen row's key.
 */
#include "registers/pesquisas/pesquisacadastro.h"
#include "registers/janelas/listacadastro.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/registrojanelas.h"
#include "core/dac/udac.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <memory>

// The definition is moved into prvDef, so the body must read prvDef and no longer d.
TfPesquisaCadastro::TfPesquisaCadastro(Definicao d, QWidget* parent) : TfzPesquisa(parent), prvDef(std::move(d))
{
    setObjectName(prvDef.Nome);
    if (!prvDef.NomeCaixa.isEmpty()) {
        auto* lay = new QHBoxLayout(pnlActions);
        lay->setContentsMargins(4, 2, 4, 2);
        prvCaixa = new QCheckBox(prvDef.TextoCaixa, pnlActions);
        prvCaixa->setObjectName(prvDef.NomeCaixa);
        lay->addWidget(prvCaixa);
        connect(prvCaixa, &QCheckBox::clicked, this, [this] { CaixaFiltroClick(); });
    }
    DBGrid->SetReadOnly(true);
    resize(760, 460);
}

void TfPesquisaCadastro::FormCreate()
{
    TfzPesquisa::FormCreate();
    setWindowTitle(prvDef.Titulo);
    lbField->clear();
    fdm = new TfDAC(this);
    SetDataSet(fdm->findChild<TADQuery*>(QString::fromLatin1(prvDef.Consulta), Qt::FindDirectChildrenOnly));
}

void TfPesquisaCadastro::FormActivate()
{
    // A row being edited or a set NoActivate flag skips the reload; the flag is cleared at the
    // end, so it holds for one activation.
    if (!NoActivate() && !(DataSet() && (DataSet()->State() == dsEdit || DataSet()->State() == dsInsert))) {
        if (QueryText().isEmpty())
            SetQueryText(fdm->GetSelectText(QString::fromLatin1(prvDef.Consulta)) + QStringLiteral("\r\n") +
                         prvDef.Where);
        SetFilterText(FiltroFixo());
        SetOrderText(prvDef.Order);
        TfzPesquisa::FormActivate();
        btnRefreshClick();
    } else {
        TfzPesquisa::FormActivate();
    }
    SetNoActivate(false);
}

void TfPesquisaCadastro::btnRefreshClick()
{
    TfzPesquisa::btnRefreshClick();
    setFocus(Qt::OtherFocusReason);
    // The box's condition follows the caller's: set anew on every refresh, so
    // that refreshing twice does not repeat it.
    QString filtro = FiltroFixo();
    if (prvCaixa) {
        const bool marcado = LeFiltroAtivos(objectName(), prvDef.ChaveCaixa);
        prvCaixa->setChecked(marcado);
        if (marcado) filtro += prvDef.CondicaoCaixa;
    }
    SetFilterText(filtro);
    OpenQuery();
}

void TfPesquisaCadastro::CaixaFiltroClick()
{
    // Saved first, since the refresh sets the box from the stored value.
    GravaFiltroAtivos(objectName(), prvDef.ChaveCaixa, prvCaixa->isChecked());
    FormActivate();
}

QString TfPesquisaCadastro::ChaveAtual() const
{
    TADQuery* q = DataSet();
    // A closed or empty query gives an empty key, as does a missing key column.
    if (!q || !q->Active() || q->IsEmpty()) return {};
    TField* f = q->FindField(prvDef.ColunaChave);
    return f ? f->AsString() : QString();
}

TRespostaPesquisa ExibePesquisa(TfPesquisaCadastro* pesquisa)
{
    // Takes ownership: the picker is destroyed on return, so the answer is copied out before that.
    std::unique_ptr<TfPesquisaCadastro> p(pesquisa);
    TRespostaPesquisa r;
    if (!p) return r;
    ExibeModal(p.get());
    r.LastKey = p->LastKey();
    // Only LastKey 41 fills Chave; after another ending it stays empty.
    if (r.LastKey == 41) r.Chave = p->ChaveAtual();
    return r;
}
