#pragma once
#include "registers/calculos/bancohoras.h"
#include <QMap>
#include <QString>

class TDataSet;
class TfDAC;

// The hour bank in BANCO_HORAS. The writes go in the update transaction the
// caller has open on `dac`, which they neither start nor commit nor roll back:
// the hour bank is kept or undone together with the rows the caller writes
// beside it. A failed write raises "Erro ao processar banco de horas!", and the
// caller rolls its transaction back. The reads open their own data module.

// Writes the month's time-card days: every day's pending bank row goes, and a day
// set to "Bco Horas" is written again as a pending credit due twelve months later.
// A day whose bank row is no longer pending (already compensated) keeps it. The
// rows need MATRICULA, DATA, SITUACAO, DIA_SEMANA, OCORRENCIA, SALDO_HORAS_1,
// SALDO_HORAS_2, HE_DIURNAS, HE_NOTURNAS, HE_DIURNAS_DOBRADAS,
// HE_NOTURNAS_DOBRADAS, PC_HO_NORMAL, PC_HO_DOBRADA and PC_HO_NOTURNA. The
// data set's current row is kept.
bool GravaBancoHoras(TfDAC& dac, TDataSet* ADataSet);

// Deletes the employee's rows from the first to the last date (texts
// "dd/MM/yyyy", both included): the pending ones, or every one.
bool ExcluiBancoHorasPendente(TfDAC& dac, const QString& AMatricula, const QString& ADtInicio,
                              const QString& ADtFim);
bool ExcluiBancoHoras(TfDAC& dac, const QString& AMatricula, const QString& ADtInicio, const QString& ADtFim);

// The overtime hours the bank holds for the employee's days from the first to the
// last date, by day: every row, or only those no longer pending (compensated),
// which a new save of the month cannot change. Read in the caller's update
// transaction, or in the transaction named ("Default" to show them).
QMap<TDateTime, THorasExtrasDia> LeHorasBancoHoras(TfDAC& dac, const QString& AMatricula, TDateTime ADtInicio,
                                                   TDateTime ADtFim, bool AApenasNaoPendentes,
                                                   const QString& ATrans = QStringLiteral("Update"));

// SITUACAO of the first row with that reference date; ASituacao is left as it was
// when there is none.
void RecuperaSituacaoBancoHoras(const QString& AMatricula, const QString& ADtReferencia, QString& ASituacao);

// Value of the pending credits at termination, with their rest reflex in the
// termination month (Sundays and the holidays of the employer's municipality).
// A day whose overtime HORA_EXTRA already pays is left out, unless the saved time
// card shows that the day had room for both: the day where the month's first 40
// paid hours end pays some hours and banks the rest.
void CalculaBancoHorasRescisao(const QString& AMatricula, const QString& ADtRescisao, TRegBancoHoras& ABancoHoras,
                               double ASalarioHora);
