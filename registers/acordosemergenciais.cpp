/*
 * Condenses emergency agreements for callers: the day records of a period become one
 * semicolon-joined line per agreement, and a list of agreements becomes a single record taken from
 * the one that ends last.
 */
#include "acordosemergenciais.h"
#include "core/dataset.h"

namespace {

// Prazo is summed over all agreements, also those skipped for having no end date: terms of 30 and
// 60 days put 90 on the record returned. Between equal end dates the first in the list wins.
template <typename R>
R UltimoAcordo(const QList<R>& acordos)
{
    const R* ultimo = nullptr;
    int prazo = 0;
    for (const R& a : acordos) {
        prazo += a.Prazo;
        if (DiaInteiro(a.DtFim) <= 0) continue;
        if (!ultimo || DiaInteiro(a.DtFim) > DiaInteiro(ultimo->DtFim)) ultimo = &a;
    }
    if (!ultimo) return R{};
    R r = *ultimo;
    r.Prazo = short(prazo);
    return r;
}

} // namespace

QStringList LinhasAcordosMes(const QList<TRegDiaAcordo>& dias, const QList<int>& acordos,
                             TDateTime primeiro, TDateTime ultimo, bool reducao)
{
    const int de = DiaInteiro(primeiro), ate = DiaInteiro(ultimo);
    QStringList linhas;
    for (const int id : acordos) {
        int quantidade = 0;
        const TRegDiaAcordo* ultimoDia = nullptr;
        for (const auto& d : dias) {
            const int dia = DiaInteiro(d.DtVigencia);
            if (d.IdAcordo != id || dia < de || dia > ate) continue;
            ++quantidade;
            // The amounts come from the last matching day in list order, so the order of dias
            // decides them.
            ultimoDia = &d;
        }
        if (quantidade == 0) continue;
        QStringList campos = {QString::number(quantidade), FloatParaTexto(ultimoDia->SalarioAtual)};
        if (reducao) campos << FloatParaTexto(ultimoDia->SalarioReduzido);
        campos << FloatParaTexto(ultimoDia->AjudaCompensatoria);
        linhas << campos.join(u';');
    }
    return linhas;
}

TRegSuspensaoContrato UltimaSuspensaoContrato(const QList<TRegSuspensaoContrato>& acordos)
{
    TRegSuspensaoContrato r = UltimoAcordo(acordos);
    r.QtDiasSuspensao = 0;
    return r;
}

TRegReducaoSalarial UltimaReducaoJornada(const QList<TRegReducaoSalarial>& acordos)
{
    TRegReducaoSalarial r = UltimoAcordo(acordos);
    r.QtDiasReducao = 0;
    return r;
}
