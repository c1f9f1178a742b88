/*
 * Checks how a typed search text becomes an SQL condition, how a query is put together from its
 * parts, and how database error codes become messages. CondicaoBusca takes the text, the field's
 * description and the column's title, and its result says whether the text was accepted, with the
 * condition or a message. TMontaConsulta keeps such conditions beside the fixed parts of a query
 * and joins them on request. The database is not touched: the checks compare strings, down to the
 * spaces.
 */
#include "shell/janelas/montaconsulta.h"
#include <gtest/gtest.h>

namespace {

// Leaves Calculado at whatever the struct starts with; the test about calculated fields sets it by
// hand afterwards.
TCampoBusca Campo(const QString& nome, TTipoBusca tipo, int tag = 0, const QString& origem = {})
{
    TCampoBusca c;
    c.Nome = nome;
    c.Tipo = tipo;
    c.Tag = tag;
    c.Origem = origem;
    return c;
}

// One row of the table: the first member labels a failure, the next three go into CondicaoBusca,
// and the last three are what must come out of it.
struct CasoBusca {
    const char* nome;
    TCampoBusca campo;
    QString titulo;
    QString texto;
    bool aceito;
    QString condicao;
    QString mensagem;
};

} // namespace

TEST(CondicaoBusca, TabelaDeCasos)
{
    const TCampoBusca nome = Campo("NOME", TTipoBusca::Texto);
    const TCampoBusca codigo = Campo("CODIGO", TTipoBusca::Inteiro);
    const TCampoBusca salario = Campo("SALARIO", TTipoBusca::Decimal);
    const TCampoBusca data = Campo("DATA_ADMISSAO", TTipoBusca::Data);
    const QString invalido = "Argumento inválido!";
    // The Tag rows show how one number holds an alias letter and a minimum length. 65 alone is the
    // letter A, and 'e' (101) keeps its lower case. 6503 is 65 followed by 03: alias A and at
    // least 3 characters, so "ab" is refused and "abc" passes. 4 is only a minimum. 6703 gives
    // alias C, which wins over the B of the title "B;Nome". Without an operator a text column is
    // searched with "containing" and the case is kept; with one, column and value are compared in
    // upper case.
    const CasoBusca casos[] = {
        {"texto sem operador", nome, "Nome", "Ana", true, "NOME containing 'Ana'", ""},
        {"texto aparado", nome, "Nome", "  Ana  ", true, "NOME containing 'Ana'", ""},
        {"alias pela letra do Tag", Campo("NOME", TTipoBusca::Texto, 65), "Nome", ">= m", true,
         "upper(A.NOME) >= 'M'", ""},
        {"letra minúscula", Campo("NOME", TTipoBusca::Texto, 'e'), "Nome", "Ana", true,
         "e.NOME containing 'Ana'", ""},
        {"aspas dobradas", nome, "Nome", "O'Neil", true, "NOME containing 'O''Neil'", ""},
        {"aspas com operador", nome, "Nome", "=O'Neil", true, "upper(NOME) = 'O''NEIL'", ""},
        {"inteiro com vírgula", codigo, "Código", "12,5", false, "", invalido},
        {"inteiro sem operador", codigo, "Código", "12", true, "CODIGO = 12", ""},
        {"inteiro diferente", codigo, "Código", "<> 3", true, "CODIGO <> 3", ""},
        {"inteiro com sinal", codigo, "Código", ">=+7", true, "CODIGO >= 7", ""},
        {"inteiro grande", codigo, "Código", "9000000000", true, "CODIGO = 9000000000", ""},
        {"decimal", salario, "Salário", "<1500,50", true, "SALARIO < 1500.50", ""},
        {"decimal inteiro", salario, "Salário", "1500", true, "SALARIO = 1500", ""},
        {"decimal com ponto", salario, "Salário", "1.500,50", false, "", invalido},
        {"data", data, "Admissão", "05/03/2024", true, "DATA_ADMISSAO = '03/05/2024'", ""},
        {"data com operador", data, "Admissão", "<=5/3/24", true, "DATA_ADMISSAO <= '03/05/2024'", ""},
        {"data inválida", data, "Admissão", "31/02/2024", false, "", invalido},
        {"mínimo de caracteres", Campo("NOME", TTipoBusca::Texto, 6503), "Nome", "ab", false, "",
         "Digite no mínimo 3 caracteres!"},
        {"mínimo atingido", Campo("NOME", TTipoBusca::Texto, 6503), "Nome", "abc", true,
         "A.NOME containing 'abc'", ""},
        {"Tag positivo é mínimo", Campo("NOME", TTipoBusca::Texto, 4), "Nome", "abc", false, "",
         "Digite no mínimo 4 caracteres!"},
        {"alias pelo título", nome, "B;Nome", "Ana", true, "B.NOME containing 'Ana'", ""},
        {"Tag vence o título", Campo("NOME", TTipoBusca::Texto, 6703), "B;Nome", "Ana", true,
         "C.NOME containing 'Ana'", ""},
        {"coluna da origem", Campo("NOME_EMPREGADO", TTipoBusca::Texto, 0, "EMPREGADO.NOME"), "Nome",
         "Ana", true, "NOME containing 'Ana'", ""},
        {"nome com espaço", Campo("Nome Completo", TTipoBusca::Texto), "Nome", "x", true,
         "\"Nome Completo\" containing 'x'", ""},
        {"operador sem valor", codigo, "Código", "=", true, "", ""},
        {"tipo sem busca", Campo("FOTO", TTipoBusca::Outro), "Foto", "x", true, "", ""},
    };
    // The last two rows are accepted yet give no condition: an operator with nothing after it, and
    // a column type that has no search. Accepted therefore does not mean that there is something
    // to filter by.
    for (const CasoBusca& c : casos) {
        // Numbers and dates are rewritten for SQL on the way: "<1500,50" becomes 1500.50, while
        // "1.500,50" is refused for its thousands point. "<=5/3/24" is read as day, month, year
        // and leaves as '03/05/2024', month first.
        const TResultadoBusca r = CondicaoBusca(c.texto, c.campo, c.titulo);
        EXPECT_EQ(r.Aceito, c.aceito) << c.nome;
        EXPECT_EQ(r.Condicao, c.condicao) << c.nome;
        EXPECT_EQ(r.Mensagem, c.mensagem) << c.nome;
        // The trimmed text comes back for refused rows as well, so "12,5" is still there after the
        // refusal.
        EXPECT_EQ(r.Texto, c.texto.trimmed()) << c.nome;
    }
}

// Pairs of signs outside the six operators must be refused whole. Taking "=>5" as "=" followed by
// ">5" must not end in a condition either.
TEST(CondicaoBusca, SoOsSeisOperadores)
{
    const TCampoBusca codigo = Campo("CODIGO", TTipoBusca::Inteiro);
    for (const char* t : {"=>5", "==5", "><5", "<<5", ">>5", "=<5"}) {
        const TResultadoBusca r = CondicaoBusca(t, codigo, "Código");
        EXPECT_FALSE(r.Aceito) << t;
        EXPECT_EQ(r.Mensagem, "Argumento inválido!") << t;
        EXPECT_TRUE(r.Condicao.isEmpty()) << t;
    }
    // The two-character operators have to be recognised before the single ones: if "<=5" were read
    // as "<", the value left would be "=5". The operator is typed against the number and comes out
    // with a space on both sides.
    for (const char* op : {"=", "<", ">", "<=", ">=", "<>"})
        EXPECT_EQ(CondicaoBusca(QString(op) + "5", codigo, "").Condicao, QString("CODIGO ") + op + " 5")
            << op;
}

// Typed text must stay a value inside the condition. Text columns get this by doubling the quotes;
// numbers and dates get it by having to be valid from the first character to the last.
TEST(CondicaoBusca, NaoDeixaInjetarSql)
{
    const TCampoBusca nome = Campo("NOME", TTipoBusca::Texto);
    EXPECT_EQ(CondicaoBusca("x' or 1=1 --", nome, "").Condicao, "NOME containing 'x'' or 1=1 --'");
    // With an operator the whole value goes to upper case, so the typed "or" turns up as OR, still
    // inside the literal.
    EXPECT_EQ(CondicaoBusca("<>x' or '1'='1", nome, "").Condicao,
              "upper(NOME) <> 'X'' OR ''1''=''1'");
    // These begin with a valid number or date and go on with something else. Reading only the
    // valid start, such as the 1 of "1 or 1=1", would accept them; they must be refused instead.
    for (auto [tipo, texto] : {std::pair{TTipoBusca::Inteiro, "1 or 1=1"},
                               std::pair{TTipoBusca::Inteiro, "1; delete from EMPREGADO"},
                               std::pair{TTipoBusca::Decimal, "1) or (1=1"},
                               std::pair{TTipoBusca::Decimal, "1,5 or 1=1"},
                               std::pair{TTipoBusca::Data, "01/01/2024' or '1'='1"}}) {
        const TResultadoBusca r = CondicaoBusca(texto, Campo("X", tipo), "");
        EXPECT_FALSE(r.Aceito) << texto;
        EXPECT_EQ(r.Mensagem, "Argumento inválido!") << texto;
    }
}

// "10" is a good decimal, so the refusal can only come from Calculado. The empty message tells it
// apart from an invalid argument, which carries a text.
TEST(CondicaoBusca, CampoCalculadoNaoBusca)
{
    TCampoBusca c = Campo("TOTAL", TTipoBusca::Decimal);
    c.Calculado = true;
    const TResultadoBusca r = CondicaoBusca("10", c, "Total");
    EXPECT_FALSE(r.Aceito);
    EXPECT_TRUE(r.Mensagem.isEmpty());
    EXPECT_TRUE(r.Condicao.isEmpty());
}

// The parts are joined as they are, with no space added between them: the query ends in a space
// and the filter begins with one, hence the two spaces in the expected text. Whoever fills a part
// must bring its own spaces and its own "and".
TEST(MontaConsulta, JuntaAsPartesNaOrdem)
{
    TMontaConsulta m;
    m.QueryText = "select * from EMPREGADO A where A.MATRICULA is not null ";
    m.FilterText = " and SITUACAO = 'A' ";
    m.OrderText = " order by NOME ";
    EXPECT_EQ(m.TextoConsulta(),
              "select * from EMPREGADO A where A.MATRICULA is not null  and SITUACAO = 'A'  order by NOME ");

    // The result tells whether the condition was taken in. A repeated one and an empty one are
    // turned down, the latter because it would leave an "and" with nothing after it.
    EXPECT_TRUE(m.AdicionaCondicao("NOME containing 'Ana'"));
    EXPECT_FALSE(m.AdicionaCondicao("NOME containing 'Ana'"));   // once only
    EXPECT_TRUE(m.AdicionaCondicao("CODIGO = 1"));
    EXPECT_TRUE(m.AdicionaCondicao("CODIGO = 10"));              // not taken for the one above
    EXPECT_FALSE(m.AdicionaCondicao(""));
    EXPECT_EQ(m.ColumnFilterText(), " and NOME containing 'Ana' and CODIGO = 1 and CODIGO = 10");

    // A one-time order replaces the standing one for one refresh.
    m.OrderByText = " order by CODIGO ";
    // The column conditions stand right before the order, whichever of the two orders is in force.
    EXPECT_TRUE(m.TextoConsulta().endsWith("CODIGO = 10 order by CODIGO "));
    m.ConsumiuOrdem();
    EXPECT_TRUE(m.TextoConsulta().endsWith(" order by NOME "));

    // Conditions are removed as whole entries. Cutting the text " and CODIGO = 1" out of the
    // joined string would also eat the start of " and CODIGO = 10" and leave a stray 0.
    m.RemoveCondicao("CODIGO = 1");
    EXPECT_EQ(m.ColumnFilterText(), " and NOME containing 'Ana' and CODIGO = 10");
    m.LimpaCondicoes();
    EXPECT_EQ(m.ColumnFilterText(), "");
}

// Covers the query that brings no rows, the order made from a column, and the "name:title" list
// that describes the columns.
TEST(MontaConsulta, ConsultaVaziaETitulos)
{
    TMontaConsulta m;
    EXPECT_EQ(m.TextoConsultaVazia(), "");
    m.EmptyQueryText = "   ";
    EXPECT_EQ(m.TextoConsultaVazia(), "");
    m.QueryText = "select * from T where 1 = 1 ";
    m.EmptyQueryText = " and 0 = 1 ";
    // The condition 0 = 1 is false for any row, so this query returns none. It is added to
    // QueryText just as it stands, which again gives two spaces.
    EXPECT_EQ(m.TextoConsultaVazia(), "select * from T where 1 = 1  and 0 = 1 ");

    // OrdenaPor replaces the whole OrderText, so ordering by the same column a second time does
    // not pile up.
    m.OrdenaPor("NOME", false);
    EXPECT_EQ(m.OrderText, " order by NOME");
    m.OrdenaPor("NOME", true);
    EXPECT_EQ(m.OrderText, " order by NOME desc ");
    // A name with spaces or quotes is put between double quotes and the quotes inside it are
    // doubled: SALDO "X" becomes "SALDO ""X""".
    m.OrdenaPor("SALDO \"X\"", false);
    EXPECT_EQ(m.OrderText, " order by \"SALDO \"\"X\"\"\"");

    // Names and titles are paired by position. EXTRA has no title at its place and gets no entry.
    m.RefazTitulos({"CODIGO", "NOME", "EXTRA"}, {"Código", "A;Nome: completo"});
    EXPECT_EQ(m.ColumnsTitles, QStringList({"CODIGO:Código", "NOME:A;Nome: completo"}));
    // Only the first colon separates name from title: "NOME:A;Nome: completo" gives the column
    // NOME and a title that keeps its own colon.
    EXPECT_EQ(m.TituloColuna(1), "A;Nome: completo");
    EXPECT_EQ(m.CampoDaColuna(1), "NOME");
    // An index past the end gives an empty title instead of failing.
    EXPECT_EQ(m.TituloColuna(5), "");

    // With the last argument empty, the search origin ends up as the column name itself.
    m.DefineColunaBusca(1, "NOME", 120, "");
    EXPECT_EQ(m.OrigemBusca, "NOME");
}

// A known code gives its fixed text and the server's own message is dropped, which is why "x"
// appears in none of the expected texts.
TEST(TextoErroBanco, CodigosConhecidosEOutros)
{
    const std::pair<qint64, QString> tabela[] = {
        {335544321, "Truncamento de texto!"},   {335544466, "Violação de integridade!"},
        {335544665, "Registro duplicado!"},     {335544772, "Erro de divisão de decimal por zero!"},
        {335544778, "Erro de divisão de inteiro por zero!"}, {336330798, "Texto truncado!"}};
    for (const auto& [codigo, texto] : tabela) EXPECT_EQ(TextoErroBanco({codigo}, "x"), texto);
    // A generic code ahead of the telling one.
    EXPECT_EQ(TextoErroBanco({335544569, 335544665}, "x"), "Registro duplicado!");
    // When no code in the list is known, the first one is quoted together with the server's
    // message.
    EXPECT_EQ(TextoErroBanco({335544569, 335544580}, "Table unknown"),
              "Ocorreu o erro 335544569: Table unknown");
    // With no code at all the number is left out of the sentence.
    EXPECT_EQ(TextoErroBanco({}, "falhou"), "Ocorreu o erro: falhou");
}
