/*
 * Picks the payslip template, words the receipt and the work booklet, and works out the figures
 * and rules of the termination documents without touching the database. CaixasTermo drives the
 * termination boxes: Acumula looks up an item's code there and adds the amount at the same index,
 * and Caixa and Saldo read the sums back rounded. All items have to be accumulated before Saldo is
 * asked for, since it weighs the totals gathered so far.
 */
#include "reports/modulo/calculos.h"
#include "core/base/extenso.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/calculo/calculodatas.h"
#include <QDate>
#include <QStringList>

namespace relatorios {

QString CTPSNumeroSerie(const QString& ANumero, const QString& ASerie, const QString& AUF)
{
    const QString ctps = TextoCTPS(ANumero, ASerie, AUF);
    // With nothing recorded the text is already a full statement, so it takes no "Número" in
    // front.
    if (ctps == CTPSNaoInformada) return QStringLiteral("CTPS ") + ctps;
    return ANumero.trimmed().isEmpty() ? QStringLiteral("CTPS ") + ctps : QStringLiteral("CTPS Número ") + ctps;
}

QString ModeloContracheque(const QString& ADocumento, int ALinhas, bool AFolhaUnica)
{
    // The limit itself is excluded: 13 lines with AFolhaUnica give the A5New template, 14 give the
    // plain one.
    if (ALinhas < LinhasFolhaUnica && AFolhaUnica) return ADocumento + QStringLiteral("A5New.fr3");
    return ADocumento + QStringLiteral(".fr3");
}

QString TextoRecibo(double ALiquido)
{
    return QStringLiteral("Recebi a importância discriminada neste recibo.\r\n(") + ExtensoMonetario(ALiquido) +
           u')';
}

const std::array<TCaixaTermo, QtCaixasTermo> CaixasTermo = {{
    {"Saldo_Salario_Mes_Rescisao", "1.050"},
    {"Decimo_Terceiro_Proporcional", "1.063"},
    {"Ferias_Proporcionais", "1.065 1.100 1.101 1.102 1.103 1.106 1.107"},
    {"Terco_Constitucional", "1.068"},
    {"Salario_Mes_Anterior", "1.094"},
    {"Indenizacao_Contrato_Empregador", "1.021 1.061"},
    {"Ferias_Vencidas", "1.066 1.110 1.111"},
    {"Aviso_Indenizado_Empregador", "1.069 1.072 1.073 1.074 1.075 1.086 1.087"},
    {"Ferias_Aviso_Previo", "1.071"},
    {"Outras_Verbas", "3. 1.009 1.011"},
    {"Decimo_Terceiro_Indenizado", "1.070"},
    {"HE_Diurnas", "1.076 1.077 1.082 1.083 1.096 1.097"},
    {"HE_Noturnas", "1.078 1.079 1.084 1.085 1.098 1.099"},
    {"AD_Noturno", "1.080 1.081 1.088 1.104 1.105"},
    {"Horas_Extras_Banco", "1.108 1.109"},
    {"Salario_Familia", "1.062"},
    {"Ferias_Gozadas_Mes", "1.112"},
    {"Ad_Ferias_Gozadas_Mes", "1.113"},
    {"Provisao_INSS_Ferias_Gozadas_Mes", "1.114"},
    {"Pensao_Alimenticia", "2.100 2.122"},
    {"Previdencia_Social", "2.113"},
    {"Imposto_Renda", "2.116"},
    {"IR_Ferias", "2.110"},
    {"IR_Decimo", "2.117"},
    {"Aviso_Indenizado_Empregado", "2.103"},
    {"Indenizacao_Contrato_Empregado", "2.104"},
    {"Previdencia_Social_Decimo", "2.114"},
    {"Adiantamento_Salarial", "2.101"},
    {"Adiantamento_Decimo", "2.102"},
    {"Outros_Descontos", "4."},
    {"Vale_Transporte", "2.106"},
    {"Faltas", "2.120"},
    {"Deducao_Ferias_Gozadas", "2.121"},
}};

namespace {

// Walks the table in order and returns the first box that lists the code, or -1: "1.101" gives 2,
// "3.045" gives 9 through the group "3.", "1.115" gives -1.
int IndiceCaixa(const QString& rubrica)
{
    for (int i = 0; i < QtCaixasTermo; ++i)
        for (const QString& c : QString::fromLatin1(CaixasTermo[size_t(i)].rubricas).split(u' ', Qt::SkipEmptyParts)) {
            // "3." is a whole group; a code like "3.1" would not be one of its items.
            const bool grupo = c.size() == 2;
            if (grupo ? rubrica.startsWith(c) : rubrica == c) return i;
        }
    return -1;
}

int IndiceSalarioFamilia()
{
    // Looked up by code and kept, so reordering the table does not break Saldo.
    static const int i = IndiceCaixa(QStringLiteral("1.062"));
    return i;
}

} // namespace

void TSomasTermo::Acumula(const QString& ARubrica, double AValor)
{
    const QString r = ARubrica.trimmed();
    // The sums stay unrounded here; rounding waits until they are read.
    if (r == QLatin1String("8.001")) prvCreditos += AValor;
    else if (r == QLatin1String("8.002")) prvDebitos += AValor;
    else if (r == QLatin1String("8.003")) prvLiquido += AValor;
    else if (const int i = IndiceCaixa(r); i >= 0) prvCaixas[size_t(i)] += AValor;
}

double TSomasTermo::Caixa(int i) const
{
    if (i < 0 || i >= QtCaixasTermo) return 0;
    return ArredondaValor(prvCaixas[size_t(i)], 2);
}

double TSomasTermo::Caixa(const QString& AVariavel) const
{
    // A name that is not in the table reads as 0, like an empty box, so names have to match it
    // letter for letter.
    for (int i = 0; i < QtCaixasTermo; ++i)
        if (AVariavel == QLatin1String(CaixasTermo[size_t(i)].variavel)) return Caixa(i);
    return 0;
}

TSaldoTermo TSomasTermo::Saldo() const
{
    TSaldoTermo s;
    s.Creditos = ArredondaValor(prvCreditos, 2);
    s.Debitos = ArredondaValor(prvDebitos, 2);
    s.Liquido = ArredondaValor(prvLiquido, 2);
    // Credits 1000, debits 1200 and a family allowance of 50 give Ajuste 250, Creditos 1250 and
    // Liquido 50, which replaces the accumulated 8.003. Equal totals take this branch too.
    if (s.Debitos >= s.Creditos) {
        s.Ajuste = ArredondaValor(s.Debitos - s.Creditos + Caixa(IndiceSalarioFamilia()), 2);
        s.Creditos = ArredondaValor(s.Creditos + s.Ajuste, 2);
        s.Liquido = ArredondaValor(s.Creditos - s.Debitos, 2);
    }
    return s;
}

bool RemuneracaoPelaBaseINSS(TDateTime ADtRescisao)
{
    // Whole days are compared, so the time of day has no effect: 30/09/2015 gives false,
    // 01/10/2015 true.
    return DiaInteiro(ADtRescisao) >= DiaInteiro(EncodeDate(AnoInicioESocial, MesInicioESocial, 1));
}

void MesAnterior(TDateTime AData, int& AAno, int& AMes)
{
    // QDate pulls the day back to the end of a shorter month, so 31 March gives February.
    const QDate d = ParaQDate(AData).addMonths(-1);
    AAno = d.year();
    AMes = d.month();
}

bool RescisaoSemAviso(const QString& ACodigoMotivo, bool AComDataAviso, int AQtDiasAviso)
{
    return !AComDataAviso && calculo::MotivoSemAviso(ACodigoMotivo, AQtDiasAviso > 0);
}

bool FGTSSemGuiaRescisoria(const QString& ACodigoMotivo)
{
    static const QStringList motivos = {QStringLiteral("01"), QStringLiteral("04"), QStringLiteral("07"),
                                        QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10")};
    // Compared as text: "1" does not match "01".
    return motivos.contains(ACodigoMotivo);
}

} // namespace relatorios
