#pragma once
#include <QString>
#include <QStringList>

// A copy of a new database with employer 1 and employee 7 (and those given),
// plus the rows of `linhas`, committed. The test's anydac.ini points at it.
void PreparaBancoCalculos(const QStringList& linhas, const QList<int>& matriculas = {7});
