#pragma once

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

} // namespace calculo
