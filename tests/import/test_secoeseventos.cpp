/*
 * Checks how an export file's sections on salary history, leave, absences, vouchers, financial
 * entries and payment guides become database rows. Two tests call the pay item and guide type
 * rules directly; the others use a fixture that prepares a database with employee 7, writes an
 * export, runs the importer and compares rows and log lines. The importer and the database live
 * through a whole test, so a second import meets the first one's rows and the lines kept in
 * LINHA_IMPORTACAO. Many tests depend on that order: import, change a row as a user would, import
 * again.
 */
#include "banconovo.h"
#include "core/base/datahora.h"
#include "core/base/global.h"
#include "core/dac/udac.h"
#include "examebanco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/secoeseventos.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <gtest/gtest.h>

// The export's sections of an employee's dated events and guides.

namespace {

// The three incidences, in the order INSS, IRRF, FGTS, choose a credit's pay item and are joined
// in upper case as its taxation: s, n, s gives 3.094 and SNS. The last argument switches to the
// termination item, here 3.087, and leaves the taxation unchanged.
TEST(SecoesEventos, RubricaDeCreditoPelasIncidencias)
{
    struct Caso {
        const char *inss, *irrf, *fgts;
        const char *comum, *rescisao, *tributacao;
    } casos[] = {
        {"N", "N", "N", "3.090", "3.083", "NNN"}, {"N", "N", "S", "3.091", "3.084", "NNS"},
        {"N", "S", "N", "3.092", "3.085", "NSN"}, {"N", "S", "S", "3.093", "3.086", "NSS"},
        {"S", "N", "S", "3.094", "3.087", "SNS"}, {"S", "S", "N", "3.095", "3.088", "SSN"},
        {"S", "N", "N", "3.096", "3.089", "SNN"}, {"S", "S", "S", "3.099", "3.100", "SSS"},
        // Any case.
        {"s", "n", "s", "3.094", "3.087", "SNS"},
    };
    // The table covers the eight S/N combinations. Its codes do not follow one simple sequence,
    // since S, S, S gives 3.099 and 3.100, so each pair is written out rather than computed.
    for (const Caso& c : casos) {
        const RubricaFinanceira comum = EscolheRubricaFinanceira(true, c.inss, c.irrf, c.fgts, false);
        const RubricaFinanceira rescisao = EscolheRubricaFinanceira(true, c.inss, c.irrf, c.fgts, true);
        EXPECT_EQ(comum.IdRubrica, c.comum) << c.inss << c.irrf << c.fgts;
        EXPECT_EQ(rescisao.IdRubrica, c.rescisao) << c.inss << c.irrf << c.fgts;
        EXPECT_EQ(comum.Tributacao, c.tributacao);
        EXPECT_EQ(rescisao.Tributacao, c.tributacao);
    }
    // A debit ignores its incidences, even ones that are no S or N.
    EXPECT_EQ(EscolheRubricaFinanceira(false, "x", "", "S", false).IdRubrica, "4.099");
    EXPECT_EQ(EscolheRubricaFinanceira(false, "x", "", "S", true).IdRubrica, "4.100");
    // Even with three valid S values a debit is stored as NNN, so its taxation does not come from
    // the file.
    EXPECT_EQ(EscolheRubricaFinanceira(false, "S", "S", "S", true).Tributacao, "NNN");
    // An incidence must be exactly one letter. SS and Sim start with a valid S and are refused all
    // the same, and so is an empty field.
    const char* const invalidas[][3] = {{"s", "x", "s"}, {"S", "", "N"}, {"SS", "N", ""}, {"Sim", "N", "N"}};
    for (const auto& i : invalidas)
        EXPECT_THROW(EscolheRubricaFinanceira(true, i[0], i[1], i[2], false), Exception) << i[0] << i[1] << i[2];
}

// The description marks a termination only when the word comes first, whatever its case and with
// or without the accent. Acerto de rescisão has it at the end and does not count.
TEST(SecoesEventos, MarcaDeRescisaoEReferenciaDaGuia)
{
    EXPECT_TRUE(DescricaoDeRescisao("Rescisão complementar"));
    EXPECT_TRUE(DescricaoDeRescisao("rescisao acerto"));
    EXPECT_TRUE(DescricaoDeRescisao("RESCISÃO"));
    EXPECT_FALSE(DescricaoDeRescisao("Acerto de rescisão"));
    EXPECT_FALSE(DescricaoDeRescisao(""));

    // Types 4 and 5 do not keep their number: 4 becomes reference 1, which type 1 also gives, and
    // 5 becomes 4.
    const std::pair<const char*, int> tipos[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 1}, {"5", 4}};
    for (auto [codigo, referencia] : tipos) EXPECT_EQ(ReferenciaGPS(codigo), referencia) << codigo;
    // The code is compared as text, not as a number: 01 is refused although 1 is valid.
    for (const char* codigo : {"0", "6", "", "01", "a"}) EXPECT_THROW(ReferenciaGPS(codigo), Exception) << codigo;
}

// Gives each test its own importer and a database holding only what SetUp inserts beyond
// PreparaBancoNovo. Registration 7 is the employee the files refer to; 9 is left out on purpose,
// so that its lines are skipped.
class SecoesEventosBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        // The seam is reached through a function and not owned by the fixture, so its lists are
        // emptied here to keep one test's entries out of the next.
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        SQL("insert into EMPREGADOR (ID_EMPREGADOR, NOME, ESTADO) values (1, 'Helena Castro', 'SP')");
        SQL("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SALARIO, "
            "CARGA_HORARIA_SEMANAL, SITUACAO) values (7, 'Rosa', 1, 1, '01.02.2024', 1518, 44, 'A')");
        dac = std::make_unique<TfDAC>();
        // The importer gets two callbacks: one empties the log, the other appends a line. As the
        // log is emptied for each run, the tests can compare it whole after a second import
        // without finding the first run's lines in it.
        imp = std::make_unique<TImportacaoLarivesco>(dac.get(), LogImportacao{[this] { log.clear(); },
                                                                              [this](const QString& l) { log << l; }});
        imp->Arquivo = "larivesco.txt";
    }
    // Works through a TfDAC of its own, which lives until the end of the statement, and not
    // through the importer's. It plays the part of a user changing rows between two imports.
    static void SQL(const QString& sql) { Executa(*std::make_unique<TfDAC>(), sql); }
    static void GravaExportacao(const QStringList& linhas)
    {
        GravaArquivo("larivesco.txt", ("VERSAO=7\r\n" + linhas.join("\r\n") + "\r\n[FIM_EXPORTACAO_LARIVESCO]\r\n").toUtf8());
    }
    // Replaces the file, runs the import and turns its outcome into text: empty on success, the
    // message when an Exception is thrown. Tests can then expect an empty string or the exact
    // error. An exception of another type is not caught and fails the test.
    QString Importa(const QStringList& linhas)
    {
        GravaExportacao(linhas);
        try {
            imp->Executa();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    // Leaves out the first two lines of the log, so that tests compare from the first section's
    // line on. With fewer than three lines the result is empty.
    QStringList Passos() const { return log.mid(2); }
    // Gives one string per row with the columns joined by a bar. Dates come as dd/mm/yyyy,
    // decimals with a comma and without trailing zeros (105,90 reads 105,9), and a null reads as
    // an empty field.
    QStringList Sel(const QString& sql) const { return Linhas(*std::make_unique<TfDAC>(), sql); }

    // The importer holds a plain pointer to dac. Members are destroyed in reverse order, so dac
    // must stay declared before imp to outlive it.
    std::unique_ptr<TfDAC> dac;
    std::unique_ptr<TImportacaoLarivesco> imp;
    QStringList log;
};

// A salary change is stored on the first day of its month, so the lines of 17 and 25 March 2014
// meet in the row of 01/03/2014. Both are counted as imported, but one row remains, with the later
// line's 1300.
TEST_F(SecoesEventosBanco, HistoricoNoPrimeiroDiaDoMes)
{
    const QStringList arquivo = {"[HISTORICO]", "7|17/03/2014|2014|3|1200,00", "7|25/03/2014|2014|3|1300,00",
                                 // Not an employee of the database: skipped, not counted.
                                 "9|25/03/2014|2014|3|1300,00"};
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(Passos(), QStringList({"Importando HISTÓRICO...", "Linha 5 ignorada: o empregado \"9\" não está cadastrado.",
                                     "=> Registros importados: 2",
                                     "Importação concluída com 1 linha ignorada. Veja o registro."}));
    EXPECT_EQ(Sel("select MATRICULA, DT_ALTERACAO, ANO, MES, SALARIO from ALTERACAO_SALARIAL"),
              QStringList{"7|01/03/2014|2014|3|1300"});
    // The same file again finds the row by employee and month and adds no second one.
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(Valor("select count(*) from ALTERACAO_SALARIAL"), "1");

    RegistraEscritas();
    EXPECT_EQ(Importa({"[HISTORICO]", "7|17/03/2014|2014|3|1200,00", "7|31/02/2014|2014|2|1100,00"}),
              "Erro ao importar HISTÓRICO!\nLinha 4: o campo 2 (\"31/02/2014\") não é uma data.");
    EXPECT_EQ(Escritas(), QStringList());
}

// Two changes of the same month keep one row, the later line's. Imported again
// with the row corrected, the earlier line (which differs from what the row was
// written from) does not take the correction away; when the file's later line of
// the month changes, it is written, once, and named in the log.
TEST_F(SecoesEventosBanco, DuasAlteracoesNoMesmoMesNaoDesfazemACorrecao)
{
    // Both lines lead to the same row. Only the one that comes last in the file may be compared
    // with what was kept from the previous import; comparing the first would always show a
    // difference and write the row again.
    const QString marco17 = "7|17/03/2014|2014|3|1200,00", marco25 = "7|25/03/2014|2014|3|1300,00";
    const QString salario = "select SALARIO from ALTERACAO_SALARIAL where MATRICULA = 7";
    EXPECT_EQ(Importa({"[HISTORICO]", marco17, marco25}), "");
    EXPECT_EQ(Valor(salario), "1300");
    SQL("update ALTERACAO_SALARIAL set SALARIO = 1350 where MATRICULA = 7");

    // The file has not changed, so the user's 1350 stays and the count is 0.
    EXPECT_EQ(Importa({"[HISTORICO]", marco17, marco25}), "");
    EXPECT_EQ(Valor(salario), "1350");
    EXPECT_EQ(Passos(), QStringList({"Importando HISTÓRICO...", "=> Registros importados: 0", "Importação concluída!"}));

    const auto mudou = [](int linha, const QString& mudancas) {
        return QStringLiteral("Linha %1: a linha mudou no arquivo desde a importação anterior (%2); o registro foi "
                              "atualizado com os dados do arquivo.")
            .arg(linha)
            .arg(mudancas);
    };
    // The comparison is with the earlier line, 1300,00, and not with the stored 1350. As the line
    // did change, the file wins and the user's correction is replaced by 1320.
    EXPECT_EQ(Importa({"[HISTORICO]", marco17, "7|25/03/2014|2014|3|1320,00"}), "");
    EXPECT_EQ(Valor(salario), "1320");
    EXPECT_EQ(Passos(), QStringList({"Importando HISTÓRICO...", mudou(4, "campo 5: \"1300,00\" passou a \"1320,00\""),
                                     "=> Registros importados: 1", "Importação concluída!"}));
    // The lines in the other order: the later one is now the 17th's.
    EXPECT_EQ(Importa({"[HISTORICO]", "7|25/03/2014|2014|3|1320,00", marco17}), "");
    // The position in the file decides, not the date inside the line: the 17th now comes last and
    // its 1200 is stored.
    EXPECT_EQ(Valor(salario), "1200");
    // Fields are numbered from 1, the registration being the first, so the date is field 2 and the
    // salary field 5. Both differ from the line kept before and are named in one notice.
    EXPECT_EQ(Passos(), QStringList({"Importando HISTÓRICO...",
                                     mudou(4, "campo 2: \"25/03/2014\" passou a \"17/03/2014\"; campo 5: "
                                              "\"1320,00\" passou a \"1200,00\""),
                                     "=> Registros importados: 1", "Importação concluída!"}));
}

// Five sections in one file, imported twice. Leaves and absences are found again by their keys,
// while vouchers and movements have running numbers and need another way to recognise a line
// already imported.
TEST_F(SecoesEventosBanco, LicencasEFaltasAtualizamValesEMovimentosSeSomam)
{
    // A movement already in the database under number 5 makes the imported one take 6, which shows
    // that numbering starts after the highest stored and not at 1.
    SQL("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO) values (7, 5)");
    const QStringList arquivo = {
        "[LICENCA_MATERNIDADE]", "7|01/04/2024|29/08/2024|2024|4|2024|8|151|30/03/2024|30/08/2024", "",
        "[VALE_TRANSPORTE]", "7|05/02/2024|4,40|x", "7|06/02/2024|4,40|x", "",
        "[AUXILIO_DOENCA]", "7|02/09/2024|20/09/2024|2024|9|2024|9", "",
        "[REGISTRO_FALTAS]", "7|12/03/2024|||||||", "",
        "[REGISTRO_FINANCEIRO]", "05/04/2024||7|150,00|C|Gratificação|s|n|s"};
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(Sel("select MATRICULA, DT_INICIO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, MES_FIM, PRAZO, DT_PARTO, "
                  "DT_FIM_ESTABILIDADE from LICENCA_MATERNIDADE"),
              QStringList{"7|01/04/2024|29/08/2024|2024|4|2024|8|151|30/03/2024|30/08/2024"});
    EXPECT_EQ(Sel("select MATRICULA, DT_INICIO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, MES_FIM from AUXILIO_DOENCA"),
              QStringList{"7|02/09/2024|20/09/2024|2024|9|2024|9"});
    EXPECT_EQ(Valor("select count(*) from FALTA"), "1");
    // Vouchers and movements count on from the highest stored; the second run
    // knows the first run's rows and does not add them again.
    EXPECT_EQ(Sel("select ID_MOVIMENTO, DATA from VALE_TRANSPORTE order by 1"),
              QStringList({"1|05/02/2024", "2|06/02/2024"}));
    EXPECT_EQ(Sel("select ID_MOVIMENTO from MOVIMENTO order by 1"), QStringList({"5", "6"}));
    // The detail row takes its movement's number and is numbered 1 within it.
    EXPECT_EQ(Sel("select ID_MOVIMENTO, ID_ANALITICO from ANALITICO order by 1"), QStringList({"6|1"}));
}

// A voucher or movement is recognised by employee, date, pay item and its place among equal lines,
// never by amount or text. That lets a user correct those without the next import adding the line
// again or undoing the correction.
TEST_F(SecoesEventosBanco, ValesEMovimentosJaImportadosFicamComoOUsuarioDeixou)
{
    // A voucher entered here on a day the file has none.
    SQL("insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, QUANTIDADE, VR_UNITARIO, ID_RUBRICA, "
        "DC, TRIBUTACAO) values (7, 1, '07.02.2024', 2024, 2, 10, 4.40, '1.008', 'C', 'NNN')");
    const QStringList arquivo = {
        // Two equal vouchers and two equal credits are two of each; a blank line
        // inside a section does not end it.
        "[VALE_TRANSPORTE]", "7|05/02/2024|4,40|x", "", "7|05/02/2024|4,40|x", "7|06/02/2024|4,40|x",
        "[REGISTRO_FINANCEIRO]", "05/04/2024||7|150,00|C|Gratificação|S|N|S", "",
        "05/04/2024||7|150,00|C|Gratificação|S|N|S", "10/04/2024||7|50,00|D|Desconto|S|S|S"};
    const QString vales = "select ID_MOVIMENTO, DATA, QUANTIDADE, VR_UNITARIO from VALE_TRANSPORTE order by 1";
    const QString movimentos = "select ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, VR_MOVIMENTO, DC, HISTORICO, ID_RUBRICA "
                               "from MOVIMENTO order by 1";
    const QString analiticos = "select ID_MOVIMENTO, DATA, VALOR, ID_RUBRICA, trim(HISTORICO) from ANALITICO order by 1";
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(log.last(), "Importação concluída!");
    // The voucher entered by hand keeps number 1 and its quantity of 10; the file's three follow
    // as 2 to 4. The two equal lines of 5 February give two rows.
    EXPECT_EQ(Sel(vales), QStringList({"1|07/02/2024|10|4,4", "2|05/02/2024|1|4,4", "3|05/02/2024|1|4,4",
                                       "4|06/02/2024|1|4,4"}));
    EXPECT_EQ(Sel(movimentos), QStringList({"1|05/04/2024|150|C|Gratificação|3.094",
                                            "2|05/04/2024|150|C|Gratificação|3.094", "3|10/04/2024|50|D|Desconto|4.099"}));

    // The user corrects a voucher's amount and a credit's history and amount: the
    // same rows still, by employee, date, pay item and place among the file's equal ones.
    SQL("update VALE_TRANSPORTE set VR_UNITARIO = 4.80, QUANTIDADE = 2 where ID_MOVIMENTO = 2");
    // The movement and its detail row are corrected together, as both hold the text and the amount
    // and both are checked after the import.
    SQL("update MOVIMENTO set HISTORICO = 'Gratificação de Páscoa', VR_MOVIMENTO = 160 where ID_MOVIMENTO = 1");
    SQL("update ANALITICO set HISTORICO = 'Gratificação de Páscoa', VALOR = 160 where ID_MOVIMENTO = 1");
    // Taken after the corrections and before the next import, so the comparisons below show
    // whether the import touched a row.
    const QStringList corrigidos[] = {Sel(vales), Sel(movimentos), Sel(analiticos)};
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(Passos(), QStringList({"Importando VALE-TRANSPORTE...", "=> Registros importados: 0",
                                     "Importando REGISTRO FINANCEIRO...", "=> Registros importados: 0",
                                     "Importação concluída!"}));
    EXPECT_EQ(Sel(vales), corrigidos[0]);
    // Checked against a literal too, so that the test cannot pass by comparing two lists in which
    // the correction never took effect.
    EXPECT_EQ(Sel(vales).value(1), "2|05/02/2024|2|4,8");
    EXPECT_EQ(Sel(movimentos), corrigidos[1]);
    EXPECT_EQ(Sel(movimentos).value(0), "1|05/04/2024|160|C|Gratificação de Páscoa|3.094");
    EXPECT_EQ(Sel(analiticos), corrigidos[2]);

    // A termination stored since makes the debit a termination item, yet it is
    // the same debit: not added again.
    SQL("insert into RESCISAO (MATRICULA, DT_RESCISAO) values (7, '15.04.2024')");
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(Sel(movimentos), corrigidos[1]);
    EXPECT_EQ(Sel(analiticos), corrigidos[2]);

    // A third equal credit in the file is a new row.
    EXPECT_EQ(Importa(QStringList(arquivo) << "05/04/2024||7|150,00|C|Gratificação|S|N|S"), "");
    // The first two equal credits match places 1 and 2; the third has no match and becomes
    // movement 4, with the file's 150 and not the corrected 160.
    EXPECT_EQ(Sel(movimentos).mid(3), QStringList{"4|05/04/2024|150|C|Gratificação|3.094"});
    EXPECT_EQ(Sel(analiticos).size(), 4);
}

// Rows an earlier release imported keep no line of the file: they are found by
// date and pay item as then, and their lines are kept from that import on, so a
// date the user changes afterwards, or the row deleted, does not bring the line
// back as a second row.
TEST_F(SecoesEventosBanco, LinhaDoArquivoGuardadaParaOValeEOMovimento)
{
    // One stored voucher stands against two equal lines in the file: the first line takes this row
    // over and the second is added as number 2.
    SQL("insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, QUANTIDADE, VR_UNITARIO, ID_RUBRICA, "
        "DC, TRIBUTACAO) values (7, 1, '05.02.2024', 2024, 2, 1, 4.40, '1.008', 'C', 'NNN')");
    SQL("insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, QT_MOVIMENTOS, VR_MOVIMENTO, "
        "ID_RUBRICA, DC, TRIBUTACAO) values (7, 1, '10.04.2024', 1, 50, '4.099', 'D', 'NNN')");
    const QStringList arquivo = {"[VALE_TRANSPORTE]", "7|05/02/2024|4,40|x", "7|05/02/2024|4,40|x",
                                 "[REGISTRO_FINANCEIRO]", "10/04/2024||7|50,00|D|Desconto|N|N|N"};
    const QString vales = "select ID_MOVIMENTO, DATA from VALE_TRANSPORTE order by 1";
    const QString movimentos = "select ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO from MOVIMENTO order by 1";
    const QString linhas = "select TABELA, CHAVE from LINHA_IMPORTACAO order by 1, 2";
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(Sel(vales), QStringList({"1|05/02/2024", "2|05/02/2024"}));
    EXPECT_EQ(Sel(movimentos), QStringList{"1|10/04/2024"});
    // The kept key is the date in year-month-day order, the pay item and the place among equal
    // lines. The last number tells the two vouchers of 5 February apart.
    EXPECT_EQ(Sel(linhas), QStringList({"MOVIMENTO|2024-04-10 4.099 1", "VALE_TRANSPORTE|2024-02-05 1.008 1",
                                        "VALE_TRANSPORTE|2024-02-05 1.008 2"}));

    // Neither row can now be found by its own date, and the movement not by its item either. Only
    // the kept line still links them to the file.
    SQL("update VALE_TRANSPORTE set DATA = '09.02.2024' where ID_MOVIMENTO = 2");
    SQL("update MOVIMENTO set DT_PRIMEIRO_MOVIMENTO = '11.04.2024', ID_RUBRICA = '4.050' where ID_MOVIMENTO = 1");
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(Passos(), QStringList({"Importando VALE-TRANSPORTE...", "=> Registros importados: 0",
                                     "Importando REGISTRO FINANCEIRO...", "=> Registros importados: 0",
                                     "Importação concluída!"}));
    EXPECT_EQ(Sel(vales), QStringList({"1|05/02/2024", "2|09/02/2024"}));
    EXPECT_EQ(Sel(movimentos), QStringList{"1|11/04/2024"});

    SQL("delete from VALE_TRANSPORTE");
    SQL("delete from MOVIMENTO");
    EXPECT_EQ(Importa(arquivo), "");
    // RDB$DATABASE is Firebird's system table with a single row, which lets one query return the
    // three counts together.
    EXPECT_EQ(Valor("select (select count(*) from VALE_TRANSPORTE) || ';' || (select count(*) from MOVIMENTO) || ';' "
                    "|| (select count(*) from ANALITICO) from RDB$DATABASE"),
              "0;0;0");
    // Deleting the rows leaves their three lines in place, and these keep the import from adding
    // the rows again.
    EXPECT_EQ(Sel(linhas).size(), 3);
}

// Rows an earlier release imported, with no record of their line, are found on
// their keys: the file's values are written over them and their lines kept from
// then on, so that an absence the user then deletes (or enters again on another
// day) does not come back with the next import.
TEST_F(SecoesEventosBanco, LinhaJaImportadaNaoVoltaDepoisDeExcluida)
{
    // The stored absence has 5 hours and the file brings 0, so the first import's result shows
    // whether the file's value was written over it.
    SQL("insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) "
        "values (7, '12.03.2024', 'N', '', 'N', 0, 5, 'S')");
    const QStringList arquivo = {"[REGISTRO_FALTAS]", "7|12/03/2024||||||0|", "7|13/03/2024||||||0|"};
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(Sel("select DATA, QT_HORAS from FALTA order by DATA"), QStringList({"12/03/2024|0", "13/03/2024|0"}));
    // An absence is keyed by its date alone, without the place number that vouchers and movements
    // carry.
    EXPECT_EQ(Sel("select MATRICULA, TABELA, CHAVE from LINHA_IMPORTACAO order by CHAVE"),
              QStringList({"7|FALTA|2024-03-12", "7|FALTA|2024-03-13"}));

    SQL("delete from FALTA where DATA = '12.03.2024'");
    EXPECT_EQ(Importa(arquivo), "");
    // Neither is written: the deleted day stays deleted, and the line of the other
    // is as the file brought it before.
    EXPECT_EQ(Passos(), QStringList({"Importando REGISTRO FALTAS...", "=> Registros importados: 0",
                                     "Importação concluída!"}));
    EXPECT_EQ(Sel("select DATA from FALTA"), QStringList{"13/03/2024"});
    // The clean-up takes only the employees imported, with their rows and lines:
    // one entered here keeps both, and the deleted day stays deleted.
    imp->LimparTabelas = true;
    EXPECT_EQ(Importa(arquivo), "");
    EXPECT_EQ(Sel("select DATA from FALTA"), QStringList{"13/03/2024"});
    // The same importer runs again below, so the option has to be turned off by hand.
    imp->LimparTabelas = false;
    // A day the file gains later is a new line.
    EXPECT_EQ(Importa(QStringList(arquivo) << "7|15/03/2024||||||0|"), "");
    EXPECT_EQ(Sel("select DATA from FALTA order by DATA"), QStringList({"13/03/2024", "15/03/2024"}));
}

// The file gives only the date and the unit value, 4,40, of what is compared here. Year and month
// come from the date; quantity 1, item 1.008, its description, C and NNN are filled in by the
// import.
TEST_F(SecoesEventosBanco, ColunasDoValeTransporte)
{
    EXPECT_EQ(Importa({"[VALE_TRANSPORTE]", "7|05/02/2024|4,40|x"}), "");
    EXPECT_EQ(Sel("select MATRICULA, ID_MOVIMENTO, DATA, ANO, MES, QUANTIDADE, VR_UNITARIO, ID_RUBRICA, DESCRICAO, DC, "
                  "TRIBUTACAO from VALE_TRANSPORTE"),
              QStringList{"7|1|05/02/2024|2024|2|1|4,4|1.008|Vale-Transporte Concedido|C|NNN"});
}

// Empty fields are stored as N, empty text or 0, with only the rest date left blank. Field 3 is
// not copied: any text there, such as x, becomes S.
TEST_F(SecoesEventosBanco, FaltaComCamposVaziosEntraNaFolha)
{
    EXPECT_EQ(Importa({"[REGISTRO_FALTAS]", "7|12/03/2024|||||||", "7|13/03/2024|x|Médico|S|17/03/2024|30|2|S"}), "");
    // The brackets tell empty text from null: joining a null with text gives null in SQL, which
    // would read as an empty field and not as [].
    EXPECT_EQ(Sel("select IC_JUSTIFICATIVA, '[' || JUSTIFICATIVA || ']', IC_REPOUSO, DT_REPOUSO, "
                  "QT_MINUTOS, QT_HORAS, IC_DSR from FALTA order by DATA"),
              QStringList({"N|[]|N||0|0|N", "S|[Médico]|S|17/03/2024|30|2|S"}));
    TfDAC leitura;
    // The payroll's own query must find one day in March among the two imported, so the stored
    // values have to suit it and not just look right in the table.
    EXPECT_EQ(leitura.VerificaDiasFaltasSemDSR("7", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "Default"), 1);
}

// The same S, N, S gives 3.094 for the first credit and 3.087 for the second, whose description
// begins with Rescisão.
TEST_F(SecoesEventosBanco, CreditoPelasIncidencias)
{
    EXPECT_EQ(Importa({"[REGISTRO_FINANCEIRO]", "05/04/2024||7|150,00|C|Gratificação|s|n|s",
                       "06/04/2024||7|80,00|C|Rescisão complementar|S|N|S",
                       // Field 3 holds the registration: employee 9 is not in the database.
                       "07/04/2024||9|80,00|C|Outro|S|N|S"}),
              "");
    EXPECT_EQ(Passos().mid(0, 3), QStringList({"Importando REGISTRO FINANCEIRO...",
                                               "Linha 5 ignorada: o empregado \"9\" não está cadastrado.",
                                               "=> Registros importados: 2"}));
    // The pay item's description is read from RUBRICA and not written here: the import takes it
    // from that table, while the file's own text goes to HISTORICO.
    const QString descricao = Valor("select DESCRICAO from RUBRICA where ID_RUBRICA = '3.094'");
    EXPECT_EQ(Sel("select MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, QT_MOVIMENTOS, DT_ULTIMO_MOVIMENTO, "
                  "VR_MOVIMENTO, HISTORICO, ID_RUBRICA, DESCRICAO, DC, TRIBUTACAO from MOVIMENTO order by 2"),
              QStringList({"7|1|05/04/2024|1|05/04/2024|150|Gratificação|3.094|" + descricao + "|C|SNS",
                           "7|2|06/04/2024|1|06/04/2024|80|Rescisão complementar|3.087|" +
                               Valor("select DESCRICAO from RUBRICA where ID_RUBRICA = '3.087'") + "|C|SNS"}));
    EXPECT_EQ(Sel("select MATRICULA, ID_MOVIMENTO, ID_ANALITICO, DATA, VALOR, ID_RUBRICA, DESCRICAO, DC, "
                  "trim(HISTORICO), TRIBUTACAO from ANALITICO where ID_MOVIMENTO = 1"),
              QStringList{"7|1|1|05/04/2024|150|3.094|" + descricao + "|C|Gratificação|SNS"});
}

// A debit becomes a termination item when it falls in the month of the termination and not after
// its day, or when its description says so.
TEST_F(SecoesEventosBanco, DebitoNoMesDaRescisao)
{
    SQL("insert into RESCISAO (MATRICULA, DT_RESCISAO) values (7, '15.03.2024')");
    // With the termination on 15 March, the debits of the 10th and the 15th get 4.100, while 29
    // February and 20 March get 4.099. The last line, also of the 20th, gets 4.100 through its
    // description. It shows as well that a type other than C, here X, is stored as a debit, and
    // that a debit may lack its incidences.
    EXPECT_EQ(Importa({"[REGISTRO_FINANCEIRO]", "10/03/2024||7|10,00|D|Adiantamento|S|S|S",
                       "15/03/2024||7|10,00|D|Adiantamento|x|x|x", "29/02/2024||7|10,00|D|Adiantamento|S|S|S",
                       "20/03/2024||7|10,00|D|Adiantamento|S|S|S", "20/03/2024||7|10,00|X|RESCISAO acerto||"}),
              "");
    EXPECT_EQ(Sel("select ID_MOVIMENTO, ID_RUBRICA, TRIBUTACAO, DC from MOVIMENTO order by 1"),
              QStringList({"1|4.100|NNN|D", "2|4.100|NNN|D", "3|4.099|NNN|D", "4|4.099|NNN|D", "5|4.100|NNN|D"}));
    EXPECT_EQ(Sel("select ID_RUBRICA, TRIBUTACAO, DC from ANALITICO where ID_MOVIMENTO = 3"),
              QStringList{"4.099|NNN|D"});
}

TEST_F(SecoesEventosBanco, FiltroNoCampoTresDoFinanceiro)
{
    SQL("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO) "
        "values (8, 'Joana', 1, 1, '01.02.2024', 'A')");
    // In the financial section the registration is field 3, the first being the date, so the
    // filter has to look there to keep employee 8 and drop 7.
    imp->Matricula = "8";
    EXPECT_EQ(Importa({"[REGISTRO_FINANCEIRO]", "05/04/2024||7|150,00|C|Gratificação|S|N|S",
                       "05/04/2024||8|150,00|C|Gratificação|S|N|S"}),
              "");
    EXPECT_EQ(Sel("select MATRICULA from MOVIMENTO"), QStringList{"8"});
}

// One bad line refuses the whole file. Each case follows a valid history line, which must not be
// written either.
TEST_F(SecoesEventosBanco, LinhasRecusadasDesfazemOArquivo)
{
    const QString historico = "7|17/03/2014|2014|3|1200,00";
    // The messages quote the field as it stands in the file, which is why 4,40- keeps its trailing
    // minus and still counts as negative.
    struct Caso {
        QStringList linhas;
        const char* erro;
    } casos[] = {
        {{"[REGISTRO_FINANCEIRO]", "05/04/2024||7|150,00|C|Gratificação|s|x|s"},
         "Erro ao importar REGISTRO FINANCEIRO!\nLinha 6: incidências inválidas (\"s|x|s\"): INSS, IRRF e FGTS devem "
         "ser S ou N."},
        {{"[REGISTRO_FINANCEIRO]", "32/04/2024||7|150,00|C|Gratificação|S|N|S"},
         "Erro ao importar REGISTRO FINANCEIRO!\nLinha 6: o campo 1 (\"32/04/2024\") não é uma data."},
        {{"[GPS]", "7|2024|3|6|||84,72|105,90"},
         "Erro ao importar GPS!\nLinha 6: tipo de referência inválido (\"6\"): deve ser de 1 a 5."},
        // With an amount due, both amounts must be numbers.
        {{"[GPS]", "7|2024|3|1|||x|105,90"}, "Erro ao importar GPS!\nLinha 6: o campo 7 (\"x\") não é um número."},
        {{"[PAGAMENTO_GPS]", "7|2024|3|1|84,72|105,90|15/04/2024|20/04/2024||150,00|0"},
         "Erro ao importar PAGAMENTO GPS!\nLinha 6: o campo 9 está vazio e devia trazer um número."},
        // Amounts, counts and terms below zero, which no register takes.
        {{"[HISTORICO]", "7|01/04/2024|2024|4|-1412,00"},
         "Erro ao importar HISTÓRICO!\nLinha 6: o campo 5 (salário) não pode ser negativo (\"-1412,00\")."},
        {{"[LICENCA_MATERNIDADE]", "7|01/04/2024|29/08/2024|2024|4|2024|8|-151|30/03/2024|30/08/2024"},
         "Erro ao importar LICENÇA-MATERNIDADE!\nLinha 6: o campo 8 (prazo da licença) não pode ser negativo "
         "(\"-151\")."},
        {{"[VALE_TRANSPORTE]", "7|05/02/2024|4,40-|x"},
         "Erro ao importar VALE-TRANSPORTE!\nLinha 6: o campo 3 (valor do vale-transporte) não pode ser negativo "
         "(\"4,40-\")."},
        {{"[REGISTRO_FALTAS]", "7|13/03/2024|x|Médico|S|17/03/2024|-30|2|S"},
         "Erro ao importar REGISTRO FALTAS!\nLinha 6: o campo 7 (minutos) não pode ser negativo (\"-30\")."},
        {{"[REGISTRO_FINANCEIRO]", "05/04/2024||7|-150,00|C|Gratificação|S|N|S"},
         "Erro ao importar REGISTRO FINANCEIRO!\nLinha 6: o campo 4 (valor) não pode ser negativo (\"-150,00\")."},
    };
    RegistraEscritas();
    for (const Caso& c : casos) {
        EXPECT_EQ(Importa(QStringList{"[HISTORICO]", historico, ""} + c.linhas), c.erro);
        EXPECT_EQ(Escritas(), QStringList());
    }
}

// The guide's value and total are the sum of the two contributions: 84,72 + 105,90 = 190,62. A
// missing collection period is taken from the reference month, so March stays 2024/3, while April
// keeps the 2024/5 given in its line.
TEST_F(SecoesEventosBanco, GuiasDevidas)
{
    // The amounts mix notations: 12.50 has a decimal point and 1.234,56 a thousands point, giving
    // 1247,06 together. The May guide has nothing due and creates no row, yet its line is counted
    // among the four.
    EXPECT_EQ(Importa({"[GPS]", "7|2024|3|1|||84,72|105,90", "7|2024|4|4|2024|5|12.50|1.234,56",
                       "7|2024|5|1|||0|0", "7|2024|6|5|||0|10,00", "9|2024|3|1|||84,72|105,90"}),
              "");
    EXPECT_EQ(Passos().mid(0, 3), QStringList({"Importando GPS...",
                                               "Linha 7 ignorada: o empregado \"9\" não está cadastrado.",
                                               "=> Registros importados: 4"}));
    // The text nulo in place of a missing date shows that the column is really null.
    EXPECT_EQ(Sel("select MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_INSS_EMPREGADOR, "
                  "VR_INSS_EMPREGADO, VR_GPS, VR_TOTAL, VR_JUROS, VR_MULTA, VR_ABATIMENTO_IR, "
                  "coalesce(DT_VENCIMENTO, 'nulo'), coalesce(DT_PAGAMENTO, 'nulo') from GPS order by 1"),
              QStringList({"3|1|2024|3|84,72|105,9|190,62|190,62|0|0|0|nulo|nulo",
                           "4|1|2024|5|12,5|1234,56|1247,06|1247,06|0|0|0|nulo|nulo",
                           "6|4|2024|6|0|10|10|10|0|0|0|nulo|nulo"}));
}

TEST_F(SecoesEventosBanco, GuiasPagas)
{
    // Two guides stored beforehand: May has its collection month but no value, June has a value of
    // 5 but no collection month. The file brings zero amounts for both.
    SQL("insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, ANO_RECOLHIMENTO, "
        "MES_RECOLHIMENTO) values (7, 2024, 5, 1, 2024, 6)");
    SQL("insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_GPS) values (7, 2024, 6, 1, 5)");
    EXPECT_EQ(Importa({"[PAGAMENTO_GPS]", "7|2024|3|1|84,72|105,90|15/04/2024|20/04/2024|10,00|150,00|0",
                       "7|2024|5|1|0|0|||||", "7|2024|6|1|0|0|||||"}),
              "");
    EXPECT_EQ(Passos().mid(0, 2), QStringList({"Importando PAGAMENTO GPS...", "=> Registros importados: 3"}));
    // For a paid guide the value is worked back from the total, 150 less the fine of 10, which
    // gives 140. The sum of the contributions, 190,62, is not used.
    EXPECT_EQ(Sel("select MES_REFERENCIA, ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_INSS_EMPREGADOR, VR_INSS_EMPREGADO, "
                  "DT_VENCIMENTO, DT_PAGAMENTO, VR_GPS, VR_TOTAL, VR_MULTA, VR_JUROS, VR_ABATIMENTO_IR "
                  "from GPS where MES_REFERENCIA = 3"),
              QStringList{"3|2024|3|84,72|105,9|15/04/2024|20/04/2024|140|150|10|0|0"});
    // Nothing due: no write, but the collection month is filled where empty.
    EXPECT_EQ(Sel("select MES_REFERENCIA, ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_GPS from GPS "
                  "where MES_REFERENCIA in (5, 6) order by 1"),
              QStringList({"5|2024|6|", "6|2024|6|5"}));
}

// A guide may appear both as paid and as due. The amounts due must not wipe out what the payment
// stored.
TEST_F(SecoesEventosBanco, GuiaDevidaGuardaOPagamento)
{
    // The paid guide first, the amounts due of the same guide in the next pass.
    EXPECT_EQ(Importa({"[PAGAMENTO_GPS]", "7|2024|3|1|84,72|105,90|15/04/2024|20/04/2024|10,00|200,62|0", "", "[GPS]",
                       "7|2024|3|1|2023|1|84,72|105,90"}),
              "");
    // The due line asks for collection in 2023/1, but the stored 2024/3 stays, with the dates and
    // the fine. The total also stays at 200,62; a guide written only from the amounts due would
    // have 190,62.
    EXPECT_EQ(Sel("select ANO_RECOLHIMENTO, MES_RECOLHIMENTO, DT_VENCIMENTO, DT_PAGAMENTO, VR_MULTA, VR_JUROS, VR_GPS, "
                  "VR_TOTAL from GPS"),
              QStringList{"2024|3|15/04/2024|20/04/2024|10|0|190,62|200,62"});
}

} // namespace
