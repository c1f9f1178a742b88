#pragma once
#include "core/planilha.h"
#include "timekeeping/calculos/diaponto.h"
#include <QList>

// The month grid of a time card as a spreadsheet: the title rows, a row per day in
// grid order and the totals of the hour columns. Every cell is text; hours read
// "#,##0.00" with a decimal comma.

// "Apuracao_HoraExtra_2023_06_Ana.xlsx"
QString NomePlanilhaPonto(int ano, int mes, const QString& nome);
QString TextoHorasPlanilha(double horas);
TPlanilha MontaPlanilhaPonto(const QList<TDiaPonto>& dias, int ano, int mes, const QString& nome);
