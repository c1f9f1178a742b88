#pragma once
#include "core/base/datahora.h"
#include <QString>
#include <vector>

// The reduction of hours and salary of an emergency agreement, worked out without a
// window or a database.
namespace calculo {

struct TReducaoJornada {
    double CargaMensalAtual = 0;       // weekly hours x 5
    double SalarioReduzido = 0;        // rounded half up to cents
    double CargaMensalReduzida = 0;    // not rounded, as stored
};

// `salario` in force on the agreement's end, `cargaSemanal` the weekly hours,
// `percentual` the reduction (25, 50 or 70).
TReducaoJornada CalculaReducao(double salario, double cargaSemanal, double percentual);

// The emergency programmes under which an employer could suspend the contract or
// reduce hours and salary by agreement; outside them the whole salary is due.
struct TProgramaEmergencial {
    QString Lei;
    TDateTime Inicio, Fim;
};
const std::vector<TProgramaEmergencial>& ProgramasEmergenciais();
// An agreement from `inicio` to `fim` (whole days) lies inside one programme.
bool AcordoDentroDeUmPrograma(TDateTime inicio, TDateTime fim);
// The question before saving an agreement outside them: its dates, the
// programmes, what the payroll will do with it.
QString PerguntaAcordoForaDosProgramas(bool reducao, TDateTime inicio, TDateTime fim);

} // namespace calculo
