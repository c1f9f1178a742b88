#include "vidalaboral.h"
#include "core/global.h"
#include "core/ini.h"
#include "payroll/calculos/calculosalario.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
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
