update CONTROLE_VERSAO set ID_VERSAO = 8 where ID = 1;
