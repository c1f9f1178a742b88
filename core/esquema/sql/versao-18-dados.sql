update CONTROLE_VERSAO set ID_VERSAO = 18 where ID = 1;
