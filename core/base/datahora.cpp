/*
 * Converts between calendar dates, clock times, text and the day-count double, leaning on Qt's
 * QDate for the calendar. TryEncodeDate does the checking for both EncodeDate and TryStrToDate, so
 * typed and computed dates obey the same range. The way back goes through ParaQDate for the day
 * and DecodeTime for the clock. The only shared state is the fixed day that Date and Now consult
 * before the system clock.
 */
#include "datahora.h"
#include "platform/excecao.h"
#include <cmath>

namespace {
const QDate kDataZero(1899, 12, 30);
}

TDateTime EncodeDate(int ano, int mes, int dia)
{
    TDateTime d;
    if (!TryEncodeDate(ano, mes, dia, d))
        throw Exception(QStringLiteral("Data inválida: %1/%2/%3").arg(dia).arg(mes).arg(ano));
    return d;
}

bool TryEncodeDate(int ano, int mes, int dia, TDateTime& d)
{
    QDate q(ano, mes, dia);
    // Same span of years as DataValida accepts; on failure d keeps its old value.
    if (!q.isValid() || ano < 1 || ano > 9999) return false;
    d = DeQDate(q);
    return true;
}

TDateTime EncodeTime(int hora, int minuto, int segundo, int ms)
{
    return (hora * 3600000.0 + minuto * 60000.0 + segundo * 1000.0 + ms) / 86400000.0;
}

void DecodeDate(TDateTime d, int& ano, int& mes, int& dia)
{
    QDate q = ParaQDate(d);
    ano = q.year();
    mes = q.month();
    dia = q.day();
}

void DecodeTime(TDateTime d, int& hora, int& minuto, int& segundo, int& ms)
{
    // The fraction counts forward from midnight even before the zero date, so -1.25 is 29/12/1899
    // at 06:00.
    double frac = std::fabs(d - std::trunc(d));
    qint64 total = qRound64(frac * 86400000.0);
    // Rounding can reach a full day, which would give hour 24; hold it at 23:59:59.999.
    if (total >= 86400000) total = 86399999;
    hora = int(total / 3600000);
    minuto = int(total / 60000 % 60);
    segundo = int(total / 1000 % 60);
    ms = int(total % 1000);
}

int DiaInteiro(TDateTime d) { return int(std::trunc(d)); }

QDate ParaQDate(TDateTime d) { return kDataZero.addDays(qint64(std::trunc(d))); }

QDateTime ParaQDateTime(TDateTime d)
{
    int h, m, s, ms;
    DecodeTime(d, h, m, s, ms);
    return QDateTime(ParaQDate(d), QTime(h, m, s, ms));
}

TDateTime DeQDate(const QDate& d) { return double(kDataZero.daysTo(d)); }

TDateTime DeQTime(const QTime& t)
{
    return t.isValid() ? EncodeTime(t.hour(), t.minute(), t.second(), t.msec()) : 0.0;
}

TDateTime DeQDateTime(const QDateTime& d) { return DeQDate(d.date()) + DeQTime(d.time()); }

namespace {
// 0 means no day is fixed, so 30/12/1899 itself cannot be fixed.
TDateTime gDataAtual = 0;
}

void DefineDataAtual(TDateTime dia) { gDataAtual = std::trunc(dia); }

TDateTime Date() { return gDataAtual != 0 ? gDataAtual : DeQDate(QDate::currentDate()); }

TDateTime Now()
{
    if (gDataAtual == 0) return DeQDateTime(QDateTime::currentDateTime());
    return gDataAtual + DeQTime(QTime::currentTime());
}

QString DateToStr(TDateTime d) { return ParaQDate(d).toString(Formato::DataCurta); }

QString FormataData(TDateTime d, const QString& padrao)
{
    return ParaQDateTime(d).toString(padrao);
}

bool TryStrToDate(const QString& s, TDateTime& d)
{
    const QStringList partes = s.trimmed().split(Formato::SeparadorData);
    if (partes.size() != 3) return false;
    bool ok1, ok2, ok3;
    int dia = partes[0].trimmed().toInt(&ok1);
    int mes = partes[1].trimmed().toInt(&ok2);
    QString anoTxt = partes[2].trimmed();
    int ano = anoTxt.toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || anoTxt.isEmpty()) return false;
    // One or two digits pick a century: 49 becomes 2049 and 50 becomes 1950.
    if (anoTxt.size() <= 2) ano += (ano < 50) ? 2000 : 1900;
    return TryEncodeDate(ano, mes, dia, d);
}

TDateTime StrToDate(const QString& s)
{
    TDateTime d;
    if (!TryStrToDate(s, d))
        throw Exception(QStringLiteral("'%1' não é uma data válida").arg(s));
    return d;
}

bool DataValida(TDateTime d)
{
    // Day -693593 is 01/01/0001 and 2958465 is 31/12/9999; the open bounds also admit a time of
    // day on either one.
    return std::isfinite(d) && d > -693594.0 && d < 2958466.0;
}
