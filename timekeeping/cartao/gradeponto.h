#pragma once
#include "timekeeping/calculos/diaponto.h"
#include <QList>

class TDataSet;
class TADMemTable;

// The month grid of the time cards (cdsData): one row per calendar day, the fields
// of PONTO in its order, kept in MATRICULA;DATA order.
void CriaGradePonto(TADMemTable* grade);

// The fields the grid shows, in the order it shows them.
QStringList CamposVisiveisGradePonto();

// The current row as a day, and a day written into the row being edited or
// inserted (the caller posts).
TDiaPonto LeDiaPonto(const TDataSet& grade);
void EscreveDiaPonto(TDataSet& grade, const TDiaPonto& dia);
void AcrescentaDiaPonto(TDataSet& grade, const TDiaPonto& dia);

// Every row, from the first; the cursor ends on the first row.
QList<TDiaPonto> DiasGradePonto(TDataSet& grade);
