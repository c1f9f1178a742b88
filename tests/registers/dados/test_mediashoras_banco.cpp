#include "bancoregistros.h"
#include "platform/excecao.h"
#include "registers/dados/mediashoras_banco.h"

namespace {

QString HE(const char* data, const char* periodo, double pcAdicional, double pcNoturno, double qt,
           const char* oj394 = "'0'", double reflexo = 1, int matricula = 10)
{
    const QDate d = QDate::fromString(data, "dd.MM.yyyy");
    return QString("insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, "
                   "QT_HORAS, VR_REFLEXO_DSR, OJ394) values (%1, '%2', '%3', %4, %5, %6, %7, %8, %9, %10)")
        .arg(matricula)
        .arg(data, periodo)
        .arg(d.year())
        .arg(d.month())
        .arg(pcAdicional)
        .arg(pcNoturno)
        .arg(qt)
        .arg(reflexo)
        .arg(oj394);
}

// From 01/02/2023 to 30/06/2023. The flag of the February row still suppresses
// its reflex, that of March 2023 no longer does.
const QStringList kHorasExtras = {
    HE("31.01.2023", "D", 50, 0, 40),                  // before the period
    HE("01.02.2023", "D", 50, 0, 2, "'1'"),
    HE("15.03.2023", "D", 50, 0, 2, "'1'"),
    HE("16.03.2023", "N", 50, 20, 1, "null"),
    HE("17.03.2023", "D", 50, 0, 8, "'0'", 0),         // month without rest reflex
    HE("30.06.2023", "D", 50, 0, 2),
    HE("01.07.2023", "D", 50, 0, 40),                  // after the period
    HE("15.03.2023", "D", 50, 0, 40, "'0'", 1, 11),    // the neighbour's
};

} // namespace

using MediasBanco = BancoRegistros;

// Reference June 2023, wage 10,00, divisor 2: day 3 hours worth 45,00 and night
// half an hour at 70 % worth 8,50. The grouped average counts Sundays and fixed
// national holidays (4 and 0 of 30 days); the day/night one also São João of the
// employer's municipality (4 and 1).
TEST_F(MediasBanco, HorasExtrasDoPeriodo)
{
    Executa(kHorasExtras);
    TRegArrayMediaHorasExtras g;
    CalculaMediaHorasExtras("10", "01/02/2023", "30/06/2023", g, "15/06/2023", 10, "2");
    ASSERT_EQ(g.Quantidade(), 2);
    EXPECT_EQ(g.Periodo[0], "D");
    EXPECT_DOUBLE_EQ(g.Percentual[0], 50);
    EXPECT_DOUBLE_EQ(g.QtHoras[0], 3);
    EXPECT_DOUBLE_EQ(g.VrHoras[0], 45);
    EXPECT_DOUBLE_EQ(g.VrDSR[0], 4.62);   // 4 x 30 / 26
    EXPECT_EQ(g.Periodo[1], "N");
    EXPECT_DOUBLE_EQ(g.Percentual[1], 70);
    EXPECT_DOUBLE_EQ(g.QtHoras[1], 0.5);
    EXPECT_DOUBLE_EQ(g.VrHoras[1], 8.5);
    EXPECT_DOUBLE_EQ(g.VrDSR[1], 1.31);

    TRegMediaHorasExtras r;
    r.QtHorasDiurnas = 99;
    CalculaMediaHorasExtrasDiurnasNoturnas("10", "01/02/2023", "30/06/2023", r, "15/06/2023", 10, "2");
    EXPECT_DOUBLE_EQ(r.QtHorasDiurnas, 3);
    EXPECT_DOUBLE_EQ(r.VrHorasDiurnas, 45);
    EXPECT_DOUBLE_EQ(r.VrDSRDiurnas, 6);   // 5 x 30 / 25
    EXPECT_DOUBLE_EQ(r.QtHorasNoturnas, 0.5);
    EXPECT_DOUBLE_EQ(r.VrHorasNoturnas, 8.5);
    EXPECT_DOUBLE_EQ(r.VrDSRNoturnas, 1.7);
}

// Without a wage the end date's month decides: the wage of 01/12/2024 (12,00) and
// December's Sundays and Christmas (5 and 1 of 31 days).
TEST_F(MediasBanco, SemSalarioHoraValeOMesDoFim)
{
    Executa({HE("10.05.2024", "D", 50, 0, 2),
             "insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, PC_NOTURNO, QT_HORAS_NOTURNAS, VR_REFLEXO_DSR) "
             "values (10, 2024, 5, 20, 5, 1)"});
    TRegArrayMediaHorasExtras g;
    CalculaMediaHorasExtras("10", "01/01/2024", "20/12/2024", g, "", 0, "1");
    ASSERT_EQ(g.Quantidade(), 1);
    EXPECT_DOUBLE_EQ(g.VrHoras[0], 36);
    EXPECT_DOUBLE_EQ(g.VrDSR[0], 8.64);   // 6 x 36 / 25

    TRegMediaHorasExtras r;
    CalculaMediaHorasExtrasDiurnasNoturnas("10", "01/01/2024", "20/12/2024", r, "", 0, "1");
    EXPECT_DOUBLE_EQ(r.VrHorasDiurnas, 36);
    EXPECT_DOUBLE_EQ(r.VrDSRDiurnas, 8.64);

    TRegMediaAdicionalNoturno a;
    CalculaMediaAdicionalNoturno("10", "01/01/2024", "20/12/2024", a, "", 0, "1");
    EXPECT_DOUBLE_EQ(a.QtHoras, 5);
    EXPECT_DOUBLE_EQ(a.VrAdicional, 12);   // 12,00 x 5 x 20 %
    EXPECT_DOUBLE_EQ(a.VrDSR, 2.88);
}

// The 13th salary's averages from January to November at 6,42 an hour: 24 hours
// over 11 months, 21,01. From 2024 November has 20/11 as a national holiday besides
// 02/11 and 15/11 (4 Sundays): 21,01 x 7 / 23; in 2023 21,01 x 6 / 24. The
// employer's municipality does not keep 20/11 itself.
TEST_F(MediasBanco, ReflexoDeNovembroComOVinteDeNovembro)
{
    struct Caso {
        int ano;
        double reflexo;
    } casos[] = {{2024, 6.39}, {2023, 5.25}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        const QString a = QString::number(c.ano);
        Executa({"delete from HORA_EXTRA", HE(qPrintable("12.03." + a), "D", 50, 0, 10),
                 HE(qPrintable("14.08." + a), "D", 50, 0, 6), HE(qPrintable("13.11." + a), "D", 50, 0, 8)});
        const QString inicio = "01/01/" + a, fim = "30/11/" + a;
        TRegArrayMediaHorasExtras g;
        CalculaMediaHorasExtras("10", inicio, fim, g, fim, 6.42, "11");
        ASSERT_EQ(g.Quantidade(), 1);
        EXPECT_DOUBLE_EQ(g.VrHoras[0], 21.01);
        EXPECT_DOUBLE_EQ(g.VrDSR[0], c.reflexo);
        TRegMediaHorasExtras r;
        CalculaMediaHorasExtrasDiurnasNoturnas("10", inicio, fim, r, fim, 6.42, "11");
        EXPECT_DOUBLE_EQ(r.VrHorasDiurnas, 21.01);
        EXPECT_DOUBLE_EQ(r.VrDSRDiurnas, c.reflexo);
    }
}

// Month by month from the start date's day: 15/03 to 10/12 reads March to
// November.
TEST_F(MediasBanco, AdicionalNoturnoPorMes)
{
    QStringList linhas;
    const struct { int matricula, ano, mes; double qt; const char* oj394; double reflexo; } meses[] = {
        {10, 2023, 2, 100, "'0'", 1}, {10, 2023, 3, 10, "'0'", 1}, {10, 2023, 4, 6, "'0'", 0},
        {10, 2023, 11, 5, "'1'", 1},  {10, 2023, 12, 100, "'0'", 1}, {11, 2023, 5, 100, "'0'", 1},
    };
    for (const auto& m : meses)
        linhas << QString("insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, PC_NOTURNO, QT_HORAS_NOTURNAS, "
                          "VR_REFLEXO_DSR, OJ394) values (%1, %2, %3, 20, %4, %5, %6)")
                      .arg(m.matricula)
                      .arg(m.ano)
                      .arg(m.mes)
                      .arg(m.qt)
                      .arg(m.reflexo)
                      .arg(m.oj394);
    Executa(linhas);
    TRegMediaAdicionalNoturno a;
    CalculaMediaAdicionalNoturno("10", "15/03/2023", "10/12/2023", a, "15/06/2023", 10, "3");
    // 15 hours / 3 = 5 hours, 10,00 x 5 x 20 % = 10,00; the flag after February 2023
    // counts as "0", so the whole value carries the June reflex 5 / 25.
    EXPECT_DOUBLE_EQ(a.QtHoras, 5);
    EXPECT_DOUBLE_EQ(a.VrAdicional, 10);
    EXPECT_DOUBLE_EQ(a.VrDSR, 2);
}

TEST_F(MediasBanco, SemLinhasOuDivisorInvalido)
{
    TRegArrayMediaHorasExtras g;
    TRegMediaHorasExtras r;
    TRegMediaAdicionalNoturno a;
    // Nothing to divide: zero records, whatever the divisor's value.
    CalculaMediaHorasExtras("10", "01/01/2024", "31/12/2024", g, "", 0, "0");
    EXPECT_EQ(g.Quantidade(), 0);
    CalculaMediaHorasExtrasDiurnasNoturnas("10", "01/01/2024", "31/12/2024", r, "", 0, "0");
    EXPECT_DOUBLE_EQ(r.VrHorasDiurnas, 0);
    CalculaMediaAdicionalNoturno("10", "01/01/2024", "31/12/2024", a, "", 0, "0");
    EXPECT_DOUBLE_EQ(a.VrAdicional, 0);

    Executa({HE("10.05.2024", "D", 50, 0, 2)});
    EXPECT_THROW(CalculaMediaHorasExtras("10", "01/01/2024", "31/12/2024", g, "", 0, "0"), Exception);
    EXPECT_THROW(CalculaMediaHorasExtrasDiurnasNoturnas("10", "01/01/2024", "31/12/2024", r, "", 0, "-1"), Exception);
    EXPECT_THROW(CalculaMediaHorasExtras("10", "01/01/2024", "31/12/2024", g, "", 0, "doze"), Exception);
    EXPECT_THROW(CalculaMediaHorasExtras("10", "01/01/2024", "31/13/2024", g, "", 0, "12"), Exception);
    // A wage passed needs a reference date.
    EXPECT_THROW(CalculaMediaHorasExtras("10", "01/01/2024", "31/12/2024", g, "", 10, "12"), Exception);
    CalculaMediaHorasExtras("10", "01/01/2024", "31/12/2024", g, "", 0, "2,5");
    ASSERT_EQ(g.Quantidade(), 1);
    EXPECT_DOUBLE_EQ(g.QtHoras[0], 0.8);
}

namespace {
QString Item(int parcela, int ano, int item, const char* rubrica, double valor, double quantidade, int matricula = 10)
{
    return QString("insert into CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, ID_ITEM, MES, ID_RUBRICA, "
                   "VR_RUBRICA, QUANTIDADE) values (%1, %2, %3, %4, 12, '%5', %6, %7)")
        .arg(matricula)
        .arg(parcela)
        .arg(ano)
        .arg(item)
        .arg(rubrica)
        .arg(valor)
        .arg(quantidade);
}
} // namespace

// 2024 averaged over 12 months at the wage of 01/12/2024 (12,00), December's
// rest reflex 6 / 25: day 2 hours 36,00 + 8,64, night 1 hour 20,40 + 4,90, night
// premium 2 hours 4,80 + 1,15; less the second instalment's items.
TEST_F(MediasBanco, DiferencaDasMediasDoDecimo)
{
    Executa({
        HE("10.03.2024", "D", 50, 0, 24),
        HE("11.03.2024", "N", 50, 20, 12),
        "insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, PC_NOTURNO, QT_HORAS_NOTURNAS, VR_REFLEXO_DSR) "
        "values (10, 2024, 3, 20, 24, 1)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (10, 1, 2024, 11)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (10, 2, 2024, 12)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (10, 2, 2023, 12)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (11, 2, 2024, 12)",
        Item(2, 2024, 1, "1.001", 2640, 30),
        Item(2, 2024, 2, "1.013", 30, 2),
        Item(2, 2024, 3, "1.013", 10, 0.5),   // two lines of one item are summed
        Item(2, 2024, 4, "1.014", 8.64, 0),
        Item(2, 2024, 5, "1.015", 10, 0.5),
        Item(2, 2024, 6, "1.017", 5, 2),
        Item(1, 2024, 1, "1.016", 4.9, 0),     // first instalment: not read
        Item(2, 2023, 1, "1.018", 1.15, 0),    // another year
        Item(2, 2024, 1, "1.018", 1.15, 0, 11),
    });
    TRegMediasDecimo r;
    CalculaDiferencaMediasDecimo("10", "12", "2024", r, "", 0, "12");
    EXPECT_DOUBLE_EQ(r.QtHorasDiurnas, -0.5);   // paid in excess: negative
    EXPECT_DOUBLE_EQ(r.VrHorasDiurnas, -4);
    EXPECT_DOUBLE_EQ(r.VrDSRDiurnas, 0);
    EXPECT_DOUBLE_EQ(r.QtHorasNoturnas, 0.5);
    EXPECT_DOUBLE_EQ(r.VrHorasNoturnas, 10.4);
    EXPECT_DOUBLE_EQ(r.VrDSRNoturnas, 4.9);
    EXPECT_DOUBLE_EQ(r.QtHoras, 0);
    EXPECT_DOUBLE_EQ(r.VrAdicional, -0.2);
    EXPECT_DOUBLE_EQ(r.VrDSR, 1.15);

    // Admitted after the year, or too late in it to earn an avo: nothing.
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, CARGA_HORARIA_SEMANAL) "
             "values (12, 'Carla', 1, 1, '20.12.2024', 44)",
             "insert into ALTERACAO_SALARIAL values (12, '20.12.2024', 2024, 12, 2200)",
             HE("23.12.2024", "D", 50, 0, 24, "'0'", 1, 12)});
    CalculaDiferencaMediasDecimo("10", "12", "2022", r, "", 0, "12");
    EXPECT_DOUBLE_EQ(r.VrHorasDiurnas, 0);
    r.VrHorasDiurnas = 99;
    CalculaDiferencaMediasDecimo("12", "12", "2024", r, "", 0, "12");
    EXPECT_DOUBLE_EQ(r.VrHorasDiurnas, 0);
    EXPECT_DOUBLE_EQ(r.QtHorasDiurnas, 0);
    EXPECT_THROW(CalculaDiferencaMediasDecimo("10", "12", "2024", r, "", 0, "x"), Exception);
}

namespace {
// A year of overtime of 2024: every month 3 day hours at 50 % (on the 10th) and
// 1,5 night hours at 50 % + 20 % (on the 12th); January to June 4 Sunday hours at
// 100 % (on the 7th); January to July half a night hour at 100 % + 20 % (on the
// 14th). May also has a day whose month paid no rest reflex.
QStringList AnoDeHorasExtras()
{
    QStringList sql = {HE("31.12.2023", "D", 50, 0, 40), HE("01.01.2025", "N", 50, 20, 40),
                       HE("20.05.2024", "D", 50, 0, 10, "'0'", 0)};
    for (int mes = 1; mes <= 12; ++mes) {
        const auto dia = [&](int d) { return QDate(2024, mes, d).toString("dd.MM.yyyy").toLatin1(); };
        sql << HE(dia(10), "D", 50, 0, 3) << HE(dia(12), "N", 50, 20, 1.5);
        if (mes <= 6) sql << HE(dia(7), "D", 100, 0, 4);
        if (mes <= 7) sql << HE(dia(14), "N", 100, 20, 0.5);
    }
    return sql;
}
} // namespace

// Averaged over 12 months at the wage of 01/12/2024 (12,00); December has 5
// Sundays and Christmas in 31 days (reflex 6 / 25).
TEST_F(MediasBanco, AnoInteiroDeHorasExtras)
{
    Executa(AnoDeHorasExtras());
    TRegArrayMediaHorasExtras g;
    CalculaMediaHorasExtras("10", "01/01/2024", "31/12/2024", g, "", 0, "12");
    ASSERT_EQ(g.Quantidade(), 4);
    struct Grupo { const char* periodo; double pc, qt, vr, dsr; };
    const Grupo esperados[] = {
        {"D", 50, 3, 54, 12.96},            // 3 x 1,5 x 12; 6 x 54 / 25
        {"N", 70, 1.5, 30.6, 7.34},         // 1,5 x 1,7 x 12; 7,344
        {"D", 100, 2, 48, 11.52},           // 24 / 12 x 2 x 12
        {"N", 120, 3.5 / 12, 7.7, 1.85},    // 3,5 / 12 x 2,2 x 12; 1,848
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.Periodo[i], esperados[i].periodo) << i;
        EXPECT_DOUBLE_EQ(g.Percentual[i], esperados[i].pc) << i;
        EXPECT_NEAR(g.QtHoras[i], esperados[i].qt, 1e-9) << i;
        EXPECT_DOUBLE_EQ(g.VrHoras[i], esperados[i].vr) << i;
        EXPECT_DOUBLE_EQ(g.VrDSR[i], esperados[i].dsr) << i;
    }

    TRegMediaHorasExtras r;
    CalculaMediaHorasExtrasDiurnasNoturnas("10", "01/01/2024", "31/12/2024", r, "", 0, "12");
    EXPECT_DOUBLE_EQ(r.QtHorasDiurnas, 5);
    EXPECT_DOUBLE_EQ(r.VrHorasDiurnas, 102);
    EXPECT_DOUBLE_EQ(r.VrDSRDiurnas, 24.48);
    EXPECT_DOUBLE_EQ(r.QtHorasNoturnas, 1.79);   // 1,7916...
    EXPECT_DOUBLE_EQ(r.VrHorasNoturnas, 38.3);
    EXPECT_DOUBLE_EQ(r.VrDSRNoturnas, 9.19);     // 7,344 + 1,848
}

// Termination on 14/08/2024 averaged over 8 months at the wage of 01/08 (10,00);
// August has 4 Sundays and no holiday in 31 days (reflex 4 / 27). Rows after the
// termination date stay out.
TEST_F(MediasBanco, HorasExtrasAteRescisaoNoMeioDoMes)
{
    Executa(AnoDeHorasExtras());
    TRegMediaHorasExtras r;
    CalculaMediaHorasExtrasDiurnasNoturnas("10", "01/01/2024", "14/08/2024", r, "", 0, "8");
    // Day: 24 / 8 x 1,5 x 10 = 45,00 and 24 / 8 x 2 x 10 = 60,00; reflex 15,5555...
    EXPECT_DOUBLE_EQ(r.QtHorasDiurnas, 6);
    EXPECT_DOUBLE_EQ(r.VrHorasDiurnas, 105);
    EXPECT_DOUBLE_EQ(r.VrDSRDiurnas, 15.56);
    // Night: 12 / 8 x 1,7 x 10 = 25,50 and 3,5 / 8 x 2,2 x 10 = 9,625: 35,125 up to
    // 35,13; reflex 3,7777... + 1,4259... = 5,2037...
    EXPECT_DOUBLE_EQ(r.QtHorasNoturnas, 1.94);
    EXPECT_DOUBLE_EQ(r.VrHorasNoturnas, 35.13);
    EXPECT_DOUBLE_EQ(r.VrDSRNoturnas, 5.2);
}
