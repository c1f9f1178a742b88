#pragma once
#include "core/base/moeda.h"
#include <QString>

// Amounts and numbers in Portuguese words. The families differ in their texts on
// purpose (documents print them as they are): the contract's style writes "um mil
// reais" and "cinqüenta"; the payslip style writes "mil e duzentos reais" and
// "cinquenta". Zero or less (also an amount below half a cent) gives "***".

// Contract style; with separaGrupos the groups are joined by ", ", otherwise by " e ".
QString ValorPorExtenso(bool separaGrupos, Currency valor);
// Payslip, receipt and agreement style.
QString ExtensoMonetario(Currency valor);
// Whole number in the payslip style, without currency words.
QString NumeroPorExtenso(qint32 numero);

// Building blocks of the contract style: two digit characters; three digit
// characters and their place, 1 = trillions ... 5 = units. Anything else gives an
// empty text.
QString DezenaPorExtenso(const QString& dezena);
QString GrupoPorExtenso(const QString& grupo, int lugar);

// Building blocks of the payslip style; each output ends in a blank.
QString UnidadeExtenso(int n);   // 1..19
QString DezenaExtenso(int n);    // 1..99
QString CentenaExtenso(int n);   // 1..999
// Twins of the three above used by the whole-number routine.
QString UnidadeExtenso2(int n);
QString DezenaExtenso2(int n);
QString CentenaExtenso2(int n);
QString AjustaExtensoMonetario(const QString& texto);
QString AjustaExtensoNumero(const QString& texto);
