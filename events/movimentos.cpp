/*
 * Holds the tables of credit and debit kinds and turns them into captions that carry the pay item
 * code and the single-occurrence flag inside brackets. The Extrai functions take those captions
 * apart again, so the caption format is a contract between Itens and them. The remaining functions
 * classify codes, spread a movement over months and word its receipt. They work only on their
 * arguments and the constant tables.
 */
#include "events/movimentos.h"
#include "core/calculo/calculodatas.h"
#include "core/base/numeros.h"

namespace calculo {

namespace {

// Rotulo must not hold "[" and Codigo must not hold "-", because the captions are later split at
// the first of each.
struct TItem {
    const char* Rotulo;
    const char* Codigo;
    int Indicador;
};

// The order matters: ItemCreditoPadrao (12) and ItemCreditoEmpregador (20) in the header are
// positions in this table, so a row inserted or moved above them shifts what they select.
const TItem kCreditos[] = {
    {"Gratificação/Abono Eventual (com IRRF)", "3.001", 1},
    {"Gratificação/Abono Permanente (com INSS, IRRF, FGTS)", "3.002", 0},
    {"Dobra de Repouso Remunerado (com INSS, IRRF, FGTS)", "3.097", 1},
    {"Dobra de Feriado (com INSS, IRRF, FGTS)", "3.098", 1},
    {"Créditos Rescisão (com INSS, IRRF, FGTS)", "3.100", 1},
    {"Créditos Rescisão (sem INSS, IRRF, FGTS)", "3.083", 1},
    {"Créditos Rescisão (com INSS)", "3.089", 1},
    {"Créditos Rescisão (com IRRF)", "3.085", 1},
    {"Créditos Rescisão (com FGTS)", "3.084", 1},
    {"Créditos Rescisão (com INSS, IRRF)", "3.088", 1},
    {"Créditos Rescisão (com INSS, FGTS)", "3.087", 1},
    {"Créditos Rescisão (com IRRF, FGTS)", "3.086", 1},
    {"Créditos Diversos (com INSS, IRRF, FGTS)", "3.099", 0},
    {"Créditos Diversos (sem INSS, IRRF, FGTS)", "3.090", 0},
    {"Créditos Diversos (com INSS)", "3.096", 0},
    {"Créditos Diversos (com IRRF)", "3.092", 0},
    {"Créditos Diversos (com FGTS)", "3.091", 0},
    {"Créditos Diversos (com INSS, IRRF)", "3.095", 0},
    {"Créditos Diversos (com INSS, FGTS)", "3.094", 0},
    {"Créditos Diversos (com IRRF, FGTS)", "3.093", 0},
    {"Outros Créditos (definidos pelo empregador)", "0", 0},
};

// Positions count here too: 7 is the default kind and 8 the employer's own.
const TItem kDebitos[] = {
    {"Acerto de Gratificação/Abono Eventual", "4.001", 0},
    {"Acerto de Gratificação/Abono Permanente", "4.002", 0},
    {"Acerto de Dobra de Repouso Remunerado", "4.097", 0},
    {"Acerto de Dobra de Feriado", "4.098", 0},
    {"Adiantamento de Salário (normal)", "4.050", 0},
    {"Adiantamento Salarial Rescisão", "2.101", 1},
    {"Débitos Diversos Rescisão", "4.100", 1},
    {"Débitos Diversos", "4.099", 0},
    {"Outros Débitos (definidos pelo empregador)", "0", 0},
};

// N is deduced from the array, so a new row needs no count changed. The row "Débitos Diversos"
// becomes "Débitos Diversos [4.099-0]".
template <std::size_t N>
QStringList Itens(const TItem (&itens)[N])
{
    QStringList r;
    for (const TItem& i : itens)
        r << QStringLiteral("%1 [%2-%3]").arg(QString::fromUtf8(i.Rotulo), QString::fromLatin1(i.Codigo)).arg(i.Indicador);
    return r;
}

// The text between "[" and "]".
QString Colchetes(const QString& item)
{
    const qsizetype abre = item.indexOf(u'[');
    if (abre < 0) return {};
    const qsizetype fecha = item.indexOf(u']', abre);
    // Without a closing bracket the length is -1, which makes mid() take everything to the end.
    return item.mid(abre + 1, fecha < 0 ? -1 : fecha - abre - 1);
}

} // namespace

QStringList ItensMovimentoCredito() { return Itens(kCreditos); }
QStringList ItensMovimentoDebito() { return Itens(kDebitos); }

QString ExtraiCodigoRubrica(const QString& item)
{
    const QString dentro = Colchetes(item);
    const qsizetype traco = dentro.indexOf(u'-');
    // A caption without brackets gives an empty code; brackets without "-" give their whole
    // content.
    return (traco < 0 ? dentro : dentro.left(traco)).trimmed();
}

int ExtraiIndicadorUnico(const QString& item)
{
    const QString dentro = Colchetes(item);
    const qsizetype traco = dentro.indexOf(u'-');
    int indicador = 0;
    if (traco >= 0) TryStrToInt(dentro.mid(traco + 1).trimmed(), indicador);
    return indicador;
}

QString ExtraiDescricaoMovimento(const QString& item)
{
    const qsizetype abre = item.indexOf(u'[');
    return (abre < 0 ? item : item.left(abre)).trimmed();
}

QString DCRubrica(const QString& codigo)
{
    // Only the first character decides, so the "0" of an employer-defined kind gives empty until a
    // real code replaces it.
    if (codigo.startsWith(u'3')) return QStringLiteral("C");
    if (codigo.startsWith(u'4')) return QStringLiteral("D");
    return {};
}

bool PartesRubrica(const QString& codigo, int& grupo, int& subgrupo)
{
    const QString c = codigo.trimmed();
    // Exactly five characters: "3.084" gives group 3 and subgroup 84. On false, grupo and subgrupo
    // are left untouched.
    if (c.size() != 5 || c[1] != u'.' || !c[0].isDigit()) return false;
    for (int i = 2; i < 5; ++i)
        if (!c[i].isDigit()) return false;
    grupo = c[0].digitValue();
    subgrupo = c.mid(2).toInt();
    return true;
}

bool RubricaDoEmpregador(const QString& codigo, int grupo)
{
    int g = 0, s = 0;
    // The limit is exclusive: for group 3, "3.100" is refused and "3.101" accepted.
    return PartesRubrica(codigo, g, s) && g == grupo && s > 100;
}

std::vector<TDateTime> DatasMovimentos(TDateTime primeira, int quantidade)
{
    std::vector<TDateTime> datas;
    for (int n = 1; n <= quantidade; ++n) datas.push_back(n == 1 ? DiaInteiro(primeira) : IncrementaMes(primeira, n - 1));
    return datas;
}

QString TextoReciboMovimento(const QString& dc, const QString& codigo, int quantidade, const QString& primeira,
                             const QString& ultima, const QString& historico)
{
    // Either source is enough: 2.101, whose code says neither, still gets the debit text when dc
    // is "D".
    const bool debito = dc == QLatin1String("D") || codigo.startsWith(u'4');
    const bool credito = dc == QLatin1String("C") || codigo.startsWith(u'3');
    if (!debito && !credito) return {};
    // The four values go in with a single arg() call, so a "%1" typed in the history is printed as
    // it stands.
    const QString linhas = QStringLiteral("Quantidade de movimentos: %1\n"
                                          "Data do primeiro movimento: %2\n"
                                          "Data do último movimento: %3\n"
                                          "Descrição: %4\n\n")
                               .arg(QString::number(quantidade), primeira, ultima, historico);
    return linhas + (debito ? QStringLiteral("Reconheço o valor do débito acima discriminado e autorizo o desconto "
                                             "na folha de pagamento.")
                            : QStringLiteral("Recebi o valor acima discriminado ao qual dou pleno quitação."));
}

} // namespace calculo
