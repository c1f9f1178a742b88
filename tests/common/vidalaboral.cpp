/*
 * Builds the payroll household in a new database and offers the SQL and helpers with which tests
 * extend it. VidaLaboral::SetUp prepares the folders and the database, imports the shipped rate
 * tables, opens the data access object and then inserts the employer, the holidays and both
 * employees. Row builders such as HoraExtraDiurna and EmpregadoDesde2024 only return SQL text;
 * nothing is stored until Executa runs it. VidaLaboralJanelas adds the preferences the windows
 * use, and clears the fixed date and pending deletions at the end.
 */
#include "vidalaboral.h"
#include "banconovo.h"
#include "testutil.h"
#include "core/base/datahora.h"
#include "core/base/global.h"
#include "core/esquema/importacaosilenciosa.h"
#include <QCoreApplication>
#include <QDate>
#include <QFile>

namespace {

// One overtime row of employee 7 by day at 50 %.
QString HoraExtra(const char* data, double horas, double valor, double reflexo)
{
    return HoraExtraDiurna(7, data, horas, valor, reflexo);
}

} // namespace

// ANO and MES are taken from the parsed date, so they agree with DATA: "12.03.2024" gives 2024 and
// 3. The text must have two-digit day and month, because a date that does not parse would still go
// into DATA as typed, with a year and month of 0 beside it.
QString HoraExtraDiurna(int matricula, const char* data, double horas, double valor, double reflexo)
{
    const QDate d = QDate::fromString(QString::fromLatin1(data), "dd.MM.yyyy");
    return QString("insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, ANO, MES, PC_ADICIONAL, PC_NOTURNO, "
                   "QT_HORAS, VR_HORAS, VR_REFLEXO_DSR, OJ394) values (%1, '%2', 'D', %3, %4, 50, 0, %5, %6, %7, '0')")
        .arg(matricula)
        .arg(QString::fromLatin1(data))
        .arg(d.year())
        .arg(d.month())
        .arg(horas)
        .arg(valor)
        .arg(reflexo);
}

// The assertions here return from this function alone, not from its caller. A caller that goes on
// to use the tables has to check HasFatalFailure first, as SetUp does.
void ImportaTabelasDoPrograma()
{
    // An older pending message would otherwise be taken for one left by this import in the last
    // assertion.
    MensagemPendente.clear();
    for (const char* nome : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt"}) {
        // QFile::copy refuses to overwrite, so a file already in the Workspace must go first. The
        // result of remove is ignored because the file may not be there.
        QFile::remove(PastaWorkspace + nome);
        ASSERT_TRUE(QFile::copy(PastaFontes() + "resources/tabelas/" + nome, PastaWorkspace + nome)) << nome;
    }
    ImportaArquivosTabelasSilencioso();
    ASSERT_EQ(MensagemPendente, "");
}

// Returns two statements, or three with an alimony order, and leaves running them to the caller.
// The salary goes both into the employee row and into ALTERACAO_SALARIAL, dated on the admission
// day, so the two agree.
QStringList EmpregadoDesde2024(int matricula, const char* nome, int salario, int dependentes,
                               const char* pensaoFerias)
{
    QStringList sqls = {
        QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
                       "SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO, DEPENDENTES_IR) values (%1, '%2', 1, 1, "
                       "'01.01.2024', '01.01.2024', %3, 44, 'A', %4)")
            .arg(matricula)
            .arg(QLatin1String(nome))
            .arg(salario)
            .arg(dependentes),
        QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '01.01.2024', 2024, 1, %2)")
            .arg(matricula)
            .arg(salario),
    };
    // Null and "N" differ: null leaves the order out, while "N" still registers it for salary and
    // 13th and only sets IC_FERIAS to 'N'.
    if (pensaoFerias)
        sqls << QStringLiteral("insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, "
                               "PERCENTUAL, INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, "
                               "IC_DECIMO, IC_FERIAS) values (%1, 1, 'Lucas', '12345678909', 20, 'RL', 0, 2025, 1, "
                               "'Registrada', '01.01.2025', 'S', 'S', '%2')")
                    .arg(matricula)
                    .arg(QLatin1String(pensaoFerias));
    return sqls;
}

void VidaLaboral::SetUp()
{
    InicializaPastas();
    PreparaBancoNovo();
    ImportaTabelasDoPrograma();
    // A failed import returns here normally, so without this check the fixture would go on to
    // insert rows over missing tables.
    if (HasFatalFailure()) return;

    dac = std::make_unique<TfDAC>();
    // The vacation figures depend on one another. The base of 2024 is the salary of 1518 plus its
    // third, 506. Four of the thirty days fall in February, and 2024 x 4 / 30 gives the 269.87
    // stored for that month. The employee's 159.39 is 1518 x 7.5 % (113.85) plus 506 x 9 %
    // (45.54). Changing the salary or the dates means working these out again.
    Executa({
        "insert into EMPREGADOR (ID_EMPREGADOR, NOME, CIDADE, ESTADO) values (1, 'Helena', 'São Paulo', 'SP')",
        "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (1, 25)",
        // Movable holidays the user registers: Good Friday, and Corpus Christi in the city.
        "insert into FERIADO values (0, 2024, 3, 29, 'Móvel', 'Paixão de Cristo', '29.03.2024')",
        "insert into FERIADO values (0, 2025, 4, 18, 'Móvel', 'Paixão de Cristo', '18.04.2025')",
        "insert into FERIADO values (25, 2025, 6, 19, 'Móvel', 'Corpus Christi', '19.06.2025')",

        // Employee 7.
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
        "DT_DEMISSAO, CARGA_HORARIA_SEMANAL, SITUACAO) "
        "values (7, 'Rosa', 1, 1, '15.03.2023', '15.03.2023', '20.06.2025', 44, 'A')",
        "insert into ALTERACAO_SALARIAL values (7, '15.03.2023', 2023, 3, 1320)",
        "insert into ALTERACAO_SALARIAL values (7, '01.01.2024', 2024, 1, 1412)",
        "insert into ALTERACAO_SALARIAL values (7, '01.01.2025', 2025, 1, 1518)",
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, DT_NASCIMENTO, IC_IR, IC_SF, "
        "DT_LIMITE_IR, DT_LIMITE_SF) values (7, 1, 'Filho', 'Davi', '10.05.2018', 'S', 'S', "
        "'09.05.2039', '09.05.2032')",
        "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, "
        "MES_FIM) values (7, '08.07.2024', '17.07.2024', 2024, 7, 2024, 7)",
        HoraExtra("12.03.2024", 10, 96.30, 23.11),
        HoraExtra("14.08.2024", 6, 57.78, 9.37),
        HoraExtra("13.11.2024", 8, 77.04, 15.41),
        HoraExtra("11.02.2025", 4, 41.40, 9.86),
        HoraExtra("13.05.2025", 6, 62.10, 11.94),
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_PERIODO_AQUISITIVO, "
        "DT_FIM_PERIODO_AQUISITIVO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, "
        "QT_DIAS_CONVERTIDOS, VR_BASE_INSS, ANO_SEGUINTE, MES_SEGUINTE, QT_DIAS_CONCEDIDOS_MES_SEGUINTE, "
        "VR_BASE_INSS_MES_SEGUINTE, VR_INSS_EMPREGADO, VR_INSS_EMPREGADOR, IC_PROCESSAMENTO) "
        "values (7, 2025, 1, 1, '15.03.2023', '14.03.2024', '06.01.2025', '04.02.2025', 30, 30, 0, 2024, "
        "2025, 2, 4, 269.87, 159.39, 161.92, 1)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2025, 1, 1, 1, '1.002', 1518)",
        "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, VR_RUBRICA) "
        "values (7, 2025, 1, 1, 2, '1.003', 506)",

        // Employee 8.
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
        "CARGA_HORARIA_SEMANAL, SITUACAO) values (8, 'Joana', 1, 1, '01.02.2015', '01.02.2015', 44, 'A')",
        "insert into ALTERACAO_SALARIAL values (8, '01.02.2015', 2015, 2, 3000)",
    });
}

// Needs dac, so it can run only after SetUp has created it. The statements run in list order and
// are committed together at the end.
void VidaLaboral::Executa(const QStringList& sqls)
{
    dac->StartUpdateTransaction();
    for (const QString& s : sqls) dac->ComandoExecute(s, "Update");
    dac->CommitUpdateTransaction();
}

void VidaLaboral::CadastraTabelasAntesDe2020()
{
    // One INSS table per start date: the tops of the first two brackets, the ceiling that closes
    // the third, and the employer's rate. 2015 appears twice with the same brackets because only
    // the employer's rate changes in October, from 12 to 8.
    struct Tabela {
        const char* data;
        int ano, mes;
        double faixa1, faixa2, teto, empregador;
    } const tabelas[] = {
        {"01.01.2014", 2014, 1, 1317.07, 2195.12, 4390.24, 12}, {"01.01.2015", 2015, 1, 1399.12, 2331.88, 4663.75, 12},
        {"01.10.2015", 2015, 10, 1399.12, 2331.88, 4663.75, 8}, {"01.01.2016", 2016, 1, 1556.94, 2594.92, 5189.82, 8},
        {"01.01.2017", 2017, 1, 1659.38, 2765.66, 5531.31, 8},  {"01.01.2018", 2018, 1, 1693.72, 2822.90, 5645.80, 8},
        {"01.01.2019", 2019, 1, 1751.81, 2919.72, 5839.45, 8},
    };
    QStringList sqls;
    for (const Tabela& t : tabelas) {
        // Each bracket opens one cent above the top of the one before, so no amount in cents falls
        // between two. For 2014 that gives 0 to 1317.07 at 8 %, 1317.08 to 2195.12 at 9 % and
        // 2195.13 to 4390.24 at 11 %.
        const double faixas[][3] = {{0, t.faixa1, 8}, {t.faixa1 + 0.01, t.faixa2, 9}, {t.faixa2 + 0.01, t.teto, 11}};
        for (int i = 0; i < 3; ++i)
            sqls << QStringLiteral("insert into INSS_FAIXAS values ('%1', %2, %3, %4, %5, %6, %7, %8)")
                        .arg(QString::fromLatin1(t.data))
                        .arg(i + 1)
                        .arg(t.ano)
                        .arg(t.mes)
                        .arg(faixas[i][0], 0, 'f', 2)
                        .arg(faixas[i][1], 0, 'f', 2)
                        .arg(faixas[i][2])
                        .arg(t.empregador);
    }
    // 179,71 a dependant.
    const double ir[][3] = {{0, 0, 0}, {1787.78, 7.5, 134.08}, {2679.30, 15, 335.03}, {3572.44, 22.5, 602.96},
                            {4463.82, 27.5, 826.15}};
    // The columns are the bracket's start, its rate and the amount to deduct; the next start
    // serves as the upper limit. Each deduction keeps the tax continuous where the rate steps up:
    // 134.08 + 2679.30 x (15 - 7.5) % = 335.03. A changed start or rate therefore changes the
    // deductions from there on.
    for (int i = 0; i < 5; ++i)
        sqls << QStringLiteral("insert into IR_FAIXAS (DATA, FAIXA, ANO, MES, VR_INICIAL, PERCENTUAL, VR_DEDUCAO, "
                               "VR_DEPENDENTE) values ('01.01.2014', %1, 2014, 1, %2, %3, %4, 179.71)")
                    .arg(i + 1)
                    .arg(ir[i][0], 0, 'f', 2)
                    .arg(ir[i][1])
                    .arg(ir[i][2], 0, 'f', 2);
    Executa(sqls);
}

// The year and month choose the reference month and are passed on as text. "SP" is the state of
// the fixture's employer.
TRegINSS VidaLaboral::INSS(double base, const char* ano, const char* mes)
{
    return dac->CalculaContribuicaoINSSEmpregado(base, ano, mes, false, true, "SP", "Default");
}

void VidaLaboralJanelas::SetUp()
{
    VidaLaboral::SetUp();
    // A fatal failure in the base SetUp only ends that call, so it has to be checked again before
    // going on.
    if (HasFatalFailure()) return;
    DefineUxPreferences();
    DefineRzPreferences();
}

void VidaLaboralJanelas::TearDown()
{
    DefineDataAtual(0);
    // Carries out the deleteLater calls still waiting, for objects of the whole application.
    // TearDown runs before the fixture's members are destroyed, so windows deleted here still find
    // dac alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
