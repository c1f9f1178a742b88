#pragma once
#include <QString>

// Sundays and holidays of a month, with its length: what the paid-rest reflex of
// overtime, night premium and the hour bank is measured by.
struct TRegDomingosFeriados {
    int Domingos = 0;
    int Feriados = 0;
    int DiasMes = 0;
    int DiasUteis() const { return DiasMes - Domingos - Feriados; }
};

// From the "Sundays;holidays" text the month look-ups answer.
TRegDomingosFeriados DomingosFeriadosMes(int ano, int mes, const QString& contagem);

// (Sundays + holidays) x value / working days; not rounded.
double ReflexoDSR(double valor, const TRegDomingosFeriados& mes);
