#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/cartao/gradeponto.h"
#include "timekeeping/cartao/gradeapuracao.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/janelas/uregistrarjornada.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "shell/bsedit.h"
#include "shell/bzdbgrid.h"
#include "shell/dbcontroles.h"
#include "shell/propriedades.h"
#include "shell/registrojanelas.h"
#include "core/dataset.h"
#include "core/dialogos.h"
#include "core/fbcliente.h"
#include "core/modelodataset.h"
#include "core/numeros.h"
#include "core/udac.h"
#include "platform/seam.h"
#include <QApplication>
#include <QCheckBox>
#include <array>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include "timekeeping/cartao/planilhaponto.h"
#include "shell/preferenciasinterface.h"
#include "platform/seam.h"
#include <QToolButton>
#include <QVBoxLayout>

namespace {

TbsEdit* EditHora(QWidget* pai, const char* nome)
{
    auto* e = new TbsEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetEditType(TbsEdit::etTime);
    e->SetEditAlign(TbsEdit::eaCenter);
    e->setMaximumWidth(70);
    return e;
}

TbsEdit* EditPercentual(QWidget* pai, const char* nome)
{
    auto* e = new TbsEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetEditType(TbsEdit::etFloat);
    e->SetEditPrecision(2);
    e->SetEditAlign(TbsEdit::eaRight);
    e->setMaximumWidth(80);
    return e;
}

QLineEdit* EditLeitura(QWidget* pai, const char* nome, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMaximumWidth(largura);
    return e;
}

QToolButton* BotaoNavegador(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TfApurarHoraExtraNormal::TfApurarHoraExtraNormal(QWidget* dono) : TfzFormBar(dono)
{
    setObjectName(QStringLiteral("fApurarHoraExtraNormal"));
    FormStyle = fsMDIChild;
    HelpContext = 290;
    resize(700, 540);

    auto* corpo = new QVBoxLayout(Corpo);

    // ---- header
    auto* cabecalho = new QHBoxLayout;
    edMatricula = new TEditBotao(Corpo);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->setMaximumWidth(90);
    DefineHint(edMatricula, QStringLiteral("Matrícula;Obrigatório"));
    connect(edMatricula, &TEditBotao::OnButtonClick, this, [this] { edMatriculaButtonClick(); });
    // Only a move to another control of the window leaves the edit.
    connect(edMatricula, &TEditBotao::OnExit, this, [this] {
        QWidget* foco = QApplication::focusWidget();
        if (!prvIgnoraSaida && foco && foco != edMatricula && isAncestorOf(foco)) edMatriculaExit();
    });
    edNoEmpregado = EditLeitura(Corpo, "edNoEmpregado", QWIDGETSIZE_MAX);
    edMes = new QSpinBox(Corpo);
    edMes->setObjectName(QStringLiteral("edMes"));
    edMes->setRange(1, 12);
    DefineHint(edMes, QStringLiteral("Mês;Obrigatório"));
    edAno = new QSpinBox(Corpo);
    edAno->setObjectName(QStringLiteral("edAno"));
    edAno->setRange(1000, 9999);
    DefineHint(edAno, QStringLiteral("Ano;Obrigatório"));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antigo, QWidget* novo) {
        if (antigo == edAno && novo && isAncestorOf(novo)) edAnoExit();
    });
    cabecalho->addWidget(new QLabel(QStringLiteral("Matrícula"), Corpo));
    cabecalho->addWidget(edMatricula);
    cabecalho->addWidget(edNoEmpregado, 1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Mês"), Corpo));
    cabecalho->addWidget(edMes);
    cabecalho->addWidget(new QLabel(QStringLiteral("Ano"), Corpo));
    cabecalho->addWidget(edAno);
    corpo->addLayout(cabecalho);

    // ---- day panel
    auto* pnlJornada = new QGroupBox(Corpo);
    pnlJornada->setObjectName(QStringLiteral("pnlJornada"));
    auto* dia = new QGridLayout(pnlJornada);
    edData = EditLeitura(pnlJornada, "edData", 90);
    edDiaSemana = EditLeitura(pnlJornada, "edDiaSemana", 80);
    edOcorrencia = EditLeitura(pnlJornada, "edOcorrencia", 110);
    auto* identificacao = new QHBoxLayout;
    identificacao->addWidget(new QLabel(QStringLiteral("Data"), pnlJornada));
    identificacao->addWidget(edData);
    identificacao->addWidget(new QLabel(QStringLiteral("Dia"), pnlJornada));
    identificacao->addWidget(edDiaSemana);
    identificacao->addWidget(new QLabel(QStringLiteral("Ocorrência"), pnlJornada));
    identificacao->addWidget(edOcorrencia);
    identificacao->addStretch();
    dia->addLayout(identificacao, 0, 0, 1, 6);
    const QStringList titulos = {QStringLiteral("Entrada 1"), QStringLiteral("Saída 1"), QStringLiteral("Entrada 2"),
                                 QStringLiteral("Saída 2")};
    for (int c = 0; c < 4; ++c) dia->addWidget(new QLabel(titulos[c], pnlJornada), 1, c + 1, Qt::AlignCenter);
    edEntNor1 = EditHora(pnlJornada, "edEntNor1");
    edSaiNor1 = EditHora(pnlJornada, "edSaiNor1");
    edEntNor2 = EditHora(pnlJornada, "edEntNor2");
    edSaiNor2 = EditHora(pnlJornada, "edSaiNor2");
    edEntReg1 = EditHora(pnlJornada, "edEntReg1");
    edSaiReg1 = EditHora(pnlJornada, "edSaiReg1");
    edEntReg2 = EditHora(pnlJornada, "edEntReg2");
    edSaiReg2 = EditHora(pnlJornada, "edSaiReg2");
    dia->addWidget(new QLabel(QStringLiteral("Prevista >>"), pnlJornada), 2, 0);
    dia->addWidget(new QLabel(QStringLiteral("Registrada >>"), pnlJornada), 3, 0);
    int coluna = 1;
    for (TbsEdit* e : {edEntNor1, edSaiNor1, edEntNor2, edSaiNor2}) {
        e->setEnabled(false);
        e->setStyleSheet(QStringLiteral("background-color: #C0C0C0;"));
        dia->addWidget(e, 2, coluna++);
    }
    coluna = 1;
    for (TbsEdit* e : {edEntReg1, edSaiReg1, edEntReg2, edSaiReg2}) dia->addWidget(e, 3, coluna++);
    btnRegistrar = new QPushButton(QStringLiteral("Registrar"), pnlJornada);
    btnRegistrar->setObjectName(QStringLiteral("btnRegistrar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), pnlJornada);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(btnRegistrar, &QPushButton::clicked, this, [this] { btnRegistrarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    dia->addWidget(btnRegistrar, 3, 5);
    dia->addWidget(btnCancelar, 3, 6);
    dia->setColumnStretch(7, 1);
    corpo->addWidget(pnlJornada);

    // ---- tabs
    RzPageControl = new QTabWidget(Corpo);
    RzPageControl->setObjectName(QStringLiteral("RzPageControl"));
    tabRegistro = new QWidget(RzPageControl);
    tabRegistro->setObjectName(QStringLiteral("tabRegistro"));
    tabApuracao = new QWidget(RzPageControl);
    tabApuracao->setObjectName(QStringLiteral("tabApuracao"));
    RzPageControl->addTab(tabRegistro, QStringLiteral("Registro"));
    RzPageControl->addTab(tabApuracao, QStringLiteral("Apuração"));
    corpo->addWidget(RzPageControl, 1);

    auto* registro = new QVBoxLayout(tabRegistro);
    auto* totais = new QHBoxLayout;
    edHorasPrevistas = EditLeitura(tabRegistro, "edHorasPrevistas", 90);
    edHorasRealizadas = EditLeitura(tabRegistro, "edHorasRealizadas", 90);
    edSaldoHoras = EditLeitura(tabRegistro, "edSaldoHoras", 90);
    for (QLineEdit* e : {edHorasPrevistas, edHorasRealizadas, edSaldoHoras}) e->setAlignment(Qt::AlignRight);
    totais->addWidget(new QLabel(QStringLiteral("Horas Previstas"), tabRegistro));
    totais->addWidget(edHorasPrevistas);
    totais->addWidget(new QLabel(QStringLiteral("Horas Realizadas"), tabRegistro));
    totais->addWidget(edHorasRealizadas);
    totais->addWidget(new QLabel(QStringLiteral("Saldo Horas"), tabRegistro));
    totais->addWidget(edSaldoHoras);
    totais->addStretch();
    registro->addLayout(totais);
    auto* dica = new QLabel(QStringLiteral("Dê um duplo clique na linha para editá-la"), tabRegistro);
    dica->setObjectName(QStringLiteral("lbDica"));
    registro->addWidget(dica);

    grdData = new TbzDBGrid(tabRegistro);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetReadOnly(true);
    grdData->SetAllowSort(false);
    grdData->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData->setSelectionMode(QAbstractItemView::SingleSelection);
    grdData->OnDrawColumnCell = [this](TbzDBGrid*, const QRect&, const QModelIndex& i, TCanvasCelula& c,
                                       QStyle::State) { grdDataDrawColumnCell(i, c); };
    connect(grdData, &QTableView::doubleClicked, this, [this] { grdDataDblClick(); });
    registro->addWidget(grdData, 1);

    auto* rodape = new QHBoxLayout;
    btnPrimeiro = BotaoNavegador(tabRegistro, "btnPrimeiro", QStringLiteral("|<"));
    btnAnterior = BotaoNavegador(tabRegistro, "btnAnterior", QStringLiteral("<"));
    btnProximo = BotaoNavegador(tabRegistro, "btnProximo", QStringLiteral(">"));
    btnUltimo = BotaoNavegador(tabRegistro, "btnUltimo", QStringLiteral(">|"));
    for (QToolButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo}) rodape->addWidget(b);
    auto* barraRegistro = new QToolBar(tabRegistro);
    barraRegistro->setObjectName(QStringLiteral("tbRegistro"));
    barraRegistro->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnBancoHoras = AdicionaBotaoBarra(barraRegistro, QStringLiteral("btnBancoHoras"), QStringLiteral("Banco Horas"), 5);
    connect(btnBancoHoras, &QToolButton::clicked, this, [this] { btnBancoHorasClick(); });
    btnGravarApuracao =
        AdicionaBotaoBarra(barraRegistro, QStringLiteral("btnGravarApuracao"), QStringLiteral("Gravar Apuração"), 5);
    btnExcluirApuracao =
        AdicionaBotaoBarra(barraRegistro, QStringLiteral("btnExcluirApuracao"), QStringLiteral("Excluir Apuração"), 4);
    btnLancarHorasAtraso =
        AdicionaBotaoBarra(barraRegistro, QStringLiteral("btnLancarHorasAtraso"), QStringLiteral("Lançar Atraso"), 2);
    btnExcluirHorasAtraso =
        AdicionaBotaoBarra(barraRegistro, QStringLiteral("btnExcluirHorasAtraso"), QStringLiteral("Excluir Atraso"), 4);
    connect(btnGravarApuracao, &QToolButton::clicked, this, [this] { btnGravarApuracaoClick(); });
    connect(btnExcluirApuracao, &QToolButton::clicked, this, [this] { btnExcluirApuracaoClick(); });
    connect(btnLancarHorasAtraso, &QToolButton::clicked, this, [this] { btnLancarHorasAtrasoClick(); });
    connect(btnExcluirHorasAtraso, &QToolButton::clicked, this, [this] { btnExcluirHorasAtrasoClick(); });
    rodape->addStretch();
    registro->addLayout(rodape);
    // On a row of its own: five captioned buttons do not fit beside the navigator
    // in the window's width.
    registro->addWidget(barraRegistro);

    auto* apuracao = new QVBoxLayout(tabApuracao);
    auto* barraApuracao = new QToolBar(tabApuracao);
    barraApuracao->setObjectName(QStringLiteral("tbApuracao"));
    barraApuracao->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnLancarHorasExtras = AdicionaBotaoBarra(barraApuracao, QStringLiteral("btnLancarHorasExtras"),
                                              QStringLiteral("Lançar Horas Extras"), 2);
    btnExcluirHorasExtras = AdicionaBotaoBarra(barraApuracao, QStringLiteral("btnExcluirHorasExtras"),
                                               QStringLiteral("Excluir Horas Extras"), 4);
    btnApurarHorasExtras = AdicionaBotaoBarra(barraApuracao, QStringLiteral("btnApurarHorasExtras"),
                                              QStringLiteral("Apurar Horas Extras"), 9);
    chkOJ394 = new QCheckBox(QStringLiteral("Observar OJ 394 TST"), barraApuracao);
    chkOJ394->setObjectName(QStringLiteral("chkOJ394"));
    barraApuracao->addWidget(chkOJ394);
    connect(btnLancarHorasExtras, &QToolButton::clicked, this, [this] { btnLancarHorasExtrasClick(); });
    connect(btnExcluirHorasExtras, &QToolButton::clicked, this, [this] { btnExcluirHorasExtrasClick(); });
    connect(btnApurarHorasExtras, &QToolButton::clicked, this, [this] { btnApurarHorasExtrasClick(); });
    apuracao->addWidget(barraApuracao);

    auto* topo = new QHBoxLayout;
    // The board: four kinds by Qtd 1, Qtd 2, Valor, DSR and Total, then the single boxes.
    auto* grpQuadro = new QGroupBox(QStringLiteral("Quadro de Apuração"), tabApuracao);
    grpQuadro->setObjectName(QStringLiteral("grpQuadro"));
    auto* quadro = new QGridLayout(grpQuadro);
    const QStringList colunas = {QStringLiteral("Qtd 1"), QStringLiteral("Qtd 2"), QStringLiteral("Valor"),
                                 QStringLiteral("DSR"), QStringLiteral("Total")};
    for (int c = 0; c < colunas.size(); ++c)
        quadro->addWidget(new QLabel(colunas[c], grpQuadro), 0, c + 1, Qt::AlignCenter);
    auto valor = [grpQuadro](const char* nome) {
        QLineEdit* e = EditLeitura(grpQuadro, nome, 80);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    struct TLinha {
        const char* Rotulo;
        std::array<QLineEdit**, 5> Caixas;
        std::array<const char*, 5> Nomes;
    };
    const TLinha linhas[] = {
        {"Diurnas",
         {&edHEDiurnas, &edHEDiurnas2, &edVrHEDiurnas, &edVrDSRHEDiurnas, &edTTHEDiurnas},
         {"edHEDiurnas", "edHEDiurnas2", "edVrHEDiurnas", "edVrDSRHEDiurnas", "edTTHEDiurnas"}},
        {"Noturnas",
         {&edHENoturnas, &edHENoturnas2, &edVrHENoturnas, &edVrDSRHENoturnas, &edTTHENoturnas},
         {"edHENoturnas", "edHENoturnas2", "edVrHENoturnas", "edVrDSRHENoturnas", "edTTHENoturnas"}},
        {"Diurnas (Dobra)",
         {&edHEDiurnasDobradas, &edHEDiurnasDobradas2, &edVrHEDiurnasDobradas, &edVrDSRHEDiurnasDobradas,
          &edTTHEDiurnasDobradas},
         {"edHEDiurnasDobradas", "edHEDiurnasDobradas2", "edVrHEDiurnasDobradas", "edVrDSRHEDiurnasDobradas",
          "edTTHEDiurnasDobradas"}},
        {"Noturnas (Dobra)",
         {&edHENoturnasDobradas, &edHENoturnasDobradas2, &edVrHENoturnasDobradas, &edVrDSRHENoturnasDobradas,
          &edTTHENoturnasDobradas},
         {"edHENoturnasDobradas", "edHENoturnasDobradas2", "edVrHENoturnasDobradas", "edVrDSRHENoturnasDobradas",
          "edTTHENoturnasDobradas"}},
    };
    int linha = 1;
    for (const TLinha& l : linhas) {
        quadro->addWidget(new QLabel(QString::fromUtf8(l.Rotulo), grpQuadro), linha, 0);
        for (int c = 0; c < 5; ++c) {
            *l.Caixas[c] = valor(l.Nomes[c]);
            quadro->addWidget(*l.Caixas[c], linha, c + 1);
        }
        ++linha;
    }
    edSalarioHora = valor("edSalarioHora");
    edTotalGeral = valor("edTotalGeral");
    edHorasAtraso = valor("edHorasAtraso");
    edTotalAtraso = valor("edTotalAtraso");
    quadro->addWidget(new QLabel(QStringLiteral("Salário-hora"), grpQuadro), linha, 0);
    quadro->addWidget(edSalarioHora, linha, 1);
    quadro->addWidget(new QLabel(QStringLiteral("Total Geral"), grpQuadro), linha, 4);
    quadro->addWidget(edTotalGeral, linha, 5);
    ++linha;
    quadro->addWidget(new QLabel(QStringLiteral("Horas atraso"), grpQuadro), linha, 0);
    quadro->addWidget(edHorasAtraso, linha, 1);
    quadro->addWidget(new QLabel(QStringLiteral("Total atraso"), grpQuadro), linha, 4);
    quadro->addWidget(edTotalAtraso, linha, 5);
    topo->addWidget(grpQuadro, 1);

    auto* grpInformacoes = new QGroupBox(QStringLiteral("Informações Gerais"), tabApuracao);
    grpInformacoes->setObjectName(QStringLiteral("grpInformacoes"));
    auto* informacoes = new QVBoxLayout(grpInformacoes);
    auto* grpPercentuais = new QGroupBox(QStringLiteral("Percentuais aplicáveis"), grpInformacoes);
    grpPercentuais->setObjectName(QStringLiteral("grpPercentuais"));
    auto* percentuais = new QGridLayout(grpPercentuais);
    edPercHoraNormal = EditPercentual(grpPercentuais, "edPercHoraNormal");
    edPercHoraDobrada = EditPercentual(grpPercentuais, "edPercHoraDobrada");
    edPercHoraNoturna = EditPercentual(grpPercentuais, "edPercHoraNoturna");
    percentuais->addWidget(new QLabel(QStringLiteral("Hora normal"), grpPercentuais), 0, 0);
    percentuais->addWidget(edPercHoraNormal, 0, 1);
    percentuais->addWidget(new QLabel(QStringLiteral("Hora dobrada"), grpPercentuais), 1, 0);
    percentuais->addWidget(edPercHoraDobrada, 1, 1);
    percentuais->addWidget(new QLabel(QStringLiteral("Hora noturna"), grpPercentuais), 2, 0);
    percentuais->addWidget(edPercHoraNoturna, 2, 1);
    informacoes->addWidget(grpPercentuais);
    auto* grpResumo = new QGroupBox(QStringLiteral("Resumo dos dias do mês"), grpInformacoes);
    grpResumo->setObjectName(QStringLiteral("grpResumo"));
    auto* resumo = new QGridLayout(grpResumo);
    edQtFeriados = EditLeitura(grpResumo, "edQtFeriados", 60);
    edQtDomingos = EditLeitura(grpResumo, "edQtDomingos", 60);
    edQtDiasUteis = EditLeitura(grpResumo, "edQtDiasUteis", 60);
    resumo->addWidget(new QLabel(QStringLiteral("Feriados"), grpResumo), 0, 0);
    resumo->addWidget(edQtFeriados, 0, 1);
    resumo->addWidget(new QLabel(QStringLiteral("Domingos"), grpResumo), 1, 0);
    resumo->addWidget(edQtDomingos, 1, 1);
    resumo->addWidget(new QLabel(QStringLiteral("Dias úteis"), grpResumo), 2, 0);
    resumo->addWidget(edQtDiasUteis, 2, 1);
    for (QLineEdit* e : {edQtFeriados, edQtDomingos, edQtDiasUteis}) e->setAlignment(Qt::AlignRight);
    informacoes->addWidget(grpResumo);
    topo->addWidget(grpInformacoes);
    apuracao->addLayout(topo);

    grdData2 = new TbzDBGrid(tabApuracao);
    grdData2->setObjectName(QStringLiteral("grdData2"));
    grdData2->SetReadOnly(true);
    grdData2->SetAllowSort(false);
    grdData2->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData2->setSelectionMode(QAbstractItemView::SingleSelection);
    grdData2->OnDrawColumnCell = [this](TbzDBGrid*, const QRect&, const QModelIndex& i, TCanvasCelula& c,
                                        QStyle::State) { grdData2DrawColumnCell(i, c); };
    apuracao->addWidget(grdData2, 1);
    connect(RzPageControl, &QTabWidget::currentChanged, this, [this] { RzPageControlChange(); });
}

// ---------------------------------------------------------------- life cycle

void TfApurarHoraExtraNormal::FormCreate()
{
    TfzFormBar::FormCreate();
    btnPlanilha = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnPlanilha"), QStringLiteral("Planilha"), 11);
    connect(btnPlanilha, &QToolButton::clicked, this, [this] { btnPlanilhaClick(); });
    setWindowTitle(QStringLiteral("Apurar Hora Extra (Escala Normal)"));
    fdm = new TfDAC(this);
    prvCartao = CriaCartao(*fdm);
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));
    dsData->SetDataSet(prvCartao->cdsData);
    dsData->LigaGrade(grdData);
    dsData2 = new TDataSource(this);
    dsData2->setObjectName(QStringLiteral("dsData2"));
    dsData2->SetDataSet(prvCartao->cdsData2);
    dsData2->LigaGrade(grdData2);
    OrdenaColunas();
    auto navega = [this](void (TDataSet::*passo)()) {
        if (!prvCartao->cdsData->IsEmpty()) (prvCartao->cdsData->*passo)();
    };
    connect(btnPrimeiro, &QToolButton::clicked, this, [navega] { navega(&TDataSet::First); });
    connect(btnAnterior, &QToolButton::clicked, this, [navega] { navega(&TDataSet::Prior); });
    connect(btnProximo, &QToolButton::clicked, this, [navega] { navega(&TDataSet::Next); });
    connect(btnUltimo, &QToolButton::clicked, this, [navega] { navega(&TDataSet::Last); });
    prvCartao->LimpaQuadroApuracao();
    MostraApuracao();
    DefinePercentuaisPadrao();
    FechaDia();
}

void TfApurarHoraExtraNormal::FormShow()
{
    TfzFormBar::FormShow();
    RzPageControl->setCurrentWidget(tabRegistro);
    int mes = 0, ano = 0;
    MesAnteriorPonto(Date(), mes, ano);
    edAno->setValue(ano);
    edMes->setValue(mes);
}

void TfApurarHoraExtraNormal::OrdenaColunas()
{
    auto ordena = [](TbzDBGrid* grade, const QStringList& campos) {
        auto* modelo = qobject_cast<ModeloDataSet*>(grade->model());
        if (!modelo) return;
        QHeaderView* h = grade->horizontalHeader();
        int posicao = 0;
        for (const QString& campo : campos) {
            const int c = modelo->ColunaDoCampo(campo);
            if (c < 0) continue;
            h->moveSection(h->visualIndex(c), posicao++);
        }
    };
    ordena(grdData, CamposVisiveisGradePonto());
    ordena(grdData2, CamposVisiveisGradeApuracao());
}

void TfApurarHoraExtraNormal::DefinePercentuaisPadrao()
{
    prvCartao->Percentuais = TCartaoPontoNormal::TPercentuais{};
    MostraPercentuais();
}

void TfApurarHoraExtraNormal::MostraPercentuais()
{
    edPercHoraNormal->SetValueFloat(prvCartao->Percentuais.Normal);
    edPercHoraDobrada->SetValueFloat(prvCartao->Percentuais.Dobrada);
    edPercHoraNoturna->SetValueFloat(prvCartao->Percentuais.Noturna);
}

void TfApurarHoraExtraNormal::LePercentuais()
{
    prvCartao->Percentuais.Normal = edPercHoraNormal->GetValueFloat();
    prvCartao->Percentuais.Dobrada = edPercHoraDobrada->GetValueFloat();
    prvCartao->Percentuais.Noturna = edPercHoraNoturna->GetValueFloat();
}

// ---------------------------------------------------------------- employee and month

void TfApurarHoraExtraNormal::LimpaEmpregado()
{
    edMatricula->clear();
    edMatricula->setFocus();
}

void TfApurarHoraExtraNormal::edMatriculaButtonClick()
{
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    if (r.Escolheu()) edMatricula->setText(r.Chave);
    if (r.LastKey == 27) return;
    edMatriculaExit();
    prvIgnoraSaida = true;
    edMatricula->FocaProximo();
    prvIgnoraSaida = false;
}

void TfApurarHoraExtraNormal::edMatriculaExit()
{
    using S = TCartaoPontoNormal::TSituacaoEmpregado;
    prvJornadaRegistrada = true;
    const TCartaoPontoNormal::TVerificacaoEmpregado v = prvCartao->VerificaEmpregado(edMatricula->text());
    if (v.Situacao == S::Vazio) {
        edNoEmpregado->clear();
        return;
    }
    if (v.NomeLido) edNoEmpregado->setText(v.Nome);
    if (v.Situacao == S::Recusado) {
        ExibeMensagem(QStringLiteral("%s"), {v.Mensagem});
        LimpaEmpregado();
        return;
    }
    if (v.Situacao == S::SemJornada) {
        if (Confirma(QStringLiteral("Não existe jornada de trabalho registrada para o empregado!\r\n"
                                    "Deseja registrar a jornada?"),
                     QStringLiteral("Yes"))) {
            AbreRegistroJornada(v.Nome);
            edMatricula->setFocus();
        } else {
            prvJornadaRegistrada = false;
            LimpaEmpregado();
        }
    }
}

TCartaoPontoNormal* TfApurarHoraExtraNormal::CriaCartao(TfDAC& dac) { return new TCartaoPontoNormal(dac, this); }

void TfApurarHoraExtraNormal::AbreRegistroJornada(const QString& nome)
{
    auto* jornada = TfzForm::Cria<TfRegistrarJornada>(static_cast<QWidget*>(nullptr));
    jornada->edMatricula->setText(edMatricula->text().trimmed());
    jornada->edNome->setText(nome);
    try {
        ExibeModal(jornada);
    } catch (...) {
        delete jornada;
        throw;
    }
    delete jornada;
}

void TfApurarHoraExtraNormal::CarregaMesCartao()
{
    prvCartao->CarregaMes(edMatricula->text(), edMes->value(), edAno->value());
}

void TfApurarHoraExtraNormal::edAnoExit()
{
    if (!prvJornadaRegistrada) return;
    if (edMatricula->text().trimmed().isEmpty()) {
        edNoEmpregado->clear();
        edMatricula->setFocus();
        return;
    }
    const TVerificacaoMes v = VerificaMesPonto(edMes->value(), edAno->value());
    if (!v.Mensagem.isEmpty()) {
        ExibeMensagem(QStringLiteral("%s"), {v.Mensagem});
        (v.FocoNoAno ? static_cast<QWidget*>(edAno) : edMes)->setFocus();
        return;
    }
    if (!DataValidate(edMatricula) || !DataValidate(edMes) || !DataValidate(edAno)) return;
    FechaDia();
    LePercentuais();
    CarregaMesCartao();
    MostraPercentuais();
    Executa([this] { prvCartao->CalculaSalarioHoraMes(edMatricula->text(), edMes->value(), edAno->value()); });
    edSalarioHora->setText(FormatFloat(QStringLiteral("#,##0.00"), prvCartao->prvSalarioHora));
    CalculaTotaisRegistro();
    if (RzPageControl->currentWidget() == tabApuracao) {
        ApuraDiasMes();
        btnApurarHorasExtrasClick();
    }
}

// ---------------------------------------------------------------- one day

void TfApurarHoraExtraNormal::grdDataDblClick()
{
    if (prvCartao->cdsData->IsEmpty() || !prvCartao->DiaAtualEditavel()) return;
    const TDiaPonto d = prvCartao->DiaAtual();
    edData->setProperty("Matricula", d.Matricula);
    edData->setText(DateToStr(d.Data));
    edDiaSemana->setText(d.DiaSemana);
    edOcorrencia->setText(d.Ocorrencia);
    edEntNor1->setText(d.EntNor1);
    edSaiNor1->setText(d.SaiNor1);
    edEntNor2->setText(d.EntNor2);
    edSaiNor2->setText(d.SaiNor2);
    // A day not yet typed offers its plan.
    edEntReg1->setText(d.EntReg1.isEmpty() ? d.EntNor1 : d.EntReg1);
    edSaiReg1->setText(d.SaiReg1.isEmpty() ? d.SaiNor1 : d.SaiReg1);
    edEntReg2->setText(d.EntReg2.isEmpty() ? d.EntNor2 : d.EntReg2);
    edSaiReg2->setText(d.SaiReg2.isEmpty() ? d.SaiNor2 : d.SaiReg2);
    for (QWidget* w : std::initializer_list<QWidget*>{edEntReg1, edSaiReg1, edEntReg2, edSaiReg2, btnRegistrar,
                                                      btnCancelar})
        w->setEnabled(true);
    edEntReg1->setFocus();
}

void TfApurarHoraExtraNormal::btnRegistrarClick()
{
    TDateTime data = 0;
    if (!TryStrToDate(edData->text(), data)) return;
    TPainelDia p;
    p.Ocorrencia = edOcorrencia->text();
    p.EntNor1 = edEntNor1->text();
    p.SaiNor1 = edSaiNor1->text();
    p.EntNor2 = edEntNor2->text();
    p.SaiNor2 = edSaiNor2->text();
    p.EntReg1 = edEntReg1->text();
    p.SaiReg1 = edSaiReg1->text();
    p.EntReg2 = edEntReg2->text();
    p.SaiReg2 = edSaiReg2->text();
    const int matricula = edData->property("Matricula").toInt();
    prvCartao->RegistraDia(matricula, data, p);
    CalculaTotaisRegistro();
    prvCartao->cdsData->Locate(QStringLiteral("MATRICULA;DATA"), QVariantList{matricula, data});
    FechaDia();
}

void TfApurarHoraExtraNormal::btnCancelarClick() { FechaDia(); }

void TfApurarHoraExtraNormal::FechaDia()
{
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{edData, edDiaSemana, edOcorrencia, edEntReg1, edSaiReg1,
                                                          edEntReg2, edSaiReg2})
        e->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{edEntReg1, edSaiReg1, edEntReg2, edSaiReg2, btnRegistrar,
                                                      btnCancelar})
        w->setEnabled(false);
}

void TfApurarHoraExtraNormal::btnBancoHorasClick()
{
    const QString mensagem = prvCartao->AlternaBancoHorasDiaAtual();
    if (!mensagem.isEmpty()) {
        ExibeMensagem(QStringLiteral("%s"), {mensagem});
        return;
    }
    CalculaTotaisRegistro();
}

void TfApurarHoraExtraNormal::CalculaTotaisRegistro()
{
    if (prvCartao->cdsData->IsEmpty()) return;
    const TTotaisRegistro t = prvCartao->Totais();
    edHorasPrevistas->setText(FormatFloat(QStringLiteral("#,##0.00"), t.HorasPrevistas));
    edHorasRealizadas->setText(FormatFloat(QStringLiteral("#,##0.00"), t.HorasRealizadas));
    edSaldoHoras->setText(FormatFloat(QStringLiteral("#,##0.00"), t.SaldoHoras));
    edSaldoHoras->setStyleSheet(t.SaldoHoras < 0 ? QStringLiteral("background-color: #FFFF00;")
                                                 : QStringLiteral("background-color: #00FFFF;"));
}

void TfApurarHoraExtraNormal::grdDataDrawColumnCell(const QModelIndex& indice, TCanvasCelula& canvas)
{
    const auto* modelo = qobject_cast<const ModeloDataSet*>(indice.model());
    TDataSet* d = modelo ? modelo->DataSet() : nullptr;
    if (!d || indice.row() < 0 || indice.row() >= d->RecordCount()) return;
    auto valor = [d, &indice](const char* nome) {
        return d->ValorEm(indice.row(), d->FieldByName(QLatin1String(nome))->Index());
    };
    const TCoresDia c = CoresDiaPonto(valor("OCORRENCIA").toString().trimmed(), valor("SITUACAO").toString().trimmed(),
                                      valor("SALDO_HORAS_1").toDouble(), valor("SALDO_HORAS_2").toDouble());
    if (c.Fundo.isValid()) canvas.Brush = c.Fundo;
    if (c.Fonte.isValid()) canvas.FontColor = c.Fonte;
}

// ---------------------------------------------------------------- apuração

bool TfApurarHoraExtraNormal::Executa(const std::function<void()>& passo)
{
    try {
        passo();
        return true;
    } catch (const std::exception& e) {
        plat::seam().Mensagem(
            {plat::TipoDialogo::Erro, QStringLiteral("Erro"), TextoErroUsuario(e), plat::mbOK, plat::mbOK});
        return false;
    }
}

void TfApurarHoraExtraNormal::ExibeResultado(const QString& mensagem)
{
    if (!mensagem.isEmpty()) ExibeMensagem(QStringLiteral("%s"), {mensagem});
}

void TfApurarHoraExtraNormal::RzPageControlChange()
{
    if (!prvCartao || RzPageControl->currentWidget() != tabApuracao) return;
    ApuraDiasMes();
    btnApurarHorasExtrasClick();
    edPercHoraNormal->setFocus();
}

void TfApurarHoraExtraNormal::ApuraDiasMes()
{
    if (!Executa([this] { prvCartao->ApuraDiasMes(edMes->value(), edAno->value()); })) return;
    edQtFeriados->setText(QString::number(prvCartao->prvQtFeriados));
    edQtDomingos->setText(QString::number(prvCartao->prvQtDomingos));
    edQtDiasUteis->setText(QString::number(prvCartao->prvQtDiasUteis));
}

void TfApurarHoraExtraNormal::btnApurarHorasExtrasClick()
{
    LePercentuais();
    if (Executa([this] { prvCartao->ApuraHorasExtras(); })) MostraApuracao();
}

void TfApurarHoraExtraNormal::MostraApuracao()
{
    const TQuadroApuracao& q = prvCartao->Quadro;
    auto mostra = [](QLineEdit* e, double v) { e->setText(FormatFloat(QStringLiteral("#,##0.00"), v)); };
    auto linha = [&mostra](const TLinhaQuadro& l, QLineEdit* qtd1, QLineEdit* qtd2, QLineEdit* valor, QLineEdit* dsr,
                           QLineEdit* total) {
        mostra(qtd1, l.Qtd1);
        mostra(qtd2, l.Qtd2);
        mostra(valor, l.Valor);
        mostra(dsr, l.DSR);
        mostra(total, l.Total);
    };
    linha(q.Diurnas, edHEDiurnas, edHEDiurnas2, edVrHEDiurnas, edVrDSRHEDiurnas, edTTHEDiurnas);
    linha(q.Noturnas, edHENoturnas, edHENoturnas2, edVrHENoturnas, edVrDSRHENoturnas, edTTHENoturnas);
    linha(q.DiurnasDobradas, edHEDiurnasDobradas, edHEDiurnasDobradas2, edVrHEDiurnasDobradas,
          edVrDSRHEDiurnasDobradas, edTTHEDiurnasDobradas);
    linha(q.NoturnasDobradas, edHENoturnasDobradas, edHENoturnasDobradas2, edVrHENoturnasDobradas,
          edVrDSRHENoturnasDobradas, edTTHENoturnasDobradas);
    mostra(edTotalGeral, q.TotalGeral);
    mostra(edHorasAtraso, q.HorasAtraso);
    mostra(edTotalAtraso, q.TotalAtraso);
    mostra(edSalarioHora, prvCartao->prvSalarioHora);
}

void TfApurarHoraExtraNormal::grdData2DrawColumnCell(const QModelIndex& indice, TCanvasCelula& canvas)
{
    const auto* modelo = qobject_cast<const ModeloDataSet*>(indice.model());
    TDataSet* d = modelo ? modelo->DataSet() : nullptr;
    if (!d || indice.row() < 0 || indice.row() >= d->RecordCount()) return;
    auto valor = [d, &indice](const char* nome) {
        return d->ValorEm(indice.row(), d->FieldByName(QLatin1String(nome))->Index()).toString();
    };
    const TCoresDia c = prvCartao->CoresApuracao(valor("OCORRENCIA"), valor("SITUACAO"));
    if (c.Fundo.isValid()) canvas.Brush = c.Fundo;
    if (c.Fonte.isValid()) canvas.FontColor = c.Fonte;
}

// ---------------------------------------------------------------- saving and posting

namespace {
bool ConfirmaOperacao() { return Confirma(QStringLiteral("Confirma a operação?"), QStringLiteral("Yes")); }
} // namespace

void TfApurarHoraExtraNormal::btnGravarApuracaoClick()
{
    if (prvCartao->cdsData->IsEmpty() || !ConfirmaOperacao()) return;
    LePercentuais();
    QString r;
    const bool ok = Executa([&] { r = prvCartao->GravaApuracao(edMatricula->text(), edMes->value(), edAno->value()); });
    ApuraDiasMes();
    MostraApuracao();
    if (ok) ExibeResultado(r);
}

void TfApurarHoraExtraNormal::btnExcluirApuracaoClick()
{
    if (prvCartao->cdsData->IsEmpty() || !ConfirmaOperacao()) return;
    QString r;
    if (!Executa([&] { r = prvCartao->ExcluiApuracao(edMatricula->text(), edMes->value(), edAno->value()); }))
        return;
    for (QLineEdit* e : {edHorasPrevistas, edHorasRealizadas, edSaldoHoras})
        e->setText(FormatFloat(QStringLiteral("#,##0.00"), 0));
    ExibeResultado(r);
}

void TfApurarHoraExtraNormal::btnLancarHorasExtrasClick()
{
    if (prvCartao->cdsData2->IsEmpty() || !ConfirmaOperacao()) return;
    QString r;
    if (Executa([&] {
            r = prvCartao->LancaHorasExtras(edMatricula->text(), edMes->value(), edAno->value(),
                                            chkOJ394->isChecked());
        }))
        ExibeResultado(r);
}

void TfApurarHoraExtraNormal::btnExcluirHorasExtrasClick()
{
    if (!ConfirmaOperacao()) return;
    QString r;
    if (Executa([&] { r = prvCartao->ExcluiHorasExtras(edMatricula->text(), edMes->value(), edAno->value()); }))
        ExibeResultado(r);
}

void TfApurarHoraExtraNormal::btnLancarHorasAtrasoClick()
{
    if (prvCartao->HorasAtrasoRegistro() <= 0) {
        ExibeMensagem(QStringLiteral("Sem horas de atraso para processar!"));
        return;
    }
    if (!ConfirmaOperacao()) return;
    QString r;
    if (Executa([&] { r = prvCartao->LancaAtraso(edMatricula->text(), edMes->value(), edAno->value()); }))
        ExibeResultado(r);
}

void TfApurarHoraExtraNormal::btnExcluirHorasAtrasoClick()
{
    if (!ConfirmaOperacao()) return;
    QString r;
    if (Executa([&] { r = prvCartao->ExcluiAtraso(edMatricula->text(), edMes->value(), edAno->value()); }))
        ExibeResultado(r);
}

void TfApurarHoraExtraNormal::btnPlanilhaClick()
{
    const QString nome = edNoEmpregado->text().trimmed();
    if (prvCartao->cdsData->IsEmpty() || nome.isEmpty()) return;
    QString pasta = PreferenciaWorkFolder();
    if (!pasta.endsWith(u'/')) pasta += u'/';
    const QString caminho = pasta + NomePlanilhaPonto(edAno->value(), edMes->value(), nome);
    const QList<TDiaPonto> dias = DiasGradePonto(*prvCartao->cdsData);
    prvCartao->cdsData->First();
    MontaPlanilhaPonto(dias, edAno->value(), edMes->value(), nome).Grava(caminho);
    plat::seam().AbreDocumento(caminho);
}
