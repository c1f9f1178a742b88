#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TImportacaoLarivesco;
class TLinhaLarivesco;
struct EscritaLarivesco;

// The sections of the older product's export that map one to one onto a table of
// this program: working time (overtime, schedule, night premium, time card, hour
// bank), notice, simplified guide, dependants, leaves and acquisition periods.
// Each is described as data, a row becoming one "update or insert" on its table.

// How a field becomes its column's value.
enum class FormaCampo {
    Texto,      // the field as it is, quotes and accents included, no longer than its column
    Data,       // dd/MM/yyyy; null when empty, and text that is no date refuses the row
    DataChave,  // dd/MM/yyyy of a key: empty refuses the row too
    Ano,        // a year, a month, a day of the month: whole numbers in their range,
    Mes,        // or the row is refused; with a date field named, the date's own
    Dia,
    AnoFim,     // the year or month of an end that may be empty: the end's own, or
    MesFim,     // null with no end (TLinhaLarivesco::AnoDoFim)
    Saldo,      // a balance of hours, which may be below zero; 0 when empty, and text
                // that is no number refuses the row
    Quantia,    // amount, rate or hours: as Saldo, and one below zero refuses the row
    Percentual, // a rate in percent: a Quantia up to 100
    ComoEsta,   // whole number, or the row fails before any statement
    Contagem,   // a count (days, Sundays, holidays, an age limit): ComoEsta, not below
                // zero nor above its largest
    Parte,      // one ";"-separated part of the field, trimmed; empty when missing
    Diferenca,  // the field minus another one, both whole numbers or the row fails
};

struct ColunaCopia {
    int Posicao = 0;
    FormaCampo Forma = FormaCampo::Texto;
    QString Coluna;
    // Parte: which part, from 1. Diferenca: the position of the field subtracted.
    // Ano, Mes, Dia, AnoFim, MesFim: the position of the date they belong to (0:
    // none). Contagem: the largest count (0: none).
    int Extra = 0;
};

// Two date columns of a row that open and close a period: an end before its
// start refuses the row.
struct PeriodoCopia {
    int Inicio = 0;   // positions of the fields
    int Fim = 0;
};

struct SecaoCopia {
    QString Cabecalho;    // "[JORNADA]"
    QString Tabela;       // "JORNADA"
    QStringList Chave;    // the table's primary key
    QList<ColunaCopia> Colunas;
    // The rows are the user's to correct or delete in a register: a line already
    // imported whose row is no longer at its key is not written again
    // (TImportacaoLarivesco::GravaLinhaChaveada).
    bool LembraLinhas = false;
    QList<PeriodoCopia> Periodos;
};

// The ten sections, in the driver's order.
const QList<SecaoCopia>& SecoesCopia();
// The row a line writes: "update or insert" of the section's columns, matching its
// key; columns the section does not list are left as they are. Raises Exception
// naming the field when a value cannot be read or passes what its column holds,
// or when a period ends before it starts.
EscritaLarivesco EscritaCopia(const SecaoCopia& secao, const TLinhaLarivesco& linha, TImportacaoLarivesco& imp);

// Registers the ten sections on the import's section table.
void RegistraSecoesCopia();
