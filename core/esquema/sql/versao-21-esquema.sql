/* The lines of the older product's export that vouchers and movements kept on
   their own rows join the lines every other section keeps per employee
   (LINHA_IMPORTACAO): a row the user deletes no longer takes its line along, and
   the next import of the same file does not bring it back. */
insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE)
  select distinct v.MATRICULA, 'VALE_TRANSPORTE', upper(trim(v.LINHA_IMPORTADA)) from VALE_TRANSPORTE v
   where trim(coalesce(v.LINHA_IMPORTADA, '')) <> ''
     and not exists (select 1 from LINHA_IMPORTACAO l where l.MATRICULA = v.MATRICULA
                        and l.TABELA = 'VALE_TRANSPORTE' and l.CHAVE = upper(trim(v.LINHA_IMPORTADA)));
insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE)
  select distinct m.MATRICULA, 'MOVIMENTO', upper(trim(m.LINHA_IMPORTADA)) from MOVIMENTO m
   where trim(coalesce(m.LINHA_IMPORTADA, '')) <> ''
     and not exists (select 1 from LINHA_IMPORTACAO l where l.MATRICULA = m.MATRICULA
                        and l.TABELA = 'MOVIMENTO' and l.CHAVE = upper(trim(m.LINHA_IMPORTADA)));

ALTER TABLE VALE_TRANSPORTE DROP LINHA_IMPORTADA;
ALTER TABLE MOVIMENTO DROP LINHA_IMPORTADA;
