/*
 * Builds and drives the edit window for dependants: the constructor creates controls bound to
 * fields through dtsGrid, FormCreate hands the data module's dataset to the base window, and the
 * button handlers wrap the base operations. Leaving the employee number looks up the name;
 * choosing the kind of dependant computes the age and date limits, and the two S/N answers clear
 * the limit dates that do not apply. The save runs those last three steps again in the same order,
 * because the first refills the dates that the other two clear.
 */
#include "registers/cadastros/cadastrardependente.h"
#include "registers/janelas/editbotao.h"
#include "registers/calculos/limitesdependente.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/datahora.h"
#include "core/base/dialogos.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

const QString kTabela = QStringLiteral("DEPENDENTE");

// The window's captions are the fields' labels: the grid's titles and the
// names its messages give.
const std::pair<const char*, const char*> kRotulos[] = {
    {"MATRICULA", "Matrícula Empregado"},
    {"ID_DEPENDENTE", "ID Dependente"},
    {"CPF", "CPF"},
    {"NOME", "Nome"},
    {"DT_NASCIMENTO", "Data Nascimento"},
    {"TIPO", "Tipo"},
    {"IC_IR", "Dep. Imposto Renda?"},
    {"IC_SF", "Dep. Imposto Salário-família?"},
    {"IDADE_LIMITE_IR", "Idade Limite Imposto Renda"},
    {"IDADE_LIMITE_SF", "Idade Limite Salário-família"},
    {"DT_LIMITE_IR", "Data Limite Imposto Renda"},
    {"DT_LIMITE_SF", "Data Limite Imposto Salário-família"},
    {"NO_EMPREGADO", "Empregado"},
};

// Falls back to the field's own name when kRotulos has no caption for it, so the label is not left
// blank.
QString Rotulo(const char* campo)
{
    for (const auto& [c, r] : kRotulos)
        if (qstrcmp(c, campo) == 0) return QString::fromUtf8(r);
    return QString::fromLatin1(campo);
}

} // namespace

TfCadastrarDependente::TfCadastrarDependente(QWidget* parent) : TfzRegistro(parent)
{
    setObjectName(QStringLiteral("fCadastrarDependente"));
    FormStyle = fsMDIChild;
    HelpContext = 168;

    pnlDependente = new QWidget(tabRegistro);
    pnlDependente->setObjectName(QStringLiteral("pnlDependente"));
    auto* grade = new QGridLayout(pnlDependente);
    int linha = 0;
    // Puts the label in coluna and the control in coluna + 1 of the current row without moving
    // down. Only a change of linha starts a new row, which is how IC_IR and IC_SF share one, at
    // columns 0 and 2.
    auto rotulo = [&](const char* campo, QWidget* edit, int coluna = 0, int largura = 1) {
        auto* l = new QLabel(Rotulo(campo), pnlDependente);
        l->setBuddy(edit);
        grade->addWidget(l, linha, coluna);
        grade->addWidget(edit, linha, coluna + 1, 1, largura);
    };
    // In this window tag -1 goes with the OBRIGATÓRIO hints, -2 with the optional CPF and 0 with
    // the fields that are only shown. The save changes the CPF's tag between -2 and -1.
    auto edicao = [&](const char* nome, const char* campo, int tag, const QString& hint) {
        auto* e = new QLineEdit(pnlDependente);
        e->setObjectName(QString::fromLatin1(nome));
        DefineTag(e, tag);
        if (!hint.isEmpty()) DefineHint(e, hint);
        dtsGrid->Vincula(e, QString::fromLatin1(campo));
        return e;
    };
    auto data = [&](const char* nome, const char* campo, int tag) {
        auto* e = new TbsEdit(pnlDependente);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetEditType(TbsEdit::etDate);
        DefineTag(e, tag);
        dtsGrid->Vincula(e, QString::fromLatin1(campo));
        return e;
    };
    auto combo = [&](const char* nome, const char* campo, const QStringList& itens) {
        auto* c = new QComboBox(pnlDependente);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        // Adding items to an empty combo selects the first one; -1 undoes that, so no answer
        // appears that nobody gave.
        c->setCurrentIndex(-1);
        DefineTag(c, -1);
        DefineHint(c, Rotulo(campo) + QStringLiteral(";OBRIGATÓRIO"));
        dtsGrid->Vincula(c, QString::fromLatin1(campo));
        return c;
    };
    // Read-only alone would still let the Tab key stop here; without a focus policy the keyboard
    // passes the control by.
    auto somenteLeitura = [](QLineEdit* e) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    };

    // Created in the order the save checks them.
    edMatricula = new TEditBotao(pnlDependente);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    DefineTag(edMatricula, -1);
    DefineHint(edMatricula, QStringLiteral("Matrícula Empregado;OBRIGATÓRIO"));
    // Typing is held to nine digits, so the largest number, 999999999, still fits a 32-bit
    // integer. An empty text is accepted too, and clears the employee's name on exit.
    edMatricula->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")),
                                                              edMatricula));
    // Opened only by btnIncluirClick: the number is part of the key, so an existing row keeps it.
    edMatricula->setReadOnly(true);
    dtsGrid->Vincula(edMatricula, QStringLiteral("MATRICULA"));
    rotulo("MATRICULA", edMatricula);
    edNoEmpregado = edicao("edNoEmpregado", "NO_EMPREGADO", 0, {});
    somenteLeitura(edNoEmpregado);
    grade->addWidget(edNoEmpregado, linha++, 2, 1, 2);

    edIdDependente = edicao("edIdDependente", "ID_DEPENDENTE", 0, {});
    somenteLeitura(edIdDependente);
    rotulo("ID_DEPENDENTE", edIdDependente);
    ++linha;
    edCpf = edicao("edCpf", "CPF", -2, QStringLiteral("CPF;OPCIONAL;CPF"));
    DefineMascara(edCpf, QStringLiteral("cpf"));
    rotulo("CPF", edCpf);
    ++linha;
    edNome = edicao("edNome", "NOME", -1, QStringLiteral("Nome;OBRIGATÓRIO"));
    rotulo("NOME", edNome, 0, 3);
    ++linha;
    edDtNascimento = data("edDtNascimento", "DT_NASCIMENTO", -1);
    DefineHint(edDtNascimento, QStringLiteral("Data Nascimento;OBRIGATÓRIO"));
    rotulo("DT_NASCIMENTO", edDtNascimento);
    ++linha;
    edTipo = combo("edTipo", "TIPO", TiposDependente());
    edTipo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The combo asks for the width of 48 characters whatever its items hold, so a long description
    // does not widen the window.
    edTipo->setMinimumContentsLength(48);
    rotulo("TIPO", edTipo, 0, 3);
    ++linha;
    edIcIR = combo("edIcIR", "IC_IR", {QStringLiteral("S"), QStringLiteral("N")});
    rotulo("IC_IR", edIcIR);
    edIcSF = combo("edIcSF", "IC_SF", {QStringLiteral("S"), QStringLiteral("N")});
    rotulo("IC_SF", edIcSF, 2);
    ++linha;
    edIdadeLimiteIR = edicao("edIdadeLimiteIR", "IDADE_LIMITE_IR", 0, {});
    somenteLeitura(edIdadeLimiteIR);
    rotulo("IDADE_LIMITE_IR", edIdadeLimiteIR);
    edIdadeLimiteSF = edicao("edIdadeLimiteSF", "IDADE_LIMITE_SF", 0, {});
    somenteLeitura(edIdadeLimiteSF);
    rotulo("IDADE_LIMITE_SF", edIdadeLimiteSF, 2);
    ++linha;
    edDtLimiteIR = data("edDtLimiteIR", "DT_LIMITE_IR", 0);
    somenteLeitura(edDtLimiteIR);
    rotulo("DT_LIMITE_IR", edDtLimiteIR);
    edDtLimiteSF = data("edDtLimiteSF", "DT_LIMITE_SF", 0);
    somenteLeitura(edDtLimiteSF);
    rotulo("DT_LIMITE_SF", edDtLimiteSF, 2);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    LayoutRegistro->addWidget(pnlDependente);
    LayoutRegistro->addStretch();

    connect(edMatricula, &TEditBotao::OnButtonClick, this, [this] { edMatriculaButtonClick(); });
    connect(edMatricula, &TEditBotao::OnExit, this, [this] { edMatriculaExit(); });
    // The bound combos hand their choice to the field first (connected earlier).
    connect(edTipo, &QComboBox::activated, this, [this] { edTipoExit(); });
    // activated comes from the user's own choice, not from an index set by code, so showing
    // another row does not run these handlers.
    connect(edIcIR, &QComboBox::activated, this, [this] { edIcIRExit(); });
    connect(edIcSF, &QComboBox::activated, this, [this] { edIcSFExit(); });
    resize(820, 480);
}

void TfCadastrarDependente::FormCreate()
{
    TfzRegistro::FormCreate();
    setWindowTitle(QStringLiteral("Cadastrar Dependente"));
    lbField->clear();
    fdm = new TfDAC(this);
    for (const auto& [campo, rotulo] : kRotulos)
        fdm->DSDependente->DefinicaoCampo(QString::fromLatin1(campo)).DisplayLabel = QString::fromUtf8(rotulo);
    SetDatabaseObject(fdm->ADConnection);
    SetTransactionObject(fdm->ADUpdateTransaction);
    SetDataSet(fdm->DSDependente);
    SetKeyNames(fdm->GetKeyNames(kTabela, QStringLiteral("Default")));
}

// MATRICULA is part of the key, so the condition drops no stored row. The select is passed as a
// function and its text is built only when AtivaListagem calls it.
void TfCadastrarDependente::FormActivate()
{
    AtivaListagem(
        Editando(),
        [this] {
            return fdm->GetSelectText(QStringLiteral("DSDependente")) + QStringLiteral("\r\n") +
                   QStringLiteral(" where A.MATRICULA is not null ");
        },
        QStringLiteral(" order by A.MATRICULA, A.ID_DEPENDENTE "));
}

void TfCadastrarDependente::FormClose(TCloseAction& Action)
{
    TfzRegistro::FormClose(Action);
    // Set after the base has run, so that this choice stands: closing destroys the window instead
    // of hiding it.
    Action = caFree;
}

// Needs the dataset that FormCreate assigns, which is why btnSalvarClick tests DataSet() before it
// reads a field.
TField* TfCadastrarDependente::Campo(const char* nome) const
{
    return DataSet()->FieldByName(QString::fromLatin1(nome));
}

void TfCadastrarDependente::btnRefreshClick()
{
    TfzRegistro::btnRefreshClick();
    LiberaControleAtivo(this, nullptr);
    OpenQuery();
}

void TfCadastrarDependente::btnIncluirClick()
{
    TfzRegistro::btnIncluirClick();
    // The base may not start the insertion. Without this test the employee number would be opened
    // for typing on a row that is only being shown.
    if (!Editando()) return;
    edMatricula->setReadOnly(false);
    edIdDependente->setReadOnly(true);
    edMatricula->setFocus();
}

void TfCadastrarDependente::btnAlterarClick()
{
    if (edMatricula->text().isEmpty()) return;
    TfzRegistro::btnAlterarClick();
    if (!Editando()) return;
    edMatricula->setReadOnly(true);
    edIdDependente->setReadOnly(true);
    edNome->setFocus();
}

void TfCadastrarDependente::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || edMatricula->text().isEmpty()) return;
    if (!Confirma(QStringLiteral("Eliminar o registro?"), QStringLiteral("Yes"))) return;
    TfzRegistro::btnExcluirClick();
}

void TfCadastrarDependente::btnSalvarClick()
{
    if (!BotaoAtivo(btnSalvar) || !DataSet() || !TransactionObject()) return;
    // Comes before the checks and calculations below because they work on the fields' values, not
    // on the controls' texts.
    LiberaControleAtivo(this, dtsGrid);
    // A CPF is required of a dependant for income tax; any CPF typed must be valid.
    DefineTag(edCpf, Campo("IC_IR")->AsString().trimmed().toUpper() == QLatin1String("S") ? -1 : -2);
    if (DataValidateControl(pnlDependente, tabRegistro)) return;
    // The number is asked for at the save, after the checks have passed, so it rests on the rows
    // stored by then. The condition limits the maximum to this employee's dependants.
    if (CurrentOperation == QLatin1String("I"))
        Campo("ID_DEPENDENTE")
            ->SetAsInteger(fdm->GetMaxInteger(QStringLiteral(" select max(ID_DEPENDENTE) from DEPENDENTE "
                                                             " where MATRICULA = ") +
                                                  ChaveSQL(Campo("MATRICULA")->AsString().trimmed()),
                                              QStringLiteral("Update")));
    // The birth date has no handler of its own, so the limits are worked out again here. With
    // IC_IR at N, edTipoExit writes DT_LIMITE_IR and edIcIRExit then removes it; in the reverse
    // order the date would be stored.
    edTipoExit();
    edIcIRExit();
    edIcSFExit();
    TfzRegistro::btnSalvarClick();
    edMatricula->setReadOnly(true);
    edIdDependente->setReadOnly(true);
    if (RepeatInsertLigado()) btnIncluirClick();
}

void TfCadastrarDependente::edMatriculaButtonClick()
{
    if (!Editando() || edMatricula->isReadOnly()) return;
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    // A value set by code does not pass through the control's exit, so the exit is run by hand to
    // fill in the name.
    if (r.Escolheu()) {
        Campo("MATRICULA")->SetAsString(r.Chave);
        edMatriculaExit();
    }
    // Key 27 is Esc: a search abandoned with it leaves the focus on the number.
    if (r.LastKey != 27) edMatricula->FocaProximo();
}

void TfCadastrarDependente::edMatriculaExit()
{
    if (!Editando()) return;
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty()) {
        Campo("NO_EMPREGADO")->Clear();
        return;
    }
    const QString nome = fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), QStringLiteral("Default"));
    Campo("NO_EMPREGADO")->SetAsString(nome);
    // An unregistered number stays in its field for correction, beside an emptied name, and the
    // focus returns to it.
    if (nome.isEmpty()) {
        ExibeMensagem(QStringLiteral("Empregado \"%s\" não registrado!"), {matricula});
        edMatricula->setFocus();
    }
}

void TfCadastrarDependente::edTipoExit()
{
    // Without a kind there is nothing to derive from, and the limits keep what they have.
    if (!Editando() || Campo("TIPO")->AsString().isEmpty()) return;
    const TField* nascimento = Campo("DT_NASCIMENTO");
    const TLimitesDependente l =
        LimitesDependente(Campo("TIPO")->AsString(), nascimento->IsNull() ? QDate() : ParaQDate(nascimento->AsDateTime()));
    Campo("IDADE_LIMITE_IR")->SetAsInteger(l.IdadeIR);
    Campo("IDADE_LIMITE_SF")->SetAsInteger(l.IdadeSF);
    // An invalid date clears its field, so a limit from an earlier choice does not linger.
    auto data = [](TField* f, const QDate& d) { d.isValid() ? f->SetAsDateTime(DeQDate(d)) : f->Clear(); };
    data(Campo("DT_LIMITE_IR"), l.DataIR);
    data(Campo("DT_LIMITE_SF"), l.DataSF);
    // A kind without family allowance overrides an S the user gave. At the save, edIcSFExit then
    // finds the N and clears DT_LIMITE_SF.
    if (l.SemSF()) Campo("IC_SF")->SetAsString(QStringLiteral("N"));
}

// An empty answer counts as N. Only the date goes; the age limit written by edTipoExit stays.
void TfCadastrarDependente::edIcIRExit()
{
    if (Editando() && Campo("IC_IR")->AsString().trimmed().toUpper() != QLatin1String("S"))
        Campo("DT_LIMITE_IR")->Clear();
}

void TfCadastrarDependente::edIcSFExit()
{
    if (Editando() && Campo("IC_SF")->AsString().trimmed().toUpper() != QLatin1String("S"))
        Campo("DT_LIMITE_SF")->Clear();
}
