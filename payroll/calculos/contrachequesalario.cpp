/*
 * Turns the amounts the salary calculation left in the fields of TCalculoSalario into payslip
 * lines in Linhas. It works out no pay of its own: it chooses which amounts get a line, under
 * which code, and with which quantity and text. Credits go in first, then the numbering jumps
 * ahead for the deductions, and the totals close the set. CalculaEncargos has to run before it,
 * because most fields still at zero give a missing line and no error.
 */
#include "core/base/numeros.h"
#include "payroll/calculos/calculosalario.h"
#include "payroll/processamento/linhascontracheque.h"
#include "registers/calculos/tributacaoesocial.h"

namespace {

QString Dias(qint64 n) { return TextoQuantidade(n, QStringLiteral("dia"), QStringLiteral("dias")); }

// A count as its plain decimal text ("3,5"), for lateness hours.
QString TextoDecimal(double v)
{
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 comes out as "0.3", and 2 as "2"
    // without decimals.
    QString t = QString::number(v, 'g', 15);
    // QString::number writes a dot whatever the locale, so the separator is swapped here.
    t.replace(u'.', Formato::SeparadorDecimal);
    return t;
}

} // namespace

// Clears nothing itself: the credits and debits CalculaEncargos put in Linhas stay beside the
// lines added here.
void TCalculoSalario::MontaContrachequeSalario()
{
    const QString C = QStringLiteral("C"), D = QStringLiteral("D"), informativa = QStringLiteral("---");
    const auto entre = [](const QString& texto) { return QStringLiteral(" (") + texto + u')'; };

    Linhas.IniciaNumeracao(100);

    // The vacation of the month, matched by the advance debited at 2.018.
    if (prvBaseINSSFerias != 0) {
        // The three credits hang on the same test as the 2.018 debit further down. Change both
        // together, or the vacation would be credited without its matching debit.
        const QString dias = entre(Dias(prvQtDiasFerias));
        Linhas.Adiciona(QStringLiteral("1.023"), prvVrFeriasGozadasMes, 0, C, dias);
        Linhas.Adiciona(QStringLiteral("1.024"), prvVrAdicionalFeriasGozadasMes, 0, C, dias);
        Linhas.Adiciona(QStringLiteral("1.025"), prvINSSEmpregadoFerias, 0, C, dias);
    }
    // Added without a zero test, unlike most credits below.
    Linhas.Adiciona(QStringLiteral("1.001"), prvSalario, 0, C, entre(Dias(prvQtDiasSalario)));
    if (prvSalarioReduzido != 0)
        Linhas.Adiciona(QStringLiteral("1.001"), prvSalarioReduzido, 0, C,
                        QStringLiteral(" Reduzido") + entre(Dias(prvQtDiasSalarioReduzido)));

    // Overtime: every slot for each kind in turn, day hours first.
    const TRegArrayHoraExtra& h = prvRegArrayHoraExtra;
    struct Grupo {
        const char* periodo;
        bool reflexo;
        const char* rubrica;
    };
    // The array's order is the payslip's order. With two day slots and one night slot, all with
    // amounts, the lines run 1.013, 1.013, 1.014, 1.014, 1.015, 1.016.
    const Grupo grupos[] = {{"D", false, "1.013"}, {"D", true, "1.014"}, {"N", false, "1.015"}, {"N", true, "1.016"}};
    for (const Grupo& g : grupos)
        for (int i = 0; i < h.Quantidade; ++i) {
            const double valor = g.reflexo ? h.VrDSR[i] : h.VrHoras[i];
            // The period is compared trimmed and in upper case, so " d" counts as "D"; a slot with
            // another letter gets no line.
            if (h.Periodo[i].trimmed().toUpper() != QLatin1String(g.periodo) || !(valor > 0)) continue;
            // The 1.014 and 1.016 lines also carry the slot's overtime hours as their quantity,
            // not a number of rest days.
            Linhas.Adiciona(QLatin1String(g.rubrica), valor, h.QtHoras[i], C,
                            QStringLiteral(" (") + TextoHoras(h.QtHoras[i]) + QStringLiteral(" a ") +
                                FormataNumero(h.Percentual[i], 2) + QStringLiteral("%)"));
        }
    if (prvVrAdNoturno != 0)
        Linhas.Adiciona(QStringLiteral("1.017"), prvVrAdNoturno, prvQtHorasAdNoturno, C,
                        entre(TextoHoras(prvQtHorasAdNoturno)));
    if (prvVrDSRAdNoturno != 0)
        Linhas.Adiciona(QStringLiteral("1.018"), prvVrDSRAdNoturno, prvQtHorasAdNoturno, C,
                        entre(TextoHoras(prvQtHorasAdNoturno)));

    // December's differences of the 13th-salary averages.
    const QString diferenca = QStringLiteral("Diferença Média ");
    // The hours decide for the pair: with `qt` at zero neither line is added, even if an amount is
    // set. The codes are those of the month's own overtime and night premium, so `diferenca` is
    // what tells these lines apart.
    const auto diferencas = [&](const char* horas, const char* reflexo, double qt, double vr, double vrDSR) {
        if (qt == 0) return;
        const QString texto = entre(TextoHoras(qt));
        Linhas.Adiciona(QLatin1String(horas), vr, qt, C, texto, {}, diferenca);
        if (vrDSR != 0) Linhas.Adiciona(QLatin1String(reflexo), vrDSR, qt, C, texto, {}, diferenca);
    };
    diferencas("1.013", "1.014", prvDifQtHorasExtrasDiurnas, prvDifVrHorasExtrasDiurnas,
               prvDifVrDSRHorasExtrasDiurnas);
    diferencas("1.015", "1.016", prvDifQtHorasExtrasNoturnas, prvDifVrHorasExtrasNoturnas,
               prvDifVrDSRHorasExtrasNoturnas);
    diferencas("1.017", "1.018", prvDifQtHorasAdNoturno, prvDifVrAdNoturno, prvDifVrDSRAdNoturno);

    if (prvVrSalarioFamilia != 0)
        Linhas.Adiciona(QStringLiteral("1.012"), prvVrSalarioFamilia, prvQtCotasSF, C,
                        entre(TextoQuantidade(prvQtCotasSF, QStringLiteral("cota"), QStringLiteral("cotas"))));

    // Vacation pay valued again after a raise.
    const QString ajuste = QStringLiteral(" (ajuste reprocessamento férias)");
    // These tests are for non-zero, so a negative difference gets its line too.
    if (prvDifSalarioFerias != 0) Linhas.Adiciona(QStringLiteral("1.002"), prvDifSalarioFerias, 0, C, ajuste);
    if (prvDifTercoFerias != 0) Linhas.Adiciona(QStringLiteral("1.003"), prvDifTercoFerias, 0, C, ajuste);
    if (prvDifAbonoPecuniario != 0) Linhas.Adiciona(QStringLiteral("1.005"), prvDifAbonoPecuniario, 0, C, ajuste);
    if (prvDifTercoAbono != 0) {
        QString letras;
        // The letters are looked up as of the month's first day, so they follow the rules of the
        // month processed and not of the day it is run.
        RetornaTributacaoESocial(QStringLiteral("CONTRACHEQUESALARIO"), QStringLiteral("eSocial1940"), letras,
                                 Referencia.Inicio);
        Linhas.Adiciona(QStringLiteral("1.022"), prvDifTercoAbono, 0, C, ajuste, letras);
    }
    if (prvDifDobraFerias != 0) Linhas.Adiciona(QStringLiteral("1.020"), prvDifDobraFerias, 0, C, ajuste);
    if (prvDifTercoDobraFerias != 0) Linhas.Adiciona(QStringLiteral("1.021"), prvDifTercoDobraFerias, 0, C, ajuste);

    if (prvReposicaoINSSSalario != 0) Linhas.Adiciona(QStringLiteral("1.009"), prvReposicaoINSSSalario, 0, C);

    // The aids of the emergency agreements carry fixed texts.
    if (prvVrAjudaSuspensao > 0)
        Linhas.AdicionaTexto(QStringLiteral("3.090"), QStringLiteral("Ajuda Compensatória Suspensão Contrato - MP 936"),
                             prvVrAjudaSuspensao, 0, C, QStringLiteral("NNN"));
    // Shares code 3.090 with the suspension aid, so the fixed text tells the two apart in a month
    // that has both.
    if (prvVrAjudaReducao > 0)
        Linhas.AdicionaTexto(QStringLiteral("3.090"), QStringLiteral("Ajuda Compensatória Redução Salarial - MP 936"),
                             prvVrAjudaReducao, 0, C, QStringLiteral("NNN"));

    // Deductions.
    Linhas.IniciaNumeracao(300);
    Linhas.Adiciona(QStringLiteral("2.001"), prvINSSEmpregado, 0, D, {}, informativa);
    if (prvImpostoRenda != 0) Linhas.Adiciona(QStringLiteral("2.002"), prvImpostoRenda, 0, D, {}, informativa);
    if (prvValeTransporte != 0) Linhas.Adiciona(QStringLiteral("2.003"), prvValeTransporte, 0, D, {}, informativa);
    if (prvMoradia != 0) Linhas.Adiciona(QStringLiteral("2.004"), prvMoradia, 0, D, {}, informativa);
    if (prvFaltas != 0)
        Linhas.Adiciona(QStringLiteral("2.005"), prvFaltas, prvQtDiasFaltas, D, entre(Dias(prvQtDiasFaltas)),
                        informativa);
    // Exactly 1 takes the singular; 0.5 reads "0,5 horas" where the separator is a comma.
    if (prvAtrasos != 0)
        Linhas.Adiciona(QStringLiteral("2.016"), prvAtrasos, prvQtHorasAtraso, D,
                        entre(TextoDecimal(prvQtHorasAtraso) + u' ' +
                              (prvQtHorasAtraso == 1 ? QStringLiteral("hora") : QStringLiteral("horas"))),
                        informativa);
    if (prvDSR != 0)
        Linhas.Adiciona(QStringLiteral("2.017"), prvDSR, prvQtDSR, D, entre(QString::number(prvQtDSR)), informativa);
    const TRegArrayPensao& p = prvRegArrayPensao;
    // Up to four lines for each beneficiary, one for each non-zero amount: 300 in PercentualRL and
    // 50 in ValorFixo give two 2.013 lines.
    for (int i = 0; i < p.Quantidade; ++i)
        for (double valor : {p.PercentualRL[i], p.PercentualRB[i], p.PercentualSM[i], p.ValorFixo[i]})
            if (valor != 0)
                Linhas.Adiciona(QStringLiteral("2.013"), valor, 0, D, QStringLiteral(" - ") + p.NoBeneficiario[i],
                                informativa);
    if (prvBaseINSSFerias != 0) Linhas.Adiciona(QStringLiteral("2.018"), prvBaseINSSFerias, 0, D, {}, informativa);

    // The totals come from the fields and are not summed from Linhas, so a line added in this
    // method alone would leave the net pay unchanged.
    Linhas.AdicionaTotais(prvTotalCreditos, prvTotalDebitos, prvValorLiquido);
}
