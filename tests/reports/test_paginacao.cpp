/*
 * Checks how prepared reports break into pages, what loading does with good, missing and malformed
 * templates, and whether the written PDF keeps the text whole. Rows are bound and the report
 * prepared, then either the engine's own page count and plain text are read, or a PDF is written
 * and its text extracted again. Partials must be saved in the test folder before the load, since
 * loading already resolves them and fails when one is absent.
 */
#include "reports/motor/relatorio.h"
#include "reports/saida/escrita.h"
#include "core/dados/dataset.h"
#include "platform/excecao.h"
#include "poppler.h"
#include "testutil.h"
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Defines the fields as well as the rows, so it expects a fresh table. Names run from Empregado 1
// to Empregado n, which lets a test count the rows in the printed text, and the amounts add up to
// 10,5 x n(n+1)/2.
void PreencheLinhas(TADMemTable& ds, int n)
{
    ds.AddField(QStringLiteral("NOME"), ftString, 60);
    ds.AddField(QStringLiteral("VALOR"), ftFloat);
    ds.CreateDataSet();
    for (int i = 1; i <= n; ++i) ds.AppendRecord({QStringLiteral("Empregado %1").arg(i), i * 10.5});
}

// The title, the column heads and the footer are each written once here, yet have to show on every
// page. The total stands outside the band and so sums the whole dataset, wherever the last page
// falls.
const char* const Tabela =
    "<!--rk\n"
    "page: A4 portrait\n"
    "margins: 15 12 15 12\n"
    "dataset: frxDBLinhas\n"
    "var: Titulo = 'RELATORIO-TITULO'\n"
    "-->\n"
    "<rk-header><p><b>{{Titulo}}</b></p></rk-header>\n"
    "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n"
    "<thead><tr><th>COLUNA-NOME</th><th>COLUNA-VALOR</th></tr></thead>\n"
    "{{#frxDBLinhas}}<tr><td>{{frxDBLinhas.NOME}}</td><td align=\"right\">{{frxDBLinhas.VALOR|n}}</td></tr>{{/frxDBLinhas}}\n"
    "</table>\n"
    "<p>TOTAL {{sum frxDBLinhas.VALOR}}</p>\n"
    "<rk-footer>{{> _rodape}}</rk-footer>\n";

// Kept apart from the table's template so that the footer arrives through a partial, and its page
// numbers are still filled in for each page.
QString Rodape()
{
    return QStringLiteral("<p align=\"right\">Página {{_page}} de {{_pages}}</p>");
}

} // namespace

TEST(PaginacaoRelatorio, TabelaLongaRepeteCabecalhoECabecaDaTabela)
{
    // Written before the load, which looks for the partial in the folder given as its last
    // argument.
    GravaArquivo(PastaTeste() + QStringLiteral("_rodape.fr3"), Rodape().toUtf8());
    TADMemTable ds;
    PreencheLinhas(ds, 120);
    rk::Report r;
    r.loadFromText(QString::fromUtf8(Tabela), PastaTeste() + QStringLiteral("Lista.fr3"), PastaTeste());
    r.bindDataset(QStringLiteral("frxDBLinhas"), &ds);
    r.prepare();
    // The exact number of pages depends on font metrics and is not fixed here; two are enough,
    // because the checks below read page 2.
    const int n = r.pageCount();
    ASSERT_GE(n, 2);

    const QString pdf = PastaTeste() + QStringLiteral("Lista.pdf");
    rk::EscrevePdf(r.paginas(), pdf, {QStringLiteral("Lista"), QStringLiteral("Larivesco")});
    EXPECT_EQ(PaginasPdf(pdf), n);
    // Page 2 is read alone: searched in the whole text, the title and heads of page 1 would
    // satisfy the checks even if nothing were repeated.
    const QString p2 = TextoPdf(pdf, 2, 2);
    EXPECT_TRUE(p2.contains(QStringLiteral("RELATORIO-TITULO"))) << qPrintable(p2);
    EXPECT_TRUE(p2.contains(QStringLiteral("COLUNA-NOME"))) << qPrintable(p2);
    EXPECT_TRUE(p2.contains(QStringLiteral("Página 2 de %1").arg(n))) << qPrintable(p2);
    // The numbers 1 to 120 add up to 7.260, and 7.260 x 10,5 gives the total of 76.230,00.
    const QString tudo = TextoPdf(pdf);
    EXPECT_TRUE(tudo.contains(QStringLiteral("Empregado 120")));
    // 10,5 x (1 + ... + 120)
    EXPECT_TRUE(tudo.contains(QStringLiteral("TOTAL 76.230,00")));
    // Every row printed once: none lost or doubled at a page break.
    EXPECT_EQ(tudo.count(QRegularExpression(QStringLiteral("Empregado \\d+\\b"))), 120);
    const QString fontes = FontesPdf(pdf);
    EXPECT_TRUE(fontes.contains(QStringLiteral("DejaVuSans"))) << qPrintable(fontes);
    // The first two lines are the listing's headings. In each line after them the first of three
    // yes/no columns must be yes, which in a pdffonts listing means the font is embedded; the
    // other two may be either.
    for (const QString& l : fontes.split(u'\n').mid(2))
        if (!l.trimmed().isEmpty()) EXPECT_TRUE(l.contains(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+(yes|no)"))))
            << qPrintable(l);
}

// Pages are the rows divided by per_page, rounded up: 20 by 17 gives 2, 35 by 17 gives 3 (17 + 17
// + 1) and 5 by 2 gives 3. Exactly 17 rows give 1, so a full last page must not open a blank one
// after it.
TEST(PaginacaoRelatorio, LinhasPorPagina)
{
    struct Caso {
        const char* corpo;
        int linhas;
        int paginas;
    } casos[] = {
        // Inside a table: the table is opened again, head included, every 17 rows.
        {"<table border=\"1\"><thead><tr><th>CABECA</th></tr></thead>"
         "{{#frxDBLinhas per_page=17}}<tr><td>{{frxDBLinhas.NOME}}</td></tr>{{/frxDBLinhas}}</table>",
         20, 2},
        {"<table border=\"1\"><thead><tr><th>CABECA</th></tr></thead>"
         "{{#frxDBLinhas per_page=17}}<tr><td>{{frxDBLinhas.NOME}}</td></tr>{{/frxDBLinhas}}</table>",
         17, 1},
        {"<table border=\"1\">{{#frxDBLinhas per_page=17}}<tr><td>{{frxDBLinhas.NOME}}</td></tr>{{/frxDBLinhas}}</table>",
         35, 3},
        // Outside a table.
        {"{{#frxDBLinhas per_page=2}}<p>{{frxDBLinhas.NOME}}</p>{{/frxDBLinhas}}", 5, 3},
    };
    for (const Caso& c : casos) {
        // Table and report are new for each case, as filling the table also defines its fields.
        TADMemTable ds;
        PreencheLinhas(ds, c.linhas);
        rk::Report r;
        r.loadFromText(QStringLiteral("<!--rk\ndataset: frxDBLinhas\n-->\n") + QString::fromUtf8(c.corpo),
                       QStringLiteral("P.fr3"), {});
        r.bindDataset(QStringLiteral("frxDBLinhas"), &ds);
        r.prepare();
        EXPECT_EQ(r.pageCount(), c.paginas) << c.corpo << " " << c.linhas;
        const QString texto = r.paginas().TextoPlano();
        // Reopening the table at a break must neither drop nor repeat a row.
        EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("Empregado \\d+\\b"))), c.linhas) << c.corpo;
        // Only the templates with a head are checked for it: one per page, so two for 20 rows and
        // one for 17.
        if (QString::fromUtf8(c.corpo).contains(QStringLiteral("CABECA")))
            EXPECT_EQ(texto.count(QStringLiteral("CABECA")), c.paginas) << c.corpo;
    }
}

TEST(PaginacaoRelatorio, ModeloInexistenteDizOCaminhoEDeixaSemModelo)
{
    rk::Report r;
    // Loads a valid template first, so that the failed load has an earlier layout to discard.
    r.loadFromText(QStringLiteral("<p>x</p>"), QStringLiteral("A.fr3"), {});
    const QString caminho = PastaTeste() + QStringLiteral("Reports/NaoExiste.fr3");
    try {
        r.loadFromFile(caminho);
        // FAIL records the failure and returns from the test; it throws nothing that the catch
        // below could take for the expected error.
        FAIL() << "carregou um arquivo inexistente";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Modelo de relatório não encontrado: ") + caminho);
    }
    // The previous document's layout is not kept in its place.
    EXPECT_FALSE(r.loaded());
    // Preparing with no template must raise an error, not print an empty document or the earlier
    // one.
    EXPECT_THROW(r.prepare(), Exception);
}

// One report object is loaded twice from the same file, as when a document is issued again:
// nothing set for the first printing may reach the second.
TEST(PaginacaoRelatorio, CarregarRestauraOsPadroes)
{
    const QString arquivo = PastaTeste() + QStringLiteral("Padroes.fr3");
    GravaArquivo(arquivo, "<!--rk\nvar: CTPS = 'Não informado'\nplain: Ano = 2024\n-->\n<p>{{CTPS}} {{Ano}}</p>\n");
    rk::Report r;
    r.loadFromFile(arquivo);
    // Read back through variable(), a var default keeps its apostrophes, while the plain Ano
    // further down is the bare 2024.
    EXPECT_EQ(r.variable(QStringLiteral("CTPS")), QStringLiteral("'Não informado'"));
    r.setText(QStringLiteral("CTPS"), QStringLiteral("123 Série 4"));
    // Not declared in the template: setting it creates the variable, which the reload has to
    // remove.
    r.setText(QStringLiteral("Outra"), QStringLiteral("x"));
    r.setPlain(QStringLiteral("Ano"), QStringLiteral("2025"));
    r.prepare();
    EXPECT_EQ(r.paginas().Corpo().toPlainText().trimmed(), QStringLiteral("123 Série 4 2025"));
    r.loadFromFile(arquivo);
    // The pages made from the old values are dropped along with them, so prepare() must run again
    // before anything is read.
    EXPECT_FALSE(r.prepared());
    EXPECT_EQ(r.variable(QStringLiteral("CTPS")), QStringLiteral("'Não informado'"));
    EXPECT_EQ(r.variable(QStringLiteral("Ano")), QStringLiteral("2024"));
    // Asked through temVariavel because variable() returns an empty string for an unknown name,
    // which would not tell a removed variable from a blank one.
    EXPECT_FALSE(r.temVariavel(QStringLiteral("Outra")));
    r.prepare();
    EXPECT_EQ(r.paginas().Corpo().toPlainText().trimmed(), QStringLiteral("Não informado 2024"));
}

TEST(PaginacaoRelatorio, ModeloMalFormadoDizOndeEstaOErro)
{
    struct Caso {
        const char* texto;
        // Only a part of the message is compared, so its wording around that part may change.
        const char* trecho;
    } casos[] = {
        {"<p>{{#frxDBLinhas}}x</p>", "linha 1: \"{{#frxDBLinhas}}\" sem fechamento"},
        {"<p>\n{{/frxDBLinhas}}</p>", "linha 2: \"{{/frxDBLinhas}}\" sem abertura"},
        {"<p>{{Nome|centavos}}</p>", "filtro desconhecido \"centavos\""},
        {"<!--rk\npage: A9\n-->\n", "linha 2: página desconhecida \"a9\""},
        {"<!--rk\nvar: Nome = sem aspas\n-->\n", "deve vir entre aspas simples"},
        {"<p>{{> _naoexiste}}</p>", "Modelo de relatório não encontrado: "},
        {"<p>{{#if X}}a{{else}}b{{else}}c{{/if}}</p>", "\"{{else}}\" fora de um \"{{#if}}\""},
    };
    for (const Caso& c : casos) {
        rk::Report r;
        try {
            r.loadFromText(QString::fromUtf8(c.texto), QStringLiteral("Ruim.fr3"), PastaTeste());
            // ADD_FAILURE does not leave the test, so the remaining templates are still tried.
            ADD_FAILURE() << "aceitou " << c.texto;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.trecho))) << qPrintable(e.Message());
        }
    }
}

TEST(PaginacaoRelatorio, EstiloDoModeloParcialValeParaAPagina)
{
    // A partial shared by several documents brings its look with it: its rules join
    // the document's, and nothing of them is printed.
    GravaArquivo(PastaTeste() + QStringLiteral("_estilo_teste.fr3"),
                 QByteArray("<style>\n.titulo { font-weight: bold; }\n</style>\n<p class=\"titulo\">{{Nome}}</p>\n"));
    // Parsed without a report because the gathered style rules can be read on the template itself:
    // the document's .doc and the partial's .titulo must both be there.
    const rk::Template t = rk::Template::DeTexto(
        QStringLiteral("<!--rk\nvar: Nome = 'Ana'\n-->\n<style>\n.doc { color: #000000; }\n</style>\n"
                       "{{> _estilo_teste}}\n"),
        QStringLiteral("Doc.fr3"), PastaTeste());
    EXPECT_TRUE(t.estilo.contains(QStringLiteral(".doc {")));
    EXPECT_TRUE(t.estilo.contains(QStringLiteral(".titulo { font-weight: bold; }")));
    rk::Report r;
    // Here the style comes only from the partial. The body must read just Ana, so neither the
    // rules nor their tags slip into the text.
    r.loadFromText(QStringLiteral("<!--rk\nvar: Nome = 'Ana'\n-->\n{{> _estilo_teste}}\n"), QStringLiteral("Doc.fr3"),
                   PastaTeste());
    r.prepare();
    EXPECT_EQ(r.paginas().Corpo().toPlainText().trimmed(), QStringLiteral("Ana"));

    // A fault after a style block is still reported on its own line.
    try {
        r.loadFromText(QStringLiteral("<style>\n.a { }\n</style>\n<p>{{Nome|centavos}}</p>"), QStringLiteral("Ruim.fr3"),
                       PastaTeste());
        ADD_FAILURE() << "aceitou";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("linha 4"))) << qPrintable(e.Message());
    }
}

// A wide table whose columns only just fit the page: Qt lays such a table out a
// second time breaking words anywhere when its widths overflow by a rounding hair,
// and a column's total then lost its last digit to a line of its own ("629,2" and
// "3"). The vacation block of the annual statement, as it was, with large totals.
TEST(PaginacaoRelatorio, TabelaLargaNaoPartePalavras)
{
    // Fourteen amounts, one for each column after the month, parted by single blanks: the string
    // is split there to build the cells and compared as it stands with the printed row.
    const QString numeros = QStringLiteral("119.999,88 119.999,88 119.999,88 39.999,96 119.999,88 519.999,48 "
                                           "119.999,88 119.999,88 0,00 359.999,64 159.999,84 99.999,90 9.999,99 "
                                           "89.999,91");
    QString linhaTotais = QStringLiteral("<tr><td align=\"right\"><b>TOTAIS</b></td>");
    QString linhaMes = QStringLiteral("<tr><td>Dezembro</td>");
    for (const QString& n : numeros.split(u' ')) {
        // Bold and longer than the month rows' 9.999,99, so the totals are what fill the columns
        // to the limit.
        linhaTotais += QStringLiteral("<td class=\"v\"><b>%1</b></td>").arg(n);
        linhaMes += QStringLiteral("<td class=\"v\">9.999,99</td>");
    }
    linhaTotais += QStringLiteral("</tr>");
    linhaMes += QStringLiteral("</tr>");
    // Margins, font and column widths together make the fit tight: 297 - 16 leaves 281 mm, and
    // after the 9% of the first column about 18 mm on average for each of the other fourteen. With
    // more room or a smaller font the test would pass without trying anything.
    const QString modelo =
        QStringLiteral("<!--rk\npage: A4 landscape\nmargins: 8 8 8 8\nfont: DejaVu Sans 6.5\n-->\n"
                       "<style>\ntable.caixa { border-collapse: collapse; border-color: #000000; border-style: solid; }\n"
                       "table.caixa td { border-color: #000000; border-style: solid; }\n"
                       "table.caixa th { border-color: #000000; border-style: solid; background-color: #e6e6e6; "
                       "font-size: 7pt; }\ntd.v { text-align: right; }\n</style>\n"
                       "<table class=\"caixa\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"1\">\n"
                       "<thead><tr><th width=\"9%\">MÊS</th><th>Salário Férias</th><th>1/3 Férias</th><th>Abono "
                       "Pecuniário</th><th>Reposição INSS</th><th>Outros Créditos</th><th>Total Créditos</th>"
                       "<th>INSS</th><th>IRRF</th><th>Outros Débitos</th><th>Total Débitos</th><th>Líquido</th>"
                       "<th>Rescisão Créditos</th><th>Rescisão Débitos</th><th>Rescisão Líquido</th></tr></thead>\n") +
        linhaMes.repeated(12) + linhaTotais + QStringLiteral("\n</table>\n");
    rk::Report r;
    r.loadFromText(modelo, PastaTeste() + QStringLiteral("Larga.fr3"), PastaTeste());
    r.prepare();
    const QString pdf = PastaTeste() + QStringLiteral("Larga.pdf");
    rk::EscrevePdf(r.paginas(), pdf, {QStringLiteral("Larga"), QStringLiteral("Larivesco")});
    // The filter minds case, so the heads with Total do not match and only the totals row is left.
    const QStringList totais = TextoPdf(pdf).split(u'\n').filter(QStringLiteral("TOTAIS"));
    // Stops here when the row is missing or doubled, since its text is read by index next.
    ASSERT_EQ(totais.size(), 1);
    // simplified() turns the gaps between columns into single blanks. An amount broken in its cell
    // would leave its last digit on another line, and this one would no longer match.
    EXPECT_EQ(totais[0].simplified(), QStringLiteral("TOTAIS ") + numeros);
}

// A paragraph that runs over page breaks prints each of its lines once, on its
// own page: the layout drew the last line of a page again, clipped, on the next,
// and a search of the PDF found it twice. Justified text with line breaks and
// wrapped lines alike, the break falling on either.
TEST(PaginacaoRelatorio, ParagrafoEntrePaginasCadaLinhaUmaVez)
{
    // true ends each clause with a line break, false lets the text run on and wrap, so page breaks
    // fall on both kinds of line.
    for (const bool quebras : {true, false}) {
        SCOPED_TRACE(quebras);
        QString texto;
        for (int i = 1; i <= 150; ++i) {
            // Padded to three digits, as in 007, so that no clause number is the beginning of
            // another.
            texto += QStringLiteral("Cláusula %1 de texto corrido, que o contrato justifica na página inteira.")
                         .arg(i, 3, 10, QChar(u'0'));
            texto += quebras ? QStringLiteral("<br>") : QStringLiteral(" ");
        }
        rk::Report r;
        r.loadFromText(QStringLiteral("<!--rk\npage: A4 portrait\nmargins: 20 20 20 20\nfont: DejaVu Sans 10\n-->\n"
                                      "<p align=\"justify\" style=\"line-height: 150%;\">") +
                           texto + QStringLiteral("</p>"),
                       PastaTeste() + QStringLiteral("Texto.fr3"), PastaTeste());
        r.prepare();
        // With three pages at least one has a break both before and after it.
        ASSERT_GE(r.pageCount(), 3);
        const QString pdf = PastaTeste() + QStringLiteral("Texto.pdf");
        rk::EscrevePdf(r.paginas(), pdf, {QStringLiteral("Texto"), QStringLiteral("Larivesco")});
        const QString tudo = TextoPdf(pdf);
        // The PDF's text may break between the word and its number, hence the loose blank. The
        // loop below then looks for each number by itself, because one clause lost and another
        // doubled would still total 150.
        EXPECT_EQ(tudo.count(QRegularExpression(QStringLiteral("Cláusula\\s+\\d{3}"))), 150);
        for (int i = 1; i <= 150; ++i)
            EXPECT_EQ(tudo.count(QRegularExpression(QStringLiteral("Cláusula\\s+%1\\b").arg(i, 3, 10, QChar(u'0')))),
                      1)
                << i;
        // Every page holds its own lines only: the words of the whole text once.
        EXPECT_EQ(tudo.count(QStringLiteral("inteira")), 150);
    }
}
