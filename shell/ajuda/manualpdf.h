#pragma once
#include <QString>

// The manual as one PDF file ("Larivesco.pdf" in the Help folder), written from
// the manual's pages by the program itself. The file carries the release that
// wrote it, so that a newer release writes it again.

// The release that wrote the file ("222.0"); empty when the file is missing or
// was not written by the program.
QString VersaoManualPDF(const QString& arquivo);
// True when the file is missing or an older release (or something else) wrote it.
bool ManualPDFDesatualizado(const QString& arquivo);
// Writes the whole manual to the file, replacing it only once the new one is
// complete. Throws Exception ("Erro ao gravar o manual ...") when it cannot.
void EscreveManualPDF(const QString& arquivo);
// "Manual PDF" and "Manual do Produto": writes the file when it is out of date and
// opens it through the shell. A failure to write is shown; with no program for
// PDF files the message says where the file is. False when it was not opened.
bool AbreManualPDF(const QString& arquivo);
