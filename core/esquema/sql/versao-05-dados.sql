update CONTROLE_VERSAO set ID_VERSAO = 5 where ID = 1;
insert into RUBRICA values (1, 108, '1.108', 'Banco de Horas: Horas não compensadas', 'S', 'S', 'S', 'S');
insert into RUBRICA values (1, 109, '1.109', 'Banco de Horas: DSR horas não compensadas', 'S', 'S', 'S', 'S');
