#include "vidalaboral.h"
#include "testutil.h"
#include "core/base/datas.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include "payroll/processamento/linhascontracheque.h"
#include "platform/excecao.h"
#include "registers/dados/calculohoras_banco.h"
#include "vacation_termination/rescisao/calculorescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <memory>

// The feeding steps of the termination: averages, the month's hours, the hour
// bank, registered items, family allowance, alimony and indemnities. Figures by
// hand with the shipped tables. Besides the shared fixture's employees 7 (Rosa,
// with her overtime rows) and 8 (Joana, 3.000,00 since 2015), the cases add:
// - 20 "Teresa": admitted 01/03/2023, 1.500,00, 44 hours (hourly 6,82);
// - 22 "Vera": a fixed term of 45 + 45 days from 01/03/2024, ending 29/05/2024;
// - 23 "Wanda": admitted 01/01/2024.

using namespace rescisao;

namespace {

TDateTime D(const char* texto) { return StrToDate(QString::fromLatin1(texto)); }

class RescisaoMedias : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        Executa({
            Empregado(20, "Teresa", "01.03.2023", "null, null"),
            Empregado(22, "Vera", "01.03.2024", "45, 45"),
            Empregado(23, "Wanda", "01.01.2024", "null, null"),
            "insert into ALTERACAO_SALARIAL values (20, '01.03.2023', 2023, 3, 1500)",
            "insert into ALTERACAO_SALARIAL values (22, '01.03.2024', 2024, 3, 1500)",
            "insert into ALTERACAO_SALARIAL values (23, '01.01.2024', 2024, 1, 1500)",
        });
        linhas = std::make_unique<TLinhasContracheque>(*dac, 900);
        linhas->Cria();
        calculo = std::make_unique<TCalculoRescisao>(*dac, *linhas);
    }

    static QString Empregado(int matricula, const char* nome, const char* admissao, const char* prazos)
    {
        return QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                              "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO, PRAZO_CONTRATO, "
                              "PRAZO_PRORROGACAO) values (%1, '%2', 1, 1, '%3', '%3', 1500, 44, 'A', %4)")
            .arg(matricula)
            .arg(QString::fromUtf8(nome), QString::fromLatin1(admissao), QString::fromLatin1(prazos));
    }

    static QString HoraExtra(int matricula, const char* data, const char* periodo, double pcNoturno, double horas,
                             double valor, double reflexo)
    {
        const QDate d = QDate::fromString(QString::fromLatin1(data), "dd.MM.yyyy");
        return QStringLiteral("insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, "
                              "QT_HORAS, VR_HORAS, VR_REFLEXO_DSR, OJ394) values (%1, '%2', '%3', %4, %5, 50, %6, %7, "
                              "%8, %9, '0')")
            .arg(matricula)
            .arg(QString::fromLatin1(data), QString::fromLatin1(periodo))
            .arg(d.year())
            .arg(d.month())
            .arg(pcNoturno)
            .arg(horas)
            .arg(valor)
            .arg(reflexo);
    }

    static QString Analitico(int movimento, int item, const char* data, double valor, const char* rubrica,
                             const char* historico)
    {
        return QStringLiteral("insert into ANALITICO (MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, "
                              "DESCRICAO, HISTORICO) values (20, %1, %2, '%3', %4, '%5', (select DESCRICAO from "
                              "RUBRICA where ID_RUBRICA = '%5'), %6)")
            .arg(movimento)
            .arg(item)
            .arg(QString::fromLatin1(data))
            .arg(valor)
            .arg(QString::fromLatin1(rubrica),
                 historico ? TextoSQL(QString::fromUtf8(historico)) : QStringLiteral("null"));
    }

    // The list row of one employee and its loaded parameters.
    TCalculoRescisao& Prepara(int matricula, const QString& iniciativa, const QString& motivo, const QString& tipo,
                              const QString& dtRescisao)
    {
        calculo->LimpaVariaveis();
        calculo->IniciaOpcoesRescisao();
        calculo->prvMatricula = QString::number(matricula);
        calculo->prvIniciativaAviso = iniciativa;
        calculo->prvMotivoAviso = motivo;
        calculo->prvTipoAviso = tipo;
        calculo->prvDtRescisao = dtRescisao;
        calculo->prvDtAvisoPrevio.clear();
        calculo->prvExisteAviso = false;
        calculo->prvQtDiasIndenizados = 0;
        calculo->prvDtRescisaoEfetivaAviso.clear();
        calculo->CarregaParametrosRescisao();
        return *calculo;
    }

    std::unique_ptr<TLinhasContracheque> linhas;
    std::unique_ptr<TCalculoRescisao> calculo;
};

} // namespace

// ---------------------------------------------------------------- windows

TEST(JanelaMediasRescisao, DatasEDivisor)
{
    struct Caso {
        const char* nome;
        TJanelaMedias janela;
        const char *inicio, *fim, *divisor;
    };
    const Caso casos[] = {
        // Whole months: January to March divides by 3.
        {"01/01 a 31/03", JanelaMedias(D("01/01/2024"), D("31/03/2024")), "01/01/2024", "31/03/2024", "3"},
        {"10/01 a 05/03", JanelaMedias(D("10/01/2024"), D("05/03/2024")), "01/01/2024", "31/03/2024", "3"},
        // Two 31-day months are two months, not 61 / 30,4375 + 1 = 3.
        {"julho e agosto", JanelaMedias(D("01/07/2024"), D("31/08/2024")), "01/07/2024", "31/08/2024", "2"},
        // 13th: a January termination averages the whole previous year, any other
        // month from 1 January; an admission inside the window moves its start.
        {"13º janeiro", JanelaMediasDecimo(D("15/01/2025"), D("15/03/2023")), "01/01/2024", "31/12/2024", "12"},
        {"13º junho", JanelaMediasDecimo(D("20/06/2025"), D("15/03/2023")), "01/01/2025", "30/06/2025", "6"},
        {"13º admitida em março", JanelaMediasDecimo(D("15/05/2024"), D("10/03/2024")), "01/03/2024", "31/05/2024",
         "3"},
        {"13º janeiro admitida no ano anterior", JanelaMediasDecimo(D("20/01/2025"), D("05/10/2024")), "01/10/2024",
         "31/12/2024", "3"},
        // Notice: eleven months back and the termination's own month.
        {"aviso", JanelaMediasAviso(D("15/05/2024"), D("01/03/2023")), "01/06/2023", "31/05/2024", "12"},
        {"aviso admitida em março", JanelaMediasAviso(D("15/05/2024"), D("01/03/2024")), "01/03/2024", "31/05/2024",
         "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.janela.DtInicio, QString::fromLatin1(c.inicio));
        EXPECT_EQ(c.janela.DtFim, QString::fromLatin1(c.fim));
        EXPECT_EQ(c.janela.Divisor, QString::fromLatin1(c.divisor));
    }
    // Admitted in the termination's January: no month of the previous year to average.
    EXPECT_EQ(JanelaMediasDecimo(D("20/01/2025"), D("05/01/2025")).Meses, 0);
}

// ---------------------------------------------------------------- averages

// Rosa's overtime by day at 50 % (fixture): 4 h on 11/02/2025 and 6 h on
// 13/05/2025; dismissed on 20/06/2025 with 6 avos. Averaged over January to June
// at the wage of 01/06/2025 (6,90): 10 x 6,90 x 1,5 / 6 = 17,25 a month, reflex
// 17,25 x 5 / 25 = 3,45 (June: 5 Sundays). The 13th pays 6/12 of each amount:
// 8,63 and 1,73; the hours stay 10 / 6.
TEST_F(RescisaoMedias, MediasDoDecimoProporcionaisAosAvos)
{
    TCalculoRescisao& c = Prepara(7, kEmpregador, kMotivo02, kIndenizado, "20/06/2025");
    c.CalculaAvosDecimoRescisao();
    ASSERT_DOUBLE_EQ(c.prvAvosDecimoProporcional, 6);
    c.CalculaMediaHorasExtrasDecimo();
    const TRegArrayMediaHorasExtras& s = c.prvRegArrayMediaHoraExtrasDecimo;
    ASSERT_EQ(s.Quantidade(), 1);
    EXPECT_EQ(s.Periodo[0], "D");
    EXPECT_NEAR(s.QtHoras[0], 10.0 / 6, 0.01);
    EXPECT_DOUBLE_EQ(s.VrHoras[0], 8.63);
    EXPECT_DOUBLE_EQ(s.VrDSR[0], 1.73);
    EXPECT_NEAR(c.prvQtMediaHEDiurnasDecimo, 10.0 / 6, 0.01);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEDiurnasDecimo, 8.63);
    EXPECT_DOUBLE_EQ(c.prvVrDSRMediaHEDiurnasDecimo, 1.73);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHENoturnasDecimo, 0);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEDecimo, 10.36);

    // A January termination averages 2024: 24 hours at the wage of 01/12/2024
    // (6,42) over 12 months, 19,26 a month; one avo pays 1,61.
    TCalculoRescisao& j = Prepara(7, kEmpregador, kMotivo02, kIndenizado, "15/01/2025");
    j.CalculaAvosDecimoRescisao();
    ASSERT_DOUBLE_EQ(j.prvAvosDecimoProporcional, 1);
    j.CalculaMediaHorasExtrasDecimo();
    ASSERT_EQ(j.prvRegArrayMediaHoraExtrasDecimo.Quantidade(), 1);
    EXPECT_DOUBLE_EQ(j.prvQtMediaHEDiurnasDecimo, 2);
    EXPECT_DOUBLE_EQ(j.prvVrMediaHEDiurnasDecimo, 1.61);
}

TEST_F(RescisaoMedias, SemMediasPorJustaCausaOuSemAvos)
{
    Executa({"insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, PC_NOTURNO, QT_HORAS_NOTURNAS, VR_REFLEXO_DSR) "
             "values (7, 2025, 3, 20, 10, 1)"});
    TCalculoRescisao& c = Prepara(7, kEmpregador, kMotivo01, kTrabalhado, "20/06/2025");
    c.CalculaAvosDecimoRescisao();
    c.prvVrMediaHEDecimo = c.prvVrMediaHEAviso = c.prvVrMediaAdicionalNoturnoDecimo = 99;
    c.CalculaMediaHorasExtrasAviso();
    c.CalculaMediaAdicionalNoturnoAviso();
    c.CalculaMediaHorasExtrasDecimo();
    c.CalculaMediaAdicionalNoturnoDecimo();
    EXPECT_EQ(c.prvRegArrayMediaHoraExtrasDecimo.Quantidade(), 0);
    EXPECT_EQ(c.prvRegArrayMediaHoraExtrasAviso.Quantidade(), 0);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEDecimo, 0);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEAviso, 0);
    EXPECT_DOUBLE_EQ(c.prvVrMediaAdicionalNoturnoDecimo, 0);
    EXPECT_DOUBLE_EQ(c.prvVrMediaAdicionalNoturnoAviso, 0);

    // Reason 02 with the same rows: both night-premium averages are paid.
    TCalculoRescisao& d = Prepara(7, kEmpregador, kMotivo02, kIndenizado, "20/06/2025");
    d.CalculaAvosDecimoRescisao();
    d.CalculaMediaAdicionalNoturnoAviso();
    d.CalculaMediaAdicionalNoturnoDecimo();
    EXPECT_GT(d.prvVrMediaAdicionalNoturnoAviso, 0);
    EXPECT_GT(d.prvVrMediaAdicionalNoturnoDecimo, 0);
    // Without avos there is no 13th, so no averages for it.
    d.prvAvosDecimoProporcional = 0;
    d.CalculaMediaAdicionalNoturnoDecimo();
    EXPECT_DOUBLE_EQ(d.prvVrMediaAdicionalNoturnoDecimo, 0);
}

// The notice averages are monthly: July 2024 to June 2025, 24 hours of Rosa's at
// the termination's wage (6,90) over 12 months: 2 hours, 20,70, reflex 4,14
// (June 2025: 5 Sundays in 30 days).
TEST_F(RescisaoMedias, MediasDoAvisoMensais)
{
    TCalculoRescisao& c = Prepara(7, kEmpregador, kMotivo02, kIndenizado, "20/06/2025");
    c.CalculaMediaHorasExtrasAviso();
    ASSERT_EQ(c.prvRegArrayMediaHoraExtrasAviso.Quantidade(), 1);
    EXPECT_DOUBLE_EQ(c.prvQtMediaHEDiurnasAviso, 2);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEDiurnasAviso, 20.70);
    EXPECT_DOUBLE_EQ(c.prvVrDSRMediaHEDiurnasAviso, 4.14);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEAviso, 24.84);
}

// Monthly slot D 50 % of 10 h, 150,00, reflex 30,00 and night premium 40,00 +
// 8,00, prorated by the notice of Teresa's 33 days: whole for reason 02, half for
// reason 05. The slot keeps its hours.
TEST_F(RescisaoMedias, MediasDoAvisoNosDiasDoAviso)
{
    struct Caso {
        const QString& motivo;
        double hora, dsr, noturno, dsrNoturno;
    } casos[] = {
        {kMotivo02, 165.00, 33.00, 44.00, 8.80},
        {kMotivo05, 82.50, 16.50, 22.00, 4.40},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.motivo.toStdString());
        TCalculoRescisao& c = Prepara(20, kEmpregador, k.motivo, kIndenizado, "15/05/2024");
        c.CalculaPrazoAviso();
        ASSERT_EQ(c.prvPrazoAvisoPrevio, 33);
        TRegArrayMediaHorasExtras& s = c.prvRegArrayMediaHoraExtrasAviso;
        s.Periodo = {"D"};
        s.Percentual = {50};
        s.QtHoras = {10};
        s.VrHoras = {150};
        s.VrDSR = {30};
        c.prvQtMediaHEDiurnasAviso = 10;
        c.prvVrMediaHEDiurnasAviso = 150;
        c.prvVrDSRMediaHEDiurnasAviso = 30;
        c.prvVrMediaAdNoturnoAviso = 40;
        c.prvVrDSRMediaAdNoturnoAviso = 8;
        c.CalculaAvisoPrevio();
        EXPECT_DOUBLE_EQ(s.QtHoras[0], 10);
        EXPECT_NEAR(c.prvVrMediaHEDiurnasAviso, k.hora, 1e-9);
        EXPECT_NEAR(c.prvVrDSRMediaHEDiurnasAviso, k.dsr, 1e-9);
        EXPECT_NEAR(c.prvVrMediaHEAviso, k.hora + k.dsr, 1e-9);
        EXPECT_NEAR(c.prvVrMediaAdNoturnoAviso, k.noturno, 1e-9);
        EXPECT_NEAR(c.prvVrDSRMediaAdNoturnoAviso, k.dsrNoturno, 1e-9);
    }
}

// ---------------------------------------------------------------- the month's hours

TEST_F(RescisaoMedias, HorasExtrasDoMes)
{
    // Rosa's 13/05/2025 (6 h, 62,10 + 11,94) and a night row; June's is left out.
    Executa({HoraExtra(7, "14.05.2025", "N", 20, 2, 30.00, 5.00), HoraExtra(7, "02.06.2025", "D", 0, 9, 99, 9)});
    TCalculoRescisao& c = Prepara(7, kEmpregador, kMotivo02, kIndenizado, "20/05/2025");
    c.CalculaHorasExtrasRescisao();
    EXPECT_DOUBLE_EQ(c.prvQtHEDiurnasRescisao, 6);
    EXPECT_DOUBLE_EQ(c.prvVrHEDiurnasRescisao, 62.10);
    EXPECT_DOUBLE_EQ(c.prvVrDSRHEDiurnasRescisao, 11.94);
    EXPECT_DOUBLE_EQ(c.prvQtHENoturnasRescisao, 2);
    EXPECT_DOUBLE_EQ(c.prvVrHENoturnasRescisao, 30.00);
    EXPECT_DOUBLE_EQ(c.prvVrDSRHENoturnasRescisao, 5.00);
    EXPECT_DOUBLE_EQ(c.prvVrHERescisao, 109.04);
}

TEST_F(RescisaoMedias, AdicionalNoturnoDoMes)
{
    Executa({"insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, PC_NOTURNO, QT_HORAS_NOTURNAS, VR_ADICIONAL, "
             "VR_REFLEXO_DSR) values (20, 2024, 5, 20, 10, 13.64, 2.73)"});
    // Without a schedule the recorded night work, with its reflex, whatever the option.
    for (const char* opcao : {"S", "N"}) {
        SCOPED_TRACE(opcao);
        TCalculoRescisao& c = Prepara(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
        c.prvCalcularAdicionalNoturno = QString::fromLatin1(opcao);
        c.CalculaAdicionalNoturnoRescisao();
        EXPECT_DOUBLE_EQ(c.prvQtHRAdNoturnoRescisao, 10);
        EXPECT_DOUBLE_EQ(c.prvVrAdNoturnoRescisao, 13.64);
        EXPECT_DOUBLE_EQ(c.prvVrDSRAdNoturnoRescisao, 2.73);
        EXPECT_DOUBLE_EQ(c.prvVrAdicionalNoturnoRescisao, 16.37);
    }

    // A schedule with night hours: its premium up to the termination, no reflex.
    QStringList jornada;
    for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
        jornada << QStringLiteral("insert into JORNADA values (20, '%1', '14:00', '18:00', '19:00', '23:30')")
                       .arg(QString::fromUtf8(dia));
    Executa(jornada);
    QString esperado;
    CalculaAdicionalNoturnoJornadaPeriodo("20", esperado, D("15/05/2024"), D("01/05/2024"));
    ASSERT_NE(esperado, "0;0");
    TCalculoRescisao& c = Prepara(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    c.CalculaAdicionalNoturnoRescisao();
    EXPECT_EQ(FormatFloat("0.##", c.prvQtHRAdNoturnoRescisao) + ";" + FormatFloat("0.##", c.prvVrAdNoturnoRescisao),
              esperado);
    EXPECT_DOUBLE_EQ(c.prvVrDSRAdNoturnoRescisao, 0);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalNoturnoRescisao, c.prvVrAdNoturnoRescisao);
    // Unticked, the schedule is not read.
    c.prvCalcularAdicionalNoturno = "N";
    c.CalculaAdicionalNoturnoRescisao();
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalNoturnoRescisao, 16.37);
}

// A pending credit of 2 hours by day on 10/04/2024 at Teresa's 6,82: 20,46 and its
// reflex; ticking "Não processar Banco de Horas" leaves the bank 0.
TEST_F(RescisaoMedias, BancoDeHoras)
{
    Executa({"insert into BANCO_HORAS (MATRICULA, DATA, HE_DIURNAS, HE_NOTURNAS, HE_DIURNAS_DOBRADAS, "
             "HE_NOTURNAS_DOBRADAS, PC_HO_NORMAL, PC_HO_DOBRADA, PC_HO_NOTURNA, SITUACAO) "
             "values (20, '10.04.2024', 2, 0, 0, 0, 50, 100, 20, 'Pendente')"});
    TCalculoRescisao& c = Prepara(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    c.ApuraBancoHoras();
    EXPECT_DOUBLE_EQ(c.prvRegBanco.VrHorasExtras, 20.46);
    EXPECT_GT(c.prvRegBanco.VrDSRHorasExtras, 0);
    c.prvNaoProcessarBancoHoras = "S";
    c.ApuraBancoHoras();
    EXPECT_DOUBLE_EQ(c.prvRegBanco.VrHorasExtras, 0);
    EXPECT_DOUBLE_EQ(c.prvRegBanco.VrDSRHorasExtras, 0);
}

// ---------------------------------------------------------------- registered items

TEST_F(RescisaoMedias, CreditosDebitosEAdiantamentos)
{
    Executa({
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (20, 1, '3.100')",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (20, 2, '3.099')",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (20, 3, '4.100')",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, ID_RUBRICA) values (20, 4, '2.101')",
        // Two termination credits with different histories: two lines.
        Analitico(1, 1, "03.05.2024", 100, "3.100", "Gratificação"),
        Analitico(1, 2, "10.05.2024", 50, "3.100", "Prêmio"),
        // Not flagged for terminations, after the termination, another month.
        Analitico(2, 1, "05.05.2024", 70, "3.099", nullptr),
        Analitico(1, 3, "20.05.2024", 999, "3.100", nullptr),
        Analitico(1, 4, "30.04.2024", 999, "3.100", nullptr),
        // Debits on two dates: one line each, the pay item's text.
        Analitico(3, 1, "02.05.2024", 40, "4.100", nullptr),
        Analitico(3, 2, "08.05.2024", 25, "4.100", nullptr),
        // An advance, even when its pay item is not flagged for terminations.
        Analitico(4, 1, "06.05.2024", 300, "2.101", "Vale"),
        "update RUBRICA set IC_RESCISAO = 'N' where ID_RUBRICA = '2.101'",
    });
    TCalculoRescisao& c = Prepara(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    c.prvIndice = 199;
    c.RecuperaCreditosMes();
    c.prvIndice = 399;
    c.RecuperaDebitosMes();
    c.RecuperaAdiantamentoSalarial();

    const std::vector<TLinhaContracheque> l = linhas->Linhas();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].Id, 200);
    EXPECT_EQ(l[0].Rubrica, "3.100");
    EXPECT_EQ(l[0].Descricao, "Gratificação");
    EXPECT_DOUBLE_EQ(l[0].Valor, 100);
    EXPECT_EQ(l[0].DC, "C");
    EXPECT_EQ(l[0].Tributacao, "SSS");
    EXPECT_EQ(l[1].Id, 201);
    EXPECT_EQ(l[1].Descricao, "Prêmio");
    EXPECT_DOUBLE_EQ(l[1].Valor, 50);
    EXPECT_EQ(l[2].Id, 400);
    EXPECT_EQ(l[2].Descricao, "Débitos Diversos Rescisão");
    EXPECT_DOUBLE_EQ(l[2].Valor, 40);
    EXPECT_EQ(l[2].DC, "D");
    EXPECT_EQ(l[2].Tributacao, "NNN");
    EXPECT_EQ(l[3].Id, 401);
    EXPECT_DOUBLE_EQ(l[3].Valor, 25);
    EXPECT_EQ(l[4].Id, 600);
    EXPECT_EQ(l[4].Rubrica, "2.101");
    EXPECT_EQ(l[4].Descricao, "Vale");
    EXPECT_DOUBLE_EQ(l[4].Valor, 300);
    EXPECT_EQ(l[4].DC, "D");
    EXPECT_EQ(l[4].Tributacao, "---");

    EXPECT_DOUBLE_EQ(c.prvCreditosApuradosRescisao, 150);
    EXPECT_DOUBLE_EQ(c.prvCreditosComINSSRescisao, 150);
    EXPECT_DOUBLE_EQ(c.prvCreditosComIRRFRescisao, 150);
    EXPECT_DOUBLE_EQ(c.prvCreditosComFGTSRescisao, 150);
    EXPECT_DOUBLE_EQ(c.prvDebitosApuradosRescisao, 65);
    EXPECT_DOUBLE_EQ(c.prvVrAdiantSalarialMesRescisao, 300);
    EXPECT_EQ(c.prvIndice, 600);
}

TEST_F(RescisaoMedias, FalhaAoRecuperarItensRegistrados)
{
    struct Caso {
        void (TCalculoRescisao::*passo)();
        const char* mensagem;
    } casos[] = {
        {&TCalculoRescisao::RecuperaCreditosMes, "Erro ao recuperar créditos rescisão!"},
        {&TCalculoRescisao::RecuperaDebitosMes, "Erro ao recuperar débitos rescisão!"},
        {&TCalculoRescisao::RecuperaAdiantamentoSalarial, "Erro ao recuperar adiantamento salarial!"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensagem);
        calculo->prvMatricula = "20 or 1=1";
        calculo->prvDtRescisao = "15/05/2024";
        try {
            (calculo.get()->*k.passo)();
            FAIL() << "no exception";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), k.mensagem);
        }
    }
}

// ---------------------------------------------------------------- family allowance

// 2024, base 1.500,00 (quota 62,04), one child, 15 days of a May termination.
TEST_F(RescisaoMedias, SalarioFamilia)
{
    Executa({"insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, IC_IR, IC_SF) values "
             "(20, 1, 'Filho', 'Caio', 'N', 'S')"});
    struct Caso {
        const char* divisor30;
        int diasFerias;
        double valor;
    } casos[] = {
        {"S", 0, 31.02},   // 62,04 / 30 x 15
        {"N", 0, 30.02},   // 15 x 62,04 / 31
        {"S", 10, 51.70},  // the month's vacation days count: 62,04 / 30 x 25
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.divisor30);
        GravaIni(ArquivoUxPreferences, "Operacional", "Divisor 30 Salario-familia", k.divisor30);
        TCalculoRescisao& c = Prepara(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
        c.prvBaseCalculoSF = 1500;
        c.prvQtDiasMesRescisao = 15 - k.diasFerias;
        c.prvQtDiasFerias = k.diasFerias * 2;
        c.CalculaSalarioFamiliaRescisao();
        EXPECT_EQ(c.prvQtCotasSF, 1);
        EXPECT_DOUBLE_EQ(c.prvVrSalarioFamilia, k.valor);
    }
    GravaIni(ArquivoUxPreferences, "Operacional", "Divisor 30 Salario-familia", "S");

    // Before June 2015 the household employer paid no allowance.
    Executa({"update EMPREGADO set DEPENDENTES_SF = 1 where MATRICULA = 8"});
    TCalculoRescisao& c = Prepara(8, kEmpregador, kMotivo02, kIndenizado, "29/05/2015");
    c.prvBaseCalculoSF = 500;
    c.prvQtDiasMesRescisao = 29;
    c.CalculaSalarioFamiliaRescisao();
    EXPECT_EQ(c.prvQtCotasSF, 0);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioFamilia, 0);
}

// Teresa, one child, back on 19/04/2024 from 30 days of vacation begun on 20/03 and
// dismissed on 20/04: 2 days of salary and 18 of vacation in April, 20 days of
// the quota (62,04 / 30 x 20), not the vacation's whole 30.
TEST_F(RescisaoMedias, SalarioFamiliaComFeriasNoMes)
{
    Executa({"insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, IC_IR, IC_SF) values "
             "(20, 1, 'Filho', 'Caio', 'N', 'S')",
             "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, "
             "DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, VR_BASE_INSS, "
             "IC_PROCESSAMENTO, ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE) values (20, 2024, 3, 1, "
             "'01.03.2023', '29.02.2024', '20.03.2024', '18.04.2024', 30, 30, 0, 0, 1, 2024, 4, 18)"});
    GravaIni(ArquivoUxPreferences, "Operacional", "Divisor 30 Salario-familia", "S");
    TCalculoRescisao& c = Prepara(20, kEmpregador, kMotivo02, kIndenizado, "20/04/2024");
    c.CalculaPrazoAviso();
    c.CalculaRescisao();
    EXPECT_EQ(c.prvQtDiasFerias, 18);
    EXPECT_EQ(c.prvQtDiasMesRescisao, 2);
    EXPECT_EQ(c.prvQtCotasSF, 1);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioFamilia, 41.36);
}

TEST_F(RescisaoMedias, SalarioFamiliaPelasCotasDoCadastro)
{
    // No child registered: the number typed in the register; a registered child
    // past the limit date gives none.
    Executa({"update EMPREGADO set DEPENDENTES_SF = 2 where MATRICULA = 20"});
    TCalculoRescisao& c = Prepara(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    c.prvBaseCalculoSF = 1500;
    c.prvQtDiasMesRescisao = 15;
    c.CalculaSalarioFamiliaRescisao();
    EXPECT_EQ(c.prvQtCotasSF, 2);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioFamilia, 62.04);
    Executa({"insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, IC_IR, IC_SF, DT_LIMITE_SF) values "
             "(20, 1, 'Filho', 'Caio', 'N', 'S', '31.12.2023')"});
    c.CalculaSalarioFamiliaRescisao();
    EXPECT_EQ(c.prvQtCotasSF, 0);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioFamilia, 0);
}

// ---------------------------------------------------------------- alimony

TEST_F(RescisaoMedias, PensaoAlimenticia)
{
    // Joana: 30 % of the gross income for the salary and the 13th; a fixed 300,00
    // for the salary and the 13th.
    Executa({"insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
             "(8, 1, 'Lucas', 30, 'RB', 0, 2015, 2, 'Registrada', '01.02.2015', 'S', 'S', 'S')",
             "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
             "(8, 2, 'Marta', 0, null, 300, 2015, 2, 'Registrada', '01.02.2015', 'S', 'S', 'S')"});
    auto calcula = [&](const char* data, double feriasNoMes) -> TCalculoRescisao& {
        TCalculoRescisao& c = Prepara(8, kEmpregador, kMotivo02, kIndenizado, QString::fromLatin1(data));
        c.prvVrSalarioMesRescisao = 1500;
        c.prvVrHERescisao = 120;
        c.prvVrFaltas = 100;
        c.prvSaldoFeriasParaINSS = feriasNoMes;
        c.prvVrDecimoProporcional = 1750;
        c.prvVrMediaHEDecimo = 50;
        c.CalculaPensaoSalario();
        c.CalculaPensaoDecimo();
        return c;
    };
    TCalculoRescisao& c = calcula("15/07/2018", 0);
    EXPECT_DOUBLE_EQ(c.prvBasePensaoAlimenticia, 1520);
    ASSERT_EQ(c.prvRegArrayPensao.Quantidade, 2);
    EXPECT_DOUBLE_EQ(c.prvRegArrayPensao.PercentualRB[0], 456);   // 30 % of 1.520,00
    EXPECT_DOUBLE_EQ(c.prvRegArrayPensao.ValorFixo[1], 300);
    EXPECT_DOUBLE_EQ(c.prvPensaoAlimenticia, 756);
    EXPECT_DOUBLE_EQ(c.prvBasePensaoAlimenticiaDecimo, 1800);
    EXPECT_DOUBLE_EQ(c.prvRegArrayPensaoDecimo.PercentualRB[0], 540);
    EXPECT_DOUBLE_EQ(c.prvPensaoAlimenticiaDecimo, 840);

    // A vacation paid in the month that started in June withheld June's fixed
    // amount, not July's; one that starts in July withheld July's (the order covers
    // vacations). The 13th's stays.
    const auto ferias = [&](int mes, const char* inicio, const char* fim) {
        Executa({QStringLiteral("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
                                "DT_FIM_PERIODO_AQUISITIVO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, "
                                "QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, IC_PROCESSAMENTO) values (8, 2018, %1, 1, "
                                "'01.02.2017', '31.01.2018', '%2', '%3', 30, 10, 0, 1)")
                     .arg(mes)
                     .arg(QString::fromLatin1(inicio), QString::fromLatin1(fim))});
    };
    ferias(6, "25.06.2018", "04.07.2018");
    TCalculoRescisao& junho = calcula("15/07/2018", 2000);
    EXPECT_DOUBLE_EQ(junho.prvRegArrayPensao.ValorFixo[1], 300);
    EXPECT_DOUBLE_EQ(junho.prvPensaoAlimenticia, 756);
    ferias(7, "05.07.2018", "14.07.2018");
    TCalculoRescisao& f = calcula("15/07/2018", 2000);
    EXPECT_DOUBLE_EQ(f.prvRegArrayPensao.ValorFixo[1], 0);
    EXPECT_DOUBLE_EQ(f.prvPensaoAlimenticia, 456);
    EXPECT_DOUBLE_EQ(f.prvPensaoAlimenticiaDecimo, 840);
    Executa({"delete from FERIAS_X where MATRICULA = 8"});

    // No date stops the deduction.
    TCalculoRescisao& a = calcula("15/08/2018", 0);
    ASSERT_EQ(a.prvRegArrayPensao.Quantidade, 2);
    EXPECT_DOUBLE_EQ(a.prvPensaoAlimenticia, 756);
    EXPECT_DOUBLE_EQ(a.prvPensaoAlimenticiaDecimo, 840);
}

// A share of the net income on the balance of a month with vacation: the balance
// less the INSS the statement withholds on it (the month's less the vacation's),
// never below 0. One day, 193,55, with 951,63 of INSS of which the vacation
// withheld 929,60, and no tax: 20 % of 193,55 - 22,03.
TEST_F(RescisaoMedias, PensaoDoSaldoSobreSeuProprioLiquido)
{
    Executa({"insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
             "(8, 1, 'Lucas', 20, 'RL', 0, 2015, 2, 'Registrada', '01.02.2015', 'S', 'S', 'S')"});
    TCalculoRescisao& c = Prepara(8, kEmpregador, kMotivo02, kIndenizado, "31/07/2018");
    c.prvVrSalarioMesRescisao = 193.55;
    c.prvSaldoFeriasParaINSS = 8000;
    c.prvVrINSSEmpregadoSalario = 951.63;
    c.prvINSSEmpregadoFerias = 929.60;
    c.CalculaPensaoSalario();
    ASSERT_EQ(c.prvRegArrayPensao.Quantidade, 1);
    EXPECT_DOUBLE_EQ(c.prvRegArrayPensao.PercentualRL[0], 34.30);
    EXPECT_DOUBLE_EQ(c.prvPensaoAlimenticia, 34.30);

    // A balance below the INSS it bears withholds nothing.
    c.prvINSSEmpregadoFerias = 0;
    c.CalculaPensaoSalario();
    EXPECT_DOUBLE_EQ(c.prvPensaoAlimenticia, 0);
}

// ---------------------------------------------------------------- indemnities

// Vera's fixed term ends 29/05/2024, 1.500,00; terminated 24/05/2024, five days
// early: half of five of May's 31 days, 1.500,00 / 31 x 5 / 2 = 120,97, and half
// of that (60,49) for the shared reasons. The notice amounts and averages go,
// ticked or not.
TEST_F(RescisaoMedias, IndenizacaoDoContratoPorPrazoDeterminado)
{
    struct Caso {
        const QString& iniciativa;
        const QString& motivo;
        const char* indenizar;
        double empregador, empregado;
    } casos[] = {
        {kEmpregado, kMotivo04, "S", 0, 120.97},   {kEmpregado, kMotivo07, "S", 0, 120.97},
        {kEmpregador, kMotivo03, "S", 120.97, 0},  {kAmbos, kMotivo05, "S", 60.49, 0},
        {kEmpregador, kMotivo27, "S", 60.49, 0},   {kAmbos, kMotivo33, "S", 60.49, 0},
        {kEmpregador, kMotivo02, "S", 0, 0},       {kEmpregado, kMotivo04, "N", 0, 0},
        {kEmpregador, kMotivo03, "N", 0, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE((k.motivo + " " + k.indenizar).toStdString());
        TCalculoRescisao& c = Prepara(22, k.iniciativa, k.motivo, kIndenizado, "24/05/2024");
        ASSERT_EQ(c.prvDtFimContrato, "29/05/2024");
        c.prvIndenizarContrato = QString::fromLatin1(k.indenizar);
        c.prvVrAvisoPrevioEmpregador = c.prvVrAvisoPrevioEmpregado = 50;
        c.prvRegArrayMediaHoraExtrasAviso.Periodo = {"D"};
        c.prvVrMediaHEAviso = c.prvVrMediaAdicionalNoturnoAviso = 10;
        c.CalculaIndenizacaoContrato();
        EXPECT_EQ(c.prvQtDiasExperiencia, QString::fromLatin1(k.indenizar) == u"S" ? 5 : 0);
        EXPECT_DOUBLE_EQ(c.prvContratoIndenizadoEmpregador, k.empregador);
        EXPECT_DOUBLE_EQ(c.prvContratoIndenizadoEmpregado, k.empregado);
        EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, 0);
        EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregado, 0);
        EXPECT_EQ(c.prvRegArrayMediaHoraExtrasAviso.Quantidade(), 0);
        EXPECT_DOUBLE_EQ(c.prvVrMediaHEAviso, 0);
        EXPECT_DOUBLE_EQ(c.prvVrMediaAdicionalNoturnoAviso, 0);
    }

    // On its term, or an open-ended contract: nothing changes.
    for (int m : {22, 20}) {
        TCalculoRescisao& c = Prepara(m, kEmpregador, kMotivo02, kIndenizado, "29/05/2024");
        c.prvIndenizarContrato = "S";
        c.prvVrAvisoPrevioEmpregador = 50;
        c.CalculaIndenizacaoContrato();
        EXPECT_EQ(c.prvQtDiasExperiencia, 0);
        EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, 50);
    }
}

TEST_F(RescisaoMedias, QuebraDeEstabilidade)
{
    Executa({
        // Teresa: accident leave to 10/05/2024, stable for twelve months after it.
        "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) "
        "values (20, '01', '01.04.2024', '10.05.2024', 'Acidente')",
        // A pregnancy stability of hers, and one of Wanda's to 30/06/2024.
        "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, DT_FIM_ESTABILIDADE) "
        "values (20, '01.01.2024', 120, '29.04.2024', 2024, '30.06.2024')",
        "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, DT_FIM_ESTABILIDADE) "
        "values (23, '01.01.2024', 120, '29.04.2024', 2024, '30.06.2024')",
    });
    // The days left are worth what their months would have paid: a whole month
    // the salary, a part of one its days over the month's (over 30 by the
    // commercial month).
    struct Caso {
        int matricula;
        const QString& iniciativa;
        const QString& motivo;
        bool mesComercial;
        int dias;
        double valor;
    } casos[] = {
        // The accident's, from the day after the termination: 16/05/2024 to
        // 10/05/2025, 16 days of May 2024 (774,19), June to April whole
        // (16.500,00), 10 days of May 2025 (483,87); not 360 thirtieths
        // (18.000,00). By the commercial month 800,00 and 500,00.
        {20, kEmpregador, kMotivo02, false, 360, 17758.06},
        {20, kEmpregador, kMotivo02, true, 360, 17800.00},
        // 16/05 to 30/06/2024: 16 days of May and June whole.
        {23, kEmpregador, kMotivo02, false, 46, 2274.19},
        {20, kEmpregado, kMotivo07, false, 0, 0},             // the employee's own request
        {23, kEmpregador, kMotivo01, false, 0, 0},            // just cause
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.matricula);
        TCalculoRescisao& c = Prepara(k.matricula, k.iniciativa, k.motivo, kIndenizado, "15/05/2024");
        c.prvIcMesComercial = k.mesComercial ? "S" : "N";
        c.CalculaQuebraEstabilidade();
        EXPECT_EQ(c.prvDiasQuebraEstabilidade, k.dias);
        EXPECT_DOUBLE_EQ(c.prvVrQuebraEstabilidade, k.valor);
    }
}

// ---------------------------------------------------------------- COVID-19 guarantee

TEST(GarantiaCovid, IndenizacoesPorAcordo)
{
    auto suspensao = [](const char* fim, int prazo, double salario = 1500) {
        TRegSuspensaoContrato s;
        s.DtFim = D(fim);
        s.Prazo = short(prazo);
        s.SalarioAtual = salario;
        return s;
    };
    auto reducao = [](const char* fim, int prazo, double pc) {
        TRegReducaoSalarial r;
        r.DtFim = D(fim);
        r.Prazo = short(prazo);
        r.PcReducao = pc;
        r.SalarioAtual = 1500;
        return r;
    };
    const TRegSuspensaoContrato semSuspensao;
    const TRegReducaoSalarial semReducao;
    struct Caso {
        const char* nome;
        TRegSuspensaoContrato s;
        TRegReducaoSalarial r;
        const char* gestante;
        const char* rescisao;
        bool mesComercial;
        bool temSuspensao;
        double vrSuspensao;
        bool temReducao;
        double vrReducao;
    } casos[] = {
        // Guarantee to 30/10/2020 (31/08 + 60): 15 days of September and 30 of
        // October, each over 30 by the commercial month.
        {"suspensão", suspensao("31/08/2020", 60), semReducao, nullptr, "15/09/2020", true, true, 2250.00, false, 0},
        // By the calendar, October's 30 days are over its 31: 750,00 + 1.451,61.
        {"suspensão, mês civil", suspensao("31/08/2020", 60), semReducao, nullptr, "15/09/2020", false, true,
         2201.61, false, 0},
        // Reduction: half, three quarters or the whole salary by its percentage.
        {"redução 50 %", semSuspensao, reducao("31/08/2020", 60, 50), nullptr, "15/09/2020", true, false, 0, true,
         1687.50},
        {"redução 25 %", semSuspensao, reducao("31/08/2020", 60, 25), nullptr, "15/09/2020", true, false, 0, true,
         1125.00},
        {"redução 70 %", semSuspensao, reducao("31/08/2020", 60, 70), nullptr, "15/09/2020", true, false, 0, true,
         2250.00},
        {"redução 20 %", semSuspensao, reducao("31/08/2020", 60, 20), nullptr, "15/09/2020", true, false, 0, true, 0},
        // A suspension guarantee already over while the reduction's still runs.
        {"suspensão vencida", suspensao("30/06/2020", 60), reducao("31/08/2020", 60, 50), nullptr, "15/09/2020", true,
         false, 0, true, 1687.50},
        // A pregnancy stability ending later: the guarantee runs after it, to
        // 30/12/2020: 15 days of September, October and November whole, 30 days
        // of December.
        {"gestante", suspensao("31/08/2020", 60), semReducao, "31/10/2020", "15/09/2020", true, true, 5250.00, false,
         0},
        // October's 31 days divide its 15 days to 30/10.
        {"parte de outubro", suspensao("31/08/2020", 60), semReducao, nullptr, "15/10/2020", false, true, 725.81,
         false, 0},
        // 2.000,00, the guarantee to 28/09/2020 (30/07 + 60): dismissed on 31/08,
        // the 28 days of September over September's 30, not August's 31; on 31/07,
        // August whole besides them.
        {"28 dias de setembro", suspensao("30/07/2020", 60, 2000), semReducao, nullptr, "31/08/2020", false, true,
         1866.67, false, 0},
        {"agosto e 28 dias de setembro", suspensao("30/07/2020", 60, 2000), semReducao, nullptr, "31/07/2020", false,
         true, 3866.67, false, 0},
        {"garantia encerrada", suspensao("31/08/2020", 60), reducao("31/08/2020", 60, 50), nullptr, "30/10/2020",
         false, false, 0, false, 0},
        {"sem acordos", semSuspensao, semReducao, "31/10/2020", "15/09/2020", true, false, 0, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TIndenizacaoCovid r =
            CalculaGarantiaCovid(c.s, c.r, c.gestante ? D(c.gestante) : 0, D(c.rescisao), c.mesComercial);
        EXPECT_EQ(r.Suspensao, c.temSuspensao);
        EXPECT_DOUBLE_EQ(r.VrSuspensao, c.vrSuspensao);
        EXPECT_EQ(r.Reducao, c.temReducao);
        EXPECT_DOUBLE_EQ(r.VrReducao, c.vrReducao);
    }
}

TEST_F(RescisaoMedias, IndenizacaoCovidDosAcordosRegistrados)
{
    Executa({"insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, DT_FIM, SALARIO_ATUAL, "
             "AJUDA_COMPENSATORIA) values (8, 1, '02.07.2020', 30, '31.07.2020', 1500, 0)",
             "insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, DT_FIM, SALARIO_ATUAL, "
             "AJUDA_COMPENSATORIA) values (8, 2, '02.08.2020', 30, '31.08.2020', 1500, 0)",
             "insert into REDUCAO_JORNADA (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, PC_REDUCAO, DT_FIM, SALARIO_ATUAL, "
             "SALARIO_REDUZIDO, AJUDA_COMPENSATORIA) values (8, 1, '01.09.2020', 10, 50, '10.09.2020', 1500, 750, "
             "0)"});
    // Suspensions of 60 days in all, the last ending 31/08: to 30/10/2020, 15 days
    // of September (750,00) and 30 of October's 31 (1.451,61).
    // The reduction's 10 days from 10/09 end on 20/09: 5 days of 1.125,00 / 30.
    TCalculoRescisao& c = Prepara(8, kEmpregador, kMotivo02, kIndenizado, "15/09/2020");
    c.CalculaIndenizacaoCovid();
    EXPECT_EQ(c.prvMotivoIndenizacaoCOVIDSuspensao,
              QStringLiteral("Indenização Quebra Estabilidade COVID-19 - Suspensão Contrato"));
    EXPECT_DOUBLE_EQ(c.prvVrIndenizacaoCOVIDSuspensao, 2201.61);
    EXPECT_EQ(c.prvMotivoIndenizacaoCOVIDReducao,
              QStringLiteral("Indenização Quebra Estabilidade COVID-19 - Redução Salarial"));
    EXPECT_DOUBLE_EQ(c.prvVrIndenizacaoCOVIDReducao, 187.50);

    // The employee's own request breaks no guarantee.
    TCalculoRescisao& p = Prepara(8, kEmpregado, kMotivo07, kIndenizado, "15/09/2020");
    p.CalculaIndenizacaoCovid();
    EXPECT_TRUE(p.prvMotivoIndenizacaoCOVIDSuspensao.isEmpty());
    EXPECT_DOUBLE_EQ(p.prvVrIndenizacaoCOVIDSuspensao, 0);
    EXPECT_DOUBLE_EQ(p.prvVrIndenizacaoCOVIDReducao, 0);
}
