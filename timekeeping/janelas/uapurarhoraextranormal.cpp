#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/cartao/gradeponto.h"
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
#include "core/modelodataset.h"
#include "core/numeros.h"
#include "core/udac.h"
#include <QApplication>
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
    rodape->addStretch();
    rodape->addWidget(barraRegistro);
    registro->addLayout(rodape);

    auto* apuracao = new QVBoxLayout(tabApuracao);
    auto* grpPercentuais = new QGroupBox(QStringLiteral("Percentuais aplicáveis"), tabApuracao);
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
    apuracao->addWidget(grpPercentuais);
    apuracao->addStretch();
}

// ---------------------------------------------------------------- life cycle

void TfApurarHoraExtraNormal::FormCreate()
{
    TfzFormBar::FormCreate();
    btnPlanilha = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnPlanilha"), QStringLiteral("Planilha"), 11);
    connect(btnPlanilha, &QToolButton::clicked, this, [this] { btnPlanilhaClick(); });
    setWindowTitle(QStringLiteral("Apurar Hora Extra (Escala Normal)"));
    fdm = new TfDAC(this);
    prvCartao = new TCartaoPontoNormal(*fdm, this);
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));
    dsData->SetDataSet(prvCartao->cdsData);
    dsData->LigaGrade(grdData);
    OrdenaColunas();
    auto navega = [this](void (TDataSet::*passo)()) {
        if (!prvCartao->cdsData->IsEmpty()) (prvCartao->cdsData->*passo)();
    };
    connect(btnPrimeiro, &QToolButton::clicked, this, [navega] { navega(&TDataSet::First); });
    connect(btnAnterior, &QToolButton::clicked, this, [navega] { navega(&TDataSet::Prior); });
    connect(btnProximo, &QToolButton::clicked, this, [navega] { navega(&TDataSet::Next); });
    connect(btnUltimo, &QToolButton::clicked, this, [navega] { navega(&TDataSet::Last); });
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
    auto* modelo = qobject_cast<ModeloDataSet*>(grdData->model());
    if (!modelo) return;
    QHeaderView* h = grdData->horizontalHeader();
    int posicao = 0;
    for (const QString& campo : CamposVisiveisGradePonto()) {
        const int c = modelo->ColunaDoCampo(campo);
        if (c < 0) continue;
        h->moveSection(h->visualIndex(c), posicao++);
    }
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
            auto* jornada = TfzForm::Cria<TfRegistrarJornada>(static_cast<QWidget*>(nullptr));
            jornada->edMatricula->setText(edMatricula->text().trimmed());
            jornada->edNome->setText(v.Nome);
            try {
                ExibeModal(jornada);
            } catch (...) {
                delete jornada;
                throw;
            }
            delete jornada;
            edMatricula->setFocus();
        } else {
            prvJornadaRegistrada = false;
            LimpaEmpregado();
        }
    }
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
    prvCartao->CarregaMes(edMatricula->text(), edMes->value(), edAno->value());
    MostraPercentuais();
    CalculaTotaisRegistro();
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
