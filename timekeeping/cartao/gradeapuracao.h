#pragma once
#include "timekeeping/calculos/apuracaoponto.h"
#include <QList>
#include <QStringList>

class TDataSet;
class TADMemTable;

// The per-day table of the Apuração tab (cdsData2): one row per day with
// overtime, in MATRICULA;DATA order. It is also what the hour bank is written from.
void CriaGradeApuracao(TADMemTable* grade);

// The fields the grid shows, in the order it shows them.
QStringList CamposVisiveisGradeApuracao();

// The table filled with the apuração's days (emptied first; the cursor ends on
// the first row), and its rows read back from the first.
void PreencheGradeApuracao(TDataSet& grade, const QList<TDiaApuracao>& dias);
TDiaApuracao LeDiaApuracao(const TDataSet& grade);
QList<TDiaApuracao> DiasGradeApuracao(TDataSet& grade);
