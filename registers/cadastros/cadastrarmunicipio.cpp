/*
 * Maintains the MUNICIPIO table and opens the holiday window of the current row. The key is never
 * typed: btnSalvarClick assigns it when an insert is saved, so its field stays read-only
 * throughout. FormCreate connects the base to the dataset, binds the fields and ends by restoring
 * missing seed rows through the window's own data module. Altering and deleting both ask
 * MunicipioBrasil first, which keeps municipality 0 as it is.
 */
#include "registers/cadastros/cadastrarmunicipio.h"
#include "registers/cadastros/cadastrarferiado.h"
#include "registers/calculos/municipiosferiados.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/principal/registrojanelas.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/dialogos.h"
#include "core/base/global.h"
#include "core/base/listas.h"
#include "core/dac/udac.h"
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");
} // namespace

TfCadastrarMunicipio::TfCadastrarMunicipio(QWidget* parent) : TfzRegistro(parent)
{
    setObjectName(QStringLiteral("fCadastrarMunicipio"));
    HelpContext = 182;
    FormStyle = fsMDIChild;

    edIdMunicipio = new QLineEdit;
    edIdMunicipio->setObjectName(QStringLiteral("edIdMunicipio"));
    edIdMunicipio->setReadOnly(true);
    edNome = new QLineEdit;
    edNome->setObjectName(QStringLiteral("edNome"));
    edNome->setMaxLength(40);
    // Name, state and CEP carry the tag that marks a mandatory field; the ID carries none, because
    // on an insert it is still empty when btnSalvarClick validates the tab.
    DefineTag(edNome, -1);
    edUF = new QComboBox;
    edUF->setObjectName(QStringLiteral("edUF"));
    DefineTag(edUF, -1);
    edCEP = new QLineEdit;
    edCEP->setObjectName(QStringLiteral("edCEP"));
    DefineTag(edCEP, -1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("ID Município"), edIdMunicipio);
    form->addRow(QStringLiteral("Nome"), edNome);
    form->addRow(QStringLiteral("Estado (UF)"), edUF);
    form->addRow(QStringLiteral("CEP"), edCEP);
    LayoutRegistro->addLayout(form);
    LayoutRegistro->addStretch();

    btnCadastrarFeriados = new QToolButton(RzToolbarActions);
    btnCadastrarFeriados->setObjectName(QStringLiteral("btnCadastrarFeriados"));
    btnCadastrarFeriados->setText(QStringLiteral("Cadastrar Feriados"));
    btnCadastrarFeriados->setToolButtonStyle(Qt::ToolButtonTextOnly);
    RzToolbarActions->addWidget(btnCadastrarFeriados);
    connect(btnCadastrarFeriados, &QToolButton::clicked, this, [this] { btnCadastrarFeriadosClick(); });
    resize(720, 480);
}

void TfCadastrarMunicipio::FormCreate()
{
    TfzRegistro::FormCreate();
    setWindowTitle(QStringLiteral("Cadastrar Município"));
    lbField->clear();
    fdm = new TfDAC(this);
    SetDatabaseObject(fdm->ADConnection);
    SetTransactionObject(fdm->ADUpdateTransaction);
    SetDataSet(fdm->DSMunicipio);
    SetKeyNames(fdm->GetKeyNames(QStringLiteral("MUNICIPIO"), kDefault));
    // Qt makes the first item added to an empty combo current, so the selection is cleared after
    // filling; otherwise a state would show that no row holds.
    PreencheUF(edUF, false);
    edUF->setCurrentIndex(-1);
    dtsGrid->Vincula(edIdMunicipio, QStringLiteral("ID_MUNICIPIO"));
    dtsGrid->Vincula(edNome, QStringLiteral("NOME"));
    dtsGrid->Vincula(edUF, QStringLiteral("UF"));
    dtsGrid->Vincula(edCEP, QStringLiteral("CEP"));
    // Shown as 01000-000, stored as its eight digits.
    DefineMascara(edCEP, QStringLiteral("cep"));
    RestauraMunicipiosFeriados(*fdm);
}

void TfCadastrarMunicipio::FormActivate()
{
    AtivaListagem(
        !DataSet() || Editando(),
        [this] {
            return fdm->GetSelectText(QStringLiteral("DSMunicipio")) + QStringLiteral("\r\n") +
                   QStringLiteral(" where ID_MUNICIPIO is not null ");
        },
        QStringLiteral(" order by ID_MUNICIPIO "));
}

void TfCadastrarMunicipio::btnRefreshClick()
{
    if (!BotaoAtivo(btnRefresh)) return;
    TfzRegistro::btnRefreshClick();
    LiberaControleAtivo(this, nullptr);
    OpenQuery();
}

void TfCadastrarMunicipio::FormClose(TCloseAction& Action)
{
    TfzRegistro::FormClose(Action);
    Action = caFree;
}

// Compares text rather than a number, because an empty field would convert to 0 and pass for
// municipality 0. Here "0" and " 0 " give true, while "" and "10" give false.
bool TfCadastrarMunicipio::MunicipioBrasil() const { return edIdMunicipio->text().trimmed() == QLatin1String("0"); }

void TfCadastrarMunicipio::btnIncluirClick()
{
    TfzRegistro::btnIncluirClick();
    if (!DataSet() || DataSet()->State() != dsInsert) return;
    edIdMunicipio->setReadOnly(true);
    edNome->setFocus();
}

void TfCadastrarMunicipio::btnAlterarClick()
{
    if (!BotaoAtivo(btnAlterar) || edIdMunicipio->text().trimmed().isEmpty()) return;
    if (MunicipioBrasil()) {
        ExibeMensagem(QStringLiteral("Município 0 não pode ser alterado!"));
        return;
    }
    TfzRegistro::btnAlterarClick();
    // Goes on only if the base really put the row in edit, so that the focus does not invite
    // typing into a row that is not open.
    if (!DataSet() || DataSet()->State() != dsEdit) return;
    edIdMunicipio->setReadOnly(true);
    edNome->setFocus();
}

void TfCadastrarMunicipio::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || edIdMunicipio->text().trimmed().isEmpty()) return;
    if (MunicipioBrasil()) {
        ExibeMensagem(QStringLiteral("Município 0 não pode ser excluído!"));
        return;
    }
    if (!Confirma(QStringLiteral("Eliminar o registro?"), QStringLiteral("YES"))) return;
    TfzRegistro::btnExcluirClick();
}

// The order matters: validation comes first, so that a refused form takes no number, then the key,
// then the base save, which needs the key already in the row.
void TfCadastrarMunicipio::btnSalvarClick()
{
    TADQuery* q = DataSet();
    if (!BotaoAtivo(btnSalvar) || !q || (q->State() != dsInsert && q->State() != dsEdit)) return;
    if (DataValidateControl(tabRegistro, tabRegistro)) return;
    // Only an insert ("I") gets a number; an altered row keeps its own. The result is stored
    // without adding one here, so the key relies on GetMaxInteger giving the next number rather
    // than the highest in use.
    if (CurrentOperation == QLatin1String("I"))
        q->FieldByName(QStringLiteral("ID_MUNICIPIO"))
            ->SetAsInteger(fdm->GetMaxInteger(QStringLiteral(" select max(ID_MUNICIPIO) from MUNICIPIO "), kUpdate));
    TfzRegistro::btnSalvarClick();
    edIdMunicipio->setReadOnly(true);
    // A new insert starts only if the save brought the dataset back to browse; in any other state
    // the row just typed is still pending.
    if (RepeatInsertLigado() && q->State() == dsBrowse) btnIncluirClick();
}

void TfCadastrarMunicipio::btnCadastrarFeriadosClick()
{
    TADQuery* q = DataSet();
    // Holidays hang on a stored municipality: a row being inserted has no ID yet, and one being
    // edited may show values that are not saved.
    if (!q || !q->Active() || q->IsEmpty() || q->State() != dsBrowse) return;
    // The QPointer turns null if the window is destroyed while it is shown, and the delete in
    // Libera then does nothing.
    QPointer<TfCadastrarFeriado> f = TfzForm::Cria<TfCadastrarFeriado>(nullptr);
    // Cleans up on every way out of the method, an exception included: it deletes the window and
    // puts this register's help context, 182, back as the default. It holds a reference to f, so
    // it must be declared after f in order to be destroyed before it.
    struct Libera {
        QPointer<TfCadastrarFeriado>& f;
        int contexto;
        ~Libera()
        {
            delete f.data();
            if (contexto != 0) HelpContextPadrao = contexto;
        }
    } libera{f, HelpContext};
    f->edIdMunicipio->setText(q->FieldByName(QStringLiteral("ID_MUNICIPIO"))->AsString());
    f->edNoMunicipio->setText(q->FieldByName(QStringLiteral("NOME"))->AsString());
    f->edUFMunicipio->setText(q->FieldByName(QStringLiteral("UF"))->AsString());
    f->edCEPMunicipio->setText(q->FieldByName(QStringLiteral("CEP"))->AsString());
    ExibeModal(f);
}
