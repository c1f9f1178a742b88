update CONTROLE_VERSAO set ID_VERSAO = 13 where ID = 1;
