#pragma once
#include <QByteArray>
#include <QString>

class QTextDocument;

// A small reader of rich-text (RTF) files: the text with its basic formatting
// (bold, italic, underline, strike-out, font face and size, colour, paragraph
// alignment, line and paragraph breaks, tabs). Pictures, objects, headers and the
// other destinations are skipped. Bytes are Windows-1252 unless a \u escape gives
// the character. Returns false, leaving the document as it was, when the bytes are
// not RTF.
bool LeRtf(const QByteArray& rtf, QTextDocument* documento);
// Reads a file; false when it cannot be read or is not RTF.
bool LeArquivoRtf(const QString& arquivo, QTextDocument* documento);
