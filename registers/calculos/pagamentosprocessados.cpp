/*
 * Narrows an employee's processed payments to those a change touches and turns them into text.
 * Months are compared through TMesAno::Indice, a running month number, so ranges and runs cross a
 * year end without special cases. PagamentosDaAdmissao builds on NoPeriodo, and DescrevePagamentos
 * passes each list of months to DescreveMeses. The payments given are left as they were; each
 * function answers with a new value.
 */
#include "registers/calculos/pagamentosprocessados.h"
#include <algorithm>
#include <limits>

QString TMesAno::Texto() const
{
    return QStringLiteral("%1/%2").arg(Mes, 2, 10, QLatin1Char('0')).arg(Ano);
}

TDateTime TMesAno::Inicio() const { return EncodeDate(Ano, Mes, 1); }

TMesAno MesDe(TDateTime data)
{
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(data, ano, mes, dia);
    return {ano, mes};
}

bool TPagamentosProcessados::Vazio() const
{
    return Salarios.isEmpty() && Decimos.isEmpty() && Ferias.isEmpty() && Rescisao <= 0;
}

TMesAno TPagamentosProcessados::PrimeiroMes() const
{
    QList<TMesAno> meses = Salarios + Decimos + Ferias;
    if (Rescisao > 0) meses << MesDe(Rescisao);
    return meses.isEmpty() ? TMesAno{} : *std::min_element(meses.cbegin(), meses.cend());
}

// Whole months are kept whatever the day: from 20/03/2025 the salary of 03/2025 still counts. The
// termination goes through the same filter as a list of one month.
TPagamentosProcessados TPagamentosProcessados::NoPeriodo(TDateTime inicio, TDateTime fim) const
{
    const int primeiro = MesDe(inicio).Indice();
    const int ultimo = fim > 0 ? MesDe(fim).Indice() : std::numeric_limits<int>::max();
    const auto filtra = [&](const QList<TMesAno>& meses) {
        QList<TMesAno> r;
        for (const TMesAno& m : meses)
            if (m.Indice() >= primeiro && m.Indice() <= ultimo) r << m;
        return r;
    };
    TPagamentosProcessados r;
    r.Salarios = filtra(Salarios);
    r.Decimos = filtra(Decimos);
    r.Ferias = filtra(Ferias);
    if (Rescisao > 0 && !filtra({MesDe(Rescisao)}).isEmpty()) r.Rescisao = Rescisao;
    return r;
}

TPagamentosProcessados PagamentosDaAdmissao(const TPagamentosProcessados& p, TDateTime anterior, TDateTime nova)
{
    const int a = DiaInteiro(anterior), n = DiaInteiro(nova);
    if (a <= 0 || n <= 0 || a == n) return {};
    // The days that changed side, from the earlier date to the day before the later.
    const TDateTime de = std::min(a, n), ate = std::max(a, n) - 1;
    // Only the salaries of this selection stand. From 10/03/2025 to 01/04/2025 the range is 10/03
    // to 31/03, so just 03/2025 remains; the 13th salary is picked again by year and the
    // termination is put back whatever its month.
    TPagamentosProcessados r = p.NoPeriodo(de, ate);
    r.Ferias.clear();
    r.Decimos.clear();
    for (const TMesAno& m : p.Decimos)
        if (m.Ano >= MesDe(de).Ano && m.Ano <= MesDe(ate).Ano) r.Decimos << m;
    r.Rescisao = p.Rescisao;
    return r;
}

QString DescreveMeses(QList<TMesAno> meses)
{
    std::sort(meses.begin(), meses.end());
    // Repeated months must go before the runs are sought: 03, 03, 04 would otherwise break into
    // "03/2025, 03/2025 a 04/2025".
    meses.erase(std::unique(meses.begin(), meses.end()), meses.end());
    QStringList partes;
    for (qsizetype i = 0; i < meses.size();) {
        qsizetype j = i;
        while (j + 1 < meses.size() && meses[j + 1].Indice() == meses[j].Indice() + 1) ++j;
        partes << (j == i ? meses[i].Texto() : meses[i].Texto() + QStringLiteral(" a ") + meses[j].Texto());
        i = j + 1;
    }
    return partes.join(QStringLiteral(", "));
}

QStringList DescrevePagamentos(const TPagamentosProcessados& p)
{
    QStringList r;
    if (!p.Salarios.isEmpty()) r << QStringLiteral("salários de ") + DescreveMeses(p.Salarios);
    if (!p.Decimos.isEmpty()) r << QStringLiteral("décimo terceiro de ") + DescreveMeses(p.Decimos);
    if (!p.Ferias.isEmpty()) r << QStringLiteral("férias de ") + DescreveMeses(p.Ferias);
    if (p.Rescisao > 0) r << QStringLiteral("rescisão de ") + DateToStr(p.Rescisao);
    return r;
}
