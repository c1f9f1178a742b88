#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// Until when a dependant counts for income-tax withholding (IR) and for the
// family allowance (SF), from the kind of dependant and the birth date.

// The twelve kinds of dependant, as stored in DEPENDENTE.TIPO; the two leading
// digits are the code that drives the limits.
const QStringList& TiposDependente();

struct TLimitesDependente {
    int IdadeIR = -1;    // -1: no age limit
    int IdadeSF = 0;     // -1: no age limit; 0: no right to the allowance
    QDate DataIR;        // last day it counts; null without a limit
    QDate DataSF;
    bool SemSF() const { return IdadeSF == 0; }   // the allowance flag must be "N"
};

// Ages by code ("03" of "03 - Filho(a)..."): 03 IR 21 SF 14; 04 IR 24 SF 14;
// 05 no limits; 06 and 10 IR 21 no SF; 07 IR 24 no SF; every other code no IR
// limit and no SF. The income-tax date is the last day of the month of the
// birthday after the age (calculo::UltimoDiaDependenteIR): "até 21 anos" lasts
// until the 22nd. The family-allowance date is the birth date moved by the age in
// calendar months (the last day of a shorter month), one day back: the day before
// that birthday. A null birth date gives no dates.
TLimitesDependente LimitesDependente(const QString& tipo, const QDate& nascimento);

// The day before the birthday at `idade`; null for a null birth date.
QDate DiaAnteriorAniversario(const QDate& nascimento, int idade);
