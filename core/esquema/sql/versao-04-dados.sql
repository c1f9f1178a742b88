update CONTROLE_VERSAO set ID_VERSAO = 4 where ID = 1;
update EMPREGADOR set SITUACAO = 'A' where SITUACAO is null;
update EMPREGADO set SITUACAO = 'A' where SITUACAO is null;
