#pragma once
#include "core/dados/dataset.h"
#include <functional>
#include <span>

// What the time cards' per-day grids share: one row per day, kept in
// MATRICULA;DATA order, read and written field by field.

struct TCampoGrade {
    const char* Nome;
    TFieldType Tipo;
    int Tamanho;
    const char* Rotulo;
    bool Visivel;
};

// The fields added in the given order and the table created. Doubles show
// "#,##0.00" and dates "dd/MM/yyyy"; the month grid leaves its percentages
// (the PC_ fields) unformatted, hence formataPercentuais.
void CriaGradeDias(TADMemTable* grade, std::span<const TCampoGrade> campos, bool formataPercentuais);

// A field of the current row: text trimmed, number, percentage (null stays null);
// and a value put into the row being edited or inserted.
QString TextoCampoGrade(const TDataSet& grade, const char* campo);
double NumeroCampoGrade(const TDataSet& grade, const char* campo);
QVariant PercentualCampoGrade(const TDataSet& grade, const char* campo);
void PoeCampoGrade(TDataSet& grade, const char* campo, const QVariant& valor);

// Each row from the first, with the controls off; the cursor ends on the first row.
void PercorreGrade(TDataSet& grade, const std::function<void(const TDataSet&)>& porLinha);
