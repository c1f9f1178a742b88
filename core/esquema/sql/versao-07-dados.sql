update CONTROLE_VERSAO set ID_VERSAO = 7 where ID = 1;
update FALTA set QT_MINUTOS = 0, QT_HORAS = 0, IC_DSR = 'S' where QT_MINUTOS is null;
insert into RUBRICA values (2, 16, '2.016', 'Atrasos', 'N', 'N', 'N', 'N');
insert into RUBRICA values (2, 17, '2.017', 'DSR sobre Faltas/Atrasos', 'N', 'N', 'N', 'N');
