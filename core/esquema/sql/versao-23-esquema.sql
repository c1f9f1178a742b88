/* The lines of the older product's export that imported employers keep, as
   employees keep theirs in LINHA_IMPORTACAO: a later import leaves alone what the
   user changed in the register. The content of a line is held at the width the
   longest line of any section can reach (an employee's, about 760 characters with
   every text at its column's width), in place of 4000. */
ALTER TABLE LINHA_IMPORTACAO ADD CONTEUDO_LINHA VARCHAR(800) CHARACTER SET WIN1252 COLLATE WIN_PTBR;

CREATE TABLE LINHA_IMPORTACAO_EMPREGADOR (
  ID_EMPREGADOR INTEGER NOT NULL,
  CONTEUDO      VARCHAR(800) CHARACTER SET WIN1252 COLLATE WIN_PTBR,
  CONSTRAINT PK_LINHA_IMPORTACAO_EMPREGADOR PRIMARY KEY (ID_EMPREGADOR)
);

ALTER TABLE LINHA_IMPORTACAO_EMPREGADOR ADD CONSTRAINT EMPREGADOR_LINHA_IMPORTACAO
  FOREIGN KEY (ID_EMPREGADOR) REFERENCES EMPREGADOR (ID_EMPREGADOR) ON DELETE CASCADE;
