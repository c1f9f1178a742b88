#pragma once
#include "registers/calculos/registrojornada.h"
#include <QString>

class TfxDAC;

// The employee's schedule rows (JORNADA) as the schedule dialogs read and write
// them. The writes run in one update transaction of the module: a failure rolls
// every statement back and raises the text of the step that failed.

// One time of the employee's row of that weekday (column 1 ENT_1 .. 4 SAI_2),
// trimmed; empty when there is no row or the number is not a whole number.
QString LeHorarioJornada(TfxDAC& dac, const QString& matricula, const QString& dia, int coluna);

// Replaces the employee's schedule by the seven days of a normal week and records
// its weekly hours.
void GravaJornadaNormal(TfxDAC& dac, const QString& matricula, const TJornadaSemanal& jornada, double carga);
// Replaces the employee's schedule by the one 12x36 row ("Domingo", second shift
// "00:00") and records its weekly hours.
void GravaJornada1236(TfxDAC& dac, const QString& matricula, const QString& entrada, const QString& saida,
                      double carga);
// Deletes the employee's schedule; the weekly hours stay as they were.
void ExcluiJornada(TfxDAC& dac, const QString& matricula);
