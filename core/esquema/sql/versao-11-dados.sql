update CONTROLE_VERSAO set ID_VERSAO = 11 where ID = 1;
