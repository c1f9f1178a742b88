#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "core/base/arquivos.h"
#include "timekeeping/cartao/cartaopontonormal.h"
#include "timekeeping/cartao/gradeponto.h"
#include "timekeeping/cartao/gradeapuracao.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "core/dados/dataset.h"
#include "core/base/dialogos.h"
#include "core/dados/fbcliente.h"
#include "core/dados/modelodataset.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <QCheckBox>
#include <array>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include "timekeeping/cartao/planilhaponto.h"
#include "core/base/global.h"
#include "core/dac/arquivoempregado.h"
#include <QToolButton>
#include <QVBoxLayout>

namespace {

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

} // namespace

TfApurarHoraExtraNormal::TfApurarHoraExtraNormal(QWidget* dono) : TfCartaoPonto(dono)
{
    setObjectName(QStringLiteral("fApurarHoraExtraNormal"));
    HelpContext = 290;

    tabApuracao = new QWidget(RzPageControl);
    tabApuracao->setObjectName(QStringLiteral("tabApuracao"));
    RzPageControl->addTab(tabApuracao, QStringLiteral("Apuração"));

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
    layRegistro->insertLayout(0, totais);
    btnBancoHoras = AdicionaBotaoBarra(barraRegistro, QStringLiteral("btnBancoHoras"), QStringLiteral("Banco Horas"), 5);
    LigaBotao(btnBancoHoras, [this] { btnBancoHorasClick(); });
    AdicionaBotoesRegistro();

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
    LigaBotao(btnLancarHorasExtras, [this] { btnLancarHorasExtrasClick(); });
    LigaBotao(btnExcluirHorasExtras, [this] { btnExcluirHorasExtrasClick(); });
    LigaBotao(btnApurarHorasExtras, [this] { btnApurarHorasExtrasClick(); });
    apuracao->addWidget(barraApuracao);

    auto* topo = new QHBoxLayout;
    // The board: four kinds by Qtd 1, Qtd 2, Valor, DSR and Total, then the single boxes.
    auto* grpQuadro = new QGroupBox(QStringLiteral("Quadro de Apuração"), tabApuracao);
    grpQuadro->setObjectName(QStringLiteral("grpQuadro"));
    auto* quadro = new QGridLayout(grpQuadro);
    // Rows close together: the board and the day panel share the window's height.
    quadro->setVerticalSpacing(2);
    quadro->setContentsMargins(6, 4, 6, 4);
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
    edHorasBanco = valor("edHorasBanco");
    quadro->addWidget(new QLabel(QStringLiteral("Salário-hora"), grpQuadro), linha, 0);
    quadro->addWidget(edSalarioHora, linha, 1);
    // The totals above are what is paid; these hours go to the bank instead.
    quadro->addWidget(new QLabel(QStringLiteral("Banco de horas"), grpQuadro), linha, 2, Qt::AlignRight);
    quadro->addWidget(edHorasBanco, linha, 3);
    quadro->addWidget(new QLabel(QStringLiteral("Total Geral"), grpQuadro), linha, 4);
    quadro->addWidget(edTotalGeral, linha, 5);
    ++linha;
    quadro->addWidget(new QLabel(QStringLiteral("Horas atraso"), grpQuadro), linha, 0);
    quadro->addWidget(edHorasAtraso, linha, 1);
    quadro->addWidget(new QLabel(QStringLiteral("Total atraso"), grpQuadro), linha, 4);
    quadro->addWidget(edTotalAtraso, linha, 5);
    quadro->setRowStretch(linha + 1, 1);
    topo->addWidget(grpQuadro, 1);

    auto* grpInformacoes = new QGroupBox(QStringLiteral("Informações Gerais"), tabApuracao);
    grpInformacoes->setObjectName(QStringLiteral("grpInformacoes"));
    auto* informacoes = new QVBoxLayout(grpInformacoes);
    informacoes->setSpacing(2);
    informacoes->setContentsMargins(4, 2, 4, 4);
    auto* grpPercentuais = new QGroupBox(QStringLiteral("Percentuais aplicáveis"), grpInformacoes);
    grpPercentuais->setObjectName(QStringLiteral("grpPercentuais"));
    auto* percentuais = new QGridLayout(grpPercentuais);
    percentuais->setVerticalSpacing(2);
    percentuais->setContentsMargins(6, 2, 6, 4);
    edPercHoraNormal = EditPercentual(grpPercentuais, "edPercHoraNormal");
    edPercHoraDobrada = EditPercentual(grpPercentuais, "edPercHoraDobrada");
    edPercHoraNoturna = EditPercentual(grpPercentuais, "edPercHoraNoturna");
    // Each percentage named by its label when it refuses a text.
    const auto percentual = [&](const QString& texto, TbsEdit* e, int linha) {
        auto* l = new QLabel(texto, grpPercentuais);
        l->setBuddy(e);
        percentuais->addWidget(l, linha, 0);
        percentuais->addWidget(e, linha, 1);
    };
    percentual(QStringLiteral("Hora normal"), edPercHoraNormal, 0);
    percentual(QStringLiteral("Hora dobrada"), edPercHoraDobrada, 1);
    percentual(QStringLiteral("Hora noturna"), edPercHoraNoturna, 2);
    informacoes->addWidget(grpPercentuais);
    auto* grpResumo = new QGroupBox(QStringLiteral("Resumo dos dias do mês"), grpInformacoes);
    grpResumo->setObjectName(QStringLiteral("grpResumo"));
    auto* resumo = new QGridLayout(grpResumo);
    resumo->setVerticalSpacing(2);
    resumo->setContentsMargins(6, 2, 6, 4);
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
    TfCartaoPonto::FormCreate();
    setWindowTitle(QStringLiteral("Apurar Hora Extra (Escala Normal)"));
    dsData2 = new TDataSource(this);
    dsData2->setObjectName(QStringLiteral("dsData2"));
    dsData2->SetDataSet(prvCartao->cdsData2);
    dsData2->LigaGrade(grdData2);
    if (auto* modelo = qobject_cast<ModeloDataSet*>(grdData2->model())) {
        QHeaderView* h = grdData2->horizontalHeader();
        int posicao = 0;
        for (const QString& campo : CamposVisiveisGradeApuracao()) {
            const int c = modelo->ColunaDoCampo(campo);
            if (c < 0) continue;
            h->moveSection(h->visualIndex(c), posicao++);
        }
    }
    prvCartao->LimpaQuadroApuracao();
    MostraApuracao();
    DefinePercentuaisPadrao();
}

TCartaoPontoNormal* TfApurarHoraExtraNormal::CriaCartao(TfDAC& dac) { return new TCartaoPontoNormal(dac, this); }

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

// ---------------------------------------------------------------- the month

void TfApurarHoraExtraNormal::CarregaMesEscolhido()
{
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

void TfApurarHoraExtraNormal::btnBancoHorasClick()
{
    const QString mensagem = prvCartao->AlternaBancoHorasDiaAtual();
    if (!mensagem.isEmpty()) {
        ExibeMensagem(QStringLiteral("%s"), {mensagem});
        return;
    }
    // The flag is kept by "Gravar Apuração", like a typed day.
    if (!prvCartao->cdsData->IsEmpty()) MarcaDigitacao();
    CalculaTotaisRegistro();
}

void TfApurarHoraExtraNormal::ZeraTotaisRegistro()
{
    for (QLineEdit* e : {edHorasPrevistas, edHorasRealizadas, edSaldoHoras})
        e->setText(FormatFloat(QStringLiteral("#,##0.00"), 0));
    // The board shows the apuração of the month the grid holds, or nothing.
    MostraApuracao();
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
    mostra(edHorasBanco, q.HorasBanco);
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

QString TfApurarHoraExtraNormal::GravaMesMostrado(const QString& matricula, int mes, int ano)
{
    LePercentuais();
    const QString r = prvCartao->GravaApuracao(matricula, mes, ano);
    DigitacaoGravada();
    return r;
}

void TfApurarHoraExtraNormal::btnGravarApuracaoClick()
{
    if (prvCartao->cdsData->IsEmpty() || !ConfirmaOperacao()) return;
    QString r;
    const bool ok = Executa([&] { r = GravaMesMostrado(edMatricula->text(), edMes->value(), edAno->value()); });
    ApuraDiasMes();
    MostraApuracao();
    if (!ok) return;
    ExibeResultado(r);
    AvisaMesProcessado(edMatricula->text(), edMes->value(), edAno->value());
}

void TfApurarHoraExtraNormal::btnExcluirApuracaoClick()
{
    if (prvCartao->cdsData->IsEmpty() || !ConfirmaOperacao()) return;
    QString r;
    if (!Executa([&] { r = prvCartao->ExcluiApuracao(edMatricula->text(), edMes->value(), edAno->value()); }))
        return;
    DigitacaoGravada();
    ZeraTotaisRegistro();
    ExibeResultado(r);
    AvisaMesProcessado(edMatricula->text(), edMes->value(), edAno->value(), TAlteracaoRegistro::Excluido);
}

void TfApurarHoraExtraNormal::btnLancarHorasExtrasClick()
{
    if (!prvCartao->TemLancamento()) return;
    // What is posted is what the card holds now, the typing not yet saved included:
    // the question names it, and the card is saved with it, so that posted hours
    // never stand for a card the database lacks.
    LePercentuais();
    if (!Executa([this] { prvCartao->ApuraHorasExtras(); })) return;
    MostraApuracao();
    const bool gravar = DigitacaoPendente();
    const QString pergunta =
        QStringLiteral("Lançar para a folha de %1/%2 as horas extras apuradas no cartão de %3, no total de R$ %4%5?")
            .arg(edMes->value(), 2, 10, QChar(u'0'))
            .arg(edAno->value())
            .arg(edNoEmpregado->text().trimmed(), FormatFloat(QStringLiteral("#,##0.00"), prvCartao->Quadro.TotalGeral),
                 prvCartao->LancadoAlemDasHorasExtras()) +
        (gravar ? QStringLiteral(" O cartão, com o que foi digitado, será gravado antes.") : QString()) +
        QStringLiteral(" As horas lançadas ficam na folha até serem excluídas em \"Excluir Horas Extras\".");
    if (!Confirma(pergunta, QStringLiteral("Yes"))) return;
    if (gravar && !GravaDigitacao()) return;
    QString r;
    if (Executa([&] {
            r = prvCartao->LancaHorasExtras(edMatricula->text(), edMes->value(), edAno->value(),
                                            chkOJ394->isChecked());
        })) {
        MostraApuracao();
        ExibeResultado(r);
        AvisaMesProcessado(edMatricula->text(), edMes->value(), edAno->value());
    }
}

void TfApurarHoraExtraNormal::btnExcluirHorasExtrasClick()
{
    if (!ConfirmaOperacao()) return;
    QString r;
    if (!Executa([&] { r = prvCartao->ExcluiHorasExtras(edMatricula->text(), edMes->value(), edAno->value()); }))
        return;
    ExibeResultado(r);
    AvisaMesProcessado(edMatricula->text(), edMes->value(), edAno->value(), TAlteracaoRegistro::Excluido);
}

void TfApurarHoraExtraNormal::btnLancarHorasAtrasoClick()
{
    if (prvCartao->HorasAtrasoRegistro() <= 0) {
        ExibeMensagem(QStringLiteral("Sem horas de atraso para processar!"));
        return;
    }
    if (!ConfirmaOperacao()) return;
    QString r;
    if (Executa([&] { r = prvCartao->LancaAtraso(edMatricula->text(), edMes->value(), edAno->value()); })) {
        MostraApuracao();
        ExibeResultado(r);
        AvisaMesProcessado(edMatricula->text(), edMes->value(), edAno->value());
    }
}

void TfApurarHoraExtraNormal::btnExcluirHorasAtrasoClick()
{
    if (!ConfirmaOperacao()) return;
    QString r;
    if (!Executa([&] { r = prvCartao->ExcluiAtraso(edMatricula->text(), edMes->value(), edAno->value()); }))
        return;
    ExibeResultado(r);
    AvisaMesProcessado(edMatricula->text(), edMes->value(), edAno->value(), TAlteracaoRegistro::Excluido);
}

void TfApurarHoraExtraNormal::btnPlanilhaClick()
{
    const QString nome = edNoEmpregado->text().trimmed();
    if (prvCartao->cdsData->IsEmpty() || nome.isEmpty()) return;
    const QString arquivo = NomeArquivoEmpregado(*fdm, edMatricula->text(), nome);
    const QString caminho = RecuperaPastaWork() + NomePlanilhaPonto(edAno->value(), edMes->value(), arquivo);
    // The overtime as the month pays and banks it, as the Apuração tab shows it.
    QList<TDiaPlanilha> dias;
    if (!Executa([&] { dias = prvCartao->DiasPlanilha(); })) return;
    prvCartao->cdsData->First();
    MontaPlanilhaPonto(dias, edAno->value(), edMes->value(), nome).Grava(caminho);
    AbreArquivoGravado(caminho, QStringLiteral("Planilha gravada"));
}
