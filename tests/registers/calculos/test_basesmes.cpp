#include "registers/calculos/basesmes.h"
#include "core/base/datahora.h"
#include "platform/excecao.h"
#include <gtest/gtest.h>

namespace {
TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }
} // namespace

TEST(TotaisContracheque, SalarioSemItensQueNaoSaoCreditoNemDebito)
{
    // 1.023 (vacation enjoyed) and 2.013 (alimony) appear on the payslip but are
    // neither credit nor debit of the statement.
    const auto r = TotaisContrachequeSalario({{"1.001", 1650}, {"2.001", 127.32}, {"2.003", 92.68},
                                              {"1.023", 500}, {"2.013", 100}});
    EXPECT_DOUBLE_EQ(r.Vr1001, 1650);
    EXPECT_DOUBLE_EQ(r.Vr1023, 500);
    EXPECT_DOUBLE_EQ(r.Vr2013, 100);
    EXPECT_NEAR(r.VrTotalCreditos, 1650.00, 1e-9);
    EXPECT_NEAR(r.VrTotalDebitos, 220.00, 1e-9);
    EXPECT_NEAR(r.VrLiquido, 1430.00, 1e-9);
}

TEST(TotaisContracheque, SalarioGruposDoUsuarioECompensacaoINSS)
{
    // Items are rounded, user groups are summed as they are, group 8 and unknown
    // items left out; 1.025 lowers the debits.
    const auto r = TotaisContrachequeSalario({{"1.001", 1000.004}, {"3.101", 10.005}, {"3.102", 5},
                                              {"4.101", 2.5}, {"8.001", 999}, {"1.099", 77},
                                              {"1.025", 30}, {"2.001", 80}, {"2.018", 40}});
    EXPECT_DOUBLE_EQ(r.Vr1001, 1000.00);
    EXPECT_DOUBLE_EQ(r.VrGrupo3, 15.005);
    EXPECT_DOUBLE_EQ(r.VrGrupo4, 2.5);
    EXPECT_DOUBLE_EQ(r.Vr2018, 40);
    EXPECT_NEAR(r.VrTotalCreditos, 1015.005, 1e-9);
    EXPECT_NEAR(r.VrTotalDebitos, 80 + 2.5 - 30, 1e-9);
    EXPECT_NEAR(r.VrLiquido, 1015.005 - 52.5, 1e-9);
}

TEST(TotaisContracheque, ParcelaDoDecimoPeloPrimeiroRegistroDoAno)
{
    const QList<TRegParcelaDecimo> primeira = {{11, 1}};
    const QList<TRegParcelaDecimo> segunda = {{12, 2}};
    EXPECT_EQ(ParcelaDecimoMes(primeira, {}, 11), 1);
    EXPECT_EQ(ParcelaDecimoMes(primeira, {}, 12), 0);   // second instalment has no row
    EXPECT_EQ(ParcelaDecimoMes(primeira, segunda, 12), 2);
    EXPECT_EQ(ParcelaDecimoMes({}, {}, 12), 0);
}

TEST(TotaisContracheque, DecimoPrimeiraESegundaParcela)
{
    const QList<TRegSomaRubrica> somas = {{"1.006", 500.004}, {"1.013", 20.003}, {"1.007", 1000},
                                          {"1.011", 10}, {"2.010", 80}, {"2.011", 5}, {"2.013", 50},
                                          {"2.015", 15}, {"3.101", 7}};
    const auto p1 = TotaisContrachequeDecimo(1, somas);
    EXPECT_EQ(p1.Parcela, 1);
    EXPECT_DOUBLE_EQ(p1.Vr1006, 520.01);
    EXPECT_DOUBLE_EQ(p1.VrTotalCreditos, 520.01);
    EXPECT_DOUBLE_EQ(p1.Vr1013, 0);
    EXPECT_DOUBLE_EQ(p1.VrTotalDebitos, 0);
    EXPECT_DOUBLE_EQ(p1.VrLiquido, 0);

    const auto p2 = TotaisContrachequeDecimo(2, somas);
    EXPECT_DOUBLE_EQ(p2.Vr1013, 20.00);
    EXPECT_NEAR(p2.VrTotalCreditos, 1000 + 10 + 20, 1e-9);
    EXPECT_NEAR(p2.VrTotalDebitos, 80 + 5 + 50 + 15, 1e-9);
    EXPECT_NEAR(p2.VrLiquido, 1030 - 150, 1e-9);

    const auto p0 = TotaisContrachequeDecimo(0, somas);
    EXPECT_DOUBLE_EQ(p0.VrTotalCreditos, 0);
    EXPECT_DOUBLE_EQ(p0.Vr1006, 0);
}

TEST(TotaisContracheque, FeriasSemDiasNoMesFicaZerado)
{
    const auto r = TotaisContrachequeFerias(0, {{30, 0, 30, true, {{"1.002", 1000}}}});
    EXPECT_DOUBLE_EQ(r.QtDiasFerias, 0);
    EXPECT_DOUBLE_EQ(r.Vr1002, 0);
    EXPECT_DOUBLE_EQ(r.VrTotalCreditos, 0);
}

TEST(TotaisContracheque, FeriasInteirasNoMes)
{
    const auto r = TotaisContrachequeFerias(
        30, {{30, 0, 30, true,
              {{"1.002", 1500}, {"1.003", 500}, {"1.013", 30.004}, {"2.008", 150}, {"2.009", 12.345}, {"3.101", 9}}}});
    EXPECT_DOUBLE_EQ(r.QtDiasFerias, 30);
    EXPECT_DOUBLE_EQ(r.Vr1013, 30.00);
    EXPECT_DOUBLE_EQ(r.Vr2009, 12.35);
    EXPECT_NEAR(r.VrTotalCreditos, 2030, 1e-9);
    EXPECT_NEAR(r.VrTotalDebitos, 162.35, 1e-9);
    EXPECT_NEAR(r.VrLiquido, 2030 - 162.35, 1e-9);
}

TEST(TotaisContracheque, FeriasPartilhadasComOMesSeguinte)
{
    // 20 days over two months, 12 in the month of payment and 8 in the next: every
    // item goes by the month's days, so both months add up to the payslip; the INSS
    // replacement and family allowance by the days over 30.
    const QList<TRegSomaRubrica> somas = {{"1.002", 1000}, {"1.003", 333.33}, {"1.005", 500},
                                          {"1.022", 166.67}, {"1.020", 1000},   {"1.021", 333.33},
                                          {"1.010", 90},     {"1.012", 60},     {"2.009", 10.111},
                                          {"2.013", 40},     {"2.008", 110},    {"1.013", 20}};
    struct Caso {
        int diasMes, diasAntes;
        double ferias, terco, inss, abono, tercoAbono, dobra, tercoDobra, inssReposicao, salarioFamilia, horas;
    };
    const Caso casos[] = {{12, 0, 600, 200, 66, 300.00, 100.00, 600.00, 200.00, 36.00, 24.00, 12},
                          {8, 12, 400, 133.33, 44, 200.00, 66.67, 400.00, 133.33, 24.00, 16.00, 8}};
    for (const auto& c : casos) {
        const bool mesDoPagamento = (c.diasMes == 12);
        const auto r = TotaisContrachequeFerias(c.diasMes, {{c.diasMes, c.diasAntes, 20, mesDoPagamento, somas}});
        EXPECT_DOUBLE_EQ(r.QtDiasFerias, c.diasMes);
        EXPECT_DOUBLE_EQ(r.Vr1002, c.ferias) << c.diasMes;
        EXPECT_DOUBLE_EQ(r.Vr1003, c.terco) << c.diasMes;
        EXPECT_DOUBLE_EQ(r.Vr2008, c.inss) << c.diasMes;
        EXPECT_DOUBLE_EQ(r.Vr1005, c.abono) << c.diasMes;
        EXPECT_DOUBLE_EQ(r.Vr1022, c.tercoAbono) << c.diasMes;
        EXPECT_DOUBLE_EQ(r.Vr1020, c.dobra) << c.diasMes;
        EXPECT_DOUBLE_EQ(r.Vr1021, c.tercoDobra) << c.diasMes;
        EXPECT_DOUBLE_EQ(r.Vr1010, c.inssReposicao) << c.diasMes;   // days x 90 / 30
        EXPECT_DOUBLE_EQ(r.Vr1012, c.salarioFamilia) << c.diasMes;
        EXPECT_DOUBLE_EQ(r.Vr1013, c.horas) << c.diasMes;
        // Tax and alimony withheld belong to the month of payment only.
        const double retido = mesDoPagamento ? 10.11 + 40 : 0;
        EXPECT_DOUBLE_EQ(r.Vr2009, mesDoPagamento ? 10.11 : 0);
        EXPECT_DOUBLE_EQ(r.Vr2013, mesDoPagamento ? 40 : 0);
        EXPECT_NEAR(r.VrTotalCreditos,
                    c.ferias + c.terco + c.abono + c.tercoAbono + c.dobra + c.tercoDobra + c.inssReposicao +
                        c.salarioFamilia + c.horas,
                    1e-9);
        EXPECT_NEAR(r.VrTotalDebitos, c.inss + retido, 1e-9);
    }
    // A row without days enjoyed shares nothing instead of dividing by zero.
    const auto semDias = TotaisContrachequeFerias(12, {{12, 0, 0, true, somas}});
    EXPECT_DOUBLE_EQ(semDias.Vr1005, 0);
    EXPECT_DOUBLE_EQ(semDias.Vr1002, 0);
}

TEST(TotaisContracheque, PartilhaDoAbonoFechaNoCentavo)
{
    // 0,05 of allowance over 15 and 15 days: the month of payment takes 0,03 and
    // the next what is left, not 0,03 again.
    const QList<TRegSomaRubrica> somas = {{"1.005", 0.05}};
    EXPECT_DOUBLE_EQ(TotaisContrachequeFerias(15, {{15, 0, 30, true, somas}}).Vr1005, 0.03);
    EXPECT_DOUBLE_EQ(TotaisContrachequeFerias(15, {{15, 15, 30, false, somas}}).Vr1005, 0.02);
}

TEST(TotaisContracheque, CadaFeriasComOSeuContracheque)
{
    // A month holding the last 3 of 15 days of one vacation (its payslip: 1.005
    // 250,00) and the first 11 of 15 days of the next (1.005 300,00, IRRF 7,00):
    // 250 - 200 + 220; the tax only of the one filed under the month.
    const auto r = TotaisContrachequeFerias(
        14, {{3, 12, 15, false, {{"1.005", 250}, {"2.009", 5}}}, {11, 0, 15, true, {{"1.005", 300}, {"2.009", 7}}}});
    EXPECT_DOUBLE_EQ(r.QtDiasFerias, 14);
    EXPECT_DOUBLE_EQ(r.Vr1005, 270.00);
    EXPECT_DOUBLE_EQ(r.Vr2009, 7.00);
    EXPECT_NEAR(r.VrTotalCreditos, 270.00, 1e-9);
    EXPECT_NEAR(r.VrLiquido, 263.00, 1e-9);
}

TEST(ValorFeriasMes, PartesDoMesDePagamentoEDoSeguinte)
{
    // 20/03 to 08/04 (20 days) paid in March: 1.002 = 1000,00 and 1.003 = 333,33.
    struct Caso {
        double pago;
        bool continuacao;
        TDateTime primeiro, ultimo;
        double esperado;
    };
    const Caso casos[] = {
        {1000, false, D(1, 3, 2024), D(31, 3, 2024), 600.00},
        {1000, true, D(1, 4, 2024), D(30, 4, 2024), 400.00},
        {333.33, false, D(1, 3, 2024), D(31, 3, 2024), 200.00},
        {333.33, true, D(1, 4, 2024), D(30, 4, 2024), 133.33},
    };
    for (const auto& c : casos) {
        TRegFeriasPagas f{D(20, 3, 2024), D(8, 4, 2024), 20, 0, c.pago, c.continuacao};
        EXPECT_DOUBLE_EQ(ValorFeriasMes({f}, c.primeiro, c.ultimo), c.esperado) << c.pago;
    }
}

TEST(ValorFeriasMes, DiasVendidosSaemDaDivisaoEDiasZeradosNaoDividem)
{
    // 30 days granted, 10 converted: 20 enjoyed from 01/06 to 20/06.
    TRegFeriasPagas vendida{D(1, 6, 2024), D(20, 6, 2024), 30, 10, 2000, false};
    EXPECT_DOUBLE_EQ(ValorFeriasMes({vendida}, D(1, 6, 2024), D(30, 6, 2024)), 2000.00);
    TRegFeriasPagas semDias{D(1, 6, 2024), D(20, 6, 2024), 10, 10, 2000, false};
    EXPECT_DOUBLE_EQ(ValorFeriasMes({semDias, vendida}, D(1, 6, 2024), D(30, 6, 2024)), 2000.00);
    EXPECT_DOUBLE_EQ(ValorFeriasMes({}, D(1, 6, 2024), D(30, 6, 2024)), 0);
}

TEST(AuxilioDoenca, DataEmpurradaPelosAfastamentos)
{
    const QList<TRegPeriodoAfastamento> licencas = {{D(12, 2, 2023), D(20, 2, 2023)},
                                                    {D(1, 2, 2023), D(10, 2, 2023)}};
    struct Caso {
        TDateTime data, esperado;
    };
    const Caso casos[] = {
        {D(15, 2, 2023), D(6, 3, 2023)},   // +10 to 25/02, then +9 since 12/02 is before it
        {D(31, 1, 2023), D(31, 1, 2023)},  // before every leave
        {D(5, 2, 2023), D(24, 2, 2023)},   // +10 to 15/02, then +9 (12/02 before it)
        {D(1, 2, 2023), D(11, 2, 2023)},   // 11/02 is before the second leave
    };
    for (const auto& c : casos)
        EXPECT_EQ(DateToStr(DataAjustadaAuxilioDoenca(licencas, c.data, "7")), DateToStr(c.esperado))
            << DateToStr(c.data).toStdString();
    EXPECT_EQ(DateToStr(DataAjustadaAuxilioDoenca({}, D(15, 2, 2023), "7")), "15/02/2023");
}

TEST(AuxilioDoenca, AfastamentoEmAbertoAntesDaDataEhErroClaro)
{
    for (const TDateTime fim : {TDateTime(0), D(31, 12, 9999)}) {
        const QList<TRegPeriodoAfastamento> licencas = {{D(1, 2, 2023), D(10, 2, 2023)},
                                                        {D(12, 2, 2023), fim}};
        try {
            DataAjustadaAuxilioDoenca(licencas, D(15, 2, 2023), "42");
            FAIL() << "an open leave must not give a date";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains("42")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("12/02/2023")) << e.Message().toStdString();
        }
        // Open but starting after the pushed date: it does not move the date.
        const QList<TRegPeriodoAfastamento> depois = {{D(1, 2, 2023), D(10, 2, 2023)},
                                                      {D(1, 3, 2023), fim}};
        EXPECT_EQ(DateToStr(DataAjustadaAuxilioDoenca(depois, D(15, 2, 2023), "42")), "25/02/2023");
    }
}

TEST(EstabilidadeAcidente, DiasRestantesDoAnoSeguinteAoFimDaLicenca)
{
    const QList<TRegPeriodoAfastamento> licencas = {{D(1, 1, 2023), D(31, 1, 2023)},
                                                    {D(1, 4, 2024), D(10, 5, 2024)}};
    struct Caso {
        TDateTime data;
        int dias;
    };
    // The guarantee runs to 10/05/2025 from the day after the date: ending on its
    // last day leaves nothing.
    const Caso casos[] = {{D(10, 5, 2025), 0}, {D(9, 5, 2025), 1}, {D(11, 5, 2025), 0}, {D(1, 5, 2025), 9},
                          {D(11, 5, 2024), 364}};
    for (const auto& c : casos)
        EXPECT_EQ(DiasEstabilidadeAcidente(licencas, c.data, "7"), c.dias) << DateToStr(c.data).toStdString();
    EXPECT_EQ(DiasEstabilidadeAcidente({}, D(10, 5, 2025), "7"), 0);
}

TEST(EstabilidadeAcidente, LicencaEmAbertoEhErroClaro)
{
    const QList<TRegPeriodoAfastamento> licencas = {{D(1, 4, 2024), D(31, 12, 9999)}};
    EXPECT_THROW(DiasEstabilidadeAcidente(licencas, D(10, 5, 2025), "7"), Exception);
}
