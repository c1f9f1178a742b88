/*
 * Maintains the RUBRICA table, whose group, subgroup and code depend on each other. The group
 * combo is not bound through dtsGrid like the other fields: MostraGrupo copies the row's group to
 * it on dataset signals, and edIdGrupoChange copies a user's choice back. The combo is enabled
 * only by an insert. PodeManipular guards altering and deleting, and btnSalvarClick fills in the
 * subgroup and then the code before the base saves the row.
 */
#include "registers/cadastros/cadastrarrubrica.h"
#include "registers/calculos/rubricas.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/dialogos.h"
#include "core/dac/udac.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Pairs the number stored in ID_GRUPO with its caption. The number travels as item data because it
// differs from the position: the last entry is at index 4 and stands for group 8.
struct Grupo {
    int valor;
    const char* item;
};
// A row whose group is not listed here shows an empty combo, and btnAlterarClick and
// btnExcluirClick then return without acting.
const Grupo kGrupos[] = {
    {1, "Crédito (Sistema)"}, {2, "Débito (Sistema)"},     {3, "Crédito (Usuário)"},
    {4, "Débito (Usuário)"},  {8, "Informativo (Sistema)"},
};

const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");

// The two properties hold the letters used in the IC_ columns, the same "S" and "N" that
// btnIncluirClick and btnSalvarClick write.
QCheckBox* Incidencia(const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto);
    c->setObjectName(QString::fromLatin1(nome));
    c->setProperty("ValueChecked", QStringLiteral("S"));
    c->setProperty("ValueUnchecked", QStringLiteral("N"));
    return c;
}

} // namespace

TfCadastrarRubrica::TfCadastrarRubrica(QWidget* parent) : TfzRegistro(parent)
{
    setObjectName(QStringLiteral("fCadastrarRubrica"));
    HelpContext = 180;
    FormStyle = fsMDIChild;

    edIdGrupo = new QComboBox;
    edIdGrupo->setObjectName(QStringLiteral("edIdGrupo"));
    for (const Grupo& g : kGrupos) edIdGrupo->addItem(QString::fromUtf8(g.item), g.valor);
    edIdGrupo->setCurrentIndex(-1);
    edIdGrupo->setEnabled(false);
    DefineTag(edIdGrupo, -1);
    DefineHint(edIdGrupo, QStringLiteral("ID Grupo"));
    edIdSubgrupo = new QLineEdit;
    edIdSubgrupo->setObjectName(QStringLiteral("edIdSubgrupo"));
    edIdSubgrupo->setReadOnly(true);
    edDescricao = new QLineEdit;
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    edDescricao->setMaxLength(60);
    DefineTag(edDescricao, -1);
    chkIncideINSS = Incidencia("chkIncideINSS", QStringLiteral("Incide INSS?"));
    chkIncideIRRF = Incidencia("chkIncideIRRF", QStringLiteral("Incide IRRF?"));
    chkIncideFGTS = Incidencia("chkIncideFGTS", QStringLiteral("Incide FGTS?"));
    chkIncideRescisao = Incidencia("chkIncideRescisao", QStringLiteral("Incide apenas em rescisão de contrato?"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("ID Grupo"), edIdGrupo);
    form->addRow(QStringLiteral("ID Subgrupo"), edIdSubgrupo);
    form->addRow(QStringLiteral("Descrição"), edDescricao);
    form->addRow(QString(), chkIncideINSS);
    form->addRow(QString(), chkIncideIRRF);
    form->addRow(QString(), chkIncideFGTS);
    form->addRow(QString(), chkIncideRescisao);
    LayoutRegistro->addLayout(form);
    LayoutRegistro->addStretch();
    resize(720, 480);

    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // MostraGrupo can move the combo without writing back to the row.
    connect(edIdGrupo, &QComboBox::activated, this, &TfCadastrarRubrica::edIdGrupoChange);
}

void TfCadastrarRubrica::FormCreate()
{
    TfzRegistro::FormCreate();
    setWindowTitle(QStringLiteral("Cadastrar Rubrica"));
    lbField->clear();
    fdm = new TfDAC(this);
    SetDatabaseObject(fdm->ADConnection);
    SetTransactionObject(fdm->ADUpdateTransaction);
    SetDataSet(fdm->DSRubrica);
    SetKeyNames(fdm->GetKeyNames(QStringLiteral("RUBRICA"), kDefault));
    dtsGrid->Vincula(edIdSubgrupo, QStringLiteral("ID_SUBGRUPO"));
    dtsGrid->Vincula(edDescricao, QStringLiteral("DESCRICAO"));
    dtsGrid->Vincula(chkIncideINSS, QStringLiteral("IC_INSS"));
    dtsGrid->Vincula(chkIncideIRRF, QStringLiteral("IC_IRRF"));
    dtsGrid->Vincula(chkIncideFGTS, QStringLiteral("IC_FGTS"));
    dtsGrid->Vincula(chkIncideRescisao, QStringLiteral("IC_RESCISAO"));
    TADQuery* q = fdm->DSRubrica;
    // The combo has to follow every kind of change to the row, since no binding refreshes it. The
    // braced list works only while these signals share one member pointer type.
    for (auto sinal : {&TDataSet::estruturaAlterada, &TDataSet::linhasAlteradas, &TDataSet::estadoAlterado})
        connect(q, sinal, this, &TfCadastrarRubrica::MostraGrupo);
    connect(q, &TDataSet::cursorMovido, this, &TfCadastrarRubrica::MostraGrupo);
    connect(q, &TDataSet::linhaAlterada, this, &TfCadastrarRubrica::MostraGrupo);
}

void TfCadastrarRubrica::FormActivate()
{
    AtivaListagem(
        !DataSet() || Editando(),
        [this] {
            return fdm->GetSelectText(QStringLiteral("DSRubrica")) + QStringLiteral("\r\n") +
                   QStringLiteral(" where ID_GRUPO is not null ");
        },
        QStringLiteral(" order by ID_GRUPO, ID_SUBGRUPO "));
}

void TfCadastrarRubrica::btnRefreshClick()
{
    if (!BotaoAtivo(btnRefresh)) return;
    TfzRegistro::btnRefreshClick();
    LiberaControleAtivo(this, nullptr);
    OpenQuery();
}

void TfCadastrarRubrica::FormClose(TCloseAction& Action)
{
    TfzRegistro::FormClose(Action);
    Action = caFree;
}

int TfCadastrarRubrica::GrupoSelecionado() const
{
    return edIdGrupo->currentIndex() < 0 ? 0 : edIdGrupo->currentData().toInt();
}

// An insert is accepted even when the dataset counts as empty, as with the first row of the table.
// A closed dataset, a missing field or a null group leaves the index at -1, so the combo shows
// nothing; group 4 gives index 3.
void TfCadastrarRubrica::MostraGrupo()
{
    const TADQuery* q = DataSet();
    const TField* f = q && q->Active() ? q->FindField(QStringLiteral("ID_GRUPO")) : nullptr;
    int indice = -1;
    if (f && (!q->IsEmpty() || q->State() == dsInsert) && !f->IsNull())
        indice = edIdGrupo->findData(f->AsInteger());
    if (edIdGrupo->currentIndex() != indice) edIdGrupo->setCurrentIndex(indice);
}

// Outside an insert or edit the choice is undone by showing the row's group again. Otherwise the
// item's number is stored, not its position: picking index 3 writes 4.
void TfCadastrarRubrica::edIdGrupoChange(int indice)
{
    TADQuery* q = DataSet();
    if (!q || (q->State() != dsInsert && q->State() != dsEdit) || indice < 0) {
        MostraGrupo();
        return;
    }
    q->FieldByName(QStringLiteral("ID_GRUPO"))->SetAsInteger(edIdGrupo->itemData(indice).toInt());
}

// An empty message means that the pay item may be changed. The dataset is used without a test for
// null, so callers must check it first, as both do.
bool TfCadastrarRubrica::PodeManipular()
{
    const TField* sub = DataSet()->FindField(QStringLiteral("ID_SUBGRUPO"));
    const QString mensagem = MensagemProtecaoRubrica(GrupoSelecionado(), sub ? sub->AsInteger() : 0);
    if (mensagem.isEmpty()) return true;
    ExibeMensagem(mensagem);
    if (edIdGrupo->isEnabled() && edIdGrupo->isVisible()) edIdGrupo->setFocus();
    return false;
}

// A new pay item starts as a user credit, group 3, that bears INSS, IRRF and FGTS and is not
// limited to contract terminations. MostraGrupo then brings the combo into line before it takes
// the focus.
void TfCadastrarRubrica::btnIncluirClick()
{
    TfzRegistro::btnIncluirClick();
    TADQuery* q = DataSet();
    if (!q || q->State() != dsInsert) return;
    edIdGrupo->setEnabled(true);
    edIdSubgrupo->setReadOnly(true);
    q->FieldByName(QStringLiteral("ID_GRUPO"))->SetAsString(QStringLiteral("3"));
    q->FieldByName(QStringLiteral("IC_INSS"))->SetAsString(QStringLiteral("S"));
    q->FieldByName(QStringLiteral("IC_IRRF"))->SetAsString(QStringLiteral("S"));
    q->FieldByName(QStringLiteral("IC_FGTS"))->SetAsString(QStringLiteral("S"));
    q->FieldByName(QStringLiteral("IC_RESCISAO"))->SetAsString(QStringLiteral("N"));
    MostraGrupo();
    edIdGrupo->setFocus();
}

void TfCadastrarRubrica::btnAlterarClick()
{
    if (!BotaoAtivo(btnAlterar) || !DataSet() || edIdGrupo->currentText().isEmpty()) return;
    // Asked before the base handler, so that a protected pay item never enters edit.
    if (!PodeManipular()) return;
    TfzRegistro::btnAlterarClick();
    if (DataSet()->State() != dsEdit) return;
    // The subgroup was numbered within its group and the code is built from both, so the group of
    // an existing pay item must not change.
    edIdGrupo->setEnabled(false);
    edIdSubgrupo->setReadOnly(true);
    edDescricao->setFocus();
}

void TfCadastrarRubrica::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || !DataSet() || edIdGrupo->currentText().isEmpty()) return;
    if (!PodeManipular()) return;
    // Movements read their incidences from the pay item: without it their INSS,
    // IRRF and FGTS would silently change.
    const QString codigo = DataSet()->FieldByName(QStringLiteral("ID_RUBRICA"))->AsString().trimmed();
    if (RubricaComLancamentos(*fdm, codigo)) {
        ExibeMensagem(QStringLiteral("A rubrica possui lançamentos e não pode ser excluída!"));
        return;
    }
    // Asked last, once the pay item is known to be neither protected nor in use.
    if (!Confirma(QStringLiteral("Eliminar o registro?"), QStringLiteral("YES"))) return;
    TfzRegistro::btnExcluirClick();
}

void TfCadastrarRubrica::btnSalvarClick()
{
    TADQuery* q = DataSet();
    if (!BotaoAtivo(btnSalvar) || !q || (q->State() != dsInsert && q->State() != dsEdit)) return;
    LiberaControleAtivo(this, dtsGrid);
    const int grupo = GrupoSelecionado();
    // The group is checked before the rest of the form, because the numbering query, the
    // incidences and the code below all rest on it.
    if (const QString m = MensagemGrupoRubrica(grupo); !m.isEmpty()) {
        ExibeMensagem(m);
        if (edIdGrupo->isEnabled() && edIdGrupo->isVisible()) edIdGrupo->setFocus();
        return;
    }
    if (DataValidateControl(tabRegistro, tabRegistro)) return;
    // Subgroups are numbered separately in each group: a new debit looks only at the rows where
    // ID_GRUPO = 4. ProximoSubgrupoUsuario then has the last word on the number, since those of
    // the users start at 101.
    if (CurrentOperation == QLatin1String("I")) {
        const int proximo = fdm->GetMaxInteger(
            QStringLiteral(" select max(ID_SUBGRUPO) from RUBRICA where ID_GRUPO = ") + QString::number(grupo), kUpdate);
        q->FieldByName(QStringLiteral("ID_SUBGRUPO"))->SetAsInteger(ProximoSubgrupoUsuario(proximo));
    }
    // Debits of the user reduce the pay: they bear no INSS, IRRF or FGTS.
    if (grupo == 4)
        for (const char* campo : {"IC_INSS", "IC_IRRF", "IC_FGTS"})
            q->FieldByName(QLatin1String(campo))->SetAsString(QStringLiteral("N"));
    // Must follow the numbering above, because on an insert ID_SUBGRUPO has no value before it. An
    // altered row goes through here too, with its group and subgroup unchanged.
    q->FieldByName(QStringLiteral("ID_RUBRICA"))
        ->SetAsString(CodigoRubrica(grupo, q->FieldByName(QStringLiteral("ID_SUBGRUPO"))->AsInteger()));
    TfzRegistro::btnSalvarClick();
    // Closed before the repeated insert, which enables the combo again for the next pay item.
    edIdGrupo->setEnabled(false);
    edIdSubgrupo->setReadOnly(true);
    if (RepeatInsertLigado() && q->State() == dsBrowse) btnIncluirClick();
}

void TfCadastrarRubrica::btnCancelarClick()
{
    TfzRegistro::btnCancelarClick();
    // The group is locked only when the cancel really ended in browse; while an insert is still
    // open the user must be able to choose it.
    if (DataSet() && DataSet()->State() == dsBrowse) edIdGrupo->setEnabled(false);
}
