#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The program's one date-time type: days since 30/12/1899, the time of day as the
// fraction. Date arithmetic (date + 1, difference in days) and the zero date
// (30/12/1899) work on it directly.
using TDateTime = double;

// Process-wide formats, fixed whatever the system locale is.
namespace Formato {
inline constexpr QChar SeparadorDecimal = u',';
inline constexpr QChar SeparadorMilhar = u'.';
inline constexpr QChar SeparadorData = u'/';
inline const QString DataCurta = QStringLiteral("dd/MM/yyyy");
inline const QString Moeda = QStringLiteral("R$ ");
} // namespace Formato

TDateTime EncodeDate(int ano, int mes, int dia);           // throws on an invalid date
bool TryEncodeDate(int ano, int mes, int dia, TDateTime& d);
TDateTime EncodeTime(int hora, int minuto, int segundo = 0, int ms = 0);
void DecodeDate(TDateTime d, int& ano, int& mes, int& dia);
void DecodeTime(TDateTime d, int& hora, int& minuto, int& segundo, int& ms);

QDate ParaQDate(TDateTime d);
QDateTime ParaQDateTime(TDateTime d);
TDateTime DeQDate(const QDate& d);
TDateTime DeQDateTime(const QDateTime& d);
TDateTime DeQTime(const QTime& t);

TDateTime Date();   // today, no time
TDateTime Now();
// Tests fix "today": while a day is set, Date() answers it and Now() that day at the
// clock's time of day. 0 goes back to the system clock.
void DefineDataAtual(TDateTime dia);
int DiaInteiro(TDateTime d);  // the date part as a whole day number

// "dd/MM/yyyy"
QString DateToStr(TDateTime d);
// Reads "dd/MM/yyyy" (also "d/M/yy"); throws Exception "'x' não é uma data válida".
TDateTime StrToDate(const QString& s);
bool TryStrToDate(const QString& s, TDateTime& d);
// Format with the Qt date-time pattern syntax.
QString FormataData(TDateTime d, const QString& padrao);
bool DataValida(TDateTime d);
