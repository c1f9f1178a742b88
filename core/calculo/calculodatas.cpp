/*
 * Date arithmetic behind terminations and payment guides: length of service, notice days and their
 * projection, due dates, termination codes and the month in which union dues fall. The functions
 * keep no state between calls and pass results through their return values, with 0 or an empty
 * text standing for "none". Dates are mostly cut to whole days with DiaInteiro before they are
 * compared or subtracted, so a time of day cannot shift a count. Net service builds on
 * TempoServico and on DiasNoPeriodo from the vacation rules, and those rules in turn cut their
 * periods with IncrementaMes.
 */
#include "calculodatas.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include <QStringList>

namespace calculo {

TDateTime IncrementaMes(TDateTime data, int meses)
{
    // The clamped day is not remembered: 31/01 moved to 29/02 and then moved again gives 29/03. A
    // caller that walks several months must count them all from the first date.
    return DeQDate(ParaQDate(data).addMonths(meses));
}

std::vector<std::pair<int, int>> MesesEntre(int anoIni, int mesIni, int anoFim, int mesFim)
{
    std::vector<std::pair<int, int>> meses;
    int ano = anoIni, mes = mesIni;
    // From 11/2023 to 02/2024 this gives (2023,11), (2023,12), (2024,1), (2024,2). The months must
    // come as 1 to 12.
    while (ano < anoFim || (ano == anoFim && mes <= mesFim)) {
        meses.emplace_back(ano, mes);
        if (++mes > 12) {
            mes = 1;
            ++ano;
        }
    }
    return meses;
}

int PrazoAvisoPrevio(double tempoServico, const QString& iniciativa, const QString& dataAviso)
{
    // Proportional notice (Lei 12.506) applies to notices from 13/10/2011.
    if (!dataAviso.trimmed().isEmpty()
        && DiaInteiro(StrToDate(dataAviso.trimmed())) < DiaInteiro(EncodeDate(2011, 10, 13)))
        return 30;
    int dias = 30;
    // Service is in days and a year is a flat 365 of them: 364 days give 30, 365 give 33, 800 give
    // 36. The loop stops at 20 years, which sets the ceiling of 30 + 20 x 3 = 90.
    if (iniciativa.toUpper() != QLatin1String("EMPREGADO") && tempoServico >= 365) {
        for (int i = 1; i <= 20; ++i)
            if (tempoServico >= 365.0 * i) dias += 3;
    }
    return dias;
}

int TempoServico(TDateTime referencia, TDateTime admissao)
{
    // The + 1 counts the admission day itself, so a reference on the day of admission gives 1.
    return DiaInteiro(referencia) - DiaInteiro(admissao) + 1;
}

TDateTime UltimoDiaAntesDoAviso(TDateTime dataAviso, bool trabalhado)
{
    return DiaInteiro(dataAviso) - (trabalhado ? 1 : 0);
}

int TempoServicoLiquido(TDateTime referencia, TDateTime admissao,
                        const std::vector<TPeriodo>& licencasNaoRemuneradas,
                        const std::vector<TPeriodo>& auxiliosDoenca)
{
    int total = TempoServico(referencia, admissao);
    // A leave still running on the reference date takes nothing off here, whereas a running
    // sickness benefit below is clipped and loses its days up to that date.
    for (const auto& l : licencasNaoRemuneradas)
        if (DiaInteiro(l.Fim) <= DiaInteiro(referencia))
            total -= DiaInteiro(l.Fim) - DiaInteiro(l.Inicio) + 1;
    total -= DiasNoPeriodo(auxiliosDoenca, admissao, referencia);
    return total;
}

namespace {

bool DiaUtil(TDateTime d)
{
    const int dia = ParaQDate(d).dayOfWeek();
    return dia != Qt::Saturday && dia != Qt::Sunday;
}

} // namespace

TDateTime DataVencimento(TDateTime data, bool avancar, const std::function<bool(TDateTime)>& feriado)
{
    const int passo = avancar ? 1 : -1;
    TDateTime d = DiaInteiro(data);
    while (!DiaUtil(d)) d += passo;
    // Leaving a holiday may land on a weekend, so weekends are skipped again before the next
    // question; feriado is thus asked about weekdays only. A Friday holiday moved forward passes
    // Saturday and Sunday, and the Monday is then tested as a holiday too.
    while (feriado(d)) {
        d += passo;
        while (!DiaUtil(d)) d += passo;
    }
    return d;
}

QString TextoVencimento(TDateTime data, bool soData)
{
    if (soData) return DateToStr(data);
    return QStringLiteral("Recolher até %1 (%2)").arg(DateToStr(data), DiaSemana(data));
}

QString CodigoAfastamento(const QString& motivo, TDateTime dataRescisao, TDateTime admissao,
                          int prazoContrato, int prazoProrrogacao)
{
    if (motivo == QLatin1String("A pedido")) {
        // The - 1 makes admission the first day of the term: admitted on 01/03 for 45 + 45 days,
        // the contract ends on 29/05. Without a term the admission day stands in, so a resignation
        // on a later day gets SJ1.
        const TDateTime fimContrato = prazoContrato != 0
            ? DiaInteiro(admissao) + prazoContrato + prazoProrrogacao - 1
            : DiaInteiro(admissao);
        return DiaInteiro(dataRescisao) > fimContrato ? QStringLiteral("SJ1") : QStringLiteral("RA1");
    }
    if (motivo == QLatin1String("Por justa causa")) return QStringLiteral("JC2");
    if (motivo == QLatin1String("Morte")) return QStringLiteral("FT1");
    if (motivo == QStringLiteral("Rescisão antecipada") || motivo == QLatin1String("Resc. Antecip."))
        return QStringLiteral("RA2");
    if (motivo == QLatin1String("Sem justa causa")) return QStringLiteral("SJ2");
    if (motivo == QLatin1String("Fim de contrato")) return QStringLiteral("PD0");
    if (motivo == QStringLiteral("Culpa recíproca")) return QStringLiteral("CR0");
    return {};
}

bool MotivoSemAviso(const QString& codigo, bool permitirMotivo14)
{
    static const QStringList semAviso = {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("04"),
                                         QStringLiteral("06"), QStringLiteral("08"), QStringLiteral("09"),
                                         QStringLiteral("10")};
    // The match is on the exact text, so a code must keep its leading zero: "1" is not "01".
    return semAviso.contains(codigo) || (codigo == u"14" && !permitirMotivo14);
}

TDateTime DataProjetadaAviso(const QString& codigo, bool comDataAviso, int diasAviso, TDateTime dataRescisao)
{
    static const QStringList projetam = {QStringLiteral("02"), QStringLiteral("14"), QStringLiteral("17"),
                                         QStringLiteral("33")};
    // The date test matters because 0 means "no date": adding notice days to it would produce a
    // false date near the calendar's origin.
    if (comDataAviso || diasAviso <= 0 || DiaInteiro(dataRescisao) <= 0 || !projetam.contains(codigo)) return 0;
    return DiaInteiro(dataRescisao) + diasAviso;
}

double ContribuicaoSindical(int ano, int mes, TDateTime admissao, double salario)
{
    int anoAdm, mesAdm, diaAdm;
    DecodeDate(admissao, anoAdm, mesAdm, diaAdm);
    bool devida = false;
    // February has no branch: those admitted in January or February are caught by the March rule.
    // December admissions fall due in January of the next year, which is why that case compares
    // with the previous year.
    if (mes == 3) devida = DiaInteiro(admissao) < DiaInteiro(EncodeDate(ano, 3, 1));
    else if (mes == 1) devida = anoAdm == ano - 1 && mesAdm == 12;
    else if (mes >= 4 && mes <= 12) devida = anoAdm == ano && mesAdm == mes - 1;
    return devida ? ArredondaValor(salario / 30, 2) : 0;
}

} // namespace calculo
