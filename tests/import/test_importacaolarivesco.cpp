/*
 * Checks the import of a line-based text export at three levels: the forms a single field may
 * take, the reader that splits bytes into numbered lines and settles their encoding, and the full
 * run against a newly prepared database. The fixture registers small test sections, writes
 * larivesco.txt, runs the import through one data object and then compares the log lines, the
 * raised messages and the rows left in the tables. Line numbers in the expected messages count
 * from the top of the written file, so adding a line to a sample shifts them. A run can end by
 * raising, by returning a result or by writing a cancellation to the log, and the tests tell these
 * endings apart.
 */
#include "banconovo.h"
#include "core/base/datahora.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "examebanco.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/leitorlarivesco.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

// The import of the older product's export without its window: value forms,
// reading, framing, dispatch, clean-up and the all-or-nothing run.

namespace {

// ------------------------------------------------------------------ value forms

TEST(FormasLarivesco, NumerosComVirgulaOuPontoESinalEmQualquerPonta)
{
    // When le is false, valor is a mere filler: the loop compares the number only for texts that
    // must be accepted.
    struct Caso {
        const char* texto;
        bool le;
        double valor;
    } casos[] = {
        // Either separator; the last one is the decimal one.
        {"12.50", true, 12.50}, {"12,50", true, 12.50}, {"1.234,56", true, 1234.56}, {"1,234.56", true, 1234.56},
        {"7", true, 7}, {" 0 ", true, 0},
        // Sign at either end.
        {"-3,5", true, -3.5}, {"3,5-", true, -3.5}, {"+2", true, 2},
        // Thousands marks of the other kind, in threes.
        {"1.234.567,89", true, 1234567.89}, {"12,345.6", true, 12345.6},
        // Not numbers: a required field refuses them, an amount writes 0.
        {"", false, 0}, {"12,5x", false, 0}, {"-", false, 0}, {",", false, 0}, {"1 000", false, 0}, {"1e3", false, 0},
        // Two separators that are no thousands marks: "1.2.3" was read as 12,3.
        {"1.2.3", false, 0}, {"1.234.567", false, 0}, {"1.2.3,4", false, 0}, {"5.,", false, 0},
        {"1234.567,8", false, 0}, {"1.23,4", false, 0}, {".123,4", false, 0},
    };
    for (const Caso& c : casos) {
        // The start value -99 is in no row of the table, so a call that returns true without
        // writing its result fails the comparison below.
        double v = -99;
        // In "1.234,56" the comma comes last and is the decimal mark, which leaves the dot as a
        // thousands mark with three digits behind it: 1234.56. "1.234.567" is refused because its
        // last dot would have to be decimal while the first is the same character.
        EXPECT_EQ(larivesco::LeNumero(c.texto, v), c.le) << c.texto;
        if (c.le) EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
    }
}

TEST(FormasLarivesco, NumeroLidoComoONormalizaValor)
{
    // The same double as the program's own reading of the amount, to the last bit;
    // a zero is never negative.
    for (const char* texto : {",5", "-,5", "5.", "0001,10", "-0", "0,00-", "0,1", "2,675", "+1.005", "1.234,56",
                              "123456789012,345678", "0,000000000000000000001", "99999999999999999999"}) {
        // -99 can't be mistaken for a parsed result: none of the texts above stands for it.
        double v = -99;
        ASSERT_TRUE(larivesco::LeNumero(texto, v)) << texto;
        const double esperado = NormalizaValor(texto).toDouble();
        // EXPECT_EQ is deliberate here: EXPECT_DOUBLE_EQ tolerates a few units in the last place
        // and would hide a different rounding of texts such as "2,675".
        EXPECT_EQ(v, esperado) << texto;
        // Since -0.0 == 0.0, the comparison above can't see the sign of a zero. For "-0" and
        // "0,00-" the expected value isn't below zero, so the sign bit must be clear.
        EXPECT_EQ(std::signbit(v), esperado < 0) << texto;
    }
}

TEST(FormasLarivesco, CadaFormaDeCampo)
{
    // Fields count from 1 and are split at the bar: 4 is a day that doesn't exist, 5 a good date,
    // 6 a good amount, 7 a broken one, 8 is empty, 9 is SQL text and 10 has accents. The second
    // argument is the line's number in the file.
    const TLinhaLarivesco l(" 12 | D'Ávila |031.456.789-09|31/02/2024|10/03/2024|1.234,56|12,5x||1) or (1=1|ação 7", 4);
    EXPECT_EQ(l.Numero(), 4);
    EXPECT_EQ(l.Campo(1), "12");
    // The line has ten fields; asking for one past the end gives an empty text and raises nothing.
    EXPECT_EQ(l.Campo(11), "");
    // Text arrives unchanged, quotes and accents included: it is bound, never spliced.
    EXPECT_EQ(l.Texto(2).toString(), "D'Ávila");
    // The digits stay a text: as a number, the leading zero of 03145678909 would be lost.
    EXPECT_EQ(l.Digitos(3).toString(), "03145678909");
    EXPECT_EQ(l.LetrasSimples(10).toString(), "acao 7");
    EXPECT_EQ(FormataData(l.Data(5).toDouble(), "dd/MM/yyyy"), "10/03/2024");
    // An empty date is a null value and not a zero, which would itself be readable as a day.
    EXPECT_TRUE(l.Data(8).isNull());
    EXPECT_DOUBLE_EQ(l.Valor(6), 1234.56);
    // An empty optional amount is 0, while ValorObrigatorio refuses the same empty field unless
    // the caller passes a text to use in its place, as two lines below.
    EXPECT_DOUBLE_EQ(l.Valor(8), 0);
    EXPECT_DOUBLE_EQ(l.ValorObrigatorio(6), 1234.56);
    EXPECT_DOUBLE_EQ(l.ValorObrigatorio(8, "0"), 0);
    EXPECT_EQ(l.ComoEsta(1), 12);
    // The second argument replaces an empty field: field 8 holds nothing, so "105" is converted
    // and 105 comes back. Without it the same call raises, as checked further down.
    EXPECT_EQ(l.ComoEsta(8, "105"), 105);
    EXPECT_EQ(l.Inteiro(8), 0);
    EXPECT_EQ(l.InteiroObrigatorio(1), 12);

    // Runs one call and returns the text it raised. "nenhum" stands for no exception, so a call
    // that wrongly succeeds shows up as a plain text difference. Other exception types aren't
    // caught and fail the test by themselves.
    auto erro = [](auto&& f) -> QString {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return "nenhum";
    };
    // A date of no calendar is never read as an empty one; a key date cannot be empty.
    EXPECT_EQ(erro([&] { l.Data(4); }), "o campo 4 (\"31/02/2024\") não é uma data.");
    EXPECT_EQ(erro([&] { l.DataObrigatoria(8); }), "o campo 8 está vazio e devia trazer uma data.");
    EXPECT_EQ(FormataData(l.DataObrigatoria(5), "dd/MM/yyyy"), "10/03/2024");
    // Text where an amount or a count belongs is never read as 0.
    EXPECT_EQ(erro([&] { l.Valor(7); }), "o campo 7 (\"12,5x\") não é um número.");
    // Saldo differs from Valor in accepting a sign below zero, not in accepting text: a broken
    // number raises the same message in both.
    EXPECT_EQ(erro([&] { l.Saldo(7); }), "o campo 7 (\"12,5x\") não é um número.");
    EXPECT_EQ(erro([&] { l.Inteiro(7); }), "o campo 7 (\"12,5x\") não é um número inteiro.");
    EXPECT_EQ(erro([&] { l.ValorObrigatorio(7); }), "o campo 7 (\"12,5x\") não é um número.");
    EXPECT_EQ(erro([&] { l.ValorObrigatorio(8); }), "o campo 8 está vazio e devia trazer um número.");
    // "As is" must be a whole number: an empty field or SQL text fails the row.
    EXPECT_EQ(erro([&] { l.ComoEsta(8); }), "o campo 8 está vazio e devia trazer um número inteiro.");
    EXPECT_EQ(erro([&] { l.ComoEsta(9); }), "o campo 9 (\"1) or (1=1\") não é um número inteiro.");
    // A well-formed amount is still refused where a whole number is due: 1.234,56 isn't cut down
    // to 1234.
    EXPECT_EQ(erro([&] { l.InteiroObrigatorio(6); }), "o campo 6 (\"1.234,56\") não é um número inteiro.");

    // Only a balance may be below zero; the message names what the field holds
    // when the reader is told.
    const TLinhaLarivesco n("-84,72|10-|-3|", 9);
    // This line's fields are "-84,72", "10-", "-3" and an empty fourth one after the last bar.
    EXPECT_DOUBLE_EQ(n.Saldo(1), -84.72);
    EXPECT_DOUBLE_EQ(n.Saldo(4), 0);
    EXPECT_EQ(erro([&] { n.Valor(1); }), "o campo 1 não pode ser negativo (\"-84,72\").");
    // For Valor the second argument is the name shown in the message, whereas for ValorObrigatorio
    // and ComoEsta above it was the text used for an empty field. The message quotes the field as
    // written, "10-", with its sign still at the end.
    EXPECT_EQ(erro([&] { n.Valor(2, "multa"); }), "o campo 2 (multa) não pode ser negativo (\"10-\").");
    EXPECT_EQ(erro([&] { n.ValorObrigatorio(1); }), "o campo 1 não pode ser negativo (\"-84,72\").");
    EXPECT_EQ(erro([&] { n.Contagem(3, "feriados"); }), "o campo 3 (feriados) não pode ser negativo (\"-3\").");
    // Contagem takes the name second and the text for an empty field third, so the name is passed
    // empty here to reach the default "0".
    EXPECT_EQ(n.Contagem(4, {}, "0"), 0);
}

// The dates the registers accept, at their edges, and a period read from two of them.
TEST(FormasLarivesco, DatasDosCadastrosEPeriodos)
{
    // Fields 1 and 2 are the first and last accepted days, 3 and 4 the days just outside them.
    // Fields 5 to 8 do the same for years, 9 and 10 are two days in reverse order, and 11 is
    // empty.
    const TLinhaLarivesco l("01/01/1900|31/12/2100|31/12/1899|01/01/2101|1900|2100|1899|2101|10/03/2024|09/03/2024|", 3);
    EXPECT_EQ(FormataData(l.DataObrigatoria(1), "dd/MM/yyyy"), "01/01/1900");
    EXPECT_EQ(FormataData(l.Data(2).toDouble(), "dd/MM/yyyy"), "31/12/2100");
    EXPECT_EQ(l.Ano(5), 1900);
    EXPECT_EQ(l.Ano(6), 2100);
    // Returns the raised text, or "nenhum" when the call went through; the period checks below use
    // that word as their passing result.
    auto erro = [](auto&& f) -> QString {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return "nenhum";
    };
    // The text is a real calendar day, so the message differs from the one for 31/02/2024: it
    // gives the accepted range instead of saying the field is no date.
    EXPECT_EQ(erro([&] { l.Data(3); }), "o campo 3 (\"31/12/1899\") não é uma data de 01/01/1900 a 31/12/2100.");
    EXPECT_EQ(erro([&] { l.DataObrigatoria(4); }),
              "o campo 4 (\"01/01/2101\") não é uma data de 01/01/1900 a 31/12/2100.");
    EXPECT_EQ(erro([&] { l.Ano(7); }), "o campo 7 (\"1899\") não é um ano (de 1900 a 2100).");
    EXPECT_EQ(erro([&] { l.Ano(8); }), "o campo 8 (\"2101\") não é um ano (de 1900 a 2100).");
    // The same day ends a period of one day; an empty end leaves it open.
    EXPECT_EQ(erro([&] { l.ConferePeriodo(9, "início", 9, "fim"); }), "nenhum");
    // Field 11 is the empty one after the last bar, used here as the end of the period.
    EXPECT_EQ(erro([&] { l.ConferePeriodo(9, "início", 11, "fim"); }), "nenhum");
    // The end is one day before the start. The message names both fields with their texts, so the
    // row can be corrected without counting bars.
    EXPECT_EQ(erro([&] { l.ConferePeriodo(9, "início", 10, "fim"); }),
              "o campo 10 (fim, \"09/03/2024\") é anterior ao campo 9 (início, \"10/03/2024\").");
    // The end lies after the start, so the order is right, yet the call still fails:
    // ConferePeriodo applies the range of accepted dates to the fields it compares.
    EXPECT_EQ(erro([&] { l.ConferePeriodo(1, "início", 4, "fim"); }),
              "o campo 4 (\"01/01/2101\") não é uma data de 01/01/1900 a 31/12/2100.");
}

TEST(FormasLarivesco, ValorCalculadoComQuinzeDigitos)
{
    // 0.1 + 0.2 is 0.30000000000000004 in binary; the older product wrote 0.3.
    EXPECT_EQ(larivesco::ValorCalculado(0.1 + 0.2), 0.3);
    // Doubles near 1234.56 are spaced eight times wider than those near 234.56, so the subtraction
    // can carry a rounding error that is visible in the result. The exact comparison passes once
    // the value is rounded to fifteen digits.
    EXPECT_EQ(larivesco::ValorCalculado(1234.56 - 1000), 234.56);
}

// ------------------------------------------------------------------ reading

QStringList LeTudo(const QString& caminho, bool* utf8 = nullptr)
{
    // Reads a whole file into texts of the form "number:line", so that one list comparison covers
    // both the content and the numbering. Abre comes first and may raise; in that case the
    // exception goes on to the calling test.
    TLeitorLarivesco r(caminho);
    r.Abre();
    QStringList linhas;
    QString l;
    while (r.LeLinha(l)) {
        linhas << QStringLiteral("%1:%2").arg(r.NumeroLinha()).arg(l);
        // A progress display can divide one by the other: the bytes read must not pass the size at
        // any line.
        EXPECT_LE(r.BytesLidos(), r.Tamanho());
    }
    // At the end the two must be equal, which means that the byte order mark and the line ends
    // count as bytes read although they are in no line.
    EXPECT_EQ(r.BytesLidos(), r.Tamanho());
    if (utf8) *utf8 = r.Utf8();
    return linhas;
}

TEST(LeitorLarivesco, FinsDeLinhaMarcaDeOrdemECodificacao)
{
    struct Caso {
        const char* nome;
        // A hexadecimal escape takes in all hex digits that follow it. The texts here go on with
        // letters such as "o" or with a bracket; a letter from A to F right after an escape would
        // change the byte.
        QByteArray bytes;
        bool utf8;
        QString ultima;
    } casos[] = {
        {"UTF-8 com BOM e CR LF", "\xEF\xBB\xBF[X]\r\nConcei\xC3\xA7\xC3\xA3o\r\n\r\nfim", true, "fim"},
        {"UTF-8 sem BOM, LF", "[X]\nConcei\xC3\xA7\xC3\xA3o\n\nfim\n", true, "fim"},
        {"Windows-1252", "[X]\r\nConcei\xE7\xE3o\r\n\r\nfim\r\n", false, "fim"},
        {"Windows-1252 no fim", "[X]\nConcei\xE7\xE3o\n\nfim\xA0", false, "fim\u00A0"},
    };
    for (const Caso& c : casos) {
        GravaArquivo("leitura.txt", c.bytes);
        bool utf8 = false;
        // Each sample gives four lines with or without a line end after the last one, so a final
        // line end doesn't open a fifth, empty line. The empty third line is kept and numbered,
        // which keeps later numbers true to the file.
        EXPECT_EQ(LeTudo("leitura.txt", &utf8), QStringList({"1:[X]", "2:Conceição", "3:", "4:" + c.ultima})) << c.nome;
        EXPECT_EQ(utf8, c.utf8) << c.nome;
    }
}

TEST(LeitorLarivesco, CodificacoesMisturadasSaoRecusadasNaLinhaDoPrimeiroByteEstranho)
{
    struct Caso {
        QByteArray bytes;
        int linha;
    } casos[] = {
        // A stray Windows-1252 byte among UTF-8 accents, wherever it stands.
        {"[X]\nConcei\xC3\xA7\xC3\xA3o\n\nfim\xA0", 4},
        {"[X]\nS\xE3o Paulo\nConcei\xC3\xA7\xC3\xA3o\n", 2},
        // A UTF-8 character cut by the end of its line.
        {"[X]\nConcei\xC3\xA7\xC3\n\xA3o\n", 2},
    };
    for (const Caso& c : casos) {
        GravaArquivo("leitura.txt", c.bytes);
        TLeitorLarivesco r("leitura.txt");
        try {
            // The mixture must be found on opening, before a single line is handed out; otherwise
            // a caller could have used the first lines of a file that is then refused.
            r.Abre();
            // ADD_FAILURE lets the remaining samples run. The bytes are printed in hexadecimal
            // because they aren't valid text in one encoding.
            ADD_FAILURE() << c.bytes.toHex().constData();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Linha %1: o arquivo mistura as codificações UTF-8 e Windows-1252 "
                                                  "(caracteres acentuados gravados de dois modos); salve-o inteiro em "
                                                  "UTF-8 e importe-o de novo.")
                                       .arg(c.linha))
                << c.bytes.toHex().constData();
        }
    }
}

TEST(LeitorLarivesco, Utf8MalFormado)
{
    // The good samples are an empty text and characters of two, three and four bytes; each bad one
    // breaks a different rule of UTF-8.
    struct Caso {
        QByteArray bytes;
        bool valido;
    } casos[] = {
        {"", true}, {"a\xC3\xA7", true}, {"\xE2\x82\xAC", true}, {"\xF0\x9F\x98\x80", true},
        {"\xC3", false},             // cut short
        {"\xC0\xAF", false},         // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xE7\xE3o", false},        // Windows-1252 accents
        {"\xF5\x80\x80\x80", false}, // beyond Unicode
    };
    for (const Caso& c : casos) EXPECT_EQ(Utf8Valido(c.bytes), c.valido) << c.bytes.toHex().constData();
}

TEST(LeitorLarivesco, ArquivoQueNaoAbre)
{
    // Building the reader on a missing path raises nothing; the error belongs to Abre, which is
    // why the constructor stands outside the try.
    TLeitorLarivesco r("nao-existe.txt");
    try {
        r.Abre();
        FAIL();
    } catch (const Exception& e) {
        // Just the beginning is pinned, up to the quoted path; what follows it in the message is
        // left free.
        EXPECT_TRUE(e.Message().startsWith("Não foi possível abrir o arquivo \"nao-existe.txt\"")) << e.Message().toStdString();
    }
}

// ------------------------------------------------------------------ driver

const QString kIniciada = QStringLiteral("Importação iniciada. Poderá durar alguns minutos. Aguarde...");

// Test sections after the program's: "[TESTE_A]" and "[TESTE_B]" write job
// functions (key, description); "[TESTE_EMP]" counts the employees' rows that
// pass the employee check and the filter.
void RegistraSecoesTeste()
{
    // Shared by sections A and B. ComoEsta makes the key a whole number or raises, and the
    // description travels as a parameter, so neither can alter the statement. With "update or
    // insert" a key that already exists is overwritten and doesn't fail.
    auto funcao = [](const TLinhaLarivesco& l, TImportacaoLarivesco& imp) {
        imp.ExecutaSQL(QStringLiteral("update or insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (?, ?) matching (ID_FUNCAO)"),
                       {l.ComoEsta(1), l.Texto(2)});
        return true;
    };
    SecaoLarivesco a;
    a.Cabecalho = "[TESTE_A]";
    // The order number doesn't decide the order of the run: a test below puts B's rows ahead of
    // A's in the file and expects them to be imported in that order, though A has the lower
    // number.
    a.Ordem = 101;
    a.LinhaLog = "Importando A...";
    a.MensagemFalha = "Erro ao importar A!";
    // The first field of these rows is a job key. With the employee check on, row 201 would be
    // looked up as an employee and ignored.
    a.ConfereEmpregado = false;
    a.ImportaLinha = funcao;
    RegistraSecaoLarivesco(a);
    // Copying keeps the row function and the disabled employee check; the header, order and texts
    // must then be replaced, or B would answer to A's header.
    SecaoLarivesco b = a;
    b.Cabecalho = "[TESTE_B]";
    b.Ordem = 102;
    b.LinhaLog = "Importando B...";
    b.MensagemFalha = "Erro ao importar B!";
    RegistraSecaoLarivesco(b);
    // Built afresh and not copied from A, so ConfereEmpregado keeps its default, which is to
    // check: a test below expects unknown employees to be ignored here.
    SecaoLarivesco e;
    e.Cabecalho = "[TESTE_EMP]";
    e.Ordem = 103;
    e.LinhaLog = "Importando EMP...";
    e.MensagemFalha = "Erro ao importar EMP!";
    // Writes to the log alone, so the test can see which rows got past the check and the filter,
    // and in what order.
    e.ImportaLinha = [](const TLinhaLarivesco& l, TImportacaoLarivesco& imp) {
        imp.Adiciona("gravou " + l.Campo(1));
        return true;
    };
    RegistraSecaoLarivesco(e);
}

class ImportacaoLarivesco : public ::testing::Test {
protected:
    // Each test starts from a prepared database and registers the sections again. The data object
    // is created after the database is ready and before the import, which receives a bare pointer
    // to it.
    void SetUp() override
    {
        InicializaPastas();
        PreparaBancoNovo();
        RegistraSecoesTeste();
        dac = std::make_unique<TfDAC>();
        // The two functions are "clear" and "add a line". A started run clears the log, so after
        // two runs in one test it holds the second one alone.
        imp = std::make_unique<TImportacaoLarivesco>(dac.get(), LogImportacao{[this] { log.clear(); },
                                                                              [this](const QString& l) { log << l; }});
        imp->Arquivo = "larivesco.txt";
    }

    // Encodes as UTF-8 without a byte order mark and adds no markers or line ends; tests that need
    // a broken or unusual file start from here or from raw bytes.
    static void Grava(const QString& texto) { GravaArquivo("larivesco.txt", texto.toUtf8()); }
    // A whole export: start marker, version 7, the lines, end marker.
    static void GravaExportacao(const QStringList& linhas)
    {
        Grava(QStringList{"[INICIO_EXPORTACAO_LARIVESCO]", "VERSAO=7"}.join("\r\n") + "\r\n" + linhas.join("\r\n") +
              "\r\n[FIM_EXPORTACAO_LARIVESCO]\r\n");
    }
    // Runs the import; the text it raised, empty when none.
    QString Importa()
    {
        try {
            imp->Executa();
        } catch (const Exception& e) {
            return e.Message();
        }
        // An empty text means just that nothing was raised. A version that is too old or a No to
        // the clean-up question also ends here, so tests must look at the log or the tables too.
        return {};
    }
    // Keys above 200 belong to the tests' own rows, which keeps job 1 and others out of the list.
    // Sorting is by the joined text, which agrees with the number while keys have three digits.
    // The rows are read through a separate data object, not the one the import used.
    static QStringList Funcoes() { return Linhas(*std::make_unique<TfDAC>(), "select ID_FUNCAO || ' ' || DESCRICAO from FUNCAO where ID_FUNCAO > 200 order by 1"); }
    static void SQL(const QString& sql) { Executa(*std::make_unique<TfDAC>(), sql); }
    // Log lines after the path and the start line.
    QStringList Passos() const { return log.mid(2); }

    // Declared before imp, and so destroyed after it: the import keeps a pointer into this object.
    std::unique_ptr<TfDAC> dac;
    std::unique_ptr<TImportacaoLarivesco> imp;
    QStringList log;
};

TEST_F(ImportacaoLarivesco, LinhaDeVersao)
{
    const QString inferior = "Versão do arquivo \"larivesco.txt\" inferior a 7.";
    const QString semVersao = "O arquivo \"larivesco.txt\" não traz a linha da versão (\"VERSAO=...\") no início: "
                              "não é uma exportação do Empregado Larivesco da versão 7 ou posterior.";
    struct Caso {
        const char* nome;
        QStringList inicio;
        bool aceita;
        QString recusa;
    } casos[] = {
        {"marca e VERSAO=7", {"[INICIO_EXPORTACAO_LARIVESCO]", "VERSAO=7"}, true, {}},
        {"sem marca", {"VERSAO=7"}, true, {}},
        {"VER=8=2019", {"[INICIO_EXPORTACAO_LARIVESCO]", "VER=8=2019"}, true, {}},
        {"VERSAO=6", {"[INICIO_EXPORTACAO_LARIVESCO]", "VERSAO=6"}, false, inferior},
        // "VER" is looked for in capitals only: the line is no version line.
        {"Versao=7", {"[INICIO_EXPORTACAO_LARIVESCO]", "Versao=7"}, false, semVersao},
        {"sem linha de versão", {"[INICIO_EXPORTACAO_LARIVESCO]"}, false, semVersao},
    };
    // Starts recording writes before the loop, so that a refused file can be shown to have touched
    // nothing, not merely to have left the tables as they were.
    RegistraEscritas();
    for (const Caso& c : casos) {
        Grava((c.inicio + QStringList{"[TESTE_A]", "201|Copeira", "[FIM_EXPORTACAO_LARIVESCO]"}).join("\n"));
        // A refused version isn't an exception: the text is empty for the accepted and the refused
        // samples alike, and the log tells them apart.
        EXPECT_EQ(Importa(), "") << c.nome;
        if (c.aceita) {
            EXPECT_EQ(log, QStringList({"larivesco.txt", kIniciada, "Importando A...", "=> Registros importados: 1",
                                        "Importação concluída!"}))
                << c.nome;
            SQL("delete from FUNCAO where ID_FUNCAO = 201");
            // Emptied last, after the row above is removed, so that no write of this sample can
            // appear in the list checked for a later refused one.
            SQL("delete from LOG_ESCRITA");
        } else {
            // The reason takes the place of the section lines: nothing is announced as being
            // imported, although the file does hold a good section A.
            EXPECT_EQ(log, QStringList({"larivesco.txt", kIniciada, c.recusa, "Importação cancelada!"}))
                << c.nome;
            EXPECT_EQ(Escritas(), QStringList()) << c.nome;
        }
    }
}

TEST_F(ImportacaoLarivesco, VersaoQueNaoEhNumeroParaAntesDeEscrever)
{
    RegistraEscritas();
    Grava("VERSAO=sete\n[TESTE_A]\n201|Copeira\n[FIM_EXPORTACAO_LARIVESCO]\n");
    EXPECT_EQ(Importa(), "Linha 1: a versão do arquivo (\"sete\") não é um número inteiro.");
    EXPECT_EQ(log.last(), "Importação cancelada!");
    EXPECT_EQ(Escritas(), QStringList());
}

TEST_F(ImportacaoLarivesco, SecoesEmQualquerOrdemRepetidasEVazias)
{
    // B before A: one pass each; A twice; an empty A between two headers.
    GravaExportacao({"[TESTE_B]", "202|Jardineiro", "[TESTE_A]", "201|Copeira", "203|Babá", "[TESTE_A]", "[TESTE_A]",
                     "204|Motorista"});
    EXPECT_EQ(Importa(), "");
    // Each header opens a pass with its own start line and its own count: A's three passes give 2,
    // 0 and 1, and an empty one is reported with 0 instead of being dropped.
    EXPECT_EQ(Passos(), QStringList({"Importando B...", "=> Registros importados: 1", "Importando A...",
                                     "=> Registros importados: 2", "Importando A...", "=> Registros importados: 0",
                                     "Importando A...", "=> Registros importados: 1", "Importação concluída!"}));
    EXPECT_EQ(Funcoes(), QStringList({"201 Copeira", "202 Jardineiro", "203 Babá", "204 Motorista"}));
}

TEST_F(ImportacaoLarivesco, LinhasForaDeSecaoSaoIgnoradasComAviso)
{
    GravaExportacao({"solta antes", "[TESTE_A]", "201|Copeira", "", "203|Babá", "[DESCONHECIDA]",
                     "205|Linha da desconhecida", "[TESTE_B]", "202|Jardineiro"});
    EXPECT_EQ(Importa(), "");
    // The closing line counts the lines left out, never a plain success.
    EXPECT_EQ(Passos(), QStringList({"Linha 3 ignorada: solta antes", "Importando A...", "=> Registros importados: 2",
                                     "Linha 8 ignorada: [DESCONHECIDA]", "Linha 9 ignorada: 205|Linha da desconhecida",
                                     "Importando B...", "=> Registros importados: 1",
                                     "Importação concluída com 3 linhas ignoradas. Veja o registro."}));
    EXPECT_EQ(Funcoes(), QStringList({"201 Copeira", "202 Jardineiro", "203 Babá"}));
}

TEST_F(ImportacaoLarivesco, LinhaEmBrancoNaoEncerraASecao)
{
    // Blank lines, and one of blanks only, inside a section and between two.
    GravaExportacao({"[TESTE_A]", "201|Copeira", "", "   ", "203|Babá", "", "[TESTE_B]", "", "202|Jardineiro", ""});
    EXPECT_EQ(Importa(), "");
    // Blank lines are passed over in silence: they add nothing to the counts, and the closing line
    // stays the plain one, with no ignored lines.
    EXPECT_EQ(Passos(), QStringList({"Importando A...", "=> Registros importados: 2", "Importando B...",
                                     "=> Registros importados: 1", "Importação concluída!"}));
    EXPECT_EQ(Funcoes(), QStringList({"201 Copeira", "202 Jardineiro", "203 Babá"}));
}

TEST_F(ImportacaoLarivesco, ByteWindows1252NumaExportacaoUtf8RecusaOArquivo)
{
    RegistraEscritas();
    QByteArray bytes = QStringList{"[INICIO_EXPORTACAO_LARIVESCO]", "VERSAO=7", "[TESTE_A]", "201|Conceição",
                                   "202|S"}
                           .join("\r\n")
                           .toUtf8();
    // "São" with its "ã" saved by another program in Windows-1252.
    bytes += "\xE3o\r\n[FIM_EXPORTACAO_LARIVESCO]\r\n";
    GravaArquivo("larivesco.txt", bytes);
    const QString erro = Importa();
    EXPECT_TRUE(erro.startsWith("Linha 5: o arquivo mistura as codificações UTF-8 e Windows-1252")) << erro.toStdString();
    // The same text goes to the log and to the caller, with the cancellation after it.
    EXPECT_EQ(log.mid(log.size() - 2), QStringList({erro, "Importação cancelada!"}));
    EXPECT_EQ(Escritas(), QStringList());
    EXPECT_EQ(Funcoes(), QStringList());
}

TEST_F(ImportacaoLarivesco, ArquivoCortadoNaoGravaNada)
{
    RegistraEscritas();
    // Two places to cut the file: inside section A, and after a complete section B. The second
    // looks whole apart from the missing end marker.
    for (const QString& fim : {QString(), QString("[TESTE_B]\n202|Jardineiro\n")}) {
        // GravaExportacao can't be used here, since it adds the end marker this test leaves out.
        Grava("[INICIO_EXPORTACAO_LARIVESCO]\nVERSAO=7\n[TESTE_A]\n201|Copeira\n" + fim);
        const QString erro = Importa();
        EXPECT_EQ(erro, "Arquivo incompleto: falta a linha [FIM_EXPORTACAO_LARIVESCO].");
        EXPECT_EQ(log.mid(log.size() - 2), QStringList({erro, "Importação cancelada!"}));
        EXPECT_EQ(Escritas(), QStringList());
    }
}

// Employer 10 imported with employees 100 (imported) and 101 (entered here);
// employer 11 imported with employee 110 (imported). 100 and 110 have a dependant.
void InsereImportados()
{
    // Employers and the job come before the employees that refer to them, and the employees before
    // their dependants. The job uses "update or insert", so it doesn't matter whether row 1 is
    // already there.
    for (const char* sql : {
             "insert into EMPREGADOR (ID_EMPREGADOR, NOME, IC_IMPORTACAO) values (10, 'Dez', 'S')",
             "insert into EMPREGADOR (ID_EMPREGADOR, NOME, IC_IMPORTACAO) values (11, 'Onze', 'S')",
             "update or insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (1, 'Doméstica') matching (ID_FUNCAO)",
             "insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME, IC_IMPORTACAO) values (100, 10, 1, 'Cem', 'S')",
             "insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME, IC_IMPORTACAO) values (101, 10, 1, 'Cento e um', 'N')",
             "insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME, IC_IMPORTACAO) values (110, 11, 1, 'Cento e dez', 'S')",
             "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME) values (100, 1, 'Filho do cem')",
             "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, NOME) values (110, 1, 'Filho do cento e dez')",
         })
        Executa(*std::make_unique<TfDAC>(), sql);
}

QStringList Cadastro()
{
    // The letter tells the tables apart in a single list: E employer, M employee, D dependant. One
    // list comparison then shows exactly what a clean-up took away.
    TfDAC d;
    return Linhas(d, "select 'E' || ID_EMPREGADOR from EMPREGADOR where ID_EMPREGADOR in (10, 11) "
                     "union all select 'M' || MATRICULA from EMPREGADO where MATRICULA in (100, 101, 110) "
                     "union all select 'D' || MATRICULA from DEPENDENTE where MATRICULA in (100, 110) order by 1");
}

TEST_F(ImportacaoLarivesco, LimpezaGuardaEmpregadorComEmpregadoProprio)
{
    InsereImportados();
    const QStringList antes = Cadastro();
    GravaExportacao({"[TESTE_A]", "201|Copeira"});
    imp->LimparTabelas = true;
    // The question names what goes; No (the default) imports nothing.
    const QString pergunta = "Limpar tabelas antes de importar exclui os 2 empregados importados (100 Cem e 110 Cento e "
                             "dez), com tudo o que está registrado para eles. Exclui também 1 empregador importado sem "
                             "empregados cadastrados neste sistema.\n\nNenhum pagamento processado neste sistema "
                             "para eles será excluído.\n\nExcluir e importar o arquivo?";
    // The answer is set before the run, because the question is asked while Executa is still
    // working.
    SeamTeste().respostas = {plat::mrNo};
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{pergunta});
    // ASSERT and not EXPECT: the next line indexes the first call, which must exist.
    ASSERT_EQ(SeamTeste().chamadas.size(), 1u);
    EXPECT_EQ(SeamTeste().chamadas[0].padrao, plat::mbNo);
    EXPECT_EQ(Passos(), QStringList({"Limpeza das tabelas não confirmada.", "Importação cancelada!"}));
    // After a No, both sides are checked: nothing was deleted, and nothing was imported either.
    EXPECT_EQ(Cadastro(), antes);
    EXPECT_EQ(Funcoes(), QStringList());

    SeamTeste().respostas = {plat::mrYes};
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Passos(), QStringList({"=> Limpando tabelas...", "Importando A...", "=> Registros importados: 1",
                                     "Importação concluída!"}));
    // Employee 101 was entered here and stays, and so does employer 10, who still has that
    // employee. Employees 100 and 110 go with their dependants, and employer 11, left with none,
    // goes too.
    EXPECT_EQ(Cadastro(), QStringList({"E10", "M101"}));
}

TEST_F(ImportacaoLarivesco, LimpezaNaoRodaComFiltro)
{
    InsereImportados();
    const QStringList antes = Cadastro();
    GravaExportacao({"[TESTE_A]", "201|Copeira"});
    imp->LimparTabelas = true;
    // Limiting the run to one employee switches the clean-up off: no answer is prepared, and
    // neither the question's outcome nor the clean-up line may appear in the log.
    imp->Matricula = "100";
    EXPECT_EQ(Importa(), "");
    // Section A has no employee check, so its row is imported even though the filter names an
    // employee.
    EXPECT_EQ(Passos(), QStringList({"Importando A...", "=> Registros importados: 1", "Importação concluída!"}));
    EXPECT_EQ(Cadastro(), antes);
}

TEST_F(ImportacaoLarivesco, FalhaNaUltimaSecaoDesfazTudoComALimpeza)
{
    InsereImportados();
    const QStringList antes = Cadastro();
    imp->LimparTabelas = true;
    // One Yes for each of the two samples, as each run asks again.
    SeamTeste().respostas = {plat::mrYes, plat::mrYes};
    struct Caso {
        QString linha;
        QString causa;   // empty: the engine's, not pinned here
    } casos[] = {
        // A conversion: the key is no number (nor SQL text).
        {"1) or (1=1|Copeira", "o campo 1 (\"1) or (1=1\") não é um número inteiro."},
        // A statement: the description is longer than its column.
        {"206|" + QString(60, u'x'), {}},
    };
    for (const Caso& c : casos) {
        GravaExportacao({"[TESTE_A]", "201|Copeira", "[TESTE_B]", "202|Jardineiro", c.linha});
        const QString erro = Importa();
        // The first line of the message is the section's own failure text; the line number and the
        // cause follow after a line break.
        EXPECT_TRUE(erro.startsWith("Erro ao importar B!\nLinha 7: ")) << erro.toStdString();
        if (!c.causa.isEmpty()) EXPECT_EQ(erro, "Erro ao importar B!\nLinha 7: " + c.causa);
        // The log splits that message in two entries. section(u'\n', 1) takes everything after the
        // first break, so an engine message of several lines stays one entry.
        EXPECT_EQ(log.mid(log.size() - 3),
                  QStringList({"Erro ao importar B!", erro.section(u'\n', 1), "Importação cancelada!"}));
        EXPECT_FALSE(log.contains("Importação concluída!"));
        // The clean-up belongs to the same all-or-nothing run, so the deleted people are back too.
        // The second sample depends on this: it starts from the rows the first one restored.
        EXPECT_EQ(Cadastro(), antes) << c.linha.toStdString();
        EXPECT_EQ(Funcoes(), QStringList()) << c.linha.toStdString();
    }
}

TEST_F(ImportacaoLarivesco, FalhaComMensagemPropriaDaSecao)
{
    SecaoLarivesco c;
    c.Cabecalho = "[TESTE_C]";
    c.Ordem = 104;
    c.LinhaLog = "Importando C...";
    c.MensagemFalha = "Erro ao importar C!";
    c.ConfereEmpregado = false;
    c.ImportaLinha = [](const TLinhaLarivesco& l, TImportacaoLarivesco& imp) {
        // A plain insert, so the second 207 fails on the key instead of overwriting the first. The
        // last argument is the failure text for this statement and takes precedence over the
        // section's MensagemFalha.
        imp.ExecutaSQL("insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (?, ?)", {l.ComoEsta(1), l.Texto(2)},
                       "Erro ao atualizar FUNCAO!");
        return true;
    };
    RegistraSecaoLarivesco(c);
    GravaExportacao({"[TESTE_C]", "207|Uma", "207|De novo"});
    const QString erro = Importa();
    EXPECT_TRUE(erro.startsWith("Erro ao atualizar FUNCAO!\nLinha 5: ")) << erro.toStdString();
    // The first 207 was inserted without error, yet it's gone as well.
    EXPECT_EQ(Funcoes(), QStringList());
}

TEST_F(ImportacaoLarivesco, ConferenciaDoEmpregadoEFiltro)
{
    // Employees 7 and 8 need an employer and a job to refer to, so these rows go in first.
    SQL("insert into EMPREGADOR (ID_EMPREGADOR, NOME, IC_IMPORTACAO) values (1, 'Um', 'N')");
    SQL("update or insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (1, 'Doméstica') matching (ID_FUNCAO)");
    SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME) values (7, 1, 1, 'Rosa')");
    SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME) values (8, 1, 1, 'Joana')");
    GravaExportacao({"[TESTE_EMP]", "7|a", "007|b", "8|c", "99|d", "x|e"});
    EXPECT_EQ(Importa(), "");
    // Without a filter every row of an employee in the database counts; the
    // others are named in the log and counted in the closing line.
    EXPECT_EQ(Passos(), QStringList({"Importando EMP...", "gravou 7", "gravou 007", "gravou 8",
                                     "Linha 7 ignorada: o empregado \"99\" não está cadastrado.",
                                     "Linha 8 ignorada: o empregado \"x\" não está cadastrado.",
                                     "=> Registros importados: 3",
                                     "Importação concluída com 2 linhas ignoradas. Veja o registro."}));
    // With filter "7" the filter compares text: "007" is skipped, and the rows of
    // other employees are left out by choice, without a word.
    imp->Matricula = "7";
    // Same file, second run. Rows 99 and x aren't reported this time, so the filter drops a row
    // before the employee check gets to see it.
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Passos(), QStringList({"Importando EMP...", "gravou 7", "=> Registros importados: 1",
                                     "Importação concluída!"}));
}

TEST_F(ImportacaoLarivesco, SecaoQueOFiltroPulaNaoDeixaLinhaNoLog)
{
    SecaoLarivesco c;
    c.Cabecalho = "[TESTE_D]";
    c.Ordem = 105;
    c.LinhaLog = "Importando D...";
    c.ConfereEmpregado = false;
    // With a filter set, the whole section is passed over: its two rows are neither imported nor
    // counted as ignored, as the plain closing line below shows.
    c.IgnoradaComFiltro = true;
    c.ImportaLinha = [](const TLinhaLarivesco&, TImportacaoLarivesco&) { return true; };
    RegistraSecaoLarivesco(c);
    SQL("insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'Um')");
    SQL("update or insert into FUNCAO (ID_FUNCAO, DESCRICAO) values (1, 'Doméstica') matching (ID_FUNCAO)");
    // The filter used below then names an employee who exists in the database.
    SQL("insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, ID_FUNCAO, NOME) values (7, 1, 1, 'Rosa')");
    GravaExportacao({"[TESTE_D]", "1|x", "2|y", "[TESTE_A]", "201|Copeira"});
    imp->Matricula = "7";
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Passos(), QStringList({"Importando A...", "=> Registros importados: 1", "Importação concluída!"}));
}

TEST_F(ImportacaoLarivesco, Windows1252EUtf8DaoOMesmoTexto)
{
    // The accents are single Windows-1252 bytes. There is no start marker; the version line is put
    // in front when the file is written.
    const QByteArray corpo = "[TESTE_A]\r\n201|Concei\xE7\xE3o\r\n[FIM_EXPORTACAO_LARIVESCO]\r\n";
    GravaArquivo("larivesco.txt", "VERSAO=7\r\n" + corpo);
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Funcoes(), QStringList({"201 Conceição"}));
    // Removed so that the second run has to write the row itself; a leftover from the first would
    // make the last check pass without it.
    SQL("delete from FUNCAO where ID_FUNCAO = 201");
    // The byte order mark sits right before the version line, so this run also tests that the mark
    // doesn't get in the way of finding the version.
    GravaArquivo("larivesco.txt", "\xEF\xBB\xBFVERSAO=7\r\n[TESTE_A]\r\n201|Concei\xC3\xA7\xC3\xA3o\r\n[FIM_EXPORTACAO_LARIVESCO]\r\n");
    EXPECT_EQ(Importa(), "");
    EXPECT_EQ(Funcoes(), QStringList({"201 Conceição"}));
}

TEST_F(ImportacaoLarivesco, CaminhoEmBrancoOuArquivoInexistente)
{
    imp->Arquivo = "  ";
    // A missing path or file is a return value and not an exception, so Executa is called directly
    // to look at it.
    EXPECT_EQ(imp->Executa(), TImportacaoLarivesco::Resultado::SemArquivo);
    imp->Arquivo = "outro.txt";
    EXPECT_EQ(imp->Executa(), TImportacaoLarivesco::Resultado::ArquivoNaoEncontrado);
    // Both messages are present after two runs: these early endings leave the log uncleared, and
    // neither the path nor the start line is written.
    EXPECT_EQ(log, QStringList({"Arquivo não informado!", "Arquivo informado não encontrado!"}));
}

TEST_F(ImportacaoLarivesco, DescricaoDaRubricaLidaUmaVez)
{
    SecaoLarivesco c;
    c.Cabecalho = "[TESTE_R]";
    c.Ordem = 106;
    c.LinhaLog = "Importando R...";
    c.ConfereEmpregado = false;
    c.ImportaLinha = [](const TLinhaLarivesco& l, TImportacaoLarivesco& imp) {
        imp.Adiciona(l.Campo(1) + "=" + imp.DescricaoRubrica(l.Campo(1)));
        return true;
    };
    RegistraSecaoLarivesco(c);
    // The expected text is read from the database, so the test doesn't depend on how the
    // description is worded.
    const QString descricao = Valor("select DESCRICAO from RUBRICA where ID_RUBRICA = '1.002'");
    // If the description were empty, "1.002=" would look just like the answer for an unknown key
    // and prove nothing.
    ASSERT_FALSE(descricao.isEmpty());
    GravaExportacao({"[TESTE_R]", "1.002", "9.999"});
    EXPECT_EQ(Importa(), "");
    // The first step is the section's start line, so the two rows begin at index 1. The unknown
    // 9.999 gives an empty description and doesn't stop the run.
    EXPECT_EQ(Passos().mid(1, 2), QStringList({"1.002=" + descricao, "9.999="}));
}

} // namespace

namespace {

TEST_F(ImportacaoLarivesco, SecaoQueCancelaDesfazOQueJaGravou)
{
    SecaoLarivesco c;
    c.Cabecalho = "[TESTE_N]";
    c.Ordem = 107;
    c.LinhaLog = "Importando N...";
    c.ConfereEmpregado = false;
    c.ImportaLinha = [](const TLinhaLarivesco& l, TImportacaoLarivesco& imp) {
        // A row function can stop the whole run on its own, without an error text; the section
        // therefore sets no MensagemFalha.
        if (l.Campo(1) == "nao") imp.Cancela();
        return true;
    };
    RegistraSecaoLarivesco(c);
    GravaExportacao({"[TESTE_A]", "201|Copeira", "[TESTE_N]", "nao"});
    // Importa would drop the result, so Executa is called directly: the cancellation comes back as
    // a value and doesn't leave as an exception.
    EXPECT_EQ(imp->Executa(), TImportacaoLarivesco::Resultado::Cancelada);
    // Section A's count stays in the log although its row is undone, so the closing line is what
    // tells whether the counts above it hold. Section N gets no count, having been stopped midway.
    EXPECT_EQ(Passos(), QStringList({"Importando A...", "=> Registros importados: 1", "Importando N...",
                                     "Importação cancelada!"}));
    EXPECT_EQ(Funcoes(), QStringList());
}

} // namespace
