#include "vacation_termination/rescisao/calculorescisao.h"

// The feeding steps of the termination: averages of the notice and of the 13th
// salary, the month's overtime and night premium, the hour bank, the registered
// credits, debits and salary advances, family allowance, alimony and the
// indemnities. Not calculated yet: each leaves its fields at 0 until built.

void TCalculoRescisao::CalculaMediaHorasExtrasAviso() {}
void TCalculoRescisao::CalculaMediaAdicionalNoturnoAviso() {}
void TCalculoRescisao::CalculaMediaHorasExtrasDecimo() {}
void TCalculoRescisao::CalculaMediaAdicionalNoturnoDecimo() {}
void TCalculoRescisao::CalculaIndenizacaoContrato() {}
void TCalculoRescisao::CalculaQuebraEstabilidade() {}
void TCalculoRescisao::ApuraBancoHoras() {}
void TCalculoRescisao::CalculaIndenizacaoCovid() {}
void TCalculoRescisao::CalculaHorasExtrasRescisao() {}
void TCalculoRescisao::CalculaAdicionalNoturnoRescisao() {}
void TCalculoRescisao::RecuperaCreditosMes() {}
void TCalculoRescisao::CalculaSalarioFamiliaRescisao() {}
void TCalculoRescisao::CalculaPensaoSalario() {}
void TCalculoRescisao::CalculaPensaoDecimo() {}
void TCalculoRescisao::RecuperaDebitosMes() {}
void TCalculoRescisao::RecuperaAdiantamentoSalarial() {}
