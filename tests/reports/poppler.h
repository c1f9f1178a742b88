#pragma once
#include <QString>
#include <QStringList>

// What the command-line readers of the written files say about them.
QString SaidaPrograma(const QString& programa, const QStringList& args, int* codigo = nullptr);
// Page count as pdfinfo reads it; -1 when it cannot read the file.
int PaginasPdf(const QString& arquivo);
// Text of the pages (from 1; 0 for all) as pdftotext reads it, layout kept.
QString TextoPdf(const QString& arquivo, int primeira = 0, int ultima = 0);
// pdffonts' table.
QString FontesPdf(const QString& arquivo);
// Whether pdfinfo reads the file and pdftotext finds the text in it.
bool PdfLegivelCom(const QString& arquivo, const QString& texto);
