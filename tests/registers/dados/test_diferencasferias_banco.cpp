/*
 * Checks what is still owed on a vacation when the wage rises after it was paid. Helpers build
 * insert statements for the vacation rows and for the amounts already paid; a test loads them,
 * asks for the month in which the vacation ends, and compares the returned differences to the
 * cent. Each expected figure is the vacation valued again at the new wage, less the sum paid. Flag
 * "S" values days at a thirtieth of the wage, while "N" divides the wage by the real length of
 * each month touched. The fixture at the end adds overtime and night averages and sold days.
 */
#include "tests/registers/bancocalculos.h"
#include "bancoregistros.h"
#include "platform/excecao.h"
#include "registers/dados/diferencasferias_banco.h"

namespace {

// Day first, so that calls read in the same order as the dates in the inserted rows.
TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// The year is fixed at 2024. The key (matricula, mes, fracao) must match the one given to Pagas
// for the paid amounts to belong to this vacation.
QString Ferias(int matricula, int mes, int fracao, const char* iniAquis, const char* fimAquis, const char* ini,
               const char* fim, int concedidos, int convertidos, const char* abono, int processamento)
{
    // The four-string arg() fills %4 to %7 in one pass, and Qt reads %10 and %11 as two-digit
    // markers, so the order of the chained calls must follow the marker numbers.
    return QString("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
                   "DT_FIM_PERIODO_AQUISITIVO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, "
                   "IC_CALCULO_ABONO, IC_PROCESSAMENTO) values (%1, 2024, %2, %3, '%4', '%5', '%6', '%7', %8, %9, "
                   "'%10', %11)")
        .arg(matricula)
        .arg(mes)
        .arg(fracao)
        .arg(iniAquis, fimAquis, ini, fim)
        .arg(concedidos)
        .arg(convertidos)
        .arg(abono)
        .arg(processamento);
}

// Builds the payslip lines of one vacation, one per (rubric, amount) pair.
QStringList Pagas(int matricula, int mes, int fracao, const QList<std::pair<const char*, double>>& itens)
{
    QStringList l;
    // Numbering restarts at 1 on each call, so all the items of one vacation belong in a single
    // call; a second call with the same key would repeat the ID_ITEM values.
    int item = 0;
    // arg() writes a double with six significant digits by default, just enough for an amount such
    // as 1466.67.
    for (const auto& [rubrica, valor] : itens)
        l << QString("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, "
                     "VR_RUBRICA) values (%1, 2024, %2, %3, %4, '%5', %6)")
                 .arg(matricula)
                 .arg(mes)
                 .arg(fracao)
                 .arg(++item)
                 .arg(rubrica)
                 .arg(valor);
    return l;
}

// 20/03 to 08/04/2024 paid in March at 1500,00; 1650,00 from 01/04. Employee 9
// took it after the granting period ran out and was paid the doubled vacation
// too; 8 is a neighbour whose rows must not be read.
QStringList Reajuste()
{
    QStringList l;
    for (int m : {7, 8, 9})
        l << QString("insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (%1, '01.01.2024', "
                     "1500)")
                 .arg(m)
          << QString("insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (%1, '01.04.2024', "
                     "1650)")
                 .arg(m);
    // These vacations are stored under March, the month of payment, but run 12 days in March and 8
    // in April.
    l << Ferias(7, 3, 1, "01.02.2023", "31.01.2024", "20.03.2024", "08.04.2024", 20, 0, "NUL", 1)
      // Not processed (a virtual row): never valued again.
      << Ferias(7, 4, 1, "01.02.2023", "31.01.2024", "20.04.2024", "29.04.2024", 10, 0, "NUL", 2)
      << Ferias(8, 3, 1, "01.02.2023", "31.01.2024", "20.03.2024", "08.04.2024", 20, 0, "NUL", 1)
      << Ferias(9, 3, 1, "01.01.2022", "31.12.2022", "20.03.2024", "08.04.2024", 20, 0, "NUL", 1);
    // Paid at the old wage: 1500,00 / 30 x 20 = 1000,00 and a third of it, 333,33. Employee 9 has
    // the same pair again for the doubled part.
    l << Pagas(7, 3, 1, {{"1.002", 1000}, {"1.003", 333.33}})
      << Pagas(9, 3, 1, {{"1.002", 1000}, {"1.003", 333.33}, {"1.020", 1000}, {"1.021", 333.33}});
    return l;
}

} // namespace

TEST(DiferencasFeriasBanco, ReajusteDepoisDoPagamento)
{
    PreparaBancoCalculos(Reajuste(), {7, 8, 9});
    struct Caso {
        const char* matricula;
        const char* flag;
        double ferias, terco, dobra, tercoDobra;
    };
    // With "S", 1650,00 / 30 x 20 = 1100,00 less 1000,00 leaves 100,00, and its third 366,67 less
    // 333,33 leaves 33,34. With "N", March gives 1650,00 / 31 x 12 = 638,71 and April 1650,00 / 30
    // x 8 = 440,00; the third is 359,57 - 333,33 = 26,24.
    const Caso casos[] = {
        {"7", "S", 100.00, 33.34, 0, 0},
        {"7", "N", 78.71, 26.24, 0, 0},   // 638,71 + 440,00 - 1000,00
        {"9", "S", 100.00, 33.34, 100.00, 33.34},
    };
    for (const auto& c : casos) {
        TRegDiferencasFerias r;
        // A leftover value shows that the call clears fields for which this vacation has nothing,
        // here the sold days.
        r.VrDifAbono = 9;
        CalculaDiferencasFerias(c.matricula, "2024", "4", r, c.flag);
        EXPECT_DOUBLE_EQ(r.VrDifFerias, c.ferias) << c.matricula << c.flag;
        EXPECT_DOUBLE_EQ(r.VrDifTerco, c.terco) << c.matricula << c.flag;
        EXPECT_DOUBLE_EQ(r.VrDifDobra, c.dobra) << c.matricula << c.flag;
        EXPECT_DOUBLE_EQ(r.VrDifTercoDobra, c.tercoDobra) << c.matricula << c.flag;
        EXPECT_DOUBLE_EQ(r.VrDifAbono, 0);
        EXPECT_DOUBLE_EQ(r.VrDifTercoAbono, 0);
        // Ano and Mes name the month under which the vacation was paid, not the month asked for.
        EXPECT_EQ(r.Ano, 2024);
        EXPECT_EQ(r.Mes, 3);
        EXPECT_EQ(r.DtIniFerias, D(20, 3, 2024));
        EXPECT_EQ(r.DtFimFerias, D(8, 4, 2024));
    }
    // No processed vacation ends in March or May.
    for (const char* mes : {"3", "5"}) {
        TRegDiferencasFerias r;
        // Preset so that the zero expected below proves the record is reset even when no vacation
        // is found.
        r.Ano = 1;
        CalculaDiferencasFerias("7", "2024", mes, r, "S");
        EXPECT_EQ(r.Ano, 0) << mes;
        EXPECT_EQ(r.Mes, 0) << mes;
        EXPECT_DOUBLE_EQ(r.VrDifFerias, 0) << mes;
    }
    TRegDiferencasFerias r;
    // The month arrives as text: both a word and a number outside 1 to 12 must raise an exception.
    EXPECT_THROW(CalculaDiferencasFerias("7", "2024", "abril", r, "S"), Exception);
    EXPECT_THROW(CalculaDiferencasFerias("7", "2024", "13", r, "S"), Exception);
}

// 30 days from 31/01/2023 paid in January at 1500,00: 1 day of January, the whole
// of February and 1 day of March; 1650,00 from 01/03/2023, valued again in March.
TEST(DiferencasFeriasBanco, FeriasQuePassamPorUmMesInteiro)
{
    // Written out by hand because Ferias and Pagas fix the year at 2024 and Ferias has no columns
    // for the following month. The 29 days stored there are the 28 of February plus 1 of March.
    PreparaBancoCalculos(
        {"insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (7, '01.01.2023', 1500)",
         "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, SALARIO) values (7, '01.03.2023', 1650)",
         "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, "
         "DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, "
         "ANO_SEGUINTE, MES_SEGUINTE, IC_CALCULO_ABONO, IC_PROCESSAMENTO) values (7, 2023, 1, 1, '01.01.2022', "
         "'31.12.2022', '31.01.2023', '01.03.2023', 30, 0, 29, 2023, 3, 'NUL', 1)",
         "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
         "values (7, 2023, 1, 1, 1, '1.002', 1500)",
         "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
         "values (7, 2023, 1, 1, 2, '1.003', 500)"});
    // With "S" the month lengths do not matter: 1650,00 / 30 x 30 - 1500,00 = 150,00, and 550,00 -
    // 500,00 = 50,00 for the third. With "N" the third is 585,49 - 500,00 = 85,49.
    struct Caso {
        const char* flag;
        double ferias, terco;
    };
    // "N": 1650/31 + 1650/28 x 28 + 1650/31 = 53,23 + 1650,00 + 53,23 = 1756,46.
    const Caso casos[] = {{"S", 150.00, 50.00}, {"N", 256.46, 85.49}};
    for (const auto& c : casos) {
        TRegDiferencasFerias r;
        CalculaDiferencasFerias("7", "2023", "3", r, c.flag);
        EXPECT_DOUBLE_EQ(r.VrDifFerias, c.ferias) << c.flag;
        EXPECT_DOUBLE_EQ(r.VrDifTerco, c.terco) << c.flag;
        EXPECT_EQ(r.Mes, 1);
    }
    // Valued once, in the month it ends.
    TRegDiferencasFerias r;
    // February lies wholly inside the vacation, yet yields nothing: overlapping the month asked
    // for is not enough. Mes at 0 tells "no vacation found" from a difference that happens to be
    // zero.
    CalculaDiferencasFerias("7", "2023", "2", r, "N");
    EXPECT_DOUBLE_EQ(r.VrDifFerias, 0);
    EXPECT_EQ(r.Mes, 0);
}

namespace {

// Employee 10 (hourly wage 10,00 until the raise to 2.640,00 on 01/12/2024) earned
// his vacation from 01/02/2023 to 31/01/2024 with 12 overtime hours at 50 % and
// 24 night hours at 20 % in February 2023 (no rest reflex yet): averages of 15,00
// and 4,00. He took 20/11 to 09/12/2024 and sold 10 days, paid in November at
// 2.200,00.
class DiferencasFeriasMedias : public BancoRegistros {
protected:
    void SetUp() override
    {
        // The override replaces the base setup, so it is called explicitly, before this fixture's
        // own rows go in.
        BancoRegistros::SetUp();
        QStringList l = {
            "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, QT_HORAS, "
            "VR_REFLEXO_DSR, OJ394) values (10, '10.02.2023', 'D', 2023, 2, 50, 0, 12, 1, '1')",
            // After the averaging months, and the neighbour's.
            "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, QT_HORAS, "
            "VR_REFLEXO_DSR, OJ394) values (10, '10.02.2024', 'D', 2024, 2, 50, 0, 120, 1, '0')",
            "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, QT_HORAS, "
            "VR_REFLEXO_DSR, OJ394) values (11, '15.03.2023', 'D', 2023, 3, 50, 0, 40, 1, '0')",
            "insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, PC_NOTURNO, QT_HORAS_NOTURNAS, VR_REFLEXO_DSR, "
            "OJ394) values (10, 2023, 2, 20, 24, 1, '1')",
            Ferias(10, 11, 1, "01.02.2023", "31.01.2024", "20.11.2024", "09.12.2024", 30, 10, "SB", 1),
        };
        // Paid at the old wage: 2.200,00 / 30 x 20 = 1466,67, plus averages of 15,00 and 4,00,
        // makes 1485,67, with a third of 495,22. The sold days are (2.200,00 + 19,00) / 30 x 10 =
        // 739,67, with a third of 246,56.
        l << Pagas(10, 11, 1,
                   {{"1.002", 1466.67}, {"1.013", 15}, {"1.017", 4}, {"1.003", 495.22}, {"1.005", 739.67},
                    {"1.022", 246.56}});
        Executa(l);
    }
};

} // namespace

TEST_F(DiferencasFeriasMedias, MediasDoPeriodoAquisitivo)
{
    TRegMediaHorasExtras h;
    // The end of the acquisition period is passed before its start. Twelve hours over 12 months
    // average 1 hour, worth 10,00 x 1,5 = 15,00; the wage is that of 20/11, before the raise.
    // Counting the 120 hours of February 2024 would make the average 11 hours.
    CalculaMediaHorasExtrasFerias("10", h, D(20, 11, 2024), D(31, 1, 2024), D(1, 2, 2023));
    EXPECT_DOUBLE_EQ(h.QtHorasDiurnas, 1);
    EXPECT_DOUBLE_EQ(h.VrHorasDiurnas, 15.00);
    EXPECT_DOUBLE_EQ(h.VrDSRDiurnas, 0);
    TRegMediaAdicionalNoturno a;
    // 24 hours over 12 months average 2, worth 2 x 10,00 x 20 % = 4,00.
    CalculaMediaAdicionalNoturnoFerias("10", a, D(20, 11, 2024), D(31, 1, 2024), D(1, 2, 2023));
    EXPECT_DOUBLE_EQ(a.QtHoras, 2);
    EXPECT_DOUBLE_EQ(a.VrAdicional, 4.00);
    // Missing acquisition dates earn no averages.
    a.VrAdicional = 9;
    CalculaMediaAdicionalNoturnoFerias("10", a, D(20, 11, 2024), 0, 0);
    EXPECT_DOUBLE_EQ(a.VrAdicional, 0);
}

// Only the wage part is valued again: the averages stay at 19,00 despite the December raise.
TEST_F(DiferencasFeriasMedias, DiferencasComMediasEAbono)
{
    // 2.640,00 / 30 x 20 + 19,00 of averages = 1.779,00 against 1.485,67 paid; the
    // allowance 2.659,00 / 30 x 10 = 886,33 against 739,67. With "N": 968,00 +
    // 766,45 (9 days of December at 2.640,00 / 31) + 19,00.
    struct Caso {
        const char* flag;
        double ferias, terco;
    };
    // The flag changes the vacation and its third, but the sold days are valued in thirtieths
    // either way. Thirds with "S": 593,00 - 495,22 = 97,78 and 295,44 - 246,56 = 48,88.
    for (const Caso& c : {Caso{"S", 293.33, 97.78}, Caso{"N", 267.78, 89.26}}) {
        TRegDiferencasFerias r;
        CalculaDiferencasFerias("10", "2024", "12", r, c.flag);
        EXPECT_DOUBLE_EQ(r.VrDifFerias, c.ferias) << c.flag;
        EXPECT_DOUBLE_EQ(r.VrDifTerco, c.terco) << c.flag;
        EXPECT_DOUBLE_EQ(r.VrDifAbono, 146.66) << c.flag;
        EXPECT_DOUBLE_EQ(r.VrDifTercoAbono, 48.88) << c.flag;
        EXPECT_DOUBLE_EQ(r.VrDifDobra, 0) << c.flag;
        EXPECT_EQ(r.Mes, 11);
    }
}

// The benefit covers 214 days, all inside the acquisition period.
TEST_F(DiferencasFeriasMedias, PeriodoSemAvosNaoTemMedias)
{
    // More than 180 days of sickness benefit: the period earns no avos and the
    // vacation is valued without averages.
    Executa({"insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (10, '01.03.2023', '30.09.2023')"});
    TRegMediaHorasExtras h;
    h.VrHorasDiurnas = 9;
    CalculaMediaHorasExtrasFerias("10", h, D(20, 11, 2024), D(31, 1, 2024), D(1, 2, 2023));
    EXPECT_DOUBLE_EQ(h.VrHorasDiurnas, 0);
    TRegDiferencasFerias r;
    // The averages paid in November still count as paid, so the vacation difference falls by the
    // full 19,00 from the 293,33 of the test above, and the sold days by 19,00 / 30 x 10 = 6,33.
    CalculaDiferencasFerias("10", "2024", "12", r, "S");
    EXPECT_DOUBLE_EQ(r.VrDifFerias, 274.33);       // 1.760,00 - 1.485,67
    EXPECT_DOUBLE_EQ(r.VrDifTerco, 91.45);         // 586,67 - 495,22
    EXPECT_DOUBLE_EQ(r.VrDifAbono, 140.33);        // 880,00 - 739,67
    EXPECT_DOUBLE_EQ(r.VrDifTercoAbono, 46.77);    // 293,33 - 246,56
}
