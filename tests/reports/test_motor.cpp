/*
 * Runs report templates through the engine and compares what comes out: the stored variables, the
 * body's text, or the written HTML. A template is loaded as text whose leading rk block declares
 * datasets and variables, then tables are bound and values set, and prepare() expands the tags
 * into the pages that are read. The tables of cases go through one helper that repeats this
 * sequence with a fresh report and fresh rows each time.
 */
#include "reports/motor/formatacao.h"
#include "reports/motor/relatorio.h"
#include "reports/saida/escrita.h"
#include "core/dados/dataset.h"
#include "core/base/datahora.h"
#include "platform/excecao.h"
#include "poppler.h"
#include "testutil.h"
#include <QBuffer>
#include <QImage>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Lines of a payroll: employee, amount, CPF, date.
struct Linha {
    const char* nome;
    double valor;
};

// Owns the in-memory table behind frxDBLinhas. The report is handed the address of ds, so an
// instance has to live until the report has been prepared.
class Linhas {
public:
    explicit Linhas(std::initializer_list<Linha> linhas)
    {
        ds.AddField(QStringLiteral("NOME"), ftString, 60);
        ds.AddField(QStringLiteral("VALOR"), ftFloat);
        ds.AddField(QStringLiteral("CPF"), ftString, 14);
        ds.AddField(QStringLiteral("DATA"), ftDate);
        ds.CreateDataSet();
        // CPF and date are the same in each row, so the filter cases can rely on them: 12345678909
        // prints as 123.456.789-09 and the date as 05/03/2024.
        for (const Linha& l : linhas)
            ds.AppendRecord({QString::fromUtf8(l.nome), l.valor, QStringLiteral("12345678909"), EncodeDate(2024, 3, 5)});
    }
    TADMemTable ds;
};

// A var default is written between apostrophes, a plain one is bare. Valor keeps its default in
// the tag cases, where the text 1234,5 is read as a number and printed as 1.234,50.
const char* const Cabecalho =
    "<!--rk\n"
    "dataset: frxDBLinhas\n"
    "var: Nome\n"
    "var: CPF_Empregador\n"
    "var: Valor = '1234,5'\n"
    "plain: Texto\n"
    "-->\n";

// The body's text after preparing a template over the rows.
QString Expande(const QString& corpo, std::initializer_list<Linha> linhas,
                const std::function<void(rk::Report&)>& define = {})
{
    // Declared before the report so that it is destroyed after it.
    Linhas l(linhas);
    rk::Report r;
    r.loadFromText(QString::fromUtf8(Cabecalho) + corpo, QStringLiteral("Teste.fr3"), PastaTeste());
    r.bindDataset(QStringLiteral("frxDBLinhas"), &l.ds);
    // Values are set between loading and preparing: loading puts the variables back to the
    // header's defaults, and prepare() prints what they hold at that moment.
    if (define) define(r);
    r.prepare();
    // Outer blanks are cut here, so a case about padding wraps its value in brackets or puts text
    // before it, and a template ending in a blank expects none.
    return r.paginas().Corpo().toPlainText().trimmed();
}

} // namespace

// The width is a minimum, filled with blanks on the left. A double holds 1.005 as slightly less
// (1.00499...), and 2.675 likewise, so rounding the raw binary value would give 1,00 and 2,67
// instead of the expected 1,01 and 2,68.
TEST(MotorRelatorio, FormatoDezDoisN)
{
    struct Caso {
        double valor;
        int largura;
        const char* esperado;
    } casos[] = {
        {1234.5, 10, "  1.234,50"},
        {1234567.89, 10, "1.234.567,89"},   // wider than ten: not cut
        {0, 10, "      0,00"},
        {-1234.5, 10, " -1.234,50"},
        {1.005, 10, "      1,01"},          // half up on the noise-free value
        {2.675, 10, "      2,68"},
        {460, 10, "    460,00"},
    };
    for (const Caso& c : casos) EXPECT_EQ(rk::FormataN(c.valor, c.largura), QString::fromUtf8(c.esperado)) << c.valor;
}

TEST(MotorRelatorio, TextoComAspasDobradasEImpressoComoE)
{
    Linhas l({});
    rk::Report r;
    // The folder is left empty because this template names no picture or partial.
    r.loadFromText(QString::fromUtf8(Cabecalho) + QStringLiteral("<p>{{Nome}}|{{Texto}}</p>"), QStringLiteral("T.fr3"), {});
    r.setText(QStringLiteral("Nome"), QStringLiteral("O'Brien"));
    r.setPlain(QStringLiteral("Texto"), QStringLiteral("'x'"));
    // setText stores the value quoted with inner apostrophes doubled, and printing undoes both.
    // setPlain stores it as given, so the apostrophes of 'x' are part of the value and reach the
    // page.
    EXPECT_EQ(r.variable(QStringLiteral("Nome")), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(r.variable(QStringLiteral("nome")), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(r.variable(QStringLiteral("Texto")), QStringLiteral("'x'"));
    // An unknown name reads as an empty string and does not throw.
    EXPECT_EQ(r.variable(QStringLiteral("Desconhecida")), QString());
    r.prepare();
    EXPECT_EQ(r.paginas().Corpo().toPlainText(), QStringLiteral("O'Brien|'x'"));
}

TEST(MotorRelatorio, Tags)
{
    struct Caso {
        const char* corpo;
        std::initializer_list<Linha> linhas;
        const char* esperado;
    };
    // Named because an initializer_list only points at its elements: copies placed in the cases
    // stay valid while these two lists live.
    const std::initializer_list<Linha> tres = {{"Ana", 10}, {"Bia", 20}, {"Caio", 5}};
    // The two rows of A stand together, giving one group of 10 + 20 = 30,00 (2) and one of 5,00
    // (1), with 35,00 for the dataset.
    const std::initializer_list<Linha> grupo = {{"A", 10}, {"A", 20}, {"B", 5}};
    // A field outside its band reads the first row, or prints nothing when there are no rows. A
    // sum without a dataset name covers the current group, one with the name covers the whole
    // dataset. A numeric zero counts as false in a condition.
    const Caso casos[] = {
        // Values: escaped, line breaks, blanks kept; names ignore case.
        {"<p>{{Nome}}</p>", {}, "<b>&amp; \"x\""},
        {"<p>{{Texto}}</p>", {}, "a\nb"},
        {"<p>[{{Valor|n10}}]</p>", {}, "[  1.234,50]"},
        {"<p>{{cpf_empregador}}</p>", {}, "Maria"},
        // Bands over 0, 1 and 3 rows; the empty section; a field outside its band.
        {"<p>{{#frxDBLinhas}}[{{frxDBLinhas.NOME}}]{{/frxDBLinhas}}</p>", {}, ""},
        {"<p>{{#frxDBLinhas}}[{{frxDBLinhas.NOME}}]{{/frxDBLinhas}}</p>", {{"Ana", 1}}, "[Ana]"},
        {"<p>{{#frxDBLinhas}}[{{_row}} {{frxDBLinhas.NOME}}]{{/frxDBLinhas}}</p>", tres, "[1 Ana][2 Bia][3 Caio]"},
        {"<p>{{^frxDBLinhas}}sem linhas{{/frxDBLinhas}}</p>", {}, "sem linhas"},
        {"<p>{{^frxDBLinhas}}sem linhas{{/frxDBLinhas}}.</p>", tres, "."},
        {"<p>{{frxDBLinhas.NOME}}</p>", tres, "Ana"},
        {"<p>{{frxdblinhas.nome}}</p>", {}, ""},
        // Groups with their sums and counts, and the total of the dataset.
        {"<p>{{#group frxDBLinhas NOME}}{{frxDBLinhas.NOME}}: {{sum VALOR}} ({{count}});{{/group}} "
         "total {{sum frxDBLinhas.VALOR}}</p>",
         grupo, "A: 30,00 (2);B: 5,00 (1); total 35,00"},
        {"<p>{{#group frxDBLinhas NOME}}{{#frxDBLinhas}}{{frxDBLinhas.VALOR|n}} {{/frxDBLinhas}}| {{/group}}</p>",
         grupo, "10,00 20,00 | 5,00 |"},
        // Filters.
        {"<p>{{frxDBLinhas.CPF|cpf}}</p>", {{"Ana", 1}}, "123.456.789-09"},
        {"<p>{{frxDBLinhas.VALOR|n}}|{{frxDBLinhas.VALOR|n10}}</p>", {{"Ana", 1234.5}}, "1.234,50|  1.234,50"},
        {"<p>{{frxDBLinhas.VALOR|n}}</p>", {{"Ana", 1234567.89}}, "1.234.567,89"},
        {"<p>{{frxDBLinhas.VALOR|money}}</p>", {{"Ana", 1234.5}}, "R$ 1.234,50"},
        {"<p>{{frxDBLinhas.DATA|d}} {{frxDBLinhas.NOME|upper}}</p>", {{"José", 1}}, "05/03/2024 JOSÉ"},
        {"<p>{{Valor|n}}</p>", {}, "1.234,50"},
        {"<p>{{Nome|raw}}</p>", {}, "& \"x\""},
        // Conditions.
        {"<p>{{#if Nome}}sim{{else}}não{{/if}}</p>", {}, "sim"},
        {"<p>{{#if Texto=A}}é A{{else}}outro{{/if}}</p>", {}, "outro"},
        {"<p>{{#frxDBLinhas}}{{#if frxDBLinhas.VALOR}}+{{else}}0{{/if}}{{/frxDBLinhas}}</p>", {{"A", 1}, {"B", 0}}, "+0"},
        {"<p>{{#frxDBLinhas}}{{#if frxDBLinhas.NOME='Bia'}}*{{/if}}{{/frxDBLinhas}}</p>", tres, "*"},
    };
    for (const Caso& c : casos) {
        const QString texto = Expande(QString::fromUtf8(c.corpo), c.linhas, [](rk::Report& r) {
            // Looks like markup on purpose: escaped, it prints exactly as typed, while with raw
            // the tag turns into formatting and the entity into a single ampersand.
            r.setText(QStringLiteral("Nome"), QStringLiteral("<b>&amp; \"x\""));
            // The CR LF pair must come out as one line break, not two.
            r.setPlain(QStringLiteral("Texto"), QStringLiteral("a\r\nb"));
            r.setText(QStringLiteral("CPF_Empregador"), QStringLiteral("Maria"));
        });
        EXPECT_EQ(texto, QString::fromUtf8(c.esperado)) << c.corpo;
    }
}

TEST(MotorRelatorio, HtmlExportadoTemAPaginaExpandidaEAsFigurasDentro)
{
    // A picture of the template's folder and one from a picture field.
    QImage img(8, 4, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(PastaTeste() + QStringLiteral("logo.png")));
    QByteArray png;
    {
        // The inner block ends the buffer's life before the bytes are stored in the table.
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
    }
    TADMemTable logo;
    logo.AddField(QStringLiteral("Logo"), ftBlob);
    logo.CreateDataSet();
    logo.AppendRecord({png});

    rk::Report r;
    // A4 landscape is 297 mm wide; less 10 mm on each side it gives the 277.0mm expected at the
    // end. The two pictures take different routes: one by file name from the template's folder,
    // the other from a blob field through the img filter.
    r.loadFromText(QStringLiteral("<!--rk\npage: A4 landscape\nmargins: 10\ndataset: frxDBLogo\nvar: Nome\n-->\n"
                                  "<rk-header><p>CABECALHO {{_page}}/{{_pages}}</p></rk-header>"
                                  "<p><img src=\"logo.png\"> <img src=\"{{frxDBLogo.Logo|img}}\" width=\"40\"> MARCADOR {{Nome}}</p>"),
                   PastaTeste() + QStringLiteral("Figuras.fr3"), PastaTeste());
    r.bindDataset(QStringLiteral("frxDBLogo"), &logo);
    r.setText(QStringLiteral("Nome"), QStringLiteral("Ação & <Cia>"));
    r.prepare();
    const QString arquivo = PastaTeste() + QStringLiteral("Figuras.html");
    rk::EscreveHtml(r.paginas(), arquivo, {QStringLiteral("Figuras"), QStringLiteral("Larivesco")});
    const QString html = QString::fromUtf8(LeArquivo(arquivo));
    EXPECT_TRUE(html.contains(QStringLiteral("MARCADOR Ação &amp; &lt;Cia&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("CABECALHO 1/1")));
    // Both pictures must be embedded as data, so the HTML stands without the folder; the next two
    // checks make sure no reference to the file or to an rk-img: address is left behind.
    EXPECT_EQ(html.count(QStringLiteral("src=\"data:image/png;base64,")), 2);
    EXPECT_FALSE(html.contains(QStringLiteral("logo.png")));
    EXPECT_FALSE(html.contains(QStringLiteral("rk-img:")));
    // Fixed width: A4 landscape less the margins.
    EXPECT_TRUE(html.contains(QStringLiteral("width: 277.0mm")));
}
