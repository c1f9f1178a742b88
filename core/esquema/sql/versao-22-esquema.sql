/* What each line of the older product's export held when it was written, so that
   a later import tells a line the file changed from a row the user changed; and,
   for vouchers and movements, which have no key in the file, the row the line
   wrote, so that a row the user moved to another day is not taken for a new
   line of that day. */
ALTER TABLE LINHA_IMPORTACAO ADD CONTEUDO VARCHAR(4000) CHARACTER SET WIN1252 COLLATE WIN_PTBR;
ALTER TABLE LINHA_IMPORTACAO ADD ID_MOVIMENTO INTEGER;
