#include "bancoregistros.h"
#include "core/base/datahora.h"
#include "platform/excecao.h"
#include "registers/dados/calculohoras_banco.h"

namespace {

// Four night hours (22:00-02:00) Monday to Friday; weekends off.
const QStringList kJornadaNoturna = {
    "insert into JORNADA values (10, 'Segunda', '22:00', '02:00', '', '')",
    "insert into JORNADA values (10, 'Terça', '22:00', '02:00', '', '')",
    "insert into JORNADA values (10, 'Quarta', '22:00', '02:00', '', '')",
    "insert into JORNADA values (10, 'Quinta', '22:00', '02:00', '', '')",
    "insert into JORNADA values (10, 'Sexta', '22:00', '02:00', '', '')",
    "insert into JORNADA values (10, 'Sábado', '', '', '', '')",
    "insert into JORNADA values (10, 'Domingo', '', '', '', '')",
};

// Absences on Monday 04/03/2024 and Saturday 09/03/2024 (a day off), one in April,
// and one of the neighbour.
const QStringList kFaltas = {
    "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA) values (10, '04.03.2024', 'N')",
    "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA) values (10, '09.03.2024', 'S')",
    "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA) values (10, '01.04.2024', 'N')",
    "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA) values (11, '05.03.2024', 'N')",
};

} // namespace

using JornadaBanco = BancoRegistros;

TEST_F(JornadaBanco, LeituraDaSemanaPeloNomeDoDia)
{
    Executa({
        "insert into JORNADA values (10, 'Segunda', '08:00', '12:00', '13:00', '17:00')",
        "insert into JORNADA values (10, 'Terça', '12:00', '16:00', '19:00', '23:00')",
        "insert into JORNADA values (10, 'Sábado', '23:00', '06:00', '', '')",
        "insert into JORNADA values (10, 'Domingo', '', '', '', '')",
        "insert into JORNADA values (11, 'Quarta', '22:00', '05:00', '', '')",
    });
    const TJornadaSemanal j = RecuperaJornadaSemanal(*dac, "10");
    EXPECT_EQ(j[1].Ent1, "08:00");
    EXPECT_EQ(j[1].Sai2, "17:00");
    EXPECT_EQ(j[2].Ent2, "19:00");
    EXPECT_EQ(j[6].Sai1, "06:00");
    EXPECT_TRUE(j[3].Ent1.isEmpty());   // the neighbour's Wednesday
    EXPECT_TRUE(j[0].Ent1.isEmpty());
    // Tuesday's afternoon turn adds nothing, its evening turn the hour after 22:00;
    // Saturday's night turn is cut at 05:00: (1 + 6) x 5 weeks.
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornada("10"), 35);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornada("12"), 0);
    EXPECT_THROW(CalculaHorasNoturnasJornada("1 or 1=1"), Exception);
}

// The 12x36 schedule is one row on Sunday whose second turn is stored as
// 00:00-00:00: that turn adds nothing. The weekly routine reads that row as a
// Sunday; the premium of the 12x36 shift counts its shifts instead (below).
TEST_F(JornadaBanco, Escala12x36)
{
    struct Caso { const char* entrada; const char* saida; double mes; };
    const Caso casos[] = {
        {"19:00", "07:00", 45},   // 9 night hours, those after 05:00 included
        {"23:00", "11:00", 30},   // starts at night: cut at 05:00
        {"04:00", "16:00", 5},
        {"07:00", "19:00", 0},
    };
    for (const auto& c : casos) {
        Executa({"delete from JORNADA where MATRICULA = 10",
                 QString("insert into JORNADA values (10, 'Domingo', '%1', '%2', '00:00', '00:00')")
                     .arg(c.entrada, c.saida)});
        ASSERT_TRUE(dac->VerificaJornada1236("10"));
        EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornada("10"), c.mes) << c.entrada << "-" << c.saida;
    }
}

TEST_F(JornadaBanco, AdicionalNoturnoDoMes)
{
    Executa(kJornadaNoturna);
    QString r = "x";
    // March 2024 has 21 weekdays: 84 planned hours; no absences yet.
    CalculaAdicionalNoturnoJornada("10", "2024", "3", r);
    EXPECT_EQ(r, "114,29;228,58");
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasPrevistasMes("10", "2024", "3"), 84);

    Executa(kFaltas);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasFaltasMes("10", "2024", "3"), 4);
    // Attendance round2(80/84) = 0,95; round2(95 x 8/7) = 108,57 at 20 % of 10,00.
    CalculaAdicionalNoturnoJornada("10", "2024", "3", r);
    EXPECT_EQ(r, "108,57;217,14");
    // December 2024 takes the wage of 01/12 (12,00) and has no absences.
    CalculaAdicionalNoturnoJornada("10", "2024", "12", r);
    EXPECT_EQ(r, "114,29;274,3");

    CalculaAdicionalNoturnoJornada("11", "2024", "3", r);
    EXPECT_EQ(r, "0;0");
    EXPECT_THROW(CalculaAdicionalNoturnoJornada("10", "2024", "13", r), Exception);
}

TEST_F(JornadaBanco, AdicionalNoturnoDoPeriodo)
{
    Executa(kJornadaNoturna + kFaltas);
    const TDateTime inicio = EncodeDate(2024, 3, 1), fim = EncodeDate(2024, 3, 11);
    // Planned: the six weekdays before 11/03; absences: 01/03 to 11/03 both included.
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasPrevistasPeriodo("10", fim, inicio), 24);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasFaltasPeriodo("10", fim, inicio), 4);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasFaltasPeriodo("10", EncodeDate(2024, 3, 4), inicio), 4);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasFaltasPeriodo("10", EncodeDate(2024, 3, 3), inicio), 0);
    // base round2(100 x 10/30) = 33,33; attendance round2(20/24) = 0,83;
    // round2(round2(33,33 x 0,83) x 8/7) = 31,61; value at the wage of 01/03.
    QString r;
    CalculaAdicionalNoturnoJornadaPeriodo("10", r, fim, inicio);
    EXPECT_EQ(r, "31,61;63,22");
    CalculaAdicionalNoturnoJornadaPeriodo("11", r, fim, inicio);
    EXPECT_EQ(r, "0;0");
}

// An evening carer: weekdays 14:00-18:00 and 19:00-23:30 (1,5 night hours),
// Saturday 18:30-23:30 (22:30-23:30), Sunday 23:00-07:00 (cut at 05:00: 6): 14,5 a
// week, 72,5 a month. May 2024 plans 23 weekdays, 4 Saturdays and 4 Sundays:
// 62,5. Absences on Sunday 05/05, Wednesday 15/05 and Monday 20/05.
TEST_F(JornadaBanco, CuidadoraNoturnaComRescisaoNoMeioDoMes)
{
    QStringList sql;
    for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
        sql << QString("insert into JORNADA values (10, '%1', '14:00', '18:00', '19:00', '23:30')").arg(dia);
    sql << "insert into JORNADA values (10, 'Sábado', '18:30', '23:30', '', '')"
        << "insert into JORNADA values (10, 'Domingo', '23:00', '07:00', '', '')"
        << "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA) values (10, '05.05.2024', 'N')"
        << "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA) values (10, '15.05.2024', 'S')"
        << "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA) values (10, '20.05.2024', 'N')";
    Executa(sql);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornada("10"), 72.5);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasPrevistasMes("10", "2024", "5"), 62.5);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasFaltasMes("10", "2024", "5"), 9);
    // round2(53,5 / 62,5) = 0,86; round2(round2(72,5 x 0,86) x 8/7) = round2(62,35 x 8/7).
    QString r;
    CalculaAdicionalNoturnoJornada("10", "2024", "5", r);
    EXPECT_EQ(r, "71,26;142,52");

    // Termination on 15/05: 14 days, the dates before it plan 29 hours; the absences
    // count up to the termination day included (7,5).
    const TDateTime inicio = EncodeDate(2024, 5, 1), fim = EncodeDate(2024, 5, 15);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasPrevistasPeriodo("10", fim, inicio), 29);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasFaltasPeriodo("10", fim, inicio), 7.5);
    // base round2(72,5 x 14/30) = 33,83; attendance round2(21,5/29) = 0,74;
    // round2(round2(33,83 x 0,74) x 8/7) = round2(25,03 x 8/7) = 28,61.
    CalculaAdicionalNoturnoJornadaPeriodo("10", r, fim, inicio);
    EXPECT_EQ(r, "28,61;57,22");
}

// A 12x36 shift 19:00-07:00 (7 night hours up to 05:00) at 10,00 an hour. Without
// a card, one shift every other day less the unjustified whole-day absences; with a
// saved card, the shifts it shows worked.
TEST_F(JornadaBanco, AdicionalNoturnoDaEscala12x36)
{
    Executa({"insert into JORNADA values (10, 'Domingo', '19:00', '07:00', '00:00', '00:00')"});
    double horas = -1;
    EXPECT_FALSE(CalculaHorasNoturnasMes1236("11", 2024, 3, horas));
    EXPECT_DOUBLE_EQ(horas, -1);
    ASSERT_TRUE(CalculaHorasNoturnasMes1236("10", 2024, 3, horas));
    EXPECT_DOUBLE_EQ(horas, 16 * 7);
    QString r;
    CalculaAdicionalNoturnoJornada("10", "2024", "3", r);
    EXPECT_EQ(r, "128;256");
    // Up to the day before a termination on 15/03: 14 days, 7 shifts.
    CalculaAdicionalNoturnoJornadaPeriodo("10", r, EncodeDate(2024, 3, 15), EncodeDate(2024, 3, 1));
    EXPECT_EQ(r, "56;112");

    // A lost paid rest and a justified absence miss no shift; a lateness row neither.
    Executa({"insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values "
             "(10, '05.03.2024', 'N', 'N', 0)",
             "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values "
             "(10, '10.03.2024', 'N', 'S', 0)",
             "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values "
             "(10, '12.03.2024', 'S', 'N', 0)",
             "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS, QT_MINUTOS) values "
             "(10, '31.03.2024', 'N', 'N', 2, 120)"});
    CalculaAdicionalNoturnoJornada("10", "2024", "3", r);
    EXPECT_EQ(r, "120;240");

    // A saved card: the 1st worked as planned, the 3rd from 23:00 (6 night hours),
    // the 4th a rest day worked (doubled overtime, no premium).
    auto dia = [](int d, const char* ocorrencia, const char* ent, const char* sai, double realizadas) {
        return QString("insert into PONTO (MATRICULA, DATA, ANO, MES, OCORRENCIA, ENT_NOR_1, SAI_NOR_1, ENT_REG_1, "
                       "SAI_REG_1, HO_REALIZADAS_1) values (10, '%1.03.2024', 2024, 3, '%2', %3, %4, '%5', '%6', %7)")
            .arg(d)
            .arg(ocorrencia)
            .arg(*ocorrencia ? "null" : "'19:00'", *ocorrencia ? "null" : "'07:00'")
            .arg(ent, sai)
            .arg(realizadas);
    };
    Executa({dia(1, "", "", "", 12), dia(2, "Folga", "", "", 0), dia(3, "", "23:00", "07:00", 8),
             dia(4, "Folga", "19:00", "07:00", 12)});
    ASSERT_TRUE(CalculaHorasNoturnasMes1236("10", 2024, 3, horas));
    EXPECT_DOUBLE_EQ(horas, 13);
    CalculaAdicionalNoturnoJornada("10", "2024", "3", r);
    EXPECT_EQ(r, "14,86;29,72");
    // An absence registered after the card was saved: the 3rd was not worked.
    Executa({"insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values "
             "(10, '03.03.2024', 'N', 'N', 0)"});
    CalculaAdicionalNoturnoJornada("10", "2024", "3", r);
    EXPECT_EQ(r, "8;16");
    // The card's dates decide the termination too: from the 2nd, only the 3rd's row
    // (now an absence) and the 4th fall before the 5th.
    CalculaAdicionalNoturnoJornadaPeriodo("10", r, EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 2));
    EXPECT_EQ(r, "0;0");

    // A day shift has no night premium; the weekly schedule's routine is left alone.
    Executa({"update JORNADA set ENT_1 = '07:00', SAI_1 = '19:00' where MATRICULA = 10", "delete from PONTO"});
    CalculaAdicionalNoturnoJornada("10", "2024", "3", r);
    EXPECT_EQ(r, "0;0");
}
