/*
 * Checks the reading of RTF into a QTextDocument, text and formatting alike, from one sample that
 * holds fonts, colours, alignment, escapes and hidden groups. A helper looks up the format of a
 * given piece of text in the result. Input that is not RTF must leave the document alone, while
 * RTF cut short must still give its text.
 */
#include "shell/dialogos/rtf.h"
#include "testutil.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Character format of the first character of a piece of text.
QTextCharFormat FormatoDe(QTextDocument& d, const QString& trecho)
{
    QTextCursor c = d.find(trecho);
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function with a
    // result cannot do.
    EXPECT_FALSE(c.isNull()) << trecho.toStdString();
    QTextCursor um(&d);
    // charFormat() describes the character before the cursor, so the cursor goes one past the
    // start in order to read the first character.
    um.setPosition(c.selectionStart() + 1);
    return um.charFormat();
}

const char* kRtf =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "{\\*\\generator Msftedit 5.41;}{\\info{\\title Segredo}}\r\n"
    "\\pard\\qc\\b T\\'edtulo\\b0\\par\r\n"
    "\\pard Texto {\\i it\\'e1lico} e \\cf1 vermelho\\cf0 , \\ul sublinhado\\ulnone .\\par\r\n"
    "\\f1\\fs32 Grande\\u8364?\\line fim\\tab x \\{chaves\\}\\par\r\n"
    "{\\pict\\wmetafile8 0102ABCD}\r\n"
    "}";

} // namespace

TEST(Rtf, TextoEFormatacaoBasica)
{
    QTextDocument d;
    ASSERT_TRUE(LeRtf(kRtf, &d));
    const QTextBlock b0 = d.firstBlock();
    EXPECT_EQ(b0.text(), "Título");
    // The mask drops the vertical flags, which may come along with the alignment.
    EXPECT_EQ(b0.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextBlock b1 = b0.next();
    EXPECT_EQ(b1.text(), "Texto itálico e vermelho, sublinhado.");
    // \pard ends the centring of the title; without that reset this paragraph would inherit it.
    EXPECT_EQ(b1.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    const QTextBlock b2 = b1.next();
    // \line breaks the line inside the same block, as a separator character, where \par starts a
    // new block.
    EXPECT_EQ(b2.text(), QString("Grande€") + QChar(QChar::LineSeparator) + "fim\tx {chaves}");

    EXPECT_EQ(FormatoDe(d, "Título").fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatoDe(d, "Texto").fontWeight(), QFont::Normal);
    EXPECT_TRUE(FormatoDe(d, "itálico").fontItalic());
    EXPECT_FALSE(FormatoDe(d, " e ").fontItalic());
    EXPECT_EQ(FormatoDe(d, "vermelho").foreground().color(), QColor(255, 0, 0));
    // \cf0 must leave no colour set at all, rather than black, so that the text follows the
    // palette of the widget showing it.
    EXPECT_FALSE(FormatoDe(d, ", ").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_TRUE(FormatoDe(d, "sublinhado").fontUnderline());
    // RTF gives sizes in half points: \fs32 is 16 points.
    EXPECT_EQ(FormatoDe(d, "Grande").fontPointSize(), 16.0);
    EXPECT_EQ(FormatoDe(d, "Grande").fontFamilies().toStringList(), QStringList{"Courier New"});
    for (const char* oculto : {"Segredo", "Msftedit", "0102ABCD", "Arial"})
        EXPECT_FALSE(d.toPlainText().contains(oculto)) << oculto;
}

TEST(Rtf, TextoQueNaoERtfDeixaODocumento)
{
    QTextDocument d;
    d.setPlainText("Sem texto disponível...");
    EXPECT_FALSE(LeRtf("Olá, mundo", &d));
    EXPECT_FALSE(LeArquivoRtf(PastaTeste() + "nao_existe.rtf", &d));
    EXPECT_EQ(d.toPlainText(), "Sem texto disponível...");
    // A truncated file still gives what it holds.
    EXPECT_TRUE(LeRtf("{\\rtf1 Metade do \\b tex", &d));
    // The space after \b only ends the control word. The single space in "do tex" is the one
    // before it.
    EXPECT_EQ(d.toPlainText(), "Metade do tex");
}
