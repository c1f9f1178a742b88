update CONTROLE_VERSAO set ID_VERSAO = 15 where ID = 1;
