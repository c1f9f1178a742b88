#pragma once
#include <QChar>
#include <QString>

// Edit masks of the Brazilian document numbers, kept in the old edit-mask syntax
// ("999\.999\.999\-99;0; ": mask; 1 when the literals are stored with the value, 0
// when not; blank character). "VALOR" is a display format ("#,##0.00"), not a mask.
// Unknown names give an empty text.
QString RetornaMascara(const QString& nome);

// The value laid out by the mask of that name: input positions take the value's
// characters in order, literals are inserted (a value that already carries a
// literal at its place is not shifted by it), missing characters are shown as the
// mask's blank, characters beyond the mask follow it. "VALOR" formats the value as
// an amount. Empty when either is blank.
QString AplicaMascara(const QString& valor, const QString& nome);

// The same mask for a QLineEdit input mask, and what the mask says about storing.
struct MascaraQt {
    QString inputMask;          // empty when there is no edit mask
    bool salvaLiterais = true;  // false: store the value without the literals
    QChar branco = u' ';
};
MascaraQt ConverteMascaraQt(const QString& mascara);
MascaraQt MascaraQtPorNome(const QString& nome);
