#include "timekeeping/calculos/atrasoponto.h"
#include "core/base/numeros.h"
#include <cmath>

QString OcorrenciaDiaAtraso(const TFatosDia& fatos)
{
    TFatosDia semFalta = fatos;
    semFalta.Falta = false;
    const QString o = OcorrenciaDia(semFalta);
    return fatos.Falta && o != Ocorrencia::Repouso ? Ocorrencia::Falta : o;
}

TTotaisAtraso CalculaTotaisAtraso(const QList<TDiaPonto>& dias)
{
    TTotaisAtraso t;
    const TTotaisRegistro r = CalculaTotaisRegistro(dias);
    t.HorasPrevistas = r.HorasPrevistas;
    t.HorasRealizadas = r.HorasRealizadas;
    t.SaldoHoras = r.SaldoHoras;
    if (t.SaldoHoras >= 0) return t;
    // A day within the tolerance is taken as worked to plan: its differences leave
    // the balance, early or late. They are in it once already, so a tolerated
    // overage raises the shortfall by what it had lowered it, and no more.
    // Two-decimal hours: the differences are rounded, by their size, so binary
    // noise cannot push 0,08 past the tolerance.
    const auto diferenca = [](double realizadas, double previstas) {
        const double d = ArredondaValor(std::fabs(realizadas - previstas), 2);
        return realizadas < previstas ? -d : d;
    };
    double saldo = t.SaldoHoras;
    for (const TDiaPonto& d : dias) {
        const double d1 = diferenca(d.HoRealizadas1, d.HoPrevistas1);
        const double d2 = diferenca(d.HoRealizadas2, d.HoPrevistas2);
        if (std::fabs(d1) <= kToleranciaAtraso && std::fabs(d2) <= kToleranciaAtraso) saldo -= d1 + d2;
    }
    saldo = ArredondaValor(saldo, 2);
    // Differences given back beyond the shortfall are no lateness.
    t.SaldoHorasTolerancia = saldo < 0 ? saldo : 0;
    return t;
}

TCoresDia CoresDiaAtraso(const QString& ocorrencia, double saldo1, double saldo2)
{
    TCoresDia c = CoresDiaPonto(ocorrencia, QString(), 0, 0);
    if (saldo1 != 0 || saldo2 != 0) {
        c.Fundo = QColor(0xFF, 0x00, 0xFF);
        c.Fonte = Qt::black;
    }
    return c;
}
