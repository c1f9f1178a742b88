#pragma once
#include "core/base/planilha.h"
#include "timekeeping/calculos/apuracaoponto.h"
#include "timekeeping/calculos/diaponto.h"
#include <QList>
#include <QMap>

// The month grid of a time card as a spreadsheet: the title rows, a row per day in
// grid order and the totals of the hour columns. Hours are numbers to two decimals
// shown "#,##0.00", so the columns can be summed; the dates and clock times numbers
// shown "dd/mm/yyyy" and "hh:mm"; the other cells are text.

// "Apuracao_HoraExtra_2023_06_Ana.xlsx": arquivoEmpregado is the employee's file
// token (NomeArquivoEmpregado), so that namesakes get a sheet each.
QString NomePlanilhaPonto(int ano, int mes, const QString& arquivoEmpregado);
// Hours as the title rows write them: "1.234,56".
QString TextoHorasPlanilha(double horas);

// A day of the overtime cards' sheets: the grid's day with its overtime as the
// month pays it, "Bco Horas" only when it banks hours, and the hours it banks.
struct TDiaPlanilha {
    TDiaPonto Dia;
    double HorasBanco = 0;
};
// The grid's days split as the month pays and banks them (DivideApuracaoMes),
// `guardadas` being what the bank holds of days set aside: a day set aside keeps
// the hours it pays as its overtime and puts the rest in the bank.
QList<TDiaPlanilha> DiasPlanilhaPonto(const QList<TDiaPonto>& dias,
                                      const QMap<TDateTime, THorasExtrasDia>& guardadas);

// 23 columns: the grid's 22 and "HE banco de horas".
TPlanilha MontaPlanilhaPonto(const QList<TDiaPlanilha>& dias, int ano, int mes, const QString& nome);
// The 12x36 card's sheet: the same file name and title rows, 16 columns with one
// pair of times.
TPlanilha MontaPlanilha1236(const QList<TDiaPlanilha>& dias, int ano, int mes, const QString& nome);

// The lateness card's sheet: "Apuracao_Horas_Atraso_2023_06_Ana.xlsx", the two
// balances under the employee's name and only the 18 columns up to the balances.
QString NomePlanilhaAtraso(int ano, int mes, const QString& arquivoEmpregado);
TPlanilha MontaPlanilhaAtraso(const QList<TDiaPonto>& dias, int ano, int mes, const QString& nome,
                              double saldoHoras, double saldoHorasTolerancia);
// The 12x36 lateness card's sheet: the lateness card's file name and title rows,
// the 11 columns of one pair of times up to the balance.
TPlanilha MontaPlanilhaAtraso1236(const QList<TDiaPonto>& dias, int ano, int mes, const QString& nome,
                                  double saldoHoras, double saldoHorasTolerancia);
