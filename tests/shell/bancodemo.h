#pragma once
#include <QString>

// The demo tables of the record and list window tests, copied fresh for each test:
//   DEMO (CODIGO key, NOME varchar(20), SALARIO numeric(15,2), ADMISSAO date, CPF)
//     1 Ana Souza, 2 Bruno Lima, 3 O'Neil Costa, 4 Carla Dias
//   DEPENDENTE (ID key, CODIGO references DEMO): one row pointing at 2
//   FOLHA (ANO, MES varchar(10), MES_REFERENCIA, VALOR; key ANO;MES_REFERENCIA)
void PreparaBancoDemo();
// One value read on a module of its own (what another user would see).
QString LeBanco(const QString& sql);
