/*
 * Runs the common cycle of a register window whose rows belong to an employee. The constructor
 * builds and binds the controls, FormCreate then creates the data module and hands its query to
 * the base class, and FormActivate supplies the select whose filter btnRefreshClick sets. The
 * insert, alter and cancel handlers let the base class act first and then ask Editando() whether
 * to free or lock the key. Leaving the key edit and choosing in the picker both end in the same
 * check, which fills in the name or refuses the key.
 */
#include "registers/janelas/registroempregado.h"
#include "registers/janelas/editbotao.h"
#include "registers/janelas/listacadastro.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/dialogos.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <QVBoxLayout>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kChaveFiltro = QStringLiteral("Ativos");

// The employee edit takes any text, so that a wrong key is reported by the window,
// but only a number (or nothing) reaches the integer field: anything else is
// intermediate input, which the bound edit does not hand over when it is left.
class TValidadorMatricula : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        // Never answers Invalid, so no keystroke is refused: "12" and " 12 " are Acceptable, "12a"
        // is Intermediate.
        const QString t = texto.trimmed();
        return t.isEmpty() || EhInteiro(t) ? Acceptable : Intermediate;
    }
};

} // namespace

TfRegistroEmpregado::TfRegistroEmpregado(const TDefinicaoRegistroEmpregado& definicao, QWidget* parent)
    : TfzRegistro(parent), prvDefinicaoRegistro(definicao)
{
    // The name is also the key of the stored filter: "fRegistrarHoraExtra" keeps its box in the
    // section "fRegistrarHoraExtraFilter". Renaming a window loses the saved state.
    setObjectName(prvDefinicaoRegistro.Nome);
    FormStyle = fsMDIChild;
    HelpContext = prvDefinicaoRegistro.ContextoAjuda;

    LayoutFiltros = new QVBoxLayout(tabFiltros);
    LayoutFiltros->setContentsMargins(6, 4, 6, 4);
    chkApenasAtivos = new QCheckBox(QStringLiteral("Exibir apenas empregados ativos"), tabFiltros);
    chkApenasAtivos->setObjectName(QStringLiteral("chkApenasAtivos"));
    LayoutFiltros->addWidget(chkApenasAtivos);
    // Uses clicked, not toggled: the setChecked call in btnRefreshClick does not emit it, so a
    // refresh cannot start another one.
    connect(chkApenasAtivos, &QCheckBox::clicked, this, [this] { chkApenasAtivosClick(); });

    pnlRegistro = new QWidget(tabRegistro);
    pnlRegistro->setObjectName(QStringLiteral("pnlRegistro"));
    prvGrade = new QGridLayout(pnlRegistro);
    edMatricula = new TEditBotao(pnlRegistro);
    edMatricula->setValidator(new TValidadorMatricula(edMatricula));
    edMatricula->setReadOnly(true);
    // Bound here although the query reaches the base class only in FormCreate, after the data
    // module exists.
    VinculaControle(edMatricula, "edMatricula", "MATRICULA", QStringLiteral("Matrícula"), -1);
    auto* rotulo = new QLabel(QStringLiteral("Matrícula"), pnlRegistro);
    rotulo->setBuddy(edMatricula);
    prvGrade->addWidget(rotulo, 0, 0);
    prvGrade->addWidget(edMatricula, 0, 1);
    edNoEmpregado = new QLineEdit(pnlRegistro);
    edNoEmpregado->setObjectName(QStringLiteral("edNoEmpregado"));
    SomenteLeitura(edNoEmpregado);
    dtsGrid->Vincula(edNoEmpregado, QStringLiteral("NO_EMPREGADO"));
    LayoutRegistro->addWidget(pnlRegistro);

    // The lambdas call virtual methods, so a derived window's override runs without connecting
    // again.
    connect(edMatricula, &TEditBotao::OnButtonClick, this, [this] { edMatriculaButtonClick(); });
    connect(edMatricula, &TEditBotao::OnExit, this, [this] { edMatriculaExit(); });
}

// ---------------------------------------------------------------- building

void TfRegistroEmpregado::VinculaControle(QWidget* controle, const char* nome, const char* campo,
                                          const QString& rotulo, int tag)
{
    controle->setObjectName(QString::fromLatin1(nome));
    DefineTag(controle, tag);
    // For the label "Matrícula" with Tag -1 the Hint becomes "Matrícula;OBRIGATÓRIO"; with another
    // Tag no Hint is set here.
    if (tag == -1) DefineHint(controle, rotulo + QStringLiteral(";OBRIGATÓRIO"));
    dtsGrid->Vincula(controle, QString::fromLatin1(campo));
}

void TfRegistroEmpregado::SomenteLeitura(QLineEdit* e)
{
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
}

void TfRegistroEmpregado::DefineRotulos(std::initializer_list<std::pair<const char*, const char*>> rotulos)
{
    // The definition holds a pointer to a member, resolved on this window's own data module. It
    // can therefore be used only once FormCreate has created fdm; OcultaColunas has the same
    // precondition.
    TADQuery* q = fdm->*prvDefinicaoRegistro.Query;
    for (const auto& [campo, rotulo] : rotulos)
        q->DefinicaoCampo(QString::fromLatin1(campo)).DisplayLabel = QString::fromUtf8(rotulo);
}

void TfRegistroEmpregado::OcultaColunas(std::initializer_list<const char*> campos)
{
    TADQuery* q = fdm->*prvDefinicaoRegistro.Query;
    for (const char* campo : campos) q->DefinicaoCampo(QString::fromLatin1(campo)).Visible = false;
}

// ---------------------------------------------------------------- life cycle

void TfRegistroEmpregado::FormCreate()
{
    TfzRegistro::FormCreate();
    setWindowTitle(prvDefinicaoRegistro.Titulo);
    lbField->clear();
    // Must come before the calls below, which all reach the query, the connection or the key names
    // through fdm.
    fdm = new TfDAC(this);
    DefineRotulos({{"MATRICULA", "Matrícula"}, {"NO_EMPREGADO", "Empregado"}});
    OcultaColunas({"ST_EMPREGADO"});
    SetDatabaseObject(fdm->ADConnection);
    SetTransactionObject(fdm->ADUpdateTransaction);
    SetDataSet(fdm->*prvDefinicaoRegistro.Query);
    SetKeyNames(fdm->GetKeyNames(prvDefinicaoRegistro.Tabela, kDefault));
}

void TfRegistroEmpregado::FormActivate()
{
    AtivaListagem(
        Editando(),
        [this] {
            // The "is not null" test opens the where clause, so that CondicaoBase and the filter
            // conditions can each begin with " and " even when some of them are empty.
            return fdm->GetSelectText(prvDefinicaoRegistro.Consulta) + QStringLiteral("\r\n") +
                   QStringLiteral(" where A.MATRICULA is not null ") + prvDefinicaoRegistro.CondicaoBase;
        },
        prvDefinicaoRegistro.Ordem);
}

void TfRegistroEmpregado::FormClose(TCloseAction& Action)
{
    TfzRegistro::FormClose(Action);
    // Set after the base handler so that it has the last word: closing frees the window instead of
    // hiding it.
    Action = caFree;
}

void TfRegistroEmpregado::btnRefreshClick()
{
    // Re-reading the list would drop the row being typed.
    if (Editando()) return;
    TfzRegistro::btnRefreshClick();
    LiberaControleAtivo(this, nullptr);
    DefineUxPreferences();
    const bool marcado = LeFiltroAtivos(objectName(), kChaveFiltro);
    chkApenasAtivos->setChecked(marcado);
    // The filter is built whole on each refresh, so refreshing twice does not repeat a condition.
    // A ticked box puts its condition ahead of the derived window's.
    SetFilterText((marcado ? QStringLiteral(" and B.SITUACAO = 'A' ") : QString()) + FiltroAdicional());
    OpenQuery();
}

void TfRegistroEmpregado::chkApenasAtivosClick()
{
    DefineUxPreferences();
    // Saved before the list is activated, because btnRefreshClick sets the box from the stored
    // value and would otherwise undo the click.
    GravaFiltroAtivos(objectName(), kChaveFiltro, chkApenasAtivos->isChecked());
    SetNoActivate(false);
    FormActivate();
}

// ---------------------------------------------------------------- editing cycle

TField* TfRegistroEmpregado::Campo(const QString& nome) const { return DataSet()->FieldByName(nome); }

void TfRegistroEmpregado::LiberaChaves(bool livres) { edMatricula->setReadOnly(!livres); }

void TfRegistroEmpregado::btnIncluirClick()
{
    TfzRegistro::btnIncluirClick();
    // The base class may not have entered the edit state; the key then stays locked.
    if (!Editando()) return;
    LiberaChaves(true);
}

void TfRegistroEmpregado::btnAlterarClick()
{
    // An empty key edit means there is no row to alter.
    if (edMatricula->text().isEmpty()) return;
    TfzRegistro::btnAlterarClick();
    if (!Editando()) return;
    // The key of an existing row stays locked, and this comes before the hook, which may count on
    // it.
    LiberaChaves(false);
    AlteracaoIniciada();
}

QString TfRegistroEmpregado::PerguntaExclusao() const { return QStringLiteral("Eliminar o registro?"); }

void TfRegistroEmpregado::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || edMatricula->text().isEmpty()) return;
    if (!Confirma(PerguntaExclusao(), QStringLiteral("Yes"))) return;
    // Read from the row before it goes: a delete changes its months' payments as a
    // save does.
    const QString matricula = Campo(QStringLiteral("MATRICULA"))->AsString().trimmed();
    // PeriodoExclusao defaults to PeriodoRegistro, so a window that overrides only the latter
    // gives the same days for a delete as for a save.
    const TPeriodoRegistro periodo = PeriodoExclusao();
    TfzRegistro::btnExcluirClick();
    if (ExclusaoConfirmada()) AvisaPagamentos(matricula, periodo, TAlteracaoRegistro::Excluido);
}

void TfRegistroEmpregado::AvisaPagamentos(const QString& matricula, const TPeriodoRegistro& periodo,
                                          TAlteracaoRegistro alteracao)
{
    // The acquisition period wins over ContaFerias, which is true by default: both true give
    // DoPeriodoAquisitivo, the defaults give DoMes, and both false give Nenhuma.
    const TFeriasAlteradas ferias = periodo.FeriasDoPeriodoAquisitivo ? TFeriasAlteradas::DoPeriodoAquisitivo
                                    : periodo.ContaFerias              ? TFeriasAlteradas::DoMes
                                                                       : TFeriasAlteradas::Nenhuma;
    AvisaPagamentosProcessados(*fdm, matricula, periodo.Inicio, periodo.Fim, ferias, alteracao);
}

void TfRegistroEmpregado::btnCancelarClick()
{
    TfzRegistro::btnCancelarClick();
    // If the cancel leaves the row in editing, the key keeps its current state.
    if (!Editando()) LiberaChaves(false);
}

// ---------------------------------------------------------------- employee

void TfRegistroEmpregado::edMatriculaButtonClick()
{
    // A read-only key means an existing row is being altered, so the picker may not replace its
    // employee.
    if (!Editando() || edMatricula->isReadOnly()) return;
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    if (r.Escolheu()) {
        // The choice is written to the field, while the check that follows reads the edit, so it
        // relies on the binding to show the new key.
        Campo(QStringLiteral("MATRICULA"))->SetAsString(r.Chave);
        edMatriculaExit();
    }
    if (r.LastKey != 27) edMatricula->FocaProximo();
}

bool TfRegistroEmpregado::edMatriculaExit()
{
    if (!Editando()) return true;
    if (!VerificaEmpregado()) return false;
    // An empty key passes the check but is not an accepted employee, so the hook is not called for
    // it.
    if (!edMatricula->text().trimmed().isEmpty()) EmpregadoAceito();
    return true;
}

bool TfRegistroEmpregado::VerificaEmpregado()
{
    const QString matricula = edMatricula->text().trimmed();
    TField* nome = Campo(QStringLiteral("NO_EMPREGADO"));
    if (matricula.isEmpty()) {
        nome->Clear();
        return true;
    }
    // RecuperaEmpregado writes only a whole number into its statement.
    nome->SetAsString(EhInteiro(matricula) ? fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault)
                                           : QString());
    if (nome->AsString().isEmpty()) {
        ExibeMensagem(QStringLiteral("Empregado \"%s\" não registrado!"), {matricula});
        edMatricula->setFocus();
        return false;
    }
    return true;
}
