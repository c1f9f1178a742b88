// One household employee's whole working life on the shared fixture (tests/common/
// vidalaboral.h), with the rate tables the program ships, every figure worked out
// by hand.
#include "vidalaboral.h"
#include "core/base/datahora.h"
#include "core/base/datas.h"
#include "core/base/textos.h"
#include "registers/calculos/basesmes.h"
#include "registers/dados/mediashoras_banco.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TDateTime D(const char* s) { return StrToDate(QString::fromLatin1(s)); }

} // namespace

TEST_F(VidaLaboral, SalarioEmVigorEMinimo)
{
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("7", "31/12/2023", "Default"), 1320.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("7", "01/01/2024", "Default"), 1412.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("7", 2024, 12, "Default"), 1412.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("7", 2025, 6, "Default"), 1518.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioAnterior("7", "14/03/2023", "Default"), 0);
    const TRegSalario ultimo = dac->RecuperaRegSalario("7", "Default");
    EXPECT_EQ(DateToStr(ultimo.Data), "01/01/2025");
    EXPECT_DOUBLE_EQ(ultimo.Valor, 1518.00);
    // 1.412,00 / 220 = 6,41818...; 1.518,00 / 220 = 6,90.
    EXPECT_DOUBLE_EQ(dac->CalculaSalarioHora("7", "01/12/2024", "Default"), 6.42);
    EXPECT_DOUBLE_EQ(dac->CalculaSalarioHora("7", "01/06/2025", "Default"), 6.90);
    EXPECT_DOUBLE_EQ(dac->RecuperaCargaHoraria("7", "Default"), 44);

    // The shipped tables hold the national minimum wage only.
    EXPECT_EQ(dac->RecuperaUFSalarioMinimo("7", "Default"), "BR");
    const TRegINSS sm24 = dac->RecuperaSalarioMinimo("2024", "01", "SP", "Default");
    EXPECT_DOUBLE_EQ(sm24.Valor, 1412.00);
    EXPECT_DOUBLE_EQ(sm24.Aliquota, 8);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioMinimo("2025", "06", "SP", "Default").Valor, 1518.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioMinimo("2023", "12", "BR", "Default").Valor, 1320.00);
}

TEST_F(VidaLaboral, ContribuicaoINSSDosMeses)
{
    struct Caso {
        double base;
        const char* ano;
        const char* mes;
        double valor;
        double aliquota;
    };
    const Caso casos[] = {
        {1412.00, "2024", "01", 105.90, 7.5},   // 1.412,00 x 7,5 %
        // 1.412,00 + 10 h x 6,42 x 1,5 (96,30) + reflex 96,30 x 6 / 25 (23,11):
        // 105,90 + 119,41 x 9 % = 116,6469, rounded once as the monthly guide does
        {1531.41, "2024", "03", 116.65, 9},
        {1412.00, "2024", "07", 105.90, 7.5},
        {1518.00, "2025", "01", 113.85, 7.5},
        // Vacation pay and one-third: 113,85 + 506,00 x 9 %
        {2024.00, "2025", "01", 159.39, 9},
        // 1.518,00 + 6 h x 6,90 x 1,5 (62,10) + reflex 62,10 x 5 / 26 (11,94):
        // 113,85 + 74,04 x 9 % = 120,5136
        {1592.04, "2025", "05", 120.51, 9},
        // The 2025 ceiling: 113,85 + 114,8292 + 167,634 + 555,3212, the published 951,63.
        {8157.41, "2025", "05", 951.63, 14},
        {9000.00, "2025", "05", 951.63, 14},
    };
    for (const Caso& c : casos) {
        const TRegINSS r = INSS(c.base, c.ano, c.mes);
        EXPECT_NEAR(r.Valor, c.valor, 0.001) << c.base << " " << c.mes << "/" << c.ano;
        EXPECT_DOUBLE_EQ(r.Aliquota, c.aliquota) << c.base;
    }
    // The employer's 8 % on the whole base.
    EXPECT_NEAR(dac->CalculaContribuicaoINSSEmpregador(1412.00, "2024", "01", false, true, "SP", "Default").Valor,
                112.96, 0.001);
    EXPECT_NEAR(dac->CalculaContribuicaoINSSEmpregador(2024.00, "2025", "01", false, true, "SP", "Default").Valor,
                161.92, 0.001);
    EXPECT_DOUBLE_EQ(dac->RecuperaValorMaximoINSS("2025", "06", "Default"), 8157.41);
    // The "maximum contribution" is the top rate on the whole ceiling, not the
    // progressive 951,63: 8.157,41 x 14 % and x 8 %.
    EXPECT_NEAR(dac->RecuperaContribuicaoMaximaINSS("2025", "06", "Empregado", "Default"), 1142.04, 0.001);
    EXPECT_NEAR(dac->RecuperaContribuicaoMaximaINSS("2025", "06", "Empregador", "Default"), 652.59, 0.001);
    EXPECT_DOUBLE_EQ(dac->RecuperaValorMaximoINSS("2024", "12", "Default"), 7786.02);
}

TEST_F(VidaLaboral, ImpostoDeRendaESalarioFamilia)
{
    EXPECT_EQ(dac->RecuperaDependentesIR("7", "2025", "06", "Default"), 1);
    EXPECT_EQ(dac->RecuperaDependentesSF("7", "2024", "01", "Default"), 1);
    EXPECT_EQ(dac->RecuperaDependentesSF("7", "2025", "06", "Default"), 1);
    EXPECT_DOUBLE_EQ(dac->RecuperaValorDependente("2024", "03", "Default"), 189.59);

    // Minimum-wage earnings stay under the exemption: 2.024,00 - 159,39 - 189,59.
    EXPECT_DOUBLE_EQ(dac->CalculaImpostoRenda(2024.00 - 159.39, 1, "2025", "01", "Default"), 0);
    EXPECT_DOUBLE_EQ(dac->CalculaImpostoRendaSimplificado(2024.00 - 159.39, "2025", "01", "Default"), 0);
    EXPECT_DOUBLE_EQ(dac->CalculaImpostoRenda(1412.00 - 105.90, 1, "2024", "03", "Default"), 0);
    // Which table is in force: 3.000,00 - 189,59 = 2.810,41 x 7,5 % = 210,78;
    // less 169,44 in April 2025 (table of 02/2024), less 182,16 in May 2025.
    EXPECT_NEAR(dac->CalculaImpostoRenda(3000.00, 1, "2025", "04", "Default"), 41.34, 0.001);
    EXPECT_NEAR(dac->CalculaImpostoRenda(3000.00, 1, "2025", "05", "Default"), 28.62, 0.001);
    // January 2024 still has the table of 05/2023: 2.810,41 x 7,5 % - 158,40.
    EXPECT_NEAR(dac->CalculaImpostoRenda(3000.00, 1, "2024", "01", "Default"), 52.38, 0.001);

    // One quota per child up to the income limit.
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioFamilia(1412.00, "2024", "01", "Default"), 62.04);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioFamilia(1531.41, "2024", "03", "Default"), 62.04);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioFamilia(1592.04, "2025", "05", "Default"), 65.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioFamilia(1906.04, "2025", "05", "Default"), 65.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioFamilia(1906.05, "2025", "05", "Default"), 0);
}

TEST_F(VidaLaboral, ImpostoDeRendaReduzidoAPartirDe2026)
{
    // The withholding chain of a payslip on the shipped tables: INSS, the lower of
    // the normal and simplified taxes, then the reduction of the month.
    struct Caso {
        const char *ano, *mes;
        double bruto;
        int dependentes;
        double inss, tabela, retido;
    };
    const Caso casos[] = {
        {"2026", "06", 5000.00, 1, 501.51, 294.01, 0},        // wholly waived
        {"2026", "06", 6000.00, 0, 641.51, 564.85, 385.10},   // 179,75 less
        {"2026", "06", 7350.00, 0, 830.51, 884.13, 884.13},   // past the reduction
        {"2025", "12", 5000.00, 0, 509.60, 312.89, 312.89},   // before the law
        {"2025", "12", 5000.00, 1, 509.60, 292.19, 292.19},   // the normal form is lower
        {"2025", "03", 5000.00, 1, 509.60, 304.91, 304.91},   // the table of 02/2024
        {"2026", "01", 1621.00, 1, 121.58, 0, 0},             // no tax stays no tax
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.ano + " " + std::to_string(c.bruto));
        const double inss = INSS(c.bruto, c.ano, c.mes).Valor;
        EXPECT_NEAR(inss, c.inss, 0.001);
        const double tabela =
            std::min(dac->CalculaImpostoRenda(c.bruto - inss, c.dependentes, c.ano, c.mes, "Default"),
                     dac->CalculaImpostoRendaSimplificado(c.bruto, c.ano, c.mes, "Default"));
        EXPECT_NEAR(tabela, c.tabela, 0.001);
        EXPECT_NEAR(dac->CalculaImpostoRendaReduzido(c.ano, c.mes, c.bruto, tabela), c.retido, 0.001);
    }
}

TEST_F(VidaLaboral, AvosDoDecimoTerceiro)
{
    // 2023 from the admission: March has 17 days.
    EXPECT_EQ(dac->CalculaAvosDecimo("7", D("15/03/2023"), D("31/12/2023")), 10);
    // 2024: July keeps 21 days after the 10 days of sickness benefit.
    const TRegAvosDecimo a24 = dac->CalculaRegAvosDecimo("7", D("01/01/2024"), D("31/12/2024"), false);
    EXPECT_EQ(a24.QtAvos, 12);
    EXPECT_EQ(a24.QtDiasTrabalhados, 366);
    EXPECT_EQ(a24.QtDiasAuxilioDoenca, 10);
    EXPECT_EQ(a24.QtDiasFaltas, 0);
    // 2025: June has 20 days; the notice projected to 26/07/2025 adds July.
    EXPECT_EQ(dac->CalculaAvosDecimo("7", D("01/01/2025"), D("20/06/2025")), 6);
    EXPECT_EQ(dac->CalculaAvosDecimo("7", D("01/01/2025"), D("26/07/2025")), 7);
}

TEST_F(VidaLaboral, DireitoAFerias)
{
    // First accrual period, taken in full from 06/01/2025.
    const TRegCalculoFerias p1 = dac->CalculaRegDiasFerias("7", D("15/03/2023"), D("14/03/2024"), D("06/01/2025"));
    EXPECT_DOUBLE_EQ(p1.Carga_Horaria, 44);
    EXPECT_EQ(p1.Qt_Dias_Legais_Ferias, 30);
    EXPECT_EQ(p1.Qt_Dias_Ferias, 30);
    EXPECT_EQ(p1.Saldo_Ferias, 0);
    EXPECT_EQ(dac->RecuperaSaldoFerias("7", D("15/03/2023")), 30);

    // Second period, owed at the termination, with its 10 days of sickness benefit
    // of 2024 (far from the 180 that would forfeit it).
    const TRegCalculoFerias p2 = dac->CalculaRegDiasFerias("7", D("15/03/2024"), D("14/03/2025"), D("20/06/2025"));
    EXPECT_EQ(p2.Qt_Dias_Ferias, 30);
    EXPECT_EQ(p2.Qt_Faltas_Periodo, 0);
    EXPECT_EQ(p2.Qt_Dias_Auxilio_Doenca, 10);
    EXPECT_EQ(p2.Saldo_Ferias, 30);
    EXPECT_EQ(dac->CalculaAvosFerias("7", D("15/03/2024"), D("14/03/2025")), 12);

    // Proportional period: 15/03 to 14/06 gives 3 avos, 15/06 to 20/06 only 6 days;
    // projected to 26/07 the slice to 14/07 is whole and 15/07 to 26/07 has 12 days.
    EXPECT_EQ(dac->CalculaAvosFerias("7", D("15/03/2025"), D("20/06/2025")), 3);
    EXPECT_EQ(dac->CalculaAvosFerias("7", D("15/03/2025"), D("26/07/2025")), 4);
    EXPECT_DOUBLE_EQ(dac->CalculaFatorFeriasProporcionais("7", D("15/03/2025"), D("26/07/2025"), "Default"), 1);
    EXPECT_NEAR(dac->CalculaDiasFeriasProporcionais("7", 4, D("15/03/2025"), D("26/07/2025"), "Default"), 10.0,
                1e-9);
}

TEST_F(VidaLaboral, AvisoPrevioEPrazos)
{
    // 15/03/2023 to 20/06/2025: 731 + 97 + 1 days, less the 10 days of sickness
    // benefit of 2024.
    const int tempo = dac->CalculaTempoServicoX("7", D("20/06/2025"), D("15/03/2023"));
    EXPECT_EQ(tempo, 819);
    EXPECT_EQ(TfDAC::CalculaTempoServico(D("20/06/2025"), D("15/03/2023")), 829);
    // Two full years: 30 + 2 x 3 days, projecting the contract to 26/07/2025.
    const int prazo = TfDAC::CalculaPrazoAvisoPrevio(tempo, "Empregador", "20/06/2025");
    EXPECT_EQ(prazo, 36);
    EXPECT_EQ(DateToStr(D("20/06/2025") + prazo), "26/07/2025");
    EXPECT_EQ(TfDAC::CalculaPrazoAvisoPrevio(tempo, "Empregado", "20/06/2025"), 30);
    dac->StartUpdateTransaction();
    dac->ComandoExecute("insert into RESCISAO (MATRICULA, INICIATIVA, MOTIVO, DT_AVISO_PREVIO, DT_RESCISAO) "
                        "values (7, 'Empregador', 'Sem justa causa', '20.06.2025', '20.06.2025')",
                        "Update");
    dac->CommitUpdateTransaction();
    EXPECT_EQ(dac->RecuperaCodAfastamentoX("7", "Default"), "SJ2");

    // What the projection adds, on a notice of 1.518,00 / 30 x 36 = 1.821,60:
    // 21/06 to 20/07 is one vacation avo, July's 26 days one 13th avo.
    const TRegAvisoIndenizado aviso = dac->CalculaRegAvisoIndenizado("7", D("21/06/2025"), D("26/07/2025"), 1821.60);
    EXPECT_EQ(aviso.AvosFerias, 1);
    EXPECT_EQ(aviso.AvosDecimo, 1);
    EXPECT_NEAR(aviso.Vr_Ferias, 151.80, 0.001);
    EXPECT_NEAR(aviso.Vr_Ad_Ferias, 50.60, 0.001);
    EXPECT_NEAR(aviso.Vr_Decimo, 151.80, 0.001);

    // Due dates, brought forward off weekends and holidays.
    struct Caso {
        const char* municipio;
        const char* data;
        const char* resultado;
    };
    const Caso casos[] = {
        {"25", "07/04/2024", "05/04/2024"},   // DAE of 03/2024: Sunday
        {"25", "07/09/2024", "06/09/2024"},   // DAE of 08/2024: Saturday and Independence Day
        {"25", "07/07/2025", "07/07/2025"},   // DAE of 06/2025: Monday
        {"25", "04/01/2025", "03/01/2025"},   // vacation pay two days before 06/01/2025
        {"25", "30/11/2024", "29/11/2024"},   // 13th first instalment
        {"25", "20/11/2024", "19/11/2024"},   // Consciência Negra in the city
        {"25", "19/06/2025", "18/06/2025"},   // Corpus Christi in the city
        {"25", "20/04/2025", "17/04/2025"},   // Easter Sunday, Saturday, Good Friday
        {"25", "30/06/2025", "30/06/2025"},   // termination pay, 10 days after 20/06/2025
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dac->CalculaPrazos(c.municipio, D(c.data), "-", true), c.resultado) << c.data;
    EXPECT_EQ(dac->CalculaPrazos("25", D("07/04/2024"), "-", false), "Recolher até 05/04/2024 (Sexta)");
}

TEST_F(VidaLaboral, MediasDeHorasExtras)
{
    // 13th of 2024: 24 h / 12 = 2 h x 1,5 x 6,42 = 19,26; December 2024 in the city
    // has 5 Sundays and Christmas: 19,26 x 6 / 25 = 4,6224.
    TRegMediasDecimo d24;
    CalculaDiferencaMediasDecimo("7", "12", "2024", d24, "", 0, "12");
    EXPECT_NEAR(d24.QtHorasDiurnas, 2.0, 1e-9);
    EXPECT_NEAR(d24.VrHorasDiurnas, 19.26, 0.001);
    EXPECT_NEAR(d24.VrDSRDiurnas, 4.62, 0.001);
    EXPECT_DOUBLE_EQ(d24.VrHorasNoturnas, 0);
    EXPECT_DOUBLE_EQ(d24.VrAdicional, 0);

    // 13th of 2025 at the termination, over its 6 avos: 10 h / 6 (1,67 rounded) x
    // 1,5 x 6,90 = 17,25; June 2025 in the city has 5 Sundays and Corpus Christi:
    // x 6 / 24 = 4,3125.
    TRegMediaHorasExtras m25;
    CalculaMediaHorasExtrasDiurnasNoturnas("7", "01/01/2025", "20/06/2025", m25, "", 0, "6");
    EXPECT_NEAR(m25.QtHorasDiurnas, 1.67, 1e-9);
    EXPECT_NEAR(m25.VrHorasDiurnas, 17.25, 0.001);
    EXPECT_NEAR(m25.VrDSRDiurnas, 4.31, 0.001);

    // Vacation of the first period at the wage of 06/01/2025: 10 h / 12 x 1,5 x
    // 6,90 = 8,625; January 2025 has 4 Sundays and New Year: x 5 / 26 = 1,6587.
    TRegArrayMediaHorasExtras f;
    CalculaMediaHorasExtras("7", "15/03/2023", "14/03/2024", f, "06/01/2025", 6.90, "12");
    ASSERT_EQ(f.Quantidade(), 1);
    EXPECT_EQ(f.Periodo[0], "D");
    EXPECT_DOUBLE_EQ(f.Percentual[0], 50);
    EXPECT_NEAR(f.QtHoras[0], 10.0 / 12, 1e-9);
    EXPECT_NEAR(f.VrHoras[0], 8.63, 0.001);
    EXPECT_NEAR(f.VrDSR[0], 1.66, 0.001);
}

TEST_F(VidaLaboral, FeriasNosMesesEBases)
{
    EXPECT_EQ(dac->VerificaFeriasMes("7", "2025", "1", "Default", true), "26;26");
    EXPECT_EQ(dac->VerificaFeriasMes("7", "2025", "2", "Default", true), "4;4");
    // 1.518,00 / 30 x 26 and x 4; the one-third likewise.
    EXPECT_NEAR(CalculaValorFeriasMes("7", "2025", "1"), 1315.60, 0.001);
    EXPECT_NEAR(CalculaValorFeriasMes("7", "2025", "2"), 202.40, 0.001);
    EXPECT_NEAR(CalculaValorTercoFeriasMes("7", "2025", "1"), 438.53, 0.001);
    EXPECT_NEAR(CalculaValorTercoFeriasMes("7", "2025", "2"), 67.47, 0.001);
    EXPECT_NEAR(CalculaValorFeriasMes("7", "2025", "3"), 0, 0.001);
    // FGTS bases of the vacation: 2.024,00 less the 269,87 of February.
    EXPECT_NEAR(RecuperaBaseFGTSFerias("7", "2025", "1"), 1754.13, 0.001);
    EXPECT_NEAR(RecuperaBaseFGTSFerias("7", "2025", "2"), 269.87, 0.001);
    // No processed salary for June 2025: the salary in force.
    EXPECT_NEAR(RecuperaBaseINSSMes("7", "2025", "6"), 1518.00, 0.001);

    // The INSS the vacation recorded (159,39 and 161,92), month by month: 26 and 4
    // of the 30 days, the second month taking what the first left.
    struct Caso {
        const char* mes;
        double empregado, empregador, base;
    } casos[] = {
        {"1", 138.14, 140.33, 1754.13},   // 159,39 x 26 / 30; 161,92 x 26 / 30; 1.315,60 + 438,53
        {"2", 21.25, 21.59, 269.87},
        {"3", 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        EXPECT_NEAR(dac->RecuperaINSSFerias("7", "2025", c.mes, "Empregado", "Default"), c.empregado, 0.001);
        EXPECT_NEAR(dac->RecuperaINSSFerias("7", "2025", c.mes, "Empregador", "Default"), c.empregador, 0.001);
        EXPECT_NEAR(dac->RecuperaBaseINSSFerias("7", "2025", c.mes, "Default"), c.base, 0.001);
    }
    // January's payslip: 5 days of salary (1.518,00 / 31 x 5 = 244,84) and the
    // vacation's base in the month give its INSS.
    EXPECT_NEAR(INSS(244.84 + 1754.13, "2025", "01").Valor, 157.14, 0.001);
}

TEST_F(VidaLaboral, DatasDoContrato)
{
    EXPECT_EQ(dac->RecuperaEmpregado("7", "DT_OPCAO_FGTS", "Default"), "15/03/2023");
    EXPECT_EQ(dac->RecuperaDtAdmissao("7", "Default"), "15/03/2023");
    EXPECT_EQ(dac->RecuperaDtRescisao("7", "Default"), "20/06/2025");
    EXPECT_EQ(dac->VerificaAuxilioDoenca("7", D("01/07/2024"), D("31/07/2024"), "Default", "N"), 10);
    EXPECT_EQ(dac->RecuperaEmpregado("8", "DT_OPCAO_FGTS", "Default"), "01/02/2015");
    EXPECT_EQ(dac->RecuperaDtAdmissao("8", "Default"), "01/02/2015");
    EXPECT_EQ(dac->RecuperaDtRescisao("8", "Default"), "");
}

TEST_F(VidaLaboral, ContribuicoesDosMesesDoEmpregado7)
{
    // The months the salary, 13th-salary and termination tests process, the base as
    // they reach it: employee (progressive, rounded once) and employer (8 %).
    struct Caso {
        double base;
        const char *ano, *mes;
        double empregado, empregador;
    } casos[] = {
        {723.87, "2023", "03", 54.29, 57.91},     // 1.320,00 / 31 x 17 days from the admission
        {956.52, "2024", "07", 71.74, 76.52},     // 1.412,00 / 31 x 21 days after the sickness benefit
        {1439.40, "2024", "12", 108.37, 115.15},  // 13th salary 1.412,00 + averages 21,01 + 6,39
        {1518.00, "2025", "03", 113.85, 121.44},
        {1592.04, "2025", "05", 120.51, 127.36},  // with the overtime of May and its reflex
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.ano);
        EXPECT_NEAR(INSS(c.base, c.ano, c.mes).Valor, c.empregado, 0.001);
        EXPECT_NEAR(dac->CalculaContribuicaoINSSEmpregador(c.base, c.ano, c.mes, false, true, "SP", "Default").Valor,
                    c.empregador, 0.001);
    }
    // March 2025: the base less INSS stays exempt; one quota of family allowance.
    EXPECT_DOUBLE_EQ(dac->CalculaImpostoRenda(1518.00 - 113.85, 1, "2025", "03", "Default"), 0);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioFamilia(1518.00, "2025", "03", "Default"), 65.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalarioFamilia(1320.00, "2023", "03", "Default"), 59.82);
}

TEST_F(VidaLaboral, HorasExtrasRegistradasDoMes)
{
    struct Caso {
        const char *ano, *mes;
        double horas, valor, reflexo;
    } casos[] = {
        {"2024", "3", 10, 96.30, 23.11}, {"2024", "8", 6, 57.78, 9.37}, {"2024", "11", 8, 77.04, 15.41},
        {"2025", "2", 4, 41.40, 9.86},   {"2025", "5", 6, 62.10, 11.94},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.ano);
        const TRegArrayHoraExtra r = dac->RecuperaRegArrayHoraExtra("7", c.ano, c.mes, "Default");
        ASSERT_EQ(r.Quantidade, 1);
        EXPECT_EQ(r.Periodo[0], "D");
        EXPECT_DOUBLE_EQ(r.Percentual[0], 50);
        EXPECT_DOUBLE_EQ(r.QtHoras[0], c.horas);
        EXPECT_NEAR(r.VrHoras[0], c.valor, 0.001);
        EXPECT_NEAR(r.VrDSR[0], c.reflexo, 0.001);
    }
    EXPECT_EQ(dac->RecuperaRegArrayHoraExtra("7", "2025", "3", "Default").Quantidade, 0);
}

TEST_F(VidaLaboral, MediasDoDecimoTerceiroDe2024)
{
    // First instalment: January to October, 16 hours over 10 months at 6,42:
    // 1,60 h x 9,63 = 15,408; October has 4 Sundays and 12/10: x 5 / 26.
    TRegArrayMediaHorasExtras p1;
    CalculaMediaHorasExtras("7", "01/01/2024", "31/10/2024", p1, "31/10/2024", 6.42, "10");
    ASSERT_EQ(p1.Quantidade(), 1);
    EXPECT_NEAR(p1.QtHoras[0], 1.6, 1e-9);
    EXPECT_NEAR(p1.VrHoras[0], 15.41, 0.001);
    EXPECT_NEAR(p1.VrDSR[0], 2.96, 0.001);
    // Second: January to November, 24 hours over 11 months: 2,1818 h x 9,63 =
    // 21,01; November 2024 has 4 Sundays, 02/11, 15/11 and 20/11: x 7 / 23.
    TRegArrayMediaHorasExtras p2;
    CalculaMediaHorasExtras("7", "01/01/2024", "30/11/2024", p2, "30/11/2024", 6.42, "11");
    ASSERT_EQ(p2.Quantidade(), 1);
    EXPECT_NEAR(p2.VrHoras[0], 21.01, 0.001);
    EXPECT_NEAR(p2.VrDSR[0], 6.39, 0.001);
    TRegMediaHorasExtras d2;
    CalculaMediaHorasExtrasDiurnasNoturnas("7", "01/01/2024", "30/11/2024", d2, "30/11/2024", 6.42, "11");
    EXPECT_NEAR(d2.VrHorasDiurnas, 21.01, 0.001);
    EXPECT_NEAR(d2.VrDSRDiurnas, 6.39, 0.001);
}

TEST_F(VidaLaboral, Empregada8EmAnosSemTabelas)
{
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("8", 2015, 2, "Default"), 3000.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("8", 2018, 7, "Default"), 3000.00);
    EXPECT_DOUBLE_EQ(dac->RecuperaSalario("8", 2020, 10, "Default"), 3000.00);
    EXPECT_EQ(dac->RecuperaDependentesIR("8", "2018", "07", "Default"), 0);
    EXPECT_EQ(dac->RecuperaDependentesSF("8", "2018", "07", "Default"), 0);
    // No INSS, family-allowance or minimum-wage table before 2020: no INSS can be
    // computed, the other look-ups find nothing.
    for (const char* ano : {"2015", "2018", "2019"}) {
        SCOPED_TRACE(ano);
        EXPECT_THROW(INSS(3000.00, ano, "07"), ETabelaAusente);
        EXPECT_THROW(dac->CalculaContribuicaoINSSEmpregador(3000.00, ano, "07", false, true, "SP", "Default"),
                     ETabelaAusente);
        EXPECT_DOUBLE_EQ(dac->RecuperaSalarioFamilia(3000.00, ano, "07", "Default"), 0);
        EXPECT_DOUBLE_EQ(dac->RecuperaSalarioMinimo(ano, "07", "SP", "Default").Valor, 0);
    }
    // The IRRF table of 04/2015 (no simplified discount): 3.000,00 x 15 % - 354,80;
    // with 30 % of the gross to alimony 2.100,00 x 7,5 % - 142,80.
    EXPECT_NEAR(dac->CalculaImpostoRenda(3000.00, 0, "2018", "08", "Default"), 95.20, 0.001);
    EXPECT_NEAR(dac->CalculaImpostoRendaSimplificado(3000.00, "2019", "12", "Default"), 95.20, 0.001);
    EXPECT_NEAR(dac->CalculaImpostoRenda(3000.00 - 900.00, 0, "2018", "07", "Default"), 14.70, 0.001);
    EXPECT_THROW(dac->CalculaImpostoRenda(3000.00, 0, "2015", "03", "Default"), ETabelaAusente);   // before 04/2015
    // From 2020 the tables apply: the employer's 8 %.
    EXPECT_NEAR(dac->CalculaContribuicaoINSSEmpregador(3000.00, "2020", "10", false, true, "SP", "Default").Valor,
                240.00, 0.001);
    EXPECT_EQ(dac->CalculaAvosDecimo("8", D("01/02/2015"), D("31/12/2015")), 11);
}
