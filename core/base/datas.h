#pragma once
#include "core/base/datahora.h"
#include <QString>
#include <span>
#include <vector>

using TVetorDatas = std::vector<TDateTime>;

// Date parts and names. Weekdays are numbered 1 = Sunday to 7 = Saturday.
QString DataPorExtenso(TDateTime data);          // 5 de Março de 2024
QString DiaSemana(TDateTime data);               // "Domingo" ... "Sábado"
QString NomeDiaSemana(int dia);                  // empty outside 1..7
QString MesPorExtenso(bool abreviado, TDateTime data);  // abbreviated: "MAR"
QString NomeMes(int mes, bool abreviado);        // empty outside 1..12
TDateTime PrimeiroDiaAno(int ano);
TDateTime UltimoDiaAno(int ano);
TDateTime PrimeiroDiaMes(TDateTime data);        // time of day dropped
TDateTime UltimoDiaMes(TDateTime data);          // time of day kept
int RetornaAno(TDateTime data);
int RetornaMes(TDateTime data);
int RetornaDia(TDateTime data);

// A national holiday on the same day every year, from the year AnoInicio on (0:
// every year).
struct TFeriadoNacional {
    int Mes;
    int Dia;
    int AnoInicio;
    const char16_t* Nome;
};
// The fixed national holidays, in calendar order.
std::span<const TFeriadoNacional> FeriadosNacionaisFixos();

// Holidays. The fixed national ones in force in the year come in calendar order;
// the movable ones are "CARNAVAL" (Tuesday), "SEXTA" (Good Friday) and "CORPUS", any
// other name counting as "CARNAVAL".
void MontaFeriadosNacionais(int ano, TVetorDatas& feriados);
bool VerificaFeriadoNacional(TDateTime data);
TDateTime CalculaPascoa(int ano);
TDateTime CalculaFeriadoMovel(int ano, const QString& nome);
// "Sundays;holidays" of the month, counting only fixed national holidays that do
// not fall on a Sunday.
void ContaDomingosFeriados(int ano, int mes, QString& resultado);
QString ContaDomingosFeriados(int ano, int mes);
