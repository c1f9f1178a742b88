#include "bancocopiado.h"
#include "platform/excecao.h"

namespace {

QString Falta(int matricula, const char* data, const char* repouso = "N", const char* justificada = "N")
{
    return QStringLiteral("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, IC_REPOUSO, QT_HORAS) "
                          "values (%1, '%2', '%3', '%4', 0)")
        .arg(matricula)
        .arg(QLatin1String(data), QLatin1String(justificada), QLatin1String(repouso));
}

QString Faltas(int matricula, int quantas, int mes, int ano)
{
    QStringList linhas;
    for (int dia = 1; dia <= quantas; ++dia)
        linhas << Falta(matricula, QStringLiteral("%1.%2.%3").arg(dia).arg(mes).arg(ano).toLatin1().constData());
    return linhas.join(u'\n');
}

QString Licenca(int matricula, const char* tipo, const char* inicio, const char* fim)
{
    return QStringLiteral("insert into LICENCA (MATRICULA, TIPO, DT_INICIO, DT_FIM, OBSERVACAO) "
                          "values (%1, '%2', '%3', %4, '')")
        .arg(matricula)
        .arg(QLatin1String(tipo), QLatin1String(inicio), QLatin1String(fim));
}

QString Doenca(int matricula, const char* inicio, const char* fim)
{
    return QStringLiteral("insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (%1, '%2', '%3')")
        .arg(matricula)
        .arg(QLatin1String(inicio), QLatin1String(fim));
}

QString Ferias(int matricula, int ano, int mes, int fracao, const char* periodo, int previstos, int concedidos,
               int convertidos)
{
    return QStringLiteral("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
                          "QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS) "
                          "values (%1, %2, %3, %4, '%5', %6, %7, %8)")
        .arg(matricula)
        .arg(ano)
        .arg(mes)
        .arg(fracao)
        .arg(QLatin1String(periodo))
        .arg(previstos)
        .arg(concedidos)
        .arg(convertidos);
}

// Executes statements given one per line as well as one per item.
QStringList Linhas(const QStringList& sqls)
{
    QStringList r;
    for (const QString& s : sqls) r << s.split(u'\n', Qt::SkipEmptyParts);
    return r;
}

class FeriasEAvos : public BancoCopiado {
protected:
    void SetUp() override
    {
        BancoCopiado::SetUp();
        Executa({
            "insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'Maria Souza')",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, CARGA_HORARIA_SEMANAL) "
            "values (10, 'Ana', 1, 1, '01.02.2023', 44)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, CARGA_HORARIA_SEMANAL) "
            "values (11, 'Bruno', 1, 1, '01.02.2015', 20)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, CARGA_HORARIA_SEMANAL) "
            "values (12, 'Carla', 1, 1, '01.02.2023', 20)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CARGA_HORARIA_SEMANAL) "
            "values (13, 'Davi', 1, 1, 0)",
            "insert into PARAMETRO_EMPREGADO (MATRICULA, IC_CARGA_HORARIA_PADRAO) values (12, 'S')",
        });
    }
    void Executa(const QStringList& sqls) { BancoCopiado::Executa(Linhas(sqls)); }
};

TEST_F(FeriasEAvos, TabelasDeDias)
{
    const std::pair<double, int> legais[] = {{44, 30}, {25, 18}, {22, 16}, {20.5, 16}, {5, 8}};
    for (const auto& [h, dias] : legais) EXPECT_EQ(TfDAC::ApuraDiasLegaisFerias(h), dias) << h;
    const std::pair<int, int> porFaltas[] = {{5, 30}, {6, 24}, {32, 12}, {33, 0}};
    for (const auto& [n, dias] : porFaltas) EXPECT_EQ(TfDAC::ApuraDiasFerias(n), dias) << n;
    EXPECT_EQ(TfDAC::ApuraDiasFeriasTrabalhoParcial(0, 26), 8);
    EXPECT_EQ(TfDAC::ApuraDiasFeriasTrabalhoParcial(8, 24), 9);
    EXPECT_EQ(TfDAC::ApuraDiasFeriasTrabalhoParcial(7, 24), 18);
}

// ---------------------------------------------------------------- entitlement of an accrual period

TEST_F(FeriasEAvos, SeisMesesDeAuxilioDoencaTiramAsFerias)
{
    const TDateTime ini = D("01/07/2023"), fim = D("30/06/2024"), ferias = D("01/08/2024");
    // 180 days inside the period (the leave began before it): still 30 days.
    Executa({Doenca(10, "01.06.2023", "27.12.2023")});
    TRegCalculoFerias r = dac->CalculaRegDiasFerias("10", ini, fim, ferias);
    EXPECT_EQ(r.Qt_Dias_Auxilio_Doenca, 180);
    EXPECT_EQ(r.Qt_Dias_Ferias, 30);
    // 181 days of sickness in 2023: no vacation for the period.
    Executa({"update AUXILIO_DOENCA set DT_INICIO = '01.07.2023', DT_FIM = '28.12.2023' where MATRICULA = 10"});
    r = dac->CalculaRegDiasFerias("10", ini, fim, ferias);
    EXPECT_EQ(r.Qt_Dias_Auxilio_Doenca, 181);
    EXPECT_EQ(r.Qt_Dias_Ferias, 0);
    EXPECT_EQ(r.Qt_Dias_Legais_Ferias, 30);
    EXPECT_EQ(r.Saldo_Ferias, 0);
}

// An absence registered on a day of a leave is no absence: 01-03/03/2023 absent,
// sick from 02/03, and absent on 02/06 inside an unpaid leave of 01-03/06 leave one
// absence and the leave's 3 days, 30 days of vacation (4 absences and 3 days gave 24).
TEST_F(FeriasEAvos, FaltaEmDiaDeLicencaNaoConta)
{
    const TDateTime ini = D("01/02/2023"), fim = D("31/01/2024"), ferias = D("01/03/2024");
    Executa({Faltas(10, 3, 3, 2023), Doenca(10, "02.03.2023", "05.03.2023"), Falta(10, "02.06.2023"),
             Licenca(10, "21", "01.06.2023", "'03.06.2023'")});
    const TRegCalculoFerias r = dac->CalculaRegDiasFerias("10", ini, fim, ferias);
    EXPECT_EQ(r.Qt_Faltas_Periodo, 1);
    EXPECT_EQ(r.Qt_Dias_Licenca_Nao_Remunerada, 3);
    EXPECT_EQ(r.Qt_Dias_Ferias, 30);
    EXPECT_EQ(dac->CalculaRegAvosDecimo("10", ini, fim, false).QtDiasFaltas, 1);
}

// Nor is one on a day of vacation, nor, on the normal scale, one on a holiday of the
// paid rest: Good Friday (07/04/2023, counted though not registered), Independence
// Day (07/09) and the employer's city's Santo Antônio (13/06). On the 12x36 shift the
// holiday is a work day of the alternation and its absence counts. Beside them two
// plain absences (14 and 15/03) and one inside the vacation of 10-24/07/2023.
TEST_F(FeriasEAvos, FaltaEmFeriadoOuFeriasNaoConta)
{
    const TDateTime ini = D("01/02/2023"), fim = D("31/01/2024");
    Executa({"insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, CARGA_HORARIA_SEMANAL) "
             "values (14, 'Eva', 1, 1, '01.02.2023', 44)",
             "insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (14, 'Domingo', '07:00', '19:00')",
             "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (1, 5)",
             "insert into FERIADO values (5, 4000, 6, 13, 'Fixo', 'Santo Antônio', '13.06.4000')"});
    for (int m : {10, 14})
        Executa({Falta(m, "14.03.2023"), Falta(m, "15.03.2023"), Falta(m, "07.04.2023"), Falta(m, "13.06.2023"),
                 Falta(m, "07.09.2023"), Falta(m, "17.07.2023"),
                 QStringLiteral("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
                                "DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, "
                                "QT_DIAS_CONVERTIDOS) values (%1, 2023, 7, 1, '01.02.2022', '10.07.2023', "
                                "'24.07.2023', 30, 15, 0)")
                     .arg(m)});
    struct Caso {
        const char* matricula;
        int faltas;
    } const casos[] = {{"10", 2}, {"14", 5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.matricula);
        EXPECT_EQ(dac->CalculaRegDiasFerias(c.matricula, ini, fim, D("01/03/2024")).Qt_Faltas_Periodo, c.faltas);
        EXPECT_EQ(dac->CalculaRegAvosDecimo(c.matricula, ini, fim, false).QtDiasFaltas, c.faltas);
        EXPECT_EQ(dac->ContaFaltasPeriodo(c.matricula, ini, fim), c.faltas);
    }
    // The employee's own holidays only: the city's are not those of another employer.
    Executa({"update PARAMETRO_EMPREGADOR set ID_MUNICIPIO = 7 where ID_EMPREGADOR = 1"});
    EXPECT_EQ(dac->ContaFaltasPeriodo("10", ini, fim), 3);
}

TEST_F(FeriasEAvos, FaltasLicencasESaldo)
{
    const TDateTime ini = D("01/02/2023"), fim = D("31/01/2024"), ferias = D("01/03/2024");
    Executa({
        Faltas(10, 3, 3, 2023),
        Falta(10, "10.03.2023", "S"),       // the paid rest was lost: counted elsewhere
        Falta(10, "11.03.2023", "N", "S"),  // justified
        Falta(10, "01.02.2024"),            // after the period
        Licenca(10, "21", "01.06.2023", "'03.06.2023'"),
        Licenca(10, "21", "30.01.2024", "'10.02.2024'"),   // two of its days inside
        Licenca(10, "16", "01.10.2023", "'05.10.2023'"),
    });
    TRegCalculoFerias r = dac->CalculaRegDiasFerias("10", ini, fim, ferias);
    EXPECT_DOUBLE_EQ(r.Carga_Horaria, 44);
    EXPECT_EQ(r.Qt_Faltas_Periodo, 3);
    EXPECT_EQ(r.Qt_Dias_Licenca_Nao_Remunerada, 5);
    EXPECT_EQ(r.Qt_Dias_Licenca_Remunerada, 5);
    EXPECT_EQ(r.Qt_Dias_Ferias, 24);   // 3 absences and 5 unpaid days
    EXPECT_EQ(r.Saldo_Ferias, 24);

    // Days granted for this accrual period (enjoyed or sold) reduce the balance;
    // those of another period do not.
    Executa({Ferias(10, 2024, 3, 1, "01.02.2023", 24, 20, 10), Ferias(10, 2024, 4, 2, "01.02.2023", 24, 10, 0),
             Ferias(10, 2025, 3, 1, "01.02.2024", 30, 30, 0)});
    EXPECT_EQ(dac->RecuperaSaldoFerias("10", ini), 30);
    r = dac->CalculaRegDiasFerias("10", ini, fim, ferias);
    EXPECT_EQ(r.Saldo_Ferias, -6);

    // An unpaid leave saved without an end is still running: from 20/01/2024 it
    // takes the period's last days too, and 18 days are due.
    Executa({Licenca(10, "21", "20.01.2024", "null")});
    EXPECT_EQ(dac->CalculaRegDiasFerias("10", ini, fim, ferias).Qt_Dias_Ferias, 18);

    // 31 days of paid leave take the whole vacation.
    Executa({Licenca(10, "16", "01.11.2023", "'26.11.2023'")});
    EXPECT_EQ(dac->CalculaRegDiasFerias("10", ini, fim, ferias).Qt_Dias_Ferias, 0);
}

TEST_F(FeriasEAvos, TrabalhoParcialAntesEDepoisDaReforma)
{
    Executa({Faltas(11, 10, 3, 2016)});
    const TDateTime ini = D("01/02/2016"), fim = D("31/01/2017");
    TRegCalculoFerias r = dac->CalculaRegDiasFerias("11", ini, fim, D("10/11/2017"));
    EXPECT_EQ(r.Qt_Dias_Legais_Ferias, 14);
    EXPECT_EQ(r.Qt_Faltas_Periodo, 10);
    EXPECT_EQ(r.Qt_Dias_Ferias, 7);   // 14 halved
    r = dac->CalculaRegDiasFerias("11", ini, fim, D("11/11/2017"));
    EXPECT_EQ(r.Qt_Faltas_Periodo, 0);
    EXPECT_EQ(r.Qt_Dias_Ferias, 14);
}

TEST_F(FeriasEAvos, CargaHorariaDoPeriodo)
{
    const TDateTime ini = D("01/02/2023"), fim = D("31/01/2024"), ferias = D("01/03/2024");
    struct Caso {
        const char* matricula;
        double horas;
        int legais;
    } casos[] = {
        {"12", 44, 30},   // the standard hours asked for in the settings
        {"13", 44, 30},   // hours never filled in
        {"11", 20, 14},
        {"99", 44, 30},
    };
    for (const Caso& c : casos) {
        const TRegCalculoFerias r = dac->CalculaRegDiasFerias(c.matricula, ini, fim, ferias);
        EXPECT_DOUBLE_EQ(r.Carga_Horaria, c.horas) << c.matricula;
        EXPECT_EQ(r.Qt_Dias_Legais_Ferias, c.legais) << c.matricula;
    }
}

TEST_F(FeriasEAvos, ProximoPeriodoAquisitivo)
{
    EXPECT_EQ(DateToStr(dac->RecuperaProximoPeriodoAquisitivo("10", "Default")), "01/02/2023");   // the admission
    EXPECT_EQ(dac->RecuperaProximoPeriodoAquisitivo("13", "Default"), 0);
    EXPECT_EQ(dac->RecuperaProximoPeriodoAquisitivo("abc", "Default"), 0);

    // 20 of 30 days granted, 10 of them sold: the period still has days.
    Executa({Ferias(10, 2024, 3, 1, "01.02.2023", 30, 20, 10), Ferias(10, 2023, 3, 1, "01.02.2022", 30, 30, 0)});
    EXPECT_EQ(DateToStr(dac->RecuperaProximoPeriodoAquisitivo("10", "Default")), "01/02/2023");
    // Every day granted: the next period.
    Executa({Ferias(10, 2024, 8, 2, "01.02.2023", 30, 10, 0)});
    EXPECT_EQ(DateToStr(dac->RecuperaProximoPeriodoAquisitivo("10", "Update")), "01/02/2024");
}

// ---------------------------------------------------------------- proportional vacation

// Eight absences of May 2023: 01/05 is Labour Day, a paid rest, so 09/05 makes the
// eighth.
TEST_F(FeriasEAvos, FeriasProporcionais)
{
    Executa({Faltas(10, 8, 5, 2023), Falta(10, "09.05.2023"), Falta(10, "10.05.2023", "S")});
    const TDateTime ini = D("01/02/2023"), fim = D("31/01/2024");
    EXPECT_DOUBLE_EQ(dac->CalculaFatorFeriasProporcionais("10", ini, fim, "Update"), 0.8);
    EXPECT_DOUBLE_EQ(dac->CalculaDiasFeriasProporcionais("10", 6, ini, fim, "Default"), 12);
    EXPECT_DOUBLE_EQ(dac->CalculaFatorFeriasProporcionais("10", ini, D("04/05/2023"), "Default"), 1);
    EXPECT_DOUBLE_EQ(dac->CalculaFatorFeriasProporcionais2("10", ini, fim, 20), 7.0 / 18);
    EXPECT_DOUBLE_EQ(dac->CalculaDiasFeriasProporcionais2("10", 12, ini, fim, 20), 7);
    EXPECT_DOUBLE_EQ(dac->CalculaDiasFeriasProporcionais2("10", 6, ini, D("04/05/2023"), 24), 9);
}

// ---------------------------------------------------------------- avos

TEST_F(FeriasEAvos, AvosDoDecimoComSuspensaoEAfastamentos)
{
    Executa({
        Faltas(11, 2, 2, 2020),
        Falta(11, "07.02.2020", "S"),
        "insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO, DT_FIM) "
        "values (11, 1, '01.05.2020', 20, '20.05.2020')",
        Doenca(11, "10.08.2020", "30.08.2020"),
        Licenca(11, "01", "01.10.2020", "'05.10.2020'"),
        Licenca(11, "21", "01.11.2020", "'10.11.2020'"),
        "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM) "
        "values (11, '20.12.2019', 120, '03.01.2020')",
    });
    const TDateTime ini = D("01/01/2020"), fim = D("31/12/2020");
    TRegAvosDecimo r = dac->CalculaRegAvosDecimo("11", ini, fim, true);
    EXPECT_EQ(r.QtDiasTrabalhados, 366);
    EXPECT_EQ(r.QtDiasFaltas, 22);   // two absences and twenty suspension days
    EXPECT_EQ(r.QtDiasAuxilioDoenca, 21);
    EXPECT_EQ(r.QtDiasAuxilioAcidentario, 5);
    EXPECT_EQ(r.QtDiasLicencaNaoRemunerada, 10);
    EXPECT_EQ(r.QtDiasLicencaMaternidade, 3);
    EXPECT_EQ(r.QtDiasSuspensao, 0);
    EXPECT_EQ(r.QtAvos, 10);   // August (10 days) and May (11 days) earn none

    r = dac->CalculaRegAvosDecimo("11", ini, fim, false);
    EXPECT_EQ(r.QtDiasFaltas, 2);
    EXPECT_EQ(r.QtAvos, 11);
    EXPECT_EQ(dac->CalculaAvosDecimo("11", ini, fim), 11);
}

TEST_F(FeriasEAvos, AvosDoDecimoPelaAdmissao)
{
    Executa({Falta(10, "20.03.2021"), Falta(10, "21.03.2021")});
    struct Caso {
        const char* matricula;
        const char* admissao;
        int avos;
    } casos[] = {
        {"11", "17/03/2021", 10},   // March has 15 days
        {"11", "18/03/2021", 9},
        {"10", "16/03/2021", 9},    // 16 days less 2 absences
        {"11", "16/03/2021", 10},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dac->CalculaAvosDecimo(c.matricula, D(c.admissao), D("31/12/2021")), c.avos)
            << c.matricula << " " << c.admissao;
}

TEST_F(FeriasEAvos, AvosDeFerias)
{
    const TDateTime ini = D("15/03/2023"), fim = D("14/03/2024");
    EXPECT_EQ(dac->CalculaAvosFerias("11", ini, fim), 12);
    // Absences do not reduce vacation avos; unpaid leave does, per month of the period.
    Executa({Faltas(11, 20, 4, 2023), Licenca(11, "21", "15.05.2023", "'31.05.2023'")});
    EXPECT_EQ(dac->CalculaAvosFerias("11", ini, fim), 11);
    Executa({Licenca(11, "16", "01.07.2023", "'31.07.2023'")});
    EXPECT_EQ(dac->CalculaAvosFerias("11", ini, fim), 0);   // 31 days of paid leave
    Executa({"delete from LICENCA where TIPO = '16'", Doenca(11, "01.08.2023", "28.01.2024")});
    EXPECT_EQ(dac->CalculaAvosFerias("11", ini, fim), 0);   // 181 days of sickness
    EXPECT_EQ(dac->CalculaAvosFerias("10 or 1=1", ini, fim), 12);
}

TEST_F(FeriasEAvos, AvisoIndenizado)
{
    const TRegAvisoIndenizado r = dac->CalculaRegAvisoIndenizado("10", D("01/06/2024"), D("06/07/2024"), 3000);
    EXPECT_EQ(r.AvosFerias, 1);
    EXPECT_EQ(r.AvosDecimo, 1);
    EXPECT_DOUBLE_EQ(r.Vr_Ferias, 250.00);
    EXPECT_DOUBLE_EQ(r.Vr_Ad_Ferias, 83.33);
    EXPECT_DOUBLE_EQ(r.Vr_Decimo, 250.00);
    const TRegAvisoIndenizado curto = dac->CalculaRegAvisoIndenizado("10", D("01/06/2024"), D("10/06/2024"), 3000);
    EXPECT_EQ(curto.AvosFerias, 0);
    EXPECT_EQ(curto.Vr_Ferias, 0);
    EXPECT_EQ(curto.Vr_Decimo, 0);
}

} // namespace
