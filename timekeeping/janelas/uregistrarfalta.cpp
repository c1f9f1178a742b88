/*
 * Lists the FALTA rows, edits one at a time and opens the justification windows for the selected
 * row. Controls are bound to the data set's fields, so the handlers work mostly through Campo and
 * leave opening, writing and committing to the base class. A save checks the employee number, the
 * rest day, holidays and overlapping leave, in that order, then derives the remaining fields.
 * Saves, and deletes of an absence that has a later rest day, go through GravaComPerdaRepouso,
 * which ties the rest-loss rows to the write. The key boxes are open only during an inclusion.
 */
#include "timekeeping/janelas/uregistrarfalta.h"
#include "shell/controles/bsspinedit.h"
#include "timekeeping/calculos/repousofalta.h"
#include "timekeeping/faltas/faltasbanco.h"
#include "timekeeping/janelas/ujustificarfalta.h"
#include "timekeeping/janelas/ujustificarrepouso.h"
#include "registers/dados/afastamentos_banco.h"
#include "registers/dados/feriados_banco.h"
#include "registers/janelas/avisopagamentos.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/janelas/listacadastro.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/principal/registrojanelas.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/datas.h"
#include "core/base/dialogos.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {

const QString kDefault = QStringLiteral("Default");
// Together with the window's object name, this is the key under which the state of the active-only
// box is written and read back. Changing either text leaves a choice stored earlier unread.
const QString kChaveFiltro = QStringLiteral("Ativos");
const QString kNaoRegistrado = QStringLiteral("Empregado \"%s\" não registrado!");

// Only a number (or nothing) reaches the integer field; anything else stays in the
// edit for the window to report.
class TValidadorMatricula : public QValidator {
public:
    using QValidator::QValidator;
    // Intermediate, not Invalid, is the answer for a text such as "12a": Invalid would make the
    // edit refuse the keystroke, and the window would have nothing to report.
    State validate(QString& texto, int&) const override
    {
        // A trimmed copy is judged and the typed text stays as it is, so the handlers that read
        // the box have to trim it again.
        const QString t = texto.trimmed();
        return t.isEmpty() || EhInteiro(t) ? Acceptable : Intermediate;
    }
};

// Read-only alone would still let the box take the focus. Without a focus policy, Tab and mouse
// clicks pass it by.
void SomenteLeitura(QLineEdit* e)
{
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
}

// A check box that only shows its field.
void SomenteLeitura(QCheckBox* c)
{
    // QCheckBox has no read-only state. Letting mouse events through stops the clicks and refusing
    // the focus stops the keyboard, while the box keeps its normal look, which disabling it would
    // grey out.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    c->setFocusPolicy(Qt::NoFocus);
}

} // namespace

// Only lays out and connects the controls. There is no data set yet: fdm and the bindings come in
// FormCreate, so nothing here may call Campo.
TfRegistrarFalta::TfRegistrarFalta(QWidget* parent) : TfzRegistro(parent)
{
    setObjectName(QStringLiteral("fRegistrarFalta"));
    FormStyle = fsMDIChild;
    HelpContext = 190;

    // Filters
    auto* filtros = new QGridLayout(tabFiltros);
    filtros->setContentsMargins(6, 4, 6, 4);
    chkApenasAtivos = new QCheckBox(QStringLiteral("Exibir apenas empregados ativos"), tabFiltros);
    chkApenasAtivos->setObjectName(QStringLiteral("chkApenasAtivos"));
    filtros->addWidget(chkApenasAtivos, 0, 0, 1, 2);
    edDataF = new TbsEdit(tabFiltros);
    edDataF->setObjectName(QStringLiteral("edDataF"));
    edDataF->SetEditType(TbsEdit::etDate);
    edDataF->setMaximumWidth(110);
    // btnRefreshClick reads this box for its filter, so until the user changes it the list starts
    // at this day.
    edDataF->setText(QStringLiteral("01/01/2000"));
    auto* rotuloDataF = new QLabel(QStringLiteral("Exibir registros a partir de"), tabFiltros);
    rotuloDataF->setBuddy(edDataF);
    filtros->addWidget(rotuloDataF, 1, 0);
    filtros->addWidget(edDataF, 1, 1);
    filtros->setColumnStretch(2, 1);
    // clicked is emitted for the user's own clicks and not by setChecked, so when btnRefreshClick
    // restores the box, the choice is not stored again and no second listing starts.
    connect(chkApenasAtivos, &QCheckBox::clicked, this, [this] { chkApenasAtivosClick(); });
    connect(edDataF, &TbsEdit::OnExit, this, [this] { edDataFExit(); });

    // Actions
    auto botaoAcao = [this](const char* nome, const QString& texto) {
        auto* b = new QToolButton(RzToolbarActions);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        RzToolbarActions->addWidget(b);
        return b;
    };
    btnJustificarFalta = botaoAcao("btnJustificarFalta", QStringLiteral("Justificar Falta/Atraso"));
    btnJustificarRepouso = botaoAcao("btnJustificarRepouso", QStringLiteral("Justificar Repouso"));
    connect(btnJustificarFalta, &QToolButton::clicked, this, [this] { btnJustificarFaltaClick(); });
    connect(btnJustificarRepouso, &QToolButton::clicked, this, [this] { btnJustificarRepousoClick(); });

    // Registro
    auto* painel = new QWidget(tabRegistro);
    painel->setObjectName(QStringLiteral("pnlRegistro"));
    auto* grade = new QGridLayout(painel);
    int linha = 0;
    // Puts label and control on the current row and then advances linha, so after a call the row
    // just filled is linha - 1. A control that comes with its own layout gets columns 1 and 2, one
    // without it only column 1.
    auto posiciona = [&](QWidget* controle, const QString& rotulo, QLayout* caixa = nullptr) {
        auto* l = new QLabel(rotulo, painel);
        l->setBuddy(controle);
        grade->addWidget(l, linha, 0);
        if (caixa) grade->addLayout(caixa, linha++, 1, 1, 2);
        else grade->addWidget(controle, linha++, 1);
    };

    edMatricula = new TEditBotao(painel);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setValidator(new TValidadorMatricula(edMatricula));
    // Starts locked, as does the date box: the two identify the row, and btnIncluirClick is where
    // they are opened.
    edMatricula->setReadOnly(true);
    edMatricula->setMaximumWidth(110);
    DefineTag(edMatricula, -1);
    DefineHint(edMatricula, QStringLiteral("Matrícula;OBRIGATÓRIO"));
    edNoEmpregado = new QLineEdit(painel);
    edNoEmpregado->setObjectName(QStringLiteral("edNoEmpregado"));
    SomenteLeitura(edNoEmpregado);
    posiciona(edMatricula, QStringLiteral("Matrícula"));
    grade->addWidget(edNoEmpregado, linha - 1, 2);

    edData = new TbsEdit(painel);
    edData->setObjectName(QStringLiteral("edData"));
    edData->SetEditType(TbsEdit::etDate);
    edData->setReadOnly(true);
    edData->setMaximumWidth(110);
    DefineTag(edData, -1);
    DefineHint(edData, QStringLiteral("Data;OBRIGATÓRIO"));
    // The calendar button is separate from the box and does not inherit its lock, so the lambda
    // tests it. Otherwise a pick during an alteration would change the key of the stored row.
    edDataCalendario = CriaBotaoCalendario(painel, edData, [this](const QDate& d) {
        if (Editando() && !edData->isReadOnly()) Campo("DATA")->SetAsDateTime(DeQDate(d));
    });
    auto* caixaData = new QHBoxLayout;
    caixaData->setSpacing(0);
    caixaData->addWidget(edData);
    caixaData->addWidget(edDataCalendario);
    caixaData->addStretch();
    posiciona(edData, QStringLiteral("Data"), caixaData);

    edQtMinutos = new TbsSpinEdit(painel);
    edQtMinutos->setObjectName(QStringLiteral("edQtMinutos"));
    edQtMinutos->setRange(0, 9999);
    edQtMinutos->setMaximumWidth(110);
    posiciona(edQtMinutos, QStringLiteral("Atraso (minutos)"));
    edQtHoras = new QLineEdit(painel);
    edQtHoras->setObjectName(QStringLiteral("edQtHoras"));
    edQtHoras->setMaximumWidth(110);
    SomenteLeitura(edQtHoras);
    posiciona(edQtHoras, QStringLiteral("Qtd. Horas"));

    auto simNao = [&](const char* nome, const QString& rotulo) {
        auto* c = new QComboBox(painel);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems({QStringLiteral("S"), QStringLiteral("N")});
        c->setMaximumWidth(70);
        posiciona(c, rotulo);
        return c;
    };
    edIcDSR = simNao("edIcDSR", QStringLiteral("Gerar Perda de Repouso?"));
    edIcJustificativa = simNao("edIcJustificativa", QStringLiteral("Justificada?"));

    auto marca = [&](const char* nome, const QString& texto) {
        auto* c = new QCheckBox(texto, painel);
        c->setObjectName(QString::fromLatin1(nome));
        SomenteLeitura(c);
        grade->addWidget(c, linha++, 1, 1, 2);
        return c;
    };
    edJustificada = marca("edJustificada", QStringLiteral("Justificada"));
    edIcRepouso = marca("edIcRepouso", QStringLiteral("Dia de Repouso Remunerado"));
    edJustificativa = new QLineEdit(painel);
    edJustificativa->setObjectName(QStringLiteral("edJustificativa"));
    SomenteLeitura(edJustificativa);
    posiciona(edJustificativa, QStringLiteral("Justificativa"));
    // posiciona has already put this box in column 1. Adding it again moves it within the grid, so
    // that it spans columns 1 and 2; it does not appear twice.
    grade->addWidget(edJustificativa, linha - 1, 1, 1, 2);
    edDtRepouso = new QLineEdit(painel);
    edDtRepouso->setObjectName(QStringLiteral("edDtRepouso"));
    edDtRepouso->setMaximumWidth(110);
    SomenteLeitura(edDtRepouso);
    posiciona(edDtRepouso, QStringLiteral("Dia Repouso Remunerado"));
    grade->setColumnStretch(2, 1);
    LayoutRegistro->addWidget(painel);
    LayoutRegistro->addStretch();

    connect(edMatricula, &TEditBotao::OnButtonClick, this, [this] { edMatriculaButtonClick(); });
    connect(edMatricula, &TEditBotao::OnExit, this, [this] { edMatriculaExit(); });
    // editingFinished comes when the box is left or Enter is pressed, so the hours are worked out
    // once for the finished number and not at each digit.
    connect(edQtMinutos, &QSpinBox::editingFinished, this, [this] { edQtMinutosExit(); });
    resize(760, 480);
}

// ---------------------------------------------------------------- life cycle

void TfRegistrarFalta::FormCreate()
{
    TfzRegistro::FormCreate();
    setWindowTitle(QStringLiteral("Registrar Faltas e Atrasos"));
    lbField->clear();
    // The data set, the connection and the update transaction come from this data module, so it
    // must exist before the Set calls below hand them to the base.
    fdm = new TfDAC(this);
    TADQuery* q = fdm->DSFalta;
    const std::pair<const char*, const char*> rotulos[] = {
        {"MATRICULA", "Matrícula"},       {"DATA", "Data"},
        {"IC_JUSTIFICATIVA", "Justificada?"}, {"JUSTIFICATIVA", "Justificativa"},
        {"IC_REPOUSO", "Repouso?"},       {"DT_REPOUSO", "Dia Repouso"},
        {"QT_MINUTOS", "Qtd. Minutos"},   {"QT_HORAS", "Qtd. Horas"},
        {"IC_DSR", "Perda de Repouso?"},  {"NO_EMPREGADO", "Empregado"},
    };
    for (const auto& [campo, rotulo] : rotulos)
        q->DefinicaoCampo(QString::fromLatin1(campo)).DisplayLabel = QString::fromUtf8(rotulo);
    // Of the fields labelled above, MATRICULA, DATA, IC_JUSTIFICATIVA and NO_EMPREGADO stay
    // visible. The hidden ones remain in the data set and still feed the bound boxes and Campo.
    for (const char* campo : {"JUSTIFICATIVA", "IC_REPOUSO", "DT_REPOUSO", "QT_MINUTOS", "QT_HORAS", "IC_DSR",
                              "ST_EMPREGADO"})
        q->DefinicaoCampo(QString::fromLatin1(campo)).Visible = false;
    q->DefinicaoCampo(QStringLiteral("QT_HORAS")).DisplayFormat = QStringLiteral("0.00");
    SetDatabaseObject(fdm->ADConnection);
    SetTransactionObject(fdm->ADUpdateTransaction);
    SetDataSet(q);
    SetKeyNames(fdm->GetKeyNames(QStringLiteral("FALTA"), kDefault));

    dtsGrid->Vincula(edMatricula, QStringLiteral("MATRICULA"));
    dtsGrid->Vincula(edNoEmpregado, QStringLiteral("NO_EMPREGADO"));
    dtsGrid->Vincula(edData, QStringLiteral("DATA"));
    dtsGrid->Vincula(edQtMinutos, QStringLiteral("QT_MINUTOS"));
    dtsGrid->Vincula(edQtHoras, QStringLiteral("QT_HORAS"));
    dtsGrid->Vincula(edIcDSR, QStringLiteral("IC_DSR"));
    dtsGrid->Vincula(edIcJustificativa, QStringLiteral("IC_JUSTIFICATIVA"));
    // Two controls share IC_JUSTIFICATIVA: the S/N list above edits it, and this check box, closed
    // to mouse and keyboard, only mirrors it.
    dtsGrid->Vincula(edJustificada, QStringLiteral("IC_JUSTIFICATIVA"));
    dtsGrid->Vincula(edIcRepouso, QStringLiteral("IC_REPOUSO"));
    dtsGrid->Vincula(edJustificativa, QStringLiteral("JUSTIFICATIVA"));
    dtsGrid->Vincula(edDtRepouso, QStringLiteral("DT_REPOUSO"));
}

// Hands the base what it needs to list: whether a row is being edited, a function that builds the
// select, and the order. The select is built by a function, not passed as a finished text.
void TfRegistrarFalta::FormActivate()
{
    AtivaListagem(
        Editando(),
        [this] {
            // The where clause holds a condition even when no filter is set, so the filter text of
            // btnRefreshClick can begin with "and" in each of its parts.
            return fdm->GetSelectText(QStringLiteral("DSFalta")) + QStringLiteral("\r\n") +
                   QStringLiteral(" where A.MATRICULA is not null ");
        },
        QStringLiteral(" order by A.MATRICULA, A.DATA "));
}

void TfRegistrarFalta::FormClose(TCloseAction& Action)
{
    TfzRegistro::FormClose(Action);
    // Set after the base has run, so that this is the value the caller gets back through the
    // reference, whatever the base put there.
    Action = caFree;
}

void TfRegistrarFalta::btnRefreshClick()
{
    // Re-reading the list would drop the row being typed.
    if (Editando()) return;
    TfzRegistro::btnRefreshClick();
    DefineUxPreferences();
    // The box is set from the stored choice, not the other way round. Whoever changes the box must
    // therefore store the choice before listing again, or the change is undone here.
    const bool marcado = LeFiltroAtivos(objectName(), kChaveFiltro);
    chkApenasAtivos->setChecked(marcado);
    // The two conditions add up: with the box ticked and a readable date, the text holds the
    // SITUACAO test followed by the DATA test. With neither it is empty and the list is
    // unfiltered.
    QString filtro = marcado ? QStringLiteral(" and B.SITUACAO = 'A' ") : QString();
    TDateTime desde = 0;
    // A date that does not read lists every date, as an empty box does.
    if (!edDataF->text().trimmed().isEmpty() && TryStrToDate(edDataF->text().trimmed(), desde))
        filtro += QStringLiteral(" and A.DATA >= ") + DataSQL(desde);
    SetFilterText(filtro);
    OpenQuery();
}

// Stores the tick first and lists afterwards, because btnRefreshClick takes the filter from the
// stored choice and not from the box.
void TfRegistrarFalta::chkApenasAtivosClick()
{
    DefineUxPreferences();
    GravaFiltroAtivos(objectName(), kChaveFiltro, chkApenasAtivos->isChecked());
    SetNoActivate(false);
    FormActivate();
}

// The date is not compared with the one last used, so leaving the box asks for the list again even
// when nothing was changed in it.
void TfRegistrarFalta::edDataFExit()
{
    SetNoActivate(false);
    FormActivate();
}

// ---------------------------------------------------------------- helpers

TField* TfRegistrarFalta::Campo(const char* nome) const { return DataSet()->FieldByName(QLatin1String(nome)); }

// Employee and date are how the row is found again, by Reabre and by the statements built from
// them. They are locked whenever an inclusion is over and during each alteration.
void TfRegistrarFalta::TravaChaves()
{
    edMatricula->setReadOnly(true);
    edData->setReadOnly(true);
}

// Works on the text of the box, not on the field, and lets the save go on only for a number that
// has a name in the employee table. On any other text it says why, puts the focus back in the box
// and answers false.
bool TfRegistrarFalta::VerificaMatricula()
{
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty())
        ExibeMensagem(QStringLiteral("O campo \"%s\" deve conter valor!"), {QStringLiteral("Matrícula")});
    // RecuperaEmpregado writes only a whole number into its statement.
    else if (!EhInteiro(matricula) || fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault).isEmpty())
        ExibeMensagem(kNaoRegistrado, {matricula});
    else
        return true;
    edMatricula->setFocus();
    return false;
}

// Reads the list again and returns to the given row. An empty employee or a zero date leaves the
// cursor where OpenQuery put it. The callers pass the date already cut to the whole day.
void TfRegistrarFalta::Reabre(const QString& matricula, TDateTime data)
{
    OpenQuery();
    if (!matricula.isEmpty() && data > 0)
        DataSet()->Locate(QStringLiteral("MATRICULA;DATA"), {matricula.toInt(), QVariant::fromValue(data)});
}

// Borrows the data set's event for one write: grava makes the base write the row, the event fires
// in the middle of it, and the handler set here adds the rest losses. The handler that was there
// before does not run during that write, and it is put back on every way out.
void TfRegistrarFalta::GravaComPerdaRepouso(TDataSet::Evento& evento, const QString& matricula, TDateTime data,
                                            const QList<TAcertoRepouso>& acertos,
                                            const std::function<bool()>& grava)
{
    QList<TDateTime> ocupados;
    bool gravou = false;
    // The destructor restores the event on a normal return and on an exception alike. This matters
    // because the temporary handler refers to local variables of this call: left in place, it
    // would use them after they are gone at the next post or delete.
    struct Restaura {
        TDataSet::Evento& Evento;
        TDataSet::Evento Anterior;
        ~Restaura() { Evento = std::move(Anterior); }
    } restaura{evento, evento};
    evento = [&](TDataSet*) {
        // Set before the rest losses are tried, so the catch block can tell a failure that came
        // after the row was written from one that came before it. In the second case the edit is
        // left as it stands.
        gravou = true;
        for (const TAcertoRepouso& a : acertos)
            if (RegistraPerdaRepouso(*fdm, matricula, a.Repouso, a.Regrava) == TPerdaRepouso::Ocupada)
                ocupados << a.Repouso;
    };
    bool confirmada = false;
    try {
        confirmada = grava();
    } catch (...) {
        // The base rolled the row back with its rest loss, but its list still holds
        // the row as written.
        if (gravou) {
            CancelOperation();
            TravaChaves();
            Reabre(matricula, data);
        }
        throw;
    }
    // Without a commit the rest days collected in ocupados mean nothing, so no message about them
    // is shown.
    if (!confirmada) return;
    for (TDateTime repouso : ocupados)
        ExibeMensagem(QStringLiteral("Já existe registro em %s: a perda do repouso remunerado não foi gerada!"),
                      {DateToStr(repouso)});
}

// Asks about a single day, which is why data is passed as both start and end. With nothing found
// it answers true without a question; on a refusal it puts the focus in the date box, so that the
// user can choose another day.
bool TfRegistrarFalta::ConfirmaSobreposicao(const QString& matricula, TDateTime data)
{
    const std::vector<TAfastamentoRegistrado> encontrados = AfastamentosRegistrados(*fdm, matricula, data, data);
    if (encontrados.empty()) return true;
    // The question names the row by its minutes: 30 gives "O atraso em", 0 gives "A falta em".
    const QString entrada = Campo("QT_MINUTOS")->AsFloat() != 0 ? QStringLiteral("O atraso em %1")
                                                                 : QStringLiteral("A falta em %1");
    if (Confirma(PerguntaSobreposicao(entrada.arg(DateToStr(data)), encontrados, QStringLiteral("Salvar assim mesmo?")),
                 QStringLiteral("No")))
        return true;
    edData->setFocus();
    return false;
}

// ---------------------------------------------------------------- editing cycle

void TfRegistrarFalta::btnIncluirClick()
{
    TfzRegistro::btnIncluirClick();
    // The base may not have started the inclusion. The fields below can be written only while a
    // row is being edited.
    if (!Editando()) return;
    edMatricula->setReadOnly(false);
    edData->setReadOnly(false);
    Campo("IC_JUSTIFICATIVA")->SetAsString(QStringLiteral("N"));
    // Shown only while the row is being typed: if IC_JUSTIFICATIVA is still N when the row is
    // saved, btnSalvarClick empties this text.
    Campo("JUSTIFICATIVA")->SetAsString(QStringLiteral("Sem Justificativa"));
    Campo("IC_REPOUSO")->SetAsString(QStringLiteral("N"));
    Campo("QT_MINUTOS")->SetAsFloat(0);
    Campo("QT_HORAS")->SetAsFloat(0);
    // A new absence costs the rest day unless the user picks N; btnSalvarClick reads this field to
    // decide.
    Campo("IC_DSR")->SetAsString(QStringLiteral("S"));
    edMatricula->setFocus();
}

// Does nothing when the box shows no employee. The key stays locked during the alteration, so
// btnSalvarClick can still find the stored row by the employee and date on screen.
void TfRegistrarFalta::btnAlterarClick()
{
    if (edMatricula->text().isEmpty()) return;
    TfzRegistro::btnAlterarClick();
    if (!Editando()) return;
    TravaChaves();
    edQtMinutos->setFocus();
}

// The base may go on editing after the button is pressed. The keys are locked only once editing is
// really over, since an inclusion that goes on still needs them open.
void TfRegistrarFalta::btnCancelarClick()
{
    TfzRegistro::btnCancelarClick();
    if (!Editando()) TravaChaves();
}

// Deletes the selected row after a confirmation. An absence with a later rest day also has that
// day's rest loss brought in line, in the same transaction; other rows take the base's plain
// delete.
void TfRegistrarFalta::btnExcluirClick()
{
    if (!BotaoAtivo(btnExcluir) || edMatricula->text().isEmpty()) return;
    if (!Confirma(QStringLiteral("Eliminar o registro?"), QStringLiteral("Yes"))) return;
    // Everything needed later is copied now, including the absence read by FaltasRegistradas: once
    // the row is deleted, the fields belong to whichever row the cursor lands on.
    const QString matricula = Campo("MATRICULA")->AsString();
    const TDateTime data = std::trunc(Campo("DATA")->AsDateTime());
    const TField* dtRepouso = Campo("DT_REPOUSO");
    // An empty rest day becomes 0, which is never later than the absence, so the test below sends
    // the row to the plain delete.
    const TDateTime repouso = dtRepouso->IsNull() ? 0 : std::trunc(dtRepouso->AsDateTime());
    const bool falta = Campo("IC_REPOUSO")->AsString().trimmed() == QLatin1String("N");
    // The absence and the rest it cost left their months' payroll and, for a day's
    // absence, the vacation due for its period: a payment already processed is not
    // redone by itself.
    const std::vector<calculo::TFaltaDia> excluida = FaltasRegistradas(*fdm, matricula, data, data);
    const auto avisa = [&] {
        if (ExclusaoConfirmada())
            AvisaFaltasProcessadas(*fdm, matricula.trimmed(), excluida, TAlteracaoRegistro::Excluido);
    };
    // A rest loss is looked at only for a row marked N in IC_REPOUSO whose rest day comes after
    // it. For an absence on day 45000, a rest on 45004 goes on to GravaComPerdaRepouso, while 0 or
    // 45000 ends here.
    if (!falta || repouso <= data) {
        TfzRegistro::btnExcluirClick();
        avisa();
        return;
    }
    // The base reports a refused delete itself, and then no rest loss is touched.
    GravaComPerdaRepouso(DataSet()->AfterDelete, matricula, data, {{repouso, false}}, [&] {
        TfzRegistro::btnExcluirClick();
        // The answer comes from the table itself: a count of 0 for this employee and day means the
        // delete was kept, and any other count means the row is still there.
        return fdm->ComandoSelectInt(QStringLiteral("select count(*) from FALTA where MATRICULA = ") +
                                         ChaveSQL(matricula) + QStringLiteral(" and DATA = ") + DataSQL(data),
                                     kDefault) == 0;
    });
    // Reopened without looking for a row, as the one that was selected no longer exists.
    OpenQuery();
    avisa();
}

// The order matters: the checks that refuse come first, then the question to the user, then the
// derived fields, then the write. A return before the derived fields leaves them as they were,
// with the edit still open for correction.
void TfRegistrarFalta::btnSalvarClick()
{
    if (!BotaoAtivo(btnSalvar) || !DataSet() || !TransactionObject()) return;
    // The key is looked at as typed: a text that is not an employee's number never
    // reaches the field nor any statement.
    if (!VerificaMatricula()) return;
    // Has to come before the fields are read, because from here on the save works with Campo and
    // no longer with the text of the boxes.
    LiberaControleAtivo(this, dtsGrid);
    if (DataValidateControl(tabRegistro->findChild<QWidget*>(QStringLiteral("pnlRegistro")), tabRegistro)) return;

    const QString matricula = Campo("MATRICULA")->AsString();
    // Cuts off any time of day, 45000.75 becoming 45000, so that the comparisons with rest days
    // below are between whole days.
    const TDateTime data = std::trunc(Campo("DATA")->AsDateTime());
    const QString diaRepouso = fdm->RecuperaEmpregado(matricula, QStringLiteral("DIA_REPOUSO_REMUNERADO"), kDefault);
    // One result serves the whole save: NoDiaRepouso refuses the row, DtRepouso is written to it,
    // PerdeRepouso decides whether a rest loss is handled, and SemDiaRepouso brings the closing
    // message.
    const calculo::TRepousoFalta repouso = calculo::RepousoDaFalta(data, diaRepouso);
    if (repouso.NoDiaRepouso) {
        ExibeMensagem(QStringLiteral("Não pode haver registro de falta no dia do repouso remunerado!"));
        edData->setFocus();
        return;
    }
    // On the normal scale a holiday is a paid rest as the week's is (Lei 605/1949
    // art. 1 and 8): nobody is due at work on it.
    if (const std::vector<TFeriadoRepouso> feriado = FeriadosDeRepouso(*fdm, matricula, data, data);
        !feriado.empty()) {
        ExibeMensagem(QStringLiteral("Não pode haver registro de falta no feriado de %s (%s), dia de repouso "
                                     "remunerado!"),
                      {DateToStr(data), feriado.front().Nome});
        edData->setFocus();
        return;
    }
    // Comes after the checks that refuse outright, so the user is not asked to confirm a row that
    // could not be saved anyway.
    if (!ConfirmaSobreposicao(matricula, data)) return;
    // A row altered after the employee's rest weekday changed leaves its old rest day.
    const TField* antigo = Campo("DT_REPOUSO");
    // The value is taken now because antigo points at the field itself, which receives the new
    // rest day just below. An inclusion, or a row without a rest day, gives 0.
    const TDateTime repousoAnterior =
        CurrentOperation == QLatin1String("A") && !antigo->IsNull() ? std::trunc(antigo->AsDateTime()) : 0;

    Campo("DT_REPOUSO")->SetAsDateTime(repouso.DtRepouso);
    Campo("IC_REPOUSO")->SetAsString(QStringLiteral("N"));
    if (Campo("IC_JUSTIFICATIVA")->AsString().trimmed() == QLatin1String("N"))
        Campo("JUSTIFICATIVA")->SetAsString(QString());
    // Worked out again from the minutes field, so the hours saved match the minutes saved even if
    // edQtMinutosExit did not run for the last value.
    Campo("QT_HORAS")->SetAsFloat(calculo::HorasDeMinutos(Campo("QT_MINUTOS")->AsFloat()));
    // Only N spares the rest day; an empty field counts as S.
    const bool custaRepouso = Campo("IC_DSR")->AsString().trimmed() != QLatin1String("N");

    // The row as it was, for what changing it changes.
    std::vector<calculo::TFaltaDia> faltas;
    // Read before the write, since afterwards the table holds only the new state. The rows as
    // saved are added to the same list further down, so the notice covers both. An inclusion has
    // no earlier state.
    if (CurrentOperation == QLatin1String("A")) faltas = FaltasRegistradas(*fdm, matricula, data, data);

    QList<TAcertoRepouso> acertos;
    // For an absence on day 45000 whose rest day moves from 45004 to 45005, the list gets 45004
    // with false and then 45005 with custaRepouso. If the rest day did not move, the first entry
    // is left out and the day is handled once.
    if (repousoAnterior > data && repousoAnterior != repouso.DtRepouso)
        acertos << TAcertoRepouso{repousoAnterior, false};
    if (repouso.PerdeRepouso) acertos << TAcertoRepouso{repouso.DtRepouso, custaRepouso};
    // A row the engine refused (a second row of the day) moves no rest loss.
    GravaComPerdaRepouso(DataSet()->AfterPost, matricula, data, acertos, [this] {
        TfzRegistro::btnSalvarClick();
        return GravacaoConfirmada();
    });
    // A refused save leaves the row in editing, and then an inclusion keeps its key boxes open so
    // that the user can correct employee or date.
    if (!Editando()) TravaChaves();
    if (!GravacaoConfirmada()) return;
    Reabre(matricula, data);
    // The absence and the rest it costs count in their months' payroll and, for a
    // day's absence, in the vacation due for its period: a payment already processed
    // is not redone by itself.
    for (const calculo::TFaltaDia& f : FaltasRegistradas(*fdm, matricula, data, data)) faltas.push_back(f);
    AvisaFaltasProcessadas(*fdm, matricula, faltas);
    // Told only after the commit, and only when the absence was meant to cost a rest; with N
    // chosen there was nothing to generate.
    if (repouso.SemDiaRepouso && custaRepouso)
        ExibeMensagem(QStringLiteral(
            "Empregado sem dia de repouso remunerado registrado: a perda do repouso não foi gerada!"));
    // Must stay last: it opens a new row, and the messages and the search for the saved row above
    // concern the one just written.
    if (RepeatInsertLigado()) btnIncluirClick();
}

// ---------------------------------------------------------------- employee

void TfRegistrarFalta::edMatriculaButtonClick()
{
    // The number can be searched for only in an inclusion, the one case in which the box is not
    // read-only.
    if (!Editando() || edMatricula->isReadOnly()) return;
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    if (r.Escolheu()) {
        Campo("MATRICULA")->SetAsString(r.Chave);
        // Called directly so that the name is filled in at once. It reads the box and not the
        // field, so it relies on the binding to have shown the chosen number there.
        edMatriculaExit();
    }
    if (r.LastKey != 27) edMatricula->FocaProximo();
}

// Fills in the name for the typed number. It only warns and returns the focus; what stops an
// unknown employee from being saved is VerificaMatricula.
void TfRegistrarFalta::edMatriculaExit()
{
    if (!Editando()) return;
    const QString matricula = edMatricula->text().trimmed();
    TField* nome = Campo("NO_EMPREGADO");
    if (matricula.isEmpty()) {
        // An empty box is not reported here, so the user can leave it freely; the save asks for
        // the number. The name is cleared so that the previous employee's does not stay beside it.
        nome->Clear();
        return;
    }
    // Written even when nothing was found: the empty name replaces the old one before the message
    // appears.
    nome->SetAsString(fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault));
    if (nome->AsString().isEmpty()) {
        ExibeMensagem(kNaoRegistrado, {matricula});
        edMatricula->setFocus();
    }
}

// Takes the minutes from the spin box, so the result does not depend on whether the binding has
// already passed the value to the field.
void TfRegistrarFalta::edQtMinutosExit()
{
    if (!Editando()) return;
    Campo("QT_HORAS")->SetAsFloat(calculo::HorasDeMinutos(edQtMinutos->value()));
}

// ---------------------------------------------------------------- justification

void TfRegistrarFalta::AbreJustificativa(TfJustificacao* janela)
{
    // Takes ownership of the window it is given, so the window is destroyed even if something
    // below throws. The callers must not keep the pointer.
    std::unique_ptr<TfJustificacao> f(janela);
    const QString matricula = Campo("MATRICULA")->AsString();
    const TDateTime data = std::trunc(Campo("DATA")->AsDateTime());
    const QString inicio = DateToStr(data);
    // The period runs from the day of the selected row to the end of that year: a row of 10 March
    // gives 10 March to 31 December.
    const QString fim = DateToStr(UltimoDiaAno(RetornaAno(data)));
    f->edMatricula->setText(matricula);
    f->edNome->setText(Campo("NO_EMPREGADO")->AsString());
    f->DtInicial = inicio;
    f->DtFinal = fim;
    f->lbListaFaltas->setText(f->lbListaFaltas->text() + QStringLiteral(" DE ") + inicio + QStringLiteral(" A ") + fim);
    ExibeModal(f.get());
    // Destroyed here and not at the end of the method, so the window is gone before the help
    // context is put back and the list is read again.
    f.reset();
    if (HelpContext != 0) HelpContextPadrao = HelpContext;
    // The list shows the rows as they are now, so that an alteration does not write
    // back a justification the window just replaced.
    Reabre(matricula, data);
}

// Needs a selected row and no edit in progress, because AbreJustificativa takes employee and date
// from the current row and reopens the list afterwards, which would drop a row being typed.
void TfRegistrarFalta::btnJustificarFaltaClick()
{
    if (Editando() || !DataSet()->Active() || DataSet()->IsEmpty()) return;
    AbreJustificativa(TfzForm::Cria<TfJustificarFalta>());
}

// Differs from btnJustificarFaltaClick only in the window it creates; the same conditions on the
// current row apply.
void TfRegistrarFalta::btnJustificarRepousoClick()
{
    if (Editando() || !DataSet()->Active() || DataSet()->IsEmpty()) return;
    AbreJustificativa(TfzForm::Cria<TfJustificarRepouso>());
}
