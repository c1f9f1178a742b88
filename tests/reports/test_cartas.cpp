/*
 * Calls the TfReports methods that compose letters, notices, receipts and agreements, and compares
 * their results with exact Portuguese texts. A call leaves its variables in the TfReports object,
 * where Var reads them; previews and printing are recorded in seam.chamadas, and PDFs are written
 * under PastaWork. The return value tells the outcome: "frx" for a preview, the file path for a
 * PDF, an empty string for printing, and "vazio" when the employee is not found. The next call on
 * the same object replaces the variables, so checks must stand right after the call they belong
 * to. The expected strings depend on the employee rows the fixture inserts.
 */
#include "bancodocumentos.h"
#include "core/base/textos.h"
#include "platform/excecao.h"
#include <QScopeGuard>
#include <functional>

// Letters, notices, the vacation notice, the generic receipt and the agreements:
// the texts composed from the employee's record, the variables the templates
// print, the default file names and the "vazio" of an unknown employee.

namespace {

// The composed texts hold a carriage return and a line feed at their breaks, so the expected
// strings are joined with this pair. The preview's text shows a bare "\n" instead, which is why
// checks on Visto() do not use it.
const QString CRLF = QStringLiteral("\r\n");

// Shared by all the tests below. Visto() returns a null string when nothing has been recorded, so
// a failed preview shows up as a failed comparison instead of a call to back() on an empty
// container.
class Cartas : public BancoDocumentos {
protected:
    // The booklet numbers are short (123 and 7, or 12) so that padding to five digits is visible
    // in the results. The sex is stored as "Feminino" in one row and "MASCULINO" in the other,
    // which makes the choice of words independent of capitals.
    void SetUp() override
    {
        // The inserts refer to employer 1 and function 1 without creating them, so the base set-up
        // has to run first.
        BancoDocumentos::SetUp();
        // Employee 7 (José da Silva) has no sex, no booklet, a PIS and no NIT.
        // 9: a woman with a booklet, no dismissal, no NIT nor PIS; 10: a man with a
        // NIT, dismissed.
        Executa({
            "insert into EMPREGADO (MATRICULA, NOME, SEXO, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, SITUACAO, SALARIO, "
            "CPF, CTPS_NUMERO, CTPS_SERIE, CTPS_UF) values (9, 'Ana Lima', 'Feminino', 1, 1, '01.02.2020', 'A', 1412, "
            "'39053344705', 123, 7, 'SP')",
            "insert into EMPREGADO (MATRICULA, NOME, SEXO, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_DEMISSAO, "
            "SITUACAO, SALARIO, CPF, NIT, PIS_PASEP, CTPS_NUMERO, CTPS_SERIE, CTPS_UF) values (10, 'Carlos Souza', "
            "'MASCULINO', 1, 1, '01.03.2019', '10.06.2024', 'A', 1412, '11144477735', '17033259504', '12054789012', "
            "45678, 12, 'RJ')",
        });
    }

    // The preview's plain text of the last document shown (format "frx").
    QString Visto() const { return seam.chamadas.empty() ? QString() : seam.chamadas.back().texto; }
};

} // namespace

// Follows one letter from its arguments to the page: the reason and the number of days go into the
// sentences, the name comes from the record, and the same text is then looked for in the preview.
TEST_F(Cartas, AdvertenciaComposta)
{
    TfReports m;
    // ASSERT rather than EXPECT: if no letter is produced, the variables read below would mean
    // nothing, so the test stops here.
    ASSERT_EQ(m.CartaAdvertencia("9", "Atraso", "2", "São Paulo, 3 de maio de 2024", "", "frx", false, 0), "frx");
    // The whole text is compared, blank lines included. "Ana Lima" is put in capitals for the
    // salutation, and the "2" of the call ends up in "2 dia(s)".
    EXPECT_EQ(Var(m, "Texto"), "Senhora ANA LIMA," + CRLF.repeated(3) +
                                   "Vimos, pela presente, fazer a advertência descrita abaixo:" + CRLF.repeated(2) +
                                   "Atraso" + CRLF.repeated(2) +
                                   "Esclarecemos que, caso a falta se repita, poderemos aplicar pena de suspensão de "
                                   "2 dia(s).");
    // The composed text is plain; the others reach the template quoted.
    EXPECT_EQ(m.frxReport.variable("Texto"), Var(m, "Texto"));
    // Quoting wraps the value in single quotes and doubles an apostrophe inside it, so Maria
    // D'Ávila becomes 'Maria D''Ávila'. Without the doubling the apostrophe would end the literal
    // early. Var gives the value back without the quotes.
    EXPECT_EQ(m.frxReport.variable("No_Empregador"), "'Maria D''Ávila'");
    EXPECT_EQ(Var(m, "CPF_Empregador"), "CPF: 529.982.247-25");
    EXPECT_EQ(Var(m, "No_Empregado"), "Ana Lima");
    // Number and series are padded with zeros to five digits, 123 to 00123 and 7 to 00007, and the
    // state follows without a label.
    EXPECT_EQ(Var(m, "CTPS_Empregado"), "CTPS Número 00123 Série 00007 SP");
    EXPECT_EQ(Var(m, "Local_Data"), "São Paulo, 3 de maio de 2024");
    // The page shows the text with its line breaks.
    EXPECT_TRUE(Visto().contains("Senhora ANA LIMA,\n\n\nVimos, pela presente")) << qPrintable(Visto());
    EXPECT_EQ(seam.chamadas.back().paginas, 1);
}

// Takes three employees through four documents and checks the words that depend on the recorded
// sex. A missing sex must give the neutral form with "(a)", not the masculine one.
TEST_F(Cartas, SaudacaoEPortadorPeloSexo)
{
    // The texts are UTF-8 bytes, so those with accents go through QString::fromUtf8 before they
    // are compared.
    struct Caso {
        const char* matricula;
        const char* saudacao;   // letters
        const char* portador;   // reference letter
        // The notice has its own rule and cannot share the column of the letters: for Ana Lima the
        // letters say "Senhora" while the notice says "Senhor(a)". Only the row of the man expects
        // the definite form here.
        const char* vocativo;   // notice of termination by the employer
    } const casos[] = {
        // No sex recorded, "Feminino" and a sex in capitals.
        {"7", "Senhor(a) JOSÉ DA SILVA,", "portador(a)", "Senhor(a) JOSÉ DA SILVA,"},
        {"9", "Senhora ANA LIMA,", "portadora", "Senhor(a) ANA LIMA,"},
        {"10", "Senhor CARLOS SOUZA,", "portador", "Senhor CARLOS SOUZA,"},
    };
    TfReports m;
    for (const Caso& c : casos) {
        ASSERT_EQ(m.CartaSuspensao(c.matricula, "Falta", "3", "06/05/2024", "", "", "frx", false, 0), "frx");
        // Checking up to "Vimos" fixes the number of line breaks as well: exactly three between
        // the salutation and the body.
        EXPECT_TRUE(Var(m, "Texto").startsWith(QString::fromUtf8(c.saudacao) + CRLF.repeated(3) + "Vimos"))
            << c.matricula;
        ASSERT_EQ(m.CartaConvite(c.matricula, "", "", "frx", false, 0), "frx");
        // The invitation keeps the name as recorded.
        EXPECT_TRUE(Var(m, "Texto").contains(u',' + CRLF.repeated(4) + "Em virtude")) << c.matricula;
        // Only the row of employee 7 can fail this check, since it looks for his name in capitals.
        EXPECT_FALSE(Var(m, "Texto").contains("JOSÉ DA SILVA")) << c.matricula;
        ASSERT_EQ(m.CartaReferencia(c.matricula, "", "", "", "frx", false, 0), "frx");
        // The comma before and the "da CTPS" after are needed: "portador" is also the beginning of
        // "portadora" and "portador(a)", so a search for the bare word would accept the wrong
        // form.
        EXPECT_TRUE(Var(m, "Texto").contains(QStringLiteral(", %1 da CTPS").arg(QString::fromUtf8(c.portador))))
            << c.matricula;
        // With "Empregador" as the initiative the notice is addressed to the employee, so the
        // vocative carries the employee's name. The notice that comes from the employee is checked
        // in AvisoPrevioPorIniciativaETipo.
        ASSERT_EQ(m.AvisoPrevio("Empregador", "Indenizado", c.matricula, "01/04/2024", "30/04/2024", "10/05/2024",
                                "30", "7", "", "", "frx", false, 0),
                  "frx");
        EXPECT_EQ(Var(m, "Vocativo"), QString::fromUtf8(c.vocativo));
    }
}

// Covers the ways the booklet is printed: as stored in the reference letter, padded in the other
// texts, in words when there is none, and in part when only the number or the series is recorded.
// The updates made half-way change employee 10 for the rest of the test.
TEST_F(Cartas, CarteiraNasCartasENaReferencia)
{
    TfReports m;
    // The reference letter prints the booklet as stored; a contract still open runs
    // to the present date.
    ASSERT_EQ(m.CartaReferencia("9", "Sr. Pedro", "Campinas, 2 de junho de 2024", "", "frx", false, 0), "frx");
    EXPECT_EQ(Var(m, "Texto"), "Declaro que ANA LIMA, portadora da CTPS Número 123 Série 7 SP, trabalhou em minha "
                               "residência no período de 01/02/2020 até a presente data, tendo revelado, durante esse "
                               "período, bons hábitos e boas maneiras no desempenho de suas funções.");
    // This text reaches the template quoted, unlike the one of the warning letter. The 13
    // characters are the opening quote plus the 12 of "Declaro que ", the final space included.
    EXPECT_EQ(m.frxReport.variable("Texto").left(13), "'Declaro que ");
    EXPECT_EQ(Var(m, "Destinatario"), "Sr. Pedro");

    // The booklet text pads number and series. An employee without one: the
    // sentences say in words that it was not given, the line under the signature
    // reads "CTPS não informada", as every document's field does.
    struct Caso {
        const char* matricula;
        const char* frase;    // inside the sentences
        const char* rotulo;   // under the signature
    } const casos[] = {
        {"9", "CTPS Número 00123 Série 00007 SP", "CTPS Número 00123 Série 00007 SP"},
        {"10", "CTPS Número 45678 Série 00012 RJ", "CTPS Número 45678 Série 00012 RJ"},
        {"7", "CTPS de número e série não informados", "CTPS não informada"},
    };
    for (const Caso& c : casos) {
        ASSERT_EQ(m.EntregaCTPS(c.matricula, "", "", "frx", false, 0), "frx");
        // The words around the phrase are part of the check, so that the sentence still reads well
        // with each form of the booklet, the one in words included.
        EXPECT_TRUE(Var(m, "Texto").contains(QStringLiteral(", a %1, para fazer").arg(QString::fromUtf8(c.frase))))
            << qPrintable(Var(m, "Texto"));
        ASSERT_EQ(m.RestituicaoCTPS(c.matricula, "", "", "frx", false, 0), "frx");
        // The employer's name is in capitals inside the sentence, and the text ends with a line
        // break that belongs to the expected value.
        EXPECT_EQ(Var(m, "Texto"), "Recebi de MARIA D'ÁVILA, a " + QString::fromUtf8(c.frase) +
                                       ", com as devidas anotações legais." + CRLF);
        // Read after RestituicaoCTPS, so this is the field of that document. For employee 7 it
        // differs from the phrase in the sentence just checked, which is why the table has two
        // columns.
        EXPECT_EQ(Var(m, "CTPS_Empregado"), QString::fromUtf8(c.rotulo));
    }
    // One part recorded: that part, under its own label.
    Executa({"update EMPREGADO set CTPS_SERIE = null where MATRICULA = 10"});
    // With the series gone, its label goes too, and a single space is left between the number and
    // the state.
    ASSERT_EQ(m.EntregaCTPS("10", "", "", "frx", false, 0), "frx");
    EXPECT_TRUE(Var(m, "Texto").contains(", a CTPS Número 45678 RJ, para fazer")) << qPrintable(Var(m, "Texto"));
    // The previous update cleared the series, so it is set back to 12 here while the number is
    // removed. That leaves the opposite case: a series without a number.
    Executa({"update EMPREGADO set CTPS_NUMERO = null, CTPS_SERIE = 12 where MATRICULA = 10"});
    ASSERT_EQ(m.RestituicaoCTPS("10", "", "", "frx", false, 0), "frx");
    EXPECT_EQ(Var(m, "CTPS_Empregado"), "CTPS Série 00012 RJ");
    ASSERT_EQ(m.CartaReferencia("7", "Sr. Pedro", "", "", "frx", false, 0), "frx");
    // After "portador(a) da" the phrase in words has to fit as well as after the "a" of the
    // delivery and return texts.
    EXPECT_TRUE(Var(m, "Texto").startsWith(
        "Declaro que JOSÉ DA SILVA, portador(a) da CTPS de número e série não informados, trabalhou em minha "))
        << qPrintable(Var(m, "Texto"));
    // No sentence of any letter reads "a CTPS não informada".
    for (const auto& carta : std::initializer_list<std::function<QString()>>{
             [&] { return m.CartaReferencia("7", "", "", "", "frx", false, 0); },
             [&] { return m.CartaAdvertencia("7", "Falta", "1", "", "", "frx", false, 0); },
             [&] { return m.CartaSuspensao("7", "Falta", "3", "06/05/2024", "", "", "frx", false, 0); },
             [&] { return m.SolicitacaoAbono("7", "", "", "frx", false, 0); },
             [&] { return m.DeclaracaoQuitacao("7", "", "", "frx", false, 0); },
             [&] { return m.EntregaCTPS("7", "", "", "frx", false, 0); },
             [&] { return m.RestituicaoCTPS("7", "", "", "frx", false, 0); },
             [&] { return m.SolicitacaoValeTransporte("7", "2", "", "", "frx", false, 0); },
             [&] { return m.DesistenciaValeTransporte("7", "Dorme", "", "", "frx", false, 0); },
         }) {
        // The lambdas capture m by reference and run only here, one at a time, so the text read on
        // the next line is the one this letter has just composed.
        ASSERT_EQ(carta(), "frx");
        // Only the sentences are searched. The field CTPS_Empregado may hold these words, as the
        // table above expects for employee 7.
        EXPECT_FALSE(Var(m, "Texto").contains("CTPS não informada")) << qPrintable(Var(m, "Texto"));
    }
    ASSERT_EQ(m.EntregaCTPS("9", "", "", "frx", false, 0), "frx");
    EXPECT_EQ(Var(m, "Texto"), "Declaro haver recebido de ANA LIMA, a CTPS Número 00123 Série 00007 SP, para fazer as "
                               "anotações determinadas pela legislação em vigor." + CRLF);

    // Employee 10 has a dismissal date, so the period closes with it: 01/03/2019 a 10/06/2024.
    // This text does not mention the booklet, so the updates above do not affect it.
    ASSERT_EQ(m.DeclaracaoQuitacao("10", "", "", "frx", false, 0), "frx");
    EXPECT_EQ(Var(m, "Texto"), "Declaro, para os devidos fins, que, durante o período de 01/03/2019 a 10/06/2024, em "
                               "que trabalhei na residência do empregador MARIA D'ÁVILA, gozei de todos os repousos "
                               "semanais remunerados." + CRLF.repeated(2) +
                                   "Outrossim, declaro que, recebi todos os valores previstos em lei.");
}

// The period of a contract on the written page: to the dismissal date, or to the
// present date while the contract is open; never "de 01/02/2020 a ,".
TEST_F(Cartas, PeriodoDoContratoNasDeclaracoes)
{
    // Works on the text read back from the PDF, not on the variables, so it also shows that the
    // sentence reaches the page whole.
    TfReports m;
    struct Caso {
        const char* matricula;
        const char* periodo;
    } const casos[] = {
        {"9", "no período de 01/02/2020 até a presente data, tendo revelado"},
        {"10", "no período de 01/03/2019 a 10/06/2024, tendo revelado"},
    };
    for (const Caso& c : casos) {
        // Adds the employee's number to the message of a failure inside the loop.
        SCOPED_TRACE(c.matricula);
        const QString pdf = m.CartaReferencia(c.matricula, "Sr. Pedro", "Campinas, 2 de junho de 2024", "", "pdf",
                                              false, 0);
        // The page wraps the sentence at places that depend on the layout. simplified() turns each
        // run of white space into one space, so the phrase is found wherever the lines break.
        const QString texto = TextoPdf(pdf).simplified();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.periodo))) << qPrintable(texto);
        // An empty end date would leave exactly this gap between "a" and the comma. The search
        // relies on the spaces having been collapsed above.
        EXPECT_FALSE(texto.contains(" a , ")) << qPrintable(texto);
    }
    // Employee 9 has no dismissal date, which is the case the declaration was not tried with in
    // the previous test.
    const QString quitacao = TextoPdf(m.DeclaracaoQuitacao("9", "", "", "pdf", false, 0)).simplified();
    EXPECT_TRUE(quitacao.contains("durante o período de 01/02/2020 até a presente data, em que trabalhei"))
        << qPrintable(quitacao);
}

// Checks the request for transport vouchers, the request to convert vacation days into money, and
// the waiver of the vouchers, whose text depends on the reason given.
TEST_F(Cartas, ValeTransporteEAbono)
{
    TfReports m;
    ASSERT_EQ(m.SolicitacaoValeTransporte("9", "4", "", "", "frx", false, 0), "frx");
    // This text keeps the name as recorded, "Ana Lima", where the salutations of the letters put
    // it in capitals.
    EXPECT_TRUE(Var(m, "Texto").startsWith("Eu, Ana Lima, tendo interesse em receber Vale-transporte"));
    EXPECT_TRUE(Var(m, "Texto").contains("a) Necessito de uma quantidade diária de 4 vales-transporte para o "
                                         "deslocamento residência-trabalho" + CRLF + "e vice-versa." + CRLF + CRLF));
    EXPECT_TRUE(Var(m, "Texto").endsWith("informação acima." + CRLF + CRLF + "Por ser verdade, firmo a presente declaração."));

    ASSERT_EQ(m.SolicitacaoAbono("9", "", "", "frx", false, 0), "frx");
    // The space before the line break is part of the composed text, so it must stay in the
    // expected value.
    EXPECT_EQ(Var(m, "Texto"), "Solicito, nos termos do Art. 143 da CLT, a conversão de 1/3 do meu período aquisitivo "
                               "de férias " + CRLF + "em abono pecuniário.");

    // The closing is the same for the three accepted reasons, so the table holds only the
    // beginning of each text.
    const QString fecho = CRLF + CRLF + "Esta decisão é válida enquanto não necessitar desse recurso legal." + CRLF +
                          CRLF + "A opção, que é por tempo indeterminado e retroativa à data da minha admissão, é a "
                                 "expressão da minha livre e espontânea vontade.";
    struct Caso {
        const char* motivo;
        const char* inicio;   // empty: no text at all
    } const casos[] = {
        {"Transporte", "Pelo presente instrumento valho-me da opção de renunciar ao sistema de Vale-transporte em "
                       "virtude de ter transporte próprio"},
        {"Proximidade", "Pelo presente instrumento valho-me da opção de renunciar ao sistema de Vale-transporte tendo "
                        "em vista a proximidade"},
        {"Dorme", "Pelo presente instrumento valho-me da opção de renunciar ao sistema de Vale-transporte, já que "
                  "durmo no meu local de trabalho, não afetando, desta forma, o meu salário básico."},
        // The words are compared as written; anything else prints the declaration empty.
        {"dorme", ""},
        {"Outro", ""},
    };
    for (const Caso& c : casos) {
        // An unknown reason still returns "frx": the document is produced, and only its text is
        // empty.
        ASSERT_EQ(m.DesistenciaValeTransporte("9", c.motivo, "", "", "frx", false, 0), "frx") << c.motivo;
        const QString t = Var(m, "Texto");
        // The empty rows need a branch of their own. startsWith with an empty string is true for
        // any text, so it would prove nothing, and the closing is not expected in an empty
        // declaration.
        if (!*c.inicio) {
            EXPECT_EQ(t, "") << c.motivo;
            continue;
        }
        EXPECT_TRUE(t.startsWith(QString::fromUtf8(c.inicio))) << c.motivo;
        EXPECT_TRUE(t.endsWith(fecho)) << c.motivo;
    }
}

// Goes through the combinations of initiative and type that change the notice: who issues it, who
// receives it, the title, the option line and the body. The place and date line is checked both
// composed and given.
TEST_F(Cartas, AvisoPrevioPorIniciativaETipo)
{
    TfReports m;
    // Fixes the employee, the end and payment dates, the 30 and the 7, so each call below shows
    // only what it varies. The start can be replaced, which the empty date below needs.
    auto aviso = [&](const char* iniciativa, const char* tipo, const char* inicio = "01/04/2024") {
        return m.AvisoPrevio(iniciativa, tipo, "9", inicio, "30/04/2024", "10/05/2024", "30", "7", "", "", "frx", false,
                             0);
    };
    ASSERT_EQ(aviso("Empregador", "Trabalhado"), "frx");
    EXPECT_EQ(Var(m, "Titulo"), QStringLiteral("NOTIFICAÇÃO DE AVISO PRÉVIO - Empregador"));
    // The 7 of the call appears in this line. The option belongs to the worked notice: the paid
    // one below expects it empty.
    EXPECT_EQ(Var(m, "Opcao"), "[    ] Opto por faltar 7 dias corridos    [    ] Opto pela redução da jornada de "
                               "trabalho em duas horas");
    // The call passes no place and date line, so it is composed from the employer's municipality
    // and the start date. 01/04/2024 gives "1 de Abril de 2024", with no leading zero.
    EXPECT_EQ(Var(m, "Local_Data"), "São Paulo, SP, 1 de Abril de 2024");
    EXPECT_EQ(Var(m, "Dt_Inicio"), "Data Início: 01/04/2024");
    // Three spaces follow this label and one follows "Data Início:". Both are part of the expected
    // values.
    EXPECT_EQ(Var(m, "Dt_Fim"), "Data Fim:   30/04/2024");
    EXPECT_EQ(Var(m, "Emissor"), "Maria D'Ávila");
    EXPECT_EQ(Var(m, "CPF_Emissor"), "CPF: 529.982.247-25");
    EXPECT_EQ(Var(m, "Receptor"), "Ana Lima");
    // The record holds 39053344705 without punctuation; the dots and the dash are added on the way
    // to the template.
    EXPECT_EQ(Var(m, "CPF_Receptor"), "CPF: 390.533.447-05");
    EXPECT_TRUE(Var(m, "Texto").startsWith("Comunico que V.Sa. deverá cumprir aviso prévio no período acima "
                                           "mencionado, uma vez que os serviços relativos ao nosso contrato de "
                                           "trabalho, firmado em 01/02/2020, não são mais necessários."));
    EXPECT_TRUE(Var(m, "Texto").contains("ou faltar por 7 dias corridos, ao fim do período"));
    EXPECT_TRUE(Visto().contains("Opto por faltar 7 dias corridos"));

    // An empty start takes the end date, in the dates and in the words.
    ASSERT_EQ(aviso("Empregador", "Indenizado", ""), "frx");
    EXPECT_EQ(Var(m, "Dt_Inicio"), "Data Início: 30/04/2024");
    EXPECT_EQ(Var(m, "Local_Data"), "São Paulo, SP, 30 de Abril de 2024");
    EXPECT_EQ(Var(m, "Opcao"), "");
    EXPECT_TRUE(Var(m, "Texto").contains("devendo comparecer ao local de trabalho em 10/05/2024 para que lhe sejam "
                                         "pagos os direitos rescisórios."));

    // The employee's own notice is issued by the employee and salutes the employer.
    ASSERT_EQ(aviso("Empregado", "Indenizado"), "frx");
    EXPECT_EQ(Var(m, "Titulo"), QStringLiteral("NOTIFICAÇÃO DE AVISO PRÉVIO - Empregado"));
    // The employer is addressed in capitals, and the apostrophe of the name comes through
    // unchanged.
    EXPECT_EQ(Var(m, "Vocativo"), "Senhor(a) MARIA D'ÁVILA,");
    // Issuer and receiver change places together with their CPF numbers compared with the
    // employer's notice. The four checks belong together, since a name over the other party's
    // number would be a wrong document.
    EXPECT_EQ(Var(m, "Emissor"), "Ana Lima");
    EXPECT_EQ(Var(m, "CPF_Emissor"), "CPF: 390.533.447-05");
    EXPECT_EQ(Var(m, "Receptor"), "Maria D'Ávila");
    EXPECT_EQ(Var(m, "CPF_Receptor"), "CPF: 529.982.247-25");
    // The date in the sentence is the end of the notice, 30/04/2024, although the call also gives
    // a start of 01/04/2024.
    EXPECT_TRUE(Var(m, "Texto").startsWith("Por motivos de natureza particular, comunico a V.Sa. que, a partir dessa "
                                           "data (30/04/2024) não mais poderei"));

    ASSERT_EQ(aviso("Ambos", "Indenizado"), "frx");
    // For "Ambos" the title does not repeat the word of the call but prints "Acordo entre as
    // partes". The employer remains the issuer.
    EXPECT_EQ(Var(m, "Titulo"), QStringLiteral("NOTIFICAÇÃO DE AVISO PRÉVIO - Acordo entre as partes"));
    EXPECT_EQ(Var(m, "Emissor"), "Maria D'Ávila");
    // Compared whole, because the paid notice by agreement has both the line on 50% of the notice
    // and the closing line on where and when to be paid. Some lines end in a space before the
    // break.
    EXPECT_EQ(Var(m, "Texto"),
              "Comunico, por meio desta, o encerramento do vínculo empregatício firmado em 01/02/2020, conforme dispõe "
              "o artigo 484-A da CLT." + CRLF + CRLF + "Por esta decisão, de comum acordo, V.Sa. está ciente de que: " +
                  CRLF + CRLF + "- Receberá 50% do aviso prévio " + CRLF + "- Receberá 20% da multa do FGTS " + CRLF +
                  "- Receberá 80% do saldo do FGTS " + CRLF + "- Não terá direito ao seguro desemprego" + CRLF +
                  "- As demais verbas serão pagas integralmente." + CRLF +
                  "- Deverá comparecer ao local de trabalho em 10/05/2024 para que lhe sejam pagos os direitos "
                  "rescisórios.");
    // The worked notice by agreement drops two lines of the list above: the 50% of the notice and
    // the final one about coming to be paid.
    ASSERT_EQ(aviso("Ambos", "Trabalhado"), "frx");
    EXPECT_TRUE(Var(m, "Texto").endsWith("ciente de que: " + CRLF + CRLF + "- Receberá 20% da multa do FGTS " + CRLF +
                                         "- Receberá 80% do saldo do FGTS " + CRLF +
                                         "- Não terá direito ao seguro desemprego" + CRLF +
                                         "- As demais verbas serão pagas integralmente."));

    // Without any date the letter cannot be dated.
    EXPECT_THROW(m.AvisoPrevio("Empregador", "Trabalhado", "9", "", "", "", "30", "7", "", "", "frx", false, 0),
                 Exception);
    // The line the notice window shows is printed as it is.
    ASSERT_EQ(m.AvisoPrevio("Empregador", "Trabalhado", "9", "01/04/2024", "30/04/2024", "10/05/2024", "30", "7",
                            "Campinas, 31 de Março de 2024", "", "frx", false, 0),
              "frx");
    // The day printed, 31 March, is not the start date of 01/04/2024, which shows that a given
    // line replaces the composed one and is not corrected by the dates.
    EXPECT_EQ(Var(m, "Local_Data"), "Campinas, 31 de Março de 2024");
}

// The method is called in two ways: with an empty format word and the PDF flag, or with a format
// word. Both use employee 9 and the same dates, so only the way of asking for the output differs.
TEST_F(Cartas, NotificacaoFeriasPelasDuasFamilias)
{
    TfReports m;
    // The vacation run: no format word, the PDF flag.
    const QString pdf = m.NotificacaoFerias("9", "02/12/2024", "31/12/2024", "01/02/2023", "31/01/2024", "", "", true,
                                            false, false, false, false, 1, false);
    // The default name is the prefix plus the employee's name without the space.
    EXPECT_EQ(pdf, PastaWork + "Notificacao_Ferias_AnaLima.pdf");
    EXPECT_TRUE(PdfLegivelCom(pdf, "NOTIFICAÇÃO DE FÉRIAS"));
    EXPECT_EQ(PaginasPdf(pdf), 1);
    // This notice prints the booklet as stored, 123 and 7 without zeros and without the state,
    // under a label with a colon.
    EXPECT_EQ(Var(m, "CTPS_Empregado"), "CTPS: 123 Série 7");
    EXPECT_EQ(Var(m, "Cpf_Empregador"), "CPF: 529.982.247-25");
    // The day of return is the day after the vacation ends: 31/12/2024 gives 01/01/2025, so month
    // and year both have to roll over.
    EXPECT_EQ(Var(m, "Texto"), "Comunico a V.Sa. a concessão de suas férias, no período acima mencionado, "
                               "correspondentes ao período aquisitivo de 01/02/2023 a 31/01/2024." + CRLF + CRLF +
                                   "Informo que V.Sa. deverá retornar ao trabalho no dia 01/01/2025.");
    // Writing a PDF leaves no record of a preview or a printing. This also makes the count of one
    // below refer to the second call alone.
    EXPECT_TRUE(seam.chamadas.empty());

    // The history: the format word wins over the flags.
    ASSERT_EQ(m.NotificacaoFerias("9", "02/12/2024", "31/12/2024", "01/02/2023", "31/01/2024", "", "prn", true, false,
                                  false, false, false, 2, false),
              "");
    // The PDF flag is still true in this call, yet "prn" leads to one printing and to an empty
    // return value instead of a path.
    ASSERT_EQ(seam.chamadas.size(), 1u);
    EXPECT_EQ(seam.chamadas[0].tipo, "imprime");
    // The 2 is the argument before the last one of the call; the earlier call passed 1.
    EXPECT_EQ(seam.chamadas[0].copias, 2);

    // Employee 99 does not exist, so the answer is "vazio" even with the PDF flag set.
    EXPECT_EQ(m.NotificacaoFerias("99", "02/12/2024", "31/12/2024", "", "", "", "", true, false, false, false, false, 1,
                                  false),
              "vazio");
}

// The notice carries the employer's municipality and the day it is issued, and a
// line where the employee dates the acknowledgement: together they prove the 30
// days' notice. A place not recorded leaves the date alone.
TEST_F(Cartas, NotificacaoFeriasDatadaComCiente)
{
    // The notice is dated with the current day, so the day is fixed to make the expected text
    // repeatable.
    DefineDataAtual(EncodeDate(2024, 11, 1));
    // The guard runs when the test ends, also when an ASSERT below leaves it early. Without it the
    // fixed date would stay set for the tests that run afterwards in the same process.
    const auto hoje = qScopeGuard([] { DefineDataAtual(0); });
    TfReports m;
    const QString pdf = m.NotificacaoFerias("9", "02/12/2024", "31/12/2024", "01/02/2023", "31/01/2024", "", "", true,
                                            false, false, false, false, 1, false);
    // The same form as in the notice of termination, but the day comes from the date fixed above
    // and not from the vacation dates.
    EXPECT_EQ(Var(m, "Local_Data"), "São Paulo, SP, 1 de Novembro de 2024");
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains("São Paulo, SP, 1 de Novembro de 2024")) << qPrintable(texto);
    // The order check that follows depends on this one: indexOf returns -1 for a missing text, and
    // -1 would count as being above the name. It compares with the last occurrence of the name,
    // where the signature is expected.
    EXPECT_TRUE(texto.contains("Ciente em ___/___/____")) << qPrintable(texto);
    // The employee signs below the dated line.
    EXPECT_LT(texto.indexOf("Ciente em"), texto.lastIndexOf("Ana Lima"));
    EXPECT_EQ(PaginasPdf(pdf), 1);
    GravaImagens(pdf, "NotificacaoFerias");

    // Runs after the checks that need "São Paulo, SP", since it clears the city and the state of
    // the employer for the rest of the test.
    Executa({"update EMPREGADOR set CIDADE = null, ESTADO = null where ID_EMPREGADOR = 1"});
    ASSERT_EQ(m.NotificacaoFerias("9", "02/12/2024", "31/12/2024", "01/02/2023", "31/01/2024", "", "frx", true, false,
                                  false, false, false, 1, false),
              "frx");
    // The line begins directly with the day: no comma or space is left over from the missing
    // place.
    EXPECT_EQ(Var(m, "Local_Data"), "1 de Novembro de 2024");
}

// The receipt is built from the arguments alone, without an employee's number. Names, document,
// date, description and amount are passed in by the caller.
TEST_F(Cartas, ReciboGenerico)
{
    TfReports m;
    const QString r = m.ReciboGenerico("Maria D'Ávila", "CPF: 529.982.247-25", "José da Silva", "São Paulo, 5 de maio "
                                       "de 2024", "Conserto do portão" + CRLF + "e pintura", 1234.5, "", "pdf", false, 0);
    // The file is named after the payee, the third argument. "José da Silva" becomes "JoseSilva":
    // the accent is removed and the "da" is dropped.
    EXPECT_EQ(r, PastaWork + "Recibo_JoseSilva.pdf");
    EXPECT_EQ(Var(m, "Valor"), "R$ 1.234,50");
    // The amount appears in figures and in words, 1234.5 giving "R$ 1.234,50" and "cinquenta
    // centavos". The line break inside the description is kept as it was passed.
    EXPECT_EQ(Var(m, "Texto"), "Recebi de José da Silva a importância de R$ 1.234,50 (mil duzentos e trinta e quatro "
                               "reais e cinquenta centavos) referente a: " + CRLF + CRLF + "Conserto do portão" + CRLF +
                                   "e pintura");
    // The issuer is the first argument, Maria D'Ávila, while the sentence "Recebi de" names the
    // third. Swapping the two names in a call would still produce a receipt, only with the roles
    // reversed.
    EXPECT_EQ(Var(m, "Emissor"), "Maria D'Ávila");
    EXPECT_EQ(Var(m, "Documento"), "CPF: 529.982.247-25");
    EXPECT_TRUE(PdfLegivelCom(r, "R$ 1.234,50"));
    GravaImagens(r, "ReciboGenerico");

    // No employee behind it: never "vazio", an empty payee included.
    EXPECT_EQ(m.ReciboGenerico("", "", "", "", "", 0, "", "frx", false, 0), "frx");
    // A given name replaces the default one, and the extension is added to it: "meu_recibo"
    // becomes "meu_recibo.pdf".
    EXPECT_EQ(m.ReciboGenerico("", "", "", "", "", 10, PastaWork + "meu_recibo", "pdf", false, 0),
              PastaWork + "meu_recibo.pdf");
}

// Checks the number that identifies the worker in an agreement, then the fields of both parties
// and the fixed closing, and last the travel agreement with its destination and options.
TEST_F(Cartas, AcordosIdentificamAsPartes)
{
    struct Caso {
        const char* matricula;
        // The eleven digits are printed in groups of 3, 5, 2 and 1, so 17033259504 becomes
        // 170.33259.50-4. Employee 10 also has the PIS 12054789012, which would print as
        // 120.54789.01-2, so his row fails if the order of preference is changed.
        const char* nis;
    } const casos[] = {
        // The NIT first; the PIS/PASEP when there is no NIT; nothing when neither.
        {"10", "170.33259.50-4"},
        {"7", "120.54789.01-2"},
        {"9", ""},
    };
    TfReports m;
    for (const Caso& c : casos) {
        ASSERT_EQ(m.eSocial_AcordoCompensacaoJornada(c.matricula, "São Paulo, 1 de julho de 2024", "", "frx", false, 0),
                  "frx");
        EXPECT_EQ(Var(m, "NIS"), QString::fromUtf8(c.nis)) << c.matricula;
        EXPECT_EQ(Var(m, "Matricula"), c.matricula);
    }
    // The loop ended with employee 9, who has neither number. The raw variable is then a pair of
    // quotes, an empty literal, and not an empty string. This check and the next ones depend on
    // her row being the last of the table.
    EXPECT_EQ(m.frxReport.variable("NIS"), "''");
    EXPECT_EQ(Var(m, "No_Empregado"), "Ana Lima");
    EXPECT_EQ(Var(m, "No_Empregador"), "Maria D'Ávila");
    EXPECT_EQ(Var(m, "CPF_Empregador"), "CPF: 529.982.247-25");
    EXPECT_EQ(Var(m, "Local_Data"), "São Paulo, 1 de julho de 2024");
    EXPECT_TRUE(Var(m, "Texto").endsWith("prazo limite máximo de 1 ano." + CRLF + CRLF +
                                         "E, por estarem de pleno acordo com as condições ora ajustadas, assinam o "
                                         "presente acordo, em duas vias de igual teor e forma."));

    ASSERT_EQ(m.eSocial_AcordoAcompanhamentoViagem("9", "", "10/07/2024", "20/07/2024", "Salvador/BA", "", "frx", false,
                                                   0),
              "frx");
    EXPECT_EQ(Var(m, "Destino"), "Salvador/BA");
    // The brackets to be ticked by hand have four spaces here and three in the option checked
    // next. Both widths are compared exactly.
    EXPECT_TRUE(Var(m, "Texto").contains("no período de 10/07/2024 a 20/07/2024." + CRLF + CRLF +
                                         "Fica acertado, ainda, que: " + CRLF + CRLF +
                                         "(    ) o empregado irá receber o adicional de 25% sobre cada hora"));
    EXPECT_TRUE(Var(m, "Texto").contains(CRLF + "(   ) serão creditados ao banco de horas"));
    // Looks for the brackets in the preview too, since the run of spaces inside them has to
    // survive the layout.
    EXPECT_TRUE(Visto().contains("(    ) o empregado")) << qPrintable(Visto());
}

// Checks the agreements on suspension and on reduced hours. In both, an amount of compensatory
// help greater than zero adds a last clause, and zero leaves it out.
TEST_F(Cartas, AcordosDaEmergencia)
{
    TfReports m;
    // The text ends with this sentence when no help is paid, and the help clause follows it
    // otherwise. It is kept apart because both agreements use it.
    const QString beneficio = "Benefício Emergencial de Preservação do Emprego e da Renda instituído no art. 5º da "
                              "Medida Provisória 936, de 2020.";
    // The 0 after the format is the help amount, so the text must stop at the benefit sentence.
    // The number of days, 60, is passed in and not worked out from the dates.
    ASSERT_EQ(m.Covid_AcordoSuspensaoContrato("9", "01/05/2020", "30/06/2020", "60", "", "", "frx", 0, false, 0), "frx");
    EXPECT_TRUE(Var(m, "Texto").startsWith("Pelo presente instrumento, o empregador e o empregado acima qualificados, "
                                           "acordam em suspender temporariamente o contrato de trabalho, no período "
                                           "compreendido entre 01/05/2020 e 30/06/2020 (60 dias), nos termos do art. "
                                           "8º da Medida Provisória 936"));
    EXPECT_TRUE(Var(m, "Texto").endsWith("COVID-19." + CRLF + CRLF +
                                         "O empregado irá receber, durante o período da suspensão contratual, o " +
                                         beneficio));

    ASSERT_EQ(m.Covid_AcordoSuspensaoContrato("9", "01/05/2020", "30/06/2020", "60", "", "", "frx", 1500, false, 0),
              "frx");
    // The amount stands here without "R$", in figures and in words, unlike the one on the receipt.
    EXPECT_TRUE(Var(m, "Texto").endsWith(beneficio + CRLF + CRLF +
                                         "As partes acordam que, durante a suspensão, o empregador pagará ao "
                                         "empregado ajuda compensatória no valor de 1.500,00 (mil e quinhentos "
                                         "reais), nos termos do art. 9º da Medida Provisória 936, de 2020."));

    struct Caso {
        // An ajuda of 0 means that clause 5 is not expected. The other three values feed clauses 1
        // to 3, in the order of the text columns.
        double reducao, horas, salario, ajuda;
        const char* clausula1;
        const char* clausula2;
        const char* clausula3;
    } const casos[] = {
        {25, 132, 1000, 0, "será de 25% (vinte e cinco por cento);", "será de 132 horas mensais;",
         "será de 1.000,00 (mil reais)"},
        // Only the whole part of the percentage is read in words.
        {25.5, 163.5, 1234.56, 200, "será de 25,5% (vinte e cinco por cento);", "será de 163,5 horas mensais;",
         "será de 1.234,56 (mil duzentos e trinta e quatro reais e cinquenta e seis centavos)"},
    };
    for (const Caso& c : casos) {
        ASSERT_EQ(m.Covid_AcordoReducaoJornada("9", "01/05/2020", "30/06/2020", "60", "", "", "frx", c.reducao, c.horas,
                                               c.salario, c.ajuda, false, 0),
                  "frx");
        const QString t = Var(m, "Texto");
        // Whole values print without decimals, as in 25% and 132 hours; others use a comma, as in
        // 25,5% and 163,5 hours.
        EXPECT_TRUE(t.contains(QStringLiteral("1) A redução da jornada e do salário %1").arg(QString::fromUtf8(c.clausula1)) +
                               CRLF + CRLF))
            << qPrintable(t);
        EXPECT_TRUE(t.contains(QStringLiteral("2) Durante a redução, a carga horária do empregado %1")
                                   .arg(QString::fromUtf8(c.clausula2))))
            << qPrintable(t);
        // Including the start of clause 4 also fixes the order of the clauses and the blank line
        // between them.
        EXPECT_TRUE(t.contains(QStringLiteral("3) Durante a redução, o salário do empregado %1")
                                   .arg(QString::fromUtf8(c.clausula3)) +
                               CRLF + CRLF + "4) O empregado irá receber"))
            << qPrintable(t);
        // Compares two truth values, so it works in both directions: the text must end with the
        // benefit when there is no help, and must not when there is.
        EXPECT_EQ(t.endsWith(beneficio), c.ajuda == 0) << c.reducao;
        // The 200,00 is written into the expected clause, so a new row with another positive
        // amount would need its own text here.
        EXPECT_EQ(t.contains(CRLF + CRLF + "5) As partes acordam que, durante a redução, o empregador pagará ao "
                                           "empregado ajuda compensatória no valor de 200,00 (duzentos reais)"),
                  c.ajuda > 0);
    }
}

// Runs each document of the table for an existing employee, an unknown one and a blank number, and
// then compares the files in the folder with the ones expected.
TEST_F(Cartas, ArquivosPadraoEVazio)
{
    using Doc = std::function<QString(TfReports&, const QString& matricula, const QString& formato)>;
    struct Caso {
        const char* nome;
        // The methods take different arguments, so each one is wrapped to receive only the report
        // object, the employee's number and the format. The lambdas fill in the rest.
        Doc doc;
    };
    // A new document needs only a row with its prefix and its call. The notice of termination is
    // the one with the year and month in front, 2024_04, in agreement with its April dates.
    const Caso casos[] = {
        {"Carta_Referencia_", [](TfReports& m, const QString& k, const QString& f) { return m.CartaReferencia(k, "", "", "", f, false, 0); }},
        {"Carta_Advertencia_", [](TfReports& m, const QString& k, const QString& f) { return m.CartaAdvertencia(k, "", "1", "", "", f, false, 0); }},
        {"Carta_Suspensao_", [](TfReports& m, const QString& k, const QString& f) { return m.CartaSuspensao(k, "", "1", "", "", "", f, false, 0); }},
        {"Carta_Convite_", [](TfReports& m, const QString& k, const QString& f) { return m.CartaConvite(k, "", "", f, false, 0); }},
        {"Solicitacao_Abono_", [](TfReports& m, const QString& k, const QString& f) { return m.SolicitacaoAbono(k, "", "", f, false, 0); }},
        {"Declaracao_Quitacao_", [](TfReports& m, const QString& k, const QString& f) { return m.DeclaracaoQuitacao(k, "", "", f, false, 0); }},
        {"Entrega_CTPS_", [](TfReports& m, const QString& k, const QString& f) { return m.EntregaCTPS(k, "", "", f, false, 0); }},
        {"Restituicao_CTPS_", [](TfReports& m, const QString& k, const QString& f) { return m.RestituicaoCTPS(k, "", "", f, false, 0); }},
        {"Solicitacao_Vale_Transporte_", [](TfReports& m, const QString& k, const QString& f) { return m.SolicitacaoValeTransporte(k, "2", "", "", f, false, 0); }},
        {"Desistencia_Vale_Transporte_", [](TfReports& m, const QString& k, const QString& f) { return m.DesistenciaValeTransporte(k, "Dorme", "", "", f, false, 0); }},
        {"2024_04_Aviso_Previo_", [](TfReports& m, const QString& k, const QString& f) { return m.AvisoPrevio("Empregador", "Trabalhado", k, "01/04/2024", "30/04/2024", "", "30", "7", "", "", f, false, 0); }},
        {"Notificacao_Ferias_", [](TfReports& m, const QString& k, const QString& f) { return m.NotificacaoFerias(k, "02/12/2024", "31/12/2024", "", "", "", f, false, false, false, false, false, 1, false); }},
        {"eSocial_Acordo_Compensacao_Jornada_", [](TfReports& m, const QString& k, const QString& f) { return m.eSocial_AcordoCompensacaoJornada(k, "", "", f, false, 0); }},
        {"eSocial_Acordo_Prorrogacao_Jornada_", [](TfReports& m, const QString& k, const QString& f) { return m.eSocial_AcordoProrrogacaoJornada(k, "", "", f, false, 0); }},
        {"eSocial_Acordo_Reducao_Intervalo_", [](TfReports& m, const QString& k, const QString& f) { return m.eSocial_AcordoReducaoIntervalo(k, "", "", f, false, 0); }},
        {"eSocial_Acordo_Adocao_Jornada1236_", [](TfReports& m, const QString& k, const QString& f) { return m.eSocial_AcordoAdocaoJornada1236(k, "", "", f, false, 0); }},
        {"eSocial_Acordo_Acompanhamento_Viagem_", [](TfReports& m, const QString& k, const QString& f) { return m.eSocial_AcordoAcompanhamentoViagem(k, "", "", "", "Recife", "", f, false, 0); }},
        {"eSocial_Acordo_Apuracao_Horas_Atraso_", [](TfReports& m, const QString& k, const QString& f) { return m.eSocial_AcordoApuracaoHorasAtraso(k, "", "", f, false, 0); }},
        {"Covid_Acordo_Suspensao_Contrato_", [](TfReports& m, const QString& k, const QString& f) { return m.Covid_AcordoSuspensaoContrato(k, "", "", "", "", "", f, 100, false, 0); }},
        {"Covid_Acordo_Reducao_Jornada_", [](TfReports& m, const QString& k, const QString& f) { return m.Covid_AcordoReducaoJornada(k, "", "", "", "", "", f, 25, 132, 1000, 100, false, 0); }},
    };
    TfReports m;
    QStringList esperados;
    for (const Caso& c : casos) {
        // A PDF of one page under the prefix and the employee's compacted name.
        const QString nome = QString::fromLatin1(c.nome) + CompactaNome("Carlos Souza");
        // Employee 10 is used because CompactaNome can be given his name directly; the result here
        // is "CarlosSouza".
        EXPECT_EQ(c.doc(m, "10", "pdf"), PastaWork + nome + ".pdf") << c.nome;
        EXPECT_EQ(PaginasPdf(PastaWork + nome + ".pdf"), 1) << c.nome;
        esperados << nome + ".pdf";
        // Nobody, or a key without an employee: nothing is produced.
        EXPECT_EQ(c.doc(m, "99", "pdf"), "vazio") << c.nome;
        // A number made of a single space counts as no employee. It is asked for as a preview, so
        // the check after the loop can also show that nothing was displayed.
        EXPECT_EQ(c.doc(m, " ", "frx"), "vazio") << c.nome;
    }
    // The names were added in table order. The lists are compared item by item, so they have to be
    // in the same order.
    esperados.sort();
    // Comparing the whole list catches files that should not exist as well as missing ones: a
    // "vazio" call must leave nothing behind, and two documents sharing a name would leave one
    // file too few.
    EXPECT_EQ(Escritos(), esperados);
    // Neither the PDFs nor the previews asked for with a blank number may have reached the screen
    // or the printer.
    EXPECT_TRUE(seam.chamadas.empty());
    // The lateness and the extension agreements of one employee are two files.
    EXPECT_EQ(esperados.filter("eSocial_Acordo_Apuracao_Horas_Atraso_CarlosSouza.pdf").size(), 1);
    EXPECT_EQ(esperados.filter("eSocial_Acordo_Prorrogacao_Jornada_CarlosSouza.pdf").size(), 1);
    // This line and the two after it use PDFs the loop has written for employee 10, so they cannot
    // be moved above it.
    GravaImagens(PastaWork + "2024_04_Aviso_Previo_CarlosSouza.pdf", "AvisoPrevio");
    GravaImagens(PastaWork + "Carta_Advertencia_CarlosSouza.pdf", "CartaAdvertencia");
    GravaImagens(PastaWork + "Covid_Acordo_Reducao_Jornada_CarlosSouza.pdf", "Covid_AcordoReducaoSalarial");
}
