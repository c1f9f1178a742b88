#include "timekeeping/calculos/registrohoras.h"
#include "core/base/datahora.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>

namespace {

// June 2023 in Salvador: 4 Sundays, São João on a Saturday, 25 working days.
const TRegDomingosFeriados kJunho2023 = MesDasContagens(4, 1, 25);

} // namespace

TEST(CalculoRegistroHoras, PEC66DataMinima)
{
    EXPECT_FALSE(DataHoraExtraAceita(EncodeDate(2013, 3, 31)));
    EXPECT_FALSE(DataHoraExtraAceita(EncodeDate(2013, 4, 2)));
    EXPECT_TRUE(DataHoraExtraAceita(EncodeDate(2013, 4, 3)));
    // The night premium is asked by month: April 2013 is the first.
    EXPECT_FALSE(MesAdicionalNoturnoAceito(2013, 3));
    EXPECT_TRUE(MesAdicionalNoturnoAceito(2013, 4));
    EXPECT_FALSE(MesAdicionalNoturnoAceito(2012, 12));
    EXPECT_TRUE(MesAdicionalNoturnoAceito(2014, 1));
}

TEST(CalculoRegistroHoras, ClassificacaoDoDia)
{
    struct Caso {
        bool escala1236, temJornada;
        const char* entrada1;
        bool feriado;
        const char* dia;
        bool folga;
        double pc;
    };
    const Caso casos[] = {
        // a working weekday, a rest day of the schedule (no times, or a ";" only)
        {false, true, "08:00", false, "Quarta", false, 50},
        {false, true, "", false, "Sábado", true, 100},
        {false, true, ";", false, "Sábado", true, 100},
        // a Sunday, the weekly rest, pays double and is a rest day, even where the
        // schedule works it: a day paid at 100 % is "Feriado ou Folga"
        {false, true, "08:00", false, "Domingo", true, 100},
        // the 12x36 shift and an employee without schedule: only the calendar counts
        {true, true, "", false, "Quarta", false, 50},
        {true, true, "", false, "Domingo", true, 100},
        {false, false, "", false, "Terça", false, 50},
        // a holiday on a working day
        {false, true, "08:00", true, "Sexta", true, 100},
        {true, true, "", true, "Sexta", true, 100},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.dia) + " " + c.entrada1);
        const TDiaHoraExtra d = ClassificaDiaHoraExtra(c.escala1236, c.temJornada, QString::fromUtf8(c.entrada1),
                                                       c.feriado, QString::fromUtf8(c.dia));
        EXPECT_EQ(d.FeriadoOuFolga, c.folga);
        EXPECT_DOUBLE_EQ(d.PcAdicional, c.pc);
    }
}

TEST(CalculoRegistroHoras, ValoresHoraExtra)
{
    struct Caso {
        const char* periodo;
        double salarioHora, pc, pcNoturno, horas;
        bool habitual;
        double noturnas, valor, reflexo;
        const char* oj394;
    };
    const Caso casos[] = {
        // 10,00 an hour, 2 h at 50 %: 30,00 and (4 + 1) x 30 / 25 of reflex
        {"D", 10, 50, 0, 2, true, 0, 30.00, 6.00, "1"},
        {"D", 10, 50, 0, 2, false, 0, 30.00, 0, "0"},
        // 1 h at night: 1,14 night hours x 1,5 x 1,2 x 10
        {"N", 10, 50, 20, 1, true, 1.14, 20.52, 4.10, "1"},
        // half an hour rounds to no hour (half to even); one and a half to two
        {"D", 10, 50, 0, 0.5, true, 0, 7.50, 0, "0"},
        {"D", 10, 50, 0, 1.5, true, 0, 22.50, 4.50, "1"},
        {"D", 10, 50, 0, 2.5, true, 0, 37.50, 7.50, "1"},
        // Sunday at 100 %, by day and by night
        {"D", 10, 100, 0, 2.5, true, 0, 50.00, 10.00, "1"},
        {"N", 10, 100, 20, 2.5, true, 2.86, 68.64, 13.73, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.periodo) + " " + std::to_string(c.horas));
        const TValoresHoraExtra v = CalculaValoresHoraExtra(QString::fromLatin1(c.periodo), c.salarioHora, c.pc,
                                                            c.pcNoturno, c.horas, c.habitual, kJunho2023);
        EXPECT_DOUBLE_EQ(v.QtHorasNoturnas, c.noturnas);
        EXPECT_DOUBLE_EQ(v.VrHoras, c.valor);
        EXPECT_DOUBLE_EQ(v.VrReflexoDSR, c.reflexo);
        EXPECT_EQ(v.OJ394, QString::fromLatin1(c.oj394));
    }
    // December 2024: 5 Sundays, Christmas, 25 working days; 12,00 an hour.
    const TValoresHoraExtra dez = CalculaValoresHoraExtra("D", 12, 50, 0, 2, true, MesDasContagens(5, 1, 25));
    EXPECT_DOUBLE_EQ(dez.VrHoras, 36.00);
    EXPECT_DOUBLE_EQ(dez.VrReflexoDSR, 8.64);
    EXPECT_DOUBLE_EQ(dez.VrTotal(), 44.64);
}

TEST(CalculoRegistroHoras, MesSemDiasUteisRecusaReflexo)
{
    EXPECT_THROW(CalculaValoresHoraExtra("D", 10, 50, 0, 2, true, MesDasContagens(0, 0, 0)), Exception);
    // Without reflex there is nothing to divide.
    EXPECT_DOUBLE_EQ(CalculaValoresHoraExtra("D", 10, 50, 0, 2, false, MesDasContagens(0, 0, 0)).VrHoras, 30);
    EXPECT_THROW(CalculaValoresAdicionalNoturno(10, 20, 10, false, MesDasContagens(0, 0, 0)), Exception);
}

TEST(CalculoRegistroHoras, ValoresAdicionalNoturno)
{
    // 10 h x 8/7 = 11,43 night hours; 20 % of 11,43 x 10,00 = 22,86; reflex 5 x 22,86 / 25.
    TValoresAdicionalNoturno v = CalculaValoresAdicionalNoturno(10, 20, 10, false, kJunho2023);
    EXPECT_TRUE(v.Calculado);
    EXPECT_DOUBLE_EQ(v.QtHorasNoturnas, 11.43);
    EXPECT_DOUBLE_EQ(v.VrAdicional, 22.86);
    EXPECT_DOUBLE_EQ(v.VrReflexoDSR, 4.57);
    EXPECT_DOUBLE_EQ(v.VrTotal(), 27.43);
    EXPECT_EQ(v.OJ394, "1");

    v = CalculaValoresAdicionalNoturno(10, 20, 10, true, kJunho2023);
    EXPECT_DOUBLE_EQ(v.VrAdicional, 22.86);
    EXPECT_DOUBLE_EQ(v.VrReflexoDSR, 0);
    EXPECT_EQ(v.OJ394, "0");

    EXPECT_FALSE(CalculaValoresAdicionalNoturno(0, 20, 10, false, kJunho2023).Calculado);
}

TEST(CalculoRegistroHoras, HorasNoturnasPropostas)
{
    // 2 night hours on five weekdays: 50 a month; June plans 44, 4 of them on
    // absence days: (44 - 4) / 44 = 0,91 of 50.
    EXPECT_DOUBLE_EQ(HorasNoturnasPropostas(50, 44, 4, 50), 45.50);
    // Without a schedule, or without planned night hours, the typed hours stay.
    EXPECT_DOUBLE_EQ(HorasNoturnasPropostas(0, 44, 4, 7), 7);
    EXPECT_DOUBLE_EQ(HorasNoturnasPropostas(50, 0, 0, 12), 12);
    // Every planned hour missed: nothing to cut in proportion, the hours stay.
    EXPECT_DOUBLE_EQ(HorasNoturnasPropostas(50, 44, 44, 50), 50);
}
