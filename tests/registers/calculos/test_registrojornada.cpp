#include "registers/calculos/registrojornada.h"
#include <gtest/gtest.h>

TEST(RegistroJornada, ExemplosSomamAsHorasDoRelogio)
{
    struct Caso {
        TExemploJornada tipo;
        int numero;
        double horas;
        const char* texto;
    };
    // Day examples: the hours their captions name. Night examples: named by their
    // reduced night hours, summed in clock hours.
    const Caso casos[] = {
        {TExemploJornada::Diurna, 1, 44, "44"},    {TExemploJornada::Diurna, 2, 44, "44"},
        {TExemploJornada::Diurna, 3, 44, "44"},    {TExemploJornada::Diurna, 4, 40, "40"},
        {TExemploJornada::Diurna, 5, 40, "40"},    {TExemploJornada::Noturna, 1, 38.5, "38,5"},
        {TExemploJornada::Noturna, 2, 38.5, "38,5"}, {TExemploJornada::Noturna, 3, 35, "35"},
        {TExemploJornada::Noturna, 4, 35, "35"},   {TExemploJornada::Noturna, 5, 35, "35"},
    };
    for (const Caso& c : casos) {
        const TJornadaSemanal j = ExemploJornadaNormal(c.tipo, c.numero);
        const double total = CalculaCargaHorariaSemanal(j);
        EXPECT_DOUBLE_EQ(total, c.horas) << c.numero;
        EXPECT_EQ(TextoCargaHoraria(total), c.texto) << c.numero;
        EXPECT_FALSE(CargaSemanalExcedida(total));
        // Sunday off, Saturday's second shift empty.
        EXPECT_TRUE(j[0].Ent1.isEmpty() && j[0].Sai1.isEmpty() && j[0].Ent2.isEmpty() && j[0].Sai2.isEmpty());
        EXPECT_TRUE(j[6].Ent2.isEmpty() && j[6].Sai2.isEmpty());
        EXPECT_EQ(VerificaJornadaSemanal(j).Dia, -1);
    }
    EXPECT_EQ(LegendaExemploJornada(TExemploJornada::Noturna, 3), "Exemplo 3 - 40 horas");

    TJornadaSemanal j = ExemploJornadaNormal(TExemploJornada::Diurna, 1);
    j[0] = {"08:00", "09:00", "", ""};
    EXPECT_DOUBLE_EQ(CalculaCargaHorariaSemanal(j), 45);
    EXPECT_TRUE(CargaSemanalExcedida(45));
    // Minutes that do not add up to a whole number of hours stay below the limit.
    EXPECT_FALSE(CargaSemanalExcedida(43.0 + 59.0 / 60));
}

TEST(RegistroJornada, TurnoPelaMetadeApontaOCampoQueFalta)
{
    struct Caso {
        int dia, coluna;      // the one time filled or emptied
        const char* hora;
        int falhaDia, falhaTurno;
        bool falhaEntrada;
    };
    const Caso casos[] = {
        {3, 4, "", 3, 2, false},        // Wednesday entry 2 without exit: the exit
        {3, 2, "", 3, 1, false},        // Wednesday exit 1 taken out
        {0, 2, "12:00", 0, 1, true},    // Sunday exit without entry: the entry
        {6, 4, "18:00", 6, 2, true},
    };
    for (const Caso& c : casos) {
        TJornadaSemanal j = ExemploJornadaNormal(TExemploJornada::Diurna, 4);
        HorarioJornada(j[c.dia], c.coluna) = c.hora;
        const TFalhaJornada f = VerificaJornadaSemanal(j);
        EXPECT_EQ(f.Dia, c.falhaDia) << c.dia << "/" << c.coluna;
        EXPECT_EQ(f.Turno, c.falhaTurno) << c.dia << "/" << c.coluna;
        EXPECT_EQ(f.Entrada, c.falhaEntrada) << c.dia << "/" << c.coluna;
    }
    // Sunday is checked first, then Monday to Saturday.
    TJornadaSemanal j = ExemploJornadaNormal(TExemploJornada::Diurna, 1);
    j[1].Sai2.clear();
    j[0].Ent2 = "20:00";
    EXPECT_EQ(VerificaJornadaSemanal(j).Dia, 0);
}

TEST(RegistroJornada, Turno12x36TemDozeHoras)
{
    struct Caso {
        const char* entrada;
        const char* saida;
        double diaria;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"07:00", "19:00", 12, ""},
        {"19:00", "07:00", 12, ""},   // across midnight
        {"", "", 0, ""},              // no shift: weekly hours 0
        {"07:00", "18:30", 11.5, "Carga horária diária (11,5) inferior a 12 horas! Verifique."},
        {"07:00", "20:00", 13, "Carga horária diária (13) superior a 12 horas! Verifique."},
        {"07:00", "19:20", 12.33, "Carga horária diária (12,33) superior a 12 horas! Verifique."},
        // A filled shift of no length is no 12x36 shift.
        {"07:00", "07:00", 0, "Carga horária diária (0) inferior a 12 horas! Verifique."},
    };
    for (const Caso& c : casos) {
        EXPECT_DOUBLE_EQ(CargaHorariaDiaria1236(c.entrada, c.saida), c.diaria) << c.entrada << "-" << c.saida;
        EXPECT_EQ(VerificaCargaDiaria1236(c.entrada, c.saida), c.mensagem) << c.entrada << "-" << c.saida;
    }
    EXPECT_DOUBLE_EQ(CargaHorariaSemanal1236(12), 36);
    EXPECT_DOUBLE_EQ(CargaHorariaSemanal1236(0), 0);
    EXPECT_EQ(Exemplo1236(7).Entrada, "17:00");
    EXPECT_EQ(Exemplo1236(7).Saida, "05:00");
    EXPECT_EQ(LegendaExemplo1236(12), "Exemplo 12 (22:00 às 10:00)");
    for (int n = 1; n <= kExemplos1236; ++n)
        EXPECT_EQ(VerificaCargaDiaria1236(Exemplo1236(n).Entrada, Exemplo1236(n).Saida), "") << n;
}
