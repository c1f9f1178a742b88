/* The line of the older product's export a voucher or movement came from, kept
   beside the row: a later import of the same file knows the row again after the
   user changed its date or pay item. */
ALTER TABLE MOVIMENTO ADD LINHA_IMPORTADA VARCHAR(30) CHARACTER SET WIN1252 COLLATE WIN_PTBR;
ALTER TABLE VALE_TRANSPORTE ADD LINHA_IMPORTADA VARCHAR(30) CHARACTER SET WIN1252 COLLATE WIN_PTBR;
