update CONTROLE_VERSAO set ID_VERSAO = 20 where ID = 1;
