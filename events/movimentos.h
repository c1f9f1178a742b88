#pragma once
#include "core/base/datahora.h"
#include <QString>
#include <QStringList>
#include <vector>

// The recurring credits and debits without a window or a database: the kinds a
// movement may have, the monthly rows it expands into and its receipt's text.
namespace calculo {

// The kinds offered, as captions "label [code-flag]": the code is the pay item the
// kind fixes (0: one of the employer's own), flag 1 a single occurrence.
QStringList ItensMovimentoCredito();
QStringList ItensMovimentoDebito();
// The employer-defined kinds (their code is 0): credit item 20, debit item 8.
inline constexpr int ItemCreditoEmpregador = 20;
inline constexpr int ItemDebitoEmpregador = 8;
// The kinds a new movement starts on: "Créditos Diversos (com INSS, IRRF, FGTS)"
// and "Débitos Diversos".
inline constexpr int ItemCreditoPadrao = 12;
inline constexpr int ItemDebitoPadrao = 7;

// Parts of a caption: the code between "[" and the "-" ("3.084"), the flag after
// the "-" (1), the label before "[" without surrounding blanks.
QString ExtraiCodigoRubrica(const QString& item);
int ExtraiIndicadorUnico(const QString& item);
QString ExtraiDescricaoMovimento(const QString& item);

// "C" for a user credit (code beginning with 3), "D" for a user debit (4), else
// empty (the termination salary advance 2.101).
QString DCRubrica(const QString& codigo);

// Group and subgroup of a code "g.sss"; false when it does not read so.
bool PartesRubrica(const QString& codigo, int& grupo, int& subgrupo);
// Whether the pay-item look-up offers the code for an employer-defined kind: a
// pay item of the group (3 credits, 4 debits) above the system's subgroups.
bool RubricaDoEmpregador(const QString& codigo, int grupo);

// The date of each monthly row: the first date, then the first date plus 1, 2...
// months (the day kept, clamped to the month's end), always counted from the first
// date so that 31/01 gives 29/02 and then 31/03. None for a quantity below 1.
std::vector<TDateTime> DatasMovimentos(TDateTime primeira, int quantidade);

// The text of a movement's receipt: the quantity, the first and last dates
// (dd/MM/yyyy), the history, an empty line and the acknowledgement of a credit or
// of a debit (the debit's wins when both the DC and the code say so); empty for a
// movement that is neither.
QString TextoReciboMovimento(const QString& dc, const QString& codigo, int quantidade, const QString& primeira,
                             const QString& ultima, const QString& historico);

} // namespace calculo
