update CONTROLE_VERSAO set ID_VERSAO = 17 where ID = 1;
