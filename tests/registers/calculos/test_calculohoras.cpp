#include "registers/calculos/calculohoras.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>

TEST(CalculaMinutosEntreHoras, SpanEmHorasCruzandoAMeiaNoitePelaHora)
{
    struct Caso { const char* ini; const char* fim; double horas; };
    const Caso casos[] = {
        {"22:00", "06:00", 8},     {"10:30", "10:15", 0.25}, {"08:00", "12:30", 4.5},
        {"10:15", "09:30", 23.25}, {"23:59", "00:00", 1.0 / 60}, {"07:00", "07:00", 0},
        {"", "10:00", 0},          {"10:00", "", 0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(CalculaMinutosEntreHoras(c.ini, c.fim), c.horas) << c.ini << "-" << c.fim;
}

TEST(HorasDoRelogio, HoraMalFormadaLevantaErro)
{
    for (const char* h : {"24:00", "12:60", "1200", "ab:cd", "12:5", ":30", "12:30:00", "-1:00", "7h30"}) {
        EXPECT_THROW(CalculaMinutosEntreHoras(h, "10:00"), Exception) << h;
        double d, n;
        EXPECT_THROW(SeparaMinutosDiurnosNoturnos("10:00", h, d, "diurno", n), Exception) << h;
        EXPECT_THROW(SeparaMinutosDiurnosNoturnos1236(h, "10:00", d, n), Exception) << h;
        QString p;
        EXPECT_THROW(RetornaPeriodoHora(h, p), Exception) << h;
    }
    try {
        CalculaMinutosEntreHoras("24:00", "10:00");
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("'24:00' não é uma hora válida"));
    }
}

TEST(RetornaPeriodoHora, NoiteDas22AsCinco)
{
    struct Caso { const char* hora; const char* periodo; };
    const Caso casos[] = {{"04:59", "Noturno"}, {"05:00", "Diurno"}, {"21:59", "Diurno"},
                          {"22:00", "Noturno"}, {"00:00", "Noturno"}, {"7:30", "Diurno"}};
    for (const auto& c : casos) {
        QString p = "x";
        RetornaPeriodoHora(c.hora, p);
        EXPECT_EQ(p, c.periodo) << c.hora;
    }
    QString p = "inalterado";
    RetornaPeriodoHora("", p);
    EXPECT_EQ(p, "inalterado");
}

struct CasoSeparacao { const char* ini; const char* fim; const char* tipo; double dia; double noite; };

TEST(SeparaDiurnoNoturno, TrechosDoCartaoDePonto)
{
    const CasoSeparacao casos[] = {
        {"18:00", "23:30", "diurno", 4, 1.5},
        {"22:00", "07:00", "diurno", 0, 9},      // past 22:00 the rest stays night
        {"22:00", "05:00", "diurno", 0, 7},
        {"13:00", "23:00", "diurno", 9, 1},
        // Before 05:00 the clock makes the night; after it only a stretch that has
        // passed 22:00, or one the caller says continues night work, stays night.
        {"02:00", "06:00", "diurno", 1, 3},
        {"04:30", "12:00", "diurno", 7, 0.5},
        {"00:00", "07:00", "", 2, 5},
        {"23:30", "06:15", "diurno", 0, 6.75},
        {"02:00", "06:00", "Noturno", 0, 4},
        {"04:10", "04:40", "diurno", 0, 0.5},
        {"23:10", "23:40", "diurno", 0, 0.5},
        {"23:00", "00:00", "", 0, 1},
        {"08:15", "12:45", "", 4.5, 0},
        {"10:15", "10:45", "diurno", 0.5, 0},
        {"10:15", "10:45", "NOTURNO", 0, 0.5},
        {"10:15", "10:45", "", 0, 0},
        // Minutes stay with their own clock hour.
        {"21:30", "23:00", "diurno", 0.5, 1},
        {"20:00", "22:30", "diurno", 2, 0.5},
        {"21:45", "23:15", "diurno", 0.25, 1.25},
        {"", "23:00", "diurno", 0, 0},
    };
    for (const auto& c : casos) {
        double d = -1, n = -1;
        SeparaMinutosDiurnosNoturnos(c.ini, c.fim, d, c.tipo, n);
        EXPECT_DOUBLE_EQ(d, c.dia) << c.ini << "-" << c.fim << " " << c.tipo;
        EXPECT_DOUBLE_EQ(n, c.noite) << c.ini << "-" << c.fim << " " << c.tipo;
        double d2 = -1, n2 = -1;
        SeparaHorasDiurnasNoturnas(c.ini, c.fim, d2, c.tipo, n2);
        EXPECT_DOUBLE_EQ(d2, d);
        EXPECT_DOUBLE_EQ(n2, n);
    }
}

TEST(SeparaDiurnoNoturno, Escala1236)
{
    const CasoSeparacao minutos[] = {
        {"19:00", "07:00", "", 3, 9},
        {"07:00", "19:00", "", 12, 0},
        {"19:30", "07:00", "", 2.5, 9},
        {"19:00", "07:30", "", 3, 9.5},
        {"07:00", "19:30", "", 12.5, 0},     // a day shift gets no night minutes
        {"18:45", "06:45", "", 3.25, 8.75},  // both ends kept when they cancel out
        {"22:30", "10:30", "", 0, 12},
        {"10:15", "10:45", "", 0.5, 0},
        // A shift begun after midnight is at night up to 05:00 all the same.
        {"00:30", "07:00", "", 2, 4.5},
        {"04:00", "16:00", "", 11, 1},
        {"", "07:00", "", 0, 0},
    };
    for (const auto& c : minutos) {
        double d = -1, n = -1;
        SeparaMinutosDiurnosNoturnos1236(c.ini, c.fim, d, n);
        EXPECT_DOUBLE_EQ(d, c.dia) << c.ini << "-" << c.fim;
        EXPECT_DOUBLE_EQ(n, c.noite) << c.ini << "-" << c.fim;
    }
    const CasoSeparacao horas[] = {
        {"19:00", "07:00", "", 3, 9},
        {"19:30", "07:45", "", 3, 9},        // whole clock hours only
        {"10:00", "10:30", "", 0.5, 0},
        {"22:10", "22:40", "", 0.5, 0},
        {"23:00", "23:30", "", 0, 0.5},
        {"04:10", "04:40", "", 0, 0.5},
        {"01:00", "13:00", "", 8, 4},
    };
    for (const auto& c : horas) {
        double d = -1, n = -1;
        SeparaHorasDiurnasNoturnas1236(c.ini, c.fim, d, n);
        EXPECT_DOUBLE_EQ(d, c.dia) << c.ini << "-" << c.fim;
        EXPECT_DOUBLE_EQ(n, c.noite) << c.ini << "-" << c.fim;
    }
}

TEST(HorasNoturnasJornada, DiaDaJornada)
{
    struct Caso { TRegJornadaDia dia; double noite; };
    const Caso casos[] = {
        {{"", "06:00", "", ""}, 0},
        {{"23:00", "04:00", "", ""}, 5},
        {{"23:00", "06:00", "", ""}, 6},               // cut at 05:00, not dropped
        {{"02:00", "05:30", "", ""}, 3},
        {{"23:00", "00:00", "01:00", "07:00"}, 5},      // second turn cut to 01:00-05:00
        {{"23:00", "03:00", "06:00", "10:00"}, 4},      // a morning second turn adds nothing
        {{"23:00", "11:00", "00:00", "00:00"}, 6},      // 12x36: the empty 00:00-00:00 turn adds nothing
        {{"18:30", "23:30", "", ""}, 1},                // night part 22:30-23:30
        {{"22:00", "06:00", "", ""}, 8},
        {{"18:00", "23:00", "23:30", "02:00"}, 3.5},
        {{"12:00", "16:00", "", ""}, 0},                // does not reach 22:00
        {{"12:00", "16:00", "19:00", "23:00"}, 1},      // only the night side of the second turn
        {{"06:00", "10:00", "18:00", "22:30"}, 0.5},
        {{"08:00", "12:00", "13:00", "17:00"}, 0},
        {{"14:00", "22:00", "", ""}, 0},
        {{"10:00", "23:00", "", ""}, 1},                // a long day turn still has its night hour
        {{"23:00", "00:00", "01:00", "05:30"}, 5},      // the second turn stops at 05:00 too
        {{"00:00", "04:00", "22:00", "23:00"}, 5},      // a late second turn keeps its night hour
        {{"15:00", "21:00", "00:00", "04:00"}, 4},      // a second turn after midnight is night
        {{"15:00", "21:00", "03:00", "06:00"}, 2},      // ... up to 05:00
        {{"07:00", "19:00", "00:00", "00:00"}, 0},      // 12x36 by day
        {{"14:45", "22:10", "", ""}, 10 / 60.0},        // ends before 22:45: only 22:00-22:10
        {{"14:45", "23:45", "", ""}, 1},                // night part 22:45-23:45
        {{"08:00", "12:00", "23:00", "23:45"}, 0.75},   // a second turn within one night hour
        {{"08:00", "12:00", "22:00", "22:30"}, 0.5},
        {{"00:00", "04:00", "22:15", "22:45"}, 4.5},
        {{"08:00", "12:00", "19:00", "19:45"}, 0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(CalculaHorasNoturnasDia(c.dia), c.noite)
            << c.dia.Ent1.toStdString() << "-" << c.dia.Sai1.toStdString() << " "
            << c.dia.Ent2.toStdString() << "-" << c.dia.Sai2.toStdString();
    EXPECT_THROW(CalculaHorasNoturnasDia({"22:00", "24:00", "", ""}), Exception);
}

namespace {
// Four night hours (22:00-02:00) Monday to Friday.
TJornadaSemanal JornadaNoturnaSemana()
{
    TJornadaSemanal j;
    for (int d = 1; d <= 5; ++d) j[d] = {"22:00", "02:00", "", ""};
    return j;
}
} // namespace

TEST(HorasNoturnasJornada, MesPeriodoEFaltas)
{
    const TJornadaSemanal j = JornadaNoturnaSemana();
    EXPECT_DOUBLE_EQ(HorasNoturnasJornada(j), 100);
    EXPECT_DOUBLE_EQ(HorasNoturnasPrevistasMes(j, 2024, 3), 21 * 4);   // 21 weekdays
    EXPECT_DOUBLE_EQ(HorasNoturnasPrevistasMes(j, 2024, 2), 21 * 4);
    // 01/03/2024 (Friday) up to the day before 11/03: six weekdays.
    EXPECT_DOUBLE_EQ(HorasNoturnasPrevistasPeriodo(j, EncodeDate(2024, 3, 11), EncodeDate(2024, 3, 1) + 0.6), 24);
    EXPECT_DOUBLE_EQ(HorasNoturnasDatas(j, {EncodeDate(2024, 3, 4), EncodeDate(2024, 3, 9), EncodeDate(2024, 3, 5)}), 8);
    EXPECT_DOUBLE_EQ(HorasNoturnasJornada(TJornadaSemanal{}), 0);
}

TEST(AdicionalNoturnoJornada, HoraReduzidaFrequenciaETexto)
{
    struct Caso { double m; double previstas; double faltas; double salarioHora; const char* texto; };
    const Caso casos[] = {
        {100, 84, 0, 10, "114,29;228,58"},
        {100, 84, 8, 10, "102,86;205,72"},   // attendance round2(76/84) = 0,90
        {100, 0, 0, 10, "0;0"},
        {0, 84, 0, 10, "0;0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AdicionalNoturnoJornada(c.m, c.previstas, c.faltas, c.salarioHora), c.texto) << c.m;
    // Half a month: base round2(100 x 15 / 30) = 50.
    EXPECT_EQ(AdicionalNoturnoJornadaPeriodo(100, 15, 24, 0, 10), "57,14;114,28");
    EXPECT_EQ(AdicionalNoturnoJornadaPeriodo(0, 15, 24, 0, 10), "0;0");
}

// The premium of a 12x36 shift counts 22:00 to 05:00 only.
TEST(AdicionalNoturno1236, HorasDas22AsCincoDoTurno)
{
    struct Caso { const char* ini; const char* fim; double noite; };
    const Caso casos[] = {
        {"19:00", "07:00", 7},   {"07:00", "19:00", 0},    {"22:30", "10:30", 6.5}, {"00:00", "12:00", 5},
        {"18:00", "06:00", 7},   {"20:15", "04:40", 6 + 40 / 60.0}, {"03:00", "15:00", 2},
        {"17:00", "05:00", 7},   {"21:00", "23:00", 1},    {"19:00", "19:00", 0},   {"", "07:00", 0},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(HorasNoturnasTurno1236(c.ini, c.fim), c.noite) << c.ini << "-" << c.fim;
    EXPECT_THROW(HorasNoturnasTurno1236("19:00", "7h"), Exception);
}

TEST(AdicionalNoturno1236, TurnosTrabalhadosDoCartao)
{
    auto dia = [](const char* ocorrencia, const char* digitado, double realizadas) {
        const QString d = QString::fromLatin1(digitado);
        return TDiaTurno1236{QString::fromUtf8(ocorrencia), "19:00", "07:00", d.section(u'-', 0, 0),
                             d.section(u'-', 1, 1), realizadas};
    };
    // Not typed: as planned (7). Typed late at night: only what was worked (6). Typed
    // past the plan: the plan (7), the rest is night overtime. Cleared: a shift
    // missed. Rest day, absence: none.
    const QList<TDiaTurno1236> dias = {dia("", "", 12),           dia("", "23:00-07:00", 8),
                                       dia("", "19:00-08:00", 13), dia("", "", 0),
                                       dia("Folga", "19:00-07:00", 12), dia("Falta", "", 0)};
    EXPECT_DOUBLE_EQ(HorasNoturnasCartao1236(dias), 20);
    EXPECT_DOUBLE_EQ(HorasNoturnasCartao1236({}), 0);

    for (const auto& [dias, turnos] : {std::pair{31, 16}, std::pair{30, 15}, std::pair{29, 15}, std::pair{1, 1},
                                       std::pair{0, 0}})
        EXPECT_EQ(TurnosPrevistos1236(dias), turnos) << dias;
    // 16 shifts of 7 night hours: 128 reduced hours at 20 % of 12,22.
    EXPECT_EQ(AdicionalNoturnoTurnos1236(112, 12.22), "128;312,83");
    EXPECT_EQ(AdicionalNoturnoTurnos1236(0, 12.22), "0;0");
}
