#pragma once
#include <QDate>
#include <QString>

// Check digits of the taxpayer numbers, masked or bare. A blank text or one without
// digits passes (the field is optional); fewer digits than the number has fail;
// digits beyond it are ignored. A number of one repeated digit (111.111.111-11)
// passes the arithmetic but belongs to nobody: it fails too.
bool ValidaCPF(const QString& texto);
bool ValidaCNPJ(const QString& texto);
// PIS, PASEP and NIT share one number and one check digit.
bool ValidaPIS(const QString& texto);
// An e-mail address of the form name@domain (the domain with at least one dot);
// a blank text passes, the field being optional.
bool ValidaEmail(const QString& texto);

// Dates a register accepts: 01/01/1900 to 31/12/2100. Outside them a date is a
// typing slip (0001, 9999), not a day of anybody's working life.
QDate DataMinimaAceita();
QDate DataMaximaAceita();
bool DataAceita(const QDate& d);
// The sentence that tells the user those dates, to follow a refusal.
QString TextoDatasAceitas();

// What a field says of a whole number it does not take: "O campo "Prazo (dias)"
// aceita no máximo 32767! O número 99999 não foi aceito." (no label: "O campo
// aceita ..."); empty when the number lies within the limits. `numero` is the
// number as typed, a sign and digits, however many.
QString RecusaNumeroForaDosLimites(const QString& rotulo, const QString& numero, qint64 minimo, qint64 maximo);
// What a field says of a text longer than its column: "O campo "Nome" aceita no
// máximo 60 caracteres! O texto digitado tem 75."; empty when it fits (a column
// without a size takes any).
QString RecusaTextoLongo(const QString& rotulo, qsizetype tamanho, int maximo);
