// One household employee's whole working life, with the rate tables the program
// ships imported as on a first start, every figure worked out by hand.
//
// Employer in São Paulo (municipality 25). Employee 7 admitted 15/03/2023 for 44
// weekly hours at 1.320,00; 1.412,00 from 01/2024 and 1.518,00 from 01/2025; one
// child born 10/05/2018. Sickness benefit 08/07 to 17/07/2024 (10 days). Overtime
// at 50 %: 10 h in 03/2024, 6 h in 08/2024, 8 h in 11/2024, 4 h in 02/2025, 6 h in
// 05/2025. Vacation of the first accrual period, 30 days from 06/01/2025 (26 days
// in January, 4 in February), paid 1.518,00 plus one-third 506,00. Dismissed
// without cause on 20/06/2025 with the notice paid in lieu.
#include "banconovo.h"
#include "testutil.h"
#include "core/datahora.h"
#include "core/global.h"
#include "core/importacaosilenciosa.h"
#include "core/textos.h"
#include "core/udac.h"
#include "registers/basesmes.h"
#include "registers/mediashoras_banco.h"
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

TDateTime D(const char* s) { return StrToDate(QString::fromLatin1(s)); }

QString HE(const char* data, double qt, double reflexo)
{
    const QDate d = QDate::fromString(QString::fromLatin1(data), "dd.MM.yyyy");
    return QString("insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, "
                   "QT_HORAS, VR_REFLEXO_DSR, OJ394) values (7, '%1', 'D', %2, %3, 50, 0, %4, %5, '0')")
        .arg(QString::fromLatin1(data))
        .arg(d.year())
        .arg(d.month())
        .arg(qt)
        .arg(reflexo);
}

class VidaLaboral : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        MensagemPendente.clear();
        for (const char* nome : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt"}) {
            QFile::remove(PastaWorkspace + nome);
            ASSERT_TRUE(QFile::copy(PastaFontes() + "resources/tabelas/" + nome, PastaWorkspace + nome));
        }
        ImportaArquivosTabelasSilencioso();
        ASSERT_EQ(MensagemPendente, "");

        dac = std::make_unique<TfDAC>();
        dac->StartUpdateTransaction();
        for (const QString& s : QStringList{
                 "insert into EMPREGADOR (ID_EMPREGADOR, NOME, CIDADE, ESTADO) values (1, 'Helena', 'São Paulo', 'SP')",
                 "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (1, 25)",
                 "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_DEMISSAO, "
                 "CARGA_HORARIA_SEMANAL, SITUACAO) values (7, 'Rosa', 1, 1, '15.03.2023', '20.06.2025', 44, 'A')",
                 "insert into ALTERACAO_SALARIAL values (7, '15.03.2023', 2023, 3, 1320)",
                 "insert into ALTERACAO_SALARIAL values (7, '01.01.2024', 2024, 1, 1412)",
                 "insert into ALTERACAO_SALARIAL values (7, '01.01.2025', 2025, 1, 1518)",
                 "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, DT_NASCIMENTO, IC_IR, IC_SF, "
                 "DT_LIMITE_IR, DT_LIMITE_SF) values (7, 1, 'Filho', 'Davi', '10.05.2018', 'S', 'S', "
                 "'09.05.2039', '09.05.2032')",
                 "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, "
                 "MES_FIM) values (7, '08.07.2024', '17.07.2024', 2024, 7, 2024, 7)",
                 // Movable holidays the user registers: Good Friday, and Corpus Christi in the city.
                 "insert into FERIADO values (0, 2024, 3, 29, 'Movel', 'Paixão de Cristo', '29.03.2024')",
                 "insert into FERIADO values (0, 2025, 4, 18, 'Movel', 'Paixão de Cristo', '18.04.2025')",
                 "insert into FERIADO values (25, 2025, 6, 19, 'Movel', 'Corpus Christi', '19.06.2025')",
                 // Paid rest reflex as the monthly payroll recorded it.
                 HE("12.03.2024", 10, 23.11),
                 HE("14.08.2024", 6, 9.37),
                 HE("13.11.2024", 8, 15.41),
                 HE("11.02.2025", 4, 9.86),
                 HE("13.05.2025", 6, 11.94),
                 "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
                 "DT_FIM_PERIODO_AQUISITIVO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, "
                 "QT_DIAS_CONVERTIDOS, VR_BASE_INSS, ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, "
                 "VR_BASE_INSS_MES_SEGUINTE) values (7, 2025, 1, 1, '15.03.2023', '14.03.2024', '06.01.2025', "
                 "'04.02.2025', 30, 30, 0, 2024, 2025, 2, 4, 269.87)",
                 "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
                 "values (7, 2025, 1, 1, 1, '1.002', 1518)",
                 "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
                 "values (7, 2025, 1, 1, 2, '1.003', 506)",
             })
            dac->ComandoExecute(s, "Update");
        dac->CommitUpdateTransaction();
    }

    TRegINSS INSS(double base, const char* ano, const char* mes)
    {
        return dac->CalculaContribuicaoINSSEmpregado(base, ano, mes, false, true, "SP", "Default");
    }

    std::unique_ptr<TfDAC> dac;
};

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
}
