#include "vidalaboral.h"
#include "testutil.h"
#include "core/base/numeros.h"
#include "payroll/processamento/linhascontracheque.h"
#include "vacation_termination/rescisao/calculorescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <memory>

// Figures worked by hand with the shipped tables. Besides the shared fixture's
// employee 7, the cases add:
// - 20 "Teresa": admitted 01/03/2023, 1.500,00 (d = 50,00), FGTS from admission,
//   mostly terminated on 15/05/2024: 442 days of service, one full year, so a
//   notice of 33 days by the employer projecting to 17/06/2024; 13th avos 5 to the
//   termination (15 days of May count) and 6 to the projected date;
// - 21 admitted 10/05/2024; 22 on a fixed term of 45 + 45 days from 01/03/2024;
//   23 admitted 01/01/2024 with two vacations reaching April 2025.

using namespace rescisao;

namespace {

class CalculoRescisao : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        Executa({
            Empregado(20, "Teresa", "01.03.2023", "null, null"),
            Empregado(21, "Úrsula", "10.05.2024", "null, null"),
            Empregado(22, "Vera", "01.03.2024", "45, 45"),
            Empregado(23, "Wanda", "01.01.2024", "null, null"),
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

    static QString AuxilioDoenca(int matricula, const char* inicio, const char* fim)
    {
        return QStringLiteral("insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (%1, '%2', '%3')")
            .arg(matricula)
            .arg(QString::fromLatin1(inicio), QString::fromLatin1(fim));
    }

    // The list row of one employee, as the window copies it into the calculation.
    void Prepara(int matricula, const QString& iniciativa, const QString& motivo, const QString& tipo,
                 const QString& dtRescisao, const QString& dtAviso = {})
    {
        calculo->LimpaVariaveis();
        calculo->IniciaOpcoesRescisao();
        calculo->prvMatricula = QString::number(matricula);
        calculo->prvIniciativaAviso = iniciativa;
        calculo->prvMotivoAviso = motivo;
        calculo->prvTipoAviso = tipo;
        calculo->prvDtRescisao = dtRescisao;
        calculo->prvDtAvisoPrevio = dtAviso;
        calculo->prvExisteAviso = false;
        calculo->prvQtDiasIndenizados = 0;
        calculo->prvDtRescisaoEfetivaAviso.clear();
    }

    TCalculoRescisao& Rescinde(int matricula, const QString& iniciativa, const QString& motivo,
                               const QString& tipo, const QString& dtRescisao, const QString& dtAviso = {})
    {
        Prepara(matricula, iniciativa, motivo, tipo, dtRescisao, dtAviso);
        calculo->Calcula();
        return *calculo;
    }

    // Two notice-average slots (day 50 %, night 70 %) and the night premium.
    void DefineMediasAviso()
    {
        TRegArrayMediaHorasExtras& s = calculo->prvRegArrayMediaHoraExtrasAviso;
        s.Periodo = {"D", "N"};
        s.Percentual = {50, 70};
        s.QtHoras = {10, 2};
        s.VrHoras = {30, 15};
        s.VrDSR = {6, 3};
        calculo->prvQtMediaHEDiurnasAviso = 10;
        calculo->prvQtMediaHENoturnasAviso = 2;
        calculo->prvQtMediaAdNoturnoAviso = 4;
        calculo->prvVrMediaAdNoturnoAviso = 9;
        calculo->prvVrDSRMediaAdNoturnoAviso = 3;
        calculo->prvVrMediaAdicionalNoturnoAviso = 12;
    }

    std::unique_ptr<TLinhasContracheque> linhas;
    std::unique_ptr<TCalculoRescisao> calculo;
};

} // namespace

TEST_F(CalculoRescisao, DispensaSemJustaCausaComAvisoIndenizado)
{
    TCalculoRescisao& c = Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvTempoServico, 442);
    EXPECT_EQ(c.prvPrazoAvisoPrevio, 33);
    EXPECT_EQ(c.prvDtProjetada, QStringLiteral("17/06/2024"));
    EXPECT_DOUBLE_EQ(c.prvAvosDecimoProporcional, 5);
    EXPECT_DOUBLE_EQ(c.prvAvosDecimoAvisoIndenizado, 6);
    EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, 1650.00);   // 50,00 x 33
    EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregado, 0);
    EXPECT_EQ(c.prvQtDiasMesRescisao, 15);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, 725.81);       // 1.500,00 / 31 x 15
    EXPECT_DOUBLE_EQ(c.prvVrDecimoProporcional, 625.00);       // 1.500,00 x 5 / 12
    EXPECT_DOUBLE_EQ(c.prvVrDecimoIndenizadoProjecao, 125.00); // 750,00 - 625,00
    EXPECT_EQ(c.prvDtFimContrato, QStringLiteral("01/03/2023"));
    EXPECT_EQ(c.prvDispensarAvisoPrevio, QStringLiteral("N"));

    // "Usar divisor 30 dias": 31-day May divides by 30.
    Executa({"insert into PARAMETRO_EMPREGADO (MATRICULA, IC_MES_COMERCIAL) values (20, 'S')"});
    Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_EQ(c.prvIcMesComercial, QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, 750.00);
    // A whole 31-day month pays the salary, not 31/30 of it.
    Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "31/05/2024");
    EXPECT_EQ(c.prvQtDiasMesRescisao, 30);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, 1500.00);
}

// The employee's own reason for an indirect dismissal: the employer's fault pays
// the notice that grows with the years, and projects the contract.
TEST_F(CalculoRescisao, RescisaoIndiretaTemAvisoDoEmpregador)
{
    TCalculoRescisao& c = Rescinde(20, kEmpregado, kMotivo17, kIndenizado, "15/05/2024");
    EXPECT_EQ(c.prvPrazoAvisoPrevio, 33);
    EXPECT_EQ(c.prvDtProjetada, QStringLiteral("17/06/2024"));
    EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, 1650.00);
    EXPECT_DOUBLE_EQ(c.prvVrDecimoIndenizadoProjecao, 125.00);
}

TEST_F(CalculoRescisao, AvisoEDecimoPorMotivo)
{
    struct Caso {
        const QString& iniciativa;
        const QString& motivo;
        const char* permitir14;
        int prazo;
        double empregador, empregado, decimo, projecao;
        const char* projetada;
    } casos[] = {
        // 14: the notice only with its option; without it no notice days, no
        // projected date and no 13th projection.
        {kEmpregador, kMotivo14, "S", 33, 1650.00, 0, 625.00, 125.00, "17/06/2024"},
        {kEmpregador, kMotivo14, "N", 0, 0, 0, 625.00, 0, ""},
        // An agreement: half the notice to the employee, nothing owed back; the
        // contract projected, half the 13th's projection.
        {kAmbos, kMotivo33, "N", 33, 825.00, 0, 625.00, 62.50, "17/06/2024"},
        {kEmpregador, kMotivo27, "N", 33, 825.00, 0, 625.00, 0, ""},
        // The employee's resignation: owes 30 days, no projection.
        {kEmpregado, kMotivo07, "N", 30, 0, 1500.00, 625.00, 0, ""},
        // Just cause: no notice, no 13th salary.
        {kEmpregador, kMotivo01, "N", 0, 0, 0, 0, 0, ""},
        {kEmpregador, kMotivo10, "N", 0, 0, 0, 625.00, 0, ""},
    };
    for (const Caso& k : casos) {
        Prepara(20, k.iniciativa, k.motivo, kIndenizado, "15/05/2024");
        calculo->prvPermitirAvisoMotivo14 = k.permitir14;
        calculo->Calcula();
        const TCalculoRescisao& c = *calculo;
        const std::string caso = k.motivo.left(2).toStdString() + " " + k.permitir14;
        EXPECT_EQ(c.prvPrazoAvisoPrevio, k.prazo) << caso;
        EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, k.empregador) << caso;
        EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregado, k.empregado) << caso;
        EXPECT_DOUBLE_EQ(c.prvVrDecimoProporcional, k.decimo) << caso;
        EXPECT_DOUBLE_EQ(c.prvVrDecimoIndenizadoProjecao, k.projecao) << caso;
        EXPECT_EQ(c.prvDtProjetada, QString::fromLatin1(k.projetada)) << caso;
    }

    // "Dispensar Aviso Prévio (Empregado)" drops what the employee owes.
    Prepara(20, kEmpregado, kMotivo07, kIndenizado, "15/05/2024");
    calculo->prvDispensarAvisoPrevio = "S";
    calculo->Calcula();
    EXPECT_DOUBLE_EQ(calculo->prvVrAvisoPrevioEmpregado, 0);
}

// A worked notice, or a registered one without its end, projects nothing.
TEST_F(CalculoRescisao, AvisoTrabalhadoNaoProjeta)
{
    TCalculoRescisao& c = Rescinde(20, kEmpregador, kMotivo02, kTrabalhado, "15/05/2024", "15/04/2024");
    EXPECT_EQ(c.prvDtProjetada, QString());
    EXPECT_DOUBLE_EQ(c.prvAvosDecimoAvisoIndenizado, 0);
    EXPECT_DOUBLE_EQ(c.prvVrDecimoIndenizadoProjecao, 0);
    EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, 0);
    EXPECT_DOUBLE_EQ(c.prvVrDecimoProporcional, 625.00);

    // Registered: 30 days from 15/04 with 10 indemnified, no end recorded.
    Prepara(20, kEmpregador, kMotivo02, kTrabalhado, "04/05/2024", "15/04/2024");
    c.prvExisteAviso = true;
    c.prvQtDiasAviso = 30;
    c.prvQtDiasIndenizados = 10;
    c.prvTempoServicoAviso = 442;
    c.Calcula();
    EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, 500.00);   // 50,00 x 10
    EXPECT_DOUBLE_EQ(c.prvVrDecimoIndenizadoProjecao, 0);
    // Admission to the termination, 04/05/2024: the days worked of the notice within
    // it, counted once.
    EXPECT_DOUBLE_EQ(c.prvTempoServico, 431);

    // With its end recorded, the indemnified days project the 13th to it.
    Prepara(20, kEmpregador, kMotivo02, kTrabalhado, "04/05/2024", "15/04/2024");
    c.prvExisteAviso = true;
    c.prvQtDiasAviso = 30;
    c.prvQtDiasIndenizados = 10;
    c.prvTempoServicoAviso = 442;
    c.prvDtRescisaoEfetivaAviso = "15/06/2024";
    c.Calcula();
    EXPECT_DOUBLE_EQ(c.prvAvosDecimoProporcional, 4);
    EXPECT_DOUBLE_EQ(c.prvAvosDecimoAvisoIndenizado, 6);
    EXPECT_DOUBLE_EQ(c.prvVrDecimoIndenizadoProjecao, 250.00);   // 750,00 - 500,00
}

TEST_F(CalculoRescisao, MediasDoAvisoProporcionaisAosDias)
{
    struct Caso {
        const QString& iniciativa;
        const QString& motivo;
        double diurnas, dsrDiurnas, noturnas, dsrNoturnas, total, adNoturno, dsrAdNoturno;
    } casos[] = {
        // 33 days: each value / 30 x 33.
        {kEmpregador, kMotivo02, 33.00, 6.60, 16.50, 3.30, 59.40, 9.90, 3.30},
        // Reciprocal fault: halved.
        {kEmpregador, kMotivo05, 16.50, 3.30, 8.25, 1.65, 29.70, 4.95, 1.65},
        // No notice, no averages.
        {kEmpregador, kMotivo01, 0, 0, 0, 0, 0, 0, 0},
        {kEmpregador, kMotivo06, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Caso& k : casos) {
        Prepara(20, k.iniciativa, k.motivo, kIndenizado, "15/05/2024");
        calculo->CarregaParametrosRescisao();
        calculo->CalculaPrazoAviso();
        DefineMediasAviso();
        calculo->CalculaAvisoPrevio();
        const TCalculoRescisao& c = *calculo;
        const std::string caso = k.motivo.left(2).toStdString();
        EXPECT_NEAR(c.prvVrMediaHEDiurnasAviso, k.diurnas, 1e-9) << caso;
        EXPECT_NEAR(c.prvVrDSRMediaHEDiurnasAviso, k.dsrDiurnas, 1e-9) << caso;
        EXPECT_NEAR(c.prvVrMediaHENoturnasAviso, k.noturnas, 1e-9) << caso;
        EXPECT_NEAR(c.prvVrDSRMediaHENoturnasAviso, k.dsrNoturnas, 1e-9) << caso;
        EXPECT_NEAR(c.prvVrMediaHEAviso, k.total, 1e-9) << caso;
        EXPECT_NEAR(c.prvVrMediaAdNoturnoAviso, k.adNoturno, 1e-9) << caso;
        EXPECT_NEAR(c.prvVrDSRMediaAdNoturnoAviso, k.dsrAdNoturno, 1e-9) << caso;
        EXPECT_NEAR(c.prvVrMediaAdicionalNoturnoAviso, k.adNoturno + k.dsrAdNoturno, 1e-9) << caso;
        if (k.total == 0) {
            EXPECT_EQ(c.prvRegArrayMediaHoraExtrasAviso.Quantidade(), 0) << caso;
            EXPECT_DOUBLE_EQ(c.prvQtMediaHEDiurnasAviso, 0) << caso;
        } else {
            // The hours are not prorated.
            EXPECT_DOUBLE_EQ(c.prvRegArrayMediaHoraExtrasAviso.QtHoras[0], 10) << caso;
            EXPECT_DOUBLE_EQ(c.prvQtMediaHEDiurnasAviso, 10) << caso;
        }
    }
}

// Every notice the employer pays carries Rosa's overtime averages (monthly 20,70
// and reflex 4,14 over July 2024 to June 2025), in the notice's share: 36 days
// whole for a dismissal (02) and an indirect dismissal (17), half of them for an
// agreement (33); the notice the employee owes (07) carries none.
TEST_F(CalculoRescisao, MediasEmTodoAvisoPagoPeloEmpregador)
{
    struct Caso {
        const QString& iniciativa;
        const QString& motivo;
        int prazo;
        double aviso, horas, reflexo, baseFGTSAviso;
    } casos[] = {
        {kEmpregador, kMotivo02, 36, 1821.60, 24.84, 4.97, 1851.41},
        {kEmpregado, kMotivo17, 36, 1821.60, 24.84, 4.97, 1851.41},
        {kAmbos, kMotivo33, 36, 910.80, 12.42, 2.48, 925.70},
        {kEmpregado, kMotivo07, 30, 0, 0, 0, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.motivo.left(2).toStdString());
        const TCalculoRescisao& c = Rescinde(7, k.iniciativa, k.motivo, kIndenizado, "20/06/2025");
        EXPECT_EQ(c.prvPrazoAvisoPrevio, k.prazo);
        EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, k.aviso);
        EXPECT_DOUBLE_EQ(c.prvVrMediaHEDiurnasAviso, k.horas);
        EXPECT_DOUBLE_EQ(c.prvVrDSRMediaHEDiurnasAviso, k.reflexo);
        EXPECT_DOUBLE_EQ(c.prvVrMediaHEAviso, ArredondaValor(k.horas + k.reflexo, 2));
        EXPECT_DOUBLE_EQ(c.prvBaseFGTSAvisoIndenizado, k.baseFGTSAviso);
    }
}

TEST_F(CalculoRescisao, CulpaReciprocaDivideODecimoESuasMedias)
{
    Prepara(20, kEmpregador, kMotivo05, kIndenizado, "15/05/2024");
    calculo->CarregaParametrosRescisao();
    calculo->CalculaPrazoAviso();
    calculo->CalculaAvosDecimoRescisao();
    TRegArrayMediaHorasExtras& s = calculo->prvRegArrayMediaHoraExtrasDecimo;
    s.Periodo = {"D", "N"};
    s.Percentual = {50, 70};
    s.QtHoras = {10.5, 3};
    s.VrHoras = {40.25, 12.5};
    s.VrDSR = {8.05, 2.5};
    calculo->prvVrMediaHEDecimo = 63.30;
    calculo->prvQtMediaAdNoturnoDecimo = 5;
    calculo->prvVrMediaAdNoturnoDecimo = 9.01;
    calculo->prvVrDSRMediaAdNoturnoDecimo = 1.80;
    calculo->prvVrMediaAdicionalNoturnoDecimo = 10.81;
    calculo->CalculaDecimoRescisao();
    const TCalculoRescisao& c = *calculo;
    EXPECT_DOUBLE_EQ(c.prvVrDecimoProporcional, 312.50);
    EXPECT_DOUBLE_EQ(s.QtHoras[0], 5.25);
    EXPECT_DOUBLE_EQ(s.VrHoras[0], 20.13);
    EXPECT_DOUBLE_EQ(s.VrDSR[0], 4.03);
    EXPECT_DOUBLE_EQ(c.prvQtMediaHEDiurnasDecimo, 5.25);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEDiurnasDecimo, 20.13);
    EXPECT_DOUBLE_EQ(c.prvVrDSRMediaHEDiurnasDecimo, 4.03);
    EXPECT_DOUBLE_EQ(c.prvQtMediaHENoturnasDecimo, 1.50);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHENoturnasDecimo, 6.25);
    EXPECT_DOUBLE_EQ(c.prvVrDSRMediaHENoturnasDecimo, 1.25);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEDecimo, 31.66);
    EXPECT_DOUBLE_EQ(c.prvQtMediaAdNoturnoDecimo, 2.50);
    EXPECT_DOUBLE_EQ(c.prvVrMediaAdNoturnoDecimo, 4.51);
    EXPECT_DOUBLE_EQ(c.prvVrDSRMediaAdNoturnoDecimo, 0.90);
    EXPECT_DOUBLE_EQ(c.prvVrMediaAdicionalNoturnoDecimo, 5.41);

    // Just cause takes the 13th's averages away too.
    calculo->prvMotivoAviso = kMotivo01;
    calculo->CalculaDecimoRescisao();
    EXPECT_DOUBLE_EQ(c.prvVrDecimoProporcional, 0);
    EXPECT_EQ(c.prvRegArrayMediaHoraExtrasDecimo.Quantidade(), 0);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEDecimo, 0);
    EXPECT_DOUBLE_EQ(c.prvVrMediaAdicionalNoturnoDecimo, 0);
}

// The projection carries the 13th's averages over the projected avos, once: the
// 5 avos' 120,00 are 24,00 an avo, the 6th adds 24,00 to the salary's 125,00.
TEST_F(CalculoRescisao, ProjecaoComMediasDoDecimo)
{
    Prepara(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    calculo->CarregaParametrosRescisao();
    calculo->CalculaPrazoAviso();
    calculo->CalculaAvosDecimoRescisao();
    calculo->prvVrMediaHEDecimo = 100;
    calculo->prvVrMediaAdicionalNoturnoDecimo = 20;
    calculo->CalculaDecimoRescisao();
    // trunc(1.500,00 x 6 / 12 + 120,00 / 5 x 6) - 625,00 - 120,00.
    EXPECT_DOUBLE_EQ(calculo->prvVrDecimoIndenizadoProjecao, 149.00);
}

TEST_F(CalculoRescisao, DecimoJaPago)
{
    auto linha = [](int parcela, int item, const char* rubrica, double valor) {
        return QStringLiteral("insert into CONTRACHEQUE_DECIMO (MATRICULA, ID_PARCELA, ANO, ID_ITEM, MES, ID_RUBRICA, "
                              "VR_RUBRICA) values (20, %1, 2024, %2, 4, '%3', %4)")
            .arg(parcela)
            .arg(item)
            .arg(QString::fromLatin1(rubrica))
            .arg(valor);
    };
    // First instalment paid in April: its advance lines.
    Executa({"insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES) values (20, 1, 2024, 4)", linha(1, 1, "1.006", 750),
             linha(1, 2, "1.013", 25), linha(1, 3, "8.001", 775), linha(1, 4, "2.010", 60)});
    TCalculoRescisao& c = Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvVrAdiantamentoDecimo, 775.00);
    EXPECT_DOUBLE_EQ(c.prvVrINSSPagoDecimoEmpregado, 0);

    // The whole 13th paid: its credits less 1.011, with the INSS and income tax it
    // withheld, and the accident insurance its guide row charged (not the salary's
    // nor another year's).
    const auto simples = [](int ano, int mes, int referencia, double sat) {
        return QStringLiteral("insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_SAT) values (20, %1, %2, "
                              "%3, %4)")
            .arg(ano)
            .arg(mes)
            .arg(referencia)
            .arg(sat);
    };
    Executa({"insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, VR_INSS_EMPREGADOR) values (20, 2, 2024, 4, 120)",
             linha(2, 1, "8.001", 1500), linha(2, 2, "1.011", 20), linha(2, 3, "2.010", 112.5),
             linha(2, 4, "2.011", 10), simples(2024, 4, 22, 12), simples(2024, 4, 10, 5),
             simples(2023, 12, 22, 99)});
    Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvVrAdiantamentoDecimo, 1480.00);
    EXPECT_DOUBLE_EQ(c.prvVrINSSPagoDecimoEmpregado, 112.50);
    EXPECT_DOUBLE_EQ(c.prvVrIRRFPagoDecimo, 10.00);
    EXPECT_DOUBLE_EQ(c.prvVrINSSPagoDecimoEmpregador, 120.00);
    EXPECT_DOUBLE_EQ(c.prvVrSATPagoDecimo, 12.00);

    // Another year's 13th is not this termination's.
    Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "15/01/2025");
    EXPECT_DOUBLE_EQ(c.prvVrAdiantamentoDecimo, 0);
    EXPECT_DOUBLE_EQ(c.prvVrSATPagoDecimo, 0);
}

TEST_F(CalculoRescisao, SaldoDeSalario)
{
    // Admitted in the termination month: days from the admission.
    TCalculoRescisao& c = Rescinde(21, kEmpregador, kMotivo02, kIndenizado, "20/05/2024");
    EXPECT_EQ(c.prvQtDiasMesRescisao, 11);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, 532.26);   // 1.500,00 / 31 x 11

    // Sick days up to the termination come off; later ones do not.
    struct Caso {
        const char* inicio;
        const char* fim;
        int dias;
        double saldo;
    } casos[] = {
        {"06.05.2024", "10.05.2024", 10, 483.87},
        {"13.05.2024", "22.05.2024", 12, 580.65},
        {"16.05.2024", "31.05.2024", 15, 725.81},
    };
    for (const Caso& k : casos) {
        Executa({"delete from AUXILIO_DOENCA where MATRICULA = 20", AuxilioDoenca(20, k.inicio, k.fim)});
        Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
        EXPECT_EQ(c.prvQtDiasMesRescisao, k.dias) << k.inicio;
        EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, k.saldo) << k.inicio;
    }
}

// "Usar divisor 30 dias": the 31-day month counts 30 days, and the days of leave
// and of vacation come off those 30. Joana (3.000,00) terminated on 31/05/2024.
TEST_F(CalculoRescisao, DivisorTrintaDiasDescontaAfastamentosDosTrinta)
{
    Executa({"insert into PARAMETRO_EMPREGADO (MATRICULA, IC_MES_COMERCIAL) values (8, 'S')"});
    TCalculoRescisao& c = Rescinde(8, kEmpregador, kMotivo02, kIndenizado, "31/05/2024");
    EXPECT_EQ(c.prvQtDiasMesRescisao, 30);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, 3000.00);

    // Five days of sickness benefit: 25/30.
    Executa({AuxilioDoenca(8, "06.05.2024", "10.05.2024")});
    Rescinde(8, kEmpregador, kMotivo02, kIndenizado, "31/05/2024");
    EXPECT_EQ(c.prvQtDiasMesRescisao, 25);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, 2500.00);

    // Ten days of vacation instead, 13/05 to 22/05: 20/30.
    Executa({"delete from AUXILIO_DOENCA where MATRICULA = 8",
             "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, "
             "DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, "
             "MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, IC_PROCESSAMENTO) values (8, 2024, 5, 1, '01.02.2023', "
             "'31.01.2024', '13.05.2024', '22.05.2024', 30, 10, 0, 2024, 5, 0, 1)"});
    Rescinde(8, kEmpregador, kMotivo02, kIndenizado, "31/05/2024");
    EXPECT_EQ(c.prvQtDiasFerias, 10);
    EXPECT_EQ(c.prvQtDiasMesRescisao, 20);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, 2000.00);
}

TEST_F(CalculoRescisao, ValeTransporteLimitadoAoCusto)
{
    Executa({"update EMPREGADO set PC_VALE_TRANSPORTE = 6 where MATRICULA = 20"});
    // No vouchers in the month: nothing to deduct.
    TCalculoRescisao& c = Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvAliqVTAtu, 6);
    EXPECT_DOUBLE_EQ(c.prvValeTransporte, 0);

    // 6 % of the balance 725,81 is 43,55; vouchers up to the termination cheaper
    // than that cap it (those after it are not the termination's).
    auto vale = [](int id, const char* data, int quantidade, double unitario) {
        return QStringLiteral("insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, QUANTIDADE, VR_UNITARIO) "
                              "values (20, %1, '%2', %3, %4)")
            .arg(id)
            .arg(QString::fromLatin1(data))
            .arg(quantidade)
            .arg(unitario);
    };
    Executa({vale(1, "02.05.2024", 10, 3.00), vale(2, "20.05.2024", 10, 3.00)});
    Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvValeTransporte, 30.00);
    Executa({vale(3, "03.05.2024", 20, 5.00)});
    Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvValeTransporte, 43.55);
}

TEST_F(CalculoRescisao, ContratoPorPrazoDeterminado)
{
    TCalculoRescisao& c = *calculo;
    Prepara(22, kEmpregador, kMotivo02, kIndenizado, "24/05/2024");
    c.CarregaParametrosRescisao();
    EXPECT_EQ(c.prvDtFimContrato, QStringLiteral("29/05/2024"));

    // Ended before its term by the employer: an early termination, no notice.
    Rescinde(22, kEmpregador, kMotivo02, kIndenizado, "24/05/2024");
    EXPECT_EQ(c.prvMotivoAviso, kMotivo03);
    EXPECT_EQ(c.prvDtProjetada, QString());
    EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, 0);
    EXPECT_EQ(c.prvDispensarAvisoPrevio, QStringLiteral("S"));
    // "Indenizar Contrato" as the window starts it: half of the 5 days left, of
    // May's 31 (1.500,00 / 31 x 5 / 2).
    EXPECT_EQ(c.prvIndenizarContrato, QStringLiteral("S"));
    EXPECT_EQ(c.prvQtDiasExperiencia, 5);
    EXPECT_DOUBLE_EQ(c.prvContratoIndenizadoEmpregador, 120.97);

    // Five sick days in April move the term to 03/06/2024.
    Executa({AuxilioDoenca(22, "08.04.2024", "12.04.2024")});
    c.CarregaParametrosRescisao();
    EXPECT_EQ(c.prvDtFimContrato, QStringLiteral("03/06/2024"));
}

// Two vacations reach April 2025: 20/03-03/04 (15 days, filed in March; 1.002
// 750,00, 1.003 250,00, INSS 60,00 + 15,00) and 22/04-26/04 (5 days; 250,00,
// 83,33, INSS 25,00).
TEST_F(CalculoRescisao, FeriasDoMesCortadasNaRescisao)
{
    auto item = [](int mes, int fracao, int id, const char* rubrica, double valor) {
        return QStringLiteral("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, "
                              "VR_RUBRICA) values (23, 2025, %1, %2, %3, '%4', %5)")
            .arg(mes)
            .arg(fracao)
            .arg(id)
            .arg(QString::fromLatin1(rubrica))
            .arg(valor);
    };
    Executa({
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, "
        "DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, "
        "MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, IC_PROCESSAMENTO) values (23, 2025, 3, 1, '01.01.2024', "
        "'31.12.2024', '20.03.2025', '03.04.2025', 20, 20, 5, 2025, 4, 3, 1)",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, "
        "DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, ANO_SEGUINTE, "
        "MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, IC_PROCESSAMENTO) values (23, 2025, 4, 2, '01.01.2024', "
        "'31.12.2024', '22.04.2025', '26.04.2025', 5, 5, 0, 2025, 4, 0, 1)",
        item(3, 1, 1, "1.002", 750), item(3, 1, 2, "1.003", 250), item(3, 1, 3, "1.005", 250),
        item(3, 1, 4, "1.022", 83.33), item(3, 1, 5, "2.008", 60), item(3, 1, 6, "2.008", 15),
        item(4, 2, 1, "1.002", 250), item(4, 2, 2, "1.003", 83.33), item(4, 2, 3, "2.008", 25),
    });
    struct Caso {
        const char* rescisao;
        int dias, saldoDias;
        double saldo, ferias, terco, inss;
    } casos[] = {
        // The whole month: 3 + 5 days, as the month's readers give them.
        {"30/04/2025", 8, 22, 1100.00, 400.00, 133.33, 40.00},
        // Cut on the 24th: 3 + 3 days, the second vacation's amounts by 3 of its 5 days.
        {"24/04/2025", 6, 18, 900.00, 300.00, 100.00, 30.00},
        // Before the second vacation: only the first one's April days.
        {"10/04/2025", 3, 7, 350.00, 150.00, 50.00, 15.00},
    };
    for (const Caso& k : casos) {
        const TCalculoRescisao& c = Rescinde(23, kEmpregador, kMotivo02, kIndenizado, k.rescisao);
        EXPECT_EQ(c.prvQtDiasFerias, k.dias) << k.rescisao;
        EXPECT_EQ(c.prvQtDiasMesRescisao, k.saldoDias) << k.rescisao;
        EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, k.saldo) << k.rescisao;
        EXPECT_DOUBLE_EQ(c.prvVrFeriasMes, k.ferias) << k.rescisao;
        EXPECT_DOUBLE_EQ(c.prvVrAdicionalMes, k.terco) << k.rescisao;
        EXPECT_DOUBLE_EQ(c.prvINSSEmpregadoFerias, k.inss) << k.rescisao;
        EXPECT_DOUBLE_EQ(c.prvSaldoFeriasParaINSS, ArredondaValor(k.ferias + k.terco, 2)) << k.rescisao;
        EXPECT_DOUBLE_EQ(c.prvSaldoFeriasParaSF, k.ferias) << k.rescisao;
    }
}

// Employee 7 of the shared fixture: dismissed without cause on 20/06/2025, salary
// 1.518,00; 829 days from admission less 10 of sickness benefit, two full years,
// so 36 days of notice projecting to 26/07/2025.
TEST_F(CalculoRescisao, RosaDispensadaSemJustaCausa)
{
    TCalculoRescisao& c = Rescinde(7, kEmpregador, kMotivo02, kIndenizado, "20/06/2025");
    EXPECT_EQ(c.prvDtAdmissao, QStringLiteral("15/03/2023"));
    EXPECT_EQ(c.prvDtFimContrato, QStringLiteral("15/03/2023"));
    EXPECT_EQ(c.prvDtOpcaoFGTS, QStringLiteral("15/03/2023"));
    EXPECT_EQ(c.prvSituacao, QStringLiteral("R"));
    EXPECT_EQ(c.prvMunicipio.trimmed(), QStringLiteral("25"));
    EXPECT_DOUBLE_EQ(c.prvCargaHoraria, 44);
    EXPECT_DOUBLE_EQ(c.prvSalarioBaseRescisao, 1518.00);
    EXPECT_DOUBLE_EQ(c.prvTempoServico, 819);
    EXPECT_EQ(c.prvPrazoAvisoPrevio, 36);
    EXPECT_EQ(c.prvDtProjetada, QStringLiteral("26/07/2025"));
    EXPECT_DOUBLE_EQ(c.prvAvosDecimoProporcional, 6);
    EXPECT_DOUBLE_EQ(c.prvAvosDecimoAvisoIndenizado, 7);
    EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, 1821.60);   // 50,60 x 36
    EXPECT_EQ(c.prvQtDiasMesRescisao, 20);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, 1012.00);      // 1.518,00 / 30 x 20
    EXPECT_DOUBLE_EQ(c.prvVrDecimoProporcional, 759.00);       // 1.518,00 x 6 / 12
    EXPECT_EQ(c.prvQtDiasFerias, 0);

    // Loading again clears the results, not the row's choices.
    c.CarregaParametrosRescisao();
    EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, 0);
    EXPECT_EQ(c.prvDtProjetada, QString());
    EXPECT_EQ(c.prvMotivoAviso, kMotivo02);
    EXPECT_EQ(c.prvDtRescisao, QStringLiteral("20/06/2025"));
    EXPECT_EQ(c.prvMatricula, QStringLiteral("7"));
    EXPECT_EQ(c.prvNaoTributarAvisoIndenizado, QStringLiteral("S"));
}

// The salaries processed from the termination's month on are the ones the
// termination is not processed beside; they are named, never deleted.
TEST_F(CalculoRescisao, SalariosDoMesDaRescisaoEmDiante)
{
    Executa({"insert into SALARIO (MATRICULA, ANO, MES) values (20, 2024, 4)",
             "insert into SALARIO (MATRICULA, ANO, MES) values (20, 2024, 5)",
             "insert into SALARIO (MATRICULA, ANO, MES) values (20, 2025, 1)"});
    Prepara(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    const auto texto = [](const QList<TMesAno>& meses) { return TextoMeses(meses); };
    EXPECT_EQ(texto(calculo->SalariosProcessados()), "05/2024 e 01/2025");
    EXPECT_EQ(dac->ComandoSelectInt("select count(*) from SALARIO where MATRICULA = 20", "Default"), 3);
    Prepara(20, kEmpregador, kMotivo02, kIndenizado, "15/02/2025");
    EXPECT_TRUE(calculo->SalariosProcessados().isEmpty());
}

// Without a termination date there is nothing to calculate: a message, not a
// calculation over an empty date.
TEST_F(CalculoRescisao, SemDataDeRescisao)
{
    Prepara(20, kEmpregador, kMotivo02, kIndenizado, "");
    EXPECT_THROW(calculo->Calcula(), std::exception);
}
