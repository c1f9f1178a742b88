/*
 * Three windows around the periods in which an employee earns vacation: one registers restarts of
 * such a period, one lists the vacation rows, and a dialog closes or reopens periods. The list
 * opens the dialog modally, hands it the employee of the current row and reads its own rows again
 * when the dialog ends. The restart window and the dialog leave the period rules to the functions
 * of periodosferias and write within an update transaction of their own TfDAC, so a failure leaves
 * nothing half done. In the dialog the employee must be loaded before the periods are listed,
 * because the listing takes its dates from the boxes filled then.
 */
#include "events/janelas/periodosaquisitivos.h"
#include "events/periodosferias.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/janelas/listacadastro.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/principal/registrojanelas.h"
#include "core/calculo/calculodatas.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include "core/dados/fbcliente.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {

const QString kDefault = QStringLiteral("Default");

// Describes the restart table to the generic event window. Query is a pointer to a member of
// TfDAC, not a dataset, so the definition can be built before a TfDAC exists. The order puts the
// latest start of an employee first.
TDefinicaoEvento DefinicaoPeriodo()
{
    TDefinicaoEvento d;
    d.Nome = QStringLiteral("fRegistrarPeriodoAquisitivo");
    d.Titulo = QStringLiteral("Registrar Período Aquisitivo");
    d.ContextoAjuda = 241;
    d.Consulta = QStringLiteral("DSPeriodoAquisitivo");
    d.Query = &TfDAC::DSPeriodoAquisitivo;
    d.Tabela = QStringLiteral("PERIODO_AQUISITIVO");
    d.Ordem = QStringLiteral(" order by A.MATRICULA, A.DT_INICIO desc ");
    d.PerguntaExclusao = QStringLiteral("Eliminar o registro iniciado em %1?");
    return d;
}

} // namespace

// ---------------------------------------------------------------- restarts

TfRegistrarPeriodoAquisitivo::TfRegistrarPeriodoAquisitivo(QWidget* parent) : TfRegistroEvento(DefinicaoPeriodo(), parent)
{
    edDtInicio = CriaData("edDtInicio", "DT_INICIO", QStringLiteral("Data"), -1);
    edDtInicio->setMaximumWidth(110);
    // The start date completes the key: an employee may have several restarts, but not two on the
    // same date.
    edSegundaChave = edDtInicio;
    edMotivo = CriaTexto("edMotivo", "MOTIVO", QStringLiteral("Motivo"));
    edMotivo->setMaxLength(80);
    chkAtualizarCadastroEmpregado = new QCheckBox(
        QStringLiteral("Atualizar campo \"Data Início Período Aquisitivo\" do cadastro do empregado"), pnlRegistro);
    chkAtualizarCadastroEmpregado->setObjectName(QStringLiteral("chkAtualizarCadastroEmpregado"));
    // Ticked from the start, so unless the user clears it GravaEvento also moves the start date
    // kept in the employee's own record.
    chkAtualizarCadastroEmpregado->setChecked(true);
    PosicionaControle(chkAtualizarCadastroEmpregado, QString(), 2);
    edFocoAlteracao = edMotivo;
}

void TfRegistrarPeriodoAquisitivo::FormCreate()
{
    TfRegistroEvento::FormCreate();
    DefineRotulos({{"DT_INICIO", "Data"}, {"MOTIVO", "Motivo"}});
}

// Lists the processed vacations whose period would change if the current row were added (true) or
// taken away (false). An empty list means the operation may go on; the entries are ready to be
// joined into the message. A null start date is passed as 0.
QStringList TfRegistrarPeriodoAquisitivo::FeriasMovidas(bool inclui) const
{
    const TField* data = Campo(QStringLiteral("DT_INICIO"));
    return periodosferias::FeriasMovidasPorReinicio(*fdm, Campo(QStringLiteral("MATRICULA"))->AsString(),
                                                    data->IsNull() ? 0 : data->AsDateTime(), inclui);
}

// The vacation a payment processed stays with the period it came from: a restart
// that would move that period is refused, on a save as on a delete.
bool TfRegistrarPeriodoAquisitivo::VerificaRegistro()
{
    // Only an insertion is checked here; other operations pass at once, and a deletion has its own
    // check in btnExcluirClick.
    if (Operacao() != QLatin1String("I")) return true;
    const QStringList movidas = FeriasMovidas(true);
    if (movidas.isEmpty()) return true;
    const TField* data = Campo(QStringLiteral("DT_INICIO"));
    Aviso(QStringLiteral("Reinício em %1 recusado: ele mudaria o período aquisitivo de férias já processadas: "
                         "%2.\r\nPara registrá-lo, exclua antes essas férias em \"Histórico Férias\".")
              .arg(DateToStr(data->AsDateTime()), movidas.join(QStringLiteral("; "))));
    edDtInicio->setFocus();
    return false;
}

void TfRegistrarPeriodoAquisitivo::btnExcluirClick()
{
    // The check below reads the current row, so it runs only with the button active, an employee
    // filled in and no edit in progress. Otherwise the click does nothing.
    if (!BotaoAtivo(btnExcluir) || edMatricula->text().trimmed().isEmpty() || Editando()) return;
    const QStringList movidas = FeriasMovidas(false);
    if (!movidas.isEmpty()) {
        const TField* data = Campo(QStringLiteral("DT_INICIO"));
        Aviso(QStringLiteral("O registro iniciado em %1 não pode ser eliminado: sem ele mudaria o período aquisitivo "
                             "de férias já processadas: %2.\r\nPara eliminá-lo, exclua antes essas férias em "
                             "\"Histórico Férias\".")
                  .arg(DateToStr(data->AsDateTime()), movidas.join(QStringLiteral("; "))));
        return;
    }
    // The base handler comes last, because it carries out the deletion and the refusal above must
    // come before it.
    TfRegistroEvento::btnExcluirClick();
}

void TfRegistrarPeriodoAquisitivo::GravaEvento()
{
    if (!chkAtualizarCadastroEmpregado->isChecked()) {
        TfRegistroEvento::GravaEvento();
        return;
    }
    // The employee's start moves with the row, in the same transaction: the base
    // save posts the row in the transaction already open and commits both, or rolls
    // both back and says why (a second row of the same date, say).
    const QString matricula = ChaveSQL(Campo(QStringLiteral("MATRICULA"))->AsString().trimmed());
    // The statement below has no quotes around its placeholders, so both values must arrive as
    // complete SQL literals. The date comes from the text box, the employee from the field of the
    // row.
    const QString data = DataTextoSQL(edDtInicio->text().trimmed());
    // Opened before the update so that the base save finds a transaction active and posts the row
    // in it. Started later, the two writes could not be undone together.
    fdm->StartUpdateTransaction();
    try {
        fdm->ComandoExecute(QStringLiteral(" update EMPREGADO set DT_INI_PERIODO_AQUISITIVO = %1 where MATRICULA = %2 ")
                                .arg(data, matricula),
                            QStringLiteral("Update"));
    } catch (const std::exception& e) {
        // The row has not been posted yet at this point. Rolling back before the throw keeps the
        // failed transaction from staying open for the next save.
        fdm->RollbackUpdateTransaction();
        throw Exception(MensagemComMotivo(QStringLiteral("Erro ao atualizar cadastro do empregado!"), e));
    }
    TfRegistroEvento::GravaEvento();
    // Covers a base save that returns without confirming and without ending the transaction: the
    // employee's new date would stay pending and could be committed with some later write.
    // Active() is asked first because the base may already have rolled back.
    if (!GravacaoConfirmada() && fdm->ADUpdateTransaction->Active()) fdm->RollbackUpdateTransaction();
}

// ---------------------------------------------------------------- vacation rows

TfAdministrarFerias::TfAdministrarFerias(QWidget* parent) : TfzPesquisa(parent)
{
    setObjectName(QStringLiteral("fAdministrarFerias"));
    FormStyle = fsMDIChild;
    HelpContext = 510;
    auto* filtros = new QVBoxLayout(tabFiltros);
    filtros->setContentsMargins(6, 4, 6, 4);
    chkApenasAtivos = new QCheckBox(QStringLiteral("Exibir apenas empregados ativos"), tabFiltros);
    chkApenasAtivos->setObjectName(QStringLiteral("chkApenasAtivos"));
    filtros->addWidget(chkApenasAtivos);
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Exibir registros a partir de"), tabFiltros);
    // This box can be empty, and empty means no lower limit on the year; btnRefreshClick asks
    // Vazio() before it uses the value.
    edAnoF = new TSpinEditVazio(1000, 9999, tabFiltros);
    edAnoF->setObjectName(QStringLiteral("edAnoF"));
    rotulo->setBuddy(edAnoF);
    linha->addWidget(rotulo);
    linha->addWidget(edAnoF);
    linha->addStretch();
    filtros->addLayout(linha);
    filtros->addStretch();
    // The signal is clicked, not toggled: btnRefreshClick sets the box by code, which does not
    // emit clicked. With toggled that assignment could start another refresh from inside the
    // refresh.
    connect(chkApenasAtivos, &QCheckBox::clicked, this, [this] {
        DefineUxPreferences();
        // Must be stored before Reativa, because the refresh sets the box from the stored
        // preference. In the other order the user's click would be undone by the old value.
        GravaFiltroAtivos(objectName(), QStringLiteral("Ativos"), chkApenasAtivos->isChecked());
        Reativa();
    });
    connect(edAnoF, &QSpinBox::editingFinished, this, [this] { Reativa(); });
    btnApurarFerias = AdicionaBotaoBarra(RzToolbarActions, QStringLiteral("btnApurarFerias"),
                                         QStringLiteral("Apurar Férias"), 18);
    connect(btnApurarFerias, &QToolButton::clicked, this, [this] { btnApurarFeriasClick(); });

    // The detail: every column of the row, read-only.
    auto* detalhe = new QWidget(tabRegistro);
    auto* grade = new QGridLayout(detalhe);
    const char* const colunas[] = {
        "MATRICULA", "NO_EMPREGADO", "ANO", "MES", "FRACAO", "DT_INI_PERIODO_AQUISITIVO", "DT_FIM_PERIODO_AQUISITIVO",
        "DT_INI_FERIAS", "DT_FIM_FERIAS", "QT_DIAS_PREVISTOS", "QT_DIAS_CONCEDIDOS", "QT_DIAS_CONVERTIDOS",
        "QT_FALTAS_PERIODO", "QT_DIAS_AUXILIO_DOENCA_PERIODO", "QT_DEPENDENTES", "PC_INSS_EMPREGADO",
        "PC_INSS_EMPREGADOR", "PC_FGTS", "VR_BASE_INSS", "VR_BASE_FGTS", "VR_BASE_IRRF", "VR_INSS_EMPREGADO",
        "VR_INSS_EMPREGADOR", "VR_FGTS", "ANO_SEGUINTE", "MES_SEGUINTE", "QT_DIAS_CONCEDIDOS_MES_SEGUINTE",
        "VR_BASE_INSS_MES_SEGUINTE", "VR_INSS_EMPREGADO_MES_SEGUINTE", "VR_INSS_EMPREGADOR_MES_SEGUINTE",
        "IC_PROCESSAMENTO", "IC_CALCULO_ABONO", "CARGA_HORARIA_SEMANAL", "DT_ADMISSAO", "DT_DEMISSAO"};
    int i = 0;
    for (const char* c : colunas) {
        auto* e = new QLineEdit(detalhe);
        e->setObjectName(QStringLiteral("ed") + QString::fromLatin1(c));
        e->setReadOnly(true);
        dtsGrid->Vincula(e, QString::fromLatin1(c));
        grade->addWidget(new QLabel(QString::fromLatin1(c), detalhe), i / 2, (i % 2) * 2);
        grade->addWidget(e, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    LayoutRegistro->addWidget(detalhe);
    LayoutRegistro->addStretch();
    resize(760, 480);
}

void TfAdministrarFerias::FormCreate()
{
    TfzPesquisa::FormCreate();
    setWindowTitle(QStringLiteral("Administrar Férias"));
    lbField->clear();
    fdm = new TfDAC(this);
    TADQuery* q = fdm->DSFerias;
    const std::pair<const char*, const char*> rotulos[] = {
        {"MATRICULA", "Matrícula"}, {"ANO", "Ano"}, {"MES", "Mês"}, {"FRACAO", "Fração"}, {"NO_EMPREGADO", "Empregado"}};
    // Only these five columns get a readable title. The labels hold accented letters, hence
    // fromUtf8, while the plain column names go through fromLatin1.
    for (const auto& [campo, rotulo] : rotulos)
        q->DefinicaoCampo(QString::fromLatin1(campo)).DisplayLabel = QString::fromUtf8(rotulo);
    SetDataSet(q);
    DBGrid->SetReadOnly(true);
}

// Does the full activation, with query text, order and refresh, unless NoActivate is set. The flag
// is cleared at the end, so it suppresses the reload for one activation only.
void TfAdministrarFerias::FormActivate()
{
    if (!NoActivate()) {
        // The base text is set once and kept. Its condition on MATRICULA supplies the "where", so
        // that the filters of btnRefreshClick can each begin with "and", whichever of them are
        // present.
        if (QueryText().isEmpty())
            SetQueryText(fdm->GetSelectText(QStringLiteral("DSFerias")) + QStringLiteral("\r\n") +
                         QStringLiteral(" where A.MATRICULA is not null "));
        SetFilterText(QString());
        SetOrderText(QStringLiteral(" order by A.MATRICULA, A.ANO, A.MES "));
        TfzPesquisa::FormActivate();
        btnRefreshClick();
    } else {
        TfzPesquisa::FormActivate();
    }
    SetNoActivate(false);
}

void TfAdministrarFerias::Reativa()
{
    // Clearing the flag first makes FormActivate take its full path; with the flag set the list
    // would not be read again.
    SetNoActivate(false);
    FormActivate();
}

void TfAdministrarFerias::FormClose(TCloseAction& Action)
{
    TfzPesquisa::FormClose(Action);
    // Set after the base handler, so it replaces whatever action the base chose and the window is
    // freed when it closes.
    Action = caFree;
}

// Builds the filter anew from the stored preference and the year box, then opens the query. With
// the preference on and 2023 typed, the conditions are B.SITUACAO = 'A' and A.ANO >= 2023; with
// neither, the filter is empty and every employee and year is listed.
void TfAdministrarFerias::btnRefreshClick()
{
    TfzPesquisa::btnRefreshClick();
    DefineUxPreferences();
    const bool marcado = LeFiltroAtivos(objectName(), QStringLiteral("Ativos"));
    chkApenasAtivos->setChecked(marcado);
    QString filtro = marcado ? QStringLiteral(" and B.SITUACAO = 'A' ") : QString();
    if (!edAnoF->Vazio()) filtro += QStringLiteral(" and A.ANO >= ") + QString::number(edAnoF->value()) + u' ';
    SetFilterText(filtro);
    OpenQuery();
}

void TfAdministrarFerias::btnApurarFeriasClick()
{
    std::unique_ptr<TfApurarFerias> f(TfzForm::Cria<TfApurarFerias>());
    // Proposes the employee of the current row. With no row the box stays empty and the dialog
    // opens without an employee.
    if (DataSet() && !DataSet()->IsEmpty())
        f->edMatricula->setText(DataSet()->FieldByName(QStringLiteral("MATRICULA"))->AsString());
    try {
        ExibeModal(f.get());
    } catch (...) {
        // The dialog is destroyed before the list is read again, and the help context goes back to
        // this window's. The same steps follow a normal end; here they run before the exception
        // continues, since the dialog may have processed periods before it failed.
        f.reset();
        HelpContextPadrao = HelpContext;
        Reativa();
        throw;
    }
    f.reset();
    HelpContextPadrao = HelpContext;
    Reativa();
}

// ---------------------------------------------------------------- settlement

TfApurarFerias::TfApurarFerias(QWidget* dono) : TfzFormBar(dono)
{
    setObjectName(QStringLiteral("fApurarFerias"));
    FormStyle = fsNormal;
    BorderStyle = bsDialog;
    HelpContext = 650;
    RzToolBar->hide();
    auto* corpo = new QVBoxLayout(Corpo);
    auto* grade = new QGridLayout;
    auto leitura = [&](const char* nome) {
        auto* e = new QLineEdit(Corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        // The boxes filled by the program take no focus, so the keyboard passes from the employee
        // straight to the controls that can be used.
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    edMatricula = new TEditBotao(Corpo);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setToolTip(QStringLiteral("Matrícula;Obrigatório"));
    edMatricula->setMaximumWidth(110);
    edNoEmpregado = leitura("edNoEmpregado");
    edDtAdmissao = leitura("edDtAdmissao");
    edDtRescisao = leitura("edDtRescisao");
    edTempoServico = leitura("edTempoServico");
    grade->addWidget(new QLabel(QStringLiteral("Matrícula"), Corpo), 0, 0);
    grade->addWidget(edMatricula, 0, 1);
    grade->addWidget(edNoEmpregado, 0, 2, 1, 4);
    grade->addWidget(new QLabel(QStringLiteral("Data Admissão"), Corpo), 1, 0);
    grade->addWidget(edDtAdmissao, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Data Rescisão"), Corpo), 1, 2);
    grade->addWidget(edDtRescisao, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Tempo Serviço"), Corpo), 1, 4);
    grade->addWidget(edTempoServico, 1, 5);
    corpo->addLayout(grade);
    corpo->addWidget(new QLabel(QStringLiteral("Períodos aquisitivos apurados"), Corpo));
    cdsData = new TADMemTable(this);
    cdsData->setObjectName(QStringLiteral("cdsData"));
    dsData = new TDataSource(this);
    grdData = new TbzDBGrid(Corpo);
    grdData->setObjectName(QStringLiteral("grdData"));
    corpo->addWidget(grdData, 1);
    auto* rodape = new QHBoxLayout;
    lbMensagem = new QLabel(Corpo);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));
    lbMensagem->setStyleSheet(QStringLiteral("color: red;"));
    btnProcessar = new QPushButton(QStringLiteral("Processar"), Corpo);
    btnProcessar->setObjectName(QStringLiteral("btnProcessar"));
    // In a Qt dialog an autoDefault button can be pressed by Enter. Turned off, Enter typed in
    // another control does not start the processing.
    btnProcessar->setAutoDefault(false);
    rodape->addWidget(lbMensagem, 1);
    rodape->addWidget(btnProcessar);
    corpo->addLayout(rodape);

    connect(edMatricula, &TEditBotao::OnButtonClick, this, [this] { edMatriculaButtonClick(); });
    connect(edMatricula, &TEditBotao::OnExit, this, [this] { edMatriculaExit(); });
    connect(grdData, &TbzDBGrid::OnCellClick, this, [this] { grdDataCellClick(); });
    connect(btnProcessar, &QPushButton::clicked, this, [this] { btnProcessarClick(); });
    resize(620, 480);
}

void TfApurarFerias::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Apurar Férias"));
    fdm = new TfDAC(this);
    // Adds one column to the memory table. All columns must exist before CreateDataSet below. Only
    // IC_PROCESSAMENTO stays writable, which makes the tick the only thing the user can change in
    // the grid.
    auto campo = [this](const char* nome, TFieldType tipo, const char* rotulo, int tamanho = 0) {
        TField* f = cdsData->AddField(QString::fromLatin1(nome), tipo, tamanho);
        f->DisplayLabel = QString::fromUtf8(rotulo);
        if (tipo == ftDate) f->DisplayFormat = QStringLiteral("dd/MM/yyyy");
        return f;
    };
    campo("DT_INI_PERIODO_AQUISITIVO", ftDate, "Início Período")->ReadOnly = true;
    campo("DT_FIM_PERIODO_AQUISITIVO", ftDate, "Fim Período")->ReadOnly = true;
    campo("SITUACAO", ftString, "Situação", 10)->ReadOnly = true;
    campo("IC_PROCESSAMENTO", ftBoolean, "Processar");
    cdsData->CreateDataSet();
    dsData->SetDataSet(cdsData);
    dsData->Modelo()->Editavel = true;
    dsData->LigaGrade(grdData);
}

void TfApurarFerias::FormShow()
{
    TfzFormBar::FormShow();
    // Runs the exit handler once by hand, so that an employee set by the caller is loaded with its
    // periods at once. With none set, it shows the message that no periods were detected.
    edMatriculaExit();
}

void TfApurarFerias::edMatriculaButtonClick()
{
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    if (r.Escolheu()) edMatricula->setText(r.Chave);
    // Nothing here loads the chosen employee; that is the work of edMatriculaExit, tied to the
    // OnExit of this box. The focus moves on even when nothing was chosen, except when the search
    // ended with key 27.
    if (r.LastKey != 27) edMatricula->FocaProximo();
}

// Loads the employee's data into the boxes and then lists the periods. An empty number is valid
// and clears everything. An unknown one returns false and brings the focus back, while the other
// boxes and the list keep what they showed.
bool TfApurarFerias::edMatriculaExit()
{
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty()) {
        edNoEmpregado->clear();
        edDtAdmissao->clear();
        edDtRescisao->clear();
        edTempoServico->clear();
        ListaPeriodosAquisitivos();
        return true;
    }
    // Text that is not a whole number is never sent to the database. It gives an empty name, the
    // same result as a number without an employee, so one message serves both.
    const QString nome = EhInteiro(matricula) ? fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault) : QString();
    if (nome.isEmpty()) {
        ExibeMensagem(QStringLiteral("Empregado \"%s\" não registrado!"), {matricula});
        edMatricula->setFocus();
        return false;
    }
    edNoEmpregado->setText(nome);
    auto data = [&](const char* coluna) {
        // Starts at 0, which the lines below treat as no date. The floor drops any time of day, so
        // that the subtraction for the length of service gives whole days.
        TDateTime d = 0;
        TryStrToDate(fdm->RecuperaEmpregado(matricula, QString::fromLatin1(coluna), kDefault).trimmed(), d);
        return std::floor(d);
    };
    const TDateTime admissao = data("DT_ADMISSAO"), demissao = data("DT_DEMISSAO");
    edDtAdmissao->setText(admissao > 0 ? DateToStr(admissao) : QString());
    edDtRescisao->setText(demissao > 0 ? DateToStr(demissao) : QString());
    // Days of service with both ends counted: admission on 01/03/2024 and termination on
    // 10/03/2024 differ by 9, plus 1 gives 10. Without a termination date the count runs to today;
    // without an admission date the box stays empty.
    edTempoServico->setText(admissao > 0 ? QString::number(int((demissao > 0 ? demissao : std::floor(Date())) - admissao + 1))
                                         : QString());
    ListaPeriodosAquisitivos();
    return true;
}

// Rebuilds the list from nothing. The message starts as "not detected" and is cleared by the first
// period found, so it remains both for an empty employee and for one without periods.
void TfApurarFerias::ListaPeriodosAquisitivos()
{
    cdsData->EmptyDataSet();
    QString mensagem = QStringLiteral("Períodos aquisitivos não detectados!");
    const QString matricula = edMatricula->text().trimmed();
    if (!matricula.isEmpty()) {
        TDateTime admissao = 0, limite = 0;
        // The dates come from the boxes, not from the database, so edMatriculaExit must have
        // filled them for this same employee.
        TryStrToDate(edDtAdmissao->text(), admissao);
        // Without a termination date the list reaches twelve months past today: on 15/05/2024 the
        // limit is 15/05/2025. With one, the termination date is the limit.
        if (!TryStrToDate(edDtRescisao->text(), limite)) limite = calculo::IncrementaMes(std::floor(Date()), 12);
        // Only "Processar" is the user's; the list itself fills the rest.
        const char* const fixos[] = {"DT_INI_PERIODO_AQUISITIVO", "DT_FIM_PERIODO_AQUISITIVO", "SITUACAO"};
        // The three columns are read-only for the user and have to be opened while the rows are
        // appended, then locked again after the loop.
        for (const char* c : fixos) cdsData->FieldByName(QString::fromLatin1(c))->ReadOnly = false;
        for (const periodosferias::TPeriodoListado& p : periodosferias::ListaPeriodos(*fdm, matricula, admissao, limite)) {
            // Each period starts unticked, so ticks made before do not survive a new listing.
            cdsData->AppendRecord({p.Inicio, p.Fim, p.Situacao, false});
            mensagem.clear();
        }
        for (const char* c : fixos) cdsData->FieldByName(QString::fromLatin1(c))->ReadOnly = true;
    }
    lbMensagem->setText(mensagem);
    lbMensagem->setVisible(!mensagem.isEmpty());
    cdsData->First();
}

void TfApurarFerias::grdDataCellClick()
{
    // A processed period cannot be chosen.
    if (cdsData->IsEmpty()) return;
    if (cdsData->FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("Processado")) return;
    // Without a tick there is nothing to take back, and the row is not put into edit for no
    // reason.
    if (!cdsData->FieldByName(QStringLiteral("IC_PROCESSAMENTO"))->AsBoolean()) return;
    cdsData->Edit();
    cdsData->FieldByName(QStringLiteral("IC_PROCESSAMENTO"))->SetAsBoolean(false);
    cdsData->Post();
}

// Processes the ticked periods in two passes: first the choices are copied out of the grid's
// table, then they are written to the database in a single transaction.
void TfApurarFerias::btnProcessarClick()
{
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty()) {
        ExibeMensagem(QStringLiteral("O campo \"%s\" deve conter valor!"), {QStringLiteral("Matrícula")});
        edMatricula->setFocus();
        return;
    }
    // The employee text reaches the statements only as a registered number.
    if (!EhInteiro(matricula) || fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault).isEmpty()) {
        ExibeMensagem(QStringLiteral("Empregado \"%s\" não registrado!"), {matricula});
        edMatricula->setFocus();
        return;
    }
    // A tick just made may still be in an open edit. It is posted first, so that the loop below
    // reads it like the others.
    if (cdsData->State() == dsEdit) cdsData->Post();
    QList<QPair<periodosferias::TPeriodoListado, bool>> escolhidos;   // bool: close
    for (cdsData->First(); !cdsData->Eof(); cdsData->Next()) {
        if (!cdsData->FieldByName(QStringLiteral("IC_PROCESSAMENTO"))->AsBoolean()) continue;
        periodosferias::TPeriodoListado p;
        p.Inicio = cdsData->FieldByName(QStringLiteral("DT_INI_PERIODO_AQUISITIVO"))->AsDateTime();
        p.Fim = cdsData->FieldByName(QStringLiteral("DT_FIM_PERIODO_AQUISITIVO"))->AsDateTime();
        p.Situacao = cdsData->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        // The situation decides the action: open or incomplete periods are closed, closed ones are
        // reopened, and any other is skipped. With "Aberto", "Fechado" and "Processado" all
        // ticked, the list gets the first with true and the second with false, and the third is
        // left out even if its tick was not removed in the grid.
        if (p.Situacao == QLatin1String("Aberto") || p.Situacao == QLatin1String("Incompleto")) escolhidos.append({p, true});
        else if (p.Situacao == QLatin1String("Fechado")) escolhidos.append({p, false});
    }
    // One transaction holds all the chosen periods: if the third of four fails, the two before it
    // are rolled back as well.
    fdm->StartUpdateTransaction();
    try {
        for (const auto& [p, fechar] : escolhidos)
            fechar ? periodosferias::FechaPeriodo(*fdm, matricula, p) : periodosferias::ReabrePeriodo(*fdm, matricula, p);
        fdm->CommitUpdateTransaction();
    } catch (const std::exception& e) {
        fdm->RollbackUpdateTransaction();
        throw Exception(MensagemComMotivo(QStringLiteral("Erro ao processar férias!"), e));
    }
    // Lists again to show the new situations and clear the ticks. After a failure the throw skips
    // this, so the user's choices stay in the grid.
    ListaPeriodosAquisitivos();
}
