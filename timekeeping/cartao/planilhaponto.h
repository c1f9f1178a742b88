#pragma once
#include "core/base/planilha.h"
#include "timekeeping/calculos/diaponto.h"
#include <QList>

// The month grid of a time card as a spreadsheet: the title rows, a row per day in
// grid order and the totals of the hour columns. Every cell is text; hours read
// "#,##0.00" with a decimal comma.

// "Apuracao_HoraExtra_2023_06_Ana.xlsx": arquivoEmpregado is the employee's file
// token (NomeArquivoEmpregado), so that namesakes get a sheet each.
QString NomePlanilhaPonto(int ano, int mes, const QString& arquivoEmpregado);
QString TextoHorasPlanilha(double horas);
TPlanilha MontaPlanilhaPonto(const QList<TDiaPonto>& dias, int ano, int mes, const QString& nome);
// The 12x36 card's sheet: the same file name and title rows, 15 columns with one
// pair of times.
TPlanilha MontaPlanilha1236(const QList<TDiaPonto>& dias, int ano, int mes, const QString& nome);

// The lateness card's sheet: "Apuracao_Horas_Atraso_2023_06_Ana.xlsx", the two
// balances under the employee's name and only the 18 columns up to the balances.
QString NomePlanilhaAtraso(int ano, int mes, const QString& arquivoEmpregado);
TPlanilha MontaPlanilhaAtraso(const QList<TDiaPonto>& dias, int ano, int mes, const QString& nome,
                              double saldoHoras, double saldoHorasTolerancia);
// The 12x36 lateness card's sheet: the lateness card's file name and title rows,
// the 11 columns of one pair of times up to the balance.
TPlanilha MontaPlanilhaAtraso1236(const QList<TDiaPonto>& dias, int ano, int mes, const QString& nome,
                                  double saldoHoras, double saldoHorasTolerancia);
