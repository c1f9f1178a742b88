#pragma once
#include <QString>

// A new database as the program leaves it after its first start: the current
// schema, the seed rows, the release fix-ups done, version 24 and release 223.
// Built once per build tree and program build (see ModeloBanco), copied per test.

// Path of the template file.
QString ModeloBancoNovo();
// Copies the template to `destino` (empty: the test folder's
// Database/LARIVESCO.FDB), points the test's anydac.ini at it and returns its path.
QString PreparaBancoNovo(const QString& destino = {});
