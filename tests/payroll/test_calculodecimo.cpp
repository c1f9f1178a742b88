#include "vidalaboral.h"
#include "core/base/datas.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include "payroll/calculos/calculodecimo.h"
#include "payroll/processamento/linhascontracheque.h"
#include "registers/calculos/mediashoras.h"
#include "platform/excecao.h"
#include <memory>

// Figures worked by hand on the shared fixture (tests/common/vidalaboral.h) with the
// shipped tables. Employee 7 in 2024: 12 avos, salary 1.412,00, hourly wage 6,42,
// day overtime at 50 %: 10 h in March, 6 h in August, 8 h in November.

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

// One payslip line as a test compares it.
struct Linha {
    int id;
    const char* rubrica;
    const char* descricao;
    double valor;
    double quantidade;
    const char* dc;
    const char* tributacao;
};

class CalculoDecimo : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        linhas = std::make_unique<TLinhasContracheque>(*dac, 800);
        linhas->Cria();
        calculo = std::make_unique<TCalculoDecimo>(*dac, *linhas);
    }

    // A fresh database for the next case of a table.
    void Reinicia()
    {
        calculo.reset();
        linhas.reset();
        dac.reset();
        SetUp();
    }

    // Everything the window runs for one employee, from a cleared calculation.
    TCalculoDecimo& Calcula(int matricula, TParcelaDecimo parcela, int mes, int ano, bool suspensao = true)
    {
        calculo->LimpaVariaveis();
        calculo->prvMatricula = QString::number(matricula);
        calculo->Parcela = parcela;
        calculo->Mes = mes;
        calculo->Ano = ano;
        calculo->ConsiderarSuspensaoContrato = suspensao;
        calculo->Calcula();
        return *calculo;
    }

    // Keeps the lines as the first instalment's 13th-salary row and payslip of the
    // year, as a run saves them.
    void GravaPrimeiraParcela(int matricula, int ano, int mes)
    {
        QStringList sqls{QStringLiteral("insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (%1, 1, %2, %3)")
                             .arg(matricula)
                             .arg(ano)
                             .arg(mes)};
        int item = 0;
        for (const TLinhaContracheque& l : linhas->Linhas())
            sqls << QStringLiteral("insert into CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, ID_ITEM, MES, "
                                   "ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO) values "
                                   "(%1, 1, %2, %3, %4, %5, %6, %7, %8, %9, %10)")
                        .arg(matricula)
                        .arg(ano)
                        .arg(++item)
                        .arg(mes)
                        .arg(TextoSQL(l.Rubrica), TextoSQL(l.Descricao), ValorSQL(l.Valor, 2),
                             ValorSQL(l.Quantidade, 4), TextoSQL(l.DC), TextoSQL(l.Tributacao));
        Executa(sqls);
    }

    void ComparaLinhas(const std::vector<Linha>& esperadas)
    {
        const std::vector<TLinhaContracheque> obtidas = linhas->Linhas();
        ASSERT_EQ(obtidas.size(), esperadas.size());
        for (size_t i = 0; i < esperadas.size(); ++i) {
            const Linha& e = esperadas[i];
            const TLinhaContracheque& o = obtidas[i];
            SCOPED_TRACE(e.rubrica);
            EXPECT_EQ(o.Id, e.id);
            EXPECT_EQ(o.Rubrica, e.rubrica);
            if (e.descricao) EXPECT_EQ(o.Descricao, QString::fromUtf8(e.descricao));
            EXPECT_NEAR(o.Valor, e.valor, 0.001);
            if (e.quantidade >= 0) EXPECT_NEAR(o.Quantidade, e.quantidade, 0.005);
            EXPECT_EQ(o.DC, e.dc);
            EXPECT_EQ(o.Tributacao, e.tributacao);
        }
    }

    std::unique_ptr<TLinhasContracheque> linhas;
    std::unique_ptr<TCalculoDecimo> calculo;
};

} // namespace

TEST(DivisorMediasMeses, MesesDoCalendarioDoInicioAoFim)
{
    struct Caso {
        TDateTime inicio, fim;
        int divisor;
    };
    const Caso casos[] = {
        {D(1, 1, 2024), D(31, 10, 2024), 10},
        {D(1, 1, 2024), D(30, 11, 2024), 11},   // a leap year counts the same
        {D(1, 1, 2025), D(30, 11, 2025), 11},
        {D(1, 3, 2023), D(30, 11, 2023), 9},
        {D(1, 6, 2025), D(30, 11, 2025), 6},
        {D(1, 7, 2025), D(30, 11, 2025), 5},
        {D(1, 1, 2025), D(31, 1, 2025), 1},
        // The days inside the months do not matter; a span over the new year does.
        {D(15, 3, 2023), D(1, 4, 2023), 2},
        {D(1, 12, 2023), D(30, 11, 2024), 12},
        // An end before the start's month leaves nothing to divide by.
        {D(1, 3, 2023), D(28, 2, 2023), 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DivisorMediasMeses(c.inicio, c.fim), c.divisor)
            << DateToStr(c.inicio).toStdString() << " " << DateToStr(c.fim).toStdString();
}

TEST(TextoHorasDecimo, QuantidadeEPalavra)
{
    EXPECT_EQ(TextoHorasDecimo(1234.5), "1.234,50 horas");
    EXPECT_EQ(TextoHorasDecimo(1), "1,00 hora");
    EXPECT_EQ(TextoHorasDecimo(12.5), "12,50 horas");
    EXPECT_EQ(TextoHorasDecimo(24.0 / 11), "2,18 horas");
    EXPECT_EQ(TextoHorasDecimo(0.8), "0,80 horas");
}

TEST_F(CalculoDecimo, PrimeiraParcelaComMediasDeJaneiroAOutubro)
{
    const TCalculoDecimo& c = Calcula(7, TParcelaDecimo::Primeira, 11, 2024);
    EXPECT_EQ(c.prvDtAdmissao, "15/03/2023");
    EXPECT_EQ(c.prvQtDependentes, 1);
    // The salary of 31/10/2024; 366 days with 10 of sickness benefit, 12 avos.
    EXPECT_DOUBLE_EQ(c.SalarioCalculo, 1412.00);
    EXPECT_EQ(c.prvQtAvos, 12);
    EXPECT_EQ(c.prvQtDiasTrabalhadosAno, 366);
    EXPECT_EQ(c.prvQtDiasAuxilioDoencaAno, 10);
    EXPECT_EQ(c.prvQtDiasFaltasAno, 0);
    EXPECT_DOUBLE_EQ(c.prvPrimeiraParcela, 706.00);

    // 16 h over January-October (divisor 10): 1,60 h, 1,60 x 6,42 x 1,5 = 15,41, and
    // the reflex of October (4 Sundays and 12/10, 26 working days) 15,408 x 5 / 26 =
    // 2,96; each halved and rounded for the advance. With the old divisor of 11 the
    // halves would be 0,73, 7,01 and 1,35.
    ASSERT_EQ(c.prvRegArrayMediaHoraExtras.Quantidade(), 1);
    EXPECT_NEAR(c.prvQtHorasExtrasDiurnas, 0.80, 0.001);
    EXPECT_NEAR(c.prvVrHorasExtrasDiurnas, 7.71, 0.001);
    EXPECT_NEAR(c.prvVrDSRHorasExtrasDiurnas, 1.48, 0.001);
    EXPECT_NEAR(c.prvVrHorasExtras, 9.19, 0.001);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalNoturno, 0);

    EXPECT_NEAR(c.prvTotalCreditos, 715.19, 0.001);
    EXPECT_DOUBLE_EQ(c.prvTotalDebitos, 0);
    EXPECT_NEAR(c.prvValorLiquido, 715.19, 0.001);
    // The advance carries no INSS, income tax or accident insurance.
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSS, 0);
    EXPECT_DOUBLE_EQ(c.prvINSSEmpregado, 0);
    EXPECT_DOUBLE_EQ(c.prvINSSEmpregador, 0);
    EXPECT_DOUBLE_EQ(c.prvImpostoRenda, 0);
    EXPECT_DOUBLE_EQ(c.prvVrSAT, 0);
    EXPECT_DOUBLE_EQ(c.prvValorGPS, 0);
    EXPECT_NEAR(c.prvBaseCalculoFGTS, 715.19, 0.001);
    EXPECT_NEAR(c.prvVrFGTS, 57.22, 0.001);
    EXPECT_NEAR(c.prvVrIcFGTS, 22.89, 0.001);

    ComparaLinhas({
        {100, "1.006", "Adiantamento Décimo Terceiro Salário (12/12 avos)", 706.00, 12, "C", "NNS"},
        {101, "1.013", "Hora Extra Diurna (0,80 horas a 50,00%)", 7.71, 0.80, "C", "NNS"},
        {102, "1.014", "DSR Hora Extra Diurna (0,80 horas a 50,00%)", 1.48, 0.80, "C", "NNS"},
        {800, "8.001", "TOTAL CRÉDITOS", 715.19, 0, "C", "---"},
        {801, "8.002", "TOTAL DÉBITOS", 0.00, 0, "D", "---"},
        {802, "8.003", "VALOR LÍQUIDO", 715.19, 0, "C", "---"},
    });
}

TEST_F(CalculoDecimo, SegundaParcelaDescontaAPrimeiraGravada)
{
    Calcula(7, TParcelaDecimo::Primeira, 11, 2024);
    // The whole advance payslip is kept, totals included: only its credits come back.
    GravaPrimeiraParcela(7, 2024, 11);

    const TCalculoDecimo& c = Calcula(7, TParcelaDecimo::Segunda, 12, 2024);
    EXPECT_DOUBLE_EQ(c.SalarioCalculo, 1412.00);
    EXPECT_DOUBLE_EQ(c.prvSegundaParcela, 1412.00);
    // 24 h over January-November (divisor 11): 2,18 h, 2,1818 x 6,42 x 1,5 = 21,01;
    // November 2024 has 4 Sundays, 15/11 and 20/11: 21,0109 x 7 / 23 = 6,39.
    EXPECT_NEAR(c.prvQtHorasExtrasDiurnas, 24.0 / 11, 0.0001);
    EXPECT_NEAR(c.prvVrHorasExtrasDiurnas, 21.01, 0.001);
    EXPECT_NEAR(c.prvVrDSRHorasExtrasDiurnas, 6.39, 0.001);
    EXPECT_NEAR(c.prvTotalCreditos, 1439.40, 0.001);
    // 1.412,00 x 7,5 % + 27,40 x 9 % = 108,37; employer 8 % = 115,15.
    EXPECT_NEAR(c.prvBaseCalculoINSS, 1439.40, 0.001);
    EXPECT_NEAR(c.prvINSSEmpregado, 108.37, 0.001);
    EXPECT_NEAR(c.prvINSSEmpregador, 115.15, 0.001);
    EXPECT_NEAR(c.prvValorGPS, 223.52, 0.001);
    EXPECT_DOUBLE_EQ(c.prvImpostoRenda, 0);
    EXPECT_NEAR(c.prvDescPrimeiraParcela, 715.19, 0.001);
    EXPECT_NEAR(c.prvTotalDebitos, 823.56, 0.001);
    EXPECT_NEAR(c.prvValorLiquido, 615.84, 0.001);
    // FGTS on what the advance did not already carry.
    EXPECT_NEAR(c.prvBaseCalculoFGTS, 724.21, 0.001);
    EXPECT_NEAR(c.prvVrFGTS, 57.94, 0.001);
    EXPECT_NEAR(c.prvVrIcFGTS, 23.17, 0.001);
    EXPECT_NEAR(c.prvVrSAT, 11.52, 0.001);

    ComparaLinhas({
        {100, "1.007", "Décimo Terceiro Salário (12/12 avos)", 1412.00, 12, "C", "SSS"},
        {101, "1.013", "Hora Extra Diurna (2,18 horas a 50,00%)", 21.01, 24.0 / 11, "C", "SSS"},
        {102, "1.014", "DSR Hora Extra Diurna (2,18 horas a 50,00%)", 6.39, 24.0 / 11, "C", "SSS"},
        {300, "2.010", "INSS sobre Décimo Terceiro Salário", 108.37, 0, "D", "---"},
        {301, "2.015", "Reposição de Adiantamento Décimo Terceiro Salário", 715.19, 0, "D", "---"},
        {800, "8.001", nullptr, 1439.40, 0, "C", "---"},
        {801, "8.002", nullptr, 823.56, 0, "D", "---"},
        {802, "8.003", nullptr, 615.84, 0, "C", "---"},
    });
}

TEST_F(CalculoDecimo, AnoDaAdmissao)
{
    // 2023, admitted 15/03 on 1.320,00: the rows of each case go in before it runs.
    struct Caso {
        const char* nome;
        QStringList sqls;
        TParcelaDecimo parcela;
        int mes;
        int avos;
        double parcelaValor, inss, patronal, fgts, indenizacao, sat, liquido, reposicao;
    };
    const Caso casos[] = {
        // 17 days in March earn its avo: 10 avos, 1.320,00 x 10 / 12.
        {"segunda", {}, TParcelaDecimo::Segunda, 12, 10, 1100.00, 82.50, 88.00, 88.00, 35.20, 8.80, 1017.50, 0},
        // The employer gives the INSS back: a credit outside the income-tax base.
        {"repõe INSS",
         {"insert into PARAMETRO_EMPREGADO (MATRICULA, IC_REPOSICAO_INSS_DECIMO) values (7, 'S')"},
         TParcelaDecimo::Segunda, 12, 10, 1100.00, 82.50, 88.00, 88.00, 35.20, 8.80, 1100.00, 82.50},
        // 15 days in March still earn the avo, 14 do not.
        {"admitido 17/03", {"update EMPREGADO set DT_ADMISSAO = '17.03.2023' where MATRICULA = 7"},
         TParcelaDecimo::Segunda, 12, 10, 1100.00, 82.50, 88.00, 88.00, 35.20, 8.80, 1017.50, 0},
        {"admitido 18/03", {"update EMPREGADO set DT_ADMISSAO = '18.03.2023' where MATRICULA = 7"},
         TParcelaDecimo::Segunda, 12, 9, 990.00, 74.25, 79.20, 79.20, 31.68, 7.92, 915.75, 0},
        // The advance of November: half of the salary of 31/10, FGTS on it.
        {"primeira em 11/2023", {}, TParcelaDecimo::Primeira, 11, 10, 550.00, 0, 0, 44.00, 17.60, 0, 550.00, 0},
        // An advance for a month that ends before the admission pays nothing.
        {"primeira em 02/2023", {}, TParcelaDecimo::Primeira, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Reinicia();
        Executa(c.sqls);
        const TCalculoDecimo& r = Calcula(7, c.parcela, c.mes, 2023);
        EXPECT_EQ(r.prvQtAvos, c.avos);
        EXPECT_NEAR(r.PrimeiraParcela() ? r.prvPrimeiraParcela : r.prvSegundaParcela, c.parcelaValor, 0.001);
        EXPECT_NEAR(r.prvINSSEmpregado, c.inss, 0.001);
        EXPECT_NEAR(r.prvINSSEmpregador, c.patronal, 0.001);
        EXPECT_NEAR(r.prvVrFGTS, c.fgts, 0.001);
        EXPECT_NEAR(r.prvVrIcFGTS, c.indenizacao, 0.001);
        EXPECT_NEAR(r.prvVrSAT, c.sat, 0.001);
        EXPECT_NEAR(r.prvValorLiquido, c.liquido, 0.001);
        EXPECT_NEAR(r.prvReposicaoINSSDecimo, c.reposicao, 0.001);
        EXPECT_DOUBLE_EQ(r.prvImpostoRenda, 0);
        EXPECT_DOUBLE_EQ(r.prvVrHorasExtras, 0);
        // Lines: the instalment, the reimbursement when there is one, INSS for the
        // second instalment, and the totals.
        const std::vector<TLinhaContracheque> l = linhas->Linhas();
        QStringList rubricas;
        for (const auto& x : l) rubricas << x.Rubrica;
        if (c.parcela == TParcelaDecimo::Primeira)
            EXPECT_EQ(rubricas, (QStringList{"1.006", "8.001", "8.002", "8.003"}));
        else if (c.reposicao != 0)
            EXPECT_EQ(rubricas, (QStringList{"1.007", "1.011", "2.010", "8.001", "8.002", "8.003"}));
        else
            EXPECT_EQ(rubricas, (QStringList{"1.007", "2.010", "8.001", "8.002", "8.003"}));
        if (c.reposicao != 0) {
            EXPECT_EQ(l[1].Descricao, "Reposição INSS Décimo Terceiro Salário");
            EXPECT_NEAR(l[1].Valor, 82.50, 0.001);
            EXPECT_EQ(l[1].Tributacao, "NNN");
        }
    }
    // The second instalment of the same year, chosen for February, is worked out.
    Reinicia();
    const TCalculoDecimo& r = Calcula(7, TParcelaDecimo::Segunda, 2, 2023);
    EXPECT_EQ(r.prvQtAvos, 10);
    EXPECT_NEAR(r.prvSegundaParcela, 1100.00, 0.001);
}

TEST_F(CalculoDecimo, ImpostoDeRendaMenorFormaEValorMinimo)
{
    // A raise to 5.000,00 on 01/12/2023: 10 avos, 4.166,67.
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.12.2023', 2023, 12, 5000)"});
    // INSS: 99,00 + 112,62 + 154,28 + 309,73 x 14 % = 409,26. Income tax: normal
    // (4.166,67 - 409,26 - 189,59) x 15 % - 370,40 = 164,77; simplified (4.166,67 -
    // 528,00) x 15 % - 370,40 = 175,40; the lower is withheld.
    EXPECT_NEAR(dac->CalculaImpostoRenda(4166.67 - 409.26, 1, "2023", "12", "Default"), 164.77, 0.001);
    EXPECT_NEAR(dac->CalculaImpostoRendaSimplificado(4166.67, "2023", "12", "Default"), 175.40, 0.001);
    struct Caso {
        const char* minimo;   // "Valor Mínimo IR"; null: not set (10,00)
        double imposto, liquido;
    };
    const Caso casos[] = {
        {nullptr, 164.77, 3592.64},
        {"164,77", 0, 3757.41},   // not above the minimum
        {"164,76", 164.77, 3592.64},
        {"1.000,00", 0, 3757.41},  // written with the thousands point
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.minimo ? c.minimo : "padrão");
        if (c.minimo) GravaIni(ArquivoUxPreferences, "Operacional", "Valor Mínimo IR", c.minimo);
        const TCalculoDecimo& r = Calcula(7, TParcelaDecimo::Segunda, 12, 2023);
        EXPECT_NEAR(r.prvSegundaParcela, 4166.67, 0.001);
        EXPECT_NEAR(r.prvINSSEmpregado, 409.26, 0.001);
        EXPECT_NEAR(r.prvBaseCalculoIRRF, 3757.41, 0.001);
        EXPECT_NEAR(r.prvImpostoRenda, c.imposto, 0.001);
        EXPECT_NEAR(r.prvValorLiquido, c.liquido, 0.001);
        const std::vector<TLinhaContracheque> l = linhas->Linhas();
        const bool temIRRF = std::any_of(l.begin(), l.end(), [](const auto& x) { return x.Rubrica == "2.011"; });
        EXPECT_EQ(temIRRF, c.imposto != 0);
    }
}

TEST_F(CalculoDecimo, PrimeiraParcelaEmJaneiro)
{
    // The salary of 31/12/2024; the averages of January alone, divided by 1. A
    // January row of 4 h at 6,90 x 1,5 = 41,40, reflex of January 2025 (4 Sundays
    // and 01/01, 26 working days) 41,40 x 5 / 26 = 7,96; halved: 2,00 h, 20,70, 3,98.
    Executa({"insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, QT_HORAS, "
             "VR_HORAS, VR_REFLEXO_DSR, OJ394) values (7, '14.01.2025', 'D', 2025, 1, 50, 0, 4, 41.40, 7.96, '0')"});
    const TCalculoDecimo& c = Calcula(7, TParcelaDecimo::Primeira, 1, 2025);
    EXPECT_DOUBLE_EQ(c.SalarioCalculo, 1412.00);
    EXPECT_NEAR(c.prvPrimeiraParcela, 706.00, 0.001);
    EXPECT_NEAR(c.prvQtHorasExtrasDiurnas, 2.00, 0.001);
    EXPECT_NEAR(c.prvVrHorasExtrasDiurnas, 20.70, 0.001);
    EXPECT_NEAR(c.prvVrDSRHorasExtrasDiurnas, 3.98, 0.001);
    EXPECT_NEAR(c.prvTotalCreditos, 730.68, 0.001);
}

TEST_F(CalculoDecimo, SuspensaoDeContratoSoCustaAvosQuandoConsiderada)
{
    // 15/04 to 14/05/2025: April keeps 14 days and loses its avo, May keeps 17.
    Executa({"insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, DT_FIM) "
             "values (7, 1, '15.04.2025', 30, '14.05.2025')"});
    EXPECT_EQ(Calcula(7, TParcelaDecimo::Segunda, 12, 2025, true).prvQtAvos, 11);
    EXPECT_EQ(calculo->prvQtDiasFaltasAno, 30);
    EXPECT_NEAR(calculo->prvSegundaParcela, 1391.50, 0.001);
    EXPECT_EQ(Calcula(7, TParcelaDecimo::Segunda, 12, 2025, false).prvQtAvos, 12);
    EXPECT_EQ(calculo->prvQtDiasFaltasAno, 0);
}

TEST_F(CalculoDecimo, PensaoAlimenticiaEmTodoAno)
{
    CadastraTabelasAntesDe2020();
    // Employee 8, 3.000,00, INSS 11 % = 330,00 on the official tables of 2018 and
    // 2019: a beneficiary with 30 % of the gross income. Income tax on the table of
    // 04/2015: 3.000,00 - 330,00 - 900,00 = 1.770,00 is exempt (no line); without
    // alimony 2.670,00 x 7,5 % - 142,80 = 57,45.
    Executa({"insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
             "(8, 1, 'Lucas', 30, 'RB', 0, 2015, 2, 'Registrada', '01.02.2015', 'S', 'S', 'S')"});
    const TCalculoDecimo& c = Calcula(8, TParcelaDecimo::Segunda, 12, 2018);
    EXPECT_NEAR(c.prvSegundaParcela, 3000.00, 0.001);
    EXPECT_NEAR(c.prvINSSEmpregado, 330.00, 0.001);
    EXPECT_NEAR(c.prvPensaoAlimenticia, 900.00, 0.001);
    EXPECT_NEAR(c.prvBaseCalculoIRRF, 1770.00, 0.001);
    EXPECT_DOUBLE_EQ(c.prvImpostoRenda, 0);
    ComparaLinhas({
        {100, "1.007", "Décimo Terceiro Salário (12/12 avos)", 3000.00, 12, "C", "SSS"},
        {300, "2.010", "INSS sobre Décimo Terceiro Salário", 330.00, 0, "D", "---"},
        {301, "2.013", "Pensão Alimentícia - Lucas", 900.00, 0, "D", "---"},
        {800, "8.001", nullptr, 3000.00, 0, "C", "---"},
        {801, "8.002", nullptr, 1230.00, 0, "D", "---"},
        {802, "8.003", nullptr, 1770.00, 0, "C", "---"},
    });

    // The court order binds every year.
    Calcula(8, TParcelaDecimo::Segunda, 12, 2019);
    ASSERT_EQ(calculo->prvRegArrayPensao.Quantidade, 1);
    EXPECT_NEAR(calculo->prvPensaoAlimenticia, 900.00, 0.001);
    EXPECT_DOUBLE_EQ(calculo->prvImpostoRenda, 0);
}

TEST_F(CalculoDecimo, ImpostoReduzidoAPartirDe2026)
{
    // Employee 8 on 6.000,00 in 2026: INSS 641,51, the table's 564,85 withheld as
    // 385,10 once the reduction of the law is applied (the salary payslip's figures).
    Executa({"insert into ALTERACAO_SALARIAL values (8, '01.01.2026', 2026, 1, 6000)"});
    const TCalculoDecimo& c = Calcula(8, TParcelaDecimo::Segunda, 12, 2026);
    EXPECT_NEAR(c.prvSegundaParcela, 6000.00, 0.001);
    EXPECT_NEAR(c.prvINSSEmpregado, 641.51, 0.001);
    EXPECT_NEAR(c.prvImpostoRenda, 385.10, 0.001);
}

TEST_F(CalculoDecimo, OpcaoFGTSAteOFimDoMes)
{
    struct Caso {
        const char* opcao;
        double fgts;
    };
    // The advance of 11/2024 (715,19): an option on the month's last day counts,
    // one on the next day does not; no option, no FGTS.
    const Caso casos[] = {{"'30.11.2024'", 57.22}, {"'01.12.2024'", 0}, {"null", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcao);
        Executa({QStringLiteral("update EMPREGADO set DT_OPCAO_FGTS = %1 where MATRICULA = 7").arg(c.opcao)});
        const TCalculoDecimo& r = Calcula(7, TParcelaDecimo::Primeira, 11, 2024);
        EXPECT_NEAR(r.prvVrFGTS, c.fgts, 0.001);
        EXPECT_NEAR(r.prvVrIcFGTS, c.fgts == 0 ? 0 : 22.89, 0.001);
    }
}

TEST_F(CalculoDecimo, AdmissaoInvalidaParaComMensagemClara)
{
    Executa({"update EMPREGADO set DT_ADMISSAO = null where MATRICULA = 7"});
    try {
        Calcula(7, TParcelaDecimo::Segunda, 12, 2024);
        FAIL() << "sem exceção";
    } catch (const Exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("data de admissão")) << e.what();
    }
}

TEST_F(CalculoDecimo, LinhasDasMediasPorFaixa)
{
    // The builder alone, on results set by hand: day slots at 50 % and 100 %, a
    // night slot whose value is 0 but whose reflex is not, and a night premium.
    TCalculoDecimo& c = *calculo;
    c.Mes = 11;
    c.Ano = 2024;
    c.prvQtAvos = 9;
    TRegArrayMediaHorasExtras& m = c.prvRegArrayMediaHoraExtras;
    m.Periodo = {"D", "D", "N"};
    m.Percentual = {50, 100, 70};
    m.QtHoras = {1234.5, 1, 2};
    m.VrHoras = {100.00, 12.84, 0};
    m.VrDSR = {20.00, 0, 5.00};
    c.prvQtHorasAdNoturno = 1;
    c.prvVrAdNoturno = 1.28;
    c.prvVrDSRAdNoturno = 0.30;

    struct Caso {
        TParcelaDecimo parcela;
        const char* tributacaoMedias;
    };
    // The advance's averages take the eSocial incidence; the second instalment's
    // their pay items' letters.
    for (const Caso& p : {Caso{TParcelaDecimo::Primeira, "NNS"}, Caso{TParcelaDecimo::Segunda, "SSS"}}) {
        c.Parcela = p.parcela;
        c.prvPrimeiraParcela = c.prvSegundaParcela = 500;
        c.prvTotalCreditos = 100;
        c.prvTotalDebitos = 150;
        c.prvValorLiquido = -50;
        linhas->Limpa();
        c.MontaContrachequeDecimo();
        const char* t = p.tributacaoMedias;
        const bool primeira = p.parcela == TParcelaDecimo::Primeira;
        std::vector<Linha> esperadas = {
            {100, primeira ? "1.006" : "1.007",
             primeira ? "Adiantamento Décimo Terceiro Salário (9/12 avos)" : "Décimo Terceiro Salário (9/12 avos)",
             500, 9, "C", primeira ? "NNS" : "SSS"},
            {101, "1.013", "Hora Extra Diurna (1.234,50 horas a 50,00%)", 100.00, 1234.5, "C", t},
            {102, "1.013", "Hora Extra Diurna (1,00 hora a 100,00%)", 12.84, 1, "C", t},
            {103, "1.014", "DSR Hora Extra Diurna (1.234,50 horas a 50,00%)", 20.00, 1234.5, "C", t},
            {104, "1.016", "DSR Hora Extra Noturna (2,00 horas a 70,00%)", 5.00, 2, "C", t},
            {105, "1.017", "Adicional Noturno (1,00 hora)", 1.28, 1, "C", t},
            {106, "1.018", "DSR Adicional Noturno", 0.30, 1, "C", t},
        };
        if (!primeira) esperadas.push_back({300, "2.010", nullptr, 0, 0, "D", "---"});
        // Debits above credits: the net is a debit.
        esperadas.push_back({800, "8.001", nullptr, 100, 0, "C", "---"});
        esperadas.push_back({801, "8.002", nullptr, 150, 0, "D", "---"});
        esperadas.push_back({802, "8.003", nullptr, -50, 0, "D", "---"});
        SCOPED_TRACE(primeira ? "primeira" : "segunda");
        ComparaLinhas(esperadas);
    }
}

TEST_F(CalculoDecimo, LinhasDePensaoNaOrdemDosBeneficiarios)
{
    TCalculoDecimo& c = *calculo;
    c.Mes = 12;
    c.Ano = 2017;
    c.Parcela = TParcelaDecimo::Segunda;
    c.prvSegundaParcela = 1000;
    c.prvQtAvos = 12;
    c.prvImpostoRenda = 12.34;
    c.prvDescPrimeiraParcela = 400;
    TRegArrayPensao& p = c.prvRegArrayPensao;
    p.Quantidade = 2;
    p.IdBeneficiario = {1, 2};
    p.NoBeneficiario = {"Ana", "Bento"};
    p.PercentualRL = {0, 0};
    p.PercentualRB = {300, 0};
    p.PercentualSM = {0, 0};
    p.ValorFixo = {0, 150};
    linhas->Limpa();
    c.MontaContrachequeDecimo();
    ComparaLinhas({
        {100, "1.007", nullptr, 1000, 12, "C", "SSS"},
        {300, "2.010", nullptr, 0, 0, "D", "---"},
        {301, "2.011", "IRRF sobre Décimo Terceiro Salário", 12.34, 0, "D", "---"},
        {302, "2.015", nullptr, 400, 0, "D", "---"},
        {303, "2.013", "Pensão Alimentícia - Ana", 300, 0, "D", "---"},
        {304, "2.013", "Pensão Alimentícia - Bento", 150, 0, "D", "---"},
        {800, "8.001", nullptr, 0, 0, "C", "---"},
        {801, "8.002", nullptr, 0, 0, "D", "---"},
        {802, "8.003", nullptr, 0, 0, "C", "---"},
    });
}

TEST_F(CalculoDecimo, MediaDoAdicionalNoturno)
{
    // 22 night hours at 20 % in June 2024, beside the fixture's day overtime.
    Executa({"insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, PC_NOTURNO, QT_HORAS, QT_HORAS_NOTURNAS, "
             "VR_ADICIONAL, VR_REFLEXO_DSR, OJ394) values (7, 2024, 6, 20, 22, 22, 28.25, 5.65, '0')"});
    struct Caso {
        TParcelaDecimo parcela;
        int mes;
        double horas, valor, reflexo, creditos;
        const char* descricao;
        int linha;
    };
    const Caso casos[] = {
        // January-October, divisor 10: 2,20 h x 6,42 x 20 % = 2,8248, reflex of
        // October x 5 / 26 = 0,5432; halved: 1,10 h, 1,41, 0,27.
        {TParcelaDecimo::Primeira, 11, 1.10, 1.41, 0.27, 716.87, "Adicional Noturno (1,10 horas)", 103},
        // January-November, divisor 11: 2,00 h, 2,568, reflex of November x 7 / 23.
        {TParcelaDecimo::Segunda, 12, 2.00, 2.57, 0.78, 1442.75, "Adicional Noturno (2,00 horas)", 103},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        const TCalculoDecimo& r = Calcula(7, c.parcela, c.mes, 2024);
        EXPECT_NEAR(r.prvQtHorasAdNoturno, c.horas, 0.001);
        EXPECT_NEAR(r.prvVrAdNoturno, c.valor, 0.001);
        EXPECT_NEAR(r.prvVrDSRAdNoturno, c.reflexo, 0.001);
        EXPECT_NEAR(r.prvVrAdicionalNoturno, c.valor + c.reflexo, 0.001);
        EXPECT_NEAR(r.prvTotalCreditos, c.creditos, 0.001);
        const std::vector<TLinhaContracheque> l = linhas->Linhas();
        ASSERT_GT(l.size(), size_t(c.linha - 99));
        const TLinhaContracheque& noturno = l[size_t(c.linha - 100)];
        EXPECT_EQ(noturno.Rubrica, "1.017");
        EXPECT_EQ(noturno.Descricao, c.descricao);
        EXPECT_NEAR(noturno.Valor, c.valor, 0.001);
        const TLinhaContracheque& dsr = l[size_t(c.linha - 99)];
        EXPECT_EQ(dsr.Rubrica, "1.018");
        EXPECT_EQ(dsr.Descricao, "DSR Adicional Noturno");
        EXPECT_NEAR(dsr.Valor, c.reflexo, 0.001);
        EXPECT_NEAR(dsr.Quantidade, c.horas, 0.001);
    }
}
