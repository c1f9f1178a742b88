#pragma once
#include "core/calculo/calculoferias.h"
#include "core/base/datahora.h"
#include <QString>
#include <functional>
#include <utility>
#include <vector>

// Date rules of terminations and payment guides.
namespace calculo {

// The date moved by whole months; a day beyond the target month's end becomes its
// last day (31/01 + 1 month = 29/02 in a leap year). The time of day is dropped.
TDateTime IncrementaMes(TDateTime data, int meses);

// (year, month) pairs from the first month to the last, both included; none when
// the last is before the first.
std::vector<std::pair<int, int>> MesesEntre(int anoIni, int mesIni, int anoFim, int mesFim);

// Notice days: 30, plus 3 per full year of service up to 90 when the employer gives
// notice ("EMPREGADO" as iniciativa means the employee did). A notice dated before
// 13/10/2011 (dataAviso "dd/MM/yyyy", may be empty) is always 30; a date text that
// does not convert throws.
int PrazoAvisoPrevio(double tempoServico, const QString& iniciativa, const QString& dataAviso);

// The termination reason (its two-digit eSocial code) gives no notice: just cause
// (01), a fixed term ended early or on its end (03, 04, 06), the employee ending
// the contract by law (08: CLT art. 394 and 483 § 1), the employer's death by the
// employee's choice (09), the employee's death (10), and the employer's death (14)
// unless a notice is allowed for it.
bool MotivoSemAviso(const QString& codigo, bool permitirMotivo14);
// The projected end of the contract over the notice: the termination date plus the
// notice days, for the reasons whose notice is the employer's or shared (02, 14, 17,
// 33) when no notice date was given (a worked notice lies within the contract); 0
// when there is none. The calculation and the documents read the same rule.
TDateTime DataProjetadaAviso(const QString& codigo, bool comDataAviso, int diasAviso, TDateTime dataRescisao);

// Whole days from admission to the reference date, both included.
int TempoServico(TDateTime referencia, TDateTime admissao);
// The last day of service before a notice runs: the day before a worked notice
// starts (its first day is a day of the notice), or the day a notice paid in lieu
// is given, the contract's last, its days running after it.
TDateTime UltimoDiaAntesDoAviso(TDateTime dataAviso, bool trabalhado);
// The same less the unpaid leaves ended by the reference date (whole) and the
// sickness-benefit days between admission and the reference date.
int TempoServicoLiquido(TDateTime referencia, TDateTime admissao,
                        const std::vector<TPeriodo>& licencasNaoRemuneradas,
                        const std::vector<TPeriodo>& auxiliosDoenca);

// A due date moved off weekends and holidays, forward or backward, until it is a
// working day. feriado tells whether a day is a holiday.
TDateTime DataVencimento(TDateTime data, bool avancar, const std::function<bool(TDateTime)>& feriado);
// "dd/MM/yyyy", or "Recolher até dd/MM/yyyy (Weekday)".
QString TextoVencimento(TDateTime data, bool soData);

// The eSocial termination code of a reason; empty for a reason it does not know.
// A fixed-term contract (prazoContrato > 0) ends on admission + term + extension - 1.
QString CodigoAfastamento(const QString& motivo, TDateTime dataRescisao, TDateTime admissao,
                          int prazoContrato, int prazoProrrogacao);

// Union dues of the month: one day's wage (salary / 30, rounded) in March for
// those admitted before 1 March, and in the month after admission for those
// admitted from March to December; otherwise 0.
double ContribuicaoSindical(int ano, int mes, TDateTime admissao, double salario);

} // namespace calculo
