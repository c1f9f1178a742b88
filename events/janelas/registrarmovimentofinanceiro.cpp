/*
 * Registers financial movements of an employee and the monthly rows they produce in ANALITICO. On
 * an insert the user picks a kind on the credit or debit tab; AplicaTipo turns it into a pay item,
 * or opens the pay item edit when the employer defines it. Quantity and first date give the last
 * date. On saving, VerificaRegistro checks the pay item, CalculaColunas completes the derived
 * fields and GravaEvento writes the movement with its monthly rows. The same fields feed a printed
 * receipt.
 */
#include "events/janelas/registrarmovimentofinanceiro.h"
#include "shell/controles/bsspinedit.h"
#include "events/janelas/pesquisarrubrica.h"
#include "events/janelas/rptrecibogenerico.h"
#include "events/movimentos.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/principal/registrojanelas.h"
#include "core/calculo/calculodatas.h"
#include "core/base/datas.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "platform/excecao.h"
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <memory>

namespace {

const QString kDefault = QStringLiteral("default");
const QString kErroSalvar = QStringLiteral("Erro ao salvar dados!");

const TDefinicaoEvento kDefinicao = [] {
    TDefinicaoEvento d;
    d.Nome = QStringLiteral("fRegistrarMovimentoFinanceiro");
    d.Titulo = QStringLiteral("Registrar Movimento Financeiro");
    d.ContextoAjuda = 220;
    d.Consulta = QStringLiteral("DSMovimento");
    d.Query = &TfDAC::DSMovimento;
    d.Tabela = QStringLiteral("MOVIMENTO");
    d.Ordem = QStringLiteral(" order by A.MATRICULA, A.ID_MOVIMENTO ");
    d.Botao = TDefinicaoEvento::Saida::Relatorio;
    d.ColunaSequencia = QStringLiteral("ID_MOVIMENTO");
    d.SegundaChaveTravada = true;
    return d;
}();

// One radio button per item, in `colunas` columns, ids the item indexes.
QButtonGroup* CriaGrupo(QGroupBox* caixa, const QStringList& itens, int colunas, QObject* dono)
{
    auto* grupo = new QButtonGroup(dono);
    auto* grade = new QGridLayout(caixa);
    // Rounded up, so that the last column may be shorter: 7 items in 2 columns give 4 rows, and
    // item 5 lands in row 1 of column 1. The buttons run down a column before going on to the
    // next.
    const int porColuna = (itens.size() + colunas - 1) / colunas;
    for (int i = 0; i < itens.size(); ++i) {
        auto* rb = new QRadioButton(itens[i], caixa);
        rb->setObjectName(QStringLiteral("rbItem%1").arg(i));
        grupo->addButton(rb, i);
        grade->addWidget(rb, i % porColuna, i / porColuna);
    }
    return grupo;
}

// The text of the checked button is the data itself: the pay item code and the single-occurrence
// mark are extracted from it. With nothing checked it is an empty string.
QString Item(const QButtonGroup* grupo)
{
    const QAbstractButton* b = grupo->checkedButton();
    return b ? b->text() : QString();
}

// Checking a button from code does not emit idClicked, so the kind handlers do not run here and a
// caller that needs their effect has to call them. An id without a button is ignored.
void Escolhe(QButtonGroup* grupo, int item)
{
    if (QAbstractButton* b = grupo->button(item)) b->setChecked(true);
}

} // namespace

TfRegistrarMovimentoFinanceiro::TfRegistrarMovimentoFinanceiro(QWidget* parent)
    : TfRegistroEvento(kDefinicao, parent)
{
    edIdMovimento = CriaInteiro("edIdMovimento", "ID_MOVIMENTO", QStringLiteral("ID Movimento"));
    SomenteLeitura(edIdMovimento);
    edIdMovimento->setMaximumWidth(80);
    edSegundaChave = edIdMovimento;
    edDtPrimeiroMovimento = CriaData("edDtPrimeiroMovimento", "DT_PRIMEIRO_MOVIMENTO",
                                     QStringLiteral("Dt Primeiro Movimento"));
    edDtPrimeiroMovimento->setMaximumWidth(110);
    edQtMovimentos = new TbsSpinEdit(pnlRegistro);
    edQtMovimentos->setObjectName(QStringLiteral("edQtMovimentos"));
    // Zero is a valid quantity and stands for no monthly rows: PeriodoRegistro then gives an empty
    // period and GravaEvento does not ask for a first date.
    edQtMovimentos->setRange(0, 100);
    edQtMovimentos->setMaximumWidth(80);
    dtsGrid->Vincula(edQtMovimentos, QStringLiteral("QT_MOVIMENTOS"));
    PosicionaControle(edQtMovimentos, QStringLiteral("QtdMovimentos"));
    edDtUltimoMovimento = CriaData("edDtUltimoMovimento", "DT_ULTIMO_MOVIMENTO", QStringLiteral("Dt Último Movimento"));
    SomenteLeitura(edDtUltimoMovimento);
    edDtUltimoMovimento->setMaximumWidth(110);
    // Created through the integer helper and then switched to a decimal edit with two places, the
    // same precision the monthly rows are written with.
    edVrMovimento = CriaInteiro("edVrMovimento", "VR_MOVIMENTO", QStringLiteral("Valor Movimento"));
    edVrMovimento->SetEditType(TbsEdit::etFloat);
    edVrMovimento->SetEditPrecision(2);
    edVrMovimento->setMaximumWidth(140);

    edIdRubrica = new TEditBotao(pnlRegistro);
    edIdRubrica->setObjectName(QStringLiteral("edIdRubrica"));
    edIdRubrica->setMaxLength(5);
    edIdRubrica->setMaximumWidth(100);
    dtsGrid->Vincula(edIdRubrica, QStringLiteral("ID_RUBRICA"));
    PosicionaControle(edIdRubrica, QStringLiteral("ID Rubrica"));
    edDeRubrica = new QLineEdit(pnlRegistro);
    edDeRubrica->setObjectName(QStringLiteral("edDeRubrica"));
    SomenteLeitura(edDeRubrica);
    dtsGrid->Vincula(edDeRubrica, QStringLiteral("DESCRICAO"));
    PosicionaAoLado(edDeRubrica);
    // The three flags are shown read-only: they come from the pay item through MostraIncidencias,
    // not from the user.
    auto incidencia = [this](const char* nome, const char* campo, const QString& rotulo) {
        QLineEdit* e = CriaTexto(nome, campo, rotulo);
        SomenteLeitura(e);
        e->setMaximumWidth(40);
        return e;
    };
    edIcINSS = incidencia("edIcINSS", "IC_INSS", QStringLiteral("INSS?"));
    edIcIRRF = incidencia("edIcIRRF", "IC_IRRF", QStringLiteral("IRRF?"));
    edIcFGTS = incidencia("edIcFGTS", "IC_FGTS", QStringLiteral("FGTS?"));
    edHistorico = CriaTexto("edHistorico", "HISTORICO", QStringLiteral("Histórico"));
    edHistorico->setMaxLength(80);
    edTributacao = CriaTexto("edTributacao", "TRIBUTACAO", QStringLiteral("Tributação"));
    SomenteLeitura(edTributacao);
    edTributacao->setMaximumWidth(60);
    edFocoAlteracao = edDtPrimeiroMovimento;

    PageMovimentos = new QTabWidget(tabRegistro);
    PageMovimentos->setObjectName(QStringLiteral("PageMovimentos"));
    grpCredito = new QGroupBox(PageMovimentos);
    grpCredito->setObjectName(QStringLiteral("grpCredito"));
    rgMovimentoCredito = CriaGrupo(grpCredito, calculo::ItensMovimentoCredito(), 2, this);
    rgMovimentoCredito->setObjectName(QStringLiteral("rgMovimentoCredito"));
    grpDebito = new QGroupBox(PageMovimentos);
    grpDebito->setObjectName(QStringLiteral("grpDebito"));
    rgMovimentoDebito = CriaGrupo(grpDebito, calculo::ItensMovimentoDebito(), 1, this);
    rgMovimentoDebito->setObjectName(QStringLiteral("rgMovimentoDebito"));
    PageMovimentos->addTab(grpCredito, QStringLiteral("CRÉDITOS"));
    PageMovimentos->addTab(grpDebito, QStringLiteral("DÉBITOS"));
    LayoutRegistro->insertWidget(LayoutRegistro->indexOf(pnlRegistro) + 1, PageMovimentos);

    auto* rotuloData = new QLabel(QStringLiteral("Exibir registros a partir de"), tabFiltros);
    // This date belongs to the list filter and is not bound to a field; FiltroAdicional reads its
    // text directly.
    edDataF = new TbsEdit(tabFiltros);
    edDataF->setObjectName(QStringLiteral("edDataF"));
    edDataF->SetEditType(TbsEdit::etDate);
    edDataF->setMaximumWidth(110);
    rotuloData->setBuddy(edDataF);
    tabFiltros->layout()->addWidget(rotuloData);
    tabFiltros->layout()->addWidget(edDataF);

    // Connected after the tabs were added: adding the first tab to an empty QTabWidget already
    // emits currentChanged, and the handler would run while the form is still being built.
    connect(PageMovimentos, &QTabWidget::currentChanged, this, [this] { PageMovimentosChange(); });
    connect(rgMovimentoCredito, &QButtonGroup::idClicked, this, [this] { rgMovimentoCreditoClick(); });
    connect(rgMovimentoDebito, &QButtonGroup::idClicked, this, [this] { rgMovimentoDebitoClick(); });
    connect(edIdRubrica, &TEditBotao::OnButtonClick, this, [this] { edIdRubricaButtonClick(); });
    connect(edIdRubrica, &TEditBotao::OnExit, this, [this] { edIdRubricaExit(); });
    // The signal textEdited comes from typing and not from text set by code, so the refused code
    // is forgotten when the user changes it and stays remembered when the field is merely shown
    // again.
    connect(edIdRubrica, &QLineEdit::textEdited, this, [this] { prvRubricaRecusada.clear(); });
    connect(edQtMovimentos, &QSpinBox::valueChanged, this, [this] { edQtMovimentosChange(); });
    // Leaving the quantity emits this even when its value is unchanged, so the last date also
    // catches up with a first date typed in the meantime.
    connect(edQtMovimentos, &QSpinBox::editingFinished, this, [this] { edQtMovimentosChange(); });
    connect(edDataF, &TbsEdit::OnExit, this, [this] { edDataFExit(); });
    resize(900, 620);
}

void TfRegistrarMovimentoFinanceiro::FormCreate()
{
    TfRegistroEvento::FormCreate();
    DefineRotulos({{"ID_MOVIMENTO", "ID Movimento"},
                   {"DT_PRIMEIRO_MOVIMENTO", "Dt Primeiro Movimento"},
                   {"QT_MOVIMENTOS", "QtdMovimentos"},
                   {"DT_ULTIMO_MOVIMENTO", "Dt Último Movimento"},
                   {"VR_MOVIMENTO", "Valor Movimento"},
                   {"HISTORICO", "Histórico"},
                   {"ID_RUBRICA", "ID Rubrica"},
                   {"DESCRICAO", "Descrição"},
                   {"DC", "D/C"},
                   {"TRIBUTACAO", "Tributação"},
                   {"IC_INSS", "INSS?"},
                   {"IC_IRRF", "IRRF?"},
                   {"IC_FGTS", "FGTS?"}});
    // The line of an imported export is the import's, not the user's.
    fdm->DSMovimento->DefinicaoCampo(QStringLiteral("VR_MOVIMENTO")).DisplayFormat = QStringLiteral("#,##0.00");
    // Until an insert begins there is no kind to choose, so the form starts with the groups
    // disabled and the pay item locked, and with the default buttons checked.
    HabilitaTipos(false);
    Escolhe(rgMovimentoCredito, calculo::ItemCreditoPadrao);
    Escolhe(rgMovimentoDebito, calculo::ItemDebitoPadrao);
    TravaRubrica(true);
}

// ---------------------------------------------------------------- small steps

QString TfRegistrarMovimentoFinanceiro::Texto(const char* campo) const
{
    return Campo(QString::fromLatin1(campo))->AsString().trimmed();
}

// Disables the contents of both tabs but not the tabs themselves. The user can still switch
// between them while viewing or altering a row, which is why AplicaTipo checks the operation by
// itself.
void TfRegistrarMovimentoFinanceiro::HabilitaTipos(bool habilitado)
{
    grpCredito->setEnabled(habilitado);
    grpDebito->setEnabled(habilitado);
}

// A locked quantity also leaves the tab order. Values set by code still reach it, so the field's
// quantity goes on being shown.
void TfRegistrarMovimentoFinanceiro::TravaQuantidade(bool travada)
{
    edQtMovimentos->setReadOnly(travada);
    edQtMovimentos->setFocusPolicy(travada ? Qt::NoFocus : Qt::StrongFocus);
}

// The read-only state set here doubles as the form's record of whether the pay item may be chosen:
// the search button, the exit handler and the focus moves of VerificaRegistro all consult it.
void TfRegistrarMovimentoFinanceiro::TravaRubrica(bool travada)
{
    edIdRubrica->setReadOnly(travada);
    edIdRubrica->setFocusPolicy(travada ? Qt::NoFocus : Qt::StrongFocus);
    edIdRubrica->Botao()->setVisible(!travada);
}

// TRIBUTACAO is the three flags joined in the order INSS, IRRF, FGTS: three "N" give "NNN", and
// empty flags give an empty text. GravaEvento later copies that text to the monthly rows, so the
// order must be kept. The row must be in edit, which both callers check first.
void TfRegistrarMovimentoFinanceiro::MostraIncidencias(const QString& inss, const QString& irrf, const QString& fgts)
{
    Campo(QStringLiteral("IC_INSS"))->SetAsString(inss);
    Campo(QStringLiteral("IC_IRRF"))->SetAsString(irrf);
    Campo(QStringLiteral("IC_FGTS"))->SetAsString(fgts);
    Campo(QStringLiteral("TRIBUTACAO"))->SetAsString(inss + irrf + fgts);
}

// Gives the pay item group an employer-defined kind is held to, 4 for the debit item and 3 for the
// credit item. Zero means neither item is checked, and the callers then apply no group limit.
int TfRegistrarMovimentoFinanceiro::GrupoEmpregador() const
{
    if (rgMovimentoDebito->checkedId() == calculo::ItemDebitoEmpregador) return 4;
    if (rgMovimentoCredito->checkedId() == calculo::ItemCreditoEmpregador) return 3;
    return 0;
}

QString TfRegistrarMovimentoFinanceiro::FiltroAdicional() const
{
    TDateTime data;
    // An empty or unreadable date adds no condition. Otherwise the first date decides: with 01/03
    // typed, a movement of three months begun on 15/02 is left out although it still has rows in
    // March.
    if (!TryStrToDate(edDataF->text(), data)) return {};
    return QStringLiteral(" and A.DT_PRIMEIRO_MOVIMENTO >= ") + DataSQL(data);
}

void TfRegistrarMovimentoFinanceiro::edDataFExit()
{
    SetNoActivate(false);
    FormActivate();
}

// ---------------------------------------------------------------- editing cycle

void TfRegistrarMovimentoFinanceiro::btnIncluirClick()
{
    TfRegistroEvento::btnIncluirClick();
    // The base decides whether the insert really starts; without a row in edit the fields below
    // cannot be written.
    if (!Editando()) return;
    Campo(QStringLiteral("QT_MOVIMENTOS"))->SetAsInteger(1);
    Campo(QStringLiteral("DT_ULTIMO_MOVIMENTO"))->Clear();
    Escolhe(rgMovimentoCredito, calculo::ItemCreditoPadrao);
    Escolhe(rgMovimentoDebito, calculo::ItemDebitoPadrao);
    TravaRubrica(true);
    const QString codigo = calculo::ExtraiCodigoRubrica(Item(rgMovimentoCredito));
    Campo(QStringLiteral("ID_RUBRICA"))->SetAsString(codigo);
    Campo(QStringLiteral("DESCRICAO"))->SetAsString(fdm->RecuperaRubricaAlt(codigo, QStringLiteral("DESCRICAO"), kDefault));
    HabilitaTipos(true);
    // Shown without running the tab's handler: the credit handler runs once below.
    {
        // Going from the debit tab back to the first one would otherwise emit currentChanged and
        // apply the credit kind a first time before the explicit call below.
        const QSignalBlocker bloqueio(PageMovimentos);
        PageMovimentos->setCurrentIndex(0);
    }
    rgMovimentoCreditoClick();
}

void TfRegistrarMovimentoFinanceiro::btnSalvarClick()
{
    // Forgetting the refused code lets this save report it again. If the exit handler reports it
    // while the save is running, VerificaRegistro finds it noted and refuses without a second
    // message.
    prvRubricaRecusada.clear();
    TfRegistroEvento::btnSalvarClick();
}

void TfRegistrarMovimentoFinanceiro::btnAlterarClick()
{
    TfRegistroEvento::btnAlterarClick();
    if (!Editando()) return;
    // The kind and its pay item stay as saved; a single occurrence stays single.
    HabilitaTipos(false);
    TravaRubrica(true);
    prvTipoEmpregador = false;
    // The saved row does not keep which button was chosen, so the kind is found again by looking
    // for its pay item in both lists. A code found in neither, as one defined by the employer may
    // be, leaves the quantity open.
    const QString codigo = Texto("ID_RUBRICA");
    bool unico = false;
    for (const QStringList& itens : {calculo::ItensMovimentoCredito(), calculo::ItensMovimentoDebito()})
        for (const QString& item : itens)
            if (calculo::ExtraiCodigoRubrica(item) == codigo && calculo::ExtraiIndicadorUnico(item) == 1) unico = true;
    TravaQuantidade(unico);
}

void TfRegistrarMovimentoFinanceiro::btnCancelarClick()
{
    TfRegistroEvento::btnCancelarClick();
    // If the row is still in edit the cancel did not take place, and the kind and pay item must
    // stay as open as they were.
    if (Editando()) return;
    HabilitaTipos(false);
    TravaRubrica(true);
    prvTipoEmpregador = false;
}

// Changing tabs counts as choosing the button already checked on the new tab, so the pay item
// follows the visible tab without another click. Index 0 is the credit tab, the first one added.
void TfRegistrarMovimentoFinanceiro::PageMovimentosChange()
{
    if (PageMovimentos->currentIndex() == 0) rgMovimentoCreditoClick();
    else rgMovimentoDebitoClick();
}

void TfRegistrarMovimentoFinanceiro::rgMovimentoCreditoClick() { AplicaTipo(rgMovimentoCredito, true); }
void TfRegistrarMovimentoFinanceiro::rgMovimentoDebitoClick() { AplicaTipo(rgMovimentoDebito, false); }

// Applies the checked kind to the new row. Quantity, pay item and description are reset first, so
// nothing from the previous kind is left behind, and then either the fixed pay item is filled in
// or the user is let in to choose one. Calling it again is harmless to the form but puts a typed
// quantity back to 1.
void TfRegistrarMovimentoFinanceiro::AplicaTipo(QButtonGroup* grupo, bool credito)
{
    // Only a new movement takes a kind: an altered one keeps its pay item and its
    // monthly rows whatever tab is looked at.
    if (!Editando() || Operacao() != QLatin1String("I")) return;
    const QString item = Item(grupo);
    const QString codigo = calculo::ExtraiCodigoRubrica(item);
    Campo(QStringLiteral("QT_MOVIMENTOS"))->SetAsInteger(1);
    Campo(QStringLiteral("ID_RUBRICA"))->Clear();
    Campo(QStringLiteral("DESCRICAO"))->Clear();
    // A kind marked as single keeps the quantity of 1 just set, because the edit is locked on it.
    TravaQuantidade(calculo::ExtraiIndicadorUnico(item) == 1);
    // The code "0" in an item is no pay item: it marks the kinds whose pay item the employer
    // defines. VerificaRegistro uses this flag to decide whether the group is checked on saving.
    prvTipoEmpregador = codigo == QLatin1String("0");
    if (!prvTipoEmpregador) {
        TravaRubrica(true);
        Campo(QStringLiteral("ID_RUBRICA"))->SetAsString(codigo);
        Campo(QStringLiteral("DESCRICAO"))
            ->SetAsString(fdm->RecuperaRubricaAlt(codigo, QStringLiteral("DESCRICAO"), kDefault));
        if (credito) {
            // The three columns come back as one text separated by ";", and ExtraiCampo takes them
            // by position counted from 1, so the column list and the three calls below must keep
            // the same order.
            const QString ic = fdm->GetTableValue(QStringLiteral("RUBRICA"), QStringLiteral("ID_RUBRICA"),
                                                  TextoSQL(codigo), QStringLiteral("IC_INSS;IC_IRRF;IC_FGTS"), kDefault);
            const QString sep = QStringLiteral(";");
            MostraIncidencias(ExtraiCampo(ic, 1, sep), ExtraiCampo(ic, 2, sep), ExtraiCampo(ic, 3, sep));
        } else {
            // The fixed debit kinds get "N" in all three flags without a look at the pay item's
            // own columns, unlike the credits above.
            MostraIncidencias(QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
        }
    } else {
        TravaRubrica(false);
        // The flags stay empty until a pay item is chosen, when edIdRubricaExit fills them from
        // its columns.
        MostraIncidencias({}, {}, {});
    }
    edMatricula->setFocus();
}

void TfRegistrarMovimentoFinanceiro::edQtMovimentosChange()
{
    // Writing the last date may show the row again and change the spin box, which would call this
    // handler once more; the flag stops that.
    if (prvCalculando || !Editando()) return;
    prvCalculando = true;
    TDateTime primeira;
    // The date is read from the edit and not from the field, so what is typed there counts even if
    // the field does not hold it yet. An unreadable date leaves the last date as it was.
    if (TryStrToDate(edDtPrimeiroMovimento->text(), primeira)) {
        try {
            // The first occurrence falls on the first date itself, hence the minus one: 3
            // movements from 10/01 end on 10/03. A date that cannot be computed or stored leaves
            // the field unchanged.
            Campo(QStringLiteral("DT_ULTIMO_MOVIMENTO"))
                ->SetAsDateTime(calculo::IncrementaMes(primeira, edQtMovimentos->value() - 1));
        } catch (const std::exception&) {
        }
    }
    prvCalculando = false;
}

// ---------------------------------------------------------------- pay item

void TfRegistrarMovimentoFinanceiro::edIdRubricaButtonClick()
{
    // The test for read-only repeats the lock of TravaRubrica, so that a click arriving while the
    // pay item is fixed changes nothing.
    if (!Editando() || edIdRubrica->isReadOnly()) return;
    TfPesquisarRubrica* p = TfzForm::Cria<TfPesquisarRubrica>();
    const int grupo = GrupoEmpregador();
    // The search offers just the pay items of the employer's group with a subgroup above 100, in
    // line with the exit handler, which turns down subgroups below 100.
    if (grupo) p->AddWhere = QStringLiteral(" and ID_GRUPO = %1 and ID_SUBGRUPO > 100 ").arg(grupo);
    const TRespostaPesquisa r = ExibePesquisa(p);
    if (r.Escolheu()) {
        // Setting the field does not leave the edit, so the exit handler is called by hand to
        // bring in the description and the flags of the chosen pay item.
        Campo(QStringLiteral("ID_RUBRICA"))->SetAsString(r.Chave);
        edIdRubricaExit();
    }
    // A search ended with key 27 keeps the focus on the pay item; otherwise it moves on to the
    // next control.
    if (r.LastKey != 27) edIdRubrica->FocaProximo();
}

void TfRegistrarMovimentoFinanceiro::edIdRubricaExit()
{
    // A fixed pay item already had its description and flags set by AplicaTipo, and leaving the
    // locked edit must not look them up again.
    if (!Editando() || edIdRubrica->isReadOnly()) return;
    const QString codigo = edIdRubrica->text().trimmed();
    TField* descricao = Campo(QStringLiteral("DESCRICAO"));
    if (codigo.isEmpty()) {
        descricao->Clear();
        return;
    }
    // A system pay item typed for an employer-defined kind is not taken.
    int g = 0, s = 0;
    const int grupo = GrupoEmpregador();
    // With group 3 in force, a code whose parts are 3 and 50 is dropped here without a message,
    // while 3 and 150 goes on to the lookup. A code from another group also goes on; the group as
    // a whole is checked on saving.
    if (calculo::PartesRubrica(codigo, g, s) && grupo && g == grupo && s < 100) {
        descricao->Clear();
        return;
    }
    descricao->SetAsString(fdm->RecuperaRubricaAlt(codigo, QStringLiteral("DESCRICAO"), kDefault));
    // An empty description is taken as a pay item that does not exist. The flags are then left
    // alone, since there is nothing to read them from.
    if (descricao->AsString().isEmpty()) {
        // Said once for what was typed: the focus comes back here and may leave again.
        if (prvRubricaRecusada != codigo) ExibeMensagem(QStringLiteral("Rubrica \"%s\" não registrada!"), {codigo});
        prvRubricaRecusada = codigo;
        edIdRubrica->setFocus();
        return;
    }
    const QString ic = fdm->GetTableValue(QStringLiteral("RUBRICA"), QStringLiteral("ID_RUBRICA"), TextoSQL(codigo),
                                          QStringLiteral("IC_INSS;IC_IRRF;IC_FGTS"), kDefault);
    const QString sep = QStringLiteral(";");
    MostraIncidencias(ExtraiCampo(ic, 1, sep), ExtraiCampo(ic, 2, sep), ExtraiCampo(ic, 3, sep));
}

// ---------------------------------------------------------------- save

bool TfRegistrarMovimentoFinanceiro::VerificaRegistro()
{
    // The payroll reads a movement through its pay item: one it cannot find, or
    // one of the system's for an employer-defined kind, would never be paid.
    const QString codigo = Texto("ID_RUBRICA");
    // Shows the message and returns false, so that a check can refuse and leave in one statement.
    // The focus goes to the pay item just when the user is able to correct it there.
    auto recusa = [this](const QString& formato, const QString& valor) {
        ExibeMensagem(formato, {valor});
        if (!edIdRubrica->isReadOnly()) edIdRubrica->setFocus();
        return false;
    };
    if (codigo.isEmpty()) return recusa(QStringLiteral("O campo \"%s\" deve conter valor!"), QStringLiteral("ID Rubrica"));
    // Asks for the key column itself: an empty answer means there is no such pay item, whatever
    // its description holds.
    if (fdm->RecuperaRubricaAlt(codigo, QStringLiteral("ID_RUBRICA"), kDefault).trimmed().isEmpty()) {
        if (prvRubricaRecusada == codigo) {
            edIdRubrica->setFocus();
            return false;
        }
        return recusa(QStringLiteral("Rubrica \"%s\" não registrada!"), codigo);
    }
    const int grupo = GrupoEmpregador();
    // The group matters for a new row of an employer-defined kind. An altered row cannot change
    // its pay item, and a fixed kind brings its own code.
    if (Operacao() == QLatin1String("I") && prvTipoEmpregador && grupo && !calculo::RubricaDoEmpregador(codigo, grupo))
        return recusa(QStringLiteral("O campo \"%s\" não contém valor válido!"), QStringLiteral("ID Rubrica"));
    return true;
}

void TfRegistrarMovimentoFinanceiro::CalculaColunas()
{
    // Credit or debit follows from the pay item code and not from the tab in view. A code that
    // gives no answer leaves the field as it is.
    const QString dc = calculo::DCRubrica(Texto("ID_RUBRICA"));
    if (!dc.isEmpty()) Campo(QStringLiteral("DC"))->SetAsString(dc);
    // The last date follows the rows written, also when the first date was changed
    // after the quantity.
    const TField* primeira = Campo(QStringLiteral("DT_PRIMEIRO_MOVIMENTO"));
    const int quantidade = Campo(QStringLiteral("QT_MOVIMENTOS"))->AsInteger();
    if (!primeira->IsNull() && quantidade > 0)
        Campo(QStringLiteral("DT_ULTIMO_MOVIMENTO"))
            ->SetAsDateTime(calculo::IncrementaMes(primeira->AsDateTime(), quantidade - 1));
}

TfRegistroEvento::TPeriodoRegistro TfRegistrarMovimentoFinanceiro::PeriodoRegistro() const
{
    // The months of the rows the save writes.
    const TField* primeira = Campo(QStringLiteral("DT_PRIMEIRO_MOVIMENTO"));
    const int quantidade = Campo(QStringLiteral("QT_MOVIMENTOS"))->AsInteger();
    // Without a first date or with no occurrences there are no months to report. Otherwise the
    // period runs from the first to the last occurrence: 3 from 10/01 cover 10/01 to 10/03.
    if (primeira->IsNull() || quantidade <= 0) return {};
    return {primeira->AsDateTime(), calculo::IncrementaMes(primeira->AsDateTime(), quantidade - 1)};
}

// Writes the movement and its monthly rows. The values for those rows are copied from the fields
// before GravaComDependentes starts, so the callback works on fixed values and does not read the
// row while it is being saved.
void TfRegistrarMovimentoFinanceiro::GravaEvento()
{
    const QString matricula = Texto("MATRICULA");
    const QString id = Texto("ID_MOVIMENTO");
    const TField* primeira = Campo(QStringLiteral("DT_PRIMEIRO_MOVIMENTO"));
    const int quantidade = Campo(QStringLiteral("QT_MOVIMENTOS"))->AsInteger();
    // Monthly rows need a first date; found out before anything is written, the row
    // stays as typed.
    if (quantidade > 0 && primeira->IsNull()) throw Exception(kErroSalvar);
    // Zero gets past the check above just when the quantity is not positive, a case with no first
    // occurrence to date.
    const TDateTime data = primeira->IsNull() ? 0 : primeira->AsDateTime();
    const QString tributacao = Texto("TRIBUTACAO");
    const QString historico = Campo(QStringLiteral("HISTORICO"))->AsString();
    const QString descricao = Texto("DESCRICAO");
    const QString codigo = Texto("ID_RUBRICA");
    const double valor = Campo(QStringLiteral("VR_MOVIMENTO"))->AsFloat();
    auto encerra = [this] {
        HabilitaTipos(false);
        TravaRubrica(true);
        prvTipoEmpregador = false;
    };
    try {
        // The monthly rows are handed over as the dependent part of the save, so that the base
        // runs them together with the movement. The list it passes to the callback is not needed
        // here.
        GravaComDependentes(
            [&](const QStringList&) {
                GravaMovimentosAnaliticos(matricula, id, tributacao, historico, descricao, codigo, valor, quantidade,
                                          data);
            },
            kErroSalvar);
    } catch (...) {
        // The kind and pay item are locked on failure too, and the exception goes on to the
        // caller, which still has to learn that the save failed.
        encerra();
        throw;
    }
    // If the base returns with the row still in edit, the controls stay open for the user to go
    // on.
    if (!Editando()) encerra();
}

// Rewrites the monthly rows of one movement from scratch. Deleting first matters when the quantity
// shrinks: going from 5 to 3 would otherwise leave rows 4 and 5 behind. Each row carries the full
// value, not a share of it, so 100.00 in 3 movements gives three rows of 100.00.
void TfRegistrarMovimentoFinanceiro::GravaMovimentosAnaliticos(const QString& matricula, const QString& idMovimento,
                                                               const QString& tributacao, const QString& historico,
                                                               const QString& descricao, const QString& codigo,
                                                               double valor, int quantidade, TDateTime primeira)
{
    const QString chave = QStringLiteral(" MATRICULA = %1 and ID_MOVIMENTO = %2 ")
                              .arg(ChaveSQL(matricula), ChaveSQL(idMovimento));
    fdm->ComandoExecute(QStringLiteral(" delete from ANALITICO where ") + chave, QStringLiteral("Update"));
    const std::vector<TDateTime> datas = calculo::DatasMovimentos(primeira, quantidade);
    const QString dc = calculo::DCRubrica(codigo);
    // ID_ANALITICO counts from 1 in date order, hence n + 1. Together with the employee and the
    // movement it is the key that the statement matches on.
    for (std::size_t n = 0; n < datas.size(); ++n)
        fdm->ComandoExecute(
            QStringLiteral(" update or insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, "
                           "ID_RUBRICA, DESCRICAO, DC, HISTORICO, TRIBUTACAO) values (") +
                QStringList{ChaveSQL(matricula), ChaveSQL(idMovimento), ChaveSQL(qint64(n + 1)), DataSQL(datas[n]),
                            ValorSQL(ArredondaValor(valor, 2), 2), TextoSQL(codigo), TextoSQL(descricao),
                            TextoSQL(dc), TextoSQL(historico), TextoSQL(tributacao)}
                    .join(QStringLiteral(", ")) +
                QStringLiteral(") matching (MATRICULA, ID_MOVIMENTO, ID_ANALITICO) "),
            QStringLiteral("Update"));
}

// ---------------------------------------------------------------- receipt

void TfRegistrarMovimentoFinanceiro::btnReportClick()
{
    // The receipt is printed from the current row, so the form must not be editing and the list
    // must be open with at least one row.
    if (!BotaoAtivo(btnReport) || Editando() || !DataSet()->Active() || DataSet()->IsEmpty()) return;
    const QString matricula = Texto("MATRICULA");
    // Takes two lookups: the employee gives the employer's id, and the id gives the name.
    const QString empregador =
        fdm->RecuperaEmpregador(fdm->RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kDefault),
                                QStringLiteral("NOME"), kDefault);
    auto empregado = [&](const char* coluna) {
        return fdm->RecuperaEmpregado(matricula, QString::fromLatin1(coluna), kDefault).trimmed();
    };
    const TField* primeira = Campo(QStringLiteral("DT_PRIMEIRO_MOVIMENTO"));
    const QString localData =
        JuntaPreenchidos({JuntaPreenchidos({empregado("CIDADE"), empregado("ESTADO")}, QStringLiteral(" / ")),
                          primeira->IsNull() ? QString() : DataPorExtenso(primeira->AsDateTime())},
                         QStringLiteral(", "));
    const QString documento = QStringLiteral("CTPS: ") +
                              TextoCTPS(empregado("CTPS_NUMERO"), empregado("CTPS_SERIE"), empregado("CTPS_UF"), true);
    // A null date becomes an empty text, since formatting its value would print a date nobody
    // entered.
    auto data = [this](const char* campo) {
        const TField* f = Campo(QString::fromLatin1(campo));
        return f->IsNull() ? QString() : DateToStr(f->AsDateTime());
    };
    const QString texto = calculo::TextoReciboMovimento(Texto("DC"), Texto("ID_RUBRICA"),
                                                        Campo(QStringLiteral("QT_MOVIMENTOS"))->AsInteger(),
                                                        data("DT_PRIMEIRO_MOVIMENTO"), data("DT_ULTIMO_MOVIMENTO"),
                                                        Texto("HISTORICO"));

    // The smart pointer owns the receipt window, so it is also destroyed if filling or showing it
    // throws.
    std::unique_ptr<TfRptReciboGenerico> recibo(TfzForm::Cria<TfRptReciboGenerico>());
    recibo->setWindowTitle(QStringLiteral("Movimento Financeiro"));
    recibo->edFavorecido1->setText(empregador);
    recibo->edEmissor1->setText(Texto("NO_EMPREGADO"));
    recibo->edDocumento1->setText(documento);
    recibo->edValor1->setText(FormatFloat(QStringLiteral("#,##0.00"), Campo(QStringLiteral("VR_MOVIMENTO"))->AsFloat()));
    recibo->edTexto1->setPlainText(texto);
    recibo->edLocalData1->setText(localData);
    ExibeModal(recibo.get());
    // The receipt is destroyed before the help context is set back to this form's, so whatever its
    // opening or closing did to the shared default does not remain.
    recibo.reset();
    HelpContextPadrao = HelpContext;
}
