#pragma once
#include "payroll/processamento/pagamentosempregado.h"
#include <QString>
#include <QVariant>
#include <exception>
#include <functional>

class TfxDAC;
class TLinhasContracheque;
struct TChaveGuia;
struct TLinhaContracheque;
struct TRegArrayPensao;

// Steps the salary and 13th-salary saves share. Each raises Exception with the
// step's message on failure, after logging the database's own text.

// The employee's key as SQL text; a key that is no whole number fails with `mensagem`.
QString MatriculaGravacao(const QString& matricula, const QString& mensagem);
// A step of the save (a shared guide writer, say) under the save's own message; a
// payment left unsaved (EPagamentoNaoGravado) passes as it is.
void ExecutaComMensagem(const QString& mensagem, const std::function<void()>& passo);
// The failure of such a step: the step's message in place of the database's text,
// which goes to the log, with the reason when the user can see to it (a full
// disk); rows held by another workstation pass as they came, for the save to say
// whose.
[[noreturn]] void FalhaPassoGravacao(const QString& mensagem, const std::exception& e);
// The same for a step that gives back a value (the vacation and termination saves').
template <typename Acao>
auto PassoGravacao(const QString& mensagem, Acao&& passo)
{
    try {
        return passo();
    } catch (const EPagamentoNaoGravado&) {
        throw;
    } catch (const std::exception& e) {
        FalhaPassoGravacao(mensagem, e);
    }
}
// Runs one statement of the save on the update transaction.
void ExecutaPasso(TfxDAC& dac, const QString& sql, const QString& mensagem);
// The same with the values bound to the text's "?" markers: every employee's
// save runs the same text.
void ExecutaPasso(TfxDAC& dac, const QString& sql, const QVariantList& valores, const QString& mensagem);
// The save's steps in one update transaction, committed once at the end (a failed
// commit becomes `mensagem`); any failure rolls the whole of it back and is raised
// again as it came, except rows held by another workstation: then the payment is
// not saved and the employee is named (PagamentoEmOutraEstacao).
void GravaEmTransacao(TfxDAC& dac, const QString& mensagem, const std::function<void()>& passos,
                      const QString& matricula = {}, const QString& nome = {});
// The save replaces the employee's rows of the month, deleted first in its own
// transaction: rows held by another attachment, or a key already there (written
// meanwhile by another attachment, which still holds it or committed it while this
// one waited), mean another workstation is processing the same employee.
bool EscritaDeOutraEstacao(const std::exception& e);
// The payslip lines that are stored, with their ID_ITEM: the item counts every line
// of the set, also those of group 9, which are never stored.
void ParaCadaLinhaGravada(const TLinhasContracheque& linhas,
                          const std::function<void(int item, const TLinhaContracheque& linha)>& grava);
// Alimony: a beneficiary's row holds what this payslip deducted for it (its 2.013
// lines), from the amounts the calculation gave that beneficiary; matching the
// lines by name would mix "Ana" with "Ana Maria". The rows of the key of every
// beneficiary in `pensoes` are replaced; the caller deletes beforehand the rows of
// beneficiaries no longer paid.
void GravaPensoesContracheque(TfxDAC& dac, const TChaveGuia& chave, const TRegArrayPensao& pensoes);
