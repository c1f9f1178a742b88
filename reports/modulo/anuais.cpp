/*
 * Produces three yearly documents for one employee: two versions of the month-by-month pay
 * statement and the income statement for the tax return. Each method recreates its table, loads a
 * template, fills the table from payslip and termination items, prints it and empties it again.
 * The two pay statements share the row type, the termination sums and the yearly totals of the
 * 13th salary, but build the row differently: one from values already gathered per payslip, the
 * other by summing the stored lines. The income statement sums straight from the database and
 * writes a single row. A year without any amount gives no document.
 */
#include "reports/ureports.h"
#include "core/dac/referenciaspensao.h"
#include "core/base/datas.h"
#include "core/calculo/calculosestatutarios.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/dac/udac.h"
#include "registers/calculos/basesmes.h"
#include <QDate>
#include <QMap>
#include <algorithm>
#include <memory>

// The annual statements of one employee: the pay of each month of a year split
// into columns, and the employer's income statement for the employee's tax return.

namespace {

const QString Default = QStringLiteral("Default");
const QString RotuloCpfEmpregador = QStringLiteral("CPF Empregador:  ");

// Rounds to cents. It also stands before comparisons with zero, so that the tiny remainders left
// by adding and subtracting doubles do not count as an amount.
double Centavos(double AValor) { return ArredondaValor(AValor, 2); }

// Rounding happens here, as the amount enters the table, so the rows may carry unrounded sums
// until then.
void PoeDinheiro(TDataSet* ATabela, const QString& ACampo, double AValor)
{
    ATabela->FieldByName(ACampo)->SetAsFloat(Centavos(AValor));
}

// The first character of an item code tells its side: in the sums below, groups 1 and 3 are
// credits, 2 and 4 debits. An empty code belongs to no group.
bool Grupo(const QString& ARubrica, QChar AGrupo) { return ARubrica.startsWith(AGrupo); }

// Overtime, night premium and their paid-rest reflexes.
bool HorasExtras(const QString& ARubrica) { return ARubrica >= QLatin1String("1.013") && ARubrica <= QLatin1String("1.018"); }

// One month's row of the statements, by field name.
using LinhaExtrato = QMap<QString, double>;

// The four termination sums of the terminations dated within the month.
struct SomasRescisao {
    // Two sums are kept: the credits join the items of groups 1 and 3, the debits those of groups
    // 2 and 4.
    double Creditos = 0, Debitos = 0;
};

// A sum of the items of the employee's terminations dated from `ADe` to `AAte`.
double SomaRescisao(TfDAC* ADac, const QString& AChave, TDateTime ADe, TDateTime AAte, const QString& AFiltro)
{
    // The item table is aliased a and the termination table b. AFiltro is appended to the
    // condition as it stands, so it begins with " and" and prefixes its columns with a or b.
    // AChave goes into the text too, and therefore has to be the result of ChaveSQL, not what the
    // user typed. With no matching item the coalesce turns the null sum into 0.
    return Centavos(ADac->ComandoSelectDbl(
        QStringLiteral(" select coalesce(sum(a.vr_rubrica), 0) from verba_rescisoria a "
                       "  join rescisao b on b.matricula = a.matricula "
                       " where a.matricula = ") +
            AChave + QStringLiteral("   and b.dt_rescisao >= ") + DataSQL(ADe) +
            QStringLiteral("   and b.dt_rescisao <= ") + DataSQL(AAte) + AFiltro,
        Default));
}

// The same, of the terminations dated within the month.
double SomaRescisaoMes(TfDAC* ADac, const QString& AChave, int AAno, int AMes, const QString& AFiltro)
{
    // Both limits are inclusive. For February 2024 they are the 1st and the 29th, the last day
    // worked out from the first.
    const TDateTime primeiro = EncodeDate(AAno, AMes, 1);
    return SomaRescisao(ADac, AChave, primeiro, DiaInteiro(UltimoDiaMes(primeiro)), AFiltro);
}

// ATodasDoGrupo1 decides whether items 1.112, 1.113 and 1.114 count among the credits: the older
// statement takes them, the eSocial one leaves them out. With 1000 in group 1, 50 in group 3, 120
// in group 2 and 30 in group 4, the credits are 1050 and the debits 150.
SomasRescisao LeRescisaoMes(TfDAC* ADac, const QString& AChave, int AAno, int AMes, bool ATodasDoGrupo1)
{
    auto soma = [&](const QString& AFiltro) { return SomaRescisaoMes(ADac, AChave, AAno, AMes, AFiltro); };
    const QString grupo1 = ATodasDoGrupo1
                               ? QStringLiteral(" and substring(a.id_rubrica from 1 for 1) = '1'")
                               : QStringLiteral(" and substring(a.id_rubrica from 1 for 1) = '1'"
                                                " and a.id_rubrica not in ('1.112','1.113','1.114')");
    SomasRescisao r;
    r.Creditos = Centavos(soma(grupo1) + soma(QStringLiteral(" and substring(a.id_rubrica from 1 for 1) = '3'")));
    r.Debitos = Centavos(soma(QStringLiteral(" and substring(a.id_rubrica from 1 for 1) = '2'")) +
                         soma(QStringLiteral(" and substring(a.id_rubrica from 1 for 1) = '4'")));
    return r;
}

// Adds the termination columns to a row already built from the payslips. The net needs no rounding
// of its own sides, because LeRescisaoMes returns both in cents.
void PoeRescisao(LinhaExtrato& L, const SomasRescisao& R)
{
    L["CREDITOS_RESCISAO"] = R.Creditos;
    L["DEBITOS_RESCISAO"] = R.Debitos;
    L["LIQUIDO_RESCISAO"] = R.Creditos - R.Debitos;
}

// Looks at credits and debits, not at the nets: a month with 1000 of credits and 1000 of debits
// nets to zero and still has data. A key that the row lacks reads as 0.
bool TemDados(const LinhaExtrato& L)
{
    for (const char* c : {"CREDITOS_SALARIO", "DEBITOS_SALARIO", "CREDITOS_DECIMO", "DEBITOS_DECIMO",
                          "CREDITOS_FERIAS", "DEBITOS_FERIAS", "CREDITOS_RESCISAO", "DEBITOS_RESCISAO"})
        if (Centavos(L.value(QString::fromLatin1(c))) != 0) return true;
    return false;
}

// The statement's row from the month's payslip values; D1 and D2 the 13th's
// instalments paid in the month, each a payment of its own (both may fall in one
// month).
LinhaExtrato LinhaESocial(const TRegValoresSalarioMes& S, const TRegValoresDecimoMes& D1,
                          const TRegValoresDecimoMes& D2, const TRegValoresFeriasMes& F, bool AReposicao)
{
    LinhaExtrato L;
    // Items 1.013 to 1.018 of the salary payslip. They share one column with the other credits, so
    // they are added once here and reused in the total below.
    const double heSal = S.Vr1013 + S.Vr1014 + S.Vr1015 + S.Vr1016 + S.Vr1017 + S.Vr1018;
    L["SAL_SALARIO_MENSAL"] = S.Vr1001;
    L["SAL_SALARIO_FAMILIA"] = S.Vr1012;
    L["SAL_REPOSICAO_INSS"] = S.Vr1009 + S.Vr1010;
    L["SAL_OUTROS_CREDITOS"] = heSal + S.Vr1002 + S.Vr1003 + S.Vr1005 + S.VrGrupo3;
    // Item 1.025 is a credit shown as less INSS withheld. With 100 in 2.001, 20 in 2.008 and 5 in
    // 1.025 the column shows 115. The debits below subtract it too, and the credits leave it out;
    // counting it there as well would use it twice.
    L["SAL_INSS"] = S.Vr2001 + S.Vr2008 - S.Vr1025;
    L["SAL_IRRF"] = S.Vr2002 + S.Vr2009;
    L["SAL_VALE_TRANSPORTE"] = S.Vr2003;
    L["SAL_AUXILIO_MORADIA"] = S.Vr2004;
    L["SAL_FALTAS_ATRASOS"] = S.Vr2005 + S.Vr2016 + S.Vr2017;
    L["SAL_OUTROS_DEBITOS"] = S.VrGrupo4;
    L["SAL_PENSAO"] = S.Vr2013;
    // The same items as the credit columns above, added again. An item that joins a column has to
    // join this sum too, or the columns stop adding up to the total; the debits follow the same
    // rule.
    L["CREDITOS_SALARIO"] = S.Vr1001 + S.Vr1012 + S.Vr1009 + S.Vr1010 + heSal + S.Vr1002 + S.Vr1003 + S.Vr1005 +
                            S.VrGrupo3;
    L["DEBITOS_SALARIO"] = S.Vr2001 + S.Vr2008 + S.Vr2002 + S.Vr2009 + S.Vr2003 + S.Vr2004 + S.Vr2005 + S.Vr2016 +
                           S.Vr2017 + S.VrGrupo4 + S.Vr2013 - S.Vr1025;
    // Each side is rounded before the subtraction so that the net matches the printed figures.
    // With credits of 100.004 and debits of 50.006 the row prints 100.00 and 50.01, and the net is
    // 49.99; subtracting first would give 50.00.
    L["LIQUIDO_SALARIO"] = Centavos(L["CREDITOS_SALARIO"]) - Centavos(L["DEBITOS_SALARIO"]);

    // The advance's total holds its overtime averages; it withholds nothing.
    const double heDec = D2.Vr1013 + D2.Vr1014 + D2.Vr1015 + D2.Vr1016 + D2.Vr1017 + D2.Vr1018;
    L["DEC_PRIMEIRA_PARCELA"] = D1.Vr1006;
    L["DEC_SEGUNDA_PARCELA"] = D2.Vr1007 + heDec;
    L["DEC_REPOSICAO_INSS"] = D2.Vr1011;
    L["DEC_INSS"] = D2.Vr2010;
    L["DEC_IRRF"] = D2.Vr2011;
    L["DEC_ADIANTAMENTO"] = D2.Vr2015;
    L["DEC_PENSAO"] = D2.Vr2013;
    // The first instalment contributes its advance and nothing else; the replacement, the overtime
    // averages and all the debits come from the second. When both are paid in one month the
    // advance is in the credits through D1 and in the debits through item 2.015.
    L["CREDITOS_DECIMO"] = D1.Vr1006 + D2.Vr1007 + D2.Vr1011 + heDec;
    L["DEBITOS_DECIMO"] = D2.Vr2010 + D2.Vr2011 + D2.Vr2015 + D2.Vr2013;
    L["LIQUIDO_DECIMO"] = Centavos(L["CREDITOS_DECIMO"]) - Centavos(L["DEBITOS_DECIMO"]);

    const double heFer = F.Vr1013 + F.Vr1014 + F.Vr1015 + F.Vr1016 + F.Vr1017 + F.Vr1018;
    L["FER_SALARIO_FERIAS"] = F.Vr1002;
    L["FER_ADICIONAL_FERIAS"] = F.Vr1003 + F.Vr1022;
    L["FER_ABONO_PECUNIARIO"] = F.Vr1005;
    L["FER_REPOSICAO_INSS"] = F.Vr1010;
    L["FER_OUTROS_CREDITOS"] = heFer + F.Vr1020 + F.Vr1021;
    L["FER_INSS"] = F.Vr2008;
    L["FER_IRRF"] = F.Vr2009;
    L["FER_OUTROS_DEBITOS"] = 0;
    L["FER_PENSAO"] = F.Vr2013;
    L["CREDITOS_FERIAS"] = F.Vr1002 + heFer + F.Vr1003 + F.Vr1005 + F.Vr1022 + F.Vr1020 + F.Vr1021 + F.Vr1010 +
                           F.Vr1012;
    L["DEBITOS_FERIAS"] = F.Vr2008 + F.Vr2009 + F.Vr2013;
    L["LIQUIDO_FERIAS"] = Centavos(L["CREDITOS_FERIAS"]) - Centavos(L["DEBITOS_FERIAS"]);

    // Without the INSS replacement the credits drop it; the nets stay as computed.
    if (!AReposicao) {
        // This must stay after the nets, which read the credits. With credits of 1000, of which 80
        // are the replacement, and debits of 200, the net is 800; the credits then drop to 920 and
        // the net remains 800. Run earlier, it would bring the net down to 720.
        L["CREDITOS_SALARIO"] -= S.Vr1009 + S.Vr1010;
        L["SAL_REPOSICAO_INSS"] = 0;
        L["CREDITOS_DECIMO"] -= D2.Vr1011;
        L["DEC_REPOSICAO_INSS"] = 0;
        L["CREDITOS_FERIAS"] -= F.Vr1010;
        L["FER_REPOSICAO_INSS"] = 0;
    }
    return L;
}

// One stored payslip line.
struct LinhaContracheque {
    // Parcela is filled for lines of the 13th salary and stays 0 for the other payslips.
    QString Rubrica, Descricao;
    int Parcela = 0;
    double Valor = 0;
};

// Reads one month of one payslip table. ATabela is placed in the query as it is and also decides
// whether the instalment is read, since that column is requested just for contracheque_decimo. A
// month without a payslip gives an empty list, which the sums below turn into zeros.
QList<LinhaContracheque> LeContrachequeMes(TfDAC* ADac, const QString& ATabela, const QString& AChave, int AAno,
                                           int AMes)
{
    const bool decimo = ATabela == QLatin1String("contracheque_decimo");
    std::unique_ptr<TADQuery> q = ADac->GetSelectDataSet(
        QStringLiteral(" select id_rubrica, descricao, vr_rubrica") +
            (decimo ? QStringLiteral(", id_parcela") : QString()) + QStringLiteral(" from ") + ATabela +
            QStringLiteral(" where matricula = ") + AChave + QStringLiteral(" and ano = ") + QString::number(AAno) +
            QStringLiteral(" and mes = ") + QString::number(AMes),
        Default);
    QList<LinhaContracheque> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        LinhaContracheque l;
        // Trimmed because the items are later compared for equality, where trailing blanks from
        // the database would make "1.001" miss its column.
        l.Rubrica = q->FieldByName(QStringLiteral("ID_RUBRICA"))->AsString().trimmed();
        l.Descricao = q->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        l.Valor = q->FieldByName(QStringLiteral("VR_RUBRICA"))->AsFloat();
        if (decimo) l.Parcela = q->FieldByName(QStringLiteral("ID_PARCELA"))->AsInteger();
        linhas.append(l);
    }
    return linhas;
}

// Adds the lines that AFiltro accepts and rounds once, on the total. The order of the lines does
// not matter, so the query above asks for none.
double Soma(const QList<LinhaContracheque>& ALinhas, const std::function<bool(const LinhaContracheque&)>& AFiltro)
{
    double s = 0;
    for (const LinhaContracheque& l : ALinhas)
        if (AFiltro(l)) s += l.Valor;
    return Centavos(s);
}

// The sum of one exact item code; 0 when the payslip does not have it, and the total when it
// appears on several lines.
double Item(const QList<LinhaContracheque>& ALinhas, const char* ARubrica)
{
    const QString r = QString::fromLatin1(ARubrica);
    return Soma(ALinhas, [&](const LinhaContracheque& l) { return l.Rubrica == r; });
}

// The older statement's row: direct sums of the month's payslips.
LinhaExtrato LinhaAntiga(const QList<LinhaContracheque>& S, const QList<LinhaContracheque>& D,
                         const QList<LinhaContracheque>& F, bool AReposicao)
{
    LinhaExtrato L;
    // Without the replacement, its amounts are already 0 when the credits are added up, so here,
    // unlike in LinhaESocial, the nets lose it as well.
    L["SAL_SALARIO_MENSAL"] = Item(S, "1.001");
    L["SAL_SALARIO_FAMILIA"] = Item(S, "1.012");
    L["SAL_REPOSICAO_INSS"] = AReposicao ? Item(S, "1.009") + Item(S, "1.010") : 0;
    // Group 1 is taken by exclusion, so a new credit item lands here unless it is listed. The list
    // holds the items with a column of their own, 1.025, which is taken off the INSS below, and
    // 1.023 and 1.024, which this row does not count at all. Group 3 enters whole.
    L["SAL_OUTROS_CREDITOS"] = Soma(S, [](const LinhaContracheque& l) {
        static const QStringList fora = {"1.001", "1.009", "1.010", "1.012", "1.023", "1.024", "1.025"};
        return (Grupo(l.Rubrica, u'1') && !fora.contains(l.Rubrica)) || Grupo(l.Rubrica, u'3');
    });
    L["SAL_INSS"] = Item(S, "2.001") + Item(S, "2.008") - Item(S, "1.025");
    L["SAL_IRRF"] = Item(S, "2.002") + Item(S, "2.009");
    L["SAL_VALE_TRANSPORTE"] = Item(S, "2.003");
    L["SAL_AUXILIO_MORADIA"] = Item(S, "2.004");
    L["SAL_FALTAS_ATRASOS"] = Item(S, "2.005") + Item(S, "2.016") + Item(S, "2.017");
    // A salary advance is recognised by its description, without regard to case or outer blanks.
    // Such a line stays out of this column and therefore out of the debits and the net. Another
    // spelling would be counted as a debit.
    L["SAL_OUTROS_DEBITOS"] = Soma(S, [](const LinhaContracheque& l) {
        return Grupo(l.Rubrica, u'4') && l.Descricao.trimmed().toLower() != QStringLiteral("adiantamento de salário");
    });
    L["SAL_PENSAO"] = Item(S, "2.013");
    // The totals are built from the columns just filled, so both sides add up to what the row
    // shows, replacement choice included.
    L["CREDITOS_SALARIO"] =
        L["SAL_SALARIO_MENSAL"] + L["SAL_SALARIO_FAMILIA"] + L["SAL_REPOSICAO_INSS"] + L["SAL_OUTROS_CREDITOS"];
    L["DEBITOS_SALARIO"] = L["SAL_INSS"] + L["SAL_IRRF"] + L["SAL_VALE_TRANSPORTE"] + L["SAL_AUXILIO_MORADIA"] +
                           L["SAL_FALTAS_ATRASOS"] + L["SAL_OUTROS_DEBITOS"] + L["SAL_PENSAO"];
    L["LIQUIDO_SALARIO"] = Centavos(L["CREDITOS_SALARIO"]) - Centavos(L["DEBITOS_SALARIO"]);

    // Each instalment its own payment: both may be paid in one month.
    const double primeira = Soma(D, [](const LinhaContracheque& l) {
        return l.Parcela == 1 && (l.Rubrica == QLatin1String("1.006") || HorasExtras(l.Rubrica));
    });
    const double segunda = Soma(D, [](const LinhaContracheque& l) {
        return l.Parcela == 2 && (l.Rubrica == QLatin1String("1.007") || HorasExtras(l.Rubrica));
    });
    const double reposicao13 = AReposicao ? Item(D, "1.011") : 0;
    L["DEC_PRIMEIRA_PARCELA"] = primeira;
    L["DEC_SEGUNDA_PARCELA"] = segunda;
    L["DEC_REPOSICAO_INSS"] = reposicao13;
    L["DEC_INSS"] = Item(D, "2.010");
    L["DEC_IRRF"] = Item(D, "2.011");
    L["DEC_ADIANTAMENTO"] =
        Soma(D, [](const LinhaContracheque& l) { return l.Parcela == 2 && l.Rubrica == QLatin1String("2.015"); });
    L["DEC_PENSAO"] =
        Soma(D, [](const LinhaContracheque& l) { return l.Parcela == 2 && l.Rubrica == QLatin1String("2.013"); });
    L["CREDITOS_DECIMO"] = primeira;
    L["DEBITOS_DECIMO"] = 0;
    // The second instalment brings the rest into the totals. With an advance of 500 in November,
    // that month has credits of 500 and no debits. If December then pays 1000, withholds 80 of
    // INSS and repays the 500, its credits are 1000, its debits 580 and its net 420.
    if (segunda != 0) {
        // Remaining group 1 items of the second instalment. They enter the credits without a
        // column of their own; the exclusions keep out what segunda and reposicao13 already hold.
        const double outros = Soma(D, [](const LinhaContracheque& l) {
            return l.Parcela == 2 && Grupo(l.Rubrica, u'1') && l.Rubrica != QLatin1String("1.007") &&
                   l.Rubrica != QLatin1String("1.011") && !HorasExtras(l.Rubrica);
        });
        L["CREDITOS_DECIMO"] += segunda + reposicao13 + outros;
        L["DEBITOS_DECIMO"] = L["DEC_INSS"] + L["DEC_IRRF"] + L["DEC_ADIANTAMENTO"] + L["DEC_PENSAO"];
    }
    L["LIQUIDO_DECIMO"] = Centavos(L["CREDITOS_DECIMO"]) - Centavos(L["DEBITOS_DECIMO"]);

    const double heFer = Soma(F, [](const LinhaContracheque& l) { return HorasExtras(l.Rubrica); });
    L["FER_SALARIO_FERIAS"] = Item(F, "1.002");
    L["FER_ADICIONAL_FERIAS"] = Item(F, "1.003");
    L["FER_ABONO_PECUNIARIO"] = Item(F, "1.005");
    L["FER_REPOSICAO_INSS"] = AReposicao ? Item(F, "1.010") : 0;
    L["FER_OUTROS_CREDITOS"] = heFer;
    L["FER_INSS"] = Item(F, "2.008");
    L["FER_IRRF"] = Item(F, "2.009");
    L["FER_OUTROS_DEBITOS"] = Soma(F, [](const LinhaContracheque& l) { return Grupo(l.Rubrica, u'4'); });
    L["FER_PENSAO"] = Item(F, "2.013");
    // Item 1.022 is added here directly, since the additional column above holds just 1.003 in
    // this version of the row.
    L["CREDITOS_FERIAS"] = L["FER_SALARIO_FERIAS"] + L["FER_ADICIONAL_FERIAS"] + L["FER_ABONO_PECUNIARIO"] +
                           Item(F, "1.022") + L["FER_REPOSICAO_INSS"] + heFer;
    L["DEBITOS_FERIAS"] = L["FER_INSS"] + L["FER_IRRF"] + L["FER_OUTROS_DEBITOS"] + L["FER_PENSAO"];
    L["LIQUIDO_FERIAS"] = Centavos(L["CREDITOS_FERIAS"]) - Centavos(L["DEBITOS_FERIAS"]);
    return L;
}

// The termination items of its 13th salary: the proportional 13th, its projection
// over the notice and the averages paid on it.
const QString RubricasDecimoRescisao =
    QStringLiteral("'1.063','1.070','1.076','1.077','1.078','1.079','1.088','1.089'");

// What the termination withholds from its 13th salary: INSS, income tax, alimony.
const QString RetencoesDecimoRescisao = QStringLiteral("'2.114','2.117','2.122'");

// The 13th salary paid by the month's termination: its items, which hold the
// year's 13th whole (what the 13th run paid before is repaid there), the INSS
// replacement on it and what was withheld from it.
struct DecimoRescisao {
    double Creditos = 0, Reposicao = 0, Retido = 0;
};

DecimoRescisao LeDecimoRescisaoMes(TfDAC* ADac, const QString& AChave, int AAno, int AMes)
{
    // ARubricas is a ready list of quoted codes, placed between the parentheses of an SQL "in". An
    // empty list would not be valid SQL.
    auto soma = [&](const QString& ARubricas) {
        return SomaRescisaoMes(ADac, AChave, AAno, AMes,
                               QStringLiteral(" and a.id_rubrica in (") + ARubricas + QStringLiteral(")"));
    };
    DecimoRescisao r;
    r.Creditos = soma(RubricasDecimoRescisao);
    r.Reposicao = soma(QStringLiteral("'1.011'"));
    r.Retido = soma(RetencoesDecimoRescisao);
    return r;
}

// Whether a PENSAO row holds alimony withheld from a 13th salary, by the 13th run
// or at termination: that alimony lowers only the 13th's own tax.
QString PensaoDoDecimo() { return CondicaoPensaoSobreDecimo(); }

// The 13th block's totals over the year, each amount once: the advance the second
// instalment repays (2.015) is the first instalment, which the second's 13th holds
// whole, so the amount repaid leaves the first instalment's column and the credits
// as it leaves the advance's column and the debits, and the row still adds up.
struct TotaisDecimo {
    // Running sums of the rows as printed. With an advance of 500 in one month and, in another, a
    // second instalment of 1000 that withholds 80 and repays the 500, they reach 500, 1500, 580
    // and 500. Taking the 500 from each leaves 0, 1000, 80 and 0: the 13th counted once, with the
    // net of 920 unchanged.
    double Primeira = 0, Creditos = 0, Debitos = 0, Adiantamento = 0;
    // Rounds each month before adding, as the table does, so that the yearly total equals the sum
    // of the printed months. It has to receive the finished row, with the replacement already
    // removed where it is not wanted.
    void Soma(const LinhaExtrato& L)
    {
        Primeira += Centavos(L.value(QStringLiteral("DEC_PRIMEIRA_PARCELA")));
        Creditos += Centavos(L.value(QStringLiteral("CREDITOS_DECIMO")));
        Debitos += Centavos(L.value(QStringLiteral("DEBITOS_DECIMO")));
        Adiantamento += Centavos(L.value(QStringLiteral("DEC_ADIANTAMENTO")));
    }
    // An advance repaid beyond the first instalments of the year (one paid in
    // another year) stays in its column and among the debits.
    double Descontado() const { return std::max(0.0, std::min(Centavos(Primeira), Centavos(Adiantamento))); }
    // The four results subtract the same amount, which keeps them consistent. With 300 paid as
    // first instalment this year and 500 repaid, Descontado is 300: the first instalment goes to
    // 0, and 200 stays in the advance's column and among the debits.
    double PrimeiraAno() const { return Centavos(Primeira - Descontado()); }
    double AdiantamentoAno() const { return Centavos(Adiantamento - Descontado()); }
    double CreditosAno() const { return Centavos(Creditos - Descontado()); }
    double DebitosAno() const { return Centavos(Debitos - Descontado()); }
};

// The keys of the row are the field names of the table, so a new column needs a field of the same
// name in both statements' tables, wherever both rows fill it. A field that the row lacks is left
// unset.
void AcrescentaLinha(TDataSet* ATabela, int AMatricula, int AMes, const LinhaExtrato& L)
{
    ATabela->Append();
    ATabela->FieldByName(QStringLiteral("MATRICULA"))->SetAsInteger(AMatricula);
    ATabela->FieldByName(QStringLiteral("MES"))->SetAsInteger(AMes);
    ATabela->FieldByName(QStringLiteral("MES_EXTENSO"))->SetAsString(NomeMes(AMes, false));
    for (auto i = L.cbegin(); i != L.cend(); ++i) PoeDinheiro(ATabela, i.key(), i.value());
    ATabela->Post();
}

} // namespace

// ---- the annual pay statement

QString TfReports::eSocial_ExtratoAnualSalarios(const QString& ANoEmpregador, const QString& AAnoRef,
                                                const QString& ACpfEmpregador, const QString& AMatricula,
                                                const QString& AReposicaoINSS, const QString& AArquivo,
                                                const QString& AFormato, bool ADialogar, int ACopias)
{
    // The table is made anew before the checks, so even a call that ends early leaves no rows of a
    // former statement in it.
    RecriaTabela(cdsESExtratoAnual, QStringLiteral("matricula;mes"));
    CarregaModelo(QStringLiteral("eSocial_ExtratoAnualSalarios.fr3"));
    const int ano = StrToInt(AAnoRef.trimmed());
    if (AMatricula.trimmed().isEmpty()) return Vazio;
    const QString chave = ChaveSQL(AMatricula);
    const int matricula = chave.toInt();
    // The option arrives as text, and just "False", in this spelling, turns the replacement off.
    // An empty text or any other word leaves it on.
    const bool reposicao = AReposicaoINSS.trimmed() != QLatin1String("False");
    const QString anoTexto = QString::number(ano);

    bool comDados = false;
    // The year's 13th salary so far, whoever paid it: the 13th run's second
    // instalment or a termination. The INSS replacement and the withholdings add up
    // over both.
    double creditosTotal = 0, debitosTotal = 0, liquidoTotal = 0;
    double reposicaoAno = 0, retidoAno = 0;
    TotaisDecimo totais;
    // A row is added for all twelve months, with zeros where nothing was paid. The value records
    // are declared inside the loop so that a month without a payslip cannot keep the figures of
    // the one before.
    for (int mes = 1; mes <= 12; ++mes) {
        const QString mesTexto = QString::number(mes);
        TRegValoresSalarioMes salario;
        TRegValoresDecimoMes adiantamento, decimo;
        TRegValoresFeriasMes ferias;
        RecuperaValoresContrachequeSalario(chave, anoTexto, mesTexto, salario);
        RecuperaValoresContrachequeDecimoParcela(chave, anoTexto, mesTexto, 1, adiantamento);
        RecuperaValoresContrachequeDecimoParcela(chave, anoTexto, mesTexto, 2, decimo);
        RecuperaValoresContrachequeFerias(chave, anoTexto, mesTexto, ferias);
        LinhaExtrato linha = LinhaESocial(salario, adiantamento, decimo, ferias, reposicao);
        // False leaves items 1.112, 1.113 and 1.114 out of the termination credits.
        PoeRescisao(linha, LeRescisaoMes(fdm, chave, ano, mes, false));
        // The year's totals, from the month the 13th is complete on. Its net is the
        // 13th less what was withheld from it (INSS, tax, alimony): the month's net is
        // after the advance repaid, which the first instalment had paid. Like every net
        // it keeps the INSS replacement that an unticked box leaves out of the credits.
        bool completo = false;
        double bruto = 0;
        // The instalment number set in the record tells that this month has a second instalment.
        // The advance alone does not complete the 13th, so it leaves the yearly totals as they
        // were.
        if (decimo.Parcela == 2) {
            bruto = linha["DEC_SEGUNDA_PARCELA"];
            reposicaoAno += decimo.Vr1011;
            retidoAno += decimo.Vr2010 + decimo.Vr2011 + decimo.Vr2013;
            completo = true;
        }
        const DecimoRescisao decimoRescisao = LeDecimoRescisaoMes(fdm, chave, ano, mes);
        // The gross is replaced, not added, because the termination's items hold the year's whole
        // 13th, while replacement and withholdings accumulate. If the second instalment had 1200
        // with 100 withheld and a later termination has 1200 with 20 withheld, the gross is 1200,
        // the withheld total 120 and the net 1080.
        if (decimoRescisao.Creditos != 0) {
            bruto = decimoRescisao.Creditos;
            reposicaoAno += decimoRescisao.Reposicao;
            retidoAno += decimoRescisao.Retido;
            completo = true;
        }
        // The totals live outside the loop: they are 0 until the 13th is complete, and the months
        // after that repeat the last figures. With a gross of 1200, a replacement of 100 and 90
        // withheld, the net is 1210 either way, while the credits are 1300 with the replacement
        // and 1200 without it.
        if (completo) {
            creditosTotal = bruto + (reposicao ? reposicaoAno : 0);
            debitosTotal = retidoAno;
            liquidoTotal = Centavos(bruto + reposicaoAno) - Centavos(retidoAno);
        }
        linha["CREDITOS_DECIMO_TOTAL"] = creditosTotal;
        linha["DEBITOS_DECIMO_TOTAL"] = debitosTotal;
        linha["LIQUIDO_DECIMO_TOTAL"] = liquidoTotal;
        AcrescentaLinha(cdsESExtratoAnual, matricula, mes, linha);
        totais.Soma(linha);
        comDados = comDados || TemDados(linha);
    }
    // The twelve rows exist even when they are all zero, so the row count cannot tell an empty
    // year; comDados does. The rows are removed and the empty result tells the caller that no
    // document was made.
    if (!comDados) {
        cdsESExtratoAnual->EmptyDataSet();
        return Vazio;
    }
    // Appending left the table on December; the output starts from January.
    cdsESExtratoAnual->First();
    // These four totals go to the template as variables because they are not the plain sums of the
    // monthly columns: the repaid advance has been taken out of them.
    DefineTexto(QStringLiteral("Total_Primeira_Parcela_Decimo"), Valor(totais.PrimeiraAno()).trimmed());
    DefineTexto(QStringLiteral("Total_Adiantamento_Decimo"), Valor(totais.AdiantamentoAno()).trimmed());
    DefineTexto(QStringLiteral("Total_Creditos_Decimo"), Valor(totais.CreditosAno()).trimmed());
    DefineTexto(QStringLiteral("Total_Debitos_Decimo"), Valor(totais.DebitosAno()).trimmed());
    const QString noEmpregado = fdm->RecuperaEmpregado(chave, QStringLiteral("NOME"), Default);
    DefineTexto(QStringLiteral("No_Empregador"), ANoEmpregador);
    DefineSimples(QStringLiteral("Ano_Ref"), anoTexto);
    DefineTexto(QStringLiteral("Cpf_Empregador"), RotuloCpfEmpregador + MascaraCPF(ACpfEmpregador));
    DefineTexto(QStringLiteral("No_Empregado"), noEmpregado);
    const QString r =
        SaidaFormato(CaminhoEmpregado(AArquivo, anoTexto + QStringLiteral("_eSocial_Extrato_Anual_Salarios_"), chave,
                                      noEmpregado),
                     AFormato, ADialogar, ACopias);
    // Emptied after the output is finished, since the report reads its rows from this table. The
    // result is kept in r beforehand.
    cdsESExtratoAnual->EmptyDataSet();
    return r;
}

// ---- the older statement, every column a direct sum of the payslips

QString TfReports::ExtratoAnualSalarios(const QString& ANoEmpregador, const QString& AAnoRef,
                                        const QString& ACpfEmpregador, const QString& AMatricula,
                                        const QString& AReposicaoINSS, const QString& AArquivo,
                                        const QString& AFormato, bool ADialogar, int ACopias)
{
    RecriaTabela(cdsExtratoAnual, QStringLiteral("matricula;mes"));
    CarregaModelo(QStringLiteral("ExtratoAnualSalarios.fr3"));
    const int ano = StrToInt(AAnoRef.trimmed());
    if (AMatricula.trimmed().isEmpty()) return Vazio;
    const QString chave = ChaveSQL(AMatricula);
    const int matricula = chave.toInt();
    const bool reposicao = AReposicaoINSS.trimmed() != QLatin1String("False");
    const QString anoTexto = QString::number(ano);

    bool comDados = false;
    TotaisDecimo totais;
    for (int mes = 1; mes <= 12; ++mes) {
        // One list per payslip table, read month by month. The row is then summed from these
        // lines, so its figures depend on the stored items and not on the value records that the
        // eSocial statement uses.
        LinhaExtrato linha =
            LinhaAntiga(LeContrachequeMes(fdm, QStringLiteral("contracheque_salario"), chave, ano, mes),
                        LeContrachequeMes(fdm, QStringLiteral("contracheque_decimo"), chave, ano, mes),
                        LeContrachequeMes(fdm, QStringLiteral("contracheque_ferias_x"), chave, ano, mes), reposicao);
        // True takes all of the termination's group 1 items, also the three that the eSocial
        // statement leaves out, so the two documents can differ in a month with a termination.
        PoeRescisao(linha, LeRescisaoMes(fdm, chave, ano, mes, true));
        AcrescentaLinha(cdsExtratoAnual, matricula, mes, linha);
        // The same totals as in the eSocial statement, taken here from rows whose nets already
        // reflect the replacement choice.
        totais.Soma(linha);
        comDados = comDados || TemDados(linha);
    }
    if (!comDados) {
        cdsExtratoAnual->EmptyDataSet();
        return Vazio;
    }
    cdsExtratoAnual->First();
    DefineTexto(QStringLiteral("Total_Primeira_Parcela_Decimo"), Valor(totais.PrimeiraAno()).trimmed());
    DefineTexto(QStringLiteral("Total_Adiantamento_Decimo"), Valor(totais.AdiantamentoAno()).trimmed());
    DefineTexto(QStringLiteral("Total_Creditos_Decimo"), Valor(totais.CreditosAno()).trimmed());
    DefineTexto(QStringLiteral("Total_Debitos_Decimo"), Valor(totais.DebitosAno()).trimmed());
    const QString noEmpregado = fdm->RecuperaEmpregado(chave, QStringLiteral("NOME"), Default);
    DefineTexto(QStringLiteral("No_Empregador"), ANoEmpregador);
    DefineSimples(QStringLiteral("Ano_Ref"), anoTexto);
    DefineTexto(QStringLiteral("Cpf_Empregador"), RotuloCpfEmpregador + MascaraCPF(ACpfEmpregador));
    DefineTexto(QStringLiteral("No_Empregado"), noEmpregado);
    const QString r = SaidaFormato(
        CaminhoEmpregado(AArquivo, anoTexto + QStringLiteral("_Extrato_Anual_Salarios_"), chave, noEmpregado),
        AFormato, ADialogar, ACopias);
    cdsExtratoAnual->EmptyDataSet();
    return r;
}

// ---- the income statement

QString TfReports::ComprovanteRendimentos(const QString& ANoEmpregador, const QString& AAnoRef,
                                          const QString& ACpfEmpregador, const QString& AMatricula,
                                          const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                          int ACopias)
{
    RecriaTabela(cdsCompRendimentos, QStringLiteral("matricula;ano"));
    CarregaModelo(QStringLiteral("ComprovanteRendimentos.fr3"));
    const int ano = StrToInt(AAnoRef.trimmed());
    if (AMatricula.trimmed().isEmpty()) return Vazio;
    const QString chave = ChaveSQL(AMatricula);
    const QString anoTexto = QString::number(ano);
    // Runs a complete query that yields a single number and rounds it; the amounts taken from
    // payslips and alimony pass through it.
    auto soma = [&](const QString& ASql) { return Centavos(fdm->ComandoSelectDbl(ASql, Default)); };
    // One month of a payslip table. These queries have no alias, so AFiltro names its columns
    // bare, unlike the filters given to rescisao below.
    auto contracheque = [&](const char* ATabela, int AMes, const QString& AFiltro) {
        return soma(QStringLiteral(" select coalesce(sum(vr_rubrica), 0) from ") + QString::fromLatin1(ATabela) +
                    QStringLiteral(" where matricula = ") + chave + QStringLiteral(" and ano = ") + anoTexto +
                    QStringLiteral(" and mes = ") + QString::number(AMes) + AFiltro);
    };
    // The second character of tributacao marks the item as taxable here; the other positions are
    // not looked at.
    const QString tributavel = QStringLiteral(" and substring(tributacao from 2 for 1) = 'S'");
    const QString isento = QStringLiteral(" and substring(tributacao from 2 for 1) = 'N'");
    auto grupo = [](char AGrupo) {
        return QStringLiteral(" and substring(id_rubrica from 1 for 1) = '") + QLatin1Char(AGrupo) +
               QStringLiteral("'");
    };

    // The variables carry the numbers of the statement's lines: r301 goes to RUBRICA_3_01, r406 to
    // RUBRICA_4_06. They gather the payslips month by month, and then the terminations of the
    // whole year.
    double r301 = 0, r302 = 0, r304 = 0, r305 = 0, r406 = 0, r407 = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        // Taxable income of the month: group 1 of the holiday payslip, then groups 1 and 3 of the
        // salary payslip. Items 1.023 and 1.024 are kept out even when marked taxable.
        r301 += contracheque("contracheque_ferias_x", mes, grupo('1') + tributavel) +
                contracheque("contracheque_salario", mes,
                             grupo('1') + tributavel + QStringLiteral(" and id_rubrica not in ('1.023','1.024')")) +
                contracheque("contracheque_salario", mes, grupo('3') + tributavel);
        r302 += contracheque("contracheque_salario", mes, QStringLiteral(" and id_rubrica = '2.001'"));
        // The 13th's alimony is left to Quadro 5, which subtracts it.
        r304 += soma(QStringLiteral(" select coalesce(sum(vr_pensao), 0) from pensao where matricula = ") + chave +
                     QStringLiteral(" and ano_referencia = ") + anoTexto + QStringLiteral(" and mes_referencia = ") +
                     QString::number(mes) + QStringLiteral(" and not (") + PensaoDoDecimo() + QStringLiteral(")"));
        r305 += contracheque("contracheque_ferias_x", mes, QStringLiteral(" and id_rubrica = '2.009'")) +
                contracheque("contracheque_salario", mes, QStringLiteral(" and id_rubrica in ('2.002','2.009')"));
        r407 += contracheque("contracheque_ferias_x", mes, QStringLiteral(" and id_rubrica in ('1.012','1.005')")) +
                contracheque("contracheque_salario", mes, QStringLiteral(" and id_rubrica = '1.012'"));
    }

    // Terminations of the year.
    auto rescisao = [&](const QString& AFiltro) {
        // The whole year at once, from its first to its last day, because the statement does not
        // show the month of a termination.
        return SomaRescisao(fdm, chave, PrimeiroDiaAno(ano), DiaInteiro(UltimoDiaAno(ano)), AFiltro);
    };
    // The 13 in the name stands for groups 1 and 3 of the item codes, not for the 13th salary,
    // whose items are in decimoRescisao.
    const QString grupos13 = QStringLiteral(" and substring(a.id_rubrica from 1 for 1) in ('1','3')");
    const QString tributavelRescisao = QStringLiteral(" and substring(a.tributacao from 2 for 1) = 'S'");
    const QString decimoRescisao = QStringLiteral(" and a.id_rubrica in (") + RubricasDecimoRescisao +
                                   QStringLiteral(")");
    // The 13th paid at termination is taxed apart, in Quadro 5, not with the year's income.
    r301 += rescisao(grupos13 + tributavelRescisao + QStringLiteral(" and a.id_rubrica not in (") +
                     RubricasDecimoRescisao + QStringLiteral(")"));
    // Item 1.114 is a credit that lowers the INSS withheld at termination: with 300 in 2.113 and
    // 40 in 1.114, 260 is added.
    r302 += rescisao(QStringLiteral(" and a.id_rubrica = '2.113'")) -
            rescisao(QStringLiteral(" and a.id_rubrica = '1.114'"));
    r305 += rescisao(QStringLiteral(" and a.id_rubrica in ('2.110','2.116')"));
    // Exempt termination items, all but 1.062, which has its place in r407 on the next line.
    // Without the exclusion it would be declared twice.
    r406 += rescisao(grupos13 + QStringLiteral(" and substring(a.tributacao from 2 for 1) = 'N'"
                                               " and a.id_rubrica <> '1.062'"));
    r407 += rescisao(QStringLiteral(" and a.id_rubrica = '1.062'"));

    // The 13th salary, taxed apart from the other income: the year's gross 13th less
    // every INSS, IRRF and alimony withheld from a 13th and the dependants its tax
    // deducted. A termination that paid the 13th holds it whole (what the 13th run
    // paid before is repaid there); otherwise the second instalment's total, or
    // without one the first's, which deducts nothing.
    auto decimo = [&](const QString& AFiltro) {
        // Covers the year without looking at the instalment; a caller that wants one instalment
        // adds the filter made by parcela.
        return soma(QStringLiteral(" select coalesce(sum(vr_rubrica), 0) from contracheque_decimo where matricula = ") +
                    chave + QStringLiteral(" and ano = ") + anoTexto + AFiltro);
    };
    auto parcela = [](int AParcela, const char* ARubrica) -> QString {
        return QStringLiteral(" and id_parcela = ") + QString::number(AParcela) + QStringLiteral(" and id_rubrica = '") +
               QLatin1String(ARubrica) + QStringLiteral("'");
    };
    // Start of a choice among three sources, tried in order: termination, second instalment, first
    // instalment. They are not added together, since the later payments already hold the earlier
    // ones. A sum of 0 moves on to the next source.
    double total13 = rescisao(decimoRescisao + tributavelRescisao);
    // The deduction for dependants the 13th's tax took, as stored with the payment
    // that withheld it, never read again from the register or the table; and the
    // dependants that payment counted (-1 where it kept none), for a payment stored
    // before its deduction was.
    int mesDependentes = 0, qtGuardados = -1;
    bool deducaoGuardada = false;
    double deducaoDependentes = 0;
    // Copies what the payment stored into the variables above. Without a row they keep their
    // initial values. A null deduction leaves deducaoGuardada false, which leads to the
    // recalculation further down, whereas a stored 0 is an answer and is used. AQuantidade is null
    // for the termination, from which no count is read.
    const auto guardado = [&](const QString& ASql, const char* ADeducao, const char* AQuantidade) {
        std::unique_ptr<TADQuery> q = fdm->GetSelectDataSet(ASql, Default);
        if (q->IsEmpty()) return;
        const TField* d = q->FieldByName(QString::fromLatin1(ADeducao));
        if (!d->IsNull()) {
            deducaoGuardada = true;
            deducaoDependentes = Centavos(d->AsFloat());
        }
        if (AQuantidade) {
            const TField* n = q->FieldByName(QString::fromLatin1(AQuantidade));
            if (!n->IsNull()) qtGuardados = n->AsInteger();
        }
    };
    if (total13 != 0) {
        // The month of the year's latest termination. It chooses the tax table and the dependants
        // if the deduction has to be worked out again.
        mesDependentes = fdm->ComandoSelectInt(
            QStringLiteral(" select extract(month from max(dt_rescisao)) from rescisao where matricula = ") + chave +
                QStringLiteral("   and dt_rescisao >= ") + DataSQL(PrimeiroDiaAno(ano)) +
                QStringLiteral("   and dt_rescisao <= ") + DataSQL(DiaInteiro(UltimoDiaAno(ano))),
            Default);
        guardado(QStringLiteral(" select VR_DEDUCAO_DEPENDENTES_DECIMO from RESCISAO where MATRICULA = ") + chave +
                     QStringLiteral("   and DT_RESCISAO >= ") + DataSQL(PrimeiroDiaAno(ano)) +
                     QStringLiteral("   and DT_RESCISAO <= ") + DataSQL(DiaInteiro(UltimoDiaAno(ano))),
                 "VR_DEDUCAO_DEPENDENTES_DECIMO", nullptr);
    } else if ((total13 = decimo(parcela(2, "8.001"))) != 0) {
        // The stored total includes the INSS replacement, which is not part of the 13th to
        // declare: a total of 3080 with 80 in item 1.011 leaves 3000.
        total13 -= decimo(parcela(2, "1.011"));
        mesDependentes = fdm->ComandoSelectInt(QStringLiteral(" select coalesce(max(mes), 12) from decimo where "
                                                              "matricula = ") +
                                                   chave + QStringLiteral(" and ano = ") + anoTexto +
                                                   QStringLiteral(" and id_parcela = 2"),
                                               Default);
        guardado(QStringLiteral(" select VR_DEDUCAO_DEPENDENTES, QT_DEPENDENTES from DECIMO where MATRICULA = ") +
                     chave + QStringLiteral(" and ANO = ") + anoTexto + QStringLiteral(" and ID_PARCELA = 2"),
                 "VR_DEDUCAO_DEPENDENTES", "QT_DEPENDENTES");
    } else {
        // mesDependentes stays 0 here, and that alone keeps the recalculation below from running:
        // an advance deducts no dependants.
        total13 = decimo(parcela(1, "8.001"));
    }
    // The tax is kept apart from the other withholdings because it has a line of its own, r502,
    // and must be taken out again to find the base on which it was calculated.
    const double irrf13 = decimo(QStringLiteral(" and id_rubrica = '2.011'")) +
                          rescisao(QStringLiteral(" and a.id_rubrica = '2.117'"));
    // Includes irrf13. The sums cover both payers, whichever of them supplied total13, because a
    // termination does not undo what the 13th run withheld.
    const double retido13 = decimo(QStringLiteral(" and id_rubrica in ('2.010','2.013')")) +
                            rescisao(QStringLiteral(" and a.id_rubrica in ('2.114','2.122')")) + irrf13;
    // A payment stored before it kept its deduction: the dependants it counted where
    // it kept them (the register's where not) at the table's deduction per
    // dependant, none where the simplified discount, which replaces it, gave the
    // lower tax (from 05/2023, as the 13th's tax chose).
    if (!deducaoGuardada && mesDependentes > 0) {
        const QString mes = QString::number(mesDependentes);
        // A stored count of 0 is respected; just the initial -1 sends the question to the
        // register.
        const int qtDependentes =
            qtGuardados >= 0 ? qtGuardados : fdm->RecuperaQtDependentesIR(chave, anoTexto, mes, Default);
        const bool comSimplificado = EncodeDate(ano, mesDependentes, 1) >= EncodeDate(2023, 5, 1);
        double normal = 0, simplificado = 0;
        // Without dependants there is nothing to deduct, so the two taxes are not calculated and
        // stay 0. Before May 2023 they are not needed either.
        if (comSimplificado && qtDependentes > 0) {
            // The normal tax is taken on the 13th less INSS and alimony: with total13 at 3000 and
            // 300 withheld, 50 of it tax, the base is 3000 - 250 = 2750. The simplified one starts
            // from the full 3000, since its discount stands in for those deductions.
            normal = fdm->CalculaImpostoRenda(Centavos(total13 - (retido13 - irrf13)), qtDependentes, anoTexto, mes,
                                              Default);
            simplificado = fdm->CalculaImpostoRendaSimplificado(total13, anoTexto, mes, Default);
        }
        deducaoDependentes = calculo::DeducaoDependentesIR(
            qtDependentes, fdm->RecuperaValorDependente(anoTexto, mes, Default), comSimplificado, normal, simplificado);
    }
    // The net 13th of Quadro 5: 3000 less 300 withheld, tax included, less 200 for dependants
    // gives 2500.
    const double r501 = Centavos(total13 - retido13 - deducaoDependentes);
    const double r502 = Centavos(irrf13), r503 = 0;

    // Each beneficiary of alimony on one line, its amounts in a fixed order; the
    // 13th's alimony is listed too, though 3.04 leaves it out.
    const double pensaoDecimo =
        soma(QStringLiteral(" select coalesce(sum(vr_pensao), 0) from pensao where matricula = ") + chave +
             QStringLiteral(" and ano_referencia = ") + anoTexto + QStringLiteral(" and ") + PensaoDoDecimo());
    QString pensoes;
    // The 13th's alimony is added for this test because r304 excludes it; otherwise an employee
    // with alimony on the 13th alone would get no list.
    if (Centavos(r304 + pensaoDecimo) != 0) {
        std::unique_ptr<TADQuery> q = fdm->GetSelectDataSet(
            // The 13th run's and the termination's 13th alimony are one amount on the statement.
            QStringLiteral(" select CPF, BENEFICIARIO, REFERENCIA, coalesce(sum(VR_PENSAO), 0) as VR_PENSAO "
                           "   from (select CPF, BENEFICIARIO, VR_PENSAO, case when ") +
                PensaoDoDecimo() + QStringLiteral(" then ") + QString::number(kReferenciaPensaoDecimo) +
                QStringLiteral(" else ID_REFERENCIA end as REFERENCIA "
                               "           from PENSAO where MATRICULA = ") +
                chave + QStringLiteral(" and ANO_REFERENCIA = ") + anoTexto +
                QStringLiteral(") group by CPF, BENEFICIARIO, REFERENCIA order by CPF, REFERENCIA "),
            Default);
        // Joins the rows of one CPF on a line and opens a new one when it changes, which works
        // because the query orders by CPF first. The flag makes the first row open a line even if
        // its CPF is blank, and keeps a line break from preceding it.
        QString cpfAnterior;
        bool primeiro = true;
        for (q->First(); !q->Eof(); q->Next()) {
            const QString cpf = q->FieldByName(QStringLiteral("CPF"))->AsString().trimmed();
            if (primeiro || cpf != cpfAnterior) {
                if (!primeiro) pensoes += QStringLiteral("\r\n");
                pensoes += q->FieldByName(QStringLiteral("BENEFICIARIO"))->AsString().trimmed() +
                           QStringLiteral(" - CPF: ") + MascaraCPF(cpf);
                cpfAnterior = cpf;
                primeiro = false;
            }
            // The query gave both kinds of 13th alimony the same reference, so one test is enough
            // to tell them from the alimony on ordinary income.
            pensoes += PensaoSobreDecimo(q->FieldByName(QStringLiteral("REFERENCIA"))->AsInteger())
                           ? QStringLiteral(" - Sobre Décimo: ")
                           : QStringLiteral(" - Sobre Rendimentos: ");
            pensoes += Valor(q->FieldByName(QStringLiteral("VR_PENSAO"))->AsFloat()).trimmed();
        }
    }

    // The order is that of campos below, which pairs with it by position; a line added to one
    // needs its place in the other and in the size.
    const double valores[9] = {r301, r302, r304, r305, r406, r407, r501, r502, r503};
    bool algum = false;
    // A negative amount counts as content too. If all nine are zero in cents, no row is written
    // and no document is made.
    for (double v : valores) algum = algum || Centavos(v) != 0;
    if (!algum) {
        cdsCompRendimentos->EmptyDataSet();
        return Vazio;
    }
    const QString noEmpregado = fdm->RecuperaEmpregado(chave, QStringLiteral("NOME"), Default);
    TDataSet* t = cdsCompRendimentos;
    // The statement is a single row: the report takes the names, the amounts and the alimony list
    // from it.
    t->Append();
    t->FieldByName(QStringLiteral("MATRICULA"))->SetAsInteger(chave.toInt());
    t->FieldByName(QStringLiteral("ANO"))->SetAsInteger(ano);
    t->FieldByName(QStringLiteral("NOME_EMPREGADOR"))->SetAsString(ANoEmpregador);
    t->FieldByName(QStringLiteral("CPF_EMPREGADOR"))->SetAsString(MascaraCPF(ACpfEmpregador));
    t->FieldByName(QStringLiteral("NOME_EMPREGADO"))->SetAsString(noEmpregado);
    t->FieldByName(QStringLiteral("CPF_EMPREGADO"))
        ->SetAsString(MascaraCPF(fdm->RecuperaEmpregado(chave, QStringLiteral("CPF"), Default)));
    const char* const campos[9] = {"RUBRICA_3_01", "RUBRICA_3_02", "RUBRICA_3_04", "RUBRICA_3_05", "RUBRICA_4_06",
                                   "RUBRICA_4_07", "RUBRICA_5_01", "RUBRICA_5_02", "RUBRICA_5_03"};
    for (int i = 0; i < 9; ++i) PoeDinheiro(t, QString::fromLatin1(campos[i]), valores[i]);
    // Without alimony the field is left unset, so the heading does not appear above an empty list.
    if (!pensoes.isEmpty())
        t->FieldByName(QStringLiteral("RUBRICA_7_00"))
            ->SetAsString(QStringLiteral("PENSÃO ALIMENTÍCIA ") + QStringLiteral("\r\n") + pensoes);
    t->Post();
    t->First();
    const QString r = SaidaFormato(
        CaminhoEmpregado(AArquivo, anoTexto + QStringLiteral("_") + QStringLiteral("_Comprovante_Rendimentos_"), chave,
                         noEmpregado),
        AFormato, ADialogar, ACopias);
    cdsCompRendimentos->EmptyDataSet();
    return r;
}
