#pragma once
#include "registers/calculos/reflexodsr.h"
#include <QString>

class TfDAC;

// Sundays and holidays of a month as the employee's paid rest counts them: the
// national holidays and those of the municipality of the employee's employer.
TRegDomingosFeriados DomingosFeriadosEmpregado(TfDAC& dac, const QString& AMatricula, int AAno, int AMes);
