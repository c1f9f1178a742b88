/*
 * Shows the stored salaries, 13th instalments, vacations or terminations in a list with a detail
 * page, reprints their documents and deletes them; the kind given to the constructor chooses the
 * filters, edits, documents and query. The constructor builds the controls, FormCreate ties the
 * data set, and FormActivate prepares the query that btnRefreshClick filters and opens. A change
 * of row refills the payslip tree. The document and delete buttons read the current row afresh,
 * and a finished deletion reloads the list by clearing NoActivate and calling FormActivate.
 */
#include "payroll/janelas/uhistoricofolha.h"
#include "payroll/historico/pagamentoscontados.h"
#include "payroll/janelas/uentidadesindical.h"
#include "payroll/processamento/documentosprocessamento.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/listacadastro.h"
#include "registers/relatorios.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/principal/imagens.h"
#include "shell/principal/registrojanelas.h"
#include "core/base/arquivos.h"
#include "core/base/datahora.h"
#include "core/base/dialogos.h"
#include "core/base/global.h"
#include "core/dados/modelodataset.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "core/calculo/calculosmensais.h"
#include "core/dados/fbcliente.h"
#include <QButtonGroup>
#include <QFileInfo>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Used together with the window's object name, so the salary, 13th and vacation windows each keep
// their own choice.
const QString kChaveFiltro = QStringLiteral("Ativos");
const QString kDefault = QStringLiteral("Default");

// One table serves the four kinds, though ID_PARCELA matters to the 13th, FRACAO to vacations and
// DT_RESCISAO to terminations. The captions have accents and are read as UTF-8 in FormCreate.
const std::pair<const char*, const char*> kRotulos[] = {
    {"MATRICULA", "Matrícula"},
    {"ID_PARCELA", "ID Parcela"},
    {"FRACAO", "Fração"},
    {"ANO", "Ano"},
    {"MES", "Mês"},
    {"NO_EMPREGADO", "Empregado"},
    {"INICIATIVA", "Iniciativa"},
    {"TIPO", "Tipo"},
    {"MOTIVO", "Motivo"},
    {"DT_RESCISAO", "Data Rescisão"},
};

} // namespace

// Builds the controls and runs no query. Several members exist for some kinds only, so code that
// uses them must first know which kind it serves.
TfHistoricoFolha::TfHistoricoFolha(THistoricoFolha tipo, QWidget* parent) : TfzPesquisa(parent), prvTipo(tipo)
{
    const bool decimo = Decimo();
    const bool ferias = Ferias();
    const bool rescisao = Rescisao();
    // The active-only choice is saved under this name: renaming a window would lose what the user
    // had chosen.
    setObjectName(rescisao ? QStringLiteral("fHistoricoRescisoes")
                  : ferias ? QStringLiteral("fHistoricoFerias")
                  : decimo ? QStringLiteral("fHistoricoDecimo")
                           : QStringLiteral("fHistoricoSalarios"));
    FormStyle = fsMDIChild;
    HelpContext = rescisao ? 610 : ferias ? 600 : decimo ? 590 : 580;

    // ---- filters
    auto* filtros = new QVBoxLayout(tabFiltros);
    filtros->setContentsMargins(6, 4, 6, 4);
    // The termination window has no chkApenasAtivos, so methods that touch it must leave the
    // termination path first, as btnRefreshClick does.
    if (!rescisao) {
        chkApenasAtivos = new QCheckBox(QStringLiteral("Exibir apenas empregados ativos"), tabFiltros);
        chkApenasAtivos->setObjectName(QStringLiteral("chkApenasAtivos"));
        filtros->addWidget(chkApenasAtivos);
    }
    auto* linhaAno = new QHBoxLayout;
    auto* rotuloAno = new QLabel(QStringLiteral("Exibir registros a partir de"), tabFiltros);
    QWidget* desde;
    // Just one of edDataF and edAnoF is created: terminations are filtered by date, the other
    // kinds by year. The shared pointer lets the label and the layout treat them alike.
    if (rescisao) {
        edDataF = new TbsEdit(tabFiltros);
        edDataF->setObjectName(QStringLiteral("edDataF"));
        edDataF->SetEditType(TbsEdit::etDate);
        edDataF->setText(QStringLiteral("01/01/2000"));
        edDataF->setMaximumWidth(110);
        desde = edDataF;
    } else {
        edAnoF = new TSpinEditVazio(2000, 9999, tabFiltros);
        edAnoF->setObjectName(QStringLiteral("edAnoF"));
        edAnoF->setValue(2000);
        edAnoF->setMinimumWidth(80);
        edAnoF->setMaximumWidth(90);
        desde = edAnoF;
    }
    rotuloAno->setBuddy(desde);
    linhaAno->addWidget(rotuloAno);
    linhaAno->addWidget(desde);
    linhaAno->addStretch();
    filtros->addLayout(linhaAno);
    filtros->addStretch();
    if (rescisao) {
        connect(edDataF, &TbsEdit::OnExit, this, [this] { edDataFExit(); });
    } else {
        // clicked is not emitted by setChecked, so btnRefreshClick can set the box from the saved
        // choice without starting another reload.
        connect(chkApenasAtivos, &QCheckBox::clicked, this, [this] { chkApenasAtivosClick(); });
        // Comes with Enter or when the edit loses focus, so the list is not queried again at each
        // digit typed.
        connect(edAnoF, &QSpinBox::editingFinished, this, [this] { edAnoFExit(); });
    }

    // ---- legend above the grid; the termination list shows no employee state
    QWidget* legenda = CriaLegendaCadastro(TListaCadastro::Empregado, tabConsulta);
    for (int i : {1, 2})
        if (auto* l = legenda->findChild<QLabel*>(QStringLiteral("lbLegenda%1").arg(i))) l->setText(l->text() + "  ");
    if (rescisao)
        for (int i : {3, 4}) {
            // Deleting a child widget also takes it out of its layout, and deleting a null pointer
            // does nothing, so a legend item that is not found does no harm.
            delete legenda->findChild<QWidget*>(QStringLiteral("btnLegenda%1").arg(i));
            delete legenda->findChild<QWidget*>(QStringLiteral("lbLegenda%1").arg(i));
        }
    // The cast is not checked: tabConsulta must keep a QVBoxLayout. Index 0 puts the legend above
    // the grid.
    static_cast<QVBoxLayout*>(tabConsulta->layout())->insertWidget(0, legenda);
    DBGrid->OnDrawColumnCell = [this](TbzDBGrid* g, const QRect&, const QModelIndex& i, TCanvasCelula& c,
                                      QStyle::State) { DBGridDrawColumnCell(g, i, c); };

    // ---- detail: the row's edits and payslip on the left, the documents on the right
    pnlDetalhe = new QWidget(tabRegistro);
    pnlDetalhe->setObjectName(QStringLiteral("pnlDetalhe"));
    auto* corpo = new QHBoxLayout(pnlDetalhe);
    corpo->setContentsMargins(0, 0, 0, 0);
    auto* esquerda = new QVBoxLayout;
    corpo->addLayout(esquerda, 1);
    // Le adds to this grid and uses pnlDetalhe as parent, so both must exist before its first
    // call.
    prvGrade = new QGridLayout;
    esquerda->addLayout(prvGrade);
    Le("edMatricula", "MATRICULA", QStringLiteral("Matrícula"), 0, 0, 0);
    // Le puts the label in the given column and the edit in the next one. The name has no label,
    // so its edit starts in column 3 and takes 3 columns, ending level with the third pair below.
    Le("edNoEmpregado", "NO_EMPREGADO", QString(), -1, 0, 2, 3);
    int linha = 1;
    if (rescisao) {
        // The increment sits on the last edit of each grid row; when an edit is moved or added
        // there, it must move too. A width of 5 from column 1 fills the whole row.
        Le("edMotivo", "MOTIVO", QStringLiteral("Motivo"), -1, linha++, 0, 5);
        Le("edDtAvisoPrevio", "DT_AVISO_PREVIO", QStringLiteral("Data Aviso Prévio"), -1, linha, 0);
        Le("edDtAdmissao", "DT_ADMISSAO", QStringLiteral("Data Admissão"), -1, linha, 2);
        Le("edDtRescisao", "DT_RESCISAO", QStringLiteral("Data Rescisão"), -1, linha++, 4);
        // Bound to the stored field but filled by MostraTempoServico, and read back by
        // ImprimeTermo. Both find it by this object name.
        Le("edTempoServico", "TEMPO_SERVICO", QStringLiteral("Tempo Serviço (dias)"), 0, linha, 0);
        Le("edIniciativa", "INICIATIVA", QStringLiteral("Iniciativa"), -1, linha, 2);
        Le("edTipo", "TIPO", QStringLiteral("Tipo"), -1, linha++, 4);
        Le("edVrINSSEmpregadorSalario", "VR_INSS_EMPREGADOR_SALARIO", QStringLiteral("INSS Empregador - Salário"), 2,
           linha, 0);
        Le("edVrINSSEmpregadorDecimo", "VR_INSS_EMPREGADOR_DECIMO", QStringLiteral("INSS Empregador - Décimo"), 2,
           linha++, 2);
    } else if (ferias) {
        Le("edAno", "ANO", QStringLiteral("Ano"), 0, linha, 0);
        Le("edMes", "MES", QStringLiteral("Mês"), 0, linha, 2);
        Le("edFracao", "FRACAO", QStringLiteral("Fração"), 0, linha++, 4);
        Le("edDtIniPeriodoAquisitivo", "DT_INI_PERIODO_AQUISITIVO", QStringLiteral("Início Período Aquisitivo"), -1,
           linha, 0);
        Le("edDtFimPeriodoAquisitivo", "DT_FIM_PERIODO_AQUISITIVO", QStringLiteral("Fim Período Aquisitivo"), -1,
           linha++, 2);
        Le("edDtIniFerias", "DT_INI_FERIAS", QStringLiteral("Início Férias"), -1, linha, 0);
        Le("edDtFimFerias", "DT_FIM_FERIAS", QStringLiteral("Fim Férias"), -1, linha++, 2);
        Le("edQtDiasPrevistos", "QT_DIAS_PREVISTOS", QStringLiteral("Dias Previstos"), 0, linha, 0);
        Le("edQtDiasConvertidos", "QT_DIAS_CONVERTIDOS", QStringLiteral("Dias Convertidos"), 0, linha, 2);
        Le("edQtDiasConcedidos", "QT_DIAS_CONCEDIDOS", QStringLiteral("Dias Concedidos"), 0, linha++, 4);
        Le("edQtDiasConcedidosMesSeguinte", "QT_DIAS_CONCEDIDOS_MES_SEGUINTE",
           QStringLiteral("Dias Concedidos Mês Seguinte"), 0, linha, 0);
        Le("edCargaHorariaSemanal", "CARGA_HORARIA_SEMANAL", QStringLiteral("Carga Horária Semanal"), 0, linha++, 2);
    } else {
    // The 13th takes one row more for its instalment, which pushes the rest down. Year, month and
    // the last four edits are common to the salary and the 13th.
    if (decimo) Le("edIdParcela", "ID_PARCELA", QStringLiteral("ID Parcela"), 0, linha++, 0);
    Le("edAno", "ANO", QStringLiteral("Ano"), 0, linha, 0);
    Le("edMes", "MES", QStringLiteral("Mês"), 0, linha++, 2);
    if (decimo) {
        Le("edQtDiasTrabalhados", "QT_DIAS_TRABALHADOS", QStringLiteral("Dias Trabalhados"), 0, linha, 0);
        Le("edQtFaltas", "QT_FALTAS", QStringLiteral("Faltas"), 0, linha++, 2);
    } else {
        Le("edQtDiasSalario", "QT_DIAS_SALARIO", QStringLiteral("Dias Salário"), 0, linha, 0);
        Le("edQtFaltas", "QT_FALTAS", QStringLiteral("Faltas"), 0, linha, 2);
        Le("edQtDiasFerias", "QT_DIAS_FERIAS", QStringLiteral("Dias Férias"), 0, linha++, 4);
    }
    Le("edQtDiasAuxilioDoenca", "QT_DIAS_AUXILIO_DOENCA", QStringLiteral("Dias Auxílio-Doença"), 0, linha, 0);
    Le("edQtDiasLicencaMaternidade", "QT_DIAS_LICENCA_MATERNIDADE", QStringLiteral("Dias Licença-Maternidade"), 0,
       linha++, 2);
    Le("edPcINSSEmpregador", "PC_INSS_EMPREGADOR", QStringLiteral("% INSS Empregador"), 2, linha, 0);
    Le("edVrINSSEmpregador", "VR_INSS_EMPREGADOR", QStringLiteral("INSS Empregador"), 2, linha++, 2);
    }
    // The edits' columns share the spare width, while the label columns 0, 2 and 4 keep the width
    // of their text.
    for (int c : {1, 3, 5}) prvGrade->setColumnStretch(c, 1);

    listContracheque = new QTreeWidget(pnlDetalhe);
    listContracheque->setObjectName(QStringLiteral("listContracheque"));
    listContracheque->setRootIsDecorated(false);
    listContracheque->setUniformRowHeights(true);
    // Column 0 holds just the credit or debit icon, so the texts start at column 1. Headers,
    // widths and the loop must agree on 8 columns, and dtsGridDataChange aligns columns 3 to 7 by
    // number.
    listContracheque->setHeaderLabels({QString(), QStringLiteral("Rubrica"), QStringLiteral("Descrição"),
                                       QStringLiteral("Crédito"), QStringLiteral("Débito"), QStringLiteral("INSS"),
                                       QStringLiteral("IRRF"), QStringLiteral("FGTS")});
    const int larguras[] = {24, 60, 300, 110, 110, 40, 40, 40};
    for (int c = 0; c < 8; ++c) listContracheque->setColumnWidth(c, larguras[c]);
    esquerda->addWidget(listContracheque, 1);

    auto* direita = new QVBoxLayout;
    corpo->addLayout(direita);
    chkListDocumentos = new QGroupBox(QStringLiteral("Documento"), pnlDetalhe);
    chkListDocumentos->setObjectName(QStringLiteral("chkListDocumentos"));
    auto* itens = new QVBoxLayout(chkListDocumentos);
    grpDocumentos = new QButtonGroup(this);
    int n = 0;
    // These captions are also the keys that ExecutaDocumento compares: one changed here and not
    // there would leave its button choice doing nothing.
    const QStringList documentos =
        rescisao ? QStringList{"Termo", "GPS", "DARF", "Espelho DAE", "Espelho Verbas", "Guia Rescisória"}
        : ferias ? QStringList{"Contracheque", "DARF", "Notificação"}
                 : QStringList{"Contracheque", "GPS", "DARF", "Espelho DAE"};
    for (const QString& texto : documentos) {
        auto* r = new QRadioButton(texto, chkListDocumentos);
        r->setObjectName(QStringLiteral("rbDocumento%1").arg(n));
        // The ids follow the order of the list from 0, so the first document of each kind is the
        // one chosen at the start.
        grpDocumentos->addButton(r, n++);
        itens->addWidget(r);
    }
    direita->addWidget(chkListDocumentos);
    auto caixa = [&](const char* nome, const QString& texto, bool marcada) {
        auto* c = new QCheckBox(texto, pnlDetalhe);
        c->setObjectName(QString::fromLatin1(nome));
        c->setChecked(marcada);
        direita->addWidget(c);
        return c;
    };
    // The two boxes of the statement exist for terminations alone, and chkA5 for the other kinds;
    // ImprimeTermo and ImprimeContracheque rely on this without testing for null.
    if (rescisao) {
        chkTermoHomologacao = caixa("chkTermoHomologacao", QStringLiteral("Homologação"), false);
        chkSindicato = caixa("chkSindicato", QStringLiteral("Sindicato"), false);
    } else {
        chkA5 = caixa("chkA5", QStringLiteral("Folha única"), true);
    }
    auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), pnlDetalhe);
        b->setObjectName(QString::fromLatin1(nome));
        direita->addWidget(b);
        return b;
    };
    btnVisualizar = botao("btnVisualizar", "Visualizar");
    btnImprimir = botao("btnImprimir", "Imprimir");
    btnExcluir = botao("btnExcluir", "Excluir");
    // Only the monthly payrolls print every employee of the month at once.
    chkImprimirTodos = new QCheckBox(QStringLiteral("Imprimir todos"), pnlDetalhe);
    chkImprimirTodos->setObjectName(QStringLiteral("chkImprimirTodos"));
    // The box is created for every kind, and hidden where it does not apply, because
    // EmpregadosDocumento asks for its state without looking at the kind. Hidden and unticked, it
    // yields the row's employee alone.
    if (ferias || rescisao)
        chkImprimirTodos->hide();
    else
        direita->addWidget(chkImprimirTodos);
    direita->addStretch();
    connect(btnVisualizar, &QPushButton::clicked, this, [this] { btnVisualizarClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { btnExcluirClick(); });
    // Some document must be checked from the start: with none, TextoDocumentoEscolhido is empty
    // and the two document buttons would do nothing.
    EscolheDocumento(0);

    LayoutRegistro->addWidget(pnlDetalhe, 1);
    resize(900, 540);
}

// A read-only edit bound to the row: `casas` decimals for a number, -1 a text.
void TfHistoricoFolha::Le(const char* nome, const char* campo, const QString& rotulo, int casas, int linha, int coluna,
                          int largura)
{
    auto* e = new TbsEdit(pnlDetalhe);
    e->setObjectName(QString::fromLatin1(nome));
    // Zero decimals still makes a number, an integer one aligned to the right; a negative value
    // leaves the edit as plain text.
    if (casas >= 0) {
        e->SetEditType(casas > 0 ? TbsEdit::etFloat : TbsEdit::etInteger);
        e->SetEditPrecision(casas);
        e->SetEditAlign(TbsEdit::eaRight);
    }
    e->setReadOnly(true);
    // Tab passes over the edit, but a click still enters it, so its text can be selected and
    // copied.
    e->setFocusPolicy(Qt::ClickFocus);
    // The edit is tied to the field by name here, before FormCreate gives the window its data set.
    dtsGrid->Vincula(e, QString::fromLatin1(campo));
    if (!rotulo.isEmpty()) {
        auto* l = new QLabel(rotulo, pnlDetalhe);
        l->setBuddy(e);
        prvGrade->addWidget(l, linha, coluna);
    }
    // The edit's column is one past the given one even when there is no label, which keeps the
    // edits lined up.
    prvGrade->addWidget(e, linha, coluna + 1, 1, largura);
}

// Gives -1 when no document is checked.
int TfHistoricoFolha::DocumentoEscolhido() const { return grpDocumentos->checkedId(); }

QString TfHistoricoFolha::TextoDocumentoEscolhido() const
{
    QAbstractButton* b = grpDocumentos->checkedButton();
    return b ? b->text() : QString();
}

void TfHistoricoFolha::EscolheDocumento(int item)
{
    // An id outside the list finds no button and leaves the present choice as it is.
    if (QAbstractButton* b = grpDocumentos->button(item)) b->setChecked(true);
}

// ---------------------------------------------------------------- life cycle

void TfHistoricoFolha::FormCreate()
{
    TfzPesquisa::FormCreate();
    setWindowTitle(Rescisao() ? QStringLiteral("Histórico Rescisões")
                   : Ferias() ? QStringLiteral("Histórico Férias")
                   : Decimo() ? QStringLiteral("Histórico Décimo Terceiro")
                              : QStringLiteral("Histórico Salários"));
    lbField->clear();
    // Each window has its own TfDAC, so the labels and hidden fields set below belong to this
    // window's queries.
    fdm = new TfDAC(this);
    TADQuery* q = Rescisao() ? fdm->DSHistoricoRescisoes
                  : Ferias() ? fdm->DSHistoricoFerias
                  : Decimo() ? fdm->DSHistoricoDecimo
                             : fdm->DSHistoricoSalarios;
    // Done before SetDataSet hands the query to the window.
    for (const auto& [campo, rotulo] : kRotulos)
        q->DefinicaoCampo(QString::fromLatin1(campo)).DisplayLabel = QString::fromUtf8(rotulo);
    // Only the key and the name in the list; the rest shows in detail.
    const char* ocultos[] = {"QT_DIAS_SALARIO", "QT_DIAS_TRABALHADOS", "QT_FALTAS", "QT_DIAS_FERIAS",
                             "QT_DIAS_AUXILIO_DOENCA", "QT_DIAS_LICENCA_MATERNIDADE", "PC_INSS_EMPREGADO",
                             "PC_INSS_EMPREGADOR", "VR_INSS_EMPREGADOR", "MSG_EMPREGADO", "MSG_EMPREGADOR",
                             "ST_EMPREGADO", "IC_IMPORTACAO",
                             // the vacation's
                             "DT_INI_PERIODO_AQUISITIVO", "DT_FIM_PERIODO_AQUISITIVO", "DT_INI_FERIAS",
                             "DT_FIM_FERIAS", "QT_DIAS_PREVISTOS", "QT_DIAS_CONCEDIDOS", "QT_DIAS_CONVERTIDOS",
                             "QT_FALTAS_PERIODO", "QT_DIAS_AUXILIO_DOENCA_PERIODO", "VR_INSS_EMPREGADO",
                             "ANO_SEGUINTE", "MES_SEGUINTE", "QT_DIAS_CONCEDIDOS_MES_SEGUINTE",
                             "VR_INSS_EMPREGADO_MES_SEGUINTE", "VR_INSS_EMPREGADOR_MES_SEGUINTE", "IC_PROCESSAMENTO",
                             "CARGA_HORARIA_SEMANAL",
                             // the termination's
                             "DT_AVISO_PREVIO", "PC_FGTS", "VR_SALDO_FGTS", "VR_MULTA_FGTS", "VR_FGTS_MES_ANTERIOR",
                             "VR_FGTS_MES_RESCISAO", "VR_FGTS_AVISO_INDENIZADO", "QT_DIAS_MES_ANTERIOR",
                             "QT_DIAS_MES_RESCISAO", "QT_AVOS_DECIMO", "QT_AVOS_FERIAS", "CO_AFASTAMENTO",
                             "VR_INSS_EMPREGADOR_SALARIO", "VR_INSS_EMPREGADOR_DECIMO", "DT_VENCIMENTO_FGTS",
                             "SALARIO_BASE_RESCISAO", "IC_REPOSICAO_VAGA", "QT_DIAS_AVISO", "DT_ADMISSAO",
                             "TEMPO_SERVICO"};
    // Hidden from the list, these fields can still be read: the detail edits show several,
    // LinhaFeriasAtual takes the vacation's dates and the cell drawing takes ST_EMPREGADO and
    // IC_IMPORTACAO.
    for (const char* campo : ocultos) q->DefinicaoCampo(QString::fromLatin1(campo)).Visible = false;
    SetDataSet(q);
    DBGrid->SetReadOnly(true);
    // The payslip is not a bound control, so it has to be filled again here. The second signal
    // refills it when the data set's structure changes and not just its position.
    connect(q, &TDataSet::cursorMovido, this, [this] { dtsGridDataChange(); });
    connect(q, &TDataSet::estruturaAlterada, this, [this] { dtsGridDataChange(); });
    RecuperaPastaWork();
}

void TfHistoricoFolha::FormActivate()
{
    TADQuery* q = DataSet();
    // The list is reloaded unless NoActivate was set or the data set is in the middle of an edit
    // or insert; otherwise just the base activation runs. The filter handlers call this method on
    // purpose to get the reload.
    if (!NoActivate() && !(q && (q->State() == dsEdit || q->State() == dsInsert))) {
        // The select is built once and kept. Its where clause keeps the employees with a key and,
        // more to the point, gives the filters of btnRefreshClick, which begin with "and",
        // something to attach to.
        if (QueryText().isEmpty())
            SetQueryText(fdm->GetSelectText(Rescisao() ? QStringLiteral("DSHistoricoRescisoes")
                                            : Ferias() ? QStringLiteral("DSHistoricoFerias")
                                            : Decimo() ? QStringLiteral("DSHistoricoDecimo")
                                                       : QStringLiteral("DSHistoricoSalarios")) +
                         QStringLiteral("\r\n") + QStringLiteral(" where A.MATRICULA is not null "));
        // Cleared because btnRefreshClick, called below, sets the filter again from the controls.
        SetFilterText(QString());
        // The sort follows the key of each kind, so the payments of one employee stay together,
        // the 13th by instalment and then by year.
        SetOrderText(Rescisao() ? QStringLiteral(" order by A.MATRICULA ")
                     : Ferias() ? QStringLiteral(" order by A.MATRICULA, A.ANO, A.MES, A.FRACAO ")
                     : Decimo() ? QStringLiteral(" order by A.MATRICULA, A.ID_PARCELA, A.ANO ")
                                : QStringLiteral(" order by A.MATRICULA, A.ANO, A.MES "));
        TfzPesquisa::FormActivate();
        btnRefreshClick();
    } else {
        TfzPesquisa::FormActivate();
    }
    // The flag holds for one activation: the next one reloads again unless it is set anew.
    SetNoActivate(false);
}

void TfHistoricoFolha::FormClose(TCloseAction& Action)
{
    TfzPesquisa::FormClose(Action);
    // Set after the base class, which receives the same reference, so that the window is freed
    // whatever the base chose.
    Action = caFree;
}

void TfHistoricoFolha::btnRefreshClick()
{
    TfzPesquisa::btnRefreshClick();
    if (Rescisao()) {
        // A date that does not read filters nothing, as an empty edit.
        TDateTime desde = 0;
        // The parsed date is used only when the conversion succeeds. The filter attaches to the
        // where clause set in FormActivate.
        SetFilterText(TryStrToDate(edDataF->text().trimmed(), desde)
                          ? QStringLiteral(" and A.DT_RESCISAO >= ") + DataSQL(desde)
                          : QString());
        OpenQuery();
        // The rest uses chkApenasAtivos and edAnoF, which the termination window does not have.
        return;
    }
    DefineUxPreferences();
    // The saved choice rules, not the box on the screen: the box is set from it. This is why
    // chkApenasAtivosClick saves before it reloads.
    const bool marcado = LeFiltroAtivos(objectName(), kChaveFiltro);
    chkApenasAtivos->setChecked(marcado);
    QString filtro = marcado ? QStringLiteral(" and B.SITUACAO = 'A' ") : QString();
    // An emptied year filters nothing. With the box ticked and 2024 typed, both conditions are
    // joined: employees in situation A and rows from 2024 on.
    if (!edAnoF->Vazio()) filtro += QStringLiteral(" and A.ANO >= ") + QString::number(edAnoF->value());
    SetFilterText(filtro);
    OpenQuery();
}

void TfHistoricoFolha::chkApenasAtivosClick()
{
    DefineUxPreferences();
    // Saved before the reload, because btnRefreshClick reads the saved value back and would
    // otherwise undo the click.
    GravaFiltroAtivos(objectName(), kChaveFiltro, chkApenasAtivos->isChecked());
    SetNoActivate(false);
    FormActivate();
}

void TfHistoricoFolha::edAnoFExit()
{
    // Without this a pending NoActivate would make FormActivate skip the reload, and the year just
    // typed would not be applied.
    SetNoActivate(false);
    FormActivate();
}

void TfHistoricoFolha::edDataFExit()
{
    // As with the year, the flag is cleared so that the new date takes effect at once.
    SetNoActivate(false);
    FormActivate();
}

void TfHistoricoFolha::DBGridDrawColumnCell(TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas)
{
    // Without the striped background the cell starts from the plain base colour; with it, the
    // brush the grid prepared is kept. The row colours below may replace either.
    if (!grade->Zebrine()) canvas.Brush = grade->palette().color(QPalette::Base);
    const auto* modelo = qobject_cast<const ModeloDataSet*>(indice.model());
    TDataSet* d = modelo ? modelo->DataSet() : nullptr;
    if (!d) return;
    auto valor = [&](const char* nome) {
        TField* f = d->FindField(QString::fromLatin1(nome));
        // Reads the row being painted, not the current record: FieldByName would give the cursor's
        // values and colour every row alike. A field the query lacks gives an empty text.
        return f ? d->ValorEm(indice.row(), f->Index()).toString().trimmed() : QString();
    };
    const TCoresLinha c = CoresLinhaCadastro(TListaCadastro::Empregado, valor("ST_EMPREGADO"), valor("IC_IMPORTACAO"));
    // An invalid colour means no change, so background and text are replaced independently.
    if (c.Fundo.isValid()) canvas.Brush = c.Fundo;
    if (c.Texto.isValid()) canvas.FontColor = c.Texto;
}

void TfHistoricoFolha::DBGridDblClick()
{
    RzPageControl->setCurrentWidget(tabRegistro);
    tabRegistro->setFocus();
}

// ---------------------------------------------------------------- current row

TLinhaHistorico TfHistoricoFolha::LinhaAtual() const
{
    // Needs an open data set standing on a row; the callers in this window test for that before
    // they ask.
    TADQuery* q = DataSet();
    TLinhaHistorico l;
    l.Matricula = q->FieldByName(QStringLiteral("MATRICULA"))->AsString().trimmed();
    // A termination's guides and documents are those of its month.
    if (Rescisao()) {
        const TDateTime data = DataRescisaoAtual();
        int dia = 0;
        // 15/07/2025 gives year 2025 and month 7, and the day is dropped. Without a date, year and
        // month keep the defaults of the structure.
        if (data != 0) DecodeDate(data, l.Ano, l.Mes, dia);
        return l;
    }
    l.Ano = q->FieldByName(QStringLiteral("ANO"))->AsInteger();
    l.Mes = q->FieldByName(QStringLiteral("MES"))->AsInteger();
    // Read for the 13th alone, as the other kinds are not stored by instalment.
    if (Decimo()) l.Parcela = q->FieldByName(QStringLiteral("ID_PARCELA"))->AsInteger();
    return l;
}

QString TfHistoricoFolha::CampoAtual(const char* campo) const
{
    return DataSet()->FieldByName(QString::fromLatin1(campo))->AsString().trimmed();
}

TLinhaFerias TfHistoricoFolha::LinhaFeriasAtual() const
{
    TADQuery* q = DataSet();
    TLinhaFerias l;
    l.Matricula = q->FieldByName(QStringLiteral("MATRICULA"))->AsString().trimmed();
    l.Ano = q->FieldByName(QStringLiteral("ANO"))->AsInteger();
    l.Mes = q->FieldByName(QStringLiteral("MES"))->AsInteger();
    // An employee can have more than one vacation in the same month; the fraction tells them
    // apart.
    l.Fracao = q->FieldByName(QStringLiteral("FRACAO"))->AsInteger();
    l.DtIniFerias = q->FieldByName(QStringLiteral("DT_INI_FERIAS"))->AsDateTime();
    l.DtFimFerias = q->FieldByName(QStringLiteral("DT_FIM_FERIAS"))->AsDateTime();
    return l;
}

TDateTime TfHistoricoFolha::DataRescisaoAtual() const
{
    const TField* f = DataSet()->FieldByName(QStringLiteral("DT_RESCISAO"));
    // The time of day is cut off so that the termination is handled as a whole day. Zero stands
    // for no date, and the methods that use this value test for it.
    return f->IsNull() ? 0 : TDateTime(DiaInteiro(f->AsDateTime()));
}

QString TfHistoricoFolha::TextoDataRescisao() const
{
    const TDateTime data = DataRescisaoAtual();
    // An empty text, not the date that the number zero would print as.
    return data == 0 ? QString() : DateToStr(data);
}

QString TfHistoricoFolha::NomeEmpregado() const
{
    return DataSet()->FieldByName(QStringLiteral("NO_EMPREGADO"))->AsString().trimmed();
}

// Each employee's guide under a name of its own: with "Imprimir todos" the others
// are not the row's employee.
QString TfHistoricoFolha::NomeDocumentoEmpregado(const TLinhaHistorico& l, const QString& palavra,
                                                 const QString& matricula) const
{
    const QString nome = matricula == l.Matricula
                             ? NomeEmpregado()
                             : fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault).trimmed();
    return NomeDocumento(*fdm, QString::number(l.Ano), l.Mes, palavra, matricula, nome);
}

void TfHistoricoFolha::dtsGridDataChange()
{
    // Cleared before any test, so that a list left without rows does not keep showing the last
    // payslip.
    listContracheque->clear();
    TADQuery* q = DataSet();
    if (!q || !q->Active() || q->IsEmpty()) return;
    const TLinhaHistorico l = LinhaAtual();
    if (l.Matricula.isEmpty()) return;
    if (Rescisao()) MostraTempoServico(l.Matricula);
    // Drawn at the first use and shared by the history windows from then on, instead of once for
    // each row shown.
    static const QIcon credito(DesenhaFigura(0x2E7D32, QStringLiteral("+"), 16, 0.8));
    static const QIcon debito(DesenhaFigura(0xC62828, QStringLiteral("−"), 16, 0.8));
    const std::vector<TLinhaContracheque> linhas =
        Rescisao()  ? VerbasRescisaoHistorico(*fdm, l.Matricula)
        : Ferias() ? ContrachequeFeriasHistorico(*fdm, LinhaFeriasAtual())
                   : ContrachequeHistorico(*fdm, prvTipo, l);
    for (const TLinhaContracheque& linha : linhas) {
        auto* item = new QTreeWidgetItem(listContracheque);
        // Whatever is not "C" gets the debit icon.
        item->setIcon(0, linha.DC == QLatin1String("C") ? credito : debito);
        const QStringList colunas = ColunasVisaoPrevia(linha);
        // Shifted by one because column 0 holds the icon.
        for (int c = 0; c < colunas.size(); ++c) item->setText(c + 1, colunas.at(c));
        for (int c : {3, 4}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        for (int c : {5, 6, 7}) item->setTextAlignment(c, Qt::AlignCenter);
    }
}

void TfHistoricoFolha::MostraTempoServico(const QString& matricula)
{
    // The figure the termination counted and printed, its unpaid leaves and sickness
    // days left out: the term reprinted from here says the same.
    const TField* admissao = DataSet()->FieldByName(QStringLiteral("DT_ADMISSAO"));
    const TDateTime rescisao = DataRescisaoAtual();
    // Without both dates there is nothing to count, and the edit keeps what it had.
    if (rescisao == 0 || admissao->IsNull()) return;
    // Replaces the text that came from TEMPO_SERVICO. The statement prints what this edit shows,
    // so the figure on the screen and the one on paper are the same.
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("edTempoServico")))
        e->setText(QString::number(
            fdm->CalculaTempoServicoX(matricula, rescisao, TDateTime(DiaInteiro(admissao->AsDateTime())))));
}

// ---------------------------------------------------------------- documents

void TfHistoricoFolha::btnVisualizarClick()
{
    ExecutaDocumento(QStringLiteral("Visualizar"), QStringLiteral("Não há dados disponíveis para visualizar!"));
}

void TfHistoricoFolha::btnImprimirClick()
{
    ExecutaDocumento(QStringLiteral("Imprimir"), QStringLiteral("Não há dados disponíveis para imprimir!"));
}

void TfHistoricoFolha::ExecutaDocumento(const QString& modo, const QString& mensagemVazia)
{
    TADQuery* q = DataSet();
    // Tested first because LinhaAtual and the print methods read fields without checking for a
    // row.
    if (!q || !q->Active() || q->IsEmpty()) {
        ExibeMensagem(mensagemVazia);
        return;
    }
    // A vacation recorded without a processing has no payslip and no guides.
    if (Ferias() && q->FieldByName(QStringLiteral("IC_PROCESSAMENTO"))->AsInteger() == 2) {
        ExibeMensagem(QStringLiteral("Processamento de férias virtual! Operação não permitida."));
        return;
    }
    // The mode is a member rather than an argument: the print methods ask for it through
    // Visualizando, so they are meant to be called from here.
    prvVisualizarImprimir = modo;
    // Clears the mode on each way out, also when a report throws. Left set, it would be taken for
    // the mode of whatever asks next.
    struct Limpa {
        QString& v;
        ~Limpa() { v.clear(); }
    } limpa{prvVisualizarImprimir};
    const QString item = TextoDocumentoEscolhido();
    // Compares whole captions, and a text that matches none prints nothing. Captions with accents
    // use QStringLiteral because QLatin1String would read each byte of an accented letter as a
    // character of its own.
    if (item == QLatin1String("Contracheque"))
        ImprimeContracheque();
    else if (item == QLatin1String("GPS"))
        ImprimeGPS();
    else if (item == QLatin1String("DARF"))
        ImprimeDARF();
    else if (item == QLatin1String("Espelho DAE"))
        ImprimeEspelhoDAE();
    else if (item == QStringLiteral("Notificação"))
        ImprimeNotificacao();
    else if (item == QLatin1String("Termo"))
        ImprimeTermo();
    else if (item == QLatin1String("Espelho Verbas"))
        ImprimeEspelhoVerbas();
    else if (item == QStringLiteral("Guia Rescisória"))
        ImprimeGuiaRescisoria();
}

QStringList TfHistoricoFolha::EmpregadosDocumento(bool todosPermitido) const
{
    // The box counts for printing alone: a preview shows the row's employee even when it is
    // ticked. The list of employees comes from the kind and the current row.
    if (todosPermitido && !Visualizando() && chkImprimirTodos->isChecked())
        return MatriculasImprimirTodos(*fdm, prvTipo, LinhaAtual());
    return {LinhaAtual().Matricula};
}

void TfHistoricoFolha::ImprimeContracheque()
{
    const TLinhaHistorico l = LinhaAtual();
    const QString ano = QString::number(l.Ano);
    const QString mes = QString::number(l.Mes);
    const bool ver = Visualizando();
    TRelatorios& r = Relatorios();
    // A field of the reports object, not an argument, so it must be set before the call. The
    // windows that offer this document are the ones that have chkA5.
    r.pubFolhaUnica = chkA5->isChecked();
    // The fraction identifies the vacation, and the row's employee is the only one printed.
    if (Ferias()) {
        r.ContrachequeFerias(l.Matricula, ano, mes, CampoAtual("FRACAO"), QString(), QString(), QString(), false,
                             false, ver, !ver, ver, ver ? 0 : 1, ver);
        return;
    }
    // Year, month and instalment come from the current row for every employee; just the employee
    // changes from one turn to the next.
    for (const QString& m : EmpregadosDocumento(true)) {
        if (Decimo())
            r.ContrachequeDecimo(m, QString::number(l.Parcela), ano, mes, QString(), QString(), QString(), false,
                                 false, ver, !ver, ver, ver ? 0 : 1, ver);
        else
            r.ContrachequeSalarios(m, ano, mes, QString(), QString(), QString(), false, false, ver, !ver, ver,
                                   ver ? 0 : 1, ver);
    }
}

void TfHistoricoFolha::ImprimeGPS()
{
    const TLinhaHistorico l = LinhaAtual();
    const bool ver = Visualizando();
    // There is no case for vacations because their window does not offer this guide.
    const QString palavra = Rescisao() ? QStringLiteral("_GPS_Rescisao_")
                            : Decimo() ? QStringLiteral("_GPS_Decimo_")
                                       : QStringLiteral("_GPS_Salario_");
    for (const QString& m : EmpregadosDocumento(true)) {
        const QString arquivo = NomeDocumentoEmpregado(l, palavra, m);
        // The totals are summed for each employee, and must come before the code, which depends on
        // the employee's INSS found in them.
        const TSomaGPS s = SomaGPSHistorico(*fdm, prvTipo, m, l.Ano, l.Mes);
        const QString codigo = CodigoGPSHistorico(*fdm, prvTipo, m, l.Ano, l.Mes, s.INSSEmpregado);
        Relatorios().GPS(m, QString::number(l.Ano), QString::number(l.Mes), codigo, s.Vencimento, arquivo, s.Valor,
                         s.SalarioFamilia, s.Multa, false, false, ver, !ver, ver, ver ? 0 : 1, ver);
    }
}

void TfHistoricoFolha::ImprimeDARF()
{
    const TLinhaHistorico l = LinhaAtual();
    const bool ver = Visualizando();
    const QString palavra = Rescisao() ? QStringLiteral("_DARF_Rescisao_")
                            : Ferias() ? QStringLiteral("_DARF_Ferias_")
                            : Decimo() ? QStringLiteral("_DARF_Decimo_")
                                       : QStringLiteral("_DARF_Salario_");
    for (const QString& m : EmpregadosDocumento(true)) {
        const QString arquivo = NomeDocumentoEmpregado(l, palavra, m);
        const TSomaDARF s = SomaDARFHistorico(*fdm, prvTipo, m, l.Ano, l.Mes);
        // Looked up inside the loop because the setting belongs to the employer, and the employees
        // printed together need not share one.
        const QString empregador = fdm->RecuperaEmpregado(m, QStringLiteral("ID_EMPREGADOR"), kDefault).trimmed();
        const QString dadosIR =
            fdm->RecuperaParametroEmpregador(empregador, QStringLiteral("IC_DADOS_IR"), kDefault).trimmed();
        // The salary's printed guide carries the principal alone; its preview and
        // the 13th's guide the fines and interest the rows hold.
        const bool soPrincipal = !ver && prvTipo == THistoricoFolha::Salarios;
        // With a principal of 100, a fine of 10 and interest of 5, the printed salary guide gets
        // 100, 0, 0 and a total of 100, while its preview gets 100, 10, 5 and the total of the
        // sum.
        Relatorios().DARF(m, dadosIR, QString::number(l.Ano), QString::number(l.Mes), QStringLiteral("0561"),
                          s.Vencimento, arquivo, s.Principal, soPrincipal ? 0 : s.Multa, soPrincipal ? 0 : s.Juros,
                          soPrincipal ? s.Principal : s.Total, false, false, ver, !ver, false, ver ? 0 : 1,
                          ver && !Decimo());
    }
}

void TfHistoricoFolha::ImprimeNotificacao()
{
    const bool ver = Visualizando();
    // The dates go as the text of the row's fields. The format follows the mode, "pdf" to preview
    // and "prn" to print.
    Relatorios().NotificacaoFerias(CampoAtual("MATRICULA"), CampoAtual("DT_INI_FERIAS"), CampoAtual("DT_FIM_FERIAS"),
                                   CampoAtual("DT_INI_PERIODO_AQUISITIVO"), CampoAtual("DT_FIM_PERIODO_AQUISITIVO"),
                                   QString(), ver ? QStringLiteral("pdf") : QStringLiteral("prn"), true, false, false,
                                   false, false, ver ? 0 : 1, false);
}

void TfHistoricoFolha::ImprimeEspelhoDAE()
{
    const TLinhaHistorico l = LinhaAtual();
    const bool ver = Visualizando();
    const QString ano = QString::number(l.Ano);
    const QString mes = QString::number(l.Mes);
    if (Rescisao())
        Relatorios().eSocial_DAE_Rescisao(l.Matricula, TextoDataRescisao(), QString(), false, false, ver, !ver, false,
                                          ver ? 0 : 1, true);
    else if (Decimo())
        Relatorios().eSocial_DAE_Decimo(l.Matricula, QString::number(l.Parcela), ano, mes, QString(), false, false,
                                        ver, !ver, false, ver ? 0 : 1, true);
    else
        Relatorios().eSocial_DAE_Salario(l.Matricula, ano, mes, QString(), false, false, ver, !ver, false,
                                         ver ? 0 : 1, true);
}

// The union's code and name are asked only for a statement the union ratifies.
void TfHistoricoFolha::ImprimeTermo()
{
    const bool ver = Visualizando();
    QString coSindical, entidadeSindical;
    // Both boxes must be ticked; otherwise the two texts go empty to the statement and the dialog
    // is not shown.
    if (chkTermoHomologacao->isChecked() && chkSindicato->isChecked()) {
        std::unique_ptr<TfEntidadeSindical> f(TfzForm::Cria<TfEntidadeSindical>());
        // The dialog stays in the pointer after it closes, so its edits can still be read
        // whichever way it was closed.
        ExibeModal(f.get());
        coSindical = f->edCoSindical->text();
        entidadeSindical = f->edEntidadeSindical->text();
        f.reset();
        // Puts this window's help topic back once the dialog is gone.
        HelpContextPadrao = HelpContext;
    }
    // The length of service is taken from the edit, not from the field, so that the figure set by
    // MostraTempoServico is the one printed. The edit exists in the termination window, the one
    // that offers this document.
    Relatorios().TermoRescisao(CampoAtual("MATRICULA"), findChild<QLineEdit*>(QStringLiteral("edTempoServico"))->text(),
                               QString(), QString(), coSindical, entidadeSindical, chkTermoHomologacao->isChecked(),
                               false, false, ver, !ver, ver, ver ? 0 : 1, ver);
}

void TfHistoricoFolha::ImprimeEspelhoVerbas()
{
    const bool ver = Visualizando();
    Relatorios().eSocial_Verbas_Rescisorias(CampoAtual("MATRICULA"), QString(), false, false, ver, !ver, false,
                                            ver ? 0 : 1, true);
}

void TfHistoricoFolha::ImprimeGuiaRescisoria()
{
    const bool ver = Visualizando();
    // Needs the date besides the employee; for a row without one the text goes empty.
    Relatorios().eSocial_DAE_GuiaRescisoria(CampoAtual("MATRICULA"), TextoDataRescisao(), QString(), false, false, ver,
                                            !ver, false, ver ? 0 : 1, true);
}

// ---------------------------------------------------------------- delete

void TfHistoricoFolha::btnExcluirClick()
{
    TADQuery* q = DataSet();
    if (!q || !q->Active() || q->IsEmpty()) return;
    // A payment a later one counted stays until that one is undone: said before
    // anything is asked.
    if (const QString impedimento = Rescisao() ? QString()
                                    : Ferias() ? ImpedimentoExclusaoFerias(*fdm, LinhaFeriasAtual())
                                               : ImpedimentoExclusao(*fdm, prvTipo, LinhaAtual());
        !impedimento.isEmpty()) {
        // The same check is handed to the deletion below as a function, since a later payment may
        // be stored while the question waits for an answer.
        ExibeDialogo(impedimento, plat::TipoDialogo::Aviso, plat::mbOK, 0, plat::mrOk);
        return;
    }
    if (!Confirma(QStringLiteral("Excluir o registro?"), QStringLiteral("Yes"))) return;
    if (Rescisao()) {
        // Answering no here keeps the notice-period register but does not cancel the deletion,
        // which was confirmed by the question before.
        const bool avisoPrevio =
            Confirma(QStringLiteral("Excluir registro de aviso prévio, se houver?"), QStringLiteral("Yes"));
        // The key, the date and the name are taken once, before the deletion, so that all the
        // steps after it work on the termination that was undone even though its row is gone.
        const QString matricula = CampoAtual("MATRICULA");
        const TDateTime dtRescisao = DataRescisaoAtual();
        const QString nome = NomeEmpregado();
        // A returned text means that nothing was deleted, so no file is touched. A failure raises
        // an exception and leaves the method here, with the same effect.
        if (const QString impedimento = ExcluiRescisao(*fdm, matricula, dtRescisao, avisoPrevio);
            !impedimento.isEmpty()) {
            ExibeDialogo(impedimento, plat::TipoDialogo::Aviso, plat::mbOK, 0, plat::mrOk);
            return;
        }
        // The undone termination's documents would still be listed and sent from
        // the document centre: they go to the recycle bin with it.
        TRescisaoDesfeita d;
        // Runs after the deletion has succeeded. A file that cannot be moved does not stop the
        // rest: it goes to the list of those that stayed, which the message reports.
        for (const QString& arquivo : ArquivosRescisao(*fdm, matricula, nome, dtRescisao))
            (EnviaLixeira(arquivo) ? d.NaLixeira : d.Ficaram) << arquivo;
        // The salary mirrors the termination wrote without what its DAE collected
        // (the month's vacation tax, the 13th's FGTS) are written again with them.
        if (calculo::GuiaNoDAE(dtRescisao))
            for (const TEspelhoSalarioRescisao& e : EspelhosSalarioRescisao(*fdm, dtRescisao, matricula, nome)) {
                // One try for each mirror: the termination is already undone in the database, so a
                // report that fails is noted and the others are still written.
                try {
                    const QStringList escritos = ArquivosDocumento(Relatorios().eSocial_DAE_Salario(
                        matricula, QString::number(e.Ano), QString::number(e.Mes), e.Arquivo, true, e.HTML, false,
                        false, false, 0, false));
                    d.Regravados << escritos;
                } catch (const std::exception& erro) {
                    // Just the file's name and the reason are shown, in the form "name.pdf:
                    // reason"; e.Arquivo comes without the extension.
                    d.NaoRegravados << QFileInfo(e.Arquivo + QStringLiteral(".pdf")).fileName() +
                                           QStringLiteral(": ") + TextoErroUsuario(erro);
                }
            }
        d.MesSalario = SalarioPendenteRescisao(*fdm, matricula, dtRescisao);
        // One document left behind or one mirror not written is enough to turn the message into a
        // warning, although the termination itself was undone.
        ExibeDialogo(MensagemRescisaoExcluida(nome, d),
                     d.Ficaram.isEmpty() && d.NaoRegravados.isEmpty() ? plat::TipoDialogo::Informacao
                                                                      : plat::TipoDialogo::Aviso,
                     plat::mbOK, 0, plat::mrOk);
    } else if (const QString impedimento =
                   Ferias() ? ExcluiFerias(*fdm, LinhaFeriasAtual(),
                                           [&] { return ImpedimentoExclusaoFerias(*fdm, LinhaFeriasAtual()); })
                            : ExcluiHistorico(*fdm, prvTipo, LinhaAtual(),
                                              [&] { return ImpedimentoExclusao(*fdm, prvTipo, LinhaAtual()); });
               !impedimento.isEmpty()) {
        // A later payment saved while the question was open: nothing deleted.
        ExibeDialogo(impedimento, plat::TipoDialogo::Aviso, plat::mbOK, 0, plat::mrOk);
        // Leaves the list as it was, since nothing changed.
        return;
    }
    // Clears the flag so that FormActivate reloads and the deleted row leaves the list; the
    // filters are applied again on the way.
    SetNoActivate(false);
    FormActivate();
}

// ---------------------------------------------------------------- the two windows

TfHistoricoSalarios::TfHistoricoSalarios(QWidget* parent) : TfHistoricoFolha(THistoricoFolha::Salarios, parent) {}

// The derived windows fix the kind and add nothing else here: controls, title, query and documents
// follow from it in the base class.
TfHistoricoDecimo::TfHistoricoDecimo(QWidget* parent) : TfHistoricoFolha(THistoricoFolha::Decimo, parent) {}

TfHistoricoFerias::TfHistoricoFerias(QWidget* parent) : TfHistoricoFolha(THistoricoFolha::Ferias, parent) {}

// Uses the same base as the others, but takes its own path in most of its methods, as a
// termination has a date in place of a year and month.
TfHistoricoRescisoes::TfHistoricoRescisoes(QWidget* parent)
    : TfHistoricoFolha(THistoricoFolha::Rescisoes, parent)
{
}
