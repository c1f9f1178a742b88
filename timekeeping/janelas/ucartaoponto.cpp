#include "timekeeping/janelas/ucartaoponto.h"
#include "shell/controles/bsspinedit.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/cartao/gradeponto.h"
#include "registers/janelas/avisopagamentos.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/tabelas/uregistrarjornada.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/principal/registrojanelas.h"
#include "core/dados/dataset.h"
#include "core/base/dialogos.h"
#include "core/dados/modelodataset.h"
#include "core/dac/udac.h"
#include "platform/seam.h"
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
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

} // namespace

TbsEdit* TfCartaoPonto::EditHoraPrevista(QWidget* pai, const char* nome)
{
    TbsEdit* e = EditHora(pai, nome);
    e->setMaxLength(5);
    e->setEnabled(false);
    // Not typed, but read: dark figures on the silver of the plan, where the
    // colours of a disabled box would be grey on grey.
    e->setStyleSheet(QStringLiteral("background-color: #C0C0C0; color: #000000;"));
    return e;
}

QLineEdit* TfCartaoPonto::EditLeitura(QWidget* pai, const char* nome, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMaximumWidth(largura);
    return e;
}

namespace {

QToolButton* BotaoNavegador(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TfCartaoPonto::TfCartaoPonto(QWidget* dono) : TfzFormBar(dono)
{
    FormStyle = fsMDIChild;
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
    edMes = new TbsSpinEdit(Corpo);
    edMes->setObjectName(QStringLiteral("edMes"));
    edMes->setRange(1, 12);
    DefineHint(edMes, QStringLiteral("Mês;Obrigatório"));
    edAno = new TbsSpinEdit(Corpo);
    edAno->setObjectName(QStringLiteral("edAno"));
    edAno->setRange(1000, 9999);
    DefineHint(edAno, QStringLiteral("Ano;Obrigatório"));
    // A year the box refused keeps the focus there (the change is reported as from
    // the box to itself): it was not left, and its exit does not run.
    prvSaidaAno = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antigo, QWidget* novo) {
        if (antigo == edAno && novo && novo != edAno && isAncestorOf(novo)) edAnoExit();
    });
    // A typed month or year counts when it is finished (Enter, Tab, leaving the
    // box, a click elsewhere, or the year typed after the month): "1" may be the
    // start of "12", and "1000" of "10000". The arrows count at once.
    for (QSpinBox* s : {edMes, edAno}) connect(s, &QSpinBox::valueChanged, this, [this] { MesInformado(); });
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
    edEntNor1 = EditHoraPrevista(pnlJornada, "edEntNor1");
    edSaiNor1 = EditHoraPrevista(pnlJornada, "edSaiNor1");
    edEntNor2 = EditHoraPrevista(pnlJornada, "edEntNor2");
    edSaiNor2 = EditHoraPrevista(pnlJornada, "edSaiNor2");
    edEntReg1 = EditHora(pnlJornada, "edEntReg1");
    edSaiReg1 = EditHora(pnlJornada, "edSaiReg1");
    edEntReg2 = EditHora(pnlJornada, "edEntReg2");
    edSaiReg2 = EditHora(pnlJornada, "edSaiReg2");
    dia->addWidget(new QLabel(QStringLiteral("Prevista >>"), pnlJornada), 2, 0);
    dia->addWidget(new QLabel(QStringLiteral("Registrada >>"), pnlJornada), 3, 0);
    int coluna = 1;
    for (TbsEdit* e : {edEntNor1, edSaiNor1, edEntNor2, edSaiNor2}) dia->addWidget(e, 2, coluna++);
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
    RzPageControl->addTab(tabRegistro, QStringLiteral("Registro"));
    corpo->addWidget(RzPageControl, 1);

    layRegistro = new QVBoxLayout(tabRegistro);
    auto* dica = new QLabel(QStringLiteral("Dê um duplo clique na linha para editá-la"), tabRegistro);
    dica->setObjectName(QStringLiteral("lbDica"));
    layRegistro->addWidget(dica);

    grdData = new TbzDBGrid(tabRegistro);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetReadOnly(true);
    grdData->SetAllowSort(false);
    grdData->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData->setSelectionMode(QAbstractItemView::SingleSelection);
    grdData->OnDrawColumnCell = [this](TbzDBGrid*, const QRect&, const QModelIndex& i, TCanvasCelula& c,
                                       QStyle::State) { grdDataDrawColumnCell(i, c); };
    connect(grdData, &QTableView::doubleClicked, this, [this] { grdDataDblClick(); });
    layRegistro->addWidget(grdData, 1);

    auto* rodape = new QHBoxLayout;
    btnPrimeiro = BotaoNavegador(tabRegistro, "btnPrimeiro", QStringLiteral("|<"));
    btnAnterior = BotaoNavegador(tabRegistro, "btnAnterior", QStringLiteral("<"));
    btnProximo = BotaoNavegador(tabRegistro, "btnProximo", QStringLiteral(">"));
    btnUltimo = BotaoNavegador(tabRegistro, "btnUltimo", QStringLiteral(">|"));
    for (QToolButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo}) rodape->addWidget(b);
    rodape->addStretch();
    layRegistro->addLayout(rodape);
    barraRegistro = new QToolBar(tabRegistro);
    barraRegistro->setObjectName(QStringLiteral("tbRegistro"));
    barraRegistro->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // On a row of its own: five captioned buttons do not fit beside the navigator
    // in the window's width.
    layRegistro->addWidget(barraRegistro);
}

TfCartaoPonto::~TfCartaoPonto()
{
    // Focus moves while the children go; the derived window is gone by then.
    disconnect(prvSaidaAno);
    prvIgnoraSaida = true;
}

void TfCartaoPonto::AdicionaBotoesRegistro()
{
    btnGravarApuracao =
        AdicionaBotaoBarra(barraRegistro, QStringLiteral("btnGravarApuracao"), QStringLiteral("Gravar Apuração"), 5);
    btnExcluirApuracao =
        AdicionaBotaoBarra(barraRegistro, QStringLiteral("btnExcluirApuracao"), QStringLiteral("Excluir Apuração"), 4);
    btnLancarHorasAtraso =
        AdicionaBotaoBarra(barraRegistro, QStringLiteral("btnLancarHorasAtraso"), QStringLiteral("Lançar Atraso"), 2);
    btnExcluirHorasAtraso =
        AdicionaBotaoBarra(barraRegistro, QStringLiteral("btnExcluirHorasAtraso"), QStringLiteral("Excluir Atraso"), 4);
    LigaBotao(btnGravarApuracao, [this] { btnGravarApuracaoClick(); });
    LigaBotao(btnExcluirApuracao, [this] { btnExcluirApuracaoClick(); });
    LigaBotao(btnLancarHorasAtraso, [this] { btnLancarHorasAtrasoClick(); });
    LigaBotao(btnExcluirHorasAtraso, [this] { btnExcluirHorasAtrasoClick(); });
}

void TfCartaoPonto::LigaBotao(QToolButton* botao, std::function<void()> acao)
{
    connect(botao, &QToolButton::clicked, this, [this, botao, acao = std::move(acao)] {
        if (SaiDoControle(botao)) acao();
    });
}

bool TfCartaoPonto::SaiDoControle(QWidget* botao)
{
    // A tool button takes no focus from a click: the field typed in would keep it,
    // unread, while the button acted on the month of the employee shown before.
    QWidget* campo = QApplication::focusWidget();
    if (campo && campo != botao && isAncestorOf(campo)) {
        prvSaidaRecusada = false;
        const QPointer<QWidget> vivo(botao);
        // The focus goes where the click is; a button out of sight (in the overflow
        // of its bar, on the tab not shown) cannot take it, and the body does.
        QWidget* destino = botao->isVisible() && botao->window() == window() ? botao : Corpo;
        destino->setFocus(Qt::MouseFocusReason);
        // An exit that refused took the focus back to its field.
        if (!vivo || QApplication::focusWidget() != destino || prvSaidaRecusada) return false;
    }
    if (edMatricula->text().trimmed().isEmpty()) {
        DataValidate(edMatricula);
        return false;
    }
    // A number set without its exit (by the program) is taken as leaving it would.
    if (!CabecalhoNoMesMostrado()) {
        prvSaidaRecusada = false;
        if (edMatricula->text().trimmed() != prvMatriculaAceita) edMatriculaExit();
        else MesInformado();
        if (prvSaidaRecusada || !CabecalhoNoMesMostrado()) return false;
    }
    return true;
}

bool TfCartaoPonto::CabecalhoNoMesMostrado() const
{
    const QString matricula = edMatricula->text().trimmed();
    return !matricula.isEmpty() && matricula == prvMatriculaAceita && matricula == prvMatriculaMostrada &&
           edMes->value() == prvMesMostrado && edAno->value() == prvAnoMostrado;
}

// ---------------------------------------------------------------- life cycle

void TfCartaoPonto::FormCreate()
{
    TfzFormBar::FormCreate();
    btnPlanilha = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnPlanilha"), QStringLiteral("Planilha"), 11);
    LigaBotao(btnPlanilha, [this] { btnPlanilhaClick(); });
    fdm = new TfDAC(this);
    prvCartao = CriaCartao(*fdm);
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));
    dsData->SetDataSet(prvCartao->cdsData);
    dsData->LigaGrade(grdData);
    if (auto* modelo = qobject_cast<ModeloDataSet*>(grdData->model())) {
        QHeaderView* h = grdData->horizontalHeader();
        int posicao = 0;
        for (const QString& campo : CamposVisiveisGradePonto()) {
            const int c = modelo->ColunaDoCampo(campo);
            if (c < 0) continue;
            h->moveSection(h->visualIndex(c), posicao++);
        }
    }
    auto navega = [this](void (TDataSet::*passo)()) {
        if (!prvCartao->cdsData->IsEmpty()) (prvCartao->cdsData->*passo)();
    };
    connect(btnPrimeiro, &QToolButton::clicked, this, [navega] { navega(&TDataSet::First); });
    connect(btnAnterior, &QToolButton::clicked, this, [navega] { navega(&TDataSet::Prior); });
    connect(btnProximo, &QToolButton::clicked, this, [navega] { navega(&TDataSet::Next); });
    connect(btnUltimo, &QToolButton::clicked, this, [navega] { navega(&TDataSet::Last); });
    FechaDia();
}

void TfCartaoPonto::FormShow()
{
    TfzFormBar::FormShow();
    // A designed or stored size smaller than the controls need would squash them
    // (an MDI frame takes it as it is): the window grows to what they need.
    QWidget* alvo = SubJanela() ? static_cast<QWidget*>(SubJanela()) : this;
    if (!alvo->isMaximized()) alvo->resize(alvo->size().expandedTo(alvo->minimumSizeHint()));
    RzPageControl->setCurrentWidget(tabRegistro);
    int mes = 0, ano = 0;
    MesAnteriorPonto(Date(), mes, ano);
    edAno->setValue(ano);
    edMes->setValue(mes);
}

// ---------------------------------------------------------------- employee and month

void TfCartaoPonto::LimpaEmpregado()
{
    prvSaidaRecusada = true;
    edMatricula->clear();
    edMatricula->setFocus();
}

void TfCartaoPonto::edMatriculaButtonClick()
{
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregado>());
    if (r.Escolheu()) edMatricula->setText(r.Chave);
    if (r.LastKey == 27) return;
    edMatriculaExit();
    prvIgnoraSaida = true;
    edMatricula->FocaProximo();
    prvIgnoraSaida = false;
}

bool TfCartaoPonto::FormCloseQuery()
{
    if (!TfzFormBar::FormCloseQuery()) return false;
    return LiberaMesMostrado();
}

void TfCartaoPonto::edMatriculaExit()
{
    using S = TCartaoPontoNormal::TSituacaoEmpregado;
    const QString digitada = edMatricula->text().trimmed();
    // Asked before the checks: the month shown is saved with its own employee's
    // settings.
    if (!digitada.isEmpty() && digitada != prvMatriculaMostrada && !LiberaMesMostrado()) {
        prvSaidaRecusada = true;
        edMatricula->setText(prvMatriculaMostrada);
        return;
    }
    prvJornadaRegistrada = true;
    prvMatriculaAceita.clear();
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
            prvSaidaRecusada = true;
            AbreRegistroJornada(v.Nome);
            edMatricula->setFocus();
        } else {
            prvJornadaRegistrada = false;
            LimpaEmpregado();
        }
        return;
    }
    prvMatriculaAceita = edMatricula->text().trimmed();
    MesInformado();
}

void TfCartaoPonto::AbreRegistroJornada(const QString& nome)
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

void TfCartaoPonto::CarregaMesCartao() { prvCartao->CarregaMes(edMatricula->text(), edMes->value(), edAno->value()); }

void TfCartaoPonto::edAnoExit() { InformaMes(true); }

void TfCartaoPonto::MesInformado() { InformaMes(false); }

QString TfCartaoPonto::ChaveMes() const
{
    return edMatricula->text().trimmed() + u'|' + QString::number(edMes->value()) + u'|' +
           QString::number(edAno->value());
}

bool TfCartaoPonto::LeCabecalho()
{
    const int mes = edMes->value(), ano = edAno->value();
    // Changed, the boxes report it (MesInformado); a number beyond a box's limits
    // is refused there.
    for (QSpinBox* s : {edMes, edAno}) static_cast<TbsSpinEdit*>(s)->ConfirmaDigitado();
    return edMes->value() != mes || edAno->value() != ano;
}

void TfCartaoPonto::InformaMes(bool saidaAno)
{
    if (!prvCartao || !prvJornadaRegistrada || LeCabecalho()) return;
    const QString matricula = edMatricula->text().trimmed();
    if (saidaAno && matricula.isEmpty()) {
        edNoEmpregado->clear();
        edMatricula->setFocus();
        return;
    }
    if (!saidaAno && (matricula.isEmpty() || matricula != prvMatriculaAceita)) return;
    // Passing through a box unchanged keeps the days typed.
    const bool mesmoMes = ChaveMes() == prvChaveMes && !prvCartao->cdsData->IsEmpty();
    if (mesmoMes && (!saidaAno || DigitacaoPendente())) return;
    const TVerificacaoMes v = VerificaMesPonto(edMes->value(), edAno->value());
    if (!v.Mensagem.isEmpty()) {
        // The grid keeps its month, and the header names it again: the days of
        // one month are never saved or posted under another.
        ExibeMensagem(QStringLiteral("%s"), {v.Mensagem});
        VoltaAoMesMostrado();
        (v.FocoNoAno ? static_cast<QWidget*>(edAno) : edMes)->setFocus();
        return;
    }
    if (saidaAno && (!DataValidate(edMatricula) || !DataValidate(edMes) || !DataValidate(edAno))) return;
    if (!mesmoMes && !LiberaMesMostrado()) {
        VoltaAoMesMostrado();
        return;
    }
    prvCargaAutomatica = !saidaAno;
    try {
        CarregaMes();
    } catch (...) {
        prvCargaAutomatica = false;
        throw;
    }
    prvCargaAutomatica = false;
}

void TfCartaoPonto::CarregaMes()
{
    FechaDia();
    prvChaveMes.clear();
    prvDigitacaoPendente = false;
    CarregaMesEscolhido();
    prvChaveMes = ChaveMes();
    prvMatriculaMostrada = edMatricula->text().trimmed();
    prvMesMostrado = edMes->value();
    prvAnoMostrado = edAno->value();
}

void TfCartaoPonto::VoltaAoMesMostrado()
{
    // A click that took the number typed in the box goes no further.
    prvSaidaRecusada = true;
    for (QSpinBox* s : {edMes, edAno}) static_cast<TbsSpinEdit*>(s)->RecusaDigitado();
    if (prvMesMostrado == 0) return;
    const QSignalBlocker mes(edMes), ano(edAno);
    edMes->setValue(prvMesMostrado);
    edAno->setValue(prvAnoMostrado);
}

bool TfCartaoPonto::DigitacaoPendente() const
{
    if (!prvCartao || prvCartao->cdsData->IsEmpty()) return false;
    return prvDigitacaoPendente || DiaAbertoAlterado();
}

bool TfCartaoPonto::DiaAbertoAlterado() const
{
    if (!btnRegistrar->isEnabled()) return false;
    return QStringList{edEntReg1->text(), edSaiReg1->text(), edEntReg2->text(), edSaiReg2->text()} != prvDiaAberto;
}

bool TfCartaoPonto::GravaDigitacao(QString* mensagem)
{
    // The day open goes into the month before it is saved.
    if (DiaAbertoAlterado()) btnRegistrarClick();
    QString r;
    if (!Executa([&] { r = GravaMesMostrado(prvMatriculaMostrada, prvMesMostrado, prvAnoMostrado); })) return false;
    if (mensagem) *mensagem = r;
    return true;
}

bool TfCartaoPonto::LiberaMesMostrado()
{
    if (!DigitacaoPendente()) return true;
    const int r = PerguntaGravarAlteracoes();
    if (r == plat::mrCancel) return false;
    if (r == plat::mrYes) {
        QString mensagem;
        if (!GravaDigitacao(&mensagem)) return false;
        // Only what the save tells besides its success is shown: the switch goes on.
        if (mensagem != QStringLiteral("Operação concluída!")) ExibeResultado(mensagem);
        AvisaMesProcessado(prvMatriculaMostrada, prvMesMostrado, prvAnoMostrado);
    }
    prvDigitacaoPendente = false;
    FechaDia();
    return true;
}

// ---------------------------------------------------------------- one day

void TfCartaoPonto::grdDataDblClick()
{
    // A month typed in the header and not yet finished is loaded first: a day is
    // only opened in the month the header shows.
    if (LeCabecalho()) return;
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
    prvDiaAberto = QStringList{edEntReg1->text(), edSaiReg1->text(), edEntReg2->text(), edSaiReg2->text()};
    edEntReg1->setFocus();
}

void TfCartaoPonto::btnRegistrarClick()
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
    if (prvCartao->RegistraDia(matricula, data, p)) prvDigitacaoPendente = true;
    CalculaTotaisRegistro();
    prvCartao->cdsData->Locate(QStringLiteral("MATRICULA;DATA"), QVariantList{matricula, data});
    FechaDia();
}

void TfCartaoPonto::btnCancelarClick() { FechaDia(); }

void TfCartaoPonto::FechaDia()
{
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{edData, edDiaSemana, edOcorrencia, edEntReg1, edSaiReg1,
                                                          edEntReg2, edSaiReg2})
        e->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{edEntReg1, edSaiReg1, edEntReg2, edSaiReg2, btnRegistrar,
                                                      btnCancelar})
        w->setEnabled(false);
}

// ---------------------------------------------------------------- messages

void TfCartaoPonto::ExibeResultado(const QString& mensagem)
{
    if (!mensagem.isEmpty()) ExibeMensagem(QStringLiteral("%s"), {mensagem});
}

void TfCartaoPonto::AvisaMesProcessado(const QString& matricula, int mes, int ano, TAlteracaoRegistro alteracao)
{
    TDateTime inicio = 0;
    if (TryEncodeDate(ano, mes, 1, inicio))
        AvisaPagamentosProcessados(*fdm, matricula.trimmed(), inicio, inicio, false, alteracao);
}

bool TfCartaoPonto::ConfirmaOperacao() { return Confirma(QStringLiteral("Confirma a operação?"), QStringLiteral("Yes")); }
