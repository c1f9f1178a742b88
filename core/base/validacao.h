#pragma once
#include <QString>

// Check digits of the taxpayer numbers, masked or bare. A blank text or one without
// digits passes (the field is optional); fewer digits than the number has fail;
// digits beyond it are ignored.
bool ValidaCPF(const QString& texto);
bool ValidaCNPJ(const QString& texto);
