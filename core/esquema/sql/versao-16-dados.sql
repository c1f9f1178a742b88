update CONTROLE_VERSAO set ID_VERSAO = 16 where ID = 1;
