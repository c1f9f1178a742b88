#pragma once
#include <QDate>
#include <QString>

class QTabWidget;
class QWidget;
class TDataSource;

// Control checks of the record windows, by each control's Tag and Hint. Both
// answer true when a control FAILED (the opposite of TfzForm::DataValidate):
// its message was shown and it has the focus.

// The control being edited hands its text to its field: every bound control
// writes what it holds and the focus leaves the control for the window.
void LiberaControleAtivo(QWidget* janela, TDataSource* fonte);

// The document a control's Hint names for its check: "CPF" or "CNPJ" anywhere in
// it, else "PIS", "NIT" or "EMAIL" as its third field; empty for none.
QString DocumentoDoControle(const QWidget* w);
// False when the text is a number of that kind whose digits cannot be right, or
// an e-mail address not of the form name@domain.
bool DocumentoValido(const QString& documento, const QString& texto);
// The user typed a number below zero: a numeric edit, or an edit or combo bound to
// a numeric field (through `fonte`), that is enabled and not read-only. No
// percentage, count, amount or term of a register is below zero.
bool NumeroNegativo(const QWidget* w, const TDataSource* fonte);
// The date a date control holds (through its field when bound to one); null when
// it holds none.
QDate DataDoControle(const QWidget* w, const TDataSource* fonte);
// Marks the end date of a period that may stand open: the program itself writes
// 31/12/9999 there for "no end", so that one date is taken beside DataAceita's.
void AceitaPeriodoAberto(QWidget* w);
// DataAceita, or the open end of a control marked by AceitaPeriodoAberto.
bool DataAceitaNoControle(const QWidget* w, const QDate& d);

// The container's direct children, in order: bound line edits, numeric edits,
// combo boxes and memos. A negative Tag brings `aba` (a page of a tab widget) to
// the front; Tag -1 (or -91) requires a value (a numeric 0 counts as empty).
// Whatever the Tag, the document a filled edit's Hint names (CPF, CNPJ, PIS, NIT,
// e-mail) must be right, a number below zero (NumeroNegativo) is invalid, and so
// is a date outside the dates a register accepts (DataAceita), whose message
// says those dates.
bool ValidaConteiner(QWidget* janela, TDataSource* fonte, QWidget* conteiner, QWidget* aba);

// Every control of the form: bound line edits, combo boxes and memos; a Hint with
// "#n" brings page n of `paginas` to the front first; a required edit is empty
// only when its text is (blanks count as a value); documents, numbers below zero
// (numeric edits too) and dates as above.
bool ValidaFormulario(QWidget* janela, TDataSource* fonte, QWidget* form, QTabWidget* paginas);
