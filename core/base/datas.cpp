/*
 * Answers calendar questions on top of the datahora conversions: names of days and months, the
 * ends of months and years, and Brazilian holidays. Fixed holidays come from one table, which the
 * listing, the single-day test and the monthly count share through EmVigor. Movable ones are
 * offsets from the computed Easter and do not enter that table or the count. No state is kept
 * between calls.
 */
#include "datas.h"
#include <cmath>

namespace {

const char* const kDias[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                              "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};

// In calendar order. A holiday instituted by a later law counts from its first year
// only (Lei 14.759/2023 for 20 November).
const TFeriadoNacional kFeriadosFixos[] = {
    {1, 1, 0, u"Ano Novo"},
    {4, 21, 0, u"Tiradentes"},
    {5, 1, 0, u"Dia do Trabalho"},
    {9, 7, 0, u"Independência do Brasil"},
    {10, 12, 0, u"Nossa Senhora Aparecida"},
    {11, 2, 0, u"Finados"},
    {11, 15, 0, u"Proclamação da República"},
    {11, 20, 2024, u"Consciência Negra"},
    {12, 25, 0, u"Natal"},
};

// A start year of 0 passes for every valid year, so 20 November is a holiday in 2024 but not in
// 2023.
bool EmVigor(const TFeriadoNacional& f, int ano) { return ano >= f.AnoInicio; }

// 1 = Sunday ... 7 = Saturday
int NumeroDiaSemana(TDateTime data) { return ParaQDate(data).dayOfWeek() % 7 + 1; }

} // namespace

QString NomeDiaSemana(int dia)
{
    if (dia < 1 || dia > 7) return {};
    return QString::fromUtf8(kDias[dia - 1]);
}

QString DiaSemana(TDateTime data) { return NomeDiaSemana(NumeroDiaSemana(data)); }

QString NomeMes(int mes, bool abreviado)
{
    if (mes < 1 || mes > 12) return {};
    const QString nome = QString::fromUtf8(kMeses[mes - 1]);
    // Three letters are enough to tell the months apart; the cut counts characters, not UTF-8
    // bytes, because the name is already a QString.
    return abreviado ? nome.left(3).toUpper() : nome;
}

QString MesPorExtenso(bool abreviado, TDateTime data) { return NomeMes(RetornaMes(data), abreviado); }

QString DataPorExtenso(TDateTime data)
{
    int a, m, d;
    DecodeDate(data, a, m, d);
    return QStringLiteral("%1 de %2 de %3").arg(d).arg(NomeMes(m, false)).arg(a, 4, 10, QLatin1Char('0'));
}

TDateTime PrimeiroDiaAno(int ano) { return EncodeDate(ano, 1, 1); }
TDateTime UltimoDiaAno(int ano) { return EncodeDate(ano, 12, 31); }

TDateTime PrimeiroDiaMes(TDateTime data)
{
    int a, m, d;
    DecodeDate(data, a, m, d);
    return EncodeDate(a, m, 1);
}

TDateTime UltimoDiaMes(TDateTime data)
{
    // Day 33 counted from day 0 of the month always lands early in the next month;
    // stepping back by that day of month gives day 0 of it. Whole-day steps keep
    // the time of day.
    const TDateTime proximo = data - RetornaDia(data) + 33;
    // For 15/02/2024, day 0 is 31/01 and 33 days later is 04/03; going back 4 days gives 29/02.
    return proximo - RetornaDia(proximo);
}

int RetornaAno(TDateTime data) { return ParaQDate(data).year(); }
int RetornaMes(TDateTime data) { return ParaQDate(data).month(); }
int RetornaDia(TDateTime data) { return ParaQDate(data).day(); }

// The span views a static table, so it stays valid for the whole run.
std::span<const TFeriadoNacional> FeriadosNacionaisFixos() { return kFeriadosFixos; }

void MontaFeriadosNacionais(int ano, TVetorDatas& feriados)
{
    feriados.clear();
    for (const auto& f : kFeriadosFixos)
        if (EmVigor(f, ano)) feriados.push_back(EncodeDate(ano, f.Mes, f.Dia));
}

// Compares month and day only, so the time of day does not matter; Carnival, Good Friday and
// Corpus Christi answer false.
bool VerificaFeriadoNacional(TDateTime data)
{
    const QDate q = ParaQDate(data);
    for (const auto& f : kFeriadosFixos)
        if (q.month() == f.Mes && q.day() == f.Dia && EmVigor(f, q.year())) return true;
    return false;
}

TDateTime CalculaPascoa(int ano)
{
    // Gauss, with the constants of the Gregorian years 1900-2099 (M = 24, N = 5).
    const int a = ano % 4, b = ano % 7, c = ano % 19;
    // d places the full moon and e moves on to the Sunday. For 2024, c = 10 gives d = 4 and e = 5,
    // hence 31 March; for 2025, d = 23 and e = 6 give 20 April.
    const int d = (19 * c + 24) % 30;
    const int e = (2 * a + 4 * b + 6 * d + 5) % 7;
    int mes = 3, dia = d + e + 22;
    if (d + e > 9) {
        mes = 4;
        dia = d + e - 9;
        // The two exceptions of Gauss's rule, each a week earlier: 1981 would come out as 26 April
        // and becomes the 19th, 1954 as the 25th and becomes the 18th.
        if (dia == 26) dia = 19;
        else if (dia == 25 && d == 28 && e == 6 && c > 10) dia = 18;
    }
    return EncodeDate(ano, mes, dia);
}

TDateTime CalculaFeriadoMovel(int ano, const QString& nome)
{
    const QString n = nome.toUpper();
    const TDateTime pascoa = CalculaPascoa(ano);
    // With Easter on 31/03/2024, Good Friday is 29/03, Corpus Christi 30/05 and Carnival 13/02.
    if (n == QLatin1String("SEXTA")) return pascoa - 2;
    if (n == QLatin1String("CORPUS")) return pascoa + 60;
    return pascoa - 47;
}

void ContaDomingosFeriados(int ano, int mes, QString& resultado)
{
    int domingos = 0, feriados = 0;
    const TDateTime inicio = EncodeDate(ano, mes, 1);
    const int dias = ParaQDate(inicio).daysInMonth();
    for (int i = 0; i < dias; ++i) {
        const TDateTime dia = inicio + i;
        // A holiday on a Sunday counts once, as a Sunday. November 2024 gives "4;3": four Sundays,
        // then the 2nd, 15th and 20th.
        if (NumeroDiaSemana(dia) == 1) ++domingos;
        else if (VerificaFeriadoNacional(dia)) ++feriados;
    }
    resultado = QStringLiteral("%1;%2").arg(domingos).arg(feriados);
}

QString ContaDomingosFeriados(int ano, int mes)
{
    QString r;
    ContaDomingosFeriados(ano, mes, r);
    return r;
}
