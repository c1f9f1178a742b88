/*
 * Runs the importer over small export files and checks three results: the rows left in the tables,
 * the lines logged and the error text. A test writes its sections with GravaExportacao, runs them
 * with Importa, then reads the log through Passos and the tables through Sel. The SQL helpers C, T
 * and D turn amounts, texts and dates into fixed text, so that a whole row compares as one string.
 * The cases cover plain copying, open leaves, number formats, repeated keys, derived days,
 * rollback and the choice of employees. They all rely on employees 7 and 8, which SetUp stores
 * before the import.
 */
#include "banconovo.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "examebanco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/secoescopia.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <gtest/gtest.h>

// Sections of the older product's export copied field by field into their tables:
// working time, notice, simplified guide, dependants, leaves and acquisition periods.

namespace {

// Fixture that gives each test a newly prepared database, its own importer and its own log. The
// rows a test stores beforehand and the files it writes both refer to the employees made in SetUp.
class SecoesCopiaBanco : public ::testing::Test {
protected:
    // The order matters: folders and database are prepared before the TfDAC is made, the importer
    // needs that TfDAC, and the parent rows go in from function and employer down to employee.
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        // Calls recorded by an earlier test would otherwise be counted in the "mensagem" check of
        // this one.
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        dac = std::make_unique<TfDAC>();
        // The first callback empties the log and the second appends a line. A test that imports
        // twice therefore reads the lines of its latest run only.
        imp = std::make_unique<TImportacaoLarivesco>(dac.get(), LogImportacao{[this] { log.clear(); },
                                                                              [this](const QString& l) { log << l; }});
        // Must be the same name that GravaExportacao writes, or the importer would look for
        // another file.
        imp->Arquivo = "larivesco.txt";
        // The prepared database may already hold function 1, so it is added only when missing.
        // Both employees refer to it.
        if (Valor("select count(*) from FUNCAO where ID_FUNCAO = 1") == "0")
            SQL("insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (1, 'Empregado doméstico')");
        SQL("insert into EMPREGADOR (ID_EMPREGADOR, NOME, IC_IMPORTACAO) values (1, 'Um', 'S')");
        // The dependant counts 2 and 1 are set on purpose: a later test imports dependants and
        // expects these two numbers unchanged.
        SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME, DEPENDENTES_IR, DEPENDENTES_SF, "
            "IC_IMPORTACAO) values (7, 1, 1, 'Rosa', 2, 1, 'S')");
        // A second registered employee, needed to tell the employee filter from the check for
        // unregistered numbers. No test registers 99.
        SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME, IC_IMPORTACAO) "
            "values (8, 1, 1, 'Joana', 'S')");
    }
    // Uses a temporary TfDAC that lives until the end of the statement, apart from the one the
    // importer holds.
    static void SQL(const QString& sql) { Executa(*std::make_unique<TfDAC>(), sql); }
    // Wraps the given lines as a complete export: version line first, closing marker last, CRLF
    // between them, in UTF-8 because section rows carry accents.
    static void GravaExportacao(const QStringList& linhas)
    {
        GravaArquivo("larivesco.txt", ("VERSAO=7\r\n" + linhas.join("\r\n") + "\r\n[FIM_EXPORTACAO_LARIVESCO]\r\n").toUtf8());
    }
    // Turns the outcome into text: empty when the run ends normally, else the message of the
    // Exception. An exception of another type is not caught here and fails the test by itself.
    QString Importa()
    {
        try {
            imp->Executa();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    // Leaves out the first two lines of the log, which come before the sections, so that tests
    // compare just the section steps and the closing line. With fewer than three lines logged the
    // result is empty.
    QStringList Passos() const { return log.mid(2); }
    // Gives one string per row, its columns joined by "|". As in SQL(), the query runs on a TfDAC
    // of its own.
    static QStringList Sel(const QString& sql) { return Linhas(*std::make_unique<TfDAC>(), sql); }

    // Declared before imp, which holds a raw pointer to it. Members are destroyed in reverse
    // order, so the importer goes first and never outlives its TfDAC.
    std::unique_ptr<TfDAC> dac;
    std::unique_ptr<TImportacaoLarivesco> imp;
    QStringList log;
};

// An amount column to the cent, as the checks read it.
QString C(const char* coluna)
{
    // The inner cast fixes two decimals and the outer one makes text, so 50 reads "50.00" and 6,42
    // reads "6.42" whatever numeric type the column has.
    return QStringLiteral("cast(cast(%1 as numeric(15,2)) as varchar(20))").arg(coluna);
}
// A text column: "nulo" when null, else between brackets with its padding dropped.
QString T(const char* coluna)
{
    // The brackets keep an empty text, "[]", apart from null, "nulo". As trim works on both ends,
    // leading blanks do not show in these checks either.
    return QStringLiteral("iif(%1 is null, 'nulo', '[' || trim(%1) || ']')").arg(coluna);
}
// A date column, "nulo" when null.
QString D(const char* coluna) { return QStringLiteral("coalesce(%1, 'nulo')").arg(coluna); }

TEST_F(SecoesCopiaBanco, SecoesDeJornadaGravamSuasColunas)
{
    // A JORNADA row holds the times of the day in one field, split by semicolons. The blanks
    // around " 08:00 " and the Saturday with two times instead of four are there to test that
    // splitting.
    GravaExportacao({
        "[HORA_EXTRA]", "7|05/03/2024|D|N|Terça|2024|3|5|1|25|6,42|50|0|2|0|19,26|4,62|1",
        "[JORNADA]", "7|Segunda| 08:00 ; 12:00;13:00;17:00", "7|Sábado|08:00;12:00",
        "[ADICIONAL_NOTURNO]", "7|2024|3|5|1|25|6,42|20|10|10|12,84|2,57|1",
        "[PONTO]",
        "7|04/03/2024|Segunda|Normal|2024|3|4|08:00|12:00|13:00|17:00|08:05|12:00|13:00|18:00|4|4|3,92|5|-0,08|1|1|0|"
        "0|0|50|100|20|Pendente",
        "[BANCO_HORAS]", "7|04/03/2024|Segunda|Normal|0|1|1|0|0|0|50|100|20||Compensado|01/03/2024",
    });
    EXPECT_EQ(Importa(), "");
    // Sections are logged in the order of the file, each with its own count: two rows for JORNADA,
    // one for the others.
    EXPECT_EQ(Passos(),
              QStringList({"Importando HORA EXTRA...", "=> Registros importados: 1", "Importando JORNADA...",
                           "=> Registros importados: 2", "Importando ADICIONAL NOTURNO...",
                           "=> Registros importados: 1", "Importando PONTO...", "=> Registros importados: 1",
                           "Importando BANCO HORAS...", "=> Registros importados: 1", "Importação concluída!"}));

    // The sample figures agree with each other: 2 hours at 6,42 plus 50% make 19,26, and 19,26
    // over 25 working days times 6 Sundays and holidays is 4,62. The decimal comma of the file
    // must be stored as a number, hence 6.42 here.
    EXPECT_EQ(Sel("select MATRICULA, DATA, " + T("PERIODO") + ", " + T("IC_FERIADO") + ", " + T("DIA_SEMANA") +
                  ", ANO, MES, QT_DOMINGOS_MES, QT_FERIADOS_MES, QT_DIAS_UTEIS_MES, " + C("SALARIO_HORA") + ", " +
                  C("PC_ADICIONAL") + ", " + C("PC_NOTURNO") + ", " + C("QT_HORAS") + ", " + C("QT_HORAS_NOTURNAS") +
                  ", " + C("VR_HORAS") + ", " + C("VR_REFLEXO_DSR") + ", " + T("OJ394") + " from HORA_EXTRA"),
              QStringList{"7|05/03/2024|[D]|[N]|[Terça]|2024|3|5|1|25|6.42|50.00|0.00|2.00|0.00|19.26|4.62|[1]"});
    // Missing parts of the day's times are empty texts, not nulls.
    EXPECT_EQ(Sel("select " + T("DIA_SEMANA") + ", " + T("ENT_1") + ", " + T("SAI_1") + ", " + T("ENT_2") + ", " +
                  T("SAI_2") + " from JORNADA where MATRICULA = 7 order by DIA_SEMANA desc"),
              QStringList({"[Segunda]|[08:00]|[12:00]|[13:00]|[17:00]", "[Sábado]|[08:00]|[12:00]|[]|[]"}));
    // Here 10 hours at 20% of 6,42 give the 12,84 of the row. The last field, "1", goes to OJ394
    // as text, not as an amount.
    EXPECT_EQ(Sel("select ANO, MES, QT_DOMINGOS_MES, QT_FERIADOS_MES, QT_DIAS_UTEIS_MES, " + C("SALARIO_HORA") + ", " +
                  C("PC_NOTURNO") + ", " + C("QT_HORAS") + ", " + C("QT_HORAS_NOTURNAS") + ", " + C("VR_ADICIONAL") +
                  ", " + C("VR_REFLEXO_DSR") + ", " + T("OJ394") + " from ADICIONAL_NOTURNO where MATRICULA = 7"),
              QStringList{"2024|3|5|1|25|6.42|20.00|10.00|10.00|12.84|2.57|[1]"});
    // The first period runs from 08:05 to 12:00, which is 3,92 hours against 4 planned, so its
    // balance is -0,08. The second, 13:00 to 18:00, is 5 against 4, so 1,00. A balance may thus be
    // negative, while negative overtime hours in HORA_EXTRA are refused.
    EXPECT_EQ(Sel("select DATA, " + T("DIA_SEMANA") + ", " + T("OCORRENCIA") + ", ANO, MES, DIA, " + T("ENT_NOR_1") +
                  ", " + T("SAI_NOR_1") + ", " + T("ENT_NOR_2") + ", " + T("SAI_NOR_2") + ", " + T("ENT_REG_1") + ", " +
                  T("SAI_REG_1") + ", " + T("ENT_REG_2") + ", " + T("SAI_REG_2") + ", " + C("HO_PREVISTAS_1") + ", " +
                  C("HO_PREVISTAS_2") + ", " + C("HO_REALIZADAS_1") + ", " + C("HO_REALIZADAS_2") + ", " +
                  C("SALDO_HORAS_1") + ", " + C("SALDO_HORAS_2") + ", " + C("HE_DIURNAS") + ", " + C("HE_NOTURNAS") +
                  ", " + C("HE_DIURNAS_DOBRADAS") + ", " + C("HE_NOTURNAS_DOBRADAS") + ", " + C("PC_HO_NORMAL") + ", " +
                  C("PC_HO_DOBRADA") + ", " + C("PC_HO_NOTURNA") + ", " + T("SITUACAO") + " from PONTO"),
              QStringList{"04/03/2024|[Segunda]|[Normal]|2024|3|4|[08:00]|[12:00]|[13:00]|[17:00]|[08:05]|[12:00]|"
                          "[13:00]|[18:00]|4.00|4.00|3.92|5.00|-0.08|1.00|1.00|0.00|0.00|0.00|50.00|100.00|20.00|"
                          "[Pendente]"});
    // An empty due date is null; the state is kept.
    EXPECT_EQ(Sel("select DATA, " + T("DIA_SEMANA") + ", " + T("OCORRENCIA") + ", " + C("SALDO_HORAS_1") + ", " +
                  C("SALDO_HORAS_2") + ", " + C("HE_DIURNAS") + ", " + C("HE_NOTURNAS") + ", " +
                  C("HE_DIURNAS_DOBRADAS") + ", " + C("HE_NOTURNAS_DOBRADAS") + ", " + C("PC_HO_NORMAL") + ", " +
                  C("PC_HO_DOBRADA") + ", " + C("PC_HO_NOTURNA") + ", " + D("DT_VENCIMENTO") + ", " + T("SITUACAO") +
                  ", DT_REFERENCIA from BANCO_HORAS"),
              QStringList{"04/03/2024|[Segunda]|[Normal]|0.00|1.00|1.00|0.00|0.00|0.00|50.00|100.00|20.00|nulo|"
                          "[Compensado]|01/03/2024"});
    // The importer reports through its log and its exceptions; a run that succeeds must not raise
    // a message as well.
    EXPECT_EQ(SeamTeste().Contagem("mensagem"), 0);
}

TEST_F(SecoesCopiaBanco, AvisoGuiaDependenteLicencaEPeriodoGravamSuasColunas)
{
    // The two SIMPLES rows share employee, year and month and differ in field 4, the reference.
    // The PERIODO_AQUISITIVO row stops after its date, leaving out the reason.
    GravaExportacao({
        "[AVISO_PREVIO]",
        "7|Empregador|Trabalhado|Dispensa sem justa causa|01/11/2024|30|30/11/2024|30|12|10/12/2024|2|10/12/2024|"
        "São Paulo, 01 de novembro de 2024",
        "[SIMPLES]", "7|2024|3|1|1518,00|1518,00|1518,00|0|113,85|121,44|12,14|121,44|48,58|0|15/04/2024|15/04/2024|"
                     "07/04/2024|15/04/2024|0",
        "7|2024|3|2|759,00|759,00|759,00|0|56,93|60,72|6,07|60,72|24,29|0|20/12/2024|20/12/2024|20/12/2024|20/12/2024|0",
        "[DEPENDENTE]", "7|1|Filho(a)|Ana D'Ávila \"Aninha\"|10/10/2015|12345678909|S|N|21|14|10/10/2036|10/10/2029",
        "[LICENCA]", "7|21|01/04/2024|30/04/2024|2024|4|2024|4|",
        "[PERIODO_AQUISITIVO]", "7|01/07/2023",
    });
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Passos(),
              QStringList({"Importando AVISO PRÉVIO...", "=> Registros importados: 1", "Importando SIMPLES...",
                           "=> Registros importados: 2", "Importando DEPENDENTE...", "=> Registros importados: 1",
                           "Importando LICENÇA...", "=> Registros importados: 1", "Importando PERÍODO AQUISITIVO...",
                           "=> Registros importados: 1", "Importação concluída!"}));
    // QT_DIAS_INDENIZADOS has no field in the row. It is derived as the days of notice less the
    // days served: 30 - 12 = 18.
    EXPECT_EQ(Sel("select " + T("INICIATIVA") + ", " + T("TIPO") + ", " + T("MOTIVO") + ", DT_INICIO, QT_DIAS_AVISO, "
                  "DT_FIM, QT_DIAS_CORRIDOS, QT_DIAS_CUMPRIDOS, QT_DIAS_INDENIZADOS, DT_FIM_AJUSTADA, TEMPO_SERVICO, "
                  "DT_PAGAMENTO, " + T("LOCAL_DATA") + " from AVISO_PREVIO where MATRICULA = 7"),
              QStringList{"[Empregador]|[Trabalhado]|[Dispensa sem justa causa]|01/11/2024|30|30/11/2024|30|12|18|"
                          "10/12/2024|2|10/12/2024|[São Paulo, 01 de novembro de 2024]"});
    // Rows differing only in the kind of reference are separate rows.
    EXPECT_EQ(Sel("select ANO, MES, ID_REFERENCIA, " + C("VR_BASE_INSS") + ", " + C("VR_BASE_SAT") + ", " +
                  C("VR_BASE_FGTS") + ", " + C("VR_BASE_IRRF") + ", " + C("VR_INSS_EMPREGADO") + ", " +
                  C("VR_INSS_EMPREGADOR") + ", " + C("VR_SAT") + ", " + C("VR_FGTS") + ", " + C("VR_IC_FGTS") + ", " +
                  C("VR_IRRF") + ", DT_VENCIMENTO_INSS, DT_VENCIMENTO_SAT, DT_VENCIMENTO_FGTS, DT_VENCIMENTO_IRRF, " +
                  C("VR_SALARIO_FAMILIA") + " from SIMPLES where MATRICULA = 7 order by ID_REFERENCIA"),
              QStringList({"2024|3|1|1518.00|1518.00|1518.00|0.00|113.85|121.44|12.14|121.44|48.58|0.00|15/04/2024|"
                           "15/04/2024|07/04/2024|15/04/2024|0.00",
                           "2024|3|2|759.00|759.00|759.00|0.00|56.93|60.72|6.07|60.72|24.29|0.00|20/12/2024|"
                           "20/12/2024|20/12/2024|20/12/2024|0.00"}));
    // Texts arrive as they are, quotes included.
    EXPECT_EQ(Sel("select ID_DEPENDENTE, " + T("TIPO") + ", " + T("NOME") + ", DT_NASCIMENTO, " + T("CPF") + ", " +
                  T("IC_IR") + ", " + T("IC_SF") + ", IDADE_LIMITE_IR, IDADE_LIMITE_SF, DT_LIMITE_IR, DT_LIMITE_SF "
                  "from DEPENDENTE where MATRICULA = 7"),
              QStringList{"1|[Filho(a)]|[Ana D'Ávila \"Aninha\"]|10/10/2015|[12345678909]|[S]|[N]|21|14|10/10/2036|"
                          "10/10/2029"});
    // An empty observation is an empty text, which the column (not null) takes.
    EXPECT_EQ(Sel("select " + T("TIPO") + ", DT_INICIO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, MES_FIM, " +
                  T("OBSERVACAO") + " from LICENCA where MATRICULA = 7"),
              QStringList{"[21]|01/04/2024|30/04/2024|2024|4|2024|4|[]"});
    // The reason missing from the end of the row is stored as an empty text; a row that is short
    // by this field is not an error.
    EXPECT_EQ(Sel("select DT_INICIO, " + T("MOTIVO") + " from PERIODO_AQUISITIVO where MATRICULA = 7"),
              QStringList{"01/07/2023|[]"});
}

// A leave exported still open comes without an end, and stays so: the month's
// counts read it as running, 16 days of April from 15/04/2024 and the whole of May,
// as they read the sick pay kept open with 31/12/9999.
TEST_F(SecoesCopiaBanco, LicencaSemFimContaComoEmCurso)
{
    // The end date and the year and month of the end are all left empty, while the start fields
    // are filled.
    GravaExportacao({"[LICENCA]", "7|21|15/04/2024||2024|4|||"});
    EXPECT_EQ(Importa(), "");
    // The missing end must stay null in the table, not be replaced by a far-off date.
    EXPECT_EQ(Sel("select DT_INICIO, coalesce(cast(DT_FIM as varchar(10)), 'null') from LICENCA where MATRICULA = 7"),
              QStringList{"15/04/2024|null"});
    // The count takes the part of the leave that falls inside the dates asked for, both ends
    // included: 30 - 15 + 1 = 16. In May the leave is already running on the first day, so all 31
    // days count.
    EXPECT_EQ(dac->VerificaLicencaNaoRemunerada("7", EncodeDate(2024, 4, 1), EncodeDate(2024, 4, 30), "Default", "N"),
              16);
    EXPECT_EQ(dac->VerificaLicencaNaoRemunerada("7", EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 31), "Default", "N"),
              31);
}

TEST_F(SecoesCopiaBanco, HorasComVirgulaOuPontoEValorQueNaoENumero)
{
    // An amount "abc" is no 0.00: the file is refused, nothing written.
    GravaExportacao({"[HORA_EXTRA]", "7|05/03/2024|D|N|Terça|2024|3|5|1|25|abc|50|0|1,5|0|19,26|4,62|1",
                     "7|06/03/2024|D|N|Quarta|2024|3|5|1|25|6.42|50|0|1.5|0|19.26|4.62|0"});
    EXPECT_EQ(Importa(), "Erro ao importar HORA EXTRA!\nLinha 3: o campo 11 (\"abc\") não é um número.");
    EXPECT_EQ(Valor("select count(*) from HORA_EXTRA"), "0");
    // Hours "1,5" and "1.5" are the same 1.50.
    GravaExportacao({"[HORA_EXTRA]", "7|05/03/2024|D|N|Terça|2024|3|5|1|25|6,42|50|0|1,5|0|19,26|4,62|1",
                     "7|06/03/2024|D|N|Quarta|2024|3|5|1|25|6.42|50|0|1.5|0|19.26|4.62|0"});
    EXPECT_EQ(Importa(), "");
    // The amount is the one in the file, not a new calculation: 1,50 hours at 6,42 plus 50% would
    // be about 14,45, yet 19.26 is what must be stored.
    EXPECT_EQ(Sel("select DATA, " + C("SALARIO_HORA") + ", " + C("QT_HORAS") + ", " + C("VR_HORAS") +
                  " from HORA_EXTRA order by DATA"),
              QStringList({"05/03/2024|6.42|1.50|19.26", "06/03/2024|6.42|1.50|19.26"}));
}

TEST_F(SecoesCopiaBanco, ChaveRepetidaAtualizaALinhaDeJornada)
{
    // Rows already in the tables, and rows repeating a key earlier in the file,
    // are updated in place.
    SQL("insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, QT_HORAS) values (7, '2024-03-05', 'N', 9)");
    // This old row, like the overtime row of period N above, has the key of a row in the file, so
    // the import must update it instead of failing on a duplicate.
    SQL("insert into PONTO (MATRICULA, DATA, ANO, MES, SITUACAO) values (7, '2024-03-04', 2024, 3, 'Antiga')");
    // In HORA_EXTRA the period is part of the key: the two D rows are one record and the N row is
    // another. The PONTO row leaves its times, hours and rates empty, which that section accepts.
    GravaExportacao({
        "[HORA_EXTRA]", "7|05/03/2024|D|N|Terça|2024|3|5|1|25|6,42|50|0|2|0|19,26|4,62|1",
        "7|05/03/2024|D|N|Terça|2024|3|5|1|25|6,42|50|0|3|0|28,89|4,62|1",
        "7|05/03/2024|N|N|Terça|2024|3|5|1|25|6,42|50|20|1|1|11,56|4,62|1",
        "[JORNADA]", "7|Segunda|08:00;12:00;13:00;17:00", "7|Segunda|09:00;12:00",
        "[ADICIONAL_NOTURNO]", "7|2024|3|5|1|25|6,42|20|10|10|12,84|2,57|1", "7|2024|3|5|1|25|6,42|20|5|5|6,42|1,28|1",
        "[PONTO]", "7|04/03/2024|Segunda|Normal|2024|3|4||||||||||||||||||||||Pendente",
        "[BANCO_HORAS]", "7|04/03/2024|Segunda|Normal|0|1|1|0|0|0|50|100|20|30/04/2024|Pendente|01/03/2024",
        "7|04/03/2024|Segunda|Normal|0|1|1|0|0|0|50|100|20|30/04/2024|Compensado|01/03/2024",
    });
    EXPECT_EQ(Importa(), "");
    // For D the later row wins, 3 hours over 2. For N the 9 hours stored beforehand become the 1
    // hour of the file.
    EXPECT_EQ(Sel("select PERIODO, " + C("QT_HORAS") + ", " + C("VR_HORAS") + " from HORA_EXTRA order by PERIODO"),
              QStringList({"D|3.00|28.89", "N|1.00|11.56"}));
    // The second Monday row has no afternoon. ENT_2 must become empty rather than keep 13:00 from
    // the first row, so an update also writes the fields that came empty.
    EXPECT_EQ(Sel("select " + T("ENT_1") + ", " + T("ENT_2") + " from JORNADA"), QStringList{"[09:00]|[]"});
    // Employee, year and month are the same in both rows, so the second amount, 6,42, replaces
    // 12,84.
    EXPECT_EQ(Sel("select " + C("VR_ADICIONAL") + " from ADICIONAL_NOTURNO"), QStringList{"6.42"});
    EXPECT_EQ(Sel("select " + T("SITUACAO") + " from PONTO"), QStringList{"[Pendente]"});
    EXPECT_EQ(Sel("select " + T("SITUACAO") + " from BANCO_HORAS"), QStringList{"[Compensado]"});
}

TEST_F(SecoesCopiaBanco, ChaveRepetidaAtualizaDependenteLicencaEPeriodo)
{
    // Same employee and dependant number as Ana's row in the file, so the name must change without
    // a second row appearing.
    SQL("insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME) values (7, 1, 'Antigo')");
    // Bia comes without CPF, income tax mark or limit dates, which a dependant may lack. The
    // leaves repeat type 21 with the same start, then use that start again with type 16.
    GravaExportacao({
        "[DEPENDENTE]", "7|1|Filho(a)|Ana|10/10/2015|12345678909|S|S|21|14|10/10/2036|10/10/2029",
        "7|2|Filho(a)|Bia|10/10/2018|||N|21|14||",
        "[LICENCA]", "7|21|01/04/2024|30/04/2024|2024|4|2024|4|Primeira", "7|21|01/04/2024|15/04/2024|2024|4|2024|4|",
        "7|16|01/04/2024|15/04/2024|2024|4|2024|4|",
        "[PERIODO_AQUISITIVO]", "7|01/07/2023|Licença", "7|01/07/2023|Retorno",
    });
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Sel("select ID_DEPENDENTE, NOME from DEPENDENTE order by 1"), QStringList({"1|Ana", "2|Bia"}));
    // The employee's dependant counts are the register's, not the section's.
    EXPECT_EQ(Sel("select DEPENDENTES_IR, DEPENDENTES_SF from EMPREGADO where MATRICULA = 7"), QStringList{"2|1"});
    // Type and start date tell leaves apart. The second row of type 21 moves the end from 30/04 to
    // 15/04 and clears "Primeira", while type 16 stays a row of its own.
    EXPECT_EQ(Sel("select TIPO, DT_FIM, " + T("OBSERVACAO") + " from LICENCA order by TIPO desc"),
              QStringList({"21|15/04/2024|[]", "16|15/04/2024|[]"}));
    // The start date identifies the period, so the later reason replaces the earlier one.
    EXPECT_EQ(Sel("select MOTIVO from PERIODO_AQUISITIVO"), QStringList{"Retorno"});
}

TEST_F(SecoesCopiaBanco, AvisoPrevioDiasIndenizadosEUmPorEmpregado)
{
    // The two open places are field 6, the days of notice, and field 9, the days served.
    const QString aviso = "7|Empregador|Indenizado|Dispensa|01/11/2024|%1|30/11/2024|30|%2|10/12/2024|2|10/12/2024|X";
    GravaExportacao({"[AVISO_PREVIO]", aviso.arg("30", "12")});
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Sel("select QT_DIAS_AVISO, QT_DIAS_CUMPRIDOS, QT_DIAS_INDENIZADOS from AVISO_PREVIO"),
              QStringList{"30|12|18"});
    // More days served than given: negative. The second row replaces the first.
    GravaExportacao({"[AVISO_PREVIO]", aviso.arg("30", "12"), aviso.arg("30", "33")});
    EXPECT_EQ(Importa(), "");
    // 30 - 33 = -3 is stored as it comes, not raised to zero. The single row also shows that an
    // employee has one notice: the row of the first import and the first row of this file are both
    // replaced.
    EXPECT_EQ(Sel("select MATRICULA, QT_DIAS_INDENIZADOS from AVISO_PREVIO"), QStringList{"7|-3"});
}

// Each case puts one bad row after a good one and expects the exact complaint, a cancelled run and
// no trace of either row.
TEST_F(SecoesCopiaBanco, FalhaDeUmaLinhaDesfazTudo)
{
    struct Caso {
        const char* nome;
        QStringList secao;
        // A text ending in ": " gives just the beginning of the message; any other must match in
        // full.
        const char* erro;
    } casos[] = {
        // Key dates empty or no date: refused before the statement, naming the field.
        {"ponto sem data", {"[PONTO]", "7||Segunda|Normal|2024|3|4||||||||||||||||||||||Pendente"},
         "Erro ao importar PONTO!\nLinha 5: o campo 2 está vazio e devia trazer uma data."},
        {"hora extra sem data", {"[HORA_EXTRA]", "7||D|N|Terça|2024|3|5|1|25|6,42|50|0|2|0|19,26|4,62|1"},
         "Erro ao importar HORA EXTRA!\nLinha 5: o campo 2 está vazio e devia trazer uma data."},
        {"licença sem início", {"[LICENCA]", "7|21||30/04/2024|2024|4|2024|4|"},
         "Erro ao importar LICENÇA!\nLinha 5: o campo 3 está vazio e devia trazer uma data."},
        {"período sem início", {"[PERIODO_AQUISITIVO]", "7|31/02/2024|x"},
         "Erro ao importar PERÍODO AQUISITIVO!\nLinha 5: o campo 2 (\"31/02/2024\") não é uma data."},
        // Days of notice and days served must be whole numbers.
        {"aviso sem dias cumpridos",
         {"[AVISO_PREVIO]", "7|Empregador|Trabalhado|Dispensa|01/11/2024|30|30/11/2024|30||10/12/2024|2|10/12/2024|X"},
         "Erro ao importar AVISO PRÉVIO!\nLinha 5: o campo 9 está vazio e devia trazer um número inteiro."},
        {"aviso com dias que não são número",
         {"[AVISO_PREVIO]", "7|Empregador|Trabalhado|Dispensa|01/11/2024|trinta|30/11/2024|30|1|10/12/2024|2||X"},
         "Erro ao importar AVISO PRÉVIO!\nLinha 5: o campo 6 (\"trinta\") não é um número inteiro."},
        // Hours, rates and amounts the registers take only from zero up.
        {"horas extras negativas", {"[HORA_EXTRA]", "7|05/03/2024|D|N|Terça|2024|3|5|1|25|6,90|50|0|-2|0|20,70|4,97|1"},
         "Erro ao importar HORA EXTRA!\nLinha 5: o campo 14 (QT_HORAS) não pode ser negativo (\"-2\")."},
        {"adicional negativo", {"[ADICIONAL_NOTURNO]", "7|2024|3|5|1|25|6,42|20-|10|10|12,84|2,57|1"},
         "Erro ao importar ADICIONAL NOTURNO!\nLinha 5: o campo 8 (PC_NOTURNO) não pode ser negativo (\"20-\")."},
        {"ano vazio", {"[ADICIONAL_NOTURNO]", "7||3|5|1|25|6,42|20|10|10|12,84|2,57|1"},
         "Erro ao importar ADICIONAL NOTURNO!\nLinha 5: o campo 2 está vazio e devia trazer um ano (de 1900 a 2100)."},
        {"referência que não é número", {"[SIMPLES]", "7|2024|3|1 or 1=1|0|0|0|0|0|0|0|0|0|0||||||0"},
         "Erro ao importar SIMPLES!\nLinha 5: o campo 4 (\"1 or 1=1\") não é um número inteiro."},
        // Texts longer than their columns.
        {"CPF com pontuação", {"[DEPENDENTE]", "7|1|Filho(a)|Ana|10/10/2015|123.456.789-09|S|N|21|14||"},
         "Erro ao importar DEPENDENTE!\nLinha 5: "},
        {"período de dois caracteres", {"[HORA_EXTRA]", "7|05/03/2024|DN|N|Terça|2024|3|5|1|25|0|0|0|0|0|0|0|1"},
         "Erro ao importar HORA EXTRA!\nLinha 5: "},
        {"horário longo", {"[JORNADA]", "7|Segunda|08:00:00;12:00"}, "Erro ao importar JORNADA!\nLinha 5: "},
        {"banco sem data", {"[BANCO_HORAS]", "7|x|Segunda|Normal|0|1|1|0|0|0|50|100|20||Pendente|"},
         "Erro ao importar BANCO HORAS!\nLinha 5: o campo 2 (\"x\") não é uma data."},
    };
    // Starts the record that Escritas() is compared with after each case. It is called after SetUp
    // has stored its own rows and before the first import.
    RegistraEscritas();
    for (const Caso& c : casos) {
        // A good row of another section comes first: it is rolled back too.
        GravaExportacao(QStringList({"[JORNADA]", "7|Domingo|08:00;12:00"}) + c.secao);
        const QString erro = Importa();
        // The case texts are plain bytes with accents, so they are decoded as UTF-8 before the
        // comparison.
        const QString esperado = QString::fromUtf8(c.erro);
        if (esperado.endsWith(": ")) {
            // The engine's cause follows the line number.
            EXPECT_TRUE(erro.startsWith(esperado)) << c.nome << ": " << erro.toStdString();
            // The message must go on after the line number; a bare prefix would hide the cause
            // from the user.
            EXPECT_GT(erro.size(), esperado.size()) << c.nome;
        } else {
            EXPECT_EQ(erro, esperado) << c.nome;
        }
        EXPECT_EQ(log.last(), "Importação cancelada!") << c.nome;
        // Checked inside the loop, so that a row left behind is reported under the case that left
        // it. The Sunday row, valid in itself, must be gone too.
        EXPECT_EQ(Escritas(), QStringList()) << c.nome;
    }
}

TEST_F(SecoesCopiaBanco, SoOsEmpregadosDoBancoEDoFiltro)
{
    GravaExportacao({"[JORNADA]", "7|Segunda|08:00;12:00", "8|Segunda|08:00;12:00", "99|Segunda|08:00;12:00",
                     "[ADICIONAL_NOTURNO]", "8|2024|3|5|1|25|6,42|20|10|10|12,84|2,57|1"});
    EXPECT_EQ(Importa(), "");
    // An unregistered employee does not stop the import: the row is skipped with a line in the log
    // and left out of the count, here 2 of 3.
    EXPECT_EQ(Passos().mid(0, 3), QStringList({"Importando JORNADA...",
                                               "Linha 5 ignorada: o empregado \"99\" não está cadastrado.",
                                               "=> Registros importados: 2"}));
    EXPECT_EQ(Sel("select MATRICULA from JORNADA order by 1"), QStringList({"7", "8"}));

    // As in a database the file never reached: a row deleted after its import would stay deleted.
    SQL("delete from JORNADA");
    SQL("delete from ADICIONAL_NOTURNO");
    // Without this the importer would still know the rows of the first run and would not write
    // them again, and the filter could not be seen at work.
    SQL("delete from LINHA_IMPORTACAO");
    // From here on the same importer and the same file are used, limited to employee 7.
    imp->Matricula = "7";
    EXPECT_EQ(Importa(), "");
    // Rows outside the filter are passed over in silence: even the notice about 99 is gone. A
    // section left with no row to import is still announced, with a count of 0.
    EXPECT_EQ(Passos(), QStringList({"Importando JORNADA...", "=> Registros importados: 1",
                                     "Importando ADICIONAL NOTURNO...", "=> Registros importados: 0",
                                     "Importação concluída!"}));
    EXPECT_EQ(Sel("select MATRICULA from JORNADA"), QStringList{"7"});
    EXPECT_EQ(Valor("select count(*) from ADICIONAL_NOTURNO"), "0");
}

} // namespace
