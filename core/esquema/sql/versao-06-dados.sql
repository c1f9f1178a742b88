update CONTROLE_VERSAO set ID_VERSAO = 6 where ID = 1;
