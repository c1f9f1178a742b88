/* A content longer than the new width was never an employee's line: it is left
   empty, which the next import reads as a line kept before the record held what
   lines held (the user's row is kept). */
update LINHA_IMPORTACAO set CONTEUDO_LINHA = CONTEUDO where char_length(CONTEUDO) <= 800;
ALTER TABLE LINHA_IMPORTACAO DROP CONTEUDO;
ALTER TABLE LINHA_IMPORTACAO ALTER CONTEUDO_LINHA TO CONTEUDO;
ALTER TABLE LINHA_IMPORTACAO ALTER CONTEUDO POSITION 4;
update CONTROLE_VERSAO set ID_VERSAO = 23 where ID = 1;
