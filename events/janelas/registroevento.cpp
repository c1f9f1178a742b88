/*
 * Builds the form of an employee's event register and drives its saves and deletes. A save checks
 * the employee's number, moves the active edit into its field, runs the member's checks, fills the
 * computed columns and hands the write to GravaEvento. Registers that write other rows with their
 * own can use GravaComDependentes and ExcluiComDependentes, which keep both in one update
 * transaction. The notice about processed payments comes after the write, from an employee and a
 * period read before it.
 */
#include "events/janelas/registroevento.h"
#include "registers/janelas/editbotao.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "shell/janelas/validacaojanela.h"
#include "core/base/dialogos.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include "platform/seam.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString kDefault = QStringLiteral("Default");
// The %s is filled from the list handed to ExibeMensagem, not by QString::arg.
const QString kNaoRegistrado = QStringLiteral("Empregado \"%s\" não registrado!");

} // namespace

TfRegistroEvento::TfRegistroEvento(const TDefinicaoEvento& definicao, QWidget* parent)
    : TfRegistroEmpregado(definicao, parent), prvDefinicao(definicao)
{
    if (prvDefinicao.Botao == TDefinicaoEvento::Saida::Relatorio) DefineTag(btnReport, 0);
    if (prvDefinicao.Botao == TDefinicaoEvento::Saida::Planilha) DefineTag(btnSheet, 0);
    prvGrade->addWidget(edNoEmpregado, 0, 2);
    // Column 2 takes the spare width; text edits span into it and PosicionaAoLado places its
    // control there.
    prvGrade->setColumnStretch(2, 1);
    LayoutRegistro->addStretch();
    resize(760, 460);
}

// ---------------------------------------------------------------- building

TbsEdit* TfRegistroEvento::CriaData(const char* nome, const char* campo, const QString& rotulo, int tag)
{
    // Made as an integer edit, already bound and placed, and only then switched to the date type.
    TbsEdit* e = CriaInteiro(nome, campo, rotulo, tag);
    e->SetEditType(TbsEdit::etDate);
    return e;
}

TbsEdit* TfRegistroEvento::CriaInteiro(const char* nome, const char* campo, const QString& rotulo, int tag)
{
    auto* e = new TbsEdit(pnlRegistro);
    e->SetEditType(TbsEdit::etInteger);
    VinculaControle(e, nome, campo, rotulo, tag);
    PosicionaControle(e, rotulo);
    return e;
}

QLineEdit* TfRegistroEvento::CriaTexto(const char* nome, const char* campo, const QString& rotulo, int tag)
{
    auto* e = new QLineEdit(pnlRegistro);
    VinculaControle(e, nome, campo, rotulo, tag);
    PosicionaControle(e, rotulo, 2);
    return e;
}

void TfRegistroEvento::PosicionaControle(QWidget* controle, const QString& rotulo, int colunas)
{
    auto* l = new QLabel(rotulo, pnlRegistro);
    l->setBuddy(controle);
    prvGrade->addWidget(l, prvLinha, 0);
    // The row counter moves on after the control is placed. With prvLinha at 3, label and control
    // go into row 3 and the next call uses row 4.
    prvGrade->addWidget(controle, prvLinha++, 1, 1, colunas);
}

// Belongs right after the call that placed its neighbour, since it goes back one row. A neighbour
// made by CriaTexto already covers column 2.
void TfRegistroEvento::PosicionaAoLado(QWidget* controle) { prvGrade->addWidget(controle, prvLinha - 1, 2); }

// ---------------------------------------------------------------- helpers

void TfRegistroEvento::Aviso(const QString& texto)
{
    plat::seam().Mensagem({plat::TipoDialogo::Personalizado, {}, texto, plat::mbOK, plat::mbOK});
}

void TfRegistroEvento::LiberaChaves(bool livres)
{
    TfRegistroEmpregado::LiberaChaves(livres);
    // With SegundaChaveTravada the second key stays read-only even while the other keys are free.
    if (edSegundaChave) edSegundaChave->setReadOnly(!livres || prvDefinicao.SegundaChaveTravada);
}

// ---------------------------------------------------------------- editing cycle

void TfRegistroEvento::btnIncluirClick()
{
    TfRegistroEmpregado::btnIncluirClick();
    // The base may not have started an insert; then there is no new row to receive the defaults.
    if (!Editando()) return;
    DefineValoresPadrao();
    edMatricula->setFocus();
}

void TfRegistroEvento::AlteracaoIniciada()
{
    if (edFocoAlteracao) edFocoAlteracao->setFocus();
}

QString TfRegistroEvento::PerguntaExclusao() const
{
    const QString& pergunta = prvDefinicao.PerguntaExclusao;
    // Only a question with %1 goes through arg, which would warn about a missing placeholder. A
    // register without a start date edit puts an empty text there.
    return pergunta.contains(QLatin1String("%1")) ? pergunta.arg(edDtInicio ? edDtInicio->text() : QString())
                                                  : pergunta;
}

bool TfRegistroEvento::VerificaMatricula()
{
    const QString matricula = edMatricula->text().trimmed();
    if (matricula.isEmpty())
        ExibeMensagem(QStringLiteral("O campo \"%s\" deve conter valor!"), {QStringLiteral("Matrícula")});
    // RecuperaEmpregado writes only a whole number into its statement.
    else if (!EhInteiro(matricula) ||
             fdm->RecuperaEmpregado(matricula, QStringLiteral("NOME"), kDefault).isEmpty())
        ExibeMensagem(kNaoRegistrado, {matricula});
    else
        return true;
    edMatricula->setFocus();
    return false;
}

// Reads the fields, so the edits must have been moved into them first, as btnSalvarClick does.
// Each refusal shows its message and puts the focus on the control concerned, if the register has
// it.
bool TfRegistroEvento::VerificaDatasContrato()
{
    const QString matricula = ChaveSQL(Campo(QStringLiteral("MATRICULA"))->AsString());
    // Any termination date refuses the record, whatever its own dates are.
    if (!fdm->RecuperaDtRescisao(matricula, kDefault).isEmpty()) {
        Aviso(QStringLiteral("Empregado com contrato rescindido. Verifique."));
        edMatricula->setFocus();
        return false;
    }
    const int admissao = DiaInteiro(StrToDate(fdm->RecuperaDtAdmissao(matricula, kDefault)));
    const TField* inicio = Campo(QStringLiteral("DT_INICIO"));
    // Whole days are compared, so a time of day plays no part: with admission on 10/03/2024, a
    // start on 10/03 passes and one on 09/03 is refused. A null start counts as day 0 and so falls
    // under the same refusal.
    const int diaInicio = inicio->IsNull() ? 0 : DiaInteiro(inicio->AsDateTime());
    if (diaInicio < admissao) {
        Aviso(QStringLiteral("Data Início menor que Data Admissão do empregado. Verifique."));
        if (edDtInicio) edDtInicio->setFocus();
        return false;
    }
    const TField* fim = Campo(QStringLiteral("DT_FIM"));
    // An end on the start day passes as a period of one day; a null end is an open period and is
    // not compared.
    if (!fim->IsNull() && DiaInteiro(fim->AsDateTime()) < diaInicio) {
        Aviso(QStringLiteral("Data Fim menor que Data Início. Verifique."));
        if (edDtFim) edDtFim->setFocus();
        return false;
    }
    return true;
}

TfRegistroEvento::TPeriodoRegistro TfRegistroEvento::PeriodoInicioFim() const
{
    const TField* inicio = Campo(QStringLiteral("DT_INICIO"));
    const TField* fim = Campo(QStringLiteral("DT_FIM"));
    // A missing date is given as 0, so an open period has 0 as its end.
    return {inicio->IsNull() ? 0 : inicio->AsDateTime(), fim->IsNull() ? 0 : fim->AsDateTime()};
}

// The qualified call goes straight to the base's save; a virtual call would come back to
// btnSalvarClick and recurse.
void TfRegistroEvento::GravaEvento() { TfzRegistro::btnSalvarClick(); }

void TfRegistroEvento::GravaComDependentes(const std::function<void(const QStringList&)>& dependentes,
                                           const QString& erro)
{
    // Opened before the row is applied, so that the row and its dependents are committed or rolled
    // back together.
    fdm->StartUpdateTransaction();
    QStringList chaves;
    try {
        if (!AplicaRegistro(chaves)) {
            // A false while still editing is a refusal: the user keeps the row and can correct it.
            // A false after editing has ended is a failure and takes the path of the exceptions
            // below.
            if (Editando()) {
                // Refused before anything was written; the base has said why.
                fdm->RollbackUpdateTransaction();
                return;
            }
            throw Exception(erro);
        }
        dependentes(chaves);
        fdm->CommitUpdateTransaction();
    } catch (const std::exception&) {
        fdm->RollbackUpdateTransaction();
        // The list holds the row as posted: it is read again as the database kept it.
        OpenQuery();
        TravaChaves();
        // Whatever went wrong inside, the caller receives `erro`.
        throw Exception(erro);
    }
    OpenQuery();
    // Reading the list again loses the current row, so it is found by its key values, joined in
    // the order of KeyNames: 12 and 3 become "12;3".
    fdm->ExecutaLocate(DataSet(), KeyNames(), chaves.join(u';'));
}

void TfRegistroEvento::ExcluiComDependentes(const std::function<void()>& dependentes, const QString& erro)
{
    TADQuery* q = DataSet();
    if (!q || !q->Active() || q->IsEmpty()) return;
    CurrentOperation = QStringLiteral("E");
    // Employee and period are read before the delete, because afterwards the current row is
    // another one or none.
    const QString matricula = Campo(QStringLiteral("MATRICULA"))->AsString().trimmed();
    const TPeriodoRegistro periodo = PeriodoExclusao();
    fdm->StartUpdateTransaction();
    try {
        q->Delete();
        if (q->CachedUpdates && q->UpdatesPending()) {
            // ApplyUpdates returns the number of rows that failed, so anything above 0 undoes the
            // whole delete. CommitUpdates then clears the applied change from the cache.
            if (q->ApplyUpdates() > 0) throw Exception(q->UltimoErroAplicacao());
            q->CommitUpdates();
        }
        dependentes();
        fdm->CommitUpdateTransaction();
    } catch (const std::exception&) {
        // The cached delete is dropped first, so that it is not still pending when the list is
        // read again.
        if (q->CachedUpdates && q->UpdatesPending()) q->CancelUpdates();
        fdm->RollbackUpdateTransaction();
        // The list lost the row when it was deleted: it is read again as the database kept it.
        OpenQuery();
        SetBrowseMode();
        throw Exception(erro);
    }
    OpenQuery();
    SetBrowseMode();
    // Reached only after the commit; a failed delete gives no notice.
    AvisaPagamentos(matricula, periodo, TAlteracaoRegistro::Excluido);
}

void TfRegistroEvento::btnSalvarClick()
{
    if (!BotaoAtivo(btnSalvar) || !DataSet() || !TransactionObject()) return;
    // The key is looked at as typed: a text that is not an employee's number never
    // reaches the field nor any statement.
    if (!VerificaMatricula()) return;
    LiberaControleAtivo(this, dtsGrid);
    if (DataValidateControl(pnlRegistro, nullptr)) return;
    if (!VerificaRegistro()) return;
    // Only an insert gets a sequence number, taken from the rows of the same employee; a change
    // keeps its own. It comes after the checks, so a refused save does not ask for one, and before
    // CalculaColunas, which can therefore read it.
    if (!prvDefinicao.ColunaSequencia.isEmpty() && CurrentOperation == QLatin1String("I")) {
        const QString& coluna = prvDefinicao.ColunaSequencia;
        Campo(coluna)->SetAsInteger(
            fdm->GetMaxInteger(QStringLiteral(" select max(%1) from %2 where MATRICULA = ")
                                       .arg(coluna, prvDefinicao.Tabela) +
                                   ChaveSQL(Campo(QStringLiteral("MATRICULA"))->AsString()),
                               QStringLiteral("Update")));
    }
    CalculaColunas();
    // Taken before the write, since GravaEvento may read the list again and move the current row.
    const QString matricula = Campo(QStringLiteral("MATRICULA"))->AsString().trimmed();
    const TPeriodoRegistro periodo = PeriodoRegistro();
    GravaEvento();
    // Still editing means that the write was refused: the keys stay as they are and no notice is
    // given.
    if (Editando()) return;
    TravaChaves();
    if (GravacaoConfirmada()) AvisaPagamentos(matricula, periodo, TAlteracaoRegistro::Gravado);
    // The next insert starts only after a confirmed write, and once the notice for the saved row
    // has been given.
    if (RepeatInsertLigado() && GravacaoConfirmada()) btnIncluirClick();
}
