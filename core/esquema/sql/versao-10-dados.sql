update CONTROLE_VERSAO set ID_VERSAO = 10 where ID = 1;
