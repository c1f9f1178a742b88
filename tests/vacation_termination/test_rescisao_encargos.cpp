#include "vidalaboral.h"
#include "testutil.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/base/numeros.h"
#include "payroll/processamento/linhascontracheque.h"
#include "vacation_termination/rescisao/calculorescisao.h"
#include "vacation_termination/rescisao/motivosrescisao.h"
#include <memory>
#include <optional>

// The closing stage of the termination (INSS, income tax, totals, departure code,
// FGTS, accident insurance, indemnity compensation) and whole terminations pinned
// field by field. Figures by hand with the shipped tables. Besides the shared
// fixture's employees 7 (Rosa) and 8 (Joana, 3.000,00 since 01/02/2015), the cases
// add, all admitted with their FGTS option:
// - 20 "Teresa": admitted 01/03/2023, 1.500,00 (d = 50,00), terminated 15/05/2024:
//   33 days of notice projecting to 17/06/2024, balance 15/31 = 725,81, 13th 5/12
//   = 625,00 and its projection 125,00, one due period 1.500,00 + 500,00,
//   proportional 375,00 + 125,00, projected vacation 125,00 + 41,67;
// - 24 "Telma": the same at 6.000,00;
// - 30 "Tânia": admitted 10/03/2020, 1.500,00, terminated 15/05/2022 (two due
//   periods, one doubled);
// - 33 "Lúcia": Joana without an FGTS option;
// - 34 "Marta": admitted 01/01/2020, 1.500,00, with maternity leave in the month;
// - 35 "Nair": admitted 01/01/2026, 5.400,00.

using namespace rescisao;

namespace {

// Every result field of the closing stage. The accident-insurance bases are the
// INSS bases.
struct TFechamento {
    double BaseINSS = 0, BaseINSSDecimo = 0;
    double INSSEmpregado = 0, INSSEmpregador = 0, INSSEmpregadoDecimo = 0, INSSEmpregadorDecimo = 0;
    double ReposicaoSalario = 0, ReposicaoDecimo = 0;
    double GPS = 0;
    double BaseIRRF = 0, BaseIRRFDecimo = 0, IRSalario = 0, IRDecimo = 0;
    double Creditos = 0, Debitos = 0, Liquido = 0, Insuficiencia = 0;
    const char* CoAfastamento = "";
    bool Indeterminado = true;
    double BaseFGTS = 0, BaseFGTSDecimo = 0, BaseFGTSAviso = 0;
    double FGTS = 0, FGTSDecimo = 0, FGTSAviso = 0, Multa = 0;
    double IcFGTS = 0, IcFGTSDecimo = 0, IcFGTSAviso = 0;
    double SAT = 0, SATDecimo = 0;
};

void Confere(const TCalculoRescisao& c, const TFechamento& e)
{
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSSRescisao, e.BaseINSS);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSSDecimo, e.BaseINSSDecimo);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadoSalario, e.INSSEmpregado);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadorSalario, e.INSSEmpregador);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadoDecimo, e.INSSEmpregadoDecimo);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadorDecimo, e.INSSEmpregadorDecimo);
    EXPECT_DOUBLE_EQ(c.prvReposicaoINSSSalario, e.ReposicaoSalario);
    EXPECT_DOUBLE_EQ(c.prvReposicaoINSSDecimo, e.ReposicaoDecimo);
    EXPECT_DOUBLE_EQ(c.prvVrINSSRescisao, e.GPS);
    EXPECT_DOUBLE_EQ(c.prvValorGPS, e.GPS);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRFRescisao, e.BaseIRRF);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRFDecimo, e.BaseIRRFDecimo);
    EXPECT_DOUBLE_EQ(c.prvIRSalario, e.IRSalario);
    EXPECT_DOUBLE_EQ(c.prvIRDecimo, e.IRDecimo);
    EXPECT_DOUBLE_EQ(c.prvTotalCreditos, e.Creditos);
    EXPECT_DOUBLE_EQ(c.prvTotalDebitos, e.Debitos);
    EXPECT_DOUBLE_EQ(c.prvValorLiquido, e.Liquido);
    EXPECT_DOUBLE_EQ(c.prvInsuficienciaSaldo, e.Insuficiencia);
    EXPECT_EQ(c.prvCoAfastamento, QString::fromLatin1(e.CoAfastamento));
    EXPECT_EQ(c.prvCausaAfastamento, c.prvMotivoAviso.mid(2));
    EXPECT_EQ(c.prvTipoContrato, *e.CoAfastamento == 0 ? QString()
                                 : e.Indeterminado     ? kContratoPrazoIndeterminado
                                                       : kContratoPrazoDeterminado);
    EXPECT_DOUBLE_EQ(c.prvBaseFGTSMesRescisao, e.BaseFGTS);
    EXPECT_DOUBLE_EQ(c.prvBaseFGTSDecimo, e.BaseFGTSDecimo);
    EXPECT_DOUBLE_EQ(c.prvBaseFGTSAvisoIndenizado, e.BaseFGTSAviso);
    EXPECT_DOUBLE_EQ(c.prvVrFGTSMesRescisao, e.FGTS);
    EXPECT_DOUBLE_EQ(c.prvVrFGTSDecimo, e.FGTSDecimo);
    EXPECT_DOUBLE_EQ(c.prvVrFGTSAvisoIndenizado, e.FGTSAviso);
    EXPECT_DOUBLE_EQ(c.prvVrMultaFGTS, e.Multa);
    EXPECT_DOUBLE_EQ(c.prvVrIcFGTSMesRescisao, e.IcFGTS);
    EXPECT_DOUBLE_EQ(c.prvVrIcFGTSDecimo, e.IcFGTSDecimo);
    EXPECT_DOUBLE_EQ(c.prvVrIcFGTSAvisoIndenizado, e.IcFGTSAviso);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoSATRescisao, e.BaseINSS);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoSATDecimo, e.BaseINSSDecimo);
    EXPECT_DOUBLE_EQ(c.prvVrSATRescisao, e.SAT);
    EXPECT_DOUBLE_EQ(c.prvVrSATDecimo, e.SATDecimo);
}

// The amounts the earlier steps feed the closing stage with, in reais.
struct TVerbas {
    double AvisoEmpregador = 0, AvisoEmpregado = 0, Saldo = 0, Decimo = 0, DecimoProjecao = 0;
    double Vencidas = 0, TercoVencidas = 0, Dobras = 0, TercoDobras = 0;
    double Proporcionais = 0, TercoProporcionais = 0, Projecao = 0, TercoProjecao = 0;
};

void Confere(const TCalculoRescisao& c, const TVerbas& v)
{
    EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, v.AvisoEmpregador);
    EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregado, v.AvisoEmpregado);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, v.Saldo);
    EXPECT_DOUBLE_EQ(c.prvVrDecimoProporcional, v.Decimo);
    EXPECT_DOUBLE_EQ(c.prvVrDecimoIndenizadoProjecao, v.DecimoProjecao);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasVencidas, v.Vencidas);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasVencidas, v.TercoVencidas);
    EXPECT_DOUBLE_EQ(c.prvVrDobrasFerias, v.Dobras);
    EXPECT_DOUBLE_EQ(c.prvVrTercoDobrasFerias, v.TercoDobras);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasProporcionais, v.Proporcionais);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasProporcionais, v.TercoProporcionais);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasIndenizadasProjecao, v.Projecao);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasIndenizadasProjecao, v.TercoProjecao);
    // None of these employees has overtime, night work, registered items, a
    // family-allowance quota, alimony or an indemnity.
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEAviso + c.prvVrMediaHEDecimo + c.prvVrMediaHEFeriasVencidas +
                         c.prvVrMediaHEFeriasProporcionais + c.prvVrHERescisao + c.prvVrAdicionalNoturnoRescisao,
                     0);
    EXPECT_DOUBLE_EQ(c.prvCreditosApurados + c.prvDebitosApurados + c.prvVrSalarioFamilia + c.prvPensaoAlimenticia +
                         c.prvContratoIndenizadoEmpregador + c.prvVrQuebraEstabilidade,
                     0);
}

// "Valor Mínimo IR" while it lives; back to the default 10,00 after.
class MinimoIR {
public:
    explicit MinimoIR(const char* valor) { GravaIni(ArquivoUxPreferences, "Operacional", "Valor Mínimo IR", valor); }
    ~MinimoIR() { GravaIni(ArquivoUxPreferences, "Operacional", "Valor Mínimo IR", "10,00"); }
    MinimoIR(const MinimoIR&) = delete;
    MinimoIR& operator=(const MinimoIR&) = delete;
};

class RescisaoEncargos : public VidaLaboral {
protected:
    void SetUp() override
    {
        VidaLaboral::SetUp();
        if (HasFatalFailure()) return;
        Executa({
            Empregado(20, "Teresa", "01.03.2023", 1500),
            Empregado(24, "Telma", "01.03.2023", 6000),
            Empregado(30, "Tânia", "10.03.2020", 1500),
            Empregado(34, "Marta", "01.01.2020", 1500),
            Empregado(35, "Nair", "01.01.2026", 5400),
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SALARIO, "
            "CARGA_HORARIA_SEMANAL, SITUACAO) values (33, 'Lúcia', 1, 1, '01.02.2015', 3000, 44, 'A')",
            "insert into ALTERACAO_SALARIAL values (20, '01.03.2023', 2023, 3, 1500)",
            "insert into ALTERACAO_SALARIAL values (24, '01.03.2023', 2023, 3, 6000)",
            "insert into ALTERACAO_SALARIAL values (30, '10.03.2020', 2020, 3, 1500)",
            "insert into ALTERACAO_SALARIAL values (34, '01.01.2020', 2020, 1, 1500)",
            "insert into ALTERACAO_SALARIAL values (35, '01.01.2026', 2026, 1, 5400)",
        });
        linhas = std::make_unique<TLinhasContracheque>(*dac, 900);
        linhas->Cria();
        calculo = std::make_unique<TCalculoRescisao>(*dac, *linhas);
    }

    static QString Empregado(int matricula, const char* nome, const char* admissao, double salario)
    {
        return QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
                              "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) "
                              "values (%1, '%2', 1, 1, '%3', '%3', %4, 44, 'A')")
            .arg(matricula)
            .arg(QString::fromUtf8(nome), QString::fromLatin1(admissao))
            .arg(salario);
    }

    // The list row of one employee, as the window copies it into the calculation.
    void Prepara(int matricula, const QString& iniciativa, const QString& motivo, const QString& tipo,
                 const char* rescisao)
    {
        calculo->LimpaVariaveis();
        calculo->IniciaOpcoesRescisao();
        calculo->prvMatricula = QString::number(matricula);
        calculo->prvIniciativaAviso = iniciativa;
        calculo->prvMotivoAviso = motivo;
        calculo->prvTipoAviso = tipo;
        calculo->prvDtRescisao = QString::fromLatin1(rescisao);
        calculo->prvDtAvisoPrevio.clear();
        calculo->prvExisteAviso = false;
        calculo->prvQtDiasIndenizados = 0;
        calculo->prvDtRescisaoEfetivaAviso.clear();
        calculo->prvQtDependentes = 0;
        calculo->prvVrSaldoFGTS = 0;
    }

    TCalculoRescisao& Rescinde(int matricula, const QString& iniciativa, const QString& motivo, const QString& tipo,
                               const char* rescisao)
    {
        Prepara(matricula, iniciativa, motivo, tipo, rescisao);
        calculo->Calcula();
        return *calculo;
    }

    std::unique_ptr<TLinhasContracheque> linhas;
    std::unique_ptr<TCalculoRescisao> calculo;
};

} // namespace

// ---------------------------------------------------------------- departure code

TEST(CodigoAfastamento, PorMotivoEPrazo)
{
    struct Caso {
        QString motivo;
        bool antesDoTermo;
        const char* codigo;
        bool determinado;
    } casos[] = {
        {kMotivo07, true, "RA1", true},   {kMotivo07, false, "SJ1", false}, {kMotivo01, false, "JC2", false},
        {kMotivo01, true, "JC2", false},  {"Aposentadoria", false, "05", false},
        {kMotivo10, false, "FT1", false}, {kMotivo03, false, "RA2", true},  {kMotivo04, false, "RA1", true},
        {kMotivo02, false, "SJ2", false}, {kMotivo02, true, "SJ2", false},  {kMotivo06, false, "PD0", true},
        {kMotivo05, true, "CR0", true},   {kMotivo05, false, "CR0", false}, {kMotivo33, false, "I5", false},
        {kMotivo08, false, "", false},    {kMotivo09, false, "", false},    {kMotivo14, false, "", false},
        {kMotivo17, true, "", false},     {kMotivo27, false, "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.motivo.toStdString());
        const TAfastamento a = CodigoAfastamento(c.motivo, c.antesDoTermo);
        EXPECT_EQ(a.Codigo, QString::fromLatin1(c.codigo));
        const QString tipo = *c.codigo == 0 ? QString()
                             : c.determinado ? kContratoPrazoDeterminado
                                             : kContratoPrazoIndeterminado;
        EXPECT_EQ(a.TipoContrato, tipo);
    }
    EXPECT_EQ(CodigoAfastamento(kMotivo02, false).Causa, QStringLiteral(" Despedida sem justa causa, pelo empregador"));
}

// ---------------------------------------------------------------- whole terminations

TEST_F(RescisaoEncargos, DispensaSemJustaCausaT1)
{
    TCalculoRescisao& c = Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    Confere(c, TVerbas{.AvisoEmpregador = 1650.00, .Saldo = 725.81, .Decimo = 625.00, .DecimoProjecao = 125.00,
                       .Vencidas = 1500.00, .TercoVencidas = 500.00, .Proporcionais = 375.00,
                       .TercoProporcionais = 125.00, .Projecao = 125.00, .TercoProjecao = 41.67});
    // Credits: notice 1.650,00, 13th 625,00 + 125,00, due 1.500,00 + 500,00,
    // proportional 375,00 + 125,00, projected 125,00 + 41,67, balance 725,81.
    Confere(c, {.BaseINSS = 725.81, .BaseINSSDecimo = 750.00,
                .INSSEmpregado = 54.44, .INSSEmpregador = 58.06, .INSSEmpregadoDecimo = 56.25,
                .INSSEmpregadorDecimo = 60.00, .GPS = 228.75,
                .BaseIRRF = 671.37, .BaseIRRFDecimo = 693.75,
                .Creditos = 5792.48, .Debitos = 110.69, .Liquido = 5681.79,
                .CoAfastamento = "SJ2",
                .BaseFGTS = 725.81, .BaseFGTSDecimo = 750.00, .BaseFGTSAviso = 1650.00,
                .FGTS = 58.06, .FGTSDecimo = 60.00, .FGTSAviso = 132.00,
                .IcFGTS = 23.23, .IcFGTSDecimo = 24.00, .IcFGTSAviso = 52.80,
                .SAT = 5.81, .SATDecimo = 6.00});
    EXPECT_DOUBLE_EQ(c.prvPcINSSEmpregado, 7.5);
    EXPECT_DOUBLE_EQ(c.prvPcINSSEmpregador, 8);
    EXPECT_EQ(c.prvCausaAfastamento, QStringLiteral(" Despedida sem justa causa, pelo empregador"));
    EXPECT_EQ(c.prvTipoContrato, QStringLiteral("Contrato de trabalho por prazo indeterminado"));

    // The notice taxed: it enters the INSS base (progressive: 105,90 + 963,81 x 9 %),
    // not the FGTS base of the month.
    Prepara(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    c.prvNaoTributarAvisoIndenizado = QStringLiteral("N");
    c.Calcula();
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSSRescisao, 2375.81);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadoSalario, 192.64);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadorSalario, 190.06);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRFRescisao, 725.81 - 192.64);
    EXPECT_DOUBLE_EQ(c.prvBaseFGTSMesRescisao, 725.81);
    EXPECT_DOUBLE_EQ(c.prvVrSATRescisao, 19.01);

    // The 13th projection untaxed: out of the INSS and IRRF bases, still in the FGTS.
    Prepara(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    c.prvNaoTributarAvisoIndenizadoDecimo = QStringLiteral("S");
    c.Calcula();
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSSDecimo, 625.00);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadoDecimo, 46.88);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRFDecimo, 578.12);
    EXPECT_DOUBLE_EQ(c.prvBaseFGTSDecimo, 750.00);
}

TEST_F(RescisaoEncargos, SalarioAltoT6b)
{
    // Balance 6.000,00 / 31 x 15; INSS 105,90 + 112,92 + 236,55 x 12 %. Salary tax:
    // normal (2.656,02 x 7,5 % - 169,44) 29,76, simplified (2.903,23 - 564,80) 5,94,
    // the lower not above 10,00. 13th: normal 36,15, simplified 13,20.
    TCalculoRescisao& c = Rescinde(24, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    Confere(c, TVerbas{.AvisoEmpregador = 6600.00, .Saldo = 2903.23, .Decimo = 2500.00, .DecimoProjecao = 500.00,
                       .Vencidas = 6000.00, .TercoVencidas = 2000.00, .Proporcionais = 1500.00,
                       .TercoProporcionais = 500.00, .Projecao = 500.00, .TercoProjecao = 166.67});
    Confere(c, {.BaseINSS = 2903.23, .BaseINSSDecimo = 3000.00,
                .INSSEmpregado = 247.21, .INSSEmpregador = 232.26, .INSSEmpregadoDecimo = 258.82,
                .INSSEmpregadorDecimo = 240.00, .GPS = 978.29,
                .BaseIRRF = 2656.02, .BaseIRRFDecimo = 2741.18, .IRSalario = 0, .IRDecimo = 13.20,
                .Creditos = 23169.90, .Debitos = 519.23, .Liquido = 22650.67,
                .CoAfastamento = "SJ2",
                .BaseFGTS = 2903.23, .BaseFGTSDecimo = 3000.00, .BaseFGTSAviso = 6600.00,
                .FGTS = 232.26, .FGTSDecimo = 240.00, .FGTSAviso = 528.00,
                .IcFGTS = 92.90, .IcFGTSDecimo = 96.00, .IcFGTSAviso = 211.20,
                .SAT = 23.23, .SATDecimo = 24.00});

    // A minimum of 5,00: the simplified 5,94 is withheld. The 13th tax already
    // withheld by the 13th payroll comes off before the minimum is compared.
    std::optional<MinimoIR> minimo(std::in_place, "5,00");
    Rescinde(24, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvIRSalario, 5.94);
    EXPECT_DOUBLE_EQ(c.prvIRDecimo, 13.20);
    EXPECT_DOUBLE_EQ(c.prvTotalDebitos, 519.23 + 5.94);
    Executa({"insert into DECIMO (MATRICULA, ANO, MES, ID_PARCELA) values (24, 2024, 4, 2)",
             "insert into CONTRACHEQUE_DECIMO (MATRICULA, ANO, MES, ID_PARCELA, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
             "values (24, 2024, 4, 2, 1, '2.011', 8.00)"});
    Rescinde(24, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvVrIRRFPagoDecimo, 8.00);
    EXPECT_DOUBLE_EQ(c.prvIRDecimo, 5.20);
    minimo.reset();
    Rescinde(24, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvIRDecimo, 0);   // 5,20 not above 10,00
}

TEST_F(RescisaoEncargos, PedidoDeDemissaoT2)
{
    // The employee's 30 days of notice owed (1.500,00); no projection, so the 13th
    // is 625,00 alone.
    TCalculoRescisao& c = Rescinde(20, kEmpregado, kMotivo07, kIndenizado, "15/05/2024");
    Confere(c, TVerbas{.AvisoEmpregado = 1500.00, .Saldo = 725.81, .Decimo = 625.00, .Vencidas = 1500.00,
                       .TercoVencidas = 500.00, .Proporcionais = 375.00, .TercoProporcionais = 125.00});
    const TFechamento t2{.BaseINSS = 725.81, .BaseINSSDecimo = 625.00,
                         .INSSEmpregado = 54.44, .INSSEmpregador = 58.06, .INSSEmpregadoDecimo = 46.88,
                         .INSSEmpregadorDecimo = 50.00, .GPS = 209.38,
                         .BaseIRRF = 671.37, .BaseIRRFDecimo = 578.12,
                         .Creditos = 3850.81, .Debitos = 1601.32, .Liquido = 2249.49,
                         .CoAfastamento = "SJ1",
                         .BaseFGTS = 725.81, .BaseFGTSDecimo = 625.00,
                         .FGTS = 58.06, .FGTSDecimo = 50.00,
                         .IcFGTS = 23.23, .IcFGTSDecimo = 20.00,
                         .SAT = 5.81, .SATDecimo = 5.00};
    Confere(c, t2);

    Prepara(20, kEmpregado, kMotivo07, kIndenizado, "15/05/2024");
    c.prvDispensarAvisoPrevio = QStringLiteral("S");
    c.Calcula();
    TFechamento dispensado = t2;
    dispensado.Debitos = 101.32;
    dispensado.Liquido = 3749.49;
    Confere(c, dispensado);
}

TEST_F(RescisaoEncargos, AcordoT3)
{
    // Half the notice to the employee (825,00), nothing owed back; the contract
    // projected to 17/06/2024 like a dismissal's, each projection halved: the 13th's
    // 125,00 and the vacation's 125,00 give 62,50, its third 41,67 gives 20,84.
    TCalculoRescisao& c = Rescinde(20, kAmbos, kMotivo33, kIndenizado, "15/05/2024");
    Confere(c, TVerbas{.AvisoEmpregador = 825.00, .Saldo = 725.81, .Decimo = 625.00, .DecimoProjecao = 62.50,
                       .Vencidas = 1500.00, .TercoVencidas = 500.00, .Proporcionais = 375.00,
                       .TercoProporcionais = 125.00, .Projecao = 62.50, .TercoProjecao = 20.84});
    // The 13th's projection enters its INSS, income-tax and FGTS bases: 687,50.
    Confere(c, {.BaseINSS = 725.81, .BaseINSSDecimo = 687.50,
                .INSSEmpregado = 54.44, .INSSEmpregador = 58.06, .INSSEmpregadoDecimo = 51.56,
                .INSSEmpregadorDecimo = 55.00, .GPS = 219.06,
                .BaseIRRF = 671.37, .BaseIRRFDecimo = 635.94,
                .Creditos = 4821.65, .Debitos = 106.00, .Liquido = 4715.65,
                .CoAfastamento = "I5",
                .BaseFGTS = 725.81, .BaseFGTSDecimo = 687.50, .BaseFGTSAviso = 825.00,
                .FGTS = 58.06, .FGTSDecimo = 55.00, .FGTSAviso = 66.00,
                .IcFGTS = 23.23, .IcFGTSDecimo = 22.00, .IcFGTSAviso = 26.40,
                .SAT = 5.81, .SATDecimo = 5.50});
}

TEST_F(RescisaoEncargos, CulpaReciprocaT4)
{
    // Half the notice, half the 13th (312,50) and half the proportional vacation
    // (187,50 + 62,50); the due period whole (1.500,00 + 500,00).
    TCalculoRescisao& c = Rescinde(20, kEmpregador, kMotivo05, kIndenizado, "15/05/2024");
    Confere(c, TVerbas{.AvisoEmpregador = 825.00, .Saldo = 725.81, .Decimo = 312.50, .Vencidas = 1500.00,
                       .TercoVencidas = 500.00, .Proporcionais = 187.50, .TercoProporcionais = 62.50});
    EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, 825.00);
    EXPECT_DOUBLE_EQ(c.prvVrDecimoProporcional, 312.50);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasProporcionais, 187.50);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasProporcionais, 62.50);
    Confere(c, {.BaseINSS = 725.81, .BaseINSSDecimo = 312.50,
                .INSSEmpregado = 54.44, .INSSEmpregador = 58.06, .INSSEmpregadoDecimo = 23.44,
                .INSSEmpregadorDecimo = 25.00, .GPS = 160.94,
                .BaseIRRF = 671.37, .BaseIRRFDecimo = 289.06,
                .Creditos = 4113.31, .Debitos = 77.88, .Liquido = 4035.43,
                .CoAfastamento = "CR0",
                .BaseFGTS = 725.81, .BaseFGTSDecimo = 312.50, .BaseFGTSAviso = 825.00,
                .FGTS = 58.06, .FGTSDecimo = 25.00, .FGTSAviso = 66.00,
                .IcFGTS = 23.23, .IcFGTSDecimo = 10.00, .IcFGTSAviso = 26.40,
                .SAT = 5.81, .SATDecimo = 2.50});
}

TEST_F(RescisaoEncargos, DoisPeriodosVencidosT7)
{
    // 2022 tables; notice 36 days (1.800,00), due 3.000,00 + 1.000,00, doubled
    // 1.500,00 + 500,00, proportional 250,00 + 83,33, projected 125,00 + 41,67.
    TCalculoRescisao& c = Rescinde(30, kEmpregador, kMotivo02, kIndenizado, "15/05/2022");
    Confere(c, TVerbas{.AvisoEmpregador = 1800.00, .Saldo = 725.81, .Decimo = 625.00, .DecimoProjecao = 125.00,
                       .Vencidas = 3000.00, .TercoVencidas = 1000.00, .Dobras = 1500.00, .TercoDobras = 500.00,
                       .Proporcionais = 250.00, .TercoProporcionais = 83.33, .Projecao = 125.00,
                       .TercoProjecao = 41.67});
    Confere(c, {.BaseINSS = 725.81, .BaseINSSDecimo = 750.00,
                .INSSEmpregado = 54.44, .INSSEmpregador = 58.06, .INSSEmpregadoDecimo = 56.25,
                .INSSEmpregadorDecimo = 60.00, .GPS = 228.75,
                .BaseIRRF = 671.37, .BaseIRRFDecimo = 693.75,
                .Creditos = 9775.81, .Debitos = 110.69, .Liquido = 9665.12,
                .CoAfastamento = "SJ2",
                .BaseFGTS = 725.81, .BaseFGTSDecimo = 750.00, .BaseFGTSAviso = 1800.00,
                .FGTS = 58.06, .FGTSDecimo = 60.00, .FGTSAviso = 144.00,
                .IcFGTS = 23.23, .IcFGTSDecimo = 24.00, .IcFGTSAviso = 57.60,
                .SAT = 5.81, .SATDecimo = 6.00});
}

// Rosa's working life, dismissed without cause with the notice paid in lieu.
TEST_F(RescisaoEncargos, VidaLaboralDeRosa)
{
    // Davi is her income-tax dependant in June 2025.
    Prepara(7, kEmpregador, kMotivo02, kIndenizado, "20/06/2025");
    calculo->prvQtDependentes = 1;
    calculo->Calcula();
    TCalculoRescisao& c = *calculo;
    EXPECT_EQ(c.prvPrazoAvisoPrevio, 36);
    EXPECT_EQ(c.prvDtProjetada, QStringLiteral("26/07/2025"));
    EXPECT_DOUBLE_EQ(c.prvVrAvisoPrevioEmpregador, 1821.60);
    // The prorated slot becomes the notice average's lines: to the cent (4,968).
    ASSERT_EQ(c.prvRegArrayMediaHoraExtrasAviso.Quantidade(), 1);
    EXPECT_DOUBLE_EQ(c.prvRegArrayMediaHoraExtrasAviso.VrHoras[0], 24.84);
    EXPECT_DOUBLE_EQ(c.prvRegArrayMediaHoraExtrasAviso.VrDSR[0], 4.97);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEAviso, 24.84 + 4.97);
    EXPECT_EQ(c.prvQtDiasMesRescisao, 20);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, 1012.00);
    EXPECT_DOUBLE_EQ(c.prvVrDecimoProporcional, 759.00);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEDecimo, 8.63 + 1.73);
    // 7 avos to 26/07 of the salary and of the averages' 10,36 / 6 a month, less
    // the 6 paid: trunc(885,50 + 12,09) - 759,00 - 10,36.
    EXPECT_DOUBLE_EQ(c.prvVrDecimoIndenizadoProjecao, 128.22);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasVencidas, 1518.00);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEFeriasVencidas, 24.15 + 4.83);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasVencidas, 515.66);
    EXPECT_DOUBLE_EQ(c.prvVrFeriasProporcionais, 379.50);
    EXPECT_DOUBLE_EQ(c.prvVrMediaHEFeriasProporcionais, 3.88 + 0.78);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasProporcionais, 128.05);
    // 4 avos to 26/07, 3 paid: 506,00 + 4,66 / 3 x 4 - 379,50 - 4,66.
    EXPECT_DOUBLE_EQ(c.prvVrFeriasIndenizadasProjecao, 128.05);
    EXPECT_DOUBLE_EQ(c.prvVrAdicionalFeriasIndenizadasProjecao, 42.68);
    EXPECT_DOUBLE_EQ(c.prvVrSalarioFamilia, 43.33);
    Confere(c, {.BaseINSS = 1012.00, .BaseINSSDecimo = 897.58,
                .INSSEmpregado = 75.90, .INSSEmpregador = 80.96, .INSSEmpregadoDecimo = 67.32,
                .INSSEmpregadorDecimo = 71.81, .GPS = 295.99,
                .BaseIRRF = 936.10, .BaseIRRFDecimo = 830.26,
                .Creditos = 6549.90, .Debitos = 143.22, .Liquido = 6406.68,
                .CoAfastamento = "SJ2",
                .BaseFGTS = 1012.00, .BaseFGTSDecimo = 897.58, .BaseFGTSAviso = 1851.41,
                .FGTS = 80.96, .FGTSDecimo = 71.81, .FGTSAviso = 148.11,
                .IcFGTS = 32.38, .IcFGTSDecimo = 28.72, .IcFGTSAviso = 59.25,
                .SAT = 8.10, .SATDecimo = 7.18});
}

// ---------------------------------------------------------------- single rules

TEST_F(RescisaoEncargos, InsuficienciaDeSaldoPagaOSalarioFamilia)
{
    struct Caso {
        double debitos, insuficiencia, creditos, liquido;
    } casos[] = {
        {1200.00, 240.00, 1240.00, 40.00},
        {1000.00, 40.00, 1040.00, 40.00},   // debits equal to the credits
        {999.99, 0, 1000.00, 0.01},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.debitos);
        calculo->LimpaVariaveis();
        calculo->prvVrSalarioMesRescisao = 960.00;
        calculo->prvVrSalarioFamilia = 40.00;
        calculo->prvDebitosApurados = k.debitos;
        calculo->CalculaTotaisRescisao();
        EXPECT_DOUBLE_EQ(calculo->prvInsuficienciaSaldo, k.insuficiencia);
        EXPECT_DOUBLE_EQ(calculo->prvTotalCreditos, k.creditos);
        EXPECT_DOUBLE_EQ(calculo->prvTotalDebitos, k.debitos);
        EXPECT_DOUBLE_EQ(calculo->prvValorLiquido, k.liquido);
    }
}

// Before the eSocial household regime the fine is computed on the typed balance;
// there is no accident insurance and no compensation.
TEST_F(RescisaoEncargos, MultaDoFGTSAntesDeOutubroDe2015)
{
    CadastraTabelasAntesDe2020();
    struct Caso {
        int matricula;
        QString iniciativa, motivo;
        double multa;
    } casos[] = {
        {8, kEmpregador, kMotivo02, 4000.00},
        {8, kEmpregador, kMotivo05, 2000.00},
        {8, kEmpregado, kMotivo07, 0},
        {33, kEmpregador, kMotivo02, 0},   // no FGTS option
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.matricula);
        SCOPED_TRACE(k.motivo.toStdString());
        Prepara(k.matricula, k.iniciativa, k.motivo, kIndenizado, "15/09/2015");
        calculo->prvVrSaldoFGTS = 10000.00;
        calculo->Calcula();
        const TCalculoRescisao& c = *calculo;
        EXPECT_DOUBLE_EQ(c.prvVrMultaFGTS, k.multa);
        EXPECT_DOUBLE_EQ(c.prvVrSATRescisao + c.prvVrSATDecimo, 0);
        EXPECT_DOUBLE_EQ(c.prvVrIcFGTSMesRescisao + c.prvVrIcFGTSDecimo + c.prvVrIcFGTSAvisoIndenizado, 0);
        EXPECT_GT(c.prvBaseCalculoSATRescisao, 0);
        if (k.matricula == 33) {
            EXPECT_DOUBLE_EQ(c.prvBaseFGTSMesRescisao + c.prvBaseFGTSDecimo + c.prvBaseFGTSAvisoIndenizado, 0);
            EXPECT_DOUBLE_EQ(c.prvVrFGTSMesRescisao + c.prvVrFGTSDecimo + c.prvVrFGTSAvisoIndenizado, 0);
        } else {
            // 3.000,00 / 30 x 15 days of September.
            EXPECT_DOUBLE_EQ(c.prvBaseFGTSMesRescisao, 1500.00);
            EXPECT_DOUBLE_EQ(c.prvVrFGTSMesRescisao, 120.00);
        }
    }
    // From October 2015 no fine, whatever the balance.
    Prepara(8, kEmpregador, kMotivo02, kIndenizado, "15/10/2015");
    calculo->prvVrSaldoFGTS = 10000.00;
    calculo->Calcula();
    EXPECT_DOUBLE_EQ(calculo->prvVrMultaFGTS, 0);
    EXPECT_GT(calculo->prvVrIcFGTSMesRescisao, 0);
}

// Maternity pay of the month is in the employer's INSS base up to October 2020.
TEST_F(RescisaoEncargos, SalarioMaternidadeNaBasePatronalAteOutubroDe2020)
{
    Executa({"insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM) "
             "values (34, '01.10.2020', 10, '10.10.2020')",
             "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM) "
             "values (34, '01.11.2020', 10, '10.11.2020')"});
    // October: 10 of 20 days on leave, 483,87 of balance and 483,87 of maternity pay.
    TCalculoRescisao& c = Rescinde(34, kEmpregado, kMotivo07, kTrabalhado, "20/10/2020");
    EXPECT_DOUBLE_EQ(c.prvSalarioMaternidade, 483.87);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSSRescisao, 483.87);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadoSalario, 36.29);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadorSalario, 77.42);   // 8 % of 967,74
    EXPECT_DOUBLE_EQ(c.prvBaseFGTSMesRescisao, 967.74);
    // November: 500,00 and 500,00; the employer pays on the balance alone.
    Rescinde(34, kEmpregado, kMotivo07, kTrabalhado, "20/11/2020");
    EXPECT_DOUBLE_EQ(c.prvSalarioMaternidade, 500.00);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSSRescisao, 500.00);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadorSalario, 40.00);
    EXPECT_DOUBLE_EQ(c.prvBaseFGTSMesRescisao, 1000.00);
}

// "Repor INSS": the employer gives back the employee's INSS, less what the month's
// vacation already withheld; what the 13th payroll withheld in excess stays a
// negative debit and is not given back.
TEST_F(RescisaoEncargos, ReposicaoDoINSS)
{
    Executa({"insert into PARAMETRO_EMPREGADO (MATRICULA, IC_REPOSICAO_INSS_RESCISAO) values (20, 'S')"});
    TCalculoRescisao& c = Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvReposicaoINSSSalario, 54.44);
    EXPECT_DOUBLE_EQ(c.prvReposicaoINSSDecimo, 56.25);
    EXPECT_DOUBLE_EQ(c.prvTotalCreditos, 5792.48 + 54.44 + 56.25);
    EXPECT_DOUBLE_EQ(c.prvValorLiquido, 5792.48);

    Executa({"insert into DECIMO (MATRICULA, ANO, MES, ID_PARCELA, VR_INSS_EMPREGADOR) values (20, 2024, 4, 2, 70.00)",
             "insert into CONTRACHEQUE_DECIMO (MATRICULA, ANO, MES, ID_PARCELA, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
             "values (20, 2024, 4, 2, 1, '2.010', 60.00)"});
    Rescinde(20, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadoDecimo, -3.75);   // 56,25 - 60,00
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadorDecimo, 0);      // 60,00 - 70,00, not below 0
    EXPECT_DOUBLE_EQ(c.prvReposicaoINSSDecimo, 0);
    // The 13th tax base still deducts the whole contribution on it.
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRFDecimo, 693.75);
}

// From 2026 the tax withheld falls by the reduction of the law, on the gross
// taxable income (not the base after INSS).
TEST_F(RescisaoEncargos, ReducaoDoImpostoDe2026)
{
    // June 2026, the whole month: gross 5.400,00; INSS 121,58 + 115,37 + 174,17 +
    // 146,40 = 557,51; normal tax on 4.842,49: 422,95; simplified on 4.792,80:
    // 409,29; reduction 978,62 - 0,133145 x 5.400,00 = 259,64; withheld 149,65.
    TCalculoRescisao& c = Rescinde(35, kEmpregado, kMotivo07, kTrabalhado, "30/06/2026");
    EXPECT_DOUBLE_EQ(c.prvVrSalarioMesRescisao, 5400.00);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadoSalario, 557.51);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRFRescisao, 4842.49);
    EXPECT_DOUBLE_EQ(c.prvIRSalario, 149.65);
    // 13th 2.700,00: gross up to 5.000,00, the whole tax waived.
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSSDecimo, 2700.00);
    EXPECT_DOUBLE_EQ(c.prvIRDecimo, 0);
}

// Absences were never paid: they come off the INSS base, the normal income-tax
// base and the gross income the simplified form discounts from.
TEST_F(RescisaoEncargos, FaltasForaDasBases)
{
    Executa({"insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) "
             "values (24, '07.05.2024', 'N', 'N', 0)",
             "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) "
             "values (24, '08.05.2024', 'N', 'N', 0)"});
    const MinimoIR minimo("1,00");
    // 2 days of 6.000,00 / 31 = 387,10. INSS on 2.516,13: 105,90 + 1.104,13 x 9 %.
    // Normal tax on 2.310,86: 3,87; simplified on 2.516,13 - 564,80: exempt, so 0.
    TCalculoRescisao& c = Rescinde(24, kEmpregador, kMotivo02, kIndenizado, "15/05/2024");
    EXPECT_DOUBLE_EQ(c.prvVrFaltas, 387.10);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSSRescisao, 2516.13);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadoSalario, 205.27);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRFRescisao, 2310.86);
    EXPECT_DOUBLE_EQ(c.prvIRSalario, 0);
    EXPECT_DOUBLE_EQ(c.prvBaseFGTSMesRescisao, 2516.13);
    EXPECT_DOUBLE_EQ(c.prvTotalDebitos, 387.10 + 205.27 + 258.82 + 13.20);
}

// Vacation paid for days of the termination month (22/04-26/04/2025 and the April
// days of 20/03-03/04): 400,00 + 133,33 with 40,00 of INSS withheld. It enters the
// INSS and FGTS bases, stands once on each side of the totals, and its INSS comes
// back as a credit; the income tax deducts only the INSS still due.
TEST_F(RescisaoEncargos, FeriasDoMesUmaVezSo)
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
        Empregado(23, "Wanda", "01.01.2024", 1500),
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
    TCalculoRescisao& c = Rescinde(23, kEmpregador, kMotivo02, kIndenizado, "30/04/2025");
    ASSERT_DOUBLE_EQ(c.prvSaldoFeriasParaINSS, 533.33);
    ASSERT_DOUBLE_EQ(c.prvINSSEmpregadoFerias, 40.00);
    // 1.100,00 + 533,33: 113,85 + 115,33 x 9 % = 124,23; employer 8 % 130,67.
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoINSSRescisao, 1633.33);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadoSalario, 124.23);
    EXPECT_DOUBLE_EQ(c.prvVrINSSEmpregadorSalario, 130.67);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRFRescisao, 1100.00 - (124.23 - 40.00));
    EXPECT_DOUBLE_EQ(c.prvBaseFGTSMesRescisao, 1633.33);

    const double creditos = c.prvTotalCreditos, debitos = c.prvTotalDebitos;
    c.prvSaldoFeriasParaINSS = c.prvINSSEmpregadoFerias = 0;
    c.CalculaTotaisRescisao();
    EXPECT_DOUBLE_EQ(ArredondaValor(creditos - c.prvTotalCreditos, 2), 573.33);
    EXPECT_DOUBLE_EQ(ArredondaValor(debitos - c.prvTotalDebitos, 2), 533.33);
}

// Alimony is not income: it comes off the income-tax bases.
TEST_F(RescisaoEncargos, PensaoAlimenticiaForaDaBaseDoImposto)
{
    CadastraTabelasAntesDe2020();
    Executa({"insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, INCIDENCIA, "
             "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values "
             "(8, 1, 'Lucas', 30, 'RB', 0, 2015, 2, 'Registrada', '01.02.2015', 'S', 'S', 'S')"});
    // Joana's whole July 2018: 3.000,00 less 330,00 of INSS (11 %) and 900,00 of
    // alimony is exempt, where 2.670,00 would withhold 57,45. Her 13th, 7/12 =
    // 1.750,00 less 157,50 (9 %) and 525,00, is exempt.
    TCalculoRescisao& c = Rescinde(8, kEmpregado, kMotivo07, kTrabalhado, "31/07/2018");
    EXPECT_DOUBLE_EQ(c.prvPensaoAlimenticia, 900.00);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRFRescisao, 1770.00);
    EXPECT_DOUBLE_EQ(c.prvIRSalario, 0);
    EXPECT_DOUBLE_EQ(c.prvPensaoAlimenticiaDecimo, 525.00);
    EXPECT_DOUBLE_EQ(c.prvBaseCalculoIRRFDecimo, 1067.50);
    EXPECT_DOUBLE_EQ(c.prvIRDecimo, 0);
}
