update CONTROLE_VERSAO set ID_VERSAO = 19 where ID = 1;
