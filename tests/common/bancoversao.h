#pragma once
#include <QString>
#include <QStringList>

// Databases of older schema versions, built with the program's own version steps:
// each step's schema script and then its data script, from version 1 to `versao`;
// then `legado` runs on it, one statement per transaction (rows and keys as an
// older release left them). Built once per build tree as a template, copied per test.
QString ModeloBancoVersao(int versao, const QStringList& legado = {});
// Copies it to the test folder's Database/LARIVESCO.FDB, points the test's
// anydac.ini at it and returns its path.
QString PreparaBancoVersao(int versao, const QStringList& legado = {});
