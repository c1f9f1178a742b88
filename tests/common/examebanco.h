#pragma once
#include <QString>
#include <QStringList>

class TfxDAC;

// Reading a test database the way the checks of its schema and rows need it.

// Every row of a select, its columns joined by "|" (values as the data set's texts).
QStringList Linhas(TfxDAC& dac, const QString& sql);
// One statement in an update transaction of its own, committed.
void Executa(TfxDAC& dac, const QString& sql);
// One value read on a data module of its own.
QString Valor(const QString& sql);
// "version/release" of the version row (release 0 when null).
QString VersaoRelease();

// The user tables with their columns and keys, in the form of
// tests/core/dados/catalogo.txt.
QString Catalogo(TfxDAC& dac);
// Objects the schema must not have (domains, generators, triggers, ...).
QStringList ObjetosAlemDasTabelas(TfxDAC& dac);
// Rows of the seed tables, in the form of tests/core/dados/semente.txt, sorted;
// and that file's rows, sorted.
QStringList Semente(TfxDAC& dac);
QStringList SementeEsperada();

// Records every later insert, update or delete of a user table (triggers and a
// log table), so that a test can tell that a start wrote nothing; the rows logged.
void RegistraEscritas();
QStringList Escritas();
