/*
 * Checks the text, file names and data rows of the documents built from the employer and employee
 * registers. A fixture adds two employees to the database its base class prepares; each test then
 * calls a report method on TfReports, or clicks through the documents window, and looks at what
 * comes out. The report methods return the path of the file for "pdf", "frx" for a prepared
 * template, and "vazio" when there is nothing to print. Results are read back from the report's
 * variables, from the datasets left open after the call, from the PDF's text or from the last call
 * recorded in seam. Several tests change the same employee step by step, so their statements
 * depend on order.
 */
#include "bancodocumentos.h"
#include "core/base/mascaras.h"
#include "core/base/textos.h"
#include "platform/excecao.h"
#include "leplanilha.h"
#include "registers/janelas/rptdocsempregado.h"
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The documents built from the registers: record sheets, the list of employees,
// the dependants, the employment contract, the time sheets, the year's absences
// and the month's overtime.

namespace {

// Line ending expected inside the composed texts. The comparisons are exact, so a bare line feed
// in a schedule or a contract would fail them.
const QString CRLF = QStringLiteral("\r\n");

// Fixture for the register documents. Employee 9 is the full record and 10 the sparse one, while
// employer 1 and employee 7, which the tests also use, are not inserted here and have to come from
// the base class.
class Cadastros : public BancoDocumentos {
protected:
    void SetUp() override
    {
        // The base set-up goes first: the rows below refer to employer 1 and job function 1, which
        // this method does not insert.
        BancoDocumentos::SetUp();
        // 9: Ana, admitted 01/03/2024, booklet 12345 series 001, Monday to Friday
        // 08:00-12:00 and 13:00-17:00, resting on Sundays. 10: Carlos, dismissed,
        // of a job function without a description.
        Executa({
            "insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (90, null)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO, CPF, "
            "NIT, CTPS_NUMERO, CTPS_SERIE, CTPS_UF, CEP, DIA_REPOUSO_REMUNERADO, PRAZO_CONTRATO, "
            "PC_VALE_TRANSPORTE, PC_MORADIA, CARGA_HORARIA_SEMANAL) values (9, 'Ana Lima', 1, 1, '01.03.2024', 'A', "
            "1412, '39053344705', '17033259504', '12345', '001', 'SP', '04567000', 'Domingo', 45, 6, 0, 44)",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_DEMISSAO, SITUACAO, "
            "SALARIO, CPF, PC_VALE_TRANSPORTE, PC_MORADIA, CARGA_HORARIA_SEMANAL) values (10, 'Carlos Souza', 1, 90, "
            "'01.03.2024', '10.06.2024', 'R', 900, '11144477735', 0, 0, 40.5)",
            "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, ANO, MES, SALARIO) "
            "values (9, '01.03.2024', 2024, 3, 1412)",
            "insert into ALTERACAO_SALARIAL (MATRICULA, DT_ALTERACAO, ANO, MES, SALARIO) "
            "values (10, '01.03.2024', 2024, 3, 900)",
        });
        // Only employee 9 gets a schedule, and only from Monday to Friday. Later tests rely on
        // both gaps: Saturday has no times on the time sheet, and employee 7's record sheet says
        // that no schedule is registered. The names carry accents, hence fromUtf8.
        for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
            Executa({QStringLiteral("insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1, ENT_2, SAI_2) values "
                                    "(9, '%1', '08:00', '12:00', '13:00', '17:00')")
                         .arg(QString::fromUtf8(dia))});
    }

    // Runs a single statement in the middle of a test, to alter the rows between two calls of the
    // same report object.
    void Muda(const QString& sql) { Executa({sql}); }
};

} // namespace

// The employer's record sheet, first printed to PDF and then asked for with keys that must yield
// nothing. The file name carries the employer's name as CompactaNome reduces it, and the CPF and
// CEP reach the template already masked.
TEST_F(Cadastros, FichaDoEmpregadorPeloRelatorioDoCadastro)
{
    TfReports m;
    // As the employer register's F9 asks for it.
    const QString pdf = m.FichaEmpregador("1", "", "pdf", false, 0);
    EXPECT_EQ(pdf, PastaWork + "Ficha_Empregador_" + CompactaNome("Maria D'Ávila") + ".pdf");
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(Var(m, "Cpf_Empregador"), "529.982.247-25");
    EXPECT_EQ(Var(m, "CEP"), "01415-000");
    EXPECT_TRUE(TextoPdf(pdf).contains("Rua Bela Cintra, 50")) << qPrintable(TextoPdf(pdf));

    // Forgets the successful print, so that the empty list checked at the end proves that none of
    // the calls below got as far as producing a document.
    seam.chamadas.clear();
    for (const char* chave : {"2", "", "  "}) EXPECT_EQ(m.FichaEmpregador(chave, "", "frx", false, 0), "vazio") << chave;
    // A key that is not a number raises an exception, unlike an unknown or blank key, which gives
    // "vazio". The text must not end up as a condition in the query, where "1 or 1=1" would match
    // every employer.
    EXPECT_THROW(m.FichaEmpregador("1 or 1=1", "", "frx", false, 0), Exception);
    EXPECT_TRUE(seam.chamadas.empty());
}

// The employee's record sheet: how the weekly schedule is composed from the JORNADA rows, and how
// the booklet's number and series are padded.
TEST_F(Cadastros, FichaDoEmpregadoComJornadaECarteira)
{
    TfReports m;
    ASSERT_EQ(m.FichaEmpregado("9", "", "frx", false, 0), "frx");
    // The part shared by all full working days. It starts with two blanks, and the day labels
    // before it are padded to eight characters, so "Terça:" takes two more blanks and "Quarta:"
    // one, which keeps the times in one column.
    const QString linha = QStringLiteral("  08:00 às 12:00  13:00 às 17:00") + CRLF;
    EXPECT_EQ(Var(m, "Jornada"), "Segunda:" + linha + "Terça:  " + linha + "Quarta: " + linha + "Quinta: " + linha +
                                     "Sexta:  " + linha);
    // The composed schedule is plain; "Não registrada" reaches the template quoted.
    EXPECT_EQ(m.frxReport.variable("Jornada"), Var(m, "Jornada"));
    // Zeros are added on the left up to seven digits for the number and five for the series: 12345
    // becomes 0012345 and 001 becomes 00001.
    EXPECT_EQ(Var(m, "CTPS_Numero"), "0012345");
    EXPECT_EQ(Var(m, "CTPS_Serie"), "00001");
    EXPECT_EQ(Var(m, "CEP"), "04567-000");
    // Four blanks follow the label in the prepared text: two that pad "Terça:" to eight characters
    // and two that open the times.
    EXPECT_TRUE(seam.chamadas.back().texto.contains("Terça:    08:00 às 12:00  13:00 às 17:00"))
        << qPrintable(seam.chamadas.back().texto);

    // Saturday with a morning only; a day without its entry is left out.
    Muda("insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (9, 'Sábado', '08:00', '12:00')");
    // This row has an exit and no entry, so Sunday must not appear; the check below that the text
    // ends with Saturday's line would fail if it did.
    Muda("insert into JORNADA (MATRICULA, DIA_SEMANA, SAI_1) values (9, 'Domingo', '12:00')");
    ASSERT_EQ(m.FichaEmpregado("9", "", "frx", false, 0), "frx");
    EXPECT_TRUE(Var(m, "Jornada").startsWith("Segunda:"));
    EXPECT_TRUE(Var(m, "Jornada").endsWith(linha + "Sábado:   08:00 às 12:00" + CRLF));

    ASSERT_EQ(m.FichaEmpregado("9", "", "pdf", false, 0), PastaWork + "Ficha_Empregado_AnaLima.pdf");
    EXPECT_EQ(PaginasPdf(PastaWork + "Ficha_Empregado_AnaLima.pdf"), 1);
    GravaImagens(PastaWork + "Ficha_Empregado_AnaLima.pdf", "FichaEmpregado");
    // Employee 7 has no schedule and no booklet number. The same report object is used again, so
    // this also shows that Ana's schedule is replaced and not carried over.
    ASSERT_EQ(m.FichaEmpregado("7", "", "pdf", false, 0), PastaWork + "Ficha_Empregado_JoseSilva.pdf");
    EXPECT_EQ(Var(m, "Jornada"), QStringLiteral("Não registrada"));
    // variable() gives the expression as handed to the template, with its quotes, while Var gives
    // the resulting text.
    EXPECT_EQ(m.frxReport.variable("Jornada"), QStringLiteral("'Não registrada'"));
    // A missing booklet number is padded like any other, which leaves seven zeros on this sheet.
    // The contract treats the same gap differently and says that the number was not informed.
    EXPECT_EQ(Var(m, "CTPS_Numero"), "0000000");
    EXPECT_EQ(m.FichaEmpregado("99", "", "frx", false, 0), "vazio");
}

// The list of an employer's employees, with and without the dismissed ones. Carlos, dismissed on
// 10/06/2024, is the row that tells the two apart.
TEST_F(Cadastros, ListaComESemDemitidos)
{
    TfReports m;
    const QString pdf = m.ListaEmpregados("1", "", "pdf", false, false, 0);
    EXPECT_EQ(pdf, PastaWork + "Lista_Empregados_" + CompactaNome("Maria D'Ávila") + ".pdf");
    EXPECT_EQ(Var(m, "Cpf_Empregador"), "CPF Empregador:  529.982.247-25");
    QStringList nomes;
    // The dataset stays open after the document is made. First() rewinds it, so the names are
    // collected from the start wherever printing left the cursor.
    for (m.DSEmpregado->First(); !m.DSEmpregado->Eof(); m.DSEmpregado->Next())
        nomes << m.DSEmpregado->FieldByName("NOME")->AsString();
    EXPECT_EQ(nomes, QStringList({"Ana Lima", "Carlos Souza", "José da Silva"}));
    const QString texto = TextoPdf(pdf);
    EXPECT_LT(texto.indexOf("Ana Lima"), texto.indexOf("Carlos Souza"));

    // The fourth argument, now true, leaves out the dismissed employees: Carlos disappears from
    // the dataset and from the prepared text alike.
    ASSERT_EQ(m.ListaEmpregados("1", "", "frx", true, false, 0), "frx");
    nomes.clear();
    for (m.DSEmpregado->First(); !m.DSEmpregado->Eof(); m.DSEmpregado->Next())
        nomes << m.DSEmpregado->FieldByName("NOME")->AsString();
    EXPECT_EQ(nomes, QStringList({"Ana Lima", "José da Silva"}));
    EXPECT_FALSE(seam.chamadas.back().texto.contains("Carlos"));

    EXPECT_EQ(m.ListaEmpregados("2", "", "frx", false, false, 0), "vazio");
}

// The dependants of one employee, in order of name and not of ID_DEPENDENTE: Beatriz is number 2
// but comes before Pedro, number 1. Rui belongs to employee 7 and must stay out of Ana's list.
TEST_F(Cadastros, RelacaoDeDependentes)
{
    Executa({
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, CPF, DT_NASCIMENTO, IC_IR, IC_SF) "
        "values (9, 1, 'Pedro Lima', '52998224725', '10.01.2015', 'S', 'S')",
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, DT_NASCIMENTO, IC_IR, IC_SF) "
        "values (9, 2, 'Beatriz Lima', '20.06.2018', 'N', 'S')",
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME, IC_IR, IC_SF) values (7, 1, 'Rui Silva', 'S', 'N')",
    });
    TfReports m;
    ASSERT_EQ(m.RelacaoDependentes("9", "", "pdf", false, 0), PastaWork + "Relacao_Dependentes_AnaLima.pdf");
    EXPECT_EQ(Var(m, "NIS"), "NIS Empregado:  " + AplicaMascara("17033259504", "NIT"));
    EXPECT_EQ(Var(m, "Cpf_Empregador"), "CPF Empregador:  529.982.247-25");
    QStringList nomes;
    for (m.DSRelacaoDependentes->First(); !m.DSRelacaoDependentes->Eof(); m.DSRelacaoDependentes->Next())
        nomes << m.DSRelacaoDependentes->FieldByName("NO_DEPENDENTE")->AsString();
    EXPECT_EQ(nomes, QStringList({"Beatriz Lima", "Pedro Lima"}));

    // Without a NIT, the PIS/PASEP; with neither, the label alone.
    ASSERT_EQ(m.RelacaoDependentes("7", "", "frx", false, 0), "frx");
    EXPECT_EQ(Var(m, "NIS"), "NIS Empregado:  " + AplicaMascara("12054789012", "PIS"));
    // Takes away the last number employee 7 could show. The document must still be made, because a
    // missing number does not make the list empty.
    Muda("update EMPREGADO set PIS_PASEP = null where MATRICULA = 7");
    ASSERT_EQ(m.RelacaoDependentes("7", "", "frx", false, 0), "frx");
    EXPECT_EQ(Var(m, "NIS"), "NIS Empregado:  ");

    // Employee 10 exists but has no dependants, and 99 does not exist; both give the same answer.
    EXPECT_EQ(m.RelacaoDependentes("10", "", "frx", false, 0), "vazio");
    EXPECT_EQ(m.RelacaoDependentes("99", "", "frx", false, 0), "vazio");
}

// Clause 7 of the contract for each combination of term and extension. The admission day counts as
// the first day: from 01/03/2024, 45 days are 31 in March and 14 in April, ending on 14/04/2024.
// The extension offered is what is left of 90 days, so 45 offers 45, 30 offers 60 and 90 offers
// none.
TEST_F(Cadastros, ContratoPeloPrazoDeExperiencia)
{
    // Closing sentence of the clauses with a fixed term. The cases add it with or without a blank
    // before it, and that blank is part of the expected text: it is there only where an extension
    // is offered.
    const QString fecho = QStringLiteral("Caso não seja rescindido até essa data, o contrato passa a valer por prazo "
                                         "indeterminado.");
    struct Caso {
        int prazo, prorrogacao;
        QString clausula;
    } const casos[] = {
        {45, 0, "7 - O prazo deste contrato é de 45 dias, com término em 14/04/2024, podendo ser prorrogado por até 45 "
                "dias. " + fecho},
        {45, 45, "7 - O prazo deste contrato, que deveria vencer em 14/04/2024, foi prorrogado por mais 45 dias, com "
                 "término em 29/05/2024." + fecho},
        {90, 0, "7 - O prazo deste contrato é de 90 dias, com término em 29/05/2024." + fecho},
        {30, 0, "7 - O prazo deste contrato é de 30 dias, com término em 30/03/2024, podendo ser prorrogado por até 60 "
                "dias. " + fecho},
        {0, 0, QStringLiteral("7 - O prazo deste contrato é indeterminado.")},
    };
    TfReports m;
    // Both columns are written on each turn, so that no case inherits the extension of the one
    // before. With 45 and 45 the end date is that of the whole 90 days, 29/05/2024.
    for (const Caso& c : casos) {
        Muda(QStringLiteral("update EMPREGADO set PRAZO_CONTRATO = %1, PRAZO_PRORROGACAO = %2 where MATRICULA = 9")
                 .arg(c.prazo)
                 .arg(c.prorrogacao));
        ASSERT_EQ(m.ContratoTrabalho("9", "", "frx", false, 0), "frx");
        // The blank lines on both sides make the match cover the entire paragraph. A 90-day clause
        // that also offered an extension would not pass.
        EXPECT_TRUE(Var(m, "Texto").contains(CRLF + CRLF + c.clausula + CRLF + CRLF + "Estando assim contratados"))
            << c.prazo << " " << c.prorrogacao << "\n" << qPrintable(Var(m, "Texto"));
    }
    // Empty terms are none.
    Muda("update EMPREGADO set PRAZO_CONTRATO = null, PRAZO_PRORROGACAO = null where MATRICULA = 9");
    ASSERT_EQ(m.ContratoTrabalho("9", "", "frx", false, 0), "frx");
    EXPECT_TRUE(Var(m, "Texto").contains(QStringLiteral("7 - O prazo deste contrato é indeterminado.")));
}

// The remaining clauses of the contract: job function, salary in figures and in words, discounts,
// weekly rest, weekly hours and the closing date.
TEST_F(Cadastros, ContratoValoresRepousoEFuncao)
{
    TfReports m;
    ASSERT_EQ(m.ContratoTrabalho("9", "", "frx", false, 0), "frx");
    const QString t = Var(m, "Texto");
    EXPECT_TRUE(t.startsWith("Pelo presente instrumento particular, as pessoas acima qualificadas, doravante "
                             "designadas EMPREGADOR e EMPREGADO, celebram Contrato Individual de Trabalho, conforme "
                             "cláusulas e condições abaixo descritas: " + CRLF + CRLF +
                             "1 - O EMPREGADO trabalhará para o EMPREGADOR, na função de Empregado Larivesco, "
                             "desempenhando as tarefas"));
    EXPECT_TRUE(t.contains("especificada:" + CRLF + CRLF + "R$ 1.412,00" + CRLF +
                           "(Um Mil, Quatrocentos e Doze Reais)" + CRLF + CRLF + "4 - "))
        << qPrintable(t);
    EXPECT_TRUE(t.contains("Vale-transporte:  6,00% do salário " + CRLF + "Moradia:  0,00% do salário " + CRLF + CRLF));
    EXPECT_TRUE(t.contains("que será gozado aos domingos, bem como a feriados civis"));
    EXPECT_TRUE(t.contains("será de 44 horas semanais. Também está ciente"));
    // The closing date is the admission date, 01/03/2024, written out in words and without a
    // leading zero.
    EXPECT_TRUE(t.endsWith("em duas vias." + CRLF + CRLF + CRLF + QStringLiteral("São Paulo/SP, 1 de Março de 2024")))
        << qPrintable(t.right(80));
    // The contract's text is handed over without quotes, so the raw variable and its text are
    // equal, as with the composed schedule.
    EXPECT_EQ(m.frxReport.variable("Texto"), t);
    EXPECT_EQ(Var(m, "CTPS"), "CTPS Número 0012345 Série 00001 SP");

    // A job function without a description, no rest day, a salary of hundreds and
    // broken weekly hours.
    const QString pdf = m.ContratoTrabalho("10", "", "pdf", false, 0);
    EXPECT_EQ(pdf, PastaWork + "Contrato_Padrao_Empregado_CarlosSouza.pdf");
    const QString t2 = Var(m, "Texto");
    // Job function 90 has a null DESCRICAO, and the sentence is completed with a default wording
    // instead of being left open.
    EXPECT_TRUE(t2.contains("na função de Empregado Larivesco, desempenhando"));
    // The amount is matched with one blank in front of it, which R$ 1.412,00 does not have.
    EXPECT_TRUE(t2.contains(CRLF + " R$ 900,00" + CRLF + "(Novecentos Reais)" + CRLF)) << qPrintable(t2);
    EXPECT_TRUE(t2.contains("que será gozado , bem como"));
    // Hours that are not whole use a decimal comma: 40.5 in the table becomes 40,5, while 44 is
    // written without decimals.
    EXPECT_TRUE(t2.contains("será de 40,5 horas semanais"));
    EXPECT_TRUE(TextoPdf(pdf).contains("Novecentos Reais"));
    GravaImagens(pdf, "ContratoTrabalho");

    struct Caso {
        const char *dia, *texto;
    } const dias[] = {
        {"Segunda", "às segundas-feiras"}, {"Terça", "às terças-feiras"}, {"QUARTA", "às quartas-feiras"},
        {"Sábado", "aos sábados"},          {"Todos", "todos"},
    };
    for (const Caso& c : dias) {
        Muda(QStringLiteral("update EMPREGADO set DIA_REPOUSO_REMUNERADO = '%1' where MATRICULA = 10")
                 .arg(QString::fromUtf8(c.dia)));
        ASSERT_EQ(m.ContratoTrabalho("10", "", "frx", false, 0), "frx");
        EXPECT_TRUE(Var(m, "Texto").contains("que será gozado " + QString::fromUtf8(c.texto) + ", bem como")) << c.dia;
    }
    EXPECT_EQ(m.ContratoTrabalho("99", "", "frx", false, 0), "vazio");
}

// The contract as "Contrato Padrão" of the employee's documents writes it: the
// booklet and the address say only what is recorded ("residente em Salvador.", "CTPS
// de número e série não informados", never "residente em , , Salvador/." nor "CTPS
// Número 0000000 Série 00000 ,"); the salary stands on its own line, a number in the
// spreadsheet; a line at a page's foot is printed once.
TEST_F(Cadastros, ContratoSoComOQueFoiRegistrado)
{
    // Gives Ana a city but no street, district or state, so the address has to shrink to that
    // single part.
    Muda("update EMPREGADO set CIDADE = 'Salvador' where MATRICULA = 9");
    TfReports m;
    std::unique_ptr<TfRptDocsEmpregado> d(TfzForm::Cria<TfRptDocsEmpregado>());
    d->Show();
    d->rbContratoPadrao->setChecked(true);
    // Issues one contract as a user would: number, format, button. The file name depends on the
    // employee and the format, so a second PDF for the same employee goes to the same path; each
    // text must be read before the next one is issued.
    const auto emite = [&](const char* matricula, QRadioButton* formato) {
        d->edMatricula->setText(QString::fromLatin1(matricula));
        formato->setChecked(true);
        QTest::mouseClick(d->btnVisualizar, Qt::LeftButton);
    };
    emite("9", d->rbPDF);
    // simplified() turns line breaks and runs of blanks into single blanks, so the sentences match
    // wherever the page wraps them.
    const QString ana = TextoPdf(PastaWork + "Contrato_Padrao_Empregado_AnaLima.pdf").simplified();
    EXPECT_TRUE(ana.contains("CPF 390.533.447-05, CTPS Número 0012345 Série 00001 SP, residente em Salvador."))
        << qPrintable(ana);
    EXPECT_TRUE(ana.contains("R$ 1.412,00 (Um Mil, Quatrocentos e Doze Reais)")) << qPrintable(ana);
    // Each line once, whichever falls at the page's foot.
    for (const char* linha : {"mais 20%, se realizadas entre as 22h", "1 - O EMPREGADO trabalhará",
                              "7 - O prazo deste contrato", "Estando assim contratados"})
        EXPECT_EQ(ana.count(QString::fromUtf8(linha)), 1) << linha;
    emite("10", d->rbPDF);
    const QString carlos = TextoPdf(PastaWork + "Contrato_Padrao_Empregado_CarlosSouza.pdf").simplified();
    // "Pelo presente" directly after the booklet's sentence shows that no address, not even an
    // empty one, was printed between the two.
    EXPECT_TRUE(carlos.contains("CPF 111.444.777-35, CTPS de número e série não informados. Pelo presente"))
        << qPrintable(carlos);
    EXPECT_FALSE(carlos.contains("residente")) << qPrintable(carlos);
    // A booklet with a number and no series, or a series and no number: the part
    // recorded, never a label with nothing after it ("Série , residente").
    const struct {
        // The first two go into the statement as SQL text without added quotes, so "null" becomes
        // a real null. Series 7 must come out as 00007, while 1234567 already has seven digits and
        // gains none.
        const char *numero, *serie, *ctps;
    } carteiras[] = {
        {"1234567", "null", "CPF 390.533.447-05, CTPS Número 1234567 SP, residente em Salvador."},
        {"null", "7", "CPF 390.533.447-05, CTPS Série 00007 SP, residente em Salvador."},
    };
    for (const auto& c : carteiras) {
        Muda(QStringLiteral("update EMPREGADO set CTPS_NUMERO = %1, CTPS_SERIE = %2 where MATRICULA = 9")
                 .arg(QLatin1String(c.numero), QLatin1String(c.serie)));
        emite("9", d->rbPDF);
        const QString texto = TextoPdf(PastaWork + "Contrato_Padrao_Empregado_AnaLima.pdf").simplified();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.ctps))) << qPrintable(texto);
        EXPECT_FALSE(texto.contains("Série ,")) << qPrintable(texto);
    }
    // Puts the original booklet back before the spreadsheet is issued.
    Muda("update EMPREGADO set CTPS_NUMERO = '12345', CTPS_SERIE = '001' where MATRICULA = 9");

    emite("9", d->rbXLS);
    const TPlanilhaLida p = LePlanilha(PastaWork + "Contrato_Padrao_Empregado_AnaLima.xls");
    ASSERT_TRUE(p.Ok);
    // Collects the content of the cells stored as numbers. There must be exactly one, the salary;
    // the CPF or the booklet number stored as a number would add another entry.
    QStringList numeros;
    for (const QString& ref : p.Numeros) numeros << p(ref);
    EXPECT_EQ(numeros, QStringList{"1412"});
    // Covers all the clicks above: none of them may have ended in a message to the user instead of
    // a document.
    EXPECT_TRUE(SeamTeste().Mensagens().isEmpty()) << SeamTeste().Mensagens().join('|').toStdString();
}

namespace {

// Text of one day's variable on a time sheet. The day is padded to two digits to match the
// variable names, so prefix "D" and day 1 read "D01". The tests use D for the day's label, S for
// the start of the break and E for its end.
QString Dia(TfReports& m, const char* prefixo, int d)
{
    return m.frxReport.textoVariavel(QString::fromLatin1(prefixo) + QStringLiteral("%1").arg(d, 2, 10, QChar(u'0')));
}

} // namespace

// Walks one month, May 2024, through the marks a day can carry. The rows pile up from step to
// step, and the same employee is printed again after each change, so moving a block changes what
// the later ones expect.
TEST_F(Cadastros, FolhaDePontoMarcaOsDias)
{
    // The fixed holiday is stored under year 4000 and still has to mark 1 May 2024. The statement
    // updates a row that is already there instead of failing on a duplicate.
    Muda("update or insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) values (0, 4000, 5, 1, "
         "'Fixo', 'Dia do Trabalho', '01.05.4000') matching (ID_MUNICIPIO, ANO, MES, DIA)");
    TfReports m;
    const QString pdf = m.FolhaPonto("9", "2024", "5", "", "pdf", false, 0, true);
    EXPECT_EQ(pdf, PastaWork + "2024_05_Folha_Ponto_AnaLima.pdf");
    // The month is passed as "5" here and as "05" further down. Title and file name show two
    // digits.
    EXPECT_EQ(Var(m, "Titulo"), "FOLHA DE PONTO  -  05/2024");
    EXPECT_EQ(Var(m, "Cpf_Empregador"), "529.982.247-25");
    EXPECT_EQ(Dia(m, "D", 1), "01 Qua Feriado");
    // A day off has no break times, even though 1 May 2024 is a Wednesday and Ana has a schedule
    // for Wednesdays.
    EXPECT_EQ(Dia(m, "S", 1), "");
    EXPECT_EQ(Dia(m, "D", 2), "02 Qui ");
    EXPECT_EQ(m.frxReport.variable("D02"), "'02 Qui '");
    // The break runs from the first exit to the second entry of that weekday's schedule, SAI_1 at
    // 12:00 and ENT_2 at 13:00.
    EXPECT_EQ(Dia(m, "S", 2), "12:00");
    EXPECT_EQ(Dia(m, "E", 2), "13:00");
    EXPECT_EQ(Dia(m, "D", 4), QStringLiteral("04 Sáb "));
    EXPECT_EQ(Dia(m, "S", 4), "");   // no schedule on Saturdays
    EXPECT_EQ(Dia(m, "D", 5), "05 Dom Repouso");
    EXPECT_EQ(Dia(m, "D", 31), "31 Sex ");
    EXPECT_TRUE(TextoPdf(pdf).contains("01 Qua Feriado"));
    // The 31 rows fit one page.
    EXPECT_EQ(PaginasPdf(pdf), 1);
    GravaImagens(pdf, "FolhaPonto");

    // Without the intervals the break columns stay empty.
    ASSERT_EQ(m.FolhaPonto("9", "2024", "05", "", "frx", false, 0, false), "frx");
    EXPECT_EQ(Dia(m, "S", 2), "");

    // The rest day on a holiday is a rest day; the 12x36 sheet has no rest day, and
    // the employer's CPF as the weekly sheet has it.
    Muda(QStringLiteral("update EMPREGADO set DIA_REPOUSO_REMUNERADO = 'Quarta' where MATRICULA = 9"));
    ASSERT_EQ(m.FolhaPonto("9", "2024", "5", "", "frx", false, 0, true), "frx");
    EXPECT_EQ(Dia(m, "D", 1), "01 Qua Repouso");
    // 1 and 8 May are both Wednesdays, but only the first is a holiday. Together they show that
    // the new rest day applies to the whole month and wins over the holiday; the 12x36 sheet below
    // then marks the 1st as a holiday and leaves the 8th bare.
    EXPECT_EQ(Dia(m, "D", 8), "08 Qua Repouso");
    ASSERT_EQ(m.FolhaPonto_12_36("9", "2024", "5", "", "frx", false, 0), "frx");
    EXPECT_EQ(Dia(m, "D", 1), "01 Qua Feriado");
    EXPECT_EQ(Dia(m, "D", 8), "08 Qua ");
    EXPECT_EQ(Dia(m, "S", 2), "");
    EXPECT_EQ(Var(m, "Cpf_Empregador"), "529.982.247-25");

    // A vacation day on a holiday is vacation; sick pay and maternity leave mark
    // their days, the later check winning.
    Executa({
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS) "
        "values (9, 2024, 4, 1, '20.04.2024', '02.05.2024')",
        "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, MES_FIM) "
        "values (9, '10.05.2024', '12.05.2024', 2024, 5, 2024, 5)",
        "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO, DT_FIM, ANO_INICIO, MES_INICIO, ANO_FIM, "
        "MES_FIM) values (9, '12.05.2024', 120, '08.09.2024', 2024, 5, 2024, 9)",
    });
    // The rest day is still Wednesday, so 1 May is holiday, rest day and vacation at once, and
    // vacation wins. The vacation began in April and includes its last day: the 2nd is marked, the
    // 3rd is not. The 12th is the last day of sick pay and the first of maternity leave, and shows
    // the leave.
    ASSERT_EQ(m.FolhaPonto("9", "2024", "5", "", "frx", false, 0, true), "frx");
    EXPECT_EQ(Dia(m, "D", 1), QStringLiteral("01 Qua Férias"));
    EXPECT_EQ(Dia(m, "D", 2), QStringLiteral("02 Qui Férias"));
    EXPECT_EQ(Dia(m, "S", 2), "");
    EXPECT_EQ(Dia(m, "D", 3), "03 Sex ");
    EXPECT_EQ(Dia(m, "D", 10), QStringLiteral("10 Sex Auxílio"));
    EXPECT_EQ(Dia(m, "D", 12), QStringLiteral("12 Dom Licença"));
    EXPECT_EQ(Dia(m, "D", 13), QStringLiteral("13 Seg Licença"));

    EXPECT_EQ(m.FolhaPonto("99", "2024", "5", "", "frx", false, 0, true), "vazio");
    // A month that is not a number raises an exception, whereas an unknown employee gives "vazio".
    EXPECT_THROW(m.FolhaPonto("9", "2024", "maio", "", "frx", false, 0, true), Exception);
}

// The number of days in the month and vacations that cross its edges.
TEST_F(Cadastros, FolhaDePontoDiasDoMes)
{
    TfReports m;
    ASSERT_EQ(m.FolhaPonto("9", "2023", "2", "", "frx", false, 0, true), "frx");
    EXPECT_EQ(Var(m, "Titulo"), "FOLHA DE PONTO  -  02/2023");
    EXPECT_EQ(Dia(m, "D", 28), "28 Ter ");
    for (int d = 29; d <= 31; ++d) {
        EXPECT_EQ(Dia(m, "D", d), "") << d;
        // The days past the month's end are still set, to an empty quoted text, so the template's
        // 31 rows have a value and nothing remains from a longer month.
        EXPECT_EQ(m.frxReport.variable(QStringLiteral("D%1").arg(d)), "''") << d;
    }
    ASSERT_EQ(m.FolhaPonto_12_36("9", "2024", "2", "", "frx", false, 0), "frx");
    // February 2024 has 29 days, so the 29th is labelled and the 30th is the first empty one.
    EXPECT_EQ(Dia(m, "D", 29), "29 Qui ");
    EXPECT_EQ(Dia(m, "D", 30), "");

    // A fraction still running when the next period's same fraction starts in the
    // month: both are vacation.
    Executa({
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS) "
        "values (9, 2025, 3, 1, '20.03.2025', '03.04.2025')",
        "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS) "
        "values (9, 2025, 4, 1, '20.04.2025', '04.05.2025')",
    });
    // Both periods have FRACAO 1 and touch April 2025: one ends on the 3rd, the other starts on
    // the 20th and runs into May. Keeping a single period for each fraction would lose one of
    // these stretches.
    ASSERT_EQ(m.FolhaPonto("9", "2025", "4", "", "frx", false, 0, true), "frx");
    for (int d = 1; d <= 30; ++d) {
        // Days 1 to 3 and 20 to 30 are vacation. The days between are checked too, so a mark
        // stretched over the gap from one period to the other would fail.
        const bool ferias = d <= 3 || d >= 20;
        EXPECT_EQ(Dia(m, "D", d).endsWith(QStringLiteral("Férias")), ferias) << d;
    }
    EXPECT_EQ(Dia(m, "D", 4), "04 Sex ");
    EXPECT_EQ(Dia(m, "S", 4), "12:00");
}

// The year's absences, for a whole employer when the employee number is empty and otherwise for
// one employee. The rows are inserted out of date order and include the days just before and just
// after 2024, to test both the ordering and the limits of the year.
TEST_F(Cadastros, HistoricoDeFaltasDoAno)
{
    Executa({
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO) "
        "values (9, '15.03.2024', 'S', 'Consulta médica', 'N')",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO) "
        "values (9, '02.03.2024', 'N', null, 'S')",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO) "
        "values (7, '10.01.2024', 'N', null, 'S')",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO) "
        "values (7, '31.12.2023', 'N', null, 'S')",
        "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO) "
        "values (7, '01.01.2025', 'N', null, 'S')",
    });
    TfReports m;
    // The rows as the template sees them, read while the document is prepared.
    const QString pdf = m.HistoricoFaltas("", "1", "Maria D'Ávila", "2024", "", "pdf", false, 0);
    EXPECT_EQ(pdf, PastaWork + "2024_Historico_Faltas_" + CompactaNome("Maria D'Ávila") + ".pdf");
    EXPECT_EQ(m.frxReport.variable("Ano"), "2024");
    // Inside a quoted value an apostrophe is doubled; a single one would end the text after the D.
    // The year above is passed without quotes.
    EXPECT_EQ(m.frxReport.variable("No_Empregador"), "'Maria D''Ávila'");
    const QString texto = TextoPdf(pdf);
    // Ordered by employee name, then date; the other years left out.
    const qsizetype a1 = texto.indexOf("02/03/2024"), a2 = texto.indexOf("15/03/2024"), j = texto.indexOf("10/01/2024");
    // Ana's two dates come first, 02/03 before 15/03, and then José's, although his is the
    // earliest date and his number, 7, is lower than 9.
    EXPECT_TRUE(a1 >= 0 && a2 > a1 && j > a2) << qPrintable(texto);
    EXPECT_FALSE(texto.contains("31/12/2023"));
    EXPECT_FALSE(texto.contains("01/01/2025"));
    GravaImagens(pdf, "HistoricoFaltas");
    EXPECT_TRUE(texto.contains("390.533.447-05"));
    EXPECT_TRUE(texto.contains("529.982.247-25"));
    EXPECT_TRUE(texto.contains(QStringLiteral("Consulta médica")));
    // Emptied once printed.
    EXPECT_TRUE(m.cdsHistoricoFaltas->IsEmpty());

    // One employee's history is named after the employee, so that printing each
    // employee's in turn keeps them all beside the employer's.
    for (const auto& [matricula, nome] : {std::pair{"7", "José da Silva"}, std::pair{"9", "Ana Lima"}})
        EXPECT_EQ(m.HistoricoFaltas(matricula, "1", "Maria D'Ávila", "2024", "", "pdf", false, 0),
                  PastaWork + "2024_Historico_Faltas_" + CompactaNome(nome) + ".pdf")
            << matricula;

    ASSERT_EQ(m.HistoricoFaltas("7", "1", "Maria D'Ávila", "2024", "", "frx", false, 0), "frx");
    EXPECT_TRUE(seam.chamadas.back().texto.contains("10/01/2024"));
    EXPECT_FALSE(seam.chamadas.back().texto.contains("02/03/2024"));

    // Three ways of finding nothing: an employee with no absences in that year, an employer with
    // none in that year, and an unknown employee.
    for (const auto& c : {std::pair<const char*, const char*>{"7", "2022"}, {"", "2021"}, {"99", "2024"}})
        EXPECT_EQ(m.HistoricoFaltas(c.first, "1", "X", c.second, "", "frx", false, 0), "vazio") << c.second;
    EXPECT_EQ(m.HistoricoFaltas("", "2", "X", "2024", "", "frx", false, 0), "vazio");
    EXPECT_THROW(m.HistoricoFaltas("", "1", "X", "dois mil", "", "frx", false, 0), Exception);
}

// One employee's overtime in one month. The June row and the row of employee 7 have amounts of
// their own, 55.55 and 38.52, so either would be recognised if it slipped into the page.
TEST_F(Cadastros, ResumoDeHorasExtrasDoMes)
{
    Executa({
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, DIA_SEMANA, ANO, MES, QT_HORAS, VR_HORAS) "
        "values (9, '31.05.2024', 'D', 'Sexta', 2024, 5, 2, 19.26)",
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, DIA_SEMANA, ANO, MES, QT_HORAS, VR_HORAS) "
        "values (9, '01.05.2024', 'D', 'Quarta', 2024, 5, 1, 9.63)",
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, DIA_SEMANA, ANO, MES, QT_HORAS, VR_HORAS) "
        "values (9, '01.06.2024', 'D', 'Sábado', 2024, 6, 3, 55.55)",
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, DIA_SEMANA, ANO, MES, QT_HORAS, VR_HORAS) "
        "values (7, '10.05.2024', 'D', 'Sexta', 2024, 5, 4, 38.52)",
    });
    TfReports m;
    const QString pdf = m.ResumoHorasExtras("1", "Maria D'Ávila", "2024", "5", "52998224725", "9", "", "pdf", false, 0);
    EXPECT_EQ(pdf, PastaWork + "2024_05_Resumo_Horas_Extras_AnaLima.pdf");
    EXPECT_EQ(Var(m, "No_Empregado"), "Ana Lima");
    EXPECT_EQ(Var(m, "Mes_Ref"), "Maio");
    EXPECT_EQ(Var(m, "Cpf_Empregador"), "CPF Empregador:  529.982.247-25");
    QStringList datas;
    for (m.DSResumoHE->First(); !m.DSResumoHE->Eof(); m.DSResumoHE->Next())
        datas << m.DSResumoHE->FieldByName("DATA")->AsString();
    // Oldest first, although the row of the 31st was inserted before that of the 1st.
    EXPECT_EQ(datas, QStringList({"01/05/2024", "31/05/2024"}));
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains("19,26")) << qPrintable(texto);
    // 19.26 and 9.63 make 28.89. Adding the June row or employee 7's would give another figure.
    EXPECT_TRUE(texto.contains("28,89"));   // the month's total
    EXPECT_FALSE(texto.contains("55,55"));
    EXPECT_FALSE(texto.contains("38,52"));

    EXPECT_EQ(m.ResumoHorasExtras("1", "X", "2024", "4", "", "9", "", "frx", false, 0), "vazio");
    // With no employee nothing of the previous call comes out.
    EXPECT_EQ(m.ResumoHorasExtras("1", "X", "2024", "5", "", "", "", "frx", false, 0), "vazio");
    // An employee number made up of blanks counts as no number at all.
    EXPECT_EQ(m.ResumoHorasExtras("1", "X", "2024", "5", "", "  ", "", "frx", false, 0), "vazio");
}
