#pragma once
#include "core/base/datahora.h"
#include <QList>
#include <QString>

class TfDAC;

// One BANCO_HORAS row as the compensation grid shows it.
struct TLinhaBancoHorasEmpregado {
    TDateTime Data = 0;
    QString DiaSemana;
    QString Ocorrencia;
    QString Situacao;
    double SaldoHoras = 0;        // SALDO_HORAS_1 + SALDO_HORAS_2
    TDateTime DtVencimento = 0;   // 0: none
    TDateTime DtReferencia = 0;   // 0: none (the day is pending)
};

// Every bank row of the employee, by date, read on the read transaction.
QList<TLinhaBancoHorasEmpregado> LeBancoHorasEmpregado(TfDAC& dac, const QString& AMatricula);

// Deletes one bank row, pending or compensated, in the module's update transaction.
// A failure rolls back and raises "Erro ao processar banco de horas!".
void ExcluiOcorrenciaBancoHoras(TfDAC& dac, const QString& AMatricula, TDateTime AData);

// Sets the employee's days "Compensado" against the reference day, or back to
// "Pendente" with no reference when ADtReferencia is 0; balances and due dates stay.
// One update transaction for every day; a failure rolls back and raises
// "Erro ao processar banco de horas!". No day: nothing is written.
void CompensaDiasBancoHoras(TfDAC& dac, const QString& AMatricula, const QList<TDateTime>& ADias,
                            TDateTime ADtReferencia);
