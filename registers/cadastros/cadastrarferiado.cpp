/*
 * Lists, records and deletes the holidays of one municipality, whose number is read from
 * edIdMunicipio each time it is needed, so that box must be filled before the window is shown.
 * Fixed and movable holidays have a query each but share one grid; opening one list closes the
 * other, and the deletion relies on this to know which kind is shown. On the other tab, choosing a
 * kind sets prvTipo and enables its fields, leaving a date box looks up the holiday's name, and
 * saving validates, writes and locks the fields again. The lists are read-only; changes go through
 * separate functions that use fdm.
 */
#include "registers/cadastros/cadastrarferiado.h"
#include "shell/controles/bsspinedit.h"
#include "registers/calculos/municipiosferiados.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/datahora.h"
#include "core/base/dialogos.h"
#include "core/dac/udac.h"
#include <QButtonGroup>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Makes a box that displays a value but can be neither typed in nor reached by Tab or click. A
// width of 0 leaves the size to the layout.
QLineEdit* Leitura(const char* nome, int largura = 0)
{
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    if (largura > 0) e->setFixedWidth(largura);
    return e;
}

// The range is enforced by the box itself: with 2000 to 2500, setting 1999 gives 2000. The hint
// also carries the "Obrigatório" mark for the boxes checked on saving.
QSpinBox* Giro(const char* nome, int minimo, int maximo, const QString& hint)
{
    auto* s = new TbsSpinEdit;
    s->setObjectName(QString::fromLatin1(nome));
    s->setRange(minimo, maximo);
    DefineHint(s, hint);
    return s;
}

QRadioButton* Opcao(const char* nome, const QString& texto)
{
    auto* r = new QRadioButton(texto);
    r->setObjectName(QString::fromLatin1(nome));
    return r;
}

} // namespace

// Builds the controls first and connects the signals last, so the initial values set along the way
// trigger no handler. The queries do not exist until FormCreate.
TfCadastrarFeriado::TfCadastrarFeriado(QWidget* parent) : TfzFormBar(parent)
{
    setObjectName(QStringLiteral("fCadastrarFeriado"));
    HelpContext = 183;
    BorderStyle = bsDialog;

    auto* lay = new QVBoxLayout(Corpo);
    lay->setContentsMargins(6, 6, 6, 6);

    auto* faixa = new QHBoxLayout;
    edIdMunicipio = Leitura("edIdMunicipio", 60);
    edNoMunicipio = Leitura("edNoMunicipio");
    edUFMunicipio = Leitura("edUFMunicipio", 40);
    edCEPMunicipio = Leitura("edCEPMunicipio", 90);
    DefineMascara(edCEPMunicipio, QStringLiteral("cep"));
    faixa->addWidget(new QLabel(QStringLiteral("ID Municipio")));
    faixa->addWidget(edIdMunicipio);
    faixa->addWidget(edNoMunicipio, 1);
    faixa->addWidget(edUFMunicipio);
    faixa->addWidget(edCEPMunicipio);
    lay->addLayout(faixa);

    RzPageControl = new QTabWidget;
    RzPageControl->setObjectName(QStringLiteral("RzPageControl"));
    tabConsulta = new QWidget;
    tabConsulta->setObjectName(QStringLiteral("tabConsulta"));
    tabRegistro = new QWidget;
    tabRegistro->setObjectName(QStringLiteral("tabRegistro"));
    RzPageControl->addTab(tabConsulta, QStringLiteral("Consulta"));
    RzPageControl->addTab(tabRegistro, QStringLiteral("Registro"));
    lay->addWidget(RzPageControl, 1);

    // "Consulta": the kind, the year of the movable ones, the list.
    rbFixoConsulta = Opcao("rbFixoConsulta", QStringLiteral("Fixo"));
    rbMovelConsulta = Opcao("rbMovelConsulta", QStringLiteral("Móvel"));
    // Checked before its signal is connected, so no list opens yet; FormShow opens the first one.
    rbFixoConsulta->setChecked(true);
    auto* grupoConsulta = new QButtonGroup(this);
    grupoConsulta->addButton(rbFixoConsulta);
    grupoConsulta->addButton(rbMovelConsulta);
    edAnoConsulta = Giro("edAnoConsulta", 2000, 2500, QStringLiteral("Ano"));
    // The enabled state of this box also tells edAnoConsultaChange whether the movable list is the
    // one in use.
    edAnoConsulta->setEnabled(false);
    grdFeriados = new TbzDBGrid;
    grdFeriados->setObjectName(QStringLiteral("grdFeriados"));
    grdFeriados->setSelectionMode(QAbstractItemView::SingleSelection);
    btnExcluir = new QPushButton(QStringLiteral("Excluir"));
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    auto* layConsulta = new QVBoxLayout(tabConsulta);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(rbFixoConsulta);
    opcoes->addWidget(rbMovelConsulta);
    opcoes->addSpacing(12);
    opcoes->addWidget(new QLabel(QStringLiteral("Ano")));
    opcoes->addWidget(edAnoConsulta);
    opcoes->addStretch();
    layConsulta->addLayout(opcoes);
    layConsulta->addWidget(grdFeriados, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnExcluir);
    layConsulta->addLayout(rodape);

    // "Registro": the kind first; it enables the fields that kind uses.
    rbFixoRegistro = Opcao("rbFixoRegistro", QStringLiteral("Fixo"));
    rbMovelRegistro = Opcao("rbMovelRegistro", QStringLiteral("Móvel"));
    auto* grupoRegistro = new QButtonGroup(this);
    // btnGravarClick finds the group by this name, so the two strings must stay equal.
    grupoRegistro->setObjectName(QStringLiteral("grupoRegistro"));
    grupoRegistro->addButton(rbFixoRegistro);
    grupoRegistro->addButton(rbMovelRegistro);
    // 31 is just the starting limit; edDiaRegistroEnter replaces it with the length of the chosen
    // month.
    edDiaRegistro = Giro("edDiaRegistro", 1, 31, QStringLiteral("Dia;Obrigatório"));
    edMesRegistro = Giro("edMesRegistro", 1, 12, QStringLiteral("Mês;Obrigatório"));
    edAnoRegistro = Giro("edAnoRegistro", 2000, 2500, QStringLiteral("Ano;Obrigatório"));
    for (QSpinBox* s : {edDiaRegistro, edMesRegistro, edAnoRegistro}) s->setMaximumWidth(90);
    edNomeFeriado = new QLineEdit;
    edNomeFeriado->setObjectName(QStringLiteral("edNomeFeriado"));
    edNomeFeriado->setMaxLength(50);
    DefineHint(edNomeFeriado, QStringLiteral("Nome do Feriado;Obrigatório"));
    btnGravar = new QPushButton(QStringLiteral("Gravar"));
    btnGravar->setObjectName(QStringLiteral("btnGravar"));
    auto* layRegistro = new QVBoxLayout(tabRegistro);
    auto* tipos = new QHBoxLayout;
    tipos->addWidget(rbFixoRegistro);
    tipos->addWidget(rbMovelRegistro);
    tipos->addStretch();
    layRegistro->addLayout(tipos);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Dia"), edDiaRegistro);
    form->addRow(QStringLiteral("Mês"), edMesRegistro);
    form->addRow(QStringLiteral("Ano"), edAnoRegistro);
    form->addRow(QStringLiteral("Nome do Feriado"), edNomeFeriado);
    layRegistro->addLayout(form);
    auto* rodapeRegistro = new QHBoxLayout;
    rodapeRegistro->addStretch();
    rodapeRegistro->addWidget(btnGravar);
    layRegistro->addLayout(rodapeRegistro);
    layRegistro->addStretch();
    // No kind is checked at the start, so the fields stay locked until one is chosen.
    DesabilitaRegistro();

    dtsFeriadoFixo = new TDataSource(this);
    dtsFeriadoFixo->setObjectName(QStringLiteral("dtsFeriadoFixo"));
    dtsFeriadoMovel = new TDataSource(this);
    dtsFeriadoMovel->setObjectName(QStringLiteral("dtsFeriadoMovel"));

    connect(RzPageControl, &QTabWidget::currentChanged, this, &TfCadastrarFeriado::RzPageControlChange);
    // A switch makes both radio buttons emit toggled, one with false and one with true. Testing
    // the flag lets the newly chosen kind act and the other stay quiet; the three connections
    // after this one work the same way.
    connect(rbFixoConsulta, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) rbFixoConsultaClick();
    });
    connect(rbMovelConsulta, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) rbMovelConsultaClick();
    });
    connect(rbFixoRegistro, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) rbFixoRegistroClick();
    });
    connect(rbMovelRegistro, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) rbMovelRegistroClick();
    });
    connect(edAnoConsulta, &QSpinBox::valueChanged, this, [this] { edAnoConsultaChange(); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { btnExcluirClick(); });
    connect(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    // Spin boxes have no signal for gaining focus, so eventFilter watches for it.
    for (QSpinBox* s : {edAnoConsulta, edDiaRegistro, edMesRegistro, edAnoRegistro}) s->installEventFilter(this);
    // Left, the box has taken (or refused) the number typed: the key it completes
    // is read then. Another window taking the activation is not leaving it.
    for (QSpinBox* s : {edDiaRegistro, edMesRegistro, edAnoRegistro})
        connect(s, &QSpinBox::editingFinished, this, [this] { edAnoRegistroExit(); });

    resize(560, 460);
}

// Creates the data module and the two list queries. Until this has run the query pointers are
// null, which is why the list handlers test them before doing anything.
void TfCadastrarFeriado::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Cadastrar Feriados"));
    fdm = new TfDAC(this);
    // The lists are the start-up module's; without it (never in the program) the
    // window's own module serves them.
    TfDAC* listas = fDAC ? fDAC : fdm;
    auto consulta = [&](const char* nome) {
        auto* q = new TADQuery(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->Connection = listas->ADConnection;
        q->Transaction = listas->ADDefaultTransaction;
        // The grid must not edit rows: holidays are written and deleted by functions, and the list
        // is then reopened to show the result.
        q->UpdateOptions.ReadOnly = true;
        // Both queries get the captions of all four columns. The fixed list is identified by MES
        // and DIA and the movable one by DATA, as btnExcluirClick shows.
        q->DefinicaoCampo(QStringLiteral("MES")).DisplayLabel = QStringLiteral("Mês");
        q->DefinicaoCampo(QStringLiteral("DIA")).DisplayLabel = QStringLiteral("Dia");
        q->DefinicaoCampo(QStringLiteral("DATA")).DisplayLabel = QStringLiteral("Data");
        q->DefinicaoCampo(QStringLiteral("NOME")).DisplayLabel = QStringLiteral("Nome");
        return q;
    };
    DSFeriadoFixo = consulta("DSFeriadoFixo");
    DSFeriadoMovel = consulta("DSFeriadoMovel");
    dtsFeriadoFixo->SetDataSet(DSFeriadoFixo);
    dtsFeriadoMovel->SetDataSet(DSFeriadoMovel);
}

// Starts from today's date on the list tab and opens the fixed list.
void TfCadastrarFeriado::FormShow()
{
    TfzFormBar::FormShow();
    const QDate hoje = ParaQDate(Date());
    edAnoConsulta->setValue(hoje.year());
    edAnoRegistro->setValue(hoje.year());
    edMesRegistro->setValue(hoje.month());
    edDiaRegistro->setValue(hoje.day());
    RzPageControl->setCurrentWidget(tabConsulta);
    // Checking a button that is already checked emits no toggled signal, so in that case the
    // handler is called directly; otherwise the signal calls it.
    if (rbFixoConsulta->isChecked()) rbFixoConsultaClick();
    else rbFixoConsulta->setChecked(true);
}

// Gives the municipality number, or -1 when the box holds no integer: " 12 " gives 12 and an empty
// box gives -1.
int TfCadastrarFeriado::Municipio() const
{
    bool ok = false;
    const int m = edIdMunicipio->text().trimmed().toInt(&ok);
    return ok ? m : -1;
}

// Points the shared grid at one of the two sources. The early return matters because the list is
// reopened often, and linking the same source again would repeat its connections.
void TfCadastrarFeriado::VinculaGrade(TDataSource* fonte)
{
    if (grdFeriados->model() == fonte->Modelo()) return;
    TDataSource* outra = fonte == dtsFeriadoFixo ? dtsFeriadoMovel : dtsFeriadoFixo;
    grdFeriados->setModel(fonte->Modelo());
    // The other source's row-keeping goes with it.
    disconnect(outra->Modelo(), nullptr, grdFeriados, nullptr);
    // Linked after setModel, so that the grid already shows this source's model when the two are
    // joined.
    fonte->LigaGrade(grdFeriados);
}

// Opens the fixed list, and serves as its refresh too: it runs again after a deletion and on
// returning to the tab. The movable query is closed first so that no more than one list is open.
void TfCadastrarFeriado::rbFixoConsultaClick()
{
    if (!DSFeriadoFixo) return;
    DSFeriadoMovel->Close();
    edAnoConsulta->setEnabled(false);
    VinculaGrade(dtsFeriadoFixo);
    DSFeriadoFixo->Close();
    DSFeriadoFixo->SetSQLText(SQLFeriadosFixos(Municipio()));
    DSFeriadoFixo->Open();
}

void TfCadastrarFeriado::rbMovelConsultaClick()
{
    if (!DSFeriadoFixo) return;
    DSFeriadoFixo->Close();
    edAnoConsulta->setEnabled(true);
    // Taking the focus normally reaches AbreMoveis through eventFilter, so the list may already be
    // open by the next statement; the Active test there avoids running the query twice.
    edAnoConsulta->setFocus();
    // Already in the year spin: entering it did not happen, so the list opens here.
    if (!DSFeriadoMovel->Active()) AbreMoveis();
}

// Reopens the movable list for the year in the box. A blank year, as when the user has just erased
// it, leaves the present list untouched.
void TfCadastrarFeriado::AbreMoveis()
{
    if (!DSFeriadoMovel || edAnoConsulta->text().trimmed().isEmpty()) return;
    VinculaGrade(dtsFeriadoMovel);
    DSFeriadoMovel->Close();
    DSFeriadoMovel->SetSQLText(SQLFeriadosMoveis(Municipio(), edAnoConsulta->value()));
    DSFeriadoMovel->Open();
}

void TfCadastrarFeriado::edAnoConsultaEnter() { AbreMoveis(); }

void TfCadastrarFeriado::edAnoConsultaChange()
{
    // Setting the year while the fixed list is shown changes no list.
    if (edAnoConsulta->isEnabled()) AbreMoveis();
}

// Coming back to the list tab runs the query again, so a holiday just recorded on the other tab
// appears.
void TfCadastrarFeriado::RzPageControlChange(int indice)
{
    if (RzPageControl->widget(indice) != tabConsulta) return;
    if (rbFixoConsulta->isChecked()) rbFixoConsultaClick();
    else if (rbMovelConsulta->isChecked()) AbreMoveis();
}

// Both kinds start from this state and enable what they need. Without it, going from movable to
// fixed would leave the year open to editing.
void TfCadastrarFeriado::DesabilitaRegistro()
{
    for (QWidget* w : std::initializer_list<QWidget*>{edDiaRegistro, edMesRegistro, edAnoRegistro, edNomeFeriado})
        w->setEnabled(false);
}

// A fixed holiday is a day and month repeated each year, so the year stays locked. The focus goes
// to the month first, because the limit of the day depends on it.
void TfCadastrarFeriado::rbFixoRegistroClick()
{
    LiberaControleAtivo(this, nullptr);
    DesabilitaRegistro();
    prvTipo = TipoFeriadoFixo;
    edDiaRegistro->setEnabled(true);
    edMesRegistro->setEnabled(true);
    edNomeFeriado->setEnabled(true);
    edMesRegistro->setFocus();
}

void TfCadastrarFeriado::rbMovelRegistroClick()
{
    LiberaControleAtivo(this, nullptr);
    DesabilitaRegistro();
    prvTipo = TipoFeriadoMovel;
    for (QWidget* w : std::initializer_list<QWidget*>{edDiaRegistro, edMesRegistro, edAnoRegistro, edNomeFeriado})
        w->setEnabled(true);
    // The year comes first here, since the length of February depends on it as well.
    edAnoRegistro->setFocus();
}

// Limits the day to the length of the month in the boxes: April gives 30, February 2024 gives 29
// and February 2023 gives 28. Lowering the maximum also lowers the value, so a 31 becomes 30 on
// entering the day with April chosen. With the month locked no kind is chosen and the limit is
// left alone.
void TfCadastrarFeriado::edDiaRegistroEnter()
{
    if (!edMesRegistro->isEnabled()) return;
    edDiaRegistro->setMaximum(QDate(edAnoRegistro->value(), edMesRegistro->value(), 1).daysInMonth());
}

void TfCadastrarFeriado::edMesRegistroEnter() {}

// Runs on leaving the day, month or year alike and looks up the name for the whole date. The
// result replaces the text of the name box, including anything typed there before the date was
// changed.
void TfCadastrarFeriado::edAnoRegistroExit()
{
    edNomeFeriado->setText(NomeFeriado(*fdm, Municipio(), prvTipo, edAnoRegistro->value(), edMesRegistro->value(),
                                       edDiaRegistro->value()));
}

bool TfCadastrarFeriado::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == edAnoConsulta) edAnoConsultaEnter();
        else if (o == edDiaRegistro) edDiaRegistroEnter();
        else if (o == edMesRegistro) edMesRegistroEnter();
    }
    // The event is passed on, not consumed, so the spin box still handles its own focus after the
    // handler has run.
    return TfzFormBar::eventFilter(o, e);
}

// Checks the fields, then the date as a whole, writes the holiday and returns the tab to its
// locked state. Any check that fails leaves before the write, with the typed values still in
// place.
void TfCadastrarFeriado::btnGravarClick()
{
    LiberaControleAtivo(this, nullptr);
    // In this call a false result means the field was refused, and the first refusal ends the
    // save.
    for (QWidget* w : std::initializer_list<QWidget*>{edAnoRegistro, edMesRegistro, edDiaRegistro, edNomeFeriado})
        if (!DataValidate(w)) return;
    // Empty until a kind is chosen, and without a kind there is no telling how to store the date.
    if (prvTipo.isEmpty()) return;
    const int ano = edAnoRegistro->value(), mes = edMesRegistro->value(), dia = edDiaRegistro->value();
    // The day's limit is set only on entering it: a day typed before the month was
    // chosen may not exist in that month.
    if (!DiaFeriadoValido(prvTipo, ano, mes, dia)) {
        ExibeMensagem(QStringLiteral("O campo \"%s\" não contém valor válido!"), {QStringLiteral("Dia")});
        // Example: 31 typed and April chosen afterwards arrives here as an invalid day. Giving the
        // box the focus runs edDiaRegistroEnter, which brings it down to 30 for the user to
        // correct.
        if (edDiaRegistro->isEnabled()) edDiaRegistro->setFocus();
        return;
    }
    GravaFeriado(*fdm, Municipio(), prvTipo, ano, mes, dia, edNomeFeriado->text());
    auto* grupo = findChild<QButtonGroup*>(QStringLiteral("grupoRegistro"));
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while both are cleared and then restored. The toggled signals this emits carry false, which
    // the connected handlers ignore.
    grupo->setExclusive(false);
    rbFixoRegistro->setChecked(false);
    rbMovelRegistro->setChecked(false);
    grupo->setExclusive(true);
    edNomeFeriado->clear();
    // The next holiday therefore begins with choosing its kind again.
    DesabilitaRegistro();
}

// Works out the kind from the query that is open with rows, not from the radio buttons; with
// neither, it does nothing.
void TfCadastrarFeriado::btnExcluirClick()
{
    const bool fixo = DSFeriadoFixo && DSFeriadoFixo->Active() && !DSFeriadoFixo->IsEmpty();
    const bool movel = DSFeriadoMovel && DSFeriadoMovel->Active() && !DSFeriadoMovel->IsEmpty();
    if (!fixo && !movel) return;
    if (!Confirma(QStringLiteral("Eliminar o feriado?"), QStringLiteral("YES"))) return;
    if (fixo) {
        // A fixed holiday is identified by month and day, so 25 December is deleted by 12 and 25;
        // a movable one needs its full date. The values are taken from the current row before the
        // list is reopened, as reopening discards that row.
        ExcluiFeriadoFixo(*fdm, Municipio(), DSFeriadoFixo->FieldByName(QStringLiteral("MES"))->AsInteger(),
                          DSFeriadoFixo->FieldByName(QStringLiteral("DIA"))->AsInteger());
        rbFixoConsultaClick();
    } else {
        ExcluiFeriadoMovel(*fdm, Municipio(), ParaQDate(DSFeriadoMovel->FieldByName(QStringLiteral("DATA"))->AsDateTime()));
        // Reloads the list for the year still in the box.
        AbreMoveis();
    }
}
