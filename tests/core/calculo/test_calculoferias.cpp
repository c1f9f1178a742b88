#include "core/calculo/calculoferias.h"
#include <gtest/gtest.h>

using namespace calculo;

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }
TPeriodo P(TDateTime ini, TDateTime fim) { return {ini, fim}; }
std::vector<TDateTime> Dias(TDateTime ini, int quantos)
{
    std::vector<TDateTime> v;
    for (int i = 0; i < quantos; ++i) v.push_back(ini + i);
    return v;
}
QString T(const TPeriodo& p) { return DateToStr(p.Inicio) + "-" + DateToStr(p.Fim); }

// A whole day's unjustified absence on `dia` that costs the rest day `repouso`.
TFaltaDia Falta(TDateTime dia, TDateTime repouso)
{
    TFaltaDia f;
    f.Data = dia;
    f.DiaInteiro = true;
    f.DtRepouso = repouso;
    f.CustaRepouso = true;
    return f;
}
// The rest day `dia` lost.
TFaltaDia Perda(TDateTime dia)
{
    TFaltaDia f;
    f.Data = dia;
    f.PerdaRepouso = true;
    f.DtRepouso = dia;
    return f;
}
// `horas` of lateness on `dia`.
TFaltaDia Atraso(TDateTime dia, double horas)
{
    TFaltaDia f;
    f.Data = dia;
    f.Horas = horas;
    return f;
}

} // namespace

TEST(DiasFerias, TabelasPorCargaEFaltas)
{
    const std::pair<double, int> legais[] = {{44, 30}, {25.5, 30}, {25, 18}, {22, 16}, {20.5, 16},
                                             {20, 14}, {15, 12}, {10, 10}, {5, 8}, {0, 8}};
    for (auto [h, dias] : legais) EXPECT_EQ(DiasLegaisFerias(h), dias) << h;

    const std::pair<int, int> porFaltas[] = {{0, 30}, {5, 30}, {6, 24}, {14, 24}, {15, 18},
                                             {23, 18}, {24, 12}, {32, 12}, {33, 0}};
    for (auto [n, dias] : porFaltas) EXPECT_EQ(DiasFerias(n), dias) << n;

    struct Caso { double faltas, h; int dias; };
    const Caso parcial[] = {{0, 26, 8}, {0, 44, 8}, {8, 24, 9}, {7, 24, 18}, {10, 20, 7}, {0, 20, 14},
                            {7.5, 20, 7}, {8, 5, 4}};
    for (const auto& c : parcial)
        EXPECT_EQ(DiasFeriasTrabalhoParcial(c.faltas, c.h), c.dias) << c.faltas << " " << c.h;
}

TEST(DiasFerias, Proporcionais)
{
    const std::pair<int, double> fatores[] = {{5, 1}, {6, 0.8}, {15, 0.6}, {24, 0.4}, {33, 0}};
    for (auto [n, f] : fatores) EXPECT_DOUBLE_EQ(FatorFeriasProporcionais(n), f) << n;
    EXPECT_DOUBLE_EQ(DiasFeriasProporcionais(6, 0), 15);
    EXPECT_DOUBLE_EQ(DiasFeriasProporcionais(6, 10), 12);
    EXPECT_DOUBLE_EQ(DiasFeriasProporcionais(7, 0), 17.5);   // not rounded
    EXPECT_DOUBLE_EQ(FatorFeriasProporcionais2(0, 20), 14.0 / 18);
    EXPECT_DOUBLE_EQ(FatorFeriasProporcionais2(8, 20), 7.0 / 18);
    EXPECT_DOUBLE_EQ(FatorFeriasProporcionais2(7, 24), 1);
    EXPECT_DOUBLE_EQ(DiasFeriasProporcionais2(12, 8, 24), 9);
    EXPECT_DOUBLE_EQ(DiasFeriasProporcionais2(6, 0, 20), 7);
}

TEST(Fatias, MesCalendarioEMesesDoInicio)
{
    auto cal = FatiasMesCalendario(D(17, 3, 2024), D(31, 12, 2024));
    ASSERT_EQ(cal.size(), 10u);
    EXPECT_EQ(T(cal.front()), "17/03/2024-31/03/2024");
    EXPECT_EQ(T(cal[1]), "01/04/2024-30/04/2024");
    cal = FatiasMesCalendario(D(5, 2, 2024), D(20, 2, 2024));
    ASSERT_EQ(cal.size(), 1u);
    EXPECT_EQ(T(cal[0]), "05/02/2024-20/02/2024");
    EXPECT_TRUE(FatiasMesCalendario(D(2, 2, 2024), D(1, 2, 2024)).empty());

    auto men = FatiasMensais(D(15, 3, 2023), D(14, 3, 2024));
    ASSERT_EQ(men.size(), 12u);
    EXPECT_EQ(T(men.front()), "15/03/2023-14/04/2023");
    EXPECT_EQ(T(men.back()), "15/02/2024-14/03/2024");
    // Month ends do not make the slices drift.
    men = FatiasMensais(D(31, 1, 2024), D(30, 4, 2024));
    ASSERT_EQ(men.size(), 4u);
    EXPECT_EQ(T(men[0]), "31/01/2024-28/02/2024");
    EXPECT_EQ(T(men[1]), "29/02/2024-30/03/2024");
    EXPECT_EQ(T(men[2]), "31/03/2024-29/04/2024");
    EXPECT_EQ(T(men[3]), "30/04/2024-30/04/2024");
}

TEST(Fatias, DiasDeAfastamentoNoPeriodo)
{
    const std::vector<TPeriodo> s = {P(D(20, 1, 2024), D(10, 3, 2024)), P(D(1, 6, 2024), D(5, 6, 2024))};
    EXPECT_EQ(DiasNoPeriodo(s, D(1, 1, 2024), D(31, 1, 2024)), 12);
    EXPECT_EQ(DiasNoPeriodo(s, D(1, 2, 2024), D(29, 2, 2024)), 29);
    EXPECT_EQ(DiasNoPeriodo(s, D(1, 3, 2024), D(31, 3, 2024)), 10);
    EXPECT_EQ(DiasNoPeriodo(s, D(5, 3, 2024), D(3, 6, 2024)), 6 + 3);
    EXPECT_EQ(DiasNoPeriodo(s, D(1, 4, 2024), D(30, 4, 2024)), 0);
    EXPECT_EQ(FaltasNoPeriodo({D(1, 3, 2024), D(31, 3, 2024) + 0.5, D(1, 4, 2024)}, D(1, 3, 2024),
                              D(31, 3, 2024)),
              2);
}

TEST(AvosDecimo, QuinzeDiasPorMes)
{
    const TAfastamentos nada;
    // Admission on 17/03 leaves 15 days in March; on 18/03, 14.
    EXPECT_EQ(AvosDecimo(nada, D(17, 3, 2024), D(31, 12, 2024), false).QtAvos, 10);
    EXPECT_EQ(AvosDecimo(nada, D(18, 3, 2024), D(31, 12, 2024), false).QtAvos, 9);
    EXPECT_EQ(AvosDecimo(nada, D(1, 1, 2024), D(31, 12, 2024), false).QtAvos, 12);
    EXPECT_EQ(AvosDecimo(nada, D(1, 1, 2024), D(31, 12, 2024), false).QtDiasTrabalhados, 366);

    // Sixteen days with two absences: 14, no avo.
    TAfastamentos a;
    a.Faltas = {D(3, 4, 2024), D(4, 4, 2024)};
    EXPECT_EQ(AvosDecimo(a, D(1, 4, 2024), D(16, 4, 2024), false).QtAvos, 0);
    EXPECT_EQ(AvosDecimo(nada, D(1, 4, 2024), D(16, 4, 2024), false).QtAvos, 1);
}

TEST(AvosDecimo, AfastamentosESuspensao)
{
    TAfastamentos a;
    a.AuxilioDoenca = {P(D(20, 1, 2024), D(10, 3, 2024))};
    TRegAvosDecimo r = AvosDecimo(a, D(1, 1, 2024), D(31, 12, 2024), false);
    EXPECT_EQ(r.QtAvos, 11);   // February lost
    EXPECT_EQ(r.QtDiasAuxilioDoenca, 12 + 29 + 10);

    TAfastamentos b;
    b.Faltas = {D(2, 5, 2024), D(3, 5, 2024)};
    b.SuspensaoContrato = {P(D(6, 5, 2024), D(15, 5, 2024))};
    b.LicencaMaternidade = {P(D(1, 8, 2024), D(20, 8, 2024))};
    b.LicencaNaoRemunerada = {P(D(1, 9, 2024), D(3, 9, 2024))};
    b.AcidenteTrabalho = {P(D(1, 10, 2024), D(4, 10, 2024))};
    r = AvosDecimo(b, D(1, 1, 2024), D(31, 12, 2024), true);
    EXPECT_EQ(r.QtDiasFaltas, 12);
    EXPECT_EQ(r.QtDiasLicencaMaternidade, 20);
    EXPECT_EQ(r.QtDiasLicencaNaoRemunerada, 3);
    EXPECT_EQ(r.QtDiasAuxilioAcidentario, 4);
    EXPECT_EQ(r.QtDiasSuspensao, 0);
    EXPECT_EQ(r.QtAvos, 11);   // August: 31 - 20 = 11
    EXPECT_EQ(AvosDecimo(b, D(1, 1, 2024), D(31, 12, 2024), false).QtDiasFaltas, 2);

    // Twenty suspended days remove the month's avo only when they count.
    TAfastamentos c;
    c.SuspensaoContrato = {P(D(1, 6, 2020), D(20, 6, 2020))};
    EXPECT_EQ(AvosDecimo(c, D(1, 1, 2020), D(31, 12, 2020), true).QtAvos, 11);
    EXPECT_EQ(AvosDecimo(c, D(1, 1, 2020), D(31, 12, 2020), false).QtAvos, 12);
}

// A day is vacation, leave, absence or worked, never two.
TEST(DiasCobertos, CadaDiaUmaVez)
{
    struct Caso {
        std::vector<TPeriodo> spans;
        int cobertos, sobrepostos;
    };
    const Caso casos[] = {
        // July 2025: vacation 01-15 and sickness 10-25 cover 01-25.
        {{P(D(1, 7, 2025), D(15, 7, 2025)), P(D(10, 7, 2025), D(25, 7, 2025))}, 25, 6},
        // One inside another, the same period twice, one cut at the month.
        {{P(D(1, 7, 2025), D(20, 7, 2025)), P(D(15, 7, 2025), D(20, 7, 2025))}, 20, 6},
        {{P(D(5, 7, 2025), D(6, 7, 2025)), P(D(5, 7, 2025), D(6, 7, 2025))}, 2, 2},
        {{P(D(20, 6, 2025), D(3, 7, 2025)), P(D(3, 7, 2025), D(9, 8, 2025))}, 31, 1},
        // Apart, or touching end to start: nothing shared.
        {{P(D(1, 7, 2025), D(4, 7, 2025)), P(D(5, 7, 2025), D(6, 7, 2025))}, 6, 0},
        {{}, 0, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(DiasCobertos(c.spans, D(1, 7, 2025), D(31, 7, 2025)), c.cobertos);
        EXPECT_EQ(DiasSobrepostos(c.spans, D(1, 7, 2025), D(31, 7, 2025)), c.sobrepostos);
    }
}

// No absence on a day a leave or vacation covers is deducted, nor the rest day
// only such absences cost. December 2025, sickness 01-20/12.
TEST(FaltasDescontaveis, ForaDosAfastamentos)
{
    const std::vector<TPeriodo> licenca = {P(D(1, 12, 2025), D(20, 12, 2025))};
    const TFaltaDia atraso = Atraso(D(10, 12, 2025), 1.5);
    TFaltaDia justificada = Falta(D(26, 12, 2025), D(28, 12, 2025));
    justificada.Justificada = true;
    // 05/12 inside (its rest of 07/12 inside too); 19/12 inside, its rest of 21/12
    // after the leave; 23/12 outside with its rest of 28/12, which a justified
    // absence also costs.
    const std::vector<TFaltaDia> faltas = {Falta(D(5, 12, 2025), D(7, 12, 2025)), Perda(D(7, 12, 2025)),
                                           atraso,
                                           Falta(D(19, 12, 2025), D(21, 12, 2025)), Perda(D(21, 12, 2025)),
                                           Falta(D(23, 12, 2025), D(28, 12, 2025)), justificada,
                                           Perda(D(28, 12, 2025))};
    const TFaltasDescontadas r = FaltasDescontaveis(faltas, licenca, D(1, 12, 2025), D(31, 12, 2025));
    EXPECT_EQ(r.Dias, 1);
    EXPECT_EQ(r.Repousos, 1);
    EXPECT_DOUBLE_EQ(r.Horas, 0);
    // Without the leave each counts as registered.
    const TFaltasDescontadas todas = FaltasDescontaveis(faltas, {}, D(1, 12, 2025), D(31, 12, 2025));
    EXPECT_EQ(todas.Dias, 3);
    EXPECT_EQ(todas.Repousos, 3);
    EXPECT_DOUBLE_EQ(todas.Horas, 1.5);
    // A rest loss whose absence is not on record stays, unless its own day is covered.
    EXPECT_EQ(FaltasDescontaveis({Perda(D(21, 12, 2025))}, licenca, D(1, 12, 2025), D(31, 12, 2025)).Repousos, 1);
    EXPECT_EQ(FaltasDescontaveis({Perda(D(14, 12, 2025))}, licenca, D(1, 12, 2025), D(31, 12, 2025)).Repousos, 0);
}

// A holiday of the employee's paid rest is a day off already paid: an absence of
// the whole day on it is not deducted, nor the rest day only such absences cost.
// Lateness stands (the time cards post a month's on its last day, whatever that
// day is). November 2025; 15/11 (Saturday) and 20/11 are holidays, and 30/11 for
// the lateness.
TEST(FaltasDescontaveis, NoFeriado)
{
    const std::vector<TDateTime> feriados = {D(15, 11, 2025), D(20, 11, 2025), D(30, 11, 2025)};
    const TFaltaDia atraso = Atraso(D(30, 11, 2025), 2.5);
    const TDateTime inicio = D(1, 11, 2025), fim = D(30, 11, 2025);
    struct Caso {
        const char* caso;
        std::vector<TFaltaDia> faltas;
        int dias, repousos;
        double horas;
    } const casos[] = {
        {"no feriado de quinta", {Falta(D(20, 11, 2025), D(23, 11, 2025)), Perda(D(23, 11, 2025))}, 0, 0, 0},
        {"no feriado de sábado", {Falta(D(15, 11, 2025), D(16, 11, 2025)), Perda(D(16, 11, 2025))}, 0, 0, 0},
        // The Wednesday before the holiday still costs the week's rest.
        {"na quarta e no feriado",
         {Falta(D(19, 11, 2025), D(23, 11, 2025)), Falta(D(20, 11, 2025), D(23, 11, 2025)), Perda(D(23, 11, 2025))},
         1, 1, 0},
        {"atraso lançado no último dia", {atraso}, 0, 0, 2.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const TFaltasDescontadas r = FaltasDescontaveis(c.faltas, {}, inicio, fim, feriados);
        EXPECT_EQ(r.Dias, c.dias);
        EXPECT_EQ(r.Repousos, c.repousos);
        EXPECT_DOUBLE_EQ(r.Horas, c.horas);
    }
}

// A day two leaves (or a leave and an absence) cover is lost once: sickness 01-10/04
// and an unpaid leave 05-14/04 lose 14 days, leaving April its avo.
TEST(AvosDecimo, DiaCobertoPorDoisAfastamentosPerdeUmaVez)
{
    TAfastamentos a;
    a.AuxilioDoenca = {P(D(1, 4, 2024), D(10, 4, 2024))};
    a.LicencaNaoRemunerada = {P(D(5, 4, 2024), D(14, 4, 2024))};
    a.Faltas = {D(8, 4, 2024)};
    EXPECT_EQ(AvosDecimo(a, D(1, 4, 2024), D(30, 4, 2024), false).QtAvos, 1);
    a.Faltas = {D(20, 4, 2024), D(21, 4, 2024)};
    EXPECT_EQ(AvosDecimo(a, D(1, 4, 2024), D(30, 4, 2024), false).QtAvos, 0);
}

TEST(AvosFerias, PorMesDoPeriodo)
{
    const TDateTime ini = D(15, 3, 2023), fim = D(14, 3, 2024);
    EXPECT_EQ(AvosFerias({}, ini, fim), 12);
    EXPECT_EQ(AvosFerias({}, ini, D(20, 9, 2023)), 6);   // last slice 15/09-20/09: 6 days

    TAfastamentos a;
    a.AuxilioDoenca = {P(D(1, 5, 2023), D(27, 10, 2023))};   // 180 days
    EXPECT_EQ(AvosFerias(a, ini, fim), 12);
    a.AuxilioDoenca[0].Fim = D(28, 10, 2023);                // 181
    EXPECT_EQ(AvosFerias(a, ini, fim), 0);
    a.AuxilioDoenca = {P(D(1, 5, 2023), D(27, 8, 2023))};    // 119 + 62 of accident
    a.AcidenteTrabalho = {P(D(1, 10, 2023), D(1, 12, 2023))};
    EXPECT_EQ(AvosFerias(a, ini, fim), 0);

    TAfastamentos r;
    r.LicencaRemunerada = {P(D(1, 6, 2023), D(30, 6, 2023))};
    EXPECT_EQ(AvosFerias(r, ini, fim), 12);
    r.LicencaRemunerada[0].Fim = D(1, 7, 2023);
    EXPECT_EQ(AvosFerias(r, ini, fim), 0);

    // Absences do not reduce vacation avos; unpaid leave does.
    TAfastamentos u;
    u.Faltas = Dias(D(15, 4, 2023), 20);
    EXPECT_EQ(AvosFerias(u, ini, fim), 12);
    u.LicencaNaoRemunerada = {P(D(20, 4, 2023), D(9, 5, 2023))};
    EXPECT_EQ(AvosFerias(u, ini, fim), 11);
}

TEST(AvosDecimo, QuinzeDiasEmMesesDe28A31Dias)
{
    // The avo of the first and of the last month by the calendar days of each.
    struct Caso { TDateTime inicio, fim; int avos; };
    const Caso casos[] = {
        {D(14, 2, 2023), D(31, 12, 2023), 11},   // 15 days of a 28-day February
        {D(15, 2, 2023), D(31, 12, 2023), 10},
        {D(15, 2, 2024), D(31, 12, 2024), 11},   // 15 days of a leap February
        {D(16, 2, 2024), D(31, 12, 2024), 10},
        {D(16, 4, 2024), D(31, 12, 2024), 9},    // 15 days of a 30-day April
        {D(17, 4, 2024), D(31, 12, 2024), 8},
        {D(1, 1, 2024), D(15, 2, 2024), 2},      // leaving on the 15th
        {D(1, 1, 2024), D(14, 2, 2024), 1},
        {D(1, 1, 2023), D(14, 12, 2023), 11},
    };
    const TAfastamentos nada;
    for (const auto& c : casos)
        EXPECT_EQ(AvosDecimo(nada, c.inicio, c.fim, false).QtAvos, c.avos)
            << DateToStr(c.inicio).toStdString() << " " << DateToStr(c.fim).toStdString();
}

TEST(AvosFerias, UltimaFracaoEmFevereiro)
{
    // From 15/01 the second month of the period ends on 14/03; cut at the end of
    // February it keeps 15 days in a leap year, 14 in a common one.
    EXPECT_EQ(AvosFerias({}, D(15, 1, 2024), D(29, 2, 2024)), 2);
    EXPECT_EQ(AvosFerias({}, D(15, 1, 2023), D(28, 2, 2023)), 1);
    // A period from 31/01 runs its months to the day before each month's same day.
    EXPECT_EQ(AvosFerias({}, D(31, 1, 2023), D(14, 3, 2023)), 2);
    EXPECT_EQ(AvosFerias({}, D(31, 1, 2023), D(13, 3, 2023)), 1);
}

TEST(AvosFerias, AfastamentoAnteriorAoPeriodoContaSoDentroDele)
{
    // Of a leave from 01/03 to 20/03, only 15/03 to 20/03 lies in the period.
    TAfastamentos a;
    a.AuxilioDoenca = {P(D(1, 3, 2023), D(20, 3, 2023)), P(D(1, 6, 2023), D(17, 11, 2023))};  // 6 + 170
    EXPECT_EQ(AvosFerias(a, D(15, 3, 2023), D(14, 3, 2024)), 12);
}

TEST(DiasFeriasPeriodo, DireitoDoPeriodoAquisitivo)
{
    const TDateTime ini = D(1, 7, 2023), fim = D(30, 6, 2024), ferias = D(1, 8, 2024);
    TRegCalculoFerias r = DiasFeriasPeriodo({}, 44, ini, fim, ferias, 20);
    EXPECT_EQ(r.Qt_Dias_Ferias, 30);
    EXPECT_EQ(r.Qt_Dias_Legais_Ferias, 30);
    EXPECT_EQ(r.Saldo_Ferias, 10);
    EXPECT_DOUBLE_EQ(r.Carga_Horaria, 44);

    // Unpaid-leave days count with the absences.
    TAfastamentos a;
    a.Faltas = {D(3, 8, 2023), D(4, 8, 2023), D(5, 8, 2023), D(1, 7, 2024)};
    a.LicencaNaoRemunerada = {P(D(28, 6, 2024), D(5, 7, 2024))};
    r = DiasFeriasPeriodo(a, 44, ini, fim, ferias, 30);
    EXPECT_EQ(r.Qt_Faltas_Periodo, 3);
    EXPECT_EQ(r.Qt_Dias_Licenca_Nao_Remunerada, 3);
    EXPECT_EQ(r.Qt_Dias_Ferias, 24);
    EXPECT_EQ(r.Saldo_Ferias, -6);

    // 181 days of sickness within 2023 leave no vacation for the period.
    TAfastamentos s;
    s.AuxilioDoenca = {P(D(1, 7, 2023), D(28, 12, 2023))};
    r = DiasFeriasPeriodo(s, 44, ini, fim, ferias, 0);
    EXPECT_EQ(r.Qt_Dias_Auxilio_Doenca, 181);
    EXPECT_EQ(r.Qt_Dias_Ferias, 0);
    s.AuxilioDoenca[0].Fim = D(27, 12, 2023);
    EXPECT_EQ(DiasFeriasPeriodo(s, 44, ini, fim, ferias, 0).Qt_Dias_Ferias, 30);

    TAfastamentos rem;
    rem.LicencaRemunerada = {P(D(1, 9, 2023), D(1, 10, 2023))};
    r = DiasFeriasPeriodo(rem, 44, ini, fim, ferias, 0);
    EXPECT_EQ(r.Qt_Dias_Licenca_Remunerada, 31);
    EXPECT_EQ(r.Qt_Dias_Ferias, 0);
}

TEST(DiasFeriasPeriodo, TempoParcialAntesEDepoisDaReforma)
{
    TAfastamentos a;
    a.Faltas = Dias(D(1, 3, 2017), 10);
    TRegCalculoFerias r = DiasFeriasPeriodo(a, 20, D(1, 1, 2017), D(31, 12, 2017), D(10, 11, 2017), 0);
    EXPECT_EQ(r.Qt_Dias_Ferias, 7);
    EXPECT_EQ(r.Qt_Faltas_Periodo, 10);
    EXPECT_EQ(r.Qt_Dias_Legais_Ferias, 14);
    r = DiasFeriasPeriodo(a, 20, D(1, 1, 2017), D(31, 12, 2017), D(11, 11, 2017), 0);
    EXPECT_EQ(r.Qt_Dias_Ferias, 14);
    EXPECT_EQ(r.Qt_Faltas_Periodo, 0);
}

TEST(AvisoIndenizado, ValoresDosAvos)
{
    struct Caso { int avosFerias, avosDecimo; double aviso, ferias, terco, decimo; };
    const Caso casos[] = {
        {1, 1, 3000.00, 250.00, 83.33, 250.00},
        {2, 1, 1000.00, 166.67, 55.56, 83.33},   // the third of the rounded amount
        {0, 0, 3000.00, 0, 0, 0},
    };
    for (const auto& c : casos) {
        const TRegAvisoIndenizado r = AvisoIndenizado(c.avosFerias, c.avosDecimo, c.aviso);
        EXPECT_EQ(r.AvosFerias, c.avosFerias);
        EXPECT_EQ(r.AvosDecimo, c.avosDecimo);
        EXPECT_DOUBLE_EQ(r.Vr_Ferias, c.ferias);
        EXPECT_DOUBLE_EQ(r.Vr_Ad_Ferias, c.terco);
        EXPECT_DOUBLE_EQ(r.Vr_Decimo, c.decimo);
    }
}
