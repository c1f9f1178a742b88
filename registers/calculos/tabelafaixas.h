#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

class TADQuery;
class TfxDAC;

// The statutory bracket tables (IR_FAIXAS, INSS_FAIXAS, SF_FAIXAS) as their
// windows keep them: up to four brackets sharing one validity date, the first day
// of a month. The table in force for a month is the one with the latest date on or
// before that month, as the statutory look-ups read it.

// What tells one table from another: its name, the values each bracket carries
// after its start and end (the first decides whether the bracket is stored), and
// the values of the whole table repeated in every row. Columns in the table's order.
struct TFamiliaFaixas {
    QString Tabela;
    QStringList ColunasFaixa;
    QStringList ColunasTabela;
};
const TFamiliaFaixas& FamiliaFaixasIRRF();
const TFamiliaFaixas& FamiliaFaixasINSS();
const TFamiliaFaixas& FamiliaFaixasSF();

constexpr int kFaixasTabela = 4;

struct TFaixaTabela {
    double Inicial = 0;
    double Final = 0;
    std::array<double, 2> Valores{};
    bool Lida = false;   // the table has a row for the bracket
};

struct TTabelaFaixas {
    QDate Data;   // invalid: no table
    std::array<TFaixaTabela, kFaixasTabela> Faixas{};
    std::array<double, 2> Gerais{};
};

// First day of the month; an invalid date when the month or year is 0 or out of range.
QDate DataReferenciaFaixas(int mes, int ano);

// A bracket is stored when its first value is not zero, and shown when none of its
// values is zero (an income-tax bracket with a rate and no deduction is stored but
// not shown).
bool FaixaGravada(const TFamiliaFaixas& familia, const TFaixaTabela& faixa);
bool FaixaExibida(const TFamiliaFaixas& familia, const TFaixaTabela& faixa);

// Reads the table in force for the reference month through the query (its
// connection and transaction); everything zero and Data invalid when none.
TTabelaFaixas CarregaTabelaFaixas(TADQuery& consulta, const TFamiliaFaixas& familia, const QDate& referencia);

// Replaces the table of that date by the brackets given, through the query, in the
// module's default transaction (started when idle, committed at the end). A failing
// insert rolls back and raises "Erro ao gravar dados!"; any other failure rolls back
// and passes on.
void GravaTabelaFaixas(TfxDAC& dac, TADQuery& consulta, const TFamiliaFaixas& familia, const QDate& data,
                       const TTabelaFaixas& tabela);
// Deletes the table of that date in the same way.
void ExcluiTabelaFaixas(TfxDAC& dac, TADQuery& consulta, const TFamiliaFaixas& familia, const QDate& data);
