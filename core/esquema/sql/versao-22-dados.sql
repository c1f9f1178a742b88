update CONTROLE_VERSAO set ID_VERSAO = 22 where ID = 1;
