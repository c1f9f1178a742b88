#pragma once
#include "core/base/datahora.h"
#include <QString>
#include <utility>

// The alimony register's rules without a window or a database.
namespace calculo {

// What the user gave for a beneficiary: a percentage or a fixed amount, and on
// which kinds of pay ("S"/"N").
struct TPensaoInformada {
    double Percentual = 0;
    double Valor = 0;
    QString IcSalario;
    QString IcDecimo;
    QString IcFerias;
};

// The row as it is stored. A percentage wins over an amount given with it (the
// amount becomes 0); a fixed amount alone zeroes the percentage. Either way the
// alimony is due on the salary ("S"), the other two kinds as chosen: the payroll
// withholds only what is flagged for the kind it processes. Neither above 0: not
// valid, nothing to store.
struct TPensaoNormalizada {
    bool Valida = false;
    TPensaoInformada Pensao;
};
TPensaoNormalizada NormalizaPensao(const TPensaoInformada& informada);

// The largest percentage an order may take of its base: more would withhold more
// than the pay it is taken from.
inline constexpr double kPercentualMaximoPensao = 100;

// The month and year an event (a suspension) is proposed for: the month before
// today's, December of the previous year in January.
std::pair<int, int> MesEventoProposto(TDateTime hoje);

// The first day of the start month typed as year and month; throws Exception
// "Erro em edMesInicioExit!" when they do not form a date (years 1000 to 9999).
TDateTime InicioPensao(const QString& ano, const QString& mes);

} // namespace calculo
