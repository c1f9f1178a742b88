#include "reflexodsr.h"
#include "core/base/numeros.h"
#include "platform/excecao.h"
#include <QDate>

TRegDomingosFeriados DomingosFeriadosMes(int ano, int mes, const QString& contagem)
{
    const QDate primeiro(ano, mes, 1);
    if (!primeiro.isValid()) throw Exception(QStringLiteral("Mês inválido: %1/%2").arg(mes).arg(ano));
    TRegDomingosFeriados r;
    r.Domingos = StrToInt(ExtraiCampo(contagem, 1, QStringLiteral(";")).trimmed());
    r.Feriados = StrToInt(ExtraiCampo(contagem, 2, QStringLiteral(";")).trimmed());
    r.DiasMes = primeiro.daysInMonth();
    return r;
}

double ReflexoDSR(double valor, const TRegDomingosFeriados& mes)
{
    // A month without working days would divide by zero and put an infinite
    // reflex on a payslip.
    if (mes.DiasUteis() <= 0)
        throw Exception(QStringLiteral("Erro ao calcular o reflexo no DSR: o mês não tem dias úteis!"));
    return (mes.Domingos + mes.Feriados) * valor / mes.DiasUteis();
}
