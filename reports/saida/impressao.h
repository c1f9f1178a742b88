#pragma once

class QPrinter;

namespace rk {

class Preparado;

// Paints the pages the printer asks for (its page range, its copies when the
// print system cannot make them) at the printer's resolution, reduced to fit a
// smaller paper. Throws Exception when the printer cannot be started.
void ImprimePaginas(QPrinter& impressora, const Preparado& p);

} // namespace rk
