#include "vacation_termination/rescisao/calculorescisao.h"

// The vacation of the termination: the open acquisition period and its avos, the
// due, doubled, proportional and projected vacation. Not calculated yet: the
// termination pays no vacation until these steps are built.

void TCalculoRescisao::CalculaAvosFeriasRescisao() {}

void TCalculoRescisao::ApuraFeriasRescisao() {}
