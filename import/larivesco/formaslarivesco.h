#pragma once
#include "core/base/datahora.h"
#include <QString>
#include <QStringList>
#include <QVariant>

// The text forms of the fields of the older product's export, turned into values
// to bind to a statement (no field text ever enters SQL text). A conversion a row
// cannot do raises Exception naming the field; the import then stops and says the
// line.
namespace larivesco {

// A number with comma or point as decimal separator (the last one is the decimal
// one, the others are thousands marks) and the sign at either end: "12.50",
// "1.234,56", "15-". False for an empty text or any other character.
bool LeNumero(const QString& texto, double& valor);
// A whole number with an optional leading minus, as a key is read. False otherwise.
bool LeInteiro(const QString& texto, qint64& valor);
// A value the import computed (a sum, a difference), as the older product wrote
// it: the double of its text with 15 significant digits.
double ValorCalculado(double valor);

} // namespace larivesco

// One row of a section: its fields split on "|", each trimmed, numbered from 1;
// a field beyond the last "|" reads as empty.
class TLinhaLarivesco {
public:
    TLinhaLarivesco(const QString& texto, qint64 numero);

    qint64 Numero() const { return prvNumero; }
    const QString& TextoLinha() const { return prvTexto; }
    QString Campo(int n) const;

    // text: the field as it is (quotes and accents included).
    QVariant Texto(int n) const;
    // plain letters: accents removed, only blanks, digits and ASCII letters kept.
    QVariant LetrasSimples(int n) const;
    // digits only.
    QVariant Digitos(int n) const;
    // date dd/MM/yyyy; null when empty. Any other text that is no date of the
    // calendar ("31/02/2024", "abc"), and a date the registers refuse (before
    // 01/01/1900 or after 31/12/2100, DataAceita), refuses the row.
    QVariant Data(int n) const;
    // date, required: a key or a month the row cannot do without; empty refuses
    // the row too.
    TDateTime DataObrigatoria(int n) const;
    // A period of the row, from field `inicio` to field `fim`, each read as Data:
    // an end before its start refuses the row, naming both fields. Either one
    // empty passes.
    void ConferePeriodo(int inicio, const QString& significadoInicio, int fim, const QString& significadoFim) const;
    // amount: 0 when empty. Any other text that is no number refuses the row, and so
    // does a number below zero: an amount, a base, a rate, hours or a count cannot be
    // one. `significado` names in the message what the field holds.
    double Valor(int n, const QString& significado = {}) const;
    // amount, required: a number not below zero, or `padrao` when the field is empty
    // and a default is given; anything else refuses the row.
    double ValorObrigatorio(int n, const QString& padrao = {}) const;
    // A balance of hours, which may be below zero: 0 when empty, a number, or the
    // row is refused.
    double Saldo(int n) const;
    // integer: 0 when empty; any other text that is no whole number refuses the row.
    qint64 Inteiro(int n) const;
    // integer, required: a whole number or it raises.
    qint64 InteiroObrigatorio(int n) const;
    // as is: the field, or `padrao` when it is empty, must be a whole number.
    qint64 ComoEsta(int n, const QString& padrao = {}) const;
    // A count as is (days, absences, dependants, 13th-salary twelfths): ComoEsta,
    // and not below zero.
    qint64 Contagem(int n, const QString& significado = {}, const QString& padrao = {}) const;
    // A year, a month or a day of the month as is (the field, or `padrao` when it
    // is empty): a whole number within its range, or the row is refused.
    qint64 Ano(int n, const QString& padrao = {}) const;
    qint64 Mes(int n, const QString& padrao = {}) const;
    qint64 Dia(int n) const;
    // An amount that is never true as zero (a salary): empty, zero or below zero
    // refuses the row.
    double ValorPositivo(int n, const QString& significado) const;

    // A value read from field n that cannot be true below zero (an amount, a
    // percentage, a count, a term): `valor` itself, or the row is refused naming
    // the field, what it means and what it holds.
    template <class T>
    T NaoNegativo(int n, T valor, const QString& significado) const
    {
        if (valor < 0) RecusaNegativo(n, significado);
        return valor;
    }

    // Years the import takes in a year field: those of the dates it takes.
    static int AnoMinimo();
    static int AnoMaximo();

private:
    [[noreturn]] void RecusaNegativo(int n, const QString& significado) const;
    qint64 NaFaixa(int n, const QString& padrao, qint64 minimo, qint64 maximo, const QString& esperado) const;

    QString prvTexto;
    QStringList prvCampos;
    qint64 prvNumero;
};
