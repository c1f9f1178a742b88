#include "timekeeping/janelas/registroponto.h"
#include "registers/janelas/editbotao.h"
#include "registers/janelas/listacadastro.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "shell/bsedit.h"
#include "shell/dbcontroles.h"
#include "shell/propriedades.h"
#include "shell/validacaojanela.h"
#include "core/dialogos.h"
#include "core/global.h"
#include "core/numeros.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <QVBoxLayout>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kChaveFiltro = QStringLiteral("Ativos");
constexpr int kColunas = 2;   // label and edit pairs per line

// Only a whole number (or nothing) reaches the integer field and the look-ups.
class TValidadorMatricula : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        const QString t = texto.trimmed();
        return t.isEmpty() || EhInteiro(t) ? Acceptable : Intermediate;
    }
};

} // namespace

TfRegistroPonto::TfRegistroPonto(const TDefinicao& definicao, QWidget* parent)
    : TfzRegistro(parent), prvDefinicao(definicao)
{
    setObjectName(prvDefinicao.Nome);
    FormStyle = fsMDIChild;
    HelpContext = prvDefinicao.ContextoAjuda;

    LayoutFiltros = new QVBoxLayout(tabFiltros);
    LayoutFiltros->setContentsMargins(6, 4, 6, 4);
    chkApenasAtivos = new QCheckBox(QStringLiteral("Exibir apenas empregados ativos"), tabFiltros);
    chkApenasAtivos->setObjectName(QStringLiteral("chkApenasAtivos"));
    LayoutFiltros->addWidget(chkApenasAtivos);
    connect(chkApenasAtivos, &QCheckBox::clicked, this, [this] { chkApenasAtivosClick(); });

    pnlRegistro = new QWidget(tabRegistro);
    pnlRegistro->setObjectName(QStringLiteral("pnlRegistro"));
    prvGrade = new QGridLayout(pnlRegistro);
    edMatricula = new TEditBotao(pnlRegistro);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setValidator(new TValidadorMatricula(edMatricula));
    edMatricula->setReadOnly(true);
    edMatricula->setMaximumWidth(120);
    DefineTag(edMatricula, -1);
    DefineHint(edMatricula, QStringLiteral("Matrícula;OBRIGATÓRIO"));
    dtsGrid->Vincula(edMatricula, QStringLiteral("MATRICULA"));
    auto* rotulo = new QLabel(QStringLiteral("Matrícula"), pnlRegistro);
    rotulo->setBuddy(edMatricula);
    prvGrade->addWidget(rotulo, 0, 0);
    prvGrade->addWidget(edMatricula, 0, 1);
    edNoEmpregado = new QLineEdit(pnlRegistro);
    edNoEmpregado->setObjectName(QStringLiteral("edNoEmpregado"));
    edNoEmpregado->setReadOnly(true);
    edNoEmpregado->setFocusPolicy(Qt::NoFocus);
    dtsGrid->Vincula(edNoEmpregado, QStringLiteral("NO_EMPREGADO"));
    prvGrade->addWidget(edNoEmpregado, 0, 2, 1, 2);
    prvGrade->setColumnStretch(1, 1);
    prvGrade->setColumnStretch(3, 1);
    LayoutRegistro->addWidget(pnlRegistro);

    connect(edMatricula, &TEditBotao::OnButtonClick, this, [this] { edMatriculaButtonClick(); });
    connect(edMatricula, &TEditBotao::OnExit, this, [this] { edMatriculaExit(); });
    resize(820, 520);
}

// ---------------------------------------------------------------- building

void TfRegistroPonto::NovaLinha()
{
    if (prvColuna == 0) return;
    prvColuna = 0;
    ++prvLinha;
}

void TfRegistroPonto::Posiciona(QWidget* w, const QString& rotulo)
{
    auto* l = new QLabel(rotulo, pnlRegistro);
    l->setBuddy(w);
    prvGrade->addWidget(l, prvLinha, prvColuna * 2);
    prvGrade->addWidget(w, prvLinha, prvColuna * 2 + 1);
    if (++prvColuna == kColunas) NovaLinha();
}

TbsEdit* TfRegistroPonto::CriaNumero(const char* nome, const char* campo, const QString& rotulo, int tag, int casas)
{
    auto* e = new TbsEdit(pnlRegistro);
    e->setObjectName(QString::fromLatin1(nome));
    e->SetEditType(casas > 0 ? TbsEdit::etFloat : TbsEdit::etInteger);
    if (casas > 0) e->SetEditPrecision(casas);
    DefineTag(e, tag);
    if (tag == -1) DefineHint(e, rotulo + QStringLiteral(";OBRIGATÓRIO"));
    dtsGrid->Vincula(e, QString::fromLatin1(campo));
    Posiciona(e, rotulo);
    return e;
}

TbsEdit* TfRegistroPonto::CriaData(const char* nome, const char* campo, const QString& rotulo, int tag)
{
    TbsEdit* e = CriaNumero(nome, campo, rotulo, tag, 0);
    e->SetEditType(TbsEdit::etDate);
    return e;
}

QLineEdit* TfRegistroPonto::CriaLeitura(const char* nome, const char* campo, const QString& rotulo, int casas)
{
    TbsEdit* e = CriaNumero(nome, campo, rotulo, 0, casas);
    if (casas < 0) e->SetEditType(TbsEdit::etString);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// ---------------------------------------------------------------- life cycle

void TfRegistroPonto::FormCreate()
{
    TfzRegistro::FormCreate();
    setWindowTitle(prvDefinicao.Titulo);
    lbField->clear();
    fdm = new TfDAC(this);
    TADQuery* q = fdm->*prvDefinicao.Query;
    q->DefinicaoCampo(QStringLiteral("ST_EMPREGADO")).Visible = false;
    SetDatabaseObject(fdm->ADConnection);
    SetTransactionObject(fdm->ADUpdateTransaction);
    SetDataSet(q);
    SetKeyNames(fdm->GetKeyNames(prvDefinicao.Tabela, kDefault));
}

void TfRegistroPonto::FormActivate()
{
    AtivaListagem(
        Editando(),
        [this] {
            return fdm->GetSelectText(prvDefinicao.Consulta) + QStringLiteral("\r\n") +
                   QStringLiteral(" where A.MATRICULA is not null ");
        },
        prvDefinicao.Ordem);
}

void TfRegistroPonto::FormClose(TCloseAction& Action)
{
    TfzRegistro::FormClose(Action);
    Action = caFree;
}

void TfRegistroPonto::btnRefreshClick()
{
    // Re-reading the list would drop the row being typed.
    if (Editando()) return;
    TfzRegistro::btnRefreshClick();
    LiberaControleAtivo(this, nullptr);
    DefineUxPreferences();
    const bool marcado = LeFiltroAtivos(objectName(), kChaveFiltro);
    chkApenasAtivos->setChecked(marcado);
    SetFilterText((marcado ? QStringLiteral(" and B.SITUACAO = 'A' ") : QString()) + FiltroAdicional());
    OpenQuery();
}

void TfRegistroPonto::chkApenasAtivosClick()
{
    DefineUxPreferences();
    GravaFiltroAtivos(objectName(), kChaveFiltro, chkApenasAtivos->isChecked());
    SetNoActivate(false);
    FormActivate();
}

// ---------------------------------------------------------------- editing cycle

TField* TfRegistroPonto::Campo(const char* nome) const { return DataSet()->FieldByName(QString::fromLatin1(nome)); }

double TfRegistroPonto::Numero(const char* nome) const
{
    const TField* f = Campo(nome);
    return f->IsNull() ? 0.0 : f->AsFloat();
}

void TfRegistroPonto::LiberaChaves(bool livres)
{
    edMatricula->setReadOnly(!livres);
    for (QWidget* w : prvChaves) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(!livres);
        else w->setEnabled(livres);
    }
}

void TfRegistroPonto::btnIncluirClick()
{
    // A box left with the focus by the last row would be "left" on the new one.
    if (!Editando()) LiberaControleAtivo(this, nullptr);
    TfzRegistro::btnIncluirClick();
    if (!Editando()) return;
    LiberaChaves(true);
}

void TfRegistroPonto::btnAlterarClick()
{
    if (edMatricula->text().isEmpty()) return;
    TfzRegistro::btnAlterarClick();
    if (!Editando()) return;
    LiberaChaves(false);
    VerificaEmpregado();
}

void TfRegistroPonto::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || edMatricula->text().isEmpty()) return;
    if (!Confirma(QStringLiteral("Eliminar o registro?"), QStringLiteral("Yes"))) return;
    TfzRegistro::btnExcluirClick();
}

void TfRegistroPonto::btnCancelarClick()
{
    TfzRegistro::btnCancelarClick();
    if (!Editando()) LiberaChaves(false);
}

void TfRegistroPonto::Salva(const std::function<bool()>& recalcula)
{
    if (!BotaoAtivo(btnSalvar) || !DataSet() || !TransactionObject()) return;
    LiberaControleAtivo(this, dtsGrid);
    if (DataValidateControl(pnlRegistro, tabRegistro)) return;
    if (!VerificaEmpregado()) return;
    if (!recalcula()) return;
    TfzRegistro::btnSalvarClick();
    if (Editando()) return;
    LiberaChaves(false);
    if (RepeatInsertLigado()) btnIncluirClick();
}

void TfRegistroPonto::edMatriculaButtonClick()
{
    if (!Editando() || edMatricula->isReadOnly()) return;
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    if (r.Escolheu()) {
        Campo("MATRICULA")->SetAsString(r.Chave);
        edMatriculaExit();
    }
    if (r.LastKey != 27) edMatricula->FocaProximo();
}

bool TfRegistroPonto::edMatriculaExit()
{
    if (!Editando()) return true;
    if (!VerificaEmpregado()) return false;
    if (!edMatricula->text().trimmed().isEmpty()) EmpregadoAceito();
    return true;
}

bool TfRegistroPonto::VerificaEmpregado()
{
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty()) {
        Campo("NO_EMPREGADO")->Clear();
        return true;
    }
    const QString nome =
        EhInteiro(matricula) ? fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault) : QString();
    Campo("NO_EMPREGADO")->SetAsString(nome);
    if (nome.isEmpty()) {
        ExibeMensagem(QStringLiteral("Empregado \"%s\" não registrado!"), {matricula});
        edMatricula->setFocus();
        return false;
    }
    const QString empregador = fdm->RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kDefault);
    prvMunicipio = fdm->RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), kDefault).trimmed();
    return true;
}
