#include "core/base/numeros.h"
#include "payroll/processamento/linhascontracheque.h"
#include "registers/calculos/tributacaoesocial.h"
#include "vacation_termination/ferias/calculoferias.h"

namespace {

const QString kTipoContracheque = QStringLiteral("CONTRACHEQUEFERIAS");

// "(reserva para desconto na folha MM/yyyy)": the payroll of the month whose days
// the INSS belongs to.
QString Reserva(TDateTime dia)
{
    return QStringLiteral(" (reserva para desconto na folha ") + FormataData(dia, QStringLiteral("MM/yyyy")) +
           u')';
}

} // namespace

void TCalculoFerias::MontaContrachequeFerias()
{
    const QString C = QStringLiteral("C"), D = QStringLiteral("D"), informativa = QStringLiteral("---");
    // The letters of the eSocial code on the vacation start; empty (the pay item's
    // own) for a code without a rule.
    const auto esocial = [this](const char* codigo) {
        QString letras;
        RetornaTributacaoESocial(kTipoContracheque, QLatin1String(codigo), letras, prvDtIniFerias);
        return letras;
    };

    Linhas.IniciaNumeracao(100);
    Linhas.Adiciona(QStringLiteral("1.002"), prvSalarioFerias, 0, C, {}, esocial("eSocial1900"));

    // Averages of overtime: one pass per code over every slot, in slot order.
    const TRegArrayMediaHorasExtras& h = prvRegArrayMediaHoraExtras;
    struct Grupo {
        const char* periodo;
        bool reflexo;
        const char* rubrica;
        const char* codigo;
    };
    const Grupo grupos[] = {{"D", false, "1.013", "eSocial1100"},
                            {"D", true, "1.014", "eSocial1210"},
                            {"N", false, "1.015", "eSocial1101"},
                            {"N", true, "1.016", "eSocial1210"}};
    for (const Grupo& g : grupos) {
        const QString letras = esocial(g.codigo);
        for (int i = 0; i < h.Quantidade(); ++i) {
            const double valor = g.reflexo ? h.VrDSR.value(i) : h.VrHoras.value(i);
            if (h.Periodo.at(i).trimmed().toUpper() != QLatin1String(g.periodo) || !(valor > 0)) continue;
            Linhas.Adiciona(QLatin1String(g.rubrica), valor, h.QtHoras.value(i), C,
                            QStringLiteral(" (") + TextoHoras(h.QtHoras.value(i)) + QStringLiteral(" a ") +
                                FormataNumero(h.Percentual.value(i), 2) + QStringLiteral("%)"),
                            letras);
        }
    }
    if (prvVrAdNoturno != 0)
        Linhas.Adiciona(QStringLiteral("1.017"), prvVrAdNoturno, prvQtHorasAdNoturno, C,
                        QStringLiteral(" (") + TextoHoras(prvQtHorasAdNoturno) + u')', esocial("eSocial1130"));
    if (prvVrDSRAdNoturno != 0)
        Linhas.Adiciona(QStringLiteral("1.018"), prvVrDSRAdNoturno, prvQtHorasAdNoturno, C, {}, esocial("eSocial1211"));

    Linhas.Adiciona(QStringLiteral("1.003"), prvAdicionalFerias, 0, C, {}, esocial("eSocial1901"));
    if (prvAbonoPecuniario != 0) Linhas.Adiciona(QStringLiteral("1.005"), prvAbonoPecuniario, 0, C);
    if (prvAdicionalFeriasAbono != 0)
        Linhas.Adiciona(QStringLiteral("1.022"), prvAdicionalFeriasAbono, 0, C, {}, esocial("eSocial1940"));
    if (prvVrDobraFerias != 0) Linhas.Adiciona(QStringLiteral("1.020"), prvVrDobraFerias, 0, C);
    if (prvVrTercoDobraFerias != 0) Linhas.Adiciona(QStringLiteral("1.021"), prvVrTercoDobraFerias, 0, C);
    if (prvReposicaoINSSFerias != 0) Linhas.Adiciona(QStringLiteral("1.010"), prvReposicaoINSSFerias, 0, C);

    // The employee INSS, reserved for the payroll of the month its days fall in.
    Linhas.IniciaNumeracao(300);
    Linhas.Adiciona(QStringLiteral("2.008"),
                    ArredondaValor(prvINSSFeriasEmpregado - prvINSSFeriasEmpregadoMesSeguinte, 2), 0, D,
                    Reserva(prvDtIniFerias), informativa);
    if (prvINSSFeriasEmpregadoMesSeguinte != 0)
        Linhas.Adiciona(QStringLiteral("2.008"), prvINSSFeriasEmpregadoMesSeguinte, 0, D, Reserva(prvDtFimFerias),
                        informativa);
    if (prvImpostoRenda != 0) Linhas.Adiciona(QStringLiteral("2.009"), prvImpostoRenda, 0, D, {}, informativa);
    const TRegArrayPensao& p = prvRegArrayPensao;
    for (int i = 0; i < p.Quantidade; ++i)
        for (double valor : {p.PercentualRL[i], p.PercentualRB[i], p.PercentualSM[i], p.ValorFixo[i]})
            if (valor != 0)
                Linhas.Adiciona(QStringLiteral("2.013"), valor, 0, D, QStringLiteral(" - ") + p.NoBeneficiario[i],
                                informativa);

    Linhas.AdicionaTotais(prvTotalCreditos, prvTotalDebitos, prvValorLiquido);
}
