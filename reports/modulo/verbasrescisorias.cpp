/*
 * Sums the stored items of one termination into named amount columns and derives the totals, the
 * FGTS and the net amount from them. The constructor sets the columns to zero; Item, FeriasMes and
 * CreditosRescisao then add to the same column map and running totals. Fecha comes last, because
 * it rounds those sums and computes the FGTS and the net from them, so an amount added later would
 * be missing from both. Coluna reads any result by its column name, whether it is kept in the map
 * or in a field.
 */
#include "reports/modulo/verbasrescisorias.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include <cmath>

namespace relatorios {

namespace {

// One column and its pay-item codes, separated by single blanks because ColunaVerba splits on
// them.
struct TColunaVerba {
    const char* coluna;
    const char* codigos;
};

// Pay-item codes summed into each eSocial column.
const TColunaVerba ColunasPorCodigo[] = {
    {"eSocial3000", "1.050 1.094"},
    {"eSocial3020", "1.063 1.064"},
    {"eSocial3060", "1.066 1.096 1.097 1.098 1.099 1.104 1.105"},
    {"eSocial3050", "1.065 1.100 1.101 1.102 1.103 1.106 1.107"},
    {"eSocial3070", "1.068"},
    {"eSocial3030", "1.069 1.072 1.073 1.074 1.075 1.086 1.087"},
    {"eSocial3010", "1.070"},
    {"eSocial3065", "1.071"},
    {"eSocial1720", "1.062"},
    {"eSocial3100", "1.061"},
    {"eSocial1100", "1.076 1.082"},
    {"eSocial1101", "1.078 1.084"},
    {"eSocial1120", "1.108"},
    {"eSocial1210", "1.077 1.079 1.083 1.085 1.109"},
    {"eSocial1130", "1.080 1.088"},
    {"eSocial1211", "1.081 1.089"},
    {"eSocial3040", "1.110 1.111"},
    {"eSocial5060", "2.120"},
    {"eSocial5098", "2.101"},
    {"eSocial5040", "2.102"},
    {"eSocial5000", "2.103"},
    {"eSocial5010", "2.104"},
    {"eSocial5090", "2.106"},
    {"eSocial5110", "2.100"},
    {"eSocial5111", "2.122"},
    {"eSocial5180", "2.113"},
    {"eSocial5181", "2.114"},
    {"eSocial5190", "2.116"},
    {"eSocial5192", "2.117"},
    {"eSocial5191", "2.110"},
    {"eSocialXXXX", "2.119"},
};

// The vacation taken in the termination month enters the FGTS base once, from the
// vacation records; its informative items stored with the termination stay out.
const QStringList FeriasNoMes = {"1.112", "1.113", "1.114", "2.121"};

// Field n of a list split at ";", with a decimal comma accepted: "1234,56" gives 1234.56. An empty
// field or text that is no number counts as 0.
double Campo(const QString& lista, int n)
{
    bool ok = false;
    const double v = ExtraiCampo(lista, n, QStringLiteral(";")).trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? v : 0;
}

} // namespace

const QStringList& ColunasVerbas()
{
    // Built once and shared. The names from TotVerbas on are answered by Coluna from fields, not
    // from the map.
    static const QStringList c = QString::fromLatin1(
                                     "eSocial3000 eSocial3020 eSocial3060 eSocial3050 eSocial3070 eSocial3030 "
                                     "eSocial3010 eSocial3065 eSocial1720 eSocial3100 eSocial1100 eSocial1101 "
                                     "eSocial1120 eSocial1210 eSocial1130 eSocial1211 eSocial3040 eSocial1350 "
                                     "eSocial1910 eSocial1920 eSocial5183 eSocial1930 eSocial1940 eSocial1840 "
                                     "eSocial5060 eSocial5098 eSocial5040 eSocial5000 eSocial5010 eSocial5090 "
                                     "eSocial5110 eSocial5111 eSocial5180 eSocial5181 eSocial5190 eSocial5192 "
                                     "eSocial5191 eSocialXXXX eSocial5030 TotVerbas TotDescontos VlrLiquido "
                                     "BaseFGTS FGTSVerbas FGTSCompensatorio FGTSRecolher")
                                     .split(u' ');
    return c;
}

QString ColunaVerba(const QString& ARubrica)
{
    const QString codigo = ARubrica.trimmed();
    // Splitting first compares whole codes, so "1.06" does not match "1.063".
    for (const TColunaVerba& c : ColunasPorCodigo)
        if (QString::fromLatin1(c.codigos).split(u' ').contains(codigo)) return QString::fromLatin1(c.coluna);
    return {};
}

TVerbasRescisorias::TVerbasRescisorias()
{
    // The totals get a key here too, but the methods keep their amounts in the fields; read them
    // through Coluna.
    for (const QString& c : ColunasVerbas()) Colunas[c] = 0;
}

double TVerbasRescisorias::Coluna(const QString& ANome) const
{
    if (ANome == u"TotVerbas") return TotVerbas;
    if (ANome == u"TotDescontos") return TotDescontos;
    if (ANome == u"VlrLiquido") return VlrLiquido;
    if (ANome == u"BaseFGTS") return BaseFGTS;
    if (ANome == u"FGTSVerbas") return FGTSVerbas;
    if (ANome == u"FGTSCompensatorio") return FGTSCompensatorio;
    if (ANome == u"FGTSRecolher") return FGTSRecolher;
    // find leaves the map unchanged for an unknown name, where the index operator would insert a
    // key.
    const auto i = Colunas.find(ANome);
    return i == Colunas.end() ? 0 : i->second;
}

void TVerbasRescisorias::Item(const QString& ARubrica, double AValor, const QString& ATributacao)
{
    const QString codigo = ARubrica.trimmed();
    const QString coluna = ColunaVerba(codigo);
    // A code without a column enters neither total, yet it can still enter the FGTS base below.
    if (!coluna.isEmpty()) {
        Colunas[coluna] += AValor;
        if (codigo.startsWith(u'1')) TotVerbas += AValor;
        else if (codigo.startsWith(u'2')) TotDescontos += AValor;
    }
    // Text shorter than three letters yields an empty piece and stays out. An item 1.063 of 1000
    // with "NNS" adds 1000 to eSocial3020, TotVerbas and BaseFGTS.
    if (ATributacao.mid(2, 1).toUpper() == u"S" && !FeriasNoMes.contains(codigo)) BaseFGTS += AValor;
    // The 13th-salary advance was already taxed when it was paid.
    if (codigo == u"2.102") BaseFGTS -= AValor;
}

void TVerbasRescisorias::FeriasMes(const QString& ALista)
{
    bool ok = false;
    // The days are read first, so a missing, unreadable or zero count leaves the object untouched.
    const int dias = ExtraiCampo(ALista, 5, QStringLiteral(";")).trimmed().toInt(&ok);
    if (!ok || dias == 0) return;
    const double salario = Campo(ALista, 1), terco = Campo(ALista, 2), abono = Campo(ALista, 3);
    const double item1022 = Campo(ALista, 4), inss = Campo(ALista, 6);
    // Columns are assigned while the totals below are added to, so call this once per termination.
    Colunas[QStringLiteral("eSocial1910")] = salario;
    Colunas[QStringLiteral("eSocial1920")] = terco;
    Colunas[QStringLiteral("eSocial1930")] = abono;
    Colunas[QStringLiteral("eSocial1940")] = item1022;
    Colunas[QStringLiteral("eSocial5183")] = inss;
    Colunas[QStringLiteral("eSocial5030")] = salario + terco;
    // Salary and one-third enter both credits and debits and cancel out. With 3000, 1000 and INSS
    // 330, credits rise by 4330 and debits by 4000, so the net gains 330. The allowance and item
    // 1.022 reach their columns but no total.
    TotVerbas += salario + terco + inss;
    TotDescontos += salario + terco;
    BaseFGTS += salario + terco;
}

void TVerbasRescisorias::CreditosRescisao(double AValor)
{
    Colunas[QStringLiteral("eSocial1350")] = AValor;
    TotVerbas += AValor;
}

void TVerbasRescisorias::Fecha()
{
    for (auto& [nome, valor] : Colunas) valor = ArredondaValor(valor, 2);
    TotVerbas = ArredondaValor(TotVerbas, 2);
    TotDescontos = ArredondaValor(TotDescontos, 2);
    BaseFGTS = ArredondaValor(BaseFGTS, 2);
    // Taken from the rounded base, and the sum below from the rounded parts, so the figures add up
    // in print: a base of 5000 gives 400 + 160 = 560.
    FGTSVerbas = ArredondaValor(BaseFGTS * 0.08, 2);
    FGTSCompensatorio = ArredondaValor(BaseFGTS * 0.032, 2);
    FGTSRecolher = ArredondaValor(FGTSVerbas + FGTSCompensatorio, 2);
    VlrLiquido = ArredondaValor(TotVerbas - TotDescontos, 2);
    // Credits 5000 against debits 5200 give -200: eSocial1840 becomes 200, credits rise to 5200
    // and the net ends at 0.
    if (VlrLiquido < 0) {
        Colunas[QStringLiteral("eSocial1840")] = std::fabs(VlrLiquido);
        TotVerbas = ArredondaValor(TotVerbas + std::fabs(VlrLiquido), 2);
        VlrLiquido = ArredondaValor(TotVerbas - TotDescontos, 2);
    }
}

} // namespace relatorios
