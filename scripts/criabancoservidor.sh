#!/usr/bin/env bash
# Cria, num servidor Firebird 3, o banco de dados vazio que o primeiro início do
# programa preenche (tabelas, dados iniciais e tabelas de alíquotas): dialeto 3,
# páginas de 8192 bytes, conjunto de caracteres padrão WIN1252 com a ordenação
# WIN_PTBR. Um banco que já existe nunca é tocado.
#
# Uso: scripts/criabancoservidor.sh SERVIDOR[/PORTA] CAMINHO_NO_SERVIDOR
#   ex.: scripts/criabancoservidor.sh servidor.local/3050 /var/lib/firebird/3.0/data/LARIVESCO.FDB
#
# O usuário é ISC_USER (SYSDBA quando vazio) e a senha, ISC_PASSWORD; sem ela, a
# senha é pedida no terminal. A senha vai ao isql pela entrada padrão, nunca pela
# linha de comando.
set -euo pipefail

if [ $# -ne 2 ] || [ -z "$1" ] || [ -z "$2" ]; then
  echo "Uso: $0 SERVIDOR[/PORTA] CAMINHO_NO_SERVIDOR" >&2
  exit 2
fi
servidor="$1"
caminho="$2"
usuario="${ISC_USER:-SYSDBA}"
senha="${ISC_PASSWORD:-}"
if [ -z "$senha" ]; then
  read -rsp "Senha de $usuario em $servidor: " senha
  echo
fi

isql="$(command -v isql-fb || command -v isql || true)"
if [ -z "$isql" ]; then
  echo "O isql do Firebird não foi encontrado: instale o pacote firebird3.0-utils." >&2
  exit 1
fi

# Texto entre aspas simples do SQL: cada aspa dobrada.
sql() { printf "'%s'" "${1//\'/\'\'}"; }

# Sem usuário e senha no ambiente, só os do comando valem.
env -u ISC_USER -u ISC_PASSWORD "$isql" -q -bail <<SQL
create database $(sql "$servidor:$caminho") user $(sql "$usuario") password $(sql "$senha")
  page_size 8192 default character set WIN1252 collation WIN_PTBR;
commit;
exit;
SQL
echo "Banco de dados criado em $servidor:$caminho."
