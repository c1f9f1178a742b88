/*
 * Runs the report module's three output operations on a small one-page document and checks what
 * comes out of them: the returned text, the files in the Work folder, and the calls to preview,
 * print, save dialogs and opening. Two recorders take those calls: the seam inside Modulo gets
 * previews and print jobs, while the shared SeamTeste() gets save dialogs, messages and opened
 * documents. Answers for the dialogs have to be queued in SeamTeste() before the operation that
 * asks for them. Exported files are then read back as PDF, zip, RTF or HTML to look for the marker
 * text.
 */
#include "reports/uxreports.h"
#include "reports/saida/seamrelatorio.h"
#include "core/base/global.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"
#include "poppler.h"
#include "testutil.h"
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// A one-page document with a marker, a table and a picture, as the report
// methods leave the module before calling an output operation.
class Modulo {
public:
    Modulo()
    {
        // PastaWork is a global, so it has to be set before Arquivo() or Escritos() is used, as
        // both read it.
        PastaWork = PastaTeste() + QStringLiteral("Work/");
        QDir().mkpath(PastaWork);
        QImage img(6, 6, QImage::Format_RGB32);
        img.fill(Qt::blue);
        // The template names the picture by a relative path; the folder passed last to
        // loadFromText is the one it is saved in, so it must exist before an export needs it.
        img.save(PastaTeste() + QStringLiteral("selo.png"));
        // In the body the marker stands only as {{Marca}}, so finding it in a document's text
        // shows that the variable was evaluated, not that the template was copied.
        m.frxReport.loadFromText(
            QStringLiteral("<!--rk\nvar: Marca = 'MARCADOR-D2'\n-->\n"
                           "<rk-header><p>Cabeçalho</p></rk-header>"
                           "<p><img src=\"selo.png\"> {{Marca}}</p>"
                           "<table border=\"1\"><tr><th>Rubrica</th><th>Valor</th></tr>"
                           "<tr><td>Salário</td><td>1.234,50</td></tr></table>"
                           "<rk-footer><p>Página {{_page}} de {{_pages}}</p></rk-footer>"),
            PastaTeste() + QStringLiteral("Documento.fr3"), PastaTeste());
        rk::DefineSeamRelatorio(&seam);
    }
    // The registered pointer is to a member. This body runs before members are destroyed, so the
    // pointer is withdrawn while the seam still exists.
    ~Modulo() { rk::DefineSeamRelatorio(nullptr); }

    // Gives a path without extension; the operations add the one of the format they write.
    QString Arquivo(const QString& nome = QStringLiteral("X")) const { return PastaWork + nome; }
    // Picks the opened documents out of SeamTeste(), whose list also holds dialogs and messages.
    // Previews and prints are not here but in the seam member.
    QStringList Abertos() const
    {
        QStringList r;
        for (const auto& c : SeamTeste().chamadas)
            if (c.tipo == QLatin1String("documento")) r << c.texto;
        return r;
    }
    // Sorted by name, so expected lists must be in that order too. Hidden files are included, so a
    // leftover under a dot name would also be seen.
    QStringList Escritos() const
    {
        return QDir(PastaWork).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    TfxReports m;
    rk::SeamRelatorioGravada seam;
};

// Reads one member of a zip archive. An archive that does not open gives an empty array and a
// missing member gives "(ausente)", so a caller can tell the two apart.
QByteArray LeZip(const QString& arquivo, const char* membro)
{
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    if (!z) return {};
    QByteArray r;
    zip_stat_t st;
    if (zip_stat(z, membro, 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, membro, 0);
        // The size in the archive's entry is the uncompressed one, so the buffer holds the whole
        // member and one read is enough.
        r.resize(qsizetype(st.size));
        if (f) {
            zip_fread(f, r.data(), st.size);
            zip_fclose(f);
        }
    } else {
        r = "(ausente)";
    }
    zip_close(z);
    return r;
}

} // namespace

TEST(SaidaRelatorios, Operacoes)
{
    struct Caso {
        const char* descricao;
        std::function<QString(TfxReports&, const QString& x)> operacao;
        const char* resultado;      // "@" stands for the path without extension
        // Names inside the Work folder, in the name order that Escritos() returns.
        QStringList escritos;
        int visualizacoes, impressoes;
        // When true, exactly one document must be opened, and it must be the returned path.
        bool abre;
    };
    // The flags of PrintPreview are, in order, PDF, HTML, XLS, RTF, preview, print and dialog;
    // then come the path, the copies and whether the preview offers quick export. PrintPreview2
    // takes the format word, the dialog flag, the path and the copies. An unknown word such as
    // docx gives an empty result and does nothing, FRX comes back in the case it was given, and
    // PrintPreview3 returns a PDF path for a preview although no file is written.
    const Caso casos[] = {
        // Printing wins over every other flag.
        {"Imprimir com PDF", [](TfxReports& m, const QString& x) { return m.PrintPreview(true, false, false, false, false, true, false, x, 1, false); },
         "", {}, 0, 1, false},
        {"PDF e RTF sem visualizar", [](TfxReports& m, const QString& x) { return m.PrintPreview(true, false, false, true, false, false, false, x, 1, false); },
         "@.pdf;@.rtf", {"X.pdf", "X.rtf"}, 0, 0, false},
        {"nada pedido", [](TfxReports& m, const QString& x) { return m.PrintPreview(false, false, false, false, false, false, false, x, 1, false); },
         "", {}, 0, 0, false},
        {"visualizar e HTML", [](TfxReports& m, const QString& x) { return m.PrintPreview(false, true, false, false, true, false, false, x, 1, false); },
         "@.html", {"X.html"}, 1, 0, false},
        // The format word, in any case.
        {"PDF em maiúsculas", [](TfxReports& m, const QString& x) { return m.PrintPreview2(QStringLiteral("PDF"), false, x, 0); },
         "@.pdf", {"X.pdf"}, 0, 0, true},
        {"FRX em maiúsculas", [](TfxReports& m, const QString& x) { return m.PrintPreview2(QStringLiteral("FRX"), false, x, 0); },
         "FRX", {}, 1, 0, false},
        {"docx", [](TfxReports& m, const QString& x) { return m.PrintPreview2(QStringLiteral("docx"), false, x, 0); },
         "", {}, 0, 0, false},
        {"xls", [](TfxReports& m, const QString& x) { return m.PrintPreview2(QStringLiteral("xls"), false, x, 0); },
         "@.xls", {"X.xls"}, 0, 0, true},
        {"prn", [](TfxReports& m, const QString& x) { return m.PrintPreview2(QStringLiteral("prn"), false, x, 2); },
         "", {}, 0, 1, false},
        // The termination preview's operation.
        {"visão prévia", [](TfxReports& m, const QString& x) { return m.PrintPreview3(true, false, false, x, 1); },
         "@.pdf", {}, 1, 0, false},
        {"visão prévia impressa", [](TfxReports& m, const QString& x) { return m.PrintPreview3(false, true, false, x, 1); },
         "", {}, 0, 1, false},
        {"visão prévia sem pedido", [](TfxReports& m, const QString& x) { return m.PrintPreview3(false, false, false, x, 1); },
         "", {}, 0, 0, false},
    };
    for (const Caso& c : casos) {
        // This recorder outlives the case, unlike md.seam, which is new with each Modulo; without
        // clearing it, Abertos() would still count the documents of earlier rows.
        SeamTeste().chamadas.clear();
        Modulo md;
        const QString x = md.Arquivo();
        const QString r = c.operacao(md.m, x);
        // With x as Work/X, "@.pdf;@.rtf" becomes "Work/X.pdf;Work/X.rtf", the paths joined by a
        // semicolon without spaces.
        EXPECT_EQ(r, QString::fromUtf8(c.resultado).replace(u'@', x)) << c.descricao;
        EXPECT_EQ(md.Escritos(), c.escritos) << c.descricao;
        EXPECT_EQ(md.seam.Contagem(QStringLiteral("visualiza")), c.visualizacoes) << c.descricao;
        EXPECT_EQ(md.seam.Contagem(QStringLiteral("imprime")), c.impressoes) << c.descricao;
        EXPECT_EQ(md.Abertos(), c.abre ? QStringList{r} : QStringList()) << c.descricao;
        for (const auto& v : md.seam.chamadas) EXPECT_TRUE(v.texto.contains(QStringLiteral("MARCADOR-D2"))) << c.descricao;
        for (const QString& e : c.escritos)
            if (e.endsWith(QLatin1String(".pdf"))) EXPECT_TRUE(PdfLegivelCom(PastaWork + e, QStringLiteral("MARCADOR-D2"))) << c.descricao;
        // Without this the next row would find the files of this one in Escritos(). The next
        // Modulo creates the folder again.
        QDir(PastaWork).removeRecursively();
    }
}

TEST(SaidaRelatorios, BotoesCopiasEDialogoDeImpressao)
{
    Modulo md;
    md.m.PrintPreview(false, false, false, false, true, false, false, md.Arquivo(), 1, false);
    md.m.PrintPreview(false, false, false, false, true, false, false, md.Arquivo(), 1, true);
    md.m.PrintPreview2(QStringLiteral("frx"), false, md.Arquivo(), 0);
    md.m.PrintPreview3(true, false, false, md.Arquivo(), 1);
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(md.seam.chamadas.size(), 4u);
    EXPECT_EQ(md.seam.chamadas[0].botoes, rk::pbPrint | rk::pbZoom | rk::pbPageSetup | rk::pbNavigator);
    // Call 0 passed false as its last argument. Calls 1 to 3 cover the three operations:
    // PrintPreview with true there, then PrintPreview2 and PrintPreview3, which have quick export
    // without being asked.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(md.seam.chamadas[size_t(i)].botoes, rk::BotoesPadrao | rk::pbExportQuick) << i;

    md.seam.chamadas.clear();
    md.m.PrintPreview(false, false, false, false, false, true, true, md.Arquivo(), 0, false);
    md.m.PrintPreview2(QStringLiteral("prn"), false, md.Arquivo(), 3);
    ASSERT_EQ(md.seam.chamadas.size(), 2u);
    // Zero copies were asked for and one is printed; the request for 3 below stays 3.
    EXPECT_EQ(md.seam.chamadas[0].copias, 1);
    EXPECT_TRUE(md.seam.chamadas[0].dialogar);
    EXPECT_EQ(md.seam.chamadas[1].copias, 3);
    EXPECT_FALSE(md.seam.chamadas[1].dialogar);
}

TEST(SaidaRelatorios, DialogoDeSalvarDecideONomeEOCanceladoFicaDeFora)
{
    Modulo md;
    // Outside the Work folder, so Escritos() can stay empty even though this file is written.
    const QString escolhido = PastaTeste() + QStringLiteral("Outra/escolhido.html");
    // PDF cancelled, HTML saved elsewhere; nothing is opened after a dialog.
    SeamTeste().caminhos = {QString(), escolhido};
    // The queued answers are used in the order of the formats: the empty one cancels PDF, the
    // second goes to HTML. The result lists just the file that was saved.
    const QString r = md.m.PrintPreview(true, true, false, false, false, false, true, md.Arquivo(), 1, false);
    EXPECT_EQ(r, escolhido);
    EXPECT_TRUE(QFileInfo::exists(escolhido));
    EXPECT_TRUE(md.Escritos().isEmpty());
    QStringList propostos;
    for (const auto& c : SeamTeste().chamadas)
        if (c.tipo == QLatin1String("salvar")) propostos << c.texto;
    // Both dialogs were shown, so cancelling the first format does not stop the next. Each
    // proposes the given path with its own extension.
    EXPECT_EQ(propostos, (QStringList{PastaWork + QStringLiteral("X.pdf"), PastaWork + QStringLiteral("X.html")}));

    // A name chosen without extension gets the format's.
    const QString semExtensao = PastaTeste() + QStringLiteral("Outra/escolhido");
    SeamTeste().caminhos = {semExtensao};
    EXPECT_EQ(md.m.PrintPreview2(QStringLiteral("pdf"), true, md.Arquivo(), 0), semExtensao + QStringLiteral(".pdf"));
    EXPECT_TRUE(PdfLegivelCom(semExtensao + QStringLiteral(".pdf"), QStringLiteral("MARCADOR-D2")));
    // Covers both calls above: PrintPreview2 opens its export when no dialog is asked for, but not
    // here.
    EXPECT_TRUE(md.Abertos().isEmpty());
}

// A save dialog the user cancels is not a document without data: the file name
// comes back, nothing is written and nothing opened.
TEST(SaidaRelatorios, DialogoDeSalvarCanceladoDevolveONome)
{
    Modulo md;
    for (const char* formato : {"pdf", "html", "xls", "rtf"}) {
        SCOPED_TRACE(formato);
        // One answer for one dialog, so it is set again for each format.
        SeamTeste().caminhos = {QString()};
        const QString r = md.m.PrintPreview2(QString::fromLatin1(formato), true, md.Arquivo(), 0);
        // Differs from PrintPreview, which leaves a cancelled format out of its result: here the
        // proposed name returns, for xls Work/X.xls, though no such file exists.
        EXPECT_EQ(r, md.Arquivo() + u'.' + QString::fromLatin1(formato));
    }
    EXPECT_EQ(SeamTeste().Contagem(QStringLiteral("salvar")), 4);
    EXPECT_TRUE(md.Escritos().isEmpty());
    EXPECT_TRUE(md.Abertos().isEmpty());
}

// The export opened for the user, on a machine with no PDF reader: written, and
// the user told that it was saved and where, then that nothing opens it.
TEST(SaidaRelatorios, AbrirSemLeitorDizQualArquivoEOnde)
{
    Modulo md;
    SeamTeste().resultadoShell = false;
    const QString r = md.m.PrintPreview2(QStringLiteral("pdf"), false, md.Arquivo(), 0);
    // The recorder is shared with other tests, so the setting goes back before the checks.
    SeamTeste().resultadoShell = true;
    EXPECT_EQ(r, md.Arquivo() + QStringLiteral(".pdf"));
    EXPECT_TRUE(PdfLegivelCom(r, QStringLiteral("MARCADOR-D2")));
    EXPECT_EQ(SeamTeste().Mensagens(), QStringList{"Documento gravado em:\n" + r +
                                                   "\nNenhum programa deste sistema abre arquivos deste tipo."});
    // The warning must also be the last call recorded, after the attempt to open the file.
    EXPECT_EQ(SeamTeste().chamadas.back().tipoDialogo, plat::TipoDialogo::Aviso);
}

TEST(SaidaRelatorios, AbrirDepoisDeExportarSoNaExportacaoSemDialogoQueOPede)
{
    Modulo md;
    const QString x = md.Arquivo();
    EXPECT_EQ(md.m.PrintPreview2(QStringLiteral("pdf"), false, x, 0), x + QStringLiteral(".pdf"));
    EXPECT_EQ(md.Abertos(), QStringList{x + QStringLiteral(".pdf")});
    EXPECT_TRUE(PdfLegivelCom(x + QStringLiteral(".pdf"), QStringLiteral("MARCADOR-D2")));
    // A run after it: its documents are written and listed, not opened.
    EXPECT_EQ(md.m.PrintPreview(true, true, false, false, false, false, false, x + QStringLiteral("2"), 1, false),
              x + QStringLiteral("2.pdf;") + x + QStringLiteral("2.html"));
    EXPECT_TRUE(PdfLegivelCom(x + QStringLiteral("2.pdf"), QStringLiteral("MARCADOR-D2")));
    // Still the one document of the first call: its request to open does not carry over to the
    // next export.
    EXPECT_EQ(md.Abertos(), QStringList{x + QStringLiteral(".pdf")});
    // Closing a preview switches the opening off on every filter.
    md.m.frxPDFExport.OpenAfterExport = md.m.frxHTMLExport.OpenAfterExport = true;
    md.m.frxXLSExport.OpenAfterExport = md.m.frxRTFExport.OpenAfterExport = true;
    // The flags were set by hand just above, so finding them false afterwards shows that the
    // preview's end cleared them.
    md.m.PrintPreview(false, false, false, false, true, false, false, x, 1, false);
    EXPECT_FALSE(md.m.frxPDFExport.OpenAfterExport || md.m.frxHTMLExport.OpenAfterExport
                 || md.m.frxXLSExport.OpenAfterExport || md.m.frxRTFExport.OpenAfterExport);
}

TEST(SaidaRelatorios, ExportacaoRapidaDaVisualizacao)
{
    Modulo md;
    const QString escolhido = PastaWork + QStringLiteral("rapido.pdf");
    SeamTeste().caminhos = {escolhido};
    // Makes the recorded preview ask for a quick export, as a user pressing its button would; the
    // save dialog then takes the path queued above.
    md.seam.exportaNaVisualizacao = {true};
    // The result stays the path built from the given name, X.pdf, even though the user saved the
    // copy as rapido.pdf.
    EXPECT_EQ(md.m.PrintPreview3(true, false, false, md.Arquivo(), 1), md.Arquivo() + QStringLiteral(".pdf"));
    ASSERT_EQ(SeamTeste().Contagem(QStringLiteral("salvar")), 1);
    // The dialog is the last call recorded, so neither a message nor an opening follows the quick
    // export.
    EXPECT_EQ(SeamTeste().chamadas.back().texto, PastaWork + QStringLiteral("X.pdf"));
    EXPECT_TRUE(PdfLegivelCom(escolhido, QStringLiteral("MARCADOR-D2")));
    EXPECT_TRUE(md.Abertos().isEmpty());
}

TEST(SaidaRelatorios, ArquivoEmBrancoNaoExporta)
{
    Modulo md;
    // A name made of spaces has to be refused just like an empty one.
    for (const QString& branco : {QString(), QStringLiteral("   ")}) {
        try {
            md.m.PrintPreview(true, false, false, false, false, false, false, branco, 1, false);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << "exportou sem nome";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erro ao exportar: arquivo não informado"));
        }
        EXPECT_THROW(md.m.PrintPreview2(QStringLiteral("rtf"), false, branco, 0), Exception);
    }
    // An empty name plus an extension would be a file called ".pdf" in the current directory,
    // where Escritos() does not look.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral(".pdf")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral(".rtf")));
    EXPECT_TRUE(md.Escritos().isEmpty());
}

// A document the disk cannot take (here the file may not grow past a few bytes,
// as on a full disk) names the file and why, and leaves nothing behind.
TEST(SaidaRelatorios, ArquivoQueNaoCabeNoDiscoDizPorqueENaoFica)
{
    Modulo md;
    for (const char* formato : {"pdf", "html", "rtf", "xls"}) {
        SCOPED_TRACE(formato);
        // Stays empty if the export does not throw, so the comparison below fails in that case as
        // well.
        QString erro;
        {
            // Declared in an inner block so that the limit ends before the checks and the next
            // format. It must stay below the size of the smallest of the four exports, or that one
            // would succeed.
            LimiteTamanhoArquivo limite(200);
            try {
                md.m.PrintPreview2(QString::fromLatin1(formato), false, md.Arquivo(), 0);
            } catch (const Exception& e) {
                erro = e.Message();
            }
        }
        EXPECT_EQ(erro, "Erro ao gravar o arquivo " + md.Arquivo() + "." + formato +
                            ": o arquivo excede o tamanho máximo permitido!");
        // Escritos() also lists hidden files, so a partial file under a dot name would count; the
        // names found are printed on failure.
        EXPECT_TRUE(md.Escritos().isEmpty()) << md.Escritos().join(", ").toStdString();
    }
}

TEST(SaidaRelatorios, ArquivosEscritos)
{
    // The PDF's Title and Creator are expected to carry this name, so it is set before the export.
    AppProductName = QStringLiteral("Larivesco 14");
    Modulo md;
    const QString x = md.Arquivo(QStringLiteral("Documento"));
    const QString r = md.m.PrintPreview(true, true, true, true, false, false, false, x, 1, false);
    // The four paths come joined by semicolons; a different count stops the test before files are
    // read.
    ASSERT_EQ(r.split(u';').size(), 4);

    const QString pdf = x + QStringLiteral(".pdf");
    EXPECT_EQ(PaginasPdf(pdf), 1);
    EXPECT_TRUE(TextoPdf(pdf).contains(QStringLiteral("MARCADOR-D2")));
    // The footer has two placeholders, the current page and the total, so this shows that the
    // total was known when the footer was drawn.
    EXPECT_TRUE(TextoPdf(pdf).contains(QStringLiteral("Página 1 de 1")));
    const QString info = SaidaPrograma(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Larivesco 14\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Larivesco 14\n")))) << qPrintable(info);
    EXPECT_FALSE(info.contains(QStringLiteral("FastReport")));

    const QString xls = x + QStringLiteral(".xls");
    EXPECT_NE(LeZip(xls, "xl/workbook.xml"), QByteArray("(ausente)"));
    // LeZip also gives an empty array for an archive that cannot be opened, which the check above
    // would let through.
    EXPECT_FALSE(LeZip(xls, "xl/workbook.xml").isEmpty());
    // Cell texts lie in the shared strings, numbers in the sheet itself. The template's "1.234,50"
    // must therefore appear in the sheet as 1234.5, with the thousands point dropped and the comma
    // turned into a decimal point.
    const QByteArray textos = LeZip(xls, "xl/sharedStrings.xml");
    EXPECT_TRUE(textos.contains("MARCADOR-D2")) << textos.constData();
    EXPECT_TRUE(textos.contains("Salário"));
    // An amount as printed goes into the sheet as a number.
    EXPECT_TRUE(LeZip(xls, "xl/worksheets/sheet1.xml").contains("<v>1234.5</v>"));
    EXPECT_NE(LeZip(xls, "xl/media/image1.png"), QByteArray("(ausente)"));

    const QString rtf = x + QStringLiteral(".rtf");
    EXPECT_TRUE(LeArquivo(rtf).startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    // The file declares code page 1252, so accented words are checked in the text that unrtf
    // decodes, not in the raw bytes.
    const QString texto = SaidaPrograma(QStringLiteral("unrtf"), {QStringLiteral("--text"), rtf});
    EXPECT_TRUE(texto.contains(QStringLiteral("MARCADOR-D2"))) << qPrintable(texto);
    EXPECT_TRUE(texto.contains(QStringLiteral("Salário"))) << qPrintable(texto);
    EXPECT_TRUE(LeArquivo(rtf).contains("\\pngblip"));

    const QString html = QString::fromUtf8(LeArquivo(x + QStringLiteral(".html")));
    EXPECT_TRUE(html.contains(QStringLiteral("MARCADOR-D2")));
    // The picture is embedded as a data URI, so the page does not depend on selo.png lying beside
    // it.
    EXPECT_TRUE(html.contains(QStringLiteral("data:image/png")));
}

namespace {
// A derived module as the product's declares its queries.
class TfModuloConsultas : public TfxReports {
public:
    TfModuloConsultas()
    {
        // The query is tied to the module just by its parent and object name. Nothing is handed to
        // CarregaSelectText, so these are what it has to find the query by.
        auto consulta = [this](const char* nome, const char* sql) {
            auto* q = new TADQuery(this);
            q->setObjectName(QString::fromLatin1(nome));
            q->SetSQLText(QString::fromLatin1(sql));
        };
        consulta("DSGPS", "select NOME,\n       NIT\n  from EMPREGADO");
        consulta("DSDARF", "select A.NOME as NO_EMPREGADO from EMPREGADO A");
        // The same name as the first query but for its case; the test expects the first one to
        // win.
        consulta("dsgps", "select 2 from RDB$DATABASE");
        // Must come after the queries are created, since it collects their texts.
        CarregaSelectText();
    }
};
} // namespace

TEST(SaidaRelatorios, TextoSqlDasConsultasDoModulo)
{
    TfModuloConsultas m;
    // Lookup ignores case and returns the text with its line breaks and indentation unchanged.
    EXPECT_EQ(m.GetSelectText(QStringLiteral("dsgps")), QStringLiteral("select NOME,\n       NIT\n  from EMPREGADO"));
    EXPECT_EQ(m.GetSelectText(QStringLiteral("DSDarf")), QStringLiteral("select A.NOME as NO_EMPREGADO from EMPREGADO A"));
    // An unknown name, like an empty one, gives an empty string and no exception.
    EXPECT_EQ(m.GetSelectText(QStringLiteral("DSXYZ")), QString());
    EXPECT_EQ(m.GetSelectText(QString()), QString());
}
