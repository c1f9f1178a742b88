#pragma once
#include "core/base/datahora.h"
#include "core/calculo/calculosestatutarios.h"
#include "registers/calculos/pagamentosprocessados.h"
#include <QString>
#include <utility>

// The alimony register's rules without a window or a database.
namespace calculo {

// What the user gave for a beneficiary: a percentage or a fixed amount, and on
// which kinds of pay ("S"/"N").
struct TPensaoInformada {
    double Percentual = 0;
    double Valor = 0;
    QString IcSalario;
    QString IcDecimo;
    QString IcFerias;
};

// The row as it is stored. A percentage wins over an amount given with it (the
// amount becomes 0); a fixed amount alone zeroes the percentage. Either way the
// alimony is due on the salary ("S"), the other two kinds as chosen: the payroll
// withholds only what is flagged for the kind it processes. Neither above 0: not
// valid, nothing to store.
struct TPensaoNormalizada {
    bool Valida = false;
    TPensaoInformada Pensao;
};
TPensaoNormalizada NormalizaPensao(const TPensaoInformada& informada);

// The largest percentage an order may take of its base: more would withhold more
// than the pay it is taken from.
inline constexpr double kPercentualMaximoPensao = 100;

// The month and year an event (a suspension) is proposed for: the month before
// today's, December of the previous year in January.
std::pair<int, int> MesEventoProposto(TDateTime hoje);

// The first day of the start month typed as year and month; throws Exception
// "Erro em edMesInicioExit!" when they do not form a date (years 1000 to 9999).
TDateTime InicioPensao(const QString& ano, const QString& mes);

// ---- an order against the payments already processed

// The processed payments a change of an order reaches, by whether the order is due
// in each: before (`antes`; null for a new order) and after (`depois`). A payment
// counts by its kind: the salary by IC_SALARIO, the 13th by IC_DECIMO, a vacation
// by IC_FERIAS, the termination by either of the first two.
struct TPagamentosPensao {
    TPagamentosProcessados Passam;   // not due before, due after
    TPagamentosProcessados Deixam;   // due before, not after
    TPagamentosProcessados Mantem;   // due either way
};
TPagamentosPensao ComparaPensao(const TPagamentosProcessados& pagos, const TLinhaPensao* antes,
                                const TLinhaPensao& depois);

// The payments a saved change of an order alters: those it moves the order into
// or out of and, when what it withholds or whom it names changes, those it stays
// due in. For a new order (`antes` null), every payment it is due in.
TPagamentosProcessados PagamentosAlterados(const TPagamentosProcessados& pagos, const TLinhaPensao* antes,
                                           const TLinhaPensao& depois);

// Whether two states of an order withhold differently where both are due: the
// percentage, its base (for a percentage), the fixed amount or the kinds of pay.
bool DescontoMuda(const TLinhaPensao& antes, const TLinhaPensao& depois);
// Whether they name the beneficiary differently (name or CPF), as the payslip, the
// guide and the income statement do.
bool BeneficiarioMuda(const TLinhaPensao& antes, const TLinhaPensao& depois);

// "Reativar Pensão" of a suspended or cancelled order. When no processed payment
// went without it since, the order is due again from its start (`SemPensao`
// empty; `Desde`: the first month it was left out of). Otherwise those payments
// stay without it on every run, and it is due again only from the month after the
// last of them (`Desde`), as a new order.
struct TReativacaoPensao {
    TPagamentosProcessados SemPensao;
    TMesAno Desde;
};
TReativacaoPensao ReativacaoPensao(const TPagamentosProcessados& pagos, const TLinhaPensao& ordem);

// Whether the order is due, on any kind of pay, in some month from `mes` on.
bool PensaoDevidaDesde(const TLinhaPensao& ordem, TMesAno mes);

// The last month of the payments (the termination's month among them).
TMesAno UltimoMesPagamentos(const TPagamentosProcessados& p);
// The month after.
TMesAno MesSeguinte(TMesAno m);

} // namespace calculo
