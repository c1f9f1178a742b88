#pragma once
#include <QString>
#include <QStringList>

class QComboBox;

// The fixed item lists of the registers.
QStringList ListaEstadoCivil();
QStringList ListaSexo();
QStringList ListaUF();
QStringList ListaDiaSemana();

// Each clears the box and adds its list in order, upper-cased (accents included)
// when asked. Always true.
bool PreencheEstadoCivil(QComboBox* combo, bool maiusculas);
bool PreencheSexo(QComboBox* combo, bool maiusculas);
bool PreencheUF(QComboBox* combo, bool maiusculas);
bool PreencheDiaSemana(QComboBox* combo, bool maiusculas);
