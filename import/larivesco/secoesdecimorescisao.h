#pragma once

// The 13th-salary and termination sections of the older product's export.

// Registers "[PAGAMENTO_DECIMO]" and "[RESCISAO]".
void RegistraSecoesDecimoRescisao();
