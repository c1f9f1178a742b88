#pragma once
#include <QString>
#include <functional>

// The files a prepared report is written into. Each writes through a temporary
// file that replaces the target only when complete, and throws Exception
// "Erro ao gravar o arquivo <caminho>: <why>!" when it cannot.
namespace rk {

class Preparado;

// Called after each page (or part) written: done so far, total.
using Progresso = std::function<void(int feito, int total)>;

struct Metadados {
    QString titulo;
    QString criador;
};

// PDF with its fonts embedded.
void EscrevePdf(const Preparado& p, const QString& arquivo, const Metadados& m, const Progresso& progresso = {});
// The expanded page as one HTML file of fixed width, pictures inline as PNG.
void EscreveHtml(const Preparado& p, const QString& arquivo, const Metadados& m, const Progresso& progresso = {});
QString HtmlExportado(const Preparado& p, const Metadados& m);
// An Office Open XML workbook: paragraphs become rows, tables cell ranges,
// pictures PNG.
void EscreveXlsx(const Preparado& p, const QString& arquivo, const Metadados& m, const Progresso& progresso = {});
// Rich text: page size and margins, paragraphs, tables, PNG pictures, header
// and footer as text.
void EscreveRtf(const Preparado& p, const QString& arquivo, const Metadados& m, const Progresso& progresso = {});
QByteArray RtfExportado(const Preparado& p, const Metadados& m);

} // namespace rk
