#include "vidalaboral.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "payroll/processamento/linhascontracheque.h"
#include "vacation_termination/ferias/calculoferias.h"
#include <memory>

// Figures worked by hand with the shipped tables (INSS 12/2023: 7,5 % to 1.320,00,
// 9 % to 2.571,29, 12 % to 3.856,94; INSS 2024: 7,5 % to 1.412,00, 9 % to 2.666,68,
// 12 % to 4.000,03; employer 8 %; IRRF from 05/2023 with the simplified discount of
// 528,00, from 02/2024 of 564,80). Besides the shared fixture's employee 7, the
// cases add employees with their FGTS option at the admission, no dependants and
// no overtime:
// - 30 and 36 (36 with "Repõe INSS"): 1.500,00, admitted 01/07/2023;
// - 31 and 32: 3.000,00 and 4.000,00, admitted 20/12/2022;
// - 33 and 34: 1.000,00 admitted 01/02/2014 and 3.100,00 admitted 31/01/2014;
// - 35: 1.500,00 admitted 01/08/2017, no FGTS option, alimony of 200,00 a month
//   on vacations from 08/2017;
// - 37: 6.000,00, admitted 05/01/2025.

using namespace ferias;

namespace {

TDateTime Data(const char* texto) { return StrToDate(QString::fromLatin1(texto)); }

// ---------------------------------------------------------------- dates and modes

TEST(DatasFerias, FimPeriodoAquisitivo)
{
    struct Caso {
        const char* inicio;
        const char* fim;
    } casos[] = {
        {"29/02/2020", "27/02/2021"},   // 28/02/2021 (the day clipped) less one day
        {"01/03/2020", "28/02/2021"},
        {"01/03/2023", "29/02/2024"},
        {"15/03/2023", "14/03/2024"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DateToStr(CalculaFimPeriodoAquisitivo(Data(c.inicio))), QString::fromLatin1(c.fim)) << c.inicio;
}

TEST(DatasFerias, DiasAbonoEFimDasFerias)
{
    struct Caso {
        int dias;
        bool abono;
        int diasAbono;
        const char* inicio;
        const char* fim;
    } casos[] = {
        {30, true, 10, "15/03/2024", "03/04/2024"},   // 20 days of rest
        {20, true, 7, "15/03/2024", "27/03/2024"},
        {15, true, 5, "15/03/2024", "24/03/2024"},
        {2, true, 1, "15/03/2024", "15/03/2024"},     // one day of rest
        {1, true, 1, "15/03/2024", "15/03/2024"},     // none: ends on the start
        {30, false, 0, "15/03/2024", "13/04/2024"},
        {0, true, 0, "15/03/2024", "15/03/2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dias);
        const int abono = CalculaDiasAbono(c.dias, c.abono);
        EXPECT_EQ(abono, c.diasAbono);
        EXPECT_EQ(DateToStr(CalculaDataFimFerias(Data(c.inicio), c.dias, abono)), QString::fromLatin1(c.fim));
    }
}

TEST(DatasFerias, ModoAbono)
{
    struct Caso {
        bool abono;
        const char* esocial;
        const char* inicio;
        bool salarioFerias, salarioBase;
        const char* modo;
    } casos[] = {
        // eSocial observed: the start decides, the radio buttons do not.
        {true, "S", "30/09/2015", false, false, "DE"},
        {true, "S", "01/10/2015", false, false, "ES"},
        {true, "S", "01/10/2015", false, true, "ES"},
        // Not observed: the base the user chose, by calendar days without one.
        {true, "N", "01/07/2024", false, false, "DE"},
        {true, "N", "01/07/2024", true, false, "SB"},
        {true, "N", "01/07/2024", false, true, "SBT"},
        // Box unticked.
        {false, "S", "01/07/2024", false, false, "NUL"},
        {false, "N", "01/07/2024", true, false, "NUL"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ModoAbono(c.abono, QString::fromLatin1(c.esocial), Data(c.inicio), c.salarioFerias, c.salarioBase),
                  QString::fromLatin1(c.modo))
            << c.esocial << " " << c.inicio;
}

TEST(DatasFerias, DiasPorMesEValorPorDiasCalendario)
{
    int inicio = 0, fim = 0;
    // 30 days with 10 sold from 15/03: 17 in March and 13 after it.
    ApuraDiasPorMes(Data("15/03/2024"), Data("13/04/2024"), inicio, fim);
    EXPECT_EQ(inicio, 17);
    EXPECT_EQ(fim, 13);
    // Two month boundaries: all later days go into the second count.
    ApuraDiasPorMes(Data("31/01/2015"), Data("01/03/2015"), inicio, fim);
    EXPECT_EQ(inicio, 1);
    EXPECT_EQ(fim, 29);
    ApuraDiasPorMes(Data("01/07/2024"), Data("30/07/2024"), inicio, fim);
    EXPECT_EQ(inicio, 30);
    EXPECT_EQ(fim, 0);

    // Each month the stretch touches pays its own days: 100,00 + 3.100,00 + 100,00,
    // not February left unpaid.
    EXPECT_DOUBLE_EQ(ValorDiasCalendario(3100, Data("31/01/2015"), Data("01/03/2015")), 3300.00);
    // 1.000,00 x 28 / 28 + 1.000,00 / 31 x 2.
    EXPECT_DOUBLE_EQ(ValorDiasCalendario(1000, Data("01/02/2015"), Data("02/03/2015")), 1064.52);
}

// ---------------------------------------------------------------- calculation

class CalculoFerias : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        Executa({
            Empregado(30, "Alice", "01.07.2023", 1500),
            Empregado(31, "Bruna", "20.12.2022", 3000),
            Empregado(32, "Carla", "20.12.2022", 4000),
            Empregado(33, "Dalva", "01.02.2014", 1000),
            Empregado(34, "Elisa", "31.01.2014", 3100),
            Empregado(35, "Fátima", "01.08.2017", 1500, false),
            Empregado(36, "Gilda", "01.07.2023", 1500),
            Empregado(37, "Helga", "05.01.2025", 6000),
            "insert into PARAMETRO_EMPREGADO (MATRICULA, IC_REPOSICAO_INSS_FERIAS) values (36, 'S')",
            "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, "
            "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
            "(35, 1, 'Lucas', 0, 'VF', 200, 2017, 8, 'Registrada', '01.08.2017', 'S', 'S', 'S')",
        });
        linhas = std::make_unique<TLinhasContracheque>(*dac, 900);
        linhas->Cria();
        calculo = std::make_unique<TCalculoFerias>(*dac, *linhas);
    }

    static QString Empregado(int matricula, const char* nome, const char* admissao, double salario,
                             bool fgts = true)
    {
        return QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                              "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) "
                              "values (%1, '%2', 1, 1, '%3', %4, %5, 44, 'A')")
            .arg(matricula)
            .arg(QString::fromUtf8(nome), QString::fromLatin1(admissao),
                 fgts ? u'\'' + QString::fromLatin1(admissao) + u'\'' : QStringLiteral("null"))
            .arg(salario);
    }

    // A list row as the window copies it, then the calculation.
    TCalculoFerias& Calcula(int matricula, const char* inicioPeriodo, const char* inicioFerias, int dias,
                            const QString& modo = kAbonoNulo, bool dobra = false, bool igualar = false)
    {
        TCalculoFerias& c = *calculo;
        c.LimpaVariaveis();
        c.prvMatricula = QString::number(matricula);
        c.prvDtIniPeriodo = Data(inicioPeriodo);
        c.prvDtFimPeriodo = CalculaFimPeriodoAquisitivo(c.prvDtIniPeriodo);
        c.prvDtIniFerias = Data(inicioFerias);
        c.prvDiasFracionados = dias;
        c.prvPagarAbono = modo;
        c.prvDobraFerias = dobra ? QStringLiteral("S") : QStringLiteral("N");
        c.prvIgualarAliquotas = igualar;
        c.Calcula();
        return c;
    }

    static void ObservarESocial(const char* valor)
    {
        GravaIni(ArquivoUxPreferences, "Operacional", "Observar eSocial", QString::fromLatin1(valor));
    }

    std::unique_ptr<TLinhasContracheque> linhas;
    std::unique_ptr<TCalculoFerias> calculo;
};

} // namespace

// 1.500,00 for 30 days of July 2024: one month, no following-month part. The
// doubling adds the pay and its third to the credits and the taxable income; "Repõe
// INSS" gives the employee INSS back as a credit that is taxable too.
TEST_F(CalculoFerias, TrintaDiasNoMesComDobraEReposicao)
{
    struct Caso {
        int matricula;
        bool dobra;
        double reposicao, creditos, baseIRRF, irrf, normal, liquido;
    } casos[] = {
        // Below the exempt limit.
        {30, false, 0, 2000.00, 1841.18, 0, 0, 1841.18},
        // Simplified: (4.000,00 - 564,80) x 15 % - 381,44; normal 3.841,18 x 22,5 % - 662,77.
        {30, true, 0, 4000.00, 3841.18, 133.84, 201.50, 3707.34},
        {36, false, 158.82, 2158.82, 2000.00, 0, 0, 2000.00},
        // (4.158,82 - 564,80) x 15 % - 381,44; normal 4.000,00 x 22,5 % - 662,77.
        {36, true, 158.82, 4158.82, 4000.00, 157.66, 237.23, 3842.34},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.matricula << (k.dobra ? " dobra" : ""));
        const TCalculoFerias& c = Calcula(k.matricula, "01/07/2023", "01/07/2024", 30, kAbonoNulo, k.dobra);
        EXPECT_EQ(DateToStr(c.prvDtFimFerias), QStringLiteral("30/07/2024"));
        EXPECT_EQ(c.prvDiasInicio, 30);
        EXPECT_EQ(c.prvDiasFim, 0);
        EXPECT_DOUBLE_EQ(c.prvSalarioFerias, 1500.00);
        EXPECT_DOUBLE_EQ(c.prvAdicionalFerias, 500.00);
        EXPECT_DOUBLE_EQ(c.prvAbonoPecuniario, 0);
        EXPECT_DOUBLE_EQ(c.prvVrDobraFerias, k.dobra ? 1500.00 : 0);
        EXPECT_DOUBLE_EQ(c.prvVrTercoDobraFerias, k.dobra ? 500.00 : 0);
        EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSS, 2000.00);
        EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSSMesSeguinte, 0);
        // 1.412,00 x 7,5 % + 588,00 x 9 %.
        EXPECT_DOUBLE_EQ(c.prvINSSFeriasEmpregado, 158.82);
        EXPECT_DOUBLE_EQ(c.prvINSSFeriasEmpregadoMesSeguinte, 0);
        EXPECT_DOUBLE_EQ(c.prvAliqINSSEmpregado, 9);
        EXPECT_DOUBLE_EQ(c.prvINSSFeriasEmpregador, 160.00);
        EXPECT_DOUBLE_EQ(c.prvValorGPS, 318.82);
        EXPECT_DOUBLE_EQ(c.prvReposicaoINSSFerias, k.reposicao);
        EXPECT_DOUBLE_EQ(c.prvTotalCreditos, k.creditos);
        EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRF, k.baseIRRF);
        EXPECT_DOUBLE_EQ(dac->CalculaImpostoRenda(k.baseIRRF, 0, "2024", "7", "Default"), k.normal);
        EXPECT_DOUBLE_EQ(c.prvImpostoRenda, k.irrf);
        EXPECT_DOUBLE_EQ(c.prvBaseCalculoFGTS, 2000.00);
        EXPECT_DOUBLE_EQ(c.prvAliqFGTS, 8);
        EXPECT_DOUBLE_EQ(c.prvVrFGTS, 160.00);
        EXPECT_DOUBLE_EQ(c.prvTotalDebitos, 158.82 + k.irrf);
        EXPECT_DOUBLE_EQ(c.prvValorLiquido, k.liquido);
        EXPECT_DOUBLE_EQ(c.prvVrSalarioFamilia, 0);
    }
}

// 3.000,00, 30 days with 10 sold under eSocial from 20/12/2023: 20 days of rest to
// 08/01/2024, 12 in December and 8 in January. The sold days stay out of the INSS
// and of every income-tax base; their third is taxable from 05/2022.
TEST_F(CalculoFerias, AbonoESocialAtravessandoOAno)
{
    const TCalculoFerias& c = Calcula(31, "20/12/2022", "20/12/2023", 30, kAbonoESocial);
    EXPECT_EQ(c.prvQtDiasAbono, 10);
    EXPECT_EQ(DateToStr(c.prvDtFimFerias), QStringLiteral("08/01/2024"));
    EXPECT_EQ(c.prvDiasInicio, 12);
    EXPECT_EQ(c.prvDiasFim, 8);
    EXPECT_EQ(c.prvAnoSeg, QStringLiteral("2024"));
    EXPECT_EQ(c.prvMesSeg, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(c.prvSalarioFerias, 2000.00);
    EXPECT_DOUBLE_EQ(c.prvAdicionalFerias, 666.67);
    EXPECT_DOUBLE_EQ(c.prvAbonoPecuniario, 1000.00);
    EXPECT_DOUBLE_EQ(c.prvAdicionalFeriasAbono, 333.33);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSS, 2666.67);
    // 8 of the 20 days, with all decimals.
    EXPECT_NEAR(c.prvBaseCalculoINSSMesSeguinte, 1066.668, 1e-9);
    // 12/2023: 1.320,00 x 7,5 % + 280,002 x 9 % = 124,20; 01/2024: 1.066,668 x 7,5 %.
    EXPECT_DOUBLE_EQ(c.prvINSSFeriasEmpregado, 204.20);
    EXPECT_DOUBLE_EQ(c.prvINSSFeriasEmpregadoMesSeguinte, 80.00);
    EXPECT_DOUBLE_EQ(c.prvAliqINSSEmpregado, 7.5);
    EXPECT_DOUBLE_EQ(c.prvINSSFeriasEmpregador, 213.33);   // 128,00 + 85,33
    EXPECT_DOUBLE_EQ(c.prvValorGPS, 417.53);
    EXPECT_DOUBLE_EQ(c.prvTotalCreditos, 4000.00);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRF, 2795.80);
    // Normal 2.795,80 x 7,5 % - 158,40 = 51,29; simplified on 3.000,00 (without the
    // sold days): 2.472,00 x 7,5 % - 158,40 = 27,00.
    EXPECT_DOUBLE_EQ(dac->CalculaImpostoRenda(2795.80, 0, "2023", "12", "Default"), 51.29);
    EXPECT_DOUBLE_EQ(c.prvImpostoRenda, 27.00);
    EXPECT_DOUBLE_EQ(c.prvVrFGTS, 213.33);
    EXPECT_DOUBLE_EQ(c.prvValorLiquido, 3768.80);
}

// The employee INSS of the following month takes January's table, or December's
// with "Usar as mesmas alíquotas"; the employer's always its month's 8 %.
TEST_F(CalculoFerias, INSSDoMesSeguinteComOuSemAsMesmasAliquotas)
{
    struct Caso {
        bool igualar;
        double seguinte;
    } casos[] = {
        // 2024: 105,90 + 1.254,68 x 9 % + 533,318 x 12 %.
        {false, 282.82},
        // 12/2023: 99,00 + 1.251,29 x 9 % + 628,708 x 12 %.
        {true, 287.06},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.igualar);
        const TCalculoFerias& c = Calcula(32, "20/12/2022", "20/12/2023", 30, kAbonoNulo, false, k.igualar);
        EXPECT_EQ(c.prvDiasInicio, 12);
        EXPECT_EQ(c.prvDiasFim, 18);
        EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSS, 5333.33);
        EXPECT_DOUBLE_EQ(c.prvINSSFeriasEmpregadoMesSeguinte, k.seguinte);
        EXPECT_DOUBLE_EQ(c.prvINSSFeriasEmpregado, 172.20 + k.seguinte);   // 99,00 + 813,332 x 9 %
        EXPECT_DOUBLE_EQ(c.prvINSSFeriasEmpregador, 426.67);               // 170,67 + 256,00
        // Simplified: 4.805,33 x 27,5 % - 884,96; the normal would be 456,58 or 455,41.
        EXPECT_DOUBLE_EQ(c.prvImpostoRenda, 436.51);
        EXPECT_DOUBLE_EQ(dac->CalculaImpostoRenda(c.prvBaseCalculoIRRF, 0, "2023", "12", "Default"),
                         k.igualar ? 455.41 : 456.58);
    }
}

// Without eSocial rules every mode pays the 20 days of rest by July's 31 days; the
// allowance and the bonus follow the mode.
TEST_F(CalculoFerias, ModosDoAbonoSemRegrasDoESocial)
{
    ObservarESocial("N");
    struct Caso {
        QString modo;
        int dias;
        double ferias, terco, abono, tercoAbono;
    } casos[] = {
        // Calendar days: 1.500,00 / 31 x 20; the allowance a third of 30 days of July.
        {kAbonoDias, 30, 967.74, 322.58, 483.87, 161.29},
        // On 30 days of the vacation salary: 1.500,00 / 3, no third of its own.
        {kAbonoSalarioFerias, 30, 967.74, 500.00, 500.00, 0},
        // On the base salary with its third: (1.500,00 + 500,00) / 3.
        {kAbonoSalarioBase, 30, 967.74, 500.00, 666.67, 0},
        // Unticked: 30 days of rest to 30/07.
        {kAbonoNulo, 30, 1451.61, 483.87, 0, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.modo.toStdString());
        const TCalculoFerias& c = Calcula(30, "01/07/2023", "01/07/2024", k.dias, k.modo);
        EXPECT_DOUBLE_EQ(c.prvSalarioFerias, k.ferias);
        EXPECT_DOUBLE_EQ(c.prvAdicionalFerias, k.terco);
        EXPECT_DOUBLE_EQ(c.prvAbonoPecuniario, k.abono);
        EXPECT_DOUBLE_EQ(c.prvAdicionalFeriasAbono, k.tercoAbono);
        // The vacation's own days, whatever range the allowance counted over.
        EXPECT_EQ(c.prvDiasInicio, k.modo == kAbonoNulo ? 30 : 20);
        EXPECT_EQ(c.prvDiasFim, 0);
    }
}

// 30 days with 10 sold from 15/03: the allowance counts 17 and 13 days over its
// range, the INSS base is split by the vacation's own 17 and 3.
TEST_F(CalculoFerias, AbonoDeOutroMesNaoMudaADivisaoDoINSS)
{
    for (const QString& modo : {kAbonoESocial, kAbonoSalarioFerias}) {
        SCOPED_TRACE(modo.toStdString());
        const TCalculoFerias& c = Calcula(30, "01/03/2023", "15/03/2024", 30, modo);
        EXPECT_EQ(DateToStr(c.prvDtFimFerias), QStringLiteral("03/04/2024"));
        EXPECT_EQ(c.prvDiasInicio, 17);
        EXPECT_EQ(c.prvDiasFim, 3);
        EXPECT_NEAR(c.prvBaseCalculoINSSMesSeguinte, c.prvBaseCalculoINSS * 3 / 20, 1e-9);
    }
}

// Before October 2015 the pay is by each month's calendar days whatever the
// preference says: every month the vacation touches is paid.
TEST_F(CalculoFerias, AntesDoESocialPorDiasDeCadaMes)
{
    CadastraTabelasAntesDe2020();
    const TCalculoFerias& c = Calcula(33, "01/02/2014", "01/02/2015", 30);
    EXPECT_EQ(c.prvDiasInicio, 28);
    EXPECT_EQ(c.prvDiasFim, 2);
    EXPECT_DOUBLE_EQ(c.prvSalarioFerias, 1064.52);   // 1.000,00 + 1.000,00 / 31 x 2
    EXPECT_DOUBLE_EQ(c.prvAdicionalFerias, 354.84);
    // Each month's part of the 1.419,36 at 8 %.
    EXPECT_DOUBLE_EQ(c.prvINSSFeriasEmpregado, 113.53);

    EXPECT_DOUBLE_EQ(Calcula(34, "31/01/2014", "31/01/2015", 30).prvSalarioFerias, 3300.00);
}

// "Valor Mínimo IR": a tax not above it is not withheld (27,00 on the 3.000,00 case).
TEST_F(CalculoFerias, ValorMinimoDoImposto)
{
    struct Caso {
        const char* minimo;
        double irrf;
    } casos[] = {
        {"27,01", 0},
        {"27,00", 0},
        {"26,99", 27.00},
        {"", 27.00},   // empty: withheld
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.minimo);
        GravaIni(ArquivoUxPreferences, "Operacional", "Valor Mínimo IR", QString::fromLatin1(k.minimo));
        EXPECT_DOUBLE_EQ(Calcula(31, "20/12/2022", "20/12/2023", 30, kAbonoESocial).prvImpostoRenda, k.irrf);
    }
}

// Alimony of beneficiaries flagged for vacations, whatever the start; the
// employee without FGTS option pays none, even right after one with it.
TEST_F(CalculoFerias, PensaoESemFGTSSemOpcao)
{
    CadastraTabelasAntesDe2020();
    Calcula(30, "01/07/2023", "01/07/2024", 30);
    ASSERT_DOUBLE_EQ(calculo->prvVrFGTS, 160.00);

    const TCalculoFerias& c = Calcula(35, "01/08/2017", "31/07/2018", 30);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoPensao, 2000.00);
    ASSERT_EQ(c.prvRegArrayPensao.Quantidade, 1);
    EXPECT_EQ(c.prvRegArrayPensao.IdBeneficiario[0], 1);
    EXPECT_DOUBLE_EQ(c.prvRegArrayPensao.ValorFixo[0], 200.00);
    EXPECT_DOUBLE_EQ(c.prvPensaoAlimenticia, 200.00);
    // Less the INSS of the official 2018 table, 179,33 over July and August.
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRF, 1620.67);
    EXPECT_DOUBLE_EQ(c.prvTotalDebitos, 379.33);
    EXPECT_DOUBLE_EQ(c.prvVrFGTS, 0);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoFGTS, 0);

    // Run twice: the alimony is not added again.
    calculo->CalculaFerias();
    EXPECT_DOUBLE_EQ(c.prvPensaoAlimenticia, 200.00);

    Calcula(35, "01/08/2017", "01/08/2018", 30);
    ASSERT_EQ(c.prvRegArrayPensao.Quantidade, 1);
    EXPECT_DOUBLE_EQ(c.prvPensaoAlimenticia, 200.00);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRF, 1620.00);   // less 9 % of INSS
}

// The allowance's third left the income-tax base up to April 2022.
TEST_F(CalculoFerias, TercoDoAbonoNaBaseDoImpostoDesdeMaio2022)
{
    ObservarESocial("N");
    for (const char* inicio : {"29/04/2022", "02/05/2022"}) {
        SCOPED_TRACE(inicio);
        const TCalculoFerias& c = Calcula(30, "01/07/2023", inicio, 30, kAbonoDias);
        ASSERT_GT(c.prvAdicionalFeriasAbono, 0);
        const double fora = QString::fromLatin1(inicio) == u"29/04/2022" ? c.prvAdicionalFeriasAbono : 0;
        EXPECT_NEAR(c.prvBaseCalculoIRRF,
                    c.prvTotalCreditos - c.prvAbonoPecuniario - c.prvINSSFeriasEmpregado - fora, 0.001);
    }
}

// Employee 7's second period (15/03/2024 to 14/03/2025) averages March 2024 to
// February 2025: 28 hours of day overtime at 50 % over 12 months at the wage of
// the start (6,90): 28 / 12 x 1,5 x 6,90 = 24,15; May 2025 has 4 Sundays and
// 1 May: reflex x 5 / 26 = 4,64.
TEST_F(CalculoFerias, MediasDoPeriodoAquisitivo)
{
    const TCalculoFerias& c = Calcula(7, "15/03/2024", "05/05/2025", 30);
    ASSERT_EQ(c.prvRegArrayMediaHoraExtras.Quantidade(), 1);
    EXPECT_NEAR(c.prvQtHorasExtrasDiurnas, 28.0 / 12, 1e-9);
    EXPECT_DOUBLE_EQ(c.prvVrHorasExtrasDiurnas, 24.15);
    EXPECT_DOUBLE_EQ(c.prvVrDSRHorasExtrasDiurnas, 4.64);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHorasExtras, 28.79);
    EXPECT_DOUBLE_EQ(c.prvVrMediaAdicionalNoturno, 0);
    EXPECT_DOUBLE_EQ(c.prvSalarioFerias, 1518.00);
    EXPECT_DOUBLE_EQ(c.prvAdicionalFerias, 515.60);   // (1.518,00 + 28,79) / 3
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSS, 2062.39);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoFGTS, 2062.39);
    EXPECT_DOUBLE_EQ(c.prvTotalCreditos, 2062.39);
    EXPECT_EQ(c.prvQtDependentes, 1);
    EXPECT_EQ(c.prvTempoServico, 783);   // 15/03/2023 to 05/05/2025, both counted

    // More than 180 days of sickness benefit: the period earns no avos, no averages.
    Executa({"insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, "
             "MES_FIM) values (7, '01.08.2024', '28.02.2025', 2024, 8, 2025, 2)"});
    ASSERT_EQ(dac->CalculaAvosFerias("7", Data("15/03/2024"), Data("14/03/2025")), 0);
    Calcula(7, "15/03/2024", "05/05/2025", 30);
    EXPECT_EQ(c.prvRegArrayMediaHoraExtras.Quantidade(), 0);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHorasExtras, 0);
    EXPECT_DOUBLE_EQ(c.prvAdicionalFerias, 506.00);
}

// From 01/2026 the reduction of the law falls on the gross taxable income, without
// the sold days: 6.000,00 of the 8.000,00 credits. The table's tax is the
// simplified one, (6.000,00 - 607,20) x 27,5 % - 908,73 = 574,29; the reduction
// 978,62 - 0,133145 x 6.000,00 = 179,75 (none on 8.000,00, above 7.350,00).
TEST_F(CalculoFerias, ReducaoDoImpostoDe2026SemOsDiasVendidos)
{
    const TCalculoFerias& c = Calcula(37, "05/01/2025", "05/01/2026", 30, kAbonoESocial);
    EXPECT_EQ(DateToStr(c.prvDtFimFerias), QStringLiteral("24/01/2026"));
    EXPECT_DOUBLE_EQ(c.prvSalarioFerias, 4000.00);
    EXPECT_DOUBLE_EQ(c.prvAdicionalFerias, 1333.33);
    EXPECT_DOUBLE_EQ(c.prvAbonoPecuniario, 2000.00);
    EXPECT_DOUBLE_EQ(c.prvAdicionalFeriasAbono, 666.67);
    EXPECT_DOUBLE_EQ(c.prvTotalCreditos, 8000.00);
    EXPECT_DOUBLE_EQ(c.prvImpostoRenda, 394.54);
}

// The employee's data for the vacation start: the salary in force on that day, the
// settings of employee and employer; nothing while no start is held.
TEST_F(CalculoFerias, DadosDoEmpregadoNoInicioDasFerias)
{
    TCalculoFerias& c = *calculo;
    c.LimpaVariaveis();
    c.prvMatricula = QStringLiteral("7");
    c.RecuperaDadosEmpregado();
    EXPECT_DOUBLE_EQ(c.prvSalarioMes, 0);
    EXPECT_TRUE(c.prvUF.isEmpty());

    c.prvDtIniFerias = Data("01/07/2024");
    c.RecuperaDadosEmpregado();
    EXPECT_EQ(c.prvUF, QStringLiteral("BR"));
    EXPECT_DOUBLE_EQ(c.prvSalarioMes, 1412.00);   // the raise of 01/01/2024
    EXPECT_EQ(DateToStr(c.prvDtAdmissao), QStringLiteral("15/03/2023"));
    EXPECT_EQ(DateToStr(c.prvDtRescisao), QStringLiteral("20/06/2025"));
    EXPECT_EQ(DateToStr(c.prvDtOpcaoFGTS), QStringLiteral("15/03/2023"));
    EXPECT_EQ(c.prvQtDependentes, 1);
    EXPECT_DOUBLE_EQ(c.prvCargaHoraria, 44);
    EXPECT_EQ(c.prvMunicipio, QStringLiteral("25"));
    EXPECT_EQ(c.prvIcReposicaoINSSFerias, QStringLiteral("N"));
    EXPECT_EQ(c.prvAnoRef, QStringLiteral("2024"));
    EXPECT_EQ(c.prvMesRef, QStringLiteral("7"));

    c.LimpaVariaveis();
    c.prvMatricula = QStringLiteral("36");
    c.prvDtIniFerias = Data("01/07/2024");
    c.RecuperaDadosEmpregado();
    EXPECT_EQ(c.prvIcReposicaoINSSFerias, QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(c.prvSalarioMes, 1500.00);   // no raise registered: the register's salary
    EXPECT_EQ(DiaInteiro(c.prvDtRescisao), 0);
    EXPECT_EQ(c.prvTempoServico, 367);            // 01/07/2023 to 01/07/2024, both counted
}
