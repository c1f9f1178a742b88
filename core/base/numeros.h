#pragma once
#include "core/base/datahora.h"
#include <QString>

// Amounts: the one rounding rule (half up; negative values cut toward zero) and
// truncation. Both first remove binary noise from value x 10^decimais (9 places,
// fewer where a double holds less than 15 significant digits), so 1,005 rounds to
// 1,01, 65536,385 to 65536,39 and 501,60 x 0,075 truncates to 37,62.
double ArredondaValor(double valor, double decimais);
double TruncaValor(double valor, double decimais);
double ArredondaParaCima(double valor);

QString FormataNumero(double valor, int decimais);
QString FormataNumeroTexto(const QString& texto, int decimais);
double TextoParaNumero(const QString& texto);
bool VerificaNumerico(const QString& texto);
QString NormalizaValor(const QString& texto);
QString FormataInteiro(qint64 valor, int largura);
QString FormataPercentual(double parte, double total);
// Display formatting with the patterns "#,##0.00", "0.0000", "00" ... (comma
// decimals, point thousands), rounding half away from zero.
QString FormatFloat(const QString& padrao, double valor);
// Reads a number written with a decimal comma ("1234,5", "-1,5E3"); false when it
// does not read.
bool TryStrToFloat(const QString& texto, double& valor);
double StrToFloat(const QString& texto);   // throws Exception
// Whole number, optional sign, digits only, 32-bit.
bool TryStrToInt(const QString& texto, int& valor);
int StrToInt(const QString& texto);        // throws Exception
bool EhInteiro(const QString& texto);
// A whole number as a user types it into a field of days, hours or counts: an
// optional sign, the digits, thousands points ("1.500") and a decimal part of
// zeros ("152,00", "152.0", "152,"); false for a decimal part that is not zero
// ("1,5") or anything else, never a number made of the digits alone.
bool LeInteiroDigitado(const QString& texto, int& valor);
// An amount as a user types it into a money field: an optional sign (in front, or
// after the digits), the whole part plain or with thousands points in groups of
// three ("1.234.567"), then an optional decimal comma and its digits ("1234,56",
// ",5", "12,"); a lone point that groups no thousands is the decimal point
// ("12.50"). False for anything else ("1/1/24", "1.5.0", "1e3", "12,3,4", "R$ 5"),
// never a number made of the digits alone.
bool LeValorDigitado(const QString& texto, double& valor);

// SQL literals. No SQL text is ever assembled with a value that did not pass
// through one of these.
QString DataSQL(TDateTime data);
QString DataSQL(const QDate& data);
QString DataTextoSQL(const QString& texto);
QString DataTextoSQL2(const QString& texto);
QString ValorSQL(double valor, int decimais);
QString ValorSQL2(double valor, int decimais);
QString ValorTextoSQL(const QString& texto, int decimais);
QString ValorTextoSQL2(const QString& texto, int decimais);
QString InteiroSQL(const QString& texto);
QString InteiroSQLPadrao(const QString& texto, const QString& padrao);
// A text value between single quotes, inner quotes doubled: D'Ávila -> 'D''Ávila'.
QString TextoSQL(const QString& texto);
// A numeric key for SQL text: throws Exception when the text is not a whole number.
QString ChaveSQL(const QString& texto);
QString ChaveSQL(qint64 valor);

QString ExtraiCampo(const QString& texto, int n, const QString& separador);
int ContaOcorrencias(const QString& parte, const QString& texto, int inicio, bool ignoraCaixa);
