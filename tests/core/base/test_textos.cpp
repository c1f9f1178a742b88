/*
 * Covers text clean-up (names, padding, document lines) and the input masks, from their stored
 * text to their effect on a value. A mask name leads to a Delphi-style mask string, which is
 * either applied to a value by AplicaMascara or translated into a Qt input mask. The last test
 * joins both paths by checking that a line edit shows digits as the formatter does.
 */
#include "core/base/mascaras.h"
#include "core/base/textos.h"
#include <QLineEdit>
#include <gtest/gtest.h>


namespace {
struct Caso { const char* entrada; const char* esperado; };
// Accented literals have to be decoded as UTF-8 on both sides of a comparison.
QString T(const char* s) { return QString::fromUtf8(s); }
}

TEST(Nomes, FormataNomeProprio)
{
    // Particles go to lower case except as the first word, hence De Souza. A point or slash starts
    // a new capital, as in S.A. and S/A, and repeated spaces shrink to one.
    const Caso casos[] = {
        {"maria da silva", "Maria da Silva"},
        {"JOSÉ DOS SANTOS S/A", "José dos Santos S/A"},
        {"de souza", "De Souza"},
        {"  ÁLVARO   DE   ÉVORA  ", "Álvaro de Évora"},
        {"comércio s.a.", "Comércio S.A."},
        {"JOÃO E MARIA", "João e Maria"},
        {"   ", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(FormataNomeProprio(T(c.entrada)), T(c.esperado)) << c.entrada;
}

TEST(Nomes, CapitalizaEAcentos)
{
    // Unlike FormataNomeProprio, this one knows no particles, so DA becomes Da; punctuation also
    // starts a new word.
    EXPECT_EQ(CapitalizaPalavras(T("JOÃO DA SILVA;rua.x:y,z")), T("João Da Silva;Rua.X:Y,Z"));
    EXPECT_EQ(CapitalizaPalavras(T("  ")), "");
    EXPECT_EQ(RemoveAcentos(T("Ação")), "Acao");
    EXPECT_EQ(RemoveAcentos(T("  ÇÃO Über ñ  ")), "CAO Uber n");
    EXPECT_EQ(RemoveAcentos(T("   ")), "   ");   // a blank text comes back as it was
    // Symbols vanish without leaving a space, so 12-B closes up into 12B.
    EXPECT_EQ(RemoveCaracteresEspeciais(T("Av. São João, nº 12-B!")), T("Av Sao Joao n 12B"));
}

TEST(Nomes, RemoveParticulasECompactaNome)
{
    EXPECT_EQ(RemoveParticulas(T("DA DE"), 10), "");
    // Kept words carry a trailing space, so the result ends in one; callers that compare or join
    // it must allow for that.
    EXPECT_EQ(RemoveParticulas(T("MARIA DA SILVA"), 10), "MARIA SILVA ");
    // single letters found inside the particle list go too
    EXPECT_EQ(RemoveParticulas(T("JOSE A SOUZA D'AVILA"), 10), "JOSE SOUZA D'AVILA ");
    EXPECT_EQ(RemoveParticulas(T("A"), 10), "A");
    // only capacity - 1 words are read
    EXPECT_EQ(RemoveParticulas(T("W1 W2 W3 W4"), 3), "W1 W2 ");

    // Particles, accents and symbols go and the words are joined. A symbol does not split a word:
    // filho/neto gives Filhoneto. A word that opens with a symbol stays in lower case, as with ze
    // and xy. Nine words at most survive, so DEZ and ONZE are dropped.
    const Caso casos[] = {
        {"MARIA DA SILVA", "MariaSilva"},
        {"João de Araújo Neto", "JoaoAraujoNeto"},
        {"ana d'ávila", "AnaDavila"},
        {"José: filho/neto \"Zé\" <x>|y*?", "JoseFilhonetozexy"},
        {"DA DOS", ""},
        {"  ", ""},
        {"UM DOIS TRES QUATRO CINCO SEIS SETE OITO NOVE DEZ ONZE", "UmDoisTresQuatroCincoSeisSeteOitoNove"},
    };
    for (const auto& c : casos) EXPECT_EQ(CompactaNome(T(c.entrada)), T(c.esperado)) << c.entrada;
}

TEST(Textos, CortesEPreenchimentos)
{
    EXPECT_EQ(InverteTexto(T("Ação")), T("oãçA"));
    EXPECT_EQ(CopiaInicio(T("abcdef"), 3), "abc");
    EXPECT_EQ(CopiaInicio(T("ab"), 5), "ab");
    EXPECT_EQ(CopiaInicio(QString(), 2), "");
    EXPECT_EQ(CopiaInicio(T("ab"), -1), "");
    // The flag chooses between blanking the last characters, which keeps the length, and removing
    // them.
    EXPECT_EQ(ApagaFinal(T("abcdef"), 2, false), "abcd  ");
    EXPECT_EQ(ApagaFinal(T("abcdef"), 2, true), "abcd");
    EXPECT_EQ(ApagaFinal(T("abc"), 9, false), "   ");   // never past the start
    // The last argument puts the filling on the left when true and on the right when false. Outer
    // spaces are trimmed before the length is measured, and a longer text is cut to its first
    // characters.
    EXPECT_EQ(PreencheTexto(T("ABC"), 5, u'*', true), "**ABC");
    EXPECT_EQ(PreencheTexto(T(" ABC "), 5, u'*', false), "ABC**");
    EXPECT_EQ(PreencheTexto(T("ABCDEFG"), 5, u'*', true), "ABCDE");
    // Non-digits go before padding: 12a3 becomes 123, then 000123. A number already longer than
    // the size is kept whole, unlike in PreencheTexto.
    EXPECT_EQ(ZerosEsquerda(T("12a3"), 6), "000123");
    EXPECT_EQ(ZerosEsquerda(T("1234567"), 6), "1234567");
    EXPECT_EQ(SoNumeros(T("529.982.247-25")), "52998224725");
    EXPECT_EQ(SoNumeros(T("abc")), "");
    EXPECT_EQ(RetornaUF(T("sp")), "SP");
    EXPECT_EQ(RetornaUF(T("To")), "TO");
    // An unknown state gives an empty text, so the result also serves as a validity check.
    EXPECT_EQ(RetornaUF(T("XX")), "");
    EXPECT_EQ(RetornaUF(T("")), "");
}

TEST(Textos, CarteiraDeTrabalho)
{
    struct Caso {
        const char *numero, *serie, *uf;
        bool rotulos;
        const char* esperado;
    };
    // With rotulos the series label gains a colon and the state gains its own label. A state alone
    // does not identify a card, so it is dropped when number and series are both blank.
    const Caso casos[] = {
        // as the payslips, the statement and the letters print it
        {"12345", "1", "SP", false, "12345 Série 1 SP"},
        {"12345", "1", "", false, "12345 Série 1"},
        // only the parts recorded: no label without its value
        {"12345", "", "", false, "12345"},
        {"12345", "", "SP", false, "12345 SP"},
        {"", "7", "SP", false, "Série 7 SP"},
        {"12345", "", "SP", true, "12345 UF: SP"},
        // the receipts' document line
        {"12345", "1", "SP", true, "12345 Série: 1 UF: SP"},
        // nothing recorded: said the same way on every document, with or without a state
        {"", "", "", false, "não informada"},
        {" ", " ", "SP", false, "não informada"},
        {"", "", "SP", true, "não informada"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoCTPS(T(c.numero), T(c.serie), T(c.uf), c.rotulos), T(c.esperado))
            << c.numero << "/" << c.serie << "/" << c.uf;
}

// A place-and-date line from what the register holds: a missing city or state
// leaves no stray separator.
TEST(Textos, JuntaPreenchidos)
{
    struct Caso {
        QStringList partes;
        const char* esperado;
    };
    // Parts are trimmed before they are tested, so a lone space counts as missing.
    const Caso casos[] = {
        {{"Campinas", "SP", "1 de Maio de 2025"}, "Campinas, SP, 1 de Maio de 2025"},
        {{"", "", "1 de Maio de 2025"}, "1 de Maio de 2025"},
        {{" Campinas ", " ", "1 de Maio de 2025"}, "Campinas, 1 de Maio de 2025"},
        {{"", "SP", ""}, "SP"},
        {{"", " "}, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(JuntaPreenchidos(c.partes, QStringLiteral(", ")), T(c.esperado)) << c.partes.join('|').toStdString();
}

TEST(Mascaras, TextosDasMascaras)
{
    // The string has three fields split by semicolons: the mask, whether literals are saved with
    // the value (1) or not (0), and the character shown for an empty position.
    EXPECT_EQ(RetornaMascara(T("data")), "!99/99/9999;1; ");
    EXPECT_EQ(RetornaMascara(T("CPF")), "999\\.999\\.999\\-99;0; ");
    EXPECT_EQ(RetornaMascara(T("cgc")), "99\\.999\\.999\\/9999\\-00;0; ");
    EXPECT_EQ(RetornaMascara(T("CNPJ")), "99\\.999\\.999\\/9999\\-00;0; ");
    EXPECT_EQ(RetornaMascara(T("CEP")), "99999\\-999;0; ");
    EXPECT_EQ(RetornaMascara(T("FONE")), "9999\\-9999;0; ");
    EXPECT_EQ(RetornaMascara(T("FONE9")), "99999\\-9999;0; ");
    EXPECT_EQ(RetornaMascara(T("NIT")), "999\\.99999\\.99\\-0;0; ");   // the PIS's layout: one number
    EXPECT_EQ(RetornaMascara(T("PIS")), "999\\.99999\\.99\\-0;0; ");
    // This is a number format for FormatFloat, not an edit mask, which is why its Qt translation
    // further down is empty.
    EXPECT_EQ(RetornaMascara(T("Valor")), "#,##0.00");
    EXPECT_EQ(RetornaMascara(T("RG")), "");
}

TEST(Mascaras, AplicaMascara)
{
    struct CasoM { const char* valor; const char* nome; const char* esperado; };
    // A blank value gives an empty text rather than bare separators, and so does an unknown or
    // empty mask name: the raw value is not passed through. Missing digits keep their places, so
    // 0131 fills four of the five positions before the hyphen.
    const CasoM casos[] = {
        {"52998224725", "cpf", "529.982.247-25"},
        {"529.982.247-25", "CPF", "529.982.247-25"},   // already masked: unchanged
        {"11222333000181", "CNPJ", "11.222.333/0001-81"},
        {"11222333000181", "CGC", "11.222.333/0001-81"},
        {"01310100", "CEP", "01310-100"},
        {"0131", "CEP", "0131 -   "},                   // missing digits shown as blanks
        {"529982247251", "CPF", "529.982.247-251"},       // a digit too many is not hidden
        {"52998224725   ", "CPF", "529.982.247-25"},      // padding of a fixed-width column
        {"123456789012345", "CNPJ", "12.345.678/9012-345"},
        {"12345678901", "NIT", "123.45678.90-1"},
        {"12345678901", "PIS", "123.45678.90-1"},
        {"987654321", "FONE9", "98765-4321"},
        {"05032024", "DATA", "05/03/2024"},
        {"05/03/2024", "DATA", "05/03/2024"},
        {"1234,5", "VALOR", "1.234,50"},
        {"52998224725", "", ""},
        {" ", "CPF", ""},
        {"52998224725", "RG", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AplicaMascara(T(c.valor), T(c.nome)), T(c.esperado)) << c.valor << " " << c.nome;
}

TEST(Mascaras, TraducaoParaQt)
{
    const MascaraQt cpf = MascaraQtPorNome(T("CPF"));
    EXPECT_EQ(cpf.inputMask, "000.000.000-00; ");
    EXPECT_FALSE(cpf.salvaLiterais);
    EXPECT_EQ(cpf.branco, u' ');
    // The digit codes swap meaning between the two notations. In Delphi 9 is optional and 0
    // required; in Qt 0 is optional and 9 required. The final 00 of the CNPJ therefore becomes 99,
    // and copying the mask unchanged would reverse which digits are mandatory.
    EXPECT_EQ(MascaraQtPorNome(T("CNPJ")).inputMask, "00.000.000/0000-99; ");
    const MascaraQt data = MascaraQtPorNome(T("DATA"));
    EXPECT_EQ(data.inputMask, "00/00/0000; ");
    EXPECT_TRUE(data.salvaLiterais);
    EXPECT_EQ(MascaraQtPorNome(T("VALOR")).inputMask, "");
    EXPECT_EQ(MascaraQtPorNome(T("RG")).inputMask, "");
    // letters, case directives and literals Qt would read as mask characters
    EXPECT_EQ(ConverteMascaraQt(T(">LL<l\\A-9;1;_")).inputMask, ">AA<a\\A-0;_");
    // The pair <> ends case conversion, which Qt writes as a single exclamation mark. With no
    // further fields in the mask, the blank defaults to an underscore.
    EXPECT_EQ(ConverteMascaraQt(T("<>cC0#")).inputMask, "!xX9#;_");

    // the translated masks lay digits out in a line edit as the formatter does
    for (const char* nome : {"CPF", "CNPJ", "CEP", "PIS", "NIT"}) {
        QLineEdit ed;
        ed.setInputMask(MascaraQtPorNome(T(nome)).inputMask);
        // Formatting one digit leaves a blank in every other position, so blanks plus one is the
        // mask's capacity. For the CPF that is 10 + 1 = 11 digits, cut from a string long enough
        // for the 14 of the CNPJ.
        const QString digitos = T("12345678901234").left(AplicaMascara(T("0"), T(nome)).count(u' ') + 1);
        ed.setText(digitos);
        EXPECT_EQ(ed.text(), AplicaMascara(digitos, T(nome))) << nome;
        EXPECT_TRUE(ed.hasAcceptableInput()) << nome;
    }
}
