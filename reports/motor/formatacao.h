#pragma once
#include <QString>

// Texts as the report templates print them.
namespace rk {

// "%W.Dn": thousands ".", decimals ",", rounded half away from zero as the
// display formats are, right-aligned in W characters; a wider value is not cut.
// 1234.5 gives "  1.234,50".
QString FormataN(double valor, int largura = 10, int decimais = 2);

// A text as a quoted literal: between single quotes, inner quotes doubled
// (O'Brien gives 'O''Brien').
QString Aspas(const QString& texto);
// The text a quoted literal stands for; a text that is not one is returned as is.
QString TiraAspas(const QString& literal);

// A printed value inside the template's HTML: markup characters escaped, CR LF
// (or a lone CR or LF) as a line break, blanks at the start and in runs kept.
QString EscapaHtml(const QString& texto);

// Reads an amount written either way ("1234,5", "1.234,50", "1234.5"); false when
// the text holds no number.
bool LeNumero(const QString& texto, double& valor);

} // namespace rk
