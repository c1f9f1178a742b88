#include "vidalaboral.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "payroll/calculos/calculosalario.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
#include "core/base/numeros.h"
#include "registers/dados/calculohoras_banco.h"
#include <memory>

// Figures worked by hand on the shared fixture (tests/common/vidalaboral.h) with the
// shipped tables. Employee 7: salary 1.518,00 in 2025 (hourly 6,90), 1.412,00 in
// 2024, 1.320,00 from the admission on 15/03/2023; one child for income tax;
// vacation 06/01 to 04/02/2025 (26 days in January, 4 in February); sickness
// 08/07 to 17/07/2024; terminated 20/06/2025. Employee 8: 3.000,00 from 02/2015.

namespace {

class CalculoSalario : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        DefineUxPreferences();
        linhas = std::make_unique<TLinhasContracheque>(*dac, 800);
        linhas->Cria();
        calculo = std::make_unique<TCalculoSalario>(*dac, *linhas);
    }

    // A fresh database for the next case of a table.
    void Reinicia()
    {
        calculo.reset();
        linhas.reset();
        dac.reset();
        SetUp();
    }

    // The steps of this part of the calculation for one employee, from a cleared
    // calculation, with the window's options.
    TCalculoSalario& Calcula(int matricula, int mes, int ano)
    {
        calculo->LimpaVariaveis();
        calculo->prvMatricula = QString::number(matricula);
        calculo->DefineReferencia(mes, ano);
        calculo->CarregaEmpregado();
        calculo->VerificaDiferencasFerias();
        calculo->VerificaDiferencasMediasDecimo();
        calculo->ApuraSituacaoMes();
        calculo->ApuraFaltas();
        return *calculo;
    }

    // Every step, as the preview runs them.
    TCalculoSalario& CalculaTudo(int matricula, int mes, int ano)
    {
        calculo->LimpaVariaveis();
        calculo->prvMatricula = QString::number(matricula);
        calculo->DefineReferencia(mes, ano);
        calculo->Calcula();
        return *calculo;
    }

    // Employee 9 of employer 1, for the cases the fixture's two do not cover.
    void Empregado9(const char* admissao, const char* demissao = nullptr, const char* dependentesIR = "null")
    {
        const auto data = [](const char* d) { return d ? QStringLiteral("'%1'").arg(d) : QStringLiteral("null"); };
        Executa({QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                                "DT_OPCAO_FGTS, DT_DEMISSAO, DEPENDENTES_IR, SALARIO, CARGA_HORARIA_SEMANAL, "
                                "SITUACAO) values (9, 'Lúcia', 1, 1, %1, %1, %2, %3, 1518, 44, 'A')")
                     .arg(data(admissao), data(demissao), QString::fromLatin1(dependentesIR))});
    }

    int ContaMovimentos(const char* condicao)
    {
        return dac->ComandoSelectInt(QStringLiteral("select count(*) from MOVIMENTO where ") +
                                         QString::fromUtf8(condicao),
                                     "Update");
    }

    std::unique_ptr<TLinhasContracheque> linhas;
    std::unique_ptr<TCalculoSalario> calculo;
};

} // namespace

TEST_F(CalculoSalario, DadosDoEmpregadoEDoEmpregador)
{
    Executa({
        "insert into PARAMETRO_EMPREGADO (MATRICULA, IC_OBSERVA_PISO_SALARIAL, IC_REPOSICAO_INSS_SALARIO, "
        "MENSAGEM) values (7, 'S', 'N', 'Feliz aniversário!')",
        "update PARAMETRO_EMPREGADOR set MENSAGEM = 'Bom trabalho', IC_DADOS_IR = 'S' where ID_EMPREGADOR = 1",
        "update EMPREGADO set PC_VALE_TRANSPORTE = 6, PC_MORADIA = 2.5 where MATRICULA = 7",
    });
    const TCalculoSalario& c = Calcula(7, 3, 2025);
    EXPECT_EQ(c.prvDtAdmissao, "15/03/2023");
    EXPECT_EQ(c.prvDtRescisao, "20/06/2025");
    EXPECT_EQ(c.prvQtDiasMes, 30);
    EXPECT_EQ(c.prvQtDiasSalario, 30);
    EXPECT_DOUBLE_EQ(c.SalarioMes, 1518.00);   // the salary change of 01/01/2025
    EXPECT_DOUBLE_EQ(c.SalarioAtual, 0);      // the register's own salary is blank
    EXPECT_EQ(c.prvQtDependentes, 1);         // Davi
    EXPECT_EQ(c.prvUF, "BR");                 // no minimum wage of SP is shipped
    EXPECT_EQ(c.prvMunicipio, "25");
    EXPECT_EQ(c.prvTempoServico, 748);        // 15/03/2023 to 31/03/2025, both counted
    EXPECT_EQ(c.prvIcObservaPisoSalarial, "S");
    EXPECT_EQ(c.prvIcReposicaoINSSSalario, "N");
    EXPECT_EQ(c.prvMsgEmpregado, "Feliz aniversário!");
    EXPECT_EQ(c.prvMsgEmpregador, "Bom trabalho");
    EXPECT_EQ(c.prvDadosIR, "S");
    EXPECT_DOUBLE_EQ(c.prvAliqValeTrans, 6);
    EXPECT_DOUBLE_EQ(c.prvAliqMoradia, 2.5);
    EXPECT_EQ(c.prvQtDiasFaltas, 0);
    EXPECT_DOUBLE_EQ(c.prvFaltas, 0);
    EXPECT_DOUBLE_EQ(c.prvBaseINSSFerias, 0);

    // Without a salary change on record the register's salary is the month's.
    Empregado9("01.02.2025");
    const TCalculoSalario& l = Calcula(9, 3, 2025);
    EXPECT_DOUBLE_EQ(l.SalarioAtual, 1518.00);
    EXPECT_DOUBLE_EQ(l.SalarioMes, 1518.00);
    EXPECT_EQ(l.prvIcObservaPisoSalarial, "N");   // no settings row
    EXPECT_EQ(l.prvDtRescisao, "");
}

TEST_F(CalculoSalario, SituacaoDoMes)
{
    struct Caso {
        int mes, ano;
        int diasMes, diasSalario, diasFerias, diasDoenca;
        bool admissao, rescisao;
        int tempoServico;
    };
    const Caso casos[] = {
        // A 31-day month and a February without events: 30 days.
        {3, 2025, 30, 30, 0, 0, false, false, 748},
        {2, 2024, 30, 30, 0, 0, false, false, 352},
        // Vacation: the month's calendar days less those of the vacation.
        {2, 2025, 28, 24, 4, 0, false, false, 717},
        {1, 2025, 31, 5, 26, 0, false, false, 689},
        // Sickness benefit 08/07 to 17/07/2024.
        {7, 2024, 31, 21, 0, 10, false, false, 505},
        // Admitted on 15/03/2023: 14 days before it are not paid.
        {3, 2023, 31, 17, 0, 0, true, false, 17},
        // Terminated on 20/06/2025: the 10 days after it are not paid.
        {6, 2025, 30, 20, 0, 0, false, true, 839},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.mes).arg(c.ano).toStdString());
        const TCalculoSalario& s = Calcula(7, c.mes, c.ano);
        EXPECT_EQ(s.prvQtDiasMes, c.diasMes);
        EXPECT_EQ(s.prvQtDiasSalario, c.diasSalario);
        EXPECT_EQ(s.prvQtDiasFerias, c.diasFerias);
        EXPECT_EQ(s.prvQtDiasAuxilioDoenca, c.diasDoenca);
        EXPECT_EQ(s.prvMesAdmissao, c.admissao);
        EXPECT_EQ(s.prvMesRescisao, c.rescisao);
        EXPECT_EQ(s.prvTempoServico, c.tempoServico);
    }
}

TEST_F(CalculoSalario, FeriasDoMesComoAsLinhasAsRepartem)
{
    struct Caso {
        int mes;
        double ferias, terco, base, inssEmpregado, inssEmpregador;
    };
    const Caso casos[] = {
        // 1.518,00 / 30 x 26 and its one-third; INSS 159,39 and 161,92 x 26 / 30.
        {1, 1315.60, 438.53, 1754.13, 138.14, 140.33},
        // The 4 days of February: what the vacation paid less January's share.
        {2, 202.40, 67.47, 269.87, 21.25, 21.59},
        // No vacation in March.
        {3, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        const TCalculoSalario& s = Calcula(7, c.mes, 2025);
        EXPECT_NEAR(s.prvVrFeriasGozadasMes, c.ferias, 0.001);
        EXPECT_NEAR(s.prvVrAdicionalFeriasGozadasMes, c.terco, 0.001);
        EXPECT_NEAR(s.prvBaseINSSFerias, c.base, 0.001);
        EXPECT_NEAR(s.prvINSSEmpregadoFerias, c.inssEmpregado, 0.001);
        EXPECT_NEAR(s.prvINSSEmpregadorFerias, c.inssEmpregador, 0.001);
    }
}

TEST_F(CalculoSalario, AdmitidoERescindidoNoMesmoMes)
{
    // 11/03 to 20/03/2025: 10 days before and 11 after are left out of 31, so 10
    // days are paid (replacing the termination's count by the admission's would
    // pay 21).
    Empregado9("11.03.2025", "20.03.2025");
    const TCalculoSalario& s = Calcula(9, 3, 2025);
    EXPECT_TRUE(s.prvMesAdmissao);
    EXPECT_TRUE(s.prvMesRescisao);
    EXPECT_EQ(s.prvQtDiasMes, 31);
    EXPECT_EQ(s.prvQtDiasSalario, 10);
    EXPECT_EQ(s.prvTempoServico, 21);
}

TEST_F(CalculoSalario, RescindidoNoUltimoDiaDoMes)
{
    // No day after the termination: the month keeps the divisor 30.
    Empregado9("01.02.2025", "31.03.2025");
    const TCalculoSalario& s = Calcula(9, 3, 2025);
    EXPECT_TRUE(s.prvMesRescisao);
    EXPECT_EQ(s.prvQtDiasMes, 30);
    EXPECT_EQ(s.prvQtDiasSalario, 30);
}

TEST_F(CalculoSalario, SemDataDeAdmissao)
{
    Empregado9(nullptr);
    calculo->LimpaVariaveis();
    calculo->prvMatricula = "9";
    calculo->DefineReferencia(3, 2025);
    try {
        calculo->CarregaEmpregado();
        FAIL() << "an employee without admission date was calculated";
    } catch (const Exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        EXPECT_TRUE(texto.contains("Lúcia")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("admissão")) << texto.toStdString();
    }
}

TEST_F(CalculoSalario, FaltasAtrasosERepousoPerdido)
{
    // 03/2025, employee 7: 1.518,00 / 31 a day; hourly wage 6,90.
    Executa({
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (7, '10.03.2025', 'N', "
        "'N', 0)",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (7, '11.03.2025', 'N', "
        "'N', 0)",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (7, '16.03.2025', 'N', "
        "'S', 0)",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (7, '20.03.2025', 'N', "
        "'N', 3.5)",
        // A justified absence costs nothing.
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (7, '21.03.2025', 'S', "
        "'N', 0)",
    });
    const TCalculoSalario& s = Calcula(7, 3, 2025);
    EXPECT_EQ(s.prvQtDiasFaltas, 2);
    EXPECT_NEAR(s.prvFaltas, 97.94, 0.001);   // 1.518,00 / 31 x 2 = 97,935
    EXPECT_EQ(s.prvQtDSR, 1);
    EXPECT_NEAR(s.prvDSR, 48.97, 0.001);
    EXPECT_NEAR(s.prvQtHorasAtraso, 3.5, 1e-9);
    EXPECT_NEAR(s.prvAtrasos, 24.15, 0.001);   // 3,5 x 6,90
    // Absences do not change the days of salary.
    EXPECT_EQ(s.prvQtDiasSalario, 30);
}

TEST_F(CalculoSalario, FaltasAntesEDepoisDeOutubro2015)
{
    // Employee 8, 3.000,00, two absences in each month.
    struct Caso {
        int mes;
        double valor;
    };
    const Caso casos[] = {
        {2, 214.29},    // February by its 28 days
        {8, 200.00},    // a 31-day month before October 2015 by 30
        {9, 200.00},
        {10, 193.55},   // from October 2015 by the calendar days: 3.000,00 / 31 x 2
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        Executa({QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) "
                                "values (8, '%1.%2.2015', 'N', 'N', 0)")
                     .arg(c.mes == 2 ? 16 : 10)
                     .arg(c.mes),
                 QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) "
                                "values (8, '%1.%2.2015', 'N', 'N', 0)")
                     .arg(c.mes == 2 ? 17 : 11)
                     .arg(c.mes)});
        const TCalculoSalario& s = Calcula(8, c.mes, 2015);
        EXPECT_EQ(s.prvQtDiasFaltas, 2);
        EXPECT_NEAR(s.prvFaltas, c.valor, 0.001);
    }
}

TEST_F(CalculoSalario, SuspensaoDeContrato)
{
    // From 15/04/2025 for 30 days (to 14/05) with an aid of 500,00.
    Executa({"insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, DT_FIM, SALARIO_ATUAL, "
             "AJUDA_COMPENSATORIA) values (7, 1, '15.04.2025', 30, '14.05.2025', 1518, 500)"});
    struct Caso {
        int mes;
        int diasSuspensao;
        double ajuda;
        int diasMes, diasSalario;
    };
    const Caso casos[] = {
        {4, 16, 266.67, 30, 14},   // 500,00 / 30 x 16
        {5, 14, 225.81, 31, 17},   // 500,00 / 31 x 14
        {6, 0, 0, 30, 20},         // none in June (terminated on the 20th)
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        const TCalculoSalario& s = Calcula(7, c.mes, 2025);
        EXPECT_EQ(s.prvQtDiasSuspensao, c.diasSuspensao);
        EXPECT_NEAR(s.prvVrAjudaSuspensao, c.ajuda, 0.001);
        EXPECT_EQ(s.prvQtDiasMes, c.diasMes);
        EXPECT_EQ(s.prvQtDiasSalario, c.diasSalario);
        EXPECT_EQ(s.prvTsSuspensaoContrato.size(), c.diasSuspensao > 0 ? 1 : 0);
    }
}

TEST_F(CalculoSalario, DoisAcordosNoMesSomamDiasEAjudas)
{
    // April 2025: a suspension 01/04 to 10/04 (aid 300,00) and another from 15/04
    // (aid 500,00); a reduction 11/04 to 14/04 (reduced salary 1.138,50, aid 120,00).
    Executa({
        "insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, DT_FIM, SALARIO_ATUAL, "
        "AJUDA_COMPENSATORIA) values (7, 1, '01.04.2025', 10, '10.04.2025', 1518, 300)",
        "insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, DT_FIM, SALARIO_ATUAL, "
        "AJUDA_COMPENSATORIA) values (7, 2, '15.04.2025', 30, '14.05.2025', 1518, 500)",
        "insert into REDUCAO_JORNADA (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, PC_REDUCAO, DT_FIM, SALARIO_ATUAL, "
        "SALARIO_REDUZIDO, AJUDA_COMPENSATORIA) values (7, 1, '11.04.2025', 4, 25, '14.04.2025', 1518, 1138.50, "
        "120)",
    });
    const TCalculoSalario& s = Calcula(7, 4, 2025);
    EXPECT_EQ(s.prvTsSuspensaoContrato.size(), 2);
    EXPECT_EQ(s.prvQtDiasSuspensao, 26);
    EXPECT_NEAR(s.prvVrAjudaSuspensao, 366.67, 0.001);   // 300,00 / 30 x 10 + 500,00 / 30 x 16
    EXPECT_EQ(s.prvTsReducaoSalarial.size(), 1);
    EXPECT_EQ(s.prvQtDiasReducao, 4);
    EXPECT_NEAR(s.prvSalarioReduzido, 151.80, 0.001);    // 1.138,50 / 30 x 4
    EXPECT_NEAR(s.prvVrAjudaReducao, 16.00, 0.001);      // 120,00 / 30 x 4
    EXPECT_EQ(s.prvQtDiasMes, 30);
    EXPECT_EQ(s.prvQtDiasSalario, 0);
}

TEST_F(CalculoSalario, DiferencasDeFeriasAposReajuste)
{
    // A raise to 1.600,00 from 01/02/2025: the vacation ending 04/02 is valued again
    // at 1.600,00 against the 1.518,00 and 506,00 it paid.
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.02.2025', 2025, 2, 1600)"});
    struct Caso {
        const char* observarESocial;
        double salario, terco;
    };
    const Caso casos[] = {
        {nullptr, 82.00, 27.33},   // 30 days at 1.600,00 / 30; one-third 533,33
        {"S", 82.00, 27.33},
        // By each month's length: 1.600,00 / 31 x 26 + 1.600,00 / 28 x 4 = 1.570,51.
        {"N", 52.51, 17.50},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.observarESocial ? c.observarESocial : "default");
        if (c.observarESocial) GravaIni(ArquivoUxPreferences, "Operacional", "Observar eSocial", c.observarESocial);
        const TCalculoSalario& s = Calcula(7, 2, 2025);
        EXPECT_NEAR(s.prvDifSalarioFerias, c.salario, 0.001);
        EXPECT_NEAR(s.prvDifTercoFerias, c.terco, 0.001);
        EXPECT_DOUBLE_EQ(s.prvDifAbonoPecuniario, 0);
        EXPECT_DOUBLE_EQ(s.prvDifDobraFerias, 0);
    }

    // Only in the month the vacation ends.
    const TCalculoSalario& marco = Calcula(7, 3, 2025);
    EXPECT_DOUBLE_EQ(marco.prvDifSalarioFerias, 0);
    EXPECT_DOUBLE_EQ(marco.prvDifTercoFerias, 0);
}

TEST_F(CalculoSalario, DiferencasDeFeriasAntesDoESocialPorDiasDoMes)
{
    // Employee 8: vacation 17/08 to 15/09/2015 paid at 3.000,00 (1.000,00 the
    // one-third), a raise to 3.100,00 from 01/09/2015. Before October 2015 the days
    // go by each month's length whatever the preference: 3.100,00 / 31 x 15 +
    // 3.100,00 / 30 x 15 = 3.050,00.
    Executa({
        "insert into ALTERACAO_SALARIAL values (8, '01.09.2015', 2015, 9, 3100)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, "
        "DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, VR_BASE_INSS, "
        "ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, VR_BASE_INSS_MES_SEGUINTE, "
        "VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, IC_PROCESSAMENTO) values (8, 2015, 8, 1, '01.02.2015', "
        "'31.01.2016', '17.08.2015', '15.09.2015', 30, 30, 0, 4000, 2015, 9, 15, 2000, 0, 0, 1)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (8, 2015, 8, 1, 1, '1.002', 3000)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (8, 2015, 8, 1, 2, '1.003', 1000)",
    });
    GravaIni(ArquivoUxPreferences, "Operacional", "Observar eSocial", "S");
    const TCalculoSalario& s = Calcula(8, 9, 2015);
    EXPECT_NEAR(s.prvDifSalarioFerias, 50.00, 0.001);
    EXPECT_NEAR(s.prvDifTercoFerias, 16.67, 0.001);
}

TEST_F(CalculoSalario, DiferencasDeFeriasExcluemAcertosAnteriores)
{
    Executa({
        "insert into ALTERACAO_SALARIAL values (7, '01.02.2025', 2025, 2, 1600)",
        // The four adjustments a salary processing may have left: gone after a preview.
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, HISTORICO, ID_RUBRICA, VR_MOVIMENTO) values (7, 1, "
        "'Férias 1/2025 - Acerto automático reajuste salarial (1.518,00 para 1.600,00)', '3.099', 82)",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, HISTORICO, ID_RUBRICA, VR_MOVIMENTO) values (7, 2, "
        "'Férias 1/2025 - Acerto automático reajuste salarial (terço)', '3.090', 27.33)",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, HISTORICO, ID_RUBRICA, VR_MOVIMENTO) values (7, 3, "
        "'Férias 1/2025 - Acerto reajuste salarial (manual)', '3.099', 10)",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, HISTORICO, ID_RUBRICA, VR_MOVIMENTO) values (7, 4, "
        "'Férias 1/2025 - Acerto reajuste salarial (manual)', '3.090', 10)",
        // Others stay: another vacation, another pay item, another history, another employee.
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, HISTORICO, ID_RUBRICA, VR_MOVIMENTO) values (7, 5, "
        "'Férias 12/2024 - Acerto automático reajuste salarial (x)', '3.099', 1)",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, HISTORICO, ID_RUBRICA, VR_MOVIMENTO) values (7, 6, "
        "'Férias 1/2025 - Acerto automático reajuste salarial (x)', '3.001', 1)",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, HISTORICO, ID_RUBRICA, VR_MOVIMENTO) values (7, 7, "
        "'Férias 1/2025 - Acerto reajuste (x)', '3.099', 1)",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, HISTORICO, ID_RUBRICA, VR_MOVIMENTO) values (8, 1, "
        "'Férias 1/2025 - Acerto automático reajuste salarial (x)', '3.099', 1)",
    });

    // Ticked "Não calcular diferenças por alteração salarial (férias)": nothing.
    calculo->NaoCalcularDiferencasFerias = true;
    const TCalculoSalario& semDiferencas = Calcula(7, 2, 2025);
    EXPECT_DOUBLE_EQ(semDiferencas.prvDifSalarioFerias, 0);
    EXPECT_DOUBLE_EQ(semDiferencas.prvDifTercoFerias, 0);
    EXPECT_EQ(ContaMovimentos("1 = 1"), 8);

    // A month without differences deletes nothing either.
    calculo->NaoCalcularDiferencasFerias = false;
    Calcula(7, 3, 2025);
    EXPECT_EQ(ContaMovimentos("1 = 1"), 8);

    const TCalculoSalario& s = Calcula(7, 2, 2025);
    EXPECT_NEAR(s.prvDifSalarioFerias, 82.00, 0.001);
    EXPECT_EQ(ContaMovimentos("MATRICULA = 7 and ID_MOVIMENTO in (1, 2, 3, 4)"), 0);
    EXPECT_EQ(ContaMovimentos("1 = 1"), 4);
    // The deletion was committed on its own.
    TfDAC outro;
    EXPECT_EQ(outro.ComandoSelectInt("select count(*) from MOVIMENTO", "Default"), 4);
}

TEST_F(CalculoSalario, DiferencasDeMediasDoDecimoEmDezembro)
{
    struct Caso {
        int mes;
        bool naoRecalcular;
        double horas, valor, reflexo;
    };
    const Caso casos[] = {
        // 24 h in 2024 / 12 = 2 h x 1,5 x 6,42; the reflex x 6 / 25 (December 2024
        // has 5 Sundays and Christmas). No 13th was processed, so none is deducted.
        {12, false, 2.00, 19.26, 4.62},
        {12, true, 0, 0, 0},
        {11, false, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes * 10 + c.naoRecalcular);
        calculo->NaoRecalcularMediasDecimo = c.naoRecalcular;
        const TCalculoSalario& s = Calcula(7, c.mes, 2024);
        EXPECT_NEAR(s.prvDifQtHorasExtrasDiurnas, c.horas, 1e-9);
        EXPECT_NEAR(s.prvDifVrHorasExtrasDiurnas, c.valor, 0.001);
        EXPECT_NEAR(s.prvDifVrDSRHorasExtrasDiurnas, c.reflexo, 0.001);
        EXPECT_DOUBLE_EQ(s.prvDifVrHorasExtrasNoturnas, 0);
        EXPECT_DOUBLE_EQ(s.prvDifVrAdNoturno, 0);
    }
}

TEST_F(CalculoSalario, DiferencasDeMediasDoDecimoNoAnoDaAdmissao)
{
    // Admitted 15/03/2023: the average of 2023 divides by its 10 months (March to
    // December), not by 12. 10 h / 10 = 1 h x 1,5 x 6,00 (1.320,00 / 220).
    Executa({"insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, QT_HORAS, "
             "VR_HORAS, VR_REFLEXO_DSR, OJ394) values (7, '14.06.2023', 'D', 2023, 6, 50, 0, 10, 90, 18, '0')"});
    calculo->NaoRecalcularMediasDecimo = false;
    const TCalculoSalario& s = Calcula(7, 12, 2023);
    EXPECT_NEAR(s.prvDifQtHorasExtrasDiurnas, 1.00, 1e-9);
    EXPECT_NEAR(s.prvDifVrHorasExtrasDiurnas, 9.00, 0.001);
}

TEST_F(CalculoSalario, DependentesDoImpostoDeRenda)
{
    struct Caso {
        const char* limite;   // DT_LIMITE_IR of a dependant; null: no DEPENDENTE row
        int esperado;
    };
    const Caso casos[] = {
        // With DEPENDENTES_IR 2 typed in the register:
        {nullptr, 2},          // no dependant registered: the typed number
        {"31.12.2024", 0},     // the registered one is past its limit: none
        {"31.12.2030", 1},     // the registered one counts
        {"01.03.2025", 1},     // up to the month's first day, it still counts
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.limite ? c.limite : "none");
        Reinicia();
        Empregado9("01.02.2024", nullptr, "2");
        if (c.limite)
            Executa({QStringLiteral("insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, IC_IR, IC_SF, "
                                    "DT_LIMITE_IR) values (9, 1, 'Filho', 'Caio', 'S', 'N', '%1')")
                         .arg(c.limite)});
        EXPECT_EQ(Calcula(9, 3, 2025).prvQtDependentes, c.esperado);
    }
}

// ---------------------------------------------------------------- contributions and totals

TEST_F(CalculoSalario, EncargosETotaisDoMes)
{
    struct Caso {
        const char* nome;
        int mes, ano;
        const char* antes;   // a row the case needs, or null
        double salario, baseINSS, aliquota, inss, inssPatronal, baseIRRF, irrf, salarioFamilia;
        double fgts, indenizacaoFGTS, sat, creditos, debitos, liquido;
    };
    const Caso casos[] = {
        // A plain month: 7,5 % of 1.518,00; one quota of 65,00 (base up to 1.906,04).
        {"03/2025", 3, 2025, nullptr, 1518.00, 1518.00, 7.5, 113.85, 121.44, 1404.15, 0, 65.00, 121.44, 48.58,
         12.14, 1583.00, 113.85, 1469.15},
        // 6 h at 50 %: 62,10 and its reflex 11,94 reach the 9 % bracket:
        // 113,85 + 74,04 x 9 %.
        {"05/2025", 5, 2025, nullptr, 1518.00, 1592.04, 9, 120.51, 127.36, 1471.53, 0, 65.00, 127.36, 50.95,
         12.74, 1657.04, 120.51, 1536.53},
        // Sick leave of 10 days: 1.412,00 / 31 x 21; the leave starts in the month,
        // so the quota of 2024 (62,04) is paid whole.
        {"07/2024", 7, 2024, nullptr, 956.52, 956.52, 7.5, 71.74, 76.52, 884.78, 0, 62.04, 76.52, 30.61, 7.65,
         1018.56, 71.74, 946.82},
        // The last 4 vacation days: 1.518,00 / 28 x 24 = 1.301,14, the overtime of
        // February (41,40 + 9,86) and the vacation's 269,87 in the INSS base; the
        // vacation stands as credit and debit, its INSS (21,25) returns as credit.
        {"02/2025", 2, 2025, nullptr, 1301.14, 1622.27, 9, 123.23, 129.78, 1250.42, 0, 65.00, 129.78, 51.91, 12.98,
         1708.52, 393.10, 1315.42},
        // Admitted 15/03/2023: 1.320,00 / 31 x 17; the quota of 2023 (59,82) over 30
        // days x 17, not rounded here; the floor setting changes nothing in a
        // month of 17 days of service.
        {"03/2023", 3, 2023,
         "insert into PARAMETRO_EMPREGADO (MATRICULA, IC_OBSERVA_PISO_SALARIAL) values (7, 'S')", 723.87, 723.87,
         7.5, 54.29, 57.91, 669.58, 0, 59.82 / 30 * 17, 57.91, 23.16, 5.79, 757.77, 54.29, 703.48},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Reinicia();
        if (c.antes) Executa({QString::fromUtf8(c.antes)});
        const TCalculoSalario& s = CalculaTudo(7, c.mes, c.ano);
        EXPECT_NEAR(s.prvSalario, c.salario, 0.001);
        EXPECT_NEAR(s.prvBaseCalculoINSSEmpregado, c.baseINSS, 0.001);
        EXPECT_NEAR(s.prvAliqINSSEmpregado, c.aliquota, 0.001);
        EXPECT_NEAR(s.prvINSSEmpregado, c.inss, 0.001);
        EXPECT_NEAR(s.prvINSSEmpregador, c.inssPatronal, 0.001);
        EXPECT_NEAR(s.prvValorGPS, c.inss + c.inssPatronal, 0.001);
        EXPECT_NEAR(s.prvBaseCalculoIRRF, c.baseIRRF, 0.001);
        EXPECT_NEAR(s.prvImpostoRenda, c.irrf, 0.001);
        EXPECT_NEAR(s.prvVrSalarioFamilia, c.salarioFamilia, 1e-9);
        EXPECT_EQ(s.prvQtCotasSF, 1);
        EXPECT_NEAR(s.prvFGTS, c.fgts, 0.001);
        EXPECT_NEAR(s.prvIcFGTS, c.indenizacaoFGTS, 0.001);
        EXPECT_NEAR(s.prvSAT, c.sat, 0.001);
        EXPECT_NEAR(s.prvTotalCreditos, c.creditos, 0.001);
        EXPECT_NEAR(s.prvTotalDebitos, c.debitos, 0.001);
        EXPECT_NEAR(s.prvValorLiquido, c.liquido, 0.001);
        EXPECT_DOUBLE_EQ(s.prvAliqFGTS, 8);
    }
}

TEST_F(CalculoSalario, DiferencasDeFeriasNasBases)
{
    // The raise to 1.600,00 of 01/02/2025 in February: 1.600,00 / 28 x 24 =
    // 1.371,43, the overtime 51,26, the vacation's 269,87 and its differences 82,00
    // and 27,33 are in the INSS base and, like the vacation itself, in the FGTS base.
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.02.2025', 2025, 2, 1600)"});
    const TCalculoSalario& s = CalculaTudo(7, 2, 2025);
    EXPECT_NEAR(s.prvSalario, 1371.43, 0.001);
    EXPECT_NEAR(s.prvBaseCalculoINSSEmpregado, 1801.89, 0.001);
    EXPECT_NEAR(s.prvBaseCalculoFGTS, 1801.89, 0.001);
    EXPECT_NEAR(s.prvFGTS, 144.15, 0.001);
    EXPECT_NEAR(s.prvTotalCreditos, 1371.43 + 51.26 + 269.87 + 21.25 + 82.00 + 27.33 + 65.00, 0.001);
}

TEST_F(CalculoSalario, HorasExtrasDoMes)
{
    const TCalculoSalario& s = CalculaTudo(7, 5, 2025);
    EXPECT_NEAR(s.prvQtHorasExtrasDiurnas, 6, 1e-9);
    EXPECT_NEAR(s.prvVrHorasExtrasDiurnas, 62.10, 0.001);
    EXPECT_NEAR(s.prvVrDSRHorasExtrasDiurnas, 11.94, 0.001);
    EXPECT_NEAR(s.prvVrHorasExtras, 74.04, 0.001);
    EXPECT_DOUBLE_EQ(s.prvVrHorasExtrasNoturnas, 0);
    ASSERT_EQ(s.prvRegArrayHoraExtra.Quantidade, 1);
}

TEST_F(CalculoSalario, ValeTransporteLimitadoAoCustoDoMes)
{
    // 6 % for the vouchers and 2,5 % for housing (37,95).
    Executa({"update EMPREGADO set PC_VALE_TRANSPORTE = 6, PC_MORADIA = 2.5 where MATRICULA = 7"});
    struct Caso {
        int quantidade;   // vouchers of 5,00 given in the month; 0: none
        double desconto;
    };
    const Caso casos[] = {
        {44, 91.08},   // 6 % of 1.518,00, below the 220,00 they cost
        {10, 50.00},   // cut to what they cost
        {0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidade);
        Executa({"delete from VALE_TRANSPORTE"});
        if (c.quantidade)
            Executa({QStringLiteral("insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, QUANTIDADE, "
                                    "VR_UNITARIO) values (7, 1, '03.03.2025', 2025, 3, %1, 5)")
                         .arg(c.quantidade)});
        const TCalculoSalario& s = CalculaTudo(7, 3, 2025);
        EXPECT_NEAR(s.prvValeTransporte, c.desconto, 0.001);
        EXPECT_NEAR(s.prvMoradia, 37.95, 0.001);
        EXPECT_NEAR(s.prvTotalDebitos, 113.85 + c.desconto + 37.95, 0.001);
    }

    // Two absences (97,94): with "Não considerar faltas no cálculo do
    // vale-transporte" unticked the share is (1.518,00 - 97,94) x 6 % = 85,20.
    Executa({"insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (7, '10.03.2025', "
             "'N', 'N', 0)",
             "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) values (7, '11.03.2025', "
             "'N', 'N', 0)",
             "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, QUANTIDADE, VR_UNITARIO) values "
             "(7, 1, '03.03.2025', 2025, 3, 44, 5)"});
    EXPECT_NEAR(CalculaTudo(7, 3, 2025).prvValeTransporte, 91.08, 0.001);
    calculo->CalcularVTSemConsiderarFaltas = false;
    EXPECT_NEAR(CalculaTudo(7, 3, 2025).prvValeTransporte, 85.20, 0.001);
}

TEST_F(CalculoSalario, AcordosNoSalarioENosTotais)
{
    // A reduction from 16/04/2025 for 15 days: 15 days of salary (759,00), the
    // reduced salary 1.138,50 / 30 x 15 = 569,25 and the aid 300,00 / 30 x 15 =
    // 150,00. "Salário no Mês" shows the two salaries; the aid is a credit outside
    // the INSS base: 1.328,25 x 7,5 % = 99,62.
    Executa({"insert into REDUCAO_JORNADA (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, PC_REDUCAO, DT_FIM, SALARIO_ATUAL, "
             "SALARIO_REDUZIDO, AJUDA_COMPENSATORIA) values (7, 1, '16.04.2025', 15, 25, '30.04.2025', 1518, 1138.50, "
             "300)"});
    const TCalculoSalario& s = CalculaTudo(7, 4, 2025);
    EXPECT_EQ(s.prvQtDiasSalario, 15);
    EXPECT_EQ(s.prvQtDiasSalarioReduzido, 15);
    EXPECT_NEAR(s.prvSalario, 759.00, 0.001);
    EXPECT_NEAR(s.prvSalarioReduzido, 569.25, 0.001);
    EXPECT_NEAR(s.SalarioMes, 1328.25, 0.001);
    EXPECT_NEAR(s.prvSalarioBase, 1328.25, 0.001);
    EXPECT_NEAR(s.prvVrAjudaReducao, 150.00, 0.001);
    EXPECT_NEAR(s.prvINSSEmpregado, 99.62, 0.001);
    EXPECT_NEAR(s.prvFGTS, 106.26, 0.001);
    EXPECT_NEAR(s.prvTotalCreditos, 759.00 + 569.25 + 150.00 + 65.00, 0.001);
    EXPECT_NEAR(s.prvTotalDebitos, 99.62, 0.001);
}

TEST_F(CalculoSalario, ImpostoDeRendaNormalSimplificadoEMinimo)
{
    // 5.000,00 from 03/2025. INSS 113,85 + 114,83 + 167,63 + 809,17 x 14 % =
    // 509,60. Income tax on the table of 02/2024 (in force on 01/03/2025): normal
    // (5.000,00 - 509,60 - 189,59) x 22,5 % - 662,77 = 304,91; simplified (5.000,00
    // - 564,80) x 22,5 % - 662,77 = 335,15.
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.03.2025', 2025, 3, 5000)"});
    struct Caso {
        const char* minimo;   // "Valor Mínimo IR"; null: not set
        double imposto;
    };
    const Caso casos[] = {
        {nullptr, 304.91},
        {"304,91", 0},        // not above the minimum
        {"304,90", 304.91},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.minimo ? c.minimo : "padrão");
        if (c.minimo) GravaIni(ArquivoUxPreferences, "Operacional", "Valor Mínimo IR", c.minimo);
        const TCalculoSalario& s = CalculaTudo(7, 3, 2025);
        EXPECT_NEAR(s.prvINSSEmpregado, 509.60, 0.001);
        EXPECT_NEAR(s.prvAliqINSSEmpregado, 14, 0.001);
        EXPECT_NEAR(s.prvINSSEmpregador, 400.00, 0.001);
        EXPECT_NEAR(s.prvBaseCalculoIRRF, 4490.40, 0.001);
        EXPECT_NEAR(s.prvImpostoRenda, c.imposto, 0.001);
        EXPECT_DOUBLE_EQ(s.prvVrSalarioFamilia, 0);   // above the allowance's limit
        EXPECT_NEAR(s.prvTotalCreditos, 5000.00, 0.001);
        EXPECT_NEAR(s.prvTotalDebitos, 509.60 + c.imposto, 0.001);
        EXPECT_NEAR(s.prvValorLiquido, 5000.00 - 509.60 - c.imposto, 0.001);
    }
    EXPECT_NEAR(dac->CalculaImpostoRendaSimplificado(5000, "2025", "3", "Default"), 335.15, 0.001);
}

TEST_F(CalculoSalario, ImpostoDeRendaReduzidoDe2026)
{
    // 5.000,00 (the termination of 20/06/2025 is outside these months). December
    // 2025, table of 05/2025: (5.000,00 - 509,60 - 189,59) x 22,5 % - 675,49 =
    // 292,19. March 2026: INSS 501,51 on the 2026 table; the tax of the table
    // (294,01) is wholly reduced on an income of 5.000,00.
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.03.2025', 2025, 3, 5000)"});
    const TCalculoSalario& dezembro = CalculaTudo(7, 12, 2025);
    EXPECT_NEAR(dezembro.prvINSSEmpregado, 509.60, 0.001);
    EXPECT_NEAR(dezembro.prvImpostoRenda, 292.19, 0.001);

    const TCalculoSalario& s = CalculaTudo(7, 3, 2026);
    EXPECT_NEAR(s.prvINSSEmpregado, 501.51, 0.001);
    EXPECT_NEAR(dac->CalculaImpostoRenda(s.prvBaseCalculoIRRF, 1, "2026", "3", "Default"), 294.01, 0.001);
    EXPECT_DOUBLE_EQ(s.prvImpostoRenda, 0);
}

TEST_F(CalculoSalario, ImpostoSimplificadoDescontaFaltas)
{
    // 4.000,00 from 03/2025 and 5 absences: 4.000,00 / 31 x 5 = 645,16; INSS on
    // 3.354,84: 113,85 + 114,83 + 560,96 x 12 % = 295,99. Normal tax (3.354,84 -
    // 295,99 - 189,59) x 15 % - 381,44 = 48,95; simplified on 3.354,84 (the days
    // not worked are not income): (3.354,84 - 564,80) x 7,5 % - 169,44 = 39,81.
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.03.2025', 2025, 3, 4000)"});
    QStringList faltas;
    for (int dia : {3, 4, 5, 6, 7})
        faltas << QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) "
                                 "values (7, '%1.03.2025', 'N', 'N', 0)")
                      .arg(dia, 2, 10, QChar(u'0'));
    Executa(faltas);
    const TCalculoSalario& s = CalculaTudo(7, 3, 2025);
    EXPECT_NEAR(s.prvFaltas, 645.16, 0.001);
    EXPECT_NEAR(s.prvBaseCalculoINSSEmpregado, 3354.84, 0.001);
    EXPECT_NEAR(s.prvINSSEmpregado, 295.99, 0.001);
    EXPECT_NEAR(dac->CalculaImpostoRenda(s.prvBaseCalculoIRRF, 1, "2025", "3", "Default"), 48.95, 0.001);
    EXPECT_NEAR(s.prvImpostoRenda, 39.81, 0.001);
    EXPECT_NEAR(s.prvTotalCreditos, 4000.00, 0.001);
    EXPECT_NEAR(s.prvTotalDebitos, 645.16 + 295.99 + 39.81, 0.001);
    // FGTS on what was paid.
    EXPECT_NEAR(s.prvBaseCalculoFGTS, 3354.84, 0.001);
}

TEST_F(CalculoSalario, PisoSalarial)
{
    // 800,00 from 03/2025 with the floor: both INSS go on the minimum wage
    // (1.518,00); without the setting on the 800,00.
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.03.2025', 2025, 3, 800)"});
    const TCalculoSalario& sem = CalculaTudo(7, 3, 2025);
    EXPECT_NEAR(sem.prvINSSEmpregado, 60.00, 0.001);
    EXPECT_NEAR(sem.prvINSSEmpregador, 64.00, 0.001);

    Executa({"insert into PARAMETRO_EMPREGADO (MATRICULA, IC_OBSERVA_PISO_SALARIAL) values (7, 'S')"});
    const TCalculoSalario& s = CalculaTudo(7, 3, 2025);
    EXPECT_NEAR(s.prvSalario, 800.00, 0.001);
    EXPECT_NEAR(s.prvINSSEmpregado, 113.85, 0.001);
    EXPECT_NEAR(s.prvINSSEmpregador, 121.44, 0.001);
    // Not in a month with vacation days.
    Executa({"insert into ALTERACAO_SALARIAL values (7, '01.02.2025', 2025, 2, 800)"});
    const TCalculoSalario& ferias = CalculaTudo(7, 2, 2025);
    EXPECT_GT(ferias.prvQtDiasFerias, 0);
    EXPECT_LT(ferias.prvINSSEmpregado, 113.85);
}

TEST_F(CalculoSalario, SalarioFamiliaNoMesDeAdmissaoOuRescisao)
{
    struct Caso {
        int mes, ano;
        const char* divisor30;   // "Divisor 30 Salario-familia"; null: not set ("S")
        double valor;
    };
    const Caso casos[] = {
        {3, 2023, nullptr, 59.82 / 30 * 17},   // 33,898: stored 33,90
        {3, 2023, "N", 59.82 / 31 * 17},       // 32,80
        {6, 2025, nullptr, 65.00 / 30 * 20},   // terminated 20/06/2025: 43,33
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(c.mes).arg(c.ano).arg(c.divisor30).toStdString());
        if (c.divisor30) GravaIni(ArquivoUxPreferences, "Operacional", "Divisor 30 Salario-familia", c.divisor30);
        const TCalculoSalario& s = CalculaTudo(7, c.mes, c.ano);
        EXPECT_NEAR(s.prvVrSalarioFamilia, c.valor, 1e-9);
    }
}

TEST_F(CalculoSalario, SalarioFamiliaPelasCotasDoCadastro)
{
    // No child registered for the allowance: the number typed in the register;
    // one registered past its limit date: none.
    Empregado9("01.02.2024");
    Executa({"update EMPREGADO set DEPENDENTES_SF = 2 where MATRICULA = 9"});
    EXPECT_EQ(CalculaTudo(9, 3, 2025).prvQtCotasSF, 2);
    EXPECT_NEAR(calculo->prvVrSalarioFamilia, 130.00, 1e-9);
    Executa({"insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, IC_IR, IC_SF, DT_LIMITE_SF) values "
             "(9, 1, 'Filho', 'Caio', 'N', 'S', '31.12.2024')"});
    EXPECT_EQ(CalculaTudo(9, 3, 2025).prvQtCotasSF, 0);
    EXPECT_DOUBLE_EQ(calculo->prvVrSalarioFamilia, 0);
}

TEST_F(CalculoSalario, LicencaMaternidade)
{
    // All of April 2025 on maternity leave: the month pays no salary; the
    // maternity pay (1.518,00, below the ceiling) is outside both INSS bases from
    // November 2020 and is no credit of the payslip, but it bears FGTS.
    Executa({"insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, MES_INICIO, "
             "ANO_FIM, MES_FIM) values (7, '01.04.2025', 120, '29.07.2025', 2025, 4, 2025, 7)"});
    const TCalculoSalario& s = CalculaTudo(7, 4, 2025);
    EXPECT_EQ(s.prvQtDiasLicencaMaternidade, 30);
    EXPECT_EQ(s.prvQtDiasSalario, 0);
    EXPECT_DOUBLE_EQ(s.prvSalario, 0);
    EXPECT_NEAR(s.prvSalarioMaternidade, 1518.00, 0.001);
    EXPECT_DOUBLE_EQ(s.prvINSSEmpregado, 0);
    EXPECT_DOUBLE_EQ(s.prvINSSEmpregador, 0);
    EXPECT_DOUBLE_EQ(s.prvValorGPS, 0);
    EXPECT_NEAR(s.prvFGTS, 121.44, 0.001);
    EXPECT_DOUBLE_EQ(s.prvVrSalarioFamilia, 0);
    EXPECT_DOUBLE_EQ(s.prvTotalCreditos, 0);
}

TEST_F(CalculoSalario, LicencaMaternidadeNaBasePatronalAteOutubro2020)
{
    // Employee 8 (3.000,00) on maternity leave from 01/10/2020: October's pay is in
    // the employer's base (8 %, and 0,8 % accident insurance), November's is not.
    Executa({"insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, MES_INICIO, "
             "ANO_FIM, MES_FIM) values (8, '01.10.2020', 120, '28.01.2021', 2020, 10, 2021, 1)"});
    struct Caso {
        int mes;
        double patronal, sat;
    };
    const Caso casos[] = {{10, 240.00, 24.00}, {11, 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        const TCalculoSalario& s = CalculaTudo(8, c.mes, 2020);
        EXPECT_NEAR(s.prvSalarioMaternidade, 3000.00, 0.001);
        EXPECT_DOUBLE_EQ(s.prvINSSEmpregado, 0);
        EXPECT_NEAR(s.prvINSSEmpregador, c.patronal, 0.001);
        EXPECT_NEAR(s.prvSAT, c.sat, 0.001);
        EXPECT_NEAR(s.prvFGTS, 240.00, 0.001);
    }
}

TEST_F(CalculoSalario, CreditosEDebitosDoMes)
{
    Executa({
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 1, '3.099')",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 2, '4.050')",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (7, 3, '4.100')",
        "insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, DESCRICAO, "
        "HISTORICO) values (7, 1, 1, '10.03.2025', 100, '3.099', 'Créditos Diversos com incidência de INSS, IRRF e "
        "FGTS', 'Gratificação')",
        // Advances on two dates: one line each.
        "insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, DESCRICAO, "
        "HISTORICO) values (7, 2, 1, '05.03.2025', 200, '4.050', 'Adiantamento de Salário', null)",
        "insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, DESCRICAO, "
        "HISTORICO) values (7, 2, 2, '20.03.2025', 150, '4.050', 'Adiantamento de Salário', null)",
        // A termination item and a movement of another month are left out.
        "insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, DESCRICAO, "
        "HISTORICO) values (7, 3, 1, '12.03.2025', 70, '4.100', 'Débitos Diversos Rescisão', null)",
        "insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, DESCRICAO, "
        "HISTORICO) values (7, 2, 3, '01.04.2025', 99, '4.050', 'Adiantamento de Salário', null)",
    });
    const TCalculoSalario& s = CalculaTudo(7, 3, 2025);
    const std::vector<TLinhaContracheque> l = linhas->Linhas();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].Id, 200);
    EXPECT_EQ(l[0].Rubrica, "3.099");
    EXPECT_EQ(l[0].Descricao, "Gratificação");
    EXPECT_DOUBLE_EQ(l[0].Valor, 100);
    EXPECT_EQ(l[0].DC, "C");
    EXPECT_EQ(l[0].Tributacao, "SSS");
    EXPECT_EQ(l[1].Id, 400);
    EXPECT_EQ(l[1].Descricao, "Adiantamento de Salário");
    EXPECT_DOUBLE_EQ(l[1].Valor, 200);
    EXPECT_EQ(l[1].DC, "D");
    EXPECT_EQ(l[1].Tributacao, "NNN");
    EXPECT_EQ(l[2].Id, 401);
    EXPECT_DOUBLE_EQ(l[2].Valor, 150);

    EXPECT_NEAR(s.prvCreditosComINSS, 100, 0.001);
    EXPECT_NEAR(s.prvINSSEmpregado, 122.85, 0.001);   // 113,85 + 100,00 x 9 %
    EXPECT_NEAR(s.prvBaseCalculoFGTS, 1618.00, 0.001);
    EXPECT_NEAR(s.prvTotalCreditos, 1518.00 + 100.00 + 65.00, 0.001);
    EXPECT_NEAR(s.prvTotalDebitos, 350.00 + 122.85, 0.001);
}

TEST_F(CalculoSalario, FalhaAoRecuperarDebitos)
{
    calculo->prvMatricula = "7 or 1=1";
    calculo->DefineReferencia(3, 2025);
    try {
        calculo->RecuperaDebitosMes();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Erro ao recuperar débitos!");
    }
}

TEST_F(CalculoSalario, PensaoAlimenticiaEmTodoMes)
{
    CadastraTabelasAntesDe2020();
    // Employee 8, 3.000,00; INSS 11 % = 330,00 on the official table of 2018. Income
    // tax on the table of 04/2015: 3.000,00 - 330,00 - 900,00 = 1.770,00 is exempt;
    // without alimony 2.670,00 x 7,5 % - 142,80 = 57,45.
    Executa({"insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
             "(8, 1, 'Lucas', 30, 'RB', 0, 2015, 2, 'Registrada', '01.02.2015', 'S', 'S', 'S')"});
    const TCalculoSalario& s = CalculaTudo(8, 7, 2018);
    EXPECT_NEAR(s.prvINSSEmpregado, 330.00, 0.001);
    EXPECT_NEAR(s.prvBaseCalculoPensao, 3000.00, 0.001);
    EXPECT_NEAR(s.prvPensaoAlimenticia, 900.00, 0.001);
    ASSERT_EQ(s.prvRegArrayPensao.Quantidade, 1);
    EXPECT_NEAR(s.prvRegArrayPensao.PercentualRB[0], 900.00, 0.001);
    EXPECT_NEAR(s.prvBaseCalculoIRRF, 1770.00, 0.001);
    EXPECT_DOUBLE_EQ(s.prvImpostoRenda, 0);
    EXPECT_NEAR(s.prvTotalDebitos, 1230.00, 0.001);

    // The court order binds every month: no date stops the deduction.
    for (const int ano : {2018, 2019}) {
        SCOPED_TRACE(ano);
        const TCalculoSalario& agosto = CalculaTudo(8, 8, ano);
        ASSERT_EQ(agosto.prvRegArrayPensao.Quantidade, 1);
        EXPECT_NEAR(agosto.prvPensaoAlimenticia, 900.00, 0.001);
        EXPECT_DOUBLE_EQ(agosto.prvImpostoRenda, 0);
    }
}

TEST_F(CalculoSalario, PensaoDeValorFixoNaoCobradaNoMesDeFerias)
{
    CadastraTabelasAntesDe2020();
    // A fixed 300,00; July 2018 has vacation (02/07 to 31/07), June has none.
    Executa({
        "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, VALOR, "
        "ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
        "(8, 1, 'Lucas', 0, null, 300, 2015, 2, 'Registrada', '01.02.2015', 'S', 'S', 'S')",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, "
        "DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, VR_BASE_INSS, "
        "IC_PROCESSAMENTO) values (8, 2018, 7, 1, '01.02.2017', '31.01.2018', '02.07.2018', '31.07.2018', 30, 30, 0, "
        "4000, 1)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (8, 2018, 7, 1, 1, '1.002', 3000)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (8, 2018, 7, 1, 2, '1.003', 1000)",
    });
    const TCalculoSalario& julho = CalculaTudo(8, 7, 2018);
    EXPECT_GT(julho.prvBaseINSSFerias, 0);
    EXPECT_DOUBLE_EQ(julho.prvPensaoAlimenticia, 0);
    ASSERT_EQ(julho.prvRegArrayPensao.Quantidade, 1);
    EXPECT_DOUBLE_EQ(julho.prvRegArrayPensao.ValorFixo[0], 0);

    const TCalculoSalario& junho = CalculaTudo(8, 6, 2018);
    EXPECT_NEAR(junho.prvPensaoAlimenticia, 300.00, 0.001);
}

TEST_F(CalculoSalario, AdicionalNoturno)
{
    // Night work recorded for March 2025.
    Executa({"insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, QT_HORAS, QT_HORAS_NOTURNAS, VR_ADICIONAL, "
             "VR_REFLEXO_DSR, OJ394) values (7, 2025, 3, 10, 11.43, 15.77, 3.79, '0')"});
    struct Caso {
        bool calcular;
        const char* jornada;   // Monday to Friday turn; null: no schedule
    };
    const Caso casos[] = {
        {false, nullptr},
        {true, nullptr},
        {true, "08:00"},   // a day schedule has no night hours
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.jornada ? c.jornada : "sem jornada");
        Executa({"delete from JORNADA"});
        if (c.jornada)
            for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
                Executa({QStringLiteral("insert into JORNADA values (7, '%1', '08:00', '12:00', '13:00', '17:00')")
                             .arg(QString::fromUtf8(dia))});
        calculo->CalcularAdicionalNoturno = c.calcular;
        const TCalculoSalario& s = CalculaTudo(7, 3, 2025);
        EXPECT_NEAR(s.prvQtHorasAdNoturno, 11.43, 1e-9);
        EXPECT_NEAR(s.prvVrAdNoturno, 15.77, 0.001);
        EXPECT_NEAR(s.prvVrDSRAdNoturno, 3.79, 0.001);
        EXPECT_NEAR(s.prvVrAdicionalNoturno, 19.56, 0.001);
        EXPECT_NEAR(s.prvBaseCalculoINSSEmpregado, 1518.00 + 19.56, 0.001);
    }

    // A night schedule gives the premium of its hours, with no paid-rest part.
    for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
        Executa({QStringLiteral("update JORNADA set ENT_1 = '22:00', SAI_1 = '02:00', ENT_2 = '', SAI_2 = '' "
                                "where MATRICULA = 7 and DIA_SEMANA = '%1'")
                     .arg(QString::fromUtf8(dia))});
    QString jornada;
    CalculaAdicionalNoturnoJornada("7", "2025", "3", jornada);
    ASSERT_NE(jornada, "0;0");
    calculo->CalcularAdicionalNoturno = true;
    const TCalculoSalario& s = CalculaTudo(7, 3, 2025);
    EXPECT_NEAR(s.prvQtHorasAdNoturno, StrToFloat(ExtraiCampo(jornada, 1, ";")), 1e-9);
    EXPECT_NEAR(s.prvVrAdNoturno, StrToFloat(ExtraiCampo(jornada, 2, ";")), 0.001);
    EXPECT_DOUBLE_EQ(s.prvVrDSRAdNoturno, 0);
}

TEST_F(CalculoSalario, FGTSSoDesdeAOpcao)
{
    struct Caso {
        const char* opcao;   // DT_OPCAO_FGTS of employee 9; null: none
        double fgts;
    };
    const Caso casos[] = {
        {"01.02.2025", 121.44},
        {"31.03.2025", 121.44},   // opted on the month's last day
        {"01.04.2025", 0},        // after the month
        {nullptr, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcao ? c.opcao : "sem opção");
        Reinicia();
        Empregado9("01.02.2025");
        Executa({QStringLiteral("update EMPREGADO set DT_OPCAO_FGTS = %1 where MATRICULA = 9")
                     .arg(c.opcao ? QStringLiteral("'%1'").arg(c.opcao) : QStringLiteral("null"))});
        const TCalculoSalario& s = CalculaTudo(9, 3, 2025);
        EXPECT_NEAR(s.prvFGTS, c.fgts, 0.001);
        EXPECT_NEAR(s.prvIcFGTS, c.fgts ? 48.58 : 0, 0.001);
        EXPECT_NEAR(s.prvSAT, 12.14, 0.001);   // the accident insurance does not depend on it
    }
}
