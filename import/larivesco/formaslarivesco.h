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

// A number with comma or point as decimal separator and the sign at either end:
// "12.50", "1.234,56", "15-". Thousands marks are read only when they are of the
// other kind than the decimal separator and part the digits in threes. False for
// an empty text, any other character or any other use of separators ("1.2.3").
bool LeNumero(const QString& texto, double& valor);
// A whole number with an optional leading minus, as a key is read. False otherwise.
bool LeInteiro(const QString& texto, qint64& valor);
// A value the import computed (a sum, a difference), as the older product wrote
// it: the double of its text with 15 significant digits.
double ValorCalculado(double valor);

// The largest a count or a rate of the export may be: what the registers and the
// law let its row hold. A typing slip beyond them (9999 dependants, an FGTS of
// 9999 %) would go into the payroll as it stands.
namespace limite {
inline constexpr qint64 Percentual = 100;
inline constexpr qint64 DiasNoMes = 31;
inline constexpr qint64 DiasDeFerias = 30;             // CLT, art. 130
inline constexpr qint64 DiasNoAno = 366;
inline constexpr qint64 DiasAvisoPrevio = 90;          // Lei 12.506/2011, art. 1º
inline constexpr qint64 DiasExperiencia = 90;          // CLT, art. 445, parágrafo único
// 120 days, longer with the extensions of CLT art. 392 and a newborn's stay in
// hospital; never a year.
inline constexpr qint64 DiasLicencaMaternidade = 365;
inline constexpr qint64 Avos = 12;
// Dependants and family-allowance quotas: far beyond any household.
inline constexpr qint64 Dependentes = 99;
inline constexpr qint64 Idade = 120;
inline constexpr qint64 MinutosAtraso = 9999;          // the absence register's own box
} // namespace limite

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
    // not below zero and, when `maximo` is given, not above it.
    qint64 Contagem(int n, const QString& significado = {}, const QString& padrao = {}, qint64 maximo = 0) const;
    // A rate in percent: an amount from 0 to 100.
    double Percentual(int n, const QString& significado = {}) const;
    // A year, a month or a day of the month as is (the field, or `padrao` when it
    // is empty): a whole number within its range, or the row is refused.
    qint64 Ano(int n, const QString& padrao = {}) const;
    qint64 Mes(int n, const QString& padrao = {}) const;
    qint64 Dia(int n) const;
    // The same for the year, month or day of the date in field `campoData`: when
    // that date is given, the field must be its year, month or day.
    qint64 AnoDaData(int n, int campoData) const;
    qint64 MesDaData(int n, int campoData) const;
    qint64 DiaDaData(int n, int campoData) const;
    // The year or month of an end in field `campoData` that may be empty (a period
    // still open): with the end given, its year or month; with none, null, the field
    // being empty or what the older product wrote for no date (the zero date's year
    // 1899 and month 12).
    QVariant AnoDoFim(int n, int campoData) const;
    QVariant MesDoFim(int n, int campoData) const;
    // Fields 1 to `ultimo`, trimmed, as the line held them: what the record of
    // imported lines keeps to tell a later change of the file.
    QString Conteudo(int ultimo) const;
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
    // The same, and not above `maximo`.
    template <class T>
    T EntreZeroE(int n, T valor, T maximo, const QString& significado) const
    {
        NaoNegativo(n, valor, significado);
        if (valor > maximo) RecusaAcima(n, double(maximo), significado);
        return valor;
    }

    // Years the import takes in a year field: those of the dates it takes.
    static int AnoMinimo();
    static int AnoMaximo();

private:
    [[noreturn]] void RecusaNegativo(int n, const QString& significado) const;
    [[noreturn]] void RecusaAcima(int n, double maximo, const QString& significado) const;
    qint64 DaData(int n, int campoData, int parte) const;
    QVariant DoFim(int n, int campoData, int parte) const;
    qint64 NaFaixa(int n, const QString& padrao, qint64 minimo, qint64 maximo, const QString& esperado) const;

    QString prvTexto;
    QStringList prvCampos;
    qint64 prvNumero;
};
