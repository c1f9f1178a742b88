/*
 * Dialogs over one month of GPS or DARF guides: viewing and printing them, registering their
 * payment dates, and adjusting the reference of GPS amounts below the minimum. TfGuiasMes does the
 * shared work of choosing employee, month and kind and reading the guides, while its derived forms
 * supply the columns, the rows and the text for an empty list. Each reading also records the kind,
 * year and month it was made for, and the actions use those records, not the boxes. FormCreate has
 * to come first, since it builds the data access and the dataset, and FormShow then fetches the
 * minimum amount and does the first reading. TfAjustarReferenciaGPS stands apart from that base
 * but follows the same cycle of read, act and read again.
 */
#include "events/janelas/guiasmes.h"
#include "shell/controles/bsspinedit.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "registers/relatorios.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "core/base/datas.h"
#include "core/dados/dataset.h"
#include "core/base/dialogos.h"
#include "core/dados/modelodataset.h"
#include "core/base/numeros.h"
#include "core/base/preferenciasoperacionais.h"
#include "core/dac/udac.h"
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kMoeda = QStringLiteral("#,##0.00");

// The box starts at its minimum, so edMes opens at 1 and edAno at 2000 unless the caller sets
// them. The value is set before the caller connects valueChanged, so building the box starts no
// reading.
QSpinBox* CriaSpin(QWidget* pai, const char* nome, int minimo, int maximo, const QString& dica)
{
    auto* s = new TbsSpinEdit(pai);
    s->setObjectName(QString::fromLatin1(nome));
    s->setRange(minimo, maximo);
    s->setValue(minimo);
    s->setToolTip(dica);
    DefineHint(s, dica);
    return s;
}

QLabel* CriaMensagem(QWidget* pai)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QStringLiteral("lbMensagem"));
    l->setStyleSheet(QStringLiteral("color: red;"));
    l->hide();
    return l;
}

// An empty text hides the label, so passing one is how a reading that found rows takes away the
// message left by an earlier one.
void Mostra(QLabel* l, const QString& texto)
{
    l->setText(texto);
    l->setVisible(!texto.isEmpty());
}

// The order of the calls decides the order of the columns, and AppendRecord fills them by
// position. A field added or moved in a form has to be matched in the place that appends its rows.
TField* Campo(TADMemTable* t, const char* nome, TFieldType tipo, const char* rotulo, bool visivel = true,
              int tamanho = 0)
{
    TField* f = t->AddField(QString::fromLatin1(nome), tipo, tamanho);
    f->DisplayLabel = QString::fromUtf8(rotulo);
    f->Visible = visivel;
    if (tipo == ftFloat) f->DisplayFormat = kMoeda;
    if (tipo == ftDate) f->DisplayFormat = QStringLiteral("dd/MM/yyyy");
    return f;
}

// The lists hold every employer's guides when no employee is chosen: each row says
// whose it is.
TField* CampoEmpregador(TADMemTable* t)
{
    TField* f = Campo(t, "NO_EMPREGADOR", ftString, "Empregador", true, 60);
    f->DisplayWidth = 140;
    return f;
}

// A date of zero or less means there is none and becomes a null field. The payment form depends on
// this: btnRegistrarClick tests IsNull to decide whether a row takes the general date.
QVariant DataOuNulo(TDateTime d) { return d > 0 ? QVariant(d) : QVariant(); }

// The table and its source belong to dono and the grid to pai. They are not linked here, because
// the fields must exist and the dataset must be created first; each form does that in FormCreate.
TbzDBGrid* CriaGrade(QWidget* pai, TDataSource*& fonte, TADMemTable*& tabela, QObject* dono)
{
    tabela = new TADMemTable(dono);
    tabela->setObjectName(QStringLiteral("cdsData"));
    fonte = new TDataSource(dono);
    auto* g = new TbzDBGrid(pai);
    g->setObjectName(QStringLiteral("grdData"));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

} // namespace

// ---------------------------------------------------------------- the month's guides

TfGuiasMes::TfGuiasMes(TGuiaHistorico guia, QWidget* dono) : TfzFormBar(dono), prvGuia(guia)
{
    FormStyle = fsNormal;
    BorderStyle = bsDialog;
    RzToolBar->hide();
    // Kept as a member because the derived constructors go on filling it. The base leaves four
    // items in order: the boxes, the kinds, the list and the message. The payment form inserts by
    // index, so a new item here shifts what it inserts.
    prvCorpo = new QVBoxLayout(Corpo);
    auto* grade = new QGridLayout;
    auto* rotulo = new QLabel(QStringLiteral("Empregado"), Corpo);
    edMatricula = new TEditBotao(Corpo);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setMaximumWidth(110);
    rotulo->setBuddy(edMatricula);
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(edMatricula, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("<--  Deixe em branco para considerar todos os empregados"), Corpo), 0, 2, 1, 3);
    edNoEmpregado = new QLineEdit(Corpo);
    edNoEmpregado->setObjectName(QStringLiteral("edNoEmpregado"));
    edNoEmpregado->setReadOnly(true);
    edNoEmpregado->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(edNoEmpregado, 1, 1, 1, 4);
    edMes = CriaSpin(Corpo, "edMes", 1, 12, QStringLiteral("Mês;Obrigatório"));
    edAno = CriaSpin(Corpo, "edAno", 2000, 9999, QStringLiteral("Ano;Obrigatório"));
    grade->addWidget(new QLabel(QStringLiteral("Mês"), Corpo), 2, 0);
    grade->addWidget(edMes, 2, 1);
    grade->addWidget(new QLabel(QStringLiteral("Ano"), Corpo), 2, 2);
    grade->addWidget(edAno, 2, 3);
    grade->setColumnStretch(4, 1);
    prvCorpo->addLayout(grade);
    auto* especies = new QHBoxLayout;
    // The signal is clicked and not toggled, so the setChecked call below starts no reading, and a
    // change of kind reads once instead of once for the button going off and once for the one
    // coming on.
    auto radio = [this, especies](const char* nome, const QString& texto) {
        auto* r = new QRadioButton(texto, Corpo);
        r->setObjectName(QString::fromLatin1(nome));
        especies->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { rbSalariosClick(); });
        return r;
    };
    rbSalarios = radio("rbSalarios", QStringLiteral("Salários"));
    rbDecimo = radio("rbDecimo", QStringLiteral("Décimo Terceiro"));
    rbRescisao = radio("rbRescisao", QStringLiteral("Rescisão"));
    rbSalarios->setChecked(true);
    especies->addStretch();
    prvCorpo->addLayout(especies);
    grdData = CriaGrade(Corpo, dsData, cdsData, this);
    prvCorpo->addWidget(grdData, 1);
    lbMensagem = CriaMensagem(Corpo);
    prvCorpo->addWidget(lbMensagem);

    connect(edMatricula, &TEditBotao::OnButtonClick, this, [this] { edMatriculaButtonClick(); });
    connect(edMatricula, &TEditBotao::OnExit, this, [this] { edMatriculaExit(); });
    // A list always shows the month in the boxes: what is printed or paid is that month.
    connect(edMes, &QSpinBox::valueChanged, this, [this] { rbSalariosClick(); });
    connect(edAno, &QSpinBox::valueChanged, this, [this] { rbSalariosClick(); });
    resize(640, 480);
}

// DefineCampos is virtual and so is called here and not in the constructor, where the derived
// version could not yet be reached. The fields must be in place before CreateDataSet, and the
// source gets its dataset before it is tied to the grid.
void TfGuiasMes::FormCreate()
{
    TfzFormBar::FormCreate();
    fdm = new TfDAC(this);
    DefineCampos();
    cdsData->CreateDataSet();
    dsData->SetDataSet(cdsData);
    dsData->LigaGrade(grdData);
}

// The minimum must be known before the first reading, which hands it to LeGuiasMes. Going through
// edMatriculaExit instead of straight to the list also fills in the name when the employee was set
// before the form was shown.
void TfGuiasMes::FormShow()
{
    TfzFormBar::FormShow();
    prvMinimo = prvGuia == TGuiaHistorico::GPS ? ValorMinimoGPS() : ValorMinimoIR();
    edMatriculaExit();
}

// Salários is the fallback: it is the answer whenever neither of the other two buttons is checked.
TEspecieGuia TfGuiasMes::Especie() const
{
    return rbDecimo->isChecked() ? TEspecieGuia::Decimo
                                 : rbRescisao->isChecked() ? TEspecieGuia::Rescisao : TEspecieGuia::Salarios;
}

// Choosing an employee only fills the box; the name and the list follow when edMatriculaExit runs.
// The focus moves on whether or not one was chosen, except when the search ended with LastKey 27.
void TfGuiasMes::edMatriculaButtonClick()
{
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    if (r.Escolheu()) edMatricula->setText(r.Chave);
    if (r.LastKey != 27) edMatricula->FocaProximo();
}

// An empty box is valid and lists every employee. A false result means the text matches no
// employee: the focus goes back to the box and the list is not read again.
bool TfGuiasMes::edMatriculaExit()
{
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty()) {
        edNoEmpregado->clear();
        rbSalariosClick();
        return true;
    }
    // Only a number reaches the select; anything else is no employee.
    edNoEmpregado->setText(EhInteiro(matricula) ? fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault)
                                                : QString());
    // The name doubles as the test of existence. Text such as "12a" gets an empty name without
    // touching the database and ends in the same message as a number that is not found.
    if (edNoEmpregado->text().isEmpty()) {
        ExibeMensagem(QStringLiteral("Empregado \"%s\" não registrado!"), {matricula});
        edMatricula->setFocus();
        return false;
    }
    rbSalariosClick();
    return true;
}

// Reads the list again from the boxes. The month and year boxes, the kind buttons and the employee
// box all end up here, so any change of choice replaces the rows and prvGuias together.
void TfGuiasMes::rbSalariosClick()
{
    // prvMontando keeps a reading from starting inside another one, and the test of fdm ignores
    // changes to the boxes made before FormCreate has run.
    if (prvMontando || !fdm) return;
    prvMontando = true;
    cdsData->EmptyDataSet();
    prvGuias.clear();
    // These three record what the rows were read for. Emission and payment use them, so the month
    // printed or written is the month of the rows on screen.
    prvEspecieLista = Especie();
    prvAnoLista = edAno->value();
    prvMesLista = edMes->value();
    // The message starts as the one for an empty list and is cleared only if guides come back. An
    // employee text that is not a number skips the reading and so keeps the message too.
    QString mensagem = PrefixoEspecieGuia(prvEspecieLista) + MensagemVazia();
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty() || EhInteiro(matricula)) {
        prvGuias = LeGuiasMes(*fdm, prvGuia, prvEspecieLista, prvAnoLista, prvMesLista, matricula, prvMinimo);
        // The rows are appended in the order of prvGuias. The emission form relies on that match
        // to get from a row number to its guide.
        for (const TGuiaMes& g : prvGuias) AcrescentaGuia(g);
        if (!prvGuias.isEmpty()) mensagem.clear();
    }
    cdsData->First();
    Mostra(lbMensagem, mensagem);
    prvMontando = false;
}

// ---------------------------------------------------------------- emission

TfEmitirGuias::TfEmitirGuias(TGuiaHistorico guia, QWidget* dono) : TfGuiasMes(guia, dono)
{
    // The values printed come from prvGuias and not from the grid, so an edit made in the grid
    // would not reach the guide.
    grdData->SetReadOnly(true);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnVisualizar = new QPushButton(QStringLiteral("Visualizar"), Corpo);
    btnVisualizar->setObjectName(QStringLiteral("btnVisualizar"));
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), Corpo);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    for (QPushButton* b : {btnVisualizar, btnImprimir}) {
        // Qt may let Enter in another field press an auto-default button of a dialog; switching
        // that off leaves printing to a deliberate click.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    prvCorpo->addLayout(botoes);
    connect(btnVisualizar, &QPushButton::clicked, this, [this] { btnVisualizarClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
}

TfEmitirGPS::TfEmitirGPS(QWidget* dono) : TfEmitirGuias(TGuiaHistorico::GPS, dono)
{
    setObjectName(QStringLiteral("fEmitirGPS"));
    setWindowTitle(QStringLiteral("Emitir GPS"));
    HelpContext = 430;
}

TfEmitirDARF::TfEmitirDARF(QWidget* dono) : TfEmitirGuias(TGuiaHistorico::DARF, dono)
{
    setObjectName(QStringLiteral("fEmitirDARF"));
    setWindowTitle(QStringLiteral("Emitir DARF"));
    HelpContext = 490;
}

// The columns must stay in step with AcrescentaGuia: nine values for GPS, ending with the hidden
// VR_INSS_EMPREGADO, and eight for DARF. GPS shows fine and interest in one column, DARF in two.
void TfEmitirGuias::DefineCampos()
{
    Campo(cdsData, "MATRICULA", ftInteger, "Matrícula", false);
    Campo(cdsData, "NO_EMPREGADO", ftString, "Empregado", true, 50)->DisplayWidth =
        prvGuia == TGuiaHistorico::GPS ? 180 : 100;
    CampoEmpregador(cdsData);
    if (prvGuia == TGuiaHistorico::GPS) {
        Campo(cdsData, "VR_GPS", ftFloat, "Vr GPS");
        Campo(cdsData, "VR_SF", ftFloat, "Vr Salário-família", false);
        Campo(cdsData, "VR_MULTA", ftFloat, "Vr Multa/Juros");
    } else {
        Campo(cdsData, "VR_PRINCIPAL", ftFloat, "Vr Principal");
        Campo(cdsData, "VR_MULTA", ftFloat, "Vr Multa");
        Campo(cdsData, "VR_JUROS", ftFloat, "Vr Juros/Encargos");
    }
    Campo(cdsData, "VR_TOTAL", ftFloat, "Vr Total");
    Campo(cdsData, "DT_VENCIMENTO", ftDate, "Dt Vencimento");
    if (prvGuia == TGuiaHistorico::GPS) Campo(cdsData, "VR_INSS_EMPREGADO", ftFloat, "Vr INSS Empregado", false);
}

// The values go in by position and not by name. A missing due date goes in as null, so the cell
// stays empty.
void TfEmitirGuias::AcrescentaGuia(const TGuiaMes& g)
{
    if (prvGuia == TGuiaHistorico::GPS)
        cdsData->AppendRecord({g.Matricula, g.Nome, g.Empregador, g.Valor, g.SalarioFamilia, g.Multa, g.Total,
                               DataOuNulo(g.Vencimento), g.INSSEmpregado});
    else
        cdsData->AppendRecord(
            {g.Matricula, g.Nome, g.Empregador, g.Valor, g.Multa, g.Juros, g.Total, DataOuNulo(g.Vencimento)});
}

QString TfEmitirGuias::MensagemVazia() const
{
    return prvGuia == TGuiaHistorico::GPS ? QStringLiteral("guias não encontradas!")
                                          : QStringLiteral("DARF não encontrados!");
}

// Viewing and printing share this one path. The arguments after the amounts carry imprimir and its
// opposite, and the number among them is 1 when printing and 0 when viewing. A guide without a due
// date passes an empty text.
void TfEmitirGuias::Emite(const TGuiaMes& g, bool imprimir)
{
    const QString matricula = QString::number(g.Matricula);
    const QString ano = QString::number(prvAnoLista), mes = QString::number(prvMesLista);
    const QString vencimento = g.Vencimento > 0 ? DateToStr(g.Vencimento) : QString();
    if (prvGuia == TGuiaHistorico::GPS) {
        // Only salary guides have their code looked up, from the employee, the month read and the
        // employee's INSS amount. Thirteenth-salary and termination guides take the fixed code.
        const QString codigo = prvEspecieLista == TEspecieGuia::Salarios
                                   ? fdm->CodigoGPSSalario(matricula, prvAnoLista, prvMesLista, g.INSSEmpregado)
                                   : QStringLiteral("1600");
        Relatorios().GPS(matricula, ano, mes, codigo, vencimento, QString(), g.Valor, g.SalarioFamilia, g.Multa,
                         false, false, !imprimir, imprimir, !imprimir, imprimir ? 1 : 0, false);
    } else {
        // Found in two steps, from the employee to the employer and from there to the employer's
        // parameter. It is done for each guide because one list can mix employers, each with its
        // own setting.
        const QString dadosIR = fdm->RecuperaParametroEmpregador(
            fdm->RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kDefault), QStringLiteral("IC_DADOS_IR"),
            kDefault);
        Relatorios().DARF(matricula, dadosIR, ano, mes, QStringLiteral("0561"), vencimento, QString(), g.Valor,
                          g.Multa, g.Juros, g.Total, false, false, !imprimir, imprimir, !imprimir, imprimir ? 1 : 0,
                          false);
    }
}

void TfEmitirGuias::btnVisualizarClick()
{
    if (prvGuias.isEmpty() || cdsData->IsEmpty()) return;
    // RecNo counts from 1 and the list from 0, so record 3 is guide 2. The bounds keep the index
    // valid: a RecNo of 0 gives the first guide, and one past the end gives the last.
    const int linha = qBound(0, cdsData->RecNo() - 1, int(prvGuias.size()) - 1);
    Emite(prvGuias.at(linha), false);
}

// Prints every guide of the list, not just the current row, each with its own call to Emite. The
// cursor of the grid moves along, so the current row is the guide being printed.
void TfEmitirGuias::btnImprimirClick()
{
    if (prvGuias.isEmpty()) return;
    cdsData->First();
    for (int i = 0; i < prvGuias.size(); ++i) {
        // First has already placed the cursor on the first row, so moving before guide 0 would
        // leave the cursor one row ahead of the guide.
        if (i > 0) cdsData->Next();
        Emite(prvGuias.at(i), true);
    }
}

// ---------------------------------------------------------------- payment

TfRegistrarPagamentoGuias::TfRegistrarPagamentoGuias(TGuiaHistorico guia, QWidget* dono) : TfGuiasMes(guia, dono)
{
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Data Pagamento"), Corpo);
    edDtPagamento = new TbsEdit(Corpo);
    edDtPagamento->setObjectName(QStringLiteral("edDtPagamento"));
    edDtPagamento->SetEditType(TbsEdit::etDate);
    edDtPagamento->setMaximumWidth(110);
    rotulo->setBuddy(edDtPagamento);
    linha->addWidget(rotulo);
    linha->addWidget(edDtPagamento);
    linha->addWidget(CriaBotaoCalendario(Corpo, edDtPagamento, [this](const QDate& d) {
        edDtPagamento->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    }));
    linha->addStretch();
    // Position 2 comes right after the boxes and the kinds, which puts the general payment date
    // above the list.
    prvCorpo->insertLayout(2, linha);
    auto* nota = new QLabel(QStringLiteral("Obs.: O campo \"Dt Pagamento\", na grade de dados abaixo, aceita digitação."),
                            Corpo);
    nota->setStyleSheet(QStringLiteral("color: red;"));
    prvCorpo->insertWidget(4, nota);
    grdData->setAlternatingRowColors(true);
    // Qt delivers the mouse events of an item view to its viewport, so a filter on the grid itself
    // would not see the right button.
    grdData->viewport()->installEventFilter(this);
    // The calendar exists for GPS only, which is why the methods that use it test the pointer
    // first. In the DARF form the date is typed in the cell.
    if (guia == TGuiaHistorico::GPS) {
        // As a child of the grid it opens over the list instead of taking room in the layout.
        RzCalendar = new QCalendarWidget(grdData);
        RzCalendar->setObjectName(QStringLiteral("RzCalendar"));
        RzCalendar->hide();
        RzCalendar->installEventFilter(this);
        connect(RzCalendar, &QCalendarWidget::clicked, this, [this] { RzCalendarClick(); });
        connect(grdData, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
            if (cdsData->Fields(i.column())->FieldName() == QLatin1String("DT_PAGAMENTO")) grdDataEditButtonClick();
        });
    }
    btnRegistrar = new QPushButton(QStringLiteral("Registrar"), Corpo);
    btnRegistrar->setObjectName(QStringLiteral("btnRegistrar"));
    btnRegistrar->setAutoDefault(false);
    prvCorpo->addWidget(btnRegistrar, 0, Qt::AlignRight);
    connect(btnRegistrar, &QPushButton::clicked, this, [this] { btnRegistrarClick(); });
}

TfRegistrarPagamentoGPS::TfRegistrarPagamentoGPS(QWidget* dono)
    : TfRegistrarPagamentoGuias(TGuiaHistorico::GPS, dono)
{
    setObjectName(QStringLiteral("fRegistrarPagamentoGPS"));
    setWindowTitle(QStringLiteral("Registrar Pagamento GPS"));
    HelpContext = 440;
}

TfRegistrarPagamentoDARF::TfRegistrarPagamentoDARF(QWidget* dono)
    : TfRegistrarPagamentoGuias(TGuiaHistorico::DARF, dono)
{
    setObjectName(QStringLiteral("fRegistrarPagamentoDARF"));
    setWindowTitle(QStringLiteral("Registrar Pagamento DARF"));
    HelpContext = 500;
}

void TfRegistrarPagamentoGuias::DefineCampos()
{
    Campo(cdsData, "MATRICULA", ftInteger, "Matrícula", false)->ReadOnly = true;
    Campo(cdsData, "NO_EMPREGADO", ftString, "Empregado", true, 50)->ReadOnly = true;
    CampoEmpregador(cdsData)->ReadOnly = true;
    if (prvGuia == TGuiaHistorico::GPS) Campo(cdsData, "VR_GPS", ftFloat, "Vr GPS")->ReadOnly = true;
    else Campo(cdsData, "VR_PRINCIPAL", ftFloat, "Vr Principal")->ReadOnly = true;
    Campo(cdsData, "DT_VENCIMENTO", ftDate, "Dt Vencimento")->ReadOnly = true;
    Campo(cdsData, "DT_PAGAMENTO", ftDate, "Dt Pagamento");
    // The model as a whole is opened for editing, and the ReadOnly mark on each of the other
    // fields is what leaves DT_PAGAMENTO as the one column that accepts typing.
    dsData->Modelo()->Editavel = true;
}

void TfRegistrarPagamentoGuias::AcrescentaGuia(const TGuiaMes& g)
{
    // Only the payment date is open to the user; the list itself fills the rest.
    QList<TField*> travados;
    // Remembers exactly which fields were locked, so that the loop at the end locks those again
    // and leaves DT_PAGAMENTO open.
    for (int i = 0; i < cdsData->FieldCount(); ++i)
        if (cdsData->Fields(i)->ReadOnly) {
            travados << cdsData->Fields(i);
            cdsData->Fields(i)->ReadOnly = false;
        }
    cdsData->AppendRecord(
        {g.Matricula, g.Nome, g.Empregador, g.Valor, DataOuNulo(g.Vencimento), DataOuNulo(g.Pagamento)});
    for (TField* f : travados) f->ReadOnly = true;
}

QString TfRegistrarPagamentoGuias::MensagemVazia() const
{
    return prvGuia == TGuiaHistorico::GPS ? QStringLiteral("guias não encontradas!")
                                          : QStringLiteral("documentos não encontrados!");
}

// Opens the calendar in the top left corner of the grid. It takes the focus so that Enter and
// Escape reach eventFilter.
void TfRegistrarPagamentoGuias::grdDataEditButtonClick()
{
    if (!RzCalendar || cdsData->IsEmpty()) return;
    RzCalendar->move(0, 0);
    RzCalendar->show();
    RzCalendar->raise();
    RzCalendar->setFocus();
}

// Writes the chosen day into the current row and posts it at once. It serves both a click on a day
// and Enter, and with an empty list it just closes the calendar.
void TfRegistrarPagamentoGuias::RzCalendarClick()
{
    if (!RzCalendar) return;
    if (!cdsData->IsEmpty()) {
        cdsData->Edit();
        cdsData->FieldByName(QStringLiteral("DT_PAGAMENTO"))->SetAsDateTime(DeQDate(RzCalendar->selectedDate()));
        cdsData->Post();
    }
    RzCalendar->hide();
    grdData->setFocus();
}

void TfRegistrarPagamentoGuias::grdDataMouseUp()
{
    if (cdsData->IsEmpty()) return;
    if (!Confirma(QStringLiteral("Eliminar o item selecionado?"), QStringLiteral("Yes"))) return;
    // The row leaves only the list in memory; the stored guide is not deleted. Since
    // btnRegistrarClick walks this list, a row taken out here is left out of the payment being
    // registered.
    cdsData->Delete();
}

// Handles the right button over the list and the keys of the calendar. Returning true ends the
// event here; everything else goes on to the base form.
bool TfRegistrarPagamentoGuias::eventFilter(QObject* o, QEvent* e)
{
    if (o == grdData->viewport() && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        grdDataMouseUp();
        return true;
    }
    if (RzCalendar && o == RzCalendar && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            RzCalendarClick();
            return true;
        }
        // Escape gives up the choice: the calendar closes, the row keeps its date, and the key is
        // not passed on to the form.
        if (tecla == Qt::Key_Escape) {
            RzCalendar->hide();
            grdData->setFocus();
            return true;
        }
    }
    return TfGuiasMes::eventFilter(o, e);
}

// Registers the payment of every row still in the list, then reads the list again and reports the
// result. The order matters: a pending edit has to be posted before the rows are walked, or its
// date would be missed.
void TfRegistrarPagamentoGuias::btnRegistrarClick()
{
    // A date still being typed in the list goes into its row first.
    if (QWidget* editor = grdData->indexWidget(grdData->currentIndex())) editor->clearFocus();
    grdData->setFocus();
    if (cdsData->State() == dsEdit || cdsData->State() == dsInsert) cdsData->Post();
    if (cdsData->IsEmpty()) return;
    // The date for rows that have none of their own, with 0 meaning no date. With 10/05/2024 in
    // the box, a row dated 08/05/2024 keeps that day and a row left blank gets 10/05/2024.
    TDateTime geral = 0;
    TryStrToDate(edDtPagamento->text().trimmed(), geral);
    QList<TPagamentoGuia> pagamentos;
    for (cdsData->First(); !cdsData->Eof(); cdsData->Next()) {
        const TField* data = cdsData->FieldByName(QStringLiteral("DT_PAGAMENTO"));
        pagamentos.append({cdsData->FieldByName(QStringLiteral("MATRICULA"))->AsInteger(),
                           data->IsNull() ? geral : data->AsDateTime()});
    }
    // Rows without any date are passed as well, with 0 in Data. The kind and month are those the
    // rows were read for.
    RegistraPagamentosGuias(*fdm, prvGuia, prvEspecieLista, prvAnoLista, prvMesLista, pagamentos);
    rbSalariosClick();
    // What was written, said once it is: the payment dates, and the guides left without one.
    int pagas = 0;
    // Each comparison adds 1 or 0. The count is taken from pagamentos because the reading above
    // has already refilled the dataset. Three guides with two dates give pagas = 2 and semData =
    // 1.
    for (const TPagamentoGuia& p : pagamentos) pagas += p.Data > 0;
    const int semData = int(pagamentos.size()) - pagas;
    const bool gps = prvGuia == TGuiaHistorico::GPS;
    // Joins the number and its noun: for GPS 1 gives "1 guia" and 2 gives "2 guias", while DARF
    // has the same form for any number.
    const auto guias = [gps](int n) {
        return QString::number(n) + (gps ? (n == 1 ? QStringLiteral(" guia") : QStringLiteral(" guias"))
                                         : QStringLiteral(" DARF"));
    };
    QString feito = QStringLiteral("Pagamento registrado: %1 com a data de pagamento").arg(guias(pagas));
    // The second part appears only when some guide was left undated, so a fully dated list gets
    // the short sentence.
    if (semData > 0) feito += QStringLiteral(", %1 sem data de pagamento").arg(guias(semData));
    ExibeDialogo(feito + u'.', plat::TipoDialogo::Informacao, plat::mbOK, 0, plat::mrOk);
}

// ---------------------------------------------------------------- moving small GPS amounts

TfAjustarReferenciaGPS::TfAjustarReferenciaGPS(QWidget* dono) : TfzFormBar(dono)
{
    setObjectName(QStringLiteral("fAjustarReferenciaGPS"));
    FormStyle = fsNormal;
    BorderStyle = bsDialog;
    HelpContext = 410;
    RzToolBar->hide();
    auto* corpo = new QVBoxLayout(Corpo);
    auto* grade = new QGridLayout;
    edMes = CriaSpin(Corpo, "edMes", 1, 12, QStringLiteral("Mês;Obrigatório"));
    edAno = CriaSpin(Corpo, "edAno", 2000, 9999, QStringLiteral("Ano;Obrigatório"));
    edVrMinimoGPS = new QLineEdit(Corpo);
    edVrMinimoGPS->setObjectName(QStringLiteral("edVrMinimoGPS"));
    edVrMinimoGPS->setReadOnly(true);
    edVrMinimoGPS->setFocusPolicy(Qt::NoFocus);
    edVrMinimoGPS->setMaximumWidth(110);
    grade->addWidget(new QLabel(QStringLiteral("Mês"), Corpo), 0, 0);
    grade->addWidget(edMes, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Ano"), Corpo), 0, 2);
    grade->addWidget(edAno, 0, 3);
    grade->addWidget(new QLabel(QStringLiteral("Valor Mínimo GPS"), Corpo), 0, 4);
    grade->addWidget(edVrMinimoGPS, 0, 5);
    grade->setColumnStretch(6, 1);
    corpo->addLayout(grade);
    auto* especies = new QHBoxLayout;
    // Only salaries and thirteenth salary are offered here; unlike the other dialogs, this one has
    // no termination kind.
    rbSalarios = new QRadioButton(QStringLiteral("Salários"), Corpo);
    rbSalarios->setObjectName(QStringLiteral("rbSalarios"));
    rbDecimo = new QRadioButton(QStringLiteral("Décimo Terceiro"), Corpo);
    rbDecimo->setObjectName(QStringLiteral("rbDecimo"));
    rbSalarios->setChecked(true);
    especies->addWidget(rbSalarios);
    especies->addWidget(rbDecimo);
    especies->addStretch();
    corpo->addLayout(especies);
    auto* titulo = new QLabel(QStringLiteral("GPS com valor abaixo do permitido"), Corpo);
    titulo->setStyleSheet(QStringLiteral("color: red;"));
    corpo->addWidget(titulo);
    grdData = CriaGrade(Corpo, dsData, cdsData, this);
    grdData->SetReadOnly(true);
    corpo->addWidget(grdData, 1);
    lbMensagem = CriaMensagem(Corpo);
    corpo->addWidget(lbMensagem);
    chkConsiderarRescindidos =
        new QCheckBox(QStringLiteral("Considerar contratos rescindidos e empregados desativados"), Corpo);
    chkConsiderarRescindidos->setObjectName(QStringLiteral("chkConsiderarRescindidos"));
    corpo->addWidget(chkConsiderarRescindidos);
    btnAjustar = new QPushButton(QStringLiteral("Ajustar"), Corpo);
    btnAjustar->setObjectName(QStringLiteral("btnAjustar"));
    btnAjustar->setAutoDefault(false);
    corpo->addWidget(btnAjustar, 0, Qt::AlignRight);

    for (QRadioButton* r : {rbSalarios, rbDecimo}) connect(r, &QRadioButton::clicked, this, [this] { rbSalariosClick(); });
    connect(edMes, &QSpinBox::valueChanged, this, [this] { rbSalariosClick(); });
    connect(edAno, &QSpinBox::valueChanged, this, [this] { rbSalariosClick(); });
    connect(btnAjustar, &QPushButton::clicked, this, [this] { btnAjustarClick(); });
    resize(560, 440);
}

// Four fields in the order in which rbSalariosClick appends its values. They have to be defined
// before CreateDataSet, and the fdm created here is what lets rbSalariosClick start reading.
void TfAjustarReferenciaGPS::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Ajustar Referência GPS"));
    fdm = new TfDAC(this);
    Campo(cdsData, "MATRICULA", ftInteger, "Matrícula", false);
    Campo(cdsData, "NO_EMPREGADO", ftString, "Empregado", true, 50)->DisplayWidth = 200;
    CampoEmpregador(cdsData);
    Campo(cdsData, "VR_GPS", ftFloat, "Vr GPS");
    cdsData->CreateDataSet();
    dsData->SetDataSet(cdsData);
    dsData->LigaGrade(grdData);
}

// The minimum shown in the box is the same value the reading uses as its limit, so it is fetched
// before the first list.
void TfAjustarReferenciaGPS::FormShow()
{
    TfzFormBar::FormShow();
    prvMinimo = ValorMinimoGPS();
    edVrMinimoGPS->setText(FormataNumero(prvMinimo, 2));
    rbSalariosClick();
}

// Reads the amounts below the minimum for the chosen kind and month. The guides are not kept apart
// from the dataset, so the rows themselves are what btnAjustarClick works from.
void TfAjustarReferenciaGPS::rbSalariosClick()
{
    if (!fdm) return;
    cdsData->EmptyDataSet();
    prvEspecieLista = rbDecimo->isChecked() ? TEspecieGuia::Decimo : TEspecieGuia::Salarios;
    prvAnoLista = edAno->value();
    prvMesLista = edMes->value();
    // Starts as the message for an empty list; the first row appended clears it.
    QString mensagem = PrefixoEspecieGuia(prvEspecieLista) + QStringLiteral("valores abaixo do mínimo não encontrados!");
    for (const TGuiaMes& g : LeGPSAbaixoMinimo(*fdm, prvEspecieLista, prvAnoLista, prvMesLista,
                                               chkConsiderarRescindidos->isChecked(), prvMinimo)) {
        cdsData->AppendRecord({g.Matricula, g.Nome, g.Empregador, g.Valor});
        mensagem.clear();
    }
    cdsData->First();
    Mostra(lbMensagem, mensagem);
}

// Adjusts all the rows listed, whichever one is selected. The employees are gathered first and
// passed in a single call, with the kind and month the list was read for.
void TfAjustarReferenciaGPS::btnAjustarClick()
{
    if (cdsData->IsEmpty()) return;
    QList<int> matriculas;
    for (cdsData->First(); !cdsData->Eof(); cdsData->Next())
        matriculas << cdsData->FieldByName(QStringLiteral("MATRICULA"))->AsInteger();
    AjustaReferenciaGPS(*fdm, prvEspecieLista, prvAnoLista, prvMesLista, matriculas);
    // Reading again replaces the list with the amounts still below the minimum after the
    // adjustment, or with the message if there are none.
    rbSalariosClick();
}
