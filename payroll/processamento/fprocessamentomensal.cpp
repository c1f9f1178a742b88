/*
 * Gives a processing window its reference month, its employer and the employee list that depends
 * on both. The first show proposes a month and writes its dates to the two read-only date edits,
 * and the list is built from the dates those edits hold. The activation that follows builds the
 * list; later changes of month, year, employer or chkIncluirRescindidos clear the displays and
 * rebuild it through MontaListaEmpregados. These handlers return at once while a preview or run
 * goes on. Within a run, GravaEmpregado saves one employee and logs the result.
 */
#include "payroll/processamento/fprocessamentomensal.h"
#include "shell/controles/bsspinedit.h"
#include "shell/controles/propriedades.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "registers/pesquisas/pesquisarempregador.h"
#include "registers/relatorios.h"
#include "core/dac/udac.h"
#include "platform/seam.h"
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

TfProcessamentoMensal::TfProcessamentoMensal(const TDescricaoProcessamento& descricao, QWidget* dono)
    : TfProcessamento(descricao, dono)
{
    auto* grade = new QGridLayout;
    edIdEmpregador = new TEditBotao(pnlParametros);
    edIdEmpregador->setObjectName(QStringLiteral("edIdEmpregador"));
    edIdEmpregador->setMaximumWidth(90);
    connect(edIdEmpregador, &TEditBotao::OnButtonClick, this, [this] { edIdEmpregadorButtonClick(); });
    // Only a move to another control of the window leaves the edit: a click on a
    // spot that takes no focus drops it for a moment and gives it back.
    connect(edIdEmpregador, &TEditBotao::OnExit, this, [this] {
        // focusWidget() is null when the focus went to another program, and a widget of another
        // window fails isAncestorOf; in both cases the list is not rebuilt. prvIgnoraSaida covers
        // the focus move that edIdEmpregadorButtonClick makes itself.
        QWidget* foco = QApplication::focusWidget();
        if (!prvIgnoraSaida && foco && foco != edIdEmpregador && isAncestorOf(foco)) edIdEmpregadorExit();
    });
    edNoEmpregador = new QLineEdit(pnlParametros);
    edNoEmpregador->setObjectName(QStringLiteral("edNoEmpregador"));
    edNoEmpregador->setReadOnly(true);
    // Takes the focus by click, so the name can be selected and copied, but Tab skips it.
    edNoEmpregador->setFocusPolicy(Qt::ClickFocus);
    grade->addWidget(new QLabel(QStringLiteral("Empregador"), pnlParametros), 0, 0);
    auto* empregador = new QHBoxLayout;
    empregador->addWidget(edIdEmpregador);
    empregador->addWidget(edNoEmpregador, 1);
    grade->addLayout(empregador, 0, 1, 1, 5);

    edMes = new TbsSpinEdit(pnlParametros);
    edMes->setObjectName(QStringLiteral("edMes"));
    // The ranges are set before valueChanged is connected: raising the minimum moves the value
    // from 0 to 1, and a handler called at that moment would read edAno before it is created.
    edMes->setRange(1, 12);
    DefineHint(edMes, QStringLiteral("Mês"));
    edAno = new TbsSpinEdit(pnlParametros);
    edAno->setObjectName(QStringLiteral("edAno"));
    edAno->setRange(2000, 9999);
    DefineHint(edAno, QStringLiteral("Ano"));
    connect(edMes, &QSpinBox::valueChanged, this, [this] { edMesChange(); });
    connect(edAno, &QSpinBox::valueChanged, this, [this] { edMesChange(); });
    edDtIniRef = new QLineEdit(pnlParametros);
    edDtIniRef->setObjectName(QStringLiteral("edDtIniRef"));
    edDtFimRef = new QLineEdit(pnlParametros);
    edDtFimRef->setObjectName(QStringLiteral("edDtFimRef"));
    for (QLineEdit* e : {edDtIniRef, edDtFimRef}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignCenter);
        FixaLarguraTexto(e, QStringLiteral("00/00/0000"));
    }
    grade->addWidget(new QLabel(QStringLiteral("Mês"), pnlParametros), 1, 0);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(edMes);
    periodo->addWidget(new QLabel(QStringLiteral("Ano"), pnlParametros));
    periodo->addWidget(edAno);
    periodo->addSpacing(12);
    periodo->addWidget(new QLabel(QStringLiteral("Período"), pnlParametros));
    periodo->addWidget(edDtIniRef);
    periodo->addWidget(new QLabel(QStringLiteral("a"), pnlParametros));
    periodo->addWidget(edDtFimRef);
    periodo->addStretch();
    grade->addLayout(periodo, 1, 1, 1, 5);
    LayoutParametros->addLayout(grade);
    LayoutParametros->addStretch();

    connect(lbLocalizar, &TRotuloClicavel::OnClick, this, [this] { lbLocalizarClick(); });
}

// Month and year come from the spin edits, the dates from the text of the date edits. Inside
// edMesChange the two disagree until MostraPeriodo has run.
TPeriodoReferencia TfProcessamentoMensal::Periodo() const
{
    TPeriodoReferencia p;
    p.Mes = edMes->value();
    p.Ano = edAno->value();
    TryStrToDate(edDtIniRef->text(), p.Inicio);
    TryStrToDate(edDtFimRef->text(), p.Fim);
    return p;
}

// The date edits are the store of the period, not just its display: Periodo() parses them back, so
// they must be written before the list is built.
void TfProcessamentoMensal::MostraPeriodo(int mes, int ano)
{
    const TPeriodoReferencia p = PeriodoReferencia(mes, ano, Descricao().PeriodoDesdeJaneiro);
    edDtIniRef->setText(DateToStr(p.Inicio));
    edDtFimRef->setText(DateToStr(p.Fim));
}

// ---------------------------------------------------------------- life cycle

void TfProcessamentoMensal::AoMostrar()
{
    LimpaVariaveis();
    LimpaTela();
    // The spin edits change before the period is shown, so they build no list here:
    // the activation that follows does.
    const TPeriodoReferencia proposto = PropoeMesReferencia(Date());
    // Both setValue calls can fire edMesChange, which returns while edDtIniRef still holds no
    // date. MostraPeriodo therefore has to come after them; from then on a change of month or year
    // does rebuild the list.
    edAno->setValue(proposto.Ano);
    edMes->setValue(proposto.Mes);
    MostraPeriodo(proposto.Mes, proposto.Ano);
    edIdEmpregador->setFocus();
}

void TfProcessamentoMensal::AoAtivar()
{
    // Back from another window: the list takes in what was registered there, for
    // the same month and employer, with the rows ticked and processed as they were;
    // the last run's log, its documents and the employee shown stay.
    const QHash<int, TListaEmpregados::TMarcas> marcas = Lista().Marcas();
    // The marks have to be taken before the rebuild and put back after it, since
    // MontaListaEmpregados sets the processed rows from MatriculasProcessadas() alone.
    MontaListaEmpregados();
    Lista().AplicaMarcas(marcas);
}

// The processed registrations are asked for once the list stands, and for the same period, because
// an override of MatriculasProcessadas can read Periodo() too. With the base version the set is
// empty.
void TfProcessamentoMensal::MontaListaEmpregados()
{
    const TPeriodoReferencia p = Periodo();
    Lista().Monta(*fdm, p.Inicio, p.Fim, edIdEmpregador->text(), chkIncluirRescindidos->isChecked());
    Lista().DefineProcessados(MatriculasProcessadas());
}

// A registration that the statement returns in several rows counts once, as the result is a set.
// The dataset is freed on return.
QSet<int> TfProcessamentoMensal::MatriculasDe(const QString& sql) const
{
    QSet<int> matriculas;
    std::unique_ptr<TADQuery> q = fdm->GetSelectDataSet(sql, QStringLiteral("Default"));
    for (q->First(); !q->Eof(); q->Next()) matriculas.insert(q->Fields(0)->AsInteger());
    return matriculas;
}

// ---------------------------------------------------------------- handlers

void TfProcessamentoMensal::edIdEmpregadorButtonClick()
{
    if (Processando()) return;
    const TRespostaPesquisa r = ExibePesquisa(TfzForm::Cria<TfPesquisarEmpregador>());
    if (r.Escolheu()) edIdEmpregador->setText(r.Chave);
    // Ending here skips both the exit steps and the focus move, so the displays and the list stay
    // as they were.
    if (r.LastKey == 27) return;
    // Leaving the edit is what fills the name and the list; moving the focus on
    // must not do it a second time.
    edIdEmpregadorExit();
    prvIgnoraSaida = true;
    edIdEmpregador->FocaProximo();
    prvIgnoraSaida = false;
}

// Turns the typed employer into a name, then clears the displays and rebuilds the list, even when
// the text has not changed. Unlike AoAtivar it does not carry the marks over.
void TfProcessamentoMensal::edIdEmpregadorExit()
{
    if (Processando()) return;
    if (!edIdEmpregador->text().trimmed().isEmpty()) {
        const QString chave = ChaveEmpregador(edIdEmpregador->text());
        const QString nome =
            chave.isEmpty() ? QString() : fdm->RecuperaEmpregador(chave, QStringLiteral("NOME"), QStringLiteral("default"));
        edNoEmpregador->setText(nome);
        // A code that brings back no name is wiped, which makes the next test clear the name edit
        // as well. The list is then built with a blank employer, that is, for every employer.
        if (nome.isEmpty()) edIdEmpregador->clear();
    }
    if (edIdEmpregador->text().trimmed().isEmpty()) edNoEmpregador->clear();
    LimpaTela();
    MontaListaEmpregados();
}

void TfProcessamentoMensal::edMesChange()
{
    if (Processando() || edMes->value() == 0 || edAno->value() == 0) return;
    TDateTime inicio;
    // A date that does not parse means the first show has not written the period yet, so there is
    // nothing to refresh.
    if (!TryStrToDate(edDtIniRef->text(), inicio)) return;
    // The new dates must be in the edits before MontaListaEmpregados reads them; in the other
    // order the list would be that of the previous month.
    MostraPeriodo(edMes->value(), edAno->value());
    LimpaTela();
    MontaListaEmpregados();
}

void TfProcessamentoMensal::chkIncluirRescindidosClick()
{
    // With no open list there is nothing to rebuild: the state of the box is read when the list is
    // next built.
    if (Processando() || !cdsLista() || !cdsLista()->Active()) return;
    LimpaTela();
    MontaListaEmpregados();
}

void TfProcessamentoMensal::lbLocalizarClick()
{
    // Tested before the prompt, so that no name is asked for when there are no rows to search.
    if (Processando() || !cdsLista() || cdsLista()->IsEmpty()) return;
    const QString resposta = plat::seam().CaixaEntrada(QStringLiteral("Localizar Empregado na Lista"),
                                                       QStringLiteral("Nome completo ou parte do nome"), QString());
    if (!resposta.isEmpty()) Lista().Localiza(resposta);
}

// ---------------------------------------------------------------- one employee

void TfProcessamentoMensal::MostraMensagens(const QString& empregado, const QString& empregador)
{
    edMsgEmpregado->setPlainText(empregado);
    edMsgEmpregador->setPlainText(empregador);
}

// The two message parameters are references that are filled before `grava` runs, so a `grava` that
// reads the same variables saves the text shown in the memos.
void TfProcessamentoMensal::GravaEmpregado(QString& msgEmpregado, QString& msgEmpregador,
                                           const std::function<QStringList()>& grava)
{
    msgEmpregado = edMsgEmpregado->toPlainText();
    msgEmpregador = edMsgEmpregador->toPlainText();
    const QStringList resumo = grava();
    // Reached only when `grava` returned without an exception, so a failed save never counts as
    // saved. It comes before the log lines so that a stop during logging is still reported as one
    // after the save.
    PagamentoGravado();
    EscreveProcessamento(pnlEmpregado->text());
    for (const QString& linha : resumo) EscreveProcessamento(linha);
    ProcessaMensagens();
}

