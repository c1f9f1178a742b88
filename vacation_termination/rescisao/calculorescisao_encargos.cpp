#include "vacation_termination/rescisao/calculorescisao.h"

// The closing stage of the termination: INSS, income tax, totals, the eSocial
// departure code, FGTS, accident insurance and the FGTS indemnity compensation.
// Not calculated yet: each leaves its fields at 0 until built.

void TCalculoRescisao::CalculaINSSRescisao() {}
void TCalculoRescisao::CalculaIRRFRescisao() {}
void TCalculoRescisao::CalculaTotaisRescisao() {}
void TCalculoRescisao::CalculaCodigoAfastamento() {}
void TCalculoRescisao::CalculaFGTSRescisao() {}
