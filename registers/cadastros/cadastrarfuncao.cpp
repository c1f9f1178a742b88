/*
 * Edits the FUNCAO table through the base register window. The constructor builds the three bound
 * fields, FormCreate hands the base its connection, transaction, dataset and key names, and
 * FormActivate supplies the text of the list query. The button overrides wrap the base handlers:
 * they check before the call and adjust the key field after it. That field is opened for typing by
 * btnIncluirClick and closed again by btnAlterarClick and btnSalvarClick.
 */
#include "registers/cadastros/cadastrarfuncao.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/dialogos.h"
#include "core/dac/udac.h"
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

TfCadastrarFuncao::TfCadastrarFuncao(QWidget* parent) : TfzRegistro(parent)
{
    setObjectName(QStringLiteral("fCadastrarFuncao"));
    FormStyle = fsMDIChild;
    HelpContext = 170;

    pnlFuncao = new QWidget(tabRegistro);
    pnlFuncao->setObjectName(QStringLiteral("pnlFuncao"));
    auto* form = new QFormLayout(pnlFuncao);
    // Only a tag of -1 gives the hint ";OBRIGATÓRIO": the CBO field, created with 0, ends up with
    // "CBO;OPCIONAL".
    auto edicao = [&](const char* nome, const char* campo, const QString& rotulo, int tag) {
        auto* e = new QLineEdit(pnlFuncao);
        e->setObjectName(QString::fromLatin1(nome));
        DefineTag(e, tag);
        DefineHint(e, rotulo + (tag == -1 ? QStringLiteral(";OBRIGATÓRIO") : QStringLiteral(";OPCIONAL")));
        dtsGrid->Vincula(e, QString::fromLatin1(campo));
        form->addRow(rotulo, e);
        return e;
    };
    // Four digits reach 9999 at most, which fits below the SMALLINT limit of 32767; a fifth digit
    // could pass it.
    edIdFuncao = edicao("edIdFuncao", "ID_FUNCAO", QStringLiteral("ID Função"), -1);
    // ID_FUNCAO is a SMALLINT.
    edIdFuncao->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")),
                                                             edIdFuncao));
    edIdFuncao->setReadOnly(true);
    edDescricao = edicao("edDescricao", "DESCRICAO", QStringLiteral("Descrição"), -1);
    edCbo = edicao("edCbo", "CBO", QStringLiteral("CBO"), 0);
    edCbo->setMaxLength(7);
    LayoutRegistro->addWidget(pnlFuncao);
    LayoutRegistro->addStretch();
    resize(640, 420);
}

void TfCadastrarFuncao::FormCreate()
{
    TfzRegistro::FormCreate();
    setWindowTitle(QStringLiteral("Cadastrar Função"));
    lbField->clear();
    fdm = new TfDAC(this);
    fdm->DSFuncao->DefinicaoCampo(QStringLiteral("ID_FUNCAO")).DisplayLabel = QStringLiteral("ID Função");
    SetDatabaseObject(fdm->ADConnection);
    SetTransactionObject(fdm->ADUpdateTransaction);
    SetDataSet(fdm->DSFuncao);
    SetKeyNames(fdm->GetKeyNames(QStringLiteral("FUNCAO"), QStringLiteral("Default")));
}

void TfCadastrarFuncao::FormActivate()
{
    AtivaListagem(
        Editando(),
        [this] {
            return fdm->GetSelectText(QStringLiteral("DSFuncao")) + QStringLiteral("\r\n") +
                   QStringLiteral(" where ID_FUNCAO is not null ");
        },
        QStringLiteral(" order by ID_FUNCAO "));
}

void TfCadastrarFuncao::FormClose(TCloseAction& Action)
{
    TfzRegistro::FormClose(Action);
    // Set after the base call, so that this choice stands whatever the base wrote to Action.
    Action = caFree;
}

void TfCadastrarFuncao::btnRefreshClick()
{
    TfzRegistro::btnRefreshClick();
    LiberaControleAtivo(this, nullptr);
    OpenQuery();
}

void TfCadastrarFuncao::btnIncluirClick()
{
    TfzRegistro::btnIncluirClick();
    // The key is opened only once the insert has really begun; otherwise the key of an existing
    // row could be typed over.
    if (!Editando()) return;
    edIdFuncao->setReadOnly(false);
    edIdFuncao->setFocus();
}

void TfCadastrarFuncao::btnAlterarClick()
{
    if (edIdFuncao->text().isEmpty()) return;
    TfzRegistro::btnAlterarClick();
    if (!Editando()) return;
    edIdFuncao->setReadOnly(true);
    edDescricao->setFocus();
}

// The protected key is tested on the row itself, and the question comes last, so that the user is
// never asked to confirm a deletion that would be refused.
void TfCadastrarFuncao::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || edIdFuncao->text().isEmpty()) return;
    const TADQuery* q = DataSet();
    if (q->FieldByName(QStringLiteral("ID_FUNCAO"))->AsInteger() == 1) {
        ExibeMensagem(QStringLiteral("A função %s não pode ser excluída!"),
                      {q->FieldByName(QStringLiteral("DESCRICAO"))->AsString()});
        return;
    }
    if (!Confirma(QStringLiteral("Eliminar o registro?"), QStringLiteral("Yes"))) return;
    TfzRegistro::btnExcluirClick();
}

// A true result from DataValidateControl stops the save and leaves the edit open. The key is
// closed before the repeated insert, because btnIncluirClick opens it again for the next function.
void TfCadastrarFuncao::btnSalvarClick()
{
    if (!BotaoAtivo(btnSalvar) || !DataSet() || !TransactionObject()) return;
    if (DataValidateControl(pnlFuncao, tabRegistro)) return;
    TfzRegistro::btnSalvarClick();
    edIdFuncao->setReadOnly(true);
    if (RepeatInsertLigado()) btnIncluirClick();
}
