/*
 * Lays out a 12x36 month and measures its typed shifts. AlternaEscala1236 carries one turn
 * variable through the days in date order, and RetornaOcorrenciaDia reads it, names the day and
 * passes it on; TurnoSeguinte1236 goes the other way and recovers the turn from the occurrences of
 * a filled month. ApuraTurno1236 takes the panel's times and rewrites the hours of one day.
 * Nothing is remembered between calls: the turn and the day belong to the caller, so days handed
 * over out of order give a wrong alternation.
 */
#include "timekeeping/calculos/ponto1236.h"
#include "registers/calculos/calculohoras.h"
#include "core/base/numeros.h"
#include <algorithm>

namespace {

// Overtime fields hold no shortfall: a remainder of -1,5 becomes 0 here, and the missing time
// shows only in the balance.
double Horas(double v)
{
    const double r = ArredondaValor(v, 2);
    return r < 0 ? 0 : r;
}

// A shortfall at one end of the shift is made up by extra time at the other: the
// negative side comes off the positive one, never below 0.
void CompensaSinais(double& diurnas, double& noturnas)
{
    // With diurnas -1 and noturnas 3 the night side ends at 2 and the day side at 0. With -3 and 1
    // both end at 0. Two values of the same sign are left as they are.
    if (diurnas < 0 && noturnas > 0) {
        noturnas = std::max(0.0, noturnas + diurnas);
        diurnas = 0;
    } else if (noturnas < 0 && diurnas > 0) {
        diurnas = std::max(0.0, diurnas + noturnas);
        noturnas = 0;
    }
}

} // namespace

void ReiniciaEscala(TTurno1236& turno) { turno = TTurno1236::Trabalho; }

QString RetornaOcorrenciaDia(const TFatosDia& f, TTurno1236& turno)
{
    QString r;
    if (f.Ferias) r = Ocorrencia::Ferias;
    if (f.Auxilio) r = Ocorrencia::Auxilio;
    if (f.Licenca) r = Ocorrencia::Licenca;
    // A leave skips the switch, so the turn waits for the next day without one: work, two days of
    // leave, then "Folga".
    if (r.isEmpty()) {
        switch (turno) {
        case TTurno1236::AntesDoInicio:
            // The turn stays here however many days pass; ReiniciaEscala is what moves it on to
            // work.
            r = Ocorrencia::Folga;
            break;
        case TTurno1236::Trabalho:
            turno = TTurno1236::Folga;
            break;
        case TTurno1236::Folga:
            r = Ocorrencia::Folga;
            turno = TTurno1236::Trabalho;
            break;
        }
    }
    // Tested after the switch because the absence has already used up its turn: missing a work day
    // still makes the next plain day "Folga".
    if (f.Falta) r = Ocorrencia::Falta;
    return r;
}

TEscalaMes1236 AlternaEscala1236(const QList<TFatosDia>& dias, const TInicioEscala1236& inicio)
{
    TEscalaMes1236 e;
    // A day outside 1 to the size of the list means no restart, and inicio.Turno rules from the
    // 1st. With DiaReinicio 3, days 1 and 2 are "Folga", day 3 works and day 4 rests.
    const bool reinicia = inicio.DiaReinicio >= 1 && inicio.DiaReinicio <= dias.size();
    TTurno1236 turno = reinicia ? TTurno1236::AntesDoInicio : inicio.Turno;
    for (int i = 0; i < dias.size(); ++i) {
        if (reinicia && i + 1 == inicio.DiaReinicio) ReiniciaEscala(turno);
        // Kept because the call below changes the turn. Only a move from Trabalho to Folga marks a
        // work turn, so an absence counts as one, while a leave, which leaves the turn alone, does
        // not.
        const TTurno1236 antes = turno;
        e.Ocorrencias << RetornaOcorrenciaDia(dias.at(i), turno);
        // The day that took a work turn, whatever it shows.
        if (e.PrimeiroDiaTrabalho == 0 && antes == TTurno1236::Trabalho && turno == TTurno1236::Folga)
            e.PrimeiroDiaTrabalho = i + 1;
    }
    return e;
}

std::optional<TTurno1236> TurnoSeguinte1236(const QList<TDiaPonto>& mes)
{
    std::optional<TTurno1236> turno;
    for (const TDiaPonto& d : mes) {
        const QString o = d.Ocorrencia.trimmed();
        // A month ending in a blank day and then a "Falta" gives Folga, then Trabalho: the absence
        // fell on the rest turn. An absence before the first blank or "Folga" day is passed over,
        // and other texts, such as a leave, change nothing.
        if (o.isEmpty()) turno = TTurno1236::Folga;
        else if (o == Ocorrencia::Folga) turno = TTurno1236::Trabalho;
        else if (o == Ocorrencia::Falta && turno)
            turno = *turno == TTurno1236::Folga ? TTurno1236::Trabalho : TTurno1236::Folga;
    }
    return turno;
}

void ApuraTurno1236(const TPainelDia& painel, TDiaPonto& dia)
{
    const QString e = painel.EntReg1.trimmed();
    const QString s = painel.SaiReg1.trimmed();
    dia.Ocorrencia = painel.Ocorrencia;
    // One missing time discards the other too. The occurrence is already written by then, so it is
    // kept.
    if (e.isEmpty() || s.isEmpty()) {
        // An untyped shift is a shortfall of its planned hours, as on the normal card.
        dia.EntReg1.clear();
        dia.SaiReg1.clear();
        dia.HoRealizadas1 = 0;
        dia.SaldoHoras1 = ArredondaValor(0 - dia.HoPrevistas1, 2);
        dia.HeDiurnas = dia.HeNoturnas = dia.HeDiurnasDobradas = dia.HeNoturnasDobradas = 0;
        return;
    }
    QString entNor = painel.EntNor1.trimmed();
    QString saiNor = painel.SaiNor1.trimmed();
    // Must be tested before the two lines below fill the blanks with the typed times.
    const bool semPlano = entNor.isEmpty() || saiNor.isEmpty();
    if (entNor.isEmpty()) entNor = e;
    if (saiNor.isEmpty()) saiNor = s;
    double pd = 0, pn = 0;
    SeparaHorasDiurnasNoturnas1236(entNor, saiNor, pd, pn);
    double rd = 0, rn = 0;
    SeparaMinutosDiurnosNoturnos1236(e, s, rd, rn);
    double dd = 0, dn = 0;
    if (!painel.Ocorrencia.trimmed().isEmpty()) {
        // A rest day: every hour worked is doubled overtime.
        dd = rd;
        dn = rn;
        // The worked hours have moved to dd and dn; clearing the rest keeps normal overtime at 0
        // and takes no plan off the doubled hours.
        rd = rn = pd = pn = 0;
    } else if (semPlano) {
        // The typed times are the plan: the minutes of their ends too, so the day
        // has a balance but no overtime.
        pd = rd;
        pn = rn;
    }
    // Planned 9 day and 3 night hours against 11 and 2 worked give 2 and -1, which the
    // compensation turns into 1 and 0.
    double diurnas = rd - pd, noturnas = rn - pn;
    CompensaSinais(diurnas, noturnas);
    // On an ordinary day dd and dn are 0, and the test keeps the plan from appearing as negative
    // doubled hours.
    double diurnasDobradas = dd > 0 ? dd - pd : 0, noturnasDobradas = dn > 0 ? dn - pn : 0;
    CompensaSinais(diurnasDobradas, noturnasDobradas);

    dia.EntReg1 = e;
    dia.SaiReg1 = s;
    dia.HoRealizadas1 = Horas(rd + dd + rn + dn);
    // Measured against the planned hours already stored in the day, not against pd and pn.
    dia.SaldoHoras1 = ArredondaValor(dia.HoRealizadas1 - dia.HoPrevistas1, 2);
    dia.HeDiurnas = Horas(diurnas);
    dia.HeNoturnas = Horas(noturnas);
    dia.HeDiurnasDobradas = Horas(diurnasDobradas);
    dia.HeNoturnasDobradas = Horas(noturnasDobradas);
    // A zero balance leaves nothing to bank, so the state text goes; any other balance keeps it.
    if (dia.SaldoHoras1 == 0) dia.Situacao.clear();
}

double HorasAdicionalNoturno1236(const QList<TDiaPonto>& dias)
{
    QList<TDiaTurno1236> turnos;
    for (const TDiaPonto& d : dias)
        turnos << TDiaTurno1236{d.Ocorrencia, d.EntNor1, d.SaiNor1, d.EntReg1, d.SaiReg1, d.HoRealizadas1};
    return HorasNoturnasCartao1236(turnos);
}

TCoresDia CoresDiaApuracao1236(const QString& ocorrencia, const QString& situacao)
{
    TCoresDia c;
    auto pinta = [&c](const QColor& fundo) {
        c.Fundo = fundo;
        c.Fonte = Qt::black;
    };
    const QString o = ocorrencia.trimmed();
    // The order sets the priority: "Folga" repaints the general blue, and the hour-bank flag
    // repaints both. A row that matches nothing keeps invalid colours.
    if (!o.isEmpty()) pinta(QColor(0xA6, 0xCA, 0xF0));
    if (o == Ocorrencia::Folga) pinta(QColor(0xFF, 0xFF, 0x00));
    if (situacao.trimmed() == SituacaoDia::BancoHoras) pinta(QColor(0xFF, 0x00, 0xFF));
    return c;
}
