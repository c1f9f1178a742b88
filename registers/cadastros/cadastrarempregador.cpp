/*
 * Builds the employer window on top of an inherited register form and fills in the parts that
 * differ for EMPREGADOR. The constructor creates the controls and binds them to dtsGrid;
 * FormCreate then makes the data module and hands its connection, update transaction, dataset and
 * key to the base, so nothing here can touch data before it. FormActivate supplies the SQL of the
 * list. The button handlers wrap the inherited ones with checks, default values and key
 * assignment, and they share the current row of DataSet() and its state: edits need Editando(),
 * while actions on a stored row need TemLinha().
 */
#include "registers/cadastros/cadastrarempregador.h"
#include "registers/janelas/grupocadastro.h"
#include "registers/janelas/listacadastro.h"
#include "registers/cadastros/parametrizarempregador.h"
#include "registers/dados/regrascadastro_banco.h"
#include "registers/relatorios.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/principal/registrojanelas.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/dialogos.h"
#include "core/base/global.h"
#include "core/base/listas.h"
#include "core/dac/udac.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace {
// These two names are passed to the data module: the key is looked up under the first, and the
// next employer number is obtained under the second.
const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");
} // namespace

// The SQL fragment given to the base starts with "and", so it can only follow a where clause;
// FormActivate's select text ends in one for that reason. No control here may read data yet,
// because fdm is still null.
TfCadastrarEmpregador::TfCadastrarEmpregador(QWidget* parent)
    : TfCadastroAtivos(QStringLiteral("Ativados"), QStringLiteral(" and SITUACAO = 'A' "), parent)
{
    setObjectName(QStringLiteral("fCadastrarEmpregador"));
    FormStyle = fsMDIChild;
    HelpContext = 110;
    // The employer's record has a document.
    DefineTag(btnReport, 0);

    auto* acoes = new QHBoxLayout(pnlActions);
    acoes->setContentsMargins(4, 2, 4, 2);
    chkApenasAtivos = new QCheckBox(QStringLiteral("Não exibir empregadores desativados"), pnlActions);
    chkApenasAtivos->setObjectName(QStringLiteral("chkApenasAtivos"));
    acoes->addWidget(chkApenasAtivos);
    acoes->addWidget(CriaLegendaCadastro(TListaCadastro::Empregador, pnlActions), 1);
    connect(chkApenasAtivos, &QCheckBox::clicked, this, [this] { chkApenasAtivosClick(); });
    // The legend above and this painting both take TListaCadastro::Empregador; keep the two the
    // same, or the legend would describe another list's rows.
    DBGrid->OnDrawColumnCell = [this](TbzDBGrid* g, const QRect&, const QModelIndex& i, TCanvasCelula& c,
                                      QStyle::State) { DBGridDrawColumnCell(g, i, c); };

    auto* corpo = new QWidget(tabRegistro);
    corpo->setObjectName(QStringLiteral("pnlEmpregador"));
    auto* grade = new QGridLayout(corpo);
    grade->setContentsMargins(0, 0, 0, 0);
    // Creates a titled box, stores it in the member passed by reference, places it in the grid and
    // returns the builder that adds bound fields to it. All the groups share prvRotulos, which
    // FormCreate applies to the dataset, so the groups have to be built before that.
    auto grupo = [&](QGroupBox*& g, const char* nome, const QString& titulo, int linha, int coluna) {
        g = new QGroupBox(titulo, corpo);
        g->setObjectName(QString::fromLatin1(nome));
        grade->addWidget(g, linha, coluna);
        return TGrupoCadastro(g, dtsGrid, prvRotulos);
    };

    // Created in the order the save checks them.
    {
        auto g = grupo(grpDadosBasicos, "grpDadosBasicos", QStringLiteral("Dados Básicos"), 0, 0);
        edIdEmpregador = g.Edicao("edIdEmpregador", "ID_EMPREGADOR", QStringLiteral("ID Empregador"));
        // The user does not type the number: btnSalvarClick assigns it when an inserted record is
        // saved.
        SomenteLeitura(edIdEmpregador);
        edNome = g.Linha().Edicao("edNome", "NOME", QStringLiteral("Nome"), -1, 3);
        edSexo = g.Linha().Combo("edSexo", "SEXO", QStringLiteral("Sexo"), ListaSexo());
        edDtNascimento = g.Tipada("edDtNascimento", "DT_NASCIMENTO", QStringLiteral("Data Nascimento"),
                                  TbsEdit::etDate);
        edEstadoCivil = g.Linha().Combo("edEstadoCivil", "ESTADO_CIVIL", QStringLiteral("Estado Civil"),
                                        ListaEstadoCivil());
    }
    {
        auto g = grupo(grpEndereco, "grpEndereco", QStringLiteral("Endereço"), 0, 1);
        edLogradouro = g.Edicao("edLogradouro", "LOGRADOURO", QStringLiteral("Rua, Avenida, etc."), 0, 3);
        edBairro = g.Linha().Edicao("edBairro", "BAIRRO", QStringLiteral("Bairro"), 0, 3);
        edEstado = g.Linha().Combo("edEstado", "ESTADO", QStringLiteral("UF"), ListaUF());
        edCidade = g.Edicao("edCidade", "CIDADE", QStringLiteral("Cidade"));
        edCEP = g.Linha().Edicao("edCEP", "CEP", QStringLiteral("CEP"));
        DefineMascara(edCEP, QStringLiteral("cep"));
    }
    {
        auto g = grupo(grpTelefones, "grpTelefones", QStringLiteral("Telefones e Email"), 1, 0);
        edDDD = g.Edicao("edDDD", "DDD", QStringLiteral("DDD"));
        edDDD->setMaxLength(3);
        edTelefoneFixo = g.Linha().Tipada("edTelefoneFixo", "TELEFONE_FIXO", QStringLiteral("Telefone Fixo"),
                                          TbsEdit::etString);
        edTelefoneCelular = g.Tipada("edTelefoneCelular", "TELEFONE_CELULAR", QStringLiteral("Telefone Celular"),
                                     TbsEdit::etString);
        edEmail = g.Linha().Edicao("edEmail", "EMAIL", QStringLiteral("Email"), 0, 3);
        DefineHint(edEmail, QStringLiteral("Email;OPCIONAL;EMAIL"));
    }
    {
        auto g = grupo(grpDocumentacao, "grpDocumentacao", QStringLiteral("Documentação"), 1, 1);
        edRG = g.Edicao("edRG", "RG", QStringLiteral("RG"));
        edCPF = g.Linha().Edicao("edCPF", "CPF", QStringLiteral("CPF"), -2);
        DefineHint(edCPF, QStringLiteral("CPF;OPCIONAL;CPF"));
        DefineMascara(edCPF, QStringLiteral("cpf"));
        edCEI = g.Linha().Edicao("edCEI", "CEI", QStringLiteral("CEI"));
        edCEI->setMaxLength(12);
    }
    for (TbsEdit* e : {edTelefoneFixo, edTelefoneCelular}) {
        // Lifts any maximum width already set on the box, so the layout may stretch it.
        e->setMaximumWidth(QWIDGETSIZE_MAX);
        DefineMascara(e, QStringLiteral("fone"));
        connect(e, &TbsEdit::OnEnter, this, [this, e] {
            // Entering the box while merely browsing must leave the displayed number alone, so the
            // editing form of the telephone is prepared only during an insert or edit.
            // edTelefoneExit applies the same test on the way out.
            if (Editando()) EntraTelefone(e);
        });
        connect(e, &TbsEdit::OnExit, this, [this, e] { edTelefoneExit(e); });
    }
    // Row 2 holds no group; giving it the stretch keeps the two rows of groups together at the top
    // when the window grows.
    grade->setRowStretch(2, 1);
    LayoutRegistro->addWidget(corpo);

    btnParametrizar = new QToolButton(RzToolbarActions);
    btnParametrizar->setObjectName(QStringLiteral("btnParametrizar"));
    btnParametrizar->setText(QStringLiteral("Parametrizar"));
    btnAtivarDesativar = new QToolButton(RzToolbarActions);
    btnAtivarDesativar->setObjectName(QStringLiteral("btnAtivarDesativar"));
    btnAtivarDesativar->setText(QStringLiteral("Ativar/Desativar"));
    for (QToolButton* b : {btnParametrizar, btnAtivarDesativar}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        RzToolbarActions->addWidget(b);
    }
    RzToolbarActions->setWindowTitle(QStringLiteral("Parametrizar Empregador"));
    connect(btnParametrizar, &QToolButton::clicked, this, [this] { btnParametrizarClick(); });
    connect(btnAtivarDesativar, &QToolButton::clicked, this, [this] { btnAtivarDesativarClick(); });
    resize(900, 560);
}

// Connects the form built by the constructor to its data. The base gets the connection,
// transaction, dataset and key here, and the inherited buttons work through them; btnSalvarClick,
// for one, does nothing without a transaction object.
void TfCadastrarEmpregador::FormCreate()
{
    TfzRegistro::FormCreate();
    setWindowTitle(QStringLiteral("Cadastrar Empregador"));
    lbField->clear();
    fdm = new TfDAC(this);
    AplicaRotulos(fdm->DSEmpregador, prvRotulos);
    SetDatabaseObject(fdm->ADConnection);
    SetTransactionObject(fdm->ADUpdateTransaction);
    SetDataSet(fdm->DSEmpregador);
    SetKeyNames(fdm->GetKeyNames(QStringLiteral("EMPREGADOR"), kDefault));
    // The telephones follow the row shown, each through the mask of its length.
    auto telefones = [this] {
        TADQuery* q = DataSet();
        // The box being typed in is skipped, since a dataset signal arriving in the middle of an
        // edit would otherwise replace the unfinished text. With the dataset closed a null field
        // is passed, as there is no row to read.
        for (TbsEdit* e : {edTelefoneFixo, edTelefoneCelular})
            if (!(Editando() && e->hasFocus())) MostraTelefone(e, q->Active() ? dtsGrid->CampoDe(e) : nullptr);
    };
    // Four signals are needed because the shown row can change without the cursor moving, for
    // example when an edit is cancelled or the list is reopened.
    connect(fdm->DSEmpregador, &TDataSet::cursorMovido, this, telefones);
    connect(fdm->DSEmpregador, &TDataSet::estadoAlterado, this, telefones);
    connect(fdm->DSEmpregador, &TDataSet::estruturaAlterada, this, telefones);
    connect(fdm->DSEmpregador, &TDataSet::linhasAlteradas, this, telefones);
}

// Hands the base the select text as a function together with the ordering. The "is not null"
// condition is there to open a where clause, which conditions beginning with "and" can then
// extend.
void TfCadastrarEmpregador::FormActivate()
{
    AtivaListagem(
        Editando(),
        [this] {
            return fdm->GetSelectText(QStringLiteral("DSEmpregador")) + QStringLiteral("\r\n") +
                   QStringLiteral(" where ID_EMPREGADOR is not null ");
        },
        QStringLiteral(" order by ID_EMPREGADOR "));
}

void TfCadastrarEmpregador::FormClose(TCloseAction& Action)
{
    TfzRegistro::FormClose(Action);
    // Set after the base call so that the base cannot replace it: closing the window destroys it
    // instead of hiding it.
    Action = caFree;
}

// True when a stored row can be acted on. An insert or edit in progress gives false even though a
// row is shown, because its values may not be saved yet.
bool TfCadastrarEmpregador::TemLinha() const
{
    const TADQuery* q = DataSet();
    return q && q->Active() && !q->IsEmpty() && q->State() == dsBrowse;
}

// Needs a dataset already set, since the pointer is not tested; callers first pass TemLinha() or
// Editando().
TField* TfCadastrarEmpregador::Campo(const char* nome) const
{
    return DataSet()->FieldByName(QString::fromLatin1(nome));
}

void TfCadastrarEmpregador::DBGridDrawColumnCell(TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas)
{
    PintaLinhaCadastro(TListaCadastro::Empregador, grade, indice, canvas);
}

void TfCadastrarEmpregador::btnIncluirClick()
{
    TfzRegistro::btnIncluirClick();
    // The base may decline to start the insert, and the fields below can be written only once the
    // record is in an editing state.
    if (!Editando()) return;
    edIdEmpregador->setReadOnly(true);
    Campo("IC_IMPORTACAO")->SetAsString(QStringLiteral("N"));
    // 'A' is the value the constructor's filter looks for, so a new employer belongs to the active
    // list.
    Campo("SITUACAO")->SetAsString(QStringLiteral("A"));
    edNome->setFocus();
}

void TfCadastrarEmpregador::btnAlterarClick()
{
    // A blank number means no employer is shown, so there is nothing to edit.
    if (edIdEmpregador->text().trimmed().isEmpty()) return;
    TfzRegistro::btnAlterarClick();
    if (!Editando()) return;
    edIdEmpregador->setReadOnly(true);
    edNome->setFocus();
}

// Asks once for an employer without employees and twice for one with them: with 3 employees the
// second question names the 3. Refusing either question leaves before the inherited deletion runs.
void TfCadastrarEmpregador::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || edIdEmpregador->text().trimmed().isEmpty()) return;
    if (!Confirma(QStringLiteral("Eliminar o registro?"), QStringLiteral("YES"))) return;
    // The database takes the employees, and their whole history, with the employer.
    const int empregados = ContaEmpregadosEmpregador(*fdm, edIdEmpregador->text());
    if (empregados > 0 &&
        !Confirma(QStringLiteral("O empregador possui %1 empregado(s). Todos serão eliminados com os seus "
                                 "registros. Confirma?")
                      .arg(empregados),
                  QStringLiteral("NO")))
        return;
    TfzRegistro::btnExcluirClick();
}

// Validates, numbers and then saves, in that order, so a refused field leaves no number assigned.
void TfCadastrarEmpregador::btnSalvarClick()
{
    if (!BotaoAtivo(btnSalvar) || !Editando() || !TransactionObject()) return;
    LiberaControleAtivo(this, dtsGrid);
    // Here a true result means a problem was found: the first group that reports one ends the
    // save. Note that the sense is the reverse of a plain "is valid" test.
    for (QGroupBox* g : {grpDadosBasicos, grpEndereco, grpTelefones, grpDocumentacao})
        if (DataValidateControl(g, tabRegistro)) return;
    // Only an insert ("I") receives a number; an edit keeps its key. It is set just before the
    // inherited save because the record must carry its key when written, and an insert that is
    // cancelled takes none.
    if (CurrentOperation == QLatin1String("I"))
        Campo("ID_EMPREGADOR")
            ->SetAsInteger(fdm->GetMaxInteger(QStringLiteral(" select max(ID_EMPREGADOR) from EMPREGADOR "), kUpdate));
    TfzRegistro::btnSalvarClick();
    edIdEmpregador->setReadOnly(true);
    // With repeated insertion on, a confirmed save goes straight to the next blank record. Without
    // the confirmation test a save that did not go through would also move on to a new insert.
    if (RepeatInsertLigado() && GravacaoConfirmada()) btnIncluirClick();
}

void TfCadastrarEmpregador::btnReportClick()
{
    if (!BotaoAtivo(btnReport) || !TemLinha()) return;
    const QString r = Relatorios().FichaEmpregador(Campo("ID_EMPREGADOR")->AsString(), QString(),
                                                   QStringLiteral("pdf"), false, 0);
    // "vazio" is the one result passed on to the inherited report; after any other the work is
    // finished here.
    if (r == QLatin1String("vazio")) TfzRegistro::btnReportClick();
}

void TfCadastrarEmpregador::edTelefoneExit(TbsEdit* edit)
{
    if (!Editando()) return;
    SaiTelefone(edit, dtsGrid->CampoDe(edit));
}

void TfCadastrarEmpregador::btnParametrizarClick()
{
    if (!TemLinha()) return;
    // Created without a parent, so no other object deletes it; the guard below does that on every
    // way out of this method.
    QPointer<TfParametrizarEmpregador> f = TfzForm::Cria<TfParametrizarEmpregador>(nullptr);
    // The pointer is held by reference and becomes null if the form is destroyed while open, which
    // makes the delete harmless. The destructor also puts this window's help context back as the
    // default, unless it is 0.
    struct Libera {
        QPointer<TfParametrizarEmpregador>& f;
        int contexto;
        ~Libera()
        {
            delete f.data();
            if (contexto != 0) HelpContextPadrao = contexto;
        }
    } libera{f, HelpContext};
    // The employer must be filled in before the modal call, which does not return until the form
    // is closed.
    f->edIdEmpregador->setText(Campo("ID_EMPREGADOR")->AsString());
    f->edNome->setText(Campo("NOME")->AsString());
    ExibeModal(f);
}

void TfCadastrarEmpregador::btnAtivarDesativarClick()
{
    // The number is copied first because reloading the list may change the current row and, with
    // it, the text of the box.
    const QString id = edIdEmpregador->text().trimmed();
    if (id.isEmpty() || !TemLinha()) return;
    AlternaSituacaoEmpregador(*fdm, id, Campo("SITUACAO")->AsString());
    // Clears the no-activate flag so that the direct call to FormActivate rebuilds the list with
    // the new situation.
    SetNoActivate(false);
    FormActivate();
    // Returns to the same employer after the reload, e.g. "12" is searched as 12. If the
    // active-only filter has just hidden it, the search finds no row and the list stays where it
    // is.
    DataSet()->Locate(QStringLiteral("ID_EMPREGADOR"), id.toInt());
}
