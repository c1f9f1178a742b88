#include "calculohoras.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include <QDate>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct Hora {
    int h = 0;
    int m = 0;
    int minutos() const { return h * 60 + m; }
};

bool Vazia(const QString& texto) { return texto.trimmed().isEmpty(); }

bool SoDigitos(const QString& s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return !s.isEmpty();
}

// A malformed time must stop here: the hour walks below only end when they meet
// an hour between 0 and 23.
Hora LeHora(const QString& texto)
{
    const QString t = texto.trimmed();
    const int p = t.indexOf(u':');
    if (p >= 1 && p <= 2 && t.size() - p - 1 == 2) {
        const QString hh = t.left(p), mm = t.mid(p + 1);
        if (SoDigitos(hh) && SoDigitos(mm)) {
            Hora r{hh.toInt(), mm.toInt()};
            if (r.h <= 23 && r.m <= 59) return r;
        }
    }
    throw Exception(QStringLiteral("'%1' não é uma hora válida (use HH:MM, de 00:00 a 23:59)!").arg(texto));
}

bool EhNoturno(const QString& tipo) { return tipo.toLower() == u"noturno"; }

// The clock hour beginning at h lies in the night from midnight to 05:00 and
// from 22:00 to midnight.
bool HoraNoturna(int h) { return h < 5 || h >= 22; }

// Hour walk of the normal split. The hours between 22:00 and 05:00 are night by
// the clock; a later hour is night only when the stretch has passed 22:00 (the
// night work goes on) or the kind says the stretch continues night work. So
// 04:30-12:00 has half an hour of night and 22:00-07:00 nine. The minutes of the
// first and last clock hours go to the side on which that hour is counted: the
// start of 21:30-23:00 is day time although the stretch ends at night.
void Separa(const Hora& ini, const Hora& fim, const QString& tipo, double& diurnas, double& noturnas)
{
    const bool noturno = EhNoturno(tipo);
    if (ini.h == fim.h) {
        const double span = std::abs(fim.m - ini.m) / 60.0;
        if (noturno)
            noturnas += span;
        else if (tipo.toLower() == u"diurno")
            (HoraNoturna(ini.h) ? noturnas : diurnas) += span;
        return;
    }
    bool passou22 = false;
    int h = ini.h;
    do {
        ++h;
        if (h == 23 || h == 24) {
            noturnas += 1;
            passou22 = true;
        } else if (passou22 || noturno || h <= 5) {
            noturnas += 1;
        } else {
            diurnas += 1;
        }
        if (h == 24) h = 0;
    } while (h != fim.h);

    const bool primeiraNoturna = noturno || HoraNoturna(ini.h);
    const bool ultimaNoturna = noturno || passou22 || HoraNoturna(fim.h);
    (primeiraNoturna ? noturnas : diurnas) -= ini.m / 60.0;
    (ultimaNoturna ? noturnas : diurnas) += fim.m / 60.0;
}

// The 12x36 walk: the hour ending at 22:00 is still day, the two before midnight
// are night and, once passed, every later hour of the shift is night. A shift
// begun after midnight has its hours up to 05:00 at night all the same.
void Separa1236(const Hora& ini, const Hora& fim, bool comMinutos, double& diurnas, double& noturnas)
{
    if (ini.h == fim.h) {
        const double span = std::abs(fim.m - ini.m) / 60.0;
        (ini.h <= 22 && ini.h >= 5 ? diurnas : noturnas) += span;
        return;
    }
    bool passou22 = false;
    int h = ini.h;
    while (h != fim.h) {
        ++h;
        if (h <= 5)
            noturnas += 1;
        else if (h < 22)
            (passou22 ? noturnas : diurnas) += 1;
        else if (h == 22)
            diurnas += 1;
        else {
            noturnas += 1;
            passou22 = true;
            if (h == 24) h = 0;
        }
    }
    if (!comMinutos) return;
    // Same rule as the normal split: the minutes belong to their own clock hour, so
    // a day shift ending 19:30 gets no night time and 18:45-06:45 keeps both ends.
    const bool primeiraNoturna = ini.h == 22 || ini.h == 23 || ini.h < 5;
    const bool ultimaNoturna = passou22 || fim.h == 22 || fim.h < 5;
    (primeiraNoturna ? noturnas : diurnas) -= ini.m / 60.0;
    (ultimaNoturna ? noturnas : diurnas) += fim.m / 60.0;
}

double Arredonda2(double v) { return ArredondaValor(v, 2); }

double NoturnasDoTrecho(const QString& inicio, const QString& fim, const QString& tipo)
{
    double d = 0, n = 0;
    SeparaHorasDiurnasNoturnas(inicio, fim, d, tipo, n);
    return n;
}

// Night hours of a turn that starts at night, cut at 05:00 when the turn runs past
// it (23:00-06:00 counts as 23:00-05:00). Equal entry and exit is no turn at all:
// the 12x36 schedule stores its unused second turn as 00:00-00:00.
double NoturnasAte5(const QString& ent, const QString& sai)
{
    const Hora e = LeHora(ent), s = LeHora(sai);
    int ini = e.minutos(), fim = s.minutos(), cinco = 5 * 60;
    if (fim < ini) fim += 24 * 60;
    if (ini > cinco) cinco += 24 * 60;
    return NoturnasDoTrecho(ent, cinco < fim ? QStringLiteral("05:00") : sai, QStringLiteral("noturno"));
}

double NoturnasDaData(const TJornadaSemanal& jornada, const QDate& data)
{
    return CalculaHorasNoturnasDia(jornada[data.dayOfWeek() % 7]);   // Qt: 7 = Sunday
}

QString TextoNumero(double v)
{
    QString s = QString::number(v, 'g', 15);
    s.replace(u'.', Formato::SeparadorDecimal);
    return s;
}

// Clock hours of night work reduced to night hours (8/7), and their premium.
QString TextoAdicionalReduzido(double horasRelogio, double salarioHora)
{
    const double horas = Arredonda2(horasRelogio * 8.0 / 7.0);
    const double valor = Arredonda2(horas * 0.20 * salarioHora);
    return TextoNumero(horas) + u';' + TextoNumero(valor);
}

QString TextoAdicional(double horasBase, double previstas, double faltas, double salarioHora)
{
    const double frequencia = previstas != 0 ? Arredonda2((previstas - faltas) / previstas) : 0.0;
    return TextoAdicionalReduzido(Arredonda2(horasBase * frequencia), salarioHora);
}

} // namespace

double CalculaMinutosEntreHoras(const QString& inicio, const QString& fim)
{
    if (Vazia(inicio) || Vazia(fim)) return 0;
    const Hora i = LeHora(inicio), f = LeHora(fim);
    int minutos = f.minutos() - i.minutos();
    if (f.h < i.h) minutos += 24 * 60;
    return std::abs(minutos) / 60.0;
}

void RetornaPeriodoHora(const QString& hora, QString& periodo)
{
    if (Vazia(hora)) return;
    const Hora h = LeHora(hora);
    const int hhmm = h.h * 100 + h.m;
    periodo = (hhmm < 500 || hhmm >= 2200) ? QStringLiteral("Noturno") : QStringLiteral("Diurno");
}

void SeparaHorasDiurnasNoturnas(const QString& inicio, const QString& fim, double& diurnas,
                                const QString& tipo, double& noturnas)
{
    diurnas = noturnas = 0;
    if (Vazia(inicio) || Vazia(fim)) return;
    Separa(LeHora(inicio), LeHora(fim), tipo, diurnas, noturnas);
}

void SeparaMinutosDiurnosNoturnos(const QString& inicio, const QString& fim, double& diurnas,
                                  const QString& tipo, double& noturnas)
{
    SeparaHorasDiurnasNoturnas(inicio, fim, diurnas, tipo, noturnas);
}

void SeparaHorasDiurnasNoturnas1236(const QString& inicio, const QString& fim, double& diurnas,
                                    double& noturnas)
{
    diurnas = noturnas = 0;
    if (Vazia(inicio) || Vazia(fim)) return;
    Separa1236(LeHora(inicio), LeHora(fim), false, diurnas, noturnas);
}

void SeparaMinutosDiurnosNoturnos1236(const QString& inicio, const QString& fim, double& diurnas,
                                      double& noturnas)
{
    diurnas = noturnas = 0;
    if (Vazia(inicio) || Vazia(fim)) return;
    Separa1236(LeHora(inicio), LeHora(fim), true, diurnas, noturnas);
}

double HorasNoturnasTurno1236(const QString& inicio, const QString& fim)
{
    if (Vazia(inicio) || Vazia(fim)) return 0;
    const int ini = LeHora(inicio).minutos();
    int sai = LeHora(fim).minutos();
    if (sai < ini) sai += 24 * 60;
    // The nights a shift of less than a day can touch: the one it may start in
    // and the two after it.
    int noturnos = 0;
    for (const auto& [de, ate] :
         {std::pair{-2 * 60, 5 * 60}, std::pair{22 * 60, 29 * 60}, std::pair{46 * 60, 53 * 60}})
        noturnos += std::max(0, std::min(sai, ate) - std::max(ini, de));
    return noturnos / 60.0;
}

double HorasNoturnasCartao1236(const QList<TDiaTurno1236>& dias)
{
    double total = 0;
    for (const TDiaTurno1236& d : dias) {
        if (!d.Ocorrencia.trimmed().isEmpty() || d.HorasRealizadas <= 0) continue;
        const double previstas = HorasNoturnasTurno1236(d.EntPrevista, d.SaiPrevista);
        if (Vazia(d.EntRegistrada) || Vazia(d.SaiRegistrada))
            total += previstas;
        else
            total += std::min(previstas, HorasNoturnasTurno1236(d.EntRegistrada, d.SaiRegistrada));
    }
    return Arredonda2(total);
}

int TurnosPrevistos1236(int dias) { return dias > 0 ? (dias + 1) / 2 : 0; }

double CalculaHorasNoturnasDia(const TRegJornadaDia& dia)
{
    if (Vazia(dia.Ent1) || Vazia(dia.Sai1)) return 0;
    const Hora e1 = LeHora(dia.Ent1), s1 = LeHora(dia.Sai1);
    const bool segundo = !Vazia(dia.Ent2) && !Vazia(dia.Sai2);
    const Hora e2 = segundo ? LeHora(dia.Ent2) : Hora{};
    const QString noturno = QStringLiteral("noturno");

    // A second turn that starts before 05:00 lies in the night up to 05:00; a later
    // one brings its own night side (22:00 onwards), as the clock gives it.
    const auto noturnasSegundo = [&] {
        if (e2.h < 5) return NoturnasAte5(dia.Ent2, dia.Sai2);
        return NoturnasDoTrecho(dia.Ent2, dia.Sai2, QStringLiteral("diurno"));
    };

    if (e1.h == 23 || e1.h <= 4) {
        double total = NoturnasAte5(dia.Ent1, dia.Sai1);
        if (segundo) total += noturnasSegundo();
        return total;
    }

    // A first turn by day counts from 22:00 (with its start minutes) only when it
    // runs past 22:00; otherwise only the night side of the second turn counts.
    const bool passa22 = s1.minutos() > 22 * 60 || s1.minutos() < e1.minutos();
    if (passa22) {
        // Ending inside the 22 o'clock hour before those minutes would run the
        // stretch backwards; then the night part is what lies after 22:00.
        const int minutosNoite = (s1.h == 22 && s1.m < e1.m) ? 0 : e1.m;
        const QString inicioNoite = QStringLiteral("22:%1").arg(minutosNoite, 2, 10, QChar(u'0'));
        double total = NoturnasDoTrecho(inicioNoite, dia.Sai1, noturno);
        if (segundo) total += NoturnasDoTrecho(dia.Ent2, dia.Sai2, noturno);
        return total;
    }
    return segundo ? noturnasSegundo() : 0.0;
}

double HorasNoturnasJornada(const TJornadaSemanal& jornada)
{
    double semana = 0;
    for (const auto& dia : jornada) semana += CalculaHorasNoturnasDia(dia);
    return Arredonda2(semana * 5);
}

double HorasNoturnasPrevistasMes(const TJornadaSemanal& jornada, int ano, int mes)
{
    const QDate primeiro(ano, mes, 1);
    if (!primeiro.isValid()) throw Exception(QStringLiteral("Mês inválido: %1/%2").arg(mes).arg(ano));
    double total = 0;
    for (QDate d = primeiro; d.month() == mes; d = d.addDays(1)) total += NoturnasDaData(jornada, d);
    return Arredonda2(total);
}

double HorasNoturnasPrevistasPeriodo(const TJornadaSemanal& jornada, TDateTime fim, TDateTime inicio)
{
    double total = 0;
    for (TDateTime d = std::trunc(inicio); d < fim; d += 1) total += NoturnasDaData(jornada, ParaQDate(d));
    return Arredonda2(total);
}

double HorasNoturnasDatas(const TJornadaSemanal& jornada, const QList<TDateTime>& datas)
{
    double total = 0;
    for (TDateTime d : datas) total += NoturnasDaData(jornada, ParaQDate(d));
    return Arredonda2(total);
}

QString AdicionalNoturnoJornada(double horasJornada, double previstas, double faltas,
                                double salarioHora)
{
    if (horasJornada == 0) return QStringLiteral("0;0");
    return TextoAdicional(horasJornada, previstas, faltas, salarioHora);
}

QString AdicionalNoturnoJornadaPeriodo(double horasJornada, int dias, double previstas,
                                       double faltas, double salarioHora)
{
    if (horasJornada == 0) return QStringLiteral("0;0");
    return TextoAdicional(Arredonda2(horasJornada * dias / 30.0), previstas, faltas, salarioHora);
}

QString AdicionalNoturnoTurnos1236(double horasNoturnas, double salarioHora)
{
    if (horasNoturnas <= 0) return QStringLiteral("0;0");
    return TextoAdicionalReduzido(horasNoturnas, salarioHora);
}
