update CONTROLE_VERSAO set ID_VERSAO = 14 where ID = 1;
