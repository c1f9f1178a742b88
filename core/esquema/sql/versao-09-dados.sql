update CONTROLE_VERSAO set ID_VERSAO = 9 where ID = 1;
