#pragma once
#include <QString>
#include <QStringList>
#include <map>

// The saved termination's items regrouped under the eSocial nature codes of their
// pay items, with the totals and the FGTS due on them. Plain sums: the report
// method reads the rows and the look-ups and hands them here in order.
namespace relatorios {

struct TVerbasRescisorias {
    // Amount columns by name ("eSocial3000"), every one of ColunasVerbas present.
    std::map<QString, double> Colunas;
    double TotVerbas = 0, TotDescontos = 0, VlrLiquido = 0;
    double BaseFGTS = 0, FGTSVerbas = 0, FGTSCompensatorio = 0, FGTSRecolher = 0;

    TVerbasRescisorias();
    // One stored item: into its column and into the credits (1.xxx) or debits (2.xxx)
    // of that column; into the FGTS base when the third letter of ATributacao is "S".
    void Item(const QString& ARubrica, double AValor, const QString& ATributacao);
    // The vacation taken in the termination month, as RecuperaFeriasMes answers it
    // ("salary;one-third;allowance;1.022;days;INSS"); nothing when the days are 0.
    void FeriasMes(const QString& ALista);
    // The user's termination credits with FGTS incidence.
    void CreditosRescisao(double AValor);
    // The FGTS on the base and the net amount; a debit balance shows as 1840.
    void Fecha();
    double Coluna(const QString& ANome) const;
};

// The amount columns of the report's row, in the row's order (totals and FGTS last).
const QStringList& ColunasVerbas();
// The column a pay item's code sums into; empty for a code of no column.
QString ColunaVerba(const QString& ARubrica);

} // namespace relatorios
