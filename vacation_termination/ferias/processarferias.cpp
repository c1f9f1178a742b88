/*
 * Drives the vacation entry window: an employee, a period and a vacation start are typed in,
 * checked and put as one row in a list, whose rows are later previewed or computed, saved and
 * turned into documents. The exit handlers of the edits do the work in the order employee, period,
 * days, vacation start, each relying on what the one before left in the calculation object
 * returned by Ferias(). btnIncluirListaClick repeats the checks that depend on several fields and
 * writes the row. RecuperaItemLista goes the other way, loading the current row into the same
 * object for VisaoPreviaEmpregado and ProcessaEmpregado. The flag prvCarregando marks changes made
 * by the code itself, so that the guarded handlers do not answer them.
 */
#include "vacation_termination/ferias/processarferias.h"
#include "shell/controles/bsspinedit.h"
#include "core/base/datas.h"
#include "core/base/dialogos.h"
#include "core/base/numeros.h"
#include "core/base/preferenciasoperacionais.h"
#include "core/calculo/calculosmensais.h"
#include "core/dac/udac.h"
#include "payroll/guias/guiasfolha.h"
#include "payroll/historico/pagamentoscontados.h"
#include "payroll/processamento/documentosprocessamento.h"
#include "payroll/processamento/listaempregados.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include "registers/dados/afastamentos_banco.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/editbotao.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "registers/relatorios.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "vacation_termination/ferias/calculoferias.h"
#include "vacation_termination/ferias/entradaferias.h"
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>
#include <utility>

namespace {

const QString kPadrao = QStringLiteral("Default");
// The %s here is filled by ExibeMensagem from its argument list. The texts with %1 markers are
// filled by QString::arg before they are shown, so the two styles cannot be swapped without
// changing the call.
const QString kNaoRegistrado = QStringLiteral("Empregado \"%s\" não registrado!");
const QString kRescindido = QStringLiteral("Empregado com contrato rescindido!");
const QString kDesativado = QStringLiteral("Empregado desativado no momento!");
const QString kJaGozadas = QStringLiteral("As férias do período aquisitivo informado já foram gozadas!");
const QString kDiasZero =
    QStringLiteral("Dias de Férias igual a 0! Informe quantos dias de férias são concedidos nesta fração.");
const QString kRepouso = QStringLiteral("A data de início das férias não coincidir com o dia do repouso remunerado!");
const QString kFeriado = QStringLiteral("A data de início das férias não coincidir com feriado!");
const QString kCoincidem = QStringLiteral("As férias informadas coincidem com férias já processadas do empregado!");
const QString kPeriodoInvalido = QStringLiteral(
    "%1 não é o início de um período aquisitivo do empregado! O período aquisitivo proposto começa em %2.");
const QString kAntesDoPeriodo =
    QStringLiteral("As férias não podem começar antes do início do período aquisitivo (%1)!");
const QString kPeriodoDevido = QStringLiteral(
    "O período aquisitivo de %1 vem depois do período de %2 a %3, que ainda tem férias a conceder! Conceda "
    "primeiro as férias desse período.");
// %1 and %2 are the start and end of the period, %3 the vacation start. %2 stands twice in the
// text, and a single arg() value fills both places.
const QString kPeriodoIncompleto = QStringLiteral(
    "O período aquisitivo de %1 a %2 só se completa ao fim do dia %2, depois do início das férias (%3). Pela Lei "
    "Complementar nº 150/2015, art. 17, as férias são devidas após cada período de 12 meses de trabalho.\r\n\r\n"
    "Incluir na lista as férias de um período incompleto?");
const QString kJaProcessadas =
    QStringLiteral("%1 - %2: férias de %3 a %4 não processadas, coincidem com férias já processadas do empregado.");
// The first five markers are filled by one arg() call, then %6 and %7 by one call each, because
// each further arg() replaces the lowest marker left. A balance of 10 against a vacation of 20
// days puts 10 in %6 and 20 in %7, so the order of the calls matters.
const QString kSemSaldo =
    QStringLiteral("%1 - %2: férias de %3 a %4 não processadas, o período aquisitivo de %5 tem %6 dia(s) de férias "
                   "a conceder e estas férias são de %7 dias.");

// The plain message box, without the beep of ExibeMensagem.
void Mensagem(const QString& texto)
{
    plat::seam().Mensagem({plat::TipoDialogo::Personalizado, {}, texto, plat::mbOK, plat::mbOK});
}

// The date an edit holds; 0 when it is empty or does not read as a date.
TDateTime DataDe(const QLineEdit* edit)
{
    TDateTime d = 0;
    // Empty and unreadable texts both end as 0, which is why the callers test for <= 0 instead of
    // looking at the text again.
    if (edit->text().trimmed().isEmpty() || !TryStrToDate(edit->text().trimmed(), d)) return 0;
    // The whole part of a TDateTime is the day and the fraction the time. Dropping the fraction
    // lets two dates be compared as days.
    return std::trunc(d);
}

// The same rule as DataDe, for a date that arrives as text from the register instead of from an
// edit.
TDateTime DataLida(const QString& texto)
{
    TDateTime d = 0;
    if (texto.trimmed().isEmpty() || !TryStrToDate(texto.trimmed(), d)) return 0;
    return std::trunc(d);
}

// The registration as it may enter SQL; empty for a text that is not a whole number.
QString Chave(const QString& texto)
{
    try {
        // ChaveSQL reports a bad text by throwing. The catch turns that into an empty key, and the
        // callers test for it before they pass the key to a query.
        return ChaveSQL(texto.trimmed());
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

TfProcessarFerias::TfProcessarFerias(QWidget* dono)
    : TfProcessamentoEntrada(DescricaoProcessamento(TTipoProcessamento::Ferias), dono)
{
    // The column names must stay the same here, in btnIncluirListaClick, which fills them, and in
    // RecuperaItemLista, which reads them back. A new value of the row needs all three places.
    TListaEmpregados& l = Lista();
    l.AdicionaCampo(QStringLiteral("DT_INI_PERIODO"), ftDate, 0, QStringLiteral("Dt Ini Período"));
    l.AdicionaCampo(QStringLiteral("DT_FIM_PERIODO"), ftDate, 0, QStringLiteral("Dt Fim Período"));
    l.AdicionaCampo(QStringLiteral("DT_INI_FERIAS"), ftDate, 0, QStringLiteral("Dt Ini Férias"));
    l.AdicionaCampo(QStringLiteral("DT_FIM_FERIAS"), ftDate, 0, QStringLiteral("Dt Fim Férias"));
    l.AdicionaCampo(QStringLiteral("DIAS_LEGAIS_FERIAS"), ftInteger, 0, QStringLiteral("Dias Legais Férias"));
    l.AdicionaCampo(QStringLiteral("DIAS_FRACIONADOS"), ftSmallint, 0, QStringLiteral("Dias Fracionados"));
    l.AdicionaCampo(QStringLiteral("DIAS_ABONO"), ftSmallint, 0, QStringLiteral("Dias Abono"));
    l.AdicionaCampo(QStringLiteral("PAGAR_ABONO"), ftString, 3, QStringLiteral("Pagar Abono"));
    l.AdicionaCampo(QStringLiteral("FORMATO_HTML"), ftString, 1, QStringLiteral("Formato HTML"));
    l.AdicionaCampo(QStringLiteral("DOBRA_FERIAS"), ftString, 1, QStringLiteral("Dobra de Férias"));

    MontaEntrada();
    MontaInformacoes();
}

// The type created here is the one Ferias() casts to.
std::unique_ptr<TCalculoProcessamento> TfProcessarFerias::CriaCalculo()
{
    return std::make_unique<TCalculoFerias>(*fdm, Linhas());
}

// The cast is not checked at run time. It relies on CriaCalculo building a TCalculoFerias, so the
// two have to change together.
TCalculoFerias& TfProcessarFerias::Ferias() const { return static_cast<TCalculoFerias&>(Calculo()); }

// ---------------------------------------------------------------- layout

void TfProcessarFerias::MontaEntrada()
{
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    const auto rotulo = [this](const QString& texto) { return new QLabel(texto, pnlParametros); };
    // Builds a date edit. The two end dates are created disabled because they are worked out from
    // their starts and not typed.
    const auto data = [this](const char* nome, const QString& hint, bool habilitada) {
        auto* e = new TbsEdit(pnlParametros);
        e->setObjectName(QLatin1String(nome));
        e->SetEditType(TbsEdit::etDate);
        e->setMaximumWidth(100);
        e->setEnabled(habilitada);
        DefineHint(e, hint);
        return e;
    };

    const TEntradaMatricula entrada = CriaEntradaMatricula(
        this, pnlParametros, [this] { edMatriculaButtonClick(); },
        [this](bool adiante) {
            // An exit caused by the code, such as moving the focus on after a search, is ignored
            // while prvCarregando is set.
            if (!prvCarregando) edMatriculaExit(adiante);
        });
    edMatricula = entrada.matricula;
    edNoEmpregado = entrada.nome;
    grade->addWidget(rotulo(QStringLiteral("Matrícula")), 0, 0);
    grade->addLayout(entrada.linha, 0, 1, 1, 6);

    edDtIniPeriodo = data("edDtIniPeriodo", QStringLiteral("Dt Início Período;Obrigatório"), true);
    edDtFimPeriodo = data("edDtFimPeriodo", QStringLiteral("Dt Fim Período;Obrigatório"), false);
    edDtIniFerias = data("edDtIniFerias", QStringLiteral("Dt Início Férias;Obrigatório"), true);
    edDtFimFerias = data("edDtFimFerias", QStringLiteral("Dt Fim Férias;Obrigatório"), false);
    connect(edDtIniPeriodo, &TbsEdit::OnExit, this, [this] {
        if (!prvCarregando) edDtIniPeriodoExit();
    });
    connect(edDtIniFerias, &TbsEdit::OnExit, this, [this] {
        if (!prvCarregando) edDtIniFeriasExit();
    });
    const auto comCalendario = [this](TbsEdit* e) {
        auto* linha = new QHBoxLayout;
        linha->setSpacing(2);
        linha->addWidget(e);
        linha->addWidget(CriaBotaoCalendario(pnlParametros, e, [e](const QDate& d) {
            // A date picked in the calendar is only written into the edit here. Giving the edit
            // the focus means that its exit handler checks the date when the user moves on, just
            // as for a typed one.
            e->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
            e->setFocus();
        }));
        return linha;
    };
    grade->addWidget(rotulo(QStringLiteral("Período Aquisitivo")), 1, 0);
    grade->addLayout(comCalendario(edDtIniPeriodo), 1, 1);
    grade->addWidget(rotulo(QStringLiteral("a")), 1, 2);
    grade->addWidget(edDtFimPeriodo, 1, 3);

    edDiasFracionados = new TbsSpinEdit(pnlParametros);
    edDiasFracionados->setObjectName(QStringLiteral("edDiasFracionados"));
    DefineHint(edDiasFracionados, QStringLiteral("Dias de Férias"));
    // No days can be chosen until a period has brought its balance: edDtIniPeriodoExit raises the
    // maximum and enables the box.
    edDiasFracionados->setRange(0, 0);
    edDiasFracionados->setEnabled(false);
    edDiasFracionados->setMaximumWidth(70);
    // valueChanged also fires when code sets the value, not only when the user does. Places that
    // must not recompute set prvCarregando first; edDtIniPeriodoExit leaves it off, so its new
    // balance goes through the handler.
    connect(edDiasFracionados, &QSpinBox::valueChanged, this, [this] {
        if (!prvCarregando) edDiasFracionadosChange();
    });
    grade->addWidget(rotulo(QStringLiteral("Dias de Férias")), 1, 4);
    grade->addWidget(edDiasFracionados, 1, 5);

    grade->addWidget(rotulo(QStringLiteral("Férias")), 2, 0);
    grade->addLayout(comCalendario(edDtIniFerias), 2, 1);
    grade->addWidget(rotulo(QStringLiteral("a")), 2, 2);
    grade->addWidget(edDtFimFerias, 2, 3);

    chkAbonoPecuniario = new QCheckBox(QStringLiteral("Abono pecuniário"), pnlParametros);
    chkAbonoPecuniario->setObjectName(QStringLiteral("chkAbonoPecuniario"));
    // clicked, unlike toggled, is not emitted by setChecked. That lets chkAbonoPecuniarioClick
    // change the box itself without being called again.
    connect(chkAbonoPecuniario, &QCheckBox::clicked, this, [this] { chkAbonoPecuniarioClick(); });
    rbSalarioFerias = new QRadioButton(QStringLiteral("Salário Férias"), pnlParametros);
    rbSalarioFerias->setObjectName(QStringLiteral("rbSalarioFerias"));
    rbSalarioBase = new QRadioButton(QStringLiteral("Salário Base"), pnlParametros);
    rbSalarioBase->setObjectName(QStringLiteral("rbSalarioBase"));
    for (QRadioButton* r : {rbSalarioFerias, rbSalarioBase})
        connect(r, &QRadioButton::clicked, this, [this] { rbSalarioFeriasClick(); });
    auto* abono = new QHBoxLayout;
    abono->addWidget(chkAbonoPecuniario);
    abono->addWidget(rbSalarioFerias);
    abono->addWidget(rbSalarioBase);
    abono->addStretch();
    grade->addLayout(abono, 3, 1, 1, 5);

    chkDobraFerias = new QCheckBox(QStringLiteral("Calcular dobra de férias"), pnlParametros);
    chkDobraFerias->setObjectName(QStringLiteral("chkDobraFerias"));
    LigaOpcaoNaoGravada(chkDobraFerias, false);
    chkIgualarAliquotas =
        new QCheckBox(QStringLiteral("Usar as mesmas alíquotas (mês corrente e mês seguinte)"), pnlParametros);
    chkIgualarAliquotas->setObjectName(QStringLiteral("chkIgualarAliquotas"));
    connect(chkIgualarAliquotas, &QCheckBox::toggled, this, [this] { chkHTMLClick(); });
    grade->addWidget(chkDobraFerias, 4, 1, 1, 5);
    grade->addWidget(chkIgualarAliquotas, 5, 1, 1, 5);

    btnIncluirLista = new QPushButton(QStringLiteral("Incluir na Lista"), pnlParametros);
    btnIncluirLista->setObjectName(QStringLiteral("btnIncluirLista"));
    // In a Qt dialog an auto-default button can answer the Enter key. Turned off, Enter does not
    // list a row by accident.
    btnIncluirLista->setAutoDefault(false);
    PreparaBotaoDaEntrada(btnIncluirLista);
    connect(btnIncluirLista, &QPushButton::clicked, this, [this] { btnIncluirListaClick(); });
    grade->addWidget(btnIncluirLista, 6, 1, 1, 2, Qt::AlignLeft);
    grade->setColumnStretch(6, 1);

    LayoutParametros->addLayout(grade);
    LayoutParametros->addStretch();
}

// These fields are filled in two stages. The entry handlers write the rest day and the day counts;
// MostraInformacoesEmpregado and the calculation add the admission, the salaries and the GPS value
// when a row is previewed or run.
void TfProcessarFerias::MontaInformacoes()
{
    edDtAdmissao = AdicionaInformacao(QStringLiteral("edDtAdmissao"), QStringLiteral("Data da Admissão"),
                                      TInformacao::Data);
    edDtRescisao = AdicionaInformacao(QStringLiteral("edDtRescisao"), QStringLiteral("Data da Rescisão"),
                                      TInformacao::Data);
    edSalarioAtual = AdicionaInformacao(QStringLiteral("edSalarioAtual"), QStringLiteral("Salário Atual"),
                                        TInformacao::Valor);
    edSalarioMes = AdicionaInformacao(QStringLiteral("edSalarioMes"), QStringLiteral("Salário no Mês"),
                                      TInformacao::Valor);
    edDiaRepouso = AdicionaInformacao(QStringLiteral("edDiaRepouso"), QStringLiteral("Dia do Repouso Remunerado"),
                                      TInformacao::Data);
    edQtFaltasPeriodo = AdicionaInformacao(QStringLiteral("edQtFaltasPeriodo"),
                                           QStringLiteral("Dias de Falta no Período"), TInformacao::Quantidade);
    edQtDiasFerias = AdicionaInformacao(QStringLiteral("edQtDiasFerias"), QStringLiteral("Dias de Férias Concedidos"),
                                        TInformacao::Quantidade);
    edQtDiasAuxilio = AdicionaInformacao(QStringLiteral("edQtDiasAuxilio"),
                                         QStringLiteral("Dias de Auxílio-doença no Período"), TInformacao::Quantidade);
    edQtDiasLicencaRemunerada =
        AdicionaInformacao(QStringLiteral("edQtDiasLicencaRemunerada"), QStringLiteral("Dias de Licença Remunerada"),
                           TInformacao::Quantidade);
    edQtDiasAbono = AdicionaInformacao(QStringLiteral("edQtDiasAbono"), QStringLiteral("Dias de Abono Pecuniário"),
                                       TInformacao::Quantidade);
    edVrGPS = AdicionaInformacao(QStringLiteral("edVrGPS"), QStringLiteral("Valor da GPS no Mês"),
                                 TInformacao::Quantidade);
    chkIcCargaHorariaPadrao = AdicionaCaixaInformacao(QStringLiteral("chkIcCargaHorariaPadrao"),
                                                      QStringLiteral("Considera Carga Horária Padrão"));
    chkIcReposicaoINSSFerias =
        AdicionaCaixaInformacao(QStringLiteral("chkIcReposicaoINSSFerias"), QStringLiteral("Repõe INSS"));
}

// ---------------------------------------------------------------- life cycle

void TfProcessarFerias::AoMostrar()
{
    LimpaVariaveis();
    LimpaEntradaFerias();
    LimpaTela();
    // Under this preference the user has no choice of allowance base, so both radios are hidden.
    // ModoAbono receives the same preference when the row is built.
    const bool esocial = PreferenciaObservarEsocial() == u"S";
    rbSalarioFerias->setVisible(!esocial);
    rbSalarioBase->setVisible(!esocial);
}

// Forgets what belongs to one employee, so that nothing of the last one is left when the next is
// refused halfway through edMatriculaExit.
void TfProcessarFerias::LimpaVariaveis()
{
    TfProcessamento::LimpaVariaveis();
    prvSituacao.clear();
    prvDiasLegaisFerias = prvSaldoFerias = prvQtDiasPrevistos = 0;
    prvQtFaltasPeriodo = prvQtDiasLicencaNRem = prvQtDiasAuxilio = prvQtDiasLicencaRem = 0;
    prvGerarFormatoHTML = QStringLiteral("N");
    prvCargaHoraria = 0;
    prvDiaRepouso.clear();
    prvMunicipio.clear();
    prvDoubleClick = false;
    // 0 matches no period that can be entered, so the next exit of the period start runs its
    // checks and reads the balance even if the same date is typed again.
    prvPeriodoCalculado = 0;
    prvDiasMudadosNoClique = false;
    // An empty text means that no refusal is pending; btnIncluirListaClick tests exactly this.
    prvPeriodoRecusado.clear();
}

void TfProcessarFerias::OpcoesPadrao()
{
    TfProcessamento::OpcoesPadrao();
    chkAbonoPecuniario->setChecked(false);
    LimpaRadios();
}

// Leaves both radios unchecked, which Qt does not allow while a group is exclusive: unchecking the
// chosen button would have no effect. The exclusivity is therefore lifted for the change and
// restored right after.
void TfProcessarFerias::LimpaRadios()
{
    for (QRadioButton* r : {rbSalarioFerias, rbSalarioBase}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

// Empties the widgets only; the calculation object keeps its values. The guard matters for
// setValue(0), which would otherwise run edDiasFracionadosChange and set the days held there to 0
// as well.
void TfProcessarFerias::LimpaEntradaFerias()
{
    prvCarregando = true;
    edMatricula->clear();
    edNoEmpregado->clear();
    for (TbsEdit* e : {edDtIniPeriodo, edDtFimPeriodo, edDtIniFerias, edDtFimFerias}) e->clear();
    edDiasFracionados->setValue(0);
    chkAbonoPecuniario->setChecked(false);
    prvCarregando = false;
}

// A date of 0 means none, and is shown as an empty edit instead of as the calendar's first day.
void TfProcessarFerias::MostraData(TbsEdit* edit, TDateTime data)
{
    edit->setText(DiaInteiro(data) > 0 ? DateToStr(data) : QString());
}

// ---------------------------------------------------------------- employee

void TfProcessarFerias::edMatriculaButtonClick()
{
    if (Processando()) return;
    auto* pesquisa = TfzForm::Cria<TfPesquisarEmpregado>();
    // With the box ticked the condition is true whether or not there is a termination date, so
    // terminated employees are offered too. Without it only employees with no termination date
    // are.
    pesquisa->AddWhere = chkIncluirRescindidos->isChecked()
                             ? QStringLiteral(" and (A.DT_DEMISSAO is null or A.DT_DEMISSAO is not null) ")
                             : QStringLiteral(" and A.DT_DEMISSAO is null ");
    const TRespostaPesquisa r = ExibePesquisa(pesquisa);
    if (r.Escolheu()) edMatricula->setText(r.Chave);
    if (r.LastKey == 27) return;
    // Leaving the edit enters the employee; moving on must not enter it again.
    edMatriculaExit();
    prvCarregando = true;
    edMatricula->FocaProximo();
    prvCarregando = false;
}

// Enters an employee: resets the previous one, reads name and situation, refuses those who may not
// be entered, and proposes the period start held in the register. With adiante the focus then goes
// to the period start; otherwise it is left where the user put it.
void TfProcessarFerias::edMatriculaExit(bool adiante)
{
    if (Processando()) return;
    LimpaVariaveis();
    LimpaTela();
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty()) {
        edNoEmpregado->clear();
        return;
    }
    TCalculoFerias& c = Ferias();
    prvCarregando = true;
    for (TbsEdit* e : {edDtIniPeriodo, edDtFimPeriodo, edDtIniFerias, edDtFimFerias}) e->clear();
    // Under the guard, or the change to 0 would be taken for a choice of the user and start the
    // handlers that depend on the days.
    edDiasFracionados->setValue(0);
    chkAbonoPecuniario->setChecked(false);
    prvCarregando = false;
    c.prvMatricula = matricula;

    // A typed text that is not a registration number finds nobody.
    const QString chave = Chave(matricula);
    // Runs before the period and its balance are read further down. It is skipped when the typed
    // text gives no usable key.
    if (!chave.isEmpty()) ferias::LimpaFeriasQuebradas(*fdm, chave);
    // An unusable key answers every column with an empty text. A text such as "12a" thus takes the
    // same way as an unknown registration: no name, and the message that the employee is not
    // registered.
    const auto empregado = [&](const char* coluna) {
        return chave.isEmpty() ? QString() : fdm->RecuperaEmpregado(chave, QLatin1String(coluna), kPadrao).trimmed();
    };
    const QString nome = empregado("NOME");
    edNoEmpregado->setText(nome);
    if (nome.isEmpty()) {
        ExibeMensagem(kNaoRegistrado, {matricula});
        edMatricula->setFocus();
        return;
    }

    // A termination date wins over the situation: an employee with both is "R", not "D". An empty
    // prvSituacao means neither, and is the one state accepted without the box for terminated
    // employees.
    if (!empregado("DT_DEMISSAO").isEmpty()) prvSituacao = QStringLiteral("R");
    else if (empregado("SITUACAO") == u"D") prvSituacao = QStringLiteral("D");
    if (!chkIncluirRescindidos->isChecked() && !prvSituacao.isEmpty()) {
        ExibeMensagem(prvSituacao == u"R" ? kRescindido : kDesativado);
        // The refused registration is cleared under the guard and also removed from the
        // calculation object, so that a later step cannot work with an employee who was turned
        // away.
        prvCarregando = true;
        edMatricula->clear();
        edNoEmpregado->clear();
        prvCarregando = false;
        c.prvMatricula.clear();
        prvSituacao.clear();
        edMatricula->setFocus();
        return;
    }

    c.prvNoEmpregado = nome;
    // From here on the employee is accepted. The rest day and the municipality are kept in members
    // because edDtIniFeriasExit checks the vacation start against them.
    prvCargaHoraria = fdm->RecuperaCargaHoraria(chave, kPadrao);
    prvDiaRepouso = empregado("DIA_REPOUSO_REMUNERADO");
    edDiaRepouso->setText(prvDiaRepouso);
    prvMunicipio =
        fdm->RecuperaParametroEmpregador(empregado("ID_EMPREGADOR"), QStringLiteral("ID_MUNICIPIO"), kPadrao).trimmed();

    const TDateTime inicioPeriodo = DataLida(empregado("DT_INI_PERIODO_AQUISITIVO"));
    // Without a readable date in the register nothing is proposed, and the period start is left
    // empty for the user.
    if (inicioPeriodo > 0) {
        MostraData(edDtIniPeriodo, inicioPeriodo);
        c.prvDtIniPeriodo = inicioPeriodo;
        CalculaFimPeriodoAquisitivo();
        // The period proposed brings its days at once: a click straight into the
        // vacation start finds them, without the period being visited.
        edDtIniPeriodoExit();
    }
    if (adiante) edDtIniPeriodo->setFocus();
}

// ---------------------------------------------------------------- period and days

void TfProcessarFerias::CalculaFimPeriodoAquisitivo()
{
    TCalculoFerias& c = Ferias();
    // With no start there is nothing to work out, and the end already held is left alone. The
    // start must therefore be stored in the calculation object before this is called.
    if (DiaInteiro(c.prvDtIniPeriodo) <= 0) return;
    c.prvDtFimPeriodo = ferias::CalculaFimPeriodoAquisitivo(c.prvDtIniPeriodo);
    MostraData(edDtFimPeriodo, c.prvDtFimPeriodo);
}

// Reads the absences, leaves and balance of the period in one look-up. It needs both ends of the
// period, so it has to follow CalculaFimPeriodoAquisitivo; the vacation start may still be 0. The
// counts are kept in members as well as shown, since chkAbonoPecuniarioClick clears the screen and
// writes them again.
void TfProcessarFerias::CalculaDiasFeriasPeriodo()
{
    TCalculoFerias& c = Ferias();
    const QString chave = Chave(c.prvMatricula);
    if (chave.isEmpty()) return;
    const TRegCalculoFerias r = fdm->CalculaRegDiasFerias(chave, c.prvDtIniPeriodo, c.prvDtFimPeriodo,
                                                          c.prvDtIniFerias);
    prvQtFaltasPeriodo = r.Qt_Faltas_Periodo;
    prvQtDiasLicencaNRem = r.Qt_Dias_Licenca_Nao_Remunerada;
    prvQtDiasAuxilio = r.Qt_Dias_Auxilio_Doenca;
    prvQtDiasLicencaRem = r.Qt_Dias_Licenca_Remunerada;
    prvQtDiasPrevistos = r.Qt_Dias_Ferias;
    prvDiasLegaisFerias = r.Qt_Dias_Legais_Ferias;
    prvSaldoFerias = r.Saldo_Ferias;
    MostraInformacao(edQtFaltasPeriodo, prvQtFaltasPeriodo);
    MostraInformacao(edQtDiasFerias, prvQtDiasPrevistos);
    MostraInformacao(edQtDiasAuxilio, prvQtDiasAuxilio);
    MostraInformacao(edQtDiasLicencaRemunerada, prvQtDiasLicencaRem);
}

// Accepts a new period start. The checks come first and leave through RecusaPeriodo; only then are
// the start, the end, the day counts and the range of the days box set, in that order, because
// each is worked out from the one before.
void TfProcessarFerias::edDtIniPeriodoExit()
{
    if (Processando()) return;
    TCalculoFerias& c = Ferias();
    const TDateTime inicio = DataDe(edDtIniPeriodo);
    if (inicio <= 0) {
        // Removes a text that does not read as a date, so that the field is plainly empty when it
        // is next visited.
        edDtIniPeriodo->clear();
        // Only along the keyboard's way: a click elsewhere leaves the focus there.
        if (edDtIniPeriodo->SaiuAdiante()) edMatricula->setFocus();
        return;
    }
    // Left again unchanged, the period keeps the days the user gave it: only a new
    // period brings its balance.
    if (inicio == prvPeriodoCalculado) return;
    // Only one of the employee's own periods: a date typed off them would be paid,
    // and advance the register's period from it.
    if (const QString chave = Chave(c.prvMatricula); !chave.isEmpty()) {
        // InicioPeriodoDoEmpregado fills this with the period start it would propose. The refusal
        // message names it, and PeriodoDevidoPulado needs it as the starting point of its search.
        TDateTime proposto = 0;
        if (!ferias::InicioPeriodoDoEmpregado(*fdm, chave, inicio, proposto)) {
            RecusaPeriodo(kPeriodoInvalido.arg(DateToStr(inicio), DateToStr(proposto)));
            return;
        }
        // A date may be a real period of the employee and still be refused, when an earlier period
        // has vacation left to grant.
        if (const QString pulado = PeriodoDevidoPulado(chave, inicio, proposto); !pulado.isEmpty()) {
            RecusaPeriodo(pulado);
            return;
        }
    }
    // The pending refusal is dropped only now, after both checks have passed, so a second wrong
    // date cannot lift the first refusal.
    prvPeriodoRecusado.clear();
    c.prvDtIniPeriodo = inicio;
    CalculaFimPeriodoAquisitivo();
    CalculaDiasFeriasPeriodo();
    // Remembered once the balance is in, so that merely passing through the field again does not
    // overwrite the days chosen by the user.
    prvPeriodoCalculado = inicio;

    // A balance below zero counts as none; the days box cannot hold a negative number.
    const int saldo = std::max(0, prvSaldoFerias);
    // Left by a click on "Incluir na Lista": the days change under the click, which
    // then lists nothing; the next click lists the days now shown.
    if (QApplication::focusWidget() == btnIncluirLista && QApplication::mouseButtons() != Qt::NoButton &&
        edDiasFracionados->value() != saldo)
        prvDiasMudadosNoClique = true;
    // The maximum has to be raised before the value is set, as Qt cuts a value down to the range.
    // From the initial range of 0 to 0, a balance of 30 set first would stay 0.
    edDiasFracionados->setMaximum(saldo);
    edDiasFracionados->setValue(saldo);
    // Set here as well because valueChanged is not emitted when the box already shows this number,
    // and then edDiasFracionadosChange does not store it.
    c.prvDiasFracionados = saldo;
    edDiasFracionados->setEnabled(saldo > 0);
    if (saldo == 0) {
        // The date is already remembered in prvPeriodoCalculado, so leaving the field unchanged
        // returns early and this message is not repeated.
        Mensagem(kJaGozadas);
        edDtIniPeriodo->setFocus();
    }
}

// Undoes the period in the calculation object but leaves the typed date in its edit, to be mended.
// The message is kept as well as shown, because btnIncluirListaClick repeats it for as long as the
// refusal stands.
void TfProcessarFerias::RecusaPeriodo(const QString& mensagem)
{
    TCalculoFerias& c = Ferias();
    prvPeriodoRecusado = mensagem;
    // Without this, going back to the date accepted before the refusal would be taken as
    // unchanged, and its end and days would stay empty.
    prvPeriodoCalculado = 0;
    c.prvDtIniPeriodo = c.prvDtFimPeriodo = 0;
    c.prvDiasFracionados = 0;
    edDtFimPeriodo->clear();
    prvCarregando = true;
    edDiasFracionados->setValue(0);
    edDiasFracionados->setEnabled(false);
    prvCarregando = false;
    Mensagem(mensagem);
    // Said once per attempt to go on: left by the keyboard, or by a click on
    // "Incluir na Lista" (which it stops), the date is there to mend; a click
    // elsewhere (another registration, the window's close) goes where it went.
    if (QApplication::mouseButtons() == Qt::NoButton || QApplication::focusWidget() == btnIncluirLista)
        edDtIniPeriodo->setFocus();
}

// Returns the message to show, or an empty text when no earlier period is due. The vacation start
// is passed along and may still be 0, since the period is entered before it.
QString TfProcessarFerias::PeriodoDevidoPulado(const QString& chave, TDateTime inicio, TDateTime proposto)
{
    const TDateTime devido = ferias::PeriodoDevidoAntes(*fdm, chave, proposto, inicio, Ferias().prvDtIniFerias);
    // 0 means that no period before the chosen one still has vacation to grant.
    if (devido <= 0) return {};
    return kPeriodoDevido.arg(DateToStr(inicio), DateToStr(devido),
                              DateToStr(ferias::CalculaFimPeriodoAquisitivo(devido)));
}

// Returns true when the row may be listed: the period is complete, or the user accepts an
// incomplete one. A refusal puts the focus back on the vacation start.
bool TfProcessarFerias::ConfirmaPeriodoIncompleto()
{
    const TCalculoFerias& c = Ferias();
    // The last day of the period still counts as incomplete. With a period ending on the 31st, a
    // start on the 31st is asked about, while a start on the 1st of the next month passes without
    // a question.
    if (DiaInteiro(c.prvDtIniFerias) <= 0 || c.prvDtIniFerias > c.prvDtFimPeriodo) return true;
    if (Confirma(kPeriodoIncompleto.arg(DateToStr(c.prvDtIniPeriodo), DateToStr(c.prvDtFimPeriodo),
                                        DateToStr(c.prvDtIniFerias)),
                 QStringLiteral("No")))
        return true;
    edDtIniFerias->setFocus();
    return false;
}

// Returns the message to show, or an empty text when the vacation may start there or when one of
// the two dates is not known yet. A vacation starting on the very first day of the period is
// accepted.
QString TfProcessarFerias::FeriasAntesDoPeriodo() const
{
    const TCalculoFerias& c = Ferias();
    if (DiaInteiro(c.prvDtIniFerias) <= 0 || DiaInteiro(c.prvDtIniPeriodo) <= 0) return {};
    return c.prvDtIniFerias < c.prvDtIniPeriodo ? kAntesDoPeriodo.arg(DateToStr(c.prvDtIniPeriodo)) : QString();
}

// More or fewer days move the end of the vacation, so once a start is known its exit handler runs
// again, checks included, and gives the new end.
void TfProcessarFerias::edDiasFracionadosChange()
{
    if (Processando()) return;
    TCalculoFerias& c = Ferias();
    c.prvDiasFracionados = edDiasFracionados->value();
    CalculaDiasAbono();
    if (DiaInteiro(c.prvDtIniFerias) > 0) edDtIniFeriasExit();
}

// Without the tick the allowance is 0. With it, the days follow from the vacation days, and while
// there are none the count is left as it was.
void TfProcessarFerias::CalculaDiasAbono()
{
    TCalculoFerias& c = Ferias();
    if (!chkAbonoPecuniario->isChecked()) {
        c.prvQtDiasAbono = 0;
        return;
    }
    if (c.prvDiasFracionados <= 0) return;
    c.prvQtDiasAbono = ferias::CalculaDiasAbono(c.prvDiasFracionados, true);
    MostraInformacao(edQtDiasAbono, c.prvQtDiasAbono);
}

// The allowance comes first because the end date is worked out from the vacation days and the
// allowance days together. Both are refreshed here, so callers need only this one method.
void TfProcessarFerias::CalculaDataFimFerias()
{
    CalculaDiasAbono();
    TCalculoFerias& c = Ferias();
    if (DiaInteiro(c.prvDtIniFerias) <= 0) return;
    c.prvDtFimFerias = ferias::CalculaDataFimFerias(c.prvDtIniFerias, c.prvDiasFracionados, c.prvQtDiasAbono);
    MostraData(edDtFimFerias, c.prvDtFimFerias);
    // The month the vacation ends in, next to the AnoRef and MesRef of its start. A vacation
    // running from January into February has MesRef 1 and MesSeg 2; one inside a single month has
    // the same value in both.
    c.prvAnoSeg = QString::number(RetornaAno(c.prvDtFimFerias));
    c.prvMesSeg = QString::number(RetornaMes(c.prvDtFimFerias));
}

// ---------------------------------------------------------------- vacation start

void TfProcessarFerias::edDtIniFeriasExit()
{
    if (Processando()) return;
    TCalculoFerias& c = Ferias();
    // With no days there is no end to work out, so the start is not even checked until a period
    // has given its balance.
    if (c.prvDiasFracionados == 0) return;
    const TDateTime inicio = DataDe(edDtIniFerias);
    if (inicio <= 0) {
        // The days box is locked while the start is empty or unreadable; a readable start opens it
        // again just below.
        edDiasFracionados->setEnabled(false);
        return;
    }
    edDiasFracionados->setEnabled(true);
    // Stored before the checks because FeriasAntesDoPeriodo reads the start from the calculation
    // object and not from the edit.
    c.prvDtIniFerias = inicio;
    c.prvAnoRef = QString::number(RetornaAno(inicio));
    c.prvMesRef = QString::number(RetornaMes(inicio));

    // A refused start leaves no end behind: "Incluir na Lista" then asks for it
    // instead of listing the end of an earlier start.
    const auto recusa = [&](const QString& texto) {
        Mensagem(texto);
        edDtFimFerias->clear();
        c.prvDtFimFerias = 0;
        edDtIniFerias->setFocus();
    };
    // False means that nothing stands in the way. An exception in one look-up therefore passes
    // that check only, and the next ones still run.
    const auto verifica = [](const std::function<bool()>& teste) {
        try {
            return teste();
        } catch (const std::exception&) {
            return false;   // a look-up that fails checks nothing
        }
    };
    if (const QString antes = FeriasAntesDoPeriodo(); !antes.isEmpty()) {
        recusa(antes);
        return;
    }
    // The weekday is compared by name, ignoring case, with the rest day read from the register. An
    // employee without one is not checked here.
    if (verifica([&] {
            return !prvDiaRepouso.isEmpty() &&
                   DiaSemana(inicio).compare(prvDiaRepouso.trimmed(), Qt::CaseInsensitive) == 0;
        })) {
        recusa(kRepouso);
        return;
    }
    // Two look-ups: one under the key "0", made for every employee, and one under the employer's
    // municipality when it has one. A hit in the first makes the second unnecessary.
    if (verifica([&] { return fdm->VerificaFeriado(QStringLiteral("0"), inicio, kPadrao); }) ||
        verifica([&] { return !prvMunicipio.isEmpty() && fdm->VerificaFeriado(prvMunicipio, inicio, kPadrao); })) {
        recusa(kFeriado);
        return;
    }

    chkAbonoPecuniario->setEnabled(true);
    // Both ways end in CalculaDataFimFerias. With the allowance ticked the click handler is used
    // because it also refreshes the information fields.
    if (chkAbonoPecuniario->isChecked()) chkAbonoPecuniarioClick();
    else CalculaDataFimFerias();
    c.prvAnoSeg = QString::number(RetornaAno(c.prvDtFimFerias));
    c.prvMesSeg = QString::number(RetornaMes(c.prvDtFimFerias));
}

// ---------------------------------------------------------------- allowance

void TfProcessarFerias::chkAbonoPecuniarioClick()
{
    if (Processando()) return;
    if (DataDe(edDtIniFerias) <= 0) {
        // The allowance cannot be chosen before there is a readable vacation start, so the tick is
        // taken back at once.
        chkAbonoPecuniario->setChecked(false);
        LimpaRadios();
        return;
    }
    // The radios share this handler, so a chosen base together with an unticked box has to be told
    // apart from a box that is simply off.
    const bool radio = rbSalarioFerias->isChecked() || rbSalarioBase->isChecked();
    if (!chkAbonoPecuniario->isChecked() && radio) {
        // Choosing a base while the allowance is off switches it on; the base is
        // then chosen again.
        LimpaRadios();
        chkAbonoPecuniario->setChecked(true);
    } else if (!chkAbonoPecuniario->isChecked()) {
        LimpaRadios();
    }
    // Clears the information fields; the lines below fill them again from the counts kept in
    // members, so no new look-up is needed for them.
    LimpaTela();
    CalculaDiasAbono();
    CalculaDataFimFerias();
    // What the entry showed on "Informações" stays.
    edDiaRepouso->setText(prvDiaRepouso);
    MostraInformacao(edQtFaltasPeriodo, prvQtFaltasPeriodo);
    MostraInformacao(edQtDiasFerias, prvQtDiasPrevistos);
    MostraInformacao(edQtDiasAuxilio, prvQtDiasAuxilio);
    MostraInformacao(edQtDiasLicencaRemunerada, prvQtDiasLicencaRem);
    if (chkAbonoPecuniario->isChecked()) MostraInformacao(edQtDiasAbono, Ferias().prvQtDiasAbono);
}

// The radios need nothing of their own, since the handler of the box looks at the state of all
// three.
void TfProcessarFerias::rbSalarioFeriasClick() { chkAbonoPecuniarioClick(); }

// ---------------------------------------------------------------- list

void TfProcessarFerias::btnIncluirListaClick()
{
    // The outright refusals come first and the two questions last, so the user is not asked to
    // confirm a row that would be refused anyway. A return before RemoveItemLista leaves the list
    // as it was.
    if (Processando()) return;
    // A period start refused is said again, not the days it left at 0: by the exit
    // of the field being left (once), or here. One mended and left now gives its
    // balance, listed by the next click.
    if (!prvPeriodoRecusado.isEmpty()) {
        // The refusal is tested a second time because SaiDoControle runs the exit of the field
        // being left, and that exit may just have accepted a mended date and cleared the text.
        if (SaiDoControle(btnIncluirLista) && !prvPeriodoRecusado.isEmpty()) {
            Mensagem(prvPeriodoRecusado);
            edDtIniPeriodo->setFocus();
        }
        return;
    }
    // The days the box shows, before anything else: no exit run by leaving a field
    // may put others in the row unseen (a new period start gives its balance).
    const int dias = edDiasFracionados->value();
    // The field being typed in is left: its exit runs. One that refused what was
    // typed (an unregistered employee) has said so, and the click stops there.
    if (!SaiDoControle(btnIncluirLista)) return;
    // Its exit changed the days: the box shows the new ones, listed by the next click.
    if (std::exchange(prvDiasMudadosNoClique, false) || edDiasFracionados->value() != dias) return;
    // Reached, for instance, when the period has no balance left or no period was entered. The run
    // would turn such a row down as well.
    if (dias <= 0) {
        Mensagem(kDiasZero);
        edDiasFracionados->setFocus();
        return;
    }
    // Stops at the first field that fails. The end dates are included although they cannot be
    // typed: an empty vacation end means that its start was refused or not worked out.
    for (QWidget* w : std::initializer_list<QWidget*>{edMatricula, edDtIniPeriodo, edDtFimPeriodo, edDtIniFerias,
                                                      edDtFimFerias})
        if (!DataValidate(w)) return;

    TCalculoFerias& c = Ferias();
    // edDtIniFeriasExit has made this check already, but the period may have been changed after
    // the start was accepted.
    if (const QString antes = FeriasAntesDoPeriodo(); !antes.isEmpty()) {
        Mensagem(antes);
        edDtIniFerias->setFocus();
        return;
    }
    // The row holds the days shown, and the allowance and the end that follow from them.
    c.prvDiasFracionados = dias;
    // Brings the end and the allowance into line with the days just stored; the overlap checks
    // below depend on that end.
    CalculaDataFimFerias();
    const QString chave = Chave(c.prvMatricula);
    if (chave.isEmpty()) {
        ExibeMensagem(kNaoRegistrado, {edMatricula->text().trimmed()});
        edMatricula->setFocus();
        return;
    }
    // Needs both dates of the vacation, so it has to follow CalculaDataFimFerias. Overlapping an
    // already processed vacation is refused outright, unlike a leave, which is only asked about.
    if (ferias::FeriasCoincidentes(*fdm, chave, c.prvDtIniFerias, c.prvDtFimFerias)) {
        Mensagem(kCoincidem);
        edDtIniFerias->setFocus();
        return;
    }
    if (RecusaSalarioProcessado()) return;
    if (!ConfirmaPeriodoIncompleto()) return;
    if (!ConfirmaSobreposicaoFerias(chave)) return;

    // The mode is settled now and travels in the row. The preview and the run read it back from
    // there, so changing the box or the radios later does not alter a listed vacation.
    c.prvPagarAbono = ferias::ModoAbono(chkAbonoPecuniario->isChecked(), PreferenciaObservarEsocial(),
                                        c.prvDtIniFerias, rbSalarioFerias->isChecked(), rbSalarioBase->isChecked());
    prvGerarFormatoHTML = chkHTML->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    c.prvDobraFerias = chkDobraFerias->isChecked() ? QStringLiteral("S") : QStringLiteral("N");

    // Removing the employee's row first means that listing the same person again replaces the
    // earlier entry instead of adding a second one.
    RemoveItemLista(c.prvMatricula);
    Lista().Acrescenta(c.prvMatricula.toInt(), c.prvNoEmpregado, prvSituacao, [&](TDataSet& d) {
        const auto data = [&](const char* campo, TDateTime valor) {
            d.FieldByName(QLatin1String(campo))->SetAsDateTime(valor);
        };
        data("DT_INI_PERIODO", c.prvDtIniPeriodo);
        data("DT_FIM_PERIODO", c.prvDtFimPeriodo);
        data("DT_INI_FERIAS", c.prvDtIniFerias);
        data("DT_FIM_FERIAS", c.prvDtFimFerias);
        d.FieldByName(QStringLiteral("DIAS_LEGAIS_FERIAS"))->SetAsInteger(prvDiasLegaisFerias);
        d.FieldByName(QStringLiteral("DIAS_FRACIONADOS"))->SetAsInteger(c.prvDiasFracionados);
        d.FieldByName(QStringLiteral("DIAS_ABONO"))->SetAsInteger(c.prvQtDiasAbono);
        d.FieldByName(QStringLiteral("PAGAR_ABONO"))->SetAsString(c.prvPagarAbono);
        d.FieldByName(QStringLiteral("FORMATO_HTML"))->SetAsString(prvGerarFormatoHTML);
        d.FieldByName(QStringLiteral("DOBRA_FERIAS"))->SetAsString(c.prvDobraFerias);
    });
    cdsLista()->First();
    LimpaEntradaFerias();
}

// Returns true when the vacation is refused because the salary of a month it touches was already
// processed. The same question is asked again in ProcessaEmpregado, as a salary can be processed
// while the row waits in the list.
bool TfProcessarFerias::RecusaSalarioProcessado()
{
    const TCalculoFerias& c = Ferias();
    const QList<TMesAno> meses = SalariosDasFerias(*fdm, c.prvMatricula, c.prvDtIniFerias, c.prvDtFimFerias);
    if (meses.isEmpty()) return false;
    Mensagem(RecusaFeriasDepoisDoSalario(meses));
    edDtIniFerias->setFocus();
    return true;
}

// Returns true when the row may be listed. A leave or absence inside the vacation does not forbid
// it: the user sees what was found and decides, and a refusal puts the focus back on the vacation
// start.
bool TfProcessarFerias::ConfirmaSobreposicaoFerias(const QString& chave)
{
    const TCalculoFerias& c = Ferias();
    // Another vacation was refused above: only leaves and absences are left to meet.
    std::vector<TAfastamentoRegistrado> encontrados;
    for (const TAfastamentoRegistrado& a : AfastamentosRegistrados(*fdm, chave, c.prvDtIniFerias, c.prvDtFimFerias, true))
        if (a.Tipo != TAfastamentoRegistrado::TTipo::Ferias) encontrados.push_back(a);
    if (encontrados.empty()) return true;
    if (Confirma(PerguntaSobreposicao(QStringLiteral("O período de férias de %1 a %2")
                                          .arg(DateToStr(c.prvDtIniFerias), DateToStr(c.prvDtFimFerias)),
                                      encontrados, QStringLiteral("Incluir na lista assim mesmo?")),
                 QStringLiteral("No")))
        return true;
    edDtIniFerias->setFocus();
    return false;
}

// Takes the mark off the current row but keeps the row in the list, so the user still sees what
// was done.
void TfProcessarFerias::DesmarcaItemLista()
{
    TDataSet* d = cdsLista();
    TField* f = d->FieldByName(QStringLiteral("PROCESSAR"));
    // A row already without the mark is left alone, which avoids an edit and a post that would
    // change nothing.
    if (f->IsNull() || !f->AsBoolean()) return;
    d->Edit();
    f->SetAsBoolean(false);
    d->Post();
}

// Loads the current row of the list into the calculation object and shows it in the entry. It
// reads whatever row the dataset stands on, so the caller must have positioned it. The values come
// from the row and not from the widgets, which may by then belong to another employee.
void TfProcessarFerias::RecuperaItemLista()
{
    TDataSet* d = cdsLista();
    TCalculoFerias& c = Ferias();
    const auto texto = [d](const char* campo) { return d->FieldByName(QLatin1String(campo))->AsString().trimmed(); };
    const auto data = [d](const char* campo) {
        const TField* f = d->FieldByName(QLatin1String(campo));
        // A null date becomes 0, the same "no date" that the rest of the window tests for, and a
        // time of day is dropped.
        return f->IsNull() ? TDateTime(0) : std::trunc(f->AsDateTime());
    };
    const auto inteiro = [d](const char* campo) { return d->FieldByName(QLatin1String(campo))->AsInteger(); };
    c.prvMatricula = texto("MATRICULA");
    c.prvNoEmpregado = texto("NOME");
    c.prvDtIniPeriodo = data("DT_INI_PERIODO");
    c.prvDtFimPeriodo = data("DT_FIM_PERIODO");
    c.prvDtIniFerias = data("DT_INI_FERIAS");
    c.prvDtFimFerias = data("DT_FIM_FERIAS");
    prvDiasLegaisFerias = inteiro("DIAS_LEGAIS_FERIAS");
    c.prvDiasFracionados = inteiro("DIAS_FRACIONADOS");
    c.prvQtDiasAbono = inteiro("DIAS_ABONO");
    c.prvPagarAbono = texto("PAGAR_ABONO");
    prvGerarFormatoHTML = texto("FORMATO_HTML");
    c.prvDobraFerias = texto("DOBRA_FERIAS");
    // The months have no columns of their own; they are worked out again from the two vacation
    // dates, as the entry handlers do.
    c.prvAnoRef = QString::number(RetornaAno(c.prvDtIniFerias));
    c.prvMesRef = QString::number(RetornaMes(c.prvDtIniFerias));
    c.prvAnoSeg = QString::number(RetornaAno(c.prvDtFimFerias));
    c.prvMesSeg = QString::number(RetornaMes(c.prvDtFimFerias));
    MostraInformacao(edQtDiasAbono, c.prvQtDiasAbono);
    MostraEmpregado(c.prvMatricula + QStringLiteral(" - ") + c.prvNoEmpregado);

    // Shown only: no entry handler answers these changes.
    prvCarregando = true;
    edMatricula->setText(c.prvMatricula);
    edNoEmpregado->setText(c.prvNoEmpregado);
    MostraData(edDtIniPeriodo, c.prvDtIniPeriodo);
    MostraData(edDtFimPeriodo, c.prvDtFimPeriodo);
    MostraData(edDtIniFerias, c.prvDtIniFerias);
    MostraData(edDtFimFerias, c.prvDtFimFerias);
    // The range may still be that of another employee. With a maximum of 0 and a row of 20 days it
    // is raised to 20, or setValue would cut the days to 0; a maximum of 30 stays as it is.
    edDiasFracionados->setMaximum(std::max(edDiasFracionados->maximum(), c.prvDiasFracionados));
    edDiasFracionados->setValue(c.prvDiasFracionados);
    // The row keeps the mode and not the tick, so the box is set for any mode other than
    // kAbonoNulo.
    chkAbonoPecuniario->setChecked(c.prvPagarAbono != ferias::kAbonoNulo);
    prvCarregando = false;
}

// Shows what RecuperaDadosEmpregado left in the calculation object, so it has to be called after
// it. The rest day comes from that object and not from the window's own prvDiaRepouso, which
// belongs to the employee being entered.
void TfProcessarFerias::MostraInformacoesEmpregado()
{
    const TCalculoFerias& c = Ferias();
    edDtAdmissao->setText(DiaInteiro(c.prvDtAdmissao) > 0 ? DateToStr(c.prvDtAdmissao) : QString());
    edDtRescisao->setText(DiaInteiro(c.prvDtRescisao) > 0 ? DateToStr(c.prvDtRescisao) : QString());
    MostraInformacao(edSalarioAtual, c.prvSalarioAtual);
    MostraInformacao(edSalarioMes, c.prvSalarioMes);
    edDiaRepouso->setText(c.prvDiaRepouso);
    chkIcCargaHorariaPadrao->setChecked(c.prvIcCargaHorariaPadrao == u"S");
    chkIcReposicaoINSSFerias->setChecked(c.prvIcReposicaoINSSFerias == u"S");
    // The two message edits may not exist, so their pointers are tested here and again before
    // saving.
    if (edMsgEmpregado) edMsgEmpregado->setPlainText(c.prvMsgEmpregado);
    if (edMsgEmpregador) edMsgEmpregador->setPlainText(c.prvMsgEmpregador);
}

// Computes and shows the current row as the run would, but without saving it and without the
// checks that make the run turn a row down.
void TfProcessarFerias::VisaoPreviaEmpregado()
{
    TCalculoFerias& c = Ferias();
    RecuperaItemLista();
    if (c.prvMatricula.isEmpty()) return;
    // A row without days has nothing to compute. Its statement is built straight away, and the
    // employee's data are not read.
    if (c.prvDiasFracionados == 0) {
        c.MontaContrachequeFerias();
        return;
    }
    c.prvTempoServico = 0;
    c.prvIgualarAliquotas = chkIgualarAliquotas->isChecked();
    c.RecuperaDadosEmpregado();
    MostraInformacoesEmpregado();
    AcrescentaTempoServico(c.prvTempoServico);
    // The entry shows the row only while it is previewed, also when its month
    // cannot be computed.
    const auto limpa = qScopeGuard([this] { LimpaEntradaFerias(); });
    c.CalculaFerias();
    c.MontaContrachequeFerias();
    MostraInformacao(edVrGPS, c.prvValorGPS);
}

void TfProcessarFerias::grdListaCellClick(const QModelIndex& indice)
{
    // The click that comes with a double click previews nothing.
    if (CliqueDoDuploClique()) return;
    TfProcessamentoEntrada::grdListaCellClick(indice);
}

// Takes only the registration and the vacation start from the row back to the entry, then hands
// over to RetiraItemReaberto. The guard stays on while the edits are filled.
void TfProcessarFerias::grdListaDblClick()
{
    if (Processando()) return;
    TDataSet* d = cdsLista();
    // Settles an edit still open on the row, such as a mark just changed, before its fields are
    // read.
    d->CheckBrowseMode();
    if (d->IsEmpty()) return;
    prvCarregando = true;
    edMatricula->setText(d->FieldByName(QStringLiteral("MATRICULA"))->AsString());
    const TField* inicio = d->FieldByName(QStringLiteral("DT_INI_FERIAS"));
    MostraData(edDtIniFerias, inicio->IsNull() ? 0 : inicio->AsDateTime());
    prvCarregando = false;
    RetiraItemReaberto(edMatricula);
}

// ---------------------------------------------------------------- the run

bool TfProcessarFerias::ProcessaEmpregado()
{
    // Handles one row: load it, turn it down if it must not be paid, compute, save, and only then
    // write the documents. Refusals leave through NaoProcessado with their reason and keep the
    // row's mark, since DesmarcaItemLista is reached only after a save.
    TCalculoFerias& c = Ferias();
    RecuperaItemLista();
    if (c.prvMatricula.isEmpty()) return NaoProcessado(QStringLiteral("sem matrícula"));
    // The days listed are the days paid; a row of none (not listed by "Incluir na
    // Lista") pays nothing rather than a default.
    if (c.prvDiasFracionados <= 0) return NaoProcessado(QStringLiteral("Dias de Férias igual a 0"));
    c.prvIgualarAliquotas = chkIgualarAliquotas->isChecked();
    // The termination date and the month's salary tested below are not in the row; they are read
    // here, so these tests cannot be moved above this call.
    c.RecuperaDadosEmpregado();
    MostraInformacoesEmpregado();
    AcrescentaTempoServico(c.prvTempoServico);
    // A terminated employee's vacation is paid by the termination.
    if (DiaInteiro(c.prvDtRescisao) > 0)
        return NaoProcessado(QStringLiteral("contrato rescindido em ") + DateToStr(c.prvDtRescisao));
    if (const QString motivo = MotivoSalarioNaoPositivo(c.prvSalarioMes); !motivo.isEmpty())
        return NaoProcessado(motivo);
    // Listed before the month's salary was processed: that salary left it out.
    if (const QList<TMesAno> meses = SalariosDasFerias(*fdm, c.prvMatricula, c.prvDtIniFerias, c.prvDtFimFerias);
        !meses.isEmpty())
        return NaoProcessado(MotivoFeriasDepoisDoSalario(meses));
    c.CalculaFerias();
    c.MontaContrachequeFerias();
    MostraInformacao(edVrGPS, c.prvValorGPS);
    // The messages are taken back from the edits right before saving, so that the text on the
    // screen is the text held when GravaFerias runs.
    if (edMsgEmpregado) c.prvMsgEmpregado = edMsgEmpregado->toPlainText();
    if (edMsgEmpregador) c.prvMsgEmpregador = edMsgEmpregador->toPlainText();
    // Saving decides for itself whether the vacation still fits, because the list may be older
    // than the data. Two outcomes mean that it was not paid, and both are written to the
    // processing text as well as given as the reason.
    const TCalculoFerias::TGravacaoFerias gravacao = c.GravaFerias();
    if (gravacao == TCalculoFerias::TGravacaoFerias::Coincidente) {
        // Processed already (a row run twice): said, and not paid again.
        EscreveProcessamento(QString());
        EscreveProcessamento(kJaProcessadas.arg(c.prvMatricula, c.prvNoEmpregado, DateToStr(c.prvDtIniFerias),
                                                DateToStr(c.prvDtFimFerias)));
        ProcessaMensagens();
        return NaoProcessado(QStringLiteral("férias de %1 a %2 já processadas")
                                 .arg(DateToStr(c.prvDtIniFerias), DateToStr(c.prvDtFimFerias)));
    }
    if (gravacao == TCalculoFerias::TGravacaoFerias::SemSaldo) {
        // Days of the period paid meanwhile (another window or workstation): a
        // period is never paid beyond its days.
        const int saldo = std::max(0, c.SaldoLido());
        const QString periodo = DateToStr(c.prvDtIniPeriodo) + QStringLiteral(" a ") + DateToStr(c.prvDtFimPeriodo);
        EscreveProcessamento(QString());
        EscreveProcessamento(kSemSaldo.arg(c.prvMatricula, c.prvNoEmpregado, DateToStr(c.prvDtIniFerias),
                                           DateToStr(c.prvDtFimFerias), periodo)
                                 .arg(saldo)
                                 .arg(c.prvDiasFracionados));
        ProcessaMensagens();
        return NaoProcessado(QStringLiteral("período aquisitivo de %1 com %2 dia(s) de férias a conceder, menos que "
                                            "os %3 destas férias")
                                 .arg(periodo)
                                 .arg(saldo)
                                 .arg(c.prvDiasFracionados));
    }
    // Saved: the row is not processed again by the next run.
    PagamentoGravado();
    // Done before the documents are written: should one of them fail, the saved vacation is
    // already unmarked and the next run does not take it up again.
    DesmarcaItemLista();
    EscreveProcessamento(pnlEmpregado->text());
    for (const QString& linha : c.TotaisGravacao()) EscreveProcessamento(linha);
    ProcessaMensagens();

    // These four come after the save. The two tax documents decide for themselves whether there is
    // anything to write; the statement and the notice do not depend on the tax.
    GeraContrachequeFerias();
    GeraDARFFerias();
    GeraEspelhoDAESalario();
    GeraNotificacaoFerias();
    return true;
}

// ---------------------------------------------------------------- documents

QString TfProcessarFerias::NomeArquivo(const QString& palavra) const
{
    // The name is built from the month in which the vacation starts, so a vacation ending in the
    // next month still has its documents filed together.
    const TCalculoFerias& c = Ferias();
    return NomeDocumento(*fdm, QString::number(RetornaAno(c.prvDtIniFerias)), RetornaMes(c.prvDtIniFerias), palavra,
                         c.prvMatricula, c.prvNoEmpregado);
}

void TfProcessarFerias::GeraContrachequeFerias()
{
    const TCalculoFerias& c = Ferias();
    const QString arquivo = NomeArquivo(QStringLiteral("_Contracheque_Ferias_"));
    GeraDocumento(listContracheque, arquivo, [&](TRelatorios& r) {
        // The A5 box may not exist; without it the option is off.
        r.pubFolhaUnica = chkA5 && chkA5->isChecked();
        return r.ContrachequeFerias(c.prvMatricula, QString::number(RetornaAno(c.prvDtIniFerias)),
                                    QString::number(RetornaMes(c.prvDtIniFerias)), QString::number(c.Fracao()),
                                    QString(), arquivo, QString(), true, prvGerarFormatoHTML == u"S", false, false,
                                    false, 0, false);
    });
}

void TfProcessarFerias::GeraDARFFerias()
{
    const TCalculoFerias& c = Ferias();
    // No tax withheld means no DARF at all, instead of one with a zero amount.
    if (c.prvImpostoRenda == 0) return;
    const int ano = RetornaAno(c.prvDtIniFerias), mes = RetornaMes(c.prvDtIniFerias);
    // The due date follows from the month of the vacation start. It uses the municipality held by
    // the calculation object, because the window's own prvMunicipio is filled only by the entry
    // and may belong to another employee or be empty.
    const QString vencimento = DateToStr(VencimentoMesSeguinte(*fdm, c.prvMunicipio, ano, mes, 20));
    const QString arquivo = NomeArquivo(QStringLiteral("_DARF_Ferias_"));
    GeraDocumento(listDARF, arquivo, [&](TRelatorios& r) {
        return r.DARF(c.prvMatricula, c.prvDadosIR, QString::number(ano), QString::number(mes),
                      QStringLiteral("0561"), vencimento, arquivo, c.prvImpostoRenda, 0, 0, c.prvImpostoRenda, true,
                      prvGerarFormatoHTML == u"S", false, false, false, 0, false);
    });
}

// The vacation's income tax is paid with the salary DAE of the month it is filed
// under: that mirror is written again under the salary run's name, so that
// whichever run comes last, it holds the tax.
void TfProcessarFerias::GeraEspelhoDAESalario()
{
    const TCalculoFerias& c = Ferias();
    const int ano = RetornaAno(c.prvDtIniFerias), mes = RetornaMes(c.prvDtIniFerias);
    // Besides a positive tax, the month itself has to be one for which GuiaNoDAE answers yes;
    // otherwise the mirror is not touched.
    if (c.prvImpostoRenda <= 0 || !calculo::GuiaNoDAE(ano, mes)) return;
    GeraDocumento(listDARF, NomeArquivo(QStringLiteral("_Espelho_DAE_Salario_")), [&](TRelatorios& r) {
        return r.eSocial_DAE_Salario(c.prvMatricula, QString::number(ano), QString::number(mes), QString(), true,
                                     prvGerarFormatoHTML == u"S", false, false, false, 0, false);
    });
}

// Writes the notice with the dates of the vacation and of the period it belongs to. It goes to the
// same list of documents as the pay statement.
void TfProcessarFerias::GeraNotificacaoFerias()
{
    const TCalculoFerias& c = Ferias();
    const auto data = [](TDateTime d) { return FormataData(d, QStringLiteral("dd/MM/yyyy")); };
    const QString arquivo = NomeArquivo(QStringLiteral("_Notificacao_Ferias_"));
    GeraDocumento(listContracheque, arquivo, [&](TRelatorios& r) {
        return r.NotificacaoFerias(c.prvMatricula, data(c.prvDtIniFerias), data(c.prvDtFimFerias),
                                   data(c.prvDtIniPeriodo), data(c.prvDtFimPeriodo), arquivo, QString(), true,
                                   prvGerarFormatoHTML == u"S", false, false, false, 0, false);
    });
}
