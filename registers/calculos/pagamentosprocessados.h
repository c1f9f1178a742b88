#pragma once
#include "core/base/datahora.h"
#include <QList>
#include <QString>
#include <QStringList>

// What the payroll windows have processed for an employee: the monthly salaries,
// the 13th-salary instalments, the vacations (by the month they were filed under)
// and the termination. A register reads it before a change that would move, drop
// or leave out these payments without a word.

// A month of the calendar.
struct TMesAno {
    int Ano = 0;
    int Mes = 0;
    int Indice() const { return Ano * 12 + Mes - 1; }
    bool operator==(const TMesAno& o) const { return Indice() == o.Indice(); }
    bool operator<(const TMesAno& o) const { return Indice() < o.Indice(); }
    // "07/2025"
    QString Texto() const;
    // The first day of the month.
    TDateTime Inicio() const;
};
TMesAno MesDe(TDateTime data);

struct TPagamentosProcessados {
    QList<TMesAno> Salarios;
    QList<TMesAno> Decimos;
    QList<TMesAno> Ferias;
    TDateTime Rescisao = 0;   // the termination day; 0: none

    bool Vazio() const;
    // The earliest month with any payment; a default month when there is none.
    TMesAno PrimeiroMes() const;
    // Only the payments of the months from that of `inicio` to that of `fim`
    // (`fim` 0: every later month).
    TPagamentosProcessados NoPeriodo(TDateTime inicio, TDateTime fim) const;
};

// What of `p` a change of the admission from `anterior` to `nova` alters: the days
// between the two dates come into the contract or leave it, so the salaries of
// their months, the 13th salary of their years and a termination are paid on other
// figures. A vacation keeps the period and the days it paid, and is not named.
TPagamentosProcessados PagamentosDaAdmissao(const TPagamentosProcessados& p, TDateTime anterior, TDateTime nova);

// The months in order, each run of consecutive months once: "03/2025 a 06/2025, 12/2025".
QString DescreveMeses(QList<TMesAno> meses);
// One item per kind of payment held: "salários de 03/2025 a 06/2025", "décimo
// terceiro de 11/2025, 12/2025", "férias de 07/2025", "rescisão de 31/12/2025".
QStringList DescrevePagamentos(const TPagamentosProcessados& p);
