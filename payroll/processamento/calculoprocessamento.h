#pragma once
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "core/base/preferenciasoperacionais.h"
#include "core/calculo/calculosestatutarios.h"
#include "payroll/processamento/pagamentosempregado.h"
#include <QString>
#include <optional>
#include <memory>

class TADQuery;
class TDataSet;
class TfDAC;
class TLeiturasGuardadas;
class TLinhasContracheque;

// The debits of the month's salary the user registered ("Registrar Movimento
// Financeiro": pay items of group 4 that are not termination items), as lines of
// the payment's set.
struct TDebitosSalario {
    double Total = 0;          // all of them
    double Adiantamento = 0;   // the salary advances (4.050) among them
    // Their lines, from PrimeiraLinha to UltimaLinha (none when the last comes first).
    int PrimeiraLinha = 0;
    int UltimaLinha = -1;
};

// Base of the calculation object of a processing window: everything one employee's
// preview or run computes lives in such an object, without widgets, so a test
// drives it with a data module and a line set of its own. The window (on the frame
// TfProcessamento) owns one, copies the user's choices into it, runs its steps and
// shows its results.
//
// A derived class adds its per-employee result fields (the prv... fields) and
// extends LimpaVariaveis to clear them; its builder appends the payslip lines to
// Linhas.
class TCalculoProcessamento {
public:
    TCalculoProcessamento(TfDAC& dac, TLinhasContracheque& linhas);
    virtual ~TCalculoProcessamento();
    TCalculoProcessamento(const TCalculoProcessamento&) = delete;
    TCalculoProcessamento& operator=(const TCalculoProcessamento&) = delete;

    TfDAC& fdm;
    TLinhasContracheque& Linhas;

    // The employee being previewed or processed.
    QString prvMatricula;
    QString prvNoEmpregado;
    // What the employee's alimony orders asked beyond what the payment left, and
    // so was not withheld (the run names the employee).
    double prvPensaoNaoDescontada = 0;
    // What the debits the user registered for the payment asked beyond what it
    // left, and so was not withheld (the run names the employee).
    double prvDebitosNaoDescontados = 0;

    // The employee's payments as his calculation began: the loading step of each
    // calculation reads them first, and its save compares them again with the
    // employee locked (ConfirmaPagamentosLidos), so that a payment another window
    // or workstation saved meanwhile is never paid beside this one.
    std::optional<TPagamentosEmpregado> prvPagamentosLidos;
    void LePagamentosEmpregado();
    // The first step of the save's update transaction; raises EPagamentoNaoGravado.
    void ConfirmaPagamentosLidos();

    // Zeroes or empties every per-employee field; run before each employee.
    virtual void LimpaVariaveis();
    // Forgets what the data module read once for the run (TLeiturasGuardadas): the
    // tables and holidays may be edited before the next. The window's runs and
    // previews start and end with it; a calculation object of its own is one run.
    void EsqueceLeituras();

protected:
    // From here (the loading step) to the next LimpaVariaveis the data module reads
    // once what this employee's calculation asks again with the same inputs (his
    // absences and leaves of a period) and, for the whole run, what does not depend
    // on him (the month's rate tables, the municipality's holidays).
    void GuardaLeiturasEmpregado();

    // The payment's alimony `pensoes` (its total in `total`) cut to `disponivel`,
    // the pay (without the family allowance) less the deductions before the
    // alimony but the income tax, which `imposto` gives; what was not withheld goes
    // to prvPensaoNaoDescontada. True when it was cut: the payment's income tax is
    // then taken again.
    bool LimitaPensoesAoPagamento(TRegArrayPensao& pensoes, double& total, double disponivel,
                                  const calculo::TImpostoComPensao& imposto);
    // The income tax of a 13th salary or a termination before its reduction: on
    // `base` with `dependentes` or, for a payment of `referencia` on or after
    // 01/05/2023, the simplified discount's tax on the gross income `bruto` when it
    // is lower or nothing. `deducao`, when given, gets the deduction for dependants
    // that tax took (calculo::DeducaoDependentesIR).
    double ImpostoRendaMenor(double base, double bruto, int dependentes, TDateTime referencia,
                             double* deducao = nullptr);

    // The movements of the month's salary the user registered for the employee from
    // inicio to fim: pay items of `grupo` ("3" credits, "4" debits) that are not
    // termination items, summed by item and text (and by date when asked), on the
    // update transaction (a run sees what it wrote).
    std::unique_ptr<TADQuery> MovimentosSalario(TDateTime inicio, TDateTime fim, const QString& grupo, bool porData);
    // One line of such a movement, on from the set's counter: its history as the text
    // when it has one, the pay item's incidence letters.
    void AdicionaMovimento(const TDataSet& movimento, const QString& dc);
    // The salary debits from inicio to fim, a line each on from the set's counter:
    // what the month's salary deducts, and the termination of the month in its
    // place when no salary of the month is processed.
    TDebitosSalario RecuperaDebitosSalario(TDateTime inicio, TDateTime fim);
    // Those debits cut to `disponivel`, what the payment leaves once its other
    // deductions are made: the salary advances first (pay already paid, CLT art.
    // 462), then the others in line order. Lines cut to nothing go; what they asked
    // beyond it goes to prvDebitosNaoDescontados. The debits withheld.
    TDebitosSalario LimitaDebitosAoPagamento(const TDebitosSalario& debitos, double disponivel);

private:
    // Takes back what GuardaLeiturasEmpregado lent the data module.
    void DevolveLeituras();
    std::unique_ptr<TLeiturasGuardadas> prvLeituras;
};

// Days of service up to the end of the reference period: both dates as whole days,
// both counted (admitted on the period's last day gives 1).
int TempoServico(TDateTime admissao, TDateTime fimPeriodo);


// An hour count as payslip texts write it: "%5.2n" trimmed and the word, singular
// exactly when the count prints as 1,00 ("6,00 horas", "1,00 hora").
QString TextoHoras(double horas);
// A day or quota count with its word: "1 dia", "26 dias".
QString TextoQuantidade(qint64 quantidade, const QString& singular, const QString& plural);

// A number or whole number from a look-up's answer; blank or unreadable text is 0.
double NumeroLido(const QString& texto);
int InteiroLido(const QString& texto);

// Overtime slots summed by period ("D" day, "N" night; others left out): the
// amounts rounded to the cent per period, the total summed from the rounded ones.
struct TSomaHorasExtras {
    double QtDiurnas = 0, VrDiurnas = 0, VrDSRDiurnas = 0;
    double QtNoturnas = 0, VrNoturnas = 0, VrDSRNoturnas = 0;
    double VrTotal = 0;
};

// `horas` holds Periodo, QtHoras, VrHoras and VrDSR, indexed 0 to quantidade - 1.
template <class Horas>
TSomaHorasExtras SomaHorasExtras(int quantidade, const Horas& horas)
{
    TSomaHorasExtras s;
    for (int i = 0; i < quantidade; ++i) {
        const QString periodo = horas.Periodo[i].trimmed().toUpper();
        if (periodo == u"D") {
            s.QtDiurnas += horas.QtHoras[i];
            s.VrDiurnas += horas.VrHoras[i];
            s.VrDSRDiurnas += horas.VrDSR[i];
        } else if (periodo == u"N") {
            s.QtNoturnas += horas.QtHoras[i];
            s.VrNoturnas += horas.VrHoras[i];
            s.VrDSRNoturnas += horas.VrDSR[i];
        }
    }
    s.VrDiurnas = ArredondaValor(s.VrDiurnas, 2);
    s.VrDSRDiurnas = ArredondaValor(s.VrDSRDiurnas, 2);
    s.VrNoturnas = ArredondaValor(s.VrNoturnas, 2);
    s.VrDSRNoturnas = ArredondaValor(s.VrDSRNoturnas, 2);
    s.VrTotal = ArredondaValor(s.VrDiurnas + s.VrDSRDiurnas + s.VrNoturnas + s.VrDSRNoturnas, 2);
    return s;
}
