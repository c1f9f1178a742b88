update CONTROLE_VERSAO set ID_VERSAO = 24 where ID = 1;
