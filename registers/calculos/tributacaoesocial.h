#pragma once
#include "core/base/datahora.h"
#include <QString>

// Incidence letters of a payslip line (INSS, IRRF, FGTS; "S" or "N" each) for the
// kind of payslip (any case: "CONTRACHEQUESALARIO", "CONTRACHEQUEDECIMO-PARCELA-1",
// "CONTRACHEQUEDECIMO-PARCELA-2", "CONTRACHEQUEFERIAS", "CONTRACHEQUERESCISAO"), the
// eSocial code the line stands for (exact case, "eSocial1940") and the reference
// date. A pair that has no rule leaves the letters as the caller set them.
void RetornaTributacaoESocial(const QString& tipo, const QString& codigo, QString& tributacao,
                              TDateTime data);
