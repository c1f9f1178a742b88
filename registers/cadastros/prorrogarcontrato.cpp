/*
 * Records, changes or cancels the extension of an employee's trial contract and shows the end date
 * that results from it. The caller supplies the employee, admission date and term; FormShow
 * completes the contract's end date and the user enters only the days of extension.
 * ConfereProrrogacao is the one place that judges those days and sets the new end date, and it
 * runs on show, on leaving the edit and on saving. The date edits are also the working data:
 * btnGravarClick reads the dates back from their text.
 */
#include "registers/cadastros/prorrogarcontrato.h"
#include "registers/janelas/controlesjanela.h"
#include "registers/janelas/grupocadastro.h"
#include "registers/calculos/regrascadastro.h"
#include "registers/dados/regrascadastro_banco.h"
#include "shell/controles/bsedit.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/datahora.h"
#include "core/dac/udac.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

// Text that TryStrToDate refuses gives an invalid QDate, which stands for no date throughout this
// form.
QDate LeData(const QLineEdit* e)
{
    TDateTime d;
    return TryStrToDate(e->text().trimmed(), d) ? ParaQDate(d) : QDate();
}

// The reverse of LeData: an invalid date becomes an empty text. The format must remain one that
// LeData can read, since the saved dates are parsed from these edits.
QString TextoData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

} // namespace

TfProrrogarContrato::TfProrrogarContrato(QWidget* dono) : TfzFormBar(dono)
{
    setObjectName(QStringLiteral("fProrrogarContrato"));
    FormStyle = fsNormal;
    BorderStyle = bsDialog;

    btnGravar = AdicionaBotaoBarra(RzToolBar, QStringLiteral("btnGravar"), QStringLiteral("Gravar"), 5);
    connect(btnGravar, &QToolButton::clicked, this, [this] { btnGravarClick(); });

    auto* form = new QFormLayout(Corpo);
    // Each call also appends a form row, so the order of the calls is the order on the screen.
    auto somenteLeitura = [&](const char* nome, const QString& rotulo) {
        auto* e = new QLineEdit(Corpo);
        e->setObjectName(QString::fromLatin1(nome));
        SomenteLeitura(e);
        form->addRow(rotulo, e);
        return e;
    };
    edMatricula = somenteLeitura("edMatricula", QStringLiteral("Matrícula"));
    edNome = somenteLeitura("edNome", QStringLiteral("Nome"));
    edDtAdmissao = somenteLeitura("edDtAdmissao", QStringLiteral("Data Admissão"));
    edPrazoContrato = somenteLeitura("edPrazoContrato", QStringLiteral("Prazo Contrato (dias)"));
    edDtFimContrato = somenteLeitura("edDtFimContrato", QStringLiteral("Data Fim Contrato"));
    edPrazoProrrogacao = new TbsEdit(Corpo);
    edPrazoProrrogacao->setObjectName(QStringLiteral("edPrazoProrrogacao"));
    edPrazoProrrogacao->SetEditType(TbsEdit::etInteger);
    edPrazoProrrogacao->SetEditAlign(TbsEdit::eaRight);
    edPrazoProrrogacao->setMaximumWidth(80);
    edPrazoProrrogacao->setText(QStringLiteral("0"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(edPrazoProrrogacao);
    linha->addWidget(new QLabel(QStringLiteral("<-- Digite 0 (zero) para anular a prorrogação"), Corpo), 1);
    form->addRow(QStringLiteral("Prazo Prorrogação (dias)"), linha);
    edDtFimProrrogacao = somenteLeitura("edDtFimProrrogacao", QStringLiteral("Data Fim Prorrogação"));
    connect(edPrazoProrrogacao, &TbsEdit::OnExit, this, [this] { edPrazoProrrogacaoExit(); });
    resize(520, 300);
}

void TfProrrogarContrato::FormCreate()
{
    TfzFormBar::FormCreate();
    setWindowTitle(QStringLiteral("Prorrogar Contrato"));
    fdm = new TfDAC(this);
}

void TfProrrogarContrato::FormShow()
{
    TfzFormBar::FormShow();
    // An end date supplied by the caller is kept; only an empty one is worked out from the
    // admission date and the term.
    if (edDtFimContrato->text().trimmed().isEmpty())
        edDtFimContrato->setText(TextoData(FimPrazo(LeData(edDtAdmissao), edPrazoContrato->text().trimmed().toInt())));
    // Brings the extension's end date in line with the days already in the edit, which are 0
    // unless the caller set others.
    ConfereProrrogacao();
    edPrazoProrrogacao->setFocus();
    edPrazoProrrogacao->selectAll();
}

bool TfProrrogarContrato::ConfereProrrogacao()
{
    const int prorrogacao = edPrazoProrrogacao->GetValueInteger();
    // Zero and negative numbers both mean no extension, and clearing the date makes LeData return
    // no date when it is saved.
    if (prorrogacao <= 0) {
        edDtFimProrrogacao->clear();
        return true;
    }
    const int prazo = edPrazoContrato->text().trimmed().toInt();
    if (!PrazoExperienciaExcedido(prazo, prorrogacao)) {
        // The end is counted from the admission over both terms together: 30 days extended by 15
        // are passed to FimPrazo as 45.
        edDtFimProrrogacao->setText(TextoData(FimPrazo(LeData(edDtAdmissao), prazo + prorrogacao)));
        return true;
    }
    // Tells btnGravarClick that the user has already seen the message; only that method resets it.
    prvRecusou = true;
    ExibeMensagem(QStringLiteral("Prazo de experiência não pode ultrapassar 60 dias!"));
    edPrazoProrrogacao->setFocus();
    return false;
}

void TfProrrogarContrato::edPrazoProrrogacaoExit() { ConfereProrrogacao(); }

void TfProrrogarContrato::btnGravarClick()
{
    // Must come before the next call, which can run the exit check and set the flag again. A
    // refusal left from an earlier exit would otherwise block a corrected value.
    prvRecusou = false;
    LiberaControleAtivo(this, nullptr);
    // A refused extension is never written; leaving the edit may have said so already.
    if (prvRecusou) {
        edPrazoProrrogacao->setFocus();
        return;
    }
    // The exit check runs only if the edit was being left, so the days are checked here in any
    // case. This also renews the end date that is read from its edit below.
    if (!ConfereProrrogacao()) return;
    const int prorrogacao = edPrazoProrrogacao->GetValueInteger();
    // A negative number is stored as 0, matching ConfereProrrogacao, which treats it as no
    // extension.
    GravaProrrogacao(*fdm, edMatricula->text(), qMax(prorrogacao, 0), LeData(edDtFimContrato),
                     LeData(edDtFimProrrogacao));
    ExibeMensagem(QStringLiteral("Operação concluída!"));
}
