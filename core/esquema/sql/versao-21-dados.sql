update CONTROLE_VERSAO set ID_VERSAO = 21 where ID = 1;
