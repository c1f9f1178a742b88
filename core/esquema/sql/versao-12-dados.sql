update CONTROLE_VERSAO set ID_VERSAO = 12 where ID = 1;
