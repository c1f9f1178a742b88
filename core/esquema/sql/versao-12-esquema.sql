/* Rows of employees deleted while the key was missing: the cascade would
   have removed them, and the key cannot stand over them. The key checks the
   rows that were committed before it, hence the commit. */
delete from BANCO_HORAS b
 where not exists (select 1 from EMPREGADO e where e.MATRICULA = b.MATRICULA);
COMMIT;

ALTER TABLE BANCO_HORAS ADD CONSTRAINT EMPREGADO_BANCO_HORAS
  FOREIGN KEY (MATRICULA) REFERENCES EMPREGADO (MATRICULA) ON DELETE CASCADE;
