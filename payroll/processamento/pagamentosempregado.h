#pragma once
#include "platform/excecao.h"
#include <QString>
#include <QtGlobal>
#include <optional>

class TfxDAC;

// Two windows or two workstations may process the same employee at once: the
// salary of a month while another pays the vacation in it, a termination while
// the month's salary or the year's 13th is being paid. Each payment counts the
// ones saved before it (the salary leaves out the vacation's days, the
// termination deducts what was paid), and its calculation read them before the
// save; so every save locks the employee first and looks again.

// The employee's salary, 13th-salary, vacation and termination rows as a
// calculation found them: per kind, how many and the newest row version (the
// engine's record version, renewed by every write). Two readings differ when a
// payment of the employee was saved, saved again or undone between them.
struct TPagamentosEmpregado {
    struct Tipo {
        int Quantidade = 0;
        qint64 Versao = 0;
        bool operator==(const Tipo&) const = default;
    };
    QString Matricula;
    Tipo Salarios, Decimos, Ferias, Rescisoes;
    bool operator==(const TPagamentosEmpregado&) const = default;
};

// Reads them on the transaction the word selects ("Default" or "Update").
TPagamentosEmpregado LePagamentosEmpregado(TfxDAC& dac, const QString& matricula,
                                           const QString& transacao = QStringLiteral("Default"));

// A payment left unsaved because of another one of the same employee: nothing of
// it was written. Message() says it whole; a run leaves the employee out and
// gives Motivo() as the reason in its log.
class EPagamentoNaoGravado : public Exception {
public:
    EPagamentoNaoGravado(const QString& mensagem, const QString& motivo)
        : Exception(mensagem), prvMotivo(motivo) {}
    const QString& Motivo() const { return prvMotivo; }

private:
    QString prvMotivo;
};

// Another workstation is saving the employee now (it still held his rows after the
// wait): nothing of this save was kept.
QString EmpregadoEmOutraEstacao(const QString& matricula, const QString& nome);
EPagamentoNaoGravado PagamentoEmOutraEstacao(const QString& matricula, const QString& nome);

// Locks the employee's row on the update transaction (started): a save or undo of
// his payments holding it makes this one wait, and once that one commits this one
// sees what it wrote. Raises PagamentoEmOutraEstacao when it is still held after
// the wait.
void TravaEmpregado(TfxDAC& dac, const QString& matricula, const QString& nome);

// The first step of every payment's save (salary, 13th salary, vacation,
// termination), on its update transaction before anything is written: locks the
// employee's row, so that two saves of the employee run one after the other and
// the second sees what the first committed, then compares his payments with
// `lidos`, read before the calculation began (nothing to compare when none was
// read for this employee). Raises EPagamentoNaoGravado naming the payment saved
// or undone meanwhile, or the other workstation that still holds the employee.
void ConfirmaPagamentosEmpregado(TfxDAC& dac, const QString& matricula, const QString& nome,
                                 const std::optional<TPagamentosEmpregado>& lidos);
