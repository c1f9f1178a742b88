update CONTROLE_VERSAO set ID_VERSAO = 2 where ID = 1;
