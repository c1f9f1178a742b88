#pragma once
#include "core/base/datahora.h"
#include "core/dac/registros.h"
#include <QString>
#include <vector>

class TfDAC;

// The holidays from inicio to fim that are a paid rest for the employee (Lei
// 605/1949 art. 1 and 8; LC 150/2015 art. 16): the national ones and those of the
// municipality of the employee's employer, as "Cadastrar Feriados" keeps them, Good
// Friday even when not registered; in date order, a day once. On the 12x36 shift a
// holiday is a work day of the alternation like any other, and none is listed.
// The one reading of them (TfDAC::RecuperaFeriadosRepouso), which the vacation due
// and the avos share; DatasFeriados (core/dac/registros.h) gives their dates.
std::vector<TFeriadoRepouso> FeriadosDeRepouso(TfDAC& dac, const QString& matricula, TDateTime inicio,
                                               TDateTime fim);
