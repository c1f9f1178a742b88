#pragma once
#include <QColor>
#include <QString>

class QModelIndex;
class QWidget;
class TbzDBGrid;
struct TCanvasCelula;

// What the lists of employees and employers share, in their registers and their
// pickers: the row colours with their legend, and the box that shows only active
// rows, whose state is kept per window.

enum class TListaCadastro { Empregado, Empregador };

// Colours of a row by its SITUACAO and IC_IMPORTACAO, first match: contract
// terminated ('R', employees only) silver with blue text, deactivated ('D') red
// with white text, entered here (IC_IMPORTACAO 'N') sky blue, imported ('S')
// yellow, both with black text. Invalid colours: the grid's own.
struct TCoresLinha {
    QColor Fundo;
    QColor Texto;
};
TCoresLinha CoresLinhaCadastro(TListaCadastro lista, const QString& situacao, const QString& importacao);

// The body of a list's OnDrawColumnCell: the row of `indice` coloured from its
// SITUACAO and IC_IMPORTACAO fields (the grid shows a data set through
// TDataSource). With the grid's zebra striping off the brush starts from the
// grid colour.
void PintaLinhaCadastro(TListaCadastro lista, TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas);

// The legend under such a list: a colour swatch (TbzButton) and its caption per
// colour: "Registro nativo", "Registro importado", "Empregado desativado" or
// "Empregador desativado", and for employees "Contrato rescindido".
QWidget* CriaLegendaCadastro(TListaCadastro lista, QWidget* pai);

// The active-only box of a window, in uxPreferences.ini: section `janela` (the
// window's Name) + "Filter", the given key ("Ativos", "Ativados"); unticked when
// absent.
bool LeFiltroAtivos(const QString& janela, const QString& chave);
void GravaFiltroAtivos(const QString& janela, const QString& chave, bool marcado);
