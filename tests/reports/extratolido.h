#pragma once
// Header-only: the annual pay statement read back from the files it was written to,
// as an accountant reads it: each block's rows (the twelve months and TOTAIS) with
// their amounts left to right, from the PDF's text or the spreadsheet's cells.
#include "tests/common/leplanilha.h"
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>

struct TLinhaExtratoLida {
    QString Rotulo;         // the month in words or "TOTAIS"
    QList<double> Valores;  // NaN where a cell is empty
    QString Texto;          // the row as read, to name it in a failure
    double operator[](int i) const
    {
        return i < Valores.size() ? Valores[i] : std::numeric_limits<double>::quiet_NaN();
    }
};
// Salary, 13th salary, vacation and termination: the blocks in the order printed.
using TBlocosExtratoLidos = QList<QList<TLinhaExtratoLida>>;

inline bool RotuloLinhaExtrato(const QString& t)
{
    static const QStringList rotulos = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",   "Julho",
                                        "Agosto",  "Setembro",  "Outubro", "Novembro", "Dezembro", "TOTAIS"};
    return rotulos.contains(t);
}

// "1.234,56" (or "-1.234,56") as a number; NaN for anything else.
inline double ValorExtratoLido(const QString& t)
{
    static const QRegularExpression valor(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    if (!valor.match(t).hasMatch()) return std::numeric_limits<double>::quiet_NaN();
    QString s = t;
    return s.remove(u'.').replace(u',', u'.').toDouble();
}

inline void AcrescentaLinhaExtrato(TBlocosExtratoLidos& blocos, const TLinhaExtratoLida& l)
{
    if (l.Rotulo == QLatin1String("Janeiro") || blocos.isEmpty()) blocos.append(QList<TLinhaExtratoLida>());
    blocos.last().append(l);
}

// From pdftotext's text, layout kept: a row is a line that starts with its label.
inline TBlocosExtratoLidos ExtratoDoPdf(const QString& texto)
{
    TBlocosExtratoLidos blocos;
    for (const QString& linha : texto.split(u'\n')) {
        const QStringList partes = linha.simplified().split(u' ', Qt::SkipEmptyParts);
        if (partes.isEmpty() || !RotuloLinhaExtrato(partes.first())) continue;
        TLinhaExtratoLida l;
        l.Rotulo = partes.first();
        l.Texto = linha.simplified();
        for (qsizetype i = 1; i < partes.size(); ++i) l.Valores << ValorExtratoLido(partes[i]);
        AcrescentaLinhaExtrato(blocos, l);
    }
    return blocos;
}

// From the spreadsheet: a row is a sheet row whose first column holds its label;
// its amounts are the number cells to the right, an empty cell NaN.
inline TBlocosExtratoLidos ExtratoDaPlanilha(const TPlanilhaLida& p)
{
    static const QRegularExpression ref(QStringLiteral("^([A-Z]+)(\\d+)$"));
    QMap<int, QMap<int, QString>> linhas;
    for (auto it = p.Celulas.cbegin(); it != p.Celulas.cend(); ++it) {
        const QRegularExpressionMatch m = ref.match(it.key());
        if (!m.hasMatch()) continue;
        int coluna = 0;
        for (QChar c : m.captured(1)) coluna = coluna * 26 + (c.unicode() - u'A' + 1);
        linhas[m.captured(2).toInt()][coluna - 1] = it.key();
    }
    TBlocosExtratoLidos blocos;
    for (auto it = linhas.cbegin(); it != linhas.cend(); ++it) {
        const QString rotulo = p(it.value().value(0)).trimmed();
        if (!RotuloLinhaExtrato(rotulo)) continue;
        TLinhaExtratoLida l;
        l.Rotulo = rotulo;
        l.Texto = rotulo;
        const int ultima = it.value().lastKey();
        for (int c = 1; c <= ultima; ++c) {
            const QString r = it.value().value(c);
            l.Valores << (r.isEmpty() ? std::numeric_limits<double>::quiet_NaN() : p.Numero(r));
            l.Texto += u' ' + (r.isEmpty() ? QStringLiteral("-") : p(r));
        }
        AcrescentaLinhaExtrato(blocos, l);
    }
    return blocos;
}

// What adds up across a block's row: the amounts at `creditos` to the one at
// `totalCreditos`, those at `debitos` to `totalDebitos`, and their difference to
// `liquido`; a second pair of credits and debits (the termination's) to its net.
struct TSomaBlocoExtrato {
    const char* Nome;
    QList<int> Creditos;
    int TotalCreditos;
    QList<int> Debitos;
    int TotalDebitos, Liquido;
    int CreditosRescisao = -1, DebitosRescisao = -1, LiquidoRescisao = -1;
};

// The columns of the three blocks, the same in both layouts (the eSocial one adds
// the year's 13th after the 13th's net).
inline const QList<TSomaBlocoExtrato>& SomasExtrato()
{
    static const QList<TSomaBlocoExtrato> somas = {
        {"salários", {0, 1, 2, 3}, 4, {5, 6, 7, 8, 9, 10, 11}, 12, 13},
        {"13º salário", {0, 1, 2}, 3, {4, 5, 6, 7}, 8, 9},
        {"férias e rescisão", {0, 1, 2, 3, 4}, 5, {6, 7, 8, 9}, 10, 11, 12, 13, 14},
    };
    return somas;
}

// The rows of `blocos` that do not add up across, one text each; empty when every
// one does. Also names a block that does not have its thirteen rows.
inline QStringList LinhasQueNaoSomam(const TBlocosExtratoLidos& blocos)
{
    QStringList falhas;
    const QList<TSomaBlocoExtrato>& somas = SomasExtrato();
    if (blocos.size() != somas.size())
        falhas << QStringLiteral("%1 blocos lidos, %2 esperados").arg(blocos.size()).arg(somas.size());
    const auto difere = [](double a, double b) { return !(std::fabs(a - b) < 0.005); };
    for (qsizetype b = 0; b < std::min(blocos.size(), somas.size()); ++b) {
        const TSomaBlocoExtrato& s = somas[b];
        if (blocos[b].size() != 13)
            falhas << QStringLiteral("%1: %2 linhas").arg(QLatin1String(s.Nome)).arg(blocos[b].size());
        for (const TLinhaExtratoLida& l : blocos[b]) {
            double creditos = 0, debitos = 0;
            for (int i : s.Creditos) creditos += l[i];
            for (int i : s.Debitos) debitos += l[i];
            bool erro = difere(creditos, l[s.TotalCreditos]) || difere(debitos, l[s.TotalDebitos]) ||
                        difere(l[s.TotalCreditos] - l[s.TotalDebitos], l[s.Liquido]);
            if (s.LiquidoRescisao >= 0)
                erro = erro || difere(l[s.CreditosRescisao] - l[s.DebitosRescisao], l[s.LiquidoRescisao]);
            if (erro) falhas << QLatin1String(s.Nome) + QStringLiteral(": ") + l.Texto;
        }
    }
    return falhas;
}
