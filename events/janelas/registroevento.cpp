#include "events/janelas/registroevento.h"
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
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <QVBoxLayout>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kChaveFiltro = QStringLiteral("Ativos");
const QString kNaoRegistrado = QStringLiteral("Empregado \"%s\" não registrado!");

// The employee edit takes any text, so that a wrong key is reported by the window,
// but only a number (or nothing) reaches the integer field: anything else is
// intermediate input, which the bound edit does not hand over when it is left.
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

TfRegistroEvento::TfRegistroEvento(const TDefinicaoEvento& definicao, QWidget* parent)
    : TfzRegistro(parent), prvDefinicao(definicao)
{
    setObjectName(prvDefinicao.Nome);
    FormStyle = fsMDIChild;
    HelpContext = prvDefinicao.ContextoAjuda;
    if (prvDefinicao.Botao == TDefinicaoEvento::Saida::Relatorio) DefineTag(btnReport, 0);
    if (prvDefinicao.Botao == TDefinicaoEvento::Saida::Planilha) DefineTag(btnSheet, 0);

    auto* filtros = new QVBoxLayout(tabFiltros);
    filtros->setContentsMargins(6, 4, 6, 4);
    chkApenasAtivos = new QCheckBox(QStringLiteral("Exibir apenas empregados ativos"), tabFiltros);
    chkApenasAtivos->setObjectName(QStringLiteral("chkApenasAtivos"));
    filtros->addWidget(chkApenasAtivos);
    connect(chkApenasAtivos, &QCheckBox::clicked, this, [this] { chkApenasAtivosClick(); });

    pnlRegistro = new QWidget(tabRegistro);
    pnlRegistro->setObjectName(QStringLiteral("pnlRegistro"));
    prvGrade = new QGridLayout(pnlRegistro);
    edMatricula = new TEditBotao(pnlRegistro);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setValidator(new TValidadorMatricula(edMatricula));
    edMatricula->setReadOnly(true);
    DefineTag(edMatricula, -1);
    DefineHint(edMatricula, QStringLiteral("Matrícula;OBRIGATÓRIO"));
    dtsGrid->Vincula(edMatricula, QStringLiteral("MATRICULA"));
    auto* rotulo = new QLabel(QStringLiteral("Matrícula"), pnlRegistro);
    rotulo->setBuddy(edMatricula);
    prvGrade->addWidget(rotulo, 0, 0);
    prvGrade->addWidget(edMatricula, 0, 1);
    edNoEmpregado = new QLineEdit(pnlRegistro);
    edNoEmpregado->setObjectName(QStringLiteral("edNoEmpregado"));
    SomenteLeitura(edNoEmpregado);
    dtsGrid->Vincula(edNoEmpregado, QStringLiteral("NO_EMPREGADO"));
    prvGrade->addWidget(edNoEmpregado, 0, 2);
    prvGrade->setColumnStretch(2, 1);
    LayoutRegistro->addWidget(pnlRegistro);
    LayoutRegistro->addStretch();

    connect(edMatricula, &TEditBotao::OnButtonClick, this, [this] { edMatriculaButtonClick(); });
    connect(edMatricula, &TEditBotao::OnExit, this, [this] { edMatriculaExit(); });
    resize(760, 460);
}

// ---------------------------------------------------------------- building

void TfRegistroEvento::SomenteLeitura(QLineEdit* e)
{
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
}

TbsEdit* TfRegistroEvento::CriaData(const char* nome, const char* campo, const QString& rotulo, int tag)
{
    TbsEdit* e = CriaInteiro(nome, campo, rotulo, tag);
    e->SetEditType(TbsEdit::etDate);
    return e;
}

TbsEdit* TfRegistroEvento::CriaInteiro(const char* nome, const char* campo, const QString& rotulo, int tag)
{
    auto* e = new TbsEdit(pnlRegistro);
    e->setObjectName(QString::fromLatin1(nome));
    e->SetEditType(TbsEdit::etInteger);
    DefineTag(e, tag);
    if (tag == -1) DefineHint(e, rotulo + QStringLiteral(";OBRIGATÓRIO"));
    dtsGrid->Vincula(e, QString::fromLatin1(campo));
    auto* l = new QLabel(rotulo, pnlRegistro);
    l->setBuddy(e);
    prvGrade->addWidget(l, prvLinha, 0);
    prvGrade->addWidget(e, prvLinha++, 1);
    return e;
}

QLineEdit* TfRegistroEvento::CriaTexto(const char* nome, const char* campo, const QString& rotulo, int tag)
{
    auto* e = new QLineEdit(pnlRegistro);
    e->setObjectName(QString::fromLatin1(nome));
    DefineTag(e, tag);
    if (tag == -1) DefineHint(e, rotulo + QStringLiteral(";OBRIGATÓRIO"));
    dtsGrid->Vincula(e, QString::fromLatin1(campo));
    auto* l = new QLabel(rotulo, pnlRegistro);
    l->setBuddy(e);
    prvGrade->addWidget(l, prvLinha, 0);
    prvGrade->addWidget(e, prvLinha++, 1, 1, 2);
    return e;
}

void TfRegistroEvento::PosicionaControle(QWidget* controle, const QString& rotulo, int colunas)
{
    auto* l = new QLabel(rotulo, pnlRegistro);
    l->setBuddy(controle);
    prvGrade->addWidget(l, prvLinha, 0);
    prvGrade->addWidget(controle, prvLinha++, 1, 1, colunas);
}

void TfRegistroEvento::PosicionaAoLado(QWidget* controle) { prvGrade->addWidget(controle, prvLinha - 1, 2); }

void TfRegistroEvento::DefineRotulos(std::initializer_list<std::pair<const char*, const char*>> rotulos)
{
    TADQuery* q = fdm->*prvDefinicao.Query;
    for (const auto& [campo, rotulo] : rotulos)
        q->DefinicaoCampo(QString::fromLatin1(campo)).DisplayLabel = QString::fromUtf8(rotulo);
}

void TfRegistroEvento::OcultaColunas(std::initializer_list<const char*> campos)
{
    TADQuery* q = fdm->*prvDefinicao.Query;
    for (const char* campo : campos) q->DefinicaoCampo(QString::fromLatin1(campo)).Visible = false;
}

// ---------------------------------------------------------------- life cycle

void TfRegistroEvento::FormCreate()
{
    TfzRegistro::FormCreate();
    setWindowTitle(prvDefinicao.Titulo);
    lbField->clear();
    fdm = new TfDAC(this);
    DefineRotulos({{"MATRICULA", "Matrícula"}, {"NO_EMPREGADO", "Empregado"}});
    OcultaColunas({"ST_EMPREGADO"});
    SetDatabaseObject(fdm->ADConnection);
    SetTransactionObject(fdm->ADUpdateTransaction);
    SetDataSet(fdm->*prvDefinicao.Query);
    SetKeyNames(fdm->GetKeyNames(prvDefinicao.Tabela, kDefault));
}

void TfRegistroEvento::FormActivate()
{
    AtivaListagem(
        Editando(),
        [this] {
            return fdm->GetSelectText(prvDefinicao.Consulta) + QStringLiteral("\r\n") +
                   QStringLiteral(" where A.MATRICULA is not null ") + prvDefinicao.CondicaoBase;
        },
        prvDefinicao.Ordem);
}

void TfRegistroEvento::FormClose(TCloseAction& Action)
{
    TfzRegistro::FormClose(Action);
    Action = caFree;
}

void TfRegistroEvento::btnRefreshClick()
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

void TfRegistroEvento::chkApenasAtivosClick()
{
    DefineUxPreferences();
    GravaFiltroAtivos(objectName(), kChaveFiltro, chkApenasAtivos->isChecked());
    SetNoActivate(false);
    FormActivate();
}

// ---------------------------------------------------------------- helpers

TField* TfRegistroEvento::Campo(const QString& nome) const { return DataSet()->FieldByName(nome); }

void TfRegistroEvento::Aviso(const QString& texto)
{
    plat::seam().Mensagem({plat::TipoDialogo::Personalizado, {}, texto, plat::mbOK, plat::mbOK});
}

void TfRegistroEvento::TravaChaves()
{
    edMatricula->setReadOnly(true);
    if (edSegundaChave) edSegundaChave->setReadOnly(true);
}

// ---------------------------------------------------------------- editing cycle

void TfRegistroEvento::btnIncluirClick()
{
    TfzRegistro::btnIncluirClick();
    if (!Editando()) return;
    edMatricula->setReadOnly(false);
    if (edSegundaChave) edSegundaChave->setReadOnly(prvDefinicao.SegundaChaveTravada);
    DefineValoresPadrao();
    edMatricula->setFocus();
}

void TfRegistroEvento::btnAlterarClick()
{
    if (edMatricula->text().isEmpty()) return;
    TfzRegistro::btnAlterarClick();
    if (!Editando()) return;
    TravaChaves();
    if (edFocoAlteracao) edFocoAlteracao->setFocus();
}

QString TfRegistroEvento::PerguntaExclusao() const
{
    const QString& pergunta = prvDefinicao.PerguntaExclusao;
    return pergunta.contains(QLatin1String("%1")) ? pergunta.arg(edDtInicio ? edDtInicio->text() : QString())
                                                  : pergunta;
}

void TfRegistroEvento::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || edMatricula->text().isEmpty()) return;
    if (!Confirma(PerguntaExclusao(), QStringLiteral("Yes"))) return;
    TfzRegistro::btnExcluirClick();
}

void TfRegistroEvento::btnCancelarClick()
{
    TfzRegistro::btnCancelarClick();
    if (!Editando()) TravaChaves();
}

bool TfRegistroEvento::VerificaMatricula()
{
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty())
        ExibeMensagem(QStringLiteral("O campo \"%s\" deve conter valor!"), {QStringLiteral("Matrícula")});
    // RecuperaEmpregado writes only a whole number into its statement.
    else if (!EhInteiro(matricula) ||
             fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault).isEmpty())
        ExibeMensagem(kNaoRegistrado, {matricula});
    else
        return true;
    edMatricula->setFocus();
    return false;
}

bool TfRegistroEvento::VerificaDatasContrato()
{
    const QString matricula = ChaveSQL(Campo(QStringLiteral("MATRICULA"))->AsString());
    if (!fdm->RecuperaDtRescisao(matricula, kDefault).isEmpty()) {
        Aviso(QStringLiteral("Empregado com contrato rescindido. Verifique."));
        edMatricula->setFocus();
        return false;
    }
    const int admissao = DiaInteiro(StrToDate(fdm->RecuperaDtAdmissao(matricula, kDefault)));
    const TField* inicio = Campo(QStringLiteral("DT_INICIO"));
    const int diaInicio = inicio->IsNull() ? 0 : DiaInteiro(inicio->AsDateTime());
    if (diaInicio < admissao) {
        Aviso(QStringLiteral("Data Início menor que Data Admissão do empregado. Verifique."));
        if (edDtInicio) edDtInicio->setFocus();
        return false;
    }
    const TField* fim = Campo(QStringLiteral("DT_FIM"));
    if (!fim->IsNull() && DiaInteiro(fim->AsDateTime()) < diaInicio) {
        Aviso(QStringLiteral("Data Fim menor que Data Início. Verifique."));
        if (edDtFim) edDtFim->setFocus();
        return false;
    }
    return true;
}

void TfRegistroEvento::GravaEvento() { TfzRegistro::btnSalvarClick(); }

void TfRegistroEvento::GravaComDependentes(const std::function<void(const QStringList&)>& dependentes,
                                           const QString& erro)
{
    fdm->StartUpdateTransaction();
    QStringList chaves;
    try {
        if (!AplicaRegistro(chaves)) {
            if (Editando()) {
                // Refused before anything was written; the base has said why.
                fdm->RollbackUpdateTransaction();
                return;
            }
            throw Exception(erro);
        }
        dependentes(chaves);
        fdm->CommitUpdateTransaction();
    } catch (const std::exception&) {
        fdm->RollbackUpdateTransaction();
        // The list holds the row as posted: it is read again as the database kept it.
        OpenQuery();
        TravaChaves();
        throw Exception(erro);
    }
    OpenQuery();
    fdm->ExecutaLocate(DataSet(), KeyNames(), chaves.join(u';'));
}

void TfRegistroEvento::btnSalvarClick()
{
    if (!BotaoAtivo(btnSalvar) || !DataSet() || !TransactionObject()) return;
    // The key is looked at as typed: a text that is not an employee's number never
    // reaches the field nor any statement.
    if (!VerificaMatricula()) return;
    LiberaControleAtivo(this, dtsGrid);
    if (DataValidateControl(pnlRegistro, nullptr)) return;
    if (!VerificaRegistro()) return;
    if (!prvDefinicao.ColunaSequencia.isEmpty() && CurrentOperation == QLatin1String("I")) {
        const QString& coluna = prvDefinicao.ColunaSequencia;
        Campo(coluna)->SetAsInteger(
            fdm->GetMaxInteger(QStringLiteral(" select max(%1) from %2 where MATRICULA = ")
                                       .arg(coluna, prvDefinicao.Tabela) +
                                   ChaveSQL(Campo(QStringLiteral("MATRICULA"))->AsString()),
                               QStringLiteral("Update")));
    }
    CalculaColunas();
    GravaEvento();
    if (Editando()) return;
    TravaChaves();
    if (RepeatInsertLigado() && GravacaoConfirmada()) btnIncluirClick();
}

// ---------------------------------------------------------------- employee

void TfRegistroEvento::edMatriculaButtonClick()
{
    if (!Editando() || edMatricula->isReadOnly()) return;
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    if (r.Escolheu()) {
        Campo(QStringLiteral("MATRICULA"))->SetAsString(r.Chave);
        edMatriculaExit();
    }
    if (r.LastKey != 27) edMatricula->FocaProximo();
}

void TfRegistroEvento::edMatriculaExit()
{
    if (!Editando()) return;
    const QString matricula = edMatricula->text().trimmed();
    TField* nome = Campo(QStringLiteral("NO_EMPREGADO"));
    if (matricula.isEmpty()) {
        nome->Clear();
        return;
    }
    // RecuperaEmpregado answers nothing for a text that is not a number.
    nome->SetAsString(fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault));
    if (nome->AsString().isEmpty()) {
        ExibeMensagem(kNaoRegistrado, {matricula});
        edMatricula->setFocus();
    }
}
