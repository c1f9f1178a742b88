#pragma once
#include "registers/calculos/calculohoras.h"
#include <QString>

// The weekly schedules as the schedule dialogs edit them: a normal week of up to
// two shifts a day, or the single 12x36 shift. Hours are clock hours with fractions.

// Weekday names as JORNADA stores them: 0 "Domingo" .. 6 "Sábado".
QString NomeDiaJornada(int dia);
// Column of a schedule day by its number: 1 ENT_1, 2 SAI_1, 3 ENT_2, 4 SAI_2.
QString ColunaJornada(int coluna);
// The time of one column (1 to 4) of a day.
QString& HorarioJornada(TRegJornadaDia& dia, int coluna);
const QString& HorarioJornada(const TRegJornadaDia& dia, int coluna);

// Weekly hours of a normal week: both shifts of every day, unrounded.
double CalculaCargaHorariaSemanal(const TJornadaSemanal& jornada);
// Hours as the dialogs show them: a plain number with the decimal comma (44; 38,5).
QString TextoCargaHoraria(double horas);
// Above the 44 weekly hours the law allows (compared at the 4 decimals stored).
bool CargaSemanalExcedida(double horas);

// The example weeks: Monday to Friday two shifts, Saturday one, Sunday off. The
// night examples are named by their reduced night hours.
enum class TExemploJornada { Diurna, Noturna };
constexpr int kExemplosJornada = 5;
// numero 1 to kExemplosJornada.
TJornadaSemanal ExemploJornadaNormal(TExemploJornada tipo, int numero);
QString LegendaExemploJornada(TExemploJornada tipo, int numero);

// A shift is either empty or has both its times.
bool EntradaSaidaCompativeis(const QString& entrada, const QString& saida);
// The first shift with only one of its times, checked from Sunday to Saturday,
// shift 1 before shift 2. Dia is -1 when every shift is complete or empty; Entrada
// says that the entry is the missing time (the field to correct).
struct TFalhaJornada {
    int Dia = -1;
    int Turno = 0;
    bool Entrada = false;
};
TFalhaJornada VerificaJornadaSemanal(const TJornadaSemanal& jornada);

// The 12x36 shift: its hours rounded to cents of an hour, and the weekly hours
// recorded for it (three shifts a week on average).
double CargaHorariaDiaria1236(const QString& entrada, const QString& saida);
double CargaHorariaSemanal1236(double diaria);
// The message refusing a shift that is not 12 hours long; empty when it is, or when
// both times are empty. A filled shift of no length (entry equal to exit) is refused
// as shorter.
QString VerificaCargaDiaria1236(const QString& entrada, const QString& saida);

constexpr int kExemplos1236 = 12;
struct THorario1236 {
    QString Entrada, Saida;
};
// numero 1 to kExemplos1236.
THorario1236 Exemplo1236(int numero);
QString LegendaExemplo1236(int numero);
