/*
 * Runs the window where terminations are entered, listed, previewed and processed. A registration
 * number loads the employee, and each choice of initiative, reason or notice type then reshapes
 * the fields that depend on it. Entry, preview and run share one calculation object: the list
 * button copies the entry through it into a dataset row, and preview and run load a row back into
 * it before they calculate. The flag prvCarregando silences the handlers while code fills the
 * controls, and prvSaida tells the exit handlers which way the focus went.
 */
#include "vacation_termination/rescisao/janelas/processarrescisao.h"
#include "shell/controles/bsspinedit.h"
#include "core/base/datas.h"
#include "core/base/dialogos.h"
#include "core/base/formata.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/calculo/calculosmensais.h"
#include "core/dac/udac.h"
#include "payroll/processamento/documentosprocessamento.h"
#include "platform/seam.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "registers/relatorios.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "vacation_termination/rescisao/calculorescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include "vacation_termination/rescisao/periodosferias.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>
#include <utility>

namespace {

const QString kPadrao = QStringLiteral("Default");
// Texts with %s are filled by ExibeMensagem from a list of arguments, those with %1 to %3 by
// QString::arg. Changing the marks of a text means changing the call that shows it.
const QString kNaoRegistrado = QStringLiteral("Empregado \"%s\" não registrado!");
const QString kAvisoAntesAdmissao = QStringLiteral("Data Início Aviso menor que Data Admissão! Verifique.");
const QString kRescisaoAntesAdmissao = QStringLiteral("Data Rescisão menor que Data Admissão! Verifique.");
const QString kPreviaIniciada = QStringLiteral("Visão prévia iniciada. Pode demorar um pouco. Aguarde!");
const QString kPreviaConcluida = QStringLiteral("Visão prévia concluída!");
const QString kPreviaVazia = QStringLiteral("Visão Prévia vazia!");
const QString kMotivoForaDaIniciativa =
    QStringLiteral("O motivo \"%s\" não pertence à iniciativa \"%s\"! Escolha o motivo de novo.");
const QString kAvisoForaDaIniciativa = QStringLiteral(
    "O motivo \"%s\" do aviso prévio registrado não pertence à iniciativa \"%s\"! Corrija o aviso prévio.");

const QString kSemAvisoTrabalhado =
    QStringLiteral("O motivo \"%1\" não tem aviso prévio trabalhado: o aviso prévio passou a \"Indenizado\".");
const QString kSemDataAviso =
    QStringLiteral("Sem data de início do aviso prévio, o aviso prévio passou a \"Indenizado\".");
const QString kAvisoSemData = QStringLiteral(
    "O aviso prévio \"Trabalhado\" corre da data de início do aviso, de que sai a data da rescisão: preencha o "
    "campo \"Data Aviso Prévio\", ou escolha o aviso prévio \"Indenizado\".");
const QString kAvisoRegistradoSemData = QStringLiteral(
    "O aviso prévio registrado é \"Trabalhado\" e não tem data de início, de que sai a data da rescisão! Corrija o "
    "aviso prévio.");
// %1 takes the end of the fixed term and %2 the notice date, in the order edDtAvisoPrevioExit
// passes them.
const QString kAvisoNoPrazo = QStringLiteral(
    "O contrato por prazo determinado só termina em %1, e antes do fim do prazo não há aviso prévio trabalhado: a "
    "rescisão passou a %2, a data informada para o aviso, com o aviso prévio \"Indenizado\".");

// OK is both the one button offered and the default, so there is no answer to hand back.
void Mensagem(const QString& texto)
{
    plat::seam().Mensagem({plat::TipoDialogo::Personalizado, {}, texto, plat::mbOK, plat::mbOK});
}

// What one choice changed of the others, said in one message.
void Diz(const QStringList& ditos)
{
    // An empty list shows nothing, so callers pass on whatever the Aplica methods return without
    // testing it. Several texts are parted by a blank line.
    if (!ditos.isEmpty()) Mensagem(ditos.join(QStringLiteral("\r\n\r\n")));
}

// Compared in upper case because a registered notice may bring the type in another case. A combo
// with nothing selected has an empty text and counts as not worked.
bool Trabalhado(const QComboBox* tipo) { return tipo->currentText().toUpper() == u"TRABALHADO"; }

// Zero stands for "no date", both for an empty text and for one that is not a date, so callers
// test the result with <= 0 or > 0 and need no exception handling.
TDateTime DataLida(const QString& texto)
{
    TDateTime d = 0;
    if (texto.trimmed().isEmpty() || !TryStrToDate(texto.trimmed(), d)) return 0;
    // The time of day is dropped so that two dates of the same day compare as equal.
    return std::trunc(d);
}

// The counterpart of DataLida: no date gives an empty text, which DataLida turns back into zero.
QString TextoData(TDateTime d) { return DiaInteiro(d) > 0 ? DateToStr(d) : QString(); }

// Selects a text even when the list lacks it, as a registered reason or type may: the text is
// added as a new item. An empty text that is not found leaves index -1, which AplicaMotivo later
// reads as "no type chosen". The search is case-sensitive, so "TRABALHADO" would be added beside
// "Trabalhado".
void PoeTexto(QComboBox* combo, const QString& texto)
{
    int i = combo->findText(texto);
    if (i < 0 && !texto.isEmpty()) {
        combo->addItem(texto);
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}

// The one-letter form in which the calculation object and the list columns hold the options.
QString SN(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); }

// The dates a notice paid in lieu (or a reason without notice, `com` naming it)
// empties, named for the user: empty when none was filled.
QString DatasApagadas(const QString& aviso, const QString& rescisao,
                      const QString& com = QStringLiteral("o aviso prévio \"Indenizado\""))
{
    QStringList datas;
    if (!aviso.trimmed().isEmpty()) datas << QStringLiteral("a data do aviso prévio (%1)").arg(aviso.trimmed());
    if (!rescisao.trimmed().isEmpty()) datas << QStringLiteral("a data da rescisão (%1)").arg(rescisao.trimmed());
    if (datas.isEmpty()) return {};
    // The verb agrees with the number of dates: one gives "foi apagada", two are joined by "e" and
    // give "foram apagadas".
    return QStringLiteral("Com %1, %2 %3: informe a data da rescisão.")
        .arg(com, datas.join(QStringLiteral(" e ")),
             datas.size() == 1 ? QStringLiteral("foi apagada") : QStringLiteral("foram apagadas"));
}

// What the notice of a row comes to, for the question before it is listed.
QString TextoAviso(const rescisao::TValoresAviso& v)
{
    const auto valor = [](double x) { return FormatFloat(QStringLiteral("#,##0.00"), x); };
    // The deduction is tested first, so a result with both amounts above zero would be told as the
    // employee's payment alone. With both at zero the last text applies.
    if (v.Empregado > 0)
        return QStringLiteral("O empregado pagará o aviso prévio de %1 dias: R$ %2 descontados na rescisão.")
            .arg(v.DiasMedias)
            .arg(valor(v.Empregado));
    if (v.Empregador > 0)
        return QStringLiteral("O aviso prévio de %1 dias será pago ao empregado%2: R$ %3.")
            .arg(v.DiasMedias)
            .arg(v.Metade ? QStringLiteral(" pela metade") : QString(), valor(v.Empregador));
    return QStringLiteral("Nenhum aviso prévio será pago ou descontado na rescisão.");
}

// Codes as CodigoMotivo gives them, for which the FGTS balance can be typed. AplicaMotivo and
// ConfirmaMotivoDoContrato both test this list, so a code added here changes the entry and the
// confirmation together.
const QStringList kMotivosSaldoFGTS = {"02", "03", "05", "06", "14", "17", "27", "33"};

// A listed row whose date falls before the admission (the admission changed in the
// register after the row was listed) ends no contract: the run leaves it out.
QString MotivoDataAntesAdmissao(const TCalculoRescisao& c)
{
    using T = TCalculoRescisao::TDataAntesAdmissao;
    const T antes = c.DataAntesAdmissao();
    // An empty text lets the row go on; ProcessaEmpregado takes any other text as the reason to
    // leave it out.
    if (antes == T::Nenhuma) return {};
    return QStringLiteral("data %1 (%2) anterior à admissão (%3)")
        .arg(antes == T::Aviso ? QStringLiteral("do aviso prévio") : QStringLiteral("da rescisão"),
             antes == T::Aviso ? c.prvDtAvisoPrevio : c.prvDtRescisao, c.prvDtAdmissao);
}

} // namespace

// The fields declared here carry one entry from the controls to the run. btnIncluirListaClick
// writes them, while RecuperaItemLista and grdListaDblClick read them back by the same names, so a
// new option has to be added in all four places.
TfProcessarRescisao::TfProcessarRescisao(QWidget* dono)
    : TfProcessamentoEntrada(DescricaoProcessamento(TTipoProcessamento::Rescisao), dono)
{
    TListaEmpregados& l = Lista();
    const auto campo = [&l](const char* nome, TFieldType tipo, int tamanho, const char* rotulo) {
        return l.AdicionaCampo(QLatin1String(nome), tipo, tamanho, QString::fromUtf8(rotulo));
    };
    campo("INICIATIVA", ftString, 10, "Iniciativa");
    campo("MOTIVO", ftString, 120, "Motivo");
    campo("TIPO", ftString, 10, "Tipo");
    campo("DT_AVISO", ftDate, 0, "Data Aviso");
    campo("DIAS_AVISO", ftSmallint, 0, "Dias Aviso");
    campo("DT_RESCISAO", ftDate, 0, "Data Rescisão");
    campo("SALDO_FGTS", ftFloat, 0, "Saldo FGTS");
    // These hold "S" or "N" in one character and use the field name as their label.
    for (const char* c : {"INDENIZAR_CONTRATO", "VALE_TRANSPORTE_SEM_FALTAS", "CALCULAR_ADICIONAL_NOTURNO",
                          "PROCESSAR_BANCO_HORAS", "REPOR_VAGA", "CALCULAR_FERIAS", "DOBRAS_FERIAS",
                          "FERIAS_PROPORCIONAIS", "FERIAS_ANTECIPADAS", "SALDOS_FERIAS", "MEDIAS_FERIAS_VENCIDAS",
                          "DISPENSAR_AVISO", "NAO_TRIBUTAR_AVISO", "NAO_TRIBUTAR_AVISO_DECIMO", "MOTIVO_14",
                          "FORMATO_HTML", "GERAR_TERMO"})
        campo(c, ftString, 1, c);
    campo("QT_FERIAS_VENCIDAS", ftSmallint, 0, "Férias Vencidas");
    campo("QT_DOBRAS_FERIAS", ftSmallint, 0, "Dobras Férias");
    campo("EXISTE_AVISO_PREVIO", ftBoolean, 0, "Existe Aviso");
    campo("DIAS_INDENIZADOS", ftSmallint, 0, "Dias Indenizados");
    campo("TEMPO_SERVICO_AVISO", ftInteger, 0, "Tempo Serviço Aviso");
    campo("TEMPO_SERVICO", ftFloat, 0, "Tempo Serviço");

    // The order gives the layout: the entry grid goes into LayoutParametros first, then the option
    // pages and the stretch that keeps both at the top.
    MontaEntrada();
    MontaOpcoes();
    MontaInformacoes();
}

// The calculation gets the data access and the list's rows, and writes to the memo through a
// callback that captures this window, so it must not call back once the window is gone.
std::unique_ptr<TCalculoProcessamento> TfProcessarRescisao::CriaCalculo()
{
    auto calculo = std::make_unique<TCalculoRescisao>(*fdm, Linhas());
    // The vacation steps and the save write their progress to the memo.
    calculo->EscreveProcessamento = [this](const QString& linha) { EscreveProcessamento(linha); };
    return calculo;
}

// The cast is not checked at run time. It holds because CriaCalculo builds a TCalculoRescisao;
// returning another type there would make each use of this reference undefined.
TCalculoRescisao& TfProcessarRescisao::Rescisao() const { return static_cast<TCalculoRescisao&>(Calculo()); }

// ---------------------------------------------------------------- layout

void TfProcessarRescisao::MontaEntrada()
{
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    const auto rotulo = [this](const QString& texto) { return new QLabel(texto, pnlParametros); };
    const auto combo = [this](const char* nome, const QString& hint) {
        auto* c = new QComboBox(pnlParametros);
        c->setObjectName(QLatin1String(nome));
        DefineHint(c, hint);
        // eventFilter runs the exits of the combos from their FocusOut event, so a combo without
        // the filter would have no exit at all.
        c->installEventFilter(this);
        return c;
    };
    const auto data = [this](const char* nome, const QString& hint) {
        auto* e = new TbsEdit(pnlParametros);
        e->setObjectName(QLatin1String(nome));
        e->SetEditType(TbsEdit::etDate);
        e->setMaximumWidth(100);
        if (!hint.isEmpty()) DefineHint(e, hint);
        return e;
    };

    const TEntradaMatricula entrada = CriaEntradaMatricula(
        this, pnlParametros, [this] { edMatriculaButtonClick(); },
        [this](bool adiante) {
            // The entry tells whether the user went on or elsewhere, and that becomes the
            // direction AvancaFoco and RecusaData look at. While prvCarregando is up the exit is
            // skipped, as when edMatriculaButtonClick has already loaded the employee.
            if (!prvCarregando) Sai(&TfProcessarRescisao::edMatriculaExit, adiante ? TSaida::Adiante : TSaida::Escolhida);
        });
    edMatricula = entrada.matricula;
    edNoEmpregado = entrada.nome;
    grade->addWidget(rotulo(QStringLiteral("Matrícula")), 0, 0);
    grade->addLayout(entrada.linha, 0, 1, 1, 5);

    edIniciativa = combo("edIniciativa", QStringLiteral("Iniciativa;Obrigatório"));
    edMotivo = combo("edMotivo", QStringLiteral("Motivo;Obrigatório"));
    edTipo = combo("edTipo", QStringLiteral("Tipo;Obrigatório"));
    edTipo->addItems({rescisao::kTrabalhado, rescisao::kIndenizado});
    // Filled before the change handlers are connected below, so the first selection sets off none
    // of them.
    PreencheIniciativas(edIniciativa);
    // What depends on a choice follows it as soon as it is made, by mouse, wheel or
    // keyboard, not only when the focus leaves the combo.
    const auto aoMudar = [this](QComboBox* combo, void (TfProcessarRescisao::*reage)()) {
        // currentIndexChanged fires for changes made by code as well as by the user. The three
        // flags keep the handler quiet while controls are being filled, while a listed row is
        // being reopened and during a run.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, reage] {
            if (!prvCarregando && !prvReabrindo && !Processando()) (this->*reage)();
        });
    };
    aoMudar(edIniciativa, &TfProcessarRescisao::edIniciativaChange);
    aoMudar(edMotivo, &TfProcessarRescisao::edMotivoChange);
    aoMudar(edTipo, &TfProcessarRescisao::edTipoChange);
    grade->addWidget(rotulo(QStringLiteral("Iniciativa")), 1, 0);
    grade->addWidget(edIniciativa, 1, 1);
    grade->addWidget(rotulo(QStringLiteral("Motivo")), 1, 2);
    grade->addWidget(edMotivo, 1, 3, 1, 3);
    grade->addWidget(rotulo(QStringLiteral("Tipo")), 2, 0);
    grade->addWidget(edTipo, 2, 1);

    edDtAvisoPrevio = data("edDtAvisoPrevio", QString());
    edDtRescisao = data("edDtRescisao", QStringLiteral("Data Rescisão;Obrigatório"));
    // How the focus leaves the dates is seen here, before the edits' own exits.
    edDtAvisoPrevio->installEventFilter(this);
    edDtRescisao->installEventFilter(this);
    connect(edDtAvisoPrevio, &TbsEdit::OnExit, this, [this] {
        // eventFilter has just stored how the focus left. Reading it also resets it to Adiante, so
        // an exit that no focus event announced counts as going forward and no old direction is
        // used twice.
        const TSaida como = std::exchange(prvSaidaAviso, TSaida::Adiante);
        if (!prvCarregando) Sai(&TfProcessarRescisao::edDtAvisoPrevioExit, como);
    });
    connect(edDtRescisao, &TbsEdit::OnExit, this, [this] {
        // The same hand-over as for the notice date, with a direction of its own so that the two
        // edits do not mix theirs.
        const TSaida como = std::exchange(prvSaidaRescisao, TSaida::Adiante);
        if (!prvCarregando) Sai(&TfProcessarRescisao::edDtRescisaoExit, como);
    });
    // Holds a result, not an entry: CalculaFimDoAviso and MostraPrazoAviso fill it, and
    // btnIncluirListaClick reads it back as the days to list. It takes no focus, so Tab passes it
    // by.
    edQtDiasAviso = new QLineEdit(pnlParametros);
    edQtDiasAviso->setObjectName(QStringLiteral("edQtDiasAviso"));
    edQtDiasAviso->setReadOnly(true);
    edQtDiasAviso->setFocusPolicy(Qt::NoFocus);
    edQtDiasAviso->setMaximumWidth(50);
    edVrSaldoFGTS = new TbsEdit(pnlParametros);
    edVrSaldoFGTS->setObjectName(QStringLiteral("edVrSaldoFGTS"));
    edVrSaldoFGTS->SetEditType(TbsEdit::etFloat);
    edVrSaldoFGTS->SetEditPrecision(2);
    edVrSaldoFGTS->setMaximumWidth(110);
    edVrSaldoFGTS->setText(QStringLiteral("0,00"));
    grade->addWidget(rotulo(QStringLiteral("Data Aviso Prévio")), 2, 2);
    grade->addWidget(edDtAvisoPrevio, 2, 3);
    grade->addWidget(rotulo(QStringLiteral("Dias Aviso")), 2, 4);
    grade->addWidget(edQtDiasAviso, 2, 5);
    grade->addWidget(rotulo(QStringLiteral("Data Rescisão")), 3, 0);
    grade->addWidget(edDtRescisao, 3, 1);
    // Named by its label in the refusal of a text that is no amount.
    QLabel* lbSaldoFGTS = rotulo(QStringLiteral("Saldo Depósitos FGTS"));
    lbSaldoFGTS->setBuddy(edVrSaldoFGTS);
    grade->addWidget(lbSaldoFGTS, 3, 2);
    grade->addWidget(edVrSaldoFGTS, 3, 3);

    btnIncluirLista = new QPushButton(QStringLiteral("Incluir na Lista"), pnlParametros);
    btnIncluirLista->setObjectName(QStringLiteral("btnIncluirLista"));
    btnIncluirLista->setAutoDefault(false);
    PreparaBotaoDaEntrada(btnIncluirLista);
    connect(btnIncluirLista, &QPushButton::clicked, this, [this] { btnIncluirListaClick(); });
    grade->addWidget(btnIncluirLista, 4, 1, 1, 2, Qt::AlignLeft);
    grade->setColumnStretch(5, 1);
    LayoutParametros->addLayout(grade);

    lbMensagem = new QLabel(pnlParametros);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));

    btnGerarRelatorio = new QPushButton(QStringLiteral("Gerar Relatório Visão Prévia"), tabVisaoPrevia);
    btnGerarRelatorio->setObjectName(QStringLiteral("btnGerarRelatorio"));
    btnGerarRelatorio->setAutoDefault(false);
    PreparaBotaoDaEntrada(btnGerarRelatorio);
    connect(btnGerarRelatorio, &QPushButton::clicked, this, [this] { btnGerarRelatorioClick(); });
    // Adding the row to this layout also moves lbMensagem, created on the parameters panel, to the
    // preview tab. Without a box layout there, neither the label nor the button would be placed.
    if (auto* layout = qobject_cast<QBoxLayout*>(tabVisaoPrevia->layout())) {
        auto* linha = new QHBoxLayout;
        linha->addWidget(lbMensagem, 1);
        linha->addWidget(btnGerarRelatorio);
        layout->addLayout(linha);
    }
    // The entry stays locked until edMatriculaExit finds an employee.
    HabilitaEntrada(false);
}

void TfProcessarRescisao::MontaOpcoes()
{
    pgcOpcoes = new QTabWidget(pnlParametros);
    pgcOpcoes->setObjectName(QStringLiteral("pgcOpcoes"));
    const auto pagina = [this](const QString& titulo) {
        auto* p = new QWidget;
        auto* g = new QGridLayout(p);
        g->setContentsMargins(4, 4, 4, 4);
        pgcOpcoes->addTab(p, titulo);
        return g;
    };
    const auto caixa = [this](QGridLayout* g, const char* nome, const QString& legenda, int linha, int coluna = 0) {
        auto* c = new QCheckBox(legenda);
        c->setObjectName(QLatin1String(nome));
        g->addWidget(c, linha, coluna);
        return c;
    };
    // The label is the spin box's buddy and both go to the second column, beside the check box of
    // the same row that the count goes with.
    const auto contador = [](QGridLayout* g, const char* nome, const QString& legenda, int linha) {
        auto* s = new TbsSpinEdit;
        s->setObjectName(QLatin1String(nome));
        s->setRange(0, 100);
        s->setMaximumWidth(60);
        auto* h = new QHBoxLayout;
        auto* rotulo = new QLabel(legenda);
        rotulo->setBuddy(s);
        h->addWidget(rotulo);
        h->addWidget(s);
        h->addStretch();
        g->addLayout(h, linha, 1);
        return s;
    };

    QGridLayout* g = pagina(QStringLiteral("Opções Gerais"));
    chkIndenizarContrato = caixa(g, "chkIndenizarContrato", QStringLiteral("Indenizar Contrato"), 0);
    chkCalcularVTSemConsiderarFaltas =
        caixa(g, "chkCalcularVTSemConsiderarFaltas",
              QStringLiteral("Não considerar faltas no cálculo do vale-transporte"), 1);
    chkCalcularAdicionalNoturno = caixa(g, "chkCalcularAdicionalNoturno",
                                        QStringLiteral("Calcular adicional noturno automaticamente"), 2);
    chkNaoProcessarBancoHoras =
        caixa(g, "chkNaoProcessarBancoHoras", QStringLiteral("Não processar Banco de Horas"), 3);
    edIcReposicaoVaga = new QComboBox;
    edIcReposicaoVaga->setObjectName(QStringLiteral("edIcReposicaoVaga"));
    // The order matters: OpcoesPadrao selects index 0 as the default and grdListaDblClick restores
    // "S" as 0 and "N" as 1.
    edIcReposicaoVaga->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    DefineHint(edIcReposicaoVaga, QStringLiteral("Pretende substituir o empregado?;Obrigatório"));
    auto* vaga = new QHBoxLayout;
    vaga->addWidget(new QLabel(QStringLiteral("Pretende substituir o empregado?")));
    vaga->addWidget(edIcReposicaoVaga);
    vaga->addStretch();
    g->addLayout(vaga, 4, 0);

    g = pagina(QStringLiteral("Opções Férias"));
    chkCalcularFeriasVencidas = caixa(g, "chkCalcularFeriasVencidas", QStringLiteral("Calcular férias vencidas"), 0);
    edQtFeriasVencidas = contador(g, "edQtFeriasVencidas", QStringLiteral("Férias vencidas"), 0);
    chkCalcularDobrasFerias = caixa(g, "chkCalcularDobrasFerias", QStringLiteral("Calcular dobras de férias"), 1);
    edQtDobrasFerias = contador(g, "edQtDobrasFerias", QStringLiteral("Dobras de férias"), 1);
    chkCalcularFeriasProporcionais =
        caixa(g, "chkCalcularFeriasProporcionais", QStringLiteral("Calcular férias proporcionais"), 2);
    chkCalcularFeriasAntecipadas =
        caixa(g, "chkCalcularFeriasAntecipadas", QStringLiteral("Calcular férias antecipadas"), 3);
    chkCalcularSaldosFerias = caixa(g, "chkCalcularSaldosFerias", QStringLiteral("Calcular saldos de férias"), 4);
    chkCalcularMediasHorasFeriasVencidas =
        caixa(g, "chkCalcularMediasHorasFeriasVencidas",
              QStringLiteral("Calcular média de horas extras férias vencidas"), 5);
    // clicked is emitted for the user's clicks and not for setChecked. Restoring a row or the
    // defaults therefore does not run these handlers, which would reset the counts.
    connect(chkCalcularFeriasVencidas, &QCheckBox::clicked, this, [this] { chkCalcularFeriasVencidasClick(); });
    connect(chkCalcularDobrasFerias, &QCheckBox::clicked, this, [this] { chkCalcularDobrasFeriasClick(); });
    // valueChanged, unlike clicked, also fires when code sets the value, hence the test of
    // prvCarregando.
    connect(edQtFeriasVencidas, &QSpinBox::valueChanged, this, [this] {
        if (!prvCarregando) edQtFeriasVencidasChange();
    });

    g = pagina(QStringLiteral("Opções Aviso"));
    chkDispensarAvisoPrevio =
        caixa(g, "chkDispensarAvisoPrevio", QStringLiteral("Dispensar Aviso Prévio (Empregado)"), 0);
    chkNaoTributarAvisoIndenizado = caixa(g, "chkNaoTributarAvisoIndenizado",
                                          QStringLiteral("Não tributar aviso prévio indenizado (INSS)"), 1);
    chkNaoTributarAvisoIndenizadoDecimo =
        caixa(g, "chkNaoTributarAvisoIndenizadoDecimo",
              QStringLiteral("Não tributar projeção décimo indenizado (INSS, IRRF)"), 2);
    chkPermitirAvisoMotivo14 =
        caixa(g, "chkPermitirAvisoMotivo14", QStringLiteral("Permitir  aviso prévio para o motivo 14"), 3);
    // A change of this option recalculates the notice at once, provided a termination date is
    // already held. If the calculation throws, the dates and days on screen stay as they were,
    // because MostraPrazoAviso writes to the controls after calculating.
    connect(chkPermitirAvisoMotivo14, &QCheckBox::clicked, this, [this] {
        if (prvCarregando || Processando() || DataLida(Rescisao().prvDtRescisao) <= 0) return;
        try {
            MostraPrazoAviso();
        } catch (const std::exception&) {
        }
    });

    g = pagina(QStringLiteral("Opções Documentos"));
    // Created here unless the box already exists; OpcoesPadrao and btnIncluirListaClick use it
    // without testing for null.
    if (!chkHTML) chkHTML = caixa(g, "chkHTML", QStringLiteral("Gerar formato HTML"), 0);
    chkGerarTermoHomologacao =
        caixa(g, "chkGerarTermoHomologacao", QStringLiteral("Gerar Termo de Homologação"), 1);

    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(pgcOpcoes, 1);
    LayoutParametros->addLayout(opcoes);
    LayoutParametros->addStretch();
    // Has to come last, since it sets the check boxes, the spin boxes and the combo created above.
    OpcoesPadrao();
}

void TfProcessarRescisao::MontaInformacoes()
{
    edDtAdmissao = AdicionaInformacao(QStringLiteral("edDtAdmissao"), QStringLiteral("Data Admissão"),
                                      TInformacao::Data);
    edDtFimContrato = AdicionaInformacao(QStringLiteral("edDtFimContrato"), QStringLiteral("Data Fim Experiência"),
                                         TInformacao::Data);
    // Kept apart from the entry's edDtRescisao: it shows the date of the row listed, previewed or
    // processed, so loading a row does not overwrite a date being typed.
    edDtRescisaoInfo = AdicionaInformacao(QStringLiteral("edDtRescisaoInfo"), QStringLiteral("Data Rescisão"),
                                          TInformacao::Data);
    // Filled by the notice calculation, and emptied when the notice date it came from is dropped
    // or changed.
    edDtProjetada = AdicionaInformacao(QStringLiteral("edDtProjetada"),
                                       QStringLiteral("Data Projetada (Aviso Prévio)"), TInformacao::Data);
    edSalarioBaseRescisao = AdicionaInformacao(QStringLiteral("edSalarioBaseRescisao"),
                                               QStringLiteral("Salário-base Rescisão"), TInformacao::Valor);
    edDtOpcaoFGTS = AdicionaInformacao(QStringLiteral("edDtOpcaoFGTS"), QStringLiteral("Data Opção FGTS"),
                                       TInformacao::Data);
    edMultaFGTS = AdicionaInformacao(QStringLiteral("edMultaFGTS"), QStringLiteral("Multa FGTS"), TInformacao::Valor);
    edVrGPS = AdicionaInformacao(QStringLiteral("edVrGPS"), QStringLiteral("Valor da GPS"), TInformacao::Valor);
    chkIcMesComercial = AdicionaCaixaInformacao(QStringLiteral("chkIcMesComercial"),
                                                QStringLiteral("Usar divisor 30 dias"));
    chkIcReposicaoINSSRescisao =
        AdicionaCaixaInformacao(QStringLiteral("chkIcReposicaoINSSRescisao"), QStringLiteral("Repor INSS"));
    chkIcCargaHorariaPadrao = AdicionaCaixaInformacao(QStringLiteral("chkIcCargaHorariaPadrao"),
                                                      QStringLiteral("Considerar Carga Horária Padrão"));
}

// ---------------------------------------------------------------- life cycle

void TfProcessarRescisao::AoMostrar()
{
    // The options are reset twice, in the calculation object and on the controls, so that both
    // start from the same state. edMatriculaExit opens with the same four steps.
    LimpaVariaveis();
    Rescisao().IniciaOpcoesRescisao();
    OpcoesPadrao();
    LimpaTela();
}

void TfProcessarRescisao::OpcoesPadrao()
{
    TfProcessamento::OpcoesPadrao();
    // The flag is lowered at the end whatever it was before, so a caller that needs it up must
    // raise it again after this call. DefineTipo, by contrast, restores the earlier value.
    prvCarregando = true;
    for (QCheckBox* c : {chkIndenizarContrato, chkCalcularAdicionalNoturno, chkCalcularFeriasVencidas,
                         chkCalcularDobrasFerias, chkCalcularFeriasProporcionais, chkCalcularFeriasAntecipadas,
                         chkCalcularSaldosFerias, chkCalcularMediasHorasFeriasVencidas,
                         chkNaoTributarAvisoIndenizado})
        c->setChecked(true);
    for (QCheckBox* c : {chkCalcularVTSemConsiderarFaltas, chkNaoProcessarBancoHoras, chkDispensarAvisoPrevio,
                         chkNaoTributarAvisoIndenizadoDecimo, chkPermitirAvisoMotivo14, chkHTML,
                         chkGerarTermoHomologacao})
        c->setChecked(false);
    edIcReposicaoVaga->setCurrentIndex(0);
    // Zero goes with the ticked boxes above: a count is listed when its box is cleared, as
    // btnIncluirListaClick shows.
    edQtFeriasVencidas->setValue(0);
    edQtDobrasFerias->setValue(0);
    prvCarregando = false;
}

// Enables the notice date whatever the type says. HabilitaDataAviso narrows that when a type is
// set, so it has to run after this method and not before.
void TfProcessarRescisao::HabilitaEntrada(bool sim)
{
    for (QWidget* w : std::initializer_list<QWidget*>{edIniciativa, edMotivo, edTipo, edDtAvisoPrevio, edDtRescisao})
        w->setEnabled(sim);
}

void TfProcessarRescisao::DefineTipo(const QString& tipo)
{
    // The program's own choice: the caller does what follows from it.
    const bool carregando = prvCarregando;
    // The earlier value is put back below, so callers can use this method inside a stretch that is
    // already silenced.
    prvCarregando = true;
    PoeTexto(edTipo, tipo);
    prvCarregando = carregando;
    // The silenced change handler would have stored the type, so it is stored here; otherwise the
    // combo and the calculation would differ.
    Rescisao().prvTipoAviso = tipo;
    HabilitaDataAviso();
}

void TfProcessarRescisao::HabilitaDataAviso()
{
    // A notice date is the start of a worked notice (the calculation tells the two
    // kinds apart by it): beside "Indenizado" it would be dropped, so it is not
    // typed there.
    edDtAvisoPrevio->setEnabled(!Rescisao().prvExisteAviso && edTipo->isEnabled() &&
                                edTipo->currentText().toUpper() == u"TRABALHADO");
}

// Turns a focus event into the direction the exit handlers act on. For example, from the notice
// date Tab gives Adiante, a click on the reason gives Volta, a click on the FGTS balance gives
// Escolhida, and a change to another window gives Fora.
TfProcessarRescisao::TSaida TfProcessarRescisao::SaidaDoFoco(const QFocusEvent* e) const
{
    // Qt sets the new focus widget before it delivers FocusOut, so this is where the user went, or
    // null when the focus left the application.
    const QWidget* novo = QApplication::focusWidget();
    // The side bar, another window: the user went elsewhere, not on.
    if (!novo || (novo != this && !isAncestorOf(novo))) return TSaida::Fora;
    // Tested after the window check, so a Tab that leads out of this window still counts as Fora.
    if (e->reason() == Qt::TabFocusReason) return TSaida::Adiante;
    if (e->reason() == Qt::BacktabFocusReason) return TSaida::Volta;
    // The user put the focus on another control (a click, a shortcut): back when
    // it is one of the fields before the notice date.
    for (const QWidget* antes : std::initializer_list<const QWidget*>{edMatricula, edIniciativa, edMotivo, edTipo})
        if (novo && (novo == antes || antes->isAncestorOf(novo))) return TSaida::Volta;
    // Any other control of the window, the list button among them: the user chose where to go, and
    // the handlers leave the focus there.
    return TSaida::Escolhida;
}

// Runs an exit handler with its direction in prvSaida. A handler called directly, as
// grdListaDblClick and edMatriculaExit do, works with whatever direction is in force at that
// moment.
void TfProcessarRescisao::Sai(void (TfProcessarRescisao::*saida)(), TSaida como)
{
    const TSaida antes = std::exchange(prvSaida, como);
    // The guard restores the direction also when the handler throws, and lets one exit run inside
    // another.
    const auto fim = qScopeGuard([this, antes] { prvSaida = antes; });
    (this->*saida)();
}

void TfProcessarRescisao::AvancaFoco(QWidget* proximo)
{
    // Along the keyboard's way only: never away from the control the user
    // clicked, where the next keys go, nor under a list the user opened.
    if (prvSaida != TSaida::Adiante || QApplication::activePopupWidget()) return;
    // Moving the focus makes the current control lose it, which can set off another exit before
    // this call returns.
    proximo->setFocus();
}

void TfProcessarRescisao::RecusaData(TbsEdit* campo, const QString& mensagem)
{
    // Nothing is said when the user has left the window. The refused text stays in the field, and
    // btnIncluirListaClick tests the dates against the admission again.
    if (prvSaida == TSaida::Fora) return;
    // The click on "Incluir na Lista" is an attempt to go on: the click itself
    // stops there, without saying it again.
    const bool segue = prvSaida == TSaida::Adiante || QApplication::focusWidget() == btnIncluirLista;
    // On the way back or to another field the same text is refused aloud once. A date refused on
    // Tab is passed over in silence when the user then clicks another field, but a different date
    // is told again.
    if (!segue && campo->text() == prvRecusaDita) return;
    prvRecusaDita = campo->text();
    Mensagem(mensagem);
    if (!segue) return;
    // A disabled edit cannot take the focus, and the termination date is disabled when it was
    // derived from the notice.
    campo->setEnabled(true);
    campo->setFocus();
}

QString TfProcessarRescisao::Chave() const
{
    // A registration that ChaveSQL rejects gives an empty key, which callers treat as "no
    // employee". btnIncluirListaClick joins the key to its SQL text, so it turns an empty one away
    // before that.
    try {
        return ChaveSQL(Rescisao().prvMatricula.trimmed());
    } catch (const std::exception&) {
        return {};
    }
}

void TfProcessarRescisao::PreencheIniciativas(QComboBox* combo)
{
    // Clearing and filling move the current index and emit the change signal. Once the handlers
    // are connected, callers raise prvCarregando around this call.
    combo->clear();
    combo->addItems(rescisao::Iniciativas());
}

void TfProcessarRescisao::PreencheMotivos(QComboBox* combo, const QString& iniciativa)
{
    combo->clear();
    combo->addItems(rescisao::MotivosIniciativa(iniciativa));
    // The initiative's default reason is selected; if the list does not hold it, findText gives -1
    // and no reason is selected. The caller silences the handlers and applies the reason itself.
    combo->setCurrentIndex(combo->findText(rescisao::MotivoPadrao(iniciativa)));
}

// ---------------------------------------------------------------- employee

void TfProcessarRescisao::edMatriculaButtonClick()
{
    if (Processando()) return;
    auto* pesquisa = TfzForm::Cria<TfPesquisarEmpregado>();
    const TRespostaPesquisa r = ExibePesquisa(pesquisa);
    if (r.Escolheu()) edMatricula->setText(r.Chave);
    // Leaves before the employee is loaded and keeps the focus where it is.
    if (r.LastKey == 27) return;
    edMatriculaExit();
    // The employee was loaded by the call above. Moving the focus on makes the edit exit, and with
    // the flag up that exit does not load the same employee a second time.
    prvCarregando = true;
    edMatricula->FocaProximo();
    prvCarregando = false;
}

void TfProcessarRescisao::edMatriculaExit()
{
    if (Processando()) return;
    // The reset comes before the new registration is even read, so that an empty or unknown one
    // leaves a blank entry and not the options and dates of the employee shown before.
    TCalculoRescisao& c = Rescisao();
    LimpaVariaveis();
    c.IniciaOpcoesRescisao();
    OpcoesPadrao();
    LimpaTela();
    // The preview of the employee shown before goes with it.
    LimpaVisaoPrevia();
    // The entry of the previous employee goes.
    static_cast<TEntradasRescisao&>(c) = TEntradasRescisao{};
    // A refusal already told for one employee must be told for the next, even when the date text
    // is the same.
    prvRecusaDita.clear();

    const QString matricula = edMatricula->text().trimmed();
    // An empty registration is no error: the name is emptied, the entry is locked and nothing is
    // said.
    if (matricula.isEmpty()) {
        edNoEmpregado->clear();
        HabilitaEntrada(false);
        return;
    }
    c.prvMatricula = matricula;
    const QString chave = Chave();
    // With an invalid key no query is made and the name comes out empty, so an invalid
    // registration takes the same "not registered" path as an unknown one.
    const auto empregado = [&](const char* coluna) {
        return chave.isEmpty() ? QString() : fdm->RecuperaEmpregado(chave, QLatin1String(coluna), kPadrao).trimmed();
    };
    const QString nome = empregado("NOME");
    edNoEmpregado->setText(nome);
    if (nome.isEmpty()) {
        ExibeMensagem(kNaoRegistrado, {matricula});
        // The calculation object must not keep a registration that has no employee, since Chave()
        // is built from it.
        c.prvMatricula.clear();
        edMatricula->setFocus();
        return;
    }
    c.prvNoEmpregado = nome;

    const auto aviso = [&](const char* coluna) {
        return fdm->RecuperaAvisoPrevio(chave, QLatin1String(coluna), kPadrao).trimmed();
    };
    // The entry is emptied in silence: a change handler would act on half-cleared fields.
    prvCarregando = true;
    PreencheIniciativas(edIniciativa);
    edDtAvisoPrevio->clear();
    edDtRescisao->clear();
    edQtDiasAviso->clear();
    edVrSaldoFGTS->setText(QStringLiteral("0,00"));
    prvCarregando = false;
    // A registered notice is recognised by its own registration column not being empty. It decides
    // the initiative, reason, type and dates, which are then shown but not edited here.
    if (!aviso("MATRICULA").isEmpty()) {
        c.prvExisteAviso = true;
        prvCarregando = true;
        c.prvIniciativaAviso = aviso("INICIATIVA");
        PoeTexto(edIniciativa, c.prvIniciativaAviso);
        // The reasons depend on the initiative, so the list is filled before the registered reason
        // is selected in it.
        PreencheMotivos(edMotivo, c.prvIniciativaAviso);
        // The registered reason may be an old one: it is replaced first, and PoeTexto adds the
        // result if the initiative's list does not have it.
        c.prvMotivoAviso = rescisao::SubstituiMotivoAntigo(aviso("MOTIVO"));
        PoeTexto(edMotivo, c.prvMotivoAviso);
        c.prvTipoAviso = aviso("TIPO");
        PoeTexto(edTipo, c.prvTipoAviso);
        // The text is read and written again, so a stored value that is no date becomes empty
        // instead of reaching the edit.
        c.prvDtAvisoPrevio = TextoData(DataLida(aviso("DT_INICIO")));
        edDtAvisoPrevio->setText(c.prvDtAvisoPrevio);
        c.prvQtDiasAviso = InteiroLido(aviso("QT_DIAS_AVISO"));
        edQtDiasAviso->setText(QString::number(c.prvQtDiasAviso));
        c.prvQtDiasIndenizados = InteiroLido(aviso("QT_DIAS_INDENIZADOS"));
        c.prvQtDiasCumpridos = InteiroLido(aviso("QT_DIAS_CUMPRIDOS"));
        c.prvTempoServicoAviso = InteiroLido(aviso("TEMPO_SERVICO"));
        // The two ends of the registered notice are kept apart: DT_FIM goes to a field of its own,
        // while DT_FIM_AJUSTADA becomes the termination date shown.
        c.prvDtRescisaoEfetivaAviso = TextoData(DataLida(aviso("DT_FIM")));
        c.prvDtRescisao = TextoData(DataLida(aviso("DT_FIM_AJUSTADA")));
        edDtRescisao->setText(c.prvDtRescisao);
        prvCarregando = false;
        // The exits below compare dates with the admission and the contract's end held by the
        // calculation object, so the parameters are loaded before them.
        c.CarregaParametrosRescisao();
        MostraInformacoesEmpregado();
        HabilitaEntrada(false);
        // The handlers run in the order of the fields, so a registered notice gets its days and
        // dates by the same path as a typed one. prvExisteAviso is already set and keeps the
        // initiative, reason and type handlers from replacing the registered choices.
        edIniciativaExit();
        edMotivoChange();
        edTipoExit();
        edDtAvisoPrevioExit();
        edDtRescisaoExit();
        // A date refused just now keeps the focus: moving it on would leave the date
        // again and say the same message twice.
        if (!edDtRescisao->hasFocus()) AvancaFoco(btnIncluirLista);
        return;
    }
    c.CarregaParametrosRescisao();
    MostraInformacoesEmpregado();
    // Enabled before the initiative is applied: AplicaIniciativa disables the type or the dates
    // again where the reason does not allow them, and HabilitaDataAviso looks at whether the type
    // is enabled.
    HabilitaEntrada(true);
    // The reasons of the initiative shown, before any control is left.
    AplicaIniciativa(false);
    AvancaFoco(edIniciativa);
}

void TfProcessarRescisao::MostraInformacoesEmpregado()
{
    const TCalculoRescisao& c = Rescisao();
    edDtAdmissao->setText(c.prvDtAdmissao);
    // A contract end equal to the admission stands for "no fixed term" and is shown empty.
    // edDtAvisoPrevioExit makes the same test before it treats the contract as fixed.
    edDtFimContrato->setText(c.prvDtFimContrato != c.prvDtAdmissao ? c.prvDtFimContrato : QString());
    edDtOpcaoFGTS->setText(c.prvDtOpcaoFGTS);
    MostraInformacao(edSalarioBaseRescisao, c.prvSalarioBaseRescisao);
    chkIcMesComercial->setChecked(c.prvIcMesComercial == u"S");
    chkIcReposicaoINSSRescisao->setChecked(c.prvIcReposicaoINSSRescisao == u"S");
    chkIcCargaHorariaPadrao->setChecked(c.IcCargaHorariaPadrao == u"S");
}

// While a listed row is being reopened the changes are not the user's, so they are made without a
// message.
void TfProcessarRescisao::edIniciativaChange() { AplicaIniciativa(!prvReabrindo); }

void TfProcessarRescisao::AplicaIniciativa(bool diz)
{
    // Selects the initiative's default reason, then settles type and dates through AplicaMotivo,
    // and finally recalculates a dated notice. With diz false the same changes are made but not
    // told.
    TCalculoRescisao& c = Rescisao();
    c.prvIniciativaAviso = edIniciativa->currentText();
    // With a registered notice the reason, type and dates belong to the register, so nothing
    // further follows from the initiative.
    if (c.prvExisteAviso) return;
    // Both are read before anything changes: the type to see whether it moved, the date to offer
    // it back in the message once the edit may be empty.
    const QString tipoAntes = edTipo->currentText();
    const QString rescisaoAntes = edDtRescisao->text().trimmed();
    // What the user settled: a notice paid in lieu where it could be worked, or a
    // date. What the new initiative changes of it is said.
    const bool doUsuario = (!Trabalhado(edTipo) && rescisao::MotivoComAvisoTrabalhado(edMotivo->currentText())) ||
                           DataLida(edDtAvisoPrevio->text()) > 0 || DataLida(rescisaoAntes) > 0;
    // Filling the reasons would run edMotivoChange on each step; the reason is applied once below
    // instead.
    prvCarregando = true;
    PreencheMotivos(edMotivo, c.prvIniciativaAviso);
    prvCarregando = false;
    // The initiative's own reason and type; a notice already paid in lieu stays so
    // where the new reason has no worked notice either, with its date.
    if (rescisao::MotivoComAvisoTrabalhado(edMotivo->currentText())) DefineTipo(rescisao::kTrabalhado);
    QStringList ditos;
    {
        // Marks the reason as the initiative's default and not the user's pick, so AplicaTipo
        // leaves out its message that the reason has no worked notice. The summary below names the
        // new reason and type when they matter.
        const bool padrao = std::exchange(prvMotivoPadrao, true);
        const auto fim = qScopeGuard([this, padrao] { prvMotivoPadrao = padrao; });
        ditos = AplicaMotivo();
    }
    // A worked notice already dated ends as the new initiative's notice does.
    if (Trabalhado(edTipo) && !Processando()) {
        const TDateTime aviso = DataLida(edDtAvisoPrevio->text());
        // The length of the notice depends on the initiative, so the end is worked out again. A
        // date before the admission is skipped here; the field's own exit refuses it.
        if (aviso >= DataLida(c.prvDtAdmissao) && aviso > 0) CalculaFimDoAviso(aviso);
    }
    if (!diz) return;
    // Told when the user had settled something and the type moved. On a blank entry the default
    // reason and type simply appear.
    if (doUsuario && edTipo->currentText() != tipoAntes) {
        QString texto = QStringLiteral("Com a iniciativa \"%1\", o motivo passou a \"%2\" e o aviso prévio a \"%3\"")
                            .arg(c.prvIniciativaAviso, edMotivo->currentText(), edTipo->currentText());
        // A worked notice without a date cannot be listed, so the text says what is missing. If a
        // termination date had been entered, it also names the choice that would let the user keep
        // it.
        if (Trabalhado(edTipo) && DataLida(edDtAvisoPrevio->text()) <= 0)
            texto += QStringLiteral(": informe a data de início do aviso prévio, de que sai a data da rescisão, ou "
                                    "escolha o aviso prévio \"Indenizado\"") +
                     (DataLida(rescisaoAntes) > 0 ? QStringLiteral(" para manter a rescisão em %1").arg(rescisaoAntes)
                                                  : QString());
        // The cause goes first, ahead of the texts about the dates it erased.
        ditos.prepend(texto + u'.');
    }
    Diz(ditos);
}

// The exits of the three combos only go on to the next field: what a choice
// changes followed the choice itself, and leaving the combo undoes no reason, type
// or amount chosen or typed after it.
void TfProcessarRescisao::edIniciativaExit()
{
    Rescisao().prvIniciativaAviso = edIniciativa->currentText();
    if (!Rescisao().prvExisteAviso) AvancaFoco(edMotivo);
}

void TfProcessarRescisao::edMotivoChange() { Diz(AplicaMotivo()); }

// Applies the reason shown to the balance, the type and the notice days. The messages are returned
// and not shown, so that AplicaIniciativa can join them to its own in one dialog.
QStringList TfProcessarRescisao::AplicaMotivo()
{
    TCalculoRescisao& c = Rescisao();
    c.prvMotivoAviso = edMotivo->currentText();
    // An employee without an FGTS option date keeps the balance field as it is. For the others a
    // new reason sets the balance back to zero, since it was typed for another reason, and opens
    // the field if the reason's code is in kMotivosSaldoFGTS.
    if (!c.prvDtOpcaoFGTS.trimmed().isEmpty()) {
        edVrSaldoFGTS->setText(QStringLiteral("0,00"));
        edMultaFGTS->setText(QStringLiteral("0,00"));
        edVrSaldoFGTS->setEnabled(kMotivosSaldoFGTS.contains(rescisao::CodigoMotivo(c.prvMotivoAviso)));
    }
    // A reason without a worked notice turns the notice paid in lieu as it is
    // chosen, also when the type combo is never visited; a reason without any
    // notice leaves no type to choose.
    QStringList ditos;
    if (!c.prvExisteAviso && rescisao::MotivoSemTipoAviso(c.prvMotivoAviso)) {
        ditos = TiraTipoAviso();
    } else if (!c.prvExisteAviso) {
        // Back from a reason without notice: the type is chosen again, the new
        // reason's own first.
        if (edMotivo->isEnabled() && !edTipo->isEnabled()) edTipo->setEnabled(true);
        // TiraTipoAviso leaves no type selected, and that is how the return from a reason without
        // notice shows. A type the user had chosen is left as it is.
        if (edTipo->currentIndex() < 0)
            DefineTipo(rescisao::MotivoComAvisoTrabalhado(c.prvMotivoAviso) ? rescisao::kTrabalhado
                                                                             : rescisao::kIndenizado);
        // A worked type is applied again because the new reason may not allow it. "Indenizado" is
        // not, since AplicaTipo would empty the termination date on each change of reason.
        if (Trabalhado(edTipo)) ditos = AplicaTipo();
    }
    // The notice days of a termination date already entered follow the reason: a
    // reason without a notice shows none.
    if (!c.prvExisteAviso && !Processando() && DataLida(edDtAvisoPrevio->text()) <= 0 &&
        DataLida(edDtRescisao->text()) > 0 && DataLida(c.prvDtRescisao) > 0) {
        // MostraPrazoAviso calculates from the calculation object and not from the edit, which is
        // why both dates are tested above. A calculation that fails leaves the days shown.
        try {
            MostraPrazoAviso();
        } catch (const std::exception&) {
        }
    }
    return ditos;
}

void TfProcessarRescisao::edMotivoExit()
{
    Rescisao().prvMotivoAviso = edMotivo->currentText();
    AvancaFoco(edTipo);
}

void TfProcessarRescisao::edTipoChange() { Diz(AplicaTipo()); }

// Keeps type and dates in agreement: a worked notice has a start date that gives the termination,
// while a notice paid in lieu has no start and a termination date typed by the user. Returns what
// it changed, for the caller to tell.
QStringList TfProcessarRescisao::AplicaTipo()
{
    TCalculoRescisao& c = Rescisao();
    if (c.prvExisteAviso) return {};
    c.prvMotivoAviso = edMotivo->currentText();
    if (rescisao::MotivoSemTipoAviso(c.prvMotivoAviso)) return TiraTipoAviso();
    c.prvTipoAviso = edTipo->currentText();
    QStringList ditos;
    if (Trabalhado(edTipo) && !rescisao::MotivoComAvisoTrabalhado(c.prvMotivoAviso)) {
        // From here the combo reads "Indenizado", so the next block runs too and empties the dates
        // that belonged to the worked notice.
        DefineTipo(rescisao::kIndenizado);
        if (!prvMotivoPadrao) ditos << kSemAvisoTrabalhado.arg(c.prvMotivoAviso);
    }
    if (edTipo->currentText().toUpper() == u"INDENIZADO") {
        // The text quotes the dates, so it is built before the edits are emptied.
        if (const QString apagadas = DatasApagadas(edDtAvisoPrevio->text(), edDtRescisao->text());
            !apagadas.isEmpty())
            ditos << apagadas;
        prvCarregando = true;
        edDtAvisoPrevio->clear();
        edDtRescisao->clear();
        edDtProjetada->clear();
        edQtDiasAviso->clear();
        prvCarregando = false;
        // The handlers were silenced while the edits were emptied, so the same dates are removed
        // from the calculation object by hand.
        c.prvDtAvisoPrevio.clear();
        c.prvDtRescisao.clear();
        c.prvDtProjetada.clear();
        // CalculaFimDoAviso locks this field when it derives the date. Without a worked notice the
        // user types it, so it is opened again.
        edDtRescisao->setEnabled(true);
    }
    HabilitaDataAviso();
    // What the window changed of the user's choices is said as it changes.
    return ditos;
}

// Leaves the entry of a reason that knows no notice: no type, no notice date, and a termination
// date typed by hand. A termination date entered without a notice date is kept, as it was not
// derived from one.
QStringList TfProcessarRescisao::TiraTipoAviso()
{
    TCalculoRescisao& c = Rescisao();
    QStringList ditos;
    // The termination date a worked notice gave goes with it.
    if (DataLida(edDtAvisoPrevio->text()) > 0) {
        // Read before the edits are emptied, and worded with the reason as the cause in place of
        // the type.
        if (const QString apagadas = DatasApagadas(edDtAvisoPrevio->text(), edDtRescisao->text(),
                                                   QStringLiteral("o motivo \"%1\"").arg(c.prvMotivoAviso));
            !apagadas.isEmpty())
            ditos << apagadas;
        prvCarregando = true;
        edDtRescisao->clear();
        edDtProjetada->clear();
        edQtDiasAviso->clear();
        prvCarregando = false;
        c.prvDtRescisao.clear();
        c.prvDtProjetada.clear();
    }
    prvCarregando = true;
    edDtAvisoPrevio->clear();
    prvCarregando = false;
    c.prvDtAvisoPrevio.clear();
    // An empty type gives index -1, the mark by which AplicaMotivo later knows that a type has to
    // be chosen again.
    DefineTipo(QString());
    // The disabled combo also keeps the notice date closed, through HabilitaDataAviso.
    edTipo->setEnabled(false);
    HabilitaDataAviso();
    edDtRescisao->setEnabled(true);
    return ditos;
}

void TfProcessarRescisao::edTipoExit()
{
    TCalculoRescisao& c = Rescisao();
    if (c.prvExisteAviso) return;
    c.prvTipoAviso = edTipo->currentText();
    c.prvMotivoAviso = edMotivo->currentText();
    // A worked notice goes on to its start date. For a notice paid in lieu, or with no type, that
    // field is closed, so the way leads straight to the termination date.
    AvancaFoco(!Trabalhado(edTipo) ? static_cast<QWidget*>(edDtRescisao) : edDtAvisoPrevio);
}

void TfProcessarRescisao::edDtAvisoPrevioExit()
{
    TCalculoRescisao& c = Rescisao();
    // Neither a notice paid in lieu nor a reason without notice has a start date, so one still in
    // the edit is dropped from both the edit and the calculation.
    if (edTipo->currentText().toUpper() == u"INDENIZADO" || rescisao::MotivoSemTipoAviso(edMotivo->currentText())) {
        prvCarregando = true;
        edDtAvisoPrevio->clear();
        prvCarregando = false;
        c.prvDtAvisoPrevio.clear();
        if (edDtRescisao->isEnabled()) AvancaFoco(edDtRescisao);
        return;
    }
    const TDateTime aviso = DataLida(edDtAvisoPrevio->text());
    if (aviso <= 0) {
        // Left empty on the way on, the notice is paid in lieu; going back to an
        // earlier field, or out of the window, leaves the worked notice to be dated.
        if (prvSaida == TSaida::Volta || prvSaida == TSaida::Fora) return;
        // DefineTipo changes the type without running AplicaTipo, so a termination date already
        // entered stays.
        DefineTipo(rescisao::kIndenizado);
        edDtRescisao->setEnabled(true);
        if (!c.prvExisteAviso) AvancaFoco(edDtRescisao);
        Mensagem(kSemDataAviso);
        return;
    }
    c.prvDtAvisoPrevio = DateToStr(aviso);
    // The period and the projected date of an earlier notice date are removed first, so that a
    // date refused below leaves neither of them behind.
    c.prvPrazoAvisoPrevio = 0;
    edDtProjetada->clear();
    c.prvDtProjetada.clear();
    const TDateTime admissao = DataLida(c.prvDtAdmissao);
    // Refused before CalculaFimDoAviso, so no termination date is derived from it.
    if (aviso < admissao) {
        RecusaData(edDtAvisoPrevio, kAvisoAntesAdmissao);
        return;
    }
    // Also run for a contract with a fixed term: the block below then replaces the termination
    // date it gave.
    CalculaFimDoAviso(aviso);

    // A fixed term that ends within the notice ends the contract on the notice date.
    const TDateTime fimContrato = DataLida(c.prvDtFimContrato);
    // Applies when the term ends on or after the notice date, however far ahead. With a notice
    // dated 10/06, a term to 30/06 or to 31/12 ends the contract on 10/06 with the notice paid in
    // lieu; a term that ended on 09/06 does not come in here. An end equal to the admission means
    // no fixed term.
    if (c.prvDtFimContrato != c.prvDtAdmissao && fimContrato >= aviso) {
        // Disabled by the type, the notice date may lose the focus and be left (its
        // exit empties it) before it is read here.
        c.prvDtRescisao = DateToStr(aviso);
        DefineTipo(rescisao::kIndenizado);
        c.prvDtAvisoPrevio.clear();
        // Both edits change in silence, as the calculation object already holds the new values.
        prvCarregando = true;
        edDtRescisao->setText(c.prvDtRescisao);
        edDtAvisoPrevio->clear();
        prvCarregando = false;
        // CalculaFimDoAviso has just locked the field for a derived date, but with the notice paid
        // in lieu the user may correct it.
        edDtRescisao->setEnabled(true);
        c.AjustaMotivoPrazoDeterminado();
        // Said last, when fields and calculation agree. The date comes from the local variable
        // because the edit and prvDtAvisoPrevio are empty by now.
        Mensagem(kAvisoNoPrazo.arg(c.prvDtFimContrato, DateToStr(aviso)));
    }
}

// Works out the length of the notice, the time of service and the termination date from the start
// of a worked notice, and locks the termination date. The caller has to make sure that the date is
// real and not before the admission.
void TfProcessarRescisao::CalculaFimDoAviso(TDateTime aviso)
{
    TCalculoRescisao& c = Rescisao();
    c.prvDtAvisoPrevio = DateToStr(aviso);
    try {
        double tempo = 0;
        // A registered notice keeps the service time and days it was registered with. Otherwise
        // both are calculated, and the days depend on the initiative, which must already be in the
        // calculation object.
        if (c.prvExisteAviso) {
            tempo = c.prvTempoServicoAviso;
            c.prvPrazoAvisoPrevio = c.prvQtDiasAviso;
        } else {
            // The service before the notice: its first day is one of its own.
            tempo = fdm->CalculaTempoServicoAntesAviso(Chave(), aviso, true, DataLida(c.prvDtAdmissao));
            c.prvPrazoAvisoPrevio = TfDAC::CalculaPrazoAvisoPrevio(tempo, c.prvIniciativaAviso, c.prvDtAvisoPrevio);
        }
        // Days paid in lieu are not worked, so they shorten the notice. With a period of 30 and 10
        // days indemnified, 20 are left.
        const int dias = c.prvPrazoAvisoPrevio - c.prvQtDiasIndenizados;
        // Service before the notice plus the days worked in it: with 400 days before, a period of
        // 30 and 10 indemnified, 400 + 30 - 10 = 420.
        c.prvTempoServico = c.prvPrazoAvisoPrevio + tempo - c.prvQtDiasIndenizados;
        // The start date is the first day of the notice, hence the minus one: 30 days from 01/03
        // end on 30/03, and 20 days end on 20/03.
        c.prvDtRescisao = DateToStr(aviso + dias - 1);
        prvCarregando = true;
        edDtRescisao->setText(c.prvDtRescisao);
        prvCarregando = false;
        // The date now follows from the notice and cannot be typed over; changing the notice date
        // changes it.
        edDtRescisao->setEnabled(false);
        c.prvDispensarAvisoPrevio = QStringLiteral("N");
        edQtDiasAviso->setText(QString::number(dias));
    } catch (const std::exception&) {
        // If the service or the period cannot be calculated, the user may type the termination
        // date.
        edDtRescisao->setEnabled(true);
    }
}

// Dependants are counted for the year and month of the termination, so this runs after
// prvDtRescisao is set. Without a date or a key it returns at once and the earlier count stays.
void TfProcessarRescisao::RecuperaDependentes()
{
    TCalculoRescisao& c = Rescisao();
    const TDateTime rescisao = DataLida(c.prvDtRescisao);
    const QString chave = Chave();
    if (rescisao <= 0 || chave.isEmpty()) return;
    c.prvQtDependentes = fdm->RecuperaQtDependentesIR(chave, QString::number(RetornaAno(rescisao)),
                                                      QString::number(RetornaMes(rescisao)), kPadrao);
}

void TfProcessarRescisao::edDtRescisaoExit()
{
    TCalculoRescisao& c = Rescisao();
    const TDateTime data = DataLida(edDtRescisao->text());
    // An empty or unreadable date is passed over in silence here, and prvDtRescisao keeps its
    // value; btnIncluirListaClick validates the field.
    if (data <= 0) return;
    if (DataLida(edDtAvisoPrevio->text()) <= 0 && edTipo->currentText().toUpper() != u"INDENIZADO" &&
        !rescisao::MotivoSemTipoAviso(edMotivo->currentText())) {
        // A termination date without a notice date means that the notice is paid in lieu.
        // DefineTipo only switches the type, so the date just typed is not emptied as AplicaTipo
        // would do.
        DefineTipo(rescisao::kIndenizado);
        Mensagem(kSemDataAviso);
    }
    c.prvDtRescisao = DateToStr(data);
    RecuperaDependentes();
    if (data < DataLida(c.prvDtAdmissao)) {
        // The date stays in the edit and in the calculation object, but no notice is calculated
        // from it.
        RecusaData(edDtRescisao, kRescisaoAntesAdmissao);
        return;
    }
    try {
        // Comes last because it needs the date stored above, and it may adjust the reason to a
        // fixed term.
        MostraPrazoAviso();
    } catch (const std::exception&) {
        // A date that does not read calculates nothing yet; "Incluir na Lista" asks for it.
    }
}

void TfProcessarRescisao::MostraPrazoAviso()
{
    // Takes its input from the calculation object, so the dates must be there before the call. An
    // exception from the calculation goes to the caller, and at that point no control has been
    // changed.
    TCalculoRescisao& c = Rescisao();
    // Reason 14 has a notice only with its option, ticked before or after the dates.
    c.prvPermitirAvisoMotivo14 = SN(chkPermitirAvisoMotivo14);
    // The reason is adjusted before the notice is calculated, because the notice depends on the
    // reason.
    c.AjustaMotivoPrazoDeterminado();
    c.CalculaPrazoAviso();
    edDtProjetada->setText(c.prvDtProjetada);
    // For a registered notice the days shown remain those CalculaFimDoAviso took from it, unless
    // the termination turns out to have no notice.
    if (!c.prvExisteAviso || c.SemAvisoPrevio()) edQtDiasAviso->setText(QString::number(c.prvQtDiasAviso));
}

// ---------------------------------------------------------------- options

void TfProcessarRescisao::chkCalcularFeriasVencidasClick()
{
    prvCarregando = true;
    // A ticked box and a count typed by hand exclude each other, so ticking sets both counts to
    // zero. Clearing the box also clears the boxes for doubles and balances, which the user may
    // tick again.
    if (chkCalcularFeriasVencidas->isChecked()) {
        edQtFeriasVencidas->setValue(0);
        edQtDobrasFerias->setValue(0);
    } else {
        chkCalcularDobrasFerias->setChecked(false);
        chkCalcularSaldosFerias->setChecked(false);
    }
    prvCarregando = false;
}

void TfProcessarRescisao::chkCalcularDobrasFeriasClick()
{
    // As with the vacations due, the count has a meaning only while the box is clear.
    if (chkCalcularDobrasFerias->isChecked()) edQtDobrasFerias->setValue(0);
}

void TfProcessarRescisao::edQtFeriasVencidasChange()
{
    // A count typed by hand replaces the automatic calculation. setChecked does not emit clicked,
    // so the boxes for doubles and balances stay as they are, unlike when the user clears this
    // box.
    if (edQtFeriasVencidas->value() > 0) chkCalcularFeriasVencidas->setChecked(false);
}

// ---------------------------------------------------------------- list

void TfProcessarRescisao::btnIncluirListaClick()
{
    if (Processando()) return;
    if (!SaiDoControle(btnIncluirLista)) return;
    for (QWidget* w : std::initializer_list<QWidget*>{edMatricula, edIniciativa, edTipo}) {
        // A reason without notice has an empty and disabled type, which is valid and must not be
        // asked for.
        if (w == edTipo && rescisao::MotivoSemTipoAviso(edMotivo->currentText())) continue;
        if (!DataValidate(w)) return;
    }
    // A worked notice runs from its date, which gives the termination's: without it
    // the row would be calculated with no notice at all.
    if (Trabalhado(edTipo) && DataLida(edDtAvisoPrevio->text()) <= 0) {
        // A registered notice cannot be dated in this window, so its message sends the user to the
        // register. The focus goes to the date when it can be edited.
        Mensagem(Rescisao().prvExisteAviso ? kAvisoRegistradoSemData : kAvisoSemData);
        if (edDtAvisoPrevio->isEnabled()) edDtAvisoPrevio->setFocus();
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{edDtRescisao, edIcReposicaoVaga})
        if (!DataValidate(w)) return;
    if (edQtDiasAviso->text().trimmed().isEmpty()) edQtDiasAviso->setText(QStringLiteral("0"));
    if (edVrSaldoFGTS->text().trimmed().isEmpty()) edVrSaldoFGTS->setText(QStringLiteral("0,00"));

    // A preview loads its row into this same object, so the choices, dates and options shown are
    // copied into it again before they are listed.
    TCalculoRescisao& c = Rescisao();
    c.prvMatricula = edMatricula->text().trimmed();
    // The registration may have been typed over since the employee was loaded. An invalid key or
    // an empty name stops here, before the key is used in a query.
    if (Chave().isEmpty() || edNoEmpregado->text().trimmed().isEmpty()) {
        ExibeMensagem(kNaoRegistrado, {edMatricula->text().trimmed()});
        edMatricula->setFocus();
        return;
    }
    c.prvNoEmpregado = edNoEmpregado->text().trimmed();
    c.prvIniciativaAviso = edIniciativa->currentText();
    c.prvMotivoAviso = edMotivo->currentText();
    // A reason of another initiative would be calculated as that one's (a
    // dismissal's notice beside "Ambos"): it never reaches the list.
    if (!rescisao::MotivosIniciativa(c.prvIniciativaAviso).contains(c.prvMotivoAviso)) {
        // The reason of a registered notice is corrected in the register and its combo is locked,
        // so in that case the text differs and the focus does not move.
        ExibeMensagem(c.prvExisteAviso ? kAvisoForaDaIniciativa : kMotivoForaDaIniciativa,
                      {c.prvMotivoAviso, c.prvIniciativaAviso});
        if (!c.prvExisteAviso) edMotivo->setFocus();
        return;
    }
    // A reason without notice is listed with an empty type, whatever the combo still shows.
    c.prvTipoAviso = rescisao::MotivoSemTipoAviso(c.prvMotivoAviso) ? QString() : edTipo->currentText();
    c.prvDtAvisoPrevio = TextoData(DataLida(edDtAvisoPrevio->text()));
    c.prvQtDiasAviso = InteiroLido(edQtDiasAviso->text());
    c.prvDtRescisao = TextoData(DataLida(edDtRescisao->text()));
    // Text that is no amount is refused with the edit's own message; read as a number it would
    // count as zero.
    if (const QString recusa = edVrSaldoFGTS->TextoRecusado(); !recusa.isEmpty()) {
        Mensagem(recusa);
        edVrSaldoFGTS->setFocus();
        return;
    }
    double saldo = 0;
    TbsEdit::LeReal(TbsEdit::MoveSinal(edVrSaldoFGTS->text().trimmed()), saldo);
    // Rounded to cents, the precision of the field.
    c.prvVrSaldoFGTS = ArredondaValor(saldo, 2);

    prvCarregando = true;
    // A count above zero wins over a ticked box, also when the two were set in an order that the
    // click handlers did not reconcile.
    if (edQtFeriasVencidas->value() > 0) chkCalcularFeriasVencidas->setChecked(false);
    if (edQtDobrasFerias->value() > 0) chkCalcularDobrasFerias->setChecked(false);
    prvCarregando = false;
    c.prvIndenizarContrato = SN(chkIndenizarContrato);
    c.prvCalcularVTSemConsiderarFaltas = SN(chkCalcularVTSemConsiderarFaltas);
    c.prvCalcularAdicionalNoturno = SN(chkCalcularAdicionalNoturno);
    c.prvNaoProcessarBancoHoras = SN(chkNaoProcessarBancoHoras);
    c.prvIcReposicaoVaga = edIcReposicaoVaga->currentText() == u"Sim" ? QStringLiteral("S") : QStringLiteral("N");
    c.prvCalcularFeriasVencidas = SN(chkCalcularFeriasVencidas);
    c.prvNumFeriasVencidas = QStringLiteral("0");
    // The count is taken only with the box clear: a cleared box and 2 give "2", while a ticked box
    // gives "0" and leaves the number to the calculation.
    if (c.prvCalcularFeriasVencidas == u"N") c.prvNumFeriasVencidas = QString::number(edQtFeriasVencidas->value());
    c.prvCalcularDobrasFerias = SN(chkCalcularDobrasFerias);
    // The same rule as for the vacations due.
    c.prvQtDobrasFerias = c.prvCalcularDobrasFerias == u"N" ? edQtDobrasFerias->value() : 0;
    c.prvCalcularFeriasProporcionais = SN(chkCalcularFeriasProporcionais);
    c.prvCalcularFeriasAntecipadas = SN(chkCalcularFeriasAntecipadas);
    c.prvCalcularSaldosFerias = SN(chkCalcularSaldosFerias);
    c.prvCalcularMediasHorasFeriasVencidas = SN(chkCalcularMediasHorasFeriasVencidas);
    c.prvDispensarAvisoPrevio = SN(chkDispensarAvisoPrevio);
    c.prvNaoTributarAvisoIndenizado = SN(chkNaoTributarAvisoIndenizado);
    c.prvNaoTributarAvisoIndenizadoDecimo = SN(chkNaoTributarAvisoIndenizadoDecimo);
    c.prvPermitirAvisoMotivo14 = SN(chkPermitirAvisoMotivo14);
    c.prvGerarFormatoHTML = SN(chkHTML);
    c.prvGerarTermoHomologacao = SN(chkGerarTermoHomologacao);

    // The parameters are loaded first: loading clears the notice period the list keeps.
    c.CarregaParametrosRescisao();
    // Nothing dated before the admission is listed, however the date came in (past
    // its field's message, or with an admission changed in the register since).
    if (const auto antes = c.DataAntesAdmissao(); antes != TCalculoRescisao::TDataAntesAdmissao::Nenhuma) {
        const bool aviso = antes == TCalculoRescisao::TDataAntesAdmissao::Aviso;
        TbsEdit* campo = aviso ? edDtAvisoPrevio : edDtRescisao;
        Mensagem(aviso ? kAvisoAntesAdmissao : kRescisaoAntesAdmissao);
        // Said: leaving the field for another control does not say it again.
        prvRecusaDita = campo->text();
        campo->setFocus();
        return;
    }
    // Both questions come after the parameters are loaded. The confirmation may move the
    // termination date, so the test for processed salaries follows it and sees the final date.
    if (!ConfirmaMotivoDoContrato()) return;
    if (RecusaSalarioProcessado()) return;
    try {
        // Run again on the values confirmed, since the days and the time of service it sets are
        // written to the row.
        c.AjustaMotivoPrazoDeterminado();
        c.CalculaPrazoAviso();
    } catch (const std::exception&) {
        // A date that does not read was refused by the validation above.
    }
    edDtRescisaoInfo->setText(c.prvDtRescisao);
    // An employee has one row in the list, and a new entry replaces the old one. The old row goes
    // only after the last refusal above, so an entry that is turned down leaves it in place.
    RemoveItemLista(c.prvMatricula);
    // A termination of that day already saved is drawn as processed, as the run
    // leaves it.
    const bool processada =
        DataLida(c.prvDtRescisao) > 0 &&
        fdm->ComandoSelectInt(QStringLiteral(" select count(*) from RESCISAO where MATRICULA = ") + Chave() +
                                  QStringLiteral(" and DT_RESCISAO = ") + DataSQL(DiaInteiro(DataLida(c.prvDtRescisao))),
                              QStringLiteral("Default")) > 0;

    Lista().Acrescenta(c.prvMatricula.toInt(), c.prvNoEmpregado, c.prvSituacao, [&](TDataSet& d) {
        const auto texto = [&](const char* campo, const QString& v) {
            d.FieldByName(QLatin1String(campo))->SetAsString(v);
        };
        const auto inteiro = [&](const char* campo, int v) { d.FieldByName(QLatin1String(campo))->SetAsInteger(v); };
        const auto data = [&](const char* campo, const QString& v) {
            TField* f = d.FieldByName(QLatin1String(campo));
            const TDateTime t = DataLida(v);
            // A missing date is stored as null, which RecuperaItemLista and grdListaDblClick turn
            // back into an empty text.
            if (t > 0) f->SetAsDateTime(t);
            else f->Clear();
        };
        // The row arrives unmarked; the user marks what is to be processed.
        d.FieldByName(QStringLiteral("PROCESSAR"))->SetAsBoolean(false);
        d.FieldByName(QStringLiteral("PROCESSADO"))->SetAsBoolean(processada);
        texto("INICIATIVA", c.prvIniciativaAviso);
        texto("MOTIVO", c.prvMotivoAviso);
        texto("TIPO", c.prvTipoAviso);
        data("DT_AVISO", c.prvDtAvisoPrevio);
        inteiro("DIAS_AVISO", c.prvQtDiasAviso);
        data("DT_RESCISAO", c.prvDtRescisao);
        d.FieldByName(QStringLiteral("SALDO_FGTS"))->SetAsFloat(c.prvVrSaldoFGTS);
        texto("INDENIZAR_CONTRATO", c.prvIndenizarContrato);
        texto("VALE_TRANSPORTE_SEM_FALTAS", c.prvCalcularVTSemConsiderarFaltas);
        texto("CALCULAR_ADICIONAL_NOTURNO", c.prvCalcularAdicionalNoturno);
        // The column holds the negative option, whatever its name says: "S" means that the hours
        // bank is not processed. Both readers of the row take it in that sense.
        texto("PROCESSAR_BANCO_HORAS", c.prvNaoProcessarBancoHoras);
        texto("REPOR_VAGA", c.prvIcReposicaoVaga);
        texto("CALCULAR_FERIAS", c.prvCalcularFeriasVencidas);
        inteiro("QT_FERIAS_VENCIDAS", InteiroLido(c.prvNumFeriasVencidas));
        texto("DOBRAS_FERIAS", c.prvCalcularDobrasFerias);
        inteiro("QT_DOBRAS_FERIAS", c.prvQtDobrasFerias);
        texto("FERIAS_PROPORCIONAIS", c.prvCalcularFeriasProporcionais);
        texto("FERIAS_ANTECIPADAS", c.prvCalcularFeriasAntecipadas);
        texto("SALDOS_FERIAS", c.prvCalcularSaldosFerias);
        texto("MEDIAS_FERIAS_VENCIDAS", c.prvCalcularMediasHorasFeriasVencidas);
        texto("DISPENSAR_AVISO", c.prvDispensarAvisoPrevio);
        texto("NAO_TRIBUTAR_AVISO", c.prvNaoTributarAvisoIndenizado);
        texto("NAO_TRIBUTAR_AVISO_DECIMO", c.prvNaoTributarAvisoIndenizadoDecimo);
        texto("MOTIVO_14", c.prvPermitirAvisoMotivo14);
        texto("FORMATO_HTML", c.prvGerarFormatoHTML);
        texto("GERAR_TERMO", c.prvGerarTermoHomologacao);
        // The register may change before the run, so the row carries the notice data it was listed
        // with.
        d.FieldByName(QStringLiteral("EXISTE_AVISO_PREVIO"))->SetAsBoolean(c.prvExisteAviso);
        inteiro("DIAS_INDENIZADOS", c.prvQtDiasIndenizados);
        inteiro("TEMPO_SERVICO_AVISO", c.prvTempoServicoAviso);
        d.FieldByName(QStringLiteral("TEMPO_SERVICO"))->SetAsFloat(c.prvTempoServico);
    });
    cdsLista()->First();
    edMatricula->setEnabled(true);
    // The options go back to their defaults in the calculation and on screen together, so the next
    // entry does not inherit those of this row.
    c.IniciaOpcoesRescisao();
    OpcoesPadrao();
    // The preview showed another row, or this one before the changes just listed.
    LimpaVisaoPrevia();
}

bool TfProcessarRescisao::RecusaSalarioProcessado()
{
    // True means refused, and the caller stops. The months come from the calculation object, so
    // the termination date must already be there.
    const QList<TMesAno> meses = Rescisao().SalariosProcessados();
    if (meses.isEmpty()) return false;
    Mensagem(RecusaRescisaoDepoisDoSalario(meses));
    edDtRescisao->setFocus();
    return true;
}

// Compares the chosen reason with the contract's term and asks before listing under another one.
// It returns true when nothing has to change or the user agrees. On a refusal it returns before
// any field or value is altered.
bool TfProcessarRescisao::ConfirmaMotivoDoContrato()
{
    TCalculoRescisao& c = Rescisao();
    const rescisao::TMotivoPrazo m = c.MotivoPrazoAjustado();
    if (m.Ajuste == rescisao::TAjustePrazo::Nenhum) return true;
    QString texto = QStringLiteral("O motivo \"%1\" não cabe nesta rescisão: %2.\r\n\r\n"
                                   "A rescisão será processada com o motivo \"%3\"")
                        .arg(c.prvMotivoAviso,
                             rescisao::RazaoAjustePrazo(m.Ajuste, c.prvDtRescisao, c.prvDtFimContrato), m.Motivo);
    // The type is mentioned only if it really changes; a registered type may differ in case alone.
    if (m.Tipo.compare(c.prvTipoAviso, Qt::CaseInsensitive) != 0)
        texto += QStringLiteral(", com o aviso prévio \"%1\"").arg(m.Tipo);
    if (m.DtRescisao != c.prvDtRescisao)
        texto += QStringLiteral(" e a rescisão em %1, o início do aviso").arg(m.DtRescisao);
    texto += QStringLiteral(".\r\n\r\n") + TextoAviso(c.AvisoDaRescisaoAjustada());
    texto += QStringLiteral("\r\n\r\nIncluir na lista com o motivo \"%1\"?").arg(m.Motivo);
    if (!Confirma(texto, QStringLiteral("No"))) {
        // With a registered notice the reason is locked and the focus stays where it is.
        if (edMotivo->isEnabled()) edMotivo->setFocus();
        return false;
    }
    // The entry shows what goes into the list and is processed.
    prvCarregando = true;
    // The controls are filled in silence and the calculation object is set by hand below. The
    // change handlers would apply the reason again and could empty the dates just agreed on.
    PoeTexto(edMotivo, m.Motivo);
    edDtAvisoPrevio->setText(m.DtAvisoPrevio);
    edDtRescisao->setText(m.DtRescisao);
    prvCarregando = false;
    // Comes after the texts: it selects the type and opens or closes the notice date to match.
    DefineTipo(m.Tipo);
    c.prvMotivoAviso = m.Motivo;
    c.prvDtAvisoPrevio = m.DtAvisoPrevio;
    c.prvDtRescisao = m.DtRescisao;
    c.prvDtProjetada = m.DtProjetada;
    edDtProjetada->setText(m.DtProjetada);
    // Without a notice date the termination date is no longer derived, so the user may change it.
    if (m.DtAvisoPrevio.isEmpty() && !c.prvExisteAviso) edDtRescisao->setEnabled(true);
    // The FGTS balance goes with the reasons that have one.
    if (!c.prvDtOpcaoFGTS.trimmed().isEmpty() &&
        !kMotivosSaldoFGTS.contains(rescisao::CodigoMotivo(m.Motivo))) {
        // The balance was already read into the calculation object, so it has to be zeroed there
        // as well as in the edit.
        edVrSaldoFGTS->setText(QStringLiteral("0,00"));
        edVrSaldoFGTS->setEnabled(false);
        c.prvVrSaldoFGTS = 0;
    } else if (!c.prvDtOpcaoFGTS.trimmed().isEmpty()) {
        edVrSaldoFGTS->setEnabled(true);
    }
    return true;
}

// Loads the current row of the list into the calculation object, the reverse of what
// btnIncluirListaClick writes. The dataset must already stand on the row wanted, and whatever the
// entry had put in the same fields is replaced.
void TfProcessarRescisao::RecuperaItemLista()
{
    TDataSet* d = cdsLista();
    TCalculoRescisao& c = Rescisao();
    const auto texto = [d](const char* campo) { return d->FieldByName(QLatin1String(campo))->AsString().trimmed(); };
    const auto data = [d](const char* campo) {
        const TField* f = d->FieldByName(QLatin1String(campo));
        // The time is cut off, and a null date becomes an empty text, as the calculation object
        // expects.
        return f->IsNull() ? QString() : TextoData(std::trunc(f->AsDateTime()));
    };
    const auto inteiro = [d](const char* campo) { return d->FieldByName(QLatin1String(campo))->AsInteger(); };
    c.prvMatricula = texto("MATRICULA");
    c.prvNoEmpregado = texto("NOME");
    c.prvIniciativaAviso = texto("INICIATIVA");
    c.prvMotivoAviso = texto("MOTIVO");
    c.prvTipoAviso = texto("TIPO");
    c.prvDtAvisoPrevio = data("DT_AVISO");
    c.prvQtDiasAviso = inteiro("DIAS_AVISO");
    c.prvDtRescisao = data("DT_RESCISAO");
    c.prvVrSaldoFGTS = d->FieldByName(QStringLiteral("SALDO_FGTS"))->AsFloat();
    c.prvIndenizarContrato = texto("INDENIZAR_CONTRATO");
    c.prvCalcularVTSemConsiderarFaltas = texto("VALE_TRANSPORTE_SEM_FALTAS");
    c.prvCalcularAdicionalNoturno = texto("CALCULAR_ADICIONAL_NOTURNO");
    c.prvNaoProcessarBancoHoras = texto("PROCESSAR_BANCO_HORAS");
    c.prvIcReposicaoVaga = texto("REPOR_VAGA");
    c.prvCalcularFeriasVencidas = texto("CALCULAR_FERIAS");
    c.prvNumFeriasVencidas = QString::number(inteiro("QT_FERIAS_VENCIDAS"));
    c.prvCalcularDobrasFerias = texto("DOBRAS_FERIAS");
    c.prvQtDobrasFerias = inteiro("QT_DOBRAS_FERIAS");
    c.prvCalcularFeriasProporcionais = texto("FERIAS_PROPORCIONAIS");
    c.prvCalcularFeriasAntecipadas = texto("FERIAS_ANTECIPADAS");
    c.prvCalcularSaldosFerias = texto("SALDOS_FERIAS");
    c.prvCalcularMediasHorasFeriasVencidas = texto("MEDIAS_FERIAS_VENCIDAS");
    c.prvDispensarAvisoPrevio = texto("DISPENSAR_AVISO");
    c.prvNaoTributarAvisoIndenizado = texto("NAO_TRIBUTAR_AVISO");
    c.prvNaoTributarAvisoIndenizadoDecimo = texto("NAO_TRIBUTAR_AVISO_DECIMO");
    c.prvPermitirAvisoMotivo14 = texto("MOTIVO_14");
    c.prvGerarFormatoHTML = texto("FORMATO_HTML");
    c.prvGerarTermoHomologacao = texto("GERAR_TERMO");
    c.prvExisteAviso = d->FieldByName(QStringLiteral("EXISTE_AVISO_PREVIO"))->AsBoolean();
    c.prvQtDiasIndenizados = inteiro("DIAS_INDENIZADOS");
    c.prvTempoServicoAviso = inteiro("TEMPO_SERVICO_AVISO");
    c.prvTempoServico = d->FieldByName(QStringLiteral("TEMPO_SERVICO"))->AsFloat();
    // The list keeps no column for the registered notice's end: read it for this
    // row's employee, not the one entered last.
    c.prvDtRescisaoEfetivaAviso.clear();
    // Reset before the test, so that a row without a registered notice does not keep the days of
    // the row before it.
    c.prvQtDiasCumpridos = 0;
    const QString chave = Chave();
    if (c.prvExisteAviso && !chave.isEmpty()) {
        c.prvDtRescisaoEfetivaAviso =
            TextoData(DataLida(fdm->RecuperaAvisoPrevio(chave, QStringLiteral("DT_FIM"), kPadrao)));
        c.prvQtDiasCumpridos = InteiroLido(fdm->RecuperaAvisoPrevio(chave, QStringLiteral("QT_DIAS_CUMPRIDOS"), kPadrao));
    }
    MostraEmpregado(c.prvMatricula + QStringLiteral(" - ") + c.prvNoEmpregado);
}

// ---------------------------------------------------------------- preview

bool TfProcessarRescisao::CarregaEmpregado()
{
    // Shared by preview and run. The row comes first, because the parameters belong to its
    // employee, and the dependants come last, because they need its termination date. False means
    // that the row has no registration.
    TCalculoRescisao& c = Rescisao();
    RecuperaItemLista();
    if (c.prvMatricula.isEmpty()) return false;
    c.CarregaParametrosRescisao();
    MostraInformacoesEmpregado();
    edDtRescisaoInfo->setText(c.prvDtRescisao);
    RecuperaDependentes();
    return true;
}

void TfProcessarRescisao::CalculaEmpregado()
{
    // The order is fixed: the reason decides the notice, and the notice enters the termination.
    // Preview and run both pass through here, so they calculate a row in the same way.
    TCalculoRescisao& c = Rescisao();
    c.AjustaMotivoPrazoDeterminado();
    c.CalculaPrazoAviso();
    c.CalculaRescisao();
    edDtProjetada->setText(c.prvDtProjetada);
}

void TfProcessarRescisao::VisaoPreviaEmpregado()
{
    if (!CarregaEmpregado()) return;
    // The contract changed in the register since the row was listed: the reason
    // listed is not calculated as another one.
    if (const QString motivo = Rescisao().MotivoContrariado(); !motivo.isEmpty()) {
        // The reason is worded as a fragment for the run's log; here it gets a capital letter and
        // a full stop to stand as a sentence.
        Mensagem(motivo.left(1).toUpper() + motivo.mid(1) + u'.');
        return;
    }
    CalculaEmpregado();
    TCalculoRescisao& c = Rescisao();
    pnlEmpregado->setText(pnlEmpregado->text() + QStringLiteral(" - Tempo de Serviço: ") +
                          rescisao::TextoNumero(c.prvTempoServico) + QStringLiteral(" dias"));
    // The same steps as in ProcessaEmpregado, but without GravaRescisao and without documents.
    c.MontaVerbasRescisorias();
    MostraInformacao(edVrGPS, c.prvValorGPS);
    MostraInformacao(edMultaFGTS, c.prvVrMultaFGTS);
}

void TfProcessarRescisao::grdListaCellClick(const QModelIndex& indice)
{
    // The click that comes with a double click previews nothing.
    if (CliqueDoDuploClique()) return;
    if (Processando()) return;
    const TField* campo = dsLista->Modelo()->CampoDaColuna(indice.column());
    // The column with the mark for processing reacts to the click itself and gets no editor. A
    // click on it changes which rows will run and starts no preview.
    const bool marca = campo && campo->FieldName() == QLatin1String("PROCESSAR");
    grdLista->setEditTriggers(marca ? QAbstractItemView::NoEditTriggers
                                    : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    if (marca || cdsLista()->IsEmpty()) return;
    lbMensagem->setText(kPreviaIniciada);
    // The calculation keeps the event loop busy, so pending events are handled first to let the
    // label appear.
    ProcessaMensagens();
    TfProcessamentoEntrada::grdListaCellClick(indice);
    lbMensagem->setText(kPreviaConcluida);
}

// Brings a listed row back into the entry. The employee is entered again through edMatriculaExit,
// which resets everything, and the row's values are then laid over the defaults, field by field in
// the order in which they depend on each other.
void TfProcessarRescisao::grdListaDblClick()
{
    if (Processando()) return;
    TDataSet* d = cdsLista();
    d->CheckBrowseMode();
    if (d->IsEmpty()) return;
    TCalculoRescisao& c = Rescisao();
    const auto texto = [d](const char* campo) { return d->FieldByName(QLatin1String(campo))->AsString().trimmed(); };
    const auto data = [d](const char* campo) {
        const TField* f = d->FieldByName(QLatin1String(campo));
        return f->IsNull() ? QString() : TextoData(std::trunc(f->AsDateTime()));
    };
    const auto inteiro = [d](const char* campo) { return d->FieldByName(QLatin1String(campo))->AsInteger(); };
    const auto sim = [&](const char* campo) { return texto(campo) == u"S"; };

    pnlEmpregado->clear();
    // The handlers below move the focus: no combo's exit may run in between.
    prvReabrindo = true;
    // Lowers the flag on the early return and on an exception too; left up, it would silence the
    // combos for good.
    const auto fim = qScopeGuard([this] { prvReabrindo = false; });
    prvCarregando = true;
    edMatricula->setText(texto("MATRICULA"));
    prvCarregando = false;
    if (edMatricula->text().trimmed().isEmpty()) {
        edMatricula->setFocus();
        return;
    }
    edMatriculaExit();   // clears variables, options and displays, and enters the employee
    const bool existe = d->FieldByName(QStringLiteral("EXISTE_AVISO_PREVIO"))->AsBoolean();
    // Silent, because the initiative's handler is called explicitly below, once the text is in
    // place.
    prvCarregando = true;
    edNoEmpregado->setText(texto("NOME"));
    PoeTexto(edIniciativa, texto("INICIATIVA"));
    prvCarregando = false;
    // The initiative refills the reasons: the row's reason and type go back after it.
    edIniciativaChange();
    prvCarregando = true;
    PoeTexto(edMotivo, texto("MOTIVO"));
    PoeTexto(edTipo, texto("TIPO"));
    edDtAvisoPrevio->setText(data("DT_AVISO"));
    edQtDiasAviso->setText(QString::number(inteiro("DIAS_AVISO")));
    edDtRescisao->setText(data("DT_RESCISAO"));
    edVrSaldoFGTS->setText(FormatFloat(QStringLiteral("#,##0.00"), d->FieldByName(QStringLiteral("SALDO_FGTS"))->AsFloat()));
    prvCarregando = false;
    // The handlers were silent, so the calculation object gets the reason and type here, before
    // the exits below read them.
    c.prvMotivoAviso = edMotivo->currentText();
    c.prvTipoAviso = edTipo->currentText();
    c.prvQtDiasIndenizados = inteiro("DIAS_INDENIZADOS");
    // Replaces what edMatriculaExit found in the register, which may have changed since the row
    // was listed.
    c.prvExisteAviso = existe;
    if (!existe && rescisao::MotivoSemTipoAviso(c.prvMotivoAviso)) {
        DefineTipo(QString());
        edTipo->setEnabled(false);
    }
    HabilitaDataAviso();
    // The dates are handled as if the user had just left them: the end of a worked notice is
    // calculated again and the fields are opened or locked to match.
    edDtAvisoPrevioExit();
    edDtRescisaoExit();

    // The options are restored after the employee was entered, as that step had put the defaults
    // back. The flag lets each value stand as stored, without the vacation count clearing a box.
    prvCarregando = true;
    chkIndenizarContrato->setChecked(sim("INDENIZAR_CONTRATO"));
    chkCalcularVTSemConsiderarFaltas->setChecked(sim("VALE_TRANSPORTE_SEM_FALTAS"));
    chkCalcularAdicionalNoturno->setChecked(sim("CALCULAR_ADICIONAL_NOTURNO"));
    chkNaoProcessarBancoHoras->setChecked(sim("PROCESSAR_BANCO_HORAS"));
    // Index 0 is "Sim" and 1 is "Não", the order in which MontaOpcoes adds them.
    edIcReposicaoVaga->setCurrentIndex(sim("REPOR_VAGA") ? 0 : 1);
    chkCalcularFeriasVencidas->setChecked(sim("CALCULAR_FERIAS"));
    edQtFeriasVencidas->setValue(inteiro("QT_FERIAS_VENCIDAS"));
    chkCalcularDobrasFerias->setChecked(sim("DOBRAS_FERIAS"));
    edQtDobrasFerias->setValue(inteiro("QT_DOBRAS_FERIAS"));
    chkCalcularFeriasProporcionais->setChecked(sim("FERIAS_PROPORCIONAIS"));
    chkCalcularFeriasAntecipadas->setChecked(sim("FERIAS_ANTECIPADAS"));
    chkCalcularSaldosFerias->setChecked(sim("SALDOS_FERIAS"));
    chkCalcularMediasHorasFeriasVencidas->setChecked(sim("MEDIAS_FERIAS_VENCIDAS"));
    chkDispensarAvisoPrevio->setChecked(sim("DISPENSAR_AVISO"));
    chkNaoTributarAvisoIndenizado->setChecked(sim("NAO_TRIBUTAR_AVISO"));
    chkNaoTributarAvisoIndenizadoDecimo->setChecked(sim("NAO_TRIBUTAR_AVISO_DECIMO"));
    chkPermitirAvisoMotivo14->setChecked(sim("MOTIVO_14"));
    chkHTML->setChecked(sim("FORMATO_HTML"));
    chkGerarTermoHomologacao->setChecked(sim("GERAR_TERMO"));
    prvCarregando = false;

    RetiraItemReaberto(pgcOpcoes);
}

bool TfProcessarRescisao::eventFilter(QObject* o, QEvent* e)
{
    // A combo's own list opening, or another window taking the activation, is
    // not leaving the combo.
    const auto saiu = [e] {
        // The type is tested first: the cast to QFocusEvent below, and the one after saiu()
        // returns true, are valid for a focus event alone.
        if (e->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
        return motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason;
    };
    if (saiu() && !prvCarregando && !prvReabrindo && !Processando()) {
        // For the combos the exit runs at once. For the two dates only the direction is stored,
        // and the edit's own OnExit picks it up a moment later.
        const TSaida como = SaidaDoFoco(static_cast<QFocusEvent*>(e));
        if (o == edIniciativa) Sai(&TfProcessarRescisao::edIniciativaExit, como);
        else if (o == edMotivo) Sai(&TfProcessarRescisao::edMotivoExit, como);
        else if (o == edTipo) Sai(&TfProcessarRescisao::edTipoExit, como);
        else if (o == edDtAvisoPrevio) prvSaidaAviso = como;
        else if (o == edDtRescisao) prvSaidaRescisao = como;
    }
    // The list's double click is handled by the entry frame.
    return TfProcessamentoEntrada::eventFilter(o, e);
}

// ---------------------------------------------------------------- preview report

void TfProcessarRescisao::btnGerarRelatorioClick()
{
    // An employee the entry refused as the click left it was said there.
    if (!SaiDoControle(btnGerarRelatorio)) return;
    if (listVisaoPrevia->topLevelItemCount() == 0) {
        Mensagem(kPreviaVazia);
        return;
    }
    const TCalculoRescisao& c = Rescisao();
    // The items come from the preview list and the heading from the calculation object, so both
    // have to describe the same row. edMatriculaExit and btnIncluirListaClick empty the preview
    // when they change the object.
    Relatorios().Visao_Previa_Rescisao(ItensVisaoPrevia(), c.prvMatricula, c.prvNoEmpregado, c.prvDtAdmissao,
                                       c.prvDtFimContrato, c.prvDtRescisao, c.prvDtProjetada,
                                       rescisao::TextoNumero(c.prvTempoServico),
                                       Formata(QStringLiteral("%18.2n"), {c.prvSalarioBaseRescisao}),
                                       c.prvIniciativaAviso, c.prvTipoAviso, c.prvMotivoAviso, true, false, true, 0);
}

// ---------------------------------------------------------------- the run

bool TfProcessarRescisao::ProcessaEmpregado()
{
    if (!CarregaEmpregado()) return NaoProcessado(QStringLiteral("sem matrícula"));
    TCalculoRescisao& c = Rescisao();
    if (const QString motivo = MotivoDataAntesAdmissao(c); !motivo.isEmpty()) return NaoProcessado(motivo);
    if (const QString motivo = MotivoSalarioNaoPositivo(c.prvSalarioBaseRescisao); !motivo.isEmpty())
        return NaoProcessado(motivo);
    if (const QString motivo = c.MotivoContrariado(); !motivo.isEmpty()) return NaoProcessado(motivo);
    // Listed before the month's salary was processed.
    if (const QList<TMesAno> meses = c.SalariosProcessados(); !meses.isEmpty())
        return NaoProcessado(MotivoRescisaoDepoisDoSalario(meses));
    CalculaEmpregado();
    MostraEmpregado(c.prvMatricula + QStringLiteral(" - ") + c.prvNoEmpregado);
    c.MontaVerbasRescisorias();
    MostraInformacao(edVrGPS, c.prvValorGPS);
    MostraInformacao(edMultaFGTS, c.prvVrMultaFGTS);
    // Saved before the documents are made, because some of them read the saved rows.
    c.GravaRescisao();
    PagamentoGravado();
    ProcessaMensagens();

    GeraTermoRescisao();
    // The termination's date decides between two sets of documents: GPS and DARF, or the DAE with
    // its mirrors. A termination gets one set or the other; the statement above is made for both.
    if (!calculo::GuiaNoDAE(c.DataRescisao())) {
        GeraGPSRescisao();
        GeraDARFRescisao();
    } else {
        GeraDAERescisao();
        GeraEspelhoDAESalario();
        GeraGuiaRescisoria();
        GeraVerbasRescisoriasESocial();
    }
    return true;
}

// ---------------------------------------------------------------- documents

namespace {

// Year and month of the termination, and the month after it.
struct MesRescisao {
    // Members are initialised in the order declared here, not in that of the constructor's list.
    // Ano and Mes have to stay first, as the other two are computed from them.
    int Ano, Mes, AnoSeguinte, MesSeguinte;
    explicit MesRescisao(TDateTime rescisao)
        : Ano(RetornaAno(rescisao)), Mes(RetornaMes(rescisao)), AnoSeguinte(Ano), MesSeguinte(Mes + 1)
    {
        // December rolls over: a termination on 15/12/2024 gives month 13, which becomes 1 of
        // 2025, while one in May gives June of the same year.
        if (MesSeguinte > 12) {
            MesSeguinte = 1;
            ++AnoSeguinte;
        }
    }
};

} // namespace

// A document of the termination named after its year and month, as its guides are.
QString TfProcessarRescisao::NomeArquivo(const QString& palavra) const
{
    // The registration and name come from the row loaded last, so this is called while that row is
    // still in the calculation object. The word passed in keeps the documents of one termination
    // apart.
    const TCalculoRescisao& c = Rescisao();
    const MesRescisao m(c.DataRescisao());
    return NomeDocumento(*fdm, QString::number(m.Ano), m.Mes, palavra, c.prvMatricula, c.prvNoEmpregado);
}

// The termination's year and month lead its statement's name, as they lead its
// guides': a later termination of the same employee does not overwrite it, and
// the undo in the history finds it.
void TfProcessarRescisao::GeraTermoRescisao()
{
    const TCalculoRescisao& c = Rescisao();
    // The same name goes to GeraDocumento and to the report, so that the file written is the one
    // listed.
    const QString arquivo = NomeArquivo(QStringLiteral("_TermoRescisao_"));
    GeraDocumento(listContracheque, arquivo, [&](TRelatorios& r) {
        return r.TermoRescisao(c.prvMatricula, rescisao::TextoNumero(c.prvTempoServico), QString(), arquivo,
                               QString(), QString(), c.prvGerarTermoHomologacao == u"S", true,
                               c.prvGerarFormatoHTML == u"S", false, false, false, 0, false);
    });
}

void TfProcessarRescisao::GeraGPSRescisao()
{
    const TCalculoRescisao& c = Rescisao();
    // The guide is due in the following month. A termination in May 2025 starts from 07/06/2025, a
    // Saturday, and moves on to Monday 09/06 if that is a working day.
    const MesRescisao m(c.DataRescisao());
    // The printed guide is due on day 7 moved forward to a working day (the stored
    // row keeps the day moved back).
    const QString vencimento =
        fdm->CalculaPrazos(c.prvMunicipio, EncodeDate(m.AnoSeguinte, m.MesSeguinte, 7), QStringLiteral("+"), true);
    // Produced whatever the amount.
    const QString arquivo = NomeArquivo(QStringLiteral("_GPS_Rescisao_"));
    GeraDocumento(listGPS, arquivo, [&](TRelatorios& r) {
        return r.GPS(c.prvMatricula, QString::number(m.Ano), QString::number(m.Mes), QStringLiteral("1600"),
                     vencimento, arquivo, c.prvValorGPS, c.prvVrSalarioFamilia, 0, true,
                     c.prvGerarFormatoHTML == u"S", false, false, false, 0, false);
    });
}

void TfProcessarRescisao::GeraDARFRescisao()
{
    const TCalculoRescisao& c = Rescisao();
    // Salary and 13th share one guide. The sum is rounded before the test for zero, so 0.002 +
    // 0.001 counts as no tax and makes no guide.
    const double ir = ArredondaValor(c.prvIRSalario + c.prvIRDecimo, 2);
    if (ir == 0) return;
    const MesRescisao m(c.DataRescisao());
    // Day 20 of the following month, moved back to a working day and not forward as for the GPS.
    // For a termination in June 2025, 20/07/2025 is a Sunday, so the date goes back to Friday
    // 18/07 if that is a working day.
    const QString vencimento =
        fdm->CalculaPrazos(c.prvMunicipio, EncodeDate(m.AnoSeguinte, m.MesSeguinte, 20), QStringLiteral("-"), true);
    const QString arquivo = NomeArquivo(QStringLiteral("_DARF_"));
    GeraDocumento(listDARF, arquivo, [&](TRelatorios& r) {
        return r.DARF(c.prvMatricula, c.prvDadosIR, QString::number(m.Ano), QString::number(m.Mes),
                      QStringLiteral("0561"), vencimento, arquivo, ir, 0, 0, ir, true, c.prvGerarFormatoHTML == u"S",
                      false, false, false, 0, false);
    });
}

// The eSocial documents take their default names and read the rows just saved.
void TfProcessarRescisao::GeraDAERescisao()
{
    const TCalculoRescisao& c = Rescisao();
    // The report gets an empty name and chooses its own, so the name built here has to match that
    // default for the document to be found.
    GeraDocumento(listGPS, NomeArquivo(QStringLiteral("_Espelho_DAE_Rescisao_")), [&](TRelatorios& r) {
        return r.eSocial_DAE_Rescisao(c.prvMatricula, c.prvDtRescisao, QString(), true, c.prvGerarFormatoHTML == u"S",
                                      false, false, false, 0, true);
    });
}

// A vacation or 13th run may have written the salary DAE mirror of the
// termination's month, or of December for the 13th's second instalment, with the
// amounts it leaves to that DAE. The termination's mirror carries them now: each
// such file is written again without them, so that no amount stands on two mirrors.
void TfProcessarRescisao::GeraEspelhoDAESalario()
{
    const TCalculoRescisao& c = Rescisao();
    // With no such mirror the loop does nothing. Year, month and file name come from each mirror
    // and not from the termination, because December's can be among them.
    for (const TEspelhoSalarioRescisao& e :
         EspelhosSalarioRescisao(*fdm, c.DataRescisao(), c.prvMatricula, c.prvNoEmpregado)) {
        GeraDocumento(listGPS, e.Arquivo, [&](TRelatorios& r) {
            // HTML is produced if either the mirror or this row calls for it.
            return r.eSocial_DAE_Salario(c.prvMatricula, QString::number(e.Ano), QString::number(e.Mes), QString(),
                                         true, e.HTML || c.prvGerarFormatoHTML == u"S", false, false, false, 0,
                                         false);
        });
    }
}

void TfProcessarRescisao::GeraGuiaRescisoria()
{
    const TCalculoRescisao& c = Rescisao();
    // Named like the DAE mirror but with its own word, so the two files of the same termination do
    // not overwrite each other.
    GeraDocumento(listGPS, NomeArquivo(QStringLiteral("_Espelho_DAE_GuiaRescisoria_")), [&](TRelatorios& r) {
        return r.eSocial_DAE_GuiaRescisoria(c.prvMatricula, c.prvDtRescisao, QString(), true,
                                            c.prvGerarFormatoHTML == u"S", false, false, false, 0, true);
    });
}

void TfProcessarRescisao::GeraVerbasRescisoriasESocial()
{
    const TCalculoRescisao& c = Rescisao();
    GeraDocumento(listGPS, NomeArquivo(QStringLiteral("_Espelho_Verbas_Rescisorias_")), [&](TRelatorios& r) {
        // This report takes no termination date, unlike the two DAE documents of the termination
        // above; it is given the registration.
        return r.eSocial_Verbas_Rescisorias(c.prvMatricula, QString(), true, c.prvGerarFormatoHTML == u"S", false,
                                            false, false, 0, true);
    });
}
