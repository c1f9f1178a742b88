#include "vidalaboral.h"
#include "testutil.h"
#include "core/base/datahora.h"
#include "core/base/numeros.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
#include "vacation_termination/rescisao/calculorescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include "vacation_termination/rescisao/periodosferias.h"
#include <memory>

// The vacation of a termination, figures worked by hand (1.500,00 a month, so
// 50,00 a day; full time). Besides the shared fixture's employee 7 the cases add:
// - 20 "Teresa": admitted 01/03/2023, terminated 15/05/2024 (442 days of service,
//   33 days of notice projecting to 17/06/2024): one period 01/03/2023-29/02/2024
//   due and not doubled, open period from 01/03/2024 with 3 avos (15 days of May
//   count), 4 avos to the projected date;
// - 30 "Tânia": admitted 10/03/2020, terminated 15/05/2022 (797 days, 36 days of
//   notice projecting to 20/06/2022): periods 10/03/2020-09/03/2021 (doubled: the
//   termination is after 09/03/2022) and 10/03/2021-09/03/2022, open period from
//   10/03/2022 with 2 avos (10/05-15/05 has 6 days), 3 to the projected date;
// - 31 "Sílvia": admitted 01/01/2020, counting restarted on 01/07/2021,
//   terminated 15/09/2023.

using namespace rescisao;

namespace {

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

class RescisaoFerias : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        Executa({
            Empregado(20, "Teresa", "01.03.2023"),
            Empregado(30, "Tânia", "10.03.2020"),
            Empregado(31, "Sílvia", "01.01.2020"),
            "insert into ALTERACAO_SALARIAL values (20, '01.03.2023', 2023, 3, 1500)",
            "insert into ALTERACAO_SALARIAL values (30, '10.03.2020', 2020, 3, 1500)",
            "insert into ALTERACAO_SALARIAL values (31, '01.01.2020', 2020, 1, 1500)",
            "insert into PERIODO_AQUISITIVO (MATRICULA, DT_INICIO, MOTIVO) values (31, '01.07.2021', 'Reinício')",
        });
        linhas = std::make_unique<TLinhasContracheque>(*dac, 900);
        linhas->Cria();
        calculo = std::make_unique<TCalculoRescisao>(*dac, *linhas);
        calculo->EscreveProcessamento = [this](const QString& linha) { memo << linha; };
    }

    static QString Empregado(int matricula, const char* nome, const char* admissao)
    {
        return QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                              "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) "
                              "values (%1, '%2', 1, 1, '%3', '%3', 1500, 44, 'A')")
            .arg(matricula)
            .arg(QString::fromUtf8(nome), QString::fromLatin1(admissao));
    }

    // One fraction of vacation recorded for a period, with its payslip totals.
    static QStringList Ferias(int matricula, int ano, int mes, int fracao, const char* iniPeriodo,
                              const char* fimPeriodo, int previstos, int concedidos, double creditos,
                              double debitos)
    {
        QStringList l{QStringLiteral("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
                                     "DT_FIM_PERIODO_AQUISITIVO, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, "
                                     "IC_PROCESSAMENTO) values (%1, %2, %3, %4, '%5', '%6', %7, %8, 1)")
                          .arg(matricula)
                          .arg(ano)
                          .arg(mes)
                          .arg(fracao)
                          .arg(QString::fromLatin1(iniPeriodo), QString::fromLatin1(fimPeriodo))
                          .arg(previstos)
                          .arg(concedidos)};
        auto item = [&](int id, const char* rubrica, double valor) {
            return QStringLiteral("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, "
                                  "ID_RUBRICA, VR_RUBRICA) values (%1, %2, %3, %4, %5, '%6', %7)")
                .arg(matricula)
                .arg(ano)
                .arg(mes)
                .arg(fracao)
                .arg(id)
                .arg(QString::fromLatin1(rubrica))
                .arg(valor);
        };
        if (creditos != 0) l << item(1, "8.001", creditos);
        if (debitos != 0) l << item(2, "8.002", debitos);
        return l;
    }

    void Prepara(int matricula, const QString& motivo, const QString& iniciativa, const QString& rescisao)
    {
        calculo->LimpaVariaveis();
        calculo->IniciaOpcoesRescisao();
        calculo->prvMatricula = QString::number(matricula);
        calculo->prvIniciativaAviso = iniciativa;
        calculo->prvMotivoAviso = motivo;
        calculo->prvTipoAviso = kIndenizado;
        calculo->prvDtRescisao = rescisao;
        calculo->prvDtAvisoPrevio.clear();
        calculo->prvExisteAviso = false;
        calculo->prvQtDiasIndenizados = 0;
        calculo->prvDtRescisaoEfetivaAviso.clear();
        memo.clear();
    }

    TCalculoRescisao& Rescinde(int matricula, const char* rescisao, const QString& motivo = kMotivo02,
                               const QString& iniciativa = kEmpregador)
    {
        Prepara(matricula, motivo, iniciativa, QString::fromLatin1(rescisao));
        calculo->Calcula();
        return *calculo;
    }

    int Conta(const QString& sql) { return dac->ComandoSelectInt(sql, "Update"); }

    std::unique_ptr<TLinhasContracheque> linhas;
    std::unique_ptr<TCalculoRescisao> calculo;
    QStringList memo;
};

} // namespace

// ---------------------------------------------------------------- date rules

TEST(PeriodosFerias, PeriodosAteARescisaoOuAoReinicio)
{
    struct Caso {
        TDateTime inicio, limite, rescisao;
        int quantidade;
        TDateTime ultimoInicio, ultimoFim;
    } casos[] = {
        {D(10, 3, 2020), 0, D(15, 5, 2022), 2, D(10, 3, 2021), D(9, 3, 2022)},
        // A period ending on the termination is the open one, not walked.
        {D(10, 3, 2020), 0, D(9, 3, 2022), 1, D(10, 3, 2020), D(9, 3, 2021)},
        {D(10, 3, 2020), 0, D(10, 3, 2022), 2, D(10, 3, 2021), D(9, 3, 2022)},
        // The next restart stops the walk: its years are walked from it.
        {D(1, 1, 2020), D(1, 7, 2021), D(15, 9, 2023), 1, D(1, 1, 2020), D(31, 12, 2020)},
        {D(1, 7, 2021), 0, D(15, 9, 2023), 2, D(1, 7, 2022), D(30, 6, 2023)},
        // A leap day start keeps counting from it, never drifting.
        {D(29, 2, 2020), 0, D(1, 3, 2024), 4, D(28, 2, 2023), D(28, 2, 2024)},
        {D(1, 3, 2023), 0, D(15, 5, 2024), 1, D(1, 3, 2023), D(29, 2, 2024)},
    };
    for (const Caso& k : casos) {
        const auto p = PeriodosAquisitivos(k.inicio, k.limite, k.rescisao);
        ASSERT_EQ(int(p.size()), k.quantidade) << DateToStr(k.inicio).toStdString();
        EXPECT_EQ(DateToStr(p.back().Inicio), DateToStr(k.ultimoInicio));
        EXPECT_EQ(DateToStr(p.back().Fim), DateToStr(k.ultimoFim));
    }
}

TEST(PeriodosFerias, AncoraDobraEPeriodoAberto)
{
    EXPECT_EQ(DateToStr(AncoraPeriodo(D(10, 3, 2020), D(15, 5, 2022))), "10/03/2022");
    EXPECT_EQ(DateToStr(AncoraPeriodo(D(10, 6, 2020), D(15, 5, 2022))), "10/06/2021");
    // 29/02 in a year without it.
    EXPECT_EQ(DateToStr(AncoraPeriodo(D(29, 2, 2020), D(15, 5, 2023))), "28/02/2023");
    EXPECT_EQ(DateToStr(AncoraPeriodo(D(29, 2, 2020), D(15, 2, 2025))), "29/02/2024");

    // Doubled once the twelve months after the period have passed.
    EXPECT_TRUE(PeriodoEmDobro(D(9, 3, 2021), D(15, 5, 2022)));
    EXPECT_FALSE(PeriodoEmDobro(D(9, 3, 2021), D(9, 3, 2022)));
    EXPECT_TRUE(PeriodoEmDobro(D(9, 3, 2021), D(10, 3, 2022)));

    EXPECT_EQ(DateToStr(InicioPeriodoAberto(D(10, 3, 2020), D(15, 5, 2022))), "10/03/2022");
    EXPECT_EQ(DateToStr(InicioPeriodoAberto(D(10, 3, 2020), D(9, 3, 2022))), "10/03/2021");
    EXPECT_EQ(DateToStr(InicioPeriodoAberto(D(1, 7, 2021), D(15, 9, 2023))), "01/07/2023");
}

TEST(PeriodosFerias, MediasSomadasPorPeriodoEPercentual)
{
    TRegArrayMediaHorasExtras a;
    a.Periodo = {"D"};
    a.Percentual = {50};
    a.QtHoras = {2};
    a.VrHoras = {10};
    a.VrDSR = {2};
    TRegArrayMediaHorasExtras b;
    // 50,004 % is 50 % in hundredths; a night slot at 50 % is another pair.
    b.Periodo = {"D", "N", "D"};
    b.Percentual = {50.004, 50, 100};
    b.QtHoras = {1, 3, 4};
    b.VrHoras = {5, 20, 30};
    b.VrDSR = {1, 4, 6};
    AcumulaMediasHorasExtras(a, b);
    ASSERT_EQ(a.Quantidade(), 3);
    EXPECT_DOUBLE_EQ(a.QtHoras[0], 3);
    EXPECT_DOUBLE_EQ(a.VrHoras[0], 15);
    EXPECT_DOUBLE_EQ(a.VrDSR[0], 3);
    EXPECT_EQ(a.Periodo[1], "N");
    EXPECT_DOUBLE_EQ(a.Percentual[2], 100);

    EXPECT_EQ(TextoNumero(2), "2");
    EXPECT_EQ(TextoNumero(1500.5), "1500,5");
    EXPECT_EQ(TextoNumero(1841.18), "1841,18");
}

// ---------------------------------------------------------------- the calculation

TEST_F(RescisaoFerias, PeriodoVencidoEmDobroProporcionaisEProjecao)
{
    TCalculoRescisao& c = Rescinde(30, "15/05/2022");
    EXPECT_DOUBLE_EQ(c.prvTempoServico, 797);
    EXPECT_EQ(c.prvPrazoAvisoPrevio, 36);
    EXPECT_EQ(c.prvDtProjetada, "20/06/2022");
    EXPECT_EQ(DateToStr(c.prvDtIniPeriodo), "10/03/2022");
    EXPECT_EQ(c.prvQtPeriodosApurados, 2);
    EXPECT_DOUBLE_EQ(c.prvQtFeriasVencidas, 2);
    EXPECT_EQ(c.prvQtDobrasFerias, 1);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasVencidas, 3000.00);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasVencidas, 1000.00);
    EXPECT_DOUBLE_EQ(c.prvVrDobrasFerias, 1500.00);
    EXPECT_DOUBLE_EQ(c.prvVrTercoDobrasFerias, 500.00);
    EXPECT_DOUBLE_EQ(c.prvAvosFeriasProporcionais, 2);
    EXPECT_EQ(c.prvAvosFeriasAvisoIndenizado, 3);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasProporcionais, 250.00);            // 2,5 x 2 = 5 days
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasProporcionais, 83.33);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasIndenizadasProjecao, 125.00);      // 1.500,00 x 3 / 12 - 250,00
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasIndenizadasProjecao, 41.67);

    const QStringList esperado{
        "30 - Tânia",
        "",
        "Períodos aquisitivos de férias apurados:",
        "    Férias vencidas: 10/03/2020 a 09/03/2021.",
        "    Férias vencidas: 10/03/2021 a 09/03/2022.",
        "",
        "Resumo:",
        "  => Períodos apurados: 2",
        "  => Férias vencidas: 2",
        "  => Dobras de Férias: 1",
        "  => Férias antecipadas: 0",
        "",
    };
    calculo->prvNoEmpregado = "Tânia";
    memo.clear();
    calculo->ApuraFeriasRescisao();
    EXPECT_EQ(memo, esperado);
}

// As written a restart's years were walked from the admission too: 5 due and 3
// doubled instead of 3 and 2.
TEST_F(RescisaoFerias, ReinicioDaContagemNaoRepetePeriodos)
{
    TCalculoRescisao& c = Rescinde(31, "15/09/2023");
    EXPECT_EQ(c.prvQtPeriodosApurados, 3);
    EXPECT_DOUBLE_EQ(c.prvQtFeriasVencidas, 3);
    EXPECT_EQ(c.prvQtDobrasFerias, 2);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasVencidas, 4500.00);
    EXPECT_DOUBLE_EQ(c.prvVrDobrasFerias, 3000.00);
    EXPECT_EQ(DateToStr(c.prvDtIniPeriodo), "01/07/2023");
    EXPECT_DOUBLE_EQ(c.prvAvosFeriasProporcionais, 3);   // 01/07 to 15/09, 15 days of September
}

// Tânia (two periods, the first doubled) had 30 days paid before her restarts
// changed: a vacation is found by the start of the period it came from, and one
// left under a start the walk no longer has still paid its days. It goes to the
// walked period it overlaps; closing rows paid nothing.
TEST_F(RescisaoFerias, FeriasPagasAntesDeMudarOReinicioNaoSaoPagasDeNovo)
{
    const QString fechamento = "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
                               "DT_FIM_PERIODO_AQUISITIVO, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, IC_PROCESSAMENTO) "
                               "values (30, 2021, 6, 2, '10.06.2020', '09.06.2021', 0, 0, 2)";
    const QString reinicio = "insert into PERIODO_AQUISITIVO (MATRICULA, DT_INICIO) values (30, '10.06.2020')";
    struct Caso {
        const char* caso;
        QStringList linhas;
        int periodos;
        double vencidas;
        int dobras;
        double saldo;
        QString memo;   // a line the walk writes
    };
    const Caso casos[] = {
        // The vacation of the admission's first period, then a restart on 10/06/2020:
        // the walk is 10/06/2020-09/06/2021 alone (the next ends after 15/05/2022).
        {"reinício depois das férias",
         Ferias(30, 2021, 4, 1, "10.03.2020", "09.03.2021", 30, 30, 0, 0) << reinicio, 1, 0, 0, 0,
         "    Saldo de Férias: 10/03/2020 a 09/03/2021 => 0 dias."},
        // The restart's first period paid, then the restart deleted: the admission's
        // first period (doubled) takes it, the second is due.
        {"reinício excluído depois das férias", Ferias(30, 2021, 7, 1, "10.06.2020", "09.06.2021", 30, 30, 0, 0), 2,
         1, 0, 0, "    Saldo de Férias: 10/06/2020 a 09/06/2021 => 0 dias."},
        // Taken in part: the days not granted stay due as a balance.
        {"em parte", Ferias(30, 2021, 7, 1, "10.06.2020", "09.06.2021", 30, 20, 0, 0), 2, 1, 0, 10,
         "    Saldo de Férias: 10/06/2020 a 09/06/2021 => 10 dias."},
        // Imported rows without a processing mark were paid as well.
        {"importada", Ferias(30, 2021, 7, 1, "10.06.2020", "09.06.2021", 30, 30, 0, 0)
                          << "update FERIAS_X set IC_PROCESSAMENTO = null where MATRICULA = 30",
         2, 1, 0, 0, "    Saldo de Férias: 10/06/2020 a 09/06/2021 => 0 dias."},
        // A period closed in "Apurar Férias" paid nothing.
        {"fechamento", {fechamento}, 2, 2, 1, 0, "    Férias vencidas: 10/03/2020 a 09/03/2021."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        Executa({"delete from FERIAS_X where MATRICULA = 30", "delete from PERIODO_AQUISITIVO where MATRICULA = 30"});
        Executa(k.linhas);
        TCalculoRescisao& c = Rescinde(30, "15/05/2022");
        EXPECT_EQ(c.prvQtPeriodosApurados, k.periodos);
        EXPECT_DOUBLE_EQ(c.prvQtFeriasVencidas, k.vencidas);
        EXPECT_EQ(c.prvQtDobrasFerias, k.dobras);
        EXPECT_DOUBLE_EQ(c.prvQtDiasSaldoFerias, k.saldo);
        // 1.500,00 a period due, 50,00 a day of balance.
        EXPECT_DOUBLE_EQ(c.prvVrFeriasVencidas, k.vencidas * 1500 + k.saldo * 50);
        EXPECT_DOUBLE_EQ(c.prvVrDobrasFerias, k.dobras * 1500);
        EXPECT_TRUE(memo.contains(k.memo)) << memo.join('\n').toStdString();
    }
}

TEST(PeriodosFerias, FeriasForaDoPeriodoVaoAoPeriodoQueSobrepoem)
{
    const std::vector<calculo::TPeriodo> semFerias{
        {D(1, 1, 2020), D(31, 12, 2020)}, {D(1, 1, 2021), D(31, 12, 2021)}, {D(1, 1, 2022), D(31, 12, 2022)}};
    struct Caso {
        const char* caso;
        std::vector<calculo::TPeriodo> gravadas;
        std::vector<int> escolhidas;
    } casos[] = {
        {"nenhuma", {}, {-1, -1, -1}},
        // One vacation over two periods goes to the first; the next takes the second.
        {"em ordem", {{D(1, 7, 2020), D(30, 6, 2021)}, {D(1, 7, 2021), D(30, 6, 2022)}}, {0, 1, -1}},
        {"uma só", {{D(1, 7, 2021), D(30, 6, 2022)}}, {-1, 0, -1}},
        // Each vacation counts once, however many periods it touches.
        {"duas no mesmo período", {{D(1, 2, 2020), D(31, 1, 2021)}, {D(1, 3, 2020), D(28, 2, 2021)}}, {0, 1, -1}},
        {"fora de todos", {{D(1, 1, 2019), D(31, 12, 2019)}}, {-1, -1, -1}},
        // Ends meeting on one day overlap.
        {"um dia", {{D(31, 12, 2020), D(30, 12, 2021)}}, {0, -1, -1}},
    };
    for (const Caso& k : casos) EXPECT_EQ(FeriasForaDoPeriodo(semFerias, k.gravadas), k.escolhidas) << k.caso;
}

TEST_F(RescisaoFerias, ProporcionaisEProjecaoPorMotivo)
{
    struct Caso {
        const QString& motivo;
        const QString& iniciativa;
        const char* permitir14;
        double proporcionais, terco, projecao, tercoProjecao;
    } casos[] = {
        // 3 avos, 7,5 days; 4 avos to 17/06/2024: 500,00 - 375,00.
        {kMotivo02, kEmpregador, "N", 375.00, 125.00, 125.00, 41.67},
        // The indirect dismissal projects in full.
        {kMotivo17, kEmpregado, "N", 375.00, 125.00, 125.00, 41.67},
        // Reciprocal fault halves the proportional vacation; no projected date.
        {kMotivo05, kAmbos, "N", 187.50, 62.50, 0, 0},
        // Just cause: neither.
        {kMotivo01, kEmpregador, "N", 0, 0, 0, 0},
        // 14 projects only with its option.
        {kMotivo14, kEmpregador, "N", 375.00, 125.00, 0, 0},
        {kMotivo14, kEmpregador, "S", 375.00, 125.00, 125.00, 41.67},
    };
    for (const Caso& k : casos) {
        Prepara(20, k.motivo, k.iniciativa, "15/05/2024");
        calculo->prvPermitirAvisoMotivo14 = k.permitir14;
        calculo->Calcula();
        const TCalculoRescisao& c = *calculo;
        const std::string caso = k.motivo.left(2).toStdString() + " " + k.permitir14;
        EXPECT_DOUBLE_EQ(c.prvQtFeriasVencidas, 1) << caso;
        EXPECT_EQ(c.prvQtDobrasFerias, 0) << caso;
        EXPECT_DOUBLE_EQ(c.prvVrFeriasVencidas, 1500.00) << caso;
        EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasVencidas, 500.00) << caso;
        EXPECT_DOUBLE_EQ(c.prvVrFeriasProporcionais, k.proporcionais) << caso;
        EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasProporcionais, k.terco) << caso;
        EXPECT_DOUBLE_EQ(c.prvVrFeriasIndenizadasProjecao, k.projecao) << caso;
        EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasIndenizadasProjecao, k.tercoProjecao) << caso;
    }
    EXPECT_EQ(DateToStr(calculo->prvDtIniPeriodo), "01/03/2024");
    EXPECT_DOUBLE_EQ(calculo->prvAvosFeriasProporcionais, 3);
    EXPECT_EQ(calculo->prvAvosFeriasAvisoIndenizado, 4);
}

TEST_F(RescisaoFerias, OpcoesDigitadas)
{
    // Unticked: the typed count, no period walked, nothing doubled by the walk.
    Prepara(30, kMotivo02, kEmpregador, "15/05/2022");
    calculo->prvCalcularFeriasVencidas = "N";
    calculo->prvNumFeriasVencidas = "2";
    calculo->prvCalcularDobrasFerias = "N";
    calculo->prvQtDobrasFerias = 0;
    calculo->Calcula();
    EXPECT_EQ(calculo->prvQtPeriodosApurados, 0);
    EXPECT_DOUBLE_EQ(calculo->prvVrFeriasVencidas, 3000.00);
    EXPECT_DOUBLE_EQ(calculo->prvVrDobrasFerias, 0);
    EXPECT_TRUE(memo.contains("  => Dobra de férias: 0"));
    EXPECT_FALSE(memo.contains("Períodos aquisitivos de férias apurados:"));

    // The typed number of doublings when their option is unticked.
    Prepara(30, kMotivo02, kEmpregador, "15/05/2022");
    calculo->prvCalcularDobrasFerias = "N";
    calculo->prvQtDobrasFerias = 2;
    calculo->Calcula();
    EXPECT_DOUBLE_EQ(calculo->prvQtFeriasVencidas, 2);
    EXPECT_DOUBLE_EQ(calculo->prvVrDobrasFerias, 3000.00);

    // No proportional vacation when its option is unticked.
    Prepara(30, kMotivo02, kEmpregador, "15/05/2022");
    calculo->prvCalcularFeriasProporcionais = "N";
    calculo->Calcula();
    EXPECT_DOUBLE_EQ(calculo->prvVrFeriasProporcionais, 0);
    EXPECT_DOUBLE_EQ(calculo->prvVrAdicionalFeriasProporcionais, 0);
}

TEST_F(RescisaoFerias, SaldoDeFeriasTomadasEmParte)
{
    Executa(Ferias(20, 2023, 12, 1, "01.03.2023", "29.02.2024", 30, 20, 0, 0));
    TCalculoRescisao& c = Rescinde(20, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvQtFeriasVencidas, 0);
    EXPECT_DOUBLE_EQ(c.prvQtDiasSaldoFerias, 10);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasVencidas, 500.00);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasVencidas, 166.67);
    EXPECT_TRUE(memo.contains("    Saldo de Férias: 01/03/2023 a 29/02/2024 => 10 dias."));

    // Unticked balances pay nothing of it.
    Prepara(20, kMotivo02, kEmpregador, "15/05/2024");
    calculo->prvCalcularSaldosFerias = "N";
    calculo->Calcula();
    EXPECT_DOUBLE_EQ(calculo->prvVrFeriasVencidas, 0);
}

// Employee 7 took 20 of the 30 days of 2023-2024; 2024-2025 is due with the
// overtime of March 2024 to February 2025 averaged over 12 months at the hourly
// wage of the termination (6,90): 28 h / 12 x 6,90 x 1,5 = 24,15 and its rest
// reflex, 28,98 in all.
TEST_F(RescisaoFerias, RosaComSaldoEMediasDoPeriodoVencido)
{
    Executa({"update FERIAS_X set QT_DIAS_CONCEDIDOS = 20 where MATRICULA = 7"});
    TCalculoRescisao& c = Rescinde(7, "20/06/2025");
    EXPECT_EQ(c.prvQtPeriodosApurados, 2);
    EXPECT_DOUBLE_EQ(c.prvQtFeriasVencidas, 1);
    EXPECT_EQ(c.prvQtDobrasFerias, 0);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasVencidas, 2024.00);   // 1.518,00 + 10 x 50,60
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEFeriasVencidas, 28.98);
    EXPECT_EQ(c.prvZ, 1);
    // As written the balance's third dropped the averages' third (674,67).
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasVencidas, 684.33);   // 674,67 + 9,66
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEFeriasVencidasDobra, 0);

    // Without the averages' option, no averages.
    Prepara(7, kMotivo02, kEmpregador, "20/06/2025");
    calculo->prvCalcularMediasHorasFeriasVencidas = "N";
    calculo->Calcula();
    EXPECT_DOUBLE_EQ(calculo->prvVrMediaHEFeriasVencidas, 0);
    EXPECT_DOUBLE_EQ(calculo->prvVrAdicionalFeriasVencidas, 674.67);
}

// A doubled period's averages are paid with the doubled vacation, not as due
// vacation.
TEST_F(RescisaoFerias, MediasDoPeriodoEmDobroVaoParaADobra)
{
    // 12 h at 50 % in the first period of 30 (hourly 1.500,00 / 220 = 6,82 at the
    // termination).
    Executa({"insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, QT_HORAS, "
             "VR_HORAS, VR_REFLEXO_DSR, OJ394) values (30, '15.06.2020', 'D', 2020, 6, 50, 0, 12, 122.76, 24.55, "
             "'0')"});
    TCalculoRescisao& c = Rescinde(30, "15/05/2022");
    // 12 h / 12 x 6,82 x 1,5 = 10,23, reflex by May 2022 (5 Sundays, 26 working
    // days) 1,97.
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEFeriasVencidasDobra, 12.20);
    EXPECT_EQ(c.prvZ, 0);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEFeriasVencidas, 0);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasVencidas, 3000.00);
    EXPECT_DOUBLE_EQ(c.prvVrDobrasFerias, ArredondaValor(1500.00 + c.prvVrMediaHEFeriasVencidasDobra, 2));
    EXPECT_DOUBLE_EQ(c.prvVrTercoDobrasFerias, ArredondaValor(c.prvVrDobrasFerias / 3, 2));
}

// Averages at the termination's hourly wage (1.500,00 / 220 = 6,82), reflexes by
// May 2024 (4 Sundays and 1 May: 5 rest days, 26 working days).
TEST_F(RescisaoFerias, MediasDoPeriodoVencidoEDasProporcionais)
{
    Executa({
        // Night premium in the due period: 24 h at 20 % over 12 months, 2 h a
        // month: 2 x 6,82 x 20 % = 2,73, reflex 0,52.
        "insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, PC_NOTURNO, QT_HORAS_NOTURNAS, VR_REFLEXO_DSR, OJ394) "
        "values (20, 2023, 6, 20, 24, 1, '0')",
        // Overtime in the open period: 6 h at 50 % over March to May, 2 h a month:
        // 2 x 6,82 x 1,5 = 20,46, reflex 3,93; 3 avos pay 3/12 of them.
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, QT_HORAS, "
        "VR_HORAS, VR_REFLEXO_DSR, OJ394) values (20, '20.04.2024', 'D', 2024, 4, 50, 0, 6, 61.38, 5, '0')",
    });
    TCalculoRescisao& c = Rescinde(20, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvVrMediaAdNoturnoFeriasVen, 2.73);
    EXPECT_DOUBLE_EQ(c.prvVrDSRMediaAdNoturnoFeriasVen, 0.52);
    EXPECT_DOUBLE_EQ(c.prvVrMediaAdNoturnoFeriasVencidas, 3.25);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasVencidas, 501.08);   // 500,00 + 1,08
    EXPECT_EQ(c.prvZ, 0);

    ASSERT_EQ(c.prvRegArrayMediaHoraExtrasFeriasProporcionais.Quantidade(), 1);
    EXPECT_DOUBLE_EQ(c.prvRegArrayMediaHoraExtrasFeriasProporcionais.VrHoras[0], 5.12);
    EXPECT_DOUBLE_EQ(c.prvRegArrayMediaHoraExtrasFeriasProporcionais.VrDSR[0], 0.98);
    EXPECT_DOUBLE_EQ(c.prvQtMediaHEDiurnasFeriasPro, 2);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEFeriasProporcionais, 6.10);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasProporcionais, 375.00);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasProporcionais, 127.03);   // (375,00 + 6,10) / 3
    // The 4 avos to the projected date of the salary and of the averages, 6,10 for
    // 3 avos, less the 3 paid: 1.500,00 x 4 / 12 + 6,10 / 3 x 4 - 375,00 - 6,10.
    EXPECT_DOUBLE_EQ(c.prvVrFeriasIndenizadasProjecao, 127.03);

    // Reciprocal fault halves the proportional averages too.
    Rescinde(20, "15/05/2024", kMotivo05, kAmbos);
    EXPECT_DOUBLE_EQ(c.prvRegArrayMediaHoraExtrasFeriasProporcionais.VrHoras[0], 2.56);
    EXPECT_DOUBLE_EQ(c.prvRegArrayMediaHoraExtrasFeriasProporcionais.VrDSR[0], 0.49);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEFeriasProporcionais, 3.05);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasVencidas, 501.08);

    // Just cause: no proportional averages.
    Rescinde(20, "15/05/2024", kMotivo01);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEFeriasProporcionais, 0);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasProporcionais, 0);
}

// 8 unjustified whole-day absences keeping the paid rest in the open period:
// factor 0,8, 2 x 0,8 = 1,60 avos, 4 days.
TEST_F(RescisaoFerias, FaltasReduzemAsProporcionais)
{
    QStringList faltas;
    for (int dia = 11; dia <= 18; ++dia)
        faltas << QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) "
                                 "values (30, '%1.04.2022', 'N', 'N', 0)")
                      .arg(dia);
    Executa(faltas);
    TCalculoRescisao& c = Rescinde(30, "15/05/2022");
    EXPECT_DOUBLE_EQ(ArredondaValor(c.prvAvosFeriasProporcionais, 2), 1.60);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasProporcionais, 200.00);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasProporcionais, 66.67);
    // The notice adds one avo at the same factor: 1.500,00 x 3 / 12 x 0,8 -
    // 200,00 (as written 375,00 - 200,00, more than a whole avo is worth).
    EXPECT_DOUBLE_EQ(c.prvVrFeriasIndenizadasProjecao, 100.00);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasIndenizadasProjecao, 33.33);
}

// 20 weekly hours: 18 days a period paid (1.500,00 / 30 x 18) and 14 days of
// entitlement, so 3 avos give 3 / 12 x 14 = 3,5 days and the notice's one more
// avo 14 / 12 days.
TEST_F(RescisaoFerias, TempoParcial)
{
    Executa({"update EMPREGADO set CARGA_HORARIA_SEMANAL = 20 where MATRICULA = 20"});
    TCalculoRescisao& c = Rescinde(20, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvVrFeriasVencidas, 900.00);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasVencidas, 300.00);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasProporcionais, 175.00);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasProporcionais, 58.33);
    // As written the avos already scaled went in and the factor applied twice:
    // 97,22.
    EXPECT_DOUBLE_EQ(c.prvVrFeriasIndenizadasProjecao, 58.33);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasIndenizadasProjecao, 19.44);
}

TEST_F(RescisaoFerias, AfastamentosLongosTiramAsProporcionais)
{
    // 214 days of sick pay in the open period 01/03/2024-15/02/2025.
    Executa({"insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (20, '01.06.2024', '31.12.2024')"});
    TCalculoRescisao& c = Rescinde(20, "15/02/2025");
    EXPECT_DOUBLE_EQ(c.prvVrFeriasProporcionais, 0);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasProporcionais, 0);
    // 180 days do not take it.
    Executa({"update AUXILIO_DOENCA set DT_FIM = '27.11.2024' where MATRICULA = 20"});
    Rescinde(20, "15/02/2025");
    EXPECT_GT(c.prvVrFeriasProporcionais, 0);

    // 31 days of paid leave across two months: the whole period counts, not
    // only the first month.
    Executa({"delete from AUXILIO_DOENCA where MATRICULA = 20",
             "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) "
             "values (20, '16', '20.03.2024', '19.04.2024', 'Licença')"});
    Rescinde(20, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvVrFeriasProporcionais, 0);

    // 30 days are still within the limit.
    Executa({"update LICENCA set DT_FIM = '18.04.2024' where MATRICULA = 20"});
    Rescinde(20, "15/05/2024");
    EXPECT_GT(c.prvVrFeriasProporcionais, 0);
}

// Vacation of the open period paid before the termination is taken back.
TEST_F(RescisaoFerias, FeriasAntecipadasViramDebito)
{
    Executa(Ferias(20, 2024, 4, 1, "01.03.2024", "28.02.2025", 30, 20, 2000.00, 158.82));
    auto movimentos = [&] {
        return Conta("select count(*) from MOVIMENTO where MATRICULA = 20 and ID_RUBRICA = '4.100'");
    };
    TCalculoRescisao& c = Rescinde(20, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvVrFeriasAntecipadas, 1841.18);
    EXPECT_TRUE(memo.contains("  => Férias antecipadas: 1841,18"));
    // Never a period or a due vacation.
    EXPECT_EQ(c.prvQtPeriodosApurados, 1);
    EXPECT_DOUBLE_EQ(c.prvQtFeriasVencidas, 1);
    ASSERT_EQ(movimentos(), 1);
    const QString m = dac->ComandoSelectExt(
        "select ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, DT_ULTIMO_MOVIMENTO, QT_MOVIMENTOS, VR_MOVIMENTO, HISTORICO, "
        "DESCRICAO, DC, TRIBUTACAO from MOVIMENTO where MATRICULA = 20",
        "Update");
    EXPECT_EQ(m, "1;15/05/2024;15/05/2024;1;1841,18;Férias - Reposição de valores antecipados - Acerto automático;"
                 "Débitos Diversos Rescisão;D;NNN");
    const QString a = dac->ComandoSelectExt(
        "select ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, DC, trim(HISTORICO), TRIBUTACAO "
        "from ANALITICO where MATRICULA = 20",
        "Update");
    EXPECT_EQ(a, "1;1;15/05/2024;1841,18;4.100;D;Férias - Reposição de valores antecipados - Acerto automático;NNN");

    // A second calculation replaces it.
    Rescinde(20, "15/05/2024");
    EXPECT_EQ(movimentos(), 1);
    EXPECT_EQ(Conta("select count(*) from ANALITICO where MATRICULA = 20"), 1);

    // Unticked: nothing taken back, the earlier movement removed.
    Prepara(20, kMotivo02, kEmpregador, "15/05/2024");
    calculo->prvCalcularFeriasAntecipadas = "N";
    calculo->Calcula();
    EXPECT_DOUBLE_EQ(calculo->prvVrFeriasAntecipadas, 0);
    EXPECT_EQ(movimentos(), 0);
}

// Two fractions of one month with equal totals are two payments, not one.
TEST_F(RescisaoFerias, FracoesIguaisContamDuasVezes)
{
    QStringList sqls = Ferias(20, 2024, 4, 1, "01.03.2024", "28.02.2025", 30, 10, 1100.00, 100.00);
    sqls << Ferias(20, 2024, 4, 2, "01.03.2024", "28.02.2025", 30, 10, 1100.00, 100.00);
    Executa(sqls);
    TCalculoRescisao& c = Rescinde(20, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvVrFeriasAntecipadas, 2000.00);
    EXPECT_DOUBLE_EQ(dac->ComandoSelectDbl("select VR_MOVIMENTO from MOVIMENTO where MATRICULA = 20", "Update"),
                     2000.00);
}

// A reposition that cannot be written stops the calculation with its message
// and leaves nothing half done.
TEST_F(RescisaoFerias, FalhaAoRegistrarReposicao)
{
    Prepara(20, kMotivo02, kEmpregador, "15/05/2024");
    calculo->prvMatricula = "999";   // no such employee: the movement's key fails
    try {
        calculo->GravaReposicaoFeriasAntecipadas(100.00);
        FAIL() << "sem exceção";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Erro ao registrar reposição de férias antecipadas!");
    }
    EXPECT_EQ(Conta("select count(*) from MOVIMENTO"), 0);
    EXPECT_EQ(Conta("select count(*) from ANALITICO"), 0);
}
