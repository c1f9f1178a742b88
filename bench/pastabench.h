#pragma once
#include <QString>

// The benchmarks' installation in a temporary folder: the program's folders, made
// current, and an embedded connection to Database/LARIVESCO.FDB there.
void PreparaPastaBench(const QString& pasta);
